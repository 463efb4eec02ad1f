// The discretised pipe's property-model ties: statements 1 to 44 tie the inlet node's model to
// node 0, the inlet port and the inlet compositions; 136 to 184 tie each element's model to the
// element's state, with the liquids' mixing rules and split ratio for three phases.
#include "models/pipe/pipe_node_ties.h"
#include "pipe_int_calls.h"

namespace vq_pipe_int {
namespace {

using P = VQ_PIPE_INT;
using vq_frame::Tie;
using vq_pipe::AtNode;
using vq_pipe::NodeComposition;
using vq_pipe::NodeTie;
using Port = VQ_MATERIALPORT;
using namespace vq_pipe::models;

// These four tests share one signature so that they can serve both as the condition carried by
// each row of the tie tables and as the branch tests of ElementTies. A phase setting that matches
// none of the four texts therefore selects no element ties at all.
bool Vapour(EquationSink& s, P& m) { return Phases(s, m, vq_pipe::kVapourOnly); }
bool Liquid(EquationSink& s, P& m) { return Phases(s, m, vq_pipe::kLiquidOnly); }
bool VapourLiquid(EquationSink& s, P& m) { return Phases(s, m, vq_pipe::kVapourLiquid); }
bool ThreePhase(EquationSink& s, P& m) { return Phases(s, m, vq_pipe::kThreePhase); }

// Statements 1 to 44, each its own group; the inlet models tie to node 0. Only the liquid ties
// its temperature to the port's, and only the three-phase flash its pressure to node 0's.
constexpr vq_frame::TieRow<P> kInletTies[] = {
    NodeTie<&P::PVAPI, &Vap::T, AtNode<&P::T_>, 0>(1, Vapour),
    Tie<&P::PVAPI, &Vap::P, &P::IN_F, &Port::P>(2, Vapour),
    Tie<&P::PVAPI, &Vap::Z, &P::IN_F, &Port::Z>(3, Vapour),
    NodeTie<&P::PVAPI, &Vap::H, AtNode<&P::H_>, 0>(4, Vapour),
    NodeTie<&P::PVAPI, &Vap::RHO, AtNode<&P::RHOV_>, 0>(5, Vapour),
    NodeTie<&P::PVAPI, &Vap::MW, AtNode<&P::MWV_>, 0>(6, Vapour),
    Tie<&P::PLIQI, &Liq::T, &P::IN_F, &Port::T>(7, Liquid),
    Tie<&P::PLIQI, &Liq::P, &P::IN_F, &Port::P>(8, Liquid),
    Tie<&P::PLIQI, &Liq::Z, &P::IN_F, &Port::Z>(9, Liquid),
    NodeTie<&P::PLIQI, &Liq::RHO, AtNode<&P::RHOL_>, 0>(10, Liquid),
    NodeTie<&P::PLIQI, &Liq::MW, AtNode<&P::MWL_>, 0>(11, Liquid),
    NodeTie<&P::PFLASH2I, &F2::T, AtNode<&P::T_>, 0>(12, VapourLiquid),
    Tie<&P::PFLASH2I, &F2::P, &P::IN_F, &Port::P>(13, VapourLiquid),
    Tie<&P::PFLASH2I, &F2::Z, &P::Z_IN>(14, VapourLiquid),
    Tie<&P::PFLASH2I, &F2::X, &P::X_IN>(15, VapourLiquid),
    Tie<&P::PFLASH2I, &F2::Y, &P::Y_IN>(16, VapourLiquid),
    NodeTie<&P::PFLASH2I, &F2::LF, AtNode<&P::LF_>, 0>(17, VapourLiquid),
    NodeTie<&P::PFLASH2I, &F2::VF, AtNode<&P::VF_>, 0>(18, VapourLiquid),
    NodeTie<&P::PFLASH2I, &F2::H, AtNode<&P::H_>, 0>(19, VapourLiquid),
    NodeTie<&P::PFLASH2I, &F2::HL, AtNode<&P::HL_>, 0>(20, VapourLiquid),
    NodeTie<&P::PFLASH2I, &F2::HV, AtNode<&P::HV_>, 0>(21, VapourLiquid),
    NodeTie<&P::PFLASH2I, &F2::RHOL, AtNode<&P::RHOL_>, 0>(22, VapourLiquid),
    NodeTie<&P::PFLASH2I, &F2::RHOV, AtNode<&P::RHOV_>, 0>(23, VapourLiquid),
    NodeTie<&P::PFLASH2I, &F2::MWL, AtNode<&P::MWL_>, 0>(24, VapourLiquid),
    NodeTie<&P::PFLASH2I, &F2::MWV, AtNode<&P::MWV_>, 0>(25, VapourLiquid),
    NodeTie<&P::PFLASH3I, &F3::T, AtNode<&P::T_>, 0>(26, ThreePhase),
    NodeTie<&P::PFLASH3I, &F3::P, AtNode<&P::P_>, 0>(27, ThreePhase),
    Tie<&P::PFLASH3I, &F3::Z, &P::Z_IN>(28, ThreePhase),
    Tie<&P::PFLASH3I, &F3::X1, &P::X1_IN>(29, ThreePhase),
    Tie<&P::PFLASH3I, &F3::X2, &P::X2_IN>(30, ThreePhase),
    Tie<&P::PFLASH3I, &F3::Y, &P::Y_IN>(31, ThreePhase),
    NodeTie<&P::PFLASH3I, &F3::LF1, AtNode<&P::LF1_>, 0>(32, ThreePhase),
    NodeTie<&P::PFLASH3I, &F3::LF2, AtNode<&P::LF2_>, 0>(33, ThreePhase),
    NodeTie<&P::PFLASH3I, &F3::VF, AtNode<&P::VF_>, 0>(34, ThreePhase),
    NodeTie<&P::PFLASH3I, &F3::H, AtNode<&P::H_>, 0>(35, ThreePhase),
    NodeTie<&P::PFLASH3I, &F3::HL1, AtNode<&P::HL1_>, 0>(36, ThreePhase),
    NodeTie<&P::PFLASH3I, &F3::HL2, AtNode<&P::HL2_>, 0>(37, ThreePhase),
    NodeTie<&P::PFLASH3I, &F3::HV, AtNode<&P::HV_>, 0>(38, ThreePhase),
    NodeTie<&P::PFLASH3I, &F3::RHOL1, AtNode<&P::RHOL1_>, 0>(39, ThreePhase),
    NodeTie<&P::PFLASH3I, &F3::RHOL2, AtNode<&P::RHOL2_>, 0>(40, ThreePhase),
    NodeTie<&P::PFLASH3I, &F3::RHOV, AtNode<&P::RHOV_>, 0>(41, ThreePhase),
    NodeTie<&P::PFLASH3I, &F3::MWL1, AtNode<&P::MWL1_>, 0>(42, ThreePhase),
    NodeTie<&P::PFLASH3I, &F3::MWL2, AtNode<&P::MWL2_>, 0>(43, ThreePhase),
    NodeTie<&P::PFLASH3I, &F3::MWV, AtNode<&P::MWV_>, 0>(44, ThreePhase),
};
// A row inserted or dropped in the middle fails the build here until the rows after it are
// renumbered. The number matters beyond labelling, since InletTies also uses it as the equation's
// group.
static_assert(vq_frame::NumberedFrom(1, kInletTies));

// Statements 136 to 180, all in group 71: element i's model tied to element i's state; the
// liquid's enthalpy is the mixture's.
constexpr vq_frame::TieRow<P> kVapourTies[] = {
    NodeTie<&P::PVAP_, &Vap::T, AtNode<&P::T_>>(136, Vapour),
    NodeTie<&P::PVAP_, &Vap::P, AtNode<&P::P_>>(137, Vapour),
    NodeComposition<&P::PVAP_, &Vap::Z, &P::Z_>(138, Vapour),
    NodeTie<&P::PVAP_, &Vap::H, AtNode<&P::H_>>(139, Vapour),
    NodeTie<&P::PVAP_, &Vap::RHO, AtNode<&P::RHOV_>>(140, Vapour),
    NodeTie<&P::PVAP_, &Vap::MW, AtNode<&P::MWV_>>(141, Vapour),
};
// Unlike the inlet rows 7 to 11, these take temperature and pressure from the element itself and
// include the enthalpy. At node 0 the temperature, pressure and enthalpy are equated to the port's
// by statements 53 to 55 in Geometry instead. RHOL_ and MWL_ set here reach the mixture's RHO_ and
// MW_ through statements 98 and 99.
constexpr vq_frame::TieRow<P> kLiquidTies[] = {
    NodeTie<&P::PLIQ_, &Liq::T, AtNode<&P::T_>>(142, Liquid),
    NodeTie<&P::PLIQ_, &Liq::P, AtNode<&P::P_>>(143, Liquid),
    NodeComposition<&P::PLIQ_, &Liq::Z, &P::Z_>(144, Liquid),
    NodeTie<&P::PLIQ_, &Liq::H, AtNode<&P::H_>>(145, Liquid),
    NodeTie<&P::PLIQ_, &Liq::RHO, AtNode<&P::RHOL_>>(146, Liquid),
    NodeTie<&P::PLIQ_, &Liq::MW, AtNode<&P::MWL_>>(147, Liquid),
};
// Phase results tied here feed the other blocks: LF_ and VF_ split the holdup in statements 86 and
// 87, X_ and Y_ enter the component holdups in 69, and HL_ and HV_ the energy holdup in 131. The
// pressure is the element's own, whereas inlet row 13 uses the port's.
constexpr vq_frame::TieRow<P> kFlash2Ties[] = {
    NodeTie<&P::PFLASH2_, &F2::T, AtNode<&P::T_>>(148, VapourLiquid),
    NodeTie<&P::PFLASH2_, &F2::P, AtNode<&P::P_>>(149, VapourLiquid),
    NodeComposition<&P::PFLASH2_, &F2::Z, &P::Z_>(150, VapourLiquid),
    NodeComposition<&P::PFLASH2_, &F2::X, &P::X_>(151, VapourLiquid),
    NodeComposition<&P::PFLASH2_, &F2::Y, &P::Y_>(152, VapourLiquid),
    NodeTie<&P::PFLASH2_, &F2::LF, AtNode<&P::LF_>>(153, VapourLiquid),
    NodeTie<&P::PFLASH2_, &F2::VF, AtNode<&P::VF_>>(154, VapourLiquid),
    NodeTie<&P::PFLASH2_, &F2::H, AtNode<&P::H_>>(155, VapourLiquid),
    NodeTie<&P::PFLASH2_, &F2::HL, AtNode<&P::HL_>>(156, VapourLiquid),
    NodeTie<&P::PFLASH2_, &F2::HV, AtNode<&P::HV_>>(157, VapourLiquid),
    NodeTie<&P::PFLASH2_, &F2::RHOL, AtNode<&P::RHOL_>>(158, VapourLiquid),
    NodeTie<&P::PFLASH2_, &F2::RHOV, AtNode<&P::RHOV_>>(159, VapourLiquid),
    NodeTie<&P::PFLASH2_, &F2::MWL, AtNode<&P::MWL_>>(160, VapourLiquid),
    NodeTie<&P::PFLASH2_, &F2::MWV, AtNode<&P::MWV_>>(161, VapourLiquid),
};
// The flash gives each liquid separately, so no row here ties LF_, X_, HL_, RHOL_ or MWL_.
// LiquidMixing supplies the first three (181 to 183), and Mixture supplies MWL_ (109) and RHOL_
// (115). The holdup and energy statements use these combined values just as they do for two
// phases.
constexpr vq_frame::TieRow<P> kFlash3Ties[] = {
    NodeTie<&P::PFLASH3_, &F3::T, AtNode<&P::T_>>(162, ThreePhase),
    NodeTie<&P::PFLASH3_, &F3::P, AtNode<&P::P_>>(163, ThreePhase),
    NodeComposition<&P::PFLASH3_, &F3::Z, &P::Z_>(164, ThreePhase),
    NodeComposition<&P::PFLASH3_, &F3::X1, &P::X1_>(165, ThreePhase),
    NodeComposition<&P::PFLASH3_, &F3::X2, &P::X2_>(166, ThreePhase),
    NodeComposition<&P::PFLASH3_, &F3::Y, &P::Y_>(167, ThreePhase),
    NodeTie<&P::PFLASH3_, &F3::LF1, AtNode<&P::LF1_>>(168, ThreePhase),
    NodeTie<&P::PFLASH3_, &F3::LF2, AtNode<&P::LF2_>>(169, ThreePhase),
    NodeTie<&P::PFLASH3_, &F3::VF, AtNode<&P::VF_>>(170, ThreePhase),
    NodeTie<&P::PFLASH3_, &F3::H, AtNode<&P::H_>>(171, ThreePhase),
    NodeTie<&P::PFLASH3_, &F3::HL1, AtNode<&P::HL1_>>(172, ThreePhase),
    NodeTie<&P::PFLASH3_, &F3::HL2, AtNode<&P::HL2_>>(173, ThreePhase),
    NodeTie<&P::PFLASH3_, &F3::HV, AtNode<&P::HV_>>(174, ThreePhase),
    NodeTie<&P::PFLASH3_, &F3::RHOL1, AtNode<&P::RHOL1_>>(175, ThreePhase),
    NodeTie<&P::PFLASH3_, &F3::RHOL2, AtNode<&P::RHOL2_>>(176, ThreePhase),
    NodeTie<&P::PFLASH3_, &F3::RHOV, AtNode<&P::RHOV_>>(177, ThreePhase),
    NodeTie<&P::PFLASH3_, &F3::MWL1, AtNode<&P::MWL1_>>(178, ThreePhase),
    NodeTie<&P::PFLASH3_, &F3::MWL2, AtNode<&P::MWL2_>>(179, ThreePhase),
    NodeTie<&P::PFLASH3_, &F3::MWV, AtNode<&P::MWV_>>(180, ThreePhase),
};
// The tables must follow on without a gap: 6 rows from 136 end at 141, 6 from 142 at 147, 14 from
// 148 at 161 and 19 from 162 at 180, which leaves 181 as the first number for LiquidMixing. Adding
// a row to one table shifts the start of each later one.
static_assert(vq_frame::NumberedFrom(136, kVapourTies) && vq_frame::NumberedFrom(142, kLiquidTies) &&
              vq_frame::NumberedFrom(148, kFlash2Ties) && vq_frame::NumberedFrom(162, kFlash3Ties));

// The call table in pipe_int_calls.h repeats this number as the group of statement 184, so the two
// must change together.
constexpr int kElementGroup = 71;

// N is deduced from the table, so the same loop serves tables of different lengths. Node 0 has its
// own models and is tied by InletTies.
template <std::size_t N>
void EachElement(EquationSink& s, P& m, const vq_frame::TieRow<P> (&rows)[N]) {
  // The group is passed in because the rows hold only their statement numbers, and here many
  // statements share one group.
  for (VQ_IntegerSetIter i(s.Value(m.NPOINTS)); i.Next();) vq_pipe::LinkElement(s, m, rows, s.Value(i), kElementGroup);
}

// Statements 181 to 184 of element i: the liquid's fraction, composition and enthalpy from its two
// liquids in the ratio BETA_, and the ratio from the first liquid's share of the liquid fraction.
void LiquidMixing(EquationSink& s, P& m, int i) {
  using vq_pipe::LiquidSplit;
  constexpr int g = kElementGroup;
  // This comes before the test on BETA_ because it does not depend on the ratio: with LF1_ at 0.2
  // and LF2_ at 0.3 it holds LF_ at 0.5, whether or not the ratio exists.
  Eq(s, g, 181, At(s, m.LF_, i) - (At(s, m.LF1_, i) + At(s, m.LF2_, i)));
  // Element is used here instead of At so that a missing ratio can be tested for. Without it, 182
  // to 184 are skipped for this element only, and the caller's loop goes on to the next.
  auto* beta = s.Element(m.BETA_, i);
  if (!beta) return;
  for (VQ_StringSetIter c(s.Value(m.ComponentList().Components())); c.Next();) {
    const char* k = s.Value(c);
    auto *x = s.Element(m.X_, i, k), *x1 = s.Element(m.X1_, i, k), *x2 = s.Element(m.X2_, i, k);
    // A component lacking any of the three fractions gets no equation, while the remaining
    // components still get theirs.
    if (x && x1 && x2) Eq(s, g, 182, LiquidSplit(*x, *beta, *x1, *x2));
  }
  auto *hl = s.Element(m.HL_, i), *hl1 = s.Element(m.HL1_, i), *hl2 = s.Element(m.HL2_, i);
  if (hl && hl1 && hl2) Eq(s, g, 183, LiquidSplit(*hl, *beta, *hl1, *hl2));
  // The argument order is numerator, denominator, result, the same as statement 119 uses for node
  // 0. With LF1_ at 0.2 and LF_ at 0.5 the ratio is 0.4. LF_ is the sum held by 181, and the
  // resulting ratio is what 182 and 183 mix with, so these statements are solved together.
  Call<184>(s, m, [&](ProcedureArgs& a) {
    Arg(a, s, m.LF1_, i);
    Arg(a, s, m.LF_, i);
    a.Argument(*beta);
  });
}

}  // namespace
}  // namespace vq_pipe_int

