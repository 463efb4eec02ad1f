// The model library as the host sees it: its dynamic symbols, the handle instances of its own
// classes, its data exports, and what its counting and building take from the runtime.
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fixture.h"
#include "host.h"
#include "array_spelling.h"
#include "library_rows.h"
#include "own_classes.h"
#include "relief_support.h"
#include "models/column/condenser/condenser_heat.h"
#include "models/relief/bbh.h"
#include "models/relief/firecalcs.h"
#include "models/relief/psv_diener.h"
#include "models/relief/psv_hemd.h"
#include "models/relief/psv_hems.h"
#include "models/relief/psv_hff.h"
#include "models/relief/psv_simple.h"
#include "models/relief/psv_specvolc.h"
#include "models/relief/psv_sw.h"
#include "handle_extras.h"
#include "support.h"

namespace {
namespace library_test {

using library_rows::Demangle;
using library_rows::OwnClasses;

// The defined symbols of a shared library's dynamic table, as the loader sees them: name and size;
// those bound as unique symbols, which the loader keeps loaded to the process's end, also apart.
std::map<std::string, std::uint64_t> DynamicSymbols(const char* path, std::vector<std::string>* unique = nullptr) {
  // Read at once: the sanitizers' build of the library, with its debug sections, passes 500 MB, and
  // a character at a time took minutes there.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::string file(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0);
  in.read(file.data(), static_cast<std::streamsize>(file.size()));
  std::map<std::string, std::uint64_t> out;
  if (!in) return out;
  if (file.size() < sizeof(Elf64_Ehdr)) return out;
  Elf64_Ehdr eh;
  std::memcpy(&eh, file.data(), sizeof eh);
  if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64) return out;
  std::vector<Elf64_Shdr> sections(eh.e_shnum);
  std::memcpy(sections.data(), file.data() + eh.e_shoff, eh.e_shnum * sizeof(Elf64_Shdr));
  for (const Elf64_Shdr& s : sections) {
    if (s.sh_type != SHT_DYNSYM) continue;
    const char* names = file.data() + sections[s.sh_link].sh_offset;
    for (std::uint64_t off = s.sh_offset; off + sizeof(Elf64_Sym) <= s.sh_offset + s.sh_size; off += sizeof(Elf64_Sym)) {
      Elf64_Sym sym;
      std::memcpy(&sym, file.data() + off, sizeof sym);
      if (sym.st_shndx == SHN_UNDEF || !sym.st_name) continue;
      out[names + sym.st_name] = sym.st_size;
      if (unique && ELF64_ST_BIND(sym.st_info) == STB_GNU_UNIQUE) unique->push_back(names + sym.st_name);
    }
  }
  return out;
}

// The library's own classes, found by walking its registry: every container of a row and every
// member type of its member list that the library defines (its arrays and its own types), with
// the classes no row holds and the types they hold. Each comes with its two handle instances, by
// their names.
OwnClasses OwnClassesOfTheRegistry() {
  OwnClasses own;
  for (const library_rows::Row& row : library_rows::Rows()) row.addOwn(own);
#define OWN(T) library_rows::AddWithMembers<T>(own);
  VQ_HANDLE_EXTRAS(OWN)
#undef OWN
  // The refinery condenser's option types come with the rigorous condenser's, before their holder.
#define OWN_OPTION(NAME, ...) library_rows::AddOwn<NAME>(own);
  VQ_CONDENSER_OPTION_TYPES(OWN_OPTION, CONDENSERKRD)
#undef OWN_OPTION
  return own;
}

std::vector<std::string> RegistryNames() {
  return {
#define X(NAME, CLASS, HEADER) #NAME,
#include "../models/registry.def"
#undef X
  };
}

// The type argument of a handle named in a demangled symbol, or "" when the symbol names none.
std::string HandleArgument(const std::string& symbol, const std::string& handle) {
  std::size_t at = symbol.find(handle + "<");
  if (at == std::string::npos) return "";
  std::size_t begin = at + handle.size() + 1, depth = 1, i = begin;
  for (; i < symbol.size() && depth; ++i) depth += symbol[i] == '<' ? 1 : symbol[i] == '>' ? -1 : 0;
  std::string arg = symbol.substr(begin, i - 1 - begin);
  while (!arg.empty() && arg.back() == ' ') arg.pop_back();
  return arg;
}

std::set<std::string> RegistryClasses() {
  return {
#define X(NAME, CLASS, HEADER) #CLASS,
#include "../models/registry.def"
#undef X
  };
}

// The registry row of a model or structure of the tree's models/ that the registry lacks, as the
// row is written, or nothing for any other class. A container is found by its VQ_CONTAINER line
// (`VQ_CONTAINER(VQ_NAME, "Model", "NAME", ...)`), or, made by a macro of its header that holds
// one, by its line there (`MACRO(VQ_NAME, "NAME", ...)`).
std::optional<std::string> MissingRegistryRow(const std::string& type, const std::set<std::string>& registry) {
  if (registry.count(type) || !std::regex_match(type, std::regex("[A-Za-z_]\\w*"))) return std::nullopt;
  const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path();
  const std::regex own("VQ_CONTAINER(_AS_LISTED)?\\(\\s*" + type + "\\s*,\\s*\"(Model|Structure)\"\\s*,\\s*\"(\\w+)\""),
      made("\\b(?!VQ_CONTAINER)\\w+\\(\\s*" + type + "\\s*,\\s*\"(\\w+)\"");
  std::vector<std::pair<std::filesystem::path, std::string>> headers;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "models")) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    headers.emplace_back(entry.path().lexically_relative(root),
                         std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  }
  std::sort(headers.begin(), headers.end());
  for (const auto& [pattern, group] : {std::pair{&own, 3}, std::pair{&made, 1}})
    for (const auto& [header, text] : headers) {
      std::smatch m;
      if (text.find("VQ_CONTAINER(") == std::string::npos || !std::regex_search(text, m, *pattern)) continue;
      return "X(" + m[group].str() + ", " + type + ", \"" + header.generic_string() + "\")";
    }
  return std::nullopt;
}

