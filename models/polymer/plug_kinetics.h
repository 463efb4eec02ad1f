// What the two plug-flow polymer kinetics adaptors share: one member list with the lumped
// adaptor's two members more, the records that size and name their sub-models, and the script
// that takes the rates from a host procedure, a free-radical or a Ziegler-Natta sub-model.
#pragma once
#include "kelbrin_procedures.h"
#include "models/polymer/zieglernatta/zieglernatta4.h"
#include "models/relief/relief_shared.h"

// LUMPED(rows) keeps the rows in the lumped adaptor and drops them in the distributed one.
#define VQ_PLUG_LUMPED(...) __VA_ARGS__
#define VQ_PLUG_DISTRIBUTED(...)
#define VQ_PLUG_KINETICS_MEMBERS(ROW, LUMPED, FREERADICAL, FRSTRUCT)                            \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                            \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                            \
  ROW(EXTERNAL, VQ_STRINGSET, ATTS)                                                               \
  ROW(EXTERNAL, VQ_STRINGSET, CATALYST)                                                           \
  ROW(EXTERNAL, VQ_STRINGSET, CATATTS)                                                            \
  ROW(EXTERNAL, VQ_STRINGSET, CATSITEATTS)                                                        \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWS)                                                    \
  LUMPED(ROW(EXTERNAL, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWSEGS))                                         \
  ROW(EXTERNAL, VQ_POLKINETICSTYPE, POLKINETICS)                                                  \
  ROW(EXTERNAL, VQ_POLKINETICSMETHOD, POLMETHOD)                                                  \
  ROW(EXTERNAL, VQ_STRINGSET, POLYMER)                                                            \
  ROW(EXTERNAL, VQ_ARRAY_I<VQ_STRINGPARAMETER>, REACTIONS)                                        \
  ROW(EXTERNAL, VQ_INTEGERSET, REACTIONSET)                                                       \
  ROW(EXTERNAL, VQ_STRINGSET, SEGATTS)                                                            \
  ROW(EXTERNAL, VQ_STRINGSET, SEGMENTS)                                                           \
  ROW(EXTERNAL, VQ_STRINGSET, SITEATTS)                                                           \
  ROW(EXTERNAL, VQ_INTEGERSET, SITES)                                                             \
  ROW(EXTERNAL, VQ_STRINGSET, SITESEGATTS)                                                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRIBUTES>, POLSCALAR, nullptr, *ATTS)                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRATES>, RSCALAR, nullptr, *ATTS)                                 \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_POLATTRIBUTES>, POLSEG, nullptr, *SEGMENTS, *SEGATTS)                 \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_POLATTRATES>, RSEG, nullptr, *SEGMENTS, *SEGATTS)                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REACTION_MASS>, RI, nullptr, ComponentList())                          \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_POLATTRIBUTES>, POLSITE, nullptr, *SITES, *SITEATTS)                  \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_POLATTRATES>, RSITE, nullptr, *SITES, *SITEATTS)                      \
  ROW(ARRAY, VQ_ARRAY_SIS<VQ_POLATTRIBUTES>, POLSITESEG, nullptr, *SEGMENTS, *SITES, *SITESEGATTS) \
  ROW(ARRAY, VQ_ARRAY_SIS<VQ_POLATTRATES>, RSITESEG, nullptr, *SEGMENTS, *SITES, *SITESEGATTS)     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRIBUTES>, CATSCALAR, nullptr, *CATATTS)                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRATES>, RCATSCALAR, nullptr, *CATATTS)                           \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_POLATTRIBUTES>, CATSITE, nullptr, *SITES, *CATSITEATTS)               \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_POLATTRATES>, RCATSITE, nullptr, *SITES, *CATSITEATTS)                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_>, RATEPOL, "Polymer rates of reactions", ComponentList())    \
  ROW(MEMBER, VQ_TEMPERATURE, T, "Temperature")                                                   \
  ROW(MEMBER, VQ_PRESSURE, P, "Pressure")                                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, "Mixture mole fraction", ComponentList())            \
  LUMPED(ROW(MEMBER, VQ_VOLUME, VL, "Liquid volume"))                                             \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, "Liquid molar density")                                      \
  ROW(MEMBER, VQ_MOLWEIGHT, MW, nullptr)                                                          \
  ROW(STRUCTREF, VQ_ZNGLOBAL, OPENZN, nullptr)                                                    \
  ROW(STRUCTREF, FRSTRUCT, OPENFR, nullptr)                                                       \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ZIEGLERNATTA4>, ZN, nullptr, VQ_ZN_SET1)                               \
  ROW(ISET, VQ_INTEGERSET, VQ_ZN_SET1, ZN)                                                        \
  ROW(ARRAY, VQ_ARRAY_I<FREERADICAL>, FR, nullptr, VQ_FR_SET1)                                    \
  ROW(ISET, VQ_INTEGERSET, VQ_FR_SET1, FR)

