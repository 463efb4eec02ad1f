// The free-radical mechanism of the PVC reactor's kinetics: the rate constants of the fourteen
// reaction types, concentrations, species rates and chain moments. It owns no kinetic data: the
// rate parameters, the reaction and species sets and the state are its holder's, reached by name.
#pragma once
#include "models/polymer/polymer_global.h"
#include "shared_types.h"

#define VQ_PVC_FRMECH_MEMBERS(ROW) \
  ROW(GLOBAL, VQ_ONOFF, DISTRIBUTION, "Switch for Polymer MWD")                      \
  ROW(GLOBAL, VQ_REALPARAMETER, LCB_SCALE, nullptr)                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, LEFLOW_SCALE, nullptr)                               \
  ROW(GLOBAL, VQ_REALPARAMETER, LSFLOW_SCALE, nullptr)                               \
  ROW(GLOBAL, VQ_REALPARAMETER, LSMOM_SCALE, nullptr)                                \
  ROW(GLOBAL, VQ_REALPARAMETER, SCB_SCALE, nullptr)                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, SFLOW_SCALE, nullptr)                                \
  ROW(GLOBAL, VQ_REALPARAMETER, SMOM_SCALE, nullptr)                                 \
  ROW(GLOBAL, VQ_REALPARAMETER, TMOM_SCALE, nullptr)                                 \
  ROW(GLOBAL, VQ_REALPARAMETER, ZMOM_SCALE, nullptr)                                 \
  ROW(EXTERNAL, VQ_REALPARAMETER, A_SI)                                              \
  ROW(EXTERNAL, VQ_ARRAY_SS<VQ_ENERGY_ACT>, AE_BS)                                   \
  ROW(EXTERNAL, VQ_ARRAY_SS<VQ_ENERGY_ACT>, AE_CI)                                   \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_ENERGY_ACT>, AE_CP)                                  \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_ENERGY_ACT>, AE_CTA)                                 \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_ENERGY_ACT>, AE_CTM)                                 \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_ENERGY_ACT>, AE_CTP)                                 \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_ENERGY_ACT>, AE_CTS)                                 \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_ENERGY_ACT>, AE_CX)                                  \
  ROW(EXTERNAL, VQ_ARRAY_SS<VQ_ENERGY_ACT>, AE_ID)                                   \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_ENERGY_ACT>, AE_IDC)                                 \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_ENERGY_ACT>, AE_SCB)                                 \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_ENERGY_ACT>, AE_SI)                                  \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_ENERGY_ACT>, AE_TC)                                  \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_ENERGY_ACT>, AE_TD)                                  \
  ROW(EXTERNAL, VQ_STRINGSET, AGSET)                                                 \
  ROW(EXTERNAL, VQ_STRINGSET, ALLGELSET)                                             \
  ROW(EXTERNAL, VQ_STRINGSET, ALLREACTIONS)                                          \
  ROW(EXTERNAL, VQ_STRINGPARAMETER, AMON)                                            \
  ROW(EXTERNAL, VQ_STRINGSET, ATTS)                                                  \
  ROW(EXTERNAL, VQ_ARRAY_SS<VQ_VOL_ACT>, AV_BS)                                      \
  ROW(EXTERNAL, VQ_ARRAY_SS<VQ_VOL_ACT>, AV_CI)                                      \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_VOL_ACT>, AV_CP)                                     \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_VOL_ACT>, AV_CTA)                                    \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_VOL_ACT>, AV_CTM)                                    \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_VOL_ACT>, AV_CTP)                                    \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_VOL_ACT>, AV_CTS)                                    \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_VOL_ACT>, AV_CX)                                     \
  ROW(EXTERNAL, VQ_ARRAY_SS<VQ_VOL_ACT>, AV_ID)                                      \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_VOL_ACT>, AV_IDC)                                    \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_VOL_ACT>, AV_SCB)                                    \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_VOL_ACT>, AV_SI)                                     \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_VOL_ACT>, AV_TC)                                     \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_VOL_ACT>, AV_TD)                                     \
  ROW(EXTERNAL, VQ_REALPARAMETER, B_SI)                                              \
  ROW(EXTERNAL, VQ_POS_LARGE, BETA)                                                  \
  ROW(EXTERNAL, VQ_STRINGSET, BSSET)                                                 \
  ROW(EXTERNAL, VQ_REALPARAMETER, C_SI)                                              \
  ROW(EXTERNAL, VQ_STRINGSET, CATSET)                                                \
  ROW(EXTERNAL, VQ_STRINGSET, CINISET)                                               \
  ROW(EXTERNAL, VQ_STRINGSET, CISET)                                                 \
  ROW(EXTERNAL, VQ_STRINGSET, CPSET)                                                 \
  ROW(EXTERNAL, VQ_STRINGSET, CTASET)                                                \
  ROW(EXTERNAL, VQ_STRINGSET, CTMSET)                                                \
  ROW(EXTERNAL, VQ_STRINGSET, CTPSET)                                                \
  ROW(EXTERNAL, VQ_STRINGSET, CTSSET)                                                \
  ROW(EXTERNAL, VQ_STRINGSET, CXSET)                                                 \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_FRACTION>, EFF)                                        \
  ROW(EXTERNAL, VQ_STRINGSET, GELSET)                                                \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_FRACTION>, GF)                                         \
  ROW(EXTERNAL, VQ_POS_LARGE, HNU_SI)                                                \
  ROW(EXTERNAL, VQ_STRINGSET, IDCSET)                                                \
  ROW(EXTERNAL, VQ_STRINGSET, IDSET)                                                 \
  ROW(EXTERNAL, VQ_STRINGSET, INHSET)                                                \
  ROW(EXTERNAL, VQ_STRINGSET, INISET)                                                \
  ROW(EXTERNAL, VQ_ARRAY_SS<VQ_POS_LARGE>, K0_BS)                                    \
  ROW(EXTERNAL, VQ_ARRAY_SS<VQ_POS_LARGE>, K0_CI)                                    \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_POS_LARGE>, K0_CP)                                   \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_POS_LARGE>, K0_CTA)                                  \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_POS_LARGE>, K0_CTM)                                  \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_POS_LARGE>, K0_CTP)                                  \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_POS_LARGE>, K0_CTS)                                  \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_POS_LARGE>, K0_CX)                                   \
  ROW(EXTERNAL, VQ_ARRAY_SS<VQ_POS_LARGE>, K0_ID)                                    \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_POS_LARGE>, K0_IDC)                                  \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_POS_LARGE>, K0_SCB)                                  \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_POS_LARGE>, K0_SI)                                   \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_POS_LARGE>, K0_TC)                                   \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_POS_LARGE>, K0_TD)                                   \
  ROW(EXTERNAL, VQ_STRINGSET, MONSET)                                                \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWS)                                       \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_INTEGERPARAMETER>, NRAD)                               \
  ROW(EXTERNAL, VQ_PRESSURE, P)                                                      \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_POLATTRIBUTES>, POLSCALAR)                             \
  ROW(EXTERNAL, VQ_ARRAY_SS<VQ_POLATTRIBUTES>, POLSEG)                               \
  ROW(EXTERNAL, VQ_STRINGSET, POLYATTSEL)                                            \
  ROW(EXTERNAL, VQ_STRINGSET, POLYMER)                                               \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_REACTION>, RATES)                                      \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_YESNOHIDE>, REACTION)                                  \
  ROW(EXTERNAL, VQ_DENS_MOL_LIQ, RHOL)                                               \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_POLATTRATES>, RSCALAR)                                 \
  ROW(EXTERNAL, VQ_ARRAY_SS<VQ_POLATTRATES>, RSEG)                                   \
  ROW(EXTERNAL, VQ_STRINGSET, SCBSET)                                                \
  ROW(EXTERNAL, VQ_STRINGSET, SEGATTS)                                               \
  ROW(EXTERNAL, VQ_STRINGSET, SEGMENTS)                                              \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_STRINGPARAMETER>, SEGMON)                              \
  ROW(EXTERNAL, VQ_STRINGSET, SISET)                                                 \
  ROW(EXTERNAL, VQ_STRINGSET, SOLSET)                                                \
  ROW(EXTERNAL, VQ_TEMPERATURE, T)                                                   \
  ROW(EXTERNAL, VQ_POS_LARGE, TAU)                                                   \
  ROW(EXTERNAL, VQ_STRINGSET, TCSET)                                                 \
  ROW(EXTERNAL, VQ_STRINGSET, TDSET)                                                 \
  ROW(EXTERNAL, VQ_TEMPERATURE_ABS, TK)                                              \
  ROW(EXTERNAL, VQ_ARRAY_SS<VQ_REFTEMP>, TR_BS)                                      \
  ROW(EXTERNAL, VQ_ARRAY_SS<VQ_REFTEMP>, TR_CI)                                      \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_REFTEMP>, TR_CP)                                     \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_REFTEMP>, TR_CTA)                                    \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_REFTEMP>, TR_CTM)                                    \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_REFTEMP>, TR_CTP)                                    \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_REFTEMP>, TR_CTS)                                    \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_REFTEMP>, TR_CX)                                     \
  ROW(EXTERNAL, VQ_ARRAY_SS<VQ_REFTEMP>, TR_ID)                                      \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_REFTEMP>, TR_IDC)                                    \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_REFTEMP>, TR_SCB)                                    \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_REFTEMP>, TR_SI)                                     \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_REFTEMP>, TR_TC)                                     \
  ROW(EXTERNAL, VQ_ARRAY_SSS<VQ_REFTEMP>, TR_TD)                                     \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_MOLEFRACTION>, X)                                      \
  ROW(EXTERNAL, VQ_MASSFRACTION, XP)                                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REALPARAMETER>, POLSCALES, nullptr, *POLYATTSEL)          \
  ROW(MEMBER, VQ_REALPARAMETER, RMIN, nullptr)                                       \
  ROW(MEMBER, VQ_REALPARAMETER, RGAS, nullptr)                                       \
  ROW(MEMBER, VQ_VOLUME, VL, nullptr)                                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_CONC_MOLE>, CONC, nullptr, ComponentList())               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, F, nullptr, *MONSET)                       \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_POS_LARGE>, K_ID, nullptr, *IDSET, *INISET)              \
  ROW(ARRAY, VQ_ARRAY_SSS<VQ_POS_LARGE>, K_SI, nullptr, *SISET, *MONSET, *CINISET)   \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_POS_LARGE>, K_CI, nullptr, *CISET, *MONSET)              \
  ROW(ARRAY, VQ_ARRAY_SSS<VQ_POS_LARGE>, K_CP, nullptr, *CPSET, *MONSET, *MONSET)    \
  ROW(ARRAY, VQ_ARRAY_SSS<VQ_POS_LARGE>, K_CTM, nullptr, *CTMSET, *MONSET, *MONSET)  \
  ROW(ARRAY, VQ_ARRAY_SSS<VQ_POS_LARGE>, K_TC, nullptr, *TCSET, *MONSET, *MONSET)    \
  ROW(ARRAY, VQ_ARRAY_SSS<VQ_POS_LARGE>, K_TD, nullptr, *TDSET, *MONSET, *MONSET)    \
  ROW(ARRAY, VQ_ARRAY_SSS<VQ_POS_LARGE>, K_CTA, nullptr, *CTASET, *MONSET, *AGSET)   \
  ROW(ARRAY, VQ_ARRAY_SSS<VQ_POS_LARGE>, K_CX, nullptr, *CXSET, *MONSET, *INHSET)    \
  ROW(ARRAY, VQ_ARRAY_SSS<VQ_POS_LARGE>, K_IDC, nullptr, *IDCSET, *INISET, *CATSET)  \
  ROW(ARRAY, VQ_ARRAY_SSS<VQ_POS_LARGE>, K_CTP, nullptr, *CTPSET, *MONSET, *MONSET)  \
  ROW(ARRAY, VQ_ARRAY_SSS<VQ_POS_LARGE>, K_CTS, nullptr, *CTSSET, *MONSET, *SOLSET)  \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_POS_LARGE>, K_BS, nullptr, *BSSET, *MONSET)              \
  ROW(ARRAY, VQ_ARRAY_SSS<VQ_POS_LARGE>, K_SCB, nullptr, *SCBSET, *MONSET, *MONSET)  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POS_LARGE>, MU0, nullptr, *MONSET)                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POS_LARGE>, MU0_, nullptr, *MONSET)                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POS_LARGE>, MU1, nullptr, *MONSET)                        \
  ROW(MEMBER, VQ_POS_LARGE, SMU1, nullptr)                                           \
  ROW(MEMBER, VQ_POS_LARGE, MU2, nullptr)                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POS_LARGE>, LAM1, nullptr, *MONSET)                       \
  ROW(MEMBER, VQ_POS_LARGE, LAM2, nullptr)                                           \
  ROW(MEMBER, VQ_POS_LARGE, LAM3, nullptr)                                           \
  ROW(MEMBER, VQ_POS_LARGE, CONR, nullptr)                                           \
  ROW(MEMBER, VQ_POS_LARGE, RPOLY, nullptr)                                          \
  ROW(MEMBER, VQ_NEG_SMALL, CORR, nullptr)                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POS_LARGE>, ALPHA, nullptr, *MONSET)                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, FEG, nullptr, *MONSET)                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, SFRAC, nullptr, *MONSET)                   \
  ROW(MEMBER, VQ_POS_LARGE, A, nullptr)                                              \
  ROW(MEMBER, VQ_NOTYPE, B, nullptr)                                                 \
  ROW(MEMBER, VQ_NEG_SMALL, C, nullptr)                                              \
  ROW(MEMBER, VQ_POS_LARGE, SMU0, nullptr)                                           \
  ROW(MEMBER, VQ_POS_LARGE, SMU0_, nullptr)                                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, FPL, nullptr, *MONSET)                     

