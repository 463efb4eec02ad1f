// The reactor's assignments: the globals, then the body between the two passes of the index-set
// block, ending in the statements of the run mode chosen.
#include "pvc_assign.h"

void VQ_PVC::AssignValues(Assigner& A) {
  using namespace pvc_assign;
  Globals(A, *this);
  A.TwoPass([&] { IndexSets(A, *this); },
            [&] {
              Species(A, *this);
              Options(A, *this);
              Holdups(A, *this);
              Grid(A, *this);
              Switches(A, *this);
              Kinetics(A, *this);
              Initiators(A, *this);
              Choices(A, *this);
              Presets(A, *this);
              Jacket(A, *this);
              Custom(A, *this);
              if (Is(INIT_MODE, "Yes")) {
                Initialising(A, *this);
              } else {
                Running(A, *this);
                HeatTransfer(A, *this);
              }
            });
}
