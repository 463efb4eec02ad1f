// Statements 1 to 84: the inlet and outlet property models that the phases choose, tied to the
// ports and to the pipe's own property variables.
#include "models/column/column_shared.h"
#include "pipe_cdp.h"
#include "ties.h"

namespace vq_pipe_cdp {
namespace {

using Pipe = VQ_PIPE_CDP;
using Port = VQ_MATERIALPORT;
using F2 = VQ_PROPS_FLASH2;
using F3 = VQ_PROPS_FLASH3;
using Row = vq_frame::TieRow<Pipe>;
using vq_column::FlashHolds;
using vq_frame::Tie;

// The tests by which the assignments give each pair of property-model arrays its element 1.
constexpr Row::Holds kVapour = &FlashHolds<Pipe, kVapourOnly, nullptr>,
                     kLiquid = &FlashHolds<Pipe, kLiquidOnly, nullptr>,
                     kFlash2 = &FlashHolds<Pipe, kVapourLiquid, nullptr>,
                     kFlash3 = &FlashHolds<Pipe, kThreePhase, nullptr>;

// Statements 1 to 20: the single-phase pairs, alike but for the phase's density and weight. The
// outlet model takes the inlet's composition; the inlet model has no enthalpy tie and the
// outlet model no weight tie.
template <class Model, auto In, auto Out, Row::Holds Test, int First, auto Density, auto Weight, auto DensityOut>
constexpr Row kOnePhaseTies[] = {
    Tie<In, &Model::T, &Pipe::IN_F, &Port::T>(First, Test),
    Tie<In, &Model::P, &Pipe::IN_F, &Port::P>(First + 1, Test),
    Tie<In, &Model::Z, &Pipe::IN_F, &Port::Z>(First + 2, Test),
    Tie<In, &Model::RHO, Density>(First + 3, Test),
    Tie<In, &Model::MW, Weight>(First + 4, Test),
    Tie<Out, &Model::T, &Pipe::OUT_P, &Port::T>(First + 5, Test),
    Tie<Out, &Model::P, &Pipe::OUT_P, &Port::P>(First + 6, Test),
    Tie<Out, &Model::Z, &Pipe::IN_F, &Port::Z>(First + 7, Test),
    Tie<Out, &Model::H, &Pipe::OUT_P, &Port::H>(First + 8, Test),
    Tie<Out, &Model::RHO, DensityOut>(First + 9, Test),
};
// Statements 1 to 10: First is 1, so the inlet temperature is statement 1 and the outlet density,
// at First + 9, is statement 10. The name is a reference to the template's array, so it keeps the
// array type with its ten rows, and the numbering check below and WalkTies both work on that one
// array.
constexpr const auto& kVapourTies =
    kOnePhaseTies<VQ_PROPS_VAPOR, &Pipe::PVAPI, &Pipe::PVAPO, kVapour, 1, &Pipe::RHOV_IN, &Pipe::MWV, &Pipe::RHOV_OUT>;
// Statements 11 to 20, the same ten rows over the liquid models. The start of 11 is the vapour
// start plus ten rows, and 11 + 9 = 20 leaves 21 for the first flash row. A row added to the
// shared template would lengthen both single-phase tables, so this start and every later number
// would have to move with it.
constexpr const auto& kLiquidTies =
    kOnePhaseTies<VQ_PROPS_LIQUID, &Pipe::PLIQI, &Pipe::PLIQO, kLiquid, 11, &Pipe::RHOL_IN, &Pipe::MWL, &Pipe::RHOL_OUT>;

// Statements 21 to 47: the vapour-liquid flashes; the outlet takes OUT_P's composition and
// enthalpy. Liquid and vapour compositions run over the pipe's own list.
constexpr Row kFlash2Ties[] = {
    Tie<&Pipe::PFLASH2I, &F2::T, &Pipe::IN_F, &Port::T>(21, kFlash2),
    Tie<&Pipe::PFLASH2I, &F2::P, &Pipe::IN_F, &Port::P>(22, kFlash2),
    Tie<&Pipe::PFLASH2I, &F2::Z, &Pipe::IN_F, &Port::Z>(23, kFlash2),
    Tie<&Pipe::PFLASH2I, &F2::X, &Pipe::X_IN>(24, kFlash2),
    Tie<&Pipe::PFLASH2I, &F2::Y, &Pipe::Y_IN>(25, kFlash2),
    Tie<&Pipe::PFLASH2I, &F2::LF, &Pipe::LF_IN>(26, kFlash2),
    Tie<&Pipe::PFLASH2I, &F2::VF, &Pipe::VF_IN>(27, kFlash2),
    Tie<&Pipe::PFLASH2I, &F2::HL, &Pipe::HL_IN>(28, kFlash2),
    Tie<&Pipe::PFLASH2I, &F2::HV, &Pipe::HV_IN>(29, kFlash2),
    Tie<&Pipe::PFLASH2I, &F2::RHOL, &Pipe::RHOL_IN>(30, kFlash2),
    Tie<&Pipe::PFLASH2I, &F2::RHOV, &Pipe::RHOV_IN>(31, kFlash2),
    Tie<&Pipe::PFLASH2I, &F2::MWL, &Pipe::MWL>(32, kFlash2),
    Tie<&Pipe::PFLASH2I, &F2::MWV, &Pipe::MWV>(33, kFlash2),
    Tie<&Pipe::PFLASH2O, &F2::T, &Pipe::OUT_P, &Port::T>(34, kFlash2),
    Tie<&Pipe::PFLASH2O, &F2::P, &Pipe::OUT_P, &Port::P>(35, kFlash2),
    Tie<&Pipe::PFLASH2O, &F2::Z, &Pipe::OUT_P, &Port::Z>(36, kFlash2),
    Tie<&Pipe::PFLASH2O, &F2::X, &Pipe::X_OUT>(37, kFlash2),
    Tie<&Pipe::PFLASH2O, &F2::Y, &Pipe::Y_OUT>(38, kFlash2),
    Tie<&Pipe::PFLASH2O, &F2::LF, &Pipe::LF_OUT>(39, kFlash2),
    Tie<&Pipe::PFLASH2O, &F2::VF, &Pipe::VF_OUT>(40, kFlash2),
    Tie<&Pipe::PFLASH2O, &F2::H, &Pipe::OUT_P, &Port::H>(41, kFlash2),
    Tie<&Pipe::PFLASH2O, &F2::HL, &Pipe::HL_OUT>(42, kFlash2),
    Tie<&Pipe::PFLASH2O, &F2::HV, &Pipe::HV_OUT>(43, kFlash2),
    Tie<&Pipe::PFLASH2O, &F2::RHOL, &Pipe::RHOL_OUT>(44, kFlash2),
    Tie<&Pipe::PFLASH2O, &F2::RHOV, &Pipe::RHOV_OUT>(45, kFlash2),
    Tie<&Pipe::PFLASH2O, &F2::MWL, &Pipe::MWL_OUT>(46, kFlash2),
    Tie<&Pipe::PFLASH2O, &F2::MWV, &Pipe::MWV_OUT>(47, kFlash2),
};

// Statements 48 to 84: the three-phase flashes; their weights come vapour first.
constexpr Row kFlash3Ties[] = {
    Tie<&Pipe::PFLASH3I, &F3::T, &Pipe::IN_F, &Port::T>(48, kFlash3),
    Tie<&Pipe::PFLASH3I, &F3::P, &Pipe::IN_F, &Port::P>(49, kFlash3),
    Tie<&Pipe::PFLASH3I, &F3::Z, &Pipe::IN_F, &Port::Z>(50, kFlash3),
    Tie<&Pipe::PFLASH3I, &F3::X1, &Pipe::X1_IN>(51, kFlash3),
    Tie<&Pipe::PFLASH3I, &F3::X2, &Pipe::X2_IN>(52, kFlash3),
    Tie<&Pipe::PFLASH3I, &F3::Y, &Pipe::Y_IN>(53, kFlash3),
    Tie<&Pipe::PFLASH3I, &F3::LF1, &Pipe::LF1_IN>(54, kFlash3),
    Tie<&Pipe::PFLASH3I, &F3::LF2, &Pipe::LF2_IN>(55, kFlash3),
    Tie<&Pipe::PFLASH3I, &F3::VF, &Pipe::VF_IN>(56, kFlash3),
    Tie<&Pipe::PFLASH3I, &F3::HL1, &Pipe::HL1_IN>(57, kFlash3),
    Tie<&Pipe::PFLASH3I, &F3::HL2, &Pipe::HL2_IN>(58, kFlash3),
    Tie<&Pipe::PFLASH3I, &F3::HV, &Pipe::HV_IN>(59, kFlash3),
    Tie<&Pipe::PFLASH3I, &F3::RHOL1, &Pipe::RHOL1_IN>(60, kFlash3),
    Tie<&Pipe::PFLASH3I, &F3::RHOL2, &Pipe::RHOL2_IN>(61, kFlash3),
    Tie<&Pipe::PFLASH3I, &F3::RHOV, &Pipe::RHOV_IN>(62, kFlash3),
    Tie<&Pipe::PFLASH3I, &F3::MWV, &Pipe::MWV>(63, kFlash3),
    Tie<&Pipe::PFLASH3I, &F3::MWL1, &Pipe::MWL1>(64, kFlash3),
    Tie<&Pipe::PFLASH3I, &F3::MWL2, &Pipe::MWL2>(65, kFlash3),
    Tie<&Pipe::PFLASH3O, &F3::T, &Pipe::OUT_P, &Port::T>(66, kFlash3),
    Tie<&Pipe::PFLASH3O, &F3::P, &Pipe::OUT_P, &Port::P>(67, kFlash3),
    Tie<&Pipe::PFLASH3O, &F3::Z, &Pipe::OUT_P, &Port::Z>(68, kFlash3),
    Tie<&Pipe::PFLASH3O, &F3::X1, &Pipe::X1_OUT>(69, kFlash3),
    Tie<&Pipe::PFLASH3O, &F3::X2, &Pipe::X2_OUT>(70, kFlash3),
    Tie<&Pipe::PFLASH3O, &F3::Y, &Pipe::Y_OUT>(71, kFlash3),
    Tie<&Pipe::PFLASH3O, &F3::LF1, &Pipe::LF1_OUT>(72, kFlash3),
    Tie<&Pipe::PFLASH3O, &F3::LF2, &Pipe::LF2_OUT>(73, kFlash3),
    Tie<&Pipe::PFLASH3O, &F3::VF, &Pipe::VF_OUT>(74, kFlash3),
    Tie<&Pipe::PFLASH3O, &F3::H, &Pipe::OUT_P, &Port::H>(75, kFlash3),
    Tie<&Pipe::PFLASH3O, &F3::HL1, &Pipe::HL1_OUT>(76, kFlash3),
    Tie<&Pipe::PFLASH3O, &F3::HL2, &Pipe::HL2_OUT>(77, kFlash3),
    Tie<&Pipe::PFLASH3O, &F3::HV, &Pipe::HV_OUT>(78, kFlash3),
    Tie<&Pipe::PFLASH3O, &F3::RHOL1, &Pipe::RHOL1_OUT>(79, kFlash3),
    Tie<&Pipe::PFLASH3O, &F3::RHOL2, &Pipe::RHOL2_OUT>(80, kFlash3),
    Tie<&Pipe::PFLASH3O, &F3::RHOV, &Pipe::RHOV_OUT>(81, kFlash3),
    Tie<&Pipe::PFLASH3O, &F3::MWV, &Pipe::MWV_OUT>(82, kFlash3),
    Tie<&Pipe::PFLASH3O, &F3::MWL1, &Pipe::MWL1_OUT>(83, kFlash3),
    Tie<&Pipe::PFLASH3O, &F3::MWL2, &Pipe::MWL2_OUT>(84, kFlash3),
};
// The starts follow from the table lengths: 1 + 10 = 11, 11 + 10 = 21 and 21 + 27 = 48. The last
// table has no successor to mark its end, so its length is pinned instead: 48 + 37 - 1 = 84, just
// before statement 85, where Volumes begins. Adding or removing a row means renumbering the rows
// after it and changing the starts and the length here.
static_assert(vq_frame::NumberedFrom(1, kVapourTies) && vq_frame::NumberedFrom(11, kLiquidTies) &&
              vq_frame::NumberedFrom(21, kFlash2Ties) && vq_frame::NumberedFrom(48, kFlash3Ties) &&
              std::size(kFlash3Ties) == 37);

// Each tie is a group of its own, so the group is the statement number itself: row 37 goes in
// group 37. The two part only from statement 101, whose group holds equations 101 to 126.
int TieGroup(int number) { return number; }

}  // namespace
}  // namespace vq_pipe_cdp

