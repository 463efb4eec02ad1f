// Statements 79 to 82: the decanter's outlet compositions from its free-water model, the total
// holdup, and the component and energy balances in the three flow variants, each component
// balance in a plain and an electrolyte form.
#include <optional>

#include "helpers.h"
#include "kalordynvol_eqns.h"

namespace kalordynvol_eqns {

void Eq(EquationSink& s, int g, int number, const Expr& residual) { s.eq(g, EquationName(number), residual); }

bool Reverse(EquationSink& s, K& m) {
  return s.Decide("GLOBALRFLOW", s.Value(*m.GLOBALRFLOW)) && s.Decide("PDRIVEN", s.Value(m.PDRIVEN));
}
bool Decant(EquationSink& s, K& m) { return s.Decide("DECANT", s.Value(m.DECANT)); }

Expr PerHour(K& m, VQ_Variable& holdup) { return der(holdup) * (I(3600) / m.TIMESCALER); }

Flow FlowOf(EquationSink& s, K& m) {
  if (Reverse(s, m)) return Flow::Reverse;
  return Decant(s, m) ? Flow::Decant : Flow::Plain;
}

// This file's own names; the folder compiles as one unit.
namespace balances {
namespace {

// own(c) = sub(c) over the components the holdup and the free-water model both hold, in the
// holdup's order, each loop on an intersection of its own.
template <class Sub, class Own, class Copy>
void Copied(EquationSink& s, K& m, Sub& model, int number, Own& own, Copy& copy) {
  for (VQ_StringSetIter c = Common(Components(s, m), s.Value(static_cast<VQ_STRINGSET&>(model.ComponentList())));
       c.Next();) {
    const char* k = s.Value(c);
    Eq(s, 79, number, own(k) - copy(k));
  }
}

// What a stream carries of a quantity at the inlet and at each outlet, forward and reversed.
struct Carried {
  VQ_VarParam &in, &inReversed, &product, &productReversed, &drawn;
};
// A quantity's inflow and its one or two outflows in a flow variant: with reverse flow each
// stream carries its forward value while it runs forward and its reversed value otherwise.
struct Streams {
  Expr in, out;
  std::optional<Expr> drawn;
};
Streams StreamsOf(K& m, Flow f, const Carried& q) {
  switch (f) {
    case Flow::Reverse:
      return {Max(0, m.IN_F_F) * q.in + Min(0, m.IN_F_F) * q.inReversed, Max(0, m.OUT_P_F) * q.product,
              Min(0, m.OUT_P_F) * q.productReversed};
    case Flow::Decant: return {m.IN_F_F * q.in, m.OUT_P_F * q.product, m.OUT_WD_F * q.drawn};
    case Flow::Plain: break;
  }
  return {m.IN_F_F * q.in, m.OUT_P_F * q.product, std::nullopt};
}
// What comes in less what leaves: in - out - drawn.
Expr Net(Streams f) {
  Expr net = std::move(f.in) - std::move(f.out);
  if (f.drawn) net = std::move(net) - std::move(*f.drawn);
  return net;
}
// What leaves less what comes in, nested so that no subtraction has one on its right:
// drawn + (out - in).
Expr Leaving(Streams f) {
  Expr leaving = std::move(f.out) - std::move(f.in);
  if (f.drawn) leaving = std::move(*f.drawn) + std::move(leaving);
  return leaving;
}

// The balances of the true components: TRUECOMPS "YES", then the two phase texts in order.
bool TrueComponents(EquationSink& s, K& m) {
  return s.Is(m.TRUECOMPS, "YES") && (s.Is(m.VALIDPHASES, "Liquid-Only") || s.Is(m.VALIDPHASES, "Vapor-Liquid"));
}

}  // namespace
}  // namespace balances

void DecanterCompositions(EquationSink& s, K& m) {
  using namespace balances;
  if (!Decant(s, m)) return;
  if (s.Is(m.VALIDPHASES, "Liquid-FreeWater")) {
    auto* w = s.Element(m.PLIQW, 1);
    if (!w) return;
    Copied(s, m, *w, 79, m.X1, w->X1);
    Copied(s, m, *w, 80, m.X2, w->X2);
  } else if (s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater")) {
    auto* f = s.Element(m.PFLASH2W, 1);
    if (!f) return;
    Copied(s, m, *f, 81, m.Y, f->Y);
    Copied(s, m, *f, 82, m.X1, f->X1);
    Copied(s, m, *f, 83, m.X2, f->X2);
  }
}

void TotalHoldup(EquationSink& s, K& m) { Eq(s, 80, 84, m.M - K::kHoldups.List(s, m)); }

// Per component, the plain balance of MC, or the electrolyte pair: the balance of MCP with the
// generation by the fictitious controller, then MC from MCP and GEN.
void ComponentBalances(EquationSink& s, K& m) {
  using namespace balances;
  const Flow f = FlowOf(s, m);
  const int first = 85 + 3 * static_cast<int>(f);
  const bool electrolyte = TrueComponents(s, m);
  ForComponents(s, m, [&](const char* c) {
    Streams q = StreamsOf(m, f, {m.IN_F_Z(c), m.IN_F_ZREV(c), m.OUT_P_Z(c), m.OUT_P_ZREV(c), m.OUT_WD_Z(c)});
    if (!electrolyte) return Eq(s, 81, first + 2, PerHour(m, m.MC(c)) + Leaving(std::move(q)));
    Eq(s, 81, first, PerHour(m, m.MCP(c)) - (Net(std::move(q)) + *m.KTC * m.M * m.GEN(c)));
    Eq(s, 81, first + 1, m.MC(c) - (m.MCP(c) * (R(1.0) + m.GEN(c)) + *m.TOL_MCP * m.GEN(c)));
  });
}

// The streams' enthalpy flows in less out, with the CI and NC solids' flows; the NC solids that
// leave are on the left, as mass flows times mass enthalpies.
void EnergyBalance(EquationSink& s, K& m) {
  using namespace balances;
  const Flow f = FlowOf(s, m);
  Streams q = StreamsOf(m, f, {m.IN_F_H, m.IN_F_HREV, m.OUT_P_H, m.OUT_P_HREV, m.OUT_WD_H});
  Eq(s, 82, 94 + static_cast<int>(f),
     PerHour(m, m.E) + (K::kNcOutHeat.List(s, m) - (Net(std::move(q)) + K::kCiHeatFlow.List(s, m) -
                                                    K::kCiOutHeat.List(s, m) + K::kNcHeatFlow.List(s, m))));
}

}  // namespace kalordynvol_eqns
