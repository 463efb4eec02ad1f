// The compressor curve model's 165 assignments: the globals, the index sets in two passes around
// the rest, which gives the version, the options and counts, the table sizes by curve format, the
// specifications, the default curve and the efficiency curves' flow points.
#include <iterator>

#include "comprperfcurve.h"
#include "helpers.h"
#include "models/pressure/curve_assign.h"


using Cpc = VQ_COMPRPERFCURVE;

namespace comprperfcurve_assign {
namespace {
using vq_curves::FixTable;
using vq_curves::FixVector;
using vq_curves::Range;

// Statements 3 to 46: each index set and the count that ends its range 1..N; the surge curve's
// three coefficients have a range of their own.
using IndexSet = vq_curves::IndexSet<Cpc>;
constexpr IndexSet kIndexSets[] = {
    {3, &Cpc::VQ_VOLFLOWTAB_SET1, &Cpc::NCT},     {4, &Cpc::VQ_VOLFLOWTAB_SET2, &Cpc::NPT},
    {5, &Cpc::VQ_MASSFLOWTAB_SET1, &Cpc::NCT},    {6, &Cpc::VQ_MASSFLOWTAB_SET2, &Cpc::NPT},
    {7, &Cpc::VQ_VOLFLOWNTAB_SET1, &Cpc::NCT},    {8, &Cpc::VQ_VOLFLOWNTAB_SET2, &Cpc::NPT},
    {9, &Cpc::VQ_FLOWCOEFTAB_SET1, &Cpc::NCT},    {10, &Cpc::VQ_FLOWCOEFTAB_SET2, &Cpc::NPT},
    {11, &Cpc::VQ_HEADTAB_SET1, &Cpc::NCT},       {12, &Cpc::VQ_HEADTAB_SET2, &Cpc::NPT},
    {13, &Cpc::VQ_HEADCOEFTAB_SET1, &Cpc::NCT},   {14, &Cpc::VQ_HEADCOEFTAB_SET2, &Cpc::NPT},
    {15, &Cpc::VQ_POWERTAB_SET1, &Cpc::NCT},      {16, &Cpc::VQ_POWERTAB_SET2, &Cpc::NPT},
    {17, &Cpc::VQ_PRESTAB_SET1, &Cpc::NCT},       {18, &Cpc::VQ_PRESTAB_SET2, &Cpc::NPT},
    {19, &Cpc::VQ_PRESRATIOTAB_SET1, &Cpc::NCT},  {20, &Cpc::VQ_PRESRATIOTAB_SET2, &Cpc::NPT},
    {21, &Cpc::VQ_PRESDIFFTAB_SET1, &Cpc::NCT},   {22, &Cpc::VQ_PRESDIFFTAB_SET2, &Cpc::NPT},
    {23, &Cpc::VQ_VOLFLOWTABE_SET1, &Cpc::NCT},   {24, &Cpc::VQ_VOLFLOWTABE_SET2, &Cpc::NPTE},
    {25, &Cpc::VQ_MASSFLOWTABE_SET1, &Cpc::NCT},  {26, &Cpc::VQ_MASSFLOWTABE_SET2, &Cpc::NPTE},
    {27, &Cpc::VQ_VOLFLOWNTABE_SET1, &Cpc::NCT},  {28, &Cpc::VQ_VOLFLOWNTABE_SET2, &Cpc::NPTE},
    {29, &Cpc::VQ_FLOWCOEFTABE_SET1, &Cpc::NCT},  {30, &Cpc::VQ_FLOWCOEFTABE_SET2, &Cpc::NPTE},
    {31, &Cpc::VQ_PEFFTAB_SET1, &Cpc::NCT},       {32, &Cpc::VQ_PEFFTAB_SET2, &Cpc::NPTE},
    {33, &Cpc::VQ_IEFFTAB_SET1, &Cpc::NCT},       {34, &Cpc::VQ_IEFFTAB_SET2, &Cpc::NPTE},
    {35, &Cpc::VQ_COEFP_SET1, &Cpc::NCP},         {36, &Cpc::VQ_COEFP_SET2, &Cpc::NCOEFS},
    {37, &Cpc::VQ_COEFE_SET1, &Cpc::NCP},         {38, &Cpc::VQ_COEFE_SET2, &Cpc::NCOEFS},
    {39, &Cpc::VQ_SURGEP_SET1, &Cpc::NCP},        {40, &Cpc::VQ_SURGEE_SET1, &Cpc::NCP},
    {41, &Cpc::VQ_SWALLP_SET1, &Cpc::NCP},        {42, &Cpc::VQ_SWALLE_SET1, &Cpc::NCP},
    {43, &Cpc::VQ_COEFSURGE_SET1, nullptr},       {44, &Cpc::VQ_VOLFLOWR_SET1, &Cpc::NPOINTD},
    {45, &Cpc::VQ_HEADR_SET1, &Cpc::NPOINTD},     {46, &Cpc::VQ_EFFR_SET1, &Cpc::NPOINTD},
};
static_assert(vq_curves::NumberedInOrder(kIndexSets, 3) && std::size(kIndexSets) == 44,
              "index-set statements 3 to 46, one each");

// The surge curve's coefficients, always three, in the set text the statements give them.
constexpr char kSurgeCoefficients[] = "1\":3\"";

// The default curve's ratios at its ten points; the sixth is the operating point itself.
constexpr double kFlowRatios[] = {0, 0.09, 0.32, 0.43, 0.77, 1, 1.45, 1.91, 2.36, 2.82};
constexpr double kHeadRatios[] = {0.49, 0.64, 0.79, 0.84, 0.96, 1, 1.07, 1.14, 1.18, 1.19};
constexpr double kEfficiencyRatios[] = {0, 0.31, 0.64, 0.76, 0.94, 1, 1.04, 0.97, 0.63, 0.17};

// Statements 3 to 46 in the pass the assigner stands in, each range read now.
void IndexSets(Assigner& A, Cpc& m) {
  vq_curves::AssignIndexSets(A, m, kIndexSets, kSurgeCoefficients);
}

// Statements 47 to 82: the version, the options and counts, then the sizes the curve format
// chooses. "Bar" and "CAL/MOL-K" go as the model writes them; the host takes them without regard
// to case.
void OptionsAndSizes(Assigner& A, Cpc& m) {
  A.val(47, m.BLOCKVERSION, "11.1");
  A.val(48, m.LATESTVERSION, max(StringToInt((*m.VTVERSION).v()), StringToInt(m.BLOCKVERSION.v())));
  A.val(49, m.CURVEFORMAT, "Tabular data");
  A.val(50, m.PERFVAR, "Head");
  A.val(51, m.EFFVAR, "Isentropic");
  A.val(52, m.FLOWVAR, "Vol-Flow");
  A.val(53, m.NCURVE, 1);
  A.val(54, m.NPOINT, 10);
  A.val(55, m.NPOINTE, 10);
  A.val(56, m.NCURVES, VQ_IntSetValue(1, m.NCURVE.v()));
  for (VQ_IntegerSetIter i(m.NCURVES.v()); i.Next();) A.val(57, m.NPOINTS(i.v()), m.NPOINT.v());
  for (VQ_IntegerSetIter i(m.NCURVES.v()); i.Next();) A.val(58, m.NPOINTSE(i.v()), m.NPOINTE.v());
  A.val(59, m.NCT, 1);
  A.val(60, m.NPT, 1);
  A.val(61, m.NPTE, 1);
  A.val(62, m.NCOEFS, 4);
  A.val(63, m.NCP, 1);
  A.val(64, m.EXTRAPOLATESS, "No");
  A.val(65, m.EXTRAPOLATEESS, "Yes");
  A.val(66, m.EXTRAPOLATEFANL, "Yes");
  A.val(67, m.HEADCALC, "Isentropic");
  A.val(68, m.INTERPOLATIONMETH, "Harwell");
  A.val(69, m.OFFDESIGN, "None");
  A.val(70, m.CORRECTEDFLOW, "Based on T and P");
  A.val(71, m.CURVEDIM, "Quasi");
  A.val(72, m.DEFINEPRATIO, "Pout/Pin");
  A.val(73, m.PINUNIT, "Bar");
  A.val(74, m.TINUNIT, "C");
  A.val(75, m.GASCONSTUNIT, "CAL/MOL-K");
  if (SameText(m.CURVEFORMAT.v(), "Tabular data")) {
    A.val(76, m.NCT, m.NCURVE.v());
    A.val(77, m.NPT, m.NPOINT.v());
    if (!SameText(m.EFFVAR.v(), "None")) A.val(78, m.NPTE, m.NPOINTE.v());
  } else if (SameText(m.CURVEFORMAT.v(), "Polynomials")) {
    A.val(79, m.NCP, m.NCURVE.v());
    A.val(80, m.NCOEFS, 4);
  } else if (SameText(m.CURVEFORMAT.v(), "Extended Polynomials")) {
    A.val(81, m.NCP, 1);
    A.val(82, m.NCOEFS, 8);
  }
}

// Statements 83 to 123: the speeds and exponents, and every curve datum as the user's input, each
// table over the sizes just assigned.
void Specifications(Assigner& A, Cpc& m) {
  A.val(83, m.ACTSHAFTSPEED, 3600);
  A.val(84, m.REFSHAFTSPEED, 3600);
  A.spec(85, m.REFSHAFTSPEED, VQ_SPEC_FIXED);
  A.val(86, m.FANEE, 1);
  A.spec(87, m.FANEE, VQ_SPEC_FIXED);
  A.val(88, m.FANEH, 2);
  A.spec(89, m.FANEH, VQ_SPEC_FIXED);
  A.val(90, m.FANEP, 3);
  A.spec(91, m.FANEP, VQ_SPEC_FIXED);
  FixVector(A, 92, m.CSPEED, VQ_IntegerSetIter(m.NCURVES.v()));
  FixTable(A, 93, m.VOLFLOWTAB, m.NCT, m.NPT);
  FixTable(A, 94, m.MASSFLOWTAB, m.NCT, m.NPT);
  FixTable(A, 95, m.VOLFLOWNTAB, m.NCT, m.NPT);
  FixTable(A, 96, m.FLOWCOEFTAB, m.NCT, m.NPT);
  FixTable(A, 97, m.HEADTAB, m.NCT, m.NPT);
  FixTable(A, 98, m.HEADCOEFTAB, m.NCT, m.NPT);
  FixTable(A, 99, m.POWERTAB, m.NCT, m.NPT);
  FixTable(A, 100, m.PRESTAB, m.NCT, m.NPT);
  FixTable(A, 101, m.PRESRATIOTAB, m.NCT, m.NPT);
  FixTable(A, 102, m.PRESDIFFTAB, m.NCT, m.NPT);
  FixTable(A, 103, m.VOLFLOWTABE, m.NCT, m.NPTE);
  FixTable(A, 104, m.MASSFLOWTABE, m.NCT, m.NPTE);
  FixTable(A, 105, m.VOLFLOWNTABE, m.NCT, m.NPTE);
  FixTable(A, 106, m.FLOWCOEFTABE, m.NCT, m.NPTE);
  FixTable(A, 107, m.PEFFTAB, m.NCT, m.NPTE);
  FixTable(A, 108, m.IEFFTAB, m.NCT, m.NPTE);
  FixTable(A, 109, m.COEFP, m.NCP, m.NCOEFS);
  FixTable(A, 110, m.COEFE, m.NCP, m.NCOEFS);
  FixVector(A, 111, m.SURGEP, Range(m.NCP.v()));
  FixVector(A, 112, m.SURGEE, Range(m.NCP.v()));
  FixVector(A, 113, m.SWALLP, Range(m.NCP.v()));
  FixVector(A, 114, m.SWALLE, Range(m.NCP.v()));
  A.val(115, m.SCALEH, 1);
  A.spec(116, m.SCALEH, VQ_SPEC_FIXED);
  A.val(117, m.SCALEE, 1);
  A.spec(118, m.SCALEE, VQ_SPEC_FIXED);
  FixVector(A, 119, m.COEFSURGE, VQ_IntegerSetIter(VQ_IntSetValue(kSurgeCoefficients)));
  A.spec(120, m.IMPDIAM, VQ_SPEC_FIXED);
  A.val(121, m.EFFMIN, 1e-5);
  A.val(122, m.EFFMAX, 1.0);
  A.val(123, m.NPOINTD, 10);
}

// Statements 124 to 159: tabular head curves over volume flow get a first curve of ten points
// scaled to the current operating point, as far as NPOINT and NPOINTD both reach.
void DefaultCurve(Assigner& A, Cpc& m) {
  if (!SameText(m.CURVEFORMAT.v(), "Tabular data") || !SameText(m.FLOWVAR.v(), "Vol-Flow") ||
      !SameText(m.PERFVAR.v(), "Head"))
    return;
  for (int k = 0; k < 10; ++k) A.val(124 + k, m.VOLFLOWR(k + 1), kFlowRatios[k]);
  for (int k = 0; k < 10; ++k) A.val(134 + k, m.HEADR(k + 1), kHeadRatios[k]);
  for (int k = 0; k < 10; ++k) A.val(144 + k, m.EFFR(k + 1), kEfficiencyRatios[k]);
  for (VQ_IntegerSetIter i = CommonIntegers(VQ_IntSetValue(1, m.NPOINTD.v()), VQ_IntSetValue(1, m.NPOINT.v()));
       i.Next();) {
    const int p = i.v();
    A.val(154, m.VOLFLOWTAB(1, p), m.VOLFLOWR(p).v() * m.FV_IN.v());
    if (SameText(m.HEADCALC.v(), "Isentropic")) A.val(155, m.HEADTAB(1, p), m.HEADR(p).v() * m.ISENHEAD.v());
    else if (SameText(m.HEADCALC.v(), "Polytropic")) A.val(156, m.HEADTAB(1, p), m.HEADR(p).v() * m.POLYHEAD.v());
    if (m.LATESTVERSION.v() > 11) A.val(157, m.VOLFLOWTABE(1, p), m.VOLFLOWR(p).v() * m.FV_IN.v());
    if (SameText(m.EFFVAR.v(), "Polytropic")) A.val(158, m.PEFFTAB(1, p), m.EFFR(p).v() * m.PEFF.v());
    else if (SameText(m.EFFVAR.v(), "Isentropic")) A.val(159, m.IEFFTAB(1, p), m.EFFR(p).v() * m.IEFF.v());
  }
}

// Statements 160 to 163: up to version 11 the tabular efficiency curves take the flow points of
// the performance curves, in the flow variable's pair of tables.
template <class Table>
void CopyFlows(Assigner& A, int n, Table& to, Table& from, Cpc& m) {
  for (VQ_IntegerSetIter i = Range(m.NCT.v()); i.Next();)
    for (VQ_IntegerSetIter j = Range(m.NPT.v()); j.Next();) A.val(n, to(i.v(), j.v()), from(i.v(), j.v()).v());
}
void EfficiencyFlowPoints(Assigner& A, Cpc& m) {
  if (!SameText(m.CURVEFORMAT.v(), "Tabular data") || SameText(m.EFFVAR.v(), "None") || m.LATESTVERSION.v() > 11)
    return;
  if (SameText(m.FLOWVAR.v(), "Vol-Flow")) CopyFlows(A, 160, m.VOLFLOWTABE, m.VOLFLOWTAB, m);
  else if (SameText(m.FLOWVAR.v(), "Mass-Flow")) CopyFlows(A, 161, m.MASSFLOWTABE, m.MASSFLOWTAB, m);
  else if (SameText(m.FLOWVAR.v(), "Vol-Flow/N")) CopyFlows(A, 162, m.VOLFLOWNTABE, m.VOLFLOWNTAB, m);
  else if (SameText(m.FLOWVAR.v(), "Flow-Coeff")) CopyFlows(A, 163, m.FLOWCOEFTABE, m.FLOWCOEFTAB, m);
}

}  // namespace
}  // namespace comprperfcurve_assign

void Cpc::AssignValues(Assigner& A) {
  using namespace comprperfcurve_assign;
  A.val(1, *VTVERSION, "10.2");
  A.val(2, *PI, 3.141593);
  A.TwoPass([&] { IndexSets(A, *this); },
            [&] {
              OptionsAndSizes(A, *this);
              Specifications(A, *this);
              DefaultCurve(A, *this);
              EfficiencyFlowPoints(A, *this);
              // Extended polynomials compute their first surge values: equations 7 and 8.
              if (SameText(CURVEFORMAT.v(), "Extended Polynomials")) {
                A.spec(164, SURGEP(1), VQ_SPEC_FREE);
                A.spec(165, SURGEE(1), VQ_SPEC_FREE);
              }
            });
}
