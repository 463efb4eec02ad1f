// What the tests of the two-phase relief models share: option cases with the counts the
// statement tables give, golden streams, the choice of the flux at the critical state, the
// records of a range of statements, polymer data for a flash that does not exist, a procedure
// object that cannot be allocated, the driver.
#pragma once
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "kelbrin_models.h"
#include "relief_support.h"

using Sets = std::vector<std::pair<std::string, std::string>>;
inline const std::vector<std::string> kThree = {"A", "B", "C"};

// Non-zeros announced for the model's own equations (procedures count theirs apart), in total
// and per group.
inline std::map<int, int> OwnNonZerosByGroup(const VQ_ModelType& m, int groupBase) {
  std::map<int, int> out;
  int group = 0;
  for (const auto& e : m.CountEvents()) {
    if (e.kind == VQ_CountEvent::Group) group = e.group - groupBase;
    if (e.kind == VQ_CountEvent::NonZero) ++out[group];
  }
  return out;
}

inline int Sum(const std::map<int, int>& byGroup) {
  int n = 0;
  for (const auto& [g, k] : byGroup) n += k;
  return n;
}

// Equations built in a group, procedure equations included.
inline int BuiltInGroup(const VQ_ModelType& m, int group) {
  int n = 0;
  for (const auto& e : m.Equations()) n += e.equation->Group() == group;
  return n;
}

inline int ProcedureEquationsOf(const VQ_ModelType& m) {
  int n = 0;
  for (const auto& e : m.Equations()) n += !e.equation->Suffix().empty();
  return n;
}

// The names built in groups base + first to base + last, in order (both blocks of a conditional).
template <class M>
std::vector<std::string> BuiltInNames(const M& m, int first, int last) {
  std::vector<std::string> out;
  for (const auto& e : m.Equations()) {
    const int g = e.equation->Group() - m.GroupBase();
    if (g >= first && g <= last) out.push_back(e.equation->Name() + e.equation->Suffix());
  }
  return out;
}
// The model's own non-zeros in groups base + first to base + last.
template <class M>
int NonZerosInGroups(const M& m, int first, int last) {
  int n = 0;
  for (const auto& [g, k] : OwnNonZerosByGroup(m, m.GroupBase())) n += g >= first && g <= last ? k : 0;
  return n;
}
// The non-zeros counted in group base + g, the loop iterators' among them.
template <class M>
int TermsCounted(const M& m, int g) {
  int n = 0, group = 0;
  for (const auto& e : m.CountEvents()) {
    if (e.kind == VQ_CountEvent::Group) group = e.group - m.GroupBase();
    if (e.kind == VQ_CountEvent::NonZero || e.kind == VQ_CountEvent::NonZeroIter) n += group == g;
  }
  return n;
}
// The labels and levels of the run-time conditionals, in order.
template <class M>
std::vector<std::string> ConditionalLabels(const M& m) {
  std::vector<std::string> out;
  for (const auto& c : m.Conditionals()) out.push_back(c.label + "/" + std::to_string(c.level));
  return out;
}

// A parameter of the model's own, or a handle's target, as the user sets it.
template <class P, class V>
void UserSets(P& parameter, V value) {
  vq_runtime::VQ_UserAssignment user;
  VQ_Value v(value, 0u);
  parameter.VALUE().Assign(&v);
}

// One option case: what it must build, counted by the statement tables.
struct OptionCase {
  const char* label;
  Sets sets;
  std::vector<std::string> components;
  int own, procedures, nonZeros;        // own equations, procedure equations, own non-zeros
  std::map<int, int> groups;            // equations built per group that the options fill
  std::vector<const char*> present, absent;
};

template <class M>
void ExpectOptionCase(const OptionCase& c) {
  SCOPED_TRACE(c.label);
  Hosted<M> h(Options(c.sets, c.components));
  ASSERT_EQ(h.Problems(), std::vector<std::string>{});
  const M& m = *h;
  EXPECT_EQ(m.LocalEqnCount(), c.own + c.procedures);
  EXPECT_EQ(h.top().built, h.top().counted);
  EXPECT_EQ(ProcedureEquationsOf(m), c.procedures);
  EXPECT_EQ(Sum(OwnNonZerosByGroup(m, m.GroupBase())), c.nonZeros);
  for (const auto& [group, n] : c.groups) EXPECT_EQ(BuiltInGroup(m, m.GroupBase() + group), n) << "group " << group;
  for (const char* name : c.present) EXPECT_TRUE(Built(m, name)) << name;
  for (const char* name : c.absent) EXPECT_FALSE(Built(m, name)) << name;
}

