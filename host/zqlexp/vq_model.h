// Containers, the expression builder that records token streams, and the counting log.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "vq_object.h"

// Operator codes of the token stream.
enum EOp : int {
  EOP_END = 0, EOP_TERM = 1, EOP_AND = 5, EOP_OR = 6, EOP_EQ = 8, EOP_GT = 9, EOP_LT = 10, EOP_GE = 11,
  EOP_LE = 12, EOP_NE = 13, EOP_NEG = 15, EOP_ADD = 19, EOP_SUB = 20, EOP_MUL = 21, EOP_DIV = 22,
  EOP_POW = 24, EOP_SIN = 26, EOP_COS = 27, EOP_TANH = 34, EOP_SQRT = 35, EOP_EXP = 36, EOP_LN = 37,
  EOP_LOG10 = 38, EOP_ABS = 39, EOP_SQR = 40, EOP_SIGMA = 44, EOP_PRODUCT = 45, EOP_MAXLIST = 46,
  EOP_MINLIST = 47, EOP_TIME = 55, EOP_DELAY = 57, EOP_MAX2 = 98, EOP_MIN2 = 99
};
int VQ_OpArity(int code);  // operands of a code; -1 for a list code, -2 for an unknown one

class VQ_ModelType;
class VQ_ModelTypeEx;

// An equation as the host keeps it. The model that receives it with AddEquation owns it.
class VQ_EquationType : public VQ_Unknown {
 public:
  VQ_EquationType(const char* name, const char* suffix) : m_name(name ? name : ""), m_suffix(suffix ? suffix : "") {}
  const std::string& Name() const { return m_name; }
  const std::string& Suffix() const { return m_suffix; }  // "" when none
  int Index() const { return m_index; }
  int Group() const { return m_group; }

 private:
  friend class VQ_ModelType;
  std::string m_name, m_suffix;
  int m_index = -1, m_group = 0;
};

class VQ_ProcedureType;

class VQ_ProcedureEquationType : public VQ_EquationType {
 public:
  // The equation of one output element of a procedure call; it holds a reference to the procedure.
  VQ_ProcedureEquationType(VQ_ProcedureType* procedure, int element, int id, VQ_Containable* owner, const char* name,
                           int counter, int flag, const char* suffix);
  ~VQ_ProcedureEquationType() override;
  VQ_ProcedureType* Procedure() const { return m_procedure; }
  int Element() const { return m_element; }
  int Id() const { return m_id; }
  int Flag() const { return m_flag; }

 private:
  VQ_ProcedureType* m_procedure;
  int m_element, m_id, m_flag;
};

// The expression builder that every container talks to in JacPattern.
class VQ_ModelExtensions {
 public:
  virtual ~VQ_ModelExtensions() = default;
  virtual void ResetExpressions() = 0;
  virtual void AddOp(EOp code, int index) = 0;
  virtual void AddTerm(const char* text, int index) = 0;
  virtual void AddTerm(double value, int index) = 0;
  virtual void AddTerm(int value, int index) = 0;
  virtual void AddTerm(VQ_VarParam& term, int*& p, int*& q, int index) = 0;
  virtual void AddTerm(VQ_IntegerSetIter& iterator, int*& p, int*& q, int index) = 0;
  virtual void AddCondExpress(int first, const char* label, int level) = 0;
  virtual void EndCondExpress(int index) = 0;
  virtual void AddProcExpression(VQ_ProcedureType* procedure, int element, int index, const char* name) = 0;
};

// A container: a member that holds registered members of its own, and the life-cycle operations.
class VQ_Container : public VQ_Type {
 public:
  VQ_Container() = default;
  ~VQ_Container() override;
  VQ_Container(const VQ_Container& o) : VQ_Type(o), m_held(o.m_held) {}  // its members are copied too
  VQ_Container& operator=(const VQ_Container&) { return *this; }  // registrations stay with the object

