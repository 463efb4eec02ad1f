// The member rows that both pipe tees hold alike: the simulation's globals and the tee's own
// inlet attribute values, kept apart from the tees' shared blocks so a member list needs no more.
#pragma once
#include "polymer_sets.h"

// The simulation's globals that both tees hold, in the order of their names.
#define VQ_TEE_GLOBALS(ROW)                                                                                        \
  ROW(GLOBAL, VQ_STRINGSET, ATTSET, nullptr)                                                                       \
  ROW(GLOBAL, VQ_STRINGSET, CATATTSET, nullptr)                                                                    \
  ROW(GLOBAL, VQ_STRINGSET, CATSITEATTSET, nullptr)                                                                \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_PL, nullptr)                                                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_PU, nullptr)                                                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_VL, nullptr)                                                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_VU, nullptr)                                                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, DELTA_T, nullptr)                                                                  \
  ROW(GLOBAL, VQ_ONOFF, DISTRIBUTION, "Switch for Polymer MWD")                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, DPMAX, "Pressure drop upper limit (bar)")                                          \
  ROW(GLOBAL, VQ_REALPARAMETER, DPMIN, nullptr)                                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                                                      \
  ROW(GLOBAL, VQ_REALPARAMETER, F_MAX, "Flow rate upper limit (kmol/hr)")                                          \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALPDRIVEN, "Simulation is pressure driven")                                 \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALRFLOW, "Simulation supports reverse flow")                                \
  ROW(GLOBAL, VQ_INTEGERPARAMETER, NPTSMWD, "Number of points sampled in calculation of MWD")                      \
  ROW(GLOBAL, VQ_REALPARAMETER, ONE, nullptr)                                                                      \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MAX, "Pressure upper limit (bar)")                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, PI, nullptr)                                                                       \
  ROW(GLOBAL, VQ_STRINGSET, SEGATTSET, nullptr)                                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, SFLOW_SCALE, nullptr)                                                              \
  ROW(GLOBAL, VQ_STRINGSET, SITEATTSET, nullptr)                                                                   \
  ROW(GLOBAL, VQ_STRINGSET, SITESEGATTSET, nullptr)                                                                \
  ROW(GLOBAL, VQ_REALPARAMETER, SMOM_SCALE, nullptr)                                                               \
  ROW(GLOBAL, VQ_STRINGSET, STRAVAIL, nullptr)                                                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                              \
  ROW(GLOBAL, VQ_TEMPERATURE, TAMB, "Ambient Temperature")                                                         \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF1, nullptr)                                                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF13, nullptr)                                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF18, nullptr)                                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF6, nullptr)                                                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF8, nullptr)                                                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, UEC1, nullptr)                                                                     \
  ROW(GLOBAL, VQ_INTEGERPARAMETER, UPPER, "Upper limit on distribution")                                           \
  ROW(GLOBAL, VQ_REALPARAMETER, ZERO, nullptr)                                                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, ZMOM_SCALE, nullptr)

// The tee's own inlet attribute values and the sampled distribution's values, after the polymer sets.
#define VQ_TEE_INLET_ATTRIBUTES(ROW)                                                                               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRIBUTES>, POLSCALAR_IN, nullptr, ATTS)                                            \
  ROW(ARRAY, VQ_POLSEGARRAY, POLSEG_IN, nullptr, SEGMENTS, SEGATTS)                                                \
  ROW(ARRAY, VQ_POLSITEARRAY, POLSITE_IN, nullptr, SITES, SITEATTS)                                                \
  ROW(ARRAY, VQ_POLSITESEGARRAY, POLSITESEG_IN, nullptr, SEGMENTS, SITES, SITESEGATTS)                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRIBUTES>, CATSCALAR_IN, nullptr, CATATTS)                                         \
  ROW(ARRAY, VQ_POLSITEARRAY, CATSITE_IN, nullptr, SITES, CATSITEATTS)                                             \
  VQ_POLYMER_SAMPLE_MEMBERS(ROW)                                                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_POS_LARGE>, W, nullptr, RSET)