// The flux on the two sides of the critical state, GC with the flag 1 or G2 with the flag 0, in
// group `group` as numbers n to n + 3, the critical branch first when criticalFirst: one pair of
// equation indices, 2 equations and 6 non-zeros counted, the condition's tokens as given.
template <class M>
void ExpectLimitFlowBelowCritical(const Hosted<M>& h, int group, int n, const std::vector<T>& condition,
                                  bool criticalFirst) {
  const M& m = *h;
  SCOPED_TRACE(M::kClassName);
  const std::string names[] = {"VQ_Eqn" + std::to_string(n), "VQ_Eqn" + std::to_string(n + 1),
                               "VQ_Eqn" + std::to_string(n + 2), "VQ_Eqn" + std::to_string(n + 3)};
  std::vector<std::vector<T>> streams = {{Op(20), Var(m.FLUX), Var(m.G2)},
                                         {Op(1), Var(m.CRITICAL_FLOW)},
                                         {Op(20), Var(m.FLUX), Var(m.GC)},
                                         {Op(19), Real(-1.0), Var(m.CRITICAL_FLOW)}};
  if (criticalFirst) std::rotate(streams.begin(), streams.begin() + 2, streams.end());
  for (int k = 0; k < 4; ++k) {
    const VQ_RecordedEquation* e = FindEquation(m, names[k]);
    ASSERT_NE(e, nullptr) << names[k];
    EXPECT_EQ(Tokens(m, e->begin, e->end), streams[static_cast<std::size_t>(k)]) << names[k];
    EXPECT_EQ(e->equation->Group(), m.GroupBase() + group) << names[k];
    EXPECT_EQ(e->equation->Index(), FindEquation(m, names[k % 2])->equation->Index()) << names[k];
  }
  ASSERT_EQ(m.Conditionals().size(), 1u);
  const VQ_RecordedConditional& c = m.Conditionals()[0];
  EXPECT_EQ(c.label, "LimitFlowBelowCritical");
  EXPECT_EQ(c.level, 1);
  EXPECT_EQ(c.first, FindEquation(m, names[0])->equation->Index());
  EXPECT_EQ(Tokens(m, c.begin, c.end), condition);
  EXPECT_EQ(OwnNonZerosByGroup(m, m.GroupBase())[group], 6);
  EXPECT_EQ(m.CountedConditionals(), 2);
  EXPECT_EQ(m.BuiltConditionals(), 2);
  // The block is the last statement but polymer: its two equations end the count.
  EXPECT_EQ(FindEquation(m, names[1])->equation->Index() + 1, h.top().built);
}

struct Golden {
  const char* name;
  int group;
  std::vector<T> tokens;
};

inline void ExpectGolden(const VQ_ModelType& m, int groupBase, const Golden& g) {
  const VQ_RecordedEquation* e = FindEquation(m, g.name);
  ASSERT_NE(e, nullptr) << g.name;
  EXPECT_EQ(e->equation->Group(), groupBase + g.group) << g.name;
  EXPECT_EQ(Tokens(m, e->begin, e->end), g.tokens) << g.name;
}

// The records of the statements numbered from `from` to `to`.
inline std::vector<std::string> Numbered(const std::vector<std::string>& records, int from, int to) {
  std::vector<std::string> out;
  for (const auto& r : records) {
    int n = std::stoi(r);
    if (n >= from && n <= to) out.push_back(r);
  }
  return out;
}

// Polymer data with true components and "Vapor-Liquid": the two-phase flash does not exist. Its
// element 1 refuses the two assignments, and counting and building fail naming it.
template <class M>
void ExpectPolymerWithoutTheFlash(int first) {
  SCOPED_TRACE(M::kClassName);
  vq_runtime::SetLogging(true);
  vq_runtime::Log().clear();
  M m;
  m.ComponentList().SetComponents({"A"});
  UserOptions(m, {{"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"}});
  EXPECT_LT(CountOnly(m).equations, 0);
  EXPECT_TRUE(ErrorMentions(m, "ENTR_A2(1)")) << ::testing::PrintToString(m.Errors());
  EXPECT_LT(BuildOnly(m), 0);
  EXPECT_TRUE(ErrorMentions(m, "ENTR_A2(1)")) << ::testing::PrintToString(m.Errors());
  int refused = 0;
  for (const auto& r : vq_runtime::Log())
    if (r.n == first || r.n == first + 1) {
      EXPECT_FALSE(r.accepted) << r.target;
      EXPECT_EQ(r.note, "no such element");
      ++refused;
    }
  EXPECT_EQ(refused, 2);
  EXPECT_EQ(m.ENTR_A2.Size(), 0);
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
}

