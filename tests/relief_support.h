// Helpers of the relief-model tests: counting and building apart, so that a test can change a
// value between them; a container run by the driver's host; the names a model built.
#pragma once
#include <functional>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "host.h"
#include "notation.h"
#include "registry.h"
#include "support.h"

// Component names "A", "B", ... for n components.
inline std::vector<std::string> Letters(int n) {
  std::vector<std::string> out;
  for (int k = 0; k < n; ++k) out.push_back(std::string(1, static_cast<char>('A' + k)));
  return out;
}

// A container taken through dims and one round of assignments.
inline void AssignOnly(VQ_ModelType& m) {
  m.SetDims();
  vq_runtime::BeginRound();
  m.ExecuteAssignments(1, 0);
  vq_runtime::WithdrawLapsed(m);
}

// The same, then the counting pass.
struct Counted {
  int equations = 0;
  int nonZeros = 0;
};

inline Counted CountOnly(VQ_ModelType& m) {
  VQ_ModelType::m_trace = true;
  AssignOnly(m);
  Counted c;
  c.equations = m.SetUpEquations();
  c.nonZeros = m.m_nonZeroTotal;
  return c;
}

// The building pass into a pattern with room to spare, so that a pass that builds more than was
// counted is caught by the model, not by the pattern's end.
inline int BuildOnly(VQ_ModelType& m) {
  std::vector<int> rows(4096), columns(4096);
  int* p = rows.data();
  int* q = columns.data();
  m.SetPatternLimits(rows.data() + rows.size(), columns.data() + columns.size());
  return m.JacPattern(p, q, nullptr);
}

// A pass run while the runtime's allocator refuses its n-th allocation from now.
template <class Pass>
int WithAllocationFailing(long n, Pass&& pass) {
  vq_alloc::FailAllocationAfter(n);
  int result = pass();
  vq_alloc::FailAllocationAfter(0);
  return result;
}

inline bool ErrorMentions(const VQ_ModelType& m, const std::string& text) {
  for (const auto& e : m.Errors())
    if (e.find(text) != std::string::npos) return true;
  return false;
}

// A model's errors, each once where it first came: a pass's record, which the next pass repeats.
inline std::vector<std::string> DistinctErrors(const VQ_ModelType& m) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  for (const auto& e : m.Errors())
    if (seen.insert(e).second) out.push_back(e);
  return out;
}

// The record of n passes that each name the same errors.
inline std::vector<std::string> Passes(const std::vector<std::string>& errors, int n) {
  std::vector<std::string> out;
  for (int k = 0; k < n; ++k) out.insert(out.end(), errors.begin(), errors.end());
  return out;
}

// Builds m with the n-th allocation of the pass failing, n = 1, 2 ..., until a failure gives an
// error that mentions `text` or a build completes: whether such an error came, from a build that
// gave a negative result.
inline bool SomeAllocationFailureMentions(VQ_ModelType& m, const std::string& text) {
  for (long n = 1; n < 1000; ++n) {
    int result = -1;
    try {
      result = WithAllocationFailing(n, [&] { return BuildOnly(m); });
    } catch (const std::bad_alloc&) {
      vq_alloc::FailAllocationAfter(0);
    }
    if (ErrorMentions(m, text)) return result < 0;
    if (result >= 0) return false;
  }
  return false;
}

// Builds m with each of its allocations failing in turn, n = 1, 2 ..., until a build completes
// (complete tells whether one did): the calls whose procedure object could not be had, by name.
// `after` runs after each attempt with its n.
inline std::set<std::string> CallsWithoutMemory(VQ_ModelType& m, bool& complete,
                                                const std::function<void(long)>& after = {}) {
  const std::string prefix = "no memory for the procedure object of ";
  std::set<std::string> named;
  complete = false;
  for (long n = 1; n < 2000 && !complete; ++n) {
    try {
      complete = WithAllocationFailing(n, [&] { return BuildOnly(m); }) >= 0;
    } catch (const std::bad_alloc&) {
      vq_alloc::FailAllocationAfter(0);
    }
    for (const std::string& e : m.Errors())
      if (e.rfind(prefix, 0) == 0) named.insert(e.substr(prefix.size()));
    if (after) after(n);
  }
  return named;
}

// Lists of names, one after another.
inline std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A case's settings followed by more.
inline std::vector<std::pair<std::string, std::string>> With(std::vector<std::pair<std::string, std::string>> sets,
                                                             const std::vector<std::pair<std::string, std::string>>& more) {
  sets.insert(sets.end(), more.begin(), more.end());
  return sets;
}

// The equation indices of group g of a model whose groups start at its GroupBase(): a run-time
// conditional's two blocks share theirs.
template <class M>
int IndicesInGroup(const M& m, int g) {
  std::set<int> out;
  for (const auto& e : m.Equations())
    if (e.equation->Group() == m.GroupBase() + g) out.insert(e.equation->Index());
  return static_cast<int>(out.size());
}

