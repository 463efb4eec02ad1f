// The discretised pipe's 22 procedure statements (the statement's number, its group, the call
// identifier and flag the host is handed, and how its object is made) and what its equation
// blocks share: element access that fails the pass for a missing element, and the phase tests.
#pragma once
#include <iterator>

#include "catalogue.h"
#include "models/pipe/pipe_calls.h"
#include "models/pipe/pipe_node_calls.h"
#include "models/pipe/pipe_node_terms.h"
#include "models/pipe/pipe_shared.h"
#include "models/relief/relief_shared.h"
#include "pipe_int.h"

namespace vq_pipe_int {

using Site = vq_pipe::CallSite<VQ_PIPE_INT>;
template <class P, int Mode>
constexpr auto Plain = &vq_pipe::Plain<VQ_PIPE_INT, P, Mode>;
template <class P, int Mode = 0>
constexpr auto Listed = &vq_pipe::ListedIn<VQ_PIPE_INT, P, Mode>;

inline constexpr Site kCallSites[] = {
    {119, 61, 141721824, 0, Plain<VQProc_PDIVIDE, 20>},   {121, 63, 141723744, 0, Plain<VQProc_PMINRAMP, 0>},
    {122, 63, 141724320, 0, Plain<VQProc_PMINRAMP, 0>},   {124, 64, 141725216, 0, Plain<VQProc_PDIVIDE, 20>},
    {125, 64, 141724896, 0, Plain<VQProc_PQSPEC, 5>},     {135, 70, 141725344, 0, Plain<VQProc_PQSPEC, 5>},
    {184, 71, 141729312, 0, Plain<VQProc_PDIVIDE, 20>},   {196, 77, 141731616, 0, Listed<VQProc_PVISC_VAP>},
    {198, 77, 141731040, 0, Listed<VQProc_PVISC_VAP>},    {200, 77, 141730976, 0, Listed<VQProc_PVISC_LIQ>},
    {202, 77, 141731296, 0, Listed<VQProc_PVISC_LIQ>},    {204, 77, 141731360, 0, Listed<VQProc_PVISC_LIQ>},
    {205, 77, 141729952, 0, Listed<VQProc_PVISC_VAP>},    {207, 77, 141731552, 0, Listed<VQProc_PVISC_LIQ>},
    {208, 77, 141730016, 0, Listed<VQProc_PVISC_VAP>},    {209, 78, 141730144, 0, Listed<VQProc_PSURF_TENS>},
    {210, 78, 141731744, 0, Listed<VQProc_PSURF_TENS>},   {211, 79, 141730336, 0, Listed<VQProc_PSURF_TENS>},
    {212, 79, 141733344, 0, Listed<VQProc_PSURF_TENS>},   {214, 81, 141732000, 0, Plain<VQProc_PPIPCBR, 0>},
    {216, 82, 141733280, 0, Plain<VQProc_PPIPCBR, 0>},    {278, 99, 141737248, 0, Listed<VQProc_PPSONIC, 10>},
};
static_assert(std::size(kCallSites) == 22);
using Calls = vq_pipe::Calls<VQ_PIPE_INT, kCallSites>;

template <int N>
void Call(EquationSink& s, VQ_PIPE_INT& m, ArgList args) {
  Calls::Call<N>(s, m, args);
}

using vq_pipe_nodes::At;
using vq_pipe_nodes::Eq;

using vq_pipe::Arg;

inline bool Phases(EquationSink& s, VQ_PIPE_INT& m, const char* text) { return s.Is(m.VALIDPHASES, text); }
// The two branches most statements choose between: one phase, or a vapour and liquid(s).
inline bool OnePhase(EquationSink& s, VQ_PIPE_INT& m) {
  return Phases(s, m, vq_pipe::kVapourOnly) || Phases(s, m, vq_pipe::kLiquidOnly);
}
inline bool TwoPhases(EquationSink& s, VQ_PIPE_INT& m) {
  return Phases(s, m, vq_pipe::kVapourLiquid) || Phases(s, m, vq_pipe::kThreePhase);
}
using vq_pipe_nodes::Range;

}  // namespace vq_pipe_int
