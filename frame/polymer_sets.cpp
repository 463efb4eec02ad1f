/*
 * Fills a model's polymer members from its component list and the simulation's globals, samples
 * the chain lengths, and hands the resulting sets on to ports. AssignPolymerSets does the filling
 * and leaves the sampling to a short-lived Samples object. The Hand functions copy what is stored
 * at that moment, so they belong after it.
 */
#include "polymer_sets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "helpers.h"
#include "sums.h"

namespace vq_polymer {

int Samples::Points() const { return on && upper.v() >= 1 ? count.v() : 0; }

void Samples::Assign(Assigner& A, int n, VQ_GENERICMODEL& model) const {
  // A low UPPER is reported only when points were asked for; with a count of 0 nothing would be
  // sampled anyway.
  if (on && count.v() >= 1 && upper.v() < 1)
    model.Error("UPPER " + std::to_string(upper.v()) +
                " is below 1: it has no logarithm, so RARRAY and RSET are left unfilled");
  // 10^(i log10(UPPER) / count) in that order, cut toward zero. A point that pass 0 did not make
  // is written all the same: the host refuses and records it, and its next round makes it good.
  // More points than one array may hold were refused with the index set, which says why.
  const int points = Points();
  if (points > kVQ_MaxArrayElements) return;
  const double logUpper = std::log10(static_cast<double>(upper.v()));
  // With UPPER 100 and a count of 4 the exponents are 0.5, 1, 1.5 and 2, giving 3, 10, 31 and 100.
  // Because of the cut, a rounding error just below a whole number would lose a full unit, so
  // regrouping the arithmetic can change results.
  for (int i = 1; i <= points; ++i) A.val(n, RARRAY(i), DoubleToInt(std::pow(10.0, i * logUpper / count.v())));
}

VQ_SetValue& Samples::Unite(VQ_SetValue& result) const {
  const int points = std::min(Points(), RARRAY.Size());
  return vq_frame::UniteRange(result, points, [&](int i) { return RARRAY(i).v(); });
}

namespace {
// Holds references rather than values, so a temporary made for one call still reads the current
// count and upper end.
Samples SamplesOf(const Members& p, bool on) { return {p.RARRAY, p.NPTSMWD, p.UPPER, on}; }
}  // namespace

int SamplePoints(const Members& p, bool on) { return SamplesOf(p, on).Points(); }

VQ_SetValue& Unite(VQ_SetValue& result, const Members& p, bool on) { return SamplesOf(p, on).Unite(result); }

// The order matters: NSITES bounds SITES, the selections feed the kept sets, and POLSCALESET
// decides which scales are written. `unite` is called only at the last statement, when RARRAY has
// been assigned.
void AssignPolymerSets(Assigner& A, int n, VQ_GENERICMODEL& model, const Members& p, bool on,
                       const std::function<VQ_SetValue&()>& unite) {
  VQ_COMPONENTLISTNAME& list = model.ComponentList();
  A.val(n, p.POLYMER, list.Option("POLYMER").v());
  A.val(n + 1, p.CATALYST, list.Option("CATALYST").v());
  A.option(n + 2, p.SEGMENTS, list, "SEGMENTS");
  A.val(n + 3, p.NSITES, ValueToInt(list.Option("SITES").v()));
  // An absurd number of sites makes a range the host refuses, saying why.
  A.val(n + 4, p.SITES, VQ_IntSetValue(1, p.NSITES.v()));
  A.option(n + 5, p.POLYATTSEL, list, "POLY-ATT");
  A.option(n + 6, p.CATATTSEL, list, "CATA-ATT");
  A.val(n + 7, p.ATTS, Kept(p.POLYATTSEL.v(), Known("POLY-ATT", p.ATTSET.v())));
  A.val(n + 8, p.SEGATTS, Kept(p.POLYATTSEL.v(), Known("POLY-ATT", p.SEGATTSET.v())));
  A.val(n + 9, p.SITEATTS, Kept(p.POLYATTSEL.v(), Known("POLY-ATT", p.SITEATTSET.v())));
  A.val(n + 10, p.SITESEGATTS, Kept(p.POLYATTSEL.v(), Known("POLY-ATT", p.SITESEGATTSET.v())));
  A.val(n + 11, p.CATATTS, Kept(p.CATATTSEL.v(), Known("CATA-ATT", p.CATATTSET.v())));
  A.val(n + 12, p.CATSITEATTS, Kept(p.CATATTSEL.v(), Known("CATA-ATT", p.CATSITEATTSET.v())));
  // The operands are swapped compared with the statements above, so the members follow the fixed
  // text and not the user's selection: ZMOM, SMOM selected in that order gives SMOM, ZMOM.
  A.val(n + 13, p.POLSCALESET, Kept(Known("POLY-ATT", VQ_StrSetValue("SFLOW\"SMOM\"SSFLOW\"SSMOM\"SZMOM\"ZMOM\"")), p.POLYATTSEL.v()));
  const struct {
    const char* key;
    VQ_REALPARAMETER& scale;
  } scales[] = {{"ZMOM", p.ZMOM_SCALE},  {"SFLOW", p.SFLOW_SCALE},  {"SMOM", p.SMOM_SCALE},
                {"SZMOM", p.ZMOM_SCALE}, {"SSFLOW", p.SFLOW_SCALE}, {"SSMOM", p.SMOM_SCALE}};
  // The number comes from the key's place in the table, not from how many were written: SMOM is n
  // + 16 even when ZMOM and SFLOW are skipped. Reordering the table would renumber the statements.
  for (int k = 0; k < 6; ++k)
    if (InSet(scales[k].key, p.POLSCALESET.v())) A.val(n + 14 + k, p.POLSCALES(scales[k].key), scales[k].scale.v());
  A.val(n + 20, p.RSET, VQ_SetValue(WVValue::kIntSet));
  SamplesOf(p, on).Assign(A, n + 21, model);
  A.val(n + 22, p.RSET, unite());
}

void HandPolymerToPort(Assigner& A, int n, VQ_MATERIALPORTTBXREV& port, const Members& p) {
  A.val(n, port.SEGMENTS, p.SEGMENTS.v());
  A.val(n + 1, port.RSET, p.RSET.v());
  A.val(n + 2, port.SITES, p.SITES.v());
  A.val(n + 3, port.ATTS, p.ATTS.v());
  A.val(n + 4, port.SEGATTS, p.SEGATTS.v());
  A.val(n + 5, port.SITEATTS, p.SITEATTS.v());
  A.val(n + 6, port.SITESEGATTS, p.SITESEGATTS.v());
}

// The shared part uses up n to n + 6, so a statement added there would collide with these two.
void HandPolymerToProduct(Assigner& A, int n, VQ_MATERIALPORTTBXREV& port, const Members& p) {
  HandPolymerToPort(A, n, port, p);
  A.val(n + 7, port.CATATTS, p.CATATTS.v());
  A.val(n + 8, port.CATSITEATTS, p.CATSITEATTS.v());
}

void HandCatalystToFeed(Assigner& A, int n, VQ_MATERIALPORTTBXREV& port, const Members& p) {
  A.val(n, port.SITES, p.SITES.v());
  A.val(n + 1, port.CATATTS, p.CATATTS.v());
  A.val(n + 2, port.CATSITEATTS, p.CATSITEATTS.v());
}

// CATATTS comes before SITES here, the reverse of the feed, so the two functions cannot be merged
// without changing statement numbers.
void HandCatalystToProduct(Assigner& A, int n, VQ_MATERIALPORTTBXREV& port, const Members& p) {
  A.val(n, port.CATATTS, p.CATATTS.v());
  A.val(n + 1, port.SITES, p.SITES.v());
  A.val(n + 2, port.CATSITEATTS, p.CATSITEATTS.v());
}

}  // namespace vq_polymer
