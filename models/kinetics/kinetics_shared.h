// What the two kinetics models share: their arrays and their heats of reaction, which both form
// the same way. With the component list's
// KBASE 1 a reaction's heat is the stoichiometric sum of the component enthalpies at T_STD and
// P_STD in its phase plus its own term QH, which is 0 unless the user gives the heat; otherwise
// QH is the given heat. A model names the statements.
#pragma once
#include <stdexcept>
#include <string>

#include "array_instances.h"
#include "call_sites.h"
#include "catalogue.h"
#include "helpers.h"
#include "kelbrin.h"
#include "kelbrin_models.h"
#include "kelbrin_procedures.h"
#include "registry.h"
#include "sums.h"

// The arrays of the kinetics models, compiled once for all.
#define VQ_KINETICS_ARRAYS(X)           \
  X(VQ_ARRAY_I<VQ_CBASEVAL>)            \
  X(VQ_ARRAY_I<VQ_RPHASEVAL>)           \
  X(VQ_ARRAY_I<VQ_YESNO>)               \
  X(VQ_ARRAY_I<VQ_ENERGY_ACT>)          \
  X(VQ_ARRAY_I<VQ_NOTYPE>)              \
  X(VQ_ARRAY_I<VQ_CONSTANT>)            \
  X(VQ_ARRAY_I<VQ_DENS_MOL>)            \
  X(VQ_ARRAY_I<VQ_FLOW_MOL_>)           \
  X(VQ_ARRAY_I<VQ_MOLWEIGHT>)           \
  X(VQ_ARRAY_S<VQ_FLOW_MOL_>)           \
  X(VQ_ARRAY_S<VQ_ENTH_MOL>)            \
  X(VQ_ARRAY_SI<VQ_NOTYPE>)             \
  X(VQ_ARRAY_SI<VQ_MOLEFRACTION>)       \
  X(VQ_ARRAY_SI<VQ_POS_LARGE>)          \
  X(VQ_ARRAY_S<VQ_POS_LARGE>)           \
  X(VQ_ARRAY_SI<VQ_ACT_COEFF_LIQ>)       \
  X(VQ_ARRAY_I<VQ_VOLUME>)              \
  X(VQ_ARRAY_II<VQ_NOTYPE>)             \
  X(VQ_ARRAY_II<VQ_REALVARIABLE>)       \
  X(VQ_ARRAY_III<VQ_NOTYPE>)            \
  X(VQ_ARRAY_SII<VQ_NOTYPE>)
VQ_KINETICS_ARRAYS(VQ_EXTERN_ARRAY)

