// tarvos: plays the simulator for the model library. It loads the library as a host would, creates
// a container through its exported factory and shows what the container registers, assigns and
// states as equations.
//
// Exit status: 0 done, 1 the output could not be written or is incomplete, 2 bad input, 3 the
// container could not be set up. Every error is one line on stderr that starts with "tarvos: ",
// each once and at most ten of them; a run that fails before its document begins prints nothing on
// stdout. A reader that closes the pipe ends the driver by SIGPIPE, as it ends any writer.
#include <dlfcn.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>
#include <streambuf>
#include <unordered_set>

#include "print.h"

namespace {
// Whether a name is new to those seen, without regard to case; a set keeps many flags linear.
bool FirstTime(std::unordered_set<std::string>& seen, const std::string& name) {
  return seen.insert(vq_fold::Folded(name.c_str())).second;
}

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

int Report(const std::string& message, int status) {
  std::cerr << "tarvos: " << user_text::Escape(message) << "\n";
  return status;
}

// The driver's stdout, written with write(2): a write that fails keeps its reason, which a
// stream's state does not (a printer's own flush may be the one that failed, long before the
// last), and whether any of a document has been put out is known.
class Output : public std::streambuf {
 public:
  Output() { setp(m_buffer, m_buffer + sizeof m_buffer); }
  bool Begun() const { return m_written || pptr() != pbase(); }
  int Error() const { return m_error; }

