// The pump curve model's 121 equation statements: flow conversions (group base + 1), tip speed
// and head from the head coefficient (+ 2), the curve blocks (+ 3) and the affinity laws (+ 4).
// Each curve block is a row of the pump's binding table: its curve call, then the limit calls
// and ties that the block's shape gives, made through the routines the compressor curves share.
#include <array>
#include <string_view>

#include "call_sites.h"
#include "catalogue.h"
#include "helpers.h"
#include "kelbrin_procedures.h"
#include "pumpperfcurve.h"

using Ppc = VQ_PUMPPERFCURVE;

namespace pumpperfcurve_eqns {
namespace {

constexpr int kConversions = 1, kHeadCoefficient = 2, kCurves = 3, kAffinity = 4;

void Eq(EquationSink& s, int group, int number, const Expr& residual) { s.eq(group, EquationName(number), residual); }

// A curve quantity as the blocks use it: its curve-side value, the limits the limit procedure
// holds it between, and its target at the reference and at the operating speed.
struct Quantity {
  const char *unbounded, *lower, *upper, *atReference, *atOperating;
};
constexpr Quantity kQuantities[] = {
    {"FV_INU", "FVMIN", "FVMAX", "FV_INREF", "FV_IN"},
    {"FM_INU", "FMMIN", "FMMAX", "FM_INREF", "FM_IN"},
    {"FV_NU", "FV_NMIN", "FV_NMAX", "FV_N", "FV_N"},
    {"FLOWCOEFU", "FLOWCOEFMIN", "FLOWCOEFMAX", "FLOWCOEF", "FLOWCOEF"},
    {"HEADU", "HEADMIN", "HEADMAX", "HEADREF", "HEAD"},
    {"BPOWERU", "BPOWERMIN", "BPOWERMAX", "BPOWERREF", "BPOWER"},
    {"PU", "PRESSMIN", "PRESSMAX", "P", "P"},
    {"PRATIOU", "PRATIOMIN", "PRATIOMAX", "PRATIO", "PRATIO"},
    {"PDIFFU", "PDIFFMIN", "PDIFFMAX", "PDIFF", "PDIFF"},
    {"HEADCOEFU", "HEADCOEFMIN", "HEADCOEFMAX", "HEADCOEFREF", "HEADCOEF"},
    {"EFFU", "EFFMIN", "EFFMAX", "EFFREF", "EFF"},
};
constexpr const Quantity* QuantityOf(const char* unbounded) {
  for (const Quantity& q : kQuantities)
    if (std::string_view(q.unbounded) == unbounded) return &q;
  return nullptr;
}

// The binding table's rows by the number of their curve call.
constexpr int NumberOf(const char* name) {
  int n = 0;
  for (const char* c = name + 6; *c; ++c) n = 10 * n + (*c - '0');
  return n;
}
constexpr int kStatements = 121;
constexpr std::array<const vq_sites::PumpCurveSite*, kStatements + 1> kSiteAt = [] {
  std::array<const vq_sites::PumpCurveSite*, kStatements + 1> at{};
  for (const vq_sites::PumpCurveSite& r : vq_sites::kPumpCurves) at[static_cast<std::size_t>(NumberOf(r.name))] = &r;
  return at;
}();
// Every row's result and curve-side flow is a quantity; its flow limit marks a performance block.
constexpr bool SitesAreWhole() {
  for (const vq_sites::PumpCurveSite& r : vq_sites::kPumpCurves) {
    const bool efficiency = std::string_view(r.result) == "EFFU";
    if (!QuantityOf(r.result) || r.id <= 0 || r.valueLimitId <= 0 || (r.flowLimitId > 0) == efficiency) return false;
    if (!efficiency && !QuantityOf(r.flow)) return false;
  }
  return true;
}
static_assert(SitesAreWhole(), "each pump site: its quantities, its call ids and its block's shape");

VQ_VarParam& Member(Ppc& m, const char* name) { return *static_cast<VQ_VarParam*>(m.FindProperty(name)->Resolved()); }

// Target less curve-side value.
void Tie(Ppc& m, EquationSink& s, int number, const char* target, const char* unbounded) {
  Eq(s, kCurves, number, Member(m, target) - Member(m, unbounded));
}

// The block whose curve call is statement n: the call, then for a performance block (names n to
// n + 4) the flow limit and the performance tie when the pump is pressure driven, else the
// performance limit and the flow tie; for an efficiency block (n, n + 1) the efficiency limit.
void Block(Ppc& m, EquationSink& s, int n) {
  using namespace vq_curves;
  const vq_sites::PumpCurveSite& r = *kSiteAt[static_cast<std::size_t>(n)];
  const bool efficiency = r.flowLimitId == 0;
  const char* points = efficiency ? "NPTE" : "NPT";
  const Argument arguments[] = {
      Scalar("CURVEFORMAT"),         Scalar("NCURVE"),
      Scalar(r.points),              Over(r.pointsPerCurve, "NCURVES"),
      Scalar(r.speed),               Over("CSPEED", "NCURVES"),
      Table(r.values, "NCT", points), Table(r.flows, "NCT", points),
      Table(r.coefficients, "NCP", 4), Scalar(r.flow),
      Scalar("INTERPOLATIONMETH"),   Scalar(r.result)};
  CurveCall(s, m, kCurves, r.name, r.id, Proc<VQProc_PPUMPCURVE>(vq_sites::kPumpCurveMode), arguments);
  const bool reference = std::string_view(r.speed) == "REFSHAFTSPEED";
  const Quantity& value = *QuantityOf(r.result);
  const char* valueTarget = reference ? value.atReference : value.atOperating;
  if (efficiency)
    return LimitCall(s, m, kCurves, EquationName(n + 1), r.valueLimitId, value.unbounded, value.lower, value.upper,
                     valueTarget);
  const Quantity& flow = *QuantityOf(r.flow);
  const char* flowTarget = reference ? flow.atReference : flow.atOperating;
  if (s.Decide("PDRIVEN", s.Value(m.PDRIVEN))) {
    LimitCall(s, m, kCurves, EquationName(n + 1), r.flowLimitId, flow.unbounded, flow.lower, flow.upper, flowTarget);
    Tie(m, s, n + 2, valueTarget, value.unbounded);
  } else {
    LimitCall(s, m, kCurves, EquationName(n + 3), r.valueLimitId, value.unbounded, value.lower, value.upper,
              valueTarget);
    Tie(m, s, n + 4, flowTarget, flow.unbounded);
  }
}

// The block read at the reference speed with the affinity laws, else at the operating speed
// without them; an EXTRAPOLATEAFFL that is neither builds nothing.
void AtSpeed(Ppc& m, EquationSink& s, int atReference, int atOperating) {
  if (s.Is(m.EXTRAPOLATEAFFL, "Yes")) Block(m, s, atReference);
  else if (s.Is(m.EXTRAPOLATEAFFL, "No")) Block(m, s, atOperating);
}

// Statements 1 to 7: the flow variable's tie to the pump's flows, and the tip speed and head
// from the head coefficient.
void Conversions(Ppc& m, EquationSink& s) {
  if (s.Is(m.FLOWVAR, "Mass-Flow")) {
    Eq(s, kConversions, 1, m.FM_IN - *m.F_IN * m.MW_IN);
  } else if (s.Is(m.FLOWVAR, "Vol-Flow/N")) {
    Eq(s, kConversions, 2, *m.FV_IN - m.FV_N * m.ACTSHAFTSPEED);
  } else if (s.Is(m.FLOWVAR, "Flow-Coef")) {
    Eq(s, kConversions, 3, *m.FV_IN / *m.UCF1 - m.FLOWCOEF * m.TIPSPEED * m.DISTHROATAREA);
    Eq(s, kConversions, 4, m.DISTHROATAREA - R(0.25) * (*m.PI * m.DISTHROATDIAM * m.DISTHROATDIAM));
    Eq(s, kConversions, 5, I(5500) * m.DISTHROATDIAM - m.IMPDIAM * m.NS_BEP);
  }
  if (s.Is(m.PERFVAR, "Head-Coef")) {
    Eq(s, kHeadCoefficient, 6, I(60) * m.TIPSPEED - m.ACTSHAFTSPEED * *m.PI * m.IMPDIAM);
    Eq(s, kHeadCoefficient, 7, m.HEAD - R(0.001) * (m.HEADCOEF * sq(m.TIPSPEED)));
  }
}

// Statements 8 to 113. Over volume and mass flow (the mass-flow names 39 past the volume-flow
// ones) a head, power or pressure curve, over flow per speed and the flow coefficient only a
// head-coefficient curve; then the efficiency curve.
void VolumeOrMassFlow(Ppc& m, EquationSink& s, int offset) {
  if (s.Is(m.PERFVAR, "Head")) AtSpeed(m, s, 8 + offset, 13 + offset);
  else if (s.Is(m.PERFVAR, "Power")) AtSpeed(m, s, 18 + offset, 23 + offset);
  else if (s.Is(m.PERFVAR, "Dis-Pressure")) Block(m, s, 28 + offset);
  else if (s.Is(m.PERFVAR, "Pres-Ratio")) Block(m, s, 33 + offset);
  else if (s.Is(m.PERFVAR, "Pres-Change")) Block(m, s, 38 + offset);
  if (s.Is(m.EFFVAR, "Calculated")) AtSpeed(m, s, 43 + offset, 45 + offset);
}
void HeadCoefficientFlow(Ppc& m, EquationSink& s, int head, int efficiency) {
  if (s.Is(m.PERFVAR, "Head-Coef")) AtSpeed(m, s, head, head + 5);
  if (s.Is(m.EFFVAR, "Calculated")) AtSpeed(m, s, efficiency, efficiency + 2);
}
void CurveBlocks(Ppc& m, EquationSink& s) {
  if (s.Is(m.FLOWVAR, "Vol-Flow")) VolumeOrMassFlow(m, s, 0);
  else if (s.Is(m.FLOWVAR, "Mass-Flow")) VolumeOrMassFlow(m, s, 39);
  else if (s.Is(m.FLOWVAR, "Vol-Flow/N")) HeadCoefficientFlow(m, s, 86, 96);
  else if (s.Is(m.FLOWVAR, "Flow-Coef")) HeadCoefficientFlow(m, s, 100, 110);
}

// A quantity at the operating speed from its value at the reference speed.
Expr Affinity(Ppc& m, VQ_VarParam& operating, VQ_VarParam& exponent, VQ_VarParam& reference) {
  return operating - pow(m.ACTSHAFTSPEED / m.REFSHAFTSPEED, exponent) * reference;
}

// Statements 114 to 121: with the affinity laws, the flow, head, head coefficient, power and
// efficiency read at the reference speed carried to the operating speed.
void AffinityLaws(Ppc& m, EquationSink& s) {
  if (!s.Is(m.EXTRAPOLATEAFFL, "Yes")) return;
  if (s.Is(m.FLOWVAR, "Vol-Flow"))
    Eq(s, kAffinity, 114, m.FV_INREF - m.REFSHAFTSPEED * (*m.FV_IN / m.ACTSHAFTSPEED));
  else if (s.Is(m.FLOWVAR, "Mass-Flow"))
    Eq(s, kAffinity, 115, m.FM_INREF - m.REFSHAFTSPEED * (m.FM_IN / m.ACTSHAFTSPEED));
  if (s.Is(m.PERFVAR, "Head")) {
    Eq(s, kAffinity, 116, Affinity(m, m.HEAD, m.AFFEH, m.HEADREF));
  } else if (s.Is(m.PERFVAR, "Head-Coef")) {
    Eq(s, kAffinity, 117, I(60) * m.TIPSPEEDREF - m.REFSHAFTSPEED * *m.PI * m.IMPDIAM);
    Eq(s, kAffinity, 118, m.HEADREF - R(0.001) * (m.HEADCOEFREF * sq(m.TIPSPEEDREF)));
    Eq(s, kAffinity, 119, Affinity(m, m.HEAD, m.AFFEH, m.HEADREF));
  } else if (s.Is(m.PERFVAR, "Power")) {
    Eq(s, kAffinity, 120, Affinity(m, *m.BPOWER, m.AFFEP, m.BPOWERREF));
  }
  if (s.Is(m.EFFVAR, "Calculated")) Eq(s, kAffinity, 121, Affinity(m, m.EFF, m.AFFEE, m.EFFREF));
}

}  // namespace
}  // namespace pumpperfcurve_eqns

void Ppc::Eqns(EquationSink& s) {
  using namespace pumpperfcurve_eqns;
  // The pump's variables come through its handles: one that cannot be bound fails the pass.
  for (VQ_ExternalBase* h : {static_cast<VQ_ExternalBase*>(&BPOWER), static_cast<VQ_ExternalBase*>(&F_IN),
                             static_cast<VQ_ExternalBase*>(&FV_IN), static_cast<VQ_ExternalBase*>(&P),
                             static_cast<VQ_ExternalBase*>(&PDIFF), static_cast<VQ_ExternalBase*>(&PRATIO)})
    if (!s.Linked(*h)) return;
  Conversions(*this, s);
  CurveBlocks(*this, s);
  AffinityLaws(*this, s);
}
