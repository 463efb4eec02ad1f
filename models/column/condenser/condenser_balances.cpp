// Groups 58 to 64, 67 and 68 of the rigorous column's condenser: the external condenser's heat
// link, the outlet, the balances with and without feeds and generation, pressure and temperature,
// the mixture properties and the molar volume.
#include "condenser.h"

#include "catalogue.h"

using Cond = VQ_CONDENSER;

namespace {

const VQ_SetValue kEmpty{WVValue::kSet};

// The sum over FON's connections of one member of each feed port (or of a product of two).
template <class Term>
Expr OverFeeds(EquationSink& s, Cond& m, Term&& term) {
  return ListOver(EOP_SIGMA, VQ_StringSetIter(s.Value(m.FON.CONNECTIONS())),
                  [&](VQ_StringSetIter& f) { return term(m.FON.CONNECTION(s.Value(f))); });
}

}  // namespace

// Groups 58 and 59: the external condenser's heat stream, and the outlet taken whole.
void Cond::Outlet(EquationSink& s) {
  if (s.Decide("ISEXTERNAL", s.Value(ISEXTERNAL)) && s.Decide("OUT_CHS.CONNECTED", s.Value(OUT_CHS.CONNECTED)))
    s.connect(58, "hpc0", _zqlexpEmptyContainer, OUT_HS, OUT_CHS);
  s.eq(59, "VQ_Eqn58", R(-1.0) + LIQOUT.FRAC);
}

// Groups 60 and 61: the overall, component and energy balances. With true components the liquid
// leaves with its generation, per unit of outlet flow.
void Cond::Balances(EquationSink& s) {
  auto flow = [](VQ_MATERIALPORT& f) { return Expr(f.F); };
  const WVValue& components = s.Value(ComponentList().Components());
  if (s.Is(TRUECOMPS, "No")) {
    s.eq(60, "VQ_Eqn59", LIQOUT.F - (VAPIN.F + OverFeeds(s, *this, flow)));
  } else {
    Expr generated = ListOver(EOP_SIGMA, VQ_StringSetIter(components),
                              [&](VQ_StringSetIter& c) { return Expr(GEN(s.Value(c))); });
    s.eq(60, "VQ_Eqn60", (VAPIN.F + OverFeeds(s, *this, flow)) - (LIQOUT.F * (R(1.0) - generated)));
  }
  const WVValue& in = s.Value(VAPIN.ComponentList().Components());
  const WVValue& out = s.Value(LIQOUT.ComponentList().Components());
  if (s.Decide("FON.CONNECTIONS", s.Value(FON.CONNECTIONS()) == kEmpty)) {
    if (s.Is(TRUECOMPS, "No")) {
      for (VQ_StringSetIter c = Common(out, in); c.Next();)
        s.eq(61, "VQ_Eqn61", LIQOUT.Z(s.Value(c)) - VAPIN.Z(s.Value(c)));
      s.eq(61, "VQ_Eqn62", LIQOUT.H - (VAPIN.H + (Q / (VAPIN.F + *EPS))));
    } else {
      for (VQ_StringSetIter c = Common(in, out, components); c.Next();) {
        const char* i = s.Value(c);
        s.eq(61, "VQ_Eqn63", (VAPIN.F * VAPIN.Z(i)) - (LIQOUT.F * (LIQOUT.Z(i) - GEN(i))));
      }
      s.eq(61, "VQ_Eqn64", ((LIQOUT.F + *EPS) * LIQOUT.H) - (((VAPIN.F + *EPS) * VAPIN.H) + Q));
    }
    return;
  }
  for (VQ_StringSetIter c(components); c.Next();) {
    const char* i = s.Value(c);
    Expr fed = OverFeeds(s, *this, [&](VQ_MATERIALPORT& f) { return f.F * f.Z(i); });
    if (s.Is(TRUECOMPS, "No"))
      s.eq(61, "VQ_Eqn65", ((LIQOUT.F + *EPS) * LIQOUT.Z(i)) - (((VAPIN.F + *EPS) * VAPIN.Z(i)) + fed));
    else
      s.eq(61, "VQ_Eqn66", (((VAPIN.F + *EPS) * VAPIN.Z(i)) + fed) - ((LIQOUT.F + *EPS) * (LIQOUT.Z(i) - GEN(i))));
  }
  Expr fedHeat = OverFeeds(s, *this, [](VQ_MATERIALPORT& f) { return f.F * f.H; });
  s.eq(61, "VQ_Eqn67", ((LIQOUT.F + *EPS) * LIQOUT.H) - ((((VAPIN.F + *EPS) * VAPIN.H) + fedHeat) + Q));
}

