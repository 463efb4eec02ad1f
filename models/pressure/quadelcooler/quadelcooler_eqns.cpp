// The stage cooler's statements "VQ_Eqn10" to "VQ_Eqn126": the chosen property model tied to the
// cooler's own variables, the outlets with or without the knockout, the pressure drop, the mixed
// liquid of a three-phase flash, the duty and heat streams, and the densities and molar volumes.
#include "call_table.h"
#include "catalogue.h"
#include "kelbrin_procedures.h"
#include "models/column/column_shared.h"
#include "quadelcooler.h"
#include "ties.h"

namespace vq_quadelcooler {
namespace {

using Cooler = VQ_QUADELCOOLER;
using Vap = VQ_PROPS_VAPOR;
using EF = VQ_PROPS_EFLASH;
using F2 = VQ_PROPS_FLASH2;
using F3 = VQ_PROPS_FLASH3;
using Port = VQ_MATERIALPORT;
using Row = vq_frame::TieRow<Cooler>;
using vq_frame::Tie;

// A pair of a phase text and an answer picks the property model, so at most one of the five tests
// holds for a given cooler. The answer is looked at only when the phase text already matches.
template <const char* Phases, const char* Answer>
bool EflashHolds(EquationSink& s, Cooler& m) {
  return s.Is(m.VALIDPHASES, Phases) && s.Is(m.EFLASH, Answer);
}
// With liquid present the electrolyte model is chosen by TRUECOMPS instead of EFLASH, the same
// option that picks the form of the balances in SingleOutlet and Knockout.
template <const char* Phases, const char* Answer>
bool TrueCompsHolds(EquationSink& s, Cooler& m) {
  return s.Is(m.VALIDPHASES, Phases) && s.Is(m.TRUECOMPS, Answer);
}
// A three-phase cooler gets its ties whatever EFLASH and TRUECOMPS say.
bool ThreePhaseHolds(EquationSink& s, Cooler& m) { return s.Is(m.VALIDPHASES, kThreePhase); }

// The tests by which the assignments give each property-model array its element 1.
constexpr Row::Holds kVap = &EflashHolds<kVapourOnly, kNo>, kEVap = &EflashHolds<kVapourOnly, kYes>,
                     kFlash = &TrueCompsHolds<kVapourLiquid, kNo>, kEFlash = &TrueCompsHolds<kVapourLiquid, kYes>,
                     kFlash3 = &ThreePhaseHolds;

// Statements 10 to 66, one group each. The feed compositions take the mixed feed's ZIN, but the
// electrolyte flash's takes the product's composition over the product's list.
constexpr Row kTies[] = {
    Tie<&Cooler::PVAP, &Vap::T, &Cooler::T>(10, kVap),
    Tie<&Cooler::PVAP, &Vap::P, &Cooler::P>(11, kVap),
    Tie<&Cooler::PVAP, &Vap::Z, &Cooler::ZIN>(12, kVap),
    Tie<&Cooler::PVAP, &Vap::H, &Cooler::OUT_P, &Port::H>(13, kVap),
    Tie<&Cooler::PVAP, &Vap::RHO, &Cooler::RHOV>(14, kVap),
    Tie<&Cooler::PVAP, &Vap::MW, &Cooler::MWV>(15, kVap),
    Tie<&Cooler::PEVAP, &EF::T, &Cooler::T>(16, kEVap),
    Tie<&Cooler::PEVAP, &EF::P, &Cooler::P>(17, kEVap),
    Tie<&Cooler::PEVAP, &EF::Y, &Cooler::ZIN>(18, kEVap),
    Tie<&Cooler::PEVAP, &EF::HV, &Cooler::OUT_P, &Port::H>(19, kEVap),
    Tie<&Cooler::PEVAP, &EF::RHOV, &Cooler::RHOV>(20, kEVap),
    Tie<&Cooler::PEVAP, &EF::MWV, &Cooler::MWV>(21, kEVap),
    Tie<&Cooler::PFLASH2, &F2::T, &Cooler::T>(22, kFlash),
    Tie<&Cooler::PFLASH2, &F2::P, &Cooler::P>(23, kFlash),
    Tie<&Cooler::PFLASH2, &F2::Z, &Cooler::ZIN>(24, kFlash),
    Tie<&Cooler::PFLASH2, &F2::LF, &Cooler::LF>(25, kFlash),
    Tie<&Cooler::PFLASH2, &F2::VF, &Cooler::VF>(26, kFlash),
    Tie<&Cooler::PFLASH2, &F2::X, &Cooler::X>(27, kFlash),
    Tie<&Cooler::PFLASH2, &F2::Y, &Cooler::Y>(28, kFlash),
    Tie<&Cooler::PFLASH2, &F2::HV, &Cooler::HV>(29, kFlash),
    Tie<&Cooler::PFLASH2, &F2::HL, &Cooler::HL>(30, kFlash),
    Tie<&Cooler::PFLASH2, &F2::RHOV, &Cooler::RHOV>(31, kFlash),
    Tie<&Cooler::PFLASH2, &F2::RHOL, &Cooler::RHOL>(32, kFlash),
    Tie<&Cooler::PFLASH2, &F2::MWV, &Cooler::MWV>(33, kFlash),
    Tie<&Cooler::PFLASH2, &F2::MWL, &Cooler::MWL>(34, kFlash),
    Tie<&Cooler::PEFLASH2, &EF::T, &Cooler::T>(35, kEFlash),
    Tie<&Cooler::PEFLASH2, &EF::P, &Cooler::P>(36, kEFlash),
    Tie<&Cooler::PEFLASH2, &EF::ZT, &Cooler::OUT_P, &Port::Z>(37, kEFlash),
    Tie<&Cooler::PEFLASH2, &EF::LF, &Cooler::LF>(38, kEFlash),
    Tie<&Cooler::PEFLASH2, &EF::VF, &Cooler::VF>(39, kEFlash),
    Tie<&Cooler::PEFLASH2, &EF::X, &Cooler::X>(40, kEFlash),
    Tie<&Cooler::PEFLASH2, &EF::Y, &Cooler::Y>(41, kEFlash),
    Tie<&Cooler::PEFLASH2, &EF::HV, &Cooler::HV>(42, kEFlash),
    Tie<&Cooler::PEFLASH2, &EF::HL, &Cooler::HL>(43, kEFlash),
    Tie<&Cooler::PEFLASH2, &EF::RHOV, &Cooler::RHOV>(44, kEFlash),
    Tie<&Cooler::PEFLASH2, &EF::RHOL, &Cooler::RHOL>(45, kEFlash),
    Tie<&Cooler::PEFLASH2, &EF::MWV, &Cooler::MWV>(46, kEFlash),
    Tie<&Cooler::PEFLASH2, &EF::MWL, &Cooler::MWL>(47, kEFlash),
    Tie<&Cooler::PEFLASH2, &EF::GEN, &Cooler::GEN>(48, kEFlash),
    Tie<&Cooler::PFLASH3, &F3::T, &Cooler::T>(49, kFlash3),
    Tie<&Cooler::PFLASH3, &F3::P, &Cooler::P>(50, kFlash3),
    Tie<&Cooler::PFLASH3, &F3::Z, &Cooler::ZIN>(51, kFlash3),
    Tie<&Cooler::PFLASH3, &F3::LF1, &Cooler::LF1>(52, kFlash3),
    Tie<&Cooler::PFLASH3, &F3::LF2, &Cooler::LF2>(53, kFlash3),
    Tie<&Cooler::PFLASH3, &F3::VF, &Cooler::VF>(54, kFlash3),
    Tie<&Cooler::PFLASH3, &F3::Y, &Cooler::Y>(55, kFlash3),
    Tie<&Cooler::PFLASH3, &F3::X1, &Cooler::X1>(56, kFlash3),
    Tie<&Cooler::PFLASH3, &F3::X2, &Cooler::X2>(57, kFlash3),
    Tie<&Cooler::PFLASH3, &F3::HV, &Cooler::HV>(58, kFlash3),
    Tie<&Cooler::PFLASH3, &F3::HL1, &Cooler::HL1>(59, kFlash3),
    Tie<&Cooler::PFLASH3, &F3::HL2, &Cooler::HL2>(60, kFlash3),
    Tie<&Cooler::PFLASH3, &F3::RHOV, &Cooler::RHOV>(61, kFlash3),
    Tie<&Cooler::PFLASH3, &F3::RHOL1, &Cooler::RHOL1>(62, kFlash3),
    Tie<&Cooler::PFLASH3, &F3::RHOL2, &Cooler::RHOL2>(63, kFlash3),
    Tie<&Cooler::PFLASH3, &F3::MWL1, &Cooler::MWL1>(64, kFlash3),
    Tie<&Cooler::PFLASH3, &F3::MWL2, &Cooler::MWL2>(65, kFlash3),
    Tie<&Cooler::PFLASH3, &F3::MWV, &Cooler::MWV>(66, kFlash3),
};
// The rows must run from 10 to 66 without a gap, 66 - 10 + 1 = 57, because TieGroup derives the
// group from the number alone. A row added or removed shifts this count and the groups after it.
static_assert(vq_frame::NumberedFrom(10, kTies) && std::size(kTies) == 57);
// Statement 10 goes to group 1 and statement 66 to group 57, so the outlet statements begin at
// group 58.
int TieGroup(int number) { return number - 9; }

// The cooler's calls: statement, group offset, call identifier and procedure.
using namespace vq_frame::lists;
// The group given here must agree with the one passed to Eq for the neighbouring statements: calls
// 81 and 82 sit in group 58 with the rest of Knockout, call 99 in group 61 with the pressure drop.
constexpr vq_frame::CallSite<Cooler> kCallSites[] = {
    vq_frame::Site<Cooler, VQProc_PMINRAMP, 0, kNoList>(81, 58, 241996784),
    vq_frame::Site<Cooler, VQProc_PMINRAMP, 0, kNoList>(82, 58, 241996848),
    vq_frame::Site<Cooler, VQProc_PDIVIDE, 20, kNoList>(97, 59, 241999984),
    vq_frame::Site<Cooler, VQProc_PMINRAMP, 0, kNoList>(99, 61, 242000176),
    vq_frame::Site<Cooler, VQProc_PDIVIDE, 20, kNoList>(112, 62, 242000688),
    vq_frame::Site<Cooler, VQProc_PQSPEC, 5, kNoList>(113, 63, 242001072),
};
using Calls = vq_frame::CallTable<Cooler, kCallSites>;
static_assert(Calls::Holds(), "call statements in order, each identifier once");

const WVValue& Own(EquationSink& s, Cooler& m) { return s.Value(m.ComponentList().Components()); }
const WVValue& Listed(EquationSink& s, Port& p) { return s.Value(p.ComponentList().Components()); }
// The residual is the whole equation, written so that it is zero at the solution.
void Eq(EquationSink& s, int g, int number, const Expr& residual) { s.eq(g, EquationName(number), residual); }
bool Connected(EquationSink& s, const char* what, Port& p) { return s.Decide(what, s.Value(p.CONNECTED)); }

// Table B1: the whole mixed feed leaves through OUT_P.
void SingleOutlet(Cooler& m, EquationSink& s) {
  Port& out = m.OUT_P;
  if (s.Is(m.TRUECOMPS, kYes)) {
    // The true-component balances are on total flows, with the duty Q entering directly, so HDIFF
    // plays no part here.
    Eq(s, 58, 67, m.FIN * m.HIN - out.F * out.H + m.Q);
    // Reactions change the number of moles, so the flows differ. With a generation term of 0.2 and
    // an outlet flow of 10, FIN is 10 * (1 - 0.2) = 8.
    Eq(s, 58, 69, m.FIN - out.F * (R(1.0) - Cooler::kGeneration.List(s, m)));
    // A component that only one of the two lists holds gets no statement, which keeps ZIN, GEN and
    // Z from being indexed outside their lists.
    for (VQ_StringSetIter c = Common(Own(s, m), Listed(s, out)); c.Next();) {
      const char* j = s.Value(c);
      // GEN counts per mole of outlet, not of feed. With FIN 8, ZIN 0.5, outlet flow 10 and GEN
      // 0.2, Z must be 0.6: 8 * 0.5 = 10 * (0.6 - 0.2).
      Eq(s, 58, 70, m.FIN * m.ZIN(j) - out.F * (out.Z(j) - m.GEN(j)));
    }
  } else {
    // Without reactions the balance is per mole, and HDIFF is the duty per mole that statement 97
    // supplies.
    Eq(s, 58, 68, m.HIN - out.H + m.HDIFF);
    Eq(s, 58, 71, out.F - m.FIN);
    for (VQ_StringSetIter c = Common(Listed(s, out), Own(s, m)); c.Next();) {
      const char* j = s.Value(c);
      Eq(s, 58, 72, out.Z(j) - m.ZIN(j));
    }
  }
  Eq(s, 58, 73, out.FRAC - Cooler::kFeedAvailability.List(s, m));
  Eq(s, 58, 74, out.T - m.T);
  Eq(s, 58, 75, out.P - m.P);
  // F is tied to the volume flows only in the calculated branch of Pressure, so this statement has
  // to depend on the same option.
  if (s.Is(m.PRESOPT, kCalculated)) Eq(s, 58, 76, out.F - m.F * out.FRAC);
  // A vapour-only cooler needs no mixing rule, since statement 13 or 19 ties the outlet enthalpy
  // straight to the property model. For three phases, LF and HL are the mixed liquid's values from
  // MixedLiquid.
  if (s.Decide("VALIDPHASES in the two-phase texts",
               InSet(s.Value(m.VALIDPHASES), VQ_StrSetValue("Vapor-Liquid\"Vapor-Liquid-Liquid\""))))
    Eq(s, 58, 77, out.H - (m.VF * m.HV + m.LF * m.HL));
}

// Table B2: vapour through OUT_P, liquid through the knockout OUT_LK.
void Knockout(Cooler& m, EquationSink& s) {
  Port& out = m.OUT_P;
  Port& lk = m.OUT_LK;
  const bool truth = s.Is(m.TRUECOMPS, kYes);
  // The first form balances total flows with Q; the other is per mole of feed, so the outlet
  // enthalpies are weighted by VF and LF and the duty appears as HDIFF.
  if (truth) Eq(s, 58, 78, m.FIN * m.HIN - out.F * out.H - lk.F * lk.H + m.Q);
  else Eq(s, 58, 79, m.HIN - m.VF * out.H - m.LF * lk.H + m.HDIFF);
  Eq(s, 58, 80, m.AVIN - Cooler::kFeedAvailability.List(s, m));
  // Both outlets share AVIN and FRAC_MIN; the vapour's call takes VF where the liquid's takes LF.
  Calls::Call<81>(s, m, {&m.AVIN, &m.VF, &m.FRAC_MIN, &out.FRAC});
  Calls::Call<82>(s, m, {&m.AVIN, &m.LF, &m.FRAC_MIN, &lk.FRAC});
  if (truth) {
    Eq(s, 58, 83, m.FIN - (out.F + lk.F) * (R(1.0) - Cooler::kGeneration.List(s, m)));
    // A component must be in all three lists to get a balance; one absent from either outlet is
    // left out.
    for (VQ_StringSetIter c = Common(Own(s, m), Listed(s, out), Listed(s, lk)); c.Next();) {
      const char* j = s.Value(c);
      // Generation is taken per mole of the two outlets together, so GEN multiplies the summed
      // flow and not each stream's own.
      Eq(s, 58, 84, m.FIN * m.ZIN(j) + ((out.F + lk.F) * m.GEN(j) - (out.F * out.Z(j) + lk.F * lk.Z(j))));
    }
  } else {
    // The feed splits by phase fraction: FIN 10 with VF 0.7 and LF 0.3 gives 7 through OUT_P and 3
    // through OUT_LK.
    Eq(s, 58, 85, out.F - m.FIN * m.VF);
    Eq(s, 58, 86, lk.F - m.FIN * m.LF);
  }
  for (VQ_StringSetIter c = Common(Listed(s, out), Own(s, m)); c.Next();) {
    const char* j = s.Value(c);
    Eq(s, 58, 87, out.Z(j) - m.Y(j));
  }
  Eq(s, 58, 88, out.T - m.T);
  Eq(s, 58, 89, out.P - m.P);
  Eq(s, 58, 90, out.H - m.HV);
  for (VQ_StringSetIter c = Common(Listed(s, lk), Own(s, m)); c.Next();) {
    const char* j = s.Value(c);
    Eq(s, 58, 91, lk.Z(j) - m.X(j));
  }
  Eq(s, 58, 92, lk.T - m.T);
  // The knockout has a further drop of its own: P 5 with LK_PDROP 0.5 gives 4.5, while OUT_P
  // leaves at P itself.
  Eq(s, 58, 93, lk.P + (m.LK_PDROP - m.P));
  Eq(s, 58, 94, lk.H - m.HL);
  if (s.Is(m.PRESOPT, kCalculated)) {
    Eq(s, 58, 95, out.F - m.F * m.VF * out.FRAC);
    Eq(s, 58, 96, lk.F - m.F * m.LF * lk.FRAC);
  }
}

// Groups 59 to 61: duty per mole, outlet pressure and the pressure drop.
void Pressure(Cooler& m, EquationSink& s) {
  // HDIFF is used only by statements 68 and 79, both in the branches without true components.
  if (s.Is(m.TRUECOMPS, kNo)) Calls::Call<97>(s, m, {&m.Q, &m.FIN, &m.HDIFF});
  // An inlet at 10 with PDROP 0.3 leaves at 9.7. Statement 75 or 89 sets that outlet pressure
  // equal to P, so the property model works at the outlet pressure.
  Eq(s, 60, 98, m.OUT_P.P + (m.PDROP - m.PIN));
  if (s.Is(m.PRESOPT, kFixed)) {
    Calls::Call<99>(s, m, {&m.PDROPR, &m.P, &*m.P_MIN, &m.PDROP});
  } else if (s.Is(m.PRESOPT, kCalculated)) {
    // Each squared volume flow is written v * (v + eps). Its slope 2 * v + eps stays at eps when
    // the flow is zero, where a plain square would have slope zero.
    Expr eps(*m.EPS);
    if (s.Is(m.VALIDPHASES, kVapourOnly)) {
      Eq(s, 61, 100, m.PDROP - m.C0 * m.RHOV * (m.MWV * m.FVOL_OUT * (m.FVOL_OUT + eps)));
      // Multiplying by the density instead of dividing by it keeps the residual defined at zero
      // density.
      Eq(s, 61, 101, m.FVOL_OUT * m.RHOV - m.F);
    } else {
      // Each phase adds its own term with its own density, molar weight and volume flow. For three
      // phases, RHOL, MWL and LF describe the mixed liquid.
      Eq(s, 61, 104,
         m.PDROP - m.C0 * (m.RHOL * m.MWL * (m.FVOLL_OUT * (m.FVOLL_OUT + eps)) +
                           m.RHOV * m.MWV * (m.FVOLV_OUT * (m.FVOLV_OUT + eps))));
      Eq(s, 61, 105, m.FVOLL_OUT * m.RHOL - m.LF * m.F);
      Eq(s, 61, 106, m.FVOLV_OUT * m.RHOV - m.VF * m.F);
    }
  }
}

// Group 62: the two liquids of a three-phase flash mixed into one, BETA the first one's share.
void MixedLiquid(Cooler& m, EquationSink& s) {
  // The two-phase flashes tie LF, RHOL, MWL, HL and X directly. The three-phase rows tie only the
  // values of each liquid, so these statements supply the mixed ones.
  if (!s.Is(m.VALIDPHASES, kThreePhase)) return;
  // Molar volumes add, not densities: BETA 0.5 with RHOL1 10 and RHOL2 40 gives 1 / (0.05 +
  // 0.0125) = 16, not the mean of 25.
  Eq(s, 62, 107, R(1.0) - m.RHOL * (m.BETA / m.RHOL1 + (R(1.0) - m.BETA) / m.RHOL2));
  Eq(s, 62, 108, m.MWL - (m.BETA * m.MWL1 + (R(1.0) - m.BETA) * m.MWL2));
  Eq(s, 62, 109, m.HL - (m.BETA * m.HL1 + (R(1.0) - m.BETA) * m.HL2));
  Eq(s, 62, 110, m.LF - (m.LF1 + m.LF2));
  for (VQ_StringSetIter c(Own(s, m)); c.Next();) {
    const char* j = s.Value(c);
    Eq(s, 62, 111, m.X(j) - (m.BETA * m.X1(j) + (R(1.0) - m.BETA) * m.X2(j)));
  }
  // LF1 0.3 and LF2 0.1 make LF 0.4 and BETA 0.75.
  Calls::Call<112>(s, m, {&m.LF1, &m.LF, &m.BETA});
}

// Groups 63 to 65: the duty from its specification, and the heat streams around it.
void Duty(Cooler& m, EquationSink& s) {
  Calls::Call<113>(s, m, {&m.QR, &m.T, &*m.T_MIN, &*m.T_MAX, &*m.DELTA_T, &m.Q});
  // The outgoing heat is what comes in less QR, the specified duty, and not less Q: 5 in with QR 2
  // leaves 3.
  Eq(s, 64, 114, m.OUT_HS.Q + (m.QR - Cooler::kHeatIn.List(s, m)));
  // With heat streams in and none out, OUT_HS.Q is held at zero, and statement 114 then makes QR
  // equal to the incoming heat. The second question is asked only if the first holds.
  if (s.Decide("IN_HS has connections", s.Value(m.IN_HS.ConnectionSet()) != WVValue(8)) &&
      !s.Decide("OUT_HS.CONNECTED", s.Value(m.OUT_HS.CONNECTED)))
    Eq(s, 65, 115, Zero(m.OUT_HS.Q));
}

// Group 66: the mixture density and the outlets' molar volumes.
void Densities(Cooler& m, EquationSink& s) {
  if (s.Is(m.VALIDPHASES, kVapourOnly)) {
    Eq(s, 66, 117, m.RHO - m.RHOV);
    // V is the reciprocal of the density, so RHO 40 gives V 0.025.
    Eq(s, 66, 118, R(1.0) - m.OUT_P.V * m.RHO);
    return;
  }
  const bool twoPhase = s.Is(m.VALIDPHASES, kVapourLiquid);
  if (!twoPhase && !s.Is(m.VALIDPHASES, kThreePhase)) return;
  // Each phase case owns four numbers: first and first + 1 with the knockout, first + 2 and first
  // + 3 without. That makes 119 to 122 for two phases and 123 to 126 for three.
  const int first = twoPhase ? 119 : 123;
  // With the knockout connected each outlet carries one phase and takes that phase's density; RHO
  // then gets no statement here.
  if (Connected(s, "OUT_LK.CONNECTED", m.OUT_LK)) {
    Eq(s, 66, first, R(1.0) - m.OUT_P.V * m.RHOV);
    Eq(s, 66, first + 1, R(1.0) - m.OUT_LK.V * m.RHOL);
    return;
  }
  // The mixture's molar volume is the sum of the phases' volumes weighted by their mole fractions.
  // The three-phase form uses the two liquids separately, not the mixed RHOL.
  if (twoPhase) Eq(s, 66, 121, R(1.0) - m.RHO * (m.VF / m.RHOV + m.LF / m.RHOL));
  else Eq(s, 66, 125, R(1.0) - m.RHO * (m.VF / m.RHOV + m.LF1 / m.RHOL1 + m.LF2 / m.RHOL2));
  Eq(s, 66, first + 3, R(1.0) - m.OUT_P.V * m.RHO);
}

}  // namespace
}  // namespace vq_quadelcooler

// The steps follow the rising group numbers: ties in 1 to 57, outlets in 58, pressure in 59 to 61,
// then mixed liquid, duty and densities up to 66.
void VQ_QUADELCOOLER::Eqns(EquationSink& s) {
  using namespace vq_quadelcooler;
  vq_frame::WalkTies(s, *this, kTies, &TieGroup);
  // Knockout and SingleOutlet both fill group 58 and both set OUT_P, so exactly one may run.
  // Densities asks the same question under the same label and has to get the same answer.
  if (Connected(s, "OUT_LK.CONNECTED", OUT_LK)) Knockout(*this, s);
  else SingleOutlet(*this, s);
  Pressure(*this, s);
  MixedLiquid(*this, s);
  Duty(*this, s);
  Densities(*this, s);
}
