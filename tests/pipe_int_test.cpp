// The discretised pipe: its members and assignments, the property models by the valid phases,
// the ties of the inlet and element models, the heat options, the golden streams, the procedure
// statements, counting against building, the refused element count, the faults of a missing
// element or procedure object, the stand-in's property-model spellings and procedures, the driver.
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue.h"
#include "kelbrin_procedures.h"
#include "models/pipe/pipe_int/pipe_int.h"
#include "relief_cases.h"

// Drives one pipe model through its factory and compares what it registers, assigns and builds
// with expected tables. RunPipe gives a hosted run configured by option texts, while Block gives
// the bare model for tests that look at the members or do the set-up steps by hand. A hosted test
// first checks that Problems() is empty, then reads assignments through OwnRound as numbered text
// records, or equations through BuiltInNames, VariableTerms and ExpectGolden. Equation groups are
// written relative to the model's GroupBase, so expected group numbers are offsets and not
// absolute values. Two compile-time checks guard the member table's length and the procedure
// shapes.
extern "C" VQ_Container* PIPE_INTFactory();

namespace {
namespace pipe_int_test {

// Adds nothing to LeakGuarded; it only gives these tests a suite name of their own while each
// still runs under that fixture.
class PipeInt : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Pipe = VQ_PIPE_INT;
using PipeRun = Hosted<Pipe>;
using Block = FactoryMade<Pipe, PIPE_INTFactory>;

// The default list has two components, so counts per component below assume n = 2 unless a test
// passes its own list, as Letters(3) and the empty list do.
PipeRun RunPipe(const Sets& sets, const Texts& components = {"A", "B"}) {
  return PipeRun(PIPE_INTFactory(), Options(sets, components));
}

// Equations built under each name, in groups base + first to base + last.
std::map<std::string, int> NamesIn(const Pipe& m, int first, int last) {
  // Repeats are counted, not dropped, so comparing the map checks which statements were built and
  // how often: a statement looped over three elements gives one entry with the value 3.
  std::map<std::string, int> out;
  for (const std::string& name : BuiltInNames(m, first, last)) ++out[name];
  return out;
}

// One expected member. A null description means that the member registers without one, which is
// different from an empty text.
struct Described {
  const char* name;
  const char* description;
};
// The order is part of the expectation: row k is compared with property k. A new member of the
// pipe therefore needs its row at the same place as its registration, since a row added at the end
// would shift every comparison after the real position.
const Described kMembers[] = {
    {"DEL_PL", nullptr}, {"DEL_PU", nullptr},
    {"DEL_VL", nullptr}, {"DEL_VU", nullptr},
    {"DELTA_T", nullptr}, {"EPS", nullptr},
    {"F_MAX", "Flow rate upper limit (kmol/hr)"}, {"GLOBALPDRIVEN", "Simulation is pressure driven"},
    {"GLOBALTIMESCALER", "Seconds per model time unit"}, {"P_MAX", "Pressure upper limit (bar)"},
    {"P_MIN", "Pressure lower limit (bar)"}, {"PI", nullptr},
    {"STRAVAIL", nullptr}, {"T_MAX", "Temperature upper limit (C)"},
    {"T_MIN", "Temperature lower limit (C)"}, {"UCF1", nullptr},
    {"UCF12", nullptr}, {"UCF13", nullptr},
    {"UCF3", nullptr}, {"UCF6", nullptr},
    {"V_HEEL", nullptr}, {"TIMESCALER", nullptr},
    {"PDRIVEN", "Model is pressure driven"}, {"UOM", nullptr},
    {"HLDTYP", "Holdup correlation"}, {"FRICTYP", "Friction correlation"},
    {"HTOPT", "Thermal specification type"}, {"HTSPEC", "Include ambient heat transfer?"},
    {"HFLUX", "Include heat flux?"}, {"VALIDPHASES", "Valid phases"},
    {"NPTS", "Number of elements"}, {"NPOINTS", nullptr},
    {"NRANGE", nullptr}, {"AV", nullptr},
    {"Z_IN", nullptr}, {"F_IN", nullptr},
    {"P_DROPIN", nullptr}, {"X_IN", nullptr},
    {"X1_IN", nullptr}, {"X2_IN", nullptr},
    {"Y_IN", nullptr}, {"T_", "Temperature"},
    {"P_", "Pressure"}, {"F_", "Mixture molar flow rate"},
    {"FM_", "Mixture mass flow rate"}, {"Z_", "Component mole fraction"},
    {"MC_", "Component molar holdup"}, {"M_", "Total molar holdup"},
    {"H_", "Mixture molar enthalpy"}, {"RHOM_", "Mixture mass density"},
    {"FTP_", "Friction factor"}, {"LFVOL_", "Liquid volume fraction"},
    {"REYNO_", "Reynolds number"}, {"RHOM1_", nullptr},
    {"SIGMA1_", nullptr}, {"VISMX_", nullptr},
    {"ERO_VEL_", "Erosion velocity"}, {"SONIC_VEL_", "Sonic velocity"},
    {"VEL_", "Mixture velocity"}, {"E_", "Heat holdup"},
    {"Q_", "Actual duty"}, {"P_DROP_", "Pressure drop"},
    {"DP_FR_", "Frictional pressure drop"}, {"DP_ELV_", "Elevation pressure drop"},
    {"DP_ACC_", "Acceleration pressure drop"}, {"MW_", "Mixture molar weight"},
    {"RHO_", "Mixture molar density"}, {"V_", "Vapor volume"},
    {"VISG_", "Gas viscosity"}, {"VISL_", "Liquid viscosity"},
    {"FL_", "Liquid molar flow rate"}, {"FL1_", "Liquid 1 molar flow rate"},
    {"FL2_", "Liquid 2 molar flow rate"}, {"FV_", "Vapor molar flow rate"},
    {"X_", "Liquid mole fraction"}, {"X1_", "Liquid 1 mole fraction"},
    {"X2_", "Liquid 2 mole fraction"}, {"Y_", "Vapor mole fraction"},
    {"ML_", "Liquid molar holdup"}, {"ML1_", "Liquid 1 molar holdup"},
    {"ML2_", "Liquid 2 molar holdup"}, {"MV_", "Vapor molar holdup"},
    {"BETA_", "Liquid molar ratio"}, {"RHOML_", "Liquid mass density"},
    {"RHOML1_", "Liquid 1 mass density"}, {"RHOML2_", "Liquid 2 mass density"},
    {"RHOL_", "Liquid molar density"}, {"RHOL1_", "Liquid 1 molar density"},
    {"RHOL2_", "Liquid 2 molar density"}, {"RHOV_", "Vapor molar density"},
    {"VL_", "Liquid volume"}, {"VL1_", "Liquid 1 volume"},
    {"VL2_", "Liquid 2 volume"}, {"VV_", "Vapor volume"},
    {"HV_", "Vapor molar enthalpy"}, {"HL_", "Liquid molar enthalpy"},
    {"HL1_", "Liquid 1 molar enthalpy"}, {"HL2_", "Liquid 2 molar enthalpy"},
    {"MWL_", "Liquid molar weight"}, {"MWL1_", "Liquid 1 molar weight"},
    {"MWL2_", "Liquid 2 molar weight"}, {"MWV_", "Vapor molar weight"},
    {"LF_", "Liquid phase molar fraction"}, {"LF1_", "Liquid 1 phase molar fraction"},
    {"LF2_", "Liquid 2 phase molar fraction"}, {"VF_", "Vapor fraction"},
    {"P_DROPR_", "Pressure drop"}, {"QR_", "Required duty"},
    {"RELRUF", "Relative roughness"}, {"ZAVG", nullptr},
    {"DX", nullptr}, {"QIN", nullptr},
    {"QINR", "Required inlet duty"}, {"H_DIFF", nullptr},
    {"L_PROF", nullptr}, {"TAMB_IN", "Inlet ambient temperature"},
    {"TAMB_OUT", "Outlet ambient temperature"}, {"U", "Overall heat transfer coefficient"},
    {"QAD", "Heat flux"}, {"DV", "Element volume"},
    {"V_PIPE", "Pipe volume"}, {"CERO_VEL", "Erosion velocity constant"},
    {"L", "Pipe specified length"}, {"DIAM", "Pipe diameter"},
    {"ANGLE", "Pipe angle"}, {"EFF", "Pipe efficiency"},
    {"AREA_PIPE", "Pipe area"}, {"RUFF", "Pipe roughness"},
    {"IN_F", nullptr}, {"OUT_P", nullptr},
    {"VQ_PVAPI_SET1", nullptr}, {"PVAPI", nullptr},
    {"VQ_PLIQI_SET1", nullptr}, {"PLIQI", nullptr},
    {"VQ_PFLASH2I_SET1", nullptr}, {"PFLASH2I", nullptr},
    {"VQ_PFLASH3I_SET1", nullptr}, {"PFLASH3I", nullptr},
    {"VQ_PVAP__SET1", nullptr}, {"PVAP_", nullptr},
    {"VQ_PLIQ__SET1", nullptr}, {"PLIQ_", nullptr},
    {"VQ_PFLASH2__SET1", nullptr}, {"PFLASH2_", nullptr},
    {"VQ_PFLASH3__SET1", nullptr}, {"PFLASH3_", nullptr},
    {"PCALC_", nullptr},
};
// A row dropped or added by accident stops the compile here instead of showing up as a long run of
// shifted names in the test below.
static_assert(std::size(kMembers) == 147);

TEST_F(PipeInt, RegistersItsMembersInOrderWithTheirDescriptions) {
  Block block;
  Pipe& m = *block;
  const auto& p = m.Properties();
  // This has to stop the test on a mismatch, because the loop below indexes both lists with the
  // same k.
  ASSERT_EQ(p.size(), std::size(kMembers));
  for (std::size_t k = 0; k < p.size(); ++k) {
    SCOPED_TRACE(kMembers[k].name);
    EXPECT_EQ(p[k]->Name(), kMembers[k].name);
    // A null on either side is compared as "-", so a missing description matches a nullptr row,
    // and an empty text does not pass for a missing one.
    EXPECT_STREQ(p[k]->Description() ? p[k]->Description() : "-", kMembers[k].description ? kMembers[k].description : "-");
    // Only the two ports carry a direction; the other members, the port-like arrays included, must
    // report VQ_DIR_NONE.
    const VQ_Direction direction = p[k]->Name() == "IN_F" ? VQ_DIR_INLET : p[k]->Name() == "OUT_P" ? VQ_DIR_OUTLET : VQ_DIR_NONE;
    EXPECT_EQ(p[k]->Direction(), direction);
  }
  // Eight is the number of sub-model arrays indexed by a set of their own: four for the inlet and
  // four for the elements. Each set stands just before its array in kMembers.
  EXPECT_EQ(IndexSetsBeforeTheirArrays(m), 8);
  EXPECT_STREQ(Pipe::VQ_ContainerId(), "Model PIPE_INT\tV8.8");
  EXPECT_STREQ(m.VQ_DefaultDESCRIPTION(), Pipe::VQ_ContainerId());
  EXPECT_TRUE(m.ContainerDerivesFrom("model pipe_int\tv8.8"));
  // The match ignores letter case but needs the whole identifier, with the tab and version; the
  // name alone is not enough.
  EXPECT_FALSE(m.ContainerDerivesFrom("Model PIPE_INT"));
  // Constructed with false, the pipe registers nothing, so its property list stays empty.
  Pipe bare(false);
  EXPECT_TRUE(bare.Properties().empty());
}

// Records of each statement number in a run of records.
std::map<int, int> CountByNumber(const Texts& records) {
  // std::stoi reads the leading digits and stops at the space, so "42 MC_(1,A).SPEC=RateInitial"
  // counts under 42. A record that did not start with a number would throw.
  std::map<int, int> out;
  for (const std::string& r : records) ++out[std::stoi(r)];
  return out;
}

// The 53 assignments: the globals, the sizing in both passes, the count and the node sets, even
// compositions over the elements, the holdups' and duties' specifications in their order, and the
// inlet drop's specification only for a pressure-driven pipe; without components only the element
// loops of 44, 45 and 50 assign.
TEST_F(PipeInt, AssignmentRecords) {
  PipeRun h = RunPipe({{"NPTS", "3"}});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  // The full round has a fixed layout that the slices below rely on: 21 globals, then 8 sizing
  // records of pass 0, then statements 30 onward, with the 8 sizing records of pass 1 at the very
  // end.
  const Texts all = OwnRound(m, 1, 53);
  EXPECT_EQ(Texts(all.begin(), all.begin() + 21),
            (Texts{"1 DEL_PL=0.0001", "2 DEL_PU=5", "3 DEL_VL=-0.005", "4 DEL_VU=-0.005", "5 DELTA_T=5", "6 EPS=1e-05",
                   "7 F_MAX=1000000", "8 GLOBALPDRIVEN=false", "9 GLOBALTIMESCALER=3600", "10 P_MAX=500",
                   "11 P_MIN=1e-05", "12 PI=3.141593", "13 STRAVAIL=Liquid,Solid,Vapor", "14 T_MAX=9726.85",
                   "15 T_MIN=-253.15", "16 UCF1=3600", "17 UCF12=273.15", "18 UCF13=0.0001", "19 UCF3=100000",
                   "20 UCF6=0.0036", "21 V_HEEL=-0.001"}));
  for (int pass : {0, 1}) {
    SCOPED_TRACE(pass);
    const std::string p = "/" + std::to_string(pass) + "=";
    // Statements 22 to 29 run in both passes and their records differ only in the pass number
    // after the slash. Pass 0 sits at positions 21 to 28, and pass 1 is taken from the end because
    // the number of records in between depends on the options.
    const Texts sizing = pass ? Texts(all.end() - 8, all.end()) : Texts(all.begin() + 21, all.begin() + 29);
    EXPECT_EQ(sizing, (Texts{"22 VQ_PVAPI_SET1.SET" + p, "23 VQ_PLIQI_SET1.SET" + p, "24 VQ_PFLASH2I_SET1.SET" + p + "1",
                             "25 VQ_PFLASH3I_SET1.SET" + p, "26 VQ_PVAP__SET1.SET" + p, "27 VQ_PLIQ__SET1.SET" + p,
                             "28 VQ_PFLASH2__SET1.SET" + p + "1,2,3", "29 VQ_PFLASH3__SET1.SET" + p}));
  }
  // The run has already set NPTS to 3, so the model's own default of 10 is refused. The node sets
  // follow the value that stood: NPOINTS ends at 3, and NRANGE is the same with node 0 added.
  EXPECT_EQ(Texts(all.begin() + 29, all.begin() + 35),
            (Texts{"30 TIMESCALER=3600", "31 PDRIVEN=false", "32 UOM=1", "33 NPTS=10 refused", "34 NPOINTS=1,2,3",
                   "35 NRANGE=0,1,2,3"}));
  EXPECT_EQ(OwnRound(m, 36, 36), (Texts{"36 Z_IN(A)=0.5", "36 Z_IN(B)=0.5"}));
  // With 2 components and 3 elements, a count of 2 is a loop over components, 3 a loop over
  // elements, 6 a loop over both (3 * 2), and 1 a single assignment. Statement 53 has no entry
  // because this pipe is not pressure driven.
  EXPECT_EQ(CountByNumber(OwnRound(m, 36, 53)),
            (std::map<int, int>{{36, 2}, {37, 2}, {38, 2}, {39, 2}, {40, 2}, {41, 6}, {42, 6}, {43, 6}, {44, 3},
                                {45, 3}, {46, 6}, {47, 6}, {48, 6}, {49, 6}, {50, 3}, {51, 1}, {52, 1}}));
  // Statements 42 to 45 give 6, 6, 3 and 3 records, so they start at positions 0, 6, 12 and 15,
  // the positions used below. Each holdup gets its specification before its value, and the
  // component loop runs inside the element loop.
  const Texts holdups = OwnRound(m, 42, 45);
  EXPECT_EQ(Texts(holdups.begin(), holdups.begin() + 3),
            (Texts{"42 MC_(1,A).SPEC=RateInitial", "42 MC_(1,B).SPEC=RateInitial", "42 MC_(2,A).SPEC=RateInitial"}));
  EXPECT_EQ(holdups[6], "43 MC_(1,A)=0");
  EXPECT_EQ(holdups[12], "44 E_(1).SPEC=RateInitial");
  EXPECT_EQ(holdups[15], "45 E_(1)=0");
  EXPECT_EQ(OwnRound(m, 50, 52), (Texts{"50 QR_(1).SPEC=Fixed", "50 QR_(2).SPEC=Fixed", "50 QR_(3).SPEC=Fixed",
                                        "51 QINR.SPEC=Fixed", "52 QINR=0"}));

  PipeRun driven = RunPipe({{"NPTS", "3"}, {"PDRIVEN", "true"}});
  ASSERT_EQ(driven.Problems(), Texts{});
  EXPECT_EQ(OwnRound(*driven, 53, 53), Texts{"53 P_DROPIN.SPEC=Fixed"});
  PipeRun none = RunPipe({{"NPTS", "3"}}, {});
  ASSERT_EQ(none.Problems(), Texts{});
  EXPECT_EQ(CountByNumber(OwnRound(*none, 36, 53)), (std::map<int, int>{{44, 3}, {45, 3}, {50, 3}, {51, 1}, {52, 1}}));
}

// The four sums over the components of element 1 or of the iterator's element; 0.0 over none.
TEST_F(PipeInt, SummationMethods) {
  PipeRun none = RunPipe({}, {});
  ASSERT_EQ(none.Problems(), Texts{});
  // The range from 2 to 2 has one member, and the iterator must be advanced once before it stands
  // on element 2. The same iterator then serves both the pipe without components and the one with
  // two.
  VQ_IntegerSetIter two(VQ_IntSetValue(2, 2));
  ASSERT_TRUE(two.Next());
  EXPECT_EQ((*none).Sigma142305840(), 0.0);
  EXPECT_EQ((*none).Sigma142306288(two), 0.0);
  EXPECT_EQ((*none).Sigma142307024(), 0.0);
  EXPECT_EQ((*none).Sigma142307472(two), 0.0);

  PipeRun h = RunPipe({});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  {
    // The values are assigned as a user's, and the inner scope ends that state before any sum is
    // read.
    vq_runtime::VQ_UserAssignment user;
    // Handed out in the order of the list below: Z_(2,A) = 0.25, Z_(2,B) = 0.5, MC_(1,A) = 2 and
    // MC_(1,B) = 3. The sums are therefore 0.75 for element 2 and 5 for element 1.
    const double values[] = {0.25, 0.5, 2.0, 3.0};
    int k = 0;
    for (VQ_REALVARIABLE* v : {&static_cast<VQ_REALVARIABLE&>(m.Z_(2, "A")), &static_cast<VQ_REALVARIABLE&>(m.Z_(2, "B")),
                               &static_cast<VQ_REALVARIABLE&>(m.MC_(1, "A")), &static_cast<VQ_REALVARIABLE&>(m.MC_(1, "B"))}) {
      VQ_Value x(values[k++], 0u);
      v->VALUE().Assign(&x);
    }
  }
  EXPECT_DOUBLE_EQ(m.Sigma142305840(), 1.0);  // the assignments' even start, 0.5 each
  EXPECT_DOUBLE_EQ(m.Sigma142306288(two), 0.75);
  EXPECT_DOUBLE_EQ(m.Sigma142307024(), 5.0);
  // Only the holdups of element 1 were changed; those of element 2 keep the 0 that statement 43
  // assigned. A sum that ignored the iterator would give 5 here.
  EXPECT_DOUBLE_EQ(m.Sigma142307472(two), 0.0);
}

// The sub-model sets by the phase text: the inlet model holds element 1 and the element models
// 1 to NPTS where the text names their class, in any letter case; a text the pipe does not
// know fills none.
TEST_F(PipeInt, PropertyModelSetsFollowTheValidPhases) {
  // The order carries meaning: the four inlet sets come first, then the four element sets in the
  // same phase order, so k % 4 is the phase case and k < 4 marks an inlet set.
  const char* const sets[] = {"VQ_PVAPI_SET1",  "VQ_PLIQI_SET1",  "VQ_PFLASH2I_SET1", "VQ_PFLASH3I_SET1",
                              "VQ_PVAP__SET1",  "VQ_PLIQ__SET1",  "VQ_PFLASH2__SET1", "VQ_PFLASH3__SET1"};
  const struct {
    const char* phases;
    int chosen;  // the inlet set's place in `sets`, or -1
  } cases[] = {{"Vapor-Only", 0},          {"Liquid-Only", 1},     {"Vapor-Liquid", 2},
               {"Vapor-Liquid-Liquid", 3}, {"VAPOR-ONLY", 0},      {"Liquid-FreeWater", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phases);
    PipeRun h = RunPipe({{"VALIDPHASES", c.phases}, {"NPTS", "3"}});
    ASSERT_EQ(h.Problems(), Texts{});
    for (int k = 0; k < 8; ++k) {
      // For "Vapor-Liquid" chosen is 2, which picks k = 2 with members "1" and k = 6 with "1,2,3".
      // The value -1 never equals k % 4, so an unknown text expects all eight sets to be empty.
      const bool chosen = k % 4 == c.chosen;
      const std::string members = !chosen ? "" : k < 4 ? "1" : "1,2,3";
      EXPECT_EQ(static_cast<VQ_Set*>((*h).Child(sets[k]))->v().Display(), members) << sets[k];
    }
    // The pressure-drop elements do not depend on the phase text. They run over nodes 0 to NPTS,
    // so NPTS = 3 gives 4 of them, even for the unknown text.
    EXPECT_EQ((*h).PCALC_.Size(), 4);
  }
}

// Each pressure-drop element takes the pipe's geometry and options through its handles, bound to
// the pipe's members of the same names.
TEST_F(PipeInt, PressureDropElementsBindThePipesMembersByName) {
  PipeRun h = RunPipe({{"NPTS", "2"}});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  // Two elements have three nodes, 0 to 2, and node 0 has its own pressure-drop element.
  ASSERT_EQ(m.PCALC_.Size(), 3);
  for (int k : {0, 1, 2}) {
    SCOPED_TRACE(k);
    VQ_PIPEPRESCALC& e = m.PCALC_(k);
    // Addresses are compared, not values: each handle must lead to the pipe's own member, so a
    // handle bound to another object holding an equal value would fail.
    EXPECT_EQ(&*e.ANGLE, &m.ANGLE);
    EXPECT_EQ(&*e.DIAM, &m.DIAM);
    EXPECT_EQ(&*e.DX, &m.DX);
    EXPECT_EQ(&*e.EFF, &m.EFF);
    EXPECT_EQ(&*e.FRICTYP, &m.FRICTYP);
    EXPECT_EQ(&*e.HLDTYP, &m.HLDTYP);
    EXPECT_EQ(&*e.PDRIVEN, &m.PDRIVEN);
    EXPECT_EQ(&*e.RELRUF, &m.RELRUF);
    EXPECT_EQ(&*e.VALIDPHASES, &m.VALIDPHASES);
  }
}

// Statements 1 to 44 by the phase text, with three components shared by the pipe, its port and
// the models: the counts 37.106 states, nothing for a text the pipe does not know, and the first
// statement after the inlet block.
TEST_F(PipeInt, InletModelTiesByThePhases) {
  const struct {
    const char* phases;
    std::size_t built;  // with n = 3
    // The unknown text uses 0 to -1, an empty range, so the loop below expects no name at all and
    // anything built would be reported.
    int first, last;    // the statements built
  } cases[] = {{"Vapor-Only", 5 + 3, 1, 6},          {"Liquid-Only", 4 + 3, 7, 11},
               {"Vapor-Liquid", 11 + 3 * 3, 12, 25}, {"Vapor-Liquid-Liquid", 15 + 4 * 3, 26, 44},
               {"vapor-liquid-liquid", 15 + 4 * 3, 26, 44}, {"Liquid-FreeWater", 0, 0, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phases);
    PipeRun h = RunPipe({{"VALIDPHASES", c.phases}, {"NPTS", "2"}}, Letters(3));
    ASSERT_EQ(h.Problems(), Texts{});
    const Pipe& m = *h;
    const Texts inlet = BuiltInNames(m, 1, 44);
    EXPECT_EQ(inlet.size(), c.built);
    std::map<std::string, int> expected;
    for (int k = c.first; k <= c.last; ++k) expected["VQ_Eqn" + std::to_string(k)] = 0;
    for (const std::string& name : inlet) EXPECT_TRUE(expected.count(name)) << name;
    // Every inlet tie joins exactly two variables, so the nonzeros are twice the equations: 8
    // equations give 16 for "Vapor-Only" with three components.
    EXPECT_EQ(NonZerosInGroups(m, 1, 44), static_cast<int>(2 * c.built));
    EXPECT_EQ(BuiltInNames(m, 1, 45).back(), "VQ_Eqn45");
  }
  PipeRun vapour = RunPipe({{"VALIDPHASES", "Vapor-Only"}}, Letters(3));
  const Pipe& m = *vapour;
  EXPECT_EQ(BuiltInNames(m, 7, 44), Texts{});
  // "Vapor-Only" with three components builds 5 + 3 = 8 inlet equations at positions 0 to 7, so
  // position 8 must hold the first statement after the block.
  EXPECT_EQ(BuiltNames(m)[8], "VQ_Eqn45");
  // What an inlet model is tied to changes with the phases: the vapour model takes its temperature
  // from node 0 and its pressure from the port, the liquid model its temperature from the port,
  // and the three-phase model its pressure from node 0. These lines pin those differences, so the
  // branches cannot be merged as if they were alike.
  EXPECT_EQ(VariableTerms(m, "VQ_Eqn1"), (Texts{"PVAPI(1).T", "T_(0)"}));
  EXPECT_EQ(VariableTerms(m, "VQ_Eqn2"), (Texts{"PVAPI(1).P", "IN_F.P"}));
  EXPECT_EQ(VariableTerms(m, "VQ_Eqn3"), (Texts{"PVAPI(1).Z(A)", "IN_F.Z(A)"}));
  PipeRun liquid = RunPipe({{"VALIDPHASES", "Liquid-Only"}});
  EXPECT_EQ(VariableTerms(*liquid, "VQ_Eqn7"), (Texts{"PLIQI(1).T", "IN_F.T"}));
  PipeRun three = RunPipe({{"VALIDPHASES", "Vapor-Liquid-Liquid"}});
  EXPECT_EQ(VariableTerms(*three, "VQ_Eqn27"), (Texts{"PFLASH3I(1).P", "P_(0)"}));
  EXPECT_EQ(VariableTerms(*three, "VQ_Eqn29"), (Texts{"PFLASH3I(1).X1(A)", "X1_IN(A)"}));
}

// Statements 136 to 184 by the phase text: one loop over the elements, 5 + n, 11 + 3n or
// 17 + 5n equations an element and, for three phases, the split ratio's call each.
TEST_F(PipeInt, ElementModelTiesByThePhases) {
  const struct {
    const char* phases;
    int perElement;  // with n = 2
    int calls;
  } cases[] = {{"Vapor-Only", 5 + 2, 0},           {"Liquid-Only", 5 + 2, 0},      {"Vapor-Liquid", 11 + 3 * 2, 0},
               {"Vapor-Liquid-Liquid", 17 + 5 * 2, 1}, {"Liquid-FreeWater", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phases);
    PipeRun h = RunPipe({{"VALIDPHASES", c.phases}, {"NPTS", "3"}});
    ASSERT_EQ(h.Problems(), Texts{});
    const std::map<std::string, int> names = NamesIn(*h, 71, 71);
    int built = 0;
    for (const auto& [name, k] : names) built += k;
    // For three phases with two components this is 3 * (27 + 1) = 84 equations, the 1 being the
    // procedure call made for each element.
    EXPECT_EQ(built, 3 * (c.perElement + c.calls));
    // The lookup is guarded because at() throws for an absent name, and for every other phase text
    // statement 184 must be absent.
    EXPECT_EQ(names.count("VQ_Eqn184[1]") ? names.at("VQ_Eqn184[1]") : 0, 3 * c.calls);
  }
  PipeRun liquid = RunPipe({{"VALIDPHASES", "Liquid-Only"}});
  EXPECT_EQ(VariableTerms(*liquid, "VQ_Eqn145"), (Texts{"PLIQ_(1).H", "H_(1)"}));
  EXPECT_EQ(VariableTerms(*liquid, "VQ_Eqn144"), (Texts{"PLIQ_(1).Z(A)", "Z_(1,A)"}));
  PipeRun three = RunPipe({{"VALIDPHASES", "Vapor-Liquid-Liquid"}});
  Pipe& m = *three;
  // The stream is written operator first, followed by its operands, and is compared token by
  // token, so swapping two operands fails even where the arithmetic would be the same.
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn182", 71,
                {Op(20), Var(m.X_(1, "A")), Op(19), Op(21), Var(m.BETA_(1)), Var(m.X1_(1, "A")), Op(21), Op(20), Int(1),
                 Var(m.BETA_(1)), Var(m.X2_(1, "A"))}});
}

