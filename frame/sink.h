// One equation script per class runs against an EquationSink: the counting sink announces groups
// and non-zeros (SetUpEquations), the building sink sends the token stream (JacPattern). The
// script is written once, so the two passes cannot disagree.
#pragma once
#include <climits>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "dsl.h"

// What a script hands a procedure object for its arguments.
class ProcedureArgs {
 public:
  virtual ~ProcedureArgs() = default;
  virtual void Argument(VQ_VarParam& v) = 0;
  virtual void Argument(int i) = 0;
  virtual void Argument(double x) = 0;
  virtual void Argument(const char* text) = 0;
  virtual void Argument() = 0;  // opens an array argument
  virtual void SetDimensionSize(int n) = 0;
  virtual void Element(VQ_VarParam& v) = 0;
};

// The rest of what a container needs of a procedure object. The owner is a model or a structure;
// a negative result means the call's arguments did not fit its declaration.
class ProcedureObject : public ProcedureArgs {
 public:
  virtual void LastArgument() = 0;
  virtual int NZAndEqnContribution(VQ_ModelType* owner, int group, int& counter) = 0;
  virtual int CreateEquationsAndSetGroup(int group, int id, int*& p, int*& q, int& counter, VQ_ModelType* owner,
                                         const char* name, int flag) = 0;
  virtual void Drop() = 0;  // the caller is done with the object
};

// A non-owning reference to the script's argument list (a lambda).
class ArgList {
 public:
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, ArgList>)
  ArgList(F&& f) : m_obj(&f), m_call([](void* o, ProcedureArgs& a) { (*static_cast<std::remove_reference_t<F>*>(o))(a); }) {}
  void operator()(ProcedureArgs& a) const { m_call(m_obj, a); }

 private:
  void* m_obj;
  void (*m_call)(void*, ProcedureArgs&);
};

// How a call statement makes its procedure object: the declaration class, the mode and the list.
// Building allocates the object (false, mode), which the host keeps; counting makes it on the
// stack (true, mode), registers the arguments once and gives the call's non-zeros, so it cannot
// fail for want of memory.
struct ProcedureMaker {
  ProcedureObject* (*make)(bool flag, int mode, VQ_COMPONENTLISTNAME* list);
  int (*count)(int mode, VQ_COMPONENTLISTNAME* list, ArgList args, VQ_ModelType* owner, int group, int& counter);
  int mode;
  VQ_COMPONENTLISTNAME* list;
};

template <class P>
ProcedureMaker Proc(int mode) {
  return {[](bool flag, int m, VQ_COMPONENTLISTNAME*) -> ProcedureObject* { return new P(flag, m); },
          [](int m, VQ_COMPONENTLISTNAME*, ArgList args, VQ_ModelType* owner, int group, int& counter) {
            P counting(true, m);
            args(counting);
            return counting.NZAndEqnContribution(owner, group, counter);
          },
          mode, nullptr};
}

// A procedure that takes a component list.
template <class P>
ProcedureMaker Proc(int mode, VQ_COMPONENTLISTNAME& list) {
  return {[](bool flag, int m, VQ_COMPONENTLISTNAME* l) -> ProcedureObject* { return new P(flag, m, l); },
          [](int m, VQ_COMPONENTLISTNAME* l, ArgList args, VQ_ModelType* owner, int group, int& counter) {
            P counting(true, m, l);
            args(counting);
            return counting.NZAndEqnContribution(owner, group, counter);
          },
          mode, &list};
}

// The indices of an element as its name shows them, each one as the runtime spells it: an empty
// name as "", so that ("", SFLOW) does not read as the one index (SFLOW), and "16,000 gal" quoted.
inline std::string IndexText(long long i) { return std::to_string(i); }
inline std::string IndexText(const char* name) { return vq_text::Index(name ? name : ""); }
template <class... Ix>
  requires(sizeof...(Ix) > 1)
std::string IndexText(Ix... ix) {
  std::string text;
  bool first = true;
  ((text += (first ? "" : ",") + IndexText(ix), first = false), ...);
  return text;
}

class EquationSink {
 public:
  // decisions: the container's record of the build-time decisions of its last counting.
  EquationSink(VQ_ModelType& model, int groupBase, int counter, std::vector<unsigned char>& decisions, bool building)
      : m_model(model), m_groupBase(groupBase), m_counter(counter), m_decisions(decisions), m_building(building) {}
  virtual ~EquationSink() = default;

  // An equation in group g (the top-level statement's number) under its label or "VQ_Eqn" name.
  virtual void eq(int g, const char* name, const Expr& residual) = 0;
  // A conditional equation: If, the first block, Else, the second block, EndIf. Both blocks must
  // hold the same number of equations.
  void If(const char* label, Expr condition);
  void Else();
  void EndIf();
  // A call of an external procedure; the argument list is registered by the same code in both passes.
  virtual void call(int g, const char* name, int id, int flag, const ProcedureMaker& maker, ArgList args) = 0;
  // A connection of two ports through an optional connection stream.
  virtual void connect(int g, const char* name, VQ_Container& stream, VQ_Container& from, VQ_Container& to) = 0;

