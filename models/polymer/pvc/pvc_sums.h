// The reactor's lists as rows of the summation engine: the exported sums give their values, and
// an equation takes the same row's SIGMA list.
#pragma once
#include "models/polymer/pvc.h"
#include "sums.h"

namespace pvc_sums {
using List = vq_frame::ListRow<VQ_PVC>;
enum Lists {
  kSegmentFractionWeight,   // s in SEGMENTS ∩ SEGMENTS: SFRAC(s) * MWSG(s)
  kFeedFraction,            // k in feeds ∩ feeds: F(k) * z(k, c), c the loop's component
  kFeedEnthalpy,            // k in feeds ∩ feeds: F(k) * h(k)
  kSegmentWeightFraction,   // s in SEGMENTS ∩ SEGMENTS: MWSG(s) * SFRAC(s)
  kMonomerMasses,           // c in MONSET: MMC(c)
  kHoldups,                 // c in components: MC(c)
  kMasses,                  // c in components: MMC(c)
  kSideRates,               // i in 1..NSIDERXNS, p in the phases of SIDERXN(i): the rate of IRXNMODEL(i) at (p, c)
  kMassFractions,           // c in components: ZM(c)
  kSegmentAttributes,       // s in SEGMENTS, a in SEGATTS: MSG(s, a)
  kPolymerFractions,        // c in components: XP(c)
  kSegmentFlows,            // s in SEGMENTS: SFLOWC(s)
  kSegmentFlowAttribute,    // s in SEGMENTS: MSG(s, "SFLOW")
  kListCount
};
extern const List kLists[kListCount];
}  // namespace pvc_sums