// The element duties of 37.112 by the heat options, three elements: each case's equations in
// groups 69 and 70, the limiter's one procedure equation an element.
TEST_F(PipeInt, ElementDutiesByTheHeatOptions) {
  using Counts = std::map<std::string, int>;
  // Outside "Thermal", only the limiter is built, whatever HTSPEC and HFLUX say. Within it, the
  // two switches choose among 132, 133 and 134, the limiter joins only 134, and with both off
  // nothing is built. The lower-case "yes" row checks that letter case does not matter.
  const struct {
    const char* htopt;
    const char* htspec;
    const char* hflux;
    Counts built;
  } cases[] = {
      {"Thermal", "Yes", "Yes", {{"VQ_Eqn132", 3}}},
      {"Thermal", "yes", "No", {{"VQ_Eqn133", 3}}},
      {"Thermal", "No", "Yes", {{"VQ_Eqn134", 3}, {"VQ_Eqn135[1]", 3}}},
      {"Thermal", "No", "No", {}},
      {"Adiabatic", "Yes", "Yes", {{"VQ_Eqn135[1]", 3}}},
      {"Constant temperature", "No", "No", {{"VQ_Eqn135[1]", 3}}},
      {"Linear temperature profile", "Yes", "No", {{"VQ_Eqn135[1]", 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.htopt) + "/" + c.htspec + "/" + c.hflux);
    PipeRun h = RunPipe({{"HTOPT", c.htopt}, {"HTSPEC", c.htspec}, {"HFLUX", c.hflux}, {"NPTS", "3"}});
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(NamesIn(*h, 69, 70), c.built);
  }
  PipeRun h = RunPipe({{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "No"}, {"NPTS", "3"}});
  // Each element counts 12 terms without the heat flux; the golden streams below count 15 for the
  // same group with it.
  EXPECT_EQ(TermsCounted(*h, 69), 3 * 12);
}

// The streams the statement tables spell out, token by token, with their groups.
TEST_F(PipeInt, GoldenStreams) {
  PipeRun h = RunPipe({{"VALIDPHASES", "Vapor-Only"}, {"NPTS", "3"}, {"HTOPT", "Thermal"}, {"HTSPEC", "Yes"},
                       {"HFLUX", "Yes"}});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  // Where a statement uses the element number itself as a quantity, as 50 and 132 do, its stream
  // holds an iterator token in place of a variable.
  const T iter1{VQ_Token::Iter, 1};
  // Each row is the statement, its group offset and its tokens. Statement and group numbers drift
  // apart because statements of one loop share a group, as 58 and 59 do in 55. Looped statements
  // are shown for element 1, where the balance of 58 takes its upstream flow and composition from
  // F_IN and Z_IN. Statement 284 uses RHO_(3), the last element for NPTS = 3, so changing NPTS in
  // this run breaks that row.
  const Golden goldens[] = {
      {"VQ_Eqn45", 45, {Op(20), Var(m.AREA_PIPE), Op(21), Real(0.25), Op(21), Op(21), Var(*m.PI), Var(m.DIAM), Var(m.DIAM)}},
      {"VQ_Eqn47", 47, {Op(20), Var(m.DV), Op(22), Var(m.V_PIPE), Op(19), Int(-1), Var(m.NPTS)}},
      {"VQ_Eqn49", 49, {Op(1), Var(m.L_PROF(0))}},
      {"VQ_Eqn50", 50, {Op(20), Var(m.L_PROF(1)), Op(21), Var(m.DX), iter1}},
      {"VQ_Eqn58", 55,
       {Op(19), Op(21), Var(m.MC_(1, "A").DERIVATIVE()), Op(22), Int(3600), Var(m.TIMESCALER), Op(20), Op(21),
        Var(m.F_(1)), Var(m.Z_(1, "A")), Op(21), Var(m.F_IN), Var(m.Z_IN("A"))}},
      {"VQ_Eqn59", 55, {Op(19), Real(-1.0), Op(44), Var(m.Z_(1, "A")), Var(m.Z_(1, "B")), Op(0)}},
      {"VQ_Eqn132", 69,
       {Op(20), Var(m.Q_(1)), Op(19), Op(21), Op(21), Var(*m.UCF6), Var(m.U), Op(21), Op(21), Var(*m.PI), Var(m.DIAM),
        Op(21), Var(m.DX), Op(20), Op(19), Var(m.TAMB_IN), Op(21), Op(22), iter1, Var(m.NPTS), Op(20), Var(m.TAMB_OUT),
        Var(m.TAMB_IN), Var(m.T_(1)), Op(21), Real(0.001), Op(21), Op(21), Var(*m.UCF6), Var(m.QAD), Var(m.DX)}},
      {"VQ_Eqn272", 96, {Op(19), Var(m.P_(1)), Op(20), Var(m.P_DROP_(0)), Var(m.P_(0))}},
      {"VQ_Eqn277", 99, {Op(20), Op(21), Var(m.ERO_VEL_(1)), Op(35), Var(m.RHOM_(1)), Var(m.CERO_VEL)}},
      {"VQ_Eqn284", 105, {Op(20), Real(1.0), Op(21), Var(m.OUT_P.V), Var(m.RHO_(3))}},
  };
  for (const Golden& g : goldens) ExpectGolden(m, m.GroupBase(), g);
  // The Reynolds number's constant is the exact double the model writes, not 0.001.
  const VQ_RecordedEquation* reynolds = FindEquation(m, "VQ_Eqn213");
  ASSERT_NE(reynolds, nullptr);
  // EXPECT_EQ is deliberate: the constant must match to the last bit, which a tolerant comparison
  // would not show.
  EXPECT_EQ(Tokens(m, reynolds->begin, reynolds->end)[2].x, 0.0010001100121013312);
  EXPECT_EQ(TermsCounted(m, 69), 3 * 15);
}

// The procedure statements: the class, mode and id each is made with, its arguments (the output
// first, as the host records the equation) and the suffix of its one equation.
TEST_F(PipeInt, ProcedureStatements) {
  PipeRun h = RunPipe({{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"NPTS", "2"}});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  const struct {
    const char* name;
    int group;
    // A lambda without captures converts to a plain function pointer, which lets each row carry
    // the dynamic_cast for its own procedure class.
    bool (*is)(VQ_ProcedureType* p);
    int mode, id;
    // This list can be shorter than the input count: the call of 135 takes 5 inputs, but only
    // T_(1) among them is a solver variable, so just the output and that one appear.
    Texts terms;  // the output, then the inputs that are solver variables
    int inputs;   // input elements, parameters and fixed values included
  } calls[] = {
      {"VQ_Eqn119", 61, [](VQ_ProcedureType* p) { return dynamic_cast<VQProc_PDIVIDE*>(p) != nullptr; }, 20, 141721824,
       {"BETA_(0)", "LF1_(0)", "LF_(0)"}, 2},
      {"VQ_Eqn135", 70, [](VQ_ProcedureType* p) { return dynamic_cast<VQProc_PQSPEC*>(p) != nullptr; }, 5, 141725344,
       {"Q_(1)", "T_(1)"}, 5},
      {"VQ_Eqn184", 71, [](VQ_ProcedureType* p) { return dynamic_cast<VQProc_PDIVIDE*>(p) != nullptr; }, 20, 141729312,
       {"BETA_(1)", "LF1_(1)", "LF_(1)"}, 2},
      {"VQ_Eqn214", 81, [](VQ_ProcedureType* p) { return dynamic_cast<VQProc_PPIPCBR*>(p) != nullptr; }, 0, 141732000,
       {"FTP_(0)", "REYNO_(0)", "RELRUF"}, 2},
      {"VQ_Eqn278", 99, [](VQ_ProcedureType* p) { return dynamic_cast<VQProc_PPSONIC*>(p) != nullptr; }, 10, 141737248,
       {"SONIC_VEL_(1)", "T_(1)", "P_(1)", "Z_(1,A)", "Z_(1,B)", "MW_(1)"}, 6},
  };
  for (const auto& c : calls) {
    SCOPED_TRACE(c.name);
    // Calls are looked up by the bare statement name, while the "[1]" seen in the built names is
    // the equation's suffix and is checked separately below.
    const VQ_RecordedEquation* e = FindEquation(m, c.name);
    ASSERT_NE(e, nullptr);
    auto* call = dynamic_cast<const VQ_ProcedureEquationType*>(e->equation);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(e->equation->Suffix(), "[1]");
    EXPECT_EQ(e->equation->Group(), m.GroupBase() + c.group);
    EXPECT_TRUE(c.is(call->Procedure()));
    EXPECT_EQ(call->Procedure()->Mode(), c.mode);
    EXPECT_EQ(call->Id(), c.id);
    EXPECT_EQ(VariableTerms(m, c.name), c.terms);
    auto* body = dynamic_cast<const VQ_ProcedureBody*>(call->Procedure());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->InputElements(), c.inputs);
    EXPECT_EQ(body->OutputElements(), 1);
  }
  // The sonic velocity call takes one mole fraction for each component, so it must point at the
  // pipe's own component list. The address is compared, so an equal copy would fail.
  EXPECT_EQ(dynamic_cast<const VQ_ProcedureEquationType*>(FindEquation(m, "VQ_Eqn278")->equation)
                ->Procedure()
                ->ComponentListName(),
            &m.ComponentList());
}

