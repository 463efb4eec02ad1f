// The compressor curve model's 74 equation statements: flow conversions (group base + 1), tip
// speed and head from the head coefficient (+ 2), the surge line of extended polynomials (+ 3),
// the curve and limit calls (+ 4) and the fan laws (+ 5). Every call is a row of the binding
// table, made through the curve-call and limit-call routines the pump curves share.
#include <initializer_list>
#include <string>

#include "call_sites.h"
#include "catalogue.h"
#include "comprperfcurve.h"
#include "helpers.h"

using Cpc = VQ_COMPRPERFCURVE;

namespace comprperfcurve_eqns {
namespace {

void Eq(EquationSink& s, int group, int number, const Expr& residual) { s.eq(group, EquationName(number), residual); }

// The first of the texts that the option holds, tested in order as a chain of alternatives; null
// when it holds none of them.
const char* FirstOf(EquationSink& s, const VQ_STRINGPARAMETER& option, std::initializer_list<const char*> texts) {
  for (const char* text : texts)
    if (s.Is(option, text)) return text;
  return nullptr;
}
const char* FanLaws(Cpc& m, EquationSink& s) { return FirstOf(s, m.EXTRAPOLATEFANL, {"Yes", "No"}); }
const char* HeadCalculation(Cpc& m, EquationSink& s) { return FirstOf(s, m.HEADCALC, {"Isentropic", "Polytropic"}); }

// A quantity at the operating speed from its value at the reference speed.
Expr FanLaw(Cpc& m, VQ_VarParam& operating, VQ_VarParam& reference, VQ_VarParam& exponent) {
  return operating - reference * pow(m.ACTSHAFTSPEED / m.REFSHAFTSPEED, exponent);
}
Expr TipSpeed(Cpc& m, VQ_VarParam& tip, VQ_VarParam& speed) { return I(60) * tip - speed * *m.PI * m.IMPDIAM; }
Expr HeadFromCoefficient(VQ_VarParam& head, VQ_VarParam& coefficient, VQ_VarParam& tip) {
  return head - R(0.001) * (coefficient * sq(tip));
}

// Statements 1 to 3: the flow variable's tie to the suction volume flow or the molar flow.
void FlowConversions(Cpc& m, EquationSink& s) {
  if (s.Is(m.FLOWVAR, "Mass-Flow")) Eq(s, 1, 1, m.FM_IN - m.F_IN * m.MW_IN);
  else if (s.Is(m.FLOWVAR, "Vol-Flow/N")) Eq(s, 1, 2, m.FV_IN - m.FV_N * m.ACTSHAFTSPEED);
  else if (s.Is(m.FLOWVAR, "Flow-Coeff"))
    Eq(s, 1, 3, m.FV_IN - m.FLOWCOEF * (I(60) * m.ACTSHAFTSPEED) * pow(m.IMPDIAM, I(3)));
}

// Statements 4 to 8: the tip speed and the head from the head coefficient; with extended
// polynomials the surge value from the surge curve at the operating speed.
void TipSpeedAndSurgeLine(Cpc& m, EquationSink& s) {
  if (s.Is(m.PERFVAR, "Head-Coef")) {
    Eq(s, 2, 4, TipSpeed(m, m.TIPSPEED, m.ACTSHAFTSPEED));
    if (s.Is(m.HEADCALC, "Polytropic")) Eq(s, 2, 5, HeadFromCoefficient(m.POLYHEAD, m.HEADCOEF, m.TIPSPEED));
    else if (s.Is(m.HEADCALC, "Isentropic")) Eq(s, 2, 6, HeadFromCoefficient(m.ISENHEAD, m.HEADCOEF, m.TIPSPEED));
  }
  if (s.Is(m.CURVEFORMAT, "Extended Polynomials")) {
    auto* surge = s.Element(m.SURGEP, 1);
    auto* c1 = s.Element(m.COEFSURGE, 1);
    auto* c2 = s.Element(m.COEFSURGE, 2);
    auto* c3 = s.Element(m.COEFSURGE, 3);
    auto* surgeE = s.Element(m.SURGEE, 1);
    if (!surge || !c1 || !c2 || !c3 || !surgeE) return;  // the pass has failed naming the element
    VQ_VEL_ANGULAR& n = m.ACTSHAFTSPEED;
    Eq(s, 3, 7, *surge - (*c1 + *c2 * n + *c3 * n * n));
    Eq(s, 3, 8, *surge - *surgeE);
  }
}

// A curve call and, for an efficiency, the limit call that follows it: the row's members in the
// places of its procedure's arguments, the rest from the performance or efficiency curve set.
void Curve(Cpc& m, EquationSink& s, const char* flow, const char* option, const char* curve, const char* head,
           const char* fanLaws) {
  using namespace vq_sites;
  using namespace vq_curves;
  const CompressorCurveSite* r = FindCompressorCurve(flow, option, curve, head, fanLaws);
  if (!r) return s.Refuse(std::string("no binding for ") + flow + ", " + option + " " + curve);
  const CompressorCurveSet& c = kCompressorCurveSets[SameText(option, "EFFVAR")];
  const Argument arguments[] = {
      Scalar("CURVEFORMAT"),       Scalar("NCURVE"),
      Scalar(c.points),            Over(c.pointsPerCurve, "NCURVES"),
      Scalar(c.extrapolate),       Scalar(r->speed),
      Over("CSPEED", "NCURVES"),   Table(r->values, c.rows, c.columns),
      Table(r->flows, c.rows, c.columns), Table(c.coefficients, "NCP", "NCOEFS"),
      Vector(c.surge, "NCP"),      Vector(c.stonewall, "NCP"),
      Scalar(r->flow),             Scalar("INTERPOLATIONMETH"),
      Scalar(r->result),           Scalar(c.aboveSurge),
      Scalar(c.belowStonewall)};
  CurveCall(s, m, kCompressorCurveGroup, r->name, r->id, Proc<VQProc_PPCURVE>(kCompressorCurveMode), arguments);
  if (r->limited) LimitCall(s, m, kCompressorCurveGroup, r->limitName, r->limitId, "EFFU", "EFFMIN", "EFFMAX", r->limited);
}

// The efficiency call of a flow block, whatever its performance call was.
void Efficiency(Cpc& m, EquationSink& s, const char* flow) {
  if (const char* efficiency = FirstOf(s, m.EFFVAR, {"Polytropic", "Isentropic"}))
    if (const char* fanLaws = FanLaws(m, s)) Curve(m, s, flow, "EFFVAR", efficiency, nullptr, fanLaws);
}

// Statements 9 to 42: over volume flow and mass flow a head, power or pressure curve, then the
// efficiency. The volume-flow head block tests the fan laws outside the head calculation, the
// mass-flow block inside it; the pressure curves have no fan-law form.
void Performance(Cpc& m, EquationSink& s, const char* flow, const char* performance, bool headCalculationFirst) {
  if (SameText(performance, "Head")) {
    const char *head = nullptr, *fanLaws = nullptr;
    if (headCalculationFirst) {
      if ((head = HeadCalculation(m, s))) fanLaws = FanLaws(m, s);
    } else if ((fanLaws = FanLaws(m, s))) {
      head = HeadCalculation(m, s);
    }
    if (head && fanLaws) Curve(m, s, flow, "PERFVAR", performance, head, fanLaws);
  } else if (SameText(performance, "Power")) {
    if (const char* fanLaws = FanLaws(m, s)) Curve(m, s, flow, "PERFVAR", performance, nullptr, fanLaws);
  } else {
    Curve(m, s, flow, "PERFVAR", performance, nullptr, nullptr);
  }
}
void VolumeOrMassFlow(Cpc& m, EquationSink& s, const char* flow, bool headCalculationFirst) {
  if (const char* performance = FirstOf(s, m.PERFVAR, {"Head", "Power", "Dis-Pressure", "Pres-Ratio", "Pres-Change"}))
    Performance(m, s, flow, performance, headCalculationFirst);
  Efficiency(m, s, flow);
}

// Statements 43 to 62: over volume flow per speed and over the flow coefficient the only
// performance curve is the head coefficient's.
void HeadCoefficientFlow(Cpc& m, EquationSink& s, const char* flow) {
  if (s.Is(m.PERFVAR, "Head-Coef"))
    if (const char* fanLaws = FanLaws(m, s)) Curve(m, s, flow, "PERFVAR", "Head-Coef", nullptr, fanLaws);
  Efficiency(m, s, flow);
}

void CurveCalls(Cpc& m, EquationSink& s) {
  if (s.Is(m.FLOWVAR, "Vol-flow")) VolumeOrMassFlow(m, s, "Vol-Flow", false);
  else if (s.Is(m.FLOWVAR, "Mass-flow")) VolumeOrMassFlow(m, s, "Mass-Flow", true);
  else if (s.Is(m.FLOWVAR, "Vol-flow/N")) HeadCoefficientFlow(m, s, "Vol-Flow/N");
  else if (s.Is(m.FLOWVAR, "Flow-Coeff")) HeadCoefficientFlow(m, s, "Flow-Coeff");
}

// Statements 63 to 74: with the fan laws, the flow, head, head coefficient, power and efficiency
// read at the reference speed carried to the operating speed. 65 and 69, 66 and 71 state one
// relation each under two numbers, as the model has them.
void FanLawScaling(Cpc& m, EquationSink& s) {
  if (!s.Is(m.EXTRAPOLATEFANL, "Yes")) return;
  if (s.Is(m.FLOWVAR, "Vol-Flow")) Eq(s, 5, 63, m.FV_IN * m.REFSHAFTSPEED - m.FV_INREF * m.ACTSHAFTSPEED);
  else if (s.Is(m.FLOWVAR, "Mass-Flow")) Eq(s, 5, 64, m.FM_IN * m.REFSHAFTSPEED - m.FM_INREF * m.ACTSHAFTSPEED);
  if (s.Is(m.PERFVAR, "Head")) {
    if (s.Is(m.HEADCALC, "Polytropic")) Eq(s, 5, 65, FanLaw(m, m.POLYHEAD, m.POLYHEADREF, m.FANEH));
    else if (s.Is(m.HEADCALC, "Isentropic")) Eq(s, 5, 66, FanLaw(m, m.ISENHEAD, m.ISENHEADREF, m.FANEH));
  } else if (s.Is(m.PERFVAR, "Head-Coef")) {
    Eq(s, 5, 67, TipSpeed(m, m.TIPSPEEDREF, m.REFSHAFTSPEED));
    if (s.Is(m.HEADCALC, "Polytropic")) {
      Eq(s, 5, 68, HeadFromCoefficient(m.POLYHEADREF, m.HEADCOEFREF, m.TIPSPEEDREF));
      Eq(s, 5, 69, FanLaw(m, m.POLYHEAD, m.POLYHEADREF, m.FANEH));
    } else if (s.Is(m.HEADCALC, "Isentropic")) {
      Eq(s, 5, 70, HeadFromCoefficient(m.ISENHEADREF, m.HEADCOEFREF, m.TIPSPEEDREF));
      Eq(s, 5, 71, FanLaw(m, m.ISENHEAD, m.ISENHEADREF, m.FANEH));
    }
  } else if (s.Is(m.PERFVAR, "Power")) {
    Eq(s, 5, 72, FanLaw(m, m.BPOWER, m.BPOWERREF, m.FANEP));
  }
  if (s.Is(m.EFFVAR, "Polytropic")) Eq(s, 5, 73, FanLaw(m, m.PEFF, m.PEFFREF, m.FANEE));
  else if (s.Is(m.EFFVAR, "Isentropic")) Eq(s, 5, 74, FanLaw(m, m.IEFF, m.IEFFREF, m.FANEE));
}

}  // namespace
}  // namespace comprperfcurve_eqns

void Cpc::Eqns(EquationSink& s) {
  using namespace comprperfcurve_eqns;
  FlowConversions(*this, s);
  TipSpeedAndSurgeLine(*this, s);
  CurveCalls(*this, s);
  FanLawScaling(*this, s);
}
