// Memory that runs out, wherever in a run it does, ends the run with a status and a reason: the
// runtime's allocator that gives null is met as memory run out, and what was made goes back whole;
// under every address-space cap the driver exits 0 with the whole document, 1 with part of one, or
// 3 with none, and never dies by a signal.
#include <elf.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "driver_support.h"
#include "host.h"
#include "vq_alloc.h"
#include "vq_matrix.h"

namespace {
namespace memory_test {

using driver_support::Lot;
using driver_support::Result;
using driver_support::RunDriver;

struct Command {
  const char* name;
  std::vector<std::string> args;
};

std::string Connections(int n) {
  std::string set = "IN_F.ConnectionSet=";
  for (int k = 1; k <= n; ++k) set += (k > 1 ? ",S" : "S") + std::to_string(k);
  return set;
}

// Runs that take the memory in many places: the arrays of sub-models a set sizes, the weighing of
// an element class, a multiport's thousands of ports, each in text and in JSON.
std::vector<Command> Commands() {
  const std::vector<Command> runs{
      {"MKALORSTREAM", {"run", "MKALORSTREAM", "--components", "A,B", "--set", "NZ=300"}},
      {"STRIPPER", {"run", "STRIPPER", "--set", "NSTAGE=300"}},
      {"REACTORBASE2", {"run", "REACTORBASE2", "--set", Connections(2000)}},
  };
  std::vector<Command> all;
  for (const Command& c : runs) {
    all.push_back(c);
    all.push_back(c);
    all.back().args.push_back("--json");
  }
  return all;
}

// Wherever in a run the runtime's allocator has nothing (the factory's block, a sub-model's, a
// sample weighed for its class, a port of a multiport), the run ends as memory run out or says it
// had no memory, and giving the container back frees every block the run took: a null that reached
// a use would crash here, and one taken for another fault would end the run with that fault's line.
TEST(MemoryRunOut, TheAllocatorsNullAnywhereInARunIsMemoryRunOut) {
  const ModelLibrary lib(TARVOS_LIBRARY);
  struct Case {
    const char* container;
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<std::string> components;
  };
  const std::string ports = Connections(12).substr(std::string("IN_F.ConnectionSet=").size());
  const std::vector<Case> cases{
      {"MKALORSTREAM", {{"NZ", "3"}}, {"A", "B"}},
      {"STRIPPER", {{"NSTAGE", "3"}}, {}},
      {"REACTORBASE2", {{"IN_F.ConnectionSet", ports}}, {}},
  };
  // Some hundreds of the run's allocations, spread over all of them, each failed in a run of its own.
  constexpr long kFailed = 150;
  for (const Case& c : cases) {
    auto drive = [&] {
      RunOptions options;
      options.container = c.container;
      for (const auto& [path, value] : c.settings) options.settings.push_back({path, value});
      options.components = c.components;
      options.haveComponents = !c.components.empty();
      HostRun host(lib.Create(c.container), std::move(options));
      host.Drive();
      return host.Errors();
    };
    ASSERT_EQ(drive(), std::vector<std::string>{}) << c.container;  // the classes are weighed once, here
    const long live = vq_alloc::LiveBlocks(), before = vq_alloc::Allocations();
    ASSERT_EQ(drive(), std::vector<std::string>{}) << c.container;
    const long allocations = vq_alloc::Allocations() - before;
    ASSERT_EQ(vq_alloc::LiveBlocks(), live) << c.container;
    const long step = std::max(1L, allocations / kFailed);
    for (long n = 1; n <= allocations; n += step) {
      const std::string at = std::string(c.container) + ": allocation " + std::to_string(n) + " of " +
                             std::to_string(allocations);
      vq_alloc::FailAllocationAfter(n);
      try {
        // A run may go on: a binding tried again later, or a procedure call the container reports
        // unbuilt for want of memory, as a container does.
        const std::vector<std::string> errors = drive();
        for (const std::string& e : errors)
          EXPECT_NE(e.find("no memory"), std::string::npos) << at << " failed as another fault: " << e;
      } catch (const std::bad_alloc&) {
      } catch (const std::exception& e) {
        ADD_FAILURE() << at << " failed as another fault: " << e.what();
      }
      vq_alloc::FailAllocationAfter(0);
      EXPECT_EQ(vq_alloc::LiveBlocks(), live) << at;
    }
  }
}

// The weighing of an element class makes samples of it: one the allocator could not make is memory
// run out, not a weight, so that a later weighing, with the memory, weighs the class.
TEST(MemoryRunOut, ASampleThatCannotBeMadeIsMemoryRunOut) {
  EXPECT_THROW(VQ_WeighSamples([]() -> VQ_Type* { return nullptr; }), std::bad_alloc);
}

class MemoryLadder : public ::testing::TestWithParam<Command> {};

// Caps a page apart differ by nothing a run can see; the bisection stops at sixteen pages.
constexpr rlim_t kFinest = 64 * 1024;
constexpr int kRungs = 40;

TEST_P(MemoryLadder, EveryCapEndsTheRunWithAStatusNeverASignal) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer's shadow takes more address space than any cap here leaves";
#endif
  const Command& command = GetParam();
  std::vector<std::string> args{"--library", TARVOS_LIBRARY};
  args.insert(args.end(), command.args.begin(), command.args.end());
  const std::string out = ::testing::TempDir() + "tarvos_ladder_" + std::to_string(getpid()) + ".out";
  const Result whole = RunDriver(args, out);
  ASSERT_EQ(whole.status, 0) << whole.err;
  const auto wholeSize = std::filesystem::file_size(out);

