// What the two kinetics models share: their arrays and their heats of reaction, which both form
// the same way. With the component list's
// KBASE 1 a reaction's heat is the stoichiometric sum of the component enthalpies at T_STD and
// P_STD in its phase plus its own term QH, which is 0 unless the user gives the heat; otherwise
// QH is the given heat. A model names the statements.
#pragma once
#include "array_instances.h"
#include "catalogue.h"
#include "helpers.h"
#include "kelbrin.h"
#include "kelbrin_models.h"
#include "kelbrin_procedures.h"
#include "registry.h"
#include "sums.h"

// The arrays of the two kinetics models, compiled once for both.
#define VQ_KINETICS_ARRAYS(X)           \
  X(VQ_ARRAY_I<VQ_CBASEVAL>)            \
  X(VQ_ARRAY_I<VQ_RPHASEVAL>)           \
  X(VQ_ARRAY_I<VQ_YESNO>)               \
  X(VQ_ARRAY_I<VQ_ENERGY_ACT>)          \
  X(VQ_ARRAY_I<VQ_NOTYPE>)              \
  X(VQ_ARRAY_I<VQ_CONSTANT>)            \
  X(VQ_ARRAY_I<VQ_TEMPERATURE>)         \
  X(VQ_ARRAY_I<VQ_DENS_MOL>)            \
  X(VQ_ARRAY_I<VQ_FLOW_MOL_>)           \
  X(VQ_ARRAY_I<VQ_MOLWEIGHT>)           \
  X(VQ_ARRAY_I<VQ_ENTH_MOL>)            \
  X(VQ_ARRAY_S<VQ_FLOW_MOL_>)           \
  X(VQ_ARRAY_S<VQ_ENTH_MOL>)            \
  X(VQ_ARRAY_SI<VQ_NOTYPE>)             \
  X(VQ_ARRAY_SI<VQ_MOLEFRACTION>)       \
  X(VQ_ARRAY_SI<VQ_POS_LARGE>)          \
  X(VQ_ARRAY_SI<VQ_ACT_COEFF_LIQ>)
VQ_KINETICS_ARRAYS(VQ_EXTERN_ARRAY)
VQ_KINETICS_ARRAYS(VQ_EXTERN_HANDLES)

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

// Whether a call with one output per component has any: one over no components would build no
// equation, yet its counting would announce a group, so it is not made.
inline bool HasComponents(EquationSink& s, const WVValue& components) {
  return s.Decide("the component list", SizeOfSet(components) > 0);
}

// The stoichiometric sums of the component enthalpies of one reaction, by phase.
template <class M>
VQ_Set& Components(M& m) {
  return static_cast<VQ_STRINGSET&>(m.ComponentList());
}
template <class M>
using ReactionSum = vq_frame::Sum<M, const char*, int>;
template <class M>
inline const ReactionSum<M> kVapourHeat{Components<M>, [](M& m, int, const char* c) -> VQ_REALVARIABLE& { return m.HV(c); },
                                        [](M& m, int r, const char* c) -> VQ_REALVARIABLE& { return m.COEF(c, r); }};
template <class M>
inline const ReactionSum<M> kLiquidHeat{Components<M>, [](M& m, int, const char* c) -> VQ_REALVARIABLE& { return m.HL(c); },
                                        [](M& m, int r, const char* c) -> VQ_REALVARIABLE& { return m.COEF(c, r); }};

// The component enthalpies of one phase (0 liquid, 1 vapour) at T_STD and P_STD.
template <class M>
void StandardEnthalpies(EquationSink& s, M& m, int g, const char* name, int id, int phase, VQ_ARRAY_S<VQ_ENTH_MOL>& h) {
  const WVValue& components = s.Value(static_cast<VQ_STRINGSET&>(m.ComponentList()));
  if (!HasComponents(s, components)) return;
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
    if (s.Is(m.RPHASE(k), "V")) s.eq(g, n.vapourHeat, m.QPROP(k) - kVapourHeat<M>.List(s, m, k));
    else s.eq(g, n.liquidHeat, m.QPROP(k) - kLiquidHeat<M>.List(s, m, k));
    if (s.Is(m.USERHOR(k), "No")) s.eq(g, n.noOwnTerm, Zero(m.QH(k)));
  }
  for (VQ_IntegerSetIter r(s.Value(m.REACTIONS)); r.Next();) {
    const int k = s.Value(r);
    s.eq(g, n.heat, m.QHR(k) - (m.QPROP(k) + m.QH(k)));
  }
}

// What is fixed and what computed with them: with KBASE 1 a heat the user does not give is computed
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
