// What the relief-flow models share: option tests, the even start of a composition, the calls of
// the host's heat-capacity procedures over the model's component list, and the statements that
// several models write alike. The templates read the members by the names every relief-flow model
// gives them (T, P, Y, X, X1, X2, CP_V, ETA ...).
#pragma once
#include "array_instances.h"
#include "kelbrin.h"
#include "kelbrin_procedures.h"
#include "registry.h"

// The members the two-phase relief models and the specific-volume fit begin with: the globals
// that TwoPhaseGlobals assigns, the energy factors and the valid phases.
#define VQ_RELIEF_TWO_PHASE_HEAD(ROW)                                         \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                 \
  ROW(GLOBAL, VQ_REALPARAMETER, LARGE, nullptr)                               \
  ROW(GLOBAL, VQ_REALPARAMETER, ONE, nullptr)                                 \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")         \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")         \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF12, nullptr)                               \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF3, nullptr)                                \
  ROW(GLOBAL, VQ_REALPARAMETER, ZERO, nullptr)                                \
  ROW(MEMBER, VQ_REALPARAMETER, GJ_TO_MJ, nullptr)                            \
  ROW(MEMBER, VQ_REALPARAMETER, MJ_TO_J, nullptr)                             \
  ROW(MEMBER, VQ_REALPARAMETER, KJ_TO_J, nullptr)                             \
  ROW(MEMBER, VQ_VALIDPHASETYPE, VALIDPHASES, "Valid phases")

