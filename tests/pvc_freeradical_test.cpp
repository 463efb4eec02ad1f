// The PVC free-radical kinetics: its members and their registration, the mechanism's handles that
// name them, copy and factory; the assignment records by reaction and gel switch.
#include <map>
#include <stdexcept>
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

// The kinetics on its externals' default objects with the monomer VCM of segment S1, and more.
RunOptions WithVcm(const Sets& more, Texts components = {"VCM"}) {
  Sets sets = {{"POLYATTSEL", "SFLOW"}, {"SEGATTS", "SFLOW"}, {"MONSET", "VCM"}, {"SEGMENTS", "S1"}, {"SEGMON(VCM)", "S1"}};
  sets.insert(sets.end(), more.begin(), more.end());
  return Options(sets, components);
}

TEST_F(PvcKinetics, RegistersItsMembersInTheTablesOrder) {
  FR m;
  Texts names;
  std::map<std::string, int> kinds;
  for (const VQ_Type* t : m.Properties()) {
    names.push_back(t->Name());
    ++kinds[t->KindName()];
  }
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
  const std::pair<const char*, const char*> described[] = {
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
  for (const auto& [name, text] : described) EXPECT_STREQ(m.Child(name)->Description(), text) << name;
  int count = 0;
  for (const VQ_Type* t : m.Properties()) count += t->Description() != nullptr;
  EXPECT_EQ(count, 66);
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
  Hosted<FR> h(Options({{"POLYATTSEL", "SFLOW"}}, {"A"}));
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
  const long live = vq_alloc::LiveBlocks();
  vq_alloc::FailAllocationAfter(1);
  EXPECT_EQ(PVC_FREERADICALFactory(), nullptr);
  EXPECT_EQ(vq_alloc::LiveBlocks(), live);
  struct Throws {
    Throws() { throw std::runtime_error("refused"); }
  };
  struct Refusing : FR {
    explicit Refusing(bool flag) : FR(flag) {}
    Throws last;
  };
  EXPECT_THROW(vq_frame::Create<Refusing>(), std::runtime_error);
  EXPECT_EQ(vq_alloc::LiveBlocks(), live);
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
    auto r = Records(WithVcm(sets, {"VCM", "I", "J"}));
    for (const auto& [n, records] : k.records) EXPECT_EQ(r[n], records) << k.label << " " << n;
    Hosted<FR> h(WithVcm(sets, {"VCM", "I", "J"}));
    EXPECT_EQ(h->RXNSET.v().Display(), k.rxnset.empty() ? "" : k.rxnset[0]) << k.label;
  }
}

TEST_F(PvcKinetics, AssignsTheInitiatorsMonomerAndConstants) {
  Hosted<FR> two(Options({{"POLYATTSEL", "SFLOW"}, {"SEGATTS", "SFLOW"}, {"MONSET", "M1,M2"}, {"SEGMENTS", "S1"},
                          {"SEGMON(M1)", "S1"}, {"SEGMON(M2)", "S1"}},
                         {"M1", "M2"}));
  ASSERT_EQ(two.Problems(), Texts{});
  EXPECT_STREQ(two->AMON.v(), "M2");
  auto none = Records(Options({{"POLYATTSEL", "SFLOW"}}, {"A"}));
  EXPECT_EQ(none[2], Texts{});
  EXPECT_STREQ(Hosted<FR>(Options({{"POLYATTSEL", "SFLOW"}}, {"A"}))->AMON.v(), "");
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
  EXPECT_EQ(a->UnionFn183374616().SetSize(), 1);
}

}  // namespace pvc_freeradical_test
}  // namespace
