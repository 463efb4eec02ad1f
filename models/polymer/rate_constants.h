// Rate constants of polymerisation kinetics, one statement a reaction type: for each member of the
// type's reaction subset, its switch decides between the constant held at zero ("Hide") and the
// Arrhenius form, over the type's index sets. A kinetics model writes its types as rows.
#pragma once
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
// loops, the hidden equations named "VQ_Eqn" and `hidden`, the Arrhenius ones `built`.
template <class M>
void RateStatement(EquationSink& s, M& m, int g, int hidden, int built, const RateRow<M>& row, const RateCommon& c) {
  vq_frame::Index at[4];
  vq_frame::Finder find(&s);
  const vq_frame::Index none[vq_frame::ListRow<M>::kOuter] = {};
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

}  // namespace vq_polymer