  // One run under a cap, judged by what it left: the document whole, a part of it, or none.
  auto judge = [&](rlim_t cap) {
    Lot lot;
    lot.addressSpace = cap;
    const Result r = RunDriver(args, out, lot);
    const auto size = std::filesystem::file_size(out);
    const std::string at = " under a cap of " + std::to_string(cap / 1024) + " KB";
    EXPECT_EQ(r.signal, 0) << "killed by signal " << r.signal << at;
    if (r.status == 0) {
      EXPECT_EQ(size, wholeSize) << at;
      EXPECT_EQ(r.err, "") << at;
    } else if (r.status == 1) {
      EXPECT_EQ(r.err, "tarvos: the output is incomplete: out of memory\n") << at;
      EXPECT_GT(size, 0u) << at;
      EXPECT_LT(size, wholeSize) << at;
    } else if (r.status == 3) {
      EXPECT_EQ(size, 0u) << at << ": " << r.err;
      // Too little to map the library is said so; anything later is the memory run out.
      if (r.err.rfind("tarvos: cannot load ", 0) != 0) {
        EXPECT_EQ(r.err, "tarvos: out of memory\n") << at;
      }
    } else if (r.status != 127) {  // 127: the dynamic loader could not start the driver at all
      ADD_FAILURE() << "exit status " << r.status << at << ": " << r.err;
    }
    return r;
  };
  // The least cap under which `holds`, between one under which it does not and one under which it
  // does; the one above is found by doubling from below, so that few runs are the whole command's.
  auto least = [&](rlim_t below, auto holds) {
    rlim_t above = below;
    do {
      below = above;
      above *= 2;
    } while (!holds(judge(above)) && above < (rlim_t{1} << 34));
    while (above - below > kFinest) {
      const rlim_t cap = below + (above - below) / 2;
      (holds(judge(cap)) ? above : below) = cap;
    }
    return above;
  };
  // The loader's band: caps under which the dynamic loader cannot map the driver and its libraries
  // and exits 127 before main. Above it the loader works for the driver's dlopen, whose failures the
  // driver says; it ends the process there only for want of memory for its table of unique symbols
  // (a library that had them ended a Debug build's runs so at caps three times the band's top), and
  // the library has none.
  const rlim_t loads = least(rlim_t{1} << 20, [](const Result& r) { return r.status != 127; });
  const rlim_t runs = least(loads, [](const Result& r) { return r.status == 0; });
  ASSERT_LT(loads, runs);
  for (int k = 0; k < kRungs; ++k) {
    const Result r = judge(loads + (runs - loads) * static_cast<rlim_t>(k) / kRungs);
    EXPECT_NE(r.status, 127) << "the driver started under " << loads / 1024 << " KB";
  }
  std::filesystem::remove(out);
}

// The address space an ELF file's loadable segments take once mapped, page by page, and the
// program interpreter it names; 0 where the file cannot be read as one.
struct Mapped {
  rlim_t bytes = 0;
  std::string interpreter;
};
Mapped MappedBy(const std::string& path) {
  Mapped m;
  std::ifstream in(path, std::ios::binary);
  Elf64_Ehdr header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_phentsize != sizeof(Elf64_Phdr))
    return m;
  const rlim_t page = static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
  for (unsigned k = 0; k < header.e_phnum; ++k) {
    Elf64_Phdr segment{};
    in.seekg(static_cast<std::streamoff>(header.e_phoff + k * sizeof segment));
    if (!in.read(reinterpret_cast<char*>(&segment), sizeof segment)) return Mapped{};
    if (segment.p_type == PT_LOAD) {
      const rlim_t first = segment.p_vaddr / page * page;
      const rlim_t end = (segment.p_vaddr + segment.p_memsz + page - 1) / page * page;
      m.bytes += end - first;
    } else if (segment.p_type == PT_INTERP && segment.p_filesz > 1) {
      std::string name(segment.p_filesz - 1, '\0');  // without its terminating null
      in.seekg(static_cast<std::streamoff>(segment.p_offset));
      if (!in.read(name.data(), static_cast<std::streamsize>(name.size()))) return Mapped{};
      m.interpreter = name;
    }
  }
  return m;
}

