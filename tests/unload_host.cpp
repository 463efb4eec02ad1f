// A host that has its runtime and libraries loaded opens the model library, drives every container
// it exports, closes it and opens it again, as a simulator that reloads a rebuilt library does. It
// prints a line a round for the tests to judge:
//   round K: values held=N closed=N mapped=yes|no containers=N differ: NAME...
// the runtime's live values once every container has gone with the library still open, and once
// it is closed; whether its file is still mapped; the containers it drove, and those whose
// documents differ from the first round's.
#include <dlfcn.h>

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host.h"
#include "print.h"

namespace {

// One container's document, or the lines of a run that failed; a host's view of the run.
std::string Document(const ModelLibrary& lib, const std::string& name) {
  std::ostringstream out;
  try {
    RunOptions options;
    options.container = name;
    options.components = {"A", "B"};
    options.haveComponents = true;
    HostRun host(lib.Create(name), std::move(options));
    host.Drive();
    const std::vector<std::string> errors = host.Errors();
    if (errors.empty()) PrintRun(out, name, host);
    for (const std::string& e : errors) out << "error: " << e << "\n";
  } catch (const std::exception& e) {
    out << "refused: " << e.what() << "\n";
  }
  return out.str();
}

std::map<std::string, std::string> DriveAll(const std::string& path) {
  ModelLibrary lib(path);
  std::map<std::string, std::string> documents;
  for (const std::string& name : lib.ContainerNames()) documents[name] = Document(lib, name);
  return documents;
}

bool Mapped(const std::string& path) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.size() >= path.size() && line.compare(line.size() - path.size(), path.size(), path) == 0) return true;
  return false;
}

constexpr int kRounds = 3;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tarvos_unload LIBRARY\n";
    return 2;
  }
  char* real = realpath(argv[1], nullptr);
  if (!real) {
    std::cerr << "no such library: " << argv[1] << "\n";
    return 2;
  }
  const std::string path = real;
  free(real);
  vq_runtime::SetLogging(true);
  std::map<std::string, std::string> first;
  for (int round = 1; round <= kRounds; ++round) {
    long held = 0;
    std::map<std::string, std::string> documents;
    {
      // Held open around the drive, so that what the library keeps is counted once its containers
      // have gone and before it goes.
      ModelLibrary lib(path);
      documents = DriveAll(path);
      held = vq_runtime::LiveValues();
    }
    std::cout << "round " << round << ": values held=" << held << " closed=" << vq_runtime::LiveValues()
              << " mapped=" << (Mapped(path) ? "yes" : "no") << " containers=" << documents.size() << " differ:";
    if (round == 1) first = documents;
    for (const auto& [name, document] : first) {
      auto again = documents.find(name);
      if (again == documents.end() || again->second != document) std::cout << " " << name;
    }
    std::cout << "\n";
  }
  return 0;
}
