// Values of the runtime: set values, set texts, iterators and the assignment record.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// A variable's specification. The library sends 1, 2, 4 and 8 and only ever tests for 4.
enum VQ_SpecType : int { VQ_SPEC_FREE = 1, VQ_SPEC_INITIAL = 2, VQ_SPEC_FIXED = 4, VQ_SPEC_RATEINITIAL = 8 };
const char* VQ_SpecName(VQ_SpecType s);

// The shortest text that reads back as the same double.
std::string VQ_RealText(double x);

// The two readers of a value: v(), the current value that counting and assignments read, and
// fv(), the value the equations are built from. The stand-in keeps one value for both; a test
// counts which reader each pass used, as a host that tells them apart would see it.
struct VQ_ReadCounts {
  long v = 0, fv = 0;
};
namespace vq_runtime {
extern VQ_ReadCounts* g_readCounts;  // null unless a test counts
inline void NoteRead(bool built) {
  if (g_readCounts) ++(built ? g_readCounts->fv : g_readCounts->v);
}
// A container's pass begins: its loops start counting from none.
void BeginPass();
// A loop over this many members starts; std::length_error past kVQ_MaxPassLoopMembers in the pass.
void CountLoop(std::size_t members);

// The values and sets alive in the process, those a model library keeps (its valid lists) among
// them: a host that closes the library sees them go.
extern long g_liveValues;
inline long LiveValues() { return g_liveValues; }
struct LiveValue {
  LiveValue() noexcept { ++g_liveValues; }
  LiveValue(const LiveValue&) noexcept : LiveValue() {}
  LiveValue& operator=(const LiveValue&) noexcept { return *this; }
  ~LiveValue() { --g_liveValues; }
};
}  // namespace vq_runtime

// Largest number of members a set may get from a range or a set text: a larger one is refused.
constexpr long long kVQ_MaxSetMembers = 10'000'000;
// What one container may hold at once, its sets' members and its arrays' elements together, and
// the members its loops may run over in one pass (assignments, counting or building): sizes that
// each pass their own rule cannot add up, or multiply, past these.
constexpr long long kVQ_MaxHeld = 1'000'000;
constexpr long long kVQ_MaxPassLoopMembers = 1'000'000;
// The non-zeros one container's equations may count: each is a term of the token stream and an
// entry of the pattern the host builds, and a procedure whose every output reads every input
// counts their product, which a long component list takes to a billion.
constexpr long long kVQ_MaxNonZeros = 20'000'000;

