#include "host.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <new>
#include <set>
#include <string_view>
#include <type_traits>
#include <unordered_set>

#include "option_reads.h"
#include "vq_dimensions.h"

namespace {
constexpr int kMaxRounds = 8;
constexpr const char* kDefaultList = "Default";  // the name of the list --components gives

using user_text::Offered;
using user_text::Split;
using user_text::Upper;
using user_text::kOffered;

// The value checks below give the line that refuses a value, "" (or none) where they take it: a
// run of thousands of bad values pays for their lines, not for an unwinding each.
std::string LogicalRefusal(const std::string& path, const std::string& v, bool& value) {
  std::string u = Upper(v);
  if (u == "TRUE" || u == "YES" || u == "1" || u == "FALSE" || u == "NO" || u == "0") {
    value = u == "TRUE" || u == "YES" || u == "1";
    return "";
  }
  return path + " takes True, False, Yes, No, 1 or 0, not " + user_text::Quoted(v);
}

// The clause that offers the name nearest to a mistyped one, where one is near; searched for only
// when a line asks for it.
std::function<std::string()> NearestLater(std::string given, std::vector<std::string> names, const char* what = "name") {
  return [given = std::move(given), names = std::move(names), what] { return user_text::NearestName(given, names, what); };
}
// The same for a value, which the line shows in double quotes.
std::function<std::string()> NearestValueLater(std::string value, std::vector<std::string> valid) {
  return [value = std::move(value), valid = std::move(valid)] {
    const std::string near = user_text::Nearest(value, valid);
    return near.empty() ? "" : "; the nearest valid value is " + user_text::Quoted(near);
  };
}

// A parameter's type may hold its value to bounds (an integer with a lower bound, a real parameter
// with both), which it gives as its defaults of LOWER and UPPER: a value the user sets outside them
// is refused, as a host refuses it. A bound the type does not give (a plain real parameter's
// -1e35) holds nothing back. The value shows as the user wrote it, the bound as the type gives it.
template <class Parameter, class Number>
std::string BoundRefusal(const std::string& member, const std::string& text, const Parameter& p, Number value) {
  auto shown = [](auto bound) {
    if constexpr (std::is_same_v<decltype(bound), double>) return VQ_RealText(bound);
    else return std::to_string(bound);
  };
  if (p.VQ_DefaultLOWER() && value < p.Lower())
    return member + ": " + user_text::Shown(text) + " is below its lower bound " + shown(p.Lower());
  if (p.VQ_DefaultUPPER() && value > p.Upper())
    return member + ": " + user_text::Shown(text) + " is above its upper bound " + shown(p.Upper());
  return "";
}

std::optional<NearLine> SpecRefusal(const std::string& member, const std::string& v, VQ_SpecType& spec) {
  std::vector<std::string> names;
  for (VQ_SpecType s : {VQ_SPEC_FREE, VQ_SPEC_INITIAL, VQ_SPEC_FIXED, VQ_SPEC_RATEINITIAL}) {
    if (WVValue::CompareCI(v.c_str(), VQ_SpecName(s)) == 0 || v == std::to_string(static_cast<int>(s))) {
      spec = s;
      return std::nullopt;
    }
    names.emplace_back(VQ_SpecName(s));
  }
  return NearLine(member + ".SPEC takes Free, Initial, Fixed or RateInitial, not " + user_text::Quoted(v),
                  NearestValueLater(v, std::move(names)));
}
// Where a member's valid values are the components of the list its model reads, a value that is
// none of them must be one: the flag that gives the list, "..." for those it gives already.
std::string MustBeAComponent(const std::string& value, const VQ_Type* member, const WVValue& valid) {
  VQ_Container* owner = member ? member->Owner() : nullptr;
  VQ_ModelType* model = owner ? owner->AsModel() : nullptr;
  VQ_COMPONENTLISTNAME* list = model ? model->ComponentListOf() : nullptr;
  if (!list) return "";
  const WVValue& components = list->Components().v();
  if (components.SetSize() != valid.SetSize()) return "";
  for (int i = 0; i < valid.SetSize(); ++i)
    if (std::string_view(components.String(i)) != valid.String(i)) return "";
  if (!user_text::NamesRefusal("", {value}).empty()) return "";  // a name no component could have is no component to add
  const char* given = list->v().v();
  const std::string name = given ? given : "";
  const std::string flag = name == "Default" ? "--components " : "--component-list " + name + "=";
  return std::string(valid.SetSize() == 1 ? ", the component" : ", the components") + " of the list: it needs " + value +
         " as a component (" + flag + "...," + value + ")";
}

// A text option's refusal, with the values it would take.
NearLine NotValid(const std::string& value, const std::string& path, const WVValue* valid, const VQ_Type* member) {
  std::string line = user_text::Quoted(value) + " is not a valid value of " + path;
  const std::size_t n = valid ? static_cast<std::size_t>(valid->SetSize()) : 0;
  if (n == 0) return NearLine(line);
  std::vector<std::string> shown, names;
  for (std::size_t i = 0; i < n; ++i) {
    names.emplace_back(valid->String(static_cast<int>(i)));
    if (i < kOffered) shown.push_back(user_text::Quoted(names.back()));
  }
  // The one valid value is named already: it is no nearer for being named again.
  if (n == 1) return NearLine(line + "; its valid value is " + shown.front() + MustBeAComponent(value, member, *valid));
  return NearLine(line + "; its valid values are " + Offered(shown, n) + MustBeAComponent(value, member, *valid),
                  NearestValueLater(value, std::move(names)));
}


// The clause that offers the member of a container nearest to a mistyped name, among those `keep`
// takes: the names are made only when a line shown asks for it, since thousands of refused members
// of one holder would each copy them all. What holds the container in place is kept while the line
// may ask, and a line leaves the rounds whole (HostRun::Assign).
template <class Keep>
std::function<std::string()> NearestMemberLater(std::string given, VQ_Container& holder, Keep keep, const char* what) {
  KeptTarget kept;
  kept.Reset(&holder);
  return [given = std::move(given), container = &holder, kept = std::move(kept), keep, what] {
    std::vector<std::string> names;
    for (VQ_Type* p : container->Properties())
      if (keep(p)) names.emplace_back(p->Name().view());
    return user_text::NearestName(given, names, what);
  };
}

// The line that refuses `name` beneath an object, its beginning given: what a path may name there,
// a container's members (a structure reference's are its structure's), a variable's or a
// parameter's attributes, and the one of them nearest to the name.
NearLine Beneath(const std::string& line, VQ_Type& holder, const std::string& shown, const std::string& name) {
  std::vector<std::string> names;
  std::size_t total = 0;
  const char* what = "attribute";
  std::function<std::string()> near;
  VQ_Type* at = &holder;
  if (auto* reference = dynamic_cast<VQ_GlobalStructureRefBase*>(at)) at = reference->Dereference();
  if (auto* container = dynamic_cast<VQ_Container*>(at)) {
    what = "member";
    // The line shows the first few; the nearest is sought among all of them where it is shown.
    const std::vector<VQ_Type*>& members = container->Properties();
    for (std::size_t k = 0; k < members.size() && k < kOffered; ++k) names.emplace_back(members[k]->Name().view());
    total = members.size();
    if (total) near = NearestMemberLater(name, *container, [](const VQ_Type*) { return true; }, "name");
  } else {
    if (dynamic_cast<VQ_REALVARIABLE*>(at)) names = {"VALUE", "SPEC", "LOWER", "UPPER"};
    else if (dynamic_cast<VQ_Variable*>(at)) names = {"VALUE", "SPEC"};
    else if (dynamic_cast<VQ_VarParam*>(at)) names = {"VALUE"};
    total = names.size();
    if (total) near = NearestLater(name, names);
  }
  if (total == 0) return NearLine(line);
  return NearLine(line + "; " + shown + " has the " + what + (total == 1 ? " " : "s ") + Offered(names, total),
                  std::move(near));
}

// The line for a name indexed as an array that is none: the holder's array nearest to the name,
// its own or one a bound handle views (an unbound one is not bound for a line).
NearLine NotAnArray(const std::string& line, VQ_Type& holder, const std::string& name) {
  VQ_Type* at = &holder;
  if (auto* reference = dynamic_cast<VQ_GlobalStructureRefBase*>(at)) at = reference->Dereference();
  auto* container = dynamic_cast<VQ_Container*>(at);
  if (!container) return NearLine(line);
  return NearLine(line, NearestMemberLater(name, *container, [](VQ_Type* p) {
    VQ_Type* member = p;
    if (auto* external = dynamic_cast<VQ_ExternalBase*>(p)) member = external->IsBound() ? external->Resolved() : nullptr;
    return dynamic_cast<VQ_Matrix*>(member) != nullptr;
  }, "array"));
}

// The flags that lines of a run give for component options, "(--component-option NAME=VALUE)", and
// for the components of a list, "(--components VALUE)" and "(--component-list NAME=VALUE)".
// Lines that ask one option for different members each give only their own, and a user who gives
// two of them is told the option is given twice: each flag of a line shown asks instead for all
// that the run's lines ask of that option, in the order they ask. A leading "...," (what the
// option holds already) stays in front.
class OptionFlags {
 public:
  explicit OptionFlags(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
      Each(line, [&](const std::string& name, std::string_view value, std::size_t, std::size_t) {
        Asked& asked = m_asked[Upper(name)];
        for (std::string& member : Split(std::string(value), ',')) {
          if (member == kHeld) asked.held = true;
          else if (asked.folded.insert(Upper(member)).second) asked.members.push_back(std::move(member));
        }
      });
  }
  // The line with each of its flags asking for what the run's lines ask of the option.
  std::string Agreed(const std::string& line) const {
    std::string out;
    std::size_t from = 0;
    Each(line, [&](const std::string& name, std::string_view, std::size_t begin, std::size_t end) {
      const auto at = m_asked.find(Upper(name));
      if (at == m_asked.end()) return;  // a line of another run's
      const Asked& asked = at->second;
      out.append(line, from, begin - from);
      if (asked.held) out += std::string(kHeld) + (asked.members.empty() ? "" : ",");
      for (std::size_t k = 0; k < asked.members.size(); ++k) out += (k ? "," : "") + asked.members[k];
      from = end;
    });
    return from ? out.append(line, from) : line;
  }

