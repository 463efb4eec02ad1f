// Multi-site catalyst polymerisation kinetics: rate constants of the 28 reaction types per site,
// the component balances, site totals and shares, and the polymer and catalyst attribute rates,
// all over the component roles and reaction data of the structure that ZN names.
#pragma once
#include "models/polymer/znglobal.h"
#include "sums.h"

// The index sets after a rate constant's code, as the loops read them: the model's own sites, the
// structure's roles and segments.
#define VQ_ZN4_S1(a) Z().a
// Each set is spelt as its own call of Z(), so the result is a plain comma list that drops into
// the dimension arguments of an ARRAY row. The names must be members of VQ_ZN4_Sets, and the
// expansion has to stand where a model's Z() can be called.
#define VQ_ZN4_S2(a, b) Z().a, Z().b
#define VQ_ZN4_S3(a, b, c) Z().a, Z().b, Z().c
// Yields its fourth argument and drops the rest, which is how the number of sets selects a macro.
// The candidates follow the sets in falling order, so every extra set pushes the matching one into
// fourth place.
#define VQ_ZN4_PICK(_1, _2, _3, N, ...) N
// Works for one to three sets. With MONSET, CATSET the picker sees MONSET, CATSET, S3, S2, S1,
// takes the fourth and so calls VQ_ZN4_S2, giving Z().MONSET, Z().CATSET. With a single set the
// fourth is S1. A fourth set would itself land in the picked position, so a reaction type with
// more indices needs a VQ_ZN4_S4 and a longer VQ_ZN4_PICK first.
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
// The assignments source runs the same list through VQ_INSTANTIATE_ARRAY, so a type added to
// VQ_ZN4_ARRAYS reaches both places at once. A type that is used here but already held by another
// container stays out of the list.
VQ_ZN4_ARRAYS(VQ_EXTERN_ARRAY)

// The sets that loops and dimensions read, reached anew at each use: sites are the model's own,
// the roles and segments the structure's.
struct VQ_ZN4_Sets {
  // A reference, like the members after it: the bundle owns no set and shows later changes of the
  // model's sets, but it must not outlive the model or the structure it was made from.
  VQ_INTEGERSET& SITES;
  // Z() fills these by position, and all of them have the same type, so two names swapped here or
  // there would still compile and would quietly send loops over the wrong role. Add a set at the
  // same place in both lists.
  VQ_STRINGSET &CATSET, &COCATSET, &MONSET, &H2SET, &POISET, &PRECATSET, &SOLSET, &AGSET, &DONSET, &BYPSET, &TDBSEG;
};

// The 156 exported sums, X(number, (iterators), row): each the row of the SIGMA list it evaluates,
// in the source that builds the list. Those of the balances, groups 32 to 46:
#define VQ_ZN4_BALANCE_SUMS(X)                                                                                     \
  X(246909720, (S), kLists[CP]) X(246910360, (S), kLists[SDM]) X(246911560, (S), kLists[CI])                     \
  X(246914120, (), kMonomerMass) X(246914760, (), kMasses[H2]) X(246916040, (), kMasses[AG])                     \
  X(246916520, (), kMasses[SOL]) X(246917400, (), kMasses[COCAT]) X(246917560, (), kMasses[POI])                 \
  X(246918320, (), kMasses[DON]) X(246918560, (), kMasses[BYP]) X(246943600, (S), kLists[ACC_P])                 \
  X(246945960, (S), kLists[ACC_C]) X(246946960, (S), kLists[SRH]) X(246948160, (S), kLists[SAH])                 \
  X(246949640, (S), kLists[CTH]) X(246950360, (S), kLists[SDH]) X(246951720, (S), kLists[SIH])                   \
  X(246953720, (S), kLists[SAC]) X(246954000, (S), kLists[CTC]) X(246957040, (S), kLists[SDC])                   \
  X(246958200, (S), kLists[CCP_K]) X(246959200, (S), kLists[SAE]) X(246960840, (S), kLists[CTE])                 \
  X(246962480, (S), kLists[SDE]) X(246962880, (S), kLists[CTA]) X(246965640, (S), kLists[CTS])                   \
  X(246968200, (S), kLists[CCP_ALL]) X(246969200, (S), kLists[SRP]) X(246970880, (S), kLists[SDP])               \
  X(246971800, (S), kLists[CCP_P]) X(246972640, (S), kLists[SIP]) X(246973000, (S), kLists[SAM])                 \
  X(246974440, (S), kLists[CTM]) X(247010976, (I), kVacant)
