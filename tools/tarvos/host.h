// The driver's host: loads the model library, creates a container through its factory and drives
// it, with its sub-models, through the life cycle as a simulator would.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "user_text.h"
#include "zqlexp.h"

// Collects the bad input of many arguments, so that one run names every one it can check.
class InputErrors {
 public:
  // The lines a run shows of its errors; one more says how many are not shown.
  static constexpr std::size_t kShown = 10;
  explicit InputErrors(std::vector<std::string> lines = {});
  InputErrors(const InputErrors&) = delete;  // its sets read its own lines
  InputErrors& operator=(const InputErrors&) = delete;
  // Runs check; its UsageError (or all of its UsageErrors) joins the lines. Whether it passed.
  template <class F>
  bool Try(F&& check) {
    try {
      check();
      return true;
    } catch (const UsageErrors& e) {
      for (const auto& line : e.lines) Add(line);
    } catch (const NearMiss& e) {
      Add(e.Line());
    } catch (const UsageError& e) {
      Add(e.what());
    }
    return false;
  }
  void Add(std::string line);
  // A line with a near name: searched for where the line is shown, or where a line shown has its
  // base (the two may be one line). Past those, a line is told from the others by its base alone,
  // and the lines not shown hold it.
  void Add(const NearLine& line);
  bool Empty() const { return m_lines.empty(); }
  const std::vector<std::string>& Lines() const& { return m_lines; }
  // The lines taken, none left: thousands of them go on to a run or an exception without a copy.
  std::vector<std::string> Lines() &&;
  void ThrowAny() const&;  // UsageErrors with every line, when there is one
  void ThrowAny() &&;  // the same, the lines taken with it

 private:
  // Lines told apart by their text, each held once, in m_lines: the sets hold their places in it.
  struct ByText {
    using is_transparent = void;
    const std::vector<std::string>* lines;
    std::string_view Text(std::size_t k) const { return (*lines)[k]; }
    static std::string_view Text(std::string_view text) { return text; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return Text(a) < Text(b);
    }
  };
  using Places = std::set<std::size_t, ByText>;

  std::vector<std::string> m_lines;
  Places m_seen{ByText{&m_lines}};  // thousands of settings may be bad alike
  Places m_hiddenBases{ByText{&m_lines}};  // of the lines with a near name, past those shown
  std::set<std::string> m_shownBases;  // of the lines with a near name shown, ten at most
};


class ModelLibrary {
 public:
  // The library at a path the user named.
  explicit ModelLibrary(const std::string& path);
  // The library where the driver looks for it, the first of the places (one at least) that has the
  // file: a line that says it cannot be loaded names each place where there is none, and that
  // --library names another.
  explicit ModelLibrary(const std::vector<std::string>& places);
  ~ModelLibrary();
  ModelLibrary(const ModelLibrary&) = delete;
  ModelLibrary& operator=(const ModelLibrary&) = delete;

  std::vector<std::string> ContainerNames() const;  // from the registry, each with its factory found
  // The exported name of a container, its ASCII letters folded as a member path's are.
  std::string ContainerName(const std::string& name) const;
  std::string Identity() const;  // the library's name and file version, as it exports them
  VQ_Container* Create(const std::string& name) const;
  void* Symbol(const std::string& name) const;
  const std::string& Path() const { return m_path; }  // the file loaded

 private:
  // Loads the library at m_path; `hint` ends the line of one that cannot be loaded.
  void Load(const std::string& hint);
  std::string m_path;
  void* m_handle = nullptr;
};

// A size the runtime would not make (a set, an array, what a container holds or what a pass loops
// over, too large): the run ends where it was refused, and what() is its one line.
struct SizeRefused : std::length_error {
  using std::length_error::length_error;
};

// What a setting went to, kept alive while the setting watches it: the nearest object that lives
// on its own (the member itself, or the array element that holds it in place) is held, so that an
// element the array drops and makes again cannot come back at the same address and pass for the
// one that holds the user's value.
class KeptTarget {
 public:
  KeptTarget() = default;
  KeptTarget(const KeptTarget& o) : m_target(o.m_target), m_held(o.m_held) {
    if (m_held) m_held->AddRef();
  }
  KeptTarget& operator=(const KeptTarget& o) {
    KeptTarget copy(o);
    std::swap(m_target, copy.m_target);
    std::swap(m_held, copy.m_held);
    return *this;
  }
  ~KeptTarget() { Reset(nullptr); }
  void Reset(VQ_Type* target) {
    VQ_Containable* old = m_held;
    m_target = target;
    m_held = nullptr;
    for (VQ_Containable* c = target; c && !m_held; c = c->Owner())
      if (c->RefCount() > 0) m_held = c;
    if (m_held) m_held->AddRef();
    if (old) old->Release();
  }
  VQ_Type* get() const { return m_target; }
  const VQ_Containable* Held() const { return m_held; }  // what lives on its own around the target

