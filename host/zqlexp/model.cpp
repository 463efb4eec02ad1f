#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "missing_hint.h"
#include "vq_handles.h"
#include "vq_model.h"
#include "vq_procedure.h"
#include "vq_runtime.h"

namespace {
constexpr int OpArity(int code) {
  switch (code) {
    case EOP_END: return 0;
    case EOP_TIME: return 0;
    case EOP_TERM: case EOP_NEG: case EOP_SIN: case EOP_COS: case EOP_TANH: case EOP_SQRT: case EOP_EXP:
    case EOP_LN: case EOP_LOG10: case EOP_ABS: case EOP_SQR:
      return 1;
    case EOP_AND: case EOP_OR: case EOP_EQ: case EOP_GT: case EOP_LT: case EOP_GE: case EOP_LE: case EOP_NE:
    case EOP_ADD: case EOP_SUB: case EOP_MUL: case EOP_DIV: case EOP_POW: case EOP_DELAY: case EOP_MAX2:
    case EOP_MIN2:
      return 2;
    case EOP_SIGMA: case EOP_PRODUCT: case EOP_MAXLIST: case EOP_MINLIST:
      return -1;
    default:
      return -2;
  }
}
}  // namespace

int VQ_OpArity(int code) { return OpArity(code); }

void VQ_TokenList::reserve(std::size_t n) {
  if (n <= capacity()) return;
  VQ_Token* fresh = std::allocator<VQ_Token>().allocate(n);
  const std::size_t used = size();
  if (used) std::memcpy(static_cast<void*>(fresh), m_begin, used * sizeof(VQ_Token));
  std::allocator<VQ_Token>().deallocate(m_begin, capacity());
  m_begin = fresh;
  m_end = fresh + used;
  m_limit = fresh + n;
}

VQ_ProcedureEquationType::VQ_ProcedureEquationType(VQ_ProcedureType* procedure, int element, int id, VQ_Containable*,
                                                   const char* name, int, int flag, const char* suffix)
    : VQ_EquationType(name, suffix), m_procedure(procedure), m_element(element), m_id(id), m_flag(flag) {
  if (m_procedure) m_procedure->AddRef();
}

VQ_ProcedureEquationType::~VQ_ProcedureEquationType() {
  if (m_procedure) m_procedure->Release();
}

// A container that dies as the sender of the records is no longer named by the records that follow,
// and the values it claimed keep them: nobody runs its assignments again to renew them.
VQ_Container::~VQ_Container() {
  if (vq_runtime::Assigner() == this) vq_runtime::SetAssigner(nullptr);
  vq_runtime::ForgetClaimant(*this);
}

long VQ_Container::ExecuteAssignments(int, int) {
  // Every container's chain ends here first, so the records that follow are this container's.
  vq_runtime::SetAssigner(this);
  vq_runtime::BeginPass();
  return 0;
}

int VQ_Container::JacPattern(int*&, int*&, VQ_EquationType**) { return 0; }

bool VQ_Container::ContainerDerivesFrom(const char*) { return false; }

const VQ_Container* VQ_Container::Overflowing(long long more) const {
  for (const VQ_Container* c = this; c; c = c->m_inHolder.on ? c->Owner() : nullptr)
    if (c->m_held + c->m_promised + more > kVQ_MaxHeld) return c;
  return nullptr;
}

void VQ_Container::RefuseHold(const std::string& what, long long more) const {
  const VQ_Container* full = Overflowing(more);
  if (!full) full = this;
  std::string named = full == this ? what : what + " of " + vq_runtime::Shown(*this);
  throw std::length_error(vq_runtime::Shown(*full) + " would hold more than " +
                          std::to_string(kVQ_MaxHeld) + " members and elements with " + named);
}

void VQ_Container::JoinHolderCount() {
  if (m_inHolder.on || !Owner()) return;
  Owner()->Hold(m_held);
  m_inHolder.on = true;
  HoldersPromise(m_promise + m_promised);
}

void VQ_Container::LeaveHolderCount() {
  if (!m_inHolder.on) return;
  HoldersPromise(-(m_promise + m_promised));
  m_inHolder.on = false;
  if (Owner()) Owner()->Hold(-m_held);
}

void VQ_Container::HoldersPromise(long long change) {
  for (VQ_Container* c = m_inHolder.on ? Owner() : nullptr; c; c = c->m_inHolder.on ? c->Owner() : nullptr)
    c->m_promised += change;
}

