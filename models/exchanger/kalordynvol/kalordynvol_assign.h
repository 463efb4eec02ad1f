// The holdup's assignment statements, in the blocks AssignValues runs them, and the choice of its
// property sub-model, which the equations make again.
#pragma once
#include "kalordynvol.h"

namespace kalordynvol {
using K = VQ_KALORDYNVOL;

// What gives one of the nine property sub-models its element: the valid phases and, for
// "Liquid-Only" and "Vapor-Liquid", the true-components answer, each compared without regard to
// case; "No" is a text of its own, not the denial of "Yes".
struct Selection {
  int n;  // the statement that sizes its index set
  VQ_INTEGERSET K::*set;
  const char* phases;
  const char* trueComps;  // null: either
};
extern const Selection kSelections[9];
enum Sub { kSolid, kVapour, kLiquid, kElectrolyteLiquid, kFreeWater, kFlash, kElectrolyteFlash, kFlashWater, kFlash3 };

// Whether selection k holds on current values.
bool Selected(Sub k, K& m);

// The electrolyte flash under this holdup's names for its members: the liquid side's composition,
// enthalpy and density, and the whole mixture's composition and enthalpy.
struct ElectrolyteView {
  explicit ElectrolyteView(VQ_PROPS_EFLASH& f) : Z(f.X), H(f.HL), RHO(f.RHOL), ZMIX(f.ZT), HMIX(f.H) {}
  VQ_ARRAY_S<VQ_MOLEFRACTION>& Z;
  VQ_ENTH_MOL& H;
  VQ_DENS_MOL& RHO;
  VQ_ARRAY_S<VQ_MOLEFRACTION>& ZMIX;
  VQ_ENTH_MOL& HMIX;
};

void Globals(Assigner& A, K& m);        // 1 to 35
void IndexSets(Assigner& A, K& m);      // 36 to 50, in the pass the assigner stands in
void Defaults(Assigner& A, K& m);       // 51 to 90
void Electrolyte(Assigner& A, K& m);    // 91 to 100
void Seeding(Assigner& A, K& m);        // 101 to 192
void Specifications(Assigner& A, K& m); // 193 to 215
void Polymer(Assigner& A, K& m);        // 216 to 247, when the polymer switch is on
void Solids(Assigner& A, K& m);         // 248 to 272, ending early without solids
}  // namespace kalordynvol
