// The column stage's statements from the liquid properties to the hydraulic vapour: which
// statements each set of options builds, in order, with their groups, their streams where the
// order of operands matters, the procedure calls' arguments, and the faults that must fail both
// passes. The statements run alone, on values set directly, as the stage's script runs them.
#include <charconv>
#include <functional>
#include <string>
#include <vector>

#include "models/column/stage/stage_eqns.h"
#include "relief_support.h"

// Records the equations that six consecutive statement groups of the stage build and compares them
// with expected lists, texts, call terms and groups. A Bench makes a stage, takes chained option
// settings and, in Run, passes Hydraulics to a counting pass and then to a building pass sized
// from the first. The assertions then read what the stage recorded: Statements gives the numbers,
// Formula prints one equation through Infix, and Call and CallTerms look into procedure calls.
// Options and sub-models must therefore be set before Run, and results read after it.
extern "C" VQ_Container* STAGEFactory();

namespace {
namespace stage_hydraulics_test {

using Numbers = std::vector<int>;

using Stage = VQ_STAGE;
using Texts = std::vector<std::string>;

// Statements 97 to 276 in the stage's order.
void Hydraulics(void* self, EquationSink& s) {
  // The passes hand the model back as an untyped pointer, so self must be the same Stage pointer
  // that Run passes. The six calls below keep the ascending statement order on which the expected
  // lists rely.
  Stage& m = *static_cast<Stage*>(self);
  vq_stage::LiquidPropertiesAndHoldups(m, s);
  vq_stage::MassFractionsHeadAndOutlets(m, s);
  vq_stage::FloodingTies(m, s);
  vq_stage::LevelAndTrayHydraulics(m, s);
  vq_stage::WeepingVapourInflowAndRating(m, s);
  vq_stage::HydraulicFlowsAndVapour(m, s);
}

// A real constant as the statements write it: the shortest decimal form, with a point or an
// exponent (1.0, 1.5, 1.0E-10).
std::string RealText(double x) {
  // The longest shortest-form double takes 24 characters, so to_chars cannot run out of room here.
  // It writes no terminating zero, which is why the string is built from the two pointers.
  char buffer[32];
  std::string t(buffer, std::to_chars(buffer, buffer + sizeof buffer, x).ptr);
  std::size_t e = t.find('e');
  // Without an exponent e is npos, and substr(0, npos) keeps the whole text: 1000 arrives as
  // "1000" and leaves as "1000.0".
  std::string mantissa = t.substr(0, e), exponent = e == std::string::npos ? "" : t.substr(e + 1);
  if (mantissa.find('.') == std::string::npos) mantissa += ".0";
  if (exponent.empty()) return mantissa;
  std::string sign = exponent[0] == '-' ? "-" : "";
  // to_chars pads exponents to two digits and writes a plus sign, which the expected texts do not
  // have. For 1e-7 it gives "1e-07": the mantissa becomes "1.0", the sign is "-", the digits start
  // at the 7, and the result is "1.0E-7".
  std::size_t digits = exponent.find_first_not_of("+-0");
  return mantissa + "E" + sign + exponent.substr(digits);
}

// A recorded stream in infix, with parentheses only where the tree differs from the precedence
// of the operators and their left associativity, as the stage's statements are written.
class Infix {
 public:
  Infix(const VQ_ModelType& m, const VQ_RecordedEquation& e) : m_m(m), m_pos(e.begin), m_end(e.end) {
    // Variables are printed relative to the stage, so its own path and the dot are cut from the
    // front. A stage with an empty path gets an empty prefix, which matches at position 0 and
    // erases nothing.
    m_prefix = m.Path().empty() ? "" : m.Path() + ".";
  }
  std::string All() {
    // One call to Next must use up the whole recorded range. Tokens left over are reported in the
    // text, so a malformed stream cannot compare equal to an expected formula.
    std::string s = Next().text;
    if (m_pos != m_end) return s + " <trailing tokens>";
    return s;
  }

 private:
  struct Node {
    std::string text;
    int level;  // 1 + -, 2 * /, 3 ^, 4 a term or a function
  };
  static std::string Wrap(const Node& n, bool paren) { return paren ? "(" + n.text + ")" : n.text; }
  // Reads one operand from a prefix stream, where an operator comes before its operands, by
  // calling itself for each operand. m_pos is shared by the whole recursion, so every call leaves
  // it just behind what it consumed.
  Node Next() {
    // An operator short of an operand yields a visible marker instead of a read beyond this
    // equation's tokens.
    if (m_pos >= m_end) return {"<missing>", 4};
    const VQ_Token& t = m_m.Tokens()[m_pos++];
    switch (t.kind) {
      case VQ_Token::Var: {
        std::string path = static_cast<const VQ_VarParam*>(t.p)->Path();
        if (path.rfind(m_prefix, 0) == 0) path.erase(0, m_prefix.size());
        return {path, 4};
      }
      // Integer constants print without a point and real ones with it, so the expected texts also
      // check the kind of a constant, as in "1 - BETA" against "1.0 - RHOL".
      case VQ_Token::Int: return {std::to_string(t.i), 4};
      case VQ_Token::Real: return {RealText(t.x), 4};
      case VQ_Token::Op: break;
      default: return {"<token>", 4};
    }
    struct Binary {
      int code, level;
      const char* op;
    };
    static const Binary binaries[] = {{EOP_ADD, 1, " + "}, {EOP_SUB, 1, " - "}, {EOP_MUL, 2, " * "},
                                      {EOP_DIV, 2, " / "}, {EOP_POW, 3, " ^ "}};
    for (const Binary& b : binaries)
      if (t.i == b.code) {
        // The two declarators are evaluated in order, so the left operand is read first. As
        // arguments of one function call the two reads would have no fixed order.
        Node l = Next(), r = Next();
        // The left operand needs parentheses only if it binds more loosely, the right one also at
        // equal level. M minus the sum ML + MV prints as "M - (ML + MV)", since 1 <= 1, while X
        // times MWC divided by MWL stays "X * MWC / MWL", since 2 < 2 is false.
        return {Wrap(l, l.level < b.level) + b.op + Wrap(r, r.level <= b.level), b.level};
      }
    if (t.i == EOP_SIGMA) {
      std::string items;
      // A sum has no fixed number of operands: they run up to an operator token with code 0. A sum
      // over an empty set meets that token at once and prints as "SIGMA()".
      while (m_pos < m_end && !(m_m.Tokens()[m_pos].kind == VQ_Token::Op && m_m.Tokens()[m_pos].i == 0))
        items += (items.empty() ? "" : ", ") + Next().text;
      // Steps over the closing token. If it was absent, the position ends one past m_end, which
      // All reports as trailing tokens because it tests for inequality.
      ++m_pos;
      return {"SIGMA(" + items + ")", 4};
    }
    struct Function {
      int code;
      const char* name;
    };
    static const Function functions[] = {{EOP_TERM, "eq0"}, {EOP_ABS, "abs"}, {EOP_SQR, "sqr"},
                                         {EOP_MAX2, "max"}, {EOP_MIN2, "min"}};
    for (const Function& f : functions)
      if (t.i == f.code) {
        std::string args = Next().text;
        // The second operand is read only for operators of arity 2. Reading it for abs or sqr
        // would swallow the next part of the enclosing expression.
        if (VQ_OpArity(t.i) == 2) args += ", " + Next().text;
        return {std::string(f.name) + "(" + args + ")", 4};
      }
    // The operands of an unknown operator are not consumed, so the code appears in the text and
    // any operands are left for the caller to stumble on.
    return {"<op " + std::to_string(t.i) + ">", 4};
  }
  const VQ_ModelType& m_m;
  std::size_t m_pos, m_end;
  std::string m_prefix;
};

// A stage made by the library, with the values the statements read set directly: the options as
// the stage's assignments default them, then each case's own.
class Bench {
 public:
  // The stage's components are set before anything else because Element and Connect copy them from
  // the stage. The two ports keep component lists of their own and need the same names, or members
  // such as LIQOUT.Z(A) would not be there for the statements.
  explicit Bench(const Texts& components = {"A", "B"}) {
    m.ComponentList().SetComponents(components);
    m.SetDims();
    for (VQ_MATERIALPORT* port : {static_cast<VQ_MATERIALPORT*>(&m.LIQOUT), static_cast<VQ_MATERIALPORT*>(&m.VAPIN)}) {
      port->ComponentList().SetComponents(components);
      port->SetDims();
    }
    Text("VALIDPHASES", "Vapor-Liquid").Text("TRUECOMPS", "No").Text("FLOOD_CALC", "No");
    Text("EVALUATEMASSFRACTIONS", "No").Text("LIQUIDHEAD", "No").Text("SCOPT", "None");
    // Stage 1 of 3 is the starting point: neither the last stage nor a middle one. Version 11.0 is
    // the value for which the cases below expect statement 249 rather than 250 to 252.
    Int("STAGENUMBER", 1).Int("NSTAGE", 3).Real("LATESTVERSION", 11.0);
    Element("PFLASH2");
  }
  // The Bench owns the stage it got from the factory. A copy would hold a reference to the same
  // stage and release it a second time, hence the deleted copy operations.
  ~Bench() { m.Release(); }
  Bench(const Bench&) = delete;
  Bench& operator=(const Bench&) = delete;