// The arrays that only the adaptors hold, the Ziegler-Natta sub-model's and the reactions', with
// their handles.
#define VQ_PLUG_ARRAYS(X)                 \
  X(VQ_ARRAY_I<VQ_ZIEGLERNATTA4>)         \
  X(VQ_ARRAY_I<VQ_STRINGPARAMETER>)
VQ_PLUG_ARRAYS(VQ_EXTERN_ARRAY)

namespace vq_plug {

// The option texts the adaptors compare, without regard to case.
inline constexpr const char* kEquation = "Equation";
inline constexpr const char* kProcedure = "Procedure";
inline constexpr const char* kFreeRadical = "Free-Radical";
inline constexpr const char* kZieglerNatta = "Zeigler Natta";

// The one sub-model element that the options select: the given kinetics computed by equations.
template <class M>
int Selected(M& m, const char* kinetics) {
  const bool equations = WVValue::CompareCI((*m.POLMETHOD).v(), kEquation) == 0;
  return equations && WVValue::CompareCI((*m.POLKINETICS).v(), kinetics) == 0 ? 1 : 0;
}

// Run alone, the molar weights' default object holds every component's, which statement 1 reads,
// and the reaction list's one text for each member of the reaction set, as a holder gives it to
// the procedure calls.
template <class M>
void Alone(M& m) {
  if (m.Owner()) return;
  (*m.MWS).SetDim(m.ComponentList());
  (*m.REACTIONS).SetDim(*m.REACTIONSET);
}

// Records 1 to 9: the temperature limits; the sub-model sets in both passes; between them T's
// bounds, an even composition, and the structures the adaptor names handed to its sub-models.
template <class M>
void Assignments(Assigner& A, M& m) {
  // Run alone, the default objects of the holder's sets hold what the component list selects,
  // each attribute set the part of the selection in the whole list of its kind (not the
  // simulation's set as it stands), so that the rate arrays hold the elements the sub-models
  // address and the procedures write.
  if (!m.Owner()) {
    using namespace vq_polymer;
    VQ_COMPONENTLISTNAME& list = m.ComponentList();
    const WVValue& polymer = list.Option("POLY-ATT").v();
    const WVValue& catalyst = list.Option("CATA-ATT").v();
    const struct {
      VQ_STRINGSET& atts;
      const WVValue& selected;
      const char* option;
      const char* all;
    } split[] = {{*m.ATTS, polymer, "POLY-ATT", kScalarAttributes},
                 {*m.SEGATTS, polymer, "POLY-ATT", kSegmentAttributes},
                 {*m.SITEATTS, polymer, "POLY-ATT", kSiteAttributes},
                 {*m.SITESEGATTS, polymer, "POLY-ATT", kSiteSegmentAttributes},
                 {*m.CATATTS, catalyst, "CATA-ATT", kCatalystAttributes},
                 {*m.CATSITEATTS, catalyst, "CATA-ATT", kCatalystSiteAttributes}};
    for (const auto& s : split) A.val(0, s.atts, Kept(s.selected, Known(s.option, VQ_StrSetValue(s.all))));
    A.option(0, *m.SEGMENTS, list, "SEGMENTS");
    A.val(0, *m.POLYMER, list.Option("POLYMER").v());
    A.val(0, *m.CATALYST, list.Option("CATALYST").v());
    A.val(0, *m.SITES, VQ_IntSetValue(1, ValueToInt(list.Option("SITES").v())));
  }
  A.val(1, *m.T_MAX, 9726.85);
  A.val(2, *m.T_MIN, -253.15);
  A.TwoPass(
      [&] {
        A.set(3, m.VQ_ZN_SET1, VQ_IntSetValue(1, Selected(m, kZieglerNatta)));
        A.set(4, m.VQ_FR_SET1, VQ_IntSetValue(1, Selected(m, kFreeRadical)));
      },
      [&] {
        relief::TemperatureBounds(A, 5, m.T, m);
        relief::EvenComposition(A, 7, m.Z, m.ComponentList().Components().v());
        for (int i : OneTo(Selected(m, kZieglerNatta))) A.name(8, m.ZN(i).ZN, m.OPENZN);
        for (int i : OneTo(Selected(m, kFreeRadical))) A.name(9, m.FR(i).FR, m.OPENFR);
      });
}

}  // namespace vq_plug
