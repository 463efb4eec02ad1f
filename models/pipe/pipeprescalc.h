// The pressure drop of one pipe element at one set of flow conditions: the pipe-integration
// procedure gives the liquid holdup and the frictional and acceleration drops, the host's limit
// holds the frictional drop in its band, and the element's own equations give the mixture
// viscosity, gas velocity, mass densities and the elevation drop. Its holder gives the geometry
// and options through the handles and ties the state to the element's variables.
#pragma once
#include "arrays.h"
#include "kelbrin.h"
#include "registry.h"

#define VQ_PIPEPRESCALC_MEMBERS(ROW)                                          \
  ROW(GLOBAL, VQ_REALPARAMETER, DPMAX, "Pressure drop upper limit (bar)")     \
  ROW(GLOBAL, VQ_REALPARAMETER, DPMIN, nullptr)                               \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                 \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALPDRIVEN, "Simulation is pressure driven") \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF3, nullptr)                                \
  ROW(GLOBAL, VQ_REALPARAMETER, UEC1, nullptr)                                \
  ROW(EXTERNAL, VQ_ANGLE_RAD, ANGLE)                                          \
  ROW(EXTERNAL, VQ_LENGTH, DIAM)                                              \
  ROW(EXTERNAL, VQ_LENGTH, DX)                                                \
  ROW(EXTERNAL, VQ_FRACTION, EFF)                                             \
  ROW(EXTERNAL, VQ_FRICTIONTYPE, FRICTYP)                                     \
  ROW(EXTERNAL, VQ_HOLDUPTYPE, HLDTYP)                                        \
  ROW(EXTERNAL, VQ_LOGICALPARAMETER, PDRIVEN)                                 \
  ROW(EXTERNAL, VQ_CONSTANT, RELRUF)                                          \
  ROW(EXTERNAL, VQ_VALIDFWPHASETYPE, VALIDPHASES)                             \
  ROW(MEMBER, VQ_STRINGPARAMETER, BLOCKVERSION, nullptr)                      \
  ROW(MEMBER, VQ_FRACTION, VOIDAGE, nullptr)                                  \
  ROW(MEMBER, VQ_LENGTH, DIA_PART, nullptr)                                   \
  ROW(MEMBER, VQ_NOTYPE, SPHERICITY, nullptr)                                 \
  ROW(MEMBER, VQ_NOTYPE, ACC, nullptr)                                        \
  ROW(MEMBER, VQ_PRESS_DIFF, DP_ACC, "Acceleration pressure drop")            \
  ROW(MEMBER, VQ_PRESS_DIFF, DP_ELV, "Elevation pressure drop")               \
  ROW(MEMBER, VQ_PRESS_DIFF, DP_FR, "Frictional pressure drop")               \
  ROW(MEMBER, VQ_PRESS_DIFF, DP_FRIC_C, nullptr)                              \
  ROW(MEMBER, VQ_NOTYPE, DP_CONST, nullptr)                                   \
  ROW(MEMBER, VQ_FRICFACTOR, FTP, "Friction factor")                          \
  ROW(MEMBER, VQ_FRACTION, LFVOL, "Liquid volume fraction")                   \
  ROW(MEMBER, VQ_FRACTION, ML_FAC, nullptr)                                   \
  ROW(MEMBER, VQ_FRACTION, ML_FAC1, nullptr)                                  \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL, "Liquid molar weights")                      \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV, "Vapor molar weights")                       \
  ROW(MEMBER, VQ_PRESSURE, P_OUT, "Pressure")                                 \
  ROW(MEMBER, VQ_NOTYPE, REYNO, "Reynolds number")                            \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, "Liquid mole density")                   \
  ROW(MEMBER, VQ_DENS_MASS, RHOM, nullptr)                                    \
  ROW(MEMBER, VQ_DENS_MASS, RHOML, nullptr)                                   \
  ROW(MEMBER, VQ_DENS_MASS, RHOMV, nullptr)                                   \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV, "Vapor mole density")                    \
  ROW(MEMBER, VQ_SURF_TENS, SIGMA1, "Surface tension")                        \
  ROW(MEMBER, VQ_VELOCITY, VEL, "Mixture velocity")                           \
  ROW(MEMBER, VQ_VELOCITY, VEL_GAS, nullptr)                                  \
  ROW(MEMBER, VQ_VISC_VAP, VISG, "Vapor viscosity")                           \
  ROW(MEMBER, VQ_VISC_LIQ, VISL, "Liquid viscosity")                          \
  ROW(MEMBER, VQ_VISC_LIQ, VISMX, "Mixture viscosity")

class VQ_PIPEPRESCALC : public VQ_Frame<VQ_PIPEPRESCALC, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_PIPEPRESCALC, "Model", "PIPEPRESCALC", VQ_PIPEPRESCALC_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);

 private:
  // Statement 4: the integration procedure that BLOCKVERSION chooses, with its arguments.
  void Integration(EquationSink& s);
};

// Every pipe holds its elements in one of these.
#define VQ_PIPEPRESCALC_ARRAYS(X) X(VQ_ARRAY_I<VQ_PIPEPRESCALC>)
VQ_PIPEPRESCALC_ARRAYS(VQ_EXTERN_ARRAY)