 protected:
  int_type overflow(int_type c) override {
    if (!Drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    if (n > epptr() - pptr()) {
      // What is held goes first; a text as long as the buffer goes straight on after it.
      if (!Drain()) return 0;
      if (n >= static_cast<std::streamsize>(sizeof m_buffer)) return Write(s, static_cast<std::size_t>(n)) ? n : 0;
    }
    std::memcpy(pptr(), s, static_cast<std::size_t>(n));
    pbump(static_cast<int>(n));
    return n;
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  bool Drain() {
    const bool ok = Write(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(m_buffer, m_buffer + sizeof m_buffer);
    return ok;
  }
  bool Write(const char* p, std::size_t n) {
    while (n > 0 && !m_error) {
      const ssize_t wrote = ::write(STDOUT_FILENO, p, n);
      if (wrote < 0) {
        if (errno != EINTR) m_error = errno;
        continue;
      }
      m_written = true;
      p += wrote;
      n -= static_cast<std::size_t>(wrote);
    }
    return !m_error;
  }

  char m_buffer[1 << 16];
  bool m_written = false;
  int m_error = 0;
};

Output g_output;

// What is printed must reach its file: a full disk or a closed pipe is an error, not a success.
int Finish(int status) {
  std::cout.flush();
  if (std::cout) return status;
  const int error = g_output.Error();
  return Report(std::string("cannot write the output") + (error ? std::string(": ") + std::strerror(error) : ""), 1);
}

// Prints a document, and finishes it: one that fails once its first byte is out leaves that much on
// stdout, and it is the output that failed. A failure before that is the run's, and keeps its status.
template <class Print>
int Printed(Print print) {
  try {
    print();
  } catch (const std::exception& e) {
    if (!g_output.Begun()) throw;
    std::cout.flush();
    const bool memory = dynamic_cast<const std::bad_alloc*>(&e) != nullptr;
    return Report(std::string("the output is incomplete: ") + (memory ? "out of memory" : e.what()), 1);
  }
  return Finish(0);
}

// The text after "...: " in a parser message, or the whole of it.
std::string Tail(const std::string& message) {
  auto colon = message.find(": ");
  return colon == std::string::npos ? message : message.substr(colon + 2);
}

// The command-line parser's own messages, in the driver's words and on one line.
std::string Reworded(const CLI::ParseError& e, bool gotSubcommand, int argc, char** argv) {
  const std::string what = e.what();
  const std::string option = what.substr(0, what.find(':'));
  if (dynamic_cast<const CLI::ExtrasError*>(&e) && gotSubcommand) {
    // The library is the driver's, not a subcommand's: given after one, it is no option there.
    for (int i = 1; i < argc; ++i) {
      const std::string a = argv[i];
      if (a == "list" || a == "run") {
        for (int k = i + 1; k < argc; ++k)
          if (std::string(argv[k]) == "--library" || std::string(argv[k]).starts_with("--library="))
            return "--library comes before the subcommand: tarvos --library PATH " + a + " ...";
        break;
      }
      if (a == "--library") ++i;
    }
  }
  if (dynamic_cast<const CLI::RequiredError*>(&e) && !gotSubcommand) {
    // The first word that is no option (nor the value of --library) is the subcommand asked for.
    for (int i = 1; i < argc; ++i) {
      std::string a = argv[i];
      if (a == "--library") {
        ++i;
        continue;
      }
      if (!a.empty() && a[0] == '-') continue;
      return "unknown subcommand " + a + " (list or run)";
    }
    return "no subcommand given (list or run)";
  }
  if (dynamic_cast<const CLI::RequiredError*>(&e)) return "run needs the name of a container";
  if (dynamic_cast<const CLI::ExtrasError*>(&e)) return "unexpected argument " + Tail(what);
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e))
    return what.find("At Most") != std::string::npos ? option + " is given more than once" : option + " needs a value";
  return what.substr(0, what.find('\n'));
}
}  // namespace

int main(int argc, char** argv) {
  // Nothing here writes through C's stdio: the document goes out through the driver's own buffer.
  std::ios::sync_with_stdio(false);
  struct Installed {
    std::streambuf* was = std::cout.rdbuf(&g_output);
    ~Installed() {
      std::cout.flush();
      std::cout.rdbuf(was);  // the stream's own flush at exit finds its own buffer
    }
  } installed;
  CLI::App app{"tarvos: drive the containers of the model library as a simulator would"};
  app.require_subcommand(1);
  std::string library = DefaultLibrary();
  app.add_option("--library", library, "model library to load (default: libTarvos340_1.so beside tarvos)");
  bool showVersion = false;
  app.add_flag("--version", showVersion, "print the driver's and the library's identity");

  CLI::App* list = app.add_subcommand("list", "print the exported containers, one a line");
  CLI::App* run = app.add_subcommand("run", "create a container and drive it through its life cycle");
  std::string container;
  std::vector<std::string> sets;
  std::string components;
  std::vector<std::string> connections;
  std::vector<std::string> componentOptions;
  std::vector<std::string> componentLists;
  bool asJson = false;
  run->add_option("container", container, "container name, as exported (PSV_SIMPLE)")->required();
  run->add_option("--set", sets, "PATH=VALUE or PATH.ATTRIBUTE=VALUE: the user's value");
  run->add_option("--components", components, "the container's component list, A,B,...");
  run->add_option("--connect", connections, "PORT or MULTIPORT(NAME): connect a port, or add a connection");
  run->add_option("--component-option", componentOptions, "NAME=A,B,...: an option of the container's component list");
  run->add_option("--component-list", componentLists, "NAME=A,B,...: a named component list of the simulation");
  run->add_flag("--json", asJson, "print one JSON object");
  // An argument run does not know is one line among the others, not the end of the checks.
  run->allow_extras();

  // "tarvos help" is "tarvos --help", the library given or not.
  std::string helpFlag = "--help";
  if (argc > 1 && std::string(argv[argc - 1]) == "help" && (argc == 2 || std::string(argv[argc - 3]) == "--library"))
    argv[argc - 1] = helpFlag.data();
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    app.exit(e);  // --help
    return Finish(0);
  } catch (const CLI::ParseError& e) {
    const bool gotSubcommand = list->parsed() || run->parsed();
    // --version stands alone: the parser, wanting a subcommand, has read the flags by now.
    if (showVersion && !gotSubcommand && dynamic_cast<const CLI::RequiredError*>(&e)) {
      try {
        ModelLibrary lib(library);
        std::cout << "tarvos, the driver of the model library\n" << lib.Identity() << " (" << library << ")\n";
        return Finish(0);
      } catch (const UsageError& bad) {
        return Report(bad.what(), 2);
      } catch (const std::exception& e) {
        return Report(e.what(), 3);
      }
    }
    return Report(Reworded(e, gotSubcommand, argc, argv), 2);
  }

  const std::vector<std::string> extras = run->remaining();
  for (const auto& extra : extras)
    if (extra == "--library" || extra.starts_with("--library="))
      return Report(Reworded(CLI::ExtrasError(run->get_name(), extras), true, argc, argv), 2);