// What makes the handle instances of a class that has none: the build writes them for the types
// that the member rows of a registry's container hold, and for a header's VQ_HANDLE_EXTRAS. A
// container of the tree that the registry lacks gets them with its row, and so may the types it
// held (`rowless`: such containers, found among the classes without handles).
std::string HandleInstancesFix(const std::string& type, const std::set<std::string>& registry = RegistryClasses(),
                               const std::string& rowless = "") {
  if (const std::optional<std::string> row = MissingRegistryRow(type, registry))
    return type + " is a container that models/registry.def has no row for: add " + *row +
           " there, and the build writes its handles with its exports";
  return "the library has no handle instances over " + type +
         ": the build writes them (cmake/handle_rows.cpp) for each type a member row of a container of "
         "models/registry.def holds; a class none holds goes to VQ_HANDLE_EXTRAS in arrays/handle_extras.h" +
         (rowless.empty() ? "" : "; one that" + rowless + " held comes back with its registry row, named above");
}

// The members of a class's two handle instances that a library's symbols, demangled, lack.
std::vector<std::string> MissingHandleMembers(const std::map<std::string, std::uint64_t>& symbols,
                                              const library_rows::OwnClass& c) {
  const std::string& e = c.external;
  const std::string& v = c.virtual_;
  std::vector<std::string> missing;
  for (const std::string& member : {e + "::VQ_External()", e + "::VQ_External(" + e + " const&)", e + "::~VQ_External()",
                                    e + "::operator=(" + e + " const&)", e + "::operator*()", e + "::ExternalTypeName()",
                                    "vtable for " + e, v + "::VQ_Virtual()", v + "::~VQ_Virtual()",
                                    v + "::operator=(" + v + " const&)", v + "::operator*()", v + "::NewDefaultVirtual()",
                                    v + "::VirtualBaseType()", "vtable for " + v})
    if (!symbols.count(member)) missing.push_back(member);
  return missing;
}

// A class of the tables as the library's symbols spell it, demangled: an array with both arguments.
std::string Spelled(std::string_view type) {
  std::string t(type);
  const std::size_t open = t.find('<');
  if (t.rfind("VQ_ARRAY_", 0) != 0 || open == std::string::npos) return t;
  int depth = 0;
  for (std::size_t i = open + 1; i + 1 < t.size(); ++i) {
    depth += t[i] == '<' ? 1 : t[i] == '>' ? -1 : 0;
    if (depth == 0 && t[i] == ',') return t;
  }
  const std::string element = t.substr(open + 1, t.size() - open - 2);
  return t.substr(0, open + 1) + element + ", " + element + ">";
}

// The two handles over a class, as demangled: template arguments that close together close "> >".
library_rows::OwnClass TableClass(std::string_view type) {
  library_rows::OwnClass c;
  c.type = Spelled(type);
  const std::string close = c.type.back() == '>' ? " >" : ">";
  c.external = "VQ_External<" + c.type + close;
  c.virtual_ = "VQ_Virtual<" + c.type + close;
  return c;
}

// The class template instance whose member, table or type information a demangled symbol is,
// spelled as it begins the symbol ("VQ_ARRAY_S<VQ_NOTYPE, VQ_NOTYPE>"), or "" for any other symbol.
std::string ClassOfSymbol(std::string_view symbol) {
  for (std::string_view prefix : {"vtable for ", "typeinfo for ", "typeinfo name for ", "non-virtual thunk to ",
                                  "virtual thunk to ", "guard variable for "})
    if (symbol.substr(0, prefix.size()) == prefix) {
      symbol.remove_prefix(prefix.size());
      break;
    }
  const std::size_t open = symbol.find('<');
  if (open == std::string_view::npos || symbol.find_first_of(" (:") < open) return "";
  int depth = 0;
  for (std::size_t i = open; i < symbol.size(); ++i) {
    depth += symbol[i] == '<' ? 1 : symbol[i] == '>' ? -1 : 0;
    if (depth == 0) return std::string(symbol.substr(0, i + 1));
  }
  return "";
}

