// What the tests of the polymerisation kinetics share: each statement group's counted non-zeros,
// how often an equation was built, and an equation's tokens as text.
#pragma once
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "relief_support.h"

// Per statement group, the non-zeros of each counted instance, in order.
inline std::map<int, std::vector<int>> CountedByGroup(const VQ_ModelType& m, int groupBase) {
  std::map<int, std::vector<int>> out;
  int g = -1;
  for (const auto& ev : m.CountEvents()) {
    if (ev.kind == VQ_CountEvent::Group) {
      g = ev.group - groupBase;
      out[g].push_back(0);
    } else if (ev.kind == VQ_CountEvent::NonZero && g >= 0) {
      ++out[g].back();
    }
  }
  return out;
}
template <class M>
std::map<int, std::vector<int>> CountedByGroup(const M& m) {
  return CountedByGroup(m, m.GroupBase());
}

inline int TimesBuilt(const VQ_ModelType& m, const std::string& name) {
  int n = 0;
  while (FindEquation(m, name, n)) ++n;
  return n;
}

// An equation's tokens as text: operators by code, constants with their kind, terms by path.
inline std::vector<std::string> Stream(const VQ_ModelType& m, const std::string& name, int nth = 0) {
  std::vector<std::string> out;
  const VQ_RecordedEquation* e = FindEquation(m, name, nth);
  if (!e) return {"(not built)"};
  for (std::size_t k = e->begin; k < e->end; ++k) {
    const VQ_Token& t = m.Tokens()[k];
    char real[40];
    std::snprintf(real, sizeof real, "%.17g", t.x);
    switch (t.kind) {
      case VQ_Token::Op: out.push_back("op" + std::to_string(t.i)); break;
      case VQ_Token::Int: out.push_back("i" + std::to_string(t.i)); break;
      case VQ_Token::Real: out.push_back(std::string("r") + real); break;
      case VQ_Token::Var: out.push_back(static_cast<const VQ_VarParam*>(t.p)->Path()); break;
      default: out.push_back("?");
    }
  }
  return out;
}
