// The general reactor vessel's equation section after its property-model ties (groups 175 to 190):
// the equations each setting builds, group by group, with their counts and non-zeros; the golden
// streams of the plug flow, the pressure, the product port, an empty sum and the procedure
// equations; the product port's own component list; and the procedure objects that cannot be had.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "models/reactor/reactorbase2/reactorbase2.h"
#include "models/reactor/reactorbase2/reactorbase2_eqns.h"
#include "relief_cases.h"

extern "C" VQ_Container* REACTORBASE2Factory();

namespace {
namespace reactorbase2_balances_test {

class ReactorBase2Balances : public LeakGuarded {};
using Vessel = VQ_REACTORBASE2;
using Texts = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// A vessel as the user sets it up: its settings, feeds F1.. on IN_F, other ports to connect, and
// its components (none: an empty component set); the simulation's lists NC1 = {COAL}, CI1 = {SAND}.
struct Plan {
  Pairs sets;
  int feeds = 0;
  Texts connect = {};
  Texts components = {"A", "B"};
  Texts ci = {"SAND"};  // the CI list, CI1
};

RunOptions With(const Plan& s) {
  RunOptions o = Options(s.sets, s.components);
  o.componentLists = {{"NC1", {"COAL"}}, {"CI1", s.ci}};
  for (int k = 1; k <= s.feeds; ++k) o.connections.push_back("IN_F(F" + std::to_string(k) + ")");
  o.connections.insert(o.connections.end(), s.connect.begin(), s.connect.end());
  return o;
}

// The vessel's equations built in group base + g, each as its statement number and its suffix.
std::string InGroup(const Vessel& m, int g) {
  std::string out;
  for (const auto& e : m.Equations())
    if (e.equation->Group() == m.GroupBase() + g)
      out += (out.empty() ? "" : " ") + e.equation->Name().substr(6) + e.equation->Suffix();
  return out;
}
// The equation indices the groups hold: equations of one conditional block share one.
int IndicesIn(const Vessel& m, const std::vector<std::pair<int, const char*>>& groups) {
  std::set<int> indices;
  for (const auto& e : m.Equations())
    for (const auto& [g, names] : groups)
      if (e.equation->Group() - m.GroupBase() == g) indices.insert(e.equation->Index());
  return static_cast<int>(indices.size());
}

// One setting: the equations of the groups it is about, as "number[suffix]" in build order; the
// equation indices those groups take; the non-zeros counted for the vessel's own equations of some.
struct Case {
  const char* label;
  Plan setup;
  std::vector<std::pair<int, const char*>> groups;
  int indices;
  std::vector<std::pair<int, int>> nonZeros = {};
};

const Pairs kCstr = {{"RTYPE", "CSTR"}};
Pairs With(Pairs base, const Pairs& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}
// The plug-flow block without its inlet density, and the decant port, as literals the rows join.
#define PLUG_FLOW "249 250[1] 251 252 253 254 255 256 257 258 258 259 260"
#define DECANT "328 329 329 330 331 332 333 334"

const Case kCases[] = {
    // A vessel without holdup: no tank volume, balances or levels; the steady energy balance.
    {"instantaneous vapour-liquid",
     {{{"VALIDPHASES", "Vapor-Liquid"}}, 1},
     {{175, ""}, {176, ""}, {177, ""}, {178, ""}, {179, "265 269 270 270"}, {180, "286"}, {181, "296[1]"},
      {182, "311"}, {183, "312"}, {184, "314"}, {185, ""}, {186, "335 336 348 349 349 350"}},
     15,
     {{179, 1 + 1 + 2 + 2 * 2}, {180, 5}, {182, 2}, {184, 2}}},
    {"instantaneous, two liquids",
     {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}},
     {{175, ""}, {176, "192[1] 193 194 194 195 196 197"}, {177, ""}, {178, ""}, {180, "286"}, {185, ""}},
     8},
    {"instantaneous, vapour and free water",
     {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}},
     {{176, "192[1] 193 194 194 195 196 197"}, {178, ""}, {180, "286"}, {185, ""}},
     8},
    {"instantaneous, liquid and free water",
     {{{"VALIDPHASES", "Liquid-FreeWater"}}},
     {{175, ""}, {176, "187 188 189 189 190 191"}, {186, "335 336 342 343 343 344"}},
     12},
    {"instantaneous solid", {{{"VALIDPHASES", "Solid-Only"}}}, {{175, "184"}, {176, ""}, {186, "335 336 337 337 338"}}, 6},
    {"instantaneous, true components of a liquid",
     {{{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "Yes"}}, 2},
     {{175, "186"}, {179, "265 266 267 267 268"}},
     6,
     {{179, 3 + 4 + 2 * 5 + 2}}},
    // The plug flow: its three conditional blocks take two indices, all branches counted.
    {"plug flow, one feed",
     {{{"RTYPE", "PFR"}, {"VALIDPHASES", "Vapor-Liquid"}}, 1},
     {{177, ""}, {178, PLUG_FLOW " 261"}, {179, "265 269 270 270"}, {180, "287"},
      {184, "313[1]"}, {185, ""}},
     17,
     {{178, 5 + 2 + 3 + 4 + 2 + 3 + 6 + 3 + 2 * 4 + 4 + 3 + 2}, {180, 5}}},
    {"plug flow, two feeds", {{{"RTYPE", "PFR"}, {"VALIDPHASES", "Vapor-Liquid"}}, 2}, {{178, PLUG_FLOW " 263"}}, 11},
    {"plug flow, two feeds of two liquids and vapour",
     {{{"RTYPE", "PFR"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, 2},
     {{176, "192[1] 193 194 194 195 196 197"}, {178, PLUG_FLOW " 264"}},
     18},
    {"plug flow, two feeds of liquid and free water",
     {{{"RTYPE", "PFR"}, {"VALIDPHASES", "Liquid-FreeWater"}}, 2},
     {{178, PLUG_FLOW " 262"}},
     11},
    {"plug flow solid without feeds",
     {{{"RTYPE", "PFR"}, {"VALIDPHASES", "Solid-Only"}}},
     {{178, PLUG_FLOW}, {179, "265 269 270 270"}, {186, "335 336 337 337 338"}},
     19,
     {{179, 1 + 2 + 2 * 2}}},
    // The stirred tank by its phases.
    {"stirred vapour-liquid, flows specified",
     {kCstr, 1},
     {{175, ""}, {176, ""}, {177, "199"}, {178, "220 220 221 221 222 234 235 236 237 238"},
      {179, "277[1] 277[2] 278[1] 278[2] 279 281 282 283 284 285"}, {180, "291 293"}, {184, "314"},
      {185, "315[1] 317 318[1]"}, {186, "335 336 345 346 346 347"}},
     33,
     {{177, 2}, {179, 3 + 5 * 3}, {180, 11 + 8}}},
    {"stirred vapour-liquid, pressure driven",
     {With(kCstr, {{"GLOBALPDRIVEN", "true"}, {"PFLAG", "true"}}), 1},
     {{177, "198"}, {179, "277[1] 277[2] 278[1] 278[2] 279 280 285"}, {184, "313[1]"}},
     9,
     {{177, 2}, {179, 3 + 8 + 3}}},
    {"stirred solid",
     {With(kCstr, {{"VALIDPHASES", "Solid-Only"}, {"PFLAG", "true"}})},
     {{175, "184"}, {177, "198"}, {178, "200 200 201 201 202 226"}, {179, "271[1] 271[2] 272"}, {180, "288 294"},
      {185, "315[1] 316[1]"}, {186, "335 336 337 337 338"}},
     20,
     {{178, 2 * 7 + 2 * 3 + 2 + 3}, {180, 9 + 3}}},
    {"stirred vapour",
     {With(kCstr, {{"VALIDPHASES", "Vapor-Only"}})},
     {{175, "185"}, {178, "203 203 204 204 205 227"}, {179, "273[1] 273[2] 274"}, {180, "289 292"}, {185, "315[1]"},
      {186, "335 336 339 340 340 341"}},
     19,
     {{180, 9 + 6}}},
    {"stirred liquid, true components",
     {With(kCstr, {{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "Yes"}})},
     {{175, "186"}, {178, "206 206 207 207 208 208 209 228"}, {179, "275[1] 275[2] 276"}, {180, "290 295"},
      {185, "315[1] 317 318[1]"}, {186, "335 336 342 343 343 344"}},
     23,
     {{178, 2 * 10 + 2 * 5 + 2 * 3 + 2 + 3}, {180, 9 + 5}}},
    {"stirred vapour-liquid, true components",
     {With(kCstr, {{"TRUECOMPS", "Yes"}})},
     {{178, "216 216 217 217 218 218 219 234 235 236 237 238"}},
     12,
     {{178, 2 * 13 + 2 * 5 + 2 * 5 + 3 + 3 + 3 + 4 + 3 + 3}}},
    {"stirred liquid and free water",
     {With(kCstr, {{"VALIDPHASES", "Liquid-FreeWater"}})},
     {{176, "187 188 189 189 190 191"}, {178, "213 213 214 214 215 229 230 231 232 233"},
      {179, "275[1] 275[2] 276"}, {185, "315[1] 317 318[1] 319[1]"}},
     23},
    {"stirred vapour and free water, water decanted",
     {With(kCstr, {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}), 0, {"OUT_WD"}},
     {{176, "192[1] 193 194 194 195 196"}, {178, "223 223 224 224 225 239 240 241 242 243 244 245 246 247 248"},
      {185, "315[1] 317 318[1] 319[1]"}, {186, "324 325 325 326 327 " DECANT}},
     38,
     {{186, 4 + 2 * 7 + 7 + 7 + 3 + 2 * 2 + 5 * 2}}},
    // The decant port: the product carries liquid 1 (and vapour), or nothing of this group.
    {"liquid and free water decanted",
     {{{"VALIDPHASES", "Liquid-FreeWater"}}, 0, {"OUT_WD"}},
     {{186, "320 321 321 322 323 " DECANT}},
     13},
    {"vapour-liquid decanted", {{{"VALIDPHASES", "Vapor-Liquid"}}, 0, {"OUT_WD"}}, {{186, DECANT}}, 8},
    // An empty component set: no per-component equation, the sums as empty lists.
    {"empty component set, stirred solid",
     {With(kCstr, {{"VALIDPHASES", "Solid-Only"}}), 0, {}, {}},
     {{178, "202 226"}, {186, "335 336 338"}},
     5,
     {{178, 3}}},
    {"empty component set, stirred vapour-liquid",
     {kCstr, 0, {}, {}},
     {{178, "222 234 235 236 237 238"}, {186, "335 336 345 347"}},
     10,
     {{178, 1 + 3 + 3 + 4 + 3 + 3}}},
    {"empty component set, instantaneous", {{}, 0, {}, {}}, {{179, "265 269"}, {186, "335 336 348 350"}}, 6,
     {{179, 1 + 2}}},
};
#undef PLUG_FLOW
#undef DECANT

TEST_F(ReactorBase2Balances, EachSettingBuildsItsEquationsGroupByGroup) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    Hosted<Vessel> h(REACTORBASE2Factory(), With(c.setup));
    ASSERT_EQ(h.Problems(), Texts{});
    const Vessel& m = *h;
    for (const auto& [g, names] : c.groups) EXPECT_EQ(InGroup(m, g), names) << "group " << g;
    EXPECT_EQ(IndicesIn(m, c.groups), c.indices);
    const std::map<int, int> counted = OwnNonZerosByGroup(m, m.GroupBase());
    for (const auto& [g, n] : c.nonZeros) EXPECT_EQ(counted.count(g) ? counted.at(g) : 0, n) << "group " << g;
    // The product port's four, each alone in its group, whatever the setting.
    for (int g = 187; g <= 190; ++g) EXPECT_EQ(InGroup(m, g), std::to_string(g + 164));
  }
}

