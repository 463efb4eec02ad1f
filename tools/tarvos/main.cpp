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

#include <cxxabi.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <exception>
#include <new>
#include <streambuf>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "print.h"

namespace {
// How an argument stands to those given before it under its name, without regard to case (as a
// --set's path): the first, the same value again (one giving: lines pasted whole repeat their
// flags), or another value, which is the name given twice. A map keeps many flags linear.
enum class Giving { First, Again, Twice };
Giving Given(std::unordered_map<std::string, std::string>& seen, const std::string& name, const std::string& value) {
  const auto [at, fresh] = seen.try_emplace(vq_fold::Folded(name.c_str()), value);
  return fresh ? Giving::First : at->second == value ? Giving::Again : Giving::Twice;
}

// Where the driver looks for the library, in order.
// The folder of the file the system ran, however the driver was started (by a bare name on PATH,
// or by a path that is a symbolic link to it), with its closing slash; without /proc, that of the
// path it was started by; "" when neither is known.
std::string DriverFolder() {
  std::error_code error;
  std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
  Dl_info info{};
  if (self.empty() && dladdr(reinterpret_cast<void*>(&DriverFolder), &info) && info.dli_fname) self = info.dli_fname;
  const auto slash = self.rfind('/');
  return slash == std::string::npos ? "" : self.substr(0, slash + 1);
}

std::vector<std::string> DefaultPlaces() {
  // The library sits beside the driver in the build tree, and in the library folder once installed.
  const std::string folder = DriverFolder();
  if (folder.empty()) return {"libTarvos340_1.so"};
  const std::string beside = folder + "libTarvos340_1.so";
  const std::string installed =
      (std::filesystem::path(folder + TARVOS_LIBRARIES_FROM_DRIVER) / "libTarvos340_1.so").lexically_normal().string();
  if (installed == beside) return {beside};
  return {beside, installed};
}

// A line on stderr made of texts that are there already: what the driver says once the memory has
// run out, when a line of its own making might not be made. (std::cerr holds nothing back: it
// writes as it is given each text.)
void Say(std::initializer_list<const char*> parts) {
  (void)!::write(STDERR_FILENO, "tarvos: ", 8);
  for (const char* text : parts) (void)!::write(STDERR_FILENO, text, std::strlen(text));
  (void)!::write(STDERR_FILENO, "\n", 1);
}
constexpr const char* kOutOfMemory = "out of memory";

int Report(const std::string& message, int status) {
  try {
    std::cerr << "tarvos: " << user_text::Escape(message) << "\n";
  } catch (const std::bad_alloc&) {
    Say({kOutOfMemory});  // the line itself could not be made
  }
  return status;
}

// The last word of a driver whose memory ran out where C++ could not even throw: an exception
// that could not be made, or one met where none may pass (a library's static objects made before
// main, a destructor). Out of memory is said so, status 3; any other fault still aborts.
[[noreturn]] void Terminated() {
  const std::type_info* type = abi::__cxa_current_exception_type();
  bool memory = type && (*type == typeid(std::bad_alloc) || *type == typeid(std::bad_array_new_length));
  if (!type) {  // no exception: the one being thrown had no memory to be made in
    // Held in a volatile: a compiler may drop an allocation that is only freed and take it as made.
    void* volatile room = std::malloc(1 << 16);
    memory = !room;
    std::free(room);
  }
  if (!memory) std::abort();
  Say({kOutOfMemory});
  std::_Exit(3);
}

// Before any library's static objects are made: those of the runtime come before main.
void Early() { std::set_terminate(Terminated); }
__attribute__((section(".preinit_array"), used)) void (*const kEarly)() = Early;

// A run that failed says why; memory that ran out is said in words, not by the C++ type's name.
int Failed(const std::exception& e, int status) {
  if (!dynamic_cast<const std::bad_alloc*>(&e)) return Report(e.what(), status);
  Say({kOutOfMemory});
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
  if (error) Say({"cannot write the output: ", std::strerror(error)});
  else Say({"cannot write the output"});
  return 1;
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
    Say({"the output is incomplete: ", dynamic_cast<const std::bad_alloc*>(&e) ? kOutOfMemory : e.what()});
    return 1;
  }
  return Finish(0);
}

