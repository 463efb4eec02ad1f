/*
 * Queues a container's member registrations and replays them in an adjusted order, and runs a
 * model's statement script once to count its equations and once to build them. The add overloads
 * and indexSet only append rows; no member is registered until commit. CountEquations must run
 * before BuildEquations on the same Bookkeeping, because the build starts from the group base that
 * the count recorded.
 */
#include "container.h"

#include <algorithm>
#include <unordered_map>

namespace vq_frame {

// The row keeps the member's address, so the member must still exist when commit runs. The
// overload picked here fixes the row's form, which is all that later tells which base to register
// through.
void Registrar::add(VQ_Type& member, const char* name, const char* description, VQ_Direction direction,
                    const char* externalsMap) {
  m_rows.push_back({&member, VQ_RegistrationForm::Type, name, description, direction, externalsMap, nullptr});
}

void Registrar::add(VQ_GlobalBase& member, const char* name, const char* description, VQ_Direction direction) {
  m_rows.push_back({&member, VQ_RegistrationForm::Global, name, description, direction, nullptr, nullptr});
}

void Registrar::add(VQ_ExternalBase& member, const char* name, const char* description, VQ_Direction direction) {
  m_rows.push_back({&member, VQ_RegistrationForm::External, name, description, direction, nullptr, nullptr});
}

void Registrar::add(VQ_VirtualBase& member, const char* name, const char* description, VQ_Direction direction) {
  m_rows.push_back({&member, VQ_RegistrationForm::Virtual, name, description, direction, nullptr, nullptr});
}

void Registrar::add(VQ_GlobalStructureRefBase& member, const char* name, const char* description,
                    VQ_Direction direction) {
  m_rows.push_back({&member, VQ_RegistrationForm::StructureRef, name, description, direction, nullptr, nullptr});
}

// `array` serves only as a key: it must equal the address that the array's own row holds as its
// member, or commit cannot pair the two.
void Registrar::indexSet(VQ_Set& set, const char* name, const void* array) {
  m_rows.push_back({&set, VQ_RegistrationForm::Type, name, nullptr, VQ_DIR_NONE, nullptr, array});
}

namespace {
// A member registered through the AddProperty of its kind's base.
template <class Base>
VQ_Type& RegisterAs(VQ_Type* member, VQ_Container& owner, const char* name, const char* description,
                    VQ_Direction direction) {
  // This cast undoes the conversion to VQ_Type made when the row was added, so it is valid only
  // while each form matches the overload that set it.
  static_cast<Base*>(member)->AddProperty(&owner, name, description, direction, false);
  return *member;
}
}  // namespace

VQ_Type& Registrar::Register(const Row& r, VQ_Container& owner) {
  switch (r.form) {
    case VQ_RegistrationForm::Global:
      return RegisterAs<VQ_GlobalBase>(r.member, owner, r.name, r.description, r.direction);
    case VQ_RegistrationForm::External:
      return RegisterAs<VQ_ExternalBase>(r.member, owner, r.name, r.description, r.direction);
    case VQ_RegistrationForm::Virtual:
      return RegisterAs<VQ_VirtualBase>(r.member, owner, r.name, r.description, r.direction);
    case VQ_RegistrationForm::StructureRef:
      return RegisterAs<VQ_GlobalStructureRefBase>(r.member, owner, r.name, r.description, r.direction);
    default: return RegisterAs<VQ_Type>(r.member, owner, r.name, r.description, r.direction);
  }
}

// For example, rows A, B, set1 of A, set2 of A are registered as set1, set2, A, B.
void Registrar::commit() {
  // Move every internal index set in front of its array; sets of one array keep their order.
  // One pass over the rows with a map from array to its sets: a large class registers in linear time.
  std::unordered_map<const void*, std::vector<const Row*>> setsOf;
  // The map points into m_rows, which must therefore not change until `ordered` holds its copies.
  for (const Row& r : m_rows)
    if (r.array) setsOf[r.array].push_back(&r);
  std::vector<Row> ordered;
  ordered.reserve(m_rows.size());
  for (const Row& r : m_rows) {
    if (r.array) continue;
    auto sets = setsOf.find(r.member);
    if (sets != setsOf.end()) {
      for (const Row* s : sets->second) ordered.push_back(*s);
      // Erasing marks these sets as placed; otherwise the last loop would append them a second
      // time.
      setsOf.erase(sets);
    }
    ordered.push_back(r);
  }
  for (const Row& r : m_rows)
    if (r.array && setsOf.count(r.array)) ordered.push_back(r);  // its array is not in the list: it keeps its place at the end
  // A further commit with no new rows registers nothing.
  m_rows.clear();
  for (const Row& r : ordered) {
    VQ_Type& t = Register(r, m_owner);
    // Ports announce their kind; control ports and arrays of ports are not to be exported.
    int kind = r.member->RegisteredPortKind();
    if (kind >= 0) t.HostPortType(kind);
    else if (kind == VQ_Type::kNotExported) t.UnsetIsToBeExported();
    if (r.externalsMap) t.ExternalsMap(r.externalsMap);
  }
}

// Returns -1 if the sink failed or the script added a model error; errors from before the pass do
// not count. With r = 10 and a sink ending at 14, localEqnCount becomes 4 while SetLocalEqnCount
// receives 14. After a failure localEqnCount stays 0.
int CountEquations(VQ_ModelType& model, int r, Bookkeeping& books, Script script, void* self) {
  books.groupBase = VQ_ModelType::m_stLastGroup;
  books.localEqnCount = 0;
  std::size_t errors = model.Errors().size();
  CountingSink sink(model, books.groupBase, r, books.decisions);
  script(self, sink);
  if (sink.failed() || model.Errors().size() > errors) return -1;
  books.localEqnCount = sink.counter() - r;
  return model.SetLocalEqnCount(sink.counter());
}

int BuildEquations(VQ_ModelType& model, int counter, Bookkeeping& books, int*& p, int*& q, Script script, void* self) {
  int* start = p;
  std::size_t errors = model.Errors().size();
  BuildingSink sink(model, books.groupBase, counter, books.decisions, p, q);
  script(self, sink);
  // p is the caller's own pointer, so its distance from the start is the count. It is stored
  // before the failure test, so a failed pass leaves a count as well.
  books.localNZCount = static_cast<int>(p - start);
  if (sink.failed() || model.Errors().size() > errors) return -1;
  return sink.counter();
}

}  // namespace vq_frame
