// The second lumped pipe's procedure calls: the number of each call's name, its statement (its
// group), the call identifier and flag the host is handed, and how its object is made.
#pragma once
#include "models/pipe/pipe_calls.h"
#include "pipe_cdp2.h"

namespace vq_pipe_cdp2 {

using vq_pipe::PropertyCall;
using vq_pipe::Scalars;
using Site = vq_pipe::CallSite<VQ_PIPE_CDP2>;
template <class P, int Mode>
constexpr auto Plain = &vq_pipe::Plain<VQ_PIPE_CDP2, P, Mode>;
template <class P>
constexpr auto Listed = &vq_pipe::Listed<VQ_PIPE_CDP2, P>;

inline constexpr Site kCallSites[] = {
    {189, 159, 140391488, 0, Plain<VQProc_PSOLMODE, 0>},
    {253, 164, 140398848, 0, Plain<VQProc_PDIVIDE, 20>},
    {254, 164, 140397888, 0, Plain<VQProc_PDIVIDE, 20>},
    {257, 166, 140396992, 0, Plain<VQProc_PDIVIDE, 20>},
    {258, 167, 140398720, 0, Plain<VQProc_PQSPEC, 5>},
    {274, 170, 140399680, 0, Listed<VQProc_PVISC_VAP>},
    {275, 170, 140400640, 0, Listed<VQProc_PVISC_VAP>},
    {280, 170, 140399936, 0, Listed<VQProc_PVISC_LIQ>},
    {281, 170, 140400192, 0, Listed<VQProc_PVISC_LIQ>},
    {284, 170, 140399296, 0, Listed<VQProc_PVISC_VAP>},
    {285, 170, 140402048, 0, Listed<VQProc_PVISC_VAP>},
    {286, 170, 140401920, 0, Listed<VQProc_PVISC_LIQ>},
    {287, 170, 140402752, 0, Listed<VQProc_PVISC_LIQ>},
    {288, 171, 140402176, 0, Listed<VQProc_PSURF_TENS>},
    {289, 171, 140402688, 0, Listed<VQProc_PSURF_TENS>},
    {290, 171, 140403008, 0, Listed<VQProc_PSURF_TENS>},
    {291, 171, 140401728, 0, Listed<VQProc_PSURF_TENS>},
    {294, 174, 140402496, 0, Plain<VQProc_PPIPCBR, 0>},
    {295, 175, 140402944, 0, Plain<VQProc_PPIPCBR, 0>},
    {357, 209, 140410752, 0, Listed<VQProc_PMOLWEIGHTS>},
    {375, 209, 140410624, 0, Listed<VQProc_PVISC_MOL_LIQP>},
    {376, 209, 140411072, 0, Listed<VQProc_PVISC_MOL_LIQP>},
    {377, 209, 140409344, 1, Listed<VQProc_PSURF_TENS>},
    {378, 209, 140411776, 1, Listed<VQProc_PDENS_MOL_LIQP>},
    {384, 209, 140412096, 1, Listed<VQProc_PSURF_TENS>},
    {385, 209, 140411904, 1, Listed<VQProc_PDENS_MOL_LIQP>},
    {391, 209, 140412736, 0, Listed<VQProc_PVISC_MOL_LIQP>},
    {392, 209, 140413120, 0, Listed<VQProc_PVISC_MOL_LIQP>},
    {393, 209, 140412480, 1, Listed<VQProc_PSURF_TENS>},
    {394, 209, 140412160, 1, Listed<VQProc_PDENS_MOL_LIQP>},
    {400, 209, 140412032, 1, Listed<VQProc_PSURF_TENS>},
    {401, 209, 140413248, 1, Listed<VQProc_PDENS_MOL_LIQP>},
};
using Calls = vq_pipe::Calls<VQ_PIPE_CDP2, kCallSites>;

// The call named N with its arguments, as its row makes it.
template <int N>
void Call(EquationSink& s, VQ_PIPE_CDP2& m, ArgList args) {
  Calls::Call<N>(s, m, args);
}

}  // namespace vq_pipe_cdp2
