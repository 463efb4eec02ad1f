// The PVC reactor's assignments and helpers: the preset tables against their choice lists, the
// summation engine's loop over a counted range with a set that the range's member gives, and over
// the VCM fixture the records with their passes and kinds, the branches, the presets, the grid,
// the unions and the sums.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "models/polymer/pvc.h"
#include "models/polymer/pvc/pvc_presets.h"
#include "polymer_support.h"
#include "pvc_fixture.h"
#include "sums.h"

namespace {
namespace pvc_assign_test {

class PvcAssign : public LeakGuarded {};

std::vector<std::string> Members(const char* setText) {
  std::vector<std::string> out;
  for (VQ_StringSetIter i{VQ_StrSetValue(setText)}; i.Next();) out.push_back(i.v());
  return out;
}

// Every preset row names one choice of its list, whatever the case, and the list holds nothing
// else but "Custom": a row that missed its choice would fill no element.
template <class Row, std::size_t N>
void NamesItsChoices(const Row (&rows)[N], const char* list) {
  std::vector<std::string> left = Members(list);
  for (const Row& row : rows) {
    auto it = std::find_if(left.begin(), left.end(), [&](const std::string& c) { return SameText(c.c_str(), row.name); });
    ASSERT_NE(it, left.end()) << row.name;
    left.erase(it);
  }
  EXPECT_EQ(left, std::vector<std::string>{"Custom"});
}

TEST_F(PvcAssign, PresetRowsNameTheirChoices) {
  NamesItsChoices(pvc_presets::kAgitators, pvc_presets::kImpellers);
  NamesItsChoices(pvc_presets::kVessels, pvc_presets::kReactorSizes);
  EXPECT_EQ(Members(pvc_presets::kImpellers).size(), 8u);
  EXPECT_EQ(Members(pvc_presets::kReactorSizes).size(), 14u);
  EXPECT_EQ(pvc_presets::kGradeCount, 21);
}

// Side reactions as a sum over them reads them: a count, and for reaction i its phases and its
// rates over (phase, component).
struct Side {
  VQ_INTEGERPARAMETER count;
  VQ_STRINGSET components;
  VQ_STRINGSET phases[2];
  VQ_ARRAY_SS<VQ_NOTYPE> rate[2];
};
using vq_frame::Finder;
using vq_frame::Index;
using SideLoop = vq_frame::Loop<Side>;

// For the running component x[0]: i in 1..count, then p in the phases of reaction i.
const vq_frame::ListRow<Side> kSideRates{
    {SideLoop{nullptr, true, -1, SideLoop::kPlain, 0, [](Side& s) -> VQ_INTEGERPARAMETER& { return s.count; }},
     SideLoop{nullptr, false, -1, SideLoop::kPlain, 0, nullptr,
              [](Side& s, const Index* at) -> VQ_Set& { return s.phases[at[0].number - 1]; }}},
    2,
    "a",
    {[](Side& s, const Index* x, const Index* at, Finder& f) -> VQ_VarParam* {
      return f(s.rate[at[0].number - 1], at[1].name, x[0].name);
    }}};

// A value set as the host sets one between rounds: the records of the last round have lapsed.
template <class V>
void Put(VQ_VarParamProp& target, V x) {
  vq_runtime::BeginRound();
  VQ_Value v(x, 0u);
  ASSERT_EQ(target.Assign(&v), VQ_ASSIGN_OK);
}

TEST_F(PvcAssign, AListRunsOverACountedRangeAndTheSetEachMemberGives) {
  Side s;
  s.components.SetMembers(VQ_StrSetValue("A\"B\""));
  s.phases[0].SetMembers(VQ_StrSetValue("Liquid1\"Vapor\""));
  s.phases[1].SetMembers(VQ_StrSetValue("Liquid2\""));
  for (int i = 0; i < 2; ++i) s.rate[i].SetDim(s.phases[i], s.components);
  Put(s.rate[0]("Liquid1", "A"), 1.0);
  Put(s.rate[0]("Vapor", "A"), 2.0);
  Put(s.rate[0]("Liquid1", "B"), 100.0);
  Put(s.rate[1]("Liquid2", "A"), 40.0);
  Put(s.rate[1]("Liquid2", "B"), 300.0);
  const struct {
    int count;
    const char* component;
    double sum;
  } cases[] = {{0, "A", 0.0}, {1, "A", 3.0}, {2, "A", 43.0}, {2, "B", 400.0}, {-3, "A", 0.0}};
  for (const auto& c : cases) {
    Put(s.count, c.count);
    EXPECT_EQ(kSideRates.Value(s, {Index{c.component, 0}}), c.sum) << c.count << " " << c.component;
  }
  // The phases are read for each reaction as its loop reaches it.
  Put(s.count, 2);
  s.phases[1].SetMembers(VQ_SetValue(WVValue::kSet));
  EXPECT_EQ(kSideRates.Value(s, {Index{"A", 0}}), 3.0);
}

// The reactor over the VCM fixture.
using Sets = pvc_fixture::Sets;
using Texts = std::vector<std::string>;

RunOptions Vcm(const Sets& more = {}) {
  RunOptions o = Options(pvc_fixture::Settings(more), pvc_fixture::kComponents);
  o.componentOptions = pvc_fixture::kOptions;
  o.componentLists = pvc_fixture::kLists;
  return o;
}

// The reactor's own records of the last round, "n TARGET[.ATTRIBUTE][/pass]=value", an integer's
// value marked "i" (the host tells 0 from 0.0), a refused one marked " refused".
// `order`, where given, receives the numbers in the order the records came, one for each run of
// records of one number.
std::map<int, Texts> Round(const RunOptions& o, std::unique_ptr<Hosted<VQ_PVC>>* keep = nullptr,
                           std::vector<int>* order = nullptr) {
  vq_runtime::SetLogging(true);
  vq_runtime::Log().clear();
  auto h = std::make_unique<Hosted<VQ_PVC>>(o);
  std::map<int, Texts> out;
  for (const auto& r : vq_runtime::Log()) {
    if (!r.model.empty()) continue;
    if (r.n == 1) {
      out.clear();
      if (order) order->clear();
    }
    if (order && (order->empty() || order->back() != r.n)) order->push_back(r.n);
    std::string at = r.attribute == "VALUE" ? "" : "." + r.attribute;
    if (r.pass >= 0) at += "/" + std::to_string(r.pass);
    out[r.n].push_back(std::to_string(r.n) + " " + r.target + at + "=" + (r.integer ? "i" : "") + r.value +
                       (r.accepted ? "" : " refused"));
  }
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
  if (keep) *keep = std::move(h);
  return out;
}

std::vector<int> Numbers(const std::map<int, Texts>& records, int first, int last) {
  std::vector<int> out;
  for (const auto& [n, r] : records)
    if (n >= first && n <= last) out.push_back(n);
  return out;
}

TEST_F(PvcAssign, RecordsInOrderWithTheirPassesAndKinds) {
  std::vector<int> order;
  const auto r = Round(Vcm(), nullptr, &order);
  // 1 to 486 in order, the index-set block once more at the end.
  ASSERT_GT(order.size(), 17u);
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end() - 17)) << ::testing::PrintToString(order);
  EXPECT_EQ(std::vector<int>(order.end() - 17, order.end()), (std::vector<int>{14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                                                               24, 25, 26, 27, 28, 29, 30}));
  EXPECT_EQ(order.front(), 1);
  EXPECT_EQ(*(order.end() - 18), 486);
  // The index-set block runs before the body and after it, under the same numbers.
  EXPECT_EQ(r.at(14), (Texts{"14 VQ_INITIATOR_SET1.SET/0=1", "14 VQ_INITIATOR_SET1.SET/1=1"}));
  EXPECT_EQ(r.at(15), (Texts{"15 VQ_AGENT_SET1.SET/0=", "15 VQ_AGENT_SET1.SET/1="}));
  EXPECT_EQ(r.at(24), (Texts{"24 VQ_PFLASH4_SET1.SET/0=1", "24 VQ_PFLASH4_SET1.SET/1=1"}));
  EXPECT_EQ(r.at(22), (Texts{"22 VQ_KP_SET1.SET/0=VCM,H2O,SEG,INI", "22 VQ_KP_SET1.SET/1=VCM,H2O,SEG,INI"}));
  // Each record its kind: integer 0 against real 0.0, a text, a set, a specification kind.
  for (const char* k : {"5 NPOINTS=i1", "10 TAMB.SPEC=Fixed", "11 UPPER=i100000", "34 EPS=1e-10", "38 NSEGS=i1",
                        "40 ATTS=ZMOM,SMOM", "41 SEGATTS=SFLOW", "44 INISET=INI", "53 MONSET=VCM", "65 Q=0",
                        "87 MMC(VCM)=i0", "94 QCUM.SPEC=Initial", "121 RSET=", "147 TARGET=i72",
                        "169 FR_M(1).NRAD(INI)=i2", "170 FR_M(1).EFF(INI).SPEC=Free", "232 RADICALEFFICIENCY=i1",
                        "235 INITIATORSET=", "237 INITYPE(INI)=Custom", "313 DBRPM(1600 gal)=i50",
                        "404 L_PVC=0", "409 AV=i0", "418 OUT_L.F=0"}) {
    const int n = std::stoi(k);
    ASSERT_TRUE(r.count(n)) << k;
    EXPECT_NE(std::find(r.at(n).begin(), r.at(n).end(), k), r.at(n).end()) << ::testing::PrintToString(r.at(n));
  }
  // By default 419 to 423 run and 424 does not; 430 and 435 not; the "Custom" initiator's 431 and
  // 432; of the ordinary run 455 to 457, 461 to 469, 474, 475, 485 and 486.
  EXPECT_EQ(Numbers(r, 419, 486),
            (std::vector<int>{419, 420, 421, 422, 423, 425, 426, 429, 431, 432, 436, 455, 456, 457, 461, 462, 463, 464,
                              465, 466, 467, 468, 469, 474, 475, 485, 486}));
  // Without initiator decomposition in the polymer phase its constants have no element: the
  // statements are recorded, not written.
  EXPECT_EQ(r.at(431), Texts{"431 FR_P(1).K0_ID(ID,INI).SPEC=Fixed refused"});
}

