#include "psv_specvolc.h"

#include <string>
#include <vector>

#include "catalogue.h"
#include "kelbrin_procedures.h"
#include "relief_shared.h"


using C = VQ_PSV_SPECVOLC;
using relief::Flash;
#define VQ_SPECVOLC_POINT(K, SITE)                                                                          \
  {&C::ENTR_2P##K, &C::VQ_ENTR_2P##K##_SET1, &C::ENTR_2EP##K, &C::VQ_ENTR_2EP##K##_SET1, &C::ENTR_3P##K,        \
   &C::VQ_ENTR_3P##K##_SET1, &C::P##K, &C::T##K, &C::V_E##K, &C::LFE##K, &C::LF1E##K, &C::LF2E##K, &C::VFE##K, \
   &C::BETAE##K, &C::RHOVE##K, &C::RHOLE##K, &C::RHOL1E##K, &C::RHOL2E##K, &C::FP##K, &C::GENP##K,            \
   &C::S_INP##K, &C::ZP##K, SITE}
const C::Point C::kPoints[3] = {
    VQ_SPECVOLC_POINT(1, 242835496), VQ_SPECVOLC_POINT(2, 242839208), VQ_SPECVOLC_POINT(3, 242842664)};
#undef VQ_SPECVOLC_POINT

namespace {
// The generated name of the n-th equation statement.
const char* EqnName(int n) {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (int i = 0; i <= 136; ++i) v.push_back("VQ_Eqn" + std::to_string(i));
    return v;
  }();
  return names.at(static_cast<std::size_t>(n)).c_str();
}

// Element 1 of an optional flash, or null when its array holds none.
template <class F>
F* ElementOne(VQ_ARRAY_I<F>& flash) {
  return static_cast<F*>(flash.Find(1));
}

VQ_Set& Components(C& m) { return static_cast<VQ_STRINGSET&>(m.ComponentList()); }
}  // namespace

// The generation rates at the three points, summed over the component list.
const C::Sum C::kGenerationSums[3] = {
    {Components, [](C& m, const char* c) -> VQ_REALVARIABLE& { return m.GENP1(c); }},
    {Components, [](C& m, const char* c) -> VQ_REALVARIABLE& { return m.GENP2(c); }},
    {Components, [](C& m, const char* c) -> VQ_REALVARIABLE& { return m.GENP3(c); }}};

double VQ_PSV_SPECVOLC::Sigma243147064() { return kGenerationSums[0].Value(*this); }
double VQ_PSV_SPECVOLC::Sigma243147480() { return kGenerationSums[1].Value(*this); }
double VQ_PSV_SPECVOLC::Sigma243148824() { return kGenerationSums[2].Value(*this); }

void VQ_PSV_SPECVOLC::PointAssignments(Assigner& A, const Point& pt, int k) {
  const int elements = relief::FlashElements(*this, Flash::Electrolyte, relief::Is);
  for (int i : OneTo(elements))
    relief::ElectrolyteOptions(A, 43 + 3 * k, (this->*pt.electrolyte)(i), *this);
}

