#include "dsl.h"

#include <stdexcept>

namespace {
Tok OpTok(int code) {
  Tok t{Tok::Op};
  t.i = code;
  t.var = nullptr;
  return t;
}
}  // namespace

Expr::Expr(VQ_VarParam& v) {
  Tok t{Tok::Var};
  t.var = &v;
  m_tokens.push_back(t);
}

Expr::Expr(int i) {
  Tok t{Tok::Int};
  t.i = i;
  t.var = nullptr;
  m_tokens.push_back(t);
}

Expr::Expr(double x) {
  Tok t{Tok::Real};
  t.x = x;
  m_tokens.push_back(t);
}

Expr Expr::token(const Tok& t) {
  Expr e;
  e.m_tokens.push_back(t);
  return e;
}

Expr Expr::op(int code, std::initializer_list<const Expr*> operands) {
  std::size_t n = 1;
  for (const Expr* o : operands) n += o->m_tokens.size();
  Expr e;
  e.m_tokens.reserve(n);
  e.m_tokens.push_back(OpTok(code));
  for (const Expr* o : operands) e.m_tokens.insert(e.m_tokens.end(), o->m_tokens.begin(), o->m_tokens.end());
  return e;
}

Expr I(int i) { return Expr(i); }
Expr R(double x) { return Expr(x); }

Expr Text(const char* literal) {
  Tok t{Tok::Text};
  t.text = literal ? literal : "";
  return Expr::token(t);
}

Expr Iter(VQ_IntegerSetIter& it) {
  Tok t{Tok::Iter};
  t.iter = &it;
  t.i = it.v();  // the member now: a list item is sent after its loop has moved on
  return Expr::token(t);
}

Expr der(VQ_Variable& v) { return Expr(v.DERIVATIVE()); }
Expr TIME() { return Expr::op(EOP_TIME, {}); }
Expr DELAY(const Expr& x, const Expr& d) { return Expr::op(EOP_DELAY, {&x, &d}); }

Expr operator+(const Expr& a, const Expr& b) { return Expr::op(EOP_ADD, {&a, &b}); }
Expr operator-(const Expr& a, const Expr& b) { return Expr::op(EOP_SUB, {&a, &b}); }
Expr operator*(const Expr& a, const Expr& b) { return Expr::op(EOP_MUL, {&a, &b}); }
Expr operator/(const Expr& a, const Expr& b) { return Expr::op(EOP_DIV, {&a, &b}); }
Expr operator-(const Expr& a) { return Expr::op(EOP_NEG, {&a}); }
Expr pow(const Expr& a, const Expr& b) { return Expr::op(EOP_POW, {&a, &b}); }
Expr sin(const Expr& a) { return Expr::op(EOP_SIN, {&a}); }
Expr cos(const Expr& a) { return Expr::op(EOP_COS, {&a}); }
Expr tanh(const Expr& a) { return Expr::op(EOP_TANH, {&a}); }
Expr sqrt(const Expr& a) { return Expr::op(EOP_SQRT, {&a}); }
Expr exp(const Expr& a) { return Expr::op(EOP_EXP, {&a}); }
Expr ln(const Expr& a) { return Expr::op(EOP_LN, {&a}); }
Expr log10(const Expr& a) { return Expr::op(EOP_LOG10, {&a}); }
Expr abs(const Expr& a) { return Expr::op(EOP_ABS, {&a}); }
Expr sq(const Expr& a) { return Expr::op(EOP_SQR, {&a}); }
Expr Max(const Expr& a, const Expr& b) { return Expr::op(EOP_MAX2, {&a, &b}); }
Expr Min(const Expr& a, const Expr& b) { return Expr::op(EOP_MIN2, {&a, &b}); }

Expr Cmp(int code, const Expr& a, const Expr& b) {
  if (code < EOP_EQ || code > EOP_NE) throw std::invalid_argument("comparison code " + std::to_string(code));
  return Expr::op(code, {&a, &b});
}
Expr And(const Expr& a, const Expr& b) { return Expr::op(EOP_AND, {&a, &b}); }
Expr Or(const Expr& a, const Expr& b) { return Expr::op(EOP_OR, {&a, &b}); }

Expr Zero(VQ_VarParam& x) {
  Expr t(x);
  return Expr::op(EOP_TERM, {&t});
}

Expr Fix(VQ_VarParam& x, double c) { return R(-c) + x; }

ExprList::ExprList(int code) : m_expr(Expr::token(OpTok(code))) {
  if (VQ_OpArity(code) != -1) throw std::invalid_argument("list code " + std::to_string(code));
}

ExprList& ExprList::add(const Expr& item) {
  m_expr.m_tokens.insert(m_expr.m_tokens.end(), item.m_tokens.begin(), item.m_tokens.end());
  return *this;
}

Expr ExprList::end() {
  m_expr.m_tokens.push_back(OpTok(EOP_END));
  return std::move(m_expr);
}
