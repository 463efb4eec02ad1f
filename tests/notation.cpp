/*
 * Reads an equation or a condition written in infix text and turns it into a prefix token stream.
 * Parsing is recursive descent over one string with one shared cursor: a sum asks for products, a
 * product for powers, a power for operands, and each returns a Node whose operator code stands
 * before its operands. Names are looked up in the given container while parsing, so variable
 * tokens refer to that instance's own members. Unreadable text and unknown names leave as
 * std::invalid_argument, the former with the cursor position. The functions at the end share the
 * same name lookup without parsing.
 */
#include "notation.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>

namespace {
namespace notation {

// A null from the lookup and a null from Resolved() end in the same exception, so callers may use
// the reference unchecked.
VQ_Type& Resolve(const VQ_Container& c, const std::string& name) {
  VQ_Type* t = c.FindProperty(name.c_str());
  if (t) t = t->Resolved();
  if (!t) throw std::invalid_argument("no member " + name);
  return *t;
}

struct Node {
  std::vector<T> tokens;
  // Set for a bare number or variable. Join starts from a fresh Node, so applying an operator or
  // function drops the flag; Equation() reads it to choose the form of E = 0.
  bool single = false;  // one term, nothing else
};

// Prefix order comes from nesting: A - B*C joins B and C first, then gives SUB A MUL B C. The
// result is a new Node, so a caller may pass &n and assign the result back to n.
Node Join(int code, const std::vector<const Node*>& operands) {
  Node n;
  n.tokens.push_back(Op(code));
  for (const Node* o : operands) n.tokens.insert(n.tokens.end(), o->tokens.begin(), o->tokens.end());
  return n;
}

class Parser {
 public:
  Parser(const VQ_Container& c, const std::string& text) : m_c(c), m_s(text) {}

  std::vector<T> Equation() {
    Node lhs = Sum();
    Expect("=");
    Node rhs = Sum();
    End();
    // The comparison is on tokens: the right side must be exactly the one token Int(0), otherwise
    // the equation becomes a subtraction of both sides.
    if (rhs.tokens == std::vector<T>{Int(0)}) {
      if (lhs.single) return Join(EOP_TERM, {&lhs}).tokens;
      return lhs.tokens;
    }
    return Join(EOP_SUB, {&lhs, &rhs}).tokens;
  }

  std::vector<T> Condition() {
    Node n = Comparison();
    // Both words bind equally and group to the left: A and B or C becomes OR AND A B C. Word()
    // stores the word it matched in m_last, which picks the code.
    while (Word("and") || Word("or")) {
      int code = m_last == "and" ? EOP_AND : EOP_OR;
      Node r = Comparison();
      n = Join(code, {&n, &r});
    }
    End();
    return n.tokens;
  }

 private:
  Node Comparison() {
    Node a = Sum();
    Skip();
    int code = 0;
    // "<>" has to be tried before "<", which would match its first character and then miss the
    // bracket at ">".
    for (const char* op : {"<>", "==", "<", ">"})
      if (m_s.compare(m_pos, std::strlen(op), op) == 0) {
        m_pos += std::strlen(op);
        Expect("[");
        code = static_cast<int>(Integer());
        Expect("]");
        break;
      }
    if (code == 0) Fail("a comparison");
    Node b = Sum();
    return Join(code, {&a, &b});
  }

  Node Sum() { return Binary(0); }

  // Left-associative infix operators by binding: + and -, then * and /, then ^.
  Node Binary(int level) {
    struct Level {
      char first, second;
      int firstCode, secondCode;
    };
    static const Level kLevels[] = {{'+', '-', EOP_ADD, EOP_SUB}, {'*', '/', EOP_MUL, EOP_DIV}, {'^', '^', EOP_POW, EOP_POW}};
    if (level == 3) return Operand();
    const Level& l = kLevels[level];
    Node n = Binary(level + 1);
    // Looping here, instead of recursing at the same level, groups to the left: A - B - C gives
    // SUB SUB A B C.
    for (;;) {
      Skip();
      if (!Peek(l.first) && !Peek(l.second)) return n;
      int code = m_s[m_pos++] == l.first ? l.firstCode : l.secondCode;
      Node r = Binary(level + 1);
      n = Join(code, {&n, &r});
    }
  }

