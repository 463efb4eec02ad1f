// The relief-valve block: its registrations, option types, which of its zero-or-one sub-model
// arrays hold their element under the options, the true-component switch, the distribution
// points and their union, the polymer scales, what it hands its variants and sub-models (and
// what happens when it names an element that does not exist yet), its sums, and the driver.
#include <nlohmann/json.hpp>
#include <set>

#include "models/relief/psv_base.h"
#include "relief_cases.h"

namespace {
namespace psv_base_test {

class PsvBase : public LeakGuarded {};

using Block = FactoryMade<VQ_PSV_BASE, PSV_BASEFactory>;

// The order matters: Holding reports in it, and the expected lists below are compared element by
// element. A name sits at registration offset 165 + 2k, with k counted from 0, because its index
// set takes the offset before it. PPURGE has k = 18, so 201, and FHEMS_STAG has k = 27, so 219.
const char* const kArrays[] = {"PVAPIN", "PLIQIN",  "PELIQIN", "PFLASH2IN", "PEFLASH2IN", "PFLASH3IN", "PVAP",
                               "PLIQ",   "PELIQ",   "PFLASH2", "PEFLASH2",  "PFLASH3",    "PVAPO",     "PLIQO",
                               "PELIQO", "PFLASH2O", "PEFLASH2O", "PFLASH3O", "PPURGE",   "FSIMPLE",   "FVAP",
                               "FSW",    "FHFF",    "FHEMD",   "FHEMS",     "FDIENER",    "FSC",       "FHEMS_STAG"};

// The arrays that hold an element, in registration order.
std::vector<std::string> Holding(const VQ_PSV_BASE& m) {
  std::vector<std::string> out;
  // The cast is to a reference, so a name registered as something other than a VQ_Matrix throws
  // std::bad_cast and does not pass for an empty array.
  for (const char* name : kArrays)
    if (dynamic_cast<VQ_Matrix&>(*m.Child(name)).Size() > 0) out.push_back(name);
  return out;
}


// Rounds of the block's own assignments until no array gains or loses an element; the rounds it took.
int Settle(VQ_PSV_BASE& m) {
  // The answer is the number of the first round that changed nothing, so it is at least 2 when
  // round 1 made an element. Eight rounds without such a round give -1. Only the presence of
  // elements is compared; the values inside them may still be moving when this returns.
  for (int round = 1; round <= 8; ++round) {
    std::vector<std::string> before = Holding(m);
    vq_runtime::BeginRound();
    m.ExecuteAssignments(1, 0);
    if (Holding(m) == before) return round;
  }
  return -1;
}

TEST_F(PsvBase, RegistrationAnchorsInEveryGroup) {
  VQ_Container* c = PSV_BASEFactory();
  // 242 members means offsets 0 to 241, and RARRAY is the last of them. The anchors are spread
  // over the registration groups, so a member added or dropped between two of them moves the later
  // offsets and fails here.
  ExpectMembers(*c, 242,
                {{0, "ATTSET", nullptr}, {4, "DISTRIBUTION", "Switch for Polymer MWD"}, {25, "ZMOM_SCALE", nullptr},
                 {26, "VALIDPHASES", "Valid phases"}, {28, "FLOW_CALC", "Flow calculation method"},
                 {38, "FLOWPHASE", nullptr}, {39, "H0", "Stagnation enthalpy"},
                 {45, "CRITICAL_FLOW", "Critical flow flag (1=critical)"},
                 {67, "Z_OUT", "Outler mixture mole fraction"}, {150, "FIN", nullptr}, {153, "CHEMID", nullptr},
                 {163, "CHEMISTRYNAME", "Name of the Global Structure of Electrolyte Chemistry Information"},
                 {164, "VQ_PVAPIN_SET1", nullptr}, {165, "PVAPIN", nullptr}, {200, "VQ_PPURGE_SET1", nullptr},
                 {201, "PPURGE", nullptr}, {202, "VQ_FSIMPLE_SET1", nullptr}, {219, "FHEMS_STAG", nullptr},
                 {220, "CATALYST_IN_FEED", "Yes if feed stream contains any ZN catalyst"}, {239, "RSET", nullptr},
                 {240, "VQ_RARRAY_SET1", nullptr}, {241, "RARRAY", nullptr}});
  ExpectPolymerPorts(*c, {{151, "IN_F", "Feed (Required)", VQ_DIR_INLET},
                          {152, "OUT_P", "Product (Required)", VQ_DIR_OUTLET}});
  // Every index set comes right before its array: the 28 sub-model arrays and RARRAY.
  EXPECT_EQ(IndexSetsBeforeTheirArrays(*c), 29);
  EXPECT_STREQ(VQ_PSV_BASE::VQ_ContainerId(), "Model PSV_BASE\tV8.8");
  c->Release();
}

TEST_F(PsvBase, OptionTypes) {
  auto list = [](const VQ_STRINGPARAMETER& o) {
    std::vector<std::string> out;
    for (VQ_StringSetIter i(o.VQ_DefaultVALID()->set()); i.Next();) out.push_back(i.v());
    return out;
  };
  Block block;
  VQ_PSV_BASE& m = *block;
  // A flow option that belongs to no block. Comparing its pointers with those of m.FLOW_CALC shows
  // that both reach the same list and default objects, which equal texts alone would not show.
  VQ_FLOWMETHODS_PSV_BASE flow;
  EXPECT_EQ(list(m.FLOW_CALC),
            (std::vector<std::string>{"Compressible Fluid", "Diener", "Henry-Fauske Frozen", "Ideal HEM (DIERS)",
                                      "Ideal HEM (Simpson)", "Incompressible Fluid", "Leung-Grolmes", "Schmidt-Westphal"}));
  EXPECT_EQ(list(m.FLASH_CALC), (std::vector<std::string>{"Constant Enthalpy", "Constant Entropy"}));
  EXPECT_EQ(list(m.FLOW_CONNECTED), (std::vector<std::string>{"Connected", "Disconnected"}));
  EXPECT_EQ(list(m.STAGCALC), (std::vector<std::string>{"Ideal HEM (Simpson)", "Shortcut"}));
  // One list and one default per type, whichever option asks.
  EXPECT_EQ(flow.VQ_DefaultVALID(), m.FLOW_CALC.VQ_DefaultVALID());
  EXPECT_EQ(flow.VQ_DefaultVALUE(), m.FLOW_CALC.VQ_DefaultVALUE());
  EXPECT_NE(flow.VQ_DefaultVALID(), m.STAGCALC.VQ_DefaultVALID());
  const struct {
    VQ_STRINGPARAMETER& option;
    const char* text;
  } defaults[] = {{m.FLOW_CALC, "Incompressible Fluid"},
                  {m.FLASH_CALC, "Constant Enthalpy"},
                  {m.FLOW_CONNECTED, "Connected"},
                  {m.STAGCALC, "Shortcut"}};
  for (const auto& d : defaults) {
    EXPECT_STREQ(d.option.VQ_DefaultVALUE()->text(), d.text);
    EXPECT_STREQ(d.option.v(), d.text);
  }
  // Before its assignments the block has no sub-model, whatever the options report.
  EXPECT_EQ(Holding(m), std::vector<std::string>{});
}

// Which arrays hold element 1 once the rounds settle, and the true-component switch.
struct SelectionCase {
  const char* label;
  // Three lists in order: the block's options, the components, and the options of the component
  // list. Texts in the third list end an item with a double quote, so the text FIRST"SECOND" names
  // two chemistries.
  Given given;
  const char* flowText;  // a FLOW_CALC text the host let through, or null
  std::vector<std::string> holding;
  const char* trueComps;
};

void ExpectSelection(const SelectionCase& c) {
  SCOPED_TRACE(c.label);
  Block block;
  VQ_PSV_BASE& m = *block;
  Prepare(m, c.given);
  if (c.flowText) m.FLOW_CALC.SetCurrentValue(c.flowText);
  EXPECT_GT(Settle(m), 0);
  EXPECT_EQ(Holding(m), c.holding);
  EXPECT_STREQ(m.TRUECOMPS.v(), c.trueComps);
}

// The flow array follows FLOW_CALC without regard to case, as leung-grolmes still gives FSC. A
// text that matches no method leaves the property models in place and the flow arrays empty.
TEST_F(PsvBase, SubModelSelection) {
  // In these cases an array ending in IN is held only with INLETSTAGPRESSURE at No, while the
  // unmarked and the O models are there either way. PPURGE needs N2 among the components and
  // phases other than Liquid-Only. FHEMS_STAG needs the static inlet together with STAGCALC at
  // Ideal HEM (Simpson). So vapour, No and N2 give PVAPIN, PVAP, PVAPO and PPURGE, plus the
  // FSIMPLE of the default method.
  const SelectionCase cases[] = {
      {"defaults", {{}, {"A", "B"}}, nullptr, {"PFLASH2", "PFLASH2O", "FSIMPLE"}, "No"},
      {"Simpson with the stagnation variant",
       {{{"FLOW_CALC", "Ideal HEM (Simpson)"}, {"INLETSTAGPRESSURE", "No"}, {"STAGCALC", "Ideal HEM (Simpson)"}}, {"A"}},
       nullptr, {"PFLASH2IN", "PFLASH2", "PFLASH2O", "FHEMS", "FHEMS_STAG"}, "No"},
      {"Simpson, shortcut stagnation",
       {{{"FLOW_CALC", "Ideal HEM (Simpson)"}, {"INLETSTAGPRESSURE", "No"}}, {"A"}}, nullptr,
       {"PFLASH2IN", "PFLASH2", "PFLASH2O", "FHEMS"}, "No"},
      {"vapour, stagnation inlet", {{{"VALIDPHASES", "Vapor-Only"}}, {"A"}}, nullptr, {"PVAP", "PVAPO", "FSIMPLE"}, "No"},
      {"vapour, static inlet, N2", {{{"VALIDPHASES", "Vapor-Only"}, {"INLETSTAGPRESSURE", "No"}}, {"A", "N2"}}, nullptr,
       {"PVAPIN", "PVAP", "PVAPO", "PPURGE", "FSIMPLE"}, "No"},
      {"three phases, N2, Diener", {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"FLOW_CALC", "Diener"}}, {"N2"}}, nullptr,
       {"PFLASH3", "PFLASH3O", "PPURGE", "FDIENER"}, "No"},
      {"liquid, N2: no purge", {{{"VALIDPHASES", "Liquid-Only"}, {"FLOW_CALC", "leung-grolmes"}}, {"N2", "A"}}, nullptr,
       {"PLIQ", "PLIQO", "FSC"}, "No"},
      {"a method outside the list", {{}, {"A"}}, "Orifice", {"PFLASH2", "PFLASH2O"}, "No"},
  };
  for (const auto& c : cases) ExpectSelection(c);
}

