// Memory that runs out, wherever in a run it does, ends the run with a status and a reason: under
// every address-space cap the driver exits 0 with the whole document, 1 with part of one, or 3 with
// none, and never dies by a signal. The caps are a ladder between the least that loads the driver
// and the least that runs the command, both found by bisection here, on whatever machine this runs.
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "driver_support.h"

namespace {
namespace memory_ladder_test {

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
  auto least = [&](auto holds) {
    rlim_t below = rlim_t{1} << 20, above = rlim_t{1} << 31;
    while (above - below > kFinest) {
      const rlim_t cap = below + (above - below) / 2;
      (holds(judge(cap)) ? above : below) = cap;
    }
    return above;
  };
  const rlim_t loads = least([](const Result& r) { return r.status != 127; });
  const rlim_t runs = least([](const Result& r) { return r.status == 0; });
  ASSERT_LT(loads, runs);
  for (int k = 0; k < kRungs; ++k) {
    const Result r = judge(loads + (runs - loads) * static_cast<rlim_t>(k) / kRungs);
    EXPECT_NE(r.status, 127) << "the driver started under " << loads / 1024 << " KB";
  }
  std::filesystem::remove(out);
}

INSTANTIATE_TEST_SUITE_P(Caps, MemoryLadder, ::testing::ValuesIn(Commands()),
                         [](const ::testing::TestParamInfo<Command>& info) {
                           return std::string(info.param.name) + (info.param.args.back() == "--json" ? "Json" : "Text");
                         });

}  // namespace memory_ladder_test
}  // namespace
