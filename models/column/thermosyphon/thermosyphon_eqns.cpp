// The equations of the thermosyphon reboiler: groups 1 to 63 tie its state and phases to the
// one flash that the valid phases and true components select, one table row a statement; then
// the balances and outlets for one or two liquids, pressure and temperature, the duty by its
// option, the heat ports, the two calls of every configuration and the coefficient.
#include "thermosyphon.h"

#include <functional>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "models/column/column_shared.h"
#include "helpers.h"
#include "ties.h"

using TS = VQ_THERMOSYPHON;

namespace {

using F2 = VQ_PROPS_FLASH2;
using EF = VQ_PROPS_EFLASH;
using F3 = VQ_PROPS_FLASH3;
using FW = VQ_PROPS_FLASH2W;
using Port = VQ_MATERIALPORT;
using Row = vq_frame::TieRow<TS>;
using vq_frame::Tie;

// The tests by which the assignments give each flash array its element 1.
constexpr Row::Holds kFlash = &vq_column::FlashHolds<TS, vq_column::kTwoPhase, vq_column::kNo>,
                     kElectrolyte = &vq_column::FlashHolds<TS, vq_column::kTwoPhase, vq_column::kYes>,
                     kLiquidLiquid = &vq_column::FlashHolds<TS, vq_column::kThreePhase, nullptr>,
                     kWater = &vq_column::FlashHolds<TS, vq_column::kFreeWater, nullptr>;

// The flashes of one liquid: the plain one takes its feed from PUMPIN, over the port's list; the
// electrolyte one from ZT, and gives its generation rates to GEN.
template <class Flash, auto Array, Row::Holds Test, int First, auto FeedSub, auto... Feed>
constexpr Row kOneLiquidTies[] = {
    Tie<Array, &Flash::T, &TS::T>(First, Test),
    Tie<Array, &Flash::P, &TS::P>(First + 1, Test),
    Tie<Array, &Flash::Y, &TS::Y>(First + 2, Test),
    Tie<Array, &Flash::X, &TS::X>(First + 3, Test),
    Tie<Array, FeedSub, Feed...>(First + 4, Test),
    Tie<Array, &Flash::HL, &TS::HL>(First + 5, Test),
    Tie<Array, &Flash::HV, &TS::HV>(First + 6, Test),
    Tie<Array, &Flash::LF, &TS::LF>(First + 7, Test),
    Tie<Array, &Flash::VF, &TS::VF>(First + 8, Test),
    Tie<Array, &Flash::MWV, &TS::MWV>(First + 9, Test),
    Tie<Array, &Flash::MWL, &TS::MWL>(First + 10, Test),
    Tie<Array, &Flash::RHOV, &TS::RHOV>(First + 11, Test),
    Tie<Array, &Flash::RHOL, &TS::RHOL>(First + 12, Test),
};
constexpr const auto& kFlashTies = kOneLiquidTies<F2, &TS::PFLASH2, kFlash, 1, &F2::Z, &TS::PUMPIN, &Port::Z>;
constexpr const auto& kElectrolyteTies = kOneLiquidTies<EF, &TS::PEFLASH2, kElectrolyte, 14, &EF::ZT, &TS::ZT>;
constexpr Row kGenerationTie[] = {Tie<&TS::PEFLASH2, &EF::GEN, &TS::GEN>(27, kElectrolyte)};

// The two flashes with two liquids have the same members: one list of rows, numbered from its first.
template <class Flash, auto Array, Row::Holds Test, int First>
constexpr Row kTwoLiquidTies[] = {
    Tie<Array, &Flash::T, &TS::T>(First, Test),
    Tie<Array, &Flash::P, &TS::P>(First + 1, Test),
    Tie<Array, &Flash::Y, &TS::Y>(First + 2, Test),
    Tie<Array, &Flash::X1, &TS::X1>(First + 3, Test),
    Tie<Array, &Flash::X2, &TS::X2>(First + 4, Test),
    Tie<Array, &Flash::Z, &TS::PUMPIN, &Port::Z>(First + 5, Test),
    Tie<Array, &Flash::HL1, &TS::HL1>(First + 6, Test),
    Tie<Array, &Flash::HL2, &TS::HL2>(First + 7, Test),
    Tie<Array, &Flash::HV, &TS::HV>(First + 8, Test),
    Tie<Array, &Flash::LF1, &TS::LF1>(First + 9, Test),
    Tie<Array, &Flash::LF2, &TS::LF2>(First + 10, Test),
    Tie<Array, &Flash::VF, &TS::VF>(First + 11, Test),
    Tie<Array, &Flash::MWV, &TS::MWV>(First + 12, Test),
    Tie<Array, &Flash::MWL1, &TS::MWL1>(First + 13, Test),
    Tie<Array, &Flash::MWL2, &TS::MWL2>(First + 14, Test),
    Tie<Array, &Flash::RHOV, &TS::RHOV>(First + 15, Test),
    Tie<Array, &Flash::RHOL1, &TS::RHOL1>(First + 16, Test),
    Tie<Array, &Flash::RHOL2, &TS::RHOL2>(First + 17, Test),
};
constexpr const auto& kLiquidLiquidTies = kTwoLiquidTies<F3, &TS::PFLASH3, kLiquidLiquid, 28>;
constexpr const auto& kWaterTies = kTwoLiquidTies<FW, &TS::PFLASH2W, kWater, 46>;

static_assert(vq_frame::NumberedFrom(1, kFlashTies) && vq_frame::NumberedFrom(14, kElectrolyteTies) &&
              vq_frame::NumberedFrom(28, kLiquidLiquidTies) && vq_frame::NumberedFrom(46, kWaterTies) &&
              std::size(kWaterTies) == 18);

int Group(int number) { return number; }

// The call identifiers of the statements that call a procedure outside the shared duty branches.
constexpr int kShare = 241968368, kRamp = 241968624, kPerMole = 241969520, kDrop = 241969840;

using vq_column::DrawRow;
using Draw = vq_column::Row;

// The vapour outlet at an availability of one with the vapour's state, then the energy balance:
// the same five statements with one liquid or two, under names of their own.
struct VapourNames {
  const char* fraction;
  DrawRow rows[3];
  const char* energy;
};
constexpr VapourNames kOneLiquidVapour{
    "VQ_Eqn74",
    {{Draw::Composition, "VQ_Eqn75"}, {Draw::Enthalpy, "VQ_Eqn76"}, {Draw::Volume, "VQ_Eqn77"}},
    "VQ_Eqn78"};
constexpr VapourNames kTwoLiquidVapour{
    "VQ_Eqn87",
    {{Draw::Composition, "VQ_Eqn88"}, {Draw::Enthalpy, "VQ_Eqn89"}, {Draw::Volume, "VQ_Eqn90"}},
    "VQ_Eqn91"};

void VapourAndEnergy(EquationSink& s, TS& m, const WVValue& components, const VapourNames& n) {
  s.eq(65, n.fraction, R(-1.0) + m.VAPOUT.FRAC);
  vq_column::DrawRows(s, 65, m.VAPOUT, {&m.Y, &components, nullptr, nullptr, nullptr, &m.HV, &m.RHOV}, n.rows);
  s.eq(65, n.energy, ((m.PUMPIN.H - (m.LF * m.LIQOUT.H)) - (m.VF * m.VAPOUT.H)) + m.H_DIFF);
}

// A call's arguments: its inputs in order, then its output.
std::function<void(ProcedureArgs&)> Arguments(std::vector<VQ_VarParam*> members) {
  return [members = std::move(members)](ProcedureArgs& a) {
    for (VQ_VarParam* x : members) a.Argument(*x);
  };
}

Expr MixedWeight(TS& m) { return m.MW - ((m.VF * m.MWV) + (m.LF * m.MWL)); }

}  // namespace

