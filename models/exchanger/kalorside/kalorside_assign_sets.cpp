// The choice of the side's property sub-models: their index sets in both passes (10 to 27), the
// settings handed to the electrolyte flashes chosen (83 to 94), and the polymer switch handed to
// the flash that the valid phases name (98 to 121).
#include "kalorside_assign.h"

namespace kalorside {

namespace {
bool Is(const VQ_STRINGPARAMETER& option, const char* text) { return SameText(option.v(), text); }
}  // namespace

const Selection kSelections[18] = {
    {10, &K::VQ_PSOL_IN_SET1, "Solid-Only", nullptr, true},
    {11, &K::VQ_PVAP_IN_SET1, "Vapor-Only", nullptr, true},
    {12, &K::VQ_PLIQ_IN_SET1, "Liquid-Only", "No", true},
    {13, &K::VQ_PELIQ_IN_SET1, "Liquid-Only", "Yes", true},
    {14, &K::VQ_PLIQW_IN_SET1, "Liquid-FreeWater", nullptr, true},
    {15, &K::VQ_PFLASH2_IN_SET1, "Vapor-Liquid", "No", true},
    {16, &K::VQ_PEFLASH2_IN_SET1, "Vapor-Liquid", "Yes", true},
    {17, &K::VQ_PFLASH2W_IN_SET1, "Vapor-Liquid-FreeWater", nullptr, true},
    {18, &K::VQ_PFLASH3_IN_SET1, "Vapor-Liquid-Liquid", nullptr, true},
    {19, &K::VQ_PSOL_SET1, "Solid-Only", nullptr, false},
    {20, &K::VQ_PVAP_SET1, "Vapor-Only", nullptr, false},
    {21, &K::VQ_PLIQ_SET1, "Liquid-Only", "No", false},
    {22, &K::VQ_PELIQ_SET1, "Liquid-Only", "Yes", false},
    {23, &K::VQ_PLIQW_SET1, "Liquid-FreeWater", nullptr, false},
    {24, &K::VQ_PFLASH2_SET1, "Vapor-Liquid", "No", false},
    {25, &K::VQ_PEFLASH2_SET1, "Vapor-Liquid", "Yes", false},
    {26, &K::VQ_PFLASH2W_SET1, "Vapor-Liquid-FreeWater", nullptr, false},
    {27, &K::VQ_PFLASH3_SET1, "Vapor-Liquid-Liquid", nullptr, false},
};

// A side run alone reads the default object of FEEDFLASH, which the host gives it.
bool InletCondition(K& m) {
  if (!Is(m.PRESOPT, "Calculated")) return false;
  if ((*m.GLOBALRFLOW).v() && m.PDRIVEN.v()) return true;
  if (Is(*m.FEEDFLASH, "Yes")) return true;
  return StringToInt(m.BLOCKVERSION.v()) < 20;
}

bool Selected(int k, K& m) {
  const Selection& r = kSelections[k];
  if (!Is(m.VALIDPHASES, r.phases)) return false;
  if (r.trueComps && !Is(m.TRUECOMPS, r.trueComps)) return false;
  return !r.inlet || InletCondition(m);
}

void IndexSets(Assigner& A, K& m) {
  for (int k = 0; k < 18; ++k) A.set(kSelections[k].n, m.*kSelections[k].set, VQ_IntSetValue(1, Selected(k, m) ? 1 : 0));
}

namespace {
// The electrolyte flashes, the selection that gives each its element and its first statement:
// each takes the valid phases and the chemistry's name, an inlet one also its two Yes/No options.
struct ElectrolyteFlash {
  VQ_ARRAY_I<VQ_PROPS_EFLASH> K::*array;
  int selection;
  int first;
  bool inlet;
};
const ElectrolyteFlash kElectrolyteFlashes[] = {
    {&K::PELIQ_IN, 3, 83, true}, {&K::PEFLASH2_IN, 6, 87, true}, {&K::PELIQ, 12, 91, false}, {&K::PEFLASH2, 15, 93, false}};
}  // namespace

// Each statement asks its selection again, against TRUECOMPS as 81 or 82 left it; an element the
// first pass did not make is the array's stand-in, which refuses the record, and the next round,
// sized by the second pass, sets it.
void ElectrolyteFlashes(Assigner& A, K& m) {
  const char* chemistry = (*m.CHEMISTRYNAME).v().v();
  for (const ElectrolyteFlash& f : kElectrolyteFlashes) {
    VQ_ARRAY_I<VQ_PROPS_EFLASH>& array = m.*f.array;
    for (int i : OneTo(Selected(f.selection, m) ? 1 : 0)) A.val(f.first, array(i).VALIDPHASES, m.VALIDPHASES.v());
    for (int i : OneTo(Selected(f.selection, m) ? 1 : 0)) A.val(f.first + 1, array(i).CHEMISTRYNAME, chemistry);
    if (!f.inlet) continue;
    for (int i : OneTo(Selected(f.selection, m) ? 1 : 0)) A.val(f.first + 2, array(i).TRUECOMPS, "Yes");
    for (int i : OneTo(Selected(f.selection, m) ? 1 : 0)) A.val(f.first + 3, array(i).YESNO2, "Yes");
  }
}

// Element 1 is addressed whatever the index sets hold: an absent one is the array's stand-in,
// which refuses the record, so nothing is assigned to an element that does not exist.
void Polymer(Assigner& A, K& m) {
  const WVValue& segments = m.SEGMENTS.v();
  auto hand = [&](int n, auto& flash) {
    A.val(n, flash.POLYMERPROP, "yes");
    A.val(n + 1, flash.SEGMENTS, segments);
  };
  // The single-phase and free-water liquids' inlet test has no version part; the flashes' asks for
  // a calculated pressure drop alone.
  const bool calculated = Is(m.PRESOPT, "Calculated");
  const bool feedTest = calculated && (((*m.GLOBALRFLOW).v() && m.PDRIVEN.v()) || Is(*m.FEEDFLASH, "Yes"));
  if (Is(m.VALIDPHASES, "Vapor-Only")) {
    hand(98, m.PVAP(1));
    if (feedTest) hand(100, m.PVAP_IN(1));
  } else if (Is(m.VALIDPHASES, "Liquid-Only")) {
    hand(102, m.PLIQ(1));
    if (feedTest) hand(104, m.PLIQ_IN(1));
  } else if (Is(m.VALIDPHASES, "Liquid-FreeWater")) {
    hand(106, m.PLIQW(1));
    if (feedTest) hand(108, m.PLIQW_IN(1));
  } else if (Is(m.VALIDPHASES, "Vapor-Liquid")) {
    hand(110, m.PFLASH2(1));
    if (calculated) hand(112, m.PFLASH2_IN(1));
  } else if (Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater")) {
    hand(114, m.PFLASH2W(1));
    if (calculated) hand(116, m.PFLASH2W_IN(1));
  } else if (Is(m.VALIDPHASES, "Vapor-Liquid-Liquid")) {
    hand(118, m.PFLASH3(1));
    if (calculated) hand(120, m.PFLASH3_IN(1));
  }
}

}  // namespace kalorside
