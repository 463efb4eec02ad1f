#include "print.h"

#include <cstdio>
#include <ostream>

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

json TokenJson(const VQ_ModelType& m, const VQ_Token& t) {
  switch (t.kind) {
    case VQ_Token::Op: return {{"op", t.i}};
    case VQ_Token::Var: {
      auto* v = static_cast<const VQ_VarParam*>(t.p);
      if (dynamic_cast<const VQ_Derivative*>(v)) return {{"der", VarPath(v)}};
      return {{"var", VarPath(v)}};
    }
    case VQ_Token::Int: return {{"int", t.i}};
    case VQ_Token::Real: return {{"real", t.x}};
    case VQ_Token::Text: return {{"text", m.Text(t)}};
    case VQ_Token::Iter: return {{"iter", m.Text(t)}};
    case VQ_Token::Proc: return {{"proc", ProcName(t.p)}, {"element", t.i}};
  }
  return nullptr;
}

json TokensJson(const VQ_ModelType& m, std::size_t begin, std::size_t end) {
  json out = json::array();
  for (std::size_t i = begin; i < end; ++i) out.push_back(TokenJson(m, m.Tokens()[i]));
  return out;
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

std::vector<VQ_Type*> ChildrenOf(const VQ_Type& t) {
  std::vector<VQ_Type*> out;
  t.Children(out);
  return out;
}

// What a member holds, for the tree: an array its elements, a container or a dummy structure
// behind a reference its members.
const char* NestedKey(const VQ_Type& t) { return dynamic_cast<const VQ_Matrix*>(&t) ? "elements" : "members"; }

// The value shown beside a member: its own, or its global's.
const VQ_VarParam* ValueOf(VQ_Type& t) {
  if (auto* g = dynamic_cast<VQ_GlobalBase*>(&t)) return dynamic_cast<const VQ_VarParam*>(g->Resolved());
  if (dynamic_cast<VQ_VirtualBase*>(&t)) return nullptr;  // its object is shown beneath it
  return dynamic_cast<const VQ_VarParam*>(&t);
}

json MemberJson(VQ_Type& t) {
  json m = {{"name", t.Name()},
            {"kind", t.KindName()},
            {"type", t.TypeName()},
            {"description", t.Description() ? json(t.Description()) : json(nullptr)},
            {"direction", static_cast<int>(t.Direction())}};
  if (const VQ_VarParam* v = ValueOf(t)) m["value"] = v->ValueText();
  json nested = json::array();
  for (VQ_Type* c : ChildrenOf(t)) nested.push_back(MemberJson(*c));
  if (!nested.empty()) m[NestedKey(t)] = nested;
  return m;
}

void PrintMember(std::ostream& out, VQ_Type& t, int indent) {
  out << std::string(static_cast<std::size_t>(indent), ' ') << t.Name() << "  " << t.KindName() << " " << t.TypeName();
  if (t.Direction() != VQ_DIR_NONE) out << (t.Direction() == VQ_DIR_INLET ? "  inlet" : "  outlet");
  if (const VQ_VarParam* v = ValueOf(t)) out << "  = " << v->ValueText();
  if (t.Description()) out << "  \"" << t.Description() << "\"";
  out << "\n";
  for (VQ_Type* c : ChildrenOf(t)) PrintMember(out, *c, indent + 2);
}

}  // namespace

json RunToJson(const std::string& container, const HostRun& run) {
  VQ_ModelType& top = run.Top();
  json j;
  j["container"] = container;
  j["identity"] = top.VQ_DefaultDESCRIPTION();
  json members = json::array();
  for (VQ_Type* t : top.Properties()) members.push_back(MemberJson(*t));
  j["members"] = members;
  json assignments = json::array();
  for (const auto& r : vq_runtime::Log()) {
    assignments.push_back({{"model", r.model},
                           {"n", r.n},
                           {"target", r.target},
                           {"attribute", r.attribute},
                           {"value", r.value},
                           {"pass", r.pass < 0 ? json(nullptr) : json(r.pass)},
                           {"accepted", r.accepted},
                           {"note", r.note.empty() ? json(nullptr) : json(r.note)}});
  }
  j["assignments"] = assignments;
  json equations = json::array(), conditionals = json::array();
  for (const auto& d : run.Containers()) {
    const VQ_ModelType& m = *d.model;
    for (const auto& e : m.Equations()) {
      equations.push_back({{"model", m.Path()},
                           {"index", e.equation->Index()},
                           {"name", e.equation->Name()},
                           {"suffix", e.equation->Suffix().empty() ? json(nullptr) : json(e.equation->Suffix())},
                           {"group", e.equation->Group()},
                           {"tokens", TokensJson(m, e.begin, e.end)}});
    }
    for (const auto& c : m.Conditionals()) {
      conditionals.push_back({{"model", m.Path()},
                              {"label", c.label},
                              {"level", c.level},
                              {"first", c.first},
                              {"condition", TokensJson(m, c.begin, c.end)}});
    }
  }
  j["equations"] = equations;
  j["conditionals"] = conditionals;
  j["counts"] = {{"equations", run.Containers().front().counted}, {"nonzeros", top.m_nonZeroTotal}};
  return j;
}

void PrintRun(std::ostream& out, const std::string& container, const HostRun& run) {
  VQ_ModelType& top = run.Top();
  out << container << ": " << top.VQ_DefaultDESCRIPTION() << "\n\nMembers\n";
  for (VQ_Type* t : top.Properties()) PrintMember(out, *t, 2);
  out << "\nAssignments\n";
  for (const auto& r : vq_runtime::Log()) {
    out << "  " << (r.model.empty() ? "" : r.model + ": ") << r.n << "  " << r.target;
    if (r.attribute != "VALUE") out << "." << r.attribute;
    out << " := " << r.value;
    if (r.pass >= 0) out << "  (pass " << r.pass << ")";
    if (!r.accepted) out << "  (not taken: " << r.note << ")";
    out << "\n";
  }
  out << "\nEquations\n";
  for (const auto& d : run.Containers()) {
    const VQ_ModelType& m = *d.model;
    for (const auto& e : m.Equations()) {
      out << "  " << (m.Path().empty() ? "" : m.Path() + ": ") << e.equation->Index() << "  " << e.equation->Name()
          << e.equation->Suffix() << "  [group " << e.equation->Group() << "]  "
          << Infix(m, e.begin, e.end).All() << " = 0\n";
    }
    for (const auto& c : m.Conditionals())
      out << "  " << (m.Path().empty() ? "" : m.Path() + ": ") << "IF " << c.label << " (level " << c.level
          << ", from " << c.first << "): " << Infix(m, c.begin, c.end).All() << "\n";
  }
  out << "\nCounts: " << run.Containers().front().counted << " equations, " << top.m_nonZeroTotal << " non-zeros\n";
}
