#include <cxxabi.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>

#include "vq_dimensions.h"
#include "vq_matrix.h"
#include "vq_text.h"

namespace {
// The key of a missing element: each index value folded, texts ended by a NUL, integers in 4 bytes.
std::string AbsentKey(const VQ_IndexRef* keys, const VQ_IndexKinds& textIndex) {
  std::string key;
  for (std::size_t d = 0; d < textIndex.size(); ++d) {
    if (textIndex[d]) {
      for (const char* c = keys[d].s ? keys[d].s : ""; *c; ++c) key += static_cast<char>(vq_fold::Fold(*c));
      key += '\0';
    } else {
      key.append(reinterpret_cast<const char*>(&keys[d].i), sizeof keys[d].i);
    }
  }
  return key;
}
}  // namespace

long long VQ_HeldWeight(VQ_Type& element) {
  long long weight = 1;
  if (VQ_Container* c = element.AsContainer())
    for (VQ_Type* member : c->Properties()) weight += member->AsContainer() ? VQ_HeldWeight(*member) : 1;
  return weight;
}

long long VQ_ElementWeight::Placed(long long components) const {
  const long long grown = fixed + linear * components + square * components * components;
  return registered + std::max(grown, 0LL);
}

VQ_ElementWeight VQ_WeighSamples(VQ_Type* (*make)()) {
  VQ_ElementWeight w;
  long long held[3] = {0, 0, 0};
  for (int n = 0; n < 3; ++n) {
    VQ_Type* sample = make();
    if (!sample) throw std::bad_alloc();  // the allocator's null: no weight is known, none is kept
    sample->AddRef();
    try {
      if (n == 0) w.registered = VQ_HeldWeight(*sample);
      VQ_Container* c = sample->AsContainer();
      VQ_ModelType* m = sample->AsModel();
      if (VQ_COMPONENTLISTNAME* list = m ? m->ComponentListOf() : nullptr) {
        std::vector<std::string> names;
        for (int k = 1; k <= n; ++k) names.push_back("C" + std::to_string(k));
        list->SetComponents(names);
      }
      if (c) {
        c->SetDims();
        held[n] = c->Held() + c->Promised();
      }
    } catch (const std::bad_alloc&) {  // the memory ran out, which says nothing of the class's weight
      sample->Release();
      throw;
    } catch (...) {  // a sample that cannot bind its dimensions alone: its arrays are weighed as they grow
      sample->Release();
      return {w.registered, 0, 0, 0};
    }
    sample->Release();
  }
  // held(n) = fixed + linear n + square n^2 through the three samples.
  w.fixed = held[0];
  w.square = (held[2] - 2 * held[1] + held[0]) / 2;
  w.linear = held[1] - held[0] - w.square;
  return w;
}

VQ_IndexKinds::VQ_IndexKinds(const std::vector<bool>& text) : m_rank(static_cast<std::uint8_t>(text.size())) {
  if (text.size() > kMost) throw std::length_error("an array has at most " + std::to_string(kMost) + " indices");
  for (std::size_t d = 0; d < text.size(); ++d)
    if (text[d]) m_text |= std::uint32_t{1} << d;
}

VQ_Matrix::VQ_Matrix(const VQ_Matrix& o) : VQ_Type(o), VQ_SetObserver(), m_textIndex(o.m_textIndex) {}

VQ_Matrix& VQ_Matrix::operator=(const VQ_Matrix& o) {
  // Binding and elements stay; the values of elements that both arrays hold are copied.
  if (this == &o) return *this;
  std::vector<VQ_IndexRef> keys(m_textIndex.size());
  for (std::size_t p = 0; p < m_order.size(); ++p) {
    KeysAt(p, keys.data());
    if (VQ_Type* from = o.Lookup(keys.data())) AssignElement(*m_order[p], *from);
  }
  return *this;
}

VQ_Matrix::~VQ_Matrix() {
  Unbind();
  for (VQ_Type* e : m_order) {
    if (VQ_Container* c = e->AsContainer()) c->LeaveHolderCount();
    e->Release();
  }
  if (m_absent)
    for (const auto* stands : {&m_absent->list, &m_absent->serving, &m_absent->retired})
      for (VQ_Type* a : *stands) a->Release();
}