  virtual void SetDims() {}
  virtual long ExecuteAssignments(int a, int b);
  virtual int SetUpEquations() { return 0; }
  virtual int JacPattern(int*& p, int*& q, VQ_EquationType** eq);
  virtual int Residuals(double*, int, int) { return 0; }
  virtual int Jacobian(double*, int, int) { return 0; }
  virtual const char* VQ_DefaultDESCRIPTION() const { return ""; }
  virtual bool ContainerDerivesFrom(const char* text);

  void InitialiseInternalIndexSet(VQ_Set& set, VQ_Value* value, int pass);
  VQ_Container& operator*() { return *this; }
  VQ_Container* AsContainer() override { return this; }

  const std::vector<VQ_Type*>& Properties() const { return m_properties; }
  void Children(std::vector<VQ_Type*>& out) const override { out.insert(out.end(), m_properties.begin(), m_properties.end()); }
  VQ_Type* Child(const char* name) const override { return FindProperty(name); }
  VQ_Type* FindProperty(const char* name) const;  // without regard to case
  VQ_Type& ExternalsMap(const char* pairs) override;
  const char* ExternalsMapText() const { return m_externalsMap; }
  void AddRegistered(VQ_Type* member);

  // Its sets' members and its arrays' elements, together: whether `more` of them still fit within
  // kVQ_MaxHeld, the std::length_error that names the container and what would not fit, and the
  // record of a change. An array element that is a container counts toward the container of its
  // array, so a holder's count takes in what its elements hold, at any depth: both the check and
  // the change go up to every holder so counted.
  long long Held() const { return m_held; }
  bool Fits(long long more) const { return more <= 0 || !Overflowing(more); }
  [[noreturn]] void RefuseHold(const std::string& what, long long more) const;
  void Hold(long long change) {
    for (VQ_Container* c = this; c; c = c->m_inHolder.on ? c->Owner() : nullptr) c->m_held += change;
  }
  // An array's element joins its holder's count when it is made and leaves it when it is dropped.
  void JoinHolderCount();
  void LeaveHolderCount();
  bool InHolderCount() const { return m_inHolder.on; }
  // What an element made but not yet dimensioned will hold once its arrays are bound, as it was
  // weighed for its array: its holders keep room for it, so that what their later statements
  // make is refused before those arrays are bound. Kept until its dimensions are bound.
  void Promise(long long weight);
  void KeepPromise();
  long long Promised() const { return m_promised; }  // what the elements within promise

 private:
  const VQ_Container* Overflowing(long long more) const;  // the first of the chain `more` would overflow
  void HoldersPromise(long long change);
  long long m_held = 0;
  long long m_promise = 0;   // this one's own, toward its holders
  long long m_promised = 0;  // of the elements within, at any depth
  // Whether this container is an element counted by its owner; a copy is no element.
  struct InHolder {
    InHolder() = default;
    InHolder(const InHolder&) {}
    InHolder& operator=(const InHolder&) { return *this; }
    bool on = false;
  } m_inHolder;
  std::vector<VQ_Type*> m_properties;
  // The members by a hash of their folded names, once there are more than a few: registration
  // refuses a second member of a name without scanning the first ones.
  VQ_PositionIndexOf<std::uint16_t> m_propertyIndex;  // empty for a few members, or more than it holds
  const char* m_externalsMap = nullptr;
};

// The runtime's empty container: the stream of a connection that names none.
extern VQ_Container& _zqlexpEmptyContainer;

class VQ_Connection;

// One recorded token. Op and Int: i. Real: x. Var: p is the VQ_VarParam. Text: text is an index
// into Texts(). Iter: i is the iterator's member and text the index of its set's name. Proc: p is
// the procedure and i the element. Sixteen bytes: a stream of thousands of tokens is written once
// into fresh memory, so its size is most of its cost.
struct VQ_Token {
  enum Kind : unsigned char { Op, Var, Int, Real, Text, Iter, Proc } kind;
  int i = 0;
  union {
    double x;
    const void* p;
    unsigned int text;
  };
};
static_assert(sizeof(VQ_Token) == 16);
static_assert(std::is_trivially_copyable_v<VQ_Token>);

