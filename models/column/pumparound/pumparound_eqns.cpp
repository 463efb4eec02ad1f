// The pumparound's 92 statements: the chosen property model tied to its own variables, the mole
// balance, the returns' states by the phase option, pressures and temperatures, the heat ports,
// and the calls that give the duty, the enthalpy change per mole and the pressure drop.
#include "call_table.h"
#include "catalogue.h"
#include "kelbrin_procedures.h"
#include "models/column/column_shared.h"
#include "pumparound.h"
#include "ties.h"

namespace vq_pumparound {
namespace {

using Pump = VQ_PUMPAROUND;
using Vap = VQ_PROPS_VAPOR;
using Liq = VQ_PROPS_LIQUID;
using EF = VQ_PROPS_EFLASH;
using Lwe = VQ_PROPS_LWE;
using F2 = VQ_PROPS_FLASH2;
using Port = VQ_MATERIALPORT;
using Row = vq_frame::TieRow<Pump>;
using vq_column::FlashHolds;
using vq_frame::Tie;

// The tests by which the assignments give each property-model array its element 1.
constexpr Row::Holds kVap = &FlashHolds<Pump, kVapourOnly, nullptr>, kLiq = &FlashHolds<Pump, kLiquidOnly, kNo>,
                     kELiq = &FlashHolds<Pump, kLiquidOnly, kYes>, kLiqW = &FlashHolds<Pump, kLiquidFreeWater, nullptr>,
                     kFlash = &FlashHolds<Pump, kVapourLiquid, kNo>, kEFlash = &FlashHolds<Pump, kVapourLiquid, kYes>,
                     kFlash3 = &FlashHolds<Pump, kThreePhase, nullptr>,
                     kFlashW = &FlashHolds<Pump, kVapourFreeWater, nullptr>;

// Statements 1 to 50: the one-liquid and vapour-liquid models. A feed composition runs over the
// draw's list, the electrolyte liquid's over the liquid return's; all others over the own list.
constexpr Row kOneLiquidTies[] = {
    Tie<&Pump::PVAP, &Vap::T, &Pump::T>(1, kVap),
    Tie<&Pump::PVAP, &Vap::P, &Pump::P>(2, kVap),
    Tie<&Pump::PVAP, &Vap::Z, &Pump::PUMPIN, &Port::Z>(3, kVap),
    Tie<&Pump::PVAP, &Vap::H, &Pump::HV>(4, kVap),
    Tie<&Pump::PVAP, &Vap::RHO, &Pump::RHOV>(5, kVap),
    Tie<&Pump::PLIQ, &Liq::T, &Pump::T>(6, kLiq),
    Tie<&Pump::PLIQ, &Liq::P, &Pump::P>(7, kLiq),
    Tie<&Pump::PLIQ, &Liq::Z, &Pump::PUMPIN, &Port::Z>(8, kLiq),
    Tie<&Pump::PLIQ, &Liq::H, &Pump::HL>(9, kLiq),
    Tie<&Pump::PLIQ, &Liq::RHO, &Pump::RHOL>(10, kLiq),
    Tie<&Pump::PELIQ, &EF::T, &Pump::T>(11, kELiq),
    Tie<&Pump::PELIQ, &EF::P, &Pump::P>(12, kELiq),
    Tie<&Pump::PELIQ, &EF::X, &Pump::LIQOUT, &Port::Z>(13, kELiq),
    Tie<&Pump::PELIQ, &EF::H, &Pump::HL>(14, kELiq),
    Tie<&Pump::PELIQ, &EF::RHOL, &Pump::RHOL>(15, kELiq),
    Tie<&Pump::PELIQ, &EF::GEN, &Pump::GEN>(16, kELiq),
    Tie<&Pump::PLIQW, &Lwe::T, &Pump::T>(17, kLiqW),
    Tie<&Pump::PLIQW, &Lwe::P, &Pump::P>(18, kLiqW),
    Tie<&Pump::PLIQW, &Lwe::X1, &Pump::X1>(19, kLiqW),
    Tie<&Pump::PLIQW, &Lwe::X2, &Pump::X2>(20, kLiqW),
    Tie<&Pump::PLIQW, &Lwe::Z, &Pump::PUMPIN, &Port::Z>(21, kLiqW),
    Tie<&Pump::PLIQW, &Lwe::HL1, &Pump::HL1>(22, kLiqW),
    Tie<&Pump::PLIQW, &Lwe::HL2, &Pump::HL2>(23, kLiqW),
    Tie<&Pump::PLIQW, &Lwe::LF1, &Pump::LF1>(24, kLiqW),
    Tie<&Pump::PLIQW, &Lwe::LF2, &Pump::LF2>(25, kLiqW),
    Tie<&Pump::PLIQW, &Lwe::RHOL1, &Pump::RHOL1>(26, kLiqW),
    Tie<&Pump::PLIQW, &Lwe::RHOL2, &Pump::RHOL2>(27, kLiqW),
    Tie<&Pump::PFLASH2, &F2::T, &Pump::T>(28, kFlash),
    Tie<&Pump::PFLASH2, &F2::P, &Pump::P>(29, kFlash),
    Tie<&Pump::PFLASH2, &F2::Y, &Pump::Y>(30, kFlash),
    Tie<&Pump::PFLASH2, &F2::X, &Pump::X>(31, kFlash),
    Tie<&Pump::PFLASH2, &F2::Z, &Pump::PUMPIN, &Port::Z>(32, kFlash),
    Tie<&Pump::PFLASH2, &F2::HL, &Pump::HL>(33, kFlash),
    Tie<&Pump::PFLASH2, &F2::HV, &Pump::HV>(34, kFlash),
    Tie<&Pump::PFLASH2, &F2::LF, &Pump::LF>(35, kFlash),
    Tie<&Pump::PFLASH2, &F2::VF, &Pump::VF>(36, kFlash),
    Tie<&Pump::PFLASH2, &F2::RHOV, &Pump::RHOV>(37, kFlash),
    Tie<&Pump::PFLASH2, &F2::RHOL, &Pump::RHOL>(38, kFlash),
    Tie<&Pump::PEFLASH2, &EF::T, &Pump::T>(39, kEFlash),
    Tie<&Pump::PEFLASH2, &EF::P, &Pump::P>(40, kEFlash),
    Tie<&Pump::PEFLASH2, &EF::Y, &Pump::Y>(41, kEFlash),
    Tie<&Pump::PEFLASH2, &EF::X, &Pump::X>(42, kEFlash),
    Tie<&Pump::PEFLASH2, &EF::ZT, &Pump::ZT>(43, kEFlash),
    Tie<&Pump::PEFLASH2, &EF::HL, &Pump::HL>(44, kEFlash),
    Tie<&Pump::PEFLASH2, &EF::HV, &Pump::HV>(45, kEFlash),
    Tie<&Pump::PEFLASH2, &EF::LF, &Pump::LF>(46, kEFlash),
    Tie<&Pump::PEFLASH2, &EF::VF, &Pump::VF>(47, kEFlash),
    Tie<&Pump::PEFLASH2, &EF::RHOV, &Pump::RHOV>(48, kEFlash),
    Tie<&Pump::PEFLASH2, &EF::RHOL, &Pump::RHOL>(49, kEFlash),
    Tie<&Pump::PEFLASH2, &EF::GEN, &Pump::GEN>(50, kEFlash),
};

// Statements 51 to 80: the two flashes with two liquids have the same members, numbered from
// their first.
template <class Flash, auto Array, Row::Holds Test, int First>
constexpr Row kTwoLiquidTies[] = {
    Tie<Array, &Flash::T, &Pump::T>(First, Test),
    Tie<Array, &Flash::P, &Pump::P>(First + 1, Test),
    Tie<Array, &Flash::Y, &Pump::Y>(First + 2, Test),
    Tie<Array, &Flash::X1, &Pump::X1>(First + 3, Test),
    Tie<Array, &Flash::X2, &Pump::X2>(First + 4, Test),
    Tie<Array, &Flash::Z, &Pump::PUMPIN, &Port::Z>(First + 5, Test),
    Tie<Array, &Flash::HL1, &Pump::HL1>(First + 6, Test),
    Tie<Array, &Flash::HL2, &Pump::HL2>(First + 7, Test),
    Tie<Array, &Flash::HV, &Pump::HV>(First + 8, Test),
    Tie<Array, &Flash::LF1, &Pump::LF1>(First + 9, Test),
    Tie<Array, &Flash::LF2, &Pump::LF2>(First + 10, Test),
    Tie<Array, &Flash::VF, &Pump::VF>(First + 11, Test),
    Tie<Array, &Flash::RHOV, &Pump::RHOV>(First + 12, Test),
    Tie<Array, &Flash::RHOL1, &Pump::RHOL1>(First + 13, Test),
    Tie<Array, &Flash::RHOL2, &Pump::RHOL2>(First + 14, Test),
};
constexpr const auto& kThreePhaseTies = kTwoLiquidTies<VQ_PROPS_FLASH3, &Pump::PFLASH3, kFlash3, 51>;
constexpr const auto& kFreeWaterTies = kTwoLiquidTies<VQ_PROPS_FLASH2W, &Pump::PFLASH2W, kFlashW, 66>;
static_assert(vq_frame::NumberedFrom(1, kOneLiquidTies) && std::size(kOneLiquidTies) == 50 &&
              vq_frame::NumberedFrom(51, kThreePhaseTies) && vq_frame::NumberedFrom(66, kFreeWaterTies) &&
              std::size(kFreeWaterTies) == 15);
int TieGroup(int number) { return number; }

// The pumparound's calls.
using namespace vq_frame::lists;
constexpr vq_frame::CallSite<Pump> kCallSites[] = {
    vq_frame::Site<Pump, VQProc_PDIVIDE, 20, kNoList>(108, 82, 241948016),
    vq_frame::Site<Pump, VQProc_PDIVIDE, 20, kNoList>(133, 82, 241950960),
    vq_frame::Site<Pump, VQProc_PQSPEC, 5, kNoList>(151, 90, 241952880),
    vq_frame::Site<Pump, VQProc_PDIVIDE, 20, kNoList>(152, 91, 241952624),
    vq_frame::Site<Pump, VQProc_PMINRAMP, 0, kNoList>(153, 92, 241951600),
};
using Calls = vq_frame::CallTable<Pump, kCallSites>;
static_assert(Calls::Holds(), "call statements in order, each identifier once");

const WVValue& Own(EquationSink& s, Pump& m) { return s.Value(m.ComponentList().Components()); }
const WVValue& Listed(EquationSink& s, Port& p) { return s.Value(p.ComponentList().Components()); }
void Eq(EquationSink& s, int g, int number, const Expr& residual) { s.eq(g, EquationName(number), residual); }

// Statement 81: the mole balance, on true components through FT and the generation rates.
void MoleBalance(Pump& m, EquationSink& s) {
  if (s.Is(m.TRUECOMPS, kNo)) {
    Eq(s, 81, 81, m.PUMPIN.F - (m.VAPOUT.F + m.LIQOUT.F));
    return;
  }
  Eq(s, 81, 82, m.PUMPIN.F - m.FT * (R(1.0) - Pump::kGeneration.List(s, m)));
  Eq(s, 81, 83, m.FT - (m.VAPOUT.F + m.LIQOUT.F));
}

using vq_column::DrawRow;
using vq_column::DrawRows;
using vq_column::DrawState;
using DRow = vq_column::Row;

// The state of a return that carries the draw's composition, with a phase's enthalpy and density.
DrawState DrawComposition(EquationSink& s, Pump& m, VQ_VarParam& h, VQ_VarParam& rho) {
  return {&m.PUMPIN.Z, &Listed(s, m.PUMPIN), nullptr, nullptr, nullptr, &h, &rho};
}
// The energy balance of a return that takes the whole draw.
void AllTo(Pump& m, EquationSink& s, int number, Port& port) {
  Eq(s, 82, number, (m.PUMPIN.H - port.H) + m.H_DIFF);
}
// The energy balance of a vapour-liquid split.
void Split(Pump& m, EquationSink& s, int number) {
  Eq(s, 82, number, ((m.PUMPIN.H - m.LF * m.LIQOUT.H) - m.VF * m.VAPOUT.H) + m.H_DIFF);
}

// Statement 82, "Vapor-Only": the whole draw to VAPOUT; the liquid return takes the vapour's state.
void VapourOnly(Pump& m, EquationSink& s) {
  static constexpr DrawRow kVapour[] = {
      {DRow::Composition, "VQ_Eqn86"}, {DRow::Enthalpy, "VQ_Eqn87"}, {DRow::Volume, "VQ_Eqn88"}};
  static constexpr DrawRow kLiquid[] = {
      {DRow::Composition, "VQ_Eqn90"}, {DRow::Enthalpy, "VQ_Eqn91"}, {DRow::Volume, "VQ_Eqn92"}};
  const DrawState vapour = DrawComposition(s, m, m.HV, m.RHOV);
  Eq(s, 82, 84, Fix(m.VAPOUT.AV(), 1.0));
  Eq(s, 82, 85, m.VAPOUT.F - m.PUMPIN.F);
  DrawRows(s, 82, m.VAPOUT, vapour, kVapour);
  Eq(s, 82, 89, Fix(m.LIQOUT.AV(), 1.0));
  DrawRows(s, 82, m.LIQOUT, vapour, kLiquid);
  AllTo(m, s, 93, m.VAPOUT);
}

// "Liquid-Only": the whole draw to LIQOUT, on true components through FT; the vapour return
// takes the liquid's state.
void LiquidOnly(Pump& m, EquationSink& s) {
  static constexpr DrawRow kPlain[] = {{DRow::Composition, "VQ_Eqn96"}};
  static constexpr DrawRow kLiquid[] = {{DRow::Enthalpy, "VQ_Eqn99"}, {DRow::Volume, "VQ_Eqn100"}};
  static constexpr DrawRow kVapour[] = {
      {DRow::Composition, "VQ_Eqn102"}, {DRow::Enthalpy, "VQ_Eqn103"}, {DRow::Volume, "VQ_Eqn104"}};
  const DrawState liquid = DrawComposition(s, m, m.HL, m.RHOL);
  Eq(s, 82, 94, Fix(m.LIQOUT.AV(), 1.0));
  if (s.Is(m.TRUECOMPS, kNo)) {
    Eq(s, 82, 95, m.LIQOUT.F - m.PUMPIN.F);
    DrawRows(s, 82, m.LIQOUT, liquid, kPlain);
  } else {
    Eq(s, 82, 97, m.LIQOUT.F - m.FT);
    for (VQ_StringSetIter c = Common(Listed(s, m.PUMPIN), Listed(s, m.LIQOUT), Own(s, m)); c.Next();) {
      const char* j = s.Value(c);
      Eq(s, 82, 98, m.PUMPIN.F * m.PUMPIN.Z(j) - m.FT * (m.LIQOUT.Z(j) - m.GEN(j)));
    }
  }
  DrawRows(s, 82, m.LIQOUT, liquid, kLiquid);
  Eq(s, 82, 101, Fix(m.VAPOUT.AV(), 1.0));
  DrawRows(s, 82, m.VAPOUT, liquid, kVapour);
  AllTo(m, s, 105, m.LIQOUT);
}

// The liquid return of two liquids mixed in the proportion BETA: composition, molar enthalpy and
// density, statements first to first + 2.
void MixedLiquid(Pump& m, EquationSink& s, int first) {
  for (VQ_StringSetIter c = Common(Listed(s, m.LIQOUT), Own(s, m), Own(s, m)); c.Next();) {
    const char* j = s.Value(c);
    Eq(s, 82, first, m.LIQOUT.Z(j) - (m.BETA * m.X1(j) + (I(1) - m.BETA) * m.X2(j)));
  }
  Eq(s, 82, first + 1, m.LIQOUT.H - (m.BETA * m.HL1 + (I(1) - m.BETA) * m.HL2));
  Eq(s, 82, first + 2, R(1.0) - m.RHOL * (m.BETA / m.RHOL1 + (R(1.0) - m.BETA) / m.RHOL2));
}
// BETA, the first liquid's share of the liquid return.
template <int N>
void LiquidShare(Pump& m, EquationSink& s) {
  Calls::Call<N>(s, m, [&](ProcedureArgs& a) {
    a.Argument(m.LF1);
    a.Argument(m.LF);
    a.Argument(m.BETA);
  });
}

// "Liquid-FreeWater": the whole draw to LIQOUT as its two liquids mixed; the vapour return takes
// the mixed enthalpy and the liquid density.
void LiquidFreeWater(Pump& m, EquationSink& s) {
  static constexpr DrawRow kVapour[] = {{DRow::Composition, "VQ_Eqn114"}};
  Eq(s, 82, 106, Fix(m.LIQOUT.AV(), 1.0));
  Eq(s, 82, 107, m.LIQOUT.F - m.PUMPIN.F);
  LiquidShare<108>(m, s);
  MixedLiquid(m, s, 109);
  Eq(s, 82, 112, R(1.0) - m.LIQOUT.V * m.RHOL);
  Eq(s, 82, 113, Fix(m.VAPOUT.AV(), 1.0));
  DrawRows(s, 82, m.VAPOUT, DrawComposition(s, m, m.HL, m.RHOL), kVapour);
  Eq(s, 82, 115, m.VAPOUT.H - (m.BETA * m.HL1 + (I(1) - m.BETA) * m.HL2));
  Eq(s, 82, 116, R(1.0) - m.VAPOUT.V * m.RHOL);
  AllTo(m, s, 117, m.LIQOUT);
}

// "Vapor-Liquid": the liquid fraction of the draw (of FT on true components) to LIQOUT.
void VapourLiquid(Pump& m, EquationSink& s) {
  static constexpr DrawRow kLiquid[] = {
      {DRow::Composition, "VQ_Eqn122"}, {DRow::Enthalpy, "VQ_Eqn123"}, {DRow::Volume, "VQ_Eqn124"}};
  static constexpr DrawRow kVapour[] = {
      {DRow::Composition, "VQ_Eqn126"}, {DRow::Enthalpy, "VQ_Eqn127"}, {DRow::Volume, "VQ_Eqn128"}};
  const WVValue& own = Own(s, m);
  Eq(s, 82, 118, Fix(m.LIQOUT.AV(), 1.0));
  if (s.Is(m.TRUECOMPS, kNo)) {
    Eq(s, 82, 119, m.LIQOUT.F - m.LF * m.PUMPIN.F);
  } else {
    Eq(s, 82, 120, m.LIQOUT.F - m.LF * m.FT);
    for (VQ_StringSetIter c = Common(Listed(s, m.PUMPIN), own, own); c.Next();) {
      const char* j = s.Value(c);
      Eq(s, 82, 121, m.PUMPIN.F * m.PUMPIN.Z(j) - m.FT * (m.ZT(j) - m.GEN(j)));
    }
  }
  DrawRows(s, 82, m.LIQOUT, {&m.X, &own, nullptr, nullptr, nullptr, &m.HL, &m.RHOL}, kLiquid);
  Eq(s, 82, 125, Fix(m.VAPOUT.AV(), 1.0));
  DrawRows(s, 82, m.VAPOUT, {&m.Y, &own, nullptr, nullptr, nullptr, &m.HV, &m.RHOV}, kVapour);
  Split(m, s, 129);
}

// "Vapor-Liquid-Liquid" and "Vapor-Liquid-FreeWater": both liquids to LIQOUT, mixed.
void TwoLiquids(Pump& m, EquationSink& s) {
  static constexpr DrawRow kVapour[] = {
      {DRow::Composition, "VQ_Eqn139"}, {DRow::Enthalpy, "VQ_Eqn140"}, {DRow::Volume, "VQ_Eqn141"}};
  const WVValue& own = Own(s, m);
  Eq(s, 82, 130, m.LF - (m.LF1 + m.LF2));
  Eq(s, 82, 131, Fix(m.LIQOUT.AV(), 1.0));
  Eq(s, 82, 132, m.LIQOUT.F - m.LF * m.PUMPIN.F);
  LiquidShare<133>(m, s);
  MixedLiquid(m, s, 134);
  Eq(s, 82, 137, R(1.0) - m.LIQOUT.V * m.RHOL);
  Eq(s, 82, 138, Fix(m.VAPOUT.AV(), 1.0));
  DrawRows(s, 82, m.VAPOUT, {&m.Y, &own, nullptr, nullptr, nullptr, &m.HV, &m.RHOV}, kVapour);
  Split(m, s, 142);
}

// Statement 82: the first branch whose phase text holds; any other text builds nothing.
void Returns(Pump& m, EquationSink& s) {
  if (s.Is(m.VALIDPHASES, kVapourOnly)) VapourOnly(m, s);
  else if (s.Is(m.VALIDPHASES, kLiquidOnly)) LiquidOnly(m, s);
  else if (s.Is(m.VALIDPHASES, kLiquidFreeWater)) LiquidFreeWater(m, s);
  else if (s.Is(m.VALIDPHASES, kVapourLiquid)) VapourLiquid(m, s);
  else if (s.Is(m.VALIDPHASES, kThreePhase) || s.Is(m.VALIDPHASES, kVapourFreeWater)) TwoLiquids(m, s);
}

// Statements 83 to 92: pressures, temperatures, the heat ports and the three calls.
void StateAndDuty(Pump& m, EquationSink& s) {
  Eq(s, 83, 143, m.VAPOUT.P + (m.P_DROP - m.PUMPIN.P));
  Eq(s, 84, 144, m.T - m.VAPOUT.T);
  Eq(s, 85, 145, m.P - m.VAPOUT.P);
  Eq(s, 86, 146, m.LIQOUT.T - m.VAPOUT.T);
  Eq(s, 87, 147, m.LIQOUT.P - m.VAPOUT.P);
  Eq(s, 88, 148, m.OUT_HS.Q + (m.QR - m.IN_HS.Q));
  // A port that is not connected carries no heat; OUT_HS's flag is read only when IN_HS is.
  if (s.Decide("IN_HS.CONNECTED", s.Value(m.IN_HS.CONNECTED))) {
    if (!s.Decide("OUT_HS.CONNECTED", s.Value(m.OUT_HS.CONNECTED))) Eq(s, 89, 149, Zero(m.OUT_HS.Q));
  } else {
    Eq(s, 89, 150, Zero(m.IN_HS.Q));
  }
  Calls::Call<151>(s, m, [&](ProcedureArgs& a) {
    a.Argument(m.QR);
    a.Argument(m.T);
    a.Argument(*m.T_MIN);
    a.Argument(*m.T_MAX);
    a.Argument(*m.DELTA_T);
    a.Argument(m.Q);
  });
  Calls::Call<152>(s, m, [&](ProcedureArgs& a) {
    a.Argument(m.Q);
    a.Argument(m.PUMPIN.F);
    a.Argument(m.H_DIFF);
  });
  Calls::Call<153>(s, m, [&](ProcedureArgs& a) {
    a.Argument(m.P_DROPR);
    a.Argument(m.P);
    a.Argument(*m.P_MIN);
    a.Argument(m.P_DROP);
  });
}

}  // namespace
}  // namespace vq_pumparound

void VQ_PUMPAROUND::Eqns(EquationSink& s) {
  using namespace vq_pumparound;
  vq_frame::WalkTies(s, *this, kOneLiquidTies, &TieGroup);
  vq_frame::WalkTies(s, *this, kThreePhaseTies, &TieGroup);
  vq_frame::WalkTies(s, *this, kFreeWaterTies, &TieGroup);
  MoleBalance(*this, s);
  Returns(*this, s);
  StateAndDuty(*this, s);
}
