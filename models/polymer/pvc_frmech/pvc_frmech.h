// The free-radical mechanism of the PVC reactor's kinetics: the rate constants of the fourteen
// reaction types, concentrations, species rates and chain moments. It owns no kinetic data: the
// rate parameters, the reaction and species sets and the state are its holder's, reached by name.
#pragma once
#include "models/polymer/polymer_global.h"
#include "sums.h"
#include "shared_types.h"

// The EXTERNAL rows are found by name in the holder, so name, type and rank must agree with what
// it declares. Some, such as TK, GF, TAU and the rate parameters, are the kinetics' own members;
// others, such as T, P, X and MONSET, are external there too and come from further up. ID, CI and
// BS have two indexes and the other eleven types three, the same for AE, AV, K0, TR and K. The
// first index of a K array is a name in the type's own set: the kinetics reads K_CP as ("CP",
// "VCM", "VCM"). The index sets are repeated in VQ_PVC_RATE_TYPES, so change both together.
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

// The exported sums, one for each SIGMA list of the equations, in the order the lists are built:
// X(number, (iterators), row), the iterators the members of the loops around the list, outermost
// first, the row as pvc_frmech_rows.h names it. Lists of equal content keep their own numbers and
// share a row.
#define VQ_PVC_L(LIST) kLists[LIST]
// The sums draw on two tables, and the LIST name goes in as a bare subscript. It therefore has to
// be paired with the macro of the table it belongs to: MON_PROP with VQ_PVC_L, CP_ALL with
// VQ_PVC_M.
#define VQ_PVC_M(LIST) kMoments[LIST]
// The entries are not in numeric order: 140621176 stands before 140620616. Keep them as they are
// and do not sort them. An empty iterator list means that the sum stands outside any loop, (S)
// that one named index surrounds it, and (S, S) two, as for FRAC_INTO. The iterators must supply
// each outer index that the row reads. Because rows are shared, an edit to one reaches further
// than it seems: SI_ALL alone stands behind seven numbers and CX_FEG behind three. If just one of
// those sums is to change, give it a row of its own.
#define VQ_PVC_FRMECH_SIGMAS(X) \
  X(140107616, (S), VQ_PVC_L(DEC)) X(140108416, (S), VQ_PVC_L(CAT)) X(140111176, (S), VQ_PVC_L(SPECIAL))             \
  X(140113176, (S), VQ_PVC_L(AGENT)) X(140116096, (S), VQ_PVC_L(INHIBITOR)) X(140119376, (S), VQ_PVC_L(SOLVENT))     \
  X(140120456, (S), VQ_PVC_L(MON_SPECIAL)) X(140122016, (S), VQ_PVC_L(MON_INI))                                      \
  X(140123016, (S), VQ_PVC_L(MON_PROP)) X(140123256, (S), VQ_PVC_L(MON_TRANSFER))                                    \
  X(140619696, (), VQ_PVC_L(SEGMENT_MASS)) X(140620136, (), VQ_PVC_L(INI_MASS))                                      \
  X(140621176, (), VQ_PVC_L(CINI_MASS)) X(140620616, (), VQ_PVC_L(AG_MASS)) X(140621256, (), VQ_PVC_L(SOL_MASS))     \
  X(140557256, (), VQ_PVC_L(INH_MASS)) X(140556816, (), VQ_PVC_M(CI_CONC)) X(140558776, (), VQ_PVC_M(RADICALS))      \
  X(140558576, (), VQ_PVC_M(CTA_ALL)) X(140559416, (), VQ_PVC_M(CTS_ALL)) X(140561256, (), VQ_PVC_M(BS_ALL))         \
  X(140561936, (S), VQ_PVC_M(CTM_E)) X(140562256, (S), VQ_PVC_M(CTA_E)) X(140563856, (S), VQ_PVC_M(CX_E))            \
  X(140562736, (S), VQ_PVC_M(BS_E)) X(140563056, (S), VQ_PVC_M(CTS_E)) X(140564496, (S), VQ_PVC_M(CTP_E))            \
  X(140205800, (S), VQ_PVC_M(LAM1_SUM)) X(140566576, (S), VQ_PVC_L(MON_SPECIAL))                                     \
  X(140567136, (S), VQ_PVC_L(MON_INI)) X(140568016, (S), VQ_PVC_L(MON_TRANSFER))                                     \
  X(140570216, (S), VQ_PVC_L(MON_PROP)) X(140569376, (S), VQ_PVC_M(CP_E)) X(140570536, (S), VQ_PVC_M(TC_E))          \
  X(140572256, (S), VQ_PVC_M(TD_E)) X(140571896, (S), VQ_PVC_M(SCB_INTO)) X(140573176, (S), VQ_PVC_M(SCB_FROM))      \
  X(140209896, (S), VQ_PVC_M(MU0_SUM)) X(140575456, (S, S), VQ_PVC_M(FRAC_INTO))                                     \
  X(140575016, (S, S), VQ_PVC_M(FRAC_FROM)) X(140210696, (), VQ_PVC_M(FEG_SUM))                                      \
  X(140212040, (S), VQ_PVC_M(CONC_SUM)) X(140575816, (), VQ_PVC_M(CX_FEG)) X(140577416, (), VQ_PVC_M(CX_FEG))        \
  X(140584936, (), VQ_PVC_M(CX_FEG)) X(140578176, (), VQ_PVC_M(TC_FEG)) X(140582576, (), VQ_PVC_M(TC_FEG))           \
  X(140580256, (), VQ_PVC_M(TD_FEG)) X(140584336, (), VQ_PVC_M(TD_FEG)) X(140579656, (), VQ_PVC_M(RADICALS))         \
  X(140581336, (), VQ_PVC_M(SI_ALL)) X(140586016, (S), VQ_PVC_L(MON_INI)) X(140588256, (S), VQ_PVC_L(MON_SPECIAL))   \
  X(140589576, (S), VQ_PVC_L(MON_TRANSFER)) X(140589136, (S), VQ_PVC_L(MON_PROP))                                    \
  X(140218344, (), VQ_PVC_M(MU1_SUM)) X(140590296, (), VQ_PVC_M(ALPHA_FEG)) X(140589616, (), VQ_PVC_M(TC_FEG))       \
  X(140591616, (), VQ_PVC_M(TD_FEG)) X(140593136, (), VQ_PVC_M(CI_CONC)) X(140593296, (), VQ_PVC_M(SI_ALL))          \
  X(140593576, (), VQ_PVC_M(CTM_ALL)) X(140594736, (), VQ_PVC_M(CP_ALL)) X(140596656, (), VQ_PVC_M(CTP_LAM2))        \
  X(140598136, (S), VQ_PVC_M(CP_FEG)) X(140597456, (S), VQ_PVC_M(CP_FEG_E)) X(140600256, (), VQ_PVC_M(CI_MON))       \
  X(140599936, (), VQ_PVC_M(SI_ALL)) X(140601816, (), VQ_PVC_M(CTM_ALL)) X(140602776, (), VQ_PVC_M(CP_MU0))          \
  X(140604856, (), VQ_PVC_M(CP_HALF_SHARES)) X(140607416, (), VQ_PVC_M(ALPHA_MU2))                                   \
  X(140606696, (), VQ_PVC_M(TERM_MU2)) X(140606416, (S, S), VQ_PVC_M(TC_PAIR))                                       \
  X(140608776, (S, S), VQ_PVC_M(TD_PAIR)) X(140608576, (), VQ_PVC_M(CTP_LAM3))                                       \
  X(140609896, (), VQ_PVC_M(ALPHA_FEG)) X(140612256, (), VQ_PVC_M(CI_CONC)) X(140609416, (), VQ_PVC_M(TC_FEG))       \
  X(140610496, (), VQ_PVC_M(TD_FEG)) X(140611696, (), VQ_PVC_M(SI_ALL)) X(140613456, (), VQ_PVC_M(CTM_ALL))          \
  X(140615176, (), VQ_PVC_M(CP_ALL)) X(140614176, (), VQ_PVC_M(CP_MU1)) X(140616856, (), VQ_PVC_M(CI_CONR))          \
  X(140617456, (), VQ_PVC_M(SI_ALL)) X(140617976, (), VQ_PVC_M(CTM_ALL)) X(140734208, (), VQ_PVC_M(TC_HALF))         \
  X(140736808, (S), VQ_PVC_L(MON_SPECIAL)) X(140737728, (S), VQ_PVC_L(MON_TRANSFER))                                 \
  X(140738328, (S), VQ_PVC_L(MON_PROP)) X(140739648, (), VQ_PVC_M(CI_CONR)) X(140741048, (), VQ_PVC_M(SI_ALL))       \
  X(140741128, (), VQ_PVC_M(CTM_ALL)) X(140741408, (), VQ_PVC_M(CP_MU0)) X(140743408, (), VQ_PVC_M(CP_SHARES))       \
  X(140745768, (), VQ_PVC_M(TC_SMU1)) X(140746608, (), VQ_PVC_M(CI_CONR)) X(140747648, (), VQ_PVC_M(SI_ALL))         \
  X(140748888, (), VQ_PVC_M(CTM_ALL)) X(140750968, (), VQ_PVC_M(CP_MU2)) X(140752408, (), VQ_PVC_M(CP_SHARES_3))     \
  X(140752888, (), VQ_PVC_M(TC_SMU1_3)) X(140754328, (), VQ_PVC_M(CTP_LAM1)) X(140755488, (), VQ_PVC_M(SCB_ALL))     \
  X(140756888, (), VQ_PVC_M(CP_CONC)) X(140757688, (), VQ_PVC_M(TD_MU0)) X(140757928, (), VQ_PVC_M(CTM_CONC))        \
  X(140760168, (), VQ_PVC_M(CTA_ALL)) X(140759568, (), VQ_PVC_M(CTS_ALL)) X(140760448, (), VQ_PVC_M(CX_CONC))        \
  X(140762288, (), VQ_PVC_M(BS_ALL)) X(140762248, (), VQ_PVC_M(CP_CONC)) X(140694528, (), VQ_PVC_M(TC_MU0))

