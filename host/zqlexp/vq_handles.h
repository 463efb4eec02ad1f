// Handles through which a container reaches objects it does not own: externals bound by name,
// virtual members bound by a deriving container, simulation-wide globals, named structures and
// multiports. The bases hold the state and do the binding; the templates add the typed access
// and the factories through which the runtime makes a T without knowing T.
#pragma once
#include <new>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "vq_matrix.h"

class VQ_GlobalStructureRefBase;

// Simulation-wide objects of the runtime: globals shared by name and structures named by
// references. Names are compared without regard to case.
namespace vq_runtime {
VQ_Type* FindGlobal(const char* name);
void AddGlobal(VQ_Type& global);           // under its name; the table takes a reference
std::vector<VQ_Type*> Globals();           // in the order they were made
void RegisterStructure(const char* name, VQ_StructureType& structure);  // takes a reference
VQ_StructureType* FindStructure(const char* name);
bool AnyStructure();  // whether the simulation holds a structure under a name
// The stand-in registered under `name` gives way to `structure`, which takes its name and place
// (and a reference); how many stand-ins gave way so far, so that a host binds dimensions anew.
void ReplaceStructure(const char* name, VQ_StructureType& structure);
unsigned long StructureReplacements();
// Ends the simulation: releases every global and registered structure. Handles find new ones
// on their next use.
void ResetSimulation();
unsigned int SimulationGeneration();
}  // namespace vq_runtime

// Makes a T as the handles' factories do: T(true) where T takes the construct flag, else T().
// Null when the allocator has nothing; a throwing constructor gives its storage back.
template <class T>
T* VQ_NewDefault() {
  if constexpr (std::is_constructible_v<T, bool>) return new T(true);
  else return new T();
}

// External ------------------------------------------------------------------------------------

// Bound on first use: to the member of the same name (or the name the holder's externals map
// gives) of the container that holds the declaring one, when that member is of the handle's type;
// an external over an array also binds to an array of the same index form whose elements derive
// from its own element type, through a view that reads each element as that type. A container
// that nobody holds gets a default object of the handle's type, so that it can run alone.
class VQ_ExternalBase : public VQ_Type {
 public:
  explicit VQ_ExternalBase(VQ_Containable* link = nullptr);
  VQ_ExternalBase(const VQ_ExternalBase& o);
  VQ_ExternalBase& operator=(const VQ_ExternalBase&) { return *this; }  // a binding is never copied
  ~VQ_ExternalBase() override;

  VQ_ExternalBase* AddProperty(VQ_Containable* owner, const char* name, const char* description, VQ_Direction direction,
                               bool flag);
  VQ_Containable* ExternalLink();
  bool IsBound() const { return m_link != nullptr; }
  // Binds to the holder's member now, as a host binds references once the assignments are done,
  // so that the first equation pass finds them bound. One without a holder (its default object
  // would join the walk) or that cannot bind is left to its first use, which makes or reports it.
  void BindToHolder() noexcept;
  virtual const char* ExternalTypeName() = 0;

  const char* KindName() const override { return "external"; }
  std::string TypeName() const override { return VQ_Demangle(typeid(*this)); }
  VQ_Type* Resolved() override { return LinkedType(); }
  VQ_Type* Child(const char* name) const override;
  void Children(std::vector<VQ_Type*>& out) const override;  // the default object, which the host drives

 protected:
  virtual VQ_Type* NewDefaultExternal() = 0;
  virtual bool Accepts(VQ_Type* object) const = 0;
  // A view of the handle's type over `target`, or null when the target is no array it may view.
  virtual VQ_Type* NewView(VQ_Type* target) = 0;

 private:
  VQ_Type* LinkedType();
  VQ_Type* m_link = nullptr;
  VQ_Type* m_default = nullptr;  // owned
  VQ_Type* m_view = nullptr;     // owned
};

// The members are defined out of line, none of them inline: a library that declares an instance
// extern compiles none of it, and one that hides inline functions from its dynamic symbols
// (-fvisibility-inlines-hidden) still exports the members of the instances it compiles, which a
// unit's hidden copy of an inline member would otherwise take from it at the link (g++ hides such
// a copy whatever visibility the member's declaration gives).
template <class T>
class VQ_External : public VQ_ExternalBase {
 public:
  VQ_External();
  VQ_External(const VQ_External<T>& o);
  ~VQ_External() override;
  VQ_External<T>& operator=(const VQ_External<T>& o);
  T& operator*();
  const char* ExternalTypeName() override;