inline std::vector<std::string> BuiltNames(const VQ_ModelType& m) {
  std::vector<std::string> out;
  for (const auto& e : m.Equations()) out.push_back(e.equation->Name() + e.equation->Suffix());
  return out;
}

inline bool Built(const VQ_ModelType& m, const std::string& name) { return FindEquation(m, name) != nullptr; }

// Each named equation of a model reads as its formula, written as notation.h reads it.
inline void ExpectFormulas(const VQ_ModelType& m,
                           std::initializer_list<std::pair<const char*, const char*>> formulas) {
  for (const auto& [name, formula] : formulas) {
    const VQ_RecordedEquation* e = FindEquation(m, name);
    if (!e) {
      ADD_FAILURE() << name << " is not built";
      continue;
    }
    EXPECT_EQ(Tokens(m, e->begin, e->end), Notation(m, formula)) << name;
  }
}

// The paths of the variable terms of a named equation (empty when it is not built), in order.
inline std::vector<std::string> VariableTerms(const VQ_ModelType& m, const std::string& name) {
  std::vector<std::string> terms;
  if (const VQ_RecordedEquation* e = FindEquation(m, name))
    for (std::size_t k = e->begin; k < e->end; ++k)
      if (m.Tokens()[k].kind == VQ_Token::Var)
        terms.push_back(static_cast<const VQ_VarParam*>(m.Tokens()[k].p)->Path());
  return terms;
}


// A container created through the library's factory and run by the driver's host, with the
// user's settings and component list, and the problems the harness looks for.

inline RunOptions Options(const std::vector<std::pair<std::string, std::string>>& sets,
                          const std::vector<std::string>& components = {}) {
  RunOptions o;
  for (const auto& [path, value] : sets) o.settings.push_back({path, value});
  o.components = components;
  o.haveComponents = !components.empty();
  return o;
}

// Errors, and every way in which counting and building disagree, over all containers run.
inline std::vector<std::string> HostProblems(const HostRun& host) {
  std::vector<std::string> out = host.Errors();
  for (const auto& d : host.Containers()) {
    if (d.counted != d.built) out.push_back(d.model->Path() + ": counted and built differ");
    for (auto& p : Disagreements(*d.model, static_cast<std::size_t>(d.patternEntries))) out.push_back(p);
  }
  return out;
}

// The counting pass keeps every announcement of a container the harness makes.
inline VQ_Container* Traced(VQ_Container* c) {
  VQ_ModelType::m_trace = true;
  return c;
}

template <class C>
class Hosted {
 public:
  explicit Hosted(RunOptions options) : Hosted(vq_frame::Create<C>(), std::move(options)) {}
  // A container made elsewhere (by the library's factory), which the host takes over.
  Hosted(VQ_Container* made, RunOptions options) : m_host(Traced(made), std::move(options)) { m_host.Run(); }
  C& operator*() const { return static_cast<C&>(m_host.Top()); }
  C* operator->() const { return &**this; }
  const Driven& top() const { return m_host.TopDriven(); }
  const HostRun& host() const { return m_host; }
  std::vector<std::string> Problems() const { return HostProblems(m_host); }

 private:
  HostRun m_host;
};

// A vessel whose phases and component-list options choose one property model: the case, and what
// the host's rounds leave: the one index set of `sets` that holds {1} (none: nullptr), TRUECOMPS.
struct FlashChoice {
  const char* phases;
  const char* chemistry;  // or none
  const char* trueComp;
  const char* sized;  // or none
  const char* trueComps;
  std::string Label() const {
    return std::string(phases) + " / " + (chemistry ? chemistry : "no chemistry") + " / " + trueComp;
  }
  std::vector<std::pair<std::string, std::string>> ListOptions() const {
    std::vector<std::pair<std::string, std::string>> list{{"TRUE-COMP", trueComp}};
    if (chemistry) list.push_back({"CHEMISTRY", chemistry});
    return list;
  }
};
template <class C, std::size_t N>
void ExpectChosen(C& m, const FlashChoice& c, const char* const (&sets)[N]) {
  EXPECT_STREQ(m.TRUECOMPS.v(), c.trueComps);
  for (const char* set : sets) {
    const bool one = c.sized && std::string(c.sized) == set;
    EXPECT_EQ(static_cast<VQ_Set*>(m.Child(set))->v().Display(), one ? "1" : "") << set;
  }
}

// The settings, and after them `path` set to `value` where they do not set it themselves.
inline std::vector<std::pair<std::string, std::string>> Defaulted(std::vector<std::pair<std::string, std::string>> sets,
                                                                  const char* path, const char* value) {
  bool given = false;
  for (const auto& s : sets) given |= s.first == path;
  if (!given) sets.push_back({path, value});
  return sets;
}

