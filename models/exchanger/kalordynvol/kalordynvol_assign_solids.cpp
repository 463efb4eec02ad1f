// The solids' defaults and interval bounds (248 to 254), then, with solids present, the
// specifications of the NC holdups (255 to 260, with NC solids) and of the CI holdups (261 to 272,
// with CI solids).
#include "kalordynvol_assign.h"

namespace kalordynvol {

namespace {
// Every element of a holdup over a component set and an attribute set is an initial value; the
// attribute set is read anew for each component.
template <class A>
void Initial(Assigner& assigner, int n, A& holdups, const WVValue& components, const WVValue& attributes) {
  for (VQ_StringSetIter c(components); c.Next();)
    for (VQ_StringSetIter a(attributes); a.Next();) assigner.spec(n, holdups(c.v(), a.v()), VQ_SPEC_INITIAL);
}

// The intervals 1 to the count, as the index-set block made them from the same count in this call:
// a count past the runtime's cap is refused there, naming its statement and set, and no loop is
// ever built over it.
void Intervals(Assigner& A, int n, VQ_ARRAY_I<VQ_POS_LARGE>& w, VQ_INTEGERSET& intervals) {
  w.ForEachOver(intervals.v(), [&](VQ_Variable& e) { A.spec(n, e, VQ_SPEC_INITIAL); });
}
void Floors(Assigner& A, int n, VQ_ARRAY_I<VQ_POS_LARGE>& w, VQ_INTEGERSET& intervals) {
  w.ForEachOver(intervals.v(), [&](VQ_REALVARIABLE& e) { A.val(n, e.LOWER(), -1); });
}

// The NC holdups: its components, its intervals and its analyses, of which the proximate lacks the
// ash and the ultimate the sulfur, each following from the others.
void NcHoldups(Assigner& A, K& m) {
  m.M_NC.ForEachOver(m.NCSOLIDS.Components().v(), [&](VQ_Variable& e) { A.spec(255, e, VQ_SPEC_INITIAL); });
  Intervals(A, 256, m.WM_NC, m.VQ_WM_NC_SET1);
  for (VQ_StringSetIter c((*m.PROXANALCOMPS).v()); c.Next();) {
    VQ_StrSetValue attributes((*m.PROXANALATTS).v());
    attributes -= "ASH";
    for (VQ_StringSetIter a(attributes); a.Next();) A.spec(257, m.MPROX(c.v(), a.v()), VQ_SPEC_INITIAL);
  }
  for (VQ_StringSetIter c((*m.ULTANALCOMPS).v()); c.Next();) {
    VQ_StrSetValue attributes((*m.ULTANALATTS).v());
    attributes -= "SULFUR";
    for (VQ_StringSetIter a(attributes); a.Next();) A.spec(258, m.MULT(c.v(), a.v()), VQ_SPEC_INITIAL);
  }
  Initial(A, 259, m.MSULF, (*m.SULFANALCOMPS).v(), (*m.SULFANALATTS).v());
  Initial(A, 260, m.MGEN, (*m.GENANALCOMPS).v(), (*m.GENANALATTS).v());
}

void CiHoldups(Assigner& A, K& m) {
  m.M_CI.ForEachOver(m.CISOLIDS.Components().v(), [&](VQ_Variable& e) { A.spec(261, e, VQ_SPEC_INITIAL); });
  Intervals(A, 262, m.WM_CI, m.VQ_WM_CI_SET1);
  for (int k = 0; k < 10; ++k) {
    const UserAttribute& u = kUserAttributes[k];
    Initial(A, 263 + k, m.*u.held, (*(m.*u.components)).v(), (*m.CAUSRATTS).v());
  }
}
}  // namespace

void Solids(Assigner& A, K& m) {
  A.val(248, m.VCI, 0.0);
  A.val(249, m.VNC, 0.0);
  A.val(250, m.PSDCI, 0);
  A.val(251, m.PSDNC, 0);
  A.val(252, m.RHOM_NC, 1);
  Floors(A, 253, m.WM_NC, m.VQ_WM_NC_SET1);
  Floors(A, 254, m.WM_CI, m.VQ_WM_CI_SET1);
  if (!SameText(m.SOLIDSPRESENT.v(), "Yes")) return;
  if (m.NCSOLID.v() != WVValue(8)) NcHoldups(A, m);
  if (m.CISOLID.v() != WVValue(8)) CiHoldups(A, m);
}

}  // namespace kalordynvol
