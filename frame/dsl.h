// The equation DSL: an equation reads like its formula and becomes the prefix token stream.
// Operators are plain out-of-line functions that build small token vectors; nothing is templated,
// so scripts of hundreds of equations compile quickly in every build.
#pragma once
#include <utility>
#include <vector>

#include "zqlexp.h"

struct Tok {
  enum Kind : unsigned char { Op, Var, Int, Real, Text, Iter } kind;
  int i = 0;  // operator code, integer, or the loop member of an Iter token
  union {
    double x;
    VQ_VarParam* var;
    const char* text;
    VQ_IntegerSetIter* iter;
  };
};

class Expr {
 public:
  Expr(VQ_VarParam& v);  // a variable or parameter term
  Expr(int i);           // an integer constant
  Expr(double x);        // a real constant
  const std::vector<Tok>& tokens() const { return m_tokens; }

  static Expr op(int code, std::initializer_list<const Expr*> operands);
  static Expr token(const Tok& t);

 private:
  Expr() = default;
  friend class ExprList;
  std::vector<Tok> m_tokens;
};

// Wrappers that keep C++ from folding literals the stream must carry as written: I(1) - I(9).
Expr I(int i);
Expr R(double x);
Expr Text(const char* literal);          // a text constant, for conditions only
Expr Iter(VQ_IntegerSetIter& it);        // the member of an enclosing loop
Expr der(VQ_Variable& v);                // the time derivative
Expr TIME();
Expr DELAY(const Expr& x, const Expr& delay);

Expr operator+(const Expr& a, const Expr& b);
Expr operator-(const Expr& a, const Expr& b);
Expr operator*(const Expr& a, const Expr& b);
Expr operator/(const Expr& a, const Expr& b);
Expr operator-(const Expr& a);  // negation, code 15
Expr pow(const Expr& a, const Expr& b);
Expr sin(const Expr& a);
Expr cos(const Expr& a);
Expr tanh(const Expr& a);
Expr sqrt(const Expr& a);
Expr exp(const Expr& a);
Expr ln(const Expr& a);
Expr log10(const Expr& a);
Expr abs(const Expr& a);
Expr sq(const Expr& a);  // code 40
Expr Max(const Expr& a, const Expr& b);  // code 98
Expr Min(const Expr& a, const Expr& b);  // code 99

// Conditions. Comparisons take their code (8 to 13) as the equation gives it.
Expr Cmp(int code, const Expr& a, const Expr& b);
Expr And(const Expr& a, const Expr& b);
Expr Or(const Expr& a, const Expr& b);

// Special forms: x = 0 is code 1 with the term; x = c is the negated real constant plus x.
Expr Zero(VQ_VarParam& x);
Expr Fix(VQ_VarParam& x, double c);

// A list (44 SIGMA, 45 PRODUCT, 46 MAX, 47 MIN): its code, the items, then 0.
class ExprList {
 public:
  explicit ExprList(int code);
  ExprList& add(const Expr& item);
  Expr end();

 private:
  Expr m_expr;
};

template <class It, class F>
Expr ListOver(int code, It&& it, F&& item) {
  ExprList l(code);
  while (it.Next()) l.add(item(it));
  return l.end();
}
