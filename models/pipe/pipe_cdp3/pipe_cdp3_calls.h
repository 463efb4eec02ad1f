// The third lumped pipe's 32 procedure calls: the number of each call's name, its group, the call
// identifier and flag the host is handed, and how its object is made.
#pragma once
#include "models/pipe/pipe_calls.h"
#include "pipe_cdp3.h"

namespace vq_pipe_cdp3 {

using vq_pipe::PropertyCall;
using vq_pipe::Scalars;
using namespace vq_frame::lists;
using CallSite = vq_frame::CallSite<VQ_PIPE_CDP3>;
// Binds the pipe type so that a row states only what differs. Flag defaults to 0; the surface
// tension and liquid density rows of group 246 pass 1, while the surface tension rows of group 208
// keep the default.
template <class P, int N, ListOf List, int Flag = 0>
constexpr CallSite Site(int statement, int group, int id) {
  // The qualifier matters: an unqualified Site would name this template, whose first parameter is
  // the procedure and not the model.
  return vq_frame::Site<VQ_PIPE_CDP3, P, N, List, Flag>(statement, group, id);
}

// Call<N> finds its row by the statement number. Call<295> in Mixture, for example, uses the row
// with group 201 and identifier 141763168, so a renumbered statement must change here and at its
// call.
inline constexpr CallSite kCallSites[] = {
    Site<VQProc_PSOLMODE, 0, kNoList>(231, 196, 141760032),
    Site<VQProc_PDIVIDE, 20, kNoList>(295, 201, 141763168),
    Site<VQProc_PDIVIDE, 20, kNoList>(296, 201, 141762976),
    Site<VQProc_PDIVIDE, 20, kNoList>(301, 203, 141765984),
    Site<VQProc_PQSPEC, 5, kNoList>(302, 204, 141764896),
    Site<VQProc_PVISC_VAP, 0, kList>(318, 207, 141764768),
    Site<VQProc_PVISC_VAP, 0, kList>(319, 207, 141764960),
    Site<VQProc_PVISC_LIQ, 0, kList>(324, 207, 141767072),
    Site<VQProc_PVISC_LIQ, 0, kList>(325, 207, 141768288),
    Site<VQProc_PVISC_VAP, 0, kList>(328, 207, 141768032),
    Site<VQProc_PVISC_VAP, 0, kList>(329, 207, 141768352),
    Site<VQProc_PVISC_LIQ, 0, kList>(330, 207, 141768416),
    Site<VQProc_PVISC_LIQ, 0, kList>(331, 207, 141766816),
    Site<VQProc_PSURF_TENS, 0, kList>(332, 208, 141767392),
    Site<VQProc_PSURF_TENS, 0, kList>(333, 208, 141767648),
    Site<VQProc_PSURF_TENS, 0, kList>(334, 208, 141767712),
    Site<VQProc_PSURF_TENS, 0, kList>(335, 208, 141769056),
    Site<VQProc_PPIPCBR, 0, kNoList>(338, 211, 141768864),
    Site<VQProc_PPIPCBR, 0, kNoList>(339, 212, 141770144),
    Site<VQProc_PMOLWEIGHTS, 0, kList>(401, 246, 141775520),
    Site<VQProc_PVISC_MOL_LIQP, 0, kList>(419, 246, 141777568),
    Site<VQProc_PVISC_MOL_LIQP, 0, kList>(420, 246, 141778144),
    Site<VQProc_PSURF_TENS, 0, kList, 1>(421, 246, 141778912),
    Site<VQProc_PDENS_MOL_LIQP, 0, kList, 1>(422, 246, 141776992),
    Site<VQProc_PSURF_TENS, 0, kList, 1>(428, 246, 141777504),
    Site<VQProc_PDENS_MOL_LIQP, 0, kList, 1>(429, 246, 141778720),
    Site<VQProc_PVISC_MOL_LIQP, 0, kList>(435, 246, 141778784),
    Site<VQProc_PVISC_MOL_LIQP, 0, kList>(436, 246, 141779872),
    Site<VQProc_PSURF_TENS, 0, kList, 1>(437, 246, 141780128),
    Site<VQProc_PDENS_MOL_LIQP, 0, kList, 1>(438, 246, 141780192),
    Site<VQProc_PSURF_TENS, 0, kList, 1>(444, 246, 141779936),
    Site<VQProc_PDENS_MOL_LIQP, 0, kList, 1>(445, 246, 141779168),
};
// The array takes its size from its rows, so a row added or dropped by accident stops the build
// here.
static_assert(std::size(kCallSites) == 32);
using Calls = vq_frame::CallTable<VQ_PIPE_CDP3, kCallSites>;
static_assert(Calls::Holds(), "call statements in order, each identifier once");

// The number is a template argument, so it must be a compile-time constant. The arguments are
// positional and must keep the order the procedure expects.
template <int N>
void Call(EquationSink& s, VQ_PIPE_CDP3& m, ArgList args) {
  Calls::Call<N>(s, m, args);
}

// The residual is zero when the equation holds, so a tie is written as a difference. Group and
// number are separate: Ports states equation 199 in group 191. As a plain function in a header it
// must be inline, or including it in several sources would define it twice.
inline void Eq(EquationSink& s, int g, int number, const Expr& residual) { s.eq(g, EquationName(number), residual); }

}  // namespace vq_pipe_cdp3