// The lines of a run that failed once its models were made, status 3: what it was given and no
// model read is the likeliest cause, and comes first.
int RunFailed(const HostRun& host, const std::vector<std::string>& errors) {
  for (const auto& e : host.ReportedErrors(errors)) Report(e, 3);
  return 3;
}

// The text after "...: " in a parser message, or the whole of it.
std::string Tail(const std::string& message) {
  auto colon = message.find(": ");
  return colon == std::string::npos ? message : message.substr(colon + 2);
}

// A parser's options as a user writes them, --name: all of them, or those `keep` keeps.
std::vector<std::string> LongNames(const CLI::App& app, bool (*keep)(const CLI::Option&) = nullptr) {
  std::vector<std::string> names;
  for (const CLI::Option* o : app.get_options())
    if (!keep || keep(*o))
      for (const std::string& name : o->get_lnames()) names.push_back("--" + name);
  return names;
}
bool TakesNoValue(const CLI::Option& o) { return o.get_expected_max() == 0; }
bool TakesAValue(const CLI::Option& o) { return o.get_expected_min() > 0; }

// Whether a word begins with an en or em dash that a document made of "--" or "-", and more follows.
bool PastedDash(std::string_view word) {
  return word.size() > 3 && (word.starts_with("\u2013") || word.starts_with("\u2014"));
}

// A word's leading dashes as an option has them: pasted ones among them stand for "--"; "" for a
// word without them.
std::string Dashed(const std::string& word) {
  if (!PastedDash(word)) return "";
  std::size_t at = 0;
  while (word[at] == '-' || word.compare(at, 3, "\u2013") == 0 || word.compare(at, 3, "\u2014") == 0)
    at += word[at] == '-' ? 1 : 3;
  return at == word.size() ? word : "--" + word.substr(at);
}

// Whether an argument reads as an option: a dash and more, as -json is --json mistyped, or a
// pasted dash and more.
bool OptionLike(const std::string& argument) { return (argument.size() > 1 && argument[0] == '-') || PastedDash(argument); }

// A word without its leading dashes.
std::string_view Undashed(std::string_view word) { return word.substr(std::min(word.find_first_not_of('-'), word.size())); }

// Whether a word stands for an option's name shortened part by part, both without their dashes: as
// many parts, each the start of the name's, in any ASCII letter case (-s for --set, --comp-option
// for --component-option).
bool Shortens(std::string_view word, std::string_view name) {
  const auto same = [](char a, char b) { return (a >= 'a' && a <= 'z' ? a - 32 : a) == (b >= 'a' && b <= 'z' ? b - 32 : b); };
  if (word.empty() || name.empty() || !same(word[0], name[0])) return false;  // as most are, at once
  for (;;) {
    const std::size_t w = word.find('-'), n = name.find('-');
    const std::string_view part = word.substr(0, w), own = name.substr(0, n);
    if (part.empty() || part.size() > own.size() || (w == std::string_view::npos) != (n == std::string_view::npos) ||
        !std::equal(part.begin(), part.end(), own.begin(), same))
      return false;
    if (w == std::string_view::npos) return true;
    word.remove_prefix(w + 1);
    name.remove_prefix(n + 1);
  }
}

// The option an unknown word of a dash or two stands for: itself with pasted dashes, the nearest of
// `names`, or the one option it may stand for shortened.
std::string NearestOption(const std::string& word, const std::vector<std::string>& names) {
  const std::string pasted = Dashed(word);
  const std::string& dashed = pasted.empty() ? word : pasted;
  if (!pasted.empty()) {
    const std::string folded = user_text::Upper(dashed);
    const auto same =
        std::find_if(names.begin(), names.end(), [&](const std::string& n) { return user_text::Upper(n) == folded; });
    if (same != names.end()) return *same;
  }
  if (std::string near = user_text::Nearest(dashed, names); !near.empty()) return near;
  const std::string_view shortened = Undashed(dashed);
  std::string only;
  for (const std::string& name : names)
    if (Shortens(shortened, Undashed(name))) {
      if (!only.empty() && only != name) return "";
      only = name;
    }
  return only;
}