// Names are compared without regard to ASCII letter case through one table, with no locale and no
// library call per character; a hash of the folded text finds a name among many.
namespace vq_fold {
inline constexpr std::array<unsigned char, 256> kTable = [] {
  std::array<unsigned char, 256> t{};
  for (int c = 0; c < 256; ++c)
    t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return t;
}();
inline unsigned char Fold(char c) { return kTable[static_cast<unsigned char>(c)]; }
// Negative, 0 or positive as the folded texts order; a null text reads as empty.
inline int Compare(const char* a, const char* b) {
  const auto* x = reinterpret_cast<const unsigned char*>(a ? a : "");
  const auto* y = reinterpret_cast<const unsigned char*>(b ? b : "");
  for (;; ++x, ++y) {
    unsigned char cx = kTable[*x], cy = kTable[*y];
    if (cx != cy) return cx < cy ? -1 : 1;
    if (!cx) return 0;
  }
}
// The bits of a 64-bit key spread over the whole word, so that any part of it can index a table.
inline std::uint64_t Mix(std::uint64_t h) {
  h ^= h >> 31;
  h *= 0x7fb5d329728ea185ull;
  h ^= h >> 27;
  h *= 0x81dadef4bc2dd44dull;
  return h ^ (h >> 33);
}
// Eight bytes at a time: each of A to Z gains the bit 0x20, every other byte stays.
inline std::uint64_t FoldWord(std::uint64_t x) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = kOnes * 0x80;
  const std::uint64_t low = x & ~kHigh;
  const std::uint64_t atLeastA = low + kOnes * (0x80 - 'A');
  const std::uint64_t pastZ = low + kOnes * (0x80 - 'Z' - 1);
  return x | ((atLeastA & ~pastZ & ~x & kHigh) >> 2);
}
inline std::uint64_t Word(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}
// n bytes of a text, without regard to case.
inline std::uint64_t Hash(const char* s, std::size_t n) {
  std::uint64_t h = Mix(n + 0x9e3779b97f4a7c15ull);
  for (; n > 8; s += 8, n -= 8) h = Mix(h ^ FoldWord(Word(s)));
  std::uint64_t tail = 0;
  for (std::size_t k = 0; k < n; ++k) tail |= static_cast<std::uint64_t>(static_cast<unsigned char>(s[k])) << (8 * k);
  return Mix(h ^ FoldWord(tail));
}
inline std::uint64_t Hash(const char* s) {
  if (!s) s = "";
  return Hash(s, std::strlen(s));
}
inline std::uint64_t Hash(int i) {
  return Mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(i)) + 0x9e3779b97f4a7c15ull);
}
// A text with its letters folded, the key of a table of names; a null text reads as empty.
inline std::string Folded(const char* s) {
  std::string key(s ? s : "");
  for (char& c : key) c = static_cast<char>(Fold(c));
  return key;
}
// Two texts of n bytes each, equal without regard to case.
inline bool Equal(const char* a, const char* b, std::size_t n) {
  for (; n >= 8; a += 8, b += 8, n -= 8)
    if (FoldWord(Word(a)) != FoldWord(Word(b))) return false;
  for (; n; ++a, ++b, --n)
    if (Fold(*a) != Fold(*b)) return false;
  return true;
}
}  // namespace vq_fold

// Positions in a list, found by a hash of the member there: the list keeps the order, this table
// only finds. Open addressing, at most half full; a slot holds the hash's top bits, which also
// pick the slot, and position + 1, each in a Half. A short list (a model's members) takes 16-bit
// halves, so its table is half the size; it holds at most kMost positions.
template <class Half>
class VQ_PositionIndexOf {
 public:
  static constexpr std::size_t kMost = (std::size_t{1} << (8 * sizeof(Half) - 1)) - 1;
  bool Empty() const { return m_slots.empty(); }
  void Clear();
  void Reserve(std::size_t members);
  // The position whose member `same` accepts among those stored under this hash, or -1.
  template <class Same>
  long Find(std::uint64_t hash, Same&& same) const {
    if (m_slots.empty()) return -1;
    const std::size_t mask = m_slots.size() - 1;
    const Half tag = Tag(hash);
    for (std::size_t i = tag & mask;; i = (i + 1) & mask) {
      const Slot& s = m_slots[i];
      if (!s.position) return -1;
      if (s.tag == tag && same(static_cast<std::size_t>(s.position - 1))) return static_cast<long>(s.position - 1);
    }
  }
  // Adds a position that is not there yet; one past kMost is refused (std::length_error).
  void Insert(std::uint64_t hash, std::size_t position);

 private:
  struct Slot {
    Half tag = 0;
    Half position = 0;  // 0: empty
  };
  static Half Tag(std::uint64_t hash) { return static_cast<Half>(hash >> (64 - 8 * sizeof(Half))); }
  void Place(Slot s);
  std::vector<Slot> m_slots;
  std::size_t m_used = 0;
};
using VQ_PositionIndex = VQ_PositionIndexOf<std::uint32_t>;
extern template class VQ_PositionIndexOf<std::uint32_t>;
extern template class VQ_PositionIndexOf<std::uint16_t>;

// A single value or a set of texts or integers. Type flags: 8 set, 1|4 texts, 2 integer.
// Members keep insertion order; text membership ignores letter case. A set of more than a few
// members keeps a hash index of them, so that finding, adding and intersecting cost O(1) a member.
class WVValue {
 public:
  enum : unsigned short { kText = 5, kInteger = 2, kSet = 8, kTextSet = 13, kIntSet = 10 };