// Of the catalysts' sites, groups 47 and 48:
#define VQ_ZN4_SITE_SUMS(X)                                                                                        \
  X(246921040, (S), kLists[ACC]) X(246922160, (S), kLists[SAC]) X(246923360, (S), kLists[SAE])                   \
  X(246924760, (S), kLists[SAH]) X(246926760, (S), kLists[SAM]) X(246926920, (S), kLists[SSA])                   \
  X(246929640, (S), kLists[SDH]) X(246931440, (S), kLists[SDP]) X(246933120, (S), kLists[SDM])                   \
  X(246935160, (S), kLists[SDC]) X(246936600, (S), kLists[SDE]) X(247084888, (S), kLists[SSD])                   \
  X(247086728, (S, I), kLists[SAC_I]) X(247088808, (S, I), kLists[SAE_I]) X(247089648, (S, I), kLists[SAH_I])    \
  X(247092488, (S, I), kLists[SAM_I]) X(247093488, (S, I), kLists[SSA_I]) X(247095008, (S, I), kLists[CI])       \
  X(247096008, (S, I), kLists[CTH]) X(247097528, (S, I), kLists[CTE]) X(247099688, (S, I), kLists[CTC])          \
  X(247101648, (S, I), kLists[CTA]) X(247103888, (S, I), kLists[CTS]) X(247105208, (S, I), kLists[SCT])          \
  X(247106808, (S, I), kLists[SDH_I]) X(247108248, (S, I), kLists[SIH]) X(247109368, (S, I), kLists[SRH])        \
  X(247110608, (S, I), kLists[SDP_I]) X(247113408, (S, I), kLists[SIP]) X(247114248, (S, I), kLists[SRP])        \
  X(247115488, (S, I), kLists[SDM_I]) X(247116768, (S, I), kLists[SDC_I]) X(247117888, (S, I), kLists[SDE_I])    \
  X(247118968, (S, I), kLists[SSD_I]) X(247036288, (I), kInhibited) X(247055008, (I, S), kLists[SRP])            \
  X(247120008, (I, S), kLists[SIH]) X(247122288, (I, S), kLists[SRH]) X(247122808, (I, S), kLists[SIP])