// The kinetics holds one of these as its member FRM, and there is one kinetics per phase, so each
// phase has its own constants, concentrations and moments. RATES, RSCALAR and RSEG are EXTERNAL
// rows: the arrays belong to the holder and are dimensioned there, over the components, ATTS, and
// SEGMENTS with SEGATTS. What stays inside is the working state, from POLSCALES on. The moments
// come in two forms, arrays over the monomers such as MU0 and MU1, and single values such as SMU0
// and SMU1.
class VQ_PVC_FRMECH : public VQ_Frame<VQ_PVC_FRMECH, VQ_GENERICMODEL> {
  // The dimensions in the table are expressions such as *IDSET and ComponentList(), resolved in
  // this class. A set that dimensions an array therefore has to be a row of the same table, and
  // the array follows the holder's selection: if CTSSET is empty, K_CTS has no elements, and code
  // that looks one up has to cope with that, as GelFactor does when it tests its pointers before
  // using them.
  VQ_CONTAINER(VQ_PVC_FRMECH, "Model", "PVC_FRMECH", VQ_PVC_FRMECH_MEMBERS)
  void SetDims() override;
  // Defaults for the rate parameters, the SI exponents, TAU and BETA are set in the holder's
  // AssignValues; TAU and BETA, for example, get 0.0001 there. A value assigned here to an
  // EXTERNAL name would act on the holder's variable and compete with that statement, so put a new
  // default with the class that owns the member.
  void AssignValues(Assigner& A);
  // The absolute temperature must not be stated again here: the holder's first equation already
  // ties TK to T, and a second one would leave the system with one equation too many. The reverse
  // holds for K_CP and CONC. The holder uses them in its termination gel effect but writes no
  // equation for them, so it relies on this class to determine both.
  void Eqns(EquationSink& s);