// Each heat-transfer option without heat streams, with two inlet streams, and with an inlet and
// the outlet stream: its equations in group 181, where "VQ_Eqn297" holds OUT_HS to nothing only
// for a constant duty with streams in and none out; "VQ_Eqn311" sums every inlet stream.
TEST_F(ReactorBase2Balances, EachHeatOptionWithAndWithoutHeatStreams) {
  const std::pair<const char*, const char*> options[] = {
      {"Constant duty", "296[1]"},     {"Constant temperature", "298"}, {"LMTD", "299 300 301 302[1]"},
      {"Condensing", "303 304 305"},   {"Evaporating", "306 307 308"},  {"Dynamic", "309 310"}};
  const std::map<int, int> ownNonZeros = {{0, 0}, {1, 5}, {2, 4 + 7 + 2}, {3, 5 + 4 + 3}, {4, 5 + 4 + 3}, {5, 5 + 11}};
  const Texts streams[] = {{}, {"IN_HS(H1)", "IN_HS(H2)"}, {"IN_HS(H1)", "OUT_HS"}};
  for (int k = 0; k < 6; ++k)
    for (const Texts& connect : streams) {
      SCOPED_TRACE(std::string(options[k].first) + " " + ::testing::PrintToString(connect));
      Hosted<Vessel> h(REACTORBASE2Factory(), With({{{"HEATOPT", options[k].first}}, 0, connect}));
      ASSERT_EQ(h.Problems(), Texts{});
      const bool heatIn = !connect.empty(), heatOut = connect.size() == 2 && connect[1] == "OUT_HS";
      const bool idle = k == 0 && heatIn && !heatOut;
      EXPECT_EQ(InGroup(*h, 181), std::string(options[k].second) + (idle ? " 297" : ""));
      EXPECT_EQ(InGroup(*h, 182), "311");
      std::map<int, int> counted = OwnNonZerosByGroup(*h, h->GroupBase());
      EXPECT_EQ(counted[181], ownNonZeros.at(k) + (idle ? 1 : 0));
      EXPECT_EQ(counted[182], 2 + (heatIn ? (heatOut ? 1 : 2) : 0));
    }
}

