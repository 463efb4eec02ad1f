// The call-site tables: which row a container's options choose, and the rules that hold across
// the rows of each table.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "call_sites.h"

namespace {
namespace call_sites_test {

using namespace vq_sites;

std::string Text(const char* s) { return s ? s : "(none)"; }

// Whether a row's maker makes a P: the procedure a container would bind from it.
using Check = bool (*)(Make);
template <class P>
bool Makes(Make make) {
  VQ_COMPONENTLISTNAME list;
  ProcedureObject* made = make(true, 0, &list);
  const bool is = dynamic_cast<P*>(made) != nullptr;
  made->Drop();
  return is;
}

TEST(CompressorCurves, OptionsChooseTheBinding) {
  struct Case {
    const char *flow, *option, *curve, *head, *fanLaws;
    const char* name;  // null: no binding
  } cases[] = {
      // The model's own defaults bind a head and an efficiency at the reference speed.
      {"Vol-Flow", "PERFVAR", "Head", "Isentropic", "Yes", "VQ_Eqn9"},
      {"Vol-Flow", "EFFVAR", "Isentropic", "Isentropic", "Yes", "VQ_Eqn22"},
      {"vol-flow", "perfvar", "HEAD", "polytropic", "no", "VQ_Eqn12"},
      {"Mass-flow", "PERFVAR", "Head", "Isentropic", "No", "VQ_Eqn27"},
      {"Vol-flow/N", "EFFVAR", "Polytropic", "None", "No", "VQ_Eqn47"},
      // Pressure curves do not depend on the fan laws.
      {"Vol-Flow", "PERFVAR", "Dis-Pressure", "None", "Yes", "VQ_Eqn15"},
      {"Vol-Flow", "PERFVAR", "Dis-Pressure", "None", "No", "VQ_Eqn15"},
      {"Mass-Flow", "PERFVAR", "Pres-Change", "Isentropic", "No", "VQ_Eqn34"},
      // No binding: a head coefficient on a flow basis, a head without its calculation, none.
      {"Vol-Flow", "PERFVAR", "Head-Coef", "None", "Yes", nullptr},
      {"Mass-Flow", "PERFVAR", "Head", "None", "Yes", nullptr},
      {"Flow-Coeff", "PERFVAR", "Power", "None", "Yes", nullptr},
      {"Vol-Flow", "PERFVAR", "None", "Isentropic", "Yes", nullptr},
      {"Vol-Flow", "EFFVAR", "None", "Isentropic", "Yes", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flow) + " " + c.option + " " + c.curve + " " + c.fanLaws);
    const CompressorCurveSite* site = FindCompressorCurve(c.flow, c.option, c.curve, c.head, c.fanLaws);
    EXPECT_EQ(site ? site->name : std::string("(none)"), Text(c.name));
  }
  const CompressorCurveSite* efficiency = FindCompressorCurve("Vol-Flow", "EFFVAR", "Isentropic", nullptr, "Yes");
  ASSERT_NE(efficiency, nullptr);
  EXPECT_STREQ(efficiency->limited, "IEFFREF");
  EXPECT_STREQ(efficiency->limitName, "VQ_Eqn23");
}

// Each option value has its binding only once per flow variable: no row hides another.
TEST(CompressorCurves, EveryRowIsReachable) {
  for (const CompressorCurveSite& r : kCompressorCurves) {
    SCOPED_TRACE(r.name);
    const CompressorCurveSite* found = FindCompressorCurve(
        r.flowVariable, r.option, r.curve, r.headCalculation ? r.headCalculation : "None", r.fanLaws ? r.fanLaws : "Yes");
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->name, r.name);
  }
}