TEST_F(PvcAssign, SecondPassSizesTheSpeciesAndDropsEmptyNames) {
  const struct {
    const char* label;
    Sets more;
    const char *agentSet, *agents, *inhibitors, *charged;
  } cases[] = {
      {"the fixture", {}, "", "", "", "INI"},
      // An agent counted but not named adds no member.
      {"an unnamed agent", {{"NAG", "1"}}, "1", "", "", "INI"},
      {"an inhibitor", {{"NINH", "1"}, {"INHIBITOR(1)", "H2O"}}, "", "", "H2O", "INI,H2O"},
      // Two agents of one name are one member.
      {"one name twice", {{"NAG", "2"}, {"AGENT(1)", "SEG"}, {"AGENT(2)", "SEG"}}, "1,2", "SEG", "", "INI,SEG"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Hosted<VQ_PVC> h(Vcm(c.more));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(h->VQ_INITIATOR_SET1.v().Display(), "1");
    EXPECT_EQ(h->VQ_MONOMER_SET1.v().Display(), "1");
    EXPECT_EQ(h->VQ_AGENT_SET1.v().Display(), c.agentSet);
    EXPECT_EQ(h->INISET.v().Display(), "INI");
    EXPECT_EQ(h->MONSET.v().Display(), "VCM");
    EXPECT_EQ(h->AGSET.v().Display(), c.agents);
    EXPECT_EQ(h->INHSET.v().Display(), c.inhibitors);
    EXPECT_EQ(h->VQ_PHM_SET1.v().Display(), c.charged);
    // The kinetics arrays always hold element 1.
    EXPECT_EQ(h->FR_M.Size(), 1);
    EXPECT_EQ(h->FR_P.Size(), 1);
  }
}

TEST_F(PvcAssign, PropertyModelOnlyOutsideTheInitialisation) {
  for (const auto& [mode, elements] : std::vector<std::pair<const char*, int>>{{"No", 1}, {"nO", 1}, {"Yes", 0}}) {
    Hosted<VQ_PVC> h(Vcm({{"INIT_MODE", mode}}));
    EXPECT_EQ(h->PFLASH4.Size(), elements) << mode;
  }
}

TEST_F(PvcAssign, ChainLengthGridWhileTheDistributionIsOn) {
  const struct {
    const char *distribution, *points, *upper;
    const char* lengths;
  } cases[] = {{"On", "4", "100000", "17,316,5623,100000"},
               {"on", "20", "10", "1,2,3,4,5,6,7,8,10"},
               {"Off", "4", "100000", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.distribution) + " " + c.points + " " + c.upper);
    Hosted<VQ_PVC> h(Vcm({{"DISTRIBUTION", c.distribution}, {"NPOINTS", c.points}, {"UPPER", c.upper}}));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(h->RSET.v().Display(), c.lengths);
    EXPECT_EQ(h->N.Size(), SizeOfSet(h->RSET.v()));
  }
  Hosted<VQ_PVC> h(Vcm({{"DISTRIBUTION", "On"}, {"NPOINTS", "20"}, {"UPPER", "10"}}));
  Texts grid;
  for (int i = 1; i <= 20; ++i) grid.push_back(std::to_string(h->RARRAY(i).v()));
  EXPECT_EQ(grid, (Texts{"1", "1", "1", "1", "1", "1", "2", "2", "2", "3", "3", "3", "4", "5", "5", "6", "7", "7", "8", "10"}));
  Hosted<VQ_PVC> g(Vcm({{"DISTRIBUTION", "On"}, {"NPOINTS", "4"}, {"UPPER", "100000"}}));
  EXPECT_EQ(g->N(17).v(), 17.0);
  EXPECT_DOUBLE_EQ(g->LOGN(17).v(), std::log10(17.0));
}