  Node Operand() {
    Skip();
    if (Peek('(')) {
      ++m_pos;
      Node n = Sum();
      Expect(")");
      // Parentheses make a lone term an expression, so (X) = 0 gives X without the leading
      // EOP_TERM.
      n.single = false;
      return n;
    }
    // The negation takes just the parenthesised group: -(A)*B multiplies the negated A by B.
    if (Peek('-') && m_pos + 1 < m_s.size() && m_s[m_pos + 1] == '(') {
      ++m_pos;
      Node inner = Operand();
      return Join(EOP_NEG, {&inner});
    }
    // A minus gets here only where an operand is due; after an operand Binary() has taken it as
    // subtraction, so 1 -2 is a difference. A minus before a name, as in -X, fails as a bad
    // number.
    if (Peek('-') || std::isdigit(static_cast<unsigned char>(Current()))) return Number();
    std::string name = Name();
    static const std::map<std::string, int> functions = {
        {"sin", EOP_SIN}, {"cos", EOP_COS}, {"tanh", EOP_TANH}, {"sqrt", EOP_SQRT}, {"exp", EOP_EXP},
        {"ln", EOP_LN}, {"log10", EOP_LOG10}, {"abs", EOP_ABS}, {"square", EOP_SQR}, {"max", EOP_MAX2},
        {"min", EOP_MIN2}};
    Skip();
    auto f = functions.find(name);
    if (f != functions.end()) {
      Expect("(");
      Node a = Sum();
      if (f->second == EOP_MAX2 || f->second == EOP_MIN2) {
        Expect(",");
        Node b = Sum();
        Expect(")");
        return Join(f->second, {&a, &b});
      }
      Expect(")");
      return Join(f->second, {&a});
    }
    Node n;
    n.single = true;
    n.tokens.push_back(Var(Term(name)));
    return n;
  }

  // A member with its indices and the members of what it holds: X(1), POW(1).Z("A", 2),
  // LIQDRAW.CONNECTION("D1").P. A member alone resolves a global through its handle.
  VQ_VarParam& Term(const std::string& name) {
    std::string path = name;
    VQ_Type* t = &Resolve(m_c, name);
    for (;;) {
      Skip();
      if (Peek('(')) {
        ++m_pos;
        std::vector<std::string> indices{Index()};
        while (Peek(',')) {
          ++m_pos;
          indices.push_back(Index());
        }
        Expect(")");
        std::string shown;
        for (const std::string& i : indices) shown += (shown.empty() ? "" : ",") + i;
        path += "(" + shown + ")";
        t = t->FindElement(indices);
        if (!t) throw std::invalid_argument("no element " + path);
      } else if (Peek('.')) {
        ++m_pos;
        const std::string member = Name();
        path += "." + member;
        t = t->Child(member.c_str());
        if (t) t = t->Resolved();
        if (!t) throw std::invalid_argument("no member " + path);
      } else {
        break;
      }
    }
    auto* v = dynamic_cast<VQ_VarParam*>(t);
    if (!v) throw std::invalid_argument(path + " is no variable or parameter");
    return *v;
  }

  // One index: a quoted text or an integer.
  std::string Index() {
    Skip();
    if (!Peek('"')) return std::to_string(Integer());
    std::size_t close = m_s.find('"', m_pos + 1);
    if (close == std::string::npos) Fail("a closing quote");
    std::string index = m_s.substr(m_pos + 1, close - m_pos - 1);
    m_pos = close + 1;
    Skip();
    return index;
  }

