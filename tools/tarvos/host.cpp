#include "host.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {
constexpr int kMaxRounds = 8;

std::string Upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

double ParseReal(const std::string& path, const std::string& v) {
  char* end = nullptr;
  errno = 0;
  double x = std::strtod(v.c_str(), &end);
  if (v.empty() || *end || errno == ERANGE || !std::isfinite(x)) throw UsageError(path + " takes a real number, not \"" + v + "\"");
  return x;
}

int ParseInt(const std::string& path, const std::string& v) {
  char* end = nullptr;
  errno = 0;
  long x = std::strtol(v.c_str(), &end, 10);
  if (v.empty() || *end || errno == ERANGE || x < INT32_MIN || x > INT32_MAX)
    throw UsageError(path + " takes an integer, not \"" + v + "\"");
  return static_cast<int>(x);
}

bool ParseLogical(const std::string& path, const std::string& v) {
  std::string u = Upper(v);
  if (u == "TRUE" || u == "YES" || u == "1") return true;
  if (u == "FALSE" || u == "NO" || u == "0") return false;
  throw UsageError(path + " takes true or false, not \"" + v + "\"");
}

VQ_SpecType ParseSpec(const std::string& path, const std::string& v) {
  for (VQ_SpecType s : {VQ_SPEC_FREE, VQ_SPEC_INITIAL, VQ_SPEC_FIXED, VQ_SPEC_RATEINITIAL})
    if (WVValue::CompareCI(v.c_str(), VQ_SpecName(s)) == 0 || v == std::to_string(static_cast<int>(s))) return s;
  throw UsageError(path + ".SPEC takes Free, Initial, Fixed or RateInitial, not \"" + v + "\"");
}
}  // namespace

ModelLibrary::ModelLibrary(const std::string& path) : m_handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  if (!m_handle) throw UsageError(std::string("cannot load ") + path + ": " + dlerror());
}

ModelLibrary::~ModelLibrary() { dlclose(m_handle); }

void* ModelLibrary::Symbol(const std::string& name) const { return dlsym(m_handle, name.c_str()); }

std::vector<std::string> ModelLibrary::ContainerNames() const {
  using Names = const char* const* (*)(int*);
  auto names = reinterpret_cast<Names>(Symbol("TarvosContainerNames"));
  if (!names) throw UsageError("the library has no container registry");
  int n = 0;
  const char* const* list = names(&n);
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i)
    if (Symbol(std::string(list[i]) + "Factory")) out.emplace_back(list[i]);
  return out;
}

VQ_Container* ModelLibrary::Create(const std::string& name) const {
  using Factory = VQ_Container* (*)();
  auto factory = reinterpret_cast<Factory>(Symbol(name + "Factory"));
  if (!factory) throw UsageError("unknown container " + name);
  VQ_Container* c = factory();
  if (!c) throw std::runtime_error("the factory of " + name + " returned no object");
  return c;
}

HostRun::HostRun(VQ_Container* top, RunOptions options) : m_top(dynamic_cast<VQ_ModelType*>(top)), m_options(std::move(options)) {
  if (!m_top) {
    if (top) top->Release();
    throw std::runtime_error("the factory returned an object that is not a model");
  }
  if (m_options.haveComponents) {
    VQ_COMPONENTLISTNAME* list = m_top->ComponentListOf();
    if (!list) throw UsageError(m_top->TypeName() + " has no component list");
    list->SetComponents(m_options.components);
  }
}

HostRun::~HostRun() {
  m_top->Release();
  vq_runtime::ResetSimulation();  // the globals and structures of this run go with it
}

// Holder first, then what it holds, depth first in registration order.
void HostRun::Collect() {
  m_driven.clear();
  std::vector<VQ_Type*> stack{m_top};
  while (!stack.empty()) {
    VQ_Type* t = stack.back();
    stack.pop_back();
    if (auto* m = dynamic_cast<VQ_ModelType*>(t)) m_driven.push_back({m});
    std::vector<VQ_Type*> children;
    t->Children(children);
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
  }
}

