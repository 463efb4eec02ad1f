// Statement 97: without solids their volume and holdups are zero (228 to 230); with them the
// solids' volume is the NC and CI substreams' (231), each substream's density comes from the
// host's procedure, its outlet flow is its share of the holdup's mass in the outlet's, and its
// components, size intervals and attributes are held up and mixed (232 to 287). The analyses and
// user attributes are percentages and per-mass values of the components that carry them.
#include "kalordynvol_assign.h"
#include "kalordynvol_calls.h"
#include "kalordynvol_polymer_solids.h"
#include "models/solid_substreams.h"

namespace kalordynvol_eqns {
namespace kalordynvol_solids_eqns {

void Eq(EquationSink& s, int number, const Expr& residual) { kalordynvol_eqns::Eq(s, 97, number, residual); }
using kalordynvol_calls::Call;

// The liquid that carries the solids out, the holdup and the weight their share is taken at: the
// first row the phases match (235 and 259 on), or none for a vapour or a solid.
struct Outflow {
  int row;
  VQ_VarParam *flow, *holdup, *weight;
};
Outflow OutflowOf(EquationSink& s, K& m) {
  VQ_VALIDFWPHASETYPE& phases = m.VALIDPHASES;
  if (s.Is(phases, "Liquid-Only")) return {0, &m.OUT_P_F, &m.M, &m.MWL};
  if (s.Is(phases, "Liquid-FreeWater") || s.Is(phases, "Vapor-Liquid-FreeWater")) return {1, &m.OUT_P_F, &m.ML1, &m.MWL1};
  if (s.Is(phases, "Vapor-Liquid") || s.Is(phases, "Vapor-Liquid-Liquid")) return {2, &m.FL_OUT, &m.ML, &m.MWL};
  return {-1, nullptr, nullptr, nullptr};
}

// (1 - 0.01 * moisture), the dry share of a sample whose moisture is in percent.
Expr Dry(VQ_VarParam& moisture) { return I(1) - R(0.01) * moisture; }

// The NC substream ---------------------------------------------------------------------------

const VQ_StrSetValue kAshAndMoisture("ASH\"MOISTURE\""), kSulfur("SULFUR\"");

// What the analyses' equations read at fixed attributes and at the proximate components: ash and
// moisture of the proximate analysis, ash and sulfur of the ultimate one, each component's NC
// fraction and holdup, its ultimate analysis and, where the sulfur analysis has attributes, that
// one too; the general analysis's components with attributes as NC components.
bool AnalysesReadable(EquationSink& s, K& m, const WVValue& nc) {
  const WVValue &proximate = s.Value(*m.PROXANALCOMPS), &ultimate = s.Value(*m.ULTANALCOMPS),
                &sulfur = s.Value(*m.SULFANALCOMPS);
  if (SizeOfSet(proximate) > 0) {
    const WVValue &pa = s.Value(*m.PROXANALATTS), &ua = s.Value(*m.ULTANALATTS);
    if (!Holds(s, m.OUT_P_PROXANAL, pa, "ASH") || !Holds(s, m.OUT_P_PROXANAL, pa, "MOISTURE") ||
        !Holds(s, m.OUT_P_ULTANAL, ua, "ASH") || !Holds(s, m.OUT_P_ULTANAL, ua, "SULFUR"))
      return false;
  }
  const bool sulfurForms = SizeOfSet(s.Value(*m.SULFANALATTS)) > 0;
  for (VQ_StringSetIter i(proximate); i.Next();) {
    const char* c = s.Value(i);
    if (!Holds(s, m.OUT_P_ZM_NC, nc, c) || !Holds(s, m.OUT_P_ULTANAL, ultimate, c) ||
        (sulfurForms && !Holds(s, m.OUT_P_SULFANAL, sulfur, c)))
      return false;
  }
  if (SizeOfSet(s.Value(*m.GENANALATTS)) == 0) return true;
  for (VQ_StringSetIter i(s.Value(*m.GENANALCOMPS)); i.Next();)
    if (!Holds(s, m.OUT_P_ZM_NC, nc, s.Value(i))) return false;
  return true;
}

// 234's arguments: T, P, the NC fractions, the four analyses; the density last.
void NcDensity(EquationSink& s, K& m, ProcedureArgs& a, const WVValue& nc) {
  using vq_solids::AnalysisArgument;
  a.Argument(m.T);
  a.Argument(m.P);
  vq_solids::ListArgument(s, a, nc, [&](const char* c) -> VQ_VarParam& { return m.OUT_P_ZM_NC(c); });
  const auto analysis = [&](VQ_ARRAY_SS<VQ_COMPONENTATTRIBUTE>& x, VQ_STRINGSET& comps, VQ_STRINGSET& atts) {
    AnalysisArgument(s, a, s.Value(comps), s.Value(atts),
                     [&](const char* c, const char* e) -> VQ_VarParam& { return x(c, e); });
  };
  analysis(m.OUT_P_PROXANAL, *m.PROXANALCOMPS, *m.PROXANALATTS);
  analysis(m.OUT_P_ULTANAL, *m.ULTANALCOMPS, *m.ULTANALATTS);
  analysis(m.OUT_P_SULFANAL, *m.SULFANALCOMPS, *m.SULFANALATTS);
  analysis(m.OUT_P_GENANAL, *m.GENANALCOMPS, *m.GENANALATTS);
  a.Argument(m.RHOM_NC);
}

// f(a) for the members of a set less those of another.
template <class F>
void EachRemaining(EquationSink& s, const WVValue& set, const WVValue& less, F&& f) {
  for (VQ_StringSetIter i = Remaining(set, less); i.Next();) f(static_cast<const char*>(s.Value(i)));
}
template <class F>
void Each(EquationSink& s, const WVValue& set, F&& f) {
  for (VQ_StringSetIter i(set); i.Next();) f(static_cast<const char*>(s.Value(i)));
}

// 242 to 246: the analyses held up as the NC outflow takes them, each balance once per substream.
void AnalysisBalances(EquationSink& s, K& m) {
  const WVValue& substreams = s.Value(m.NCSOLID);
  const WVValue &pa = s.Value(*m.PROXANALATTS), &ua = s.Value(*m.ULTANALATTS), &sa = s.Value(*m.SULFANALATTS);
  // The holdup's change is the inflow less what the outflow takes, in percent.
  const auto balance = [&](int n, VQ_Variable& held, VQ_VarParam& in, const char* c, const auto& taken) {
    for (VQ_IntegerSetIter j(substreams); j.Next();) {
      VQ_VarParam& out = m.OUT_P_FM_NC(s.Value(j));
      Eq(s, n, PerHour(m, held) - R(0.01) * (in - out * m.OUT_P_ZM_NC(c) * taken()));
    }
  };
  for (VQ_StringSetIter i(s.Value(*m.PROXANALCOMPS)); i.Next();) {
    const char* c = s.Value(i);
    VQ_VarParam& moisture = m.OUT_P_PROXANAL(c, "MOISTURE");
    balance(242, m.MPROX(c, "MOISTURE"), m.SIGMAFMZM_NC_PROX(c, "MOISTURE"), c, [&] { return Expr(moisture); });
    EachRemaining(s, pa, kAshAndMoisture, [&](const char* a) {
      balance(243, m.MPROX(c, a), m.SIGMAFMZM_NC_PROX(c, a), c, [&] { return m.OUT_P_PROXANAL(c, a) * Dry(moisture); });
    });
    EachRemaining(s, ua, kSulfur, [&](const char* a) {
      balance(244, m.MULT(c, a), m.SIGMAFMZM_NC_ULT(c, a), c, [&] { return m.OUT_P_ULTANAL(c, a) * Dry(moisture); });
    });
    Each(s, sa, [&](const char* a) {
      balance(245, m.MSULF(c, a), m.SIGMAFMZM_NC_SULF(c, a), c, [&] { return m.OUT_P_SULFANAL(c, a) * Dry(moisture); });
    });
  }
  for (VQ_StringSetIter i(s.Value(*m.GENANALCOMPS)); i.Next();) {
    const char* c = s.Value(i);
    Each(s, s.Value(*m.GENANALATTS), [&](const char* a) {
      balance(246, m.MGEN(c, a), m.SIGMAFMZM_NC_GEN(c, a), c, [&] { return Expr(m.OUT_P_GENANAL(c, a)); });
    });
  }
}

// 250 to 254: the analyses' holdups as the outlet's analyses of the NC holdup, in percent.
void AnalysisHoldups(EquationSink& s, K& m) {
  const WVValue &pa = s.Value(*m.PROXANALATTS), &ua = s.Value(*m.ULTANALATTS), &sa = s.Value(*m.SULFANALATTS);
  for (VQ_StringSetIter i(s.Value(*m.PROXANALCOMPS)); i.Next();) {
    const char* c = s.Value(i);
    VQ_VarParam& moisture = m.OUT_P_PROXANAL(c, "MOISTURE");
    const auto dry = [&](int n, VQ_VarParam& held, VQ_VarParam& analysed) {
      Eq(s, n, held - R(0.01) * (analysed * m.M_NC(c) * Dry(moisture)));
    };
    Eq(s, 250, m.MPROX(c, "MOISTURE") - R(0.01) * (moisture * m.M_NC(c)));
    EachRemaining(s, pa, kAshAndMoisture, [&](const char* a) { dry(251, m.MPROX(c, a), m.OUT_P_PROXANAL(c, a)); });
    EachRemaining(s, ua, kSulfur, [&](const char* a) { dry(252, m.MULT(c, a), m.OUT_P_ULTANAL(c, a)); });
    Each(s, sa, [&](const char* a) { dry(253, m.MSULF(c, a), m.OUT_P_SULFANAL(c, a)); });
  }
  for (VQ_StringSetIter i(s.Value(*m.GENANALCOMPS)); i.Next();) {
    const char* c = s.Value(i);
    Each(s, s.Value(*m.GENANALATTS),
         [&](const char* a) { Eq(s, 254, m.MGEN(c, a) - R(0.01) * (m.OUT_P_GENANAL(c, a) * m.M_NC(c))); });
  }
}

// 235 to 255 once the substream's list and its analyses are known to be there.
void NcHoldup(EquationSink& s, K& m, const WVValue& nc) {
  const WVValue& substreams = s.Value(m.NCSOLID);
  Call<234>(s, m, [&](ProcedureArgs& a) { NcDensity(s, m, a, nc); });
  if (const Outflow c = OutflowOf(s, m); c.row >= 0)
    for (VQ_IntegerSetIter j(substreams); j.Next();) {
      VQ_VarParam& out = m.OUT_P_FM_NC(s.Value(j));
      Eq(s, 235 + c.row,
         out - (*c.flow * *c.weight + out + K::kCiOutMass.List(s, m)) * m.SUM_NC /
                   (*c.holdup * *c.weight + m.SUM_CI * K::kCiWeights.List(s, m) + m.SUM_NC));
    }
  for (VQ_StringSetIter i(s.Value(*m.PROXANALCOMPS)); i.Next();) {
    const char* c = s.Value(i);
    Eq(s, 238, m.OUT_P_PROXANAL(c, "ASH") - m.OUT_P_ULTANAL(c, "ASH"));
    Eq(s, 239, m.OUT_P_ULTANAL(c, "SULFUR") - K::kSulfurForms.List(s, m, c));
  }
  for (VQ_StringSetIter i(nc); i.Next();) {
    const char* c = s.Value(i);
    for (VQ_IntegerSetIter j(substreams); j.Next();)
      Eq(s, 240, PerHour(m, m.M_NC(c)) + (m.OUT_P_FM_NC(s.Value(j)) * m.OUT_P_ZM_NC(c) - m.SIGMAFMZM_NC(c)));
  }
  vq_solids::ForIntervals(s, "PSDNC = 1", m.PSDNC, *m.NINTERVALSNC, [&](int n) {
    for (VQ_IntegerSetIter j(substreams); j.Next();)
      Eq(s, 241, PerHour(m, m.WM_NC(n)) + (m.OUT_P_FM_NC(s.Value(j)) * m.OUT_P_PSD_NC(n) - m.SIGMAFMPSD_NC(n)));
  });
  AnalysisBalances(s, m);
  Eq(s, 247, m.SUM_NC - K::kNcHoldups.List(s, m));
  Each(s, nc, [&](const char* c) { Eq(s, 248, m.M_NC(c) - m.OUT_P_ZM_NC(c) * m.SUM_NC); });
  vq_solids::ForIntervals(s, "PSDNC = 1", m.PSDNC, *m.NINTERVALSNC,
                          [&](int n) { Eq(s, 249, m.WM_NC(n) - m.OUT_P_PSD_NC(n) * m.SUM_NC); });
  AnalysisHoldups(s, m);
  Eq(s, 255, m.VNC - R(0.001) * m.SUM_NC / m.RHOM_NC);
}

// The CI substream ---------------------------------------------------------------------------

using kalordynvol::kUserAttributes;
using kalordynvol::UserAttribute;
constexpr int kBalanced = 264, kDefined = 277;

// f(k, component, attribute) for the attributes of each row k whose components are CI ones: a
// component that is not fails the pass naming it.
template <class F>
void ForUserAttributes(EquationSink& s, K& m, const WVValue& ci, F&& f) {
  const WVValue& attributes = s.Value(*m.CAUSRATTS);
  if (SizeOfSet(attributes) == 0) return;
  for (int k = 0; k < 10; ++k)
    for (VQ_StringSetIter i(s.Value(*(m.*kUserAttributes[k].components))); i.Next();) {
      const char* c = s.Value(i);
      if (!Holds(s, m.OUT_P_Z_CI, ci, c)) return;
      Each(s, attributes, [&](const char* a) { f(k, c, a); });
    }
}

void CiHoldup(EquationSink& s, K& m, const WVValue& ci) {
  const WVValue& substreams = s.Value(m.CISOLID);
  Call<258>(s, m, [&](ProcedureArgs& a) {
    a.Argument(m.T);
    a.Argument(m.P);
    vq_solids::ListArgument(s, a, ci, [&](const char* c) -> VQ_VarParam& { return m.OUT_P_Z_CI(c); });
    a.Argument(m.RHO_CI);
  });
  if (const Outflow c = OutflowOf(s, m); c.row >= 0)
    for (VQ_IntegerSetIter j(substreams); j.Next();) {
      const int i = s.Value(j);
      VQ_VarParam& out = m.OUT_P_F_CI(i);
      Eq(s, 259 + c.row,
         out - (*c.flow * *c.weight + K::kNcOutFlow.List(s, m) + out * m.MW_CI(i)) * m.SUM_CI /
                   (*c.holdup * *c.weight + m.SUM_CI * m.MW_CI(i) + m.SUM_NC));
    }
  Each(s, ci, [&](const char* c) {
    for (VQ_IntegerSetIter j(substreams); j.Next();)
      Eq(s, 262, PerHour(m, m.M_CI(c)) + (m.OUT_P_F_CI(s.Value(j)) * m.OUT_P_Z_CI(c) - m.SIGMAFZ_CI(c)));
  });
  // The size intervals weigh in at the first substream's molar weight, whichever substream flows.
  const auto firstWeight = [&] { return Holds(s, m.MW_CI, substreams, 1); };
  vq_solids::ForIntervals(s, "PSDCI = 1", m.PSDCI, *m.NINTERVALSCI, [&](int n) {
    if (!firstWeight()) return;
    for (VQ_IntegerSetIter j(substreams); j.Next();)
      Eq(s, 263, PerHour(m, m.WM_CI(n)) +
                     (m.OUT_P_F_CI(s.Value(j)) * m.MW_CI(1) * m.OUT_P_PSD_CI(n) - m.SIGMAFPSD_CI(n)));
  });
  ForUserAttributes(s, m, ci, [&](int k, const char* c, const char* a) {
    const UserAttribute& u = kUserAttributes[k];
    for (VQ_IntegerSetIter j(substreams); j.Next();)
      Eq(s, kBalanced + k,
         PerHour(m, (m.*u.held)(c, a)) +
             (m.OUT_P_F_CI(s.Value(j)) * m.OUT_P_Z_CI(c) * (m.MWS_CI(c) * (m.*u.out)(c, a)) - (m.*u.in)(c, a)));
  });
  Eq(s, 274, m.SUM_CI - K::kCiHoldups.List(s, m));
  Each(s, ci, [&](const char* c) { Eq(s, 275, m.M_CI(c) - m.OUT_P_Z_CI(c) * m.SUM_CI); });
  vq_solids::ForIntervals(s, "PSDCI = 1", m.PSDCI, *m.NINTERVALSCI, [&](int n) {
    if (firstWeight()) Eq(s, 276, m.WM_CI(n) - m.OUT_P_PSD_CI(n) * m.SUM_CI * m.MW_CI(1));
  });
  ForUserAttributes(s, m, ci, [&](int k, const char* c, const char* a) {
    const UserAttribute& u = kUserAttributes[k];
    Eq(s, kDefined + k, (m.*u.held)(c, a) - (m.*u.out)(c, a) * m.M_CI(c) * m.MWS_CI(c));
  });
  Eq(s, 287, m.VCI - m.SUM_CI / m.RHO_CI);
}

}  // namespace kalordynvol_solids_eqns

bool Holds(EquationSink& s, const VQ_Type& array, const WVValue& set, const char* name) {
  if (InSet(name, set)) return true;
  s.Refuse("the equations need " + array.Path() + " at " + name + ", which its index set does not hold");
  return false;
}
bool Holds(EquationSink& s, const VQ_Type& array, const WVValue& set, int number) {
  if (InSet(number, set)) return true;
  s.Refuse("the equations need " + array.Path() + "(" + std::to_string(number) + "), which its index set does not hold");
  return false;
}

const WVValue* ListOf(EquationSink& s, const char* substream, VQ_COMPONENTLISTNAME& list) {
  const char* name = s.Value(list.v());
  if (name && *name) return &s.Value(static_cast<VQ_STRINGSET&>(list));
  s.Refuse(std::string(substream) + " holds substreams, but " + list.Path() + " names no component list");
  return nullptr;
}

void NcSolids(EquationSink& s, K& m) {
  if (s.Decide("NCSOLID empty", s.Value(m.NCSOLID) == VQ_SetValue())) {
    Eq(s, 97, 232, Zero(m.SUM_NC));
    Eq(s, 97, 233, Zero(m.VNC));
    return;
  }
  const WVValue* nc = ListOf(s, "NCSOLID", m.NCSOLIDS);
  if (nc && kalordynvol_solids_eqns::AnalysesReadable(s, m, *nc)) kalordynvol_solids_eqns::NcHoldup(s, m, *nc);
}

void CiSolids(EquationSink& s, K& m) {
  if (s.Decide("CISOLID empty", s.Value(m.CISOLID) == VQ_SetValue())) {
    Eq(s, 97, 256, Zero(m.SUM_CI));
    Eq(s, 97, 257, Zero(m.VCI));
    return;
  }
  if (const WVValue* ci = ListOf(s, "CISOLID", m.CISOLIDS)) kalordynvol_solids_eqns::CiHoldup(s, m, *ci);
}

void Solids(EquationSink& s, K& m) {
  if (!s.Is(m.SOLIDSPRESENT, "Yes")) {
    Eq(s, 97, 228, Zero(m.VSOLID));
    Eq(s, 97, 229, Zero(m.SUM_NC));
    Eq(s, 97, 230, Zero(m.SUM_CI));
    return;
  }
  Eq(s, 97, 231, m.VSOLID - (m.VCI + m.VNC));
  NcSolids(s, m);
  CiSolids(s, m);
}

}  // namespace kalordynvol_eqns
