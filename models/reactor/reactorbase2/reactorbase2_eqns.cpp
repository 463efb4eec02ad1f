// The vessel's equations after the mixer's: the ties of the chosen inlet and outlet property
// models to the vessel (statements 10 to 183), each a row of a tie table; then the blocks of its
// own equation section in order, and what they share.
#include "reactorbase2_eqns.h"

#include <iterator>

#include "ties.h"

namespace reactorbase2_eqns {

// Takes the statement number alone and derives both the group and the name from it, so the two
// cannot disagree for one equation. Giving an equation another number therefore renames it and may
// also move it to another group.
void Eq(EquationSink& s, int number, const Expr& residual) {
  s.eq(GroupOffset(number), EquationName(number), residual);
}

// The texts are alternatives. b and c may be null when there are fewer than three, but a goes to
// the sink untested and must be a real text. The questions stop at the first match: for a
// "Vapor-Liquid" vessel asked with "Vapor-Only", "Vapor-Liquid" and null, the sink gets two
// questions and the answer is true.
bool PhasesIn(EquationSink& s, Vessel& m, const char* a, const char* b, const char* c) {
  return s.Is(m.VALIDPHASES, a) || (b && s.Is(m.VALIDPHASES, b)) || (c && s.Is(m.VALIDPHASES, c));
}

// Asks through the sink instead of reading RTYPE directly, as the other option tests here do, so
// the sink takes part in each choice that decides which equations exist.
bool TypeIs(EquationSink& s, Vessel& m, const char* type) { return s.Is(m.RTYPE, type); }

// The tie tables name the vessel R; the blocks of other sources that share a unit with this one
// write R(x) for a real constant.
namespace reactorbase2_eqns_ties {

using R = VQ_REACTORBASE2;
using Row = vq_frame::TieRow<R>;
using vq_frame::Tie;

// The conditions under which the assignments give each property model its element, tested again
// by its ties; the first test that fails ends the condition.
bool Phases(EquationSink& s, R& m, const char* phases) { return s.Is(m.VALIDPHASES, phases); }
// TRUECOMPS is asked only after the phases match. The two-text form serves "Liquid-Only" and
// "Vapor-Liquid", the phases that have both an ordinary and an electrolyte model. The remaining
// phases have one model each and use the form above, so TRUECOMPS has no effect on them.
bool Phases(EquationSink& s, R& m, const char* phases, const char* trueComps) {
  return s.Is(m.VALIDPHASES, phases) && s.Is(m.TRUECOMPS, trueComps);
}
// This and the eight conditions after it share one signature, so each can stand in a table row or
// be an argument of Feed. They must choose as the index sets 41 to 58 do: a condition that held
// where its set is empty would tie the vessel to a sub-model element that was never made.
bool Solid(EquationSink& s, R& m) { return Phases(s, m, "Solid-Only"); }
// With one phase the outlet ties reach that phase's own variables: HV and RHOV here, H and RHO for
// a solid, HL and RHOL for a liquid. None of them ties H_OUT; the conditions with two or more
// phases do.
bool Vapour(EquationSink& s, R& m) { return Phases(s, m, "Vapor-Only"); }
bool Liquid(EquationSink& s, R& m) { return Phases(s, m, "Liquid-Only", "No"); }
// The same EFL type serves this condition and TrueFlash, through separate arrays. Here its liquid
// density RHOL stands for the whole stream, so row 29 ties it to RHOIN, where the ordinary liquid
// model gives RHO.
bool TrueLiquid(EquationSink& s, R& m) { return Phases(s, m, "Liquid-Only", "Yes"); }
bool LiquidWater(EquationSink& s, R& m) { return Phases(s, m, "Liquid-FreeWater"); }
// This text is also the beginning of those for TwoLiquids and FlashWater, so the three exclude one
// another only when whole texts are compared.
bool Flash(EquationSink& s, R& m) { return Phases(s, m, "Vapor-Liquid", "No"); }
// Rows 147 here and 106 for TrueLiquid are the ones that tie GEN to a property model. Without true
// components no tie reaches GEN, which the assignments set to zero for each component.
bool TrueFlash(EquationSink& s, R& m) { return Phases(s, m, "Vapor-Liquid", "Yes"); }
bool TwoLiquids(EquationSink& s, R& m) { return Phases(s, m, "Vapor-Liquid-Liquid"); }
// The outlet rows for this condition (166 to 183) name the same eighteen members as those for
// TwoLiquids (148 to 165), on another model. A member added to or dropped from one list probably
// concerns the other as well.
bool FlashWater(EquationSink& s, R& m) { return Phases(s, m, "Vapor-Liquid-FreeWater"); }

// A plug-flow vessel with two feeds and more mixes its feed through a model of its own.
bool MixedFeed(EquationSink& s, R& m) { return s.Is(m.RTYPE, "PFR") && s.Decide("NS > 1", s.Value(m.NS) > 1); }
// Makes the inlet form of an outlet condition at compile time. Feed<Solid> is itself an ordinary
// function with the signature a row expects, so the constant tables can hold it without any stored
// state.
template <bool (*Holds)(EquationSink&, R&)>
bool Feed(EquationSink& s, R& m) {
  // The phases are tested first, so the reactor type and NS are asked only for the model that
  // matches. A "Liquid-Only" plug-flow vessel with TRUECOMPS "No" and three feeds passes both
  // tests, and rows 20 to 24 apply. With one feed NS > 1 fails and no inlet row applies, which
  // agrees with the index sets' test of NS >= 2 for a whole count.
  return Holds(s, m) && MixedFeed(s, m);
}

// The property models' members by the names the host registers them under.
using SOL = VQ_PROPS_SOLID;
using VAP = VQ_PROPS_VAPOR;
using LIQ = VQ_PROPS_LIQUID;
using EFL = VQ_PROPS_EFLASH;
using LWE = VQ_PROPS_LWE;
using FL2 = VQ_PROPS_FLASH2;
using FL3 = VQ_PROPS_FLASH3;
using F2W = VQ_PROPS_FLASH2W;

// A row names the sub-model array, the sub-model's member and the vessel's member, then the
// statement number and the condition. The blocks follow the order of index sets 41 to 49, and at
// most one block holds at a time. Streams of one phase tie a single density to RHOIN, while those
// that can split tie compositions, fractions and densities phase by phase.
constexpr Row kInletTies[] = {
    Tie<&R::PSOLI, &SOL::H, &R::HIN>(10, Feed<Solid>),
    Tie<&R::PSOLI, &SOL::P, &R::PIN>(11, Feed<Solid>),
    Tie<&R::PSOLI, &SOL::Z, &R::ZIN>(12, Feed<Solid>),
    Tie<&R::PSOLI, &SOL::T, &R::TIN>(13, Feed<Solid>),
    Tie<&R::PSOLI, &SOL::RHO, &R::RHOIN>(14, Feed<Solid>),
    Tie<&R::PVAPI, &VAP::H, &R::HIN>(15, Feed<Vapour>),
    Tie<&R::PVAPI, &VAP::P, &R::PIN>(16, Feed<Vapour>),
    Tie<&R::PVAPI, &VAP::Z, &R::ZIN>(17, Feed<Vapour>),
    Tie<&R::PVAPI, &VAP::T, &R::TIN>(18, Feed<Vapour>),
    Tie<&R::PVAPI, &VAP::RHO, &R::RHOIN>(19, Feed<Vapour>),
    Tie<&R::PLIQI, &LIQ::H, &R::HIN>(20, Feed<Liquid>),
    Tie<&R::PLIQI, &LIQ::P, &R::PIN>(21, Feed<Liquid>),
    Tie<&R::PLIQI, &LIQ::Z, &R::ZIN>(22, Feed<Liquid>),
    Tie<&R::PLIQI, &LIQ::T, &R::TIN>(23, Feed<Liquid>),
    Tie<&R::PLIQI, &LIQ::RHO, &R::RHOIN>(24, Feed<Liquid>),
    Tie<&R::PELIQI, &EFL::H, &R::HIN>(25, Feed<TrueLiquid>),
    Tie<&R::PELIQI, &EFL::P, &R::PIN>(26, Feed<TrueLiquid>),
    Tie<&R::PELIQI, &EFL::Z, &R::ZIN>(27, Feed<TrueLiquid>),
    Tie<&R::PELIQI, &EFL::T, &R::TIN>(28, Feed<TrueLiquid>),
    Tie<&R::PELIQI, &EFL::RHOL, &R::RHOIN>(29, Feed<TrueLiquid>),
    Tie<&R::PLIQWI, &LWE::H, &R::HIN>(30, Feed<LiquidWater>),
    Tie<&R::PLIQWI, &LWE::P, &R::PIN>(31, Feed<LiquidWater>),
    Tie<&R::PLIQWI, &LWE::Z, &R::ZIN>(32, Feed<LiquidWater>),
    Tie<&R::PLIQWI, &LWE::T, &R::TIN>(33, Feed<LiquidWater>),
    Tie<&R::PLIQWI, &LWE::X1, &R::X1IN>(34, Feed<LiquidWater>),
    Tie<&R::PLIQWI, &LWE::X2, &R::X2IN>(35, Feed<LiquidWater>),
    Tie<&R::PLIQWI, &LWE::LF1, &R::LF1IN>(36, Feed<LiquidWater>),
    Tie<&R::PLIQWI, &LWE::LF2, &R::LF2IN>(37, Feed<LiquidWater>),
    Tie<&R::PLIQWI, &LWE::RHOL1, &R::RHOL1IN>(38, Feed<LiquidWater>),
    Tie<&R::PLIQWI, &LWE::RHOL2, &R::RHOL2IN>(39, Feed<LiquidWater>),
    Tie<&R::PFLASH2I, &FL2::H, &R::HIN>(40, Feed<Flash>),
    Tie<&R::PFLASH2I, &FL2::P, &R::PIN>(41, Feed<Flash>),
    Tie<&R::PFLASH2I, &FL2::Z, &R::ZIN>(42, Feed<Flash>),
    Tie<&R::PFLASH2I, &FL2::T, &R::TIN>(43, Feed<Flash>),
    Tie<&R::PFLASH2I, &FL2::X, &R::XIN>(44, Feed<Flash>),
    Tie<&R::PFLASH2I, &FL2::Y, &R::YIN>(45, Feed<Flash>),
    Tie<&R::PFLASH2I, &FL2::VF, &R::VFIN>(46, Feed<Flash>),
    Tie<&R::PFLASH2I, &FL2::LF, &R::LFIN>(47, Feed<Flash>),
    Tie<&R::PFLASH2I, &FL2::RHOV, &R::RHOVIN>(48, Feed<Flash>),
    Tie<&R::PFLASH2I, &FL2::RHOL, &R::RHOLIN>(49, Feed<Flash>),
    Tie<&R::PEFLASH2I, &EFL::H, &R::HIN>(50, Feed<TrueFlash>),
    Tie<&R::PEFLASH2I, &EFL::P, &R::PIN>(51, Feed<TrueFlash>),
    Tie<&R::PEFLASH2I, &EFL::Z, &R::ZIN>(52, Feed<TrueFlash>),
    Tie<&R::PEFLASH2I, &EFL::T, &R::TIN>(53, Feed<TrueFlash>),
    Tie<&R::PEFLASH2I, &EFL::X, &R::XIN>(54, Feed<TrueFlash>),
    Tie<&R::PEFLASH2I, &EFL::Y, &R::YIN>(55, Feed<TrueFlash>),
    Tie<&R::PEFLASH2I, &EFL::VF, &R::VFIN>(56, Feed<TrueFlash>),
    Tie<&R::PEFLASH2I, &EFL::LF, &R::LFIN>(57, Feed<TrueFlash>),
    Tie<&R::PEFLASH2I, &EFL::RHOV, &R::RHOVIN>(58, Feed<TrueFlash>),
    Tie<&R::PEFLASH2I, &EFL::RHOL, &R::RHOLIN>(59, Feed<TrueFlash>),
    Tie<&R::PFLASH3I, &FL3::H, &R::HIN>(60, Feed<TwoLiquids>),
    Tie<&R::PFLASH3I, &FL3::P, &R::PIN>(61, Feed<TwoLiquids>),
    Tie<&R::PFLASH3I, &FL3::Z, &R::ZIN>(62, Feed<TwoLiquids>),
    Tie<&R::PFLASH3I, &FL3::T, &R::TIN>(63, Feed<TwoLiquids>),
    Tie<&R::PFLASH3I, &FL3::X1, &R::X1IN>(64, Feed<TwoLiquids>),
    Tie<&R::PFLASH3I, &FL3::X2, &R::X2IN>(65, Feed<TwoLiquids>),
    Tie<&R::PFLASH3I, &FL3::Y, &R::YIN>(66, Feed<TwoLiquids>),
    Tie<&R::PFLASH3I, &FL3::VF, &R::VFIN>(67, Feed<TwoLiquids>),
    Tie<&R::PFLASH3I, &FL3::LF1, &R::LF1IN>(68, Feed<TwoLiquids>),
    Tie<&R::PFLASH3I, &FL3::LF2, &R::LF2IN>(69, Feed<TwoLiquids>),
    Tie<&R::PFLASH3I, &FL3::RHOV, &R::RHOVIN>(70, Feed<TwoLiquids>),
    Tie<&R::PFLASH3I, &FL3::RHOL1, &R::RHOL1IN>(71, Feed<TwoLiquids>),
    Tie<&R::PFLASH3I, &FL3::RHOL2, &R::RHOL2IN>(72, Feed<TwoLiquids>),
    Tie<&R::PFLASH2WI, &F2W::H, &R::HIN>(73, Feed<FlashWater>),
    Tie<&R::PFLASH2WI, &F2W::P, &R::PIN>(74, Feed<FlashWater>),
    Tie<&R::PFLASH2WI, &F2W::Z, &R::ZIN>(75, Feed<FlashWater>),
    Tie<&R::PFLASH2WI, &F2W::T, &R::TIN>(76, Feed<FlashWater>),
    Tie<&R::PFLASH2WI, &F2W::X1, &R::X1IN>(77, Feed<FlashWater>),
    Tie<&R::PFLASH2WI, &F2W::X2, &R::X2IN>(78, Feed<FlashWater>),
    Tie<&R::PFLASH2WI, &F2W::Y, &R::YIN>(79, Feed<FlashWater>),
    Tie<&R::PFLASH2WI, &F2W::VF, &R::VFIN>(80, Feed<FlashWater>),
    Tie<&R::PFLASH2WI, &F2W::LF1, &R::LF1IN>(81, Feed<FlashWater>),
    Tie<&R::PFLASH2WI, &F2W::LF2, &R::LF2IN>(82, Feed<FlashWater>),
    Tie<&R::PFLASH2WI, &F2W::RHOV, &R::RHOVIN>(83, Feed<FlashWater>),
    Tie<&R::PFLASH2WI, &F2W::RHOL1, &R::RHOL1IN>(84, Feed<FlashWater>),
    Tie<&R::PFLASH2WI, &F2W::RHOL2, &R::RHOL2IN>(85, Feed<FlashWater>),
};

// The electrolyte flash ties the vessel's composition to its liquid for a liquid vessel and to
// its second overall composition (ZT) for a two-phase one.
constexpr Row kOutletTies[] = {
    Tie<&R::PSOL, &SOL::T, &R::T>(86, Solid),
    Tie<&R::PSOL, &SOL::P, &R::P>(87, Solid),
    Tie<&R::PSOL, &SOL::Z, &R::Z_OUT>(88, Solid),
    Tie<&R::PSOL, &SOL::H, &R::H>(89, Solid),
    Tie<&R::PSOL, &SOL::RHO, &R::RHO>(90, Solid),
    Tie<&R::PVAP, &VAP::T, &R::T>(91, Vapour),
    Tie<&R::PVAP, &VAP::P, &R::P>(92, Vapour),
    Tie<&R::PVAP, &VAP::Z, &R::Z_OUT>(93, Vapour),
    Tie<&R::PVAP, &VAP::H, &R::HV>(94, Vapour),
    Tie<&R::PVAP, &VAP::RHO, &R::RHOV>(95, Vapour),
    Tie<&R::PLIQ, &LIQ::T, &R::T>(96, Liquid),
    Tie<&R::PLIQ, &LIQ::P, &R::P>(97, Liquid),
    Tie<&R::PLIQ, &LIQ::Z, &R::Z_OUT>(98, Liquid),
    Tie<&R::PLIQ, &LIQ::H, &R::HL>(99, Liquid),
    Tie<&R::PLIQ, &LIQ::RHO, &R::RHOL>(100, Liquid),
    Tie<&R::PELIQ, &EFL::T, &R::T>(101, TrueLiquid),
    Tie<&R::PELIQ, &EFL::P, &R::P>(102, TrueLiquid),
    Tie<&R::PELIQ, &EFL::X, &R::Z_OUT>(103, TrueLiquid),
    Tie<&R::PELIQ, &EFL::HL, &R::HL>(104, TrueLiquid),
    Tie<&R::PELIQ, &EFL::RHOL, &R::RHOL>(105, TrueLiquid),
    Tie<&R::PELIQ, &EFL::GEN, &R::GEN>(106, TrueLiquid),
    Tie<&R::PLIQW, &LWE::T, &R::T>(107, LiquidWater),
    Tie<&R::PLIQW, &LWE::P, &R::P>(108, LiquidWater),
    Tie<&R::PLIQW, &LWE::Z, &R::Z_OUT>(109, LiquidWater),
    Tie<&R::PLIQW, &LWE::X1, &R::X1>(110, LiquidWater),
    Tie<&R::PLIQW, &LWE::X2, &R::X2>(111, LiquidWater),
    Tie<&R::PLIQW, &LWE::LF1, &R::LF1>(112, LiquidWater),
    Tie<&R::PLIQW, &LWE::LF2, &R::LF2>(113, LiquidWater),
    Tie<&R::PLIQW, &LWE::HL1, &R::HL1>(114, LiquidWater),
    Tie<&R::PLIQW, &LWE::HL2, &R::HL2>(115, LiquidWater),
    Tie<&R::PLIQW, &LWE::H, &R::H_OUT>(116, LiquidWater),
    Tie<&R::PLIQW, &LWE::RHOL1, &R::RHOL1>(117, LiquidWater),
    Tie<&R::PLIQW, &LWE::RHOL2, &R::RHOL2>(118, LiquidWater),
    Tie<&R::PLIQW, &LWE::MWL1, &R::MWL1>(119, LiquidWater),
    Tie<&R::PLIQW, &LWE::MWL2, &R::MWL2>(120, LiquidWater),
    Tie<&R::PFLASH2, &FL2::T, &R::T>(121, Flash),
    Tie<&R::PFLASH2, &FL2::P, &R::P>(122, Flash),
    Tie<&R::PFLASH2, &FL2::Z, &R::Z_OUT>(123, Flash),
    Tie<&R::PFLASH2, &FL2::X, &R::X>(124, Flash),
    Tie<&R::PFLASH2, &FL2::Y, &R::Y>(125, Flash),
    Tie<&R::PFLASH2, &FL2::VF, &R::VF>(126, Flash),
    Tie<&R::PFLASH2, &FL2::LF, &R::LF>(127, Flash),
    Tie<&R::PFLASH2, &FL2::HL, &R::HL>(128, Flash),
    Tie<&R::PFLASH2, &FL2::HV, &R::HV>(129, Flash),
    Tie<&R::PFLASH2, &FL2::H, &R::H_OUT>(130, Flash),
    Tie<&R::PFLASH2, &FL2::RHOV, &R::RHOV>(131, Flash),
    Tie<&R::PFLASH2, &FL2::RHOL, &R::RHOL>(132, Flash),
    Tie<&R::PFLASH2, &FL2::MWL, &R::MWL>(133, Flash),
    Tie<&R::PEFLASH2, &EFL::T, &R::T>(134, TrueFlash),
    Tie<&R::PEFLASH2, &EFL::P, &R::P>(135, TrueFlash),
    Tie<&R::PEFLASH2, &EFL::ZT, &R::Z_OUT>(136, TrueFlash),
    Tie<&R::PEFLASH2, &EFL::X, &R::X>(137, TrueFlash),
    Tie<&R::PEFLASH2, &EFL::Y, &R::Y>(138, TrueFlash),
    Tie<&R::PEFLASH2, &EFL::VF, &R::VF>(139, TrueFlash),
    Tie<&R::PEFLASH2, &EFL::LF, &R::LF>(140, TrueFlash),
    Tie<&R::PEFLASH2, &EFL::HL, &R::HL>(141, TrueFlash),
    Tie<&R::PEFLASH2, &EFL::HV, &R::HV>(142, TrueFlash),
    Tie<&R::PEFLASH2, &EFL::H, &R::H_OUT>(143, TrueFlash),
    Tie<&R::PEFLASH2, &EFL::RHOV, &R::RHOV>(144, TrueFlash),
    Tie<&R::PEFLASH2, &EFL::RHOL, &R::RHOL>(145, TrueFlash),
    Tie<&R::PEFLASH2, &EFL::MWL, &R::MWL>(146, TrueFlash),
    Tie<&R::PEFLASH2, &EFL::GEN, &R::GEN>(147, TrueFlash),
    Tie<&R::PFLASH3, &FL3::T, &R::T>(148, TwoLiquids),
    Tie<&R::PFLASH3, &FL3::P, &R::P>(149, TwoLiquids),
    Tie<&R::PFLASH3, &FL3::Z, &R::Z_OUT>(150, TwoLiquids),
    Tie<&R::PFLASH3, &FL3::X1, &R::X1>(151, TwoLiquids),
    Tie<&R::PFLASH3, &FL3::X2, &R::X2>(152, TwoLiquids),
    Tie<&R::PFLASH3, &FL3::Y, &R::Y>(153, TwoLiquids),
    Tie<&R::PFLASH3, &FL3::VF, &R::VF>(154, TwoLiquids),
    Tie<&R::PFLASH3, &FL3::LF1, &R::LF1>(155, TwoLiquids),
    Tie<&R::PFLASH3, &FL3::LF2, &R::LF2>(156, TwoLiquids),
    Tie<&R::PFLASH3, &FL3::HL1, &R::HL1>(157, TwoLiquids),
    Tie<&R::PFLASH3, &FL3::HL2, &R::HL2>(158, TwoLiquids),
    Tie<&R::PFLASH3, &FL3::HV, &R::HV>(159, TwoLiquids),
    Tie<&R::PFLASH3, &FL3::H, &R::H_OUT>(160, TwoLiquids),
    Tie<&R::PFLASH3, &FL3::RHOV, &R::RHOV>(161, TwoLiquids),
    Tie<&R::PFLASH3, &FL3::RHOL1, &R::RHOL1>(162, TwoLiquids),
    Tie<&R::PFLASH3, &FL3::RHOL2, &R::RHOL2>(163, TwoLiquids),
    Tie<&R::PFLASH3, &FL3::MWL1, &R::MWL1>(164, TwoLiquids),
    Tie<&R::PFLASH3, &FL3::MWL2, &R::MWL2>(165, TwoLiquids),
    Tie<&R::PFLASH2W, &F2W::T, &R::T>(166, FlashWater),
    Tie<&R::PFLASH2W, &F2W::P, &R::P>(167, FlashWater),
    Tie<&R::PFLASH2W, &F2W::Z, &R::Z_OUT>(168, FlashWater),
    Tie<&R::PFLASH2W, &F2W::X1, &R::X1>(169, FlashWater),
    Tie<&R::PFLASH2W, &F2W::X2, &R::X2>(170, FlashWater),
    Tie<&R::PFLASH2W, &F2W::Y, &R::Y>(171, FlashWater),
    Tie<&R::PFLASH2W, &F2W::VF, &R::VF>(172, FlashWater),
    Tie<&R::PFLASH2W, &F2W::LF1, &R::LF1>(173, FlashWater),
    Tie<&R::PFLASH2W, &F2W::LF2, &R::LF2>(174, FlashWater),
    Tie<&R::PFLASH2W, &F2W::HL1, &R::HL1>(175, FlashWater),
    Tie<&R::PFLASH2W, &F2W::HL2, &R::HL2>(176, FlashWater),
    Tie<&R::PFLASH2W, &F2W::HV, &R::HV>(177, FlashWater),
    Tie<&R::PFLASH2W, &F2W::H, &R::H_OUT>(178, FlashWater),
    Tie<&R::PFLASH2W, &F2W::RHOV, &R::RHOV>(179, FlashWater),
    Tie<&R::PFLASH2W, &F2W::RHOL1, &R::RHOL1>(180, FlashWater),
    Tie<&R::PFLASH2W, &F2W::RHOL2, &R::RHOL2>(181, FlashWater),
    Tie<&R::PFLASH2W, &F2W::MWL1, &R::MWL1>(182, FlashWater),
    Tie<&R::PFLASH2W, &F2W::MWL2, &R::MWL2>(183, FlashWater),
};
// The inlet table's 76 rows take 10 to 85, so the outlet table starts at 86 and its 98 rows end at
// 183. A row put in or taken out in the middle shifts the numbers after it, and with them the
// names and possibly the groups of those equations.
static_assert(vq_frame::NumberedFrom(10, kInletTies) && vq_frame::NumberedFrom(86, kOutletTies),
              "statements 10 to 183, one row each");

}  // namespace reactorbase2_eqns_ties

// Only the solids' enthalpy and density calls take flag 1.
constexpr bool FlagOne(int statement) { return statement == 361 || statement == 362 || statement == 414 || statement == 415; }

// Evaluated by the compiler through the assertion below, so a bad row in kCallSites stops the
// build and costs nothing at run time. Group and flag are written out in the table although both
// follow from the statement number; this keeps the written values in step with GroupOffset and
// FlagOne.
constexpr bool CallTableHolds() {
  // Starting from zero also requires the first statement number to be positive.
  int previous = 0;
  for (const CallSite& c : kCallSites) {
    // The comparison is strict, so two calls may not share a statement. As an example of the flag,
    // a row for statement 361 must carry 1 and a row for 363 must carry 0.
    if (c.statement <= previous || c.group != GroupOffset(c.statement) || c.flag != (FlagOne(c.statement) ? 1 : 0))
      return false;
    previous = c.statement;
    // Compares each row with all the others, skipping itself by address. Unlike statement numbers,
    // ids need not rise, so looking at the neighbouring row would not find every duplicate.
    for (const CallSite& d : kCallSites)
      if (&d != &c && d.id == c.id) return false;
  }
  return true;
}
// The count is asserted separately because a table that lost a row could still be in order with
// unique ids, and would pass the check below.
static_assert(std::size(kCallSites) == 21, "the vessel's equation section has 14 calls, its solids statement 7");
static_assert(CallTableHolds(), "call statements in order, each in its statement's group, ids unique, flags as given");

}  // namespace reactorbase2_eqns

