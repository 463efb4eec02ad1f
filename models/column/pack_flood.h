// Flooding factor of one packed stage: the vapour mass flux over the flux at the flood point, which
// comes from the Eckert flood line or from the Kister-Gill flood pressure drop.
#pragma once
#include "arrays.h"
#include "kelbrin.h"
#include "registry.h"

VQ_TEXT_OPTION_TYPE(VQ_PRESSFLOWPARAM_PACK_FLOOD, "AD", "AD\"Leva\"");

#define VQ_PACK_FLOOD_MEMBERS(ROW)                                                                        \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                                             \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF1, nullptr)                                                            \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF7, nullptr)                                                            \
  ROW(GLOBAL, VQ_STRINGPARAMETER, WATERID, "Water component ID")                                          \
  ROW(MEMBER, VQ_PACKFLOODINGCALCMETHOD, FLOOD_CALC_METH, "Flooding calculation method for packed stages") \
  ROW(MEMBER, VQ_PRESSFLOWPARAM_PACK_FLOOD, PRESSFLOW,                                                    \
    "Pressure drop/ flow relationship to be used with Kister-Gill correlation")                         \
  ROW(MEMBER, VQ_TEMPERATURE, T, "Temperature")                                                           \
  ROW(MEMBER, VQ_PRESSURE, P, "Pressure")                                                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z_H2O, nullptr, ComponentList())                                \
  ROW(MEMBER, VQ_PACKINGFACTOR, PACK_FAC, "Packing factor")                                               \
  ROW(MEMBER, VQ_REALVARIABLE, FLOW_PARAM, "Flow parameter")                                              \
  ROW(MEMBER, VQ_AREA, ACTIVE_AREA, "Active area")                                                        \
  ROW(MEMBER, VQ_LENGTH, HT, "Height of theoretical plate")                                               \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV_IN, "Molecular weight of vapor entering stage")                           \
  ROW(MEMBER, VQ_FLOW_MOL_VAP, FV_IN, "Molar flow rate of vapor entering  stage")                         \
  ROW(MEMBER, VQ_FLOW_MOL_VAP, FV_IN_FLOOD, "Molar flow rate of vapor entering  stage at flood point")     \
  ROW(MEMBER, VQ_FLOW_MASS, FMV_IN, "Mass flow rate of vapor entering  stage")                            \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL, "Molecular weight of liquid entering stage")                             \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FL, "Molar flow rate of liquid leaving  stage")                            \
  ROW(MEMBER, VQ_FLOW_MASS, FML, "Mass flow rate of liquid leaving  stage")                               \
  ROW(MEMBER, VQ_VISC_LIQ, VISCL, "Viscosity of liquid leaving stage")                                    \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV_IN, "Molar density of vapor entering the stage")                      \
  ROW(MEMBER, VQ_DENS_MASS_VAP, RHOMV_IN, "Mass density of vapor entering stage")                         \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, "Molar density of liquid leaving the stage")                         \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML, "Mass density of liquid leaving stage")                            \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOM_H2O, "Mass density of water")                                        \
  ROW(MEMBER, VQ_REALVARIABLE, SYS_FOAM_FAC, "System foaming factor")                                     \
  ROW(MEMBER, VQ_REALVARIABLE, C1, nullptr)                                                               \
  ROW(MEMBER, VQ_REALVARIABLE, C2, nullptr)                                                               \
  ROW(MEMBER, VQ_REALVARIABLE, C3, nullptr)                                                               \
  ROW(MEMBER, VQ_REALVARIABLE, C4, nullptr)                                                               \
  ROW(MEMBER, VQ_REALVARIABLE, C5, nullptr)                                                               \
  ROW(MEMBER, VQ_REALVARIABLE, C6, nullptr)                                                               \
  ROW(MEMBER, VQ_REALVARIABLE, X, "Abcissa(log) on Eckert GPDC")                                          \
  ROW(MEMBER, VQ_REALVARIABLE, Y, "Ordinate(log) on Eckert GPDC")                                         \
  ROW(MEMBER, VQ_REALVARIABLE, Y_FLOOD, nullptr)                                                          \
  ROW(MEMBER, VQ_FLUX_MASS, G_FLOOD, "Vapor mass flow rate per unit area at flood point")                 \
  ROW(MEMBER, VQ_REALVARIABLE, G_FLOOD2, nullptr)                                                         \
  ROW(MEMBER, VQ_FLUX_MASS, G, "Vapor mass flow rate per unit area")                                      \
  ROW(MEMBER, VQ_VELOCITY, VEL, "Superficial vapor velocity")                                             \
  ROW(MEMBER, VQ_VELOCITY, VEL_FLOOD, "Superficial vapor velocity at flooding")                           \
  ROW(MEMBER, VQ_VELOCITY, CS, "Capacity factor")                                                         \
  ROW(MEMBER, VQ_VELOCITY, CS_FLOOD, "Capacity factor at flooding")                                       \
  ROW(MEMBER, VQ_REALVARIABLE, XUB, nullptr)                                                              \
  ROW(MEMBER, VQ_REALVARIABLE, XLB, nullptr)                                                              \
  ROW(MEMBER, VQ_YESNO, CALC_RHOM_H2O, "Use rigorously computed water density")                           \
  ROW(MEMBER, VQ_REALVARIABLE, PHI, "Ratio of water mass density to liquid mass density")                 \
  ROW(MEMBER, VQ_REALVARIABLE, FLOOD_FAC, "Flooding factor")                                              \
  ROW(MEMBER, VQ_REALVARIABLE, IN_TO_M, nullptr)                                                          \
  ROW(MEMBER, VQ_REALVARIABLE, FT_TO_M, nullptr)                                                          \
  ROW(MEMBER, VQ_REALVARIABLE, P_DROP_FLOOD_IN_H2O_PER_FT, "Pressure drop in inches water per foot of packed ht") \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROP_FLOOD, "Pressure drop at flood point")                                \
  ROW(MEMBER, VQ_PRESS_DROP_COEFF2, C0, "Orifice coefficient")                                            \
  ROW(MEMBER, VQ_REALVARIABLE, C2LEVA, "Dry friction factor coefficient in Leva correlation")              \
  ROW(MEMBER, VQ_VELOCITY, UGFLOOD, "Vapor velocity at flood point")

class VQ_PACK_FLOOD : public VQ_Frame<VQ_PACK_FLOOD, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_PACK_FLOOD, "Model", "PACK_FLOOD", VQ_PACK_FLOOD_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);

 private:
  void Eckert(EquationSink& s);
  void KisterGill(EquationSink& s);
};
