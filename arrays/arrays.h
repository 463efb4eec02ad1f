// The library's arrays and handles: the templates come with the host's headers; the library
// compiles and exports its own instances, declared here so that each is compiled once.
#pragma once
#include <type_traits>

#include "corvane.h"

// For a class T of the library: its external and virtual handles, and a mark that says they are
// compiled elsewhere, once (the overload that takes a T* is the mark, declared as often as need be).
char VQ_HandlesElsewhere(...);
#define VQ_EXTERN_HANDLES(T)              \
  extern template class VQ_External<T>;   \
  extern template class VQ_Virtual<T>;    \
  int VQ_HandlesElsewhere(T*);
#define VQ_INSTANTIATE_HANDLES(T)  \
  template class VQ_External<T>;   \
  template class VQ_Virtual<T>;

// For an array instance of the library.
#define VQ_EXTERN_ARRAY(A) extern template class A;
#define VQ_INSTANTIATE_ARRAY(A) template class A;

namespace vq_frame {
// An address that goes to a volatile, so that the member is not kept only as a private clone.
template <class F>
[[gnu::always_inline]] inline void KeepMember(F member) {
  volatile F kept = member;
  (void)kept;
}

// Every member of both handles over an array type T, used out of line and never run, so that the
// library exports them whichever containers hold a T. Made from each container's own member rows
// where its registry row is compiled, an array of a type no other container holds needs no row
// elsewhere; one copy a type in the library, kept to itself.
template <class T>
[[gnu::noinline, gnu::optimize("O0"), gnu::visibility("hidden")]] void UseHandles() {
  VQ_External<T> external;
  VQ_External<T> copy(external);
  VQ_Virtual<T> bound;
  KeepMember(&VQ_External<T>::operator=);
  KeepMember(&VQ_External<T>::operator*);
  KeepMember(&VQ_Virtual<T>::operator=);
  KeepMember(&VQ_Virtual<T>::operator*);
}

template <class C>
[[gnu::visibility("hidden")]] void UseMemberHandles() {
  C::VQ_ForEachMemberType([]<class M>() {
    // Handles declared extern are made where they are declared to be: a use of them here would
    // only cost the loader its relocations. A container's are made with its row.
    if constexpr (std::is_base_of_v<VQ_Matrix, M> && sizeof(VQ_HandlesElsewhere(static_cast<M*>(nullptr))) == 1)
      UseHandles<M>();
  });
}
}  // namespace vq_frame
