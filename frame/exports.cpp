#include "registry.h"

#include <cstring>

static const char* const kNames[] = {
#define X(NAME, CLASS, HEADER) #NAME,
#include "models/registry.def"
#undef X
    nullptr};

const char* const* TarvosContainerNames(int* count) { return vq_frame::CountedNames(kNames, count); }

namespace {
// The host reads this text as the library's XML content; Linux has no resource section, so it is
// exported as data of exactly its 99 bytes.
constexpr char kXml[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<ZQLExpDLLRscContent>\r\n"
    "  </Model>\r\n"
    "</ZQLExpDLLRscContent>\r\n";
static_assert(sizeof kXml - 1 == 99, "the XML resource is 99 bytes");

struct VersionEntry {
  const char* key;
  const char* value;
};
constexpr VersionEntry kVersion[] = {
    {"FileVersion", "34, 0, 0, 106"},  {"ProductVersion", "34, 0, 0, 0"},
    {"FileDescription", "Tarvos340_1"}, {"InternalName", "Tarvos340_1"},
    {"ProductName", "Tarvos340_1"},     {"OriginalFilename", "Tarvos340_1.dll"},
    {"CompanyName", ""},                {"LegalTrademarks", ""},
    {"PrivateBuild", ""},               {"SpecialBuild", ""},
};
}  // namespace

const char* TarvosVersionText(const char* key) {
  if (!key) return nullptr;
  for (const auto& e : kVersion)
    if (std::strcmp(e.key, key) == 0) return e.value;
  return nullptr;
}

const char* TarvosXmlResource(unsigned int* size) {
  if (size) *size = sizeof kXml - 1;
  return kXml;
}
