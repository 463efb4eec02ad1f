// The mechanism's equations, groups 1 to 20 and 33: concentrations, the components without a
// role, the rate constants with the rates of the species that hang on them, the monomers, the
// mass rates into the polymer and of every component. Groups 21 to 32 and 34 keep their places.
#include "frmech_rows.h"

namespace frmech_rows {

#define FRM_K(CODE, ...) FRM_AT(m.K_##CODE, __VA_ARGS__)
#define FRM_CONC(I) FRM_AT(m.CONC, I)
#define FRM_MU0(I) FRM_AT(m.MU0, I)
// K_SI(r, m, c) * (CONC(c) + EPS)^A_SI(m) * ((CONC(m) + EPS)^B_SI(m) * (HNU_SI + EPS)^C_SI(m)).
#define FRM_SPECIAL(R, MON, CINI)                                                                                     \
  FRM_K(SI, R, MON, CINI), FRM_CONC(CINI), FRM_ONE(m.EPS), FRM_AT((*m.FR).A_SI, MON), FRM_CONC(MON), FRM_ONE(m.EPS), \
      FRM_AT((*m.FR).B_SI, MON), FRM_ONE((*m.FR).HNU_SI), FRM_ONE(m.EPS), FRM_AT((*m.FR).C_SI, MON)
// A species consumed by the live chains: (K(r, m, x) * CONC(x)) * MU0(m) over the reaction and m.
#define FRM_CHAIN(SUBSET, CODE) \
  List{{FRM_ROLE(SUBSET), FRM_MON}, 2, List::KCD, {FRM_K(CODE, at[0].name, at[1].name, x.name), FRM_CONC(x.name), FRM_MU0(at[1].name)}}
// A monomer consumed by the live chains of every active end: (K(r, j, x) * CONC(x)) * MU0(j).
#define FRM_MONOMER(SUBSET, CODE) FRM_CHAIN(SUBSET, CODE)

const List kLists[] = {
    List{{FRM_ROLE(IDSET)}, 1, List::KF, {FRM_K(ID, at[0].name, x.name), FRM_CONC(x.name)}},
    List{{FRM_ROLE(IDCSET), FRM_ROLE(CATSET)}, 2, List::KCD,
         {FRM_K(IDC, at[0].name, x.name, at[1].name), FRM_CONC(x.name), FRM_CONC(at[1].name)}},
    List{{FRM_ROLE(SISET), FRM_ROLE(MONSISET)}, 2, List::KSI, {FRM_SPECIAL(at[0].name, at[1].name, x.name)}},
    FRM_CHAIN(CTASET, CTA),
    FRM_CHAIN(CXSET, CX),
    FRM_CHAIN(CTSSET, CTS),
    List{{FRM_ROLE(SISET), FRM_ROLE(CINISET), FRM_OWN(MONSISET)}, 3, List::KSI,
         {FRM_SPECIAL(at[0].name, at[2].name, at[1].name)}},
    List{{FRM_ROLE(CISET)}, 1, List::KCD, {FRM_K(CI, at[0].name, x.name), FRM_ONE(m.CONR), FRM_CONC(x.name)}},
    FRM_MONOMER(CPSET, CP),
    FRM_MONOMER(CTMSET, CTM),
};
static_assert(std::size(kLists) == kListCount);

}  // namespace frmech_rows

namespace {
namespace frmech_eqns {

using namespace frmech_rows;

Expr L(EquationSink& s, M& m, Lists list, const char* own) { return kLists[list].List(s, m, Index{own}); }

// The monomers' mass into the polymer, MWS(m) * RSEG(SEGMON(m), "SFLOW"): a segment without its
// element fails the pass naming it.
const List kSegments{{FRM_MON}, 1, List::KF,
                     {FRM_AT(*m.MWS, at[0].name), FRM_AT(*m.RSEG, (*m.FR).SEGMON(at[0].name).v(), "SFLOW")}};

// The mass rate of a role's members, RATES(x) * MWS(x) each, over the role intersected with itself.
#define FRM_MASS(SET)                                                                               \
  vq_frame::Sum<M, const char*>{[](M& m) -> VQ_Set& { return (*m.FR).SET; },                        \
                                [](M& m, const char* x) -> VQ_REALVARIABLE& { return (*m.RATES)(x); }, \
                                [](M& m, const char* x) -> VQ_REALVARIABLE& { return (*m.MWS)(x); },   \
                                [](M& m) -> VQ_Set& { return (*m.FR).SET; }}
const vq_frame::Sum<M, const char*> kMasses[] = {FRM_MASS(INISET), FRM_MASS(CINISET), FRM_MASS(AGSET), FRM_MASS(SOLSET),
                                                 FRM_MASS(INHSET)};
static_assert(std::size(kMasses) == SEGMENT_MASS);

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

namespace frmech_rows {

double Value(M& m, Lists list, const char* own) { return kLists[list].Value(m, Index{own}); }
double Value(M& m, MassLists list) {
  return list == SEGMENT_MASS ? frmech_eqns::kSegments.Value(m, Index{}) : frmech_eqns::kMasses[list].Value(m);
}

}  // namespace frmech_rows

using namespace frmech_eqns;

#define VQ_FRM_VALUE_NONE(LIST) Value(*this, LIST)
#define VQ_FRM_VALUE_ONE(LIST) Value(*this, LIST, e1.v())
#define VQ_FRM_SIGMA(N, ARGS, LIST) \
  double VQ_FRMECH::Sigma##N(VQ_FRM_ARGS_##ARGS) { return VQ_FRM_VALUE_##ARGS(LIST); }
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
  Expr segments = kSegments.List(s, *this, Index{});
  if (auto* scale = s.Element(POLSCALES, "SFLOW")) s.eq(18, "VQ_Eqn46", Expr(RPOLY) - std::move(segments) * Expr(*scale));
}

void VQ_FRMECH::MassRates(EquationSink& s) {
  auto mass = [&](MassLists k) { return kMasses[k].List(s, *this); };
  s.eq(19, "VQ_Eqn47",
       Expr(CORR) - ((mass(INI_MASS) + mass(CINI_MASS)) + ((mass(AG_MASS) + mass(SOL_MASS)) + mass(INH_MASS))));
  for (VQ_StringSetIter p(s.Value(POLYMER)); p.Next();) {
    auto* rate = s.Element(*RATES, s.Value(p));
    auto* mw = s.Element(*MWS, s.Value(p));
    if (rate && mw) s.eq(20, "VQ_Eqn48", Expr(*rate) * Expr(*mw) + (Expr(CORR) - Expr(RPOLY)));
  }
  for (VQ_StringSetIter c(s.Value(ComponentList().Components())); c.Next();) {
    auto* ri = s.Element(*RI, s.Value(c));
    auto* rate = ri ? s.Element(*RATES, s.Value(c)) : nullptr;
    auto* mw = rate ? s.Element(*MWS, s.Value(c)) : nullptr;
    if (mw) s.eq(33, "VQ_Eqn80", Expr(*ri) - Expr(*rate) * Expr(*mw));
  }
}

double VQ_FRMECH::Sigma171294408(VQ_StringSetIter&) {
  double sum = 0.0;
  VQ_FRGLOBAL& fr = *FR;
  for (VQ_StringSetIter i(fr.MONSISET.v()); i.Next();) sum = fr.A_SI(i.v()).v() + sum;
  return sum;
}
