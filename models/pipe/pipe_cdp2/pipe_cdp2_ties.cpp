// Statements 1 to 149: the inlet and outlet property models that the phases choose, tied to the
// pipe's own state and property variables, and the pipe's cross-section.
#include "pipe_cdp2.h"
#include "ties.h"

namespace vq_pipe_cdp2 {
namespace {

using namespace vq_pipe;
using Pipe2 = VQ_PIPE_CDP2;
using Lwe = VQ_PROPS_LWE;
using F2 = VQ_PROPS_FLASH2;
using Row = vq_frame::TieRow<Pipe2>;
using vq_frame::Tie;

// The test by which the assignments give each pair of property-model arrays its element 1.
template <const char* Phases>
bool PhasesAre(EquationSink& s, Pipe2& m) {
  return s.Is(*m.VALIDPHASES, Phases);
}

// Statements 1 to 20: the vapour and liquid pairs, alike but for the phase's own density and
// weight. The inlet model has no enthalpy tie and the outlet model no weight tie.
template <class Model, auto In, auto Out, const char* Phases, int First, auto DensityIn, auto DensityOut, auto Weight>
constexpr Row kOnePhaseTies[] = {
    Tie<In, &Model::T, &Pipe2::T_IN>(First, &PhasesAre<Phases>),
    Tie<In, &Model::P, &Pipe2::P_IN>(First + 1, &PhasesAre<Phases>),
    Tie<In, &Model::Z, &Pipe2::Z_IN>(First + 2, &PhasesAre<Phases>),
    Tie<In, &Model::RHO, DensityIn>(First + 3, &PhasesAre<Phases>),
    Tie<In, &Model::MW, Weight>(First + 4, &PhasesAre<Phases>),
    Tie<Out, &Model::T, &Pipe2::T_OUT>(First + 5, &PhasesAre<Phases>),
    Tie<Out, &Model::P, &Pipe2::P_OUT>(First + 6, &PhasesAre<Phases>),
    Tie<Out, &Model::Z, &Pipe2::Z_OUT>(First + 7, &PhasesAre<Phases>),
    Tie<Out, &Model::H, &Pipe2::H_OUT>(First + 8, &PhasesAre<Phases>),
    Tie<Out, &Model::RHO, DensityOut>(First + 9, &PhasesAre<Phases>),
};
constexpr const auto& kVapourTies = kOnePhaseTies<VQ_PROPS_VAPOR, &Pipe2::PVAPI, &Pipe2::PVAPO, kVapourOnly, 1,
                                                  &Pipe2::RHOV_IN, &Pipe2::RHOV_OUT, &Pipe2::MWV>;
constexpr const auto& kLiquidTies = kOnePhaseTies<VQ_PROPS_LIQUID, &Pipe2::PLIQI, &Pipe2::PLIQO, kLiquidOnly, 11,
                                                  &Pipe2::RHOL_IN, &Pipe2::RHOL_OUT, &Pipe2::MWL>;

// Statements 21 to 47: the liquid with free water; both liquids' weights at both ends.
constexpr auto kWater = &PhasesAre<kLiquidFreeWater>;
constexpr Row kFreeWaterTies[] = {
    Tie<&Pipe2::PLIQWI, &Lwe::T, &Pipe2::T_IN>(21, kWater),
    Tie<&Pipe2::PLIQWI, &Lwe::P, &Pipe2::P_IN>(22, kWater),
    Tie<&Pipe2::PLIQWI, &Lwe::Z, &Pipe2::Z_IN>(23, kWater),
    Tie<&Pipe2::PLIQWI, &Lwe::X1, &Pipe2::X1_IN>(24, kWater),
    Tie<&Pipe2::PLIQWI, &Lwe::X2, &Pipe2::X2_IN>(25, kWater),
    Tie<&Pipe2::PLIQWI, &Lwe::LF1, &Pipe2::LF1_IN>(26, kWater),
    Tie<&Pipe2::PLIQWI, &Lwe::LF2, &Pipe2::LF2_IN>(27, kWater),
    Tie<&Pipe2::PLIQWI, &Lwe::HL1, &Pipe2::HL1_IN>(28, kWater),
    Tie<&Pipe2::PLIQWI, &Lwe::HL2, &Pipe2::HL2_IN>(29, kWater),
    Tie<&Pipe2::PLIQWI, &Lwe::RHOL1, &Pipe2::RHOL1_IN>(30, kWater),
    Tie<&Pipe2::PLIQWI, &Lwe::RHOL2, &Pipe2::RHOL2_IN>(31, kWater),
    Tie<&Pipe2::PLIQWI, &Lwe::MWL1, &Pipe2::MWL1>(32, kWater),
    Tie<&Pipe2::PLIQWI, &Lwe::MWL2, &Pipe2::MWL2>(33, kWater),
    Tie<&Pipe2::PLIQWO, &Lwe::T, &Pipe2::T_OUT>(34, kWater),
    Tie<&Pipe2::PLIQWO, &Lwe::P, &Pipe2::P_OUT>(35, kWater),
    Tie<&Pipe2::PLIQWO, &Lwe::Z, &Pipe2::Z_OUT>(36, kWater),
    Tie<&Pipe2::PLIQWO, &Lwe::X1, &Pipe2::X1_OUT>(37, kWater),
    Tie<&Pipe2::PLIQWO, &Lwe::X2, &Pipe2::X2_OUT>(38, kWater),
    Tie<&Pipe2::PLIQWO, &Lwe::LF1, &Pipe2::LF1_OUT>(39, kWater),
    Tie<&Pipe2::PLIQWO, &Lwe::LF2, &Pipe2::LF2_OUT>(40, kWater),
    Tie<&Pipe2::PLIQWO, &Lwe::H, &Pipe2::H_OUT>(41, kWater),
    Tie<&Pipe2::PLIQWO, &Lwe::HL1, &Pipe2::HL1_OUT>(42, kWater),
    Tie<&Pipe2::PLIQWO, &Lwe::HL2, &Pipe2::HL2_OUT>(43, kWater),
    Tie<&Pipe2::PLIQWO, &Lwe::RHOL1, &Pipe2::RHOL1_OUT>(44, kWater),
    Tie<&Pipe2::PLIQWO, &Lwe::RHOL2, &Pipe2::RHOL2_OUT>(45, kWater),
    Tie<&Pipe2::PLIQWO, &Lwe::MWL1, &Pipe2::MWL1_OUT>(46, kWater),
    Tie<&Pipe2::PLIQWO, &Lwe::MWL2, &Pipe2::MWL2_OUT>(47, kWater),
};

// Statements 48 to 74: the vapour-liquid flashes; the liquid's weight before the vapour's.
constexpr auto kFlash2 = &PhasesAre<kVapourLiquid>;
constexpr Row kFlash2Ties[] = {
    Tie<&Pipe2::PFLASH2I, &F2::T, &Pipe2::T_IN>(48, kFlash2),
    Tie<&Pipe2::PFLASH2I, &F2::P, &Pipe2::P_IN>(49, kFlash2),
    Tie<&Pipe2::PFLASH2I, &F2::Z, &Pipe2::Z_IN>(50, kFlash2),
    Tie<&Pipe2::PFLASH2I, &F2::X, &Pipe2::X_IN>(51, kFlash2),
    Tie<&Pipe2::PFLASH2I, &F2::Y, &Pipe2::Y_IN>(52, kFlash2),
    Tie<&Pipe2::PFLASH2I, &F2::LF, &Pipe2::LF_IN>(53, kFlash2),
    Tie<&Pipe2::PFLASH2I, &F2::VF, &Pipe2::VF_IN>(54, kFlash2),
    Tie<&Pipe2::PFLASH2I, &F2::HL, &Pipe2::HL_IN>(55, kFlash2),
    Tie<&Pipe2::PFLASH2I, &F2::HV, &Pipe2::HV_IN>(56, kFlash2),
    Tie<&Pipe2::PFLASH2I, &F2::RHOL, &Pipe2::RHOL_IN>(57, kFlash2),
    Tie<&Pipe2::PFLASH2I, &F2::RHOV, &Pipe2::RHOV_IN>(58, kFlash2),
    Tie<&Pipe2::PFLASH2I, &F2::MWL, &Pipe2::MWL>(59, kFlash2),
    Tie<&Pipe2::PFLASH2I, &F2::MWV, &Pipe2::MWV>(60, kFlash2),
    Tie<&Pipe2::PFLASH2O, &F2::T, &Pipe2::T_OUT>(61, kFlash2),
    Tie<&Pipe2::PFLASH2O, &F2::P, &Pipe2::P_OUT>(62, kFlash2),
    Tie<&Pipe2::PFLASH2O, &F2::Z, &Pipe2::Z_OUT>(63, kFlash2),
    Tie<&Pipe2::PFLASH2O, &F2::X, &Pipe2::X_OUT>(64, kFlash2),
    Tie<&Pipe2::PFLASH2O, &F2::Y, &Pipe2::Y_OUT>(65, kFlash2),
    Tie<&Pipe2::PFLASH2O, &F2::LF, &Pipe2::LF_OUT>(66, kFlash2),
    Tie<&Pipe2::PFLASH2O, &F2::VF, &Pipe2::VF_OUT>(67, kFlash2),
    Tie<&Pipe2::PFLASH2O, &F2::H, &Pipe2::H_OUT>(68, kFlash2),
    Tie<&Pipe2::PFLASH2O, &F2::HL, &Pipe2::HL_OUT>(69, kFlash2),
    Tie<&Pipe2::PFLASH2O, &F2::HV, &Pipe2::HV_OUT>(70, kFlash2),
    Tie<&Pipe2::PFLASH2O, &F2::RHOL, &Pipe2::RHOL_OUT>(71, kFlash2),
    Tie<&Pipe2::PFLASH2O, &F2::RHOV, &Pipe2::RHOV_OUT>(72, kFlash2),
    Tie<&Pipe2::PFLASH2O, &F2::MWL, &Pipe2::MWL_OUT>(73, kFlash2),
    Tie<&Pipe2::PFLASH2O, &F2::MWV, &Pipe2::MWV_OUT>(74, kFlash2),
};

// Statements 75 to 111 and 112 to 148: the flash with free water and the three-phase flash carry
// the same members and are tied alike; the vapour's weight before the liquids'.
template <class Model, auto In, auto Out, const char* Phases, int First>
constexpr Row kTwoLiquidTies[] = {
    Tie<In, &Model::T, &Pipe2::T_IN>(First, &PhasesAre<Phases>),
    Tie<In, &Model::P, &Pipe2::P_IN>(First + 1, &PhasesAre<Phases>),
    Tie<In, &Model::Z, &Pipe2::Z_IN>(First + 2, &PhasesAre<Phases>),
    Tie<In, &Model::X1, &Pipe2::X1_IN>(First + 3, &PhasesAre<Phases>),
    Tie<In, &Model::X2, &Pipe2::X2_IN>(First + 4, &PhasesAre<Phases>),
    Tie<In, &Model::Y, &Pipe2::Y_IN>(First + 5, &PhasesAre<Phases>),
    Tie<In, &Model::LF1, &Pipe2::LF1_IN>(First + 6, &PhasesAre<Phases>),
    Tie<In, &Model::LF2, &Pipe2::LF2_IN>(First + 7, &PhasesAre<Phases>),
    Tie<In, &Model::VF, &Pipe2::VF_IN>(First + 8, &PhasesAre<Phases>),
    Tie<In, &Model::HL1, &Pipe2::HL1_IN>(First + 9, &PhasesAre<Phases>),
    Tie<In, &Model::HL2, &Pipe2::HL2_IN>(First + 10, &PhasesAre<Phases>),
    Tie<In, &Model::HV, &Pipe2::HV_IN>(First + 11, &PhasesAre<Phases>),
    Tie<In, &Model::RHOL1, &Pipe2::RHOL1_IN>(First + 12, &PhasesAre<Phases>),
    Tie<In, &Model::RHOL2, &Pipe2::RHOL2_IN>(First + 13, &PhasesAre<Phases>),
    Tie<In, &Model::RHOV, &Pipe2::RHOV_IN>(First + 14, &PhasesAre<Phases>),
    Tie<In, &Model::MWV, &Pipe2::MWV>(First + 15, &PhasesAre<Phases>),
    Tie<In, &Model::MWL1, &Pipe2::MWL1>(First + 16, &PhasesAre<Phases>),
    Tie<In, &Model::MWL2, &Pipe2::MWL2>(First + 17, &PhasesAre<Phases>),
    Tie<Out, &Model::T, &Pipe2::T_OUT>(First + 18, &PhasesAre<Phases>),
    Tie<Out, &Model::P, &Pipe2::P_OUT>(First + 19, &PhasesAre<Phases>),
    Tie<Out, &Model::Z, &Pipe2::Z_OUT>(First + 20, &PhasesAre<Phases>),
    Tie<Out, &Model::X1, &Pipe2::X1_OUT>(First + 21, &PhasesAre<Phases>),
    Tie<Out, &Model::X2, &Pipe2::X2_OUT>(First + 22, &PhasesAre<Phases>),
    Tie<Out, &Model::Y, &Pipe2::Y_OUT>(First + 23, &PhasesAre<Phases>),
    Tie<Out, &Model::LF1, &Pipe2::LF1_OUT>(First + 24, &PhasesAre<Phases>),
    Tie<Out, &Model::LF2, &Pipe2::LF2_OUT>(First + 25, &PhasesAre<Phases>),
    Tie<Out, &Model::VF, &Pipe2::VF_OUT>(First + 26, &PhasesAre<Phases>),
    Tie<Out, &Model::H, &Pipe2::H_OUT>(First + 27, &PhasesAre<Phases>),
    Tie<Out, &Model::HL1, &Pipe2::HL1_OUT>(First + 28, &PhasesAre<Phases>),
    Tie<Out, &Model::HL2, &Pipe2::HL2_OUT>(First + 29, &PhasesAre<Phases>),
    Tie<Out, &Model::HV, &Pipe2::HV_OUT>(First + 30, &PhasesAre<Phases>),
    Tie<Out, &Model::RHOL1, &Pipe2::RHOL1_OUT>(First + 31, &PhasesAre<Phases>),
    Tie<Out, &Model::RHOL2, &Pipe2::RHOL2_OUT>(First + 32, &PhasesAre<Phases>),
    Tie<Out, &Model::RHOV, &Pipe2::RHOV_OUT>(First + 33, &PhasesAre<Phases>),
    Tie<Out, &Model::MWV, &Pipe2::MWV_OUT>(First + 34, &PhasesAre<Phases>),
    Tie<Out, &Model::MWL1, &Pipe2::MWL1_OUT>(First + 35, &PhasesAre<Phases>),
    Tie<Out, &Model::MWL2, &Pipe2::MWL2_OUT>(First + 36, &PhasesAre<Phases>),
};
constexpr const auto& kFreeWaterFlashTies =
    kTwoLiquidTies<VQ_PROPS_FLASH2W, &Pipe2::PFLASH2WI, &Pipe2::PFLASH2WO, kVapourLiquidFreeWater, 75>;
constexpr const auto& kFlash3Ties =
    kTwoLiquidTies<VQ_PROPS_FLASH3, &Pipe2::PFLASH3I, &Pipe2::PFLASH3O, kThreePhase, 112>;

static_assert(vq_frame::NumberedFrom(1, kVapourTies) && vq_frame::NumberedFrom(11, kLiquidTies) &&
              vq_frame::NumberedFrom(21, kFreeWaterTies) && vq_frame::NumberedFrom(48, kFlash2Ties) &&
              vq_frame::NumberedFrom(75, kFreeWaterFlashTies) && vq_frame::NumberedFrom(112, kFlash3Ties) &&
              std::size(kFlash3Ties) == 37);

int TieGroup(int number) { return number; }

}  // namespace
}  // namespace vq_pipe_cdp2

void VQ_PIPE_CDP2::PropertyTies(EquationSink& s) {
  using namespace vq_pipe_cdp2;
  vq_frame::WalkTies(s, *this, kVapourTies, TieGroup);
  vq_frame::WalkTies(s, *this, kLiquidTies, TieGroup);
  vq_frame::WalkTies(s, *this, kFreeWaterTies, TieGroup);
  vq_frame::WalkTies(s, *this, kFlash2Ties, TieGroup);
  vq_frame::WalkTies(s, *this, kFreeWaterFlashTies, TieGroup);
  vq_frame::WalkTies(s, *this, kFlash3Ties, TieGroup);
  s.eq(149, EquationName(149), AREA_PIPE - 0.25 * ((*PI * *DIAM) * *DIAM));
}
