/*
 * Text helpers for index lists: a search over sorted code point ranges, a lookup of the character
 * at either end of a UTF-8 text, and a writer and reader of index entries. AppendIndex quotes an
 * entry where NeedsQuotes asks for it and doubles the quotes inside; ReadIndices turns doubled
 * quotes back into one, so the two must keep to the same quoting.
 */
#include <algorithm>
#include <iterator>

#include "vq_text.h"

namespace vq_text {
namespace {
struct Range {
  char32_t first, last;
};
constexpr Range kUnseen[] = {
    {0x0009, 0x000D}, {0x0020, 0x0020}, {0x0085, 0x0085},   {0x00A0, 0x00A0},   {0x00AD, 0x00AD},
    {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160},   {0x1680, 0x1680},   {0x17B4, 0x17B5},
    {0x180B, 0x180F}, {0x2000, 0x200F}, {0x2028, 0x202F},   {0x205F, 0x206F},   {0x2800, 0x2800},
    {0x3000, 0x3000}, {0x3164, 0x3164}, {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFFB}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};
constexpr bool Ascending(const Range* r, std::size_t n) {
  for (std::size_t k = 0; k < n; ++k)
    if (r[k].first > r[k].last || (k > 0 && r[k - 1].last + 1 >= r[k].first)) return false;
  return true;
}
static_assert(Ascending(kUnseen, std::size(kUnseen)), "the ranges ascend, apart, each first to last");
}  // namespace

bool Unseen(char32_t c) {
  // The search stops at the first range that starts past c, so only the one before it can hold c:
  // 0x00A0 stops at 0x00AD and is tested against 0x00A0.
  const Range* after = std::upper_bound(std::begin(kUnseen), std::end(kUnseen), c,
                                        [](char32_t code, const Range& r) { return code < r.first; });
  return after != std::begin(kUnseen) && c <= (after - 1)->last;
}

char32_t AtEnd(std::string_view text, bool last) {
  if (text.empty()) return kNone;
  std::size_t at = 0;
  if (last) {
    // Steps back over continuation bytes, three at most, since a UTF-8 character has no more than
    // four bytes.
    at = text.size() - 1;
    while (at > 0 && text.size() - at < 4 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  }
  const std::size_t n = Utf8Length(text, at);
  return n > 0 && (!last || at + n == text.size()) ? CodePoint(text, at, n) : kNone;
}

void AppendIndex(std::string& out, std::string_view index) {
  if (!NeedsQuotes(index)) {
    out += index;
    return;
  }
  out += '"';
  for (char c : index) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::string Index(std::string_view index) {
  std::string out;
  AppendIndex(out, index);
  return out;
}

// On success at ends up past the closing parenthesis; on false it is unchanged, though indices may
// hold entries already read.
bool ReadIndices(std::string_view text, std::size_t& at, std::vector<std::string>& indices) {
  indices.clear();
  std::size_t i = at;
  for (;;) {
    std::string index;
    if (i < text.size() && text[i] == '"') {
      for (++i;; ++i) {
        if (i >= text.size()) return false;
        if (text[i] == '"' && (i + 1 >= text.size() || text[i + 1] != '"')) break;
        if (text[i] == '"') ++i;  // a quote written twice is one
        index += text[i];
      }
      ++i;
      if (i >= text.size() || (text[i] != ',' && text[i] != ')')) return false;
    } else {
      const std::size_t from = i;
      // Commas inside nested parentheses belong to the entry: a(1,2),b) gives a(1,2) and b.
      for (int depth = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == ')' || c == ',') && depth == 0) break;
        if (c == '(') ++depth;
        if (c == ')') --depth;
      }
      if (i >= text.size()) return false;
      index.assign(text.substr(from, i - from));
    }
    indices.push_back(std::move(index));
    if (text[i++] == ')') {
      at = i;
      return true;
    }
  }
}
}  // namespace vq_text
