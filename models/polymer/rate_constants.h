// Rate constants of polymerisation kinetics, one statement a reaction type: for each member of the
// type's reaction subset, its switch decides between the constant held at zero ("Hide") and the
// Arrhenius form, over the type's index sets. A kinetics model writes its types as rows.
#pragma once
#include "kelbrin.h"
#include "sums.h"

namespace vq_polymer {

// One reaction type. The elements are found at (code, indices...), the code in at[0].
template <class M>
struct RateRow {
  const char* keyword;            // its entry in the table of switches
  VQ_Set& (*subset)(M& m);        // the type's reaction subset: its code or nothing
  vq_frame::Loop<M> loops[3];     // the further index sets, outermost first
  int depth;
  double scale;                   // 0: K = 3600 * A; else scale * K = (3600 * scale) * A
  typename vq_frame::ListRow<M>::Element k, k0, ae, tr;
};

// What every row of a model reads alike: the switches, the gas constant, the absolute temperature.
struct RateCommon {
  VQ_ARRAY_S<VQ_YESNOHIDE>& switches;
  VQ_VarParam& rgas;
  VQ_VarParam& tk;
};

// K - 3600 * (K0 * exp(-((AE / RGAS) * (1 / TK - 1 / TR)))), or its scaled form.
Expr Arrhenius(VQ_VarParam& k, VQ_VarParam& k0, VQ_VarParam& ae, VQ_VarParam& tr, const RateCommon& c, double scale);

// The statement of one row in group g: the hidden equations are named "VQ_Eqn" and `hidden`, the
// Arrhenius ones "VQ_Eqn" and hidden + 1.
template <class M>
void RateStatement(EquationSink& s, M& m, int g, int hidden, const RateRow<M>& row, const RateCommon& c) {
  vq_frame::Index at[4];
  vq_frame::Finder find(&s);
  const vq_frame::Index none[vq_frame::ListRow<M>::kOuter] = {};
  vq_frame::Loop<M> subset[] = {{row.subset, false}};
  vq_frame::EachMember(&s, m, subset, 1, at, [&] {
    VQ_YESNOHIDE* entry = s.Element(c.switches, row.keyword);
    if (!entry) return;
    const bool hide = s.Is(*entry, "Hide");
    vq_frame::EachMember(&s, m, row.loops, row.depth, at + 1, [&] {
      VQ_VarParam* k = row.k(m, none, at, find);
      if (!k) return;
      if (hide) {
        s.eq(g, EquationName(hidden), Zero(*k));
        return;
      }
      VQ_VarParam* k0 = row.k0(m, none, at, find);
      VQ_VarParam* ae = k0 ? row.ae(m, none, at, find) : nullptr;
      VQ_VarParam* tr = ae ? row.tr(m, none, at, find) : nullptr;
      if (tr) s.eq(g, EquationName(hidden + 1), Arrhenius(*k, *k0, *ae, *tr, c, row.scale));
    });
  });
}

}  // namespace vq_polymer
