// The procedure catalogue on the call path: every declaration counted, bound and called through
// the test library's stand-ins for its routine, and for a few of each family the argument layouts
// and equation suffixes their callers rely on.
#include <cstring>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "declarations.h"
#include "recorder.h"
#include "support.h"

namespace {
namespace catalogue_test {

class Catalogue : public LeakGuarded {
 protected:
  void SetUp() override {
    LeakGuarded::SetUp();
    ASSERT_TRUE(vq_procloader::UseLibraryFile("Tarvos", "libTarvosTestProcs.so"));
    ASSERT_TRUE(vq_procloader::UseLibraryFile("Kelbrin", "libTarvosTestProcs.so"));
    TestProcsReset();
  }
  void TearDown() override {
    vq_procloader::RestoreLibraryFiles();
    LeakGuarded::TearDown();
  }
};

// One argument list as a container registers it, shaped by the declaration's own tables: a member
// of the argument's kind for each scalar; for an array its sizes, then its elements. Real inputs
// count up from 1, so the routine's outputs tell them apart; outputs start at 0.
class Arguments {
 public:
  // sizes: one per array dimension, in argument order; dimensions past the list get `fill`.
  template <class P>
  static Arguments For(std::vector<int> sizes = {}, int fill = 2) {
    Arguments a;
    std::size_t next = 0;
    for (int i = 0; i < P::TotalArgs(); ++i) {
      const bool input = i < P::InputArgs();
      const int d = P::Dimensions(i);
      if (d == 0) {
        a.m_steps.push_back({Step::Scalar, &a.Make(P::Type(i), input), 0});
        continue;
      }
      a.m_steps.push_back({Step::Open, nullptr, 0});
      long n = 1;
      for (int k = 0; k < d; ++k) {
        const int size = next < sizes.size() ? sizes[next++] : fill;
        a.m_steps.push_back({Step::Size, nullptr, size});
        n *= size;
      }
      for (long e = 0; e < n; ++e) a.m_steps.push_back({Step::Element, &a.Make(P::Type(i), input), 0});
    }
    return a;
  }

  void operator()(ProcedureArgs& p) const {
    for (const Step& s : m_steps) {
      if (s.kind == Step::Scalar) p.Argument(*s.member);
      if (s.kind == Step::Open) p.Argument();
      if (s.kind == Step::Size) p.SetDimensionSize(s.size);
      if (s.kind == Step::Element) p.Element(*s.member);
    }
  }
  // Both passes of a building object.
  template <class P>
  P* Bind(P* p) const {
    for (int pass = 0; pass < 2; ++pass) {
      (*this)(*p);
      p->LastArgument();
    }
    return p;
  }

  int Outputs() const { return static_cast<int>(m_outputs.size()); }
  int RealInputs() const { return m_realInputs; }
  double RealSum() const { return m_realSum; }
  std::deque<VQ_STRINGPARAMETER>& Texts() { return m_texts; }
  VQ_REALVARIABLE& Output(int k) { return *m_outputs[static_cast<std::size_t>(k)]; }

 private:
  struct Step {
    enum Kind { Scalar, Open, Size, Element } kind;
    VQ_VarParam* member;
    int size;
  };
  VQ_VarParam& Make(int type, bool input) {
    if (type == 2) return m_integers.emplace_back();
    if (type == 5) return m_texts.emplace_back();
    VQ_REALVARIABLE& v = m_reals.emplace_back();
    if (!input) {
      v.SetCurrentValue(0.0);
      m_outputs.push_back(&v);
      return v;
    }
    v.SetCurrentValue(++m_realInputs);
    m_realSum += m_realInputs;
    return v;
  }

