#include "dsl.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <pthread.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif
#include <stdexcept>
#include <string>

namespace {
void PutOp(Tok* at, int code) { Tok::Put(at, Tok::Op, code, 0); }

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

// The tokens an expression holds in its handle, three at most.
void CopyHeld(Tok* to, const Tok* from, std::uint32_t n) {
  switch (n) {
    case 3: to[2] = from[2]; [[fallthrough]];
    case 2: to[1] = from[1]; [[fallthrough]];
    case 1: to[0] = from[0]; [[fallthrough]];
    default: return;
  }
}

// Kept out of line: the message's strings would cost every list and comparison a stack frame.
[[noreturn, gnu::cold, gnu::noinline]] void BadCode(const char* what, int code) {
  throw std::invalid_argument(std::string(what) + " code " + std::to_string(code));
}

// The tokens of every expression of a thread, in chunks taken from the heap. Runs are handed out
// from the top of the newest chunk and never freed one by one: a script's expressions live for a
// statement or a few, so the whole arena is reused each time the last living expression goes.
// Plain data, so that reaching it costs no initialisation check; the chunks go with the thread.
struct Chunk {
  Chunk* previous;
  std::size_t capacity;  // tokens after the header
  Tok* Tokens() { return reinterpret_cast<Tok*>(this + 1); }
};
static_assert(sizeof(Chunk) % alignof(Tok) == 0);

struct Arena {
  Chunk* chunk;  // the newest; the others stay until the next reset
  Tok* top;
  Tok* limit;
  long live;  // expressions that hold a run
};
// Reached at a fixed offset from the thread pointer: the general model costs a call into the
// dynamic linker at each reach, a few times an operator. A library loaded at run time takes these
// 32 bytes from the static block the C library keeps spare for that.
constinit thread_local Arena t_arena [[gnu::tls_model("initial-exec")]]{nullptr, nullptr, nullptr, 0};

void Poison([[maybe_unused]] const void* p, [[maybe_unused]] std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
  ASAN_POISON_MEMORY_REGION(p, bytes);
#endif
}
void Unpoison([[maybe_unused]] const void* p, [[maybe_unused]] std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
  ASAN_UNPOISON_MEMORY_REGION(p, bytes);
#endif
}

void FreeChunks(Chunk* c) {
  while (c) {
    Chunk* previous = c->previous;
    Unpoison(c->Tokens(), c->capacity * sizeof(Tok));
    ::operator delete(c);
    c = previous;
  }
}

void FreeArena(void* arena) {
  auto* a = static_cast<Arena*>(arena);
  FreeChunks(a->chunk);
  *a = {nullptr, nullptr, nullptr, 0};
}

// Frees a thread's chunks when the thread ends, and the closing thread's when the library is
// closed. A key of the thread library's, not a thread_local object: the C library keeps a library
// that holds such objects with destructors loaded to the end of the process.
struct ArenaKey {
  pthread_key_t key{};
  bool made = pthread_key_create(&key, FreeArena) == 0;
  ~ArenaKey() {
    if (made) pthread_key_delete(key);
    FreeArena(&t_arena);
  }
};

[[gnu::noinline]] void NewChunk(std::uint32_t n) {
  static ArenaKey owner;
  if (!t_arena.chunk && owner.made) pthread_setspecific(owner.key, &t_arena);  // a thread's first chunk
  constexpr std::size_t kFirst = 4096;
  const std::size_t capacity = std::max<std::size_t>({kFirst, std::size_t{n}, t_arena.chunk ? 2 * t_arena.chunk->capacity : 0});
  auto* c = static_cast<Chunk*>(::operator new(sizeof(Chunk) + capacity * sizeof(Tok)));
  c->previous = t_arena.chunk;
  c->capacity = capacity;
  Poison(c->Tokens(), capacity * sizeof(Tok));
  t_arena.chunk = c;
  t_arena.top = c->Tokens();
  t_arena.limit = c->Tokens() + capacity;
}

Tok* Get(std::uint32_t n) {
  if (static_cast<std::size_t>(t_arena.limit - t_arena.top) < n) [[unlikely]] NewChunk(n);
  Tok* p = t_arena.top;
  t_arena.top += n;
  Unpoison(p, n * sizeof(Tok));
  return p;
}

// Grows a run that ends at the top of the arena by n tokens in place, when the chunk has room.
bool Extend(Tok* end, std::uint32_t n) {
  if (end != t_arena.top || static_cast<std::size_t>(t_arena.limit - t_arena.top) < n) return false;
  Unpoison(end, n * sizeof(Tok));
  t_arena.top += n;
  return true;
}

// No expression is left: the newest chunk, the largest, serves again from its start.
[[gnu::noinline]] void Reset() {
  Chunk* c = t_arena.chunk;
  if (!c) return;
  FreeChunks(c->previous);
  c->previous = nullptr;
  // Only what was handed out since the last reset lies open: the rest of the chunk is poisoned
  // still, and a chunk grown for one long expression is not poisoned whole at each statement.
  Poison(c->Tokens(), static_cast<std::size_t>(t_arena.top - c->Tokens()) * sizeof(Tok));
  t_arena.top = c->Tokens();
}
}  // namespace

