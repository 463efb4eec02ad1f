// The second discretised pipe: no ports of its own, the inlet and outlet stream values held as
// variables, NPTS elements between the nodes 0 and NPTS; a host property model per node chosen by
// the valid phases, forward and reverse flow, and optional polymer attributes. Its options and
// geometry are the holder's, reached through external handles.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "kelbrin_models.h"
#include "registry.h"
#include "sums.h"
#include "types.h"

// The array types this pipe is the first of the library to hold; the others come with their first
// holders.
#define VQ_PIPE_INT2_ARRAYS(X)                                                                        \
  X(VQ_ARRAY_I<VQ_DENS_MASS_VAP>) X(VQ_ARRAY_I<VQ_FLOW_MOL_LIQ_REV>) X(VQ_ARRAY_I<VQ_FLOW_MOL_VAP_REV>) \
  X(VQ_ARRAY_I<VQ_MOMENTUM>) X(VQ_ARRAY_I<VQ_POLATTRIBUTES>) X(VQ_ARRAY_I<VQ_SMOM_MASS>)               \
  X(VQ_ARRAY_I<VQ_VELOCITY_REV>) X(VQ_ARRAY_I<VQ_ZMOM_MASS>) X(VQ_ARRAY_IS<VQ_SEG_MASS>)
// The same list expands here with VQ_EXTERN_ARRAY and once in pipe_int2.cpp with
// VQ_INSTANTIATE_ARRAY, so an entry added to or taken from VQ_PIPE_INT2_ARRAYS changes both sides
// together. Naming a type by hand in only one of the two places would break that pairing.
VQ_PIPE_INT2_ARRAYS(VQ_EXTERN_ARRAY)