 protected:
  VQ_Type* NewDefaultExternal() override;
  bool Accepts(VQ_Type* object) const override;
  VQ_Type* NewView(VQ_Type* target) override;
};

template <class T>
VQ_External<T>::VQ_External() : VQ_ExternalBase(nullptr) {}
template <class T>
VQ_External<T>::VQ_External(const VQ_External<T>& o) : VQ_ExternalBase(o) {}
template <class T>
VQ_External<T>::~VQ_External() = default;
template <class T>
VQ_External<T>& VQ_External<T>::operator=(const VQ_External<T>& o) {
  VQ_ExternalBase::operator=(o);
  return *this;
}
template <class T>
T& VQ_External<T>::operator*() {
  return *static_cast<T*>(static_cast<VQ_Type*>(ExternalLink()));
}
template <class T>
const char* VQ_External<T>::ExternalTypeName() {
  return T::VQ_ContainerId();
}
template <class T>
VQ_Type* VQ_External<T>::NewDefaultExternal() {
  return VQ_NewDefault<T>();
}
template <class T>
bool VQ_External<T>::Accepts(VQ_Type* object) const {
  return dynamic_cast<T*>(object) != nullptr;
}

// An array form that hands out the elements it holds, as a view does.
template <class T>
concept VQ_ViewableArray = requires {
  typename T::ElementType;
  typename T::HandedType;
  typename T::IndexForm;
} && std::is_same_v<typename T::ElementType, typename T::HandedType>;

template <class T>
VQ_Type* VQ_External<T>::NewView(VQ_Type* target) {
  if constexpr (VQ_ViewableArray<T>) {
    auto* source = dynamic_cast<typename T::IndexForm*>(target);
    if (!source || source->IsView() || !source->template ElementsDeriveFrom<typename T::ElementType>()) return nullptr;
    T* view = VQ_NewDefault<T>();
    if (!view) throw std::bad_alloc();
    view->ViewElementsOf(*source);
    return view;
  } else {
    (void)target;
    return nullptr;
  }
}

// Virtual -------------------------------------------------------------------------------------

// A member that a deriving container may bind to one of its own members; unbound, it stands for
// a default object that the handle makes on first use, owns and frees.
class VQ_VirtualBase : public VQ_STRINGPARAMETER {
 public:
  explicit VQ_VirtualBase(VQ_Type* bound = nullptr);
  VQ_VirtualBase(const VQ_VirtualBase&) = delete;
  VQ_VirtualBase& operator=(const VQ_VirtualBase& o);  // the text value; the binding stays
  ~VQ_VirtualBase() override;

  void SetVirtual(VQ_Type* object);
  VQ_Type* VirtualLink();
  bool IsBound() const { return m_bound != nullptr; }
  VQ_VirtualBase* AddProperty(VQ_Containable* owner, const char* name, const char* description, VQ_Direction direction,
                              bool flag);
  virtual VQ_Type* NewDefaultVirtual() = 0;
  virtual const char* VirtualBaseType() = 0;

  void Registered() override;  // a bound object takes the virtual's place
  void Children(std::vector<VQ_Type*>& out) const override;  // the object it stands for, once there
  const char* KindName() const override { return "virtual"; }
  std::string TypeName() const override { return VQ_Demangle(typeid(*this)); }
  VQ_Type* Resolved() override { return VirtualLink(); }

 private:
  VQ_Type* m_bound = nullptr;
  VQ_Type* m_default = nullptr;  // owned
};

// Out of line, as the external's members are.
template <class T>
class VQ_Virtual : public VQ_VirtualBase {
 public:
  VQ_Virtual();
  ~VQ_Virtual() override;
  VQ_Virtual<T>& operator=(const VQ_Virtual<T>& o);
  T& operator*();
  VQ_Type* NewDefaultVirtual() override;
  const char* VirtualBaseType() override;
};

template <class T>
VQ_Virtual<T>::VQ_Virtual() : VQ_VirtualBase(nullptr) {
  VQ_STRINGPARAMETER::InitializeSystemAttributes();
}
template <class T>
VQ_Virtual<T>::~VQ_Virtual() = default;
template <class T>
VQ_Virtual<T>& VQ_Virtual<T>::operator=(const VQ_Virtual<T>& o) {
  VQ_VirtualBase::operator=(o);
  return *this;
}
template <class T>
T& VQ_Virtual<T>::operator*() {
  return *static_cast<T*>(VirtualLink());
}
template <class T>
VQ_Type* VQ_Virtual<T>::NewDefaultVirtual() {
  return VQ_NewDefault<T>();
}
template <class T>
const char* VQ_Virtual<T>::VirtualBaseType() {
  return T::VQ_ContainerId();
}

