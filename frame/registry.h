// The exports every model and structure gets, made from one row of models/registry.def.
#pragma once
#include "arrays.h"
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

// The factory, the property information (a block the host may write), and the compatibility
// integer with the 55 integers of Jacobian data right after it, each on an 8-byte boundary: the
// two data exports are laid out together so that nothing can come between them.
#define VQ_EXPORT_CONTAINER(NAME, CLASS)                                                 \
  VQ_EXPORT VQ_Container* NAME##Factory() { return vq_frame::Create<CLASS>(); }          \
  VQ_EXPORT int* NAME##PropertyInfo() {                                                  \
    static int block;                                                                    \
    return &block;                                                                       \
  }                                                                                      \
  asm(".pushsection .rodata\n"                                                           \
      ".balign 8\n"                                                                      \
      ".globl _Compatibility" #NAME "\n"                                                 \
      ".type _Compatibility" #NAME ", @object\n"                                         \
      ".size _Compatibility" #NAME ", 4\n"                                               \
      "_Compatibility" #NAME ": .long 6\n"                                               \
      ".balign 8\n"                                                                      \
      ".globl _JacData" #NAME "\n"                                                       \
      ".type _JacData" #NAME ", @object\n"                                               \
      ".size _JacData" #NAME ", 220\n"                                                   \
      "_JacData" #NAME ": .zero 220\n"                                                   \
      ".popsection\n");

// What the driver reads to know the containers and the library's texts.
VQ_EXPORT const char* const* TarvosContainerNames(int* count);
VQ_EXPORT const char* TarvosVersionText(const char* key);
VQ_EXPORT const char* TarvosXmlResource(unsigned int* size);
