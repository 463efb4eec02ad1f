/*
 * Holds unique texts or integers in vectors that keep the order of insertion, with a hash index
 * beside them that maps a member to its position once the set outgrows kIndexFrom. Additions look
 * a member up, append it and then index it; removals shift positions, so they rebuild the index. A
 * range made from two bounds puts its index off, and one that is too large stays empty with its
 * description in m_oversized, which the set operators carry along and the iterators refuse. The
 * parsers turn quote-terminated text into members for the set constructors.
 */
#include "vq_values.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <type_traits>

const char* VQ_SpecName(VQ_SpecType s) {
  switch (s) {
    case VQ_SPEC_FREE: return "Free";
    case VQ_SPEC_INITIAL: return "Initial";
    case VQ_SPEC_FIXED: return "Fixed";
    case VQ_SPEC_RATEINITIAL: return "RateInitial";
  }
  // Reached only by a value outside the four cases; with no default label, compilers can warn when
  // an enumerator is added without a name.
  return "Unknown";
}

// The text printf's %.15g gives, or %.16g or %.17g where fewer digits would not read back as x;
// through to_chars and from_chars, which give the same text at a fifth of the cost.
std::string VQ_RealText(double x) {
  // Which NaN a sum of NaNs gives depends on the order of its operands, which compilers choose:
  // every NaN reads as the one the processor's own arithmetic makes (0/0), whatever its sign.
  if (std::isnan(x)) return "-nan";
  char buf[40];
  std::to_chars_result r{};
  // Seventeen significant digits are enough for any double, so the last round reads back exactly.
  // 0.1 stops at 15 digits, while 0.1 + 0.2 goes on to 17 and gives 0.30000000000000004.
  for (int precision = 15; precision <= 17; ++precision) {
    r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, precision);
    double back = 0.0;
    std::from_chars(buf, r.ptr, back);
    if (back == x) break;
  }
  return std::string(buf, r.ptr);
}

template <class Half>
void VQ_PositionIndexOf<Half>::Reserve(std::size_t members) {
  // The table is kept at most half full, which keeps probe runs short and leaves Place a free slot
  // to stop at. A ninth member in 16 slots (18 > 16) doubles the table to 32.
  if (2 * members <= m_slots.size()) return;
  // Sizes start at 16 and only double, so they remain powers of two, which the mask in Place
  // depends on.
  std::size_t size = std::max<std::size_t>(16, m_slots.size());
  while (size < 2 * members) size *= 2;
  // The new table is allocated before the swap, so a failed allocation leaves the old one whole.
  // Entries must be placed again because their slot depends on the table's size.
  std::vector<Slot> old(size);
  old.swap(m_slots);
  for (const Slot& s : old)
    if (s.position) Place(s);
}

template <class Half>
void VQ_PositionIndexOf<Half>::Place(Slot s) {
  // Linear probing from the tag's low bits, wrapping at the end. Nothing here looks for an equal
  // member, so the caller must know that it is new and must have reserved room.
  const std::size_t mask = m_slots.size() - 1;
  std::size_t i = s.tag & mask;
  while (m_slots[i].position) i = (i + 1) & mask;
  m_slots[i] = s;
}

template <class Half>
void VQ_PositionIndexOf<Half>::Insert(std::uint64_t hash, std::size_t position) {
  if (position >= kMost) throw std::length_error("a position index holds at most " + std::to_string(kMost) + " members");
  Reserve(m_used + 1);
  // Positions are stored plus one because zero marks a free slot: the member at position 0 is kept
  // as 1.
  Place({Tag(hash), static_cast<Half>(position + 1)});
  ++m_used;
}

template <class Half>
void VQ_PositionIndexOf<Half>::Clear() {
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
  std::vector<Slot>().swap(m_slots);
  m_used = 0;
}

// The member templates are defined in this source file, so other files link against these two
// instantiations; another slot width needs its own line here.
template class VQ_PositionIndexOf<std::uint32_t>;
template class VQ_PositionIndexOf<std::uint16_t>;

// A value that is not a set counts as one member, which lets operators and comparisons treat it as
// a set of one.
int WVValue::SetSize() const {
  if (!IsSet()) return 1;
  return static_cast<int>(IsText() ? m_texts.size() : m_ints.size());
}

