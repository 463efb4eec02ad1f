// The duty of each cell of a tubular reactor from the tube geometry, one coolant temperature and
// the mean of the process temperatures at the cell's two ends.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "kelbrin.h"
#include "registry.h"
#include "models/reactor/tubular/tubular_cells.h"
#include "types.h"

// The GLOBAL rows are reached through a dereference, as in *PI, unlike the plain members. T_CELL0
// stands apart from T_CELL because NPOINTS starts at 1, so the array has no element 0 to hold the
// inlet temperature.
#define VQ_TUBRX_TCOOL_MEMBERS(ROW)                                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, PI, nullptr)                                                      \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF6, nullptr)                                                    \
  ROW(MEMBER, VQ_TUBRX_CELLCOUNT, NPTS, "Number of cells")                                              \
  ROW(MEMBER, VQ_INTEGERSET, NPOINTS, nullptr)                                                    \
  ROW(MEMBER, VQ_TEMPERATURE, T_CELL0, "Process side inlet tempeature")                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_TEMPERATURE>, T_CELL, "Process side tempeature", NPOINTS)              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTHFLOW>, Q, "Process side duty", NPOINTS)                            \
  ROW(MEMBER, VQ_HEAT_TRANS_COEFF, U, "Heat transfer coefficient")                                \
  ROW(MEMBER, VQ_TEMPERATURE, T_COOL, "Coolant temperature")                                      \
  ROW(MEMBER, VQ_LENGTH, DIAM, "Reactor diameter")                                                \
  ROW(MEMBER, VQ_CONSTANT, NTUBE, "Number of tubes")                                              \
  ROW(MEMBER, VQ_LENGTH, L, "Reactor length")                                                     \
  ROW(MEMBER, VQ_LENGTH, DX, nullptr)

// Cell i spans the temperatures T_CELL(i - 1) and T_CELL(i), with T_CELL0 opening the first. With
// L 8 and NPTS 4, DX is 2, and cell 3 takes the mean of T_CELL(2) and T_CELL(3). Q is positive
// when that mean lies above T_COOL.
class VQ_TUBRX_TCOOL : public VQ_Frame<VQ_TUBRX_TCOOL, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_TUBRX_TCOOL, "Model", "TUBRX_TCOOL", VQ_TUBRX_TCOOL_MEMBERS)
  void AssignValues(Assigner& A);
  // Refuses an NPTS below 1 before anything is divided by it.
  void Eqns(EquationSink& s);
};
