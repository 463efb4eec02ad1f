// The holdup's procedure calls as one table, checked at compile time: each row its statement (the
// number in the call's name), the procedure class with its constructor integer and the component
// list it takes, its group, the call identifier and the equation flag the host is handed.
#pragma once
#include "call_table.h"
#include "catalogue.h"
#include "kalordynvol.h"
#include "kelbrin_procedures.h"

namespace kalordynvol_calls {

using K = VQ_KALORDYNVOL;

using namespace vq_frame::lists;
using CallSite = vq_frame::CallSite<K>;
template <class P, int N, ListOf List, int Flag = 0>
constexpr CallSite Site(int statement, int group, int id) {
  return vq_frame::Site<K, P, N, List, Flag>(statement, group, id);
}

inline constexpr CallSite kCallSites[] = {
    // The outlets' fractions ramp down with the phase that leaves through them.
    Site<VQProc_PMINRAMP, 0, kNoList>(97, 83, 240908360),
    Site<VQProc_PMINRAMP, 0, kNoList>(99, 83, 240907592),
    Site<VQProc_PMINRAMP, 0, kNoList>(100, 83, 240908424),
    // The outlet flows held between the global limits.
    Site<VQProc_PLIMIT, 0, kNoList>(167, 89, 240913736),
    Site<VQProc_PLIMIT, 0, kNoList>(168, 89, 240912712),
    Site<VQProc_PLIMIT, 0, kNoList>(170, 89, 240914056),
    Site<VQProc_PLIMIT, 0, kNoList>(171, 89, 240913544),
    Site<VQProc_PLIMIT, 0, kNoList>(172, 89, 240914312),
    Site<VQProc_PMOLWEIGHTS, 0, kList>(188, 94, 240918984),
    // The solids' densities over their substreams' lists, their equations flagged.
    Site<VQProc_PDENS_MASS_NCSOLID, 0, kNc, 1>(234, 97, 240930056),
    Site<VQProc_PDENS_MOL_CISOL, 0, kCi, 1>(258, 97, 240933256),
};

using Calls = vq_frame::CallTable<K, kCallSites>;
static_assert(Calls::Holds(), "call statements in order, each identifier once");
// The call "VQ_Eqn<N>" with its arguments, as its row makes it.
template <int N>
void Call(EquationSink& s, K& m, ArgList args) {
  Calls::Call<N>(s, m, args);
}

}  // namespace kalordynvol_calls
