// The pumparound's 48 assignments and its sum of the generation rates.
#include "pumparound.h"

#include "electrolyte.h"
#include "helpers.h"


using Pump = VQ_PUMPAROUND;

namespace vq_pumparound {
namespace {
VQ_Set& Components(Pump& m) { return m.ComponentList().Components(); }
VQ_REALVARIABLE& Generated(Pump& m, const char* c) { return m.GEN(c); }

// Statements 6 to 13: each index set and the test under which its array holds element 1.
struct Selection {
  int number;
  VQ_INTEGERSET Pump::*set;
  const char* phases;
  const char* trueComps;  // or null: not tested
};
constexpr Selection kSelections[] = {
    {6, &Pump::VQ_PVAP_SET1, kVapourOnly, nullptr},       {7, &Pump::VQ_PLIQ_SET1, kLiquidOnly, kNo},
    {8, &Pump::VQ_PELIQ_SET1, kLiquidOnly, kYes},         {9, &Pump::VQ_PLIQW_SET1, kLiquidFreeWater, nullptr},
    {10, &Pump::VQ_PFLASH2_SET1, kVapourLiquid, kNo},     {11, &Pump::VQ_PEFLASH2_SET1, kVapourLiquid, kYes},
    {12, &Pump::VQ_PFLASH3_SET1, kThreePhase, nullptr},   {13, &Pump::VQ_PFLASH2W_SET1, kVapourFreeWater, nullptr},
};

bool Holds(Pump& m, const char* phases, const char* trueComps) {
  return SameText(m.VALIDPHASES.v(), phases) && (!trueComps || SameText(m.TRUECOMPS.v(), trueComps));
}
int Size(bool holds) { return holds ? 1 : 0; }
}  // namespace
}  // namespace vq_pumparound

const vq_frame::Sum<Pump, const char*> Pump::kGeneration{vq_pumparound::Components, vq_pumparound::Generated};

double Pump::Sigma242615616() { return kGeneration.Value(*this); }

void Pump::AssignValues(Assigner& A) {
  using namespace vq_pumparound;
  A.val(1, *DELTA_T, 5.0);
  A.val(2, *P_MAX, 500.0);
  A.val(3, *P_MIN, 1e-05);
  A.val(4, *T_MAX, 9726.85);
  A.val(5, *T_MIN, -253.15);
  // Each pass reads the options as they stand then: the second sees the computed TRUECOMPS.
  A.TwoPass(
      [&] {
        for (const Selection& r : kSelections)
          A.set(r.number, this->*r.set, VQ_IntSetValue(1, Size(Holds(*this, r.phases, r.trueComps))));
      },
      [&] {
        Settings(A);
        Handed(A);
      });
}

// Statements 14 to 41: the column's defaults, the specified drop and duty, starting fractions and
// the electrolyte settings that decide TRUECOMPS.
void Pump::Settings(Assigner& A) {
  A.val(14, SOURCESTAGE, 1);
  A.val(15, SOURCEPHASE, "V");
  A.val(16, DESTVAP, 1);
  A.val(17, DESTVAPTYPE, "STAGE");
  A.val(18, DESTLIQ, 1);
  A.val(19, DESTLIQTYPE, "STAGE");
  A.val(20, VALIDPHASES, "Vapor-Liquid");
  A.val(21, KEYCOMPS, VQ_SetValue(WVValue::kSet));
  A.val(22, P_DROPR, 0.0);
  A.spec(23, P_DROPR, VQ_SPEC_FIXED);
  A.val(24, QR, 0.0);
  A.spec(25, QR, VQ_SPEC_FIXED);
  const WVValue& components = ComponentList().Components().v();
  int n = 26;
  for (VQ_ARRAY_S<VQ_MOLEFRACTION>* x : {&X, &X1, &X2, &Y}) {
    for (VQ_StringSetIter c(components); c.Next();) A.val(n, (*x)(c.v()), 1.0 / SizeOfSet(components));
    ++n;
  }
  A.val(30, T.UPPER(), (*T_MAX).v());
  A.val(31, T.LOWER(), (*T_MIN).v());
  A.val(32, TRUECOMPS, "No");
  for (VQ_StringSetIter c(components); c.Next();) A.val(33, GEN(c.v()), 0.0);
  for (VQ_StringSetIter c(components); c.Next();) A.val(34, ZT(c.v()), 1.0 / SizeOfSet(components));
  AssignElectrolyte(A, ComponentList(), {GLOBALCHEM, SIMAPP, CHEMID, CHEMISTRYNAME, SSIMAPP, TRUECOMPS, VALIDPHASES},
                    {35, 36, 37, 38, 39, 40, 41}, "Liquid-Only\"Vapor-Liquid\"");
}

// Statements 42 to 48: the options handed into the chosen model, and QR's specification. The
// models' element 1 is read with the sets of the first pass: in the round that moves it to
// another array the element is missing, the runtime refuses and records the statements, and the
// host's next round makes them.
void Pump::Handed(Assigner& A) {
  using namespace vq_pumparound;
  for (int i : OneTo(Size(Holds(*this, kLiquidOnly, kYes)))) A.val(42, PELIQ(i).VALIDPHASES, VALIDPHASES.v());
  for (int i : OneTo(Size(Holds(*this, kLiquidOnly, kYes))))
    A.name(43, PELIQ(i).CHEMISTRYNAME, (*CHEMISTRYNAME).v().v());
  for (int i : OneTo(Size(Holds(*this, kVapourLiquid, kYes)))) A.val(44, PEFLASH2(i).VALIDPHASES, VALIDPHASES.v());
  for (int i : OneTo(Size(Holds(*this, kVapourLiquid, kYes))))
    A.name(45, PEFLASH2(i).CHEMISTRYNAME, (*CHEMISTRYNAME).v().v());
  for (int i : OneTo(Size(Holds(*this, kThreePhase, nullptr)))) A.val(46, PFLASH3(i).LIQIDMETHOD, LIQIDMETHOD.v());
  for (int i : OneTo(Size(Holds(*this, kThreePhase, nullptr)))) A.val(47, PFLASH3(i).KEYCOMPS, KEYCOMPS.v());
  // QR is the incoming heat stream's when one comes in and none goes out.
  if (IN_HS.CONNECTED.v() && !OUT_HS.CONNECTED.v()) A.spec(48, QR, VQ_SPEC_FREE);
}