std::string VQ_Demangle(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type.name();
}

std::string VQ_Matrix::TypeName() const { return VQ_Demangle(typeid(*this)); }

std::size_t VQ_Matrix::Extent(std::size_t d) const {
  return m_textIndex[d] ? MembersOf(d).Texts().size() : MembersOf(d).Integers().size();
}

void VQ_Matrix::KeysAt(std::size_t position, VQ_IndexRef* keys) const {
  for (std::size_t d = m_textIndex.size(); d-- > 0;) {
    const std::size_t n = Extent(d), k = position % n;
    position /= n;
    if (m_textIndex[d]) keys[d] = {true, 0, MembersOf(d).Texts()[k].c_str()};
    else keys[d] = {false, MembersOf(d).Integers()[k], nullptr};
  }
}

// "ARRAY(A,B)": made at once, as arrays over thousands of components name every element so. A
// text index that would not read back bare is spelled in quotes (vq_text): ARRAY("16,000 gal").
VQ_Name VQ_Matrix::ElementName(const VQ_IndexRef* keys) const {
  VQ_Name::Part parts[2 * VQ_IndexKinds::kMost + 2];
  char digits[VQ_IndexKinds::kMost][12];
  std::size_t n = 0;
  parts[n++] = {Name().c_str(), Name().size()};
  for (std::size_t d = 0; d < m_textIndex.size(); ++d) {
    parts[n++] = {d ? "," : "(", 1};
    if (keys[d].text) {
      const std::string_view s = keys[d].s ? keys[d].s : "";
      if (vq_text::NeedsQuotes(s)) return SpelledName(keys);
      parts[n++] = {s.data(), s.size()};
    } else {
      const auto r = std::to_chars(digits[d], digits[d] + sizeof digits[d], keys[d].i);
      parts[n++] = {digits[d], static_cast<std::size_t>(r.ptr - digits[d])};
    }
  }
  parts[n++] = m_textIndex.size() ? VQ_Name::Part{")", 1} : VQ_Name::Part{"()", 2};
  return VQ_Name::Joined(parts, n);
}

VQ_Name VQ_Matrix::SpelledName(const VQ_IndexRef* keys) const {
  std::string name(Name().view());
  for (std::size_t d = 0; d < m_textIndex.size(); ++d) {
    name += d ? ',' : '(';
    if (keys[d].text) vq_text::AppendIndex(name, keys[d].s ? keys[d].s : "");
    else name += std::to_string(keys[d].i);
  }
  name += m_textIndex.size() ? ")" : "()";
  return VQ_Name(name);
}

VQ_Type* VQ_Matrix::Adopt(VQ_Type* element, const VQ_IndexRef* keys, bool absent) {
  if (!element) throw std::bad_alloc();
  element->AddRef();
  element->Place(Owner(), ElementName(keys), nullptr, Direction());
  if (absent) element->MarkDetached();
  if (m_externalsMap && element->AsContainer()) element->ExternalsMap(m_externalsMap);
  return element;
}

void VQ_Matrix::Bind(VQ_Set* const* sets, int n) {
  if (n != Rank())
    throw std::invalid_argument("array " + Name() + " has " + std::to_string(Rank()) + " indices, not " + std::to_string(n));
  for (int k = 0; k < n; ++k) {
    if (!sets[k]) throw std::invalid_argument("array " + Name() + ": no set for index " + std::to_string(k + 1));
    if (sets[k]->IsTextSet() != m_textIndex[static_cast<std::size_t>(k)])
      throw std::invalid_argument("array " + Name() + ": index " + std::to_string(k + 1) + " runs over " +
                                  (m_textIndex[static_cast<std::size_t>(k)] ? "texts" : "integers") + ", but set " +
                                  sets[k]->Name() + " holds " + (sets[k]->IsTextSet() ? "texts" : "integers"));
  }
  bool same = IsBound();
  for (int k = 0; same && k < n; ++k) same = m_index[static_cast<std::size_t>(k)].set == sets[k];
  if (!same) {
    Unbind();
    if (m_index.empty()) m_index.resize(static_cast<std::size_t>(n));
    // A set is held only once it knows the array: one that cannot be told (no memory for its
    // list) is not held, and those already told are let go, so no set outlives its telling.
    try {
      for (int k = 0; k < n; ++k) {
        sets[k]->AddObserver(this);
        m_index[static_cast<std::size_t>(k)].set = sets[k];
      }
    } catch (...) {
      Unbind();
      throw;
    }
  }
  if (VQ_Dimensioning* open = VQ_Dimensioning::Open()) open->Wait({this, this});
  else Resync();
}

