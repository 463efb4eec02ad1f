// The simulation-wide globals that the side-stripper reboiler and the refinery-column stage declare
// alike: their member rows, registered first and in this order, and the 31 assignments that set
// them. Both containers number these statements 1 to 31. The reflux drum declares the same globals
// but for the vapour's pressure limits, and numbers their statements from 1.
#pragma once
#include "assign.h"
#include "container.h"

#define VQ_KRD_GLOBAL_MEMBERS(ROW)                                                \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_PL, nullptr)                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_PU, nullptr)                                  \
  VQ_KRD_LIQUID_GLOBAL_MEMBERS(ROW)

#define VQ_KRD_LIQUID_GLOBAL_MEMBERS(ROW)                                         \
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

// The liquid vessel's globals, statements `first` to `first` + 28 in member order, the time
// scaler and the ambient temperature (with its specification) among them. PI takes six decimals,
// as the column has always had.
template <class M>
void AssignKrdLiquidGlobals(Assigner& A, M& m, int first) {
  struct Row {
    int at;  // counted from `first`
    VQ_Global<VQ_REALPARAMETER> M::*global;
    double value;
  };
  static const Row kRows[] = {
      {0, &M::DEL_VL, -0.005},    {1, &M::DEL_VU, -0.005},    {2, &M::DELTA_T, 5.0},      {3, &M::EPS, 1e-05},
      {4, &M::F_MAX, 1000000.0},  {5, &M::F_MIN, 0.0},        {7, &M::LARGE, 1e+30},      {8, &M::ONE, 1.0},
      {9, &M::P_MAX, 500.0},      {10, &M::P_MIN, 1e-05},     {11, &M::PI, 3.141593},     {12, &M::T_MAX, 9726.85},
      {13, &M::T_MIN, -253.15},   {16, &M::UCF1, 3600.0},     {17, &M::UCF12, 273.15},    {18, &M::UCF13, 0.0001},
      {19, &M::UCF18, 1000000.0}, {20, &M::UCF2, 1000.0},     {21, &M::UCF6, 0.0036},     {22, &M::UCF8, 1e-05},
      {23, &M::UEC1, 9.80665},    {24, &M::UEC4, 8.31433},    {25, &M::UEC6, 1.2747e-08}, {26, &M::UEC7, 0.2104},
      {27, &M::V_HEEL, -0.001},   {28, &M::ZERO, 0.0}};
  for (const Row& g : kRows) {
    if (g.at == 7) A.val(first + 6, *m.GLOBALTIMESCALER, 3600.0);
    if (g.at == 16) {
      A.val(first + 14, *m.TAMB, 10.0);
      A.spec(first + 15, *m.TAMB, VQ_SPEC_FIXED);
    }
    A.val(first + g.at, *(m.*g.global), g.value);
  }
}

// Statements 1 to 31: the vapour's pressure limits, then the liquid vessel's globals from 3.
template <class M>
void AssignKrdGlobals(Assigner& A, M& m) {
  A.val(1, *m.DEL_PL, 0.0001);
  A.val(2, *m.DEL_PU, 5.0);
  AssignKrdLiquidGlobals(A, m, 3);
}
