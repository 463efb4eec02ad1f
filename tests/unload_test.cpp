// The model library as a host that closes it meets it: gone from the process once closed, what it
// kept destroyed with it, and the same documents from a library opened again.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {
namespace unload_test {

struct Round {
  long held = 0, closed = 0;
  bool mapped = true;
  int containers = 0;
  std::string differ;
};

// Runs the tests' host, which opens, drives and closes the library three times, and reads its
// rounds.
std::vector<Round> Rounds(int& status) {
  const std::string out = ::testing::TempDir() + "tarvos_unload_" + std::to_string(getpid()) + ".out";
  std::vector<std::string> all{TARVOS_UNLOAD, TARVOS_LIBRARY};
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  status = -1;
  if (posix_spawn(&pid, TARVOS_UNLOAD, &actions, nullptr, argv.data(), environ) == 0) {
    int raw = 0;
    waitpid(pid, &raw, 0);
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream in(out);
  const std::regex line(R"(round \d+: values held=(\d+) closed=(\d+) mapped=(yes|no) containers=(\d+) differ:(.*))");
  std::vector<Round> rounds;
  std::smatch m;
  for (std::string text; std::getline(in, text);) {
    if (!std::regex_match(text, m, line)) {
      ADD_FAILURE() << "unexpected line from the host: " << text;
      continue;
    }
    rounds.push_back({std::stol(m[1]), std::stol(m[2]), m[3] == "yes", std::stoi(m[4]), m[5]});
  }
  std::remove(out.c_str());
  return rounds;
}

// Closed, the library leaves the process, and what it kept (its valid lists and defaults) goes
// with it: each round ends where the one before ended, the host's own values aside, and a
// library opened again builds its statics afresh and states every container as before.
TEST(LibraryUnload, ClosedItIsGoneWithWhatItKeptAndOpenedAgainItGivesTheSameDocuments) {
  int status = 0;
  const std::vector<Round> rounds = Rounds(status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(rounds.size(), 3u);
  for (std::size_t k = 0; k < rounds.size(); ++k) {
    SCOPED_TRACE("round " + std::to_string(k + 1));
    const Round& r = rounds[k];
    EXPECT_FALSE(r.mapped);
    EXPECT_GT(r.containers, 70);
    EXPECT_EQ(r.differ, "");
    // The library held values of its own once its containers had gone, and closed gave them all back.
    EXPECT_GT(r.held, r.closed);
    EXPECT_EQ(r.closed, rounds[0].closed);
    EXPECT_EQ(r.held, rounds[0].held);
  }
}

}  // namespace unload_test
}  // namespace
