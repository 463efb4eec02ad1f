/*
 * Sets up a model whose reaction rates are a rate constant times a product of concentrations
 * raised to powers. AssignValues gives the reaction set and then the defaults that run over it.
 * Eqns builds on the concentrations: Concentrations adds activity coefficients where the basis
 * needs them, Rates turns both into CONCA and then into RATEP, and the component rates, heats and
 * duty follow from RATEP. Concentrations and Rates have to agree on which bases use activity, so
 * both ask ActivityBasis.
 */
#include "powerlaw.h"

VQ_INSTANTIATE_ARRAY(VQ_ARRAY_I<VQ_POWERLAW>)

using PL = VQ_POWERLAW;

namespace {
VQ_Set& Reactions(PL& m) { return m.REACTIONS; }

// Call-site numbers of the three procedure calls.
constexpr int kActivityId = 239684520, kPowerLawLiquidHeatId = 239689416, kPowerLawVapourHeatId = 239689576;

// The bases whose rates take the liquid activity coefficients.
bool ActivityBasis(EquationSink& s, VQ_CBASEVAL& basis) { return s.Is(basis, "Mole gamma") || s.Is(basis, "Molal gamma"); }

// Runs on from VQ_Eqn14 and stops before VQ_Eqn22 in Eqns, so the names have to move together when
// an equation is added before them.
const kinetics::HeatNames kPowerLawHeats{
    "VQ_Eqn15", kPowerLawLiquidHeatId, "VQ_Eqn16", kPowerLawVapourHeatId,
    "VQ_Eqn17", "VQ_Eqn18", "VQ_Eqn19", "VQ_Eqn20", "VQ_Eqn21"};
}  // namespace

// Multiplies CONCA rather than CONC, so activity coefficients and the RTOL offset are already in
// the factors. Values of 4 and 3 with exponents 0.5 and 1 give 2 * 3 = 6.
const PL::Product PL::kRateProduct{kinetics::Components<PL>,
                                   [](PL& m, int r, const char* c) -> VQ_REALVARIABLE& { return m.CONCA(c, r); },
                                   [](PL& m, int r, const char* c) -> VQ_REALVARIABLE& { return m.EXPONENT(c, r); },
                                   1e-35};
// Summed over the reactions for one component: RATEP of 2 and 1 with COEF -1 and 1 give -1.
const PL::ComponentSum PL::kComponentRate{
    Reactions, [](PL& m, const char*, int r) -> VQ_REALVARIABLE& { return m.RATEP(r); },
    [](PL& m, const char* c, int r) -> VQ_REALVARIABLE& { return m.COEF(c, r); }};
const PL::Sum PL::kDuty{Reactions, [](PL& m, int r) -> VQ_REALVARIABLE& { return m.QH(r); },
                        [](PL& m, int r) -> VQ_REALVARIABLE& { return m.RATEP(r); }};

// This and the next method evaluate the same table for the same arguments, so they return the same
// number.
double PL::Prod239686056(VQ_IntegerSetIter& r, int n) { return kRateProduct.Value(*this, n, r.v()); }
double PL::Prod239689016(VQ_IntegerSetIter& r, int n) { return kRateProduct.Value(*this, n, r.v()); }
double PL::Sigma239687856(VQ_StringSetIter& c) { return kComponentRate.Value(*this, c.v()); }
double PL::Sigma239689736(VQ_IntegerSetIter& r) { return kinetics::kVapourHeat<VQ_POWERLAW>.Value(*this, r.v()); }
double PL::Sigma239690176(VQ_IntegerSetIter& r) { return kinetics::kLiquidHeat<VQ_POWERLAW>.Value(*this, r.v()); }
double PL::Sigma239690416() { return kDuty.Value(*this); }

