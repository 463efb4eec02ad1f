// The mechanism's equations, groups 1 to 19: concentrations, the components without a role, the
// rate constants with the rates of the species that hang on them, the monomers and the mass rates
// into the polymer and of the species that leave none in it, with the table of their lists.
#include "models/polymer/mechanism_eqns.h"
#include "models/polymer/rate_constants.h"
#include "pvc_frmech_rows.h"

namespace pvc_frmech_rows {

#define PVC_AT VQ_ROW_AT
#define PVC_X x[0].name
// The mass rate of a role's members, RATES(x) * MWS(x) each.
#define PVC_MASS(SET) List{{PVC_SET(SET)}, 1, "*ab", {PVC_AT(*m.RATES, at[0].name), PVC_AT(*m.MWS, at[0].name)}}

const List kLists[] = {
    List{{PVC_SET(IDSET)}, 1, "*ab", {FRM_K(ID, at[0].name, PVC_X), FRM_CONC(PVC_X)}},
    List{{PVC_SET(IDCSET), PVC_SET(CATSET)}, 2, "**abc", {FRM_K(IDC, at[0].name, PVC_X, at[1].name), FRM_CONC(PVC_X), FRM_CONC(at[1].name)}},
    List{{PVC_SET(SISET), PVC_MON}, 2, PVC_SPECIAL(at[0].name, at[1].name, PVC_X)},
    FRM_CHAIN(CTASET, CTA),
    FRM_CHAIN(CXSET, CX),
    FRM_CHAIN(CTSSET, CTS),
    List{{PVC_SET(SISET), PVC_SET(CINISET)}, 2, PVC_SPECIAL(at[0].name, PVC_X, at[1].name)},
    FRM_CHAIN_INITIATION,
    FRM_PROPAGATION_IN,
    FRM_TRANSFER_TO_MONOMER,
    // The monomers' mass into the polymer, MWS(m) * RSEG(SEGMON(m), "SFLOW"): a segment without its
    // element fails the pass naming it.
    List{{PVC_MON}, 1, "*ab",
         {PVC_AT(*m.MWS, at[0].name), [](M& m, const Index*, const Index* at, Finder& f) -> VQ_VarParam* {
            const char* segment = f.Text(*m.SEGMON, at[0].name);
            return vq_polymer::AtSegment(f, m, *m.RSEG, at[0].name, segment, "SFLOW");
          }}},
    PVC_MASS(INISET),
    PVC_MASS(CINISET),
    PVC_MASS(AGSET),
    PVC_MASS(SOLSET),
    PVC_MASS(INHSET),
};
static_assert(std::size(kLists) == kListCount && kListCount - MON_SPECIAL == 10);

}  // namespace pvc_frmech_rows

namespace {
namespace pvc_frmech_eqns {

using namespace pvc_frmech_rows;
using Row = vq_polymer::RateRow<M>;

// The holder's data, a gel factor by its category.
#define PVC_HOLDER(NAME) (*m.NAME)
#define PVC_GEL(CATEGORY) VQ_ROW_AT(*m.GF, CATEGORY)
#define PVC_RATE(...) VQ_RATE_ROW(PVC_HOLDER, __VA_ARGS__)

const Row kPlain[] = {VQ_FR_PLAIN_ROWS(PVC_RATE, PVC_GEL, PVC_MON, PVC_SET(INISET), PVC_SET(CATSET))};
static_assert(std::size(kPlain) == std::size(vq_polymer::kFrPlainGroups));
// Special initiation over every monomer, scaled; inhibition has its own switch.
enum Species { ID, SI, CTA, CX, CTS, kSpeciesCount };
const Row kSpeciesRates[] = {
    VQ_FR_SPECIES_ROWS(PVC_RATE, PVC_GEL, PVC_MON, PVC_MON, 1000000.0, 3600000000.0, "INHIBITION")};
static_assert(std::size(kSpeciesRates) == kSpeciesCount);

vq_polymer::RateCommon Common(M& m) { return {*m.REACTION, m.RGAS, *m.TK, &*m.P}; }

// One species of a species row.
template <class Built>
void SpeciesRate(EquationSink& s, M& m, const vq_polymer::SpeciesNames& n, Species row, const char* x, Built&& built) {
  vq_polymer::SpeciesStatement(s, m, n, kSpeciesRates[row], Common(m), *m.RATES, x, built);
}

}  // namespace pvc_frmech_eqns
}  // namespace

