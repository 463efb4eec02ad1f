// The pump curve model's frame, options and assignments: its 147 registrations in order, the
// arrays' index sets, the five option types, and the assignment records of the defaults and of
// the edge cases (run by the driver's host until stable), with the writes that fall outside the
// tables' sets refused by the element access.
#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "models/pressure/pumpperfcurve/pumpperfcurve.h"
#include "registration_cases.h"
#include "relief_support.h"

// The tests here drive the pump curve model in two ways: on a bare instance from the factory, and
// through a recorded run that applies user settings, repeats the assignments and keeps a log of
// the last round. Each log record has a statement number, a pass, a target and whether the write
// was accepted. Small helpers boil that log down to lists of skipped statements and refused
// elements, which are compared with hand-written expectations. Those expectations are tied to the
// model's statement numbers, so renumbering the assignments means renumbering the cases here.
extern "C" VQ_Container* PUMPPERFCURVEFactory();

namespace {
namespace pumpperfcurve_test {

using Texts = std::vector<std::string>;
using Sets = std::vector<std::pair<std::string, std::string>>;
using Ppc = VQ_PUMPPERFCURVE;
using Made = FactoryMade<Ppc, PUMPPERFCURVEFactory>;
using PpcRun = RecordedRun<Ppc, PUMPPERFCURVEFactory>;

// Adds nothing to its base; naming it in TEST_F gives each test below its own fresh LeakGuarded
// object.
class PumpPerfCurve : public LeakGuarded {};

// The members in the order Construct registers them: each table's index sets just ahead of it.
const RegisteredMember kRegistrations[] = {
    {"ADVERSION", nullptr},
    {"GLOBALPDRIVEN", "Simulation is pressure driven"},
    {"PI", nullptr},
    {"UCF1", nullptr},
    {"BPOWER", nullptr},
    {"F_IN", nullptr},
    {"FV_IN", nullptr},
    {"P", nullptr},
    {"PDIFF", nullptr},
    {"PRATIO", nullptr},
    {"BLOCKVERSION", nullptr},
    {"LATESTVERSION", nullptr},
    {"PDRIVEN", "Model is pressure driven"},
    {"CURVEFORMAT", "Performance curve format"},
    {"PERFVAR", "Performance variable"},
    {"EFFVAR", "Efficiency variable"},
    {"FLOWVAR", "Flow variable"},
    {"NCURVE", "Number of curves"},
    {"NPOINT", "Maximum number of points per performance curve"},
    {"NPOINTE", "Maximum number of points per efficiency curve"},
    {"NCURVES", nullptr},
    {"NPOINTS", "Number of points per performance curve", {"NCURVES"}},
    {"NPOINTSE", "Number of points per efficiency curve", {"NCURVES"}},
    {"NCT", "Number of tabular data curves"},
    {"NPT", "Number of points per performance curve"},
    {"NPTE", "Number of points per efficiency curve"},
    {"NCP", "Number of polynomial curves"},
    {"EXTRAPOLATEAFFL", "Extrapolate using affinity laws"},
    {"INTERPOLATIONMETH", "Interpolation method "},
    {"ACTSHAFTSPEED", "Operating shaft speed"},
    {"REFSHAFTSPEED", "Reference shaft speed"},
    {"AFFEE", "Affinity law exponent for efficiency"},
    {"AFFEH", "Affinity law exponent for head"},
    {"AFFEP", "Affinity law exponent for power"},
    {"CSPEED", "Shaft speed for curve", {"NCURVES"}},
    {"VQ_VOLFLOWTAB_SET1", nullptr},
    {"VQ_VOLFLOWTAB_SET2", nullptr},
    {"VOLFLOWTAB", "Inlet volume flow values", {"VQ_VOLFLOWTAB_SET1", "VQ_VOLFLOWTAB_SET2"}},
    {"VQ_MASSFLOWTAB_SET1", nullptr},
    {"VQ_MASSFLOWTAB_SET2", nullptr},
    {"MASSFLOWTAB", "Inlet mass flow values", {"VQ_MASSFLOWTAB_SET1", "VQ_MASSFLOWTAB_SET2"}},
    {"VQ_VOLFLOWNTAB_SET1", nullptr},
    {"VQ_VOLFLOWNTAB_SET2", nullptr},
    {"VOLFLOWNTAB", "Inlet volume flow per shaft speed values", {"VQ_VOLFLOWNTAB_SET1", "VQ_VOLFLOWNTAB_SET2"}},
    {"VQ_FLOWCOEFTAB_SET1", nullptr},
    {"VQ_FLOWCOEFTAB_SET2", nullptr},
    {"FLOWCOEFTAB", "Flow coefficient values", {"VQ_FLOWCOEFTAB_SET1", "VQ_FLOWCOEFTAB_SET2"}},
    {"VQ_HEADTAB_SET1", nullptr},
    {"VQ_HEADTAB_SET2", nullptr},
    {"HEADTAB", "Head values", {"VQ_HEADTAB_SET1", "VQ_HEADTAB_SET2"}},
    {"VQ_HEADCOEFTAB_SET1", nullptr},
    {"VQ_HEADCOEFTAB_SET2", nullptr},
    {"HEADCOEFTAB", "Head coefficient values", {"VQ_HEADCOEFTAB_SET1", "VQ_HEADCOEFTAB_SET2"}},
    {"VQ_POWERTAB_SET1", nullptr},
    {"VQ_POWERTAB_SET2", nullptr},
    {"POWERTAB", "Power values", {"VQ_POWERTAB_SET1", "VQ_POWERTAB_SET2"}},
    {"VQ_PRESTAB_SET1", nullptr},
    {"VQ_PRESTAB_SET2", nullptr},
    {"PRESTAB", "Pressure values", {"VQ_PRESTAB_SET1", "VQ_PRESTAB_SET2"}},
    {"VQ_PRESRATIOTAB_SET1", nullptr},
    {"VQ_PRESRATIOTAB_SET2", nullptr},
    {"PRESRATIOTAB", "Pressure ratio values", {"VQ_PRESRATIOTAB_SET1", "VQ_PRESRATIOTAB_SET2"}},
    {"VQ_PRESDIFFTAB_SET1", nullptr},
    {"VQ_PRESDIFFTAB_SET2", nullptr},
    {"PRESDIFFTAB", "Pressure difference values", {"VQ_PRESDIFFTAB_SET1", "VQ_PRESDIFFTAB_SET2"}},
    {"VQ_VOLFLOWTABE_SET1", nullptr},
    {"VQ_VOLFLOWTABE_SET2", nullptr},
    {"VOLFLOWTABE", "Inlet volume flow values", {"VQ_VOLFLOWTABE_SET1", "VQ_VOLFLOWTABE_SET2"}},
    {"VQ_MASSFLOWTABE_SET1", nullptr},
    {"VQ_MASSFLOWTABE_SET2", nullptr},
    {"MASSFLOWTABE", "Inlet mass flow values", {"VQ_MASSFLOWTABE_SET1", "VQ_MASSFLOWTABE_SET2"}},
    {"VQ_VOLFLOWNTABE_SET1", nullptr},
    {"VQ_VOLFLOWNTABE_SET2", nullptr},
    {"VOLFLOWNTABE", "Inlet volume flow per shaft speed values", {"VQ_VOLFLOWNTABE_SET1", "VQ_VOLFLOWNTABE_SET2"}},
    {"VQ_FLOWCOEFTABE_SET1", nullptr},
    {"VQ_FLOWCOEFTABE_SET2", nullptr},
    {"FLOWCOEFTABE", "Flow coefficient values", {"VQ_FLOWCOEFTABE_SET1", "VQ_FLOWCOEFTABE_SET2"}},
    {"VQ_EFFTAB_SET1", nullptr},
    {"VQ_EFFTAB_SET2", nullptr},
    {"EFFTAB", "Efficiency values", {"VQ_EFFTAB_SET1", "VQ_EFFTAB_SET2"}},
    {"VQ_COEFP_SET1", nullptr},
    {"VQ_COEFP_SET2", nullptr},
    {"COEFP", "Polynomial coefficients for performance curves", {"VQ_COEFP_SET1", "VQ_COEFP_SET2"}},
    {"VQ_COEFE_SET1", nullptr},
    {"VQ_COEFE_SET2", nullptr},
    {"COEFE", "Polynomial coefficients for efficiency curves", {"VQ_COEFE_SET1", "VQ_COEFE_SET2"}},
    {"SCALEH", "Scale factor for head curves"},
    {"SCALEE", "Scale factor for efficiency curves"},
    {"FV_INREF", "Inlet volume flow at reference shaft speed"},
    {"FM_IN", "Inlet mass flow"},
    {"FM_INREF", "Inlet mass flow at reference shaft speed"},
    {"FLOWCOEF", "Flow coefficient"},
    {"FV_N", "Inlet volume flow per shaft speed"},
    {"MW_IN", "Molar weight"},
    {"HEAD", "Head"},
    {"HEADREF", "Head at reference speed"},
    {"HEADCOEF", "Head coefficient"},
    {"HEADCOEFREF", "Head coefficient at reference speed"},
    {"BPOWERREF", "Brake power at reference speed"},
    {"EFF", "Efficiency"},
    {"EFFREF", "Efficiency at reference speed"},
    {"TIPSPEED", "Impeller tip speed"},
    {"TIPSPEEDREF", "Reference impeller tip speed"},
    {"IMPDIAM", "Impeller diameter"},
    {"NS_BEP", "Specific speed at best efficiency point"},
    {"DISTHROATAREA", "Discharge throat area"},
    {"DISTHROATDIAM", "Discharge throat diameter"},
    {"NPOINTD", nullptr},
    {"VQ_VOLFLOWR_SET1", nullptr},
    {"VOLFLOWR", nullptr, {"VQ_VOLFLOWR_SET1"}},
    {"VQ_HEADR_SET1", nullptr},
    {"HEADR", nullptr, {"VQ_HEADR_SET1"}},
    {"VQ_EFFR_SET1", nullptr},
    {"EFFR", nullptr, {"VQ_EFFR_SET1"}},
    {"FV_INU", nullptr},
    {"FVMIN", nullptr},
    {"FVMAX", nullptr},
    {"FM_INU", nullptr},
    {"FMMIN", nullptr},
    {"FMMAX", nullptr},
    {"FLOWCOEFU", nullptr},
    {"FLOWCOEFMIN", nullptr},
    {"FLOWCOEFMAX", nullptr},
    {"FV_NU", nullptr},
    {"FV_NMIN", nullptr},
    {"FV_NMAX", nullptr},
    {"HEADU", nullptr},
    {"HEADMIN", nullptr},
    {"HEADMAX", nullptr},
    {"HEADCOEFU", nullptr},
    {"HEADCOEFMIN", nullptr},
    {"HEADCOEFMAX", nullptr},
    {"BPOWERU", nullptr},
    {"BPOWERMIN", nullptr},
    {"BPOWERMAX", nullptr},
    {"PU", nullptr},
    {"PRESSMIN", nullptr},
    {"PRESSMAX", nullptr},
    {"PRATIOU", nullptr},
    {"PRATIOMIN", nullptr},
    {"PRATIOMAX", nullptr},
    {"PDIFFU", nullptr},
    {"PDIFFMIN", nullptr},
    {"PDIFFMAX", nullptr},
    {"EFFU", nullptr},
    {"EFFMIN", nullptr},
    {"EFFMAX", nullptr},
};

// A row count that differs from 147 stops the test before the comparison, so an added or dropped
// member shows up as a wrong count instead of as a long run of shifted rows.
TEST_F(PumpPerfCurve, RegistersItsMembersInOrderWithTheirDescriptionsAndIndexSets) {
  Made made;
  Ppc& m = *made;
  m.SetDims();
  ASSERT_EQ(std::size(kRegistrations), 147u);
  // The number of properties a bare generic model registers is measured here and passed along with
  // the table, so the expectation does not hard-code how many members the base class brings.
  ExpectRegisteredInOrder(m, VQ_GENERICMODEL(true).Properties().size(), kRegistrations, 4, 6);
}

// The identity, and a model built without registering: all its members, none registered.
TEST_F(PumpPerfCurve, AnswersItsIdentityAndRegistersOnlyWhenAsked) {
  Made made;
  Ppc& m = *made;
  EXPECT_STREQ(Ppc::VQ_ContainerId(), "Model PUMPPERFCURVE\tV8.8");
  EXPECT_STREQ(m.VQ_DefaultDESCRIPTION(), "Model PUMPPERFCURVE\tV8.8");
  // The identity matches in lower case too, so the lookup ignores case; the tab before the version
  // is part of the text.
  EXPECT_TRUE(m.ContainerDerivesFrom("model pumpperfcurve\tv8.8"));
  VQ_GENERICMODEL base(true);
  // Neither text is this model's identity: one names another model, the other lacks the "Model"
  // prefix and the version. The answer must then be the one the generic model gives by itself,
  // whatever that is.
  for (const char* text : {"Model COMPRPERFCURVE\tV8.8", "PUMPPERFCURVE"})
    EXPECT_EQ(m.ContainerDerivesFrom(text), base.ContainerDerivesFrom(text)) << text;
  // Built with false, the members exist but the property list is empty. Calling Construct
  // afterwards must bring it to the same length as that of the factory's model, which shows that
  // registration can be put off without losing a member.
  Ppc unregistered(false);
  EXPECT_TRUE(unregistered.Properties().empty());
  EXPECT_FALSE(unregistered.CURVEFORMAT.IsRegistered());
  unregistered.Construct();
  EXPECT_EQ(unregistered.Properties().size(), m.Properties().size());
  int rows = 0, columns = 0;
  EXPECT_EQ(m.Residuals(nullptr, rows, columns), 0);
  EXPECT_EQ(m.Jacobian(nullptr, rows, columns), 0);
}

// Each option: its type, the default a new model holds (not always the first valid value), the
// list it accepts, built once for the type.
TEST_F(PumpPerfCurve, OptionTypesGiveTheirDefaultsAndLists) {
  // The valid texts are compared as an ordered vector, so a row must list them as the type does:
  // alphabetically for the model's own types, but "Yes" before "No" for the shared VQ_YESNO.
  const struct {
    const char* member;
    const char* type;
    const char* value;
    Texts valid;
  } options[] = {
      {"CURVEFORMAT", "VQ_CURVEFORMATTYPE_PUMPPERFCURVE", "Tabular data", {"Polynomials", "Tabular data"}},
      {"PERFVAR", "VQ_PERFVARTYPE_PUMPPERFCURVE", "Head",
       {"Dis-Pressure", "Head", "Head-Coef", "None", "Power", "Pres-Change", "Pres-Ratio"}},
      {"EFFVAR", "VQ_EFFVARTYPE_PUMPPERFCURVE", "Calculated", {"Calculated", "None"}},
      {"FLOWVAR", "VQ_FLOWVARTYPE_PUMPPERFCURVE", "Vol-Flow", {"Flow-Coef", "Mass-Flow", "Vol-Flow", "Vol-Flow/N"}},
      {"INTERPOLATIONMETH", "VQ_INTERPOLATIONTYPE_PUMPPERFCURVE", "Hermite", {"Harwell", "Hermite", "Linear"}},
      {"EXTRAPOLATEAFFL", "VQ_YESNO", "Yes", {"Yes", "No"}},
  };
  Made made;
  for (const auto& o : options) {
    SCOPED_TRACE(o.member);
    // The cast gives null both for a missing child and for one that is not a string option, so the
    // assertion after it covers the two cases before the pointer is used.
    auto* option = dynamic_cast<VQ_STRINGPARAMETER*>((*made).Child(o.member));
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->TypeName(), o.type);
    EXPECT_STREQ(option->v(), o.value);
    EXPECT_STREQ(option->VQ_DefaultVALUE()->text(), o.value);
    EXPECT_EQ(option->VQ_DefaultVALID()->set().Texts(), o.valid);
  }
  // The two lists are compared by what the calls return, not by their texts, so separate but equal
  // lists would fail. The bare option, built with false, must give the same default.
  VQ_INTERPOLATIONTYPE_PUMPPERFCURVE a, b, bare(false);
  EXPECT_EQ(a.VQ_DefaultVALID(), b.VQ_DefaultVALID());
  EXPECT_EQ(a.VQ_DefaultVALUE(), bare.VQ_DefaultVALUE());
  // Checked after the default was asked for, so it also shows that reading a type's default does
  // not initialise the attributes of the object asked.
  EXPECT_FALSE(bare.AttributesInitialised());
}

// The statements 1 to 161 that did not run in the host's last round.
std::vector<int> Skipped(const PpcRun& r) {
  // A set, because one statement can leave many records: 132 leaves ten in the default case but
  // counts once. Refused records count as run too, which is why the case without a curve does not
  // list 132, 133 or 135 as skipped although their writes fail.
  std::set<int> ran;
  for (const auto& rec : r.log) ran.insert(rec.n);
  std::vector<int> out;
  // The result is ascending, so the ranges joined in the expected lists must be ascending as well.
  // A statement numbered above 161 would go unnoticed until this bound is raised.
  for (int n = 1; n <= 161; ++n)
    if (!ran.count(n)) out.push_back(n);
  return out;
}
// The records the runtime refused for want of their element, as "n TARGET".
Texts WithoutElement(const PpcRun& r) {
  // Keeps the order of the log and any repeats, so an expected list must follow the order in which
  // the statements ran. A write refused for some other reason is not listed.
  Texts out;
  for (const auto& rec : r.log)
    if (!rec.accepted && rec.note.find("no such element") != std::string::npos)
      out.push_back(std::to_string(rec.n) + " " + rec.target);
  return out;
}
// Both ends are included and the curve is fixed at 1: Points(135, "EFFTAB", 5, 6) gives "135
// EFFTAB(1,5)" and "135 EFFTAB(1,6)". If first is above last the list is empty.
Texts Points(int n, const char* table, int first, int last) {
  Texts out;
  for (int j = first; j <= last; ++j) out.push_back(std::to_string(n) + " " + table + "(1," + std::to_string(j) + ")");
  return out;
}
// The same for several statements that write one point each in turn.
Texts Points(std::initializer_list<std::pair<int, const char*>> statements, int first, int last) {
  // The point is the outer loop, to match a model loop that writes several tables per point: with
  // 134 and 135 over 5 to 10, the list starts 134 at 5, 135 at 5, 134 at 6. Asking for the range j
  // to j yields exactly one text, so front() has something to return.
  Texts out;
  for (int j = first; j <= last; ++j)
    for (const auto& [n, table] : statements) out.push_back(Points(n, table, j, j).front());
  return out;
}
// Joins blocks that run one after the other, as opposed to the interleaving above: the refusals of
// 135 for points 5 to 10 come before those of 136.
Texts operator+(Texts a, const Texts& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The stable round of each case: the statements it skips, how many points of the default curve
// it scales, and the records whose element the sets do not hold (refused, never written through).
TEST_F(PumpPerfCurve, EachCaseRunsAndSkipsItsStatements) {
  // Statements 136 to 139 copy the performance flow table into the efficiency one, one statement
  // per flow variable. With the default volume flow 136 runs and these three are skipped; with
  // mass flow 137 runs instead.
  const std::vector<int> copies = Range(137, 139);
  // Three switches explain the skipped numbers. The curve format chooses between 61 to 63
  // (tabular) and 64 (polynomial). The version chooses between the copies 136 to 139 and statement
  // 134, which writes the default curve's own efficiency flows. The default curve, from 102 on,
  // runs only for tabular data with volume flow; mass flow and polynomials skip it.
  const struct {
    const char* label;
    Sets sets;
    std::vector<int> skipped;
    // Counts refused records as well, so it stays at 10 without any curve. It follows NPOINT,
    // giving 6 for six points, and not NPOINTE.
    std::size_t scaled;  // records of statement 132
    Texts missing;
  } cases[] = {
      {"defaults", {}, Join({{64, 134}, copies}), 10, {}},
      {"version 12.1", {{"ADVERSION", "12.1"}}, Join({{64}, Range(136, 139)}), 10, {}},
      {"polynomials, three curves", {{"CURVEFORMAT", "Polynomials"}, {"NCURVE", "3"}},
       Join({Range(61, 63), Range(102, 139)}), 0, {}},
      {"capitals", {{"CURVEFORMAT", "TABULAR DATA"}}, Join({{64, 134}, copies}), 10, {}},
      {"six points", {{"NPOINT", "6"}}, Join({{64, 134}, copies}), 6, {}},
      {"mass flow", {{"FLOWVAR", "Mass-Flow"}}, Join({{64}, Range(102, 136), {138, 139}}), 0, {}},
      {"no efficiency", {{"EFFVAR", "None"}}, Join({{64, 134}, Range(136, 139)}), 10, {}},
      {"version 12.1, no efficiency", {{"ADVERSION", "12.1"}, {"EFFVAR", "None"}}, Join({{64}, Range(136, 139)}), 10,
       {}},
      // No curve: the loops over the curves assign nothing, the default curve's row 1 is missing.
      {"no curve", {{"NCURVE", "0"}}, Join({{53, 54, 64}, Range(74, 90), {134}, Range(136, 139)}), 10,
       Points({{132, "VOLFLOWTAB"}, {133, "HEADTAB"}, {135, "EFFTAB"}}, 1, 10)},
      // Fewer efficiency points than performance points: the default efficiency row and the copy
      // past the efficiency sets.
      {"four efficiency points", {{"NPOINTE", "4"}}, Join({{64, 134}, copies}), 10,
       Points(135, "EFFTAB", 5, 10) + Points(136, "VOLFLOWTABE", 5, 10)},
      {"four efficiency points, version 12.1", {{"NPOINTE", "4"}, {"ADVERSION", "12.1"}},
       Join({{64}, Range(136, 139)}), 10, Points({{134, "VOLFLOWTABE"}, {135, "EFFTAB"}}, 5, 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    PpcRun r(HostGiven{c.sets, {}, {}, {}});
    // Also expected empty in the cases that list missing elements: a refused write is kept in the
    // log but is not reported as a problem of the run.
    EXPECT_EQ(r.Problems(), Texts{});
    EXPECT_EQ(Skipped(r), c.skipped);
    EXPECT_EQ(r.Of(132).size(), c.scaled);
    EXPECT_EQ(WithoutElement(r), c.missing);
    // The index sets carry their numbers in both passes, pass 0 first.
    for (int n = 5; n <= 41; ++n) {
      // Asserted, because the next two checks index both records. Exactly two means one per pass
      // in the last round, also when there is no curve.
      ASSERT_EQ(r.Of(n).size(), 2u) << n;
      EXPECT_EQ(r.Of(n)[0]->pass, 0) << n;
      EXPECT_EQ(r.Of(n)[1]->pass, 1) << n;
    }
  }
}

// A default curve of six points still gets all ten shape values; the last four have no element.
TEST_F(PumpPerfCurve, AShortDefaultShapeRefusesItsLastPoints) {
  // The shape is written by thirty single statements, ten for each array, so shrinking the arrays
  // does not shorten the writing. For points 7 to 10 the refusals are 108 to 111 for VOLFLOWR, 118
  // to 121 for HEADR and 128 to 131 for EFFR. The scaling loop does follow the count and stops at
  // 6.
  PpcRun r(HostGiven{{{"NPOINTD", "6"}}, {}, {}, {}});
  EXPECT_EQ(r.Problems(), Texts{});
  Texts missing;
  for (const auto& [first, name] : {std::pair{102, "VOLFLOWR"}, {112, "HEADR"}, {122, "EFFR"}})
    for (int k = 7; k <= 10; ++k) missing.push_back(std::to_string(first + k - 1) + " " + name + "(" + std::to_string(k) + ")");
  EXPECT_EQ(WithoutElement(r), missing);
  EXPECT_EQ(r.Of(132).size(), 6u);
}

// A fresh model's first round sizes its tables from the type defaults in pass 0: the default
// curve's points are refused there and recorded, and the next round writes them.
TEST_F(PumpPerfCurve, AFreshModelFillsTheDefaultCurveOnceItsSetsStand) {
  Made made;
  Ppc& m = *made;
  m.SetDims();
  // One round only, not repeated until stable as in the recorded runs, so that the refusals of the
  // first round can be seen at all.
  const Texts first = LoggedRecords([&] { AssignmentRound(m); }, 102, 135, true);
  EXPECT_NE(std::count_if(first.begin(), first.end(), [](const std::string& t) { return t.find("refused") != std::string::npos; }), 0);
  // The same model must be used again: its sets now have the sizes the first round left, and that
  // is what lets these writes through.
  const Texts second = LoggedRecords([&] { AssignmentRound(m); }, 102, 135, true);
  EXPECT_EQ(std::count_if(second.begin(), second.end(), [](const std::string& t) { return t.find("refused") != std::string::npos; }), 0);
  // The first head factor of the default shape is 1.25, so the point must hold a real value and
  // not merely have escaped refusal.
  EXPECT_DOUBLE_EQ(m.HEADTAB(1, 1).v(), 1.25 * m.HEAD.v());
}

// The counts each curve format leaves, the sets sized from them, and the entries fixed.
TEST_F(PumpPerfCurve, TheCurveFormatSizesTheTables) {
  // The format not in use keeps its counts at 1, so its tables still have one row: tabular data
  // leaves NCP at 1, and polynomials leave NCT, NPT and NPTE at 1 while NCP takes the three
  // curves.
  const struct {
    Sets sets;
    int nct, npt, npte, ncp;
  } cases[] = {
      {{}, 1, 10, 10, 1},
      {{{"NCURVE", "2"}, {"NPOINT", "5"}, {"NPOINTE", "3"}}, 2, 5, 3, 1},
      {{{"CURVEFORMAT", "polynomials"}, {"NCURVE", "3"}}, 1, 1, 1, 3},
  };
  for (const auto& c : cases) {
    PpcRun r(HostGiven{c.sets, {}, {}, {}});
    ASSERT_EQ(r.Problems(), Texts{});
    Ppc& m = r.m();
    SCOPED_TRACE(m.CURVEFORMAT.v());
    EXPECT_EQ(std::vector<int>({m.NCT.v(), m.NPT.v(), m.NPTE.v(), m.NCP.v()}),
              std::vector<int>({c.nct, c.npt, c.npte, c.ncp}));
    EXPECT_EQ(m.VQ_HEADTAB_SET1.v().Integers(), Range(1, c.nct));
    EXPECT_EQ(m.VQ_PRESDIFFTAB_SET2.v().Integers(), Range(1, c.npt));
    EXPECT_EQ(m.VQ_EFFTAB_SET2.v().Integers(), Range(1, c.npte));
    EXPECT_EQ(m.VQ_COEFE_SET1.v().Integers(), Range(1, c.ncp));
    // The four coefficients per curve, and the ten shape points in the next check, stay the same
    // in all three cases, whatever the number of curves or points.
    EXPECT_EQ(m.VQ_COEFP_SET2.v().Integers(), Range(1, 4));
    EXPECT_EQ(m.VQ_EFFR_SET1.v().Integers(), Range(1, 10));
    // Looks at the last element of each table, which exists only if both of its sets reached their
    // full size.
    EXPECT_EQ(m.HEADTAB(c.nct, c.npt).SPEC().v(), VQ_SPEC_FIXED);
    EXPECT_EQ(m.EFFTAB(c.nct, c.npte).SPEC().v(), VQ_SPEC_FIXED);
    EXPECT_EQ(m.COEFE(c.ncp, 4).SPEC().v(), VQ_SPEC_FIXED);
    // Only the second case has three settings, so the size of the list picks it out; another case
    // with three settings would need a different test here. The polynomial case still expects 10
    // although its NPTE is 1, so this entry does not follow NPTE.
    EXPECT_EQ(m.NPOINTSE(1).v(), c.sets.size() == 3 ? 3 : 10);
    EXPECT_EQ(m.CSPEED(1).SPEC().v(), VQ_SPEC_FIXED);
    EXPECT_EQ(m.ACTSHAFTSPEED.SPEC().v(), VQ_SPEC_FREE);
    EXPECT_EQ(m.REFSHAFTSPEED.SPEC().v(), VQ_SPEC_FIXED);
  }
}

// The default curve is the operating point scaled by the shape; up to version 11 the efficiency
// flow table is a copy of the performance one, above it the default curve's own.
TEST_F(PumpPerfCurve, TheDefaultCurveScalesTheOperatingPoint) {
  // Point 7 has factor 1.0 in all three shapes, so it is the operating point itself. With a flow
  // of 2, a head of 100 and an efficiency of 0.5, point 1 becomes 0, 125 and 0.1, and point 7
  // gives back 2, 100 and 0.5.
  const double flows[] = {0.0, 0.1667, 0.3333, 0.5, 0.6667, 0.8333, 1.0, 1.1667, 1.3333, 1.4167};
  const double heads[] = {1.25, 1.24, 1.23, 1.21, 1.17, 1.11, 1.0, 0.82, 0.49, 0.0};
  const double efficiencies[] = {0.2, 0.4, 0.595, 0.765, 0.893, 0.975, 1.0, 0.93, 0.6, 0.2};
  PpcRun r(HostGiven{{{"FV_IN", "2"}, {"HEAD", "100"}, {"EFF", "0.5"}}, {}, {}, {}});
  ASSERT_EQ(r.Problems(), Texts{});
  Ppc& m = r.m();
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(m.VOLFLOWR(k).v(), flows[k - 1]);
    EXPECT_EQ(m.HEADR(k).v(), heads[k - 1]);
    EXPECT_EQ(m.EFFR(k).v(), efficiencies[k - 1]);
    EXPECT_DOUBLE_EQ(m.VOLFLOWTAB(1, k).v(), 2 * flows[k - 1]);
    EXPECT_DOUBLE_EQ(m.HEADTAB(1, k).v(), 100 * heads[k - 1]);
    EXPECT_DOUBLE_EQ(m.EFFTAB(1, k).v(), 0.5 * efficiencies[k - 1]);
    // Holds through the copying statement, since the version is left at its default of 10.2.
    EXPECT_DOUBLE_EQ(m.VOLFLOWTABE(1, k).v(), m.VOLFLOWTAB(1, k).v());
  }
  // Up to 11 every curve's flow points are copied; above it only curve 1 gets the default.
  for (const char* version : {"10.2", "12.1"}) {
    PpcRun v(HostGiven{{{"ADVERSION", version}, {"FV_IN", "3"}, {"NCURVE", "2"}, {"VOLFLOWTAB(2,4)", "5"}}, {}, {}, {}});
    ASSERT_EQ(v.Problems(), Texts{});
    // Factor 1.0 times the flow of 3, so point 7 of curve 1 is the same whichever way the table is
    // filled. Only curve 2 can tell the versions apart.
    EXPECT_DOUBLE_EQ(v.m().VOLFLOWTABE(1, 7).v(), 3.0) << version;
    // Compares two truth values: the 5 entered for curve 2 must arrive with 10.2 and must not with
    // 12.1.
    EXPECT_EQ(v.m().VOLFLOWTABE(2, 4).v() == 5, std::string(version) == "10.2") << version;
  }
  for (const auto& [flow, from, to] : {std::tuple{"Mass-Flow", "MASSFLOWTAB", "MASSFLOWTABE"},
                                       {"Vol-Flow/N", "VOLFLOWNTAB", "VOLFLOWNTABE"},
                                       {"Flow-Coef", "FLOWCOEFTAB", "FLOWCOEFTABE"}}) {
    // The default curve is not written for these flow variables, so a value entered by hand in the
    // performance table is what shows that the copy took place, on curve 2 to cover more than the
    // first row.
    PpcRun v(HostGiven{{{"FLOWVAR", flow}, {"NCURVE", "2"}, {std::string(from) + "(2,3)", "0.25"}}, {}, {}, {}});
    ASSERT_EQ(v.Problems(), Texts{});
    // The tables are reached by name through a common base with two integer indices, so one loop
    // serves all three. A reference cast throws on a wrong type instead of giving null.
    auto& table = dynamic_cast<VQ_BASE_II&>(*v.m().Child(to));
    EXPECT_DOUBLE_EQ(dynamic_cast<VQ_VarParam&>(*table.Find(2, 3)).Real(), 0.25) << flow;
  }
}

// The version, the globals, and the limits: each upper one the bound of its variable, the pump's
// own read through its handle's target.
TEST_F(PumpPerfCurve, TheVersionAndTheLimitsComeFromTheirSources) {
  // Left alone, the model gives 11, the highest value for which the efficiency flows are copied;
  // 12.1 gives 12 and so the other branch. BLOCKVERSION "V11" lowers the default to 10, and a
  // version text that is not a number then gives 0.
  const struct {
    Sets sets;
    double latest;
  } versions[] = {{{}, 11}, {{{"ADVERSION", "12.1"}}, 12}, {{{"BLOCKVERSION", "V11"}}, 10},
                  {{{"BLOCKVERSION", "V11"}, {"ADVERSION", "x"}}, 0}};
  for (const auto& c : versions) {
    PpcRun r(HostGiven{c.sets, {}, {}, {}});
    EXPECT_EQ(r.m().LATESTVERSION.v(), c.latest);
  }
  // FV_IN and P are reached through handles while HEAD is the model's own variable, so the three
  // chosen bounds cover both ways of reading a limit.
  PpcRun r(HostGiven{{{"FV_IN.UPPER", "500"}, {"P.UPPER", "7e6"}, {"HEAD.UPPER", "900"}, {"GLOBALPDRIVEN", "true"}},
                     {}, {}, {}});
  ASSERT_EQ(r.Problems(), Texts{});
  Ppc& m = r.m();
  EXPECT_STREQ((*m.ADVERSION).v(), "10.2");
  EXPECT_EQ((*m.PI).v(), 3.141593);
  EXPECT_EQ((*m.UCF1).v(), 3600.0);
  // Follows from GLOBALPDRIVEN being set above; the model's own flag is not given by the user.
  EXPECT_TRUE(m.PDRIVEN.v());
  // The bound of 900 put on HEAD must not spread to its value at reference speed.
  EXPECT_EQ(m.HEADREF.UPPER().v(), 1e30);
  EXPECT_EQ(m.NS_BEP.v(), 5500);
  // The rows hold references into the model owned by r, so r must outlive this table. The expected
  // upper values are copied when the table is built.
  const struct {
    VQ_REALPARAMETER& lower;
    double low;
    VQ_REALPARAMETER& upper;
    double high;
  } limits[] = {{m.FVMIN, 1e-5, m.FVMAX, 500},
                {m.FMMIN, 1e-5, m.FMMAX, m.FM_IN.UPPER().v()},
                {m.FLOWCOEFMIN, 0, m.FLOWCOEFMAX, m.FLOWCOEF.UPPER().v()},
                {m.FV_NMIN, 0, m.FV_NMAX, m.FV_N.UPPER().v()},
                {m.HEADMIN, 0, m.HEADMAX, 900},
                {m.HEADCOEFMIN, 0, m.HEADCOEFMAX, m.HEADCOEF.UPPER().v()},
                {m.BPOWERMIN, 0, m.BPOWERMAX, (*m.BPOWER).UPPER().v()},
                {m.PRESSMIN, 0, m.PRESSMAX, 7e6},
                {m.PRATIOMIN, 0, m.PRATIOMAX, (*m.PRATIO).UPPER().v()},
                {m.PDIFFMIN, 0, m.PDIFFMAX, (*m.PDIFF).UPPER().v()},
                {m.EFFMIN, 1e-5, m.EFFMAX, 1.0}};
  for (const auto& l : limits) {
    SCOPED_TRACE(l.upper.Name().c_str());
    EXPECT_EQ(l.lower.v(), l.low);
    EXPECT_EQ(l.upper.v(), l.high);
    // Equality alone would also pass if a limit and the bound it comes from were both zero, so the
    // limit must be positive too.
    EXPECT_GT(l.upper.v(), 0);
  }
}

TEST_F(PumpPerfCurve, TheBaseTakesOneLessAndRecordsCarryBThenA) {
  // The two arguments differ so that a swapped pair cannot pass. The pairs are gathered in a set,
  // so a single entry means that all the records carried the same one, with 3 first and 7 second.
  const AssignmentCall call = CallAssignments<Ppc, PUMPPERFCURVEFactory>(7, 3);
  EXPECT_TRUE(call.baseResult);
  EXPECT_EQ(call.pairs, (std::set<std::pair<unsigned, unsigned>>{{3, 7}}));
}

// A copy takes every member and the bookkeeping of the last counting and building.
TEST_F(PumpPerfCurve, ACopyTakesTheMembersAndTheBookkeeping) {
  Made source, copy;
  // Neither option is at its default, so the copy cannot match the source just by being a new
  // model.
  UserOptions(*source, {{"PERFVAR", "Power"}, {"FLOWVAR", "Mass-Flow"}});
  const DriveResult d = Drive(*source);
  // Stops the test if nothing was counted, since comparing the bookkeeping would then prove
  // little. The copy itself is never driven, so the counts it shows can only come from the source.
  ASSERT_GT(d.counted, 0);
  *copy = *source;
  EXPECT_EQ((*copy).GroupBase(), (*source).GroupBase());
  EXPECT_EQ((*copy).LocalEqnCount(), d.counted);
  EXPECT_EQ((*copy).LocalNZCount(), (*source).LocalNZCount());
  EXPECT_GT((*copy).LocalNZCount(), 0);
  EXPECT_STREQ((*copy).PERFVAR.v(), "Power");
  EXPECT_EQ((*copy).NPT.v(), 10);
}

}  // namespace pumpperfcurve_test
}  // namespace
