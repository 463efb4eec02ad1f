// What the library's tests need of each container's class, gathered from units the build makes,
// one a row of the registry: a unit a container, so that no test source grows with the registry.
#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "array_instances.h"
#include "zqlexp.h"

namespace library_rows {

inline std::string Demangle(const char* name) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 ? std::string(text.get()) : std::string(name);
}

// A class of the library's own with its two handle instances, by their names.
struct OwnClass {
  std::string type, external, virtual_;
  std::string externalVtable;  // mangled, for dlsym
};
using OwnClasses = std::map<std::string, OwnClass>;

template <class T>
void AddOwn(OwnClasses& own) {
  if constexpr (kVQ_LibraryClass<T>) {
    std::string type = Demangle(typeid(T).name());
    OwnClass& c = own[type];
    c.type = std::move(type);
    c.external = Demangle(typeid(VQ_External<T>).name());
    c.virtual_ = Demangle(typeid(VQ_Virtual<T>).name());
    c.externalVtable = "_ZTV";
    c.externalVtable += typeid(VQ_External<T>).name();
  }
}

struct Row {
  std::string name;
  void (*addOwn)(OwnClasses&);  // the container and every library type of its member list
  std::string header;           // the row's header, "models/FAMILY/name.h"
};

// The rows in the order their units were initialised; the tests order them by the registry.
inline std::vector<Row>& Rows() {
  static std::vector<Row> rows;
  return rows;
}

// A class with the types it holds, as the build takes them: a container's member rows' types and a
// multiport's array of connection ports.
template <class C>
void AddWithMembers(OwnClasses& own) {
  AddOwn<C>(own);
  if constexpr (requires { C::kMemberRows; }) C::VQ_ForEachMemberType([&]<class M>() { AddOwn<M>(own); });
  if constexpr (requires(C& c) { c.CONNECTION; })
    AddOwn<std::remove_reference_t<decltype(std::declval<C&>().CONNECTION)>>(own);
}

template <class C>
bool Add(const char* name, const char* header) {
  Rows().push_back({name, &AddWithMembers<C>, header});
  return true;
}

}  // namespace library_rows
