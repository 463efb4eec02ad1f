// What a refusal of many names throws: a name refused is a line, not an unwinding, so that
// thousands of them cost what their lines cost. The exceptions are counted, which no load can move.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "driver_support.h"

namespace driver_throws_test {
using driver_support::kSanitized;

// A run of the driver and the exceptions it threw, counted by the counter preloaded in it.
struct Counted {
  driver_support::Result run;
  long throws = -1;
};

Counted RunCounted(const std::vector<std::string>& args) {
  const std::string to = ::testing::TempDir() + "tarvos_throws_" + std::to_string(getpid());
  std::remove(to.c_str());
  setenv("LD_PRELOAD", TARVOS_THROW_COUNT, 1);
  setenv("TARVOS_THROWS_TO", to.c_str(), 1);
  Counted c{driver_support::RunDriver(args)};
  unsetenv("LD_PRELOAD");
  unsetenv("TARVOS_THROWS_TO");
  const std::string count = driver_support::Slurp(to);
  std::remove(to.c_str());
  if (!count.empty()) c.throws = std::stol(count);
  return c;
}

TEST(DriverThrows, ARefusalOfThousandsOfNamesThrowsWhatOneOfTenThrows) {
  // The sanitizers' runtime must come first in the driver, before any library preloaded.
  if (kSanitized) GTEST_SKIP() << "the counter is not preloaded under the sanitizers";
  struct Form {
    const char* what;
    const char* before;  // the word is before, a number, after
    const char* after;
  };
  const Form forms[] = {
      {"an unknown attribute", "--set=FLUX.V", "=1"},
      {"an unknown member of the top container", "--set=NOSUCH", "=1"},
      {"a name indexed that is no array", "--set=FLUX(", ")=1"},
      {"an unknown option", "--nosuch", ""},
  };
  for (const Form& f : forms) {
    auto run = [&](int names) {
      std::vector<std::string> args{"run", "PSV_SIMPLE"};
      for (int k = 0; k < names; ++k) args.push_back(f.before + std::to_string(k) + f.after);
      args.push_back("--json");
      return RunCounted(args);
    };
    const Counted few = run(10), many = run(2000);
    ASSERT_GE(few.throws, 0) << f.what << ": the counter was not loaded";
    // Every name is refused, and the run says how many.
    EXPECT_EQ(many.run.status, 2) << f.what << ": " << many.run.err;
    EXPECT_NE(many.run.err.find("\ntarvos: 1990 more errors not shown\n"), std::string::npos) << f.what << ": " << many.run.err;
    EXPECT_EQ(many.throws, few.throws) << f.what << ": 2000 names threw " << many.throws << ", 10 names " << few.throws;
  }
}
}  // namespace driver_throws_test