  // A text option; one outside its valid list as a holder hands it on.
  Bench& Text(const char* name, const char* value) {
    // The reference form of dynamic_cast throws std::bad_cast when the child is of another kind,
    // so an option set through the wrong setter fails the test.
    auto& option = dynamic_cast<VQ_STRINGPARAMETER&>(*m.Child(name));
    VQ_Value text(value, 0u);
    // A refused assignment is followed by a direct set of the current value. This is how cases can
    // use spellings and phases that the option itself would turn down.
    if (option.VALUE().Assign(&text) != VQ_ASSIGN_OK) option.SetCurrentValue(value);
    return *this;
  }
  Bench& Int(const char* name, int value) {
    VQ_Value v(value, 0u, 0u, 0);
    // An assignment that was refused would leave the earlier value in place and the case would
    // test other options than its name says, so the refusal is reported here with the option's
    // name.
    EXPECT_EQ(dynamic_cast<VQ_INTEGERPARAMETER&>(*m.Child(name)).VALUE().Assign(&v), VQ_ASSIGN_OK) << name;
    return *this;
  }
  Bench& Real(const char* name, double value) {
    VQ_Value v(value, 0u);
    EXPECT_EQ(dynamic_cast<VQ_REALPARAMETER&>(*m.Child(name)).VALUE().Assign(&v), VQ_ASSIGN_OK) << name;
    return *this;
  }
  Bench& Logical(const char* name, bool value) {
    VQ_Value v(value, 0u, 0u, 0);
    EXPECT_EQ(dynamic_cast<VQ_LOGICALPARAMETER&>(*m.Child(name)).VALUE().Assign(&v), VQ_ASSIGN_OK) << name;
    return *this;
  }
  // A string set, as a comma list.
  Bench& Names(const char* name, const std::string& members) {
    std::string text;
    // Each name is closed by a quotation mark, the last one included: "A,B" becomes A"B" before it
    // is made a set value.
    for (const std::string& n : user_text::SplitList(members)) text += n + "\"";
    dynamic_cast<VQ_Set&>(*m.Child(name)).SetMembers(VQ_StrSetValue(text.c_str()));
    return *this;
  }
  // The hydraulics option and its panel set, as the assignments give them.
  Bench& Passes(int n) {
    // The panel set is 1 to n, so zero and negative options leave it empty. The cases with a
    // negative option rely on this to get sums without terms.
    m.HYPASS.SetMembers(VQ_IntSetValue(1, n));
    return Int("NHYPASS", n);
  }
  // Element 1 of a zero-or-one sub-model array, its component list the stage's.
  Bench& Element(const std::string& array) {
    // Filling the index set with 1 comes first, since the loop below can give components only to
    // elements that the array already has.
    dynamic_cast<VQ_Set&>(*m.Child(("VQ_" + array + "_SET1").c_str())).SetMembers(VQ_IntSetValue(1, 1));
    std::vector<VQ_Type*> elements;
    m.Child(array.c_str())->Children(elements);
    for (VQ_Type* e : elements)
      if (auto* model = dynamic_cast<VQ_GENERICMODEL*>(e)) {
        // The list is the stage's at the time of the call. A later change of the stage's
        // components would not reach the element through this function.
        model->ComponentList().SetComponents(Components());
        model->SetDims();
      }
    return *this;
  }
  // A connection of a multiport, with the stage's components.
  template <class MP>
  Bench& Connect(MP& multiport, const char* name) {
    // The connection has to be made before it can be looked up by name for its component list.
    multiport.Connect(name);
    multiport.CONNECTION(name).ComponentList().SetComponents(Components());
    multiport.CONNECTION(name).SetDims();
    return *this;
  }

