// The second discretised pipe's statements 194 to 271: each node's property model tied to the
// node's state, one family of ties for each valid-phases text, the scalars first and then the
// compositions component by component.
#include "models/pipe/pipe_node_ties.h"
#include "pipe_int2_late.h"

namespace vq_pipe_int2::ties {
namespace {

using vq_pipe::AtNode;
using vq_pipe::NodeComposition;
using vq_pipe::NodeTie;
using namespace vq_pipe::models;

// The text is a template argument rather than a run-time one, so each instance is a plain function
// of the sink and the pipe. That lets a constexpr row name it as its condition with nothing to
// capture.
template <const char* Text>
bool Family(EquationSink& s, P& m) {
  return Phases(s, m, Text);
}

// Each row pairs a role of the property model with the node array it is tied to, then gives the
// statement number and the condition. With vapour alone, the model's density and molar weight go
// to the vapour arrays RHOV_ and MWV_, but its enthalpy and composition go to the mixture's H_ and
// Z_, since the one phase is the whole stream.
constexpr vq_frame::TieRow<P> kVapourTies[] = {
    NodeTie<&P::PVAP_, &Vap::T, AtNode<&P::T_>>(194, Family<vq_pipe::kVapourOnly>),
    NodeTie<&P::PVAP_, &Vap::P, AtNode<&P::P_>>(195, Family<vq_pipe::kVapourOnly>),
    NodeTie<&P::PVAP_, &Vap::H, AtNode<&P::H_>>(196, Family<vq_pipe::kVapourOnly>),
    NodeTie<&P::PVAP_, &Vap::RHO, AtNode<&P::RHOV_>>(197, Family<vq_pipe::kVapourOnly>),
    NodeTie<&P::PVAP_, &Vap::MW, AtNode<&P::MWV_>>(198, Family<vq_pipe::kVapourOnly>),
    NodeComposition<&P::PVAP_, &Vap::Z, &P::Z_>(199, Family<vq_pipe::kVapourOnly>),
};
// The same six roles as for vapour, in the same order, with density and molar weight tied to the
// liquid arrays RHOL_ and MWL_. Enthalpy and composition again go to H_ and Z_.
constexpr vq_frame::TieRow<P> kLiquidTies[] = {
    NodeTie<&P::PLIQ_, &Liq::T, AtNode<&P::T_>>(200, Family<vq_pipe::kLiquidOnly>),
    NodeTie<&P::PLIQ_, &Liq::P, AtNode<&P::P_>>(201, Family<vq_pipe::kLiquidOnly>),
    NodeTie<&P::PLIQ_, &Liq::H, AtNode<&P::H_>>(202, Family<vq_pipe::kLiquidOnly>),
    NodeTie<&P::PLIQ_, &Liq::RHO, AtNode<&P::RHOL_>>(203, Family<vq_pipe::kLiquidOnly>),
    NodeTie<&P::PLIQ_, &Liq::MW, AtNode<&P::MWL_>>(204, Family<vq_pipe::kLiquidOnly>),
    NodeComposition<&P::PLIQ_, &Liq::Z, &P::Z_>(205, Family<vq_pipe::kLiquidOnly>),
};
// The two liquids' enthalpies come before the mixture's, the fractions after it.
constexpr vq_frame::TieRow<P> kFreeWaterTies[] = {
    NodeTie<&P::PLIQW_, &Lwe::T, AtNode<&P::T_>>(206, Family<vq_pipe::kLiquidFreeWater>),
    NodeTie<&P::PLIQW_, &Lwe::P, AtNode<&P::P_>>(207, Family<vq_pipe::kLiquidFreeWater>),
    NodeTie<&P::PLIQW_, &Lwe::HL1, AtNode<&P::HL1_>>(208, Family<vq_pipe::kLiquidFreeWater>),
    NodeTie<&P::PLIQW_, &Lwe::HL2, AtNode<&P::HL2_>>(209, Family<vq_pipe::kLiquidFreeWater>),
    NodeTie<&P::PLIQW_, &Lwe::H, AtNode<&P::H_>>(210, Family<vq_pipe::kLiquidFreeWater>),
    NodeTie<&P::PLIQW_, &Lwe::LF1, AtNode<&P::LF1_>>(211, Family<vq_pipe::kLiquidFreeWater>),
    NodeTie<&P::PLIQW_, &Lwe::LF2, AtNode<&P::LF2_>>(212, Family<vq_pipe::kLiquidFreeWater>),
    NodeTie<&P::PLIQW_, &Lwe::RHOL1, AtNode<&P::RHOL1_>>(213, Family<vq_pipe::kLiquidFreeWater>),
    NodeTie<&P::PLIQW_, &Lwe::RHOL2, AtNode<&P::RHOL2_>>(214, Family<vq_pipe::kLiquidFreeWater>),
    NodeTie<&P::PLIQW_, &Lwe::MWL1, AtNode<&P::MWL1_>>(215, Family<vq_pipe::kLiquidFreeWater>),
    NodeTie<&P::PLIQW_, &Lwe::MWL2, AtNode<&P::MWL2_>>(216, Family<vq_pipe::kLiquidFreeWater>),
    NodeComposition<&P::PLIQW_, &Lwe::Z, &P::Z_>(217, Family<vq_pipe::kLiquidFreeWater>),
    NodeComposition<&P::PLIQW_, &Lwe::X1, &P::X1_>(218, Family<vq_pipe::kLiquidFreeWater>),
    NodeComposition<&P::PLIQW_, &Lwe::X2, &P::X2_>(219, Family<vq_pipe::kLiquidFreeWater>),
};
// Here the mixture's enthalpy comes before those of the phases, and the phase fractions come
// before both, unlike the free-water rows. Position and number go together, so the rows can't be
// reordered to match without renumbering. The mixture, liquid and vapour compositions close the
// table as 231, 232 and 233.
constexpr vq_frame::TieRow<P> kFlash2Ties[] = {
    NodeTie<&P::PFLASH2_, &F2::T, AtNode<&P::T_>>(220, Family<vq_pipe::kVapourLiquid>),
    NodeTie<&P::PFLASH2_, &F2::P, AtNode<&P::P_>>(221, Family<vq_pipe::kVapourLiquid>),
    NodeTie<&P::PFLASH2_, &F2::LF, AtNode<&P::LF_>>(222, Family<vq_pipe::kVapourLiquid>),
    NodeTie<&P::PFLASH2_, &F2::VF, AtNode<&P::VF_>>(223, Family<vq_pipe::kVapourLiquid>),
    NodeTie<&P::PFLASH2_, &F2::H, AtNode<&P::H_>>(224, Family<vq_pipe::kVapourLiquid>),
    NodeTie<&P::PFLASH2_, &F2::HL, AtNode<&P::HL_>>(225, Family<vq_pipe::kVapourLiquid>),
    NodeTie<&P::PFLASH2_, &F2::HV, AtNode<&P::HV_>>(226, Family<vq_pipe::kVapourLiquid>),
    NodeTie<&P::PFLASH2_, &F2::RHOL, AtNode<&P::RHOL_>>(227, Family<vq_pipe::kVapourLiquid>),
    NodeTie<&P::PFLASH2_, &F2::RHOV, AtNode<&P::RHOV_>>(228, Family<vq_pipe::kVapourLiquid>),
    NodeTie<&P::PFLASH2_, &F2::MWL, AtNode<&P::MWL_>>(229, Family<vq_pipe::kVapourLiquid>),
    NodeTie<&P::PFLASH2_, &F2::MWV, AtNode<&P::MWV_>>(230, Family<vq_pipe::kVapourLiquid>),
    NodeComposition<&P::PFLASH2_, &F2::Z, &P::Z_>(231, Family<vq_pipe::kVapourLiquid>),
    NodeComposition<&P::PFLASH2_, &F2::X, &P::X_>(232, Family<vq_pipe::kVapourLiquid>),
    NodeComposition<&P::PFLASH2_, &F2::Y, &P::Y_>(233, Family<vq_pipe::kVapourLiquid>),
};
// The three-phase flashes bind the same nineteen roles, each on its own array from `First`.
template <auto A, class F, const char* Text, int First>
constexpr vq_frame::TieRow<P> kThreePhaseTies[] = {
    NodeTie<A, &F::T, AtNode<&P::T_>>(First, Family<Text>),
    NodeTie<A, &F::P, AtNode<&P::P_>>(First + 1, Family<Text>),
    NodeTie<A, &F::LF1, AtNode<&P::LF1_>>(First + 2, Family<Text>),
    NodeTie<A, &F::LF2, AtNode<&P::LF2_>>(First + 3, Family<Text>),
    NodeTie<A, &F::VF, AtNode<&P::VF_>>(First + 4, Family<Text>),
    NodeTie<A, &F::H, AtNode<&P::H_>>(First + 5, Family<Text>),
    NodeTie<A, &F::HL1, AtNode<&P::HL1_>>(First + 6, Family<Text>),
    NodeTie<A, &F::HL2, AtNode<&P::HL2_>>(First + 7, Family<Text>),
    NodeTie<A, &F::HV, AtNode<&P::HV_>>(First + 8, Family<Text>),
    NodeTie<A, &F::RHOL1, AtNode<&P::RHOL1_>>(First + 9, Family<Text>),
    NodeTie<A, &F::RHOL2, AtNode<&P::RHOL2_>>(First + 10, Family<Text>),
    NodeTie<A, &F::RHOV, AtNode<&P::RHOV_>>(First + 11, Family<Text>),
    NodeTie<A, &F::MWL1, AtNode<&P::MWL1_>>(First + 12, Family<Text>),
    NodeTie<A, &F::MWL2, AtNode<&P::MWL2_>>(First + 13, Family<Text>),
    NodeTie<A, &F::MWV, AtNode<&P::MWV_>>(First + 14, Family<Text>),
    NodeComposition<A, &F::Z, &P::Z_>(First + 15, Family<Text>),
    NodeComposition<A, &F::X1, &P::X1_>(First + 16, Family<Text>),
    NodeComposition<A, &F::X2, &P::X2_>(First + 17, Family<Text>),
    NodeComposition<A, &F::Y, &P::Y_>(First + 18, Family<Text>),
};
// The rows run from 234 to 234 + 18 = 252, which is why the next table starts at 253. Binding a
// reference keeps the array type, so EachNode can still deduce the row count.
constexpr auto& kFlash3Ties = kThreePhaseTies<&P::PFLASH3_, F3, vq_pipe::kThreePhase, 234>;
// The array, the model type and the text have to change together: the type supplies the role
// pointers for the elements of that array, and the text decides when the rows apply. The last row
// is 253 + 18 = 271.
constexpr auto& kFlash2WTies = kThreePhaseTies<&P::PFLASH2W_, F2W, vq_pipe::kVapourLiquidFreeWater, 253>;
// Each start is the one before it plus that table's row count: 194 + 6 = 200, 200 + 6 = 206, 206 +
// 14 = 220, 220 + 14 = 234 and 234 + 19 = 253. A row added to one table therefore shifts the start
// of each later table, both in its rows and in this check, and a mismatch stops the build.
static_assert(vq_frame::NumberedFrom(194, kVapourTies) && vq_frame::NumberedFrom(200, kLiquidTies) &&
              vq_frame::NumberedFrom(206, kFreeWaterTies) && vq_frame::NumberedFrom(220, kFlash2Ties) &&
              vq_frame::NumberedFrom(234, kFlash3Ties) && vq_frame::NumberedFrom(253, kFlash2WTies));

// Taking the table by reference to an array of N rows lets one function serve tables of 6, 14 and
// 19 rows without a separate length that could go out of step.
template <std::size_t N>
void EachNode(EquationSink& s, P& m, const vq_frame::TieRow<P> (&rows)[N]) {
  // The whole table is handed over for one node before the next is taken, so the statement numbers
  // repeat from node to node: a vapour pipe uses 194 to 199 again at each member of NRANGE. An
  // empty NRANGE states nothing.
  for (VQ_IntegerSetIter i(s.Value(m.NRANGE)); i.Next();) vq_pipe::LinkElement(s, m, rows, s.Value(i), 32);
}

}  // namespace
}  // namespace vq_pipe_int2::ties

