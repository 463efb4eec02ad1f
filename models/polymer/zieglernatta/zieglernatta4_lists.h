// The pieces the kinetics' equation sources build their reaction-rate lists from: the sets a list
// loops over and the elements its items take. Each source names M, Loop, Index and Finder for them.
#pragma once
#include "sums.h"
#include "zieglernatta4.h"

namespace zieglernatta4 {
// The kinetics' items read at most one name and one number of the loops around their list, in
// whichever order the equation's loops come (catalyst and site, site and catalyst): an item takes
// the first two merged.
inline vq_frame::Index Own(const vq_frame::Index* x) {
  return {x[0].name ? x[0].name : x[1].name, x[0].number ? x[0].number : x[1].number};
}

// An attribute's rate: its balance over the attribute's scale, 0.001 on both sides. The
// scale and the rate exist only for a selected attribute: a pass without them fails naming them,
// and the elements its balance needs besides (the other attributes' scales) with them.
template <class Balance>
void Rate(EquationSink& s, VQ_ZIEGLERNATTA4& m, int g, const char* name, VQ_VarParam* rate, const char* code,
          Balance&& balance) {
  auto* scale = s.Element(m.POLSCALES, code);
  Expr net = balance();
  if (rate && scale) s.eq(g, name, R(0.001) * Expr(*rate) - R(0.001) / Expr(*scale) * std::move(net));
}

// An attribute's value: the concentration over its scale is the attribute per mass of its
// component (a catalyst's, the polymer's).
inline void Value(EquationSink& s, VQ_ZIEGLERNATTA4& m, int g, const char* name, VQ_VarParam& sites,
                  VQ_VarParam* attribute, const char* code, const char* c) {
  auto* scale = s.Element(m.POLSCALES, code);
  if (attribute && scale)
    s.eq(g, name, Expr(sites) / Expr(*scale) - Expr(*attribute) * Expr(m.CONC(c)) * Expr((*m.MWS)(c)));
}

}  // namespace zieglernatta4

// Sets as loops: the model's sites, a role or segment set of the structure, a reaction subset.
#define ZN4_SITES Loop<M>{[](M& m) -> VQ_Set& { return m.SITES; }, true}
#define ZN4_ROLE(SET) Loop<M>{[](M& m) -> VQ_Set& { return m.Z().SET; }}
#define ZN4_SUBSET(CODE) Loop<M>{[](M& m) -> VQ_Set& { return (*m.ZN).CODE##SET; }}
#define ZN4_LOOP_SITES ZN4_SITES
#define ZN4_LOOP_CATSET ZN4_ROLE(CATSET)
#define ZN4_LOOP_COCATSET ZN4_ROLE(COCATSET)
#define ZN4_LOOP_MONSET ZN4_ROLE(MONSET)
#define ZN4_LOOP_H2SET ZN4_ROLE(H2SET)
#define ZN4_LOOP_POISET ZN4_ROLE(POISET)
#define ZN4_LOOP_PRECATSET ZN4_ROLE(PRECATSET)
#define ZN4_LOOP_SOLSET ZN4_ROLE(SOLSET)
#define ZN4_LOOP_AGSET ZN4_ROLE(AGSET)
#define ZN4_LOOP_DONSET ZN4_ROLE(DONSET)
#define ZN4_LOOP_TDBSEG ZN4_ROLE(TDBSEG)
#define ZN4_LOOP(SET) ZN4_LOOP_##SET,

// An element at the reaction member and the loops' members (the list's own member last, where
// it has one), of the model's array or of the structure's.
#define ZN4_AT(ARRAY, ...)                                                                  \
  [](M& m, const Index* around, [[maybe_unused]] const Index* at, Finder& f) -> VQ_VarParam* { \
    [[maybe_unused]] const Index x = zieglernatta4::Own(around);                              \
    return f(ARRAY, __VA_ARGS__);                                                             \
  }
// The same with the array and its indices in one list, as a row's macro passes them on unpacked.
#define ZN4_AT_ALL(...) ZN4_AT(__VA_ARGS__)
#define ZN4_UNPACK(...) __VA_ARGS__
#define ZN4_IX_SI at[0].name, at[1].number
#define ZN4_IX_SIS at[0].name, at[1].number, at[2].name
#define ZN4_IX_SISS at[0].name, at[1].number, at[2].name, at[3].name
#define ZN4_IX_SSS at[0].name, at[1].name, at[2].name
// Catalyst activation: K_ACC(a, p, c) * CONC(p)^ORD_ACC(a, p, c); the pre-catalyst at[p], the catalyst at[c].
#define ZN4_ACC(P, C)                                                                                                   \
  ZN4_AT(m.K_ACC, at[0].name, P.name, C.name), ZN4_AT(m.CONC, P.name), ZN4_AT((*m.ZN).ORD_ACC, at[0].name, P.name, C.name)
