// The polymer attributes that the simulation's global attribute sets hold, and the part of a
// selection each set keeps: every model that carries polymer forms its sets from these.
#pragma once
#include "zqlexp.h"

namespace vq_polymer {

// Each text's members are followed by a double quote: the polymer's scalar, segment, site and
// site-segment attributes, then the catalyst's scalar and site attributes.
inline constexpr const char* kScalarAttributes = "FRAGFLOW\"HTHFLOW\"LCB\"LSMOM\"SCB\"SMOM\"TMOM\"ZMOM\"";
inline constexpr const char* kSegmentAttributes = "CIS-FLOW\"LEFLOW\"LSFLOW\"SFLOW\"TDBFLOW\"TRANSFLO\"XFLOW\"";
inline constexpr const char* kSiteAttributes =
    "ASSMOM\"ASTMOM\"DSSMOM\"DSTMOM\"LSSMOM\"LSTMOM\"SATFLOW\"SLCB\"SSCB\"SSMOM\"STMOM\"SZMOM\"";
inline constexpr const char* kSiteSegmentAttributes = "ASEFLOW\"ASSFLOW\"DSEFLOW\"DSSFLOW\"LSEFLOW\"LSSFLOW\"SSFLOW\"";
inline constexpr const char* kCatalystAttributes = "CDSFLOW\"CPSFLOW\"";
inline constexpr const char* kCatalystSiteAttributes = "CIONFLOW\"CISFLOW\"CVSFLOW\"P0FLOW\"PT0FLOW\"";

// The members of a that b holds too, in a's order.
inline VQ_StrSetValue Kept(const WVValue& a, const WVValue& b) {
  VQ_StrSetValue c(a);
  c *= b;
  return c;
}

}  // namespace vq_polymer