  // Counting, then building into a pattern of the counted size.
  void Run() {
    VQ_ModelType::m_trace = true;
    // The qualified name calls the base version directly and bypasses virtual dispatch, so an
    // override in the stage's class does not run here.
    m.VQ_ModelType::SetUpEquations();
    counted = vq_frame::CountEquations(m, 0, books, &Hydraulics, &m);
    // The total may be negative, and a negative number cast to size_t would ask for a huge vector.
    // Clamping to zero lets the building pass run after a failed count as well, which the fault
    // cases need.
    const std::size_t n = static_cast<std::size_t>(std::max(m.m_nonZeroTotal, 0LL));
    // One element more than counted keeps data() usable when nothing was counted, and keeps the
    // limit pointers at data() + n inside the vectors.
    rows.assign(n + 1, -7);
    columns.assign(n + 1, -7);
    int* p = rows.data();
    int* q = columns.data();
    m.SetPatternLimits(rows.data() + n, columns.data() + n);
    m.ResetExpressions();
    built = vq_frame::BuildEquations(m, 0, books, p, q, &Hydraulics, &m);
    // The building pass moves p along as it writes, so its distance from the start is the number
    // of pattern entries written. Problems hands this number on for comparison.
    entries = p - rows.data();
  }

  // The statements built between first and last, in order: one entry per equation, and one per
  // procedure call (its first equation).
  Numbers Statements(int first = 97, int last = 276) const {
    Numbers out;
    for (const auto& e : m.Equations()) {
      const std::string& suffix = e.equation->Suffix();
      // A call statement records several equations under one name, told apart by suffix, and the
      // first alone is kept. Statement 142 makes two equations for two components yet appears
      // once, whereas a loop such as 115 has one entry for each pass.
      if (!suffix.empty() && suffix != "[1]" && suffix.rfind("[1_1]", 0) != 0) continue;
      // The first six characters are "VQ_Eqn", so "VQ_Eqn254" gives 254.
      const int n = std::stoi(e.equation->Name().substr(6));
      if (n >= first && n <= last) out.push_back(n);
    }
    return out;
  }
  // The equation of statement n (the k-th of a loop) in infix, and its group less the base.
  std::string Formula(int n, int k = 0) const {
    // k counts from zero within one statement: with components A and B, Formula(274, 1) is the
    // equation of B.
    const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn" + std::to_string(n), k);
    // A statement that was not built gives a text that matches no formula, so the comparison fails
    // with a readable message and no null pointer is followed.
    if (!e) return "<statement " + std::to_string(n) + " not built>";
    return Infix(m, *e).All();
  }
  int Group(int n) const {
    const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn" + std::to_string(n));
    // The groups are compared relative to the base that the bookkeeping holds, so the expected
    // numbers do not depend on where the base lies. A statement that was not built gives -1.
    return e ? e->equation->Group() - books.groupBase : -1;
  }
  // The equations a call statement created and the variables they read, first to last.
  std::vector<const VQ_ProcedureEquationType*> Call(int n) const {
    std::vector<const VQ_ProcedureEquationType*> out;
    for (const auto& e : m.Equations())
      if (e.equation->Name() == "VQ_Eqn" + std::to_string(n))
        if (auto* p = dynamic_cast<const VQ_ProcedureEquationType*>(e.equation)) out.push_back(p);
    return out;
  }
  // The terms of a call's first equation: its output, then its inputs bound to variables.
  Texts CallTerms(int n) const {
    const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn" + std::to_string(n));
    Texts out;
    if (!e) return out;
    const std::string prefix = m.Path().empty() ? "" : m.Path() + ".";
    // Only variable tokens are collected, in stream order. Constants and operators leave no trace,
    // so two calls that differ only in a constant give the same terms.
    for (std::size_t k = e->begin; k < e->end; ++k)
      if (m.Tokens()[k].kind == VQ_Token::Var) {
        std::string path = static_cast<const VQ_VarParam*>(m.Tokens()[k].p)->Path();
        if (path.rfind(prefix, 0) == 0) path.erase(0, prefix.size());
        out.push_back(path);
      }
    return out;
  }
  std::vector<std::string> Problems() const { return Disagreements(m, static_cast<std::size_t>(entries)); }
  bool Mentions(const std::string& text) const { return ErrorMentions(m, text); }

  // The cast is unchecked and relies on the factory making a VQ_STAGE. As a default member
  // initializer it runs before the constructor's body, which already uses m.
  Stage& m = static_cast<Stage&>(*STAGEFactory());
  vq_frame::Bookkeeping books;
  // Equal numbers of equations are expected from both passes. A negative number is a failed pass.
  int counted = 0, built = 0;
  long entries = 0;
  std::vector<int> rows, columns;

 private:
  std::vector<std::string> Components() const { return m.ComponentList().Components().v().Texts(); }
};

class StageHydraulics : public LeakGuarded {};

// A case of options, the statements it builds in a range, and the streams of some of them.
struct Case {
  const char* name;
  // Applied to a fresh Bench, on top of its defaults, before Run. An empty function body therefore
  // stands for the defaults themselves.
  std::function<void(Bench&)> set;
  // The complete list within the range given to Check, in order and with loop statements repeated,
  // so a statement too many fails as surely as one that is absent.
  Numbers statements;
  std::vector<std::pair<int, std::string>> formulas = {};  // statement (its first equation), infix
};

void Check(const std::vector<Case>& cases, int first, int last, const Texts& components = {"A", "B"}) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own stage, so options, set members and sub-models of one case cannot leak
    // into the next.
    Bench b(components);
    c.set(b);
    b.Run();
    EXPECT_EQ(b.Problems(), Texts{});
    EXPECT_EQ(b.counted, b.built);
    EXPECT_EQ(b.Statements(first, last), c.statements);
    for (const auto& [n, formula] : c.formulas) EXPECT_EQ(b.Formula(n), formula) << n;
  }
}

