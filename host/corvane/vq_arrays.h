// Arrays of every index form and the multiport, as templates: the host library and the model
// library each compile the instances over their own classes.
#pragma once
#include <iterator>
#include <type_traits>

#include "zqlexp.h"

// The bases of several indices; one letter per index, I over an integer set, S over a text set.
class VQ_BASE_II : public VQ_IndexedBase<int, int> {};
class VQ_BASE_IS : public VQ_IndexedBase<int, const char*> {};
class VQ_BASE_SI : public VQ_IndexedBase<const char*, int> {};
class VQ_BASE_SS : public VQ_IndexedBase<const char*, const char*> {};
class VQ_BASE_III : public VQ_IndexedBase<int, int, int> {};
class VQ_BASE_ISS : public VQ_IndexedBase<int, const char*, const char*> {};
class VQ_BASE_SII : public VQ_IndexedBase<const char*, int, int> {};
class VQ_BASE_SIS : public VQ_IndexedBase<const char*, int, const char*> {};
class VQ_BASE_SSS : public VQ_IndexedBase<const char*, const char*, const char*> {};
class VQ_BASE_SISS : public VQ_IndexedBase<const char*, int, const char*, const char*> {};

// What every form adds to its base: typed access to an element, handed out as R (a structure
// reference's element is handed out as the structure it names), and the element factory.
template <class Self, class Base, class E, class R, class... Ix>
class VQ_ArrayOf : public Base {
  static_assert(std::is_base_of_v<VQ_Type, E>, "an array holds runtime objects");
  static_assert(std::is_same_v<E, R> || std::is_convertible_v<E&, R&>, "an element must be handed out as R");

 public:
  using ElementType = E;
  using HandedType = R;
  using IndexForm = Base;
  VQ_ArrayOf() = default;
  VQ_ArrayOf(const VQ_ArrayOf& o) : Base(o) {}
  VQ_ArrayOf& operator=(const VQ_ArrayOf& o) {
    Base::operator=(o);
    return *this;
  }

  // f(element) for each member of a set, in the set's order: by position when the elements were
  // made for this very set value, else found by each member (a missing one is its stand-in).
  template <class F>
    requires(sizeof...(Ix) == 1)
  void ForEachOver(const WVValue& set, F&& f) {
    if (const std::vector<VQ_Type*>* elements = this->ElementsOver(set)) {
      for (VQ_Type* e : *elements) f(Hand(static_cast<E&>(*e)));
    } else if constexpr ((std::is_same_v<Ix, const char*> && ...)) {
      for (VQ_StringSetIter c(set); c.Next();) f(Element(c.v()));
    } else {
      for (VQ_IntegerSetIter i(set); i.Next();) f(Element(i.v()));
    }
  }
  // A sub-model or port weighs itself and its members, those of the containers among them with
  // theirs, and what its arrays over its components hold: an array of them holds all that too,
  // known before any of them is made. A class's members are the same in every element, so samples
  // made for the purpose are measured once.
  VQ_ElementWeight ElementWeight() const override {
    if constexpr (std::is_base_of_v<VQ_Container, E>) {
      static const VQ_ElementWeight weight = VQ_WeighSamples([]() -> VQ_Type* { return VQ_NewDefault<E>(); });
      return weight;
    } else {
      return {};
    }
  }
  // An array of ports is registered as not to be exported.
  int RegisteredPortKind() const override {
    return std::is_base_of_v<VQ_PortType, E> ? VQ_Type::kNotExported : VQ_Type::kNoPortKind;
  }

 protected:
  // A missing element is handed out as a detached stand-in named after it: assignments to it are
  // refused and recorded, equations that use it fail, and nothing reads through a null reference.
  R& Element(Ix... ix) { return Hand(static_cast<E&>(this->At(ix...))); }
  static R& Hand(E& e) {
    if constexpr (std::is_same_v<E, R>) return e;
    else return static_cast<R&>(e);
  }
  void AssignElement(VQ_Type& to, const VQ_Type& from) override {
    if constexpr (std::is_copy_assignable_v<E>) static_cast<E&>(to) = static_cast<const E&>(from);
  }
  [[noreturn]] void ThrowElementPointer() const override { throw static_cast<E*>(nullptr); }
};