 private:
  static constexpr std::string_view kFlag = "(--component", kHeld = "...";
  // The flags' beginnings after kFlag; the list's components have no name before their value.
  static constexpr std::string_view kNamed[] = {"-option ", "-list "}, kComponents = "s ";
  struct Asked {
    bool held = false;
    std::vector<std::string> members;
    std::set<std::string> folded;  // the members in capitals: an option's members differ without regard to case
  };
  // Calls `flag` with each flag's option, its value and where the value begins and ends.
  template <class Flag>
  static void Each(const std::string& line, Flag&& flag) {
    for (std::size_t at = line.find(kFlag); at != std::string::npos; at = line.find(kFlag, at + 1)) {
      const std::size_t after = at + kFlag.size(), close = line.find(')', after);
      if (close == std::string::npos) continue;
      if (line.compare(after, kComponents.size(), kComponents) == 0) {
        const std::size_t value = after + kComponents.size();
        flag(std::string(kComponents), std::string_view(line).substr(value, close - value), value, close);
        continue;
      }
      for (std::string_view named : kNamed) {
        if (line.compare(after, named.size(), named) != 0) continue;
        const std::size_t name = after + named.size(), eq = line.find('=', name);
        if (eq == std::string::npos || eq > close || eq == name) break;
        // The kind of flag is part of the key: an option and a list may share a name.
        flag(std::string(named) + line.substr(name, eq - name), std::string_view(line).substr(eq + 1, close - eq - 1),
             eq + 1, close);
      }
    }
  }
  std::map<std::string, Asked> m_asked;  // by the kind of flag and its option or list, in capitals
};

// An array's element path as a user writes it: Y(NAME) for a text index, Y(N) for an integer one.
std::string ElementForm(const std::string& path, const VQ_Matrix& array) {
  std::string form = path + "(";
  for (int k = 0; k < std::max(array.Rank(), 1); ++k) {
    const VQ_Set* set = array.IndexSet(k);
    form += std::string(k ? "," : "") + (set && !set->IsTextSet() ? "N" : "NAME");
  }
  return form + ")";
}

std::string Where(const VQ_Type& m) { return vq_runtime::Shown(m); }

std::string RefusalLine(const VQ_RefusedRecord& r) {
  return r.model + ": statement " + std::to_string(r.n) + " assigns " + r.target + " " + r.value + ": " + r.reason;
}

// References to every driven model that lives on its own (array elements; a member held by value
// lives with its holder), taken before a step that may drop one (a holder's assignments, a user's
// set) and given back on every way out: a model dropped meanwhile stays readable, and absent.
class HeldWalk {
 public:
  explicit HeldWalk(const std::vector<Driven>& walk) {
    m_all.reserve(walk.size());
    m_held.reserve(walk.size());  // no allocation between an AddRef and its record
    for (const Driven& d : walk) {
      m_all.push_back(d.model);
      if (d.model->RefCount() > 0) {
        d.model->AddRef();
        m_held.push_back(d.model);
      }
    }
  }
  ~HeldWalk() {
    for (VQ_ModelType* m : m_held) m->Release();
  }
  HeldWalk(const HeldWalk&) = delete;
  HeldWalk& operator=(const HeldWalk&) = delete;
  // The models of the walk as it was when held, in its order.
  const std::vector<VQ_ModelType*>& Models() const { return m_all; }
  // Whether the walk is still these models, in this order.
  bool Same(const std::vector<Driven>& walk) const {
    if (walk.size() != m_all.size()) return false;
    for (std::size_t i = 0; i < walk.size(); ++i)
      if (walk[i].model != m_all[i]) return false;
    return true;
  }

 private:
  std::vector<VQ_ModelType*> m_all, m_held;
};

// A size rule met inside a container's pass (a loop, an array) names the container and the pass,
// the container once where the refusal already begins with it.
SizeRefused Refused(const VQ_Type& m, const char* pass, const std::length_error& e) {
  const std::string where = Where(m) + ": ";
  std::string_view what = e.what();
  if (what.starts_with(where)) what.remove_prefix(where.size());
  return SizeRefused(where + pass + ": " + std::string(what));
}

template <class F>
decltype(auto) Sized(const VQ_ModelType& m, const char* pass, F&& f) {
  try {
    return f();
  } catch (const SizeRefused&) {
    throw;
  } catch (const std::length_error& e) {
    throw Refused(m, pass, e);
  }
}

// A structure reference, told by its kind first: a type test across libraries compares type names,
// and a walk meets a million members.
VQ_GlobalStructureRefBase* AsReference(VQ_Type* t) {
  const char* kind = t->KindName();
  if (kind[0] != 's' || kind[1] != 't' || std::strcmp(kind, "structref") != 0) return nullptr;
  return dynamic_cast<VQ_GlobalStructureRefBase*>(t);
}

// Holder first, then what it holds, depth first in registration order, while `visit` says to go on.
template <class Visit>
void Walk(VQ_Type* top, Visit visit) {
  std::vector<VQ_Type*> stack{top};
  while (!stack.empty()) {
    VQ_Type* t = stack.back();
    stack.pop_back();
    if (!visit(t)) return;
    const std::size_t end = stack.size();
    t->Children(stack);
    std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(end), stack.end());
  }
}

// The dimensions of these models bound as one step: what all their arrays would hold is weighed
// before any element is made, and a refusal names the container whose array it meets.
void Dimension(const std::vector<VQ_ModelType*>& models) {
  VQ_Dimensioning dims;
  for (VQ_ModelType* m : models)
    if (!m->IsAbsent()) Sized(*m, "dimensions", [&] { dims.Bind(*m); });
  try {
    dims.Make();
  } catch (const std::length_error& e) {
    if (!dims.At()) throw;
    throw Refused(*dims.At(), "dimensions", e);
  }
}
}  // namespace


InputErrors::InputErrors(std::vector<std::string> lines) {
  m_lines.reserve(lines.size());
  for (auto& line : lines) Add(std::move(line));
}

void InputErrors::Add(std::string line) {
  m_lines.push_back(std::move(line));
  if (!m_seen.insert(m_lines.size() - 1).second) m_lines.pop_back();
}

void InputErrors::Add(const NearLine& line) {
  const bool shown = m_lines.size() < kShown;
  if (shown || m_shownBases.count(line.Base())) {
    if (shown) m_shownBases.insert(line.Base());
    Add(line.Whole());
  } else {
    m_lines.push_back(line.Base());
    if (!m_hiddenBases.insert(m_lines.size() - 1).second) m_lines.pop_back();
  }
}

std::vector<std::string> InputErrors::Lines() && {
  // The sets hold places in the lines: they go too.
  m_seen.clear();
  m_hiddenBases.clear();
  m_shownBases.clear();
  return std::exchange(m_lines, {});
}

void InputErrors::ThrowAny() const& {
  if (!m_lines.empty()) throw UsageErrors(m_lines);
}