  explicit WVValue(unsigned short type = kSet) : m_type(type) {}
  virtual ~WVValue() = default;
  WVValue(const WVValue&) = default;
  WVValue& operator=(const WVValue&) = default;
  WVValue(WVValue&&) = default;
  WVValue& operator=(WVValue&&) = default;

  unsigned short ValueType() const { return m_type; }
  bool IsSet() const { return (m_type & kSet) != 0; }
  bool IsText() const { return (m_type & 5) != 0; }
  int SetSize() const;
  const char* String(int i) const;  // member i of a text set, null when there is none
  int Integer(int i) const;         // member i of an integer set, 0 when there is none
  const char* String() const;       // a single text
  int Integer() const;              // a single integer
  void Clear(int);

  WVValue& operator+=(const WVValue& other);
  WVValue& operator+=(const char* text);
  WVValue& operator+=(int i);
  WVValue& operator-=(const WVValue& other);
  WVValue& operator-=(const char* text);
  WVValue& operator-=(int i);
  WVValue& operator*=(const WVValue& other);
  int operator==(const WVValue& other) const;
  int operator!=(const WVValue& other) const { return !(*this == other); }
  int operator>=(const char* text) const;  // membership
  int operator>=(int i) const;

  // 0 when equal without regard to case.
  static int CompareCI(const char* a, const char* b) { return vq_fold::Compare(a, b); }
  // The position of a text member, without regard to case; -1 when none. A loop's next member
  // (the first one again after the last) is tried first, in line.
  long FindText(const char* t) const {
    const std::size_t next = m_lastText + 1 < m_texts.size() ? m_lastText + 1 : 0;
    if (t && next < m_texts.size() && TextAt(next, t)) {
      m_lastText = next;
      return static_cast<long>(next);
    }
    return FindTextAgain(t);
  }
  long FindInt(int i) const;           // position of an integer member; -1 when none
  // The same for a caller that remembers where its last one was found (an array over this set,
  // whose elements loops ask for in order): there or at the next position, first the one that
  // found it last time (the member of an outer loop comes again, that of the loop itself moves on).
  struct Guess {
    std::size_t at = 0;
    bool stays = false;
  };
  long FindText(const char* t, Guess& guess) const {
    return Guessed(m_texts.size(), guess, [&](std::size_t k) { return t && TextAt(k, t); }, [&] { return FindText(t); });
  }
  long FindInt(int i, Guess& guess) const {
    return Guessed(m_ints.size(), guess, [&](std::size_t k) { return m_ints[k] == i; }, [&] { return FindInt(i); });
  }

  // A range too large to hold is not made: the value stays empty and says what was asked for
  // ("range 1 to 2147483647"), so that the statement that receives it can be named. Set operators
  // pass it on, receivers refuse it, an iterator over it throws.
  const std::string& Oversized() const { return m_oversized; }

  const std::vector<std::string>& Texts() const { return m_texts; }
  // The text members moved out of a value that is about to go; it is left an empty set.
  std::vector<std::string> TakeTexts() && {
    m_index.Clear();
    m_indexPending = false;
    m_lastText = 0;
    return std::move(m_texts);
  }
  const std::vector<int>& Integers() const { return m_ints; }
  // The integer members moved out in the same way.
  std::vector<int> TakeIntegers() && {
    m_index.Clear();
    m_indexPending = false;
    return std::move(m_ints);
  }
  std::string Display() const;  // members joined by commas, for logs and the driver

  // A value that never changes again once made, held through `value` (a set's): an iterator over
  // it keeps it alive instead of copying its members, and reads the very texts an array over the
  // set was made for.
  static void MarkLasting(const std::shared_ptr<const WVValue>& value) { value->m_lasting.value = value; }
  // The value itself when it was so marked and is still held, null otherwise.
  std::shared_ptr<const WVValue> Lasting() const { return m_lasting.value.lock(); }

 protected:
  void MakeSet(bool text);
  void AddText(const std::string& t);
  void AddInt(int i);
  void AddInts(const std::vector<int>& more);
  void AddTexts(const std::vector<std::string>& more);
  void AddMembers(const WVValue& from);  // those of another value of this kind that are new here
  void Reindex(std::size_t expected = 0);  // after members were removed or written directly
  void Expect(std::size_t members);         // room for this many before they are added one by one
  void IndexLast();                         // after one member was appended
  // The index is made when a member is first looked for: a range made only to be counted, looped
  // over or refused never pays for it.
  void IndexLater();

