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

using namespace vq_frame::lists;
using CallSite = vq_frame::CallSite<VQ_PIPE_INT>;
template <class P, int N, ListOf List, int Flag = 0>
constexpr CallSite Site(int statement, int group, int id) {
  return vq_frame::Site<VQ_PIPE_INT, P, N, List, Flag>(statement, group, id);
}

inline constexpr CallSite kCallSites[] = {
    Site<VQProc_PDIVIDE, 20, kNoList>(119, 61, 141721824),
    Site<VQProc_PMINRAMP, 0, kNoList>(121, 63, 141723744),
    Site<VQProc_PMINRAMP, 0, kNoList>(122, 63, 141724320),
    Site<VQProc_PDIVIDE, 20, kNoList>(124, 64, 141725216),
    Site<VQProc_PQSPEC, 5, kNoList>(125, 64, 141724896),
    Site<VQProc_PQSPEC, 5, kNoList>(135, 70, 141725344),
    Site<VQProc_PDIVIDE, 20, kNoList>(184, 71, 141729312),
    Site<VQProc_PVISC_VAP, 0, kList>(196, 77, 141731616),
    Site<VQProc_PVISC_VAP, 0, kList>(198, 77, 141731040),
    Site<VQProc_PVISC_LIQ, 0, kList>(200, 77, 141730976),
    Site<VQProc_PVISC_LIQ, 0, kList>(202, 77, 141731296),
    Site<VQProc_PVISC_LIQ, 0, kList>(204, 77, 141731360),
    Site<VQProc_PVISC_VAP, 0, kList>(205, 77, 141729952),
    Site<VQProc_PVISC_LIQ, 0, kList>(207, 77, 141731552),
    Site<VQProc_PVISC_VAP, 0, kList>(208, 77, 141730016),
    Site<VQProc_PSURF_TENS, 0, kList>(209, 78, 141730144),
    Site<VQProc_PSURF_TENS, 0, kList>(210, 78, 141731744),
    Site<VQProc_PSURF_TENS, 0, kList>(211, 79, 141730336),
    Site<VQProc_PSURF_TENS, 0, kList>(212, 79, 141733344),
    Site<VQProc_PPIPCBR, 0, kNoList>(214, 81, 141732000),
    Site<VQProc_PPIPCBR, 0, kNoList>(216, 82, 141733280),
    Site<VQProc_PPSONIC, 10, kList>(278, 99, 141737248),
};
static_assert(std::size(kCallSites) == 22);
using Calls = vq_frame::CallTable<VQ_PIPE_INT, kCallSites>;
static_assert(Calls::Holds(), "call statements in order, each identifier once");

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
