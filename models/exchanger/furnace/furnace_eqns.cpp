// The heater's 27 statements, one function per block in the order Eqns calls them. Statement g
// lies in group base + g whichever of its equations it emits; a two-branch statement whose
// VALIDPHASES is neither text emits nothing.
#include "call_table.h"
#include "catalogue.h"
#include "furnace.h"
#include "kelbrin_procedures.h"
#include "models/column/column_shared.h"
#include "ties.h"

using Furnace = VQ_FURNACE;

namespace {
using F2X = VQ_PROPS_FLASH2_EXT;
using FWX = VQ_PROPS_FLASH2W_EXT;
using vq_column::FlashHolds;
using vq_column::kFreeWater;
using vq_column::kTwoPhase;
using vq_frame::Tie;

constexpr auto TwoPhase = &FlashHolds<Furnace, kTwoPhase, nullptr>;
constexpr auto FreeWater = &FlashHolds<Furnace, kFreeWater, nullptr>;

// Statements 1 to 8: each flash's liquid properties and composition tied to the heater's.
constexpr vq_frame::TieRow<Furnace> kTies[] = {
    Tie<&Furnace::PFLASH2, &F2X::MWL, &Furnace::MWL>(1, TwoPhase),
    Tie<&Furnace::PFLASH2, &F2X::RHOL, &Furnace::RHOL>(2, TwoPhase),
    Tie<&Furnace::PFLASH2, &F2X::Z, &Furnace::Z>(3, TwoPhase),
    Tie<&Furnace::PFLASH2W, &FWX::Z, &Furnace::Z>(4, FreeWater),
    Tie<&Furnace::PFLASH2W, &FWX::MWL1, &Furnace::MWL1>(5, FreeWater),
    Tie<&Furnace::PFLASH2W, &FWX::MWL2, &Furnace::MWL2>(6, FreeWater),
    Tie<&Furnace::PFLASH2W, &FWX::RHOL1, &Furnace::RHOL1>(7, FreeWater),
    Tie<&Furnace::PFLASH2W, &FWX::RHOL2, &Furnace::RHOL2>(8, FreeWater),
};
static_assert(vq_frame::NumberedFrom(1, kTies) && std::size(kTies) == 8);
int TieGroup(int number) { return number; }

// The duty and the limited pressure drop: equation number, group, call identifier, procedure.
using namespace vq_frame::lists;
constexpr vq_frame::CallSite<Furnace> kCallSites[] = {
    vq_frame::Site<Furnace, VQProc_PQSPEC, 5, kNoList>(34, 26, 240882824),
    vq_frame::Site<Furnace, VQProc_PLIMIT, 0, kNoList>(38, 27, 240882696),
};
using Calls = vq_frame::CallTable<Furnace, kCallSites>;
static_assert(Calls::Holds(), "call statements in order, each identifier once");

void Eq(EquationSink& s, int g, int number, const Expr& residual) { s.eq(g, EquationName(number), residual); }
const WVValue& Own(EquationSink& s, Furnace& m) { return s.Value(m.ComponentList().Components()); }
const WVValue& Listed(EquationSink& s, VQ_MATERIALPORT& p) { return s.Value(p.ComponentList().Components()); }

// Whether every feed lists component c; a feed that does not fails the pass naming its array
// and c, since the balance reads c in every feed.
bool EveryFeedLists(EquationSink& s, Furnace& m, const char* c) {
  for (VQ_StringSetIter f(s.Value(m.IN_F.CONNECTIONS())); f.Next();)
    if (!s.Element(m.IN_F.CONNECTION(s.Value(f)).Z, c)) return false;
  return true;
}
}  // namespace

void Furnace::FlashTies(EquationSink& s) { vq_frame::WalkTies(s, *this, kTies, TieGroup); }