  unsigned short m_type;
  [[no_unique_address]] vq_runtime::LiveValue m_live;
  mutable bool m_indexPending = false;
  std::vector<std::string> m_texts;
  std::vector<int> m_ints;
  std::string m_oversized;

 private:
  // Up to this many members a scan is cheaper than a table.
  static constexpr std::size_t kIndexFrom = 8;
  std::uint64_t HashAt(std::size_t k) const;  // of member k
  // Member k is t, without regard to case. Names are mostly asked for in the case they were given:
  // the bytes that match as they stand are passed over first. t's end differs from any byte of a
  // name, so neither loop reads past it.
  bool TextAt(std::size_t k, const char* t) const {
    const std::string& m = m_texts[k];
    if (m.c_str() == t) return true;  // an iterator over this very value
    const std::size_t n = m.size();
    std::size_t i = 0;
    while (i < n && m[i] == t[i]) ++i;
    for (; i < n; ++i)
      if (vq_fold::Fold(m[i]) != vq_fold::Fold(t[i])) return false;
    return t[n] == '\0';
  }
  long FindTextAgain(const char* t) const;  // FindText past its first guess
  template <class Same, class Find>
  static long Guessed(std::size_t n, Guess& guess, Same&& same, Find&& find) {
    if (guess.at < n) {
      const std::size_t next = guess.at + 1 < n ? guess.at + 1 : 0;
      if (guess.stays) {
        if (same(guess.at)) return static_cast<long>(guess.at);
        if (same(next)) return guess.stays = false, static_cast<long>(guess.at = next);
      } else {
        if (same(next)) return static_cast<long>(guess.at = next);
        if (same(guess.at)) return guess.stays = true, static_cast<long>(guess.at);
      }
    }
    const long k = find();
    if (k >= 0) guess.at = static_cast<std::size_t>(k);
    return k;
  }
  void BuildIndex(std::size_t expected) const;
  void Settle() const {
    if (m_indexPending) BuildIndex(0);
  }
  mutable VQ_PositionIndex m_index;  // over m_texts for a text set, m_ints otherwise; empty for small sets
  // Where the last text was found: a loop over a component list asks for the next member, or for
  // the same one again from another array over the same set.
  mutable std::size_t m_lastText = 0;
  // Set by MarkLasting alone: a copy of the value, or a value moved from it, is not the one held.
  struct Holder {
    Holder() = default;
    Holder(const Holder&) {}
    Holder& operator=(const Holder&) { return *this; }
    std::weak_ptr<const WVValue> value;
  };
  mutable Holder m_lasting;
};

// A set's members for a message: all of a small set, the count of a large one.
std::string VQ_SetSummary(const WVValue& v);

class VQ_SetValue : public WVValue {
 public:
  explicit VQ_SetValue(unsigned short type = kSet) : WVValue(type) {}
  explicit VQ_SetValue(const char* text);  // one text
  explicit VQ_SetValue(int i);             // one integer
  VQ_SetValue(const WVValue& v) : WVValue(v) {}
};

class VQ_IntSetValue : public VQ_SetValue {
 public:
  VQ_IntSetValue(int low, int high);  // empty when high < low
  explicit VQ_IntSetValue(const char* setText);
  explicit VQ_IntSetValue(const WVValue& v);
};

class VQ_StrSetValue : public VQ_SetValue {
 public:
  explicit VQ_StrSetValue(const char* setText);
  explicit VQ_StrSetValue(const WVValue& v);
};

// Set texts: every member followed by one double quote; in integer sets ":N" closes a range
// from the member before it. Malformed texts throw std::invalid_argument.
std::vector<std::string> VQ_ParseTextSet(const char* text);
std::vector<int> VQ_ParseIntSet(const char* text);

