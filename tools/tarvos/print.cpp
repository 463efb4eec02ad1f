#include "print.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "user_text.h"

using json = nlohmann::ordered_json;

namespace {

std::string RealText(double x) {
  std::string s = VQ_RealText(x);
  if (s.find_first_of(".eEn") == std::string::npos) s += ".0";  // keep reals apart from integers
  return s;
}

std::string VarPath(const VQ_VarParam* v) {
  if (auto* d = dynamic_cast<const VQ_Derivative*>(v)) return d->Of().Path();
  return v->Path();
}

const char* ProcName(const void* p) { return static_cast<const VQ_ProcedureType*>(p)->ProcedureName(); }

// Writes one JSON document as it goes, laid out as nlohmann's dump(2) lays it out: nothing of the
// document is kept but the open brackets and a buffer of output.
class JsonWriter {
 public:
  explicit JsonWriter(std::ostream& out) : m_out(out) {}
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;
  ~JsonWriter() { Flush(); }

  void Object() { Open('}'); }
  void Array() { Open(']'); }
  void Close() {
    const Bracket open = m_open.back();
    m_open.pop_back();
    if (open.any) {
      m_buffer += '\n';
      Indent();
    }
    m_buffer += open.close;
    if (m_open.empty()) Flush();
  }
  // An object's member: its key, then its value (a scalar, or an object or array opened next).
  JsonWriter& Key(const char* key) {
    Next();
    m_buffer += '"';
    m_buffer += key;
    m_buffer += "\": ";
    m_keyed = true;
    return *this;
  }
  // Integers and plain texts are written here, the way nlohmann writes them; a real, and a text
  // that needs escapes or is not plain ASCII, through nlohmann itself.
  void Value(long long i) {
    Start();
    char digits[24];
    m_buffer.append(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, i).ptr - digits));
    Done();
  }
  void Value(int i) { Value(static_cast<long long>(i)); }
  void Value(bool b) {
    Start();
    m_buffer += b ? "true" : "false";
    Done();
  }
  void Value(double x) {
    Start();
    m_buffer += json(x).dump();
    Done();
  }
  void Value(std::string_view text) {
    Start();
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; })) {
      m_buffer += '"';
      m_buffer += text;
      m_buffer += '"';
    } else {
      m_buffer += json(text).dump();
    }
    Done();
  }
  void Value(const char* text) { Value(std::string_view(text)); }
  void Null() {
    Start();
    m_buffer += "null";
    Done();
  }

 private:
  static constexpr std::size_t kFlushAt = 1 << 16;
  struct Bracket {
    char close;
    bool any;
  };
  void Start() {
    if (!m_keyed) Next();
    m_keyed = false;
  }
  void Done() {
    if (m_buffer.size() >= kFlushAt) Flush();
  }
  void Open(char close) {
    if (!m_keyed && !m_open.empty()) Next();
    m_keyed = false;
    m_buffer += close == '}' ? '{' : '[';
    m_open.push_back({close, false});
  }
  // Where a member or an element starts: after the one before it, on a line of its own.
  void Next() {
    Bracket& open = m_open.back();
    m_buffer += open.any ? ",\n" : "\n";
    open.any = true;
    Indent();
  }
  void Indent() { m_buffer.append(2 * m_open.size(), ' '); }
  void Flush() {
    m_out.write(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
    m_buffer.clear();
  }

  std::ostream& m_out;
  std::string m_buffer;
  std::vector<Bracket> m_open;
  bool m_keyed = false;  // a key was written and waits for its value
};

void TokenJson(JsonWriter& w, const VQ_ModelType& m, const VQ_Token& t) {
  w.Object();
  switch (t.kind) {
    case VQ_Token::Op: w.Key("op").Value(t.i); break;
    case VQ_Token::Var: {
      auto* v = static_cast<const VQ_VarParam*>(t.p);
      w.Key(dynamic_cast<const VQ_Derivative*>(v) ? "der" : "var").Value(VarPath(v));
      break;
    }
    case VQ_Token::Int: w.Key("int").Value(t.i); break;
    case VQ_Token::Real: w.Key("real").Value(t.x); break;
    case VQ_Token::Text: w.Key("text").Value(m.Text(t)); break;
    case VQ_Token::Iter: w.Key("iter").Value(m.Text(t)); break;
    case VQ_Token::Proc:
      w.Key("proc").Value(ProcName(t.p));
      w.Key("element").Value(t.i);
      break;
  }
  w.Close();
}