// Statements 9 to 17: the component and energy balances over the feeds, and the vapour outlet.
void Furnace::Balances(EquationSink& s) {
  for (VQ_StringSetIter c(Own(s, *this)); c.Next();) {
    const char* i = s.Value(c);
    if (!EveryFeedLists(s, *this, i)) return;
    Eq(s, 9, 9, Z(i) * kFeedFlow.List(s, *this) - kFeedComponent.List(s, *this, i));
  }
  Eq(s, 10, 10, OUT_VAP.F - VF * kFeedFlow.List(s, *this));
  Eq(s, 11, 11,
     ((OUT_VAP.F + *EPS) * OUT_VAP.H) + ((OUT_LIQ.F + *EPS) * OUT_LIQ.H) - (kFeedHeat.List(s, *this) + Q));
  for (VQ_StringSetIter c = Common(Listed(s, OUT_VAP), Own(s, *this)); c.Next();)
    Eq(s, 12, 12, OUT_VAP.Z(s.Value(c)) - Y(s.Value(c)));
  Eq(s, 13, 13, OUT_VAP.T - T);
  Eq(s, 14, 14, OUT_VAP.P - P);
  Eq(s, 15, 15, OUT_VAP.H - HV);
  Eq(s, 16, 16, R(-1.0) + OUT_VAP.FRAC);
  Eq(s, 17, 17, OUT_VAP.V - R(1.0) / RHOV);
}

// Statements 18 to 25: the liquid outlet, with the mixture's properties by the phases present.
void Furnace::LiquidOutlet(EquationSink& s) {
  const bool twoPhase = s.Is(VALIDPHASES, kTwoPhase);
  const bool freeWater = !twoPhase && s.Is(VALIDPHASES, kFreeWater);
  if (twoPhase) Eq(s, 18, 18, OUT_LIQ.F - LF * kFeedFlow.List(s, *this));
  else if (freeWater) Eq(s, 18, 19, OUT_LIQ.F - (LF1 + LF2) * kFeedFlow.List(s, *this));
  Eq(s, 19, 20, OUT_LIQ.T - T);
  Eq(s, 20, 21, OUT_LIQ.P - P);
  if (twoPhase) {
    Eq(s, 21, 22, MW - (VF * MWV + LF * MWL));
    Eq(s, 21, 23, R(1.0) - RHO * (LF / RHOL + VF / RHOV));
  } else if (freeWater) {
    Eq(s, 21, 24, BETA + (R(-1.0) + LF2 / (R(1e-10) + (LF1 + LF2))));
    for (VQ_StringSetIter c(Own(s, *this)); c.Next();) {
      const char* i = s.Value(c);
      Eq(s, 21, 25, X(i) - (BETA * X1(i) + (I(1) - BETA) * X2(i)));
    }
    Eq(s, 21, 26, HL - (BETA * HL1 + (I(1) - BETA) * HL2));
    Eq(s, 21, 27, R(1.0) - RHOL * (BETA / RHOL1 + (I(1) - BETA) / RHOL2));
    Eq(s, 21, 28, MWL - (BETA * MWL1 + (I(1) - BETA) * MWL2));
    Eq(s, 21, 29, MW - (VF * MWV + LF1 * MWL1 + LF2 * MWL2));
  }
  for (VQ_StringSetIter c = Common(Listed(s, OUT_LIQ), Own(s, *this)); c.Next();)
    Eq(s, 22, 30, OUT_LIQ.Z(s.Value(c)) - X(s.Value(c)));
  Eq(s, 23, 31, OUT_LIQ.H - HL);
  Eq(s, 24, 32, R(-1.0) + OUT_LIQ.FRAC);
  Eq(s, 25, 33, OUT_LIQ.V - R(1.0) / RHOL);
}

// Statements 26 and 27: the duty; when pressure driven, the feed flow, the inlet pressure as the
// highest feed pressure, the pressure drop with its limit and the flow resistance.
void Furnace::DutyAndFlow(EquationSink& s) {
  Calls::Call<34>(s, *this, {&QR, &T, &*T_MIN, &*T_MAX, &*DELTA_T, &Q});
  if (!s.Decide("PDRIVEN", s.Value(PDRIVEN))) return;
  Eq(s, 27, 35, F - kFeedFlow.List(s, *this));
  Eq(s, 27, 36, kFeedPressure.List(s, *this) - PIN);
  Eq(s, 27, 37, P_DROP + (P - PIN));
  Calls::Call<38>(s, *this, {&P_DROP, &*DPMIN, &*DPMAX, &P_DROPC});
  Eq(s, 27, 39, P_DROPC * RHO - C0 * MW * ((F + *EPS) * F));
}

void Furnace::Eqns(EquationSink& s) {
  FlashTies(s);
  Balances(s);
  LiquidOutlet(s);
  DutyAndFlow(s);
}
