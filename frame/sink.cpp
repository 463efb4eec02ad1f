#include "sink.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "assign.h"
#include "missing_hint.h"

namespace {
// The host reads a loop-index term from an iterator standing on the member the term was made at.
VQ_IntegerSetIter AtMember(const Tok& t) {
  VQ_IntegerSetIter it(VQ_SetValue(t.i), t.iter->Name());
  it.Next();
  return it;
}

struct DropProc {
  void operator()(ProcedureObject* p) const { p->Drop(); }
};
using ProcPtr = std::unique_ptr<ProcedureObject, DropProc>;

// Hands a call's arguments on to its procedure object and keeps the elements among them that do
// not exist (an array's stand-in, or a member of one), in order: the call is refused naming each.
class ExistingArgs final : public ProcedureArgs {
 public:
  explicit ExistingArgs(ProcedureArgs& to) : m_to(to) {}
  void Argument(VQ_VarParam& v) override {
    Note(v);
    m_to.Argument(v);
  }
  void Argument(int i) override { m_to.Argument(i); }
  void Argument(double x) override { m_to.Argument(x); }
  void Argument(const char* text) override { m_to.Argument(text); }
  void Argument() override { m_to.Argument(); }
  void SetDimensionSize(int n) override { m_to.SetDimensionSize(n); }
  void Element(VQ_VarParam& v) override {
    Note(v);
    m_to.Element(v);
  }
  std::vector<const VQ_Containable*> absent;

 private:
  void Note(VQ_VarParam& v) {
    // A derivative stands for its variable.
    const VQ_Containable& subject = v.Kind() == VQ_VarParam::TermKind::Derivative
                                        ? static_cast<const VQ_Containable&>(static_cast<VQ_Derivative&>(v).Of())
                                        : v;
    if (VQ_Containable::Detachments() != 0 && subject.IsAbsent()) [[unlikely]] absent.push_back(&subject);
  }
  ProcedureArgs& m_to;
};
}  // namespace

namespace {
// Past this many missing elements a pass names no more: its last line says that there are others.
constexpr std::size_t kMostNamed = 1000;

// The mark a number token carries in the field its value leaves spare (the real's integer, the
// integer's payload): the element it stands in for, 0 for a plain number.
std::uint64_t MarkOf(const Tok& t) {
  if (t.kind == Tok::Real) return static_cast<std::uint32_t>(t.i);
  if (t.kind != Tok::Int) return 0;
  std::uint64_t payload;
  std::memcpy(&payload, &t.x, sizeof payload);
  return payload;
}
}  // namespace

// The missing elements a pass has named, each by its array and index: a loop that meets the same
// one again names it once.
struct EquationSink::Missing {
  std::unordered_set<std::string> named;
  // The elements met missing since the last statement was sent, to be named; each is marked by
  // its place in the pass's sequence, the first held by `first`.
  struct Held {
    std::string key;
    const VQ_Type* array;  // with index (and made, when it says what makes the element) ...
    std::string index;
    std::string made;
    bool byMade;
    const VQ_Containable* element;  // ... or a call's argument, by its path
  };
  std::vector<Held> held;
  std::uint64_t first = 1;
  std::uint64_t last = 0;  // the mark of the element last met missing, 0 when it was not held
  // The selection options whose value a set of the model holds as its selection statement gave
  // it (a user's value for the set overrides the option), found when a hint first needs them.
  std::vector<const char*> standing;
  bool found = false;
};

void EquationSink::DropMissing::operator()(Missing* m) const { delete m; }

void EquationSink::Fail(std::string message) {
  if (m_holding) NameHeld({});
  // A fault after missing elements is most often one of their consequences (a call short of an
  // argument): it is not recorded, and the pass goes on naming them.
  if (!m_error.empty()) return;
  m_error = std::move(message);
  m_model.Error(m_error);
  m_stopped = true;
}

void EquationSink::Absent(const VQ_Type& array, const std::string& index, const std::string* made) {
  const VQ_Type* at = &array;
  std::string key(reinterpret_cast<const char*>(&at), sizeof at);
  key += index;
  // One element that two monomers each need made their own way (their segments' rates, both at the
  // unnamed segment) is a line for each: what makes one does not make the other.
  if (made) key += '\0' + *made;
  Hold(std::move(key), &array, index, made, nullptr);
}

