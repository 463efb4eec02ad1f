// The procedure-library loader. A declaration names its library and its entry point; the loader
// maps only the known library names to files in the runtime's own directory, so no parameter
// value and no environment variable decides where code is loaded from.
#include <dlfcn.h>

#include <cctype>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "vq_procedure.h"

namespace vq_procloader {
namespace {
constexpr const char* kEntryPrefix = "WV55IF_";
constexpr std::size_t kMaxEntryStem = 64;

struct Library {
  const char* names[2];     // the spellings a declaration may use
  const char* defaultFile;
  std::string file;         // the file in use; a test may put its own in place
};

// Loaded files stay loaded: procedure objects keep entry points into them.
struct Loaded {
  std::string file;
  void* handle;
};
std::vector<Loaded> g_loaded;

Library g_libraries[] = {
    {{"Kelbrin", nullptr}, "libKelbrinProcs.so", "libKelbrinProcs.so"},
    {{"Tarvos", "tarvos"}, "libTarvosProcs.so", "libTarvosProcs.so"},
};
std::mutex g_mutex;

int Find(const char* name) {
  if (!name) return -1;
  for (int i = 0; i < static_cast<int>(std::size(g_libraries)); ++i)
    for (const char* n : g_libraries[i].names)
      if (n && std::strcmp(n, name) == 0) return i;
  return -1;
}

// The directory this runtime library was loaded from, with its closing slash.
const std::string& Directory() {
  static const std::string dir = [] {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&Find), &info) && info.dli_fname) {
      std::string self = info.dli_fname;
      auto slash = self.rfind('/');
      if (slash != std::string::npos) return self.substr(0, slash + 1);
    }
    return std::string("./");
  }();
  return dir;
}

bool PlainFileName(const char* f) {
  if (!f || !*f || *f == '.') return false;
  std::size_t n = std::strlen(f);
  if (n > 128 || n < 4 || std::strcmp(f + n - 3, ".so") != 0) return false;
  for (const char* c = f; *c; ++c)
    if (!std::isalnum(static_cast<unsigned char>(*c)) && *c != '_' && *c != '.' && *c != '-') return false;
  return true;
}

void* Open(const std::string& file) {
  for (const Loaded& l : g_loaded)
    if (l.file == file) return l.handle;
  void* handle = dlopen((Directory() + file).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle) g_loaded.push_back({file, handle});
  return handle;
}
}  // namespace

bool WellFormedEntryName(const char* entry) {
  std::size_t prefix = std::strlen(kEntryPrefix);
  if (!entry || std::strncmp(entry, kEntryPrefix, prefix) != 0) return false;
  std::size_t stem = std::strlen(entry + prefix);
  if (stem == 0 || stem > kMaxEntryStem) return false;
  for (const char* c = entry + prefix; *c; ++c)
    if (!std::isalnum(static_cast<unsigned char>(*c)) && *c != '_') return false;
  return true;
}

int Resolve(const char* library, const char* entry, DLLFunction& out) {
  int row = Find(library);
  if (row < 0) return VQ_PROC_UNKNOWN_LIBRARY;
  if (!WellFormedEntryName(entry)) return VQ_PROC_BAD_ENTRY_NAME;
  std::lock_guard<std::mutex> lock(g_mutex);
  void* handle = Open(g_libraries[row].file);
  if (!handle) return VQ_PROC_LIBRARY_NOT_LOADED;
  void* symbol = dlsym(handle, entry);
  if (!symbol) return VQ_PROC_NO_ENTRY;
  // A library that declares no level serves level 1.
  auto level = reinterpret_cast<int (*)()>(dlsym(handle, "ProcedureLibraryLevel"));
  out.entry = reinterpret_cast<VQ_ProcedureEntry>(symbol);
  out.level = level ? level() : 1;
  return 0;
}

bool UseLibraryFile(const char* library, const char* fileName) {
  int row = Find(library);
  if (row < 0 || !PlainFileName(fileName)) return false;
  std::lock_guard<std::mutex> lock(g_mutex);
  g_libraries[row].file = fileName;
  return true;
}

void RestoreLibraryFiles() {
  std::lock_guard<std::mutex> lock(g_mutex);
  for (Library& lib : g_libraries) lib.file = lib.defaultFile;
}

}  // namespace vq_procloader