// A sub-model or port whose own list is empty takes the list of the nearest holder that has one.
// The walk is holder first, so a list passes down any depth in one sweep.
void HostRun::InheritComponentLists() {
  for (auto& d : m_driven) {
    VQ_COMPONENTLISTNAME* own = d.model == m_top ? nullptr : d.model->ComponentListOf();
    if (!own || own->Components().v().SetSize() > 0) continue;
    for (VQ_Container* h = d.model->Owner(); h; h = h->Owner()) {
      auto* holder = dynamic_cast<VQ_ModelType*>(h);
      VQ_COMPONENTLISTNAME* list = holder ? holder->ComponentListOf() : nullptr;
      if (!list) continue;
      if (list->Components().v().SetSize() > 0) own->Components().SetMembers(list->Components().v());
      break;
    }
  }
}

VQ_Type* HostRun::Resolve(const std::string& path, std::string& attribute, bool& missingElement) const {
  static const char* const kAttributes[] = {"VALUE", "SPEC", "LOWER", "UPPER"};
  missingElement = false;
  attribute.clear();
  VQ_Type* cur = m_top;
  std::vector<std::string> parts = Split(path, '.');
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::string part = parts[i];
    if (part.empty()) throw UsageError("bad member path " + path);
    if (i + 1 == parts.size() && i > 0 && dynamic_cast<VQ_VarParam*>(cur)) {
      for (const char* a : kAttributes)
        if (Upper(part) == a) {
          attribute = a;
          return cur;
        }
    }
    std::string name = part;
    std::vector<std::string> indices;
    auto open = part.find('(');
    if (open != std::string::npos) {
      if (part.back() != ')') throw UsageError("bad member path " + path);
      name = part.substr(0, open);
      indices = Split(part.substr(open + 1, part.size() - open - 2), ',');
    }
    VQ_Type* next = cur->Child(name.c_str());
    if (!next) throw UsageError("unknown member " + name + " in " + path);
    next = next->Resolved();  // a handle stands for its target
    if (!indices.empty()) {
      if (!dynamic_cast<VQ_Matrix*>(next)) throw UsageError(name + " in " + path + " is no array");
      VQ_Type* element = next->FindElement(indices);
      if (!element) {
        missingElement = true;
        return nullptr;
      }
      next = element;
    }
    cur = next;
  }
  return cur;
}

void HostRun::Apply(UserSetting& s, VQ_Type& target, const std::string& attribute) {
  vq_runtime::VQ_UserAssignment user;
  const std::string& v = s.value;
  VQ_AssignStatus status = VQ_ASSIGN_BADVALUE;
  auto send = [&](auto&& receiver, auto value) {
    VQ_Value record(value, 0u, 0u, 0);
    status = receiver.Assign(&record);
  };
  auto* var = dynamic_cast<VQ_REALVARIABLE*>(&target);
  if (attribute == "SPEC") {
    auto* variable = dynamic_cast<VQ_Variable*>(&target);
    if (!variable) throw UsageError(s.path + ": only a variable has a specification");
    send(variable->SPEC(), ParseSpec(s.path, v));
  } else if (attribute == "LOWER" || attribute == "UPPER") {
    if (!var) throw UsageError(s.path + ": only a real variable has bounds");
    send(attribute == "LOWER" ? var->LOWER() : var->UPPER(), ParseReal(s.path, v));
  } else if (var) {
    send(var->VALUE(), ParseReal(s.path, v));
  } else if (auto* rp = dynamic_cast<VQ_REALPARAMETER*>(&target)) {
    send(rp->VALUE(), ParseReal(s.path, v));
  } else if (auto* ip = dynamic_cast<VQ_INTEGERPARAMETER*>(&target)) {
    send(ip->VALUE(), ParseInt(s.path, v));
  } else if (auto* lp = dynamic_cast<VQ_LOGICALPARAMETER*>(&target)) {
    send(lp->VALUE(), ParseLogical(s.path, v));
  } else if (auto* sp = dynamic_cast<VQ_STRINGPARAMETER*>(&target)) {
    send(sp->VALUE(), v.c_str());
    if (status == VQ_ASSIGN_BADVALUE) throw UsageError("\"" + v + "\" is not a valid value of " + s.path);
  } else if (auto* set = dynamic_cast<VQ_Set*>(&target)) {
    // The members go in as one set text, which the runtime reads in one pass.
    std::string text;
    if (!v.empty())
      for (const auto& m : Split(v, ',')) {
        if (m.find('"') != std::string::npos) throw UsageError(s.path + ": a member may not hold a double quote");
        text += set->IsTextSet() ? m : std::to_string(ParseInt(s.path, m));
        text += '"';
      }
    if (set->IsTextSet()) send(set->VALUE(), static_cast<const WVValue&>(VQ_StrSetValue(text.c_str())));
    else send(set->VALUE(), static_cast<const WVValue&>(VQ_IntSetValue(text.c_str())));
  } else {
    throw UsageError(s.path + " is a " + target.KindName() + ", which takes no value");
  }
  if (status != VQ_ASSIGN_OK) throw UsageError("cannot set " + s.path + " to \"" + v + "\"");
  s.applied = true;
}

