// Ties of a property sub-model's members to the container's own, written as a table: each row
// is one statement whose equation is the sub-model's member minus the own member. A row of two
// arrays ties, one equation each, the members of the sub-model's list that the own list also
// holds, in the sub-model's order. Statements are named "VQ_Eqn" and their running number.
//
//   PropertyTies(s, flash.ComponentList().Components().v(), components, 1, 1)
//       (flash.Temperature(), TA)(flash.Composition(), Z)(flash.VapourFraction(), VFA);
#pragma once
#include <string>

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
    for (VQ_StringSetIter c = Common(); c.Next();) Tie(sub(m_sink.Value(c)), own(m_sink.Value(c)));
    return Next();
  }

 private:
  VQ_StringSetIter Common() const;
  void Tie(VQ_VarParam& sub, VQ_VarParam& own);
  PropertyTies& Next();

  EquationSink& m_sink;
  const WVValue& m_subList;
  const WVValue& m_ownList;
  int m_group, m_number;
  Groups m_groups;
  std::string m_name;
};