  std::vector<Step> m_steps;
  std::deque<VQ_REALVARIABLE> m_reals;
  std::deque<VQ_INTEGERPARAMETER> m_integers;
  std::deque<VQ_STRINGPARAMETER> m_texts;
  std::vector<VQ_REALVARIABLE*> m_outputs;
  int m_realInputs = 0;
  double m_realSum = 0.0;
};

template <class P>
constexpr bool kListed = std::is_constructible_v<P, bool, int, VQ_COMPONENTLISTNAME*>;

template <class P>
P* Make(bool counting, VQ_COMPONENTLISTNAME& list) {
  if constexpr (kListed<P>) return new P(counting, 0, &list);
  else return new P(counting, 0);
}

// The equations a building object gives its owner: their suffixes in order.
std::vector<std::string> Suffixes(const Owner& o) {
  std::vector<std::string> s;
  for (const auto& e : o.model.Equations()) s.push_back(e.equation->Suffix());
  return s;
}

std::vector<std::string> Numbered(int output, int n) {
  std::vector<std::string> s;
  for (int l = 1; l <= n; ++l) s.push_back("[" + std::to_string(output) + "_" + std::to_string(l) + "]");
  return s;
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const RecordedCall& LastCall() {
  static const RecordedCall none{};
  return TestProcsRecords().empty() ? none : TestProcsRecords().back();
}

// The text a routine finds in a text argument's slot.
std::string TextAt(const RecordedCall& c, int offset) {
  const char* slot = reinterpret_cast<const char*>(c.inputWords.data() + offset - 1);
  return std::string(slot, strnlen(slot, ConstProcValue::kTextSize));
}

// What a row's yes/no columns promise, run against the class the row made. Only the argument list
// and the objects come from the class, so that the sweep itself is compiled once, not once a row.
struct Row {
  const char* name;
  bool own, always, listed, pre, post;
  Arguments (*arguments)();
  VQ_ProcedureBody* (*make)(bool counting, VQ_COMPONENTLISTNAME& list);
  bool takesList;  // the class is made with a component list
};

template <class P>
Arguments ArgumentsOf() {
  return Arguments::For<P>();
}
template <class P>
VQ_ProcedureBody* MakeBody(bool counting, VQ_COMPONENTLISTNAME& list) {
  return Make<P>(counting, list);
}

void Sweep(const Row& row) {
  VQ_COMPONENTLISTNAME list;
  Arguments args = row.arguments();
  const int outputs = args.Outputs(), s = args.RealInputs();
  EXPECT_EQ(row.takesList, row.listed);
  Owner o;
  int counter = 0;
  {
    Held<VQ_ProcedureBody> counting(row.make(true, list));
    args(*counting);
    EXPECT_EQ(counting->NZAndEqnContribution(&o.model, 2, counter), outputs * (1 + s));
    EXPECT_EQ(counter, outputs);
  }
  Held<VQ_ProcedureBody> p(args.Bind(row.make(false, list)));
  ASSERT_EQ(p->Status(), 0);
  ASSERT_EQ(p->CreateEquationsAndSetGroup(2, 7, o.p, o.q, o.counter, &o.model, "E", 0), 0);
  EXPECT_EQ(o.counter, outputs);
  EXPECT_EQ(o.PatternEntries(), outputs * (1 + s));
  EXPECT_EQ(p->ComponentListName(), row.listed ? &list : nullptr);

  // A residual evaluation reaches the routine under its entry name, with derivatives if it gives them.
  std::vector<double> r(static_cast<std::size_t>(outputs));
  int i = 0;
  ASSERT_GE(p->Residuals(r.data(), i), 0);
  ASSERT_EQ(TestProcsRecords().size(), 1u);
  EXPECT_EQ(LastCall().entry, p->ProcedureName());
  EXPECT_EQ(LastCall().type, row.own ? 4 : 0);
  EXPECT_EQ(LastCall().outputs, outputs);
  for (int k = 0; k < outputs; ++k) EXPECT_DOUBLE_EQ(r[static_cast<std::size_t>(k)], -(k + 1) * args.RealSum());
  EXPECT_EQ(list.PropertiesCalls(), row.listed ? 1 : 0);
  EXPECT_EQ(list.OpenPropertiesCalls(), 0);

  // The same inputs again: only a declaration that is always called calls again.
  i = 0;
  ASSERT_GE(p->Residuals(r.data(), i), 0);
  EXPECT_EQ(TestProcsCalls(), row.always ? 2 : 1);

  // The Jacobian: the routine's own derivatives, or one perturbed call per real input.
  const int before = TestProcsCalls();
  std::vector<double> J(static_cast<std::size_t>(outputs * (1 + s)), 99.0);
  i = 0;
  ASSERT_GE(p->Jacobian(J.data(), i), 0);
  EXPECT_EQ(TestProcsCalls() - before, row.own ? (row.always ? 1 : 0) : s);
  for (int k = 0; k < outputs; ++k) {
    EXPECT_EQ(J[static_cast<std::size_t>(k * (1 + s))], 1.0);
    for (int m = 1; m <= s; ++m) EXPECT_NEAR(J[static_cast<std::size_t>(k * (1 + s) + m)], -(k + 1), 1e-6);
  }

  // Pre- and post-call requests reach the routine only where the declaration passes them on.
  int calls = TestProcsCalls();
  EXPECT_GE(p->Precall(true), 0);
  EXPECT_EQ(TestProcsCalls() - calls, row.pre ? 1 : 0);
  if (row.pre) {
    EXPECT_EQ(LastCall().type, VQ_ProcedureType::PreCall);
  }
  calls = TestProcsCalls();
  EXPECT_GE(p->Postcall(true), 0);
  EXPECT_EQ(TestProcsCalls() - calls, row.post ? 1 : 0);
  if (row.post) {
    EXPECT_EQ(LastCall().type, VQ_ProcedureType::PostCall);
  }
}

#define ROW_FLAG_yes true
#define ROW_FLAG_no false
const Row kRows[] = {
#define X(NAME, LIB, ENTRY, NIN, NOUT, NDIM, COMPAT, OWN, ALWAYS, LIST, PRE, POST, ...)                    \
  {#NAME,          ROW_FLAG_##OWN,  ROW_FLAG_##ALWAYS, ROW_FLAG_##LIST, ROW_FLAG_##PRE, ROW_FLAG_##POST, \
   &ArgumentsOf<VQProc_##NAME>, &MakeBody<VQProc_##NAME>, kListed<VQProc_##NAME>},
#include "catalogue.def"
#undef X
};

// The library's declarations as the containers that call them know them, written out here and not
// taken from the catalogue, in its order.
const std::vector<std::string> kDeclared{
    "PDIVIDE", "PMINRAMP", "PMINRAMPA", "PQSPEC", "PRAMP", "PSIMPSON_INTEGRATION", "PDIENER_INTEGRATION", "PCONV",
    "PEFFP", "PLIMIT_ABS", "PMIN", "PMULT2D", "PPROD", "PPROD1", "PPSPEC", "PSQRT", "PCHAIRX", "PL12CHAIRX",
    "PLEVVES", "PVTVOL", "PHYDRA", "PHYDRAP", "PDISTL_FACT", "PDISTL_FEED", "PDISTL_QUAL", "PWETAREAVES", "PPIPINT",
    "PPIPINT3", "PPIPMOM", "PPSONICH", "PPSONICHP", "PVISCCORR", "PPIPCBR", "PPSONIC", "PDPCONST", "PDPDZFR", "PHLD",
    "PENTH_MOLAR", "PPUMPCURVE", "PUSRVAL", "PPCURVE", "PCRIT_PRESS", "PCRIT_TEMP", "PFKCALC", "PRKUSR", "PRKUSR1",
    "PRKUSR2", "PRKUSR3", "PTWGKUSER", "PTGXKUSR", "PTGXKUS3", "PTBXUSR", "PTBXUSR1", "PTBXUSR2", "PTBXUSR3",
    "PTBXQFLUX_USER", "PTBXDPDZ_USER", "PTBXHLD_USER", "PEQMRX", "PTBXPROFILE", "PRFAC",
};

// What to change for rows of procedures/catalogue.def that the declarations above lack, or for
// declarations no row makes: each named, with the line to edit; "" where they agree.
std::string CatalogueFix(const std::vector<std::string>& rows, const std::vector<std::string>& declared) {
  const std::set<std::string> inRows(rows.begin(), rows.end()), known(declared.begin(), declared.end());
  std::string fix;
  for (const std::string& row : rows)
    if (!known.count(row))
      fix += "\nprocedures/catalogue.def: X(" + row + ", ...) is a row the tests do not know: add \"" + row +
             "\", to kDeclared in tests/catalogue_test.cpp";
  for (const std::string& name : declared)
    if (!inRows.count(name))
      fix += "\nprocedures/catalogue.def has no row X(" + name + ", ...): restore it, or take \"" + name +
             "\", off kDeclared in tests/catalogue_test.cpp";
  if (!fix.empty() && rows.size() != declared.size())
    fix += "\nREADME.md: \"the library's " + std::to_string(declared.size()) + " procedure declarations\" becomes " +
           std::to_string(rows.size());
  return fix;
}

TEST(CatalogueRows, TheRowsAreTheDeclarationsTheContainersCall) {
  std::vector<std::string> rows;
  for (const Row& row : kRows) rows.push_back(row.name);
  const std::string fix = CatalogueFix(rows, kDeclared);
  EXPECT_TRUE(fix.empty()) << fix;
}

// A row added, lost or renamed is named with the file and the line to edit, and only it.
TEST(CatalogueRows, ARowTheDeclarationsLackIsNamedWithWhatElseToChange) {
  const std::vector<std::string> declared{"PDIVIDE", "PMINRAMP", "PRAMP"};
  struct Case {
    const char* name;
    std::vector<std::string> rows, said, unsaid;
  } cases[] = {
      {"added",
       {"PDIVIDE", "PNEW", "PMINRAMP", "PRAMP"},
       {"\nprocedures/catalogue.def: X(PNEW, ...) is a row the tests do not know: add \"PNEW\", to kDeclared in "
        "tests/catalogue_test.cpp",
        "\nREADME.md: \"the library's 3 procedure declarations\" becomes 4"},
       {"PDIVIDE", "PMINRAMP", "PRAMP", "has no row"}},
      {"lost",
       {"PDIVIDE", "PRAMP"},
       {"\nprocedures/catalogue.def has no row X(PMINRAMP, ...): restore it, or take \"PMINRAMP\", off kDeclared",
        "becomes 2"},
       {"PDIVIDE", "PRAMP", "do not know"}},
      {"renamed",
       {"PDIVIDE", "PMINRAMP2", "PRAMP"},
       {"X(PMINRAMP2, ...) is a row the tests do not know", "has no row X(PMINRAMP, ...)"},
       {"README.md", "PDIVIDE", "PRAMP"}},
  };
  for (const Case& c : cases) {
    const std::string fix = CatalogueFix(c.rows, declared);
    SCOPED_TRACE(std::string(c.name) + ":" + fix);
    for (const std::string& said : c.said) EXPECT_NE(fix.find(said), std::string::npos) << said;
    for (const std::string& unsaid : c.unsaid) EXPECT_EQ(fix.find(unsaid), std::string::npos) << unsaid;
  }
  EXPECT_EQ(CatalogueFix(declared, declared), "");
}

TEST_F(Catalogue, EveryDeclarationIsCountedBoundAndCalledAsItsRowSays) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    TestProcsReset();
    Sweep(row);
  }
}

// The division as the containers call it: one equation under the call's name with the suffix [1],
// its terms the quotient and then dividend and divisor.
TEST_F(Catalogue, DivisionGivesOneEquationWithItsTerms) {
  VQ_REALVARIABLE lf1, lf, beta;
  Args args = [&](ProcedureArgs& a) { a.Argument(lf1); a.Argument(lf); a.Argument(beta); };
  Owner o;
  int counter = 0;
  VQProc_PDIVIDE counting(true, 20);
  args(counting);
  EXPECT_EQ(counting.NZAndEqnContribution(&o.model, 1, counter), 3);
  EXPECT_EQ(counter, 1);
  Held<VQProc_PDIVIDE> p(Bind<VQProc_PDIVIDE>(args));
  ASSERT_EQ(p->CreateEquationsAndSetGroup(1, 83, o.p, o.q, o.counter, &o.model, "VQ_Eqn83", 0), 0);
  ASSERT_EQ(o.model.Equations().size(), 1u);
  const auto& rec = o.model.Equations()[0];
  auto* eq = static_cast<VQ_ProcedureEquationType*>(rec.equation);
  EXPECT_EQ(eq->Name(), "VQ_Eqn83");
  EXPECT_EQ(eq->Suffix(), "[1]");
  EXPECT_EQ(eq->Element(), 1);
  std::vector<const void*> terms;
  for (std::size_t t = rec.begin + 1; t < rec.end; ++t) terms.push_back(o.model.Tokens()[t].p);
  EXPECT_EQ(terms, (std::vector<const void*>{&beta, &lf1, &lf}));
  ASSERT_EQ(o.model.ProcCalls().size(), 1u);
  EXPECT_EQ(o.model.ProcCalls()[0].procedure, static_cast<VQ_ProcedureType*>(p.get()));
}

// Literals that callers pass as constants: they reach the routine at their words but make no
// element, no term and nothing to write back.
TEST_F(Catalogue, LiteralArgumentsAsCallersPassThem) {
  VQ_REALVARIABLE flow, vl, v, fraction, overflow, qEps;
  VQ_REALPARAMETER start, fMax, heel, lower, upper;
  flow.SetCurrentValue(7.0);
  start.SetCurrentValue(2.5);
  struct Case {
    const char* name;
    std::function<VQ_ProcedureBody*(const Args&)> bind;
    Args args;
    int outputs, nonZeros;
    std::vector<double> words;  // the input words, the integer one read as its value
    int integerWord;            // -1: none
  } cases[] = {
      {"coolant ramp", [](const Args& a) { return Bind<VQProc_PRAMP>(a); },
       [&](ProcedureArgs& a) { a.Argument(flow); a.Argument(0.0); a.Argument(start); a.Argument(0.0); a.Argument(1.0); a.Argument(qEps); },
       1, 2, {7.0, 0.0, 2.5, 0.0, 1.0}, -1},
      {"overflow", [](const Args& a) { return Bind<VQProc_PCHAIRX>(a); },
       [&](ProcedureArgs& a) {
         a.Argument(1.0);
         a.Argument(vl);
         a.Argument(fMax);
         a.Argument(heel);
         a.Argument(v);
         a.Argument(lower);
         a.Argument(upper);
         a.Argument(1);
         a.Argument(fraction);
         a.Argument(overflow);
       },
       2, 6, {1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestProcsReset();
    Owner o;
    Held<VQ_ProcedureBody> p(c.bind(c.args));
    ASSERT_EQ(p->CreateEquationsAndSetGroup(1, 1, o.p, o.q, o.counter, &o.model, "E", 0), 0);
    EXPECT_EQ(o.counter, c.outputs);
    EXPECT_EQ(o.PatternEntries(), c.nonZeros);
    std::vector<double> r(static_cast<std::size_t>(c.outputs));
    int i = 0;
    ASSERT_GE(p->Residuals(r.data(), i), 0);
    std::vector<double> words = LastCall().inputWords;
    if (c.integerWord >= 0) {  // an integer's value is in the first four bytes of its word
      int n;
      std::memcpy(&n, &words[static_cast<std::size_t>(c.integerWord)], sizeof n);
      words[static_cast<std::size_t>(c.integerWord)] = n;
    }
    EXPECT_EQ(words, c.words);
  }
}

// A declaration that works on a component list: one equation per component, the call bracketed
// by the list; with no components, no equation and no procedure call for the owner.
TEST_F(Catalogue, MolarEnthalpyOverTheComponentList) {
  for (const std::vector<std::string>& components : {std::vector<std::string>{"A", "B", "C"}, std::vector<std::string>{}}) {
    const int n = static_cast<int>(components.size());
    SCOPED_TRACE(n);
    TestProcsReset();
    VQ_COMPONENTLISTNAME list;
    list.SetComponents(components);
    VQ_REALPARAMETER tStd, pStd;
    std::deque<VQ_REALVARIABLE> h(static_cast<std::size_t>(n));
    Args args = [&](ProcedureArgs& a) {
      a.Argument(tStd);
      a.Argument(pStd);
      a.Argument(1);  // the vapour
      a.Argument();
      a.SetDimensionSize(n);
      for (VQ_REALVARIABLE& v : h) a.Element(v);
    };
    Owner o;
    int counter = 0;
    VQProc_PENTH_MOLAR counting(true, 0, &list);
    args(counting);
    EXPECT_EQ(counting.NZAndEqnContribution(&o.model, 3, counter), n);  // no input is a solver variable
    EXPECT_EQ(counter, n);
    Held<VQProc_PENTH_MOLAR> p(Bind<VQProc_PENTH_MOLAR>(args, &list));
    ASSERT_EQ(p->CreateEquationsAndSetGroup(3, 11, o.p, o.q, o.counter, &o.model, "VQ_Eqn15", 0), 0);
    EXPECT_EQ(Suffixes(o), Numbered(1, n));
    ASSERT_EQ(o.model.ProcCalls().size(), 1u);
    EXPECT_EQ(o.model.ProcCalls()[0].procedure, n ? static_cast<VQ_ProcedureType*>(p.get()) : nullptr);
    if (!n) continue;
    std::vector<double> r(3);
    int i = 0;
    ASSERT_GE(p->Residuals(r.data(), i), 0);
    EXPECT_EQ(list.PropertiesCalls(), 1);
    EXPECT_EQ(LastCall().inputColumns, 3);  // two reals and the constant
    EXPECT_EQ(LastCall().outputSizes, std::vector<int>{n});
    int phase;
    std::memcpy(&phase, LastCall().inputWords.data() + 2, sizeof phase);
    EXPECT_EQ(phase, 1);
  }
}

// Four array outputs, one of them a matrix: the equations run over all output elements in order,
// and the routine finds every argument where the layout puts it (a text taking five words).
TEST_F(Catalogue, EquilibriumReactorWithAMatrixOutput) {
  const int m = 3, a = 2, b = 2, c = 3, d = 1, e = 2, t = 5;
  ASSERT_EQ((ConstProcValue::kTextSize + 7) / 8, t);
  VQ_COMPONENTLISTNAME list;
  Arguments args = Arguments::For<VQProc_PEQMRX>({m, a, b, c, d, e});
  Owner o;
  Held<VQProc_PEQMRX> p(args.Bind(new VQProc_PEQMRX(false, 0, &list)));
  ASSERT_EQ(p->CreateEquationsAndSetGroup(1, 5, o.p, o.q, o.counter, &o.model, "EQ", 0), 0);
  EXPECT_EQ(Suffixes(o), Join(Join(Join(Numbered(1, a), Numbered(2, b * c)), Numbered(3, d)), Numbered(4, e)));
  for (int k = 0; k < 11; ++k) {
    auto* eq = static_cast<VQ_ProcedureEquationType*>(o.model.Equations()[static_cast<std::size_t>(k)].equation);
    EXPECT_EQ(eq->Element(), k + 1);
  }
  std::vector<double> r(11);
  int i = 0;
  ASSERT_GE(p->Residuals(r.data(), i), 0);
  const RecordedCall& call = LastCall();
  EXPECT_EQ(call.inputSizes, (std::vector<int>{m}));
  EXPECT_EQ(call.outputSizes, (std::vector<int>{a, b, c, d, e}));
  EXPECT_EQ(call.inputColumns, m + 9);
  EXPECT_EQ(call.outputs, a + b * c + d + e);
  // Word offsets from 0 as the layout gives them; the routine receives them counted from 1.
  const std::vector<int> in = {0, t, t + 1, t + 2, t + 3, t + 4, m + t + 4, m + t + 5, m + t + 6, m + t + 7};
  const int first = m + 2 * t + 7;
  const std::vector<int> out = {first, first + a, first + a + b * c, first + a + b * c + d};
  for (std::size_t k = 0; k < in.size(); ++k) EXPECT_EQ(call.inputOffsets[k], in[k] + 1) << "input " << k + 1;
  for (std::size_t k = 0; k < out.size(); ++k) EXPECT_EQ(call.outputOffsets[k], out[k] + 1) << "output " << k + 1;
}

// A routine that returns its derivatives: evaluations carry call type 4, and the Jacobian is the
// returned derivatives negated, with no perturbed call. The vessel's two options reach it as texts.
TEST_F(Catalogue, WettedAreaReturnsItsOwnDerivatives) {
  Arguments args = Arguments::For<VQProc_PWETAREAVES>();
  args.Texts()[0].SetCurrentValue("Horizontal");
  args.Texts()[1].SetCurrentValue("Elliptical");
  Owner o;
  Held<VQProc_PWETAREAVES> p(args.Bind(new VQProc_PWETAREAVES(false, 0)));
  ASSERT_EQ(p->CreateEquationsAndSetGroup(1, 140430912, o.p, o.q, o.counter, &o.model, "VQ_Eqn2", 0), 0);
  EXPECT_EQ(Suffixes(o), std::vector<std::string>{"[1]"});
  EXPECT_EQ(o.PatternEntries(), 4);  // the area, the level, the height and the diameter
  double r = 0.0;
  int i = 0;
  ASSERT_GE(p->Residuals(&r, i), 0);
  EXPECT_EQ(LastCall().type, VQ_ProcedureType::WithDerivatives);
  EXPECT_EQ(TextAt(LastCall(), LastCall().inputOffsets[3]), "Horizontal");
  EXPECT_EQ(TextAt(LastCall(), LastCall().inputOffsets[4]), "Elliptical");
  EXPECT_DOUBLE_EQ(r, -(1.0 + 2.0 + 3.0));
  std::vector<double> J(4);
  i = 0;
  ASSERT_GE(p->Jacobian(J.data(), i), 0);
  EXPECT_EQ(TestProcsCalls(), 1);
  EXPECT_EQ(J, (std::vector<double>{1.0, -1.0, -1.0, -1.0}));
}

// The compressor curve's pre-call: the current inputs reach the routine with call type 1, once
// until another call; its curve tables arrive column by column, the first index fastest.
TEST_F(Catalogue, CompressorCurvePreCallAndTables) {
  const int curves = 3, points = 10;
  // Positions 4, 7, 8, 9, 10, 11 and 12: NCURVES, NCURVES, NCT x NPT twice, NCP x NCOEFS, NCP, NCP.
  Arguments args = Arguments::For<VQProc_PPCURVE>({curves, curves, 1, points, 1, points, curves, 4, curves, curves});
  Owner o;
  Held<VQProc_PPCURVE> p(args.Bind(new VQProc_PPCURVE(false, 500)));
  ASSERT_EQ(p->CreateEquationsAndSetGroup(4, 239498016, o.p, o.q, o.counter, &o.model, "VQ_Eqn9", 0), 0);
  EXPECT_EQ(Suffixes(o), (std::vector<std::string>{"[1]", "[2]", "[3]"}));
  ASSERT_GE(p->Precall(true), 0);
  ASSERT_EQ(TestProcsCalls(), 1);
  EXPECT_EQ(LastCall().type, VQ_ProcedureType::PreCall);
  EXPECT_EQ(LastCall().inputSizes, (std::vector<int>{curves, curves, 1, points, 1, points, curves, 4, curves, curves}));
  ASSERT_GE(p->Precall(true), 0);
  EXPECT_EQ(TestProcsCalls(), 1);
  // The coefficient matrix (position 10) holds the reals registered for it, in registration order:
  // element (i, j) of a 3 x 4 matrix is the ((j - 1) 3 + i)-th.
  const int at = LastCall().inputOffsets[9] - 1;
  const double firstCoefficient = LastCall().inputWords[static_cast<std::size_t>(at)];
  for (int k = 0; k < curves * 4; ++k)
    EXPECT_EQ(LastCall().inputWords[static_cast<std::size_t>(at + k)], firstCoefficient + k);
}

// The coolant's user heat flux: a scalar output and a vector of user variables, vectors of any
// size including none, and the post-call, which does not follow a post-call or no call at all.
TEST_F(Catalogue, UserHeatFluxPostCallAndUserVariables) {
  for (int uvars : {2, 0}) {
    SCOPED_TRACE(uvars);
    TestProcsReset();
    VQ_COMPONENTLISTNAME list;
    // Z_PROCESS twice over 2 components, the port's list of 3, NINTQ 0, NREALQ 1, then UVARS.
    Arguments args = Arguments::For<VQProc_PTBXQFLUX_USER>({2, 2, 3, 0, 1, uvars});
    Owner o;
    Held<VQProc_PTBXQFLUX_USER> p(args.Bind(new VQProc_PTBXQFLUX_USER(false, 50, &list)));
    ASSERT_EQ(p->CreateEquationsAndSetGroup(5, 245117752, o.p, o.q, o.counter, &o.model, "VQ_Eqn42", 0), 0);
    EXPECT_EQ(Suffixes(o), Join({"[1]"}, Numbered(2, uvars)));
    EXPECT_EQ(p->Postcall(true), 0);  // nothing called yet
    EXPECT_EQ(TestProcsCalls(), 0);
    std::vector<double> r(static_cast<std::size_t>(1 + uvars));
    int i = 0;
    ASSERT_GE(p->Residuals(r.data(), i), 0);
    EXPECT_EQ(LastCall().inputSizes, (std::vector<int>{2, 2, 3, 0, 1}));
    EXPECT_EQ(LastCall().outputSizes, std::vector<int>{uvars});
    ASSERT_GE(p->Postcall(true), 0);
    EXPECT_EQ(LastCall().type, VQ_ProcedureType::PostCall);
    EXPECT_EQ(list.PropertiesCalls(), 2);
    EXPECT_EQ(p->Postcall(true), 0);
    EXPECT_EQ(TestProcsCalls(), 2);
  }
}

// Vectors ahead of scalars: each argument starts right after the one before it, and the routine is
// told one input column per vector element and per scalar.
TEST_F(Catalogue, CriticalPropertyAndFugacityLayouts) {
  const int n = 4;
  struct Case {
    const char* name;
    std::function<VQ_ProcedureBody*(const Arguments&, VQ_COMPONENTLISTNAME&)> bind;
    std::function<Arguments()> args;
    std::vector<int> inputs;  // offsets from 0
    int output, columns;
  } cases[] = {
      {"critical pressure", [](const Arguments& a, VQ_COMPONENTLISTNAME& l) { return a.Bind(new VQProc_PCRIT_PRESS(false, 0, &l)); },
       [] { return Arguments::For<VQProc_PCRIT_PRESS>({n}); }, {0, n}, n + 1, n + 1},
      {"critical temperature", [](const Arguments& a, VQ_COMPONENTLISTNAME& l) { return a.Bind(new VQProc_PCRIT_TEMP(false, 0, &l)); },
       [] { return Arguments::For<VQProc_PCRIT_TEMP>({n}); }, {0, n}, n + 1, n + 1},
      {"fugacity", [](const Arguments& a, VQ_COMPONENTLISTNAME& l) { return a.Bind(new VQProc_PFKCALC(false, 0, &l)); },
       [] { return Arguments::For<VQProc_PFKCALC>({n}); }, {0, 1, 2, n + 2}, n + 3, n + 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestProcsReset();
    VQ_COMPONENTLISTNAME list;
    Arguments args = c.args();
    Held<VQ_ProcedureBody> p(c.bind(args, list));
    double r;
    int i = 0;
    ASSERT_GE(p->Residuals(&r, i), 0);
    std::vector<int> expected;
    for (int w : c.inputs) expected.push_back(w + 1);
    EXPECT_EQ(LastCall().inputOffsets, expected);
    EXPECT_EQ(LastCall().outputOffsets, std::vector<int>{c.output + 1});
    EXPECT_EQ(LastCall().inputSizes, std::vector<int>{n});
    EXPECT_TRUE(LastCall().outputSizes.empty());
    EXPECT_EQ(LastCall().inputColumns, c.columns);
  }
}

// The stirred-tank and column user rates: component vectors, the coefficients sized components
// first, work vectors of size 0, and one rate equation per component.
TEST_F(Catalogue, UserRatesOverComponentsAndReactions) {
  const int nc = 3, nr = 2;
  VQ_COMPONENTLISTNAME list;
  struct Case {
    const char* name;
    std::function<VQ_ProcedureBody*()> bind;
    std::vector<int> sizes;
  };
  // Z, COEF, DBLKINT, DBLKREAL, DRINT, DRREAL, RATE; the stage: X, Y, COEF, four vectors, RATE.
  Arguments tank = Arguments::For<VQProc_PRKUSR>({nc, nc, nr, 0, 1, 0, 2, nc});
  Arguments stage = Arguments::For<VQProc_PTGXKUSR>({nc, nc, nc, nr, 0, 0, 1, 1, nc});
  const Case cases[] = {
      {"stirred tank", [&] { return tank.Bind(new VQProc_PRKUSR(false, 50, &list)); }, {nc, nc, nr, 0, 1, 0, 2}},
      {"column stage", [&] { return stage.Bind(new VQProc_PTGXKUSR(false, 10, &list)); }, {nc, nc, nc, nr, 0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestProcsReset();
    Owner o;
    Held<VQ_ProcedureBody> p(c.bind());
    ASSERT_EQ(p->CreateEquationsAndSetGroup(1, 239468000, o.p, o.q, o.counter, &o.model, "VQ_Eqn1", 0), 0);
    EXPECT_EQ(Suffixes(o), Numbered(1, nc));
    std::vector<double> r(nc);
    int i = 0;
    ASSERT_GE(p->Residuals(r.data(), i), 0);
    EXPECT_EQ(LastCall().inputSizes, c.sizes);
    EXPECT_EQ(LastCall().outputSizes, std::vector<int>{nc});
  }
}

// The sonic velocity at a pipe point: the composition vectors have one element per component.
TEST_F(Catalogue, SonicVelocityVectorsFollowTheComponents) {
  VQ_COMPONENTLISTNAME list;
  Arguments plain = Arguments::For<VQProc_PPSONICH>({3});
  Arguments polymer = Arguments::For<VQProc_PPSONICHP>({3, 3});
  Held<VQProc_PPSONICH> a(plain.Bind(new VQProc_PPSONICH(false, 10, &list)));
  Held<VQProc_PPSONICHP> b(polymer.Bind(new VQProc_PPSONICHP(false, 10, &list)));
  double r;
  int i = 0;
  ASSERT_GE(a->Residuals(&r, i), 0);
  EXPECT_EQ(LastCall().inputSizes, std::vector<int>{3});
  EXPECT_EQ(LastCall().inputColumns, 7);
  i = 0;
  ASSERT_GE(b->Residuals(&r, i), 0);
  EXPECT_EQ(LastCall().inputSizes, (std::vector<int>{3, 3}));
  EXPECT_EQ(LastCall().inputColumns, 12);
}

// A handful of rows as the procedures' own descriptions state them, one or more per family and
// the rows whose values are easy to get wrong; written out here, not taken from the catalogue.
std::vector<int> Rep(int n, int v) { return std::vector<int>(static_cast<std::size_t>(n), v); }
std::vector<int> Cat(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

struct Pinned {
  const char* library;
  const char* entry;
  int own, always, list;  // 1 yes, 0 no, -1 where the description leaves it to another table
  std::vector<int> types, dims, vars;
};

template <class P, int NIN, int NOUT, int NDIM, int COMPAT>
void ExpectPinned(const char* name, const Pinned& r) {
  SCOPED_TRACE(name);
  EXPECT_TRUE((std::is_base_of_v<VQ_ProcedureTemplate<P, NIN, NOUT, NDIM, VQ_ProcedureType_F, COMPAT>, P>));
  constexpr bool list = std::is_constructible_v<P, bool, int, VQ_COMPONENTLISTNAME*>;
  VQ_COMPONENTLISTNAME components;
  auto names = [&] {
    if constexpr (list) {
      P p(true, 0, &components);
      return std::pair<std::string, std::string>(p.DLLName(), p.ProcedureName());
    } else {
      P p(true, 0);
      return std::pair<std::string, std::string>(p.DLLName(), p.ProcedureName());
    }
  }();
  EXPECT_EQ(names.first, r.library);
  EXPECT_EQ(names.second, r.entry);
  if (r.own >= 0) {
    EXPECT_EQ(P::ReturnsDerivatives(), r.own == 1);
  }
  if (r.always >= 0) {
    EXPECT_EQ(P::AlwaysCall(), r.always == 1);
  }
  if (r.list >= 0) {
    EXPECT_EQ(list, r.list == 1);
  }
  std::vector<int> types, dims, vars;
  for (int i = 0; i < NIN + NOUT; ++i) {
    types.push_back(P::Type(i));
    dims.push_back(P::Dimensions(i));
  }
  for (int i = 0; i < NIN; ++i) vars.push_back(P::IsVariableInput(i) ? 1 : 0);
  EXPECT_EQ(types, r.types);
  EXPECT_EQ(dims, r.dims);
  EXPECT_EQ(vars, r.vars);
}

TEST(CataloguePinned, RowsAsTheirDescriptionsStateThem) {
  // Utility procedures: the one entry point in capitals, and a matrix argument.
  ExpectPinned<VQProc_PCONV, 14, 11, 0, 2>("PCONV", {"Tarvos", "WV55IF_SPPCONV", 0, 0, -1, Rep(25, 4), Rep(25, 0), Rep(14, 1)});
  ExpectPinned<VQProc_PMULT2D, 2, 1, 4, 1>("PMULT2D", {"Tarvos", "WV55IF_spmatr", 1, 0, -1, {4, 4, 4}, {2, 1, 1}, {1, 1}});
  // Vessel and column: the overflow's flags and constant inputs; the packing rating's list shifted by ICOL.
  ExpectPinned<VQProc_PCHAIRX, 8, 2, 0, 1>(
      "PCHAIRX", {"Kelbrin", "WV55IF_spchrx", 1, 1, 0, {4, 4, 4, 4, 4, 4, 4, 2, 4, 4}, Rep(10, 0), {0, 1, 1, 1, 0, 1, 1, 0}});
  ExpectPinned<VQProc_PHYDRAP, 16, 10, 0, 1>(
      "PHYDRAP", {"Tarvos", "WV55IF_sphydrp", 0, 0, 0, Cat({{5, 2, 2, 2, 2}, Rep(11, 4), Rep(10, 4)}), Rep(26, 0), Rep(16, 1)});
  // Pipe and flow; property, curve and valve.
  ExpectPinned<VQProc_PVISCCORR, 1, 1, 0, 1>("PVISCCORR", {"Tarvos", "WV55IF_spvisccorr", -1, -1, 0, {4, 4}, {0, 0}, {0}});
  ExpectPinned<VQProc_PENTH_MOLAR, 3, 1, 1, 1>(
      "PENTH_MOLAR", {"Tarvos", "WV55IF_spenth_molar", 0, 0, 1, {4, 4, 2, 4}, {0, 0, 0, 1}, {0, 0, 0}});
  // Friction factor, compressor curve, wetted area, critical property, pressure drop, distillation.
  ExpectPinned<VQProc_PPIPCBR, 2, 1, 0, 2>("PPIPCBR", {"Tarvos", "WV55IF_SPPCBR", 0, 0, 0, {4, 4, 4}, {0, 0, 0}, {1, 1}});
  ExpectPinned<VQProc_PPCURVE, 14, 3, 10, 1>(
      "PPCURVE", {"Tarvos", "WV55IF_sppcurve", 1, 0, 0, {5, 2, 2, 2, 5, 4, 4, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4},
                  {0, 0, 0, 1, 0, 0, 1, 2, 2, 2, 1, 1, 0, 0, 0, 0, 0}, Rep(14, 1)});
  ExpectPinned<VQProc_PWETAREAVES, 5, 1, 0, 1>(
      "PWETAREAVES", {"Kelbrin", "WV55IF_spwav", 1, 0, 0, {4, 4, 4, 5, 5, 4}, Rep(6, 0), Rep(5, 1)});
  ExpectPinned<VQProc_PCRIT_PRESS, 2, 1, 1, 1>("PCRIT_PRESS", {"Tarvos", "WV55IF_GPICRP", 0, 0, 1, {4, 2, 4}, {1, 0, 0}, {1, 1}});
  ExpectPinned<VQProc_PDPCONST, 20, 1, 0, 2>(
      "PDPCONST", {"Tarvos", "WV55IF_SPDPCONST", 0, 0, -1, Cat({Rep(18, 4), {5, 5, 4}}), Rep(21, 0), Rep(20, 1)});
  ExpectPinned<VQProc_PDISTL_FACT, 2, 1, 2, 1>("PDISTL_FACT", {"Tarvos", "WV55IF_sprecv", 1, -1, -1, {4, 2, 4}, {1, 0, 1}, {1, 0}});
  // Reaction kinetics: user rates of the tank, the stage and the tube; the equilibrium reactor's
  // six dimension entries; the profile routine's library in lower case; the factor routine.
  ExpectPinned<VQProc_PRKUSR, 25, 1, 8, 1>(
      "PRKUSR", {"Tarvos", "WV55IF_sprkusr", 0, 0, -1,
                 {5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 4, 4, 2, 2, 2, 4, 4, 4, 4, 4, 2, 4},
                 {0, 0, 0, 0, 0, 0, 1, 0, 2, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, Rep(25, 1)});
  ExpectPinned<VQProc_PTGXKUSR, 21, 1, 9, 1>(
      "PTGXKUSR", {"Tarvos", "WV55IF_sptgxkusr", 0, 0, 1,
                   {5, 2, 4, 4, 4, 4, 4, 4, 4, 2, 4, 4, 2, 4, 4, 4, 4, 4, 4, 2, 2, 4},
                   {0, 0, 0, 0, 0, 0, 1, 1, 2, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 1}, Rep(21, 1)});
  ExpectPinned<VQProc_PTBXUSR, 32, 1, 8, 2>(
      "PTBXUSR", {"Tarvos", "WV55IF_sptbxusr", 0, 0, 1,
                  {5, 5, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 4, 4, 2, 2, 2, 4, 4, 4, 4, 4, 2, 4},
                  {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
                  Rep(32, 1)});
  ExpectPinned<VQProc_PEQMRX, 10, 4, 6, 1>(
      "PEQMRX", {"Tarvos", "WV55IF_eqmrx", 0, 0, 1, {5, 2, 4, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4},
                 {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2, 1, 1}, Rep(10, 1)});
  ExpectPinned<VQProc_PTBXPROFILE, 3, 1, 2, 2>(
      "PTBXPROFILE", {"tarvos", "WV55IF_spTBXProfile", 0, 0, 1, {4, 4, 4, 4}, {0, 1, 1, 0}, {1, 1, 1}});
  ExpectPinned<VQProc_PRFAC, 2, 1, 2, 2>("PRFAC", {"Tarvos", "WV55IF_sprfac", 0, 0, 0, {4, 4, 4}, {1, 1, 0}, {1, 1}});
}

}  // namespace catalogue_test
}  // namespace
