/*
 * Sets up a model whose rates are damped by adsorption: it writes the default values, forms the
 * equations and evaluates the same sums and products as plain numbers. AssignValues gives the
 * index sets first, then the defaults, then the scale factors, which read both. Eqns takes each
 * reaction from its concentrations through adsorption terms and driving force to a rate, and then
 * sums the rates into component rates, heats and duty. DRVSCALE and ADSSCALE tie these steps
 * together: Adsorption divides by them and Rate brings them back in, so the numbers stay moderate
 * while the rate keeps its value.
 */
#include "lhhw.h"

#include <algorithm>
#include <cmath>
#include <string>

using LH = VQ_LHHW;

namespace {
// The summation tables below are shared by all models of this type, so they hold this accessor and
// ask the model passed in for its current set.
VQ_Set& Reactions(LH& m) { return m.REACTIONS; }

constexpr int kLhhwLiquidHeatId = 239459040, kLhhwVapourHeatId = 239459168;
// The names run on from VQ_Eqn16, the component rates in Eqns, and stop before VQ_Eqn24, the duty.
// An equation added ahead of them shifts this list as well.
const kinetics::HeatNames kLhhwHeats{
    "VQ_Eqn17", kLhhwLiquidHeatId, "VQ_Eqn18", kLhhwVapourHeatId,
    "VQ_Eqn19", "VQ_Eqn20", "VQ_Eqn21", "VQ_Eqn22", "VQ_Eqn23"};

using LhhwComponentSum = vq_frame::Sum<LH, int, const char*>;  // over reactions, one component
using LhhwSum = vq_frame::Sum<LH, int>;
// Each accessor takes the fixed index first and the running one last. A component with COEF -1 and
// 2 in two reactions whose RATEL are 3 and 1 gets -1 * 3 + 2 * 1 = -1.
const LhhwComponentSum kLhhwComponentRate{
    Reactions, [](LH& m, const char* c, int r) -> VQ_REALVARIABLE& { return m.COEF(c, r); },
    [](LH& m, const char*, int r) -> VQ_REALVARIABLE& { return m.RATEL(r); }};
// One table serves both Sigma239637176, as a number, and Eqns, as an expression, so the two cannot
// drift apart.
const LhhwSum kLhhwDuty{Reactions, [](LH& m, int r) -> VQ_REALVARIABLE& { return m.QH(r); },
                        [](LH& m, int r) -> VQ_REALVARIABLE& { return m.RATEL(r); }};
// Here the reaction is fixed and the component runs, so the arguments are swapped for DR_EXP1(c,
// r). With a single accessor the exponents are added as they are.
const vq_frame::Sum<LH, const char*, int> kDrivingExponents{
    kinetics::Components<LH>, [](LH& m, int r, const char* c) -> VQ_REALVARIABLE& { return m.DR_EXP1(c, r); }};

// The product over the components, in list order, of pow(base(c), exponent(c)); the component at
// position skip (from 0) is left out, none for a position outside the list.
template <class Base, class Exponent>
double ComponentProduct(LH& m, int skip, Base&& base, Exponent&& exponent) {
  // An empty component list, or one whose single component is left out, gives 1.
  double product = 1.0;
  // skip drops by one after each component and is 0 just at the wanted one: from 2 the passes see
  // 2, 1 and 0, and the third component is left out. From -1 it moves away from 0, which is why
  // the sums pass -1 to get the whole product.
  for (VQ_StringSetIter c(static_cast<VQ_STRINGSET&>(m.ComponentList()).v()); c.Next(); --skip)
    if (skip != 0) product *= std::pow(base(c.v()), exponent(c.v()));
  return product;
}

// The terms of a reaction, 1..NTERMS(r), but no further than the first past NOTERMS: that one
// has no element and fails its statement, and a count far past it would only fail again for each.
VQ_IntSetValue Terms(LH& m, int r) {
  // With NOTERMS 1..3, an NTERMS of 2 gives 1..2 and an NTERMS of 50 gives 1..4. The 1LL makes the
  // addition in long long, so it cannot overflow an int.
  return VQ_IntSetValue(1, std::min<long long>(m.NTERMS(r).v(), SizeOfSet(m.NOTERMS.v()) + 1LL));
}

// The four-constant function of the temperature of the adsorption and driving-force terms.
Expr FourConstant(LH& m, VQ_REALVARIABLE& k1, VQ_REALVARIABLE& k2, VQ_REALVARIABLE& k3, VQ_REALVARIABLE& k4) {
  // T + C_TO_K is the absolute temperature and must be above 0 for the logarithm. ScaleFactors
  // works out the same function in numbers, so a change of form belongs in both places.
  return (k1 + k2 / (m.T + *m.C_TO_K)) + (k3 * ln(m.T + *m.C_TO_K) + k4 * (m.T + *m.C_TO_K));
}

// (CONC(c, r) + RTOL) ^ exponent(c) over the components.
Expr ConcentrationProduct(EquationSink& s, LH& m, int r, VQ_REALVARIABLE& (*exponent)(LH& m, const char* c, int r, int t),
                          int t = 0) {
  // RTOL keeps the base above zero for an absent component: with CONC 0, RTOL 1e-09 and exponent
  // -1 the factor is 1e9 instead of a division by zero.
  return ListOver(EOP_PRODUCT, VQ_StringSetIter(s.Value(static_cast<VQ_STRINGSET&>(m.ComponentList()))),
                  [&](VQ_StringSetIter& c) { return pow(m.CONC(s.Value(c), r) + m.RTOL, exponent(m, s.Value(c), r, t)); });
}
// The three accessors share one signature so that ConcentrationProduct can take any of them. The
// driving-force exponents have no term index and ignore t, hence its default of 0.
VQ_REALVARIABLE& AdsorptionExponent(LH& m, const char* c, int r, int t) { return m.AD_EXP(c, r, t); }
VQ_REALVARIABLE& DrivingExponent1(LH& m, const char* c, int r, int) { return m.DR_EXP1(c, r); }
VQ_REALVARIABLE& DrivingExponent2(LH& m, const char* c, int r, int) { return m.DR_EXP2(c, r); }
}  // namespace