TEST_F(StageHydraulics, LiquidPropertiesPhaseSplitAndHoldupsByPhases) {
  // Statement 115 runs once for each of the components A and B, the six after it once each.
  const Numbers oneLiquid = Times(115, 2) + Range(116, 121);
  // ties is the first of six consecutive ties, 103 for PFLASH3 or 109 for PFLASH2W. split is the
  // number of COMP3PHASE members, over which 123 runs, while 125 is built twice in each of these
  // cases. subcooled adds 127 and 128, as the reflux settings of SCOPT do.
  auto twoLiquids = [](int ties, int split, bool subcooled) {
    return Range(ties, ties + 5) + Numbers{122} + Times(123, split) + Numbers{124, 125, 125, 126} +
           (subcooled ? Numbers{127, 128} : Numbers{}) + Range(129, 141);
  };
  // The phases and the component option choose the flash sub-model that is tied to the stage:
  // PFLASH2, PEFLASH2, PFLASH3 or PFLASH2W. The cases with other capitals expect the same
  // statements, so the options are compared without regard to case.
  Check({{"apparent components", [](Bench&) {}, Range(97, 99) + oneLiquid,
          {{97, "PFLASH2(1).RHOML - RHOML"}, {115, "LIQOUT.Z(A) - X(A)"}, {117, "M - (ML + MV)"}}},
         {"NO in capitals", [](Bench& b) { b.Text("TRUECOMPS", "NO").Text("VALIDPHASES", "VAPOR-LIQUID"); },
          Range(97, 99) + oneLiquid},
         {"true components", [](Bench& b) { b.Text("TRUECOMPS", "Yes").Element("PEFLASH2"); }, Range(100, 102) + oneLiquid,
          {{102, "PEFLASH2(1).MWL - MWL"}}},
         {"two liquids", [](Bench& b) { b.Text("VALIDPHASES", "Vapor-Liquid-Liquid").Names("COMP3PHASE", "A,B").Element("PFLASH3"); },
          twoLiquids(103, 2, false),
          {{103, "PFLASH3(1).RHOML1 - RHOML1"},
           {122, "BETA + (-1.0 + LF2 / (1.0E-10 + (LF1 + LF2)))"},
           {123, "X(A) - (BETA * X1(A) + (1 - BETA) * X2(A))"},
           {137, "1.0 - RHOL * (BETA / RHOL1 + (1 - BETA) / RHOL2)"},
           {141, "V - M * (LF1 / RHOL1 + LF2 / RHOL2 + VF / RHOV)"}}},
         {"free water, subcooled, one three-phase component",
          [](Bench& b) {
            b.Text("VALIDPHASES", "vapor-liquid-freewater").Text("SCOPT", "Reflux").Names("COMP3PHASE", "B").Element("PFLASH2W");
          },
          twoLiquids(109, 1, true),
          {{114, "PFLASH2W(1).MWL2 - MWL2"},
           {123, "X(B) - (BETA * X1(B) + (1 - BETA) * X2(B))"},
           {127, "HL_SUB - (BETA * HL1S + (1 - BETA) * HL2S)"},
           {128, "1.0 - RHOLS * (LF1S / RHOL1S + LF2S / RHOL2S)"}}},
         {"two liquids without three-phase components",
          [](Bench& b) {
            // COMP3PHASE is left empty here, so the loop of statement 123 has no passes, while the
            // statements around it are still built.
            b.Text("VALIDPHASES", "Vapor-Liquid-Liquid").Text("SCOPT", "Reflux-and-Distillate").Element("PFLASH3");
          },
          twoLiquids(103, 0, true)},
         {"phases the statements do not name", [](Bench& b) { b.Text("VALIDPHASES", "Liquid-Only"); }, {}}},
        97, 141);
}

// Both ends of the flash ties, 103 and 108, must share group 59, and the sampled statements on the
// split and the holdups must share group 60.
TEST_F(StageHydraulics, LiquidPropertiesInTheirGroups) {
  Bench b;
  b.Text("VALIDPHASES", "Vapor-Liquid-Liquid").Names("COMP3PHASE", "A").Element("PFLASH3");
  b.Run();
  for (int n : {103, 108}) EXPECT_EQ(b.Group(n), 59) << n;
  for (int n : {122, 123, 125, 141}) EXPECT_EQ(b.Group(n), 60) << n;
}

TEST_F(StageHydraulics, MassFractionsHeadPressuresAndOutlets) {
  const Numbers outlets = Range(157, 161);
  // Three choices are crossed here. PHEAD comes from the level (149) where the head is asked for
  // on the last stage, else it is zero (150). LIQOUT.P includes PHEAD on the first and last stage
  // (155) but not on a middle one (156). The pressure drop takes 151 for options 0 and 7, and 152
  // to 154 for three panels.
  Check({{"first stage without head or mass fractions", [](Bench&) {},
          Numbers{147, 148, 150, 151, 155} + outlets,
          {{150, "eq0(PHEAD)"}, {151, "VAPIN.P - P - P_DIFF"}, {155, "LIQOUT.P - (P + PHEAD)"},
           {159, "1.0 - LIQOUT.V * RHOL"}, {160, "-1.0 + LIQOUT.FRAC"}, {161, "-1.0 + VAPOUT.FRAC"}}},
         {"middle stage with mass fractions", [](Bench& b) { b.Text("EVALUATEMASSFRACTIONS", "Yes").Text("LIQUIDHEAD", "Yes").Int("STAGENUMBER", 2); },
          Numbers{142} + Times(143, 2) + Times(146, 2) + Numbers{147, 148, 150, 151, 156} + outlets,
          {{143, "XM(A) - X(A) * MWC(A) / MWL"}, {146, "YM(A) - Y(A) * MWC(A) / MWV"}, {156, "LIQOUT.P - P"}}},
         {"last stage with head, two liquids, packing",
          [](Bench& b) {
            b.Text("EVALUATEMASSFRACTIONS", "yes").Text("VALIDPHASES", "Vapor-Liquid-Liquid").Names("COMP3PHASE", "B");
            // Stage 3 equals the default NSTAGE of 3, which makes this the last stage.
            b.Element("PFLASH3").Text("LIQUIDHEAD", "Yes").Int("STAGENUMBER", 3).Passes(7);
          },
          Numbers{142, 144, 145} + Times(146, 2) + Numbers{147, 148, 149, 151, 155} + outlets,
          {{144, "XM1(B) - X1(B) * MWC(B) / MWL1"},
           {149, "PHEAD - RHOML * UEC1 * ((VESHEAD + LEVEL) * UCF8)"}}},
         {"other phases with mass fractions, one stage, three panels",
          [](Bench& b) {
            b.Text("EVALUATEMASSFRACTIONS", "Yes").Text("VALIDPHASES", "Liquid-Only").Text("LIQUIDHEAD", "Yes");
            // With NSTAGE 1 the default stage number 1 is the first and the last stage at once, so
            // 149 is built and not 150.
            b.Int("NSTAGE", 1).Passes(3);
          },
          Numbers{142} + Times(146, 2) + Numbers{147, 148, 149, 152, 153, 154, 155} + outlets,
          {{152, "VAPIN.P - P + (F_FAC - P_DIFF)"}, {154, "-1.0 + ZFACTOR"}}}},
        142, 161);
  // Every option but 0 and 7 takes the phase factor.
  for (int passes : {-1, 1, 5, 6, 8}) {
    SCOPED_TRACE(passes);
    Bench b;
    // Type 2 is used with every option tried here, which shows that this choice does not hinge on
    // the stage type being 0.
    b.Passes(passes).Int("STAGETYPE", 2);
    b.Run();
    EXPECT_EQ(b.Statements(151, 154), (Numbers{152, 153, 154}));
    EXPECT_EQ(b.CallTerms(153), (Texts{"ZFACTOR", "VAPIN.F", "F_FAC"}));
    EXPECT_EQ(b.Group(153), 65);
  }
  Bench b;
  b.Text("EVALUATEMASSFRACTIONS", "Yes");
  b.Run();
  EXPECT_EQ(b.Call(142).size(), 2u);  // one molecular weight a component
  // The first equation has just its output as a variable: the molecular weight call reads no
  // variable input.
  EXPECT_EQ(b.CallTerms(142), Texts{"MWC(A)"});
  const std::pair<int, int> groups[] = {{142, 61}, {143, 61}, {146, 61}, {147, 62}, {148, 63}, {150, 64},
                                        {151, 65}, {155, 66}, {157, 67}, {158, 68}, {159, 69}, {160, 70}, {161, 71}};
  for (auto [n, g] : groups) EXPECT_EQ(b.Group(n), g) << n;
}