// One choice on the phases, made once, in the order the families are tested; a text outside them
// ties nothing.
void VQ_PIPE_INT2::PropertyTies(EquationSink& s) {
  using namespace vq_pipe_int2;
  using namespace vq_pipe_int2::ties;
  // The rows carry their own text condition as well, so the text tested in a branch must be the
  // one its table was built with. For kVapourLiquid the first three tests fail, the fourth picks
  // kFlash2Ties, and its rows 220 to 233 hold the same text; paired with another table, the branch
  // would hand over rows whose condition is false.
  if (Phases(s, *this, vq_pipe::kVapourOnly)) EachNode(s, *this, kVapourTies);
  else if (Phases(s, *this, vq_pipe::kLiquidOnly)) EachNode(s, *this, kLiquidTies);
  else if (Phases(s, *this, vq_pipe::kLiquidFreeWater)) EachNode(s, *this, kFreeWaterTies);
  else if (Phases(s, *this, vq_pipe::kVapourLiquid)) EachNode(s, *this, kFlash2Ties);
  else if (Phases(s, *this, vq_pipe::kThreePhase)) EachNode(s, *this, kFlash3Ties);
  else if (Phases(s, *this, vq_pipe::kVapourLiquidFreeWater)) EachNode(s, *this, kFlash2WTies);
}