// The runtime's own instances over its own classes: a model library uses these and compiles none.
#define VQ_RUNTIME_HANDLE_TYPES(X) \
  X(VQ_INTEGERPARAMETER)           \
  X(VQ_INTEGERSET)                 \
  X(VQ_LOGICALPARAMETER)           \
  X(VQ_REALPARAMETER)              \
  X(VQ_STRINGPARAMETER)            \
  X(VQ_STRINGSET)
#define VQ_EXTERN_RUNTIME_HANDLES(T)     \
  extern template class VQ_External<T>; \
  extern template class VQ_Virtual<T>;
VQ_RUNTIME_HANDLE_TYPES(VQ_EXTERN_RUNTIME_HANDLES)
#undef VQ_EXTERN_RUNTIME_HANDLES

// Global --------------------------------------------------------------------------------------

// Linked by its registered name to the simulation's one global of that name, made from the
// first handle that asks for it.
class VQ_GlobalBase : public VQ_Type {
 public:
  explicit VQ_GlobalBase(VQ_Containable* link = nullptr);
  VQ_GlobalBase(const VQ_GlobalBase&) = delete;
  VQ_GlobalBase& operator=(const VQ_GlobalBase&) { return *this; }
  ~VQ_GlobalBase() override = default;

  VQ_GlobalBase* AddProperty(VQ_Containable* owner, const char* name, const char* description, VQ_Direction direction,
                             bool flag);
  VQ_Containable* GlobalLink();
  virtual VQ_Type* NewDefaultGlobal() = 0;

  const char* KindName() const override { return "global"; }
  std::string TypeName() const override { return VQ_Demangle(typeid(*this)); }
  VQ_Type* Resolved() override;
  VQ_Type* Child(const char* name) const override;

 protected:
  virtual bool Accepts(VQ_Type* object) const = 0;

 private:
  VQ_Type* m_link = nullptr;
  unsigned int m_generation = 0;
};

template <class T>
class VQ_Global : public VQ_GlobalBase {
 public:
  VQ_Global() : VQ_GlobalBase(nullptr) {}
  ~VQ_Global() override = default;
  VQ_Global<T>& operator=(const VQ_Global<T>& o) {
    VQ_GlobalBase::operator=(o);
    return *this;
  }
  T& operator*() { return *static_cast<T*>(static_cast<VQ_Type*>(GlobalLink())); }
  T* NewDefaultGlobal() override { return VQ_NewDefault<T>(); }

 protected:
  bool Accepts(VQ_Type* object) const override { return dynamic_cast<T*>(object) != nullptr; }
};

// Structure reference -------------------------------------------------------------------------

// A text parameter naming a structure instance. The simulation holds one structure a name: a
// name nobody registered gets a stand-in on first use, which the runtime keeps under that name,
// so every reference of the name reaches it. The stand-in is of the most derived class that the
// references of the name ask for: one made for a base class gives way to one of a derived class
// when a reference of that class reaches the name; a registered structure never does. Classes
// that are not on one line of derivation cannot share a name. A reference with no name reads a
// stand-in of its own (or, handed on, its holder's).
class VQ_GlobalStructureRefBase : public VQ_STRINGPARAMETER {
 public:
  explicit VQ_GlobalStructureRefBase(VQ_ModelType* instance = nullptr);
  VQ_GlobalStructureRefBase(const VQ_GlobalStructureRefBase&) = delete;
  VQ_GlobalStructureRefBase& operator=(const VQ_GlobalStructureRefBase& o);  // the name
  ~VQ_GlobalStructureRefBase() override;

  VQ_GlobalStructureRefBase* AddProperty(VQ_Containable* owner, const char* name, const char* description,
                                         VQ_Direction direction, bool flag);
  VQ_ModelType* Dereference();
  bool HasDummy() const { return m_dummy != nullptr; }  // the stand-in of its own, for no name
  // While `from` stands for its unnamed stand-in, this reference, naming none either, reads that
  // stand-in and not one of its own: a holder and the sub-model it hands its structure on to see
  // one. A stand-in this reference made before stays alive with it, undriven.
  void ShareDummyOf(VQ_GlobalStructureRefBase& from);
  virtual VQ_ModelType* CreateDummyInstance() = 0;
  virtual bool CheckCompatibleStructureType(VQ_ModelType* candidate) = 0;

