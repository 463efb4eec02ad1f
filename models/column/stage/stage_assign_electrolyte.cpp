// The electrolyte block (233 to 245), the external condenser and reverse flow (246 to 273) and
// whether the duty is fixed or free (286 to 293).
#include "electrolyte.h"
#include "stage_assign.h"

namespace stage_assign {

void Electrolyte(Assigner& A, S& m) {
  const WVValue& components = m.ComponentList().Components().v();
  A.val(233, m.TRUECOMPS, "No");
  m.RATEELEC.ForEachOver(components, [&](VQ_REALVARIABLE& e) { A.val(234, e, 0.0); });
  AssignElectrolyte(A, m.ComponentList(),
                    {m.GLOBALCHEM, m.SIMAPP, m.CHEMID, m.CHEMISTRYNAME, m.SSIMAPP, m.TRUECOMPS, m.VALIDPHASES},
                    {235, 237, 238, 239, 240, 241, 242}, "Vapor-Liquid\"", [&] {
                      m.MCP.ForEachOver(components, [&](VQ_Variable& e) { A.spec(236, e, VQ_SPEC_INITIAL); });
                    });
  // True components hold the holdups by their equations and the temperature at its guess.
  if (Is(m.TRUECOMPS, "NO")) {
    m.MC.ForEachOver(components, [&](VQ_Variable& e) { A.spec(243, e, VQ_SPEC_INITIAL); });
  } else {
    m.MC.ForEachOver(components, [&](VQ_Variable& e) { A.spec(244, e, VQ_SPEC_FREE); });
    A.spec(245, m.T, VQ_SPEC_INITIAL);
  }
}

namespace {
// The column's external condenser takes the stage's place: its liquid inlet and its vapour
// outlet are fixed with no flow, and the draws go to the distillate ports that are connected.
void ExternalCondenser(Assigner& A, S& m) {
  const WVValue& components = m.ComponentList().Components().v();
  A.val(249, m.BLOCKID, "");
  A.val(250, m.BLOCKVERSION, "");
  A.val(251, m.LIQUIDHEAD, (*m.GLOBALLIQHEAD).v());
  A.val(252, m.LIQIN.FRAC, 1.0);
  A.spec(253, m.LIQIN.FRAC, VQ_SPEC_FIXED);
  A.val(254, m.LIQIN.F, 0.0);
  A.spec(255, m.LIQIN.F, VQ_SPEC_FIXED);
  for (VQ_StringSetIter c(components); c.Next();) A.spec(256, m.LIQIN.Z(c.v()), VQ_SPEC_FIXED);
  A.spec(257, m.LIQIN.P, VQ_SPEC_FIXED);
  A.spec(258, m.LIQIN.T, VQ_SPEC_FIXED);
  A.spec(259, m.LIQIN.H, VQ_SPEC_FIXED);
  for (VQ_StringSetIter c(components); c.Next();) A.spec(260, m.VAPOUT.Z(c.v()), VQ_SPEC_FIXED);
  for (VQ_StringSetIter c(components); c.Next();) A.spec(261, m.VAPOUT.Z_REV(c.v()), VQ_SPEC_FIXED);
  A.spec(262, m.VAPOUT.T, VQ_SPEC_FIXED);
  A.spec(263, m.VAPOUT.H, VQ_SPEC_FIXED);
  A.spec(264, m.VAPOUT.H_REV, VQ_SPEC_FIXED);
  A.val(265, m.STAGETYPE, 1);
  A.val(266, m.VAPOUT.F, 0.0);
  A.spec(267, m.VAPOUT.F, VQ_SPEC_FIXED);
  if (m.OUT_VD.CONNECTED.v()) m.Connection(A.b(), A.a(), 268, *_zqlexpEmptyContainer, m.VAPDRAW, m.OUT_VD);
  if (m.OUT_LD.CONNECTED.v()) {
    m.Connection(A.b(), A.a(), 269, *_zqlexpEmptyContainer, m.LIQDRAW, m.OUT_LD);
    A.val(270, m.DISTL_NAME, "Out_LD");
  }
}
}  // namespace

// ISEXTERNAL and REVERSEFLOW are the column's to set: the stage's own defaults are false.
void External(Assigner& A, S& m) {
  A.val(246, m.ISEXTERNAL, false);
  A.val(247, m.DISTL_NAME, "distl");
  A.val(248, m.REFLUX_NAME, "reflux");
  if (m.ISEXTERNAL.v()) ExternalCondenser(A, m);
  if (Not(m.REVERSEFLOW.v())) {
    A.val(271, m.VAPIN.F.LOWER(), 0);
    A.val(272, m.FV_OUT.LOWER(), 0);
    A.val(273, m.FV_INP.LOWER(), 0);
  }
}

void Duty(Assigner& A, S& m) {
  struct Row {
    const char* option;
    int n;
    VQ_SpecType spec;
  };
  static const Row kRows[] = {{"Constant duty", 286, VQ_SPEC_FIXED}, {"Constant temperature", 287, VQ_SPEC_FREE},
                              {"LMTD", 288, VQ_SPEC_FREE},           {"Condensing", 289, VQ_SPEC_FREE},
                              {"Evaporating", 290, VQ_SPEC_FREE},    {"Dynamic", 291, VQ_SPEC_FREE}};
  for (const Row& r : kRows) {
    if (!Is(m.HEATOPT, r.option)) continue;
    A.spec(r.n, m.QR, r.spec);
    if (r.n == 291) A.spec(292, m.TMED_OUT, VQ_SPEC_INITIAL);
    break;
  }
  // Heat arriving on IN_HS with nothing on OUT_HS: the balance gives the duty.
  if (NotEmpty(m.IN_HS.CONNECTIONS()) && Not(m.OUT_HS.CONNECTED.v())) A.spec(293, m.QR, VQ_SPEC_FREE);
}

}  // namespace stage_assign