void VQ_Container::Promise(long long weight) {
  if (weight == 0) return;
  m_promise += weight;
  HoldersPromise(weight);
}

void VQ_Container::KeepPromise() {
  HoldersPromise(-m_promise);
  m_promise = 0;
}

void VQ_Container::InitialiseInternalIndexSet(VQ_Set& set, VQ_Value* value, int pass) {
  if (!value || value->kind() != VQ_Value::Set) throw std::invalid_argument("index set " + set.Name() + " needs a set value");
  if (set.Owner() != this) throw std::logic_error("index set " + set.Name() + " is not a member of " + Name());
  set.MarkInternalIndexSet();
  std::string reason;
  VQ_AssignStatus status = VQ_Holdable(*value, reason);
  if (status == VQ_ASSIGN_OK) status = set.TakeMembers(value->set(), reason);
  vq_runtime::Record(set, "SET", *value, pass, status, reason);
}

namespace {
// Up to this many members a scan finds a name as fast as a hash.
constexpr std::size_t kScannedMembers = 8;
}  // namespace

VQ_Type* VQ_Container::FindProperty(const char* name) const {
  if (!name) return nullptr;
  const std::size_t n = std::strlen(name);
  auto same = [&](std::size_t k) {
    const VQ_Name& member = m_properties[k]->Name();
    return member.size() == n && vq_fold::Equal(member.c_str(), name, n);
  };
  if (!m_propertyIndex.Empty()) {
    const long k = m_propertyIndex.Find(vq_fold::Hash(name, n), same);
    return k < 0 ? nullptr : m_properties[static_cast<std::size_t>(k)];
  }
  for (std::size_t k = 0; k < m_properties.size(); ++k)
    if (same(k)) return m_properties[k];
  return nullptr;
}

VQ_Type& VQ_Container::ExternalsMap(const char* pairs) {
  m_externalsMap = pairs;
  return *this;
}

void VQ_Container::AddRegistered(VQ_Type* member) {
  m_properties.push_back(member);
  auto index = [&](std::size_t k) {
    const VQ_Name& name = m_properties[k]->Name();
    m_propertyIndex.Insert(vq_fold::Hash(name.c_str(), name.size()), k);
  };
  if (m_properties.size() > m_propertyIndex.kMost) m_propertyIndex.Clear();  // found by scanning again
  else if (!m_propertyIndex.Empty()) index(m_properties.size() - 1);
  else if (m_properties.size() > kScannedMembers)
    for (std::size_t k = 0; k < m_properties.size(); ++k) index(k);
}

namespace {
class EmptyContainer final : public VQ_Container {
 public:
  const char* KindName() const override { return "container"; }
  std::string TypeName() const override { return "_zqlexpEmptyContainer"; }
};
EmptyContainer g_empty;
}  // namespace
VQ_Container& _zqlexpEmptyContainer = g_empty;

int VQ_ModelType::m_stLastGroup = 0;
const VQ_Container* VQ_ModelType::s_present[kPresentSlots] = {};
unsigned long VQ_ModelType::s_presentAt = 0;
bool VQ_ModelType::m_trace = false;

VQ_ModelType::~VQ_ModelType() { ClearBuild(); }

void VQ_ModelType::ClearBuild() {
  for (auto& e : m_equations) {
    if (e.inBlock) e.equation->~VQ_EquationType();
    else e.equation->Release();
  }
  for (void* b : m_equationBlocks) MyFree(b);
  m_equationBlocks.clear();
  m_blockUsed = kBlockEquations;
  for (auto& c : m_procCalls)
    if (c.procedure) c.procedure->Release();
  for (auto* c : m_connections) c->Release();
  m_equations.clear();
  m_procCalls.clear();
  m_connections.clear();
  m_tokens.clear();
  m_texts.clear();
  m_conditionals.clear();
  m_open = Open::None;
  m_openEnd = nullptr;
  m_buildConditionals = 0;
}

int VQ_ModelType::SetUpEquations() {
  ResetCounting();
  return 0;
}

void VQ_ModelType::ResetCounting() {
  vq_runtime::BeginPass();
  ForgetOwners();  // objects may have come and gone since the last pass
  m_nonZeroTotal = 0;
  m_countConditionals = 0;
  m_countEvents.clear();
  m_errors.clear();
  m_moreMissing = false;
  m_building = false;
}

