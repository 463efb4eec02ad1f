// The heats of reaction that both kinetics models form the same way. With the component list's
// KBASE 1 a reaction's heat is the stoichiometric sum of the component enthalpies at T_STD and
// P_STD in its phase plus its own term QH, which is 0 unless the user gives the heat; otherwise
// QH is the given heat. A model names the statements and supplies its rows of the two sums.
#pragma once
#include "array_instances.h"
#include "catalogue.h"
#include "helpers.h"
#include "kelbrin.h"
#include "kelbrin_models.h"
#include "kelbrin_procedures.h"
#include "registry.h"

namespace kinetics {

// The component list's option "KBASE" as an integer.
int KBase(VQ_GENERICMODEL& m);

// The statements' names, and the call-site numbers of the two enthalpy calls.
struct HeatNames {
  const char* liquidEnthalpies;
  int liquidId;
  const char* vapourEnthalpies;
  int vapourId;
  const char *vapourHeat, *liquidHeat, *noOwnTerm, *heat, *givenHeat;
};

// The component enthalpies of one phase (0 liquid, 1 vapour) at T_STD and P_STD.
template <class M>
void StandardEnthalpies(EquationSink& s, M& m, int g, const char* name, int id, int phase, VQ_ARRAY_S<VQ_ENTH_MOL>& h) {
  const WVValue& components = s.Value(static_cast<VQ_STRINGSET&>(m.ComponentList()));
  s.call(g, name, id, 0, Proc<VQProc_PENTH_MOLAR>(0, m.ComponentList()), [&](ProcedureArgs& a) {
    a.Argument(*m.T_STD);
    a.Argument(*m.P_STD);
    a.Argument(phase);
    a.Argument();
    a.SetDimensionSize(SizeOfSet(components));
    for (VQ_StringSetIter c(components); c.Next();) a.Element(h(c.v()));
  });
}

template <class M>
void HeatsOfReaction(EquationSink& s, M& m, int g, const HeatNames& n) {
  if (!s.Decide("KBASE", s.Value(m.KBASE) == 1)) {
    for (VQ_IntegerSetIter r(s.Value(m.REACTIONS)); r.Next();) s.eq(g, n.givenHeat, m.QHR(s.Value(r)) - m.QH(s.Value(r)));
    return;
  }
  StandardEnthalpies(s, m, g, n.liquidEnthalpies, n.liquidId, 0, m.HL);
  StandardEnthalpies(s, m, g, n.vapourEnthalpies, n.vapourId, 1, m.HV);
  for (VQ_IntegerSetIter r(s.Value(m.REACTIONS)); r.Next();) {
    const int k = s.Value(r);
    if (s.Is(m.RPHASE(k), "V")) s.eq(g, n.vapourHeat, m.QPROP(k) - M::kVapourHeat.List(s, m, k));
    else s.eq(g, n.liquidHeat, m.QPROP(k) - M::kLiquidHeat.List(s, m, k));
    if (s.Is(m.USERHOR(k), "No")) s.eq(g, n.noOwnTerm, Zero(m.QH(k)));
  }
  for (VQ_IntegerSetIter r(s.Value(m.REACTIONS)); r.Next();) {
    const int k = s.Value(r);
    s.eq(g, n.heat, m.QHR(k) - (m.QPROP(k) + m.QH(k)));
  }
}

// The specifications that go with them: with KBASE 1 a heat the user does not give is computed
// (statement n), one he gives is fixed (n + 1); every QH is computed (n + 2).
template <class M>
void HeatSpecifications(Assigner& A, M& m, int n) {
  if (m.KBASE.v() == 1)
    for (VQ_IntegerSetIter r(m.REACTIONS.v()); r.Next();) {
      const bool computed = WVValue::CompareCI(m.USERHOR(r.v()).v(), "No") == 0;
      A.spec(computed ? n : n + 1, m.QHR(r.v()), computed ? VQ_SPEC_FREE : VQ_SPEC_FIXED);
    }
  for (VQ_IntegerSetIter r(m.REACTIONS.v()); r.Next();) A.spec(n + 2, m.QH(r.v()), VQ_SPEC_FREE);
}

}  // namespace kinetics
