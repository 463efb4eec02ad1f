#include "user_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <ostream>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "vq_text.h"

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number rule's syntax: [sign] digits, and for a real [. digits] [e [sign] digits], with at
// least one digit before the exponent. Sets nonZero when a digit of the mantissa is not 0.
bool DecimalSyntax(const std::string& t, bool real, bool& nonZero) {
  std::size_t i = 0, n = t.size(), digits = 0;
  nonZero = false;
  auto run = [&] {
    for (; i < n && IsDigit(t[i]); ++i, ++digits) nonZero |= t[i] != '0';
  };
  if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
  run();
  if (real && i < n && t[i] == '.') {
    ++i;
    run();
  }
  if (digits == 0) return false;
  if (real && i < n && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t start = i;
    while (i < n && IsDigit(t[i])) ++i;
    if (i == start) return false;
  }
  return i == n;
}

// What a character is, as the runtime reads it where it spells an element's index: one rule for
// the names a line echoes and the indices a path holds.
using vq_text::AtEnd;
using vq_text::CodePoint;
using vq_text::kNone;
using vq_text::Unseen;
using vq_text::UnseenAtEnd;
using vq_text::Utf8Length;

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Code points that a line would not survive printed as they are: the C1 controls (U+0085 among
// them, a line's end) and the line and paragraph separators.
bool BreaksLine(char32_t c) { return (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

// Unicode's white space: of the characters that show as nothing, those a reader takes for a gap.
bool WhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// What of a name a member path or a line could not hold, or "": a control character (ASCII's or
// C1's), a line or paragraph separator, or one of . = , ( ) ". A byte that is not UTF-8 is taken alone.
std::string Unaddressable(const std::string& name) {
  for (std::size_t i = 0; i < name.size();) {
    const std::size_t n = Utf8Length(name, i);
    const char32_t c = n == 0 ? kNone : CodePoint(name, i, n);
    if (c == 0x2028) return "a line separator";
    if (c == 0x2029) return "a paragraph separator";
    if ((n == 1 && IsControl(static_cast<unsigned char>(c))) || BreaksLine(c)) return "a control character";
    if (n == 1 && std::string_view(".=,()\"").find(name[i]) != std::string_view::npos)
      return std::string("'") + name[i] + "'";
    i += std::max<std::size_t>(n, 1);
  }
  return "";
}

// What a name begins or ends with that would pass unseen, or "": white space, or another character
// that shows as nothing.
std::string UnseenEnd(const std::string& name) {
  for (const bool last : {false, true})
    if (const char32_t c = AtEnd(name, last); Unseen(c))
      return WhiteSpace(c) ? "white space" : "a character that shows as nothing";
  return "";
}

void Fold(std::string& s) {  // ASCII letters in capitals, in place, whatever the locale
  for (auto& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}
}  // namespace

const char* NearMiss::what() const noexcept {
  if (m_whole.empty()) {
    try {
      m_whole = m_line.Whole();
    } catch (const std::exception&) {
      return UsageError::what();  // no memory for the search: the line without its near name
    }
  }
  return m_whole.c_str();
}

namespace user_text {
std::string Upper(std::string s) {
  Fold(s);
  return s;
}

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

std::string Offered(const std::vector<std::string>& names, std::size_t total) {
  std::string line;
  for (std::size_t i = 0; i < names.size() && i < kOffered; ++i) line += (i ? ", " : "") + names[i];
  if (total > kOffered) line += " and " + std::to_string(total - kOffered) + " more";
  return line;
}
std::string Offered(const std::vector<std::string>& names) { return Offered(names, names.size()); }


bool IsUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = Utf8Length(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

void CheckUtf8(const std::string& option, const std::string& text) {
  if (!IsUtf8(text)) throw UsageError(option + " is not valid UTF-8: " + Shown(text));
}

namespace {
// Bytes of a long value that an error shows: enough to know it by, where the whole of a set of
// thousands of names would make a line of hundreds of kilobytes.
constexpr std::size_t kShownBytes = 60;

// Where a shown value stops: its end when short, else on a character's first byte.
std::size_t ShownEnd(const std::string& text) {
  if (text.size() <= 2 * kShownBytes) return text.size();
  std::size_t end = kShownBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return end;
}

std::string Length(const std::string& text) { return " (" + std::to_string(text.size()) + " bytes)"; }
}  // namespace

std::string Shown(const std::string& text) {
  const std::size_t end = ShownEnd(text);
  return end == text.size() ? text : text.substr(0, end) + "..." + Length(text);
}

std::string Quoted(const std::string& text) {
  const std::size_t end = ShownEnd(text);
  return end == text.size() ? "\"" + text + "\"" : "\"" + text.substr(0, end) + "...\"" + Length(text);
}

std::string Named(const std::string& name) {
  return name.empty() || UnseenAtEnd(name, false) || UnseenAtEnd(name, true) ? Quoted(name) : name;
}

std::string Escape(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = Utf8Length(text, i);
    const bool raw = n == 1 ? !IsControl(static_cast<unsigned char>(text[i])) : n > 1 && !BreaksLine(CodePoint(text, i, n));
    if (!raw) {
      for (const std::size_t end = i + std::max<std::size_t>(n, 1); i < end; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 15];
      }
    } else {
      out.append(text, i, n);
      i += n;
    }
  }
  return out;
}

ShownLines& ShownLines::operator<<(std::string_view text) {
  m_line += text;
  return *this;
}

ShownLines& ShownLines::operator<<(long long i) {
  char digits[24];
  m_line.append(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, i).ptr - digits));
  return *this;
}

void ShownLines::End() {
  if (!std::all_of(m_line.begin(), m_line.end(), [](char c) { return c >= 0x20 && c < 0x7f; })) m_line = Escape(m_line);
  m_line += '\n';
  m_out.write(m_line.data(), static_cast<std::streamsize>(m_line.size()));
  m_line.clear();
}

bool ReadPath(std::string_view path, std::vector<PathPart>& parts) {
  parts.clear();
  for (std::size_t i = 0;; ++i) {
    PathPart part;
    const std::size_t from = i;
    i = std::min(path.find_first_of(".(", i), path.size());
    part.name = path.substr(from, i - from);
    if (i < path.size() && path[i] == '(') {
      part.indexed = true;
      if (!vq_text::ReadIndices(path, ++i, part.indices) || (i < path.size() && path[i] != '.')) return false;
    }
    part.text = path.substr(from, i - from);
    parts.push_back(std::move(part));
    if (i >= path.size()) return true;
  }
}

std::string IndicesSpelled(const PathPart& part) {
  std::string out;
  for (std::size_t k = 0; k < part.indices.size(); ++k) {
    if (k) out += ',';
    vq_text::AppendIndex(out, part.indices[k]);
  }
  return out;
}

std::size_t PathEnd(std::string_view setting) {
  std::vector<std::string> indices;
  for (std::size_t i = setting.find_first_of("(="); i != std::string_view::npos; i = setting.find_first_of("(=", i)) {
    if (setting[i] == '=') return i;
    if (!vq_text::ReadIndices(setting, ++i, indices)) break;
  }
  return setting.find('=');
}

std::string PathSpelled(const std::string& path) {
  std::vector<PathPart> parts;
  if (!ReadPath(path, parts)) return path;
  std::string out;
  for (const PathPart& part : parts) {
    if (&part != &parts.front()) out += '.';
    out += part.name;
    if (part.indexed) out += "(" + IndicesSpelled(part) + ")";
  }
  return out;
}

std::string RealRefusal(const std::string& where, const std::string& text, double& value) {
  bool nonZero = false;
  if (!DecimalSyntax(text, true, nonZero)) return where + " takes a real number, not " + Quoted(text);
  const double x = std::strtod(text.c_str(), nullptr);
  if (!std::isfinite(x) || (x == 0.0 && nonZero)) return where + ": " + Shown(text) + " is outside the range of a real number";
  value = x;
  return "";
}

std::string IntRefusal(const std::string& where, const std::string& text, int& value) {
  bool nonZero = false;
  if (!DecimalSyntax(text, false, nonZero)) return where + " takes an integer, not " + Quoted(text);
  errno = 0;
  const long long x = std::strtoll(text.c_str(), nullptr, 10);
  if (errno == ERANGE || x < INT32_MIN || x > INT32_MAX)
    return where + ": " + Shown(text) + " is outside the range of a 32-bit integer";
  value = static_cast<int>(x);
  return "";
}

std::string NamesRefusal(const std::string& where, const std::vector<std::string>& names) {
  std::map<std::string, const std::string*> seen;
  for (std::size_t k = 0; k < names.size(); ++k) {
    const std::string& name = names[k];
    if (name.empty()) return where + ": name " + std::to_string(k + 1) + " of the list is empty";
    if (const std::string what = Unaddressable(name); !what.empty())
      return where + ": the name \"" + name + "\" holds " + what + ", which a member path cannot address";
    if (const std::string what = UnseenEnd(name); !what.empty())
      return where + ": the name \"" + name + "\" begins or ends with " + what;
    auto [it, fresh] = seen.emplace(Upper(name), &name);
    if (fresh) continue;
    if (*it->second == name) return where + ": the name \"" + name + "\" is given twice";
    return where + ": \"" + *it->second + "\" and \"" + name + "\" differ only in case";
  }
  return "";
}

double ParseReal(const std::string& where, const std::string& text) {
  double x = 0;
  if (std::string line = RealRefusal(where, text, x); !line.empty()) throw UsageError(std::move(line));
  return x;
}

int ParseInt(const std::string& where, const std::string& text) {
  int x = 0;
  if (std::string line = IntRefusal(where, text, x); !line.empty()) throw UsageError(std::move(line));
  return x;
}

void CheckNames(const std::string& where, const std::vector<std::string>& names) {
  if (std::string line = NamesRefusal(where, names); !line.empty()) throw UsageError(std::move(line));
}

std::vector<std::string> SplitList(const std::string& text) {
  if (text.empty()) return {};
  return Split(text, ',');
}

namespace {
// The edits between two names are found by their table a column at a time, each column a vector
// of bits over the letters of the longer name, a machine word at a time (Hyyrö's bit-vector form
// of the table, swaps included).
constexpr std::size_t kBits = 64;
using Bits = std::uint64_t;

// What one word of a column holds: where the table goes up and down from one row to the next, where a
// cell is its diagonal neighbour (a match, or a swap), and which of its letters matched the column's.
struct Word {
  Bits up = ~Bits{0}, down = 0, same = 0, match = 0;
};

// Words of table one search may work out (a name's length times the words of a band, for each
// band tried), some ten milliseconds: past them the names left are taken at the fewest edits
// found to do, so that any name an argument can hold, near or far from every other, costs a
// line's time.
constexpr std::size_t kWordsPerSearch = std::size_t{1} << 22;

// The letters a search weighs, a character each (a byte that is not UTF-8 one of its own), ASCII's
// in capitals. The given name's are numbered from 1 as they are first met and any other is 0, so
// that a table by letter is as long as the given name has letters: every pair the search weighs
// holds the given name, and letters that only the other holds differ from all of the given's alike.
class Letters {
 public:
  explicit Letters(const std::string& given) {
    auto letter = [this](char32_t c) {
      char32_t& k = c < 128 ? m_ascii[c] : m_other[c];
      if (k == 0) k = static_cast<char32_t>(m_count++);
      return k;
    };
    m_given = Read(given, m_room, [&](unsigned char byte) { return letter(byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte); },
         letter);
    for (char c = 'a'; c <= 'z'; ++c) m_ascii[static_cast<unsigned char>(c)] = m_ascii[static_cast<unsigned char>(c - 'a' + 'A')];
  }
  Letters(const Letters&) = delete;  // the given name's letters are held in its own room
  Letters& operator=(const Letters&) = delete;
  std::u32string_view Given() const { return m_given; }
  std::size_t Count() const { return m_count; }  // 0 among them
  // The letters of a name, held in `room`.
  std::u32string_view Of(const std::string& name, std::u32string& room) const {
    return Read(name, room, [this](unsigned char byte) { return m_ascii[byte]; },
         [this](char32_t c) {
           const auto at = m_other.find(c);
           return at == m_other.end() ? char32_t{0} : at->second;
         });
  }

 private:
  static constexpr char32_t kNotUtf8 = 0x110000;  // and the byte: past every code point
  template <class Ascii, class Other>
  static std::u32string_view Read(const std::string& name, std::u32string& room, Ascii ascii, Other other) {
    if (room.size() < name.size()) room.resize(name.size());  // a letter a byte at most
    char32_t* out = room.data();
    std::size_t k = 0;
    for (std::size_t i = 0; i < name.size();) {
      const auto byte = static_cast<unsigned char>(name[i]);
      if (byte < 0x80) {
        out[k++] = ascii(byte);
        ++i;
        continue;
      }
      const std::size_t n = Utf8Length(name, i);
      out[k++] = other(n > 0 ? CodePoint(name, i, n) : kNotUtf8 + byte);
      i += std::max<std::size_t>(n, 1);
    }
    return {out, k};
  }
  std::array<char32_t, 128> m_ascii{};  // by byte, small letters as capitals
  std::unordered_map<char32_t, char32_t> m_other;
  std::u32string m_room;
  std::u32string_view m_given;
  std::size_t m_count = 1;
};

// The room a search reuses from one band to the next, and the words it has left.
struct Scratch {
  // The tables by letter are the scratch's own where the given name has few letters, as a name of
  // ASCII has: a search of a short name costs what it did when letters were bytes.
  explicit Scratch(std::size_t letters) {
    if (letters <= kFew) return;
    rowsOfMany.assign(letters, 0);
    countsOfMany.assign(letters, 0);
    row = rowsOfMany.data();
    counts = countsOfMany.data();
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  static constexpr std::size_t kFew = 256;
  std::size_t words = kWordsPerSearch;
  std::u32string folded;
  std::vector<Bits> matches;  // by row of letters and word of the rows' name: where the letter stands
  std::vector<Word> was, now;
  std::array<std::uint32_t, kFew> rowsOfFew{};
  std::array<std::int32_t, kFew> countsOfFew{};
  std::vector<std::uint32_t> rowsOfMany;
  std::vector<std::int32_t> countsOfMany;
  std::uint32_t* row = rowsOfFew.data();     // by letter: its row of places, 0 for one the columns' name lacks
  std::int32_t* counts = countsOfFew.data();  // by letter: how many more the first name holds than the second
};

// The words a column of the band of `most` edits spans: rows from a cell before the band's top
// (whose swap a cell of the band may read) to the band's bottom.
std::size_t BandWords(std::size_t most) { return (2 * most + 2) / kBits + 2; }

// Rows of places a table may hold whatever their cost, as many as there are bytes: names of more
// letters alike pay for their rows as for their bands.
constexpr std::size_t kFreeRows = 256;

// The edits of a pair of names by bands of their table: the rows are the longer name's, whose
// letters' places are set out once for the bands tried.
class Bands {
 public:
  Bands(std::u32string_view a, std::u32string_view b, Scratch& s) : m_a(a), m_b(b), m_s(s) {
    if (m_b.size() > m_a.size()) std::swap(m_a, m_b);  // the edits are the same either way
    m_words = (m_a.size() + kBits - 1) / kBits;
    // A letter the columns' name lacks matches no column: it keeps the row of none, 0.
    for (char32_t c : m_b)
      if (!s.row[c]) s.row[c] = static_cast<std::uint32_t>(++m_letters);
  }
  ~Bands() {
    for (char32_t c : m_b) m_s.row[c] = 0;
  }
  Bands(const Bands&) = delete;
  Bands& operator=(const Bands&) = delete;
  std::size_t Columns() const { return m_b.size(); }
  // The words the rows of places take beyond those any pair may take.
  std::size_t RowWords() const { return m_letters < kFreeRows ? 0 : (m_letters + 1) * m_words; }

  // The edits that one path through the band of `most` edits makes, for names at most `most`
  // apart in length: the fewest there are where they are `most` at most. A cell more than `most`
  // off the diagonal holds more than `most`, so only the words that hold the band are worked out:
  // a word below it joins as the table's first column would (a row one more than the one above), a
  // word above it leaves, and the first word then reads the row above as one that grows by one a
  // column. Either only makes cells beyond the band larger, each still what some path costs.
  std::size_t Edits(std::size_t most);

 private:
  std::u32string_view m_a, m_b;
  Scratch& m_s;
  std::size_t m_words = 0, m_letters = 0;
};

std::size_t Bands::Edits(std::size_t most) {
  const std::size_t m = m_a.size(), n = m_b.size(), words = m_words;
  if (m == 0 || n == 0) return m + n;
  m_s.matches.assign((m_letters + 1) * words, 0);
  for (std::size_t i = 0; i < m; ++i)
    if (const std::size_t l = m_s.row[m_a[i]]) m_s.matches[l * words + i / kBits] |= Bits{1} << (i % kBits);
  m_s.was.assign(words, Word{});
  m_s.now.assign(words, Word{});
  Word* was = m_s.was.data();
  Word* now = m_s.now.data();
  const std::size_t lastBit = (m - 1) % kBits;
  auto bottom = [&](std::size_t j) { return (std::min(m, j + most) - 1) / kBits; };
  std::size_t hi = bottom(1);
  std::size_t edits = std::min(m, (hi + 1) * kBits);  // the cell at the band's last word's end
  for (std::size_t j = 1; j <= n; ++j) {
    if (const std::size_t next = bottom(j); next > hi) {
      hi = next;
      edits += std::min(m, (hi + 1) * kBits) - hi * kBits;
    }
    const std::size_t lo = j > most + 2 ? (j - most - 2) / kBits : 0;
    const Bits* column = &m_s.matches[m_s.row[m_b[j - 1]] * words];
    // What crosses from one word to the next: the row's rise or fall, and what a swap reads.
    Bits upCarry = 1, downCarry = 0, swapCarry = 0, up = 0, down = 0;
    for (std::size_t w = lo; w <= hi; ++w) {
      const Word o = was[w];
      const Bits match = column[w];
      const Bits swap = (((~o.same & match) << 1) | swapCarry) & o.match;
      swapCarry = (~o.same & match) >> (kBits - 1);
      const Bits x = match | downCarry;
      const Bits same = (((x & o.up) + o.up) ^ o.up) | x | o.down | swap;
      up = o.down | ~(same | o.up);
      down = same & o.up;
      const Bits upRow = (up << 1) | upCarry, downRow = (down << 1) | downCarry;
      upCarry = up >> (kBits - 1);
      downCarry = down >> (kBits - 1);
      now[w] = {downRow | ~(same | upRow), upRow & same, same, match};
    }
    const std::size_t bit = hi + 1 == words ? lastBit : kBits - 1;  // the band's last row
    edits = edits + ((up >> bit) & 1) - ((down >> bit) & 1);
    std::swap(was, now);
  }
  return edits;
}

// A and b without the letters they begin and end with alike, which no fewest edits touch.
void Trim(std::u32string_view& a, std::u32string_view& b) {
  std::size_t k = 0;
  while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
  a.remove_prefix(k);
  b.remove_prefix(k);
  k = 0;
  while (k < a.size() && k < b.size() && a[a.size() - 1 - k] == b[b.size() - 1 - k]) ++k;
  a.remove_suffix(k);
  b.remove_suffix(k);
}

std::size_t Apart(std::size_t x, std::size_t y) { return x > y ? x - y : y - x; }

// Fewer edits cannot do: each letter added or dropped changes the count of a letter by one, a letter
// changed two counts by one, a swap none; and the lengths differ by the letters added or dropped.
std::size_t LeastEdits(std::u32string_view a, std::u32string_view b, Scratch& s) {
  for (char32_t c : a) ++s.counts[c];
  for (char32_t c : b) --s.counts[c];
  std::size_t counts = 0;
  for (std::u32string_view t : {a, b})
    for (char32_t c : t) {
      std::int32_t& k = s.counts[c];
      counts += static_cast<std::size_t>(std::abs(k));
      k = 0;
    }
  return (counts + Apart(a.size(), b.size())) / 2;
}

// Edits that will do: the letters that differ, the names set side by side from their starts or
// from their ends, and the letters one has beyond the other.
std::size_t EnoughEdits(std::u32string_view a, std::u32string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t fromStart = 0, fromEnd = 0;
  for (std::size_t i = 0; i < n; ++i) {
    fromStart += a[i] != b[i];
    fromEnd += a[a.size() - n + i] != b[b.size() - n + i];
  }
  return std::min(fromStart, fromEnd) + Apart(a.size(), b.size());
}

// A name the search still weighs: its folded letters and the given name's, without those the two
// begin and end with alike, and the bounds on their edits found so far.
struct Open {
  std::size_t index;  // in the names' order
  std::u32string name;
  std::size_t from, length;  // of the given name's letters
  std::size_t least, enough;
};

// The name chosen so far, the first of the fewest edits found to do: a name beats it by fewer, or
// by as few where it comes earlier. Before any, a name beats it within the rule.
struct Best {
  std::size_t edits, index;
  // Fewer edits than these beat it, for a name of this place.
  std::size_t Under(std::size_t at) const { return at < index ? edits + 1 : edits; }
  void Offer(std::size_t found, std::size_t at) {
    if (found < Under(at)) *this = {found, at};
  }
};

// Whether a name is surely `under` letters or more apart in length from a name of `letters`
// letters: it holds no more letters than bytes, and at least as many as the bytes that do not go
// on a character begun before.
bool SurelyApart(const std::string& name, std::size_t letters, std::size_t under) {
  if (name.size() < letters) return letters - name.size() >= under;
  if (name.size() - letters < under) return false;
  const auto fewest = static_cast<std::size_t>(std::count_if(
      name.begin(), name.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  return fewest > letters && fewest - letters >= under;
}
}  // namespace

std::size_t Edits(const std::string& a, const std::string& b, std::size_t most) {
  const Letters letters(a);
  std::u32string room;
  std::u32string_view p = letters.Given(), q = letters.Of(b, room);
  Trim(p, q);
  if (Apart(p.size(), q.size()) > most) return most + 1;
  Scratch s(letters.Count());
  return std::min(Bands(p, q, s).Edits(most), most + 1);
}

// Each name is first bounded by its letters (LeastEdits, EnoughEdits); those the bounds do not
// settle are then read by bands of the table, every name in a round at one width, the width
// doubled each round and the names of a round taken fewest least edits first. So a near name is
// settled by a narrow band before a far one spends more, and every band is as wide as beating the
// best so far needs, no wider. The rounds work out kWordsPerSearch words at most: past them the
// names left are weighed by the fewest edits found to do, each a path's cost within the rule.
// Letters are characters, as the user counts them, not the bytes that hold them.
std::string Nearest(const std::string& given, const std::vector<std::string>& names) {
  const Letters letters(given);
  const std::u32string_view a = letters.Given();
  Best best{a.size() / 3, names.size()};  // the rule: at most one edit for each three letters
  Scratch s(letters.Count());
  std::vector<Open> open;
  for (std::size_t at = 0; at < names.size(); ++at) {
    const std::string& name = names[at];
    if (name == given || SurelyApart(name, a.size(), best.Under(at))) continue;
    std::u32string_view p = a, q = letters.Of(name, s.folded);
    if (Apart(q.size(), a.size()) >= best.Under(at)) continue;
    Trim(p, q);
    const std::size_t least = LeastEdits(p, q, s), enough = EnoughEdits(p, q);
    if (least >= best.Under(at)) continue;
    best.Offer(enough, at);
    if (least < enough)
      open.push_back({at, std::u32string(q), static_cast<std::size_t>(p.data() - a.data()), p.size(), least, enough});
  }
  for (std::size_t width = kBits / 2 - 1; !open.empty(); width *= 2) {
    std::sort(open.begin(), open.end(),
              [](const Open& x, const Open& y) {
                return std::tie(x.least, x.enough, x.index) < std::tie(y.least, y.enough, y.index);
              });
    bool read = false;
    for (Open& o : open) {
      const std::size_t under = best.Under(o.index);
      if (o.least >= under) continue;
      const std::u32string_view p(a.data() + o.from, o.length), q = o.name;
      const std::size_t columns = std::min(p.size(), q.size());
      // As wide as the round's, or as the least (no narrower band can settle it), or as the fewest
      // found where they are near it (a band one narrower settles them); and no wider than one
      // that would beat the best or the fewest found.
      std::size_t k = o.enough - 1 <= 4 * width ? o.enough - 1 : std::max(width, o.least);
      k = std::min({k, under - 1, o.enough - 1});
      // The widest band the words left allow, where they do not hold this one.
      auto fits = [&](std::size_t left) {
        if (columns * BandWords(k) <= left) return true;
        const std::size_t words = left / columns;
        if (words < BandWords(0)) return false;
        k = std::min(k, (words - 1) * (kBits / 2) - 2);
        return k >= o.least;
      };
      if (!fits(s.words)) continue;
      Bands bands(p, q, s);
      const std::size_t rows = bands.RowWords();
      if (rows > 0 && (rows >= s.words || !fits(s.words - rows))) continue;
      s.words -= rows + columns * BandWords(k);
      read = true;
      const std::size_t edits = bands.Edits(k);
      if (edits <= k) {
        o.least = o.enough = edits;
      } else {
        o.least = k + 1;
        o.enough = std::min(o.enough, edits);
      }
      best.Offer(o.enough, o.index);
    }
    // A name is settled when its edits are known (and offered), or too many to beat the best.
    open.erase(std::remove_if(open.begin(), open.end(),
                              [&](const Open& o) { return o.least == o.enough || o.least >= best.Under(o.index); }),
               open.end());
    if (!read) break;  // the words left hold no band that could settle a name
  }
  return best.index < names.size() ? names[best.index] : "";
}

std::string NearestName(const std::string& given, const std::vector<std::string>& names, const char* what) {
  const std::string near = Nearest(given, names);
  return near.empty() ? "" : std::string("; the nearest ") + what + " is " + near;
}
}  // namespace user_text
