// The reactor's sum rows, its exported sums, and its unions of names and of chain lengths.
#include "pvc_sums.h"

#include "pvc_assign.h"

namespace pvc_sums {

namespace {
using M = VQ_PVC;
using vq_frame::Finder;
using vq_frame::Index;
using Loop = vq_frame::Loop<M>;

// The set is written as an expression in m and looked up only when the lambda is called, so the
// constant table kLists holds no reactor's data and one row serves every VQ_PVC object.
#define PVC_LOOP(SET) Loop{[](M& m) -> VQ_Set& { return SET; }}
// A set taken intersected with itself, as the equation states it.
#define PVC_ITSELF(SET) Loop{[](M& m) -> VQ_Set& { return SET; }, false, -1, Loop::kItself}
// Builds the accessor of one factor: x carries the indexes of the loops around the list, at those
// of the list's own loops, outermost first. PVC_AT(m.MSG, at[0].name, "SFLOW") thus becomes
// f(m.MSG, at[0].name, "SFLOW"). Either array may go unread in a row, hence maybe_unused.
#define PVC_AT(ARRAY, ...)                                                                                  \
  [](M& m, [[maybe_unused]] const Index* x, [[maybe_unused]] const Index* at, Finder& f) -> VQ_VarParam* { \
    return f(ARRAY, __VA_ARGS__);                                                                           \
  }
// A feed's own variable: the loop runs over the connections, so its port is there.
#define PVC_FEED(MEMBER)                                                                                  \
  [](M& m, const Index*, const Index* at, Finder&) -> VQ_VarParam* {                                      \
    return &m.IN_F.CONNECTION(at[0].name).MEMBER;                                                         \
  }
#define PVC_COMPONENTS PVC_LOOP(m.ComponentList().Components())
#define PVC_SEGMENTS PVC_LOOP(m.SEGMENTS)
}  // namespace

// Rows are matched to enum Lists by position alone, so a row added, dropped or moved here needs
// the same change there; a swap still compiles and sums the wrong terms. The number after the
// loops is their count, and "*ab" multiplies the two accessors a and b. In the side-reaction row
// the second loop depends on the first: with at[0].number at 2, it runs over SIDERXN(2).PHASES and
// reads IRXNMODEL(2).RATE.
const List kLists[kListCount] = {
    {{PVC_ITSELF(m.SEGMENTS)}, 1, "*ab", {PVC_AT(m.SFRAC, at[0].name), PVC_AT(m.MWSG, at[0].name)}},
    {{PVC_ITSELF(m.IN_F.CONNECTIONS())}, 1, "*ab",
     {PVC_FEED(F), PVC_AT(m.IN_F.CONNECTION(at[0].name).Z, x[0].name)}},
    {{PVC_ITSELF(m.IN_F.CONNECTIONS())}, 1, "*ab", {PVC_FEED(F), PVC_FEED(H)}},
    {{PVC_ITSELF(m.SEGMENTS)}, 1, "*ab", {PVC_AT(m.MWSG, at[0].name), PVC_AT(m.SFRAC, at[0].name)}},
    {{PVC_LOOP(m.MONSET)}, 1, "a", {PVC_AT(m.MMC, at[0].name)}},
    {{PVC_COMPONENTS}, 1, "a", {PVC_AT(m.MC, at[0].name)}},
    {{PVC_COMPONENTS}, 1, "a", {PVC_AT(m.MMC, at[0].name)}},
    {{Loop{nullptr, true, -1, Loop::kPlain, 0, [](M& m) -> VQ_INTEGERPARAMETER& { return m.NSIDERXNS; }},
      Loop{nullptr, false, -1, Loop::kPlain, 0, nullptr,
           [](M& m, const Index* at) -> VQ_Set& { return m.SIDERXN(at[0].number).PHASES; }}},
     2,
     "a",
     {PVC_AT(m.IRXNMODEL(at[0].number).RATE, at[1].name, x[0].name)}},
    {{PVC_COMPONENTS}, 1, "a", {PVC_AT(m.ZM, at[0].name)}},
    {{PVC_SEGMENTS, PVC_LOOP(m.SEGATTS)}, 2, "a", {PVC_AT(m.MSG, at[0].name, at[1].name)}},
    {{PVC_COMPONENTS}, 1, "a", {PVC_AT(m.XP, at[0].name)}},
    {{PVC_SEGMENTS}, 1, "a", {PVC_AT(m.SFLOWC, at[0].name)}},
    {{PVC_SEGMENTS}, 1, "a", {PVC_AT(m.MSG, at[0].name, "SFLOW")}},
};

}  // namespace pvc_sums

#define PVC_SUM(N, ITERS, ROW) VQ_SIGMA_DEFINE(VQ_PVC, pvc_sums, N, ITERS, ROW)
VQ_PVC_SUMS(PVC_SUM)

// An element not made yet reads as the empty text, which the callers drop.
#define PVC_UNION(N, COUNT, NAMES)                                                           \
  VQ_SetValue& VQ_PVC::UnionFn##N() {                                                        \
    static VQ_SetValue result(WVValue::kSet);                                                \
    return vq_frame::UniteRange(result, COUNT.v(), [&](int i) { return NAMES(i).v(); });     \
  }
VQ_PVC_NAME_UNIONS(PVC_UNION)

VQ_SetValue& VQ_PVC::UnionFn232148408() {
  // One static set serves all reactors: it outlives the call, so a reference to it can be
  // returned, but a later call works on the same object, so a caller that keeps the value must
  // copy it.
  static VQ_SetValue result(WVValue::kSet);
  return pvc_assign::UniteGrid(result, *this);
}
