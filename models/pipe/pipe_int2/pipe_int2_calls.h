// The second pipe's procedure statements, one row each (the number of the call's name, its group,
// the call identifier and flag the host is handed, and how its object is made), in number order.
#pragma once
#include <iterator>

#include "catalogue.h"
#include "kelbrin_procedures.h"
#include "models/pipe/pipe_calls.h"
#include "pipe_int2.h"

namespace vq_pipe_int2 {

using Site = vq_pipe::CallSite<VQ_PIPE_INT2>;
template <class P, int Mode = 0>
constexpr auto Plain = &vq_pipe::Plain<VQ_PIPE_INT2, P, Mode>;
template <class P, int Mode = 0>
constexpr auto Listed = &vq_pipe::ListedIn<VQ_PIPE_INT2, P, Mode>;

inline constexpr Site kCallSites[] = {
    {23, 9, 141797792, 0, Plain<VQProc_PLIMIT>},      {94, 19, 141807520, 0, Plain<VQProc_PQSPEC, 5>},
    {121, 25, 141808288, 1, Plain<VQProc_PPIPMOM>},   {122, 25, 141808544, 0, Plain<VQProc_PPIPMOM>},
    {123, 25, 141808992, 1, Plain<VQProc_PCOPY1>},
};
consteval bool InNumberOrder() {
  for (std::size_t k = 1; k < std::size(kCallSites); ++k)
    if (kCallSites[k - 1].number >= kCallSites[k].number) return false;
  return true;
}
static_assert(InNumberOrder(), "call sites are listed once each, by number");

template <int N>
void Call(EquationSink& s, VQ_PIPE_INT2& m, ArgList args) {
  vq_pipe::Calls<VQ_PIPE_INT2, kCallSites>::Call<N>(s, m, args);
}

}  // namespace vq_pipe_int2
