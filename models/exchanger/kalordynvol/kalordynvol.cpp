// The holdup's instances, its assignments in the order they run, and its globals.
#include "kalordynvol_assign.h"

// Expands the header's list of five array types a second time, now to instantiate them. The header
// declares the same list extern, so this expansion must stay in exactly one source file; a type
// added to the list gets its declaration and its instance together.
VQ_KALORDYNVOL_ARRAYS(VQ_INSTANTIATE_ARRAY)

void VQ_KALORDYNVOL::AssignValues(Assigner& A) {
  namespace kd = kalordynvol;
  // Runs ahead of both passes and outside them, so the attribute and component sets that dimension
  // many of the arrays, and the interval counts, are assigned before the index sets are worked
  // out.
  kd::Globals(A, *this);
  // The two steps are handed over as lambdas: the sizing of index sets is kept apart from the
  // value assignments, because elements of an array such as PFLASH2 exist only once its own set is
  // known. Both capture by reference and rely on A and this holdup staying alive while they run.
  A.TwoPass([&] { kd::IndexSets(A, *this); },
            [&] {
              // Defaults come before the blocks for particular options, so those blocks run with
              // the general values already assigned.
              kd::Defaults(A, *this);
              kd::Electrolyte(A, *this);
              kd::Seeding(A, *this);
              kd::Specifications(A, *this);
              // The flag is read when this step is reached, after the four blocks above, so a
              // value they give it counts. When it is false no polymer assignment is made; the
              // electrolyte and solids blocks are called regardless and have no such test here.
              if (POLYMERPROP.v()) kd::Polymer(A, *this);
              kd::Solids(A, *this);
            });
}

namespace kalordynvol {

// Assigns the 35 globals, numbered 1 to 35 in the order of the rows of VQ_KALORDYNVOL_GLOBALS, one
// assignment for each row. A global added to that list needs its assignment at the same place here
// to keep the two in step.
void Globals(Assigner& A, K& m) {
  // Built once from a null text and given to all fourteen component sets: the ten user attributes
  // and the four analyses. The sets of attribute names are filled in regardless, so it is the
  // choice of components that decides how far the arrays over both sets are populated.
  const VQ_StrSetValue none(nullptr);
  A.val(1, *m.CAUSR1COMPS, none);
  A.val(2, *m.CAUSR2COMPS, none);
  A.val(3, *m.CAUSR3COMPS, none);
  A.val(4, *m.CAUSR4COMPS, none);
  A.val(5, *m.CAUSR5COMPS, none);
  A.val(6, *m.CAUSRACOMPS, none);
  // A set is written as one text in which each name, the last one included, is closed by a quote
  // mark. The names stand in text order, so ELEM10 comes right after ELEM1 and before ELEM2.
  A.val(7, *m.CAUSRATTS,
        VQ_StrSetValue("ELEM1\"ELEM10\"ELEM2\"ELEM3\"ELEM4\"ELEM5\"ELEM6\"ELEM7\"ELEM8\"ELEM9\""));
  A.val(8, *m.CAUSRBCOMPS, none);
  A.val(9, *m.CAUSRCCOMPS, none);
  A.val(10, *m.CAUSRDCOMPS, none);
  A.val(11, *m.CAUSRECOMPS, none);
  // The chain-length distribution is off unless it is asked for; the settings for it, NPTSMWD and
  // UPPER, still receive values below.
  A.val(12, *m.DISTRIBUTION, "Off");
  A.val(13, *m.F_MAX, 1000000.0);
  A.val(14, *m.F_MIN, 0.0);
  // Twenty names in text order. The two literals are joined by the compiler into one text, and the
  // first ends with the closing mark of ELEM2, so no name is split or run into the next.
  A.val(15, *m.GENANALATTS,
        VQ_StrSetValue("ELEM1\"ELEM10\"ELEM11\"ELEM12\"ELEM13\"ELEM14\"ELEM15\"ELEM16\"ELEM17\"ELEM18\"ELEM19\"ELEM2\""
                       "ELEM20\"ELEM3\"ELEM4\"ELEM5\"ELEM6\"ELEM7\"ELEM8\"ELEM9\""));
  A.val(16, *m.GENANALCOMPS, none);
  // Pressure-driven operation and reverse flow both start as false and have to be switched on.
  A.val(17, *m.GLOBALPDRIVEN, false);
  A.val(18, *m.GLOBALRFLOW, false);
  // 3600 seconds make the model's time unit one hour, in agreement with the kmol/hr of F_MAX: a
  // flow of 7200 kmol/hr is 7200 / 3600 = 2 kmol/s. Changing this number alone would break that
  // agreement.
  A.val(19, *m.GLOBALTIMESCALER, 3600.0);
  A.val(20, *m.KTC, 100.0);
  // The CI and NC substreams have separate interval counts that merely start out equal, so
  // changing one does not change the other.
  A.val(21, *m.NINTERVALSCI, 10);
  A.val(22, *m.NINTERVALSNC, 10);
  A.val(23, *m.NPTSMWD, 100);
  // The four analysis name sets are independent. ASH appears here and again in ULTANALATTS, and
  // each entry dimensions its own arrays, such as MPROX and MULT.
  A.val(24, *m.PROXANALATTS, VQ_StrSetValue("ASH\"FC\"MOISTURE\"VM\""));
  A.val(25, *m.PROXANALCOMPS, none);
  A.val(26, *m.SULFANALATTS, VQ_StrSetValue("ORGANIC\"PYRITIC\"SULFATE\""));
  A.val(27, *m.SULFANALCOMPS, none);
  // The limits are in Celsius but are round numbers in kelvin: 9726.85 + 273.15 = 10000 K, and
  // -253.15 + 273.15 = 20 K for T_MIN.
  A.val(28, *m.T_MAX, 9726.85);
  A.val(29, *m.T_MIN, -253.15);
  // A small positive number, not zero, because its purpose is to keep an expression from becoming
  // singular when a component's holdup Mcp is zero.
  A.val(30, *m.TOL_MCP, 1e-10);
  A.val(31, *m.UCF13, 1e-4);
  A.val(32, *m.UCF18, 1000000.0);
  A.val(33, *m.ULTANALATTS, VQ_StrSetValue("ASH\"CARBON\"CHLORINE\"HYDROGEN\"NITROGEN\"OXYGEN\"SULFUR\""));
  A.val(34, *m.ULTANALCOMPS, none);
  // A limit of 100000 against the 100 points of NPTSMWD means the distribution is sampled and not
  // worked out at every length up to the limit.
  A.val(35, *m.UPPER, 100000);
}

}  // namespace kalordynvol
