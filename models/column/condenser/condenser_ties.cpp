// Statements 1 to 57 of the rigorous column's condenser: its state, phases and outlet tied to the
// one flash sub-model that the valid phases and true components select, one table row a statement.
#include "condenser.h"
#include "models/column/column_shared.h"
#include "ties.h"

using Cond = VQ_CONDENSER;

namespace {

using F2 = VQ_PROPS_FLASH2;
using EF = VQ_PROPS_EFLASH;
using F3 = VQ_PROPS_FLASH3;
using FW = VQ_PROPS_FLASH2W;
using Port = VQ_MATERIALPORT;
using Row = vq_frame::TieRow<Cond>;
using vq_frame::Tie;

// The tests by which the assignments give each flash array its element 1.
constexpr Row::Holds kFlash = &vq_column::FlashHolds<Cond, vq_column::kTwoPhase, vq_column::kNo>,
                     kElectrolyte = &vq_column::FlashHolds<Cond, vq_column::kTwoPhase, vq_column::kYes>,
                     kLiquidLiquid = &vq_column::FlashHolds<Cond, vq_column::kThreePhase, nullptr>,
                     kWater = &vq_column::FlashHolds<Cond, vq_column::kFreeWater, nullptr>;

// The outlet's fractions run over the outlet's list, every other array over the condenser's.
constexpr Row kTwoPhaseTies[] = {
    Tie<&Cond::PFLASH2, &F2::T, &Cond::T>(1, kFlash),
    Tie<&Cond::PFLASH2, &F2::P, &Cond::P>(2, kFlash),
    Tie<&Cond::PFLASH2, &F2::Y, &Cond::Y>(3, kFlash),
    Tie<&Cond::PFLASH2, &F2::X, &Cond::X>(4, kFlash),
    Tie<&Cond::PFLASH2, &F2::Z, &Cond::LIQOUT, &Port::Z>(5, kFlash),
    Tie<&Cond::PFLASH2, &F2::H, &Cond::LIQOUT, &Port::H>(6, kFlash),
    Tie<&Cond::PFLASH2, &F2::LF, &Cond::LF>(7, kFlash),
    Tie<&Cond::PFLASH2, &F2::VF, &Cond::VF>(8, kFlash),
    Tie<&Cond::PFLASH2, &F2::MWV, &Cond::MWV>(9, kFlash),
    Tie<&Cond::PFLASH2, &F2::MWL, &Cond::MWL>(10, kFlash),
    Tie<&Cond::PFLASH2, &F2::RHOV, &Cond::RHOV>(11, kFlash),
    Tie<&Cond::PFLASH2, &F2::RHOL, &Cond::RHOL>(12, kFlash),
    Tie<&Cond::PEFLASH2, &EF::T, &Cond::T>(13, kElectrolyte),
    Tie<&Cond::PEFLASH2, &EF::P, &Cond::P>(14, kElectrolyte),
    Tie<&Cond::PEFLASH2, &EF::Y, &Cond::Y>(15, kElectrolyte),
    Tie<&Cond::PEFLASH2, &EF::X, &Cond::X>(16, kElectrolyte),
    Tie<&Cond::PEFLASH2, &EF::ZT, &Cond::LIQOUT, &Port::Z>(17, kElectrolyte),
    Tie<&Cond::PEFLASH2, &EF::H, &Cond::LIQOUT, &Port::H>(18, kElectrolyte),
    Tie<&Cond::PEFLASH2, &EF::LF, &Cond::LF>(19, kElectrolyte),
    Tie<&Cond::PEFLASH2, &EF::VF, &Cond::VF>(20, kElectrolyte),
    Tie<&Cond::PEFLASH2, &EF::MWV, &Cond::MWV>(21, kElectrolyte),
    Tie<&Cond::PEFLASH2, &EF::MWL, &Cond::MWL>(22, kElectrolyte),
    Tie<&Cond::PEFLASH2, &EF::RHOV, &Cond::RHOV>(23, kElectrolyte),
    Tie<&Cond::PEFLASH2, &EF::RHOL, &Cond::RHOL>(24, kElectrolyte),
    Tie<&Cond::PEFLASH2, &EF::GEN, &Cond::GEN>(25, kElectrolyte),
};

// The two flashes with two liquids have the same members: one list of rows, numbered from its first.
template <class Flash, auto Array, Row::Holds Test, int First>
constexpr Row kTwoLiquidTies[] = {
    Tie<Array, &Flash::T, &Cond::T>(First, Test),
    Tie<Array, &Flash::P, &Cond::P>(First + 1, Test),
    Tie<Array, &Flash::Y, &Cond::Y>(First + 2, Test),
    Tie<Array, &Flash::X1, &Cond::X1>(First + 3, Test),
    Tie<Array, &Flash::X2, &Cond::X2>(First + 4, Test),
    Tie<Array, &Flash::Z, &Cond::LIQOUT, &Port::Z>(First + 5, Test),
    Tie<Array, &Flash::H, &Cond::LIQOUT, &Port::H>(First + 6, Test),
    Tie<Array, &Flash::LF1, &Cond::LF1>(First + 7, Test),
    Tie<Array, &Flash::LF2, &Cond::LF2>(First + 8, Test),
    Tie<Array, &Flash::VF, &Cond::VF>(First + 9, Test),
    Tie<Array, &Flash::MWV, &Cond::MWV>(First + 10, Test),
    Tie<Array, &Flash::MWL1, &Cond::MWL1>(First + 11, Test),
    Tie<Array, &Flash::MWL2, &Cond::MWL2>(First + 12, Test),
    Tie<Array, &Flash::RHOV, &Cond::RHOV>(First + 13, Test),
    Tie<Array, &Flash::RHOL1, &Cond::RHOL1>(First + 14, Test),
    Tie<Array, &Flash::RHOL2, &Cond::RHOL2>(First + 15, Test),
};
constexpr const auto& kLiquidLiquidTies = kTwoLiquidTies<F3, &Cond::PFLASH3, kLiquidLiquid, 26>;
constexpr const auto& kWaterTies = kTwoLiquidTies<FW, &Cond::PFLASH2W, kWater, 42>;

static_assert(vq_frame::NumberedFrom(1, kTwoPhaseTies) && vq_frame::NumberedFrom(26, kLiquidLiquidTies) &&
              vq_frame::NumberedFrom(42, kWaterTies) && std::size(kWaterTies) == 16);

int Group(int number) { return number; }

}  // namespace

void Cond::FlashTies(EquationSink& s) {
  vq_frame::WalkTies(s, *this, kTwoPhaseTies, &Group);
  vq_frame::WalkTies(s, *this, kLiquidLiquidTies, &Group);
  vq_frame::WalkTies(s, *this, kWaterTies, &Group);
}