// Option texts in another case select the same branches.
TEST_F(ReactorBase2Balances, OptionTextsAreComparedWithoutRegardToCase) {
  Hosted<Vessel> h(REACTORBASE2Factory(),
                   With({{{"RTYPE", "cstr"}, {"VALIDPHASES", "solid-only"}, {"HEATOPT", "constant TEMPERATURE"}}}));
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(InGroup(*h, 175), "184");
  EXPECT_EQ(InGroup(*h, 179), "271[1] 271[2] 272");
  EXPECT_EQ(InGroup(*h, 181), "298");
}

TEST_F(ReactorBase2Balances, GoldenStreams) {
  {
    SCOPED_TRACE("plug flow");
    Hosted<Vessel> h(REACTORBASE2Factory(), With({{{"RTYPE", "PFR"}}, 1}));
    ASSERT_EQ(h.Problems(), Texts{});
    const Vessel& m = *h;
    Vessel& v = *h;
    const int g = 178;
    ExpectGolden(m, m.GroupBase(),
                 {"VQ_Eqn249", g,
                  {Op(20), Op(21), Int(4), Var(m.V), Op(21), Op(21), Var(*v.PI), Var(m.DIAM), Op(21), Var(m.DIAM),
                   Var(m.L)}});
    ExpectGolden(m, m.GroupBase(), {"VQ_Eqn251", g, {Op(19), Var(v.VCUM.DERIVATIVE()), Var(m.VCUM)}});
    ExpectGolden(m, m.GroupBase(),
                 {"VQ_Eqn252", g,
                  {Op(20), Op(21), Var(v.VCUM.DERIVATIVE()), Op(22), Int(3600), Var(m.TIMESCALER), Var(m.FVOL)}});
    ExpectGolden(m, m.GroupBase(),
                 {"VQ_Eqn254", g, {Op(20), Var(m.FVOL0), Op(57), Var(m.FVOL), Op(55)}});
    ExpectGolden(m, m.GroupBase(), {"VQ_Eqn257", g, {Op(20), Var(m.TAU), Op(22), Var(m.V), Var(*v.EPS)}});
    ExpectGolden(m, m.GroupBase(),
                 {"VQ_Eqn312", 183, {Op(19), Var(m.P), Op(20), Var(m.P_DROP), Var(m.PIN)}});
    ExpectGolden(m, m.GroupBase(), {"VQ_Eqn354", 190, {Op(19), Real(-1.0), Var(m.OUT_P.SLIP)}});
    // The three conditions: the plain one, then the outer and the nested block of the residence
    // volume, each on the index of its first equation; the blocks' equations share that index.
    const auto index = [&](const char* name) { return FindEquation(m, name)->equation->Index(); };
    ASSERT_EQ(m.Conditionals().size(), 3u);
    struct Condition {
      const char* label;
      int level;
      const char* first;
      std::vector<T> tokens;
    };
    const Condition conditions[] = {
        {"VQ_If39", 1, "VQ_Eqn251", {Op(10), Op(39), Op(19), Real(-1.0), Var(m.SOLMODE), Real(1e-05)}},
        {"VQ_If40", 1, "VQ_Eqn255",
         {Op(9), Op(21), Op(55), Op(21), Real(0.0002777777777777778), Var(m.TIMESCALER), Var(m.TAU)}},
        {"VQ_If41", 2, "VQ_Eqn256", {Op(9), Var(m.FVOL0), Var(*v.EPS)}},
    };
    for (std::size_t k = 0; k < 3; ++k) {
      const VQ_RecordedConditional& c = m.Conditionals()[k];
      EXPECT_EQ(c.label, conditions[k].label);
      EXPECT_EQ(c.level, conditions[k].level);
      EXPECT_EQ(c.first, index(conditions[k].first)) << c.label;
      EXPECT_EQ(Tokens(m, c.begin, c.end), conditions[k].tokens) << c.label;
    }
    EXPECT_EQ(index("VQ_Eqn252"), index("VQ_Eqn251"));
    EXPECT_EQ(index("VQ_Eqn256"), index("VQ_Eqn255"));
    EXPECT_EQ(index("VQ_Eqn257"), index("VQ_Eqn255"));
    EXPECT_EQ(index("VQ_Eqn253"), index("VQ_Eqn251") + 1);
    EXPECT_EQ(index("VQ_Eqn258"), index("VQ_Eqn255") + 1);
    // Both AddConditional calls of each block, and one more for the enclosing block.
    EXPECT_EQ(m.CountedConditionals(), 6);
    EXPECT_EQ(m.BuiltConditionals(), 6);
  }
  {
    SCOPED_TRACE("empty component set");
    Hosted<Vessel> h(REACTORBASE2Factory(), With({{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Solid-Only"}}, 0, {}, {}}));
    ASSERT_EQ(h.Problems(), Texts{});
    ExpectGolden(*h, h->GroupBase(), {"VQ_Eqn202", 178, {Op(19), Real(-1.0), Op(44), Op(0)}});
  }
  {
    SCOPED_TRACE("procedure equations");
    Hosted<Vessel> h(REACTORBASE2Factory(),
                     With({{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"GLOBALPDRIVEN", "true"}}}));
    ASSERT_EQ(h.Problems(), Texts{});
    Vessel& m = *h;
    // Each output's equation: its term, then the inputs the solver moves (not the parameters).
    const struct {
      const char* name;
      int nth;
      std::vector<T> terms;
    } calls[] = {
        {"VQ_Eqn192", 0, {Var(m.BETA), Var(m.LF1), Var(m.LF)}},
        {"VQ_Eqn277", 0, {Var(m.AV("VAPOR")), Var(m.P)}},
        {"VQ_Eqn277", 1, {Var(m.FV_OVERFLOW), Var(m.P)}},
        {"VQ_Eqn278", 0, {Var(m.AV("LIQUID")), Var(m.VL), Var(m.V_TANK)}},
        {"VQ_Eqn278", 1, {Var(m.FL_OVERFLOW), Var(m.VL), Var(m.V_TANK)}},
        {"VQ_Eqn313", 0, {Var(m.P_DROP), Var(m.P)}},
        {"VQ_Eqn315", 0, {Var(m.V), Var(m.L), Var(m.DIAM)}},
        {"VQ_Eqn319", 0, {Var(m.VL2), Var(m.LEVEL2), Var(m.L), Var(m.DIAM)}},
    };
    for (const auto& c : calls) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.nth));
      const VQ_RecordedEquation* e = FindEquation(m, c.name, c.nth);
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->equation->Suffix(), c.nth == 0 ? "[1]" : "[2]");
      const std::vector<T> tokens = Tokens(m, e->begin, e->end);
      ASSERT_FALSE(tokens.empty());
      EXPECT_EQ(tokens.front().kind, VQ_Token::Proc);
      EXPECT_EQ(std::vector<T>(tokens.begin() + 1, tokens.end()), c.terms);
    }
    EXPECT_EQ(FindEquation(m, "VQ_Eqn277", 2), nullptr);
    // The two limit calls' four equations take consecutive indices before the maximum of 279.
    const int first = FindEquation(m, "VQ_Eqn277")->equation->Index();
    EXPECT_EQ(FindEquation(m, "VQ_Eqn278", 1)->equation->Index(), first + 3);
    EXPECT_EQ(FindEquation(m, "VQ_Eqn279")->equation->Index(), first + 4);
    ExpectGolden(m, m.GroupBase(),
                 {"VQ_Eqn279", 179, {Op(20), Var(m.AV_OUT), Op(46), Var(m.AV("LIQUID")), Var(m.AV("VAPOR")), Op(0)}});
  }
}

