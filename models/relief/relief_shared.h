// What the relief-flow models share: option tests, the even start of a composition, the calls of
// the host's heat-capacity procedures over the model's component list, and the statements that
// several models write alike. The templates read the members by the names every relief-flow model
// gives them (T, P, Y, X, X1, X2, CP_V, ETA ...).
#pragma once
#include <string>

#include "array_instances.h"
#include "catalogue.h"
#include "kelbrin.h"
#include "kelbrin_models.h"
#include "kelbrin_procedures.h"
#include "registry.h"
#include "ties.h"

// The members the two-phase relief models and the specific-volume fit begin with: the globals
// that TwoPhaseGlobals assigns and the energy factors; most follow them with the valid phases.
#define VQ_RELIEF_TWO_PHASE_GLOBALS(ROW)                                      \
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
  ROW(MEMBER, VQ_REALPARAMETER, KJ_TO_J, nullptr)

#define VQ_RELIEF_TWO_PHASE_HEAD(ROW) \
  VQ_RELIEF_TWO_PHASE_GLOBALS(ROW)    \
  ROW(MEMBER, VQ_VALIDPHASETYPE, VALIDPHASES, "Valid phases")

// The inlet phases as the holder gives them: molar weights, molar densities, phase fractions.
#define VQ_RELIEF_INLET_PHASES(ROW)               \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV, nullptr)         \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL, nullptr)         \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV, nullptr)     \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, nullptr)     \
  ROW(MEMBER, VQ_FRACTION, LF, nullptr)           \
  ROW(MEMBER, VQ_FRACTION, LF1, nullptr)          \
  ROW(MEMBER, VQ_FRACTION, LF2, nullptr)          \
  ROW(MEMBER, VQ_FRACTION, VF, nullptr)

// The liquid heat capacities that LiquidHeatCapacity and MixedLiquidHeatCapacity give.
#define VQ_RELIEF_LIQUID_HEAT_CAPACITIES(ROW)                          \
  ROW(MEMBER, VQ_CP_MASS, CP_L0, "Mass liquid heat capacity")          \
  ROW(MEMBER, VQ_CP_MOL, CP_L0_MOL, "Molar liquid heat capacity")      \
  ROW(MEMBER, VQ_CP_MOL, CP_L0_MOL1, "Molar liquid 1 heat capacity")   \
  ROW(MEMBER, VQ_CP_MOL, CP_L0_MOL2, "Molar liquid 2 heat capacity")

// The polymer data that a relief model takes from its holder, last in its list.
#define VQ_RELIEF_POLYMER_FEED(ROW)                              \
  ROW(MEMBER, VQ_STRINGSET, SEGMENTS, nullptr)                   \
  ROW(MEMBER, VQ_ZMOM_MASS, ZMOMC, nullptr)                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_SEG_MASS>, SFLOWC, nullptr, SEGMENTS) \
  ROW(MEMBER, VQ_SMOM_MASS, SMOMC, nullptr)

// The three flashes, one of which the options choose, of a throat or reference state at the
// inlet entropy.
#define VQ_RELIEF_ENTROPY_FLASHES(ROW)                                                                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2_ENTR>, ENTR_A2, nullptr, VQ_ENTR_A2_SET1)                                 \
  ROW(ISET, VQ_INTEGERSET, VQ_ENTR_A2_SET1, ENTR_A2)                                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, ENTR_EA2, nullptr, VQ_ENTR_EA2_SET1)                                    \
  ROW(ISET, VQ_INTEGERSET, VQ_ENTR_EA2_SET1, ENTR_EA2)                                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3_ENTR>, ENTR_A3, nullptr, VQ_ENTR_A3_SET1)                                 \
  ROW(ISET, VQ_INTEGERSET, VQ_ENTR_A3_SET1, ENTR_A3)

// The electrolyte chemistry, its generation rates and the true-component switch, one row each
// (the models list them in different orders), and the three ahead of the flashes as most list them.
#define VQ_RELIEF_CHEMISTRY(ROW) \
  ROW(STRUCTREF, VQ_CHEMISTRY, CHEMISTRYNAME, "Name of the Global Structure of Electrolyte Chemistry Information")
#define VQ_RELIEF_GENERATION(ROW) \
  ROW(ARRAY, VQ_ARRAY_S<VQ_NOTYPE>, GENVC, "Electrolyte chemistry component generation rate", ComponentList())
