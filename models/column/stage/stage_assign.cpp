// The stage's assignments: the globals, then the body between the two passes of its index sets.
#include "stage_assign.h"

using namespace stage_assign;

// The globals come first because the body reads through them: Defaults takes DEL_VL at 87, and the
// temperature bounds take T_MAX and T_MIN.
void VQ_STAGE::AssignValues(Assigner& A) {
  Globals(A, *this);
  // The index sets depend on options the body writes, such as NHYPASS at 84 and STAGETYPE at 265,
  // so they are worked out again from the values it leaves.
  A.TwoPass([&] { IndexSets(A, *this); },
            [&] {
              Defaults(A, *this);
              Hydraulics(A, *this);
              Trays(A, *this);
              Compositions(A, *this);
              Feeds(A, *this);
              Subcooling(A, *this);
              Electrolyte(A, *this);
              External(A, *this);
              Settings(A, *this);
              Duty(A, *this);
              FeedFlashes(A, *this);
            });
}

namespace stage_assign {

namespace {
// `global` picks one of the stage's references to a global. RealGlobals dereferences it once more
// to reach the parameter itself.
struct RealGlobal {
  int n;
  VQ_Global<VQ_REALPARAMETER> S::*global;
  double value;
};
// Rows stay in ascending number order because RealGlobals walks them as they stand. 10, 11, 20 and
// 21 are absent because Globals writes them itself.
const RealGlobal kRealGlobals[] = {
    {2, &S::DEL_PL, 0.0001},    {3, &S::DEL_PU, 5.0},      {4, &S::DEL_VL, -0.005},   {5, &S::DEL_VU, -0.005},
    {6, &S::DELTA_T, 5.0},      {7, &S::EPS, 1e-05},       {8, &S::F_MAX, 1000000.0}, {9, &S::F_MIN, 0.0},
    {12, &S::KTC, 100.0},       {13, &S::LARGE, 1e+30},    {14, &S::ONE, 1.0},        {15, &S::P_MAX, 500.0},
    {16, &S::P_MIN, 1e-05},     {17, &S::PI, 3.141593},    {18, &S::T_MAX, 9726.85},  {19, &S::T_MIN, -253.15},
    {22, &S::TOL_MCP, 1e-10},   {23, &S::UCF1, 3600.0},    {24, &S::UCF12, 273.15},   {25, &S::UCF13, 0.0001},
    {26, &S::UCF18, 1000000.0}, {27, &S::UCF2, 1000.0},    {28, &S::UCF6, 0.0036},    {29, &S::UCF8, 1e-05},
    {30, &S::UEC1, 9.80665},    {31, &S::UEC4, 8.31433},   {32, &S::UEC6, 1.2747e-08}, {33, &S::UEC7, 0.2104},
    {34, &S::V_HEEL, -0.001},   {35, &S::ZERO, 0.0}};

// The real globals numbered from `first` to `last`, in number order.
void RealGlobals(Assigner& A, S& m, int first, int last) {
  // Both ends are included, so 2 to 9 runs eight rows.
  for (const RealGlobal& g : kRealGlobals)
    if (g.n >= first && g.n <= last) A.val(g.n, *(m.*g.global), g.value);
}
}  // namespace

void Globals(Assigner& A, S& m) {
  A.val(1, *m.ADVERSION, "10.2");
  RealGlobals(A, m, 2, 9);
  A.val(10, *m.GLOBALLIQHEAD, "No");
  A.val(11, *m.GLOBALTIMESCALER, 3600.0);
  RealGlobals(A, m, 12, 19);
  A.val(20, *m.TAMB, 10.0);
  A.spec(21, *m.TAMB, VQ_SPEC_FIXED);
  RealGlobals(A, m, 22, 35);
}

}  // namespace stage_assign
