// The dynamic-volume exchanger's polymer and solids statements: which equations each setting
// builds in groups 96 and 97, in order, with the non-zeros counted for them; the token streams of
// the forms with derivatives, lists and fixed indexes; and each fault that fails both passes
// naming the member and the index, or the call without memory.
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "models/exchanger/kalordynvol/kalordynvol.h"
#include "relief_cases.h"

// Each test starts from a base list of settings, changes it with Join or Without, and lets
// Settings turn it into the run options that a Hosted model is made from. The cases meant to
// succeed first require Problems to be empty and then look at the equations; the fault cases go
// straight to the two passes. SetUpEquations counts first, and BuildOnly builds after it, adding
// to the same list of errors. The expected names, token streams and totals are literals, so a
// change to the model's statements or their order has to be carried into these tables.
extern "C" VQ_Container* KALORDYNVOLFactory();

namespace {
namespace kalordynvol_polymer_test {

class KalorDynVolPolymer : public LeakGuarded {};
using K = VQ_KALORDYNVOL;
using Texts = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// "193 212*2 234[1]": the statement numbers in order, a count after a star, a procedure's suffix.
Texts Expand(const std::string& text) {
  // "212*2" becomes VQ_Eqn212 twice and "234[1]" becomes VQ_Eqn234[1] once. An empty text gives an
  // empty list, which is how a case says that its settings build nothing.
  Texts out;
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    // With no star, find gives npos, and substr(0, npos) below then takes the whole word,
    // bracketed suffix included.
    const std::size_t star = word.find('*');
    const int times = star == std::string::npos ? 1 : std::stoi(word.substr(star + 1));
    for (int k = 0; k < times; ++k) out.push_back("VQ_Eqn" + word.substr(0, star));
  }
  return out;
}

// The settings of a, each that b gives again taking b's value, then the rest of b.
Pairs Join(Pairs a, const Pairs& b) {
  // A replaced setting keeps its place in a, so Join(kPolymer, {{"ATTS", "ZMOM"}}) still has six
  // entries with ATTS second. If b repeats a path, its last value wins, because the search also
  // finds what was appended earlier. The init-capture gives the lambda a variable of its own, as
  // some compilers refuse to capture a structured binding by name.
  for (const auto& [path, value] : b) {
    const auto given = std::find_if(a.begin(), a.end(), [&path = path](const auto& x) { return x.first == path; });
    if (given != a.end()) given->second = value;
    else a.push_back({path, value});
  }
  return a;
}

// Leaves the setting out altogether, which differs from joining an empty value: without NCSOLIDS
// no component list is named at all, whereas SULFANALCOMPS joined as "" is a set with no members.
// A path that is not there changes nothing.
Pairs Without(Pairs a, const std::string& path) {
  std::erase_if(a, [&](const auto& x) { return x.first == path; });
  return a;
}

// The polymer: component A of two, one segment, attributes and scales for every moment.
const Pairs kListOptions = {{"POLYMER", "A"}, {"SEGMENTS", "S1"}};
// SITES is not given, so the site attributes lie idle until a case adds it. VALIDPHASES is not
// given either, which leaves the model's default, a vapour-liquid holdup.
const Pairs kPolymer = {{"POLYMERPROP", "true"},
                        {"ATTS", "SMOM,ZMOM"},
                        {"SEGATTS", "SFLOW"},
                        {"SITEATTS", "SSMOM,SZMOM"},
                        {"SITESEGATTS", "SSFLOW"},
                        {"POLSCALESET", "SFLOW,SMOM,SSFLOW,SSMOM,SZMOM,ZMOM"}};
// The solids: one NC component with three analyses, one CI component with one user attribute.
const Pairs kSolids = {{"SOLIDSPRESENT", "Yes"},     {"NCSOLIDS", "NC1"},         {"CISOLIDS", "CI1"},
                       {"PROXANALCOMPS", "COAL"},    {"ULTANALCOMPS", "COAL"},    {"SULFANALCOMPS", "COAL"},
                       {"PROXANALATTS", "ASH,FC,MOISTURE"}, {"ULTANALATTS", "ASH,CARBON,SULFUR"},
                       {"SULFANALATTS", "PYRITIC"}, {"CAUSRATTS", "U1"},         {"CAUSR1COMPS", "SAND"}};

// The components are fixed as A and B, so a polymer list naming anything else points outside them.
// COAL and SAND are the sole members of the two named lists, and they come into play when NCSOLIDS
// or CISOLIDS gives the list's name; the polymer cases carry them without using them.
RunOptions Settings(const Pairs& sets, const Pairs& listOptions = kListOptions) {
  RunOptions o = Options(sets, {"A", "B"});
  o.componentOptions = listOptions;
  o.componentLists = {{"NC1", {"COAL"}}, {"CI1", {"SAND"}}};
  return o;
}

struct GroupCase {
  const char* label;
  Pairs sets;
  const char* built;  // as Expand reads it
  int nonZeros;       // of the model's own equations in the group
  // The default lets a case stop after its non-zeros; the two-polymer case is the one that gives
  // its own list options.
  Pairs listOptions = kListOptions;
};

// An ASSERT in a void helper returns from the helper alone, so a case with problems is abandoned
// while the caller's loop goes on to the next one. The trace puts the case's label on each
// failure.
void ExpectGroup(int group, const GroupCase& c) {
  SCOPED_TRACE(c.label);
  Hosted<K> h(KALORDYNVOLFactory(), Settings(c.sets, c.listOptions));
  ASSERT_EQ(h.Problems(), Texts{});
  // Whole lists are compared, so order and repeats count: "212 213 212 213" is not the same as
  // "212*2 213*2".
  EXPECT_EQ(BuiltInNames(*h, group, group), Expand(c.built));
  EXPECT_EQ(NonZerosInGroups(*h, group, group), c.nonZeros);
}

// Statements 212 and 213 run over the polymers inside a loop over the attributes: SMOM and ZMOM
// give two pairs, and a second polymer doubles each number within its pair. The non-zeros count
// each appearance of a variable. Without ties or sites, 212 with 213 makes 10 + 4, 214 with 215
// another 14, and 216 to 218 three each, so 2*14 + 14 + 9 = 51. The ties 193 to 195 add 6 to reach
// 57, and two chain lengths add 2*10 to reach 71.
TEST_F(KalorDynVolPolymer, ThePolymerStatementBuildsWhatItsSettingsAsk) {
  const GroupCase kCases[] = {
      {"switch off", {{"DISTRIBUTION", "On"}, {"SITES", "1,2"}, {"RSET", "1"}}, "", 0},
      {"vapour-liquid, no sites", kPolymer, "193 194 195 212 213 212 213 214 215 216 217 218", 57},
      // The sub-model chain stays out; the distribution's switch reads in any case.
      {"solid only, distribution on",
       Join(kPolymer, {{"VALIDPHASES", "Solid-Only"}, {"DISTRIBUTION", "ON"}, {"RSET", "1,2"}}),
       "211*2 212 213 212 213 214 215 216 217 218", 71},
      {"distribution on over no chain lengths", Join(kPolymer, {{"VALIDPHASES", "Solid-Only"}, {"DISTRIBUTION", "On"}}),
       "212 213 212 213 214 215 216 217 218", 51},
      {"sub-model segments shared with none", Join(kPolymer, {{"PFLASH2(1).SEGMENTS", "Q"}}),
       "193 195 212 213 212 213 214 215 216 217 218", 55},
      {"three phases", Join(kPolymer, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}),
       "199 200 201 212 213 212 213 214 215 216 217 218", 57},
      {"two polymer components", kPolymer, "193 194 195 212*2 213*2 212*2 213*2 214*2 215*2 216 217 218", 99,
       {{"POLYMER", "A,B"}, {"SEGMENTS", "S1"}}},
      {"no SMOM attribute", Join(kPolymer, {{"ATTS", "ZMOM"}}), "193 194 195 212 213 214 215 216 217 219", 41},
      {"two sites", Join(kPolymer, {{"SITES", "1,2"}}),
       "193 194 195 220 221 220 221 222 223 220 221 220 221 222 223 224 225 226", 102},
      {"one site without SSMOM", Join(kPolymer, {{"SITES", "1"}, {"SITEATTS", "SZMOM"}}),
       "193 194 195 220 221 222 223 224 225 227", 41},
  };
  for (const GroupCase& c : kCases) ExpectGroup(96, c);
}