// Each form's instance has its own members, which the library that compiles the instance exports:
// construction, copy, destruction, assignment, the dereference and v() that hand out the array
// itself, typed access by the form's indices (PARAMS, passed on as ARGS) and the element factory.
// Out of line, none of them inline, as the handles' members are (vq_handles.h): compiled only where
// the instance is, and exported even where inline functions are hidden.
#define VQ_ARRAY_FORM(NAME, BASE, PARAMS, ARGS, ...)                \
  template <class E, class R = E>                                  \
  class NAME : public VQ_ArrayOf<NAME<E, R>, BASE, E, R, __VA_ARGS__> { \
    using Of = VQ_ArrayOf<NAME<E, R>, BASE, E, R, __VA_ARGS__>;     \
                                                                   \
   public:                                                         \
    NAME();                                                        \
    NAME(const NAME<E, R>& o);                                     \
    ~NAME() override;                                              \
    NAME<E, R>& operator=(const NAME<E, R>& o);                    \
    NAME<E, R>& operator*();                                       \
    NAME<E, R>& v();                                               \
    R& operator() PARAMS;                                          \
    VQ_Type* NewElement() override;                                \
  };                                                               \
  template <class E, class R>                                      \
  NAME<E, R>::NAME() = default;                                    \
  template <class E, class R>                                      \
  NAME<E, R>::NAME(const NAME<E, R>& o) : Of(o) {}                 \
  template <class E, class R>                                      \
  NAME<E, R>::~NAME() = default;                                   \
  template <class E, class R>                                      \
  NAME<E, R>& NAME<E, R>::operator=(const NAME<E, R>& o) {         \
    Of::operator=(o);                                              \
    return *this;                                                  \
  }                                                                \
  template <class E, class R>                                      \
  NAME<E, R>& NAME<E, R>::operator*() {                            \
    return *this;                                                  \
  }                                                                \
  template <class E, class R>                                      \
  NAME<E, R>& NAME<E, R>::v() {                                    \
    return *this;                                                  \
  }                                                                \
  template <class E, class R>                                      \
  R& NAME<E, R>::operator() PARAMS {                               \
    return this->Element ARGS;                                     \
  }                                                                \
  template <class E, class R>                                      \
  VQ_Type* NAME<E, R>::NewElement() {                              \
    return VQ_NewDefault<E>();                                     \
  }
VQ_ARRAY_FORM(VQ_ARRAY_I, VQ_BASE_I, (int a), (a), int)
VQ_ARRAY_FORM(VQ_ARRAY_S, VQ_BASE_S, (const char* a), (a), const char*)
VQ_ARRAY_FORM(VQ_ARRAY_II, VQ_BASE_II, (int a, int b), (a, b), int, int)
VQ_ARRAY_FORM(VQ_ARRAY_IS, VQ_BASE_IS, (int a, const char* b), (a, b), int, const char*)
VQ_ARRAY_FORM(VQ_ARRAY_SI, VQ_BASE_SI, (const char* a, int b), (a, b), const char*, int)
VQ_ARRAY_FORM(VQ_ARRAY_SS, VQ_BASE_SS, (const char* a, const char* b), (a, b), const char*, const char*)
VQ_ARRAY_FORM(VQ_ARRAY_III, VQ_BASE_III, (int a, int b, int c), (a, b, c), int, int, int)
VQ_ARRAY_FORM(VQ_ARRAY_ISS, VQ_BASE_ISS, (int a, const char* b, const char* c), (a, b, c), int, const char*,
              const char*)
VQ_ARRAY_FORM(VQ_ARRAY_SII, VQ_BASE_SII, (const char* a, int b, int c), (a, b, c), const char*, int, int)
VQ_ARRAY_FORM(VQ_ARRAY_SIS, VQ_BASE_SIS, (const char* a, int b, const char* c), (a, b, c), const char*, int,
              const char*)
VQ_ARRAY_FORM(VQ_ARRAY_SSS, VQ_BASE_SSS, (const char* a, const char* b, const char* c), (a, b, c), const char*,
              const char*, const char*)