// Counting makes its procedure objects on the stack, so a failing allocator cannot stop it;
// building allocates them, and the first one it cannot have fails the pass with its name.
template <class M>
void ExpectOnlyBuildingNeedsTheHeap(M& m, const std::string& firstCall) {
  AssignOnly(m);
  const int counted = m.SetUpEquations();
  ASSERT_GT(counted, 0);
  EXPECT_EQ(WithAllocationFailing(1, [&] { return m.SetUpEquations(); }), counted);
  EXPECT_TRUE(m.Errors().empty()) << ::testing::PrintToString(m.Errors());
  // The host's equation objects come before the first procedure object (the host throws when it
  // cannot have one): fail each allocation in turn until the one that refuses a procedure object.
  for (long n = 1; n < 4096; ++n) {
    m.SetUpEquations();
    int built = 0;
    try {
      built = WithAllocationFailing(n, [&] { return BuildOnly(m); });
    } catch (const std::bad_alloc&) {
      vq_alloc::FailAllocationAfter(0);
      continue;
    }
    if (built >= 0) break;
    if (ErrorMentions(m, "no memory for the procedure object")) {
      EXPECT_TRUE(ErrorMentions(m, "no memory for the procedure object of " + firstCall))
          << ::testing::PrintToString(m.Errors());
      return;
    }
  }
  ADD_FAILURE() << "no procedure object was refused";
}

// The driver, as a user runs it: its status, what it prints on stderr, its JSON.
// A statement's name: a number stands for its "VQ_Eqn" name, a text as written (a label).
struct StatementName {
  std::string text;
  StatementName(int n) : text("VQ_Eqn" + std::to_string(n)) {}
  StatementName(const char* t) : text(t) {}
};
inline std::vector<std::string> Names(std::initializer_list<StatementName> names) {
  std::vector<std::string> out;
  for (const StatementName& n : names) out.push_back(n.text);
  return out;
}

struct DriverRun {
  int status;
  std::string out, err;
};

inline DriverRun Driver(const std::string& args) {
  // One file per test process: ctest runs the tests side by side.
  const std::string errFile = ::testing::TempDir() + "tarvos_stderr_" + std::to_string(getpid());
  std::string cmd = std::string(TARVOS_DRIVER) + " --library " + TARVOS_LIBRARY + " run " + args + " 2>" + errFile;
  FILE* p = popen(cmd.c_str(), "r");
  DriverRun r;
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
  r.status = WEXITSTATUS(pclose(p));
  if (FILE* e = std::fopen(errFile.c_str(), "r")) {
    while (std::size_t n = std::fread(buf, 1, sizeof buf, e)) r.err.append(buf, n);
    std::fclose(e);
  }
  return r;
}

// Reverse-flow polymer ports of kind 1 registered at the positions given, with their descriptions
// and directions.
struct PortRow {
  std::size_t at;
  const char* name;
  const char* description;
  VQ_Direction direction;
};

inline void ExpectPolymerPorts(const VQ_Container& model, const std::vector<PortRow>& rows) {
  const auto& p = model.Properties();
  for (const PortRow& port : rows) {
    ASSERT_LT(port.at, p.size());
    EXPECT_EQ(p[port.at]->Name(), port.name);
    EXPECT_STREQ(p[port.at]->Description(), port.description);
    EXPECT_EQ(p[port.at]->Direction(), port.direction);
    EXPECT_EQ(p[port.at]->PortKind(), 1);
    EXPECT_NE(dynamic_cast<VQ_MATERIALPORTTBXREV*>(p[port.at]), nullptr);
  }
}

// How many internal index sets a container registers, each checked to come right before its array.
inline int IndexSetsBeforeTheirArrays(const VQ_Container& model) {
  const auto& p = model.Properties();
  int sets = 0;
  for (std::size_t k = 0; k < p.size(); ++k) {
    const std::string& name = p[k]->Name();
    if (name.rfind("VQ_", 0) != 0) continue;
    ++sets;
    if (k + 1 >= p.size()) ADD_FAILURE() << name << " is registered last";
    else EXPECT_EQ("VQ_" + p[k + 1]->Name() + "_SET1", name);
  }
  return sets;
}

// A container's members at the positions given (name, description or none, no direction), how
// many it registers, and its identity answered when asked in lower case.
struct MemberRow {
  std::size_t at;
  const char* name;
  const char* description;
};

inline void ExpectMembers(VQ_Container& model, std::size_t members, const std::vector<MemberRow>& rows) {
  SCOPED_TRACE(model.VQ_DefaultDESCRIPTION());
  const auto& p = model.Properties();
  ASSERT_EQ(p.size(), members);
  for (const MemberRow& r : rows) {
    EXPECT_EQ(p[r.at]->Name(), r.name) << r.at;
    EXPECT_STREQ(p[r.at]->Description() ? p[r.at]->Description() : "-", r.description ? r.description : "-");
    EXPECT_EQ(p[r.at]->Direction(), VQ_DIR_NONE) << r.name;
  }
  std::string lower = model.VQ_DefaultDESCRIPTION();
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  EXPECT_TRUE(model.ContainerDerivesFrom(lower.c_str()));
}
