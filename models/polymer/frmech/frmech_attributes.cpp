// The mechanism's attribute rates (groups 27 to 32) and the two parameters of the chain-length
// distribution (group 34).
#include "frmech_moments.h"

using namespace frmech_moments;

void VQ_FRMECH::AttributeRates(EquationSink& s) {
  VQ_FRGLOBAL& fr = *FR;
  auto mo = [&](Moments k) { return Mo(s, *this, k); };
  auto scalar = [&](const char* attribute) { return s.Element(*RSCALAR, attribute); };
  Rate(s, *this, 27, "VQ_Eqn74", scalar("ZMOM"), "ZMOM", ((mo(CI_CONR) + mo(SI_ALL)) + mo(CTM_ALL)) - mo(TC_HALF));
  for (VQ_StringSetIter i(s.Value(fr.MONSET)); i.Next();) {
    const char* x = s.Value(i);
    const char* segment = Segment(s, *this, x);
    auto* rate = segment ? s.Element(*RSEG, segment, "SFLOW") : nullptr;
    // Chain initiation must be in use wherever there are monomers: a missing constant fails the pass.
    auto* k = s.Element(K_CI, "CI", x);
    auto* c = s.Element(CONC, x);
    if (!rate || !k || !c) continue;
    auto li = [&](Lists list) { return Li(s, *this, list, x); };
    Rate(s, *this, 28, "VQ_Eqn75", rate, "SFLOW",
         (Expr(*k) * Expr(CONR) * Expr(*c) + li(MON_SPECIAL)) + (li(MON_TRANSFER) + li(MON_PROP)));
  }
  const struct {
    int group;
    const char* name;
    const char* attribute;
    Moments propagation, others, combination;
  } moments[] = {{29, "VQ_Eqn76", "SMOM", CP_MU0, CP_SHARES, TC_SMU1}, {30, "VQ_Eqn77", "TMOM", CP_MU2, CP_SHARES_3, TC_SMU1_3}};
  for (const auto& k : moments)
    if (Served(s, ATTS, k.attribute))
      Rate(s, *this, k.group, k.name, scalar(k.attribute), k.attribute,
           (mo(CI_CONR) + mo(SI_ALL)) + ((mo(CTM_ALL) + mo(k.propagation)) + (mo(k.others) + mo(k.combination))));
  if (Served(s, ATTS, "LCB")) Rate(s, *this, 31, "VQ_Eqn78", scalar("LCB"), "LCB", mo(CTP_LAM1));
  if (Served(s, ATTS, "SCB")) Rate(s, *this, 32, "VQ_Eqn79", scalar("SCB"), "SCB", mo(SCB_ALL));
}

// Both parameters are rates over the rate of propagation.
void VQ_FRMECH::Distribution(EquationSink& s) {
  if (!s.Is(*DISTRIBUTION, "On")) return;
  auto mo = [&](Moments k) { return Mo(s, *this, k); };
  s.eq(34, "VQ_Eqn81",
       R(10000.0) * Expr(*TAU) - (R(10000.0) / mo(CP_CONC)) *
                                      ((mo(TD_MU0) + mo(CTM_CONC)) + ((mo(CTA_ALL) + mo(CTS_ALL)) + (mo(CX_CONC) + mo(BS_ALL)))));
  s.eq(34, "VQ_Eqn82", R(10000.0) * Expr(*BETA) - (R(10000.0) / mo(CP_CONC)) * mo(TC_MU0));
}
