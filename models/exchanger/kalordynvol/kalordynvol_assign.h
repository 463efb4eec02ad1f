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

// One of the ten user attributes of the CI substream, in the order 1 to 5, A to E: the components
// that carry it, their holdups, the outlet's values and the inflows.
struct UserAttribute {
  VQ_Global<VQ_STRINGSET> K::*components;
  VQ_ARRAY_SS<VQ_HOLDUP_MOL> K::*held;
  VQ_ARRAY_SS<VQ_COMPONENTATTRIBUTE> K::*out;
  VQ_ARRAY_SS<VQ_FLOW_MOL> K::*in;
};
#define VQ_KALORDYNVOL_USER_ATTRIBUTE(X) {&K::CAUSR##X##COMPS, &K::MCAUSR##X, &K::OUT_P_CAUSR##X, &K::SIGMAFZ_CI_CAUSR##X}
inline constexpr UserAttribute kUserAttributes[] = {
    VQ_KALORDYNVOL_USER_ATTRIBUTE(1), VQ_KALORDYNVOL_USER_ATTRIBUTE(2), VQ_KALORDYNVOL_USER_ATTRIBUTE(3),
    VQ_KALORDYNVOL_USER_ATTRIBUTE(4), VQ_KALORDYNVOL_USER_ATTRIBUTE(5), VQ_KALORDYNVOL_USER_ATTRIBUTE(A),
    VQ_KALORDYNVOL_USER_ATTRIBUTE(B), VQ_KALORDYNVOL_USER_ATTRIBUTE(C), VQ_KALORDYNVOL_USER_ATTRIBUTE(D),
    VQ_KALORDYNVOL_USER_ATTRIBUTE(E),
};
#undef VQ_KALORDYNVOL_USER_ATTRIBUTE

void Globals(Assigner& A, K& m);        // 1 to 35
void IndexSets(Assigner& A, K& m);      // 36 to 50, in the pass the assigner stands in
void Defaults(Assigner& A, K& m);       // 51 to 90
void Electrolyte(Assigner& A, K& m);    // 91 to 100
void Seeding(Assigner& A, K& m);        // 101 to 192
void Specifications(Assigner& A, K& m); // 193 to 215
void Polymer(Assigner& A, K& m);        // 216 to 247, when the polymer switch is on
void Solids(Assigner& A, K& m);         // 248 to 272, ending early without solids
}  // namespace kalordynvol