#define VQ_RELIEF_TRUE_COMPONENTS(ROW) ROW(MEMBER, VQ_YESNO, TRUECOMPS, "Flash uses True Components")
#define VQ_RELIEF_THROAT_FLASHES(ROW) \
  VQ_RELIEF_CHEMISTRY(ROW)            \
  VQ_RELIEF_GENERATION(ROW)           \
  VQ_RELIEF_TRUE_COMPONENTS(ROW)      \
  VQ_RELIEF_ENTROPY_FLASHES(ROW)

// What the two models that hold the specific-volume fit share: the inlet state and the fit's
// inputs and result, from the pressure to the specific volume (X0's type differs between them) ...
#define VQ_RELIEF_FIT_INLET(ROW, X0_TYPE)                                          \
  ROW(MEMBER, VQ_PRESSURE, P, "Inlet pressure")                                    \
  ROW(MEMBER, VQ_VOL_MASS, V_V0, "Vapor specific volume")                          \
  ROW(MEMBER, VQ_VOL_MASS, V_L0, "Liquid specific volume")                         \
  ROW(MEMBER, VQ_VOL_MASS, V_0, "Specific volume")                                 \
  ROW(MEMBER, X0_TYPE, X0, "Vapor mass fraction")                                  \
  ROW(MEMBER, VQ_POSITIVE, ETA_A, "Exit pressure ratio")                           \
  ROW(MEMBER, VQ_POSITIVE, ETA_A_X, "Exit pressure ratio")                         \
  ROW(MEMBER, VQ_REALVARIABLE, CRITICAL_FLOW, "Critical flow flag (1=critical)")   \
  ROW(MEMBER, VQ_FLUX_MASS, FLUX, nullptr)                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, nullptr, ComponentList())             \
  ROW(MEMBER, VQ_ENTR_MOL, S_IN, nullptr)                                          \
  ROW(MEMBER, VQ_MOLWEIGHT, MW, nullptr)                                           \
  ROW(MEMBER, VQ_PRESSURE, POUT, nullptr)                                          \
  ROW(MEMBER, VQ_PHASEFACTOR, VFACTOR, nullptr)                                    \
  ROW(MEMBER, VQ_PHASEFACTOR, LFACTOR, nullptr)                                    \
  ROW(MEMBER, VQ_PHASEFACTOR, L1FACTOR, nullptr)                                   \
  ROW(MEMBER, VQ_PHASEFACTOR, L2FACTOR, nullptr)                                   \
  ROW(MEMBER, VQ_VOL_MASS, V_A, "Specific mass volume")

// ... the chemistry with the true flow and generation rates ...
#define VQ_RELIEF_FIT_CHEMISTRY(ROW)                          \
  VQ_RELIEF_CHEMISTRY(ROW)                                    \
  ROW(MEMBER, VQ_FLOW_MOL, FIN, "Internal true flow")         \
  VQ_RELIEF_GENERATION(ROW)

// ... and the true inlet's entropy and fractions, the throat's flashes, the fit itself held by
// value, and the polymer data at the end.
#define VQ_RELIEF_FIT_TAIL(ROW)                                          \
  ROW(MEMBER, VQ_ENTR_MOL, S_INO, nullptr)                               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, ZIN, nullptr, ComponentList()) \
  VQ_RELIEF_ENTROPY_FLASHES(ROW)                                         \
  ROW(MEMBER, VQ_PSV_SPECVOLC, FIT_SPECVOL, nullptr)                     \
  ROW(MEMBER, VQ_YESNO, POLYMERPROP, nullptr)                            \
  VQ_RELIEF_POLYMER_FEED(ROW)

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

// The energy factors GJ_TO_MJ, MJ_TO_J and KJ_TO_J, as statements n to n + 2.
template <class M>
void UnitFactors(Assigner& A, int n, M& m) {
  A.val(n, m.GJ_TO_MJ, 1000.0);
  A.val(n + 1, m.MJ_TO_J, 1000000.0);
  A.val(n + 2, m.KJ_TO_J, 1000.0);
}

// A temperature's bounds from the global limits as they stand, as statements n and n + 1.
template <class M>
void TemperatureBounds(Assigner& A, int n, VQ_TEMPERATURE& t, M& m) {
  A.val(n, t.UPPER(), (*m.T_MAX).v());
  A.val(n + 1, t.LOWER(), (*m.T_MIN).v());
}