// The energy balance's solids sums: each NC item is 0.001 times the product of flow and
// enthalpy, the CI product sum alone on the right side of the steady balance.
TEST_F(ReactorBase2Balances, TheSteadyEnergyBalanceWritesTheSolidsAsTheirSums) {
  Hosted<Vessel> h(REACTORBASE2Factory(),
                   With({{{"SOLIDSPRESENT", "Yes"}, {"GLOBALSTREAMCLASS", "MIXCINC"}, {"NC_IN_FEED(F1)", "Yes"},
                          {"CI_IN_FEED(F1)", "Yes"}},
                         1}));
  ASSERT_EQ(h.Problems(), Texts{});
  Vessel& m = *h;
  VQ_QXPORT& f = m.IN_F.CONNECTION("F1");
  VQ_QXPORT& p = m.OUT_P;
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn286", 180,
                {Op(20), Op(20), Op(19), Op(19), Op(20), Op(21), Var(m.FIN), Var(m.HIN), Op(21), Var(m.F_OUT),
                 Var(m.H_OUT), Var(m.Q), Op(19), Op(44), Op(21), Real(0.001), Op(21), Var(f.FM_NC(1)), Var(f.HM_NC(1)),
                 Op(0), Op(44), Op(21), Var(f.F_CI(1)), Var(f.H_CI(1)), Op(0), Op(44), Op(21), Real(0.001), Op(21),
                 Var(p.FM_NC(1)), Var(p.HM_NC(1)), Op(0), Op(44), Op(21), Var(p.F_CI(1)), Var(p.H_CI(1)), Op(0)}});
}

