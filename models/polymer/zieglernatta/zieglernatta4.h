// Multi-site catalyst polymerisation kinetics: rate constants of the 28 reaction types per site,
// the component balances, site totals and shares, and the polymer and catalyst attribute rates,
// all over the component roles and reaction data of the structure that ZN names.
#pragma once
#include "models/polymer/znglobal.h"

// The index sets after a rate constant's code, as the loops read them: the model's own sites, the
// structure's roles and segments.
#define VQ_ZN4_S1(a) Z().a
#define VQ_ZN4_S2(a, b) Z().a, Z().b
#define VQ_ZN4_S3(a, b, c) Z().a, Z().b, Z().c
#define VQ_ZN4_PICK(_1, _2, _3, N, ...) N
#define VQ_ZN4_SETS(...) VQ_ZN4_PICK(__VA_ARGS__, VQ_ZN4_S3, VQ_ZN4_S2, VQ_ZN4_S1)(__VA_ARGS__)

// A rate constant over its one-code internal set and the type's further index sets.
#define VQ_ZN4_RATE_ROWS(ROW, CODE, KEYWORD, WORDS, KIND, SHAPE, ...)                                 \
  ROW(ARRAY, VQ_ARRAY_##KIND<VQ_POS_LARGE>, K_##CODE, nullptr, VQ_K_##CODE##_SET1, VQ_ZN4_SETS(__VA_ARGS__)) \
  ROW(ISET, VQ_STRINGSET, VQ_K_##CODE##_SET1, K_##CODE)

#define VQ_ZIEGLERNATTA4_MEMBERS(ROW)                                                              \
  ROW(GLOBAL, VQ_STRINGSET, CATATTSET, nullptr)                                                    \
  ROW(GLOBAL, VQ_STRINGSET, CATSITEATTSET, nullptr)                                                \
  ROW(GLOBAL, VQ_REALPARAMETER, CDSFLOW_SCALE, nullptr)                                            \
  ROW(GLOBAL, VQ_REALPARAMETER, CISFLOW_SCALE, nullptr)                                            \
  ROW(GLOBAL, VQ_REALPARAMETER, CPSFLOW_SCALE, nullptr)                                            \
  ROW(GLOBAL, VQ_REALPARAMETER, CVSFLOW_SCALE, nullptr)                                            \
  ROW(GLOBAL, VQ_ONOFF, DISTRIBUTION, "Switch for Polymer MWD")                                    \
  ROW(GLOBAL, VQ_NOTYPE, GLOBALMAX_SITES, nullptr)                                                 \
  ROW(GLOBAL, VQ_REALPARAMETER, LCB_SCALE, nullptr)                                                \
  ROW(GLOBAL, VQ_REALPARAMETER, LEFLOW_SCALE, nullptr)                                             \
  ROW(GLOBAL, VQ_REALPARAMETER, LSFLOW_SCALE, nullptr)                                             \
  ROW(GLOBAL, VQ_REALPARAMETER, LSMOM_SCALE, nullptr)                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, SATFLOW_SCALE, nullptr)                                            \
  ROW(GLOBAL, VQ_REALPARAMETER, SCB_SCALE, nullptr)                                                \
  ROW(GLOBAL, VQ_REALPARAMETER, SFLOW_SCALE, nullptr)                                              \
  ROW(GLOBAL, VQ_STRINGSET, SITEATTSET, nullptr)                                                   \
  ROW(GLOBAL, VQ_STRINGSET, SITESEGATTSET, nullptr)                                                \
  ROW(GLOBAL, VQ_REALPARAMETER, SMOM_SCALE, nullptr)                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                              \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                              \
  ROW(GLOBAL, VQ_REALPARAMETER, TMOM_SCALE, nullptr)                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, ZMOM_SCALE, nullptr)                                               \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWS)                                                     \
  ROW(EXTERNAL, VQ_ARRAY_IS<VQ_POLATTRIBUTES>, POLSITE)                                            \
  ROW(EXTERNAL, VQ_ARRAY_SIS<VQ_POLATTRIBUTES>, POLSITESEG)                                        \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_REACTION_MASS>, RI)                                                  \
  ROW(EXTERNAL, VQ_ARRAY_IS<VQ_POLATTRATES>, RSITE)                                                \
  ROW(EXTERNAL, VQ_ARRAY_SIS<VQ_POLATTRATES>, RSITESEG)                                            \
  ROW(EXTERNAL, VQ_TEMPERATURE, T)                                                                 \
  ROW(STRUCTREF, VQ_ZNGLOBAL, ZN, nullptr)                                                         \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NSITES, nullptr)                                                \
  ROW(MEMBER, VQ_INTEGERSET, SITES, nullptr)                                                       \
  ROW(MEMBER, VQ_STRINGSET, POLYMER, nullptr)                                                      \
  ROW(MEMBER, VQ_STRINGSET, SEGMENTS, nullptr)                                                     \
  ROW(MEMBER, VQ_STRINGSET, POLYATTSEL, nullptr)                                                   \
  ROW(MEMBER, VQ_STRINGSET, CATATTSEL, nullptr)                                                    \
  ROW(MEMBER, VQ_STRINGSET, SEGLIST, nullptr)                                                      \
  ROW(MEMBER, VQ_STRINGSET, SITEATTS, nullptr)                                                     \
  ROW(MEMBER, VQ_STRINGSET, SITESEGATTS, nullptr)                                                  \
  ROW(MEMBER, VQ_STRINGSET, CATATTS, nullptr)                                                      \
  ROW(MEMBER, VQ_STRINGSET, CATSITEATTS, nullptr)                                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REALPARAMETER>, POLSCALES, nullptr, VQ_POLSCALES_SET1)                  \
  ROW(ISET, VQ_STRINGSET, VQ_POLSCALES_SET1, POLSCALES)                                            \
  ROW(MEMBER, VQ_REALPARAMETER, RMIN, nullptr)                                                     \
  ROW(MEMBER, VQ_TEMPERATURE_ABS, TK, nullptr)                                                     \
  ROW(MEMBER, VQ_REALPARAMETER, RGAS, nullptr)                                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REACTION>, RATES, nullptr, ComponentList())                             \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, nullptr)                                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, nullptr, ComponentList())                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_CONC_MOLE>, CONC, nullptr, ComponentList())                             \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_POLATTRATES>, RCATSCALAR, nullptr, Z().CATSET, CATATTS)                \
  ROW(ARRAY, VQ_ARRAY_SIS<VQ_POLATTRATES>, RCATSITE, nullptr, Z().CATSET, SITES, CATSITEATTS)      \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_POLATTRIBUTES>, CATSCALAR, nullptr, Z().CATSET, CATATTS)               \
  ROW(ARRAY, VQ_ARRAY_SIS<VQ_POLATTRIBUTES>, CATSITE, nullptr, Z().CATSET, SITES, CATSITEATTS)     \
  VQ_ZN_REACTIONS(VQ_ZN4_RATE_ROWS, ROW)                                                           \
  ROW(ARRAY, VQ_ARRAY_SI<VQ_POS_LARGE>, MU0, nullptr, Z().MONSET, SITES)                           \
  ROW(ARRAY, VQ_ARRAY_SI<VQ_POLATTRATES>, RMU0, nullptr, Z().MONSET, SITES)                        \
  ROW(ARRAY, VQ_ARRAY_SI<VQ_POS_LARGE>, MU1, nullptr, Z().MONSET, SITES)                           \
  ROW(ARRAY, VQ_ARRAY_SI<VQ_POLATTRATES>, RMU1, nullptr, Z().MONSET, SITES)                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POS_LARGE>, CPS, nullptr, Z().CATSET)                                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POS_LARGE>, RTCPS, nullptr, Z().CATSET)                                 \
  ROW(ARRAY, VQ_ARRAY_SI<VQ_POS_LARGE>, CVS, nullptr, Z().CATSET, SITES)                           \
  ROW(ARRAY, VQ_ARRAY_SI<VQ_FRACTION>, FRACCVS, nullptr, Z().CATSET, SITES)                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_POS_LARGE>, SUMCVS, nullptr, SITES)                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_POS_LARGE>, CAS, nullptr, SITES)                                        \
  ROW(ARRAY, VQ_ARRAY_SI<VQ_POLATTRATES>, RTCVS, nullptr, Z().CATSET, SITES)                       \
  ROW(ARRAY, VQ_ARRAY_SI<VQ_POS_LARGE>, CIS, nullptr, Z().CATSET, SITES)                           \
  ROW(ARRAY, VQ_ARRAY_SI<VQ_FRACTION>, FRACCIS, nullptr, Z().CATSET, SITES)                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_POS_LARGE>, SUMCIS, nullptr, SITES)                                     \
  ROW(ARRAY, VQ_ARRAY_SI<VQ_POLATTRATES>, RTCIS, nullptr, Z().CATSET, SITES)                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POS_LARGE>, CDS, nullptr, Z().CATSET)                                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRATES>, RTCDS, nullptr, Z().CATSET)                               \
  ROW(MEMBER, VQ_REACTION_MASS, RPOLY, nullptr)                                                    \
  ROW(MEMBER, VQ_REACTION_MASS, CORR, nullptr)                                                     \
  ROW(ARRAY, VQ_ARRAY_SI<VQ_POS_LARGE>, ALPHA, nullptr, Z().MONSET, SITES)                         \
  ROW(ARRAY, VQ_ARRAY_SI<VQ_MOLEFRACTION>, FEG, nullptr, Z().MONSET, SITES)                        \
  ROW(MEMBER, VQ_POS_LARGE, FTDBS, nullptr)                                                        \
  ROW(MEMBER, VQ_NOTYPE, MAX_SITES, "Moles of catalytic sites per unit mass of catalyst")          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_POS_LARGE>, TAU, nullptr, SITES)