// Where solids are present, 232 and 233 appear when there is no NC substream, and 256 and 257 when
// there is no CI one; with neither, all four do. Without FC among the proximate attributes, 243
// with its 7 variables and 251 with its 4 fall away, which takes 75 down to 64.
TEST_F(KalorDynVolPolymer, TheSolidsStatementBuildsWhatItsSettingsAsk) {
  // Three cases share this list because the interval equations 241 and 249 need both PSDNC equal
  // to 1 and at least one interval. PSDNC at 2 with two intervals, or at 1 with none, builds the
  // same as no size distribution.
  const char* const kNcVapour = "231 234[1] 238 239 240 242 243 244*2 245 247 248 250 251 252*2 253 255 256 257";
  const GroupCase kCases[] = {
      {"no solids", Join(kSolids, {{"SOLIDSPRESENT", "No"}, {"NCSOLID", "1"}, {"CISOLID", "1"}}), "228 229 230", 3},
      {"lower-case yes, no substreams", Join(kSolids, {{"SOLIDSPRESENT", "yes"}}), "231 232 233 256 257", 7},
      {"NC solids, vapour only", Join(kSolids, {{"VALIDPHASES", "Vapor-Only"}, {"NCSOLID", "1"}}), kNcVapour, 75},
      {"NC solids on a liquid with two intervals",
       Join(kSolids, {{"VALIDPHASES", "Liquid-Only"}, {"NCSOLID", "1"}, {"PSDNC", "1"}, {"NINTERVALSNC", "2"}}),
       "231 234[1] 235 238 239 240 241*2 242 243 244*2 245 247 248 249*2 250 251 252*2 253 255 256 257", 100},
      {"NC intervals without the switch",
       Join(kSolids, {{"VALIDPHASES", "Vapor-Only"}, {"NCSOLID", "1"}, {"PSDNC", "2"}, {"NINTERVALSNC", "2"}}), kNcVapour,
       75},
      {"NC switch without intervals",
       Join(kSolids, {{"VALIDPHASES", "Vapor-Only"}, {"NCSOLID", "1"}, {"PSDNC", "1"}, {"NINTERVALSNC", "0"}}),
       kNcVapour, 75},
      {"proximate ash and moisture only",
       Join(kSolids, {{"VALIDPHASES", "Vapor-Only"}, {"NCSOLID", "1"}, {"PROXANALATTS", "ASH,MOISTURE"}}),
       "231 234[1] 238 239 240 242 244*2 245 247 248 250 252*2 253 255 256 257", 64},
      // Two substreams and one interval: the interval's balance once for each, both at MW_CI(1).
      {"two CI substreams on a liquid",
       Join(kSolids, {{"VALIDPHASES", "Liquid-Only"}, {"CISOLID", "1,2"}, {"PSDCI", "1"}, {"NINTERVALSCI", "1"}}),
       "231 232 233 258[1] 259*2 262*2 263*2 264*2 274 275 276 277 287", 79},
      {"no components for the third user attribute",
       Join(kSolids, {{"VALIDPHASES", "Vapor-Only"}, {"CISOLID", "1"}, {"CAUSRACOMPS", "SAND"}}),
       "231 232 233 258[1] 262 264 269 274 275 277 282 287", 40},
  };
  for (const GroupCase& c : kCases) ExpectGroup(97, c);
}

