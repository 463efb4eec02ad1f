/*
 * Computes the value of a slice of a model's recorded prefix token stream and gathers problems as
 * text reports beside that value. An equation's name is resolved to an index, the index to a token
 * range, and the range is checked before an Evaluator walks it. Inside, reading a token and
 * applying an operator call each other recursively, and both move one shared cursor, so operands
 * have to be read in stream order. A failed step yields NaN, which is handed up through the
 * operators above it.
 */
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "vq_evaluate.h"

namespace {

const char* OpName(int code) {
  switch (code) {
    case EOP_END: return "end";
    case EOP_TERM: return "term";
    case EOP_AND: return "and";
    case EOP_OR: return "or";
    case EOP_EQ: return "==";
    case EOP_GT: return ">";
    case EOP_LT: return "<";
    case EOP_GE: return ">=";
    case EOP_LE: return "<=";
    case EOP_NE: return "<>";
    case EOP_NEG: return "negation";
    case EOP_ADD: return "+";
    case EOP_SUB: return "-";
    case EOP_MUL: return "*";
    case EOP_DIV: return "/";
    case EOP_POW: return "^";
    case EOP_SIN: return "sin";
    case EOP_COS: return "cos";
    case EOP_TANH: return "tanh";
    case EOP_SQRT: return "sqrt";
    case EOP_EXP: return "exp";
    case EOP_LN: return "ln";
    case EOP_LOG10: return "log10";
    case EOP_ABS: return "abs";
    case EOP_SQR: return "square";
    case EOP_SIGMA: return "SIGMA";
    case EOP_PRODUCT: return "PRODUCT";
    case EOP_MAXLIST: return "MAX";
    case EOP_MINLIST: return "MIN";
    case EOP_TIME: return "TIME";
    case EOP_DELAY: return "DELAY";
    case EOP_MAX2: return "max";
    case EOP_MIN2: return "min";
    default: return "unknown operator";
  }
}

std::string Number(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", x);
  return text;
}

// Prefix evaluation by recursive descent; every operator checks its own result, so a report
// names the operator where a number was first lost, not every one above it.
class Evaluator {
 public:
  Evaluator(const VQ_ModelType& m, std::size_t begin, std::size_t end, const std::string& label, double time)
      : m_m(m), m_pos(begin), m_end(end), m_label(label), m_time(time) {}

  VQ_Evaluation Run() {
    VQ_Evaluation out;
    out.value = Next();
    // Only checked when nothing else was reported, because a failure such as an unknown operator
    // code returns before its operands are read and leaves tokens behind as a mere consequence.
    if (m_pos < m_end && m_reports.empty()) Report("tokens left after the expression");
    out.reports = std::move(m_reports);
    return out;
  }

 private:
  void Report(const std::string& what) { m_reports.push_back(m_label + ": " + what); }
  double Nan() { return std::nan(""); }

  double Next() {
    if (m_pos >= m_end) {
      Report("the stream ends inside an expression");
      return Nan();
    }
    // The cursor passes the token before it is acted on, so an operator finds its first operand
    // there. For + 2 * 3 4, the + reads 2, then its second operand is the whole product 12, giving
    // 14.
    const VQ_Token& t = m_m.Tokens()[m_pos++];
    switch (t.kind) {
      case VQ_Token::Op: return Operator(t.i);
      case VQ_Token::Int: return t.i;
      case VQ_Token::Real: return t.x;
      case VQ_Token::Iter: return t.i;  // the loop's member when the stream was built
      case VQ_Token::Var: {
        auto* v = static_cast<const VQ_VarParam*>(t.p);
        // A derivative has no value of its own outside an integration: the steady state.
        if (v->Kind() == VQ_VarParam::TermKind::Derivative) return 0.0;
        return v->Real();
      }
      case VQ_Token::Text: Report("the text \"" + m_m.Text(t) + "\" is no number"); return Nan();
      case VQ_Token::Proc: Report("a procedure's output is computed by its procedure"); return Nan();
    }
    return Nan();
  }