  Node Number() {
    std::size_t start = m_pos;
    if (Peek('-')) ++m_pos;
    bool real = false;
    while (m_pos < m_s.size()) {
      char ch = m_s[m_pos];
      if (std::isdigit(static_cast<unsigned char>(ch))) {
        ++m_pos;
      } else if (ch == '.') {
        real = true;
        ++m_pos;
      } else if (ch == 'e' || ch == 'E') {
        real = true;
        ++m_pos;
        if (Peek('-') || Peek('+')) ++m_pos;
      } else {
        break;
      }
    }
    std::string literal = m_s.substr(start, m_pos - start);
    if (literal == "-" || literal.empty()) Fail("a number");
    Node n;
    n.single = true;
    n.tokens.push_back(real ? Real(std::strtod(literal.c_str(), nullptr)) : Int(std::atoi(literal.c_str())));
    return n;
  }

  long Integer() {
    Skip();
    std::size_t start = m_pos;
    while (m_pos < m_s.size() && std::isdigit(static_cast<unsigned char>(m_s[m_pos]))) ++m_pos;
    if (start == m_pos) Fail("an integer");
    return std::strtol(m_s.c_str() + start, nullptr, 10);
  }

  std::string Name() {
    std::size_t start = m_pos;
    while (m_pos < m_s.size() && (std::isalnum(static_cast<unsigned char>(m_s[m_pos])) || m_s[m_pos] == '_')) ++m_pos;
    if (start == m_pos) Fail("a name");
    return m_s.substr(start, m_pos - start);
  }

  bool Word(const char* w) {
    Skip();
    std::size_t n = std::strlen(w);
    // The character after the word must not be a letter or digit, so "or" is not found at the
    // start of "order".
    if (m_s.compare(m_pos, n, w) != 0 || (m_pos + n < m_s.size() && std::isalnum(static_cast<unsigned char>(m_s[m_pos + n]))))
      return false;
    m_pos += n;
    m_last = w;
    return true;
  }

  void Expect(const char* what) {
    Skip();
    std::size_t n = std::strlen(what);
    if (m_s.compare(m_pos, n, what) != 0) Fail(std::string("\"") + what + "\"");
    m_pos += n;
  }

  void End() {
    Skip();
    if (m_pos != m_s.size()) Fail("the end");
  }

  void Skip() {
    while (m_pos < m_s.size() && m_s[m_pos] == ' ') ++m_pos;
  }
  // The end of the text reads as a null character, which matches no operator or bracket, so Peek()
  // needs no bounds check of its own.
  char Current() const { return m_pos < m_s.size() ? m_s[m_pos] : '\0'; }
  bool Peek(char ch) const { return Current() == ch; }
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::invalid_argument("expected " + what + " at " + std::to_string(m_pos) + " in: " + m_s);
  }

  const VQ_Container& m_c;
  std::string m_s;
  std::size_t m_pos = 0;
  std::string m_last;
};

}  // namespace notation
}  // namespace

VQ_VarParam& Member(const VQ_Container& c, const std::string& name) {
  auto* v = dynamic_cast<VQ_VarParam*>(&notation::Resolve(c, name));
  if (!v) throw std::invalid_argument(name + " is no variable or parameter");
  return *v;
}

std::vector<VQ_VarParam*> Elements(const VQ_Container& c, const std::string& name) {
  VQ_Type& t = notation::Resolve(c, name);
  if (auto* v = dynamic_cast<VQ_VarParam*>(&t)) return {v};
  std::vector<VQ_Type*> elements;
  t.Children(elements);
  std::vector<VQ_VarParam*> out;
  // The cast is to a reference, so an element that is no VQ_VarParam throws std::bad_cast instead
  // of being skipped. An array without elements gives an empty list.
  for (VQ_Type* e : elements) out.push_back(&dynamic_cast<VQ_VarParam&>(*e));
  return out;
}

std::vector<T> Notation(const VQ_Container& c, const std::string& text, bool condition) {
  notation::Parser p(c, text);
  return condition ? p.Condition() : p.Equation();
}
