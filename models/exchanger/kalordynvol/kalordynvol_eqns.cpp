// The holdup's equations: the ties of the property sub-model that the phase option chose to the
// holdup's state (statements 1 to 78), each a row of a tie table in the group of its number, then
// the holdup's own blocks in the order of their statements.
#include <iterator>

#include "kalordynvol_assign.h"
#include "kalordynvol_eqns.h"
#include "kalordynvol_polymer_solids.h"
#include "ties.h"

// The file's names sit apart from the assignments' (the folder compiles as one unit).
namespace kalordynvol_eqns {

namespace {

using kalordynvol::Selection;
using kalordynvol::Sub;
using Row = vq_frame::TieRow<K>;
using vq_frame::Tie;

// Selection k of the assignments, asked again by its ties: the phases first, the true-components
// answer only when the phases matched.
template <Sub k>
bool Chosen(EquationSink& s, K& m) {
  // The index k fixes the row at compile time, so each instantiation is a plain function that a
  // tie row can hold as its condition. A row with a null trueComps holds on its phases alone,
  // whatever TRUECOMPS says.
  const Selection& r = kalordynvol::kSelections[k];
  return s.Is(m.VALIDPHASES, r.phases) && (!r.trueComps || s.Is(m.TRUECOMPS, r.trueComps));
}
namespace kd = kalordynvol;
// Each name is the address of one instantiation, a constant, which lets the tie table below be
// constexpr. Nothing here makes the tests exclude one another; that rests on the rows of
// kSelections.
constexpr auto Solid = Chosen<kd::kSolid>, Vapour = Chosen<kd::kVapour>, Liquid = Chosen<kd::kLiquid>,
               TrueLiquid = Chosen<kd::kElectrolyteLiquid>, Water = Chosen<kd::kFreeWater>,
               Flash = Chosen<kd::kFlash>, TrueFlash = Chosen<kd::kElectrolyteFlash>,
               FlashWater = Chosen<kd::kFlashWater>, ThreePhase = Chosen<kd::kFlash3>;

using SOL = VQ_PROPS_SOLID;
using VAP = VQ_PROPS_VAPOR;
using LIQ = VQ_PROPS_LIQUID;
using LWE = VQ_PROPS_LWE;
using FL2 = VQ_PROPS_FLASH2;
using F2W = VQ_PROPS_FLASH2W;
using FL3 = VQ_PROPS_FLASH3;

// The electrolyte flash under the holdup's letters (as ElectrolyteView binds them): Z, H and RHO
// are the liquid's, ZMIX and HMIX the mixture's.
namespace eflash {
using E = VQ_PROPS_EFLASH;
constexpr auto T = &E::T;
constexpr auto P = &E::P;
// The liquid's composition, not the mixture's: row 18 ties it to the holdup's Z where the liquid
// is the only phase, while the flash must use ZMIX in row 44.
constexpr auto Z = &E::X;
constexpr auto H = &E::HL;
constexpr auto RHO = &E::RHOL;
constexpr auto VF = &E::VF;
constexpr auto LF = &E::LF;
constexpr auto HV = &E::HV;
constexpr auto RHOV = &E::RHOV;
constexpr auto ZMIX = &E::ZT;
// E::H is the mixture's enthalpy, whereas ef::H above is E::HL. Writing &E::H for ef::H in row 49
// would tie the mixture's enthalpy to the holdup's HL.
constexpr auto HMIX = &E::H;
constexpr auto GEN = &E::GEN;
}  // namespace eflash
namespace ef = eflash;

// The target changes with the case because PhaseHoldups reads a different density in each: RHO for
// the solid (row 5), RHOV for the vapour (row 10) and RHOL for the liquid (row 15). The decanter's
// X1, X2 and Y have no row; DecanterCompositions ties them over the components both sides hold.
constexpr Row kTies[] = {
    Tie<&K::PSOL, &SOL::T, &K::T>(1, Solid),
    Tie<&K::PSOL, &SOL::P, &K::P>(2, Solid),
    Tie<&K::PSOL, &SOL::Z, &K::Z>(3, Solid),
    Tie<&K::PSOL, &SOL::H, &K::H>(4, Solid),
    Tie<&K::PSOL, &SOL::RHO, &K::RHO>(5, Solid),
    Tie<&K::PVAP, &VAP::T, &K::T>(6, Vapour),
    Tie<&K::PVAP, &VAP::P, &K::P>(7, Vapour),
    Tie<&K::PVAP, &VAP::Z, &K::Z>(8, Vapour),
    Tie<&K::PVAP, &VAP::H, &K::H>(9, Vapour),
    Tie<&K::PVAP, &VAP::RHO, &K::RHOV>(10, Vapour),
    Tie<&K::PLIQ, &LIQ::T, &K::T>(11, Liquid),
    Tie<&K::PLIQ, &LIQ::P, &K::P>(12, Liquid),
    Tie<&K::PLIQ, &LIQ::Z, &K::Z>(13, Liquid),
    Tie<&K::PLIQ, &LIQ::H, &K::H>(14, Liquid),
    Tie<&K::PLIQ, &LIQ::RHO, &K::RHOL>(15, Liquid),
    Tie<&K::PELIQ, ef::T, &K::T>(16, TrueLiquid),
    Tie<&K::PELIQ, ef::P, &K::P>(17, TrueLiquid),
    Tie<&K::PELIQ, ef::Z, &K::Z>(18, TrueLiquid),
    Tie<&K::PELIQ, ef::H, &K::H>(19, TrueLiquid),
    Tie<&K::PELIQ, ef::RHO, &K::RHOL>(20, TrueLiquid),
    Tie<&K::PELIQ, ef::GEN, &K::GEN>(21, TrueLiquid),
    Tie<&K::PLIQW, &LWE::T, &K::T>(22, Water),
    Tie<&K::PLIQW, &LWE::P, &K::P>(23, Water),
    Tie<&K::PLIQW, &LWE::Z, &K::Z>(24, Water),
    Tie<&K::PLIQW, &LWE::H, &K::H>(25, Water),
    Tie<&K::PLIQW, &LWE::LF1, &K::LF1>(26, Water),
    Tie<&K::PLIQW, &LWE::LF2, &K::LF2>(27, Water),
    Tie<&K::PLIQW, &LWE::HL1, &K::HL1>(28, Water),
    Tie<&K::PLIQW, &LWE::HL2, &K::HL2>(29, Water),
    Tie<&K::PLIQW, &LWE::RHOL1, &K::RHOL1>(30, Water),
    Tie<&K::PLIQW, &LWE::RHOL2, &K::RHOL2>(31, Water),
    Tie<&K::PFLASH2, &FL2::T, &K::T>(32, Flash),
    Tie<&K::PFLASH2, &FL2::P, &K::P>(33, Flash),
    Tie<&K::PFLASH2, &FL2::Z, &K::Z>(34, Flash),
    Tie<&K::PFLASH2, &FL2::H, &K::H>(35, Flash),
    Tie<&K::PFLASH2, &FL2::VF, &K::VF>(36, Flash),
    Tie<&K::PFLASH2, &FL2::LF, &K::LF>(37, Flash),
    Tie<&K::PFLASH2, &FL2::HV, &K::HV>(38, Flash),
    Tie<&K::PFLASH2, &FL2::HL, &K::HL>(39, Flash),
    Tie<&K::PFLASH2, &FL2::RHOV, &K::RHOV>(40, Flash),
    Tie<&K::PFLASH2, &FL2::RHOL, &K::RHOL>(41, Flash),
    Tie<&K::PEFLASH2, ef::T, &K::T>(42, TrueFlash),
    Tie<&K::PEFLASH2, ef::P, &K::P>(43, TrueFlash),
    Tie<&K::PEFLASH2, ef::ZMIX, &K::Z>(44, TrueFlash),
    Tie<&K::PEFLASH2, ef::HMIX, &K::H>(45, TrueFlash),
    Tie<&K::PEFLASH2, ef::VF, &K::VF>(46, TrueFlash),
    Tie<&K::PEFLASH2, ef::LF, &K::LF>(47, TrueFlash),
    Tie<&K::PEFLASH2, ef::HV, &K::HV>(48, TrueFlash),
    Tie<&K::PEFLASH2, ef::H, &K::HL>(49, TrueFlash),
    Tie<&K::PEFLASH2, ef::RHOV, &K::RHOV>(50, TrueFlash),
    Tie<&K::PEFLASH2, ef::RHO, &K::RHOL>(51, TrueFlash),
    Tie<&K::PEFLASH2, ef::GEN, &K::GEN>(52, TrueFlash),
    Tie<&K::PFLASH2W, &F2W::T, &K::T>(53, FlashWater),
    Tie<&K::PFLASH2W, &F2W::P, &K::P>(54, FlashWater),
    Tie<&K::PFLASH2W, &F2W::Z, &K::Z>(55, FlashWater),
    Tie<&K::PFLASH2W, &F2W::H, &K::H>(56, FlashWater),
    Tie<&K::PFLASH2W, &F2W::VF, &K::VF>(57, FlashWater),
    Tie<&K::PFLASH2W, &F2W::LF1, &K::LF1>(58, FlashWater),
    Tie<&K::PFLASH2W, &F2W::LF2, &K::LF2>(59, FlashWater),
    Tie<&K::PFLASH2W, &F2W::HV, &K::HV>(60, FlashWater),
    Tie<&K::PFLASH2W, &F2W::HL1, &K::HL1>(61, FlashWater),
    Tie<&K::PFLASH2W, &F2W::HL2, &K::HL2>(62, FlashWater),
    Tie<&K::PFLASH2W, &F2W::RHOV, &K::RHOV>(63, FlashWater),
    Tie<&K::PFLASH2W, &F2W::RHOL1, &K::RHOL1>(64, FlashWater),
    Tie<&K::PFLASH2W, &F2W::RHOL2, &K::RHOL2>(65, FlashWater),
    Tie<&K::PFLASH3, &FL3::T, &K::T>(66, ThreePhase),
    Tie<&K::PFLASH3, &FL3::P, &K::P>(67, ThreePhase),
    Tie<&K::PFLASH3, &FL3::Z, &K::Z>(68, ThreePhase),
    Tie<&K::PFLASH3, &FL3::H, &K::H>(69, ThreePhase),
    Tie<&K::PFLASH3, &FL3::VF, &K::VF>(70, ThreePhase),
    Tie<&K::PFLASH3, &FL3::LF1, &K::LF1>(71, ThreePhase),
    Tie<&K::PFLASH3, &FL3::LF2, &K::LF2>(72, ThreePhase),
    Tie<&K::PFLASH3, &FL3::HV, &K::HV>(73, ThreePhase),
    Tie<&K::PFLASH3, &FL3::HL1, &K::HL1>(74, ThreePhase),
    Tie<&K::PFLASH3, &FL3::HL2, &K::HL2>(75, ThreePhase),
    Tie<&K::PFLASH3, &FL3::RHOV, &K::RHOV>(76, ThreePhase),
    Tie<&K::PFLASH3, &FL3::RHOL1, &K::RHOL1>(77, ThreePhase),
    Tie<&K::PFLASH3, &FL3::RHOL2, &K::RHOL2>(78, ThreePhase),
};
// Without row 78 the numbers would still run on from 1, so the count is checked too. The numbers
// also serve as groups, and the blocks after the ties start at group 79.
static_assert(vq_frame::NumberedFrom(1, kTies) && std::size(kTies) == 78, "statements 1 to 78, one row each");

// Each tie statement has a group of its own, numbered as the statement.
int TieGroup(int number) { return number; }

}  // namespace
}  // namespace kalordynvol_eqns

