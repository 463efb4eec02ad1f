// The index sets that size the stage's work vectors and choose its sub-models (32 to 49), in
// both passes, and the settings handed to the sub-models chosen (212 to 216).
#include "stagekrd_assign.h"

namespace stagekrd_assign {

namespace {
int Flag(bool chosen) { return chosen ? 1 : 0; }
bool VL(const VQ_STRINGPARAMETER& phases) { return Is(phases, "Vapor-Liquid"); }
bool VLFW(const VQ_STRINGPARAMETER& phases) { return Is(phases, "Vapor-Liquid-FreeWater"); }
bool Thermal(K& m) { return !Is(m.THERMALEFFTYPE, "None"); }
bool Flooding(K& m) { return Is(m.FLOOD_CALC, "Yes") && m.STAGENUMBER.v() < m.NSTAGE.v(); }

struct IndexSet {
  int n;
  VQ_INTEGERSET K::*set;
  int (*upper)(K& m);
};
const IndexSet kIndexSets[] = {
    {32, &K::VQ_INTV_SET1, [](K& m) { return m.NINT.v(); }},
    {33, &K::VQ_REALV_SET1, [](K& m) { return m.NREAL.v(); }},
    {34, &K::VQ_INTBV_SET1, [](K& m) { return m.NINTB.v(); }},
    {35, &K::VQ_REALBV_SET1, [](K& m) { return m.NREALB.v(); }},
    {36, &K::VQ_PFLASH2_SET1, [](K& m) { return Flag(VL(m.VALIDPHASES) && !Thermal(m)); }},
    {37, &K::VQ_PFLASH2EQ_SET1, [](K& m) { return Flag(VL(m.VALIDPHASES) && Thermal(m)); }},
    {38, &K::VQ_PFLASH2W_SET1, [](K& m) { return Flag(VLFW(m.VALIDPHASES) && !Thermal(m)); }},
    {39, &K::VQ_PFLASH2WEQ_SET1, [](K& m) { return Flag(VLFW(m.VALIDPHASES) && Thermal(m)); }},
    {40, &K::VQ_PVAPOUT_SET1, [](K& m) { return Flag(Is(m.THERMALEFFTYPE, "Vapor")); }},
    {41, &K::VQ_PVAPOUT2_SET1, [](K& m) { return Flag(NotEmpty(m.ABOVES)); }},
    {42, &K::VQ_PLIQOUT_SET1, [](K& m) { return Flag(Is(m.THERMALEFFTYPE, "Liquid")); }},
    {43, &K::VQ_TRAY_FLOOD_SET1, [](K& m) { return Flag(m.NHYPASS.v() == 0 && Flooding(m)); }},
    {44, &K::VQ_PACK_FLOOD_SET1, [](K& m) { return Flag(m.NHYPASS.v() == 7 && Flooding(m)); }},
    {45, &K::VQ_PVAPHYT_SET1, [](K& m) { return Flag(HydraulicVapour(m)); }},
    {46, &K::VQ_PFLASH2AB_SET1, [](K& m) { return Flag(VL(m.FEEDVALIDPHASES)); }},
    {47, &K::VQ_PFLASH2WAB_SET1, [](K& m) { return Flag(VLFW(m.FEEDVALIDPHASES)); }},
    {48, &K::VQ_PFLASH2ON_SET1, [](K& m) { return Flag(VL(m.FEEDVALIDPHASES)); }},
    {49, &K::VQ_PFLASH2WON_SET1, [](K& m) { return Flag(VLFW(m.FEEDVALIDPHASES)); }},
};
static_assert(std::size(kIndexSets) == 18, "one row for each of the 18 index sets, 32 to 49");

// The chosen elements 1..k(n), k read now.
VQ_IntSetValue Chosen(int n, K& m) { return VQ_IntSetValue(1, Selected(n, m)); }
}  // namespace

bool HydraulicVapour(K& m) {
  const int panels = m.NHYPASS.v();
  return (panels > 0 && panels < 7) || Is(m.EFFTYPE, "Murphree") || Is(m.FLOOD_CALC, "Yes");
}

int Selected(int n, K& m) {
  for (const IndexSet& r : kIndexSets)
    if (r.n == n) return r.upper(m);
  return 0;
}

// A size too large to hold, from the user, is refused by the set that receives it, with the reason.
void IndexSets(Assigner& A, K& m) {
  for (const IndexSet& r : kIndexSets) A.set(r.n, m.*r.set, VQ_IntSetValue(1, r.upper(m)));
}

// The options may have changed since the first pass sized the arrays (or name a third phase
// set): an element that does not exist yet is the array's stand-in, which refuses the record;
// the next round, sized by the second pass, sets it.
void Settings(Assigner& A, K& m) {
  if (Is(m.EFFTYPE, "Murphree") && Thermal(m)) {
    if (VL(m.VALIDPHASES)) A.val(212, m.PFLASH2EQ(1).EFFTYPE, m.EFFTYPE.v());
    else A.val(213, m.PFLASH2WEQ(1).EFFTYPE, m.EFFTYPE.v());
  }
  for (VQ_IntegerSetIter j(Chosen(43, m)); j.Next();)
    A.val(214, m.TRAY_FLOOD(j.v()).FLOOD_CALC_METH, m.TRAY_FLOOD_CALC_METH.v());
  for (VQ_IntegerSetIter j(Chosen(44, m)); j.Next();)
    A.val(215, m.PACK_FLOOD(j.v()).FLOOD_CALC_METH, m.PACK_FLOOD_CALC_METH.v());
  const int panels = m.NHYPASS.v();
  if (m.STAGENUMBER.v() < m.NSTAGE.v() && Is(m.TOTALLIQDRAW, "No") && panels != 0 && panels < 5)
    for (VQ_IntegerSetIter j(m.HYPASS.v()); j.Next();) A.val(216, m.LEVELPM0(j.v()), m.LEVELPM(j.v()).v());
}

}  // namespace stagekrd_assign
