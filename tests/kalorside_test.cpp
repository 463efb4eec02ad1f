// The exchanger side: its registration, the binding of its arrays, its option types, its sums and
// copying; its assignments over the options, the feed-flash gate, the chemistry and the polymer
// switch, in one table; and the driver running it alone.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "models/exchanger/kalorside/kalorside.h"
#include "relief_cases.h"

extern "C" VQ_Container* KALORSIDEFactory();

namespace {
namespace kalorside_test {

class KalorSide : public LeakGuarded {};
using K = VQ_KALORSIDE;
using Texts = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

const char* const kPropertyArrays[] = {"PSOL_IN", "PVAP_IN", "PLIQ_IN",  "PELIQ_IN", "PLIQW_IN", "PFLASH2_IN",
                                       "PEFLASH2_IN", "PFLASH2W_IN", "PFLASH3_IN", "PSOL", "PVAP", "PLIQ",
                                       "PELIQ", "PLIQW", "PFLASH2", "PEFLASH2", "PFLASH2W", "PFLASH3"};

Texts Names(const VQ_Container& c) {
  Texts out;
  for (const VQ_Type* t : c.Properties()) out.push_back(t->Name());
  return out;
}

TEST_F(KalorSide, RegistersItsMembersInOrderWithEachIndexSetBeforeItsArray) {
  FactoryMade<K, KALORSIDEFactory> made;
  K& m = *made;
  ExpectMembers(m, 170,
                {{0, "DPMAX", "Pressure drop upper limit (bar)"},
                 {1, "DPMIN", nullptr},
                 {8, "T_MIN", "Temperature lower limit (C)"},
                 {9, "FEEDFLASH", nullptr},
                 {12, "MAINMODEL", "Type of top-level model"},
                 {13, "PRESOPT", "Pressure drop option"},
                 {18, "F", "Molar flow rate"},
                 {43, "TIN", "Inlet temperature"},
                 {49, "Z_IN", "Inlet mixture mole fraction"},
                 {60, "VL1F", nullptr},
                 {77, "Z", "Outlet mixture mole fraction"},
                 {78, "IN_F_F", nullptr},
                 {107, "OTHERSIDEOUTT", nullptr},
                 {108, "SOLIDSPRESENT", "NC or CI solids present?"},
                 {118, "OUT_F_H_CI", nullptr},
                 {127, "Z_T", "True components molefraction"},
                 {128, "CHEMISTRYNAME", "Name of the Global Structure of Electrolyte Chemistry Information"},
                 {129, "VQ_PSOL_IN_SET1", nullptr},
                 {130, "PSOL_IN", nullptr},
                 {163, "VQ_PFLASH3_SET1", nullptr},
                 {164, "PFLASH3", nullptr},
                 {165, "POLYMERPROP", nullptr},
                 {168, "SFLOWC", nullptr},
                 {169, "SMOMC", nullptr}});
  EXPECT_EQ(IndexSetsBeforeTheirArrays(m), 18);
  EXPECT_EQ(m.Child("DPMAX")->RegisteredBy(), VQ_RegistrationForm::Global);
  EXPECT_EQ(m.Child("GLOBALRFLOW")->RegisteredBy(), VQ_RegistrationForm::Global);
  EXPECT_EQ(m.Child("FEEDFLASH")->RegisteredBy(), VQ_RegistrationForm::External);
  EXPECT_EQ(m.Child("CHEMISTRYNAME")->RegisteredBy(), VQ_RegistrationForm::StructureRef);
  EXPECT_EQ(m.Child("PRESOPT")->RegisteredBy(), VQ_RegistrationForm::Type);
  EXPECT_STREQ(m.VQ_DefaultDESCRIPTION(), "Model KALORSIDE\tV8.8");
  EXPECT_STREQ(K::VQ_ContainerId(), "Model KALORSIDE\tV8.8");
  EXPECT_TRUE(m.ContainerDerivesFrom("model kalorside\tv8.8"));
  EXPECT_TRUE(m.ContainerDerivesFrom("Model GENERICMODEL"));
  EXPECT_FALSE(m.ContainerDerivesFrom("KALORSIDE"));
  EXPECT_EQ(&*m, &m);
  // A side made without its flag holds every member and registers none until Construct.
  K* bare = new K(false);
  EXPECT_TRUE(bare->Properties().empty());
  bare->Construct();
  EXPECT_EQ(Names(*bare), Names(m));
  delete bare;
}

// The 44 arrays, in their order, each bound to its set: the solids' arrays follow NCSOLID and
// CISOLID, so that empty sets leave them empty.
TEST_F(KalorSide, BindsEachArrayToItsSet) {
  FactoryMade<K, KALORSIDEFactory> made;
  K& m = *made;
  m.ComponentList().SetComponents({"A", "B"});
  m.NCSOLID.SetMembers(VQ_IntSetValue(1, 1));
  m.SetDims();
  std::map<std::string, const VQ_Set*> sets;
  const char* const components[] = {"X_IN",  "X1_IN",   "X2_IN",   "Y_IN",       "Z_IN",     "X",   "X1",
                                    "X2",    "Y",       "Z",       "IN_F_Z",     "IN_F_ZREV", "OUT_P_Z",
                                    "OUT_P_ZREV", "OUT_WD_Z", "GEN", "Z_T"};
  for (const char* a : components) sets[a] = &m.ComponentList().Components();
  for (const char* a : {"IN_F_FM_NC", "IN_F_HM_NC", "OUT_F_FM_NC", "OUT_F_HM_NC"}) sets[a] = &m.NCSOLID;
  for (const char* a : {"IN_F_F_CI", "IN_F_H_CI", "OUT_F_F_CI", "OUT_F_H_CI"}) sets[a] = &m.CISOLID;
  for (const char* a : kPropertyArrays) sets[a] = static_cast<VQ_Set*>(m.Child(("VQ_" + std::string(a) + "_SET1").c_str()));
  sets["SFLOWC"] = &m.SEGMENTS;
  Texts bound;
  for (VQ_Type* t : m.Properties())
    if (auto* a = dynamic_cast<VQ_Matrix*>(t)) {
      bound.push_back(t->Name());
      ASSERT_EQ(sets.count(t->Name()), 1u) << t->Name();
      EXPECT_EQ(a->IndexSet(0), sets[t->Name()]) << t->Name();
    }
  EXPECT_EQ(bound.size(), 44u);
  EXPECT_EQ(Texts(bound.begin(), bound.begin() + 3), (Texts{"X_IN", "X1_IN", "X2_IN"}));
  EXPECT_EQ(bound.back(), "SFLOWC");
  EXPECT_EQ(static_cast<VQ_Matrix*>(m.Child("Z"))->Size(), 2);
  EXPECT_EQ(static_cast<VQ_Matrix*>(m.Child("OUT_F_FM_NC"))->Size(), 1);
  EXPECT_EQ(static_cast<VQ_Matrix*>(m.Child("OUT_F_F_CI"))->Size(), 0);
  EXPECT_EQ(static_cast<VQ_Matrix*>(m.Child("PFLASH2"))->Size(), 0);
}

// Both option types: their lists in order and their defaults, built once for every side.
TEST_F(KalorSide, TheOptionTypesHaveTheirValuesAndDefaults) {
  FactoryMade<K, KALORSIDEFactory> a, b;
  EXPECT_EQ((*a).MAINMODEL.VQ_DefaultVALID()->set().Texts(), (Texts{"Kalor", "MKalor"}));
  EXPECT_STREQ((*a).MAINMODEL.VQ_DefaultVALUE()->text(), "Kalor");
  EXPECT_EQ((*a).MAINMODEL.VQ_DefaultVALID(), (*b).MAINMODEL.VQ_DefaultVALID());
  EXPECT_EQ((*a).MAINMODEL.VQ_DefaultVALUE(), (*b).MAINMODEL.VQ_DefaultVALUE());
  EXPECT_EQ((*a).PRESOPT.VQ_DefaultVALID()->set().Texts(), (Texts{"Calculated", "Fixed"}));
  vq_runtime::VQ_UserAssignment user;
  VQ_Value lower("mkalor", 0u), other("Kalorimeter", 0u);
  EXPECT_EQ((*a).MAINMODEL.Assign(&lower), VQ_ASSIGN_OK);
  EXPECT_EQ((*a).MAINMODEL.Assign(&other), VQ_ASSIGN_BADVALUE);
}

// The sums on current values: nothing over empty sets; the NC solids' heat scaled by 0.001.
TEST_F(KalorSide, TheSumsAddTheCurrentValuesOverTheirSets) {
  FactoryMade<K, KALORSIDEFactory> made;
  K& m = *made;
  m.SetDims();
  EXPECT_EQ(m.Sigma241612784(), 0.0);
  EXPECT_EQ(m.Sigma241614424(), 0.0);
  EXPECT_EQ(m.Sigma241771048(), 0.0);
  m.NCSOLID.SetMembers(VQ_IntSetValue(1, 1));
  m.CISOLID.SetMembers(VQ_IntSetValue(1, 2));
  m.ComponentList().SetComponents({"A", "B"});
  m.SetDims();
  m.OUT_F_FM_NC(1).SetCurrentValue(1000.0);
  m.OUT_F_HM_NC(1).SetCurrentValue(2.0);
  m.IN_F_FM_NC(1).SetCurrentValue(500.0);
  m.IN_F_HM_NC(1).SetCurrentValue(4.0);
  for (int i : {1, 2}) {
    m.OUT_F_F_CI(i).SetCurrentValue(i);
    m.OUT_F_H_CI(i).SetCurrentValue(10.0);
    m.IN_F_F_CI(i).SetCurrentValue(2.0 * i);
    m.IN_F_H_CI(i).SetCurrentValue(3.0);
  }
  m.GEN("A").SetCurrentValue(0.25);
  m.GEN("B").SetCurrentValue(-1.0);
  EXPECT_DOUBLE_EQ(m.Sigma241612784(), 2.0);
  EXPECT_DOUBLE_EQ(m.Sigma241614424(), 2.0);
  EXPECT_DOUBLE_EQ(m.Sigma241613224(), 30.0);
  EXPECT_DOUBLE_EQ(m.Sigma241614944(), 18.0);
  EXPECT_DOUBLE_EQ(m.Sigma241771048(), -0.75);
}

// A copy takes the values, options and sets, and the bookkeeping integers.
TEST_F(KalorSide, ACopyTakesTheValuesAndTheBookkeeping) {
  Hosted<K> h(KALORSIDEFactory(), Options({{"VALIDPHASES", "Liquid-Only"}, {"T", "80"}}, {"A", "B"}));
  ASSERT_EQ(h.Problems(), Texts{});
  const K& source = *h;
  ASSERT_GT(source.LocalEqnCount(), 0);
  FactoryMade<K, KALORSIDEFactory> made;
  K& copy = *made;
  copy = source;
  EXPECT_STREQ(copy.VALIDPHASES.v(), "Liquid-Only");
  EXPECT_DOUBLE_EQ(copy.T.v(), 80.0);
  EXPECT_EQ(copy.VQ_PLIQ_SET1.v().Display(), "1");
  EXPECT_EQ(copy.GroupBase(), source.GroupBase());
  EXPECT_EQ(copy.LocalEqnCount(), source.LocalEqnCount());
  EXPECT_EQ(copy.LocalNZCount(), source.LocalNZCount());
  EXPECT_EQ(copy.T.Owner(), &copy);
}

// One case of the assignments: the side's settings, its component list and that list's options,
// the statements watched, the side's records of them in the last round, and the property
// sub-models that hold their element.
struct AssignCase {
  const char* label;
  Pairs sets;
  Texts components;
  Pairs listOptions;
  int first, last;
  Texts records;
  Texts holding;
};

const Pairs kChemistry = {{"CHEMISTRY", "C1"}, {"TRUE-COMP", "Yes"}};
const Texts kAB = {"A", "B"};

const AssignCase kAssignCases[] = {
    {"defaults", {}, kAB, {}, 28, 36,
     {"28 BLOCKVERSION=13.2", "29 PDRIVEN=false", "30 MAINMODEL=Kalor", "31 PRESOPT=Fixed",
      "32 VALIDPHASES=Vapor-Liquid", "33 DECANT=false", "34 FRAC_MIN=0.0001", "35 C0.SPEC=Fixed", "36 C0=1e-10"},
     {"PFLASH2"}},
    {"bounds follow the globals", {{"T_MAX", "500"}}, kAB, {}, 37, 45,
     {"37 TIN.UPPER=500", "38 TIN.LOWER=-253.15", "39 X_IN(A)=0.5", "39 X_IN(B)=0.5", "40 X1_IN(A)=0.5",
      "40 X1_IN(B)=0.5", "41 X2_IN(A)=0.5", "41 X2_IN(B)=0.5", "42 Y_IN(A)=0.5", "42 Y_IN(B)=0.5", "43 Z_IN(A)=0.5",
      "43 Z_IN(B)=0.5", "44 T.UPPER=500", "45 T.LOWER=-253.15"},
     {"PFLASH2"}},
    {"an empty component list", {}, {}, {}, 51, 74,
     {"51 IN_F_T.UPPER=9726.85", "52 IN_F_T.LOWER=-253.15", "54 IN_F_AV=1", "55 IN_F_TREV.UPPER=9726.85",
      "56 IN_F_TREV.LOWER=-253.15", "58 IN_F_AVREV=1", "59 OUT_P_T.UPPER=9726.85", "60 OUT_P_T.LOWER=-253.15",
      "62 OUT_P_AV=1", "63 OUT_P_TREV.UPPER=9726.85", "64 OUT_P_TREV.LOWER=-253.15", "66 OUT_P_AVREV=1",
      "67 OUT_WD_T.UPPER=9726.85", "68 OUT_WD_T.LOWER=-253.15", "70 OUT_WD_AV=1", "71 OTHERSIDEOUTT.UPPER=9726.85",
      "72 OTHERSIDEOUTT.LOWER=-253.15", "73 SOLIDSPRESENT=No"},
     {"PFLASH2"}},
    // The inlet model by the pressure-drop option and the feed-flash gate.
    {"calculated, version 13.2", {{"PRESOPT", "Calculated"}}, kAB, {}, 95, 95, {"95 F.LOWER=0"},
     {"PFLASH2_IN", "PFLASH2"}},
    {"calculated, version 19.9", {{"PRESOPT", "calculated"}, {"BLOCKVERSION", "19.9"}}, kAB, {}, 95, 95,
     {"95 F.LOWER=0"}, {"PFLASH2_IN", "PFLASH2"}},
    {"calculated, version 20.1, feed not flashed",
     {{"PRESOPT", "Calculated"}, {"BLOCKVERSION", "20.1"}, {"FEEDFLASH", "No"}}, kAB, {}, 95, 95,
     {"95 F.LOWER=0"}, {"PFLASH2"}},
    {"calculated, version 20.1, flashed feed",
     {{"PRESOPT", "Calculated"}, {"BLOCKVERSION", "20.1"}, {"FEEDFLASH", "Yes"}, {"VALIDPHASES", "Liquid-FreeWater"}},
     kAB, {}, 95, 95, {"95 F.LOWER=0"}, {"PLIQW_IN", "PLIQW"}},
    {"calculated, version 20.1, reverse flow driven",
     {{"PRESOPT", "Calculated"}, {"BLOCKVERSION", "20.1"}, {"FEEDFLASH", "No"}, {"GLOBALRFLOW", "true"},
      {"GLOBALPDRIVEN", "true"}, {"VALIDPHASES", "Solid-Only"}},
     kAB, {}, 95, 95, {}, {"PSOL_IN", "PSOL"}},
    {"reverse flow, not driven", {{"GLOBALRFLOW", "true"}, {"VALIDPHASES", "Vapor-Only"}}, kAB, {}, 95, 95,
     {"95 F.LOWER=0"}, {"PVAP"}},
    {"version without digits", {{"PRESOPT", "Calculated"}, {"BLOCKVERSION", "V20"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
     kAB, {}, 95, 95, {"95 F.LOWER=0"}, {"PFLASH3_IN", "PFLASH3"}},
    // True components by the list's chemistry and the phases, and the electrolyte flashes' settings.
    {"true components, liquid", {{"VALIDPHASES", "Liquid-Only"}}, kAB, kChemistry, 75, 94,
     {"75 GLOBALCHEM=C1", "76 SIMAPP=Yes", "77 TRUECOMPS=No", "78 CHEMID=Chemistry.C1",
      "79 CHEMISTRYNAME=Chemistry.C1", "80 SSIMAPP=Yes", "81 TRUECOMPS=Yes", "91 PELIQ(1).VALIDPHASES=Liquid-Only",
      "92 PELIQ(1).CHEMISTRYNAME=Chemistry.C1"},
     {"PELIQ"}},
    {"true components, calculated vapour-liquid", {{"PRESOPT", "Calculated"}}, kAB, kChemistry, 81, 94,
     {"81 TRUECOMPS=Yes", "87 PEFLASH2_IN(1).VALIDPHASES=Vapor-Liquid",
      "88 PEFLASH2_IN(1).CHEMISTRYNAME=Chemistry.C1", "89 PEFLASH2_IN(1).TRUECOMPS=Yes",
      "90 PEFLASH2_IN(1).YESNO2=Yes", "93 PEFLASH2(1).VALIDPHASES=Vapor-Liquid",
      "94 PEFLASH2(1).CHEMISTRYNAME=Chemistry.C1"},
     {"PEFLASH2_IN", "PEFLASH2"}},
    {"true components, calculated liquid",
     {{"PRESOPT", "Calculated"}, {"VALIDPHASES", "Liquid-Only"}}, kAB, kChemistry, 83, 86,
     {"83 PELIQ_IN(1).VALIDPHASES=Liquid-Only", "84 PELIQ_IN(1).CHEMISTRYNAME=Chemistry.C1",
      "85 PELIQ_IN(1).TRUECOMPS=Yes", "86 PELIQ_IN(1).YESNO2=Yes"},
     {"PELIQ_IN", "PELIQ"}},
    {"chemistry for vapour only", {{"VALIDPHASES", "Vapor-Only"}}, kAB, kChemistry, 81, 94, {"82 TRUECOMPS=No"},
     {"PVAP"}},
    {"chemistry <none>", {}, kAB, {{"CHEMISTRY", "<none>"}, {"TRUE-COMP", "Yes"}}, 81, 94, {"82 TRUECOMPS=No"},
     {"PFLASH2"}},
    {"no chemistry", {}, kAB, {{"TRUE-COMP", "Yes"}}, 78, 82,
     {"79 CHEMISTRYNAME=", "80 SSIMAPP=Yes", "82 TRUECOMPS=No"}, {"PFLASH2"}},
    {"two chemistries, the last stands", {}, kAB, {{"CHEMISTRY", "C1,C2"}, {"TRUE-COMP", "No"}}, 78, 82,
     {"78 CHEMID=Chemistry.C1", "78 CHEMID=Chemistry.C2", "79 CHEMISTRYNAME=Chemistry.C2", "80 SSIMAPP=No",
      "82 TRUECOMPS=No"},
     {"PFLASH2"}},
    // The polymer switch: the flash of the phases, its inlet one under the inlet's own test.
    {"polymer, vapour-liquid, calculated", {{"POLYMERPROP", "true"}, {"PRESOPT", "Calculated"}}, kAB,
     {{"SEGMENTS", "SEG1"}}, 96, 121,
     {"96 POLYMERPROP=false refused", "97 SEGMENTS=SEG1", "110 PFLASH2(1).POLYMERPROP=yes", "111 PFLASH2(1).SEGMENTS=SEG1",
      "112 PFLASH2_IN(1).POLYMERPROP=yes", "113 PFLASH2_IN(1).SEGMENTS=SEG1"},
     {"PFLASH2_IN", "PFLASH2"}},
    {"polymer, vapour only, fixed", {{"POLYMERPROP", "true"}, {"VALIDPHASES", "Vapor-Only"}}, kAB, {}, 98, 121,
     {"98 PVAP(1).POLYMERPROP=yes", "99 PVAP(1).SEGMENTS="}, {"PVAP"}},
    {"polymer, liquid, calculated without a flashed feed",
     {{"POLYMERPROP", "true"}, {"VALIDPHASES", "Liquid-Only"}, {"PRESOPT", "Calculated"}, {"FEEDFLASH", "No"}}, kAB,
     {}, 98, 121,
     {"102 PLIQ(1).POLYMERPROP=yes", "103 PLIQ(1).SEGMENTS="}, {"PLIQ_IN", "PLIQ"}},
    {"polymer, free water, flashed feed",
     {{"POLYMERPROP", "true"}, {"VALIDPHASES", "Liquid-FreeWater"}, {"PRESOPT", "Calculated"}, {"FEEDFLASH", "Yes"}},
     kAB, {}, 98, 121,
     {"106 PLIQW(1).POLYMERPROP=yes", "107 PLIQW(1).SEGMENTS=", "108 PLIQW_IN(1).POLYMERPROP=yes",
      "109 PLIQW_IN(1).SEGMENTS="},
     {"PLIQW_IN", "PLIQW"}},
    {"polymer, solid only", {{"POLYMERPROP", "true"}, {"VALIDPHASES", "Solid-Only"}}, kAB, {}, 98, 121, {},
     {"PSOL"}},
};

TEST_F(KalorSide, AssignsOverTheOptionsTheGateTheChemistryAndThePolymerSwitch) {
  for (const AssignCase& c : kAssignCases) {
    SCOPED_TRACE(c.label);
    // Each run ends its simulation, and the chemistries with it.
    vq_runtime::RegisterStructure("Chemistry.C1", *new VQ_CHEMISTRY(true));
    vq_runtime::RegisterStructure("Chemistry.C2", *new VQ_CHEMISTRY(true));
    RunOptions o = Options(c.sets, c.components);
    o.componentOptions = c.listOptions;
    Texts records, holding;
    vq_runtime::SetLogging(true);
    {
      Hosted<K> h(KALORSIDEFactory(), o);
      for (const auto& r : vq_runtime::Log())
        if (r.model.empty() && r.n >= c.first && r.n <= c.last) records.push_back(RecordText(r));
      for (const char* name : kPropertyArrays)
        if (static_cast<const VQ_Matrix*>(h->Child(name))->Size() > 0) holding.push_back(name);
      EXPECT_EQ(h.Problems(), Texts{});
    }
    vq_runtime::SetLogging(false);
    vq_runtime::Log().clear();
    EXPECT_EQ(records, c.records);
    EXPECT_EQ(holding, c.holding);
  }
}

// The polymer block addresses element 1 of the flash its phases name whatever the index sets
// hold: an element that is not there refuses the record and nothing is assigned to it.
TEST_F(KalorSide, ThePolymerSwitchIsNeverAssignedToAnAbsentElement) {
  vq_runtime::RegisterStructure("Chemistry.C1", *new VQ_CHEMISTRY(true));
  RunOptions o = Options({{"POLYMERPROP", "true"}, {"PRESOPT", "Calculated"}}, kAB);
  o.componentOptions = kChemistry;
  Texts records;
  vq_runtime::SetLogging(true);
  {
    Hosted<K> h(KALORSIDEFactory(), o);
    for (const auto& r : vq_runtime::Log())
      if (r.model.empty() && r.n >= 110 && r.n <= 113) records.push_back(RecordText(r));
    EXPECT_EQ(static_cast<const VQ_Matrix*>(h->Child("PFLASH2"))->Size(), 0);
    EXPECT_EQ(static_cast<const VQ_Matrix*>(h->Child("PFLASH2_IN"))->Size(), 0);
    // The assignments report nothing; the equations' polymer ties, which name the same elements,
    // fail on them, each named.
    const Texts problems = h.Problems();
    const auto names = [&](const char* element) {
      return std::count_if(problems.begin(), problems.end(), [&](const std::string& p) {
        return p.find(std::string("the equations need ") + element + ", which does not exist") != std::string::npos;
      });
    };
    EXPECT_GT(names("PFLASH2(1)"), 0) << ::testing::PrintToString(problems);
    EXPECT_GT(names("PFLASH2_IN(1)"), 0) << ::testing::PrintToString(problems);
    EXPECT_EQ(static_cast<std::size_t>(names("PFLASH2(1)") + names("PFLASH2_IN(1)")), problems.size())
        << ::testing::PrintToString(problems);
  }
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
  EXPECT_EQ(records, (Texts{"110 PFLASH2(1).POLYMERPROP=yes refused", "111 PFLASH2(1).SEGMENTS= refused",
                            "112 PFLASH2_IN(1).POLYMERPROP=yes refused", "113 PFLASH2_IN(1).SEGMENTS= refused"}));
}

// An electrolyte flash that the first pass did not make (TRUECOMPS turned "Yes" in the call) is
// the array's stand-in when its statements run: it refuses them, and the next round sets it.
TEST_F(KalorSide, AnElectrolyteFlashTheFirstPassDidNotMakeTakesItsSettingsNextRound) {
  vq_runtime::RegisterStructure("Chemistry.C1", *new VQ_CHEMISTRY(true));
  FactoryMade<K, KALORSIDEFactory> made;
  K& m = *made;
  m.ComponentList().SetComponents({"A"});
  UserOptions(m, {{"VALIDPHASES", "Liquid-Only"}});
  m.SetDims();
  EXPECT_EQ(OwnRound(m, 91, 92), Texts{});
  ASSERT_STREQ(m.TRUECOMPS.v(), "No");
  m.ComponentList().SetOption("CHEMISTRY", VQ_StrSetValue("C1\""));
  m.ComponentList().SetOption("TRUE-COMP", VQ_StrSetValue("Yes\""));
  EXPECT_EQ(OwnRound(m, 91, 92), (Texts{"91 PELIQ(1).VALIDPHASES=Liquid-Only refused",
                                        "92 PELIQ(1).CHEMISTRYNAME=Chemistry.C1 refused"}));
  EXPECT_EQ(m.VQ_PELIQ_SET1.v().Display(), "1");
  EXPECT_EQ(OwnRound(m, 91, 92),
            (Texts{"91 PELIQ(1).VALIDPHASES=Liquid-Only", "92 PELIQ(1).CHEMISTRYNAME=Chemistry.C1"}));
  EXPECT_STREQ(m.PELIQ(1).VALIDPHASES.v(), "Liquid-Only");
}

// The index sets are made twice in a call: first from the options the call began with, then from
// those it leaves. In the first call PRESOPT still reads its type's default, "Calculated", and an
// empty version opens the gate, so the inlet vapour model is chosen until the side's "Fixed".
TEST_F(KalorSide, TheIndexSetsAreMadeInBothPasses) {
  FactoryMade<K, KALORSIDEFactory> made;
  K& m = *made;
  m.SetDims();
  UserOptions(m, {{"VALIDPHASES", "Vapor-Only"}});
  Texts records = OwnRound(m, 10, 27);
  ASSERT_EQ(records.size(), 36u);
  EXPECT_EQ(records[1], "11 VQ_PVAP_IN_SET1.SET/0=1");
  EXPECT_EQ(records[10], "20 VQ_PVAP_SET1.SET/0=1");
  EXPECT_EQ(records[19], "11 VQ_PVAP_IN_SET1.SET/1=");
  EXPECT_EQ(records[28], "20 VQ_PVAP_SET1.SET/1=1");
  records = OwnRound(m, 10, 27);
  ASSERT_EQ(records.size(), 36u);
  EXPECT_EQ(records[1], "11 VQ_PVAP_IN_SET1.SET/0=");
  // With the defaults only the outlet vapour-liquid flash remains.
  FactoryMade<K, KALORSIDEFactory> plain;
  (*plain).SetDims();
  OwnRound(*plain, 10, 27);
  for (const char* name : kPropertyArrays) {
    const std::string set = "VQ_" + std::string(name) + "_SET1";
    EXPECT_EQ(static_cast<VQ_Set*>((*plain).Child(set.c_str()))->v().Display(),
              std::string(name) == "PFLASH2" ? "1" : "")
        << set;
  }
}

// The driver runs the side alone, with the default object of its feed-flash option.
TEST_F(KalorSide, TheDriverRunsTheSideAlone) {
  DriverRun plain = Driver("KALORSIDE --components A,B --json");
  EXPECT_EQ(plain.status, 0) << plain.err;
  const auto j = nlohmann::json::parse(plain.out);
  // The outlet flash's ties (119 to 128 over two components) and the side's own relations
  // (statements 166 to 176: 21 under the defaults, 22 with a calculated drop).
  constexpr int kOutletFlash = 2 + 7 + 2;
  EXPECT_EQ(j["counts"]["equations"], kOutletFlash + 21);
  DriverRun flashed =
      Driver("KALORSIDE --components A,B --set PRESOPT=Calculated --set BLOCKVERSION=20.1 --set FEEDFLASH=Yes --json");
  EXPECT_EQ(flashed.status, 0) << flashed.err;
  EXPECT_EQ(nlohmann::json::parse(flashed.out)["counts"]["equations"], 8 + 3 * 2 + kOutletFlash + 22);
}

}  // namespace kalorside_test
}  // namespace