// The simulation-wide constants that the two rate-law models hold first, sorted by name.
#define VQ_KINETICS_GLOBALS(X)                                                                      \
  X(GLOBAL, VQ_REALPARAMETER, BAR_TO_N_M2, nullptr)                                               \
  X(GLOBAL, VQ_REALPARAMETER, C_TO_K, nullptr)                                                    \
  X(GLOBAL, VQ_REALPARAMETER, HR_TO_S, nullptr)                                                   \
  X(GLOBAL, VQ_REALPARAMETER, KMOLE_TO_MOLE, nullptr)                                             \
  X(GLOBAL, VQ_REALPARAMETER, P_STD, nullptr)                                                     \
  X(GLOBAL, VQ_REALPARAMETER, R, "Ideal gas constant (kJ/kmol/k)")                                \
  X(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                               \
  X(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                               \
  X(GLOBAL, VQ_REALPARAMETER, T_STD, nullptr)                                                     \
  X(GLOBAL, VQ_STRINGPARAMETER, WATERID, "Water component ID")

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

// A row of a concentration-basis table: the option's text that selects it (a second text too, for a
// model whose activity bases take the rows of their plain forms), the statement's name, whether it
// needs the water component, and the concentration.
template <class F>
struct BasisRow {
  const char* text;
  const char* alias;  // or null
  const char* name;
  bool needsWater;
  F conc;
};

// The row that a basis option selects: the first that matches, compared without regard to case;
// none for a text that no row names or for a molality without the water component.
template <class Row, std::size_t N>
const Row* ChosenBasis(EquationSink& s, const VQ_STRINGPARAMETER& basis, const Row (&rows)[N], bool aliases,
                       const WVValue& components, const std::string& water) {
  for (const Row& b : rows) {
    if (!s.Is(basis, b.text) && !(aliases && b.alias && s.Is(basis, b.alias))) continue;
    if (b.needsWater && !s.Decide("WATERID among the components", InSet(water.c_str(), components))) return nullptr;
    return &b;
  }
  return nullptr;
}

// The concentration of component c in reaction r's basis; w is the water component.
template <class M>
using ReactionBasis = BasisRow<Expr (*)(M& m, const char* c, int r, const char* w)>;
template <class M>
inline const ReactionBasis<M> kBases[] = {
    {"Mole fraction", "Mole gamma", "VQ_Eqn1", false, [](M& m, const char* c, int r, const char*) { return Expr(m.Z(c, r)); }},
    {"Mass fraction", nullptr, "VQ_Eqn2", false,
     [](M& m, const char* c, int r, const char*) { return m.Z(c, r) * m.MWS(c) / m.MW(r); }},
    {"Molarity", nullptr, "VQ_Eqn3", false, [](M& m, const char* c, int r, const char*) { return m.Z(c, r) * m.RHO(r); }},
    {"Molality", "Molal gamma", "VQ_Eqn4", true,
     [](M& m, const char* c, int r, const char* w) { return m.Z(c, r) * *m.KMOLE_TO_MOLE / (m.Z(w, r) * m.MWS(w)); }},
    {"Partial pressure", nullptr, "VQ_Eqn5", false,
     [](M& m, const char* c, int r, const char*) { return m.Z(c, r) * m.P * *m.BAR_TO_N_M2; }},
    {"Mass concentration", nullptr, "VQ_Eqn6", false,
     [](M& m, const char* c, int r, const char*) { return m.Z(c, r) * m.RHO(r) * m.MWS(c); }},
};

// Each reaction's concentrations in its basis, in group g.
template <class M>
void Concentrations(EquationSink& s, M& m, int g, bool aliases) {
  const WVValue& components = s.Value(static_cast<VQ_STRINGSET&>(m.ComponentList()));
  const std::string water = s.Value(*m.WATERID);
  for (VQ_IntegerSetIter r(s.Value(m.REACTIONS)); r.Next();) {
    const int k = s.Value(r);
    if (const ReactionBasis<M>* b = ChosenBasis(s, m.CBASIS(k), kBases<M>, aliases, components, water))
      for (VQ_StringSetIter c(components); c.Next();)
        s.eq(g, b->name, m.CONC(s.Value(c), k) - b->conc(m, s.Value(c), k, water.c_str()));
  }
}

// The simulation-wide constants of the two rate-law models, statements 1 to 10.
template <class M>
void Constants(Assigner& A, M& m) {
  A.val(1, *m.BAR_TO_N_M2, 100000.0);
  A.val(2, *m.C_TO_K, 273.15);
  A.val(3, *m.HR_TO_S, 3600.0);
  A.val(4, *m.KMOLE_TO_MOLE, 1000.0);
  A.val(5, *m.P_STD, 1.01325);
  A.val(6, *m.R, 8.31433);
  A.val(7, *m.T_MAX, 9726.85);
  A.val(8, *m.T_MIN, -253.15);
  A.val(9, *m.T_STD, 15.55561);
  A.val(10, *m.WATERID, "Water");
}

// A vector argument over the components, in the list's order.
template <class A>
void ComponentVector(ProcedureArgs& a, const WVValue& components, A& x) {
  a.Argument();
  a.SetDimensionSize(SizeOfSet(components));
  for (VQ_StringSetIter c(components); c.Next();) a.Element(x(c.v()));
}

// The stoichiometric coefficients as a matrix argument, components by reactions: the component
// runs fastest, so each reaction's column walks the whole list again.
template <class A>
void CoefficientMatrix(ProcedureArgs& a, const WVValue& components, const WVValue& reactions, A& coef) {
  a.Argument();
  a.SetDimensionSize(SizeOfSet(components));
  a.SetDimensionSize(SizeOfSet(reactions));
  for (VQ_IntegerSetIter r(reactions); r.Next();)
    for (VQ_StringSetIter c(components); c.Next();) a.Element(coef(c.v(), r.v()));
}

// A work vector of the size its parameter gives, below 1 empty. Its elements are those its index
// set holds; a size the index set could not take fails the pass at the first element missing.
void WorkVector(EquationSink& s, ProcedureArgs& a, VQ_INTEGERPARAMETER& size, VQ_INTEGERSET& set,
                VQ_ARRAY_I<VQ_NOTYPE>& vector);

// The index sets of the four work vectors of a user rate routine, statements n to n + 3, from
// their counts: below 1 an empty set; the host refuses an absurd count and says why.
template <class M>
void SizeWorkVectors(Assigner& A, M& m, int n) {
  A.set(n, m.VQ_DBLKREAL_SET1, VQ_IntSetValue(1, m.NBREL.v()));
  A.set(n + 1, m.VQ_DBLKINT_SET1, VQ_IntSetValue(1, m.NBINT.v()));
  A.set(n + 2, m.VQ_DRINT_SET1, VQ_IntSetValue(1, m.NINT.v()));
  A.set(n + 3, m.VQ_DRREAL_SET1, VQ_IntSetValue(1, m.NREL.v()));
}

// The elements of the four work vectors, statements n to n + 3: the block vectors specified as
// `block`, the reaction vectors as `reaction`.
template <class M>
void SpecifyWorkVectors(Assigner& A, M& m, int n, VQ_SpecType block, VQ_SpecType reaction) {
  for (VQ_IntegerSetIter i(m.VQ_DBLKREAL_SET1.v()); i.Next();) A.spec(n, m.DBLKREAL(i.v()), block);
  for (VQ_IntegerSetIter i(m.VQ_DBLKINT_SET1.v()); i.Next();) A.spec(n + 1, m.DBLKINT(i.v()), block);
  for (VQ_IntegerSetIter i(m.VQ_DRINT_SET1.v()); i.Next();) A.spec(n + 2, m.DRINT(i.v()), reaction);
  for (VQ_IntegerSetIter i(m.VQ_DRREAL_SET1.v()); i.Next();) A.spec(n + 3, m.DRREAL(i.v()), reaction);
}

// The stoichiometric coefficients fixed (statement n) at 0 (n + 1) until the user gives them.
template <class M>
void FixedCoefficients(Assigner& A, M& m, int n) {
  const WVValue& components = static_cast<VQ_STRINGSET&>(m.ComponentList()).v();
  for (VQ_StringSetIter c(components); c.Next();)
    for (VQ_IntegerSetIter r(m.REACTIONS.v()); r.Next();) A.spec(n, m.COEF(c.v(), r.v()), VQ_SPEC_FIXED);
  for (VQ_StringSetIter c(components); c.Next();)
    for (VQ_IntegerSetIter r(m.REACTIONS.v()); r.Next();) A.val(n + 1, m.COEF(c.v(), r.v()), 0);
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

// The routine a user-rate site names, made over the list, from the routines P... the container
// calls; a site naming another is a fault of the call-site tables.
template <class... P>
ProcedureMaker UserRoutine(vq_sites::Make make, VQ_COMPONENTLISTNAME& list) {
  ProcedureMaker made{};
  const bool found = ((make == vq_sites::MakeProcedure<P> && (made = Proc<P>(vq_sites::kUserRateMode, list), true)) || ...);
  if (!found) throw std::logic_error("a user-rate site names a routine its container does not call");
  return made;
}

// The row that the options chose, made a run of decisions (one per row up to it) that the
// building pass must meet, so that a change of option between the passes is caught.
template <std::size_t N>
const vq_sites::UserRateSite* ChosenRate(EquationSink& s, const vq_sites::UserRateSite (&rows)[N],
                                         const vq_sites::UserRateSite* chosen, const char* what) {
  for (const vq_sites::UserRateSite& row : rows)
    if (s.Decide(what, &row == chosen)) return chosen;
  return nullptr;
}

}  // namespace kinetics