void InputErrors::ThrowAny() && {
  if (!m_lines.empty()) throw UsageErrors(std::move(*this).Lines());
}

using user_text::ParseInt;
using user_text::ParseReal;

namespace {
// Whether a path names a file that is a shared object of this program's word size: one that the
// loader then cannot load met the machine (memory to map it, a library it needs), not the user.
bool SharedObjectFile(const std::string& path) {
  if (path.find('/') == std::string::npos) return false;  // a bare name is looked for, not opened
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  ElfW(Ehdr) header{};
  const bool whole = read(fd, &header, sizeof header) == static_cast<ssize_t>(sizeof header);
  close(fd);
  return whole && std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 &&
         header.e_ident[EI_CLASS] == (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) && header.e_type == ET_DYN;
}
}  // namespace

ModelLibrary::ModelLibrary(const std::string& path) : m_path(path) { Load(""); }

ModelLibrary::ModelLibrary(const std::vector<std::string>& places) {
  const std::string another = " (--library PATH names the model library to load)";
  // The first place that has the file (a bare name is the loader's to look for), else the first.
  const auto at = std::find_if(places.begin(), places.end(), [](const std::string& place) {
    return place.find('/') == std::string::npos || access(place.c_str(), F_OK) == 0;
  });
  if (at == places.end() && places.size() > 1) {
    // The loader would say so of the first place alone: the line names each.
    const std::string& first = places.front();
    std::string why = "cannot load " + first.substr(first.rfind('/') + 1) + ": it is at neither " + first;
    for (std::size_t k = 1; k < places.size(); ++k) why += " nor " + places[k];
    throw UsageError(why + another);
  }
  m_path = at == places.end() ? places.front() : *at;
  Load(another);
}