void VQ_ModelType::RefuseOversizedPattern() const {
  if (m_nonZeroTotal > kVQ_MaxNonZeros)
    throw std::length_error("its equations would hold more than " + std::to_string(kVQ_MaxNonZeros) +
                            " non-zeros (" + std::to_string(m_nonZeroTotal) + ")");
}

void VQ_ModelType::SetGroupLimits(int group) {
  m_stLastGroup = std::max(m_stLastGroup, group);
  if (m_trace) m_countEvents.push_back({VQ_CountEvent::Group, group, nullptr});
}

namespace {
std::vector<vq_runtime::MissingHint>& MissingHints() {
  static std::vector<vq_runtime::MissingHint> hints;
  return hints;
}

// The error of a term that does not exist, apart from the check that every term passes.
[[gnu::cold, gnu::noinline]] bool Missing(VQ_ModelType& model, const VQ_Containable& subject) {
  const auto& hints = MissingHints();
  model.Error("the equations need " + subject.Path() + ", which does not exist" +
              (hints.empty() ? std::string() : hints.back()(model, subject)));
  return false;
}
}  // namespace

void vq_runtime::SetMissingHint(MissingHint hint, bool on) {
  auto& hints = MissingHints();
  if (on) hints.push_back(hint);
  else std::erase(hints, hint);
}

// A term must be a member that exists: an array's stand-in for a missing element, or an element
// the array has dropped, names the member and index in the error.
bool VQ_ModelType::Exists(VQ_VarParam& term) {
  if (KnownPresent(term)) [[likely]] return true;
  const VQ_Containable& subject = Subject(term);
  if (subject.IsDetached() || !OwnerPresent(subject.Owner())) return Missing(*this, subject);
  return true;
}

bool VQ_ModelType::OwnerPresent(const VQ_Container* owner) {
  if (owner && owner->IsAbsent()) return false;
  if (s_presentAt != VQ_Containable::Detachments()) {
    ForgetOwners();
    s_presentAt = VQ_Containable::Detachments();
  }
  s_present[PresentSlot(owner)] = owner;
  return true;
}

void VQ_ModelType::ForgetOwners() {
  // A null owner is never absent, so the empty slots it would find are right for it.
  std::fill(std::begin(s_present), std::end(s_present), nullptr);
}

void VQ_ModelType::AddNonZero(VQ_VarParam& term) {
  ++m_nonZeroTotal;
  if (KnownPresent(term) && !m_trace) [[likely]] return;
  NonZeroChecked(term);
}

void VQ_ModelType::NonZeroChecked(VQ_VarParam& term) {
  Exists(term);
  if (m_trace) m_countEvents.push_back({VQ_CountEvent::NonZero, 0, &term});
}

void VQ_ModelType::AddNonZero(VQ_SetIter& iterator) {
  ++m_nonZeroTotal;
  if (m_trace) m_countEvents.push_back({VQ_CountEvent::NonZeroIter, 0, &iterator});
}

void VQ_ModelType::AddConditional() {
  if (m_building) {
    ++m_buildConditionals;
  } else {
    ++m_countConditionals;
    if (m_trace) m_countEvents.push_back({VQ_CountEvent::Conditional, 0, nullptr});
  }
}

void VQ_ModelType::PastEnd() { Error("pattern cursor past its end"); }

VQ_EquationType* VQ_ModelType::NewEquation(const char* name) {
  if (m_blockUsed == kBlockEquations) {
    m_equationBlocks.reserve(m_equationBlocks.size() + 1);
    void* block = MyAllocate(static_cast<unsigned int>(kBlockEquations * sizeof(VQ_EquationType)));
    if (!block) throw std::bad_alloc();
    m_equationBlocks.push_back(block);
    m_blockUsed = 0;
  }
  void* slot = static_cast<VQ_EquationType*>(m_equationBlocks.back()) + m_blockUsed;
  auto* eq = ::new (slot) VQ_EquationType(name, nullptr);
  ++m_blockUsed;
  return eq;
}

void VQ_ModelType::AddEquation(const char* name, int& counter, int group) {
  AddEquation(NewEquation(name), counter, group);
  m_equations.back().inBlock = true;
}

