#include "dsl.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

namespace {
Tok OpTok(int code) {
  Tok t{Tok::Op};
  t.i = code;
  t.var = nullptr;
  return t;
}

Tok* NewTokens(std::uint32_t n) { return static_cast<Tok*>(::operator new(n * sizeof(Tok))); }

// Most operands are a token or a few: those are copied in line, where the library's copy would
// cost more than the copying.
void CopyTokens(Tok* to, const Tok* from, std::uint32_t n) {
  switch (n) {
    case 4: to[3] = from[3]; [[fallthrough]];
    case 3: to[2] = from[2]; [[fallthrough]];
    case 2: to[1] = from[1]; [[fallthrough]];
    case 1: to[0] = from[0]; [[fallthrough]];
    case 0: return;
    default: std::memcpy(to, from, n * sizeof(Tok));
  }
}
}  // namespace

Expr::Expr(VQ_VarParam& v) { Leaf(Tok::Var).var = &v; }

Expr::Expr(int i) { Leaf(Tok::Int).i = i; }

Expr::Expr(double x) { Leaf(Tok::Real).x = x; }

// A term leaves room in front for the operators that will come before it. Its fields are written
// in place: a token built aside and copied in whole would be read back before its parts landed.
Tok& Expr::Leaf(Tok::Kind kind) {
  m_first = 2;
  m_size = 1;
  Tok& t = reinterpret_cast<Tok*>(m_inline)[m_first];
  t.kind = kind;
  t.i = 0;
  t.var = nullptr;
  return t;
}

Expr::Expr(const Expr& o) { Append(o.Store() + o.m_first, o.m_size); }

Expr::Expr(Expr&& o) noexcept { Take(o); }

Expr& Expr::operator=(Expr o) noexcept {
  if (m_heap) ::operator delete(m_heap);
  Take(o);
  return *this;
}

// Takes o's tokens, leaving it empty: a heap buffer changes hands, inline tokens are copied.
void Expr::Take(Expr& o) noexcept {
  m_heap = o.m_heap;
  m_first = o.m_first;
  m_size = o.m_size;
  m_capacity = o.m_capacity;
  if (!m_heap)
    CopyTokens(reinterpret_cast<Tok*>(m_inline) + m_first, reinterpret_cast<const Tok*>(o.m_inline) + o.m_first, m_size);
  o.m_heap = nullptr;
  o.m_first = o.m_size = 0;
  o.m_capacity = kInline;
}

Expr::~Expr() {
  if (m_heap) ::operator delete(m_heap);
}

// The spare room is split between the two ends, so that growing either end again stays cheap
// whichever way a chain leans. A heap buffer is reused in place only while half of it is free,
// so that growth stays amortised.
void Expr::Room(std::uint32_t front, std::uint32_t back) {
  if (m_first >= front && m_capacity - m_first - m_size >= back) return;
  const std::uint32_t need = front + m_size + back;
  Tok* old = Store();
  if (need <= (m_heap ? m_capacity / 2 : m_capacity)) {
    const std::uint32_t first = front + (m_capacity - need) / 2;
    std::memmove(old + first, old + m_first, m_size * sizeof(Tok));
    m_first = first;
    return;
  }
  const std::uint32_t capacity = std::max<std::uint32_t>(2 * need, 32);
  Tok* store = NewTokens(capacity);
  const std::uint32_t first = front + (capacity - need) / 2;
  std::memcpy(store + first, old + m_first, m_size * sizeof(Tok));
  ::operator delete(m_heap);
  m_heap = store;
  m_first = first;
  m_capacity = capacity;
}

void Expr::Prepend(const Tok* t, std::uint32_t n) {
  if (m_first < n) Room(n, 0);
  m_first -= n;
  CopyTokens(Store() + m_first, t, n);
  m_size += n;
}

void Expr::Append(const Tok* t, std::uint32_t n) {
  if (m_capacity - m_first - m_size < n) Room(0, n);
  CopyTokens(Store() + m_first + m_size, t, n);
  m_size += n;
}

void Expr::Push(const Tok& t) {
  if (m_first + m_size == m_capacity) Room(0, 1);
  Store()[m_first + m_size++] = t;
}