// NPTS below 2 is refused where the assignments take it, naming NPTS, and makes no element; the
// driver ends with one line and status 3.
TEST_F(PipeInt, ElementCountBelowTwoIsRefused) {
  for (int npts : {1, 0, -4}) {
    SCOPED_TRACE(npts);
    // A bare block is used instead of RunPipe, so the test carries out the steps itself:
    // components, the user's NPTS, SetDims, a new round, then the assignments. NPTS must be set
    // before the assignments run, or the default of 10 would stand and nothing would be refused.
    Block block;
    Pipe& m = *block;
    m.ComponentList().SetComponents({"A", "B"});
    {
      vq_runtime::VQ_UserAssignment user;
      VQ_Value value(npts, 0u);
      m.NPTS.VALUE().Assign(&value);
    }
    m.SetDims();
    vq_runtime::BeginRound();
    try {
      m.ExecuteAssignments(1, 0);
      // Reached only when the assignments return without throwing; the message then fails the
      // test.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find("NPTS " + std::to_string(npts)), std::string::npos) << e.what();
    }
    // The refusal must come before the sets are filled: no flash model, no node and no
    // pressure-drop element may exist after the throw.
    EXPECT_EQ(m.PFLASH2_.Size(), 0);
    EXPECT_EQ(m.NPOINTS.v().Display(), "");
    EXPECT_EQ(m.PCALC_.Size(), 0);
  }
  const DriverRun run = Driver("PIPE_INT --components A,B --set NPTS=1");
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("NPTS 1"), std::string::npos) << run.err;
  // The error stream must hold exactly one newline, so a second line of diagnostics fails the
  // test.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

