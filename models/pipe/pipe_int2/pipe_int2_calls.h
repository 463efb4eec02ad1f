// The second pipe's procedure statements, one row each (the number of the call's name, its group,
// the call identifier and flag the host is handed, and how its object is made), in number order.
#pragma once
#include <iterator>

#include "catalogue.h"
#include "kelbrin_procedures.h"
#include "models/pipe/pipe_calls.h"
#include "pipe_int2.h"

namespace vq_pipe_int2 {

using namespace vq_frame::lists;
using CallSite = vq_frame::CallSite<VQ_PIPE_INT2>;
// Fixes the model class, so a row names just its procedure class, N and list. Flag falls back to
// 0, and a row needing 1 must spell it out as the fourth template argument.
template <class P, int N, ListOf List, int Flag = 0>
constexpr CallSite Site(int statement, int group, int id) {
  return vq_frame::Site<VQ_PIPE_INT2, P, N, List, Flag>(statement, group, id);
}

// There is one row per calling statement, not per procedure, so VQProc_PPSONICH has separate rows
// for 160, 161 and 168. A new row goes in by its statement number. Identifiers don't rise with it:
// 286 has 141823136, while 300 has the lower 141822176.
inline constexpr CallSite kCallSites[] = {
    Site<VQProc_PLIMIT, 0, kNoList>(23, 9, 141797792),
    Site<VQProc_PQSPEC, 5, kNoList>(94, 19, 141807520),
    Site<VQProc_PPIPMOM, 0, kNoList, 1>(121, 25, 141808288),
    Site<VQProc_PPIPMOM, 0, kNoList>(122, 25, 141808544),
    Site<VQProc_PCOPY1, 0, kNoList, 1>(123, 25, 141808992),
    Site<VQProc_PPSONICH, 10, kList, 1>(160, 29, 141811744),
    Site<VQProc_PPSONICH, 10, kList, 1>(161, 29, 141812320),
    Site<VQProc_PPSONICH, 10, kList, 1>(168, 29, 141813152),
    Site<VQProc_PVISC_VAP, 0, kList, 1>(277, 33, 141821408),
    Site<VQProc_PVISC_LIQ, 0, kList, 1>(286, 33, 141823136),
    Site<VQProc_PVISC_LIQ, 0, kList, 1>(300, 33, 141822176),
    Site<VQProc_PVISC_LIQ, 0, kList>(309, 33, 141826016),
    Site<VQProc_PVISC_VAP, 0, kList, 1>(312, 33, 141824480),
    Site<VQProc_PDIVIDE, 20, kNoList>(324, 33, 141824224),
    Site<VQProc_PVISC_VAP, 0, kList, 1>(328, 33, 141827360),
    Site<VQProc_PVISC_LIQ, 0, kList>(331, 33, 141827680),
    Site<VQProc_PVISC_LIQ, 0, kList>(333, 33, 141827808),
    Site<VQProc_PSURF_TENS, 0, kList, 1>(337, 34, 141827936),
    Site<VQProc_PSURF_TENS, 0, kList, 1>(338, 34, 141826464),
    Site<VQProc_PLIMIT, 0, kNoList>(347, 36, 141695776),
    Site<VQProc_PMOLWEIGHTS, 0, kList>(364, 46, 141697504),
    Site<VQProc_PPSONICHP, 10, kList, 1>(380, 46, 141700512),
    Site<VQProc_PVISC_MOL_LIQP, 0, kList, 1>(398, 46, 141701664),
    Site<VQProc_PSURF_TENS, 0, kList, 1>(399, 46, 141704608),
    Site<VQProc_PDENS_MOL_LIQP, 0, kList, 1>(400, 46, 141704480),
    Site<VQProc_PVISC_MOL_LIQP, 0, kList>(406, 46, 141704160),
    Site<VQProc_PVISC_MOL_LIQP, 0, kList>(408, 46, 141703520),
    Site<VQProc_PSURF_TENS, 0, kList, 1>(410, 46, 141703200),
    Site<VQProc_PDENS_MOL_LIQP, 0, kList, 1>(411, 46, 141703840),
};
// The array takes its size from the rows, so adding or dropping one stops the build until this
// count is changed too.
static_assert(std::size(kCallSites) == 29, "the pipe's 29 procedure statements");
using Calls = vq_frame::CallTable<VQ_PIPE_INT2, kCallSites>;
static_assert(Calls::Holds(), "call statements in order, each identifier once");

// N is a statement number fixed at compile time, not a position in the table: Inlet uses Call<23>,
// the first row. One statement may run many times, as Duties does with Call<94> for each node of
// NRANGE, where `args` hands over that node's arguments in order.
template <int N>
void Call(EquationSink& s, VQ_PIPE_INT2& m, ArgList args) {
  Calls::Call<N>(s, m, args);
}

}  // namespace vq_pipe_int2
