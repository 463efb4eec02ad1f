// The second discretised pipe's sums: over the components at a node, over the segments at a node
// (bare and by the segments' parachors), and the element drops over the points that lie inside
// the pipe for a flow direction, the bounds read from NPTS.
#include "pipe_int2.h"

using Pipe2 = VQ_PIPE_INT2;

namespace vq_pipe_int2::sums {
namespace {

VQ_Set& Components(Pipe2& m) { return m.ComponentList().Components(); }
VQ_Set& Segments(Pipe2& m) { return m.SEGMENTS; }
VQ_INTEGERPARAMETER& Points(Pipe2& m) { return *m.NPTS; }

template <VQ_ARRAY_I<VQ_PRESS_DIFF> Pipe2::*Drop>
VQ_REALVARIABLE& DropAt(Pipe2& m, int k) {
  return (m.*Drop)(k);
}
constexpr VQ_REALVARIABLE& (*kDropTerms[])(Pipe2&, int) = {DropAt<&Pipe2::DP_ACC_>, DropAt<&Pipe2::DP_FR_>,
                                                           DropAt<&Pipe2::DP_ELV_>};
// Drop `kind` (acceleration, friction, elevation) over the points first to NPTS - beforeLast.
constexpr Pipe2::PointSum Drop(int kind, int first, int beforeLast) {
  return {.over = nullptr, .term = kDropTerms[kind], .points = Points, .first = first, .beforeLast = beforeLast};
}

}  // namespace
}  // namespace vq_pipe_int2::sums

const Pipe2::NodeSum Pipe2::kFractions{
    vq_pipe_int2::sums::Components, [](Pipe2& m, int i, const char* c) -> VQ_REALVARIABLE& { return m.Z_(i, c); }};
const Pipe2::NodeSum Pipe2::kHoldups{
    vq_pipe_int2::sums::Components, [](Pipe2& m, int i, const char* c) -> VQ_REALVARIABLE& { return m.MC_(i, c); }};
const Pipe2::NodeSum Pipe2::kSegmentFlows{
    vq_pipe_int2::sums::Segments, [](Pipe2& m, int i, const char* g) -> VQ_REALVARIABLE& { return m.SFLOWC_(i, g); }};
const Pipe2::NodeSum Pipe2::kParachors{
    .over = vq_pipe_int2::sums::Segments,
    .term = [](Pipe2& m, int i, const char* g) -> VQ_REALVARIABLE& { return m.SFLOWC_(i, g); },
    .weight = [](Pipe2& m, int, const char* g) -> VQ_REALPARAMETER& { return m.PS(g); }};
using vq_pipe_int2::sums::Drop;
const Pipe2::PointSum Pipe2::kDrops[4][3] = {
    {Drop(0, 0, 1), Drop(1, 0, 1), Drop(2, 0, 1)},
    {Drop(0, 0, 0), Drop(1, 0, 0), Drop(2, 0, 0)},
    {Drop(0, 1, 1), Drop(1, 1, 1), Drop(2, 1, 1)},
    {Drop(0, 1, 0), Drop(1, 1, 0), Drop(2, 1, 0)},
};

// The segment sums read their own walk of SEGMENTS; the caller's string iterator is left as it stands.
double Pipe2::Sigma141980080(VQ_IntegerSetIter& i) { return kFractions.Value(*this, i.v()); }
double Pipe2::Sigma141980848(VQ_IntegerSetIter& i) { return kHoldups.Value(*this, i.v()); }
double Pipe2::Sigma142068440(VQ_IntegerSetIter& i, VQ_StringSetIter&) { return kSegmentFlows.Value(*this, i.v()); }
double Pipe2::Sigma142068760(VQ_IntegerSetIter& i, VQ_StringSetIter&) { return kParachors.Value(*this, i.v()); }
double Pipe2::Sigma142212536() { return kDrops[0][2].Value(*this); }
double Pipe2::Sigma142212664() { return kDrops[0][1].Value(*this); }
double Pipe2::Sigma142213016() { return kDrops[1][0].Value(*this); }
double Pipe2::Sigma142213176() { return kDrops[0][0].Value(*this); }
double Pipe2::Sigma142213496() { return kDrops[2][0].Value(*this); }
double Pipe2::Sigma142213944() { return kDrops[1][2].Value(*this); }
double Pipe2::Sigma142214232() { return kDrops[1][1].Value(*this); }
double Pipe2::Sigma142214712() { return kDrops[2][2].Value(*this); }
double Pipe2::Sigma142214744() { return kDrops[2][1].Value(*this); }
double Pipe2::Sigma142214808() { return kDrops[3][0].Value(*this); }
double Pipe2::Sigma142214936() { return kDrops[3][1].Value(*this); }
double Pipe2::Sigma142215352() { return kDrops[3][2].Value(*this); }
double Pipe2::Sigma142215480() { return kDrops[0][0].Value(*this); }
double Pipe2::Sigma142215512() { return kDrops[0][2].Value(*this); }
double Pipe2::Sigma142215992() { return kDrops[0][1].Value(*this); }
double Pipe2::Sigma142372976(VQ_IntegerSetIter& i, VQ_StringSetIter&) { return kSegmentFlows.Value(*this, i.v()); }
double Pipe2::Sigma142373616(VQ_IntegerSetIter& i, VQ_StringSetIter&) { return kParachors.Value(*this, i.v()); }
