// tarvos: plays the simulator for the model library. It loads the library as a host would, creates
// a container through its exported factory and shows what the container registers, assigns and
// states as equations.
#include <dlfcn.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "print.h"

namespace {
std::string DefaultLibrary() {
  // The library sits beside the driver, in the build tree and once installed.
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&DefaultLibrary), &info) && info.dli_fname) {
    std::string self = info.dli_fname;
    auto slash = self.rfind('/');
    if (slash != std::string::npos) return self.substr(0, slash + 1) + "libTarvos340_1.so";
  }
  return "libTarvos340_1.so";
}

std::vector<std::string> SplitList(const std::string& s) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == ',') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty() || !out.empty()) out.push_back(cur);
  return out;
}
}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"tarvos: drive the containers of the model library as a simulator would"};
  app.require_subcommand(1);
  std::string library = DefaultLibrary();
  app.add_option("--library", library, "model library to load (default: libTarvos340_1.so beside tarvos)");

  CLI::App* list = app.add_subcommand("list", "print the exported containers, one a line");
  CLI::App* run = app.add_subcommand("run", "create a container and drive it through its life cycle");
  std::string container;
  std::vector<std::string> sets;
  std::string components;
  bool asJson = false;
  run->add_option("container", container, "container name, as exported (PSV_SIMPLE)")->required();
  run->add_option("--set", sets, "PATH=VALUE or PATH.ATTRIBUTE=VALUE: the user's value");
  run->add_option("--components", components, "the container's component list, A,B,...");
  run->add_flag("--json", asJson, "print one JSON object");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }

  try {
    ModelLibrary lib(library);
    if (*list) {
      for (const auto& name : lib.ContainerNames()) std::cout << name << "\n";
      return 0;
    }
    RunOptions options;
    for (const auto& s : sets) {
      auto eq = s.find('=');
      if (eq == std::string::npos || eq == 0) throw UsageError("--set takes PATH=VALUE, not " + s);
      options.settings.push_back({s.substr(0, eq), s.substr(eq + 1)});
    }
    if (!components.empty()) {
      options.components = SplitList(components);
      options.haveComponents = true;
    }
    vq_runtime::SetLogging(true);
    HostRun host(lib.Create(container), std::move(options));
    host.Run();
    if (asJson) std::cout << RunToJson(container, host).dump(2) << "\n";
    else PrintRun(std::cout, container, host);
    auto errors = host.Errors();
    for (const auto& e : errors) std::cerr << "tarvos: " << e << "\n";
    return errors.empty() ? 0 : 3;
  } catch (const UsageError& e) {
    std::cerr << "tarvos: " << e.what() << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "tarvos: " << e.what() << "\n";
    return 3;
  }
}
