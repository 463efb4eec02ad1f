// The side's equations: the ties of its inlet property model to its inlet variables (statements
// 1 to 83) and of its outlet property model to its outlet variables (84 to 165), each a row of a
// tie table, then the side's own relations (166 to 177); statement g lies in group base + g.
#include "kalorside_assign.h"
#include "kalorside_eqns.h"
#include "ties.h"

namespace kalorside {

namespace {

using Row = vq_frame::TieRow<K>;
using vq_frame::Tie;

// The inlet condition as a pass reads it, its tests in the order the assignments make them.
bool Inlet(EquationSink& s, K& m) {
  // PRESOPT starts as "Fixed", so unless it is changed the answer is given here, the later options
  // are not read, and none of statements 1 to 83 holds.
  if (!s.Is(m.PRESOPT, "Calculated")) return false;
  // This takes the place of the GLOBALRFLOW and PDRIVEN pair that InletCondition tests at the same
  // point.
  if (kalorside_eqns::Reverse(s, m)) return true;
  // FEEDFLASH is external, so the link is asked first and the option is dereferenced only when
  // there is one; && keeps that order. Without a link the answer counts as not "Yes" and the
  // version decides. InletCondition needs no such step because it reads the default object.
  if (s.Linked(m.FEEDFLASH) && s.Is(*m.FEEDFLASH, "Yes")) return true;
  // The version is text and is compared as a whole number, so the default "13.2" lies below 20 and
  // "20" does not. A calculated pressure drop is therefore enough to bring in the inlet model at
  // the default version. The threshold stands here, in its label and in InletCondition, and the
  // three must change together.
  return s.Decide("BLOCKVERSION below 20", StringToInt(s.Value(m.BLOCKVERSION)) < 20);
}

// Selection k of the assignments (the index set of statement 10 + k), asked again by its ties.
template <int k>
bool Chosen(EquationSink& s, K& m) {
  // With k as a template argument each selection becomes a plain function of its own, which a
  // constexpr tie row can hold. The table has eighteen rows and k is not checked, so it must stay
  // within 0 to 17.
  const Selection& r = kSelections[k];
  // The phases narrow the choice first: "Vapor-Liquid" leaves only k = 5, 6, 14 and 15.
  if (!s.Is(m.VALIDPHASES, r.phases)) return false;
  // A null trueComps skips the question. Where it is asked, "No" keeps k = 5 and 14 and "Yes"
  // keeps 6 and 15; a text that is neither would choose no model at all for these phases.
  if (r.trueComps && !s.Is(m.TRUECOMPS, r.trueComps)) return false;
  // An outlet row is settled by now, and only an inlet row goes on to the inlet condition. Rows k
  // and k + 9 ask for the same phases and the same answer, so an inlet model is never chosen
  // without its outlet counterpart.
  return !r.inlet || Inlet(s, m);
}
// The names are bound by position in kSelections: 0 to 8 for the inlet, and the outlet model of
// the same kind nine further on. TrueFlash is 15, so it is the row of statement 25, "Vapor-Liquid"
// with "Yes", and it governs PEFLASH2. Reordering the table would compile just the same and
// quietly give these names to other models.
constexpr auto SolidIn = Chosen<0>, VapourIn = Chosen<1>, LiquidIn = Chosen<2>, TrueLiquidIn = Chosen<3>,
               WaterIn = Chosen<4>, FlashIn = Chosen<5>, TrueFlashIn = Chosen<6>, FlashWaterIn = Chosen<7>,
               ThreePhaseIn = Chosen<8>, Solid = Chosen<9>, Vapour = Chosen<10>, Liquid = Chosen<11>,
               TrueLiquid = Chosen<12>, Water = Chosen<13>, Flash = Chosen<14>, TrueFlash = Chosen<15>,
               FlashWater = Chosen<16>, ThreePhase = Chosen<17>;

// The property models' members by the names the host registers them under.
using SOL = VQ_PROPS_SOLID;
using VAP = VQ_PROPS_VAPOR;
using LIQ = VQ_PROPS_LIQUID;
using LWE = VQ_PROPS_LWE;
using FL2 = VQ_PROPS_FLASH2;
using F2W = VQ_PROPS_FLASH2W;
using FL3 = VQ_PROPS_FLASH3;

// The side's own spellings of the electrolyte flash's members: Z and H are the feed pair, X, HL
// and RHOL the liquid's, ZVL and HVL the mixture pair. The exchanger of dynamic volume calls the
// liquid pair Z and H, so these letters bind here, not as spellings of the host type.
namespace eflash {
using E = VQ_PROPS_EFLASH;
constexpr auto T = &E::T;
constexpr auto P = &E::P;
constexpr auto Z = &E::Z;         // feed
// In this namespace H means HFEED, while the host's own H is the mixture enthalpy and goes by HVL
// below. Writing &E::H in an inlet tie would compile and join H_IN to the wrong enthalpy.
constexpr auto H = &E::HFEED;     // feed
constexpr auto LF = &E::LF;
// The side takes it in two ways: the inlet flash ties it to X_IN (45), but the outlet electrolyte
// liquid ties it to Z (104), since the liquid is the whole outlet stream there.
constexpr auto X = &E::X;         // liquid
constexpr auto HL = &E::HL;       // liquid
constexpr auto RHOL = &E::RHOL;   // liquid
constexpr auto MWL = &E::MWL;
constexpr auto VF = &E::VF;
constexpr auto Y = &E::Y;
constexpr auto RHOV = &E::RHOV;
constexpr auto MWV = &E::MWV;
// Statement 131 ties this to the outlet Z, because with vapour present the liquid's X describes
// only part of the stream.
constexpr auto ZVL = &E::ZT;      // mixture
constexpr auto HVL = &E::H;       // mixture
// Only the outlet ties 108 and 139 use it. The side has one GEN array, so the inlet electrolyte
// models leave their rates untied.
constexpr auto GEN = &E::GEN;
}  // namespace eflash
namespace ef = eflash;

// A row names the property array, the element's member, the side's variable, the statement number
// and the test that switches it on. P_IN, Z_IN and H_IN recur in all nine groups, which works
// because at most one inlet selection holds at a time. "Vapor-Liquid" with "No" switches on 32 to
// 42, eleven ties, and leaves the rest out. No row carries a temperature, unlike the outlet
// groups, which each begin with one.
constexpr Row kInletTies[] = {
    Tie<&K::PSOL_IN, &SOL::P, &K::P_IN>(1, SolidIn),
    Tie<&K::PSOL_IN, &SOL::Z, &K::Z_IN>(2, SolidIn),
    Tie<&K::PSOL_IN, &SOL::H, &K::H_IN>(3, SolidIn),
    Tie<&K::PSOL_IN, &SOL::RHO, &K::RHO_IN>(4, SolidIn),
    Tie<&K::PSOL_IN, &SOL::MW, &K::MW_IN>(5, SolidIn),
    Tie<&K::PVAP_IN, &VAP::P, &K::P_IN>(6, VapourIn),
    Tie<&K::PVAP_IN, &VAP::Z, &K::Z_IN>(7, VapourIn),
    Tie<&K::PVAP_IN, &VAP::H, &K::H_IN>(8, VapourIn),
    Tie<&K::PVAP_IN, &VAP::RHO, &K::RHOV_IN>(9, VapourIn),
    Tie<&K::PVAP_IN, &VAP::MW, &K::MWV_IN>(10, VapourIn),
    Tie<&K::PLIQ_IN, &LIQ::P, &K::P_IN>(11, LiquidIn),
    Tie<&K::PLIQ_IN, &LIQ::Z, &K::Z_IN>(12, LiquidIn),
    Tie<&K::PLIQ_IN, &LIQ::H, &K::H_IN>(13, LiquidIn),
    Tie<&K::PLIQ_IN, &LIQ::RHO, &K::RHOL_IN>(14, LiquidIn),
    Tie<&K::PLIQ_IN, &LIQ::MW, &K::MWL_IN>(15, LiquidIn),
    Tie<&K::PELIQ_IN, ef::P, &K::P_IN>(16, TrueLiquidIn),
    Tie<&K::PELIQ_IN, ef::Z, &K::Z_IN>(17, TrueLiquidIn),
    Tie<&K::PELIQ_IN, ef::H, &K::H_IN>(18, TrueLiquidIn),
    Tie<&K::PELIQ_IN, ef::RHOL, &K::RHOL_IN>(19, TrueLiquidIn),
    Tie<&K::PELIQ_IN, ef::MWL, &K::MWL_IN>(20, TrueLiquidIn),
    Tie<&K::PLIQW_IN, &LWE::P, &K::P_IN>(21, WaterIn),
    Tie<&K::PLIQW_IN, &LWE::X1, &K::X1_IN>(22, WaterIn),
    Tie<&K::PLIQW_IN, &LWE::X2, &K::X2_IN>(23, WaterIn),
    Tie<&K::PLIQW_IN, &LWE::Z, &K::Z_IN>(24, WaterIn),
    Tie<&K::PLIQW_IN, &LWE::H, &K::H_IN>(25, WaterIn),
    Tie<&K::PLIQW_IN, &LWE::LF1, &K::LF1_IN>(26, WaterIn),
    Tie<&K::PLIQW_IN, &LWE::LF2, &K::LF2_IN>(27, WaterIn),
    Tie<&K::PLIQW_IN, &LWE::RHOL1, &K::RHOL1_IN>(28, WaterIn),
    Tie<&K::PLIQW_IN, &LWE::MWL1, &K::MWL1_IN>(29, WaterIn),
    Tie<&K::PLIQW_IN, &LWE::RHOL2, &K::RHOL2_IN>(30, WaterIn),
    Tie<&K::PLIQW_IN, &LWE::MWL2, &K::MWL2_IN>(31, WaterIn),
    Tie<&K::PFLASH2_IN, &FL2::P, &K::P_IN>(32, FlashIn),
    Tie<&K::PFLASH2_IN, &FL2::Y, &K::Y_IN>(33, FlashIn),
    Tie<&K::PFLASH2_IN, &FL2::X, &K::X_IN>(34, FlashIn),
    Tie<&K::PFLASH2_IN, &FL2::Z, &K::Z_IN>(35, FlashIn),
    Tie<&K::PFLASH2_IN, &FL2::H, &K::H_IN>(36, FlashIn),
    Tie<&K::PFLASH2_IN, &FL2::LF, &K::LF_IN>(37, FlashIn),
    Tie<&K::PFLASH2_IN, &FL2::VF, &K::VF_IN>(38, FlashIn),
    Tie<&K::PFLASH2_IN, &FL2::RHOL, &K::RHOL_IN>(39, FlashIn),
    Tie<&K::PFLASH2_IN, &FL2::MWL, &K::MWL_IN>(40, FlashIn),
    Tie<&K::PFLASH2_IN, &FL2::RHOV, &K::RHOV_IN>(41, FlashIn),
    Tie<&K::PFLASH2_IN, &FL2::MWV, &K::MWV_IN>(42, FlashIn),
    Tie<&K::PEFLASH2_IN, ef::P, &K::P_IN>(43, TrueFlashIn),
    Tie<&K::PEFLASH2_IN, ef::Y, &K::Y_IN>(44, TrueFlashIn),
    Tie<&K::PEFLASH2_IN, ef::X, &K::X_IN>(45, TrueFlashIn),
    Tie<&K::PEFLASH2_IN, ef::Z, &K::Z_IN>(46, TrueFlashIn),
    Tie<&K::PEFLASH2_IN, ef::H, &K::H_IN>(47, TrueFlashIn),
    Tie<&K::PEFLASH2_IN, ef::LF, &K::LF_IN>(48, TrueFlashIn),
    Tie<&K::PEFLASH2_IN, ef::VF, &K::VF_IN>(49, TrueFlashIn),
    Tie<&K::PEFLASH2_IN, ef::RHOL, &K::RHOL_IN>(50, TrueFlashIn),
    Tie<&K::PEFLASH2_IN, ef::MWL, &K::MWL_IN>(51, TrueFlashIn),
    Tie<&K::PEFLASH2_IN, ef::RHOV, &K::RHOV_IN>(52, TrueFlashIn),
    Tie<&K::PEFLASH2_IN, ef::MWV, &K::MWV_IN>(53, TrueFlashIn),
    Tie<&K::PFLASH2W_IN, &F2W::P, &K::P_IN>(54, FlashWaterIn),
    Tie<&K::PFLASH2W_IN, &F2W::Y, &K::Y_IN>(55, FlashWaterIn),
    Tie<&K::PFLASH2W_IN, &F2W::X1, &K::X1_IN>(56, FlashWaterIn),
    Tie<&K::PFLASH2W_IN, &F2W::X2, &K::X2_IN>(57, FlashWaterIn),
    Tie<&K::PFLASH2W_IN, &F2W::Z, &K::Z_IN>(58, FlashWaterIn),
    Tie<&K::PFLASH2W_IN, &F2W::H, &K::H_IN>(59, FlashWaterIn),
    Tie<&K::PFLASH2W_IN, &F2W::LF1, &K::LF1_IN>(60, FlashWaterIn),
    Tie<&K::PFLASH2W_IN, &F2W::LF2, &K::LF2_IN>(61, FlashWaterIn),
    Tie<&K::PFLASH2W_IN, &F2W::VF, &K::VF_IN>(62, FlashWaterIn),
    Tie<&K::PFLASH2W_IN, &F2W::RHOL1, &K::RHOL1_IN>(63, FlashWaterIn),
    Tie<&K::PFLASH2W_IN, &F2W::MWL1, &K::MWL1_IN>(64, FlashWaterIn),
    Tie<&K::PFLASH2W_IN, &F2W::RHOL2, &K::RHOL2_IN>(65, FlashWaterIn),
    Tie<&K::PFLASH2W_IN, &F2W::MWL2, &K::MWL2_IN>(66, FlashWaterIn),
    Tie<&K::PFLASH2W_IN, &F2W::RHOV, &K::RHOV_IN>(67, FlashWaterIn),
    Tie<&K::PFLASH2W_IN, &F2W::MWV, &K::MWV_IN>(68, FlashWaterIn),
    Tie<&K::PFLASH3_IN, &FL3::P, &K::P_IN>(69, ThreePhaseIn),
    Tie<&K::PFLASH3_IN, &FL3::Y, &K::Y_IN>(70, ThreePhaseIn),
    Tie<&K::PFLASH3_IN, &FL3::X1, &K::X1_IN>(71, ThreePhaseIn),
    Tie<&K::PFLASH3_IN, &FL3::X2, &K::X2_IN>(72, ThreePhaseIn),
    Tie<&K::PFLASH3_IN, &FL3::Z, &K::Z_IN>(73, ThreePhaseIn),
    Tie<&K::PFLASH3_IN, &FL3::H, &K::H_IN>(74, ThreePhaseIn),
    Tie<&K::PFLASH3_IN, &FL3::LF1, &K::LF1_IN>(75, ThreePhaseIn),
    Tie<&K::PFLASH3_IN, &FL3::LF2, &K::LF2_IN>(76, ThreePhaseIn),
    Tie<&K::PFLASH3_IN, &FL3::VF, &K::VF_IN>(77, ThreePhaseIn),
    Tie<&K::PFLASH3_IN, &FL3::RHOL1, &K::RHOL1_IN>(78, ThreePhaseIn),
    Tie<&K::PFLASH3_IN, &FL3::MWL1, &K::MWL1_IN>(79, ThreePhaseIn),
    Tie<&K::PFLASH3_IN, &FL3::RHOL2, &K::RHOL2_IN>(80, ThreePhaseIn),
    Tie<&K::PFLASH3_IN, &FL3::MWL2, &K::MWL2_IN>(81, ThreePhaseIn),
    Tie<&K::PFLASH3_IN, &FL3::RHOV, &K::RHOV_IN>(82, ThreePhaseIn),
    Tie<&K::PFLASH3_IN, &FL3::MWV, &K::MWV_IN>(83, ThreePhaseIn),
};

// The electrolyte liquid ties the side's composition and enthalpy to its liquid's, the electrolyte
// flash to its mixture pair; both carry the generation rates.
constexpr Row kOutletTies[] = {
    Tie<&K::PSOL, &SOL::T, &K::T>(84, Solid),
    Tie<&K::PSOL, &SOL::P, &K::P>(85, Solid),
    Tie<&K::PSOL, &SOL::Z, &K::Z>(86, Solid),
    Tie<&K::PSOL, &SOL::H, &K::H>(87, Solid),
    Tie<&K::PSOL, &SOL::RHO, &K::RHO>(88, Solid),
    Tie<&K::PSOL, &SOL::MW, &K::MW>(89, Solid),
    Tie<&K::PVAP, &VAP::T, &K::T>(90, Vapour),
    Tie<&K::PVAP, &VAP::P, &K::P>(91, Vapour),
    Tie<&K::PVAP, &VAP::Z, &K::Z>(92, Vapour),
    Tie<&K::PVAP, &VAP::H, &K::H>(93, Vapour),
    Tie<&K::PVAP, &VAP::RHO, &K::RHOV>(94, Vapour),
    Tie<&K::PVAP, &VAP::MW, &K::MWV>(95, Vapour),
    Tie<&K::PLIQ, &LIQ::T, &K::T>(96, Liquid),
    Tie<&K::PLIQ, &LIQ::P, &K::P>(97, Liquid),
    Tie<&K::PLIQ, &LIQ::Z, &K::Z>(98, Liquid),
    Tie<&K::PLIQ, &LIQ::H, &K::H>(99, Liquid),
    Tie<&K::PLIQ, &LIQ::RHO, &K::RHOL>(100, Liquid),
    Tie<&K::PLIQ, &LIQ::MW, &K::MWL>(101, Liquid),
    Tie<&K::PELIQ, ef::T, &K::T>(102, TrueLiquid),
    Tie<&K::PELIQ, ef::P, &K::P>(103, TrueLiquid),
    Tie<&K::PELIQ, ef::X, &K::Z>(104, TrueLiquid),
    Tie<&K::PELIQ, ef::HL, &K::H>(105, TrueLiquid),
    Tie<&K::PELIQ, ef::RHOL, &K::RHOL>(106, TrueLiquid),
    Tie<&K::PELIQ, ef::MWL, &K::MWL>(107, TrueLiquid),
    Tie<&K::PELIQ, ef::GEN, &K::GEN>(108, TrueLiquid),
    Tie<&K::PLIQW, &LWE::T, &K::T>(109, Water),
    Tie<&K::PLIQW, &LWE::P, &K::P>(110, Water),
    Tie<&K::PLIQW, &LWE::Z, &K::Z>(111, Water),
    Tie<&K::PLIQW, &LWE::H, &K::H>(112, Water),
    Tie<&K::PLIQW, &LWE::LF1, &K::LF1>(113, Water),
    Tie<&K::PLIQW, &LWE::LF2, &K::LF2>(114, Water),
    Tie<&K::PLIQW, &LWE::RHOL1, &K::RHOL1>(115, Water),
    Tie<&K::PLIQW, &LWE::RHOL2, &K::RHOL2>(116, Water),
    Tie<&K::PLIQW, &LWE::MWL1, &K::MWL1>(117, Water),
    Tie<&K::PLIQW, &LWE::MWL2, &K::MWL2>(118, Water),
    Tie<&K::PFLASH2, &FL2::T, &K::T>(119, Flash),
    Tie<&K::PFLASH2, &FL2::P, &K::P>(120, Flash),
    Tie<&K::PFLASH2, &FL2::Z, &K::Z>(121, Flash),
    Tie<&K::PFLASH2, &FL2::H, &K::H>(122, Flash),
    Tie<&K::PFLASH2, &FL2::VF, &K::VF>(123, Flash),
    Tie<&K::PFLASH2, &FL2::LF, &K::LF>(124, Flash),
    Tie<&K::PFLASH2, &FL2::RHOV, &K::RHOV>(125, Flash),
    Tie<&K::PFLASH2, &FL2::RHOL, &K::RHOL>(126, Flash),
    Tie<&K::PFLASH2, &FL2::MWV, &K::MWV>(127, Flash),
    Tie<&K::PFLASH2, &FL2::MWL, &K::MWL>(128, Flash),
    Tie<&K::PEFLASH2, ef::T, &K::T>(129, TrueFlash),
    Tie<&K::PEFLASH2, ef::P, &K::P>(130, TrueFlash),
    Tie<&K::PEFLASH2, ef::ZVL, &K::Z>(131, TrueFlash),
    Tie<&K::PEFLASH2, ef::HVL, &K::H>(132, TrueFlash),
    Tie<&K::PEFLASH2, ef::VF, &K::VF>(133, TrueFlash),
    Tie<&K::PEFLASH2, ef::LF, &K::LF>(134, TrueFlash),
    Tie<&K::PEFLASH2, ef::RHOV, &K::RHOV>(135, TrueFlash),
    Tie<&K::PEFLASH2, ef::RHOL, &K::RHOL>(136, TrueFlash),
    Tie<&K::PEFLASH2, ef::MWV, &K::MWV>(137, TrueFlash),
    Tie<&K::PEFLASH2, ef::MWL, &K::MWL>(138, TrueFlash),
    Tie<&K::PEFLASH2, ef::GEN, &K::GEN>(139, TrueFlash),
    Tie<&K::PFLASH2W, &F2W::T, &K::T>(140, FlashWater),
    Tie<&K::PFLASH2W, &F2W::P, &K::P>(141, FlashWater),
    Tie<&K::PFLASH2W, &F2W::Z, &K::Z>(142, FlashWater),
    Tie<&K::PFLASH2W, &F2W::H, &K::H>(143, FlashWater),
    Tie<&K::PFLASH2W, &F2W::VF, &K::VF>(144, FlashWater),
    Tie<&K::PFLASH2W, &F2W::LF1, &K::LF1>(145, FlashWater),
    Tie<&K::PFLASH2W, &F2W::LF2, &K::LF2>(146, FlashWater),
    Tie<&K::PFLASH2W, &F2W::RHOV, &K::RHOV>(147, FlashWater),
    Tie<&K::PFLASH2W, &F2W::RHOL1, &K::RHOL1>(148, FlashWater),
    Tie<&K::PFLASH2W, &F2W::RHOL2, &K::RHOL2>(149, FlashWater),
    Tie<&K::PFLASH2W, &F2W::MWV, &K::MWV>(150, FlashWater),
    Tie<&K::PFLASH2W, &F2W::MWL1, &K::MWL1>(151, FlashWater),
    Tie<&K::PFLASH2W, &F2W::MWL2, &K::MWL2>(152, FlashWater),
    Tie<&K::PFLASH3, &FL3::T, &K::T>(153, ThreePhase),
    Tie<&K::PFLASH3, &FL3::P, &K::P>(154, ThreePhase),
    Tie<&K::PFLASH3, &FL3::Z, &K::Z>(155, ThreePhase),
    Tie<&K::PFLASH3, &FL3::H, &K::H>(156, ThreePhase),
    Tie<&K::PFLASH3, &FL3::VF, &K::VF>(157, ThreePhase),
    Tie<&K::PFLASH3, &FL3::LF1, &K::LF1>(158, ThreePhase),
    Tie<&K::PFLASH3, &FL3::LF2, &K::LF2>(159, ThreePhase),
    Tie<&K::PFLASH3, &FL3::RHOV, &K::RHOV>(160, ThreePhase),
    Tie<&K::PFLASH3, &FL3::RHOL1, &K::RHOL1>(161, ThreePhase),
    Tie<&K::PFLASH3, &FL3::RHOL2, &K::RHOL2>(162, ThreePhase),
    Tie<&K::PFLASH3, &FL3::MWV, &K::MWV>(163, ThreePhase),
    Tie<&K::PFLASH3, &FL3::MWL1, &K::MWL1>(164, ThreePhase),
    Tie<&K::PFLASH3, &FL3::MWL2, &K::MWL2>(165, ThreePhase),
};
// The numbers double as group numbers, so a gap or a repeat would put a tie in the wrong group.
// Each check is given only the start of its table, so the ends are kept by hand: an inlet row
// numbered 84 would meet the first outlet tie, and an outlet row numbered 166 the side's own
// relations.
static_assert(vq_frame::NumberedFrom(1, kInletTies) && vq_frame::NumberedFrom(84, kOutletTies),
              "statements 1 to 165, one row each");

// Each tie statement has a group of its own, numbered as the statement.
int TieGroup(int number) { return number; }

}  // namespace
}  // namespace kalorside

