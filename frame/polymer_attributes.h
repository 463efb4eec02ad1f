// The polymer attributes that the simulation's global attribute sets hold, and the part of a
// selection each set keeps: every model that carries polymer forms its sets from these.
#pragma once
#include "option_reads.h"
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

// The attributes a model knows of an option's selection, noted as the members of the option it
// reads, so that a member given that no model knows is said; handed back as given.
inline const WVValue& Known(const char* option, const WVValue& attributes) {
  vq_runtime::NoteOptionMembersRead(option, attributes);
  return attributes;
}

}  // namespace vq_polymer