// A container made by the library's factory and run by the host over components A and B unless
// given, its counting traced. A setting VQ_X_SET1=1 gives the sub-model array X its element before
// the assignments, as a holder would.
template <class C, VQ_Container* (*Factory)()>
class ElementsGivenRun {
 public:
  using Sets = std::vector<std::pair<std::string, std::string>>;
  using Texts = std::vector<std::string>;
  explicit ElementsGivenRun(const Sets& sets, const Texts& connections = {}, const Texts& components = {"A", "B"})
      : m_host(Traced(Factory()), Make(sets, connections, components, m_elements)) {
    for (const std::string& set : m_elements)
      dynamic_cast<VQ_Set&>(*(**this).Child(set.c_str())).SetMembers(VQ_IntSetValue(1, 1));
    m_host.Assign();
    m_host.Count();
    m_host.Build();
  }
  C& operator*() const { return static_cast<C&>(m_host.Top()); }
  const C& m() const { return **this; }
  const Driven& top() const { return m_host.TopDriven(); }
  std::vector<std::string> Problems() const { return HostProblems(m_host); }

 private:
  static RunOptions Make(const Sets& sets, const Texts& connections, const Texts& components, Texts& elements) {
    Sets all;
    for (const auto& s : sets) {
      if (s.first.rfind("VQ_", 0) == 0) elements.push_back(s.first);
      else all.push_back(s);
    }
    RunOptions o = Options(all, components);
    o.connections = connections;
    return o;
  }
  Texts m_elements;  // before the host, which Make fills it for
  HostRun m_host;
};

// A container made by the library's factory and run by the host with the user's settings,
// connections and component-list options, keeping the records of its last assignment round.
struct HostGiven {
  std::vector<std::pair<std::string, std::string>> sets;
  std::vector<std::string> connect = {};
  std::vector<std::pair<std::string, std::string>> listOptions = {};  // CHEMISTRY, TRUE-COMP
  std::vector<std::string> components = {"A", "B"};
};

template <class C, VQ_Container* (*Factory)()>
class RecordedRun {
 public:
  explicit RecordedRun(const HostGiven& g) {
    RunOptions o = Options(g.sets, g.components);
    o.connections = g.connect;
    o.componentOptions = g.listOptions;
    vq_runtime::SetLogging(true);
    m_host = std::make_unique<Hosted<C>>(Factory(), std::move(o));
    log = vq_runtime::Log();
    vq_runtime::SetLogging(false);
    vq_runtime::Log().clear();
  }
  C& m() const { return **m_host; }
  std::vector<std::string> Problems() const { return m_host->Problems(); }
  // The statements that ran, in order, a loop's repeats once.
  std::vector<int> Numbers() const {
    std::vector<int> out;
    for (const auto& r : log)
      if (out.empty() || out.back() != r.n) out.push_back(r.n);
    return out;
  }
  std::vector<const VQ_AssignmentRecord*> Of(int n) const {
    std::vector<const VQ_AssignmentRecord*> out;
    for (const auto& r : log)
      if (r.n == n) out.push_back(&r);
    return out;
  }
  // The index sets (by statement number) that hold {1} or more after the run.
  std::set<int> Chosen() const {
    std::set<int> out;
    for (const auto& r : log)
      if (r.pass == 1 && !r.value.empty()) out.insert(r.n);
    return out;
  }
  std::vector<VQ_AssignmentRecord> log;

 private:
  std::unique_ptr<Hosted<C>> m_host;
};

// Statement numbers first to last, and lists of them joined in order.
inline std::vector<int> Range(int first, int last) {
  std::vector<int> out;
  for (int n = first; n <= last; ++n) out.push_back(n);
  return out;
}
inline std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
inline std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Statement n, k times (once a member of its loop).
inline std::vector<int> Times(int n, int k) { return std::vector<int>(static_cast<std::size_t>(k), n); }

extern "C" VQ_Container* PSV_BASEFactory();

// A text token, for expected streams; its text is checked apart.
inline T TextTok() { return {VQ_Token::Text}; }
inline std::vector<std::string> TextsOf(const VQ_ModelType& m, std::size_t begin, std::size_t end) {
  std::vector<std::string> out;
  for (std::size_t k = begin; k < end; ++k)
    if (m.Tokens()[k].kind == VQ_Token::Text) out.push_back(m.Text(m.Tokens()[k]));
  return out;
}

// Options as the user sets them: they beat the model's own statements.
inline void UserOptions(VQ_Container& m, const std::vector<std::pair<std::string, std::string>>& options) {
  vq_runtime::VQ_UserAssignment user;
  for (const auto& [name, value] : options) {
    VQ_Value text(value.c_str(), 0u);
    dynamic_cast<VQ_STRINGPARAMETER&>(*m.Child(name.c_str())).VALUE().Assign(&text);
  }
}

