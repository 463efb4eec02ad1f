// What the lumped pipes state alike: the phase texts, the index-set statements that give one
// property-model pair its element by the phase text, and the links of the two pressure-drop
// elements, element 1 at the inlet conditions and element 2 at the outlet's.
#pragma once
#include <cstddef>

#include "assign.h"
#include "helpers.h"
#include "models/pipe/pipeprescalc.h"
#include "sink.h"
#include "ties.h"

namespace vq_pipe {

constexpr char kVapourOnly[] = "Vapor-Only", kLiquidOnly[] = "Liquid-Only", kVapourLiquid[] = "Vapor-Liquid",
               kThreePhase[] = "Vapor-Liquid-Liquid", kLiquidFreeWater[] = "Liquid-FreeWater",
               kVapourLiquidFreeWater[] = "Vapor-Liquid-FreeWater";

// An index-set statement: the set holds 1 when the phases name its property model.
template <class Pipe>
struct Selection {
  int number;
  VQ_INTEGERSET Pipe::*set;
  const char* phases;
};
template <class Pipe, std::size_t N>
void SelectModels(Assigner& A, Pipe& m, const char* phases, const Selection<Pipe> (&rows)[N]) {
  for (const Selection<Pipe>& r : rows) A.set(r.number, m.*r.set, VQ_IntSetValue(1, SameText(phases, r.phases) ? 1 : 0));
}

// The mixture formulas of the pipes' phase statements, as the models write them: a mixture's
// weight from its phases, its molar density, a liquid's property from its two liquids in the
// proportion beta, and a liquid's density from its two liquids'.
inline Expr MixtureWeight(VQ_VarParam& mw, VQ_VarParam& lf, VQ_VarParam& mwl, VQ_VarParam& vf, VQ_VarParam& mwv) {
  return mw - (lf * mwl + vf * mwv);
}
inline Expr MixtureDensity(VQ_VarParam& rho, VQ_VarParam& lf, VQ_VarParam& rhol, VQ_VarParam& vf, VQ_VarParam& rhov) {
  return 1.0 - rho * (lf / rhol + vf / rhov);
}
inline Expr LiquidSplit(VQ_VarParam& x, VQ_VarParam& beta, VQ_VarParam& x1, VQ_VarParam& x2) {
  return x - (beta * x1 + (1 - beta) * x2);
}
inline Expr LiquidDensity(VQ_VarParam& rhol, VQ_VarParam& beta, VQ_VarParam& rhol1, VQ_VarParam& rhol2) {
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

}  // namespace vq_pipe
