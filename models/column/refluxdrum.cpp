// The reflux drum's 72 assignments and its sum of the component holdups.
#include "refluxdrum.h"

#include "helpers.h"

using Drum = VQ_REFLUXDRUM;

namespace vq_refluxdrum {
namespace {
VQ_Set& Components(Drum& m) { return m.ComponentList(); }
VQ_REALVARIABLE& Holdup(Drum& m, const char* c) { return m.MC(c); }
}  // namespace
}  // namespace vq_refluxdrum

const vq_frame::Sum<Drum, const char*> Drum::kHoldups{vq_refluxdrum::Components, vq_refluxdrum::Holdup};

double Drum::Sigma138509920() { return kHoldups.Value(*this); }

bool Drum::InletsGiveDuty() {
  return VQ_SetValue() != IN_HS.CONNECTIONS().v() && Not(OUT_HS.CONNECTED.v());
}

void Drum::AssignValues(Assigner& A) {
  AssignKrdLiquidGlobals(A, *this, 1);
  // Each pass reads VALIDPHASES as it stands then: before #40 and after it.
  A.TwoPass(
      [&] {
        A.set(30, VQ_PLIQ_SET1, VQ_IntSetValue(1, SameText(VALIDPHASES.v(), "Vapor-Liquid") ? 1 : 0));
        A.set(31, VQ_PLW_SET1, VQ_IntSetValue(1, SameText(VALIDPHASES.v(), "Vapor-Liquid-FreeWater") ? 1 : 0));
      },
      [&] {
        Settings(A);
        Holdups(A);
      });
}

// Statements 32 to 60: the copies of the globals, the options, the overflows and the fixed sizes.
void Drum::Settings(Assigner& A) {
  A.val(32, TIMESCALER, (*GLOBALTIMESCALER).v());
  // Both liquids' lower limits take DEL_VL.
  A.val(33, DEL_VL1, (*DEL_VL).v());
  A.val(34, DEL_VL2, (*DEL_VL).v());
  A.val(35, ORIENTATION, "Vertical");
  A.val(36, H_TYPE, "Flat");
  A.val(37, LIQUIDHEAD.VALUE(), "No");
  A.val(38, ONEDUM, 1);
  A.val(39, ENVHTTRANS, "No");
  A.val(40, VALIDPHASES, "Vapor-Liquid");
  A.val(41, EQHEATCAP, "No");
  A.val(42, TOTALREFLUX, "Yes");
  A.val(43, REFLUX_OVER, 0.0);
  A.val(44, LD_OVER, 0.0);
  A.val(45, WD_OVER, 0.0);
  A.spec(46, E, VQ_SPEC_INITIAL);
  A.val(47, T.UPPER(), (*T_MAX).v());
  A.val(48, T.LOWER(), (*T_MIN).v());
  A.val(49, PHEAD, 0.0);
  A.val(50, PHEAD.LOWER(), 0);
  A.spec(51, VESHEAD, VQ_SPEC_FIXED);
  A.val(52, VESHEAD.VALUE(), 0);
  A.spec(53, V, VQ_SPEC_FIXED);
  A.val(54, QR, 0.0);
  A.spec(55, QR, VQ_SPEC_FIXED);
  A.spec(56, HEATCP, VQ_SPEC_FIXED);
  A.spec(57, FL_MED, VQ_SPEC_FIXED);
  A.spec(58, STAGEAREA, VQ_SPEC_FIXED);
  A.spec(59, DIAM, VQ_SPEC_FIXED);
  A.spec(60, HT, VQ_SPEC_FIXED);
}

// Statements 61 to 72: the holdups and starting fractions by component, the vessel's heat and
// loss, and the duty the heat inlets give.
void Drum::Holdups(Assigner& A) {
  const WVValue& components = ComponentList().Components().v();
  for (VQ_StringSetIter c(components); c.Next();) A.spec(61, MC(c.v()), VQ_SPEC_INITIAL);
  for (VQ_StringSetIter c(components); c.Next();) A.val(62, X(c.v()), 1.0 / SizeOfSet(components));
  for (VQ_StringSetIter c(components); c.Next();) A.val(63, X1(c.v()), 1.0 / SizeOfSet(components));
  for (VQ_StringSetIter c(components); c.Next();) A.val(64, X2(c.v()), 1.0 / SizeOfSet(components));
  A.spec(65, EQUIPMASS, VQ_SPEC_FIXED);
  A.val(66, EQUIPMASS, 0.0);
  A.spec(67, EQUIPCP, VQ_SPEC_FIXED);
  A.val(68, EQUIPCP, 0.5);
  A.val(69, QENV, 0.0);
  A.spec(70, UENV, VQ_SPEC_FIXED);
  A.val(71, UENV, 0.0005);
  if (InletsGiveDuty()) A.spec(72, QR, VQ_SPEC_FREE);
}