void TokensJson(JsonWriter& w, const VQ_ModelType& m, std::size_t begin, std::size_t end) {
  w.Array();
  for (std::size_t i = begin; i < end; ++i) TokenJson(w, m, m.Tokens()[i]);
  w.Close();
}

// Prefix to infix, fully bracketed.
class Infix {
 public:
  Infix(const VQ_ModelType& m, std::size_t begin, std::size_t end) : m_m(m), m_pos(begin), m_end(end) {}
  std::string All() {
    std::string out;
    while (m_pos < m_end) out += (out.empty() ? "" : " ") + Next();
    return out;
  }

 private:
  std::string Next() {
    if (m_pos >= m_end) return "?";
    const VQ_Token& t = m_m.Tokens()[m_pos++];
    switch (t.kind) {
      case VQ_Token::Var: {
        auto* v = static_cast<const VQ_VarParam*>(t.p);
        return dynamic_cast<const VQ_Derivative*>(v) ? "$" + VarPath(v) : VarPath(v);
      }
      case VQ_Token::Int: return std::to_string(t.i);
      case VQ_Token::Real: return RealText(t.x);
      case VQ_Token::Text: return "\"" + m_m.Text(t) + "\"";
      case VQ_Token::Iter: return m_m.Text(t).empty() ? "i" : m_m.Text(t);
      case VQ_Token::Proc: return std::string(ProcName(t.p)) + "[" + std::to_string(t.i) + "]";
      case VQ_Token::Op: return Op(t.i);
    }
    return "?";
  }

  std::string Op(int code) {
    static const struct { int code; const char* text; } kBinary[] = {
        {EOP_AND, " AND "}, {EOP_OR, " OR "}, {EOP_EQ, " == "}, {EOP_GT, " > "}, {EOP_LT, " < "},
        {EOP_GE, " >= "},   {EOP_LE, " <= "}, {EOP_NE, " <> "}, {EOP_ADD, " + "}, {EOP_SUB, " - "},
        {EOP_MUL, " * "},   {EOP_DIV, " / "}, {EOP_POW, "^"}};
    static const struct { int code; const char* text; } kFunctions[] = {
        {EOP_NEG, "-"},     {EOP_SIN, "sin"},   {EOP_COS, "cos"},   {EOP_TANH, "tanh"}, {EOP_SQRT, "sqrt"},
        {EOP_EXP, "exp"},   {EOP_LN, "ln"},     {EOP_LOG10, "log10"}, {EOP_ABS, "abs"}, {EOP_SQR, "sqr"},
        {EOP_DELAY, "DELAY"}, {EOP_MAX2, "max"}, {EOP_MIN2, "min"}, {EOP_SIGMA, "SIGMA"},
        {EOP_PRODUCT, "PRODUCT"}, {EOP_MAXLIST, "MAX"}, {EOP_MINLIST, "MIN"}};
    if (code == EOP_TERM) return Next();
    if (code == EOP_TIME) return "TIME";
    for (const auto& b : kBinary)
      if (b.code == code) {
        std::string a = Next();
        return "(" + a + b.text + Next() + ")";
      }
    for (const auto& f : kFunctions)
      if (f.code == code) {
        std::string args;
        if (VQ_OpArity(code) == -1) {
          while (m_pos < m_end && !(m_m.Tokens()[m_pos].kind == VQ_Token::Op && m_m.Tokens()[m_pos].i == EOP_END))
            args += (args.empty() ? "" : ", ") + Next();
          ++m_pos;  // the list's 0
        } else {
          for (int k = 0; k < VQ_OpArity(code); ++k) args += (k ? ", " : "") + Next();
        }
        return std::string(f.text) + "(" + args + ")";
      }
    return "op" + std::to_string(code);
  }