// Whether every option that a word may stand for shortened takes a value, so that the word after it
// is its value whichever the user meant (-c A,B for --components or --connect): some of `valued`
// and none of `others`.
bool EachTakesAValue(const std::string& word, const std::vector<std::string>& valued, const std::vector<std::string>& others) {
  const std::string pasted = Dashed(word);
  const std::string_view shortened = Undashed(pasted.empty() ? word : pasted);
  const auto shortens = [&](const std::string& name) { return Shortens(shortened, Undashed(name)); };
  return std::any_of(valued.begin(), valued.end(), shortens) && std::none_of(others.begin(), others.end(), shortens);
}

// A parser's flags as a user writes them, --name: the options that take no value.
std::vector<std::string> FlagNames(const CLI::App& app) { return LongNames(app, TakesNoValue); }

// The first flag given a value (--json=0), as its line: the parser would read some values as true
// or false, and join two givings of a flag into one value. The driver's flags before the
// subcommand, the subcommand's after it; beside the help, which takes any word, each of them
// anywhere.
std::string FlagGivenValue(const CLI::App& app, const CLI::App& list, const CLI::App& run, const std::vector<char*>& args,
                           bool anywhere = false) {
  const std::vector<std::string> own = FlagNames(app), lists = FlagNames(list), runs = FlagNames(run);
  std::vector<std::string> all;
  if (anywhere)
    for (const auto* names : {&own, &lists, &runs}) all.insert(all.end(), names->begin(), names->end());
  const std::vector<std::string>* flags = anywhere ? &all : &own;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view a = args[i];
    if (flags == &own && (a == "list" || a == "run")) {
      flags = a == "list" ? &lists : &runs;
      continue;
    }
    const std::size_t eq = a.find('=');
    if (!a.starts_with("--") || eq == std::string_view::npos) {
      if (flags != &lists && flags != &runs && a == "--library") ++i;  // its value
      continue;
    }
    const std::string_view name = a.substr(0, eq);
    if (std::find(flags->begin(), flags->end(), name) != flags->end())
      return std::string(name) + " is a flag and takes no value, not " + user_text::Quoted(std::string(a.substr(eq + 1)));
  }
  return "";
}

// Where an option of run's goes, as a line about one given before the subcommand says it.
std::string ComesAfter(const std::string& option) { return "comes after the subcommand: tarvos run ... " + option; }

// The first option before the subcommand that is not the driver's, where there is one: one of run's
// is said to come after the subcommand, as --library is said to come before it; any other is named
// with the nearest of the driver's own and run's, and where that one is run's, where it goes.
std::string BeforeSubcommand(const CLI::App& app, const CLI::App& run, int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (!OptionLike(a)) return "";  // the subcommand, or the word that stands for it
    const std::string name = a.substr(0, a.find('='));
    if (const CLI::Option* own = app.get_option_no_throw(name)) {
      if (own->get_expected_min() > 0 && name == a) ++i;  // its value
      continue;
    }
    if (run.get_option_no_throw(name)) return name + " " + ComesAfter(name);
    std::vector<std::string> names = LongNames(app);
    const auto own = static_cast<std::ptrdiff_t>(names.size());
    for (std::string& other : LongNames(run)) names.push_back(std::move(other));
    const std::string near = NearestOption(name, names);
    const std::string line = "unknown option " + user_text::Named(a);
    if (near.empty()) return line;
    const bool driver = std::find(names.begin(), names.begin() + own, near) != names.begin() + own;
    return line + "; the nearest option is " + near + (driver ? "" : ", which " + ComesAfter(near));
  }
  return "";
}

// The clause that offers the subcommand nearest to a word, or with none near the driver's option
// the word would be with its dashes (`tarvos version` for `tarvos --version`); a word with its
// dashes, after "--", was given as no option.
std::string NearestSubcommand(const std::string& word, const CLI::App& app) {
  if (std::string near = user_text::NearestName(word, {"list", "run"}); !near.empty()) return near;
  // The subcommands are two short words: one of two letters is offered the one it is an edit from
  // (rn, ru), which the rule of an edit for each three letters would leave unnamed.
  if (word.size() == 2)
    for (const char* sub : {"list", "run"})
      if (user_text::Edits(word, sub, 1) <= 1) return std::string("; the nearest name is ") + sub;
  if (!word.empty() && word[0] == '-') return "";
  std::vector<std::string> bare = LongNames(app);
  for (std::string& name : bare) name.erase(0, 2);
  // The nearest name is never the word itself: an option's own name is looked for first.
  const std::string folded = user_text::Upper(word);
  const auto same =
      std::find_if(bare.begin(), bare.end(), [&](const std::string& n) { return user_text::Upper(n) == folded; });
  const std::string near = same != bare.end() ? *same : user_text::Nearest(word, bare);
  return near.empty() ? "" : "; the nearest option is --" + near;
}

