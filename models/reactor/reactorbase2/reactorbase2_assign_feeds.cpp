// The pressure specification by reactor type and the feeds with their solids flags (117 to 131),
// the electrolyte block and the true-component decision (132 to 146), the heat transfer and the
// stream class with the solids' defaults (157 to 168).
#include "electrolyte.h"
#include "reactorbase2_assign.h"

namespace reactorbase2_assign {

void Feeds(Assigner& A, S& m) {
  if (Is(m.RTYPE, "Instantaneous")) {
    A.spec(117, m.P, VQ_SPEC_FIXED);
  } else if (Is(m.RTYPE, "CSTR")) {
    // A vessel without vapour holds its pressure; a pressure-driven one its pressure drop.
    if (OneOf(m.VALIDPHASES, "Solid-Only\"Liquid-Only\"Liquid-FreeWater\"")) A.spec(118, m.P, VQ_SPEC_FIXED);
    if (m.PDRIVEN.v()) A.spec(119, m.P_DROPR, VQ_SPEC_FIXED);
  } else if (Is(m.RTYPE, "PFR")) {
    A.spec(120, m.P_DROPR, VQ_SPEC_FIXED);
  }
  const WVValue& feeds = m.IN_F.ConnectionSet().v();
  A.val(121, m.NS, SizeOfSet(feeds));
  A.val(122, m.VSOLID, 0.0);
  A.val(123, m.SOLIDSPRESENT.VALUE(), "No");
  A.val(124, m.SUM_NC, 0.0);
  A.val(125, m.SUM_CI, 0.0);
  m.NC_IN_FEED.ForEachOver(feeds, [&](VQ_YESNO& flag) { A.val(126, flag, "No"); });
  m.CI_IN_FEED.ForEachOver(feeds, [&](VQ_YESNO& flag) { A.val(127, flag, "No"); });
  // A feed that carries solids of a kind enters the union under its own name.
  for (VQ_StringSetIter c(feeds); c.Next();) {
    if (Is(m.NC_IN_FEED(c.v()), "Yes")) A.val(128, m.NCARRAY(c.v()), c.v());
    if (Is(m.CI_IN_FEED(c.v()), "Yes")) A.val(129, m.CIARRAY(c.v()), c.v());
  }
  // The unions keep a feed without solids as the empty text, which the sets do not take.
  VQ_SetValue& nc = m.UnionFn169049640();
  nc -= "";
  A.val(130, m.NCCONS, nc);
  VQ_SetValue& ci = m.UnionFn169051080();
  ci -= "";
  A.val(131, m.CICONS, ci);
}

// True components take the holdups from their equations; the temperature starts from its value in
// a stirred tank. Otherwise the temperature is free and the energy starts from its value.
void Electrolyte(Assigner& A, S& m) {
  const WVValue& components = m.ComponentList().Components().v();
  m.GEN.ForEachOver(components, [&](VQ_REALVARIABLE& e) { A.val(132, e, 0.0); });
  const bool trueComponents = AssignElectrolyte(
      A, m.ComponentList(), {m.GLOBALCHEM, m.SIMAPP, m.CHEMID, m.CHEMISTRYNAME, m.SSIMAPP, m.TRUECOMPS, m.VALIDPHASES},
      {133, 135, 137, 138, 139, 140, 144}, "Liquid-Only\"Vapor-Liquid\"",
      [&] { m.MCP.ForEachOver(components, [&](VQ_Variable& e) { A.spec(134, e, VQ_SPEC_INITIAL); }); },
      [&] { A.val(136, m.TRUECOMPS, "No"); });
  if (trueComponents) {
    m.MC.ForEachOver(components, [&](VQ_Variable& e) { A.spec(141, e, VQ_SPEC_FREE); });
    A.spec(142, m.E, VQ_SPEC_FREE);
    if (Is(m.RTYPE, "CSTR")) A.spec(143, m.T, VQ_SPEC_INITIAL);
  } else {
    A.spec(145, m.T, VQ_SPEC_FREE);
    A.spec(146, m.E, VQ_SPEC_INITIAL);
  }
  ElectrolyteFlashes(A, m);
}

// A constant duty is free while heat arrives on IN_HS and nothing leaves on OUT_HS; the dynamic
// medium's outlet temperature starts from its value.
void Heat(Assigner& A, S& m) {
  if (Is(m.HEATOPT, "Constant duty")) {
    if (NotEmpty(m.IN_HS.ConnectionSet()) && Not(m.OUT_HS.CONNECTED.v())) A.spec(157, m.QR, VQ_SPEC_FREE);
    else A.spec(158, m.QR, VQ_SPEC_FIXED);
  } else if (Is(m.HEATOPT, "Dynamic")) {
    A.spec(159, m.TMED_OUT, VQ_SPEC_INITIAL);
  }
  A.val(160, m.STREAMCLASS, (*m.GLOBALSTREAMCLASS).v());
  A.val(161, m.STREAMCLASS.VALID(), (*m.STREAMCLASSSET).v());
  A.val(162, m.PSDCI, 0);
  A.val(163, m.PSDNC, 0);
  A.val(164, m.RHOM_NC, 1);
  A.val(165, m.VCI, 0.0);
  A.val(166, m.VNC, 0.0);
  // The ranges are the globals' own, as they stand now.
  for (VQ_IntegerSetIter i(VQ_IntSetValue(1, (*m.NINTERVALSNC).v())); i.Next();) A.val(167, m.WM_NC(i.v()).LOWER(), -1);
  for (VQ_IntegerSetIter i(VQ_IntSetValue(1, (*m.NINTERVALSCI).v())); i.Next();) A.val(168, m.WM_CI(i.v()).LOWER(), -1);
}

}  // namespace reactorbase2_assign
