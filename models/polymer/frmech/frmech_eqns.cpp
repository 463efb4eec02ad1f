// The mechanism's equations, groups 1 to 20: concentrations, the components without a role, the
// rate constants with the rates of the species that hang on them, the monomers, the mass rates
// into the polymer; with the order of all its groups.
#include "frmech_rows.h"
#include "models/polymer/mechanism_eqns.h"

namespace frmech_rows {

const List kLists[] = {FRM_RATE_LISTS};
static_assert(std::size(kLists) == kListCount);

}  // namespace frmech_rows

namespace {
namespace frmech_eqns {

using namespace frmech_rows;

Expr L(EquationSink& s, M& m, Lists list, const char* own = nullptr) { return kLists[list].List(s, m, {Index{own}}); }

// One species of a species row, the row in the order of kSpeciesRates.
struct SpeciesNames {
  int group;
  Species row;
  const char* empty;
  const char* hidden;
};
template <class Built>
void SpeciesRate(EquationSink& s, M& m, const SpeciesNames& n, const char* x, Built&& built) {
  vq_polymer::SpeciesStatement(s, m, {n.group, n.empty, n.hidden}, kSpeciesRates[n.row], Common(m), *m.RATES, x, built);
}

}  // namespace frmech_eqns
}  // namespace

using namespace frmech_eqns;

#define VQ_FRM_SIGMA(N, ITERS, ROW) VQ_SIGMA_DEFINE(VQ_FRMECH, frmech_rows, N, ITERS, ROW)
VQ_FRMECH_SIGMAS(VQ_FRM_SIGMA)

void VQ_FRMECH::Eqns(EquationSink& s) {
  Concentrations(s);
  Initiators(s);
  CoInitiators(s);
  ReactionRates(s, 5, 7);
  ChainSpecies(s);
  ReactionRates(s, 15, 16);
  Monomers(s);
  MassRates(s);
  LiveChains(s);
}

void VQ_FRMECH::Concentrations(EquationSink& s) { vq_polymer::MechanismConcentrations(s, *this); }

void VQ_FRMECH::Initiators(EquationSink& s) {
  const Expr scale = R(10000.0), minus = R(-10000.0);
  for (VQ_StringSetIter i(s.Value((*FR).INISET)); i.Next();) {
    const char* x = s.Value(i);
    if (auto* rate = s.Element(*RATES, x))
      s.eq(3, "VQ_Eqn3", scale * Expr(*rate) - minus * (L(s, *this, DEC, x) + L(s, *this, CAT, x)));
    SpeciesRate(s, *this, {3, ID, nullptr, nullptr}, x, [](VQ_REACTION&) {});
  }
}

// A co-initiator is consumed only while the exponents of its concentration sum above RMIN.
void VQ_FRMECH::CoInitiators(EquationSink& s) {
  for (VQ_StringSetIter c(s.Value((*FR).CINISET)); c.Next();) {
    const char* x = s.Value(c);
    SpeciesRate(s, *this, {4, SI, "VQ_Eqn11", "VQ_Eqn7"}, x, [&](VQ_REACTION& rate) {
      // A NaN sum is not above it.
      if (s.Decide("the co-initiator exponents sum above RMIN", Sigma171294408(c) > RMIN.v()))
        s.eq(4, "VQ_Eqn9", R(10000.0) * Expr(rate) - R(-10000.0) * L(s, *this, SPECIAL, x));
      else
        s.eq(4, "VQ_Eqn10", Zero(rate));
    });
  }
}

// Agents, inhibitors and solvents, each consumed by the live chains (groups 8, 9 and 14), with
// the rate constants between them.
void VQ_FRMECH::ChainSpecies(EquationSink& s) {
  const struct {
    SpeciesNames names;
    VQ_STRINGSET& set;
    const char* built;
    Lists list;
  } species[] = {{{8, CTA, "VQ_Eqn22", "VQ_Eqn19"}, (*FR).AGSET, "VQ_Eqn21", AGENT},
                 {{9, CX, "VQ_Eqn27", "VQ_Eqn24"}, (*FR).INHSET, "VQ_Eqn26", INHIBITOR},
                 {{14, CTS, "VQ_Eqn40", "VQ_Eqn37"}, (*FR).SOLSET, "VQ_Eqn39", SOLVENT}};
  const Expr scale = R(100000000.0), minus = R(-100000000.0);
  for (const auto& k : species) {
    if (k.names.group == 14) ReactionRates(s, 10, 13);
    for (VQ_StringSetIter i(s.Value(k.set)); i.Next();) {
      const char* x = s.Value(i);
      SpeciesRate(s, *this, k.names, x, [&](VQ_REACTION& rate) {
        s.eq(k.names.group, k.built, scale * Expr(rate) - minus * L(s, *this, k.list, x));
      });
    }
  }
}

void VQ_FRMECH::Monomers(EquationSink& s) {
  static_assert(INH_MASS - MON_SPECIAL == 9, "the ten lists of the balances in their order");
  vq_polymer::BalanceStatements(s, *this, kLists + MON_SPECIAL, (*FR).MONSET, *RATES, {"VQ_Eqn45", "VQ_Eqn46", "VQ_Eqn47"});
}

void VQ_FRMECH::MassRates(EquationSink& s) {
  vq_polymer::PolymerRateStatements(s, *this, "VQ_Eqn48");
}
