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

// The n settings of a kind, after "run": the k-th a member of its own where the kind allows.
std::vector<std::string> Numbered(std::vector<std::string> args, int n, const std::string& before, const std::string& after,
                                  int from = 0) {
  for (int k = from; k < from + n; ++k) args.push_back("--set=" + before + std::to_string(k) + after);
  return args;
}
std::string Counting(const std::string& option, int n, const std::string& name = "") {  // OPTION NAME0,...,NAMEn-1
  std::string list = option;
  for (int k = 0; k < n; ++k) list += (k ? "," : "") + name + std::to_string(k);
  return list;
}

TEST(DriverThrows, ARefusalOfThousandsOfSettingsThrowsWhatOneOfTenThrows) {
  if (kSanitized) GTEST_SKIP() << "the counter is not preloaded under the sanitizers";
  const std::string fixture = TARVOS_FIXTURE_LIBRARY;
  struct Kind {
    const char* what;
    std::vector<std::string> (*args)(int n);
    const char* first;  // the line the run begins with
    bool counted;       // whether its 2,000 lines are told apart, and counted past ten
    bool ofFixture = false;  // a container of the tests' library
  };
  const Kind kinds[] = {
      {"a number outside the number rule",
       [](int n) { return Numbered({"run", "PSV_VAP", Counting("--components=", n, "C")}, n, "Y(C", ")=abc"); },
       "tarvos: Y(C0) takes a real number, not \"abc\"\n", true},
      {"a text outside the valid list",
       [](int n) {
         return Numbered({"run", "POWERLAW", "--components=A", Counting("--set=REACTIONS=", n)}, n, "TOTERM(", ")=maybe");
       },
       "tarvos: \"maybe\" is not a valid value of TOTERM(0)", true},
      {"a name outside the name rule in a set",
       [](int n) {
         return Numbered({"run", "STRIPPER", "--components=A", "--set=NSTAGE=" + std::to_string(n)}, n, "STAGE(",
                         ").COMPKOVEL=A,a", 1);
       },
       "tarvos: STAGE(1).COMPKOVEL: \"A\" and \"a\" differ only in case\n", true},
      {"a value past its bound",
       [](int n) { return Numbered({"run", "FIXMASS", Counting("--set=TANKS=", n)}, n, "CONTENT(", ")=-1"); },
       "tarvos: CONTENT(0): -1 is below its lower bound 0\n", true, true},
      {"a member given again with another value",
       [](int n) { return Numbered({"run", "PSV_SIMPLE"}, n, "FLUX=", ""); }, "tarvos: --set FLUX is given twice\n", false},
      {"a member given again by another path",
       [](int n) { return Numbered({"run", "PSV_SIMPLE", "--set=FLUX=0.5"}, n, "flux.VALUE=", ""); },
       "tarvos: --set flux.VALUE sets the same member as --set FLUX\n", false},
      {"a bounded member given again past its bound",
       [](int n) { return Numbered({"run", "DOMAINREV"}, n, "NUMSECTIONS=-", ""); },
       "tarvos: NUMSECTIONS: -0 is below its lower bound 1\ntarvos: --set NUMSECTIONS is given twice\n", false},
  };
  for (const Kind& kind : kinds) {
    auto run = [&](int n) {
      std::vector<std::string> args = kind.args(n);
      if (kind.ofFixture) args.insert(args.begin(), {"--library", fixture});
      return RunCounted(args);
    };
    const Counted few = run(10), many = run(2000);
    ASSERT_GE(few.throws, 0) << kind.what << ": the counter was not loaded";
    for (const Counted* c : {&few, &many}) {
      EXPECT_EQ(c->run.status, 2) << kind.what << ": " << c->run.err;
      EXPECT_EQ(c->run.err.rfind(kind.first, 0), 0u) << kind.what << ": " << c->run.err;
    }
    if (kind.counted)
      EXPECT_NE(many.run.err.find("\ntarvos: 1990 more errors not shown\n"), std::string::npos) << kind.what << ": " << many.run.err;
    else
      EXPECT_EQ(many.run.err, few.run.err) << kind.what << ": its lines are one for all";
    EXPECT_EQ(many.throws, few.throws) << kind.what << ": 2000 settings threw " << many.throws << ", 10 settings " << few.throws;
  }
}
}  // namespace driver_throws_test