// Every element of a composition starts at 1/n, n read from the set for each element; an empty
// set assigns nothing and divides by nothing.
void EvenComposition(Assigner& A, int n, Composition& x, const WVValue& components);

// The first inputs of every heat-capacity procedure: temperature, pressure and one composition
// as an array argument in the set's order.
void StateInputs(ProcedureArgs& a, VQ_VarParam& T, VQ_VarParam& P, Composition& x,
                 const WVValue& components);

// The polymer inputs that follow them in the polymer liquid's procedure.
void PolymerInputs(ProcedureArgs& a, VQ_VarParam& zmom, VQ_ARRAY_S<VQ_SEG_MASS>& flows,
                   const WVValue& segments, VQ_VarParam& smom);

// The vapour's heat capacities at constant pressure and volume from T, P and Y, in groups g and g + 1.
template <class M>
void VapourHeatCapacities(EquationSink& s, M& m, int g, int idP, int idV, int flag) {
  const WVValue& components = Components(s, m);
  s.call(g, "VapHeatCapConP", idP, flag, Proc<VQProc_PCP_MOL_VAP>(0, m.ComponentList()), [&](ProcedureArgs& a) {
    StateInputs(a, m.T, m.P, m.Y, components);
    a.Argument(m.CP_V);
  });
  s.call(g + 1, "VapHeatCapConV", idV, flag, Proc<VQProc_PCV_MOL_VAP>(0, m.ComponentList()), [&](ProcedureArgs& a) {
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

// The flash sub-models of a throat or reference state: a two-phase flash for "Vapor-Liquid", the
// electrolyte flash instead when the flash uses true components, a three-phase flash for
// "Vapor-Liquid-Liquid"; the count of elements (0 or 1) its array gets, by the option test given.
enum class Flash { TwoPhase, Electrolyte, ThreePhase };

template <class M, class IsText>
int FlashElements(const M& m, Flash flash, IsText&& is) {
  switch (flash) {
    case Flash::TwoPhase: return is(m.VALIDPHASES, "Vapor-Liquid") && is(m.TRUECOMPS, "No");
    case Flash::Electrolyte: return is(m.VALIDPHASES, "Vapor-Liquid") && is(m.TRUECOMPS, "Yes");
    case Flash::ThreePhase: return is(m.VALIDPHASES, "Vapor-Liquid-Liquid");
  }
  return 0;
}

// The index sets of the throat flashes ENTR_A2, ENTR_EA2 and ENTR_A3, as statements n to n + 2.
template <class M>
void ThroatFlashSets(Assigner& A, int n, M& m) {
  A.set(n, m.VQ_ENTR_A2_SET1, VQ_IntSetValue(1, FlashElements(m, Flash::TwoPhase, Is)));
  A.set(n + 1, m.VQ_ENTR_EA2_SET1, VQ_IntSetValue(1, FlashElements(m, Flash::Electrolyte, Is)));
  A.set(n + 2, m.VQ_ENTR_A3_SET1, VQ_IntSetValue(1, FlashElements(m, Flash::ThreePhase, Is)));
}

// What an electrolyte flash takes from its holder, as statements n to n + 2: the valid phases,
// the name of the chemistry and the switch to true components.
template <class M>
void ElectrolyteOptions(Assigner& A, int n, VQ_PROPS_EFLASH& e, M& m) {
  A.val(n, e.ValidPhases(), m.VALIDPHASES.v());
  A.val(n + 1, e.ChemistryText(), (*m.CHEMISTRYNAME).v().v());
  A.val(n + 2, e.TrueComponents(), "Yes");
}

// The same for each element of the throat's electrolyte flash, over [1 : its flag].
template <class M>
void ThroatElectrolyteOptions(Assigner& A, int n, M& m) {
  for (int i : OneTo(FlashElements(m, Flash::Electrolyte, Is)))
    ElectrolyteOptions(A, n, m.ENTR_EA2(i), m);
}

// Polymer data for element 1 of the throat's entropy flash: n, n + 1 to the two-phase flash,
// n + 2, n + 3 to the three-phase one. With true components the two-phase array is empty and its
// element 1 is the array's stand-in, which refuses them.
template <class M>
void ThroatPolymerOptions(Assigner& A, int n, M& m) {
  if (!Is(m.POLYMERPROP, "Yes")) return;
  if (Is(m.VALIDPHASES, "Vapor-Liquid")) {
    VQ_PROPS_FLASH2_ENTR& e = m.ENTR_A2(1);
    A.val(n, e.PolymerOption(), "yes");
    A.val(n + 1, e.SegmentSet(), m.SEGMENTS.v());
  } else if (Is(m.VALIDPHASES, "Vapor-Liquid-Liquid")) {
    VQ_PROPS_FLASH3_ENTR& e = m.ENTR_A3(1);
    A.val(n + 2, e.PolymerOption(), "yes");
    A.val(n + 3, e.SegmentSet(), m.SEGMENTS.v());
  }
}

// The compositions Z, X, X1, X2 and Y start even, as statements n to n + 4.
template <class M>
void PhaseCompositions(Assigner& A, int n, M& m) {
  const WVValue& components = Components(m);
  EvenComposition(A, n, m.Z, components);
  EvenComposition(A, n + 1, m.X, components);
  EvenComposition(A, n + 2, m.X1, components);
  EvenComposition(A, n + 3, m.X2, components);
  EvenComposition(A, n + 4, m.Y, components);
}

// Under the first initialisation stage the two fluxes are held where they are (n, n + 1);
// otherwise their equations determine them (n + 2, n + 3).
template <class M>
void FluxSpecifications(Assigner& A, int n, bool stage1, M& m) {
  if (stage1) {
    A.spec(n, m.G2, VQ_SPEC_FIXED);
    A.spec(n + 1, m.GC, VQ_SPEC_FIXED);
  } else {
    A.spec(n + 2, m.G2, VQ_SPEC_FREE);
    A.spec(n + 3, m.GC, VQ_SPEC_FREE);
  }
}

// The polymer data of a flash element tied to the holder's, all in group g from number n on:
// zeroth moment, segment flows over the segments both sets hold, second moment.
template <class F, class M>
void PolymerTies(EquationSink& s, int g, int n, F& e, M& m) {
  PropertyTies(s, s.Value(e.SegmentSet()), s.Value(m.SEGMENTS), g, n, PropertyTies::kOneGroup)(e.ZMoment(), m.ZMOMC)(
      e.SegmentFlow(), m.SFLOWC)(e.SMoment(), m.SMOMC);
}

// The name of the n-th equation statement.
inline std::string EqnName(int n) { return "VQ_Eqn" + std::to_string(n); }

// Two liquids at the throat, in group g from number n on: the whole liquid, the first liquid's
// share of it by the division procedure, and the liquid's density in that proportion.
template <class M>
void ThroatLiquidSplit(EquationSink& s, M& m, int g, int n, int site) {
  s.eq(g, EqnName(n).c_str(), m.LFA - (m.LF1A + m.LF2A));
  s.call(g, EqnName(n + 1).c_str(), site, 0, Proc<VQProc_PDIVIDE>(20), [&](ProcedureArgs& a) {
    a.Argument(m.LF1A);
    a.Argument(m.LFA);
    a.Argument(m.BETAA);
  });
  s.eq(g, EqnName(n + 2).c_str(), R(1.0) - m.RHOLA * (m.BETAA / m.RHOL1A + (1 - m.BETAA) / m.RHOL2A));
}

// The liquid's molar weight from the two liquids' by the first liquid's share, in group g as number n.
template <class M>
void ThroatLiquidWeight(EquationSink& s, M& m, int g, int n) {
  s.eq(g, EqnName(n).c_str(), m.MWLA - (m.BETAA * m.MWL1A + (1 - m.BETAA) * m.MWL2A));
}

// The flux on the two sides of the critical state, in group g, numbers n to n + 3: the critical
// flux GC with the flag 1, or the flux G2 with the flag 0. The block's first branch is the one
// that holds while the condition does: the critical one when criticalFirst is set.
template <class M>
void LimitFlowBelowCritical(EquationSink& s, M& m, int g, int n, const Expr& condition, bool criticalFirst) {
  const std::string name[] = {EqnName(n), EqnName(n + 1), EqnName(n + 2), EqnName(n + 3)};
  auto critical = [&](int k) {
    s.eq(g, name[k].c_str(), m.FLUX - m.GC);
    s.eq(g, name[k + 1].c_str(), Fix(m.CRITICAL_FLOW, 1.0));
  };
  auto below = [&](int k) {
    s.eq(g, name[k].c_str(), m.FLUX - m.G2);
    s.eq(g, name[k + 1].c_str(), Zero(m.CRITICAL_FLOW));
  };
  s.If("LimitFlowBelowCritical", condition);
  criticalFirst ? critical(0) : below(0);
  s.Else();
  criticalFirst ? below(2) : critical(2);
  s.EndIf();
}

// The flash of a throat or reference state at PA and S_IN with its phases' densities and molar
// weights, one of three by the options: the two-phase flash in groups g to g + 9, the
// electrolyte flash in g + 10 to g + 20, the three-phase one in g + 21 to g + 33; each row
// numbered like its group.
template <class M>
void EntropyFlashTies(EquationSink& s, M& m, int g) {
  auto is = [&](const VQ_STRINGPARAMETER& option, const char* text) { return s.Is(option, text); };
  const WVValue& components = Components(s, m);
  for (int i : OneTo(FlashElements(m, Flash::TwoPhase, is))) {
    VQ_PROPS_FLASH2_ENTR& e = m.ENTR_A2(i);
    PropertyTies(s, Components(s, e), components, g, g)(e.Temperature(), m.TA)(e.Pressure(), m.PA)(e.Composition(), m.Z)(
        e.VapourFraction(), m.VFA)(e.LiquidFraction(), m.LFA)(e.MolarEntropy(), m.S_IN)(e.VapourDensity(), m.RHOVA)(
        e.LiquidDensity(), m.RHOLA)(e.VapourWeight(), m.MWVA)(e.LiquidWeight(), m.MWLA);
  }
  // The electrolyte flash's state is its mixture: its fractions ZT, not its feed's.
  for (int i : OneTo(FlashElements(m, Flash::Electrolyte, is))) {
    VQ_PROPS_EFLASH& e = m.ENTR_EA2(i);
    PropertyTies(s, Components(s, e), components, g + 10, g + 10)(e.Temperature(), m.TA)(e.Pressure(), m.PA)(e.ZT, m.Z)(
        e.VapourFraction(), m.VFA)(e.LiquidFraction(), m.LFA)(e.MolarEntropy(), m.S_IN)(e.VapourDensity(), m.RHOVA)(
        e.LiquidDensity(), m.RHOLA)(e.VapourWeight(), m.MWVA)(e.LiquidWeight(), m.MWLA)(e.GenerationRate(), m.GENVC);
  }
  for (int i : OneTo(FlashElements(m, Flash::ThreePhase, is))) {
    VQ_PROPS_FLASH3_ENTR& e = m.ENTR_A3(i);
    PropertyTies(s, Components(s, e), components, g + 21, g + 21)(e.Temperature(), m.TA)(e.Pressure(), m.PA)(
        e.Composition(), m.Z)(e.VapourFraction(), m.VFA)(e.Liquid1Fraction(), m.LF1A)(e.Liquid2Fraction(), m.LF2A)(
        e.MolarEntropy(), m.S_IN)(e.VapourDensity(), m.RHOVA)(e.Liquid1Density(), m.RHOL1A)(
        e.Liquid2Density(), m.RHOL2A)(e.VapourWeight(), m.MWVA)(e.Liquid1Weight(), m.MWL1A)(
        e.Liquid2Weight(), m.MWL2A);
  }
}

// The options a holder of the specific-volume fit hands it, as statements n to n + 2: with true
// components the switch and the chemistry's name (through the structure the fit's reference
// reaches), always the valid phases.
template <class M>
void FitOptions(Assigner& A, int n, M& m) {
  if (Is(m.TRUECOMPS, "Yes")) {
    A.val(n, m.FIT_SPECVOL.TRUECOMPS, m.TRUECOMPS.v());
    A.name(n + 1, m.FIT_SPECVOL.CHEMISTRYNAME, (*m.CHEMISTRYNAME).v().v());
  }
  A.val(n + 2, m.FIT_SPECVOL.VALIDPHASES, m.VALIDPHASES.v());
}

// The fit's polymer switch and segments, as statements n and n + 1, for a polymer feed.
template <class M>
void FitPolymerOptions(Assigner& A, int n, M& m) {
  if (!Is(m.POLYMERPROP, "Yes")) return;
  A.val(n, m.FIT_SPECVOL.POLYMERPROP, "yes");
  A.val(n + 1, m.FIT_SPECVOL.SEGMENTS, m.SEGMENTS.v());
}

// The last statements of a holder of the fit, from n on: the throat's electrolyte flash (n to
// n + 2), the fit's options (n + 3 to n + 5), the holder's own polymer switch (n + 6), and the
// polymer data for the fit (n + 7, n + 8) and the throat's flash (n + 9 to n + 12).
template <class M>
void FitHolderOptions(Assigner& A, int n, M& m) {
  ThroatElectrolyteOptions(A, n, m);
  FitOptions(A, n + 3, m);
  A.val(n + 6, m.POLYMERPROP, "No");
  FitPolymerOptions(A, n + 7, m);
  ThroatPolymerOptions(A, n + 9, m);
}

// The fit's results tied to the holder's, in groups g to g + 3 from number n on: the two
// coefficients, the specific volume, and the start pressure of the integration.
template <class M>
void FitResults(EquationSink& s, M& m, int g, int n, VQ_PRESSURE& start) {
  auto& f = m.FIT_SPECVOL;
  PropertyTies(s, Components(s, f), Components(s, m), g, n)(f.SIM_ALPHA, m.SIM_ALPHA)(f.SIM_BETA, m.SIM_BETA)(f.V_A, m.V_A)(
      f.P1, start);
}

// The inlet state handed to the fit, all in group g, by the true-component switch: the true flow,
// entropy and fractions (numbers n to n + 2), or else the entropy and fractions (n + 3, n + 4),
// the fractions over the components both lists hold, in the fit's order.
template <class M>
void FitInlet(EquationSink& s, M& m, int g, int n) {
  auto& f = m.FIT_SPECVOL;
  if (s.Is(m.TRUECOMPS, "Yes"))
    PropertyTies(s, Components(s, f), Components(s, m), g, n, PropertyTies::kOneGroup)(f.FIN, m.FIN)(f.S_INO, m.S_INO)(
        f.ZIN, m.ZIN);
  else
    PropertyTies(s, Components(s, f), Components(s, m), g, n + 3, PropertyTies::kOneGroup)(f.S_IN, m.S_IN)(f.Z, m.Z);
}

// The liquid's phase factors handed to the fit, in group g: one liquid (number n), or else two
// (n + 1, n + 2); none for other phases.
template <class M>
void FitPhaseFactors(EquationSink& s, M& m, int g, int n) {
  auto& f = m.FIT_SPECVOL;
  if (s.Is(m.VALIDPHASES, "Vapor-Liquid"))
    PropertyTies(s, Components(s, f), Components(s, m), g, n)(f.LFACTOR, m.LFACTOR);
  else if (s.Is(m.VALIDPHASES, "Vapor-Liquid-Liquid"))
    PropertyTies(s, Components(s, f), Components(s, m), g, n + 1, PropertyTies::kOneGroup)(f.L1FACTOR, m.L1FACTOR)(
        f.L2FACTOR, m.L2FACTOR);
}

// The polymer data in group g from number n on, for a polymer feed: to the fit (n to n + 2,
// segment flows over the segments both sets hold, in the fit's order), then to element 1 of the
// throat's flash, two-phase (n + 3 to n + 5) or else three-phase (n + 6 to n + 8). With true
// components the two-phase flash does not exist: its element 1 is the array's stand-in, and both
// passes fail naming it.
template <class M>
void FitPolymerTies(EquationSink& s, M& m, int g, int n) {
  if (!s.Is(m.POLYMERPROP, "Yes")) return;
  auto& f = m.FIT_SPECVOL;
  PropertyTies(s, s.Value(f.SEGMENTS), s.Value(m.SEGMENTS), g, n, PropertyTies::kOneGroup)(f.ZMOMC, m.ZMOMC)(
      f.SFLOWC, m.SFLOWC)(f.SMOMC, m.SMOMC);
  if (s.Is(m.VALIDPHASES, "Vapor-Liquid")) PolymerTies(s, g, n + 3, m.ENTR_A2(1), m);
  else if (s.Is(m.VALIDPHASES, "Vapor-Liquid-Liquid")) PolymerTies(s, g, n + 6, m.ENTR_A3(1), m);
}

}  // namespace relief