// A model with the user's options and components, whose procedure objects each cannot be had
// in turn: every building pass fails naming its call, and the calls named are `calls`.
inline void ExpectEachCallFailsAlone(VQ_GENERICMODEL& m, const std::vector<std::pair<std::string, std::string>>& options,
                                     const std::vector<std::string>& components,
                                     const std::vector<std::string>& calls) {
  m.ComponentList().SetComponents(components);
  UserOptions(m, options);
  ASSERT_GE(CountOnly(m).equations, 0);
  bool complete = false;
  const std::set<std::string> named = CallsWithoutMemory(m, complete);
  EXPECT_TRUE(complete);
  EXPECT_EQ(named, std::set<std::string>(calls.begin(), calls.end()));
}

// An assignment record as "n TARGET[.ATTRIBUTE][/pass]=value", marked " refused" where the host
// did not take it.
template <class R>
std::string RecordText(const R& r) {
  std::string at = r.attribute == "VALUE" ? "" : "." + r.attribute;
  if (r.pass >= 0) at += "/" + std::to_string(r.pass);
  return std::to_string(r.n) + " " + r.target + at + "=" + r.value + (r.accepted ? "" : " refused");
}

// The records that `run` makes, those of the top model's own statements first to last only.
template <class F>
std::vector<std::string> LoggedRecords(F&& run, int first = 0, int last = 1 << 30, bool ownOnly = false) {
  vq_runtime::SetLogging(true);
  vq_runtime::Log().clear();
  run();
  std::vector<std::string> out;
  for (const auto& r : vq_runtime::Log())
    if ((!ownOnly || r.model.empty()) && r.n >= first && r.n <= last) out.push_back(RecordText(r));
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
  return out;
}

// One round of the assignments of a model and what it holds, as the host runs it.
inline void AssignmentRound(VQ_Container& m) {
  vq_runtime::BeginRound();
  m.ExecuteAssignments(1, 0);
  vq_runtime::WithdrawLapsed(m);
}

// The numbers of the model's own statements first to last in one round.
inline std::vector<std::string> OwnRound(VQ_Container& m, int first, int last) {
  return LoggedRecords([&] { AssignmentRound(m); }, first, last, true);
}

// Assignment records of one round of a model's own statements, with the user's options.
template <class M>
std::vector<std::string> Records(M& m, const std::vector<std::pair<std::string, std::string>>& options,
                                 const std::vector<std::string>& components) {
  m.ComponentList().SetComponents(components);
  UserOptions(m, options);
  m.SetDims();
  return LoggedRecords([&] { AssignmentRound(m); });
}

template <class M>
std::vector<std::string> Records(const std::vector<std::pair<std::string, std::string>>& options,
                                 const std::vector<std::string>& components) {
  M m;
  return Records(m, options, components);
}

// A container made by the library's factory, so that its constructor is compiled once, in the library.
template <class C, VQ_Container* (*Factory)()>
class FactoryMade {
 public:
  FactoryMade() : m_c(static_cast<C*>(Factory())) {}
  FactoryMade(const FactoryMade&) = delete;
  FactoryMade& operator=(const FactoryMade&) = delete;
  ~FactoryMade() { m_c->Release(); }
  C& operator*() const { return *m_c; }

 private:
  C* m_c;
};

// One call ExecuteAssignments(a, b) of a container made by the factory: whether it returned
// what the base returns for (a - 1, b), and the (b, a) pairs its records carried.
struct AssignmentCall {
  bool baseResult;
  std::set<std::pair<unsigned, unsigned>> pairs;
};
template <class C, VQ_Container* (*Factory)()>
AssignmentCall CallAssignments(int a, int b) {
  FactoryMade<C, Factory> block;
  C& m = *block;
  m.SetDims();
  vq_runtime::SetLogging(true);
  vq_runtime::BeginRound();
  AssignmentCall call{m.ExecuteAssignments(a, b) == VQ_GENERICMODEL(false).ExecuteAssignments(a - 1, b), {}};
  for (const auto& rec : vq_runtime::Log()) call.pairs.insert({rec.b, rec.a});
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
  return call;
}

// A model set up as a user would: its components, the component list's options, the user's
// values (which beat every statement).
struct Given {
  std::vector<std::pair<std::string, std::string>> options;
  std::vector<std::string> components;
  std::vector<std::pair<std::string, std::string>> listOptions;  // name, set text
};

inline void Prepare(VQ_GENERICMODEL& m, const Given& s) {
  m.ComponentList().SetComponents(s.components);
  for (const auto& [name, text] : s.listOptions) m.ComponentList().SetOption(name, VQ_StrSetValue(text.c_str()));
  UserOptions(m, s.options);
  m.SetDims();
}
