// The reactor's procedure statements, one row each (the number of the call's statement, its
// group, the call identifier and flag the host is handed, and how its object is made), in
// statement order. A call the table does not hold does not compile.
#pragma once
#include <string>

#include "call_table.h"
#include "catalogue.h"
#include "kelbrin_procedures.h"
#include "pvc_eqns.h"

namespace vq_pvc {

using namespace vq_frame::lists;
using CallSite = vq_frame::CallSite<Pvc>;
template <class P, int N, ListOf List, int Flag = 0>
constexpr CallSite Site(int statement, int group, int id) {
  return vq_frame::Site<Pvc, P, N, List, Flag>(statement, group, id);
}
// A row over one of the reactor's component-list members.
template <class P, int N, VQ_COMPONENTLISTNAME Pvc::*List, int Flag = 0>
constexpr CallSite SiteOn(int statement, int group, int id) {
  return vq_frame::SiteOn<Pvc, P, N, List, Flag>(statement, group, id);
}

inline constexpr CallSite kCallSites[] = {
    SiteOn<VQProc_PDENS_MOL_LIQP, 0, &Pvc::DRYPOL>(5, 2, 262517328),
    Site<VQProc_PDENS_MOL_LIQ, 0, kList>(6, 2, 262516880),
    SiteOn<VQProc_PDENS_MOL_LIQP, 0, &Pvc::POLYNRTL>(8, 2, 262518224),
    Site<VQProc_PMOLWEIGHTS, 0, kList>(72, 66, 262543504),
    Site<VQProc_PMOLWEIGHTS_SEG, 0, kList>(73, 67, 262544464),
    Site<VQProc_PVTVOL, 0, kList>(81, 75, 262545680),
    Site<VQProc_PLEVVES, 0, kNoList>(89, 76, 262545744),
    Site<VQProc_PVAP_PRESSURES, 0, kList>(90, 77, 262546256),
    Site<VQProc_PFLASH3TV, 100, kList>(117, kModeGroup, 262550928),
    Site<VQProc_PMOLWEIGHT, 0, kList>(123, kModeGroup, 262550544),
    Site<VQProc_PMOLWEIGHT, 0, kList>(124, kModeGroup, 141776288),
    Site<VQProc_PMOLWEIGHT, 0, kList>(125, kModeGroup, 263723712),
    Site<VQProc_PDENS_MOL_LIQ, 0, kList>(132, kModeGroup, 263723904),
    Site<VQProc_PDENS_MOL_VAP, 0, kList>(133, kModeGroup, 263724032),
    Site<VQProc_PDIVIDE, 20, kNoList>(176, kModeGroup, 263728064),
    Site<VQProc_PLIMIT, 0, kNoList>(192, kModeGroup, 263731072),
    SiteOn<VQProc_PENTH_MOL_LIQ, 0, &Pvc::COOLING>(207, kModeGroup, 263730688),
    SiteOn<VQProc_PENTH_MOL_LIQ, 0, &Pvc::COOLING>(208, kModeGroup, 263731648),
    Site<VQProc_PVISC_LIQ, 0, kList>(223, kModeGroup, 263732928),
    SiteOn<VQProc_PCP_MOL_LIQP, 0, &Pvc::POLYNRTL>(227, kModeGroup, 263732032),
    Site<VQProc_PCOND_LIQ, 0, kList>(230, kModeGroup, 263733696),
    SiteOn<VQProc_PVISC_LIQ, 0, &Pvc::COOLING>(231, kModeGroup, 263735104),
    SiteOn<VQProc_PCOND_LIQ, 0, &Pvc::COOLING>(232, kModeGroup, 263734080),
    SiteOn<VQProc_PDENS_MASS_LIQ, 0, &Pvc::COOLING>(235, kModeGroup, 263734784),
    SiteOn<VQProc_PCP_MOL_LIQ, 0, &Pvc::COOLING>(236, kModeGroup, 263733824),
    Site<VQProc_PLIMIT, 0, kNoList>(243, kModeGroup, 263734272),
    SiteOn<VQProc_PENTH_MOL_LIQ, 0, &Pvc::COOLING>(250, kModeGroup, 263735040),
    Site<VQProc_PREACTIONP_MOL, 0, kList>(258, kModeGroup, 263737088),
    Site<VQProc_PREACTIONP_MOL, 0, kList>(259, kModeGroup, 263737152),
};
using Calls = vq_frame::CallTable<Pvc, kCallSites>;
static_assert(Calls::Holds(), "call statements in order, each identifier once");

// The call of statement N with its arguments, as its row makes it, under the statement's name.
template <int N>
void Call(EquationSink& s, Pvc& m, ArgList args) {
  constexpr const CallSite* c = &Calls::SiteOf(N);
  std::string room;
  s.call(c->group, StatementName(N, room), c->id, c->flag, c->make(m), args);
}

}  // namespace vq_pvc
