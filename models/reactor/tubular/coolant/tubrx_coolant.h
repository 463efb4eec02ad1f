// The coolant side of a tubular reactor cut into NPTS cells: one coolant state per cell boundary
// (node 0 to NPTS) and one duty, driving force and pressure drop per cell, flowing with the
// reactor or against it, each node tied to the host property model that the phase option selects.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "kelbrin_models.h"
#include "registry.h"
#include "models/reactor/tubular/tubular_cells.h"
#include "types.h"

VQ_TEXT_OPTION_TYPE(VQ_COOLTYPEOPT_TUBRX_COOLANT, "Adiabatic", "Adiabatic\"Co-Cool\"Counter-Cool\"TCool-Spec\"");
VQ_TEXT_OPTION_TYPE(VQ_TEMPDIFFMODELTYPE_TUBRX_COOLANT, "Point", "LMTD\"Point\"");

// The cell pressure drops are the first array of their type; the others are compiled elsewhere.
VQ_EXTERN_ARRAY(VQ_ARRAY_I<VQ_PRESS_DIFF>)
VQ_EXTERN_ARRAY(VQ_ARRAY_I<VQ_PRESSURE>)
VQ_EXTERN_ARRAY(VQ_ARRAY_I<VQ_TEMP_DIFF>)

// Each index set VQ_<array>_SET1 is declared after its array and registered before it.
#define VQ_TUBRX_COOLANT_MEMBERS(ROW)                                                                 \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                                         \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, PI, nullptr)                                                          \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF1, nullptr)                                                        \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF12, nullptr)                                                       \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF13, nullptr)                                                       \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF3, nullptr)                                                        \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF6, nullptr)                                                        \
  ROW(MEMBER, VQ_VALIDPHASETYPE, CVALIDPHASES, "Coolant phase type")                                  \
  ROW(MEMBER, VQ_TUBRX_CELLCOUNT, NPTS, nullptr)                                                      \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NEND, nullptr)                                                     \
  ROW(MEMBER, VQ_INTEGERSET, NPOINTS, nullptr)                                                        \
  ROW(MEMBER, VQ_INTEGERSET, NRANGE, nullptr)                                                         \
  ROW(MEMBER, VQ_COOLTYPEOPT_TUBRX_COOLANT, CTYPE, "Mode of heat transfer")                           \
  ROW(MEMBER, VQ_TEMPDIFFMODELTYPE_TUBRX_COOLANT, TEMPDIFFMODEL, "Temperature difference driving force model") \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL>, H, "Mixed molar enthalpy", NRANGE)                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL>, H_DIFF, nullptr, NPOINTS)                                       \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PRESSURE>, P, "Pressure", NRANGE)                                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PRESS_DIFF>, P_DROP, "Pressure drop", NPOINTS)                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PRESS_DIFF>, P_DROPR, "Specified pressure drop", NPOINTS)                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_TEMPERATURE>, T, "Temperature", NRANGE)                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_TEMPERATURE>, T_CELL, "Cell temperature", NRANGE)                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTHFLOW>, Q, "Actual duty", NPOINTS)                                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_TEMPERATURE>, T_PROF, "Temperature profile", NRANGE)                       \
  ROW(MEMBER, VQ_PRESS_DIFF, PT_DROP, "Total pressure drop")                                          \
  ROW(MEMBER, VQ_HEAT_TRANS_COEFF, U, "Heat transfer coefficient")                                    \
  ROW(MEMBER, VQ_LENGTH, DIAM, "Reactor tube diameter")                                               \
  ROW(MEMBER, VQ_LENGTH, L, "Reactor tube length")                                                    \
  ROW(MEMBER, VQ_CONSTANT, NTUBE, "Number of tubes")                                                  \
  ROW(MEMBER, VQ_LENGTH, DX, nullptr)                                                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_TEMP_DIFF>, LMTD, nullptr, NPOINTS)                                        \
  ROW(MEMBER, VQ_DENS_MOL, RHO, "Coolant outlet molar density")                                       \
  ROW(INLET, VQ_MATERIALPORT, IN_C, nullptr)                                                          \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_C, nullptr)                                                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAP, nullptr, VQ_PVAP_SET1)                                 \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAP_SET1, PVAP)                                                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQUID>, PLIQ, nullptr, VQ_PLIQ_SET1)                                \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQ_SET1, PLIQ)                                                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2>, PFLASH2, nullptr, VQ_PFLASH2_SET1)                          \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2_SET1, PFLASH2)                                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3>, PFLASH3, nullptr, VQ_PFLASH3_SET1)                          \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3_SET1, PFLASH3)

class VQ_TUBRX_COOLANT : public VQ_Frame<VQ_TUBRX_COOLANT, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_TUBRX_COOLANT, "Model", "TUBRX_COOLANT", VQ_TUBRX_COOLANT_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);
};
