// A material port that carries, beside the stream's state and mole fractions, the attributes of
// a polymer (by segment and site) and of a catalyst; with it the input, output and input-output
// multiports of its type.
#pragma once
#include "arrays.h"
#include "kelbrin.h"
#include "registry.h"
#include "types.h"

// The list packs its choices into one string with a quote mark closing each: Ignore,
// MoleFractionPort, PolymerPort, UnknownPort. A new choice needs its own closing mark.
VQ_TEXT_OPTION_TYPE(VQ_DYNEXPORTPARAM, "MoleFractionPort", "Ignore\"MoleFractionPort\"PolymerPort\"UnknownPort\"");

// The host's generic port with the component list its mole fractions run over.
class VQ_ListedGenericPort : public VQ_ComponentHolderOf<VQ_GENERICPORT> {
 public:
  // The flag is accepted and dropped, so true and false build the same object from a
  // default-constructed base.
  explicit VQ_ListedGenericPort(bool flag = true) { (void)flag; }
};

#define VQ_MATERIALPORTTBX_SI_MEMBERS(ROW)                                                       \
  ROW(MEMBER, VQ_DYNEXPORTPARAM, EXPORTAS, nullptr)                                              \
  ROW(MEMBER, VQ_NOTYPE, F, "Molar flow rate")                                                   \
  ROW(MEMBER, VQ_NOTYPE, T, "Temperature")                                                       \
  ROW(MEMBER, VQ_NOTYPE, P, "Pressure")                                                          \
  ROW(MEMBER, VQ_NOTYPE, H, "Molar enthalpy")                                                    \
  ROW(MEMBER, VQ_NOTYPE, V, "Molar volume")                                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_NOTYPE>, Z, "Mole fractions", ComponentList())                        \
  ROW(MEMBER, VQ_STRINGSET, SEGMENTS, nullptr)                                                   \
  ROW(MEMBER, VQ_INTEGERSET, SITES, nullptr)                                                     \
  ROW(MEMBER, VQ_STRINGSET, ATTS, nullptr)                                                       \
  ROW(MEMBER, VQ_STRINGSET, SEGATTS, nullptr)                                                    \
  ROW(MEMBER, VQ_STRINGSET, SITEATTS, nullptr)                                                   \
  ROW(MEMBER, VQ_STRINGSET, SITESEGATTS, nullptr)                                                \
  ROW(MEMBER, VQ_STRINGSET, CATATTS, nullptr)                                                    \
  ROW(MEMBER, VQ_STRINGSET, CATSITEATTS, nullptr)                                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_NOTYPE>, POLSCALAR, nullptr, ATTS)                                    \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_NOTYPE>, POLSEG, nullptr, SEGMENTS, SEGATTS)                         \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_NOTYPE>, POLSITE, nullptr, SITES, SITEATTS)                          \
  ROW(ARRAY, VQ_ARRAY_SIS<VQ_NOTYPE>, POLSITESEG, nullptr, SEGMENTS, SITES, SITESEGATTS)         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_NOTYPE>, CATSCALAR, nullptr, CATATTS)                                 \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_NOTYPE>, CATSITE, nullptr, SITES, CATSITEATTS)

class VQ_MATERIALPORTTBX_SI : public VQ_Frame<VQ_MATERIALPORTTBX_SI, VQ_ListedGenericPort> {
  VQ_CONTAINER(VQ_MATERIALPORTTBX_SI, "Port", "MATERIALPORTTBX_SI", VQ_MATERIALPORTTBX_SI_MEMBERS)
  void AssignValues(Assigner& A);
  // The port only carries values. Nothing here ties them together, so for instance Z is not made
  // to sum to one by the port itself.
  void Eqns(EquationSink&) {}

 private:
  // Runs as the last step of AssignValues, and its statement numbers 8 to 13 carry on from the 1
  // to 7 used there.
  void PolymerAttributes(Assigner& A);
};

// All three multiports are built on the one port class above, so a row added to its table concerns
// each of them.
VQ_OWN_MULTIPORT_CLASS(VQ_VQ_MIMATERIALPORTTBX_SI, VQ_MATERIALPORTTBX_SI);
VQ_OWN_MULTIPORT_CLASS(VQ_VQ_MOMATERIALPORTTBX_SI, VQ_MATERIALPORTTBX_SI);
VQ_OWN_MULTIPORT_CLASS(VQ_VQ_MIOMATERIALPORTTBX_SI, VQ_MATERIALPORTTBX_SI);
