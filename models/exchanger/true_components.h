// A side or stream whose chemistry works on true components flashes its liquid and its two phases
// with the electrolyte models (PELIQ, PEFLASH2), which take the place of the models its polymer
// ties address (PLIQ, PFLASH2): a missing one says what gives it back.
#pragma once
#include <string>

#include "registry.h"

namespace exchanger {

// Element 1 of a property model array that a polymer tie reads; where true components replace
// the array's model (`replaced`) and the flashes are on them, its line says what the user changes.
template <class M, class A>
auto* PolymerModel(EquationSink& s, M& m, A& array, bool replaced) {
  if (!replaced || !SameText(m.TRUECOMPS.v(), "Yes")) return s.Element(array, 1);
  return s.ElementMadeBy(
      [&] {
        return "true components replace its model by an electrolyte one: it needs the components flashed as given "
               "(--component-option TRUE-COMP=No) or no polymer properties (" +
               m.POLYMERPROP.Path() + "=No)";
      },
      array, 1);
}

}  // namespace exchanger