// Group 64: the mole balance, with true components through the total flow FT and the generation.
void TS::Balance(EquationSink& s) {
  if (s.Is(TRUECOMPS, "No")) {
    s.eq(64, "VQ_Eqn64", PUMPIN.F - (VAPOUT.F + LIQOUT.F));
    return;
  }
  s.eq(64, "VQ_Eqn65", PUMPIN.F - (FT * (R(1.0) - kGeneration.List(s, *this))));
  s.eq(64, "VQ_Eqn66", FT - (VAPOUT.F + LIQOUT.F));
}

// Group 65 with one liquid: its flow (with true components its component balance too) and state.
void TS::OneLiquid(EquationSink& s) {
  static constexpr DrawRow kLiquid[] = {
      {Draw::Composition, "VQ_Eqn71"}, {Draw::Enthalpy, "VQ_Eqn72"}, {Draw::Volume, "VQ_Eqn73"}};
  const WVValue& components = s.Value(ComponentList().Components());
  s.eq(65, "VQ_Eqn67", R(-1.0) + LIQOUT.FRAC);
  if (s.Is(TRUECOMPS, "No")) {
    s.eq(65, "VQ_Eqn68", LIQOUT.F - (LF * PUMPIN.F));
  } else {
    s.eq(65, "VQ_Eqn69", LIQOUT.F - (LF * FT));
    for (VQ_StringSetIter c = Common(s.Value(PUMPIN.ComponentList().Components()), components); c.Next();) {
      const char* i = s.Value(c);
      s.eq(65, "VQ_Eqn70", (PUMPIN.F * PUMPIN.Z(i)) - (FT * (ZT(i) - GEN(i))));
    }
  }
  vq_column::DrawRows(s, 65, LIQOUT, {&X, &components, nullptr, nullptr, nullptr, &HL, &RHOL}, kLiquid);
  VapourAndEnergy(s, *this, components, kOneLiquidVapour);
  s.eq(65, "VQ_Eqn79", MixedWeight(*this));
}

