// Block F of the coolant: at every point the coolant's state tied to the property model of that
// point, in the array its phases (and true components) choose; then the outlet density and vapour
// fraction from the model at the outlet end. Blocks G and H: the pressure profile and the outlet.
#include "tubrx_coolant1_eqns.h"

#include "ties.h"

namespace tubrx_coolant1_eqns {

namespace {
constexpr int kGroup = 6;

// The property model at point i of an array, null (the pass failed) when it is missing.
template <class P>
P* ModelAt(EquationSink& s, VQ_ARRAY_I<P>& array, int i) {
  return s.Element(array, i);
}
// The point at the outlet end: ENDNODE co-currently, 0 otherwise.
int OutletEnd(EquationSink& s, Coolant& m) { return CoCurrent(s, m) ? s.Value(m.ENDNODE) : 0; }

// The ties every non-electrolyte model starts with at point i: temperature, pressure, the inlet
// composition over the components both lists hold, the enthalpy. Returns the ties for the rest.
template <class P>
PropertyTies& StateTies(PropertyTies& t, Coolant& m, EquationSink& s, P& x, int i) {
  auto* pressure = s.Element(m.P.VALUE_, i);
  auto* enthalpy = s.Element(m.H.VALUE_, i);
  if (!pressure || !enthalpy) return t;
  return t(x.T, m.T(i))(x.P, *pressure)(x.Z, m.IN_C.Z)(x.H, *enthalpy);
}

// The electrolyte model's composition or generation rates tied to the coolant's per component.
template <class Own>
void ComponentTies(EquationSink& s, Coolant& m, VQ_ARRAY_S<VQ_MOLEFRACTION>* z, VQ_ARRAY_S<VQ_NOTYPE>* rate,
                   VQ_PROPS_EFLASH& x, Own& own, int i, int number) {
  for (VQ_StringSetIter c = Common(Names(s, x.ComponentList()), Names(s, m.ComponentList())); c.Next();) {
    const char* name = s.Value(c);
    Expr sub = z ? Expr((*z)(name)) : Expr((*rate)(name));
    Eq(s, kGroup, number, std::move(sub) - own(name, i));
  }
}

// 1 - RHO (VF / RHOV + LF / RHOL) for the phase fractions and densities given.
Expr Density(VQ_VarParam& rho, VQ_VarParam& vf, VQ_VarParam& rhov, VQ_VarParam& lf, VQ_VarParam& rhol) {
  return R(1.0) - Expr(rho) * (Expr(vf) / rhov + Expr(lf) / rhol);
}

void Vapour(Coolant& m, EquationSink& s) {
  for (VQ_IntegerSetIter n(s.Value(m.NRANGE)); n.Next();) {
    const int i = s.Value(n);
    VQ_PROPS_VAPOR* x = ModelAt(s, m.PVAP, i);
    if (!x) continue;
    PropertyTies t(s, Names(s, x->ComponentList()), Names(s, m.IN_C.ComponentList()), kGroup, 43, PropertyTies::kOneGroup);
    StateTies(t, m, s, *x, i)(x->RHO, m.RHO(i)).Equation(R(-1.0) + m.VF(i));
  }
  if (VQ_PROPS_VAPOR* x = ModelAt(s, m.PVAP, OutletEnd(s, m))) Eq(s, kGroup, CoCurrent(s, m) ? 49 : 50, m.RHO_OUT - x->RHO);
  Eq(s, kGroup, 51, R(-1.0) + m.VF_OUT);
}

// The liquid without true components (52 to 59) or the electrolyte liquid (60 to 68).
void Liquid(Coolant& m, EquationSink& s) {
  for (VQ_IntegerSetIter n(s.Value(m.NRANGE)); n.Next();) {
    const int i = s.Value(n);
    VQ_PROPS_LIQUID* x = ModelAt(s, m.PLIQ, i);
    if (!x) continue;
    PropertyTies t(s, Names(s, x->ComponentList()), Names(s, m.IN_C.ComponentList()), kGroup, 52, PropertyTies::kOneGroup);
    StateTies(t, m, s, *x, i)(x->RHO, m.RHO(i)).Equation(Zero(m.VF(i)));
  }
  if (VQ_PROPS_LIQUID* x = ModelAt(s, m.PLIQ, OutletEnd(s, m))) Eq(s, kGroup, CoCurrent(s, m) ? 58 : 59, m.RHO_OUT - x->RHO);
}

void ElectrolyteLiquid(Coolant& m, EquationSink& s) {
  auto fraction = [&](const char* c, int i) { return Expr(m.Z(c, i)); };
  auto rate = [&](const char* c, int i) { return Expr(m.RATEELEC(c, i)); };
  for (VQ_IntegerSetIter n(s.Value(m.NRANGE)); n.Next();) {
    const int i = s.Value(n);
    VQ_PROPS_EFLASH* x = ModelAt(s, m.PELIQ, i);
    auto* pressure = s.Element(m.P.VALUE_, i);
    auto* enthalpy = s.Element(m.H.VALUE_, i);
    if (!x || !pressure || !enthalpy) continue;
    Eq(s, kGroup, 60, x->T - m.T(i));
    Eq(s, kGroup, 61, x->P - *pressure);
    ComponentTies(s, m, &x->Z, nullptr, *x, fraction, i, 62);
    for (VQ_IntegerSetIter k(s.Value((*x->CHEMISTRYNAME).CHEMSET)); k.Next();) Eq(s, kGroup, 63, x->ENTHS(s.Value(k)) - *enthalpy);
    Eq(s, kGroup, 64, x->RHOL - m.RHO(i));
    ComponentTies(s, m, nullptr, &x->GEN, *x, rate, i, 65);
    Eq(s, kGroup, 66, Zero(m.VF(i)));
  }
  if (VQ_PROPS_EFLASH* x = ModelAt(s, m.PELIQ, OutletEnd(s, m))) Eq(s, kGroup, CoCurrent(s, m) ? 67 : 68, m.RHO_OUT - x->RHOL);
}

// The flash without true components: 70 to 82.
void Flash(Coolant& m, EquationSink& s) {
  for (VQ_IntegerSetIter n(s.Value(m.NRANGE)); n.Next();) {
    const int i = s.Value(n);
    VQ_PROPS_FLASH2* x = ModelAt(s, m.PFLASH2, i);
    if (!x) continue;
    PropertyTies t(s, Names(s, x->ComponentList()), Names(s, m.IN_C.ComponentList()), kGroup, 70, PropertyTies::kOneGroup);
    StateTies(t, m, s, *x, i)(x->VF, m.VF(i))(x->LF, m.LF(i))(x->RHOL, m.RHOL(i))(x->RHOV, m.RHOV(i))
        .Equation(Density(m.RHO(i), m.VF(i), m.RHOV(i), m.LF(i), m.RHOL(i)));
  }
  const bool co = CoCurrent(s, m);
  if (VQ_PROPS_FLASH2* x = ModelAt(s, m.PFLASH2, co ? s.Value(m.ENDNODE) : 0)) {
    Eq(s, kGroup, co ? 79 : 81, Density(m.RHO_OUT, x->VF, x->RHOV, x->LF, x->RHOL));
    Eq(s, kGroup, co ? 80 : 82, m.VF_OUT - x->VF);
  }
}

// The electrolyte flash: 83 to 96, its liquid density under `dens` and its fractions under the
// two untyped members.
void ElectrolyteFlash(Coolant& m, EquationSink& s) {
  auto fraction = [&](const char* c, int i) { return Expr(m.Z(c, i)); };
  auto rate = [&](const char* c, int i) { return Expr(m.RATEELEC(c, i)); };
  for (VQ_IntegerSetIter n(s.Value(m.NRANGE)); n.Next();) {
    const int i = s.Value(n);
    VQ_PROPS_EFLASH* x = ModelAt(s, m.PEFLASH2, i);
    auto* pressure = s.Element(m.P.VALUE_, i);
    auto* enthalpy = s.Element(m.H.VALUE_, i);
    if (!x || !pressure || !enthalpy) continue;
    Eq(s, kGroup, 83, x->T - m.T(i));
    Eq(s, kGroup, 84, x->P - *pressure);
    ComponentTies(s, m, &x->ZT, nullptr, *x, fraction, i, 85);
    Eq(s, kGroup, 86, x->H - *enthalpy);
    Eq(s, kGroup, 87, x->VF - m.VF(i));
    Eq(s, kGroup, 88, x->LF - m.LF(i));
    Eq(s, kGroup, 89, x->RHOL - m.RHOL(i));
    Eq(s, kGroup, 90, x->RHOV - m.RHOV(i));
    ComponentTies(s, m, nullptr, &x->GEN, *x, rate, i, 91);
    Eq(s, kGroup, 92, Density(m.RHO(i), m.VF(i), m.RHOV(i), m.LF(i), m.RHOL(i)));
  }
  const bool co = CoCurrent(s, m);
  if (VQ_PROPS_EFLASH* x = ModelAt(s, m.PEFLASH2, co ? s.Value(m.ENDNODE) : 0)) {
    Eq(s, kGroup, co ? 93 : 95, Density(m.RHO_OUT, x->VF, x->RHOV, x->LF, x->RHOL));
    Eq(s, kGroup, co ? 94 : 96, m.VF_OUT - x->VF);
  }
}

// Two liquids: 97 to 111.
Expr TwoLiquidDensity(VQ_VarParam& rho, VQ_VarParam& vf, VQ_VarParam& rhov, VQ_VarParam& lf1, VQ_VarParam& rhol1,
                      VQ_VarParam& lf2, VQ_VarParam& rhol2) {
  return R(1.0) - Expr(rho) * ((Expr(vf) / rhov + Expr(lf1) / rhol1) + Expr(lf2) / rhol2);
}

void TwoLiquids(Coolant& m, EquationSink& s) {
  for (VQ_IntegerSetIter n(s.Value(m.NRANGE)); n.Next();) {
    const int i = s.Value(n);
    VQ_PROPS_FLASH3* x = ModelAt(s, m.PFLASH3, i);
    if (!x) continue;
    PropertyTies t(s, Names(s, x->ComponentList()), Names(s, m.IN_C.ComponentList()), kGroup, 97, PropertyTies::kOneGroup);
    StateTies(t, m, s, *x, i)(x->VF, m.VF(i))(x->LF1, m.LF1(i))(x->LF2, m.LF2(i))(x->RHOL1, m.RHOL1(i))(
        x->RHOL2, m.RHOL2(i))(x->RHOV, m.RHOV(i))
        .Equation(TwoLiquidDensity(m.RHO(i), m.VF(i), m.RHOV(i), m.LF1(i), m.RHOL1(i), m.LF2(i), m.RHOL2(i)));
  }
  const bool co = CoCurrent(s, m);
  if (VQ_PROPS_FLASH3* x = ModelAt(s, m.PFLASH3, co ? s.Value(m.ENDNODE) : 0)) {
    Eq(s, kGroup, co ? 108 : 110, TwoLiquidDensity(m.RHO_OUT, x->VF, x->RHOV, x->LF1, x->RHOL1, x->LF2, x->RHOL2));
    Eq(s, kGroup, co ? 109 : 111, m.VF_OUT - x->VF);
  }
}
}  // namespace

void VapourOrLiquid(Coolant& m, EquationSink& s) {
  if (s.Is(m.CVALIDPHASES, "Vapor-Only")) {
    Vapour(m, s);
  } else if (s.Is(m.CVALIDPHASES, "Liquid-Only")) {
    if (s.Is(m.TRUECOMPS, "No")) Liquid(m, s);
    else ElectrolyteLiquid(m, s);
    Eq(s, kGroup, 69, Zero(m.VF_OUT));
  }
}

void Flashes(Coolant& m, EquationSink& s) {
  if (s.Is(m.CVALIDPHASES, "Vapor-Only") || s.Is(m.CVALIDPHASES, "Liquid-Only")) return;
  if (s.Is(m.CVALIDPHASES, "Vapor-Liquid")) {
    if (s.Is(m.TRUECOMPS, "No")) Flash(m, s);
    else ElectrolyteFlash(m, s);
  } else if (s.Is(m.CVALIDPHASES, "Vapor-Liquid-Liquid")) {
    TwoLiquids(m, s);
  }
}

void PressureAndOutlet(Coolant& m, EquationSink& s) {
  const bool co = CoCurrent(s, m);
  if (!s.Is(m.PRESOPT, "User")) {
    const VQ_IntSetValue points(1, s.Value(m.ENDNODE));
    for (VQ_IntegerSetIter i(points); i.Next();) {
      Expr slope = At(s, m.P.DDX, s.Value(i)) / m.L;
      Eq(s, 7, co ? 112 : 113, co ? std::move(slope) + m.P_DROP / m.L : std::move(slope) - m.P_DROP / m.L);
    }
  }
  if (co || CounterCurrent(s, m)) {
    const int end = co ? s.Value(m.ENDNODE) : 0;
    const int first = co ? 114 : 117;
    Eq(s, 8, first, m.OUT_C.P - At(s, m.P.VALUE_, end));
    Eq(s, 8, first + 1, m.OUT_C.T - At(s, m.T, end));
    Eq(s, 8, first + 2, m.OUT_C.H - At(s, m.H.VALUE_, end));
  }
  Eq(s, 9, 120, R(1.0) - m.OUT_C.V * m.RHO_OUT);
  Eq(s, 10, 121, m.OUT_C.FRAC - m.IN_C.FRAC);
}

}  // namespace tubrx_coolant1_eqns