void VQ_PIPE_INT::InletTies(EquationSink& s) {
  // The function maps a statement number to its group, here unchanged: row 17 goes into group 17.
  // The whole table is handed over without a branch because each row carries its own phase
  // condition.
  vq_frame::WalkTies(s, *this, vq_pipe_int::kInletTies, [](int number) { return number; });
}

// One choice on the phases, made once; the chosen branch is a loop over the elements.
void VQ_PIPE_INT::ElementTies(EquationSink& s) {
  using namespace vq_pipe_int;
  if (Vapour(s, *this)) {
    EachElement(s, *this, kVapourTies);
  } else if (Liquid(s, *this)) {
    EachElement(s, *this, kLiquidTies);
  } else if (VapourLiquid(s, *this)) {
    EachElement(s, *this, kFlash2Ties);
  } else if (ThreePhase(s, *this)) {
    // The loop is written out instead of using EachElement so that each element's statements stay
    // together: 162 to 180, then 181 to 184, before the next element starts.
    for (VQ_IntegerSetIter i(s.Value(NPOINTS)); i.Next();) {
      vq_pipe::LinkElement(s, *this, kFlash3Ties, s.Value(i), kElementGroup);
      // It works on the liquid fractions, compositions and enthalpies of the same element that the
      // rows above have just tied to the flash.
      LiquidMixing(s, *this, s.Value(i));
    }
  }
}