// A new run of `capacity` tokens; the expression's tokens will start at `first`.
Tok* Expr::Start(std::uint32_t capacity, std::uint32_t first) {
  ++t_arena.live;
  m_store = Get(capacity);
  SetRun(first, capacity);
  return m_store + first;
}

// The tokens held in the handle move into a run of their own, with room on both sides for the
// operators and operands to come.
void Expr::Unfold() {
  Tok held[kInline];
  CopyHeld(held, m_inline, m_size);  // the run's bounds take their place
  CopyHeld(Start(16, 6), held, m_size);
}

Expr::Expr(const Expr& o) {
  if (o.m_store) {
    Append(o.Data(), o.m_size);
  } else {
    CopyHeld(m_inline, o.m_inline, o.m_size);
    m_size = o.m_size;
  }
}

Expr::Expr(Expr&& o) noexcept { Take(o); }

Expr& Expr::operator=(Expr o) noexcept {
  if (m_store) Drop();
  Take(o);
  return *this;
}

// Takes o's run or the tokens it holds, leaving o empty; the run this held stays in the arena until its reset.
void Expr::Take(Expr& o) noexcept {
  m_store = o.m_store;
  m_size = o.m_size;
  if (m_store) m_run = o.m_run;
  else CopyHeld(m_inline, o.m_inline, m_size);
  o.m_store = nullptr;
  o.m_size = 0;
}

void Expr::Drop() noexcept {
  if (--t_arena.live == 0) [[unlikely]] Reset();
}

// The spare room is split between the two ends, so that growing either end again stays cheap
// whichever way a chain leans. A run at the top of the arena grows in place behind; otherwise it
// is reused in place only while half of it is free, so that growth stays amortised.
[[gnu::always_inline]] inline void Expr::Room(std::uint32_t front, std::uint32_t back) {
  if (m_store && First() >= front && Capacity() - First() - m_size >= back) [[likely]] return;
  Grow(front, back);
}

[[gnu::noinline]] void Expr::Grow(std::uint32_t front, std::uint32_t back) {
  if (m_store && First() >= front) {
    const std::uint32_t behind = Capacity() - First() - m_size;
    if (behind >= back) return;
    const std::uint32_t more = std::max(back - behind, Capacity());
    if (Extend(m_store + Capacity(), more)) {
      SetRun(First(), Capacity() + more);
      return;
    }
  }
  const std::uint32_t need = front + m_size + back;
  if (m_store && need <= Capacity() / 2) {
    const std::uint32_t first = front + (Capacity() - need) / 2;
    std::memmove(m_store + first, m_store + First(), m_size * sizeof(Tok));
    SetRun(first, Capacity());
    return;
  }
  // A new run: the first of an expression (the tokens held in the handle move into it) or a larger one.
  const std::uint32_t capacity = std::max<std::uint32_t>(4 * need, 16);
  if (!m_store) ++t_arena.live;
  Tok* store = Get(capacity);
  const std::uint32_t first = front + (capacity - need) / 2;
  CopyTokens(store + first, Data(), m_size);
  m_store = store;
  SetRun(first, capacity);
}

[[gnu::always_inline]] inline void Expr::Append(const Tok* t, std::uint32_t n) {
  Room(0, n);
  CopyTokens(m_store + First() + m_size, t, n);
  m_size += n;
}