// The members an iterator runs over. The value it was built from may die before the first Next():
// a lasting value is kept alive with them, any other copied.
template <class T>
class VQ_LoopMembers {
 public:
  VQ_LoopMembers() = default;
  VQ_LoopMembers(const WVValue& set, const std::vector<T>& members) : m_keep(set.Lasting()) {
    if (!m_keep) m_own = members;
    Point(m_keep ? members : m_own);
  }
  explicit VQ_LoopMembers(std::vector<T>&& members) : m_own(std::move(members)) { Point(m_own); }
  VQ_LoopMembers(const VQ_LoopMembers& o) : m_keep(o.m_keep), m_own(o.m_own), m_data(o.m_data), m_size(o.m_size) {
    if (!m_keep) m_data = m_own.data();
  }
  VQ_LoopMembers& operator=(const VQ_LoopMembers& o) {
    if (this != &o) *this = VQ_LoopMembers(o);
    return *this;
  }
  // A vector's buffer goes with it on a move, so the pointer stays good; what is left has none.
  VQ_LoopMembers(VQ_LoopMembers&& o) noexcept
      : m_keep(std::move(o.m_keep)), m_own(std::move(o.m_own)), m_data(o.m_data), m_size(o.m_size) {
    o.Point({});
  }
  VQ_LoopMembers& operator=(VQ_LoopMembers&& o) noexcept {
    m_keep = std::move(o.m_keep);
    m_own = std::move(o.m_own);
    m_data = o.m_data;
    m_size = o.m_size;
    o.Point({});
    return *this;
  }
  std::size_t size() const { return m_size; }
  const T& at(std::size_t k) const {
    if (k >= m_size) throw std::out_of_range("an iterator read past its last member");
    return m_data[k];
  }

 private:
  void Point(const std::vector<T>& v) {
    m_data = v.data();
    m_size = v.size();
  }
  std::shared_ptr<const WVValue> m_keep;
  std::vector<T> m_own;
  const T* m_data = nullptr;
  std::size_t m_size = 0;
};

class VQ_SetIter {
 public:
  virtual ~VQ_SetIter() = default;
  bool Next() {
    while (++m_pos == m_less[0] || m_pos == m_less[1]) {
    }
    return m_pos < m_end;
  }
  void Reset() { m_pos = -1; }
  int Elements() const { return m_count; }
  const std::string& Name() const { return m_name; }  // the set it runs over, when known

 protected:
  VQ_SetIter() = default;
  explicit VQ_SetIter(std::string name) : m_name(std::move(name)) {}
  // The loop runs over the first `members` positions less those at m_less.
  void Over(std::size_t members) {
    m_end = static_cast<int>(members);
    m_count = m_end - (m_less[0] >= 0) - (m_less[1] >= 0);
  }
  int m_pos = -1;
  int m_end = 0;
  int m_count = 0;
  int m_less[2] = {-1, -1};  // positions left out, -1 for none
  std::string m_name;
};

class VQ_IntegerSetIter : public VQ_SetIter {
 public:
  explicit VQ_IntegerSetIter(const WVValue& set);
  VQ_IntegerSetIter(const WVValue& set, std::string name);
  // Takes the members of a set made for the loop alone, such as a range [1 : n].
  explicit VQ_IntegerSetIter(WVValue&& set);
  VQ_IntegerSetIter(WVValue&& set, std::string name);
  int v() const {
    vq_runtime::NoteRead(false);
    return Member();
  }
  int fv() const {
    vq_runtime::NoteRead(true);
    return Member();
  }

 private:
  int Member() const { return m_members.at(static_cast<std::size_t>(m_pos)); }
  VQ_LoopMembers<int> m_members;
};

class VQ_StringSetIter : public VQ_SetIter {
 public:
  explicit VQ_StringSetIter(const WVValue& set);
  VQ_StringSetIter(const WVValue& set, std::string name);
  // Takes the members of a set made for the loop alone, such as an intersection.
  explicit VQ_StringSetIter(WVValue&& set);
  VQ_StringSetIter(WVValue&& set, std::string name);
  // The members of a set less the one or two named, each found without regard to case, as the
  // set S - {less} - {alsoLess} would hold them; a null name leaves out none.
  VQ_StringSetIter(const WVValue& set, const char* less, const char* alsoLess);
  const char* v() const {
    vq_runtime::NoteRead(false);
    return Member();
  }
  const char* fv() const {
    vq_runtime::NoteRead(true);
    return Member();
  }

