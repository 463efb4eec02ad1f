// Statements that the column's vessels share (the stage, the refinery stage, the reboilers and the
// reflux drum): the outer area of a vessel with two heads, the calls that limit a side draw, the
// state a draw port leaves with, and the relief outlets. Each block takes the container's own
// statement names, groups, call identifiers and members, so one block serves every container.
#pragma once
#include <span>
#include <string>

#include "helpers.h"
#include "kelbrin_models.h"
#include "sink.h"

namespace vq_column {

// The test by which a holder's assignments give a zero-or-one flash array its element 1, made
// again by every statement that reaches the element: the phases first, then the true-component
// switch where the phases have two flashes (TrueComps null: not tested).
template <class M, const char* Phases, const char* TrueComps>
bool FlashHolds(EquationSink& s, M& m) {
  if (!s.Is(m.VALIDPHASES, Phases)) return false;
  if constexpr (TrueComps == nullptr) return true;
  else return s.Is(m.TRUECOMPS, TrueComps);
}
constexpr char kTwoPhase[] = "Vapor-Liquid", kThreePhase[] = "Vapor-Liquid-Liquid",
               kFreeWater[] = "Vapor-Liquid-FreeWater", kYes[] = "Yes", kNo[] = "No";

// The vessel whose outer area is wanted: the area variable, PI, the diameter and the height.
struct Vessel {
  VQ_VarParam& area;
  VQ_VarParam& pi;
  VQ_VarParam& diam;
  VQ_VarParam& height;
};
// PI * DIAM * HT: the cylindrical shell.
Expr Shell(const Vessel& v);
// The statement of each head type, in the order the head type is tested: "Flat", "Elliptical",
// "Hemispherical".
using HeadNames = const char* const (&)[3];
// The shell plus the two heads, a factor times PI * DIAM * DIAM by the head type (compared without
// regard to case). A head type that is none of the three builds no row, and gives false.
bool HeadedArea(EquationSink& s, int g, const VQ_STRINGPARAMETER& headType, const Vessel& v, HeadNames names);

// A call statement of the container's call table: every draw call has the equation flag 0.
struct CallSite {
  const char* name;
  int group;
  int id;
  ProcedureMaker maker;
};

// A draw call of a container's call table (frame/call_table.h), as the draw blocks below take it.
template <class Calls, int N, class M>
CallSite DrawSite(M& m) {
  constexpr const auto& c = Calls::SiteOf(N);
  static_assert(c.flag == 0, "the shared draw blocks build draw calls with the flag 0");
  static const std::string name = EquationName(N);  // the row keeps the pointer
  return {name.c_str(), c.group, c.id, c.make(m)};
}
// The overflow call of one fluid (VQProc_PCHAIRX): the real 1.0, six inputs, an integer kind; its
// outputs the port's fraction and the overflow. A liquid passes VL, F_MAX, V_HEEL, V, DEL_VL,
// DEL_VU and the kind 1; the vapour P, F_MAX, P_MIN, P_MAX, DEL_PL, DEL_PU and the kind 0.
struct FluidLimit {
  VQ_VarParam* inputs[6];
  int kind;
};
void FluidDrawLimit(EquationSink& s, const CallSite& c, const FluidLimit& l, VQ_VarParam& fraction,
                    VQ_VarParam& overflow);
// The overflow call of one of two liquids (VQProc_PL12CHAIRX): the requested quantity (the real
// 1.0 when null), the drawn liquid's volume, the other's, F_MAX, V, the drawn liquid's lower
// limit and DEL_VU; its outputs the drawn quantity and the overflow.
struct PhaseLimit {
  VQ_VarParam* inputs[6];
};
void PhaseDrawLimit(EquationSink& s, const CallSite& c, VQ_VarParam* requested, const PhaseLimit& l,
                    VQ_VarParam& drawn, VQ_VarParam& overflow);

// The rows that give a draw port the state it leaves with, each its own statement:
//   Composition  PORT.Z(i) - x(i), i in PORT.ComponentList * components
//   Temperature  PORT.T - t
//   Pressure     PORT.P - p, or PORT.P - (p + head) with a head
//   Enthalpy     PORT.H - h
//   Volume       1.0 - PORT.V * rho
enum class Row : unsigned char { Composition, Temperature, Pressure, Enthalpy, Volume };
struct DrawRow {
  Row row;
  const char* name;
};
struct DrawState {
  VQ_ARRAY_S<VQ_MOLEFRACTION>* x;
  const WVValue* components;
  VQ_VarParam* t;
  VQ_VarParam* p;
  VQ_VarParam* head;  // or null
  VQ_VarParam* h;
  VQ_VarParam* rho;
};
void DrawRows(EquationSink& s, int g, VQ_MATERIALPORT& port, const DrawState& state, std::span<const DrawRow> rows);

// The draws named in a set of the container's own: each the multiport's connection of that name,
// in the set's order. A name that is no connection fails the pass naming it and builds nothing.
template <class Multiport, class F>
void ForDraws(EquationSink& s, Multiport& port, const WVValue& names, F&& draw) {
  for (VQ_StringSetIter d(names); d.Next();)
    if (auto* c = s.Element(port.CONNECTION, s.Value(d))) draw(s.Value(d), *c);
}

// The relief outlets carry the vessel's vapour at a fraction of one: seven statements, one group
// each from `group`, each built for every connection of RELIEF before the next begins. A null
// name leaves its row out (and its group empty).
struct Vapour {
  VQ_ARRAY_S<VQ_MOLEFRACTION>& y;
  const WVValue& components;
  VQ_VarParam& t;
  VQ_VarParam& p;
  VQ_VarParam& h;
  VQ_VarParam& rho;
};
void ReliefOutlets(EquationSink& s, VQ_VQ_MOMATERIALPORTR& relief, int group, const char* const (&names)[7],
                   const Vapour& v);

}  // namespace vq_column
