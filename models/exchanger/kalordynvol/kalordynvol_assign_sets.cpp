// The choice of the holdup's property sub-model and its interval counts in both passes (36 to 50),
// the holdup's own defaults (51 to 90) and its electrolyte switch (91 to 100).
#include "electrolyte.h"
#include "models/reactor/reactor_vessel_assign.h"
#include "kalordynvol_assign.h"

namespace kalordynvol {

const Selection kSelections[9] = {
    {36, &K::VQ_PSOL_SET1, "Solid-Only", nullptr},       {37, &K::VQ_PVAP_SET1, "Vapor-Only", nullptr},
    {38, &K::VQ_PLIQ_SET1, "Liquid-Only", "No"},         {39, &K::VQ_PELIQ_SET1, "Liquid-Only", "Yes"},
    {40, &K::VQ_PLIQW_SET1, "Liquid-FreeWater", nullptr}, {41, &K::VQ_PFLASH2_SET1, "Vapor-Liquid", "No"},
    {42, &K::VQ_PEFLASH2_SET1, "Vapor-Liquid", "Yes"},    {43, &K::VQ_PFLASH2W_SET1, "Vapor-Liquid-FreeWater", nullptr},
    {44, &K::VQ_PFLASH3_SET1, "Vapor-Liquid-Liquid", nullptr},
};

bool Selected(Sub k, K& m) {
  const Selection& r = kSelections[k];
  if (!SameText(m.VALIDPHASES.v(), r.phases)) return false;
  return !r.trueComps || SameText(m.TRUECOMPS.v(), r.trueComps);
}

// A count from the user past what the runtime holds makes a range it refuses, saying why.
void IndexSets(Assigner& A, K& m) {
  for (int k = 0; k < 9; ++k)
    A.set(kSelections[k].n, m.*kSelections[k].set, VQ_IntSetValue(1, Selected(Sub(k), m) ? 1 : 0));
  VQ_INTEGERSET K::* const nc[] = {&K::VQ_WM_NC_SET1, &K::VQ_OUT_P_PSD_NC_SET1, &K::VQ_SIGMAFMPSD_NC_SET1};
  VQ_INTEGERSET K::* const ci[] = {&K::VQ_WM_CI_SET1, &K::VQ_OUT_P_PSD_CI_SET1, &K::VQ_SIGMAFPSD_CI_SET1};
  for (int k = 0; k < 3; ++k) A.set(45 + k, m.*nc[k], VQ_IntSetValue(1, (*m.NINTERVALSNC).v()));
  for (int k = 0; k < 3; ++k) A.set(48 + k, m.*ci[k], VQ_IntSetValue(1, (*m.NINTERVALSCI).v()));
}

namespace {
// A temperature held within the simulation's bounds, read from the globals at each statement.
void Bounded(Assigner& A, int n, VQ_TEMPERATURE& t, K& m) {
  A.val(n, t.UPPER(), (*m.T_MAX).v());
  A.val(n + 1, t.LOWER(), (*m.T_MIN).v());
}

// A stream copy: its temperature's bounds, its composition and its availability, four statements
// from the first; the water draw has no reverse side.
void Stream(Assigner& A, int n, VQ_TEMPERATURE& t, VQ_ARRAY_S<VQ_MOLEFRACTION>& z, VQ_FRACTION& av, K& m) {
  Bounded(A, n, t, m);
  vq_reactor::EvenOverComponents(A, n + 2, z, m);
  A.val(n + 3, av, 1.0);
}
}  // namespace

void Defaults(Assigner& A, K& m) {
  A.val(51, m.TIMESCALER, (*m.GLOBALTIMESCALER).v());
  A.val(52, m.VALIDPHASES, "Vapor-Liquid");
  A.val(53, m.EQHEATCAP, "No");
  A.val(54, m.PDRIVEN, (*m.GLOBALPDRIVEN).v());
  A.val(55, m.DECANT, false);
  A.val(56, m.FRAC_MIN, 1e-4);
  A.spec(57, m.E, VQ_SPEC_INITIAL);
  m.MC.ForEachOver(m.ComponentList().Components().v(), [&](VQ_Variable& e) { A.spec(58, e, VQ_SPEC_INITIAL); });
  Bounded(A, 59, m.T, m);
  vq_reactor::EvenOverComponents(A, 61, m.X1, m);
  vq_reactor::EvenOverComponents(A, 62, m.X2, m);
  vq_reactor::EvenOverComponents(A, 63, m.Y, m);
  A.val(64, m.V_GAIN, 1.0);
  A.spec(65, m.V_GAIN, VQ_SPEC_FIXED);
  vq_reactor::EvenOverComponents(A, 66, m.Z, m);
  Stream(A, 67, m.IN_F_T, m.IN_F_Z, m.IN_F_AV, m);
  Stream(A, 71, m.IN_F_TREV, m.IN_F_ZREV, m.IN_F_AVREV, m);
  Stream(A, 75, m.OUT_P_T, m.OUT_P_Z, m.OUT_P_AV, m);
  Stream(A, 79, m.OUT_P_TREV, m.OUT_P_ZREV, m.OUT_P_AVREV, m);
  Stream(A, 83, m.OUT_WD_T, m.OUT_WD_Z, m.OUT_WD_AV, m);
  A.val(87, m.SOLIDSPRESENT.VALUE(), "No");
  A.val(88, m.VSOLID, 0.0);
  A.val(89, m.SUM_NC, 0.0);
  A.val(90, m.SUM_CI, 0.0);
}

// The chemistry's holdups take their specification right after the chemistry is read, and
// TRUECOMPS its "No" right after the true-components option: the helper's two hooks.
void Electrolyte(Assigner& A, K& m) {
  const WVValue& components = m.ComponentList().Components().v();
  m.GEN.ForEachOver(components, [&](VQ_REALVARIABLE& e) { A.val(91, e, 0.0); });
  AssignElectrolyte(
      A, m.ComponentList(), {m.GLOBALCHEM, m.SIMAPP, m.CHEMID, m.CHEMISTRYNAME, m.SSIMAPP, m.TRUECOMPS, m.VALIDPHASES},
      {92, 94, 96, 97, 98, 99, 100}, "Liquid-Only\"Vapor-Liquid\"",
      [&] { m.MCP.ForEachOver(components, [&](VQ_Variable& e) { A.spec(93, e, VQ_SPEC_INITIAL); }); },
      [&] { A.val(95, m.TRUECOMPS, "No"); });
}

}  // namespace kalordynvol