// The word asked for as the subcommand: the first that is no option, nor the value of --library.
const char* SubcommandWord(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--library") ++i;
    else if (a.empty() || a[0] != '-') return argv[i];
  }
  return nullptr;
}

std::string UnknownSubcommand(const std::string& word, const CLI::App& app) {
  return "unknown subcommand " + user_text::Named(word) + " (list or run)" + NearestSubcommand(word, app);
}

// The command-line parser's own messages, in the driver's words and on one line.
std::string Reworded(const CLI::ParseError& e, bool gotSubcommand, int argc, char** argv, const CLI::App& app,
                     const CLI::App& run) {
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
  if (dynamic_cast<const CLI::ExtrasError*>(&e) || (dynamic_cast<const CLI::RequiredError*>(&e) && !gotSubcommand))
    if (std::string line = BeforeSubcommand(app, run, argc, argv); !line.empty()) return line;
  if (dynamic_cast<const CLI::RequiredError*>(&e) && !gotSubcommand) {
    const char* asked = SubcommandWord(argc, argv);
    return asked ? UnknownSubcommand(asked, app) : "no subcommand given (list or run)";
  }
  if (dynamic_cast<const CLI::ExtrasError*>(&e)) return "unexpected argument " + Tail(what);
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e))
    return what.find("At Most") != std::string::npos ? option + " is given twice" : option + " needs a value";
  return what.substr(0, what.find('\n'));
}

// The arguments a subcommand does not know, a line each in the order given: the driver's --version
// says where it goes, one of run's options given to list is said to be run's, and an option
// mistyped names the nearest of the subcommand's (list's, then run's with where it goes); the
// value after such an option, when the option takes one, is its value and no argument of its own.
// The nearest is sought only where a line shows it or the next argument may be such a value.
void Unexpected(const CLI::App& sub, const CLI::App& run, const std::vector<std::string>& extras, int argc, char** argv,
                InputErrors& input) {
  std::vector<std::string> names = LongNames(sub);
  if (&sub != &run)
    for (std::string& other : LongNames(run)) names.push_back(std::move(other));
  const std::vector<std::string> valued = LongNames(run, TakesAValue),
                                 others = LongNames(run, [](const CLI::Option& o) { return !TakesAValue(o); });
  // The clause that offers an option, and where it goes when it is run's and the subcommand list.
  auto offered = [&sub](const std::string& near) {
    if (near.empty()) return near;
    const std::string line = "; the nearest option is " + near;
    if (sub.get_option_no_throw(near)) return line;
    return line + ", which is an option of run, not of " + sub.get_name() + ": tarvos run ... " + near;
  };
  std::size_t at = 1;  // where in argv the extra looked at stands
  for (std::size_t k = 0; k < extras.size(); ++k) {
    const std::string& extra = extras[k];
    while (at < static_cast<std::size_t>(argc) && argv[at] != extra) ++at;
    std::string line = "unexpected argument " + user_text::Named(extra);
    const std::string name = extra.substr(0, extra.find('='));
    // A word that reads as an option is no option's value, as the parser gives none such.
    const bool valueNext = name == extra && at + 1 < static_cast<std::size_t>(argc) && k + 1 < extras.size() &&
                           argv[at + 1] == extras[k + 1] && !OptionLike(extras[k + 1]);
    const CLI::Option* runs = &sub != &run && name.starts_with("--") ? run.get_option_no_throw(name) : nullptr;
    if (name == "--version") {
      input.Add("--version comes before the subcommand and stands alone: tarvos --version");
    } else if (runs) {
      if (runs->get_expected_min() > 0 && valueNext) ++k;
      input.Add(name + " is an option of run, not of " + sub.get_name() + ": tarvos run ... " + name);
    } else if (!OptionLike(extra)) {
      input.Add(line);
    } else if (!valueNext) {
      input.Add(NearLine(std::move(line), [&name, &names, offered] { return offered(NearestOption(name, names)); }));
    } else {
      const std::string near = NearestOption(name, names);
      const CLI::Option* option = near.empty() ? nullptr : sub.get_option_no_throw(near);
      if (!option && !near.empty()) option = run.get_option_no_throw(near);
      if ((option && option->get_expected_min() > 0) || (near.empty() && EachTakesAValue(name, valued, others))) ++k;
      input.Add(NearLine(std::move(line), [near, offered] { return offered(near); }));
    }
    ++at;
  }
}

