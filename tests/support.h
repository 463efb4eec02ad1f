// Drives a container as the host does, for the tests: dims, assignments, counting with the
// counting log kept, building into a bounded pattern.
#pragma once
#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "zqlexp.h"

// The class of the procedure that a call's equation holds: "VQProc_PLMTD".
inline std::string ProcedureClass(const VQ_ProcedureEquationType& call) {
  // Named first: a call in the operand of typeid reads as unevaluated, and it is evaluated.
  const VQ_ProcedureType& procedure = *call.Procedure();
  return VQ_Demangle(typeid(procedure));
}

// A test that must give back every block it takes from the runtime's allocator, the globals and
// structures of its simulation included.
class LeakGuarded : public ::testing::Test {
 protected:
  void SetUp() override {
    vq_runtime::ResetSimulation();
    m_live = vq_alloc::LiveBlocks();
  }
  void TearDown() override {
    vq_runtime::ResetSimulation();
    EXPECT_EQ(vq_alloc::LiveBlocks(), m_live) << "blocks leaked";
  }
  long m_live = 0;
};

// The defaults a real parameter type gives its members: value, bounds, quantity and unit with
// their place in the host's table; each default is one object, built once.
struct RealParameterDefaults {
  double value, lower, upper;
  const char *quantity, *unit;
  int row, col;
};
inline void ExpectRealParameterDefaults(VQ_REALPARAMETER& p, const RealParameterDefaults& d) {
  SCOPED_TRACE(p.TypeName());
  EXPECT_EQ(p.v(), d.value);
  EXPECT_EQ(p.Lower(), d.lower);
  EXPECT_EQ(p.Upper(), d.upper);
  EXPECT_EQ(p.Quantity(), d.quantity);
  EXPECT_EQ(p.Unit(), d.unit);
  EXPECT_EQ(p.VQ_PQRow(), d.row);
  EXPECT_EQ(p.VQ_PQCol(), d.col);
  EXPECT_EQ(p.VQ_DefaultLOWER(), p.VQ_DefaultLOWER());
  EXPECT_EQ(p.VQ_DefaultUPPER(), p.VQ_DefaultUPPER());
}

// Runs a container's assignments the way the host does: one round, then the sub-models it holds;
// what each run no longer sends is withdrawn once that run is complete.
inline void AssignAll(VQ_Container& top) {
  vq_runtime::BeginRound();
  std::vector<VQ_Type*> stack{&top};
  while (!stack.empty()) {
    VQ_Type* t = stack.back();
    stack.pop_back();
    if (auto* c = dynamic_cast<VQ_Container*>(t)) {
      c->SetDims();
      c->ExecuteAssignments(1, 0);
      vq_runtime::WithdrawLapsed(*c);
    }
    std::vector<VQ_Type*> children;
    t->Children(children);
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
  }
}

struct DriveResult {
  int counted = 0;
  int built = 0;
  std::vector<int> rows, columns;  // the pattern the host received
};

inline DriveResult Drive(VQ_ModelType& m, int a = 1, int b = 0) {
  DriveResult d;
  VQ_ModelType::m_trace = true;
  m.SetDims();
  vq_runtime::BeginRound();
  m.ExecuteAssignments(a, b);
  vq_runtime::WithdrawLapsed(m);
  d.counted = m.SetUpEquations();
  std::size_t n = static_cast<std::size_t>(std::max(m.m_nonZeroTotal, 0LL));
  d.rows.assign(n + 1, -7);  // one sentinel past the end
  d.columns.assign(n + 1, -7);
  int* p = d.rows.data();
  int* q = d.columns.data();
  m.SetPatternLimits(d.rows.data() + n, d.columns.data() + n);
  d.built = m.JacPattern(p, q, nullptr);
  d.rows.pop_back();
  d.columns.pop_back();
  return d;
}

// The tokens of one recorded equation or condition, in a form tests compare against.
struct T {
  VQ_Token::Kind kind;
  int i = 0;
  double x = 0;
  const void* p = nullptr;
  bool operator==(const T& o) const {
    return kind == o.kind && i == o.i && x == o.x && p == o.p;
  }
};
inline std::ostream& operator<<(std::ostream& o, const T& t) {
  static const char* const kinds[] = {"op", "var", "int", "real", "text", "iter", "proc"};
  o << kinds[t.kind] << ":";
  if (t.kind == VQ_Token::Real) return o << t.x;
  if (t.kind == VQ_Token::Var) return o << static_cast<const VQ_VarParam*>(t.p)->Path();
  return o << t.i;
}

inline T Op(int code) { return {VQ_Token::Op, code}; }
inline T Int(int i) { return {VQ_Token::Int, i}; }
inline T Real(double x) { return {VQ_Token::Real, 0, x}; }
inline T Var(const VQ_VarParam& v) { return {VQ_Token::Var, 0, 0, &v}; }

inline std::vector<T> Tokens(const VQ_ModelType& m, std::size_t begin, std::size_t end) {
  std::vector<T> out;
  for (std::size_t k = begin; k < end; ++k) {
    const VQ_Token& t = m.Tokens()[k];
    T x{t.kind, t.i};
    if (t.kind == VQ_Token::Real) x.x = t.x;
    if (t.kind == VQ_Token::Var || t.kind == VQ_Token::Proc) x.p = t.p;
    if (t.kind == VQ_Token::Text || t.kind == VQ_Token::Iter) x.i = t.kind == VQ_Token::Iter ? t.i : 0;
    out.push_back(x);
  }
  return out;
}

