// What makes a term that an equation holds and that does not exist: the runtime names the term, and
// the model library that states the equations may say after it what the user gives to make it.
#pragma once
#include <string>

class VQ_Containable;
class VQ_ModelType;

namespace vq_runtime {
// The clause after the line's "which does not exist" (": it needs ..."), or "" where it knows none.
using MissingHint = std::string (*)(VQ_ModelType& model, const VQ_Containable& term);
// A library's hint, given as it is loaded (on) and taken back as it is unloaded: the one given last
// of those not taken back is asked, whatever order libraries close in.
void SetMissingHint(MissingHint hint, bool on);
}  // namespace vq_runtime
