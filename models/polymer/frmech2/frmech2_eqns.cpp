// The mechanism's equations, groups 1 to 20: concentrations, the components without a role, the
// species rates with the rate constants after each, the rate constants of every reaction type
// with the gel factor its scheme numbers, the monomers' and polymers' rates; with the order of
// all its groups. The lists and rows are the first mechanism's, over this model.
#include <optional>

#include "frmech2_rows.h"

namespace frmech2_rows {

const List kLists[] = {FRM_RATE_LISTS};
static_assert(std::size(kLists) == frmech_rows::kListCount);

}  // namespace frmech2_rows

namespace {
namespace frmech2_eqns {

using namespace frmech2_rows;
using Row = vq_polymer::RateRow<M>;

// GF at the number that the scheme's gel entry of the element holds, as the pass reads it: a
// number that names no factor fails the pass naming GF and the number.
#define FR2_GEL(CODE, IX)                                                                                   \
  [](M& m, [[maybe_unused]] const Index* x, const Index* at, Finder& f) -> VQ_VarParam* {                  \
    const std::optional<int> n = f.Integer((*m.FR).GEL_##CODE, VQ_RATE_IX_##IX);                            \
    return n ? f(*m.GF, *n) : nullptr;                                                                      \
  }

// The reaction-set rows in the order of their groups 5 to 7, 10 to 13, 15 and 16.
const Row kPlain[] = {
    FRM_RATE(CI, "CHAIN-INI", R1, 1e-6, 0.0036, FR2_GEL(CI, R1), 10, 11, 1, FRM_MON),
    FRM_RATE(CP, "PROPAGATION", R2, 1e-6, 0.0036, FR2_GEL(CP, R2), 12, 13, 2, FRM_MON, FRM_MON),
    FRM_RATE(CTM, "CHAT-MON", R2, 0.001, 3.6, FR2_GEL(CTM, R2), 14, 15, 2, FRM_MON, FRM_MON),
    FRM_RATE(TC, "TERM-COMB", R2, 1e-12, 3.6e-9, FR2_GEL(TC, R2), 24, 25, 2, FRM_MON, FRM_MON),
    FRM_RATE(TD, "TERM-DIS", R2, 1e-12, 3.6e-9, FR2_GEL(TD, R2), 26, 27, 2, FRM_MON, FRM_MON),
    FRM_RATE(IDC, "INIT-CAT", R2, 0.0, 0.0, FR2_GEL(IDC, R2), 28, 29, 2, FRM_ROLE(INISET), FRM_ROLE(CATSET)),
    FRM_RATE(CTP, "CHAT-POL", R2, 0.001, 3.6, FR2_GEL(CTP, R2), 30, 31, 2, FRM_MON, FRM_MON),
    FRM_RATE(BS, "B-SCISSION", R1, 1e-6, 0.0036, nullptr, 35, 36, 1, FRM_MON),
    FRM_RATE(SCB, "SC-BRANCH", R2, 1e-6, 0.0036, FR2_GEL(SCB, R2), 37, 38, 2, FRM_MON, FRM_MON),
};
static_assert(std::size(kPlain) == std::size(vq_polymer::kFrPlainGroups));

// The species rows: initiators, co-initiators, agents, inhibitors, solvents, each rate constant
// taking the species last.
enum Species { ID, SI, CTA, CX, CTS };
const Row kSpecies[] = {
    FRM_RATE(ID, "INIT-DEC", X0, 0.0, 0.0, FR2_GEL(ID, X0), 4, 5, 0, ),
    FRM_RATE(SI, "INIT-SP", X1, 0.0, 0.0, FR2_GEL(SI, X1), 8, 9, 1, FRM_ROLE(MONSISET)),
    FRM_RATE(CTA, "CHAT-AGENT", X1, 0.001, 3.6, FR2_GEL(CTA, X1), 17, 18, 1, FRM_MON),
    FRM_RATE(CX, "INHIBITION", X1, 0.001, 3.6, nullptr, 19, 21, 1, FRM_MON),
    FRM_RATE(CTS, "CHAT-SOL", X1, 0.001, 3.6, FR2_GEL(CTS, X1), 33, 34, 1, FRM_MON),
};

vq_polymer::RateCommon Common(M& m) { return {(*m.FR).REACTION, m.RGAS, *m.TK, &*m.P}; }

Expr L(EquationSink& s, M& m, frmech_rows::Lists list, const char* own) { return kLists[list].List(s, m, {Index{own}}); }

// A species row's constants for species x, the reaction outermost, whatever its switch.
void Constants(EquationSink& s, M& m, int g, Species row, const char* x) {
  const Row& r = kSpecies[row];
  vq_polymer::RateStatement(s, m, g, r.hidden, r.built, r, Common(m), Index{x});
}

// 10000.0 * RATES(x) = -10000.0 * list.
void Consumed(EquationSink& s, int g, const char* name, VQ_REACTION& rate, Expr list) {
  s.eq(g, name, R(10000.0) * Expr(rate) - R(-10000.0) * std::move(list));
}

}  // namespace frmech2_eqns
}  // namespace

using namespace frmech2_eqns;

#define VQ_FR2_SIGMA(N, ITERS, ROW) VQ_SIGMA_DEFINE(VQ_FRMECH2, frmech2_rows, N, ITERS, ROW)
VQ_FRMECH2_SIGMAS(VQ_FR2_SIGMA)

void VQ_FRMECH2::Eqns(EquationSink& s) {
  vq_polymer::MechanismConcentrations(s, *this);
  Initiators(s);
  CoInitiators(s);
  ReactionRates(s, 5, 7);
  ChainSpecies(s, 8);
  ChainSpecies(s, 9);
  ReactionRates(s, 10, 13);
  ChainSpecies(s, 14);
  ReactionRates(s, 15, 16);
  Monomers(s);
  LiveChains(s);
}

void VQ_FRMECH2::Initiators(EquationSink& s) {
  for (VQ_StringSetIter i(s.Value((*FR).INISET)); i.Next();) {
    const char* x = s.Value(i);
    if (auto* rate = s.Element(*RATES, x))
      Consumed(s, 3, "VQ_Eqn3", *rate, L(s, *this, frmech_rows::DEC, x) + L(s, *this, frmech_rows::CAT, x));
    Constants(s, *this, 3, ID, x);
  }
}

// A co-initiator is consumed only while the exponents of its concentration sum above RMIN; its
// special-initiation constants follow either way.
void VQ_FRMECH2::CoInitiators(EquationSink& s) {
  for (VQ_StringSetIter c(s.Value((*FR).CINISET)); c.Next();) {
    const char* x = s.Value(c);
    if (auto* rate = s.Element(*RATES, x)) {
      // A NaN sum is not above it.
      if (s.Decide("the co-initiator exponents sum above RMIN", Sigma172736024(c) > s.Value(RMIN)))
        Consumed(s, 4, "VQ_Eqn6", *rate, L(s, *this, frmech_rows::SPECIAL, x));
      else
        s.eq(4, "VQ_Eqn7", Zero(*rate));
    }
    Constants(s, *this, 4, SI, x);
  }
}

void VQ_FRMECH2::ReactionRates(EquationSink& s, int first, int last) {
  vq_polymer::RateStatements(s, *this, kPlain, vq_polymer::kFrPlainGroups, first, last, Common(*this));
}

// Agents and solvents (groups 8 and 14): the rate, then the constants. Inhibitors (group 9): the
// constants and then the rate, held at zero while hidden, and only a zero rate without the reaction.
void VQ_FRMECH2::ChainSpecies(EquationSink& s, int group) {
  const struct {
    int group;
    Species row;
    VQ_STRINGSET& set;
    const char* rate;
    frmech_rows::Lists list;
  } species[] = {{8, CTA, (*FR).AGSET, "VQ_Eqn16", frmech_rows::AGENT},
                 {9, CX, (*FR).INHSET, "VQ_Eqn22", frmech_rows::INHIBITOR},
                 {14, CTS, (*FR).SOLSET, "VQ_Eqn32", frmech_rows::SOLVENT}};
  for (const auto& k : species) {
    if (k.group != group) continue;
    for (VQ_StringSetIter i(s.Value(k.set)); i.Next();) {
      const char* x = s.Value(i);
      auto consumed = [&](VQ_REACTION& rate) { Consumed(s, k.group, k.rate, rate, L(s, *this, k.list, x)); };
      if (k.row == CX) {
        vq_polymer::SpeciesStatement(s, *this, {k.group, "VQ_Eqn23", "VQ_Eqn20"}, kSpecies[CX], Common(*this), *RATES, x,
                                     consumed);
        continue;
      }
      if (auto* rate = s.Element(*RATES, x)) consumed(*rate);
      Constants(s, *this, k.group, k.row, x);
    }
  }
}

void VQ_FRMECH2::Monomers(EquationSink& s) {
  vq_polymer::BalanceStatements(s, *this, kLists + frmech_rows::MON_SPECIAL, (*FR).MONSET, *RATES,
                                {"VQ_Eqn39", "VQ_Eqn40", "VQ_Eqn41"});
  vq_polymer::PolymerRateStatements(s, *this, "VQ_Eqn42");
}