// What ties the two passes of one model: the same groups in the same order (a procedure announces
// its group once, at its first output), one non-zero announced per term sent outside conditions,
// and one pattern entry per non-zero. Needs VQ_ModelType::m_trace during the counting.
inline std::vector<std::string> Disagreements(const VQ_ModelType& m, std::size_t patternEntries) {
  std::vector<std::string> out;
  std::vector<int> countedGroups, builtGroups;
  std::vector<const void*> countedTerms, builtTerms;  // null stands for a loop-index term
  for (const auto& ev : m.CountEvents()) {
    if (ev.kind == VQ_CountEvent::Group) countedGroups.push_back(ev.group);
    if (ev.kind == VQ_CountEvent::NonZero) countedTerms.push_back(ev.object);
    if (ev.kind == VQ_CountEvent::NonZeroIter) countedTerms.push_back(nullptr);
  }
  for (const auto& e : m.Equations()) {
    const std::string& suffix = e.equation->Suffix();
    bool procedure = !suffix.empty();
    // A call's first equation is that of its first output element, whichever output holds it.
    const auto* call = dynamic_cast<const VQ_ProcedureEquationType*>(e.equation);
    if (!procedure || (call && call->Element() == 1)) builtGroups.push_back(e.equation->Group());
    if (procedure) continue;  // a procedure counts its own terms
    for (std::size_t k = e.begin; k < e.end; ++k) {
      const VQ_Token& t = m.Tokens()[k];
      if (t.kind == VQ_Token::Var) builtTerms.push_back(t.p);
      if (t.kind == VQ_Token::Iter) builtTerms.push_back(nullptr);
    }
  }
  if (countedGroups != builtGroups) out.push_back("groups differ between counting and building");
  if (countedTerms != builtTerms) out.push_back("terms differ between counting and building");
  if (static_cast<std::size_t>(m.m_nonZeroTotal) != patternEntries)
    out.push_back("counted " + std::to_string(m.m_nonZeroTotal) + " non-zeros, wrote " + std::to_string(patternEntries));
  if (m.CountedConditionals() != m.BuiltConditionals()) out.push_back("conditional blocks differ");
  for (const auto& e : m.Errors()) out.push_back(e);
  return out;
}

// The identifier each procedure call of a built container hands the host, by the call's name:
// merged over the cases of a test, the table a container's call rows must give.
inline std::map<std::string, int> CallIds(const VQ_ModelType& m) {
  std::map<std::string, int> ids;
  for (const auto& e : m.Equations())
    if (auto* p = dynamic_cast<const VQ_ProcedureEquationType*>(e.equation)) ids[p->Name()] = p->Id();
  return ids;
}

inline const VQ_RecordedEquation* FindEquation(const VQ_ModelType& m, const std::string& name, int nth = 0) {
  for (const auto& e : m.Equations())
    if (e.equation->Name() == name && nth-- == 0) return &e;
  return nullptr;
}

// What a container run alone cannot do without: values its holder gives it through externals whose
// default objects hold what is refused (a pipe of no elements). The harness runs it with these.
inline std::vector<std::pair<std::string, std::string>> RunAloneSettings(const std::string& container) {
  static const std::pair<const char*, std::vector<std::pair<std::string, std::string>>> kNeeds[] = {
      {"PIPE_INT2", {{"NPTS", "4"}}},
      // The attribute rates that its holder selects and links: the formation rates, and the
      // zeroth moment's where the mechanism states them (the PVC mechanism's holder names it).
      {"FRMECH", {{"POLYATTSEL", "SFLOW,ZMOM"}}},
      {"PVC_FRMECH", {{"POLYATTSEL", "SFLOW,ZMOM"}, {"ATTS", "ZMOM"}}},
      {"PVC_FREERADICAL", {{"POLYATTSEL", "SFLOW,ZMOM"}, {"ATTS", "ZMOM"}}},
      {"PVC", {{"POLYATTSEL", "SFLOW,ZMOM"}}},
      {"FRMECH2", {{"POLYATTSEL", "SFLOW,ZMOM"}}},
      // The same for the mechanism that each kinetics sub-model holds, whose attributes are the
      // kinetics' over its ATTS alone as they are the adaptor's held, and for the adaptors'
      // free-radical sub-model.
      {"FREERADICAL", {{"ATTS", "SFLOW,ZMOM"}, {"FRM.POLYATTSEL", "SFLOW,ZMOM"}}},
      {"FREERADICAL2", {{"ATTS", "SFLOW,ZMOM"}, {"FRM.POLYATTSEL", "SFLOW,ZMOM"}}},
      {"POLPLUG", {{"ATTS", "SFLOW,ZMOM"}, {"FR(1).FRM.POLYATTSEL", "SFLOW,ZMOM"}}},
      {"POLPLUGPDE", {{"ATTS", "SFLOW,ZMOM"}, {"FR(1).FRM.POLYATTSEL", "SFLOW,ZMOM"}}},
  };
  for (const auto& [name, sets] : kNeeds)
    if (container == name) return sets;
  return {};
}

// Whether a container can run alone at all. The PVC reactor ties its rate coefficient to the
// monomer phase's termination of "VCM", which a reactor of no components cannot have: both passes
// refuse it, so it runs only as its rows give it (the VCM fixture).
inline bool RunsAlone(const std::string& container) { return container != "PVC"; }
