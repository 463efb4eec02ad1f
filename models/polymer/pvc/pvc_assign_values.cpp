// The heating medium, cumulative and equipment values, the chain-length grid of the
// distribution, the ports' sets and the switches with their option lists (89 to 168).
#include <cmath>

#include "frame/polymer_sets.h"
#include "pvc_assign.h"

namespace pvc_assign {

namespace {
// The one place where the grid's inputs are gathered. It is built again at each call, so the point
// count, the union and the assignments work from the same settings.
vq_polymer::Samples Sampling(P& m) {
  return {m.RARRAY, *m.NPOINTS, *m.UPPER, Is(*m.DISTRIBUTION, "On")};
}
}  // namespace

// IndexSets uses this count as the upper end of the index set of the chain-length array.
int GridPoints(P& m) { return Sampling(m).Points(); }

VQ_SetValue& UniteGrid(VQ_SetValue& result, P& m) { return Sampling(m).Unite(result); }

void Holdups(Assigner& A, P& m) {
  A.spec(89, m.T_MED, VQ_SPEC_FIXED);
  A.spec(90, m.T_MED_IN, VQ_SPEC_FIXED);
  A.spec(91, m.UA, VQ_SPEC_FIXED);
  A.spec(92, m.HEATCP, VQ_SPEC_FIXED);
  A.spec(93, m.FL_MED, VQ_SPEC_FIXED);
  // A running total: it starts from zero and is integrated, and the bound of 1e20 keeps the
  // default limit out of its way. FL_MEDCUM is treated alike.
  A.spec(94, m.QCUM, VQ_SPEC_INITIAL);
  A.val(95, m.QCUM, 0);
  A.val(96, m.QCUM.UPPER(), 1e20);
  A.spec(97, m.FL_MEDCUM, VQ_SPEC_INITIAL);
  A.val(98, m.FL_MEDCUM, 0);
  A.val(99, m.FL_MEDCUM.UPPER(), 1e20);
  A.spec(100, m.EQUIPMASS, VQ_SPEC_FIXED);
  A.val(101, m.EQUIPMASS, 0.0);
  A.spec(102, m.EQUIPCP, VQ_SPEC_FIXED);
  A.val(103, m.EQUIPCP, 0.5);
  A.val(104, m.QENV, 0.0);
  A.spec(105, m.UENV, VQ_SPEC_FIXED);
  A.val(106, m.UENV, 0.0005);
  // The imposed rates are fixed at zero, so by default they add nothing to or take nothing from
  // any component.
  for (VQ_StringSetIter c(Components(m)); c.Next();) A.val(107, m.FIXRATES(c.v()), 0);
  for (VQ_StringSetIter c(Components(m)); c.Next();) A.spec(108, m.FIXRATES(c.v()), VQ_SPEC_FIXED);
  for (VQ_StringSetIter a(m.ATTS.v()); a.Next();) A.spec(109, m.FIXRSC(a.v()), VQ_SPEC_FIXED);
  for (VQ_StringSetIter s(m.SEGMENTS.v()); s.Next();)
    for (VQ_StringSetIter a(m.SEGATTS.v()); a.Next();) A.spec(110, m.FIXRSG(s.v(), a.v()), VQ_SPEC_FIXED);
  // Values only; Running makes both masses initial conditions, which Initialising does not do.
  A.val(111, m.MASS_POL_MON, 0);
  A.val(112, m.MASS_POL_POL, 0);
  A.spec(113, m.TMOMC, VQ_SPEC_FIXED);
  A.val(114, m.TMOMC, 0);
  A.val(115, m.DPN.UPPER(), 1e20);
  A.val(116, m.DPW.UPPER(), 1e20);
  A.val(117, m.DPZ.UPPER(), 1e20);
  A.val(118, m.MWN.LOWER(), 0);
  A.val(119, m.MWW.LOWER(), 0);
  A.val(120, m.MWZ.LOWER(), 0);
}

// Order matters: RSET is reset, the sampled lengths are assigned, and their union then becomes
// RSET. The loops below run over that set, so they do nothing when it is empty.
void Grid(Assigner& A, P& m) {
  A.val(121, m.RSET, VQ_SetValue(WVValue::kSet));
  Sampling(m).Assign(A, 122, m);
  A.val(123, m.RSET, m.UnionFn232148408());
  for (VQ_IntegerSetIter r(m.RSET.v()); r.Next();) {
    A.val(124, m.N(r.v()), r.v());
    // The index doubles as the chain length: element 1000 gets N of 1000 and LOGN of 3. The
    // logarithm needs lengths of at least 1 to stay at zero or above.
    A.val(125, m.LOGN(r.v()), std::log10(static_cast<double>(r.v())));
  }
  // Allows values a little below zero, which a bound of 0 would forbid, though a weight fraction
  // itself is never negative.
  for (VQ_IntegerSetIter r(m.RSET.v()); r.Next();) A.val(126, m.W(r.v()).LOWER(), -1);
  for (VQ_IntegerSetIter r(m.RSET.v()); r.Next();) A.spec(127, m.WM(r.v()), VQ_SPEC_INITIAL);
  for (VQ_IntegerSetIter r(m.RSET.v()); r.Next();) A.val(128, m.WM(r.v()), 0);
  for (VQ_IntegerSetIter r(m.RSET.v()); r.Next();) A.val(129, m.WC_INST(r.v()).LOWER(), -1);
  for (VQ_IntegerSetIter r(m.RSET.v()); r.Next();) A.val(130, m.WINST_M(r.v()), 1e-10);
  for (VQ_IntegerSetIter r(m.RSET.v()); r.Next();) A.val(131, m.WINST_M(r.v()).LOWER(), -1);
  for (VQ_IntegerSetIter r(m.RSET.v()); r.Next();) A.val(132, m.WINST_P(r.v()), 1e-10);
  for (VQ_IntegerSetIter r(m.RSET.v()); r.Next();) A.val(133, m.WINST_P(r.v()).LOWER(), -1);
  // HeatTransfer reads this value when it fills W, so changing it moves the peak of the starting
  // distribution.
  A.val(134, m.ITAU, 0.0002);
  A.val(135, m.IBETA, 0.0001);
  // Both jacket ports take the list named by COOLING, which Species sets to "Water", so Species
  // has to run first.
  A.val(136, m.IN_J.ComponentList(), m.COOLING.v().v());
  A.val(137, m.OUT_J.ComponentList(), m.COOLING.v().v());
  // The product port takes the reactor's own segment and attribute sets, so its arrays match those
  // of the reactor. Species must have filled the sets by now.
  A.val(138, m.OUT_L.SEGMENTS, m.SEGMENTS.v());
  A.val(139, m.OUT_L.ATTS, m.ATTS.v());
  A.val(140, m.OUT_L.SEGATTS, m.SEGATTS.v());
}

void Switches(Assigner& A, P& m) {
  // Read twice after this: AssignValues picks the run-mode block by it, and the second pass of
  // IndexSets sizes VQ_PFLASH4_SET1 by it.
  A.val(141, m.INIT_MODE, "No");
  A.val(142, m.INIT_POLYMER, "No");
  A.val(143, m.LEVEL_CALC, "Yes");
  A.val(144, m.REVERSE_VENT, "Yes");
  A.val(145, m.VENT_VALVE, "Yes");
  A.val(146, m.INSTANTANEOUSPROPS, "No");
  A.val(147, m.TARGET, 72);
  A.val(148, m.PARTITION, "No");
  // In these lists each name is closed by a double quote, including the last.
  A.val(149, m.FLORYCHI.VALID(), VQ_StrSetValue("Correlation\"Fixed\"Partition\""));
  A.val(150, m.FLORYCHI, "Correlation");
  A.val(151, m.EBAL, "Yes");
  for (VQ_StringSetIter c(Components(m)); c.Next();) A.val(152, m.ZM(c.v()), 0);
  // Each loop takes the difference afresh.
  auto nonPolymer = [&] { return VQ_StringSetIter(Less(Components(m), {&m.POLYMER.v()})); };
  // KP and KP2 are indexed by the components less the polymer, so a loop over the full list would
  // ask for an element outside their index sets. The zeros in KP are replaced by role in Custom.
  for (VQ_StringSetIter c = nonPolymer(); c.Next();) A.val(153, m.KP(c.v()), 0);
  for (VQ_StringSetIter c = nonPolymer(); c.Next();) A.val(154, m.KP(c.v()).LOWER(), 0);
  // Close to the largest double, about 1.8e308, so in practice there is no upper limit.
  for (VQ_StringSetIter c = nonPolymer(); c.Next();) A.val(155, m.KP(c.v()).UPPER(), 1e300);
  for (VQ_StringSetIter c = nonPolymer(); c.Next();) A.val(156, m.KP2(c.v()), 0);
  for (VQ_StringSetIter c = nonPolymer(); c.Next();) A.val(157, m.KP2(c.v()).LOWER(), 0);
  for (VQ_StringSetIter c = nonPolymer(); c.Next();) A.val(158, m.KP2(c.v()).UPPER(), 1e300);
  for (VQ_StringSetIter c(Components(m)); c.Next();) A.val(159, m.GAM_P(c.v()).UPPER(), 1e300);
  for (VQ_StringSetIter c(Components(m)); c.Next();) A.val(160, m.GAM_A(c.v()).UPPER(), 1e300);
  A.val(161, m.TAU_KPY, 0.01);
  A.val(162, m.KTC, 1e10);
  // The scale equals the value, so the scaled variable starts at 1 rather than at 1e10.
  A.val(163, m.KTC.SCALE(), 1e10);
  A.val(164, m.CHARGESPEC.VALID(), VQ_StrSetValue("Composition\"Holdups\""));
  // Charge branches on this choice, so by default each component's holdup is given and the total
  // is free.
  A.val(165, m.CHARGESPEC, "Holdups");
  A.val(166, m.PROPMETHOD.VALID(), VQ_StrSetValue("Correlation\"Rigorous\""));
  A.val(167, m.PROPMETHOD, "Correlation");
  A.val(168, m.POLMETHOD, "Equation");
}

}  // namespace pvc_assign
