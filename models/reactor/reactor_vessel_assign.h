// An assignment that the reactor vessels make alike.
#pragma once
#include "assign.h"
#include "helpers.h"

namespace vq_reactor {

// Every element of x over the component list starts at 1/n, n read for each element; an empty
// list assigns nothing and divides by nothing.
template <class M, class A>
void EvenOverComponents(Assigner& assigner, int n, A& x, M& m) {
  const WVValue& components = m.ComponentList().Components().v();
  x.ForEachOver(components, [&](VQ_REALVARIABLE& e) { assigner.val(n, e, 1.0 / SizeOfSet(components)); });
}

}  // namespace vq_reactor