// The rules by which the table reads: the fan laws evaluate at the reference speed for the
// reference flow into the reference result; an efficiency goes to EFFU and then through the limit
// as the next equation; the flow tables and flows belong to the flow variable.
TEST(CompressorCurves, RowsFollowTheirOptions) {
  std::set<std::string> names;
  for (const CompressorCurveSite& r : kCompressorCurves) {
    SCOPED_TRACE(r.name);
    EXPECT_TRUE(names.insert(r.name).second);
    const std::string_view flow = r.flowVariable, result = r.result, flows = r.flows;
    const bool efficiency = std::string_view(r.option) == "EFFVAR";
    if (!r.fanLaws) {
      EXPECT_STREQ(r.speed, "ACTSHAFTSPEED");
    } else {
      const bool reference = std::string_view(r.fanLaws) == "Yes";
      EXPECT_STREQ(r.speed, reference ? "REFSHAFTSPEED" : "ACTSHAFTSPEED");
      if (!efficiency) {
        EXPECT_EQ(result.ends_with("REF"), reference);
      }
      if (flow == "Vol-Flow" || flow == "Mass-Flow") {
        EXPECT_EQ(std::string_view(r.flow).ends_with("REF"), reference);
      }
    }
    EXPECT_EQ(flows.ends_with("E"), efficiency);
    const char* expectedFlow = flow == "Vol-Flow" ? "VOLFLOWTAB" : flow == "Mass-Flow" ? "MASSFLOWTAB"
                             : flow == "Vol-Flow/N" ? "VOLFLOWNTAB" : "FLOWCOEFTAB";
    EXPECT_EQ(flows.substr(0, std::string_view(expectedFlow).size()), expectedFlow);
    if (efficiency) {
      EXPECT_EQ(result, "EFFU");
      ASSERT_NE(r.limited, nullptr);
      EXPECT_EQ("VQ_Eqn" + std::to_string(std::stoi(std::string(r.name).substr(6)) + 1), r.limitName);
      EXPECT_EQ(std::string_view(r.values), std::string_view(r.curve) == "Polytropic" ? "PEFFTAB" : "IEFFTAB");
    } else {
      EXPECT_EQ(r.limited, nullptr);
    }
  }
  EXPECT_EQ(names.size(), 38u);
}

// The pump sites: efficiency sites pass the efficiency curves and write EFFU, every other site the
// performance curves; the points table goes with the flow it is evaluated at.
TEST(PumpCurves, SitesPassTheCurvesOfTheirResult) {
  std::set<std::string> names;
  for (const PumpCurveSite& r : kPumpCurves) {
    SCOPED_TRACE(r.name);
    EXPECT_TRUE(names.insert(r.name).second);
    const bool efficiency = std::string_view(r.result) == "EFFU";
    EXPECT_STREQ(r.points, efficiency ? "NPOINTE" : "NPOINT");
    EXPECT_STREQ(r.pointsPerCurve, efficiency ? "NPOINTSE" : "NPOINTS");
    EXPECT_STREQ(r.coefficients, efficiency ? "COEFE" : "COEFP");
    EXPECT_EQ(std::string_view(r.values) == "EFFTAB", efficiency);
    const std::string_view flows = r.flows, flow = r.flow;
    EXPECT_EQ(flows.ends_with("E"), efficiency);
    const char* prefix = flows.starts_with("VOLFLOWNTAB")  ? "FV_N"
                         : flows.starts_with("VOLFLOWTAB")  ? "FV_IN"
                         : flows.starts_with("MASSFLOWTAB") ? "FM_IN"
                                                            : "FLOWCOEF";
    EXPECT_TRUE(flow.starts_with(prefix)) << flows;
  }
  EXPECT_EQ(names.size(), 26u);
}

