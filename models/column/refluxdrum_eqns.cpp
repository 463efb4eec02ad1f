// The reflux drum's 84 statements in 37 groups, one block a function in the order Eqns calls them:
// balances, holdup and energy, property links, outlet states, mixing rules, level and draws,
// head, pressures, heat ports and the heat lost to the environment.
#include <string>

#include "call_table.h"
#include "catalogue.h"
#include "kelbrin_procedures.h"
#include "models/column/column_shared.h"
#include "models/column/krd_vessel_eqns.h"
#include "refluxdrum.h"
#include "ties.h"

namespace vq_refluxdrum {
namespace {

using Drum = VQ_REFLUXDRUM;

bool OneLiquid(EquationSink& s, Drum& m) { return s.Is(m.VALIDPHASES, vq_column::kTwoPhase); }
bool FreeWater(EquationSink& s, Drum& m) { return s.Is(m.VALIDPHASES, vq_column::kFreeWater); }
bool Distillate(EquationSink& s, Drum& m) { return s.Is(m.TOTALREFLUX, vq_column::kNo); }

const WVValue& Components(EquationSink& s, Drum& m) { return s.Value(m.ComponentList().Components()); }
// The balances' components: the drum's that the feed also carries.
VQ_StringSetIter Fed(EquationSink& s, Drum& m) {
  return Common(Components(s, m), s.Value(m.IN_LIQ.ComponentList().Components()));
}

// Group 1: the component balances of the configuration, then its energy balance. The overflows
// leave with the composition and enthalpy of the outlet they belong to.
void Balances(Drum& m, EquationSink& s) {
  const Expr perHour = I(3600) / m.TIMESCALER;
  auto& in = m.IN_LIQ;
  auto& re = m.OUT_REFLUX;
  auto& ld = m.OUT_LD;
  auto& wd = m.OUT_WD;
  const bool distillate = Distillate(s, m);
  const bool one = OneLiquid(s, m);
  const Expr energyIn = m.QENV - (in.F * in.H);
  for (VQ_StringSetIter c = Fed(s, m); c.Next();) {
    const char* i = s.Value(c);
    const Expr feed = in.F * in.Z(i);
    const Expr acc = der(m.MC(i)) * perHour;
    if (distillate && one)
      vq_krd::Eq(s, 1, 1, ((m.REFLUX_OVER * m.X(i)) + (m.LD_OVER * m.X(i))) + (acc + ((re.F * m.X(i)) + ((ld.F * m.X(i)) - feed))));
    else if (distillate)
      vq_krd::Eq(s, 1, 3,
         ((re.F * m.X1(i)) + (m.REFLUX_OVER * m.X1(i))) +
             (((m.LD_OVER * m.X1(i)) + (m.WD_OVER * m.X2(i))) + (acc + ((wd.F * m.X2(i)) + ((ld.F * m.X1(i)) - feed)))));
    else if (one)
      vq_krd::Eq(s, 1, 5, acc + ((m.REFLUX_OVER * m.X(i)) + ((re.F * m.X(i)) - feed)));
    else
      vq_krd::Eq(s, 1, 7, ((m.REFLUX_OVER * m.X1(i)) + (m.WD_OVER * m.X2(i))) + (acc + ((re.F * m.X1(i)) + ((wd.F * m.X2(i)) - feed))));
  }
  const Expr acc = der(m.E) * perHour;
  if (distillate && one)
    vq_krd::Eq(s, 1, 2, ((re.F * re.H) + (m.REFLUX_OVER * re.H)) + (((m.LD_OVER * ld.H) + acc) + ((ld.F * ld.H) + energyIn)));
  else if (distillate)
    vq_krd::Eq(s, 1, 4,
       ((wd.F * wd.H) + (re.F * re.H)) +
           (((m.REFLUX_OVER * re.H) + (m.LD_OVER * ld.H)) + (((m.WD_OVER * wd.H) + acc) + ((ld.F * ld.H) + energyIn))));
  else if (one)
    vq_krd::Eq(s, 1, 6, ((m.REFLUX_OVER * re.H) + acc) + ((re.F * re.H) + energyIn));
  else
    vq_krd::Eq(s, 1, 8, ((re.F * re.H) + (m.REFLUX_OVER * re.H)) + (((m.WD_OVER * wd.H) + acc) + ((wd.F * wd.H) + energyIn)));
}

// Groups 2 to 5: total holdup, composition, internal energy with or without the vessel's heat,
// pressure.
void HoldupAndEnergy(Drum& m, EquationSink& s) {
  vq_krd::Eq(s, 2, 9, m.ML - Drum::kHoldups.List(s, m));
  const std::string composition = vq_krd::EqnName(10);
  for (VQ_StringSetIter c(Components(s, m)); c.Next();)
    s.eq(3, composition.c_str(), m.MC(s.Value(c)) - (m.X(s.Value(c)) * m.ML));
  if (s.Is(m.EQHEATCAP, vq_column::kNo))
    vq_krd::Eq(s, 4, 11, m.E + (((*m.UCF13 * m.P) * m.VL) - (m.ML * m.HL)));
  else
    vq_krd::Eq(s, 4, 12,
       m.E - (((m.ML * m.HL) - ((*m.UCF13 * m.P) * m.VL)) + (((m.EQUIPMASS * m.EQUIPCP) * m.T) / *m.UCF18)));
  vq_krd::Eq(s, 5, 13, m.P - m.IN_LIQ.P);
}

// Groups 6 to 25: the drum's liquid tied to element 1 of the sub-model its phases size.
using Liq = VQ_PROPS_LIQUID;
using Lwe = VQ_PROPS_LWE;
using vq_frame::Tie;
constexpr vq_frame::TieRow<Drum> kTies[] = {
    Tie<&Drum::PLIQ, &Liq::T, &Drum::T>(14, OneLiquid),        Tie<&Drum::PLIQ, &Liq::P, &Drum::P>(15, OneLiquid),
    Tie<&Drum::PLIQ, &Liq::Z, &Drum::X>(16, OneLiquid),        Tie<&Drum::PLIQ, &Liq::H, &Drum::HL>(17, OneLiquid),
    Tie<&Drum::PLIQ, &Liq::RHO, &Drum::RHOL>(18, OneLiquid),   Tie<&Drum::PLIQ, &Liq::MW, &Drum::MWL>(19, OneLiquid),
    Tie<&Drum::PLIQ, &Liq::RHOM, &Drum::RHOML>(20, OneLiquid), Tie<&Drum::PLW, &Lwe::T, &Drum::T>(21, FreeWater),
    Tie<&Drum::PLW, &Lwe::P, &Drum::P>(22, FreeWater),         Tie<&Drum::PLW, &Lwe::Z, &Drum::X>(23, FreeWater),
    Tie<&Drum::PLW, &Lwe::X1, &Drum::X1>(24, FreeWater),       Tie<&Drum::PLW, &Lwe::X2, &Drum::X2>(25, FreeWater),
    Tie<&Drum::PLW, &Lwe::MWL1, &Drum::MWL1>(26, FreeWater),   Tie<&Drum::PLW, &Lwe::MWL2, &Drum::MWL2>(27, FreeWater),
    Tie<&Drum::PLW, &Lwe::LF1, &Drum::LF1>(28, FreeWater),     Tie<&Drum::PLW, &Lwe::LF2, &Drum::LF2>(29, FreeWater),
    Tie<&Drum::PLW, &Lwe::HL1, &Drum::HL1>(30, FreeWater),     Tie<&Drum::PLW, &Lwe::HL2, &Drum::HL2>(31, FreeWater),
    Tie<&Drum::PLW, &Lwe::RHOL1, &Drum::RHOL1>(32, FreeWater), Tie<&Drum::PLW, &Lwe::RHOL2, &Drum::RHOL2>(33, FreeWater),
};
static_assert(vq_frame::NumberedFrom(14, kTies) && std::size(kTies) == 20);
int TieGroup(int number) { return number - 8; }

// Groups 26 and 27: each outlet leaves with the state of the liquid it draws.
using vq_column::DrawRow;
using vq_column::Row;
constexpr DrawRow kDistillateOne[] = {
    {Row::Composition, "VQ_Eqn34"}, {Row::Enthalpy, "VQ_Eqn35"}, {Row::Temperature, "VQ_Eqn36"}, {Row::Volume, "VQ_Eqn37"}};
constexpr DrawRow kDistillateTwo[] = {
    {Row::Composition, "VQ_Eqn38"}, {Row::Enthalpy, "VQ_Eqn39"}, {Row::Temperature, "VQ_Eqn40"}, {Row::Volume, "VQ_Eqn41"}};
constexpr DrawRow kRefluxOne[] = {
    {Row::Composition, "VQ_Eqn42"}, {Row::Enthalpy, "VQ_Eqn43"}, {Row::Temperature, "VQ_Eqn44"}, {Row::Volume, "VQ_Eqn45"}};
constexpr DrawRow kRefluxTwo[] = {
    {Row::Composition, "VQ_Eqn46"}, {Row::Enthalpy, "VQ_Eqn47"}, {Row::Temperature, "VQ_Eqn48"}, {Row::Volume, "VQ_Eqn49"}};
constexpr DrawRow kWater[] = {
    {Row::Composition, "VQ_Eqn50"}, {Row::Enthalpy, "VQ_Eqn51"}, {Row::Temperature, "VQ_Eqn52"}, {Row::Volume, "VQ_Eqn53"}};

void OutletStates(Drum& m, EquationSink& s) {
  const WVValue& list = Components(s, m);
  const vq_column::DrawState liquid{&m.X, &list, &m.T, nullptr, nullptr, &m.HL, &m.RHOL};
  const vq_column::DrawState liquid1{&m.X1, &list, &m.T, nullptr, nullptr, &m.HL1, &m.RHOL1};
  const vq_column::DrawState liquid2{&m.X2, &list, &m.T, nullptr, nullptr, &m.HL2, &m.RHOL2};
  if (Distillate(s, m)) {
    if (OneLiquid(s, m)) vq_column::DrawRows(s, 26, m.OUT_LD, liquid, kDistillateOne);
    else vq_column::DrawRows(s, 26, m.OUT_LD, liquid1, kDistillateTwo);
  }
  if (OneLiquid(s, m)) {
    vq_column::DrawRows(s, 27, m.OUT_REFLUX, liquid, kRefluxOne);
  } else {
    vq_column::DrawRows(s, 27, m.OUT_REFLUX, liquid1, kRefluxTwo);
    vq_column::DrawRows(s, 27, m.OUT_WD, liquid2, kWater);
  }
}

// Group 28: one liquid's holdup from its volume, or the mixing rules of two.
void MixingRules(Drum& m, EquationSink& s) {
  if (OneLiquid(s, m)) {
    vq_krd::Eq(s, 28, 54, m.ML - (m.VL * m.RHOL));
    return;
  }
  vq_krd::Eq(s, 28, 55, m.ML1 - (m.LF1 * m.ML));
  vq_krd::Eq(s, 28, 56, m.ML2 - (m.LF2 * m.ML));
  vq_krd::Eq(s, 28, 57, m.ML1 - (m.VL1 * m.RHOL1));
  vq_krd::Eq(s, 28, 58, m.ML2 - (m.VL2 * m.RHOL2));
  vq_krd::Eq(s, 28, 59, m.MWL - ((m.LF1 * m.MWL1) + (m.LF2 * m.MWL2)));
  vq_krd::Eq(s, 28, 60, R(1.0) - (m.RHOL * ((m.LF1 / m.RHOL1) + (m.LF2 / m.RHOL2))));
  vq_krd::Eq(s, 28, 61, m.RHOML - (m.RHOL * m.MWL));
  vq_krd::Eq(s, 28, 62, m.HL - ((m.LF1 * m.HL1) + (m.LF2 * m.HL2)));
  vq_krd::Eq(s, 28, 63, m.VL - (m.VL1 + m.VL2));
}

// The drum's calls.
using namespace vq_frame::lists;
template <class P, int N>
constexpr vq_frame::CallSite<Drum> Site(int statement, int group, int id) {
  return vq_frame::Site<Drum, P, N, kNoList>(statement, group, id);
}
constexpr vq_frame::CallSite<Drum> kCallSites[] = {
    Site<VQProc_PLEVVES, 0>(64, 29, 137739064),    Site<VQProc_PCHAIRX, 5>(65, 29, 137740088),
    Site<VQProc_PLEVVES, 0>(66, 29, 137740472),    Site<VQProc_PLEVVES, 0>(67, 29, 137740216),
    Site<VQProc_PL12CHAIRX, 5>(68, 29, 137738680), Site<VQProc_PCHAIRX, 5>(70, 30, 137739704),
    Site<VQProc_PL12CHAIRX, 5>(71, 30, 137739768), Site<VQProc_PL12CHAIRX, 5>(72, 31, 137741240),
};
using Calls = vq_frame::CallTable<Drum, kCallSites>;
static_assert(Calls::Holds(), "call statements in order, each identifier once");
template <int N>
vq_column::CallSite Site(Drum& m) {
  return vq_column::DrawSite<Calls, N>(m);
}

// A level's liquid volume through the vessel's geometry.
template <int N>
void Volume(Drum& m, EquationSink& s, VQ_VarParam& level, VQ_VarParam& volume) {
  const vq_column::CallSite c = Site<N>(m);
  s.call(c.group, c.name, c.id, 0, c.maker, [&](ProcedureArgs& a) {
    a.Argument(level);
    a.Argument(m.HT);
    a.Argument(m.DIAM);
    a.Argument(m.ORIENTATION);
    a.Argument(m.H_TYPE);
    a.Argument(volume);
  });
}

// Groups 29 to 31: the liquid volume from the level, then each outlet's availability and overflow
// from the inventory; with two liquids each has its own level, and the reflux and the distillate
// draw liquid 1, the water liquid 2.
void LevelAndDraws(Drum& m, EquationSink& s) {
  const vq_column::FluidLimit liquid{{&m.VL, &*m.F_MAX, &*m.V_HEEL, &m.V, &*m.DEL_VL, &*m.DEL_VU}, 1};
  const vq_column::PhaseLimit liquid1{{&m.VL1, &m.VL2, &*m.F_MAX, &m.V, &m.DEL_VL1, &*m.DEL_VU}};
  const bool one = OneLiquid(s, m);
  if (one) {
    Volume<64>(m, s, m.LEVEL, m.VL);
    vq_column::FluidDrawLimit(s, Site<65>(m), liquid, m.OUT_REFLUX.AV(), m.REFLUX_OVER);
  } else {
    Volume<66>(m, s, m.LEVELL1, m.VL1);
    Volume<67>(m, s, m.LEVELL2, m.VL2);
    vq_column::PhaseDrawLimit(s, Site<68>(m), nullptr, liquid1, m.OUT_REFLUX.AV(), m.REFLUX_OVER);
    vq_krd::Eq(s, 29, 69, m.LEVEL - (m.LEVELL1 + m.LEVELL2));
  }
  if (Distillate(s, m)) {
    if (one) vq_column::FluidDrawLimit(s, Site<70>(m), liquid, m.OUT_LD.AV(), m.LD_OVER);
    else vq_column::PhaseDrawLimit(s, Site<71>(m), nullptr, liquid1, m.OUT_LD.AV(), m.LD_OVER);
  }
  if (FreeWater(s, m))
    vq_column::PhaseDrawLimit(s, Site<72>(m), nullptr, {{&m.VL2, &m.VL1, &*m.F_MAX, &m.V, &m.DEL_VL2, &*m.DEL_VU}},
                              m.OUT_WD.AV(), m.WD_OVER);
}

// Groups 32 to 37: the liquid head, the outlet pressures, the heat ports and the heat loss.
void HeadPortsAndLoss(Drum& m, EquationSink& s) {
  if (s.Is(m.LIQUIDHEAD, vq_column::kYes))
    vq_krd::Eq(s, 32, 73, m.PHEAD - ((m.RHOML * *m.UEC1) * ((m.VESHEAD + m.LEVEL) * *m.UCF8)));
  else
    vq_krd::Eq(s, 32, 74, Zero(m.PHEAD));
  vq_krd::Eq(s, 33, 75, m.OUT_REFLUX.P - (m.P + m.PHEAD));
  if (Distillate(s, m)) vq_krd::Eq(s, 34, 76, m.OUT_LD.P - (m.P + m.PHEAD));
  if (FreeWater(s, m)) vq_krd::Eq(s, 35, 77, m.OUT_WD.P - (m.P + m.PHEAD));
  // The flag of OUT_HS is read only when some heat stream comes in.
  const WVValue& inlets = s.Value(m.IN_HS.ConnectionSet());
  const bool some = s.Decide("IN_HS", VQ_SetValue() != inlets);
  if (some && !s.Decide("OUT_HS.CONNECTED", s.Value(m.OUT_HS.CONNECTED))) {
    vq_krd::Eq(s, 36, 78, Zero(m.OUT_HS.Q));
  } else if (!some) {
    // Runs over the connections only when there are none, so it never builds an equation.
    const std::string name = vq_krd::EqnName(79);
    for (VQ_StringSetIter c(inlets); c.Next();) s.eq(36, name.c_str(), Zero(m.IN_HS.CONNECTION(s.Value(c)).Q));
  }
  static constexpr const char* kHeads[] = {"VQ_Eqn80", "VQ_Eqn81", "VQ_Eqn82"};
  vq_krd::EnvironmentLoss(s, m, {37, kHeads, 0, 83, 84}, true);
}

}  // namespace
}  // namespace vq_refluxdrum

void VQ_REFLUXDRUM::Eqns(EquationSink& s) {
  using namespace vq_refluxdrum;
  Balances(*this, s);
  HoldupAndEnergy(*this, s);
  vq_frame::WalkTies(s, *this, kTies, &TieGroup);
  OutletStates(*this, s);
  MixingRules(*this, s);
  LevelAndDraws(*this, s);
  HeadPortsAndLoss(*this, s);
}
