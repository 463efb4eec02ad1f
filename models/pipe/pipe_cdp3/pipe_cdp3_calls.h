// The third lumped pipe's 32 procedure calls: the number of each call's name, its group, the call
// identifier and flag the host is handed, and how its object is made.
#pragma once
#include "models/pipe/pipe_calls.h"
#include "pipe_cdp3.h"

namespace vq_pipe_cdp3 {

using vq_pipe::PropertyCall;
using vq_pipe::Scalars;
using Site = vq_pipe::CallSite<VQ_PIPE_CDP3>;
template <class P, int Mode>
constexpr auto Plain = &vq_pipe::Plain<VQ_PIPE_CDP3, P, Mode>;
template <class P>
constexpr auto Listed = &vq_pipe::Listed<VQ_PIPE_CDP3, P>;

inline constexpr Site kCallSites[] = {
    {231, 196, 141760032, 0, Plain<VQProc_PSOLMODE, 0>},
    {295, 201, 141763168, 0, Plain<VQProc_PDIVIDE, 20>},
    {296, 201, 141762976, 0, Plain<VQProc_PDIVIDE, 20>},
    {301, 203, 141765984, 0, Plain<VQProc_PDIVIDE, 20>},
    {302, 204, 141764896, 0, Plain<VQProc_PQSPEC, 5>},
    {318, 207, 141764768, 0, Listed<VQProc_PVISC_VAP>},
    {319, 207, 141764960, 0, Listed<VQProc_PVISC_VAP>},
    {324, 207, 141767072, 0, Listed<VQProc_PVISC_LIQ>},
    {325, 207, 141768288, 0, Listed<VQProc_PVISC_LIQ>},
    {328, 207, 141768032, 0, Listed<VQProc_PVISC_VAP>},
    {329, 207, 141768352, 0, Listed<VQProc_PVISC_VAP>},
    {330, 207, 141768416, 0, Listed<VQProc_PVISC_LIQ>},
    {331, 207, 141766816, 0, Listed<VQProc_PVISC_LIQ>},
    {332, 208, 141767392, 0, Listed<VQProc_PSURF_TENS>},
    {333, 208, 141767648, 0, Listed<VQProc_PSURF_TENS>},
    {334, 208, 141767712, 0, Listed<VQProc_PSURF_TENS>},
    {335, 208, 141769056, 0, Listed<VQProc_PSURF_TENS>},
    {338, 211, 141768864, 0, Plain<VQProc_PPIPCBR, 0>},
    {339, 212, 141770144, 0, Plain<VQProc_PPIPCBR, 0>},
    {401, 246, 141775520, 0, Listed<VQProc_PMOLWEIGHTS>},
    {419, 246, 141777568, 0, Listed<VQProc_PVISC_MOL_LIQP>},
    {420, 246, 141778144, 0, Listed<VQProc_PVISC_MOL_LIQP>},
    {421, 246, 141778912, 1, Listed<VQProc_PSURF_TENS>},
    {422, 246, 141776992, 1, Listed<VQProc_PDENS_MOL_LIQP>},
    {428, 246, 141777504, 1, Listed<VQProc_PSURF_TENS>},
    {429, 246, 141778720, 1, Listed<VQProc_PDENS_MOL_LIQP>},
    {435, 246, 141778784, 0, Listed<VQProc_PVISC_MOL_LIQP>},
    {436, 246, 141779872, 0, Listed<VQProc_PVISC_MOL_LIQP>},
    {437, 246, 141780128, 1, Listed<VQProc_PSURF_TENS>},
    {438, 246, 141780192, 1, Listed<VQProc_PDENS_MOL_LIQP>},
    {444, 246, 141779936, 1, Listed<VQProc_PSURF_TENS>},
    {445, 246, 141779168, 1, Listed<VQProc_PDENS_MOL_LIQP>},
};
static_assert(std::size(kCallSites) == 32);
using Calls = vq_pipe::Calls<VQ_PIPE_CDP3, kCallSites>;

template <int N>
void Call(EquationSink& s, VQ_PIPE_CDP3& m, ArgList args) {
  Calls::Call<N>(s, m, args);
}

inline void Eq(EquationSink& s, int g, int number, const Expr& residual) { s.eq(g, EquationName(number), residual); }

}  // namespace vq_pipe_cdp3