// The members of an array instance, and its table, that a library's symbols, demangled, lack.
std::vector<std::string> MissingArrayMembers(const std::map<std::string, std::uint64_t>& symbols, const std::string& a) {
  const std::string form = a.substr(0, a.find('<'));
  std::string indices;  // operator()'s arguments, a letter of the form an index
  for (char letter : form.substr(std::string_view("VQ_ARRAY_").size()))
    indices += (indices.empty() ? "" : ", ") + std::string(letter == 'I' ? "int" : "char const*");
  std::vector<std::string> missing;
  for (const std::string& member :
       {a + "::" + form + "()", a + "::" + form + "(" + a + " const&)", a + "::~" + form + "()",
        a + "::operator=(" + a + " const&)", a + "::operator*()", a + "::v()", a + "::operator()(" + indices + ")",
        a + "::NewElement()", "vtable for " + a})
    if (!symbols.count(member)) missing.push_back(member);
  return missing;
}

// The rows of one of the tables, those of the library's first classes and those added since.
std::vector<const char*> TableRows(const auto& first, std::initializer_list<const char*> added) {
  std::vector<const char*> rows(first.begin(), first.end());
  rows.insert(rows.end(), added.begin(), added.end());
  return rows;
}

// The symbols the host's libraries export, demangled, each with the file of the library that does.
std::map<std::string, std::string> HostExports() {
  std::map<std::string, std::string> out;
  std::string_view paths = TARVOS_HOST_LIBRARIES;
  while (!paths.empty()) {
    const std::string path(paths.substr(0, paths.find(':')));
    paths.remove_prefix(std::min(paths.size(), path.size() + 1));
    for (const auto& [name, size] : DynamicSymbols(path.c_str()))
      out.emplace(Demangle(name.c_str()), path.substr(path.rfind('/') + 1));
  }
  return out;
}

// What to do about classes the library has handles over, or arrays it compiles, that the tables
// lack (each as demangled, "VQ_ARRAY_I<VQ_MASS, VQ_MASS>"): a class of the library's own is a row to
// add, spelled as the tables spell it; a class the host's libraries export is the host's, which the
// library made again.
// For a class of the host's that the library makes again, the line that says so, or "" for any other.
std::string HostsFix(const std::string& c, const std::map<std::string, std::string>& host) {
  const auto exported = host.find("vtable for " + c);
  if (exported == host.end()) return "";
  const std::string row = "\"" + VQ_RowSpelling(c) + "\",";
  return "\n" + VQ_RowSpelling(c) + " is the host's (" + exported->second +
         " exports it), which the library makes again: take it off what makes it in the library (a "
         "VQ_EXTERN_ARRAY list, VQ_HANDLE_EXTRAS) and the library uses the host's; only for a copy of the "
         "library's own, put it on VQ_LIBRARY_HOST_ARRAYS (arrays/array_instances.h) and add " +
         row + " to " + (c.rfind("VQ_ARRAY_", 0) == 0 ? "kAddedArrays" : "kAddedClasses") + " in tests/own_classes.h";
}

std::string TablesFix(const std::set<std::string>& classes, const std::map<std::string, std::string>& host) {
  std::string addClasses, addArrays, hosts;
  for (const std::string& c : classes) {
    const std::string fix = HostsFix(c, host);
    if (!fix.empty()) {
      hosts += fix;
      continue;
    }
    (c.rfind("VQ_ARRAY_", 0) == 0 ? addArrays : addClasses) += " \"" + VQ_RowSpelling(c) + "\",";
  }
  std::string fix;
  if (!addClasses.empty()) fix += "\ntests/own_classes.h: add to kAddedClasses:" + addClasses;
  if (!addArrays.empty()) fix += "\ntests/own_classes.h: add to kAddedArrays:" + addArrays;
  return fix + hosts;
}

// The deleting destructors among mangled dynamic symbols, thunks to them included: the demangler
// spells one as the destructor it wraps ("X::~X()"), so only the mangled name's D0 tells it apart.
std::vector<std::string> DeletingDestructors(const std::map<std::string, std::uint64_t>& mangled) {
  std::vector<std::string> out;
  for (const auto& [name, size] : mangled)
    if (name.ends_with("D0Ev") && Demangle(name.c_str()).find("::~") != std::string::npos)
      out.push_back(name);
  return out;
}

// The lines of frame/exports.map's local list that keep these deleting destructors out of the
// dynamic symbols, one for each form among them (a thunk's form names the thunk).
std::string DeletingDestructorsFix(const std::vector<std::string>& found) {
  std::set<std::string> lines;
  for (const std::string& name : found)
    for (const char* form : {"_ZTh", "_ZTv", "_ZN"})
      if (name.rfind(form, 0) == 0) {
        lines.insert(std::string(form) + "*D0Ev;");
        break;
      }
  std::string fix;
  for (const std::string& line : lines) fix += " " + line;
  return fix.empty() ? "" : "frame/exports.map keeps deleting destructors local: add to its local: list" + fix;
}

class LibrarySymbols : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_mangled = DynamicSymbols(TARVOS_LIBRARY);
    for (const auto& [name, size] : s_mangled) s_symbols[Demangle(name.c_str())] = size;
    s_host = HostExports();
  }
  static bool Has(const std::string& demangled) { return s_symbols.count(demangled) > 0; }
  static inline std::map<std::string, std::uint64_t> s_symbols, s_mangled;
  static inline std::map<std::string, std::string> s_host;  // the host's exports, with their library
};

