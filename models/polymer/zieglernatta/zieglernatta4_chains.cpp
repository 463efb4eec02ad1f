// The kinetics' lists of groups 49 to 52: the live chains of each site, the sites' polymer
// attributes, the chain-stopping ratio and the terminal double bonds. Each is a row that gives
// the SIGMA list of its equation and the exported sum of the same list.
#include <initializer_list>
#include <iterator>

#include "models/polymer/mechanism_eqns.h"
#include "zieglernatta4_lists.h"

namespace {
namespace zieglernatta4_chains {

using M = VQ_ZIEGLERNATTA4;
using vq_frame::Finder;
using vq_frame::Index;
using vq_frame::Loop;
using List = vq_frame::ListRow<M>;

// The site of the equation is x.number and, in the lists of one monomer, that monomer x.name;
// r is at[0] in every list over a reaction subset.
#define ZC_I x.number
#define ZC_R at[0].name
#define ZC_SCALAR(MEMBER) [](M& m, const Index*, const Index*, Finder&) -> VQ_VarParam* { return &m.MEMBER; }
#define ZC_SCALE(NAME) ZN4_AT(m.POLSCALES, NAME)
// An element of the site-segment attributes at the segment a monomer forms, read from the structure.
#define ZC_SEGMENT_OF(MONOMER, SITE, NAME)                                                        \
  [](M& m, const Index* around, const Index* at, Finder& f) -> VQ_VarParam* {                    \
    [[maybe_unused]] const Index x = zieglernatta4::Own(around);                                  \
    const char* segment = f.Text((*m.ZN).SEGMON, MONOMER);                                        \
    return vq_polymer::AtSegmentIn(f, (*m.ZN).SEGMON, *m.POLSITESEG, MONOMER, segment, SITE, NAME); \
  }
#define ZC_POLYMER Loop<M>{[](M& m) -> VQ_Set& { return m.POLYMER; }}
#define ZC_SEGMENTS Loop<M>{[](M& m) -> VQ_Set& { return m.SEGMENTS; }}
#define ZC_MONSET ZN4_ROLE(MONSET)
// A monomer loop that leaves out the member of the list's loop at position K.
#define ZC_MONSET_LESS(K) Loop<M>{[](M& m) -> VQ_Set& { return m.Z().MONSET; }, false, K}

// K(r, i, ...) * F * CONC(y)^ORD(r, i, ...), the rate constant and its order at the same indices.
#define ZC_KFCO(CODE, LOOPS, N, K, F, Y) \
  List{{ZN4_UNPACK LOOPS}, N, List::KFCO, {ZN4_AT(m.K_##CODE, ZN4_UNPACK K), ZN4_AT_ALL(ZN4_UNPACK F), ZN4_AT(m.CONC, Y), ZN4_AT((*m.ZN).ORD_##CODE, ZN4_UNPACK K)}}
// The stopping frequency of a chain that ends in x: K * CONC(y)^ORD, or the bare constant.
#define ZC_STOP(CODE, ROLE, ...)                                                                       \
  List{{ZN4_SUBSET(CODE), ZN4_ROLE(ROLE)}, 2, List::KFO,                                               \
       {ZN4_AT(m.K_##CODE, ZC_R, ZC_I, __VA_ARGS__ at[1].name), ZN4_AT(m.CONC, at[1].name),          \
        ZN4_AT((*m.ZN).ORD_##CODE, ZC_R, ZC_I, __VA_ARGS__ at[1].name)}}
// Chain ends of x made by a type over its subset and the monomers at the chain end (r, n).
#define ZC_INTO(CODE) \
  ZC_KFCO(CODE, (ZN4_SUBSET(CODE), ZC_MONSET), 2, (ZC_R, ZC_I, at[1].name, x.name), (m.MU0, at[1].name, ZC_I), x.name)
// Over the reaction, the monomer n whose concentration enters and the chain-end monomer m.
#define ZC_PAIRS(CODE) \
  ZC_KFCO(CODE, (ZN4_SUBSET(CODE), ZC_MONSET, ZC_MONSET), 3, (ZC_R, ZC_I, at[2].name, at[1].name), (m.MU0, at[2].name, ZC_I), at[1].name)
// Transfer of the chains that end in m to a partner y of the role (r, m, y).
#define ZC_TRANSFER(CODE, ROLE)                                                                             \
  ZC_KFCO(CODE, (ZN4_SUBSET(CODE), ZC_MONSET, ZN4_ROLE(ROLE)), 3, (ZC_R, ZC_I, at[1].name, at[2].name), \
          (m.MU0, at[1].name, ZC_I), at[2].name)
// Deactivation by a partner y of the role of all live chains, over their end monomers (r, y, m).
#define ZC_DEACT(CODE, ROLE) \
  ZC_KFCO(CODE, (ZN4_SUBSET(CODE), ZN4_ROLE(ROLE), ZC_MONSET), 3, (ZC_R, ZC_I, at[1].name), (m.MU0, at[2].name, ZC_I), at[1].name)
// The fraction of a transfer that leaves a terminal double bond: (TDBF * K) * (MU0(m) * CONC(y)^ORD).
#define ZC_TDBF(CODE, ROLE, ...)                                                                                      \
  List{{ZN4_SUBSET(CODE), ZC_MONSET, ZN4_ROLE(ROLE)}, 3, "**ab*c^de",                                               \
       {ZN4_AT((*m.ZN).TDBF_##CODE, ZC_R, ZC_I, at[1].name, at[2].name), ZN4_AT(m.K_##CODE, ZC_R, ZC_I, at[1].name, at[2].name), \
        ZN4_AT(m.MU0, at[1].name, ZC_I), ZN4_AT(m.CONC, at[2].name), ZN4_AT((*m.ZN).ORD_##CODE, ZC_R, ZC_I, at[1].name, at[2].name)}}
// k * ((K(r, i, m, n) * MU1(u)) * (FEG(m) * CONC(n)^ORD)) over r, n, m and u: the live first moment
// shared out by the end groups.
#define ZC_FIRST(K)                                                                                               \
  List{{ZN4_SUBSET(CP), ZC_MONSET, ZC_MONSET, ZC_MONSET}, 4, "*" #K "**ab*c^de",                                 \
       {ZN4_AT(m.K_CP, ZC_R, ZC_I, at[2].name, at[1].name), ZN4_AT(m.MU1, at[3].name, ZC_I), ZN4_AT(m.FEG, at[2].name, ZC_I), \
        ZN4_AT(m.CONC, at[1].name), ZN4_AT((*m.ZN).ORD_CP, ZC_R, ZC_I, at[2].name, at[1].name)}}

enum Lists {
  LIVE_ENDS, LIVE_SEGS, SSMOM, SZMOM, MONSSFLOW, TDBSSFLOW, SSFLOW, LSSFLOW,
  F_SDC, F_SDE, F_SDH, F_SDP, F_SDM, F_SSD, F_CTH, F_CTC, F_CTS, F_CTA, F_CTE, F_CTM, F_SCT,
  CI_M, CTM_M, CPIN_M, CPOUT_M, STOP_M, TDBMU0, SEGSSFLOW_M,
  CI, CTM, CP, CP2A, CP2B, FREQ, TDB2, CP1_2, CP1_3, CP2, TDBFEG, ATA,
  T_CTH, T_CTC, T_CTS, T_CTA, T_CTE, T_SCT, D_SDC, D_SDE, D_SDH, D_SDP, D_SDM, D_SSD, TDBUSE,
  TDBF_CTH, TDBF_CTC, TDBF_CTS, TDBF_CTA, TDBF_CTE, TDBF_SCT, TDBF_CTM,
  kListCount
};
const List kLists[kListCount] = {
    // Sums of the live chains and of the attributes over monomers, sites and segments.
    List{{ZC_MONSET}, 1, "a", {ZN4_AT(m.MU0, at[0].name, ZC_I)}},
    List{{ZC_MONSET}, 1, "a", {ZN4_AT(m.MU1, at[0].name, ZC_I)}},
    List{{ZN4_SITES}, 1, "a", {ZN4_AT(*m.POLSITE, at[0].number, "SSMOM")}},
    List{{ZN4_SITES}, 1, "a", {ZN4_AT(*m.POLSITE, at[0].number, "SZMOM")}},
    List{{ZC_MONSET, ZN4_SITES}, 2, "a", {ZC_SEGMENT_OF(at[0].name, at[1].number, "SSFLOW")}},
    List{{ZN4_ROLE(TDBSEG), ZN4_SITES}, 2, "a", {ZN4_AT(*m.POLSITESEG, at[0].name, at[1].number, "SSFLOW")}},
    List{{ZC_SEGMENTS, ZN4_SITES}, 2, "a", {ZN4_AT(*m.POLSITESEG, at[0].name, at[1].number, "SSFLOW")}},
    List{{ZC_SEGMENTS}, 1, "a", {ZN4_AT(*m.POLSITESEG, at[0].name, ZC_I, "LSSFLOW")}},
    // The stopping frequency of a chain that ends in x: the six deactivations and the seven transfers.
    ZC_STOP(SDC, COCATSET), ZC_STOP(SDE, DONSET), ZC_STOP(SDH, H2SET), ZC_STOP(SDP, POISET), ZC_STOP(SDM, MONSET),
    List{{ZN4_SUBSET(SSD)}, 1, "a", {ZN4_AT(m.K_SSD, ZC_R, ZC_I)}},
    ZC_STOP(CTH, H2SET, x.name,), ZC_STOP(CTC, COCATSET, x.name,), ZC_STOP(CTS, SOLSET, x.name,),
    ZC_STOP(CTA, AGSET, x.name,), ZC_STOP(CTE, DONSET, x.name,), ZC_STOP(CTM, MONSET, x.name,),
    List{{ZN4_SUBSET(SCT)}, 1, "a", {ZN4_AT(m.K_SCT, ZC_R, ZC_I, x.name)}},
    // The chain ends and segments of x: initiation, transfer to x, propagation into and out of x,
    // stopping, bonding with a terminal double bond.
    ZC_KFCO(CI, (ZN4_SUBSET(CI)), 1, (ZC_R, ZC_I, x.name), (m.SUMCVS, ZC_I), x.name),
    ZC_INTO(CTM), ZC_INTO(CP),
    ZC_KFCO(CP, (ZN4_SUBSET(CP), ZC_MONSET), 2, (ZC_R, ZC_I, x.name, at[1].name), (m.MU0, x.name, ZC_I), at[1].name),
    List{{ZC_MONSET}, 1, "**abc", {ZN4_AT(m.ALPHA, at[0].name, ZC_I), ZN4_AT(m.FEG, at[0].name, ZC_I), ZN4_AT(m.MU1, x.name, ZC_I)}},
    List{{ZN4_SUBSET(TDB), ZC_MONSET, ZN4_ROLE(TDBSEG)}, 3, "*ab",
         {ZN4_AT(m.K_TDB, ZC_R, ZC_I, at[1].name, at[2].name), ZN4_AT(m.MU0, at[1].name, ZC_I)}},
    List{{ZN4_SITES}, 1, "a", {ZC_SEGMENT_OF(x.name, at[0].number, "SSFLOW")}},
    // The moments of the site's chains, over all monomers.
    ZC_KFCO(CI, (ZN4_SUBSET(CI), ZC_MONSET), 2, (ZC_R, ZC_I, at[1].name), (m.SUMCVS, ZC_I), at[1].name),
    ZC_PAIRS(CTM), ZC_PAIRS(CP),
    // (K * CONC(n)^ORD) * (MU0(m) + 2 * (MU1(n) * FEG(m))), and its cross terms with the other monomers u.
    List{{ZN4_SUBSET(CP), ZC_MONSET, ZC_MONSET}, 3, "**a^bc+d*2*ef",
         {ZN4_AT(m.K_CP, ZC_R, ZC_I, at[2].name, at[1].name), ZN4_AT(m.CONC, at[1].name),
          ZN4_AT((*m.ZN).ORD_CP, ZC_R, ZC_I, at[2].name, at[1].name), ZN4_AT(m.MU0, at[2].name, ZC_I),
          ZN4_AT(m.MU1, at[1].name, ZC_I), ZN4_AT(m.FEG, at[2].name, ZC_I)}},
    List{{ZN4_SUBSET(CP), ZC_MONSET, ZC_MONSET, ZC_MONSET_LESS(1)}, 4, "+**a^bc*de**f^gh*ij",
         {ZN4_AT(m.K_CP, ZC_R, ZC_I, at[2].name, at[1].name), ZN4_AT(m.CONC, at[1].name),
          ZN4_AT((*m.ZN).ORD_CP, ZC_R, ZC_I, at[2].name, at[1].name), ZN4_AT(m.MU1, at[3].name, ZC_I),
          ZN4_AT(m.FEG, at[2].name, ZC_I), ZN4_AT(m.K_CP, ZC_R, ZC_I, at[2].name, at[3].name), ZN4_AT(m.CONC, at[3].name),
          ZN4_AT((*m.ZN).ORD_CP, ZC_R, ZC_I, at[2].name, at[3].name), ZN4_AT(m.MU1, at[1].name, ZC_I),
          ZN4_AT(m.FEG, at[2].name, ZC_I)}},
    List{{ZC_MONSET}, 1, "*ab", {ZN4_AT(m.ALPHA, at[0].name, ZC_I), ZN4_AT(m.FEG, at[0].name, ZC_I)}},
    // Bonding with chains that end in a terminal double bond, in proportion to FTDBS and the
    // polymer's mass concentration, its item holding the three sums it multiplies.
    List{{ZN4_SUBSET(TDB), ZC_MONSET, ZN4_ROLE(TDBSEG), ZC_POLYMER}, 4, "**ab**cd+**eAf*2**Bg*Ch",
         {ZN4_AT(m.K_TDB, ZC_R, ZC_I, at[1].name, at[2].name), ZC_SCALAR(FTDBS), ZN4_AT(m.CONC, at[3].name),
          ZN4_AT(*m.MWS, at[3].name), ZN4_AT(m.MU0, at[1].name, ZC_I), ZC_SCALE("SSMOM"), ZN4_AT(m.FEG, at[1].name, ZC_I),
          ZC_SCALE("SSFLOW")},
         {&kLists[SSMOM], &kLists[LIVE_SEGS], &kLists[MONSSFLOW]}},
    ZC_FIRST(2), ZC_FIRST(3),
    // (K * CONC(n)^ORD) * (MU0(m) + 3 * ((POLSITE * scale) * ((CONC(q) * MWS(q)) * FEG(m)))) over r, n, m, q.
    List{{ZN4_SUBSET(CP), ZC_MONSET, ZC_MONSET, ZC_POLYMER}, 4, "**a^bc+d*3**ef**ghi",
         {ZN4_AT(m.K_CP, ZC_R, ZC_I, at[2].name, at[1].name), ZN4_AT(m.CONC, at[1].name),
          ZN4_AT((*m.ZN).ORD_CP, ZC_R, ZC_I, at[2].name, at[1].name), ZN4_AT(m.MU0, at[2].name, ZC_I),
          ZN4_AT(*m.POLSITE, ZC_I, "LSSMOM"), ZC_SCALE("LSSMOM"), ZN4_AT(m.CONC, at[3].name), ZN4_AT(*m.MWS, at[3].name),
          ZN4_AT(m.FEG, at[2].name, ZC_I)}},
    List{{ZN4_SUBSET(TDB), ZC_MONSET, ZN4_ROLE(TDBSEG)}, 3, "*ab",
         {ZN4_AT(m.K_TDB, ZC_R, ZC_I, at[1].name, at[2].name), ZN4_AT(m.FEG, at[1].name, ZC_I)}},
    ZC_KFCO(ATA, (ZN4_SUBSET(ATA), ZC_MONSET, ZC_MONSET), 3, (ZC_R, ZC_I, at[1].name, at[2].name), (m.MU0, at[1].name, ZC_I),
            at[2].name),
    // What stops the chains of the site: the transfers, by the chains' end monomer m, ...
    ZC_TRANSFER(CTH, H2SET), ZC_TRANSFER(CTC, COCATSET), ZC_TRANSFER(CTS, SOLSET), ZC_TRANSFER(CTA, AGSET),
    ZC_TRANSFER(CTE, DONSET),
    List{{ZN4_SUBSET(SCT), ZC_MONSET}, 2, "*ab", {ZN4_AT(m.K_SCT, ZC_R, ZC_I, at[1].name), ZN4_AT(m.MU0, at[1].name, ZC_I)}},
    // ... and the deactivations, of all live chains.
    ZC_DEACT(SDC, COCATSET), ZC_DEACT(SDE, DONSET), ZC_DEACT(SDH, H2SET), ZC_DEACT(SDP, POISET), ZC_DEACT(SDM, MONSET),
    List{{ZN4_SUBSET(SSD), ZC_MONSET}, 2, "*ab", {ZN4_AT(m.K_SSD, ZC_R, ZC_I), ZN4_AT(m.MU0, at[1].name, ZC_I)}},
    // (K * MU0(m)) * ((POLSITESEG(t, i) * scale) * (CONC(q) * MWS(q)))^ORD: terminal double bonds used.
    List{{ZN4_SUBSET(TDB), ZC_MONSET, ZN4_ROLE(TDBSEG), ZC_POLYMER}, 4, "**ab^**cd*efg",
         {ZN4_AT(m.K_TDB, ZC_R, ZC_I, at[1].name, at[2].name), ZN4_AT(m.MU0, at[1].name, ZC_I),
          ZN4_AT(*m.POLSITESEG, at[2].name, ZC_I, "SSFLOW"), ZC_SCALE("SSFLOW"), ZN4_AT(m.CONC, at[3].name),
          ZN4_AT(*m.MWS, at[3].name), ZN4_AT((*m.ZN).ORD_TDB, ZC_R, ZC_I, at[1].name, at[2].name)}},
    // Terminal double bonds made, by the transfers' fractions.
    ZC_TDBF(CTH, H2SET), ZC_TDBF(CTC, COCATSET), ZC_TDBF(CTS, SOLSET), ZC_TDBF(CTA, AGSET), ZC_TDBF(CTE, DONSET),
    List{{ZN4_SUBSET(SCT), ZC_MONSET}, 2, "**abc",
         {ZN4_AT((*m.ZN).TDBF_SCT, ZC_R, ZC_I, at[1].name), ZN4_AT(m.K_SCT, ZC_R, ZC_I, at[1].name),
          ZN4_AT(m.MU0, at[1].name, ZC_I)}},
    ZC_TDBF(CTM, MONSET),
};
static_assert(std::size(kLists) == kListCount);

// The lists of one equation, whose loops stand on the members x (a site, and a monomer or a
// polymer where it has one).
struct At {
  EquationSink& s;
  M& m;
  Index x;
  Expr operator()(Lists k) const { return kLists[k].List(s, m, {x}); }
};

// e0 + e1 + ... as the stoppers' sums are written: (e0 + e1) + ((e2 + e3) + (... + e_last)),
// of an odd number of terms, each moved into place.
Expr Pairs(Expr last) { return last; }
template <class... Rest>
Expr Pairs(Expr a, Expr b, Rest... rest) {
  return (std::move(a) + std::move(b)) + Pairs(std::move(rest)...);
}

// The mass concentration of the polymer p.
Expr Mass(M& m, const char* p) { return Expr(m.CONC(p)) * Expr((*m.MWS)(p)); }

bool Selected(EquationSink& s, M& m, const char* attribute) {
  return s.Decide(attribute, InSet(attribute, s.Value(m.SITEATTS)) != 0);
}

// Both the terminal-double-bond segment and its reaction are there.
bool Bonds(EquationSink& s, M& m) {
  VQ_ZNGLOBAL& zn = *m.ZN;
  return s.Decide("a terminal-double-bond segment and reaction",
                  SizeOfSet(s.Value(zn.TDBSEG)) > 0 && SizeOfSet(s.Value(zn.TDBSET)) > 0);
}

}  // namespace zieglernatta4_chains
}  // namespace

// Active sites, and the zero rates of the segments no monomer forms.
void VQ_ZIEGLERNATTA4::ActiveSites(EquationSink& s) {
  using namespace zieglernatta4_chains;
  const Expr r1e5 = R(100000.0);
  for (VQ_IntegerSetIter i(s.Value(SITES)); i.Next();) {
    const At l{s, *this, Index{nullptr, s.Value(i)}};
    s.eq(49, "VQ_Eqn84", r1e5 * Expr(CAS(s.Value(i))) - r1e5 * (l(LIVE_ENDS) + Expr(SUMCVS(s.Value(i)))));
  }
  for (VQ_StringSetIter g(s.Value(SEGLIST)); g.Next();)
    for (VQ_IntegerSetIter i(s.Value(SITES)); i.Next();)
      for (VQ_StringSetIter a(s.Value(SITESEGATTS)); a.Next();)
        if (auto* rate = s.Element(*RSITESEG, s.Value(g), s.Value(i), s.Value(a))) s.eq(50, "VQ_Eqn85", Zero(*rate));
}

void VQ_ZIEGLERNATTA4::SiteAttributes(EquationSink& s) {
  for (VQ_IntegerSetIter i(s.Value(SITES)); i.Next();) {
    LiveChains(s, s.Value(i));
    SiteMoments(s, s.Value(i));
  }
}

// The live chains of site i by their end monomer: stopping, chain ends, segments, end groups.
void VQ_ZIEGLERNATTA4::LiveChains(EquationSink& s, int i) {
  using namespace zieglernatta4_chains;
  using zieglernatta4::Rate;
  using zieglernatta4::Value;
  M& m = *this;
  VQ_ZNGLOBAL& zn = *ZN;
  for (VQ_StringSetIter it(s.Value(Z().MONSET)); it.Next();) {
    const char* j = s.Value(it);
    const At l{s, m, Index{j, i}};
    s.eq(51, "VQ_Eqn86", R(0.001) * Expr(ALPHA(j, i)) -
                             R(0.001) * Pairs(l(F_SDC), l(F_SDE), l(F_SDH), l(F_SDP), l(F_SDM), l(F_SSD), l(F_CTH),
                                               l(F_CTC), l(F_CTS), l(F_CTA), l(F_CTE), l(F_CTM), l(F_SCT)));
    VQ_COMPONENTS* mapping = s.Element(zn.SEGMON, j);
    const char* seg = mapping ? s.Value(*mapping) : "";
    // An element at the segment j forms: at none, its line says what names one.
    vq_frame::Finder find(&s);
    auto atSegment = [&](auto& array, const char* attribute) {
      return vq_polymer::AtSegmentIn(find, zn.SEGMON, array, j, seg, i, attribute);
    };
    for (VQ_StringSetIter p(s.Value(POLYMER)); p.Next();)
      Value(s, m, 51, "VQ_Eqn87", MU0(j, i), atSegment(*POLSITESEG, "LSEFLOW"), "LSEFLOW", s.Value(p));
    Rate(s, m, 51, "VQ_Eqn88", atSegment(*RSITESEG, "LSEFLOW"), "LSEFLOW", [&] {
      return (((l(CI_M) + l(CTM_M)) + l(CPIN_M)) - l(CPOUT_M)) - Expr(ALPHA(j, i)) * Expr(MU0(j, i));
    });
    for (VQ_StringSetIter p(s.Value(POLYMER)); p.Next();)
      Value(s, m, 51, "VQ_Eqn89", MU1(j, i), atSegment(*POLSITESEG, "LSSFLOW"), "LSSFLOW", s.Value(p));
    for (VQ_StringSetIter p(s.Value(POLYMER)); p.Next();) {
      auto* scale = s.Element(POLSCALES, "SSFLOW");
      if (!scale) continue;
      Rate(s, m, 51, "VQ_Eqn90", atSegment(*RSITESEG, "LSSFLOW"), "LSSFLOW", [&] {
        const Expr bonded = (l(TDBMU0) * Expr(FTDBS)) * ((l(SEGSSFLOW_M) * Expr(*scale)) * Mass(m, s.Value(p)));
        return (((l(CI_M) + l(CTM_M)) + l(CPIN_M)) - l(STOP_M)) + bonded;
      });
    }
    Rate(s, m, 51, "VQ_Eqn91", atSegment(*RSITESEG, "SSFLOW"), "SSFLOW",
         [&] { return (l(CI_M) + l(CTM_M)) + l(CPIN_M); });
  }
  for (VQ_StringSetIter it(s.Value(Z().MONSET)); it.Next();) {
    const char* j = s.Value(it);
    s.eq(51, "VQ_Eqn92", Expr(FEG(j, i)) - Expr(MU0(j, i)) / (R(1e-12) + At{s, m, Index{j, i}}(LIVE_ENDS)));
  }
}

// The moments of all chains of site i, its atactic flow, chain-stopping ratio and branches.
void VQ_ZIEGLERNATTA4::SiteMoments(EquationSink& s, int i) {
  using namespace zieglernatta4_chains;
  using zieglernatta4::Rate;
  M& m = *this;
  const At l{s, m, Index{nullptr, i}};
  auto scale = [&](const char* name) -> Expr {
    auto* e = s.Element(POLSCALES, name);
    return e ? Expr(*e) : Expr(0);
  };
  auto site = [&](const char* attribute) { return s.Element(*RSITE, i, attribute); };
  if (Selected(s, m, "LSSMOM"))
    for (VQ_StringSetIter p(s.Value(POLYMER)); p.Next();) {
      VQ_POLATTRIBUTES* live = s.Element(*POLSITE, i, "LSSMOM");
      if (!live) continue;
      Rate(s, m, 51, "VQ_Eqn93", site("LSSMOM"), "LSSMOM", [&] {
        const Expr stopped = (l(FREQ) * Expr(*live)) * ((scale("LSSMOM") * Expr(m.CONC(s.Value(p)))) * Expr((*MWS)(s.Value(p))));
        return (((l(CI) + l(CTM)) + (l(CP2A) + l(CP2B))) - stopped) + l(TDB2);
      });
    }
  for (VQ_StringSetIter p(s.Value(POLYMER)); p.Next();)
    Rate(s, m, 51, "VQ_Eqn94", site("SZMOM"), "SZMOM", [&] {
      return (l(CI) + l(CTM)) + (l(TDBMU0) * Expr(FTDBS)) * ((l(SZMOM) * scale("SZMOM")) * Mass(m, s.Value(p)));
    });
  for (VQ_StringSetIter p(s.Value(POLYMER)); p.Next();)
    Rate(s, m, 51, "VQ_Eqn95", site("SSMOM"), "SSMOM", [&] {
      // Each part made on its own line, so that what is missing is named in one order whatever
      // order a compiler evaluates operands in: the scales, then the lists.
      const Expr flowScale = scale("SSFLOW"), liveScale = scale("LSSFLOW");
      const Expr flow = l(SSFLOW), live = l(LSSFLOW);
      const Expr flows = (live * flow) * ((liveScale * flowScale) * (Mass(m, s.Value(p)) * Mass(m, s.Value(p))));
      return (l(CI) + l(CTM)) + ((l(CP) + l(CP1_2)) + I(2) * ((l(TDBFEG) * Expr(FTDBS)) * flows));
    });
  if (Selected(s, m, "STMOM"))
    for (VQ_StringSetIter p(s.Value(POLYMER)); p.Next();) {
      VQ_POLATTRIBUTES* live = s.Element(*POLSITE, i, "LSSMOM");
      if (!live) continue;
      Rate(s, m, 51, "VQ_Eqn96", site("STMOM"), "STMOM", [&] {
        const char* q = s.Value(p);
        const Expr second = (l(LSSFLOW) * l(SSMOM)) * ((scale("LSSFLOW") * scale("SSMOM")) * (Mass(m, q) * Mass(m, q)));
        const Expr first =
            (Expr(*live) * scale("LSSMOM")) * (Mass(m, q) * ((l(SSFLOW) * scale("SSFLOW")) * Mass(m, q)));
        return (l(CI) + l(CTM)) + ((l(CP2) + l(CP1_3)) + I(3) * ((l(TDBFEG) * Expr(FTDBS)) * (second + first)));
      });
    }
  if (Selected(s, m, "SATFLOW")) Rate(s, m, 51, "VQ_Eqn97", site("SATFLOW"), "SATFLOW", [&] { return l(ATA); });
  if (s.Is(*DISTRIBUTION, "On")) {
    const Expr r1e4 = R(10000.0);
    s.eq(51, "VQ_Eqn98", r1e4 * Expr(TAU(i)) - r1e4 / (R(1e-10) + l(CP)) *
                                                   Pairs(l(T_CTH), l(T_CTC), l(T_CTS), l(T_CTA), l(T_CTE), l(T_SCT), l(CTM),
                                                          l(D_SDC), l(D_SDE), l(D_SDH), l(D_SDP), l(D_SSD), l(D_SDM)));
  }
  if (!Selected(s, m, "SLCB")) return;
  if (Bonds(s, m)) {
    Rate(s, m, 51, "VQ_Eqn99", site("SLCB"), "SLCB", [&] { return l(TDBUSE); });
  } else if (auto* branches = site("SLCB")) {
    s.eq(51, "VQ_Eqn100", Zero(*branches));
  }
}

// Terminal double bonds: their number per chain, the zero rates of the segment's other
// attributes, and its segment flow at each site, made by transfer and used by bonding.
void VQ_ZIEGLERNATTA4::TerminalBonds(EquationSink& s) {
  using namespace zieglernatta4_chains;
  using zieglernatta4::Rate;
  M& m = *this;
  if (!Bonds(s, m)) return;
  VQ_ZNGLOBAL& zn = *ZN;
  auto* flow = s.Element(POLSCALES, "SSFLOW");
  auto* zeroth = s.Element(POLSCALES, "SZMOM");
  const At all{s, m, Index{}};
  if (flow && zeroth)
    s.eq(52, "VQ_Eqn101", Expr(FTDBS) - (all(TDBSSFLOW) * Expr(*flow)) / (all(SZMOM) * Expr(*zeroth)));
  for (VQ_StringSetIter t(s.Value(zn.TDBSEG)); t.Next();)
    for (VQ_IntegerSetIter j(s.Value(SITES)); j.Next();) {
      VQ_StrSetValue others(s.Value(SITESEGATTS));
      others -= "SSFLOW";
      for (VQ_StringSetIter a(std::move(others)); a.Next();)
        if (auto* rate = s.Element(*RSITESEG, s.Value(t), s.Value(j), s.Value(a))) s.eq(52, "VQ_Eqn102", Zero(*rate));
    }
  for (VQ_IntegerSetIter i(s.Value(SITES)); i.Next();)
    for (VQ_StringSetIter t(s.Value(zn.TDBSEG)); t.Next();) {
      const At l{s, m, Index{s.Value(t), s.Value(i)}};
      Rate(s, m, 52, "VQ_Eqn103", s.Element(*RSITESEG, s.Value(t), s.Value(i), "SSFLOW"), "SSFLOW", [&] {
        return Pairs(l(TDBF_CTH), l(TDBF_CTC), l(TDBF_CTS), l(TDBF_CTA), l(TDBF_CTE), l(TDBF_SCT), l(TDBF_CTM)) -
               l(TDBUSE);
      });
    }
}

// The mass rate of every component.
void VQ_ZIEGLERNATTA4::MassRates(EquationSink& s) {
  for (VQ_StringSetIter c(s.Value(ComponentList().Components())); c.Next();)
    if (auto* rate = s.Element(*RI, s.Value(c)))
      s.eq(53, "VQ_Eqn104", Expr(*rate) - Expr(RATES(s.Value(c))) * Expr((*MWS)(s.Value(c))));
}

#define ZN4_SUM(N, ITERS, ROW) VQ_SIGMA_DEFINE(VQ_ZIEGLERNATTA4, zieglernatta4_chains, N, ITERS, ROW)
VQ_ZN4_CHAIN_SUMS(ZN4_SUM)
#undef ZN4_SUM
