// The relief-valve block's ties to its flow variant, its inlet flow and the polymer attributes:
// what each branch and option case builds, exact streams, elements that do not exist and
// procedure objects that cannot be had in both passes, and each method under the driver.
#include <nlohmann/json.hpp>
#include <functional>
#include <set>

#include "models/relief/psv_base.h"
#include "relief_cases.h"

extern "C" VQ_Container* PSV_BASEFactory();

namespace {
namespace psv_base_variants_test {

class PsvBaseVariants : public LeakGuarded {};

using Block = Hosted<VQ_PSV_BASE>;
// Offsets from the block's GroupBase, so a group number has to have the base taken off before it
// is compared. The ties to the variant are in 207, the inlet flow in 208 and the polymer
// attributes in 209.
constexpr int kChain = 207, kInlet = 208, kPolymer = 209;

// The names built in the groups from `first` to `last` (offsets), in order, with their suffixes.
std::vector<std::string> NamesIn(const VQ_PSV_BASE& m, int first, int last) {
  std::vector<std::string> out;
  // The names keep the order in which the equations were recorded, and the tests compare that
  // order. A procedure object carries a suffix such as [1] and a plain equation none, so the
  // division appears as VQ_Eqn463[1].
  for (const auto& e : m.Equations()) {
    const int g = e.equation->Group() - m.GroupBase();
    if (g >= first && g <= last) out.push_back(e.equation->Name() + e.equation->Suffix());
  }
  return out;
}

// Compares the whole name, so VQ_Eqn463 does not find VQ_Eqn463[1]; the lists of absent names
// spell the suffix out where there is one.
bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::string> Eqns(std::initializer_list<int> numbers) {
  std::vector<std::string> out;
  for (int n : numbers) out.push_back("VQ_Eqn" + std::to_string(n));
  return out;
}

// One case of the chain with two components: the equations and the non-zeros counted in its
// group, the first names in order, and names it must not build.
struct BranchCase {
  const char* label;
  Sets sets;
  // An ordinary tie joins two variables and so counts 2 non-zeros. Where nonZeros is not twice the
  // equations, some equation of the branch holds fewer or more.
  int equations, nonZeros;
  std::vector<std::string> first;
  std::vector<std::string> absent;
};

// True components choose another start for four of the methods: 371 against 375 for HEM (DIERS),
// 397 against 401 for Henry-Fauske, 427 against 434 for HEM (Simpson) and 445 against 452 for
// Diener. Incompressible and Leung-Grolmes flow ignore the switch.
TEST_F(PsvBaseVariants, EachBranchBuildsWhatItsTablesCount) {
  // The compressible flow has 8 + n equations, 10 for n = 2, with two variables in each, hence 20.
  // Schmidt-Westphal with vapour alone has two equations of a single variable: 16 x 2 + 2 x 1 =
  // 34. True components push the count above twice the equations, for example through the entropy
  // tie with its four variables.
  const BranchCase cases[] = {
      {"incompressible whatever the phases and the switch",
       {{"FLOW_CALC", "Incompressible Fluid"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}},
       5, 10, Eqns({321, 322, 323, 324, 325}), {}},
      {"compressible: 8 + n", {{"FLOW_CALC", "Compressible Fluid"}}, 10, 20, Eqns({326, 327, 328, 329, 330, 330, 331}), {}},
      {"Schmidt-Westphal in lower case, vapour only: VF fixed at 1, LF at 0, one term each",
       {{"FLOW_CALC", "schmidt-westphal"}, {"VALIDPHASES", "Vapor-Only"}},
       18, 34, Eqns({335, 335, 336, 336, 337, 338, 339, 340, 341, 342, 343, 344, 365}), Eqns({345})},
      {"Schmidt-Westphal, liquid only: steps B and C", {{"FLOW_CALC", "Schmidt-Westphal"}, {"VALIDPHASES", "Liquid-Only"}},
       16, 32, Eqns({345, 345, 346}), Eqns({335, 354, 355, 356, 357})},
      {"Schmidt-Westphal, two liquids",
       {{"FLOW_CALC", "Schmidt-Westphal"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, 26, 52, {}, Eqns({354, 355, 356})},
      {"HEM (DIERS), true components: n GENVC, the entropy, the total with 2 + n terms, n fractions",
       {{"FLOW_CALC", "Ideal HEM (DIERS)"}, {"TRUECOMPS", "Yes"}},
       23, 56, Eqns({371, 371, 372, 373, 374, 374, 377, 377, 378, 379, 379, 380, 386}), Eqns({375, 376})},
      {"HEM (DIERS), two liquids: no LF tie",
       {{"FLOW_CALC", "Ideal HEM (DIERS)"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
       24, 48, Eqns({375, 376, 376, 377}), Eqns({371, 379, 380})},
      {"HEM (DIERS), liquid only", {{"FLOW_CALC", "Ideal HEM (DIERS)"}, {"VALIDPHASES", "Liquid-Only"}}, 17, 34, {},
       Eqns({379, 381})},
      {"Henry-Fauske with true components begins at 397",
       {{"FLOW_CALC", "Henry-Fauske Frozen"}, {"TRUECOMPS", "Yes"}},
       24, 58, Eqns({397, 397, 398, 399, 400, 400, 403}), Eqns({401, 402})},
      {"Henry-Fauske without them at 401, two liquids with LF and the liquids' entropies",
       {{"FLOW_CALC", "Henry-Fauske Frozen"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
       27, 54, Eqns({401, 401, 402, 403}), Eqns({397, 406})},
      {"HEM (Simpson), true components, vapour only: the feed's flow, entropy and fractions too",
       {{"FLOW_CALC", "Ideal HEM (Simpson)"}, {"TRUECOMPS", "Yes"}, {"VALIDPHASES", "Vapor-Only"}},
       16, 42, Eqns({427, 427, 428, 429, 430, 430, 431, 432, 433, 433, 436, 440}), Eqns({434, 435, 437, 438})},
      {"Diener, two liquids: the mixing block and one division between 462 and 464",
       {{"FLOW_CALC", "Diener"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
       24, 53, {"VQ_Eqn452", "VQ_Eqn452", "VQ_Eqn453", "VQ_Eqn454", "VQ_Eqn455", "VQ_Eqn459", "VQ_Eqn460", "VQ_Eqn461",
                "VQ_Eqn462", "VQ_Eqn463[1]", "VQ_Eqn464", "VQ_Eqn465", "VQ_Eqn466"},
       Eqns({445, 456})},
      {"Diener, vapour and liquid: no division", {{"FLOW_CALC", "Diener"}}, 20, 40, Eqns({452, 452, 453, 454, 455, 456}),
       {"VQ_Eqn459", "VQ_Eqn463[1]"}},
      {"Diener, true components, vapour only: no outlet liquid tie",
       {{"FLOW_CALC", "Diener"}, {"TRUECOMPS", "Yes"}, {"VALIDPHASES", "Vapor-Only"}}, 24, 58, Eqns({445, 445, 446, 447}),
       Eqns({452, 456, 457, 458, 459})},
      {"Leung-Grolmes whatever the switch", {{"FLOW_CALC", "Leung-Grolmes"}, {"TRUECOMPS", "Yes"}}, 16, 32,
       Eqns({478, 479, 480}), {}},
      {"Leung-Grolmes, two liquids", {{"FLOW_CALC", "Leung-Grolmes"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, 20, 40, {},
       Eqns({491, 492})},
  };
  for (const BranchCase& c : cases) {
    SCOPED_TRACE(c.label);
    // TRUECOMPS is given as an option here, with no chemistry behind it, so a case can choose its
    // branch directly.
    Block b(PSV_BASEFactory(), Options(c.sets, {"WATER", "N2"}));
    ASSERT_EQ(b.Problems(), std::vector<std::string>{});
    const std::vector<std::string> names = NamesIn(*b, kChain, kChain);
    EXPECT_EQ(static_cast<int>(names.size()), c.equations) << ::testing::PrintToString(names);
    EXPECT_EQ(OwnNonZerosByGroup(*b, b->GroupBase())[kChain], c.nonZeros);
    ASSERT_GE(names.size(), c.first.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + c.first.size()), c.first);
    for (const auto& name : c.absent) EXPECT_FALSE(Has(names, name)) << name;
  }
}

// A method that none of the eight texts matches builds nothing of the chain; the rest stays.
TEST_F(PsvBaseVariants, AMethodOfNoBranchBuildsNoTie) {
  Block b(PSV_BASEFactory(), Options({{"FLOW_CALC", "Diener"}}, {"WATER"}));
  VQ_PSV_BASE& m = *b;
  m.FLOW_CALC.SetCurrentValue("Bernoulli");  // a text the host let through unchecked
  // The two passes are run again by hand, since the host's run was made with Diener. Both have to
  // pass over the chain in the same way, or the number counted and the number built would differ.
  const Counted counted = CountOnly(m);
  EXPECT_EQ(BuildOnly(m), counted.equations);
  EXPECT_EQ(NamesIn(m, kChain, kChain), std::vector<std::string>{});
  // Inlet_flow depends on the connection option and not on the method, so without polymer it is
  // the one equation left in groups 208 and 209.
  EXPECT_EQ(NamesIn(m, kInlet, kPolymer), std::vector<std::string>{"Inlet_flow"});
  EXPECT_EQ(m.Errors(), std::vector<std::string>{});
}

// Polymer options as the user gives them: one segment, the attributes selected.
Sets Polymer(const Sets& more) {
  // A path in more replaces the value given here and a new path goes to the end, so no path occurs
  // twice and a case states just what differs: SEGMENTS at STY,BD takes the place of STY.
  Sets s = {{"POLYMER_IN_FEED", "Yes"}, {"SEGMENTS", "STY"}, {"POLYATTSEL", "ZMOM,SFLOW,SMOM,SZMOM,SSFLOW,SSMOM"}};
  for (const auto& [path, value] : more) {
    // The init capture is needed because a C++17 lambda cannot capture a structured binding by
    // name.
    auto given = std::find_if(s.begin(), s.end(), [&path = path](const auto& p) { return p.first == path; });
    if (given != s.end()) given->second = value;
    else s.push_back({path, value});
  }
  return s;
}

struct AttributeCase {
  const char* label;
  Sets sets;
  std::vector<std::string> names;  // groups 208 and 209 in order; with `exact` unset, the first of them
  bool exact;
  std::vector<std::string> absent;
};

TEST_F(PsvBaseVariants, InletFlowAndPolymerAttributes) {
  // The tail of a polymer feed without sites. With one segment, 552 comes once for SFLOW and 553
  // twice, for ZMOM and SMOM. 554 relates ZMOMC to the product's ZMOM, and 555 comes once per
  // segment.
  const std::vector<std::string> noSites = Eqns({552, 553, 553, 554, 555, 556});
  auto then = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // With one segment, a property model or variant that takes polymer data adds three equations.
  // For Leung-Grolmes the stagnation flash gives 516 to 518, the outlet flash 519 to 521 and the
  // variant 543 to 545. A static inlet adds a triple for the inlet model, and the stagnation
  // variant brings 546 to 548.
  const AttributeCase cases[] = {
      {"disconnected, no polymer: nothing", {{"FLOW_CONNECTED", "Disconnected"}}, {}, true, {}},
      {"no polymer, no catalyst: the inlet flow alone", {}, {"Inlet_flow"}, true, {}},
      {"no polymer in lower case, catalyst over two sites",
       {{"POLYMER_IN_FEED", "no"}, {"CATALYST_IN_FEED", "Yes"}, {"SITES", "1,2"}, {"CATATTSEL", "CDSFLOW,P0FLOW"}},
       {"Inlet_flow", "VQ_Eqn499", "VQ_Eqn499", "VQ_Eqn500"}, true, {}},
      {"vapour only with polymer: no property model, no viscosity",
       Polymer({{"FLOW_CALC", "Diener"}, {"VALIDPHASES", "Vapor-Only"}, {"VISCCORR", "Yes"}}),
       then({"Inlet_flow", "VQ_Eqn540", "VQ_Eqn541", "VQ_Eqn542"}, noSites), true, {}},
      {"stagnation pressure at the inlet: no inlet model, the stagnation and outlet ones",
       Polymer({{"FLOW_CALC", "Leung-Grolmes"}}),
       then({"Inlet_flow", "VQ_Eqn516", "VQ_Eqn517", "VQ_Eqn518", "VQ_Eqn519", "VQ_Eqn520", "VQ_Eqn521", "VQ_Eqn543",
             "VQ_Eqn544", "VQ_Eqn545"},
            noSites),
       true, {}},
      {"static inlet, two liquids, the stagnation variant, an incompressible flow: no variant triple",
       Polymer({{"FLOW_CALC", "Incompressible Fluid"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"},
                {"INLETSTAGPRESSURE", "No"}, {"STAGCALC", "Ideal HEM (Simpson)"}}),
       then(then({"Inlet_flow"}, Eqns({507, 508, 509, 522, 523, 524, 525, 526, 527, 546, 547, 548})), noSites), true, {}},
      {"liquid only with the correction: the viscosity of the mixture",
       Polymer({{"VALIDPHASES", "Liquid-Only"}, {"VISCCORR", "Yes"}, {"INLETSTAGPRESSURE", "No"}}),
       then({"Inlet_flow"}, Eqns({501, 502, 503, 510, 511, 512, 513, 514, 515})), false, {"VQ_Eqn550[1]"}},
      {"the user's liquid viscosity: no procedure",
       Polymer({{"VISCCORR", "Yes"}, {"PROPUSER_LIQVISC", "Yes"}}), {"Inlet_flow"}, false,
       {"VQ_Eqn549[1]", "VQ_Eqn550[1]"}},
      {"SMOM not selected, no sites", Polymer({{"POLYATTSEL", "ZMOM,SFLOW"}}), {}, false, {"VQ_Eqn556"}},
      {"sites, SSMOM not selected: the site sums and SMOMC zero",
       Polymer({{"SITES", "1,2"}, {"POLYATTSEL", "SZMOM,SSFLOW"}}), {}, false, Eqns({552, 553, 554, 555, 556, 557, 564})},
      {"ports with differing sets: the ties run over what both hold",
       Polymer({{"SEGMENTS", "STY,BD"}, {"IN_F.SEGMENTS", "BD"}, {"IN_F.ATTS", "SMOM"}}), {}, false, {}},
  };
  for (const AttributeCase& c : cases) {
    SCOPED_TRACE(c.label);
    Block b(PSV_BASEFactory(), Options(c.sets, {"WATER", "N2"}));
    ASSERT_EQ(b.Problems(), std::vector<std::string>{});
    const std::vector<std::string> names = NamesIn(*b, kInlet, kPolymer);
    // An exact case also fails on extra equations. The others fix the beginning alone and leave
    // the rest to the absent names.
    if (c.exact) {
      EXPECT_EQ(names, c.names);
    } else {
      ASSERT_GE(names.size(), c.names.size()) << ::testing::PrintToString(names);
      EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + c.names.size()), c.names);
    }
    for (const auto& name : c.absent) EXPECT_FALSE(Has(names, name)) << name;
  }
}

// What the cases above leave to the streams: the viscosity's arguments, the sums, the zero second
// moments, the intersections of the ports' sets.
TEST_F(PsvBaseVariants, AttributeStreams) {
  {
    Block b(PSV_BASEFactory(), Options(Polymer({{"VALIDPHASES", "Liquid-Only"}, {"VISCCORR", "Yes"}}), {"WATER", "N2"}));
    ASSERT_EQ(b.Problems(), std::vector<std::string>{});
    VQ_PSV_BASE& m = *b;
    const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn549");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->equation->Group(), m.GroupBase() + kPolymer);
    // A call's first token is skipped by begin + 1 and its arguments follow: VISL first, then T,
    // P0, the component fractions in order, ZMOMC, one SFLOWC per segment and SMOMC.
    EXPECT_EQ(Tokens(m, e->begin + 1, e->end),
              (std::vector<T>{Var(m.VISL), Var(m.T), Var(m.P0), Var(m.Z("WATER")), Var(m.Z("N2")), Var(m.ZMOMC),
                              Var(m.SFLOWC("STY")), Var(m.SMOMC)}));
  }
  {
    // Without SMOM among the selected attributes there is nothing to tie SMOMC to, so 557 takes
    // the place of 556 and holds that single variable.
    Block b(PSV_BASEFactory(), Options(Polymer({{"POLYATTSEL", "ZMOM,SFLOW"}}), {"WATER"}));
    ASSERT_EQ(b.Problems(), std::vector<std::string>{});
    ExpectGolden(*b, b->GroupBase(), {"VQ_Eqn557", kPolymer, {Op(1), Var(b->SMOMC)}});
  }
  {
    // With sites the ties repeat per site. Two segments, two sites and SSFLOW give 558 four times;
    // two sites and SZMOM give 559 twice. 517, 520 and 563 come once per segment, which makes 18
    // names in the group.
    Block b(PSV_BASEFactory(),
            Options(Polymer({{"SEGMENTS", "STY,BD"}, {"SITES", "1,2"}, {"POLYATTSEL", "SZMOM,SSFLOW"}}), {"WATER"}));
    ASSERT_EQ(b.Problems(), std::vector<std::string>{});
    VQ_PSV_BASE& m = *b;
    VQ_MATERIALPORTTBXREV& o = m.OUT_P;
    // The last argument picks among equations of one name, counted from 0, so 1 is the one for the
    // second segment, BD.
    const VQ_RecordedEquation* bd = FindEquation(m, "VQ_Eqn563", 1);
    ASSERT_NE(bd, nullptr);
    EXPECT_EQ(Tokens(m, bd->begin, bd->end),
              (std::vector<T>{Op(20), Op(22), Op(21), Real(0.001), Var(m.SFLOWC("BD")), Var(m.POLSCALES("SSFLOW")),
                              Op(44), Var(o.POLSITESEG("BD", 1, "SSFLOW")), Var(o.POLSITESEG("BD", 2, "SSFLOW")), Op(0)}));
    ExpectGolden(m, m.GroupBase(), {"VQ_Eqn565", kPolymer, {Op(1), Var(m.SMOMC)}});
    // 558 over segments, sites, then attributes; 559 over sites and attributes.
    EXPECT_EQ(NamesIn(m, kPolymer, kPolymer),
              (std::vector<std::string>{"VQ_Eqn516", "VQ_Eqn517", "VQ_Eqn517", "VQ_Eqn518", "VQ_Eqn519", "VQ_Eqn520",
                                        "VQ_Eqn520", "VQ_Eqn521", "VQ_Eqn558", "VQ_Eqn558", "VQ_Eqn558", "VQ_Eqn558",
                                        "VQ_Eqn559", "VQ_Eqn559",
                                        "VQ_Eqn562", "VQ_Eqn563", "VQ_Eqn563", "VQ_Eqn565"}));
  }
  {
    // The feed holds BD and SMOM alone, while the block has STY and BD with its full selection.
    // The port-to-port ties run over what both ports hold, the ties of the block's own segment
    // flows over its whole segment set.
    Block b(PSV_BASEFactory(),
            Options(Polymer({{"SEGMENTS", "STY,BD"}, {"IN_F.SEGMENTS", "BD"}, {"IN_F.ATTS", "SMOM"}}), {"WATER"}));
    ASSERT_EQ(b.Problems(), std::vector<std::string>{});
    VQ_PSV_BASE& m = *b;
    const std::vector<std::string> names = NamesIn(m, kPolymer, kPolymer);
    EXPECT_EQ(std::count(names.begin(), names.end(), "VQ_Eqn552"), 1);  // BD and SFLOW
    EXPECT_EQ(std::count(names.begin(), names.end(), "VQ_Eqn553"), 1);  // SMOM
    EXPECT_EQ(std::count(names.begin(), names.end(), "VQ_Eqn555"), 2);  // every segment of the block
    const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn552");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Tokens(m, e->begin, e->end),
              (std::vector<T>{Op(20), Var(m.OUT_P.POLSEG("BD", "SFLOW")), Var(m.IN_F.POLSEG("BD", "SFLOW"))}));
  }
}

// Streams by the options that build them; the members are the block's after its run.
struct GoldenCase {
  Sets sets;
  std::vector<std::string> components;
  // A function and not a ready list, because the tokens point at members such as FSW(1) that exist
  // only once the block has run under the case's options.
  std::function<std::vector<Golden>(VQ_PSV_BASE&)> goldens;
};

TEST_F(PsvBaseVariants, GoldenStreams) {
  const GoldenCase cases[] = {
      // A vapour alone: VF fixed at 1 by the plus form, LF at 0 by the one-operand form.
      {{{"FLOW_CALC", "Schmidt-Westphal"}, {"VALIDPHASES", "Vapor-Only"}},
       {"WATER"},
       [](VQ_PSV_BASE& m) -> std::vector<Golden> {
         VQ_PSV_SW& v = m.FSW(1);
         return {{"VQ_Eqn337", kChain, {Op(19), Real(-1.0), Var(v.VF)}},
                 {"VQ_Eqn338", kChain, {Op(1), Var(v.LF)}},
                 {"VQ_Eqn340", kChain, {Op(20), Var(v.HL), Var(m.H_OUT)}}};
       }},
      {{{"FLOW_CALC", "Ideal HEM (DIERS)"}, {"TRUECOMPS", "Yes"}},
       {"WATER", "N2"},
       [](VQ_PSV_BASE& m) -> std::vector<Golden> {
         // The entropy tie pairs F with the block's S_IN and FTVC with the variant's S_IN, so it
         // counts four non-zeros. The total after it holds F, FTVC and one GENVC per component, 2
         // + 2 = 4 here.
         return {{"VQ_Eqn372",
                  kChain,
                  {Op(20), Op(21), Var(m.IN_F.F), Var(m.S_IN), Op(21), Var(m.FTVC), Var(m.FHEMD(1).S_IN)}},
                 {"VQ_Eqn373",
                  kChain,
                  {Op(20), Var(m.IN_F.F), Op(21), Var(m.FTVC), Op(20), Real(1.0), Op(44), Var(m.GENVC("WATER")),
                   Var(m.GENVC("N2")), Op(0)}}};
       }},
      // Without components the sum is empty: still F and FTVC, 2 non-zeros.
      {{{"FLOW_CALC", "Ideal HEM (DIERS)"}, {"TRUECOMPS", "Yes"}},
       {},
       [](VQ_PSV_BASE& m) -> std::vector<Golden> {
         return {{"VQ_Eqn373", kChain, {Op(20), Var(m.IN_F.F), Op(21), Var(m.FTVC), Op(20), Real(1.0), Op(44), Op(0)}}};
       }},
      {{{"FLOW_CALC", "Ideal HEM (Simpson)"}, {"TRUECOMPS", "Yes"}},
       {"WATER"},
       [](VQ_PSV_BASE& m) -> std::vector<Golden> {
         return {{"VQ_Eqn428",
                  kChain,
                  {Op(20), Op(21), Var(m.FHEMS(1).S_IN), Var(m.FTVC), Op(21), Var(m.IN_F.F), Var(m.S_IN)}}};
       }},
      {{{"FLOW_CALC", "Diener"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
       {"WATER"},
       [](VQ_PSV_BASE& m) -> std::vector<Golden> {
         // BETAO stands in the stream twice, once as the first liquid's share and once inside 1 -
         // BETAO for the second, so there are five variable tokens but four distinct variables.
         return {{"VQ_Eqn464",
                  kChain,
                  {Op(20), Real(1.0), Op(21), Var(m.FDIENER(1).RHOLO), Op(19), Op(22), Var(m.BETAO), Var(m.RHOL1O), Op(22),
                   Op(20), Int(1), Var(m.BETAO), Var(m.RHOL2O)}}};
       }},
      {Polymer({}),
       {"WATER"},
       [](VQ_PSV_BASE& m) -> std::vector<Golden> {
         return {{"VQ_Eqn554",
                  kPolymer,
                  {Op(20), Op(22), Op(21), Real(0.001), Var(m.ZMOMC), Var(m.POLSCALES("ZMOM")),
                   Var(m.OUT_P.POLSCALAR("ZMOM"))}}};
       }},
      {Polymer({{"SITES", "1,2"}}),
       {"WATER"},
       [](VQ_PSV_BASE& m) -> std::vector<Golden> {
         // With sites the scale key changes from ZMOM to SZMOM and the single product attribute
         // becomes a sum over the sites; the factor 0.001 and ZMOMC stay as they are in 554.
         return {{"VQ_Eqn562",
                  kPolymer,
                  {Op(20), Op(22), Op(21), Real(0.001), Var(m.ZMOMC), Var(m.POLSCALES("SZMOM")), Op(44),
                   Var(m.OUT_P.POLSITE(1, "SZMOM")), Var(m.OUT_P.POLSITE(2, "SZMOM")), Op(0)}}};
       }},
  };
  for (const GoldenCase& c : cases) {
    Block b(PSV_BASEFactory(), Options(c.sets, c.components));
    ASSERT_EQ(b.Problems(), std::vector<std::string>{});
    for (const Golden& g : c.goldens(*b)) ExpectGolden(*b, b->GroupBase(), g);
  }
  // The division makes the first liquid's share, its output first.
  Block b(PSV_BASEFactory(), Options({{"FLOW_CALC", "Diener"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {"WATER"}));
  VQ_PSV_BASE& m = *b;
  // 463 is a procedure object, hence the suffix and the skipped first token. BETAO is LF1O divided
  // by LFO: 0.3 of the first liquid in 0.4 of liquid gives 0.75.
  const VQ_RecordedEquation* beta = FindEquation(m, "VQ_Eqn463");
  ASSERT_NE(beta, nullptr);
  EXPECT_EQ(beta->equation->Suffix(), "[1]");
  EXPECT_EQ(beta->equation->Group(), m.GroupBase() + kChain);
  EXPECT_EQ(Tokens(m, beta->begin + 1, beta->end), (std::vector<T>{Var(m.BETAO), Var(m.LF1O), Var(m.LFO)}));
}

// Elements that do not exist. With true components the apparent liquid and two-phase models are
// never made: their polymer triples name element 1 of an empty array, which stays empty. POLSCALES
// and the product's attributes hold only the attributes selected.
TEST_F(PsvBaseVariants, ElementsThatDoNotExistFailBothPasses) {
  // The first two entries ask for true components, so the polymer triples name PLIQ or PFLASH2
  // models that this choice does not make. The other three narrow the selected attributes and
  // leave out ZMOM, SFLOW or SZMOM, which the equations name all the same.
  const struct {
    Sets sets;
    std::vector<std::string> named;
    std::vector<const char*> empty;
  } cases[] = {
      {Polymer({{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "Yes"}, {"INLETSTAGPRESSURE", "No"}}),
       {"PLIQIN(1)", "PLIQ(1)", "PLIQO(1)"},
       {"PLIQIN", "PLIQ", "PLIQO"}},
      {Polymer({{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}, {"INLETSTAGPRESSURE", "No"}}),
       {"PFLASH2IN(1)", "PFLASH2(1)", "PFLASH2O(1)"},
       {"PFLASH2IN", "PFLASH2", "PFLASH2O"}},
      {Polymer({{"POLYATTSEL", "SFLOW"}}), {"POLSCALES(ZMOM)", "OUT_P.POLSCALAR(ZMOM)"}, {}},
      {Polymer({{"POLYATTSEL", "ZMOM"}}), {"POLSCALES(SFLOW)", "OUT_P.POLSEG(STY,SFLOW)"}, {}},
      {Polymer({{"SITES", "1"}, {"POLYATTSEL", "SSFLOW,SSMOM"}}), {"POLSCALES(SZMOM)", "OUT_P.POLSITE(1,SZMOM)"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named.front());
    Block b(PSV_BASEFactory(), Options(c.sets, {"WATER"}));
    VQ_PSV_BASE& m = *b;
    // Counting and building each fail on their own, naming the element.
    EXPECT_LT(CountOnly(m).equations, 0);
    for (const auto& n : c.named) EXPECT_TRUE(ErrorMentions(m, n)) << n << ::testing::PrintToString(m.Errors());
    EXPECT_LT(BuildOnly(m), 0);
    for (const auto& n : c.named) EXPECT_TRUE(ErrorMentions(m, n)) << n << ::testing::PrintToString(m.Errors());
    // Naming element 1 must not create it as a side effect, so the array is still empty after both
    // passes.
    for (const char* array : c.empty) EXPECT_EQ(dynamic_cast<VQ_Matrix&>(*m.Child(array)).Size(), 0) << array;
  }
}

// The building pass with each of its allocations failing in turn, until one pass has them all:
// a procedure object that cannot be had makes the pass negative and names its call, and nothing
// is left behind.
TEST_F(PsvBaseVariants, ProcedureObjectsThatCannotBeAllocated) {
  // Two liquids under Diener bring in the division 463, and VISCCORR the viscosity 550, so the
  // pass has two different procedure objects to fail on.
  Block b(PSV_BASEFactory(), Options(Polymer({{"FLOW_CALC", "Diener"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"},
                                              {"VISCCORR", "Yes"}}),
                                     {"WATER"}));
  ASSERT_EQ(b.Problems(), std::vector<std::string>{});
  VQ_PSV_BASE& m = *b;
  ASSERT_GE(CountOnly(m).equations, 0);
  ASSERT_GE(BuildOnly(m), 0);
  // The count is taken with a finished pass in place, because a later whole pass leaves as many
  // equations behind; a count taken before the first pass would not come out even with it.
  const long live = vq_alloc::LiveBlocks();  // with the equations of one whole pass
  bool complete = false;
  // n is the number of the allocation that failed. The callback runs a whole pass after it, so
  // blocks lost in the failed pass would show up as a difference from live.
  const std::set<std::string> named = CallsWithoutMemory(m, complete, [&](long n) {
    // A whole pass after the failed one holds what the first did: the failed one left nothing.
    EXPECT_GE(BuildOnly(m), 0);
    EXPECT_EQ(vq_alloc::LiveBlocks(), live) << "allocation " << n << " failing";
  });
  EXPECT_TRUE(complete);
  EXPECT_TRUE(named.count("VQ_Eqn463"));
  EXPECT_TRUE(named.count("VQ_Eqn550"));
}

// Each method under the driver: the block's own chain begins where its table says.
TEST_F(PsvBaseVariants, TheDriverRunsEveryMethod) {
  // No phases or true components are given, so these are the starts for vapour with liquid and
  // apparent components: 375, 401, 434 and 452, not the 371, 397, 427 and 445 of true components.
  const struct {
    const char* method;
    const char* first;
  } methods[] = {{"Incompressible Fluid", "VQ_Eqn321"}, {"Compressible Fluid", "VQ_Eqn326"},
                 {"Schmidt-Westphal", "VQ_Eqn345"},     {"Ideal HEM (DIERS)", "VQ_Eqn375"},
                 {"Henry-Fauske Frozen", "VQ_Eqn401"},  {"Ideal HEM (Simpson)", "VQ_Eqn434"},
                 {"Diener", "VQ_Eqn452"},               {"Leung-Grolmes", "VQ_Eqn478"}};
  for (const auto& c : methods) {
    SCOPED_TRACE(c.method);
    // Single quotes carry the spaces and parentheses of a method's text through the shell as one
    // argument.
    DriverRun r = Driver(std::string("PSV_BASE --components WATER,N2 --json --set 'FLOW_CALC=") + c.method + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    nlohmann::json j = nlohmann::json::parse(r.out);
    std::vector<std::string> chain;
    // The printed group is already the offset, so it is compared with kChain directly. The empty
    // model path keeps out the variant's own equations.
    for (const auto& e : j["equations"])
      if (e["model"] == "" && e["group"] == kChain) chain.push_back(e["name"].get<std::string>());
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain.front(), c.first);
  }
}

}  // namespace psv_base_variants_test
}  // namespace