void EquationSink::Absent(const VQ_Containable& element) {
  if (!Naming()) return;
  const VQ_Containable* at = &element;
  Hold(std::string(reinterpret_cast<const char*>(&at), sizeof at), nullptr, {}, nullptr, &element);
}

void EquationSink::AbsentArguments(const std::vector<const VQ_Containable*>& absent) {
  for (const VQ_Containable* element : absent) Absent(*element);
}

template <class Message>
void EquationSink::NameMissing(std::string key, Message message) {
  if (m_missing->named.size() == kMostNamed) {
    if (m_missing->named.count(key)) return;
    m_model.Error("the equations need more elements that do not exist than the " + std::to_string(kMostNamed) +
                  " named");
    m_model.MarkMoreMissing();
    m_stopped = true;
    return;
  }
  if (!m_missing->named.insert(std::move(key)).second) return;
  std::string line = message();
  m_model.Error(line);
  if (m_error.empty()) m_error = std::move(line);
}

void EquationSink::Hold(std::string key, const VQ_Type* array, std::string index, const std::string* made,
                        const VQ_Containable* element) {
  if (!m_missing) m_missing.reset(new Missing);
  Missing& m = *m_missing;
  m.last = 0;
  if (m.named.count(key)) return;  // its line is said already
  m.held.push_back({std::move(key), array, std::move(index), made ? *made : std::string(), made != nullptr, element});
  m.last = m.first + m.held.size() - 1;
  m_holding = true;
  // A loop that meets more than the pass may still name, and as many again, without a statement
  // to send has them named now, in the order met, and stops the pass: what it holds stays bounded.
  if (m.held.size() > 2 * kMostNamed - m.named.size()) NameHeld({});
}

Expr EquationSink::Placed(Tok::Kind stand) {
  const std::uint64_t mark = m_missing ? std::exchange(m_missing->last, 0) : 0;
  return stand == Tok::Int ? Expr::token(Tok::Int, 0, mark) : Expr::token(Tok::Real, static_cast<int>(mark), 0);
}

void EquationSink::NameHeld(std::span<const Tok> formula) {
  m_holding = false;
  Missing& m = *m_missing;
  const std::size_t n = m.held.size();
  // Each held element's place: 0 where the formula does not mark it, else one past its first mark.
  std::vector<std::size_t> place(n, 0);
  for (std::size_t k = 0; k < formula.size(); ++k) {
    const std::uint64_t mark = MarkOf(formula[k]);
    if (mark >= m.first && mark - m.first < n && place[mark - m.first] == 0) place[mark - m.first] = k + 1;
  }
  std::vector<std::size_t> order(n);
  for (std::size_t k = 0; k < n; ++k) order[k] = k;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return place[a] < place[b]; });
  for (std::size_t k : order) {
    if (m_stopped) break;
    const Missing::Held& h = m.held[k];
    NameMissing(h.key, [&] {
      if (h.element) return "the equations need " + h.element->Path() + ", which does not exist";
      return "the equations need " + h.array->Path() + "(" + h.index + "), which does not exist" +
             (h.byMade ? ": " + h.made : Selection(*h.array, h.index));
    });
  }
  m.first += n;
  m.held.clear();
}

