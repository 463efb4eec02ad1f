// A tool of the build: writes the external and virtual handle instances over a registry's classes,
// each type's once in the library. A row's class is its row's; any other type of the library's that
// a member row names (an array, an option type, another container) goes to the first row, in the
// registry's order, that holds it. Each row's unit includes what it was given, so that an array of
// a new type needs nothing outside its container's folder, and no unit makes a type twice. An
// array of the library's own that no VQ_EXTERN_ARRAY list compiles is compiled there too, so that
// each of the library's arrays is compiled, whole, once; the host's arrays are the host's.
//
//   handle_rows DIR [SKIP]
// writes DIR/NAME_handles.inc for each row, DIR/extras_handles.inc for the types of the optional
// VQ_HANDLE_EXTRAS list (those no row needs to hold) and the types their members hold, and
// DIR/handles.txt, the types made, a line each; a type named in the file SKIP (the handles.txt of a
// library linked to) is made there.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "handle_rows_includes.h"
// The marks of the host's arrays that the library compiles too.
#include "array_instances.h"
#include "array_spelling.h"

namespace {

// A type as the compiler spells it in the name of a function over it ("... [with T = TYPE]"). An
// array whose elements are handed out as they are stored is spelled as its rows write it, with one
// argument, however the compiler came to spell it (through a template that names both, it names
// both). Not a template: each type's function only hands its name on.
std::string TypeOfFunctionName(std::string_view f) {
  const std::size_t at = f.find("T = ");
  if (at == std::string_view::npos) return "";
  std::size_t end = at + 4;
  for (int depth = 0; end < f.size(); ++end) {
    const char c = f[end];
    if (c == '<' || c == '(') ++depth;
    else if (c == '>' || c == ')') --depth;
    else if (depth == 0 && (c == ';' || c == ']')) break;
  }
  return VQ_RowSpelling(f.substr(at + 4, end - at - 4));
}

template <class T>
std::string Spelling() {
  return TypeOfFunctionName(__PRETTY_FUNCTION__);
}

struct Made {
  std::string type;
  bool array;  // an array that no list compiles: its unit compiles it
};

struct Plan {
  std::set<std::string> skip, taken;
  std::map<std::string, std::vector<Made>> of;  // the types each output makes, in order met
  bool failed = false;

  template <class T>
  void Take(const std::string& output) {
    if constexpr (kVQ_LibraryClass<T>) {
      if constexpr (std::is_base_of_v<VQ_Matrix, T>) Add(output, Spelling<T>(), !kVQ_ListedArray<T>);
      else Add(output, Spelling<T>(), false);
    }
  }
  void Add(const std::string& output, std::string type, bool array) {
    if (type.empty()) {
      failed = true;
      return;
    }
    if (skip.count(type) || !taken.insert(type).second) return;
    of[output].push_back({std::move(type), array});
  }
  // A class that no row holds, with what it holds: its member rows' types, and a multiport's array
  // of connection ports.
  template <class T>
  void TakeWithMembers(const std::string& output) {
    Take<T>(output);
    if constexpr (requires { T::kMemberRows; })
      T::VQ_ForEachMemberType([&]<class M>() { Take<M>(output); });
    if constexpr (requires(T& t) { t.CONNECTION; })
      Take<std::remove_reference_t<decltype(std::declval<T&>().CONNECTION)>>(output);
  }
};

// A unit recompiles only when what it makes changed.
bool Write(const std::string& file, const std::string& text) {
  std::ifstream old(file, std::ios::binary);
  if (old) {
    std::string had((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
    if (had == text) return true;
  }
  std::ofstream out(file, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: handle_rows DIR [SKIP]\n";
    return 2;
  }
  const std::string dir = argv[1];
  Plan plan;
  if (argc == 3) {
    std::ifstream skip(argv[2]);
    if (!skip) {
      std::cerr << "handle_rows: cannot read " << argv[2] << "\n";
      return 1;
    }
    for (std::string line; std::getline(skip, line);) plan.skip.insert(line);
  }
  std::vector<std::string> outputs;
  // A row's class first, whoever else holds it; then the members' types, row by row.
#define VQ_HANDLE_ROW(NAME, CLASS) \
  outputs.push_back(#NAME);        \
  plan.Take<CLASS>(#NAME);
  VQ_HANDLE_ROWS
#undef VQ_HANDLE_ROW
#define VQ_HANDLE_ROW(NAME, CLASS) CLASS::VQ_ForEachMemberType([&]<class M>() { plan.Take<M>(#NAME); });
  VQ_HANDLE_ROWS
#undef VQ_HANDLE_ROW
  outputs.push_back("extras");
#ifdef VQ_HANDLE_EXTRAS
#define VQ_HANDLE_EXTRA(T) plan.TakeWithMembers<T>("extras");
  VQ_HANDLE_EXTRAS(VQ_HANDLE_EXTRA)
#undef VQ_HANDLE_EXTRA
#endif
  if (plan.failed) {
    std::cerr << "handle_rows: the compiler's name of a type could not be read\n";
    return 1;
  }
  std::string made;
  for (const std::string& output : outputs) {
    std::string inc =
        "// Written by the build (cmake/handle_rows.cpp): the handle instances this unit makes, and the arrays.\n";
    for (const auto& [type, array] : plan.of[output]) {
      if (array) inc += "template class " + type + ";\n";
      inc += "template class VQ_External<" + type + ">;\ntemplate class VQ_Virtual<" + type + ">;\n";
      made += type + "\n";
    }
    if (!Write(dir + "/" + output + "_handles.inc", inc)) return 1;
  }
  return Write(dir + "/handles.txt", made) ? 0 : 1;
}