// Of the live chains and the sites' polymer attributes, groups 49 to 52:
#define VQ_ZN4_CHAIN_SUMS(X)                                                                                       \
  X(246985536, (I, S), kLists[LIVE_ENDS]) X(247039040, (I), kLists[LIVE_ENDS]) X(247057488, (I, S), kLists[F_SDE])           \
  X(247058248, (I, S), kLists[F_SDC]) X(247058488, (I, S), kLists[F_SDH]) X(247060808, (I, S), kLists[F_SDP])    \
  X(247061008, (I, S), kLists[F_SDM]) X(247063248, (I, S), kLists[F_SSD]) X(247064528, (I, S), kLists[F_CTH])    \
  X(247065008, (I, S), kLists[F_CTC]) X(247066368, (I, S), kLists[F_CTS]) X(247068408, (I, S), kLists[F_CTA])    \
  X(247069248, (I, S), kLists[F_CTE]) X(247070448, (I, S), kLists[F_CTM]) X(247071568, (I, S), kLists[F_SCT])    \
  X(247073368, (I, S), kLists[CI_M]) X(247074128, (I, S), kLists[CTM_M]) X(247076048, (I, S), kLists[CPIN_M])    \
  X(247077568, (I, S), kLists[CPOUT_M]) X(247080968, (I, S, S), kLists[CI_M]) X(247082168, (I, S, S), kLists[CTM_M]) \
  X(247083488, (I, S, S), kLists[CPIN_M]) X(247135240, (I, S, S), kLists[STOP_M])                                \
  X(247136280, (I, S, S), kLists[TDBMU0]) X(247137840, (I, S, S), kLists[SEGSSFLOW_M])                           \
  X(247138960, (I, S), kLists[CI_M]) X(247140360, (I, S), kLists[CTM_M]) X(247141840, (I, S), kLists[CPIN_M])    \
  X(247144120, (I, S), kLists[CI]) X(247146120, (I, S), kLists[CTM]) X(247147920, (I, S), kLists[CP2A])          \
  X(247150840, (I, S), kLists[CP2B]) X(247152840, (I, S), kLists[FREQ]) X(247154360, (I, S), kLists[TDB2])       \
  X(247155240, (I, S, S, S, S, S), kLists[SSMOM]) X(247157240, (I, S, S, S, S, S), kLists[LIVE_SEGS])                  \
  X(247157440, (I, S, S, S, S, S), kLists[MONSSFLOW]) X(247159360, (I, S), kLists[CI])                           \
  X(247160880, (I, S), kLists[CTM]) X(247161720, (I, S), kLists[TDBMU0]) X(247163680, (I, S), kLists[SZMOM])     \
  X(247165200, (I, S), kLists[CI]) X(247166520, (I, S), kLists[CTM]) X(247168120, (I, S), kLists[CP])            \
  X(247169520, (I, S), kLists[CP1_2]) X(247172040, (I, S), kLists[TDBFEG]) X(247173720, (I, S), kLists[SSFLOW])  \
  X(247174280, (I, S), kLists[LSSFLOW]) X(247176440, (I, S), kLists[CI]) X(247177520, (I, S), kLists[CTM])       \
  X(247179000, (I, S), kLists[CP2]) X(247181560, (I, S), kLists[CP1_3]) X(247184440, (I, S), kLists[TDBFEG])     \
  X(247184960, (I, S), kLists[LSSFLOW]) X(247185520, (I, S), kLists[SSMOM]) X(247187240, (I, S), kLists[SSFLOW]) \
  X(247189200, (I), kLists[ATA]) X(247191480, (I), kLists[CP]) X(247193520, (I), kLists[T_CTH])                  \
  X(247129760, (I), kLists[T_CTC]) X(247131080, (I), kLists[T_CTS]) X(247133360, (I), kLists[T_CTA])             \
  X(247313704, (I), kLists[T_CTE]) X(247315184, (I), kLists[T_SCT]) X(247316024, (I), kLists[CTM])               \
  X(247316784, (I), kLists[D_SDC]) X(247318464, (I), kLists[D_SDE]) X(247321304, (I), kLists[D_SDH])             \
  X(247322144, (I), kLists[D_SDP]) X(247323864, (I), kLists[D_SSD]) X(247324264, (I), kLists[D_SDM])             \
  X(247325504, (I), kLists[TDBUSE]) X(247247320, (), kLists[TDBSSFLOW]) X(247248632, (), kLists[SZMOM])          \
  X(247330544, (I, S), kLists[TDBF_CTH]) X(247332224, (I, S), kLists[TDBF_CTC])                                  \
  X(247334784, (I, S), kLists[TDBF_CTS]) X(247335944, (I, S), kLists[TDBF_CTA])                                  \
  X(247338944, (I, S), kLists[TDBF_CTE]) X(247341544, (I, S), kLists[TDBF_SCT])                                  \
  X(247342624, (I, S), kLists[TDBF_CTM]) X(247344344, (I, S), kLists[TDBUSE])

// Holds the polymerisation kinetics of a multi-site catalyst as one container of variables,
// assignments and equations. SetDims sizes the externals when the model has no owner, AssignValues
// fills the index sets, scales and start values, and the private equation methods write their
// groups into the sink they are given. The groups are coupled through shared variables and not
// through calls: LiveChains ties MU0, MU1, ALPHA and FEG to the segment attributes, SiteMoments
// multiplies them into the moments, and TerminalBonds supplies the FTDBS that both use for
// bonding. The site and role sets are reached through Z().
class VQ_ZIEGLERNATTA4 : public VQ_Frame<VQ_ZIEGLERNATTA4, VQ_GENERICMODEL> {
  // The fields come from the member list, so a new variable is a new row there and not a
  // declaration in this body. The lists of the equation sources read these fields from outside the
  // class, through a model reference.
  VQ_CONTAINER(VQ_ZIEGLERNATTA4, "Model", "ZIEGLERNATTA4", VQ_ZIEGLERNATTA4_MEMBERS)
  void SetDims() override;
  // The first argument of each assignment is its statement number, running from 1 to 106 across
  // this method, Scales and StartValues. The globals are written first because the later steps
  // read them: SITEATTSET for the attribute selections, T_MAX and T_MIN for the temperature
  // bounds, GLOBALMAX_SITES for MAX_SITES.
  void AssignValues(Assigner& A);
  // An equation reaches the sink with its group number, its name and the difference of its two
  // sides. Where a factor appears, as the 1e5 in VQ_Eqn84, it multiplies both sides, so it changes
  // the size of the residual and leaves the solution alone. Keep the two factors equal when
  // editing one.
  void Eqns(EquationSink& s);
  // Returns a reference to one set that is shared by all models and overwritten by the next call.
  // Use it at once, as SEGLIST does, or copy it before calling again.
  VQ_SetValue& UnionFn174149984();