// An index out of range gives null here but 0 from Integer(int). The pointer refers to the stored
// string, so a change to the set can invalidate it.
const char* WVValue::String(int i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= m_texts.size()) return nullptr;
  return m_texts[static_cast<std::size_t>(i)].c_str();
}

int WVValue::Integer(int i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= m_ints.size()) return 0;
  return m_ints[static_cast<std::size_t>(i)];
}

const char* WVValue::String() const { return m_texts.empty() ? "" : m_texts.front().c_str(); }
int WVValue::Integer() const { return m_ints.empty() ? 0 : m_ints.front(); }

void WVValue::Clear(int) {
  m_type = kSet;
  m_texts.clear();
  m_ints.clear();
  m_oversized.clear();
  m_index.Clear();
  m_indexPending = false;
}

// An empty set takes the type of whatever comes next; one with members must already match. A
// mismatch throws before m_type changes, so the value stays as it was.
void WVValue::MakeSet(bool text) {
  if (IsSet()) {
    bool empty = m_texts.empty() && m_ints.empty();
    if (empty) m_type = text ? kTextSet : kIntSet;
    else if (IsText() != text) throw std::invalid_argument("set operation mixes texts and integers");
    return;
  }
  // A single value becomes a one-member set before an operator changes it.
  bool wasText = IsText();
  if (wasText != text) throw std::invalid_argument("set operation mixes texts and integers");
  m_type = text ? kTextSet : kIntSet;
}

// m_lastText is only a hint: its range is checked and its text compared again before use, so it
// need not be reset when members move or go. With no index to use, the scan gives the same answer
// more slowly.
long WVValue::FindTextAgain(const char* t) const {
  if (!t) t = "";
  else if (m_lastText < m_texts.size() && TextAt(m_lastText, t)) return static_cast<long>(m_lastText);
  const std::size_t n = std::strlen(t);
  // Lengths are compared first, so Equal gets n bytes that both texts have. Hash and Equal must
  // agree on which texts are the same, or the index would miss members that the scan finds.
  auto same = [&](std::size_t k) { return m_texts[k].size() == n && vq_fold::Equal(m_texts[k].data(), t, n); };
  long found = -1;
  if (IsText() && !m_index.Empty()) {
    found = m_index.Find(vq_fold::Hash(t, n), same);
  } else {
    for (std::size_t k = 0; k < m_texts.size() && found < 0; ++k)
      if (same(k)) found = static_cast<long>(k);
  }
  if (found >= 0) m_lastText = static_cast<std::size_t>(found);
  return found;
}

long WVValue::FindInt(int i) const {
  // An index that was put off has to be settled before the test for an empty one, or a large range
  // would be scanned at every lookup.
  Settle();
  auto same = [&](std::size_t k) { return m_ints[k] == i; };
  if (!IsText() && !m_index.Empty()) return m_index.Find(vq_fold::Hash(i), same);
  for (std::size_t k = 0; k < m_ints.size(); ++k)
    if (same(k)) return static_cast<long>(k);
  return -1;
}

std::uint64_t WVValue::HashAt(std::size_t k) const {
  return IsText() ? vq_fold::Hash(m_texts[k].data(), m_texts[k].size()) : vq_fold::Hash(m_ints[k]);
}

void WVValue::Reindex(std::size_t expected) { BuildIndex(expected); }

// Const because a lookup in a const set may need the index; it changes the index and its pending
// flag but not the members. A larger expected count makes room for members about to be added.
void WVValue::BuildIndex(std::size_t expected) const {
  m_index.Clear();
  m_indexPending = false;
  const std::size_t n = IsText() ? m_texts.size() : m_ints.size();
  // Small sets get no index, so an empty index means that lookups must scan, not that the set has
  // no members.
  if (std::max(n, expected) <= kIndexFrom) return;
  m_index.Reserve(std::max(n, expected));
  for (std::size_t k = 0; k < n; ++k) m_index.Insert(HashAt(k), k);
}

void WVValue::IndexLater() {
  m_index.Clear();
  m_indexPending = (IsText() ? m_texts.size() : m_ints.size()) > kIndexFrom;
}

// Makes room once for a whole batch instead of doubling along the way. The count may include
// duplicates that are later dropped, which costs only space.
void WVValue::Expect(std::size_t members) {
  Settle();
  if (members <= kIndexFrom) return;
  if (m_index.Empty()) Reindex(members);
  else m_index.Reserve(members);
}