  const VQ_ModelType& m_m;
  std::size_t m_pos, m_end;
};

// A procedure call's arguments are shown once, with the first of its equations: the call whose
// equation this is when none before it in its container was, else null.
const VQ_ProcedureType* FirstOfCall(const VQ_EquationType& e, std::unordered_set<const VQ_ProcedureType*>& seen) {
  auto* call = dynamic_cast<const VQ_ProcedureEquationType*>(&e);
  if (!call || !seen.insert(call->Procedure()).second) return nullptr;
  return call->Procedure();
}

// Its inputs, then its outputs, each in the order the call registered them (none where the call
// never got its element table).
template <class Visit>
void EachArgument(const VQ_ProcedureType& p, Visit visit) {
  for (int k = 0; k < p.InputElements(); ++k)
    if (const VQ_VarParam* v = p.InputVar(k)) visit(true, VarPath(v));
  for (int k = 0; k < p.OutputElements(); ++k)
    if (const VQ_VarParam* v = p.OutputVar(k)) visit(false, VarPath(v));
}

std::vector<VQ_Type*> ChildrenOf(const VQ_Type& t) {
  std::vector<VQ_Type*> out;
  t.Children(out);
  // A structure reference shows the members of the structure it is home to, at the paths that
  // --set takes (REF.MEMBER); the others of its name show only the name.
  if (!out.empty() && dynamic_cast<const VQ_GlobalStructureRefBase*>(&t)) {
    const VQ_Type* structure = out.front();
    out.clear();
    structure->Children(out);
  }
  return out;
}

// What a member holds, for the tree: an array its elements, a container or a structure reference
// the members of its structure.
const char* NestedKey(const VQ_Type& t) { return dynamic_cast<const VQ_Matrix*>(&t) ? "elements" : "members"; }

// What the document shows of a member's own values: those of its global, none of a virtual member
// (its object is shown beneath it).
struct Held {
  const VQ_VarParam* value = nullptr;
  const VQ_Set* set = nullptr;
  VQ_COMPONENTLISTNAME* list = nullptr;
  VQ_REALVARIABLE* variable = nullptr;  // for its specification and bounds
};

Held HeldBy(VQ_Type& t) {
  VQ_Type* shown = &t;
  if (auto* g = dynamic_cast<VQ_GlobalBase*>(&t)) shown = g->Resolved();
  else if (dynamic_cast<VQ_VirtualBase*>(&t)) shown = nullptr;
  if (!shown) return {};
  return {dynamic_cast<const VQ_VarParam*>(shown), dynamic_cast<const VQ_Set*>(shown),
          dynamic_cast<VQ_COMPONENTLISTNAME*>(shown), dynamic_cast<VQ_REALVARIABLE*>(shown)};
}

const char* DirectionText(VQ_Direction d) { return d == VQ_DIR_INLET ? "inlet" : "outlet"; }

void MemberJson(JsonWriter& w, VQ_Type& t) {
  w.Object();
  w.Key("name").Value(t.Name());
  w.Key("kind").Value(t.KindName());
  w.Key("type").Value(t.TypeName());
  w.Key("description");
  if (t.Description()) w.Value(t.Description());
  else w.Null();
  w.Key("direction").Value(static_cast<int>(t.Direction()));
  if (t.Direction() != VQ_DIR_NONE) w.Key("direction_text").Value(DirectionText(t.Direction()));
  const Held held = HeldBy(t);
  if (held.value) w.Key("value").Value(held.value->ValueText());
  if (held.set) w.Key("value").Value(held.set->Members()->Display());
  if (held.list) {
    w.Key("value");
    if (*held.list->v().String()) w.Value(held.list->v().String());
    else w.Null();
    w.Key("components").Value(held.list->Components().Members()->Display());
  }
  if (held.variable) {
    w.Key("spec").Value(VQ_SpecName(held.variable->SPEC().v()));
    w.Key("lower").Value(VQ_RealText(held.variable->Lower()));
    w.Key("upper").Value(VQ_RealText(held.variable->Upper()));
  }
  const std::vector<VQ_Type*> nested = ChildrenOf(t);
  if (!nested.empty()) {
    w.Key(NestedKey(t)).Array();
    for (VQ_Type* c : nested) MemberJson(w, *c);
    w.Close();
  }
  w.Close();
}