// Each property-model index set VQ_<array>_SET1 is declared after its array and registered before it.
#define VQ_PIPE_INT2_MEMBERS(ROW) \
  ROW(GLOBAL, VQ_REALPARAMETER, DELTA_T, nullptr)                                                             \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                                                 \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALPDRIVEN, "Simulation is pressure driven")                            \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALRFLOW, "Simulation supports reverse flow")                           \
  ROW(GLOBAL, VQ_TIMESCALERPARAMETER, GLOBALTIMESCALER, "Seconds per model time unit")                        \
  ROW(GLOBAL, VQ_REALPARAMETER, LARGE, nullptr)                                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, ONE, nullptr)                                                                 \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MAX, "Pressure upper limit (bar)")                                          \
  ROW(GLOBAL, VQ_REALPARAMETER, PI, nullptr)                                                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                         \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                         \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF1, nullptr)                                                                \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF12, nullptr)                                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF13, nullptr)                                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF15, nullptr)                                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF18, nullptr)                                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF3, nullptr)                                                                \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF5, nullptr)                                                                \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF6, nullptr)                                                                \
  ROW(GLOBAL, VQ_REALPARAMETER, UEC1, nullptr)                                                                \
  ROW(GLOBAL, VQ_REALPARAMETER, ZERO, nullptr)                                                                \
  ROW(EXTERNAL, VQ_ANGLE_RAD, ANGLE)                                                                          \
  ROW(EXTERNAL, VQ_CONSTANT, CERO_VEL)                                                                        \
  ROW(EXTERNAL, VQ_LENGTH, DIAM)                                                                              \
  ROW(EXTERNAL, VQ_FRACTION, EFF)                                                                             \
  ROW(EXTERNAL, VQ_YESNO, EQHEATCAP)                                                                          \
  ROW(EXTERNAL, VQ_CP_MASS, EQUIPCP)                                                                          \
  ROW(EXTERNAL, VQ_MASS, EQUIPMASS)                                                                           \
  ROW(EXTERNAL, VQ_YESNO, FITCALC)                                                                            \
  ROW(EXTERNAL, VQ_STRINGPARAMETER, FLOWREVBASIS)                                                             \
  ROW(EXTERNAL, VQ_FRICTIONTYPE, FRICTYP)                                                                     \
  ROW(EXTERNAL, VQ_YESNO, HFLUX)                                                                              \
  ROW(EXTERNAL, VQ_HOLDUPTYPE, HLDTYP)                                                                        \
  ROW(EXTERNAL, VQ_PIPHTOPTION, HTOPT)                                                                        \
  ROW(EXTERNAL, VQ_YESNO, HTSPEC)                                                                             \
  ROW(EXTERNAL, VQ_STRINGPARAMETER, INITIALIZE)                                                               \
  ROW(EXTERNAL, VQ_LENGTH, L)                                                                                 \
  ROW(EXTERNAL, VQ_LENGTH, L_EQV)                                                                             \
  ROW(EXTERNAL, VQ_STRINGPARAMETER, MOMCALC)                                                                  \
  ROW(EXTERNAL, VQ_STRINGPARAMETER, MOMTYPE)                                                                  \
  ROW(EXTERNAL, VQ_INTEGERPARAMETER, NPTS)                                                                    \
  ROW(EXTERNAL, VQ_LOGICALPARAMETER, PDRIVEN)                                                                 \
  ROW(EXTERNAL, VQ_HEAT_FLUX_LIN, QAD)                                                                        \
  ROW(EXTERNAL, VQ_LENGTH, RUFF)                                                                              \
  ROW(EXTERNAL, VQ_TEMPERATURE, TAMB_IN)                                                                      \
  ROW(EXTERNAL, VQ_TEMPERATURE, TAMB_OUT)                                                                     \
  ROW(EXTERNAL, VQ_HEAT_TRANS_COEFF, U)                                                                       \
  ROW(EXTERNAL, VQ_HEAT_TRANS_COEFF, UENV)                                                                    \
  ROW(EXTERNAL, VQ_HEAT_TRANS_COEFF, UWALL)                                                                   \
  ROW(EXTERNAL, VQ_VALIDFWPHASETYPE, VALIDPHASES)                                                             \
  ROW(MEMBER, VQ_TIMESCALERPARAMETER, TIMESCALER, nullptr)                                                    \
  ROW(MEMBER, VQ_YESNO, POLYMERPROP, nullptr)                                                                 \
  ROW(MEMBER, VQ_YESNO, PROPUSER_LIQVISC, "User expression for liquid viscosity")                             \
  ROW(MEMBER, VQ_YESNO, PROPUSER_VAPVISC, "User expression for vapor viscosity")                              \
  ROW(MEMBER, VQ_INTEGERPARAMETER, UOM, nullptr)                                                              \
  ROW(MEMBER, VQ_INTEGERSET, NPOINTS, nullptr)                                                                \
  ROW(MEMBER, VQ_INTEGERSET, NRANGE, nullptr)                                                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_AREA>, AREA_, "Cross sectional area of element", NRANGE)                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, BETA_, "Moles liquid 1/ total moles liquid", NRANGE)                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_LENGTH>, DIAM_, "Pipe internal diameter", NRANGE)                                  \
  ROW(MEMBER, VQ_LENGTH, DIAM_OUT, "Pipe outlet internal diameter")                                           \
  ROW(MEMBER, VQ_PRESS_DIFF, DPIN, nullptr)                                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, DP_CONST_, nullptr, NRANGE)                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, DP_CONST_TORN_, nullptr, NRANGE)                                          \
  ROW(MEMBER, VQ_PRESS_DIFF, DPACC, "Acceleration pressure drop")                                             \
  ROW(MEMBER, VQ_PRESS_DIFF, DPELV, "Elevation pressure drop")                                                \
  ROW(MEMBER, VQ_PRESS_DIFF, DPFRC, "Frictional pressure drop")                                               \
  ROW(MEMBER, VQ_PRESS_DIFF, DPTOT, "Total pressure drop")                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PRESS_DIFF>, DP_ACC_, "Incremental acceleration pressure drop", NRANGE)            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PRESS_DIFF>, DP_ELV_, "Incremental elevation pressure drop", NRANGE)               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PRESS_DIFF>, DP_FR_, "Incremental friction pressure drop", NRANGE)                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VOLUME>, DV_, nullptr, NPOINTS)                                                    \
  ROW(MEMBER, VQ_LENGTH, DX, nullptr)                                                                         \
  ROW(MEMBER, VQ_LENGTH, DXL, nullptr)                                                                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_HOLDUP_HEAT>, E_, "Internal energy holdup", NPOINTS)                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VELOCITY>, ERO_VEL_, "Erosion velocity", NPOINTS)                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_MOL_REV>, F_, "Mixture molar flow rate", NRANGE)                              \
  ROW(MEMBER, VQ_FLOW_MOL_REV, F_MAX, nullptr)                                                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_MOL_LIQ_REV>, FL_, "Liquid molar flow rate", NRANGE)                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_MASS_REV>, FM_, "Mixture mass flow rate", NRANGE)                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_MOL_VAP_REV>, FV_, "Vapor molar flow rate", NRANGE)                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL>, H_, "Mixture molar enthalpy", NRANGE)                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL_LIQ>, HL_, "Liquid molar enthalpy", NRANGE)                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL_LIQ>, HL1_, "Liquid 1 molar enthalpy", NRANGE)                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL_LIQ>, HL2_, "Liquid 2 molar enthalpy", NRANGE)                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL_VAP>, HV_, "Vapor molar enthalpy", NRANGE)                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_LENGTH>, L_PROF, nullptr, NRANGE)                                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, LAMBDA, "Liquid volumetric flow fraction", NRANGE)                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, LF_, "Liquid phase molar fraction", NRANGE)                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, LF1_, "Liquid 1 phase molar fraction", NRANGE)                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, LF2_, "Liquid 2 phase molar fraction", NRANGE)                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, LFVOL_, "Liquid volume fraction", NRANGE)                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_HOLDUP_MOL>, M_, "Total molar holdup", NPOINTS)                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_HOLDUP_MOL>, ML_, "Liquid molar holdup", NPOINTS)                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_HOLDUP_MOL>, ML1_, "Liquid 1 molar holdup", NPOINTS)                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_HOLDUP_MOL>, ML2_, "Liquid 2 molar holdup", NPOINTS)                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_HOLDUP_MOL>, MV_, "Vapor molar holdup", NPOINTS)                                   \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_HOLDUP_MOL>, MC_, "Component molar holdup", NPOINTS, ComponentList())             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, ML_FAC1_, "Liquid volume fraction", NRANGE)                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_MOMENTUM>, MOM_, "Mixture momentum", NPOINTS)                                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_MOLWEIGHT>, MW_, "Mixture molar weight", NRANGE)                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_MOLWEIGHT>, MWL_, "Liquid molar weight", NRANGE)                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_MOLWEIGHT>, MWL1_, "Liquid 1 molar weight", NRANGE)                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_MOLWEIGHT>, MWL2_, "Liquid 2 molar weight", NRANGE)                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_MOLWEIGHT>, MWV_, "Vapor molar weight", NRANGE)                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PRESSURE>, P_, "Pressure", NRANGE)                                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PRESS_DIFF>, P_DROP_, "Pressure drop", NRANGE)                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTHFLOW>, Q_, "Actual duty", NRANGE)                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTHFLOW>, QENV_, "Rate of heat transfer from vessel wall to environment", NRANGE) \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTHFLOW>, QR_, "Required duty", NRANGE)                                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, RELRUF_, "Relative roughness", NRANGE)                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, REYNO_, "Reynolds number", NRANGE)                                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MOL>, RHO_, "Mixture molar density", NRANGE)                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MOL_LIQ>, RHOL_, "Liquid molar density", NRANGE)                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MOL_LIQ>, RHOL1_, "Liquid 1 molar density", NRANGE)                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MOL_LIQ>, RHOL2_, "Liquid 2 molar density", NRANGE)                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MASS>, RHOM_, "Mixture mass density", NRANGE)                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MASS_LIQ>, RHOML_, "Liquid mass density", NRANGE)                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MASS_LIQ>, RHOML1_, "Liquid 1 mass density", NRANGE)                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MASS_LIQ>, RHOML2_, "Liquid 2 mass density", NRANGE)                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MASS_VAP>, RHOMV_, "Vapor mass density", NRANGE)                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MOL_VAP>, RHOV_, "Vapor molar density", NRANGE)                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_SURF_TENS>, SIGMA1_, nullptr, NRANGE)                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_POS_LARGE>, SLIP_, "Slip ratio", NRANGE)                                           \
  ROW(MEMBER, VQ_VELOCITY, SONIC_VEL_IN, "Sonic velocity at inlet conditions")                                \
  ROW(MEMBER, VQ_VELOCITY, SONIC_VEL_OUT, "Sonic velocity at outlet conditions")                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_TEMPERATURE>, T_, "Temperature", NRANGE)                                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_TEMPERATURE>, TWALL_, "Wall temperature", NRANGE)                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VOLUME>, V_, "Total volume", NPOINTS)                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VOLUME>, VL_, "Liquid volume", NPOINTS)                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VOLUME>, VL1_, "Liquid 1 volume", NPOINTS)                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VOLUME>, VL2_, "Liquid 2 volume", NPOINTS)                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VOLUME>, VV_, "Vapor volume", NPOINTS)                                             \
  ROW(MEMBER, VQ_VISC_VAP, VAPVISC, "Fixed vapor viscosity")                                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VELOCITY_REV>, VEL_, "Mixture velocity", NRANGE)                                   \
  ROW(MEMBER, VQ_FRACTIONPOSNEG, VELFRACIN, nullptr)                                                          \
  ROW(MEMBER, VQ_FRACTIONPOSNEG, VELFRACOUT, nullptr)                                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VELOCITY_REV>, VELL_, "Liquid velocity", NRANGE)                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VELOCITY_REV>, VELV_, "Vapor velocity", NRANGE)                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, VF_, "Vapor phase molar fraction", NRANGE)                              \
  ROW(MEMBER, VQ_NOTYPE, VISCA, "Viscosity fitting constant")                                                 \
  ROW(MEMBER, VQ_NOTYPE, VISCB, "Viscosity fitting constant")                                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VISC_LIQ>, VISL_, "Liquid viscosity", NRANGE)                                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VISC_LIQ>, VISMX_, nullptr, NRANGE)                                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VISC_VAP>, VISG_, "Vapor viscosity", NRANGE)                                       \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_MOLEFRACTION>, X_, "Liquid mole fraction", NRANGE, ComponentList())               \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_MOLEFRACTION>, X1_, "Liquid 1 mole fraction", NRANGE, ComponentList())            \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_MOLEFRACTION>, X2_, "Liquid 2 mole fraction", NRANGE, ComponentList())            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, XDOT_, "Vapor mass flow fraction", NRANGE)                              \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_MOLEFRACTION>, Y_, "Vapor mole fraction", NRANGE, ComponentList())                \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_MOLEFRACTION>, Z_, "Mixture mole fraction", NRANGE, ComponentList())              \
  ROW(MEMBER, VQ_FLOW_MOL_REV, IN_F_F, nullptr)                                                               \
  ROW(MEMBER, VQ_PRESSURE, IN_F_P, nullptr)                                                                   \
  ROW(MEMBER, VQ_TEMPERATURE, IN_F_T, nullptr)                                                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, IN_F_Z, nullptr, ComponentList())                                   \
  ROW(MEMBER, VQ_ENTH_MOL, IN_F_H, nullptr)                                                                   \
  ROW(MEMBER, VQ_FRACTION, IN_F_AV, nullptr)                                                                  \
  ROW(MEMBER, VQ_NOTYPE, IN_F_SLIP, nullptr)                                                                  \
  ROW(MEMBER, VQ_TEMPERATURE, IN_F_TREV, nullptr)                                                             \
  ROW(MEMBER, VQ_ENTH_MOL, IN_F_HREV, nullptr)                                                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, IN_F_ZREV, nullptr, ComponentList())                                \
  ROW(MEMBER, VQ_FRACTION, IN_F_AVREV, nullptr)                                                               \
  ROW(MEMBER, VQ_FLOW_MOL_REV, OUT_P_F, nullptr)                                                              \
  ROW(MEMBER, VQ_PRESSURE, OUT_P_P, nullptr)                                                                  \
  ROW(MEMBER, VQ_TEMPERATURE, OUT_P_T, nullptr)                                                               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, OUT_P_Z, nullptr, ComponentList())                                  \
  ROW(MEMBER, VQ_ENTH_MOL, OUT_P_H, nullptr)                                                                  \
  ROW(MEMBER, VQ_FRACTION, OUT_P_AV, nullptr)                                                                 \
  ROW(MEMBER, VQ_VOL_MOL, OUT_P_V, nullptr)                                                                   \
  ROW(MEMBER, VQ_NOTYPE, OUT_P_SLIP, nullptr)                                                                 \
  ROW(MEMBER, VQ_TEMPERATURE, OUT_P_TREV, nullptr)                                                            \
  ROW(MEMBER, VQ_ENTH_MOL, OUT_P_HREV, nullptr)                                                               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, OUT_P_ZREV, nullptr, ComponentList())                               \
  ROW(MEMBER, VQ_FRACTION, OUT_P_AVREV, nullptr)                                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAP_, nullptr, VQ_PVAP__SET1)                                       \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAP__SET1, PVAP_)                                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQUID>, PLIQ_, nullptr, VQ_PLIQ__SET1)                                      \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQ__SET1, PLIQ_)                                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LWE>, PLIQW_, nullptr, VQ_PLIQW__SET1)                                       \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQW__SET1, PLIQW_)                                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2>, PFLASH2_, nullptr, VQ_PFLASH2__SET1)                                \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2__SET1, PFLASH2_)                                                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2W>, PFLASH2W_, nullptr, VQ_PFLASH2W__SET1)                             \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2W__SET1, PFLASH2W_)                                                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3>, PFLASH3_, nullptr, VQ_PFLASH3__SET1)                                \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3__SET1, PFLASH3_)                                                        \
  ROW(MEMBER, VQ_STRINGSET, POLYMER, nullptr)                                                                 \
  ROW(MEMBER, VQ_STRINGSET, SEGMENTS, nullptr)                                                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REALPARAMETER>, PS, "Polymer parachor", SEGMENTS)                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ZMOM_MASS>, ZMOMC_, nullptr, NRANGE)                                               \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_SEG_MASS>, SFLOWC_, nullptr, NRANGE, SEGMENTS)                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_SMOM_MASS>, SMOMC_, nullptr, NRANGE)                                               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWC, nullptr, ComponentList())                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_POLATTRIBUTES>, MZMOM_, nullptr, NRANGE)                                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_POLATTRIBUTES>, MSMOM_, nullptr, NRANGE)                                           \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_POLATTRIBUTES>, MSEG_, nullptr, NRANGE, SEGMENTS)                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_SURF_TENS>, SIGMA_NP_, nullptr, NRANGE)                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_SURF_TENS>, SIGMA_P_, nullptr, NRANGE)                                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MOL>, RHOPOL_, nullptr, NRANGE)                                               \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_MOLEFRACTION>, X_NP_, nullptr, NRANGE, ComponentList())                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X_P_, nullptr, ComponentList())                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_MASSFRACTION>, WP, nullptr, NRANGE)                                                \
  ROW(MEMBER, VQ_ZMOM_MASS, IN_F_ZMOMC, nullptr)                                                              \
  ROW(MEMBER, VQ_SMOM_MASS, IN_F_SMOMC, nullptr)                                                              \
  ROW(ARRAY, VQ_ARRAY_S<VQ_SEG_MASS>, IN_F_SFLOWC, nullptr, SEGMENTS)                                         \
  ROW(MEMBER, VQ_ZMOM_MASS, OUT_P_ZMOMC, nullptr)                                                             \
  ROW(MEMBER, VQ_SMOM_MASS, OUT_P_SMOMC, nullptr)                                                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_SEG_MASS>, OUT_P_SFLOWC, nullptr, SEGMENTS)

