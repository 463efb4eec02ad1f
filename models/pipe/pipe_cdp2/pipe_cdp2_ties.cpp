// Statements 1 to 149: the inlet and outlet property models that the phases choose, tied to the
// pipe's own state and property variables, and the pipe's cross-section.
#include "models/pipe/pipe_ties.h"
#include "pipe_cdp2.h"

namespace vq_pipe_cdp2 {
namespace {

using namespace vq_pipe;
using Pipe2 = VQ_PIPE_CDP2;

// The test by which the assignments give each pair of property-model arrays its element 1.
template <const char* Phases>
bool PhasesAre(EquationSink& s, Pipe2& m) {
  // The phase name is a template argument, so each test is its own plain function whose address
  // can in turn be a template argument of the tables below.
  return s.Is(*m.VALIDPHASES, Phases);
}

// Statements 1 to 148, each pair's inlet rows followed by its outlet rows.
constexpr auto kVapour = &PhasesAre<kVapourOnly>, kLiquid = &PhasesAre<kLiquidOnly>,
               kWater = &PhasesAre<kLiquidFreeWater>, kFlash2 = &PhasesAre<kVapourLiquid>,
               kFlash2W = &PhasesAre<kVapourLiquidFreeWater>, kFlash3 = &PhasesAre<kThreePhase>;
// The number after the test is the table's first equation: 1 here, and the outlet starts at 6,
// which leaves five rows. The inlet table also takes MWV. The outlet gets no weight, because
// Mixture sets MW_OUT equal to MW for a single phase.
constexpr const auto& kVapourIn = kOnePhaseIn<Pipe2, VQ_PROPS_VAPOR, &Pipe2::PVAPI, kVapour, 1, &Pipe2::RHOV_IN, &Pipe2::MWV>;
constexpr const auto& kVapourOut = kOnePhaseOut<Pipe2, VQ_PROPS_VAPOR, &Pipe2::PVAPO, kVapour, 6, &Pipe2::RHOV_OUT>;
constexpr const auto& kLiquidIn = kOnePhaseIn<Pipe2, VQ_PROPS_LIQUID, &Pipe2::PLIQI, kLiquid, 11, &Pipe2::RHOL_IN, &Pipe2::MWL>;
constexpr const auto& kLiquidOut = kOnePhaseOut<Pipe2, VQ_PROPS_LIQUID, &Pipe2::PLIQO, kLiquid, 16, &Pipe2::RHOL_OUT>;
// Starts at 21 and must end at 33, since the outlet table begins at 34.
constexpr const auto& kWaterIn = kFreeWaterIn<Pipe2, &Pipe2::PLIQWI, kWater, 21>;
constexpr const auto& kWaterOut = kFreeWaterOut<Pipe2, &Pipe2::PLIQWO, kWater, 34>;
constexpr const auto& kFlashIn = kFlash2In<Pipe2, &Pipe2::PFLASH2I, kFlash2, 48>;
constexpr const auto& kFlashOut = kFlash2Out<Pipe2, &Pipe2::PFLASH2O, kFlash2, 61>;
constexpr const auto& kFlashWIn = kTwoLiquidIn<Pipe2, VQ_PROPS_FLASH2W, &Pipe2::PFLASH2WI, kFlash2W, 75>;
constexpr const auto& kFlashWOut = kTwoLiquidOut<Pipe2, VQ_PROPS_FLASH2W, &Pipe2::PFLASH2WO, kFlash2W, 93>;
// Uses the same row template as the FLASH2W pair, with another property model and start, so an
// edit to that template changes both.
constexpr const auto& kFlash3In = kTwoLiquidIn<Pipe2, VQ_PROPS_FLASH3, &Pipe2::PFLASH3I, kFlash3, 112>;
constexpr const auto& kFlash3Out = kTwoLiquidOut<Pipe2, VQ_PROPS_FLASH3, &Pipe2::PFLASH3O, kFlash3, 130>;

// Guards the hand-written starts against a shared table gaining or losing rows. The last table
// starts at 130 with 19 rows, so it ends at 148 and leaves 149 free.
static_assert(vq_frame::NumberedFrom(1, kVapourIn) && vq_frame::NumberedFrom(6, kVapourOut) &&
              vq_frame::NumberedFrom(16, kLiquidOut) && vq_frame::NumberedFrom(34, kWaterOut) &&
              vq_frame::NumberedFrom(61, kFlashOut) && vq_frame::NumberedFrom(93, kFlashWOut) &&
              vq_frame::NumberedFrom(130, kFlash3Out) && std::size(kFlash3Out) == 19);

// Each tie is a group of its own, so equation 34 is in group 34; later statements such as 152 put
// many equations in one group.
int TieGroup(int number) { return number; }

}  // namespace
}  // namespace vq_pipe_cdp2

void VQ_PIPE_CDP2::PropertyTies(EquationSink& s) {
  using namespace vq_pipe_cdp2;
  // The loop compiles only because these four tables have the same type.
  for (const auto* rows : {&kVapourIn, &kVapourOut, &kLiquidIn, &kLiquidOut}) vq_frame::WalkTies(s, *this, *rows, TieGroup);
  vq_frame::WalkTies(s, *this, kWaterIn, TieGroup);
  vq_frame::WalkTies(s, *this, kWaterOut, TieGroup);
  vq_frame::WalkTies(s, *this, kFlashIn, TieGroup);
  vq_frame::WalkTies(s, *this, kFlashOut, TieGroup);
  vq_frame::WalkTies(s, *this, kFlashWIn, TieGroup);
  vq_frame::WalkTies(s, *this, kFlashWOut, TieGroup);
  vq_frame::WalkTies(s, *this, kFlash3In, TieGroup);
  vq_frame::WalkTies(s, *this, kFlash3Out, TieGroup);
  // Stated whatever the phases are, as the volumes and velocities depend on it. A diameter of 0.1
  // gives about 0.00785.
  s.eq(149, EquationName(149), AREA_PIPE - 0.25 * ((*PI * *DIAM) * *DIAM));
}
