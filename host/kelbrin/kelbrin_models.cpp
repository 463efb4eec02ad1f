#include "kelbrin_models.h"

template class VQ_ARRAY_S<VQ_MOLEFRACTION>;
template class VQ_ARRAY_S<VQ_NOTYPE>;
template class VQ_ARRAY_S<VQ_SEG_MASS>;
template class VQ_ARRAY_I<VQ_ENTH_MOL_SOL>;
template class VQ_ARRAY_S<VQ_POLATTRIBUTES>;
template class VQ_ARRAY_SS<VQ_POLATTRIBUTES>;
template class VQ_ARRAY_IS<VQ_POLATTRIBUTES>;
template class VQ_ARRAY_SIS<VQ_POLATTRIBUTES>;
template class VQ_ARRAY_I<VQ_POS_LARGE>;
template class VQ_GLOBALSTRUCTUREREFNAME<VQ_CHEMISTRY>;
template class VQ_ARRAY_S<VQ_STRINGPARAMETER>;
#define KELBRIN_INSTANTIATE_ARRAY(A) template class A;
KELBRIN_SOLID_ARRAYS(KELBRIN_INSTANTIATE_ARRAY)
#undef KELBRIN_INSTANTIATE_ARRAY

// A count too large for any set is the model's to refuse, in the statement that sizes its own
// distribution: the port keeps the intervals it has.
VQ_INTEGERSET& VQ_QXPORT::Intervals(VQ_INTEGERSET& intervals, const char* name) {
  const auto* count = dynamic_cast<const VQ_INTEGERPARAMETER*>(vq_runtime::FindGlobal(name));
  VQ_IntSetValue range(1, count ? count->v() : 0);
  if (range.Oversized().empty()) intervals.SetMembers(range);
  return intervals;
}

VQ_Set& VQ_QXPORT::Elements(const char* name) {
  auto* elements = dynamic_cast<VQ_STRINGSET*>(vq_runtime::FindGlobal(name));
  return elements ? *static_cast<VQ_Set*>(elements) : m_noElements;
}
// Handles the third lumped pipe holds over a port and an untyped variable of the host.
template class VQ_External<VQ_MATERIALPORTTBXREV>;
template class VQ_External<VQ_NOTYPE>;
// The side-reaction models' own arrays and references, and the array of configuration models
// that the host hands out ready-made.
template class VQ_ARRAY_S<VQ_DENS_MOL>;
template class VQ_ARRAY_SS<VQ_REACTION>;
template class VQ_GLOBALSTRUCTUREREFNAME<VQ_QGTRXNBASECFG>;
template class VQ_GLOBALSTRUCTUREREFNAME<VQ_QGTRXNCFG>;
template class VQ_ARRAY_I<VQ_QGTRXNCFGMODEL>;
// The arrays of connection ports of the host's multiports.
template class VQ_ARRAY_S<VQ_MATERIALPORT>;
template class VQ_ARRAY_S<VQ_MATERIALPORTR>;
template class VQ_ARRAY_S<VQ_HEATPORT>;
template class VQ_ARRAY_S<VQ_QXPORT>;

VQ_STRINGSET& VQ_QGTRXNMODEL::Phases() {
  if (m_phases.v().SetSize() == 0) m_phases.SetMembers(VQ_StrSetValue("Vapor\"Liquid\"Liquid1\"Liquid2\""));
  return m_phases;
}
