// The index sets that choose the vessel's property sub-models and size its distributions (41 to
// 62), in both passes, and the settings handed to the electrolyte sub-models chosen (147 to 156).
#include <iterator>

#include "reactorbase2_assign.h"

namespace reactorbase2_assign {

namespace {
// The phases (and true components, where they matter) that choose a property sub-model; an
// inlet one exists only in a plug-flow vessel of two feeds or more.
struct PropertySet {
  int n;
  VQ_INTEGERSET S::*set;
  const char* phases;
  const char* trueComps;  // null: either
  bool inlet;
};
const PropertySet kPropertySets[] = {
    {41, &S::VQ_PSOLI_SET1, "Solid-Only", nullptr, true},
    {42, &S::VQ_PVAPI_SET1, "Vapor-Only", nullptr, true},
    {43, &S::VQ_PLIQI_SET1, "Liquid-Only", "No", true},
    {44, &S::VQ_PELIQI_SET1, "Liquid-Only", "Yes", true},
    {45, &S::VQ_PLIQWI_SET1, "Liquid-FreeWater", nullptr, true},
    {46, &S::VQ_PFLASH2I_SET1, "Vapor-Liquid", "No", true},
    {47, &S::VQ_PEFLASH2I_SET1, "Vapor-Liquid", "Yes", true},
    {48, &S::VQ_PFLASH3I_SET1, "Vapor-Liquid-Liquid", nullptr, true},
    {49, &S::VQ_PFLASH2WI_SET1, "Vapor-Liquid-FreeWater", nullptr, true},
    {50, &S::VQ_PSOL_SET1, "Solid-Only", nullptr, false},
    {51, &S::VQ_PVAP_SET1, "Vapor-Only", nullptr, false},
    {52, &S::VQ_PLIQ_SET1, "Liquid-Only", "No", false},
    {53, &S::VQ_PELIQ_SET1, "Liquid-Only", "Yes", false},
    {54, &S::VQ_PLIQW_SET1, "Liquid-FreeWater", nullptr, false},
    {55, &S::VQ_PFLASH2_SET1, "Vapor-Liquid", "No", false},
    {56, &S::VQ_PEFLASH2_SET1, "Vapor-Liquid", "Yes", false},
    {57, &S::VQ_PFLASH3_SET1, "Vapor-Liquid-Liquid", nullptr, false},
    {58, &S::VQ_PFLASH2W_SET1, "Vapor-Liquid-FreeWater", nullptr, false},
};
static_assert(std::size(kPropertySets) == 18, "one row for each property sub-model, 41 to 58");

bool Holds(const PropertySet& r, S& m) {
  if (!Is(m.VALIDPHASES, r.phases)) return false;
  if (r.trueComps && !Is(m.TRUECOMPS, r.trueComps)) return false;
  return !r.inlet || (Is(m.RTYPE, "PFR") && m.NS.v() >= 2);
}

// The electrolyte sub-models and the first of their statements: each takes the valid phases and
// the chemistry's name, an inlet one also its true components.
struct ElectrolyteFlash {
  VQ_ARRAY_I<VQ_PROPS_EFLASH> S::*array;
  int chosenBy;
  int first;
  bool inlet;
};
const ElectrolyteFlash kElectrolyteFlashes[] = {{&S::PELIQI, 44, 147, true},
                                                 {&S::PEFLASH2I, 47, 150, true},
                                                 {&S::PELIQ, 53, 153, false},
                                                 {&S::PEFLASH2, 56, 155, false}};
}  // namespace

bool Chosen(int n, S& m) {
  for (const PropertySet& r : kPropertySets)
    if (r.n == n) return Holds(r, m);
  return false;
}

// The interval counts are read through the globals at each statement; a count too large for an
// array is refused by the set that receives it, with the reason.
void IndexSets(Assigner& A, S& m) {
  for (const PropertySet& r : kPropertySets) A.set(r.n, m.*r.set, VQ_IntSetValue(1, Holds(r, m) ? 1 : 0));
  A.set(59, m.VQ_PSD_NCOUT_SET1, VQ_IntSetValue(1, (*m.NINTERVALSNC).v()));
  A.set(60, m.VQ_PSD_CIOUT_SET1, VQ_IntSetValue(1, (*m.NINTERVALSCI).v()));
  A.set(61, m.VQ_WM_NC_SET1, VQ_IntSetValue(1, (*m.NINTERVALSNC).v()));
  A.set(62, m.VQ_WM_CI_SET1, VQ_IntSetValue(1, (*m.NINTERVALSCI).v()));
}

// NS and TRUECOMPS may have changed since the first pass sized the arrays: an element that does
// not exist yet is the array's stand-in, which refuses the record; the next round, sized by the
// second pass, sets it.
void ElectrolyteFlashes(Assigner& A, S& m) {
  const char* chemistry = (*m.CHEMISTRYNAME).v().v();
  for (const ElectrolyteFlash& f : kElectrolyteFlashes) {
    VQ_ARRAY_I<VQ_PROPS_EFLASH>& array = m.*f.array;
    for (int i : OneTo(Chosen(f.chosenBy, m) ? 1 : 0)) A.val(f.first, array(i).VALIDPHASES, m.VALIDPHASES.v());
    for (int i : OneTo(Chosen(f.chosenBy, m) ? 1 : 0)) A.val(f.first + 1, array(i).CHEMISTRYNAME, chemistry);
    if (!f.inlet) continue;
    for (int i : OneTo(Chosen(f.chosenBy, m) ? 1 : 0)) A.val(f.first + 2, array(i).TRUECOMPS, "Yes");
  }
}

}  // namespace reactorbase2_assign