namespace {
thread_local VQ_Dimensioning* t_open = nullptr;

}  // namespace

VQ_Dimensioning::VQ_Dimensioning() : m_outer(t_open) { t_open = this; }

VQ_Dimensioning::~VQ_Dimensioning() {
  if (t_open == this) t_open = m_outer;
}

VQ_Dimensioning* VQ_Dimensioning::Open() { return t_open; }

void VQ_Dimensioning::Wait(const Waiting& w) { m_waiting.push_back(w); }

void VQ_Dimensioning::Bind(VQ_Container& container) {
  m_containers.push_back(&container);
  container.SetDims();
}

void VQ_Dimensioning::Make() {
  // What the elements' own making binds (a sample weighed for them) binds at once.
  if (t_open == this) t_open = m_outer;
  // An array bound again (by a class and its base) waits once, where it was first bound: each is
  // marked as it is kept, and the marks go again before anything can throw.
  std::size_t kept = 0;
  for (std::size_t k = 0; k < m_waiting.size(); ++k)
    if (!m_waiting[k].array->Marked()) {
      m_waiting[k].array->Mark(true);
      m_waiting[kept++] = m_waiting[k];
    }
  m_waiting.erase(m_waiting.begin() + static_cast<std::ptrdiff_t>(kept), m_waiting.end());
  for (const Waiting& w : m_waiting) w.array->Mark(false);
  // What they promised when they were made is weighed now as what their arrays would hold.
  for (VQ_Container* c : m_containers) c->KeepPromise();
  // What each holder gains so far: a step over a multiport weighs thousands of arrays toward
  // about as many holders, found by a hash without a node each.
  std::vector<std::pair<const VQ_Container*, long long>> gains;
  VQ_PositionIndex gainAt;
  for (const Waiting& w : m_waiting) {
    const VQ_Set* first = w.array->IndexSet(0);
    if (!first) continue;
    m_at = w.observer->Holder();
    const long long more = w.observer->GrowthWith(*first, first->MemberCount());
    for (const VQ_Container* c = m_at; c && more; c = c->InHolderCount() ? c->Owner() : nullptr) {
      const std::uint64_t hash = vq_fold::Mix(reinterpret_cast<std::uintptr_t>(c));
      long k = gainAt.Find(hash, [&](std::size_t p) { return gains[p].first == c; });
      if (k < 0) {
        k = static_cast<long>(gains.size());
        gainAt.Insert(hash, gains.size());
        gains.push_back({c, 0});
      }
      long long& gain = gains[static_cast<std::size_t>(k)].second;
      gain += more;
      if (c->Fits(gain)) continue;
      long long elements = 1;
      for (int k = 0; k < w.array->Rank(); ++k) elements *= w.array->IndexSet(k)->MemberCount();
      const std::string what = "array " + w.array->Name() + " of " + std::to_string(elements) + " elements";
      c->RefuseHold(c == m_at ? what : what + " of " + vq_runtime::Shown(*m_at), gain);
    }
  }
  for (const Waiting& w : m_waiting)
    if (VQ_Set* first = w.array->IndexSet(0)) {
      m_at = w.observer->Holder();
      w.observer->SetChanged(*first);
    }
}

void VQ_Matrix::Unbind() {
  if (!IsBound()) return;
  for (Index& x : m_index) {
    if (x.set) x.set->RemoveObserver(this);
    x.set = nullptr;
  }
}

