#include "performance_curves.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kelbrin_procedures.h"

VQ_PERFORMANCE_CURVE_ARRAYS(VQ_INSTANTIATE_ARRAY)

namespace vq_curves {
namespace {

// One registration step of a call, its element found: the list runs the same in every pass.
struct Step {
  enum Op : unsigned char { Open, Size, Element, Whole } op;
  int size = 0;
  VQ_VarParam* term = nullptr;
};

// Turns a call's arguments into its steps; the first fault fails the pass and stops it.
class Steps {
 public:
  Steps(EquationSink& s, VQ_ModelType& m, const char* call) : m_s(s), m_m(m), m_call(call) {}

  bool Add(const Argument& a) {
    switch (a.kind) {
      case Argument::Member:
        if (VQ_VarParam* v = Term(a.name)) return Push({Step::Whole, 0, v});
        return false;
      case Argument::OverSet: return OverSet(a);
      case Argument::Vector: return Vector(a);
      case Argument::Table: return Table(a);
    }
    return false;
  }
  const std::vector<Step>& list() const { return m_steps; }

 private:
  bool Push(const Step& step) {
    m_steps.push_back(step);
    return true;
  }
  bool Refuse(const char* name, const char* what) {
    m_s.Refuse(std::string("call ") + m_call + ": " + name + " is " + what + " of " + m_m.TypeName());
    return false;
  }
  // A variable or parameter, or the target of a handle.
  VQ_VarParam* Term(const char* name) {
    VQ_Type* t = m_m.FindProperty(name);
    auto* v = t ? dynamic_cast<VQ_VarParam*>(t->Resolved()) : nullptr;
    if (!v) Refuse(name, "no variable or parameter");
    return v;
  }
  template <class Base>
  Base* Array(const char* name) {
    auto* a = dynamic_cast<Base*>(m_m.FindProperty(name));
    if (!a) Refuse(name, Base::kRank == 1 ? "no array of one integer index" : "no array of two integer indices");
    return a;
  }
  // A count as this pass reads it; one below zero is an empty range.
  bool Count(const char* name, int& n) {
    auto* p = dynamic_cast<VQ_INTEGERPARAMETER*>(m_m.FindProperty(name));
    if (!p) return Refuse(name, "no integer parameter");
    n = std::max(m_s.Value(*p), 0);
    return true;
  }
  // An array's elements are all of one class: its first is checked, the others taken as it.
  bool Element(VQ_Type* e, bool& checked) {
    if (!e) return false;  // the sink has failed the pass naming it
    if (checked) return Push({Step::Element, 0, static_cast<VQ_VarParam*>(e)});
    auto* v = dynamic_cast<VQ_VarParam*>(e);
    if (!v) return Refuse(e->Path().c_str(), "no variable or parameter");
    checked = true;
    return Push({Step::Element, 0, v});
  }
  // Whether a set holds exactly 1..n in that order.
  bool IsRange(const VQ_Set* set, int n) {
    if (!set) return false;
    const WVValue& members = m_s.Value(*set);
    if (members.SetSize() != n) return false;
    int k = 0;
    for (VQ_IntegerSetIter i(members); i.Next();)
      if (m_s.Value(i) != ++k) return false;
    return true;
  }
  bool OverSet(const Argument& a) {
    auto* array = Array<VQ_BASE_I>(a.name);
    auto* set = dynamic_cast<VQ_Set*>(m_m.FindProperty(a.first));
    if (!array) return false;
    if (!set) return Refuse(a.first, "no set");
    const WVValue& members = m_s.Value(*set);
    Push({Step::Open});
    Push({Step::Size, members.SetSize()});
    bool checked = false;
    // Elements made for this very set value stand in its order: taken by position.
    if (const std::vector<VQ_Type*>* order = array->ElementsOver(members)) {
      for (VQ_Type* e : *order)
        if (!Element(e, checked)) return false;
      return true;
    }
    for (VQ_IntegerSetIter i(members); i.Next();)
      if (!Element(m_s.ElementAt(*array, m_s.Value(i)), checked)) return false;
    return true;
  }
  bool Vector(const Argument& a) {
    auto* array = Array<VQ_BASE_I>(a.name);
    int n = 0;
    if (!array || !Count(a.first, n)) return false;
    Push({Step::Open});
    Push({Step::Size, n});
    bool checked = false;
    if (array->Size() == n && IsRange(array->IndexSet(0), n)) {
      for (VQ_Type* e : array->Elements())
        if (!Element(e, checked)) return false;
      return true;
    }
    for (VQ_IntegerSetIter i(VQ_IntSetValue(1, n)); i.Next();)
      if (!Element(m_s.ElementAt(*array, m_s.Value(i)), checked)) return false;
    return true;
  }
  // The first index runs fastest: for each member of the second range, every member of the first.
  // A table whose index sets hold exactly the two ranges keeps its elements first index slowest,
  // so each is taken by its position instead of being found.
  bool Table(const Argument& a) {
    auto* array = Array<VQ_BASE_II>(a.name);
    int rows = 0, columns = a.columns;
    if (!array || !Count(a.first, rows) || (a.second && !Count(a.second, columns))) return false;
    Push({Step::Open});
    Push({Step::Size, rows});
    Push({Step::Size, columns});
    m_steps.reserve(m_steps.size() + static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
    bool checked = false;
    if (static_cast<long long>(array->Size()) == static_cast<long long>(rows) * columns &&
        IsRange(array->IndexSet(0), rows) && IsRange(array->IndexSet(1), columns)) {
      const std::vector<VQ_Type*>& order = array->Elements();
      for (int j = 0; j < columns; ++j)
        for (int i = 0; i < rows; ++i)
          if (!Element(order[static_cast<std::size_t>(i) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(j)],
                       checked))
            return false;
      return true;
    }
    for (VQ_IntegerSetIter j(VQ_IntSetValue(1, columns)); j.Next();)
      for (VQ_IntegerSetIter i(VQ_IntSetValue(1, rows)); i.Next();)
        if (!Element(m_s.ElementAt(*array, m_s.Value(i), m_s.Value(j)), checked)) return false;
    return true;
  }

  EquationSink& m_s;
  VQ_ModelType& m_m;
  const char* m_call;
  std::vector<Step> m_steps;
};

}  // namespace

void CurveCall(EquationSink& s, VQ_ModelType& m, int group, const char* name, int id, const ProcedureMaker& maker,
               std::span<const Argument> arguments) {
  Steps steps(s, m, name);
  for (const Argument& a : arguments)
    if (!steps.Add(a)) return;
  s.call(group, name, id, 0, maker, [&](ProcedureArgs& p) {
    for (const Step& step : steps.list()) {
      switch (step.op) {
        case Step::Open: p.Argument(); break;
        case Step::Size: p.SetDimensionSize(step.size); break;
        case Step::Element: p.Element(*step.term); break;
        case Step::Whole: p.Argument(*step.term); break;
      }
    }
  });
}

void LimitCall(EquationSink& s, VQ_ModelType& m, int group, const char* name, int id, const char* value,
               const char* lower, const char* upper, const char* limited) {
  const Argument arguments[] = {Scalar(value), Scalar(lower), Scalar(upper), Scalar(limited)};
  // Four members, each a whole argument: the same steps as a curve call's.
  CurveCall(s, m, group, name, id, Proc<VQProc_PLIMIT>(0), arguments);
}

}  // namespace vq_curves
