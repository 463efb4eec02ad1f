// The dynamic-volume exchanger's holdup: its registration and the binding of its arrays, its sums
// over empty and filled sets, and its assignments in tables of cases: the globals with their
// kinds, the choice of the property sub-model and the interval counts, the defaults, the
// electrolyte switch, the seeding of each sub-model, the specifications and bounds, the polymer
// hand-over and the chain-length distribution, the solids; and the driver running it alone.
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "models/exchanger/kalordynvol/kalordynvol.h"
#include "relief_cases.h"

extern "C" VQ_Container* KALORDYNVOLFactory();

namespace {
namespace kalordynvol_test {

class KalorDynVol : public LeakGuarded {};
using K = VQ_KALORDYNVOL;
using Texts = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

const char* const kPropertyArrays[] = {"PSOL",    "PVAP",     "PLIQ",     "PELIQ",  "PLIQW",
                                       "PFLASH2", "PEFLASH2", "PFLASH2W", "PFLASH3"};

TEST_F(KalorDynVol, RegistersItsMembersInOrderWithEachIndexSetBeforeItsArray) {
  FactoryMade<K, KALORDYNVOLFactory> made;
  K& m = *made;
  ExpectMembers(m, 272,
                {{0, "CAUSR1COMPS", "Components with CAUSR1 attribute"},
                 {6, "CAUSRATTS", nullptr},
                 {11, "DISTRIBUTION", "Switch for Polymer MWD"},
                 {34, "UPPER", "Upper limit on distribution"},
                 {35, "TIMESCALER", nullptr},
                 {36, "VALIDPHASES", "Valid phases"},
                 {80, "V", "Total volume"},
                 {142, "CHEMISTRYNAME", "Name of the Global Structure of Electrolyte Chemistry Information"},
                 {143, "VQ_PSOL_SET1", nullptr},
                 {144, "PSOL", nullptr},
                 {159, "VQ_PFLASH3_SET1", nullptr},
                 {160, "PFLASH3", nullptr},
                 {206, "NCSOLIDS", "Componentlist name of NC substream"},
                 {213, "VQ_WM_NC_SET1", nullptr},
                 {214, "WM_NC", nullptr},
                 {229, "MPROX", "Proximate analysis holdup"},
                 {250, "VQ_SIGMAFPSD_CI_SET1", nullptr},
                 {251, "SIGMAFPSD_CI", nullptr},
                 {271, "MCAUSRE", "User attribute holdup"}});
  EXPECT_EQ(IndexSetsBeforeTheirArrays(m), 15);
  int globals = 0;
  for (const VQ_Type* t : m.Properties()) globals += t->RegisteredBy() == VQ_RegistrationForm::Global;
  EXPECT_EQ(globals, 35);
  EXPECT_EQ(m.Child("CHEMISTRYNAME")->RegisteredBy(), VQ_RegistrationForm::StructureRef);
  EXPECT_STREQ(K::VQ_ContainerId(), "Model KALORDYNVOL\tV8.8");
  EXPECT_TRUE(m.ContainerDerivesFrom("MODEL kalordynvol\tV8.8"));
  EXPECT_FALSE(m.ContainerDerivesFrom("KALORDYNVOL"));
  // The total volume's own type: its default and lower bound, the rest the host volume's.
  EXPECT_EQ(m.V.v(), 1.0);
  EXPECT_EQ(m.V.Lower(), 1e-6);
  EXPECT_EQ(m.V.Upper(), VQ_VOLUME::kInfo.upper);
  K* bare = new K(false);
  EXPECT_TRUE(bare->Properties().empty());
  bare->Construct();
  EXPECT_EQ(bare->Properties().size(), 272u);
  delete bare;
}

// The 107 arrays by the sets of their indexes, first index first: a name is a set member, a
// global set, a component list's set or a generated set.
TEST_F(KalorDynVol, BindsEachArrayToItsSets) {
  FactoryMade<K, KALORDYNVOLFactory> made;
  K& m = *made;
  m.ComponentList().SetComponents({"A", "B"});
  m.NCSOLID.SetMembers(VQ_IntSetValue(1, 2));
  m.SetDims();
  const std::vector<std::pair<Texts, Texts>> kBindings = {
      {{"COMPLIST"},
       {"MC", "X1", "X2", "Y", "Z", "IN_F_Z", "IN_F_ZREV", "OUT_P_Z", "OUT_P_ZREV", "OUT_WD_Z", "GEN", "MCP", "Z_T", "MWS"}},
      {{"NCSOLID"}, {"SIGMAFMHM_NC", "OUT_P_FM_NC", "OUT_P_HM_NC"}},
      {{"CISOLID"}, {"SIGMAFH_CI", "OUT_P_F_CI", "OUT_P_H_CI", "MW_CI"}},
      {{"NCSOLIDS"}, {"M_NC", "OUT_P_ZM_NC", "SIGMAFMZM_NC"}},
      {{"CISOLIDS"}, {"MWS_CI", "M_CI", "OUT_P_Z_CI", "SIGMAFZ_CI"}},
      {{"POLSCALESET"}, {"POLSCALES"}},
      {{"ATTS"}, {"MSCALAR", "IN_F_POLSCALAR", "OUT_P_POLSCALAR"}},
      {{"SEGMENTS", "SEGATTS"}, {"MSEG", "IN_F_POLSEG", "OUT_P_POLSEG"}},
      {{"SITES", "SITEATTS"}, {"MSITE", "IN_F_POLSITE", "OUT_P_POLSITE"}},
      {{"SEGMENTS", "SITES", "SITESEGATTS"}, {"MSITESEG", "IN_F_POLSITESEG", "OUT_P_POLSITESEG"}},
      {{"CATATTS"}, {"MCATSCALAR", "IN_F_CATSCALAR", "OUT_P_CATSCALAR"}},
      {{"SITES", "CATSITEATTS"}, {"MCATSITE", "IN_F_CATSITE", "OUT_P_CATSITE"}},
      {{"SEGMENTS"}, {"SFLOWC"}},
      {{"RSET"}, {"IN_F_W", "OUT_P_W"}},
      {{"PROXANALCOMPS", "PROXANALATTS"}, {"OUT_P_PROXANAL", "SIGMAFMZM_NC_PROX", "MPROX"}},
      {{"ULTANALCOMPS", "ULTANALATTS"}, {"OUT_P_ULTANAL", "SIGMAFMZM_NC_ULT", "MULT"}},
      {{"SULFANALCOMPS", "SULFANALATTS"}, {"OUT_P_SULFANAL", "SIGMAFMZM_NC_SULF", "MSULF"}},
      {{"GENANALCOMPS", "GENANALATTS"}, {"OUT_P_GENANAL", "SIGMAFMZM_NC_GEN", "MGEN"}},
  };
  std::map<std::string, Texts> expected;
  for (const auto& [sets, arrays] : kBindings)
    for (const std::string& a : arrays) expected[a] = sets;
  for (const char* a : kPropertyArrays) expected[a] = {"VQ_" + std::string(a) + "_SET1"};
  for (const char* a : {"WM_NC", "OUT_P_PSD_NC", "SIGMAFMPSD_NC", "WM_CI", "OUT_P_PSD_CI", "SIGMAFPSD_CI"})
    expected[a] = {"VQ_" + std::string(a) + "_SET1"};
  for (const char* attribute : {"1", "2", "3", "4", "5", "A", "B", "C", "D", "E"}) {
    const Texts sets = {"CAUSR" + std::string(attribute) + "COMPS", "CAUSRATTS"};
    for (const char* prefix : {"OUT_P_CAUSR", "SIGMAFZ_CI_CAUSR", "MCAUSR"}) expected[prefix + std::string(attribute)] = sets;
  }
  ASSERT_EQ(expected.size(), 107u);
  const std::map<std::string, const VQ_Set*> globals = {
      {"PROXANALCOMPS", &*m.PROXANALCOMPS}, {"PROXANALATTS", &*m.PROXANALATTS}, {"ULTANALCOMPS", &*m.ULTANALCOMPS},
      {"ULTANALATTS", &*m.ULTANALATTS},     {"SULFANALCOMPS", &*m.SULFANALCOMPS}, {"SULFANALATTS", &*m.SULFANALATTS},
      {"GENANALCOMPS", &*m.GENANALCOMPS},   {"GENANALATTS", &*m.GENANALATTS},     {"CAUSRATTS", &*m.CAUSRATTS},
      {"CAUSR1COMPS", &*m.CAUSR1COMPS},     {"CAUSR2COMPS", &*m.CAUSR2COMPS},     {"CAUSR3COMPS", &*m.CAUSR3COMPS},
      {"CAUSR4COMPS", &*m.CAUSR4COMPS},     {"CAUSR5COMPS", &*m.CAUSR5COMPS},     {"CAUSRACOMPS", &*m.CAUSRACOMPS},
      {"CAUSRBCOMPS", &*m.CAUSRBCOMPS},     {"CAUSRCCOMPS", &*m.CAUSRCCOMPS},     {"CAUSRDCOMPS", &*m.CAUSRDCOMPS},
      {"CAUSRECOMPS", &*m.CAUSRECOMPS},     {"COMPLIST", &m.ComponentList().Components()},
      {"NCSOLIDS", &m.NCSOLIDS.Components()}, {"CISOLIDS", &m.CISOLIDS.Components()}};
  auto set = [&](const std::string& name) -> const VQ_Set* {
    if (globals.count(name)) return globals.at(name);
    return dynamic_cast<const VQ_Set*>(m.Child(name.c_str()));
  };
  int bound = 0;
  for (VQ_Type* t : m.Properties())
    if (auto* a = dynamic_cast<VQ_Matrix*>(t)) {
      ++bound;
      ASSERT_EQ(expected.count(t->Name()), 1u) << t->Name();
      const Texts& sets = expected[t->Name()];
      for (std::size_t k = 0; k < sets.size(); ++k) {
        ASSERT_NE(set(sets[k]), nullptr) << sets[k];
        EXPECT_EQ(a->IndexSet(static_cast<int>(k)), set(sets[k])) << t->Name() << " index " << k;
      }
    }
  EXPECT_EQ(bound, 107);
  EXPECT_EQ(static_cast<VQ_Matrix*>(m.Child("MC"))->Size(), 2);
  EXPECT_EQ(static_cast<VQ_Matrix*>(m.Child("OUT_P_HM_NC"))->Size(), 2);
  EXPECT_EQ(static_cast<VQ_Matrix*>(m.Child("OUT_P_H_CI"))->Size(), 0);
}

// Every exported sum by its row, so that the rows' values can be asked of each function.
struct Exported {
  const char* row;
  std::function<double(K&)> value;
};
std::vector<Exported> AllSums() {
  std::vector<Exported> out;
#define VQ_TEST_PLAIN(N, ROW) out.push_back({#ROW, [](K& m) { return m.Sigma##N(); }});
#define VQ_TEST_ANY(N, ROW)                                  \
  out.push_back({#ROW, [](K& m) {                           \
                   VQ_IntegerSetIter i(VQ_IntSetValue(1, 3)); \
                   i.Next();                                 \
                   i.Next();                                 \
                   return m.Sigma##N(i);                     \
                 }});
#define VQ_TEST_AT(N, ROW)                                            \
  out.push_back({#ROW, [](K& m) {                                    \
                   VQ_StringSetIter i(VQ_StrSetValue("S1\"COAL\"")); \
                   i.Next();                                          \
                   if (std::string(#ROW) == "kSulfurForms") i.Next(); \
                   return m.Sigma##N(i);                              \
                 }});
  VQ_KALORDYNVOL_LISTS(VQ_TEST_PLAIN, VQ_TEST_ANY, VQ_TEST_AT)
#undef VQ_TEST_PLAIN
#undef VQ_TEST_ANY
#undef VQ_TEST_AT
  return out;
}

// Over empty sets every sum is 0; over filled ones each function gives its row's value, the NC
// heat scaled by 0.001; a sum whose fixed attribute or outer member is not in its set leaves its
// items out instead of reading a missing element.
TEST_F(KalorDynVol, TheSumsAddTheCurrentValuesOverTheirSets) {
  const std::vector<Exported> sums = AllSums();
  ASSERT_EQ(sums.size(), 56u);
  FactoryMade<K, KALORDYNVOLFactory> made;
  K& m = *made;
  m.SetDims();
  for (const Exported& e : sums) EXPECT_EQ(e.value(m), 0.0) << e.row;
  m.ComponentList().SetComponents({"A", "B"});
  m.NCSOLIDS.SetComponents({"COAL"});
  m.CISOLIDS.SetComponents({"SAND", "ASHES"});
  m.NCSOLID.SetMembers(VQ_IntSetValue(1, 2));
  m.CISOLID.SetMembers(VQ_IntSetValue(1, 1));
  m.SITES.SetMembers(VQ_IntSetValue(1, 2));
  m.SEGMENTS.SetMembers(VQ_StrSetValue("S1\""));
  m.SITEATTS.SetMembers(VQ_StrSetValue("SZMOM\"SSMOM\""));
  m.SITESEGATTS.SetMembers(VQ_StrSetValue("SSFLOW\""));
  (*m.SULFANALCOMPS).SetMembers(VQ_StrSetValue("COAL\""));
  (*m.SULFANALATTS).SetMembers(VQ_StrSetValue("ORGANIC\"PYRITIC\"SULFATE\""));
  m.SetDims();
  for (int i : {1, 2}) {
    m.SIGMAFMHM_NC(i).SetCurrentValue(10.0 * i);
    m.OUT_P_FM_NC(i).SetCurrentValue(1000.0 * i);
    m.OUT_P_HM_NC(i).SetCurrentValue(2.0);
    m.OUT_P_POLSITE(i, "SZMOM").SetCurrentValue(i);
    m.OUT_P_POLSITE(i, "SSMOM").SetCurrentValue(5.0 * i);
    m.OUT_P_POLSITESEG("S1", i, "SSFLOW").SetCurrentValue(0.5 * i);
  }
  m.OUT_P_F_CI(1).SetCurrentValue(3.0);
  m.OUT_P_H_CI(1).SetCurrentValue(7.0);
  m.SIGMAFH_CI(1).SetCurrentValue(-4.0);
  m.MW_CI(1).SetCurrentValue(60.0);
  m.MC("A").SetCurrentValue(1.5);
  m.MC("B").SetCurrentValue(2.5);
  m.MCP("A").SetCurrentValue(0.25);
  m.MCP("B").SetCurrentValue(0.5);
  m.M_NC("COAL").SetCurrentValue(8.0);
  m.M_CI("SAND").SetCurrentValue(1.0);
  m.M_CI("ASHES").SetCurrentValue(2.0);
  m.OUT_P_SULFANAL("COAL", "ORGANIC").SetCurrentValue(0.1);
  m.OUT_P_SULFANAL("COAL", "PYRITIC").SetCurrentValue(0.2);
  m.OUT_P_SULFANAL("COAL", "SULFATE").SetCurrentValue(0.3);
  const std::map<std::string, double> rows = {
      {"kNcHeatFlow", 30.0},    {"kNcOutHeat", 6.0},       {"kCiOutHeat", 21.0},     {"kCiHeatFlow", -4.0},
      {"kCiOutMass", 180.0},    {"kCiWeights", 60.0},      {"kHoldups", 4.0},        {"kTrueHoldups", 0.75},
      {"kNcOutEnthalpies", 4.0}, {"kCiOutEnthalpies", 7.0}, {"kSiteZeroth", 3.0},     {"kSiteSegmentFlow", 1.5},
      {"kSiteFirst", 15.0},     {"kSulfurForms", 0.6},     {"kNcHoldups", 8.0},      {"kNcOutFlow", 3000.0},
      {"kCiHoldups", 3.0}};
  for (const Exported& e : sums) EXPECT_DOUBLE_EQ(e.value(m), rows.at(e.row)) << e.row;
  // The fixed attributes and the outer members gone from their sets: nothing is read.
  m.SITEATTS.SetMembers(VQ_StrSetValue("SSMOM\""));
  m.SITESEGATTS.SetMembers(VQ_StrSetValue("SFLOW\""));
  (*m.SULFANALCOMPS).SetMembers(VQ_StrSetValue("LIGNITE\""));
  m.SetDims();
  EXPECT_EQ(m.Sigma241556016(), 0.0);
  EXPECT_EQ(m.Sigma241556816(), 15.0);
  VQ_StringSetIter segment(VQ_StrSetValue("S1\""));
  segment.Next();
  EXPECT_EQ(m.Sigma241556784(segment), 0.0);
  VQ_StringSetIter coal(VQ_StrSetValue("COAL\""));
  coal.Next();
  EXPECT_EQ(m.Sigma241569136(coal), 0.0);
}

// A record as RecordText gives it, marked " int" where the value is an integer.
std::string KindText(const VQ_AssignmentRecord& r) { return RecordText(r) + (r.integer ? " int" : ""); }

// One case of the assignments: the settings, the component list and its options, the statements
// watched, the records of them in the last round, and the property sub-models that hold their
// element.
struct AssignCase {
  const char* label;
  Pairs sets;
  Texts components;
  Pairs listOptions;
  int first, last;
  Texts records;
  Texts holding;
};

const Texts kAB = {"A", "B"};
const Pairs kChemistry = {{"CHEMISTRY", "C1"}, {"TRUE-COMP", "Yes"}};
const Pairs kState = {{"T", "50"}, {"P", "2"}, {"Z(A)", "0.25"}, {"Z(B)", "0.75"}, {"H", "-7"}, {"RHO", "11"},
                      {"RHOV", "0.5"}, {"RHOL", "12"}, {"HL", "-9"}, {"HV", "-3"}, {"VF", "0.4"}, {"LF", "0.6"},
                      {"LF1", "0.35"}, {"LF2", "0.25"}, {"HL1", "-8"}, {"HL2", "-10"}, {"RHOL1", "13"},
                      {"RHOL2", "14"}};
Pairs With(Pairs base, const Pairs& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

const AssignCase kAssignCases[] = {
    {"globals, with their kinds", {}, kAB, {}, 1, 35,
     {"1 CAUSR1COMPS=", "2 CAUSR2COMPS=", "3 CAUSR3COMPS=", "4 CAUSR4COMPS=", "5 CAUSR5COMPS=", "6 CAUSRACOMPS=",
      "7 CAUSRATTS=ELEM1,ELEM10,ELEM2,ELEM3,ELEM4,ELEM5,ELEM6,ELEM7,ELEM8,ELEM9", "8 CAUSRBCOMPS=", "9 CAUSRCCOMPS=",
      "10 CAUSRDCOMPS=", "11 CAUSRECOMPS=", "12 DISTRIBUTION=Off", "13 F_MAX=1000000", "14 F_MIN=0",
      "15 GENANALATTS=ELEM1,ELEM10,ELEM11,ELEM12,ELEM13,ELEM14,ELEM15,ELEM16,ELEM17,ELEM18,ELEM19,ELEM2,ELEM20,ELEM3,"
      "ELEM4,ELEM5,ELEM6,ELEM7,ELEM8,ELEM9",
      "16 GENANALCOMPS=", "17 GLOBALPDRIVEN=false", "18 GLOBALRFLOW=false", "19 GLOBALTIMESCALER=3600", "20 KTC=100",
      "21 NINTERVALSCI=10 int", "22 NINTERVALSNC=10 int", "23 NPTSMWD=100 int", "24 PROXANALATTS=ASH,FC,MOISTURE,VM",
      "25 PROXANALCOMPS=", "26 SULFANALATTS=ORGANIC,PYRITIC,SULFATE", "27 SULFANALCOMPS=", "28 T_MAX=9726.85",
      "29 T_MIN=-253.15", "30 TOL_MCP=1e-10", "31 UCF13=0.0001", "32 UCF18=1000000",
      "33 ULTANALATTS=ASH,CARBON,CHLORINE,HYDROGEN,NITROGEN,OXYGEN,SULFUR", "34 ULTANALCOMPS=", "35 UPPER=100000 int"},
     {"PFLASH2"}},
    // Four components give 0.25 everywhere; the bounds follow the globals as they stand.
    {"defaults over four components", {{"T_MAX", "500"}, {"GLOBALTIMESCALER", "60"}}, {"A", "B", "C", "D"}, {}, 51, 70,
     {"51 TIMESCALER=60", "52 VALIDPHASES=Vapor-Liquid", "53 EQHEATCAP=No", "54 PDRIVEN=false", "55 DECANT=false",
      "56 FRAC_MIN=0.0001", "57 E.SPEC=Initial", "58 MC(A).SPEC=Initial", "58 MC(B).SPEC=Initial",
      "58 MC(C).SPEC=Initial", "58 MC(D).SPEC=Initial", "59 T.UPPER=500", "60 T.LOWER=-253.15", "61 X1(A)=0.25",
      "61 X1(B)=0.25", "61 X1(C)=0.25", "61 X1(D)=0.25", "62 X2(A)=0.25", "62 X2(B)=0.25", "62 X2(C)=0.25",
      "62 X2(D)=0.25", "63 Y(A)=0.25", "63 Y(B)=0.25", "63 Y(C)=0.25", "63 Y(D)=0.25", "64 V_GAIN=1",
      "65 V_GAIN.SPEC=Fixed", "66 Z(A)=0.25", "66 Z(B)=0.25", "66 Z(C)=0.25", "66 Z(D)=0.25", "67 IN_F_T.UPPER=500",
      "68 IN_F_T.LOWER=-253.15", "69 IN_F_Z(A)=0.25", "69 IN_F_Z(B)=0.25", "69 IN_F_Z(C)=0.25", "69 IN_F_Z(D)=0.25",
      "70 IN_F_AV=1"},
     {"PFLASH2"}},
    {"an empty component list", {}, {}, {}, 57, 90,
     {"57 E.SPEC=Initial", "59 T.UPPER=9726.85", "60 T.LOWER=-253.15", "64 V_GAIN=1", "65 V_GAIN.SPEC=Fixed",
      "67 IN_F_T.UPPER=9726.85", "68 IN_F_T.LOWER=-253.15", "70 IN_F_AV=1", "71 IN_F_TREV.UPPER=9726.85",
      "72 IN_F_TREV.LOWER=-253.15", "74 IN_F_AVREV=1", "75 OUT_P_T.UPPER=9726.85", "76 OUT_P_T.LOWER=-253.15",
      "78 OUT_P_AV=1", "79 OUT_P_TREV.UPPER=9726.85", "80 OUT_P_TREV.LOWER=-253.15", "82 OUT_P_AVREV=1",
      "83 OUT_WD_T.UPPER=9726.85", "84 OUT_WD_T.LOWER=-253.15", "86 OUT_WD_AV=1", "87 SOLIDSPRESENT=No",
      "88 VSOLID=0", "89 SUM_NC=0", "90 SUM_CI=0"},
     {"PFLASH2"}},
    // The electrolyte switch: TRUECOMPS "No" right after the true-components option, the last
    // chemistry standing, and "Yes" only for a liquid or a vapour-liquid holdup.
    {"one chemistry, liquid", {{"VALIDPHASES", "Liquid-Only"}}, {"A"}, kChemistry, 91, 100,
     {"91 GEN(A)=0", "92 GLOBALCHEM=C1", "93 MCP(A).SPEC=Initial", "94 SIMAPP=Yes", "95 TRUECOMPS=No",
      "96 CHEMID=Chemistry.C1", "97 CHEMISTRYNAME=Chemistry.C1", "98 SSIMAPP=Yes", "99 TRUECOMPS=Yes"},
     {"PELIQ"}},
    {"two chemistries, lower-case yes", {}, {"A"}, {{"CHEMISTRY", "C1,C2"}, {"TRUE-COMP", "yes"}}, 94, 100,
     {"94 SIMAPP=yes", "95 TRUECOMPS=No", "96 CHEMID=Chemistry.C1", "96 CHEMID=Chemistry.C2",
      "97 CHEMISTRYNAME=Chemistry.C2", "98 SSIMAPP=yes", "99 TRUECOMPS=Yes"},
     {"PEFLASH2"}},
    {"chemistry <none>", {}, {"A"}, {{"CHEMISTRY", "<none>"}, {"TRUE-COMP", "Yes"}}, 99, 100, {"100 TRUECOMPS=No"},
     {"PFLASH2"}},
    {"chemistry for vapour only", {{"VALIDPHASES", "Vapor-Only"}}, {"A"}, kChemistry, 99, 100, {"100 TRUECOMPS=No"},
     {"PVAP"}},
    // The interval counts of the user: three NC intervals and no CI one.
    {"interval counts 3 and 0", {{"NINTERVALSNC", "3"}, {"NINTERVALSCI", "0"}}, kAB, {}, 45, 50,
     {"45 VQ_WM_NC_SET1.SET/0=1,2,3", "46 VQ_OUT_P_PSD_NC_SET1.SET/0=1,2,3", "47 VQ_SIGMAFMPSD_NC_SET1.SET/0=1,2,3",
      "48 VQ_WM_CI_SET1.SET/0=", "49 VQ_OUT_P_PSD_CI_SET1.SET/0=", "50 VQ_SIGMAFPSD_CI_SET1.SET/0=",
      "45 VQ_WM_NC_SET1.SET/1=1,2,3", "46 VQ_OUT_P_PSD_NC_SET1.SET/1=1,2,3", "47 VQ_SIGMAFMPSD_NC_SET1.SET/1=1,2,3",
      "48 VQ_WM_CI_SET1.SET/1=", "49 VQ_OUT_P_PSD_CI_SET1.SET/1=", "50 VQ_SIGMAFPSD_CI_SET1.SET/1="},
     {"PFLASH2"}},
    // True components: the holdups free, the temperature an initial value; reverse flow.
    {"true components, specifications", {{"TRUECOMPS", "Yes"}}, kAB, {}, 193, 200,
     {"193 MC(A).SPEC=Free", "193 MC(B).SPEC=Free", "194 E.SPEC=Free", "195 T.SPEC=Initial", "196 F_OUTR.LOWER=0",
      "197 FL_OUT.LOWER=0", "198 FL1_OUT.LOWER=0", "199 FL2_OUT.LOWER=0", "200 FV_OUT.LOWER=0"},
     {"PEFLASH2"}},
    {"reverse flow, pressure driven", {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}, kAB, {}, 193, 200, {},
     {"PFLASH2"}},
    {"reverse flow, not driven", {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "false"}}, kAB, {}, 196, 196,
     {"196 F_OUTR.LOWER=0"}, {"PFLASH2"}},
    // The polymer defaults over the user's sets; the attribute loops nest outer first.
    {"polymer defaults",
     {{"RSET", "1,2"}, {"ATTS", "ZMOM"}, {"SEGATTS", "SFLOW"}, {"SITES", "1"},
      {"SITEATTS", "SZMOM,SSMOM"}, {"SITESEGATTS", "SSFLOW"}, {"CATATTS", "CPSFLOW"}, {"CATSITEATTS", "CVSFLOW"}},
     kAB, {{"POLYMER", "PP"}, {"CATALYST", "TICL4"}, {"SEGMENTS", "S1"}}, 201, 215,
     {"201 POLYMER=PP", "202 CATALYST=TICL4", "203 SEGMENTS=S1", "204 POLYMERPROP=false", "205 CATALYSTPROP=false",
      "206 ITAU=0.0002", "207 IBETA=0.0001", "208 IN_F_W(1).LOWER=-1 int", "208 IN_F_W(2).LOWER=-1 int",
      "209 OUT_P_POLSCALAR(ZMOM).SPEC=Initial", "210 OUT_P_POLSEG(S1,SFLOW).SPEC=Initial",
      "211 OUT_P_POLSITE(1,SZMOM).SPEC=Initial", "211 OUT_P_POLSITE(1,SSMOM).SPEC=Initial",
      "212 OUT_P_POLSITESEG(S1,1,SSFLOW).SPEC=Initial", "213 OUT_P_CATSCALAR(CPSFLOW).SPEC=Initial",
      "214 OUT_P_CATSITE(1,CVSFLOW).SPEC=Initial", "215 OUT_P_W(1).LOWER=-1 int", "215 OUT_P_W(2).LOWER=-1 int"},
     {"PFLASH2"}},
    // The hand-over to the sub-model the phases name, its segments both lists hold.
    {"polymer hand-over, three phases",
     {{"POLYMERPROP", "true"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"ZMOMC", "4"}, {"SMOMC", "6"},
      {"SFLOWC(S1)", "2"}, {"ATTS", "ZMOM"}, {"SEGATTS", "SFLOW"}, {"POLSCALESET", "ZMOM,SFLOW"}},
     kAB, {{"SEGMENTS", "S1"}}, 216, 247,
     {"226 PFLASH3(1).POLYMERPROP=yes", "227 PFLASH3(1).SEGMENTS=S1", "228 PFLASH3(1).ZMOM=4",
      "229 PFLASH3(1).SFLOW(S1)=2", "230 PFLASH3(1).SMOM=6"},
     {"PFLASH3"}},
    {"polymer, solid only, distribution on", {{"POLYMERPROP", "true"}, {"VALIDPHASES", "Solid-Only"},
      {"DISTRIBUTION", "on"}, {"RSET", "3"}, {"ATTS", "ZMOM"}, {"POLSCALESET", "ZMOM"}}, kAB, {}, 216, 247,
     {"246 OUT_P_W(3).SPEC=Initial", "247 OUT_P_W(3)=1.1992802159568067e-07"}, {"PSOL"}},
    // The solids: none present ends after 254; NC solids alone run 255 to 260, without the ash of
    // the proximate analysis and the sulfur of the ultimate one.
    {"no solids", {{"NCSOLID", "1"}, {"CISOLID", "1"}, {"NINTERVALSNC", "2"}, {"NINTERVALSCI", "1"}}, kAB, {}, 248,
     272,
     {"248 VCI=0", "249 VNC=0", "250 PSDCI=0 int", "251 PSDNC=0 int", "252 RHOM_NC=1 int", "253 WM_NC(1).LOWER=-1 int",
      "253 WM_NC(2).LOWER=-1 int", "254 WM_CI(1).LOWER=-1 int"},
     {"PFLASH2"}},
};

TEST_F(KalorDynVol, AssignsOverTheOptionsInTablesOfCases) {
  for (const AssignCase& c : kAssignCases) {
    SCOPED_TRACE(c.label);
    vq_runtime::RegisterStructure("Chemistry.C1", *new VQ_CHEMISTRY(true));
    vq_runtime::RegisterStructure("Chemistry.C2", *new VQ_CHEMISTRY(true));
    RunOptions o = Options(c.sets, c.components);
    o.componentOptions = c.listOptions;
    Texts records, holding;
    vq_runtime::SetLogging(true);
    {
      Hosted<K> h(KALORDYNVOLFactory(), o);
      for (const auto& r : vq_runtime::Log())
        if (r.model.empty() && r.n >= c.first && r.n <= c.last) records.push_back(KindText(r));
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

// The index-set block: the one sub-model each phase setting and true-components answer choose,
// compared without regard to case.
TEST_F(KalorDynVol, ThePhasesAndTheTrueComponentsChooseOneSubModel) {
  struct Choice {
    const char* phases;
    const char* trueComps;
    const char* held;  // or none
  };
  const Choice kChoices[] = {
      {"Solid-Only", "No", "PSOL"},          {"Solid-Only", "Yes", "PSOL"},
      {"Vapor-Only", "No", "PVAP"},          {"vapor-only", "Yes", "PVAP"},
      {"Liquid-Only", "No", "PLIQ"},         {"Liquid-Only", "Yes", "PELIQ"},
      {"Liquid-FreeWater", "No", "PLIQW"},   {"Liquid-FreeWater", "Yes", "PLIQW"},
      {"Vapor-Liquid", "No", "PFLASH2"},     {"Vapor-Liquid", "Yes", "PEFLASH2"},
      {"Vapor-Liquid-FreeWater", "No", "PFLASH2W"}, {"Vapor-Liquid-FreeWater", "Yes", "PFLASH2W"},
      {"vapor-liquid-liquid", "No", "PFLASH3"},     {"Vapor-Liquid-Liquid", "Yes", "PFLASH3"},
      {"Liquid-Liquid", "No", nullptr},
  };
  for (const Choice& c : kChoices) {
    SCOPED_TRACE(std::string(c.phases) + " / " + c.trueComps);
    Hosted<K> h(KALORDYNVOLFactory(), Options({{"VALIDPHASES", c.phases}, {"TRUECOMPS", c.trueComps}}, kAB));
    EXPECT_EQ(h.Problems(), Texts{});
    for (const char* a : kPropertyArrays)
      EXPECT_EQ(static_cast<const VQ_Matrix*>(h->Child(a))->Size(), c.held && std::string(c.held) == a ? 1 : 0) << a;
  }
}

// The seeding of each sub-model: only its own statements assign, with the holdup's current
// state; the electrolyte flashes take their liquid side's and their mixture's members under the
// canonical names X, HL, RHOL, ZT and H.
TEST_F(KalorDynVol, SeedsTheChosenSubModelWithTheHoldupsState) {
  struct SeedCase {
    Pairs options;
    Pairs listOptions;
    int first, last;
  };
  const SeedCase kCases[] = {
      {{{"VALIDPHASES", "Solid-Only"}}, {}, 101, 105},
      {{{"VALIDPHASES", "Vapor-Only"}}, {}, 106, 110},
      {{{"VALIDPHASES", "Liquid-Only"}}, {}, 111, 115},
      {{{"VALIDPHASES", "Liquid-Only"}}, kChemistry, 116, 122},
      {{{"VALIDPHASES", "Liquid-FreeWater"}}, {}, 123, 134},
      {{}, {}, 135, 146},
      {{}, kChemistry, 147, 160},
      {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, {}, 161, 176},
      {{{"VALIDPHASES", "VAPOR-LIQUID-LIQUID"}}, {}, 177, 192},
  };
  for (const SeedCase& c : kCases) {
    SCOPED_TRACE(c.first);
    vq_runtime::RegisterStructure("Chemistry.C1", *new VQ_CHEMISTRY(true));
    RunOptions o = Options(With(c.options, kState), kAB);
    o.componentOptions = c.listOptions;
    std::vector<int> numbers;
    Texts all;
    vq_runtime::SetLogging(true);
    {
      Hosted<K> h(KALORDYNVOLFactory(), o);
      for (const auto& r : vq_runtime::Log())
        if (r.model.empty() && r.n >= 101 && r.n <= 192) {
          EXPECT_TRUE(r.accepted) << RecordText(r);
          if (numbers.empty() || numbers.back() != r.n) numbers.push_back(r.n);
          all.push_back(RecordText(r));
        }
      EXPECT_EQ(h.Problems(), Texts{});
    }
    vq_runtime::SetLogging(false);
    vq_runtime::Log().clear();
    std::vector<int> expected;
    for (int n = c.first; n <= c.last; ++n) expected.push_back(n);
    EXPECT_EQ(numbers, expected);
    if (c.first == 101) {
      EXPECT_EQ(all, (Texts{"101 PSOL(1).T=50", "102 PSOL(1).P=2", "103 PSOL(1).Z(A)=0.25", "103 PSOL(1).Z(B)=0.75",
                            "104 PSOL(1).H=-7", "105 PSOL(1).RHO=11"}));
    }
    if (c.first == 116) {
      EXPECT_EQ(Texts(all.begin() + 2, all.end()),
                (Texts{"118 PELIQ(1).T=50", "119 PELIQ(1).P=2", "120 PELIQ(1).X(A)=0.25", "120 PELIQ(1).X(B)=0.75",
                       "121 PELIQ(1).HL=-7", "122 PELIQ(1).RHOL=12"}));
    }
    if (c.first == 147) {
      EXPECT_EQ(all, (Texts{"147 PEFLASH2(1).VALIDPHASES=Vapor-Liquid", "148 PEFLASH2(1).CHEMISTRYNAME=Chemistry.C1",
                            "149 PEFLASH2(1).T=50", "150 PEFLASH2(1).P=2", "151 PEFLASH2(1).ZT(A)=0.25",
                            "151 PEFLASH2(1).ZT(B)=0.75", "152 PEFLASH2(1).Y(A)=0.25", "152 PEFLASH2(1).Y(B)=0.75",
                            "153 PEFLASH2(1).X(A)=0.25", "153 PEFLASH2(1).X(B)=0.75", "154 PEFLASH2(1).H=-7",
                            "155 PEFLASH2(1).VF=0.4", "156 PEFLASH2(1).LF=0.6", "157 PEFLASH2(1).HV=-3",
                            "158 PEFLASH2(1).HL=-9", "159 PEFLASH2(1).RHOV=0.5", "160 PEFLASH2(1).RHOL=12"}));
    }
    if (c.first == 177) {
      EXPECT_EQ(Texts(all.end() - 10, all.end()),
                (Texts{"183 PFLASH3(1).H=-7", "184 PFLASH3(1).VF=0.4", "185 PFLASH3(1).LF1=0.35",
                       "186 PFLASH3(1).LF2=0.25", "187 PFLASH3(1).HV=-3", "188 PFLASH3(1).HL1=-8",
                       "189 PFLASH3(1).HL2=-10", "190 PFLASH3(1).RHOV=0.5", "191 PFLASH3(1).RHOL1=13",
                       "192 PFLASH3(1).RHOL2=14"}));
    }
  }
}

// A composition goes only to the components that both lists hold: none for disjoint lists, while
// the scalar statements of the same sub-model still assign.
TEST_F(KalorDynVol, ACompositionGoesToTheComponentsBothListsHold) {
  struct ListCase {
    Texts sub;
    Texts records;
  };
  const ListCase kCases[] = {
      {{"C", "D"}, {"123 PLIQW(1).T=50", "124 PLIQW(1).P=2", "128 PLIQW(1).H=-7"}},
      {{"B", "C"}, {"123 PLIQW(1).T=50", "124 PLIQW(1).P=2", "125 PLIQW(1).Z(B)=0.5", "126 PLIQW(1).X1(B)=0.5",
                    "127 PLIQW(1).X2(B)=0.5", "128 PLIQW(1).H=-7"}},
  };
  for (const ListCase& c : kCases) {
    FactoryMade<K, KALORDYNVOLFactory> made;
    K& m = *made;
    m.ComponentList().SetComponents(kAB);
    UserOptions(m, {{"VALIDPHASES", "Liquid-FreeWater"}});
    m.SetDims();
    AssignmentRound(m);
    ASSERT_EQ(m.VQ_PLIQW_SET1.v().Display(), "1");
    m.T.SetCurrentValue(50.0);
    m.P.SetCurrentValue(2.0);
    m.H.SetCurrentValue(-7.0);
    m.PLIQW(1).ComponentList().SetComponents(c.sub);
    m.PLIQW(1).SetDims();
    EXPECT_EQ(OwnRound(m, 123, 128), c.records);
  }
}

// The distribution of chain lengths, to ten significant digits, and not normalised: each w(i)
// depends on i and ITAU alone.
TEST_F(KalorDynVol, TheDistributionIsTheMostProbableOneOfITAU) {
  Hosted<K> h(KALORDYNVOLFactory(), Options({{"POLYMERPROP", "true"}, {"DISTRIBUTION", "On"},
                                             {"RSET", "1,2,5000,10000"}, {"ATTS", "ZMOM"}, {"POLSCALESET", "ZMOM"}},
                                            kAB));
  EXPECT_EQ(h.Problems(), Texts{});
  const std::pair<int, double> kW[] = {
      {1, 3.999200080e-08}, {2, 7.996800640e-08}, {5000, 7.357588823e-05}, {10000, 5.413411329e-05}};
  for (const auto& [i, w] : kW) {
    EXPECT_NEAR(h->OUT_P_W(i).v(), w, w * 1e-10) << i;
    EXPECT_EQ(h->OUT_P_W(i).SPEC().v(), VQ_SPEC_INITIAL) << i;
  }
  EXPECT_NEAR(h->OUT_P_W(5000).v(), 2e-4 / std::exp(1.0), 1e-15);
}

// The solids: with solids present the NC block runs when NCSOLID has a member, and the operation
// ends after 260 when CISOLID has none; the attribute sets lose the ash and the sulfur.
TEST_F(KalorDynVol, TheSolidsBlocksRunWithTheirSubstreams) {
  struct SolidsCase {
    const char* label;
    Pairs sets;
    Texts records;
  };
  const Pairs kNc = {{"SOLIDSPRESENT", "Yes"}, {"NCSOLIDS", "NC1"}, {"NCSOLID", "1"}, {"PROXANALCOMPS", "COAL"},
                     {"ULTANALCOMPS", "COAL"}, {"SULFANALCOMPS", "COAL"}, {"NINTERVALSNC", "1"},
                     {"NINTERVALSCI", "1"}};
  const SolidsCase kCases[] = {
      {"NC solids alone",
       kNc,
       {"255 M_NC(COAL).SPEC=Initial", "256 WM_NC(1).SPEC=Initial", "257 MPROX(COAL,FC).SPEC=Initial",
        "257 MPROX(COAL,MOISTURE).SPEC=Initial", "257 MPROX(COAL,VM).SPEC=Initial", "258 MULT(COAL,ASH).SPEC=Initial",
        "258 MULT(COAL,CARBON).SPEC=Initial", "258 MULT(COAL,CHLORINE).SPEC=Initial",
        "258 MULT(COAL,HYDROGEN).SPEC=Initial", "258 MULT(COAL,NITROGEN).SPEC=Initial",
        "258 MULT(COAL,OXYGEN).SPEC=Initial", "259 MSULF(COAL,ORGANIC).SPEC=Initial",
        "259 MSULF(COAL,PYRITIC).SPEC=Initial", "259 MSULF(COAL,SULFATE).SPEC=Initial"}},
      {"CI solids alone",
       {{"SOLIDSPRESENT", "yes"}, {"CISOLIDS", "CI1"}, {"CISOLID", "1"}, {"CAUSRBCOMPS", "SAND"},
        {"CAUSRATTS", "ELEM1,ELEM2"}, {"NINTERVALSCI", "2"}},
       {"261 M_CI(SAND).SPEC=Initial", "262 WM_CI(1).SPEC=Initial", "262 WM_CI(2).SPEC=Initial",
        "269 MCAUSRB(SAND,ELEM1).SPEC=Initial", "269 MCAUSRB(SAND,ELEM2).SPEC=Initial"}},
      {"no substream", {{"SOLIDSPRESENT", "Yes"}}, {}},
  };
  for (const SolidsCase& c : kCases) {
    SCOPED_TRACE(c.label);
    RunOptions o = Options(c.sets, kAB);
    o.componentLists = {{"NC1", {"COAL"}}, {"CI1", {"SAND"}}};
    Texts records;
    vq_runtime::SetLogging(true);
    {
      Hosted<K> h(KALORDYNVOLFactory(), o);
      for (const auto& r : vq_runtime::Log())
        if (r.model.empty() && r.n >= 255) records.push_back(RecordText(r));
      EXPECT_EQ(h.Problems(), Texts{});
      EXPECT_EQ((*h->PROXANALATTS).v().Display(), "ASH,FC,MOISTURE,VM");
    }
    vq_runtime::SetLogging(false);
    vq_runtime::Log().clear();
    EXPECT_EQ(records, c.records);
  }
}

// Element 1 of an electrolyte liquid that the first pass did not make (TRUECOMPS turned "Yes"
// within the call) is the array's stand-in: it refuses the seeding, and the next round, sized by
// the second pass, takes it.
TEST_F(KalorDynVol, ASubModelTheFirstPassDidNotMakeIsSeededNextRound) {
  vq_runtime::RegisterStructure("Chemistry.C1", *new VQ_CHEMISTRY(true));
  FactoryMade<K, KALORDYNVOLFactory> made;
  K& m = *made;
  m.ComponentList().SetComponents({"A"});
  UserOptions(m, {{"VALIDPHASES", "Liquid-Only"}});
  m.SetDims();
  AssignmentRound(m);
  ASSERT_STREQ(m.TRUECOMPS.v(), "No");
  ASSERT_EQ(m.VQ_PLIQ_SET1.v().Display(), "1");
  m.T.SetCurrentValue(50.0);
  m.P.SetCurrentValue(2.0);
  m.H.SetCurrentValue(-7.0);
  m.RHOL.SetCurrentValue(12.0);
  m.ComponentList().SetOption("CHEMISTRY", VQ_StrSetValue("C1\""));
  m.ComponentList().SetOption("TRUE-COMP", VQ_StrSetValue("Yes\""));
  EXPECT_EQ(OwnRound(m, 116, 122),
            (Texts{"116 PELIQ(1).VALIDPHASES=Liquid-Only refused", "117 PELIQ(1).CHEMISTRYNAME=Chemistry.C1 refused",
                   "118 PELIQ(1).T=50 refused", "119 PELIQ(1).P=2 refused", "121 PELIQ(1).HL=-7 refused",
                   "122 PELIQ(1).RHOL=12 refused"}));
  EXPECT_EQ(m.VQ_PELIQ_SET1.v().Display(), "1");
  EXPECT_EQ(m.VQ_PLIQ_SET1.v().Display(), "");
  EXPECT_EQ(OwnRound(m, 116, 119),
            (Texts{"116 PELIQ(1).VALIDPHASES=Liquid-Only", "117 PELIQ(1).CHEMISTRYNAME=Chemistry.C1",
                   "118 PELIQ(1).T=50", "119 PELIQ(1).P=2"}));
  EXPECT_STREQ(m.PELIQ(1).VALIDPHASES.v(), "Liquid-Only");
}

// The polymer hand-over addresses element 1 of the flash its phases name whatever TRUECOMPS
// holds: with true components that element is not there, and it refuses every record; the
// equations, which hand it the moments too, fail naming it.
TEST_F(KalorDynVol, ThePolymerHandOverIsNeverAssignedToAnAbsentElement) {
  Texts records;
  vq_runtime::SetLogging(true);
  {
    Hosted<K> h(KALORDYNVOLFactory(),
                Options({{"POLYMERPROP", "true"}, {"TRUECOMPS", "Yes"}, {"ZMOMC", "3"}, {"SMOMC", "5"}}, kAB));
    for (const auto& r : vq_runtime::Log())
      if (r.model.empty() && r.n >= 216 && r.n <= 247) records.push_back(RecordText(r));
    EXPECT_EQ(static_cast<const VQ_Matrix*>(h->Child("PFLASH2"))->Size(), 0);
    const Texts problems = h.Problems();
    EXPECT_FALSE(problems.empty());
    for (const std::string& p : problems) EXPECT_NE(p.find("PFLASH2(1), which does not exist"), std::string::npos) << p;
  }
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
  EXPECT_EQ(records, (Texts{"216 PFLASH2(1).POLYMERPROP=yes refused", "217 PFLASH2(1).SEGMENTS= refused",
                            "218 PFLASH2(1).ZMOM=3 refused", "220 PFLASH2(1).SMOM=5 refused"}));
}

// The driver runs the holdup alone: its members, its assignments and its equations (the ties of
// its default vapour-liquid flash, its plain balances and outlets, and the three zeros of the
// absent solids: 30 + 3n + m, 38 over two components both in the flash's list); an absurd
// interval count is refused naming the statement and the set, never clamped; and the sets the
// holdup never assigns take the user's members.
TEST_F(KalorDynVol, TheDriverRunsTheHoldupAlone) {
  DriverRun plain = Driver("KALORDYNVOL --components A,B --json");
  ASSERT_EQ(plain.status, 0) << plain.err;
  const auto j = nlohmann::json::parse(plain.out);
  EXPECT_EQ(j["counts"]["equations"], 38);
  ASSERT_EQ(j["members"].size(), 272u);
  EXPECT_EQ(j["members"][0]["name"], "CAUSR1COMPS");
  EXPECT_EQ(j["members"][271]["name"], "MCAUSRE");
  EXPECT_FALSE(j["assignments"].empty());
  DriverRun huge = Driver("KALORDYNVOL --components A,B --set NINTERVALSNC=2000000000");
  EXPECT_EQ(huge.status, 3);
  EXPECT_NE(huge.err.find("statement 45 assigns VQ_WM_NC_SET1 the range 1 to 2000000000: more than"),
            std::string::npos)
      << huge.err;
  Texts records;
  vq_runtime::SetLogging(true);
  {
    Hosted<K> h(KALORDYNVOLFactory(), Options({{"RSET", "1,2"}, {"SITES", "1"}, {"ATTS", "ZMOM"}}, kAB));
    for (const auto& r : vq_runtime::Log())
      if (r.model.empty() && (r.target == "RSET" || r.target == "SITES" || r.target == "ATTS"))
        records.push_back(RecordText(r));
    EXPECT_EQ(h->RSET.v().Display(), "1,2");
    EXPECT_EQ(h->SITES.v().Display(), "1");
  }
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
  EXPECT_EQ(records, Texts{});
}

}  // namespace kalordynvol_test
}  // namespace