VQ_ARRAY_FORM(VQ_ARRAY_SISS, VQ_BASE_SISS, (const char* a, int b, const char* c, const char* d), (a, b, c, d),
              const char*, int, const char*, const char*)
#undef VQ_ARRAY_FORM

// An array instance that a host library compiles and exports: a model library uses it as it is and
// compiles none of it. The mark tells the model library's build which arrays are the host's, and
// the header that marks each, to name where a list of its own refuses one; null for any other.
[[maybe_unused]] static consteval const char* VQ_HostArrayHeader(const void*) { return nullptr; }
#define VQ_HOST_ARRAY(A)    \
  extern template class A; \
  [[maybe_unused]] static consteval const char* VQ_HostArrayHeader(const A*) { return __FILE__; }

// A multiport over the port type T: one connection port per connection name, in CONNECTION.
template <class T>
class VQ_MULTIPORT : public VQ_MULTIPORT_BaseType {
  static_assert(std::is_base_of_v<VQ_PortType, T>, "a multiport gathers ports");

 public:
  VQ_MULTIPORT() {
    CONNECTION.AddProperty(this, "CONNECTION", "Active Multiport connections", VQ_DIR_NONE, false);
    CONNECTION.SetDim(ConnectionSet());
  }
  ~VQ_MULTIPORT() override = default;
  VQ_MULTIPORT<T>& operator=(const VQ_MULTIPORT<T>& o) {
    VQ_MULTIPORT_BaseType::operator=(o);
    CONNECTION = o.CONNECTION;
    return *this;
  }
  VQ_MULTIPORT<T>& operator*() { return *this; }

  // The multiport itself is port number 0; the connection ports follow.
  int PortCount(bool) const override { return CONNECTION.PortCount(false) + 1; }
  VQ_Type* GetPort(int& index, bool) override {
    --index;
    if (index < 0) return this;
    return CONNECTION.GetPort(index, false);
  }
  VQ_PortType* CreateConnectionPort(const char* name, unsigned int mode) override {
    VQ_StrSetValue names(ConnectionSet().v());
    names += name;
    CreateConnectionPorts(names, mode);
    return FindConnectionPort(name);
  }
  void CreateConnectionPorts(const WVValue& names, unsigned int) override {
    CONNECTION.SetDirection(Direction());
    if (IsToBeExported()) CONNECTION.HostPortType(HostPortType());
    else CONNECTION.UnsetIsToBeExported();
    VQ_Value record(names, 0u, 0u, 0);  // a default value, outside any statement
    ConnectionSet().Assign(&record);
  }
  // The port container's dump, the whole tree with the connection ports, not the base's line.
  void DumpStructure() override { VQ_PortType::DumpStructure(); }
  // Null for a name that is no connection.
  VQ_PortType* FindConnectionPort(const char* name) override { return static_cast<T*>(CONNECTION.Find(name)); }
  // A connection port takes the list of the nearest holder that has one, as the host gives it;
  // weighed as any element of the connection array, its class measured once.
  long long ConnectionWeight() override { return CONNECTION.PlacedWeight(); }
  // A multiport registers as the kind of the ports it gathers, where the port type gives one.
  int RegisteredPortKind() const override {
    if constexpr (requires { T::kPortKind; }) return T::kPortKind;
    else return VQ_PortType::RegisteredPortKind();
  }
  // Other spellings of the two members.
  VQ_ARRAY_S<T>& Connection() { return CONNECTION; }
  VQ_STRINGSET& CONNECTIONS() { return ConnectionSet(); }
  VQ_STRINGSET& connections() { return ConnectionSet(); }

  VQ_ARRAY_S<T> CONNECTION;
};

// The generated multiport classes over one port type add nothing to the template.
// What follows PORT goes into the class as it is: a model library's mark of its own classes.
#define VQ_MULTIPORT_CLASS(NAME, PORT, ...)                  \
  class NAME : public VQ_MULTIPORT<PORT> {                   \
   public:                                                   \
    __VA_ARGS__                                              \
    explicit NAME(bool flag = true) { (void)flag; }          \
    NAME& operator*() { return *this; }                      \
  }