// The base is the same for each component, so with nothing left out the result is BAR_TO_N_M2 to
// the sum of the exponents: AD_EXP of 1 and 0.5 give the power 1.5.
double LH::Prod132503576(VQ_IntegerSetIter& r, VQ_IntegerSetIter& t, int skip) {
  return ComponentProduct(*this, skip, [&](const char*) { return (*BAR_TO_N_M2).v(); },
                          [&](const char* c) { return AD_EXP(c, r.v(), t.v()).v(); });
}
// Must keep the same RTOL offset as ConcentrationProduct, or the number and the equation would
// disagree.
double LH::Prod239629896(VQ_IntegerSetIter& r, VQ_IntegerSetIter& t, int skip) {
  return ComponentProduct(*this, skip, [&](const char* c) { return CONC(c, r.v()).v() + RTOL.v(); },
                          [&](const char* c) { return AD_EXP(c, r.v(), t.v()).v(); });
}
double LH::Prod239631496(VQ_IntegerSetIter& r, int skip) {
  return ComponentProduct(*this, skip, [&](const char* c) { return CONC(c, r.v()).v() + RTOL.v(); },
                          [&](const char* c) { return DR_EXP2(c, r.v()).v(); });
}
double LH::Prod239632936(VQ_IntegerSetIter& r, int skip) {
  return ComponentProduct(*this, skip, [&](const char* c) { return CONC(c, r.v()).v() + RTOL.v(); },
                          [&](const char* c) { return DR_EXP1(c, r.v()).v(); });
}
// ScaleFactors has to write the reaction's KADTERMSCALE before it calls this, since those values
// are the weights of the sum.
double LH::Sigma132503616(VQ_IntegerSetIter& r) {
  double sum = 0.0;
  for (VQ_IntegerSetIter t(Terms(*this, r.v())); t.Next();) sum += KADTERMSCALE(r.v(), t.v()).v() * Prod132503576(r, t, -1);
  return sum;
}
double LH::Sigma132566256(VQ_IntegerSetIter& r) { return kDrivingExponents.Value(*this, r.v()); }
double LH::Sigma239629696(VQ_IntegerSetIter& r) {
  double sum = 0.0;
  for (VQ_IntegerSetIter t(Terms(*this, r.v())); t.Next();) sum += KADTERM(r.v(), t.v()).v() * Prod239629896(r, t, -1);
  return sum;
}
double LH::Sigma239635896(VQ_StringSetIter& c) { return kLhhwComponentRate.Value(*this, c.v()); }
double LH::Sigma239636056(VQ_IntegerSetIter& r) { return kinetics::kVapourHeat<LH>.Value(*this, r.v()); }
double LH::Sigma239636696(VQ_IntegerSetIter& r) { return kinetics::kLiquidHeat<LH>.Value(*this, r.v()); }
double LH::Sigma239637176() { return kLhhwDuty.Value(*this); }

