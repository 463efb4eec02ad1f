// The mechanism's rate constants, groups 3 to 16: one row a reaction type, walked by the
// kinetics' rate-constant builder; the species rows' own rate equations follow their constants.
#include "frmech_rows.h"

namespace {
namespace frmech_rates {

using namespace frmech_rows;

// The set of a reaction type's code, and a further index set of the structure.
#define FRM_SUBSET(CODE) [](M& m) -> VQ_Set& { return (*m.FR).CODE##SET; }
// The indexes of an element: the reaction and one or two loop members, or a species' own last.
#define FRM_IX_R1 at[0].name, at[1].name
#define FRM_IX_R2 at[0].name, at[1].name, at[2].name
#define FRM_IX_X0 at[0].name, x[0].name
#define FRM_IX_X1 at[0].name, at[1].name, x[0].name
#define FRM_GEL(CATEGORY) FRM_AT(*m.GF, CATEGORY)
#define FRM_RATE(CODE, KEYWORD, IX, A, B, GEL, HIDDEN, BUILT, DEPTH, ...)                                           \
  Row{KEYWORD,                                                                                                        \
      FRM_SUBSET(CODE),                                                                                               \
      {__VA_ARGS__},                                                                                                  \
      DEPTH,                                                                                                          \
      A,                                                                                                              \
      FRM_AT(m.K_##CODE, FRM_IX_##IX),                                                                                \
      FRM_AT((*m.FR).K0_##CODE, FRM_IX_##IX),                                                                         \
      FRM_AT((*m.FR).AE_##CODE, FRM_IX_##IX),                                                                         \
      FRM_AT((*m.FR).TR_##CODE, FRM_IX_##IX),                                                                         \
      B,                                                                                                              \
      FRM_AT((*m.FR).AV_##CODE, FRM_IX_##IX),                                                                         \
      GEL,                                                                                                            \
      HIDDEN,                                                                                                         \
      BUILT}

// The reaction-set rows in the order of their groups 5 to 7, 10 to 13, 15 and 16; the plain form
// (K = 3600 * ...) has no pair; chain initiation, inhibition and scission have no gel factor.
const Row kPlain[] = {
    FRM_RATE(CI, "CHAIN-INI", R1, 1e-6, 0.0036, nullptr, 12, 13, 1, FRM_MON),
    FRM_RATE(CP, "PROPAGATION", R2, 1e-6, 0.0036, FRM_GEL("PROPAGATION"), 14, 15, 2, FRM_MON, FRM_MON),
    FRM_RATE(CTM, "CHAT-MON", R2, 0.001, 3.6, FRM_GEL("CHAT-MON"), 16, 17, 2, FRM_MON, FRM_MON),
    FRM_RATE(TC, "TERM-COMB", R2, 1e-12, 3.6e-9, FRM_GEL("TERMINATION"), 28, 29, 2, FRM_MON, FRM_MON),
    FRM_RATE(TD, "TERM-DIS", R2, 1e-12, 3.6e-9, FRM_GEL("TERMINATION"), 30, 31, 2, FRM_MON, FRM_MON),
    FRM_RATE(IDC, "INIT-CAT", R2, 0.0, 0.0, FRM_GEL("INITIATION"), 32, 33, 2, FRM_ROLE(INISET), FRM_ROLE(CATSET)),
    FRM_RATE(CTP, "CHAT-POL", R2, 0.001, 3.6, FRM_GEL("CHAT-POL"), 34, 35, 2, FRM_MON, FRM_MON),
    FRM_RATE(BS, "B-SCISSION", R1, 1e-6, 0.0036, nullptr, 41, 42, 1, FRM_MON),
    FRM_RATE(SCB, "SC-BRANCH", R2, 1e-6, 0.0036, FRM_GEL("CHAT-MON"), 43, 44, 2, FRM_MON, FRM_MON),
};
constexpr int kPlainGroups[] = {5, 6, 7, 10, 11, 12, 13, 15, 16};
static_assert(std::size(kPlain) == std::size(kPlainGroups));

}  // namespace frmech_rates
}  // namespace

namespace frmech_rows {

// The species rows: initiators, co-initiators, agents, inhibitors, solvents. Inhibition reads the
// agents' switch, as the mechanism has always done.
const Row kSpeciesRates[] = {
    FRM_RATE(ID, "INIT-DEC", X0, 0.0, 0.0, FRM_GEL("INITIATION"), 4, 5, 0, ),
    FRM_RATE(SI, "INIT-SP", X1, 0.0, 0.0, FRM_GEL("INITIATION"), 6, 8, 1, FRM_ROLE(MONSISET)),
    FRM_RATE(CTA, "CHAT-AGENT", X1, 0.001, 3.6, FRM_GEL("CHAT-AGENT"), 18, 20, 1, FRM_MON),
    FRM_RATE(CX, "CHAT-AGENT", X1, 0.001, 3.6, nullptr, 23, 25, 1, FRM_MON),
    FRM_RATE(CTS, "CHAT-SOL", X1, 0.001, 3.6, FRM_GEL("CHAT-SOL"), 36, 38, 1, FRM_MON),
};
static_assert(std::size(kSpeciesRates) == kSpeciesCount);

vq_polymer::RateCommon Common(M& m) { return {(*m.FR).REACTION, m.RGAS, *m.TK, &*m.P}; }

}  // namespace frmech_rows

using namespace frmech_rates;

void VQ_FRMECH::ReactionRates(EquationSink& s, int first, int last) {
  const vq_polymer::RateCommon common = Common(*this);
  for (std::size_t k = 0; k < std::size(kPlain); ++k)
    if (kPlainGroups[k] >= first && kPlainGroups[k] <= last)
      vq_polymer::RateStatement(s, *this, kPlainGroups[k], kPlain[k].hidden, kPlain[k].built, kPlain[k], common);
}