 private:
  VQ_Type* m_target = nullptr;
  VQ_Containable* m_held = nullptr;
};

struct UserSetting {
  std::string path;   // member path, with an attribute at the end where one is given
  std::string value;
  bool applied = false;
  bool dropped = false;  // applied once, then its element went
  bool refused = false;  // found bad: left out of the run, which names it at the end
  bool again = false;    // applied as the same value a setting before it gave the same member
  KeptTarget target;     // what it was applied to, while applied
};

// A --connect as given, PORT or MULTIPORT(NAME), and what it went to while it stands.
struct UserConnection {
  std::string text;
  bool applied = false;
  bool dropped = false;  // made once, then its element went
  bool refused = false;  // found bad: left out of the run, which names it at the end
  KeptTarget target;     // the port or multiport, while applied
};

struct RunOptions {
  std::string container;  // the exported name the user asked for, as lines name the top container
  std::vector<std::string> errors;  // bad input found before the run, reported with the run's own
  std::vector<UserSetting> settings;
  std::vector<std::string> components;
  bool haveComponents = false;
  // Ports to connect: PORT marks a port connected, MULTIPORT(NAME) adds a connection NAME.
  std::vector<std::string> connections;
  // Options of the top container's component list, NAME and VALUE ("KBASE", "1").
  std::vector<std::pair<std::string, std::string>> componentOptions;
  // The simulation's named component lists, NAME and its components ("NC1", {"COAL"}).
  std::vector<std::pair<std::string, std::vector<std::string>>> componentLists;
};

// One driven container: its model part and what its two passes returned.
struct Driven {
  VQ_ModelType* model;
  int counted = 0;
  int built = 0;
  long patternEntries = 0;  // how far JacPattern moved the first pattern cursor
};

// The creator's reference to the top container: given up, and the simulation it lived in reset,
// on every way out of a run.
class TopReference {
 public:
  explicit TopReference(VQ_Container* c) : m_c(c) {}
  ~TopReference();
  TopReference(const TopReference&) = delete;
  TopReference& operator=(const TopReference&) = delete;

 private:
  VQ_Container* m_c;
};

class HostRun {
 public:
  HostRun(VQ_Container* top, RunOptions options);
  HostRun(const HostRun&) = delete;
  HostRun& operator=(const HostRun&) = delete;

  void Run();  // SetDims, assignment rounds, SetUpEquations, JacPattern
  // The same, but a refused size ends the run with SizeRefused: after the assignment round that
  // refused it, or at the pass that met it; so does a value a container refused while assigning. Run goes on with the members the container has, as a
  // host keeps a model whose statement it refused.
  void Drive();
  // The same steps one at a time, in this order.
  void Assign();
  void Count();
  void Build();
  VQ_ModelType& Top() const { return *m_top; }
  const std::vector<Driven>& Containers() const { return m_driven; }
  const Driven& TopDriven() const;  // the top container's entry, wherever the walk put it
  std::vector<std::string> Errors() const;  // each once, in the order found
  // Whether a container met more elements that do not exist than it named: the run's errors are
  // more than its lines.
  bool MoreThanNamed() const;
  // The lines a run prints of its errors (or of its warnings, `what` "warning"): the first
  // kMaxErrorLines, then one line with how many more, a least number where there are more than the lines.
  static constexpr std::size_t kMaxErrorLines = InputErrors::kShown;
  static std::vector<std::string> Reported(const std::vector<std::string>& lines, const std::string& what = "error",
                                           bool moreThanLines = false);
  const InputErrors& Input() const { return m_input; }  // the bad input met so far, before the run's too
  // The lines a failed run prints, as Reported gives them: the Unread ones first, the likeliest
  // cause, then its errors, each flag they give for a component option asking for all that the
  // errors ask of that option.
  std::vector<std::string> ReportedErrors(const std::vector<std::string>& errors) const;
  // The lines a run that was made prints besides, each a warning, as Reported gives them:
  // components given where no model of the run reads a component list, and the Unread lines.
  std::vector<std::string> ReportedWarnings() const;
  // Whether the assignment rounds are through, every model of the run made: what no model reads
  // is then known.
  bool Made() const { return m_made; }