void VQ_PSV_SPECVOLC::AssignValues(Assigner& A) {
  relief::TwoPhaseGlobals(A, *this);
  A.TwoPass(
      [&] {
        for (int k = 0; k < 3; ++k) {
          const Point& pt = kPoints[k];
          auto flag = [&](Flash f) { return VQ_IntSetValue(1, relief::FlashElements(*this, f, relief::Is)); };
          A.set(9 + 3 * k, this->*pt.twoPhaseSet, flag(Flash::TwoPhase));
          A.set(10 + 3 * k, this->*pt.electrolyteSet, flag(Flash::Electrolyte));
          A.set(11 + 3 * k, this->*pt.threePhaseSet, flag(Flash::ThreePhase));
        }
      },
      [&] {
        const WVValue& components = relief::Components(*this);
        relief::UnitFactors(A, 18, *this);
        relief::EvenComposition(A, 21, Z, components);
        A.val(22, SIM_BETA.LOWER(), 1.0e-5);
        A.val(23, SIM_ALPHA_X.LOWER(), 1.0e-5);
        A.val(24, SIM_BETA_X.LOWER(), 1.0e-5);
        A.val(25, SIM_BETA_X.UPPER(), 10);
        A.val(26, SIM_BETA_X, 1.0);
        A.val(27, DV1.LOWER(), 0);
        A.val(28, DV2.LOWER(), 0);
        for (int k = 0; k < 3; ++k) relief::TemperatureBounds(A, 29 + 2 * k, this->*kPoints[k].T, *this);
        A.val(35, TRUECOMPS, "No");
        for (int k = 0; k < 3; ++k)
          (this->*kPoints[k].GENP).ForEachOver(components, [&](VQ_NOTYPE& rate) { A.val(36 + k, rate, 0.0); });
        relief::EvenComposition(A, 39, ZIN, components);
        for (int k = 0; k < 3; ++k) relief::EvenComposition(A, 40 + k, this->*kPoints[k].ZP, components);
        for (int k = 0; k < 3; ++k) PointAssignments(A, kPoints[k], k);
        A.val(52, POLYMERPROP, "No");
        // The polymer data go to element 1 of each point's entropy flash, where there is one:
        // with true components the two-phase arrays stay empty.
        if (!relief::Is(POLYMERPROP, "Yes")) return;
        if (relief::Is(VALIDPHASES, "Vapor-Liquid")) {
          for (int k = 0; k < 3; ++k)
            if (VQ_PROPS_FLASH2_ENTR* e = ElementOne(this->*kPoints[k].twoPhase)) {
              A.val(53 + 2 * k, e->PolymerOption(), "yes");
              A.val(54 + 2 * k, e->SegmentSet(), SEGMENTS.v());
            }
        } else if (relief::Is(VALIDPHASES, "Vapor-Liquid-Liquid")) {
          for (int k = 0; k < 3; ++k)
            if (VQ_PROPS_FLASH3_ENTR* e = ElementOne(this->*kPoints[k].threePhase)) {
              A.val(59 + 2 * k, e->PolymerOption(), "yes");
              A.val(60 + 2 * k, e->SegmentSet(), SEGMENTS.v());
            }
        }
      });
}

