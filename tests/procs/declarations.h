// Procedure declarations of the tests, over the routines of the tests' own procedure library
// (tests/procs/routines.cpp), and a small harness to register, bind and own them.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "corvane.h"
#include "procedure_template.h"

extern "C" {
int TestProcsCalls();
int TestProcsLastType();
int TestProcsLinearInputs(const double** values);
const char* TestProcsLastText();
void TestProcsReset();
}

#define TEST_DECLARATION(CLASS, ENTRY)                                  \
 public:                                                                \
  CLASS(bool mode, int n) { this->SetMode(mode, n); }                   \
  const char* ProcedureName() const override { return ENTRY; }          \
  const char* DLLName() const override { return "Tarvos"; }

using F = VQ_ProcedureType_F;

// y = a / b with its own derivatives.
class Quot : public VQ_ProcedureTemplate<Quot, 2, 1, 0, F, 1> {
  TEST_DECLARATION(Quot, "WV55IF_tquot")
  static constexpr unsigned char iTypes[] = {4, 4, 4};
  static constexpr unsigned char nDims[] = {0, 0, 0};
  static constexpr bool bIsVar[] = {true, true};
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// The same routine, called at every evaluation and on the host's pre- and post-call requests.
class Staged : public VQ_ProcedureTemplate<Staged, 2, 1, 0, F, 1> {
  TEST_DECLARATION(Staged, "WV55IF_tquot")
  static constexpr unsigned char iTypes[] = {4, 4, 4};
  static constexpr unsigned char nDims[] = {0, 0, 0};
  static constexpr bool bIsVar[] = {true, true};
  VQ_PROCEDURE_OWN_DERIVATIVES
  static bool AlwaysCall() { return true; }
  int Precall(bool flag) override { return CallFn(PreCall, flag); }
  int Postcall(bool flag) override { return CallFn(PostCall, flag); }
};

// Two outputs, linear in three real inputs; derivatives by finite differences.
class Lin : public VQ_ProcedureTemplate<Lin, 3, 2, 0, F, 2> {
  TEST_DECLARATION(Lin, "WV55IF_tlin")
  static constexpr unsigned char iTypes[] = {4, 4, 4, 4, 4};
  static constexpr unsigned char nDims[] = {0, 0, 0, 0, 0};
  static constexpr bool bIsVar[] = {true, true, true};
};

// The linear routine without inputs: nothing can tell it that a call is not needed.
class NoInputs : public VQ_ProcedureTemplate<NoInputs, 0, 1, 0, F, 1> {
  TEST_DECLARATION(NoInputs, "WV55IF_tlin")
  static constexpr unsigned char iTypes[] = {4};
  static constexpr unsigned char nDims[] = {0};
};

// The linear routine over one real input, working on a component list.
class Listed : public VQ_ProcedureTemplate<Listed, 1, 1, 0, F, 1> {
 public:
  Listed(bool mode, int n, VQ_COMPONENTLISTNAME* list) : m_list(list) { SetMode(mode, n); }
  const char* ProcedureName() const override { return "WV55IF_tlin"; }
  const char* DLLName() const override { return "Tarvos"; }
  VQ_COMPONENTLISTNAME* ComponentListName() const override { return m_list; }
  static constexpr unsigned char iTypes[] = {4, 4};
  static constexpr unsigned char nDims[] = {0, 0};
  static constexpr bool bIsVar[] = {true};

 private:
  VQ_COMPONENTLISTNAME* m_list;
};

// A real x and an integer k in; outputs of any shape, element j being x (j + 1) + k.
template <unsigned char... OutDims>
class Shaped : public VQ_ProcedureTemplate<Shaped<OutDims...>, 2, sizeof...(OutDims), (0 + ... + OutDims), F, 1> {
  TEST_DECLARATION(Shaped, "WV55IF_tarr")
  static constexpr unsigned char iTypes[] = {4, 2, (static_cast<void>(OutDims), 4)...};
  static constexpr unsigned char nDims[] = {0, 0, OutDims...};
  static constexpr bool bIsVar[] = {true, false};
};

// A text and a real in; y = x + the length of the text as the routine sees it.
class Texted : public VQ_ProcedureTemplate<Texted, 2, 1, 0, F, 1> {
  TEST_DECLARATION(Texted, "WV55IF_ttext")
  static constexpr unsigned char iTypes[] = {5, 4, 4};
  static constexpr unsigned char nDims[] = {0, 0, 0};
  static constexpr bool bIsVar[] = {false, false};
};

// Changes its inputs: a becomes 2 b, c becomes -1; only a and b may be written back.
class Changer : public VQ_ProcedureTemplate<Changer, 3, 1, 0, F, 1> {
  TEST_DECLARATION(Changer, "WV55IF_tchange")
  static constexpr unsigned char iTypes[] = {4, 4, 4, 4};
  static constexpr unsigned char nDims[] = {0, 0, 0, 0};
  static constexpr bool bIsVar[] = {true, true, false};
};

// The sum of three inputs; fails for an input above 100, returns no number for a first below -100.
class Failing : public VQ_ProcedureTemplate<Failing, 3, 1, 0, F, 1> {
  TEST_DECLARATION(Failing, "WV55IF_tfail")
  static constexpr unsigned char iTypes[] = {4, 4, 4, 4};
  static constexpr unsigned char nDims[] = {0, 0, 0, 0};
  static constexpr bool bIsVar[] = {true, true, true};
};

// A declaration whose library and entry names the test chooses, at a chosen level.
template <int COMPAT>
class Named : public VQ_ProcedureTemplate<Named<COMPAT>, 1, 1, 0, F, COMPAT> {
 public:
  Named(bool mode, int n, const char* library, const char* entry) : m_library(library), m_entry(entry) {
    this->SetMode(mode, n);
  }
  const char* ProcedureName() const override { return m_entry; }
  const char* DLLName() const override { return m_library; }
  static constexpr unsigned char iTypes[] = {4, 4};
  static constexpr unsigned char nDims[] = {0, 0};
  static constexpr bool bIsVar[] = {true};

