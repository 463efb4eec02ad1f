// How the runtime spells the index of an element's name, and what of a character that rule reads:
// an index shows as it is where it reads back as it is, and in double quotes where it would not, so
// that every element's name, given back in a path, reaches the element.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vq_text {
// Length of the UTF-8 sequence that starts at s[i], 0 when none does (overlong forms, surrogates
// and code points past U+10FFFF are not UTF-8).
inline std::size_t Utf8Length(std::string_view s, std::size_t i) {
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

// The code point of the UTF-8 sequence of n bytes at s[i].
inline char32_t CodePoint(std::string_view s, std::size_t i, std::size_t n) {
  static constexpr unsigned char kLead[] = {0, 0x7F, 0x1F, 0x0F, 0x07};  // a first byte's bits, by length
  char32_t c = static_cast<unsigned char>(s[i]) & kLead[n];
  for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
  return c;
}

// Whether a code point shows as nothing or as blank space: Unicode's white space, the format
// characters and those a reader is to ignore (joiners, marks of direction, variation selectors,
// tags), and the fillers that stand blank for a letter.
bool Unseen(char32_t c);

// The character a text begins with (`last` false) or ends with, or kNone where that end is a
// byte that is not UTF-8 (it shows, as \xNN) or the text is empty.
constexpr char32_t kNone = 0xFFFFFFFF;
char32_t AtEnd(std::string_view text, bool last);
inline bool UnseenAtEnd(std::string_view text, bool last) { return Unseen(AtEnd(text, last)); }

// An index as an element's name spells it: in double quotes, each double quote within written
// twice, where it would not read back bare (it is empty, holds one of , ( ) . " or begins or ends
// with a character that shows as nothing); else as it is. Every element is named so as it is
// made: an index of letters and digits is settled inline, by a test of each byte (the five that
// need quotes lie between '"' and '.') and of its two ends.
inline bool NeedsQuotes(std::string_view index) {
  if (index.empty()) return true;
  constexpr unsigned kQuoted = 1u << ('"' - '"') | 1u << ('(' - '"') | 1u << (')' - '"') | 1u << (',' - '"') |
                               1u << ('.' - '"');
  for (const char c : index) {
    const unsigned at = static_cast<unsigned char>(c) - static_cast<unsigned>('"');
    if (at <= '.' - '"' && (kQuoted >> at & 1u)) return true;
  }
  auto seen = [](char c) { return c > 0x20 && c < 0x7F; };  // ASCII's printable characters but the space
  return (!seen(index.front()) && UnseenAtEnd(index, false)) || (!seen(index.back()) && UnseenAtEnd(index, true));
}
void AppendIndex(std::string& out, std::string_view index);
std::string Index(std::string_view index);

// Reads the indices of a path's part, from `at` just past its opening parenthesis to the one that
// closes them, and leaves `at` past that: a quoted index is the text between its quotes (`""` one
// quote), a bare one runs to a comma or to the closing parenthesis, any parentheses it holds in
// pairs. False where they do not read: a quote left open or followed by neither a comma nor the
// closing parenthesis, or no closing parenthesis.
bool ReadIndices(std::string_view text, std::size_t& at, std::vector<std::string>& indices);
}  // namespace vq_text
