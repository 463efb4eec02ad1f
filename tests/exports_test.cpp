/*
 * Tests two shared libraries from the outside, once through the symbols they export and once
 * through the command-line driver. Library opens a file and turns a symbol name into a typed
 * pointer, which the Exports tests then call or read. RunDriver starts the driver in a shell and
 * packs its exit status and both output streams into a Result, which the Driver tests compare with
 * plain text or parsed JSON. The rows generated from registry.def are the expected list for both
 * routes.
 */
#include <dlfcn.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "zqlexp.h"

namespace {
namespace exports_test {

class Library {
 public:
  // RTLD_NOW resolves the undefined symbols at load, so a function that cannot be linked shows up
  // in Loaded() and not at a later call. RTLD_LOCAL keeps the exports out of the lookup scope of
  // libraries loaded afterwards.
  explicit Library(const char* path) : m_handle(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {}
  ~Library() {
    if (m_handle) dlclose(m_handle);
  }
  bool Loaded() const { return m_handle != nullptr; }
  // F is the type of the symbol itself, not of a pointer to it: a function type gives a callable
  // pointer, const int gives a pointer to data, and void serves when only presence matters. A name
  // that is not exported gives null. Pointers obtained here must not be used after the Library is
  // destroyed.
  template <class F>
  F* Get(const char* name) const {
    return reinterpret_cast<F*>(dlsym(m_handle, name));
  }

 private:
  void* m_handle;
};

// The fixture library's rows, in the registry's order: what it exports and lists.
const std::vector<std::string> kFixtureRows = {
#define X(NAME, CLASS, HEADER) #NAME,
#include "fixture/models/registry.def"
#undef X
};

TEST(Exports, ModelLibraryCarriesItsResourceAndVersionTexts) {
  Library lib(TARVOS_LIBRARY);
  ASSERT_TRUE(lib.Loaded()) << dlerror();
  auto* xml = lib.Get<const char*(unsigned int*)>("TarvosXmlResource");
  ASSERT_NE(xml, nullptr);
  unsigned int size = 0;
  std::string text(xml(&size));
  // The size leaves out the terminating zero: the four lines, each with its two line-end
  // characters, take 40 + 23 + 12 + 24 = 99.
  EXPECT_EQ(size, 99u);
  EXPECT_EQ(text,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ZQLExpDLLRscContent>\r\n  </Model>\r\n"
            "</ZQLExpDLLRscContent>\r\n");
  auto* version = lib.Get<const char*(const char*)>("TarvosVersionText");
  ASSERT_NE(version, nullptr);
  EXPECT_STREQ(version("FileVersion"), "34, 0, 0, 106");
  EXPECT_STREQ(version("ProductVersion"), "34, 0, 0, 0");
  EXPECT_STREQ(version("OriginalFilename"), "Tarvos340_1.dll");
  EXPECT_STREQ(version("CompanyName"), "");
  // A key that the library does not list gives null, and so does a null key.
  EXPECT_EQ(version("Comments"), nullptr);
  EXPECT_EQ(version(nullptr), nullptr);
  EXPECT_NE(lib.Get<void>("TarvosContainerNames"), nullptr);
}

TEST(Exports, EveryRegisteredContainerHasItsFourExports) {
  Library lib(TARVOS_FIXTURE_LIBRARY);
  ASSERT_TRUE(lib.Loaded()) << dlerror();
  auto* names = lib.Get<const char* const*(int*)>("TarvosContainerNames");
  ASSERT_NE(names, nullptr);
  int n = 0;
  const char* const* list = names(&n);
  // The comparison covers order as well as content, and it stops the test on a mismatch because
  // the loop builds its symbol names from this list.
  ASSERT_EQ(std::vector<std::string>(list, list + n), kFixtureRows);
  for (int i = 0; i < n; ++i) {
    std::string name = list[i];
    // A row X must export XFactory, XPropertyInfo, _CompatibilityX and _JacDataX. The joined
    // string is a temporary that lives until the lookup has returned.
    auto* factory = lib.Get<VQ_Container*()>((name + "Factory").c_str());
    auto* info = lib.Get<int*()>((name + "PropertyInfo").c_str());
    auto* compat = lib.Get<const int>(("_Compatibility" + name).c_str());
    auto* jac = lib.Get<const int>(("_JacData" + name).c_str());
    ASSERT_TRUE(factory && info && compat && jac) << name;
    EXPECT_EQ(*compat, 6) << name;
    // Eight-byte alignment is more than an int needs on the usual platforms, so the type alone
    // would not ensure it.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(compat) % 8, 0u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(jac) % 8, 0u);
    // Two calls must return the same address, not a new array each time.
    EXPECT_EQ(info(), info()) << name;
    EXPECT_EQ(*info(), 0) << name;

    // The baseline is taken before the factory runs, so that both the normal life of the object
    // and the failed creation below can be measured against it.
    long live = vq_alloc::LiveBlocks();
    VQ_Container* c = factory();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->RefCount(), 1);
    EXPECT_TRUE(c->ContainerDerivesFrom(c->VQ_DefaultDESCRIPTION()));
    EXPECT_EQ(c->Release(), 0u);
    EXPECT_EQ(vq_alloc::LiveBlocks(), live) << name;

    // The next allocation is the one that fails. The factory must then return null and leave no
    // block behind.
    vq_alloc::FailAllocationAfter(1);
    EXPECT_EQ(factory(), nullptr) << name;
    EXPECT_EQ(vq_alloc::LiveBlocks(), live) << name;
  }
  EXPECT_EQ(lib.Get<void>("FIXPORTFactory"), nullptr);  // ports have no factory
}

struct Result {
  int status;
  std::string out, err;
};

// The arguments pass through the shell unquoted, so a caller must quote characters such as
// parentheses itself, as the IN_F(1) case does.
Result RunDriver(const std::string& args) {
  // ctest runs tests in parallel processes: every call writes files of its own.
  static int calls = 0;
  // The process id separates parallel processes and the counter separates calls within one:
  // process 4242 uses tarvos_4242_1, then tarvos_4242_2.
  std::string stem = ::testing::TempDir() + "tarvos_" + std::to_string(getpid()) + "_" + std::to_string(++calls);
  std::string out = stem + ".out", err = stem + ".err";
  std::string cmd = std::string(TARVOS_DRIVER) + " " + args + " >" + out + " 2>" + err;
  int raw = std::system(cmd.c_str());
  auto slurp = [](const std::string& f) {
    std::ifstream in(f);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  // std::system returns a wait status that has to be decoded, and -1 stands for a shell that did
  // not exit normally. Both files are read here, before they are removed.
  Result r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
  std::remove(out.c_str());
  std::remove(err.c_str());
  return r;
}

const std::string kFixture = std::string("--library ") + TARVOS_FIXTURE_LIBRARY;

TEST(Driver, ListsTheRegistry) {
  Result r = RunDriver(kFixture + " list");
  EXPECT_EQ(r.status, 0) << r.err;
  std::string rows;
  for (const std::string& name : kFixtureRows) rows += name + "\n";
  EXPECT_EQ(r.out, rows);
}

TEST(Driver, RunPrintsTheContractJson) {
  Result r = RunDriver(kFixture + " run FIXDERIVED --json --set MODE=global --set FLUX.SPEC=Fixed");
  ASSERT_EQ(r.status, 0) << r.err;
  auto j = nlohmann::json::parse(r.out);
  for (const char* key : {"container", "identity", "members", "assignments", "equations", "conditionals", "counts"})
    EXPECT_TRUE(j.contains(key)) << key;
  EXPECT_EQ(j["container"], "FIXDERIVED");
  EXPECT_EQ(j["identity"], "Model FIXDERIVED\tV8.8");
  // Members are listed by position, so a member registered ahead of PDROPC would shift this index
  // and the next.
  const auto& member = j["members"][2];
  EXPECT_EQ(member["name"], "PDROPC");
  EXPECT_EQ(member["kind"], "variable");
  EXPECT_EQ(member["type"], "VQ_PRESS_DROP");
  EXPECT_EQ(member["description"], "Limited pressure drop");
  EXPECT_EQ(member["direction"], 0);
  EXPECT_EQ(j["members"][3]["description"], nullptr);
  const nlohmann::json* massflux = nullptr;
  bool sawDer = false, sawProc = false;
  for (const auto& e : j["equations"]) {
    if (e["name"] == "MassFlux") massflux = &e;
    // The key of a token tells its kind, and the flags gather over the tokens of every equation
    // because no particular equation has to hold a der or a proc.
    for (const auto& t : e["tokens"]) {
      sawDer |= t.contains("der");
      sawProc |= t.contains("proc");
    }
    if (e["name"] == "DP_Limited") {
      EXPECT_EQ(e["suffix"], "[1]");
    }
  }
  ASSERT_NE(massflux, nullptr);
  EXPECT_EQ((*massflux)["tokens"].size(), 21u);
  EXPECT_EQ((*massflux)["tokens"][3], (nlohmann::json{{"var", "FLUX"}}));
  EXPECT_EQ((*massflux)["tokens"][10], (nlohmann::json{{"real", 2.0}}));
  EXPECT_EQ((*massflux)["suffix"], nullptr);
  EXPECT_TRUE(sawDer);
  EXPECT_TRUE(sawProc);
  EXPECT_EQ(j["conditionals"][0]["label"], "VQ_If1");
  EXPECT_EQ(j["conditionals"][0]["condition"][0], (nlohmann::json{{"op", 12}}));
  // The user's option beat the model's default, so the other branch of the decision was taken.
  bool eq4 = false;
  for (const auto& e : j["equations"]) eq4 |= e["name"] == "VQ_Eqn4";
  EXPECT_TRUE(eq4);
  EXPECT_EQ(j["counts"]["equations"], 15);
  EXPECT_GT(j["counts"]["nonzeros"], 0);
  bool sawPass = false;
  for (const auto& a : j["assignments"]) sawPass |= a["pass"] == 1;
  EXPECT_TRUE(sawPass);
}

// Whatever is wrong with the input, the driver must exit with 2 and write a single line that
// starts with its own name. SPEC is refused on MODE here, though the run above accepts it on FLUX.
TEST(Driver, BadInputIsOneLineAndStatusTwo) {
  const char* cases[] = {
      "run NOSUCH",
      "run FIXBASE --set NOSUCH=1",
      "run FIXBASE --set FLUX=abc",
      "run FIXBASE --set POINTS=1,x",
      "run FIXBASE --set MODE.SPEC=Fixed",
      "run FIXBASE --set FLUX",
      "run FIXDERIVED --set 'IN_F(1).T=3'",
  };
  for (const char* c : cases) {
    Result r = RunDriver(kFixture + " " + c);
    EXPECT_EQ(r.status, 2) << c << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c << ": " << r.err;
    EXPECT_EQ(r.err.rfind("tarvos: ", 0), 0u) << c << ": " << r.err;
  }
  Result missing = RunDriver("--library /nonexistent/libX.so list");
  EXPECT_EQ(missing.status, 2);
}

}  // namespace exports_test
}  // namespace
