// The free-radical polymerisation mechanism that a kinetics model holds for its reacting liquid:
// the rate constants of the fourteen reaction types, concentrations and net rates of every
// component and the chain moments, over the roles and reaction data of the structure FR names.
#pragma once
#include "models/polymer/frglobal.h"

// A rate constant over its reaction set and the type's further sets, all of the structure.
#define VQ_FRM_K(ROW, KIND, CODE, ...) ROW(ARRAY, VQ_ARRAY_##KIND<VQ_POS_LARGE>, K_##CODE, nullptr, (*FR).CODE##SET, __VA_ARGS__)

#define VQ_FRMECH_MEMBERS(ROW)                                                    \
  ROW(GLOBAL, VQ_STRINGSET, ATTSET, nullptr)                                      \
  ROW(GLOBAL, VQ_ONOFF, DISTRIBUTION, "Switch for Polymer MWD")                   \
  ROW(GLOBAL, VQ_REALPARAMETER, LCB_SCALE, nullptr)                               \
  ROW(GLOBAL, VQ_REALPARAMETER, LEFLOW_SCALE, nullptr)                            \
  ROW(GLOBAL, VQ_REALPARAMETER, LSFLOW_SCALE, nullptr)                            \
  ROW(GLOBAL, VQ_REALPARAMETER, LSMOM_SCALE, nullptr)                             \
  ROW(GLOBAL, VQ_REALPARAMETER, SCB_SCALE, nullptr)                               \
  ROW(GLOBAL, VQ_STRINGSET, SEGATTSET, nullptr)                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, SFLOW_SCALE, nullptr)                             \
  ROW(GLOBAL, VQ_REALPARAMETER, SMOM_SCALE, nullptr)                              \
  ROW(GLOBAL, VQ_REALPARAMETER, TMOM_SCALE, nullptr)                              \
  ROW(GLOBAL, VQ_REALPARAMETER, ZMOM_SCALE, nullptr)                              \
  ROW(EXTERNAL, VQ_POS_LARGE, BETA)                                               \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_FRACTION>, GF)                                      \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWS)                                    \
  ROW(EXTERNAL, VQ_PRESSURE, P)                                                   \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_POLATTRIBUTES>, POLSCALAR)                          \
  ROW(EXTERNAL, VQ_ARRAY_SS<VQ_POLATTRIBUTES>, POLSEG)                            \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_REACTION>, RATES)                                   \
  ROW(EXTERNAL, VQ_DENS_MOL_LIQ, RHOL)                                            \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_REACTION_MASS>, RI)                                 \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_POLATTRATES>, RSCALAR)                              \
  ROW(EXTERNAL, VQ_ARRAY_SS<VQ_POLATTRATES>, RSEG)                                \
  ROW(EXTERNAL, VQ_TEMPERATURE, T)                                                \
  ROW(EXTERNAL, VQ_POS_LARGE, TAU)                                                \
  ROW(EXTERNAL, VQ_TEMPERATURE_ABS, TK)                                           \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_MOLEFRACTION>, X)                                   \
  ROW(EXTERNAL, VQ_MASSFRACTION, XP)                                              \
  ROW(STRUCTREF, VQ_FRGLOBAL, FR, nullptr)                                        \
  ROW(MEMBER, VQ_STRINGSET, POLYMER, nullptr)                                     \
  ROW(MEMBER, VQ_STRINGSET, SEGMENTS, nullptr)                                    \
  ROW(MEMBER, VQ_STRINGSET, POLYATTSEL, nullptr)                                  \
  ROW(MEMBER, VQ_STRINGSET, ATTS, nullptr)                                        \
  ROW(MEMBER, VQ_STRINGSET, SEGATTS, nullptr)                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REALPARAMETER>, POLSCALES, nullptr, POLYATTSEL)        \
  ROW(MEMBER, VQ_REALPARAMETER, RMIN, nullptr)                                    \
  ROW(MEMBER, VQ_REALPARAMETER, EPS, nullptr)                                     \
  ROW(MEMBER, VQ_REALPARAMETER, RGAS, nullptr)                                    \
  ROW(MEMBER, VQ_VOLUME, VL, nullptr)                                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_CONC_MOLE>, CONC, nullptr, ComponentList())            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, F, nullptr, (*FR).MONSET)               \
  VQ_FRM_K(ROW, SS, ID, (*FR).INISET)                                             \
  VQ_FRM_K(ROW, SSS, SI, (*FR).MONSISET, (*FR).CINISET)                           \
  VQ_FRM_K(ROW, SS, CI, (*FR).MONSET)                                             \
  VQ_FRM_K(ROW, SSS, CP, (*FR).MONSET, (*FR).MONSET)                              \
  VQ_FRM_K(ROW, SSS, CTM, (*FR).MONSET, (*FR).MONSET)                             \
  VQ_FRM_K(ROW, SSS, TC, (*FR).MONSET, (*FR).MONSET)                              \
  VQ_FRM_K(ROW, SSS, TD, (*FR).MONSET, (*FR).MONSET)                              \
  VQ_FRM_K(ROW, SSS, CTA, (*FR).MONSET, (*FR).AGSET)                              \
  VQ_FRM_K(ROW, SSS, CX, (*FR).MONSET, (*FR).INHSET)                              \
  VQ_FRM_K(ROW, SSS, IDC, (*FR).INISET, (*FR).CATSET)                             \
  VQ_FRM_K(ROW, SSS, CTP, (*FR).MONSET, (*FR).MONSET)                             \
  VQ_FRM_K(ROW, SSS, CTS, (*FR).MONSET, (*FR).SOLSET)                             \
  VQ_FRM_K(ROW, SS, BS, (*FR).MONSET)                                             \
  VQ_FRM_K(ROW, SSS, SCB, (*FR).MONSET, (*FR).MONSET)                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POS_LARGE>, MU0, nullptr, (*FR).MONSET)                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POS_LARGE>, MU0_, nullptr, (*FR).MONSET)               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POS_LARGE>, MU1, nullptr, (*FR).MONSET)                \
  ROW(MEMBER, VQ_POS_LARGE, SMU1, nullptr)                                        \
  ROW(MEMBER, VQ_POS_LARGE, MU2, nullptr)                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POS_LARGE>, LAM1, nullptr, (*FR).MONSET)               \
  ROW(MEMBER, VQ_POS_LARGE, LAM2, nullptr)                                        \
  ROW(MEMBER, VQ_POS_LARGE, LAM3, nullptr)                                        \
  ROW(MEMBER, VQ_POS_LARGE, CONR, nullptr)                                        \
  ROW(MEMBER, VQ_POS_LARGE, RPOLY, nullptr)                                       \
  ROW(MEMBER, VQ_NEG_SMALL, CORR, nullptr)                                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POS_LARGE>, ALPHA, nullptr, (*FR).MONSET)              \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, FEG, nullptr, (*FR).MONSET)             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, SFRAC, nullptr, (*FR).MONSET)           \
  ROW(MEMBER, VQ_POS_LARGE, A, nullptr)                                           \
  ROW(MEMBER, VQ_NOTYPE, B, nullptr)                                              \
  ROW(MEMBER, VQ_NEG_SMALL, C, nullptr)                                           \
  ROW(MEMBER, VQ_POS_LARGE, SMU0, nullptr)                                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, FPL, nullptr, (*FR).MONSET)