// The product port's composition runs over the components its own list shares with the vessel's,
// in the port's order; a port that shares none gets no composition equation.
TEST_F(ReactorBase2Balances, TheProductsCompositionRunsOverTheComponentsBothListsHold) {
  struct Case {
    Texts own;
    Texts tied;
  };
  for (const Case& c : {Case{{"C", "B", "A"}, {"B", "A"}}, Case{{"Q"}, {}}}) {
    SCOPED_TRACE(c.own.front());
    Hosted<Vessel> h(REACTORBASE2Factory(), With({{{"VALIDPHASES", "Vapor-Liquid"}}, 0, {"OUT_WD"}}));
    Vessel& m = *h;
    m.OUT_P.ComponentList().SetComponents(c.own);
    m.OUT_WD.ComponentList().SetComponents(c.own);
    VQ_ModelType::m_trace = true;
    const int counted = m.SetUpEquations();
    ASSERT_GE(counted, 0);
    EXPECT_EQ(BuildOnly(m), counted);
    Texts tied;
    for (int n = 0; const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn329", n); ++n) {
      const auto tokens = Tokens(m, e->begin, e->end);
      for (const std::string& i : c.own)
        if (tokens.size() == 3 && tokens[1] == Var(m.OUT_WD.Z(i.c_str()))) tied.push_back(i);
    }
    EXPECT_EQ(tied, c.tied);
  }
}

// P_DROPR fixed after the counting: the building pass meets another decision at the pressure drop
// and fails naming it, instead of building a call that was not counted.
TEST_F(ReactorBase2Balances, ADecisionChangedAfterCountingFailsTheBuildingPass) {
  Hosted<Vessel> h(REACTORBASE2Factory(), With({{{"RTYPE", "CSTR"}}}));
  ASSERT_EQ(h.Problems(), Texts{});
  Vessel& m = *h;
  {
    vq_runtime::VQ_UserAssignment user;
    VQ_Value fixed(VQ_SPEC_FIXED, 0u, 0u, 0);
    m.P_DROPR.SPEC().Assign(&fixed);
  }
  EXPECT_LT(BuildOnly(m), 0);
  EXPECT_TRUE(ErrorMentions(m, "the specification of P_DROPR changed")) << ::testing::PrintToString(m.Errors());
}

// Each call site with its procedure object refused in turn: the building pass fails naming the
// call, and a whole pass after it holds what the first one did, so the failed one left nothing.
TEST_F(ReactorBase2Balances, ProcedureObjectsThatCannotBeAllocated) {
  const Plan setups[] = {
      {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}},
      {{{"RTYPE", "PFR"}}, 1},
      {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Solid-Only"}}},
      {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Only"}}},
      {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-Only"}}},
      {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"HEATOPT", "LMTD"}}},
      // Both solid substreams, each in both feeds: the solids' seven calls, 418 once a feed.
      {{{"SOLIDSPRESENT", "Yes"}, {"STREAMCLASS", "MIXCINC"}, {"NC_IN_FEED(F1)", "Yes"}, {"NC_IN_FEED(F2)", "Yes"},
        {"CI_IN_FEED(F1)", "Yes"}, {"CI_IN_FEED(F2)", "Yes"}},
       2},
  };
  std::set<std::string> named;
  for (const Plan& s : setups) {
    Hosted<Vessel> h(REACTORBASE2Factory(), With(s));
    ASSERT_EQ(h.Problems(), Texts{});
    Vessel& m = *h;
    ASSERT_GE(BuildOnly(m), 0);
    const long live = vq_alloc::LiveBlocks();  // with the equations of one whole pass
    const std::string prefix = "no memory for the procedure object of ";
    bool complete = false;
    for (long n = 1; n < 2000 && !complete; ++n) {
      const std::size_t before = m.Errors().size();
      int result = -1;
      try {
        result = WithAllocationFailing(n, [&] { return BuildOnly(m); });
      } catch (const std::bad_alloc&) {
        vq_alloc::FailAllocationAfter(0);
      }
      complete = result >= 0;
      for (std::size_t k = before; k < m.Errors().size(); ++k)
        if (const std::string& e = m.Errors()[k]; e.rfind(prefix, 0) == 0) {
          named.insert(e.substr(prefix.size()));
          EXPECT_LT(result, 0) << e;
        }
      EXPECT_GE(BuildOnly(m), 0);
      EXPECT_EQ(vq_alloc::LiveBlocks(), live) << "allocation " << n << " failing";
    }
    EXPECT_TRUE(complete);
  }
  std::set<std::string> sites;
  for (const auto& c : reactorbase2_eqns::kCallSites) sites.insert("VQ_Eqn" + std::to_string(c.statement));
  EXPECT_EQ(named, sites);
}