Expr Expr::token(const Tok& t) {
  Expr e;
  e.Push(t);
  return e;
}

Expr Expr::op(int code) { return token(OpTok(code)); }

void Expr::PrependOp(int code) {
  if (m_first == 0) Room(1, 0);
  Tok& t = Store()[--m_first];
  t.kind = Tok::Op;
  t.i = code;
  t.var = nullptr;
  ++m_size;
}

Expr& Expr::Apply(int code, Expr& a) {
  a.PrependOp(code);
  return a;
}

Expr& Expr::Apply(int code, Expr& a, Expr& b) {
  if (b.m_size > a.m_size) {
    b.Room(a.m_size + 1, 0);
    b.Prepend(a.Store() + a.m_first, a.m_size);
    b.PrependOp(code);
    return b;
  }
  a.Room(1, b.m_size);
  a.PrependOp(code);
  a.Append(b.Store() + b.m_first, b.m_size);
  return a;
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
Expr TIME() { return Expr::op(EOP_TIME); }
Expr DELAY(Expr x, Expr d) { return std::move(Expr::Apply(EOP_DELAY, x, d)); }

Expr operator+(Expr a, Expr b) { return std::move(Expr::Apply(EOP_ADD, a, b)); }
Expr operator-(Expr a, Expr b) { return std::move(Expr::Apply(EOP_SUB, a, b)); }
Expr operator*(Expr a, Expr b) { return std::move(Expr::Apply(EOP_MUL, a, b)); }
Expr operator/(Expr a, Expr b) { return std::move(Expr::Apply(EOP_DIV, a, b)); }
Expr operator-(Expr a) { return std::move(Expr::Apply(EOP_NEG, a)); }
Expr pow(Expr a, Expr b) { return std::move(Expr::Apply(EOP_POW, a, b)); }
Expr sin(Expr a) { return std::move(Expr::Apply(EOP_SIN, a)); }
Expr cos(Expr a) { return std::move(Expr::Apply(EOP_COS, a)); }
Expr tanh(Expr a) { return std::move(Expr::Apply(EOP_TANH, a)); }
Expr sqrt(Expr a) { return std::move(Expr::Apply(EOP_SQRT, a)); }
Expr exp(Expr a) { return std::move(Expr::Apply(EOP_EXP, a)); }
Expr ln(Expr a) { return std::move(Expr::Apply(EOP_LN, a)); }
Expr log10(Expr a) { return std::move(Expr::Apply(EOP_LOG10, a)); }
Expr abs(Expr a) { return std::move(Expr::Apply(EOP_ABS, a)); }
Expr sq(Expr a) { return std::move(Expr::Apply(EOP_SQR, a)); }
Expr Max(Expr a, Expr b) { return std::move(Expr::Apply(EOP_MAX2, a, b)); }
Expr Min(Expr a, Expr b) { return std::move(Expr::Apply(EOP_MIN2, a, b)); }

Expr Cmp(int code, Expr a, Expr b) {
  if (code < EOP_EQ || code > EOP_NE) throw std::invalid_argument("comparison code " + std::to_string(code));
  return std::move(Expr::Apply(code, a, b));
}
Expr And(Expr a, Expr b) { return std::move(Expr::Apply(EOP_AND, a, b)); }
Expr Or(Expr a, Expr b) { return std::move(Expr::Apply(EOP_OR, a, b)); }

Expr Zero(VQ_VarParam& x) {
  Expr t(x);
  return std::move(Expr::Apply(EOP_TERM, t));
}

Expr Fix(VQ_VarParam& x, double c) { return R(-c) + x; }

ExprList::ExprList(int code) : m_expr(Expr::op(code)) {
  if (VQ_OpArity(code) != -1) throw std::invalid_argument("list code " + std::to_string(code));
}

ExprList& ExprList::add(const Expr& item) {
  m_expr.Append(item.Store() + item.m_first, item.m_size);
  return *this;
}

Expr ExprList::end() {
  m_expr.Push(OpTok(EOP_END));
  return std::move(m_expr);
}
