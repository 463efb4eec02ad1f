#include <cxxabi.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "vq_matrix.h"

namespace {
int ComparePart(bool text, int ai, const char* as, int bi, const char* bs) {
  if (text) return WVValue::CompareCI(as, bs);
  return ai < bi ? -1 : (ai > bi ? 1 : 0);
}
}  // namespace

bool VQ_Matrix::Less::operator()(const Key& a, const Key& b) const {
  for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
    int c = ComparePart(a[k].text, a[k].i, a[k].s.c_str(), b[k].i, b[k].s.c_str());
    if (c) return c < 0;
  }
  return a.size() < b.size();
}

bool VQ_Matrix::Less::operator()(const Key& a, const Probe& b) const {
  for (std::size_t k = 0; k < a.size() && k < b.n; ++k) {
    int c = ComparePart(a[k].text, a[k].i, a[k].s.c_str(), b.refs[k].i, b.refs[k].s);
    if (c) return c < 0;
  }
  return a.size() < b.n;
}

bool VQ_Matrix::Less::operator()(const Probe& a, const Key& b) const {
  for (std::size_t k = 0; k < a.n && k < b.size(); ++k) {
    int c = ComparePart(b[k].text, a.refs[k].i, a.refs[k].s, b[k].i, b[k].s.c_str());
    if (c) return c < 0;
  }
  return a.n < b.size();
}

VQ_Matrix::VQ_Matrix(const VQ_Matrix& o) : VQ_Type(o), VQ_SetObserver(), m_textIndex(o.m_textIndex) {}

VQ_Matrix& VQ_Matrix::operator=(const VQ_Matrix& o) {
  // Binding and elements stay; the values of elements that both arrays hold are copied.
  if (this == &o) return *this;
  for (auto& [key, element] : m_byKey) {
    auto it = o.m_byKey.find(key);
    if (it != o.m_byKey.end()) AssignElement(*element, *it->second);
  }
  return *this;
}

VQ_Matrix::~VQ_Matrix() {
  Unbind();
  for (VQ_Type* e : m_order) e->Release();
  for (auto& a : m_absent) a.second->Release();
}

std::string VQ_Demangle(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type.name();
}

std::string VQ_Matrix::TypeName() const { return VQ_Demangle(typeid(*this)); }

VQ_Matrix::Key VQ_Matrix::MakeKey(const VQ_IndexRef* keys) const {
  Key k;
  k.reserve(m_textIndex.size());
  for (std::size_t d = 0; d < m_textIndex.size(); ++d)
    k.push_back({keys[d].text, keys[d].i, keys[d].text && keys[d].s ? keys[d].s : ""});
  return k;
}

std::string VQ_Matrix::ElementName(const VQ_IndexRef* keys) const {
  std::string n = Name() + "(";
  for (std::size_t d = 0; d < m_textIndex.size(); ++d) {
    if (d) n += ",";
    n += keys[d].text ? std::string(keys[d].s ? keys[d].s : "") : std::to_string(keys[d].i);
  }
  return n + ")";
}

VQ_Type* VQ_Matrix::Adopt(VQ_Type* element, const VQ_IndexRef* keys, bool absent) {
  if (!element) throw std::bad_alloc();
  element->AddRef();
  element->Place(Owner(), ElementName(keys), nullptr, Direction());
  if (absent) element->MarkDetached();
  if (m_externalsMap && dynamic_cast<VQ_Container*>(element)) element->ExternalsMap(m_externalsMap);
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
  std::vector<VQ_Set*> next(sets, sets + n);
  if (next != m_sets) {
    Unbind();
    m_sets = next;
    for (VQ_Set* s : m_sets) s->AddObserver(this);
  }
  Resync();
}

void VQ_Matrix::Unbind() {
  for (VQ_Set* s : m_sets) s->RemoveObserver(this);
  m_sets.clear();
}

void VQ_Matrix::SetGone(VQ_Set& set) {
  // The other sets no longer index anything either: drop the binding and every element.
  for (VQ_Set* s : m_sets)
    if (s != &set) s->RemoveObserver(this);
  m_sets.clear();
  Resync();
}

void VQ_Matrix::Resync() {
  const std::size_t rank = m_textIndex.size();
  std::vector<std::vector<VQ_IndexRef>> members(rank);
  long long total = m_sets.size() == rank && rank > 0 ? 1 : 0;
  for (std::size_t d = 0; total > 0 && d < rank; ++d) {
    const VQ_SetValue& v = m_sets[d]->v();
    if (m_textIndex[d])
      for (const auto& t : v.Texts()) members[d].push_back({true, 0, t.c_str()});
    else
      for (int i : v.Integers()) members[d].push_back({false, i, nullptr});
    total *= static_cast<long long>(members[d].size());
    if (total > kVQ_MaxArrayElements)
      throw std::length_error("array " + Name() + " would get more than " + std::to_string(kVQ_MaxArrayElements) +
                              " elements");
  }

  std::vector<VQ_Type*> order;
  std::map<Key, VQ_Type*, Less> byKey;
  std::vector<VQ_Type*> created;
  order.reserve(static_cast<std::size_t>(total));
  try {
    std::vector<std::size_t> at(rank, 0);
    std::vector<VQ_IndexRef> refs(rank);
    for (long long n = 0; n < total; ++n) {
      for (std::size_t d = 0; d < rank; ++d) refs[d] = members[d][at[d]];
      auto it = m_byKey.find(Probe{refs.data(), rank});
      VQ_Type* e;
      if (it != m_byKey.end()) {
        e = it->second;
      } else {
        e = Adopt(NewElement(), refs.data(), false);
        created.push_back(e);
      }
      order.push_back(e);
      byKey.emplace(MakeKey(refs.data()), e);
      for (std::size_t d = rank; d-- > 0;) {  // the last index runs fastest
        if (++at[d] < members[d].size()) break;
        at[d] = 0;
      }
    }
  } catch (...) {
    for (VQ_Type* e : created) e->Release();
    throw;
  }
  for (auto& [key, e] : m_byKey)
    if (byKey.find(key) == byKey.end()) {
      e->MarkDetached();
      e->Release();
    }
  m_order.swap(order);
  m_byKey.swap(byKey);
}

VQ_Type* VQ_Matrix::Lookup(const VQ_IndexRef* keys) const {
  auto it = m_byKey.find(Probe{keys, m_textIndex.size()});
  return it == m_byKey.end() ? nullptr : it->second;
}

VQ_Type& VQ_Matrix::ElementOrAbsent(const VQ_IndexRef* keys) {
  if (VQ_Type* e = Lookup(keys)) return *e;
  Probe probe{keys, m_textIndex.size()};
  auto it = m_absent.find(probe);
  if (it != m_absent.end()) return *it->second;
  VQ_Type* stand = Adopt(NewElement(), keys, true);
  m_absent.emplace(MakeKey(keys), stand);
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
    if (dynamic_cast<VQ_Container*>(e)) e->ExternalsMap(pairs);
  for (auto& a : m_absent)
    if (dynamic_cast<VQ_Container*>(a.second)) a.second->ExternalsMap(pairs);
  return *this;
}