// The flash ties of one point, then its liquid split when there are two liquids. Points 2 and 3
// repeat point 1 with group offsets 28 and names 30 further on per point.
void VQ_PSV_SPECVOLC::PointEqns(EquationSink& s, const Point& pt, int k) {
  auto is = [&](const VQ_STRINGPARAMETER& option, const char* text) { return s.Is(option, text); };
  const int g = 28 * k, n = 30 * k;
  VQ_TEMPERATURE& T = this->*pt.T;
  VQ_PRESSURE& P = this->*pt.P;
  VQ_FRACTION &VFE = this->*pt.VFE, &LFE = this->*pt.LFE, &LF1E = this->*pt.LF1E, &LF2E = this->*pt.LF2E,
              &BETAE = this->*pt.BETAE;
  VQ_DENS_MOL_VAP& RHOVE = this->*pt.RHOVE;
  VQ_DENS_MOL_LIQ &RHOLE = this->*pt.RHOLE, &RHOL1E = this->*pt.RHOL1E, &RHOL2E = this->*pt.RHOL2E;
  const WVValue& components = relief::Components(s, *this);

  for (int i : OneTo(relief::FlashElements(*this, Flash::TwoPhase, is))) {
    VQ_PROPS_FLASH2_ENTR& e = (this->*pt.twoPhase)(i);
    PropertyTies(s, relief::Components(s, e), components, g + 1, n + 1)(e.Temperature(), T)(e.Pressure(), P)(
        e.Composition(), Z)(e.VapourFraction(), VFE)(e.LiquidFraction(), LFE)(e.MolarEntropy(), S_IN)(
        e.VapourDensity(), RHOVE)(e.LiquidDensity(), RHOLE);
  }
  // The electrolyte flash ties its feed fractions and entropy to the point's true-component state.
  for (int i : OneTo(relief::FlashElements(*this, Flash::Electrolyte, is))) {
    VQ_PROPS_EFLASH& e = (this->*pt.electrolyte)(i);
    PropertyTies(s, relief::Components(s, e), components, g + 9, n + 9)(e.Temperature(), T)(e.Pressure(), P)(
        e.Composition(), this->*pt.ZP)(e.VapourFraction(), VFE)(e.LiquidFraction(), LFE)(
        e.MolarEntropy(), this->*pt.S_INP)(e.VapourDensity(), RHOVE)(e.LiquidDensity(), RHOLE)(
        e.GenerationRate(), this->*pt.GENP);
  }
  for (int i : OneTo(relief::FlashElements(*this, Flash::ThreePhase, is))) {
    VQ_PROPS_FLASH3_ENTR& e = (this->*pt.threePhase)(i);
    PropertyTies(s, relief::Components(s, e), components, g + 18, n + 18)(e.Temperature(), T)(e.Pressure(), P)(
        e.Composition(), Z)(e.VapourFraction(), VFE)(e.Liquid1Fraction(), LF1E)(e.Liquid2Fraction(), LF2E)(
        e.MolarEntropy(), S_IN)(e.VapourDensity(), RHOVE)(e.Liquid1Density(), RHOL1E)(e.Liquid2Density(), RHOL2E);
  }
  // Two liquids: the whole liquid, the first liquid's share of it, and the liquid's density from
  // the two liquids' molar volumes in that proportion.
  if (s.Is(VALIDPHASES, "Vapor-Liquid-Liquid")) {
    s.eq(g + 28, EqnName(n + 28), LFE - (LF1E + LF2E));
    s.call(g + 28, EqnName(n + 29), pt.divisionSite, 0, Proc<VQProc_PDIVIDE>(20), [&](ProcedureArgs& a) {
      a.Argument(LF1E);
      a.Argument(LFE);
      a.Argument(BETAE);
    });
    s.eq(g + 28, EqnName(n + 30), R(1.0) - RHOLE * (BETAE / RHOL1E + (I(1) - BETAE) / RHOL2E));
  }
}

// Entropy, mole and component balances between the apparent inlet and the true components at a
// point, with the chemistry's generation.
void VQ_PSV_SPECVOLC::TrueComponentBalances(EquationSink& s, const Point& pt, int k) {
  const int n = 98 + 3 * k;
  VQ_FLOW_MOL& FP = this->*pt.FP;
  VQ_ARRAY_S<VQ_NOTYPE>& GENP = this->*pt.GENP;
  VQ_ARRAY_S<VQ_MOLEFRACTION>& ZP = this->*pt.ZP;
  const WVValue& components = relief::Components(s, *this);
  s.eq(89, EqnName(n), FIN * S_INO - FP * (this->*pt.S_INP));
  s.eq(89, EqnName(n + 1), FIN - FP * (R(1.0) - kGenerationSums[k].List(s, *this)));
  for (VQ_StringSetIter c = Common(components, components); c.Next();)
    s.eq(89, EqnName(n + 2), FIN * ZIN(s.Value(c)) - FP * (ZP(s.Value(c)) - GENP(s.Value(c))));
}

// The polymer data of element 1 of each point's flash; a point whose flash array is empty has none.
template <class F>
void VQ_PSV_SPECVOLC::PolymerTies(EquationSink& s, VQ_ARRAY_I<F>& flash, int first) {
  F* e = ElementOne(flash);
  if (s.Decide(flash.Name().c_str(), e != nullptr)) relief::PolymerTies(s, 102, first, *e, *this);
}