// The records the document shows: the user's own from the rounds before the last, then the last
// round's.
void EachRecord(const std::function<void(const VQ_AssignmentRecord&)>& visit) {
  for (const VQ_AssignmentRecord& r : vq_runtime::EarlierUserRecords()) visit(r);
  vq_runtime::VisitLog(visit);
}

// What the printing could fail on is read before any of it is written, so a document is whole or
// absent: a global that no pass read is first looked up when the tree shows its value, and may be of
// another type in this simulation.
int ReadyToPrint(const HostRun& run) {
  const auto& top = run.Top().Properties();
  std::vector<VQ_Type*> stack(top.begin(), top.end());
  while (!stack.empty()) {
    VQ_Type* t = stack.back();
    stack.pop_back();
    if (t->RegisteredBy() == VQ_RegistrationForm::Global) HeldBy(*t);
    t->Children(stack);
  }
  return run.TopDriven().counted;
}

void PrintMember(user_text::ShownLines& out, VQ_Type& t, int indent) {
  out << std::string(static_cast<std::size_t>(indent), ' ') << t.Name() << "  " << t.KindName() << " " << t.TypeName();
  if (t.Direction() != VQ_DIR_NONE) out << "  " << DirectionText(t.Direction());
  const Held held = HeldBy(t);
  if (held.value) out << "  = " << held.value->ValueText();
  if (held.set) out << "  = {" << held.set->Members()->Display() << "}";
  if (held.list) {
    out << "  = ";
    if (*held.list->v().String()) out << held.list->v().String() << " ";
    out << "{" << held.list->Components().Members()->Display() << "}";
  }
  if (held.variable)
    out << "  " << VQ_SpecName(held.variable->SPEC().v()) << "  [" << VQ_RealText(held.variable->Lower()) << ", "
        << VQ_RealText(held.variable->Upper()) << "]";
  if (t.Description()) out << "  \"" << t.Description() << "\"";
  out.End();
  for (VQ_Type* c : ChildrenOf(t)) PrintMember(out, *c, indent + 2);
}

}  // namespace

void PrintRunJson(std::ostream& out, const std::string& container, const HostRun& run) {
  const int counted = ReadyToPrint(run);
  VQ_ModelType& top = run.Top();
  JsonWriter w(out);
  w.Object();
  w.Key("container").Value(container);
  w.Key("identity").Value(top.VQ_DefaultDESCRIPTION());
  w.Key("members").Array();
  for (VQ_Type* t : top.Properties()) MemberJson(w, *t);
  w.Close();
  w.Key("assignments").Array();
  EachRecord([&w](const VQ_AssignmentRecord& r) {
    w.Object();
    w.Key("model").Value(r.model);
    w.Key("n").Value(r.n);
    w.Key("target").Value(r.target);
    w.Key("attribute").Value(r.attribute);
    w.Key("value").Value(r.value);
    w.Key("pass");
    if (r.pass < 0) w.Null();
    else w.Value(r.pass);
    w.Key("accepted").Value(r.accepted);
    w.Key("note");
    if (r.note.empty()) w.Null();
    else w.Value(r.note);
    w.Close();
  });
  w.Close();
  w.Key("equations").Array();
  for (const auto& d : run.Containers()) {
    const VQ_ModelType& m = *d.model;
    std::unordered_set<const VQ_ProcedureType*> seen;
    for (const auto& e : m.Equations()) {
      w.Object();
      w.Key("model").Value(m.Path());
      w.Key("index").Value(e.equation->Index());
      w.Key("name").Value(e.equation->Name());
      w.Key("suffix");
      if (e.equation->Suffix().empty()) w.Null();
      else w.Value(e.equation->Suffix());
      w.Key("group").Value(e.equation->Group());
      w.Key("tokens");
      TokensJson(w, m, e.begin, e.end);
      if (const VQ_ProcedureType* call = FirstOfCall(*e.equation, seen)) {
        for (bool inputs : {true, false}) {
          w.Key(inputs ? "inputs" : "outputs").Array();
          EachArgument(*call, [&](bool input, const std::string& path) {
            if (input == inputs) w.Value(path);
          });
          w.Close();
        }
      }
      w.Close();
    }
  }
  w.Close();
  w.Key("conditionals").Array();
  for (const auto& d : run.Containers()) {
    const VQ_ModelType& m = *d.model;
    for (const auto& c : m.Conditionals()) {
      w.Object();
      w.Key("model").Value(m.Path());
      w.Key("label").Value(c.label);
      w.Key("level").Value(c.level);
      w.Key("first").Value(c.first);
      w.Key("condition");
      TokensJson(w, m, c.begin, c.end);
      w.Close();
    }
  }
  w.Close();
  w.Key("counts").Object();
  w.Key("equations").Value(counted);
  w.Key("nonzeros").Value(top.m_nonZeroTotal);
  w.Close();
  w.Close();
}