  // The operator's result, reported when its operands were numbers and it is none.
  double Checked(int code, double result, std::initializer_list<double> operands) {
    // A finite result is accepted without looking at the operands. With ln of 0 the result is
    // minus infinity from a finite operand and is reported here; a + above it then gets a
    // non-finite operand and stays silent.
    if (std::isfinite(result)) return result;
    for (double x : operands)
      if (!std::isfinite(x)) return result;  // lost below; reported there
    std::string of;
    // The empty string marks the first operand, so 1 divided by 0 reads "of 1, 0".
    for (double x : operands) of += (of.empty() ? " of " : ", ") + Number(x);
    Report(std::string(OpName(code)) + " (" + std::to_string(code) + ")" + of + ": " +
           (std::isnan(result) ? "domain error" : "overflow or division by zero"));
    return result;
  }

  double List(int code) {
    // The starting values are what an empty SIGMA or PRODUCT returns, 0 and 1. The NaN for MAX and
    // MIN is never compared, since the first item replaces it.
    double acc = code == EOP_SIGMA ? 0.0 : code == EOP_PRODUCT ? 1.0 : Nan();
    bool first = true, itemsFinite = true;
    while (true) {
      if (m_pos >= m_end) {
        Report(std::string(OpName(code)) + " (" + std::to_string(code) + ") list without its end");
        return Nan();
      }
      // Only a look ahead: a token that is not the end mark must stay for Next to read. A nested
      // list consumes its own end mark, so one met here closes this list.
      const VQ_Token& t = m_m.Tokens()[m_pos];
      if (t.kind == VQ_Token::Op && t.i == EOP_END) {
        ++m_pos;
        break;
      }
      const double x = Next();
      itemsFinite = itemsFinite && std::isfinite(x);
      switch (code) {
        case EOP_SIGMA: acc += x; break;
        case EOP_PRODUCT: acc *= x; break;
        // A NaN item is taken over explicitly and then stays, because no later x compares greater
        // than NaN. For 3, NaN, 5 the result is NaN, not 5.
        case EOP_MAXLIST: acc = first || x > acc || std::isnan(x) ? x : acc; break;
        default: acc = first || x < acc || std::isnan(x) ? x : acc; break;
      }
      first = false;
    }
    // An empty MAX or MIN list has no value.
    if (first && (code == EOP_MAXLIST || code == EOP_MINLIST)) {
      Report(std::string(OpName(code)) + " (" + std::to_string(code) + ") of no items");
      return Nan();
    }
    // Each item may be fine while the accumulation is not: 1e308 and 1e308 under SIGMA exceed the
    // double range. If an item was already non-finite, nothing is added here, as in Checked.
    if (itemsFinite && !std::isfinite(acc))
      Report(std::string(OpName(code)) + " (" + std::to_string(code) + ") of finite items: overflow");
    return acc;
  }

  double Operator(int code) {
    // The arity decides how many operands are consumed, so it must agree with how the stream was
    // recorded; otherwise every later token would be read in the wrong role.
    switch (VQ_OpArity(code)) {
      case -1: return List(code);
      case 0:
        if (code == EOP_TIME) return m_time;
        Report("operator " + std::to_string(code) + " (" + OpName(code) + ") where an operand stands");
        return Nan();
      case 1: {
        const double a = Next();
        return Checked(code, Unary(code, a), {a});
      }
      case 2: {
        // Two statements rather than two calls in one argument list, whose evaluation order C++
        // leaves open; swapped reads would turn 6 / 2 into 2 / 6.
        const double a = Next();
        const double b = Next();
        return Checked(code, Binary(code, a, b), {a, b});
      }
      default:
        Report("unknown operator code " + std::to_string(code));
        return Nan();
    }
  }