void Expr::PushOp(int code) {
  if (!m_store && m_size < kInline) {
    PutOp(m_inline + m_size++, code);
    return;
  }
  Room(0, 1);
  PutOp(m_store + First() + m_size++, code);
}

Expr Expr::token(Tok::Kind kind, int i, std::uint64_t payload) {
  Expr e;
  Tok::Put(e.m_inline, kind, i, payload);
  e.m_size = 1;
  return e;
}

Expr Expr::op(int code) { return token(Tok::Op, code, 0); }

// Opens n places before the tokens, in room already made, and writes the operator in the first.
[[gnu::always_inline]] inline Tok* Expr::OpenFront(int code, std::uint32_t n) {
  const std::uint32_t first = First() - n;
  SetRun(first, Capacity());
  PutOp(m_store + first, code);
  return m_store + first;
}

[[gnu::always_inline]] inline void Expr::PrependOp(int code) {
  Room(1, 0);
  OpenFront(code, 1);
  ++m_size;
}

Expr& Expr::Apply(int code, Expr& a) {
  if (!a.m_store && a.m_size < kInline) {  // a function of a term or two stays in the handle
    switch (a.m_size) {
      case 2: a.m_inline[2] = a.m_inline[1]; [[fallthrough]];
      case 1: a.m_inline[1] = a.m_inline[0];
    }
    PutOp(a.m_inline, code);
    ++a.m_size;
    return a;
  }
  if (!a.m_store && a.m_size) a.Unfold();
  a.PrependOp(code);
  return a;
}

Expr& Expr::Apply(int code, Expr& a, Expr& b) {
  if (!a.m_store && !b.m_store) {
    if (a.m_size == 1 && b.m_size == 1) {  // an operator of two terms stays in the handle
      a.m_inline[2] = b.m_inline[0];
      a.m_inline[1] = a.m_inline[0];
      PutOp(a.m_inline, code);
      a.m_size = 3;
      return a;
    }
    // Two small ones: the larger one's run takes both, as below.
    Expr& larger = b.m_size > a.m_size ? b : a;
    if (larger.m_size) larger.Unfold();
  }
  // The room is made once; the operator and the other operand's tokens are then written into it.
  if (b.m_size > a.m_size) {
    b.Room(a.m_size + 1, 0);
    Tok* at = b.OpenFront(code, a.m_size + 1);
    CopyTokens(at + 1, a.Data(), a.m_size);
    b.m_size += a.m_size + 1;
    return b;
  }
  a.Room(1, b.m_size);
  Tok* at = a.OpenFront(code, 1);
  CopyTokens(at + 1 + a.m_size, b.Data(), b.m_size);
  a.m_size += 1 + b.m_size;
  return a;
}

Expr I(int i) { return Expr(i); }
Expr R(double x) { return Expr(x); }

Expr Text(const char* literal) {
  return Expr::token(Tok::Text, 0, reinterpret_cast<std::uintptr_t>(literal ? literal : ""));
}

// The member now goes with it: a list item is sent after its loop has moved on.
Expr Iter(VQ_IntegerSetIter& it) { return Expr::token(Tok::Iter, it.v(), reinterpret_cast<std::uintptr_t>(&it)); }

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
  if (code < EOP_EQ || code > EOP_NE) [[unlikely]] BadCode("comparison", code);
  return std::move(Expr::Apply(code, a, b));
}
Expr And(Expr a, Expr b) { return std::move(Expr::Apply(EOP_AND, a, b)); }
Expr Or(Expr a, Expr b) { return std::move(Expr::Apply(EOP_OR, a, b)); }

Expr Zero(VQ_VarParam& x) {
  Expr t(x);
  return std::move(Expr::Apply(EOP_TERM, t));
}

Expr Fix(VQ_VarParam& x, double c) { return R(-c) + x; }

// A list's code is held in the handle until its first item: an empty list, a sum over nothing,
// needs no run.
ExprList::ExprList(int code) {
  if (code < EOP_SIGMA || code > EOP_MINLIST) [[unlikely]] BadCode("list", code);
  PutOp(m_expr.m_inline, code);
  m_expr.m_size = 1;
}

ExprList& ExprList::add(const Expr& item) {
  m_expr.Append(item.Data(), item.m_size);
  return *this;
}

Expr ExprList::end() {
  m_expr.PushOp(EOP_END);
  return std::move(m_expr);
}