void VQ_ModelType::AddEquation(VQ_EquationType* equation, int& counter, int group) {
  if (!equation) {
    Error("AddEquation received no equation");
    return;
  }
  equation->AddRef();
  if (m_open == Open::Condition) Error("equation " + equation->Name() + " added inside an open condition");
  equation->m_index = counter++;
  equation->m_group = group;
  m_equations.push_back({equation, m_tokens.size(), m_tokens.size()});
  m_open = Open::Equation;
  m_openIndex = equation->m_index;
  m_openEnd = &m_equations.back().end;
}

void VQ_ModelType::AddProcCall(VQ_ProcedureType* procedure, int group) {
  if (procedure) procedure->AddRef();
  m_procCalls.push_back({procedure, group});
}

// The port a link joins at one end: the port itself, or the connection the assignment made on a
// multiport for this link (none when no assignment made it).
VQ_Container* VQ_ModelType::LinkEnd(VQ_Container& end, const VQ_Container& from, const VQ_Container& to) const {
  auto* multiport = dynamic_cast<VQ_MULTIPORT_BaseType*>(&end);
  if (!multiport) return &end;
  for (const Link& l : m_links)
    if (l.from == &from && l.to == &to) return multiport->FindConnectionPort(l.name.c_str());
  return nullptr;
}

VQ_Connection* VQ_ModelType::Connection(VQ_Container&, VQ_Container& from, VQ_Container& to, int group) {
  VQ_Container* a = LinkEnd(from, from, to);
  VQ_Container* b = LinkEnd(to, from, to);
  auto* c = a && b ? new VQ_Connection(*a, *b, group) : new VQ_Connection(from, to, group, VQ_Connection::kNoPairs);
  if (!c) throw std::bad_alloc();
  c->AddRef();
  m_connections.push_back(c);
  return c;
}

// Counting makes no connection object: the count must not depend on the allocator.
VQ_Connection* VQ_ModelType::Connection(VQ_Container&, VQ_Container& from, VQ_Container& to, int group,
                                        int& counter) {
  VQ_Container* a = LinkEnd(from, from, to);
  VQ_Container* b = LinkEnd(to, from, to);
  if (!a || !b) return nullptr;
  VQ_Connection::ForEachPair(*a, *b, [&](VQ_VarParam& x, VQ_VarParam& y) {
    SetGroupLimits(group);
    ++counter;
    AddNonZero(x);
    AddNonZero(y);
  });
  return nullptr;
}

namespace {
// A connection is the runtime's structure, not a value: the flag is set as the user's, which no
// statement overrides, and leaves no record of its own.
void MarkConnected(VQ_Type& port) {
  auto* flag = dynamic_cast<VQ_LOGICALPARAMETER*>(port.Child("CONNECTED"));
  if (!flag || flag->v()) return;
  vq_runtime::VQ_UserAssignment structural;
  VQ_Value record(true, 0u, 0u, 0);
  flag->VALUE().Assign(&record);
}

// Restores the log's state on every way out.
class Unlogged {
 public:
  Unlogged() : m_was(vq_runtime::Logging()) { vq_runtime::SetLogging(false); }
  ~Unlogged() { vq_runtime::SetLogging(m_was); }
  Unlogged(const Unlogged&) = delete;
  Unlogged& operator=(const Unlogged&) = delete;

 private:
  bool m_was;
};
}  // namespace

VQ_Connection* VQ_ModelType::Connection(int b, int a, int n, VQ_Container& stream, VQ_Container& from,
                                        VQ_Container& to) {
  const std::string path = to.Path();
  VQ_Value record(path.c_str(), static_cast<unsigned int>(b), static_cast<unsigned int>(a), n);
  // A port of an element that does not exist (a stage the model has not made) is not linked: the
  // statement is refused and recorded, as an assignment to such an element is.
  if (from.IsAbsent() || to.IsAbsent()) {
    vq_runtime::Record(from, "CONNECTION", record, -1, VQ_ASSIGN_NOELEMENT);
    return nullptr;
  }
  auto* fromMultiport = dynamic_cast<VQ_MULTIPORT_BaseType*>(&from);
  auto* toMultiport = dynamic_cast<VQ_MULTIPORT_BaseType*>(&to);
  if (fromMultiport && toMultiport)
    throw std::invalid_argument("a link joins a port, not the two multiports " + from.Path() + " and " + to.Path());
  VQ_MULTIPORT_BaseType* multiport = fromMultiport ? fromMultiport : toMultiport;
  VQ_Container& port = fromMultiport ? to : from;
  const std::string name = multiport ? PortName(port) : std::string();
  if (multiport && name.empty()) throw std::invalid_argument("a connection of " + multiport->Path() + " needs a named port");
  VQ_Container* end = nullptr;
  {
    Unlogged quiet;
    if (multiport) end = multiport->Connect(name.c_str());
    if (multiport && !end) throw std::logic_error("multiport " + multiport->Path() + " made no connection " + name);
    if (end) MarkConnected(*end);
    MarkConnected(fromMultiport ? to : from);
    if (!multiport) MarkConnected(to);
  }
  bool known = false;
  for (const Link& l : m_links) known |= l.from == &from && l.to == &to;
  if (!known) m_links.push_back({&from, &to, name});
  vq_runtime::Record(from, "CONNECTION", record, -1, VQ_ASSIGN_OK);
  return Connection(stream, from, to, 0);
}