namespace {
// The value of a list's option, read without asking for it: the hint is no look-up of the run's.
const WVValue* OptionValue(const VQ_COMPONENTLISTNAME& list, const char* option) {
  std::string key(option);
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  auto at = list.Options().find(key);
  return at == list.Options().end() ? nullptr : &at->second;
}

// Whether every member of a set is one that a standing selection selects: a set kept from the
// selections, as a kinetics' site attributes are kept from "POLY-ATT".
bool AllSelected(const WVValue& set, const VQ_COMPONENTLISTNAME& list, const std::vector<const char*>& standing) {
  for (const std::string& member : set.Texts()) {
    bool selected = false;
    for (const char* option : standing) {
      const WVValue* value = OptionValue(list, option);
      if (value && (*value >= member.c_str())) selected = true;
    }
    if (!selected) return false;
  }
  return true;
}

// The clause that says an option must take a member, with the flag that gives it: a selection
// ("POLY-ATT") selects an attribute, any other option (a list's "SEGMENTS") holds a name. What the
// option holds already stays, shown as "...", so the line keeps its length whatever the user gave.
std::string MustTake(const VQ_COMPONENTLISTNAME& list, const char* option, const std::string& member) {
  const std::vector<const char*>& selections = SelectionOptions();
  const bool selects = std::find_if(selections.begin(), selections.end(),
                                    [&](const char* o) { return std::string(o) == option; }) != selections.end();
  const WVValue* held = OptionValue(list, option);
  const bool more = held && !held->Texts().empty();
  return ": \"" + std::string(option) + "\" must " + (selects ? "select " : "hold ") + member +
         " (--component-option " + option + "=" + (more ? "...," : "") + member + ")";
}

// The clause that says a name must be a component of the list that an array's index set is, with
// the flag that adds it, as a value refused for want of the component says it.
std::string MustBeComponent(VQ_COMPONENTLISTNAME& list, const std::string& name) {
  const char* listName = list.v().v();
  const bool defaultList = !listName || !*listName || std::string(listName) == "Default";
  const std::string flag = defaultList ? "--components " : "--component-list " + std::string(listName) + "=";
  return ": it needs " + name + " as a component (" + flag + (list.ComponentCount() > 0 ? "...," : "") + name + ")";
}

// The selection options whose value a set of the model holds as its selection statement gave it
// (a user's value for the set overrides the option).
std::vector<const char*> StandingOf(VQ_ModelType& model, const VQ_COMPONENTLISTNAME& list) {
  std::vector<const char*> standing;
  for (const char* option : SelectionOptions()) {
    const WVValue* value = OptionValue(list, option);
    for (VQ_Type* member : model.Properties()) {
      // A selection the holder makes reaches a sub-model through an external; an unbound one is
      // left as it is.
      if (auto* external = dynamic_cast<VQ_ExternalBase*>(member)) member = external->IsBound() ? external->Resolved() : nullptr;
      const char* by = member ? SelectingOption(*member) : nullptr;
      const auto* set = by && std::string(by) == option ? dynamic_cast<const VQ_Set*>(member) : nullptr;
      if (set && (value ? set->v() == *value : set->v().Texts().empty())) {
        standing.push_back(option);
        break;
      }
    }
  }
  return standing;
}

// Where an index the array lacks is one its set takes from an option, the option must take it:
// a set that is the option's value ("POLY-ATT"'s attributes, "SEGMENTS"' segments), or one kept
// from a selection (the site attributes of "POLY-ATT") where the index is a member that option
// names and does not select; where the set is the components of its holder's list, the list must
// take it. `standingOf(list)` gives what StandingOf gives of the model and its list.
template <class Standing>
std::string SelectionOf(VQ_ModelType& model, const VQ_Type& array, const std::string& index, Standing&& standingOf) {
  const auto* matrix = dynamic_cast<const VQ_Matrix*>(&array);
  VQ_COMPONENTLISTNAME* list = model.ComponentListOf();
  if (!matrix || !list) return "";
  // The array's own holder's list, which a handle's array (a holder's) need not share.
  VQ_ModelType* holder = array.Owner() ? array.Owner()->AsModel() : nullptr;
  VQ_COMPONENTLISTNAME* components = holder ? holder->ComponentListOf() : nullptr;
  // The index as its name spells it, read back a value each (a text "16,000 gal" is one).
  std::vector<std::string> parts;
  std::size_t at = 0;
  vq_text::ReadIndices(index + ")", at, parts);
  for (int k = 0; k < matrix->Rank() && static_cast<std::size_t>(k) < parts.size(); ++k) {
    const std::string& part = parts[static_cast<std::size_t>(k)];
    const VQ_Set* set = matrix->IndexSet(k);
    // The empty name is no member an option could take.
    if (!set || !set->IsTextSet() || part.empty() || (set->v() >= part.c_str())) continue;
    // (The list's components are read already: the array is over them.)
    if (components && set == &static_cast<VQ_STRINGSET&>(*components)) return MustBeComponent(*components, part);
    const char* option = SelectingOption(*set);
    if (option && list->Option(option).v() == set->v()) return MustTake(*list, option, part);
    option = OptionNaming(part.c_str());
    if (!option) continue;
    const std::vector<const char*>& standing = standingOf(*list);
    if (std::find_if(standing.begin(), standing.end(), [&](const char* o) { return std::string(o) == option; }) ==
        standing.end())
      continue;
    const WVValue* selected = OptionValue(*list, option);
    if (!(selected && (*selected >= part.c_str())) && AllSelected(set->v(), *list, standing))
      return MustTake(*list, option, part);
  }
  return "";
}

// The same of a term that the runtime finds missing in an equation a script wrote without asking
// for its element (an array's stand-in, named as the element): its array and index from its name.
std::string MissingTermHint(VQ_ModelType& model, const VQ_Containable& term) {
  const std::string_view name = term.Name().view();
  const std::size_t open = name.find('(');
  VQ_Container* owner = term.Owner();
  if (!owner || open == std::string_view::npos || name.back() != ')') return "";
  VQ_Type* array = owner->Child(std::string(name.substr(0, open)).c_str());
  if (auto* external = dynamic_cast<VQ_ExternalBase*>(array)) array = external->IsBound() ? external->Resolved() : nullptr;
  if (!array) return "";
  std::vector<const char*> standing;
  bool found = false;
  return SelectionOf(model, *array, std::string(name.substr(open + 1, name.size() - open - 2)),
                     [&](const VQ_COMPONENTLISTNAME& list) -> const std::vector<const char*>& {
                       if (!std::exchange(found, true)) standing = StandingOf(model, list);
                       return standing;
                     });
}

// The library says what makes the terms of its equations while it is loaded.
const struct MissingHintGiven {
  MissingHintGiven() { vq_runtime::SetMissingHint(&MissingTermHint, true); }
  ~MissingHintGiven() { vq_runtime::SetMissingHint(&MissingTermHint, false); }
} kMissingHint;
}  // namespace