// The reaction types in their order, each with the index sets of its parameters and constant.
#define VQ_PVC_RATE_TYPES(X) \
  X(ID, *IDSET, *INISET) \
  X(SI, *SISET, *MONSET, *CINISET) \
  X(CI, *CISET, *MONSET) \
  X(CP, *CPSET, *MONSET, *MONSET) \
  X(CTM, *CTMSET, *MONSET, *MONSET) \
  X(TC, *TCSET, *MONSET, *MONSET) \
  X(TD, *TDSET, *MONSET, *MONSET) \
  X(CTA, *CTASET, *MONSET, *AGSET) \
  X(CX, *CXSET, *MONSET, *INHSET) \
  X(IDC, *IDCSET, *INISET, *CATSET) \
  X(CTP, *CTPSET, *MONSET, *MONSET) \
  X(CTS, *CTSSET, *MONSET, *SOLSET) \
  X(BS, *BSSET, *MONSET) \
  X(SCB, *SCBSET, *MONSET, *MONSET)

class VQ_PVC_FRMECH : public VQ_Frame<VQ_PVC_FRMECH, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_PVC_FRMECH, "Model", "PVC_FRMECH", VQ_PVC_FRMECH_MEMBERS)
  void SetDims() override;
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);

 private:
  void Concentrations(EquationSink& s);
  void Initiators(EquationSink& s);
  void CoInitiators(EquationSink& s);
  void ReactionRates(EquationSink& s, int first, int last);  // the reaction-set statements of those groups
  void ChainSpecies(EquationSink& s);
  void Monomers(EquationSink& s);
};