// The exported sums, each of one list of the equations: its number, its arguments (the members of
// the loops around the list) and the list, as frmech_rows.h names it. Lists that agree in loops,
// item and arguments share a row of that table, so several helpers name one list.
#define VQ_FRMECH_SIGMAS(X)                                                                              \
  X(245043768, ONE, DEC) X(245044848, ONE, CAT) X(245046648, ONE, SPECIAL) X(245051168, ONE, AGENT)      \
  X(245052968, ONE, INHIBITOR) X(245056728, ONE, SOLVENT)                                                \
  X(245058928, ONE, MON_SPECIAL) X(245815944, ONE, MON_SPECIAL) X(245860504, ONE, MON_SPECIAL)          \
  X(245993800, ONE, MON_SPECIAL) X(245061448, ONE, MON_INI) X(245816504, ONE, MON_INI)                  \
  X(245859464, ONE, MON_INI) X(245062768, ONE, MON_PROP) X(245820264, ONE, MON_PROP)                    \
  X(245864224, ONE, MON_PROP) X(245996440, ONE, MON_PROP) X(245062408, ONE, MON_TRANSFER)               \
  X(245818904, ONE, MON_TRANSFER) X(245862664, ONE, MON_TRANSFER) X(245996200, ONE, MON_TRANSFER)       \
  X(245843024, NONE, SEGMENT_MASS) X(245844224, NONE, INI_MASS) X(245845624, NONE, CINI_MASS)           \
  X(245845824, NONE, AG_MASS) X(245847624, NONE, SOL_MASS) X(245847584, NONE, INH_MASS)
#define VQ_FRM_ARGS_NONE
#define VQ_FRM_ARGS_ONE VQ_StringSetIter& e1
#define VQ_FRM_SIGMA_DECL(N, ARGS, LIST) double Sigma##N(VQ_FRM_ARGS_##ARGS);

class VQ_FRMECH : public VQ_Frame<VQ_FRMECH, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_FRMECH, "Model", "FRMECH", VQ_FRMECH_MEMBERS)
  void SetDims() override;
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);

  // The sum of the special-initiation exponents of the co-initiator concentration; the
  // co-initiator it is called for does not enter.
  double Sigma171294408(VQ_StringSetIter& e1);
  VQ_FRMECH_SIGMAS(VQ_FRM_SIGMA_DECL)

 private:
  void Scales(Assigner& A);
  void StartValues(Assigner& A);
  void Concentrations(EquationSink& s);
  void Initiators(EquationSink& s);
  void CoInitiators(EquationSink& s);
  void ReactionRates(EquationSink& s, int first, int last);  // the reaction-set rows of those groups
  void ChainSpecies(EquationSink& s);
  void Monomers(EquationSink& s);
  void MassRates(EquationSink& s);
};