// The words the parser would read otherwise than the driver: a word of one dash that begins with
// the letter of a short option (-help, which it would read as -h and more letters of flags), and
// one that begins with a pasted dash (which it would take for run's container or an option's
// value). The driver reads each as an option mistyped, as -json. Before the subcommand such a word
// is kept from the parser; after it the parser is given it marked as an unknown option, so that it
// ends the values of the option before it as -json does, and it comes back among the words the
// subcommand does not know unmarked (a word of the user's that begins with the mark is marked too).
// The word after an option given without "=" that takes a value is that value.
constexpr std::string_view kMark = "--\x01";
struct Misread {
  std::vector<std::size_t> words;
  std::size_t subcommand;  // where it stands, or the end
};
Misread Misreadings(const CLI::App& app, const CLI::App& list, const CLI::App& run, const std::vector<char*>& args) {
  // Each parser's short names, and its options that take a value.
  struct Parser {
    std::string letters;
    std::vector<std::string> valued;
  };
  auto parser = [](const CLI::App& p) {
    Parser read{"", LongNames(p, TakesAValue)};
    for (const CLI::Option* o : p.get_options())
      for (const std::string& name : o->get_snames()) read.letters += name;
    return read;
  };
  const Parser own = parser(app);
  Misread misread{{}, args.size()};
  for (std::size_t i = 1; i < args.size() && misread.subcommand == args.size(); ++i) {
    const std::string_view a = args[i];
    if (a == "list" || a == "run") misread.subcommand = i;
    else if (std::find(own.valued.begin(), own.valued.end(), a) != own.valued.end()) ++i;
  }
  const bool any = misread.subcommand < args.size();
  const Parser sub = parser(any && std::string_view(args[misread.subcommand]) == "list" ? list : run);
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (i == misread.subcommand) continue;
    const char* a = args[i];
    const Parser& reading = i < misread.subcommand ? own : sub;
    const bool misreads = a[0] == '-' ? a[1] != '-' && a[1] && a[2] && reading.letters.find(a[1]) != std::string::npos
                                      : PastedDash(a);
    if (!misreads && !(i > misread.subcommand && std::strncmp(a, kMark.data(), kMark.size()) == 0)) continue;
    // A value where the words before it that name an option taking one, back to the subcommand
    // or the start, are odd in number: each such word takes the next, whatever it is.
    std::size_t named = 0;
    for (std::size_t k = i - 1; k > (i < misread.subcommand ? 0 : misread.subcommand); --k, ++named)
      if (std::find(reading.valued.begin(), reading.valued.end(), std::string_view(args[k])) == reading.valued.end()) break;
    if (named % 2 == 0) misread.words.push_back(i);
  }
  return misread;
}

// The words a subcommand does not know, as the user gave them.
std::vector<std::string> Unknown(std::vector<std::string> left, const Misread& misread) {
  if (misread.words.empty() || misread.words.back() < misread.subcommand) return left;
  for (std::string& word : left)
    if (word.starts_with(kMark)) word.erase(0, kMark.size());
  return left;
}

// The library --library names, or the one where the driver looks for it.
ModelLibrary OpenLibrary(const CLI::App& app, const std::string& library) {
  if (app.count("--library") > 0) return ModelLibrary(library);
  return ModelLibrary(DefaultPlaces());
}

// The driver's exit statuses, which --help gives, and where the driver is described: installed, the
// README is in the documentation folder, and the help names it there.
std::string HelpFooter() {
  std::string footer =
      "Exit status: 0 done; 1 the output could not be written or is incomplete; 2 bad input; 3 the container could\n"
      "not be set up. README.md describes the driver: its options, its output and every error.";
  const std::string folder = DriverFolder();
  if (folder.empty()) return footer;
  const std::filesystem::path readme =
      (std::filesystem::path(folder + TARVOS_DOCS_FROM_DRIVER) / "README.md").lexically_normal();
  std::error_code error;
  if (std::filesystem::is_regular_file(readme, error)) footer += "\nIt is installed as " + readme.string() + ".";
  return footer;
}
}  // namespace

