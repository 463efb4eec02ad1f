// Statements 1 to 187: the inlet and outlet property models that the phases and the true-component
// decision choose, tied to the pipe's own state and property variables.
#include "models/pipe/pipe_ties.h"
#include "pipe_cdp3.h"

namespace vq_pipe_cdp3 {
namespace {

using namespace vq_pipe;
using Pipe3 = VQ_PIPE_CDP3;
using EFlash = VQ_PROPS_EFLASH;
using vq_frame::Tie;

// The tests by which the assignments give each pair of property-model arrays its element 1;
// TRUECOMPS is asked only where the phases make it matter.
template <const char* Phases>
bool PhasesAre(EquationSink& s, Pipe3& m) {
  // A table built on this test ignores TRUECOMPS, so its rows apply with true components on or
  // off.
  return s.Is(*m.VALIDPHASES, Phases);
}
// Both texts are template arguments, so every pair of phases and answer becomes a plain function
// whose address can stand in a constant table.
template <const char* Phases, const char* TrueComps>
bool PhasesWith(EquationSink& s, Pipe3& m) {
  // The order of the two tests matters: with vapour-only phases the first one fails, && stops
  // there and TRUECOMPS is not asked.
  return s.Is(*m.VALIDPHASES, Phases) && s.Is(m.TRUECOMPS, TrueComps);
}
// These are named arrays because a string literal cannot be a template argument, while an array
// with static storage can.
constexpr char kYes[] = "Yes", kNo[] = "No";

// These four phase choices have a single pair of tables each, with no electrolyte twin.
constexpr auto kVapour = &PhasesAre<kVapourOnly>, kWater = &PhasesAre<kLiquidFreeWater>,
               kFlash2W = &PhasesAre<kVapourLiquidFreeWater>, kFlash3 = &PhasesAre<kThreePhase>;
// Each phase choice here splits in two on TRUECOMPS. The two tests of a pair can never hold
// together, so a shared variable such as RHOL_IN is not tied to both property models at once.
constexpr auto kLiquid = &PhasesWith<kLiquidOnly, kNo>, kELiquid = &PhasesWith<kLiquidOnly, kYes>,
               kFlash2 = &PhasesWith<kVapourLiquid, kNo>, kEFlash2 = &PhasesWith<kVapourLiquid, kYes>;

// The number is the table's first statement: five rows from 1 end at 5, and the outlet goes on
// from 6.
constexpr const auto& kVapourIn = kOnePhaseIn<Pipe3, VQ_PROPS_VAPOR, &Pipe3::PVAPI, kVapour, 1, &Pipe3::RHOV_IN, &Pipe3::MWV>;
// No molar weight is passed here, so MWV is handed only to the inlet table of this pair.
constexpr const auto& kVapourOut = kOnePhaseOut<Pipe3, VQ_PROPS_VAPOR, &Pipe3::PVAPO, kVapour, 6, &Pipe3::RHOV_OUT>;
// Statements 11 to 15. The plain outlet starts at 21, not 16, because the electrolyte inlet takes
// 16 to 20.
constexpr const auto& kLiquidIn = kOnePhaseIn<Pipe3, VQ_PROPS_LIQUID, &Pipe3::PLIQI, kLiquid, 11, &Pipe3::RHOL_IN, &Pipe3::MWL>;
constexpr const auto& kLiquidOut = kOnePhaseOut<Pipe3, VQ_PROPS_LIQUID, &Pipe3::PLIQO, kLiquid, 21, &Pipe3::RHOL_OUT>;

// Statements 16 to 20 and 26 to 31: the electrolyte liquid; the inlet gives the feed, the outlet
// ties its liquid to the outlet's state and its generation rates to the pipe's.
constexpr vq_frame::TieRow<Pipe3> kELiquidIn[] = {
    Tie<&Pipe3::PELIQI, &EFlash::T, &Pipe3::T_IN>(16, kELiquid),
    Tie<&Pipe3::PELIQI, &EFlash::P, &Pipe3::P_IN>(17, kELiquid),
    Tie<&Pipe3::PELIQI, &EFlash::Z, &Pipe3::Z_IN>(18, kELiquid),
    Tie<&Pipe3::PELIQI, &EFlash::RHOL, &Pipe3::RHOL_IN>(19, kELiquid),
    Tie<&Pipe3::PELIQI, &EFlash::MWL, &Pipe3::MWL>(20, kELiquid),
};
// With a single liquid phase the outlet's overall composition and enthalpy are the liquid's own,
// so Z_OUT is tied to X and H_OUT to HL. There is no row for MWL, which the inlet table ties.
constexpr vq_frame::TieRow<Pipe3> kELiquidOut[] = {
    Tie<&Pipe3::PELIQO, &EFlash::T, &Pipe3::T_OUT>(26, kELiquid),
    Tie<&Pipe3::PELIQO, &EFlash::P, &Pipe3::P_OUT>(27, kELiquid),
    Tie<&Pipe3::PELIQO, &EFlash::X, &Pipe3::Z_OUT>(28, kELiquid),
    Tie<&Pipe3::PELIQO, &EFlash::HL, &Pipe3::H_OUT>(29, kELiquid),
    Tie<&Pipe3::PELIQO, &EFlash::RHOL, &Pipe3::RHOL_OUT>(30, kELiquid),
    Tie<&Pipe3::PELIQO, &EFlash::GEN, &Pipe3::GEN>(31, kELiquid),
};

constexpr const auto& kWaterIn = kFreeWaterIn<Pipe3, &Pipe3::PLIQWI, kWater, 32>;
constexpr const auto& kWaterOut = kFreeWaterOut<Pipe3, &Pipe3::PLIQWO, kWater, 45>;
// Statements 59 to 71; the electrolyte inlet takes 72 to 84 before the plain outlet starts at 85.
constexpr const auto& kFlashIn = kFlash2In<Pipe3, &Pipe3::PFLASH2I, kFlash2, 59>;
constexpr const auto& kFlashOut = kFlash2Out<Pipe3, &Pipe3::PFLASH2O, kFlash2, 85>;

// Statements 72 to 84 and 99 to 113: the electrolyte vapour-liquid flash; the inlet gives the
// feed, the outlet its mixture, and the outlet's generation rates.
constexpr vq_frame::TieRow<Pipe3> kEFlashIn[] = {
    Tie<&Pipe3::PEFLASH2I, &EFlash::T, &Pipe3::T_IN>(72, kEFlash2),
    Tie<&Pipe3::PEFLASH2I, &EFlash::P, &Pipe3::P_IN>(73, kEFlash2),
    Tie<&Pipe3::PEFLASH2I, &EFlash::Z, &Pipe3::Z_IN>(74, kEFlash2),
    Tie<&Pipe3::PEFLASH2I, &EFlash::X, &Pipe3::X_IN>(75, kEFlash2),
    Tie<&Pipe3::PEFLASH2I, &EFlash::Y, &Pipe3::Y_IN>(76, kEFlash2),
    Tie<&Pipe3::PEFLASH2I, &EFlash::LF, &Pipe3::LF_IN>(77, kEFlash2),
    Tie<&Pipe3::PEFLASH2I, &EFlash::VF, &Pipe3::VF_IN>(78, kEFlash2),
    Tie<&Pipe3::PEFLASH2I, &EFlash::HL, &Pipe3::HL_IN>(79, kEFlash2),
    Tie<&Pipe3::PEFLASH2I, &EFlash::HV, &Pipe3::HV_IN>(80, kEFlash2),
    Tie<&Pipe3::PEFLASH2I, &EFlash::RHOL, &Pipe3::RHOL_IN>(81, kEFlash2),
    Tie<&Pipe3::PEFLASH2I, &EFlash::RHOV, &Pipe3::RHOV_IN>(82, kEFlash2),
    Tie<&Pipe3::PEFLASH2I, &EFlash::MWL, &Pipe3::MWL>(83, kEFlash2),
    Tie<&Pipe3::PEFLASH2I, &EFlash::MWV, &Pipe3::MWV>(84, kEFlash2),
};
// Z_OUT is tied to ZT here, where the inlet ties Z_IN to Z. The weights go to MWL_OUT and MWV_OUT,
// apart from the inlet's MWL and MWV, so the two ends can differ.
constexpr vq_frame::TieRow<Pipe3> kEFlashOut[] = {
    Tie<&Pipe3::PEFLASH2O, &EFlash::T, &Pipe3::T_OUT>(99, kEFlash2),
    Tie<&Pipe3::PEFLASH2O, &EFlash::P, &Pipe3::P_OUT>(100, kEFlash2),
    Tie<&Pipe3::PEFLASH2O, &EFlash::ZT, &Pipe3::Z_OUT>(101, kEFlash2),
    Tie<&Pipe3::PEFLASH2O, &EFlash::X, &Pipe3::X_OUT>(102, kEFlash2),
    Tie<&Pipe3::PEFLASH2O, &EFlash::Y, &Pipe3::Y_OUT>(103, kEFlash2),
    Tie<&Pipe3::PEFLASH2O, &EFlash::LF, &Pipe3::LF_OUT>(104, kEFlash2),
    Tie<&Pipe3::PEFLASH2O, &EFlash::VF, &Pipe3::VF_OUT>(105, kEFlash2),
    Tie<&Pipe3::PEFLASH2O, &EFlash::H, &Pipe3::H_OUT>(106, kEFlash2),
    Tie<&Pipe3::PEFLASH2O, &EFlash::HL, &Pipe3::HL_OUT>(107, kEFlash2),
    Tie<&Pipe3::PEFLASH2O, &EFlash::HV, &Pipe3::HV_OUT>(108, kEFlash2),
    Tie<&Pipe3::PEFLASH2O, &EFlash::RHOL, &Pipe3::RHOL_OUT>(109, kEFlash2),
    Tie<&Pipe3::PEFLASH2O, &EFlash::RHOV, &Pipe3::RHOV_OUT>(110, kEFlash2),
    Tie<&Pipe3::PEFLASH2O, &EFlash::MWL, &Pipe3::MWL_OUT>(111, kEFlash2),
    Tie<&Pipe3::PEFLASH2O, &EFlash::MWV, &Pipe3::MWV_OUT>(112, kEFlash2),
    Tie<&Pipe3::PEFLASH2O, &EFlash::GEN, &Pipe3::GEN>(113, kEFlash2),
};

// One shared table shape serves both this model and the three-phase flash below; only the model
// class, the array, the test and the first number change.
constexpr const auto& kFlashWIn = kTwoLiquidIn<Pipe3, VQ_PROPS_FLASH2W, &Pipe3::PFLASH2WI, kFlash2W, 114>;
constexpr const auto& kFlashWOut = kTwoLiquidOut<Pipe3, VQ_PROPS_FLASH2W, &Pipe3::PFLASH2WO, kFlash2W, 132>;
constexpr const auto& kFlash3In = kTwoLiquidIn<Pipe3, VQ_PROPS_FLASH3, &Pipe3::PFLASH3I, kFlash3, 151>;
constexpr const auto& kFlash3Out = kTwoLiquidOut<Pipe3, VQ_PROPS_FLASH3, &Pipe3::PFLASH3O, kFlash3, 169>;

// A row added, dropped or misnumbered in the electrolyte tables stops the build here. The last
// table is also held to 19 rows, so that 169 + 19 - 1 ends at statement 187.
static_assert(vq_frame::NumberedFrom(16, kELiquidIn) && vq_frame::NumberedFrom(26, kELiquidOut) &&
              vq_frame::NumberedFrom(72, kEFlashIn) && vq_frame::NumberedFrom(99, kEFlashOut) &&
              vq_frame::NumberedFrom(169, kFlash3Out) && std::size(kFlash3Out) == 19);

// Each statement is its own group: the number comes back unchanged.
int TieGroup(int number) { return number; }

}  // namespace
}  // namespace vq_pipe_cdp3