 private:
  const char* m_library;
  const char* m_entry;
};

// Shapes of real declarations, for the buffer layout: two reals, an integer and an output array;
// an integer, two real arrays, three reals and an integer; a text array.
class EnthLike : public VQ_ProcedureTemplate<EnthLike, 3, 1, 1, F, 1> {
  TEST_DECLARATION(EnthLike, "WV55IF_tarr")
  static constexpr unsigned char iTypes[] = {4, 4, 2, 4};
  static constexpr unsigned char nDims[] = {0, 0, 0, 1};
  static constexpr bool bIsVar[] = {false, false, false};
};

class UsrLike : public VQ_ProcedureTemplate<UsrLike, 7, 1, 2, F, 2> {
  TEST_DECLARATION(UsrLike, "WV55IF_tarr")
  static constexpr unsigned char iTypes[] = {2, 4, 4, 4, 4, 4, 2, 4};
  static constexpr unsigned char nDims[] = {0, 1, 1, 0, 0, 0, 0, 0};
  static constexpr bool bIsVar[] = {false, false, false, false, false, false, false};
};

// An input array and an output array: the non-zeros grow with the product of their sizes.
class Wide : public VQ_ProcedureTemplate<Wide, 1, 1, 2, F, 1> {
  TEST_DECLARATION(Wide, "WV55IF_tarr")
  static constexpr unsigned char iTypes[] = {4, 4};
  static constexpr unsigned char nDims[] = {1, 1};
  static constexpr bool bIsVar[] = {true};
};

class TextArray : public VQ_ProcedureTemplate<TextArray, 1, 1, 1, F, 1> {
  TEST_DECLARATION(TextArray, "WV55IF_ttext")
  static constexpr unsigned char iTypes[] = {5, 4};
  static constexpr unsigned char nDims[] = {1, 0};
  static constexpr bool bIsVar[] = {false};
};

using Args = std::function<void(ProcedureArgs&)>;

// The creator's reference to a procedure object, given up at the end of the scope.
template <class P>
class Held {
 public:
  explicit Held(P* p) : m_p(p) {}
  ~Held() {
    if (m_p) m_p->Release();
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  P* operator->() const { return m_p; }
  P& operator*() const { return *m_p; }
  P* get() const { return m_p; }

 private:
  P* m_p;
};

// A building object: both passes of the same argument list, each closed by LastArgument.
template <class P, class... Extra>
P* Bind(const Args& args, Extra... extra) {
  P* p = new P(false, 0, extra...);
  args(*p);
  p->LastArgument();
  args(*p);
  p->LastArgument();
  return p;
}

// A model that receives equations, with room for its pattern.
struct Owner {
  VQ_GENERICMODEL model{false};
  std::vector<int> rows = std::vector<int>(256), columns = std::vector<int>(256);
  int* p = rows.data();
  int* q = columns.data();
  int counter = 0;
  Owner() {
    model.SetPatternLimits(rows.data() + rows.size(), columns.data() + columns.size());
    model.ResetExpressions();
  }
  int PatternEntries() const { return static_cast<int>(p - rows.data()); }
};

// Values and bounds of a variable as a test sets them.
inline void Set(VQ_REALVARIABLE& v, double x) { v.SetCurrentValue(x); }
inline void Bounds(VQ_REALVARIABLE& v, double lower, double upper) {
  VQ_Value lo(lower, 0u, 0u, 0), hi(upper, 0u, 0u, 0);
  v.LOWER().Assign(&lo);
  v.UPPER().Assign(&hi);
}
inline void Fixed(VQ_REALVARIABLE& v) {
  VQ_Value spec(VQ_SPEC_FIXED, 0u, 0u, 0);
  v.SPEC().Assign(&spec);
}
