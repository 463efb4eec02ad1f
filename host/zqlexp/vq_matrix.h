// The array base of the runtime: an array binds each index to a set and keeps one element per
// combination of the sets' members, made and dropped as the sets change.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "vq_model.h"

// The readable name of a class, for the host's displays.
std::string VQ_Demangle(const std::type_info& type);

// Largest number of elements one array may hold; a larger product of its sets is refused.
constexpr long long kVQ_MaxArrayElements = 1'000'000;

// What an element counts for in its container's holdings before any set sizes it: itself and its
// registered members, a member that is a container with its own members in turn.
long long VQ_HeldWeight(VQ_Type& element);

// What an element of a class weighs once in place: its registered members, and what its own
// arrays hold once its dimensions are bound over the n components of the list it shares, as
// fixed + linear n + square n^2 (fitted on samples of 0, 1 and 2 components; an array over more
// than two component indices weighs no less). A class whose sample cannot bind alone adds nothing.
struct VQ_ElementWeight {
  long long registered = 1, fixed = 0, linear = 0, square = 0;
  long long Placed(long long components) const;
};
VQ_ElementWeight VQ_WeighSamples(VQ_Type* (*make)());

// One index value of an element. A text index is matched without regard to case.
struct VQ_IndexRef {
  bool text;
  int i;
  const char* s;
};

// Which of an array's indices are texts, first index first, a bit each: an array has a few
// indices, and a model holds dozens of arrays.
class VQ_IndexKinds {
 public:
  VQ_IndexKinds() = default;
  explicit VQ_IndexKinds(const std::vector<bool>& text);  // at most kMost indices
  static constexpr std::size_t kMost = 32;
  std::size_t size() const { return m_rank; }
  bool operator[](std::size_t d) const { return (m_text >> d) & 1u; }

 private:
  std::uint32_t m_text = 0;
  std::uint8_t m_rank = 0;
};

class VQ_Matrix : public VQ_Type, protected VQ_SetObserver {
 public:
  // What one more element counts for before it is made: its class's weight in place, over the
  // components of the list of the nearest holder that has one.
  long long PlacedWeight() const;
  VQ_Matrix() = default;
  VQ_Matrix(const VQ_Matrix& o);  // binds no set and holds no element: identity stays with the object
  VQ_Matrix& operator=(const VQ_Matrix& o);
  ~VQ_Matrix() override;
  static const char* VQ_ContainerId() { return "Matrix"; }

  // The element factory; the base takes what it returns.
  virtual VQ_Type* NewElement() = 0;

  int Rank() const { return static_cast<int>(m_textIndex.size()); }
  bool IsBound() const { return !m_index.empty() && m_index.front().set; }
  VQ_Set* IndexSet(int k) const { return k >= 0 && k < static_cast<int>(m_index.size()) ? m_index[k].set : nullptr; }
  const std::vector<VQ_Type*>& Elements() const { return m_order; }  // first index slowest, in set order
  // The elements in the order of this set value's members when the array has one index and its
  // elements were made for exactly this value (the bound set's own), null otherwise: a loop over
  // the set then takes them by position instead of finding each by its name.
  const std::vector<VQ_Type*>* ElementsOver(const WVValue& set) const {
    return m_index.size() == 1 && m_index.front().members.get() == &set ? &m_order : nullptr;
  }
  int Size() const { return static_cast<int>(m_order.size()); }

  // Port operations of an array of ports, as a multiport uses them.
  int PortCount(bool) const { return Size(); }
  VQ_Type* GetPort(int& index, bool);  // counts index down over the elements

  const char* KindName() const override { return "array"; }
  std::string TypeName() const override;
  void Children(std::vector<VQ_Type*>& out) const override { out.insert(out.end(), m_order.begin(), m_order.end()); }
  VQ_Type* FindElement(const std::vector<std::string>& indices) const override;
  VQ_Type& ExternalsMap(const char* pairs) override;  // handed on to every element

  // A view holds no element of its own: it hands out those of an array of its index form whose
  // elements derive from its own, each read as its own element type. An external over an array
  // binds so to such an array of its holder.
  void ViewElementsOf(VQ_Matrix& source) { m_viewOf = &source; }
  bool IsView() const { return m_viewOf != nullptr; }
  // Forgets the answers Derives keeps: they name types of the libraries loaded, and a library closed
  // after its simulation takes its types with it (a type opened later may stand where one stood).
  static void ForgetDerivations();
  // Whether every element this array makes is a B: the form throws a pointer to its element
  // type, which a handler for a pointer to B catches only when the element type derives from B.
  template <class B>
  bool ElementsDeriveFrom() const {
    return Derives(typeid(B), [](const VQ_Matrix& form) {
      try {
        form.ThrowElementPointer();
      } catch (B*) {
        return true;
      } catch (...) {
      }
      return false;
    });
  }

 protected:
  // The index kinds of the form, first index first; set once by the form's constructor.
  explicit VQ_Matrix(const std::vector<bool>& textIndex) : m_textIndex(textIndex) {}
  void Bind(VQ_Set* const* sets, int n);
  VQ_Type* Lookup(const VQ_IndexRef* keys) const;
  // The element for these index values, or a detached stand-in that names the missing element.
  VQ_Type& ElementOrAbsent(const VQ_IndexRef* keys);
  // Copies one element's value into another of the same class (the array's assignment).
  virtual void AssignElement(VQ_Type& to, const VQ_Type& from) = 0;
  [[noreturn]] virtual void ThrowElementPointer() const { throw static_cast<VQ_Type*>(nullptr); }

