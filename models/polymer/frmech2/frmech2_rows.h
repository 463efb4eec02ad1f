// What the mechanism's equation sources share: the first mechanism's lists over this model, of
// the rates and of the moments and attributes, and the chain initiation above the monomers' floor.
#pragma once
#include <iterator>

#include "frmech2.h"
#include "models/polymer/frmech/frmech_rows.h"

namespace frmech2_rows {

using M = VQ_FRMECH2;
using vq_frame::Finder;
using vq_frame::Index;
using vq_frame::Loop;
using List = vq_frame::ListRow<M>;
using frmech_rows::kSpecial;

// The lists of the rates of groups 3 to 19 and the test of the co-initiators, as the first
// mechanism's table names them.
extern const List kLists[];
// The lists of the radical balance, the moments, the attribute rates and the distribution, in the
// first mechanism's order.
extern const List kMoments[];
// K_CI(r, m) * (CONC(m) + EPSMON) over the reaction and the monomers.
extern const List kFloor;

}  // namespace frmech2_rows
