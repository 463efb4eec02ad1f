// What the mechanism's equation sources share: its lists as rows, each giving the SIGMA list of
// its equation and the exported sum of the same list. The lists that it states as the mechanisms
// over a structure do are theirs, read over the holder's sets that its handles reach.
#pragma once
#include <iterator>

#include "models/polymer/frmech/frmech_rows.h"
#include "pvc_frmech.h"

// The holder's sets, through the mechanism's handles.
template <>
struct vq_polymer::RolesOf<VQ_PVC_FRMECH> {
  static VQ_PVC_FRMECH& Of(VQ_PVC_FRMECH& m) { return m; }
};

namespace pvc_frmech_rows {

using M = VQ_PVC_FRMECH;
using vq_frame::Finder;
using vq_frame::Index;
using vq_frame::Loop;
using List = vq_frame::ListRow<M>;

#define PVC_SET(SET) FRM_ROLE(SET)
#define PVC_MON FRM_MON
// Special initiation, (K_SI(r, m, c) * (1.0e-5 + CONC(c))^A_SI) * ((1.0e-5 + CONC(m))^B_SI * (1.0e-5 + HNU_SI)^C_SI).
#define PVC_SPECIAL(R, MON, CINI)                                                                                      \
  "**a^+rbc*^+rde^+rfg", {VQ_ROW_AT(m.K_SI, R, MON, CINI), VQ_ROW_AT(m.CONC, CINI), VQ_ROW_ONE(*m.A_SI),                  \
                          VQ_ROW_AT(m.CONC, MON), VQ_ROW_ONE(*m.B_SI), VQ_ROW_ONE(*m.HNU_SI), VQ_ROW_ONE(*m.C_SI)}, \
      {}, 1.0e-5

// The lists of groups 3 to 19; x[0] is the rate's own species.
enum Lists { DEC, CAT, SPECIAL, AGENT, INHIBITOR, SOLVENT, MON_SPECIAL, MON_INI, MON_PROP, MON_TRANSFER, SEGMENT_MASS,
             INI_MASS, CINI_MASS, AG_MASS, SOL_MASS, INH_MASS, kListCount };
extern const List kLists[];

// The lists of the radical balance, the moments, the attribute rates and the distribution: the
// rows the mechanisms share, with this one's special initiation among them.
enum Moments {
  CI_CONC, RADICALS, CTA_ALL, CTS_ALL, BS_ALL, CTM_E, CTA_E, CX_E, BS_E, CTS_E, CTP_E, LAM1_SUM, MU0_SUM, FEG_SUM,
  CONC_SUM, MU1_SUM, CP_E, TC_E, TD_E, SCB_INTO, SCB_FROM, FRAC_INTO, FRAC_FROM, CX_FEG, TC_FEG, TD_FEG, SI_ALL,
  ALPHA_FEG, CTM_ALL, CP_ALL, CTP_LAM2, CP_FEG, CP_FEG_E, CI_MON, CP_MU0, CP_HALF_SHARES, ALPHA_MU2, TERM_MU2, CTP_LAM3,
  CP_MU1, CI_CONR, TC_HALF, CP_SHARES, TC_SMU1, CP_MU2, CP_SHARES_3, TC_SMU1_3, CTP_LAM1, SCB_ALL, CP_CONC, TD_MU0,
  CTM_CONC, CX_CONC, TC_MU0, TC_PAIR, TD_PAIR, kMomentCount
};
extern const List kMoments[];

// A list with the members of the loops around it, none, one or two.
Expr Mo(EquationSink& s, M& m, Moments k, const char* x = nullptr, const char* y = nullptr);
Expr Li(EquationSink& s, M& m, Lists k, const char* x);
// What the segment of the monomer x gains, the formation terms of its attribute rates.
Expr Formation(EquationSink& s, M& m, const char* x);

}  // namespace pvc_frmech_rows
