/*
 * Builds the heat side of a condenser or reboiler model as equations and procedure calls handed to
 * a sink, and sets the matching defaults through an assigner. The heat-duty option picks one
 * branch, which relates the duty to the medium and ends in a balance over the heat ports; the
 * coefficient option then decides whether UA gets an equation. A numbering row supplies groups,
 * names and call identifiers, and a struct of references supplies the model's own variables, so
 * the functions keep no state. The assignments that free or fix UA must test the same options as
 * the equations that compute it.
 */
#include "condenser_heat.h"

#include <initializer_list>
#include <utility>

#include "catalogue.h"
#include "helpers.h"
#include "kelbrin_procedures.h"


namespace condenser {

// Entries are found by their position in HeatStatement, so names and ids must follow that enum
// exactly: the second nonzero id sits at index 10, which is kLmtdCall.
const HeatNumbering kRigorous{
    65, 66, 69,
    {"VQ_Eqn74", nullptr, "VQ_Eqn75", "VQ_Eqn76", "VQ_Eqn77", nullptr, "VQ_Eqn78", "VQ_Eqn79", "VQ_Eqn80",
     "VQ_Eqn81", "VQ_Eqn82", nullptr, "VQ_Eqn83", "VQ_Eqn84", "VQ_Eqn85", "VQ_Eqn86", "VQ_Eqn87", "VQ_Eqn88",
     "VQ_Eqn89"},
    {242017904, 0, 0, 0, 0, 0, 0, 0, 0, 0, 242016944, 0, 0, 0, 0, 0, 0, 0, 0},
    true};

// The closure name is null, so closure group 0 is not used. In two pairs the subcooled variant has
// the lower equation number, as with 165 and 164; position decides, not the number.
const HeatNumbering kRefinery{
    84, 0, 86,
    {"VQ_Eqn160", "VQ_Eqn161", "VQ_Eqn162", "VQ_Eqn163", "VQ_Eqn165", "VQ_Eqn164", "VQ_Eqn166", "VQ_Eqn167",
     "VQ_Eqn168", "VQ_Eqn169", "VQ_Eqn171", "VQ_Eqn170", "VQ_Eqn172", "VQ_Eqn173", "VQ_Eqn174", "VQ_Eqn175",
     "VQ_Eqn176", "VQ_Eqn177", nullptr},
    {241917488, 241916464, 0, 0, 0, 0, 0, 0, 0, 0, 241919856, 241919472, 0, 0, 0, 0, 0, 0, 0},
    false};

// The evaporating names are null, so this row must not reach the evaporating branch, which does
// not check for them.
const HeatNumbering kThermosyphon{
    71, 0, 75,
    {"VQ_Eqn100", nullptr, "VQ_Eqn102", "VQ_Eqn103", "VQ_Eqn104", nullptr, "VQ_Eqn105", "VQ_Eqn106", "VQ_Eqn107",
     "VQ_Eqn108", "VQ_Eqn109", nullptr, "VQ_Eqn110", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {241967728, 0, 0, 0, 0, 0, 0, 0, 0, 0, 241969648, 0, 0, 0, 0, 0, 0, 0, 0},
    true};

namespace {

// Whether a statement takes its subcooled variant: the duty call unless SUBCOOLED is "No", the
// others only when it is "Yes"; never in a model without subcooling.
bool Subcooled(EquationSink& s, const HeatMembers& m, HeatStatement plain) {
  if (!m.SUBCOOLED) return false;
  // The two tests differ for a value that is neither "No" nor "Yes": the duty call then goes
  // subcooled while the other statements stay plain.
  if (plain == kDutyCall) return !s.Is(*m.SUBCOOLED, "No");
  return s.Is(*m.SUBCOOLED, "Yes");
}

// The process temperature of a statement with a subcooled variant, and its name.
struct Variant {
  HeatStatement statement;
  VQ_REALVARIABLE& temperature;
};
// Relies on each subcooled statement directly following its plain form in the enum, as 10 and 11
// do for the LMTD call, and on TL_SUB being set whenever SUBCOOLED is.
Variant Choose(EquationSink& s, const HeatMembers& m, HeatStatement plain) {
  if (Subcooled(s, m, plain)) return {static_cast<HeatStatement>(plain + 1), *m.TL_SUB};
  return {plain, m.T};
}

// A single port wins when present; otherwise IN_HS must not be null, and the heat is summed over
// its connections.
Expr IncomingHeat(EquationSink& s, const HeatMembers& m) {
  if (m.heatIn) return Expr(m.heatIn->Q);
  return ListOver(EOP_SIGMA, VQ_StringSetIter(s.Value(m.IN_HS->CONNECTIONS())),
                  [&](VQ_StringSetIter& c) { return Expr(m.IN_HS->CONNECTION(s.Value(c)).Q); });
}

// A call statement of the duty group: its inputs, then its one output.
void Call(EquationSink& s, const HeatNumbering& n, HeatStatement k, const ProcedureMaker& maker,
          std::initializer_list<VQ_VarParam*> arguments) {
  s.call(n.dutyGroup, n.names[k], n.ids[k], 0, maker, [&](ProcedureArgs& a) {
    for (VQ_VarParam* x : arguments) a.Argument(*x);
  });
}

// QR is an input here and Q the procedure's output, so the balance takes QR; the other branches
// equate the two and pass Q.
void ConstantDuty(EquationSink& s, const HeatNumbering& n, const HeatMembers& m) {
  const Variant v = Choose(s, m, kDutyCall);
  Call(s, n, v.statement, Proc<VQProc_PQSPEC>(5), {&m.QR, &v.temperature, &m.T_MIN, &m.T_MAX, &m.DELTA_T, &m.Q});
  Balance(s, n, m, kDutyBalance, m.QR);
}

}  // namespace

// Sets OUT_HS.Q to the incoming heat less the duty. Heat removed is a negative duty: with a duty
// of -5 and 2 arriving, OUT_HS.Q is 7.
void Balance(EquationSink& s, const HeatNumbering& n, const HeatMembers& m, HeatStatement k, VQ_REALVARIABLE& duty) {
  if (!n.balanceAlways && !s.Decide("OUT_HS.CONNECTED", s.Value(m.OUT_HS.CONNECTED))) return;
  s.eq(n.dutyGroup, n.names[k], m.OUT_HS.Q + (duty - IncomingHeat(s, m)));
}

void ConstantTemperature(EquationSink& s, const HeatNumbering& n, const HeatMembers& m) {
  s.eq(n.dutyGroup, n.names[kTemperatureDuty], m.QR - m.Q);
  const Variant v = Choose(s, m, kTemperatureUA);
  // A medium colder than the process makes Q negative: with UA * UCF6 at 2, TMED 30 and the
  // process at 80, Q is -100.
  s.eq(n.dutyGroup, n.names[v.statement], m.Q - ((m.UA * m.UCF6) * (m.TMED - v.temperature)));
  Balance(s, n, m, kTemperatureBalance, m.Q);
}

void Lmtd(EquationSink& s, const HeatNumbering& n, const HeatMembers& m) {
  const int g = n.dutyGroup;
  s.eq(g, n.names[kLmtdDuty], m.QR - m.Q);
  s.eq(g, n.names[kLmtdUA], m.Q - ((m.UA * m.UCF6) * m.LMTD));
  // The floor of EPS on the medium flow keeps both temperatures in the equation at zero flow. A
  // medium that warms up gives a negative Q.
  s.eq(g, n.names[kLmtdMedium],
       m.Q - (((Max(m.FL_MED, m.EPS) * m.HEATCP) * (m.TMED_IN - m.TMED_OUT)) / m.UCF18));
  const Variant v = Choose(s, m, kLmtdCall);
  Call(s, n, v.statement, Proc<VQProc_PLMTD>(20),
       {&m.inlet.T, &m.TMED_IN, &v.temperature, &m.TMED_OUT, &m.LMTDFLOWDIR, &m.LMTD});
  Balance(s, n, m, kLmtdBalance, m.Q);
}

namespace {

void Evaporating(EquationSink& s, const HeatNumbering& n, const HeatMembers& m) {
  const int g = n.dutyGroup;
  s.eq(g, n.names[kEvaporatingDuty], m.QR - m.Q);
  s.eq(g, n.names[kEvaporatingTransfer], m.QHT - ((m.UA * m.UCF6) * (m.TMED - m.T)));
  s.eq(g, n.names[kEvaporatingLatent], m.QL + ((m.FL_MED * m.LAMBDA_HEAT) * m.MJ_TO_GJ));
  // Both candidates are negative when condensing, so the maximum is the smaller amount of heat:
  // with QHT -100 and QL -80, Q is -80, the limit set by evaporating the medium.
  s.eq(g, n.names[kEvaporatingMax], m.Q - Max(m.QHT, m.QL));
  Balance(s, n, m, kEvaporatingBalance, m.Q);
}

// The process flow of a power law on the chosen basis: molar, or mass through the mixed weight.
Expr ProcessFlowRatio(EquationSink& s, const HeatMembers& m, const char* mole, const char* mass, VQ_REALVARIABLE& molar,
                      VQ_REALVARIABLE& massic, const char*& name) {
  if (s.Is(m.HTCBASIS, "Mole")) {
    name = mole;
    return m.inlet.F / molar;
  }
  name = mass;
  return (m.inlet.F * m.MW) / massic;
}

void Films(EquationSink& s, int g, const HeatMembers& m) {
  const char* name = nullptr;
  // Kept as its own statement because the call also fills in name, which the next line reads;
  // argument evaluation order would not guarantee that.
  Expr flow = ProcessFlowRatio(s, m, "HTC_film_htcp_mole", "HTC_film_htcp_mass", m.F_PROC_REF, m.FM_PROC_REF, name);
  s.eq(g, name, m.HTC_PROC - (m.HTC_PROC_REF * pow(flow, m.UEXP_PROC)));
  s.eq(g, "HTC_film_htcm_mass", m.HTC_MED - (m.HTC_MED_REF * pow(m.FL_MED / m.FM_MED_REF, m.UEXP_MED)));
  // The shell-side film first: the medium's with the process in the tubes, else the process's.
  const bool tubeSide = !m.CALCTYPE || s.Is(*m.CALCTYPE, "Process on tube-side");
  VQ_REALVARIABLE& shell = tubeSide ? m.HTC_MED : m.HTC_PROC;
  VQ_REALVARIABLE& tube = tubeSide ? m.HTC_PROC : m.HTC_MED;
  // Adds the resistances of shell film, tube film and wall, referred to the outer tube surface,
  // hence the D_O / D_I factor on the tube film (about 1.18 with the default diameters). EPS keeps
  // the divisions finite when a coefficient or UA is zero.
  s.eq(g, tubeSide ? "HTC_film_UA_HT" : "HTC_film_UA_HS",
       (m.A_EXCH / (m.UA + m.EPS)) -
           (((I(1) / (shell + m.EPS)) + ((m.D_O / m.D_I) / (tube + m.EPS))) +
            (((m.UCF15 * m.D_O) * ln(m.D_O / m.D_I)) / (I(2) * m.KW))));
}

}  // namespace

// Uses 17 numbers from first, or 16 without the heat capacity, in which case the last three
// statements move down by one. Callers must number what follows accordingly.
void AssignMedium(Assigner& A, const HeatMembers& m, int first, bool fixHeatCapacity, bool lowerFirst) {
  int n = first;
  A.val(n++, m.QR, 0.0);
  A.spec(n++, m.QR, VQ_SPEC_FIXED);
  if (lowerFirst) A.val(n++, m.QHT.LOWER(), -1e10);
  A.val(n++, m.QHT.UPPER(), 1e10);
  if (!lowerFirst) A.val(n++, m.QHT.LOWER(), -1e10);
  A.spec(n++, m.TMED, VQ_SPEC_FIXED);
  // The bounds copy the limits' values at the time of assignment.
  A.val(n++, m.TMED.UPPER(), m.T_MAX.v());
  A.val(n++, m.TMED.LOWER(), m.T_MIN.v());
  A.spec(n++, m.A_EXCH, VQ_SPEC_FIXED);
  A.spec(n++, m.TMED_IN, VQ_SPEC_FIXED);
  A.val(n++, m.TMED_IN.UPPER(), m.T_MAX.v());
  A.val(n++, m.TMED_IN.LOWER(), m.T_MIN.v());
  A.val(n++, m.TMED_OUT.UPPER(), m.T_MAX.v());
  A.val(n++, m.TMED_OUT.LOWER(), m.T_MIN.v());
  if (fixHeatCapacity) A.spec(n++, m.HEATCP, VQ_SPEC_FIXED);
  A.spec(n++, m.FL_MED, VQ_SPEC_FIXED);
  A.spec(n++, m.MASS_MED, VQ_SPEC_FIXED);
  A.spec(n++, m.LAMBDA_HEAT, VQ_SPEC_FIXED);
}

void AssignReferences(Assigner& A, const HeatMembers& m, int first) {
  int n = first;
  A.spec(n++, m.UA_REF, VQ_SPEC_FIXED);
  A.val(n++, m.UA_REF.VALUE(), m.UA.v());
  // The list order sets the statement numbers, so reordering it renumbers the assignments.
  for (VQ_REALVARIABLE* x : {&m.HTC_PROC_REF, &m.HTC_MED_REF, &m.F_REF, &m.F_PROC_REF, &m.FM_REF, &m.FM_PROC_REF,
                             &m.FM_MED_REF})
    A.spec(n++, *x, VQ_SPEC_FIXED);
  for (VQ_REALVARIABLE* x : {&m.UEXP, &m.UEXP_PROC, &m.UEXP_MED}) {
    A.spec(n++, *x, VQ_SPEC_FIXED);
    A.val(n++, x->VALUE(), 1);  // the exponents are written as integers
  }
  const std::pair<VQ_REALVARIABLE*, double> tube[] = {{&m.D_O, 0.022225}, {&m.D_I, 0.018823}, {&m.KW, 45.0}};
  for (const auto& [x, value] : tube) {
    A.spec(n++, *x, VQ_SPEC_FIXED);
    A.val(n++, x->VALUE(), value);
  }
}

// Offsets are fixed per branch instead of counted, so a statement keeps its number whichever
// option is chosen; the unused numbers are left as gaps.
void AssignCoefficient(Assigner& A, const HeatMembers& m, int first) {
  auto is = [](const VQ_STRINGPARAMETER& option, const char* text) { return WVValue::CompareCI(text, option.v()) == 0; };
  const bool mole = is(m.HTCBASIS, "Mole");
  const double massFlow = m.inlet.F.v() * m.MW.v();
  const int n = first;
  if (is(m.HTCOPT, "Power-Law Process")) {
    A.spec(n, m.UA, VQ_SPEC_FREE);
    A.val(n + 1, m.UA_REF.VALUE(), m.UA.v());
    // Taking the reference from the current flow makes the ratio 1, and 1 to any power is 1, so
    // the power law starts out giving the present UA.
    if (mole) A.val(n + 2, m.F_REF.VALUE(), m.inlet.F.v());
    else A.val(n + 3, m.FM_REF.VALUE(), massFlow);
  } else if (is(m.HTCOPT, "Power-Law Medium") && is(m.HEATOPT, "LMTD")) {
    A.spec(n + 4, m.UA, VQ_SPEC_FREE);
    A.val(n + 5, m.UA_REF.VALUE(), m.UA.v());
    A.val(n + 6, m.FM_REF.VALUE(), m.FL_MED.v());
  } else if (is(m.HTCOPT, "Film Coefficient") && is(m.HEATOPT, "LMTD")) {
    A.spec(n + 7, m.UA, VQ_SPEC_FREE);
    A.val(n + 8, m.UA_REF.VALUE(), m.UA.v());
    if (mole) A.val(n + 9, m.F_PROC_REF.VALUE(), m.inlet.F.v());
    else A.val(n + 10, m.FM_PROC_REF.VALUE(), massFlow);
    A.val(n + 11, m.FM_MED_REF.VALUE(), m.FL_MED.v());
  } else {
    // Also reached by the medium power law and the film option without LMTD. HeatCoefficient
    // builds no UA equation in those cases, so UA has to be fixed here.
    A.spec(n + 12, m.UA, VQ_SPEC_FIXED);
  }
}

void HeatDuty(EquationSink& s, const HeatNumbering& n, const HeatMembers& m) {
  if (s.Is(m.HEATOPT, "Constant duty")) ConstantDuty(s, n, m);
  else if (s.Is(m.HEATOPT, "Constant temperature")) ConstantTemperature(s, n, m);
  else if (s.Is(m.HEATOPT, "LMTD")) Lmtd(s, n, m);
  else if (s.Is(m.HEATOPT, "Evaporating")) Evaporating(s, n, m);
  // Must come before the lines below, which dereference IN_HS; that pointer is null in a model
  // with a single incoming port.
  if (!n.names[kClosure]) return;
  // Heat arriving on IN_HS with OUT_HS unconnected: the port carries nothing.
  const bool incoming = s.Decide("IN_HS.CONNECTIONS", s.Value(m.IN_HS->CONNECTIONS()) != VQ_SetValue(WVValue::kSet));
  if (incoming && Not(s.Decide("OUT_HS.CONNECTED", s.Value(m.OUT_HS.CONNECTED))))
    s.eq(n.closureGroup, n.names[kClosure], Zero(m.OUT_HS.Q));
}

void HeatCoefficient(EquationSink& s, const HeatNumbering& n, const HeatMembers& m) {
  const int g = n.coefficientGroup;
  if (s.Is(m.HTCOPT, "Power-Law Process")) {
    const char* name = nullptr;
    Expr flow = ProcessFlowRatio(s, m, "HTC_PLH_UA_mole", "HTC_PLH_UA_mass", m.F_REF, m.FM_REF, name);
    s.eq(g, name, m.UA - (m.UA_REF * pow(flow, m.UEXP)));
  } else if (s.Is(m.HTCOPT, "Power-Law Medium") && s.Is(m.HEATOPT, "LMTD")) {
    // Shares its name with the process law on a mass basis, which cannot clash because one branch
    // runs at a time. FM_REF here holds a medium flow.
    s.eq(g, "HTC_PLH_UA_mass", m.UA - (m.UA_REF * pow(m.FL_MED / m.FM_REF, m.UEXP)));
  } else if (s.Is(m.HTCOPT, "Film Coefficient") && s.Is(m.HEATOPT, "LMTD")) {
    Films(s, g, m);
  }
}

}  // namespace condenser