// The balances with a derivative, the lists over sites and substreams, and the fixed indexes.
TEST_F(KalorDynVolPolymer, EquationsReadAsTheirFormulas) {
  // One chain length, 3, is enough to make statement 211 appear, and its index is then easy to
  // follow through the tokens.
  Hosted<K> polymer(KALORDYNVOLFactory(), Settings(Join(kPolymer, {{"DISTRIBUTION", "On"}, {"RSET", "3"}})));
  ASSERT_EQ(polymer.Problems(), Texts{});
  K& p = *polymer;
  // SMOM is the first attribute in ATTS, so the first 212 is its balance. Operators stand before
  // their operands, and MWS("A") appears twice, once with the outlet and once with the inlet,
  // which is why this stream holds ten variables.
  ExpectGolden(p, p.GroupBase(),
               {"VQ_Eqn212", 96, {Op(19), Op(21), Var(p.MSCALAR("SMOM").DERIVATIVE()), Op(22), Int(3600),
                                  Var(p.TIMESCALER), Op(20), Op(21), Op(21), Var(p.OUT_P_F), Var(p.OUT_P_Z("A")), Op(21),
                                  Var(p.MWS("A")), Var(p.OUT_P_POLSCALAR("SMOM")), Op(21), Op(21), Var(p.IN_F_F),
                                  Var(p.IN_F_Z("A")), Op(21), Var(p.MWS("A")), Var(p.IN_F_POLSCALAR("SMOM"))}});
  // The derivative of the product of OUT_P_W(3) and MC("A") is written out by the product rule:
  // each factor's derivative is paired with the other factor undifferentiated. Both terms are
  // needed, since fraction and holdup can change together.
  ExpectGolden(p, p.GroupBase(),
               {"VQ_Eqn211", 96, {Op(20), Op(21), Int(1000), Op(19), Op(21), Var(p.OUT_P_W(3).DERIVATIVE()),
                                  Var(p.MC("A")), Op(21), Var(p.OUT_P_W(3)), Var(p.MC("A").DERIVATIVE()), Op(21), Int(1000),
                                  Op(20), Op(21), Op(21), Var(p.IN_F_F), Var(p.IN_F_Z("A")), Var(p.IN_F_W(3)), Op(21),
                                  Op(21), Var(p.OUT_P_F), Var(p.OUT_P_Z("A")), Var(p.OUT_P_W(3))}});
  // The factor 0.001 goes with ZMOM and SFLOW but not with SMOM, so 218 is not simply 216 with
  // another name. A ZMOMC of 5 with a scale of 1 gives an outlet value of 0.005, while an SMOMC of
  // 5 stays 5.
  ExpectFormulas(p, {{"VQ_Eqn213", "MSCALAR(\"SMOM\") = OUT_P_POLSCALAR(\"SMOM\")*MC(\"A\")*MWS(\"A\")"},
                     {"VQ_Eqn216", "0.001*ZMOMC/POLSCALES(\"ZMOM\") = OUT_P_POLSCALAR(\"ZMOM\")"},
                     {"VQ_Eqn217", "0.001*SFLOWC(\"S1\")/POLSCALES(\"SFLOW\") = OUT_P_POLSEG(\"S1\", \"SFLOW\")"},
                     {"VQ_Eqn218", "SMOMC/POLSCALES(\"SMOM\") = OUT_P_POLSCALAR(\"SMOM\")"},
                     {"VQ_Eqn194", "PFLASH2(1).SFLOW(\"S1\") = SFLOWC(\"S1\")"}});

  Hosted<K> sites(KALORDYNVOLFactory(), Settings(Join(kPolymer, {{"SITES", "1,2"}})));
  ASSERT_EQ(sites.Problems(), Texts{});
  K& q = *sites;
  // With sites present, 224 takes the place of 216 and sets the scaled moment against a list with
  // one entry per site, in the order of SITES. Another site would put one more variable before the
  // closing code.
  ExpectGolden(q, q.GroupBase(),
               {"VQ_Eqn224", 96, {Op(20), Op(22), Op(21), Real(0.001), Var(q.ZMOMC), Var(q.POLSCALES("SZMOM")), Op(44),
                                  Var(q.OUT_P_POLSITE(1, "SZMOM")), Var(q.OUT_P_POLSITE(2, "SZMOM")), Op(0)}});
  ExpectGolden(q, q.GroupBase(),
               {"VQ_Eqn226", 96, {Op(20), Op(22), Var(q.SMOMC), Var(q.POLSCALES("SSMOM")), Op(44),
                                  Var(q.OUT_P_POLSITE(1, "SSMOM")), Var(q.OUT_P_POLSITE(2, "SSMOM")), Op(0)}});

  // One NC and two CI substreams together make the lists longer than one entry while the NC terms
  // stay single. The liquid-only phase is what brings in MWL.
  Hosted<K> solids(KALORDYNVOLFactory(),
                   Settings(Join(kSolids, {{"VALIDPHASES", "Liquid-Only"}, {"NCSOLID", "1"}, {"CISOLID", "1,2"},
                                        {"PSDCI", "1"}, {"NINTERVALSCI", "1"}})));
  ASSERT_EQ(solids.Problems(), Texts{});
  K& s = *solids;
  // The NC share of the holdup's mass in the outlet's mass, the CI substreams summed.
  ExpectGolden(s, s.GroupBase(),
               {"VQ_Eqn235", 97, {Op(20), Var(s.OUT_P_FM_NC(1)), Op(22), Op(21), Op(19), Op(19), Op(21), Var(s.OUT_P_F),
                                  Var(s.MWL), Var(s.OUT_P_FM_NC(1)), Op(44), Op(21), Var(s.OUT_P_F_CI(1)),
                                  Var(s.MW_CI(1)), Op(21), Var(s.OUT_P_F_CI(2)), Var(s.MW_CI(2)), Op(0), Var(s.SUM_NC),
                                  Op(19), Op(19), Op(21), Var(s.M), Var(s.MWL), Op(21), Var(s.SUM_CI), Op(44),
                                  Var(s.MW_CI(1)), Var(s.MW_CI(2)), Op(0), Var(s.SUM_NC)}});
  // FC's balance also reads MOISTURE of the same component, so leaving MOISTURE out of the
  // proximate attributes is a fault even though it is a different attribute from the one being
  // balanced.
  ExpectGolden(s, s.GroupBase(),
               {"VQ_Eqn243", 97, {Op(20), Op(21), Var(s.MPROX("COAL", "FC").DERIVATIVE()), Op(22), Int(3600),
                                  Var(s.TIMESCALER), Op(21), Real(0.01), Op(20), Var(s.SIGMAFMZM_NC_PROX("COAL", "FC")),
                                  Op(21), Op(21), Var(s.OUT_P_FM_NC(1)), Var(s.OUT_P_ZM_NC("COAL")), Op(21),
                                  Var(s.OUT_P_PROXANAL("COAL", "FC")), Op(20), Int(1), Op(21), Real(0.01),
                                  Var(s.OUT_P_PROXANAL("COAL", "MOISTURE"))}});
  // The second substream's interval balance still weighs in at the first one's molar weight.
  const VQ_RecordedEquation* second = FindEquation(s, "VQ_Eqn263", 1);
  // The last argument counts from zero, so 1 asks for the second equation of that name. The check
  // has to stop the test here, because the pointer is followed next.
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Tokens(s, second->begin, second->end),
            (std::vector<T>{Op(19), Op(21), Var(s.WM_CI(1).DERIVATIVE()), Op(22), Int(3600), Var(s.TIMESCALER), Op(20),
                            Op(21), Op(21), Var(s.OUT_P_F_CI(2)), Var(s.MW_CI(1)), Var(s.OUT_P_PSD_CI(1)),
                            Var(s.SIGMAFPSD_CI(1))}));
  // In 251 the fixed carbon is a percentage of the moisture-free mass: with FC 50, MOISTURE 10 and
  // M_NC 100, MPROX is 0.01*(50*100*(1 - 0.1)) = 45.
  ExpectFormulas(s, {{"VQ_Eqn238", "OUT_P_PROXANAL(\"COAL\", \"ASH\") = OUT_P_ULTANAL(\"COAL\", \"ASH\")"},
                     {"VQ_Eqn251", "MPROX(\"COAL\", \"FC\") = 0.01*(OUT_P_PROXANAL(\"COAL\", \"FC\")*M_NC(\"COAL\")*"
                                   "(1 - 0.01*OUT_P_PROXANAL(\"COAL\", \"MOISTURE\")))"},
                     {"VQ_Eqn255", "VNC = 0.001*SUM_NC/RHOM_NC"},
                     {"VQ_Eqn276", "WM_CI(1) = OUT_P_PSD_CI(1)*SUM_CI*MW_CI(1)"},
                     {"VQ_Eqn277", "MCAUSR1(\"SAND\", \"U1\") = OUT_P_CAUSR1(\"SAND\", \"U1\")*M_CI(\"SAND\")*MWS_CI(\"SAND\")"},
                     {"VQ_Eqn287", "VCI = SUM_CI/RHO_CI"}});
  // The density calls: the NC one takes T, P and five arrays, the CI one T, P and one.
  int calls = 0;
  // Groups are recorded from the model's own base, so 97 has to be added to it. Each match adds a
  // true, that is 1.
  for (const auto& c : s.ProcCalls()) calls += c.group == s.GroupBase() + 97;
  // One call comes from 234 and one from 258; the second CI substream adds none.
  EXPECT_EQ(calls, 2);
}