class VQ_PIPE_INT2 : public VQ_Frame<VQ_PIPE_INT2, VQ_GENERICMODEL> {
  // The member list passes through here as one macro, so a new variable is a new ROW and nothing
  // else in the class changes. GLOBAL and EXTERNAL rows are handles, which the assignments
  // dereference, as in *NPTS or *PDRIVEN; MEMBER, ARRAY and ISET rows are used directly. The last
  // arguments of an ARRAY row are its index sets, and they decide where it may be indexed: with
  // NPTS 5, NRANGE is 0 to 5 and NPOINTS is 1 to 4, so T_ has six entries and E_ has four, with
  // none at either end.
  VQ_CONTAINER(VQ_PIPE_INT2, "Model", "PIPE_INT2", VQ_PIPE_INT2_MEMBERS)
  void AssignValues(Assigner& A);
  // The block methods below divide the statements 1 to 422 with no gap and no overlap, so a
  // statement added inside a block shifts the range of each block after it. This numbering is
  // separate from that of AssignValues, which runs from 1 to 118: number 28 is the assignment of
  // TIMESCALER there and a statement of Inlet here.
  void Eqns(EquationSink& s);

  // The largest NPTS taken: every node makes a property model.
  static constexpr int kMostElements = 100000;

  // Statements in blocks of about 50, by statement number.
  void Geometry(EquationSink& s);           // 1 to 10
  // The inlet stream lives in plain variables, IN_F_F to IN_F_AVREV, with a second set of
  // temperature, enthalpy, composition and AV for reverse flow. Settings starts both compositions
  // even and sets IN_F_AV, IN_F_AVREV and IN_F_SLIP to 1. IN_F_F has a lower bound of 0 unless
  // GLOBALRFLOW and PDRIVEN are both true, so the reverse values matter only in that case.
  void Inlet(EquationSink& s);              // 11 to 32
  // MC_ is indexed by NPOINTS and the component list, so the end nodes 0 and NPTS hold no
  // component holdup: with NPTS 5 and three components there are 4 x 3 = 12 of them. Each starts
  // at 0. In a steady run it is specified as RATEINITIAL under 78 or 79, and with any INITIALIZE
  // other than No or Stage3 it is free under 80. A change to the number of balance equations must
  // keep step with these specifications.
  void Balances(EquationSink& s);           // 33 to 41
  // The molar holdups M_, ML_, ML1_, ML2_ and MV_ and the volumes V_, VL_, VL1_, VL2_ and VV_ are
  // indexed by NPOINTS, while the phase fractions and densities they belong with span NRANGE. A
  // loop here therefore has to run over NPOINTS; running it over NRANGE would ask for holdups at
  // nodes 0 and NPTS, which do not exist. With NPTS 1 the interior range is 1 to 0 and the pipe
  // has no holdups at all.
  void Holdups(EquationSink& s);            // 42 to 74
  // E_ follows the same pattern as MC_: it exists at the interior nodes, starts at 0 and is first
  // specified as RATEINITIAL under 37. Specifications then sets it again through Holdup with 81 as
  // the first number: 81 for a steady run with homogeneous momentum or a single phase, 82 for
  // another steady run and 83, free, for a staged start. The enthalpies H_, HL_ and HV_ span both
  // end nodes as well.
  void Energy(EquationSink& s);             // 75 to 87
  // Whether QR_ is an unknown here depends on the heat options. Q_, QENV_ and QR_ start at 0 on
  // every node, and QR_ is then freed when HTOPT is Thermal and either HTSPEC or HFLUX is Yes.
  // With Thermal and both set to No, it is fixed under 88 and keeps its 0 unless the holder gives
  // a value. With Adiabatic the loop skips the node and adds no specification. A new heat option
  // needs both a branch there and matching equations, or the unknowns and equations no longer
  // balance.
  void Duties(EquationSink& s);             // 88 to 94
  // MOM_ exists at the interior nodes only and, unlike E_ and MC_, is given no start value. It is
  // integrated, as RATEINITIAL, only when the run is steady and MOMTYPE is Dynamic; in every other
  // case it is free and an equation has to determine it. The homogeneous or single-phase test
  // changes only the assignment number, 89 against 90 or 91 against 92, and not the kind of
  // specification.
  void Momentum(EquationSink& s);           // 95 to 113
  // Specifications puts a lower bound of 0 on F_, FL_, FM_, FV_, VEL_, VELL_ and VELV_ at every
  // node unless GLOBALRFLOW and PDRIVEN are both true. With GLOBALRFLOW true and PDRIVEN false the
  // bounds still apply, so a solution with a negative flow is out of range. The numbers 69 to 75
  // come from counting through that list in order, so inserting a variable into it renumbers those
  // after it. SLIP_ is kept between 0 and 1e6.
  void Flows(EquationSink& s);              // 114 to 123
  // The increments DP_FR_, DP_ELV_ and DP_ACC_ exist at every node from 0 to NPTS, and kDrops
  // holds their sums over four different ranges. Using the wrong range counts an end node too many
  // or too few: with NPTS 5 the ranges are 0 to 4, 0 to 5, 1 to 4 and 1 to 5. DPIN is fixed in a
  // pressure-driven run. Otherwise it is freed while OUT_P_P is fixed, which trades one unknown
  // for another and leaves their number unchanged.
  void PressureDrops(EquationSink& s);      // 124 to 143
  // X_, X1_, X2_, Y_ and Z_ start with the same share for each component at every node, for
  // instance 0.25 with four components. LF_, LF1_, LF2_, VF_ and BETA_ are given no start value by
  // AssignValues. Which of these are meaningful depends on VALIDPHASES, since a liquid-only pipe
  // has no vapour and a two-phase one has no second liquid; the variables themselves exist
  // whatever the phases are.
  void PhaseFlows(EquationSink& s);         // 144 to 193
  // At most one of the six property-model arrays has any nodes. AssignValues gives the set whose
  // phases match VALIDPHASES the range 0 to NPTS and the others 0 to -NPTS, which is empty: with
  // NPTS 5 that is 0 to 5 against 0 to -5. Ties to a model therefore have to be chosen by the same
  // phase test, because the arrays of the other five have no element to tie to. The sets are
  // filled in the first pass of TwoPass, before the settings are assigned in the second.
  void PropertyTies(EquationSink& s);       // 194 to 271
  // The density bounds here depend on the phases. A vapour-only pipe gives RHOML_ an upper bound
  // of 1000, while the liquid-only and liquid with free water cases give RHOMV_ an upper bound of
  // 500000. In each case the bound goes to the density of the phase that is absent, and with any
  // other phases neither bound is assigned. VAPVISC, VISCA and VISCB are fixed, so they are inputs
  // to the equations and not results.
  void Mixtures(EquationSink& s);           // 272 to 338
  // The outlet mirrors the inlet in plain variables, OUT_P_F to OUT_P_AVREV, and has a molar
  // volume OUT_P_V which the inlet lacks. OUT_P_P is fixed under 96 when the run is not pressure
  // driven, and DPIN is freed in the same branch to make room for it. OUT_P_F takes the lower
  // bound of 0 under the same condition as IN_F_F.
  void Outlet(EquationSink& s);             // 339 to 363
  // The moments MZMOM_ and MSMOM_ and the segment holdups MSEG_ are indexed by NRANGE, so unlike
  // MC_ and E_ they include both end nodes. They are specified only when POLYMERPROP reads Yes: as
  // RATEINITIAL under 103 to 105 in a steady run and as free under 106 to 108 in a staged start.
  // Settings assigns POLYMERPROP the value No before Polymer reads it, so without a Yes from
  // elsewhere none of these specifications is made.
  void PolymerBalances(EquationSink& s);    // 364 to 380
  // With POLYMERPROP at Yes, the node models of the chosen phases get POLYATTR and SEGSET in pairs
  // of numbers: 109 and 110 for PLIQ_, up to 117 and 118 for PFLASH3_. PVAP_ has no such pair, so
  // a vapour-only pipe switches nothing on. PS holds one value for each segment, 181.8 to start
  // with, and is filled whether or not polymer properties are used, as are POLYMER and SEGMENTS.
  void PolymerProperties(EquationSink& s);  // 381 to 422