TEST_F(PsvBase, TrueComponentSwitch) {
  // TRUECOMPS turns Yes when three things meet: a chemistry that is really named, TRUE-COMP at
  // Yes, and phases of Vapor-Liquid or Liquid-Only. The PE arrays then hold the element in place
  // of their P counterparts, so PFLASH2 gives way to PEFLASH2. Vapour alone and three phases keep
  // the P arrays even with this same chemistry.
  const std::vector<std::pair<std::string, std::string>> chemistry = {{"CHEMISTRY", "GLOBAL\""}, {"TRUE-COMP", "Yes\""}};
  const SelectionCase cases[] = {
      {"two phases with a chemistry", {{}, {"A"}, chemistry}, nullptr, {"PEFLASH2", "PEFLASH2O", "FSIMPLE"}, "Yes"},
      {"liquid, static inlet, chemistry",
       {{{"VALIDPHASES", "Liquid-Only"}, {"INLETSTAGPRESSURE", "No"}}, {"A"}, chemistry}, nullptr,
       {"PELIQIN", "PELIQ", "PELIQO", "FSIMPLE"}, "Yes"},
      {"three phases keep apparent components", {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {"A"}, chemistry}, nullptr,
       {"PFLASH3", "PFLASH3O", "FSIMPLE"}, "No"},
      {"vapour keeps apparent components", {{{"VALIDPHASES", "Vapor-Only"}}, {"A"}, chemistry}, nullptr,
       {"PVAP", "PVAPO", "FSIMPLE"}, "No"},
      {"no chemistry named", {{}, {"A"}, {{"CHEMISTRY", "<none>\""}, {"TRUE-COMP", "Yes\""}}}, nullptr,
       {"PFLASH2", "PFLASH2O", "FSIMPLE"}, "No"},
      {"no chemistry at all", {{}, {"A"}, {{"TRUE-COMP", "Yes\""}}}, nullptr, {"PFLASH2", "PFLASH2O", "FSIMPLE"}, "No"},
      {"apparent approach", {{}, {"A"}, {{"CHEMISTRY", "GLOBAL\""}, {"TRUE-COMP", "No\""}}}, nullptr,
       {"PFLASH2", "PFLASH2O", "FSIMPLE"}, "No"},
  };
  for (const auto& c : cases) ExpectSelection(c);
}

