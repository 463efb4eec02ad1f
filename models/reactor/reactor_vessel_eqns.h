// Statements that the reactor vessels state alike under their own numbers: the plug flow's
// volume, solution mode and cumulative volume with the residence-time blocks, the limit calls on
// a phase's holdup with the availabilities they tie, and the duty of the six heat options. Each
// block is a template over a vessel's site: its Vessel class, its Eq(s, number, residual) that
// puts a statement in its group, and its Call<N>(s, m, args) that makes the call of statement N
// from its call-site table. A block takes its first statement number and, for a conditional
// block, the labels; the statements follow in the order written.
#pragma once
#include "dsl.h"
#include "kelbrin.h"
#include "helpers.h"
#include "sink.h"

namespace vq_reactor {

// The time derivative of a holdup per hour: times 3600 / TIMESCALER.
template <class M>
Expr Accumulation(M& m, VQ_Variable& holdup) {
  return der(holdup) * (I(3600) / m.TIMESCALER);
}
// A delay by the residence time, in model time units.
template <class M>
Expr Delayed(M& m, Expr x) {
  return DELAY(std::move(x), m.TAU * (I(3600) / m.TIMESCALER));
}
// The model time in hours: the real nearest 1/3600 times TIMESCALER.
template <class M>
Expr Hours(M& m) {
  return TIME() * (R(0.0002777777777777778) * m.TIMESCALER);
}

// A phase's holdup from its density and volume, and from its fraction of the total holdup.
inline Expr Holdup(VQ_VarParam& moles, VQ_VarParam& density, VQ_VarParam& volume) { return moles - density * volume; }
template <class M>
Expr Share(VQ_VarParam& moles, VQ_VarParam& fraction, M& m) {
  return moles - fraction * m.M;
}

// The labels of the plug flow's three conditional blocks.
struct PlugFlowLabels {
  const char* solutionMode;  // the cumulative volume in solution mode 1
  const char* elapsed;       // after one residence time
  const char* flowing;       // before it, with an inlet flow
};

// The residence time: after one residence time V is the volume that left in it; before, the
// volume still missing is filled with the flow at time zero, or TAU follows V / EPS without flow.
// Statements first to first + 2.
template <class Site, int First>
void ResidenceVolume(EquationSink& s, typename Site::Vessel& m, const PlugFlowLabels& labels) {
  s.If(labels.elapsed, Cmp(9, Hours(m), m.TAU));
  Site::Eq(s, First, m.V + (m.VCUM_OLD - m.VCUM));
  s.Else();
  s.If(labels.flowing, Cmp(9, m.FVOL0, *m.EPS));
  Site::Eq(s, First + 1, m.V - (m.VCUM - m.VCUM_OLD + m.FVOL0 * (m.TAU - Hours(m))));
  s.Else();
  Site::Eq(s, First + 2, m.TAU - m.V / *m.EPS);
  s.EndIf();
  s.EndIf();
}

// The plug flow's volume from its geometry, the solution mode, the cumulative volume and its
// delay, the flow at time zero and the residence time: statements first to first + 8, the
// solution mode's call second.
template <class Site, int First>
void CumulativeVolume(EquationSink& s, typename Site::Vessel& m, const PlugFlowLabels& labels) {
  Site::Eq(s, First, I(4) * m.V - *m.PI * m.DIAM * (m.DIAM * m.L));
  Site::template Call<First + 1>(s, m, [&](ProcedureArgs& a) { a.Argument(static_cast<VQ_VarParam&>(m.SOLMODE)); });
  // In solution mode 1 the cumulative volume relaxes to zero; otherwise it integrates the flow.
  s.If(labels.solutionMode, Cmp(10, abs(R(-1.0) + m.SOLMODE), R(1e-05)));
  Site::Eq(s, First + 2, der(m.VCUM) + m.VCUM);
  s.Else();
  Site::Eq(s, First + 3, Accumulation(m, m.VCUM) - m.FVOL);
  s.EndIf();
  Site::Eq(s, First + 4, m.VCUM_OLD - Delayed(m, m.VCUM));
  // Delayed by the current time, the flow is the flow at time zero.
  Site::Eq(s, First + 5, m.FVOL0 - DELAY(m.FVOL, TIME()));
  ResidenceVolume<Site, First + 6>(s, m, labels);
}

// The arguments of a limit call on a phase's holdup: 1.0, the limited quantity, the flow limit,
// the lower and upper limits and bands, 1 for volumes or 0 for pressures; then the phase's
// availability and its overflow flow.
struct Limit {
  VQ_VarParam &quantity, &lower, &upper, &lowerBand, &upperBand;
  int volumes;
  VQ_VarParam &availability, &overflow;
};
template <class M>
void Register(ProcedureArgs& a, M& m, const Limit& l) {
  a.Argument(1.0);
  for (VQ_VarParam* v : {&l.quantity, static_cast<VQ_VarParam*>(&*m.F_MAX), &l.lower, &l.upper, &l.lowerBand,
                         &l.upperBand})
    a.Argument(*v);
  a.Argument(l.volumes);
  a.Argument(l.availability);
  a.Argument(l.overflow);
}
template <class M>
Limit ByVolume(M& m, VQ_VarParam& volume, VQ_VarParam& upper, VQ_VarParam& availability, VQ_VarParam& overflow) {
  return {volume, *m.V_HEEL, upper, m.DEL_VL, m.DEL_VU, 1, availability, overflow};
}
template <class M>
Limit ByPressure(M& m, VQ_VarParam& availability, VQ_VarParam& overflow) {
  return {m.P, *m.P_MIN, *m.P_MAX, *m.DEL_PL, *m.DEL_PU, 0, availability, overflow};
}

// The availability of a phase of STRAVAIL; one the set lacks fails the pass naming it.
template <class M>
VQ_FRACTION* Availability(EquationSink& s, M& m, const char* phase) {
  return s.Element(m.AV, phase);
}

// A stirred tank of one phase: its limit call N, then N + 1, AV_OUT as that phase's availability.
template <class Site, int N>
void OnePhaseOutlet(EquationSink& s, typename Site::Vessel& m, const Limit& limit, const char* phase) {
  Site::template Call<N>(s, m, [&](ProcedureArgs& a) { Register(a, m, limit); });
  if (VQ_FRACTION* av = Availability(s, m, phase)) Site::Eq(s, N + 1, m.AV_OUT - *av);
}

// A stirred tank with vapour and liquid: the limit calls on pressure (first) and on the liquid
// volume up to V_TANK (first + 1), then AV_OUT as the larger availability (first + 2). Gives the
// two availabilities for the flows, or false when STRAVAIL lacks one.
template <class Site, int First>
bool TwoPhaseLimits(EquationSink& s, typename Site::Vessel& m, VQ_FRACTION*& vapour, VQ_FRACTION*& liquid) {
  vapour = Availability(s, m, "VAPOR");
  liquid = Availability(s, m, "LIQUID");
  if (!vapour || !liquid) return false;
  Site::template Call<First>(s, m, [&](ProcedureArgs& a) { Register(a, m, ByPressure(m, *vapour, m.FV_OVERFLOW)); });
  Site::template Call<First + 1>(
      s, m, [&](ProcedureArgs& a) { Register(a, m, ByVolume(m, m.VL, m.V_TANK, *liquid, m.FL_OVERFLOW)); });
  Site::Eq(s, First + 2, m.AV_OUT - Site::Vessel::kPhaseAvailability.List(s, m));
  return true;
}

// The duty a medium transfers at UA: to the medium's temperature T_MED (or TMED_OUT).
template <class M>
Expr Transfer(M& m, VQ_VarParam& medium) {
  return m.UA * *m.UCF6 * (medium - m.T);
}
// The duty limited by a condensing or evaporating medium: through UA, and by the latent heat.
template <class Site>
void PhaseChange(EquationSink& s, typename Site::Vessel& m, int first, bool condensing) {
  Site::Eq(s, first, m.QHT - Transfer(m, m.T_MED));
  const Expr latent = m.FL_MED * m.LAMBDA_HEAT * m.MJ_TO_GJ;
  Site::Eq(s, first + 1, condensing ? m.QL - latent : m.QL + latent);
  Site::Eq(s, first + 2, m.Q - (condensing ? Min(m.QHT, m.QL) : Max(m.QHT, m.QL)));
}

// The duty by HEATOPT, statements first to first + 14: the duty call and the closed outlet of
// "Constant duty", the medium's temperature, LMTD with its call (first + 6), condensing,
// evaporating, and the dynamic medium. An option outside the six states nothing.
template <class Site, int First>
void HeatOptions(EquationSink& s, typename Site::Vessel& m) {
  auto args = [](ProcedureArgs& a, std::initializer_list<VQ_VarParam*> v) {
    for (VQ_VarParam* x : v) a.Argument(*x);
  };
  if (s.Is(m.HEATOPT, "Constant duty")) {
    Site::template Call<First>(s, m, [&](ProcedureArgs& a) { args(a, {&m.QR, &m.T, &*m.T_MIN, &*m.T_MAX, &*m.DELTA_T, &m.Q}); });
    // Heat streams in and no stream out: nothing leaves through OUT_HS.
    if (s.Decide("IN_HS has connections", SizeOfSet(s.Value(m.IN_HS.ConnectionSet())) != 0) &&
        s.Decide("OUT_HS not connected", Not(s.Value(m.OUT_HS.CONNECTED)) != 0))
      Site::Eq(s, First + 1, Zero(m.OUT_HS.Q));
  } else if (s.Is(m.HEATOPT, "Constant temperature")) {
    Site::Eq(s, First + 2, m.Q - Transfer(m, m.T_MED));
  } else if (s.Is(m.HEATOPT, "LMTD")) {
    Site::Eq(s, First + 3, m.Q - m.UA * *m.UCF6 * m.LMTD);
    // The medium's sensible heat, its flow kept off zero.
    Site::Eq(s, First + 4, m.Q + Max(m.FL_MED, *m.EPS) * m.HEATCP * (m.TMED_OUT - m.TMED_IN) / *m.UCF18);
    Site::Eq(s, First + 5, m.TNORM - m.T);
    Site::template Call<First + 6>(
        s, m, [&](ProcedureArgs& a) { args(a, {&m.TNORM, &m.TMED_IN, &m.T, &m.TMED_OUT, &m.LMTDSPEC, &m.LMTD}); });
  } else if (s.Is(m.HEATOPT, "Condensing")) {
    PhaseChange<Site>(s, m, First + 7, true);
  } else if (s.Is(m.HEATOPT, "Evaporating")) {
    PhaseChange<Site>(s, m, First + 10, false);
  } else if (s.Is(m.HEATOPT, "Dynamic")) {
    Site::Eq(s, First + 13, m.Q - Transfer(m, m.TMED_OUT));
    Site::Eq(s, First + 14, m.MASS_MED * m.HEATCP * Accumulation(m, m.TMED_OUT) / *m.UCF18 +
                                (m.Q - m.FL_MED * m.HEATCP * (m.TMED_IN - m.TMED_OUT) / *m.UCF18));
  }
}

}  // namespace vq_reactor