// The recorded stream. A token appended in room already reserved is a store and an add, with no
// growth path beside it: that path is a call away, out of the per-token code.
class VQ_TokenList {
 public:
  VQ_TokenList() = default;
  VQ_TokenList(const VQ_TokenList&) = delete;
  VQ_TokenList& operator=(const VQ_TokenList&) = delete;
  ~VQ_TokenList() { std::allocator<VQ_Token>().deallocate(m_begin, capacity()); }

  const VQ_Token* begin() const { return m_begin; }
  const VQ_Token* end() const { return m_end; }
  std::size_t size() const { return static_cast<std::size_t>(m_end - m_begin); }
  std::size_t capacity() const { return static_cast<std::size_t>(m_limit - m_begin); }
  bool empty() const { return m_end == m_begin; }
  const VQ_Token& operator[](std::size_t k) const { return m_begin[k]; }
  bool HasRoom() const { return m_end != m_limit; }
  void AppendInRoom(const VQ_Token& t) { *m_end++ = t; }
  void push_back(const VQ_Token& t) {
    if (m_end == m_limit) [[unlikely]] reserve(std::max<std::size_t>(16, 2 * capacity()));
    AppendInRoom(t);
  }
  [[gnu::noinline]] void reserve(std::size_t n);
  void clear() { m_end = m_begin; }

 private:
  VQ_Token* m_begin = nullptr;
  VQ_Token* m_end = nullptr;
  VQ_Token* m_limit = nullptr;
};

struct VQ_RecordedEquation {
  VQ_EquationType* equation;
  std::size_t begin, end;  // tokens in VQ_ModelType::Tokens()
  bool inBlock = false;    // made by the model in its equation blocks, not released but destroyed
};

struct VQ_RecordedConditional {
  int first;
  std::string label;
  int level;
  int endIndex = -1;
  std::size_t begin, end;
};

struct VQ_CountEvent {
  enum Kind : unsigned char { Group, NonZero, NonZeroIter, Conditional } kind;
  int group;
  const void* object;
};

// The model base of the runtime: counting announcements, equations and the recorded stream.
class VQ_ModelType : public VQ_Container, public VQ_ModelExtensions {
 public:
  VQ_ModelType() = default;
  VQ_ModelType(const VQ_ModelType& o) : VQ_Container(o), VQ_ModelExtensions() {}
  VQ_ModelType& operator=(const VQ_ModelType&) { return *this; }
  ~VQ_ModelType() override;

  static int m_stLastGroup;  // largest group announced so far, simulation-wide
  static bool m_trace;       // keep every counting announcement in CountEvents()

  VQ_ModelType* AsModel() override { return this; }
  int SetUpEquations() override;  // the host base counts nothing; it clears the last count
  virtual VQ_COMPONENTLISTNAME* ComponentListOf() { return nullptr; }  // the list the host gives

  // Counting.
  void SetGroupLimits(int group);
  void AddNonZero(VQ_VarParam& term);
  void AddNonZero(VQ_SetIter& iterator);
  int SetLocalEqnCount(int n) { m_localCount = n; return n; }
  void AddConditional();
  long long m_nonZeroTotal = 0;  // the host model's non-zero total
  // std::length_error when the last counting passed kVQ_MaxNonZeros: before building makes them.
  void RefuseOversizedPattern() const;

