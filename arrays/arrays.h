// The library's arrays: the templates come with the host's headers; the library compiles and
// exports its own instances, declared here so that each is compiled once. The handles over the
// library's classes and arrays are written by the build, once a type (cmake/handle_rows.cpp).
#pragma once
#include "corvane.h"

// For an array instance of the library.
#define VQ_EXTERN_ARRAY(A) extern template class A;
#define VQ_INSTANTIATE_ARRAY(A) template class A;
