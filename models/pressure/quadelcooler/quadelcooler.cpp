// The stage cooler's 44 assignments and the five lists its equations send.
#include "quadelcooler.h"

#include "electrolyte.h"
#include "helpers.h"


using Cooler = VQ_QUADELCOOLER;

namespace vq_quadelcooler {
namespace {
using Var = VQ_REALVARIABLE&;
VQ_Set& Feeds(Cooler& m) { return m.IN_F.ConnectionSet(); }
VQ_Set& HeatIn(Cooler& m) { return m.IN_HS.ConnectionSet(); }
VQ_Set& Components(Cooler& m) { return m.ComponentList().Components(); }

// Statements 6 to 10: each index set and the test under which its array holds element 1.
struct Selection {
  int number;
  VQ_INTEGERSET Cooler::*set;
  const char* phases;
  VQ_YESNO Cooler::*option;  // or null: not tested
  const char* answer;
};
constexpr Selection kSelections[] = {
    {6, &Cooler::VQ_PVAP_SET1, kVapourOnly, &Cooler::EFLASH, kNo},
    {7, &Cooler::VQ_PEVAP_SET1, kVapourOnly, &Cooler::EFLASH, kYes},
    {8, &Cooler::VQ_PFLASH2_SET1, kVapourLiquid, &Cooler::TRUECOMPS, kNo},
    {9, &Cooler::VQ_PEFLASH2_SET1, kVapourLiquid, &Cooler::TRUECOMPS, kYes},
    {10, &Cooler::VQ_PFLASH3_SET1, kThreePhase, nullptr, nullptr},
};

bool Holds(Cooler& m, const Selection& r) {
  return SameText(m.VALIDPHASES.v(), r.phases) && (!r.option || SameText((m.*r.option).v(), r.answer));
}
int Size(bool holds) { return holds ? 1 : 0; }
}  // namespace
}  // namespace vq_quadelcooler

const Cooler::FeedMaximum Cooler::kFeedAvailability{
    vq_quadelcooler::Feeds, [](Cooler& m, const char* c) -> VQ_REALVARIABLE& { return m.IN_F.CONNECTION(c).AV; }};
const Cooler::PlainSum Cooler::kHeatIn{vq_quadelcooler::HeatIn,
                                       [](Cooler& m, const char* c) -> VQ_REALVARIABLE& { return m.IN_HS.CONNECTION(c).Q; }};
const Cooler::PlainSum Cooler::kGeneration{vq_quadelcooler::Components,
                                           [](Cooler& m, const char* c) -> VQ_REALVARIABLE& { return m.GEN(c); }};

double Cooler::Max242154880(int n, double x) { return kFeedAvailability.Value(*this, n, x); }
double Cooler::Max242156576(int n, double x) { return kFeedAvailability.Value(*this, n, x); }
double Cooler::Sigma242101216() { return kHeatIn.Value(*this); }
double Cooler::Sigma242153152() { return kGeneration.Value(*this); }
double Cooler::Sigma242157920() { return kGeneration.Value(*this); }

void Cooler::AssignValues(Assigner& A) {
  using namespace vq_quadelcooler;
  A.val(1, *DELTA_T, 5.0);
  A.val(2, *P_MIN, 1e-05);
  A.val(3, *T_MAX, 9726.85);
  A.val(4, *T_MIN, -253.15);
  A.val(5, *UCF13, 0.0001);
  // Each pass reads the options as they stand then: the second sees the electrolyte answers.
  A.TwoPass(
      [&] {
        for (const Selection& r : kSelections)
          A.set(r.number, this->*r.set, VQ_IntSetValue(1, Size(Holds(*this, r))));
      },
      [&] {
        Settings(A);
        Electrolyte(A);
        Handed(A);
      });
}

// Statements 11 to 27: options, the specified drops and duty, bounds and starting compositions.
void Cooler::Settings(Assigner& A) {
  A.val(11, VALIDPHASES, "Vapor-Liquid");
  A.val(12, PRESOPT, "Fixed");
  A.val(13, FRAC_MIN, 0.001);
  A.spec(14, C0, VQ_SPEC_FIXED);
  A.val(15, PDROPR, 0.0);
  A.spec(16, PDROPR, VQ_SPEC_FIXED);
  A.val(17, QR, 0.0);
  A.val(18, T.UPPER(), (*T_MAX).v());
  A.val(19, T.LOWER(), (*T_MIN).v());
  A.val(20, LK_PDROP, 0.0);
  A.spec(21, LK_PDROP, VQ_SPEC_FIXED);
  A.val(22, AVIN, 1.0);
  const WVValue& components = ComponentList().Components().v();
  int n = 23;
  for (VQ_ARRAY_S<VQ_MOLEFRACTION>* x : {&Y, &X, &X1, &X2}) {
    for (VQ_StringSetIter c(components); c.Next();) A.val(n, (*x)(c.v()), 1.0 / SizeOfSet(components));
    ++n;
  }
  for (VQ_StringSetIter c(components); c.Next();) A.val(27, GEN(c.v()), 0.0);
}

// Statements 28 to 39: the chemistry of the component list decides EFLASH alone, and TRUECOMPS
// with the phase text.
void Cooler::Electrolyte(Assigner& A) {
  AssignElectrolyte(
      A, ComponentList(), {GLOBALCHEM, SIMAPP, CHEMID, CHEMISTRYNAME, SSIMAPP, TRUECOMPS, VALIDPHASES},
      {28, 29, 32, 33, 34, 36, 37}, "Vapor-Liquid\"", {},
      [&] {
        A.val(30, TRUECOMPS, "No");
        A.val(31, EFLASH, "No");
      },
      {[&](bool chemistry) { A.val(chemistry ? 35 : 38, EFLASH, chemistry ? "Yes" : "No"); }, 39});
}

// Statements 40 to 44: the options handed into the electrolyte flash, and the knockout's drop.
// Element 1 is read with the sets of the first pass: in the round that moves it to another array
// the element is missing, the runtime refuses and records the statement, and the next round makes it.
void Cooler::Handed(Assigner& A) {
  using namespace vq_quadelcooler;
  const Selection& vapour = kSelections[1];
  const Selection& twoPhase = kSelections[3];
  for (int i : OneTo(Size(Holds(*this, vapour)))) A.val(40, PEVAP(i).VALIDPHASES, VALIDPHASES.v());
  for (int i : OneTo(Size(Holds(*this, vapour)))) A.name(41, PEVAP(i).CHEMISTRYNAME, (*CHEMISTRYNAME).v().v());
  for (int i : OneTo(Size(Holds(*this, twoPhase)))) A.val(42, PEFLASH2(i).VALIDPHASES, VALIDPHASES.v());
  for (int i : OneTo(Size(Holds(*this, twoPhase))))
    A.name(43, PEFLASH2(i).CHEMISTRYNAME, (*CHEMISTRYNAME).v().v());
  if (OUT_LK.CONNECTED.v() && static_cast<bool>(PDRIVEN.v())) A.spec(44, LK_PDROP, VQ_SPEC_FREE);
}