  // Building.
  void AddEquation(const char* name, int& counter, int group);
  void AddEquation(VQ_EquationType* equation, int& counter, int group);
  void AddProcCall(VQ_ProcedureType* procedure, int group);
  VQ_Connection* Connection(VQ_Container& stream, VQ_Container& from, VQ_Container& to, int group);
  VQ_Connection* Connection(VQ_Container& stream, VQ_Container& from, VQ_Container& to, int group, int& counter);
  // The assignment form, numbered (b, a, n) as a value record is: a model wires one of its
  // multiports (or ports) to a port while it assigns. A multiport gains one connection named
  // after the port's registered name, so a model finds it again under the name it gave the port;
  // the connection port and the port are marked connected. The link is made once however often
  // the statement runs; each run leaves one assignment record on `from` whose value is the
  // port's path. The connection returned pairs the two ports' variables and lives until the
  // next build.
  // Either end may be the multiport (a port into a stage's feed multiport); the counting and
  // building forms then join the connection port that the assignment made for the pair. A port
  // of an element that does not exist is not linked: the record is refused, the result null.
  VQ_Connection* Connection(int b, int a, int n, VQ_Container& stream, VQ_Container& from, VQ_Container& to);
  struct Link {
    VQ_Container* from;  // the multiport or port
    VQ_Container* to;
    std::string name;    // the connection's name on a multiport, "" between two ports
  };
  const std::vector<Link>& Links() const { return m_links; }
  VQ_Container* LinkEnd(VQ_Container& end, const VQ_Container& from, const VQ_Container& to) const;
  static std::string PortName(VQ_Container& port);

  void ResetExpressions() override;
  void AddOp(EOp code, int index) override;
  void AddTerm(const char* text, int index) override;
  void AddTerm(double value, int index) override;
  void AddTerm(int value, int index) override;
  void AddTerm(VQ_VarParam& term, int*& p, int*& q, int index) override;
  void AddTerm(VQ_IntegerSetIter& iterator, int*& p, int*& q, int index) override;
  void AddCondExpress(int first, const char* label, int level) override;
  void EndCondExpress(int index) override;
  void AddProcExpression(VQ_ProcedureType* procedure, int element, int index, const char* name) override;

  // What the host side reads back: the stand-in's record of both passes.
  void SetPatternLimits(const int* pEnd, const int* qEnd) { m_pEnd = pEnd; m_qEnd = qEnd; }
  void ResetCounting();  // the host does this before it asks the container to count again
  const VQ_TokenList& Tokens() const { return m_tokens; }
  const std::string& Text(const VQ_Token& t) const { return m_texts[t.text]; }
  const std::vector<VQ_RecordedEquation>& Equations() const { return m_equations; }
  const std::vector<VQ_RecordedConditional>& Conditionals() const { return m_conditionals; }
  const std::vector<VQ_CountEvent>& CountEvents() const { return m_countEvents; }
  const std::vector<std::string>& Errors() const { return m_errors; }
  // The connections the model made, counting's and building's, in order.
  const std::vector<VQ_Connection*>& Connections() const { return m_connections; }
  struct ProcCall { VQ_ProcedureType* procedure; int group; };
  const std::vector<ProcCall>& ProcCalls() const { return m_procCalls; }
  int CountedConditionals() const { return m_countConditionals; }
  int BuiltConditionals() const { return m_buildConditionals; }
  int LocalEqnCount() const { return m_localCount; }
  void Error(std::string message) { m_errors.push_back(std::move(message)); }
  // A pass met more elements that do not exist than it names: its errors are more than its lines.
  void MarkMoreMissing() { m_moreMissing = true; }
  bool MoreMissing() const { return m_moreMissing; }

