// What makes a term that an equation holds and that does not exist: the runtime names the term, and
// the model library that states the equations may say after it what the user gives to make it.
#pragma once
#include <string>

class VQ_Containable;
class VQ_ModelType;

namespace vq_runtime {
// The clause after the line's "which does not exist" (": it needs ..."), or "" where it knows none.
using MissingHint = std::string (*)(VQ_ModelType& model, const VQ_Containable& term);
// Gives the runtime a library's hint, or none (null); returns the one it had.
MissingHint SetMissingHint(MissingHint hint);
}  // namespace vq_runtime
