// The member rows the lumped pipes hold alike.
#pragma once

// The lumped pipes' own state in the order both register it, from the time scaler to the
// cumulative volumes: the pressure drops, the mixture and phase properties at both ends, the
// heat duties and the delay's volumes.
#define VQ_LUMPED_PIPE_STATE(ROW)                                                                                \
  ROW(MEMBER, VQ_TIMESCALERPARAMETER, TIMESCALER, nullptr)                                                       \
  ROW(MEMBER, VQ_YESNO, POLYMERPROP, nullptr)                                                                    \
  ROW(MEMBER, VQ_YESNO, PFREFFECT, "Model pipe time delay assuming plug flow")                                   \
  ROW(MEMBER, VQ_AREA, AREA_PIPE, "Pipe area")                                                                   \
  ROW(MEMBER, VQ_FRACTION, BETA_IN, "Inlet liquid molar ratio")                                                  \
  ROW(MEMBER, VQ_FRACTION, BETA_OUT, "Outlet liquid molar ratio")                                                \
  ROW(MEMBER, VQ_PRESS_DIFF, DP_ACC, "Acceleration pressure drop")                                               \
  ROW(MEMBER, VQ_PRESS_DIFF, DP_ACC_IN, "Inlet acceleration pressure drop")                                      \
  ROW(MEMBER, VQ_PRESS_DIFF, DP_ACC_OUT, "Outlet acceleration pressure drop")                                    \
  ROW(MEMBER, VQ_PRESS_DIFF, DP_FR, "Frictional pressure drop")                                                  \
  ROW(MEMBER, VQ_PRESS_DIFF, DP_FR_IN, "Inlet frictional pressure drop")                                         \
  ROW(MEMBER, VQ_PRESS_DIFF, DP_FR_OUT, "Outlet frictional pressure drop")                                       \
  ROW(MEMBER, VQ_PRESS_DIFF, DP_ELV, "Elevation pressure drop")                                                  \
  ROW(MEMBER, VQ_PRESS_DIFF, DP_ELV_IN, "Inlet elevation pressure drop")                                         \
  ROW(MEMBER, VQ_PRESS_DIFF, DP_ELV_OUT, "Outlet elevation pressure drop")                                       \
  ROW(MEMBER, VQ_VELOCITY, ERO_VEL, "Erosion velocity")                                                          \
  ROW(MEMBER, VQ_FRICFACTOR, FTP_IN, nullptr)                                                                    \
  ROW(MEMBER, VQ_FRICFACTOR, FTP, "Two phase factor")                                                            \
  ROW(MEMBER, VQ_FLOW_VOL_REV, FVOL, "Volumetric flow rate")                                                     \
  ROW(MEMBER, VQ_FLOW_VOL, FVOL_ABS, nullptr)                                                                    \
  ROW(MEMBER, VQ_FLOW_VOL, FVOL0, "Inlet volumetric flow rate")                                                  \
  ROW(MEMBER, VQ_NOTYPE, HDELAY, nullptr)                                                                        \
  ROW(MEMBER, VQ_ENTH_MOL, H_DIFF, nullptr)                                                                      \
  ROW(MEMBER, VQ_ENTH_MOL, H_IN, "Inlet mixture enthalpy")                                                       \
  ROW(MEMBER, VQ_ENTH_MOL, H_OUT, "Outlet mixture enthalpy")                                                     \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL_IN, "Inlet liquid molar enthalpy")                                             \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1_IN, "Inlet liquid 1 molar enthalpy")                                          \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2_IN, "Inlet liquid 2 molar enthalpy")                                          \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV_IN, "Inlet vapor molar enthalpy")                                              \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL_OUT, "Outlet liquid molar enthalpy")                                           \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1_OUT, "Outlet liquid 1 molar enthalpy")                                        \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2_OUT, "Outlet liquid 2 molar enthalpy")                                        \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV_OUT, "Outlet vapor molar enthalpy")                                            \
  ROW(MEMBER, VQ_FRACTION, LF_IN, "Inlet liqud phase molar faction")                                             \
  ROW(MEMBER, VQ_FRACTION, LF1_IN, "Inlet liquid 1 phase molar fraction")                                        \
  ROW(MEMBER, VQ_FRACTION, LF2_IN, "Inlet liquid 2 phase molar fraction")                                        \
  ROW(MEMBER, VQ_FRACTION, LF_OUT, "Outlet liqud phase molar faction")                                           \
  ROW(MEMBER, VQ_FRACTION, LF1_OUT, "Outlet liquid 1 phase molar fraction")                                      \
  ROW(MEMBER, VQ_FRACTION, LF2_OUT, "Outlet liquid 2 phase molar fraction")                                      \
  ROW(MEMBER, VQ_FRACTION, LFVOL_IN, nullptr)                                                                    \
  ROW(MEMBER, VQ_FRACTION, LFVOL, nullptr)                                                                       \
  ROW(MEMBER, VQ_MOLWEIGHT, MW, "Inlet total molweight")                                                         \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL, "Liquid molar weight")                                                          \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1, "Liquid 1 molar weight")                                                       \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2, "Liquid 2 molar weight")                                                       \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV, "Vapor molar weight")                                                           \
  ROW(MEMBER, VQ_MOLWEIGHT, MW_OUT, "Outlet total molweight")                                                    \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL_OUT, "Outlet liquid molar weight")                                               \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1_OUT, "Outlet liquid 1 molar weight")                                            \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2_OUT, "Outlet liquid 2 molar weight")                                            \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV_OUT, "Outlet vapor molar weight")                                                \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROP, "Pressure drop")                                                            \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROPR, "Specified pressure drop")                                                 \
  ROW(MEMBER, VQ_PRESS_DIFF, PDROP1, nullptr)                                                                    \
  ROW(MEMBER, VQ_PRESS_DIFF, PDROP2, nullptr)                                                                    \
  ROW(MEMBER, VQ_PRESSURE, P_IN, "Inlet pressure")                                                               \
  ROW(MEMBER, VQ_PRESSURE, P_OUT, "Outlet pressure")                                                             \
  ROW(MEMBER, VQ_ENTHFLOW, Q, "Actual heat duty")                                                                \
  ROW(MEMBER, VQ_ENTHFLOW, QR, "Specified heat duty")                                                            \
  ROW(MEMBER, VQ_CONSTANT, RELRUF, "Pipe relative roughness")                                                    \
  ROW(MEMBER, VQ_NOTYPE, REYNO, "Outlet Reynolds number")                                                        \
  ROW(MEMBER, VQ_NOTYPE, REYNO_IN, "Inlet Reynolds number")                                                      \
  ROW(MEMBER, VQ_POSITIVE, REYNO_ABS, nullptr)                                                                   \
  ROW(MEMBER, VQ_POSITIVE, REYNO_IN_ABS, nullptr)                                                                \
  ROW(MEMBER, VQ_DENS_MOL, RHO_IN, "Inlet mixture molar density")                                                \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL_IN, "Inlet liquid molar density")                                            \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1_IN, "Inlet liquid 1 molar density")                                         \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2_IN, "Inlet liquid 2 molar density")                                         \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV_IN, "Inlet vapor molar density")                                             \
  ROW(MEMBER, VQ_DENS_MOL, RHO_OUT, "Outlet mixture molar density")                                              \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL_OUT, "Outlet liquid molar density")                                          \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1_OUT, "Outlet liquid 1 molar density")                                       \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2_OUT, "Outlet liquid 2 molar density")                                       \
  ROW(MEMBER, VQ_DENS_MASS, RHOM_OUT, "Mixture mass density")                                                    \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV_OUT, "Outlet vapor molar density")                                           \
  ROW(MEMBER, VQ_SURF_TENS, SIGMA1_IN, nullptr)                                                                  \
  ROW(MEMBER, VQ_SURF_TENS, SIGMA1, nullptr)                                                                     \
  ROW(MEMBER, VQ_NOTYPE, SOLMODE, nullptr)                                                                       \
  ROW(MEMBER, VQ_TEMPERATURE, T_IN, "Inlet temperature")                                                         \
  ROW(MEMBER, VQ_TEMPERATURE, T_OUT, "Outlet temperature")                                                       \
  ROW(MEMBER, VQ_TIME_, TAU, "Time constant")                                                                    \
  ROW(MEMBER, VQ_VOLUME, V_PIPE, "Pipe volume")                                                                  \
  ROW(MEMBER, VQ_VOLUME, V, "Equivalent volume")                                                                 \
  ROW(MEMBER, VQ_POS_LARGE, VCUM, nullptr)                                                                       \
  ROW(MEMBER, VQ_POS_LARGE, VCUM_OLD, nullptr)

