// The kinetics' equations, groups 1 to 46 (47 and 48 in zieglernatta4_sites.cpp, the rest in
// zieglernatta4_chains.cpp): absolute temperature, concentrations, the components
// without a role, the 28 rate constants, the component balances, site totals, mass rates and
// the catalysts' shares of the vacant sites.
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "models/polymer/rate_constants.h"
#include "zieglernatta4_lists.h"

namespace {
namespace zieglernatta4_eqns {

using M = VQ_ZIEGLERNATTA4;
using vq_frame::Finder;
using vq_frame::Index;
using vq_frame::Loop;
using List = vq_frame::ListRow<M>;
using Row = vq_polymer::RateRow<M>;

// The scale of a type's Arrhenius equation; 0 for the plain form.
constexpr double Scale(const char* code) {
  // Codes missing from this table fall through to 0. Scale("CP") gives 1e-6, while Scale("SAC")
  // matches nothing and gives 0, so a new type takes the plain form until it is entered here.
  const struct {
    const char* code;
    double s;
  } scaled[] = {{"CI", 1e-6},   {"CP", 1e-6},   {"CTM", 0.01}, {"CTA", 0.01},  {"CTS", 0.01}, {"CTC", 0.001},
                {"CTH", 1e-5},  {"CTE", 1e-5},  {"SCT", 0.001}, {"TDB", 1e-6}, {"ATA", 1e-6}};
  // The string_view makes the comparison go by characters and not by pointer, so the whole code
  // must match: "CT" does not find "CTM".
  for (const auto& r : scaled)
    if (std::string_view(r.code) == code) return r.s;
  return 0.0;
}

// Builds one row from a line of the reaction table. CODE is pasted into the member names (set, K,
// K0, AE, TR) and also turned into the string that Scale looks up, so a type's spelling must agree
// in all these places. KIND picks the index pattern shared by the four variables, and the trailing
// arguments give the loops, from one to three of them. The row ends with its own comma, so the
// table can list rows back to back.
#define ZN4_RATE_ROW(X, CODE, KEYWORD, WORDS, KIND, SHAPE, ...)                                              \
  Row{KEYWORD,                                                                                               \
      [](M& m) -> VQ_Set& { return (*m.ZN).CODE##SET; },                                                    \
      {VQ_ZN4_FOR(ZN4_LOOP, __VA_ARGS__)},                                                                   \
      VQ_ZN4_COUNT(__VA_ARGS__),                                                                             \
      Scale(#CODE),                                                                                          \
      ZN4_AT(m.K_##CODE, ZN4_IX_##KIND),                                                                     \
      ZN4_AT((*m.ZN).K0_##CODE, ZN4_IX_##KIND),                                                              \
      ZN4_AT((*m.ZN).AE_##CODE, ZN4_IX_##KIND),                                                              \
      ZN4_AT((*m.ZN).TR_##CODE, ZN4_IX_##KIND)},
// The expansions stand side by side with no separator, so the macro passed as F has to bring its
// own comma when used in a braced list.
#define VQ_ZN4_FOR1(F, a) F(a)
#define VQ_ZN4_FOR2(F, a, b) F(a) F(b)
#define VQ_ZN4_FOR3(F, a, b, c) F(a) F(b) F(c)
// The arguments push the candidates to the right, and the fourth position decides. With one loop,
// that position holds VQ_ZN4_FOR1; with two, VQ_ZN4_FOR2; with three, VQ_ZN4_FOR3. A fourth loop
// would put an argument there instead, so longer lists need new variants here and in the count
// below.
#define VQ_ZN4_FOR(F, ...) VQ_ZN4_PICK(__VA_ARGS__, VQ_ZN4_FOR3, VQ_ZN4_FOR2, VQ_ZN4_FOR1)(F, __VA_ARGS__)
#define VQ_ZN4_COUNT(...) VQ_ZN4_PICK(__VA_ARGS__, 3, 2, 1)

// The 28 types in the order of their groups, 4 to 31.
const Row kRates[] = {VQ_ZN_REACTIONS(ZN4_RATE_ROW, )};
// Guards the fixed bounds 14 and 28 in RatesA and RatesB. It checks the count only: a row moved
// within the table still compiles but gets another group number.
static_assert(std::size(kRates) == 28);

// The reaction-rate lists of the component balances, each over its type's subset and further
// loops; x is the balance's own species.
#define ZN4_K(CODE, KIND) ZN4_AT(m.K_##CODE, ZN4_IX_##KIND, x.name)
// The exponent applies to the last factor alone, not to the constant or the first factor. With K =
// 2, CPS = 3, CONC = 4 and ORD = 0.5 the term is (2 * 3) * 4^0.5 = 12.
#define ZN4_ORD(CODE, KIND) ZN4_AT((*m.ZN).ORD_##CODE, ZN4_IX_##KIND, x.name)
#define ZN4_CONC_X ZN4_AT(m.CONC, x.name)
// Site activation: (K * CPS(c)) * CONC(x)^ORD over sites and catalysts.
#define ZN4_ACTIVATION(CODE) \
  List{{ZN4_SUBSET(CODE), ZN4_SITES, ZN4_ROLE(CATSET)}, 3, List::KFCO, {ZN4_K(CODE, SIS), ZN4_AT(m.CPS, at[2].name), ZN4_CONC_X, ZN4_ORD(CODE, SIS)}}
// Chain transfer and propagation: (K * MU0(n, i)) * CONC(x)^ORD over sites and chain-end monomers.
#define ZN4_CHAIN(CODE) \
  List{{ZN4_SUBSET(CODE), ZN4_SITES, ZN4_ROLE(MONSET)}, 3, List::KFCO, {ZN4_K(CODE, SIS), ZN4_AT(m.MU0, at[2].name, at[1].number), ZN4_CONC_X, ZN4_ORD(CODE, SIS)}}
// A site reaction: (K * F(i)) * CONC(x)^ORD over sites.
#define ZN4_SITE(CODE, F) \
  List{{ZN4_SUBSET(CODE), ZN4_SITES}, 2, List::KFCO, {ZN4_K(CODE, SI), ZN4_AT(m.F, at[1].number), ZN4_CONC_X, ZN4_ORD(CODE, SI)}}
// Reverse inhibition: K * SUMCIS(i)^ORD over sites.
#define ZN4_REVERSE(CODE) \
  List{{ZN4_SUBSET(CODE), ZN4_SITES}, 2, List::KFO, {ZN4_K(CODE, SI), ZN4_AT(m.SUMCIS, at[1].number), ZN4_ORD(CODE, SI)}}
// These names index kLists, so both must keep the same order. The assertion after the table
// catches a missing or extra entry but not two swapped ones, which would put the wrong reaction
// into a balance. Co-catalyst poisoning has three entries because the balance's own species takes
// a different index of K_CCP each time, or none for a by-product.
enum Lists { SAC, SAE, SAH, SAM, CI, CP, CTM, CTA, CTS, CTC, CTH, CTE, SDP, SDC, SDM, SDE, SDH, SIH, SIP, SRH, SRP,
             CCP_K, CCP_P, CCP_ALL, ACC_P, ACC_C, kListCount };
const List kLists[] = {
    ZN4_ACTIVATION(SAC), ZN4_ACTIVATION(SAE), ZN4_ACTIVATION(SAH), ZN4_ACTIVATION(SAM),
    ZN4_SITE(CI, SUMCVS),
    ZN4_CHAIN(CP), ZN4_CHAIN(CTM), ZN4_CHAIN(CTA), ZN4_CHAIN(CTS), ZN4_CHAIN(CTC), ZN4_CHAIN(CTH), ZN4_CHAIN(CTE),
    ZN4_SITE(SDP, CAS), ZN4_SITE(SDC, CAS), ZN4_SITE(SDM, CAS), ZN4_SITE(SDE, CAS), ZN4_SITE(SDH, CAS),
    ZN4_SITE(SIH, SUMCVS), ZN4_SITE(SIP, SUMCVS),
    ZN4_REVERSE(SRH), ZN4_REVERSE(SRP),
    // Co-catalyst poisoning, (K_CCP(r, k, p) * CONC(p)) * CONC(k): for a co-catalyst over the poisons,
    // for a poison over the co-catalysts, for a by-product over both.
    List{{ZN4_SUBSET(CCP), ZN4_ROLE(POISET)}, 2, List::KCD,
         {ZN4_AT(m.K_CCP, at[0].name, x.name, at[1].name), ZN4_AT(m.CONC, at[1].name), ZN4_AT(m.CONC, x.name)}},
    List{{ZN4_SUBSET(CCP), ZN4_ROLE(COCATSET)}, 2, List::KCD,
         {ZN4_AT(m.K_CCP, at[0].name, at[1].name, x.name), ZN4_AT(m.CONC, x.name), ZN4_AT(m.CONC, at[1].name)}},
    List{{ZN4_SUBSET(CCP), ZN4_ROLE(COCATSET), ZN4_ROLE(POISET)}, 3, List::KCD,
         {ZN4_AT(m.K_CCP, at[0].name, at[1].name, at[2].name), ZN4_AT(m.CONC, at[2].name), ZN4_AT(m.CONC, at[1].name)}},
    // Catalyst activation, for a pre-catalyst over the catalysts and for a catalyst over the pre-catalysts.
    List{{ZN4_SUBSET(ACC), ZN4_ROLE(CATSET)}, 2, List::KFO, {ZN4_ACC(x, at[1])}},
    List{{ZN4_SUBSET(ACC), ZN4_ROLE(PRECATSET)}, 2, List::KFO, {ZN4_ACC(at[1], x)}},
};
static_assert(std::size(kLists) == kListCount);

// Wraps the balance's species as the single outer index, which the rows read as x; the loop
// indices arrive separately as at[0], at[1] and so on.
Expr L(EquationSink& s, M& m, Lists list, const char* own) { return kLists[list].List(s, m, {Index{own}}); }

// The sums of the site totals and mass rates.
const vq_frame::Sum<M, const char*, int> kVacant{[](M& m) -> VQ_Set& { return m.Z().CATSET; },
                                                 [](M& m, int i, const char* c) -> VQ_REALVARIABLE& { return m.CVS(c, i); }};
// Here the molar weight is the first factor and the rate the second, the reverse of ZN4_MASS
// below; the product has the same value either way.
const vq_frame::Sum<M, const char*> kMonomerMass{[](M& m) -> VQ_Set& { return m.Z().MONSET; },
                                                 [](M& m, const char* x) -> VQ_REALVARIABLE& { return (*m.MWS)(x); },
                                                 [](M& m, const char* x) -> VQ_REALVARIABLE& { return m.RATES(x); }};
// The mass rate of a role's members, RATES(x) * MWS(x) each.
#define ZN4_MASS(SET)                                                                              \
  vq_frame::Sum<M, const char*>{[](M& m) -> VQ_Set& { return m.Z().SET; },                         \
                                [](M& m, const char* x) -> VQ_REALVARIABLE& { return m.RATES(x); }, \
                                [](M& m, const char* x) -> VQ_REALVARIABLE& { return (*m.MWS)(x); }}
// Indexes kMasses, so the order must match it; as with kLists, the assertion compares the number
// of entries only.
enum Masses { H2, AG, SOL, POI, COCAT, BYP, DON, kMassCount };
const vq_frame::Sum<M, const char*> kMasses[] = {ZN4_MASS(H2SET),  ZN4_MASS(AGSET),    ZN4_MASS(SOLSET), ZN4_MASS(POISET),
                                                 ZN4_MASS(COCATSET), ZN4_MASS(BYPSET), ZN4_MASS(DONSET)};
static_assert(std::size(kMasses) == kMassCount);

}  // namespace zieglernatta4_eqns
}  // namespace

// Sits outside the namespaces because it names zieglernatta4_eqns itself, which is reachable from
// here since the enclosing namespace is unnamed.
#define ZN4_SUM(N, ITERS, ROW) VQ_SIGMA_DEFINE(VQ_ZIEGLERNATTA4, zieglernatta4_eqns, N, ITERS, ROW)
VQ_ZN4_BALANCE_SUMS(ZN4_SUM)
#undef ZN4_SUM

void VQ_ZIEGLERNATTA4::Eqns(EquationSink& s) {
  // The calls as far as Totals write groups 1 to 46 in ascending order: 1 to 3 here, 4 to 17 and
  // 18 to 31 for the rate constants, 32 and 33 for activation, 34 to 40 and 41 for the balances,
  // 42 to 46 for the totals.
  Species(s);
  RatesA(s);
  RatesB(s);
  Activation(s);
  Balances(s);
  MonomerBalance(s);
  Totals(s);
  CatalystSites(s);
  InhibitedSites(s);
  ActiveSites(s);
  SiteAttributes(s);
  TerminalBonds(s);
  MassRates(s);
}

void VQ_ZIEGLERNATTA4::Species(EquationSink& s) {
  // Each equation is given as a residual that is zero at the solution. For T = 70 this yields TK =
  // 343.15.
  s.eq(1, "VQ_Eqn1", Expr(TK) - (R(273.15) + Expr(*T)));
  for (VQ_StringSetIter c(s.Value(ComponentList().Components())); c.Next();)
    s.eq(2, "VQ_Eqn2", Expr(CONC(s.Value(c))) - Expr(X(s.Value(c))) * Expr(RHOL));
  // The components with no role that are no polymer.
  VQ_ZN4_Sets z = Z();
  // Starts from all components and strikes out those whose rate another group determines. A
  // component with several roles is simply removed once. A new role with its own balance must join
  // the list below, or its members would have their rate fixed at zero as well as balanced.
  VQ_StrSetValue inert(s.Value(ComponentList().Components()));
  for (VQ_Set* role : std::initializer_list<VQ_Set*>{&z.CATSET, &z.COCATSET, &z.MONSET, &z.H2SET, &z.POISET, &z.PRECATSET, &z.SOLSET, &z.AGSET,
                       &z.DONSET, &z.BYPSET, &POLYMER})
    inert -= s.Value(*role);
  for (VQ_StringSetIter c(inert); c.Next();) s.eq(3, "VQ_Eqn3", Zero(RATES(s.Value(c))));
}

void VQ_ZIEGLERNATTA4::RatesA(EquationSink& s) {
  using namespace zieglernatta4_eqns;
  const vq_polymer::RateCommon common{(*ZN).REACTION, RGAS, TK};
  // The third argument is the group, the fourth advances by two per type. Here k = 0 gives 4 and
  // 4, and k = 13 gives 17 and 30; RatesB continues with 18 and 32 and ends at 31 and 58, just
  // ahead of VQ_Eqn60 in Activation.
  for (int k = 0; k < 14; ++k) vq_polymer::RateStatement(s, *this, 4 + k, 2 * (4 + k) - 4, kRates[k], common);
}

void VQ_ZIEGLERNATTA4::RatesB(EquationSink& s) {
  using namespace zieglernatta4_eqns;
  const vq_polymer::RateCommon common{(*ZN).REACTION, RGAS, TK};
  for (int k = 14; k < 28; ++k) vq_polymer::RateStatement(s, *this, 4 + k, 2 * (4 + k) - 4, kRates[k], common);
}

// Pre-catalysts are consumed and catalysts made at the rate of activation.
void VQ_ZIEGLERNATTA4::Activation(EquationSink& s) {
  using namespace zieglernatta4_eqns;
  // Where Element yields null for a species, no equation is written for it; the balances below
  // follow the same rule. The sign makes the rate minus the list's sum for a pre-catalyst, and
  // plus the sum for a catalyst in the next loop.
  for (VQ_StringSetIter p(s.Value(Z().PRECATSET)); p.Next();)
    if (auto* rate = s.Element(RATES, s.Value(p))) s.eq(32, "VQ_Eqn60", Expr(*rate) + L(s, *this, ACC_P, s.Value(p)));
  for (VQ_StringSetIter c(s.Value(Z().CATSET)); c.Next();)
    if (auto* rate = s.Element(RATES, s.Value(c))) s.eq(33, "VQ_Eqn61", Expr(*rate) - L(s, *this, ACC_C, s.Value(c)));
}

// The balances of hydrogen, co-catalysts, donors, agents, solvents, by-products and poisons.
void VQ_ZIEGLERNATTA4::Balances(EquationSink& s) {
  using namespace zieglernatta4_eqns;
  M& m = *this;
  // Multiplying a whole equation leaves its solution unchanged but enlarges its residual: a
  // mismatch of 1e-6 counts as 1e-4 with r100 and as 0.1 with r1e5. Both sides must carry the same
  // factor.
  const Expr r100 = R(100.0), r1e5 = R(100000.0);
  for (VQ_StringSetIter it(s.Value(Z().H2SET)); it.Next();) {
    const char* h = s.Value(it);
    // Only reverse inhibition returns hydrogen; the other four lists use it up. With SRH = 5, SAH
    // = 1, CTH = 2, SDH = 0.5 and SIH = 0.5, the rate is 5 - 4 = 1.
    if (auto* rate = s.Element(RATES, h))
      s.eq(34, "VQ_Eqn62", r100 * Expr(*rate) - r100 * (L(s, m, SRH, h) - ((L(s, m, SAH, h) + L(s, m, CTH, h)) +
                                                                              (L(s, m, SDH, h) + L(s, m, SIH, h)))));
  }
  // All four lists consume the co-catalyst, so they stand on the same side as the rate, which
  // becomes minus their sum.
  for (VQ_StringSetIter it(s.Value(Z().COCATSET)); it.Next();) {
    const char* k = s.Value(it);
    if (auto* rate = s.Element(RATES, k))
      s.eq(35, "VQ_Eqn63", (L(s, m, SAC, k) + L(s, m, CTC, k)) + (Expr(*rate) + (L(s, m, SDC, k) + L(s, m, CCP_K, k))));
  }
  for (VQ_StringSetIter it(s.Value(Z().DONSET)); it.Next();) {
    const char* d = s.Value(it);
    if (auto* rate = s.Element(RATES, d))
      s.eq(36, "VQ_Eqn64", Expr(*rate) + ((L(s, m, SAE, d) + L(s, m, CTE, d)) + L(s, m, SDE, d)));
  }
  for (VQ_StringSetIter it(s.Value(Z().AGSET)); it.Next();)
    if (auto* rate = s.Element(RATES, s.Value(it)))
      s.eq(37, "VQ_Eqn65", r100 * Expr(*rate) + r100 * L(s, m, CTA, s.Value(it)));
  for (VQ_StringSetIter it(s.Value(Z().SOLSET)); it.Next();)
    if (auto* rate = s.Element(RATES, s.Value(it)))
      s.eq(38, "VQ_Eqn66", r100 * Expr(*rate) + r100 * L(s, m, CTS, s.Value(it)));
  // By-products are formed, hence the minus sign and a positive rate from a positive list.
  for (VQ_StringSetIter it(s.Value(Z().BYPSET)); it.Next();)
    if (auto* rate = s.Element(RATES, s.Value(it)))
      s.eq(39, "VQ_Eqn67", r100 * Expr(*rate) - r100 * L(s, m, CCP_ALL, s.Value(it)));
  for (VQ_StringSetIter it(s.Value(Z().POISET)); it.Next();) {
    const char* p = s.Value(it);
    // Solved for the rate this is SRP - (SDP + SIP) - CCP_P. With 4, 1, 0.5 and 0.5 in that order
    // the poison's rate is 2.
    if (auto* rate = s.Element(RATES, p))
      s.eq(40, "VQ_Eqn68", r1e5 * Expr(*rate) - r1e5 * ((L(s, m, SRP, p) - (L(s, m, SDP, p) + L(s, m, SIP, p))) -
                                                       L(s, m, CCP_P, p)));
  }
}

void VQ_ZIEGLERNATTA4::MonomerBalance(EquationSink& s) {
  using namespace zieglernatta4_eqns;
  M& m = *this;
  for (VQ_StringSetIter it(s.Value(Z().MONSET)); it.Next();) {
    const char* x = s.Value(it);
    // Every list here is consumption, so positive terms give a negative monomer rate, and through
    // it a negative RPOLY in Totals.
    if (auto* rate = s.Element(RATES, x))
      s.eq(41, "VQ_Eqn69", (L(s, m, SAM, x) + L(s, m, CTM, x)) +
                               (Expr(*rate) + ((L(s, m, CP, x) + L(s, m, SDM, x)) + L(s, m, CI, x))));
  }
}

// Site totals, the mass rates and the polymer's, and each catalyst's share of the vacant sites.
void VQ_ZIEGLERNATTA4::Totals(EquationSink& s) {
  using namespace zieglernatta4_eqns;
  M& m = *this;
  const Expr r1e5 = R(100000.0);
  // The site number is the fixed index of the sum, and the catalysts are what it runs over.
  for (VQ_IntegerSetIter i(s.Value(SITES)); i.Next();)
    s.eq(42, "VQ_Eqn70", r1e5 * Expr(SUMCVS(s.Value(i))) - r1e5 * kVacant.List(s, m, s.Value(i)));
  s.eq(43, "VQ_Eqn71", Expr(RPOLY) - kMonomerMass.List(s, m));
  auto mass = [&](Masses k) { return kMasses[k].List(s, m); };
  s.eq(44, "VQ_Eqn72", Expr(CORR) - ((((mass(H2) + mass(AG)) + ((mass(SOL) + mass(POI)) + mass(COCAT))) - mass(BYP)) +
                                     mass(DON)));
  // The polymer's mass rate is minus the sum of RPOLY and CORR. With RPOLY = -280, CORR = 0 and a
  // molar weight of 28, RATES comes out at +10.
  for (VQ_StringSetIter y(s.Value(POLYMER)); y.Next();)
    s.eq(45, "VQ_Eqn73", Expr(RATES(s.Value(y))) * Expr((*MWS)(s.Value(y))) + (Expr(RPOLY) + Expr(CORR)));
  // With a single catalyst its share is 1 by definition, so group 46 fixes it directly. With none,
  // the loops below write nothing.
  const bool several = s.Decide("more than one catalyst", SizeOfSet(s.Value(Z().CATSET)) > 1);
  for (VQ_StringSetIter c(s.Value(Z().CATSET)); c.Next();)
    for (VQ_IntegerSetIter i(s.Value(SITES)); i.Next();) {
      const char* cat = s.Value(c);
      const int site = s.Value(i);
      // The share is defined by a product and not a quotient, so the equation can be evaluated
      // when SUMCVS is zero. Catalysts with 3 and 1 vacant sites give SUMCVS = 4 and shares of
      // 0.75 and 0.25.
      if (several)
        s.eq(46, "VQ_Eqn74", r1e5 * Expr(CVS(cat, site)) - r1e5 * (Expr(SUMCVS(site)) * Expr(FRACCVS(cat, site))));
      else
        s.eq(46, "VQ_Eqn75", R(-1.0) + Expr(FRACCVS(cat, site)));
    }
}