// A chemistry the simulation knows, under the name the block makes of the component list's.
void Chemistry(const char* name) { vq_runtime::RegisterStructure(name, *new VQ_CHEMISTRY(true)); }

TEST_F(PsvBase, TheChemistryIsTheLastNamed) {
  // Only SECOND is known to the simulation. It is registered under the full name, prefix included,
  // before the rounds that look for it.
  Chemistry("Chemistry.SECOND");
  Block block;
  VQ_PSV_BASE& m = *block;
  Prepare(m, {{}, {"A"}, {{"CHEMISTRY", "FIRST\"SECOND\""}, {"TRUE-COMP", "Yes\""}}});
  Settle(m);
  EXPECT_STREQ(m.CHEMID.v(), "Chemistry.SECOND");
  EXPECT_STREQ(m.CHEMISTRYNAME.v(), "Chemistry.SECOND");
  EXPECT_STREQ(m.TRUECOMPS.v(), "Yes");
  // The electrolyte flashes get the phases, the chemistry and their switches.
  VQ_PROPS_EFLASH& e = m.PEFLASH2(1);
  EXPECT_STREQ(e.VALIDPHASES.v(), "Vapor-Liquid");
  EXPECT_STREQ(e.CHEMISTRYNAME.v(), "Chemistry.SECOND");
  for (VQ_YESNO* option : {&e.TRUECOMPS, &e.YESNO2, &e.YESNO3}) EXPECT_STREQ(option->v(), "Yes");
}