 private:
  const char* Member() const { return m_members.at(static_cast<std::size_t>(m_pos)).c_str(); }
  VQ_LoopMembers<std::string> m_members;
};

// Two texts joined, alive as long as the temporary.
class VQ_Concat {
 public:
  VQ_Concat(const char* a, const char* b) : m_text(std::string(a ? a : "") + (b ? b : "")) {}
  operator const char*() const { return m_text.c_str(); }

 private:
  std::string m_text;
};

// The record of one assignment: (value, b, a, n). It refers to its value; receivers copy.
class VQ_Value {
 public:
  enum Kind : unsigned char { Real, Integer, Logical, Text, Spec, Set };

  VQ_Value(double x, unsigned int b, unsigned int a, int n) : m_kind(Real), m_real(x), m_b(b), m_a(a), m_n(n) {}
  VQ_Value(int i, unsigned int b, unsigned int a, int n) : m_kind(Integer), m_int(i), m_b(b), m_a(a), m_n(n) {}
  VQ_Value(bool l, unsigned int b, unsigned int a, int n) : m_kind(Logical), m_bool(l), m_b(b), m_a(a), m_n(n) {}
  VQ_Value(const char* t, unsigned int b, unsigned int a, int n) : m_kind(Text), m_text(t), m_b(b), m_a(a), m_n(n) {}
  VQ_Value(VQ_SpecType s, unsigned int b, unsigned int a, int n) : m_kind(Spec), m_spec(s), m_b(b), m_a(a), m_n(n) {}
  VQ_Value(const VQ_SetValue& s, unsigned int b, unsigned int a, int n) : m_kind(Set), m_set(&s), m_b(b), m_a(a), m_n(n) {}
  VQ_Value(const WVValue& s, unsigned int b, unsigned int a, int n) : m_kind(Set), m_set(&s), m_b(b), m_a(a), m_n(n) {}
  // A record only refers to its set: one made from a temporary would outlive it.
  VQ_Value(VQ_SetValue&&, unsigned int, unsigned int, int) = delete;
  VQ_Value(WVValue&&, unsigned int, unsigned int, int) = delete;
  // A default value, outside any assignment statement.
  VQ_Value(double x, unsigned int) : VQ_Value(x, 0u, 0u, 0) {}
  VQ_Value(int i, unsigned int) : VQ_Value(i, 0u, 0u, 0) {}
  VQ_Value(bool l, unsigned int) : VQ_Value(l, 0u, 0u, 0) {}
  VQ_Value(const char* t, unsigned int) : VQ_Value(t, 0u, 0u, 0) {}
  VQ_Value(const VQ_SetValue& s, unsigned int) : VQ_Value(s, 0u, 0u, 0) {}
  ~VQ_Value() = default;
  VQ_Value(const VQ_Value&) = delete;
  VQ_Value& operator=(const VQ_Value&) = delete;

  Kind kind() const { return m_kind; }
  double real() const { return m_real; }
  int integer() const { return m_int; }
  bool logical() const { return m_bool; }
  const char* text() const { return m_text; }
  VQ_SpecType spec() const { return m_spec; }
  const WVValue& set() const { return *m_set; }
  unsigned int b() const { return m_b; }
  unsigned int a() const { return m_a; }
  int n() const { return m_n; }
  std::string Display() const;  // the value as text, for logs

  // One record reused for many values (a procedure writing its inputs back).
  void ResetValue(double x) {
    m_kind = Real;
    m_real = x;
  }
  void ResetValue(const char* t) {
    m_kind = Text;
    m_text = t;
  }

 private:
  Kind m_kind;
  union {
    double m_real;
    int m_int;
    bool m_bool;
    const char* m_text;
    VQ_SpecType m_spec;
    const WVValue* m_set;
  };
  unsigned int m_b, m_a;
  int m_n;
};
