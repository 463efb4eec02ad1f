// Statements 414 to 490, all in group 191: the CI substream of the solids statement. Its
// properties and molar weights come from the host's procedures; the feed is summed over the
// connections that carry CI solids, its size distribution and ten user attributes copied from one
// feed or mixed from several by mass; a stirred tank holds them up, the others pass them on.
#include "models/solid_substreams.h"
#include "reactorbase2_eqns.h"

namespace reactorbase2_eqns {
namespace reactorbase2_eqns_solids_ci {

using Attribute = VQ_ARRAY_SS<VQ_COMPONENTATTRIBUTE>;
using Holdup = VQ_ARRAY_SS<VQ_HOLDUP_MASS>;
using PortAttribute = VQ_ARRAY_ISS<VQ_COMPONENTATTRIBUTE>;

// One of the ten user attributes: the components that carry it, the mixed feed's values, their
// holdups, the ports' arrays and the list of the mixing equation; the statements of the family
// follow from its position.
struct UserAttribute {
  VQ_Global<VQ_STRINGSET> Vessel::*comps;
  Attribute Vessel::*out;
  Holdup Vessel::*holdup;
  PortAttribute VQ_QXPORT::*port;
  const Vessel::AttributeSum* mixed;
};
const UserAttribute kUserAttributes[] = {
    {&Vessel::CAUSR1COMPS, &Vessel::CAUSR1_OUT, &Vessel::MCAUSR1, &VQ_QXPORT::CAUSR1, &Vessel::kCausr1},
    {&Vessel::CAUSR2COMPS, &Vessel::CAUSR2_OUT, &Vessel::MCAUSR2, &VQ_QXPORT::CAUSR2, &Vessel::kCausr2},
    {&Vessel::CAUSR3COMPS, &Vessel::CAUSR3_OUT, &Vessel::MCAUSR3, &VQ_QXPORT::CAUSR3, &Vessel::kCausr3},
    {&Vessel::CAUSR4COMPS, &Vessel::CAUSR4_OUT, &Vessel::MCAUSR4, &VQ_QXPORT::CAUSR4, &Vessel::kCausr4},
    {&Vessel::CAUSR5COMPS, &Vessel::CAUSR5_OUT, &Vessel::MCAUSR5, &VQ_QXPORT::CAUSR5, &Vessel::kCausr5},
    {&Vessel::CAUSRACOMPS, &Vessel::CAUSRA_OUT, &Vessel::MCAUSRA, &VQ_QXPORT::CAUSRA, &Vessel::kCausrA},
    {&Vessel::CAUSRBCOMPS, &Vessel::CAUSRB_OUT, &Vessel::MCAUSRB, &VQ_QXPORT::CAUSRB, &Vessel::kCausrB},
    {&Vessel::CAUSRCCOMPS, &Vessel::CAUSRC_OUT, &Vessel::MCAUSRC, &VQ_QXPORT::CAUSRC, &Vessel::kCausrC},
    {&Vessel::CAUSRDCOMPS, &Vessel::CAUSRD_OUT, &Vessel::MCAUSRD, &VQ_QXPORT::CAUSRD, &Vessel::kCausrD},
    {&Vessel::CAUSRECOMPS, &Vessel::CAUSRE_OUT, &Vessel::MCAUSRE, &VQ_QXPORT::CAUSRE, &Vessel::kCausrE},
};
// The first statement of each family: the one-feed copies, the mixing, the product copies, the
// balances and the holdup ties, one statement per attribute in the table's order.
constexpr int kCopied = 426, kMixed = 437, kPassed = 448, kBalanced = 465, kHeld = 479;

// f(row, statement offset, component, element) for each attribute, component and element.
template <class F>
void ForUserAttributes(EquationSink& s, Vessel& m, F&& f) {
  const WVValue& elements = s.Value(*m.CAUSRATTS);
  for (int k = 0; k < 10; ++k) {
    const UserAttribute& u = kUserAttributes[k];
    for (VQ_StringSetIter c(s.Value(*(m.*u.comps))); c.Next();)
      for (VQ_StringSetIter a(elements); a.Next();) f(u, k, static_cast<const char*>(s.Value(c)), static_cast<const char*>(s.Value(a)));
  }
}
// f(j) for the intervals 1 to the simulation's NINTERVALSCI when PSDCI is 1.
template <class F>
void CiIntervals(EquationSink& s, Vessel& m, F&& f) {
  vq_solids::ForIntervals(s, "PSDCI = 1", m.PSDCI, *m.NINTERVALSCI, f);
}
template <class F>
void ForCiComponents(EquationSink& s, Vessel& m, F&& f) {
  for (VQ_StringSetIter c(Names(s, m.CISOLIDS)); c.Next();) f(static_cast<const char*>(s.Value(c)));
}
// The one CI feed's port when CICONS has exactly one member; null otherwise.
VQ_QXPORT* OneCiFeed(EquationSink& s, Vessel& m) {
  const WVValue& cons = s.Value(m.CICONS);
  if (!s.Decide("size of CICONS = 1", SizeOfSet(cons) == 1)) return nullptr;
  VQ_StringSetIter c(cons);
  c.Next();
  return &m.IN_F.CONNECTION(s.Value(c));
}

// A port's CI mole fractions over its own CI component list, as one array argument.
void Fractions(EquationSink& s, ProcedureArgs& a, VQ_QXPORT& port) {
  vq_solids::ListArgument(s, a, Names(s, port.CISOLIDS), [&](const char* c) -> VQ_VarParam& { return port.Z_CI(1, c); });
}
void StateArguments(EquationSink& s, Vessel& m, ProcedureArgs& a, VQ_VarParam& output) {
  Arguments(a, m.T, m.P);
  Fractions(s, a, m.OUT_P);
  a.Argument(output);
}

// 460 to 462: the product's CI molar flow, its share of the product's mass by the CI share of
// the holdup's mass; the phases that carry the product choose the flow, weight and holdup.
void CiOutflowSplit(Vessel& m, EquationSink& s) {
  VQ_QXPORT& p = m.OUT_P;
  const auto split = [&](int n, VQ_VarParam& flow, VQ_VarParam& weight, VQ_VarParam& holdup) {
    Eq(s, n,
       p.F_CI(1) - (flow * weight + Vessel::kNcProductFlow.List(s, m) + p.F_CI(1) * m.MW_CI(1)) * m.SUM_CI /
                       (holdup * weight + m.SUM_CI * m.MW_CI(1) + m.SUM_NC));
  };
  if (PhasesIn(s, m, "Liquid-Only")) split(460, p.F, m.MWL, m.M);
  else if (PhasesIn(s, m, "Liquid-FreeWater", "Vapor-Liquid-FreeWater")) split(461, p.F, m.MWL1, m.ML1);
  else if (PhasesIn(s, m, "Vapor-Liquid", "Vapor-Liquid-Liquid")) split(462, m.FL_OUT, m.MWL, m.ML);
}

// 460 to 488: the stirred tank's CI outflow, balances, volume, total and holdup ties.
void StirredCi(Vessel& m, EquationSink& s) {
  VQ_QXPORT& p = m.OUT_P;
  CiOutflowSplit(m, s);
  ForCiComponents(s, m, [&](const char* c) {
    Eq(s, 463, Accumulation(m, m.M_CI(c)) + (p.F_CI(1) * p.Z_CI(1, c) - m.F_CIOUT * m.Z_CIOUT(c)));
  });
  CiIntervals(s, m, [&](int j) {
    Eq(s, 464, Accumulation(m, m.WM_CI(j)) +
                   (p.F_CI(1) * m.MW_CI(1) * p.PSD_CI(1, j) - m.F_CIOUT * m.MW_CI(1) * m.PSD_CIOUT(j)));
  });
  ForUserAttributes(s, m, [&](const UserAttribute& u, int k, const char* c, const char* a) {
    Eq(s, kBalanced + k,
       Accumulation(m, (m.*u.holdup)(c, a)) + (p.F_CI(1) * p.Z_CI(1, c) * (m.MWS_CI(c) * (p.*u.port)(1, c, a)) -
                                               m.F_CIOUT * m.Z_CIOUT(c) * (m.MWS_CI(c) * (m.*u.out)(c, a))));
  });
  Eq(s, 475, m.VCI - m.SUM_CI / m.RHO_CI);
  Eq(s, 476, m.SUM_CI - Vessel::kCiHoldups.List(s, m));
  ForCiComponents(s, m, [&](const char* c) { Eq(s, 477, m.M_CI(c) - p.Z_CI(1, c) * m.SUM_CI); });
  CiIntervals(s, m, [&](int j) { Eq(s, 478, m.WM_CI(j) - p.PSD_CI(1, j) * m.SUM_CI * m.MW_CI(1)); });
  ForUserAttributes(s, m, [&](const UserAttribute& u, int k, const char* c, const char* a) {
    Eq(s, kHeld + k, (m.*u.holdup)(c, a) - (p.*u.port)(1, c, a) * m.M_CI(c) * m.MWS_CI(c));
  });
}

}  // namespace reactorbase2_eqns_solids_ci

using namespace reactorbase2_eqns_solids_ci;

void CiFeedAndAttributes(Vessel& m, EquationSink& s) {
  VQ_QXPORT& p = m.OUT_P;
  Call<414>(s, m, [&](ProcedureArgs& a) { StateArguments(s, m, a, p.H_CI(1)); });
  Call<415>(s, m, [&](ProcedureArgs& a) { StateArguments(s, m, a, m.RHO_CI); });
  Call<416>(s, m, [&](ProcedureArgs& a) {
    Fractions(s, a, p);
    a.Argument(m.MW_CI(1));
  });
  for (VQ_IntegerSetIter k(s.Value(p.CISOLID)); k.Next();) Eq(s, 417, p.V_CI(s.Value(k)) - I(1) / m.RHO_CI);
  // One molar-weight object for each CI feed.
  for (VQ_StringSetIter c(s.Value(m.CICONS)); c.Next();) {
    const char* name = s.Value(c);
    Call<418>(s, m, [&](ProcedureArgs& a) {
      Fractions(s, a, m.IN_F.CONNECTION(name));
      a.Argument(m.MWIN_CI(name));
    });
  }
  Call<419>(s, m, [&](ProcedureArgs& a) {
    const WVValue& comps = Names(s, m.CISOLIDS);
    a.Argument();
    a.SetDimensionSize(SizeOfSet(comps));
    for (VQ_StringSetIter j(comps); j.Next();) a.Element(m.MWS_CI(s.Value(j)));
  });
  Eq(s, 420, p.T_CI(1) - m.T);
  Eq(s, 421, m.F_CIIN(1) - Vessel::kCiFeedFlow.List(s, m));
  Eq(s, 422, m.F_CIIN(1) * m.H_CIIN - Vessel::kCiFeedHeat.List(s, m));
  if (VQ_QXPORT* f = OneCiFeed(s, m)) {
    for (VQ_StringSetIter j = Common(Names(s, m.CISOLIDS), Names(s, f->CISOLIDS)); j.Next();) {
      const char* c = s.Value(j);
      Eq(s, 423, m.Z_CIIN(c) - f->Z_CI(1, c));
    }
  } else {
    ForCiComponents(s, m, [&](const char* j) { Eq(s, 424, m.F_CIIN(1) * m.Z_CIIN(j) - Vessel::kCiFeedAt.List(s, m, j)); });
  }
  // The one feed's distribution, one equation an interval, and its attributes; with several
  // feeds the mixing takes their place.
  if (VQ_QXPORT* f = OneCiFeed(s, m)) {
    CiIntervals(s, m, [&](int i) { Eq(s, 425, m.PSD_CIOUT(i) - f->PSD_CI(1, i)); });
    ForUserAttributes(s, m, [&](const UserAttribute& u, int k, const char* c, const char* a) {
      Eq(s, kCopied + k, (m.*u.out)(c, a) - (f->*u.port)(1, c, a));
    });
  }
}

void CiMixing(Vessel& m, EquationSink& s) {
  if (s.Decide("size of CICONS = 1", SizeOfSet(s.Value(m.CICONS)) == 1)) return;
  CiIntervals(s, m, [&](int j) {
    Eq(s, 436, m.F_CIOUT * m.MW_CI(1) * m.PSD_CIOUT(j) - Vessel::kCiFeedDistribution.List(s, m, j));
  });
  ForUserAttributes(s, m, [&](const UserAttribute& u, int k, const char* c, const char* a) {
    Eq(s, kMixed + k, m.F_CIOUT * m.Z_CIOUT(c) * (m.MWS_CI(c) * (m.*u.out)(c, a)) - u.mixed->List(s, m, c, a));
  });
}

void CiProductAndHoldups(Vessel& m, EquationSink& s) {
  VQ_QXPORT& p = m.OUT_P;
  if (TypeIs(s, m, "Instantaneous") || TypeIs(s, m, "PFR")) {
    CiIntervals(s, m, [&](int j) { Eq(s, 447, p.PSD_CI(1, j) - m.PSD_CIOUT(j)); });
    ForUserAttributes(s, m, [&](const UserAttribute& u, int k, const char* c, const char* a) {
      Eq(s, kPassed + k, (p.*u.port)(1, c, a) - (m.*u.out)(c, a));
    });
    ForCiComponents(s, m, [&](const char* c) { Eq(s, 458, p.Z_CI(1, c) - m.Z_CIOUT(c)); });
    Eq(s, 459, p.F_CI(1) - m.F_CIOUT);
  }
  if (TypeIs(s, m, "CSTR")) {
    StirredCi(m, s);
  } else if (TypeIs(s, m, "PFR")) {
    ForCiComponents(s, m, [&](const char* c) { Eq(s, 489, m.Z_CIDELAY(c) - Delayed(m, m.Z_CIIN(c))); });
    Eq(s, 490, m.H_CIDELAY(1) - Delayed(m, m.H_CIIN));
  }
}

}  // namespace reactorbase2_eqns