// The global parameters as the user sets them, with the block's polymer switch.
void Distribution(VQ_PSV_BASE& m, const char* on, int points, int upper) {
  // Assignments made while this object lives count as the user's. It goes out of scope on return,
  // so the rounds the caller runs next are outside it.
  vq_runtime::VQ_UserAssignment user;
  VQ_Value onText(on, 0u), yes("yes", 0u), n(points, 0u), top(upper, 0u);
  (*m.DISTRIBUTION).VALUE().Assign(&onText);
  m.POLYMER_IN_FEED.VALUE().Assign(&yes);
  (*m.NPTSMWD).VALUE().Assign(&n);
  (*m.UPPER).VALUE().Assign(&top);
}

std::vector<int> Values(VQ_ARRAY_I<VQ_INTEGERPARAMETER>& a) {
  std::vector<int> out;
  for (VQ_IntegerSetIter i(VQ_IntSetValue(1, a.Size())); i.Next();) out.push_back(a(i.v()).v());
  return out;
}

TEST_F(PsvBase, DistributionPointsAndTheirUnion) {
  Block block;
  VQ_PSV_BASE& m = *block;
  Prepare(m, {{}, {"A"}});
  Distribution(m, "on", 100, 100000);
  Settle(m);
  std::vector<int> r = Values(m.RARRAY);
  ASSERT_EQ(r.size(), 100u);
  // Point i is 10 to the power 5i/100 cut down to a whole number, 5 being the logarithm of the
  // upper limit. Point 6 is 1.995 and gives 1, point 7 is 2.24 and gives 2, point 10 is 3.16 and
  // gives 3.
  EXPECT_EQ(std::vector<int>(r.begin(), r.begin() + 10), (std::vector<int>{1, 1, 1, 1, 1, 1, 2, 2, 2, 3}));
  EXPECT_EQ(r[19], 10);
  EXPECT_EQ(r[99], 100000);
  // The union drops repeats. Value 1 occurs six times, 2 and 3 three times, 5 and 7 twice, which
  // makes 5 + 2 + 2 + 1 + 1 = 11 repeats among 100 points. Both ports must hold the same 89
  // values.
  EXPECT_EQ(SizeOfSet(m.RSET.v()), 89);
  EXPECT_EQ(SizeOfSet(m.IN_F.RSET.v()), 89);
  EXPECT_EQ(SizeOfSet(m.OUT_P.RSET.v()), 89);

  // The union is of the current values, in one kept result that every call rebuilds.
  Distribution(m, "On", 3, 100000);
  Settle(m);
  {
    vq_runtime::VQ_UserAssignment user;
    for (int i : {1, 2, 3}) {
      // Gives the elements 2, 5 and 2, so the union has a repeat to drop and comes out as 2,5.
      VQ_Value v(i == 2 ? 5 : 2, 0u);
      m.RARRAY(i).VALUE().Assign(&v);
    }
  }
  VQ_SetValue& u = m.UnionFn168325080();
  EXPECT_EQ(u.Display(), "2,5");
  EXPECT_EQ(&m.UnionFn168325080(), &u);
  Distribution(m, "Off", 3, 100000);
  EXPECT_EQ(SizeOfSet(m.UnionFn168325080()), 0);
  // u refers to the kept result, so the rebuild by the call just above empties what u shows too.
  // No round ran in between: the function looks at the switch itself.
  EXPECT_EQ(SizeOfSet(u), 0);
}