// Options and NS are asked afresh on each call, so the equations follow the assignments as they
// stand then, and those must have settled first. The ties go before the blocks to keep statement
// order. The blocks take the vessel first and the sink second, the reverse of the helpers above.
void VQ_REACTORBASE2::Eqns(EquationSink& s) {
  namespace re = reactorbase2_eqns;
  // GroupOffset is handed in so that ties are grouped by the same rule as the equations written
  // through Eq. For any type but "PFR" this walk adds nothing, since each row's condition includes
  // MixedFeed.
  vq_frame::WalkTies(s, *this, re::reactorbase2_eqns_ties::kInletTies, re::GroupOffset);
  // These conditions do not ask for the reactor type, so a vessel of any type gets its outlet
  // ties. A "Vapor-Liquid" one with TRUECOMPS "Yes" takes rows 134 to 147 and no others.
  vq_frame::WalkTies(s, *this, re::reactorbase2_eqns_ties::kOutletTies, re::GroupOffset);
  // Called for each reactor type, ahead of the branch, so any restriction by type or phases has to
  // be made inside the block.
  re::OutletEnthalpyAndMixing(*this, s);
  // Group 178 holds the stirred tank's balances and holdups or the plug flow's delay block.
  if (re::TypeIs(s, *this, "CSTR")) {
    re::StirredBalances(*this, s);
    re::StirredHoldups(*this, s);
  } else if (re::TypeIs(s, *this, "PFR")) {
    // Asked only when the vessel is not a stirred tank. An "Instantaneous" vessel matches neither
    // branch and goes straight on to the outlet flows.
    re::PlugFlow(*this, s);
  }
  re::OutletFlows(*this, s);
  re::EnergyBalance(*this, s);
  // HEATOPT is not tested here, so a choice between constant duty and a dynamic medium is left to
  // the block itself.
  re::HeatTransfer(*this, s);
  re::PressureVolumeAndLevels(*this, s);
  re::ProductPorts(*this, s);
  // Called whether or not solids are present, as SOLIDSPRESENT is not tested here. It stays last
  // to keep the order of the equation section.
  re::SolidsStatement(*this, s);
}