 public:
  // A row name is looked up in the source that defines the sum, so CI in two of these groups can
  // be two different lists. One row may also serve several numbers: in the chain sums kLists[CI]
  // stands behind four of them, and the same row enters the rates of LSSMOM, SZMOM, SSMOM and
  // STMOM. A change to it therefore moves four equations and four exported sums together.
  VQ_ZN4_BALANCE_SUMS(VQ_SIGMA_DECLARE)
  VQ_ZN4_SITE_SUMS(VQ_SIGMA_DECLARE)
  VQ_ZN4_CHAIN_SUMS(VQ_SIGMA_DECLARE)

  VQ_ZN4_Sets Z() {
    // ZN must name a structure before anything calls Z(), which includes the dimensions of the
    // role-indexed arrays, the start values and the equation loops.
    VQ_ZNGLOBAL& zn = *ZN;
    // The order here is the declaration order of VQ_ZN4_Sets.
    return {SITES,      zn.CATSET, zn.COCATSET, zn.MONSET, zn.H2SET,  zn.POISET,
            zn.PRECATSET, zn.SOLSET, zn.AGSET,  zn.DONSET, zn.BYPSET, zn.TDBSEG};
  }

 private:
  // Runs in the second step of AssignValues, after the attribute selections are read, since those
  // decide which elements of POLSCALES exist.
  void Scales(Assigner& A);
  // Comes last in the second step because its loops run over SITES, which that step has just built
  // from NSITES.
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
  // Sets CAS(i) to the live chain ends of all monomers plus the vacant sites: with two monomers at
  // MU0 = 1e-6 and SUMCVS = 1e-6 it is 3e-6. It then zeroes the rates of the segments in SEGLIST.
  // That set leaves out the monomers' segments and the terminal-double-bond segment, whose rates
  // LiveChains and TerminalBonds write, so that no rate gets two equations.
  void ActiveSites(EquationSink& s);
  // Goes through the sites and writes both parts for one site before the next, so the equations of
  // group 51 are ordered by site.
  void SiteAttributes(EquationSink& s);
  // For each monomer j, ALPHA collects the frequencies of the six deactivations and seven
  // transfers. The rate of LSEFLOW is initiation plus transfer to j plus propagation into j, less
  // propagation out of j and ALPHA times MU0: 1 + 2 + 5 - 4 - 0.5 * 2 gives 3. FEG follows in a
  // second loop as MU0 over the sum of all MU0, where the added 1e-12 keeps a site without live
  // chains at 0 instead of dividing by zero. MU0 of 3e-6 and 1e-6 gives shares of about 0.75 and
  // 0.25.
  void LiveChains(EquationSink& s, int i);
  // LSSMOM, STMOM, SATFLOW and SLCB get their equations only if selected in SITEATTS, and TAU only
  // if DISTRIBUTION is On. TAU is the total stopping rate over the propagation rate, so 0.01 over
  // 2 gives 0.005; the added 1e-10 covers a site that does not propagate. The method returns early
  // when SLCB is not selected, so an equation that does not depend on SLCB must be placed before
  // that test. Without a bonding reaction the rate of SLCB is set to zero.
  void SiteMoments(EquationSink& s, int i);
  // Does nothing unless both a terminal-double-bond segment and its reaction exist. FTDBS is the
  // segment's scaled flow over all sites divided by the scaled SZMOM over all sites: sums of 2 and
  // 4, both scaled by 0.001, give 0.5 bonds per chain. The segment's SSFLOW rate is what the
  // transfers make less what bonding uses, and its other attributes get zero rates. The lists that
  // multiply FTDBS elsewhere loop over TDBSEG, so without such a segment they are empty.
  void TerminalBonds(EquationSink& s);
  // Turns the molar rate of a component into a mass rate with its molecular weight, so a rate of 2
  // at weight 28 gives 56. A component without an element in RI is passed over.
  void MassRates(EquationSink& s);
};