static int Main(int argc, char** argv) {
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
  const std::string footer = HelpFooter();
  app.footer(footer);
  std::string library;
  app.add_option("--library", library,
                 "model library to load (default: libTarvos340_1.so beside tarvos, or in its library folder once "
                 "installed)");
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
  // The name is required, but it may come after a "--" that ends run's options, which the parser
  // is not given: it is checked once the options are read.
  CLI::Option* containerOption = run->add_option("container", container, "container name, as exported (PSV_SIMPLE)");
  run->add_option("--set", sets, "PATH=VALUE or PATH.ATTRIBUTE=VALUE: the user's value");
  // Given again, the list is checked against the first once the options are read.
  const CLI::Option* componentsOption = run->add_option("--components", components, "the container's component list, A,B,...")
                                             ->multi_option_policy(CLI::MultiOptionPolicy::TakeFirst);
  run->add_option("--connect", connections, "PORT or MULTIPORT(NAME): connect a port, or add a connection");
  run->add_option("--component-option", componentOptions, "NAME=A,B,...: an option of the container's component list");
  run->add_option("--component-list", componentLists, "NAME=A,B,...: a named component list of the simulation");
  run->add_flag("--json", asJson, "print one JSON object");
  run->footer(footer);
  // An argument a subcommand does not know is one line among the others, not the end of the checks.
  run->allow_extras();
  list->allow_extras();

  // "--" ends the driver's options: the word after it is the subcommand, as it is without the "--",
  // and one that reads as an option is none. (The parser would take every word after it as one of
  // no subcommand.)
  int subcommand = 1;  // where the subcommand stands, or argc
  for (; subcommand < argc; ++subcommand) {
    const int i = subcommand;
    const std::string a = argv[i];
    if (a == "--") {
      if (i + 1 < argc && argv[i + 1][0] == '-') return Report(UnknownSubcommand(argv[i + 1], app), 2);
      std::copy(argv + i + 1, argv + argc + 1, argv + i);  // and the null after the last
      --argc;
      break;
    }
    // An empty path would load no file but the driver itself, and "--library=" take the next word.
    if (a == "--library=" || (a == "--library" && i + 1 < argc && !*argv[i + 1]))
      return Report("--library needs a path: tarvos --library PATH ...", 2);
    if (a == "--library") ++subcommand;  // its value
    else if (a.empty() || a[0] != '-') break;
  }
  // After the subcommand "--" ends its options: the words after it are plain words, the first of
  // them run's container where none came before. The parser is given the words before it only
  // (it would take those after it for words of no subcommand).
  std::vector<std::string> plainWords;
  if (const std::string_view word = subcommand < argc ? argv[subcommand] : ""; word == "list" || word == "run") {
    char** const end = std::find(argv + subcommand + 1, argv + argc, std::string_view("--"));
    plainWords.assign(end + (end != argv + argc), argv + argc);
    argc = static_cast<int>(end - argv);
  }
  // "tarvos help" is "tarvos --help", and "tarvos help run" "tarvos run --help", the library given
  // or not.
  // The words after it are the help's: "tarvos help run --json" is "tarvos run --help --json".
  std::string helpFlag = "--help";
  std::vector<char*> args(argv, argv + argc);
  const int first = argc > 2 && std::string(argv[1]) == "--library" ? 3
                    : argc > 1 && std::string(argv[1]).starts_with("--library=") ? 2
                                                                                 : 1;
  // A word after it that is no option is a subcommand asked for, as it is without the "help".
  if (argc > first && std::string(argv[first]) == "help") {
    if (argc > first + 1 && (std::string(argv[first + 1]) == "run" || std::string(argv[first + 1]) == "list")) {
      args[first] = argv[first + 1];
      args[first + 1] = helpFlag.data();
    } else if (argc > first + 1 && !OptionLike(argv[first + 1])) {
      return Report(UnknownSubcommand(argv[first + 1], app), 2);
    } else {
      args[first] = helpFlag.data();
    }
  }
  if (const std::string line = FlagGivenValue(app, *list, *run, args); !line.empty()) return Report(line, 2);
  const Misread misread = Misreadings(app, *list, *run, args);
  std::vector<std::string> marked;
  marked.reserve(misread.words.size());  // their texts stay where they are
  std::vector<char*> others;             // the words as the parser is given them, where any is misread
  for (std::size_t i = 0, at = 0; i < args.size() && !misread.words.empty(); ++i) {
    if (at == misread.words.size() || misread.words[at] != i) {
      others.push_back(args[i]);
    } else if (misread.words[at++] > misread.subcommand) {
      marked.push_back(std::string(kMark) + args[i]);
      others.push_back(marked.back().data());
    }
  }
  const std::vector<char*>& parsed = misread.words.empty() ? args : others;
  const std::string standsAlone = "--version stands alone, without a subcommand: tarvos --version";
  try {
    app.parse(static_cast<int>(parsed.size()), parsed.data());
  } catch (const CLI::Success& e) {
    if (const std::string line = FlagGivenValue(app, *list, *run, args, true); !line.empty()) return Report(line, 2);
    // The help shows the container as required, as it is, though the parser is not told so.
    containerOption->required();
    app.exit(e);  // --help
    return Finish(0);
  } catch (const CLI::ParseError& e) {
    const bool gotSubcommand = list->parsed() || run->parsed();
    // --version stands alone, and "help" is a subcommand to it as list is, whatever follows.
    if (const char* asked = SubcommandWord(argc, argv); showVersion && asked && std::string_view(asked) == "help") {
      const std::string line = BeforeSubcommand(app, *run, argc, argv);
      return Report(line.empty() ? standsAlone : line, 2);
    }
    // --version alone: the parser, wanting a subcommand, has read the flags by now.
    if (showVersion && !gotSubcommand && dynamic_cast<const CLI::RequiredError*>(&e)) {
      try {
        const ModelLibrary lib = OpenLibrary(app, library);
        std::cout << "tarvos, the driver of the model library\n" << lib.Identity() << " (" << lib.Path() << ")\n";
        return Finish(0);
      } catch (const UsageError& bad) {
        return Report(bad.what(), 2);
      } catch (const std::exception& e) {
        return Failed(e, 3);
      }
    }
    return Report(Reworded(e, gotSubcommand, argc, argv, app, *run), 2);
  }

  // A word kept from the parser before the subcommand is the driver's option mistyped.
  if (!misread.words.empty() && misread.words.front() < misread.subcommand)
    return Report(BeforeSubcommand(app, *run, argc, argv), 2);
  // --version stands alone: with a subcommand it would print one document and drop the other.
  if (showVersion) return Report(standsAlone, 2);
  CLI::App& sub = *list ? *list : *run;
  const std::vector<std::string> extras = Unknown(sub.remaining(), misread);
  for (const auto& extra : extras)
    if (extra == "--library" || extra.starts_with("--library="))
      return Report(Reworded(CLI::ExtrasError(sub.get_name(), extras), true, argc, argv, app, *run), 2);
  auto plain = plainWords.begin();
  if (*run && containerOption->count() == 0) {
    if (plain == plainWords.end()) return Report("run needs the name of a container", 2);
    container = *plain++;
  }

  try {
    InputErrors input;
    Unexpected(sub, *run, extras, argc, argv, input);
    // The words after "--" come after the container and every option: said once the container is.
    auto plainLines = [&] {
      for (; plain != plainWords.end(); ++plain) input.Add("unexpected argument " + user_text::Named(*plain));
    };
    // Everything the user wrote is UTF-8 before it reaches a member, a message or the JSON: an
    // argument that is not is left out, and the others are checked still.
    auto utf8 = [&input](const char* option, std::vector<std::string>& values) {
      std::erase_if(values, [&](const std::string& v) { return !input.Try([&] { user_text::CheckUtf8(option, v); }); });
    };
    const bool containerUtf8 = input.Try([&] { user_text::CheckUtf8("the container name", container); });
    utf8("--set", sets);
    const std::vector<std::string>& lists = componentsOption->results();
    if (std::find_if(lists.begin(), lists.end(), [&](const std::string& l) { return l != lists.front(); }) != lists.end())
      input.Add("--components is given twice");
    const bool componentsGiven =
        run->count("--components") > 0 && input.Try([&] { user_text::CheckUtf8("--components", components); });
    utf8("--connect", connections);
    utf8("--component-option", componentOptions);
    utf8("--component-list", componentLists);
    if (!containerUtf8 || *list) {
      plainLines();
      input.ThrowAny();
    }

    const ModelLibrary lib = OpenLibrary(app, library);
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
      const std::size_t eq = user_text::PathEnd(s);
      if (eq == std::string::npos || eq == 0) input.Add("--set takes PATH=VALUE, not " + user_text::Named(s));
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
    std::unordered_map<std::string, std::string> optionNames, listNames;
    for (const auto& o : componentOptions) {
      auto eq = o.find('=');
      if (eq == std::string::npos || eq == 0) {
        input.Add("--component-option takes NAME=VALUE, not " + user_text::Named(o));
        continue;
      }
      const std::string name = o.substr(0, eq);
      const Giving given = Given(optionNames, name, o.substr(eq + 1));
      if (given == Giving::First) options.componentOptions.push_back({name, o.substr(eq + 1)});
      else if (given == Giving::Twice) input.Add("--component-option " + user_text::Named(name) + " is given twice");
    }
    for (const auto& l : componentLists) {
      input.Try([&] {
        auto eq = l.find('=');
        if (eq == std::string::npos || eq == 0)
          throw UsageError("--component-list takes NAME=A,B,..., not " + user_text::Named(l));
        const std::string name = l.substr(0, eq);
        user_text::CheckNames("--component-list " + user_text::Named(l), {name});
        if (const Giving given = Given(listNames, name, l.substr(eq + 1)); given != Giving::First) {
          if (given == Giving::Again) return;
          throw UsageError("--component-list " + name + " is given twice");
        }
        std::vector<std::string> members = user_text::SplitList(l.substr(eq + 1));
        user_text::CheckNames("--component-list " + name, members);
        options.componentLists.push_back({name, std::move(members)});
      });
    }
    const bool known = input.Try([&] { container = lib.ContainerName(container); });
    plainLines();
    if (!known) input.ThrowAny();
    options.container = container;
    options.errors = std::move(input).Lines();
    vq_runtime::SetLogging(true);
    HostRun host(lib.Create(container), std::move(options));
    try {
      host.Drive();
    } catch (const UsageError&) {
      throw;
    } catch (const std::exception& e) {
      // Input left out can change the run: what went wrong without it is no news to the user.
      host.Input().ThrowAny();
      // A size refused in the rounds is said alone, as memory that ran out is: the models it kept
      // from being made might have read an option. A model's own check of its values is no such
      // limit: what no model read is named first, as far as the run got.
      if (dynamic_cast<const std::bad_alloc*>(&e) || (dynamic_cast<const SizeRefused*>(&e) && !host.Made())) throw;
      return RunFailed(host, {e.what()});
    }
    // A failed run prints no document: a pipe would take a half-set-up container for a result.
    if (const auto errors = host.Errors(); !errors.empty()) return RunFailed(host, errors);
    // A run that was made says what it took without a use, once its document is out whole (a run
    // that fails names it among its errors): ten lines at most, as errors.
    const std::vector<std::string> warnings = host.ReportedWarnings();
    // Every error of the run is known now, and the printers meet theirs before their first byte:
    // the document goes straight out, never held whole.
    const int status = Printed([&] {
      if (asJson) {
        PrintRunJson(std::cout, container, host);
        std::cout << "\n";
      } else {
        PrintRun(std::cout, container, host);
      }
    });
    if (status == 0)
      for (const auto& w : warnings) Report(w, 0);
    return status;
  } catch (const UsageErrors& e) {
    for (const auto& line : HostRun::Reported(e.lines)) Report(line, 2);
    return 2;
  } catch (const UsageError& e) {
    return Report(e.what(), 2);
  } catch (const std::exception& e) {
    return Failed(e, 3);
  }
}

int main(int argc, char** argv) {
  // A file size limit is an output that fails, as a full disk is: the write says so, and no signal
  // ends the driver.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return Main(argc, argv);
  } catch (const std::bad_alloc&) {  // met before the run, or while a failure was being told
    Say({kOutOfMemory});
    return 3;
  }
}