// Groups 62 to 64: the outlet's pressure and the condenser's temperature; the condenser's
// pressure and the outlet's real variable from the inlet's when external, else from the drop.
void Cond::PressureAndTemperature(EquationSink& s) {
  s.eq(62, "VQ_Eqn68", LIQOUT.P - VAPIN.P);
  s.eq(63, "VQ_Eqn69", T - LIQOUT.T);
  if (s.Decide("ISEXTERNAL", s.Value(ISEXTERNAL))) {
    s.eq(64, "VQ_Eqn70", P - VAPIN.RVAR);
    s.eq(64, "VQ_Eqn71", LIQOUT.RVAR - VAPIN.F);
  } else {
    s.eq(64, "VQ_Eqn72", P + (P_DIFF - VAPIN.P));
    s.eq(64, "VQ_Eqn73", Zero(LIQOUT.RVAR));
  }
}

// Group 67: the mixed molar weight and density; with two liquids also the total liquid, its
// weight and the first liquid's share, the share by the division procedure.
void Cond::Mixture(EquationSink& s) {
  constexpr int kShare = 242019824;
  if (s.Is(VALIDPHASES, "Vapor-Liquid")) {
    s.eq(67, "VQ_Eqn91", MW - ((VF * MWV) + (LF * MWL)));
    s.eq(67, "VQ_Eqn92", R(1.0) - (RHO * ((LF / RHOL) + (VF / RHOV))));
    return;
  }
  if (!s.Is(VALIDPHASES, "Vapor-Liquid-Liquid") && !s.Is(VALIDPHASES, "Vapor-Liquid-FreeWater")) return;
  s.eq(67, "VQ_Eqn93", MWL - ((BETA * MWL1) + ((R(1.0) - BETA) * MWL2)));
  s.eq(67, "VQ_Eqn94", LF - (LF1 + LF2));
  s.call(67, "VQ_Eqn95", kShare, 0, Proc<VQProc_PDIVIDE>(20), [&](ProcedureArgs& a) {
    a.Argument(LF1);
    a.Argument(LF);
    a.Argument(BETA);
  });
  s.eq(67, "VQ_Eqn96", MW - ((VF * MWV) + (LF * MWL)));
  s.eq(67, "VQ_Eqn97", R(1.0) - (RHO * (((LF1 / RHOL1) + (LF2 / RHOL2)) + (VF / RHOV))));
}

// Group 68: the outlet's molar volume from the density; the external condenser's from its inlet,
// and from the density as well when pressure driven with feeds.
void Cond::MolarVolume(EquationSink& s) {
  if (!s.Decide("ISEXTERNAL", s.Value(ISEXTERNAL))) {
    s.eq(68, "VQ_Eqn100", R(1.0) - (LIQOUT.V * RHO));
    return;
  }
  s.eq(68, "VQ_Eqn98", VAPIN.V - LIQOUT.V);
  if (s.Decide("GLOBALPDRIVEN", s.Value(*GLOBALPDRIVEN)) &&
      s.Decide("FON.CONNECTIONS", s.Value(FON.CONNECTIONS()) != kEmpty))
    s.eq(68, "VQ_Eqn99", R(1.0) - (LIQOUT.V * RHO));
}
