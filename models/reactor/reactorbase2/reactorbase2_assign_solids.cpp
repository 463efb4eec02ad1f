// The solid substreams, made only while solids are present: the stream class's NC and CI lists,
// substream sets and distribution flags handed to the feeds and the product (169 to 188), then
// the specifications of the NC attributes and holdups (189 to 200) and of the CI holdups of a
// stirred tank (201 to 212).
#include "reactorbase2_assign.h"

namespace reactorbase2_assign {

namespace {
// The substream settings a port takes from the vessel.
struct Substream {
  VQ_COMPONENTLISTNAME VQ_QXPORT::*list;
  VQ_INTEGERSET VQ_QXPORT::*set;
  VQ_INTEGERPARAMETER VQ_QXPORT::*distribution;
};
constexpr Substream kNc{&VQ_QXPORT::NCSOLIDS, &VQ_QXPORT::NCSOLID, &VQ_QXPORT::PSDNC};
constexpr Substream kCi{&VQ_QXPORT::CISOLIDS, &VQ_QXPORT::CISOLID, &VQ_QXPORT::PSDCI};

// Statements n, n + 1, n + 2 give a port the vessel's list, set and flag of one kind.
void HandOn(Assigner& A, int n, VQ_QXPORT& port, const Substream& kind, VQ_COMPONENTLISTNAME& list,
            const VQ_INTEGERSET& set, const VQ_INTEGERPARAMETER& distribution) {
  A.val(n, port.*kind.list, list.v().v());
  A.val(n + 1, port.*kind.set, set.v());
  A.val(n + 2, port.*kind.distribution, distribution.v());
}

// A kind's list by the stream class's name for it, and substream 1 once that list has components.
void Kind(Assigner& A, int n, VQ_COMPONENTLISTNAME& list, const char* name, VQ_INTEGERSET& set) {
  A.val(n, list, name);
  if (NotEmpty(list.Components())) A.val(n + 1, set, VQ_IntSetValue("1\""));
}

// The product port's analysis values of the components of PROXANALCOMPS that the vessel fixes
// itself (those of BLKNCATTR), fixed on the port: proximate, ultimate, then sulfur, per component.
void FixProductAnalyses(Assigner& A, int n, S& m) {
  VQ_QXPORT& product = m.OUT_P;
  for (VQ_StringSetIter c((*m.PROXANALCOMPS).v()); c.Next();) {
    if (!InSet(c.v(), m.BLKNCATTR.v())) continue;
    for (VQ_StringSetIter a((*m.PROXANALATTS).v()); a.Next();)
      A.spec(n, product.PROXANAL(1, c.v(), a.v()), VQ_SPEC_FIXED);
    for (VQ_StringSetIter a((*m.ULTANALATTS).v()); a.Next();)
      A.spec(n + 1, product.ULTANAL(1, c.v(), a.v()), VQ_SPEC_FIXED);
    for (VQ_StringSetIter a((*m.SULFANALATTS).v()); a.Next();)
      A.spec(n + 2, product.SULFANAL(1, c.v(), a.v()), VQ_SPEC_FIXED);
  }
}

// Every element of a holdup array over a component set and an attribute set starts from its value.
void Initial(Assigner& A, int n, VQ_ARRAY_SS<VQ_HOLDUP_MASS>& holdups, const WVValue& components,
             const WVValue& attributes) {
  for (VQ_StringSetIter c(components); c.Next();)
    for (VQ_StringSetIter a(attributes); a.Next();) A.spec(n, holdups(c.v(), a.v()), VQ_SPEC_INITIAL);
}
}  // namespace

void Substreams(Assigner& A, S& m) {
  if (OneOf(m.STREAMCLASS, "MCINCPSD\"MIXCINC\"MIXNC\"MIXNCPSD\"")) Kind(A, 169, m.NCSOLIDS, "NC1", m.NCSOLID);
  if (OneOf(m.STREAMCLASS, "MCINCPSD\"MIXCINC\"MIXCISLD\"MIXCIPSD\"")) Kind(A, 171, m.CISOLIDS, "CI1", m.CISOLID);
  if (Is(m.STREAMCLASS, "MCINCPSD")) {
    A.val(173, m.PSDCI, 1);
    A.val(174, m.PSDNC, 1);
  } else if (Is(m.STREAMCLASS, "MIXCIPSD")) {
    A.val(175, m.PSDCI, 1);
  } else if (Is(m.STREAMCLASS, "MIXNCPSD")) {
    A.val(176, m.PSDNC, 1);
  }
  for (VQ_StringSetIter c(m.NCCONS.v()); c.Next();)
    HandOn(A, 177, m.IN_F.CONNECTION(c.v()), kNc, m.NCSOLIDS, m.NCSOLID, m.PSDNC);
  for (VQ_StringSetIter c(m.CICONS.v()); c.Next();)
    HandOn(A, 180, m.IN_F.CONNECTION(c.v()), kCi, m.CISOLIDS, m.CISOLID, m.PSDCI);
  // The product: both lists, both sets, then both flags.
  A.val(183, m.OUT_P.NCSOLIDS, m.NCSOLIDS.v().v());
  A.val(184, m.OUT_P.NCSOLID, m.NCSOLID.v());
  A.val(185, m.OUT_P.CISOLIDS, m.CISOLIDS.v().v());
  A.val(186, m.OUT_P.CISOLID, m.CISOLID.v());
  A.val(187, m.OUT_P.PSDNC, m.PSDNC.v());
  A.val(188, m.OUT_P.PSDCI, m.PSDCI.v());
}

// A vessel without holdup hands the fixed analyses on; a stirred tank balances its NC holdups,
// whose analyses lack the ash (the proximate) and the sulfur (the ultimate), each following from
// the others.
void NcHoldups(Assigner& A, S& m) {
  if (!NotEmpty(m.NCSOLID)) return;
  if (OneOf(m.RTYPE, "Instantaneous\"PFR\"")) FixProductAnalyses(A, 189, m);
  if (!Is(m.RTYPE, "CSTR")) return;
  m.M_NC.ForEachOver(m.NCSOLIDS.Components().v(), [&](VQ_Variable& e) { A.spec(192, e, VQ_SPEC_INITIAL); });
  for (VQ_IntegerSetIter i(VQ_IntSetValue(1, (*m.NINTERVALSNC).v())); i.Next();)
    A.spec(193, m.WM_NC(i.v()), VQ_SPEC_INITIAL);
  VQ_SetValue proximate((*m.PROXANALATTS).v()), ultimate((*m.ULTANALATTS).v());
  proximate -= "ASH";
  ultimate -= "SULFUR";
  Initial(A, 194, m.MPROX, (*m.PROXANALCOMPS).v(), proximate);
  Initial(A, 195, m.MULT, (*m.ULTANALCOMPS).v(), ultimate);
  Initial(A, 196, m.MSULF, (*m.SULFANALCOMPS).v(), (*m.SULFANALATTS).v());
  Initial(A, 197, m.MGEN, (*m.GENANALCOMPS).v(), (*m.GENANALATTS).v());
  FixProductAnalyses(A, 198, m);
}

void CiHoldups(Assigner& A, S& m) {
  m.M_CI.ForEachOver(m.CISOLIDS.Components().v(), [&](VQ_Variable& e) { A.spec(201, e, VQ_SPEC_INITIAL); });
  for (VQ_IntegerSetIter i(VQ_IntSetValue(1, (*m.NINTERVALSCI).v())); i.Next();)
    A.spec(202, m.WM_CI(i.v()), VQ_SPEC_INITIAL);
  VQ_ARRAY_SS<VQ_HOLDUP_MASS>* const holdups[] = {&m.MCAUSR1, &m.MCAUSR2, &m.MCAUSR3, &m.MCAUSR4, &m.MCAUSR5,
                                                  &m.MCAUSRA, &m.MCAUSRB, &m.MCAUSRC, &m.MCAUSRD, &m.MCAUSRE};
  VQ_Global<VQ_STRINGSET>* const components[] = {&m.CAUSR1COMPS, &m.CAUSR2COMPS, &m.CAUSR3COMPS, &m.CAUSR4COMPS,
                                                 &m.CAUSR5COMPS, &m.CAUSRACOMPS, &m.CAUSRBCOMPS, &m.CAUSRCCOMPS,
                                                 &m.CAUSRDCOMPS, &m.CAUSRECOMPS};
  for (int k = 0; k < 10; ++k) Initial(A, 203 + k, *holdups[k], (**components[k]).v(), (*m.CAUSRATTS).v());
}

}  // namespace reactorbase2_assign
