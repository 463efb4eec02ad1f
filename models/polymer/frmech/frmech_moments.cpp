// The mechanism's equations of groups 21 to 34, its statements 49 to 82, over its own lists.
#include "frmech_moments.h"

void VQ_FRMECH::LiveChains(EquationSink& s) {
  frmech_moments::ChainStatements(s, *this, {frmech_rows::kLists, frmech_rows::kMoments, &frmech_rows::kMoments[frmech_rows::CI_CONC], 0});
}