// The solids statement (group 191) ------------------------------------------------------------

// The analyses the simulation defines for the NC list's one component COAL, with two intervals.
const Pairs kAnalyses = {{"PROXANALCOMPS", "COAL"}, {"PROXANALATTS", "ASH,FC,MOISTURE,VM"},
                         {"ULTANALCOMPS", "COAL"},  {"ULTANALATTS", "ASH,CARBON,SULFUR"},
                         {"SULFANALCOMPS", "COAL"}, {"SULFANALATTS", "PYRITIC,SULFATE"},
                         {"GENANALCOMPS", "COAL"},  {"GENANALATTS", "ELEM1"},
                         {"NINTERVALSNC", "2"}};
// Solids of a stream class, fed through the feeds given.
Pairs Solids(const char* type, const char* streamClass, Pairs more = {}, const char* phases = "Liquid-Only") {
  Pairs sets = {{"RTYPE", type}, {"VALIDPHASES", phases}, {"SOLIDSPRESENT", "Yes"}, {"STREAMCLASS", streamClass}};
  sets.insert(sets.end(), more.begin(), more.end());
  return sets;
}
Pairs NcFeeds(int n, Pairs more = kAnalyses) {
  for (int k = 1; k <= n; ++k) more.push_back({"NC_IN_FEED(F" + std::to_string(k) + ")", "Yes"});
  return more;
}
Pairs CiFeeds(int n, Pairs more = {{"NINTERVALSCI", "2"}, {"CAUSR1COMPS", "SAND"}, {"CAUSRATTS", "U1,U2"}}) {
  for (int k = 1; k <= n; ++k) more.push_back({"CI_IN_FEED(F" + std::to_string(k) + ")", "Yes"});
  return more;
}

// Each setting's equations in group 191, "number[suffix]" in build order, and where given its
// own non-zeros there. With an empty NCSOLID the NC part is 359 and 360; with an empty CISOLID
// the statement ends in 412 and 413.
struct SolidsCase {
  const char* label;
  Plan setup;
  const char* equations;
  int nonZeros = -1;
};
#define NC_HEAD "361[1] 362[1] 363 364 365 366"
#define CI_HEAD "414[1] 415[1] 416[1] 417"
#define CI_FEED " 419[1_1] 420 421 422"
const SolidsCase kSolidsCases[] = {
    {"no solids, stirred", {{{"RTYPE", "CSTR"}}}, "355 356 357", 3},
    {"no solids, instantaneous", {{{"RTYPE", "Instantaneous"}}}, ""},
    {"no solids, plug flow", {{{"RTYPE", "PFR"}}}, ""},
    {"solids of no substream, stirred", {Solids("CSTR", "CONVEN")}, "358 359 360 412 413", 3 + 1 + 1 + 1 + 1},
    {"solids of no substream, plug flow", {Solids("PFR", "CONVEN")}, "359 360 412 413"},
    // NC solids without feeds: the mixed forms over empty lists; no analyses, no distribution.
    {"NC, stirred, no feed",
     {Solids("CSTR", "MIXNC")},
     "358 " NC_HEAD " 368 389 392 406 407 408 412 413"},
    {"NC, one feed, plug flow",
     {Solids("PFR", "MIXNCPSD", NcFeeds(1)), 1},
     "" NC_HEAD " 367 369 369 370 370 370 370 371 371 371 372 372 373"
     " 382 382 383 383 383 383 384 384 384 385 385 386 387 388 410 411 412 413"},
    {"NC, two feeds, instantaneous",
     {Solids("Instantaneous", "MIXNCPSD", NcFeeds(2)), 2},
     "" NC_HEAD " 368 374 374 375 376 377 377 378 379 379 380 380 381"
     " 382 382 383 383 383 383 384 384 384 385 385 386 387 388 412 413"},
    {"NC, two feeds, no distribution, COAL fixed by the block",
     {Solids("Instantaneous", "MIXNC", NcFeeds(2, With(kAnalyses, {{"BLKNCATTR", "COAL"}}))), 2},
     "" NC_HEAD " 368 381 386 387 388 412 413"},
    {"NC, one feed, COAL fixed by the block",
     {Solids("PFR", "MIXNC", NcFeeds(1, With(kAnalyses, {{"BLKNCATTR", "COAL"}}))), 1},
     "" NC_HEAD " 367 373 386 387 388 410 411 412 413"},
    {"NC, stirred, analyses held up",
     {Solids("CSTR", "MIXNCPSD", NcFeeds(0)), 0},
     "358 " NC_HEAD " 368 374 374 375 376 377 377 378 379 379 380 380 381"
     " 389 392 393 393 394 395 396 397 396 397 398 399 398 399 400 401 400 401 402 403 404 405"
     " 406 407 408 409 409 412 413"},
    {"NC, stirred vapour and liquid",
     {Solids("CSTR", "MIXNC", {}, "Vapor-Liquid")},
     "358 " NC_HEAD " 368 391 392 406 407 408 412 413"},
    {"NC, stirred solid: no outflow split",
     {Solids("CSTR", "MIXNC", {}, "Solid-Only")},
     "358 " NC_HEAD " 368 392 406 407 408 412 413"},
    // CI solids: one feed copies, several mix; the stirred tank holds them up.
    {"CI, one feed, stirred",
     {Solids("CSTR", "MIXCIPSD", CiFeeds(1)), 1},
     "358 359 360 " CI_HEAD " 418[1]" CI_FEED " 423 425 425 426 426"
     " 460 463 464 464 465 465 475 476 477 478 478 479 479"},
    {"CI, two feeds, stirred liquid and free water",
     {Solids("CSTR", "MIXCIPSD", CiFeeds(2), "Liquid-FreeWater"), 2},
     "358 359 360 " CI_HEAD " 418[1] 418[1]" CI_FEED " 424 436 436 437 437"
     " 461 463 464 464 465 465 475 476 477 478 478 479 479"},
    {"CI, no feed, plug flow, no distribution",
     {Solids("PFR", "MIXCISLD", CiFeeds(0))},
     "359 360 " CI_HEAD CI_FEED " 424 437 437 448 448 458 459 489 490"},
    {"CI, one feed, instantaneous",
     {Solids("Instantaneous", "MIXCIPSD", CiFeeds(1)), 1},
     "359 360 " CI_HEAD " 418[1]" CI_FEED " 423 425 425 426 426 447 447 448 448 458 459"},
    // Both substreams, the NC part first.
    {"both, two feeds each, stirred",
     {Solids("CSTR", "MCINCPSD", With(NcFeeds(2, {{"NINTERVALSNC", "1"}}), CiFeeds(2, {{"NINTERVALSCI", "1"}}))), 2},
     "358 " NC_HEAD " 368 374 389 392 393 406 407 408 409 " CI_HEAD " 418[1] 418[1]" CI_FEED
     " 424 436 460 463 464 475 476 477 478"},
};
#undef NC_HEAD
#undef CI_HEAD
#undef CI_FEED