  // Runs the whole list through VQ_SIGMA_DECLARE, one expansion for each entry; the first passes
  // 140107616, (S) and the DEC row. The declarations stand ahead of the private label because the
  // sums are exported. A new sum needs an entry in the list and no edit here, while a changed
  // number alters the exported name that others use to reach it.
  VQ_PVC_FRMECH_SIGMAS(VQ_SIGMA_DECLARE)

 private:
  // CONC has one element for each entry of ComponentList(), not just for the reacting species. The
  // holder looks up CONC("VCM") by that literal name, and if the component is absent it returns
  // before stating any of equations 11 to 16 for the termination category, so the name of that
  // component matters outside this class too.
  void Concentrations(EquationSink& s);
  // Two shapes of decomposition constant meet here. K_ID has one element per initiator and K_IDC
  // one per pair of initiator and catalyst, for each name in their first set: two initiators and
  // three catalysts give 2 elements of K_ID but 6 of K_IDC. EFF and NRAD belong to the holder and
  // have a single index.
  void Initiators(EquationSink& s);
  // Members of CINISET are the last index of K_SI, after the monomer. The holder labels A_SI, B_SI
  // and C_SI as the exponents of coinitiator, monomer and radiation and starts them at 0, 1 and 0.
  // By those labels the default rate is of first order in the monomer and does not vary with the
  // other two, so a coinitiator has an influence on it only once A_SI is changed.
  void CoInitiators(EquationSink& s);
  // The bounds are group numbers, not statement numbers or reaction types. Taking them as
  // arguments lets the reaction-set statements be written in more than one run, with the equations
  // of other groups placed between the runs. When groups are renumbered, the bounds at each call
  // have to move with them, or statements are left out or stated twice.
  void ReactionRates(EquationSink& s, int first, int last);  // the reaction-set statements of those groups
  // The last index of K_CTA, K_CTS and K_CX comes from a different set each time: AGSET, SOLSET
  // and INHSET. A loop over species has to run over the set that matches the constant, since a
  // solvent's name finds no element in K_CTA unless it is in AGSET as well. The rows AGENT,
  // SOLVENT and INHIBITOR are each exported with one outer iterator.
  void ChainSpecies(EquationSink& s);
  // The rows MON_SPECIAL, MON_INI, MON_PROP and MON_TRANSFER are all taken with one outer iterator
  // and recur in the sum list: MON_INI under three numbers, the others under four each. A change
  // to one of these rows therefore alters several balances at once, so check each number that uses
  // it and not just the sum at hand.
  void Monomers(EquationSink& s);
  // The fourteen groups form one unbroken block, so a group added inside it shifts the numbers
  // after it. Arrays over MONSET and their single-valued counterparts are separate variables, and
  // an equation has to tie each total to its elements: with two monomers, MU1 holds two values and
  // SMU1 one.
  void LiveChains(EquationSink& s);  // groups 20 to 33
};