// Emits the blocks in rising order of their groups. They pass no results to one another: each gets
// only the sink and the holdup, and asks the options again where it needs them.
void VQ_KALORDYNVOL::Eqns(EquationSink& s) {
  namespace ke = kalordynvol_eqns;
  vq_frame::WalkTies(s, *this, ke::kTies, ke::TieGroup);
  // From here equation numbers and groups part: group 79 holds equations 79 to 83, group 80
  // equation 84.
  ke::DecanterCompositions(s, *this);
  ke::TotalHoldup(s, *this);
  // The flow variant picks the numbers: Decant is 1, so first is 85 + 3 = 88, giving 88 and 89 for
  // the electrolyte pair or 90 for the plain balance.
  ke::ComponentBalances(s, *this);
  ke::EnergyBalance(s, *this);
  ke::OutletFractions(s, *this);
  // In InternalEnergy the options pick the number: Liquid-Only starts at 112, and with the
  // vessel's heat but without true holdups it emits 112 + 2 + 1 = 115.
  ke::PhaseHoldups(s, *this);
  ke::HoldupsAndPressure(s, *this);
  // The correction scales with at least 1 in size, so the volume control still acts at zero inlet
  // flow. Without reverse flow, an inlet of 100, a gain of 2 and contents 10% over VOL give F_OUTR
  // = 100 + 100 * 2 * 0.1 = 120; an inlet of 0 gives 0.2. VOL is a divisor and must not be zero.
  ke::OutletFlows(s, *this);
  // Under reverse flow this also gives the inlet's reversed values the holdup's state, which the
  // balances use once IN_F_F is negative.
  ke::OutletStates(s, *this);
  // The molecular weights are emitted for the polymer option as well as the catalyst one, since
  // AttributeHoldup needs them to turn molar flows into mass flows.
  ke::CatalystHoldups(s, *this);
  ke::PolymerAttributes(s, *this);
  // This overload takes the sink and emits equations; kalordynvol::Solids takes an Assigner and
  // sets defaults, bounds and specifications.
  ke::Solids(s, *this);
}
