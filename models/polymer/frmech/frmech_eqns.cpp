// The mechanism's equations, groups 1 to 20 and 33: concentrations, the components without a
// role, the rate constants with the rates of the species that hang on them, the monomers, the
// mass rates into the polymer and of every component; with the order of all its groups.
#include "frmech_rows.h"

namespace frmech_rows {

#define FRM_CONC(I) FRM_AT(m.CONC, I)
#define FRM_X x[0].name
// The mass rate of a role's members, RATES(x) * MWS(x) each, over the role intersected with itself.
#define FRM_MASS(SET) List{{FRM_SET(SET, Loop<M>::kItself)}, 1, "*ab", {FRM_AT(*m.RATES, at[0].name), FRM_AT(*m.MWS, at[0].name)}}

const List kLists[] = {
    List{{FRM_ROLE(IDSET)}, 1, "*ab", {FRM_K(ID, at[0].name, FRM_X), FRM_CONC(FRM_X)}},
    List{{FRM_ROLE(IDCSET), FRM_ROLE(CATSET)}, 2, "**abc", {FRM_K(IDC, at[0].name, FRM_X, at[1].name), FRM_CONC(FRM_X), FRM_CONC(at[1].name)}},
    List{{FRM_ROLE(SISET), FRM_ROLE(MONSISET)}, 2, kSpecial, {FRM_SPECIAL(at[0].name, at[1].name, FRM_X)}},
    FRM_CHAIN(CTASET, CTA),
    FRM_CHAIN(CXSET, CX),
    FRM_CHAIN(CTSSET, CTS),
    FRM_SPECIAL_INITIATION,
    FRM_CHAIN_INITIATION,
    FRM_PROPAGATION_IN,
    FRM_TRANSFER_TO_MONOMER,
    // The monomers' mass into the polymer, MWS(m) * RSEG(SEGMON(m), "SFLOW"): a segment without its
    // element fails the pass naming it.
    List{{FRM_MON}, 1, "*ab",
         {FRM_AT(*m.MWS, at[0].name), [](M& m, const Index*, const Index* at, Finder& f) -> VQ_VarParam* {
            const char* segment = f.Text((*m.FR).SEGMON, at[0].name);
            return segment ? f(*m.RSEG, segment, "SFLOW") : nullptr;
          }}},
    FRM_MASS(INISET),
    FRM_MASS(CINISET),
    FRM_MASS(AGSET),
    FRM_MASS(SOLSET),
    FRM_MASS(INHSET),
    // The exponents of the co-initiator concentration, whatever co-initiator asks.
    List{{FRM_ROLE(MONSISET)}, 1, "a", {FRM_AT((*m.FR).A_SI, at[0].name)}},
};
static_assert(std::size(kLists) == kListCount);

}  // namespace frmech_rows

namespace {
namespace frmech_eqns {

using namespace frmech_rows;

Expr L(EquationSink& s, M& m, Lists list, const char* own = nullptr) { return kLists[list].List(s, m, {Index{own}}); }

// One species of a species row: while the reaction set is empty only its zero rate (none for the
// initiators); else its constants, then the zero rate when hidden or the rate that `built` gives.
struct SpeciesNames {
  int group;
  Species row;
  const char* empty;
  const char* hidden;
};
template <class Built>
void SpeciesRate(EquationSink& s, M& m, const SpeciesNames& n, const char* x, Built&& built) {
  const Row& row = kSpeciesRates[n.row];
  VQ_REACTION* rate = s.Element(*m.RATES, x);
  if (!rate) return;
  if (!s.Decide("the reaction set is in use", SizeOfSet(s.Value(row.subset(m))) > 0)) {
    if (n.empty) s.eq(n.group, n.empty, Zero(*rate));
    return;
  }
  bool hide = false;
  if (!vq_polymer::SpeciesRates(s, m, n.group, row, Common(m), Index{x}, hide)) return;
  if (hide) {
    if (n.hidden) s.eq(n.group, n.hidden, Zero(*rate));
    return;
  }
  built(*rate);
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
  RadicalBalance(s);
  ZerothMoment(s);
  LiveMoments(s);
  AttributeRates(s);
  ComponentMass(s);
  Distribution(s);
}

void VQ_FRMECH::Concentrations(EquationSink& s) {
  for (VQ_StringSetIter c(s.Value(ComponentList().Components())); c.Next();)
    if (auto* x = s.Element(*X, s.Value(c))) s.eq(1, "VQ_Eqn1", Expr(CONC(s.Value(c))) - Expr(*x) * Expr(*RHOL));
  // The components with no role that are no polymer; a catalyst alone is one of them.
  VQ_FRGLOBAL& fr = *FR;
  VQ_StrSetValue inert(s.Value(ComponentList().Components()));
  for (VQ_Set* role : {&fr.INISET, &fr.CINISET, &fr.MONSET, &fr.AGSET, &fr.INHSET, &fr.SOLSET, &POLYMER})
    inert -= s.Value(*role);
  for (VQ_StringSetIter c(inert); c.Next();)
    if (auto* rate = s.Element(*RATES, s.Value(c))) s.eq(2, "VQ_Eqn2", Zero(*rate));
}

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
  for (VQ_StringSetIter i(s.Value((*FR).MONSET)); i.Next();) {
    const char* x = s.Value(i);
    if (auto* rate = s.Element(*RATES, x))
      s.eq(17, "VQ_Eqn45", (L(s, *this, MON_SPECIAL, x) + L(s, *this, MON_INI, x)) +
                               (Expr(*rate) + (L(s, *this, MON_PROP, x) + L(s, *this, MON_TRANSFER, x))));
  }
  Expr segments = L(s, *this, SEGMENT_MASS);
  if (auto* scale = s.Element(POLSCALES, "SFLOW")) s.eq(18, "VQ_Eqn46", Expr(RPOLY) - std::move(segments) * Expr(*scale));
}

void VQ_FRMECH::MassRates(EquationSink& s) {
  auto mass = [&](Lists k) { return L(s, *this, k); };
  s.eq(19, "VQ_Eqn47",
       Expr(CORR) - ((mass(INI_MASS) + mass(CINI_MASS)) + ((mass(AG_MASS) + mass(SOL_MASS)) + mass(INH_MASS))));
  for (VQ_StringSetIter p(s.Value(POLYMER)); p.Next();) {
    auto* rate = s.Element(*RATES, s.Value(p));
    auto* mw = s.Element(*MWS, s.Value(p));
    if (rate && mw) s.eq(20, "VQ_Eqn48", Expr(*rate) * Expr(*mw) + (Expr(CORR) - Expr(RPOLY)));
  }
}

void VQ_FRMECH::ComponentMass(EquationSink& s) {
  for (VQ_StringSetIter c(s.Value(ComponentList().Components())); c.Next();) {
    auto* ri = s.Element(*RI, s.Value(c));
    auto* rate = ri ? s.Element(*RATES, s.Value(c)) : nullptr;
    auto* mw = rate ? s.Element(*MWS, s.Value(c)) : nullptr;
    if (mw) s.eq(33, "VQ_Eqn80", Expr(*ri) - Expr(*rate) * Expr(*mw));
  }
}
