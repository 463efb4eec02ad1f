// The vessel's instances, its assignments in the order they run and its list rows.
#include "reactorbase.h"

#include "models/reactor/reactor_vessel_assign.h"
#include "models/reactor/reactor_vessel_sums.h"


namespace reactorbase_assign {
namespace {
using S = VQ_REACTORBASE;

bool Is(const VQ_STRINGPARAMETER& option, const char* text) { return SameText(option.v(), text); }

using vq_reactor::EvenOverComponents;

// The simulation's globals and the vessel's own defaults, 1 to 24: every run assigns them, and a
// value the user gave wins over each.
void Globals(Assigner& A, S& m) {
  A.val(1, *m.DEL_PL, 0.0001);
  A.val(2, *m.DEL_PU, 5.0);
  A.val(3, *m.DELTA_T, 5.0);
  A.val(4, *m.F_MAX, 1000000.0);
  A.val(5, *m.GLOBALTIMESCALER, 3600.0);
  A.val(6, *m.P_MAX, 500.0);
  A.val(7, *m.P_MIN, 1e-05);
  A.val(8, *m.PI, 3.141593);
  A.val(9, *m.STRAVAIL, VQ_StrSetValue("Liquid\"Solid\"Vapor\""));
  A.val(10, *m.T_MAX, 9726.85);
  A.val(11, *m.T_MIN, -253.15);
  A.val(12, *m.UCF13, 0.0001);
  A.val(13, *m.UCF18, 1000000.0);
  A.val(14, *m.UCF6, 0.0036);
  A.val(15, *m.V_HEEL, -0.001);
  A.val(16, m.TIMESCALER, (*m.GLOBALTIMESCALER).v());
  A.val(17, m.MJ_TO_GJ, 0.001);
  A.val(18, m.VSTYPE, "Vertical");
  A.val(19, m.HTYPE, "Elliptical");
  A.val(20, m.HEATOPT, "Constant duty");
  A.val(21, m.LMTDSPEC, "Countercurrent");
  A.val(22, m.UOM, 1);
  A.val(23, m.DEL_VL.VALUE(), -0.001);
  A.val(24, m.DEL_VU.VALUE(), -0.001);
}

// The compositions, the outlet's start, the medium's data, 25 to 48.
void Locals(Assigner& A, S& m) {
  VQ_ARRAY_S<VQ_MOLEFRACTION>* const even[] = {&m.ZTANK, &m.X,   &m.X1,   &m.X2,   &m.Y,
                                               &m.YIN,   &m.XIN, &m.X1IN, &m.X2IN, &m.ZDELAY};
  for (int k = 0; k < 10; ++k) EvenOverComponents(A, 25 + k, *even[k], m);
  m.AV.ForEachOver((*m.STRAVAIL).v(), [&](VQ_REALVARIABLE& e) { A.val(35, e, 1.0); });
  EvenOverComponents(A, 36, m.Z_OUT, m);
  A.val(37, m.AV_OUT, 1.0);
  A.val(38, m.FL_OVERFLOW, 0.0);
  A.val(39, m.FV_OVERFLOW, 0.0);
  A.val(40, m.QHT.LOWER(), -1e10);
  A.val(41, m.QHT.UPPER(), 1e10);
  A.spec(42, m.T_MED, VQ_SPEC_FIXED);
  A.spec(43, m.UA, VQ_SPEC_FIXED);
  A.spec(44, m.TMED_IN, VQ_SPEC_FIXED);
  A.spec(45, m.HEATCP, VQ_SPEC_FIXED);
  A.spec(46, m.FL_MED, VQ_SPEC_FIXED);
  A.spec(47, m.MASS_MED, VQ_SPEC_FIXED);
  A.spec(48, m.LAMBDA_HEAT, VQ_SPEC_FIXED);
}

// What the reactor type fixes of the pressure and its drop, and the heat option of the duty and
// the medium, 49 to 55.
void Options(Assigner& A, S& m) {
  if (Is(m.RTYPE, "Instantaneous")) {
    A.spec(49, m.P, VQ_SPEC_FIXED);
  } else if (Is(m.RTYPE, "CSTR")) {
    if (Is(m.VALIDPHASES, "Liquid-Only") || Is(m.VALIDPHASES, "Liquid-FreeWater")) A.spec(50, m.P, VQ_SPEC_FIXED);
    if (m.PDRIVEN.v()) A.spec(51, m.P_DROPR, VQ_SPEC_FIXED);
  } else if (Is(m.RTYPE, "PFR")) {
    A.spec(52, m.P_DROPR, VQ_SPEC_FIXED);
  }
  if (Is(m.HEATOPT, "Constant duty")) {
    // Heat streams in and none out: the duty follows from them.
    if (WVValue(8) != m.IN_HS.ConnectionSet().v() && !m.OUT_HS.CONNECTED.v()) A.spec(53, m.QR, VQ_SPEC_FREE);
    else A.spec(54, m.QR, VQ_SPEC_FIXED);
  } else if (Is(m.HEATOPT, "Dynamic")) {
    A.spec(55, m.TMED_OUT, VQ_SPEC_INITIAL);
  }
}

}  // namespace
}  // namespace reactorbase_assign

void VQ_REACTORBASE::AssignValues(Assigner& A) {
  namespace ra = reactorbase_assign;
  ra::Globals(A, *this);
  ra::Locals(A, *this);
  ra::Options(A, *this);
}

using S = VQ_REACTORBASE;

const S::PlainSum S::kTankFractions{[](S& m) -> VQ_Set& { return m.ComponentList(); },
                                    [](S& m, const char* c) -> VQ_REALVARIABLE& { return m.ZTANK(c); }};
const S::PlainSum S::kHeatIn = vq_reactor::HeatIn<S>();
const S::NamedMaximum S::kFeedAvailability = vq_reactor::FeedAvailability<S>();
const S::NamedMaximum S::kPhaseAvailability = vq_reactor::PhaseAvailability<S>();

double S::Sigma244191368() { return kTankFractions.Value(*this); }
double S::Sigma244300592() { return kHeatIn.Value(*this); }
double S::Max244133288(int n, double x) { return kFeedAvailability.Value(*this, n, x); }
double S::Max244136264(int n, double x) { return kPhaseAvailability.Value(*this, n, x); }