// An element that the loops need and its set no longer holds fails both passes, naming it.
TEST_F(PipeInt, AMissingElementFailsBothPassesNamingIt) {
  PipeRun h = RunPipe({{"NPTS", "3"}});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  // The node set is cut to 1 and 2 after a good set-up while NPTS stays 3. Loops that still run to
  // element 3 then ask for F_(3), which is gone.
  m.NPOINTS.SetMembers(VQ_IntSetValue(1, 2));
  EXPECT_LT(m.SetUpEquations(), 0);
  EXPECT_TRUE(ErrorMentions(m, "F_(3), which does not exist")) << ::testing::PrintToString(m.Errors());
  // Runs the building pass without the counting pass before it, so that pass has to meet the
  // missing element and return a negative status by itself.
  EXPECT_LT(BuildOnly(m), 0);
  EXPECT_TRUE(ErrorMentions(m, "F_(3), which does not exist")) << ::testing::PrintToString(m.Errors());
}

// A procedure object the allocator cannot supply fails the building pass naming the call, and
// nothing is registered on it: each of the pass's allocations fails in turn until a pass completes.
TEST_F(PipeInt, ACallWithoutMemoryFailsNamingIt) {
  PipeRun h = RunPipe({{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"NPTS", "2"}});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  bool complete = false;
  // The helper sets complete once a pass runs through without a failed allocation. The set merges
  // repeats, so a call made for both elements is named once.
  const std::set<std::string> named = CallsWithoutMemory(m, complete);
  EXPECT_TRUE(complete);
  // The list is exact, so a procedure statement added to the pipe or removed from it must be
  // changed here too. The three-phase text is needed because statement 184 builds its calls for no
  // other.
  EXPECT_EQ(named, (std::set<std::string>{"VQ_Eqn119", "VQ_Eqn124", "VQ_Eqn125", "VQ_Eqn135", "VQ_Eqn184",
                                          "VQ_Eqn204", "VQ_Eqn205", "VQ_Eqn207", "VQ_Eqn208", "VQ_Eqn210",
                                          "VQ_Eqn212", "VQ_Eqn214", "VQ_Eqn216", "VQ_Eqn278"}));
}

