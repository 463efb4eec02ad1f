// The second lumped pipe's procedure calls: the number of each call's name, its statement (its
// group), the call identifier and flag the host is handed, and how its object is made.
#pragma once
#include "models/pipe/pipe_calls.h"
#include "pipe_cdp2.h"

namespace vq_pipe_cdp2 {

using vq_pipe::PropertyCall;
using vq_pipe::Scalars;
using namespace vq_frame::lists;
using CallSite = vq_frame::CallSite<VQ_PIPE_CDP2>;
// The first number is the one Call looks up, and the group is the model statement it belongs to:
// 253 and 254 are both part of 164. Flag stays 0 except for the surface tension and density calls
// of statement 209, which pass 1.
template <class P, int N, ListOf List, int Flag = 0>
constexpr CallSite Site(int statement, int group, int id) {
  // Fills in the model class, so a row names just its procedure and how that is made.
  return vq_frame::Site<VQ_PIPE_CDP2, P, N, List, Flag>(statement, group, id);
}

// Rows rise by their first number. The gaps belong to plain equations: 255 and 256 are the two
// forms of the enthalpy balance. A row here does not mean the call is made, as 253 is used only
// with two liquids and vapour. Being inline, the table is one object for all files that include
// it, so Calls is the same type in each.
inline constexpr CallSite kCallSites[] = {
    Site<VQProc_PSOLMODE, 0, kNoList>(189, 159, 140391488),
    Site<VQProc_PDIVIDE, 20, kNoList>(253, 164, 140398848),
    Site<VQProc_PDIVIDE, 20, kNoList>(254, 164, 140397888),
    Site<VQProc_PDIVIDE, 20, kNoList>(257, 166, 140396992),
    Site<VQProc_PQSPEC, 5, kNoList>(258, 167, 140398720),
    Site<VQProc_PVISC_VAP, 0, kList>(274, 170, 140399680),
    Site<VQProc_PVISC_VAP, 0, kList>(275, 170, 140400640),
    Site<VQProc_PVISC_LIQ, 0, kList>(280, 170, 140399936),
    Site<VQProc_PVISC_LIQ, 0, kList>(281, 170, 140400192),
    Site<VQProc_PVISC_VAP, 0, kList>(284, 170, 140399296),
    Site<VQProc_PVISC_VAP, 0, kList>(285, 170, 140402048),
    Site<VQProc_PVISC_LIQ, 0, kList>(286, 170, 140401920),
    Site<VQProc_PVISC_LIQ, 0, kList>(287, 170, 140402752),
    Site<VQProc_PSURF_TENS, 0, kList>(288, 171, 140402176),
    Site<VQProc_PSURF_TENS, 0, kList>(289, 171, 140402688),
    Site<VQProc_PSURF_TENS, 0, kList>(290, 171, 140403008),
    Site<VQProc_PSURF_TENS, 0, kList>(291, 171, 140401728),
    Site<VQProc_PPIPCBR, 0, kNoList>(294, 174, 140402496),
    Site<VQProc_PPIPCBR, 0, kNoList>(295, 175, 140402944),
    Site<VQProc_PMOLWEIGHTS, 0, kList>(357, 209, 140410752),
    Site<VQProc_PVISC_MOL_LIQP, 0, kList>(375, 209, 140410624),
    Site<VQProc_PVISC_MOL_LIQP, 0, kList>(376, 209, 140411072),
    Site<VQProc_PSURF_TENS, 0, kList, 1>(377, 209, 140409344),
    Site<VQProc_PDENS_MOL_LIQP, 0, kList, 1>(378, 209, 140411776),
    Site<VQProc_PSURF_TENS, 0, kList, 1>(384, 209, 140412096),
    Site<VQProc_PDENS_MOL_LIQP, 0, kList, 1>(385, 209, 140411904),
    Site<VQProc_PVISC_MOL_LIQP, 0, kList>(391, 209, 140412736),
    Site<VQProc_PVISC_MOL_LIQP, 0, kList>(392, 209, 140413120),
    Site<VQProc_PSURF_TENS, 0, kList, 1>(393, 209, 140412480),
    Site<VQProc_PDENS_MOL_LIQP, 0, kList, 1>(394, 209, 140412160),
    Site<VQProc_PSURF_TENS, 0, kList, 1>(400, 209, 140412032),
    Site<VQProc_PDENS_MOL_LIQP, 0, kList, 1>(401, 209, 140413248),
};
using Calls = vq_frame::CallTable<VQ_PIPE_CDP2, kCallSites>;
// Stops the build when, for example, a row is copied and its identifier is left unchanged.
static_assert(Calls::Holds(), "call statements in order, each identifier once");

// The call named N with its arguments, as its row makes it.
template <int N>
void Call(EquationSink& s, VQ_PIPE_CDP2& m, ArgList args) {
  // N is fixed at compile time, while the arguments come from the caller: 253 and 254 use the same
  // procedure, one with inlet fractions and one with outlet fractions.
  Calls::Call<N>(s, m, args);
}

}  // namespace vq_pipe_cdp2
