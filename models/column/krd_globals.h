// The simulation-wide globals that the side-stripper reboiler and the refinery-column stage declare
// alike: their member rows, registered first and in this order, and the 31 assignments that set
// them. Both containers number these statements 1 to 31.
#pragma once
#include "assign.h"
#include "container.h"

#define VQ_KRD_GLOBAL_MEMBERS(ROW)                                                \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_PL, nullptr)                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_PU, nullptr)                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_VL, nullptr)                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_VU, nullptr)                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, DELTA_T, nullptr)                                 \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, F_MAX, "Flow rate upper limit (kmol/hr)")         \
  ROW(GLOBAL, VQ_REALPARAMETER, F_MIN, nullptr)                                   \
  ROW(GLOBAL, VQ_TIMESCALERPARAMETER, GLOBALTIMESCALER, "Seconds per model time unit") \
  ROW(GLOBAL, VQ_REALPARAMETER, LARGE, nullptr)                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, ONE, nullptr)                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MAX, "Pressure upper limit (bar)")              \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")              \
  ROW(GLOBAL, VQ_REALPARAMETER, PI, nullptr)                                      \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")             \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")             \
  ROW(GLOBAL, VQ_TEMPERATURE, TAMB, "Ambient Temperature")                        \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF1, nullptr)                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF12, nullptr)                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF13, nullptr)                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF18, nullptr)                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF2, nullptr)                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF6, nullptr)                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF8, nullptr)                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, UEC1, nullptr)                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, UEC4, nullptr)                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, UEC6, nullptr)                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, UEC7, nullptr)                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, V_HEEL, nullptr)                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, ZERO, nullptr)

// Statements 1 to 31. DEL_VU takes DEL_VL's value and PI six decimals, as the column has always had.
template <class M>
void AssignKrdGlobals(Assigner& A, M& m) {
  struct Row {
    int n;
    VQ_Global<VQ_REALPARAMETER> M::*global;
    double value;
  };
  static const Row kRows[] = {
      {1, &M::DEL_PL, 0.0001},    {2, &M::DEL_PU, 5.0},      {3, &M::DEL_VL, -0.005},    {4, &M::DEL_VU, -0.005},
      {5, &M::DELTA_T, 5.0},      {6, &M::EPS, 1e-05},       {7, &M::F_MAX, 1000000.0},  {8, &M::F_MIN, 0.0},
      {10, &M::LARGE, 1e+30},     {11, &M::ONE, 1.0},        {12, &M::P_MAX, 500.0},     {13, &M::P_MIN, 1e-05},
      {14, &M::PI, 3.141593},     {15, &M::T_MAX, 9726.85},  {16, &M::T_MIN, -253.15},   {19, &M::UCF1, 3600.0},
      {20, &M::UCF12, 273.15},    {21, &M::UCF13, 0.0001},   {22, &M::UCF18, 1000000.0}, {23, &M::UCF2, 1000.0},
      {24, &M::UCF6, 0.0036},     {25, &M::UCF8, 1e-05},     {26, &M::UEC1, 9.80665},    {27, &M::UEC4, 8.31433},
      {28, &M::UEC6, 1.2747e-08}, {29, &M::UEC7, 0.2104},    {30, &M::V_HEEL, -0.001},   {31, &M::ZERO, 0.0}};
  for (const Row& g : kRows) {
    if (g.n == 10) A.val(9, *m.GLOBALTIMESCALER, 3600.0);
    if (g.n == 19) {
      A.val(17, *m.TAMB, 10.0);
      A.spec(18, *m.TAMB, VQ_SPEC_FIXED);
    }
    A.val(g.n, *(m.*g.global), g.value);
  }
}