// The stand-in side both discretised pipes use: the property models' spellings of the second
// pipe, and the host procedures with the shapes the pipes call them with.
template <class DECL, int NIN, int NOUT, int NDIM, class BASE, int COMPAT>
constexpr std::array<int, 4> Shape(const VQ_ProcedureTemplate<DECL, NIN, NOUT, NDIM, BASE, COMPAT>*) {
  // The order is inputs, outputs, dimensions and compatibility, and the expected arrays below must
  // follow it.
  return {NIN, NOUT, NDIM, COMPAT};
}
// The null pointer is never dereferenced. Converting it to the procedure's VQ_ProcedureTemplate
// base lets the compiler deduce the template arguments, so the shape is known without creating a
// procedure.
template <class P>
constexpr std::array<int, 4> ShapeOf = Shape(static_cast<const P*>(nullptr));
// Checked while compiling: a changed argument count stops the build before any pipe can call a
// procedure with the wrong shape. For example, {6, 1, 2, 2} means NIN 6, NOUT 1, NDIM 2 and COMPAT
// 2.
static_assert(ShapeOf<VQProc_PVISC_LIQ> == std::array{3, 1, 1, 2} && ShapeOf<VQProc_PVISC_VAP> == std::array{3, 1, 1, 2} &&
              ShapeOf<VQProc_PSURF_TENS> == std::array{3, 1, 1, 2} &&
              ShapeOf<VQProc_PVISC_MOL_LIQP> == std::array{6, 1, 2, 2} &&
              ShapeOf<VQProc_PDENS_MOL_LIQP> == std::array{6, 1, 2, 2} &&
              ShapeOf<VQProc_PMOLWEIGHTS> == std::array{0, 1, 1, 2} && ShapeOf<VQProc_PLIMIT> == std::array{3, 1, 0, 1} &&
              ShapeOf<VQProc_PCOPY1> == std::array{1, 1, 0, 1});