TEST(UserRates, FlashThenPhasesChooseTheRoutine) {
  struct Case {
    const char* name;
    std::span<const UserRateSite> table;
    bool flash;
    const char* phases;
    Check makes;  // null: no binding
    const char* equation;
    std::vector<std::string> compositions;
    int phaseCode;
  } cases[] = {
      {"tank, flash", kStirredTankRates, true, "Vapor-Liquid", Makes<VQProc_PRKUSR>, "VQ_Eqn1", {}, 0},
      {"tank, vapour", kStirredTankRates, false, "vapor-only", Makes<VQProc_PRKUSR1>, "VQ_Eqn2", {}, 1},
      {"tank, liquid", kStirredTankRates, false, "Liquid-Only", Makes<VQProc_PRKUSR1>, "VQ_Eqn3", {}, 2},
      {"tank, two liquids", kStirredTankRates, false, "Liquid-Liquid", Makes<VQProc_PRKUSR2>, "VQ_Eqn4", {"X1", "X2"}, 3},
      {"tank, vapour-liquid", kStirredTankRates, false, "Vapor-Liquid", Makes<VQProc_PRKUSR2>, "VQ_Eqn5", {"Y", "X"}, 4},
      {"tank, three phases", kStirredTankRates, false, "VAPOR-LIQUID-LIQUID", Makes<VQProc_PRKUSR3>, "VQ_Eqn6", {"Y", "X1", "X2"}, 5},
      {"tank, other", kStirredTankRates, false, "Solid-Only", nullptr, nullptr, {}, 0},
      {"tube, flash", kTubularRates, true, "Liquid-Only", Makes<VQProc_PTBXUSR>, "VQ_Eqn1", {}, 0},
      {"tube, liquid", kTubularRates, false, "liquid-only", Makes<VQProc_PTBXUSR1>, "VQ_Eqn3", {}, 2},
      {"tube, free water", kTubularRates, false, "Liquid-FreeWater", Makes<VQProc_PTBXUSR2>, "VQ_Eqn4", {"X1", "X2"}, 3},
      {"tube, two liquids", kTubularRates, false, "Liquid-Liquid", Makes<VQProc_PTBXUSR2>, "VQ_Eqn4", {"X1", "X2"}, 3},
      {"tube, solid", kTubularRates, false, "Solid-Only", nullptr, nullptr, {}, 0},
      {"tube, three phases", kTubularRates, false, "Vapor-Liquid-FreeWater", Makes<VQProc_PTBXUSR3>, "VQ_Eqn6", {"Y", "X1", "X2"}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const UserRateSite* site = FindUserRate(c.table, c.flash, c.phases);
    if (!c.makes) {
      EXPECT_EQ(site, nullptr);
      continue;
    }
    ASSERT_NE(site, nullptr);
    EXPECT_TRUE(c.makes(site->make));
    EXPECT_STREQ(site->name, c.equation);
    std::vector<std::string> compositions;
    for (const char* z : site->compositions)
      if (z) compositions.push_back(z);
    EXPECT_EQ(compositions, c.compositions);
    EXPECT_EQ(site->phaseCode, c.phaseCode);
  }
}

TEST(StageRates, PhasesThenTrueComponentsChooseTheRoutine) {
  struct Case {
    const char *phases, *trueComponents;
    Check makes;
    const char *rates, *equation;
  } cases[] = {
      {"Vapor-Liquid", "no", Makes<VQProc_PTGXKUSR>, "RATE", "VQ_Eqn317"},
      {"Vapor-Liquid", "Yes", Makes<VQProc_PTGXKUSR>, "RATEU", "VQ_Eqn318"},
      {"vapor-liquid-freewater", "No", Makes<VQProc_PTGXKUS3>, "RATE", "VQ_Eqn320"},
      {"Vapor-Liquid-Liquid", "Yes", Makes<VQProc_PTGXKUS3>, "RATE", "VQ_Eqn320"},
      {"Liquid-Only", "No", nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.phases) + " " + c.trueComponents);
    const StageRateSite* site = FindStageRate(c.phases, c.trueComponents);
    if (!c.makes) {
      EXPECT_EQ(site, nullptr);
      continue;
    }
    ASSERT_NE(site, nullptr);
    EXPECT_TRUE(c.makes(site->make));
    EXPECT_STREQ(site->rates, c.rates);
    EXPECT_STREQ(site->name, c.equation);
  }
}

// A row's procedure is made as a call statement makes it, the list handed to it.
TEST(UserRates, RowsMakeTheirProcedureWithTheList) {
  VQ_COMPONENTLISTNAME list;
  const UserRateSite* site = FindUserRate(kTubularRates, false, "Vapor-Liquid");
  ASSERT_NE(site, nullptr);
  ProcedureObject* made = site->make(true, kUserRateMode, &list);
  auto* p = dynamic_cast<VQProc_PTBXUSR2*>(made);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->ComponentListName(), &list);
  EXPECT_EQ(p->Mode(), kUserRateMode);
  EXPECT_TRUE(p->IsCounting());
  p->Release();
}

