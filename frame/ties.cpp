#include "ties.h"

#include "helpers.h"

PropertyTies::PropertyTies(EquationSink& s, const WVValue& subList, const WVValue& ownList, int group, int number,
                           Groups groups)
    : m_sink(s), m_subList(subList), m_ownList(ownList), m_group(group), m_number(number), m_groups(groups) {
  m_name = "VQ_Eqn" + std::to_string(m_number);
}

PropertyTies& PropertyTies::operator()(VQ_VarParam& sub, VQ_VarParam& own) {
  Tie(sub, own);
  return Next();
}

PropertyTies& PropertyTies::Equation(const Expr& residual) {
  m_sink.eq(m_group, m_name.c_str(), residual);
  return Next();
}

VQ_StringSetIter PropertyTies::Common() const { return ::Common(m_subList, m_ownList); }

void PropertyTies::Tie(VQ_VarParam& sub, VQ_VarParam& own) { m_sink.eq(m_group, m_name.c_str(), sub - own); }

PropertyTies& PropertyTies::Next() {
  if (m_groups == kGroupPerRow) ++m_group;
  m_name = "VQ_Eqn" + std::to_string(++m_number);
  return *this;
}
