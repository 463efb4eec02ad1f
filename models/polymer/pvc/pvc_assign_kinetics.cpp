// The kinetics elements and the initiator database (169 to 239): the monomer phase takes the
// radical counts and exponents of the polymer phase, and every rate constant of its thirteen
// families is left free, each array over its loop sets in index order.
#include "pvc_assign.h"

namespace pvc_assign {

namespace {
// A set of the kinetics, its own or the reactor's that its handle reaches.
VQ_Set& Of(VQ_Set& set) { return set; }
VQ_Set& Of(VQ_External<VQ_STRINGSET>& set) { return *set; }

// f(members...) for every combination of the sets' members, the first set outermost; each set is
// read where its loop starts.
template <class F>
void Over(F&& f) {
  f();
}
template <class F, class... Rest>
void Over(F&& f, VQ_Set& first, Rest&... rest) {
  for (VQ_StringSetIter i(first.v()); i.Next();) {
    const char* member = i.v();
    Over([&](auto... inner) { f(member, inner...); }, rest...);
  }
}

template <class Array, class... Sets>
void Free(Assigner& A, int n, Array& x, Sets&... sets) {
  Over([&](auto... ix) { A.spec(n, x(ix...), VQ_SPEC_FREE); }, sets...);
}

// The families of rate constants by reaction type: first number, code and loop sets outermost
// first; the four arrays K0_, AE_, AV_ and TR_ take the numbers in turn.
#define VQ_PVC_RATE_FAMILIES_A(X) \
  X(171, ID, IDSET, INISET)       \
  X(175, SI, SISET, MONSET, CINISET)
#define VQ_PVC_RATE_FAMILIES_B(X)       \
  X(183, CI, CISET, MONSET)             \
  X(187, CP, CPSET, MONSET, MONSET)     \
  X(191, CTM, CTMSET, MONSET, MONSET)   \
  X(195, TC, TCSET, MONSET, MONSET)     \
  X(199, TD, TDSET, MONSET, MONSET)     \
  X(203, CTA, CTASET, MONSET, AGSET)    \
  X(207, CX, CXSET, MONSET, INHSET)     \
  X(211, IDC, IDCSET, INISET, CATSET)   \
  X(215, CTP, CTPSET, MONSET, MONSET)   \
  X(219, CTS, CTSSET, MONSET, SOLSET)   \
  X(223, BS, BSSET, MONSET)             \
  X(227, SCB, SCBSET, MONSET, MONSET)
#define VQ_PVC_SET(NAME) Of(k.NAME)
#define VQ_PVC_SETS_2(S1, S2) VQ_PVC_SET(S1), VQ_PVC_SET(S2)
#define VQ_PVC_SETS_3(S1, S2, S3) VQ_PVC_SET(S1), VQ_PVC_SET(S2), VQ_PVC_SET(S3)
#define VQ_PVC_PICK(_1, _2, _3, NAME, ...) NAME
#define VQ_PVC_SETS(...) VQ_PVC_PICK(__VA_ARGS__, VQ_PVC_SETS_3, VQ_PVC_SETS_2, )(__VA_ARGS__)
#define VQ_PVC_FAMILY(N, CODE, ...)                      \
  Free(A, N, k.K0_##CODE, VQ_PVC_SETS(__VA_ARGS__));     \
  Free(A, N + 1, k.AE_##CODE, VQ_PVC_SETS(__VA_ARGS__)); \
  Free(A, N + 2, k.AV_##CODE, VQ_PVC_SETS(__VA_ARGS__)); \
  Free(A, N + 3, k.TR_##CODE, VQ_PVC_SETS(__VA_ARGS__));
}  // namespace

void Kinetics(Assigner& A, P& m) {
  VQ_PVC_FREERADICAL& k = m.FR_M(1);
  VQ_PVC_FREERADICAL& p = m.FR_P(1);
  for (VQ_StringSetIter i = Common((*k.INISET).v(), (*p.INISET).v()); i.Next();)
    A.val(169, k.NRAD(i.v()), p.NRAD(i.v()).v());
  for (VQ_StringSetIter i((*k.INISET).v()); i.Next();) A.spec(170, k.EFF(i.v()), VQ_SPEC_FREE);
  VQ_PVC_RATE_FAMILIES_A(VQ_PVC_FAMILY)
  A.val(179, k.A_SI, p.A_SI.v());
  A.val(180, k.B_SI, p.B_SI.v());
  A.val(181, k.C_SI, p.C_SI.v());
  A.spec(182, k.HNU_SI, VQ_SPEC_FREE);
  VQ_PVC_RATE_FAMILIES_B(VQ_PVC_FAMILY)
  A.spec(231, m.RADICALEFFICIENCY, VQ_SPEC_FIXED);
  A.val(232, m.RADICALEFFICIENCY, 1);
  for (VQ_StringSetIter i((*p.INISET).v()); i.Next();) A.spec(233, p.EFF(i.v()), VQ_SPEC_FREE);
}

void Initiators(Assigner& A, P& m) {
  A.val(234, m.DBNINI, 1);
  VQ_SetValue& names = m.UnionFn232467088();
  names -= "";
  A.val(235, m.INITIATORSET, names);
  for (VQ_StringSetIter s(m.INISET.v()); s.Next();) A.val(236, m.INITYPE(s.v()).VALID(), m.INITIATORSET.v());
  for (VQ_StringSetIter s(m.INISET.v()); s.Next();) A.val(237, m.INITYPE(s.v()), "Custom");
  A.val(238, m.INITIATORPARTITION.VALID(), VQ_StrSetValue("Correlation\"Fixed\""));
  A.val(239, m.INITIATORPARTITION, "Fixed");
}

}  // namespace pvc_assign