void VQ_Matrix::SetGone(VQ_Set& set) {
  // The other sets no longer index anything either: drop the binding and every element.
  for (Index& x : m_index) {
    if (x.set && x.set != &set) x.set->RemoveObserver(this);
    x.set = nullptr;
  }
  Resync();
}

void VQ_Matrix::TooLarge() const {
  throw std::length_error("array " + Name() + " would get more than " + std::to_string(kVQ_MaxArrayElements) +
                          " elements");
}

long long VQ_Matrix::GrowthWith(const VQ_Set& set, long long members) const {
  const std::size_t rank = m_textIndex.size();
  long long total = IsBound() && rank > 0 ? 1 : 0;
  for (std::size_t d = 0; total > 0 && d < rank; ++d) {
    total *= m_index[d].set == &set ? members : m_index[d].set->MemberCount();
    if (total > kVQ_MaxArrayElements) TooLarge();
  }
  return total == Size() ? 0 : (total - Size()) * PlacedWeight();
}

long long VQ_Matrix::PlacedWeight() const {
  const VQ_ElementWeight weight = ElementWeight();
  if (weight.linear == 0 && weight.square == 0) return weight.Placed(0);
  // The list an element would share: that of the nearest holder that has one.
  long long components = 0;
  for (VQ_Container* h = Owner(); h; h = h->Owner()) {
    VQ_ModelType* m = h->AsModel();
    VQ_COMPONENTLISTNAME* list = m ? m->ComponentListOf() : nullptr;
    if (list && !list->Blank()) {
      components = list->ComponentCount();
      break;
    }
  }
  return weight.Placed(components);
}

void VQ_Matrix::Resync() {
  const std::size_t rank = m_textIndex.size();
  Members members;
  long long total = IsBound() && rank > 0 ? 1 : 0;
  for (std::size_t d = 0; total > 0 && d < rank; ++d) {
    members.push_back(m_index[d].set->Members());
    total *= static_cast<long long>(m_textIndex[d] ? members[d]->Texts().size() : members[d]->Integers().size());
    if (total > kVQ_MaxArrayElements) TooLarge();
  }
  if (total == 0) members.clear();
  if (Owner() && total > Size()) {
    const long long more = (total - Size()) * PlacedWeight();
    if (!Owner()->Fits(more)) Owner()->RefuseHold("array " + Name() + " of " + std::to_string(total) + " elements", more);
  }

  // The same members as the elements were made for (a set given its value again, the sets bound
  // again in the next round): every element stays, and the array reads the new values.
  if (members.empty() != MadeFor() && m_order.size() == static_cast<std::size_t>(total)) {
    bool same = true;
    for (std::size_t d = 0; same && d < members.size(); ++d)
      same = members[d] == m_index[d].members ||
             (members[d]->Texts() == MembersOf(d).Texts() && members[d]->Integers() == MembersOf(d).Integers());
    if (same) {
      KeepMembers(members);
      return;
    }
  }

  // Where each member of an index stood among the members the present elements were made for
  // (-1: new), so that an element whose index values remain is kept, found in one pass.
  const bool hadElements = !m_order.empty();
  std::vector<std::vector<long>> before(members.size());
  for (std::size_t d = 0; hadElements && d < members.size(); ++d) {
    const VQ_SetValue& was = MembersOf(d);
    if (m_textIndex[d])
      for (const auto& t : members[d]->Texts()) before[d].push_back(was.FindText(t.c_str()));
    else
      for (int i : members[d]->Integers()) before[d].push_back(was.FindInt(i));
  }

  std::vector<VQ_Type*> order;
  std::vector<bool> kept(m_order.size(), false);
  std::vector<VQ_Type*> created;
  order.reserve(static_cast<std::size_t>(total));
  try {
    std::vector<std::size_t> at(rank, 0);
    std::vector<VQ_IndexRef> refs(rank);
    for (long long n = 0; n < total; ++n) {
      long old = hadElements ? 0 : -1;
      for (std::size_t d = 0; d < rank; ++d) {
        if (m_textIndex[d]) refs[d] = {true, 0, members[d]->Texts()[at[d]].c_str()};
        else refs[d] = {false, members[d]->Integers()[at[d]], nullptr};
        if (old < 0) continue;
        const long was = before[d][at[d]];
        old = was < 0 ? -1 : old * static_cast<long>(Extent(d)) + was;
      }
      VQ_Type* e;
      if (old >= 0) {
        e = m_order[static_cast<std::size_t>(old)];
        kept[static_cast<std::size_t>(old)] = true;
      } else {
        e = Adopt(NewElement(), refs.data(), false);
        created.push_back(e);
      }
      order.push_back(e);
      for (std::size_t d = rank; d-- > 0;) {  // the last index runs fastest
        if (++at[d] < (m_textIndex[d] ? members[d]->Texts().size() : members[d]->Integers().size())) break;
        at[d] = 0;
      }
    }
  } catch (...) {
    for (VQ_Type* e : created) e->Release();
    throw;
  }
  for (std::size_t k = 0; k < m_order.size(); ++k)
    if (!kept[k]) {
      if (VQ_Container* c = m_order[k]->AsContainer()) c->LeaveHolderCount();
      m_order[k]->MarkDetached();
      m_order[k]->Release();
    }
  const long long change = static_cast<long long>(order.size()) - Size();
  m_order.swap(order);
  KeepMembers(members);
  if (Owner() && change != 0) Owner()->Hold(change * ElementWeight().registered);
  const long long promise = created.empty() ? 0 : PlacedWeight() - ElementWeight().registered;
  for (VQ_Type* e : created)
    if (VQ_Container* c = e->AsContainer()) {
      c->JoinHolderCount();
      c->Promise(promise);
    }
}