// The name a multiport's new connection takes: a port's registered name, or for a connection port
// of another multiport (a feed of the holder handed on to a stage) the connection's own name.
std::string VQ_ModelType::PortName(VQ_Container& port) {
  if (auto* owner = dynamic_cast<VQ_MULTIPORT_BaseType*>(port.Owner())) {
    for (VQ_StringSetIter c(owner->ConnectionSet().v()); c.Next();)
      if (owner->FindConnectionPort(c.v()) == &port) return c.v();
  }
  return port.Name();
}

void VQ_ModelType::ResetExpressions() {
  vq_runtime::BeginPass();
  ClearBuild();
  ForgetOwners();
  m_building = true;
  // Every term is a counted non-zero; the streams hold 1.3 to 2.3 tokens a term in the relief
  // models and about 3 in a column stage, whose empty sums add two tokens each. Room for four
  // spares the streams the copies of their growth; pages reserved and never written cost nothing.
  m_tokens.reserve(4 * static_cast<std::size_t>(std::clamp(m_nonZeroTotal, 0LL, kVQ_MaxNonZeros)) + 16);
  // The equations the counting announced, recorded without growing their list on the way.
  m_equations.reserve(static_cast<std::size_t>(std::max(m_localCount, 0)));
}

bool VQ_ModelType::Misplaced(int index) {
  if (m_open == Open::None) {
    Error("token sent outside an equation or a condition");
    return true;
  }
  if (m_open == Open::Equation)
    Error("token index " + std::to_string(index) + " differs from equation " + m_equations.back().equation->Name() +
          " at index " + std::to_string(m_openIndex));
  return false;
}

void VQ_ModelType::Push(VQ_Token token, int index) {
  if ((m_open != Open::Equation || index != m_openIndex) && Misplaced(index)) return;
  m_tokens.push_back(token);
  *m_openEnd = m_tokens.size();
}

namespace {
// The codes VQ_OpArity knows, for the check that every operator token passes.
constexpr std::array<bool, 128> kKnownOps = [] {
  std::array<bool, 128> known{};
  for (int code = 0; code < 128; ++code) known[static_cast<std::size_t>(code)] = OpArity(code) != -2;
  return known;
}();

[[gnu::cold, gnu::noinline]] void UnknownOp(VQ_ModelType& model, int code) {
  model.Error("unknown operator code " + std::to_string(code));
}
}  // namespace

void VQ_ModelType::AddOp(EOp code, int index) {
  if (static_cast<unsigned>(code) < kKnownOps.size() && kKnownOps[static_cast<unsigned>(code)] && Takes(index)) [[likely]] {
    VQ_Token t{VQ_Token::Op};
    t.i = code;
    return Append(t);
  }
  AddOpChecked(code, index);
}

void VQ_ModelType::AddOpChecked(EOp code, int index) {
  if (VQ_OpArity(code) == -2) UnknownOp(*this, code);
  VQ_Token t{VQ_Token::Op};
  t.i = code;
  Push(t, index);
}

void VQ_ModelType::AddTerm(const char* text, int index) {
  VQ_Token t{VQ_Token::Text};
  t.text = static_cast<unsigned int>(m_texts.size());
  m_texts.emplace_back(text ? text : "");
  Push(t, index);
}

void VQ_ModelType::AddTerm(double value, int index) {
  VQ_Token t{VQ_Token::Real};
  t.x = value;
  Push(t, index);
}

void VQ_ModelType::AddTerm(int value, int index) {
  VQ_Token t{VQ_Token::Int};
  t.i = value;
  Push(t, index);
}

