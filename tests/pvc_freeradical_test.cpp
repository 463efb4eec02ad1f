// The PVC free-radical kinetics: its members and their registration, the mechanism's handles that
// name them, copy and factory; the assignment records by reaction and gel switch; the gel-effect
// equations by category, switch and correlation, their streams and counts.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "models/polymer/pvc_freeradical/pvc_freeradical.h"
#include "polymer_support.h"

extern "C" VQ_Container* PVC_FREERADICALFactory();

namespace {
namespace pvc_freeradical_test {

class PvcKinetics : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Sets = std::vector<std::pair<std::string, std::string>>;
using FR = VQ_PVC_FREERADICAL;
using free_radical_support::NamesOfGroup;

// The kinetics on its externals' default objects, with the attributes its mechanism's rates need.
RunOptions Holder(const Sets& more, Texts components = {"A"}) {
  Sets sets = {{"POLYATTSEL", "SFLOW,ZMOM"}, {"ATTS", "ZMOM"}};
  sets.insert(sets.end(), more.begin(), more.end());
  return Options(sets, components);
}
// The same with the monomer VCM of segment S1 and, unless asked otherwise, the chain initiation
// whose constant the segment's rate reads.
RunOptions WithVcm(const Sets& more, Texts components = {"VCM"}, bool chain = true) {
  Sets sets = {{"SEGATTS", "SFLOW"}, {"MONSET", "VCM"}, {"SEGMENTS", "S1"}, {"SEGMON(VCM)", "S1"}};
  if (chain) sets.push_back({"REACTION(CHAIN-INI)", "Yes"});
  sets.insert(sets.end(), more.begin(), more.end());
  return Holder(sets, components);
}

TEST_F(PvcKinetics, RegistersItsMembersInTheTablesOrder) {
  FR m;
  auto [names, kinds, described] = free_radical_support::RegistrationsOf(m);
  ASSERT_EQ(names.size(), 159u);
  EXPECT_EQ(kinds["global"], 1);
  EXPECT_EQ(kinds["external"], 30);
  EXPECT_EQ(kinds["model"], 1);
  const std::pair<int, const char*> places[] = {
      {1, "XPC"},        {2, "AGSET"},     {13, "MONSET"},   {28, "T"},         {30, "X"},        {31, "ZMOMC"},
      {32, "AMON"},      {33, "ALLREACTIONS"}, {37, "RXNSET"}, {38, "IDSET"},    {44, "CXSET"},    {51, "SCBSET"},
      {52, "NRAD"},      {53, "EFF"},      {54, "K0_ID"},    {57, "TR_ID"},     {58, "K0_SI"},    {61, "TR_SI"},
      {62, "A_SI"},      {65, "HNU_SI"},   {66, "K0_CI"},    {70, "K0_CP"},     {74, "K0_CTM"},   {78, "K0_TC"},
      {82, "K0_TD"},     {86, "K0_CTA"},   {90, "K0_CX"},    {94, "K0_IDC"},    {98, "K0_CTP"},   {102, "K0_CTS"},
      {106, "K0_BS"},    {110, "K0_SCB"},  {113, "TR_SCB"},  {114, "ALLGELSET"}, {116, "GELEFFECT"}, {119, "GELCORR"},
      {120, "GELPARAMS"}, {121, "XP"},     {124, "RATES"},   {128, "POLSEG"},   {129, "GF"},      {131, "TK"},
      {132, "FRM"},      {138, "VFP_"},    {141, "TGM"},     {148, "VPP"},      {154, "VFP"},     {158, "XCALC"},
      {159, "A_RD"}};
  for (const auto& [position, name] : places) EXPECT_EQ(names[position - 1], name) << position;
  EXPECT_EQ(m.Properties()[131], &m.FRM);
  // The 66 descriptions: two of the initiators, 56 of the rate parameters, four of special
  // initiation, four of the gel effect.
  const std::pair<const char*, const char*> descriptions[] = {
      {"NRAD", "Number of radicals formed by initiator"},
      {"EFF", "Efficiency factor for initiator decomposition"},
      {"K0_ID", "ID pre-exp"},
      {"AV_SI", "SI Act volume"},
      {"AE_CI", "CI Act energy"},
      {"K0_CP", "CP pre-exp, 1st dimension is active segment"},
      {"AE_CTM", "CTM Act energy, 1st dimension is active segment"},
      {"AV_TC", "TC Act volume"},
      {"TR_TD", "TD Tref"},
      {"K0_CX", "Inhibition pre-exp, 1st dimension is active segment"},
      {"AE_IDC", "Catalyzed initiation Act energy, 1st dimension is active segment"},
      {"TR_CTS", "CTS Tref"},
      {"K0_BS", "Beta Scission pre-exp"},
      {"AE_SCB", "Short Chain Branching Act energy, 1st dimension is active segment"},
      {"A_SI", "SI cini exponent"},
      {"B_SI", "SI mon exponent"},
      {"C_SI", "SI hnu exponent"},
      {"HNU_SI", "SI radiation"},
      {"GELEFFECT", "Diffusion limited reaction?"},
      {"GELCORR", "Correlation type for Gel effect"},
      {"GELPARAMS", "Gel effect parameter"},
      {"GF", "Gel effect factor"}};
  for (const auto& [name, text] : descriptions) EXPECT_STREQ(m.Child(name)->Description(), text) << name;
  EXPECT_EQ(described, 66);
  EXPECT_STREQ(FR::VQ_ContainerId(), "Model PVC_FREERADICAL\tV8.8");
  EXPECT_STREQ(m.VQ_DefaultDESCRIPTION(), "Model PVC_FREERADICAL\tV8.8");
  EXPECT_TRUE(m.ContainerDerivesFrom("model pvc_freeradical\tv8.8"));
  EXPECT_FALSE(m.ContainerDerivesFrom("Model PVC_FREERADICAL"));
  FR bare(false);
  EXPECT_TRUE(bare.Properties().empty());
}

// Every handle of the mechanism reaches the member of the same name of the kinetics, a handle of
// the kinetics on to what it links.
TEST_F(PvcKinetics, TheMechanismsHandlesReachItsMembers) {
  Hosted<FR> h(Holder({}));
  ASSERT_EQ(h.Problems(), Texts{});
  int externals = 0;
  for (VQ_Type* t : h->FRM.Properties()) {
    if (std::string(t->KindName()) != "external") continue;
    ++externals;
    VQ_Type* mine = h->Child(t->Name().c_str());
    ASSERT_NE(mine, nullptr) << t->Name();
    EXPECT_EQ(t->Resolved(), mine->Resolved()) << t->Name();
  }
  EXPECT_EQ(externals, 109);
}

TEST_F(PvcKinetics, BindsEveryArrayAndCopiesEveryMember) {
  // An empty set leaves the arrays over it without elements, the others bound.
  Hosted<FR> h(WithVcm({{"INISET", "I"}, {"REACTION(PROPAGATION)", "Yes"}}, {"VCM", "I"}));
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(h->RATES.Size(), 2);
  EXPECT_EQ(h->NRAD.Size(), 1);
  EXPECT_EQ(h->GF.Size(), 8);
  EXPECT_EQ(h->K0_CP.Size(), 1);
  EXPECT_EQ(h->K0_ID.Size(), 0);
  EXPECT_EQ(h->K0_CTA.Size(), 0);
  h->VFBW.SetCurrentValue(0.5);
  h->K0_CP("CP", "VCM", "VCM").SetCurrentValue(3.0);
  FR copy(false);
  copy = *h;
  EXPECT_EQ(copy.GroupBase(), h->GroupBase());
  EXPECT_EQ(copy.LocalEqnCount(), h->LocalEqnCount());
  EXPECT_EQ(copy.LocalNZCount(), h->LocalNZCount());
  EXPECT_GT(copy.LocalEqnCount(), 0);
  EXPECT_DOUBLE_EQ(copy.VFBW.v(), 0.5);
  EXPECT_DOUBLE_EQ(copy.A_RD.v(), 71.52243265);
  EXPECT_EQ(copy.FRM.GroupBase(), h->FRM.GroupBase());
  Hosted<FR> other(WithVcm({{"REACTION(PROPAGATION)", "Yes"}}));
  *other = *h;
  EXPECT_DOUBLE_EQ(other->K0_CP("CP", "VCM", "VCM").v(), 3.0);
}

TEST_F(PvcKinetics, FactoryKeepsNothingWithoutMemoryOrWhenConstructionThrows) {
  free_radical_support::ExpectFactoryKeepsNothing<FR>(PVC_FREERADICALFactory);
}

// The records of the last round of the kinetics' own statements, by number.
std::map<int, Texts> Records(const RunOptions& o) { return free_radical_support::RecordsByNumber<FR>(o, 146); }

TEST_F(PvcKinetics, SelectsTheReactionTypesAndFillsTheirParameters) {
  struct Case {
    const char* label;
    Sets sets;
    Texts rxnset;  // and the one type set that is not empty, IDSET
    std::map<int, Texts> records;
  } cases[] = {
      {"every type No", {}, {}, {{20, {}}, {21, {"21 RXNSET="}}, {22, {"22 IDSET="}}, {39, {}}, {44, {}}, {50, {}},
                                 {51, {"51 A_SI=0"}}, {55, {"55 HNU_SI.SPEC=Fixed"}}, {56, {}}, {127, {}}}},
      {"only INIT-DEC",
       {{"REACTION(INIT-DEC)", "Yes"}},
       {"ID"},
       {{20, {"20 RXNARRAY(INIT-DEC)=ID"}}, {21, {"21 RXNSET=ID"}}, {22, {"22 IDSET=ID"}}, {23, {"23 SISET="}},
        {35, {"35 SCBSET="}}, {39, {"39 K0_ID(ID,I)=0", "39 K0_ID(ID,J)=0"}},
        {40, {"40 K0_ID(ID,I).SPEC=Fixed", "40 K0_ID(ID,J).SPEC=Fixed"}}, {41, {"41 AE_ID(ID,I)=0", "41 AE_ID(ID,J)=0"}},
        {43, {"43 AV_ID(ID,I).SPEC=Fixed", "43 AV_ID(ID,J).SPEC=Fixed"}},
        {44, {"44 TR_ID(ID,I).SPEC=Fixed", "44 TR_ID(ID,J).SPEC=Fixed"}}, {45, {}}, {56, {}}}},
      // The same two letters in lower case are "No" as well; any other text selects the type.
      {"no in lower case", {{"REACTION(INIT-DEC)", "no"}, {"REACTION(TERM-DIS)", "hide"}}, {"TD"},
       {{20, {"20 RXNARRAY(TERM-DIS)=TD"}}, {22, {"22 IDSET="}}, {30, {"30 TDSET=TD"}}, {39, {}},
        {80, {"80 K0_TD(TD,VCM,VCM)=0"}}, {85, {"85 TR_TD(TD,VCM,VCM).SPEC=Fixed"}}}},
  };
  for (const Case& k : cases) {
    Sets sets = k.sets;
    sets.push_back({"INISET", "I,J"});
    auto r = Records(WithVcm(sets, {"VCM", "I", "J"}, false));
    for (const auto& [n, records] : k.records) EXPECT_EQ(r[n], records) << k.label << " " << n;
    Hosted<FR> h(WithVcm(sets, {"VCM", "I", "J"}, false));
    EXPECT_EQ(h->RXNSET.v().Display(), k.rxnset.empty() ? "" : k.rxnset[0]) << k.label;
  }
}

TEST_F(PvcKinetics, AssignsTheInitiatorsMonomerAndConstants) {
  Hosted<FR> two(Holder({{"SEGATTS", "SFLOW"}, {"MONSET", "M1,M2"}, {"SEGMENTS", "S1"}, {"SEGMON(M1)", "S1"},
                         {"SEGMON(M2)", "S1"}, {"REACTION(CHAIN-INI)", "Yes"}},
                        {"M1", "M2"}));
  ASSERT_EQ(two.Problems(), Texts{});
  EXPECT_STREQ(two->AMON.v(), "M2");
  auto none = Records(Holder({}));
  EXPECT_EQ(none[2], Texts{});
  EXPECT_STREQ(Hosted<FR>(Holder({}))->AMON.v(), "");
  auto r = Records(WithVcm({{"INISET", "I"}}, {"VCM", "I"}));
  const std::pair<int, Texts> cases[] = {
      {1, {"1 XPC=1"}},          {2, {"2 AMON=VCM"}},         {36, {"36 NRAD(I)=2"}},
      {37, {"37 EFF(I).SPEC=Fixed"}}, {38, {"38 EFF(I)=1"}}, {136, {"136 TAU=0.0001"}},
      {137, {"137 TAU.SCALE=0.0001"}}, {139, {"139 BETA.SCALE=0.0001"}}, {140, {"140 VFBW=0.001"}},
      {141, {"141 PI=3.1415926"}}, {142, {"142 TGM=70"}},  {143, {"143 ALPHA_M=0.0009981"}},
      {144, {"144 ALPHA_P=0.000547"}}, {145, {"145 EPS=1e-10"}}, {146, {"146 A_RD=71.52243265"}}};
  for (const auto& [n, records] : cases) EXPECT_EQ(r[n], records) << n;
  EXPECT_EQ(r.rbegin()->first, 146);
  // Integers stay integers: TGM's 70, and EFF's 1 after its specification; XPC is the global's.
  Hosted<FR> h(WithVcm({{"INISET", "I"}}, {"VCM", "I"}));
  std::vector<std::pair<int, int>> kinds;
  vq_runtime::SetLogging(true);
  vq_runtime::Log().clear();
  AssignmentRound(*h);
  for (const auto& rec : vq_runtime::Log())
    if (rec.model.empty() && (rec.n == 1 || rec.n == 36 || rec.n == 38 || rec.n == 141 || rec.n == 142 || rec.n == 146))
      kinds.push_back({rec.n, rec.integer});
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
  EXPECT_EQ(kinds, (std::vector<std::pair<int, int>>{{1, 0}, {36, 1}, {38, 1}, {141, 0}, {142, 1}, {146, 0}}));
  EXPECT_EQ(vq_runtime::FindGlobal("XPC"), &*h->XPC);
  EXPECT_DOUBLE_EQ((*h->XPC).v(), 1.0);
  EXPECT_EQ(h->Child("XPC")->KindName(), std::string("global"));
}

TEST_F(PvcKinetics, SelectsTheGelCategoriesAndZeroesTheirParameters) {
  auto r = Records(WithVcm({{"GELEFFECT(TERMINATION)", "Hide"}, {"GELEFFECT(INIT-EFF)", "NO"}}));
  EXPECT_EQ(r[132], Texts{"132 GELARRAY(TERMINATION)=TERMINATION"});
  EXPECT_EQ(r[133], Texts{"133 GELSET=TERMINATION"});
  const char* const names[] = {"a1", "a10", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"};
  Texts zero, fixed;
  for (const char* p : names) {
    zero.push_back(std::string("134 GELPARAMS(TERMINATION,") + p + ")=0");
    fixed.push_back(std::string("135 GELPARAMS(TERMINATION,") + p + ").SPEC=Fixed");
  }
  EXPECT_EQ(r[134], zero);
  EXPECT_EQ(r[135], fixed);
  // Nothing selected: an empty set, no parameter.
  auto none = Records(WithVcm({}));
  EXPECT_EQ(none[133], Texts{"133 GELSET="});
  EXPECT_EQ(none[134], Texts{});
  // The correlations keep their type's default, which no statement assigns.
  Hosted<FR> h(WithVcm({{"GELEFFECT(CHAT-MON)", "Yes"}}));
  EXPECT_STREQ(h->GELCORR("CHAT-MON").v(), "Correlation 2");
}

// The sets that the same call fills (the type sets, the gel categories) bind the arrays over
// them at once: no round writes an element that does not exist, nor through nothing.
TEST_F(PvcKinetics, WritesNoElementBeforeItsSetHoldsIt) {
  vq_runtime::SetLogging(true);
  vq_runtime::Log().clear();
  {
    Hosted<FR> h(WithVcm({{"REACTION(PROPAGATION)", "Yes"}, {"REACTION(INIT-DEC)", "Yes"}, {"INISET", "I"},
                          {"GELEFFECT(PROPAGATION)", "Yes"}},
                         {"VCM", "I"}));
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_DOUBLE_EQ(h->K0_CP("CP", "VCM", "VCM").v(), 0.0);
    EXPECT_DOUBLE_EQ(h->GELPARAMS("PROPAGATION", "a10").v(), 0.0);
  }
  int own = 0;
  for (const auto& rec : vq_runtime::Log()) {
    if (!rec.model.empty()) continue;
    ++own;
    EXPECT_NE(rec.note, "no such element") << RecordText(rec);
  }
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
  EXPECT_GT(own, 0);
  // The union of the selected texts is rebuilt at every call, from the calling instance's values.
  Hosted<FR> a(WithVcm({{"GELEFFECT(PROPAGATION)", "Yes"}}));
  Hosted<FR> b(WithVcm({{"GELEFFECT(CHAT-MON)", "Yes"}}));
  // The categories not selected hold the empty text, which the caller removes.
  EXPECT_EQ(a->UnionFn183466048().Display(), ",PROPAGATION");
  EXPECT_EQ(b->UnionFn183466048().Display(), ",CHAT-MON");
  EXPECT_EQ(&a->UnionFn183466048(), &b->UnionFn183466048());
  EXPECT_EQ(a->UnionFn183374616().Display(), ",CI");
}

// A real constant as Stream shows it.
std::string Rl(double x) {
  char text[40];
  std::snprintf(text, sizeof text, "r%.17g", x);
  return text;
}

// A selected category's switch and correlation, each statement of the equations once: the
// unselected INITIATION (2), CHAT-AGENT hidden (8), CHAT-MON on the first correlation (9),
// CHAT-POL on the default second (10), PROPAGATION (17, 18) and TERMINATION (11 to 16) on the
// user's, and two other categories on it, which get no equation.
const Sets kEveryStatement = {
    {"REACTION(PROPAGATION)", "Yes"},          {"GELEFFECT(CHAT-AGENT)", "Hide"},
    {"GELEFFECT(CHAT-MON)", "Yes"},            {"GELCORR(CHAT-MON)", "Correlation 1"},
    {"GELEFFECT(CHAT-POL)", "Yes"},            {"GELEFFECT(PROPAGATION)", "Yes"},
    {"GELCORR(PROPAGATION)", "User Correlation"}, {"GELEFFECT(TERMINATION)", "Yes"},
    {"GELCORR(TERMINATION)", "User Correlation"}, {"GELEFFECT(CHAT-SOL)", "Yes"},
    {"GELCORR(CHAT-SOL)", "User Correlation"},    {"GELEFFECT(INIT-EFF)", "yes"},
    {"GELCORR(INIT-EFF)", "user correlation"}};

// ak of a category.
std::string A(const char* c, int k) { return std::string("GELPARAMS(") + c + ",a" + std::to_string(k) + ")"; }

TEST_F(PvcKinetics, BuildsEveryStatementAsItsStream) {
  Hosted<FR> h(WithVcm(kEveryStatement));
  ASSERT_EQ(h.Problems(), Texts{});
  const std::string freeVolume[] = {"op19", "op21", "op19", Rl(0.025), "op21", "ALPHA_P", "op20", "TK", "TGP"};
  auto volume = [&](const char* v, const char* phi) {
    Texts t{"op20", v};
    t.insert(t.end(), std::begin(freeVolume), std::end(freeVolume));
    Texts rest{phi, "op21", "op19", Rl(0.025), "op21", "ALPHA_M", "op20", "TK", "TGM", "op20", "i1", phi};
    t.insert(t.end(), rest.begin(), rest.end());
    return t;
  };
  const char* m = "CHAT-MON";
  const char* p = "CHAT-POL";
  const char* t = "TERMINATION";
  const struct {
    const char* name;
    Texts stream;
  } cases[] = {
      {"VQ_Eqn1", {"op20", "TK", "op19", Rl(273.15), "T"}},
      {"VQ_Eqn2", {"op19", Rl(-1.0), "GF(INITIATION)"}},
      {"VQ_Eqn3", volume("VFP", "PHIP")},
      {"VQ_Eqn4", {"op19", Rl(-360.25), "TGP"}},
      {"VQ_Eqn5", {"op20", "GF2", "op36", "op15", "op21", "BSTAR", "op20", "op22", "i1", "op19", "VFP", "EPS", "op22", "i1", "VFCP"}},
      {"VQ_Eqn6", volume("VFCP", "PHIPC")},
      // The fixed texts "PROPAGATION" and "A1" find the element of "a1".
      {"VQ_Eqn7", {"op20", "BSTAR", "op21", A("PROPAGATION", 1), "op36", "op15", "op22", A("PROPAGATION", 2), "TK"}},
      {"VQ_Eqn8", {"op19", Rl(-1.0), "GF(CHAT-AGENT)"}},
      {"VQ_Eqn9", {"op20", "GF(CHAT-MON)", "op22", A(m, 1), "op19", "i1", "op21", A(m, 2), "op24", "op19", Rl(1e-05), "XP", A(m, 3)}},
      {"VQ_Eqn10", {"op20", "GF(CHAT-POL)", "op24", "op19", Rl(1e-05), "op21", "op22", "op19", A(p, 1), "op21", A(p, 2), "TK",
                    "op20", "i1", "op21", A(p, 9), "XP", "op36", "op15", "op19", "op19", "op21", "op19", A(p, 3), "op21",
                    A(p, 4), "TK", "XP", "op21", "op19", A(p, 5), "op21", A(p, 6), "TK", "op40", "XP", "op21", "op19",
                    A(p, 7), "op21", A(p, 8), "TK", "op24", "XP", "i3", A(p, 10)}},
      {"VQ_Eqn11", {"op20", "ASTAR", "op21", A(t, 1), "op36", "op15", "op22", A(t, 2), "TK"}},
      {"VQ_Eqn12", {"op20", "VFCT", "op21", A(t, 3), "op19", Rl(0.025), "op21", "ALPHA_M", "op20", "TK", "TGM"}},
      {"VQ_Eqn13", {"op20", "GFD", "op36", "op15", "op21", "ASTAR", "op20", "op22", "i1", "op19", "VFP", "EPS", "op22", "i1", "VFCT"}},
      {"VQ_Eqn14", {"op20", "GFRD", "op22", "op21", "op21", "A_RD", "FRM.K_CP(CP,VCM,VCM)", "FRM.CONC(VCM)", "KTC"}},
      {"VQ_Eqn15", {"op20", "GF1", "op19", "GFD", "GFRD"}},
      {"VQ_Eqn16", {"op20", "GF(TERMINATION)", "op98", "GF1", Rl(1e-08)}},
      {"VQ_Eqn17", {"op19", Rl(-1.0), "GF(PROPAGATION)"}},
      {"VQ_Eqn18", {"op20", "GF(PROPAGATION)", "op98", "GF2", Rl(1e-05)}},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(Stream(*h, k.name), k.stream) << k.name;
    EXPECT_EQ(TimesBuilt(*h, k.name), 1) << k.name;
  }
  // The conditional block: one equation index for both equations, under its condition of code 9.
  const VQ_RecordedEquation* then = FindEquation(*h, "VQ_Eqn17");
  const VQ_RecordedEquation* otherwise = FindEquation(*h, "VQ_Eqn18");
  ASSERT_TRUE(then && otherwise);
  EXPECT_EQ(then->equation->Index(), otherwise->equation->Index());
  ASSERT_EQ(h->Conditionals().size(), 1u);
  const VQ_RecordedConditional& c = h->Conditionals()[0];
  EXPECT_EQ(c.first, then->equation->Index());
  EXPECT_EQ(c.label, "VQ_If10");
  EXPECT_EQ(c.level, 1);
  EXPECT_EQ(Tokens(*h, c.begin, c.end), (std::vector<T>{Op(9), Var(h->VFP), Var(h->VFCP)}));
  // 85 terms built, 83 counted: the condition's two are not.
  int terms = 0;
  for (const auto& e : h->Equations())
    for (std::size_t k = e.begin; k < e.end; ++k) terms += h->Tokens()[k].kind == VQ_Token::Var;
  EXPECT_EQ(terms + 2, 85);
  EXPECT_EQ(h->LocalNZCount(), 83);
  EXPECT_EQ(h->LocalEqnCount(), 17);
}

TEST_F(PvcKinetics, CountsEachStatementsTermsInItsGroup) {
  Hosted<FR> h(WithVcm(kEveryStatement));
  ASSERT_EQ(h.Problems(), Texts{});
  auto g = CountedByGroup(*h);
  EXPECT_EQ(g[1], (std::vector<int>{2}));
  EXPECT_EQ(g[2], (std::vector<int>{1}));
  EXPECT_EQ(g[3], (std::vector<int>{9, 1}));
  EXPECT_EQ(g[4], (std::vector<int>{5, 9, 4}));
  // Group 5 in the set's order: CHAT-AGENT, CHAT-MON, CHAT-POL, PROPAGATION (both blocks of the
  // conditional), TERMINATION.
  EXPECT_EQ(g[5], (std::vector<int>{1, 5, 19, 1, 2, 4, 5, 5, 5, 3, 2}));
  EXPECT_EQ(g.size(), 5u);
  EXPECT_EQ(NamesOfGroup(*h, 5), (Texts{"VQ_Eqn8", "VQ_Eqn9", "VQ_Eqn10", "VQ_Eqn17", "VQ_Eqn18", "VQ_Eqn11", "VQ_Eqn12",
                                        "VQ_Eqn13", "VQ_Eqn14", "VQ_Eqn15", "VQ_Eqn16"}));
}

// Which statements each choice of switches builds, in order.
TEST_F(PvcKinetics, BuildsTheStatementsEachChoiceOfSwitchesSelects) {
  const Texts nine = [] {
    Texts t{"VQ_Eqn1"};
    t.insert(t.end(), 8, "VQ_Eqn2");
    return t;
  }();
  auto with = [&](std::initializer_list<const char*> more, int unselected) {
    Texts t{"VQ_Eqn1"};
    t.insert(t.end(), unselected, "VQ_Eqn2");
    t.insert(t.end(), more.begin(), more.end());
    return t;
  };
  const struct {
    const char* label;
    Sets sets;
    Texts names;
  } cases[] = {
      {"every category off", {}, nine},
      {"lower-case no", {{"GELEFFECT(PROPAGATION)", "no"}}, nine},
      // Hidden, propagation still makes both set tests hold.
      {"propagation hidden", {{"GELEFFECT(PROPAGATION)", "Hide"}},
       with({"VQ_Eqn3", "VQ_Eqn4", "VQ_Eqn5", "VQ_Eqn6", "VQ_Eqn7", "VQ_Eqn8"}, 7)},
      {"the default correlation", {{"GELEFFECT(INITIATION)", "Yes"}, {"GELEFFECT(CHAT-SOL)", "Yes"}}, with({"VQ_Eqn10", "VQ_Eqn10"}, 6)},
      {"termination alone", {{"GELEFFECT(TERMINATION)", "Yes"}, {"GELCORR(TERMINATION)", "User Correlation"}, {"REACTION(PROPAGATION)", "Yes"}},
       with({"VQ_Eqn3", "VQ_Eqn4", "VQ_Eqn11", "VQ_Eqn12", "VQ_Eqn13", "VQ_Eqn14", "VQ_Eqn15", "VQ_Eqn16"}, 7)},
      {"termination on a correlation", {{"GELEFFECT(TERMINATION)", "Yes"}, {"GELCORR(TERMINATION)", "Correlation 1"}},
       with({"VQ_Eqn3", "VQ_Eqn4", "VQ_Eqn9"}, 7)},
      // Another category on the user's correlation: no equation, its factor left free.
      {"a category without a model", {{"GELEFFECT(INIT-EFF)", "Yes"}, {"GELCORR(INIT-EFF)", "User Correlation"}}, with({}, 7)},
  };
  for (const auto& k : cases) {
    Hosted<FR> h(WithVcm(k.sets));
    ASSERT_EQ(h.Problems(), Texts{}) << k.label;
    Texts names;
    for (const auto& e : h->Equations()) names.push_back(e.equation->Name());
    EXPECT_EQ(names, k.names) << k.label;
  }
  Hosted<FR> off(WithVcm({}));
  EXPECT_EQ(off->LocalEqnCount(), 9);
  EXPECT_EQ(off->LocalNZCount(), 10);
}

// Equation 7 reads the propagation's parameters whichever category made its test hold, equation
// 14 the mechanism's propagation constant and concentration of VCM: without them both passes fail
// naming the element.
TEST_F(PvcKinetics, FailsBothPassesNamingAnElementThatIsNotThere) {
  const struct {
    const char* label;
    Sets sets;
    Texts components;
    const char* missing;
  } cases[] = {
      {"transfer to monomer alone", {{"GELEFFECT(CHAT-MON)", "Yes"}}, {"VCM"}, "GELPARAMS(PROPAGATION,A1)"},
      {"no propagation code", {{"GELEFFECT(TERMINATION)", "Yes"}, {"GELCORR(TERMINATION)", "User Correlation"}}, {"VCM"},
       "FRM.K_CP(CP,VCM,VCM)"},
  };
  for (const auto& k : cases) {
    Hosted<FR> h(WithVcm(k.sets, k.components));
    EXPECT_LT(h->SetUpEquations(), 0) << k.label;
    EXPECT_TRUE(ErrorMentions(*h, k.missing)) << k.label << ::testing::PrintToString(h->Errors());
    EXPECT_LT(BuildOnly(*h), 0) << k.label;
    EXPECT_TRUE(ErrorMentions(*h, k.missing)) << k.label << ::testing::PrintToString(h->Errors());
  }
  // Without VCM among the monomers and components, the same for its concentration.
  Hosted<FR> h(Holder({{"REACTION(PROPAGATION)", "Yes"}, {"GELEFFECT(TERMINATION)", "Yes"},
                       {"GELCORR(TERMINATION)", "User Correlation"}}));
  EXPECT_LT(h->SetUpEquations(), 0);
  EXPECT_TRUE(ErrorMentions(*h, "FRM.K_CP(CP,VCM,VCM)")) << ::testing::PrintToString(h->Errors());
}

// A correlation changed between counting and building fails the build instead of building what
// was not counted.
TEST_F(PvcKinetics, RefusesToBuildWhatWasNotCounted) {
  Hosted<FR> h(WithVcm({{"GELEFFECT(CHAT-POL)", "Yes"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_GT(h->SetUpEquations(), 0);
  h->GELCORR("CHAT-POL").SetCurrentValue("Correlation 1");
  EXPECT_LT(BuildOnly(*h), 0);
  EXPECT_TRUE(ErrorMentions(*h, "GELCORR")) << ::testing::PrintToString(h->Errors());
}

}  // namespace pvc_freeradical_test
}  // namespace