bool HostRun::ApplySettings() {
  bool pending = false;
  for (auto& s : m_options.settings) {
    if (s.applied) continue;
    std::string attribute;
    bool missing = false;
    VQ_Type* target = Resolve(s.path, attribute, missing);
    if (missing) {
      pending = true;
      continue;
    }
    Apply(s, *target, attribute);
  }
  return pending;
}

void HostRun::Run() {
  Assign();
  Count();
  Build();
}

void HostRun::Assign() {
  Collect();
  InheritComponentLists();
  for (auto& d : m_driven) d.model->SetDims();
  bool pending = false;
  for (int round = 0; round < kMaxRounds; ++round) {
    vq_runtime::BeginRound();
    pending = ApplySettings();
    // A holder's assignments may drop a sub-model that comes later in the walk: hold every one
    // that lives on its own (array elements; a member held by value lives with its holder) for
    // the round, and skip those that are gone.
    std::vector<VQ_ModelType*> seen, held;
    for (auto& d : m_driven) {
      seen.push_back(d.model);
      if (d.model->RefCount() > 0) {
        d.model->AddRef();
        held.push_back(d.model);
      }
    }
    for (VQ_ModelType* m : seen)
      if (!m->IsAbsent()) m->ExecuteAssignments(1, 0);
    Collect();
    bool same = m_driven.size() == seen.size();
    for (std::size_t i = 0; same && i < m_driven.size(); ++i) same = m_driven[i].model == seen[i];
    for (VQ_ModelType* m : held) m->Release();
    if (!same) {
      InheritComponentLists();
      for (auto& d : m_driven) d.model->SetDims();
    }
    if (same && !pending) break;
  }
  pending = ApplySettings();
  if (pending)
    for (auto& s : m_options.settings)
      if (!s.applied) throw UsageError("no such element: " + s.path);
}

void HostRun::Count() {
  for (auto& d : m_driven) d.counted = d.model->SetUpEquations();
}

void HostRun::Build() {
  m_patterns.assign(m_driven.size(), {});
  for (std::size_t i = 0; i < m_driven.size(); ++i) {
    Driven& d = m_driven[i];
    std::size_t n = static_cast<std::size_t>(std::max(d.model->m_nonZeroTotal, 0));
    m_patterns[i].assign(2 * n + 2, 0);
    int* p = m_patterns[i].data();
    int* q = p + n + 1;
    d.model->SetPatternLimits(p + n, q + n);
    int* start = p;
    d.built = d.model->JacPattern(p, q, nullptr);
    d.patternEntries = p - start;
  }
}

std::vector<std::string> HostRun::Errors() const {
  std::vector<std::string> out;
  for (const auto& d : m_driven) {
    std::string where = d.model->Path().empty() ? d.model->TypeName() : d.model->Path();
    for (const auto& e : d.model->Errors()) out.push_back(where + ": " + e);
    if (d.counted < 0 || d.built < 0) {
      if (d.model->Errors().empty()) out.push_back(where + ": equations could not be set up");
    } else if (d.counted != d.built) {
      out.push_back(where + ": counted " + std::to_string(d.counted) + " equations but built " + std::to_string(d.built));
    }
  }
  return out;
}
