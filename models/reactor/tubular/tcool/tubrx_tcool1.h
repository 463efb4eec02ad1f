// The heat flux at each point of a tubular reactor from a given coolant temperature: one value
// for the whole length or a profile, as the coolant option chooses.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "kelbrin.h"
#include "registry.h"
#include "types.h"

// Instantiated with the coolant that holds the same array.
VQ_EXTERN_ARRAY(VQ_ARRAY_I<VQ_HEAT_FLUX>)

#define VQ_TUBRX_TCOOL1_MEMBERS(ROW)                                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                             \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                             \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NPTS, "Number of cells")                                       \
  ROW(MEMBER, VQ_INTEGERSET, NRANGE, nullptr)                                                     \
  ROW(MEMBER, VQ_COOLTYPEOPT, CTYPE, "Type of Heating Option Used")                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_TEMPERATURE>, T_PROCESS, "Process side tempeature", NRANGE)            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_HEAT_FLUX>, Q_FLUX, "Heat flux from process stream", NRANGE)           \
  ROW(MEMBER, VQ_HEAT_TRANS_COEFF, U, "Heat transfer coefficient")                                \
  ROW(MEMBER, VQ_TEMPERATURE, T_COOL, "Coolant temperature")                                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_TEMPERATURE>, T_COOL_, "Coolant temperature", NRANGE)

class VQ_TUBRX_TCOOL1 : public VQ_Frame<VQ_TUBRX_TCOOL1, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_TUBRX_TCOOL1, "Model", "TUBRX_TCOOL1", VQ_TUBRX_TCOOL1_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);
};
