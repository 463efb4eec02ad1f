// Procedure objects: argument registration, the buffer layout, and the equations of a call.
#include <memory>
#include <string>

#include "declarations.h"
#include "fixture.h"

namespace {
namespace procedure_test {

// Tests how a procedure object takes its arguments, lays out its call buffer and turns each output
// element into an equation. An argument list is a callable run against an object: once on a
// counting object, twice on a building one, with LastArgument closing each of the two passes.
// Counting gives the number of equations and non-zeros, building creates the equations in a model,
// and the tests hold the two against each other. Models, variables and objects are local to a
// test, but the trace flag and the allocation-failure switch are global, so a test that sets one
// must also put it back.
struct Variables {
  VQ_REALVARIABLE a, b, c, y, z;
  VQ_REALVARIABLE arr[8];
  VQ_INTEGERPARAMETER n;
  VQ_REALPARAMETER r;
};

// Registers one whole argument list on a counting object and reports its layout.
struct Layout {
  std::vector<int> offsets;
  // words is the length of the whole buffer, outputs included. firstOutputDim is the index in
  // sizes where the outputs' sizes begin, so it equals the number of input dimensions. inputs and
  // columns differ when a constant is passed, because a constant fills a column without counting
  // as an input element.
  int words, firstOutputDim, inputs, columns, outputs;
  std::vector<int> sizes;
};

// ndim must be the declaration's total number of dimensions, since that many ints are read from
// DimSizes(). The counting object gets a single pass and no LastArgument, while Bind runs both
// passes; the layout must come out the same.
template <class P>
Layout LayoutOf(const Args& args, int ndim, bool counting) {
  Held<P> p(counting ? new P(true, 0) : Bind<P>(args));
  if (counting) args(*p);
  EXPECT_EQ(p->Status(), 0);
  Layout l{{}, p->Words(), p->FirstOutputDim(), p->InputElements(), p->InputColumns(), p->OutputElements(), {}};
  for (int i = 0; i < P::TotalArgs(); ++i) l.offsets.push_back(p->GetOffset(i));
  l.sizes.assign(p->DimSizes(), p->DimSizes() + ndim);
  return l;
}

TEST(ProcedureLayout, WordOffsetsSizesAndCounts) {
  Variables v;
  // Three different sizes, so that an offset or count built from the wrong array's size gives a
  // wrong number.
  const int p = 2, q = 3, n = 4;
  Args divide = [&](ProcedureArgs& a) { a.Argument(v.a); a.Argument(v.b); a.Argument(v.y); };
  // The constant 7 has its own word and column but is not an input element, hence 2 inputs against
  // 3 columns. The output array starts at word 3 and its 4 elements bring the buffer to 7 words.
  Args enth = [&](ProcedureArgs& a) {
    a.Argument(v.a);
    a.Argument(v.b);
    a.Argument(7);
    // An Argument call without a value opens an array. Its sizes must follow, one for each
    // declared dimension, and then its elements.
    a.Argument();
    a.SetDimensionSize(n);
    for (int k = 0; k < n; ++k) a.Element(v.arr[k]);
  };
  // With p = 2 and q = 3 the arrays start at words 1 and 3, the next scalars take 6 to 9 and the
  // output takes 10, giving 11 words. Both dimensions belong to inputs, so the first output
  // dimension is index 2. The integer parameter v.n counts as an input element, unlike a constant.
  Args usr = [&](ProcedureArgs& a) {
    a.Argument(v.n);
    a.Argument();
    a.SetDimensionSize(p);
    for (int k = 0; k < p; ++k) a.Element(v.arr[k]);
    a.Argument();
    a.SetDimensionSize(q);
    for (int k = 0; k < q; ++k) a.Element(v.arr[p + k]);
    a.Argument(v.a);
    a.Argument(v.b);
    a.Argument(v.c);
    a.Argument(v.n);
    a.Argument(v.y);
  };
  VQ_STRINGPARAMETER texts[3];
  // With 8-byte words, three pointers fill 3 words and 3 x 40 = 120 bytes of text fill 15, so the
  // output lands at word 18 of 19.
  Args textArray = [&](ProcedureArgs& a) {
    a.Argument();
    a.SetDimensionSize(3);
    for (auto& t : texts) a.Element(t);
    a.Argument(v.y);
  };
  struct Case {
    const char* name;
    Layout built, counted;
    Layout expected;
  } cases[] = {
      {"two reals, one output", LayoutOf<Quot>(divide, 0, false), LayoutOf<Quot>(divide, 0, true),
       {{0, 1, 2}, 3, 0, 2, 2, 1, {}}},
      {"an integer constant and an output array", LayoutOf<EnthLike>(enth, 1, false),
       LayoutOf<EnthLike>(enth, 1, true), {{0, 1, 2, 3}, 3 + n, 0, 2, 3, n, {n}}},
      {"two input arrays among scalars", LayoutOf<UsrLike>(usr, 2, false), LayoutOf<UsrLike>(usr, 2, true),
       {{0, 1, 1 + p, 1 + p + q, 2 + p + q, 3 + p + q, 4 + p + q, 5 + p + q}, 6 + p + q, 2, p + q + 5, p + q + 5, 1, {p, q}}},
      // Three text pointers of the machine's size, then three 40-byte slots.
      {"a text array", LayoutOf<TextArray>(textArray, 1, false), LayoutOf<TextArray>(textArray, 1, true),
       {{0, 3 + 15}, 19, 1, 3, 3, 1, {3}}},
  };
  for (const Case& c : cases) {
    for (const Layout* l : {&c.built, &c.counted}) {
      SCOPED_TRACE(std::string(c.name) + (l == &c.built ? " (built)" : " (counted)"));
      EXPECT_EQ(l->offsets, c.expected.offsets);
      EXPECT_EQ(l->words, c.expected.words);
      EXPECT_EQ(l->firstOutputDim, c.expected.firstOutputDim);
      EXPECT_EQ(l->inputs, c.expected.inputs);
      EXPECT_EQ(l->columns, c.expected.columns);
      EXPECT_EQ(l->outputs, c.expected.outputs);
      EXPECT_EQ(l->sizes, c.expected.sizes);
    }
  }
}

TEST(ProcedureLayout, OffsetsHandedToTheRoutineCarryTheBaseIndex) {
  Variables v;
  Held<Quot> p(Bind<Quot>([&](ProcedureArgs& a) { a.Argument(v.a); a.Argument(v.b); a.Argument(v.y); }));
  // GetOffset counts from 0, while the array handed to the routine already includes the language's
  // base index, so a routine counting from 1 can use it directly.
  EXPECT_EQ(p->GetOffsets(0)[2], p->GetOffset(2) + p->LanguageBaseIndex());
  // Input and output offsets share one array: the outputs' part is the same pointer moved on by
  // the number of inputs, here 2.
  EXPECT_EQ(p->GetOffsets(Quot::InputArgs()), p->GetOffsets(0) + 2);
}

// Argument lists that break the declaration. Each leaves the object unusable: nothing is counted,
// built or evaluated.
TEST(ProcedureRegistration, BrokenArgumentListsAreRefused) {
  Variables v;
  struct Case {
    const char* name;
    std::function<VQ_ProcedureBody*(bool)> make;  // registers on a counting (true) or building object
  };
  // The inner lambda copies args because it runs after this call has returned. The variables are
  // still captured by reference, so v has to outlive the case table.
  auto quot = [&](std::function<void(ProcedureArgs&)> args) {
    return [args](bool counting) -> VQ_ProcedureBody* {
      auto* p = new Quot(counting, 0);
      args(*p);
      // A building object gets its second pass even when the first was already wrong, so the
      // refusal has to survive further registration calls.
      if (!counting) {
        p->LastArgument();
        args(*p);
        p->LastArgument();
      }
      return p;
    };
  };
  // The three inputs are correct in every case built here, which leaves the output array as the
  // only possible cause of a refusal.
  auto enth = [&](std::function<void(ProcedureArgs&)> output) {
    return [&v, output](bool counting) -> VQ_ProcedureBody* {
      auto* p = new EnthLike(counting, 0);
      for (int pass = 0; pass < (counting ? 1 : 2); ++pass) {
        p->Argument(v.a);
        p->Argument(v.b);
        p->Argument(7);
        output(*p);
        if (!counting) p->LastArgument();
      }
      return p;
    };
  };
  const Case cases[] = {
      {"an argument too many", quot([&](ProcedureArgs& a) { a.Argument(v.a); a.Argument(v.b); a.Argument(v.y); a.Argument(v.z); })},
      {"an argument missing", quot([&](ProcedureArgs& a) { a.Argument(v.a); a.Argument(v.b); })},
      {"a constant output", quot([&](ProcedureArgs& a) { a.Argument(v.a); a.Argument(v.b); a.Argument(1.0); })},
      {"an integer for a real", quot([&](ProcedureArgs& a) { a.Argument(v.a); a.Argument(2); a.Argument(v.y); })},
      {"a text for a real", quot([&](ProcedureArgs& a) { a.Argument("x"); a.Argument(v.b); a.Argument(v.y); })},
      {"a second element of a scalar", quot([&](ProcedureArgs& a) { a.Argument(v.a); a.Element(v.c); a.Argument(v.b); a.Argument(v.y); })},
      {"a size for a scalar", quot([&](ProcedureArgs& a) { a.Argument(v.a); a.SetDimensionSize(1); a.Argument(v.b); a.Argument(v.y); })},
      {"an element before its sizes", enth([&](ProcedureArgs& a) { a.Argument(); a.Element(v.y); })},
      {"a scalar for an array", enth([&](ProcedureArgs& a) { a.Argument(v.y); })},
      {"a size too many", enth([&](ProcedureArgs& a) { a.Argument(); a.SetDimensionSize(1); a.SetDimensionSize(1); a.Element(v.y); })},
      {"an element too many", enth([&](ProcedureArgs& a) { a.Argument(); a.SetDimensionSize(1); a.Element(v.y); a.Element(v.z); })},
      {"an element missing", enth([&](ProcedureArgs& a) { a.Argument(); a.SetDimensionSize(2); a.Element(v.y); })},
      {"a negative size", enth([&](ProcedureArgs& a) { a.Argument(); a.SetDimensionSize(-1); })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Owner o;
    // This object never gets a LastArgument, so a missing argument or element can only be noticed
    // when the contribution is asked for.
    Held<VQ_ProcedureBody> counting(c.make(true));
    int counter = 5;
    EXPECT_EQ(counting->NZAndEqnContribution(&o.model, 3, counter), VQ_PROC_BAD_REGISTRATION);
    // The caller's equation counter has to stay at its old value, or the numbering of the
    // equations that follow would shift.
    EXPECT_EQ(counter, 5);
    Held<VQ_ProcedureBody> building(c.make(false));
    EXPECT_LT(building->Status(), 0);
    EXPECT_LT(building->CreateEquationsAndSetGroup(3, 1, o.p, o.q, o.counter, &o.model, "E", 0), 0);
    EXPECT_TRUE(o.model.Equations().empty());
    EXPECT_TRUE(o.model.ProcCalls().empty());
    // The 42s are markers: if the refused object wrote a residual anyway, r[0] would no longer be
    // 42.
    double r[2] = {42.0, 42.0}, J[8] = {};
    int i = 0;
    EXPECT_LT(building->Residuals(r, i), 0);
    EXPECT_EQ(r[0], 42.0);
    EXPECT_LT(building->Jacobian(J, i), 0);
  }
}

TEST(ProcedureRegistration, SecondPassMustRepeatTheFirst) {
  Variables v;
  // Captured by reference, so changing size between the passes makes the same argument list
  // register a different array.
  int size = 2;
  Args args = [&](ProcedureArgs& a) {
    a.Argument(v.a);
    a.Argument(v.b);
    a.Argument(7);
    a.Argument();
    a.SetDimensionSize(size);
    for (int k = 0; k < size; ++k) a.Element(v.arr[k]);
  };
  Held<EnthLike> p(new EnthLike(false, 0));
  args(*p);
  p->LastArgument();
  p->LastArgument();  // a repeated close before the second pass changes nothing
  EXPECT_EQ(p->Status(), 0);
  // One closed pass does not bind the object; binding takes the second pass as well.
  EXPECT_FALSE(p->IsBound());
  size = 3;
  args(*p);
  // The mismatch must show as soon as the second pass has been registered, with no LastArgument to
  // close it.
  EXPECT_EQ(p->Status(), VQ_PROC_BAD_REGISTRATION);
  EXPECT_FALSE(p->IsBound());
}

TEST(ProcedureRegistration, ClosingAgainAfterBindingChangesNothing) {
  Variables v;
  Held<Quot> p(Bind<Quot>([&](ProcedureArgs& a) { a.Argument(v.a); a.Argument(v.b); a.Argument(v.y); }));
  ASSERT_TRUE(p->IsBound());
  p->LastArgument();
  p->LastArgument();
  EXPECT_EQ(p->Status(), 0);
  // The counts must still be those of one pass; a further close must neither add to them nor reset
  // them.
  EXPECT_EQ(p->InputElements(), 2);
  EXPECT_EQ(p->OutputElements(), 1);
}

TEST(ProcedureRegistration, ConstantTextIsCopiedAndCutToItsSlot) {
  std::string text(50, 'x');
  ConstProcValue c;
  c = text.c_str();
  text.assign(50, 'y');  // the caller's text may change or die
  // All 40 characters are text, so String() has to supply the terminating NUL beyond them.
  EXPECT_EQ(std::string(c.String()), std::string(40, 'x'));
}

// One call with outputs of a given shape: the equations, their suffixes and element numbers, and
// the terms; the counting object must report what the building object creates.
TEST(ProcedureEquations, OneEquationPerOutputElement) {
  Variables v;
  struct Case {
    const char* name;
    std::function<VQ_ProcedureBody*(bool)> make;
    std::vector<std::string> suffixes;
  };
  // The tag is a null pointer that only carries the type to the generic lambda and is never
  // dereferenced. Output k finds its size j at sizes[j + k * perOutput], so a scalar standing
  // before an array needs a filler entry: with {0, 3} and perOutput 1 the scalar skips the 0 and
  // the vector reads the 3.
  auto shaped = [&v](auto* tag, std::vector<int> sizes, int perOutput) {
    using P = std::remove_pointer_t<decltype(tag)>;
    return [&v, sizes, perOutput](bool counting) -> VQ_ProcedureBody* {
      auto* p = new P(counting, 0);
      for (int pass = 0; pass < (counting ? 1 : 2); ++pass) {
        p->Argument(v.a);
        p->Argument(5);
        // Runs on across the outputs, so equation e belongs to v.arr[e] whatever the shape. It
        // restarts with each pass, because the second must name the same variables as the first.
        // The shapes below may use at most the 8 elements of arr.
        int next = 0;
        // Each output: a scalar (no sizes) or an array whose sizes are taken from the list in turn.
        for (int k = 0; k < P::OutputArgs(); ++k) {
          int d = P::Dimensions(P::InputArgs() + k);
          if (d == 0) {
            p->Argument(v.arr[next++]);
            continue;
          }
          p->Argument();
          int n = 1;
          for (int j = 0; j < d; ++j) {
            p->SetDimensionSize(sizes[static_cast<std::size_t>(j + k * perOutput)]);
            n *= sizes[static_cast<std::size_t>(j + k * perOutput)];
          }
          for (int l = 0; l < n; ++l) p->Element(v.arr[next++]);
        }
        if (!counting) p->LastArgument();
      }
      return p;
    };
  };
  // A scalar output gives [output], an array [output_element], both counted from 1. A matrix has
  // one running element number rather than a row and a column, so 2 by 3 ends at [1_6]. An empty
  // vector gives no equations at all.
  const Case cases[] = {
      {"one scalar", shaped(static_cast<Shaped<0>*>(nullptr), {}, 0), {"[1]"}},
      {"two scalars", shaped(static_cast<Shaped<0, 0>*>(nullptr), {}, 0), {"[1]", "[2]"}},
      {"a scalar and a vector", shaped(static_cast<Shaped<0, 1>*>(nullptr), {0, 3}, 1), {"[1]", "[2_1]", "[2_2]", "[2_3]"}},
      {"a vector of one", shaped(static_cast<Shaped<1>*>(nullptr), {1}, 1), {"[1_1]"}},
      {"a 2 by 3 matrix", shaped(static_cast<Shaped<2>*>(nullptr), {2, 3}, 2),
       {"[1_1]", "[1_2]", "[1_3]", "[1_4]", "[1_5]", "[1_6]"}},
      {"an empty vector", shaped(static_cast<Shaped<1>*>(nullptr), {0}, 1), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken before the inner scope opens, so that the model and both objects are gone when the
    // count is compared again.
    const long blocks = vq_alloc::LiveBlocks();
    {
      Owner o;
      // The flag is static and would stay on for later tests, so it is on only around the counting
      // call whose event is checked below.
      VQ_ModelType::m_trace = true;
      int counter = 10;
      Held<VQ_ProcedureBody> counting(c.make(true));
      const int nonZeros = counting->NZAndEqnContribution(&o.model, 4, counter);
      VQ_ModelType::m_trace = false;
      const int n = static_cast<int>(c.suffixes.size());
      EXPECT_EQ(counter, 10 + n);
      EXPECT_EQ(nonZeros, 2 * n);  // the output and the one solver-variable input
      ASSERT_EQ(o.model.CountEvents().size(), 1u);
      EXPECT_EQ(o.model.CountEvents()[0].group, 4);

      Held<VQ_ProcedureBody> building(c.make(false));
      ASSERT_EQ(building->CreateEquationsAndSetGroup(4, 123456789, o.p, o.q, o.counter, &o.model, "VQ_Eqn83", 1), 0);
      ASSERT_EQ(static_cast<int>(o.model.Equations().size()), n);
      EXPECT_EQ(o.counter, n);
      // The build moves o.p forward by one for each pattern entry, and the total has to match what
      // the counting object promised.
      EXPECT_EQ(o.PatternEntries(), nonZeros);
      for (int e = 0; e < n; ++e) {
        const auto& rec = o.model.Equations()[static_cast<std::size_t>(e)];
        auto* eq = dynamic_cast<VQ_ProcedureEquationType*>(rec.equation);
        ASSERT_NE(eq, nullptr);
        EXPECT_EQ(eq->Name(), "VQ_Eqn83");
        EXPECT_EQ(eq->Suffix(), c.suffixes[static_cast<std::size_t>(e)]);
        EXPECT_EQ(eq->Element(), e + 1);
        EXPECT_EQ(eq->Id(), 123456789);
        EXPECT_EQ(eq->Flag(), 1);
        EXPECT_EQ(eq->Group(), 4);
        // Index counts from 0 because o.counter started there, whereas Element counts the outputs
        // from 1.
        EXPECT_EQ(eq->Index(), e);
        // The procedure expression, the output element, then the solver-variable input.
        ASSERT_EQ(rec.end - rec.begin, 3u);
        const auto& t = o.model.Tokens();
        EXPECT_EQ(t[rec.begin].kind, VQ_Token::Proc);
        // Both sides must be the address of the VQ_ProcedureType base. Going to void pointer
        // straight from the derived type could give a different address for the same object.
        EXPECT_EQ(t[rec.begin].p, static_cast<const void*>(static_cast<VQ_ProcedureType*>(building.get())));
        EXPECT_EQ(t[rec.begin].i, e + 1);
        EXPECT_EQ(t[rec.begin + 1].p, &v.arr[e]);
        EXPECT_EQ(t[rec.begin + 2].p, &v.a);
      }
      ASSERT_EQ(o.model.ProcCalls().size(), 1u);
      // A call without output elements is still recorded under its group, but with a null
      // procedure.
      EXPECT_EQ(o.model.ProcCalls()[0].procedure, n > 0 ? static_cast<VQ_ProcedureType*>(building.get()) : nullptr);
      EXPECT_EQ(o.model.ProcCalls()[0].group, 4);
      EXPECT_TRUE(o.model.Errors().empty());
    }
    EXPECT_EQ(vq_alloc::LiveBlocks(), blocks);  // the model released the equations and the object
  }
}

// outputs x solver inputs + outputs passes an int with some 46,341 of each: it is counted wide and
// refused, leaving the equation counter and the object's later operations alone.
TEST(ProcedureEquations, NonZerosBeyondAnIntAreRefused) {
  VQ_REALVARIABLE x, y;
  struct Case {
    int inputs, outputs;
    // 46,340 x 46,340 + 46,340 = 2,147,441,940 still fits below the int limit of 2,147,483,647.
    // 46,341 squared is 2,147,488,281 and does not. In the last case the product is 2,147,441,940,
    // and the 46,340 output entries push it to 2,147,488,280.
    long long nonZeros;  // -1: refused
  } cases[] = {{46'340, 46'340, 46'340LL * 46'340 + 46'340}, {46'341, 46'341, -1},
                 {46'341, 46'340, -1}};  // the product fits; the outputs' own entries do not
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.inputs) + " inputs, " + std::to_string(c.outputs) + " outputs");
    Owner o;
    Wide counting(true, 0);
    counting.Argument();
    counting.SetDimensionSize(c.inputs);
    // The same variable serves for every element; each registration counts separately, so one is
    // enough to reach the size.
    for (int k = 0; k < c.inputs; ++k) counting.Element(x);
    counting.Argument();
    counting.SetDimensionSize(c.outputs);
    for (int k = 0; k < c.outputs; ++k) counting.Element(y);
    int counter = 5;
    const int got = counting.NZAndEqnContribution(&o.model, 1, counter);
    if (c.nonZeros >= 0) {
      EXPECT_EQ(got, c.nonZeros);
      EXPECT_EQ(counter, 5 + c.outputs);
    } else {
      EXPECT_EQ(got, VQ_PROC_TOO_MANY_NONZEROS);
      EXPECT_EQ(counter, 5);
      // Asking again must give the same code, not a registration error: the argument list itself
      // was in order.
      EXPECT_EQ(counting.NZAndEqnContribution(&o.model, 1, counter), VQ_PROC_TOO_MANY_NONZEROS);
    }
  }
}

// Only input elements that are solver variables give terms and non-zeros, once per registration.
TEST(ProcedureEquations, TermsOfSolverVariableInputs) {
  VQ_REALVARIABLE a, b, y0, y1;
  VQ_REALPARAMETER c;
  // Fixing b takes it out of the solver's variables, so it must give neither a term nor a non-zero
  // although it is a variable by type.
  Fixed(b);
  struct Case {
    const char* name;
    VQ_VarParam *x0, *x1, *x2;
    std::vector<const void*> terms;  // after the output element
  } cases[] = {
      {"free, fixed, parameter", &a, &b, &c, {&a}},
      {"a variable given twice", &a, &a, &b, {&a, &a}},
      {"no solver variable", &c, &b, &c, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Owner o;
    Args args = [&](ProcedureArgs& p) { p.Argument(*k.x0); p.Argument(*k.x1); p.Argument(*k.x2); p.Argument(y0); p.Argument(y1); };
    Lin counting(true, 0);
    args(counting);
    int counter = 0;
    const int s = static_cast<int>(k.terms.size());
    // Each of the two equations has one entry for its output and one for each solver-variable
    // input. With a given twice, s is 2 and the total is 2 x 3 = 6.
    EXPECT_EQ(counting.NZAndEqnContribution(&o.model, 1, counter), 2 * (1 + s));
    EXPECT_EQ(counting.SolverVarInputs(), s);
    Held<Lin> building(Bind<Lin>(args));
    ASSERT_EQ(building->CreateEquationsAndSetGroup(1, 1, o.p, o.q, o.counter, &o.model, "L", 0), 0);
    ASSERT_EQ(o.model.Equations().size(), 2u);
    for (std::size_t e = 0; e < 2; ++e) {
      const auto& rec = o.model.Equations()[e];
      std::vector<const void*> terms;
      // The first two tokens are the procedure expression and the output element; the input terms
      // start after them.
      for (std::size_t t = rec.begin + 2; t < rec.end; ++t) terms.push_back(o.model.Tokens()[t].p);
      EXPECT_EQ(o.model.Tokens()[rec.begin + 1].p, e == 0 ? static_cast<const void*>(&y0) : &y1);
      EXPECT_EQ(terms, k.terms);
    }
    EXPECT_EQ(o.PatternEntries(), 2 * (1 + s));
  }
}

TEST(ProcedureEquations, NoMemoryForTheObjectOrAnEquation) {
  VQ_REALVARIABLE a, b, y;
  Args args = [&](ProcedureArgs& p) { p.Argument(a); p.Argument(b); p.Argument(y); };
  const long blocks = vq_alloc::LiveBlocks();
  {
    // The first block after construction is the derivative block of the first LastArgument.
    Held<Quot> p(new Quot(false, 0));
    args(*p);
    // Armed only after construction and registration, so that the failure hits the allocation
    // inside LastArgument. The call with 0 switches it off again before the model below needs
    // memory.
    vq_alloc::FailAllocationAfter(1);
    p->LastArgument();
    vq_alloc::FailAllocationAfter(0);
    EXPECT_EQ(p->Status(), VQ_PROC_NO_MEMORY);
    Owner o;
    // The object keeps its error: creating equations fails with the same code even though memory
    // is available again.
    EXPECT_EQ(p->CreateEquationsAndSetGroup(1, 1, o.p, o.q, o.counter, &o.model, "E", 0), VQ_PROC_NO_MEMORY);
  }
  {
    Held<Quot> p(Bind<Quot>(args));
    Owner o;
    // Here the object is bound and the model exists before the switch is armed, so the block that
    // fails is one needed to create the equation. The model must then hold no equation and no
    // call, and its counter must not have moved.
    vq_alloc::FailAllocationAfter(1);
    EXPECT_EQ(p->CreateEquationsAndSetGroup(1, 1, o.p, o.q, o.counter, &o.model, "E", 0), VQ_PROC_NO_MEMORY);
    vq_alloc::FailAllocationAfter(0);
    EXPECT_TRUE(o.model.Equations().empty());
    EXPECT_TRUE(o.model.ProcCalls().empty());
    EXPECT_EQ(o.counter, 0);
  }
  EXPECT_EQ(vq_alloc::LiveBlocks(), blocks);
}

// A container's procedure-call statement goes through both sinks with the same arguments.
TEST(ProcedureEquations, ContainerCallThroughTheSinks) {
  VQ_FIXBASE m;
  m.SetDims();
  m.ExecuteAssignments(3, 7);
  VQ_ModelType::m_trace = true;
  const int counted = m.SetUpEquations();
  VQ_ModelType::m_trace = false;
  // Read before the pattern pass, because it is the counting pass's total that the built pattern
  // is checked against.
  const int nonZeros = m.m_nonZeroTotal;
  std::vector<int> P(64), Q(64);
  int* p = P.data();
  int* q = Q.data();
  // The limits are the ends of the two vectors, which leaves room for 64 entries; p and q are the
  // cursors that move through them.
  m.SetPatternLimits(P.data() + P.size(), Q.data() + Q.size());
  EXPECT_EQ(m.JacPattern(p, q, nullptr), counted);
  EXPECT_EQ(p - P.data(), nonZeros);
  // The message is evaluated only when the assertion fails, so front() is never called on an empty
  // list.
  ASSERT_TRUE(m.Errors().empty()) << m.Errors().front();
  const auto& first = m.Equations().front();
  EXPECT_EQ(first.equation->Name(), "DP_Limited");
  EXPECT_EQ(first.equation->Suffix(), "[1]");
  ASSERT_EQ(first.end - first.begin, 3u);  // PDROPC, then P_DROP; EPS and UCF8 are parameters
  auto* proc = static_cast<const VQ_ProcedureType*>(m.Tokens()[first.begin].p);
  EXPECT_STREQ(proc->ProcedureName(), "WV55IF_splimit");
  EXPECT_EQ(m.Tokens()[first.begin + 1].p, &m.PDROPC);
  EXPECT_EQ(m.Tokens()[first.begin + 2].p, &m.P_DROP);
  ASSERT_EQ(m.ProcCalls().size(), 1u);
  // The recorded call and the equation's first token must point to the same procedure object.
  EXPECT_EQ(m.ProcCalls()[0].procedure, proc);
}

}  // namespace procedure_test
}  // namespace