// With no NC substream the CI outlet's list of NC flows is empty: 44 then 0.
TEST_F(KalorDynVolPolymer, AnEmptyListIsItsCodeThenZero) {
  Hosted<K> h(KALORDYNVOLFactory(), Settings(Join(kSolids, {{"VALIDPHASES", "Vapor-Liquid"}, {"CISOLID", "1"}})));
  ASSERT_EQ(h.Problems(), Texts{});
  K& m = *h;
  // The empty list still fills its place as an operand; were it dropped, the operator before it
  // would take the following term instead. The vapour-liquid holdup reads its liquid side here,
  // FL_OUT and ML, where the liquid-only form reads OUT_P_F and M.
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn261", 97, {Op(20), Var(m.OUT_P_F_CI(1)), Op(22), Op(21), Op(19), Op(19), Op(21), Var(m.FL_OUT),
                                  Var(m.MWL), Op(44), Op(0), Op(21), Var(m.OUT_P_F_CI(1)), Var(m.MW_CI(1)),
                                  Var(m.SUM_CI), Op(19), Op(19), Op(21), Var(m.ML), Var(m.MWL), Op(21), Var(m.SUM_CI),
                                  Var(m.MW_CI(1)), Var(m.SUM_NC)}});
}

// Each fault fails counting and building alike, naming what is missing.
TEST_F(KalorDynVolPolymer, AMissingElementFailsBothPassesNamingIt) {
  struct Fault {
    const char* label;
    Pairs sets;
    const char* named;
  };
  const Pairs kNc = Join(kSolids, {{"NCSOLID", "1"}});
  // The element named is the one that cannot be read, often in another array than the setting
  // changed. Adding WOOD to PROXANALCOMPS is reported at OUT_P_ZM_NC, because the NC list holds
  // COAL alone.
  const Fault kFaults[] = {
      {"flash of true components", Join(kPolymer, {{"TRUECOMPS", "Yes"}}), "PFLASH2(1), which does not exist"},
      {"liquid of true components", Join(kPolymer, {{"TRUECOMPS", "Yes"}, {"VALIDPHASES", "Liquid-Only"}}),
       "PLIQ(1), which does not exist"},
      {"no scale of the zeroth moment", Join(kPolymer, {{"POLSCALESET", "SFLOW,SMOM"}}), "POLSCALES at ZMOM"},
      {"no zeroth-moment attribute", Join(kPolymer, {{"ATTS", "SMOM"}}), "OUT_P_POLSCALAR at ZMOM"},
      {"no segment-flow attribute", Join(kPolymer, {{"SEGATTS", "X"}}), "OUT_P_POLSEG at SFLOW"},
      {"no site moment attribute", Join(kPolymer, {{"SITES", "1"}, {"SITEATTS", "SSMOM"}}), "OUT_P_POLSITE at SZMOM"},
      {"no site segment-flow attribute", Join(kPolymer, {{"SITES", "1"}, {"SITESEGATTS", "X"}}),
       "OUT_P_POLSITESEG at SSFLOW"},
      {"polymer not a component", kPolymer, "OUT_P_Z(P), which does not exist"},
      {"no moisture", Join(kNc, {{"PROXANALATTS", "ASH,FC"}}), "OUT_P_PROXANAL at MOISTURE"},
      {"no ultimate ash", Join(kNc, {{"ULTANALATTS", "CARBON,SULFUR"}}), "OUT_P_ULTANAL at ASH"},
      {"no sulfur", Join(kNc, {{"ULTANALATTS", "ASH,CARBON"}}), "OUT_P_ULTANAL at SULFUR"},
      {"a proximate component without a sulfur analysis", Join(kNc, {{"SULFANALCOMPS", ""}}), "OUT_P_SULFANAL at COAL"},
      {"an analysed component not an NC one", Join(kNc, {{"PROXANALCOMPS", "COAL,WOOD"}}), "OUT_P_ZM_NC at WOOD"},
      {"a user attribute's component not a CI one", Join(kSolids, {{"CISOLID", "1"}, {"CAUSR2COMPS", "ROCK"}}),
       "OUT_P_Z_CI at ROCK"},
      {"CI intervals without substream 1",
       Join(kSolids, {{"CISOLID", "2"}, {"PSDCI", "1"}, {"NINTERVALSCI", "1"}}), "MW_CI(1)"},
      {"NC substreams without a list", Without(kNc, "NCSOLIDS"), "NCSOLIDS names no component list"},
      {"CI substreams without a list", Without(Join(kSolids, {{"CISOLID", "1"}}), "CISOLIDS"),
       "CISOLIDS names no component list"},
  };
  for (const Fault& f : kFaults) {
    SCOPED_TRACE(f.label);
    // The label itself selects the list options, so renaming that case without changing this line
    // would give it polymer A again, and its fault would vanish. The conversion to std::string
    // makes this a comparison of text and not of pointers.
    Hosted<K> h(KALORDYNVOLFactory(),
                Settings(f.sets, std::string(f.label) == "polymer not a component" ? Pairs{{"POLYMER", "P"}} : kListOptions));
    EXPECT_LT(h->SetUpEquations(), 0);
    EXPECT_TRUE(ErrorMentions(*h, f.named)) << ::testing::PrintToString(h->Errors());
    // Building keeps the counting's errors: it must add its own.
    const std::size_t counted = h->Errors().size();
    EXPECT_LT(BuildOnly(*h), 0);
    // Only the errors added after the count are searched; over the whole list, the counting's own
    // message would satisfy the check even if building said nothing.
    const Texts built(h->Errors().begin() + static_cast<std::ptrdiff_t>(counted), h->Errors().end());
    EXPECT_TRUE(std::any_of(built.begin(), built.end(), [&](const std::string& e) { return e.find(f.named) != e.npos; }))
        << ::testing::PrintToString(built);
  }
}