 private:
  // The component options given that no model looked up, and the named lists: a line for each kind,
  // with the names they did look up and the nearest of those, made while `lines` holds fewer than
  // a run shows; the lines it counts.
  std::size_t Unread(std::vector<std::string>& lines) const;
  // The lines shown of `total` and, where there are more, the line that says how many.
  static std::vector<std::string> Counted(std::vector<std::string> shown, std::size_t total, const std::string& what,
                                          bool moreThanLines);
  void SetComponentLists();  // the top container's list and the simulation's named lists
  void Collect();
  void Redimension();
  void StopAtRefusedSize() const;
  bool Connect();  // whether a connection waits for its element
  VQ_Type* ConnectionTarget(const std::string& text, std::string& name, bool& missingElement) const;
  void InheritComponentLists();
  bool ApplySettings();
  void NameStructures();
  // The structure reference a path names, found without reaching any structure; null for any other,
  // with `known` false while an element on the path is not made yet.
  VQ_GlobalStructureRefBase* ReferenceAt(const std::string& path, bool& known) const;
  // A setting that names a structure reference, and the name the reference had before.
  struct Named {
    UserSetting* setting;
    std::string before;
  };
  // The names just given reach their structures in the tree's order, whatever the flags' order;
  // one that cannot is refused and taken back.
  void ReachNamed(const std::vector<Named>& named);
  bool RecheckSettings();
  // Whether no later round could change what the settings and connections are found to be: none
  // waits for an element, and none applied could be dropped, judged again or refused by one.
  bool Settled() const;
  void VerifySettings();
  // The member a path names; with `route`, also the path the user took, in the members' own
  // names, where the member's own path is another (through a structure reference, to a global).
  VQ_Type* Resolve(const std::string& path, std::string& attribute, bool& missingElement,
                   std::string* route = nullptr) const;
  // The same, but a name that its holder does not have is no exception: null, with its line in
  // `unknown`. Thousands of mistyped names would each pay for an unwinding.
  VQ_Type* Find(const std::string& path, std::string& attribute, bool& missingElement, std::optional<NearLine>& unknown,
                std::string* route = nullptr) const;
  // The line for a path whose element is not there, the line's beginning given.
  NearLine NoSuchElement(const std::string& line, const std::string& path) const;
  // Whether the setting stands on its member; a refused one adds its line to m_input, unthrown, so
  // that thousands of bad values cost their lines alone. A refused size still ends the run.
  bool Apply(UserSetting& s, VQ_Type& target, const std::string& attribute);
  // Who set a member: a --set, or a --connect (which sets a port's flag or a multiport's names).
  struct Claimant {
    const UserSetting* setting = nullptr;
    std::string connect;  // the --connect text, where no setting
    const UserConnection* connection = nullptr;
  };
  // A member claimed: free (or by this one), by a setting of the same value, or refused with `refusal`.
  enum class Claimed { kFree, kSame, kRefused };
  Claimed TryClaim(const Claimant& who, const VQ_Type& target, const std::string& attribute, std::string& refusal);
  void Claim(const Claimant& who, const VQ_Type& target, const std::string& attribute);  // a refusal thrown
  // A setting or connection that lost its target gives up what it claimed there.
  void Unclaim(const void* who);
  using ClaimKey = std::pair<const VQ_Type*, std::string>;  // member, attribute in capitals

  TopReference m_reference;
  VQ_ModelType* m_top;
  RunOptions m_options;
  std::vector<Driven> m_driven;
  std::vector<std::string> m_assignErrors;  // what the containers reported in the assignment rounds
  std::size_t m_walked = 0;  // objects the last walk met: members, elements, sub-models
  std::vector<std::vector<int>> m_patterns;
  bool m_stopAtSize = false;
  std::vector<UserConnection> m_connections;
  std::map<ClaimKey, Claimant> m_claimed;  // who set each member: a setting's target is held while applied
  std::map<const void*, std::vector<ClaimKey>> m_claimsOf;  // by setting, or by connection
  std::vector<bool> m_noReference;  // by setting: its path was read whole and names no structure reference
  InputErrors m_input;  // the bad input met so far; a pass of the settings that met one ends the run
  std::string m_componentsFrom;  // the flag that gave the top container's components, as the user gave it
  bool m_waitForNames = true;  // a member beneath an unnamed reference waits for its name: in the rounds
  bool m_made = false;  // the assignment rounds are through: Made()
};