void VQ_Matrix::KeepMembers(Members& members) {
  for (std::size_t d = 0; d < m_index.size(); ++d)
    m_index[d].members = d < members.size() ? std::move(members[d]) : nullptr;
}

// In line in the lookups below, its only callers: an element is asked for at every term.
[[gnu::always_inline]] inline long VQ_Matrix::Position(std::size_t d, const VQ_IndexRef& key) const {
  const Index& x = m_index[d];
  return m_textIndex[d] ? x.members->FindText(key.s, x.guess) : x.members->FindInt(key.i, x.guess);
}

namespace {
struct Derivations {
  std::mutex guard;
  std::map<std::pair<std::type_index, std::type_index>, bool> known;
};
Derivations& KnownDerivations() {
  static Derivations d;
  return d;
}
}  // namespace

bool VQ_Matrix::Derives(const std::type_info& base, bool (*test)(const VQ_Matrix&)) const {
  Derivations& d = KnownDerivations();
  const std::pair<std::type_index, std::type_index> key{typeid(*this), base};
  {
    std::lock_guard<std::mutex> lock(d.guard);
    if (auto it = d.known.find(key); it != d.known.end()) return it->second;
  }
  const bool derives = test(*this);
  std::lock_guard<std::mutex> lock(d.guard);
  d.known.emplace(key, derives);
  return derives;
}

void VQ_Matrix::ForgetDerivations() {
  Derivations& d = KnownDerivations();
  std::lock_guard<std::mutex> lock(d.guard);
  d.known.clear();
}

VQ_Type* VQ_Matrix::Lookup(const VQ_IndexRef* keys) const {
  if (m_order.empty()) return m_viewOf ? m_viewOf->Lookup(keys) : nullptr;
  if (m_textIndex.size() == 1) {  // most arrays: the member's position is the element's
    const long k = Position(0, keys[0]);
    return k < 0 ? nullptr : m_order[static_cast<std::size_t>(k)];
  }
  return LookupAcross(keys);
}

VQ_Type* VQ_Matrix::LookupAcross(const VQ_IndexRef* keys) const {
  std::size_t position = 0;
  for (std::size_t d = 0; d < m_textIndex.size(); ++d) {
    const long k = Position(d, keys[d]);
    if (k < 0) return nullptr;
    position = position * Extent(d) + static_cast<std::size_t>(k);
  }
  return m_order[position];
}

VQ_Type& VQ_Matrix::ElementOrAbsent(const VQ_IndexRef* keys) {
  if (VQ_Type* e = Lookup(keys)) [[likely]] return *e;
  return AbsentElement(keys);
}