  // The sums the equations hold, on current values; two names of the same sum share its row.
  double Sigma141980080(VQ_IntegerSetIter& i);
  // The iterator comes by reference and stands for the node the sum is taken at, so the caller
  // must have stepped it onto a member with Next before the call. The value follows the variables
  // as they are at that moment; it has to be asked for again after any of them changes.
  double Sigma141980848(VQ_IntegerSetIter& i);
  // Two iterators are needed here, one over the nodes and one over a string set such as the
  // components or segments. Both must already stand on a member when the sum is asked for.
  double Sigma142068440(VQ_IntegerSetIter& i, VQ_StringSetIter& s);
  double Sigma142068760(VQ_IntegerSetIter& i, VQ_StringSetIter& s);
  // This and the fourteen sums after it take no iterator, so each gives one value for the whole
  // pipe and not one for each node. A sum over 1 to NPTS - 1 has no terms when NPTS is 1, since
  // the range is then 1 to 0.
  double Sigma142212536();
  double Sigma142212664();
  double Sigma142213016();
  double Sigma142213176();
  double Sigma142213496();
  double Sigma142213944();
  double Sigma142214232();
  double Sigma142214712();
  double Sigma142214744();
  double Sigma142214808();
  double Sigma142214936();
  double Sigma142215352();
  double Sigma142215480();
  double Sigma142215512();
  double Sigma142215992();
  // From here the sums depend on a node and a string again, like the earlier pair with two
  // iterators, so they are evaluated once for each combination the caller steps through.
  double Sigma142372976(VQ_IntegerSetIter& i, VQ_StringSetIter& s);
  double Sigma142373616(VQ_IntegerSetIter& i, VQ_StringSetIter& s);
  using NodeSum = vq_frame::Sum<VQ_PIPE_INT2, const char*, int>;
  using PointSum = vq_frame::Sum<VQ_PIPE_INT2, int>;
  // These rows are static and const, so all pipes of this class share them and nothing that
  // belongs to one pipe, such as its NPTS or its component list, may be stored in them. NodeSum is
  // typed by a string and a node number, PointSum by a node number alone, so a row of one kind
  // cannot stand in for the other.
  static const NodeSum kFractions, kHoldups, kSegmentFlows, kParachors;
  // The drops summed over the points 0 to NPTS - 1, 0 to NPTS, 1 to NPTS - 1 and 1 to NPTS, each
  // the acceleration, friction and elevation drops in turn.
  static const PointSum kDrops[4][3];

 private:
  // NPTS as the sizes take it, refused below 1 (no node 1 for the balances) or above kMostElements.
  int Elements();
  // Assignments 28 to 68, between the two passes of the index sets.
  void Settings(Assigner& A);
  // Assignments 69 to 99, the blocks D1 to D8.
  void Specifications(Assigner& A);
  // Assignments 100 to 118, the blocks D9 and D10.
  void Polymer(Assigner& A);
};
