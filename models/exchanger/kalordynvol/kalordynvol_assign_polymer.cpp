// The true-components specifications, the outlet flows' bounds and the polymer defaults (193 to
// 215), and with the polymer switch on the hand-over of the polymer moments to the sub-model that
// the phases name and the outlet's chain-length distribution (216 to 247).
#include <cmath>

#include "kalordynvol_assign.h"

namespace kalordynvol {

namespace {
// A specification for every element of an array over the members of its sets, outer set first;
// an inner set is read anew for each outer member.
template <class A>
void SpecAll(Assigner& assigner, int n, A& array, const WVValue& first, const WVValue& second) {
  for (VQ_StringSetIter a(first); a.Next();)
    for (VQ_StringSetIter b(second); b.Next();) assigner.spec(n, array(a.v(), b.v()), VQ_SPEC_INITIAL);
}
template <class A>
void SpecBySite(Assigner& assigner, int n, A& array, const WVValue& sites, const WVValue& attributes) {
  for (VQ_IntegerSetIter i(sites); i.Next();)
    for (VQ_StringSetIter a(attributes); a.Next();) assigner.spec(n, array(i.v(), a.v()), VQ_SPEC_INITIAL);
}

// The five statements from n that hand a sub-model the polymer moments; element 1 is addressed
// whatever the index sets hold, and an absent one is the array's stand-in, which refuses them.
template <class X>
void HandOver(Assigner& A, int n, X& sub, K& m) {
  A.val(n, sub.POLYMERPROP, "yes");
  A.val(n + 1, sub.SEGMENTS, m.SEGMENTS.v());
  A.val(n + 2, sub.ZMOM, m.ZMOMC.v());
  for (VQ_StringSetIter s = Common(sub.SEGMENTS.v(), m.SEGMENTS.v()); s.Next();)
    A.val(n + 3, sub.SFLOW(s.v()), m.SFLOWC(s.v()).v());
  A.val(n + 4, sub.SMOM, m.SMOMC.v());
}
}  // namespace

void Specifications(Assigner& A, K& m) {
  if (SameText(m.TRUECOMPS.v(), "YES")) {
    m.MC.ForEachOver(m.ComponentList().Components().v(), [&](VQ_Variable& e) { A.spec(193, e, VQ_SPEC_FREE); });
    A.spec(194, m.E, VQ_SPEC_FREE);
    A.spec(195, m.T, VQ_SPEC_INITIAL);
  }
  // The outlet may turn only in a reverse-flow simulation that is pressure driven.
  if (Not((*m.GLOBALRFLOW).v() && m.PDRIVEN.v())) {
    VQ_REALVARIABLE* const outlets[] = {&m.F_OUTR, &m.FL_OUT, &m.FL1_OUT, &m.FL2_OUT, &m.FV_OUT};
    for (int k = 0; k < 5; ++k) A.val(196 + k, outlets[k]->LOWER(), 0.0);
  }
  VQ_COMPONENTLISTNAME& list = m.ComponentList();
  A.val(201, m.POLYMER, list.Option("POLYMER").v());
  A.val(202, m.CATALYST, list.Option("CATALYST").v());
  A.option(203, m.SEGMENTS, list, "SEGMENTS");
  A.val(204, m.POLYMERPROP, false);
  A.val(205, m.CATALYSTPROP, false);
  A.val(206, m.ITAU, 2e-4);
  A.val(207, m.IBETA, 1e-4);
  m.IN_F_W.ForEachOver(m.RSET.v(), [&](VQ_REALVARIABLE& e) { A.val(208, e.LOWER(), -1); });
  m.OUT_P_POLSCALAR.ForEachOver(m.ATTS.v(), [&](VQ_Variable& e) { A.spec(209, e, VQ_SPEC_INITIAL); });
  SpecAll(A, 210, m.OUT_P_POLSEG, m.SEGMENTS.v(), m.SEGATTS.v());
  SpecBySite(A, 211, m.OUT_P_POLSITE, m.SITES.v(), m.SITEATTS.v());
  for (VQ_StringSetIter s(m.SEGMENTS.v()); s.Next();)
    for (VQ_IntegerSetIter i(m.SITES.v()); i.Next();)
      for (VQ_StringSetIter a(m.SITESEGATTS.v()); a.Next();)
        A.spec(212, m.OUT_P_POLSITESEG(s.v(), i.v(), a.v()), VQ_SPEC_INITIAL);
  m.OUT_P_CATSCALAR.ForEachOver(m.CATATTS.v(), [&](VQ_Variable& e) { A.spec(213, e, VQ_SPEC_INITIAL); });
  SpecBySite(A, 214, m.OUT_P_CATSITE, m.SITES.v(), m.CATSITEATTS.v());
  m.OUT_P_W.ForEachOver(m.RSET.v(), [&](VQ_REALVARIABLE& e) { A.val(215, e.LOWER(), -1); });
}

void Polymer(Assigner& A, K& m) {
  if (SameText(m.VALIDPHASES.v(), "Vapor-Liquid")) HandOver(A, 216, m.PFLASH2(1), m);
  else if (SameText(m.VALIDPHASES.v(), "Vapor-Liquid-FreeWater")) HandOver(A, 221, m.PFLASH2W(1), m);
  else if (SameText(m.VALIDPHASES.v(), "Vapor-Liquid-Liquid")) HandOver(A, 226, m.PFLASH3(1), m);
  else if (SameText(m.VALIDPHASES.v(), "Vapor-Only")) HandOver(A, 231, m.PVAP(1), m);
  else if (SameText(m.VALIDPHASES.v(), "Liquid-Only")) HandOver(A, 236, m.PLIQ(1), m);
  else if (SameText(m.VALIDPHASES.v(), "Liquid-FreeWater")) HandOver(A, 241, m.PLIQW(1), m);
  if (!SameText((*m.DISTRIBUTION).v(), "On")) return;
  m.OUT_P_W.ForEachOver(m.RSET.v(), [&](VQ_Variable& e) { A.spec(246, e, VQ_SPEC_INITIAL); });
  // The most probable distribution with parameter ITAU, not normalised over RSET: w(i) depends on
  // i and ITAU alone, computed in this order.
  for (VQ_IntegerSetIter i(m.RSET.v()); i.Next();) {
    const double w = (square(m.ITAU.v()) * static_cast<double>(i.v())) * std::exp(-(m.ITAU.v() * i.v()));
    A.val(247, m.OUT_P_W(i.v()), w);
  }
}

}  // namespace kalordynvol
