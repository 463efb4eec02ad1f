// The index sets that choose the stage's sub-models (36 to 63), in both passes, and the settings
// handed to the sub-models chosen (274 to 285, 294 to 297).
#include "stage_assign.h"

namespace stage_assign {

namespace {
int Flag(bool chosen) { return chosen ? 1 : 0; }
bool Subcooled(S& m) { return !Is(m.SCOPT, "None"); }
bool Flooding(S& m) { return Is(m.FLOOD_CALC, "Yes") && m.STAGETYPE.v() == 0; }
bool PanelHydraulics(S& m) { return m.NHYPASS.v() >= 1 && m.NHYPASS.v() <= 6; }
bool Reactions(S& m, const char* type) { return m.NR.v() != 0 && Is(m.RTYPE, type); }

// The flashes of the stage and of its feeds: by the valid phases and true components.
int Flash2(S& m) { return Flag(VL(m) && Is(m.TRUECOMPS, "No")); }
int ElectrolyteFlash(S& m) { return Flag(VL(m) && Is(m.TRUECOMPS, "Yes")); }
int Flash3(S& m) { return Flag(VLL(m)); }
int FreeWaterFlash(S& m) { return Flag(VLFW(m)); }

struct IndexSet {
  int n;
  VQ_INTEGERSET S::*set;
  int (*upper)(S& m);
};
const IndexSet kIndexSets[] = {
    {36, &S::VQ_INTV_SET1, [](S& m) { return m.NINT.v(); }},
    {37, &S::VQ_REALV_SET1, [](S& m) { return m.NREAL.v(); }},
    {38, &S::VQ_INTBV_SET1, [](S& m) { return m.NINTB.v(); }},
    {39, &S::VQ_REALBV_SET1, [](S& m) { return m.NREALB.v(); }},
    {40, &S::VQ_PFLASH2_SET1, Flash2},
    {41, &S::VQ_PEFLASH2_SET1, ElectrolyteFlash},
    {42, &S::VQ_PFLASH3_SET1, Flash3},
    {43, &S::VQ_PFLASH2W_SET1, FreeWaterFlash},
    {44, &S::VQ_PLIQSUB_SET1, [](S& m) { return Flag(Subcooled(m) && VL(m) && Is(m.TRUECOMPS, "NO")); }},
    {45, &S::VQ_PELIQSUB_SET1, [](S& m) { return Flag(Subcooled(m) && VL(m) && Is(m.TRUECOMPS, "YES")); }},
    {46, &S::VQ_PLLESUB_SET1, [](S& m) { return Flag(Subcooled(m) && VLL(m)); }},
    {47, &S::VQ_PLWESUB_SET1, [](S& m) { return Flag(Subcooled(m) && VLFW(m)); }},
    {48, &S::VQ_PLLEDEC_SET1, [](S& m) { return Flag(m.DECONE.v() == 1 && !Subcooled(m) && VLL(m)); }},
    {49, &S::VQ_PLWEDEC_SET1, [](S& m) { return Flag(m.DECONE.v() == 1 && !Subcooled(m) && VLFW(m)); }},
    {50, &S::VQ_TRAY_FLOOD_SET1, [](S& m) { return Flag(m.NHYPASS.v() == 0 && Flooding(m)); }},
    {51, &S::VQ_PACK_FLOOD_SET1, [](S& m) { return Flag(m.NHYPASS.v() == 7 && Flooding(m)); }},
    // The vapour's own properties, for the hydraulics of panels or flooding, when feeds enter.
    {52, &S::VQ_PVAPHYT_SET1,
     [](S& m) {
       const int type = m.STAGETYPE.v();
       return Flag((PanelHydraulics(m) || Flooding(m)) && (type == 0 || type == 1) && NotEmpty(m.ONS));
     }},
    {53, &S::VQ_POW_SET1, [](S& m) { return Flag(Reactions(m, "POWERLAW")); }},
    {54, &S::VQ_USR_SET1, [](S& m) { return Flag(Reactions(m, "USERREACTION")); }},
    {55, &S::VQ_PFLASH2AB_SET1, Flash2},
    {56, &S::VQ_PEFLASH2AB_SET1, ElectrolyteFlash},
    {57, &S::VQ_PFLASH3AB_SET1, Flash3},
    {58, &S::VQ_PFLASH2WAB_SET1, FreeWaterFlash},
    {59, &S::VQ_PVAPOUT_SET1, [](S& m) { return Flag(NotEmpty(m.ABOVES)); }},
    {60, &S::VQ_PFLASH2ON_SET1, Flash2},
    {61, &S::VQ_PEFLASH2ON_SET1, ElectrolyteFlash},
    {62, &S::VQ_PFLASH3ON_SET1, Flash3},
    {63, &S::VQ_PFLASH2WON_SET1, FreeWaterFlash},
};
static_assert(std::size(kIndexSets) == 28, "one row for each of the 28 index sets, 36 to 63");

// The chosen elements 1..k(n), k read now.
VQ_IntSetValue Chosen(int n, S& m) { return VQ_IntSetValue(1, Selected(n, m)); }

// The text of the chemistry structure the stage's reference designates.
const char* ChemistryText(S& m) { return (*m.CHEMISTRYNAME).v().v(); }

void ElectrolyteOptions(Assigner& A, int n, VQ_PROPS_EFLASH& e, const char* phases, S& m) {
  A.val(n, e.ValidPhases(), phases);
  A.val(n + 1, e.ChemistryText(), ChemistryText(m));
}
}  // namespace

int Selected(int n, S& m) {
  for (const IndexSet& r : kIndexSets)
    if (r.n == n) return r.upper(m);
  return 0;
}

// A work-vector size too large to hold is refused by the set that receives it, with the reason.
void IndexSets(Assigner& A, S& m) {
  for (const IndexSet& r : kIndexSets) A.set(r.n, m.*r.set, VQ_IntSetValue(1, r.upper(m)));
}

// An option read here may have changed since the first pass sized the arrays (TRUECOMPS at
// 241, STAGETYPE at 265): an element that does not exist yet is the array's stand-in, which
// refuses the record; the next round, sized by the second pass, sets it.
void Settings(Assigner& A, S& m) {
  for (VQ_IntegerSetIter i(Chosen(41, m)); i.Next();) ElectrolyteOptions(A, 274, m.PEFLASH2(i.v()), m.VALIDPHASES.v(), m);
  for (VQ_IntegerSetIter i(Chosen(45, m)); i.Next();) ElectrolyteOptions(A, 276, m.PELIQSUB(i.v()), "Liquid-Only", m);
  for (VQ_IntegerSetIter i(Chosen(50, m)); i.Next();)
    A.val(278, m.TRAY_FLOOD(i.v()).FLOOD_CALC_METH, m.TRAY_FLOOD_CALC_METH.v());
  for (VQ_IntegerSetIter i(Chosen(51, m)); i.Next();)
    A.val(279, m.PACK_FLOOD(i.v()).FLOOD_CALC_METH, m.PACK_FLOOD_CALC_METH.v());
  const int type = m.STAGETYPE.v(), panels = m.NHYPASS.v();
  if ((type == 0 || type == 2) && panels != 0 && panels < 5)
    for (VQ_IntegerSetIter h(m.HYPASS.v()); h.Next();) A.val(280, m.LEVELPM0(h.v()), m.LEVELPM(h.v()).v());
  for (VQ_IntegerSetIter i(Chosen(54, m)); i.Next();) {
    A.val(281, m.USR(i.v()).MODTYPE, m.MODTYPE.v());
    A.val(282, m.USR(i.v()).BLOCKID, m.BLOCKID.v());
  }
  // Of the three reaction types only the user reaction takes anything.
  if (m.NR.v() <= 0 || !Is(m.RTYPE, "USERREACTION")) return;
  VQ_USERREACTION& user = m.USR(1);
  A.val(283, user.STAGENUMBER, m.STAGENUMBER.v());
  if (VL(m)) A.val(284, user.NRTY, 2);
  else if (InSet(m.VALIDPHASES.v(), VQ_StrSetValue("Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"")))
    A.val(285, user.NRTY, 3);
}

// The electrolyte flashes of the feeds above and on the stage.
void FeedFlashes(Assigner& A, S& m) {
  if (!VL(m)) return;
  for (VQ_StringSetIter f(m.ABOVES.v()); f.Next();)
    if (!Is(m.TRUECOMPS, "NO")) ElectrolyteOptions(A, 294, m.PEFLASH2AB(1, f.v()), m.VALIDPHASES.v(), m);
  for (VQ_StringSetIter o(m.ONS.v()); o.Next();)
    if (!Is(m.TRUECOMPS, "NO")) ElectrolyteOptions(A, 296, m.PEFLASH2ON(1, o.v()), m.VALIDPHASES.v(), m);
}

}  // namespace stage_assign
