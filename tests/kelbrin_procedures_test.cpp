// The standard library's copy, heat-capacity, viscosity, enthalpy, conductivity, molar-weight and
// solution-mode procedures, bound to variables and evaluated through their own procedure library:
// values, own derivatives, and the component list they bracket their calls with.
#include <cmath>
#include <functional>
#include <string>

#include "declarations.h"
#include "kelbrin_procedures.h"
#include "support.h"

namespace {
namespace kelbrin_procedures_test {

using KelbrinProperties = LeakGuarded;

// The state the cases share: 40 C, three components, two segments.
struct State {
  VQ_REALVARIABLE T, P, out;
  VQ_REALVARIABLE x[3], zmom, sflow[2], smom;
  VQ_COMPONENTLISTNAME list;
  State() {
    Set(T, 40.0), Set(P, 3.0), Set(zmom, 7.0), Set(smom, 11.0);
    const double fractions[] = {0.2, 0.3, 0.4};  // summing to 0.9, so the sum shows
    for (int k = 0; k < 3; ++k) Set(x[k], fractions[k]);
    Set(sflow[0], 2.0), Set(sflow[1], 6.0);
    list.SetComponents({"C0", "C1", "C2"});  // one per mole fraction, as a caller's list holds them
  }
  void Composition(ProcedureArgs& a) {
    a.Argument(T);
    a.Argument(P);
    a.Argument();
    a.SetDimensionSize(3);
    for (auto& v : x) a.Element(v);
  }
  void Polymer(ProcedureArgs& a) {
    a.Argument(zmom);
    a.Argument();
    a.SetDimensionSize(2);
    for (auto& v : sflow) a.Element(v);
    a.Argument(smom);
  }
};

struct Case {
  const char* name;
  std::function<VQ_ProcedureBody*(State&)> bind;
  double value;                 // the routine's output
  std::vector<double> jacobian;  // d residual: the output's 1, then minus each input column's slope
};

TEST_F(KelbrinProperties, ValuesAndDerivativesByInputColumn) {
  const double tabs = 313.15;
  const double cpv = (29.0 + 0.01 * tabs) * 0.9, cvv = (29.0 - 8.314 + 0.01 * tabs) * 0.9;
  const double cpl = (50.0 + 0.1 * tabs) * 0.9;
  auto state = [](double slopeT, double per) { return std::vector<double>{1.0, -slopeT, 0.0, -per, -per, -per}; };
  std::vector<double> polymer = state(0.1 * 0.9, 50.0 + 0.1 * tabs);
  for (double d : {0.0, -0.5, -0.5, 0.0}) polymer.push_back(d);  // zmom, the two flows, smom
  std::vector<double> viscosity = state(-0.004 * 0.9, 2.0 - 0.004 * tabs);
  for (double d : {0.0, -0.2, -0.2, 0.0}) viscosity.push_back(d);
  std::vector<double> density = state(-0.02 * 0.9, 20.0 - 0.02 * tabs);
  for (double d : {0.0, -0.05, -0.05, 0.0}) density.push_back(d);
  const Case cases[] = {
      {"copy", [](State& s) { return Bind<VQProc_PCOPY1>([&](ProcedureArgs& a) { a.Argument(s.T); a.Argument(s.out); }); },
       40.0, {1.0, -1.0}},
      {"vapour cp",
       [](State& s) { return Bind<VQProc_PCP_MOL_VAP>([&](ProcedureArgs& a) { s.Composition(a); a.Argument(s.out); }, &s.list); },
       cpv, state(0.01 * 0.9, 29.0 + 0.01 * tabs)},
      {"vapour cv",
       [](State& s) { return Bind<VQProc_PCV_MOL_VAP>([&](ProcedureArgs& a) { s.Composition(a); a.Argument(s.out); }, &s.list); },
       cvv, state(0.01 * 0.9, 29.0 - 8.314 + 0.01 * tabs)},
      {"liquid cp",
       [](State& s) { return Bind<VQProc_PCP_MOL_LIQ>([&](ProcedureArgs& a) { s.Composition(a); a.Argument(s.out); }, &s.list); },
       cpl, state(0.1 * 0.9, 50.0 + 0.1 * tabs)},
      {"polymer liquid cp",
       [](State& s) {
         return Bind<VQProc_PCP_MOL_LIQP>([&](ProcedureArgs& a) { s.Composition(a); s.Polymer(a); a.Argument(s.out); }, &s.list);
       },
       cpl + 0.5 * 8.0, polymer},
      {"polymer liquid viscosity",
       [](State& s) {
         return Bind<VQProc_PVISC_MOL_LIQP>([&](ProcedureArgs& a) { s.Composition(a); s.Polymer(a); a.Argument(s.out); },
                                            &s.list);
       },
       (2.0 - 0.004 * tabs) * 0.9 + 0.2 * 8.0, viscosity},
      // Denser by each unit of segment flow.
      {"polymer liquid density",
       [](State& s) {
         return Bind<VQProc_PDENS_MOL_LIQP>([&](ProcedureArgs& a) { s.Composition(a); s.Polymer(a); a.Argument(s.out); },
                                            &s.list);
       },
       (20.0 - 0.02 * tabs) * 0.9 + 0.05 * 8.0, density},
      // No inputs: the one column of its output.
      {"solution mode", [](State& s) { return Bind<VQProc_PSOLMODE>([&](ProcedureArgs& a) { a.Argument(s.out); }); },
       0.0, {1.0}},
      {"molar weight",
       [](State& s) {
         return Bind<VQProc_PMOLWEIGHT>(
             [&](ProcedureArgs& a) {
               a.Argument();
               a.SetDimensionSize(3);
               for (auto& v : s.x) a.Element(v);
               a.Argument(s.out);
             },
             &s.list);
       },
       30.0 * 0.9, {1.0, -30.0, -30.0, -30.0}},
      {"vapour viscosity",
       [](State& s) { return Bind<VQProc_PVISC_VAP>([&](ProcedureArgs& a) { s.Composition(a); a.Argument(s.out); }, &s.list); },
       (0.008 + 3.0e-5 * tabs) * 0.9, state(3.0e-5 * 0.9, 0.008 + 3.0e-5 * tabs)},
      // The liquid's falls with temperature.
      {"liquid viscosity",
       [](State& s) { return Bind<VQProc_PVISC_LIQ>([&](ProcedureArgs& a) { s.Composition(a); a.Argument(s.out); }, &s.list); },
       (2.0 - 0.004 * tabs) * 0.9, state(-0.004 * 0.9, 2.0 - 0.004 * tabs)},
      // An ideal gas whatever its composition: P / (R T), R in m3 bar/kmol/K.
      {"vapour density",
       [](State& s) { return Bind<VQProc_PDENS_MOL_VAP>([&](ProcedureArgs& a) { s.Composition(a); a.Argument(s.out); }, &s.list); },
       3.0 / (0.08314 * tabs), {1.0, 3.0 / (0.08314 * tabs * tabs), -1.0 / (0.08314 * tabs), 0.0, 0.0, 0.0}},
      // The liquid's enthalpy, zero at 25 C; its conductivity rises with temperature.
      {"liquid enthalpy",
       [](State& s) { return Bind<VQProc_PENTH_MOL_LIQ>([&](ProcedureArgs& a) { s.Composition(a); a.Argument(s.out); }, &s.list); },
       75.0 * (tabs - 298.15) * 0.9, state(75.0 * 0.9, 75.0 * (tabs - 298.15))},
      {"liquid conductivity",
       [](State& s) { return Bind<VQProc_PCOND_LIQ>([&](ProcedureArgs& a) { s.Composition(a); a.Argument(s.out); }, &s.list); },
       (0.2 + 1.3e-3 * tabs) * 0.9, state(1.3e-3 * 0.9, 0.2 + 1.3e-3 * tabs)},
      // One phase's fractions, falling with temperature like the two-phase form's.
      {"surface tension",
       [](State& s) { return Bind<VQProc_PSURF_TENS>([&](ProcedureArgs& a) { s.Composition(a); a.Argument(s.out); }, &s.list); },
       (0.12 - 2.0e-4 * tabs) * 0.9, state(-2.0e-4 * 0.9, 0.12 - 2.0e-4 * tabs)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    State s;
    Held<VQ_ProcedureBody> p(c.bind(s));
    ASSERT_EQ(p->Status(), 0);
    double r = 0.0;
    int i = 0;
    ASSERT_EQ(p->Residuals(&r, i), 0);
    EXPECT_EQ(i, 1);
    EXPECT_NEAR(r, -c.value, 1e-12);  // the output variable still holds 0
    std::vector<double> J(c.jacobian.size() + 1, 99.0);
    i = 0;
    ASSERT_EQ(p->Jacobian(J.data(), i), 0);
    ASSERT_EQ(i, static_cast<int>(c.jacobian.size()));
    EXPECT_EQ(J.back(), 99.0);
    for (std::size_t k = 0; k < c.jacobian.size(); ++k) EXPECT_NEAR(J[k], c.jacobian[k], 1e-12) << "column " << k;
    EXPECT_EQ(s.list.OpenPropertiesCalls(), 0);
  }
}

TEST_F(KelbrinProperties, CallsAreBracketedByTheCallersComponentList) {
  State s;
  Held<VQProc_PCP_MOL_LIQ> p(Bind<VQProc_PCP_MOL_LIQ>([&](ProcedureArgs& a) { s.Composition(a); a.Argument(s.out); }, &s.list));
  double r = 0.0;
  int i = 0;
  ASSERT_EQ(p->Residuals(&r, i), 0);
  EXPECT_EQ(s.list.PropertiesCalls(), 1);
  Set(s.x[2], 0.5);  // a changed input calls again
  i = 0;
  ASSERT_EQ(p->Residuals(&r, i), 0);
  EXPECT_EQ(s.list.PropertiesCalls(), 2);
  EXPECT_NEAR(r, -(50.0 + 0.1 * 313.15), 1e-12);
}

TEST_F(KelbrinProperties, AnEmptyCompositionGivesZero) {
  State s;
  Held<VQProc_PCP_MOL_VAP> p(Bind<VQProc_PCP_MOL_VAP>(
      [&](ProcedureArgs& a) { a.Argument(s.T); a.Argument(s.P); a.Argument(); a.SetDimensionSize(0); a.Argument(s.out); },
      &s.list));
  Set(s.out, 5.0);
  double r = 0.0;
  int i = 0;
  ASSERT_EQ(p->Residuals(&r, i), 0);
  EXPECT_EQ(r, 5.0);
}

// The column's property procedures check every array against the caller's list, and fail when
// one is longer or shorter; the others give their values.
TEST_F(KelbrinProperties, ColumnProceduresCheckArraysAgainstTheirList) {
  struct Case {
    const char* name;
    int listed, given;  // components in the list, elements passed (the state holds three)
    std::function<VQ_ProcedureBody*(State&, int)> bind;
    std::vector<double> values;  // the outputs when the lengths agree
  };
  const double tabs = 313.15;
  auto composition = [](State& s, ProcedureArgs& a, int n) {
    a.Argument(s.T);
    a.Argument(s.P);
    a.Argument();
    a.SetDimensionSize(n);
    for (int k = 0; k < n; ++k) a.Element(s.x[k]);
  };
  const Case cases[] = {
      {"molar weights", 2, 2,
       [](State& s, int n) {
         return Bind<VQProc_PMOLWEIGHTS>(
             [&, n](ProcedureArgs& a) {
               a.Argument();
               a.SetDimensionSize(n);
               for (int k = 0; k < n; ++k) a.Element(s.x[k]);
             },
             &s.list);
       },
       {30.0 - 0.2, 30.0 - 0.3}},  // the outputs are the first two fractions
      {"liquid mass density", 2, 2,
       [&](State& s, int n) {
         return Bind<VQProc_PDENS_MASS_LIQ>([&, n](ProcedureArgs& a) { composition(s, a, n); a.Argument(s.out); }, &s.list);
       },
       {(1150.0 - 0.5 * tabs) * 0.5}},
      {"liquid enthalpy", 2, 2,
       [&](State& s, int n) {
         return Bind<VQProc_PENTH_MOL_LIQ>([&, n](ProcedureArgs& a) { composition(s, a, n); a.Argument(s.out); }, &s.list);
       },
       {75.0 * (tabs - 298.15) * 0.5}},
      {"liquid conductivity", 2, 2,
       [&](State& s, int n) {
         return Bind<VQProc_PCOND_LIQ>([&, n](ProcedureArgs& a) { composition(s, a, n); a.Argument(s.out); }, &s.list);
       },
       {(0.2 + 1.3e-3 * tabs) * 0.5}},
      {"liquid molar density", 2, 2,
       [&](State& s, int n) {
         return Bind<VQProc_PDENS_MOL_LIQ>([&, n](ProcedureArgs& a) { composition(s, a, n); a.Argument(s.out); }, &s.list);
       },
       {(20.0 - 0.02 * tabs) * 0.5}},
      {"vapour pressures", 2, 2,
       [](State& s, int n) {
         return Bind<VQProc_PVAP_PRESSURES>(
             [&, n](ProcedureArgs& a) {
               a.Argument(s.T);
               a.Argument();
               a.SetDimensionSize(n);
               for (int k = 0; k < n; ++k) a.Element(s.x[k]);
             },
             &s.list);
       },
       {std::exp(10.0 - 3000.0 / tabs) - 0.2, std::exp(10.0 - 3000.0 / tabs) - 0.3}},
      {"surface tension", 2, 2,
       [&](State& s, int n) {
         return Bind<VQProc_PSURF_TENSY>(
             [&, n](ProcedureArgs& a) {
               composition(s, a, n);
               a.Argument();
               a.SetDimensionSize(n);
               for (int k = 0; k < n; ++k) a.Element(s.x[k]);
               a.Argument(s.out);
             },
             &s.list);
       },
       {(0.12 - 2.0e-4 * tabs) * 0.5}},
  };
  for (const Case& c : cases) {
    for (int given : {c.given, c.given - 1, c.given + 1}) {
      SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(given) + " elements");
      State s;
      std::vector<std::string> names;
      for (int k = 0; k < c.listed; ++k) names.push_back("C" + std::to_string(k));
      s.list.SetComponents(names);
      Held<VQ_ProcedureBody> p(c.bind(s, given));
      std::vector<double> r(c.values.size(), 0.0);
      int i = 0;
      const int status = p->Residuals(r.data(), i);
      if (given != c.listed) {
        EXPECT_LT(status, 0);
        continue;
      }
      ASSERT_EQ(status, 0);
      for (std::size_t k = 0; k < r.size(); ++k) EXPECT_NEAR(r[k], -c.values[k], 1e-12) << k;
    }
  }
}

// The three-phase flash of T, VF and a composition with its rigour text: the pressure, the three
// phases' compositions (each the mixture's), the liquid-2 fraction and the phases' enthalpies; a
// composition that is not one per component of the caller's list fails the call.
TEST_F(KelbrinProperties, TheThreePhaseFlashSplitsTheMixture) {
  for (int listed : {3, 2}) {
    SCOPED_TRACE(listed);
    State s;
    if (listed == 2) s.list.SetComponents({"C0", "C1"});
    VQ_REALVARIABLE vf, p, lf2, hv, hl1, hl2, y[3], x1[3], x2[3];
    VQ_STRINGPARAMETER rigor;
    rigor.SetCurrentValue("Rigorous");
    Set(vf, 0.2);
    auto array = [](ProcedureArgs& a, VQ_REALVARIABLE (&v)[3]) {
      a.Argument();
      a.SetDimensionSize(3);
      for (auto& e : v) a.Element(e);
    };
    Held<VQProc_PFLASH3TV> flash(Bind<VQProc_PFLASH3TV>(
        [&](ProcedureArgs& a) {
          a.Argument(s.T);
          a.Argument(vf);
          array(a, s.x);
          a.Argument(rigor);
          a.Argument(p);
          array(a, y);
          array(a, x1);
          array(a, x2);
          for (VQ_REALVARIABLE* v : {&lf2, &hv, &hl1, &hl2}) a.Argument(*v);
        },
        &s.list));
    ASSERT_EQ(flash->Status(), 0);
    std::vector<double> r(14, 0.0);
    int i = 0;
    const int status = flash->Residuals(r.data(), i);
    if (listed == 2) {
      EXPECT_LT(status, 0);
      continue;
    }
    ASSERT_EQ(status, 0);
    ASSERT_EQ(i, 14);
    std::vector<double> want = {std::exp(10.0 - 3000.0 / 313.15)};
    for (int phase = 0; phase < 3; ++phase)
      for (double z : {0.2, 0.3, 0.4}) want.push_back(z);
    for (double v : {0.5 * 0.8, 29.0 * 40.0, 50.0 * 40.0 - 20000.0, 50.0 * 40.0 - 20000.0}) want.push_back(v);
    for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(r[k], -want[k], 1e-9) << k;  // outputs still 0
  }
}

// The log mean of a process side (in, out) against a medium (in, out) in a flow direction: the
// call's status, and its residual for an output still at zero.
int LogMean(const char* direction, double processIn, double mediumIn, double processOut, double mediumOut,
            double& residual) {
  VQ_REALVARIABLE t1, t2, t3, t4, lmtd;
  Set(t1, processIn), Set(t2, mediumIn), Set(t3, processOut), Set(t4, mediumOut);
  Held<VQProc_PLMTD> p(Bind<VQProc_PLMTD>([&](ProcedureArgs& a) {
    a.Argument(t1);
    a.Argument(t2);
    a.Argument(t3);
    a.Argument(t4);
    a.Argument(direction);
    a.Argument(lmtd);
  }));
  residual = 0.0;
  int i = 0;
  return p->Residuals(&residual, i);
}

// The phase term and the log mean of the temperature differences, for each flow direction; the
// log mean of differences of opposite signs fails.
TEST_F(KelbrinProperties, PhaseFactorAndLogMeanTemperatureDifference) {
  VQ_REALVARIABLE flow, factor, out;
  Set(flow, 4.0), Set(factor, 0.25);
  Held<VQProc_PPHASEFAC> phase(Bind<VQProc_PPHASEFAC>([&](ProcedureArgs& a) {
    a.Argument(flow);
    a.Argument(factor);
    a.Argument(out);
  }));
  double r = 0.0;
  int i = 0;
  ASSERT_EQ(phase->Residuals(&r, i), 0);
  EXPECT_NEAR(r, -1.0, 1e-12);

  struct Case {
    const char* direction;
    double processIn, mediumIn, processOut, mediumOut;
    double lmtd;  // NaN: the call fails
  };
  const Case cases[] = {
      // Counter-current pairs the medium inlet with the process outlet: 50 and 30.
      {"Counter-current", 100.0, 150.0, 100.0, 130.0, (50.0 - 30.0) / std::log(50.0 / 30.0)},
      {"Co-current", 100.0, 150.0, 120.0, 130.0, (50.0 - 10.0) / std::log(50.0 / 10.0)},
      {"Co-current", 100.0, 150.0, 90.0, 140.0, 50.0},
      {"Co-current", 100.0, 150.0, 140.0, 130.0, std::nan("")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction + std::string(" ") + std::to_string(c.processOut));
    const int status = LogMean(c.direction, c.processIn, c.mediumIn, c.processOut, c.mediumOut, r);
    if (std::isnan(c.lmtd)) {
      EXPECT_LT(status, 0);
      continue;
    }
    ASSERT_EQ(status, 0);
    EXPECT_NEAR(r, -c.lmtd, 1e-9);
  }
}

// A condenser's duty is UA times the log mean and also the medium's sensible heat, cp times
// (TMED_IN - TMED_OUT): the two agree only when the log mean has the sign of TMED_IN - TMED_OUT,
// negative for a medium that is heated, positive for one that is cooled, in either direction.
TEST_F(KelbrinProperties, LogMeanTakesTheSignOfTheMediumsTemperatureChange) {
  struct Case {
    const char* direction;
    double processIn, mediumIn, processOut, mediumOut;
  };
  const Case cases[] = {{"Countercurrent", 100.0, 20.0, 90.0, 40.0}, {"Cocurrent", 100.0, 20.0, 90.0, 40.0},
                        {"Countercurrent", 100.0, 150.0, 100.0, 130.0}, {"Cocurrent", 100.0, 150.0, 110.0, 140.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction + std::string(" ") + std::to_string(c.mediumIn));
    double r = 0.0;
    ASSERT_EQ(LogMean(c.direction, c.processIn, c.mediumIn, c.processOut, c.mediumOut, r), 0);
    const double value = -r;  // the residual of an output still at zero
    EXPECT_GT(value * (c.mediumIn - c.mediumOut), 0.0) << value;
  }
}

}  // namespace kelbrin_procedures_test
}  // namespace
