#include "ties.h"

#include "helpers.h"

PropertyTies::PropertyTies(EquationSink& s, const WVValue& subList, const WVValue& ownList, int group, int number,
                           Groups groups)
    : m_sink(s), m_subList(subList), m_ownList(ownList), m_group(group), m_number(number), m_groups(groups) {
  m_name = EquationName(m_number, m_room);
}

PropertyTies& PropertyTies::operator()(VQ_VarParam& sub, VQ_VarParam& own) {
  Tie(sub, own);
  return Next();
}

PropertyTies& PropertyTies::Equation(const Expr& residual) {
  m_sink.eq(m_group, m_name, residual);
  return Next();
}

VQ_StringSetIter PropertyTies::Common() const { return ::Common(m_subList, m_ownList); }

const std::vector<PropertyTies::Pair>& PropertyTies::Pairs() {
  if (m_paired) return m_pairs;
  const std::vector<std::string>& subs = m_subList.Texts();
  m_pairs.reserve(subs.size());
  for (std::size_t k = 0; k < subs.size(); ++k) {
    const long j = m_ownList.FindText(subs[k].c_str());
    if (j >= 0) m_pairs.push_back({static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(j)});
  }
  m_paired = true;
  return m_pairs;
}

void PropertyTies::Tie(VQ_VarParam& sub, VQ_VarParam& own) { m_sink.eq(m_group, m_name, sub - own); }

PropertyTies& PropertyTies::Next() {
  if (m_groups == kGroupPerRow) ++m_group;
  m_name = EquationName(++m_number, m_room);
  return *this;
}