// The flooding sub-models' ties, each in a group of its own, sub-model member first.
TEST_F(StageHydraulics, FloodingTiesForTraysAndPacking) {
  // Asking for flooding is not enough: the ties appear for trays with option 0 and packing with
  // option 7. The vessel and panel cases make no flooding sub-model, so ties built there by
  // mistake would also fail for want of a member.
  Check({{"tray flooding", [](Bench& b) { b.Text("FLOOD_CALC", "yes").Element("TRAY_FLOOD"); }, Range(162, 175),
          {{162, "TRAY_FLOOD(1).HT - HT"}, {166, "TRAY_FLOOD(1).RHOV_IN - RHOVHYT"},
           {172, "TRAY_FLOOD(1).ACTIVE_AREA - STAGEAREA"}, {175, "TRAY_FLOOD(1).L_WEIR - L_WEIR"}}},
         {"packing flooding", [](Bench& b) { b.Text("FLOOD_CALC", "Yes").Passes(7).Element("PACK_FLOOD"); }, Range(176, 190),
          {{176, "PACK_FLOOD(1).T - T"}, {184, "PACK_FLOOD(1).VISCL - VISCL"}, {188, "PACK_FLOOD(1).C0 - C0"},
           {190, "PACK_FLOOD(1).SYS_FOAM_FAC - SYS_FOAM_FAC"}}},
         {"no flooding asked", [](Bench& b) { b.Element("TRAY_FLOOD"); }, {}},
         {"flooding on a vessel", [](Bench& b) { b.Text("FLOOD_CALC", "Yes").Int("STAGETYPE", 1); }, {}},
         {"flooding on panels", [](Bench& b) { b.Text("FLOOD_CALC", "Yes").Passes(3); }, {}}},
        162, 190);
  for (int passes : {0, 7}) {
    Bench b;
    b.Text("FLOOD_CALC", "Yes").Passes(passes).Element(passes ? "PACK_FLOOD" : "TRAY_FLOOD");
    b.Run();
    const int first = passes ? 176 : 162, last = passes ? 190 : 175;
    // The groups run on without a gap: 162 is in group 72, the last tray tie 175 in 85, and
    // packing goes from 86 to 100. A tie added in between would shift this rule for the ties
    // behind it.
    for (int n = first; n <= last; ++n) EXPECT_EQ(b.Group(n), n - 90) << n;
  }
}

// The tray form by type and hydraulics option, the vessel form otherwise; all in group 101.
TEST_F(StageHydraulics, LevelAndTrayHydraulicsByTypeAndOption) {
  auto tray = [](int type, int passes, const char* flooding = "No", const char* phases = "Vapor-Liquid") {
    // The returned function captures the text arguments as pointers. That holds because the
    // callers pass string literals, which live as long as the program.
    return [=](Bench& b) {
      b.Int("STAGETYPE", type).Passes(passes).Text("FLOOD_CALC", flooding).Text("VALIDPHASES", phases);
      // Each case gets these sub-models whether it needs them or not, so the statements must
      // follow from the options and not from which members exist.
      b.Element("PFLASH3").Element("PFLASH2W").Element("TRAY_FLOOD").Names("COMP3PHASE", "A");
    };
  };
  // The panel ties of n panels: backups, flooding factors, the stage's, the fractions, the stage's.
  auto panels = [](int n) { return Numbers{191, 193} + Times(201, n) + Numbers{202} + Times(203, n) + Numbers{204} +
                                   Times(205, n - 1) + Times(206, n); };
  // Two liquids add 192 or, on a vessel, 243. LIQOUT.F includes FL_WEEP (193) on type 0 with
  // options up to 4, and leaves it out (194) for type 2, packing and the rated trays. Statement
  // 205 ties each level to another panel's, so n panels give n - 1 of them, and one panel gives
  // none.
  Check({{"simple tray", tray(0, 0), {191, 193, 195, 196},
          {{195, "QL_OUT - UEC7 * L_WEIR * max((LEVEL_TRAY - HT_WEIR) * UCF2, 0) ^ 1.5"},
           {193, "LIQOUT.F - (QL_OUT * RHOL + FL_WEEP)"},
           {196, "VL * EFFO - STAGEAREA * LEVEL_TRAY"}}},
         {"simple tray with flooding", tray(0, 0, "YES"), Range(191, 191) + Numbers{193} + Range(195, 199),
          {{197, "HT_DOWNCOMER - UEC6 * sqr(QL_OUT / DCE_AREA)"},
           {198, "HT_BACKUP - (max(0.0, P_DIFF) / (RHOML * UEC1 * UCF8) + LEVEL_TRAY + HT_DOWNCOMER)"},
           {199, "HT_BACKUP_FRAC - min(1.0, HT_BACKUP / HT)"}}},
         {"simple tray, two liquids", tray(0, 0, "No", "Vapor-Liquid-Liquid"), {191, 192, 193, 195, 196},
          {{192, "VL2 - LEVELL2 * STAGEAREA"}}},
         {"type 2 takes no weeping", tray(2, 0), {191, 194, 195, 196}, {{194, "LIQOUT.F - QL_OUT * RHOL"}}},
         {"packing", tray(0, 7), {191, 194, 200}, {{200, "RHOL * VL * STAGEAREA - K_PACK * LIQOUT.F * V"}}},
         {"rated tray", tray(0, 5), {191, 194, 239, 240}, {{239, "VL - VL_HYD"}, {240, "FLOOD_FAC - FLOOD_FACA"}}},
         {"rated tray above packing", tray(2, 8, "No", "Vapor-Liquid-FreeWater"), {191, 192, 194, 239, 240}},
         {"one panel", tray(0, 1), panels(1) + Range(207, 211),
          {{202, "VL - SIGMA(VLP(1))"}, {209, "FLOOD_FAC - FLOOD_FACM(1)"}, {211, "HT_BACKUP_FRAC - HT_BACKUP_FRACM(1)"}}},
         {"two panels", tray(0, 2), panels(2) + Range(212, 216) + Times(217, 2) + Numbers{218},
          {{216, "FLOOD_FAC - max(FLOOD_FACM(1), FLOOD_FACM(2))"}}},
         {"three panels", tray(0, 3), panels(3) + Range(219, 225) + Times(226, 3) + Numbers{227},
          {{201, "VLP(1) * EFFO - (A_ACTFRACM(1) * STAGEAREA * LEVELPM(1) + DCE_AREAM(1) * HT_BACKUPM(1))"},
           {203, "QL_OUTM(1) - UEC7 * L_WEIRM(1) * max((LEVELPM(1) - HT_WEIRM(1)) * UCF2, 0) ^ 1.5"},
           {204, "QL_OUT - SIGMA(QL_OUTM(1), QL_OUTM(2), QL_OUTM(3))"},
           {205, "LEVELPM(2) * LEVELPM0(1) - LEVELPM(1) * LEVELPM0(2)"},
           {206, "HT_DOWNCOMERM(1) - UEC6 * sqr(A_ACTFRACM(1) * QL_OUT / DCE_AREAM(1))"},
           {221, "HT_BACKUPM(3) - HT_BACKUPC"},
           {225, "FLOOD_FAC - max(max(FLOOD_FACM(1), FLOOD_FACM(2)), FLOOD_FACM(3))"},
           {226, "HT_BACKUP_FRACM(1) - min(1.0, HT_BACKUPM(1) / HT)"},
           {227, "HT_BACKUP_FRAC - max(max(HT_BACKUP_FRACM(1), HT_BACKUP_FRACM(2)), HT_BACKUP_FRACM(3))"}}},
         {"four panels, fractions first", tray(0, 4), panels(4) + Range(228, 231) + Times(232, 4) + Range(233, 238),
          {{236, "FLOOD_FACM(4) - FLOOD_FACD"},
           {237, "FLOOD_FAC - max(max(max(FLOOD_FACM(1), FLOOD_FACM(2)), FLOOD_FACM(3)), FLOOD_FACM(4))"}}},
         {"negative option: empty sums", tray(0, -2), {191, 193, 202, 204},
          {{202, "VL - SIGMA()"}, {204, "QL_OUT - SIGMA()"}}},
         {"vessel", tray(1, 3, "Yes"), {241, 242}, {{241, "eq0(LIQOUT.F)"}}},
         {"vessel with two liquids", tray(3, 0, "No", "Vapor-Liquid-Liquid"), {241, 242, 243}}},
        191, 243);
  Bench b;
  b.Int("STAGETYPE", 1).Text("VALIDPHASES", "Vapor-Liquid-FreeWater").Element("PFLASH2W");
  b.Run();
  // The first term is the call's output, so 242 gives VL from LEVEL and the vessel's size, and 243
  // does the same for the second liquid with LEVELL2.
  EXPECT_EQ(b.CallTerms(242), (Texts{"VL", "LEVEL", "HT", "DIAM"}));
  EXPECT_EQ(b.CallTerms(243), (Texts{"VL2", "LEVELL2", "HT", "DIAM"}));
  for (const auto& e : b.m.Equations()) {
    const int n = std::stoi(e.equation->Name().substr(6));
    // Run builds the statements from 97 to 276 whatever the test is about, so the loop has to
    // leave out those of other groups.
    if (n >= 191 && n <= 243) {
      EXPECT_EQ(e.equation->Group() - b.books.groupBase, 101) << n;
    }
  }
}