namespace relief {

using Composition = VQ_ARRAY_S<VQ_MOLEFRACTION>;

// An option test in the assignments: the option's text against a literal, without regard to case.
inline bool Is(const VQ_STRINGPARAMETER& option, const char* text) { return WVValue::CompareCI(option.v(), text) == 0; }

// The model's component list as the set its compositions run over: in the assignments and list
// evaluators, and as a pass of the equations reads it.
inline const WVValue& Components(VQ_GENERICMODEL& m) { return static_cast<VQ_STRINGSET&>(m.ComponentList()).v(); }
inline const WVValue& Components(const EquationSink& s, VQ_GENERICMODEL& m) {
  return s.Value(static_cast<VQ_STRINGSET&>(m.ComponentList()));
}

// The globals that the two-phase models set first, as statements 1 to 8: the smallest rise, the
// large and unit numbers, the temperature limits and the unit factors.
template <class M>
void TwoPhaseGlobals(Assigner& A, M& m) {
  A.val(1, *m.EPS, 1.0e-5);
  A.val(2, *m.LARGE, 1.0e30);
  A.val(3, *m.ONE, 1.0);
  A.val(4, *m.T_MAX, 9726.85);
  A.val(5, *m.T_MIN, -253.15);
  A.val(6, *m.UCF12, 273.15);
  A.val(7, *m.UCF3, 100000.0);
  A.val(8, *m.ZERO, 0.0);
}

// Every element of a composition starts at 1/n, n read from the set for each element; an empty
// set assigns nothing and divides by nothing.
void EvenComposition(Assigner& A, int n, Composition& x, const WVValue& components);

// The first inputs of every heat-capacity procedure: temperature, pressure and one composition
// as an array argument in the set's order.
void StateInputs(ProcedureArgs& a, VQ_VarParam& T, VQ_VarParam& P, Composition& x, const WVValue& components);

// The polymer inputs that follow them in the polymer liquid's procedure.
void PolymerInputs(ProcedureArgs& a, VQ_VarParam& zmom, VQ_ARRAY_S<VQ_SEG_MASS>& flows, const WVValue& segments,
                   VQ_VarParam& smom);

// The vapour's heat capacities at constant pressure and volume from T, P and Y, in groups 1 and 2.
template <class M>
void VapourHeatCapacities(EquationSink& s, M& m, int idP, int idV, int flag) {
  const WVValue& components = Components(s, m);
  s.call(1, "VapHeatCapConP", idP, flag, Proc<VQProc_PCP_MOL_VAP>(0, m.ComponentList()), [&](ProcedureArgs& a) {
    StateInputs(a, m.T, m.P, m.Y, components);
    a.Argument(m.CP_V);
  });
  s.call(2, "VapHeatCapConV", idV, flag, Proc<VQProc_PCV_MOL_VAP>(0, m.ComponentList()), [&](ProcedureArgs& a) {
    StateInputs(a, m.T, m.P, m.Y, components);
    a.Argument(m.CV_V);
  });
}

// The liquid whose molar heat capacity a call gives: the one liquid (X to CP_L0_MOL), or the
// first (X1 to CP_L0_MOL1) or second (X2 to CP_L0_MOL2) of two.
enum Liquid { kLiquid, kLiquid1, kLiquid2 };

// One liquid heat-capacity call, through the polymer liquid's procedure when the feed carries
// polymer and the plain one otherwise.
template <class M>
void LiquidHeatCapacity(EquationSink& s, M& m, int g, Liquid liquid, int id, bool polymer) {
  static const char* const kNames[] = {"InletLiqMolarHeatCap", "InletLiqMolarHeatCap1", "InletLiqMolarHeatCap2"};
  Composition& x = liquid == kLiquid ? m.X : liquid == kLiquid1 ? m.X1 : m.X2;
  VQ_VarParam& out = liquid == kLiquid ? m.CP_L0_MOL : liquid == kLiquid1 ? m.CP_L0_MOL1 : m.CP_L0_MOL2;
  const WVValue& components = Components(s, m);
  auto args = [&](ProcedureArgs& a) {
    StateInputs(a, m.T, m.P, x, components);
    if (polymer) PolymerInputs(a, m.ZMOMC, m.SFLOWC, s.Value(m.SEGMENTS), m.SMOMC);
    a.Argument(out);
  };
  if (polymer) s.call(g, kNames[liquid], id, 1, Proc<VQProc_PCP_MOL_LIQP>(0, m.ComponentList()), args);
  else s.call(g, kNames[liquid], id, 1, Proc<VQProc_PCP_MOL_LIQ>(0, m.ComponentList()), args);
}

// Two liquids: the heat capacity of the liquid mixture, weighted by the first liquid's share BETA.
template <class M>
void MixedLiquidHeatCapacity(EquationSink& s, M& m, int g) {
  s.eq(g, "InletLiqMolarHeatCap2p", m.CP_L0_MOL - (m.BETA * m.CP_L0_MOL1 + (1 - m.BETA) * m.CP_L0_MOL2));
}

// The liquid's mass heat capacity and the phases' specific volumes, in groups g to g + 2.
template <class M>
void SpecificVolumes(EquationSink& s, M& m, int g) {
  s.eq(g, "InletLiqMassHeatCap", m.CP_L0 - m.CP_L0_MOL / m.MWL);
  s.eq(g + 1, "SpecificVolume_liq", -1.0 + m.V_L0 * m.RHOL * m.MWL);
  s.eq(g + 2, "SpecificVolume_vap", -1.0 + m.V_V0 * m.RHOV * m.MWV);
}

// Choked flow when the exit pressure ratio lies below the critical one: the flow functions are
// then taken at the critical ratio and the flag is 1; otherwise at the exit ratio, flag 0.
template <class M>
void ChokedFlow(EquationSink& s, M& m, int g, const char* label) {
  s.If(label, Cmp(EOP_LE, m.ETA_A, m.ETA_CRIT));
  s.eq(g, "Pressurefactor", m.ETA - m.ETA_CRIT);
  s.eq(g, "CriticalFlag", Fix(m.CRITICAL_FLOW, 1.0));
  s.Else();
  s.eq(g, "Pressurefactor", m.ETA - m.ETA_A);
  s.eq(g, "CriticalFlag", Zero(m.CRITICAL_FLOW));
  s.EndIf();
}

}  // namespace relief