  try {
    InputErrors input;
    for (const auto& extra : extras) input.Add("unexpected argument " + extra);
    // Everything the user wrote is UTF-8 before it reaches a member, a message or the JSON: an
    // argument that is not is left out, and the others are checked still.
    auto utf8 = [&input](const char* option, std::vector<std::string>& values) {
      std::erase_if(values, [&](const std::string& v) { return !input.Try([&] { user_text::CheckUtf8(option, v); }); });
    };
    const bool containerUtf8 = input.Try([&] { user_text::CheckUtf8("the container name", container); });
    utf8("--set", sets);
    const bool componentsGiven =
        run->count("--components") > 0 && input.Try([&] { user_text::CheckUtf8("--components", components); });
    utf8("--connect", connections);
    utf8("--component-option", componentOptions);
    utf8("--component-list", componentLists);
    if (!containerUtf8) input.ThrowAny();

    ModelLibrary lib(library);
    if (*list) {
      const std::vector<std::string> names = lib.ContainerNames();
      return Printed([&] {
        for (const auto& name : names) std::cout << name << "\n";
      });
    }
    // Each argument is checked on its own; a bad one is left out, and the run reports it with
    // those the container's members show bad.
    RunOptions options;
    for (const auto& s : sets) {
      auto eq = s.find('=');
      if (eq == std::string::npos || eq == 0) input.Add("--set takes PATH=VALUE, not " + s);
      else options.settings.push_back({s.substr(0, eq), s.substr(eq + 1)});
    }
    if (componentsGiven) {
      options.haveComponents = input.Try([&] {
        options.components = user_text::SplitList(components);
        user_text::CheckNames("--components", options.components);
      });
      if (!options.haveComponents) options.components.clear();
    }
    options.connections = connections;
    std::unordered_set<std::string> optionNames, listNames;
    for (const auto& o : componentOptions) {
      auto eq = o.find('=');
      if (eq == std::string::npos || eq == 0) {
        input.Add("--component-option takes NAME=VALUE, not " + o);
        continue;
      }
      const std::string name = o.substr(0, eq);
      if (FirstTime(optionNames, name)) options.componentOptions.push_back({name, o.substr(eq + 1)});
      else input.Add("--component-option " + name + " is given twice");
    }
    for (const auto& l : componentLists) {
      input.Try([&] {
        auto eq = l.find('=');
        if (eq == std::string::npos || eq == 0) throw UsageError("--component-list takes NAME=A,B,..., not " + l);
        const std::string name = l.substr(0, eq);
        user_text::CheckNames("--component-list " + l, {name});
        if (!FirstTime(listNames, name)) throw UsageError("--component-list " + name + " is given twice");
        std::vector<std::string> members = user_text::SplitList(l.substr(eq + 1));
        user_text::CheckNames("--component-list " + name, members);
        options.componentLists.push_back({name, std::move(members)});
      });
    }
    if (!input.Try([&] { container = lib.ContainerName(container); })) input.ThrowAny();
    options.container = container;
    options.errors = input.Lines();
    vq_runtime::SetLogging(true);
    HostRun host(lib.Create(container), std::move(options));
    try {
      host.Drive();
    } catch (const UsageError&) {
      throw;
    } catch (const std::exception&) {
      // Input left out can change the run: what went wrong without it is no news to the user.
      host.Input().ThrowAny();
      throw;
    }
    // A failed run prints no document: a pipe would take a half-set-up container for a result.
    const auto errors = host.Errors();
    if (!errors.empty()) {
      for (const auto& e : HostRun::Reported(errors, host.MoreThanNamed())) Report(e, 3);
      return 3;
    }
    // A run that was made says what it took without a use, and goes on.
    for (const auto& w : host.Warnings()) Report("warning: " + w, 0);
    // Every error of the run is known now, and the printers meet theirs before their first byte:
    // the document goes straight out, never held whole.
    return Printed([&] {
      if (asJson) {
        PrintRunJson(std::cout, container, host);
        std::cout << "\n";
      } else {
        PrintRun(std::cout, container, host);
      }
    });
  } catch (const UsageErrors& e) {
    for (const auto& line : HostRun::Reported(e.lines)) Report(line, 2);
    return 2;
  } catch (const UsageError& e) {
    return Report(e.what(), 2);
  } catch (const std::exception& e) {
    return Report(e.what(), 3);
  }
}