  // A build-time decision on a current value (an option's text, a parameter's sign, whether an
  // element exists). Counting records it; building must meet the same decision in the same place,
  // so a value that changed in between fails the pass instead of building what was not counted.
  virtual bool Decide(const char* what, bool value) = 0;
  // The decision that an option holds a text, compared without regard to case.
  bool Is(const VQ_STRINGPARAMETER& option, const char* text);
  // A parameter, set or iterator as this pass reads it: v() when counting, fv() when building.
  template <class T>
  decltype(auto) Value(const T& x) const {
    if (m_building) return x.fv();
    return x.v();
  }
  // Reaches the target of an external; one that cannot be bound fails the pass.
  bool Linked(VQ_ExternalBase& external);
  // Element i of an array that the statement's condition says is there. One that is not (the
  // options changed since the assignments) fails the pass naming it, and gives null so that the
  // caller emits nothing for it; looking for it leaves the array as it was. The pass goes on, so
  // that it names every missing element once.
  template <class A>
  auto* Element(A& array, int i) {
    using E = std::remove_reference_t<decltype(array(i))>;
    VQ_Type* e = array.Find(i);
    if (!e && Naming()) Absent(array, std::to_string(i));
    return static_cast<E*>(e);
  }
  // A neighbour's index worked out in 64 bits (i - 1LL beside a user's member at the 32-bit end):
  // one past the ends names no element and fails the pass as a missing one does.
  template <class A>
  auto* Element(A& array, long long i) {
    using E = std::remove_reference_t<decltype(array(0))>;
    if (i < INT_MIN || i > INT_MAX) {
      if (Naming()) Absent(array, std::to_string(i));
      return static_cast<E*>(nullptr);
    }
    return Element(array, static_cast<int>(i));
  }
  // The same for an element named by a text, such as a multiport's connection named in a set of
  // the container's own (a user's or holder's value, not the multiport's set).
  template <class A>
  auto* Element(A& array, const char* name) {
    using E = std::remove_reference_t<decltype(array(name))>;
    VQ_Type* e = array.Find(name);
    if (!e && Naming()) Absent(array, IndexText(name));
    return static_cast<E*>(e);
  }

  // An element that a script reaches through the array's index form, such as an array it found
  // by its registered name: as Element, null when it is missing, and the pass fails naming it.
  template <class... Ix>
  VQ_Type* ElementAt(const VQ_IndexedBase<Ix...>& array, Ix... ix) {
    VQ_Type* e = array.Find(ix...);
    if (!e && Naming()) Absent(array, IndexText(ix...));
    return e;
  }
  // As Element, for an element that the user's values make where the script knows which: the line
  // that names it missing says what makes it (made(), asked only then), in place of a selection's hint.
  template <class Made, class A, class... Ix>
  auto* ElementMadeBy(const Made& made, A& array, Ix... ix) {
    using E = std::remove_reference_t<decltype(array(ix...))>;
    return static_cast<E*>(ElementAtMadeBy(made, array, ix...));
  }
  // The same through the array's index form, as ElementAt.
  template <class Made, class... Ix>
  VQ_Type* ElementAtMadeBy(const Made& made, const VQ_IndexedBase<Ix...>& array, Ix... ix) {
    VQ_Type* e = array.Find(ix...);
    if (!e && Naming()) {
      const std::string text = made();
      Absent(array, IndexText(ix...), &text);
    }
    return e;
  }
  // The term of element ix... of an array, as Element finds it. In place of one that is missing
  // stands a 0.0 (an integer 0 with Stand = Tok::Int) that marks where the line naming it goes:
  // the lines of one equation come in the order of its formula, whatever order the compiler made
  // its operands in.
  template <Tok::Kind Stand = Tok::Real, class A, class... Ix>
  Expr Term(A& array, Ix... ix) {
    static_assert(Stand == Tok::Real || Stand == Tok::Int, "an element stands as a number");
    auto* e = Element(array, ix...);
    return e ? Expr(*e) : Placed(Stand);
  }
  // A fault the script finds itself, such as a binding that names no member: the pass fails with it.
  // Only a pass's first fault is recorded, unless it and those before it are all missing elements.
  void Refuse(std::string message) { Fail(std::move(message)); }