// Weeping below the rating options on type 0, the vapour inflow with its version gate for
// options 0 and 7, the rating and viscosity calls for the others, the surface tension last.
TEST_F(StageHydraulics, WeepingVapourInflowAndRating) {
  auto set = [](int type, int passes, const char* flooding = "No") {
    return [=](Bench& b) {
      b.Int("STAGETYPE", type).Passes(passes).Text("FLOOD_CALC", flooding).Element("TRAY_FLOOD").Element("PACK_FLOOD");
    };
  };
  auto then = [](std::function<void(Bench&)> a, std::function<void(Bench&)> c) {
    // Applies a first and then c, so the second step can override what the first one set.
    return [=](Bench& b) { a(b), c(b); };
  };
  auto version = [](double v, bool reverse) { return [=](Bench& b) { b.Real("LATESTVERSION", v).Logical("REVERSEFLOW", reverse); }; };
  const Numbers weeping = Range(244, 246), inflow = {247, 248};
  // For options 0 and 7 version 11.0 gives 249. The later versions 11.5 and 13 give 251 and 252
  // with reverse flow, else 250. A vapour draw called Backflow, in whatever capitals, turns
  // reverse flow off again. For the other options the viscosity call is 256 on the inlet vapour,
  // or 257 once ONS has a member, and a negative option gets 258 only with flooding.
  Check({{"defaults", set(0, 0), weeping + inflow + Numbers{249},
          {{244, "RATIO_FV_INX * (FV_IN_NORM + EPS) * COF_WEEP_PT - VAPIN.F"},
           {245, "FL_WEEP - COF_WEEP_RATE * RHOML * (LEVEL * EFFO * (1.0 - RATIO_FV_IN))"},
           {247, "P_DIFFV + (C1 * RHOML * (UEC1 * LEVEL * UCF8) - P_DIFF)"},
           {249, "P_DIFFVP * RHOVIN - FV_INP * (FV_INP + EPS) * C0"}}},
         {"a later version without reverse flow", then(set(0, 0), version(13, false)), weeping + inflow + Numbers{250},
          {{250, "1000.0 * P_DIFFVP - VAPIN.F * (VAPIN.F + EPS) * (C0 * (1000.0 / RHOVIN))"}}},
         {"a later version with reverse flow", then(set(0, 0), version(11.5, true)), weeping + inflow + Numbers{251, 252},
          {{251,
            "DP_RHO - (max(0, P_DIFFV) * RHOVIN / C0 + min(0, P_DIFF + C1 * RHOML * (UEC1 * LEVEL * UCF8)) * RHOV / "
            "(C0 * REV_COF))"},
           {252, "DP_RHO / (abs(VAPIN.F) + EPS) - VAPIN.F"}}},
         {"a vapour draw named Backflow", then(set(0, 0), [=](Bench& b) { version(13, true)(b); b.Names("VAPDRAWS", "Side,backflow"); }),
          weeping + inflow + Numbers{250}},
         {"type 2 takes no vapour", set(2, 3, "Yes"), {}},
         {"a vessel does not weep", set(1, 0), inflow + Numbers{249}},
         {"three panels, no feeds on the stage", set(0, 3), weeping + Numbers{254, 255, 256, 258}},
         {"three panels, feeds on the stage", then(set(0, 3), [](Bench& b) { b.Names("ONS", "F1").Names("COMPKOVEL", "A,B").Element("PVAPHYT"); }),
          weeping + Numbers{254, 255, 257, 258}},
         {"packing with flooding", set(0, 7, "Yes"), inflow + Numbers{249, 253, 258}},
         {"negative option", set(0, -1), weeping + Numbers{254, 255, 256}},
         {"negative option with flooding", set(0, -1, "Yes"), weeping + Numbers{254, 255, 256, 258}},
         {"rated vessel", set(1, 5), Numbers{254, 255, 256, 258}}},
        244, 258);

  Bench b;
  // COMPKOVEL is given in reverse on purpose: the expected terms of 257 follow its order, B before
  // A, while 255 and 258 keep the order of the stage's list.
  b.Passes(3).Names("ONS", "F1").Names("COMPKOVEL", "B,A").Element("PVAPHYT");
  b.Run();
  // Stops the test here, because the calls examined below would mean little after a faulty build.
  ASSERT_EQ(b.Problems(), Texts{});
  // Four flooding factors and four backups whatever the passes; the text and integer inputs are
  // no terms of the equations.
  EXPECT_EQ(b.Call(254).size(), 10u);
  EXPECT_EQ(b.CallTerms(254), (Texts{"P_DIFF", "DIAM", "P", "FL_HYT", "FV_HYT", "RHOL", "RHOVHYT", "MWL", "MWVHYT",
                                     "VISCL", "VISCVHYT", "SURFL"}));
  EXPECT_EQ(b.CallTerms(255), (Texts{"VISCL", "T", "P", "X(A)", "X(B)"}));
  EXPECT_EQ(b.CallTerms(257), (Texts{"VISCVHYT", "TV_HYT", "PV_HYT", "Y_HYT(B)", "Y_HYT(A)"}));
  EXPECT_EQ(b.CallTerms(258), (Texts{"SURFL", "T", "P", "X(A)", "X(B)", "Y(A)", "Y(B)"}));
  const std::pair<int, int> flags[] = {{246, 1}, {254, 0}, {255, 1}, {257, 1}, {258, 1}};
  // at(0) throws if the statement made no procedure equation, so a call that was not built ends
  // the test instead of reading an empty vector.
  for (auto [n, flag] : flags) EXPECT_EQ(b.Call(n).at(0)->Flag(), flag) << n;
  for (int n : {244, 246}) EXPECT_EQ(b.Group(n), 102) << n;
  for (int n : {254, 255, 257, 258}) EXPECT_EQ(b.Group(n), 103) << n;

  Bench packing;
  packing.Passes(7).Text("FLOOD_CALC", "Yes").Element("PACK_FLOOD");
  packing.Run();
  EXPECT_EQ(packing.CallTerms(248), (Texts{"P_DIFFVP", "P_DIFFV"}));
  EXPECT_EQ(packing.Call(248).at(0)->Flag(), 0);
  EXPECT_EQ(packing.CallTerms(253), (Texts{"VISCL", "T", "P", "X(A)", "X(B)"}));
  EXPECT_EQ(packing.Call(253).at(0)->Flag(), 1);
  // Without feeds on the stage the vapour viscosity is taken from the inlet port itself, so 256
  // reads VAPIN and none of the hydraulic vapour's variables.
  Bench inlet;
  inlet.Passes(4);
  inlet.Run();
  EXPECT_EQ(inlet.CallTerms(256), (Texts{"VISCVHYT", "VAPIN.T", "VAPIN.P", "VAPIN.Z(A)", "VAPIN.Z(B)"}));
  EXPECT_EQ(inlet.Call(256).at(0)->Flag(), 1);
}