TEST_F(LibrarySymbols, EveryOwnClassHasBothHandleInstancesWithAllTheirMembers) {
  ASSERT_GT(s_symbols.size(), 100u) << "no dynamic symbols read from " << TARVOS_LIBRARY;
  // Every row of the registry brought its class, and only once.
  std::vector<std::string> rows;
  for (const library_rows::Row& row : library_rows::Rows()) rows.push_back(row.name);
  std::vector<std::string> names = RegistryNames();
  std::sort(rows.begin(), rows.end());
  std::sort(names.begin(), names.end());
  ASSERT_EQ(rows, names);
  const auto own = OwnClassesOfTheRegistry();
  // The relief rows bring their containers, their two option types and six array instances.
  for (const char* type : {"VQ_PSV_SIMPLE", "VQ_BBH", "VQ_FIRESTANDARDTYPE_FIRECALCS", "VQ_DISCHARGEAREACALCTYPE_FIRECALCS",
                           "VQ_ARRAY_I<VQ_PROPS_EFLASH, VQ_PROPS_EFLASH>", "VQ_ARRAY_S<VQ_SEG_MASS, VQ_SEG_MASS>",
                           "VQ_ARRAY_S<VQ_NOTYPE, VQ_NOTYPE>"})
    EXPECT_TRUE(own.count(type)) << type;
  void* lib = dlopen(TARVOS_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(lib, nullptr) << dlerror();
  Dl_info self{};
  ASSERT_TRUE(dladdr(dlsym(lib, "PSV_SIMPLEFactory"), &self));
  for (const auto& [type, c] : own) {
    SCOPED_TRACE(type);
    const std::vector<std::string> missing = MissingHandleMembers(s_symbols, c);
    if (!missing.empty()) {
      ADD_FAILURE() << HandleInstancesFix(type) << "\nmissing: " << ::testing::PrintToString(missing);
      continue;
    }
    // The loader finds the instance in the library itself.
    Dl_info where{};
    void* table = dlsym(lib, c.externalVtable.c_str());
    ASSERT_NE(table, nullptr) << c.externalVtable;
    ASSERT_TRUE(dladdr(table, &where));
    EXPECT_EQ(where.dli_fbase, self.dli_fbase);
  }
  dlclose(lib);
}

// Held to the tables of the tests' own: a class that no row reaches, or a row's type that is the
// host's, shows here and not in the walk above.
TEST_F(LibrarySymbols, TheOwnClassesHaveBothHandlesWithAllTheirMembersAndNoOtherClassHasOne) {
  ASSERT_GT(s_symbols.size(), 100u) << "no dynamic symbols read from " << TARVOS_LIBRARY;
  std::set<std::string> own;
  const std::vector<const char*> classes = TableRows(own_classes::kClasses, own_classes::kAddedClasses);
  const std::vector<const char*> arrays = TableRows(own_classes::kArrays, own_classes::kAddedArrays);
  // The tables' containers without handles that the registry lacks: the types they alone held lack
  // them too.
  const std::set<std::string> registry = RegistryClasses();
  std::string rowless;
  for (const char* type : classes)
    if (!MissingHandleMembers(s_symbols, TableClass(type)).empty() && MissingRegistryRow(type, registry))
      rowless += std::string(rowless.empty() ? " " : " or ") + type;
  for (const auto* table : {&classes, &arrays})
    for (const char* type : *table) {
      const library_rows::OwnClass c = TableClass(type);
      EXPECT_TRUE(own.insert(c.type).second) << type << " is in the tables twice";
      const std::vector<std::string> missing = MissingHandleMembers(s_symbols, c);
      EXPECT_EQ(missing, std::vector<std::string>{}) << HandleInstancesFix(type, registry, rowless);
    }
  EXPECT_EQ(own.size(), classes.size() + arrays.size());
  std::set<std::string> others, types;
  for (const auto& [symbol, size] : s_symbols) {
    const std::string c = ClassOfSymbol(symbol);
    for (const char* handle : {"VQ_External<", "VQ_Virtual<"})
      if (c.rfind(handle, 0) == 0) {
        std::string arg = c.substr(std::string_view(handle).size(), c.size() - std::string_view(handle).size() - 1);
        while (!arg.empty() && arg.back() == ' ') arg.pop_back();
        if (own.count(arg)) continue;
        others.insert(c);
        types.insert(arg);
      }
  }
  EXPECT_EQ(others, std::set<std::string>{}) << "handles over classes that are not the library's own"
                                             << TablesFix(types, s_host);
}

TEST_F(LibrarySymbols, TheOwnArraysAreExportedWholeAndNoOtherArrayIsMadeAgain) {
  ASSERT_GT(s_symbols.size(), 100u) << "no dynamic symbols read from " << TARVOS_LIBRARY;
  std::set<std::string> arrays;
  for (const char* type : TableRows(own_classes::kArrays, own_classes::kAddedArrays)) {
    const std::string a = Spelled(type);
    arrays.insert(a);
    EXPECT_EQ(MissingArrayMembers(s_symbols, a), std::vector<std::string>{})
        << type << ": the library compiles each of its arrays once, in a VQ_EXTERN_ARRAY list or in the unit of "
        << "the first row that holds it (cmake/handle_rows.cpp)";
  }
  // A host's array is the host's: the library compiles none of its members, its table or its type
  // information, and uses those the host exports.
  std::set<std::string> others;
  for (const auto& [symbol, size] : s_symbols) {
    const std::string c = ClassOfSymbol(symbol);
    if (c.rfind("VQ_ARRAY_", 0) == 0 && !arrays.count(c)) others.insert(c);
  }
  EXPECT_EQ(others, std::set<std::string>{}) << "arrays the library makes that are not its own"
                                             << TablesFix(others, s_host);
}

// The line that tells the fix names the file and the rows to add as the tables write them, or,
// for a class of the host's, that it is the host's and which list takes it.
TEST_F(LibrarySymbols, AClassTheTablesLackIsNamedAsTheRowToAddOrAsTheHosts) {
  ASSERT_GT(s_host.size(), 100u) << "no dynamic symbols read from " << TARVOS_HOST_LIBRARIES;
  struct Case {
    std::set<std::string> classes;
    std::vector<std::string> said, unsaid;
  };
  const std::vector<Case> cases{
      {{"VQ_ARRAY_I<VQ_MASS, VQ_MASS>"},
       {"\ntests/own_classes.h: add to kAddedArrays: \"VQ_ARRAY_I<VQ_MASS>\","},
       {"VQ_MASS, VQ_MASS", "kAddedClasses", "host"}},
      {{"VQ_NEWTANK", "VQ_ARRAY_SI<VQ_MASS, VQ_MASS>", "VQ_ARRAY_I<VQ_MASS, VQ_MASS>"},
       {"\ntests/own_classes.h: add to kAddedClasses: \"VQ_NEWTANK\",\n",
        "\ntests/own_classes.h: add to kAddedArrays: \"VQ_ARRAY_I<VQ_MASS>\", \"VQ_ARRAY_SI<VQ_MASS>\","},
       {"host"}},
      // Handed out as another class, an array keeps both arguments, as its alias's row does.
      {{"VQ_ARRAY_I<VQ_GLOBALSTRUCTUREREFNAME<VQ_CHEMISTRY>, VQ_CHEMISTRY>"},
       {"add to kAddedArrays: \"VQ_ARRAY_I<VQ_GLOBALSTRUCTUREREFNAME<VQ_CHEMISTRY>, VQ_CHEMISTRY>\","},
       {}},
      // The host's array, made again: the fix is the library's lists, not the tables.
      {{"VQ_ARRAY_S<VQ_HEATPORT, VQ_HEATPORT>"},
       {"\nVQ_ARRAY_S<VQ_HEATPORT> is the host's (libKelbrin340_1.so exports it)", "VQ_EXTERN_ARRAY list",
        "VQ_LIBRARY_HOST_ARRAYS"},
       {"tests/own_classes.h: add", "VQ_HEATPORT, VQ_HEATPORT"}},
  };
  for (const Case& c : cases) {
    const std::string fix = TablesFix(c.classes, s_host);
    SCOPED_TRACE(fix);
    for (const std::string& said : c.said) EXPECT_NE(fix.find(said), std::string::npos) << said;
    for (const std::string& unsaid : c.unsaid) EXPECT_EQ(fix.find(unsaid), std::string::npos) << unsaid;
  }
  EXPECT_EQ(TablesFix({}, s_host), "");
}

// A class without its handles: a model or structure of the tree that the registry lacks is offered
// its registry row as the row is written, any other class VQ_HANDLE_EXTRAS.
TEST(LibraryHandlesFix, AContainerTheRegistryLacksIsOfferedItsRowAnyOtherClassTheExtras) {
  const std::set<std::string> registry = RegistryClasses();
  auto without = [&](const std::string& type) {
    std::set<std::string> r = registry;
    EXPECT_EQ(r.erase(type), 1u) << type;
    return r;
  };
  const struct {
    std::string type;
    std::set<std::string> registry;
    std::string said, unsaid;
  } cases[] = {
      {"VQ_TEESPLITTER", without("VQ_TEESPLITTER"),
       "VQ_TEESPLITTER is a container that models/registry.def has no row for: add "
       "X(TEESPLITTER, VQ_TEESPLITTER, \"models/mixer/teesplitter.h\") there",
       "VQ_HANDLE_EXTRAS"},
      {"VQ_FRGLOBAL", without("VQ_FRGLOBAL"), "add X(FRGLOBAL, VQ_FRGLOBAL, \"models/polymer/frglobal.h\")",
       "VQ_HANDLE_EXTRAS"},
      // Made by a macro of its header.
      {"VQ_VQ_VP_TUBRX_COOLANT1", without("VQ_VQ_VP_TUBRX_COOLANT1"),
       "add X(VQ_VP_TUBRX_COOLANT1, VQ_VQ_VP_TUBRX_COOLANT1, \"models/reactor/tubular/coolant1_domain.h\")",
       "VQ_HANDLE_EXTRAS"},
      // A container of a row, a port and a shared type: their handles come from the build's rows.
      {"VQ_TEESPLITTER", registry, "VQ_HANDLE_EXTRAS in arrays/handle_extras.h", "add X("},
      {"VQ_MATERIALPORTTBX_SI", registry, "VQ_HANDLE_EXTRAS in arrays/handle_extras.h", "add X("},
      {"VQ_CORRTYPES", registry, "VQ_HANDLE_EXTRAS in arrays/handle_extras.h", "add X("},
      {"VQ_ARRAY_I<VQ_MASS>", registry, "VQ_HANDLE_EXTRAS in arrays/handle_extras.h", "add X("},
  };
  for (const auto& c : cases) {
    const std::string fix = HandleInstancesFix(c.type, c.registry);
    EXPECT_EQ(fix.find("comes back"), std::string::npos) << fix;
    SCOPED_TRACE(fix);
    EXPECT_NE(fix.find(c.said), std::string::npos) << c.said;
    EXPECT_EQ(fix.find(c.unsaid), std::string::npos) << c.unsaid;
  }
  // A type that a container without its row held: its row may bring the type's handles back.
  EXPECT_NE(HandleInstancesFix("VQ_ARRAY_II<VQ_REALVARIABLE>", without("VQ_LHHW"), " VQ_LHHW")
                .find("VQ_HANDLE_EXTRAS in arrays/handle_extras.h; one that VQ_LHHW held comes back with its registry row"),
            std::string::npos);
}

// A container whose array is of a type of the tests' own (the fixture's FIXMASS, two arrays of it)
// brings the handles over that type in its own library, from its member rows alone: nothing is
// listed anywhere else for it.
TEST_F(LibrarySymbols, ANewArrayTypeBringsItsHandlesWithTheContainerThatHoldsIt) {
  library_rows::OwnClasses own;
  library_rows::AddOwn<VQ_ARRAY_I<VQ_FIXWEIGHT>>(own);
  ASSERT_EQ(own.size(), 1u);
  const library_rows::OwnClass& c = own.begin()->second;
  EXPECT_EQ(MissingHandleMembers(s_symbols, c).size(), 14u);
  std::map<std::string, std::uint64_t> fixture;
  for (const auto& [name, size] : DynamicSymbols(TARVOS_FIXTURE_LIBRARY)) fixture[Demangle(name.c_str())] = size;
  ASSERT_GT(fixture.size(), 100u) << "no dynamic symbols read from " << TARVOS_FIXTURE_LIBRARY;
  EXPECT_EQ(MissingHandleMembers(fixture, c), std::vector<std::string>{});
}

TEST_F(LibrarySymbols, WhatTheLibraryKeepsToItselfIsNotExported) {
  const auto own = OwnClassesOfTheRegistry();
  int handles = 0;
  for (const auto& [symbol, size] : s_symbols) {
    EXPECT_EQ(symbol.find("VQ_Global<"), std::string::npos)
        << symbol << ": frame/exports.map keeps the global-parameter handles local (_ZN9VQ_GlobalI* and their tables)";
    for (const char* op : {"operator new", "operator delete"})
      EXPECT_EQ(symbol.find(op), std::string::npos)
          << symbol << ": frame/exports.map keeps the allocation operators local (_ZN*nwEm, _ZN*dlEPv and their kin)";
    // Handles over the runtime's and the host's classes are theirs: the library compiles none.
    for (const char* handle : {"VQ_External", "VQ_Virtual"}) {
      std::string arg = HandleArgument(symbol, handle);
      if (arg.empty()) continue;
      ++handles;
      EXPECT_TRUE(own.count(arg)) << symbol << ": a handle over a class that no row of models/registry.def holds "
                                  << "nor VQ_HANDLE_EXTRAS (arrays/handle_extras.h) names" << HostsFix(arg, s_host);
    }
  }
  EXPECT_GT(handles, 0);
  // The destructors are exported, their deleting forms are not.
  const std::vector<std::string> deleting = DeletingDestructors(s_mangled);
  EXPECT_EQ(deleting, std::vector<std::string>{}) << DeletingDestructorsFix(deleting);
  EXPECT_TRUE(std::any_of(s_mangled.begin(), s_mangled.end(), [](const auto& s) { return s.first.ends_with("D1Ev"); }));
}

// A deleting destructor is told by its mangled name alone, and so is a thunk to one.
TEST_F(LibrarySymbols, ADeletingDestructorIsToldFromTheOtherDestructors) {
  const std::map<std::string, std::uint64_t> mangled{
      {"_ZN6VQ_BBHD0Ev", 0}, {"_ZN6VQ_BBHD1Ev", 0}, {"_ZN6VQ_BBHD2Ev", 0}, {"_ZThn8_N6VQ_BBHD0Ev", 0},
      {"_ZN10VQ_ARRAY_II7VQ_MASSS0_ED0Ev", 0}, {"_ZN6VQ_BBH5HOLD0Ev", 0}, {"_ZN11VQ_ExternalI6VQ_BBHEC1Ev", 0}};
  EXPECT_EQ(DeletingDestructors(mangled),
            (std::vector<std::string>{"_ZN10VQ_ARRAY_II7VQ_MASSS0_ED0Ev", "_ZN6VQ_BBHD0Ev", "_ZThn8_N6VQ_BBHD0Ev"}));
  // The fix names the map and the line for each form found, once each.
  const struct {
    std::vector<std::string> found;
    std::string fix;
  } cases[] = {
      {{"_ZN10VQ_ARRAY_II7VQ_MASSS0_ED0Ev", "_ZN6VQ_BBHD0Ev"},
       "frame/exports.map keeps deleting destructors local: add to its local: list _ZN*D0Ev;"},
      {{"_ZN6VQ_BBHD0Ev", "_ZThn8_N6VQ_BBHD0Ev", "_ZTv0_n24_N6VQ_BBHD0Ev"},
       "frame/exports.map keeps deleting destructors local: add to its local: list _ZN*D0Ev; _ZTh*D0Ev; _ZTv*D0Ev;"},
      {{}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DeletingDestructorsFix(c.found), c.fix) << ::testing::PrintToString(c.found);
}

// What would keep the library loaded once a host closes it: a unique symbol, or the standard
// library's code, to which the process's own standard library would bind its calls.
TEST_F(LibrarySymbols, HoldNothingThatKeepsTheLibraryLoaded) {
  std::vector<std::string> unique;
  const auto mangled = DynamicSymbols(TARVOS_LIBRARY, &unique);
  ASSERT_GT(mangled.size(), 100u);
  EXPECT_EQ(unique, std::vector<std::string>{});
  std::vector<std::string> standard;
  for (const auto& [name, size] : mangled)
    for (const char* prefix : {"_ZNSt", "_ZNKSt", "_ZSt", "_ZN9__gnu_cxx", "_ZNK9__gnu_cxx", "_ZZNSt", "_ZZNKSt",
                               "_ZGVZNSt", "_ZTVSt", "_ZTISt", "_ZTSSt", "_ZTVNSt", "_ZTINSt", "_ZTSNSt"})
      if (name.rfind(prefix, 0) == 0) standard.push_back(Demangle(name.c_str()));
  EXPECT_EQ(standard, std::vector<std::string>{});
}

TEST_F(LibrarySymbols, PerContainerExportsAndTheirLayout) {
  void* lib = dlopen(TARVOS_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(lib, nullptr) << dlerror();
  std::ifstream maps("/proc/self/maps");
  std::string mapsText((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
  auto writable = [&](const void* p) {
    std::istringstream lines(mapsText);
    for (std::string line; std::getline(lines, line);) {
      unsigned long lo = 0, hi = 0;
      char perms[5] = {};
      if (std::sscanf(line.c_str(), "%lx-%lx %4s", &lo, &hi, perms) == 3 && lo <= reinterpret_cast<unsigned long>(p) &&
          reinterpret_cast<unsigned long>(p) < hi)
        return perms[1] == 'w';
    }
    return false;
  };
  for (const std::string& name : RegistryNames()) {
    SCOPED_TRACE(name);
    for (const std::string& symbol : {name + "Factory", name + "PropertyInfo", "_Compatibility" + name, "_JacData" + name})
      EXPECT_TRUE(Has(symbol)) << symbol;
    EXPECT_EQ(s_symbols["_Compatibility" + name], 4u);
    EXPECT_EQ(s_symbols["_JacData" + name], 220u);
    auto* compat = static_cast<const char*>(dlsym(lib, ("_Compatibility" + name).c_str()));
    auto* jac = static_cast<const char*>(dlsym(lib, ("_JacData" + name).c_str()));
    ASSERT_TRUE(compat && jac);
    // The 55 integers follow the compatibility integer directly, both on 8-byte boundaries.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(compat) % 8, 0u);
    EXPECT_EQ(jac - compat, 8);
    int six = 0;
    std::memcpy(&six, compat, sizeof six);
    EXPECT_EQ(six, 6);
    int data[55];
    std::memcpy(data, jac, sizeof data);
    for (int x : data) EXPECT_EQ(x, 0);
    // The property-information block is the host's to write.
    auto* info = reinterpret_cast<int* (*)()>(dlsym(lib, (name + "PropertyInfo").c_str()));
    ASSERT_NE(info, nullptr);
    int* block = info();
    EXPECT_EQ(block, info());
    EXPECT_EQ(*block, 0);
    ASSERT_TRUE(writable(block));
    *block = 17;
    EXPECT_EQ(*info(), 17);
    *block = 0;
  }
  dlclose(lib);
}

// Counting makes its procedure objects on the stack: it takes nothing from the runtime's
// allocator, so an allocator that fails cannot fail it.
class Counting : public LeakGuarded {};

TEST_F(Counting, TakesNothingFromTheAllocator) {
  ModelLibrary lib(TARVOS_LIBRARY);
  for (const std::string& name : RegistryNames()) {
    if (!RunsAlone(name)) continue;
    SCOPED_TRACE(name);
    // Assigned as the host assigns, over the whole tree: a held domain or distribution sizes its
    // own node values, which its holder's equations reach.
    RunOptions alone;
    for (const auto& [path, value] : RunAloneSettings(name)) alone.settings.push_back({path, value});
    HostRun host(lib.Create(name), std::move(alone));
    host.Assign();
    VQ_ModelType* m = &host.Top();
    EXPECT_GE(m->SetUpEquations(), 0);  // the host makes the default objects of unbound externals here
    const long before = vq_alloc::Allocations();
    const int counted = m->SetUpEquations();
    EXPECT_GE(counted, 0);
    EXPECT_EQ(vq_alloc::Allocations(), before);
    EXPECT_EQ(WithAllocationFailing(1, [&] { return m->SetUpEquations(); }), counted);
    EXPECT_TRUE(m->Errors().empty()) << ::testing::PrintToString(m->Errors());
  }
  // Building allocates each procedure object and fails, naming the call, when it cannot.
  VQ_PSV_SIMPLE s;
  CountOnly(s);
  EXPECT_LT(WithAllocationFailing(1, [&] { return BuildOnly(s); }), 0);
  EXPECT_TRUE(ErrorMentions(s, "no memory for the procedure object of DP_Limited")) << ::testing::PrintToString(s.Errors());
}

// The readers each pass uses: assignments and counting read v(), building reads fv().
class Readers : public LeakGuarded {};

struct Reads {
  VQ_ReadCounts assigning, counting, building;
};

Reads ReadsOf(VQ_ModelType& m) {
  Reads r;
  m.SetDims();
  vq_runtime::BeginRound();
  vq_runtime::g_readCounts = &r.assigning;
  m.ExecuteAssignments(1, 0);
  vq_runtime::g_readCounts = &r.counting;
  const int counted = m.SetUpEquations();
  vq_runtime::g_readCounts = &r.building;
  const int built = BuildOnly(m);
  vq_runtime::g_readCounts = nullptr;
  EXPECT_EQ(counted, built) << ::testing::PrintToString(m.Errors());
  return r;
}

TEST_F(Readers, CountingAndAssignmentsReadVBuildingReadsFv) {
  struct Case {
    const char* name;
    std::unique_ptr<VQ_GENERICMODEL> model;
  };
  std::vector<Case> cases;
  cases.push_back({"FIRECALCS", std::make_unique<VQ_FIRECALCS>()});
  cases.push_back({"BBH", std::make_unique<VQ_BBH>()});
  auto sw = std::make_unique<VQ_PSV_SW>();
  sw->ComponentList().SetComponents({"A", "B"});  // the procedures' composition arguments
  cases.push_back({"PSV_SW", std::move(sw)});
  auto specvolc = std::make_unique<VQ_PSV_SPECVOLC>();
  {
    // Three phases, true components and polymer: the loops over components, segments and flashes.
    VQ_Value vll("Vapor-Liquid-Liquid", 0u), yes("Yes", 0u);
    specvolc->VALIDPHASES.VALUE().Assign(&vll);
    specvolc->TRUECOMPS.VALUE().Assign(&yes);
    specvolc->POLYMERPROP.VALUE().Assign(&yes);
    specvolc->ComponentList().SetComponents({"A", "B"});
  }
  cases.push_back({"PSV_SPECVOLC", std::move(specvolc)});
  // The throat flashes' ties: three phases with polymer data, and the electrolyte flash.
  auto hff = std::make_unique<VQ_PSV_HFF>();
  auto hemd = std::make_unique<VQ_PSV_HEMD>();
  {
    VQ_Value vll("Vapor-Liquid-Liquid", 0u), yes("Yes", 0u);
    hff->VALIDPHASES.VALUE().Assign(&vll);
    hff->POLYMERPROP.VALUE().Assign(&yes);
    hff->ComponentList().SetComponents({"A", "B"});
    hemd->TRUECOMPS.VALUE().Assign(&yes);
    hemd->ComponentList().SetComponents({"A", "B"});
  }
  cases.push_back({"PSV_HFF", std::move(hff)});
  cases.push_back({"PSV_HEMD", std::move(hemd)});
  // The holders of the fit: their ties to it and its own ties.
  auto hems = std::make_unique<VQ_PSV_HEMS>();
  auto diener = std::make_unique<VQ_PSV_DIENER>();
  {
    VQ_Value vll("Vapor-Liquid-Liquid", 0u), yes("Yes", 0u);
    hems->VALIDPHASES.VALUE().Assign(&vll);
    hems->POLYMERPROP.VALUE().Assign(&yes);
    hems->ComponentList().SetComponents({"A", "B"});
    diener->TRUECOMPS.VALUE().Assign(&yes);
    diener->ComponentList().SetComponents({"A", "B"});
  }
  cases.push_back({"PSV_HEMS", std::move(hems)});
  cases.push_back({"PSV_DIENER", std::move(diener)});
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reads r = ReadsOf(*c.model);
    EXPECT_GT(r.assigning.v, 0);
    EXPECT_EQ(r.assigning.fv, 0);
    EXPECT_GT(r.counting.v, 0);
    EXPECT_EQ(r.counting.fv, 0);
    EXPECT_GT(r.building.fv, 0);
    EXPECT_EQ(r.building.v, 0);
  }
}

// An array of containers comes from the runtime's allocator and goes back to it.
TEST(ContainerArrays, AreMadeAndFreedOnTheRuntimesHeap) {
  const long live = vq_alloc::LiveBlocks();
  vq_alloc::FailAllocationAfter(1);
  EXPECT_EQ(new VQ_PSV_SIMPLE[3], nullptr);  // nothing is constructed without the block
  vq_alloc::FailAllocationAfter(0);
  EXPECT_EQ(vq_alloc::LiveBlocks(), live);
  const long before = vq_alloc::Allocations();
  VQ_PSV_SIMPLE* three = new VQ_PSV_SIMPLE[3];
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(vq_alloc::Allocations(), before + 1);
  EXPECT_EQ(three[2].Properties().size(), 10u);  // each element built with its flag set
  delete[] three;
  vq_runtime::ResetSimulation();
  EXPECT_EQ(vq_alloc::LiveBlocks(), live);
}

}  // namespace library_test
}  // namespace
