// The polymer statements of a model whose feeds may carry polymer: the component list's polymer
// options, the attribute sets its selections keep, their scales, and the chain lengths at which
// the molecular-weight distribution is sampled with their union. Every such model makes the same
// 23 statements under numbers of its own, and decides for itself when the distribution is sampled.
#pragma once
#include <functional>

#include "array_instances.h"
#include "assign.h"
#include "kelbrin_models.h"
#include "polymer_attributes.h"

// The members the polymer statements fill, in the order the models declare them: the component
// list's sets, the attribute sets kept, the scales, and the mixture's moments and segment flows.
#define VQ_POLYMER_SET_MEMBERS(ROW)                                               \
  ROW(MEMBER, VQ_STRINGSET, POLYMER, nullptr)                                     \
  ROW(MEMBER, VQ_STRINGSET, CATALYST, nullptr)                                    \
  ROW(MEMBER, VQ_STRINGSET, SEGMENTS, nullptr)                                    \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NSITES, nullptr)                               \
  ROW(MEMBER, VQ_INTEGERSET, SITES, nullptr)                                      \
  ROW(MEMBER, VQ_STRINGSET, POLYATTSEL, nullptr)                                  \
  ROW(MEMBER, VQ_STRINGSET, CATATTSEL, nullptr)                                   \
  ROW(MEMBER, VQ_STRINGSET, ATTS, nullptr)                                        \
  ROW(MEMBER, VQ_STRINGSET, SEGATTS, nullptr)                                     \
  ROW(MEMBER, VQ_STRINGSET, SITEATTS, nullptr)                                    \
  ROW(MEMBER, VQ_STRINGSET, SITESEGATTS, nullptr)                                 \
  ROW(MEMBER, VQ_STRINGSET, CATATTS, nullptr)                                     \
  ROW(MEMBER, VQ_STRINGSET, CATSITEATTS, nullptr)                                 \
  ROW(MEMBER, VQ_STRINGSET, POLSCALESET, nullptr)                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REALPARAMETER>, POLSCALES, nullptr, POLSCALESET)       \
  ROW(MEMBER, VQ_ZMOM_MASS, ZMOMC, nullptr)                                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_SEG_MASS>, SFLOWC, nullptr, SEGMENTS)                  \
  ROW(MEMBER, VQ_SMOM_MASS, SMOMC, nullptr)

// The distinct sampled chain lengths and the samples over their internal index set.
#define VQ_POLYMER_SAMPLE_MEMBERS(ROW)                                            \
  ROW(MEMBER, VQ_INTEGERSET, RSET, nullptr)                                       \
  ROW(ARRAY, VQ_ARRAY_I<VQ_INTEGERPARAMETER>, RARRAY, nullptr, VQ_RARRAY_SET1)    \
  ROW(ISET, VQ_INTEGERSET, VQ_RARRAY_SET1, RARRAY)

namespace vq_polymer {

// The members the statements read and write, the simulation's globals among them.
struct Members {
  VQ_STRINGSET &POLYMER, &CATALYST, &SEGMENTS;
  VQ_INTEGERPARAMETER& NSITES;
  VQ_INTEGERSET& SITES;
  VQ_STRINGSET &POLYATTSEL, &CATATTSEL, &ATTS, &SEGATTS, &SITEATTS, &SITESEGATTS, &CATATTS, &CATSITEATTS, &POLSCALESET;
  VQ_ARRAY_S<VQ_REALPARAMETER>& POLSCALES;
  VQ_INTEGERSET& RSET;
  VQ_ARRAY_I<VQ_INTEGERPARAMETER>& RARRAY;
  VQ_STRINGSET &ATTSET, &SEGATTSET, &SITEATTSET, &SITESEGATTSET, &CATATTSET, &CATSITEATTSET;
  VQ_REALPARAMETER &ZMOM_SCALE, &SFLOW_SCALE, &SMOM_SCALE;
  VQ_INTEGERPARAMETER &NPTSMWD, &UPPER;
};

// The members of a model that names them as the statements do.
template <class M>
Members MembersOf(M& m) {
  return {m.POLYMER,    m.CATALYST,       m.SEGMENTS,    m.NSITES,       m.SITES,       m.POLYATTSEL,  m.CATATTSEL,
          m.ATTS,       m.SEGATTS,        m.SITEATTS,    m.SITESEGATTS,  m.CATATTS,     m.CATSITEATTS, m.POLSCALESET,
          m.POLSCALES,  m.RSET,           m.RARRAY,      *m.ATTSET,      *m.SEGATTSET,  *m.SITEATTSET, *m.SITESEGATTSET,
          *m.CATATTSET, *m.CATSITEATTSET, *m.ZMOM_SCALE, *m.SFLOW_SCALE, *m.SMOM_SCALE, *m.NPTSMWD,    *m.UPPER};
}

// The chain lengths at which a model samples its distribution, from the count of points and the
// upper end the simulation gives: `count` of them while it samples (`on`), none otherwise and none
// where `upper`, below 1, has no logarithm. For the index set of RARRAY and the statements alike.
struct Samples {
  VQ_ARRAY_I<VQ_INTEGERPARAMETER>& RARRAY;
  VQ_INTEGERPARAMETER &count, &upper;
  bool on;
  int Points() const;
  // Statement n: RARRAY(i) := 10^(i log10(upper) / count), cut toward zero, for i in 1..Points();
  // an upper below 1 is the model's error, naming it.
  void Assign(Assigner& A, int n, VQ_GENERICMODEL& model) const;
  // The union of the sampled chain lengths, each once, into the model's kept result: over the
  // points that exist, since a point that pass 0 did not make has no value yet.
  VQ_SetValue& Unite(VQ_SetValue& result) const;
};

// The number of sample points of a model whose count is NPTSMWD.
int SamplePoints(const Members& p, bool on);

// Their union, as Samples::Unite.
VQ_SetValue& Unite(VQ_SetValue& result, const Members& p, bool on);

// Statements first to first + 22, numbered from n = first: POLYMER, CATALYST and SEGMENTS from the
// list's options (n to n + 2), NSITES from "SITES" and SITES 1 to NSITES (n + 3, n + 4), the
// selections "POLY-ATT" and "CATA-ATT" (n + 5, n + 6), the attribute sets each keeps (n + 7 to
// n + 12), POLSCALESET and the scale of each of its members (n + 13 to n + 19), RSET emptied
// (n + 20), the sampled chain lengths RARRAY (n + 21) and RSET, the model's union of them (n + 22).
void AssignPolymerSets(Assigner& A, int first, VQ_GENERICMODEL& model, const Members& p, bool on,
                       const std::function<VQ_SetValue&()>& unite);

// What a port of polymer takes as statements n to n + 6: SEGMENTS, RSET, SITES, ATTS, SEGATTS,
// SITEATTS and SITESEGATTS; a product port also CATATTS and CATSITEATTS (n + 7, n + 8).
void HandPolymerToPort(Assigner& A, int n, VQ_MATERIALPORTTBXREV& port, const Members& p);
void HandPolymerToProduct(Assigner& A, int n, VQ_MATERIALPORTTBXREV& port, const Members& p);
// What a port of catalyst takes as statements n to n + 2: a feed SITES, CATATTS and CATSITEATTS;
// a product without polymer CATATTS, SITES and CATSITEATTS.
void HandCatalystToFeed(Assigner& A, int n, VQ_MATERIALPORTTBXREV& port, const Members& p);
void HandCatalystToProduct(Assigner& A, int n, VQ_MATERIALPORTTBXREV& port, const Members& p);

}  // namespace vq_polymer