 private:
  // Whether the open equation takes a token with this index as it stands, in room already made:
  // the path of almost every token, kept apart from the calls of the rare cases.
  bool Takes(int index) const { return m_open == Open::Equation && index == m_openIndex && m_tokens.HasRoom(); }
  // Whether both pattern cursors are set and short of their ends; a null end takes nothing.
  bool PatternHasRoom(const int* p, const int* q) const { return p && q && p < m_pEnd && q < m_qEnd; }
  void Append(const VQ_Token& token) {
    m_tokens.AppendInRoom(token);
    *m_openEnd = m_tokens.size();
  }
  [[gnu::noinline]] void Push(VQ_Token token, int index);  // any token, checked where it goes
  // The checked forms of the per-token calls, for what the fast paths above do not take.
  [[gnu::noinline]] void AddOpChecked(EOp code, int index);
  [[gnu::noinline]] void AddTermChecked(VQ_VarParam& term, int*& p, int*& q, int index);
  [[gnu::noinline]] void NonZeroChecked(VQ_VarParam& term);
  // Whether a term exists; an error names one that does not. A stream's terms come from a few
  // owners, so those found present are remembered until anything is detached.
  [[gnu::noinline]] bool Exists(VQ_VarParam& term);
  static const VQ_Containable& Subject(VQ_VarParam& term) {  // a derivative stands for its variable
    return term.Kind() == VQ_VarParam::TermKind::Derivative
               ? static_cast<const VQ_Containable&>(static_cast<VQ_Derivative&>(term).Of())
               : term;
  }
  static std::size_t PresentSlot(const VQ_Container* owner) {
    return (reinterpret_cast<std::uintptr_t>(owner) * 0x9e3779b97f4a7c15ull) >> 61;  // of 8
  }
  // Whether the term is found present without a look at its owners: true in almost every call.
  bool KnownPresent(VQ_VarParam& term) const {
    const VQ_Containable& subject = Subject(term);
    const VQ_Container* owner = subject.Owner();
    return !subject.IsDetached() && s_present[PresentSlot(owner)] == owner &&
           s_presentAt == VQ_Containable::Detachments();
  }
  bool OwnerPresent(const VQ_Container* owner);  // and remembers it when it is
  static void ForgetOwners();
  // The errors of the per-token calls, kept out of their way: a token outside its equation
  // (true when it must be dropped), a pattern cursor past its end.
  [[gnu::cold, gnu::noinline]] bool Misplaced(int index);
  [[gnu::cold, gnu::noinline]] void PastEnd();
  VQ_EquationType* NewEquation(const char* name);
  bool WritePattern(int*& p, int*& q, int row, int column);
  void ClearBuild();

  VQ_TokenList m_tokens;
  std::vector<std::string> m_texts;
  std::vector<VQ_RecordedEquation> m_equations;
  // The equations the model names itself live in blocks of kBlockEquations, one allocation for
  // many; they go with the build, and nobody but the model holds them.
  static constexpr std::size_t kBlockEquations = 64;
  std::vector<void*> m_equationBlocks;
  std::size_t m_blockUsed = kBlockEquations;
  std::vector<VQ_RecordedConditional> m_conditionals;
  std::vector<ProcCall> m_procCalls;
  std::vector<VQ_Connection*> m_connections;
  std::vector<Link> m_links;  // made by assignments: they stay through builds
  std::vector<VQ_CountEvent> m_countEvents;
  std::vector<std::string> m_errors;
  bool m_moreMissing = false;
  enum class Open { None, Equation, Condition } m_open = Open::None;
  int m_openIndex = -1;                // the open equation's index
  std::size_t* m_openEnd = nullptr;    // the end of the open equation's or condition's tokens
  int m_localCount = 0;
  int m_countConditionals = 0, m_buildConditionals = 0;
  bool m_building = false;
  // Owners found present, by a hash of their address, and Detachments() then. Presence is the
  // owner's own, so every model shares them (the runtime is single-threaded, as its logs are);
  // each pass starts them afresh.
  static constexpr std::size_t kPresentSlots = 8;
  [[gnu::visibility("hidden")]] static const VQ_Container* s_present[kPresentSlots];
  [[gnu::visibility("hidden")]] static unsigned long s_presentAt;
  const int* m_pEnd = nullptr;
  const int* m_qEnd = nullptr;
};

class VQ_ModelTypeEx : public VQ_ModelType {};
class VQ_ModelTypeEx2 : public VQ_ModelTypeEx {};
class VQ_GlobalStructureRefBase;