// The hydraulic liquid flow by the stage's kind and place, the inlet vapour without feeds on the
// stage, the vapour property model and the mixed hydraulic vapour with them.
TEST_F(StageHydraulics, HydraulicFlowsAndVapour) {
  auto set = [](int type, int passes, int stage = 2, const char* flooding = "No") {
    return [=](Bench& b) {
      b.Int("STAGETYPE", type).Passes(passes).Int("STAGENUMBER", stage).Text("FLOOD_CALC", flooding);
      // Two liquid draws are connected in every case, so the sums over LIQDRAW show both terms and
      // their order.
      b.Element("TRAY_FLOOD").Element("PACK_FLOOD").Connect(b.m.LIQDRAW, "D1").Connect(b.m.LIQDRAW, "D2");
    };
  };
  auto feeds = [](std::function<void(Bench&)> a, const char* efficiency = "Vaporization") {
    return [=](Bench& b) {
      a(b);
      // PVAPHYT is made even where a case does not tie it, so a missing 267 to 272 comes from the
      // options and not from an absent sub-model.
      b.Names("ONS", "F1,F2").Names("COMPKOVEL", "A,B").Text("EFFTYPE", efficiency).Element("PVAPHYT");
    };
  };
  const Numbers inlet = Range(263, 265), model = Numbers{267, 268} + Times(269, 2) + Range(270, 272),
                mixed = Numbers{273} + Times(274, 2) + Numbers{275, 276};
  // Liquid flow takes one of four forms: the draws alone on a rated vessel (259), LIQOUT.F on the
  // first stage (260), outlet plus draws less weeping with a floor of 1.0E-7 (261), or the same
  // without weeping and floor for packing (262). Feeds replace 263 to 265 by the mixing
  // statements, with the model's ties added for panels or for packing with flooding. Type 2 keeps
  // just 266, with feeds or without.
  Check({{"type 2 takes no vapour", set(2, 3), {266}, {{266, "eq0(VAPIN.F)"}}},
         {"a vessel without rating", set(1, 0), {}},
         {"a rated vessel", set(1, 3, 3), Numbers{259} + inlet,
          {{259, "FL_HYT - SIGMA(LIQDRAW.CONNECTION(D1).F, LIQDRAW.CONNECTION(D2).F)"},
           {263, "RHOVHYT - RHOVIN"}, {264, "MWVHYT - MWVIN"}, {265, "FV_HYT - VAPIN.F"}}},
         {"first stage", set(0, 3, 1), Numbers{260} + inlet, {{260, "FL_HYT - LIQOUT.F"}}},
         {"middle stage with panels", set(0, 3), Numbers{261} + inlet,
          {{261, "FL_HYT - max(LIQOUT.F + SIGMA(LIQDRAW.CONNECTION(D1).F, LIQDRAW.CONNECTION(D2).F) - FL_WEEP, 1.0E-7)"}}},
         {"middle stage, packing with flooding", set(0, 7, 2, "Yes"), Numbers{262} + inlet,
          {{262, "FL_HYT - (LIQOUT.F + SIGMA(LIQDRAW.CONNECTION(D1).F, LIQDRAW.CONNECTION(D2).F))"}}},
         {"packing with flooding and feeds", feeds(set(0, 7, 2, "Yes")), Numbers{262} + model + mixed,
          {{267, "PVAPHYT(1).T - TV_HYT"}, {269, "PVAPHYT(1).Z(A) - Y_HYT(A)"}, {272, "PVAPHYT(1).MW - MWVHYT"},
           {276, "PV_HYT - P"}}},
         {"a simple tray mixes the vapour without its model", feeds(set(0, 0)), mixed,
          {{273, "FV_HYT - (VAPIN.F + SIGMA(FV_ON(F1), FV_ON(F2)) + SIGMA())"}}},
         {"negative option with Murphree", feeds(set(0, -1), "Murphree"), mixed},
         {"negative option without", feeds(set(0, -1)), {}},
         {"rating above packing with feeds", feeds(set(0, 8)), {}},
         {"feeds on a stage that takes no vapour", feeds(set(2, 3)), {266}}},
        259, 276);

  // Statements 274 and 275 add EPS to the mixed and the inlet flow, not to the feeds'; the
  // connections PUMPAB names join with their whole flow.
  Bench b;
  b.Passes(3).Int("STAGENUMBER", 2).Names("ONS", "F1").Names("COMPKOVEL", "A,B").Element("PVAPHYT");
  // F1 and P1 are both connections of FON, but PUMPAB names P1 alone. F1 must thus appear through
  // FV_ON and stay out of the last sum.
  b.Connect(b.m.FON, "F1").Connect(b.m.FON, "P1");
  b.Names("PUMPAB", "P1");
  b.Run();
  ASSERT_EQ(b.Problems(), Texts{});
  EXPECT_EQ(b.Formula(273), "FV_HYT - (VAPIN.F + SIGMA(FV_ON(F1)) + SIGMA(FON.CONNECTION(P1).F))");
  EXPECT_EQ(b.Formula(274, 1),
            "(FV_HYT + EPS) * Y_HYT(B) - ((VAPIN.F + EPS) * VAPIN.Z(B) + SIGMA(FV_ON(F1) * Y_ON(B,F1)) + "
            "SIGMA(FON.CONNECTION(P1).F * FON.CONNECTION(P1).Z(B)))");
  EXPECT_EQ(b.Formula(275),
            "(FV_HYT + EPS) * HV_HYT - ((VAPIN.F + EPS) * VAPIN.H + SIGMA(FV_ON(F1) * HV_ON(F1)) + "
            "SIGMA(FON.CONNECTION(P1).F * FON.CONNECTION(P1).H))");
  // The model's ties 267 to 272 have a group each, 104 to 109, except that the loop of 269 shares
  // one. The mixing statements 273 and 276 share group 110.
  const std::pair<int, int> groups[] = {{261, 103}, {267, 104}, {268, 105}, {269, 106}, {270, 107},
                                        {271, 108}, {272, 109}, {273, 110}, {276, 110}};
  for (auto [n, g] : groups) EXPECT_EQ(b.Group(n), g) << n;
}