// Group 65 with two liquids: the liquid leaves mixed, the first liquid's share BETA by division.
void TS::TwoLiquids(EquationSink& s) {
  static constexpr DrawRow kVolume[] = {{Draw::Volume, "VQ_Eqn86"}};
  const WVValue& components = s.Value(ComponentList().Components());
  s.eq(65, "VQ_Eqn80", LF - (LF1 + LF2));
  s.eq(65, "VQ_Eqn81", R(-1.0) + LIQOUT.FRAC);
  s.eq(65, "VQ_Eqn82", LIQOUT.F - (LF * PUMPIN.F));
  s.call(65, "VQ_Eqn83", kShare, 0, Proc<VQProc_PDIVIDE>(20), Arguments({&LF1, &LF, &BETA}));
  for (VQ_StringSetIter c = Common(s.Value(LIQOUT.ComponentList().Components()), components); c.Next();) {
    const char* i = s.Value(c);
    s.eq(65, "VQ_Eqn84", LIQOUT.Z(i) - ((BETA * X1(i)) + ((I(1) - BETA) * X2(i))));
  }
  s.eq(65, "VQ_Eqn85", LIQOUT.H - ((BETA * HL1) + ((I(1) - BETA) * HL2)));
  vq_column::DrawRows(s, 65, LIQOUT, {nullptr, &components, nullptr, nullptr, nullptr, nullptr, &RHOL}, kVolume);
  VapourAndEnergy(s, *this, components, kTwoLiquidVapour);
  s.eq(65, "VQ_Eqn92", MWL - ((BETA * MWL1) + ((R(1.0) - BETA) * MWL2)));
  s.eq(65, "VQ_Eqn93", R(1.0) - (RHOL * ((BETA / RHOL1) + ((R(1.0) - BETA) / RHOL2))));
  s.eq(65, "VQ_Eqn94", MixedWeight(*this));
}

// Groups 66 to 70: the pressure drop, and both outlets at the heater's temperature and pressure.
void TS::PressureAndTemperature(EquationSink& s) {
  s.eq(66, "VQ_Eqn95", VAPOUT.P + (P_DROP - PUMPIN.P));
  s.eq(67, "VQ_Eqn96", T - VAPOUT.T);
  s.eq(68, "VQ_Eqn97", P - VAPOUT.P);
  s.eq(69, "VQ_Eqn98", LIQOUT.T - VAPOUT.T);
  s.eq(70, "VQ_Eqn99", LIQOUT.P - VAPOUT.P);
}

