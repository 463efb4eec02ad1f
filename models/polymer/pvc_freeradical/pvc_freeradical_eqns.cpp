// The kinetics' own equations: the absolute temperature and the gel-effect factor of every
// category, in groups 1 to 5. The category tests name the categories in their own letter case;
// membership and element lookup ignore it.
#include "pvc_freeradical.h"

namespace {
namespace pvc_freeradical_eqns {

using M = VQ_PVC_FREERADICAL;

// The free volume of the mixture at the polymer fraction phi.
Expr FreeVolume(M& m, VQ_VarParam& phi) {
  return (R(0.025) + m.ALPHA_P * (m.TK - m.TGP)) * phi + (R(0.025) + m.ALPHA_M * (m.TK - m.TGM)) * (I(1) - phi);
}
// A diffusion factor that falls as the free volume drops towards its critical value.
Expr Diffusion(M& m, VQ_VarParam& factor, VQ_VarParam& star, VQ_VarParam& critical) {
  return factor - exp(-(star * (I(1) / (m.VFP + m.EPS) - I(1) / critical)));
}
// x = a1 exp(-a2 / TK).
Expr Arrhenius(M& m, VQ_VarParam& x, VQ_VarParam& a1, VQ_VarParam& a2) { return x - a1 * exp(-(a2 / m.TK)); }

// The gel parameters a1 to a10 of a category, as the pass finds them; empty when one is missing
// (the pass has then failed naming it).
struct Parameters {
  VQ_VarParam* a[11] = {};
  bool found = true;
  Parameters(EquationSink& s, M& m, const char* c) {
    static const char* const kNames[] = {"", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10"};
    for (int k = 1; k <= 10; ++k) found = (a[k] = s.Element(m.GELPARAMS, c, kNames[k])) && found;
  }
  VQ_VarParam& operator()(int k) const { return *a[k]; }
};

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
  const bool s5 = s.Decide("propagation or chat-mon is a selected gel category",
                           Holds(selected, "propagation") || Holds(selected, "chat-mon"));
  if (s.Decide("propagation, termination or chat-mon is a selected gel category",
               Holds(selected, "propagation") || Holds(selected, "Termination") || Holds(selected, "chat-mon"))) {
    s.eq(3, "VQ_Eqn3", VFP - FreeVolume(*this, *PHIP));
    s.eq(3, "VQ_Eqn4", Fix(TGP, 360.25));
  }
  if (s5) {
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
  if (s.Is(*corr, "Correlation 1")) {
    const Parameters a(s, *this, c);
    if (a.found) s.eq(5, "VQ_Eqn9", *gf - a(1) / (I(1) + a(2) * pow(R(1e-05) + XP, a(3))));
    return;
  }
  if (s.Is(*corr, "Correlation 2")) {
    const Parameters a(s, *this, c);
    if (a.found)
      s.eq(5, "VQ_Eqn10",
           *gf - pow(R(1e-05) + (a(1) + a(2) * TK) / (I(1) - a(9) * XP) *
                                    exp(-((a(3) + a(4) * TK) * XP + (a(5) + a(6) * TK) * sq(XP) +
                                          (a(7) + a(8) * TK) * pow(XP, I(3)))),
                     a(10)));
    return;
  }
  if (s.Decide("the category is termination", WVValue::CompareCI(c, "Termination") == 0)) {
    const Parameters a(s, *this, c);
    auto* k = s.Element(FRM.K_CP, "CP", "VCM", "VCM");
    auto* conc = s.Element(FRM.CONC, "VCM");
    if (!a.found || !k || !conc) return;
    s.eq(5, "VQ_Eqn11", Arrhenius(*this, ASTAR, a(1), a(2)));
    s.eq(5, "VQ_Eqn12", VFCT - a(3) * (R(0.025) + ALPHA_M * (TK - TGM)));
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
