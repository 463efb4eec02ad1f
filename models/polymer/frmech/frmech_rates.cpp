// The mechanism's rate constants, groups 3 to 16: one row a reaction type, walked by the
// kinetics' rate-constant builder; the species rows' own rate equations follow their constants.
#include "frmech_rows.h"

namespace {
namespace frmech_rates {

using namespace frmech_rows;

#define FRM_GEL(CATEGORY) FRM_AT(*m.GF, CATEGORY)

const Row kPlain[] = {VQ_FR_PLAIN_ROWS(FRM_RATE, FRM_GEL, FRM_MON, FRM_ROLE(INISET), FRM_ROLE(CATSET))};
using vq_polymer::kFrPlainGroups;
static_assert(std::size(kPlain) == std::size(kFrPlainGroups));

}  // namespace frmech_rates
}  // namespace

namespace frmech_rows {

// Inhibition reads the agents' switch, as the mechanism has always done.
const Row kSpeciesRates[] = {
    VQ_FR_SPECIES_ROWS(FRM_RATE, FRM_GEL, FRM_MON, FRM_ROLE(MONSISET), 0.0, 0.0, "CHAT-AGENT")};
static_assert(std::size(kSpeciesRates) == kSpeciesCount);

vq_polymer::RateCommon Common(M& m) { return {(*m.FR).REACTION, m.RGAS, *m.TK, &*m.P}; }

}  // namespace frmech_rows

using namespace frmech_rates;

void VQ_FRMECH::ReactionRates(EquationSink& s, int first, int last) {
  vq_polymer::RateStatements(s, *this, kPlain, kFrPlainGroups, first, last, Common(*this));
}
