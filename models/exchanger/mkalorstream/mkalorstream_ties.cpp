// The stream's equations: the ties of its inlet property model to its inlet variables (statements
// 1 to 94), each a row of a tie table, then the stream's connections, ends, zone chain, pressure
// drop and polymer attributes (95 to 118); statement g lies in group base + g.
#include "mkalorstream_assign.h"
#include "mkalorstream_eqns.h"
#include "ties.h"

namespace mkalorstream {

namespace {

using Row = vq_frame::TieRow<M>;
using vq_frame::Tie;

// Selection k of the assignments (the index set of statement 11 + k), asked again by its ties in
// the order of the inlet test: phases, pressure-drop option, true components, gate.
template <int k>
bool Chosen(EquationSink& s, M& m) {
  // The selection number is a template argument, so each k makes a function of its own with the
  // plain signature that a tie row stores. Chosen<3>, for example, reads kSelections[3], which
  // belongs to the index set of statement 14, and decides rows 19 to 25.
  const Selection& r = kSelections[k];
  // The phase text is compared first, so a stream with other phases leaves before its
  // pressure-drop option, true components or gate are asked. Each row of the table goes through
  // this line, so with PRESOPT other than "Calculated" no inlet tie is chosen at all.
  if (!s.Is(m.VALIDPHASES, r.phases) || !s.Is(m.PRESOPT, "Calculated")) return false;
  // A null trueComps means that the selection holds whatever TRUECOMPS says, and the option is
  // then not read. Otherwise its text must match, which tells an electrolyte model from the plain
  // one for the same phases.
  if (r.trueComps && !s.Is(m.TRUECOMPS, r.trueComps)) return false;
  // The gate is asked last and its answer is the result. It is the same test that the inlet
  // statements after the ties use, so a change to it moves the ties and those statements together.
  return mkalorstream_eqns::Gate(s, m);
}
// Each number is a position in kSelections, so moving or inserting a selection there means
// renumbering here; the compiler would accept a wrong pairing and the ties would follow another
// selection's test. Water, for example, is selection 4, set by statement 15, and decides rows 26
// to 37.
constexpr auto Solid = Chosen<0>, Vapour = Chosen<1>, Liquid = Chosen<2>, TrueLiquid = Chosen<3>, Water = Chosen<4>,
               Flash = Chosen<5>, TrueFlash = Chosen<6>, FlashWater = Chosen<7>, ThreePhase = Chosen<8>;

using SOL = VQ_PROPS_SOLID;
using VAP = VQ_PROPS_VAPOR;
using LIQ = VQ_PROPS_LIQUID;
using LWE = VQ_PROPS_LWE;
using FL2 = VQ_PROPS_FLASH2;
using E = VQ_PROPS_EFLASH;
using F2W = VQ_PROPS_FLASH2W;
using FL3 = VQ_PROPS_FLASH3;

// The electrolyte liquid ties its liquid pair to the stream's mixture; the electrolyte flash its
// second overall pair, which the host model declares after its vapour members.
constexpr Row kInletTies[] = {
    Tie<&M::PSOL_IN, &SOL::T, &M::TIN>(1, Solid),
    Tie<&M::PSOL_IN, &SOL::P, &M::P_IN>(2, Solid),
    Tie<&M::PSOL_IN, &SOL::Z, &M::Z_IN>(3, Solid),
    Tie<&M::PSOL_IN, &SOL::H, &M::H_IN>(4, Solid),
    Tie<&M::PSOL_IN, &SOL::RHO, &M::RHO_IN>(5, Solid),
    Tie<&M::PSOL_IN, &SOL::MW, &M::MW_IN>(6, Solid),
    Tie<&M::PVAP_IN, &VAP::T, &M::TIN>(7, Vapour),
    Tie<&M::PVAP_IN, &VAP::P, &M::P_IN>(8, Vapour),
    Tie<&M::PVAP_IN, &VAP::Z, &M::Z_IN>(9, Vapour),
    Tie<&M::PVAP_IN, &VAP::H, &M::H_IN>(10, Vapour),
    Tie<&M::PVAP_IN, &VAP::RHO, &M::RHOV_IN>(11, Vapour),
    Tie<&M::PVAP_IN, &VAP::MW, &M::MWV_IN>(12, Vapour),
    Tie<&M::PLIQ_IN, &LIQ::T, &M::TIN>(13, Liquid),
    Tie<&M::PLIQ_IN, &LIQ::P, &M::P_IN>(14, Liquid),
    Tie<&M::PLIQ_IN, &LIQ::Z, &M::Z_IN>(15, Liquid),
    Tie<&M::PLIQ_IN, &LIQ::H, &M::H_IN>(16, Liquid),
    Tie<&M::PLIQ_IN, &LIQ::RHO, &M::RHOL_IN>(17, Liquid),
    Tie<&M::PLIQ_IN, &LIQ::MW, &M::MWL_IN>(18, Liquid),
    Tie<&M::PELIQ_IN, &E::T, &M::TIN>(19, TrueLiquid),
    Tie<&M::PELIQ_IN, &E::P, &M::P_IN>(20, TrueLiquid),
    Tie<&M::PELIQ_IN, &E::X, &M::Z_IN>(21, TrueLiquid),
    Tie<&M::PELIQ_IN, &E::HL, &M::H_IN>(22, TrueLiquid),
    Tie<&M::PELIQ_IN, &E::RHOL, &M::RHOL_IN>(23, TrueLiquid),
    Tie<&M::PELIQ_IN, &E::MWL, &M::MWL_IN>(24, TrueLiquid),
    Tie<&M::PELIQ_IN, &E::GEN, &M::GEN>(25, TrueLiquid),
    Tie<&M::PLIQW_IN, &LWE::T, &M::TIN>(26, Water),
    Tie<&M::PLIQW_IN, &LWE::P, &M::P_IN>(27, Water),
    Tie<&M::PLIQW_IN, &LWE::X1, &M::X1_IN>(28, Water),
    Tie<&M::PLIQW_IN, &LWE::X2, &M::X2_IN>(29, Water),
    Tie<&M::PLIQW_IN, &LWE::Z, &M::Z_IN>(30, Water),
    Tie<&M::PLIQW_IN, &LWE::H, &M::H_IN>(31, Water),
    Tie<&M::PLIQW_IN, &LWE::LF1, &M::LF1_IN>(32, Water),
    Tie<&M::PLIQW_IN, &LWE::LF2, &M::LF2_IN>(33, Water),
    Tie<&M::PLIQW_IN, &LWE::RHOL1, &M::RHOL1_IN>(34, Water),
    Tie<&M::PLIQW_IN, &LWE::MWL1, &M::MWL1_IN>(35, Water),
    Tie<&M::PLIQW_IN, &LWE::RHOL2, &M::RHOL2_IN>(36, Water),
    Tie<&M::PLIQW_IN, &LWE::MWL2, &M::MWL2_IN>(37, Water),
    Tie<&M::PFLASH2_IN, &FL2::T, &M::TIN>(38, Flash),
    Tie<&M::PFLASH2_IN, &FL2::P, &M::P_IN>(39, Flash),
    Tie<&M::PFLASH2_IN, &FL2::Y, &M::Y_IN>(40, Flash),
    Tie<&M::PFLASH2_IN, &FL2::X, &M::X_IN>(41, Flash),
    Tie<&M::PFLASH2_IN, &FL2::Z, &M::Z_IN>(42, Flash),
    Tie<&M::PFLASH2_IN, &FL2::H, &M::H_IN>(43, Flash),
    Tie<&M::PFLASH2_IN, &FL2::LF, &M::LF_IN>(44, Flash),
    Tie<&M::PFLASH2_IN, &FL2::VF, &M::VF_IN>(45, Flash),
    Tie<&M::PFLASH2_IN, &FL2::RHOL, &M::RHOL_IN>(46, Flash),
    Tie<&M::PFLASH2_IN, &FL2::MWL, &M::MWL_IN>(47, Flash),
    Tie<&M::PFLASH2_IN, &FL2::RHOV, &M::RHOV_IN>(48, Flash),
    Tie<&M::PFLASH2_IN, &FL2::MWV, &M::MWV_IN>(49, Flash),
    Tie<&M::PEFLASH2_IN, &E::T, &M::TIN>(50, TrueFlash),
    Tie<&M::PEFLASH2_IN, &E::P, &M::P_IN>(51, TrueFlash),
    Tie<&M::PEFLASH2_IN, &E::Y, &M::Y_IN>(52, TrueFlash),
    Tie<&M::PEFLASH2_IN, &E::X, &M::X_IN>(53, TrueFlash),
    Tie<&M::PEFLASH2_IN, &E::ZT, &M::Z_IN>(54, TrueFlash),
    Tie<&M::PEFLASH2_IN, &E::H, &M::H_IN>(55, TrueFlash),
    Tie<&M::PEFLASH2_IN, &E::LF, &M::LF_IN>(56, TrueFlash),
    Tie<&M::PEFLASH2_IN, &E::VF, &M::VF_IN>(57, TrueFlash),
    Tie<&M::PEFLASH2_IN, &E::RHOL, &M::RHOL_IN>(58, TrueFlash),
    Tie<&M::PEFLASH2_IN, &E::MWL, &M::MWL_IN>(59, TrueFlash),
    Tie<&M::PEFLASH2_IN, &E::RHOV, &M::RHOV_IN>(60, TrueFlash),
    Tie<&M::PEFLASH2_IN, &E::MWV, &M::MWV_IN>(61, TrueFlash),
    Tie<&M::PEFLASH2_IN, &E::GEN, &M::GEN>(62, TrueFlash),
    Tie<&M::PFLASH2W_IN, &F2W::T, &M::TIN>(63, FlashWater),
    Tie<&M::PFLASH2W_IN, &F2W::P, &M::P_IN>(64, FlashWater),
    Tie<&M::PFLASH2W_IN, &F2W::Y, &M::Y_IN>(65, FlashWater),
    Tie<&M::PFLASH2W_IN, &F2W::X1, &M::X1_IN>(66, FlashWater),
    Tie<&M::PFLASH2W_IN, &F2W::X2, &M::X2_IN>(67, FlashWater),
    Tie<&M::PFLASH2W_IN, &F2W::Z, &M::Z_IN>(68, FlashWater),
    Tie<&M::PFLASH2W_IN, &F2W::H, &M::H_IN>(69, FlashWater),
    Tie<&M::PFLASH2W_IN, &F2W::LF1, &M::LF1_IN>(70, FlashWater),
    Tie<&M::PFLASH2W_IN, &F2W::LF2, &M::LF2_IN>(71, FlashWater),
    Tie<&M::PFLASH2W_IN, &F2W::VF, &M::VF_IN>(72, FlashWater),
    Tie<&M::PFLASH2W_IN, &F2W::RHOL1, &M::RHOL1_IN>(73, FlashWater),
    Tie<&M::PFLASH2W_IN, &F2W::MWL1, &M::MWL1_IN>(74, FlashWater),
    Tie<&M::PFLASH2W_IN, &F2W::RHOL2, &M::RHOL2_IN>(75, FlashWater),
    Tie<&M::PFLASH2W_IN, &F2W::MWL2, &M::MWL2_IN>(76, FlashWater),
    Tie<&M::PFLASH2W_IN, &F2W::RHOV, &M::RHOV_IN>(77, FlashWater),
    Tie<&M::PFLASH2W_IN, &F2W::MWV, &M::MWV_IN>(78, FlashWater),
    Tie<&M::PFLASH3_IN, &FL3::T, &M::TIN>(79, ThreePhase),
    Tie<&M::PFLASH3_IN, &FL3::P, &M::P_IN>(80, ThreePhase),
    Tie<&M::PFLASH3_IN, &FL3::Y, &M::Y_IN>(81, ThreePhase),
    Tie<&M::PFLASH3_IN, &FL3::X1, &M::X1_IN>(82, ThreePhase),
    Tie<&M::PFLASH3_IN, &FL3::X2, &M::X2_IN>(83, ThreePhase),
    Tie<&M::PFLASH3_IN, &FL3::Z, &M::Z_IN>(84, ThreePhase),
    Tie<&M::PFLASH3_IN, &FL3::H, &M::H_IN>(85, ThreePhase),
    Tie<&M::PFLASH3_IN, &FL3::LF1, &M::LF1_IN>(86, ThreePhase),
    Tie<&M::PFLASH3_IN, &FL3::LF2, &M::LF2_IN>(87, ThreePhase),
    Tie<&M::PFLASH3_IN, &FL3::VF, &M::VF_IN>(88, ThreePhase),
    Tie<&M::PFLASH3_IN, &FL3::RHOL1, &M::RHOL1_IN>(89, ThreePhase),
    Tie<&M::PFLASH3_IN, &FL3::MWL1, &M::MWL1_IN>(90, ThreePhase),
    Tie<&M::PFLASH3_IN, &FL3::RHOL2, &M::RHOL2_IN>(91, ThreePhase),
    Tie<&M::PFLASH3_IN, &FL3::MWL2, &M::MWL2_IN>(92, ThreePhase),
    Tie<&M::PFLASH3_IN, &FL3::RHOV, &M::RHOV_IN>(93, ThreePhase),
    Tie<&M::PFLASH3_IN, &FL3::MWV, &M::MWV_IN>(94, ThreePhase),
};
// The number written in a row is also its group, so the rows must stay in statement order. The
// check is given a first number but no last one: a row added at the end as 95 would still follow
// on, yet 95 belongs to the inlet connection, so a new tie means renumbering the statements after
// the table too.
static_assert(vq_frame::NumberedFrom(1, kInletTies), "statements 1 to 94, one row each");

// Each tie statement has a group of its own, numbered as the statement.
int TieGroup(int number) { return number; }

}  // namespace
}  // namespace mkalorstream

// Emits the stream's equations in ascending statement order. The one sink serves throughout, both
// to read the options that decide which equations exist and to take the equations themselves, so a
// test made outside it would escape the pass.
void VQ_MKALORSTREAM::Eqns(EquationSink& s) {
  // TieGroup maps a row's number to its group unchanged: row 38, which ties T of PFLASH2_IN to
  // TIN, asks for group 38. Each row brings its own test, so the walk needs no choice of property
  // model here.
  vq_frame::WalkTies(s, *this, mkalorstream::kInletTies, mkalorstream::TieGroup);
  namespace me = mkalorstream_eqns;
  // Takes up the numbering at 95, straight after the last tie row.
  me::InletConnection(s, *this);
  me::StreamEnds(s, *this);
  // The zone chain is the single statement 112, between the stream ends, which finish at 111, and
  // the shares, which start at 113.
  me::ZoneChain(s, *this);
  me::SharesAndDuties(s, *this);
  // All five rows of kCallSites carry group 117, so the procedure calls belong to this step. A
  // call moved to another step needs its row's group changed as well.
  me::PressureDrop(s, *this);
  me::PolymerTies(s, *this);
}
