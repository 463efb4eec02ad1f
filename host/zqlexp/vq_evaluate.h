// Evaluation of recorded token streams with the current values of their terms, as the host does
// when it asks for residuals: every operator code, comparisons read as 9 >, 10 <, 11 >=, 12 <=,
// lists over their items, an iterator term as the member of its loop when the stream was built.
// A result that is not a finite number is returned as it is and reported with its equation and
// operator; nothing traps.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "vq_model.h"

struct VQ_Evaluation {
  double value = 0.0;
  // One line for each operator whose result stopped being a finite number, and for what the
  // stream cannot give a number for (a text, a procedure's output, a stream that ends early):
  // "VQ_Eqn9: sqrt (35) of -0.0203: domain error".
  std::vector<std::string> reports;
  bool finite() const;
};

// The stream of the k-th equation that the model recorded in its last build. A procedure
// equation has no stream of its own to evaluate: it is reported, its value NaN.
VQ_Evaluation VQ_EvaluateEquation(const VQ_ModelType& model, std::size_t k, double time = 0.0);
// The first recorded equation of that name (its suffix included, as "VQ_Eqn1[1]"); an unknown
// name is reported.
VQ_Evaluation VQ_EvaluateEquation(const VQ_ModelType& model, const std::string& name, double time = 0.0);
// The tokens [begin, end) of the model's stream, one expression, under a label for the reports.
VQ_Evaluation VQ_EvaluateTokens(const VQ_ModelType& model, std::size_t begin, std::size_t end,
                                const std::string& label, double time = 0.0);
