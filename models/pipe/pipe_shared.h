// What the lumped pipes state alike: the phase texts, the index-set statements that give one
// property-model pair its element by the phase text, and the links of the two pressure-drop
// elements, element 1 at the inlet conditions and element 2 at the outlet's.
#pragma once
#include <cstddef>
#include <initializer_list>

#include "assign.h"
#include "helpers.h"
#include "models/pipe/pipeprescalc.h"
#include "sink.h"
#include "ties.h"

namespace vq_pipe {

constexpr char kVapourOnly[] = "Vapor-Only", kLiquidOnly[] = "Liquid-Only", kVapourLiquid[] = "Vapor-Liquid",
               kThreePhase[] = "Vapor-Liquid-Liquid", kLiquidFreeWater[] = "Liquid-FreeWater",
               kVapourLiquidFreeWater[] = "Vapor-Liquid-FreeWater";

// An index-set statement: the set holds 1 when the phases name its property model and, for a
// pipe whose flashes may work on true components, when its TRUECOMPS text is the row's.
template <class Pipe>
struct Selection {
  int number;
  VQ_INTEGERSET Pipe::*set;
  const char* phases;
  const char* trueComps = nullptr;
};
template <class Pipe, std::size_t N>
void SelectModels(Assigner& A, Pipe& m, const char* phases, const Selection<Pipe> (&rows)[N],
                  const char* trueComps = nullptr) {
  for (const Selection<Pipe>& r : rows) {
    const bool holds = SameText(phases, r.phases) && (!r.trueComps || SameText(trueComps, r.trueComps));
    A.set(r.number, m.*r.set, VQ_IntSetValue(1, holds ? 1 : 0));
  }
}

// Statements 1 to 14 of the lumped pipes with reverse flow: the globals' defaults.
template <class Pipe>
void ReversibleGlobals(Assigner& A, Pipe& m) {
  A.val(1, *m.DELTA_T, 5.0);
  A.val(2, *m.EPS, 1.0e-5);
  A.val(3, *m.GLOBALPDRIVEN, false);
  A.val(4, *m.GLOBALRFLOW, false);
  A.val(5, *m.GLOBALTIMESCALER, 3600.0);
  A.val(6, *m.PI, 3.141593);
  A.val(7, *m.T_MAX, 9726.85);
  A.val(8, *m.T_MIN, -253.15);
  A.val(9, *m.UCF1, 3600.0);
  A.val(10, *m.UCF12, 273.15);
  A.val(11, *m.UCF13, 1.0e-4);
  A.val(12, *m.UCF15, 1000.0);
  A.val(13, *m.UCF3, 100000.0);
  A.val(14, *m.UCF6, 0.0036);
}

// Reverse flow through a pressure-driven pipe lets the flows, velocities and Reynolds numbers
// change sign; otherwise their lower bounds are 0, statements from `first`. Then the polymer and
// segments of the component list and the default parachors.
template <class Pipe>
void FlowSignsAndPolymer(Assigner& A, Pipe& m, int first, VQ_REALVARIABLE& outletF, VQ_REALVARIABLE& inletF) {
  if (!((*m.GLOBALRFLOW).v() && (*m.PDRIVEN).v())) {
    int n = first;
    for (VQ_REALVARIABLE* v :
         std::initializer_list<VQ_REALVARIABLE*>{&outletF, &inletF, &m.FVOL, &m.REYNO, &m.REYNO_IN, &m.VEL, &m.VEL_IN})
      A.val(n++, v->LOWER(), 0.0);
  }
  A.val(first + 7, m.POLYMER, m.ComponentList().Option("POLYMER").v());
  A.option(first + 8, m.SEGMENTS, m.ComponentList(), "SEGMENTS");
  m.PS.ForEachOver(m.SEGMENTS.v(), [&](VQ_REALPARAMETER& e) { A.val(first + 9, e, 181.8); });
}

// With polymer the inlet and outlet models of the pair the phases chose take the polymer switch
// and the segments, four statements a pair from `first` (liquid, free-water liquid, vapour-liquid,
// vapour-liquid with free water, three phases). Element 1 of the pair is the one pass 0 has just made.
template <class Pipe>
void PolymerSwitches(Assigner& A, Pipe& m, int first) {
  if (!SameText(m.POLYMERPROP.v(), "Yes")) return;
  const WVValue& segments = m.SEGMENTS.v();
  auto both = [&](int k, auto& in, auto& out) {
    const int n = first + 4 * k;
    A.val(n, in.POLYATTR(), "yes");
    A.val(n + 1, in.SEGSET(), segments);
    A.val(n + 2, out.POLYATTR(), "yes");
    A.val(n + 3, out.SEGSET(), segments);
  };
  const char* phases = (*m.VALIDPHASES).v();
  if (SameText(phases, kLiquidOnly)) both(0, m.PLIQI(1), m.PLIQO(1));
  else if (SameText(phases, kLiquidFreeWater)) both(1, m.PLIQWI(1), m.PLIQWO(1));
  else if (SameText(phases, kVapourLiquid)) both(2, m.PFLASH2I(1), m.PFLASH2O(1));
  else if (SameText(phases, kVapourLiquidFreeWater)) both(3, m.PFLASH2WI(1), m.PFLASH2WO(1));
  else if (SameText(phases, kThreePhase)) both(4, m.PFLASH3I(1), m.PFLASH3O(1));
}

// The mixture formulas of the pipes' phase statements, as the models write them: a mixture's
// weight from its phases, its molar density, a liquid's property from its two liquids in the
// proportion beta, and a liquid's density from its two liquids'; over members or over terms a
// pipe has found already, such as the elements of a node.
inline Expr MixtureWeight(Expr mw, Expr lf, Expr mwl, Expr vf, Expr mwv) { return mw - (lf * mwl + vf * mwv); }
inline Expr MixtureDensity(Expr rho, Expr lf, Expr rhol, Expr vf, Expr rhov) { return 1.0 - rho * (lf / rhol + vf / rhov); }
inline Expr LiquidSplit(Expr x, const Expr& beta, Expr x1, Expr x2) { return x - (beta * x1 + (1 - beta) * x2); }
inline Expr LiquidDensity(Expr rhol, const Expr& beta, Expr rhol1, Expr rhol2) {
  return 1.0 - rhol * (beta / rhol1 + (1 - beta) / rhol2);
}

// One tie of a pressure-drop element's member to the pipe's, as element 1 (statement, name) and
// element 2 (statement + kSecondStatement, name + kSecondName) state it. Where the phases are a
// single one, the elements' phase weights and densities are the mixture's.
enum class Phases : unsigned char { Any, Single, Other };
constexpr int kSecondStatement = 13, kSecondName = 19;
template <class Pipe>
struct ElementLink {
  int statement;
  int number;
  Phases phases;
  VQ_VarParam& (*element)(VQ_PIPEPRESCALC& e);
  VQ_VarParam& (*pipe[2])(Pipe& m);
};
template <auto M>
VQ_VarParam& Of(VQ_PIPEPRESCALC& e) {
  return e.*M;
}
template <auto... P, class Pipe>
VQ_VarParam& At(Pipe& m) {
  return vq_frame::ties::Reach<P...>(m);
}
// The rows of both elements; an element that is not there fails the pass and states nothing.
template <class Pipe, std::size_t N>
void LinkElements(EquationSink& s, Pipe& m, const ElementLink<Pipe> (&rows)[N], bool single) {
  for (int k = 0; k < 2; ++k) {
    VQ_PIPEPRESCALC* e = s.Element(m.PCALC, k + 1);
    if (!e) continue;
    for (const ElementLink<Pipe>& l : rows) {
      if (l.phases != Phases::Any && (l.phases == Phases::Single) != single) continue;
      s.eq(l.statement + k * kSecondStatement, EquationName(l.number + k * kSecondName), l.element(*e) - l.pipe[k](m));
    }
  }
}

// The element rows of a pipe whose element 1 statements start at `S` and names at `N`: element 1
// at the inlet state, element 2 at the outlet state, with the absolute velocities and Reynolds
// numbers. A single phase gives both phase weights the inlet's total weight.
template <class Pipe, int S, int N>
constexpr ElementLink<Pipe> kElementLinks[] = {
    {S, N, Phases::Any, &Of<&VQ_PIPEPRESCALC::P_OUT>, {&At<&Pipe::P_IN>, &At<&Pipe::P_OUT>}},
    {S + 1, N + 1, Phases::Any, &Of<&VQ_PIPEPRESCALC::VEL>, {&At<&Pipe::VEL_IN_ABS>, &At<&Pipe::VEL_ABS>}},
    {S + 2, N + 2, Phases::Single, &Of<&VQ_PIPEPRESCALC::MWL>, {&At<&Pipe::MW>, &At<&Pipe::MW>}},
    {S + 2, N + 3, Phases::Single, &Of<&VQ_PIPEPRESCALC::RHOL>, {&At<&Pipe::RHO_IN>, &At<&Pipe::RHO_OUT>}},
    {S + 2, N + 4, Phases::Other, &Of<&VQ_PIPEPRESCALC::MWL>, {&At<&Pipe::MWL>, &At<&Pipe::MWL_OUT>}},
    {S + 2, N + 5, Phases::Other, &Of<&VQ_PIPEPRESCALC::RHOL>, {&At<&Pipe::RHOL_IN>, &At<&Pipe::RHOL_OUT>}},
    {S + 3, N + 6, Phases::Any, &Of<&VQ_PIPEPRESCALC::VISL>, {&At<&Pipe::VISL_IN>, &At<&Pipe::VISL>}},
    {S + 4, N + 7, Phases::Single, &Of<&VQ_PIPEPRESCALC::MWV>, {&At<&Pipe::MW>, &At<&Pipe::MW>}},
    {S + 4, N + 8, Phases::Single, &Of<&VQ_PIPEPRESCALC::RHOV>, {&At<&Pipe::RHO_IN>, &At<&Pipe::RHO_OUT>}},
    {S + 4, N + 9, Phases::Other, &Of<&VQ_PIPEPRESCALC::MWV>, {&At<&Pipe::MWV>, &At<&Pipe::MWV_OUT>}},
    {S + 4, N + 10, Phases::Other, &Of<&VQ_PIPEPRESCALC::RHOV>, {&At<&Pipe::RHOV_IN>, &At<&Pipe::RHOV_OUT>}},
    {S + 5, N + 11, Phases::Any, &Of<&VQ_PIPEPRESCALC::VISG>, {&At<&Pipe::VISG_IN>, &At<&Pipe::VISG>}},
    {S + 6, N + 12, Phases::Any, &Of<&VQ_PIPEPRESCALC::SIGMA1>, {&At<&Pipe::SIGMA1_IN>, &At<&Pipe::SIGMA1>}},
    {S + 7, N + 13, Phases::Any, &Of<&VQ_PIPEPRESCALC::REYNO>, {&At<&Pipe::REYNO_IN_ABS>, &At<&Pipe::REYNO_ABS>}},
    {S + 8, N + 14, Phases::Any, &Of<&VQ_PIPEPRESCALC::FTP>, {&At<&Pipe::FTP_IN>, &At<&Pipe::FTP>}},
    {S + 9, N + 15, Phases::Any, &Of<&VQ_PIPEPRESCALC::LFVOL>, {&At<&Pipe::LFVOL_IN>, &At<&Pipe::LFVOL>}},
    {S + 10, N + 16, Phases::Any, &Of<&VQ_PIPEPRESCALC::DP_FR>, {&At<&Pipe::DP_FR_IN>, &At<&Pipe::DP_FR_OUT>}},
    {S + 11, N + 17, Phases::Any, &Of<&VQ_PIPEPRESCALC::DP_ELV>, {&At<&Pipe::DP_ELV_IN>, &At<&Pipe::DP_ELV_OUT>}},
    {S + 12, N + 18, Phases::Any, &Of<&VQ_PIPEPRESCALC::DP_ACC>, {&At<&Pipe::DP_ACC_IN>, &At<&Pipe::DP_ACC_OUT>}},
};

// Where a pipe's plug-flow delay, pressure-drop and polymer statements stand: the group, the
// number of the first name and the labels of the run-time blocks.
struct BlockNumbers {
  int group;
  int name;
  const char* labels[5];
};

// Hours in model time units, and the elapsed model time in hours (the constant is the double
// nearest 1/3600).
template <class Pipe>
Expr Hourly(Pipe& m) {
  return I(3600) / m.TIMESCALER;
}
template <class Pipe>
Expr Hours(Pipe& m) {
  return TIME() * (0.0002777777777777778 * m.TIMESCALER);
}

// The plug-flow delay, after the run-mode call: VCUM integrates the absolute flow (never below
// EPS), VCUM_OLD is VCUM as it was TAU hours ago, so TAU is the plug-flow residence time; before
// TAU hours have passed the volume that passed before the start counts at the start flow FVOL0.
// Names run from n.name + 1, the call's being n.name.
template <class Pipe>
void PlugFlowDelay(EquationSink& s, Pipe& m, const BlockNumbers& n) {
  const int g = n.group;
  auto eq = [&](int k, const Expr& residual) { s.eq(g, EquationName(n.name + k), residual); };
  s.If(n.labels[0], Cmp(9, abs(m.FVOL), *m.EPS));
  eq(1, m.FVOL_ABS - abs(m.FVOL));
  s.Else();
  eq(2, m.FVOL_ABS - *m.EPS);
  s.EndIf();
  s.If(n.labels[1], Cmp(10, abs(R(-1.0) + m.SOLMODE), R(1e-05)));
  eq(3, der(m.VCUM) + m.VCUM);
  s.Else();
  eq(4, der(m.VCUM) * Hourly(m) - m.FVOL_ABS);
  s.EndIf();
  eq(5, m.VCUM_OLD - DELAY(m.VCUM, m.TAU * Hourly(m)));
  s.If(n.labels[2], Cmp(10, Hours(m), *m.EPS));
  eq(6, m.FVOL0 - m.FVOL_ABS);
  s.Else();
  eq(7, m.FVOL0 - DELAY(m.FVOL_ABS, TIME()));
  s.EndIf();
  s.If(n.labels[3], Cmp(9, Hours(m), m.TAU));
  eq(8, m.V + (m.VCUM_OLD - m.VCUM));
  s.Else();
  s.If(n.labels[4], Cmp(9, m.FVOL0, *m.EPS));
  eq(9, m.V - ((m.VCUM - m.VCUM_OLD) + m.FVOL0 * (m.TAU - Hours(m))));
  s.Else();
  eq(10, m.TAU - m.V / *m.EPS);
  s.EndIf();
  s.EndIf();
  for (VQ_StringSetIter c(s.Value(m.ComponentList().Components())); c.Next();) {
    const char* i = s.Value(c);
    eq(11, m.ZDELAY(i) - DELAY(m.Z_IN(i), m.TAU * Hourly(m)));
  }
  eq(12, m.HDELAY - DELAY(m.H_IN, m.TAU * Hourly(m)));
}

// The port pressures and the pressure drop, from group n.group and name n.name: each element's
// drop (in reverse flow friction and acceleration change sign, elevation keeps it), the pipe's
// averages, the closure by the flow mode, the outlet mass density and the erosion velocity. The
// ports' pressures and the inlet flow are the pipe's own members or its ports'.
template <class Pipe>
void PressureDrop(EquationSink& s, Pipe& m, const BlockNumbers& n, bool reverse, VQ_VarParam& inletP,
                  VQ_VarParam& outletP, VQ_VarParam& inletF) {
  auto eq = [&](int dg, int k, const Expr& residual) { s.eq(n.group + dg, EquationName(n.name + k), residual); };
  eq(0, 0, outletP + (m.P_DROPR - inletP));
  auto forward = [&](int k) {
    eq(1, k, m.PDROP1 - ((m.DP_FR_IN + m.DP_ELV_IN) + m.DP_ACC_IN));
    eq(1, k + 1, m.PDROP2 - ((m.DP_FR_OUT + m.DP_ELV_OUT) + m.DP_ACC_OUT));
  };
  if (reverse) {
    s.If(n.labels[0], Cmp(11, inletF, I(0)));
    forward(1);
    s.Else();
    eq(1, 3, -(m.PDROP1 + ((m.DP_FR_IN - m.DP_ELV_IN) + m.DP_ACC_IN)));
    eq(1, 4, -(m.PDROP2 + ((m.DP_FR_OUT - m.DP_ELV_OUT) + m.DP_ACC_OUT)));
    s.EndIf();
  } else {
    forward(5);
  }
  eq(2, 7, m.P_DROP - 0.5 * (m.PDROP1 + m.PDROP2));
  auto mean = [&](VQ_VarParam& in, VQ_VarParam& out) { return 0.5 * (in + out); };
  auto averages = [&](int k) {
    eq(3, k, m.DP_FR - mean(m.DP_FR_IN, m.DP_FR_OUT));
    eq(3, k + 1, m.DP_ACC - mean(m.DP_ACC_IN, m.DP_ACC_OUT));
    eq(3, k + 2, m.DP_ELV - mean(m.DP_ELV_IN, m.DP_ELV_OUT));
  };
  if (reverse) {
    s.If(n.labels[1], Cmp(11, inletF, I(0)));
    averages(8);
    s.Else();
    eq(3, 11, m.DP_FR + mean(m.DP_FR_IN, m.DP_FR_OUT));
    eq(3, 12, m.DP_ACC + mean(m.DP_ACC_IN, m.DP_ACC_OUT));
    eq(3, 13, m.DP_ELV - mean(m.DP_ELV_IN, m.DP_ELV_OUT));
    s.EndIf();
  } else {
    averages(14);
  }
  // A pressure-driven pipe without reverse flow holds its drop at the elevation drop while the
  // pressure difference is no greater.
  if (reverse) {
    eq(4, 17, m.P_DROP - m.P_DROPR);
  } else if (s.Decide("PDRIVEN", s.Value(*m.PDRIVEN))) {
    s.If(n.labels[2], Cmp(9, m.P_DROPR, m.DP_ELV));
    eq(4, 18, m.P_DROP - m.P_DROPR);
    s.Else();
    eq(4, 19, m.P_DROP - m.DP_ELV);
    s.EndIf();
  } else {
    eq(4, 20, m.P_DROP - m.P_DROPR);
  }
  eq(5, 21, m.RHOM_OUT - m.RHO_OUT * m.MW);
  eq(6, 22, m.ERO_VEL * sqrt(m.RHOM_OUT) - *m.CERO_VEL);
}

}  // namespace vq_pipe
