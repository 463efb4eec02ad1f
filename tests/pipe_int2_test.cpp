// The second discretised pipe: its members, its assignments by the holder's options, the property
// model the valid phases select at every node, the refused element counts, and the driver's run
// alone on the externals' default objects.
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "models/pipe/pipe_int2/pipe_int2.h"
#include "relief_cases.h"

// Checks the discretised pipe from the outside: tests build a fresh block through its factory,
// host it under a list of option settings and components, and compare what it produced with
// written-out tables. Assignments are read as numbered text records, equations as the names of
// built statements, as counting events per group and as token sequences. Node and element counts
// follow from NPTS, so most expected numbers change with that one option. The last checks run the
// pipe alone through the command-line driver.
extern "C" VQ_Container* PIPE_INT2Factory();

namespace {
namespace pipe_int2_test {

// Adds nothing of its own; it gives the tests below their suite name and puts each under the guard
// of LeakGuarded.
class PipeInt2 : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Pipe = VQ_PIPE_INT2;
using PipeRun = Hosted<Pipe>;
using Block = FactoryMade<Pipe, PIPE_INT2Factory>;

// Each call asks the factory for a new block, so no case sees options or records left by an
// earlier one. The default of two components is built into many expected counts: a statement run
// over four nodes and all components makes 4 x 2 = 8 records.
PipeRun RunPipe(const Sets& sets, const Texts& components = {"A", "B"}) {
  return PipeRun(PIPE_INT2Factory(), Options(sets, components));
}

// Records of each statement number in a run of records.
std::map<int, int> CountByNumber(const Texts& records) {
  // std::stoi reads the leading digits and stops at the first other character, so "39
  // MC_(2,B).SPEC=RateInitial" counts under 39. A record without a leading number would throw.
  // Numbers that never occur get no key, so comparing the whole map also proves that no unexpected
  // statement ran.
  std::map<int, int> out;
  for (const std::string& r : records) ++out[std::stoi(r)];
  return out;
}

// The equations the counting pass announced in groups base + first to base + last.
int CountedInGroups(const Pipe& m, int first, int last) {
  // Adds the truth value of the range test, so each group event within the limits counts as one
  // and events of other kinds are passed over. Groups are taken relative to the block's own base:
  // with a base of 100 and limits 1 to 8, an event in group 103 adds 1 and one in group 109 adds
  // 0.
  int n = 0;
  for (const auto& e : m.CountEvents())
    if (e.kind == VQ_CountEvent::Group) n += e.group - m.GroupBase() >= first && e.group - m.GroupBase() <= last;
  return n;
}

// One expected row of the member table. A null description means that the member must have been
// registered without one.
struct Described {
  const char* name;
  const char* description;
};
// In registration order: each property-model set right before its array.
const Described kMembers[] = {
    {"DELTA_T", nullptr}, {"EPS", nullptr},
    {"GLOBALPDRIVEN", "Simulation is pressure driven"}, {"GLOBALRFLOW", "Simulation supports reverse flow"},
    {"GLOBALTIMESCALER", "Seconds per model time unit"}, {"LARGE", nullptr},
    {"ONE", nullptr}, {"P_MAX", "Pressure upper limit (bar)"},
    {"PI", nullptr}, {"T_MAX", "Temperature upper limit (C)"},
    {"T_MIN", "Temperature lower limit (C)"}, {"UCF1", nullptr},
    {"UCF12", nullptr}, {"UCF13", nullptr},
    {"UCF15", nullptr}, {"UCF18", nullptr},
    {"UCF3", nullptr}, {"UCF5", nullptr},
    {"UCF6", nullptr}, {"UEC1", nullptr},
    {"ZERO", nullptr}, {"ANGLE", nullptr},
    {"CERO_VEL", nullptr}, {"DIAM", nullptr},
    {"EFF", nullptr}, {"EQHEATCAP", nullptr},
    {"EQUIPCP", nullptr}, {"EQUIPMASS", nullptr},
    {"FITCALC", nullptr}, {"FLOWREVBASIS", nullptr},
    {"FRICTYP", nullptr}, {"HFLUX", nullptr},
    {"HLDTYP", nullptr}, {"HTOPT", nullptr},
    {"HTSPEC", nullptr}, {"INITIALIZE", nullptr},
    {"L", nullptr}, {"L_EQV", nullptr},
    {"MOMCALC", nullptr}, {"MOMTYPE", nullptr},
    {"NPTS", nullptr}, {"PDRIVEN", nullptr},
    {"QAD", nullptr}, {"RUFF", nullptr},
    {"TAMB_IN", nullptr}, {"TAMB_OUT", nullptr},
    {"U", nullptr}, {"UENV", nullptr},
    {"UWALL", nullptr}, {"VALIDPHASES", nullptr},
    {"TIMESCALER", nullptr}, {"POLYMERPROP", nullptr},
    {"PROPUSER_LIQVISC", "User expression for liquid viscosity"}, {"PROPUSER_VAPVISC", "User expression for vapor viscosity"},
    {"UOM", nullptr}, {"NPOINTS", nullptr},
    {"NRANGE", nullptr}, {"AREA_", "Cross sectional area of element"},
    {"BETA_", "Moles liquid 1/ total moles liquid"}, {"DIAM_", "Pipe internal diameter"},
    {"DIAM_OUT", "Pipe outlet internal diameter"}, {"DPIN", nullptr},
    {"DP_CONST_", nullptr}, {"DP_CONST_TORN_", nullptr},
    {"DPACC", "Acceleration pressure drop"}, {"DPELV", "Elevation pressure drop"},
    {"DPFRC", "Frictional pressure drop"}, {"DPTOT", "Total pressure drop"},
    {"DP_ACC_", "Incremental acceleration pressure drop"}, {"DP_ELV_", "Incremental elevation pressure drop"},
    {"DP_FR_", "Incremental friction pressure drop"}, {"DV_", nullptr},
    {"DX", nullptr}, {"DXL", nullptr},
    {"E_", "Internal energy holdup"}, {"ERO_VEL_", "Erosion velocity"},
    {"F_", "Mixture molar flow rate"}, {"F_MAX", nullptr},
    {"FL_", "Liquid molar flow rate"}, {"FM_", "Mixture mass flow rate"},
    {"FV_", "Vapor molar flow rate"}, {"H_", "Mixture molar enthalpy"},
    {"HL_", "Liquid molar enthalpy"}, {"HL1_", "Liquid 1 molar enthalpy"},
    {"HL2_", "Liquid 2 molar enthalpy"}, {"HV_", "Vapor molar enthalpy"},
    {"L_PROF", nullptr}, {"LAMBDA", "Liquid volumetric flow fraction"},
    {"LF_", "Liquid phase molar fraction"}, {"LF1_", "Liquid 1 phase molar fraction"},
    {"LF2_", "Liquid 2 phase molar fraction"}, {"LFVOL_", "Liquid volume fraction"},
    {"M_", "Total molar holdup"}, {"ML_", "Liquid molar holdup"},
    {"ML1_", "Liquid 1 molar holdup"}, {"ML2_", "Liquid 2 molar holdup"},
    {"MV_", "Vapor molar holdup"}, {"MC_", "Component molar holdup"},
    {"ML_FAC1_", "Liquid volume fraction"}, {"MOM_", "Mixture momentum"},
    {"MW_", "Mixture molar weight"}, {"MWL_", "Liquid molar weight"},
    {"MWL1_", "Liquid 1 molar weight"}, {"MWL2_", "Liquid 2 molar weight"},
    {"MWV_", "Vapor molar weight"}, {"P_", "Pressure"},
    {"P_DROP_", "Pressure drop"}, {"Q_", "Actual duty"},
    {"QENV_", "Rate of heat transfer from vessel wall to environment"}, {"QR_", "Required duty"},
    {"RELRUF_", "Relative roughness"}, {"REYNO_", "Reynolds number"},
    {"RHO_", "Mixture molar density"}, {"RHOL_", "Liquid molar density"},
    {"RHOL1_", "Liquid 1 molar density"}, {"RHOL2_", "Liquid 2 molar density"},
    {"RHOM_", "Mixture mass density"}, {"RHOML_", "Liquid mass density"},
    {"RHOML1_", "Liquid 1 mass density"}, {"RHOML2_", "Liquid 2 mass density"},
    {"RHOMV_", "Vapor mass density"}, {"RHOV_", "Vapor molar density"},
    {"SIGMA1_", nullptr}, {"SLIP_", "Slip ratio"},
    {"SONIC_VEL_IN", "Sonic velocity at inlet conditions"}, {"SONIC_VEL_OUT", "Sonic velocity at outlet conditions"},
    {"T_", "Temperature"}, {"TWALL_", "Wall temperature"},
    {"V_", "Total volume"}, {"VL_", "Liquid volume"},
    {"VL1_", "Liquid 1 volume"}, {"VL2_", "Liquid 2 volume"},
    {"VV_", "Vapor volume"}, {"VAPVISC", "Fixed vapor viscosity"},
    {"VEL_", "Mixture velocity"}, {"VELFRACIN", nullptr},
    {"VELFRACOUT", nullptr}, {"VELL_", "Liquid velocity"},
    {"VELV_", "Vapor velocity"}, {"VF_", "Vapor phase molar fraction"},
    {"VISCA", "Viscosity fitting constant"}, {"VISCB", "Viscosity fitting constant"},
    {"VISL_", "Liquid viscosity"}, {"VISMX_", nullptr},
    {"VISG_", "Vapor viscosity"}, {"X_", "Liquid mole fraction"},
    {"X1_", "Liquid 1 mole fraction"}, {"X2_", "Liquid 2 mole fraction"},
    {"XDOT_", "Vapor mass flow fraction"}, {"Y_", "Vapor mole fraction"},
    {"Z_", "Mixture mole fraction"}, {"IN_F_F", nullptr},
    {"IN_F_P", nullptr}, {"IN_F_T", nullptr},
    {"IN_F_Z", nullptr}, {"IN_F_H", nullptr},
    {"IN_F_AV", nullptr}, {"IN_F_SLIP", nullptr},
    {"IN_F_TREV", nullptr}, {"IN_F_HREV", nullptr},
    {"IN_F_ZREV", nullptr}, {"IN_F_AVREV", nullptr},
    {"OUT_P_F", nullptr}, {"OUT_P_P", nullptr},
    {"OUT_P_T", nullptr}, {"OUT_P_Z", nullptr},
    {"OUT_P_H", nullptr}, {"OUT_P_AV", nullptr},
    {"OUT_P_V", nullptr}, {"OUT_P_SLIP", nullptr},
    {"OUT_P_TREV", nullptr}, {"OUT_P_HREV", nullptr},
    {"OUT_P_ZREV", nullptr}, {"OUT_P_AVREV", nullptr},
    {"VQ_PVAP__SET1", nullptr}, {"PVAP_", nullptr},
    {"VQ_PLIQ__SET1", nullptr}, {"PLIQ_", nullptr},
    {"VQ_PLIQW__SET1", nullptr}, {"PLIQW_", nullptr},
    {"VQ_PFLASH2__SET1", nullptr}, {"PFLASH2_", nullptr},
    {"VQ_PFLASH2W__SET1", nullptr}, {"PFLASH2W_", nullptr},
    {"VQ_PFLASH3__SET1", nullptr}, {"PFLASH3_", nullptr},
    {"POLYMER", nullptr}, {"SEGMENTS", nullptr},
    {"PS", "Polymer parachor"}, {"ZMOMC_", nullptr},
    {"SFLOWC_", nullptr}, {"SMOMC_", nullptr},
    {"MWC", nullptr}, {"MZMOM_", nullptr},
    {"MSMOM_", nullptr}, {"MSEG_", nullptr},
    {"SIGMA_NP_", nullptr}, {"SIGMA_P_", nullptr},
    {"RHOPOL_", nullptr}, {"X_NP_", nullptr},
    {"X_P_", nullptr}, {"WP", nullptr},
    {"IN_F_ZMOMC", nullptr}, {"IN_F_SMOMC", nullptr},
    {"IN_F_SFLOWC", nullptr}, {"OUT_P_ZMOMC", nullptr},
    {"OUT_P_SMOMC", nullptr}, {"OUT_P_SFLOWC", nullptr},
};

// Position matters here: row k of the table is compared with the k-th registered property, so a
// new member needs its row at the same place, and the fixed totals of 208 members and 117 without
// description must move with it.
TEST_F(PipeInt2, RegistersItsMembersInOrderWithTheirDescriptions) {
  Block block;
  Pipe& m = *block;
  const auto& p = m.Properties();
  ASSERT_EQ(p.size(), 208u);
  // Stops the test on a mismatch, because the loop below indexes the table by the number of
  // registered properties and would read past its end if the block had more.
  ASSERT_EQ(p.size(), std::size(kMembers));
  for (std::size_t k = 0; k < p.size(); ++k) {
    SCOPED_TRACE(kMembers[k].name);
    EXPECT_EQ(p[k]->Name(), kMembers[k].name);
    // Null on either side is turned into a dash, so a missing description matches a missing one
    // and differs from every text in the table.
    EXPECT_STREQ(p[k]->Description() ? p[k]->Description() : "-", kMembers[k].description ? kMembers[k].description : "-");
    EXPECT_EQ(p[k]->Direction(), VQ_DIR_NONE);
  }
  // Counts the missing descriptions on the block itself, independently of the table; the other 208
  // - 117 = 91 members carry text.
  EXPECT_EQ(std::count_if(p.begin(), p.end(), [](const auto* q) { return q->Description() == nullptr; }), 117);
  EXPECT_EQ(IndexSetsBeforeTheirArrays(m), 6);
  EXPECT_STREQ(Pipe::VQ_ContainerId(), "Model PIPE_INT2\tV8.8");
  EXPECT_STREQ(m.VQ_DefaultDESCRIPTION(), Pipe::VQ_ContainerId());
  // The identifier is matched without regard to letter case, but the name must agree in full: the
  // same text with PIPE_INT in place of PIPE_INT2 is refused.
  EXPECT_TRUE(m.ContainerDerivesFrom("model pipe_int2\tv8.8"));
  EXPECT_FALSE(m.ContainerDerivesFrom("Model PIPE_INT\tV8.8"));
  // Constructed with false, the pipe registers no members at all.
  Pipe bare(false);
  EXPECT_TRUE(bare.Properties().empty());
}

// Tables A to C: the globals, the property-model sets in both passes around every other statement,
// the node sets, the holdups' and walls' specifications, even start values at every node and in
// each stream.
TEST_F(PipeInt2, AssignmentRecords) {
  // Three elements give the inner points 1 and 2 and the nodes 0 to 3. Two points against four
  // nodes lets the counts below tell most element loops from node loops.
  PipeRun h = RunPipe({{"NPTS", "3"}, {"VALIDPHASES", "Vapor-Liquid"}});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  const Texts all = OwnRound(m, 1, 118);
  ASSERT_GT(all.size(), 33u);
  // The globals come first, one record for each of the statements 1 to 21, so the offsets of the
  // later slices can be counted from here.
  EXPECT_EQ(Texts(all.begin(), all.begin() + 21),
            (Texts{"1 DELTA_T=5", "2 EPS=1e-05", "3 GLOBALPDRIVEN=false", "4 GLOBALRFLOW=false",
                   "5 GLOBALTIMESCALER=3600", "6 LARGE=1e+30", "7 ONE=1", "8 P_MAX=500", "9 PI=3.141593",
                   "10 T_MAX=9726.85", "11 T_MIN=-253.15", "12 UCF1=3600", "13 UCF12=273.15", "14 UCF13=0.0001",
                   "15 UCF15=1000", "16 UCF18=1000000", "17 UCF3=100000", "18 UCF5=1e-09", "19 UCF6=0.0036",
                   "20 UEC1=9.80665", "21 ZERO=0"}));
  // Statements 22 to 27 run twice. Pass 0 follows directly after the 21 globals, at offsets 21 to
  // 26, and pass 1 makes the last six records of the round; the pass number stands after the slash
  // in the record. Both passes must give the same sets, here the nodes 0 to 3 for the two-phase
  // flash alone.
  for (int pass : {0, 1}) {
    SCOPED_TRACE(pass);
    const std::string p = "/" + std::to_string(pass) + "=";
    const Texts sizing = pass ? Texts(all.end() - 6, all.end()) : Texts(all.begin() + 21, all.begin() + 27);
    EXPECT_EQ(sizing, (Texts{"22 VQ_PVAP__SET1.SET" + p, "23 VQ_PLIQ__SET1.SET" + p, "24 VQ_PLIQW__SET1.SET" + p,
                             "25 VQ_PFLASH2__SET1.SET" + p + "0,1,2,3", "26 VQ_PFLASH2W__SET1.SET" + p,
                             "27 VQ_PFLASH3__SET1.SET" + p}));
  }
  // Offset 27 is the first record after pass 0 of the sets. Statements 28 to 36 each make one
  // record, which is why the slice ends at 36.
  EXPECT_EQ(Texts(all.begin() + 27, all.begin() + 36),
            (Texts{"28 TIMESCALER=3600", "29 POLYMERPROP=No", "30 PROPUSER_LIQVISC=No", "31 PROPUSER_VAPVISC=No",
                   "32 UOM=1", "33 NPOINTS=1,2", "34 NRANGE=0,1,2,3", "35 DPIN.SPEC=Fixed", "36 DPIN=0"}));
  // Element loops over NPOINTS (1, 2), node loops over NRANGE (0 to 3), two components.
  const std::map<int, int> perNumber = CountByNumber(OwnRound(m, 37, 68));
  // Equal counts can come from different loops. Statement 39 makes 4 records from 2 inner points
  // times 2 components, while 42 makes 4 from the nodes. An 8 is 4 nodes times 2 components, and a
  // 1 is a member without an index.
  EXPECT_EQ(perNumber, (std::map<int, int>{{37, 2}, {38, 2}, {39, 4}, {40, 4}, {41, 2}, {42, 4}, {43, 4}, {44, 4},
                                           {45, 4}, {46, 4}, {47, 4}, {48, 4}, {49, 4}, {50, 1}, {51, 4}, {52, 1},
                                           {53, 1}, {54, 8}, {55, 8}, {56, 8}, {57, 8}, {58, 8}, {59, 2}, {60, 1},
                                           {61, 1}, {62, 2}, {63, 1}, {64, 2}, {65, 1}, {66, 1}, {67, 2}, {68, 1}}));
  const Texts starts = OwnRound(m, 37, 49);
  // One sample for each statement from 37 to 49, looked up anywhere in the slice, so this check
  // does not fix the order of the records. The indexes are spread over the first and last points,
  // nodes and components to show that the loops reach their ends.
  for (const char* r : {"37 E_(1).SPEC=RateInitial", "38 E_(2)=0", "39 MC_(2,B).SPEC=RateInitial", "40 MC_(1,A)=0",
                        "41 MOM_(2).SPEC=RateInitial", "42 P_(0).RECORD=true", "43 Q_(3)=0", "44 QENV_(0)=0",
                        "45 QR_(3)=0", "46 SLIP_(0).LOWER=0", "47 SLIP_(3).UPPER=1000000", "48 T_(2).RECORD=true",
                        "49 TWALL_(0).SPEC=Initial"})
    EXPECT_NE(std::find(starts.begin(), starts.end(), r), starts.end()) << r;
  EXPECT_EQ(OwnRound(m, 50, 53),
            (Texts{"50 VAPVISC.SPEC=Fixed", "51 VEL_(0).RECORD=true", "51 VEL_(1).RECORD=true", "51 VEL_(2).RECORD=true",
                   "51 VEL_(3).RECORD=true", "52 VISCA.SPEC=Fixed", "53 VISCB.SPEC=Fixed"}));
  // The start fractions are shared evenly, so with two components each composition gets 0.5 twice
  // and sums to 1. The order is checked too: the node runs in the outer loop and the component in
  // the inner one.
  EXPECT_EQ(OwnRound(m, 58, 68),
            (Texts{"58 Z_(0,A)=0.5", "58 Z_(0,B)=0.5", "58 Z_(1,A)=0.5", "58 Z_(1,B)=0.5", "58 Z_(2,A)=0.5",
                   "58 Z_(2,B)=0.5", "58 Z_(3,A)=0.5", "58 Z_(3,B)=0.5", "59 IN_F_Z(A)=0.5", "59 IN_F_Z(B)=0.5",
                   "60 IN_F_AV=1", "61 IN_F_SLIP=1", "62 IN_F_ZREV(A)=0.5", "62 IN_F_ZREV(B)=0.5", "63 IN_F_AVREV=1",
                   "64 OUT_P_Z(A)=0.5", "64 OUT_P_Z(B)=0.5", "65 OUT_P_AV=1", "66 OUT_P_SLIP=1",
                   "67 OUT_P_ZREV(A)=0.5", "67 OUT_P_ZREV(B)=0.5", "68 OUT_P_AVREV=1"}));

  // Without components the loops over them assign nothing.
  PipeRun none = RunPipe({{"NPTS", "3"}}, {});
  ASSERT_EQ(none.Problems(), Texts{});
  const std::map<int, int> bare = CountByNumber(OwnRound(*none, 37, 68));
  // These are the statements indexed by component. They are looked up with count because a
  // statement that made no record has no key in the map.
  for (int n : {39, 40, 54, 58, 59, 62, 64, 67}) EXPECT_EQ(bare.count(n), 0u) << n;
  // Statement 37 runs over the inner points only, so its 2 records must survive; this shows that
  // the empty result above comes from the missing components and not from a round that did
  // nothing.
  EXPECT_EQ(bare.at(37), 2);
}

// The blocks D1 to D10 by the holder's options, at two elements (NPOINTS {1}, NRANGE {0, 1, 2})
// and two components: the records each case makes over its block's numbers.
TEST_F(PipeInt2, ConditionalBlocks) {
  // Each case gives the options, the range of statement numbers to look at and the exact records
  // expected in that range. An empty map requires that no statement of the range ran. Cases that
  // differ in one option show which branch it selects: bounds on the flows vanish only when
  // GLOBALRFLOW and PDRIVEN are both true, and a separated momentum calculation takes its own
  // branch with Vapor-Liquid but not with the single phase Liquid-FreeWater.
  const struct {
    const char* label;
    Sets sets;
    int first, last;
    std::map<int, int> records;
  } cases[] = {
      {"D1 bounds the flows", {}, 69, 77, {{69, 3}, {70, 3}, {71, 3}, {72, 3}, {73, 3}, {74, 3}, {75, 3}, {76, 1}, {77, 1}}},
      {"D1 reverse flow alone", {{"GLOBALRFLOW", "true"}}, 69, 77,
       {{69, 3}, {70, 3}, {71, 3}, {72, 3}, {73, 3}, {74, 3}, {75, 3}, {76, 1}, {77, 1}}},
      {"D1 reversible", {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}}, 69, 77, {}},
      {"steady homogeneous dynamic",
       {{"INITIALIZE", "No"}, {"MOMCALC", "Homogeneous"}, {"MOMTYPE", "Dynamic"}}, 78, 93, {{78, 2}, {81, 1}, {89, 1}}},
      {"Stage3 separated two phases",
       {{"INITIALIZE", "stage3"}, {"MOMCALC", "Separated"}, {"VALIDPHASES", "Vapor-Liquid"}, {"MOMTYPE", "Steady"}},
       78, 93, {{79, 2}, {82, 1}, {92, 1}}},
      {"steady single phase",
       {{"INITIALIZE", "No"}, {"MOMCALC", "Separated"}, {"VALIDPHASES", "Liquid-FreeWater"}, {"MOMTYPE", "Dynamic"}},
       78, 93, {{78, 2}, {81, 1}, {89, 1}}},
      {"staged", {{"INITIALIZE", "Stage1"}, {"MOMTYPE", "Dynamic"}}, 78, 93, {{80, 2}, {83, 1}, {93, 1}}},
      {"D4 wall from T", {{"EQHEATCAP", "Yes"}, {"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}}, 84, 84, {{84, 3}}},
      {"D4 no wall heat capacity", {{"EQHEATCAP", "No"}, {"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}}, 84, 84, {}},
      {"D5 adiabatic", {{"HTOPT", "Adiabatic"}, {"HTSPEC", "Yes"}, {"HFLUX", "Yes"}}, 85, 88, {}},
      {"D5 thermal both", {{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "Yes"}}, 85, 88, {{85, 3}}},
      {"D5 thermal ambient", {{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "No"}}, 85, 88, {{86, 3}}},
      {"D5 thermal flux", {{"HTOPT", "Thermal"}, {"HTSPEC", "No"}, {"HFLUX", "Yes"}}, 85, 88, {{87, 3}}},
      {"D5 thermal neither", {{"HTOPT", "Thermal"}, {"HTSPEC", "No"}, {"HFLUX", "No"}}, 85, 88, {{88, 3}}},
      {"D5 constant temperature", {{"HTOPT", "Constant temperature"}, {"HTSPEC", "Yes"}}, 85, 88, {{88, 3}}},
      {"D7 pressure driven", {{"PDRIVEN", "true"}}, 94, 96, {{94, 1}}},
      {"D7 flow driven", {{"PDRIVEN", "false"}}, 94, 96, {{95, 1}, {96, 1}}},
      {"D8 vapour", {{"VALIDPHASES", "vapor-only"}}, 97, 99, {{97, 3}}},
      {"D8 liquid", {{"VALIDPHASES", "Liquid-Only"}}, 97, 99, {{98, 3}}},
      {"D8 free water", {{"VALIDPHASES", "Liquid-FreeWater"}}, 97, 99, {{99, 3}}},
      {"D8 two phases", {{"VALIDPHASES", "Vapor-Liquid"}}, 97, 99, {}},
      {"D9 without segments", {}, 100, 118, {{100, 1}, {101, 1}}},
      {"D10 steady liquid", {{"POLYMERPROP", "Yes"}, {"INITIALIZE", "No"}, {"VALIDPHASES", "Liquid-Only"}}, 103, 118,
       {{103, 3}, {104, 3}, {109, 3}, {110, 3}}},
      {"D10 staged three phases", {{"POLYMERPROP", "Yes"}, {"INITIALIZE", "Stage2"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
       103, 118, {{106, 3}, {107, 3}, {117, 3}, {118, 3}}},
      {"D10 free water", {{"POLYMERPROP", "Yes"}, {"INITIALIZE", "Stage3"}, {"VALIDPHASES", "Liquid-FreeWater"}}, 109,
       118, {{111, 3}, {112, 3}}},
      {"D10 two phases with water", {{"POLYMERPROP", "Yes"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, 109, 118,
       {{115, 3}, {116, 3}}},
      {"D10 two phases", {{"POLYMERPROP", "Yes"}, {"VALIDPHASES", "Vapor-Liquid"}}, 109, 118, {{113, 3}, {114, 3}}},
      {"D10 vapour", {{"POLYMERPROP", "Yes"}, {"INITIALIZE", "No"}, {"VALIDPHASES", "Vapor-Only"}}, 103, 118,
       {{103, 3}, {104, 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The table is constant, so its settings are copied before the common element count is added.
    // With NPTS=2, a count of 3 such as that of statement 84 is one record at each of the nodes 0,
    // 1 and 2.
    Sets sets = c.sets;
    sets.push_back({"NPTS", "2"});
    PipeRun h = RunPipe(sets);
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(CountByNumber(OwnRound(*h, c.first, c.last)), c.records);
  }

  // The values of the chosen branches.
  PipeRun wall = RunPipe({{"NPTS", "2"}, {"EQHEATCAP", "Yes"}, {"HTOPT", "Thermal"}, {"HTSPEC", "Yes"},
                          {"HFLUX", "No"}, {"T_(1)", "42"}, {"VALIDPHASES", "Vapor-Only"}, {"PDRIVEN", "false"},
                          {"INITIALIZE", "No"}, {"MOMTYPE", "Dynamic"}});
  ASSERT_EQ(wall.Problems(), Texts{});
  // Setting T_ at node 1 alone to 42 proves that each wall temperature is taken from its own node:
  // nodes 0 and 2 stay at 25. Statement 85 is absent because HFLUX is No, which leaves 86 to free
  // QR_. With PDRIVEN false, 95 and 96 free the inlet pressure drop and fix the outlet pressure
  // instead.
  EXPECT_EQ(OwnRound(*wall, 84, 97),
            (Texts{"84 TWALL_(0)=25", "84 TWALL_(1)=42", "84 TWALL_(2)=25", "86 QR_(0).SPEC=Free",
                   "86 QR_(1).SPEC=Free", "86 QR_(2).SPEC=Free", "89 MOM_(1).SPEC=RateInitial", "95 DPIN.SPEC=Free", "96 OUT_P_P.SPEC=Fixed",
                   "97 RHOML_(0).UPPER=1000", "97 RHOML_(1).UPPER=1000", "97 RHOML_(2).UPPER=1000"}));
  PipeRun polymer = RunPipe({{"NPTS", "1"}, {"POLYMERPROP", "Yes"}, {"VALIDPHASES", "Liquid-Only"}});
  ASSERT_EQ(polymer.Problems(), Texts{});
  // Statements 109 and 110 alternate, node 0 and then node 1, so both stand in one loop over the
  // nodes. Two separate loops would give the same counts and fail here.
  EXPECT_EQ(OwnRound(*polymer, 109, 110), (Texts{"109 PLIQ_(0).POLYMERPROP=yes", "110 PLIQ_(0).SEGMENTS=",
                                                 "109 PLIQ_(1).POLYMERPROP=yes", "110 PLIQ_(1).SEGMENTS="}));
}

// One property model per node where the phases name its class, in any letter case; a text the
// pipe does not know fills none.
TEST_F(PipeInt2, PropertyModelSetsFollowTheValidPhases) {
  // The order of this list is the meaning of the chosen index in the cases below, so the two must
  // be changed together.
  const char* const sets[] = {"VQ_PVAP__SET1",     "VQ_PLIQ__SET1",     "VQ_PLIQW__SET1",
                              "VQ_PFLASH2__SET1", "VQ_PFLASH2W__SET1", "VQ_PFLASH3__SET1"};
  const struct {
    const char* phases;
    int chosen;  // the set's place in `sets`, or -1
  } cases[] = {{"Vapor-Only", 0},   {"Liquid-Only", 1},          {"Liquid-FreeWater", 2}, {"Vapor-Liquid", 3},
               {"Vapor-Liquid-FreeWater", 4}, {"Vapor-Liquid-Liquid", 5}, {"VAPOR-ONLY", 0}, {"Liquid-Liquid", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phases);
    PipeRun h = RunPipe({{"VALIDPHASES", c.phases}, {"NPTS", "4"}});
    ASSERT_EQ(h.Problems(), Texts{});
    // All six sets are inspected, not just the chosen one, so a phase text that filled two sets
    // would fail. With NPTS=4 the chosen set holds the five nodes 0 to 4.
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(static_cast<VQ_Set*>((*h).Child(sets[k]))->v().Display(), k == c.chosen ? "0,1,2,3,4" : "") << sets[k];
    const Pipe& m = *h;
    // Sums the models made in all six arrays. As only one set may hold nodes, the total must be
    // NPTS + 1 = 5, or 0 when the phase text is not known and every set stays empty.
    const int made = m.PVAP_.Size() + m.PLIQ_.Size() + m.PLIQW_.Size() + m.PFLASH2_.Size() + m.PFLASH2W_.Size() +
                     m.PFLASH3_.Size();
    EXPECT_EQ(made, c.chosen < 0 ? 0 : 5);
  }
}

// NPTS below 1 is refused before any node is made, naming NPTS; 1 leaves no element but two nodes.
TEST_F(PipeInt2, ElementCountBelowOneIsRefused) {
  for (const char* npts : {"0", "-3"}) {
    SCOPED_TRACE(npts);
    // The refusal must come out of the hosting call itself as std::invalid_argument. An exception
    // of another type is not caught here and fails the test.
    try {
      RunPipe({{"NPTS", npts}, {"VALIDPHASES", "Vapor-Liquid"}});
      // Reached only if the block was accepted. It records a failure without leaving the loop, so
      // the other value is still tried.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("NPTS ") + npts), std::string::npos) << e.what();
    }
  }
  // The smallest accepted count. Inner points run from 1 to NPTS - 1 and are empty here, while
  // nodes run from 0 to NPTS and leave 0 and 1. Hence two flash models are made, but no MC_
  // element, although there are two components.
  PipeRun one = RunPipe({{"NPTS", "1"}, {"VALIDPHASES", "Vapor-Liquid"}});
  ASSERT_EQ(one.Problems(), Texts{});
  EXPECT_EQ((*one).NPOINTS.v().Display(), "");
  EXPECT_EQ((*one).NRANGE.v().Display(), "0,1");
  EXPECT_EQ((*one).PFLASH2_.Size(), 2);
  EXPECT_EQ((*one).MC_.Size(), 0);

  // The default object of NPTS holds 0: a run alone needs --set NPTS.
  const DriverRun run = Driver("PIPE_INT2 --components A,B");
  // The driver turns the refusal into exit status 3, prints nothing on standard output and reports
  // it in a single line on the error stream.
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("NPTS 0"), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

// Groups 1 to 8: the equivalent length by FITCALC in any letter case, the diameter at every node,
// two statements per inner point in turn, the largest flow only when flows may reverse in a
// pressure-driven pipe; the counts at ten elements, and the streams as the statements write them.
TEST_F(PipeInt2, GeometryGroups) {
  // FITCALC decides which of two statements builds group 2: any spelling of No gives VQ_Eqn2 and
  // Yes gives VQ_Eqn3. Never are both built, since the whole list of names is compared.
  const struct {
    const char* fitcalc;
    const char* built;
  } lengths[] = {{"No", "VQ_Eqn2"}, {"NO", "VQ_Eqn2"}, {"no", "VQ_Eqn2"}, {"Yes", "VQ_Eqn3"}};
  for (const auto& c : lengths) {
    SCOPED_TRACE(c.fitcalc);
    PipeRun h = RunPipe({{"NPTS", "4"}, {"FITCALC", c.fitcalc}});
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(BuiltInNames(*h, 2, 2), Texts{c.built});
  }

  PipeRun four = RunPipe({{"NPTS", "4"}});
  ASSERT_EQ(four.Problems(), Texts{});
  EXPECT_EQ(BuiltInNames(*four, 3, 3), Texts(5, "VQ_Eqn4"));
  // Inner points 1, 2 and 3 each build their pair before the next point starts. Grouping all
  // VQ_Eqn7 before all VQ_Eqn8 would keep the totals but break this order.
  EXPECT_EQ(BuiltInNames(*four, 6, 6), (Texts{"VQ_Eqn7", "VQ_Eqn8", "VQ_Eqn7", "VQ_Eqn8", "VQ_Eqn7", "VQ_Eqn8"}));
  PipeRun one = RunPipe({{"NPTS", "1"}});
  ASSERT_EQ(one.Problems(), Texts{});
  // With a single element there are no inner points, so group 6 stays empty while group 3 still
  // covers both end nodes.
  EXPECT_EQ(BuiltInNames(*one, 6, 6), Texts{});
  EXPECT_EQ(BuiltInNames(*one, 3, 3), Texts(2, "VQ_Eqn4"));

  // At ten elements group 3 gives 11 statements, one per node, and group 6 gives 2 x 9 = 18 over
  // the inner points. Groups 1, 2, 4, 5 and 8 add one each, which makes 34. Group 7 adds the 35th
  // only when both flags are true.
  const struct {
    const char* rflow;
    const char* pdriven;
    std::size_t statements;  // 1 to 10 at ten elements
  } flows[] = {{"false", "false", 34}, {"false", "true", 34}, {"true", "false", 34}, {"true", "true", 35}};
  for (const auto& c : flows) {
    SCOPED_TRACE(std::string(c.rflow) + "/" + c.pdriven);
    PipeRun h = RunPipe({{"NPTS", "10"}, {"GLOBALRFLOW", c.rflow}, {"PDRIVEN", c.pdriven}});
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(BuiltInNames(*h, 1, 8).size(), c.statements);
    EXPECT_EQ(BuiltInNames(*h, 7, 7), c.statements == 35 ? Texts{"VQ_Eqn9"} : Texts{});
    // The counting pass must announce as many equations as the building pass then makes; the next
    // line checks the terms of group 3 the same way, six for each of the 11 nodes.
    EXPECT_EQ(CountedInGroups(*h, 1, 8), static_cast<int>(c.statements));
    EXPECT_EQ(TermsCounted(*h, 3), 11 * 6);
  }

  // Both flow flags are set so that VQ_Eqn9 exists at all. FITCALC=No selects VQ_Eqn2, which is
  // why VQ_Eqn3 needs a run of its own at the end.
  PipeRun h = RunPipe({{"NPTS", "4"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}, {"FITCALC", "No"}});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  // Loop indexes appear in the streams as their own kind of token, holding the index of the
  // instance that was built: 0 for the first node and 1 for the first inner point.
  const T iter0{VQ_Token::Iter, 0}, iter1{VQ_Token::Iter, 1};
  // Each entry names a statement, its group relative to the block's base and the full token
  // sequence, operators ahead of their operands. For statements built in a loop the first instance
  // is written out, such as DIAM_(0) and AREA_(1). Index 4 in AREA_(4) and F_(4) is the last node
  // at NPTS=4 and must follow that option if it changes.
  const Golden goldens[] = {
      {"VQ_Eqn1", 1, {Op(20), Var(m.DX), Op(22), Var(*m.L), Var(*m.NPTS)}},
      {"VQ_Eqn2", 2, {Op(20), Var(m.DXL), Var(m.DX)}},
      {"VQ_Eqn4", 3,
       {Op(20), Var(m.DIAM_(0)), Op(19), Var(*m.DIAM), Op(22), Op(21), iter0, Op(20), Var(m.DIAM_OUT), Var(*m.DIAM),
        Var(*m.NPTS)}},
      {"VQ_Eqn5", 4, {Op(20), Var(m.AREA_(0)), Op(21), Real(0.25), Op(21), Var(*m.PI), Op(40), Var(*m.DIAM)}},
      {"VQ_Eqn6", 5, {Op(20), Var(m.AREA_(4)), Op(21), Real(0.25), Op(21), Var(*m.PI), Op(40), Var(m.DIAM_OUT)}},
      {"VQ_Eqn7", 6,
       {Op(20), Var(m.AREA_(1)), Op(21), Real(0.25), Op(21), Var(*m.PI), Op(40), Op(19), Var(*m.DIAM), Op(22), Op(21),
        iter1, Op(20), Var(m.DIAM_OUT), Var(*m.DIAM), Op(19), Int(-1), Var(*m.NPTS)}},
      {"VQ_Eqn8", 6, {Op(20), Var(m.DV_(1)), Op(22), Op(21), Var(m.AREA_(1)), Var(*m.L), Op(19), Int(-1), Var(*m.NPTS)}},
      {"VQ_Eqn9", 7, {Op(20), Var(m.F_MAX), Op(98), Var(m.F_(0)), Var(m.F_(4))}},
      {"VQ_Eqn10", 8, {Op(19), Var(m.DPTOT), Op(19), Var(m.DPIN), Op(20), Var(m.OUT_P_P), Var(m.IN_F_P)}},
  };
  for (const Golden& g : goldens) ExpectGolden(m, m.GroupBase(), g);
  PipeRun f = RunPipe({{"NPTS", "4"}, {"FITCALC", "Yes"}});
  ASSERT_EQ(f.Problems(), Texts{});
  ExpectGolden(*f, (*f).GroupBase(), {"VQ_Eqn3", 2, {Op(20), Var((*f).DXL), Op(22), Var(*(*f).L_EQV), Var(*(*f).NPTS)}});
}

// Run alone, the externals sit on default objects under their own names and take --set; the
// globals keep their shared names.
TEST_F(PipeInt2, Driver) {
  // NPTS has to be given, as its default object holds 0 and would be refused. The names searched
  // for include the last indexes at four elements: node 4 for the flash model, and inner point 3
  // with the last component for MC_.
  const DriverRun run = Driver("PIPE_INT2 --components A,B --set NPTS=4 --set VALIDPHASES=Vapor-Liquid");
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* shown : {"NPTS", "DIAM", "GLOBALRFLOW", "PFLASH2_(4)", "VQ_PFLASH2__SET1", "MC_(3,B)", "VQ_Eqn10"})
    EXPECT_NE(run.out.find(shown), std::string::npos) << shown;
}

}  // namespace pipe_int2_test
}  // namespace