// A structure: a data block that the simulation holds under a name of its own and that models
// reach through structure references.
class VQ_StructureType : public VQ_ModelType {
 public:
  VQ_STRINGPARAMETER& v() { return m_instance; }  // the instance's name
  // A record assigned to a structure reached through a reference names the structure of that
  // reference: this is how a holder hands its structure on to a sub-model.
  VQ_AssignStatus Assign(VQ_Value* value) override;
  void SeenThrough(VQ_GlobalStructureRefBase* reference) { m_via = reference; }

  // A stand-in is one a reference made (no structure of its name was registered, or it has no
  // name). It lives in the tree once, at its home: the first reference that reached it, placed
  // under that reference's holder, which the host then drives with it.
  void MarkStandIn() { m_standIn = true; }
  bool IsStandIn() const { return m_standIn; }
  const VQ_GlobalStructureRefBase* Home() const { return m_home; }
  void MakeHome(VQ_GlobalStructureRefBase& reference);
  // A reference that no longer reaches this structure leaves it: it is no longer the one an
  // Assign names, nor its home (the structure stays, unplaced, for the next to reach it).
  void Forget(const VQ_GlobalStructureRefBase& reference);
  // A stand-in that a structure of a more derived class took over from under its name: the
  // references that reached it reach the new one from their next use on.
  void MarkReplaced() { m_replaced = true; }
  bool IsReplaced() const { return m_replaced; }

 private:
  VQ_STRINGPARAMETER m_instance{false};
  VQ_GlobalStructureRefBase* m_via = nullptr;
  VQ_GlobalStructureRefBase* m_home = nullptr;
  bool m_standIn = false;
  bool m_replaced = false;
};
class VQ_StructureTypeEx : public VQ_StructureType {};
class VQ_PortType : public VQ_ModelType {
 public:
  // Writes the port's member tree, as the driver prints members, to vq_runtime::StructureDump().
  virtual void DumpStructure();
};
class VQ_PortTypeEx : public VQ_PortType {};

// A reference to a callable that the callee does not keep.
template <class Signature>
class VQ_FunctionRef;
template <class R, class... Args>
class VQ_FunctionRef<R(Args...)> {
 public:
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, VQ_FunctionRef>)
  VQ_FunctionRef(F&& f)  // NOLINT: made where the callable is passed
      : m_object(const_cast<void*>(static_cast<const void*>(&f))),
        m_call([](void* o, Args... a) -> R { return (*static_cast<std::remove_reference_t<F>*>(o))(std::forward<Args>(a)...); }) {}
  R operator()(Args... a) const { return m_call(m_object, std::forward<Args>(a)...); }

 private:
  void* m_object;
  R (*m_call)(void*, Args...);
};

// Joins two ports: one equation per variable name that both ports register.
class VQ_Connection : public VQ_Unknown {
 public:
  VQ_Connection(VQ_Container& from, VQ_Container& to, int group);
  enum NoPairs { kNoPairs };
  VQ_Connection(VQ_Container& from, VQ_Container& to, int group, NoPairs);  // joins nothing
  // f(a, b) for each pair the two ports would join, in the first port's order.
  static void ForEachPair(VQ_Container& from, VQ_Container& to, VQ_FunctionRef<void(VQ_VarParam&, VQ_VarParam&)> f);
  int Count() const { return static_cast<int>(m_pairs.size()); }
  void AddEquations(VQ_ModelType* model, int*& p, int*& q, int& counter, const char* name);
  // What a model asked to join, for those who check its connections.
  const VQ_Container& From() const { return m_from; }
  const VQ_Container& To() const { return m_to; }
  int Group() const { return m_group; }

 private:
  std::vector<std::pair<VQ_VarParam*, VQ_VarParam*>> m_pairs;
  VQ_Container& m_from;
  VQ_Container& m_to;
  int m_group;
};