// Must follow each single append: only the last member is entered, so a skipped call would leave a
// member that indexed lookups cannot find. The first index is built when the count passes
// kIndexFrom.
void WVValue::IndexLast() {
  if (m_indexPending) return Settle();  // the member just appended is indexed with the others
  const std::size_t n = IsText() ? m_texts.size() : m_ints.size();
  if (!m_index.Empty()) m_index.Insert(HashAt(n - 1), n - 1);
  else if (n > kIndexFrom) Reindex();
}

// Adding a set with members to itself is harmless: every member is found, nothing is appended, and
// so the vector being walked does not move.
void WVValue::AddMembers(const WVValue& from) {
  const bool text = from.IsText();
  if (m_texts.empty() && m_ints.empty() && IsText() == text) {
    // Its members are already distinct, and its index finds them at the same positions here.
    m_texts = from.m_texts;
    m_ints = from.m_ints;
    m_index = from.m_index;
    m_indexPending = from.m_indexPending;
  } else if (text) {
    AddTexts(from.m_texts);
  } else {
    AddInts(from.m_ints);
  }
}

void WVValue::AddText(const std::string& t) {
  if (FindText(t.c_str()) >= 0) return;
  m_texts.push_back(t);
  IndexLast();
}

void WVValue::AddInt(int i) {
  if (FindInt(i) >= 0) return;
  m_ints.push_back(i);
  IndexLast();
}

void WVValue::AddInts(const std::vector<int>& more) {
  // Adding up the sizes may reserve too much, but the members themselves still go through AddInt,
  // which drops duplicates.
  Expect(m_ints.size() + more.size());
  for (int i : more) AddInt(i);
}

void WVValue::AddTexts(const std::vector<std::string>& more) {
  Expect(m_texts.size() + more.size());
  for (const auto& t : more) AddText(t);
}

WVValue& WVValue::operator+=(const WVValue& o) {
  // The first range that could not be made is remembered, so that a loop over the result is
  // refused too instead of running short.
  if (m_oversized.empty()) m_oversized = o.m_oversized;
  bool text = o.IsText();
  // An empty set adds nothing whatever its type, so it returns before MakeSet could reject a
  // mismatch.
  if (o.IsSet() && o.SetSize() == 0) return *this;
  MakeSet(text);
  AddMembers(o);
  return *this;
}
WVValue& WVValue::operator+=(const char* t) { MakeSet(true); AddText(t ? t : ""); return *this; }
WVValue& WVValue::operator+=(int i) { MakeSet(false); AddInt(i); return *this; }

// Members are unique, so removing each of o's members once is keeping those o lacks.
WVValue& WVValue::operator-=(const WVValue& o) {
  if (m_oversized.empty()) m_oversized = o.m_oversized;
  // Without a copy, the lookups would read the same vector that erase_if is shifting.
  if (&o == this) {
    WVValue copy(o);
    return *this -= copy;
  }
  if (IsText()) {
    if (o.m_texts.empty()) return *this;
    const auto removed = std::erase_if(m_texts, [&](const std::string& t) { return o.FindText(t.c_str()) >= 0; });
    if (!IsSet()) m_type = kTextSet;
    // Erasing moves the members behind the gap, so every position stored for them would be wrong.
    // When nothing was removed, the index still holds.
    if (removed) Reindex();
  } else {
    if (o.m_ints.empty()) return *this;
    const auto removed = std::erase_if(m_ints, [&](int i) { return o.FindInt(i) >= 0; });
    if (!IsSet()) m_type = kIntSet;
    if (removed) Reindex();
  }
  return *this;
}
WVValue& WVValue::operator-=(const char* t) {
  long k = FindText(t ? t : "");
  if (k >= 0) m_texts.erase(m_texts.begin() + k);
  if (!IsSet()) m_type = kTextSet;
  // All members after k have moved down by one, so the index is rebuilt rather than patched.
  if (k >= 0) Reindex();
  return *this;
}
WVValue& WVValue::operator-=(int i) {
  long k = FindInt(i);
  if (k >= 0) m_ints.erase(m_ints.begin() + k);
  if (!IsSet()) m_type = kIntSet;
  if (k >= 0) Reindex();
  return *this;
}

