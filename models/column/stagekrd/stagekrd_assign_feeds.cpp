// Starting compositions, work vectors, the feeds above and on the stage, the hydraulic vapour,
// draws, thermal efficiency, equipment heat, the end stages' boundary streams (141 to 211) and
// whether the duty is fixed or free (217 to 220).
#include "stagekrd_assign.h"

namespace stagekrd_assign {

namespace {
const WVValue& Components(K& m) { return m.ComponentList().Components().v(); }

// Over what the work vector's set holds: a size the set refused (too large to hold) leaves it
// empty, and nothing loops over a range that was never made.
void FixWork(Assigner& A, int n, VQ_ARRAY_I<VQ_NOTYPE>& x, VQ_INTEGERSET& set) {
  for (VQ_IntegerSetIter j(set.v()); j.Next();) A.spec(n, x(j.v()), VQ_SPEC_FIXED);
}

// The feeds above the stage and those on it start alike, eight statements from n.
struct FeedArrays {
  VQ_STRINGSET K::*feeds;
  VQ_ARRAY_SS<VQ_MOLEFRACTION> K::*x;
  VQ_ARRAY_SS<VQ_MOLEFRACTION> K::*x1;
  VQ_ARRAY_SS<VQ_MOLEFRACTION> K::*x2;
  VQ_ARRAY_SS<VQ_MOLEFRACTION> K::*y;
  VQ_ARRAY_S<VQ_TEMPERATURE> K::*t;
  VQ_ARRAY_S<VQ_POS_LARGE> K::*ratio;
};
const FeedArrays kAbove{&K::ABOVES, &K::X_AB, &K::X1_AB, &K::X2_AB, &K::Y_AB, &K::T_ABC, &K::P_RATAB};
const FeedArrays kOn{&K::ONS, &K::X_ON, &K::X1_ON, &K::X2_ON, &K::Y_ON, &K::T_ONC, &K::P_RATON};

void FeedInitials(Assigner& A, int n, K& m, const FeedArrays& f) {
  const WVValue& components = Components(m);
  const WVValue& feeds = (m.*f.feeds).v();
  EvenPerFeed(A, n, m.*f.x, components, feeds);
  EvenPerFeed(A, n + 1, m.*f.x1, components, feeds);
  EvenPerFeed(A, n + 2, m.*f.x2, components, feeds);
  EvenPerFeed(A, n + 3, m.*f.y, components, feeds);
  for (VQ_StringSetIter c(feeds); c.Next();) A.val(n + 4, (m.*f.t)(c.v()).UPPER(), (*m.T_MAX).v());
  for (VQ_StringSetIter c(feeds); c.Next();) A.val(n + 5, (m.*f.t)(c.v()).LOWER(), (*m.T_MIN).v());
  (m.*f.ratio).ForEachOver(feeds, [&](VQ_REALVARIABLE& e) { A.val(n + 6, e, 1.0); });
  (m.*f.ratio).ForEachOver(feeds, [&](VQ_REALVARIABLE& e) { A.spec(n + 7, e, VQ_SPEC_FIXED); });
}

// A boundary stream fixed where no neighbouring stage supplies it: its composition and state,
// statements n to n + 3 (composition, P, T, H).
void FixStream(Assigner& A, int n, VQ_MATERIALPORT& port, K& m) {
  port.Z.ForEachOver(Components(m), [&](VQ_REALVARIABLE& e) { A.spec(n, e, VQ_SPEC_FIXED); });
  A.spec(n + 1, port.P, VQ_SPEC_FIXED);
  A.spec(n + 2, port.T, VQ_SPEC_FIXED);
  A.spec(n + 3, port.H, VQ_SPEC_FIXED);
}
}  // namespace

void Compositions(Assigner& A, K& m) {
  const WVValue& components = Components(m);
  int n = 141;
  for (auto* x : {&m.Y, &m.Y_EQ, &m.X, &m.X_EQ, &m.X1, &m.X1_EQ, &m.X2, &m.X2_EQ}) Even(A, n++, *x, components, components);
  for (auto* x : {&m.YM, &m.XM, &m.XM1, &m.XM2}) Even(A, n++, *x, components, components);
  FixWork(A, 153, m.INTV, m.VQ_INTV_SET1);
  FixWork(A, 154, m.REALV, m.VQ_REALV_SET1);
  FixWork(A, 155, m.INTBV, m.VQ_INTBV_SET1);
  FixWork(A, 156, m.REALBV, m.VQ_REALBV_SET1);
  A.val(157, m.ABOVES, m.FAB.ConnectionSet().v());
  FeedInitials(A, 158, m, kAbove);
  A.val(166, m.ONS_TOT, m.FON.ConnectionSet().v());
  FeedInitials(A, 167, m, kOn);
  if (HydraulicVapour(m)) A.val(175, m.COMPKOVEL, components);
  Even(A, 176, m.Y_HYT, m.COMPKOVEL.v(), components);
  TemperatureBounds(A, 177, m.TV_HYT, m);
  m.FML.ForEachOver(m.LIQDRAW.ConnectionSet().v(), [&](VQ_REALVARIABLE& e) { A.val(179, e, 1.0); });
  m.FML.ForEachOver(m.LIQDRAW.ConnectionSet().v(), [&](VQ_REALVARIABLE& e) { A.spec(180, e, VQ_SPEC_FIXED); });
}

void Outlets(Assigner& A, K& m) {
  A.val(181, m.EFF_THERMAL_VAP, 1.0);
  A.spec(182, m.EFF_THERMAL_VAP, VQ_SPEC_FIXED);
  A.val(183, m.EFF_THERMAL_LIQ, 1.0);
  A.spec(184, m.EFF_THERMAL_LIQ, VQ_SPEC_FIXED);
  A.val(185, m.FV_BYPASS, 0.0);
  A.val(186, m.FL_BYPASS, 0.0);
  A.spec(187, m.EQUIPMASS, VQ_SPEC_FIXED);
  A.val(188, m.EQUIPMASS, 0.0);
  A.spec(189, m.EQUIPCP, VQ_SPEC_FIXED);
  A.val(190, m.EQUIPCP, 0.5);
  A.val(191, m.QENV, 0.0);
  A.spec(192, m.UENV, VQ_SPEC_FIXED);
  A.val(193, m.UENV, 0.0005);
  // The top stage has no liquid from above and sends no vapour up; the bottom one has no
  // vapour from below. A single stage is both.
  if (m.STAGENUMBER.v() == 1) {
    A.val(194, m.IN_LIQ.FRAC, 1.0);
    A.spec(195, m.IN_LIQ.FRAC, VQ_SPEC_FIXED);
    A.val(196, m.IN_LIQ.F, 0.0);
    A.spec(197, m.IN_LIQ.F, VQ_SPEC_FIXED);
    FixStream(A, 198, m.IN_LIQ, m);
    A.val(202, m.OUT_VAP.F, 0);
    A.spec(203, m.OUT_VAP.F, VQ_SPEC_FIXED);
  }
  if (m.STAGENUMBER.v() == m.NSTAGE.v()) {
    A.val(204, m.IN_VAP.FRAC, 1.0);
    A.spec(205, m.IN_VAP.FRAC, VQ_SPEC_FIXED);
    FixStream(A, 206, m.IN_VAP, m);
    A.val(210, m.IN_VAP.F, 0.0);
    A.spec(211, m.IN_VAP.F, VQ_SPEC_FIXED);
  }
}

// With constant duty the duty stays fixed unless heat comes in through IN_HS while nothing
// takes it out through OUT_HS; the temperature and LMTD options always compute it.
void Duty(Assigner& A, K& m) {
  if (Is(m.HEATOPT, "Constant duty")) {
    if (NotEmpty(m.IN_HS.ConnectionSet()) && !m.OUT_HS.IsConnected().v()) A.spec(217, m.QR, VQ_SPEC_FREE);
    else A.spec(218, m.QR, VQ_SPEC_FIXED);
  } else if (Is(m.HEATOPT, "Constant temperature")) {
    A.spec(219, m.QR, VQ_SPEC_FREE);
  } else if (Is(m.HEATOPT, "LMTD")) {
    A.spec(220, m.QR, VQ_SPEC_FREE);
  }
}

}  // namespace stagekrd_assign