 private:
  // The test's answer for this form and base, asked once a pair of types: a throw costs microseconds.
  bool Derives(const std::type_info& base, bool (*test)(const VQ_Matrix&)) const;
  [[gnu::noinline]] VQ_Type* LookupAcross(const VQ_IndexRef* keys) const;  // Lookup over several indices
  [[gnu::noinline]] VQ_Type& AbsentElement(const VQ_IndexRef* keys);      // the stand-in for a missing one
  VQ_Name ElementName(const VQ_IndexRef* keys) const;
  [[gnu::cold, gnu::noinline]] VQ_Name SpelledName(const VQ_IndexRef* keys) const;  // one with a quoted index
  std::size_t Extent(std::size_t d) const;                   // members of index d when the elements were made
  void KeysAt(std::size_t position, VQ_IndexRef* keys) const;  // the index values of an element
  VQ_Type* Adopt(VQ_Type* element, const VQ_IndexRef* keys, bool absent);
  void Resync();
  void Unbind();
  void SetChanged(VQ_Set&) override { Resync(); }
  void SetGone(VQ_Set& set) override;
  long long GrowthWith(const VQ_Set& set, long long members) const override;
  // What one element counts for in its container's holdings: 1, more for a sub-model. What is
  // checked before elements are made takes in what each will hold once in place, with the
  // components of the list its holder gives; what is held grows as their own arrays are bound.
  virtual VQ_ElementWeight ElementWeight() const { return {}; }
  VQ_Container* Holder() const override { return Owner(); }
  [[noreturn]] void TooLarge() const;
  // Set and cleared again within one pass of a step that binds dimensions, to keep each array it
  // reads once: a mark in the object's spare byte spares the step a table of thousands of arrays.
  friend class VQ_Dimensioning;
  bool Marked() const { return SmallTag() != 0; }
  void Mark(bool on) { SetSmallTag(on ? 1 : 0); }

  // One per index once bound: the set, and the set's members the elements were made for. An
  // element is found from the positions of its index values there (each set finds a member by a
  // hash of its folded text). Sets are all bound or all unbound, and the members all made for or
  // all null; the members outlive an unbinding, so that binding sets of the same members again
  // keeps every element.
  struct Index {
    VQ_Set* set = nullptr;
    std::shared_ptr<const VQ_SetValue> members;
    // Where this array last found a member: a loop asks for its elements in order, and several
    // arrays over one set each keep their own place.
    mutable WVValue::Guess guess;
  };
  long Position(std::size_t d, const VQ_IndexRef& key) const;  // of the member among members, or -1
  using Members = std::vector<std::shared_ptr<const VQ_SetValue>>;
  void KeepMembers(Members& members);  // as the elements were made for; none: all null
  bool MadeFor() const { return !m_index.empty() && m_index.front().members; }
  const VQ_SetValue& MembersOf(std::size_t d) const { return *m_index[d].members; }

  VQ_IndexKinds m_textIndex;
  std::vector<Index> m_index;
  std::vector<VQ_Type*> m_order;                           // owned, one reference each
  // Stand-ins for missing elements, made on the first one asked for: most arrays never have any.
  // A loop over a range not yet made asks for one a member: past what an array keeps, a few more
  // serve in turn, each under the name it is asked by, so such a loop makes no more of them.
  struct Absent {
    std::vector<VQ_Type*> list;                         // owned, one an index for the array's life
    std::unordered_map<std::string, VQ_Type*> byKey;  // those of list by their folded index values
    std::vector<VQ_Type*> serving;                      // owned: past list, each in turn
    std::vector<VQ_Type*> retired;                      // owned: held elsewhere when their turn came
    std::size_t next = 0;                               // in serving: the next to serve again
    long long weight = 0, servingWeight = 0;            // of those in list and in serving
  };
  VQ_Type& ServeAgain(Absent& a, const VQ_IndexRef* keys);
  std::unique_ptr<Absent> m_absent;
  const char* m_externalsMap = nullptr;
  VQ_Matrix* m_viewOf = nullptr;  // the array whose elements a view hands out
};

// The runtime's forms of one index, and the pattern of every form: one C++ type per index (int
// for an integer set, const char* for a text set).
template <class... Ix>
class VQ_IndexedBase : public VQ_Matrix {
  static_assert(((std::is_same_v<Ix, int> || std::is_same_v<Ix, const char*>) && ...));

 public:
  static constexpr int kRank = sizeof...(Ix);
  VQ_IndexedBase() : VQ_Matrix({std::is_same_v<Ix, const char*>...}) {}
  VQ_IndexedBase(const VQ_IndexedBase& o) : VQ_Matrix(o) {}
  VQ_IndexedBase& operator=(const VQ_IndexedBase& o) {
    VQ_Matrix::operator=(o);
    return *this;
  }

  void SetDim(std::conditional_t<true, VQ_Set, Ix>&... sets) {
    VQ_Set* s[] = {&sets...};
    Bind(s, kRank);
  }
  VQ_Type* Find(Ix... ix) const {
    VQ_IndexRef k[] = {Ref(ix)...};
    return Lookup(k);
  }

 protected:
  VQ_Type& At(Ix... ix) {
    VQ_IndexRef k[] = {Ref(ix)...};
    return ElementOrAbsent(k);
  }

 private:
  static VQ_IndexRef Ref(int i) { return {false, i, nullptr}; }
  static VQ_IndexRef Ref(const char* s) { return {true, 0, s ? s : ""}; }
};

class VQ_BASE_I : public VQ_IndexedBase<int> {};
class VQ_BASE_S : public VQ_IndexedBase<const char*> {};