TEST_F(PipeInt, PropertyModelsAnswerTheSecondPipesSpellings) {
  VQ_PROPS_LIQUID liquid(true);
  // Each alternative spelling must return a reference to the member itself, so the addresses agree
  // and a write through either name reaches the same object.
  EXPECT_EQ(&liquid.POLYMERCALC(), &liquid.POLYMERPROP);
  EXPECT_EQ(&liquid.SEGMENTSET(), &liquid.SEGMENTS);
  EXPECT_EQ(&liquid.ZMOM_P(), &liquid.ZMOM);
  EXPECT_EQ(&liquid.SFLOW_P(), &liquid.SFLOW);
  EXPECT_EQ(&liquid.SMOM_P(), &liquid.SMOM);
  VQ_PROPS_FLASH3 flash(true);
  EXPECT_EQ(&flash.SEGMENTSET(), &flash.SEGMENTS);
  EXPECT_EQ(&flash.SFLOW_P(), &flash.SFLOW);
  VQ_MATERIALPORT port(true);
  const auto& p = port.Properties();
  // Keeps the index p.size() - 2 below in range; the size is unsigned and would wrap round for a
  // shorter list.
  ASSERT_GE(p.size(), 8u);
  // V and FRAC are found from the end of the list, so they must stay the port's last two members,
  // in this order.
  EXPECT_EQ(p[p.size() - 2]->Name(), "V");
  EXPECT_EQ(p.back()->Name(), "FRAC");
}

TEST_F(PipeInt, Driver) {
  const DriverRun run = Driver("PIPE_INT --components A,B");
  ASSERT_EQ(run.status, 0) << run.err;
  // No option is set, so these names rest on the defaults: the two-phase flash models, and NPTS =
  // 10, which makes 10 the last element and gives pressure-drop elements 0 to 10.
  for (const char* shown : {"PFLASH2I(1)", "PFLASH2_(10)", "PCALC_(0)", "PCALC_(10)", "VQ_Eqn284", "Counts: "})
    EXPECT_NE(run.out.find(shown), std::string::npos) << shown;
}

}  // namespace pipe_int_test
}  // namespace