// Group 71: the duty by its option. A constant duty is limited by the temperature and ramped down
// as the liquid runs out, and OUT_HS passes on QR; every other option computes Q and ties QR to it.
void TS::Duty(EquationSink& s, const condenser::HeatMembers& heat) {
  const condenser::HeatNumbering& n = condenser::kThermosyphon;
  if (s.Is(HEATOPT, "Constant duty")) {
    s.call(71, n.names[condenser::kDutyCall], n.ids[condenser::kDutyCall], 0, Proc<VQProc_PQSPEC>(5),
           Arguments({&QR, &T, &*T_MIN, &*T_MAX, &*DELTA_T, &QRT}));
    s.call(71, "VQ_Eqn101", kRamp, 0, Proc<VQProc_PMINRAMPA>(0), Arguments({&QRT, &VL, &*DEL_VL, &V, &Q}));
    condenser::Balance(s, n, heat, condenser::kDutyBalance, QR);
  } else if (s.Is(HEATOPT, "Constant temperature")) {
    condenser::ConstantTemperature(s, n, heat);
  } else if (s.Is(HEATOPT, "LMTD")) {
    condenser::Lmtd(s, n, heat);
  } else if (s.Is(HEATOPT, "Condensing")) {
    s.eq(71, "VQ_Eqn111", QR - Q);
    s.eq(71, "VQ_Eqn112", QHT - ((UA * *UCF6) * (TMED - T)));
    s.eq(71, "VQ_Eqn113", QL - ((FL_MED * LAMBDA_HEAT) * MJ_TO_GJ));
    s.eq(71, "VQ_Eqn114", Q - Min(QHT, QL));
    s.eq(71, "VQ_Eqn115", OUT_HS.Q + (Q - IN_HS.Q));
  } else if (s.Is(HEATOPT, "Dynamic")) {
    s.eq(71, "VQ_Eqn116", QR - Q);
    s.eq(71, "VQ_Eqn117", Q - ((UA * *UCF6) * (TMED_OUT - T)));
    // The medium's holdup: its derivative per second of model time, so the factor is one at 3600.
    s.eq(71, "VQ_Eqn118",
         (((MASS_MED * HEATCP) * (der(TMED_OUT) * (I(3600) / TIMESCALER))) / *UCF18) +
             (Q - (((FL_MED * HEATCP) * (TMED_IN - TMED_OUT)) / *UCF18)));
    s.eq(71, "VQ_Eqn119", OUT_HS.Q + (Q - IN_HS.Q));
  }
}

// Group 72: a heat port that is not connected carries nothing; with both connected neither.
void TS::HeatPorts(EquationSink& s) {
  if (s.Decide("IN_HS.CONNECTED", s.Value(IN_HS.CONNECTED))) {
    if (Not(s.Decide("OUT_HS.CONNECTED", s.Value(OUT_HS.CONNECTED)))) s.eq(72, "VQ_Eqn120", Zero(OUT_HS.Q));
  } else {
    s.eq(72, "VQ_Eqn121", Zero(IN_HS.Q));
  }
}

void TS::Eqns(EquationSink& s) {
  const condenser::HeatMembers heat = Heat();
  vq_frame::WalkTies(s, *this, kFlashTies, &Group);
  vq_frame::WalkTies(s, *this, kElectrolyteTies, &Group);
  vq_frame::WalkTies(s, *this, kGenerationTie, &Group);
  vq_frame::WalkTies(s, *this, kLiquidLiquidTies, &Group);
  vq_frame::WalkTies(s, *this, kWaterTies, &Group);
  Balance(s);
  if (s.Is(VALIDPHASES, "Vapor-Liquid")) OneLiquid(s);
  else if (s.Is(VALIDPHASES, "Vapor-Liquid-Liquid") || s.Is(VALIDPHASES, "Vapor-Liquid-FreeWater")) TwoLiquids(s);
  PressureAndTemperature(s);
  Duty(s, heat);
  HeatPorts(s);
  s.call(73, "VQ_Eqn122", kPerMole, 0, Proc<VQProc_PDIVIDE>(20), Arguments({&Q, &PUMPIN.F, &H_DIFF}));
  s.call(74, "VQ_Eqn123", kDrop, 0, Proc<VQProc_PMINRAMP>(0), Arguments({&P_DROPR, &P, &*P_MIN, &P_DROP}));
  condenser::HeatCoefficient(s, condenser::kThermosyphon, heat);
}