void ModelLibrary::Load(const std::string& hint) {
  m_handle = dlopen(m_path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (m_handle) return;
  // The path is the user's: where the loader's words repeat it, they show it as the line does.
  std::string said = dlerror();
  const std::string shown = user_text::Named(m_path);
  if (shown != m_path && said.starts_with(m_path + ": ")) said.replace(0, m_path.size(), shown);
  const std::string why = "cannot load " + shown + ": " + said + hint;
  if (SharedObjectFile(m_path)) throw std::runtime_error(why);
  throw UsageError(why);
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

std::string ModelLibrary::ContainerName(const std::string& name) const {
  const std::vector<std::string> names = ContainerNames();
  for (const auto& known : names)
    if (WVValue::CompareCI(known.c_str(), name.c_str()) == 0) return known;
  throw NearMiss(NearLine("unknown container " + user_text::Named(name) + " (tarvos list names them)",
                          NearestLater(name, names)));
}

std::string ModelLibrary::Identity() const {
  using Text = const char* (*)(const char*);
  auto text = reinterpret_cast<Text>(Symbol("TarvosVersionText"));
  const char* name = text ? text("ProductName") : nullptr;
  const char* version = text ? text("FileVersion") : nullptr;
  if (!name || !version) throw UsageError("the library exports no identity");
  return std::string(name) + " " + version;
}

VQ_Container* ModelLibrary::Create(const std::string& name) const {
  using Factory = VQ_Container* (*)();
  auto factory = reinterpret_cast<Factory>(Symbol(ContainerName(name) + "Factory"));
  VQ_Container* c = factory();
  if (!c) throw std::bad_alloc();  // a factory gives null when the runtime has no memory for it
  return c;
}

TopReference::~TopReference() {
  if (m_c) m_c->Release();
  vq_runtime::ResetSimulation();  // the globals and structures of this run go with it
}

HostRun::HostRun(VQ_Container* top, RunOptions options)
    : m_reference(top), m_top(dynamic_cast<VQ_ModelType*>(top)), m_options(std::move(options)),
      m_input(std::move(m_options.errors)) {
  if (!m_top) throw std::runtime_error("the factory returned an object that is not a model");
  if (!m_options.container.empty()) vq_runtime::NameTop(*m_top, m_options.container);
  // Paths are held with their indices spelled as element names spell them, so that every line
  // shows an index as it would read back, and two spellings of one index are one path.
  for (UserSetting& s : m_options.settings) s.path = user_text::PathSpelled(s.path);
  for (std::string& text : m_options.connections) text = user_text::PathSpelled(text);
  // A connection given again, its path in any letter case as --set reads one, is one connection:
  // pasted lines repeat their flags.
  std::set<std::string> seen;
  for (const std::string& text : m_options.connections)
    if (seen.insert(Upper(text)).second) m_connections.push_back({text});
  // The dimensions read the component list: a bad one ends the run here, with what came before.
  if (!m_input.Try([this] { SetComponentLists(); })) m_input.ThrowAny();
}

void HostRun::SetComponentLists() {
  const bool listGiven = m_options.haveComponents || !m_options.componentOptions.empty();
  // The list's name is the driver's, not a member --set takes: its record shows under the flag that
  // gave the list (the list "Default" by its name is the one --components gives).
  const char* flag = m_options.haveComponents ? "(--components)" : "(--component-option)";
  if (m_options.haveComponents) m_componentsFrom = "--components";
  for (const auto& [name, components] : m_options.componentLists) {
    if (WVValue::CompareCI(name.c_str(), kDefaultList) != 0) {
      vq_runtime::DefineComponentList(name, components);
    } else if (listGiven) {
      throw UsageError(std::string("--component-list ") + name + " names the list that --components and --component-option give");
    } else {
      // The list "Default" given by its name is the container's list, as --components gives it.
      m_options.components = components;
      m_options.haveComponents = true;
      flag = "(--components)";
      m_componentsFrom = "--component-list " + name;
    }
  }
  if (!m_options.haveComponents && m_options.componentOptions.empty()) return;
  VQ_COMPONENTLISTNAME* list = m_top->ComponentListOf();
  if (!list)
    throw UsageError(Where(*m_top) +
                     " has no component list: run it without --components, --component-option and --component-list " +
                     kDefaultList);
  list->SetComponents(m_options.components);
  // A value is a comma list of names, as the component list's own: each name one member.
  for (const auto& [name, value] : m_options.componentOptions) {
    m_input.Try([&, &name = name, &value = value] {
      const std::vector<std::string> names = user_text::SplitList(value);
      user_text::CheckNames("--component-option " + user_text::Named(name), names);
      std::string text;
      for (const auto& n : names) text += n + '"';
      list->SetOption(name, VQ_StrSetValue(text.c_str()));
    });
  }
  // The top container's list is one of the simulation's lists, under the name the host gives its
  // default list: a container that hands that name on hands on the list, options and all.
  vq_runtime::DefineComponentList(kDefaultList, m_options.components, list->Options());
  vq_runtime::VQ_UserAssignment user;
  user.ShowAs(*list, "", flag);
  VQ_Value record(kDefaultList, 0u, 0u, 0);
  list->Assign(&record);
}

// The models of the tree, in the walk's order but for the structures moved before their holders.
void HostRun::Collect() {
  // A stand-in shows beneath the first reference of the walk that reaches it, whichever reached
  // it first: the tree is the same whatever the order of the flags. One moved is walked again.
  std::unordered_set<const VQ_StructureType*> homed;
  // Only a structure held under a name is reached by several references: without one, no
  // reference is looked at (a type test on every member of the walk).
  const bool named = vq_runtime::AnyStructure();
  for (bool moved = true; moved;) {
    moved = false;
    homed.clear();
    m_driven.clear();
    m_walked = 0;
    Walk(m_top, [&](VQ_Type* t) {
      ++m_walked;
      if (VQ_ModelType* m = t->AsModel()) {
        m_driven.push_back({m});
      } else if (auto* reference = named ? AsReference(t) : nullptr) {
        VQ_StructureType* s = reference->Reached();
        if (s && s->IsStandIn() && homed.insert(s).second && s->Home() && s->Home() != reference) {
          s->MakeHome(*reference);
          moved = true;
        }
      }
      return true;
    });
  }
  // A structure that a reference reaches (the dummy a reference makes and holds) is driven just
  // before the reference's holder, whose assignments read the structure's values of that round.
  for (std::size_t k = 0; k < m_driven.size(); ++k) {
    auto* structure = dynamic_cast<VQ_StructureType*>(m_driven[k].model);
    VQ_Container* holder = structure ? structure->Owner() : nullptr;
    if (!holder) continue;
    const auto end = m_driven.begin() + static_cast<std::ptrdiff_t>(k);
    const auto at = std::find_if(m_driven.begin(), end, [&](const Driven& d) { return d.model == holder; });
    if (at != end) std::rotate(at, end, end + 1);
  }
}

// A sub-model or port given no list of its own (or one that took its holder's before) shares the
// list of the nearest holder that has one: its name, components and options, as one list object.
// The walk is holder first, so a list passes down any depth in one sweep.
void HostRun::InheritComponentLists() {
  for (auto& d : m_driven) {
    VQ_COMPONENTLISTNAME* own = d.model == m_top ? nullptr : d.model->ComponentListOf();
    if (!own || !(own->Blank() || own->Shared())) continue;
    for (VQ_Container* h = d.model->Owner(); h; h = h->Owner()) {
      VQ_ModelType* holder = h->AsModel();
      VQ_COMPONENTLISTNAME* list = holder ? holder->ComponentListOf() : nullptr;
      if (!list) continue;
      if (!list->Blank()) own->Share(*list);
      break;
    }
  }
}

VQ_Type* HostRun::Resolve(const std::string& path, std::string& attribute, bool& missingElement,
                          std::string* route) const {
  std::optional<NearLine> unknown;
  VQ_Type* found = Find(path, attribute, missingElement, unknown, route);
  if (unknown) throw NearMiss(std::move(*unknown));
  return found;
}

VQ_Type* HostRun::Find(const std::string& path, std::string& attribute, bool& missingElement,
                       std::optional<NearLine>& unknown, std::string* route) const {
  static const char* const kAttributes[] = {"VALUE", "SPEC", "LOWER", "UPPER"};
  missingElement = false;
  unknown.reset();
  attribute.clear();
  if (route) route->clear();
  VQ_Type* cur = m_top;
  std::vector<user_text::PathPart> parts;
  if (!user_text::ReadPath(path, parts)) throw UsageError("bad member path " + user_text::Named(path));
  bool throughReference = false;
  // The route is kept where the member's own path is another: through a structure reference, or
  // to a global, whose path is its name alone.
  auto reached = [&](std::size_t members) {
    if (route && !throughReference && !(members > 1 && !cur->Owner())) route->clear();
    return cur;
  };
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const user_text::PathPart& part = parts[i];
    if (part.text.empty()) throw UsageError("bad member path " + user_text::Named(path));
    if (i + 1 == parts.size() && i > 0 && !part.indexed && dynamic_cast<VQ_VarParam*>(cur)) {
      for (const char* a : kAttributes)
        if (Upper(std::string(part.name)) == a) {
          attribute = a;
          return reached(i);
        }
    }
    if (route && i > 0 && AsReference(cur)) throughReference = true;
    const std::string name(part.name);
    VQ_Type* next = cur->Child(name.c_str());
    const std::string in = name == path ? "" : " in " + user_text::Named(path);
    if (!next && m_waitForNames) {
      // Beneath a reference with no name yet the member is looked for in the structure it will
      // name, whoever names it: until the rounds are over it waits, as for an element.
      const auto* reference = AsReference(cur);
      if (reference && !*reference->String()) {
        missingElement = true;
        return nullptr;
      }
    }
    // Where part i begins in the path: its holder is the path before it, as the user wrote it.
    const std::size_t start = static_cast<std::size_t>(part.text.data() - path.data());
    if (!next) {
      // The line names what there is: the holder as the user wrote it, the top by its name.
      const std::string shown = i == 0 ? Where(*m_top) : path.substr(0, start - 1);
      // A path through an array goes on from one of its elements: the line gives the path's form
      // through an element (whose members may be made only in the rounds).
      if (auto* array = dynamic_cast<VQ_Matrix*>(cur)) {
        throw UsageError("unknown member " + user_text::Named(name) + in + "; " + shown + " is an array: an element's path is " +
                         ElementForm(shown, *array) + path.substr(start - 1));
      }
      unknown.emplace(Beneath("unknown member " + user_text::Named(name) + in, *cur, shown, name));
      return nullptr;
    }
    if (route) *route += (i ? "." : "") + std::string(next->Name().view());
    next = next->Resolved();  // a handle stands for its target
    // An array first: a type test across libraries compares type names, and most paths index arrays.
    if (part.indexed && !dynamic_cast<VQ_Matrix*>(next)) {
      if (dynamic_cast<VQ_MULTIPORT_BaseType*>(next)) {
        // A multiport's connections are the elements of its CONNECTION array.
        std::string fixed = path;
        fixed.replace(start, part.text.size(), name + ".CONNECTION" + std::string(part.text.substr(name.size())));
        throw UsageError(name + in + " is a multiport: a connection's path is " + fixed);
      }
      unknown.emplace(NotAnArray(name + in + " is no array", *cur, name));
      return nullptr;
    }
    if (part.indexed) {
      VQ_Type* element = next->FindElement(part.indices);
      if (!element) {
        missingElement = true;
        return nullptr;
      }
      if (route) {
        const std::string_view name = element->Name().view();
        *route += name.substr(std::min(name.find('('), name.size()));
      }
      next = element;
    }
    cur = next;
  }
  return reached(parts.size());
}

// One member (with one attribute) takes one value from the user: a second path to it, by the same
// text or through a handle, would silently drop one of the two. A --connect sets the port's flag,
// or the multiport's names, as a --set would; connections of one multiport add to one another.
HostRun::Claimed HostRun::TryClaim(const Claimant& who, const VQ_Type& target, const std::string& attribute,
                                   std::string& refusal) {
  const ClaimKey key{&target, attribute.empty() ? "VALUE" : attribute};
  auto [it, fresh] = m_claimed.emplace(key, who);
  if (fresh) {
    m_claimsOf[who.setting ? static_cast<const void*>(who.setting) : who.connection].push_back(key);
    return Claimed::kFree;
  }
  const Claimant& held = it->second;
  if (who.setting ? held.setting == who.setting : !held.setting) return Claimed::kFree;  // the same setting made again
  // The same value is the same text: what the user wrote twice alike is one setting. Text is the
  // one rule every kind of member agrees on: 1 and 1.0 are one real, but an integer takes only 1.
  if (who.setting && held.setting && who.setting->value == held.setting->value) return Claimed::kSame;
  auto name = [](const Claimant& c) { return c.setting ? "--set " + c.setting->path : "--connect " + c.connect; };
  // Two settings are named in one order whichever the user gave first: the refusal is the same.
  const auto later = [](const UserSetting& a, const UserSetting& b) {
    const std::string x = Upper(a.path), y = Upper(b.path);
    return x != y ? x > y : a.path > b.path;
  };
  const bool swap = who.setting && held.setting && later(*held.setting, *who.setting);
  const Claimant& second = swap ? held : who;
  const Claimant& first = swap ? who : held;
  if (second.setting && first.setting && Upper(first.setting->path) == Upper(second.setting->path))
    refusal = name(second) + " is given twice";
  else
    refusal = name(second) + " sets the same member as " + name(first);
  return Claimed::kRefused;
}

void HostRun::Claim(const Claimant& who, const VQ_Type& target, const std::string& attribute) {
  std::string refusal;
  if (TryClaim(who, target, attribute, refusal) == Claimed::kRefused) throw UsageError(refusal);
}

void HostRun::Unclaim(const void* who) {
  const auto at = m_claimsOf.find(who);
  if (at == m_claimsOf.end()) return;
  for (const ClaimKey& key : at->second) {
    const auto claim = m_claimed.find(key);
    // Connections of one multiport share its names' claim: the first one holds it for all.
    if (claim != m_claimed.end() && (claim->second.setting == who || claim->second.connection == who))
      m_claimed.erase(claim);
  }
  m_claimsOf.erase(at);
}

bool HostRun::Apply(UserSetting& s, VQ_Type& target, const std::string& attribute) {
  const std::string& v = s.value;
  const std::string member = attribute.empty() ? s.path : s.path.substr(0, s.path.rfind('.'));
  auto refuse = [this](auto line) {
    // Thousands of lines may be kept: each holds its text, not the room it was built in.
    if constexpr (std::is_same_v<decltype(line), std::string>) line.shrink_to_fit();
    m_input.Add(std::move(line));
    return false;
  };
  if (auto* set = dynamic_cast<VQ_Set*>(&target); set && set->IsInternalIndexSet())
    return refuse(member + " is an internal index set: its container gives it its members");
  std::string line;
  const Claimed claimed = TryClaim({&s, {}}, target, attribute, line);
  if (claimed == Claimed::kRefused) return refuse(std::move(line));
  s.again = claimed == Claimed::kSame;
  if (s.again) {  // the member holds this value already, by the setting that claimed it
    s.applied = true;
    s.target.Reset(&target);
    return true;
  }
  vq_runtime::VQ_UserAssignment user;
  // The record names the member by the route the user took where its own path is another: a
  // global's is its name alone, and a structure's runs through the reference it shows beneath,
  // which need not be the one the user went through. One setting is then one record, wherever
  // the structure moves.
  if (member.find('.') != std::string::npos) {
    std::string routeAttribute, route;
    bool missing = false;
    if (Resolve(s.path, routeAttribute, missing, &route) == &target && !route.empty()) user.ShowAs(target, route);
  }
  VQ_AssignStatus status = VQ_ASSIGN_BADVALUE;
  auto send = [&](auto&& receiver, auto value) {
    VQ_Value record(value, 0u, 0u, 0);
    status = receiver.Assign(&record);
  };
  double x = 0;
  int i = 0;
  auto* var = dynamic_cast<VQ_REALVARIABLE*>(&target);
  if (attribute == "SPEC") {
    auto* variable = dynamic_cast<VQ_Variable*>(&target);
    if (!variable) return refuse(s.path + ": only a variable has a specification");
    VQ_SpecType spec = VQ_SPEC_FREE;
    if (auto no = SpecRefusal(member, v, spec)) return refuse(std::move(*no));
    send(variable->SPEC(), spec);
  } else if (attribute == "LOWER" || attribute == "UPPER") {
    if (!var) return refuse(s.path + ": only a real variable has bounds");
    if (line = user_text::RealRefusal(s.path, v, x); !line.empty()) return refuse(std::move(line));
    send(attribute == "LOWER" ? var->LOWER() : var->UPPER(), x);
  } else if (var) {
    if (line = user_text::RealRefusal(s.path, v, x); !line.empty()) return refuse(std::move(line));
    send(var->VALUE(), x);
  } else if (auto* rp = dynamic_cast<VQ_REALPARAMETER*>(&target)) {
    if (line = user_text::RealRefusal(s.path, v, x); line.empty()) line = BoundRefusal(member, v, *rp, x);
    if (!line.empty()) return refuse(std::move(line));
    send(rp->VALUE(), x);
  } else if (auto* ip = dynamic_cast<VQ_INTEGERPARAMETER*>(&target)) {
    if (line = user_text::IntRefusal(s.path, v, i); line.empty()) line = BoundRefusal(member, v, *ip, i);
    if (!line.empty()) return refuse(std::move(line));
    send(ip->VALUE(), i);
  } else if (auto* lp = dynamic_cast<VQ_LOGICALPARAMETER*>(&target)) {
    bool logical = false;
    if (line = LogicalRefusal(s.path, v, logical); !line.empty()) return refuse(std::move(line));
    send(lp->VALUE(), logical);
  } else if (auto* sp = dynamic_cast<VQ_STRINGPARAMETER*>(&target)) {
    send(sp->VALUE(), v.c_str());
    if (status == VQ_ASSIGN_BADVALUE) return refuse(NotValid(v, s.path, sp->ValidList(), sp));
  } else if (auto* list = dynamic_cast<VQ_COMPONENTLISTNAME*>(&target)) {
    // A component-list member names one of the simulation's lists: one the user never gave would
    // leave it without components.
    if (!vq_runtime::FindComponentList(v.c_str()))
      return refuse(s.path + ": no component list named " + user_text::Quoted(v) + " (give it with --component-list)");
    send(*list, v.c_str());
  } else if (auto* set = dynamic_cast<VQ_Set*>(&target)) {
    // The members go in as one set text, which the runtime reads in one pass; it would merge
    // members given twice, so they are refused here.
    std::vector<std::string> members = user_text::SplitList(v);
    if (!set->IsTextSet())
      for (auto& m : members) {
        if (line = user_text::IntRefusal(s.path, m, i); !line.empty()) return refuse(std::move(line));
        m = std::to_string(i);
      }
    if (line = user_text::NamesRefusal(s.path, members); !line.empty()) return refuse(std::move(line));
    std::string text;
    for (const auto& m : members) text += m + '"';
    if (set->IsTextSet()) send(set->VALUE(), static_cast<const WVValue&>(VQ_StrSetValue(text.c_str())));
    else send(set->VALUE(), static_cast<const WVValue&>(VQ_IntSetValue(text.c_str())));
  } else if (auto* array = dynamic_cast<VQ_Matrix*>(&target)) {
    return refuse(s.path + " is an array, which takes no value; an element's path is " + ElementForm(s.path, *array));
  } else {
    const std::string kind = target.KindName();
    const bool vowel = std::string_view("aeiou").find(kind.front()) != std::string_view::npos;
    return refuse(s.path + (vowel ? " is an " : " is a ") + kind + ", which takes no value");
  }
  // A value past a size rule ends the run as every refused size does, with the rule's line.
  if (status == VQ_ASSIGN_TOOLARGE)
    throw SizeRefused("cannot set " + s.path + " to " + user_text::Quoted(v) + ": " + user.Refusal());
  if (status != VQ_ASSIGN_OK) return refuse("cannot set " + s.path + " to " + user_text::Quoted(v));
  s.applied = true;
  s.target.Reset(&target);
  return true;
}

// A setting whose element an array dropped (or dropped and made again) after it was applied has
// lost its value: it waits for the element again, as before its first application. So does a
// connection.
bool HostRun::RecheckSettings() {
  auto lose = [this](auto& given, auto&& find) {
    bool lost = false;
    for (auto& g : given) {
      if (!g.applied) continue;
      bool missing = false;
      VQ_Type* target = find(g, missing);
      if (!missing && target == g.target.get()) continue;
      g.applied = false;
      g.dropped = true;
      g.target.Reset(nullptr);
      // What it claimed where it was is free again: it claims its new target when applied there.
      Unclaim(&g);
      lost = true;
    }
    return lost;
  };
  const bool settings = lose(m_options.settings, [this](const UserSetting& s, bool& missing) {
    std::string attribute;
    return Resolve(s.path, attribute, missing);
  });
  const bool connections = lose(m_connections, [this](const UserConnection& c, bool& missing) {
    std::string name;
    return ConnectionTarget(c.text, name, missing);
  });
  return settings || connections;
}

// A member the top container holds in place stays while the top does; a set may become one its
// container fills, a text option may get its valid list and a bound may meet the other, all in a round.
bool HostRun::Settled() const {
  const VQ_Containable* top = m_top;
  for (const auto& c : m_connections)
    if (!c.refused && (!c.applied || c.target.Held() != top)) return false;
  for (const auto& s : m_options.settings) {
    if (s.refused) continue;
    if (!s.applied || s.target.Held() != top) return false;
    if (dynamic_cast<const VQ_Set*>(s.target.get()) || dynamic_cast<const VQ_STRINGPARAMETER*>(s.target.get()))
      return false;
    std::string attribute;
    bool missing = false;
    Resolve(s.path, attribute, missing);
    if (attribute == "LOWER" || attribute == "UPPER") return false;
  }
  return true;
}

// At the end every setting must stand on its member: one whose element never came or went again,
// or one on a set that its container fills, would be lost without a word. Its lines join those the
// rounds met, and the run ends here with all of them.
void HostRun::VerifySettings() {
  for (const auto& c : m_connections) {
    if (c.refused) continue;
    if (!c.applied && c.dropped) m_input.Add("--connect " + c.text + ": the element was dropped after it was connected");
    else if (!c.applied) m_input.Add(NoSuchElement("--connect " + c.text + ": no such element", c.text));
  }
  std::set<const VQ_REALVARIABLE*> bounded;
  for (const auto& s : m_options.settings) {
    if (s.refused || s.again) continue;  // one given again is said of where it was first given
    if (!s.applied && s.dropped) {
      m_input.Add("--set " + s.path + ": the element was dropped after it was set");
      continue;
    }
    if (!s.applied) {
      m_input.Add(NoSuchElement("no such element: " + s.path, s.path));
      continue;
    }
    auto* set = dynamic_cast<VQ_Set*>(s.target.get());
    if (set && set->IsInternalIndexSet())
      m_input.Add(s.path + " is an internal index set: its container gives it its members");
    // An option whose valid list its container assigns (a stream class) holds the user's value to
    // that list once the list is there.
    const auto* text = dynamic_cast<const VQ_STRINGPARAMETER*>(s.target.get());
    const WVValue* valid = text ? text->ValidList() : nullptr;
    if (valid && !(*valid >= text->v())) m_input.Add(NotValid(s.value, s.path, valid, text));
    // A bound the user gives holds against the other as the variable ends: once for each variable.
    const auto* var = dynamic_cast<const VQ_REALVARIABLE*>(s.target.get());
    if (!var || var->Lower() <= var->Upper() || bounded.count(var)) continue;
    std::string attribute;
    bool missing = false;
    Resolve(s.path, attribute, missing);
    if (attribute != "LOWER" && attribute != "UPPER") continue;
    bounded.insert(var);
    m_input.Add(s.path.substr(0, s.path.rfind('.')) + ": the lower bound " + VQ_RealText(var->Lower()) +
                " is above the upper bound " + VQ_RealText(var->Upper()));
  }
  std::move(m_input).ThrowAny();  // the run ends with its lines
}

// What there is where a path's element is not: the first element on the path that is missing, and
// those its array has, as the user wrote the array's path.
NearLine HostRun::NoSuchElement(const std::string& line, const std::string& path) const try {
  std::vector<user_text::PathPart> parts;
  if (!user_text::ReadPath(path, parts)) return NearLine(line);
  for (const user_text::PathPart& part : parts) {
    if (!part.indexed) continue;
    const std::size_t open = static_cast<std::size_t>(part.text.data() - path.data()) + part.name.size();
    std::string attribute;
    bool missing = false;
    auto* array = dynamic_cast<VQ_Matrix*>(Resolve(path.substr(0, open), attribute, missing));
    if (missing || !array) return NearLine(line);
    Resolve(path.substr(0, open + part.text.size() - part.name.size()), attribute, missing);
    if (!missing) continue;
    const std::string shown = path.substr(0, open);
    const std::vector<VQ_Type*>& elements = array->Elements();
    if (elements.empty()) return NearLine(line + "; " + shown + " has no elements");
    // An element's indices as its name spells them, within their parentheses (an array's own name holds none).
    auto indices = [](const VQ_Type& element) {
      const std::string_view name = element.Name().view();
      const std::size_t from = std::min(name.find('('), name.size() - 1) + 1;
      return name.substr(from, name.size() - from - 1);
    };
    std::vector<std::string> names;
    for (std::size_t k = 0; k < elements.size() && k < kOffered; ++k)
      names.push_back(shown + "(" + std::string(indices(*elements[k])) + ")");
    // Elements are told apart by their indices, spelled as their names spell them: the nearest is
    // found among those, every one of them. The line is added as it is made, the array as it stands.
    auto near = [array, shown, indices, given = user_text::IndicesSpelled(part)] {
      std::vector<std::string> all;
      for (const VQ_Type* element : array->Elements()) all.emplace_back(indices(*element));
      const std::string nearest = user_text::Nearest(given, all);
      return nearest.empty() ? std::string() : "; the nearest name is " + shown + "(" + nearest + ")";
    };
    return NearLine(line + "; " + shown + (elements.size() == 1 ? " has the element " : " has the elements ") +
                        Offered(names, elements.size()),
                    near);
  }
  return NearLine(line);
} catch (const UsageError&) {
  return NearLine(line);  // the path's own fault is said where it was met
}

std::vector<std::string> HostRun::ReportedWarnings() const {
  std::vector<std::string> lines;
  std::size_t total = 0;
  // Components given that no model takes: a list no model of the run reads, not even a port's.
  if (!m_options.components.empty() && !vq_runtime::ComponentsRead()) {
    lines.push_back("no model of this run reads the components that " + m_componentsFrom + " gives");
    ++total;
  }
  total += Unread(lines);
  for (std::string& line : lines) line = "warning: " + line;
  return Counted(std::move(lines), total, "warning", false);
}

std::vector<std::string> HostRun::ReportedErrors(const std::vector<std::string>& errors) const {
  std::vector<std::string> lines;
  const std::size_t total = Unread(lines) + errors.size();
  const OptionFlags flags(errors);
  for (std::size_t k = 0; k < errors.size() && lines.size() < kMaxErrorLines; ++k) lines.push_back(flags.Agreed(errors[k]));
  return Counted(std::move(lines), total, "error", MoreThanNamed());
}

// The names of one kind that no model read make one line: a name alone keeps the nearest of those
// read, many are named up to a few and counted past them, so that the run's own lines still show
// beneath. 150,000 options no model reads are one line and a count.
std::size_t HostRun::Unread(std::vector<std::string>& lines) const {
  std::size_t count = 0;
  auto unread = [&](const std::string& what, const std::vector<const std::string*>& given,
                    const std::map<std::string, std::string>& read, const char* none, const char* left,
                    const std::string& of = "") {
    if (given.empty()) return;
    ++count;
    if (lines.size() >= kMaxErrorLines) return;
    std::vector<std::string> names;
    for (const auto& [key, known] : read)
      if (!left || WVValue::CompareCI(known.c_str(), left) != 0) names.push_back(known);
    std::vector<std::string> shown, nearest;
    for (std::size_t k = 0; k < given.size() && k < kOffered; ++k) {
      // Of many names, each is cut as a value is, so that the line stays one of bounded length.
      std::string name = user_text::Named(*given[k]);
      if (given.size() > 1 && name == *given[k]) name = user_text::Shown(name);
      shown.push_back(std::move(name));
      const std::string near = user_text::Nearest(*given[k], names);
      if (!near.empty()) nearest.push_back(given.size() == 1 ? near : near + " for " + shown.back());
    }
    // A run refused before its models were all made knows only what they had read by then.
    std::string line = "no model of this run " + std::string(m_made ? "reads" : "read") + " the " + what +
                       (given.size() == 1 ? " " : "s ") + Offered(shown, given.size()) + of +
                       (m_made ? "" : " before the run was refused") + "; they read " +
                       (names.empty() ? std::string(none) : Offered(names));
    if (!nearest.empty())
      line += (nearest.size() == 1 ? "; the nearest name is " : "; the nearest names are ") + Offered(nearest);
    lines.push_back(std::move(line));
  };
  const auto& options = vq_runtime::ComponentOptionsRead();
  std::vector<const std::string*> given;
  for (const auto& [name, value] : m_options.componentOptions)
    if (!options.count(Upper(name))) given.push_back(&name);
  unread("component option", given, options, "no component option", nullptr);
  // Of an option read for the names a model knows in it (the attributes of "POLY-ATT"), a member
  // none knows is said as an option no model reads is, with the nearest member read.
  const auto& members = vq_runtime::ComponentOptionMembersRead();
  for (const auto& [name, value] : m_options.componentOptions) {
    const auto read = members.find(vq_fold::Folded(name.c_str()));
    if (read == members.end()) continue;
    std::vector<std::string> unknown;
    for (std::string& member : user_text::SplitList(value))
      if (!read->second.count(vq_fold::Folded(member.c_str()))) unknown.push_back(std::move(member));
    given.clear();
    for (const std::string& member : unknown) given.push_back(&member);
    unread("value", given, read->second, "no value", nullptr, " of the component option " + user_text::Named(name));
  }
  // The default list is the one --components gives, which every run has: no name to offer.
  const auto& lists = vq_runtime::ComponentListsRead();
  given.clear();
  for (const auto& [name, components] : m_options.componentLists)
    if (WVValue::CompareCI(name.c_str(), kDefaultList) != 0 && !lists.count(vq_fold::Folded(name.c_str())))
      given.push_back(&name);
  unread("component list", given, lists, "no named component list", kDefaultList);
  return count;
}

// A bad setting is left out and the rounds go on, so that those on elements made later are checked
// too: the user fixes them all at once, when VerifySettings names every one.
bool HostRun::ApplySettings() {
  bool pending = false;
  // Names first: a member set through a structure reference lands on the structure the reference
  // names once this pass's names are given, whichever flag came first.
  std::vector<Named> named;
  std::vector<char> reference(m_options.settings.size(), 0);
  m_noReference.resize(m_options.settings.size());
  for (std::size_t k = 0; k < m_options.settings.size(); ++k) {
    UserSetting& s = m_options.settings[k];
    if (s.applied || s.refused || m_noReference[k]) continue;
    bool known = false;
    VQ_GlobalStructureRefBase* target = ReferenceAt(s.path, known);
    if (!target) {
      m_noReference[k] = known;  // what a whole path names stays what it is
      continue;
    }
    reference[k] = 1;
    const std::string before = target->ValueText();
    if (!Apply(s, *target, "")) s.refused = true;
    else if (!s.again) named.push_back({&s, before});
  }
  ReachNamed(named);
  named.clear();
  for (std::size_t k = 0; k < m_options.settings.size(); ++k) {
    UserSetting& s = m_options.settings[k];
    if (s.applied || s.refused || reference[k]) continue;
    bool refused = false;  // its line added already
    s.refused = !m_input.Try([&] {
      std::string attribute;
      bool missing = false;
      std::optional<NearLine> unknown;
      VQ_Type* target = Find(s.path, attribute, missing, unknown);
      if (unknown) {
        m_input.Add(*unknown);
        refused = true;
        return;
      }
      if (missing) {
        pending = true;
        return;
      }
      auto* reference = AsReference(target);
      const std::string before = reference ? reference->ValueText() : "";
      refused = !Apply(s, *target, attribute);
      if (!refused && reference && !s.again) named.push_back({&s, before});
    }) || refused;
  }
  ReachNamed(named);
  return pending;
}

// A path as Resolve reads it, up to a structure reference at its end; any path through one (whose
// reading would reach its structure), a bad path or one whose element is not made yet is none.
VQ_GlobalStructureRefBase* HostRun::ReferenceAt(const std::string& path, bool& known) const try {
  known = true;
  VQ_Type* cur = m_top;
  std::vector<user_text::PathPart> parts;
  if (!user_text::ReadPath(path, parts)) return nullptr;
  for (const user_text::PathPart& part : parts) {
    if (part.text.empty() || AsReference(cur)) return nullptr;
    VQ_Type* next = cur->Child(std::string(part.name).c_str());
    if (!next) return nullptr;
    next = next->Resolved();
    if (part.indexed) {
      if (!dynamic_cast<VQ_Matrix*>(next)) return nullptr;
      next = next->FindElement(part.indices);
      known = next != nullptr;
      if (!next) return nullptr;
    }
    cur = next;
  }
  return AsReference(cur);
} catch (const std::exception&) {
  known = false;
  return nullptr;  // Resolve meets the same fault and reports it
}

// A name is one structure of one class: a name that another reference holds as a structure of a
// class not on one line of derivation with its own is the user's mistake. The references named
// reach their structures in the tree's order, so which one is refused follows the tree, not the flags.
// A name refused is taken back, the reference left with the name it had, and the run goes on
// without it, so that it is one line among the others the run finds.
void HostRun::ReachNamed(const std::vector<Named>& named) {
  if (named.empty()) return;
  std::map<VQ_GlobalStructureRefBase*, const Named*> left;
  for (const Named& n : named) left.emplace(static_cast<VQ_GlobalStructureRefBase*>(n.setting->target.get()), &n);
  std::vector<std::pair<VQ_GlobalStructureRefBase*, const Named*>> order;
  Walk(m_top, [&](VQ_Type* t) {
    if (auto* reference = AsReference(t)) {
      if (auto at = left.find(reference); at != left.end()) {
        order.emplace_back(*at);
        left.erase(at);
      }
    }
    return !left.empty();
  });
  for (const Named& n : named)  // one the tree does not show (behind a handle), in the flags' order
    if (auto* reference = static_cast<VQ_GlobalStructureRefBase*>(n.setting->target.get()); left.count(reference))
      order.emplace_back(reference, &n);
  for (auto& [reference, n] : order) {
    UserSetting& s = *n->setting;
    if (m_input.Try([&, reference = reference] {
          try {
            reference->Dereference();
          } catch (const std::logic_error& e) {
            throw UsageError("--set " + s.path + ": " + e.what());
          }
        }))
      continue;
    reference->SetCurrentValue(n->before.c_str());
    s.applied = false;
    s.refused = true;
    s.target.Reset(nullptr);
    Unclaim(&s);
  }
}

// A structure reference of the top container that the user names is named before the dimensions
// are bound: they read the sets of the structure it names.
void HostRun::NameStructures() {
  std::vector<Named> named;
  for (auto& s : m_options.settings) {
    if (s.applied || s.path.find_first_of(".(") != std::string::npos) continue;
    std::string attribute;
    bool missing = false;
    std::optional<NearLine> unknown;
    VQ_Type* target = nullptr;
    try {
      target = Find(s.path, attribute, missing, unknown);
    } catch (const UsageError&) {
      continue;  // a bad path is reported with the other settings
    }
    auto* reference = missing || unknown ? nullptr : dynamic_cast<VQ_GlobalStructureRefBase*>(target);
    if (!reference) continue;
    const std::string before = reference->ValueText();
    if (!Apply(s, *target, attribute)) s.refused = true;
    else if (!s.again) named.push_back({&s, before});
  }
  // The dimensions read the structures named: a name refused is taken back before them.
  ReachNamed(named);
}

void HostRun::Run() {
  Assign();
  Count();
  Build();
}

void HostRun::Drive() {
  m_stopAtSize = true;
  // A statement's value refused for its size ends the run at that statement: nothing after it is
  // made, in its container or in those that follow it.
  struct Stop {
    Stop() { vq_runtime::StopAtSize(true); }
    ~Stop() { vq_runtime::StopAtSize(false); }
  };
  try {
    const Stop stop;
    Assign();
  } catch (const vq_runtime::VQ_SizeStop&) {
    throw SizeRefused(RefusalLine(vq_runtime::Refusals().back()));
  }
  // A value a container refused while assigning ends the run as a refused size does: what its
  // equations would meet follows from it.
  if (!m_assignErrors.empty()) throw SizeRefused(m_assignErrors.front());
  Count();
  Build();
}

void HostRun::StopAtRefusedSize() const {
  if (!m_stopAtSize) return;
  for (const auto& r : vq_runtime::Refusals())
    if (r.size) throw SizeRefused(RefusalLine(r));
}

// The port or multiport a --connect names, its path read as --set reads one: MULTIPORT(NAME)
// where the path's last part names a multiport (`STAGE(1).FON(X)`), else the port at the path.
// Null, with missingElement set, while an element on the path is not made yet.
VQ_Type* HostRun::ConnectionTarget(const std::string& text, std::string& name, bool& missingElement) const {
  name.clear();
  std::string attribute;
  std::vector<user_text::PathPart> parts;
  if (!user_text::ReadPath(text, parts))
    throw UsageError("--connect takes PORT or MULTIPORT(NAME), not " + user_text::Named(text));
  if (const user_text::PathPart& last = parts.back(); last.indexed) {
    const std::string head = text.substr(0, static_cast<std::size_t>(last.name.data() - text.data()) + last.name.size());
    VQ_Type* holder = Resolve(head, attribute, missingElement);
    if (missingElement) return nullptr;
    if (dynamic_cast<VQ_MULTIPORT_BaseType*>(holder) && attribute.empty()) {
      // A name is one index: more are a name with commas, which the name rule refuses.
      for (std::size_t k = 0; k < last.indices.size(); ++k) name += (k ? "," : "") + last.indices[k];
      user_text::CheckNames("--connect " + text, {name});
      return holder;
    }
    // An array's element is a path of its own; anything else given a name is no multiport.
    if (!dynamic_cast<VQ_Matrix*>(holder) || !attribute.empty())
      throw UsageError("--connect " + text + ": " + head + " is no multiport");
  }
  VQ_Type* target = Resolve(text, attribute, missingElement);
  if (missingElement) return nullptr;
  if (dynamic_cast<VQ_MULTIPORT_BaseType*>(target) && attribute.empty())
    throw UsageError("--connect " + text + ": a multiport takes MULTIPORT(NAME)");
  if (!dynamic_cast<VQ_PortType*>(target) || !attribute.empty())
    throw UsageError("--connect " + text + ": " + text + " is no port");
  return target;
}

// Each --connect whose port is there: a port's connected flag is the user's value, and a
// multiport's new connection port joins the tree, so it takes its holder's component list like
// any port. One on an element not made yet waits for it, as a --set does. Returns whether one waits.
bool HostRun::Connect() {
  // A multiport's connections are made together, in one change of its set: one at a time, each
  // would copy the set grown so far.
  struct Pending {
    VQ_MULTIPORT_BaseType* multiport;
    std::string name;
    const UserConnection* connection;
  };
  std::vector<Pending> pending;
  std::vector<std::pair<VQ_MULTIPORT_BaseType*, std::vector<std::string>>> names;
  auto connected = [this](VQ_Type* port, const UserConnection& c) {
    const std::string& text = c.text;
    auto* flag = port ? dynamic_cast<VQ_LOGICALPARAMETER*>(port->Child("CONNECTED")) : nullptr;
    if (!flag) throw UsageError("--connect " + text + ": the port has no connected flag");
    Claim(Claimant{nullptr, text, &c}, *flag, "");
    vq_runtime::VQ_UserAssignment user;
    VQ_Value record(true, 0u, 0u, 0);
    if (flag->VALUE().Assign(&record) != VQ_ASSIGN_OK) throw UsageError("cannot connect " + text);
  };
  bool waiting = false;
  for (UserConnection& c : m_connections) {
    if (c.applied || c.refused) continue;
    c.refused = !m_input.Try([&] {
      std::string name;
      bool missing = false;
      VQ_Type* target = ConnectionTarget(c.text, name, missing);
      if (missing) {
        waiting = true;
        return;
      }
      if (auto* multi = dynamic_cast<VQ_MULTIPORT_BaseType*>(target)) {
        Claim(Claimant{nullptr, c.text, &c}, multi->ConnectionSet(), "");
        auto at = std::find_if(names.begin(), names.end(), [&](const auto& n) { return n.first == multi; });
        if (at == names.end()) at = names.insert(names.end(), {multi, {}});
        at->second.push_back(name);
        pending.push_back({multi, name, &c});
      } else {
        connected(target, c);
      }
      c.applied = true;
      c.target.Reset(target);
    });
  }
  for (const auto& [multi, all] : names) {
    // The names are the user's: a set too large for their ports is a refused size, with its rule.
    vq_runtime::VQ_UserAssignment user;
    multi->Connect(all);
    if (!user.Refusal().empty()) throw SizeRefused("--connect " + multi->Path() + "(...): " + user.Refusal());
  }
  for (const Pending& p : pending) connected(p.multiport->FindConnectionPort(p.name.c_str()), *p.connection);
  return waiting;
}

// The walk found again after a step that made or dropped sub-models: the new ones take their
// holders' lists, and every one binds its dimensions against the tree as it now stands.
void HostRun::Redimension() {
  InheritComponentLists();
  {
    HeldWalk held(m_driven);
    Dimension(held.Models());
  }
  Collect();
}

// A refusal that offers a near name leaves the rounds as its whole line: the names it searches are
// read from the tree, which is then still there.
void HostRun::Assign() try {
  const unsigned long replaced = vq_runtime::StructureReplacements();
  Connect();
  NameStructures();
  Collect();
  InheritComponentLists();
  {
    // What has its dimensions is known by address: each walk stays held until all are bound, so
    // that no address comes back for a new model.
    std::deque<HeldWalk> held;
    std::set<VQ_ModelType*> sized;
    const std::vector<VQ_ModelType*>& walk = held.emplace_back(m_driven).Models();
    Dimension(walk);
    sized.insert(walk.begin(), walk.end());
    Collect();  // the tree as its dimensions made it, against which the first round is measured
    // A structure that a reference made while its holder's dimensions were bound joins the walk
    // only now: its own dimensions are bound before the first round.
    for (bool grew = true; grew;) {
      std::vector<VQ_ModelType*> joined;
      for (VQ_ModelType* m : held.emplace_back(m_driven).Models())
        if (sized.insert(m).second && !m->IsAbsent()) joined.push_back(m);
      Dimension(joined);
      grew = !joined.empty();
      if (grew) Collect();
    }
  }
  // A stand-in that gave way to one of a derived class leaves dimensions bound to its sets.
  if (vq_runtime::StructureReplacements() != replaced) Redimension();
  bool pending = false;
  for (int round = 0; round < kMaxRounds; ++round) {
    vq_runtime::BeginRound();
    std::size_t walked = 0;
    unsigned long detached = 0;
    std::size_t withdrawn = 0;
    bool same = true;
    const unsigned long replacements = vq_runtime::StructureReplacements();
    {
      // The walk is held from the user's settings on: a set the user gives (a multiport's names)
      // may drop a sub-model, and a holder's assignments one that comes later in the walk. Those
      // that are gone are skipped; the walk is found again once the round is over.
      HeldWalk held(m_driven);
      pending = Connect();
      if (ApplySettings()) pending = true;
      // A run already refused goes on only while a setting waits for what a round may make: the
      // rounds could name nothing more, and a large run would cost as much refused as made.
      if (!m_input.Empty() && !pending && Settled()) VerifySettings();
      // A round whose assignments made or dropped an element is run again: a statement that
      // addressed it before it was there takes effect in the next round.
      walked = m_walked;
      detached = VQ_Containable::Detachments();
      for (VQ_ModelType* m : held.Models())
        if (!m->IsAbsent())
          Sized(*m, "assignments", [&] {
            m->ExecuteAssignments(1, 0);
            // Its run is complete: the records it no longer sends are withdrawn, never between its passes.
            withdrawn += vq_runtime::WithdrawLapsed(*m);
          });
      StopAtRefusedSize();
      Collect();
      same = held.Same(m_driven);
    }
    if (RecheckSettings()) pending = true;
    if (vq_runtime::StructureReplacements() != replacements) same = false;
    if (!same) Redimension();
    // A withdrawn value may be one that statements read, as an element made or dropped may be.
    if (same && !pending && !withdrawn && m_walked == walked && VQ_Containable::Detachments() == detached) break;
  }
  {
    HeldWalk held(m_driven);
    m_waitForNames = false;  // what is still unnamed now stays so
    Connect();
    ApplySettings();
    Collect();
    if (!held.Same(m_driven)) Redimension();
  }
  RecheckSettings();
  VerifySettings();
  // References bind once the assignments are done, before the host asks for equations.
  for (const auto& d : m_driven)
    for (VQ_Type* member : d.model->Properties())
      if (member->RegisteredBy() == VQ_RegistrationForm::External)
        if (auto* external = dynamic_cast<VQ_ExternalBase*>(member)) external->BindToHolder();
  // What a container refused while assigning (a value it cannot take) outlives the counting,
  // which starts each container's error list afresh.
  m_assignErrors.clear();
  for (const auto& d : m_driven)
    for (const auto& e : d.model->Errors()) m_assignErrors.push_back(Where(*d.model) + ": " + e);
  m_made = true;
} catch (const NearMiss& e) {
  throw UsageError(e.what());
}

void HostRun::Count() {
  for (auto& d : m_driven)
    d.counted = Sized(*d.model, "counting equations", [&] {
      const int counted = d.model->SetUpEquations();
      d.model->RefuseOversizedPattern();
      return counted;
    });
}

void HostRun::Build() {
  m_patterns.assign(m_driven.size(), {});
  for (std::size_t i = 0; i < m_driven.size(); ++i) {
    Driven& d = m_driven[i];
    std::size_t n = static_cast<std::size_t>(std::max(d.model->m_nonZeroTotal, 0LL));
    m_patterns[i].assign(2 * n + 2, 0);
    int* p = m_patterns[i].data();
    int* q = p + n + 1;
    d.model->SetPatternLimits(p + n, q + n);
    int* start = p;
    d.built = Sized(*d.model, "building equations", [&] { return d.model->JacPattern(p, q, nullptr); });
    d.patternEntries = p - start;
  }
}

const Driven& HostRun::TopDriven() const {
  for (const Driven& d : m_driven)
    if (d.model == m_top) return d;
  throw std::logic_error("the top container is not in the walk");
}

std::vector<std::string> HostRun::Errors() const {
  std::vector<std::string> out;
  std::set<std::string> seen;
  auto add = [&](const std::string& line) {
    // Counting and building meet the same fault and both record it.
    if (seen.insert(line).second) out.push_back(line);
  };
  for (const auto& r : vq_runtime::Refusals()) add(RefusalLine(r));
  for (const auto& e : m_assignErrors) add(e);
  for (const auto& d : m_driven) {
    std::string where = Where(*d.model);
    for (const auto& e : d.model->Errors()) add(where + ": " + e);
    if (d.counted < 0 || d.built < 0) {
      if (d.model->Errors().empty()) add(where + ": equations could not be set up");
    } else if (d.counted != d.built) {
      add(where + ": counted " + std::to_string(d.counted) + " equations but built " + std::to_string(d.built));
    }
  }
  return out;
}

bool HostRun::MoreThanNamed() const {
  return std::any_of(m_driven.begin(), m_driven.end(), [](const Driven& d) { return d.model->MoreMissing(); });
}

std::vector<std::string> HostRun::Reported(const std::vector<std::string>& lines, const std::string& what,
                                           bool moreThanLines) {
  const auto end = lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), kMaxErrorLines));
  std::vector<std::string> shown(lines.begin(), end);
  return Counted(std::move(shown), lines.size(), what, moreThanLines);
}

std::vector<std::string> HostRun::Counted(std::vector<std::string> shown, std::size_t total, const std::string& what,
                                          bool moreThanLines) {
  if (total <= shown.size()) return shown;
  const std::size_t more = total - shown.size();
  // A container's line that says it named no more stands for one error at least: the count is then
  // the least there are.
  shown.push_back((moreThanLines ? "at least " : "") + std::to_string(more) + " more " + what + (more == 1 ? "" : "s") +
                  " not shown");
  return shown;
}
