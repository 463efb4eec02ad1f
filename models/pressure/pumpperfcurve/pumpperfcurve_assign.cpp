// The pump curve model's 161 assignments: the globals, the index sets in two passes around the
// rest, which gives the version, the options and counts, the table sizes by curve format, the
// speeds and specifications, the default first curve, the efficiency flow-table copy and the
// limits that the equations hand to the limit procedure.
#include <iterator>

#include "helpers.h"
#include "models/pressure/curve_assign.h"
#include "pumpperfcurve.h"


using Ppc = VQ_PUMPPERFCURVE;

namespace pumpperfcurve_assign {
namespace {
using vq_curves::FixTable;
using vq_curves::Range;

// Statements 5 to 41: each index set and the count that ends its range 1..N; the coefficient
// sets' second index is always the four coefficients of a curve.
using IndexSet = vq_curves::IndexSet<Ppc>;
constexpr IndexSet kIndexSets[] = {
    {5, &Ppc::VQ_VOLFLOWTAB_SET1, &Ppc::NCT},     {6, &Ppc::VQ_VOLFLOWTAB_SET2, &Ppc::NPT},
    {7, &Ppc::VQ_MASSFLOWTAB_SET1, &Ppc::NCT},    {8, &Ppc::VQ_MASSFLOWTAB_SET2, &Ppc::NPT},
    {9, &Ppc::VQ_VOLFLOWNTAB_SET1, &Ppc::NCT},    {10, &Ppc::VQ_VOLFLOWNTAB_SET2, &Ppc::NPT},
    {11, &Ppc::VQ_FLOWCOEFTAB_SET1, &Ppc::NCT},   {12, &Ppc::VQ_FLOWCOEFTAB_SET2, &Ppc::NPT},
    {13, &Ppc::VQ_HEADTAB_SET1, &Ppc::NCT},       {14, &Ppc::VQ_HEADTAB_SET2, &Ppc::NPT},
    {15, &Ppc::VQ_HEADCOEFTAB_SET1, &Ppc::NCT},   {16, &Ppc::VQ_HEADCOEFTAB_SET2, &Ppc::NPT},
    {17, &Ppc::VQ_POWERTAB_SET1, &Ppc::NCT},      {18, &Ppc::VQ_POWERTAB_SET2, &Ppc::NPT},
    {19, &Ppc::VQ_PRESTAB_SET1, &Ppc::NCT},       {20, &Ppc::VQ_PRESTAB_SET2, &Ppc::NPT},
    {21, &Ppc::VQ_PRESRATIOTAB_SET1, &Ppc::NCT},  {22, &Ppc::VQ_PRESRATIOTAB_SET2, &Ppc::NPT},
    {23, &Ppc::VQ_PRESDIFFTAB_SET1, &Ppc::NCT},   {24, &Ppc::VQ_PRESDIFFTAB_SET2, &Ppc::NPT},
    {25, &Ppc::VQ_VOLFLOWTABE_SET1, &Ppc::NCT},   {26, &Ppc::VQ_VOLFLOWTABE_SET2, &Ppc::NPTE},
    {27, &Ppc::VQ_MASSFLOWTABE_SET1, &Ppc::NCT},  {28, &Ppc::VQ_MASSFLOWTABE_SET2, &Ppc::NPTE},
    {29, &Ppc::VQ_VOLFLOWNTABE_SET1, &Ppc::NCT},  {30, &Ppc::VQ_VOLFLOWNTABE_SET2, &Ppc::NPTE},
    {31, &Ppc::VQ_FLOWCOEFTABE_SET1, &Ppc::NCT},  {32, &Ppc::VQ_FLOWCOEFTABE_SET2, &Ppc::NPTE},
    {33, &Ppc::VQ_EFFTAB_SET1, &Ppc::NCT},        {34, &Ppc::VQ_EFFTAB_SET2, &Ppc::NPTE},
    {35, &Ppc::VQ_COEFP_SET1, &Ppc::NCP},         {36, &Ppc::VQ_COEFP_SET2, nullptr},
    {37, &Ppc::VQ_COEFE_SET1, &Ppc::NCP},         {38, &Ppc::VQ_COEFE_SET2, nullptr},
    {39, &Ppc::VQ_VOLFLOWR_SET1, &Ppc::NPOINTD},  {40, &Ppc::VQ_HEADR_SET1, &Ppc::NPOINTD},
    {41, &Ppc::VQ_EFFR_SET1, &Ppc::NPOINTD},
};
static_assert(vq_curves::NumberedInOrder(kIndexSets, 5) && std::size(kIndexSets) == 37,
              "index-set statements 5 to 41, one each");

// A curve's four polynomial coefficients, in the set text the statements give them.
constexpr char kCoefficients[] = "1\":4\"";

// The default curve's shape at its ten points; the seventh is the operating point itself.
constexpr double kFlowRatios[] = {0.0, 0.1667, 0.3333, 0.5, 0.6667, 0.8333, 1.0, 1.1667, 1.3333, 1.4167};
constexpr double kHeadRatios[] = {1.25, 1.24, 1.23, 1.21, 1.17, 1.11, 1.0, 0.82, 0.49, 0.0};
constexpr double kEfficiencyRatios[] = {0.2, 0.4, 0.595, 0.765, 0.893, 0.975, 1.0, 0.93, 0.6, 0.2};

// Statements 5 to 41 in the pass the assigner stands in, each range read now.
void IndexSets(Assigner& A, Ppc& m) {
  vq_curves::AssignIndexSets(A, m, kIndexSets, kCoefficients);
}

// Statements 42 to 64: the version, the options and counts, then the sizes the curve format
// chooses.
void OptionsAndSizes(Assigner& A, Ppc& m) {
  A.val(42, m.BLOCKVERSION, "11.1");
  A.val(43, m.LATESTVERSION, max(StringToInt((*m.ADVERSION).v()), StringToInt(m.BLOCKVERSION.v())));
  A.val(44, m.PDRIVEN, (*m.GLOBALPDRIVEN).v());
  A.val(45, m.CURVEFORMAT, "Tabular data");
  A.val(46, m.PERFVAR, "Head");
  A.val(47, m.EFFVAR, "Calculated");
  A.val(48, m.FLOWVAR, "Vol-Flow");
  A.val(49, m.NCURVE, 1);
  A.val(50, m.NPOINT, 10);
  A.val(51, m.NPOINTE, 10);
  A.val(52, m.NCURVES, VQ_IntSetValue(1, m.NCURVE.v()));
  for (VQ_IntegerSetIter i(m.NCURVES.v()); i.Next();) A.val(53, m.NPOINTS(i.v()), m.NPOINT.v());
  for (VQ_IntegerSetIter i(m.NCURVES.v()); i.Next();) A.val(54, m.NPOINTSE(i.v()), m.NPOINTE.v());
  A.val(55, m.NCT, 1);
  A.val(56, m.NPT, 1);
  A.val(57, m.NPTE, 1);
  A.val(58, m.NCP, 1);
  A.val(59, m.EXTRAPOLATEAFFL, "No");
  A.val(60, m.INTERPOLATIONMETH, "Harwell");
  if (SameText(m.CURVEFORMAT.v(), "Tabular data")) {
    A.val(61, m.NCT, m.NCURVE.v());
    A.val(62, m.NPT, m.NPOINT.v());
    A.val(63, m.NPTE, m.NPOINTE.v());
  } else if (SameText(m.CURVEFORMAT.v(), "Polynomials")) {
    A.val(64, m.NCP, m.NCURVE.v());
  }
}

// Statements 65 to 101: the speeds and exponents, every curve datum as the user's input, each
// table over the sizes just assigned, and the scale factors.
void Specifications(Assigner& A, Ppc& m) {
  A.val(65, m.ACTSHAFTSPEED, 3600);
  A.val(66, m.REFSHAFTSPEED, 3600);
  A.spec(67, m.REFSHAFTSPEED, VQ_SPEC_FIXED);
  A.val(68, m.AFFEE, 1);
  A.spec(69, m.AFFEE, VQ_SPEC_FIXED);
  A.val(70, m.AFFEH, 2);
  A.spec(71, m.AFFEH, VQ_SPEC_FIXED);
  A.val(72, m.AFFEP, 3);
  A.spec(73, m.AFFEP, VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter i(m.NCURVES.v()); i.Next();) A.val(74, m.CSPEED(i.v()), 3600);
  for (VQ_IntegerSetIter i(m.NCURVES.v()); i.Next();) A.spec(75, m.CSPEED(i.v()), VQ_SPEC_FIXED);
  FixTable(A, 76, m.VOLFLOWTAB, m.NCT, m.NPT);
  FixTable(A, 77, m.MASSFLOWTAB, m.NCT, m.NPT);
  FixTable(A, 78, m.VOLFLOWNTAB, m.NCT, m.NPT);
  FixTable(A, 79, m.FLOWCOEFTAB, m.NCT, m.NPT);
  FixTable(A, 80, m.HEADTAB, m.NCT, m.NPT);
  FixTable(A, 81, m.HEADCOEFTAB, m.NCT, m.NPT);
  FixTable(A, 82, m.POWERTAB, m.NCT, m.NPT);
  FixTable(A, 83, m.PRESTAB, m.NCT, m.NPT);
  FixTable(A, 84, m.PRESRATIOTAB, m.NCT, m.NPT);
  FixTable(A, 85, m.PRESDIFFTAB, m.NCT, m.NPT);
  FixTable(A, 86, m.VOLFLOWTABE, m.NCT, m.NPTE);
  FixTable(A, 87, m.MASSFLOWTABE, m.NCT, m.NPTE);
  FixTable(A, 88, m.VOLFLOWNTABE, m.NCT, m.NPTE);
  FixTable(A, 89, m.FLOWCOEFTABE, m.NCT, m.NPTE);
  FixTable(A, 90, m.EFFTAB, m.NCT, m.NPTE);
  FixTable(A, 91, m.COEFP, m.NCP, VQ_IntSetValue(kCoefficients));
  FixTable(A, 92, m.COEFE, m.NCP, VQ_IntSetValue(kCoefficients));
  A.val(93, m.SCALEH, 1);
  A.spec(94, m.SCALEH, VQ_SPEC_FIXED);
  A.val(95, m.SCALEE, 1);
  A.spec(96, m.SCALEE, VQ_SPEC_FIXED);
  A.val(97, m.HEADREF.UPPER(), 1e30);
  A.spec(98, m.IMPDIAM, VQ_SPEC_FIXED);
  A.spec(99, m.NS_BEP, VQ_SPEC_FIXED);
  A.val(100, m.NS_BEP, 5500);
  A.val(101, m.NPOINTD, 10);
}

// Statements 102 to 135: tabular head curves over volume flow get a first curve of ten points
// scaled to the current operating point, as far as NPOINT and NPOINTD both reach. A point that
// the sets do not hold yet is refused by the element access and written in a later round.
void DefaultCurve(Assigner& A, Ppc& m) {
  if (!SameText(m.CURVEFORMAT.v(), "Tabular data") || !SameText(m.FLOWVAR.v(), "Vol-Flow") ||
      !SameText(m.PERFVAR.v(), "Head"))
    return;
  for (int k = 0; k < 10; ++k) A.val(102 + k, m.VOLFLOWR(k + 1), kFlowRatios[k]);
  for (int k = 0; k < 10; ++k) A.val(112 + k, m.HEADR(k + 1), kHeadRatios[k]);
  for (int k = 0; k < 10; ++k) A.val(122 + k, m.EFFR(k + 1), kEfficiencyRatios[k]);
  for (VQ_IntegerSetIter i = CommonIntegers(VQ_IntSetValue(1, m.NPOINT.v()), VQ_IntSetValue(1, m.NPOINTD.v()));
       i.Next();) {
    const int p = i.v();
    A.val(132, m.VOLFLOWTAB(1, p), m.VOLFLOWR(p).v() * (*m.FV_IN).v());
    A.val(133, m.HEADTAB(1, p), m.HEADR(p).v() * m.HEAD.v());
    if (m.LATESTVERSION.v() > 11.0) A.val(134, m.VOLFLOWTABE(1, p), m.VOLFLOWR(p).v() * (*m.FV_IN).v());
    A.val(135, m.EFFTAB(1, p), m.EFFR(p).v() * m.EFF.v());
  }
}

// Statements 136 to 139: up to version 11 the efficiency curves take the flow points of the
// performance curves, in the flow variable's pair of tables, over the performance points.
template <class Table>
void CopyFlows(Assigner& A, int n, Table& to, Table& from, Ppc& m) {
  for (VQ_IntegerSetIter i = CommonIntegers(VQ_IntSetValue(1, m.NCT.v()), VQ_IntSetValue(1, m.NCT.v())); i.Next();)
    for (VQ_IntegerSetIter j = CommonIntegers(VQ_IntSetValue(1, m.NPT.v()), VQ_IntSetValue(1, m.NPT.v())); j.Next();)
      A.val(n, to(i.v(), j.v()), from(i.v(), j.v()).v());
}
void EfficiencyFlowPoints(Assigner& A, Ppc& m) {
  if (!SameText(m.CURVEFORMAT.v(), "Tabular data") || !SameText(m.EFFVAR.v(), "Calculated") ||
      m.LATESTVERSION.v() > 11.0)
    return;
  if (SameText(m.FLOWVAR.v(), "Vol-Flow")) CopyFlows(A, 136, m.VOLFLOWTABE, m.VOLFLOWTAB, m);
  else if (SameText(m.FLOWVAR.v(), "Mass-Flow")) CopyFlows(A, 137, m.MASSFLOWTABE, m.MASSFLOWTAB, m);
  else if (SameText(m.FLOWVAR.v(), "Vol-Flow/N")) CopyFlows(A, 138, m.VOLFLOWNTABE, m.VOLFLOWNTAB, m);
  else if (SameText(m.FLOWVAR.v(), "Flow-Coef")) CopyFlows(A, 139, m.FLOWCOEFTABE, m.FLOWCOEFTAB, m);
}

// Statements 140 to 161: each lower limit, then its upper one, the upper bound of the variable
// it limits (the pump's own through its handle).
void Limits(Assigner& A, Ppc& m) {
  A.val(140, m.FVMIN, 1e-5);
  A.val(141, m.FVMAX, (*m.FV_IN).UPPER().v());
  A.val(142, m.FMMIN, 1e-5);
  A.val(143, m.FMMAX, m.FM_IN.UPPER().v());
  A.val(144, m.FLOWCOEFMIN, 0.0);
  A.val(145, m.FLOWCOEFMAX, m.FLOWCOEF.UPPER().v());
  A.val(146, m.FV_NMIN, 0.0);
  A.val(147, m.FV_NMAX, m.FV_N.UPPER().v());
  A.val(148, m.HEADMIN, 0.0);
  A.val(149, m.HEADMAX, m.HEAD.UPPER().v());
  A.val(150, m.HEADCOEFMIN, 0.0);
  A.val(151, m.HEADCOEFMAX, m.HEADCOEF.UPPER().v());
  A.val(152, m.BPOWERMIN, 0.0);
  A.val(153, m.BPOWERMAX, (*m.BPOWER).UPPER().v());
  A.val(154, m.PRESSMIN, 0.0);
  A.val(155, m.PRESSMAX, (*m.P).UPPER().v());
  A.val(156, m.PRATIOMIN, 0.0);
  A.val(157, m.PRATIOMAX, (*m.PRATIO).UPPER().v());
  A.val(158, m.PDIFFMIN, 0.0);
  A.val(159, m.PDIFFMAX, (*m.PDIFF).UPPER().v());
  A.val(160, m.EFFMIN, 1e-5);
  A.val(161, m.EFFMAX, 1.0);
}

}  // namespace
}  // namespace pumpperfcurve_assign

void Ppc::AssignValues(Assigner& A) {
  using namespace pumpperfcurve_assign;
  A.val(1, *ADVERSION, "10.2");
  A.val(2, *GLOBALPDRIVEN, false);
  A.val(3, *PI, 3.141593);
  A.val(4, *UCF1, 3600.0);
  A.TwoPass([&] { IndexSets(A, *this); },
            [&] {
              OptionsAndSizes(A, *this);
              Specifications(A, *this);
              DefaultCurve(A, *this);
              EfficiencyFlowPoints(A, *this);
              Limits(A, *this);
            });
}
