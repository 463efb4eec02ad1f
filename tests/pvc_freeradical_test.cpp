// The PVC free-radical kinetics: its members and their registration, the mechanism's handles that
// name them, copy and factory.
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

}  // namespace pvc_freeradical_test
}  // namespace
