// The mechanism's lists of its radical balance, moments, attribute rates and distribution
// parameters: the first mechanism's rows over this model, each giving the exported sum of it now
// and the SIGMA list of its equation when those are built; the initiators' decomposition takes the
// gel factor its scheme numbers, and chain initiation the monomers' floor.
#include <optional>

#include "frmech2_rows.h"

namespace frmech2_rows {

// GF at the number of the decomposition's gel correlation, (reaction, initiator) the list's loops.
#define FR2_GEL_EFF                                                              \
  [](M& m, const Index*, const Index* at, Finder& f) -> VQ_VarParam* {           \
    const std::optional<int> n = f.Integer((*m.FR).GEL_EFF, at[0].name, at[1].name); \
    return n ? f(*m.GF, *n) : nullptr;                                           \
  }

const List kMoments[] = {FRM_MOMENT_ROWS(FR2_GEL_EFF, FRM_SPECIAL_ALL)};
static_assert(std::size(kMoments) == frmech_rows::kMomentCount);

const List kFloor = {{FRM_ROLE(CISET), FRM_MON}, 2, "*a+bc",
                     {FRM_K(CI, at[0].name, at[1].name), FRM_CONC(at[1].name), FRM_ONE(m.EPSMON)}};

}  // namespace frmech2_rows
