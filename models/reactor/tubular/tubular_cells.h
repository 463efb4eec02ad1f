// The cell count of the tubular reactor's coolant models.
#pragma once
#include "kelbrin.h"

// The host's integer parameter, 1 until set: every coolant model needs at least one cell, so a
// container run with its defaults is a reactor of one cell rather than one the equations refuse.
class VQ_TUBRX_CELLCOUNT : public VQ_INTEGERPARAMETER {
 public:
  explicit VQ_TUBRX_CELLCOUNT(bool flag = true) : VQ_INTEGERPARAMETER(flag, 1) {}
  VQ_TUBRX_CELLCOUNT& operator*() { return *this; }
};