// A composition over the pipe's own component list.
#define VQ_LUMPED_PIPE_COMPOSITION(ROW, NAME, DESCRIPTION) \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, NAME, DESCRIPTION, ComponentList())

// The absolute velocities, phase fractions, viscosities and compositions both pipes register after
// their signed velocities.
#define VQ_LUMPED_PIPE_PHASES(ROW)                                          \
  ROW(MEMBER, VQ_VELOCITY, VEL_ABS, nullptr)                                \
  ROW(MEMBER, VQ_VELOCITY, VEL_IN_ABS, nullptr)                             \
  ROW(MEMBER, VQ_FRACTION, VF_IN, "Inlet vapor phase molar fraction")       \
  ROW(MEMBER, VQ_FRACTION, VF_OUT, "Outlet vapor phase molar fraction")     \
  ROW(MEMBER, VQ_VISC_VAP, VISG, "Outlet vapor viscosity")                  \
  ROW(MEMBER, VQ_VISC_VAP, VISG_IN, "Inlet vapor viscosity")                \
  ROW(MEMBER, VQ_VISC_LIQ, VISL, "Outlet liquid viscosity")                 \
  ROW(MEMBER, VQ_VISC_LIQ, VISL_IN, "Inlet liquid viscosity")               \
  ROW(MEMBER, VQ_VISC_LIQ, VISMX, "Outlet mixture viscosity")               \
  ROW(MEMBER, VQ_VISC_LIQ, VISMX_IN, "Inlet mixture viscosity")             \
  VQ_LUMPED_PIPE_COMPOSITION(ROW, X_IN, "Inlet liquid mole fraction")       \
  VQ_LUMPED_PIPE_COMPOSITION(ROW, X1_IN, "Inlet liquid 1 mole fraction")    \
  VQ_LUMPED_PIPE_COMPOSITION(ROW, X2_IN, "Inlet liquid 2 mole fraction")    \
  VQ_LUMPED_PIPE_COMPOSITION(ROW, Y_IN, "Inlet vapor mole fraction")        \
  VQ_LUMPED_PIPE_COMPOSITION(ROW, X_OUT, "Outlet liquid mole fraction")     \
  VQ_LUMPED_PIPE_COMPOSITION(ROW, X1_OUT, "Outlet liquid 1 mole fraction")  \
  VQ_LUMPED_PIPE_COMPOSITION(ROW, X2_OUT, "Outlet liquid 2 mole fraction")  \
  VQ_LUMPED_PIPE_COMPOSITION(ROW, Y_OUT, "Outlet vapor mole fraction")      \
  VQ_LUMPED_PIPE_COMPOSITION(ROW, ZDELAY, nullptr)                          \
  VQ_LUMPED_PIPE_COMPOSITION(ROW, Z_IN, "Inlet mixture mole fraction")      \
  VQ_LUMPED_PIPE_COMPOSITION(ROW, Z_OUT, "Outlet mixture mole fraction")

