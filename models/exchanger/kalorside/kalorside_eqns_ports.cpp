// Statements 166 to 169: the decanting side's phases from its free-water model, the connection
// variables (switched at run time on the sign of F under reverse flow), the true-component flow
// balance and the split of the flow between the two outlets.
#include "kalorside_eqns.h"
#include "models/exchanger/decanter_outlets.h"

namespace kalorside_eqns {

void Eq(EquationSink& s, int g, int number, const Expr& residual) { s.eq(g, EquationName(number), residual); }

bool Reverse(EquationSink& s, K& m) {
  return s.Decide("GLOBALRFLOW", s.Value(*m.GLOBALRFLOW)) && s.Decide("PDRIVEN", s.Value(m.PDRIVEN));
}

bool FeedFlashed(EquationSink& s, K& m) {
  if (!s.Is(m.PRESOPT, "Calculated")) return false;
  return Reverse(s, m) || (s.Linked(m.FEEDFLASH) && s.Is(*m.FEEDFLASH, "Yes"));
}

namespace {
// The side's variable first: a component of the side's list that the model's list also holds,
// taken in the side's order, each loop on an intersection of its own.
template <class E, class Own, class Sub>
void Phase(EquationSink& s, K& m, E& e, int number, Own& own, Sub& sub) {
  for (VQ_StringSetIter c = Common(Names(s, m.ComponentList()), Names(s, e.ComponentList())); c.Next();) {
    const char* k = s.Value(c);
    Eq(s, 166, number, own(k) - sub(k));
  }
}
}  // namespace

void DecanterPhases(EquationSink& s, K& m) {
  if (!s.Decide("DECANT", s.Value(m.DECANT))) return;
  if (s.Is(m.VALIDPHASES, "Liquid-FreeWater")) {
    auto* w = s.Element(m.PLIQW, 1);
    if (!w) return;
    Phase(s, m, *w, 166, m.X1, w->X1);
    Phase(s, m, *w, 167, m.X2, w->X2);
    Eq(s, 166, 168, m.HL1 - w->HL1);
    Eq(s, 166, 169, m.HL2 - w->HL2);
  } else if (s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater")) {
    auto* f = s.Element(m.PFLASH2W, 1);
    if (!f) return;
    Phase(s, m, *f, 170, m.Y, f->Y);
    Phase(s, m, *f, 171, m.X1, f->X1);
    Phase(s, m, *f, 172, m.X2, f->X2);
    Eq(s, 166, 173, m.HV - f->HV);
    Eq(s, 166, 174, m.HL1 - f->HL1);
    Eq(s, 166, 175, m.HL2 - f->HL2);
  }
}

namespace {
constexpr int kPorts = 167;
// a(c) = b(c) for each component c of the side's list.
template <class A, class B>
void Each(EquationSink& s, K& m, int g, int number, A& a, B& b) {
  ForComponents(s, m, [&](const char* c) { Eq(s, g, number, a(c) - b(c)); });
}

// Forward flow: the inlet connection takes the inlet state, the product outlet the outlet state.
void Forward(EquationSink& s, K& m) {
  Eq(s, kPorts, 176, m.IN_F_P - m.P_IN);
  Each(s, m, kPorts, 177, m.IN_F_Z, m.Z_IN);
  Eq(s, kPorts, 178, m.IN_F_H - m.H_IN);
  Eq(s, kPorts, 179, m.IN_F_T - m.TIN);
  Eq(s, kPorts, 180, m.OUT_P_P - m.P);
  Eq(s, kPorts, 181, m.OUT_P_T - m.T);
  Each(s, m, kPorts, 182, m.OUT_P_Z, m.Z);
  Eq(s, kPorts, 183, m.OUT_P_H - m.H);
  Eq(s, kPorts, 184, m.IN_F_TREV - m.TIN);
  Eq(s, kPorts, 185, m.IN_F_HREV - m.H_IN);
  Each(s, m, kPorts, 186, m.IN_F_ZREV, m.Z_IN);
}

// Reverse flow: the product outlet takes the inlet state, the inlet connection the outlet state.
void Backward(EquationSink& s, K& m) {
  Eq(s, kPorts, 187, m.OUT_P_P - m.P_IN);
  Each(s, m, kPorts, 188, m.OUT_P_ZREV, m.Z_IN);
  Eq(s, kPorts, 189, m.OUT_P_HREV - m.H_IN);
  Eq(s, kPorts, 190, m.OUT_P_TREV - m.TIN);
  Eq(s, kPorts, 191, m.IN_F_P - m.P);
  Eq(s, kPorts, 192, m.IN_F_TREV - m.T);
  Each(s, m, kPorts, 193, m.IN_F_ZREV, m.Z);
  Eq(s, kPorts, 194, m.IN_F_HREV - m.H);
  Eq(s, kPorts, 195, m.OUT_P_T - m.TIN);
  Eq(s, kPorts, 196, m.OUT_P_H - m.H_IN);
  Each(s, m, kPorts, 197, m.OUT_P_Z, m.Z_IN);
}
}  // namespace

void Connections(EquationSink& s, K& m) {
  if (Reverse(s, m)) {
    s.If("VQ_If7", Cmp(11, m.F, I(0)));
    Forward(s, m);
    s.Else();
    Backward(s, m);
    s.EndIf();
    return;
  }
  Eq(s, kPorts, 198, m.IN_F_P - m.P_IN);
  Each(s, m, kPorts, 199, m.IN_F_Z, m.Z_IN);
  Eq(s, kPorts, 200, m.IN_F_H - m.H_IN);
  Eq(s, kPorts, 201, m.IN_F_T - m.TIN);
  Eq(s, kPorts, 202, m.OUT_P_P - m.P);
  Eq(s, kPorts, 203, m.OUT_P_T - m.T);
  if (!s.Decide("DECANT", s.Value(m.DECANT))) {
    Each(s, m, kPorts, 212, m.OUT_P_Z, m.Z);
    Eq(s, kPorts, 213, m.OUT_P_H - m.H);
    return;
  }
  static constexpr exchanger_outlets::DecanterOutletNumbers kNumbers{204, 205, 206, 207, 208, 209, 210, 211, true};
  exchanger_outlets::DecanterOutlets(s, m, kPorts, kNumbers, [&](auto&& f) { ForComponents(s, m, f); });
}

void FlowsAndSplit(EquationSink& s, K& m) {
  if (s.Is(m.TRUECOMPS, "Yes")) {
    Eq(s, 168, 214, m.IN_F_F - m.F_T * (R(1.0) - K::kGeneration.List(s, m)));
    ForComponents(s, m, [&](const char* c) {
      Eq(s, 168, 215, m.IN_F_F * m.Z_IN(c) - m.F_T * (m.Z(c) - m.GEN(c)));
    });
    Eq(s, 168, 216, m.F - m.F_T);
  } else {
    Eq(s, 168, 217, m.IN_F_F - m.F);
    Each(s, m, 168, 218, m.Z_IN, m.Z);
  }
  if (s.Decide("DECANT", s.Value(m.DECANT))) {
    Eq(s, 169, 219, m.F - (m.OUT_P_F + m.OUT_WD_F));
    Eq(s, 169, 220, m.OUT_WD_F - m.F * m.LF2);
  } else {
    Eq(s, 169, 221, m.F - m.OUT_P_F);
  }
}

}  // namespace kalorside_eqns