TEST_F(PsvBase, DistributionPointsThatCannotBeHad) {
  const struct {
    const char* label;
    const char* on;
    int points, upper;
    const char* error;  // in the refusals or the block's errors, or null
  } cases[] = {
      {"off", "Off", 100, 100000, nullptr},
      {"no points", "On", 0, 100000, nullptr},
      {"negative points", "On", -4, 100000, nullptr},
      {"more points than an array holds", "On", 2000000, 100000, "VQ_RARRAY_SET1"},
      {"an upper limit without a logarithm", "On", 10, 0, "UPPER 0 is below 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Block block;
    VQ_PSV_BASE& m = *block;
    Prepare(m, {{}, {"A"}});
    Distribution(m, c.on, c.points, c.upper);
    vq_runtime::BeginRound();
    m.ExecuteAssignments(1, 0);
    std::string problems;
    for (const auto& r : vq_runtime::Refusals()) problems += r.target + ": " + r.reason + "\n";
    for (const auto& e : m.Errors()) problems += e + "\n";
    // A case without an expected text must stay silent: zero or negative points and a switched-off
    // distribution are ordinary ways to have no points.
    if (c.error) EXPECT_NE(problems.find(c.error), std::string::npos) << problems;
    else EXPECT_EQ(problems, "");
    EXPECT_EQ(m.RARRAY.Size(), 0);
    EXPECT_EQ(SizeOfSet(m.RSET.v()), 0);
  }
}

// The sites come from the component list's option: below 1 none, too many refused with the reason.
TEST_F(PsvBase, SitesFromTheComponentList) {
  const struct {
    const char* sites;
    int members;
    bool refused;
  } cases[] = {{"3\"", 3, false}, {"0\"", 0, false}, {"-2\"", 0, false}, {"", 0, false}, {"20000000\"", 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sites);
    Block block;
    VQ_PSV_BASE& m = *block;
    Prepare(m, {{}, {"A"}, {{"SITES", c.sites}}});
    vq_runtime::BeginRound();
    m.ExecuteAssignments(1, 0);
    EXPECT_EQ(SizeOfSet(m.SITES.v()), c.members);
    bool refused = false;
    // Statement number and target are both checked, so a refusal met elsewhere in the round does
    // not count. A refused size leaves SITES empty, as the 0 members expected for 20000000 show.
    for (const auto& r : vq_runtime::Refusals()) refused |= r.n == 187 && r.target == "SITES";
    EXPECT_EQ(refused, c.refused);
  }
}

// Records of one round with the log on.
std::vector<VQ_AssignmentRecord> LoggedRound(VQ_PSV_BASE& m) {
  // The log belongs to the runtime and not to the block, so it is emptied before the round and
  // again after the copy is taken. A second call on the same block runs the next round, which
  // ElementsThatDoNotExistYet relies on.
  vq_runtime::SetLogging(true);
  vq_runtime::Log().clear();
  vq_runtime::BeginRound();
  m.ExecuteAssignments(1, 0);
  std::vector<VQ_AssignmentRecord> out = vq_runtime::Log();
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
  return out;
}

std::set<int> Numbers(const std::vector<VQ_AssignmentRecord>& records) {
  std::set<int> out;
  // Refused statements are recorded too, so a number in this set means that the statement was
  // reached, not that its value landed. Repeats collapse into one entry.
  for (const auto& r : records) out.insert(r.n);
  return out;
}

TEST_F(PsvBase, PolymerScalesByTheirKeys) {
  const struct {
    const char* attributes;
    std::vector<std::string> keys;
    std::set<int> sent, notSent;
  } cases[] = {
      {"SMOM\"ZMOM\"LCB\"", {"SMOM", "ZMOM"}, {197, 199}, {198, 200, 201, 202}},
      {"SSMOM\"SFLOW\"", {"SFLOW", "SSMOM"}, {198, 202}, {197, 199, 200, 201}},
      {"SZMOM\"SSFLOW\"", {"SSFLOW", "SZMOM"}, {200, 201}, {197, 198, 199, 202}},
  };
  // Every case selects two scale keys and expects two of the statements 197 to 202, with the other
  // four left out. LCB is an attribute without a scale key, so it drops out of POLSCALESET.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attributes);
    Block block;
    VQ_PSV_BASE& m = *block;
    Prepare(m, {{}, {"A"}, {{"POLY-ATT", c.attributes}}});
    std::set<int> numbers = Numbers(LoggedRound(m));
    std::vector<std::string> keys;
    for (VQ_StringSetIter k(m.POLSCALESET.v()); k.Next();) keys.push_back(k.v());
    EXPECT_EQ(keys, c.keys);
    for (int n : c.sent) EXPECT_TRUE(numbers.count(n)) << n;
    for (int n : c.notSent) EXPECT_FALSE(numbers.count(n)) << n;
  }
  Block block;
  VQ_PSV_BASE& m = *block;
  Prepare(m, {{}, {"A"}, {{"POLY-ATT", "SMOM\"ZMOM\"SSFLOW\""}}});
  LoggedRound(m);
  EXPECT_DOUBLE_EQ(m.POLSCALES("SMOM").v(), 1.0);
  EXPECT_DOUBLE_EQ(m.POLSCALES("ZMOM").v(), 0.001);
  EXPECT_DOUBLE_EQ(m.POLSCALES("SSFLOW").v(), 0.001);
}