bool VQ_ModelType::WritePattern(int*& p, int*& q, int row, int column) {
  if (m_open != Open::Equation) return true;  // terms of a condition make no pattern entry
  if (!PatternHasRoom(p, q)) [[unlikely]] {
    PastEnd();
    return false;
  }
  *p++ = row;
  *q++ = column;
  return true;
}

void VQ_ModelType::AddTerm(VQ_VarParam& term, int*& p, int*& q, int index) {
  if (KnownPresent(term) && Takes(index) && PatternHasRoom(p, q)) [[likely]] {
    VQ_Token t{VQ_Token::Var};
    t.p = &term;
    Append(t);
    *p++ = index;
    *q++ = static_cast<int>(term.Column());
    return;
  }
  AddTermChecked(term, p, q, index);
}

void VQ_ModelType::AddTermChecked(VQ_VarParam& term, int*& p, int*& q, int index) {
  Exists(term);
  VQ_Token t{VQ_Token::Var};
  t.p = &term;
  Push(t, index);
  WritePattern(p, q, index, static_cast<int>(term.Column()));
}

void VQ_ModelType::AddTerm(VQ_IntegerSetIter& iterator, int*& p, int*& q, int index) {
  VQ_Token t{VQ_Token::Iter};
  t.i = iterator.v();
  t.text = static_cast<unsigned int>(m_texts.size());
  m_texts.push_back(iterator.Name());
  Push(t, index);
  WritePattern(p, q, index, -1);
}

void VQ_ModelType::AddCondExpress(int first, const char* label, int level) {
  if (m_open == Open::Condition) Error("condition opened inside another condition");
  m_conditionals.push_back({first, label ? label : "", level, -1, m_tokens.size(), m_tokens.size()});
  m_open = Open::Condition;
  m_openEnd = &m_conditionals.back().end;
}

void VQ_ModelType::EndCondExpress(int index) {
  if (m_open != Open::Condition) {
    Error("EndCondExpress without an open condition");
    return;
  }
  m_conditionals.back().endIndex = index;
  m_open = Open::None;
}

void VQ_ModelType::AddProcExpression(VQ_ProcedureType* procedure, int element, int index, const char*) {
  VQ_Token t{VQ_Token::Proc};
  t.p = procedure;
  t.i = element;
  Push(t, index);
}

VQ_Connection::VQ_Connection(VQ_Container& from, VQ_Container& to, int group, NoPairs)
    : m_from(from), m_to(to), m_group(group) {}

VQ_Connection::VQ_Connection(VQ_Container& from, VQ_Container& to, int group) : VQ_Connection(from, to, group, kNoPairs) {
  ForEachPair(from, to, [&](VQ_VarParam& a, VQ_VarParam& b) { m_pairs.emplace_back(&a, &b); });
}

// A variable of one port with the variable of the same name of the other; an array of variables
// element by element, each with the other's element of the same index values.
void VQ_Connection::ForEachPair(VQ_Container& from, VQ_Container& to, VQ_FunctionRef<void(VQ_VarParam&, VQ_VarParam&)> f) {
  for (VQ_Type* t : from.Properties()) {
    VQ_Type* other = to.FindProperty(t->Name().c_str());
    if (!other) continue;
    if (auto* a = dynamic_cast<VQ_Variable*>(t)) {
      if (auto* b = dynamic_cast<VQ_Variable*>(other)) f(*a, *b);
      continue;
    }
    auto* array = dynamic_cast<VQ_Matrix*>(t);
    auto* otherArray = dynamic_cast<VQ_Matrix*>(other);
    if (!array || !otherArray) continue;
    std::unordered_map<std::string_view, VQ_Variable*> byName;
    for (VQ_Type* e : otherArray->Elements())
      if (auto* b = dynamic_cast<VQ_Variable*>(e)) byName.emplace(e->Name().view(), b);
    for (VQ_Type* e : array->Elements()) {
      auto* a = dynamic_cast<VQ_Variable*>(e);
      auto it = a ? byName.find(e->Name().view()) : byName.end();
      if (it != byName.end()) f(*a, *it->second);
    }
  }
}

void VQ_Connection::AddEquations(VQ_ModelType* model, int*& p, int*& q, int& counter, const char* name) {
  for (auto& [a, b] : m_pairs) {
    model->AddEquation(name, counter, m_group);
    int index = counter - 1;
    model->AddOp(EOP_SUB, index);
    model->AddTerm(*a, p, q, index);
    model->AddTerm(*b, p, q, index);
  }
}
