// Groups 29 to 61 of the side-stripper reboiler: the thermal-efficiency bypass and the outlet
// phases it mixes, the vapour outlet with and without the vapour of the feeds above, the bottoms,
// the phase fractions, the energy holdup, the liquid head, and the level with the bottoms limit.
#include "reboilerkrd_eqns.h"
#include "ties.h"

namespace vq_reboilerkrd {
namespace {

using Vap = VQ_PROPS_VAPOR;
using Liq = VQ_PROPS_LIQUID;
using vq_frame::Tie;
using vq_krd::Eq;

// The same test sizes the set of PVAPOUT in SubModels, so the ties below are written only where
// that sub-model has its element.
bool VapourBypass(EquationSink& s, Reb& m) { return s.Is(m.THERMALEFFTYPE, "Vapor"); }
// Cannot hold together with VapourBypass, as both test one option; with "None" neither does.
bool LiquidBypass(EquationSink& s, Reb& m) { return s.Is(m.THERMALEFFTYPE, "Liquid"); }
// Agrees with the sizing of PVAPOUT2, which gets its element when ABOVES is not empty.
bool FeedsAbove(EquationSink& s, Reb& m) { return s.Decide("ABOVES", SizeOfSet(s.Value(m.ABOVES)) > 0); }

// The outlet phase that is not at equilibrium, and the vapour of the outlet with the feeds above.
constexpr vq_frame::TieRow<Reb> kVapourOut[] = {
    Tie<&Reb::PVAPOUT, &Vap::T, &Reb::TV_OUT>(71, VapourBypass),
    Tie<&Reb::PVAPOUT, &Vap::P, &Reb::P>(72, VapourBypass),
    Tie<&Reb::PVAPOUT, &Vap::Z, &Reb::Y>(73, VapourBypass),
    Tie<&Reb::PVAPOUT, &Vap::H, &Reb::HV>(74, VapourBypass),
    Tie<&Reb::PVAPOUT, &Vap::RHO, &Reb::RHOV>(75, VapourBypass),
    Tie<&Reb::PVAPOUT, &Vap::MW, &Reb::MWV>(76, VapourBypass)};
// Temperature, composition and enthalpy are tied to the port itself. Density and molecular weight
// go to members of their own, since RHOV and MWV describe the vessel's vapour before the feeds
// above join it.
constexpr vq_frame::TieRow<Reb> kOutletVapour[] = {
    Tie<&Reb::PVAPOUT2, &Vap::T, &Reb::OUT_VAP, &VQ_MATERIALPORT::T>(86, FeedsAbove),
    Tie<&Reb::PVAPOUT2, &Vap::P, &Reb::P>(87, FeedsAbove),
    Tie<&Reb::PVAPOUT2, &Vap::Z, &Reb::OUT_VAP, &VQ_MATERIALPORT::Z>(88, FeedsAbove),
    Tie<&Reb::PVAPOUT2, &Vap::H, &Reb::OUT_VAP, &VQ_MATERIALPORT::H>(89, FeedsAbove),
    Tie<&Reb::PVAPOUT2, &Vap::RHO, &Reb::RHO_OUT_VAP>(90, FeedsAbove),
    Tie<&Reb::PVAPOUT2, &Vap::MW, &Reb::MW_OUT_VAP>(91, FeedsAbove)};
// Ties one property more than the vapour tables: RHOML, which the liquid head of equation 141
// needs.
constexpr vq_frame::TieRow<Reb> kLiquidOut[] = {
    Tie<&Reb::PLIQOUT, &Liq::T, &Reb::TL_OUT>(103, LiquidBypass),
    Tie<&Reb::PLIQOUT, &Liq::P, &Reb::P>(104, LiquidBypass),
    Tie<&Reb::PLIQOUT, &Liq::Z, &Reb::X>(105, LiquidBypass),
    Tie<&Reb::PLIQOUT, &Liq::H, &Reb::HL>(106, LiquidBypass),
    Tie<&Reb::PLIQOUT, &Liq::RHO, &Reb::RHOL>(107, LiquidBypass),
    Tie<&Reb::PLIQOUT, &Liq::MW, &Reb::MWL>(108, LiquidBypass),
    Tie<&Reb::PLIQOUT, &Liq::RHOM, &Reb::RHOML>(109, LiquidBypass)};
// The group functions below subtract a constant from the equation number, which is right only
// while each table counts up without a gap.
static_assert(vq_frame::NumberedFrom(71, kVapourOut) && vq_frame::NumberedFrom(86, kOutletVapour) &&
              vq_frame::NumberedFrom(103, kLiquidOut));

// Equations 71 to 76 land in groups 30 to 35.
int VapourOutGroup(int number) { return number - 41; }
// Equations 86 to 91 land in groups 37 to 42.
int OutletVapourGroup(int number) { return number - 49; }
// Equations 103 to 109 land in groups 44 to 50.
int LiquidOutGroup(int number) { return number - 59; }

// Walks the components that the port and the vessel share. With A, B and C on the port and B, C
// and D in the vessel, only B and C get an equation.
VQ_StringSetIter OnPort(EquationSink& s, Reb& m, VQ_MATERIALPORT& port) {
  return Common(s.Value(port.ComponentList().Components()), s.Value(m.ComponentList().Components()));
}
Expr VapourDraws(EquationSink& s, Reb& m) {
  return vq_krd::Sum(s, VQ_StringSetIter(s.Value(m.VAPDRAW.ConnectionSet())),
                     [&](const char* i) { return Expr(m.VAPDRAW.CONNECTION(i).F); });
}

// Group 43: the vapour outlet, with the vapour of the feeds above or the vessel's alone.
void VapourPort(EquationSink& s, Reb& m) {
  VQ_MATERIALPORT& out = m.OUT_VAP;
  const WVValue& above = s.Value(m.ABOVES);
  if (FeedsAbove(s, m)) {
    auto feeds = [&](auto item) { return vq_krd::Sum(s, VQ_StringSetIter(above), item); };
    // With 100 from the vessel, 10 drawn off and 25 from the feeds above, the outlet carries 115:
    // the residual is 115 + (10 - 125) = 0.
    Eq(s, 43, 92, out.F + (VapourDraws(s, m) - (m.FV_OUT + feeds([&](const char* a) { return Expr(m.FV_AB(a)); }))));
    for (VQ_StringSetIter c = vq_krd::Components(s, m); c.Next();) {
      const char* i = s.Value(c);
      // The draws leave with the vessel's composition, ahead of the mixing. With the flows above
      // and fractions of 0.4 and 0.2, the component's flow is 90 * 0.4 + 25 * 0.2 = 41.
      s.eq(43, "VQ_Eqn93",
           (out.F * out.Z(i)) - (((m.FV_OUT - VapourDraws(s, m)) * m.Y(i)) +
                                 feeds([&](const char* a) { return m.FV_AB(a) * m.Y_AB(i, a); })));
    }
    // EPS leaves the port enthalpy a coefficient when the outlet flow is zero; without it H would
    // drop out of the equation.
    Eq(s, 43, 94,
       ((out.F + *m.EPS) * out.H) -
           (((m.FV_OUT - VapourDraws(s, m)) * m.HV) + feeds([&](const char* a) { return m.FV_AB(a) * m.HV_AB(a); })));
    // Written as a product and not as a quotient, so a zero density causes no division; a density
    // of 0.05 gives a volume of 20.
    Eq(s, 43, 95, R(1.0) - (out.V * m.RHO_OUT_VAP));
    return;
  }
  // Only the phase with the efficiency leaves off equilibrium. Under "Liquid" the vapour therefore
  // leaves at T_EQ, and without an efficiency at the vessel's T.
  if (s.Is(m.THERMALEFFTYPE, "Vapor")) Eq(s, 43, 96, out.T - m.TV_OUT);
  else if (s.Is(m.THERMALEFFTYPE, "Liquid")) Eq(s, 43, 97, out.T - m.T_EQ);
  else Eq(s, 43, 98, out.T - m.T);
  Eq(s, 43, 99, out.F + (VapourDraws(s, m) - m.FV_OUT));
  for (VQ_StringSetIter c = OnPort(s, m, out); c.Next();) s.eq(43, "VQ_Eqn100", out.Z(s.Value(c)) - m.Y(s.Value(c)));
  Eq(s, 43, 101, out.H - m.HV);
  Eq(s, 43, 102, R(1.0) - (out.V * m.RHOV));
}

// Group 53: the bottoms takes the liquid less the draws; with the free-water outlet connected,
// that outlet's flow and overflow too, and the bottoms is liquid 1.
void Bottoms(EquationSink& s, Reb& m) {
  VQ_MATERIALPORT& out = m.OUT_B;
  const WVValue& draws = s.Value(m.LIQDRAW.ConnectionSet());
  // This is the negative of the liquid left over. With FL_OUT at 100, draws of 30 and no overflow
  // it is -70, so equation 127 gives a bottoms flow of 70; a free-water outlet taking 5 lowers it
  // to 65 in equation 123.
  const Expr drawn =
      vq_krd::Sum(s, VQ_StringSetIter(draws), [&](const char* i) { return Expr(m.FL_OVER(i)); }) +
      (vq_krd::Sum(s, VQ_StringSetIter(draws), [&](const char* i) { return Expr(m.LIQDRAW.CONNECTION(i).F); }) -
       m.FL_OUT);
  if (s.Decide("OUT_WD.CONNECTED", s.Value(m.OUT_WD.CONNECTED))) {
    Eq(s, 53, 123, (m.OUT_WD.F + m.WD_OVER) + (out.F + drawn));
    Eq(s, 53, 124, out.H - m.HL1);
    for (VQ_StringSetIter c = OnPort(s, m, out); c.Next();) s.eq(53, "VQ_Eqn125", out.Z(s.Value(c)) - m.X1(s.Value(c)));
    Eq(s, 53, 126, R(1.0) - (out.V * m.RHOL1));
  } else {
    Eq(s, 53, 127, out.F + drawn);
    Eq(s, 53, 128, out.H - m.HL);
    for (VQ_StringSetIter c = OnPort(s, m, out); c.Next();) s.eq(53, "VQ_Eqn129", out.Z(s.Value(c)) - m.X(s.Value(c)));
    Eq(s, 53, 130, R(1.0) - (out.V * m.RHOL));
  }
}

// The liquid volume below a level, by the vessel's shape.
void Level(EquationSink& s, Reb& m, int number, int id, VQ_VarParam& level, VQ_VarParam& volume) {
  // The procedure takes its arguments by position: the level first, then the geometry, and the
  // volume last.
  s.call(61, vq_krd::EqnName(number).c_str(), id, 0, Proc<VQProc_PLEVVES>(0), [&](ProcedureArgs& a) {
    a.Argument(level);
    a.Argument(m.HT);
    a.Argument(m.DIAM);
    a.Argument(m.ORIENTATION);
    a.Argument(m.H_TYPE);
    a.Argument(volume);
  });
}

}  // namespace

// The calls follow the group numbers: 29, 30 to 35, from 36, 37 to 42, and 43 for the port.
void BypassAndVapour(Reb& m, EquationSink& s) {
  vq_krd::Bypass(s, m, 29, 65, nullptr);
  vq_frame::WalkTies(s, m, kVapourOut, &VapourOutGroup);
  vq_krd::VapourOutlet(s, m, 36, 77, nullptr);
  vq_frame::WalkTies(s, m, kOutletVapour, &OutletVapourGroup);
  VapourPort(s, m);
}

void LiquidAndBottoms(Reb& m, EquationSink& s) {
  vq_frame::WalkTies(s, m, kLiquidOut, &LiquidOutGroup);
  vq_krd::LiquidOutlet(s, m, 51, 110);
  // Mirrors the vapour port: here "Liquid" gives the temperature off equilibrium and "Vapor" gives
  // T_EQ.
  if (s.Is(m.THERMALEFFTYPE, "Liquid")) Eq(s, 52, 120, m.OUT_B.T - m.TL_OUT);
  else if (s.Is(m.THERMALEFFTYPE, "Vapor")) Eq(s, 52, 121, m.OUT_B.T - m.T_EQ);
  else Eq(s, 52, 122, m.OUT_B.T - m.T);
  Bottoms(s, m);
  vq_krd::PhaseFractions(s, m, 54, 131);
  for (VQ_StringSetIter c = vq_krd::Components(s, m); c.Next();) {
    const char* i = s.Value(c);
    // With 2 of vapour at 0.5 and 10 of liquid at 0.1, the component holdup is 2 * 0.5 + 10 * 0.1
    // = 2.
    s.eq(55, "VQ_Eqn138", m.MC(i) - ((m.MV * m.Y(i)) + (m.ML * m.X(i))));
  }
  // The pressure-volume term is taken from the enthalpy holdup, and the equipment's own heat added
  // where it is modelled.
  const Expr pv = (*m.UCF13 * m.P) * m.V;
  // An enthalpy holdup of 1000 and a pressure-volume term of 20 give E = 980.
  if (s.Is(m.EQHEATCAP, "No")) Eq(s, 56, 139, m.E + (pv - ((m.MV * m.HV) + (m.ML * m.HL))));
  else
    Eq(s, 56, 140,
       m.E - ((((m.MV * m.HV) + (m.ML * m.HL)) - pv) + (((m.EQUIPMASS * m.EQUIPCP) * m.T) / *m.UCF18)));
  // The head counts the outlet's elevation change plus the liquid level, so 3 and 2 act as a
  // height of 5. Otherwise PHEAD is set to zero by an equation of its own, which keeps it
  // determined under both options.
  if (s.Is(m.LIQUIDHEAD, "Yes")) Eq(s, 57, 141, m.PHEAD - ((m.RHOML * *m.UEC1) * ((m.VESHEAD + m.LEVEL) * *m.UCF8)));
  else Eq(s, 57, 142, Zero(m.PHEAD));
  Eq(s, 58, 143, m.OUT_B.P - (m.P + m.PHEAD));
  Eq(s, 59, 144, m.OUT_VAP.P - m.P);
  // Holds the vapour outlet's FRAC at 1, whereas the bottoms gets its FRAC from the limit
  // procedure in group 61.
  Eq(s, 60, 145, R(-1.0) + m.OUT_VAP.FRAC);
}

void LevelAndLimits(Reb& m, EquationSink& s) {
  if (s.Is(m.VALIDPHASES, "Vapor-Liquid")) {
    Level(s, m, 146, 137852088, m.LEVEL, m.VL);
    // Besides FRAC this works on BOTTOMS_LIQ_OVER. Equations 123 and 127 do not contain that
    // overflow, only those of the draws and of the free water.
    vq_column::FluidDrawLimit(s, {"VQ_Eqn147", 61, 137851640, Proc<VQProc_PCHAIRX>(5)},
                              {{&m.VL, &*m.F_MAX, &*m.V_HEEL, &m.V, &*m.DEL_VL, &*m.DEL_VU}, 1}, m.OUT_B.FRAC,
                              m.BOTTOMS_LIQ_OVER);
    return;
  }
  // Each liquid gets a level from its own volume, and equation 150 adds the two. LEVEL has to be
  // determined in both branches because the head in equation 141 reads it.
  Level(s, m, 148, 137852792, m.LEVELL1, m.VL1);
  Level(s, m, 149, 137851768, m.LEVELL2, m.VL2);
  Eq(s, 61, 150, m.LEVEL - (m.LEVELL1 + m.LEVELL2));
  // Liquid 1 comes first, with its own lower limit DEL_VL1.
  vq_column::PhaseDrawLimit(s, {"VQ_Eqn151", 61, 137852600, Proc<VQProc_PL12CHAIRX>(5)}, nullptr,
                            {{&m.VL1, &m.VL2, &*m.F_MAX, &m.V, &m.DEL_VL1, &*m.DEL_VU}}, m.OUT_B.FRAC,
                            m.BOTTOMS_LIQ_OVER);
}

}  // namespace vq_reboilerkrd
