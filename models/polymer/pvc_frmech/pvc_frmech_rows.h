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

// The rows of the statements that the mechanisms share read the rates' lists by the first
// mechanism's names.
static_assert(MON_SPECIAL == int(frmech_rows::MON_SPECIAL) && MON_INI == int(frmech_rows::MON_INI) &&
              MON_PROP == int(frmech_rows::MON_PROP) && MON_TRANSFER == int(frmech_rows::MON_TRANSFER));

// The lists of the radical balance, the moments, the attribute rates and the distribution: the
// rows the mechanisms share in the first mechanism's order, with this one's special initiation.
using Moments = frmech_rows::Moments;
using enum frmech_rows::Moments;
extern const List kMoments[];

// A list of the rates with the member of the loop around it.
Expr Li(EquationSink& s, M& m, Lists k, const char* x);

}  // namespace pvc_frmech_rows
