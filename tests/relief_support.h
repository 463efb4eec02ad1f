// Helpers of the relief-model tests: counting and building apart, so that a test can change a
// value between them, and the number of equations a model built under each name.
#pragma once
#include <string>
#include <vector>

#include "support.h"

// A container taken through dims, one round of assignments and the counting pass.
struct Counted {
  int equations = 0;
  int nonZeros = 0;
};

inline Counted CountOnly(VQ_ModelType& m) {
  VQ_ModelType::m_trace = true;
  m.SetDims();
  vq_runtime::BeginRound();
  m.ExecuteAssignments(1, 0);
  Counted c;
  c.equations = m.SetUpEquations();
  c.nonZeros = m.m_nonZeroTotal;
  return c;
}

// The building pass into a pattern with room to spare, so that a pass that builds more than was
// counted is caught by the model, not by the pattern's end.
inline int BuildOnly(VQ_ModelType& m) {
  std::vector<int> rows(4096), columns(4096);
  int* p = rows.data();
  int* q = columns.data();
  m.SetPatternLimits(rows.data() + rows.size(), columns.data() + columns.size());
  return m.JacPattern(p, q, nullptr);
}

inline std::vector<std::string> BuiltNames(const VQ_ModelType& m) {
  std::vector<std::string> out;
  for (const auto& e : m.Equations()) out.push_back(e.equation->Name() + e.equation->Suffix());
  return out;
}

inline bool Built(const VQ_ModelType& m, const std::string& name) { return FindEquation(m, name) != nullptr; }

inline bool ErrorMentions(const VQ_ModelType& m, const std::string& text) {
  for (const auto& e : m.Errors())
    if (e.find(text) != std::string::npos) return true;
  return false;
}
