// The property-model ties the lumped pipes state alike: each family of host property model
// tied to the pipe's inlet or outlet state, as a run of rows numbered from `First` under the
// test `Holds` by which the assignments give the array its element. An inlet model has no
// mixture-enthalpy tie; the pipes number each end of a pair on its own.
#pragma once
#include "kelbrin_models.h"
#include "ties.h"

namespace vq_pipe {

// Pairs the members of a host property model with a pipe's own variables in tables fixed at
// compile time, one row to a pair. A pipe picks the table for its model and passes the array, the
// test and the first row number as template arguments, so one test stands in every row of a run.
// Holds is the type that TieRow gives this test. Offsets climb by one without a gap, so the first
// number free after a run is First plus its row count. Inlet weights go to unsuffixed pipe members
// such as MWL, outlet weights to suffixed ones such as MWL_OUT.
template <class Pipe>
using Holds = typename vq_frame::TieRow<Pipe>::Holds;

// A single phase: the phase's own density and weight at the inlet, no weight at the outlet.
template <class Pipe, class Model, auto In, Holds<Pipe> H, int First, auto Density, auto Weight>
constexpr vq_frame::TieRow<Pipe> kOnePhaseIn[] = {
    vq_frame::Tie<In, &Model::T, &Pipe::T_IN>(First, H),
    vq_frame::Tie<In, &Model::P, &Pipe::P_IN>(First + 1, H),
    vq_frame::Tie<In, &Model::Z, &Pipe::Z_IN>(First + 2, H),
    vq_frame::Tie<In, &Model::RHO, Density>(First + 3, H),
    vq_frame::Tie<In, &Model::MW, Weight>(First + 4, H),
};
// Density is a member pointer the pipe passes in, so one table serves vapour and liquid although
// each keeps its density in a different variable. The enthalpy row takes the fourth place and
// moves the density back by one: with First at 20, row 23 is the density at the inlet but the
// enthalpy here, and the density is row 24. Both runs are five rows long, so equal length does not
// mean equal offsets.
template <class Pipe, class Model, auto Out, Holds<Pipe> H, int First, auto Density>
constexpr vq_frame::TieRow<Pipe> kOnePhaseOut[] = {
    vq_frame::Tie<Out, &Model::T, &Pipe::T_OUT>(First, H),
    vq_frame::Tie<Out, &Model::P, &Pipe::P_OUT>(First + 1, H),
    vq_frame::Tie<Out, &Model::Z, &Pipe::Z_OUT>(First + 2, H),
    vq_frame::Tie<Out, &Model::H, &Pipe::H_OUT>(First + 3, H),
    vq_frame::Tie<Out, &Model::RHO, Density>(First + 4, H),
};

// The liquid with free water: both liquids' weights at both ends.
template <class Pipe, auto In, Holds<Pipe> H, int First>
constexpr vq_frame::TieRow<Pipe> kFreeWaterIn[] = {
    vq_frame::Tie<In, &VQ_PROPS_LWE::T, &Pipe::T_IN>(First, H),
    vq_frame::Tie<In, &VQ_PROPS_LWE::P, &Pipe::P_IN>(First + 1, H),
    vq_frame::Tie<In, &VQ_PROPS_LWE::Z, &Pipe::Z_IN>(First + 2, H),
    vq_frame::Tie<In, &VQ_PROPS_LWE::X1, &Pipe::X1_IN>(First + 3, H),
    vq_frame::Tie<In, &VQ_PROPS_LWE::X2, &Pipe::X2_IN>(First + 4, H),
    vq_frame::Tie<In, &VQ_PROPS_LWE::LF1, &Pipe::LF1_IN>(First + 5, H),
    vq_frame::Tie<In, &VQ_PROPS_LWE::LF2, &Pipe::LF2_IN>(First + 6, H),
    vq_frame::Tie<In, &VQ_PROPS_LWE::HL1, &Pipe::HL1_IN>(First + 7, H),
    vq_frame::Tie<In, &VQ_PROPS_LWE::HL2, &Pipe::HL2_IN>(First + 8, H),
    vq_frame::Tie<In, &VQ_PROPS_LWE::RHOL1, &Pipe::RHOL1_IN>(First + 9, H),
    vq_frame::Tie<In, &VQ_PROPS_LWE::RHOL2, &Pipe::RHOL2_IN>(First + 10, H),
    vq_frame::Tie<In, &VQ_PROPS_LWE::MWL1, &Pipe::MWL1>(First + 11, H),
    vq_frame::Tie<In, &VQ_PROPS_LWE::MWL2, &Pipe::MWL2>(First + 12, H),
};
// The enthalpy row at First + 7 pushes each later row one place behind its inlet twin, so this run
// has 14 rows against 13. With First at 40 it covers 40 to 53, and HL1 is row 48 where an inlet
// run from 40 has it at 47. A row added in the middle must renumber those below it and moves the
// first number free after the run. The model is named outright, so its member names are checked
// even before a pipe uses the table.
template <class Pipe, auto Out, Holds<Pipe> H, int First>
constexpr vq_frame::TieRow<Pipe> kFreeWaterOut[] = {
    vq_frame::Tie<Out, &VQ_PROPS_LWE::T, &Pipe::T_OUT>(First, H),
    vq_frame::Tie<Out, &VQ_PROPS_LWE::P, &Pipe::P_OUT>(First + 1, H),
    vq_frame::Tie<Out, &VQ_PROPS_LWE::Z, &Pipe::Z_OUT>(First + 2, H),
    vq_frame::Tie<Out, &VQ_PROPS_LWE::X1, &Pipe::X1_OUT>(First + 3, H),
    vq_frame::Tie<Out, &VQ_PROPS_LWE::X2, &Pipe::X2_OUT>(First + 4, H),
    vq_frame::Tie<Out, &VQ_PROPS_LWE::LF1, &Pipe::LF1_OUT>(First + 5, H),
    vq_frame::Tie<Out, &VQ_PROPS_LWE::LF2, &Pipe::LF2_OUT>(First + 6, H),
    vq_frame::Tie<Out, &VQ_PROPS_LWE::H, &Pipe::H_OUT>(First + 7, H),
    vq_frame::Tie<Out, &VQ_PROPS_LWE::HL1, &Pipe::HL1_OUT>(First + 8, H),
    vq_frame::Tie<Out, &VQ_PROPS_LWE::HL2, &Pipe::HL2_OUT>(First + 9, H),
    vq_frame::Tie<Out, &VQ_PROPS_LWE::RHOL1, &Pipe::RHOL1_OUT>(First + 10, H),
    vq_frame::Tie<Out, &VQ_PROPS_LWE::RHOL2, &Pipe::RHOL2_OUT>(First + 11, H),
    vq_frame::Tie<Out, &VQ_PROPS_LWE::MWL1, &Pipe::MWL1_OUT>(First + 12, H),
    vq_frame::Tie<Out, &VQ_PROPS_LWE::MWL2, &Pipe::MWL2_OUT>(First + 13, H),
};

// The vapour-liquid flash: the liquid's weight before the vapour's.
template <class Pipe, auto In, Holds<Pipe> H, int First>
constexpr vq_frame::TieRow<Pipe> kFlash2In[] = {
    vq_frame::Tie<In, &VQ_PROPS_FLASH2::T, &Pipe::T_IN>(First, H),
    vq_frame::Tie<In, &VQ_PROPS_FLASH2::P, &Pipe::P_IN>(First + 1, H),
    vq_frame::Tie<In, &VQ_PROPS_FLASH2::Z, &Pipe::Z_IN>(First + 2, H),
    vq_frame::Tie<In, &VQ_PROPS_FLASH2::X, &Pipe::X_IN>(First + 3, H),
    vq_frame::Tie<In, &VQ_PROPS_FLASH2::Y, &Pipe::Y_IN>(First + 4, H),
    vq_frame::Tie<In, &VQ_PROPS_FLASH2::LF, &Pipe::LF_IN>(First + 5, H),
    vq_frame::Tie<In, &VQ_PROPS_FLASH2::VF, &Pipe::VF_IN>(First + 6, H),
    vq_frame::Tie<In, &VQ_PROPS_FLASH2::HL, &Pipe::HL_IN>(First + 7, H),
    vq_frame::Tie<In, &VQ_PROPS_FLASH2::HV, &Pipe::HV_IN>(First + 8, H),
    vq_frame::Tie<In, &VQ_PROPS_FLASH2::RHOL, &Pipe::RHOL_IN>(First + 9, H),
    vq_frame::Tie<In, &VQ_PROPS_FLASH2::RHOV, &Pipe::RHOV_IN>(First + 10, H),
    vq_frame::Tie<In, &VQ_PROPS_FLASH2::MWL, &Pipe::MWL>(First + 11, H),
    vq_frame::Tie<In, &VQ_PROPS_FLASH2::MWV, &Pipe::MWV>(First + 12, H),
};
// Has 14 rows, with the enthalpy at First + 7 between the phase fractions and the phase
// enthalpies. With First at 60 the liquid's weight is row 72 and the vapour's row 73, the reverse
// of the order in the two-liquid tables, so rows cannot be copied across by position. The run
// fills T_OUT, P_OUT, X_OUT, Y_OUT, LF_OUT and RHOL_OUT, which PhaseTransport reads for a mixed
// flow, but not RHO_OUT or MW_OUT, which it reads too.
template <class Pipe, auto Out, Holds<Pipe> H, int First>
constexpr vq_frame::TieRow<Pipe> kFlash2Out[] = {
    vq_frame::Tie<Out, &VQ_PROPS_FLASH2::T, &Pipe::T_OUT>(First, H),
    vq_frame::Tie<Out, &VQ_PROPS_FLASH2::P, &Pipe::P_OUT>(First + 1, H),
    vq_frame::Tie<Out, &VQ_PROPS_FLASH2::Z, &Pipe::Z_OUT>(First + 2, H),
    vq_frame::Tie<Out, &VQ_PROPS_FLASH2::X, &Pipe::X_OUT>(First + 3, H),
    vq_frame::Tie<Out, &VQ_PROPS_FLASH2::Y, &Pipe::Y_OUT>(First + 4, H),
    vq_frame::Tie<Out, &VQ_PROPS_FLASH2::LF, &Pipe::LF_OUT>(First + 5, H),
    vq_frame::Tie<Out, &VQ_PROPS_FLASH2::VF, &Pipe::VF_OUT>(First + 6, H),
    vq_frame::Tie<Out, &VQ_PROPS_FLASH2::H, &Pipe::H_OUT>(First + 7, H),
    vq_frame::Tie<Out, &VQ_PROPS_FLASH2::HL, &Pipe::HL_OUT>(First + 8, H),
    vq_frame::Tie<Out, &VQ_PROPS_FLASH2::HV, &Pipe::HV_OUT>(First + 9, H),
    vq_frame::Tie<Out, &VQ_PROPS_FLASH2::RHOL, &Pipe::RHOL_OUT>(First + 10, H),
    vq_frame::Tie<Out, &VQ_PROPS_FLASH2::RHOV, &Pipe::RHOV_OUT>(First + 11, H),
    vq_frame::Tie<Out, &VQ_PROPS_FLASH2::MWL, &Pipe::MWL_OUT>(First + 12, H),
    vq_frame::Tie<Out, &VQ_PROPS_FLASH2::MWV, &Pipe::MWV_OUT>(First + 13, H),
};

// The flash with free water and the three-phase flash carry the same members and are tied
// alike; the vapour's weight before the liquids'.
template <class Pipe, class Model, auto In, Holds<Pipe> H, int First>
constexpr vq_frame::TieRow<Pipe> kTwoLiquidIn[] = {
    vq_frame::Tie<In, &Model::T, &Pipe::T_IN>(First, H),
    vq_frame::Tie<In, &Model::P, &Pipe::P_IN>(First + 1, H),
    vq_frame::Tie<In, &Model::Z, &Pipe::Z_IN>(First + 2, H),
    vq_frame::Tie<In, &Model::X1, &Pipe::X1_IN>(First + 3, H),
    vq_frame::Tie<In, &Model::X2, &Pipe::X2_IN>(First + 4, H),
    vq_frame::Tie<In, &Model::Y, &Pipe::Y_IN>(First + 5, H),
    vq_frame::Tie<In, &Model::LF1, &Pipe::LF1_IN>(First + 6, H),
    vq_frame::Tie<In, &Model::LF2, &Pipe::LF2_IN>(First + 7, H),
    vq_frame::Tie<In, &Model::VF, &Pipe::VF_IN>(First + 8, H),
    vq_frame::Tie<In, &Model::HL1, &Pipe::HL1_IN>(First + 9, H),
    vq_frame::Tie<In, &Model::HL2, &Pipe::HL2_IN>(First + 10, H),
    vq_frame::Tie<In, &Model::HV, &Pipe::HV_IN>(First + 11, H),
    vq_frame::Tie<In, &Model::RHOL1, &Pipe::RHOL1_IN>(First + 12, H),
    vq_frame::Tie<In, &Model::RHOL2, &Pipe::RHOL2_IN>(First + 13, H),
    vq_frame::Tie<In, &Model::RHOV, &Pipe::RHOV_IN>(First + 14, H),
    vq_frame::Tie<In, &Model::MWV, &Pipe::MWV>(First + 15, H),
    vq_frame::Tie<In, &Model::MWL1, &Pipe::MWL1>(First + 16, H),
    vq_frame::Tie<In, &Model::MWL2, &Pipe::MWL2>(First + 17, H),
};
// The longest run, 19 rows against 18 at the inlet, because the enthalpy comes in at First + 9.
// With First at 80 the enthalpy is row 89, the vapour's weight row 96 and the second liquid's
// weight row 98, so another run can start at 99. Model may be any type with these member names;
// one that lacks a name fails to compile when a pipe uses the table. The two liquids stay apart
// here: no row sets X_OUT, LF_OUT or RHOL_OUT, the single-liquid values PhaseTransport reads for a
// mixed flow.
template <class Pipe, class Model, auto Out, Holds<Pipe> H, int First>
constexpr vq_frame::TieRow<Pipe> kTwoLiquidOut[] = {
    vq_frame::Tie<Out, &Model::T, &Pipe::T_OUT>(First, H),
    vq_frame::Tie<Out, &Model::P, &Pipe::P_OUT>(First + 1, H),
    vq_frame::Tie<Out, &Model::Z, &Pipe::Z_OUT>(First + 2, H),
    vq_frame::Tie<Out, &Model::X1, &Pipe::X1_OUT>(First + 3, H),
    vq_frame::Tie<Out, &Model::X2, &Pipe::X2_OUT>(First + 4, H),
    vq_frame::Tie<Out, &Model::Y, &Pipe::Y_OUT>(First + 5, H),
    vq_frame::Tie<Out, &Model::LF1, &Pipe::LF1_OUT>(First + 6, H),
    vq_frame::Tie<Out, &Model::LF2, &Pipe::LF2_OUT>(First + 7, H),
    vq_frame::Tie<Out, &Model::VF, &Pipe::VF_OUT>(First + 8, H),
    vq_frame::Tie<Out, &Model::H, &Pipe::H_OUT>(First + 9, H),
    vq_frame::Tie<Out, &Model::HL1, &Pipe::HL1_OUT>(First + 10, H),
    vq_frame::Tie<Out, &Model::HL2, &Pipe::HL2_OUT>(First + 11, H),
    vq_frame::Tie<Out, &Model::HV, &Pipe::HV_OUT>(First + 12, H),
    vq_frame::Tie<Out, &Model::RHOL1, &Pipe::RHOL1_OUT>(First + 13, H),
    vq_frame::Tie<Out, &Model::RHOL2, &Pipe::RHOL2_OUT>(First + 14, H),
    vq_frame::Tie<Out, &Model::RHOV, &Pipe::RHOV_OUT>(First + 15, H),
    vq_frame::Tie<Out, &Model::MWV, &Pipe::MWV_OUT>(First + 16, H),
    vq_frame::Tie<Out, &Model::MWL1, &Pipe::MWL1_OUT>(First + 17, H),
    vq_frame::Tie<Out, &Model::MWL2, &Pipe::MWL2_OUT>(First + 18, H),
};

}  // namespace vq_pipe