// NR has to hold its value before this runs, since it sizes the reaction set.
void PL::AssignValues(Assigner& A) {
  kinetics::Constants(A, *this);
  // Every per-reaction statement below runs over the reactions this one gives.
  A.val(11, REACTIONS, VQ_IntSetValue(1, NR.v()));
  const WVValue& components = static_cast<VQ_STRINGSET&>(ComponentList()).v();
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(12, TOTERM(r.v()).VALUE(), "No");
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(13, USERHOR(r.v()).VALUE(), "No");
  A.val(14, RTOL, 1e-9);
  // These two get no value here, while the other data fixed directly below start at 0.
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.spec(15, ACT_ENERGY(r.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.spec(16, PRE_EXP(r.v()), VQ_SPEC_FIXED);
  auto eachComponentAndReaction = [&](auto&& statement) {
    for (VQ_StringSetIter c(components); c.Next();)
      for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) statement(c.v(), r.v());
  };
  kinetics::FixedCoefficients(A, *this, 17);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.spec(19, TEMP_EXP(r.v()), VQ_SPEC_FIXED);
  // With 0 the temperature power in the rate is 1, in both forms of the equation.
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(20, TEMP_EXP(r.v()), 0);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.spec(21, TO(r.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(22, TO(r.v()), 0);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(23, TO(r.v()).UPPER(), (*T_MAX).v());
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(24, TO(r.v()).LOWER(), (*T_MIN).v());
  eachComponentAndReaction([&](const char* c, int r) { A.spec(25, EXPONENT(c, r), VQ_SPEC_FIXED); });
  // A component left at 0 contributes a factor of 1, so a reaction depends just on the components
  // that are given an exponent.
  eachComponentAndReaction([&](const char* c, int r) { A.val(26, EXPONENT(c, r), 0); });
  A.val(27, T.UPPER(), (*T_MAX).v());
  A.val(28, T.LOWER(), (*T_MIN).v());
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.spec(29, QHR(r.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(30, QHR(r.v()), 0);
  A.val(31, KBASE, kinetics::KBase(*this));
  // A starting value without activity coefficient or offset; the equations in Rates determine
  // CONCA afterwards.
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();)
    for (VQ_StringSetIter c(components); c.Next();) A.val(32, CONCA(c.v(), r.v()).VALUE(), CONC(c.v(), r.v()).v());
  kinetics::HeatSpecifications(A, *this, 33);
}

// Each reaction's concentrations, the activity bases as their plain forms, and the activity
// coefficients those bases take.
void PL::Concentrations(EquationSink& s) {
  // The activity bases come out of this call without their coefficients; Rates multiplies by
  // GAMMA, so adding it here would count it twice.
  kinetics::Concentrations(s, *this, 1, true);
  const WVValue& components = s.Value(static_cast<VQ_STRINGSET&>(ComponentList()));
  for (VQ_IntegerSetIter r(s.Value(REACTIONS)); r.Next();) {
    const int k = s.Value(r);
    // Reactions on other bases get no equation for GAMMA here, and Rates does not read it for
    // them.
    if (!ActivityBasis(s, CBASIS(k)) || !kinetics::HasComponents(s, components)) continue;
    const int n = SizeOfSet(components);
    // The argument order is fixed by the procedure: T, P, the mole fractions, then the
    // coefficients. Each array announces n and then has to pass exactly n elements in component
    // order, so three components give T, P, three Z and three GAMMA.
    s.call(2, "VQ_Eqn7", kActivityId, 0, Proc<VQProc_PACT_COEFF_LIQ>(0, ComponentList()), [&](ProcedureArgs& a) {
      a.Argument(T);
      a.Argument(P);
      a.Argument();
      a.SetDimensionSize(n);
      for (VQ_StringSetIter c(components); c.Next();) a.Element(Z(c.v(), k));
      a.Argument();
      a.SetDimensionSize(n);
      for (VQ_StringSetIter c(components); c.Next();) a.Element(GAMMA(c.v(), k));
    });
  }
}

// The activity-corrected concentrations, offset by RTOL where the exponent is not below it at run
// time, and the power-law rate of each reaction.
void PL::Rates(EquationSink& s) {
  const WVValue& components = s.Value(static_cast<VQ_STRINGSET&>(ComponentList()));
  for (VQ_IntegerSetIter r(s.Value(REACTIONS)); r.Next();) {
    const int k = s.Value(r);
    const bool activity = ActivityBasis(s, CBASIS(k));
    for (VQ_StringSetIter i(components); i.Next();) {
      const char* c = s.Value(i);
      const Expr conc = activity ? CONC(c, k) * GAMMA(c, k) : Expr(CONC(c, k));
      // Either branch holds one equation for CONCA, so the number of equations stays the same when
      // the exponent crosses RTOL. The offset matters for fractional powers: at concentration 0
      // and exponent 0.5 the slope of the power is infinite, whereas from 1e-9 it is finite.
      s.If(activity ? "VQ_If9" : "VQ_If10", Cmp(9, EXPONENT(c, k), RTOL));
      s.eq(3, activity ? "VQ_Eqn8" : "VQ_Eqn10", CONCA(c, k) - conc);
      s.Else();
      s.eq(3, activity ? "VQ_Eqn9" : "VQ_Eqn11", CONCA(c, k) - (conc + RTOL));
      s.EndIf();
    }
    const Expr product = kRateProduct.List(s, *this, k);
    const Expr absolute = T + *C_TO_K;
    const Expr scale = *HR_TO_S * V(k);
    if (s.Is(TOTERM(k), "Yes")) {
      const Expr reference = TO(k) + *C_TO_K;
      // At T equal to TO the ratio and the exponential are both 1, which leaves PRE_EXP as the
      // rate constant.
      s.eq(3, "VQ_Eqn12",
           RATEP(k) - scale * ((PRE_EXP(k) * pow(absolute / reference, TEMP_EXP(k))) *
                               (exp(-(1000000.0 * ACT_ENERGY(k) / *R * (1 / absolute - 1 / reference))) * product)));
    } else {
      // Without a reference the power applies to the absolute temperature itself, so PRE_EXP has
      // to be given to suit this form.
      s.eq(3, "VQ_Eqn13",
           RATEP(k) - scale * ((PRE_EXP(k) * pow(absolute, TEMP_EXP(k))) *
                               (exp(-(1000000.0 * ACT_ENERGY(k) / (*R * absolute))) * product)));
    }
  }
}

// The numbers passed on keep the groups in order: concentrations 1, activity 2, rates 3,
// components 4, heats 5 and duty 6.
void PL::Eqns(EquationSink& s) {
  Concentrations(s);
  Rates(s);
  for (VQ_StringSetIter c(s.Value(static_cast<VQ_STRINGSET&>(ComponentList()))); c.Next();)
    s.eq(4, "VQ_Eqn14", RATE(s.Value(c)) - kComponentRate.List(s, *this, s.Value(c)));
  kinetics::HeatsOfReaction(s, *this, 5, kPowerLawHeats);
  // Uses the QH that belongs to each reaction, weighted by its RATEP, so a reaction at rate 0 adds
  // nothing to the duty.
  s.eq(6, "VQ_Eqn22", QTOT - kDuty.List(s, *this));
}