// Keeps the members that o has too, in this value's order. Operands of different types share no
// members, so the result is empty and nothing is thrown.
WVValue& WVValue::operator*=(const WVValue& o) {
  if (m_oversized.empty()) m_oversized = o.m_oversized;
  if (&o == this) {
    if (!IsSet()) m_type = IsText() ? kTextSet : kIntSet;
    return *this;
  }
  std::size_t removed = 0;
  const std::size_t size = IsText() ? m_texts.size() : m_ints.size();
  if (o.m_indexPending && (o.IsText() ? o.m_texts.size() : o.m_ints.size()) > size) {
    // A larger operand with no table yet (a range made for this) is scanned once against this
    // value's own members: a few kept from ten million need no table of the ten million.
    std::vector<bool> kept(size, false);
    if (IsText()) {
      for (const std::string& t : o.m_texts)
        if (const long k = FindText(t.c_str()); k >= 0) kept[static_cast<std::size_t>(k)] = true;
    } else {
      for (int i : o.m_ints)
        if (const long k = FindInt(i); k >= 0) kept[static_cast<std::size_t>(k)] = true;
    }
    // Closes the gaps in one pass and keeps the order: with members 0, 4, 9 and kept false, true,
    // true, the 4 and 9 move to the front, to ends at 2 and removed is 1.
    auto keep = [&](auto& members) {
      std::size_t to = 0;
      for (std::size_t k = 0; k < members.size(); ++k)
        if (kept[k]) members[to++] = std::move(members[k]);
      removed = members.size() - to;
      members.resize(to);
    };
    if (IsText()) keep(m_texts);
    else keep(m_ints);
  } else {
    auto lacks = [&](const auto& member) {
      if constexpr (std::is_same_v<std::decay_t<decltype(member)>, int>) return o.FindInt(member) < 0;
      else return o.FindText(member.c_str()) < 0;
    };
    removed = IsText() ? std::erase_if(m_texts, lacks) : std::erase_if(m_ints, lacks);
  }
  if (!IsSet()) m_type = IsText() ? kTextSet : kIntSet;
  if (removed) Reindex();
  return *this;
}

// Members are unique on both sides, so equal sizes and one-way containment prove equality in
// whatever order they stand. A single value equals a set holding just that value, and two empty
// sets are equal even when their types differ.
int WVValue::operator==(const WVValue& o) const {
  if (SetSize() != o.SetSize()) return 0;
  if (SetSize() == 0) return 1;
  if (IsText() != o.IsText()) return 0;
  if (IsText()) {
    for (const auto& t : m_texts)
      if (o.FindText(t.c_str()) < 0) return 0;
  } else {
    for (int i : m_ints)
      if (o.FindInt(i) < 0) return 0;
  }
  return 1;
}

int WVValue::operator>=(const char* t) const { return FindText(t ? t : "") >= 0; }
int WVValue::operator>=(int i) const { return FindInt(i) >= 0; }

std::string WVValue::Display() const {
  std::string out;
  if (IsText()) {
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
      if (i) out += ',';
      out += m_texts[i];
    }
  } else {
    for (std::size_t i = 0; i < m_ints.size(); ++i) {
      if (i) out += ',';
      out += std::to_string(m_ints[i]);
    }
  }
  return out;
}

// A null text is stored as one empty text, so the value still has a member.
VQ_SetValue::VQ_SetValue(const char* text) : WVValue(kText) { m_texts.emplace_back(text ? text : ""); }
VQ_SetValue::VQ_SetValue(int i) : WVValue(kInteger) { m_ints.push_back(i); }

VQ_IntSetValue::VQ_IntSetValue(int low, int high) : VQ_SetValue(kIntSet) {
  // Counted in long long because the full int range has 4294967296 members. Bounds 3 and 7 give 5;
  // a high below low gives zero or less and leaves the set empty.
  long long n = static_cast<long long>(high) - low + 1;
  if (n <= 0) return;
  if (n > kVQ_MaxSetMembers) {
    m_oversized = "range " + std::to_string(low) + " to " + std::to_string(high);
    return;
  }
  m_ints.reserve(static_cast<std::size_t>(n));
  // The counter is wider than int so that it can step past a high of INT_MAX and end the loop.
  for (long long i = low; i <= high; ++i) m_ints.push_back(static_cast<int>(i));
  // The numbers of a range are distinct by construction, so they are appended without lookups and
  // the index can wait until one is needed.
  IndexLater();
}