// Below the caps that the dynamic loader refuses (127, with its line) the kernel cannot even map the
// program and its stack, and ends it by SIGSEGV before any code of the driver or the loader runs.
// That band lies below what the kernel maps before the loader runs: the driver's segments and the
// loader's, which differ from build to build (a Debug driver is twice a Release one), the stack it
// sets up and the kernel's own pages, here a generous half megabyte.
TEST(MemoryBelowTheLoader, OnlyTheKernelEndsTheDriverBySignalAndOnlyBelowTheLoader) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer's shadow takes more address space than any cap here leaves";
#endif
  const Mapped driver = MappedBy(TARVOS_DRIVER);
  ASSERT_GT(driver.bytes, 0u) << TARVOS_DRIVER << " is no ELF file this test reads";
  ASSERT_FALSE(driver.interpreter.empty()) << TARVOS_DRIVER << " names no program interpreter";
  const Mapped loader = MappedBy(driver.interpreter);
  ASSERT_GT(loader.bytes, 0u) << driver.interpreter << " is no ELF file this test reads";
  constexpr rlim_t kStep = 64 * 1024, kKernelAndStack = 512 * 1024;
  const rlim_t band = driver.bytes + loader.bytes + kKernelAndStack;
  const rlim_t top = std::max<rlim_t>(3 * 1024 * 1024, 2 * band);
  rlim_t highestSignal = 0, lowestLoader = top;
  for (rlim_t cap = kStep; cap <= top; cap += kStep) {
    Lot lot;
    lot.addressSpace = cap;
    const Result r = RunDriver({"--library", TARVOS_LIBRARY, "list"}, "", lot);
    const std::string at = " under a cap of " + std::to_string(cap / 1024) + " KB";
    if (r.signal) {
      EXPECT_EQ(r.signal, SIGSEGV) << at;
      EXPECT_EQ(r.out + r.err, "") << at << ": something ran";
      highestSignal = std::max(highestSignal, cap);
    } else {
      EXPECT_EQ(r.status, 127) << at << ": " << r.err;
      EXPECT_NE(r.err.find("error while loading shared libraries"), std::string::npos) << at << ": " << r.err;
      lowestLoader = std::min(lowestLoader, cap);
    }
  }
  EXPECT_GT(highestSignal, 0u) << "no cap was below the kernel's band";
  EXPECT_LT(highestSignal, lowestLoader) << "a signal above a cap the loader spoke under";
  EXPECT_LE(highestSignal, band) << "the kernel's band is past what it maps before the loader runs: the driver's "
                                 << driver.bytes / 1024 << " KB, the loader's " << loader.bytes / 1024
                                 << " KB and " << kKernelAndStack / 1024 << " KB";
}

INSTANTIATE_TEST_SUITE_P(Caps, MemoryLadder, ::testing::ValuesIn(Commands()),
                         [](const ::testing::TestParamInfo<Command>& info) {
                           return std::string(info.param.name) + (info.param.args.back() == "--json" ? "Json" : "Text");
                         });

}  // namespace memory_test
}  // namespace
