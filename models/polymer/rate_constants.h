// Rate constants of polymerisation kinetics, one statement a reaction type: for each member of the
// type's reaction subset, its switch decides between the constant held at zero ("Hide") and the
// Arrhenius form, over the type's index sets. A kinetics model writes its types as rows.
#pragma once
#include <cstddef>

#include "kelbrin.h"
#include "sums.h"

namespace vq_polymer {

// One reaction type. The elements are found at (code, indices...), the code in at[0]; a species
// row's last index is the species of the loop around it (x[0]).
template <class M>
struct RateRow {
  using Element = typename vq_frame::ListRow<M>::Element;
  const char* keyword;            // its entry in the table of switches
  VQ_Set& (*subset)(M& m);        // the type's reaction subset: its code or nothing
  vq_frame::Loop<M> loops[3];     // the further index sets, outermost first
  int depth;
  double scale;                   // a, the residual's scale: 0 for K = 3600 * A, else a * K = b * A
  Element k, k0, ae, tr;
  double factor = 0.0;            // b; 0 for 3600 * a
  Element av = nullptr;           // the activation volume, with the pressure of RateCommon
  Element gel = nullptr;          // the gel-effect factor of the type's category, where it has one
  int hidden = 0, built = 0;      // the statements' numbers, where the row gives them
};

// An element of a row at the members of the loops around the list (x) and of its own loops (at),
// and a scalar member as one; M, Index and Finder are the using scope's.
#define VQ_ROW_AT(ARRAY, ...)                                                                                      \
  [](M& m, [[maybe_unused]] const Index* x, [[maybe_unused]] const Index* at, Finder& f) -> VQ_VarParam* { \
    return f(ARRAY, __VA_ARGS__);                                                                                  \
  }
#define VQ_ROW_ONE(MEMBER) [](M& m, const Index*, const Index*, Finder&) -> VQ_VarParam* { return &(MEMBER); }

// The indexes of a rate element: the reaction and one or two loop members, or a species' own last.
#define VQ_RATE_IX_R1 at[0].name, at[1].name
#define VQ_RATE_IX_R2 at[0].name, at[1].name, at[2].name
#define VQ_RATE_IX_X0 at[0].name, x[0].name
#define VQ_RATE_IX_X1 at[0].name, at[1].name, x[0].name
// The row of reaction type CODE, its data where DATA(name) finds them (the model's own K_CODE):
// switch keyword, index form, scale a and factor b (0 for none), gel element, the statements'
// numbers, the depth and the further loops.
#define VQ_RATE_ROW(DATA, CODE, KEYWORD, IX, A, B, GEL, HIDDEN, BUILT, DEPTH, ...)                                    \
  vq_polymer::RateRow<M>{KEYWORD,                                                                                     \
                         [](M& m) -> VQ_Set& { return DATA(CODE##SET); },                                             \
                         {__VA_ARGS__},                                                                               \
                         DEPTH,                                                                                       \
                         A,                                                                                           \
                         VQ_ROW_AT(m.K_##CODE, VQ_RATE_IX_##IX),                                                      \
                         VQ_ROW_AT(DATA(K0_##CODE), VQ_RATE_IX_##IX),                                                 \
                         VQ_ROW_AT(DATA(AE_##CODE), VQ_RATE_IX_##IX),                                                 \
                         VQ_ROW_AT(DATA(TR_##CODE), VQ_RATE_IX_##IX),                                                 \
                         B,                                                                                           \
                         VQ_ROW_AT(DATA(AV_##CODE), VQ_RATE_IX_##IX),                                                 \
                         GEL,                                                                                         \
                         HIDDEN,                                                                                      \
                         BUILT}

// The free-radical mechanisms' rows, RATE a model's VQ_RATE_ROW over its data, GEL(category) its
// gel element, MON its monomer loop, INI and CAT the loops of catalysed initiation. The plain rows,
// in the order of their groups 5 to 7, 10 to 13, 15 and 16 (the form K = 3600 * ... has no pair;
// chain initiation and scission have no gel factor):
#define VQ_FR_PLAIN_ROWS(RATE, GEL, MON, INI, CAT)                                           \
  RATE(CI, "CHAIN-INI", R1, 1e-6, 0.0036, nullptr, 12, 13, 1, MON),                          \
      RATE(CP, "PROPAGATION", R2, 1e-6, 0.0036, GEL("PROPAGATION"), 14, 15, 2, MON, MON),    \
      RATE(CTM, "CHAT-MON", R2, 0.001, 3.6, GEL("CHAT-MON"), 16, 17, 2, MON, MON),           \
      RATE(TC, "TERM-COMB", R2, 1e-12, 3.6e-9, GEL("TERMINATION"), 28, 29, 2, MON, MON),     \
      RATE(TD, "TERM-DIS", R2, 1e-12, 3.6e-9, GEL("TERMINATION"), 30, 31, 2, MON, MON),      \
      RATE(IDC, "INIT-CAT", R2, 0.0, 0.0, GEL("INITIATION"), 32, 33, 2, INI, CAT),           \
      RATE(CTP, "CHAT-POL", R2, 0.001, 3.6, GEL("CHAT-POL"), 34, 35, 2, MON, MON),           \
      RATE(BS, "B-SCISSION", R1, 1e-6, 0.0036, nullptr, 41, 42, 1, MON),                     \
      RATE(SCB, "SC-BRANCH", R2, 1e-6, 0.0036, GEL("CHAT-MON"), 43, 44, 2, MON, MON)
inline constexpr int kFrPlainGroups[] = {5, 6, 7, 10, 11, 12, 13, 15, 16};
// The species rows: initiators, co-initiators, agents, inhibitors, solvents (groups 3, 4, 8, 9,
// 14). Special initiation runs over SI_LOOP with the pair SI_A, SI_B; INHIBITION is the keyword
// that switches inhibition; it has no gel factor.
#define VQ_FR_SPECIES_ROWS(RATE, GEL, MON, SI_LOOP, SI_A, SI_B, INHIBITION)                 \
  RATE(ID, "INIT-DEC", X0, 0.0, 0.0, GEL("INITIATION"), 4, 5, 0, ),                          \
      RATE(SI, "INIT-SP", X1, SI_A, SI_B, GEL("INITIATION"), 6, 8, 1, SI_LOOP),              \
      RATE(CTA, "CHAT-AGENT", X1, 0.001, 3.6, GEL("CHAT-AGENT"), 18, 20, 1, MON),            \
      RATE(CX, INHIBITION, X1, 0.001, 3.6, nullptr, 23, 25, 1, MON),                         \
      RATE(CTS, "CHAT-SOL", X1, 0.001, 3.6, GEL("CHAT-SOL"), 36, 38, 1, MON)

// What every row of a model reads alike: the switches, the gas constant, the absolute temperature
// and, for activation volumes, the pressure.
struct RateCommon {
  VQ_ARRAY_S<VQ_YESNOHIDE>& switches;
  VQ_VarParam& rgas;
  VQ_VarParam& tk;
  VQ_VarParam* p = nullptr;
};

// The terms of one element's law; av and gel may be absent.
struct RateTerms {
  VQ_VarParam *k, *k0, *ae, *tr, *av, *gel;
};

// K - 3600 * (K0 * E) or a * K - b * (K0 * E), with E = exp(-((AE / RGAS) * (1 / TK - 1 / TR))),
// AE + 0.0001 * (P * AV) in place of AE with an activation volume, (K0 * E) * G with a gel factor.
Expr Arrhenius(const RateTerms& t, const RateCommon& c, double scale, double factor);

// The elements of one combination of a row, or false when the pass has failed naming one.
template <class M>
bool FindRateTerms(const RateRow<M>& row, M& m, const vq_frame::Index* own, const vq_frame::Index* at, vq_frame::Finder& find,
                   RateTerms& t) {
  t = {row.k(m, own, at, find), nullptr, nullptr, nullptr, nullptr, nullptr};
  if (!t.k) return false;
  if (!(t.k0 = row.k0(m, own, at, find)) || !(t.ae = row.ae(m, own, at, find)) || !(t.tr = row.tr(m, own, at, find)))
    return false;
  if (row.av && !(t.av = row.av(m, own, at, find))) return false;
  return !row.gel || (t.gel = row.gel(m, own, at, find));
}

// The equation of one element: held at zero, or its law.
template <class M>
void RateEquation(EquationSink& s, M& m, int g, int hidden, int built, bool hide, const RateRow<M>& row,
                  const RateCommon& c, const vq_frame::Index* own, const vq_frame::Index* at, vq_frame::Finder& find) {
  if (hide) {
    if (VQ_VarParam* k = row.k(m, own, at, find)) s.eq(g, EquationName(hidden), Zero(*k));
    return;
  }
  RateTerms t;
  if (FindRateTerms(row, m, own, at, find, t)) s.eq(g, EquationName(built), Arrhenius(t, c, row.scale, row.factor));
}

// The switch of a row's type read as the pass reads it; null when the table lacks the entry.
template <class M>
const bool* HideTest(EquationSink& s, const RateRow<M>& row, const RateCommon& c, bool& hide) {
  VQ_YESNOHIDE* entry = s.Element(c.switches, row.keyword);
  if (!entry) return nullptr;
  hide = s.Is(*entry, "Hide");
  return &hide;
}

// The statement of one row in group g: for each reaction member the hide test, then the further
// loops, the hidden equations named "VQ_Eqn" and `hidden`, the Arrhenius ones `built`; a species
// row's elements take `species` last, in both branches with the reaction outermost.
template <class M>
void RateStatement(EquationSink& s, M& m, int g, int hidden, int built, const RateRow<M>& row, const RateCommon& c,
                   vq_frame::Index species = {}) {
  vq_frame::Index at[4];
  vq_frame::Finder find(&s);
  const vq_frame::Index none[vq_frame::ListRow<M>::kOuter] = {species};
  vq_frame::Loop<M> subset[] = {{row.subset, false}};
  vq_frame::EachMember(&s, m, subset, 1, at, [&] {
    bool hide = false;
    if (!HideTest(s, row, c, hide)) return;
    vq_frame::EachMember(&s, m, row.loops, row.depth, at + 1,
                         [&] { RateEquation(s, m, g, hidden, built, hide, row, c, none, at, find); });
  });
}
template <class M>
void RateStatement(EquationSink& s, M& m, int g, int hidden, const RateRow<M>& row, const RateCommon& c) {
  RateStatement(s, m, g, hidden, hidden + 1, row, c);
}

// The statements of the rows whose groups lie from first to last, each row in its group.
template <class M, std::size_t N>
void RateStatements(EquationSink& s, M& m, const RateRow<M> (&rows)[N], const int (&groups)[N], int first, int last,
                    const RateCommon& c) {
  for (std::size_t k = 0; k < N; ++k)
    if (groups[k] >= first && groups[k] <= last) RateStatement(s, m, groups[k], rows[k].hidden, rows[k].built, rows[k], c);
}

// The rate constants of one species of a species row (the inner loops are the row's, the species
// own): the hide test, then held at zero over the reaction outermost, or built over the further
// loops outermost and the reaction inside. Tells the switch, or null when the pass has failed.
template <class M>
const bool* SpeciesRates(EquationSink& s, M& m, int g, const RateRow<M>& row, const RateCommon& c,
                         vq_frame::Index species, bool& hide) {
  if (!HideTest(s, row, c, hide)) return nullptr;
  const vq_frame::Index own[vq_frame::ListRow<M>::kOuter] = {species};
  vq_frame::Index at[4], order[4];
  vq_frame::Finder find(&s);
  const int depth = row.depth;
  vq_frame::Loop<M> loops[4];
  if (hide) {
    loops[0] = {row.subset, false};
    for (int k = 0; k < depth; ++k) loops[k + 1] = row.loops[k];
    vq_frame::EachMember(&s, m, loops, depth + 1, at,
                         [&] { RateEquation(s, m, g, row.hidden, row.built, true, row, c, own, at, find); });
    return &hide;
  }
  for (int k = 0; k < depth; ++k) loops[k] = row.loops[k];
  loops[depth] = {row.subset, false};
  vq_frame::EachMember(&s, m, loops, depth + 1, order, [&] {
    at[0] = order[depth];
    for (int k = 0; k < depth; ++k) at[k + 1] = order[k];
    RateEquation(s, m, g, row.hidden, row.built, false, row, c, own, at, find);
  });
  return &hide;
}

// The statement of one species x of a species row (the rate `rates`(x)): while the reaction set
// is empty only its zero rate `empty` (none where null); else its constants, then the zero rate
// `hidden` when the type is hidden, or what `built` gives.
struct SpeciesNames {
  int group;
  const char* empty;
  const char* hidden;
};
template <class M, class Rates, class Built>
void SpeciesStatement(EquationSink& s, M& m, const SpeciesNames& n, const RateRow<M>& row, const RateCommon& c,
                      Rates& rates, const char* x, Built&& built) {
  auto* rate = s.Element(rates, x);
  if (!rate) return;
  if (!s.Decide("the reaction set is in use", SizeOfSet(s.Value(row.subset(m))) > 0)) {
    if (n.empty) s.eq(n.group, n.empty, Zero(*rate));
    return;
  }
  bool hide = false;
  if (!SpeciesRates(s, m, n.group, row, c, vq_frame::Index{x}, hide)) return;
  if (hide) {
    if (n.hidden) s.eq(n.group, n.hidden, Zero(*rate));
    return;
  }
  built(*rate);
}

}  // namespace vq_polymer