TEST_F(ReactorBase2Balances, TheSolidsStatementBySetting) {
  for (const SolidsCase& c : kSolidsCases) {
    SCOPED_TRACE(c.label);
    Hosted<Vessel> h(REACTORBASE2Factory(), With(c.setup));
    ASSERT_EQ(h.Problems(), Texts{});
    const Vessel& m = *h;
    EXPECT_EQ(InGroup(m, 191), c.equations);
    if (c.nonZeros >= 0) {
      const std::map<int, int> counted = OwnNonZerosByGroup(m, m.GroupBase());
      EXPECT_EQ(counted.count(191) ? counted.at(191) : 0, c.nonZeros);
    }
  }
}

// The worked count of the CI outlet: a stirred liquid vessel with two CI components, two CI feeds,
// three intervals and one component of two user attributes has 22 equations from 436 on.
TEST_F(ReactorBase2Balances, TheCiOutletsWorkedCount) {
  Plan p{Solids("CSTR", "MIXCIPSD", CiFeeds(2, {{"NINTERVALSCI", "3"}, {"CAUSR1COMPS", "SAND"}, {"CAUSRATTS", "U1,U2"}})),
         2};
  p.ci = {"SAND", "GRIT"};
  Hosted<Vessel> h(REACTORBASE2Factory(), With(p));
  ASSERT_EQ(h.Problems(), Texts{});
  const std::string all = InGroup(*h, 191);
  // The molar weights' output array gives one equation per CI component.
  EXPECT_NE(all.find("418[1] 418[1] 419[1_1] 419[1_2] 420"), std::string::npos) << all;
  EXPECT_EQ(all.substr(all.find("436")),
            "436 436 436 437 437 460 463 463 464 464 464 465 465 475 476 477 477 478 478 478 479 479");
}

TEST_F(ReactorBase2Balances, SolidsGoldenStreams) {
  Hosted<Vessel> h(REACTORBASE2Factory(), With({Solids("CSTR", "MIXCINC", CiFeeds(1)), 1}));
  ASSERT_EQ(h.Problems(), Texts{});
  Vessel& m = *h;
  VQ_QXPORT& p = m.OUT_P;
  // The CI balance is a residual of top operator +, the time factor 3600 over TIMESCALER.
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn463", 191,
                {Op(19), Op(21), Var(m.M_CI("SAND").DERIVATIVE()), Op(22), Int(3600), Var(m.TIMESCALER), Op(20),
                 Op(21), Var(p.F_CI(1)), Var(p.Z_CI(1, "SAND")), Op(21), Var(m.F_CIOUT), Var(m.Z_CIOUT("SAND"))}});
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn363", 191, {Op(20), Var(p.VM_NC(1)), Op(22), Real(0.001), Var(m.RHOM_NC)}});
  Hosted<Vessel> plug(REACTORBASE2Factory(), With({Solids("PFR", "MIXCISLD")}));
  ASSERT_EQ(plug.Problems(), Texts{});
  Vessel& v = *plug;
  ExpectGolden(v, v.GroupBase(),
               {"VQ_Eqn489", 191,
                {Op(20), Var(v.Z_CIDELAY("SAND")), Op(57), Var(v.Z_CIIN("SAND")), Op(21), Var(v.TAU), Op(22),
                 Int(3600), Var(v.TIMESCALER)}});
  ExpectGolden(v, v.GroupBase(), {"VQ_Eqn359", 191, {Op(1), Var(v.SUM_NC)}});
  // No CI feed: the feed sums are empty lists.
  ExpectGolden(v, v.GroupBase(), {"VQ_Eqn421", 191, {Op(20), Var(v.F_CIIN(1)), Op(44), Op(0)}});
}

