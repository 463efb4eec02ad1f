// Ties of the discretised pipes' node property models, as rows of vq_frame::TieRow: a member of
// element k of a property-model array tied to the pipe's member of a node, or to one of its
// ports. The inlet models tie to node 0 (their element is 1); the element models' element k
// ties to node k. Rows whose own side is a plain member or a port path use vq_frame::Tie.
#pragma once
#include "helpers.h"
#include "kelbrin_models.h"
#include "sink.h"
#include "ties.h"

namespace vq_pipe {

// The pipe's own side of a node tie: element `node` of a one-index array over the nodes.
template <auto Array>
struct AtNode {
  template <class Pipe>
  static VQ_VarParam* Get(EquationSink& s, Pipe& m, int node) {
    return s.Element(m.*Array, node);
  }
};

namespace node_ties {
// Node = 0: the inlet's node whatever the element; Node < 0: the element's own node.
template <auto Array, auto Sub, class Own, int Node, class Pipe>
void Link(EquationSink& s, Pipe& m, int element, int group, int number) {
  auto* e = s.Element(m.*Array, element);
  if (!e) return;
  VQ_VarParam* own = Own::Get(s, m, Node < 0 ? element : Node);
  if (own) s.eq(group, EquationName(number), Expr((*e).*Sub) - Expr(*own));
}

// A composition over the pipe's own list: the sub-model's fraction of c less the pipe's
// two-index array at (element, c).
template <auto Array, auto Sub, auto Own, class Pipe>
void Composition(EquationSink& s, Pipe& m, int element, int group, int number) {
  auto* e = s.Element(m.*Array, element);
  if (!e) return;
  const char* name = EquationName(number);
  for (VQ_StringSetIter c(s.Value(m.ComponentList().Components())); c.Next();) {
    const char* i = s.Value(c);
    auto* sub = s.Element((*e).*Sub, i);
    auto* own = s.Element(m.*Own, element, i);
    if (sub && own) s.eq(group, name, Expr(*sub) - Expr(*own));
  }
}
}  // namespace node_ties

// Statement `number`: Sub of the array's element tied to the pipe's member of node Node (or of
// the element's own node, Node = -1).
template <auto Array, auto Sub, class Own, int Node = -1>
constexpr auto NodeTie(int number, typename vq_frame::TieRow<typename vq_frame::ties::MemberPointer<decltype(Array)>::Class>::Holds holds) {
  using Pipe = typename vq_frame::ties::MemberPointer<decltype(Array)>::Class;
  return vq_frame::TieRow<Pipe>{number, holds, &node_ties::Link<Array, Sub, Own, Node, Pipe>};
}
// Statement `number`: the array element's composition tied, component by component of the
// pipe's list, to the pipe's composition of the same element.
template <auto Array, auto Sub, auto Own>
constexpr auto NodeComposition(int number, typename vq_frame::TieRow<typename vq_frame::ties::MemberPointer<decltype(Array)>::Class>::Holds holds) {
  using Pipe = typename vq_frame::ties::MemberPointer<decltype(Array)>::Class;
  return vq_frame::TieRow<Pipe>{number, holds, &node_ties::Composition<Array, Sub, Own, Pipe>};
}

// The node property models under the short names the pipes' tie tables use.
namespace models {
using Vap = VQ_PROPS_VAPOR;
using Liq = VQ_PROPS_LIQUID;
using Lwe = VQ_PROPS_LWE;
using F2 = VQ_PROPS_FLASH2;
using F2W = VQ_PROPS_FLASH2W;
using F3 = VQ_PROPS_FLASH3;
}  // namespace models

// The rows of one element, in order, in one group.
template <class Pipe, std::size_t N>
void LinkElement(EquationSink& s, Pipe& m, const vq_frame::TieRow<Pipe> (&rows)[N], int element, int group) {
  for (const vq_frame::TieRow<Pipe>& r : rows) r.link(s, m, element, group, r.number);
}

}  // namespace vq_pipe