void VQ_PSV_SPECVOLC::Eqns(EquationSink& s) {
  for (int k = 0; k < 3; ++k) PointEqns(s, kPoints[k], k);

  // The inlet vapour pressure, the three pressures of the fit.
  if (s.Is(VALIDPHASES, "Vapor-Liquid"))
    s.eq(85, "VQ_Eqn91", P_T0 * (I(1) - LFACTOR) - P * (I(1) - VFACTOR));
  else if (s.Is(VALIDPHASES, "Vapor-Liquid-Liquid"))
    s.eq(85, "VQ_Eqn92", P_T0 * (I(1) - L1FACTOR) * (I(1) - L2FACTOR) - P * (I(1) - VFACTOR));
  s.eq(86, "VQ_Eqn93", P1 - Min(P, P_T0));
  s.eq(87, "VQ_Eqn94", P2 - R(0.5) * (P1 + P3));
  // P3 is half of P1 below half of P1, P1 less 0.1 (not below 0.001) within 0.1 of P1, else POUT.
  s.If("VQ_If6", Cmp(10, POUT, R(0.5) * P1));
  s.eq(88, "VQ_Eqn95", P3 - R(0.5) * P1);
  s.Else();
  s.If("VQ_If7", Cmp(10, P1 - POUT, R(0.1)));
  s.eq(88, "VQ_Eqn96", P3 - Max(R(-0.1) + P1, R(0.001)));
  s.Else();
  s.eq(88, "VQ_Eqn97", P3 - POUT);
  s.EndIf();
  s.EndIf();

  if (s.Is(TRUECOMPS, "Yes"))
    for (int k = 0; k < 3; ++k) TrueComponentBalances(s, kPoints[k], k);

  // Specific volumes, and the fit of alpha and beta through the three points.
  s.eq(90, "SpecificVolumeMass", V_A - (LFE1 / RHOLE1 + VFE1 / RHOVE1) / MW);
  for (int k = 0; k < 3; ++k) {
    static const char* const kNames[] = {"SpecificVolume1", "SpecificVolume2", "SpecificVolume3"};
    const Point& pt = kPoints[k];
    s.eq(91 + k, kNames[k],
         this->*pt.V_E - ((this->*pt.LFE) / (this->*pt.RHOLE) + (this->*pt.VFE) / (this->*pt.RHOVE)));
  }
  s.eq(94, "VQ_Eqn111", DV1 - Max(V_E2 - V_E1, *EPS));
  s.eq(95, "VQ_Eqn112", DV2 - Max(V_E3 - V_E1, DV1 + *EPS));
  s.eq(96, "sim_alpha_x_fit", DV1 - V_E1 * SIM_ALPHA_X * (R(-1.0) + pow(P1 / P2, SIM_BETA_X)));
  s.eq(97, "sim_beta_x_fit_resid",
       RESID + (R(-1.0) + pow(P1 / P2, SIM_BETA_X) - DV1 / DV2 * (R(-1.0) + pow(P1 / P3, SIM_BETA_X))));
  s.eq(98, "sim_beta_x_fit_deriv",
       DERIV + (pow(P1 / P2, SIM_BETA_X) * ln(P1 / P2) - DV1 / DV2 * pow(P1 / P3, SIM_BETA_X) * ln(P1 / P3)));
  // Both terms are never negative: only a root at which RESID does not fall as beta grows.
  s.eq(99, "resid_zero", abs(RESID) + Max(-Expr(DERIV), I(0)));
  s.call(100, "sim_alpha_eqn", 242843688, 1, Proc<VQProc_PCOPY1>(0), [&](ProcedureArgs& a) {
    a.Argument(SIM_ALPHA_X);
    a.Argument(SIM_ALPHA);
  });
  s.call(101, "sim_beta_eqn", 242844136, 1, Proc<VQProc_PCOPY1>(0), [&](ProcedureArgs& a) {
    a.Argument(SIM_BETA_X);
    a.Argument(SIM_BETA);
  });

  if (s.Is(POLYMERPROP, "Yes")) {
    if (s.Is(VALIDPHASES, "Vapor-Liquid")) {
      for (int k = 0; k < 3; ++k) PolymerTies(s, this->*kPoints[k].twoPhase, 119 + 3 * k);
    } else if (s.Is(VALIDPHASES, "Vapor-Liquid-Liquid")) {
      for (int k = 0; k < 3; ++k) PolymerTies(s, this->*kPoints[k].threePhase, 128 + 3 * k);
    }
  }
}
