// The coolant side of a tubular reactor resolved along its length: the coolant state at every
// node of its own length domain XLEN, its molar enthalpy and pressure as distributions over that
// domain (with component and enthalpy flows when the flashes work on true components), the
// process profile at the same nodes, the heat flux with its driving force or a user routine, and
// one host property model per node in the array that the phase option selects.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "kelbrin_models.h"
#include "models/reactor/tubular/coolant1_domain.h"
#include "registry.h"
#include "sums.h"
#include "types.h"

// The arrays over host types that the coolant is the first container to hold.
#define VQ_TUBRX_COOLANT1_ARRAYS(X) \
  X(VQ_ARRAY_I<VQ_DENS_MASS>)       \
  X(VQ_ARRAY_I<VQ_TEMP_DIFF>)       \
  X(VQ_ARRAY_I<VQ_HEAT_FLUX>)       \
  X(VQ_ARRAY_SI<VQ_REACTION>)
VQ_TUBRX_COOLANT1_ARRAYS(VQ_EXTERN_ARRAY)

// Each index set VQ_<array>_SETn is declared after its array and registered before it.
#define VQ_TUBRX_COOLANT1_MEMBERS(ROW)                                                                             \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                                                      \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, PI, nullptr)                                                                       \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF1, nullptr)                                                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF12, nullptr)                                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF13, nullptr)                                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF3, nullptr)                                                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF6, nullptr)                                                                     \
  ROW(MEMBER, VQ_VALIDPHASETYPE, CVALIDPHASES, "Coolant phase type")                                               \
  ROW(MEMBER, VQ_COOLTYPEOPT, CTYPE, "Mode of heat transfer")                                                      \
  ROW(MEMBER, VQ_TEMPDIFFMODELTYPE, TEMPDIFFMODEL, "Temperature difference driving force model")                   \
  ROW(MEMBER, VQ_PRESOPTION, PRESOPT, "Option for calculating the pressure profile")                               \
  ROW(MEMBER, VQ_VQ_VXLEN_TUBRX_COOLANT1, XLEN, nullptr)                                                           \
  ROW(MAPPED, VQ_VQ_VH_TUBRX_COOLANT1, H, nullptr, "XDOMAIN\0XLEN\0")                                              \
  ROW(MAPPED, VQ_VQ_VP_TUBRX_COOLANT1, P, nullptr, "XDOMAIN\0XLEN\0")                                              \
  ROW(MEMBER, VQ_INTEGERSET, NRANGE, nullptr)                                                                      \
  ROW(MEMBER, VQ_INTEGERSET, NPOINTS, nullptr)                                                                     \
  ROW(MEMBER, VQ_INTEGERPARAMETER, ENDNODE, nullptr)                                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_TEMPERATURE>, T, "Temperature", NRANGE)                                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL_LIQ>, HL, "Liquid molar enthalpy", NRANGE)                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL_LIQ>, HL1, "Liquid1 molar enthalpy", NRANGE)                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL_LIQ>, HL2, "Liquid2 molar enthalpy", NRANGE)                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL_VAP>, HV, "Vapor molar enthalpy", NRANGE)                                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MASS>, HM, "Mass enthalpy", NRANGE)                                                \
  ROW(MEMBER, VQ_ENTH_MASS, HM_IN, "Inlet mass enthalpy")                                                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MOL>, RHO, "Molar density", NRANGE)                                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MASS>, RHOM, "Mass density", NRANGE)                                               \
  ROW(MEMBER, VQ_DENS_MASS, RHOM_IN, "Inlet mass density")                                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MOL_LIQ>, RHOL, "Liquid molar density", NRANGE)                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MOL_LIQ>, RHOL1, "Liquid1 molar density", NRANGE)                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MOL_LIQ>, RHOL2, "Liquid2 molar density", NRANGE)                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MOL_VAP>, RHOV, "Vapor molar density", NRANGE)                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, VF, "Molar vapor fraction", NRANGE)                                          \
  ROW(MEMBER, VQ_FRACTION, VF_IN, "Inlet molar vapor fraction")                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, LF, "Molar liquid fraction", NRANGE)                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, LF1, "Molar liquid1 fraction", NRANGE)                                       \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, LF2, "Molar liquid2 fraction", NRANGE)                                       \
  ROW(MEMBER, VQ_MOLWEIGHT, MW, "Molecular weight")                                                                \
  ROW(ARRAY, VQ_ARRAY_SI<VQ_MOLEFRACTION>, Z, "Mole fractions", ComponentList(), NRANGE)                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_MOL>, F, "Coolant molar flow", NRANGE)                                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_TEMPERATURE>, T_PROCESS, "Process stream temperature", NRANGE)                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PRESSURE>, P_PROCESS, "Process stream pressure", NRANGE)                                \
  ROW(ARRAY, VQ_ARRAY_SI<VQ_MOLEFRACTION>, Z_PROCESS, "Process stream mole fraction", ComponentList(), NRANGE)     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_MOL>, F_PROCESS, "Process stream molar flow rate", NRANGE)                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, VF_PROCESS, "Process stream molar vapor fraction", NRANGE)                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MASS>, RHOM_PROCESS, "Process stream mass density", NRANGE)                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MASS>, HM_PROCESS, "Process stream mass enthalpy", NRANGE)                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_MOLWEIGHT>, MW_PROCESS, "Process stream molecular weight", NRANGE)                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_TEMP_DIFF>, DTL, nullptr, NRANGE)                                                       \
  ROW(ARRAY, VQ_ARRAY_I<VQ_TEMP_DIFF>, DTR, nullptr, NRANGE)                                                       \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, L_FAC, nullptr, NRANGE)                                                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, R_FAC, nullptr, NRANGE)                                                        \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROP, "Total pressure drop")                                                        \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROP_IN, "Inlet pressure drop")                                                     \
  ROW(MEMBER, VQ_HEAT_TRANS_COEFF, U, "Heat transfer coefficient")                                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_LENGTH>, DIAM_, "Reactor tube diameter", NRANGE)                                        \
  ROW(MEMBER, VQ_LENGTH, L, "Reactor tube length")                                                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_LENGTH>, L_PROFILE, "Location of profile points from reactor inlet", NRANGE)            \
  ROW(MEMBER, VQ_NOTYPE, SOLMODE, nullptr)                                                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_HEAT_FLUX>, Q_FLUX, "Heat flux from process stream", NRANGE)                            \
  ROW(MEMBER, VQ_NOTYPE, Q_EPS, nullptr)                                                                           \
  ROW(MEMBER, VQ_FLOW_MOL, FSTARTRAMP, "Coolant molar flow at which heat flux will start being ramped to zero")    \
  ROW(MEMBER, VQ_CONSTANT, NTUBE, "Number of tubes")                                                               \
  ROW(MEMBER, VQ_LENGTH, DX, nullptr)                                                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_TEMP_DIFF>, LMTD, nullptr, NRANGE)                                                      \
  ROW(MEMBER, VQ_DENS_MOL, RHO_OUT, "Coolant outlet molar density")                                                \
  ROW(MEMBER, VQ_FRACTION, VF_OUT, "Coolant outlet mlolar vapor fraction")                                         \
  ROW(MEMBER, VQ_ANGLE_RAD, ANGLE, "Angle of inclination with horizontal")                                         \
  ROW(MEMBER, VQ_LENGTH, ELEVATION, "Change in elevation")                                                         \
  ROW(MEMBER, VQ_LENGTH, ROUGHNESS, "Wall roughness")                                                              \
  ROW(MEMBER, VQ_CONSTANT, AFRAC, "Fraction of XS area occupied by condensed phases")                              \
  ROW(MEMBER, VQ_FRACTION, VOIDAGE, "Reactor bed voidage")                                                         \
  ROW(MEMBER, VQ_LENGTH, DIA_PART, "Particle diameter. Used for Ergun pressure drop calculation")                  \
  ROW(MEMBER, VQ_NOTYPE, SPHERICITY, "Particle sphericity. Used for Ergun pressure drop calculation")              \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NUVAR, "Number of user variables")                                              \
  ROW(ARRAY, VQ_ARRAY_II<VQ_NOTYPE>, UVARS, "User variables", NRANGE, VQ_UVARS_SET2)                               \
  ROW(ISET, VQ_INTEGERSET, VQ_UVARS_SET2, UVARS)                                                                   \
  ROW(MEMBER, VQ_YESNO, USERQ_FLUX, "Heat flux from coolant is calculated in a user subroutine?")                  \
  ROW(MEMBER, VQ_STRINGPARAMETER, BLOCKID, "Name of block")                                                        \
  ROW(MEMBER, VQ_INTEGERPARAMETER, ICOOL_TYPE, "Integer indicating coolant type")                                  \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NREALQ, "Number of real user constants for user heat flux calculations")        \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NINTQ, "Number of integer user constants for user heat flux calculations")      \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NIWORKQ, "Length of integer work vector for user heat flux calculations")       \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NRWORKQ, "Length of real work vector for user heat flux calculations")          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, REALQ, "Block real values for user heat flux calculations", VQ_REALQ_SET1)     \
  ROW(ISET, VQ_INTEGERSET, VQ_REALQ_SET1, REALQ)                                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, INTQ, "Block integer values for user heat flux calculations", VQ_INTQ_SET1)    \
  ROW(ISET, VQ_INTEGERSET, VQ_INTQ_SET1, INTQ)                                                                     \
  ROW(MEMBER, VQ_YESNO, TRUECOMPS, "Flash uses True Components?")                                                  \
  ROW(ARRAY, VQ_ARRAY_SI<VQ_REACTION>, RATEELEC, "Electrolyte chemistry component generation rate", ComponentList(), NRANGE) \
  ROW(MEMBER, VQ_STRINGPARAMETER, CHEMID, nullptr)                                                                 \
  ROW(MEMBER, VQ_STRINGSET, GLOBALCHEM, nullptr)                                                                   \
  ROW(MEMBER, VQ_STRINGSET, SIMAPP, "Simulation approach")                                                         \
  ROW(MEMBER, VQ_STRINGPARAMETER, SSIMAPP, nullptr)                                                                \
  ROW(STRUCTREF, VQ_CHEMISTRY, CHEMISTRYNAME, "Name of the Global Structure of Electrolyte Chemistry Information")  \
  ROW(MAPPEDARRAY, VQ_ARRAY_IS<VQ_VQ_VFC_TUBRX_COOLANT1>, FC, nullptr, "XDOMAIN\0XLEN\0", VQ_FC_SET1, ComponentList()) \
  ROW(ISET, VQ_INTEGERSET, VQ_FC_SET1, FC)                                                                         \
  ROW(MAPPEDARRAY, VQ_ARRAY_I<VQ_VQ_VFH_TUBRX_COOLANT1>, FH, nullptr, "XDOMAIN\0XLEN\0", VQ_FH_SET1)               \
  ROW(ISET, VQ_INTEGERSET, VQ_FH_SET1, FH)                                                                         \
  ROW(INLET, VQ_MATERIALPORT, IN_C, nullptr)                                                                       \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_C, nullptr)                                                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAP, nullptr, VQ_PVAP_SET1)                                              \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAP_SET1, PVAP)                                                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQUID>, PLIQ, nullptr, VQ_PLIQ_SET1)                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQ_SET1, PLIQ)                                                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, PELIQ, nullptr, VQ_PELIQ_SET1)                                           \
  ROW(ISET, VQ_INTEGERSET, VQ_PELIQ_SET1, PELIQ)                                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2>, PFLASH2, nullptr, VQ_PFLASH2_SET1)                                       \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2_SET1, PFLASH2)                                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, PEFLASH2, nullptr, VQ_PEFLASH2_SET1)                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_PEFLASH2_SET1, PEFLASH2)                                                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3>, PFLASH3, nullptr, VQ_PFLASH3_SET1)                                       \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3_SET1, PFLASH3)

class VQ_TUBRX_COOLANT1 : public VQ_Frame<VQ_TUBRX_COOLANT1, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_TUBRX_COOLANT1, "Model", "TUBRX_COOLANT1", VQ_TUBRX_COOLANT1_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);

  // The sum of the mole fractions Z(c, i) over the components at the node the iterator stands on.
  using NodeSum = vq_frame::Sum<VQ_TUBRX_COOLANT1, const char*, int>;
  static const NodeSum kNodeFractions;
  double Sigma245536352(VQ_IntegerSetIter& node) { return kNodeFractions.Value(*this, node.v()); }
};
