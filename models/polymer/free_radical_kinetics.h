// What the two free-radical kinetics sub-models share: the members through which the plug-flow
// adaptor and the held mechanism meet, the records before their gel-effect factors, the absolute
// temperature and the gel-effect choice of one category or correlation.
#pragma once
#include "assign.h"
#include "polymer_attributes.h"
#include "models/polymer/gel_correlations.h"

// Members 1 to 20 over the free-radical structure STRUCT that FR names.
#define VQ_FR_KINETICS_MEMBERS(ROW, STRUCT)                          \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)") \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)") \
  ROW(EXTERNAL, VQ_STRINGSET, ATTS)                                    \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWS)                         \
  ROW(EXTERNAL, VQ_PRESSURE, P)                                        \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_POLATTRIBUTES>, POLSCALAR)               \
  ROW(EXTERNAL, VQ_ARRAY_SS<VQ_POLATTRIBUTES>, POLSEG)                 \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_REACTION_MASS>, RI)                      \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_POLATTRATES>, RSCALAR)                   \
  ROW(EXTERNAL, VQ_ARRAY_SS<VQ_POLATTRATES>, RSEG)                     \
  ROW(EXTERNAL, VQ_STRINGSET, SEGATTS)                                 \
  ROW(EXTERNAL, VQ_STRINGSET, SEGMENTS)                                \
  ROW(EXTERNAL, VQ_TEMPERATURE, T)                                     \
  ROW(STRUCTREF, STRUCT, FR, nullptr)                                  \
  ROW(MEMBER, VQ_MASSFRACTION, XP, nullptr)                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, nullptr, ComponentList()) \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, nullptr)                          \
  ROW(MEMBER, VQ_POS_LARGE, TAU, nullptr)                              \
  ROW(MEMBER, VQ_POS_LARGE, BETA, nullptr)                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REACTION>, RATES, nullptr, ComponentList())

namespace vq_polymer {

// Records n to n + 6: TAU and BETA with their scales, TK's bounds from the temperature limits,
// and the structure FR names handed to the mechanism's FR.
template <class M>
void KineticsRecords(Assigner& A, int n, M& m) {
  A.val(n, m.TAU, 1e-4);
  A.val(n + 1, m.TAU.SCALE(), 1e-4);
  A.val(n + 2, m.BETA, 1e-4);
  A.val(n + 3, m.BETA.SCALE(), 1e-4);
  A.val(n + 4, m.TK.UPPER(), (*m.T_MAX).v() + 273.15);
  A.val(n + 5, m.TK.LOWER(), (*m.T_MIN).v() + 273.15);
  A.name(n + 6, m.FRM.FR, m.FR);
}

// Run alone, the handles' default objects are shaped as the plug-flow adaptor shapes its own: the
// component arrays over the list, the attribute arrays over the attribute and segment sets.
template <class M>
void KineticsAlone(M& m) {
  if (m.Owner()) return;
  (*m.MWS).SetDim(m.ComponentList());
  (*m.RI).SetDim(m.ComponentList());
  (*m.POLSCALAR).SetDim(*m.ATTS);
  (*m.RSCALAR).SetDim(*m.ATTS);
  (*m.POLSEG).SetDim(*m.SEGMENTS, *m.SEGATTS);
  (*m.RSEG).SetDim(*m.SEGMENTS, *m.SEGATTS);
}

// Run alone, those sets hold what the adaptor forms from the component list: the segments, and
// the selected attributes split over the whole scalar and segment lists (not the simulation's
// sets as they stand). A user's sets beat these records.
template <class M>
void KineticsAloneSets(Assigner& A, M& m) {
  if (m.Owner()) return;
  VQ_COMPONENTLISTNAME& list = m.ComponentList();
  const WVValue& selected = list.Option("POLY-ATT").v();
  A.val(0, *m.ATTS, Kept(selected, Known("POLY-ATT", VQ_StrSetValue(kScalarAttributes))));
  A.val(0, *m.SEGATTS, Kept(selected, Known("POLY-ATT", VQ_StrSetValue(kSegmentAttributes))));
  A.option(0, *m.SEGMENTS, list, "SEGMENTS");
}

// Statement 1: TK = T + 273.15.
template <class M>
void AbsoluteTemperature(EquationSink& s, M& m) {
  s.eq(1, "VQ_Eqn1", Expr(m.TK) - (R(273.15) + Expr(*m.T)));
}

// Statement 3 for one category or correlation: GF = 1 when its gel effect is hidden, else the
// correlation its option names; nothing for any other correlation ("User Correlation").
template <class M, class Params, class Row>
void GelFactor(EquationSink& s, M& m, bool hidden, const VQ_STRINGPARAMETER& correlation, Params& params, Row row) {
  static constexpr const char* kNames[2] = {"VQ_Eqn4", "VQ_Eqn5"};
  auto* gf = s.Element(m.GF, row);
  if (!gf) return;
  if (hidden) s.eq(3, "VQ_Eqn3", Fix(*gf, 1.0));
  else GelCorrelation(s, 3, kNames, correlation, {*gf, m.XP, m.TK}, params, row);
}

}  // namespace vq_polymer
