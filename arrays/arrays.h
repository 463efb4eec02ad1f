// The library's arrays and handles: the templates come with the host's headers; the library
// compiles and exports its own instances, declared here so that each is compiled once.
#pragma once
#include "corvane.h"

// For a class T of the library: its external and virtual handles.
#define VQ_EXTERN_HANDLES(T)              \
  extern template class VQ_External<T>;   \
  extern template class VQ_Virtual<T>;
#define VQ_INSTANTIATE_HANDLES(T)  \
  template class VQ_External<T>;   \
  template class VQ_Virtual<T>;

// For an array instance of the library.
#define VQ_EXTERN_ARRAY(A) extern template class A;
#define VQ_INSTANTIATE_ARRAY(A) template class A;
