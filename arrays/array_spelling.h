// How the rows write an array's type. An array whose elements are handed out as they are stored
// takes one argument, its second defaulting to the first; a compiler or a demangler spells it with
// both ("VQ_ARRAY_I<VQ_MASS, VQ_MASS>"), and the rows, the build's lists and the tests' tables
// with one ("VQ_ARRAY_I<VQ_MASS>"). Any other type is spelled as it is given.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

inline std::string VQ_RowSpelling(std::string_view type) {
  const std::size_t open = type.find('<');
  if (type.substr(0, 9) != "VQ_ARRAY_" || open == std::string_view::npos || type.back() != '>')
    return std::string(type);
  int depth = 0;
  std::size_t comma = std::string_view::npos;
  for (std::size_t i = open + 1; i + 1 < type.size(); ++i) {
    depth += type[i] == '<' ? 1 : type[i] == '>' ? -1 : 0;
    if (depth == 0 && type[i] == ',') comma = i;
  }
  if (comma == std::string_view::npos) return std::string(type);
  const std::string_view first = type.substr(open + 1, comma - open - 1);
  std::string_view second = type.substr(comma + 1, type.size() - comma - 2);
  while (!second.empty() && second.front() == ' ') second.remove_prefix(1);
  while (!second.empty() && second.back() == ' ') second.remove_suffix(1);
  if (first != second) return std::string(type);
  return std::string(type.substr(0, open + 1)) + std::string(first) + ">";
}