// An upper end without a logarithm, or more points than an array holds, is refused naming it,
// and the grid stays empty.
TEST_F(PvcAssign, GridWithoutALogarithmOrPastItsSizeIsRefused) {
  const struct {
    const char *upper, *points, *problem;
  } cases[] = {{"0", "4", "UPPER 0 is below 1"}, {"100000", "2000000", "VQ_RARRAY_SET1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problem);
    Hosted<VQ_PVC> h(Vcm({{"DISTRIBUTION", "On"}, {"NPOINTS", c.points}, {"UPPER", c.upper}}));
    std::string problems;
    for (const auto& p : h.Problems()) problems += p + "\n";
    EXPECT_NE(problems.find(c.problem), std::string::npos) << problems;
    EXPECT_EQ(h->RARRAY.Size(), 0);
    EXPECT_EQ(SizeOfSet(h->RSET.v()), 0);
  }
}

TEST_F(PvcAssign, MonomerPhaseTakesTheRadicalCountsOfThePolymerPhase) {
  Hosted<VQ_PVC> h(Vcm({{"FR_P(1).NRAD(INI)", "3"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(h->FR_M(1).NRAD("INI").v(), 3);
}

// The vessel presets in base units and the jacket area from the vessel chosen, in any case.
TEST_F(PvcAssign, VesselPresetsAndTheJacketArea) {
  {
    Hosted<VQ_PVC> h(Vcm({{"REACTORSIZE", "1600 gal"}}));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_DOUBLE_EQ(h->DBVSTD("1600 gal").v(), 6.05665888);
    EXPECT_DOUBLE_EQ(h->DBDSTD("1600 gal").v(), 1.9812);
    EXPECT_DOUBLE_EQ(h->DBHSTD("1600 gal").v(), 2.92608);
    EXPECT_EQ(h->DBRPM("1600 gal").v(), 50.0);
    EXPECT_DOUBLE_EQ(h->DBDIMP("1600 gal").v(), 1.09728);
    EXPECT_NEAR(h->JAREA.v(), 20.5381, 1e-4);
    EXPECT_EQ(h->DBFIMP("Pfaudler Glassed").v(), 0.33);
    EXPECT_EQ(h->DBBIMP("Anchor").v(), 0.25);
  }
  const struct {
    const char* vessel;
    double area;
  } cases[] = {{"24,000 gal", 91.9839}, {"24,000 GAL #2", 91.9839}, {"28,000 gal", 91.9839},
               {"Custom", 3.73415},     {"16,000 GAL", 2.16335 * 3.59664 * 3.59664 + 3.14159265359 * 3.59664 * (6.096 - 1.79832)}};
  for (const auto& c : cases) {
    Hosted<VQ_PVC> h(Vcm({{"REACTORSIZE", c.vessel}}));
    ASSERT_EQ(h.Problems(), Texts{}) << c.vessel;
    EXPECT_NEAR(h->JAREA.v(), c.area, 1e-4) << c.vessel;
  }
}

// Which statements of 419 to 486 each branch runs.
TEST_F(PvcAssign, BranchesOfTheVesselHeatTransferAndRunMode) {
  const struct {
    const char* label;
    Sets more;
    std::vector<int> run;
  } cases[] = {
      {"a vessel by name, no level calculation", {{"REACTORSIZE", "1600 gal"}, {"LEVEL_CALC", "No"}},
       {425, 426, 429, 431, 432, 436, 455, 456, 457, 461, 462, 463, 464, 465, 466, 467, 468, 469, 474, 475, 485, 486}},
      {"Calc U, own agitator, dynamic jacket",
       {{"HEATTRANSFERMODEL", "calc u"}, {"JACKETMODEL", "Dynamic"}, {"VENT_VALVE", "No"}},
       {419, 420, 421, 422, 423, 425, 426, 429, 431, 432, 436, 455, 456, 457, 461, 462, 463, 464, 465, 466, 471, 472,
        476, 477, 478, 479, 480, 481, 482, 485, 486}},
      {"constant temperature, fixed Flory chi and critical fraction, no reverse vent",
       {{"HEATTRANSFERMODEL", "Constant T"}, {"FLORYCHI", "Fixed"}, {"PHICRIT", "Fixed"}, {"REVERSE_VENT", "No"},
        {"IMPELLERTYPE", "Anchor"}},
       {419, 420, 421, 422, 423, 425, 426, 429, 430, 431, 432, 435, 436, 455, 456, 457, 461, 462, 463, 464, 465, 466,
        467, 468, 470, 473, 485, 486}},
      {"composition charge, correlated partition", {{"CHARGESPEC", "Composition"}, {"INITIATORPARTITION", "Correlation"}},
       {419, 420, 421, 422, 423, 425, 426, 429, 431, 432, 436, 454, 458, 459, 460, 461, 462, 463, 464, 465, 466, 467,
        468, 469, 474, 475, 485, 486}},
      // The initialisation runs none of the ordinary run's statements.
      {"initialisation", {{"INIT_MODE", "Yes"}, {"ALPHA", "Calculated"}},
       {419, 420, 421, 422, 423, 425, 426, 429, 431, 432, 436, 440, 441, 445, 446, 447, 448, 449, 450, 452, 453}},
      {"initialisation by composition", {{"INIT_MODE", "Yes"}, {"CHARGESPEC", "Composition"}, {"INITIATORPARTITION", "Correlation"}},
       {419, 420, 421, 422, 423, 425, 426, 429, 431, 432, 436, 442, 443, 444, 445, 446, 447, 448, 449, 451, 452}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto r = Round(Vcm(c.more));
    EXPECT_EQ(Numbers(r, 419, 486), c.run);
  }
  std::unique_ptr<Hosted<VQ_PVC>> h;
  Round(Vcm({{"HEATTRANSFERMODEL", "Calc U"}}), &h);
  EXPECT_DOUBLE_EQ((*h)->RE_MAX.v(), 2100 * (3.14159265359 + 1));
}

TEST_F(PvcAssign, SegmentFractionsAndDistributionStartValues) {
  {
    Hosted<VQ_PVC> h(Vcm({{"INIT_MODE", "Yes"}}));
    EXPECT_EQ(h->SFRAC("SEG").v(), 1.0);
  }
  {
    RunOptions o = Vcm({{"INIT_MODE", "Yes"}});
    o.componentOptions = {{"POLYMER", "PVC"}, {"SEGMENTS", "SEG,H2O,INI"}, {"POLY-ATT", "ZMOM,SFLOW,SMOM"}};
    Hosted<VQ_PVC> h(o);
    for (const char* s : {"SEG", "H2O", "INI"}) EXPECT_DOUBLE_EQ(h->SFRAC(s).v(), 1.0 / 3) << s;
  }
  // 483: ITAU^2 r exp(-ITAU r) at each chain length, here 1e-4 e^-1 at 10000; not with the
  // distribution's procedure.
  const Sets grid = {{"DISTRIBUTION", "On"}, {"NPOINTS", "1"}, {"UPPER", "10000"}, {"ITAU", "1e-4"}};
  Hosted<VQ_PVC> h(Vcm(grid));
  EXPECT_NEAR(h->W(10000).v(), 1e-4 * std::exp(-1.0), 1e-18);
  Hosted<VQ_PVC> g(Vcm(With(grid, {{"POLMETHOD", "Procedure"}})));
  EXPECT_EQ(g->W(10000).v(), 1.0);
}

// A grade's decomposition constants come from the table; an initiator of its own leaves them to the
// user. The grades the database does not list are skipped and recorded.
TEST_F(PvcAssign, InitiatorGradesAgainstAnInitiatorOfItsOwn) {
  const Sets grade = {{"DBINITIATOR(1)", "Laurox(79)"}, {"INITYPE(INI)", "LAUROX(79)"},
                      {"FR_P(1).REACTION(INIT-DEC)", "Yes"}};
  const auto r = Round(Vcm(grade));
  EXPECT_EQ(r.at(339), Texts{"339 DBAINI(\"Laurox(79)\")=392000000000000"});
  EXPECT_EQ(r.at(341), Texts{"341 DBAINI(\"LILADOX 33(65)\")=3.02e+15 refused"});
  EXPECT_EQ(r.at(433), Texts{"433 FR_P(1).K0_ID(ID,INI).SPEC=Free"});
  EXPECT_EQ(r.at(434), Texts{"434 FR_P(1).AE_ID(ID,INI).SPEC=Free"});
  EXPECT_EQ(r.count(431), 0u);
  const auto own = Round(Vcm({{"FR_P(1).REACTION(INIT-DEC)", "Yes"}}));
  EXPECT_EQ(own.at(431), Texts{"431 FR_P(1).K0_ID(ID,INI).SPEC=Fixed"});
  // Without initiator decomposition the element is not there: recorded, not written.
  const auto none = Round(Vcm());
  EXPECT_EQ(none.at(432), Texts{"432 FR_P(1).AE_ID(ID,INI).SPEC=Fixed refused"});
}

struct DriverResult {
  int status;
  std::string out;
};

// The driver over the fixture and further settings.
DriverResult RunDriver(const Sets& more = {}) {
  std::string cmd = std::string(TARVOS_DRIVER) + " --library " + TARVOS_LIBRARY + " run PVC --json --components ";
  for (std::size_t k = 0; k < pvc_fixture::kComponents.size(); ++k) cmd += (k ? "," : "") + pvc_fixture::kComponents[k];
  for (const auto& [name, list] : pvc_fixture::kLists) {
    cmd += " --component-list '" + name + "=";
    for (std::size_t k = 0; k < list.size(); ++k) cmd += (k ? "," : "") + list[k];
    cmd += "'";
  }
  for (const auto& [name, value] : pvc_fixture::kOptions) cmd += " --component-option '" + name + "=" + value + "'";
  for (const auto& [path, value] : pvc_fixture::Settings(more)) cmd += " --set '" + path + "=" + value + "'";
  FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  if (!p) return {-1, ""};
  std::string out;
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  const int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Exit 0, the reactor's records, and both kinetics elements build equations of their own.
TEST_F(PvcAssign, TheDriverRunsTheFixture) {
  const DriverResult r = RunDriver();
  ASSERT_EQ(r.status, 0) << r.out.substr(0, 2000);
  const auto j = nlohmann::json::parse(r.out);
  std::set<int> numbers;
  for (const auto& r : j["assignments"])
    if (r["model"] == "") numbers.insert(r["n"].get<int>());
  EXPECT_TRUE(numbers.count(1) && numbers.count(239) && numbers.count(486));
  std::map<std::string, int> equations;
  for (const auto& e : j["equations"]) ++equations[e["model"].get<std::string>()];
  EXPECT_GT(equations["FR_M(1)"], 0);
  EXPECT_GT(equations["FR_P(1)"], 0);
}

// The unions rebuild their one kept result on every call.
TEST_F(PvcAssign, UnionsRebuildTheirKeptResult) {
  Hosted<VQ_PVC> h(Vcm());
  EXPECT_EQ(h->UnionFn231856688().Display(), "VCM");
  Put(h->DBINITIATOR(1), "LAUROX(79)");
  VQ_SetValue& first = h->UnionFn232467088();
  EXPECT_EQ(first.Display(), "LAUROX(79)");
  Put(h->DBINITIATOR(1), "PADDLE");
  VQ_SetValue& second = h->UnionFn232467088();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.Display(), "PADDLE");
  // An element not made yet reads as the empty text, which the caller drops; none counted, none.
  Put(h->DBNINI, 2);
  EXPECT_EQ(h->UnionFn232467088().Display(), "PADDLE,");
  Put(h->DBNINI, 0);
  EXPECT_EQ(h->UnionFn232467088().Display(), "");
}

// Each sum against its list on current values: a product over a set intersected with itself, a
// feed's flow and fraction, nested segment attributes, and the side reactions of none.
TEST_F(PvcAssign, SumsOnCurrentValues) {
  RunOptions o = Vcm();
  o.connections = {"IN_F(F1)"};
  Hosted<VQ_PVC> h(o);
  ASSERT_EQ(h.Problems(), Texts{});
  Put(h->SFRAC("SEG"), 0.5);
  Put(h->MWSG("SEG"), 62.5);
  Put(h->MSG("SEG", "SFLOW"), 3.0);
  Put(h->IN_F.CONNECTION("F1").F, 2.0);
  Put(h->IN_F.CONNECTION("F1").Z("VCM"), 0.25);
  Put(h->IN_F.CONNECTION("F1").H, -7.0);
  double held = 0.0;
  for (const char* c : {"VCM", "H2O", "PVC", "SEG", "INI"}) {
    held += 1.5;
    Put(h->MMC(c), held);
  }
  VQ_StrSetValue vcm("VCM\"");
  VQ_StringSetIter c(vcm);
  ASSERT_TRUE(c.Next());
  EXPECT_EQ(h->Sigma263045584(), 31.25);
  EXPECT_EQ(h->Sigma263069264(), 31.25);
  EXPECT_EQ(h->Sigma263048464(c), 0.5);
  EXPECT_EQ(h->Sigma263054984(), -14.0);
  EXPECT_EQ(h->Sigma263136656(), 3.0);
  EXPECT_EQ(h->Sigma263784480(), 3.0);
  EXPECT_EQ(h->Sigma263128208(), 22.5);
  EXPECT_EQ(h->Sigma263140880(), 22.5);
  EXPECT_EQ(h->Sigma263122128(c), 1.5);
  EXPECT_EQ(h->Sigma263128368(c), 0.0);
  Hosted<VQ_PVC> alone(Vcm());
  EXPECT_EQ(alone->Sigma263048464(c), 0.0);
  // Over the side reactions, each over the phases its configuration names.
  Hosted<VQ_PVC> side(Vcm({{"NSIDERXNS", "1"}}));
  ASSERT_EQ(side.Problems(), Texts{});
  side->SIDERXN(1).PHASES.SetMembers(VQ_StrSetValue("Liquid1\"Vapor\""));
  Put(side->IRXNMODEL(1).RATE("Liquid1", "VCM"), 2.0);
  Put(side->IRXNMODEL(1).RATE("Vapor", "VCM"), 3.0);
  Put(side->IRXNMODEL(1).RATE("Liquid2", "VCM"), 100.0);
  Put(side->IRXNMODEL(1).RATE("Vapor", "H2O"), 1000.0);
  EXPECT_EQ(side->Sigma263128368(c), 5.0);
}

// 171 to 230 leave every rate constant of the monomer phase free, each array over its own index
// sets: with every reaction on, one monomer, initiator, agent and inhibitor, a family over a set
// the reactor leaves empty (co-initiators, catalysts, solvents) has no element and no record.
TEST_F(PvcAssign, EveryRateConstantOfTheMonomerPhaseIsLeftFree) {
  Sets more = {{"NAG", "1"}, {"AGENT(1)", "SEG"}, {"NINH", "1"}, {"INHIBITOR(1)", "H2O"}};
  for (const char* keyword : {"B-SCISSION", "CHAIN-INI", "CHAT-AGENT", "CHAT-MON", "CHAT-POL", "CHAT-SOL", "INHIBITION",
                              "INIT-CAT", "INIT-DEC", "INIT-SP", "PROPAGATION", "SC-BRANCH", "TERM-COMB", "TERM-DIS"})
    more.push_back({std::string("FR_M(1).REACTION(") + keyword + ")", "Yes"});
  const auto r = Round(Vcm(more));
  const struct {
    int first;
    const char* element;  // of K0_; AE_, AV_ and TR_ follow with the next numbers
  } families[] = {{171, "ID(ID,INI)"},          {175, nullptr},           {183, "CI(CI,VCM)"},
                  {187, "CP(CP,VCM,VCM)"},      {191, "CTM(CTM,VCM,VCM)"}, {195, "TC(TC,VCM,VCM)"},
                  {199, "TD(TD,VCM,VCM)"},      {203, "CTA(CTA,VCM,SEG)"}, {207, "CX(CX,VCM,H2O)"},
                  {211, nullptr},               {215, "CTP(CTP,VCM,VCM)"}, {219, nullptr},
                  {223, "BS(BS,VCM)"},          {227, "SCB(SCB,VCM,VCM)"}};
  for (const auto& f : families)
    for (int k = 0; k < 4; ++k) {
      const int n = f.first + k;
      if (!f.element) {
        EXPECT_EQ(r.count(n), 0u) << n;
        continue;
      }
      const std::string array[] = {"K0_", "AE_", "AV_", "TR_"};
      EXPECT_EQ(r.count(n) ? r.at(n) : Texts{},
                Texts{std::to_string(n) + " FR_M(1)." + array[k] + f.element + ".SPEC=Free"});
    }
}

// Counts past what their ranges may hold, a text outside its run-time list: one line, no run.
TEST_F(PvcAssign, TheDriverRefusesCountsPastTheirLoopsAndChoicesOutsideTheirLists) {
  const struct {
    Sets more;
    int status;
    const char* line;
  } cases[] = {{{{"DBNINI", "2000000000"}}, 3, "statement 27 assigns VQ_DBINITIATOR_SET1 the range 1 to 2000000000"},
               {{{"NSIDERXNS", "2000000000"}}, 3, "statement 28 assigns VQ_SIDERXN_SET1 the range 1 to 2000000000"},
               {{{"REACTORSIZE", "1700 gal"}}, 2, "REACTORSIZE"},
               {{{"IMPELLERTYPE", "Propeller"}}, 2, "IMPELLERTYPE"}};
  for (const auto& c : cases) {
    const DriverResult r = RunDriver(c.more);
    EXPECT_EQ(r.status, c.status) << c.line;
    EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out.substr(0, 500);
  }
}

// A statement on an element that pass 0 has not made yet is refused and recorded, and the next
// round, whose pass 0 sizes the array from this round's counts, fills it.
TEST_F(PvcAssign, ElementsNotMadeYetAreRecordedAndFilledTheNextRound) {
  VQ_PVC m;
  m.SetDims();
  const Texts first = OwnRound(m, 42, 53);
  EXPECT_EQ(first, (Texts{"42 NINI=1", "43 INITIATOR(1).VALID= refused", "44 INISET=", "45 NAG=0", "47 AGSET=",
                          "48 NINH=0", "50 INHSET=", "51 NMON=1", "52 MONOMER(1).VALID= refused", "53 MONSET="}));
  const Texts second = OwnRound(m, 43, 43);
  EXPECT_EQ(second, Texts{"43 INITIATOR(1).VALID="});
}

}  // namespace pvc_assign_test
}  // namespace