// A member that the statements address and that does not exist fails both passes, naming it:
// a sub-model the options call for and the assignments did not make, a component that COMPKOVEL
// lacks (the stage's defaults with a feed on it fill no COMPKOVEL, yet mix the hydraulic vapour
// over every component), or a PUMPAB name that is no connection of FON.
TEST_F(StageHydraulics, MissingMembersFailBothPasses) {
  struct Fault {
    const char* name;
    std::function<void(Bench&)> set;
    // Every one of these texts must occur in the reported error, so a failure for another reason
    // does not pass for the expected one.
    Texts mentions;
  };
  // Most faults come from leaving out one setup call that a working case above makes. In the last
  // one P1 is connected and P9 is not, so one valid name in PUMPAB does not hide the other.
  const Fault faults[] = {
      {"the flash of true components", [](Bench& b) { b.Text("TRUECOMPS", "Yes"); }, {"PEFLASH2(1)"}},
      {"tray flooding", [](Bench& b) { b.Text("FLOOD_CALC", "Yes"); }, {"TRAY_FLOOD(1)"}},
      {"packing flooding", [](Bench& b) { b.Text("FLOOD_CALC", "Yes").Passes(7); }, {"PACK_FLOOD(1)"}},
      {"the hydraulic vapour's model", [](Bench& b) { b.Passes(2).Names("ONS", "F1").Names("COMPKOVEL", "A,B"); },
       {"PVAPHYT(1)"}},
      {"COMPKOVEL short of a component", [](Bench& b) { b.Names("ONS", "F1").Names("COMPKOVEL", "A"); }, {"Y_HYT(B)"}},
      {"COMPKOVEL empty under the defaults", [](Bench& b) { b.Names("ONS", "F1"); }, {"Y_HYT(A)"}},
      {"a PUMPAB name that FON does not have",
       [](Bench& b) { b.Names("ONS", "F1").Names("COMPKOVEL", "A,B").Connect(b.m.FON, "P1").Names("PUMPAB", "P1,P9"); },
       {"FON", "P9"}},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    Bench b;
    f.set(b);
    b.Run();
    EXPECT_LT(b.counted, 0);
    // Run goes on to the building pass after a failed count, so the second failure is tested
    // separately and not inferred from the first.
    EXPECT_LT(b.built, 0);
    for (const std::string& text : f.mentions) EXPECT_TRUE(b.Mentions(text)) << text;
  }
}

// The vapour viscosity of the hydraulic vapour reads Y_HYT over COMPKOVEL under the stage's list:
// a COMPKOVEL that is not the whole list makes the routine fail instead of reading past the
// fractions it was given.
TEST_F(StageHydraulics, VapourViscosityOverAShortCompkovelFails) {
  // The complete list comes first as a control: it shows that the routine works in this setup, so
  // the failure with "A" is due to the short list.
  for (const char* kovel : {"A,B", "A"}) {
    SCOPED_TRACE(kovel);
    Bench b;
    b.Passes(3).Names("ONS", "F1").Names("COMPKOVEL", kovel).Element("PVAPHYT");
    b.Run();
    // The call has one output and so one equation. The assertion also protects front() below,
    // which is undefined on an empty vector.
    ASSERT_EQ(b.Call(257).size(), 1u);
    VQ_ProcedureType* viscosity = b.Call(257).front()->Procedure();
    double r = 0.0;
    int i = 0;
    // One double is enough for the single residual. i is the running index, which the routine
    // advances by the residuals it wrote, from 0 to 1 on success. The value of the residual itself
    // is not tested.
    const int status = viscosity->Residuals(&r, i);
    // Converting to std::string compares the characters. Comparing the pointer with the literal
    // would compare addresses.
    if (std::string(kovel) == "A,B") {
      EXPECT_EQ(status, 0);
      EXPECT_EQ(i, 1);
    } else {
      EXPECT_LT(status, 0);
    }
  }
}

}  // namespace stage_hydraulics_test
}  // namespace