// NR, NTERM and CBASIS are read by the statements below but not given by them, so they need their
// values beforehand.
void LH::AssignValues(Assigner& A) {
  kinetics::Constants(A, *this);
  // The constants' index sets, 1 to 4, written before and again after everything else.
  static const VQ_IntSetValue kConstants("1\":4\"");
  A.TwoPass(
      [&] {
        // These sets index the last dimension of KAD, KDR1 and KDR2, so they have to exist before
        // ReactionData addresses an element such as KAD(r, t, 4).
        A.set(11, VQ_KAD_SET3, kConstants);
        A.set(12, VQ_KDR1_SET2, kConstants);
        A.set(13, VQ_KDR2_SET2, kConstants);
      },
      [&] {
        // The order matters: ReactionData gives REACTIONS and NOTERMS, over which the later loops
        // run; Exponents sets the scale factors to 1.0; ScaleFactors then replaces some of them.
        // The 64 carries on from statement 63.
        ReactionData(A);
        Exponents(A);
        ScaleFactors(A);
        kinetics::HeatSpecifications(A, *this, 64);
      });
}

// The reactions and their terms, the options' defaults and the fixed reaction data.
void LH::ReactionData(Assigner& A) {
  // Has to come first, because the loops below read the set back: with NR 2 they run over
  // reactions 1 and 2.
  A.val(14, REACTIONS, VQ_IntSetValue(1, NR.v()));
  // Each reaction starts with NTERM terms, the same number that sizes NOTERMS, so a default count
  // cannot exceed the arrays.
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(15, NTERMS(r.v()), NTERM.v());
  A.val(16, NOTERMS, VQ_IntSetValue(1, NTERM.v()));
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(17, TOTERM(r.v()).VALUE(), "No");
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(18, USERHOR(r.v()).VALUE(), "No");
  A.val(19, RTOL, 1e-09);
  // Activation energies and pre-exponents are fixed without a value here, unlike TEMP_EXP and the
  // constants below, so the values have to be supplied.
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.spec(20, ACT_ENERGY(r.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.spec(21, PRE_EXP(r.v()), VQ_SPEC_FIXED);
  kinetics::FixedCoefficients(A, *this, 22);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.spec(24, TEMP_EXP(r.v()), VQ_SPEC_FIXED);
  // An exponent of 0 turns the temperature power in Rate into a factor of 1.
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(25, TEMP_EXP(r.v()), 0);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.spec(26, TO(r.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(27, TO(r.v()), 0);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(28, TO(r.v()).UPPER(), (*T_MAX).v());
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(29, TO(r.v()).LOWER(), (*T_MIN).v());
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();)
    for (VQ_IntegerSetIter t(NOTERMS.v()); t.Next();)
      for (int k = 1; k <= 4; ++k) A.spec(30, KAD(r.v(), t.v(), k), VQ_SPEC_FIXED);
  // Four zero constants make FourConstant 0, so a term left at its defaults has KADTERM = exp(0) =
  // 1, not 0.
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();)
    for (VQ_IntegerSetIter t(NOTERMS.v()); t.Next();)
      for (int k = 1; k <= 4; ++k) A.val(31, KAD(r.v(), t.v(), k), 0);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();)
    for (int k = 1; k <= 4; ++k) A.spec(32, KDR1(r.v(), k), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();)
    for (int k = 1; k <= 4; ++k) A.val(33, KDR1(r.v(), k), 0);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();)
    for (int k = 1; k <= 4; ++k) A.spec(34, KDR2(r.v(), k), VQ_SPEC_FIXED);
  // Zeros here and in KDR1 make KDRFOR1 and KDRFOR2 both exp(0) = 1. While DR_EXP1 and DR_EXP2 are
  // 0 too, the two parts of the driving force cancel, and the rate is 0.
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();)
    for (int k = 1; k <= 4; ++k) A.val(35, KDR2(r.v(), k), 0);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.spec(36, KDR1_SCALE(r.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(37, KDR1_SCALE(r.v()), 1.0);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.spec(38, KDR2_SCALE(r.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(39, KDR2_SCALE(r.v()), 1.0);
}

// The exponents, the starting values, the bounds of T, KBASE and the scale factors' defaults.
void LH::Exponents(Assigner& A) {
  const WVValue& components = static_cast<VQ_STRINGSET&>(ComponentList()).v();
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.spec(40, ADS_POW(r.v()), VQ_SPEC_FIXED);
  // Any positive sum to the power 0 is 1, so by default the adsorption expression does not damp
  // the rate.
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(41, ADS_POW(r.v()), 0);
  auto eachComponentAndReaction = [&](auto&& statement) {
    for (VQ_StringSetIter c(components); c.Next();)
      for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) statement(c.v(), r.v());
  };
  eachComponentAndReaction([&](const char* c, int r) {
    for (VQ_IntegerSetIter t(NOTERMS.v()); t.Next();) A.spec(42, AD_EXP(c, r, t.v()), VQ_SPEC_FIXED);
  });
  eachComponentAndReaction([&](const char* c, int r) {
    for (VQ_IntegerSetIter t(NOTERMS.v()); t.Next();) A.val(43, AD_EXP(c, r, t.v()), 0);
  });
  eachComponentAndReaction([&](const char* c, int r) { A.spec(44, DR_EXP1(c, r), VQ_SPEC_FIXED); });
  eachComponentAndReaction([&](const char* c, int r) { A.val(45, DR_EXP1(c, r), 0); });
  eachComponentAndReaction([&](const char* c, int r) { A.spec(46, DR_EXP2(c, r), VQ_SPEC_FIXED); });
  eachComponentAndReaction([&](const char* c, int r) { A.val(47, DR_EXP2(c, r), 0); });
  // KADTERM1 and ADEXPRESS get a value but are not fixed, since VQ_Eqn7 and either VQ_Eqn9 or
  // VQ_Eqn10 determine them.
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();)
    for (VQ_IntegerSetIter t(NOTERMS.v()); t.Next();) A.val(48, KADTERM1(r.v(), t.v()), 0);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(49, ADEXPRESS(r.v()), 0);
  A.val(50, T.UPPER(), (*T_MAX).v());
  A.val(51, T.LOWER(), (*T_MIN).v());
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.spec(52, QHR(r.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(53, QHR(r.v()), 0);
  A.val(54, KBASE, kinetics::KBase(*this));
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.spec(55, DRVSCALE(r.v()), VQ_SPEC_FIXED);
  // The 1.0 stays for reactions on another basis than partial pressure, and for the ADSSCALE of a
  // reaction with more terms than NOTERMS.
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(56, DRVSCALE(r.v()), 1.0);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.spec(57, ADSSCALE(r.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(58, ADSSCALE(r.v()), 1.0);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();)
    for (VQ_IntegerSetIter t(NOTERMS.v()); t.Next();) A.spec(59, KADTERMSCALE(r.v(), t.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();)
    for (VQ_IntegerSetIter t(NOTERMS.v()); t.Next();) A.val(60, KADTERMSCALE(r.v(), t.v()), 1.0);
}

// With partial pressures as concentrations the driving force and the adsorption expression are
// scaled by their values with every concentration at BAR_TO_N_M2. Nothing here is guarded: a
// value that is not finite is assigned as it is.
void LH::ScaleFactors(Assigner& A) {
  auto partialPressure = [&](int r) { return WVValue::CompareCI(CBASIS(r).v(), "Partial pressure") == 0; };
  // The exponents of the first driving force set the scale: DR_EXP1 of 1 and 0.5 give BAR_TO_N_M2
  // ^ 1.5.
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();)
    if (partialPressure(r.v())) A.val(61, DRVSCALE(r.v()), std::pow((*BAR_TO_N_M2).v(), Sigma132566256(r)));
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) {
    const int k = r.v();
    if (!partialPressure(k)) continue;
    // Terms beyond NTERM have no element: their statements are refused, and the sum that would
    // read them is not formed.
    for (VQ_IntegerSetIter t(Terms(*this, k)); t.Next();) {
      // a, b and c add up to FourConstant at the current T, so the scale equals the KADTERM that
      // VQ_Eqn7 and VQ_Eqn8 give at that temperature.
      const double a = KAD(k, t.v(), 1).v() + KAD(k, t.v(), 2).v() / (T.v() + (*C_TO_K).v());
      const double b = KAD(k, t.v(), 3).v() * std::log(T.v() + (*C_TO_K).v());
      const double c = KAD(k, t.v(), 4).v() * (T.v() + (*C_TO_K).v());
      A.val(62, KADTERMSCALE(k, t.v()), std::exp(a + (b + c)));
    }
    // Follows the term loop because the sum reads the KADTERMSCALE just written. The lower limit
    // matches the Max in VQ_Eqn10: a sum of 0.5 with ADS_POW 2 gives 0.25, and the factor becomes
    // 1.0.
    if (NTERMS(k).v() <= SizeOfSet(NOTERMS.v())) A.val(63, ADSSCALE(k), max(1.0, std::pow(Sigma132503616(r), ADS_POW(k).v())));
  }
}

// A reaction's adsorption terms, adsorption expression and driving force.
void LH::Adsorption(EquationSink& s, int r) {
  const int terms = s.Value(NTERMS(r));
  // The terms' arrays hold NOTERMS: a reaction with more terms has equations on elements that do
  // not exist, and says so in one line instead of naming each.
  const int held = SizeOfSet(s.Value(NOTERMS));
  // Equal counts pass: with NOTERMS 1..3, three terms get equations and four are reported. The
  // return leaves out the reaction's driving-force equations as well.
  if (terms > held)
    return Error("NTERMS(" + std::to_string(r) + ") " + std::to_string(terms) + " is above the " +
                  std::to_string(held) + " terms of NOTERMS");
  for (VQ_IntegerSetIter i(VQ_IntSetValue(1, terms)); i.Next();) {
    const int t = i.v();
    s.eq(2, "VQ_Eqn7", KADTERM1(r, t) - FourConstant(*this, KAD(r, t, 1), KAD(r, t, 2), KAD(r, t, 3), KAD(r, t, 4)));
    s.eq(2, "VQ_Eqn8", KADTERM(r, t) - exp(KADTERM1(r, t)));
  }
  // Without terms there is no sum to form, and ADEXPRESS = 1 leaves RATEL as it is on the left of
  // the rate equation.
  if (s.Decide("NTERMS", terms == 0)) {
    s.eq(2, "VQ_Eqn9", ::R(-1.0) + ADEXPRESS(r));
  } else {
    const Expr sum = ListOver(EOP_SIGMA, VQ_IntegerSetIter(VQ_IntSetValue(1, terms)), [&](VQ_IntegerSetIter& t) {
      return KADTERM(r, s.Value(t)) * ConcentrationProduct(s, *this, r, AdsorptionExponent, s.Value(t));
    });
    // The limit applies before ADSSCALE divides: with ADS_POW 2 a sum of 3 gives 9, while a sum of
    // 0.5 gives 1 instead of 0.25. Adsorption can therefore slow a reaction but not speed it up.
    s.eq(2, "VQ_Eqn10", ADEXPRESS(r) - (1.0 / ADSSCALE(r)) * Max(::R(1.0), pow(sum, ADS_POW(r))));
  }
  s.eq(2, "VQ_Eqn11", KDRFOR1(r) - exp(FourConstant(*this, KDR1(r, 1), KDR1(r, 2), KDR1(r, 3), KDR1(r, 4))));
  s.eq(2, "VQ_Eqn12", KDRFOR2(r) - exp(FourConstant(*this, KDR2(r, 1), KDR2(r, 2), KDR2(r, 3), KDR2(r, 4))));
  // Solved for DRFORC, this is the first product less the second, each over DRVSCALE. Products of
  // 5 and 2 at scale 1 give 3; a larger second product makes the driving force negative and
  // reverses the rate.
  s.eq(2, "VQ_Eqn13", DRFORC(r) + ((1.0 / DRVSCALE(r)) * (KDRFOR2(r) * ConcentrationProduct(s, *this, r, DrivingExponent2)) -
                                   (1.0 / DRVSCALE(r)) * (KDRFOR1(r) * ConcentrationProduct(s, *this, r, DrivingExponent1))));
}

// A reaction's rate, with or without the reference temperature.
void LH::Rate(EquationSink& s, int r) {
  const Expr absolute = T + *C_TO_K;
  // Undoes the divisions made in Adsorption. With DRVSCALE 100 a driving force of 500 is held as 5
  // and becomes 500 again here; ADSSCALE cancels in the same way against ADEXPRESS where the
  // reaction has terms.
  const Expr scale = DRVSCALE(r) / ADSSCALE(r) * *HR_TO_S;
  const Expr force = V(r) * DRFORC(r);
  if (s.Is(TOTERM(r), "Yes")) {
    const Expr reference = TO(r) + *C_TO_K;
    // At T equal to TO the exponential and the temperature ratio are both 1, so PRE_EXP is the
    // rate constant at the reference temperature. ADEXPRESS multiplies RATEL rather than dividing
    // the other side, which avoids a division by a solved variable.
    s.eq(2, "VQ_Eqn14",
         RATEL(r) * ADEXPRESS(r) - scale * (force * ((PRE_EXP(r) * exp(-(1000000.0 * ACT_ENERGY(r) / *R * (1 / absolute - 1 / reference)))) *
                                                     pow(absolute / reference, TEMP_EXP(r)))));
  } else {
    // The power is taken of the absolute temperature itself, not of a ratio, so the same PRE_EXP
    // generally gives another rate than in the branch above.
    s.eq(2, "VQ_Eqn15",
         RATEL(r) * ADEXPRESS(r) - scale * (force * ((PRE_EXP(r) * exp(-(1000000.0 * ACT_ENERGY(r) / (*R * absolute)))) *
                                                     pow(absolute, TEMP_EXP(r)))));
  }
}

void LH::Eqns(EquationSink& s) {
  // The power-law model passes true here and multiplies by activity coefficients afterwards; no
  // equation of this model does that.
  kinetics::Concentrations(s, *this, 1, false);
  for (VQ_IntegerSetIter r(s.Value(REACTIONS)); r.Next();) {
    Adsorption(s, s.Value(r));
    Rate(s, s.Value(r));
  }
  // Written once per component, outside the reaction loop, because each equation already sums over
  // all reactions.
  for (VQ_StringSetIter c(s.Value(static_cast<VQ_STRINGSET&>(ComponentList()))); c.Next();)
    s.eq(3, "VQ_Eqn16", RATE(s.Value(c)) - kLhhwComponentRate.List(s, *this, s.Value(c)));
  kinetics::HeatsOfReaction(s, *this, 4, kLhhwHeats);
  // A reaction with QH -50 and RATEL 2 adds -100 to QTOT.
  s.eq(5, "VQ_Eqn24", QTOT - kLhhwDuty.List(s, *this));
}