void PrintRun(std::ostream& out, const std::string& container, const HostRun& run) {
  const int counted = ReadyToPrint(run);
  VQ_ModelType& top = run.Top();
  // The first line is the library's own, a tab between the container's kind and version included.
  out << container << ": " << top.VQ_DefaultDESCRIPTION() << "\n";
  // The rest shows a character of the user's that would break a line or drive a terminal as the
  // error lines show it; the JSON document holds it as given.
  user_text::ShownLines lines(out);
  lines.End();
  lines << "Members";
  lines.End();
  for (VQ_Type* t : top.Properties()) PrintMember(lines, *t, 2);
  lines.End();
  lines << "Assignments";
  lines.End();
  EachRecord([&lines](const VQ_AssignmentRecord& r) {
    lines << "  " << (r.model.empty() ? "" : r.model + ": ") << r.n << "  " << r.target;
    if (r.attribute != "VALUE") lines << "." << r.attribute;
    lines << " := " << r.value;
    if (r.pass >= 0) lines << "  (pass " << r.pass << ")";
    if (!r.accepted) lines << "  (not taken: " << r.note << ")";
    lines.End();
  });
  lines.End();
  lines << "Equations";
  lines.End();
  for (const auto& d : run.Containers()) {
    const VQ_ModelType& m = *d.model;
    std::unordered_set<const VQ_ProcedureType*> seen;
    for (const auto& e : m.Equations()) {
      lines << "  " << (m.Path().empty() ? "" : m.Path() + ": ") << e.equation->Index() << "  " << e.equation->Name()
            << e.equation->Suffix() << "  [group " << e.equation->Group() << "]  " << Infix(m, e.begin, e.end).All()
            << " = 0";
      if (const VQ_ProcedureType* call = FirstOfCall(*e.equation, seen)) {
        std::string inputs, outputs;
        EachArgument(*call, [&](bool input, const std::string& path) {
          std::string& list = input ? inputs : outputs;
          list += (list.empty() ? "" : ", ") + path;
        });
        if (!outputs.empty()) lines << "  (" << (inputs.empty() ? "" : "in " + inputs + "; ") << "out " << outputs << ")";
      }
      lines.End();
    }
    for (const auto& c : m.Conditionals()) {
      lines << "  " << (m.Path().empty() ? "" : m.Path() + ": ") << "IF " << c.label << " (level " << c.level
            << ", from " << c.first << "): " << Infix(m, c.begin, c.end).All();
      lines.End();
    }
  }
  lines.End();
  lines << "Counts: " << counted << " equations, " << top.m_nonZeroTotal << " non-zeros";
  lines.End();
}
