// The electrolyte statements that every model with a chemistry makes: the decision for true
// components over the list's options and the valid phases, under the caller's numbers.
#include <string>
#include <vector>

#include "electrolyte.h"
#include "models/column/stage/stage.h"
#include "relief_support.h"

extern "C" VQ_Container* STAGEFactory();

namespace {
namespace electrolyte_test {

using Texts = std::vector<std::string>;

class Electrolyte : public LeakGuarded {};

struct ElectrolyteCase {
  const char* label;
  const char* chemistry;  // set texts of the list's options; null leaves the option out
  const char* trueComp;
  const char* phases;     // VALIDPHASES
  bool yes;
  const char* chemId;     // CHEMID and the chemistry structure's name afterwards
};

// Runs the statements on a stage's members with the numbers a condenser gives them.
struct Applied {
  explicit Applied(const ElectrolyteCase& c) : block() {
    VQ_STAGE& m = *block;
    m.ComponentList().SetComponents({"H2O", "NACL"});
    if (c.chemistry) m.ComponentList().SetOption("CHEMISTRY", VQ_StrSetValue(c.chemistry));
    if (c.trueComp) m.ComponentList().SetOption("TRUE-COMP", VQ_StrSetValue(c.trueComp));
    UserOptions(m, {{"VALIDPHASES", c.phases}});
    m.SetDims();
    vq_runtime::SetLogging(true);
    vq_runtime::Log().clear();
    vq_runtime::BeginRound();
    Assigner A(m, 1, 0);
    yes = AssignElectrolyte(A, m.ComponentList(),
                            {m.GLOBALCHEM, m.SIMAPP, m.CHEMID, m.CHEMISTRYNAME, m.SSIMAPP, m.TRUECOMPS, m.VALIDPHASES},
                            {65, 66, 67, 68, 69, 70, 71}, "Vapor-Liquid\"",
                            [&] { A.val(99, m.MCP("H2O").SPEC(), VQ_SPEC_INITIAL); });
    for (const auto& r : vq_runtime::Log()) numbers.push_back(r.n);
    vq_runtime::SetLogging(false);
    vq_runtime::Log().clear();
  }
  FactoryMade<VQ_STAGE, STAGEFactory> block;
  bool yes = false;
  std::vector<int> numbers;
};

TEST_F(Electrolyte, TrueComponentsNeedAChemistryTheSwitchAndTheVapourLiquidPhases) {
  const ElectrolyteCase cases[] = {
      {"chemistry, switch on, VL", "GLYCOL\"", "Yes\"", "Vapor-Liquid", true, "Chemistry.GLYCOL"},
      {"switch on in lower case", "GLYCOL\"", "yes\"", "Vapor-Liquid", true, "Chemistry.GLYCOL"},
      {"chemistry <none>", "<none>\"", "Yes\"", "Vapor-Liquid", false, "Chemistry.<none>"},
      {"no chemistry option", nullptr, "Yes\"", "Vapor-Liquid", false, ""},
      {"switch off", "GLYCOL\"", "No\"", "Vapor-Liquid", false, "Chemistry.GLYCOL"},
      {"no switch option", "GLYCOL\"", nullptr, "Vapor-Liquid", false, "Chemistry.GLYCOL"},
      {"two liquids", "GLYCOL\"", "Yes\"", "Vapor-Liquid-Liquid", false, "Chemistry.GLYCOL"},
      {"free water", "GLYCOL\"", "Yes\"", "Vapor-Liquid-FreeWater", false, "Chemistry.GLYCOL"},
      {"two chemistries: the last names it", "GLYCOL\"AMINE\"", "Yes\"", "Vapor-Liquid", true, "Chemistry.AMINE"},
  };
  for (const ElectrolyteCase& c : cases) {
    Applied r(c);
    VQ_STAGE& m = *r.block;
    EXPECT_EQ(r.yes, c.yes) << c.label;
    EXPECT_STREQ(m.TRUECOMPS.v(), c.yes ? "Yes" : "No") << c.label;
    EXPECT_STREQ(m.CHEMID.v(), c.chemId) << c.label;
    EXPECT_STREQ(m.CHEMISTRYNAME.v(), c.chemId) << c.label;
    EXPECT_EQ(m.MCP("H2O").SPEC().v(), VQ_SPEC_INITIAL) << c.label;
  }
}

TEST_F(Electrolyte, StatementsRunInOrderUnderTheCallersNumbers) {
  const struct {
    ElectrolyteCase given;
    std::vector<int> numbers;
  } cases[] = {
      // The caller's own statement right after the chemistry; one CHEMID and SSIMAPP record per member.
      {{"one chemistry", "GLYCOL\"", "Yes\"", "Vapor-Liquid", true, ""}, {65, 99, 66, 67, 68, 69, 70}},
      {{"two chemistries", "GLYCOL\"AMINE\"", "Yes\"No\"", "Vapor-Liquid", false, ""}, {65, 99, 66, 67, 67, 68, 69, 69, 71}},
      // Empty options: no CHEMID or SSIMAPP record, but the structure is named all the same.
      {{"empty options", nullptr, nullptr, "Vapor-Liquid", false, ""}, {65, 99, 66, 68, 71}},
  };
  for (const auto& c : cases) EXPECT_EQ(Applied(c.given).numbers, c.numbers) << c.given.label;
}

}  // namespace electrolyte_test
}  // namespace