// Eqns calls this first, ahead of statement 85. There is no branch on the phases here, because
// every row carries the test of its table. The four walks stand in statement order, 1 to 84.
void VQ_PIPE_CDP::Ties(EquationSink& s) {
  using namespace vq_pipe_cdp;
  // The vapour weight is tied at the inlet alone; Densities then sets MW to MWV and MW_OUT to MW,
  // so one weight serves both ends.
  vq_frame::WalkTies(s, *this, kVapourTies, TieGroup);
  // No single-phase row ties X_IN, X_OUT or the liquid fractions. TransportProperties therefore
  // uses the inlet port's Z for a single phase and fixes LFVOL and LFVOL_IN at 1 for liquid.
  vq_frame::WalkTies(s, *this, kLiquidTies, TieGroup);
  // These rows tie the liquid's fraction, composition, density and weight directly at both ends,
  // and Densities needs only the mixture equations 109 to 112 on top. The outlet flash's H is tied
  // to OUT_P.H, the enthalpy in the heat balance of statement 102.
  vq_frame::WalkTies(s, *this, kFlash2Ties, TieGroup);
  // The three-phase rows give the two liquids separately and tie no combined liquid value. LF_IN,
  // X_IN, RHOL_IN, MWL and their outlet partners come from the split equations of statement 101,
  // through BETA_IN and BETA_OUT, so these ties and that branch must change together.
  vq_frame::WalkTies(s, *this, kFlash3Ties, TieGroup);
}
