// Statements 83, 84 and 88 to 95: the outlets' fractions, the outlet flow that follows the
// contents' volume (switched at run time on the inlet flow's sign under reverse flow) and its
// limits, the outlets' states, the molecular weights and the catalyst attribute holdups.
#include "kalordynvol_calls.h"
#include "kalordynvol_eqns.h"
#include "models/exchanger/decanter_outlets.h"
#include "models/kinetics/kinetics_shared.h"

namespace kalordynvol_eqns {

// This file's own names; the folder compiles as one unit.
namespace outlet {
namespace {

using kalordynvol_calls::Call;

// The call "VQ_Eqn<N>" of three scalar inputs and one scalar output, in that order.
template <int N>
void Scalars(EquationSink& s, K& m, VQ_VarParam& a, VQ_VarParam& b, VQ_VarParam& c, VQ_VarParam& out) {
  Call<N>(s, m, [&](ProcedureArgs& p) {
    p.Argument(a);
    p.Argument(b);
    p.Argument(c);
    p.Argument(out);
  });
}
// The fraction an outlet carries: the inlet's, ramped down by the fraction of the phase that
// leaves through it.
template <int N>
void Ramp(EquationSink& s, K& m, VQ_VarParam& fraction, VQ_VarParam& out) {
  Scalars<N>(s, m, m.IN_F_AV, fraction, m.FRAC_MIN, out);
}
// A flow held between the global limits.
template <int N>
void Limit(EquationSink& s, K& m, VQ_VarParam& flow, VQ_VarParam& out) {
  Scalars<N>(s, m, flow, *m.F_MIN, *m.F_MAX, out);
}

// The volume control's correction: `by` times the gain times the contents' volume in excess of
// the vessel's, relative to the vessel's.
Expr Correction(K& m, Expr by, Expr volume) { return std::move(by) * m.V_GAIN * (std::move(volume) - m.VOL) / m.VOL; }

// own(c) = state(c) for each component.
template <class Own, class State>
void Each(EquationSink& s, K& m, int g, int number, Own& own, State& state) {
  ForComponents(s, m, [&](const char* c) { Eq(s, g, number, own(c) - state(c)); });
}

// The product and the water draw leave the decanter with the phases the option names; without
// decanting the product leaves with the holdup's state.
void ProductAndDraw(EquationSink& s, K& m) {
  constexpr int g = 92;
  if (!Decant(s, m)) {
    Each(s, m, g, 183, m.OUT_P_Z, m.Z);
    Eq(s, g, 184, m.OUT_P_H - m.H);
    return;
  }
  static constexpr exchanger_outlets::DecanterOutletNumbers kNumbers{175, 176, 177, 178, 179, 180, 181, 182, false};
  exchanger_outlets::DecanterOutlets(s, m, g, kNumbers, [&](auto&& f) { ForComponents(s, m, f); });
}

}  // namespace
}  // namespace outlet

bool Find(EquationSink& s, K& m, const char* c, Carrier& k) {
  k = {s.Element(m.OUT_P_Z, c), s.Element(m.IN_F_Z, c), s.Element(m.MWS, c), s.Element(m.MC, c)};
  return k.productZ && k.inletZ && k.weight && k.held;
}

void AttributeHoldup(EquationSink& s, K& m, int g, int number, const WVValue& carriers, VQ_Variable& held,
                     VQ_VarParam& out, VQ_VarParam& in) {
  Carrier k;
  for (VQ_StringSetIter c(carriers); c.Next();)
    if (Find(s, m, s.Value(c), k))
      Eq(s, g, number,
         PerHour(m, held) + (m.OUT_P_F * *k.productZ * (*k.weight * out) - m.IN_F_F * *k.inletZ * (*k.weight * in)));
  for (VQ_StringSetIter c(carriers); c.Next();)
    if (Find(s, m, s.Value(c), k)) Eq(s, g, number + 1, held - out * *k.held * *k.weight);
}

void OutletFractions(EquationSink& s, K& m) {
  using namespace outlet;
  if (Decant(s, m)) {
    if (s.Is(m.VALIDPHASES, "Liquid-FreeWater")) {
      Ramp<97>(s, m, m.LF1, m.OUT_P_AV);
    } else if (s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater")) {
      Eq(s, 83, 98, m.VL1F - (m.LF1 + m.VF));
      Ramp<99>(s, m, m.VL1F, m.OUT_P_AV);
    }
    Ramp<100>(s, m, m.LF2, m.OUT_WD_AV);
  } else {
    Eq(s, 83, 101, m.OUT_P_AV - m.IN_F_AV);
  }
  if (Reverse(s, m)) Eq(s, 84, 102, m.IN_F_AVREV - m.OUT_P_AVREV);
}

// With reverse flow the volume control sets the product flow while the inlet runs forward and the
// inlet flow while it runs backwards; otherwise it sets the total outlet flow, clipped at zero,
// and the outlets' flows are the phases' flows held within the limits.
void OutletFlows(EquationSink& s, K& m) {
  using namespace outlet;
  if (Reverse(s, m)) {
    s.If("VQ_If39", Cmp(11, m.IN_F_F, I(0)));
    Eq(s, 88, 163, m.OUT_P_F - (m.IN_F_F + Correction(m, Max(m.IN_F_F, I(1)), m.V)));
    s.Else();
    Eq(s, 88, 164, m.IN_F_F - (m.OUT_P_F + Correction(m, Min(m.IN_F_F, I(-1)), m.V)));
    s.EndIf();
  } else {
    Eq(s, 88, 165, m.F_OUTR - Max(m.IN_F_F + Correction(m, Max(m.IN_F_F, I(1)), Max(m.V, I(0))), I(0)));
  }
  if (Reverse(s, m)) {
    Eq(s, 89, 166, m.OUT_P_F - m.F_OUTR);
  } else if (Decant(s, m)) {
    if (s.Is(m.VALIDPHASES, "Liquid-FreeWater")) {
      Limit<167>(s, m, m.FL1_OUT, m.OUT_P_F);
      Limit<168>(s, m, m.FL2_OUT, m.OUT_WD_F);
    } else if (s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater")) {
      Eq(s, 89, 169, m.FVL1_OUT - (m.FV_OUT + m.FL1_OUT));
      Limit<170>(s, m, m.FVL1_OUT, m.OUT_P_F);
      Limit<171>(s, m, m.FL2_OUT, m.OUT_WD_F);
    }
  } else {
    Limit<172>(s, m, m.F_OUTR, m.OUT_P_F);
  }
}

void OutletStates(EquationSink& s, K& m) {
  using namespace outlet;
  Eq(s, 90, 173, m.OUT_P_T - m.T);
  Eq(s, 91, 174, m.OUT_P_P - m.P);
  ProductAndDraw(s, m);
  if (!Reverse(s, m)) return;
  Eq(s, 93, 185, m.IN_F_TREV - m.T);
  Each(s, m, 93, 186, m.IN_F_ZREV, m.Z);
  Eq(s, 93, 187, m.IN_F_HREV - m.H);
}

// The molecular weights, for the polymer or the catalysts; a call over no component would have
// no equation, so there is none. Then the attributes of the catalyst sites and the scalar ones.
void CatalystHoldups(EquationSink& s, K& m) {
  using namespace outlet;
  if (s.Decide("POLYMERPROP", s.Value(m.POLYMERPROP)) || s.Decide("CATALYSTPROP", s.Value(m.CATALYSTPROP))) {
    const WVValue& components = Components(s, m);
    if (kinetics::HasComponents(s, components))
      Call<188>(s, m, [&](ProcedureArgs& a) { kinetics::ComponentVector(a, components, m.MWS); });
  }
  if (!s.Decide("CATALYSTPROP", s.Value(m.CATALYSTPROP))) return;
  for (VQ_IntegerSetIter i(s.Value(m.SITES)); i.Next();) {
    const int site = s.Value(i);
    for (VQ_StringSetIter a(s.Value(m.CATSITEATTS)); a.Next();) {
      const char* att = s.Value(a);
      AttributeHoldup(s, m, 95, 189, s.Value(m.CATALYST), m.MCATSITE(site, att), m.OUT_P_CATSITE(site, att), m.IN_F_CATSITE(site, att));
    }
  }
  for (VQ_StringSetIter a(s.Value(m.CATATTS)); a.Next();) {
    const char* att = s.Value(a);
    AttributeHoldup(s, m, 95, 191, s.Value(m.CATALYST), m.MCATSCALAR(att), m.OUT_P_CATSCALAR(att), m.IN_F_CATSCALAR(att));
  }
}

}  // namespace kalordynvol_eqns