// The call-site numbers as the tables of the sites' own descriptions give them, by equation:
// every row carries its number, and no table has a row without one.
TEST(CallSiteNumbers, EveryRowCarriesItsSitesNumber) {
  const std::map<std::string, int> compressor = {
      {"VQ_Eqn9", 239498016},  {"VQ_Eqn10", 239501344}, {"VQ_Eqn11", 239500896}, {"VQ_Eqn12", 239500512},
      {"VQ_Eqn13", 239501664}, {"VQ_Eqn14", 239501728}, {"VQ_Eqn15", 239501216}, {"VQ_Eqn16", 239501024},
      {"VQ_Eqn17", 239502624}, {"VQ_Eqn18", 239502688}, {"VQ_Eqn20", 239502496}, {"VQ_Eqn22", 239502560},
      {"VQ_Eqn24", 239502880}, {"VQ_Eqn26", 239504096}, {"VQ_Eqn27", 239504864}, {"VQ_Eqn28", 239505056},
      {"VQ_Eqn29", 239505632}, {"VQ_Eqn30", 239504992}, {"VQ_Eqn31", 239505184}, {"VQ_Eqn32", 239504224},
      {"VQ_Eqn33", 239506592}, {"VQ_Eqn34", 239505952}, {"VQ_Eqn35", 239507360}, {"VQ_Eqn37", 239506400},
      {"VQ_Eqn39", 239507488}, {"VQ_Eqn41", 239507744}, {"VQ_Eqn43", 239508128}, {"VQ_Eqn44", 239509152},
      {"VQ_Eqn45", 239508576}, {"VQ_Eqn47", 239508704}, {"VQ_Eqn49", 239375776}, {"VQ_Eqn51", 239375008},
      {"VQ_Eqn53", 239376032}, {"VQ_Eqn54", 239375392}, {"VQ_Eqn55", 239376800}, {"VQ_Eqn57", 239378720},
      {"VQ_Eqn59", 239376992}, {"VQ_Eqn61", 239377568}};
  const std::map<std::string, int> tank = {{"VQ_Eqn1", 239468000}, {"VQ_Eqn2", 239469152}, {"VQ_Eqn3", 239469856},
                                           {"VQ_Eqn4", 239469728}, {"VQ_Eqn5", 239470176}, {"VQ_Eqn6", 239471072}};
  const std::map<std::string, int> tube = {{"VQ_Eqn1", 239477792}, {"VQ_Eqn2", 239478624}, {"VQ_Eqn3", 239478752},
                                           {"VQ_Eqn4", 239479072}, {"VQ_Eqn5", 239477664}, {"VQ_Eqn6", 239479456}};
  const std::map<std::string, int> stage = {{"VQ_Eqn317", 138780416}, {"VQ_Eqn318", 138780544}, {"VQ_Eqn320", 138780288}};
  auto numbers = [](const auto& rows) {
    std::map<std::string, int> out;
    for (const auto& r : rows) EXPECT_TRUE(out.emplace(r.name, r.id).second) << r.name;
    return out;
  };
  EXPECT_EQ(numbers(kCompressorCurves), compressor);
  // The limit calls that follow the efficiency calls, with their own numbers.
  const std::map<std::string, int> limits = {
      {"VQ_Eqn19", 239503712}, {"VQ_Eqn21", 239502944}, {"VQ_Eqn23", 239501856}, {"VQ_Eqn25", 239503328},
      {"VQ_Eqn36", 239506144}, {"VQ_Eqn38", 239506848}, {"VQ_Eqn40", 239506016}, {"VQ_Eqn42", 239507936},
      {"VQ_Eqn46", 239508640}, {"VQ_Eqn48", 239509280}, {"VQ_Eqn50", 239376672}, {"VQ_Eqn52", 239376096},
      {"VQ_Eqn56", 239374944}, {"VQ_Eqn58", 239378784}, {"VQ_Eqn60", 239378016}, {"VQ_Eqn62", 239377888}};
  std::map<std::string, int> limited;
  for (const CompressorCurveSite& r : kCompressorCurves) {
    if (r.limitName) EXPECT_TRUE(limited.emplace(r.limitName, r.limitId).second) << r.limitName;
    else EXPECT_EQ(r.limitId, 0) << r.name;
  }
  EXPECT_EQ(limited, limits);
  EXPECT_EQ(numbers(kStirredTankRates), tank);
  EXPECT_EQ(numbers(kTubularRates), tube);
  EXPECT_EQ(numbers(kStageRates), stage);
  // Group and mode of each table, as the sites give them.
  EXPECT_EQ(kCompressorCurveGroup, 4);
  EXPECT_EQ(kCompressorCurveMode, 500);
  EXPECT_EQ(kPumpCurveMode, 500);
  EXPECT_EQ(kUserRateGroup, 1);
  EXPECT_EQ(kUserRateMode, 50);
  EXPECT_EQ(kStageRateGroup, 117);
  EXPECT_EQ(kStageRateMode, 10);
}

}  // namespace call_sites_test
}  // namespace