using namespace pvc_frmech_eqns;

void VQ_PVC_FRMECH::Eqns(EquationSink& s) {
  Concentrations(s);
  Initiators(s);
  CoInitiators(s);
  ReactionRates(s, 5, 7);
  ChainSpecies(s);
  ReactionRates(s, 15, 16);
  Monomers(s);
  LiveChains(s);
}

void VQ_PVC_FRMECH::ReactionRates(EquationSink& s, int first, int last) {
  vq_polymer::RateStatements(s, *this, kPlain, vq_polymer::kFrPlainGroups, first, last, Common(*this));
}

void VQ_PVC_FRMECH::Concentrations(EquationSink& s) {
  vq_polymer::ConcentrationStatements(s, *this, *X, *RHOL, *RATES,
                                      {&*INISET, &*CINISET, &*MONSET, &*AGSET, &*INHSET, &*SOLSET, &*POLYMER});
}

void VQ_PVC_FRMECH::Initiators(EquationSink& s) {
  for (VQ_StringSetIter i(s.Value(*INISET)); i.Next();) {
    const char* x = s.Value(i);
    if (auto* rate = s.Element(*RATES, x))
      s.eq(3, "VQ_Eqn3", R(10000.0) * Expr(*rate) - R(-10000.0) * (Li(s, *this, DEC, x) + Li(s, *this, CAT, x)));
    SpeciesRate(s, *this, {3, nullptr, nullptr}, ID, x, [](VQ_REACTION&) {});
  }
}

// A co-initiator is consumed only while its concentration's exponent lies above RMIN.
void VQ_PVC_FRMECH::CoInitiators(EquationSink& s) {
  for (VQ_StringSetIter c(s.Value(*CINISET)); c.Next();) {
    const char* x = s.Value(c);
    SpeciesRate(s, *this, {4, "VQ_Eqn11", "VQ_Eqn7"}, SI, x, [&](VQ_REACTION& rate) {
      // A NaN is not above it.
      if (s.Decide("the co-initiator exponent lies above RMIN", (*A_SI).v() > RMIN.v()))
        s.eq(4, "VQ_Eqn9", R(10000.0) * Expr(rate) - R(-10000.0) * Li(s, *this, SPECIAL, x));
      else
        s.eq(4, "VQ_Eqn10", Zero(rate));
    });
  }
}

// Agents, inhibitors and solvents, each consumed by the live chains (groups 8, 9 and 14), with
// the rate constants between them.
void VQ_PVC_FRMECH::ChainSpecies(EquationSink& s) {
  const struct {
    vq_polymer::SpeciesNames names;
    Species row;
    VQ_STRINGSET& set;
    const char* built;
    Lists list;
  } species[] = {{{8, "VQ_Eqn22", "VQ_Eqn19"}, CTA, *AGSET, "VQ_Eqn21", AGENT},
                 {{9, "VQ_Eqn27", "VQ_Eqn24"}, CX, *INHSET, "VQ_Eqn26", INHIBITOR},
                 {{14, "VQ_Eqn40", "VQ_Eqn37"}, CTS, *SOLSET, "VQ_Eqn39", SOLVENT}};
  for (const auto& k : species) {
    if (k.names.group == 14) ReactionRates(s, 10, 13);
    for (VQ_StringSetIter i(s.Value(k.set)); i.Next();) {
      const char* x = s.Value(i);
      SpeciesRate(s, *this, k.names, k.row, x, [&](VQ_REACTION& rate) {
        s.eq(k.names.group, k.built, R(100000000.0) * Expr(rate) - R(-100000000.0) * Li(s, *this, k.list, x));
      });
    }
  }
}

void VQ_PVC_FRMECH::Monomers(EquationSink& s) {
  vq_polymer::BalanceStatements(s, *this, kLists + MON_SPECIAL, *MONSET, *RATES, {"VQ_Eqn45", "VQ_Eqn46", "VQ_Eqn47"});
}
