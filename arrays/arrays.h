// The library's arrays: the templates come with the host's headers; the library compiles and
// exports its own instances, declared here so that each is compiled once. The handles over the
// library's classes and arrays are written by the build, once a type (cmake/handle_rows.cpp).
#pragma once
#include <string_view>

#include "corvane.h"

// For an array instance of the library, compiled once where VQ_INSTANTIATE_ARRAY names it; the mark
// tells the build that the library compiles it, a host's instance of it or not (VQ_HOST_ARRAY).
std::false_type VQ_LibraryArrayInstance(const void*);
#define VQ_EXTERN_ARRAY_MARK(...)    \
  extern template class __VA_ARGS__; \
  std::true_type VQ_LibraryArrayInstance(const __VA_ARGS__*);
// Whether a host library's header marks an array as the host's (VQ_HOST_ARRAY), and whether the
// header that does is `header` (its path ends so).
#define VQ_IS_HOST_ARRAY(...) (VQ_HostArrayHeader(static_cast<const __VA_ARGS__*>(nullptr)) != nullptr)
consteval bool VQ_MarkedIn(const char* path, std::string_view header) {
  return path && std::string_view(path).ends_with(header);
}
#define VQ_HOST_ARRAY_IN(HEADER, ...) VQ_MarkedIn(VQ_HostArrayHeader(static_cast<const __VA_ARGS__*>(nullptr)), HEADER)
// A row of a list of the library's arrays. An array of the host's is refused where it is written,
// naming the header that marks it: compiled here it would be exported again from the library,
// while the containers use the host's.
#define VQ_REFUSE_HOST_ARRAY(HEADER, ...)                                                                     \
  static_assert(!VQ_HOST_ARRAY_IN(HEADER, __VA_ARGS__),                                                       \
                "a VQ_EXTERN_ARRAY list (VQ_LIBRARY_ARRAYS or a container's) names " #__VA_ARGS__             \
                ", an array of the host's (VQ_HOST_ARRAY in " HEADER "): take it off the list, the library "  \
                "uses the host's; only a copy of the library's own goes on VQ_LIBRARY_HOST_ARRAYS "           \
                "(arrays/array_instances.h)");
// The host's headers that mark arrays. A mark in one they do not name is refused without its header.
#define VQ_HOST_ARRAY_HEADERS(X, ...)                                                                    \
  X("host/kelbrin/kelbrin_models.h", __VA_ARGS__)                                                      \
  X("host/kelbrin/kelbrin.h", __VA_ARGS__) X("host/corvane/corvane.h", __VA_ARGS__)
#define VQ_HOST_ARRAY_IN_OR(HEADER, ...) VQ_HOST_ARRAY_IN(HEADER, __VA_ARGS__) ||
#define VQ_EXTERN_ARRAY(...)                                                                             \
  VQ_HOST_ARRAY_HEADERS(VQ_REFUSE_HOST_ARRAY, __VA_ARGS__)                                               \
  static_assert(!VQ_IS_HOST_ARRAY(__VA_ARGS__) ||                                                        \
                    VQ_HOST_ARRAY_HEADERS(VQ_HOST_ARRAY_IN_OR, __VA_ARGS__) false,                       \
                "a VQ_EXTERN_ARRAY list names " #__VA_ARGS__ ", an array of the host's that a header marks " \
                "(VQ_HOST_ARRAY) which VQ_HOST_ARRAY_HEADERS (arrays/arrays.h) lacks: add the header there"); \
  VQ_EXTERN_ARRAY_MARK(__VA_ARGS__)
// A row of VQ_LIBRARY_HOST_ARRAYS: the library's own copy of an array of the host's.
#define VQ_EXTERN_HOST_ARRAY_COPY(...)                                                                     \
  static_assert(VQ_IS_HOST_ARRAY(__VA_ARGS__), "VQ_LIBRARY_HOST_ARRAYS (arrays/array_instances.h) names " \
                #__VA_ARGS__ ", which no host library exports: it goes on VQ_LIBRARY_ARRAYS");             \
  VQ_EXTERN_ARRAY_MARK(__VA_ARGS__)
#define VQ_INSTANTIATE_ARRAY(...) template class __VA_ARGS__;

// Whether an array is the library's own: the host's arrays are the host's, but for those the
// library compiles too. The build writes the handles over the library's own classes, this mark
// among them, and compiles each array of its own that no VQ_EXTERN_ARRAY names.
template <class A>
constexpr bool kVQ_LibraryArray = !VQ_IS_HOST_ARRAY(A) ||
                                  decltype(VQ_LibraryArrayInstance(static_cast<const A*>(nullptr)))::value;
template <class A>
constexpr bool kVQ_ListedArray = decltype(VQ_LibraryArrayInstance(static_cast<const A*>(nullptr)))::value;

// A class of the library's own: an array of its own, or a type the library's frame made (it
// names its class).
template <class T>
constexpr bool kVQ_LibraryClass = [] {
  if constexpr (std::is_base_of_v<VQ_Matrix, T>) return kVQ_LibraryArray<T>;
  else return requires { T::kClassName; };
}();
