#include "user_text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string_view>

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

// Length of the UTF-8 sequence that starts at s[i], 0 when none does (overlong forms, surrogates
// and code points past U+10FFFF are not UTF-8).
std::size_t Utf8Length(const std::string& s, std::size_t i) {
  auto at = [&](std::size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
  auto cont = [&](std::size_t k) { return (at(k) & 0xC0u) == 0x80u; };
  unsigned c = at(i);
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) return cont(i + 1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
    return at(i + 1) >= lo && at(i + 1) <= hi && cont(i + 2) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
    return at(i + 1) >= lo && at(i + 1) <= hi && cont(i + 2) && cont(i + 3) ? 4 : 0;
  }
  return 0;
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }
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
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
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
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  return name.empty() || space(name.front()) || space(name.back()) ? Quoted(name) : name;
}

std::string Escape(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = Utf8Length(text, i);
    auto c = static_cast<unsigned char>(text[i]);
    if (n == 0 || (n == 1 && IsControl(c))) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
      ++i;
    } else {
      out.append(text, i, n);
      i += n;
    }
  }
  return out;
}

double ParseReal(const std::string& where, const std::string& text) {
  bool nonZero = false;
  if (!DecimalSyntax(text, true, nonZero)) throw UsageError(where + " takes a real number, not " + Quoted(text));
  double x = std::strtod(text.c_str(), nullptr);
  if (!std::isfinite(x) || (x == 0.0 && nonZero))
    throw UsageError(where + ": " + Shown(text) + " is outside the range of a real number");
  return x;
}

int ParseInt(const std::string& where, const std::string& text) {
  bool nonZero = false;
  if (!DecimalSyntax(text, false, nonZero)) throw UsageError(where + " takes an integer, not " + Quoted(text));
  errno = 0;
  long long x = std::strtoll(text.c_str(), nullptr, 10);
  if (errno == ERANGE || x < INT32_MIN || x > INT32_MAX)
    throw UsageError(where + ": " + Shown(text) + " is outside the range of a 32-bit integer");
  return static_cast<int>(x);
}

void CheckNames(const std::string& where, const std::vector<std::string>& names) {
  std::map<std::string, const std::string*> seen;
  for (std::size_t k = 0; k < names.size(); ++k) {
    const std::string& name = names[k];
    if (name.empty()) throw UsageError(where + ": name " + std::to_string(k + 1) + " of the list is empty");
    for (char c : name) {
      const bool control = IsControl(static_cast<unsigned char>(c));
      if (control || std::string_view(".=,()\"").find(c) != std::string_view::npos)
        throw UsageError(where + ": the name \"" + name + "\" holds " +
                         (control ? std::string("a control character") : "'" + std::string(1, c) + "'") +
                         ", which a member path cannot address");
    }
    if (std::isspace(static_cast<unsigned char>(name.front())) || std::isspace(static_cast<unsigned char>(name.back())))
      throw UsageError(where + ": the name \"" + name + "\" begins or ends with white space");
    auto [it, fresh] = seen.emplace(Upper(name), &name);
    if (fresh) continue;
    if (*it->second == name) throw UsageError(where + ": the name \"" + name + "\" is given twice");
    throw UsageError(where + ": \"" + *it->second + "\" and \"" + name + "\" differ only in case");
  }
}

std::vector<std::string> SplitList(const std::string& text) {
  if (text.empty()) return {};
  return Split(text, ',');
}

namespace {
// Rows of the edits table, three of them: a swap of neighbours reads the row two before.
using Rows = std::vector<std::size_t>[3];

// The edits that turn a into b when they are `most` at most, else most + 1. Only cells within
// `most` of the diagonal can hold so few, and once two rows running (a swap spans two) hold none
// that few, no later cell can: the cost is the band's, stopped there.
std::size_t Edits(const std::string& a, const std::string& b, std::size_t most, Rows& rows) {
  const std::size_t m = a.size(), n = b.size(), far = most + 1;
  for (auto& r : rows) r.assign(n + 1, far);
  for (std::size_t j = 0; j <= std::min(n, most); ++j) rows[0][j] = j;
  std::size_t lowBefore = 0;
  for (std::size_t i = 1; i <= m; ++i) {
    std::vector<std::size_t>& row = rows[i % 3];
    const std::vector<std::size_t>& before = rows[(i + 2) % 3];
    const std::vector<std::size_t>& before2 = rows[(i + 1) % 3];
    const std::size_t lo = i > most ? i - most : 1, hi = std::min(n, i + most);
    row[lo - 1] = lo == 1 ? std::min(i, far) : far;  // the band's edge: what lies outside is far
    std::size_t low = row[lo - 1];
    for (std::size_t j = lo; j <= hi; ++j) {
      std::size_t d = std::min({before[j] + 1, row[j - 1] + 1, before[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d = std::min(d, before2[j - 2] + 1);
      row[j] = std::min(d, far);
      low = std::min(low, row[j]);
    }
    if (low > most && lowBefore > most) return far;
    lowBefore = low;
  }
  return rows[m % 3][n];
}
}  // namespace

std::string Nearest(const std::string& given, const std::vector<std::string>& names) {
  const std::string a = Upper(given);
  std::size_t best = a.size() / 3 + 1;
  const std::string* nearest = nullptr;
  Rows rows;
  for (const std::string& name : names) {
    const std::size_t apart = name.size() > a.size() ? name.size() - a.size() : a.size() - name.size();
    if (name == given || apart >= best) continue;
    const std::string b = Upper(name);
    // A band as wide as the edits looked for, twice as wide each time there are more, up to those
    // that would beat the best so far: the cost follows the edits there are.
    std::size_t edits = 0;
    for (std::size_t most = std::min(std::max<std::size_t>(apart, 1), best - 1);; most = std::min(2 * most, best - 1)) {
      edits = Edits(a, b, most, rows);
      if (edits <= most || most == best - 1) break;
    }
    if (edits < best) {
      best = edits;
      nearest = &name;
    }
  }
  return nearest ? *nearest : "";
}

std::string NearestName(const std::string& given, const std::vector<std::string>& names, const char* what) {
  const std::string near = Nearest(given, names);
  return near.empty() ? "" : std::string("; the nearest ") + what + " is " + near;
}
}  // namespace user_text
