// The exports every model and structure gets, made from one row of models/registry.def.
#pragma once
#include "container.h"

namespace vq_frame {
// Creates a container for the host: allocated on the runtime's heap, built and registered, with
// one reference for the caller; null when no memory could be had.
template <class C>
VQ_Container* Create() {
  C* obj = new C(true);
  if (!obj) return nullptr;
  obj->AddRef();
  return obj;
}

// A null-ended list of names and its length.
inline const char* const* CountedNames(const char* const* names, int* count) {
  int n = 0;
  while (names[n]) ++n;
  if (count) *count = n;
  return names;
}
}  // namespace vq_frame

#define VQ_EXPORT extern "C" __attribute__((visibility("default")))

#define VQ_EXPORT_CONTAINER(NAME, CLASS)                                                 \
  VQ_EXPORT VQ_Container* NAME##Factory() { return vq_frame::Create<CLASS>(); }          \
  VQ_EXPORT const int* NAME##PropertyInfo() {                                            \
    static const int block = 0;                                                          \
    return &block;                                                                       \
  }                                                                                      \
  VQ_EXPORT alignas(8) const int _Compatibility##NAME = 6;                               \
  VQ_EXPORT alignas(8) const int _JacData##NAME[55] = {};

// What the driver reads to know the containers and the library's texts.
VQ_EXPORT const char* const* TarvosContainerNames(int* count);
VQ_EXPORT const char* TarvosVersionText(const char* key);
VQ_EXPORT const char* TarvosXmlResource(unsigned int* size);
