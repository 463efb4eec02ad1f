// The compressor curve model's frame, options and assignments: its 149 registrations in order,
// the arrays' index sets, the handle order it keeps, the 13 option types, and the assignment
// records of the defaults and of the edge cases, run by the driver's host until stable.
#include <set>
#include <string>
#include <vector>

#include "models/pressure/comprperfcurve/comprperfcurve.h"
#include "registration_cases.h"
#include "relief_support.h"

// Builds the compressor curve model through its factory and checks it both as constructed and
// after its assignments have run. The checks on a fresh model compare registrations, identity,
// handle order and option types with literal tables. Most of the others pass name and text pairs
// to a recorded run, then read the log of assignment records or the values left in the members.
// Those records carry the statement numbers of the model's assignments, so a statement inserted
// there shifts the numbers and ranges expected here. The last tests call the assignment rounds or
// the driver directly, because they need two calls in a row or a second model to copy into.
extern "C" VQ_Container* COMPRPERFCURVEFactory();

namespace {
namespace comprperfcurve_test {

using Texts = std::vector<std::string>;
using Sets = std::vector<std::pair<std::string, std::string>>;
using Cpc = VQ_COMPRPERFCURVE;
using Made = FactoryMade<Cpc, COMPRPERFCURVEFactory>;
using CpcRun = RecordedRun<Cpc, COMPRPERFCURVEFactory>;

// Adds nothing to its base. The tests below need a fixture class of this name, since TEST_F takes
// both the suite name and the base's set-up and tear-down from it.
class ComprPerfCurve : public LeakGuarded {};

// The members in the order Construct registers them: each table's index sets just ahead of it.
const RegisteredMember kRegistrations[] = {
    {"VTVERSION", nullptr},
    {"PI", nullptr},
    {"P", nullptr},
    {"PRATIO", nullptr},
    {"BLOCKVERSION", nullptr},
    {"LATESTVERSION", nullptr},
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
    {"NCOEFS", "Number of coefficients in the performance curve polynomial"},
    {"NCP", "Number of polynomial curves"},
    {"EXTRAPOLATESS", "Extrapolate beyond surge/stonewall"},
    {"EXTRAPOLATEESS", "Extrapolate efficiency beyond surge/stonewall"},
    {"EXTRAPOLATEFANL", "Extrapolate using Fan laws"},
    {"HEADCALC", "Head calculation type"},
    {"INTERPOLATIONMETH", "Interpolation method"},
    {"OFFDESIGN", "Off-design adjustment option"},
    {"CORRECTEDFLOW", "Corrected flow option"},
    {"CURVEDIM", "Dimensinoless curve types"},
    {"DEFINEPRATIO", "Definitions of pressure ratio"},
    {"CORRECTEDFACTORFLOW", "Corrected flow rate conversion factor"},
    {"CORRECTEDFACTORPOWER", "Corrected power conversion factor"},
    {"CORRECTEDFACTORSPEED", "Corrected Speed conversion factor"},
    {"PINUNIT", "Unit of inlet pressure used in quasi-dimensionless curves"},
    {"TINUNIT", "Unit of inlet temperature used in quasi-dimensionless curves"},
    {"GASCONSTUNIT", "Unit of gas constant used in quasi-dimensionless curves"},
    {"PINVAL", "Value of inlet pressure used in quasi-dimensionless curves"},
    {"TINVAL", "Value of inlet temperature used in quasi-dimensionless curves"},
    {"GASCONSTVAL", "Value of gas constant used in quasi-dimensionless curves"},
    {"ACTSHAFTSPEED", "Operating shaft speed"},
    {"REFSHAFTSPEED", "Reference shaft speed"},
    {"FANEE", "Fan law exponent for efficiency"},
    {"FANEH", "Fan law exponent for head"},
    {"FANEP", "Fan law exponent for power"},
    {"CSPEED", "Shaft speed for curve", {"NCURVES"}},
    {"VQ_VOLFLOWTAB_SET1", nullptr},
    {"VQ_VOLFLOWTAB_SET2", nullptr},
    {"VOLFLOWTAB", "Suction volume flow values", {"VQ_VOLFLOWTAB_SET1", "VQ_VOLFLOWTAB_SET2"}},
    {"VQ_MASSFLOWTAB_SET1", nullptr},
    {"VQ_MASSFLOWTAB_SET2", nullptr},
    {"MASSFLOWTAB", "Mass flow values", {"VQ_MASSFLOWTAB_SET1", "VQ_MASSFLOWTAB_SET2"}},
    {"VQ_VOLFLOWNTAB_SET1", nullptr},
    {"VQ_VOLFLOWNTAB_SET2", nullptr},
    {"VOLFLOWNTAB", "Suction volume flow per shaft speed values", {"VQ_VOLFLOWNTAB_SET1", "VQ_VOLFLOWNTAB_SET2"}},
    {"VQ_FLOWCOEFTAB_SET1", nullptr},
    {"VQ_FLOWCOEFTAB_SET2", nullptr},
    {"FLOWCOEFTAB", "Flow coefficient values", {"VQ_FLOWCOEFTAB_SET1", "VQ_FLOWCOEFTAB_SET2"}},
    {"VQ_HEADTAB_SET1", nullptr},
    {"VQ_HEADTAB_SET2", nullptr},
    {"HEADTAB", "Head values (Polytropic/Isentropic)", {"VQ_HEADTAB_SET1", "VQ_HEADTAB_SET2"}},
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
    {"VOLFLOWTABE", "Suction volume flow values for efficiency curves", {"VQ_VOLFLOWTABE_SET1", "VQ_VOLFLOWTABE_SET2"}},
    {"VQ_MASSFLOWTABE_SET1", nullptr},
    {"VQ_MASSFLOWTABE_SET2", nullptr},
    {"MASSFLOWTABE", "Mass flow values for efficiency curves", {"VQ_MASSFLOWTABE_SET1", "VQ_MASSFLOWTABE_SET2"}},
    {"VQ_VOLFLOWNTABE_SET1", nullptr},
    {"VQ_VOLFLOWNTABE_SET2", nullptr},
    {"VOLFLOWNTABE", "Suction volume flow per shaft speed values for efficiency curves", {"VQ_VOLFLOWNTABE_SET1", "VQ_VOLFLOWNTABE_SET2"}},
    {"VQ_FLOWCOEFTABE_SET1", nullptr},
    {"VQ_FLOWCOEFTABE_SET2", nullptr},
    {"FLOWCOEFTABE", "Flow coefficient values for efficiency curves", {"VQ_FLOWCOEFTABE_SET1", "VQ_FLOWCOEFTABE_SET2"}},
    {"VQ_PEFFTAB_SET1", nullptr},
    {"VQ_PEFFTAB_SET2", nullptr},
    {"PEFFTAB", "Polytropic efficiency values", {"VQ_PEFFTAB_SET1", "VQ_PEFFTAB_SET2"}},
    {"VQ_IEFFTAB_SET1", nullptr},
    {"VQ_IEFFTAB_SET2", nullptr},
    {"IEFFTAB", "Isentropic efficiency values", {"VQ_IEFFTAB_SET1", "VQ_IEFFTAB_SET2"}},
    {"VQ_COEFP_SET1", nullptr},
    {"VQ_COEFP_SET2", nullptr},
    {"COEFP", "Polynomial coefficients for performance curves", {"VQ_COEFP_SET1", "VQ_COEFP_SET2"}},
    {"VQ_COEFE_SET1", nullptr},
    {"VQ_COEFE_SET2", nullptr},
    {"COEFE", "Polynomial coefficients for efficiency curves", {"VQ_COEFE_SET1", "VQ_COEFE_SET2"}},
    {"VQ_SURGEP_SET1", nullptr},
    {"SURGEP", "Surge value for polynomial performance curves", {"VQ_SURGEP_SET1"}},
    {"VQ_SURGEE_SET1", nullptr},
    {"SURGEE", "Surge value for polynomial efficiency curves", {"VQ_SURGEE_SET1"}},
    {"VQ_SWALLP_SET1", nullptr},
    {"SWALLP", "Stonewall value for polynomial performance curves", {"VQ_SWALLP_SET1"}},
    {"VQ_SWALLE_SET1", nullptr},
    {"SWALLE", "Stonewall value for polynomial efficiency curves", {"VQ_SWALLE_SET1"}},
    {"SCALEH", "Scale factor for head curves"},
    {"SCALEE", "Scale factor for efficiency curves"},
    {"VQ_COEFSURGE_SET1", nullptr},
    {"COEFSURGE", "Polynomial coefficients for surge performance curve", {"VQ_COEFSURGE_SET1"}},
    {"IMPDIAM", "Impeller diameter"},
    {"F_IN", nullptr},
    {"FV_IN", nullptr},
    {"BPOWER", nullptr},
    {"PDIFF", nullptr},
    {"FV_INREF", "Suction volume flow at reference speed"},
    {"FM_IN", "Mass flow"},
    {"FM_INREF", "Mass flow at reference speed"},
    {"FLOWCOEF", "Flow coefficient"},
    {"FV_N", "Suction volume flow per shaft speed"},
    {"MW_IN", "Molar weight"},
    {"POLYHEAD", "Polytropic head"},
    {"POLYHEADREF", "Polytropic head at reference speed"},
    {"ISENHEAD", "Isentropic head"},
    {"ISENHEADREF", "Isentropic head at reference speed"},
    {"HEADCOEF", "Head coefficient"},
    {"HEADCOEFREF", "Head coefficient at reference speed"},
    {"BPOWERREF", "Brake power at reference speed"},
    {"PEFF", "Polytropic efficiency"},
    {"PEFFREF", "Polytropic efficiency at reference speed"},
    {"IEFF", "Isentropic efficiency"},
    {"IEFFREF", "Isentropic efficiency at reference speed"},
    {"ABVSRG", "% above surge"},
    {"BLWSWL", "% below stonewall"},
    {"ABVSRGE", "% above surge for efficiency curve"},
    {"BLWSWLE", "% below stonewall for efficiency curve"},
    {"TIPSPEED", "Impeller tip speed"},
    {"TIPSPEEDREF", "Reference impeller tip speed"},
    {"EFFU", nullptr},
    {"EFFMIN", nullptr},
    {"EFFMAX", nullptr},
    {"NPOINTD", nullptr},
    {"VQ_VOLFLOWR_SET1", nullptr},
    {"VOLFLOWR", nullptr, {"VQ_VOLFLOWR_SET1"}},
    {"VQ_HEADR_SET1", nullptr},
    {"HEADR", nullptr, {"VQ_HEADR_SET1"}},
    {"VQ_EFFR_SET1", nullptr},
    {"EFFR", nullptr, {"VQ_EFFR_SET1"}},
};

// A member added to the model needs its row at the matching place in the table and a new count
// below. The comparison is made on a model whose dimensions have been set, not on one straight
// from the factory.
TEST_F(ComprPerfCurve, RegistersItsMembersInOrderWithTheirDescriptionsAndIndexSets) {
  Made made;
  Cpc& m = *made;
  m.SetDims();
  // Fixes the length of the table itself, so a row dropped or doubled by an edit stops the test
  // here, before the comparison by position reports a mismatch for the rows after it.
  ASSERT_EQ(std::size(kRegistrations), 149u);
  // The number of properties a plain base model registers is passed as the offset of this model's
  // own members. It is measured instead of written down, so a member added to the base does not
  // disturb the table.
  ExpectRegisteredInOrder(m, VQ_GENERICMODEL(true).Properties().size(), kRegistrations, 2, 2);
}

// The identity, and a model built without registering: all its members, none registered.
TEST_F(ComprPerfCurve, AnswersItsIdentityAndRegistersOnlyWhenAsked) {
  Made made;
  Cpc& m = *made;
  // The identity is one text with a tab between name and version, and it doubles as the default
  // description. A change of version has to be made in both lines and in the texts tried below.
  EXPECT_STREQ(Cpc::VQ_ContainerId(), "Model COMPRPERFCURVE\tV8.8");
  EXPECT_STREQ(m.VQ_DefaultDESCRIPTION(), "Model COMPRPERFCURVE\tV8.8");
  // The match ignores case but wants the whole text, version included.
  for (const char* text : {"Model COMPRPERFCURVE\tV8.8", "model comprperfcurve\tv8.8"})
    EXPECT_TRUE(m.ContainerDerivesFrom(text)) << text;
  // Without the version the model only passes on what its base answers. Comparing with a real base
  // object keeps this test from fixing that answer itself.
  VQ_GENERICMODEL base(true);
  for (const char* text : {"COMPRPERFCURVE", "Model COMPRPERFCURVE"})
    EXPECT_EQ(m.ContainerDerivesFrom(text), base.ContainerDerivesFrom(text)) << text;
  // With false the members still exist as objects, so CURVEFORMAT can be asked for its state, but
  // the property list stays empty. The same question to the factory's model shows that the flag
  // makes the difference.
  Cpc unregistered(false);
  EXPECT_TRUE(unregistered.Properties().empty());
  EXPECT_FALSE(unregistered.CURVEFORMAT.IsRegistered());
  EXPECT_TRUE(m.CURVEFORMAT.IsRegistered());
}

// VTVERSION comes before PI: the list keeps its handles as listed, which the frame's order by
// name would refuse; a list that keeps its order still puts its handles first.
TEST_F(ComprPerfCurve, ItsHandlesKeepTheOrderListed) {
  using vq_frame::HandleOrder;
  using vq_frame::HandlesFirstAndSorted;
  using vq_frame::RowKind;
  // The same rows are accepted or refused by the order asked for alone: by name, PI would have to
  // come before VTVERSION. Sorting the model's list would make the second expectation fail.
  EXPECT_TRUE(HandlesFirstAndSorted(Cpc::kMemberRows, HandleOrder::AsListed));
  EXPECT_FALSE(HandlesFirstAndSorted(Cpc::kMemberRows, HandleOrder::ByName));
  // PI is a global handle listed after an ordinary member. Keeping the listed order excuses the
  // order among handles, not a handle behind a member, so this list is refused.
  constexpr vq_frame::RowInfo late[] = {
      {RowKind::GLOBAL, "VTVERSION"}, {RowKind::MEMBER, "BLOCKVERSION"}, {RowKind::GLOBAL, "PI"}, {RowKind::END, ""}};
  EXPECT_FALSE(HandlesFirstAndSorted(late, HandleOrder::AsListed));
  // Here both rows are handles, but the external one stands ahead of the global one, and that too
  // is refused when the order is kept as listed.
  constexpr vq_frame::RowInfo externalFirst[] = {
      {RowKind::EXTERNAL, "P"}, {RowKind::GLOBAL, "PI"}, {RowKind::END, ""}};
  EXPECT_FALSE(HandlesFirstAndSorted(externalFirst, HandleOrder::AsListed));
}

// Each option: its type, the default a new model holds, the list it accepts.
TEST_F(ComprPerfCurve, OptionTypesGiveTheirDefaultsAndLists) {
  // The accepted values are compared as a sequence, so a new one must be put at its sorted place.
  // The order disregards case: cal/mol-K stands before J/kmol-K, although a plain byte comparison
  // would put the capital J first.
  const struct {
    const char* member;
    const char* type;
    const char* value;
    Texts valid;
  } options[] = {
      {"CORRECTEDFLOW", "VQ_CORRECTEDFLOWOPTION_COMPRPERFCURVE", "Based on T and P", {"Based on P and V", "Based on T and P"}},
      {"CURVEDIM", "VQ_CURVEDIMENSIONOPTION_COMPRPERFCURVE", "Quasi", {"Quasi", "Quasi with gas constant"}},
      {"CURVEFORMAT", "VQ_CURVEFORMATTYPE_COMPRPERFCURVE", "Tabular data", {"Extended Polynomials", "Polynomials", "Tabular data"}},
      {"DEFINEPRATIO", "VQ_DEFPRATIO_COMPRPERFCURVE", "Pout/Pin", {"Pin/Pout", "Pout/Pin"}},
      {"EFFVAR", "VQ_EFFVARTYPE_COMPRPERFCURVE", "Polytropic", {"Isentropic", "None", "Polytropic"}},
      {"FLOWVAR", "VQ_FLOWVARTYPE_COMPRPERFCURVE", "Vol-Flow", {"Flow-Coeff", "Mass-Flow", "Vol-Flow", "Vol-Flow/N"}},
      {"GASCONSTUNIT", "VQ_GASCONSTUNITS_COMPRPERFCURVE", "cal/mol-K", {"Btu/lbmol-R", "cal/mol-K", "J/kmol-K", "kcal/kmol-K"}},
      {"HEADCALC", "VQ_HEADCALCTYPE_COMPRPERFCURVE", "Polytropic", {"Isentropic", "None", "Polytropic"}},
      {"INTERPOLATIONMETH", "VQ_INTERPOLATIONTYPE_COMPRPERFCURVE", "Harwell", {"Harwell", "Hermite", "Linear"}},
      {"OFFDESIGN", "VQ_OFFDESIGNOPTION_COMPRPERFCURVE", "None", {"Corrected Flow", "Dimensionless", "None"}},
      {"PERFVAR", "VQ_PERFVARTYPE_COMPRPERFCURVE", "Head",
       {"Dis-Pressure", "Head", "Head-Coef", "None", "Power", "Pres-Change", "Pres-Ratio"}},
      {"PINUNIT", "VQ_PINUNITS_COMPRPERFCURVE", "bar", {"atm", "bar", "in-water", "kPa", "N/m2", "psi"}},
      {"TINUNIT", "VQ_TINUNITS_COMPRPERFCURVE", "C", {"C", "F", "K", "R"}},
  };
  Made made;
  for (const auto& o : options) {
    SCOPED_TRACE(o.member);
    // The options are of thirteen different classes, so they are reached through their common
    // string parameter base. A name that finds no child, or a child of another kind, gives null
    // and ends the test before the pointer is used.
    auto* option = dynamic_cast<VQ_STRINGPARAMETER*>((*made).Child(o.member));
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->TypeName(), o.type);
    // No assignment has run yet, so these are the defaults of the types and not what the model
    // sets later. After a run PINUNIT reads Bar instead of bar, and the head and efficiency
    // options work as Isentropic although their types start at Polytropic.
    EXPECT_STREQ(option->v(), o.value);
    EXPECT_STREQ(option->VQ_DefaultVALUE()->text(), o.value);
    EXPECT_EQ(option->VQ_DefaultVALID()->set().Texts(), o.valid);
    EXPECT_TRUE(option->AttributesInitialised());
  }
}

// The defaults of a type are built once and shared by its options; the efficiency and head
// calculation types have the same list and default and still each their own.
template <class T>
void ExpectSharedDefaults() {
  // Names the type in a failure message, since the same lines run for each option type in the
  // list.
  SCOPED_TRACE(T::kClassName);
  T a, b;
  // Built with false, this object leaves its attributes uninitialised but must still hand out the
  // shared defaults. The expectations compare addresses, so an equal copy held by each object
  // would fail.
  T bare(false);
  EXPECT_EQ(a.VQ_DefaultVALID(), b.VQ_DefaultVALID());
  EXPECT_EQ(a.VQ_DefaultVALUE(), b.VQ_DefaultVALUE());
  EXPECT_EQ(a.VQ_DefaultVALID(), bare.VQ_DefaultVALID());
  EXPECT_TRUE(a.AttributesInitialised());
  EXPECT_FALSE(bare.AttributesInitialised());
}
TEST_F(ComprPerfCurve, OptionTypesShareTheirDefaultsWithinTheType) {
// The model's list macro applies this one to each type it names, so a type added to that list is
// tested here without further change. The semicolon belongs to the macro because the list puts its
// entries side by side.
#define EXPECT_SHARED(T) ExpectSharedDefaults<T>();
  VQ_COMPRPERFCURVE_OPTION_TYPES(EXPECT_SHARED)
#undef EXPECT_SHARED
  VQ_EFFVARTYPE_COMPRPERFCURVE efficiency;
  VQ_HEADCALCTYPE_COMPRPERFCURVE head;
  // The casts reduce both results to plain addresses, which can be compared whatever the pointer
  // types are. The contents are then shown to be equal, so sharing by equal content between the
  // two types would be caught here and nowhere below.
  EXPECT_NE(static_cast<const void*>(efficiency.VQ_DefaultVALID()), static_cast<const void*>(head.VQ_DefaultVALID()));
  EXPECT_NE(static_cast<const void*>(efficiency.VQ_DefaultVALUE()), static_cast<const void*>(head.VQ_DefaultVALUE()));
  EXPECT_EQ(efficiency.VQ_DefaultVALID()->set().Texts(), head.VQ_DefaultVALID()->set().Texts());
  EXPECT_STREQ(efficiency.VQ_DefaultVALUE()->text(), head.VQ_DefaultVALUE()->text());
}

// The statements 1 to 165 that did not run in the host's last round.
std::vector<int> Skipped(const CpcRun& r) {
  // A statement can leave several records, one for each pass or element, and the set reduces them
  // to one number. Acceptance is not looked at: a statement whose writes were refused still counts
  // as run.
  std::set<int> ran;
  for (const auto& rec : r.log) ran.insert(rec.n);
  std::vector<int> out;
  for (int n = 1; n <= 165; ++n)
    if (!ran.count(n)) out.push_back(n);
  return out;
}
// The records the runtime refused for want of their element, as "n TARGET[.ATTRIBUTE]".
Texts WithoutElement(const CpcRun& r) {
  Texts out;
  // Refusals for other reasons are left out, as the note must contain the wording searched for.
  // VALUE is the usual attribute and is dropped from the text, so a refused value at statement 159
  // reads "159 IEFFTAB(1,5)", while another attribute would follow after a dot.
  for (const auto& rec : r.log)
    if (!rec.accepted && rec.note.find("no such element") != std::string::npos)
      out.push_back(std::to_string(rec.n) + " " + rec.target + (rec.attribute == "VALUE" ? "" : "." + rec.attribute));
  return out;
}
// One statement writes all points of the first curve, so the number stays the same while the point
// runs: Points(157, "VOLFLOWTABE", 2, 10) gives nine texts, from "157 VOLFLOWTABE(1,2)" to "157
// VOLFLOWTABE(1,10)".
Texts Points(int n, const char* table, int first, int last) {
  Texts out;
  for (int j = first; j <= last; ++j) out.push_back(std::to_string(n) + " " + table + "(1," + std::to_string(j) + ")");
  return out;
}
// Each ratio has a statement of its own, so number and index run together. Ratios(124, "VOLFLOWR",
// 7, 10) starts at 124 + 7 - 1 and gives "130 VOLFLOWR(7)" to "133 VOLFLOWR(10)"; ten ratios to a
// vector put the next ones at 134 and 144.
Texts Ratios(int first, const char* vector, int from, int to) {
  Texts out;
  for (int k = from; k <= to; ++k) out.push_back(std::to_string(first + k - 1) + " " + vector + "(" + std::to_string(k) + ")");
  return out;
}
// Appends b behind a in order. The order matters, because the joined list is compared with the
// records in the sequence they were logged.
Texts operator+(Texts a, const Texts& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The stable round of each case: the statements it skips, and the records whose element the
// sets do not hold (refused, never written through).
TEST_F(ComprPerfCurve, EachCaseRunsAndSkipsItsStatements) {
  // The skipped ranges show which branch ran. By default 159 and 160 fill the efficiency curve and
  // copy its flow points; above version 11 statement 157 runs in place of 160. Mass flow leaves
  // only 161 of the statements from 124 on, and flow coefficient only 163. The count of scaled
  // points follows the smaller of NPOINT and NPOINTD: lowering either one to 6 gives six records.
  const struct {
    const char* label;
    Sets sets;
    std::vector<int> skipped;
    std::size_t scaled;  // points of the default curve scaled (records of statement 154)
    Texts missing;
  } cases[] = {
      {"defaults", {}, Join({Range(79, 82), Range(156, 158), Range(161, 165)}), 10, {}},
      {"version 12.1", {{"VTVERSION", "12.1"}}, Join({Range(79, 82), {156, 158}, Range(160, 165)}), 10, {}},
      {"polynomials", {{"CURVEFORMAT", "polynomials"}}, Join({Range(76, 78), {81, 82}, Range(124, 165)}), 0, {}},
      {"extended polynomials", {{"CURVEFORMAT", "Extended Polynomials"}}, Join({Range(76, 80), Range(124, 163)}), 0, {}},
      {"no efficiency", {{"EFFVAR", "None"}}, Join({Range(78, 82), Range(156, 165)}), 10, {}},
      {"no head", {{"HEADCALC", "None"}}, Join({Range(79, 82), Range(155, 158), Range(161, 165)}), 10, {}},
      {"six points", {{"NPOINT", "6"}}, Join({Range(79, 82), Range(156, 158), Range(161, 165)}), 6, {}},
      {"mass flow", {{"FLOWVAR", "Mass-Flow"}}, Join({Range(79, 82), Range(124, 160), Range(162, 165)}), 0, {}},
      {"flow coefficient", {{"FLOWVAR", "Flow-Coeff"}}, Join({Range(79, 82), Range(124, 162), {164, 165}}), 0, {}},
      // Statement 157 above version 11 writes points that one efficiency point does not hold.
      {"version 12.1, no efficiency", {{"VTVERSION", "12.1"}, {"EFFVAR", "None"}},
       Join({Range(78, 82), {156}, Range(158, 165)}), 10, Points(157, "VOLFLOWTABE", 2, 10)},
      // Performance points past the efficiency points: the copy and the default efficiency row.
      {"four efficiency points", {{"NPOINTE", "4"}}, Join({Range(79, 82), Range(156, 158), Range(161, 165)}), 10,
       Points(159, "IEFFTAB", 5, 10) + Points(160, "VOLFLOWTABE", 5, 10)},
      // A default curve of six points still gets all ten ratios, the last four without their element.
      {"six default points", {{"NPOINTD", "6"}}, Join({Range(79, 82), Range(156, 158), Range(161, 165)}), 6,
       Ratios(124, "VOLFLOWR", 7, 10) + Ratios(134, "HEADR", 7, 10) + Ratios(144, "EFFR", 7, 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    CpcRun r(HostGiven{c.sets, {}, {}, {}});
    // Expected empty in the cases with refused elements too: such a refusal is not reported as a
    // problem, so in this loop only the comparison with the missing list below reveals it.
    EXPECT_EQ(r.Problems(), Texts{});
    EXPECT_EQ(Skipped(r), c.skipped);
    EXPECT_EQ(r.Of(154).size(), c.scaled);
    EXPECT_EQ(WithoutElement(r), c.missing);
    // The index sets carry their numbers in both passes.
    for (int n = 3; n <= 46; ++n) {
      // Stops the test unless there are exactly two records, since the next lines index both.
      // Statements 3 to 46 fill the 44 index sets in the order they are registered, once in pass 0
      // and once in pass 1.
      ASSERT_EQ(r.Of(n).size(), 2u) << n;
      EXPECT_EQ(r.Of(n)[0]->pass, 0) << n;
      EXPECT_EQ(r.Of(n)[1]->pass, 1) << n;
    }
  }
}

// The sizes and specifications each curve format leaves.
TEST_F(ComprPerfCurve, TheCurveFormatSizesTheTables) {
  // NCURVE counts tabular or polynomial curves depending on the format. Two curves in tabular form
  // give NCT 2 and NCP 1, three polynomials give NCT 1 and NCP 3, and extended polynomials leave
  // both at 1 with eight coefficients instead of four. Without an efficiency variable NPTE falls
  // to 1, while NPT keeps its 10 points.
  const struct {
    Sets sets;
    int nct, npt, npte, ncp, ncoefs;
  } cases[] = {
      {{}, 1, 10, 10, 1, 4},
      {{{"NCURVE", "2"}, {"NPOINT", "5"}, {"NPOINTE", "3"}}, 2, 5, 3, 1, 4},
      {{{"EFFVAR", "None"}}, 1, 10, 1, 1, 4},
      {{{"CURVEFORMAT", "POLYNOMIALS"}, {"NCURVE", "3"}}, 1, 1, 1, 3, 4},
      {{{"CURVEFORMAT", "extended polynomials"}, {"NCURVE", "3"}}, 1, 1, 1, 1, 8},
  };
  for (const auto& c : cases) {
    CpcRun r(HostGiven{c.sets, {}, {}, {}});
    ASSERT_EQ(r.Problems(), Texts{});
    Cpc& m = r.m();
    SCOPED_TRACE(m.CURVEFORMAT.v());
    // All five sizes are compared as one list, so a failure prints them together and shows which
    // format was applied.
    EXPECT_EQ(std::vector<int>({m.NCT.v(), m.NPT.v(), m.NPTE.v(), m.NCP.v(), m.NCOEFS.v()}),
              std::vector<int>({c.nct, c.npt, c.npte, c.ncp, c.ncoefs}));
    EXPECT_EQ(m.VQ_HEADTAB_SET1.v().Integers(), Range(1, c.nct));
    EXPECT_EQ(m.VQ_HEADTAB_SET2.v().Integers(), Range(1, c.npt));
    EXPECT_EQ(m.VQ_IEFFTAB_SET2.v().Integers(), Range(1, c.npte));
    EXPECT_EQ(m.VQ_COEFE_SET1.v().Integers(), Range(1, c.ncp));
    EXPECT_EQ(m.VQ_COEFP_SET2.v().Integers(), Range(1, c.ncoefs));
    // The surge polynomial keeps three coefficients in all of these cases, independent of NCOEFS.
    EXPECT_EQ(m.VQ_COEFSURGE_SET1.v().Integers(), Range(1, 3));
    // The element with the highest indices is read, which shows that the table reaches the full
    // size and that the specification was applied up to its last element.
    EXPECT_EQ(m.HEADTAB(c.nct, c.npt).SPEC().v(), VQ_SPEC_FIXED);
    EXPECT_EQ(m.COEFE(c.ncp, c.ncoefs).SPEC().v(), VQ_SPEC_FIXED);
    EXPECT_EQ(m.SWALLP(c.ncp).SPEC().v(), VQ_SPEC_FIXED);
    EXPECT_EQ(m.COEFSURGE(3).SPEC().v(), VQ_SPEC_FIXED);
    // Extended polynomials compute their first surge values.
    const VQ_SpecType surge = c.ncoefs == 8 ? VQ_SPEC_FREE : VQ_SPEC_FIXED;
    // The expected type was chosen by the eight coefficients, which only the extended case has. A
    // new case with eight coefficients in another format would need a different test for it.
    EXPECT_EQ(m.SURGEP(1).SPEC().v(), surge);
    EXPECT_EQ(m.SURGEE(1).SPEC().v(), surge);
    EXPECT_EQ(m.ACTSHAFTSPEED.SPEC().v(), VQ_SPEC_FREE);
    EXPECT_EQ(m.REFSHAFTSPEED.SPEC().v(), VQ_SPEC_FIXED);
  }
}

// The default curve is the operating point scaled by the ratios; up to version 11 the efficiency
// curves take their flow points from the performance curves, above it the curve's own.
TEST_F(ComprPerfCurve, TheDefaultCurveScalesTheOperatingPoint) {
  // The sixth ratio is 1 in all three rows, so the sixth point is the operating point itself. With
  // a flow of 2, an isentropic head of 100 and an efficiency of 0.8, the third point becomes 0.64,
  // 79 and 0.512.
  const double flows[] = {0, 0.09, 0.32, 0.43, 0.77, 1, 1.45, 1.91, 2.36, 2.82};
  const double heads[] = {0.49, 0.64, 0.79, 0.84, 0.96, 1, 1.07, 1.14, 1.18, 1.19};
  const double efficiencies[] = {0, 0.31, 0.64, 0.76, 0.94, 1, 1.04, 0.97, 0.63, 0.17};
  // The isentropic and polytropic values differ on purpose in both head and efficiency, so a table
  // scaled from the wrong pair fails.
  const Sets operating = {{"FV_IN", "2"}, {"ISENHEAD", "100"}, {"POLYHEAD", "50"}, {"IEFF", "0.8"}, {"PEFF", "0.5"}};
  for (const bool polytropic : {false, true}) {
    Sets sets = operating;
    // Without these two settings the model works isentropically, so the first round needs none.
    // Both are set together because head and efficiency are chosen by separate options.
    if (polytropic) sets.insert(sets.end(), {{"HEADCALC", "Polytropic"}, {"EFFVAR", "Polytropic"}});
    CpcRun r(HostGiven{sets, {}, {}, {}});
    ASSERT_EQ(r.Problems(), Texts{});
    Cpc& m = r.m();
    for (int k = 1; k <= 10; ++k) {
      SCOPED_TRACE(std::to_string(k) + (polytropic ? " polytropic" : " isentropic"));
      EXPECT_DOUBLE_EQ(m.VOLFLOWR(k).v(), flows[k - 1]);
      EXPECT_DOUBLE_EQ(m.VOLFLOWTAB(1, k).v(), 2 * flows[k - 1]);
      EXPECT_DOUBLE_EQ(m.HEADTAB(1, k).v(), (polytropic ? 50 : 100) * heads[k - 1]);
      // The reference picks the one efficiency table that the chosen option fills.
      auto& efficiency = polytropic ? m.PEFFTAB(1, k) : m.IEFFTAB(1, k);
      EXPECT_DOUBLE_EQ(efficiency.v(), (polytropic ? 0.5 : 0.8) * efficiencies[k - 1]);
      EXPECT_DOUBLE_EQ(m.VOLFLOWTABE(1, k).v(), m.VOLFLOWTAB(1, k).v());
    }
  }
  // Above version 11 the default curve fills the first efficiency flow curve itself and nothing
  // is copied; up to 11 every curve's flow points are.
  for (const char* version : {"10.2", "12.1"}) {
    // Two curves tell the copy from the direct filling. Point 7 of the first curve is 3 times
    // 1.45, or 4.35, in either version and proves nothing alone; the 5 given for point 4 of the
    // second curve can reach the efficiency table only by the copy.
    CpcRun r(HostGiven{{{"VTVERSION", version}, {"FV_IN", "3"}, {"NCURVE", "2"}, {"VOLFLOWTAB(2,4)", "5"}}, {}, {}, {}});
    ASSERT_EQ(r.Problems(), Texts{});
    const bool copied = std::string(version) == "10.2";
    EXPECT_DOUBLE_EQ(r.m().VOLFLOWTABE(1, 7).v(), 3 * flows[6]) << version;
    EXPECT_EQ(r.m().VOLFLOWTABE(2, 4).v() == 5, copied) << version;
  }
  // The copy covers every curve of the flow variable's pair of tables.
  CpcRun mass(HostGiven{{{"FLOWVAR", "Mass-Flow"}, {"NCURVE", "2"}, {"MASSFLOWTAB(2,3)", "5"}}, {}, {}, {}});
  ASSERT_EQ(mass.Problems(), Texts{});
  EXPECT_DOUBLE_EQ(mass.m().MASSFLOWTABE(2, 3).v(), 5);
  CpcRun coefficient(HostGiven{{{"FLOWVAR", "Flow-Coeff"}, {"FLOWCOEFTAB(1,9)", "0.25"}}, {}, {}, {}});
  ASSERT_EQ(coefficient.Problems(), Texts{});
  EXPECT_DOUBLE_EQ(coefficient.m().FLOWCOEFTABE(1, 9).v(), 0.25);
}

// Each text counts by the integer it starts with, and the larger one wins. By default VTVERSION
// 10.2 gives 10 and the block version 11, so 9.5 changes nothing and 12.1 gives 12. The text v2
// starts with no digit and counts as 0: against 10.2 the result is 10, against -3 it is 0.
TEST_F(ComprPerfCurve, TheVersionIsTheLargerLeadingInteger) {
  const struct {
    Sets sets;
    double latest;
  } cases[] = {{{}, 11},
               {{{"VTVERSION", "12.1"}}, 12},
               {{{"VTVERSION", "9.5"}}, 11},
               {{{"BLOCKVERSION", "v2"}}, 10},
               {{{"BLOCKVERSION", "v2"}, {"VTVERSION", "-3"}}, 0}};
  for (const auto& c : cases) {
    CpcRun r(HostGiven{c.sets, {}, {}, {}});
    // The message names the last value set. The case without settings needs its own word, as
    // back() on an empty vector is undefined.
    EXPECT_EQ(r.m().LATESTVERSION.v(), c.latest) << (c.sets.empty() ? "defaults" : c.sets.back().second);
  }
  // The globals as the model assigns them, and the two texts it writes in another case than the
  // valid lists, taken without regard to case and kept as written.
  CpcRun r(HostGiven{{}, {}, {}, {}});
  // The numbers here are compared exactly. PI is the six-decimal constant the model assigns, so
  // the full value of pi from the math library would fail.
  EXPECT_STREQ((*r.m().VTVERSION).v(), "10.2");
  EXPECT_EQ((*r.m().PI).v(), 3.141593);
  EXPECT_STREQ(r.m().PINUNIT.v(), "Bar");
  EXPECT_STREQ(r.m().GASCONSTUNIT.v(), "CAL/MOL-K");
  EXPECT_EQ(r.m().EFFMIN.v(), 1e-5);
  EXPECT_EQ(r.m().NPOINTS(1).v(), 10);
}

// Two different numbers are passed so that a swap shows: called with 7 and 3, the records must
// carry 3 first and 7 second. The pairs form a set, so equality with a single pair means that no
// record carried another.
TEST_F(ComprPerfCurve, TheBaseTakesOneLessAndRecordsCarryBThenA) {
  const AssignmentCall call = CallAssignments<Cpc, COMPRPERFCURVEFactory>(7, 3);
  EXPECT_TRUE(call.baseResult);
  EXPECT_EQ(call.pairs, (std::set<std::pair<unsigned, unsigned>>{{3, 7}}));
}

// A copy takes every member and the bookkeeping of the last counting and building.
TEST_F(ComprPerfCurve, ACopyTakesTheMembersAndTheBookkeeping) {
  // Only the source is driven. The copy stays as the factory made it, so the counts and sizes read
  // from it afterwards can have come only from the assignment.
  Made source, copy;
  UserOptions(*source, {{"PERFVAR", "Power"}, {"FLOWVAR", "Mass-Flow"}});
  const DriveResult d = Drive(*source);
  // A count of zero would make the comparison of the bookkeeping pass without showing anything.
  ASSERT_GT(d.counted, 0);
  *copy = *source;
  EXPECT_EQ((*copy).GroupBase(), (*source).GroupBase());
  EXPECT_EQ((*copy).LocalEqnCount(), d.counted);
  EXPECT_EQ((*copy).LocalNZCount(), (*source).LocalNZCount());
  EXPECT_GT((*copy).LocalNZCount(), 0);
  EXPECT_STREQ((*copy).PERFVAR.v(), "Power");
  EXPECT_EQ((*copy).NPT.v(), 10);
  EXPECT_EQ((*copy).NCURVES.v().Integers(), std::vector<int>{1});
}

// Pass 0 follows the sizes the previous call left, pass 1 those of this call.
TEST_F(ComprPerfCurve, TheFirstPassFollowsThePreviousCall) {
  // Runs two calls on one model with the format changed in between, so that the sizes left by the
  // first differ from those of the second. NCURVE is 2 in both: tabular data leaves NCT 2 and NCP
  // 1, polynomials then give NCT 1 and NCP 2.
  Made made;
  Cpc& m = *made;
  UserOptions(m, {{"CURVEFORMAT", "Tabular data"}});
  {
    // The inner block ends this object's life before the rounds start, so it covers the assignment
    // of NCURVE and nothing after it.
    vq_runtime::VQ_UserAssignment user;
    VQ_Value two(2, 0u);
    m.NCURVE.VALUE().Assign(&two);
  }
  m.SetDims();
  // Needed only for the sizes it leaves behind; its records are not looked at. Without it the
  // first pass below would have no tabular sizes to follow.
  AssignmentRound(m);
  UserOptions(m, {{"CURVEFORMAT", "Polynomials"}});
  // Statement 3 fills the first set of the first table. Statement 35 fills the first set of COEFP,
  // which comes after sixteen tables with two sets each, 3 + 32.
  const Texts records = OwnRound(m, 3, 35);
  auto at = [&](const char* set) {
    Texts out;
    for (const auto& text : records)
      if (text.find(set) != std::string::npos) out.push_back(text);
    return out;
  };
  // The number after the slash is the pass. The tabular set still holds two curves in pass 0 and
  // shrinks to one in pass 1, while the polynomial set grows from one to two. Code that reads
  // sizes during pass 0 therefore sees the previous call's values.
  EXPECT_EQ(at("VQ_VOLFLOWTAB_SET1"), (Texts{"3 VQ_VOLFLOWTAB_SET1.SET/0=1,2", "3 VQ_VOLFLOWTAB_SET1.SET/1=1"}));
  EXPECT_EQ(at("VQ_COEFP_SET1"), (Texts{"35 VQ_COEFP_SET1.SET/0=1", "35 VQ_COEFP_SET1.SET/1=1,2"}));
}

}  // namespace comprperfcurve_test
}  // namespace
