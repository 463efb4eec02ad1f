// What the relief-flow models share: option tests, the even start of a composition, the calls of
// the host's heat-capacity procedures over the model's component list, and the statements that
// several models write alike. The templates read the members by the names every relief-flow model
// gives them (T, P, Y, X, X1, X2, CP_V, ETA ...).
#pragma once
#include "array_instances.h"
#include "catalogue.h"
#include "kelbrin.h"
#include "kelbrin_models.h"
#include "kelbrin_procedures.h"
#include "registry.h"
#include "ties.h"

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

// The chemistry and the three flashes, one of which the options choose, of a throat or
// reference state at the inlet entropy.
#define VQ_RELIEF_THROAT_FLASHES(ROW)                                                                              \
  ROW(STRUCTREF, VQ_CHEMISTRY, CHEMISTRYNAME, "Name of the Global Structure of Electrolyte Chemistry Information") \
  ROW(ARRAY, VQ_ARRAY_S<VQ_NOTYPE>, GENVC, "Electrolyte chemistry component generation rate", ComponentList())    \
  ROW(MEMBER, VQ_YESNO, TRUECOMPS, "Flash uses True Components")                                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2_ENTR>, ENTR_A2, nullptr, VQ_ENTR_A2_SET1)                                 \
  ROW(ISET, VQ_INTEGERSET, VQ_ENTR_A2_SET1, ENTR_A2)                                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, ENTR_EA2, nullptr, VQ_ENTR_EA2_SET1)                                    \
  ROW(ISET, VQ_INTEGERSET, VQ_ENTR_EA2_SET1, ENTR_EA2)                                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3_ENTR>, ENTR_A3, nullptr, VQ_ENTR_A3_SET1)                                 \
  ROW(ISET, VQ_INTEGERSET, VQ_ENTR_A3_SET1, ENTR_A3)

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
  for (VQ_IntegerSetIter i(VQ_IntSetValue(1, FlashElements(m, Flash::Electrolyte, Is))); i.Next();)
    ElectrolyteOptions(A, n, m.ENTR_EA2(i.v()), m);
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

// Two liquids at the throat, in group g from number n on: the whole liquid, the first liquid's
// share of it by the division procedure, and the liquid's density and molar weight in that
// proportion.
template <class M>
void ThroatLiquidSplit(EquationSink& s, M& m, int g, int n, int site) {
  const std::string whole = "VQ_Eqn" + std::to_string(n), share = "VQ_Eqn" + std::to_string(n + 1),
                    density = "VQ_Eqn" + std::to_string(n + 2), weight = "VQ_Eqn" + std::to_string(n + 3);
  s.eq(g, whole.c_str(), m.LFA - (m.LF1A + m.LF2A));
  s.call(g, share.c_str(), site, 0, Proc<VQProc_PDIVIDE>(20), [&](ProcedureArgs& a) {
    a.Argument(m.LF1A);
    a.Argument(m.LFA);
    a.Argument(m.BETAA);
  });
  s.eq(g, density.c_str(), R(1.0) - m.RHOLA * (m.BETAA / m.RHOL1A + (1 - m.BETAA) / m.RHOL2A));
  s.eq(g, weight.c_str(), m.MWLA - (m.BETAA * m.MWL1A + (1 - m.BETAA) * m.MWL2A));
}

// The flux below the critical ratio is the flux at the exit ratio with the flag 0, otherwise the
// critical flux with the flag 1; in group g, numbers n to n + 3.
template <class M>
void LimitFlowBelowCritical(EquationSink& s, M& m, int g, int n) {
  const std::string name[] = {"VQ_Eqn" + std::to_string(n), "VQ_Eqn" + std::to_string(n + 1),
                              "VQ_Eqn" + std::to_string(n + 2), "VQ_Eqn" + std::to_string(n + 3)};
  s.If("LimitFlowBelowCritical", Cmp(10, m.ETA_CRIT, m.ETA_A));
  s.eq(g, name[0].c_str(), m.FLUX - m.G2);
  s.eq(g, name[1].c_str(), Zero(m.CRITICAL_FLOW));
  s.Else();
  s.eq(g, name[2].c_str(), m.FLUX - m.GC);
  s.eq(g, name[3].c_str(), Fix(m.CRITICAL_FLOW, 1.0));
  s.EndIf();
}

}  // namespace relief