  const char* KindName() const override { return "structref"; }
  std::string TypeName() const override { return VQ_Demangle(typeid(*this)); }
  void Children(std::vector<VQ_Type*>& out) const override;  // the stand-in it is home to: the host drives it
  VQ_Type* Child(const char* name) const override;
  // The structure its name stands for now, without making one: null where none is made yet.
  VQ_StructureType* Reached() const;

 private:
  VQ_StructureType* Reach();
  VQ_StructureType* MakeStandIn();
  bool LastIsNamed(const char* name) const;  // m_last is the simulation's structure of this name

  // Each holds one reference, so that none outlives the structure it points to.
  VQ_StructureType* m_dummy = nullptr;   // the stand-in made while it had no name
  VQ_StructureType* m_shared = nullptr;  // another reference's unnamed stand-in read in its place
  VQ_StructureType* m_last = nullptr;    // the structure last reached, which may carry an Assign back
  unsigned int m_generation = 0;         // the simulation m_last was found in
};

template <class T>
class VQ_GLOBALSTRUCTUREREFNAME : public VQ_GlobalStructureRefBase {
 public:
  VQ_GLOBALSTRUCTUREREFNAME() : VQ_GlobalStructureRefBase(nullptr) {}
  ~VQ_GLOBALSTRUCTUREREFNAME() override = default;
  VQ_GLOBALSTRUCTUREREFNAME<T>& operator=(const VQ_GLOBALSTRUCTUREREFNAME<T>& o) {
    VQ_GlobalStructureRefBase::operator=(o);
    return *this;
  }
  operator T&() { return *static_cast<T*>(Dereference()); }
  T& operator*() { return *static_cast<T*>(Dereference()); }
  VQ_ModelType* CreateDummyInstance() override { return VQ_NewDefault<T>(); }
  bool CheckCompatibleStructureType(VQ_ModelType* candidate) override {
    return candidate && candidate->ContainerDerivesFrom(T::VQ_ContainerId());
  }
};

// Multiport -----------------------------------------------------------------------------------

// The set of connection names of a multiport. Connections are the runtime's structure, not
// values: they take no part in the precedence of assignments.
class VQ_ConnectionSet final : public VQ_STRINGSET {
 public:
  VQ_AssignStatus Assign(VQ_Value* value) override;
};

class VQ_MULTIPORT_BaseType : public VQ_PortType {
 public:
  VQ_MULTIPORT_BaseType();
  VQ_MULTIPORT_BaseType(const VQ_MULTIPORT_BaseType&) = delete;
  VQ_MULTIPORT_BaseType& operator=(const VQ_MULTIPORT_BaseType&) { return *this; }
  static const char* VQ_ContainerId() { return "MultiPort"; }

  VQ_STRINGSET& ConnectionSet() { return m_connections; }
  bool IsAMultiport() const { return true; }
  // The runtime's connecting: a new name makes a connection port; a known one is left alone.
  VQ_PortType* Connect(const char* name, unsigned int mode = 0);
  // Many at once, in their order: the new names join the set in one change, so that connecting
  // n names costs what one set of n members does, not n changes of a growing set.
  void Connect(const std::vector<std::string>& names, unsigned int mode = 0);
  void Disconnect(const char* name);
  // The multiport base's own: one line with the multiport's path and its connection names.
  void DumpStructure() override;

  virtual int PortCount(bool flag) const = 0;
  virtual VQ_Type* GetPort(int& index, bool flag) = 0;
  virtual VQ_PortType* CreateConnectionPort(const char* name, unsigned int mode) = 0;
  // The connection ports of these names, the set given all of them in one assignment.
  virtual void CreateConnectionPorts(const WVValue& names, unsigned int mode) = 0;
  virtual VQ_PortType* FindConnectionPort(const char* name) = 0;
  // What one connection port holds once made and shaped as its holder shapes it (its arrays over
  // the holder's components bound), as any element of the connection array is weighed.
  virtual long long ConnectionWeight() = 0;
  // Whether `members` connection names fit, each with its port as ConnectionWeight weighs it:
  // std::length_error naming the rule otherwise, before a port is made.
  void WeighConnections(long long members);

  using VQ_Type::HostPortType;
  int HostPortType() const { return PortKind(); }
  const char* VQ_DefaultDESCRIPTION() const override { return VQ_ContainerId(); }
  bool ContainerDerivesFrom(const char* text) override { return WVValue::CompareCI(text, VQ_ContainerId()) == 0; }
  const char* KindName() const override { return "multiport"; }
  std::string TypeName() const override { return VQ_Demangle(typeid(*this)); }

 private:
  VQ_ConnectionSet m_connections;
};
