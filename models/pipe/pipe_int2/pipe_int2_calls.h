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
    {160, 29, 141811744, 1, Listed<VQProc_PPSONICH, 10>},   {161, 29, 141812320, 1, Listed<VQProc_PPSONICH, 10>},
    {168, 29, 141813152, 1, Listed<VQProc_PPSONICH, 10>},   {277, 33, 141821408, 1, Listed<VQProc_PVISC_VAP>},
    {286, 33, 141823136, 1, Listed<VQProc_PVISC_LIQ>},      {300, 33, 141822176, 1, Listed<VQProc_PVISC_LIQ>},
    {309, 33, 141826016, 0, Listed<VQProc_PVISC_LIQ>},      {312, 33, 141824480, 1, Listed<VQProc_PVISC_VAP>},
    {324, 33, 141824224, 0, Plain<VQProc_PDIVIDE, 20>},     {328, 33, 141827360, 1, Listed<VQProc_PVISC_VAP>},
    {331, 33, 141827680, 0, Listed<VQProc_PVISC_LIQ>},      {333, 33, 141827808, 0, Listed<VQProc_PVISC_LIQ>},
    {337, 34, 141827936, 1, Listed<VQProc_PSURF_TENS>},     {338, 34, 141826464, 1, Listed<VQProc_PSURF_TENS>},
    {347, 36, 141695776, 0, Plain<VQProc_PLIMIT>},          {364, 46, 141697504, 0, Listed<VQProc_PMOLWEIGHTS>},
    {380, 46, 141700512, 1, Listed<VQProc_PPSONICHP, 10>},  {398, 46, 141701664, 1, Listed<VQProc_PVISC_MOL_LIQP>},
    {399, 46, 141704608, 1, Listed<VQProc_PSURF_TENS>},     {400, 46, 141704480, 1, Listed<VQProc_PDENS_MOL_LIQP>},
    {406, 46, 141704160, 0, Listed<VQProc_PVISC_MOL_LIQP>}, {408, 46, 141703520, 0, Listed<VQProc_PVISC_MOL_LIQP>},
    {410, 46, 141703200, 1, Listed<VQProc_PSURF_TENS>},     {411, 46, 141703840, 1, Listed<VQProc_PDENS_MOL_LIQP>},
};
static_assert(std::size(kCallSites) == 29, "the pipe's 29 procedure statements");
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