// The flow bounds and the feed's matched reverse-flow state are fixed only without reverse flow;
// the discharge coefficient by the phases, the feed flow by the connection option.
TEST_F(PsvBase, BoundsAndSpecifications) {
  const struct {
    const char* label;
    std::vector<std::pair<std::string, std::string>> options;
    bool connected, reverse;
    // The numbers are statements of the block. 159, 160 and 161 follow the phases: vapour, liquid,
    // and vapour with liquid. 180 goes with the option FLOW_CONNECTED at Connected and 181 with
    // Disconnected.
    std::set<int> sent, notSent;
  } cases[] = {
      {"defaults, port not connected", {}, false, false, {151, 152, 153, 154, 161, 180},
       {155, 156, 157, 158, 159, 160, 181}},
      {"connected: the matched ones", {}, true, false, {155, 158}, {156, 157}},
      {"reverse flow", {}, true, true, {161}, {151, 152, 153, 154, 155, 158}},
      {"vapour, disconnected", {{"VALIDPHASES", "Vapor-Only"}, {"FLOW_CONNECTED", "Disconnected"}}, false, false,
       {159, 181}, {160, 161, 180}},
      {"liquid", {{"VALIDPHASES", "Liquid-Only"}}, false, false, {160}, {159, 161}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Block block;
    VQ_PSV_BASE& m = *block;
    Prepare(m, {c.options, {"A", "B"}});
    // The port needs its components and then SetDims before ZREV has an element B to mark as
    // matched.
    m.IN_F.ComponentList().SetComponents({"A", "B"});
    m.IN_F.SetDims();
    {
      vq_runtime::VQ_UserAssignment user;
      VQ_Value on(true, 0u);
      (*m.GLOBALRFLOW).VALUE().Assign(&on);
      // GLOBALRFLOW is on in every case, so reverse flow comes from PDRIVEN being on as well; the
      // global switch alone leaves the bounds fixed.
      if (c.reverse) m.PDRIVEN.VALUE().Assign(&on);
      if (c.connected) m.IN_F.CONNECTED.VALUE().Assign(&on);
      // Just these two states are marked as matched, in every case. Statements 155 and 158 follow
      // from them when the port is connected without reverse flow, while 156 and 157 stay out.
      m.IN_F.TREV.ISMATCHED().Assign(&on);
      m.IN_F.ZREV("B").ISMATCHED().Assign(&on);
    }
    std::set<int> numbers = Numbers(LoggedRound(m));
    for (int n : c.sent) EXPECT_TRUE(numbers.count(n)) << n;
    for (int n : c.notSent) EXPECT_FALSE(numbers.count(n)) << n;
  }
}

// Without polymer or catalyst the pass ends at 205; a catalyst alone reaches the product port's
// three catalyst statements and stops there.
TEST_F(PsvBase, WhereThePassEnds) {
  const struct {
    const char* label;
    const char* catalyst;
    int last;
  } cases[] = {{"neither", "No", 205}, {"catalyst alone", "Yes", 218}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Block block;
    VQ_PSV_BASE& m = *block;
    Prepare(m, {{{"CATALYST_IN_FEED", c.catalyst}}, {"A"}});
    std::set<int> numbers = Numbers(LoggedRound(m));
    // A std::set is sorted, so its last entry is the highest number reached. The catalyst case
    // jumps over 206 on its way to 218.
    EXPECT_EQ(*numbers.rbegin(), c.last);
    EXPECT_TRUE(numbers.count(205));
    EXPECT_FALSE(numbers.count(206));
  }
}

// A round of the block, then of each variant and property sub-model it holds, as the host runs them.
void TreeRound(VQ_PSV_BASE& m) {
  vq_runtime::BeginRound();
  m.ExecuteAssignments(1, 0);
  // An array without element 1 is passed over. The block's own round comes first because it makes
  // the elements and hands them their options.
  for (const char* name : kArrays)
    if (auto* e = dynamic_cast<VQ_ModelType*>(dynamic_cast<VQ_Matrix&>(*m.Child(name)).FindElement({"1"}))) {
      // The sets the block has handed down size the sub-model, so its arrays are dimensioned
      // before its own statements run.
      e->SetDims();
      e->ExecuteAssignments(1, 0);
    }
}

// What the block hands a variant beats the variant's own statements.
TEST_F(PsvBase, HandedValuesBeatTheVariantsOwn) {
  Chemistry("Chemistry.GLOBAL");
  Block block;
  VQ_PSV_BASE& m = *block;
  Prepare(m, {{{"FLOW_CALC", "Diener"}, {"CONSTANTSIGMA", "Yes"}, {"POLYMER_IN_FEED", "Yes"}},
              {"A"},
              {{"CHEMISTRY", "GLOBAL\""}, {"TRUE-COMP", "Yes\""}, {"SEGMENTS", "S1\"S2\""}}});
  // Three rounds give statements refused in the first, for want of their element, time to land,
  // and let the variant's own statements compete with them.
  for (int round = 0; round < 3; ++round) TreeRound(m);
  VQ_PSV_DIENER& d = m.FDIENER(1);
  EXPECT_STREQ(d.TRUECOMPS.v(), "Yes");
  EXPECT_STREQ(d.CHEMISTRYNAME.v(), "Chemistry.GLOBAL");
  EXPECT_STREQ(d.VALIDPHASES.v(), "Vapor-Liquid");
  EXPECT_STREQ(d.CONSTANTSIGMA.v(), "Yes");
  // The comparison is exact: the handed text is lower-case yes although the option was given as
  // Yes.
  EXPECT_STREQ(d.POLYMERPROP.v(), "yes");
  EXPECT_EQ(d.SEGMENTS.v().Display(), "S1,S2");

  Block other;
  VQ_PSV_BASE& s = *other;
  Prepare(s, {{{"FLOW_CALC", "Schmidt-Westphal"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMER_IN_FEED", "Yes"}},
              {"A"},
              {{"SEGMENTS", "S1\""}}});
  for (int round = 0; round < 3; ++round) TreeRound(s);
  EXPECT_STREQ(s.FSW(1).VALIDPHASES.v(), "Vapor-Liquid-Liquid");
  EXPECT_STREQ(s.FSW(1).POLYMERPROP.v(), "yes");
  EXPECT_STREQ(s.PFLASH3(1).POLYMERPROP.v(), "yes");
  EXPECT_EQ(s.PFLASH3O(1).SEGMENTS.v().Display(), "S1");
}

// A statement that names an element the pass-0 sets did not make is refused and logged; the next
// round lands it. With true components the apparent flash never exists and is refused every round.
TEST_F(PsvBase, ElementsThatDoNotExistYet) {
  Block block;
  VQ_PSV_BASE& m = *block;
  Prepare(m, {{{"VALIDPHASES", "Liquid-Only"}, {"POLYMER_IN_FEED", "Yes"}}, {"A"}});
  auto statement = [](const std::vector<VQ_AssignmentRecord>& records, int n) {
    for (const auto& r : records)
      if (r.n == n) return r;
    return VQ_AssignmentRecord{};
  };
  VQ_AssignmentRecord first = statement(LoggedRound(m), 234);
  EXPECT_EQ(first.n, 234);
  EXPECT_FALSE(first.accepted);
  EXPECT_EQ(first.note, "no such element");
  VQ_AssignmentRecord second = statement(LoggedRound(m), 234);
  EXPECT_TRUE(second.accepted);
  EXPECT_STREQ(m.PLIQ(1).POLYMERPROP.v(), "yes");

  Block other;
  VQ_PSV_BASE& t = *other;
  Prepare(t, {{{"POLYMER_IN_FEED", "Yes"}}, {"A"}, {{"CHEMISTRY", "GLOBAL\""}, {"TRUE-COMP", "Yes\""}}});
  for (int round = 0; round < 3; ++round) {
    std::vector<VQ_AssignmentRecord> records = LoggedRound(t);
    // Statements 238 and 240 name the apparent flashes, while true components make PEFLASH2 and
    // PEFLASH2O instead, so more rounds cannot help.
    EXPECT_FALSE(statement(records, 238).accepted) << round;
    EXPECT_FALSE(statement(records, 240).accepted) << round;
  }
  EXPECT_EQ(Holding(t), (std::vector<std::string>{"PEFLASH2", "PEFLASH2O", "FSIMPLE"}));
}

TEST_F(PsvBase, Sums) {
  Block block;
  VQ_PSV_BASE& m = *block;
  // No components, no sites: every sum is 0.
  VQ_StringSetIter none(VQ_StrSetValue("S1\""));
  // Next has to be called once so that the iterator stands on S1; Sigma244186728 takes it as the
  // segment to sum for.
  none.Next();
  for (double sum : {m.Sigma243658800(), m.Sigma243658832(), m.Sigma244144200(), m.Sigma244156680(),
                     m.Sigma244186568(), m.Sigma244186728(none), m.Sigma244187272()})
    EXPECT_EQ(sum, 0.0);
  Prepare(m, {{}, {"A", "B", "C"}});
  // k keeps counting across the three arrays: GEN gets 1, 2, 3, GENVC 4, 5, 6 and GENVCS 7, 8, 9.
  // Their sums are 6, 15 and 24, so a sum that reads the wrong array shows.
  int k = 0;
  for (VQ_ARRAY_S<VQ_NOTYPE>* a : {&m.GEN, &m.GENVC, &m.GENVCS})
    for (const char* c : {"A", "B", "C"}) a->operator()(c).SetCurrentValue(++k);
  for (const char* c : {"A", "B", "C"}) m.Z_PURGE(c).SetCurrentValue(0.25);
  EXPECT_DOUBLE_EQ(m.Sigma243658800(), 6.0);
  EXPECT_DOUBLE_EQ(m.Sigma243658832(), 0.75);
  EXPECT_DOUBLE_EQ(m.Sigma244144200(), 24.0);
  for (double genvc : {m.Sigma244156680(), m.Sigma244160264(), m.Sigma244164776(), m.Sigma244167784()})
    EXPECT_DOUBLE_EQ(genvc, 15.0);
  // The product port's site attributes over the block's sites.
  m.SITES.SetMembers(VQ_IntSetValue(1, 2));
  m.OUT_P.SITES.SetMembers(VQ_IntSetValue(1, 2));
  m.OUT_P.SEGMENTS.SetMembers(VQ_StrSetValue("S1\""));
  m.OUT_P.SITEATTS.SetMembers(VQ_StrSetValue("SSMOM\"SZMOM\""));
  m.OUT_P.SITESEGATTS.SetMembers(VQ_StrSetValue("SSFLOW\""));
  // The port's arrays get their elements from the sets above, so this has to come before the first
  // element is named.
  m.OUT_P.SetDims();
  // The attributes differ by powers of ten, which tells the sums apart: SZMOM gives 1 + 2 = 3,
  // SSMOM 10 + 20 = 30 and SSFLOW 100 + 200 = 300.
  for (int site : {1, 2}) {
    m.OUT_P.POLSITE(site, "SZMOM").SetCurrentValue(site);
    m.OUT_P.POLSITE(site, "SSMOM").SetCurrentValue(10.0 * site);
    m.OUT_P.POLSITESEG("S1", site, "SSFLOW").SetCurrentValue(100.0 * site);
  }
  EXPECT_DOUBLE_EQ(m.Sigma244186568(), 3.0);
  EXPECT_DOUBLE_EQ(m.Sigma244187272(), 30.0);
  EXPECT_DOUBLE_EQ(m.Sigma244186728(none), 300.0);
}

// The driver walks the chosen variant and the property models; one more round changes nothing.
TEST_F(PsvBase, TheTreeSettlesUnderTheDriver) {
  VQ_ModelType::m_trace = true;
  // The static inlet and the stagnation method bring in PFLASH2IN and FHEMS_STAG, N2 brings in
  // PPURGE, and the two reverse-flow switches are both on for the bound checked at the end.
  HostRun host(PSV_BASEFactory(), Options({{"FLOW_CALC", "Ideal HEM (Simpson)"},
                                           {"INLETSTAGPRESSURE", "No"},
                                           {"STAGCALC", "Ideal HEM (Simpson)"},
                                           {"GLOBALRFLOW", "true"},
                                           {"PDRIVEN", "true"}},
                                          {"WATER", "N2"}));
  host.Run();
  EXPECT_EQ(host.Errors(), std::vector<std::string>{});
  VQ_PSV_BASE& m = static_cast<VQ_PSV_BASE&>(host.Top());
  std::set<std::string> walked;
  for (const auto& d : host.Containers()) walked.insert(d.model->Path());
  for (const char* path : {"FHEMS(1)", "FHEMS_STAG(1)", "PFLASH2IN(1)", "PFLASH2(1)", "PFLASH2O(1)", "PPURGE(1)",
                           "FHEMS(1).FIT_SPECVOL", "IN_F", "OUT_P"})
    EXPECT_TRUE(walked.count(path)) << path;
  std::vector<std::string> before = Holding(m);
  vq_runtime::BeginRound();
  for (const auto& d : host.Containers()) d.model->ExecuteAssignments(1, 0);
  EXPECT_EQ(Holding(m), before);
  // The ports take the block's components, as a sub-model does.
  for (VQ_MATERIALPORTTBXREV* port : {&m.IN_F, &m.OUT_P}) {
    EXPECT_EQ(port->ComponentList().Components().v().Display(), "WATER,N2");
    EXPECT_EQ(port->ZREV.Size(), 2);
  }
  // Reverse flow leaves the flow bounds alone.
  EXPECT_LT(m.FLUX.Lower(), 0.0);
}

TEST_F(PsvBase, DriverShowsTheVariantsEquationsUnderItsPath) {
  DriverRun r = Driver("PSV_BASE --set FLOW_CALC=Compressible\\ Fluid --components WATER --json");
  ASSERT_EQ(r.status, 0) << r.err;
  nlohmann::json j = nlohmann::json::parse(r.out);
  std::set<std::string> models;
  int own = 0;  // the counts are the block's own, its equations those under the empty path
  for (const auto& e : j["equations"]) {
    models.insert(e["model"].get<std::string>());
    own += e["model"] == "";
  }
  // The property models are part of the tree but add no equation to the list: the paths that
  // appear are the block's own and its variant's.
  EXPECT_EQ(models, (std::set<std::string>{"", "FVAP(1)"}));
  EXPECT_GT(own, 0);
  EXPECT_EQ(j["counts"]["equations"], own);
}

}  // namespace psv_base_test
}  // namespace
