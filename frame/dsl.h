// The equation DSL: an equation reads like its formula and becomes the prefix token stream.
// Operators are plain out-of-line functions; nothing is templated, so scripts of hundreds of
// equations compile quickly in every build. An expression of up to three tokens holds them in its
// handle; a longer one is a handle on one run of tokens in a per-thread arena: an operator takes
// its operands by value, grows the larger one's run at either end and hands it on, so a chain
// costs time linear in its length, a move copies no run and an equation makes no heap
// allocation. The arena is reused as soon as no expression holds a run.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

#include "zqlexp.h"

struct Tok {
  enum Kind : unsigned char { Op, Var, Int, Real, Text, Iter } kind;
  int i;  // operator code, integer, or the loop member of an Iter token; 0 when none
  union {
    double x;
    VQ_VarParam* var;
    const char* text;
    VQ_IntegerSetIter* iter;
  };

  // Writes a token whole, with one 16-byte store. Tokens are copied 16 bytes at a time, and a
  // load wider than the stores that wrote its bytes waits for them to reach the cache: a token
  // written field by field and copied at once stalled every operator for a dozen cycles or more.
  // Copied as bytes: a token is aligned to 8 only, and the copy is one unaligned store.
  static void Put(Tok* at, Kind kind, int i, std::uint64_t payload) noexcept {
    using Words = long long __attribute__((vector_size(16)));
    const std::uint64_t head = kind | std::uint64_t{static_cast<std::uint32_t>(i)} << 32;
    const Words words{static_cast<long long>(head), static_cast<long long>(payload)};
    std::memcpy(at, &words, sizeof words);
  }
};
static_assert(std::endian::native == std::endian::little && sizeof(Tok) == 16 && offsetof(Tok, i) == 4 &&
              offsetof(Tok, x) == 8, "Tok::Put writes the token's layout");

class Expr {
 public:
  // An expression of up to three tokens (a term, a function of a term, an operator of two terms,
  // an empty list) holds them in the handle: most operands are that small, and they need no run.
  //
  // A variable or parameter. The host reads the object of every term it receives (its kind, owner
  // and column, over its first two cache lines): asking for them now lets those reads overlap
  // with building the rest of the equation. A prefetch never faults, past the object's end or not.
  Expr(VQ_VarParam& v) noexcept : m_size(1) {
    __builtin_prefetch(&v);
    __builtin_prefetch(reinterpret_cast<const char*>(&v) + 64);
    Tok::Put(m_inline, Tok::Var, 0, reinterpret_cast<std::uintptr_t>(&v));
  }
  Expr(int i) noexcept : m_size(1) { Tok::Put(m_inline, Tok::Int, i, 0); }  // an integer constant
  Expr(double x) noexcept : m_size(1) { Tok::Put(m_inline, Tok::Real, 0, std::bit_cast<std::uint64_t>(x)); }  // a real constant
  Expr(const Expr& o);
  Expr(Expr&& o) noexcept;
  Expr& operator=(Expr o) noexcept;
  ~Expr() {
    if (m_store) Drop();
  }
  std::span<const Tok> tokens() const { return {Data(), m_size}; }

  static Expr op(int code);  // an operator without operands
  // Puts the operator before its operands, in place: the result is one of the operands, the one
  // with the larger buffer, which the caller moves out once.
  static Expr& Apply(int code, Expr& a);
  static Expr& Apply(int code, Expr& a, Expr& b);
  static Expr token(Tok::Kind kind, int i, std::uint64_t payload);

 private:
  Expr() noexcept = default;
  friend class ExprList;
  void Drop() noexcept;  // gives up the run: the last one lets the arena start again
  static constexpr std::uint32_t kInline = 3;
  const Tok* Data() const { return m_store ? m_store + First() : m_inline; }
  std::uint32_t First() const { return static_cast<std::uint32_t>(m_run); }
  std::uint32_t Capacity() const { return static_cast<std::uint32_t>(m_run >> 32); }
  void SetRun(std::uint32_t first, std::uint32_t capacity) { m_run = first | std::uint64_t{capacity} << 32; }
  void Room(std::uint32_t front, std::uint32_t back);  // space before the first and after the last token
  void Grow(std::uint32_t front, std::uint32_t back);  // Room when there is too little, or no run yet
  void Append(const Tok* t, std::uint32_t n);
  void PushOp(int code);
  Tok* OpenFront(int code, std::uint32_t n);
  void PrependOp(int code);
  Tok* Start(std::uint32_t capacity, std::uint32_t first);  // a new run, for tokens from `first` on
  void Unfold();                                            // the tokens held in the handle into a run
  void Take(Expr& o) noexcept;

  // The run in the arena, null while the expression holds none: then its m_size tokens (none to
  // three) are m_inline, and otherwise the run's bounds take their place. A term so writes a
  // pointer, a size and its token, no more: scripts make thousands of them, each in line. Only
  // the tokens in use are ever read, and the bounds are written whole, for the reason at Tok::Put.
  Tok* m_store = nullptr;
  std::uint32_t m_size = 0;
  union {
    Tok m_inline[kInline];
    std::uint64_t m_run;  // where the tokens start in the run (low half), and its length (high half)
  };
};

// Wrappers that keep C++ from folding literals the stream must carry as written: I(1) - I(9).
Expr I(int i);
Expr R(double x);
Expr Text(const char* literal);          // a text constant, for conditions only
Expr Iter(VQ_IntegerSetIter& it);        // the member of an enclosing loop
Expr der(VQ_Variable& v);                // the time derivative
Expr TIME();
Expr DELAY(Expr x, Expr delay);

Expr operator+(Expr a, Expr b);
Expr operator-(Expr a, Expr b);
Expr operator*(Expr a, Expr b);
Expr operator/(Expr a, Expr b);
Expr operator-(Expr a);  // negation, code 15
Expr pow(Expr a, Expr b);
Expr sin(Expr a);
Expr cos(Expr a);
Expr tanh(Expr a);
Expr sqrt(Expr a);
Expr exp(Expr a);
Expr ln(Expr a);
Expr log10(Expr a);
Expr abs(Expr a);
Expr sq(Expr a);  // code 40
Expr Max(Expr a, Expr b);  // code 98
Expr Min(Expr a, Expr b);  // code 99

// Conditions. Comparisons take their code (8 to 13) as the equation gives it.
Expr Cmp(int code, Expr a, Expr b);
Expr And(Expr a, Expr b);
Expr Or(Expr a, Expr b);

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