  int counter() const { return m_counter; }
  // The pass's first fault, once the missing elements it still holds are named.
  bool failed() {
    if (m_holding) NameHeld({});
    return !m_error.empty();
  }
  const std::string& error() {
    if (m_holding) NameHeld({});
    return m_error;
  }
  // As Element above, for an element of two indices, each an integer or a name: a sub-model at
  // (1, feed).
  // An integer index may be a neighbour's, worked out in 64 bits, as above.
  template <class A, class I, class J>
  auto* Element(A& array, I first, J second) {
    using E = std::remove_reference_t<decltype(array(Index(first), Index(second)))>;
    VQ_Type* e = Fits(first) && Fits(second) ? array.Find(Index(first), Index(second)) : nullptr;
    if (!e && Naming()) Absent(array, IndexText(first, second));
    return static_cast<E*>(e);
  }
  // And of three: a site-segment attribute at (segment, site, attribute).
  template <class A, class I, class J, class K>
  auto* Element(A& array, I first, J second, K third) {
    using E = std::remove_reference_t<decltype(array(Index(first), Index(second), Index(third)))>;
    VQ_Type* e = Fits(first) && Fits(second) && Fits(third)
                     ? array.Find(Index(first), Index(second), Index(third))
                     : nullptr;
    if (!e && Naming()) Absent(array, IndexText(first, second, third));
    return static_cast<E*>(e);
  }

 protected:
  void Fail(std::string message);
  // Whether a missing element met now is still to be named: not after another fault, nor past
  // the most a pass names, so that a long loop over absent elements costs a test each.
  bool Naming() const { return !m_stopped; }
  [[gnu::cold, gnu::noinline]] void Absent(const VQ_Type& array, const std::string& index,
                                           const std::string* made = nullptr);
  [[gnu::cold, gnu::noinline]] void Absent(const VQ_Containable& element);  // a call's argument, by its path
  [[gnu::cold, gnu::noinline]] void AbsentArguments(const std::vector<const VQ_Containable*>& absent);
  std::string Selection(const VQ_Type& array, const std::string& index);
  // A missing element is held until the statement that needs it is sent (or the pass ends), then
  // named with the others it holds: those the statement's formula marks in the formula's order,
  // after those it does not mark in the order met, which the script's own sequence fixes.
  [[gnu::cold, gnu::noinline]] void Hold(std::string key, const VQ_Type* array, std::string index, const std::string* made,
                                         const VQ_Containable* element);
  [[gnu::cold, gnu::noinline]] Expr Placed(Tok::Kind stand);  // the stand-in of the element last found missing
  [[gnu::cold, gnu::noinline]] void NameHeld(std::span<const Tok> formula);
  template <class Message>
  void NameMissing(std::string key, Message message);  // each missing element once, in the order held
  const std::vector<const char*>& Standing(const VQ_COMPONENTLISTNAME& list);
  struct Cond {
    int first;
    const char* label;
    int level;
    Expr condition;
    int firstBlock = -1;  // equations of the first block, once Else has been seen
  };
  virtual void SendCondition(const Cond&) {}  // between the blocks: the builder sends the condition
  static bool Fits(long long i) { return i >= INT_MIN && i <= INT_MAX; }
  static bool Fits(const char*) { return true; }
  static int Index(long long i) { return static_cast<int>(i); }
  static const char* Index(const char* name) { return name; }

  VQ_ModelType& m_model;
  int m_groupBase;
  int m_counter;
  std::vector<unsigned char>& m_decisions;
  std::vector<Cond> m_conds;
  std::string m_error;  // the first fault
  bool m_stopped = false;  // no fault is recorded any more
  bool m_holding = false;  // missing elements are held, to be named
  struct Missing;
  struct DropMissing {
    void operator()(Missing* m) const;
  };
  std::unique_ptr<Missing, DropMissing> m_missing;  // the missing elements named, made at the first
  const bool m_building;
};

class CountingSink final : public EquationSink {
 public:
  CountingSink(VQ_ModelType& model, int groupBase, int counter, std::vector<unsigned char>& decisions)
      : EquationSink(model, groupBase, counter, decisions, false) {
    m_decisions.clear();
    m_decisions.reserve(kDecisionsAtOnce);
  }
  bool Decide(const char* what, bool value) override;
  void eq(int g, const char* name, const Expr& residual) override;
  void call(int g, const char* name, int id, int flag, const ProcedureMaker& maker, ArgList args) override;
  void connect(int g, const char* name, VQ_Container& stream, VQ_Container& from, VQ_Container& to) override;

 private:
  // Room for a container's decisions in one allocation, not one for each doubling: most take a
  // few dozen at most.
  static constexpr std::size_t kDecisionsAtOnce = 32;
};

class BuildingSink final : public EquationSink {
 public:
  BuildingSink(VQ_ModelType& model, int groupBase, int counter, std::vector<unsigned char>& decisions, int*& p, int*& q)
      : EquationSink(model, groupBase, counter, decisions, true), m_p(p), m_q(q) {}
  bool Decide(const char* what, bool value) override;
  void eq(int g, const char* name, const Expr& residual) override;
  void call(int g, const char* name, int id, int flag, const ProcedureMaker& maker, ArgList args) override;
  void connect(int g, const char* name, VQ_Container& stream, VQ_Container& from, VQ_Container& to) override;

 private:
  void SendCondition(const Cond& c) override;
  void Send(const Expr& e, int index);
  int*& m_p;
  int*& m_q;
  std::size_t m_decided = 0;  // decisions met so far
};
