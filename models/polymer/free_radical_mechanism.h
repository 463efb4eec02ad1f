// What the free-radical mechanisms over a structure state alike: their members in one list (the
// structure, the gel factors and the monomers' floor differ), the assignments 1 to 28 and from
// the gas constant on, the rest under numbers one higher where the floor comes in, and the
// externals' default objects when a mechanism runs alone.
#pragma once
#include "models/polymer/mechanism_eqns.h"
#include "models/polymer/mechanism_starts.h"
#include "models/polymer/polymer_global.h"
#include "sums.h"

// A rate constant over its reaction set and the type's further sets, all of the structure.
#define VQ_FRM_K(ROW, KIND, CODE, ...) ROW(ARRAY, VQ_ARRAY_##KIND<VQ_POS_LARGE>, K_##CODE, nullptr, (*FR).CODE##SET, __VA_ARGS__)

// STRUCT the structure FR names, GELS the gel factors' array, FLOOR(ROW) the rows between EPS and RGAS.
#define VQ_FR_MECHANISM_MEMBERS(ROW, STRUCT, GELS, FLOOR)                      \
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
  ROW(EXTERNAL, GELS, GF)                                                         \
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
  ROW(STRUCTREF, STRUCT, FR, nullptr)                                             \
  ROW(MEMBER, VQ_STRINGSET, POLYMER, nullptr)                                     \
  ROW(MEMBER, VQ_STRINGSET, SEGMENTS, nullptr)                                    \
  ROW(MEMBER, VQ_STRINGSET, POLYATTSEL, nullptr)                                  \
  ROW(MEMBER, VQ_STRINGSET, ATTS, nullptr)                                        \
  ROW(MEMBER, VQ_STRINGSET, SEGATTS, nullptr)                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REALPARAMETER>, POLSCALES, nullptr, POLYATTSEL)        \
  ROW(MEMBER, VQ_REALPARAMETER, RMIN, nullptr)                                    \
  ROW(MEMBER, VQ_REALPARAMETER, EPS, nullptr)                                     \
  FLOOR(ROW)                                                                      \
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
#define VQ_FR_NO_FLOOR(ROW)

namespace vq_polymer {

// Run alone, the externals' default objects hold every element the equations address, shaped as
// the holders shape them: the attribute arrays over the selection's scalar part, the segment
// arrays over the segments and its segment part. The gel factors are the mechanism's own.
template <class M>
void MechanismAlone(M& m) {
  (*m.MWS).SetDim(m.ComponentList());
  (*m.RATES).SetDim(m.ComponentList());
  (*m.RI).SetDim(m.ComponentList());
  (*m.X).SetDim(m.ComponentList());
  (*m.POLSCALAR).SetDim(m.ATTS);
  (*m.RSCALAR).SetDim(m.ATTS);
  (*m.POLSEG).SetDim(m.SEGMENTS, m.SEGATTS);
  (*m.RSEG).SetDim(m.SEGMENTS, m.SEGATTS);
}

// Statements 1 to 17: the simulation's defaults and the sets from the component list.
template <class M>
void MechanismDefaults(Assigner& A, M& m) {
  A.val(1, *m.ATTSET, VQ_StrSetValue(kScalarAttributes));
  A.val(2, *m.DISTRIBUTION, "Off");
  A.val(3, *m.LCB_SCALE, 0.001);
  A.val(4, *m.LEFLOW_SCALE, 1e-6);
  A.val(5, *m.LSFLOW_SCALE, 1e-6);
  A.val(6, *m.LSMOM_SCALE, 0.001);
  A.val(7, *m.SCB_SCALE, 0.001);
  A.val(8, *m.SEGATTSET, VQ_StrSetValue(kSegmentAttributes));
  A.val(9, *m.SFLOW_SCALE, 0.001);
  A.val(10, *m.SMOM_SCALE, 1.0);
  A.val(11, *m.TMOM_SCALE, 1000.0);
  A.val(12, *m.ZMOM_SCALE, 0.001);
  VQ_COMPONENTLISTNAME& list = m.ComponentList();
  A.val(13, m.POLYMER, list.Option("POLYMER").v());
  A.option(14, m.SEGMENTS, list, "SEGMENTS");
  A.option(15, m.POLYATTSEL, list, "POLY-ATT");
  A.val(16, m.ATTS, Kept(m.POLYATTSEL.v(), Known("POLY-ATT", (*m.ATTSET).v())));
  A.val(17, m.SEGATTS, Kept(m.POLYATTSEL.v(), Known("POLY-ATT", (*m.SEGATTSET).v())));
}

// Statements 18 to 28, the floor of the monomers where the mechanism has one, and the gas
// constant; returns the next number.
template <class M>
int MechanismScales(Assigner& A, M& m, VQ_REALPARAMETER* floor) {
  int n = CopyScales(A, m, 18);
  A.val(n++, m.RMIN, 1e-5);
  A.val(n++, m.EPS, 1e-30);
  if (floor) A.val(n++, *floor, 1e-5);
  A.val(n++, m.RGAS, 8.31439e-6);
  return n;
}

// The sets of the structure that the start values run over; special initiation over its own monomers.
template <class S>
MechanismSets StructureSets(S& fr) {
  return {fr.MONSET, fr.MONSISET, fr.INISET, fr.CINISET, fr.AGSET,  fr.INHSET, fr.SOLSET,
          fr.IDSET,  fr.SISET,    fr.CISET,  fr.CPSET,   fr.CTMSET, fr.TCSET,  fr.TDSET,
          fr.CTASET, fr.CXSET,    fr.CTPSET, fr.CTSSET,  fr.BSSET,  fr.SCBSET};
}

// Statements 1 and 2 over the structure's roles; a catalyst alone is one of the components
// without a role.
template <class M>
void MechanismConcentrations(EquationSink& s, M& m) {
  auto& fr = *m.FR;
  ConcentrationStatements(s, m, *m.X, *m.RHOL, *m.RATES,
                          {&fr.INISET, &fr.CINISET, &fr.MONSET, &fr.AGSET, &fr.INHSET, &fr.SOLSET, &m.POLYMER});
}

}  // namespace vq_polymer