// A density object that cannot be had fails building naming its call; nothing leaks (the
// fixture counts the blocks).
TEST_F(KalorDynVolPolymer, ADensityCallWithoutMemoryFailsNamingIt) {
  // Both kinds of substream are given so that both density calls, 234 and 258, are made. The check
  // for problems comes first, so that later failures can be put down to the missing memory.
  Hosted<K> h(KALORDYNVOLFactory(), Settings(Join(kSolids, {{"NCSOLID", "1"}, {"CISOLID", "1"}})));
  ASSERT_EQ(h.Problems(), Texts{});
  bool complete = false;
  const std::set<std::string> named = CallsWithoutMemory(*h, complete, [&](long) { h->SetUpEquations(); });
  EXPECT_TRUE(complete);
  // Membership is tested, not the whole set, so other calls may be named as well.
  EXPECT_TRUE(named.count("VQ_Eqn234")) << ::testing::PrintToString(named);
  EXPECT_TRUE(named.count("VQ_Eqn258")) << ::testing::PrintToString(named);
}

// At its defaults (a vapour-liquid flash, no electrolyte, no decanting or reverse flow, neither
// polymer nor solids) the whole model has 30 + 3n + m equations over n components, m of them in
// the flash's own list; counting and building agree.
TEST_F(KalorDynVolPolymer, TheWholeModelCountsThirtyAndThreePerComponentAndOnePerShared) {
  struct Case {
    Texts components, flash;
    int shared;
  };
  // The reversed list gives 30 + 9 + 3 = 42, as order does not matter. Five components against B
  // and Q give 30 + 15 + 1 = 46: Q, known to the flash alone, adds nothing. With no component in
  // common, two give 36.
  const Case kCases[] = {
      {{"A"}, {"A"}, 1},
      {{"A", "B", "C"}, {"C", "B", "A"}, 3},
      {{"A", "B", "C", "D", "E"}, {"B", "Q"}, 1},
      {{"A", "B"}, {"Q"}, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.components.size());
    Hosted<K> h(KALORDYNVOLFactory(), Options({}, c.components));
    ASSERT_EQ(h.Problems(), Texts{});
    // The flash's list is replaced after the model is set up and before the count, since the ties
    // are made over the components both lists hold when the equations are counted.
    h->PFLASH2(1).ComponentList().SetComponents(c.flash);
    const int counted = h->SetUpEquations();
    EXPECT_EQ(counted, 30 + 3 * static_cast<int>(c.components.size()) + c.shared);
    EXPECT_EQ(BuildOnly(*h), counted);
  }
}

}  // namespace kalordynvol_polymer_test
}  // namespace
