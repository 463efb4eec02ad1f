// The mechanism's equations of groups 21 to 34, its statements 43 to 76: the first mechanism's,
// over this model's lists, chain initiation in the radical balance above the monomers' floor.
#include "frmech2_rows.h"
#include "models/polymer/frmech/frmech_moments.h"

void VQ_FRMECH2::LiveChains(EquationSink& s) {
  frmech_moments::ChainStatements(s, *this, {frmech2_rows::kLists, frmech2_rows::kMoments, &frmech2_rows::kFloor, -6});
}