  static double Unary(int code, double a) {
    switch (code) {
      case EOP_TERM: return a;
      case EOP_NEG: return -a;
      case EOP_SIN: return std::sin(a);
      case EOP_COS: return std::cos(a);
      case EOP_TANH: return std::tanh(a);
      case EOP_SQRT: return a < 0 ? std::nan("") : std::sqrt(a);
      case EOP_EXP: return std::exp(a);
      case EOP_LN: return a < 0 ? std::nan("") : std::log(a);
      case EOP_LOG10: return a < 0 ? std::nan("") : std::log10(a);
      case EOP_ABS: return std::fabs(a);
      default: return a * a;  // EOP_SQR
    }
  }

  static double Binary(int code, double a, double b) {
    switch (code) {
      // Truth values become 1.0 or 0.0, and any non-zero operand counts as true, so 0.5 and 2 give
      // 1.
      case EOP_AND: return a != 0 && b != 0;
      case EOP_OR: return a != 0 || b != 0;
      case EOP_EQ: return a == b;
      case EOP_GT: return a > b;
      case EOP_LT: return a < b;
      case EOP_GE: return a >= b;
      case EOP_LE: return a <= b;
      case EOP_NE: return a != b;
      case EOP_ADD: return a + b;
      case EOP_SUB: return a - b;
      case EOP_MUL: return a * b;
      case EOP_DIV: return a / b;
      case EOP_POW: return std::pow(a, b);
      // The second operand has still been read by Operator, which keeps the cursor right for what
      // follows.
      case EOP_DELAY: return a;  // no history here: the current value
      case EOP_MAX2: return a >= b ? a : b;
      default: return a <= b ? a : b;  // EOP_MIN2
    }
  }

  const VQ_ModelType& m_m;
  std::size_t m_pos, m_end;
  // A reference, not a copy: the caller's string has to outlive the evaluator.
  const std::string& m_label;
  double m_time;
  std::vector<std::string> m_reports;
};

}  // namespace

// Looks at the value alone; leftover tokens can be reported beside a finite value.
bool VQ_Evaluation::finite() const { return std::isfinite(value); }

VQ_Evaluation VQ_EvaluateTokens(const VQ_ModelType& model, std::size_t begin, std::size_t end,
                                const std::string& label, double time) {
  // An end equal to the stream's size is valid, as it is one past the last token. An empty range
  // passes too, and Next then reports that the stream ends.
  if (end > model.Tokens().size() || begin > end) {
    VQ_Evaluation out;
    out.value = std::nan("");
    out.reports.push_back(label + ": tokens outside the recorded stream");
    return out;
  }
  return Evaluator(model, begin, end, label, time).Run();
}

VQ_Evaluation VQ_EvaluateEquation(const VQ_ModelType& model, std::size_t k, double time) {
  if (k >= model.Equations().size()) {
    VQ_Evaluation out;
    out.value = std::nan("");
    out.reports.push_back("no equation " + std::to_string(k) + " in the last build");
    return out;
  }
  const VQ_RecordedEquation& e = model.Equations()[k];
  const std::string label = e.equation->Name() + e.equation->Suffix();
  if (dynamic_cast<const VQ_ProcedureEquationType*>(e.equation)) {
    VQ_Evaluation out;
    out.value = std::nan("");
    out.reports.push_back(label + ": a procedure equation, evaluated by its procedure");
    return out;
  }
  return VQ_EvaluateTokens(model, e.begin, e.end, label, time);
}

VQ_Evaluation VQ_EvaluateEquation(const VQ_ModelType& model, const std::string& name, double time) {
  for (std::size_t k = 0; k < model.Equations().size(); ++k) {
    const VQ_EquationType& e = *model.Equations()[k].equation;
    // The comparison is exact, case included, on name and suffix joined: name "X" with suffix "1"
    // matches "X1". The first match wins if several equations share the joined name.
    if (e.Name() + e.Suffix() == name) return VQ_EvaluateEquation(model, k, time);
  }
  VQ_Evaluation out;
  out.value = std::nan("");
  out.reports.push_back(name + ": no such equation in the last build");
  return out;
}