// The internal energy of a stirred vessel holding both solids: the terms of the sum group from the
// left, ((M H_OUT - UCF13 (P V)) + 0.001 (SUM_NC NC sum)) + SUM_CI CI sum, the pressure-volume
// term only where vapour is held.
TEST_F(ReactorBase2Balances, TheInternalEnergyWithSolidsGroupsFromTheLeft) {
  const struct {
    const char* phases;
    const char* name;
    bool pressureVolume;
  } cases[] = {{"Liquid-Only", "VQ_Eqn295", false}, {"Vapor-Liquid", "VQ_Eqn293", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phases);
    Hosted<Vessel> h(REACTORBASE2Factory(), With({Solids("CSTR", "MIXCINC", CiFeeds(1), c.phases), 1}));
    ASSERT_EQ(h.Problems(), Texts{});
    Vessel& m = *h;
    VQ_QXPORT& p = m.OUT_P;
    std::vector<T> tokens = {Op(20), Var(m.E), Op(19), Op(19)};
    std::vector<T> heldHeat = {Op(21), Var(m.M), Var(m.H_OUT)};
    if (c.pressureVolume) {
      tokens.push_back(Op(20));
      heldHeat.insert(heldHeat.end(), {Op(21), Var(*m.UCF13), Op(21), Var(m.P), Var(m.V)});
    }
    tokens.insert(tokens.end(), heldHeat.begin(), heldHeat.end());
    tokens.insert(tokens.end(), {Op(21), Real(0.001), Op(21), Var(m.SUM_NC), Op(44), Var(p.HM_NC(1)), Op(0)});
    tokens.insert(tokens.end(), {Op(21), Var(m.SUM_CI), Op(44), Var(p.H_CI(1)), Op(0)});
    ExpectGolden(m, m.GroupBase(), {c.name, 180, tokens});
  }
}

// An analysed component without an ultimate analysis, or a proximate analysis without moisture:
// both passes fail naming the missing element, and neither reads through it.
TEST_F(ReactorBase2Balances, AnalysesTheAttributeSetsLackFailBothPasses) {
  const struct {
    const char* label;
    Plan setup;
    const char* missing;
  } cases[] = {
      {"COAL has no ultimate analysis",
       {Solids("PFR", "MIXNC", NcFeeds(1, {{"PROXANALCOMPS", "COAL"}, {"PROXANALATTS", "MOISTURE"},
                                           {"ULTANALATTS", "ASH"}})), 1},
       "ULTANAL_OUT(COAL,ASH)"},
      {"the proximate analysis has no moisture",
       {Solids("Instantaneous", "MIXNC", NcFeeds(2, {{"PROXANALCOMPS", "COAL"}, {"PROXANALATTS", "ASH,FC"},
                                                     {"ULTANALCOMPS", "COAL"}})), 2},
       "PROXANAL_OUT(COAL,MOISTURE)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Hosted<Vessel> h(REACTORBASE2Factory(), With(c.setup));
    Vessel& m = *h;
    EXPECT_LT(CountOnly(m).equations, 0);
    EXPECT_TRUE(ErrorMentions(m, c.missing)) << ::testing::PrintToString(m.Errors());
    EXPECT_LT(BuildOnly(m), 0);
    EXPECT_TRUE(ErrorMentions(m, c.missing)) << ::testing::PrintToString(m.Errors());
  }
}

// The NC enthalpy's procedure equation: its output, then the inputs the solver moves (P, fixed,
// is not among them), the analyses component by element.
TEST_F(ReactorBase2Balances, TheNcEnthalpysProcedureEquation) {
  Hosted<Vessel> h(REACTORBASE2Factory(),
                   With({Solids("Instantaneous", "MIXNC",
                                {{"PROXANALCOMPS", "COAL"}, {"PROXANALATTS", "ASH,MOISTURE"}, {"ULTANALCOMPS", "COAL"},
                                 {"ULTANALATTS", "ASH,SULFUR"}, {"SULFANALCOMPS", "COAL"}, {"SULFANALATTS", "PYRITIC"}})}));
  ASSERT_EQ(h.Problems(), Texts{});
  Vessel& m = *h;
  VQ_QXPORT& p = m.OUT_P;
  const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn361");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->equation->Suffix(), "[1]");
  EXPECT_EQ(e->equation->Group(), m.GroupBase() + 191);
  const std::vector<T> tokens = Tokens(m, e->begin, e->end);
  ASSERT_FALSE(tokens.empty());
  EXPECT_EQ(tokens.front().kind, VQ_Token::Proc);
  EXPECT_EQ(std::vector<T>(tokens.begin() + 1, tokens.end()),
            (std::vector<T>{Var(p.HM_NC(1)), Var(m.T), Var(p.ZM_NC(1, "COAL")),
                            Var(p.PROXANAL(1, "COAL", "ASH")), Var(p.PROXANAL(1, "COAL", "MOISTURE")),
                            Var(p.ULTANAL(1, "COAL", "ASH")), Var(p.ULTANAL(1, "COAL", "SULFUR")),
                            Var(p.SULFANAL(1, "COAL", "PYRITIC"))}));
}

}  // namespace reactorbase2_balances_test
}  // namespace