// The pressure-drop elements and the polymer state both pipes register after their property
// models: segments, moments and segment flows at both ends and in the delay, and the polymer's and
// the rest's surface tensions, densities and compositions.
#define VQ_LUMPED_PIPE_POLYMER(ROW)                                                            \
  ROW(MAPPEDARRAY, VQ_ARRAY_I<VQ_PIPEPRESCALC>, PCALC, nullptr, "DX\0L_EQV\0", VQ_PCALC_SET1)  \
  ROW(ISET, VQ_INTEGERSET, VQ_PCALC_SET1, PCALC)                                               \
  ROW(MEMBER, VQ_STRINGSET, POLYMER, nullptr)                                                  \
  ROW(MEMBER, VQ_STRINGSET, SEGMENTS, nullptr)                                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REALPARAMETER>, PS, "Polymer parachor", SEGMENTS)                   \
  ROW(MEMBER, VQ_ZMOM_MASS, ZMOMC_IN, nullptr)                                                 \
  ROW(MEMBER, VQ_ZMOM_MASS, ZMOMC_OUT, nullptr)                                                \
  ROW(MEMBER, VQ_ZMOM_MASS, ZMOMDELAY, nullptr)                                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_SEG_MASS>, SFLOWC_IN, nullptr, SEGMENTS)                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_SEG_MASS>, SFLOWC_OUT, nullptr, SEGMENTS)                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_SEG_MASS>, SFLOWDELAY, nullptr, SEGMENTS)                           \
  ROW(MEMBER, VQ_SMOM_MASS, SMOMC_IN, nullptr)                                                 \
  ROW(MEMBER, VQ_SMOM_MASS, SMOMC_OUT, nullptr)                                                \
  ROW(MEMBER, VQ_SMOM_MASS, SMOMDELAY, nullptr)                                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWC, nullptr, ComponentList())                          \
  ROW(MEMBER, VQ_SURF_TENS, SIGMA_NP_IN, nullptr)                                              \
  ROW(MEMBER, VQ_SURF_TENS, SIGMA_NP_OUT, nullptr)                                             \
  ROW(MEMBER, VQ_SURF_TENS, SIGMA_P_IN, nullptr)                                               \
  ROW(MEMBER, VQ_SURF_TENS, SIGMA_P_OUT, nullptr)                                              \
  ROW(MEMBER, VQ_DENS_MOL, RHOPOL_IN, nullptr)                                                 \
  ROW(MEMBER, VQ_DENS_MOL, RHOPOL_OUT, nullptr)                                                \
  VQ_LUMPED_PIPE_COMPOSITION(ROW, X_NP_IN, nullptr)                                            \
  VQ_LUMPED_PIPE_COMPOSITION(ROW, X_NP_OUT, nullptr)                                           \
  VQ_LUMPED_PIPE_COMPOSITION(ROW, X_P_, nullptr)                                               \
  ROW(MEMBER, VQ_MASSFRACTION, WPIN, nullptr)                                                  \
  ROW(MEMBER, VQ_MASSFRACTION, WPOUT, nullptr)                                                 \
  ROW(MEMBER, VQ_ZMOM_MASS, IN_F_ZMOMC, nullptr)                                               \
  ROW(MEMBER, VQ_SMOM_MASS, IN_F_SMOMC, nullptr)                                               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_SEG_MASS>, IN_F_SFLOWC, nullptr, SEGMENTS)                          \
  ROW(MEMBER, VQ_ZMOM_MASS, OUT_P_ZMOMC, nullptr)                                              \
  ROW(MEMBER, VQ_SMOM_MASS, OUT_P_SMOMC, nullptr)                                              \
  ROW(ARRAY, VQ_ARRAY_S<VQ_SEG_MASS>, OUT_P_SFLOWC, nullptr, SEGMENTS)
