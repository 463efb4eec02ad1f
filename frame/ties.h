// Ties of a property sub-model's members to the container's own, written as a table: each row
// is one statement whose equation is the sub-model's member minus the own member. A row of two
// arrays ties, one equation each, the members of the sub-model's list that the own list also
// holds, in the sub-model's order. Statements are named "VQ_Eqn" and their running number.
//
//   PropertyTies(s, flash.ComponentList().Components().v(), components, 1, 1)
//       (flash.Temperature(), TA)(flash.Composition(), Z)(flash.VapourFraction(), VFA);
//
// A container that holds its sub-models in zero-or-one arrays writes its ties as rows of
// vq_frame::TieRow (below): each row names the array, its condition and the two members.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "corvane.h"
#include "sink.h"

class PropertyTies {
 public:
  // Whether each row takes the next group, or all rows share the first one.
  enum Groups { kGroupPerRow, kOneGroup };

  PropertyTies(EquationSink& s, const WVValue& subList, const WVValue& ownList, int group, int number,
               Groups groups = kGroupPerRow);
  PropertyTies(const PropertyTies&) = delete;
  PropertyTies& operator=(const PropertyTies&) = delete;

  PropertyTies& operator()(VQ_VarParam& sub, VQ_VarParam& own);
  // A row that is no tie but takes its place in the numbering (a member fixed at a value).
  PropertyTies& Equation(const Expr& residual);

  template <class A, class B>
  PropertyTies& operator()(VQ_ARRAY_S<A>& sub, VQ_ARRAY_S<B>& own) {
    // Arrays whose elements were made for the two lists themselves are taken by position.
    const std::vector<VQ_Type*>* subs = sub.ElementsOver(m_subList);
    const std::vector<VQ_Type*>* owns = own.ElementsOver(m_ownList);
    if (subs && owns) {
      for (const Pair& p : Pairs()) Tie(static_cast<A&>(*(*subs)[p.sub]), static_cast<B&>(*(*owns)[p.own]));
    } else {
      for (VQ_StringSetIter c = Common(); c.Next();) Tie(sub(m_sink.Value(c)), own(m_sink.Value(c)));
    }
    return Next();
  }

 private:
  // Positions of a member of both lists, in the sub-model's list and in the own one.
  struct Pair {
    std::uint32_t sub, own;
  };
  VQ_StringSetIter Common() const;
  const std::vector<Pair>& Pairs();  // the members Common() runs over, found once for every row
  void Tie(VQ_VarParam& sub, VQ_VarParam& own);
  PropertyTies& Next();

  EquationSink& m_sink;
  const WVValue& m_subList;
  const WVValue& m_ownList;
  int m_group, m_number;
  Groups m_groups;
  std::string m_room;  // the row's name, when it is not one made in advance
  const char* m_name;
  std::vector<Pair> m_pairs;
  bool m_paired = false;
};

namespace vq_frame {

// One row of a container M's tie table: statement `number` ties a member of element 1 of a
// zero-or-one sub-model array to a member of M, or of one of M's ports. The row is emitted when
// its condition holds (the test under which the assignments give the array its element 1, made
// again by every row); two arrays tie the members of the sub-model's list that the holder's list
// (M's own, or the port's) also holds. Rows are made by Tie and walked by WalkTies.
template <class M>
struct TieRow {
  using Holds = bool (*)(EquationSink& s, M& m);
  int number;
  Holds holds;
  void (*link)(EquationSink& s, M& m, int element, int group, int number);
};

namespace ties {
template <class P>
struct MemberPointer;
template <class C, class T>
struct MemberPointer<T C::*> {
  using Class = C;
};

// Along a path of member pointers from h: the member at its end, and the object that holds it.
template <auto P, auto... Ps, class H>
auto& Reach(H& h) {
  if constexpr (sizeof...(Ps) == 0) return h.*P;
  else return Reach<Ps...>(h.*P);
}
template <auto P, auto... Ps, class H>
auto& HolderOf(H& h) {
  if constexpr (sizeof...(Ps) == 0) return h;
  else return HolderOf<Ps...>(h.*P);
}

// A missing element fails the pass (the sink names it) and emits nothing.
template <auto Array, auto Sub, auto... Own, class M>
void Link(EquationSink& s, M& m, int element, int group, int number) {
  auto* e = s.Element(m.*Array, element);
  if (!e) return;
  auto& holder = HolderOf<Own...>(m);
  PropertyTies(s, s.Value(static_cast<VQ_STRINGSET&>(e->ComponentList())),
               s.Value(static_cast<VQ_STRINGSET&>(holder.ComponentList())), group, number)(e->*Sub, Reach<Own...>(m));
}
}  // namespace ties

// The row of statement `number`: element 1 of the array Array, its member Sub tied to M's member
// Own, or to the member at the end of a path through one of M's ports (Own = &M::IN_F,
// &PORT::Z), over the port's list. Whether the tie runs over the components follows from the
// members: two arrays do, two single members do not, and a pair of one each does not compile.
//   Tie<&M::PVAP, &VQ_PROPS_VAP_ENTR::T, &M::T0>(47, Vapour)
template <auto Array, auto Sub, auto... Own>
constexpr auto Tie(int number, typename TieRow<typename ties::MemberPointer<decltype(Array)>::Class>::Holds holds) {
  using M = typename ties::MemberPointer<decltype(Array)>::Class;
  static_assert(sizeof...(Own) > 0, "a tie names the member it ties to");
  TieRow<M> row{number, holds, nullptr};
  row.link = &ties::Link<Array, Sub, Own...>;  // M from the pointer's type
  return row;
}

// The rows in order: each whose condition holds, once, in group(number), on element 1 (the loop
// [1 : 1] of a row that holds, written without making the one-member range each time). A run of
// rows under one test asks it once: the options cannot change within a pass, and the test is most
// of what a row costs where it does not hold.
template <class M, std::size_t N>
void WalkTies(EquationSink& s, M& m, const TieRow<M> (&rows)[N], int (*group)(int)) {
  typename TieRow<M>::Holds asked = nullptr;
  bool holds = false;
  for (const TieRow<M>& r : rows) {
    if (r.holds != asked) holds = (asked = r.holds)(s, m);
    if (holds) r.link(s, m, 1, group(r.number), r.number);
  }
}

// Whether the rows are numbered one after another from `first`.
template <class M, std::size_t N>
constexpr bool NumberedFrom(int first, const TieRow<M> (&rows)[N]) {
  for (std::size_t k = 0; k < N; ++k)
    if (rows[k].number != first + static_cast<int>(k)) return false;
  return true;
}

}  // namespace vq_frame