std::string EquationSink::Selection(const VQ_Type& array, const std::string& index) {
  return SelectionOf(m_model, array, index, [&](const VQ_COMPONENTLISTNAME& list) -> const std::vector<const char*>& {
    return Standing(list);
  });
}

const std::vector<const char*>& EquationSink::Standing(const VQ_COMPONENTLISTNAME& list) {
  if (m_missing->found) return m_missing->standing;
  m_missing->found = true;
  m_missing->standing = StandingOf(m_model, list);
  return m_missing->standing;
}

bool EquationSink::Is(const VQ_STRINGPARAMETER& option, const char* text) {
  return Decide(option.Name().c_str(), WVValue::CompareCI(text, Value(option)) == 0);
}

bool EquationSink::Linked(VQ_ExternalBase& external) {
  try {
    external.ExternalLink();
    return true;
  } catch (const std::bad_alloc&) {
    // Said in words: the line is the user's, and a C++ type's name tells the user nothing.
    Fail("external " + external.Name() + " is not bound: no memory for its default object");
    return false;
  } catch (const std::exception& e) {
    Fail("external " + external.Name() + " is not bound: " + e.what());
    return false;
  }
}

void EquationSink::If(const char* label, Expr condition) {
  if (m_holding) [[unlikely]] NameHeld(condition.tokens());
  if (m_conds.capacity() == 0) m_conds.reserve(4);  // room for the nesting scripts use, at once
  m_conds.push_back({m_counter, label, static_cast<int>(m_conds.size()) + 1, std::move(condition)});
}

void EquationSink::Else() {
  if (m_conds.empty()) return Fail("Else without an open conditional equation");
  Cond& c = m_conds.back();
  if (c.firstBlock >= 0) return Fail(std::string("second Else in ") + c.label);
  c.firstBlock = m_counter - c.first;
  m_model.AddConditional();
  SendCondition(c);
  m_counter = c.first;
}

void EquationSink::EndIf() {
  if (m_conds.empty()) return Fail("EndIf without an open conditional equation");
  if (m_conds.back().firstBlock < 0) Else();
  Cond& c = m_conds.back();
  int second = m_counter - c.first;
  if (second != c.firstBlock)
    Fail(std::string("the blocks of ") + c.label + " hold " + std::to_string(c.firstBlock) + " and " +
         std::to_string(second) + " equations");
  m_model.AddConditional();
  m_counter = c.first + c.firstBlock;  // both passes go on from the same place, even after a mismatch
  m_conds.pop_back();
}

// Counting --------------------------------------------------------------------------------------

bool CountingSink::Decide(const char*, bool value) {
  m_decisions.push_back(value);
  return value;
}

