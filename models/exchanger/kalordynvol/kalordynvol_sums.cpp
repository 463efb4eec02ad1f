// The holdup's list rows: the set each runs over, its summand and, where the item is a product,
// the second factor. The exported functions forward to their rows.
#include "kalordynvol.h"

using K = VQ_KALORDYNVOL;

namespace {
using Var = VQ_REALVARIABLE&;

VQ_Set& NcSolid(K& m) { return m.NCSOLID; }
VQ_Set& CiSolid(K& m) { return m.CISOLID; }
VQ_Set& Sites(K& m) { return m.SITES; }
VQ_Set& Components(K& m) { return m.ComponentList(); }
VQ_Set& NcComponents(K& m) { return m.NCSOLIDS; }
VQ_Set& CiComponents(K& m) { return m.CISOLIDS; }
VQ_Set& SulfurForms(K& m) { return *m.SULFANALATTS; }

// The fixed attribute or the enclosing loop's member that a list's elements name must be in the
// set that indexes them; a list without it leaves its items out instead of reading a missing one.
bool HoldsZeroth(K& m) { return InSet("SZMOM", m.SITEATTS.v()) != 0; }
bool HoldsFirst(K& m) { return InSet("SSMOM", m.SITEATTS.v()) != 0; }
bool HoldsSegmentFlow(K& m, const char* segment) {
  return InSet("SSFLOW", m.SITESEGATTS.v()) != 0 && InSet(segment, m.SEGMENTS.v()) != 0;
}
bool HoldsComponent(K& m, const char* component) { return InSet(component, (*m.SULFANALCOMPS).v()) != 0; }
}  // namespace

// The NC solids carry mass flows and mass enthalpies: their product is scaled by 0.001 into the
// molar solids' energy unit.
const K::SolidSum K::kNcHeatFlow{NcSolid, [](K& m, int i) -> Var { return m.SIGMAFMHM_NC(i); }};
const K::SolidSum K::kNcOutHeat{NcSolid, [](K& m, int i) -> Var { return m.OUT_P_FM_NC(i); },
                                [](K& m, int i) -> Var { return m.OUT_P_HM_NC(i); }, nullptr, nullptr,
                                {nullptr, nullptr}, nullptr, nullptr, false, 0.001};
const K::SolidSum K::kCiOutHeat{CiSolid, [](K& m, int i) -> Var { return m.OUT_P_F_CI(i); },
                                [](K& m, int i) -> Var { return m.OUT_P_H_CI(i); }};
const K::SolidSum K::kCiHeatFlow{CiSolid, [](K& m, int i) -> Var { return m.SIGMAFH_CI(i); }};
const K::SolidSum K::kCiOutMass{CiSolid, [](K& m, int i) -> Var { return m.OUT_P_F_CI(i); },
                                [](K& m, int i) -> Var { return m.MW_CI(i); }};
const K::SolidSum K::kCiWeights{CiSolid, [](K& m, int i) -> Var { return m.MW_CI(i); }};
const K::SolidSum K::kNcOutEnthalpies{NcSolid, [](K& m, int i) -> Var { return m.OUT_P_HM_NC(i); }};
const K::SolidSum K::kCiOutEnthalpies{CiSolid, [](K& m, int i) -> Var { return m.OUT_P_H_CI(i); }};
const K::SolidSum K::kSiteZeroth{Sites,   [](K& m, int i) -> Var { return m.OUT_P_POLSITE(i, "SZMOM"); },
                                 nullptr, nullptr, nullptr, {nullptr, nullptr}, nullptr, nullptr, false, 0.0,
                                 nullptr, HoldsZeroth};
const K::SolidSum K::kSiteFirst{Sites,   [](K& m, int i) -> Var { return m.OUT_P_POLSITE(i, "SSMOM"); },
                                nullptr, nullptr, nullptr, {nullptr, nullptr}, nullptr, nullptr, false, 0.0,
                                nullptr, HoldsFirst};
const K::SolidSum K::kNcOutFlow{NcSolid, [](K& m, int i) -> Var { return m.OUT_P_FM_NC(i); }};
const K::ComponentSum K::kHoldups{Components, [](K& m, const char* c) -> Var { return m.MC(c); }};
const K::ComponentSum K::kTrueHoldups{Components, [](K& m, const char* c) -> Var { return m.MCP(c); }};
const K::ComponentSum K::kNcHoldups{NcComponents, [](K& m, const char* c) -> Var { return m.M_NC(c); }};
const K::ComponentSum K::kCiHoldups{CiComponents, [](K& m, const char* c) -> Var { return m.M_CI(c); }};
const K::SegmentSum K::kSiteSegmentFlow{
    Sites, [](K& m, const char* s, int i) -> Var { return m.OUT_P_POLSITESEG(s, i, "SSFLOW"); }, nullptr, nullptr,
    nullptr, {nullptr, nullptr}, nullptr, nullptr, false, 0.0, nullptr, HoldsSegmentFlow};
const K::AnalysisSum K::kSulfurForms{
    SulfurForms, [](K& m, const char* c, const char* a) -> Var { return m.OUT_P_SULFANAL(c, a); }, nullptr, nullptr,
    nullptr, {nullptr, nullptr}, nullptr, nullptr, false, 0.0, nullptr, HoldsComponent};

#define VQ_KALORDYNVOL_DEFINE_PLAIN(N, ROW) \
  double K::Sigma##N() { return ROW.Value(*this); }
#define VQ_KALORDYNVOL_DEFINE_ANY(N, ROW) \
  double K::Sigma##N(VQ_IntegerSetIter&) { return ROW.Value(*this); }
#define VQ_KALORDYNVOL_DEFINE_AT(N, ROW) \
  double K::Sigma##N(VQ_StringSetIter& outer) { return ROW.Value(*this, outer.v()); }
VQ_KALORDYNVOL_LISTS(VQ_KALORDYNVOL_DEFINE_PLAIN, VQ_KALORDYNVOL_DEFINE_ANY, VQ_KALORDYNVOL_DEFINE_AT)
