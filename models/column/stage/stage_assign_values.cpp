// Defaults, derived sets, initial values, bounds, and which variables are fixed (64 to 232).
#include <stdexcept>
#include <string>

#include "models/column/tray_assign.h"
#include "stage_assign.h"

namespace stage_assign {

namespace {
const WVValue& Components(S& m) { return m.ComponentList().Components().v(); }

// A temperature's bounds from the globals, read anew for each bound.
void TemperatureBounds(Assigner& A, int n, VQ_REALVARIABLE& t, S& m) {
  // Each call uses two statement numbers, n for the upper bound and n + 1 for the lower, so a call
  // at 106 is followed by 108.
  A.val(n, t.UPPER(), (*m.T_MAX).v());
  A.val(n + 1, t.LOWER(), (*m.T_MIN).v());
}

// Fixes every element of a work vector over what its index set holds: a size the set refused
// (too large to hold) leaves it empty, and nothing loops over a range that was never made.
template <class Array>
void FixWork(Assigner& A, int n, Array& x, VQ_INTEGERSET& set) {
  for (VQ_IntegerSetIter i(set.v()); i.Next();) A.spec(n, x(i.v()), VQ_SPEC_FIXED);
}
}  // namespace

// The order within this block matters: 82 reads NR from 81, 85 reads NHYPASS from 84, and the
// component subsets at 96 and 97 read VALIDPHASES and SCOPT.
void Defaults(Assigner& A, S& m) {
  A.val(64, m.TIMESCALER, (*m.GLOBALTIMESCALER).v());
  A.val(65, m.BLOCKVERSION, "11.1");
  // The newer of the simulation's version and the block's, by leading integer.
  A.val(66, m.LATESTVERSION, max(StringToInt((*m.ADVERSION).v()), StringToInt(m.BLOCKVERSION.v())));
  A.val(67, m.MJ_TO_GJ, 0.001);
  A.val(68, m.STAGENUMBER, 1);
  A.val(69, m.NSTAGE, 3);
  A.val(70, m.VALIDPHASES, "Vapor-Liquid");
  A.val(71, m.STAGETYPE, 0);
  // WVValue(8) is the value NotEmpty compares against, so PUMPAB starts as the empty set, as do
  // the three component subsets at 89 to 91.
  A.val(72, m.PUMPAB, WVValue(8));
  A.val(73, m.SCOPT, "None");
  A.val(74, m.DECONE, 0);
  A.val(75, m.RTYPE, "POWERLAW");
  A.val(76, m.HEATOPT, "Constant duty");
  A.val(77, m.LMTDFLOWDIR, "Countercurrent");
  A.val(78, m.ORIENTATION, "Vertical");
  A.val(79, m.H_TYPE, "Flat");
  A.val(80, m.LIQUIDHEAD.VALUE(), "No");
  A.val(81, m.NR, 0);
  // The range follows the current NR: with 3 reactions it is 1 to 3, and with 0 the loops at 174
  // and 175 do nothing.
  A.val(82, m.REACTIONS, VQ_IntSetValue(1, m.NR.v()));
  A.val(83, m.MODTYPE.VALUE(), "TOWRIG");
  A.val(84, m.NHYPASS, 0);
  A.val(85, m.HYPASS, VQ_IntSetValue(1, m.NHYPASS.v()));
  A.val(86, m.EFFTYPE, "Vaporization");
  // Both limits start from the one global, -0.005 as set at 4.
  A.val(87, m.DEL_VL1, (*m.DEL_VL).v());
  A.val(88, m.DEL_VL2, (*m.DEL_VL).v());
  A.val(89, m.COMP3PHASE, WVValue(8));
  A.val(90, m.COMPKOVEL, WVValue(8));
  A.val(91, m.COMPSUB, WVValue(8));
  A.val(92, m.EQHEATCAP, "No");
  A.val(93, m.ENVHTTRANS, "No");
  A.val(94, m.REVERSEFLOW, false);
  A.val(95, m.EVALUATEMASSFRACTIONS, "No");
  // For plain Vapor-Liquid neither 96 nor 97 runs. COMP3PHASE and COMPSUB then keep what 89 and 91
  // gave them, and an empty set makes the later Even calls assign nothing.
  const bool twoLiquids = VLL(m) || VLFW(m);
  if (twoLiquids) A.val(96, m.COMP3PHASE, Components(m));
  if (!Is(m.SCOPT, "None") && twoLiquids) A.val(97, m.COMPSUB, Components(m));
  // The four draw sets are taken from the connected streams here because Hydraulics loops over
  // them at 102 to 105, and Subcooling uses LIQDRAWS again at 222 and 223.
  A.val(98, m.LIQDRAWS, m.LIQDRAW.CONNECTIONS().v());
  A.val(99, m.VAPDRAWS, m.VAPDRAW.CONNECTIONS().v());
  A.val(100, m.LIQ1DRAWS, m.LIQ1DRAW.CONNECTIONS().v());
  A.val(101, m.LIQ2DRAWS, m.LIQ2DRAW.CONNECTIONS().v());
}

void Hydraulics(Assigner& A, S& m) {
  m.FL_OVER.ForEachOver(m.LIQDRAWS.v(), [&](VQ_REALVARIABLE& e) { A.val(102, e, 0.0); });
  m.FV_OVER.ForEachOver(m.VAPDRAWS.v(), [&](VQ_REALVARIABLE& e) { A.val(103, e, 0.0); });
  m.FL1_OVER.ForEachOver(m.LIQ1DRAWS.v(), [&](VQ_REALVARIABLE& e) { A.val(104, e, 0.0); });
  m.FL2_OVER.ForEachOver(m.LIQ2DRAWS.v(), [&](VQ_REALVARIABLE& e) { A.val(105, e, 0.0); });
  TemperatureBounds(A, 106, m.T, m);
  A.val(108, m.PHEAD, 0.0);
  A.val(109, m.PHEAD.LOWER(), 0);
  A.spec(110, m.VESHEAD, VQ_SPEC_FIXED);
  A.val(111, m.VESHEAD.VALUE(), 0);
  A.val(112, m.V_, m.V.v());
  A.val(113, m.QR, 0.0);
  // This is only the starting state. Duty runs later and frees QR for options such as LMTD, or
  // when heat arrives on IN_HS and OUT_HS is not connected.
  A.spec(114, m.QR, VQ_SPEC_FIXED);
  // The bounds are symmetric about zero, so the heat may take either sign.
  A.val(115, m.QHT.LOWER(), -10000000000.0);
  A.val(116, m.QHT.UPPER(), 10000000000.0);
  A.spec(117, m.TMED, VQ_SPEC_FIXED);
  TemperatureBounds(A, 118, m.TMED, m);
  A.spec(120, m.UA, VQ_SPEC_FIXED);
  A.spec(121, m.TMED_IN, VQ_SPEC_FIXED);
  TemperatureBounds(A, 122, m.TMED_IN, m);
  // TMED_OUT gets bounds but is not fixed, unlike TMED and TMED_IN. The Dynamic heat option makes
  // it an initial condition at 292.
  TemperatureBounds(A, 124, m.TMED_OUT, m);
  A.spec(126, m.HEATCP, VQ_SPEC_FIXED);
  A.spec(127, m.FL_MED, VQ_SPEC_FIXED);
  A.spec(128, m.MASS_MED, VQ_SPEC_FIXED);
  A.spec(129, m.LAMBDA_HEAT, VQ_SPEC_FIXED);
  A.spec(130, m.STAGEAREA, VQ_SPEC_FIXED);
  A.spec(131, m.HOLE_AREA, VQ_SPEC_FIXED);
  A.spec(132, m.HOLE_DIA, VQ_SPEC_FIXED);
}

// TrayData receives the first number, 133, and has the range up to 164, since Compositions starts
// at 165.
void Trays(Assigner& A, S& m) { vq_column::TrayData(A, m, 133); }

void Compositions(Assigner& A, S& m) {
  const WVValue& components = Components(m);
  // With four components each fraction starts at 0.25, so a composition sums to one before
  // anything is solved.
  Even(A, 165, m.Y, components, components);
  Even(A, 166, m.X, components, components);
  Even(A, 167, m.YM, components, components);
  Even(A, 168, m.XM, components, components);
  Even(A, 169, m.Z, components, components);
  // The set is its own divisor, so the fractions of each liquid sum to one over COMP3PHASE alone.
  Even(A, 170, m.X1, m.COMP3PHASE.v(), m.COMP3PHASE.v());
  Even(A, 171, m.XM1, m.COMP3PHASE.v(), m.COMP3PHASE.v());
  Even(A, 172, m.X2, m.COMP3PHASE.v(), m.COMP3PHASE.v());
  Even(A, 173, m.XM2, m.COMP3PHASE.v(), m.COMP3PHASE.v());
  for (VQ_IntegerSetIter r(m.REACTIONS.v()); r.Next();) A.val(174, m.RPHASE(r.v()), "L");
  for (VQ_StringSetIter c(components); c.Next();)
    for (VQ_IntegerSetIter r(m.REACTIONS.v()); r.Next();) A.spec(175, m.COEF(c.v(), r.v()), VQ_SPEC_FIXED);
  A.spec(176, m.RESTIMEL, VQ_SPEC_FIXED);
  A.spec(177, m.RESTIMEV, VQ_SPEC_FIXED);
  // The four work vectors follow index sets 36 to 39, sized from NINT, NREAL, NINTB and NREALB.
  // Elements are fixed here but given no value.
  FixWork(A, 178, m.INTV, m.VQ_INTV_SET1);
  FixWork(A, 179, m.REALV, m.VQ_REALV_SET1);
  FixWork(A, 180, m.INTBV, m.VQ_INTBV_SET1);
  FixWork(A, 181, m.REALBV, m.VQ_REALBV_SET1);
  // A reactive holdup fixed by the user makes the ratio the unknown, and the other way round.
  if (m.MLR.SPEC().v() == VQ_SPEC_FIXED) A.spec(182, m.LHOLD_RAT, VQ_SPEC_FREE);
  else A.spec(183, m.LHOLD_RAT, VQ_SPEC_FIXED);
  // One of 184 and 185 runs, never both: a fixed MVR frees the ratio, and any other spec leaves
  // the ratio fixed.
  if (m.MVR.SPEC().v() == VQ_SPEC_FIXED) A.spec(184, m.VHOLD_RAT, VQ_SPEC_FREE);
  else A.spec(185, m.VHOLD_RAT, VQ_SPEC_FIXED);
}

namespace {
// The feeds above the stage and those on it are initialised alike, nine statements from n.
struct FeedArrays {
  // Pointers to members keep the tables independent of a particular stage; FeedInitials binds them
  // to the one it is given.
  VQ_STRINGSET S::*feeds;
  // Arrays with two indices take the component first and the feed second, the order EvenPerFeed
  // uses.
  VQ_ARRAY_SS<VQ_MOLEFRACTION> S::*x;
  VQ_ARRAY_SS<VQ_MOLEFRACTION> S::*y;
  VQ_ARRAY_S<VQ_TEMPERATURE> S::*t;
  VQ_ARRAY_S<VQ_POS_LARGE> S::*ratio;
  VQ_ARRAY_SS<VQ_MOLEFRACTION> S::*x1;
  VQ_ARRAY_SS<VQ_MOLEFRACTION> S::*x2;
  VQ_ARRAY_SS<VQ_MOLEFRACTION> S::*zt;
};
// The fields are filled by position and several share a type, so swapping X_AB and Y_AB would
// still compile.
const FeedArrays kAbove{&S::ABOVES, &S::X_AB, &S::Y_AB, &S::T_ABC, &S::P_RATAB, &S::X1_AB, &S::X2_AB, &S::ZT_AB};
const FeedArrays kOn{&S::ONS, &S::X_ON, &S::Y_ON, &S::T_ONC, &S::P_RATON, &S::X1_ON, &S::X2_ON, &S::ZT_ON};

void FeedInitials(Assigner& A, int n, S& m, const FeedArrays& f) {
  const WVValue& components = Components(m);
  const WVValue& feeds = (m.*f.feeds).v();
  // The divisor is the number of components, not of feeds: four components and two feeds give
  // eight elements of 0.25.
  EvenPerFeed(A, n, m.*f.x, components, feeds);
  EvenPerFeed(A, n + 1, m.*f.y, components, feeds);
  // Upper and lower bounds have separate loops so that statement n + 2 finishes for every feed
  // before n + 3 begins.
  for (VQ_StringSetIter c(feeds); c.Next();) A.val(n + 2, (m.*f.t)(c.v()).UPPER(), (*m.T_MAX).v());
  for (VQ_StringSetIter c(feeds); c.Next();) A.val(n + 3, (m.*f.t)(c.v()).LOWER(), (*m.T_MIN).v());
  (m.*f.ratio).ForEachOver(feeds, [&](VQ_REALVARIABLE& e) { A.val(n + 4, e, 1.0); });
  (m.*f.ratio).ForEachOver(feeds, [&](VQ_REALVARIABLE& e) { A.spec(n + 5, e, VQ_SPEC_FIXED); });
  // The two liquids of a feed range over the full component list, whereas the stage's own X1 and
  // X2 use COMP3PHASE.
  EvenPerFeed(A, n + 6, m.*f.x1, components, feeds);
  EvenPerFeed(A, n + 7, m.*f.x2, components, feeds);
  EvenPerFeed(A, n + 8, m.*f.zt, components, feeds);
}
}  // namespace

void Feeds(Assigner& A, S& m) {
  // ABOVES has to be filled before FeedInitials loops over it; with no feed connected, 187 to 195
  // assign nothing. Index set 59 also asks whether it is empty.
  A.val(186, m.ABOVES, m.FAB.CONNECTIONS().v());
  FeedInitials(A, 187, m, kAbove);
  // ONS comes from the column or the user; the stage only counts it and initialises over it.
  A.val(196, m.NONS, SizeOfSet(m.ONS.v()));
  // The nine statements from 197 end at 205, just before Subcooling starts at 206.
  FeedInitials(A, 197, m, kOn);
}

void Subcooling(Assigner& A, S& m) {
  const WVValue& components = Components(m);
  const int panels = m.NHYPASS.v();
  // Any one of three conditions is enough: 1 to 6 panels, Murphree efficiency, or a flooding
  // calculation on stage type 0. A count of 0 or 7 does not qualify by itself.
  const bool hydraulics = (panels >= 1 && panels <= 6) || Is(m.EFFTYPE, "Murphree") ||
                          (Is(m.FLOOD_CALC, "Yes") && m.STAGETYPE.v() == 0);
  if (hydraulics && NotEmpty(m.ONS)) A.val(206, m.COMPKOVEL, components);
  // The divisor is the full list even though the loop runs over COMPKOVEL. After 206 the two are
  // the same, so the fractions sum to one.
  Even(A, 207, m.Y_HYT, m.COMPKOVEL.v(), components);
  TemperatureBounds(A, 208, m.TV_HYT, m);
  A.spec(210, m.DELTA_T_SUB, VQ_SPEC_FIXED);
  TemperatureBounds(A, 211, m.TL_SUB, m);
  // COMPSUB is both range and divisor, so nothing is assigned or divided when it is empty, as
  // after SCOPT "None".
  Even(A, 213, m.X1S, m.COMPSUB.v(), m.COMPSUB.v());
  Even(A, 214, m.X2S, m.COMPSUB.v(), m.COMPSUB.v());
  Even(A, 215, m.X_SUB, components, components);
  A.val(216, m.FL1DIST_DRWR, 0.0);
  A.val(217, m.FL2DIST_DRWR, 0.0);
  A.val(218, m.FML1DIST_DRWR, 0.0);
  A.spec(219, m.FML1DIST_DRWR, VQ_SPEC_FIXED);
  A.val(220, m.FML2DIST_DRWR, 0.0);
  A.spec(221, m.FML2DIST_DRWR, VQ_SPEC_FIXED);
  // Each liquid draw starts at 1.0 and the next statement fixes it; with no draws neither loop
  // runs.
  m.FML.ForEachOver(m.LIQDRAWS.v(), [&](VQ_REALVARIABLE& e) { A.val(222, e, 1.0); });
  m.FML.ForEachOver(m.LIQDRAWS.v(), [&](VQ_REALVARIABLE& e) { A.spec(223, e, VQ_SPEC_FIXED); });
  Even(A, 224, m.X1D, components, components);
  Even(A, 225, m.X2D, components, components);
  A.spec(226, m.EQUIPMASS, VQ_SPEC_FIXED);
  A.val(227, m.EQUIPMASS, 0.0);
  A.spec(228, m.EQUIPCP, VQ_SPEC_FIXED);
  A.val(229, m.EQUIPCP, 0.5);
  A.val(230, m.QENV, 0.0);
  A.spec(231, m.UENV, VQ_SPEC_FIXED);
  A.val(232, m.UENV, 0.0005);
}

}  // namespace stage_assign