void CountingSink::eq(int g, const char*, const Expr& residual) {
  if (m_holding) [[unlikely]] NameHeld(residual.tokens());
  m_model.SetGroupLimits(m_groupBase + g);
  ++m_counter;
  for (const Tok& t : residual.tokens()) {
    if (t.kind == Tok::Var) m_model.AddNonZero(*t.var);
    else if (t.kind == Tok::Iter) {
      VQ_IntegerSetIter it = AtMember(t);
      m_model.AddNonZero(it);
    }
  }
}

void CountingSink::call(int g, const char* name, int, int, const ProcedureMaker& maker, ArgList args) {
  std::vector<const VQ_Containable*> absent;
  auto checked = [&](ProcedureArgs& a) {
    ExistingArgs existing(a);
    args(existing);
    absent = std::move(existing.absent);
  };
  const int counter = m_counter;
  int nonZeros = maker.count(maker.mode, maker.list, checked, &m_model, m_groupBase + g, m_counter);
  if (!absent.empty()) {
    m_counter = counter;  // the call is not made, as building will not make it
    return AbsentArguments(absent);
  }
  if (nonZeros == VQ_PROC_TOO_MANY_NONZEROS)
    return Fail(std::string("procedure call ") + name + " has more non-zeros than the host can count");
  if (nonZeros < 0) return Fail(std::string("the arguments of procedure call ") + name + " do not fit its declaration");
  m_model.m_nonZeroTotal += nonZeros;
}

void CountingSink::connect(int g, const char*, VQ_Container& stream, VQ_Container& from, VQ_Container& to) {
  m_model.Connection(stream, from, to, m_groupBase + g, m_counter);
}

// Building --------------------------------------------------------------------------------------

bool BuildingSink::Decide(const char* what, bool value) {
  std::size_t k = m_decided++;
  if (k >= m_decisions.size())
    Fail(std::string("the equations depend on ") + what + ", which was not read when they were counted");
  else if (m_decisions[k] != value)
    Fail(std::string(what) + " changed after the equations were counted");
  return value;
}

void BuildingSink::Send(const Expr& e, int index) {
  for (const Tok& t : e.tokens()) {
    switch (t.kind) {
      case Tok::Op: m_model.AddOp(static_cast<EOp>(t.i), index); break;
      case Tok::Var: m_model.AddTerm(*t.var, m_p, m_q, index); break;
      case Tok::Int: m_model.AddTerm(t.i, index); break;
      case Tok::Real: m_model.AddTerm(t.x, index); break;
      case Tok::Text: m_model.AddTerm(t.text, index); break;
      case Tok::Iter: {
        VQ_IntegerSetIter it = AtMember(t);
        m_model.AddTerm(it, m_p, m_q, index);
        break;
      }
    }
  }
}

void BuildingSink::eq(int g, const char* name, const Expr& residual) {
  if (m_holding) [[unlikely]] NameHeld(residual.tokens());
  if (residual.tokens().empty() || residual.tokens().front().kind != Tok::Op)
    Fail(std::string("equation ") + name + " does not begin with an operator");
  m_model.AddEquation(name, m_counter, m_groupBase + g);
  Send(residual, m_counter - 1);
}

void BuildingSink::SendCondition(const Cond& c) {
  m_model.AddCondExpress(c.first, c.label, c.level);
  Send(c.condition, m_counter - 1);
  m_model.EndCondExpress(m_counter - 1);
}

void BuildingSink::call(int g, const char* name, int id, int flag, const ProcedureMaker& maker, ArgList args) {
  ProcPtr proc(maker.make(false, maker.mode, maker.list));
  if (!proc) return Fail(std::string("no memory for the procedure object of ") + name);
  ExistingArgs existing(*proc);
  args(existing);
  if (!existing.absent.empty()) return AbsentArguments(existing.absent);
  proc->LastArgument();
  args(*proc);
  proc->LastArgument();
  const int built = proc->CreateEquationsAndSetGroup(m_groupBase + g, id, m_p, m_q, m_counter, &m_model, name, flag);
  if (built == VQ_PROC_NO_MEMORY) Fail(std::string("procedure call ") + name + " could not be built: no memory");
  else if (built < 0) Fail(std::string("procedure call ") + name + " could not be built");
}

void BuildingSink::connect(int g, const char* name, VQ_Container& stream, VQ_Container& from, VQ_Container& to) {
  VQ_Connection* c = m_model.Connection(stream, from, to, m_groupBase + g);
  c->AddEquations(&m_model, m_p, m_q, m_counter, name);
}
