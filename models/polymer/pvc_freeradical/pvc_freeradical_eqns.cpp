// The kinetics' own equations: the absolute temperature and the gel-effect factor of every
// category, in groups 1 to 5. The category tests name the categories in their own letter case;
// membership and element lookup ignore it.
#include <optional>

#include "models/polymer/gel_correlations.h"
#include "pvc_freeradical.h"

namespace {
namespace pvc_freeradical_eqns {

using M = VQ_PVC_FREERADICAL;

// The free volume of one species from its glass transition tg on, and of the mixture at the
// polymer fraction phi.
Expr Expansion(M& m, VQ_VarParam& alpha, VQ_VarParam& tg) { return R(0.025) + alpha * (m.TK - tg); }
Expr FreeVolume(M& m, VQ_VarParam& phi) {
  return Expansion(m, m.ALPHA_P, m.TGP) * phi + Expansion(m, m.ALPHA_M, m.TGM) * (I(1) - phi);
}
// A diffusion factor that falls as the free volume drops towards its critical value.
Expr Diffusion(M& m, VQ_VarParam& factor, VQ_VarParam& star, VQ_VarParam& critical) {
  return factor - exp(-(star * (I(1) / (m.VFP + m.EPS) - I(1) / critical)));
}
// x = a1 exp(-a2 / TK).
Expr Arrhenius(M& m, VQ_VarParam& x, VQ_VarParam& a1, VQ_VarParam& a2) { return x - a1 * exp(-(a2 / m.TK)); }

bool Holds(const WVValue& set, const char* category) { return InSet(category, set) != 0; }

}  // namespace pvc_freeradical_eqns
}  // namespace

void VQ_PVC_FREERADICAL::Eqns(EquationSink& s) {
  using namespace pvc_freeradical_eqns;
  s.eq(1, "VQ_Eqn1", TK - (R(273.15) + *T));
  const WVValue& selected = s.Value(GELSET);
  VQ_StrSetValue unselected(s.Value(ALLGELSET));
  unselected -= selected;
  for (VQ_StringSetIter g(unselected); g.Next();)
    if (VQ_FRACTION* gf = s.Element(GF, s.Value(g))) s.eq(2, "VQ_Eqn2", Fix(*gf, 1.0));
  if (s.Decide("propagation, termination or chat-mon is a selected gel category",
               Holds(selected, "propagation") || Holds(selected, "Termination") || Holds(selected, "chat-mon"))) {
    s.eq(3, "VQ_Eqn3", VFP - FreeVolume(*this, *PHIP));
    s.eq(3, "VQ_Eqn4", Fix(TGP, 360.25));
  }
  if (s.Decide("propagation or chat-mon is a selected gel category",
               Holds(selected, "propagation") || Holds(selected, "chat-mon"))) {
    s.eq(4, "VQ_Eqn5", Diffusion(*this, GF2, BSTAR, VFCP));
    s.eq(4, "VQ_Eqn6", VFCP - FreeVolume(*this, *PHIPC));
    auto* a1 = s.Element(GELPARAMS, "PROPAGATION", "A1");
    auto* a2 = s.Element(GELPARAMS, "PROPAGATION", "A2");
    if (a1 && a2) s.eq(4, "VQ_Eqn7", Arrhenius(*this, BSTAR, *a1, *a2));
  }
  for (VQ_StringSetIter c(selected); c.Next();) GelFactor(s, s.Value(c));
}

// The gel-effect factor of one selected category c, group 5.
void VQ_PVC_FREERADICAL::GelFactor(EquationSink& s, const char* c) {
  using namespace pvc_freeradical_eqns;
  VQ_YESNOHIDE* effect = s.Element(GELEFFECT, c);
  VQ_GELCORRELATION* corr = s.Element(GELCORR, c);
  VQ_FRACTION* gf = s.Element(GF, c);
  if (!effect || !corr || !gf) return;
  if (s.Is(*effect, "Hide")) return s.eq(5, "VQ_Eqn8", Fix(*gf, 1.0));
  static const char* const kCorrelations[2] = {"VQ_Eqn9", "VQ_Eqn10"};
  if (vq_polymer::GelCorrelation(s, 5, kCorrelations, *corr, {*gf, XP, TK}, GELPARAMS, c)) return;
  if (s.Decide("the category is termination", WVValue::CompareCI(c, "Termination") == 0)) {
    const std::optional<vq_polymer::GelParameters> a = vq_polymer::GelParameters::Of(s, GELPARAMS, c);
    auto* k = s.Element(FRM.K_CP, "CP", "VCM", "VCM");
    auto* conc = s.Element(FRM.CONC, "VCM");
    if (!a || !k || !conc) return;
    s.eq(5, "VQ_Eqn11", Arrhenius(*this, ASTAR, (*a)(1), (*a)(2)));
    s.eq(5, "VQ_Eqn12", VFCT - (*a)(3) * Expansion(*this, ALPHA_M, TGM));
    s.eq(5, "VQ_Eqn13", Diffusion(*this, GFD, ASTAR, VFCT));
    s.eq(5, "VQ_Eqn14", GFRD - A_RD * *k * *conc / *KTC);
    s.eq(5, "VQ_Eqn15", GF1 - (GFD + GFRD));
    s.eq(5, "VQ_Eqn16", *gf - Max(GF1, R(1e-08)));
    return;
  }
  if (s.Decide("the category is propagation or chat-mon",
               WVValue::CompareCI(c, "propagation") == 0 || WVValue::CompareCI(c, "chat-mon") == 0)) {
    s.If("VQ_If10", Cmp(9, VFP, VFCP));
    s.eq(5, "VQ_Eqn17", Fix(*gf, 1.0));
    s.Else();
    s.eq(5, "VQ_Eqn18", *gf - Max(GF2, R(1e-05)));
    s.EndIf();
  }
}
