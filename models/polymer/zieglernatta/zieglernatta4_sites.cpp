// The kinetics' equations, groups 47 and 48: each catalyst's potential, dead, vacant and inhibited
// sites as its attributes, the attributes' rates from the site balances, and the inhibited total.
#include <iterator>

#include "zieglernatta4_lists.h"

namespace {
namespace zieglernatta4_sites {

using M = VQ_ZIEGLERNATTA4;
using vq_frame::Finder;
using vq_frame::Index;
using vq_frame::Loop;
using List = vq_frame::ListRow<M>;
using zieglernatta4::Rate;
using zieglernatta4::Value;

// The lists' own member is the equation's catalyst, x.name, and, for a site's rate, its site, x.number.
// LOOPS, K and F come parenthesised: the loops after the reaction's, the rate constant's indices
// (also the order's) and the element the item takes besides concentrations.
#define ZS_ORD(CODE, K) ZN4_AT((*m.ZN).ORD_##CODE, ZN4_UNPACK K)
#define ZS_F1(CODE, LOOPS, N, K, F, Y) \
  List{{ZN4_UNPACK LOOPS}, N, List::KFCO, {ZN4_AT(m.K_##CODE, ZN4_UNPACK K), ZN4_AT_ALL(ZN4_UNPACK F), ZN4_AT(m.CONC, Y), ZS_ORD(CODE, K)}}
#define ZS_F2(CODE, LOOPS, N, K, F) \
  List{{ZN4_UNPACK LOOPS}, N, List::KFO, {ZN4_AT(m.K_##CODE, ZN4_UNPACK K), ZN4_AT_ALL(ZN4_UNPACK F), ZS_ORD(CODE, K)}}
#define ZS_F4(CODE, LOOPS, N, K, F, Y, W)                                                                        \
  List{{ZN4_UNPACK LOOPS}, N, List::KFCOW,                                                                       \
       {ZN4_AT(m.K_##CODE, ZN4_UNPACK K), ZN4_AT_ALL(ZN4_UNPACK F), ZN4_AT(m.CONC, Y), ZS_ORD(CODE, K), ZN4_AT_ALL(ZN4_UNPACK W)}}
#define ZS_F5(CODE, LOOPS, N, K, F) List{{ZN4_UNPACK LOOPS}, N, List::KF, {ZN4_AT(m.K_##CODE, ZN4_UNPACK K), ZN4_AT_ALL(ZN4_UNPACK F)}}
#define ZS_F5W(CODE, LOOPS, N, K, F, W) \
  List{{ZN4_UNPACK LOOPS}, N, List::KFW, {ZN4_AT(m.K_##CODE, ZN4_UNPACK K), ZN4_AT_ALL(ZN4_UNPACK F), ZN4_AT_ALL(ZN4_UNPACK W)}}

// Site activation of the catalyst: over sites and the role's members, or over the role at one site.
#define ZS_ACT(CODE, ROLE) \
  ZS_F1(CODE, (ZN4_SUBSET(CODE), ZN4_SITES, ZN4_ROLE(ROLE)), 3, (at[0].name, at[1].number, x.name, at[2].name), (m.CPS, x.name), at[2].name)
#define ZS_ACT_AT(CODE, ROLE) \
  ZS_F1(CODE, (ZN4_SUBSET(CODE), ZN4_ROLE(ROLE)), 2, (at[0].name, x.number, x.name, at[1].name), (m.CPS, x.name), at[1].name)
// Deactivation of all active sites of each site number, the catalyst's share W of it.
#define ZS_DEAD(CODE, ROLE)                                                                                 \
  ZS_F4(CODE, (ZN4_SUBSET(CODE), ZN4_SITES, ZN4_ROLE(ROLE)), 3, (at[0].name, at[1].number, at[2].name), \
        (m.CAS, at[1].number), at[2].name, (m.FRACCVS, x.name, at[1].number))
// A reaction of the catalyst's vacant sites at one site, over the role's members.
#define ZS_VACANT(CODE, ROLE) \
  ZS_F1(CODE, (ZN4_SUBSET(CODE), ZN4_ROLE(ROLE)), 2, (at[0].name, x.number, at[1].name), (m.CVS, x.name, x.number), at[1].name)
// Reverse inhibition of the catalyst's inhibited sites at one site.
#define ZS_REVERSE(CODE, ROLE) \
  ZS_F2(CODE, (ZN4_SUBSET(CODE), ZN4_ROLE(ROLE)), 2, (at[0].name, x.number, at[1].name), (m.CIS, x.name, x.number))
// Chain transfer of the live chains at one site, over chain-end monomers and the role's members.
#define ZS_TRANSFER(CODE, ROLE)                                                                                       \
  ZS_F1(CODE, (ZN4_SUBSET(CODE), ZN4_ROLE(MONSET), ZN4_ROLE(ROLE)), 3, (at[0].name, x.number, at[1].name, at[2].name), \
        (m.MU0, at[1].name, x.number), at[2].name)

enum Lists {
  ACC, SAC, SAE, SAH, SAM, SSA,                   // potential sites, over sites
  SDH, SDP, SDM, SDC, SDE, SSD,                   // dead sites, over sites
  SAC_I, SAE_I, SAH_I, SAM_I, SSA_I, CI,          // vacant sites at one site
  CTH, CTE, CTC, CTA, CTS, SCT,
  SDH_I, SIH, SRH, SDP_I, SIP, SRP, SDM_I, SDC_I, SDE_I, SSD_I,
  kListCount
};
const List kLists[] = {
    List{{ZN4_SUBSET(ACC), ZN4_ROLE(PRECATSET)}, 2, List::KFO, {ZN4_ACC(at[1], x)}},
    ZS_ACT(SAC, COCATSET), ZS_ACT(SAE, DONSET), ZS_ACT(SAH, H2SET), ZS_ACT(SAM, MONSET),
    ZS_F2(SSA, (ZN4_SUBSET(SSA), ZN4_SITES), 2, (at[0].name, at[1].number, x.name), (m.CPS, x.name)),
    ZS_DEAD(SDH, H2SET), ZS_DEAD(SDP, POISET), ZS_DEAD(SDM, MONSET), ZS_DEAD(SDC, COCATSET), ZS_DEAD(SDE, DONSET),
    ZS_F5W(SSD, (ZN4_SUBSET(SSD), ZN4_SITES), 2, (at[0].name, at[1].number), (m.CAS, at[1].number),
           (m.FRACCVS, x.name, at[1].number)),
    ZS_ACT_AT(SAC, COCATSET), ZS_ACT_AT(SAE, DONSET), ZS_ACT_AT(SAH, H2SET), ZS_ACT_AT(SAM, MONSET),
    ZS_F2(SSA, (ZN4_SUBSET(SSA)), 1, (at[0].name, x.number, x.name), (m.CPS, x.name)),
    ZS_VACANT(CI, MONSET),
    ZS_TRANSFER(CTH, H2SET), ZS_TRANSFER(CTE, DONSET), ZS_TRANSFER(CTC, COCATSET), ZS_TRANSFER(CTA, AGSET),
    ZS_TRANSFER(CTS, SOLSET),
    ZS_F5(SCT, (ZN4_SUBSET(SCT), ZN4_ROLE(MONSET)), 2, (at[0].name, x.number, at[1].name), (m.MU0, at[1].name, x.number)),
    ZS_VACANT(SDH, H2SET), ZS_VACANT(SIH, H2SET), ZS_REVERSE(SRH, H2SET),
    ZS_VACANT(SDP, POISET), ZS_VACANT(SIP, POISET), ZS_REVERSE(SRP, POISET),
    ZS_VACANT(SDM, MONSET), ZS_VACANT(SDC, COCATSET), ZS_VACANT(SDE, DONSET),
    ZS_F5(SSD, (ZN4_SUBSET(SSD)), 1, (at[0].name, x.number), (m.CVS, x.name, x.number)),
};
static_assert(std::size(kLists) == kListCount);

// The inhibited sites of all catalysts at a site.
const vq_frame::Sum<M, const char*, int> kInhibited{[](M& m) -> VQ_Set& { return m.Z().CATSET; },
                                                    [](M& m, int i, const char* c) -> VQ_REALVARIABLE& { return m.CIS(c, i); }};

// The lists of one equation at its catalyst c and, for a site's rate, site i.
struct At {
  EquationSink& s;
  M& m;
  Index own;
  Expr operator()(Lists k) const { return kLists[k].List(s, m, {own}); }
  // A list times the catalyst's share of the vacant sites, outside the list.
  Expr Shared(Lists k) const { return (*this)(k) * Expr(m.FRACCVS(own.name, own.number)); }
};

// Potential and dead sites of catalyst c.
void Catalyst(EquationSink& s, M& m, const char* c) {
  const At l{s, m, Index{c}};
  Value(s, m, 47, "VQ_Eqn76", m.CPS(c), s.Element(m.CATSCALAR, c, "CPSFLOW"), "CPSFLOW", c);
  Rate(s, m, 47, "VQ_Eqn77", s.Element(m.RCATSCALAR, c, "CPSFLOW"), "CPSFLOW", [&] {
    return ((((l(ACC) * Expr((*m.MWS)(c)) * Expr(m.MAX_SITES) - l(SAC)) - l(SAE)) - l(SAH)) - l(SAM)) - l(SSA);
  });
  Rate(s, m, 47, "VQ_Eqn78", s.Element(m.RCATSCALAR, c, "CDSFLOW"), "CDSFLOW",
       [&] { return (l(SDH) + l(SDP)) + ((l(SDM) + l(SDC)) + (l(SDE) + l(SSD))); });
}

// Vacant sites of catalyst c at site i. Chain transfer frees sites of all catalysts, of which
// the catalyst gets its share.
void Vacant(EquationSink& s, M& m, const char* c, int i) {
  const At l{s, m, Index{c, i}};
  Value(s, m, 47, "VQ_Eqn79", m.CVS(c, i), s.Element(m.CATSITE, c, i, "CVSFLOW"), "CVSFLOW", c);
  Rate(s, m, 47, "VQ_Eqn80", s.Element(m.RCATSITE, c, i, "CVSFLOW"), "CVSFLOW", [&] {
    const Expr activation = (l(SAC_I) + l(SAE_I)) + ((l(SAH_I) + l(SAM_I)) + l(SSA_I));
    const Expr transfer = (l.Shared(CTE) + l.Shared(CTC)) + ((l.Shared(CTA) + l.Shared(CTS)) + l.Shared(SCT));
    const Expr lost = ((((activation - l(CI)) + l.Shared(CTH)) + transfer) - l(SDH_I)) - l(SIH);
    return (((((((lost + l(SRH)) - l(SDP_I)) - l(SIP)) + l(SRP)) - l(SDM_I)) - l(SDC_I)) - l(SDE_I)) - l(SSD_I);
  });
}

// Inhibited sites of catalyst c at site i.
void Inhibited(EquationSink& s, M& m, const char* c, int i) {
  const At l{s, m, Index{c, i}};
  Rate(s, m, 48, "VQ_Eqn82", s.Element(m.RCATSITE, c, i, "CISFLOW"), "CISFLOW",
       [&] { return ((l(SIH) - l(SRH)) + l(SIP)) - l(SRP); });
  Value(s, m, 48, "VQ_Eqn83", m.CIS(c, i), s.Element(m.CATSITE, c, i, "CISFLOW"), "CISFLOW", c);
}

}  // namespace zieglernatta4_sites
}  // namespace

void VQ_ZIEGLERNATTA4::CatalystSites(EquationSink& s) {
  for (VQ_StringSetIter c(s.Value(Z().CATSET)); c.Next();) {
    zieglernatta4_sites::Catalyst(s, *this, s.Value(c));
    for (VQ_IntegerSetIter i(s.Value(SITES)); i.Next();) zieglernatta4_sites::Vacant(s, *this, s.Value(c), s.Value(i));
  }
}

// Only a model that selects the inhibited-site attribute states its sites.
void VQ_ZIEGLERNATTA4::InhibitedSites(EquationSink& s) {
  if (!s.Decide("CISFLOW is a selected site attribute", (s.Value(CATSITEATTS) >= "CISFLOW") != 0)) return;
  const Expr r1e9 = R(1000000000.0);
  for (VQ_IntegerSetIter i(s.Value(SITES)); i.Next();) {
    s.eq(48, "VQ_Eqn81", r1e9 * Expr(SUMCIS(s.Value(i))) - r1e9 * zieglernatta4_sites::kInhibited.List(s, *this, s.Value(i)));
    for (VQ_StringSetIter c(s.Value(Z().CATSET)); c.Next();) zieglernatta4_sites::Inhibited(s, *this, s.Value(c), s.Value(i));
  }
}

#define ZN4_SUM(N, ITERS, ROW) VQ_SIGMA_DEFINE(VQ_ZIEGLERNATTA4, zieglernatta4_sites, N, ITERS, ROW)
VQ_ZN4_SITE_SUMS(ZN4_SUM)
#undef ZN4_SUM
