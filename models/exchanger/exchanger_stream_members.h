// Member rows an exchanger side and a stream of a multi-stream exchanger register alike, in runs
// that keep the registration order of each.
#pragma once

// The state of the inlet connection, forward and reversed, and that of the product outlet.
#define VQ_EXCHANGER_CONNECTION_STATE(ROW)                                                                     \
  ROW(MEMBER, VQ_FLOW_MOL_REV, IN_F_F, nullptr)                                                                \
  ROW(MEMBER, VQ_PRESSURE, IN_F_P, nullptr)                                                                    \
  ROW(MEMBER, VQ_TEMPERATURE, IN_F_T, nullptr)                                                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, IN_F_Z, nullptr, ComponentList())                                    \
  ROW(MEMBER, VQ_ENTH_MOL, IN_F_H, nullptr)                                                                    \
  ROW(MEMBER, VQ_FRACTION, IN_F_AV, nullptr)                                                                   \
  ROW(MEMBER, VQ_TEMPERATURE, IN_F_TREV, nullptr)                                                              \
  ROW(MEMBER, VQ_ENTH_MOL, IN_F_HREV, nullptr)                                                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, IN_F_ZREV, nullptr, ComponentList())                                 \
  ROW(MEMBER, VQ_FRACTION, IN_F_AVREV, nullptr)                                                                \
  ROW(MEMBER, VQ_VOL_MOL, IN_F_V, nullptr)                                                                     \
  ROW(MEMBER, VQ_FLOW_MOL_REV, OUT_P_F, nullptr)                                                               \
  ROW(MEMBER, VQ_PRESSURE, OUT_P_P, nullptr)                                                                   \
  ROW(MEMBER, VQ_TEMPERATURE, OUT_P_T, nullptr)                                                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, OUT_P_Z, nullptr, ComponentList())                                   \
  ROW(MEMBER, VQ_ENTH_MOL, OUT_P_H, nullptr)

// The electrolyte chemistry the stream refers to.
#define VQ_EXCHANGER_CHEMISTRY(ROW)                                                                            \
  ROW(MEMBER, VQ_STRINGPARAMETER, CHEMID, nullptr)                                                             \
  ROW(MEMBER, VQ_FLOW_MOL_REV, F_T, "True total mole flow")                                                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_NOTYPE>, GEN, "Electrolyte chemistry component generation rate", ComponentList())   \
  ROW(MEMBER, VQ_STRINGSET, GLOBALCHEM, nullptr)                                                               \
  ROW(MEMBER, VQ_ENTH_MOL, H_T, "True stream molar enthalpy")                                                  \
  ROW(MEMBER, VQ_STRINGSET, SIMAPP, "Simulation approach")                                                     \
  ROW(MEMBER, VQ_STRINGPARAMETER, SSIMAPP, nullptr)                                                            \
  ROW(MEMBER, VQ_YESNO, TRUECOMPS, "Flash uses True Components")                                               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION_WIDE>, Z_T, "True components molefraction", ComponentList())           \
  ROW(STRUCTREF, VQ_CHEMISTRY, CHEMISTRYNAME, "Name of the Global Structure of Electrolyte Chemistry Information")