VQ_IntSetValue::VQ_IntSetValue(const char* setText) : VQ_SetValue(kIntSet) {
  AddInts(VQ_ParseIntSet(setText));
}

VQ_IntSetValue::VQ_IntSetValue(const WVValue& v) : VQ_SetValue(kIntSet) {
  // An empty text set is accepted, since it has no member of the wrong type.
  if (v.IsText() && v.SetSize() > 0) throw std::invalid_argument("integer set made from texts");
  AddMembers(v);
  m_oversized = v.Oversized();
}

VQ_StrSetValue::VQ_StrSetValue(const char* setText) : VQ_SetValue(kTextSet) {
  AddTexts(VQ_ParseTextSet(setText));
}

VQ_StrSetValue::VQ_StrSetValue(const WVValue& v) : VQ_SetValue(kTextSet) {
  if (!v.IsText() && v.SetSize() > 0 && !v.Integers().empty()) throw std::invalid_argument("text set made from integers");
  AddMembers(v);
  m_oversized = v.Oversized();
}

namespace {
// Splits a set text into its members; every member, the last one too, ends with a double quote.
std::vector<std::string> SplitSetText(const char* text) {
  std::vector<std::string> out;
  if (!text) return out;
  std::string cur;
  const char* p = text;
  // The quote ends a member and cannot be part of one: a"b" gives a and b, and a lone quote gives
  // one empty text. Null or empty input gives no members.
  for (; *p; ++p) {
    if (*p == '"') {
      out.push_back(cur);
      cur.clear();
      if (static_cast<long long>(out.size()) > kVQ_MaxSetMembers) throw std::length_error("set text has too many members");
    } else {
      cur += *p;
    }
  }
  if (!cur.empty()) throw std::invalid_argument(std::string("set text member not closed by a double quote: ") + text);
  return out;
}

int ParseInt(const std::string& s, const char* whole) {
  const char* b = s.c_str();
  char* end = nullptr;
  // strtol sets errno only on failure, so a value left from earlier would look like a range error.
  errno = 0;
  long v = std::strtol(b, &end, 10);
  // strtol skips leading space and stops at the first character it cannot use, so both are checked
  // here: " 5" and "5x" are refused. The int bounds matter where long is wider than int.
  if (s.empty() || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX || std::isspace(static_cast<unsigned char>(*b)))
    throw std::invalid_argument(std::string("not an integer in set text: ") + whole);
  return static_cast<int>(v);
}
}  // namespace

std::vector<std::string> VQ_ParseTextSet(const char* text) { return SplitSetText(text); }

// A member that starts with a colon extends the number before it: 1":4"9" gives 1, 2, 3, 4, 9.
// Repeated numbers stay in the result; AddInts drops them when a set is built.
std::vector<int> VQ_ParseIntSet(const char* text) {
  std::vector<int> out;
  bool havePrev = false;
  int prev = 0;
  for (const auto& m : SplitSetText(text)) {
    if (!m.empty() && m[0] == ':') {
      if (!havePrev) throw std::invalid_argument(std::string("range without a start in set text: ") + text);
      int hi = ParseInt(m.substr(1), text);
      if (hi < prev) throw std::invalid_argument(std::string("reversed range in set text: ") + text);
      // Checked before the loop, so a huge range fails without filling memory. The start is
      // already in out, so the range adds hi - prev members: 1 to 4 adds 3.
      if (static_cast<long long>(out.size()) + hi - prev > kVQ_MaxSetMembers)
        throw std::length_error(std::string("set text has too many members: ") + text);
      // Starts one past prev, which was appended as a member of its own; an end equal to the start
      // adds nothing.
      for (long long i = static_cast<long long>(prev) + 1; i <= hi; ++i) out.push_back(static_cast<int>(i));
      havePrev = false;  // a range closes; "1":3":5" is malformed
    } else {
      prev = ParseInt(m, text);
      out.push_back(prev);
      havePrev = true;
    }
  }
  return out;
}

namespace {
// A loop over a range that was never made cannot run: nothing would tell that members are missing.
inline void RefuseOversized(const WVValue& set) {
  if (!set.Oversized().empty()) [[unlikely]]
    throw std::length_error("a loop over the " + set.Oversized() + ", which has more than " +
                            std::to_string(kVQ_MaxSetMembers) + " members");
}
}  // namespace