namespace {
// What an array keeps of its stand-ins, each one object for as long as the array lives: far more
// than a statement or an equation names at once; as many again serve past them. The weight bounds
// an array of sub-models, whose stand-ins hold all their members.
constexpr std::size_t kKeptStandIns = 1024;
constexpr long long kKeptStandInWeight = 1 << 16;
bool Room(std::size_t count, long long weight) { return count < kKeptStandIns && weight < kKeptStandInWeight; }
void Reserve(std::vector<VQ_Type*>& v) {
  if (v.size() == v.capacity()) v.reserve(std::max<std::size_t>(8, 2 * v.size()));
}
}  // namespace

VQ_Type& VQ_Matrix::AbsentElement(const VQ_IndexRef* keys) {
  std::string key = AbsentKey(keys, m_textIndex);
  if (!m_absent) m_absent = std::make_unique<Absent>();
  Absent& a = *m_absent;
  auto it = a.byKey.find(key);
  if (it != a.byKey.end()) return *it->second;
  if (!Room(a.list.size(), a.weight)) return ServeAgain(a, keys);
  // Room first, so that nothing below can throw once the stand-in is adopted.
  Reserve(a.list);
  const auto slot = a.byKey.emplace(std::move(key), nullptr).first;
  VQ_Type* stand = nullptr;
  try {
    stand = Adopt(NewElement(), keys, true);
    a.weight += VQ_HeldWeight(*stand);
  } catch (...) {
    if (stand) stand->Release();
    a.byKey.erase(slot);
    throw;
  }
  slot->second = stand;
  a.list.push_back(stand);
  return *stand;
}

// A stand-in past those kept, made while there is room and then the next in turn under its new
// name; one that something else holds keeps its name and retires, and a new one takes its place.
VQ_Type& VQ_Matrix::ServeAgain(Absent& a, const VQ_IndexRef* keys) {
  if (Room(a.serving.size(), a.servingWeight)) {
    Reserve(a.serving);
    VQ_Type* stand = Adopt(NewElement(), keys, true);
    a.serving.push_back(stand);
    a.servingWeight += VQ_HeldWeight(*stand);
    return *stand;
  }
  const std::size_t k = a.next;
  a.next = (k + 1) % a.serving.size();
  VQ_Type* stand = a.serving[k];
  if (stand->RefCount() > 1) {
    Reserve(a.retired);
    VQ_Type* fresh = Adopt(NewElement(), keys, true);
    a.retired.push_back(stand);
    a.serving[k] = fresh;
    return *fresh;
  }
  stand->Place(Owner(), ElementName(keys), nullptr, Direction());
  return *stand;
}

VQ_Type* VQ_Matrix::GetPort(int& index, bool) {
  if (index < 0) return nullptr;
  if (index < Size()) {
    VQ_Type* port = m_order[static_cast<std::size_t>(index)];
    index = -1;
    return port;
  }
  index -= Size();
  return nullptr;
}

VQ_Type* VQ_Matrix::FindElement(const std::vector<std::string>& indices) const {
  if (indices.size() != m_textIndex.size()) return nullptr;
  std::vector<VQ_IndexRef> refs;
  for (std::size_t d = 0; d < indices.size(); ++d) {
    if (m_textIndex[d]) {
      refs.push_back({true, 0, indices[d].c_str()});
      continue;
    }
    const char* b = indices[d].c_str();
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(b, &end, 10);
    if (!*b || *end || errno == ERANGE || v < INT_MIN || v > INT_MAX) return nullptr;
    refs.push_back({false, static_cast<int>(v), nullptr});
  }
  return Lookup(refs.data());
}

VQ_Type& VQ_Matrix::ExternalsMap(const char* pairs) {
  m_externalsMap = pairs;
  for (VQ_Type* e : m_order)
    if (e->AsContainer()) e->ExternalsMap(pairs);
  if (m_absent)
    for (const auto* stands : {&m_absent->list, &m_absent->serving, &m_absent->retired})
      for (VQ_Type* a : *stands)
        if (a->AsContainer()) a->ExternalsMap(pairs);
  return *this;
}
