#include "corvane.h"

// The bases are defined inline; this unit gives the library its object file and its vtables a home.
static_assert(sizeof(VQ_GENERICMODEL) > 0);

#include <cmath>
#include <stdexcept>

template class VQ_ARRAY_I<VQ_SECTIONDATAMODEL>;
template class VQ_ARRAY_I<VQ_REALPARAMETER>;
template class VQ_ARRAY_I<VQ_REALVARIABLE>;
template class VQ_ARRAY_I<VQ_PARTIALDERIVATIVE>;
template class VQ_Virtual<VQ_ARRAY_I<VQ_SECTIONDATAMODEL>>;
template class VQ_Virtual<VQ_ARRAY_I<VQ_REALPARAMETER>>;
template class VQ_Virtual<VQ_ARRAY_I<VQ_REALVARIABLE>>;
template class VQ_External<VQ_DOMAIN>;

const VQ_VariableTypeInfo VQ_PARTIALDERIVATIVE::kInfo{"VQ_PARTIALDERIVATIVE", 0.0, -1e35, 1e35, ""};

VQ_Value* VQ_DISCRETIZATIONMETHODPARAM_DOMAIN::VQ_DefaultVALUE() const {
  static VQ_Value value("BFD1", 0u);
  return &value;
}

VQ_Value* VQ_DISCRETIZATIONMETHODPARAM_DOMAIN::VQ_DefaultVALID() const {
  static const VQ_StrSetValue valid("BFD1\"BFD2\"CFD2\"CFD4\"FFD1\"FFD2\"OCFE2\"OCFE3\"OCFE4\"UBFD4\"");
  static VQ_Value value(valid, 0u);
  return &value;
}

namespace {
// A bound array may be of another element type than the virtual's default: reach it as an array.
VQ_BASE_I& LinkedArray(VQ_VirtualBase& member) { return dynamic_cast<VQ_BASE_I&>(*member.VirtualLink()); }

template <class V>
void Put(VQ_Type& target, V value, int a, int b, int n) {
  VQ_Value record(value, static_cast<unsigned>(b), static_cast<unsigned>(a), n);
  target.Assign(&record);
}
}  // namespace

void VQ_DOMAIN::SetDims() {
  LinkedArray(SECTION).SetDim(VQ_SECTION_SET1);
  LinkedArray(VALUE).SetDim(VQ_VALUE_SET1);
}

int VQ_DOMAIN::EndNodeIndex() {
  const double length = (*LENGTH).v(), spacing = (*SPACINGPREFERENCE).v();
  if (!(length > 0.0)) return 0;
  const std::string where = vq_runtime::Shown(*this);
  if (!(spacing > 0.0)) throw std::length_error(where + ": SPACINGPREFERENCE must be above 0 for a domain of length " + std::to_string(length));
  const double nodes = std::round(length / spacing);
  if (!(nodes < static_cast<double>(kVQ_MaxHeld)))
    throw std::length_error(where + ": LENGTH / SPACINGPREFERENCE would give more than " + std::to_string(kVQ_MaxHeld) +
                            " nodes");
  return static_cast<int>(nodes);
}

long VQ_DOMAIN::ExecuteAssignments(int a, int b) {
  long r = VQ_ModelTypeEx2::ExecuteAssignments(a - 1, b);
  const VQ_IntSetValue one(1, 1);
  VQ_Value sections(one, static_cast<unsigned>(b), static_cast<unsigned>(a), 1);
  InitialiseInternalIndexSet(VQ_SECTION_SET1, &sections, 0);
  // The domain's own defaults; a holder's or the user's values beat them.
  Put(*LENGTH, 1.0, a, b, 2);
  Put(*SPACINGPREFERENCE, 0.1, a, b, 3);
  Put(HIGHESTORDERDERIVATIVE, 1, a, b, 4);
  const int end = EndNodeIndex();
  Put(ENDNODE, end, a, b, 5);
  const VQ_IntSetValue nodes(0, end);
  VQ_Value nodeSet(nodes, static_cast<unsigned>(b), static_cast<unsigned>(a), 6);
  InitialiseInternalIndexSet(VQ_VALUE_SET1, &nodeSet, 0);
  VQ_ARRAY_I<VQ_REALPARAMETER>& at = *VALUE;
  const double length = (*LENGTH).v();
  for (int i = 0; i <= end; ++i) Put(at(i), end > 0 ? length * i / end : 0.0, a, b, 7);
  return r;
}

void VQ_DISTRIBUTION1D::SetDims() {
  LinkedArray(VALUE).SetDim(VQ_VALUE_SET1);
  DDX.SetDim(VQ_DDX_SET1);
}

long VQ_DISTRIBUTION1D::ExecuteAssignments(int a, int b) {
  long r = VQ_ModelTypeEx2::ExecuteAssignments(a - 1, b);
  VQ_DOMAIN& domain = *XDOMAIN;
  Put(HIGHESTORDERXDERIVATIVE, domain.HIGHESTORDERDERIVATIVE.v(), a, b, 1);
  const int end = domain.EndNodeIndex();
  const VQ_IntSetValue nodes(0, end);
  VQ_Value nodeSet(nodes, static_cast<unsigned>(b), static_cast<unsigned>(a), 2);
  InitialiseInternalIndexSet(VQ_VALUE_SET1, &nodeSet, 0);
  // First derivatives at every node while the distribution asks for any.
  const VQ_IntSetValue derived(0, HIGHESTORDERXDERIVATIVE.v() > 0 ? end : -1);
  VQ_Value derivedSet(derived, static_cast<unsigned>(b), static_cast<unsigned>(a), 3);
  InitialiseInternalIndexSet(VQ_DDX_SET1, &derivedSet, 0);
  return r;
}