// Walks all the tables in rising statement order, whatever the phases; the test carried by each
// row picks the property model. A new table belongs at the place its first number gives it.
void VQ_PIPE_CDP3::PropertyTies(EquationSink& s) {
  using namespace vq_pipe_cdp3;
  // The liquid and two-phase pairs interleave with their electrolyte twins.
  for (const auto* rows : {&kVapourIn, &kVapourOut, &kLiquidIn, &kELiquidIn, &kLiquidOut}) vq_frame::WalkTies(s, *this, *rows, TieGroup);
  // This table has six rows where the five above have five each. Its array type therefore differs,
  // and it cannot join the braced list of the loop.
  vq_frame::WalkTies(s, *this, kELiquidOut, TieGroup);
  vq_frame::WalkTies(s, *this, kWaterIn, TieGroup);
  vq_frame::WalkTies(s, *this, kWaterOut, TieGroup);
  vq_frame::WalkTies(s, *this, kFlashIn, TieGroup);
  vq_frame::WalkTies(s, *this, kEFlashIn, TieGroup);
  vq_frame::WalkTies(s, *this, kFlashOut, TieGroup);
  vq_frame::WalkTies(s, *this, kEFlashOut, TieGroup);
  vq_frame::WalkTies(s, *this, kFlashWIn, TieGroup);
  vq_frame::WalkTies(s, *this, kFlashWOut, TieGroup);
  vq_frame::WalkTies(s, *this, kFlash3In, TieGroup);
  vq_frame::WalkTies(s, *this, kFlash3Out, TieGroup);
}