// The order follows the statement numbers, 1 to 83, 84 to 165, then 166 to 177. The options must
// already have been assigned, since they decide which ties hold.
void VQ_KALORSIDE::Eqns(EquationSink& s) {
  vq_frame::WalkTies(s, *this, kalorside::kInletTies, kalorside::TieGroup);
  // The outlet tests have no inlet condition, so the chosen model's outlet ties hold even when the
  // walk before this one found no inlet tie to make.
  vq_frame::WalkTies(s, *this, kalorside::kOutletTies, kalorside::TieGroup);
  namespace ke = kalorside_eqns;
  // From here on the relations are the side's own and belong to no property model; eight calls
  // cover the last twelve statements.
  ke::DecanterPhases(s, *this);
  // This is the function of kalorside_eqns, not the one of the same name in kalorside that assigns
  // statements 51 to 74, so the qualifier matters.
  ke::Connections(s, *this);
  // Statement 95 gives F a lower bound of 0 unless the simulation is both reverse-flow and
  // pressure driven, so a negative flow is to be expected only in that case.
  ke::FlowsAndSplit(s, *this);
  ke::EnergyBalance(s, *this);
  ke::PortFractions(s, *this);
  // PRESOPT also governs the inlet ties, so changing that option alters which of statements 1 to
  // 83 hold as well.
  ke::PressureDrop(s, *this);
  ke::MixtureProperties(s, *this);
  // POLYMERPROP is assigned false by default (96), and the assignments hand the segments to the
  // flashes only when it is true.
  ke::PolymerTies(s, *this);
}
