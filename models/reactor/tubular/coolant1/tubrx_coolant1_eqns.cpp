// Blocks A to D of the coolant: the inlet end, the solution mode, the material balance and the
// energy balance along the length; then Eqns in block order and the sum row of statement 8.
#include "tubrx_coolant1_eqns.h"

#include <iterator>

namespace tubrx_coolant1_eqns {

void Eq(EquationSink& s, int g, int number, const Expr& residual) { s.eq(g, EquationName(number), residual); }

bool CounterCurrent(EquationSink& s, Coolant& m) { return s.Is(m.CTYPE, "Counter-Cool"); }
bool CoCurrent(EquationSink& s, Coolant& m) { return s.Is(m.CTYPE, "Co-Cool"); }
bool Uniform(EquationSink& s, Coolant& m) {
  return s.Is(m.TRUECOMPS, "No") || s.Is(m.CVALIDPHASES, "Vapor-Liquid-Liquid") || s.Is(m.CVALIDPHASES, "Vapor-Only");
}

Expr InletFraction(EquationSink& s, Coolant& m, const char* c) {
  return s.Term(m.IN_C.Z, c);
}

namespace {
// FC(1, c), the one component-flow distribution of component c, null (the pass failed) when it
// is missing.
VQ_VQ_VFC_TUBRX_COOLANT1* ComponentFlow(EquationSink& s, Coolant& m, const char* c) { return s.Element(m.FC, 1, c); }

// Statements 10 to 15 at the inlet end `end`: the flow and composition taken from the port, and
// the component balances with the generation added (counter-current) or subtracted.
void ComponentBalances(Coolant& m, EquationSink& s, int end, int first, bool counter) {
  Eq(s, 3, first, At(s, m.F, end) - m.IN_C.F);
  for (VQ_StringSetIter c(Names(s, m.ComponentList())); c.Next();) {
    const char* name = s.Value(c);
    Eq(s, 3, first + 1, s.Term(m.Z, name, end) - InletFraction(s, m, name));
  }
  for (VQ_IntegerSetIter i(s.Value(m.NPOINTS)); i.Next();)
    for (VQ_StringSetIter c(Names(s, m.ComponentList())); c.Next();) {
      const char* name = s.Value(c);
      VQ_VQ_VFC_TUBRX_COOLANT1* flow = ComponentFlow(s, m, name);
      if (!flow) continue;
      Expr slope = At(s, flow->DDX, s.Value(i)) / m.L;
      Expr rate(m.RATEELEC(name, s.Value(i)));
      Eq(s, 3, first + 2, counter ? std::move(slope) + std::move(rate) : std::move(slope) - std::move(rate));
    }
}

// The heat taken from the process per unit length, in the factor order of each flow direction.
Expr CounterHeat(Coolant& m, int i) { return R(0.0036) * ((m.Q_FLUX(i) * m.NTUBE) * (*m.PI * m.DIAM_(i))); }
Expr CoHeat(Coolant& m, int i) { return R(0.0036) * ((m.Q_FLUX(i) * *m.PI) * (m.NTUBE * m.DIAM_(i))); }

// Statements 16 to 19: the balance on H divided by the inlet flow, unguarded while SOLMODE is at
// most 1.5 and kept off zero after; one conditional block holds every point.
void EnthalpyBalance(Coolant& m, EquationSink& s, const char* label, int first, bool counter) {
  s.If(label, Cmp(12, m.SOLMODE, R(1.5)));
  for (int guarded = 0; guarded < 2; ++guarded) {
    if (guarded) s.Else();
    for (VQ_IntegerSetIter i(s.Value(m.NPOINTS)); i.Next();) {
      const int at = s.Value(i);
      Expr slope = At(s, m.H.DDX, at) / m.L;
      Expr flow = guarded ? R(1e-10) + m.IN_C.F : Expr(m.IN_C.F);
      Expr heat = (counter ? CounterHeat(m, at) : CoHeat(m, at)) / std::move(flow);
      Eq(s, 4, first + guarded, counter ? std::move(slope) + std::move(heat) : std::move(slope) - std::move(heat));
    }
  }
  s.EndIf();
}
}  // namespace

void InletEnd(Coolant& m, EquationSink& s) {
  if (CounterCurrent(s, m)) {
    const int end = s.Value(m.ENDNODE);
    Eq(s, 1, 1, At(s, m.H.VALUE_, end) - m.IN_C.H);
    Eq(s, 1, 2, At(s, m.P.VALUE_, end) + (m.P_DROP_IN - m.IN_C.P));
  } else if (CoCurrent(s, m)) {
    Eq(s, 1, 3, At(s, m.H.VALUE_, 0) - m.IN_C.H);
    Eq(s, 1, 4, At(s, m.P.VALUE_, 0) + (m.P_DROP_IN - m.IN_C.P));
  }
}

void SolutionMode(Coolant& m, EquationSink& s) {
  Call<5>(s, m, [&](ProcedureArgs& a) { a.Argument(static_cast<VQ_VarParam&>(m.SOLMODE)); });
}

void MaterialBalance(Coolant& m, EquationSink& s) {
  if (Uniform(s, m)) {
    Eq(s, 3, 6, m.IN_C.F - m.OUT_C.F);
    for (VQ_StringSetIter c = Common(Names(s, m.IN_C.ComponentList()), Names(s, m.OUT_C.ComponentList())); c.Next();)
      Eq(s, 3, 7, m.IN_C.Z(s.Value(c)) - m.OUT_C.Z(s.Value(c)));
    return;
  }
  for (VQ_IntegerSetIter i(s.Value(m.NPOINTS)); i.Next();)
    Eq(s, 3, 8, R(-1.0) + Coolant::kNodeFractions.List(s, m, s.Value(i)));
  for (VQ_IntegerSetIter i(s.Value(m.NRANGE)); i.Next();)
    for (VQ_StringSetIter c(Names(s, m.ComponentList())); c.Next();) {
      const char* name = s.Value(c);
      VQ_VQ_VFC_TUBRX_COOLANT1* flow = ComponentFlow(s, m, name);
      if (!flow) continue;
      Eq(s, 3, 9, At(s, flow->VALUE_, s.Value(i)) - m.F(s.Value(i)) * m.Z(name, s.Value(i)));
    }
  if (CounterCurrent(s, m)) ComponentBalances(m, s, s.Value(m.ENDNODE), 10, true);
  else ComponentBalances(m, s, 0, 13, false);
}

void EnergyBalance(Coolant& m, EquationSink& s) {
  if (Uniform(s, m)) {
    if (CounterCurrent(s, m)) EnthalpyBalance(m, s, "VQ_If8", 16, true);
    else if (CoCurrent(s, m)) EnthalpyBalance(m, s, "VQ_If10", 18, false);
    return;
  }
  auto* enthalpyFlow = s.Element(m.FH, 1);
  if (!enthalpyFlow) return;
  for (VQ_IntegerSetIter i(s.Value(m.NRANGE)); i.Next();) {
    const int at = s.Value(i);
    Eq(s, 4, 20, At(s, enthalpyFlow->VALUE_, at) - m.F(at) * At(s, m.H.VALUE_, at));
  }
  const bool counter = CounterCurrent(s, m);
  if (!counter && !CoCurrent(s, m)) return;
  for (VQ_IntegerSetIter i(s.Value(m.NPOINTS)); i.Next();) {
    const int at = s.Value(i);
    Expr slope = At(s, enthalpyFlow->DDX, at) / m.L;
    Eq(s, 4, counter ? 21 : 22, counter ? std::move(slope) + CounterHeat(m, at) : std::move(slope) - CoHeat(m, at));
  }
}

}  // namespace tubrx_coolant1_eqns

void VQ_TUBRX_COOLANT1::Eqns(EquationSink& s) {
  namespace ce = tubrx_coolant1_eqns;
  ce::InletEnd(*this, s);
  ce::SolutionMode(*this, s);
  ce::MaterialBalance(*this, s);
  ce::EnergyBalance(*this, s);
  if (s.Is(USERQ_FLUX, "No")) ce::HeatFlux(*this, s);
  else ce::UserHeatFlux(*this, s);
  ce::VapourOrLiquid(*this, s);
  ce::Flashes(*this, s);
  ce::PressureAndOutlet(*this, s);
}

namespace {
VQ_Set& Components(VQ_TUBRX_COOLANT1& m) { return m.ComponentList(); }
VQ_REALVARIABLE& NodeFraction(VQ_TUBRX_COOLANT1& m, int i, const char* c) { return m.Z(c, i); }
}  // namespace

const VQ_TUBRX_COOLANT1::NodeSum VQ_TUBRX_COOLANT1::kNodeFractions{&Components, &NodeFraction};
