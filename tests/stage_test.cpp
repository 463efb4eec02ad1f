// The column stage: its registrations in every group, port kinds, the one externals map, the
// binding of its arrays, its four option types, copying and its member order, which fixes the
// order of destruction.
#include <cstring>
#include <map>
#include <set>

#include "models/column/stage/stage.h"
#include "relief_cases.h"

// Builds the stage block through its factory and inspects it from outside, by registered position,
// by member name and by address; the last test instead reads the text the driver prints for it. A
// shared name list drives the checks on arrays with an internal index set, and its order matters
// because one test compares it with the registration order. Tests that size arrays or set up
// equations call SetDims first and then fill the sets. The two assignment tests also write the
// static group counter VQ_ModelType::m_stLastGroup before setting up equations, so the group bases
// they compare are known values.
extern "C" VQ_Container* STAGEFactory();

namespace {
namespace stage_test {

class Stage : public LeakGuarded {};

using Block = FactoryMade<VQ_STAGE, STAGEFactory>;

// The arrays that own their index set: the work vectors and the property-model and sub-model arrays.
const char* const kOwnSetArrays[] = {
    "INTV",     "REALV",    "INTBV",      "REALBV",     "PFLASH2",   "PEFLASH2",   "PFLASH3",
    "PFLASH2W", "PLIQSUB",  "PELIQSUB",   "PLLESUB",    "PLWESUB",   "PLLEDEC",    "PLWEDEC",
    "TRAY_FLOOD", "PACK_FLOOD", "PVAPHYT", "POW",       "USR",       "PFLASH2AB",  "PEFLASH2AB",
    "PFLASH3AB", "PFLASH2WAB", "PVAPOUT", "PFLASH2ON", "PEFLASH2ON", "PFLASH3ON", "PFLASH2WON"};

VQ_Matrix& ArrayOf(const VQ_STAGE& m, const std::string& name) {
  VQ_Type* t = m.Child(name.c_str());
  EXPECT_NE(t, nullptr) << name;
  // The cast is to a reference, so a member that is not an array throws std::bad_cast here and
  // callers need not test the result.
  return dynamic_cast<VQ_Matrix&>(*t);
}

TEST_F(Stage, RegistrationAnchorsInEveryGroup) {
  Block block;
  VQ_STAGE& m = *block;
  // Positions count from zero, so 419 members end at 418, DISTL. Adding, dropping or moving a
  // member shifts the anchors after it, and the positions used further down, such as 43 for SCOPT,
  // must move with them.
  ExpectMembers(m, 419,
                {{0, "ADVERSION", nullptr}, {6, "EPS", nullptr}, {7, "F_MAX", "Flow rate upper limit (kmol/hr)"},
                 {10, "GLOBALTIMESCALER", "Seconds per model time unit"}, {33, "ZERO", nullptr},
                 {34, "TIMESCALER", nullptr}, {43, "SCOPT", "Subcooling option"}, {62, "LHOLDBASIS", nullptr},
                 {78, "EVALUATEMASSFRACTIONS", "Evaluate mass fractions"}, {91, "FL2_OVER", "Liquid 2 draw overflow rate"},
                 {92, "Q", "Actual duty "}, {130, "LAMBDA_HEAT", "Latent heat of heating/cooling medium"},
                 {131, "LEVELL2", "Liquid 2 level"}, {162, "FLOOD_FAC", "Flooding factor"},
                 {163, "HT_WEIRM", "Weir height"}, {175, "FLOOD_FACM", "Flooding factor"},
                 {184, "DIAM", "Stage/reflux drum/sump diameter"}, {198, "BETA", "Liquid split fraction"},
                 {199, "Y", "Vapor mole fraction"}, {224, "CBASIS", "Power law concentration basis"},
                 {227, "COEF", "Stoiciometric coefficient"}, {232, "MWS", nullptr},
                 {233, "RESTIMEL", "Liquid residence time"}, {235, "F_OUT", "Total mole flow"},
                 {236, "VQ_INTV_SET1", nullptr}, {237, "INTV", "Integer vector"}, {242, "VQ_REALBV_SET1", nullptr},
                 {243, "REALBV", "Block real vector"}, {244, "MR", "Reactive molar holdup"},
                 {250, "VAPREACHOLDUP", nullptr}, {274, "ZT_AB", nullptr}, {299, "ZT_ON", nullptr},
                 {300, "FV_HYT", nullptr}, {309, "DELTA_T_SUB", "Subcooling temperature change"},
                 {323, "X_SUB", nullptr}, {324, "FL1DIST_DRWR", "Specified liquid 1 distillate flow rate"},
                 {343, "RHOL2D", "Decanter liquid 2 molar density"}, {344, "EQUIPMASS", "Mass of stage"},
                 {348, "AENV", "Area for heat transfer to environment"},
                 {355, "TRUECOMPS", "Flash uses True Components"},
                 {363, "CHEMISTRYNAME", "Name of the Global Structure of Electrolyte Chemistry Information"},
                 {364, "ISEXTERNAL", "True for ExternalCondenser option in TowRig"}, {368, "REFLUX_NAME", nullptr},
                 {369, "VQ_PFLASH2_SET1", nullptr}, {370, "PFLASH2", nullptr}, {395, "VQ_POW_SET1", nullptr},
                 {396, "POW", nullptr}, {416, "PFLASH2WON", nullptr}, {417, "DISTV", nullptr},
                 {418, "DISTL", nullptr}});
  const auto& p = m.Properties();
  // Positions 33 and 34 sit on either side of the change from global to type registration, so a
  // member moved across that boundary shows up here.
  EXPECT_EQ(p[0]->RegisteredBy(), VQ_RegistrationForm::Global);
  EXPECT_EQ(p[33]->RegisteredBy(), VQ_RegistrationForm::Global);
  EXPECT_EQ(p[34]->RegisteredBy(), VQ_RegistrationForm::Type);
  EXPECT_EQ(p[363]->RegisteredBy(), VQ_RegistrationForm::StructureRef);
  // The 28 internal index sets, each right before its array.
  std::vector<std::string> owners;
  for (std::size_t k = 0; k < p.size(); ++k) {
    const std::string& name = p[k]->Name();
    // Searching backwards from position 0 can match only at the start of the name, which makes
    // this a prefix test.
    if (name.rfind("VQ_", 0) != 0) continue;
    // This has to stop the test rather than just record a failure, because the next line reads
    // element k + 1.
    ASSERT_LT(k + 1, p.size());
    // For example, position 236 holds VQ_INTV_SET1, so position 237 must be INTV: "VQ_" + "INTV" +
    // "_SET1".
    EXPECT_EQ("VQ_" + p[k + 1]->Name() + "_SET1", name);
    owners.push_back(p[k + 1]->Name());
  }
  // Comparing whole vectors checks number, names and order at once, so a new array with its own
  // set must enter kOwnSetArrays at its registration place, not at the end.
  EXPECT_EQ(owners, std::vector<std::string>(std::begin(kOwnSetArrays), std::end(kOwnSetArrays)));
  EXPECT_STREQ(VQ_STAGE::VQ_ContainerId(), "Model STAGE\tV8.8");
  // A container does not count as derived from itself: its own name gives false, its base's name
  // true.
  EXPECT_FALSE(m.ContainerDerivesFrom("Model STAGE"));
  EXPECT_TRUE(m.ContainerDerivesFrom("Model GENERICMODEL"));
}

TEST_F(Stage, PortKindsAndDirections) {
  Block block;
  VQ_STAGE& m = *block;
  const struct {
    const char* name;
    VQ_Direction direction;
    int kind;
  } ports[] = {{"VAPDRAW", VQ_DIR_OUTLET, 0}, {"LIQDRAW", VQ_DIR_OUTLET, 0}, {"LIQ1DRAW", VQ_DIR_OUTLET, 0},
               {"LIQ2DRAW", VQ_DIR_OUTLET, 0}, {"RELIEF", VQ_DIR_OUTLET, 0},  {"FAB", VQ_DIR_INLET, 0},
               {"FON", VQ_DIR_INLET, 0},       {"LIQIN", VQ_DIR_INLET, 0},    {"LIQOUT", VQ_DIR_OUTLET, 0},
               {"VAPIN", VQ_DIR_INLET, 0},     {"VAPOUT", VQ_DIR_OUTLET, 0},  {"IN_HS", VQ_DIR_INLET, 2},
               {"OUT_HS", VQ_DIR_OUTLET, 2},   {"OUT_LD", VQ_DIR_OUTLET, 0},  {"OUT_VD", VQ_DIR_OUTLET, 0}};
  std::set<std::string> named;
  for (const auto& port : ports) {
    VQ_Type* t = m.Child(port.name);
    ASSERT_NE(t, nullptr) << port.name;
    EXPECT_EQ(t->Direction(), port.direction) << port.name;
    EXPECT_EQ(t->PortKind(), port.kind) << port.name;
    // Remembered so that the second loop can require every remaining member to be no port at all.
    named.insert(port.name);
  }
  // No other member is a port or has a direction.
  for (VQ_Type* t : m.Properties())
    if (!named.count(t->Name())) {
      EXPECT_EQ(t->Direction(), VQ_DIR_NONE) << t->Name();
      // The mark of a non-port is -1, since 0 is a real kind that most of the ports above carry.
      EXPECT_EQ(t->PortKind(), -1) << t->Name();
    }
}

// Gives every own-set array one element (one per feed for the feed arrays) and reads the externals
// map each element received: PEFLASH2's alone, byte for byte.
TEST_F(Stage, OnlyPeflash2MapsExternals) {
  Block block;
  VQ_STAGE& m = *block;
  m.SetDims();
  // A quote ends each name in this text form, so this is one feed; "A\"B\"C\"" further down is
  // three names.
  m.ABOVES.SetMembers(VQ_StrSetValue("F1\""));
  m.ONS.SetMembers(VQ_StrSetValue("F2\""));
  static const char kMap[] = "GEN\0RATEELEC\0HLS\0HL\0LSF\0LF\0XS\0X\0";
  for (const char* name : kOwnSetArrays) {
    SCOPED_TRACE(name);
    VQ_Matrix& a = ArrayOf(m, name);
    // Empty after SetDims alone, which shows that the single element found below comes from
    // filling the internal set.
    EXPECT_EQ(a.Size(), 0);
    // One index is enough for the two-dimensional arrays too: PFLASH2AB runs over its own set and
    // ABOVES, and with one feed there its size is 1 x 1 = 1.
    dynamic_cast<VQ_Set&>(*m.Child(("VQ_" + std::string(name) + "_SET1").c_str())).SetMembers(VQ_IntSetValue(1, 1));
    ASSERT_EQ(a.Size(), 1);
    std::vector<VQ_Type*> elements;
    a.Children(elements);
    ASSERT_EQ(elements.size(), 1u);
    VQ_Container* e = elements[0]->AsContainer();
    if (!e) continue;  // the work vectors hold numbers
    if (std::strcmp(name, "PEFLASH2") == 0) {
      ASSERT_NE(e->ExternalsMapText(), nullptr);
      // The text holds embedded nulls, so a string comparison would stop after GEN. The size
      // includes the literal's own closing null, so the doubled null at the end is compared as
      // well.
      EXPECT_EQ(std::memcmp(e->ExternalsMapText(), kMap, sizeof kMap), 0);
    } else {
      EXPECT_EQ(e->ExternalsMapText(), nullptr);
    }
  }
  // PLWEDEC holds liquid-liquid property models, as PLLEDEC does.
  std::vector<VQ_Type*> lwe;
  // There is an element to look at only because the loop above has already filled this array's
  // internal set.
  ArrayOf(m, "PLWEDEC").Children(lwe);
  EXPECT_EQ(lwe[0]->TypeName(), "VQ_PROPS_LLE");
}

// Every array, bound to its sets in index order; "*" is the base's component list and "=" the
// array's own internal index set.
TEST_F(Stage, EveryArrayBoundToItsSets) {
  // The left list gives the index sets by dimension, the right one the arrays that share them.
  // X_AB, for instance, must have the component list as dimension 0 and ABOVES as dimension 1.
  const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> bindings = {
      {{"LIQDRAWS"}, {"FL_OVER", "FML"}},
      {{"VAPDRAWS"}, {"FV_OVER"}},
      {{"LIQ1DRAWS"}, {"FL1_OVER"}},
      {{"LIQ2DRAWS"}, {"FL2_OVER"}},
      {{"*"},
       {"MC", "MWC", "Y", "X", "YM", "XM", "Z", "RATE", "MWS", "GEN_SUB", "X_SUB", "X1D", "X2D", "RATEELEC", "RATEU",
        "MCP"}},
      {{"HYPASS"},
       {"HT_WEIRM", "A_ACTFRACM", "L_WEIRM", "DCE_AREAM", "LEVELPM", "LEVELPM0", "QL_OUTM", "VLP", "HT_BACKUPM",
        "HT_BACKUP_FRACM", "HT_DOWNCOMERM", "FLOOD_FACM"}},
      {{"COMP3PHASE"}, {"X1", "XM1", "X2", "XM2"}},
      {{"REACTIONS"}, {"CBASIS", "RPHASE", "PRE_EXP", "ACT_ENERGY", "TEMP_EXP"}},
      {{"*", "REACTIONS"}, {"EXPONENT", "COEF"}},
      {{"ABOVES"},
       {"FL_AB", "HL_AB", "FV_AB", "HV_AB", "VFAB", "LFAB", "BETAAB", "H_ABC", "T_ABC", "P_ABC", "P_RATAB", "LF1AB",
        "HL1_AB", "LF2AB", "HL2_AB", "FT_AB"}},
      {{"*", "ABOVES"}, {"X_AB", "Y_AB", "X1_AB", "X2_AB", "GEN_AB", "ZT_AB"}},
      {{"ONS"},
       {"FL_ON", "HL_ON", "FV_ON", "HV_ON", "VFON", "LFON", "BETAON", "H_ONC", "T_ONC", "P_RATON", "P_ONC", "LF1ON",
        "HL1_ON", "LF2ON", "HL2_ON", "FT_ON"}},
      {{"*", "ONS"}, {"X_ON", "Y_ON", "X1_ON", "X2_ON", "GEN_ON", "ZT_ON"}},
      {{"COMPKOVEL"}, {"Y_HYT"}},
      {{"COMPSUB"}, {"X1S", "X2S"}},
      {{"="},
       {"INTV", "REALV", "INTBV", "REALBV", "PFLASH2", "PEFLASH2", "PFLASH3", "PFLASH2W", "PLIQSUB", "PELIQSUB",
        "PLLESUB", "PLWESUB", "PLLEDEC", "PLWEDEC", "TRAY_FLOOD", "PACK_FLOOD", "PVAPHYT", "POW", "USR", "PVAPOUT"}},
      {{"=", "ABOVES"}, {"PFLASH2AB", "PEFLASH2AB", "PFLASH3AB", "PFLASH2WAB"}},
      {{"=", "ONS"}, {"PFLASH2ON", "PEFLASH2ON", "PFLASH3ON", "PFLASH2WON"}}};
  Block block;
  VQ_STAGE& m = *block;
  m.SetDims();
  // Bindings are compared by address, not content: two sets with equal members would still be a
  // failure. The component list is therefore brought to VQ_Set*, the type IndexSet is compared
  // with.
  VQ_Set* components = &static_cast<VQ_STRINGSET&>(m.ComponentList());
  std::set<std::string> bound;
  for (const auto& [sets, arrays] : bindings)
    for (const std::string& name : arrays) {
      SCOPED_TRACE(name);
      VQ_Matrix& a = ArrayOf(m, name);
      // The rank must hold before the loop below asks for an index set per dimension.
      ASSERT_EQ(a.Rank(), static_cast<int>(sets.size()));
      for (std::size_t k = 0; k < sets.size(); ++k) {
        VQ_Set* want = sets[k] == "*"   ? components
                       : sets[k] == "=" ? dynamic_cast<VQ_Set*>(m.Child(("VQ_" + name + "_SET1").c_str()))
                                        : dynamic_cast<VQ_Set*>(m.Child(sets[k].c_str()));
        EXPECT_EQ(a.IndexSet(static_cast<int>(k)), want) << k;
      }
      bound.insert(name);
    }
  // A set ignores repeats, so an array listed twice in the table would leave this count short.
  EXPECT_EQ(bound.size(), 119u);
  // Every other array member of the stage is a multiport.
  const std::set<std::string> multiports = {"VAPDRAW", "LIQDRAW", "LIQ1DRAW", "LIQ2DRAW", "RELIEF", "FAB", "FON", "IN_HS"};
  // This catches an array newly registered on the stage: it fails here until it is entered in the
  // bindings or among the multiports.
  for (VQ_Type* t : m.Properties())
    if (dynamic_cast<VQ_Matrix*>(t) && !bound.count(t->Name())) {
      EXPECT_TRUE(multiports.count(t->Name())) << t->Name();
    }
  // With components and draws the arrays over them fill; the own-set arrays stay empty.
  m.ComponentList().Components().SetMembers(VQ_StrSetValue("A\"B\"C\""));
  m.LIQDRAWS.SetMembers(VQ_StrSetValue("D1\"D2\""));
  m.ABOVES.SetMembers(VQ_StrSetValue("F1\""));
  EXPECT_EQ(ArrayOf(m, "Y").Size(), 3);
  EXPECT_EQ(ArrayOf(m, "FML").Size(), 2);
  // Three components times one feed; FV_OVER below stays at 0 because VAPDRAWS was given no names.
  EXPECT_EQ(ArrayOf(m, "X_AB").Size(), 3);
  EXPECT_EQ(ArrayOf(m, "FV_OVER").Size(), 0);
  // This holds for the arrays over feeds as well: PFLASH2AB has one feed but no index of its own,
  // and 0 x 1 = 0.
  for (const char* name : kOwnSetArrays) EXPECT_EQ(ArrayOf(m, name).Size(), 0) << name;
}

// Returns the texts in the order the set yields them, so comparing the result with a vector also
// fixes the order of the choices. The iterator starts before the first element, hence Next() ahead
// of each read.
std::vector<std::string> ValidTexts(const VQ_Value* valid) {
  std::vector<std::string> out;
  for (VQ_StringSetIter i(valid->set()); i.Next();) out.push_back(i.v());
  return out;
}

TEST_F(Stage, OptionTypesAndHostOptions) {
  Block block;
  VQ_STAGE& m = *block;
  // The table holds references into the block, so the options are read in place and not from
  // copies.
  const struct {
    VQ_STRINGPARAMETER& option;
    std::vector<std::string> valid;
  } texts[] = {{m.SCOPT, {"None", "Reflux", "Reflux-and-Distillate"}},
               {m.RTYPE, {"POWERLAW", "USER", "USERREACTION"}},
               {m.FLOWOPT, {"Adjacent", "Total"}},
               {m.VALIDPHASES, {"Vapor-Liquid", "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater", "Liquid-Only"}},
               {m.HEATOPT, {"Constant duty", "Constant temperature", "LMTD", "Condensing", "Evaporating", "Dynamic"}},
               {m.LMTDFLOWDIR, {"Countercurrent", "Cocurrent"}},
               {m.EFFTYPE, {"Vaporization", "Murphree"}}};
  for (const auto& t : texts) {
    SCOPED_TRACE(t.valid.front());
    EXPECT_EQ(ValidTexts(t.option.VQ_DefaultVALID()), t.valid);
    // The default is the first valid value.
    EXPECT_STREQ(t.option.v(), t.valid.front().c_str());
  }
  // One list and one default per type, whichever option asks.
  VQ_SCOPTTYPE_STAGE other;
  // This object belongs to no stage, yet must hand out the very same list: the addresses are
  // compared, not the texts.
  EXPECT_EQ(other.VQ_DefaultVALID(), m.SCOPT.VQ_DefaultVALID());
  EXPECT_EQ(other.VQ_DefaultVALUE(), m.SCOPT.VQ_DefaultVALUE());
  for (VQ_HOLDUPBASIS_STAGE* basis : {&m.LHOLDBASIS, &m.VHOLDBASIS}) {
    // The holdup basis is an integer option, so its default and choices are numbers, not texts.
    EXPECT_EQ(basis->v(), 1);
    EXPECT_EQ(basis->VQ_DefaultVALID()->set().Display(), "1,2,3");
  }
  EXPECT_EQ(m.LHOLDBASIS.VQ_DefaultVALID(), m.VHOLDBASIS.VQ_DefaultVALID());
}

// Components A and B for the stage and the ports its balances read, as a column would give them.
void GiveComponents(VQ_STAGE& m) {
  const VQ_StrSetValue ab("A\"B\"");
  m.ComponentList().Components().SetMembers(ab);
  // Only these four ports get components, and each is dimensioned after its list is filled. The
  // stage's own SetDims is left to the callers, which run it beforehand.
  for (VQ_MATERIALPORT* port : std::initializer_list<VQ_MATERIALPORT*>{&m.LIQIN, &m.LIQOUT, &m.VAPIN, &m.VAPOUT}) {
    port->ComponentList().Components().SetMembers(ab);
    port->SetDims();
  }
}

TEST_F(Stage, CopyCarriesMembersAndBookkeeping) {
  Block from, to;
  VQ_STAGE& a = *from;
  VQ_STAGE& b = *to;
  a.SetDims();
  b.SetDims();
  GiveComponents(a);
  // Both values differ from the defaults, "None" and 1, so finding them in the target later proves
  // they were copied.
  a.SCOPT.SetCurrentValue("Reflux");
  a.VHOLDBASIS.SetCurrentValue(3);
  // What the equations need of a stage that runs no assignments: the apparent-component flash, the
  // tray's flooding model, and for subcooling its liquid model.
  a.TRUECOMPS.SetCurrentValue("No");
  b.TRUECOMPS.SetCurrentValue("No");
  for (VQ_STAGE* m : {&a, &b}) {
    m->VQ_PFLASH2_SET1.SetMembers(VQ_IntSetValue(1, 1));
    m->VQ_TRAY_FLOOD_SET1.SetMembers(VQ_IntSetValue(1, 1));
  }
  // Only the source has a subcooling option other than "None", so only it needs this model.
  a.VQ_PLIQSUB_SET1.SetMembers(VQ_IntSetValue(1, 1));
  // The counter is static and shared by all models. Setting it to 3 for the target and 17 for the
  // source gives them different group bases; with equal ones the check after the copy would prove
  // nothing.
  VQ_ModelType::m_stLastGroup = 3;
  ASSERT_GE(b.SetUpEquations(), 0) << ::testing::PrintToString(b.Errors());
  VQ_ModelType::m_stLastGroup = 17;
  ASSERT_GE(a.SetUpEquations(), 0) << ::testing::PrintToString(a.Errors());
  ASSERT_NE(a.GroupBase(), b.GroupBase());
  b = a;
  EXPECT_EQ(b.GroupBase(), a.GroupBase());
  EXPECT_EQ(b.LocalEqnCount(), a.LocalEqnCount());
  EXPECT_EQ(b.LocalNZCount(), a.LocalNZCount());
  EXPECT_STREQ(b.SCOPT.v(), "Reflux");
  EXPECT_EQ(b.VHOLDBASIS.v(), 3);
  // Copying neither registers nor re-binds: the target keeps its own members and sets.
  EXPECT_EQ(b.Properties().size(), 419u);
  // Position 43 is SCOPT. The pointer must lead to the target's own member; one copied from the
  // source would dangle once that block was gone.
  EXPECT_EQ(b.Properties()[43], &b.SCOPT);
  EXPECT_EQ(ArrayOf(b, "POW").IndexSet(0), &b.VQ_POW_SET1);
}

TEST_F(Stage, AssignedFromItselfStaysAsItWas) {
  Block block;
  VQ_STAGE& m = *block;
  m.SetDims();
  GiveComponents(m);
  m.ABOVES.SetMembers(VQ_StrSetValue("F1\""));
  m.VQ_PFLASH2AB_SET1.SetMembers(VQ_IntSetValue(1, 1));
  m.RTYPE.SetCurrentValue("USER");
  m.LHOLDBASIS.SetCurrentValue(2);
  m.TRUECOMPS.SetCurrentValue("No");  // the apparent-component flash, which needs no element here
  VQ_ModelType::m_stLastGroup = 9;
  // The feed named without its connection and flashes cannot be counted, but the group base is
  // taken before the statements are.
  m.SetUpEquations();
  const int group = m.GroupBase();
  ASSERT_EQ(group, 9);
  // Assigning through an alias gives a true self-assignment without writing m = m, which some
  // compilers warn about.
  VQ_STAGE& same = m;
  m = same;
  EXPECT_STREQ(m.RTYPE.v(), "USER");
  EXPECT_EQ(m.LHOLDBASIS.v(), 2);
  EXPECT_EQ(m.GroupBase(), group);
  EXPECT_EQ(m.Properties().size(), 419u);
  // Two components times one feed. An assignment that emptied its target before reading the source
  // would leave 0 here.
  EXPECT_EQ(ArrayOf(m, "X_AB").Size(), 2);
  EXPECT_EQ(ArrayOf(m, "PFLASH2AB").Size(), 1);
  EXPECT_EQ(ArrayOf(m, "PFLASH2AB").IndexSet(0), &m.VQ_PFLASH2AB_SET1);
}

// Members are destroyed in the reverse of their declaration, which is their order in the object:
// DISTL first, ADVERSION last, each internal index set before its array.
TEST_F(Stage, MembersLieInDeclarationOrder) {
  Block block;
  VQ_STAGE& m = *block;
  const auto at = [&](const VQ_Type* t) { return reinterpret_cast<const char*>(t); };
  const char* begin = reinterpret_cast<const char*>(&m);
  const auto& p = m.Properties();
  std::vector<std::pair<const char*, std::string>> order;
  for (VQ_Type* t : p) {
    ASSERT_GE(at(t), begin) << t->Name();
    // Together with the lower bound this shows that each member lies inside the object itself and
    // not on the heap, without which address order would say nothing about destruction.
    ASSERT_LT(at(t), begin + sizeof(VQ_STAGE)) << t->Name();
    order.push_back({at(t), t->Name()});
  }
  // Pairs sort by address first, which turns registration order into layout order.
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order.front().second, "ADVERSION");
  EXPECT_EQ(order.back().second, "DISTL");
  EXPECT_EQ(order[order.size() - 2].second, "DISTV");
  // In the object each set follows its array; registered, it precedes it.
  for (const char* name : kOwnSetArrays) {
    const VQ_Type* set = m.Child(("VQ_" + std::string(name) + "_SET1").c_str());
    // A higher address means a later declaration, and so an earlier destruction than the array's.
    EXPECT_GT(at(set), at(m.Child(name))) << name;
  }
  std::vector<std::string> registered;
  for (VQ_Type* t : p) registered.push_back(t->Name());
  std::vector<std::string> declared;
  for (const auto& o : order) declared.push_back(o.second);
  // Turns layout order into registration order by moving each set ahead of its array: INTV,
  // VQ_INTV_SET1 becomes VQ_INTV_SET1, INTV. A moved set is not met again, as the next step looks
  // only at later entries. Writing the bound as k + 1 avoids the unsigned wrap that size() - 1
  // would give on an empty list.
  for (std::size_t k = 0; k + 1 < declared.size(); ++k)
    if (declared[k + 1].rfind("VQ_", 0) == 0) std::swap(declared[k], declared[k + 1]);
  EXPECT_EQ(registered, declared);
}

TEST_F(Stage, DriverListsTheMemberTree) {
  DriverRun run = Driver("STAGE");
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string& out = run.out;
  EXPECT_NE(out.find("STAGE: Model STAGE\tV8.8"), std::string::npos);
  // A newline at the front or back of a text pins it to the start or end of a printed line. The
  // space after "Actual duty" belongs to the registered description and must stay.
  for (const char* line : {"  ADVERSION  global VQ_Global<VQ_STRINGPARAMETER>", "\n  Q  variable VQ_ENTHFLOW  = 0  Free  [-10000000000, 10000000000]  \"Actual duty \"\n",
                           "  VAPIN  port VQ_MATERIALPORTREV_EXT  inlet", "\n  DISTL  connection VQ_CONNECTION\n"})
    EXPECT_NE(out.find(line), std::string::npos) << line;
}

}  // namespace stage_test
}  // namespace