// Most loops are unnamed: they make no name to move in.
VQ_IntegerSetIter::VQ_IntegerSetIter(const WVValue& set) : m_members(set, set.Integers()) {
  RefuseOversized(set);
  vq_runtime::CountLoop(static_cast<std::size_t>(set.SetSize()));
  if (set.IsText() && set.SetSize() > 0) throw std::invalid_argument("integer iterator over a text set");
  Over(m_members.size());
}
VQ_IntegerSetIter::VQ_IntegerSetIter(const WVValue& set, std::string name) : VQ_IntegerSetIter(set) {
  m_name = std::move(name);
}

// The checks and the count read the set first, because taking its members may leave it without
// them. Over comes last, as it needs the size of the members taken.
VQ_IntegerSetIter::VQ_IntegerSetIter(WVValue&& set) {
  RefuseOversized(set);
  vq_runtime::CountLoop(static_cast<std::size_t>(set.SetSize()));
  if (set.IsText() && set.SetSize() > 0) throw std::invalid_argument("integer iterator over a text set");
  m_members = VQ_LoopMembers<int>(std::move(set).TakeIntegers());
  Over(m_members.size());
}
VQ_IntegerSetIter::VQ_IntegerSetIter(WVValue&& set, std::string name) : VQ_IntegerSetIter(std::move(set)) {
  m_name = std::move(name);
}

VQ_StringSetIter::VQ_StringSetIter(const WVValue& set) : m_members(set, set.Texts()) {
  RefuseOversized(set);
  vq_runtime::CountLoop(static_cast<std::size_t>(set.SetSize()));
  // Only a set that holds integers is refused; an empty one of either type gives a loop with no
  // rounds.
  if (!set.IsText() && !set.Integers().empty()) throw std::invalid_argument("text iterator over an integer set");
  Over(m_members.size());
}
VQ_StringSetIter::VQ_StringSetIter(const WVValue& set, std::string name) : VQ_StringSetIter(set) {
  m_name = std::move(name);
}

VQ_StringSetIter::VQ_StringSetIter(WVValue&& set) {
  RefuseOversized(set);
  vq_runtime::CountLoop(static_cast<std::size_t>(set.SetSize()));
  if (!set.IsText() && !set.Integers().empty()) throw std::invalid_argument("text iterator over an integer set");
  m_members = VQ_LoopMembers<std::string>(std::move(set).TakeTexts());
  Over(m_members.size());
}
VQ_StringSetIter::VQ_StringSetIter(WVValue&& set, std::string name) : VQ_StringSetIter(std::move(set)) {
  m_name = std::move(name);
}

// Walks a text set without up to two named members. Their positions are found first, then Over
// gets the full size, and CountLoop follows because it reads m_count.
VQ_StringSetIter::VQ_StringSetIter(const WVValue& set, const char* less, const char* alsoLess) {
  RefuseOversized(set);
  if (!set.IsText() && !set.Integers().empty()) throw std::invalid_argument("text iterator over an integer set");
  // FindText gives -1 for a text the set lacks, so naming an absent member leaves nothing out.
  if (less) m_less[0] = static_cast<int>(set.FindText(less));
  if (alsoLess) m_less[1] = static_cast<int>(set.FindText(alsoLess));
  if (m_less[1] == m_less[0]) m_less[1] = -1;  // one member, named twice, goes once
  Over(set.Texts().size());
  vq_runtime::CountLoop(static_cast<std::size_t>(m_count));
  m_members = VQ_LoopMembers<std::string>(set, set.Texts());
}

std::string VQ_SetSummary(const WVValue& v) {
  // Tested first because the members held do not include the range that was too large, so a count
  // or list of them would mislead. Up to eight members are written out; more are only counted.
  if (!v.Oversized().empty()) return "the " + v.Oversized();
  if (v.SetSize() > 8) return "a set of " + std::to_string(v.SetSize()) + " members";
  return v.Display();
}

std::string VQ_Value::Display() const {
  switch (m_kind) {
    // A real goes through VQ_RealText so that its text reads back as the same number.
    case Real: return VQ_RealText(m_real);
    case Integer: return std::to_string(m_int);
    case Logical: return m_bool ? "true" : "false";
    case Text: return m_text ? m_text : "";
    case Spec: return VQ_SpecName(m_spec);
    // A value of kind Set must have a set behind it, as m_set is used unchecked, while a null text
    // is shown as empty.
    case Set: return m_set->Display();
  }
  return "";
}
