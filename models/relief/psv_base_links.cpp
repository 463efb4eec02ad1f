// Statements 1 to 192 of the relief-valve block: its inlet, stagnation, outlet and purge states
// tied to the host property sub-models that compute them, one table row a statement.
#include "psv_base.h"

#include "relief_shared.h"
#include "ties.h"

using PSV = VQ_PSV_BASE;

namespace {

using Vap = VQ_PROPS_VAP_ENTR;
using Liq = VQ_PROPS_LIQ_ENTR;
using EFlash = VQ_PROPS_EFLASH;
using Flash2 = VQ_PROPS_FLASH2_ENTR;
using Flash3 = VQ_PROPS_FLASH3_ENTR;
using Port = VQ_MATERIALPORTTBXREV;
using Row = vq_frame::TieRow<PSV>;
using vq_frame::Tie;

// Named arrays rather than literals, because a string literal cannot be a template argument while
// the address of a namespace-scope array can. The text is what counts: VALIDPHASES and TRUECOMPS
// are compared with these spellings, and the port and balance statements repeat the same words as
// literals, so a changed spelling has to change in both places or the two halves pick different
// cases.
constexpr char kVapour[] = "Vapor-Only", kLiquid[] = "Liquid-Only", kTwoPhase[] = "Vapor-Liquid",
               kThreePhase[] = "Vapor-Liquid-Liquid", kYes[] = "Yes", kNo[] = "No";
// kStaticInlet adds the INLETSTAGPRESSURE test and kAnyInlet leaves it out. With "Yes" the static
// inlet state is not modelled apart: StagnationState sets P0 = P, H0 = H and T0 = T, so the
// stagnation sub-models already describe the inlet and none of rows 1 to 46 holds.
enum Inlet { kAnyInlet, kStaticInlet };

// The test by which the assignments give an array its element 1, made again by every statement:
// the phases, then a static inlet pressure for the inlet's arrays, then the true-component
// switch where the phases have an electrolyte model; the first test that fails ends it.
template <const char* Phases, Inlet In, const char* TrueComps>
bool Holds(EquationSink& s, PSV& m) {
  // The phases are asked through the sink like the other options, so the order of these lines is
  // the order in which the sink meets the questions. For a "Vapor-Only" block, kLiquidTrueIn ends
  // here after one question, and neither INLETSTAGPRESSURE nor TRUECOMPS is asked on its behalf.
  if (!s.Is(m.VALIDPHASES, Phases)) return false;
  // In is fixed at compile time and stands first in the condition, so a kAnyInlet predicate never
  // puts the INLETSTAGPRESSURE question to the sink. For kStaticInlet the value has to be "No"
  // itself: anything else, not just "Yes", leaves the inlet rows out.
  if (In == kStaticInlet && !s.Is(m.INLETSTAGPRESSURE, "No")) return false;
  // A null TrueComps means that the phase case has no electrolyte variant. The comparison is then
  // dropped at compile time, so TRUECOMPS is not asked and no null text reaches Is. A "Vapor-Only"
  // block with TRUECOMPS "Yes" therefore still takes the PVAP rows 47 to 53, and a three-phase
  // block the PFLASH3 rows.
  if constexpr (TrueComps == nullptr) return true;
  else return s.Is(m.TRUECOMPS, TrueComps);
}

// The purge gas is nitrogen: with "N2" among the block's components, for every phase case that
// has a vapour.
bool Purge(EquationSink& s, PSV& m) {
  // PurgeAndBalances makes the same two tests in the same order before it writes the mixing
  // balances, and those read S_PURGE or H_PURGE, which rows 191 and 192 tie to the purge
  // sub-model. The two conditions have to change together, or the balances would use a purge
  // entropy or enthalpy that no row here ties. The phases are asked only once N2 has been found.
  // TRUECOMPS plays no part, so a two-phase block with the electrolyte model gets its purge rows
  // too.
  return s.Decide("N2 among the components", InSet("N2", relief::Components(s, m))) && !s.Is(m.VALIDPHASES, kLiquid);
}

// Six cases, each once for the static inlet and once for the states that exist at any inlet
// pressure; vapour alone and three phases pass nullptr because they have one model whatever
// TRUECOMPS says. VALIDPHASES matches one phase text at most, so at most one predicate of each six
// holds and a quantity such as T0 is tied to a single stagnation sub-model. With "Vapor-Liquid",
// INLETSTAGPRESSURE "No" and TRUECOMPS "Yes", kTwoPhaseTrueIn and kTwoPhaseTrueState hold: rows 27
// to 35, 87 to 105 and 162 to 173, that is 9 + 19 + 12 = 40 ties before any purge.
constexpr Row::Holds kVapourIn = &Holds<kVapour, kStaticInlet, nullptr>,
                     kLiquidIn = &Holds<kLiquid, kStaticInlet, kNo>,
                     kLiquidTrueIn = &Holds<kLiquid, kStaticInlet, kYes>,
                     kTwoPhaseIn = &Holds<kTwoPhase, kStaticInlet, kNo>,
                     kTwoPhaseTrueIn = &Holds<kTwoPhase, kStaticInlet, kYes>,
                     kThreePhaseIn = &Holds<kThreePhase, kStaticInlet, nullptr>,
                     kVapourState = &Holds<kVapour, kAnyInlet, nullptr>,
                     kLiquidState = &Holds<kLiquid, kAnyInlet, kNo>,
                     kLiquidTrueState = &Holds<kLiquid, kAnyInlet, kYes>,
                     kTwoPhaseState = &Holds<kTwoPhase, kAnyInlet, kNo>,
                     kTwoPhaseTrueState = &Holds<kTwoPhase, kAnyInlet, kYes>,
                     kThreePhaseState = &Holds<kThreePhase, kAnyInlet, nullptr>;

// The inlet at its static pressure (INLETSTAGPRESSURE "No"): T, P and Z to the sub-model, its
// enthalpy, entropy and static densities or phase fractions back. The electrolyte model takes its
// feed's fractions and enthalpy.
constexpr Row kInletTies[] = {
    Tie<&PSV::PVAPIN, &Vap::T, &PSV::T>(1, kVapourIn),
    Tie<&PSV::PVAPIN, &Vap::P, &PSV::P>(2, kVapourIn),
    Tie<&PSV::PVAPIN, &Vap::Z, &PSV::Z>(3, kVapourIn),
    Tie<&PSV::PVAPIN, &Vap::H, &PSV::H>(4, kVapourIn),
    Tie<&PSV::PVAPIN, &Vap::S, &PSV::S_IN>(5, kVapourIn),
    Tie<&PSV::PLIQIN, &Liq::T, &PSV::T>(6, kLiquidIn),
    Tie<&PSV::PLIQIN, &Liq::P, &PSV::P>(7, kLiquidIn),
    Tie<&PSV::PLIQIN, &Liq::Z, &PSV::Z>(8, kLiquidIn),
    Tie<&PSV::PLIQIN, &Liq::H, &PSV::H>(9, kLiquidIn),
    Tie<&PSV::PLIQIN, &Liq::RHO, &PSV::RHOS>(10, kLiquidIn),
    Tie<&PSV::PLIQIN, &Liq::S, &PSV::S_IN>(11, kLiquidIn),
    Tie<&PSV::PELIQIN, &EFlash::T, &PSV::T>(12, kLiquidTrueIn),
    Tie<&PSV::PELIQIN, &EFlash::P, &PSV::P>(13, kLiquidTrueIn),
    Tie<&PSV::PELIQIN, &EFlash::Z, &PSV::Z>(14, kLiquidTrueIn),
    Tie<&PSV::PELIQIN, &EFlash::HFEED, &PSV::H>(15, kLiquidTrueIn),
    Tie<&PSV::PELIQIN, &EFlash::RHOL, &PSV::RHOS>(16, kLiquidTrueIn),
    Tie<&PSV::PELIQIN, &EFlash::S, &PSV::S_IN>(17, kLiquidTrueIn),
    Tie<&PSV::PFLASH2IN, &Flash2::T, &PSV::T>(18, kTwoPhaseIn),
    Tie<&PSV::PFLASH2IN, &Flash2::P, &PSV::P>(19, kTwoPhaseIn),
    Tie<&PSV::PFLASH2IN, &Flash2::Z, &PSV::Z>(20, kTwoPhaseIn),
    Tie<&PSV::PFLASH2IN, &Flash2::H, &PSV::H>(21, kTwoPhaseIn),
    Tie<&PSV::PFLASH2IN, &Flash2::VF, &PSV::VFS>(22, kTwoPhaseIn),
    Tie<&PSV::PFLASH2IN, &Flash2::LF, &PSV::LFS>(23, kTwoPhaseIn),
    Tie<&PSV::PFLASH2IN, &Flash2::RHOV, &PSV::RHOVS>(24, kTwoPhaseIn),
    Tie<&PSV::PFLASH2IN, &Flash2::RHOL, &PSV::RHOLS>(25, kTwoPhaseIn),
    Tie<&PSV::PFLASH2IN, &Flash2::S, &PSV::S_IN>(26, kTwoPhaseIn),
    Tie<&PSV::PEFLASH2IN, &EFlash::T, &PSV::T>(27, kTwoPhaseTrueIn),
    Tie<&PSV::PEFLASH2IN, &EFlash::P, &PSV::P>(28, kTwoPhaseTrueIn),
    Tie<&PSV::PEFLASH2IN, &EFlash::Z, &PSV::Z>(29, kTwoPhaseTrueIn),
    Tie<&PSV::PEFLASH2IN, &EFlash::HFEED, &PSV::H>(30, kTwoPhaseTrueIn),
    Tie<&PSV::PEFLASH2IN, &EFlash::VF, &PSV::VFS>(31, kTwoPhaseTrueIn),
    Tie<&PSV::PEFLASH2IN, &EFlash::LF, &PSV::LFS>(32, kTwoPhaseTrueIn),
    Tie<&PSV::PEFLASH2IN, &EFlash::RHOV, &PSV::RHOVS>(33, kTwoPhaseTrueIn),
    Tie<&PSV::PEFLASH2IN, &EFlash::RHOL, &PSV::RHOLS>(34, kTwoPhaseTrueIn),
    Tie<&PSV::PEFLASH2IN, &EFlash::S, &PSV::S_IN>(35, kTwoPhaseTrueIn),
    Tie<&PSV::PFLASH3IN, &Flash3::T, &PSV::T>(36, kThreePhaseIn),
    Tie<&PSV::PFLASH3IN, &Flash3::P, &PSV::P>(37, kThreePhaseIn),
    Tie<&PSV::PFLASH3IN, &Flash3::Z, &PSV::Z>(38, kThreePhaseIn),
    Tie<&PSV::PFLASH3IN, &Flash3::H, &PSV::H>(39, kThreePhaseIn),
    Tie<&PSV::PFLASH3IN, &Flash3::VF, &PSV::VFS>(40, kThreePhaseIn),
    Tie<&PSV::PFLASH3IN, &Flash3::LF1, &PSV::LF1S>(41, kThreePhaseIn),
    Tie<&PSV::PFLASH3IN, &Flash3::LF2, &PSV::LF2S>(42, kThreePhaseIn),
    Tie<&PSV::PFLASH3IN, &Flash3::RHOV, &PSV::RHOVS>(43, kThreePhaseIn),
    Tie<&PSV::PFLASH3IN, &Flash3::RHOL1, &PSV::RHOL1S>(44, kThreePhaseIn),
    Tie<&PSV::PFLASH3IN, &Flash3::RHOL2, &PSV::RHOL2S>(45, kThreePhaseIn),
    Tie<&PSV::PFLASH3IN, &Flash3::S, &PSV::S_IN>(46, kThreePhaseIn),
};

// The stagnation state, whatever the inlet pressure is: the same inlet entropy, and the phase
// quantities at T0 and P0. The electrolyte models read their feed's fractions from the feed port,
// over the port's components.
constexpr Row kStagnationTies[] = {
    Tie<&PSV::PVAP, &Vap::T, &PSV::T0>(47, kVapourState),
    Tie<&PSV::PVAP, &Vap::P, &PSV::P0>(48, kVapourState),
    Tie<&PSV::PVAP, &Vap::Z, &PSV::Z>(49, kVapourState),
    Tie<&PSV::PVAP, &Vap::H, &PSV::H0>(50, kVapourState),
    Tie<&PSV::PVAP, &Vap::RHO, &PSV::RHO>(51, kVapourState),
    Tie<&PSV::PVAP, &Vap::MW, &PSV::MW>(52, kVapourState),
    Tie<&PSV::PVAP, &Vap::S, &PSV::S_IN>(53, kVapourState),
    Tie<&PSV::PLIQ, &Liq::T, &PSV::T0>(54, kLiquidState),
    Tie<&PSV::PLIQ, &Liq::P, &PSV::P0>(55, kLiquidState),
    Tie<&PSV::PLIQ, &Liq::Z, &PSV::Z>(56, kLiquidState),
    Tie<&PSV::PLIQ, &Liq::H, &PSV::H0>(57, kLiquidState),
    Tie<&PSV::PLIQ, &Liq::RHO, &PSV::RHO>(58, kLiquidState),
    Tie<&PSV::PLIQ, &Liq::MW, &PSV::MW>(59, kLiquidState),
    Tie<&PSV::PLIQ, &Liq::S, &PSV::S_IN>(60, kLiquidState),
    Tie<&PSV::PELIQ, &EFlash::T, &PSV::T0>(61, kLiquidTrueState),
    Tie<&PSV::PELIQ, &EFlash::P, &PSV::P0>(62, kLiquidTrueState),
    Tie<&PSV::PELIQ, &EFlash::Z, &PSV::IN_F, &Port::Z>(63, kLiquidTrueState),
    Tie<&PSV::PELIQ, &EFlash::HFEED, &PSV::H0>(64, kLiquidTrueState),
    Tie<&PSV::PELIQ, &EFlash::RHOL, &PSV::RHO>(65, kLiquidTrueState),
    Tie<&PSV::PELIQ, &EFlash::MWL, &PSV::MW>(66, kLiquidTrueState),
    Tie<&PSV::PELIQ, &EFlash::SL, &PSV::S_IN>(67, kLiquidTrueState),
    Tie<&PSV::PFLASH2, &Flash2::T, &PSV::T0>(68, kTwoPhaseState),
    Tie<&PSV::PFLASH2, &Flash2::P, &PSV::P0>(69, kTwoPhaseState),
    Tie<&PSV::PFLASH2, &Flash2::Z, &PSV::Z>(70, kTwoPhaseState),
    Tie<&PSV::PFLASH2, &Flash2::X, &PSV::X>(71, kTwoPhaseState),
    Tie<&PSV::PFLASH2, &Flash2::Y, &PSV::Y>(72, kTwoPhaseState),
    Tie<&PSV::PFLASH2, &Flash2::VF, &PSV::VF>(73, kTwoPhaseState),
    Tie<&PSV::PFLASH2, &Flash2::LF, &PSV::LF>(74, kTwoPhaseState),
    Tie<&PSV::PFLASH2, &Flash2::H, &PSV::H0>(75, kTwoPhaseState),
    Tie<&PSV::PFLASH2, &Flash2::RHOV, &PSV::RHOV>(76, kTwoPhaseState),
    Tie<&PSV::PFLASH2, &Flash2::RHOL, &PSV::RHOL>(77, kTwoPhaseState),
    Tie<&PSV::PFLASH2, &Flash2::MWV, &PSV::MWV>(78, kTwoPhaseState),
    Tie<&PSV::PFLASH2, &Flash2::MWL, &PSV::MWL>(79, kTwoPhaseState),
    Tie<&PSV::PFLASH2, &Flash2::HV, &PSV::HV>(80, kTwoPhaseState),
    Tie<&PSV::PFLASH2, &Flash2::HL, &PSV::HL>(81, kTwoPhaseState),
    Tie<&PSV::PFLASH2, &Flash2::S, &PSV::S_IN>(82, kTwoPhaseState),
    Tie<&PSV::PFLASH2, &Flash2::SL, &PSV::SL_IN>(83, kTwoPhaseState),
    Tie<&PSV::PFLASH2, &Flash2::SV, &PSV::SV_IN>(84, kTwoPhaseState),
    Tie<&PSV::PFLASH2, &Flash2::PFV, &PSV::VFACTOR>(85, kTwoPhaseState),
    Tie<&PSV::PFLASH2, &Flash2::PFL, &PSV::LFACTOR>(86, kTwoPhaseState),
    Tie<&PSV::PEFLASH2, &EFlash::T, &PSV::T0>(87, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2, &EFlash::P, &PSV::P0>(88, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2, &EFlash::Z, &PSV::IN_F, &Port::Z>(89, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2, &EFlash::X, &PSV::X>(90, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2, &EFlash::Y, &PSV::Y>(91, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2, &EFlash::VF, &PSV::VF>(92, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2, &EFlash::LF, &PSV::LF>(93, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2, &EFlash::HFEED, &PSV::H0>(94, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2, &EFlash::RHOV, &PSV::RHOV>(95, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2, &EFlash::RHOL, &PSV::RHOL>(96, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2, &EFlash::MWV, &PSV::MWV>(97, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2, &EFlash::MWL, &PSV::MWL>(98, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2, &EFlash::HV, &PSV::HV>(99, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2, &EFlash::HL, &PSV::HL>(100, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2, &EFlash::S, &PSV::S_IN>(101, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2, &EFlash::SL, &PSV::SL_IN>(102, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2, &EFlash::SV, &PSV::SV_IN>(103, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2, &EFlash::PFV, &PSV::VFACTOR>(104, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2, &EFlash::PFL, &PSV::LFACTOR>(105, kTwoPhaseTrueState),
    Tie<&PSV::PFLASH3, &Flash3::T, &PSV::T0>(106, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::P, &PSV::P0>(107, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::Z, &PSV::Z>(108, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::X1, &PSV::X1>(109, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::X2, &PSV::X2>(110, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::Y, &PSV::Y>(111, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::VF, &PSV::VF>(112, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::LF1, &PSV::LF1>(113, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::LF2, &PSV::LF2>(114, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::H, &PSV::H0>(115, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::RHOV, &PSV::RHOV>(116, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::RHOL1, &PSV::RHOL1>(117, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::RHOL2, &PSV::RHOL2>(118, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::MWV, &PSV::MWV>(119, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::MWL1, &PSV::MWL1>(120, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::MWL2, &PSV::MWL2>(121, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::HV, &PSV::HV>(122, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::HL1, &PSV::HL1>(123, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::HL2, &PSV::HL2>(124, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::S, &PSV::S_IN>(125, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::SL1, &PSV::SL1_IN>(126, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::SL2, &PSV::SL2_IN>(127, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::SV, &PSV::SV_IN>(128, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::PFV, &PSV::VFACTOR>(129, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::PFL1, &PSV::L1FACTOR>(130, kThreePhaseState),
    Tie<&PSV::PFLASH3, &Flash3::PFL2, &PSV::L2FACTOR>(131, kThreePhaseState),
};

// The outlet: the single phases give the mixture density, two and three phases their fractions,
// densities and molar weights; the electrolyte models their generation rates, the liquid one its
// liquid members and the two-phase one its mixture. Then the purge gas.
constexpr Row kOutletTies[] = {
    Tie<&PSV::PVAPO, &Vap::T, &PSV::T_OUT>(132, kVapourState),
    Tie<&PSV::PVAPO, &Vap::P, &PSV::P_OUT>(133, kVapourState),
    Tie<&PSV::PVAPO, &Vap::Z, &PSV::Z_OUT>(134, kVapourState),
    Tie<&PSV::PVAPO, &Vap::S, &PSV::S_OUT>(135, kVapourState),
    Tie<&PSV::PVAPO, &Vap::H, &PSV::H_OUT>(136, kVapourState),
    Tie<&PSV::PVAPO, &Vap::RHO, &PSV::RHO_O>(137, kVapourState),
    Tie<&PSV::PLIQO, &Liq::T, &PSV::T_OUT>(138, kLiquidState),
    Tie<&PSV::PLIQO, &Liq::P, &PSV::P_OUT>(139, kLiquidState),
    Tie<&PSV::PLIQO, &Liq::Z, &PSV::Z_OUT>(140, kLiquidState),
    Tie<&PSV::PLIQO, &Liq::S, &PSV::S_OUT>(141, kLiquidState),
    Tie<&PSV::PLIQO, &Liq::H, &PSV::H_OUT>(142, kLiquidState),
    Tie<&PSV::PLIQO, &Liq::RHO, &PSV::RHO_O>(143, kLiquidState),
    Tie<&PSV::PELIQO, &EFlash::T, &PSV::T_OUT>(144, kLiquidTrueState),
    Tie<&PSV::PELIQO, &EFlash::P, &PSV::P_OUT>(145, kLiquidTrueState),
    Tie<&PSV::PELIQO, &EFlash::X, &PSV::Z_OUT>(146, kLiquidTrueState),
    Tie<&PSV::PELIQO, &EFlash::SL, &PSV::S_OUT>(147, kLiquidTrueState),
    Tie<&PSV::PELIQO, &EFlash::HL, &PSV::H_OUT>(148, kLiquidTrueState),
    Tie<&PSV::PELIQO, &EFlash::RHOL, &PSV::RHO_O>(149, kLiquidTrueState),
    Tie<&PSV::PELIQO, &EFlash::GEN, &PSV::GEN>(150, kLiquidTrueState),
    Tie<&PSV::PFLASH2O, &Flash2::T, &PSV::T_OUT>(151, kTwoPhaseState),
    Tie<&PSV::PFLASH2O, &Flash2::P, &PSV::P_OUT>(152, kTwoPhaseState),
    Tie<&PSV::PFLASH2O, &Flash2::Z, &PSV::Z_OUT>(153, kTwoPhaseState),
    Tie<&PSV::PFLASH2O, &Flash2::S, &PSV::S_OUT>(154, kTwoPhaseState),
    Tie<&PSV::PFLASH2O, &Flash2::H, &PSV::H_OUT>(155, kTwoPhaseState),
    Tie<&PSV::PFLASH2O, &Flash2::VF, &PSV::VFO>(156, kTwoPhaseState),
    Tie<&PSV::PFLASH2O, &Flash2::LF, &PSV::LFO>(157, kTwoPhaseState),
    Tie<&PSV::PFLASH2O, &Flash2::RHOV, &PSV::RHOVO>(158, kTwoPhaseState),
    Tie<&PSV::PFLASH2O, &Flash2::RHOL, &PSV::RHOLO>(159, kTwoPhaseState),
    Tie<&PSV::PFLASH2O, &Flash2::MWV, &PSV::MWVO>(160, kTwoPhaseState),
    Tie<&PSV::PFLASH2O, &Flash2::MWL, &PSV::MWLO>(161, kTwoPhaseState),
    Tie<&PSV::PEFLASH2O, &EFlash::T, &PSV::T_OUT>(162, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2O, &EFlash::P, &PSV::P_OUT>(163, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2O, &EFlash::ZT, &PSV::Z_OUT>(164, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2O, &EFlash::S, &PSV::S_OUT>(165, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2O, &EFlash::H, &PSV::H_OUT>(166, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2O, &EFlash::VF, &PSV::VFO>(167, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2O, &EFlash::LF, &PSV::LFO>(168, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2O, &EFlash::RHOV, &PSV::RHOVO>(169, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2O, &EFlash::RHOL, &PSV::RHOLO>(170, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2O, &EFlash::MWV, &PSV::MWVO>(171, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2O, &EFlash::MWL, &PSV::MWLO>(172, kTwoPhaseTrueState),
    Tie<&PSV::PEFLASH2O, &EFlash::GEN, &PSV::GEN>(173, kTwoPhaseTrueState),
    Tie<&PSV::PFLASH3O, &Flash3::T, &PSV::T_OUT>(174, kThreePhaseState),
    Tie<&PSV::PFLASH3O, &Flash3::P, &PSV::P_OUT>(175, kThreePhaseState),
    Tie<&PSV::PFLASH3O, &Flash3::Z, &PSV::Z_OUT>(176, kThreePhaseState),
    Tie<&PSV::PFLASH3O, &Flash3::S, &PSV::S_OUT>(177, kThreePhaseState),
    Tie<&PSV::PFLASH3O, &Flash3::H, &PSV::H_OUT>(178, kThreePhaseState),
    Tie<&PSV::PFLASH3O, &Flash3::VF, &PSV::VFO>(179, kThreePhaseState),
    Tie<&PSV::PFLASH3O, &Flash3::LF1, &PSV::LF1O>(180, kThreePhaseState),
    Tie<&PSV::PFLASH3O, &Flash3::LF2, &PSV::LF2O>(181, kThreePhaseState),
    Tie<&PSV::PFLASH3O, &Flash3::RHOV, &PSV::RHOVO>(182, kThreePhaseState),
    Tie<&PSV::PFLASH3O, &Flash3::RHOL1, &PSV::RHOL1O>(183, kThreePhaseState),
    Tie<&PSV::PFLASH3O, &Flash3::RHOL2, &PSV::RHOL2O>(184, kThreePhaseState),
    Tie<&PSV::PFLASH3O, &Flash3::MWV, &PSV::MWVO>(185, kThreePhaseState),
    Tie<&PSV::PFLASH3O, &Flash3::MWL1, &PSV::MWL1O>(186, kThreePhaseState),
    Tie<&PSV::PFLASH3O, &Flash3::MWL2, &PSV::MWL2O>(187, kThreePhaseState),
    Tie<&PSV::PPURGE, &Vap::T, &PSV::T_PURGE>(188, &Purge),
    Tie<&PSV::PPURGE, &Vap::P, &PSV::P_PURGE>(189, &Purge),
    Tie<&PSV::PPURGE, &Vap::Z, &PSV::Z_PURGE>(190, &Purge),
    Tie<&PSV::PPURGE, &Vap::S, &PSV::S_PURGE>(191, &Purge),
    Tie<&PSV::PPURGE, &Vap::H, &PSV::H_PURGE>(192, &Purge),
};

// The statement numbers run on from table to table: 46 inlet rows end at 46, 85 stagnation rows
// run from 47 to 131, and 61 outlet rows from 132 to 132 + 61 - 1 = 192, just before the 193 with
// which PortTies begins. A start number alone does not show where a table ends, so the length of
// the last one is checked as well. A row put in or taken out shifts the numbers of all rows after
// it, here and in the port statements.
static_assert(vq_frame::NumberedFrom(1, kInletTies) && vq_frame::NumberedFrom(47, kStagnationTies) &&
              vq_frame::NumberedFrom(132, kOutletTies) && std::size(kOutletTies) == 61);

}  // namespace

// Makes no choice of its own: each row carries the predicate that decides whether it applies, so
// an option is handled by a row's last argument and not by a branch here. The rows only link the
// block's variables to the sub-models. What fixes those variables lies in PortsAndBalances: T, P
// and Z come from the ports, T0 and P0 from StagnationState, and the outlet state from the
// balances and the pressure drop.
void PSV::PropertyLinks(EquationSink& s) {
  // The walks follow the tables' numbering, and Group, a static member, goes along as the same
  // mapping from statement number to group that the port statements call directly. The densities
  // tied here serve StagnationState. A liquid gives RHOS at once, while two phases give parts that
  // Molardensityin joins: with LFS = VFS = 0.5, RHOLS = 10 and RHOVS = 1, RHOS = 1 / (0.05 + 0.5),
  // about 1.82. The vapour rows tie no density, since the ideal-gas formula uses RHO at
  // stagnation.
  vq_frame::WalkTies(s, *this, kInletTies, &Group);
  // S_IN appears in this table and in the inlet's, which makes the step from P to P0 isentropic:
  // for a vapour with a static inlet, rows 5 and 53 hold PVAPIN's and PVAP's entropies to the same
  // variable. One phase gets RHO and MW straight from its sub-model; for two and three phases
  // MixtureProperties works them out from the fractions, densities and compositions. Three phases
  // tie no combined LF, RHOL, MWL or HL either, and MixtureProperties forms those from the two
  // liquids with BETA.
  vq_frame::WalkTies(s, *this, kStagnationTies, &Group);
  // Both S_OUT and H_OUT are tied, but PurgeAndBalances writes a balance for only one of them:
  // entropy when FLASH_CALC is "Constant Entropy", enthalpy otherwise. The other then follows from
  // the outlet sub-model. GEN serves the electrolyte balances without purge, where a component's
  // feed is OUT_P.F * (Z_OUT - GEN): with 100 leaving, Z_OUT = 0.3 and GEN = 0.1, the feed brings
  // 20. RHO_O comes from here for one phase and from MixtureProperties for two or three.
  vq_frame::WalkTies(s, *this, kOutletTies, &Group);
}