// The arrays of this model that no other container holds, with their handles.
#define VQ_ZN4_ARRAYS(X)                \
  X(VQ_ARRAY_S<VQ_CONC_MOLE>)           \
  X(VQ_ARRAY_S<VQ_REACTION_MASS>)       \
  X(VQ_ARRAY_S<VQ_POLATTRATES>)         \
  X(VQ_ARRAY_SS<VQ_POLATTRATES>)        \
  X(VQ_ARRAY_IS<VQ_POLATTRATES>)        \
  X(VQ_ARRAY_SI<VQ_POLATTRATES>)        \
  X(VQ_ARRAY_SIS<VQ_POLATTRATES>)       \
  X(VQ_ARRAY_SI<VQ_FRACTION>)
VQ_ZN4_ARRAYS(VQ_EXTERN_ARRAY)
VQ_ZN4_ARRAYS(VQ_EXTERN_HANDLES)

// The sets that loops and dimensions read, reached anew at each use: sites are the model's own,
// the roles and segments the structure's.
struct VQ_ZN4_Sets {
  VQ_INTEGERSET& SITES;
  VQ_STRINGSET &CATSET, &COCATSET, &MONSET, &H2SET, &POISET, &PRECATSET, &SOLSET, &AGSET, &DONSET, &BYPSET, &TDBSEG;
};

class VQ_ZIEGLERNATTA4 : public VQ_Frame<VQ_ZIEGLERNATTA4, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_ZIEGLERNATTA4, "Model", "ZIEGLERNATTA4", VQ_ZIEGLERNATTA4_MEMBERS)
  void SetDims() override;
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);
  VQ_SetValue& UnionFn174149984();

  VQ_ZN4_Sets Z() {
    VQ_ZNGLOBAL& zn = *ZN;
    return {SITES,      zn.CATSET, zn.COCATSET, zn.MONSET, zn.H2SET,  zn.POISET,
            zn.PRECATSET, zn.SOLSET, zn.AGSET,  zn.DONSET, zn.BYPSET, zn.TDBSEG};
  }

 private:
  void Scales(Assigner& A);
  void StartValues(Assigner& A);
  void Species(EquationSink& s);
  void RatesA(EquationSink& s);
  void RatesB(EquationSink& s);
  void Activation(EquationSink& s);
  void Balances(EquationSink& s);
  void MonomerBalance(EquationSink& s);
  void Totals(EquationSink& s);
  void CatalystSites(EquationSink& s);
  void InhibitedSites(EquationSink& s);
};
