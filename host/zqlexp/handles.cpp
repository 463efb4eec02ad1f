#include <cstring>
#include <sstream>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "option_reads.h"
#include "vq_handles.h"

#define VQ_INSTANTIATE_RUNTIME_HANDLES(T) \
  template class VQ_External<T>;          \
  template class VQ_Virtual<T>;
VQ_RUNTIME_HANDLE_TYPES(VQ_INSTANTIATE_RUNTIME_HANDLES)
#undef VQ_INSTANTIATE_RUNTIME_HANDLES

// Simulation-wide objects ----------------------------------------------------------------------

namespace vq_runtime {
bool g_componentsRead = false;

namespace {
std::vector<VQ_Type*> g_globals;  // one reference each
std::vector<std::pair<std::string, VQ_StructureType*>> g_structures;  // one reference each
// Where each structure lies in g_structures, by its name folded: a run may name thousands.
std::unordered_map<std::string, std::size_t> g_structureAt;
// By the folded name, so that many lists are defined and found in linear time.
std::unordered_map<std::string, VQ_NamedComponentList> g_componentLists;
// What the models looked up: a few names each, asked for once a round or so.
std::map<std::string, std::string> g_optionsRead, g_listsRead;
std::map<std::string, std::map<std::string, std::string>> g_optionMembersRead;
const VQ_Type* g_top = nullptr;  // the top container, shown by the name the host gave it
std::string g_topName;
unsigned int g_generation = 1;
unsigned long g_replacements = 0;

// The name the runtime gives a structure it registers: no record may rename it, and no one gave
// it, so the log shows no record of it (the name shows where the structure shows).
void Name(VQ_StructureType& structure, const char* name) {
  struct Unlogged {
    bool was = Logging();
    Unlogged() { SetLogging(false); }
    ~Unlogged() { SetLogging(was); }
  } unlogged;
  VQ_UserAssignment runtime;
  VQ_Value record(name, 0u, 0u, 0);
  structure.v().VALUE().Assign(&record);
}
}  // namespace

VQ_Type* FindGlobal(const char* name) {
  for (VQ_Type* g : g_globals)
    if (WVValue::CompareCI(g->Name().c_str(), name) == 0) return g;
  return nullptr;
}

void AddGlobal(VQ_Type& global) {
  if (FindGlobal(global.Name().c_str())) throw std::logic_error("a second global named " + global.Name());
  global.AddRef();
  g_globals.push_back(&global);
}

std::vector<VQ_Type*> Globals() { return g_globals; }

void RegisterStructure(const char* name, VQ_StructureType& structure) {
  if (!name || !*name) throw std::invalid_argument("a structure instance needs a name");
  if (FindStructure(name)) throw std::logic_error(std::string("a second structure named ") + name);
  structure.AddRef();
  // The instance's name is what a model hands on to its sub-models.
  Name(structure, name);
  g_structureAt.emplace(vq_fold::Folded(name), g_structures.size());
  g_structures.emplace_back(name, &structure);
}

void ReplaceStructure(const char* name, VQ_StructureType& structure) {
  auto at = g_structureAt.find(vq_fold::Folded(name));
  if (at == g_structureAt.end()) throw std::logic_error(std::string("no structure named ") + name + " to replace");
  VQ_StructureType*& held = g_structures[at->second].second;
  if (!held->IsStandIn()) throw std::logic_error(std::string("the structure named ") + name + " is not a stand-in");
  structure.AddRef();
  Name(structure, g_structures[at->second].first.c_str());
  VQ_StructureType* old = std::exchange(held, &structure);
  old->MarkReplaced();
  old->Release();
  ++g_replacements;
}

unsigned long StructureReplacements() { return g_replacements; }

bool AnyStructure() { return !g_structures.empty(); }

VQ_StructureType* FindStructure(const char* name) {
  auto at = g_structureAt.find(vq_fold::Folded(name));
  return at == g_structureAt.end() ? nullptr : g_structures[at->second].second;
}

void DefineComponentList(const std::string& name, const std::vector<std::string>& components,
                         const VQ_ComponentListOptions& options) {
  g_componentLists[vq_fold::Folded(name.c_str())] = VQ_NamedComponentList{components, options};
}

const VQ_NamedComponentList* FindComponentList(const char* name) {
  std::string folded = vq_fold::Folded(name);
  const auto found = g_componentLists.find(folded);
  // A blank name (a list no record has named yet) is no list's name.
  if (*name && g_listsRead.find(folded) == g_listsRead.end()) g_listsRead.emplace(std::move(folded), name);
  return found == g_componentLists.end() ? nullptr : &found->second;
}

void NoteOptionRead(const std::string& capitals, const char* name) {
  if (g_optionsRead.find(capitals) == g_optionsRead.end()) g_optionsRead.emplace(capitals, name);
}

const std::map<std::string, std::string>& ComponentOptionsRead() { return g_optionsRead; }

void NoteOptionMembersRead(const char* option, const WVValue& members) {
  std::map<std::string, std::string>& read = g_optionMembersRead[vq_fold::Folded(option)];
  for (const std::string& member : members.Texts()) read.emplace(vq_fold::Folded(member.c_str()), member);
}

const std::map<std::string, std::map<std::string, std::string>>& ComponentOptionMembersRead() {
  return g_optionMembersRead;
}
const std::map<std::string, std::string>& ComponentListsRead() { return g_listsRead; }

bool ComponentsRead() { return g_componentsRead; }

std::string Shown(const VQ_Type& t) {
  std::string path = t.Path();
  if (!path.empty()) return path;
  return &t == g_top ? g_topName : t.TypeName();
}

void NameTop(const VQ_Type& top, std::string name) {
  g_top = &top;
  g_topName = std::move(name);
}

void ResetSimulation() {
  VQ_Matrix::ForgetDerivations();
  g_componentLists.clear();
  g_optionsRead.clear();
  g_optionMembersRead.clear();
  g_listsRead.clear();
  g_componentsRead = false;
  g_top = nullptr;
  g_topName.clear();
  ForgetUserRecords();
  std::vector<VQ_Type*> globals;
  globals.swap(g_globals);
  for (VQ_Type* g : globals) g->Release();
  std::vector<std::pair<std::string, VQ_StructureType*>> structures;
  structures.swap(g_structures);
  g_structureAt.clear();
  for (auto& s : structures) s.second->Release();
  VQ_ModelType::m_stLastGroup = 0;  // a new simulation numbers its groups from the first
  ++g_generation;
}

unsigned int SimulationGeneration() { return g_generation; }
}  // namespace vq_runtime

namespace {
// The member an external stands for: the name itself, unless the holder's map redirects it.
// The map is pairs of NUL-ended names, ended by an empty name.
std::string MappedName(const char* pairs, const std::string& name) {
  for (const char* p = pairs; p && *p;) {
    const char* from = p;
    p += std::strlen(p) + 1;
    const char* to = p;
    if (!*to) throw std::invalid_argument(std::string("externals map entry ") + from + " names no member");
    p += std::strlen(p) + 1;
    if (WVValue::CompareCI(from, name.c_str()) == 0) return to;
  }
  return name;
}

}  // namespace

// External --------------------------------------------------------------------------------------

VQ_ExternalBase::VQ_ExternalBase(VQ_Containable* link) : m_link(dynamic_cast<VQ_Type*>(link)) {}

VQ_ExternalBase::VQ_ExternalBase(const VQ_ExternalBase& o) : VQ_Type(o) {}

VQ_ExternalBase::~VQ_ExternalBase() {
  if (m_default) m_default->Release();
  if (m_view) m_view->Release();
}

VQ_ExternalBase* VQ_ExternalBase::AddProperty(VQ_Containable* owner, const char* name, const char* description,
                                              VQ_Direction direction, bool flag) {
  VQ_Type::AddProperty(owner, name, description, direction, flag);
  m_form = VQ_RegistrationForm::External;
  return this;
}

VQ_Containable* VQ_ExternalBase::ExternalLink() { return LinkedType(); }

void VQ_ExternalBase::BindToHolder() noexcept {
  if (m_link || !Owner() || !Owner()->Owner()) return;
  try {
    LinkedType();
  } catch (...) {  // the first pass that uses it reports the fault, as it would unbound
  }
}

VQ_Type* VQ_ExternalBase::LinkedType() {
  if (m_link) return m_link;
  VQ_Container* owner = Owner();
  if (!owner) throw std::logic_error("external " + Name() + " is used before its container registers it");
  VQ_Container* holder = owner->Owner();
  if (!holder) {
    VQ_Type* d = NewDefaultExternal();
    if (!d) throw std::bad_alloc();
    d->AddRef();
    d->Place(owner, Name(), nullptr, VQ_DIR_NONE);
    m_default = m_link = d;
    return d;
  }
  std::string name = MappedName(owner->ExternalsMapText(), Name());
  VQ_Type* member = holder->FindProperty(name.c_str());
  if (!member)
    throw std::logic_error("external " + Path() + ": " + vq_runtime::Shown(*holder) + " has no member " + name);
  VQ_Type* target = member->Resolved();
  if (target && !Accepts(target)) {
    if (VQ_Type* view = NewView(target)) {
      view->AddRef();
      view->Place(owner, Name(), nullptr, VQ_DIR_NONE);
      m_view = m_link = view;
      return view;
    }
  }
  if (!target || !Accepts(target))
    throw std::logic_error("external " + Path() + " is a " + TypeName() + ", but " + member->Path() + " is a " +
                           (target ? target->TypeName() : std::string("nothing")));
  m_link = target;
  return target;
}

VQ_Type* VQ_ExternalBase::Child(const char* name) const {
  return const_cast<VQ_ExternalBase*>(this)->LinkedType()->Child(name);
}

void VQ_ExternalBase::Children(std::vector<VQ_Type*>& out) const {
  if (m_default) out.push_back(m_default);
}

// Virtual ---------------------------------------------------------------------------------------

void VQ_VirtualBase::Children(std::vector<VQ_Type*>& out) const {
  if (m_bound) out.push_back(m_bound);
  else if (m_default) out.push_back(m_default);
}

VQ_VirtualBase::VQ_VirtualBase(VQ_Type* bound) : VQ_STRINGPARAMETER(false), m_bound(bound) {}

VQ_VirtualBase& VQ_VirtualBase::operator=(const VQ_VirtualBase& o) {
  VQ_STRINGPARAMETER::operator=(o);
  return *this;
}

VQ_VirtualBase::~VQ_VirtualBase() {
  if (m_default) m_default->Release();
}

void VQ_VirtualBase::SetVirtual(VQ_Type* object) {
  if (!object) throw std::invalid_argument("SetVirtual on " + Name() + " with no object");
  m_bound = object;
}

VQ_VirtualBase* VQ_VirtualBase::AddProperty(VQ_Containable* owner, const char* name, const char* description,
                                            VQ_Direction direction, bool flag) {
  VQ_Type::AddProperty(owner, name, description, direction, flag);
  m_form = VQ_RegistrationForm::Virtual;
  return this;
}

void VQ_VirtualBase::Registered() {
  // The deriving container registers nothing it bound: the bound member takes the virtual's place.
  if (m_bound && !m_bound->IsRegistered()) m_bound->Place(Owner(), Name(), Description(), Direction());
}

VQ_Type* VQ_VirtualBase::VirtualLink() {
  if (m_bound) return m_bound;
  if (!m_default) {
    VQ_Type* d = NewDefaultVirtual();
    if (!d) throw std::bad_alloc();
    d->AddRef();
    if (Owner()) d->Place(Owner(), Name(), Description(), Direction());
    m_default = d;
  }
  return m_default;
}

// Global ----------------------------------------------------------------------------------------

VQ_GlobalBase::VQ_GlobalBase(VQ_Containable*) {}

VQ_GlobalBase* VQ_GlobalBase::AddProperty(VQ_Containable* owner, const char* name, const char* description,
                                          VQ_Direction direction, bool flag) {
  VQ_Type::AddProperty(owner, name, description, direction, flag);
  m_form = VQ_RegistrationForm::Global;
  return this;
}

VQ_Containable* VQ_GlobalBase::GlobalLink() { return Resolved(); }

VQ_Type* VQ_GlobalBase::Resolved() {
  unsigned int generation = vq_runtime::SimulationGeneration();
  if (m_link && m_generation == generation) return m_link;
  if (!IsRegistered()) throw std::logic_error("global " + Name() + " is used before its container registers it");
  VQ_Type* g = vq_runtime::FindGlobal(Name().c_str());
  if (!g) {
    g = NewDefaultGlobal();
    if (!g) throw std::bad_alloc();
    g->Place(nullptr, Name(), Description(), VQ_DIR_NONE);
    vq_runtime::AddGlobal(*g);
  } else if (!Accepts(g)) {
    throw std::logic_error("global " + Name() + " is a " + g->TypeName() + " in this simulation, but " + Owner()->Path() +
                           " holds it as " + TypeName());
  }
  m_link = g;
  m_generation = generation;
  return g;
}

VQ_Type* VQ_GlobalBase::Child(const char* name) const { return const_cast<VQ_GlobalBase*>(this)->Resolved()->Child(name); }

// Structure reference ---------------------------------------------------------------------------

VQ_AssignStatus VQ_StructureType::Assign(VQ_Value* value) {
  VQ_GlobalStructureRefBase* via = m_via;
  m_via = nullptr;
  if (!via) return VQ_ASSIGN_BADVALUE;
  return via->VALUE().Assign(value);
}

void VQ_StructureType::MakeHome(VQ_GlobalStructureRefBase& reference) {
  m_home = &reference;
  VQ_Container* holder = reference.Owner();
  if (!holder) return;
  Place(holder, reference.Name().view(), nullptr, VQ_DIR_NONE);
  // A stand-in takes its holder's list, options and all, as a sub-model with no list of its own does.
  VQ_ModelType* model = holder->AsModel();
  VQ_COMPONENTLISTNAME* from = model ? model->ComponentListOf() : nullptr;
  VQ_COMPONENTLISTNAME* to = ComponentListOf();
  if (from && to && to->Blank()) to->Share(*from);
}

void VQ_StructureType::Forget(const VQ_GlobalStructureRefBase& reference) {
  if (m_via == &reference) m_via = nullptr;
  if (m_home != &reference) return;
  m_home = nullptr;
  // Its holder may go before it does: a structure without a home has no place in any tree.
  Place(nullptr, Name().view(), nullptr, VQ_DIR_NONE);
}

VQ_GlobalStructureRefBase::VQ_GlobalStructureRefBase(VQ_ModelType*) : VQ_STRINGPARAMETER(false) {}

VQ_GlobalStructureRefBase& VQ_GlobalStructureRefBase::operator=(const VQ_GlobalStructureRefBase& o) {
  VQ_STRINGPARAMETER::operator=(o);
  return *this;
}

VQ_GlobalStructureRefBase::~VQ_GlobalStructureRefBase() {
  for (VQ_StructureType* s : {m_last, m_shared, m_dummy})
    if (s) {
      s->Forget(*this);
      s->Release();
    }
}

void VQ_GlobalStructureRefBase::ShareDummyOf(VQ_GlobalStructureRefBase& from) {
  VQ_ModelType* s = from.Dereference();
  VQ_StructureType* dummy = from.m_shared ? from.m_shared : from.m_dummy;
  if (s != dummy || dummy == m_shared || !CheckCompatibleStructureType(dummy)) return;
  dummy->AddRef();
  if (m_shared) {
    m_shared->Forget(*this);
    m_shared->Release();
  }
  m_shared = dummy;
}

VQ_GlobalStructureRefBase* VQ_GlobalStructureRefBase::AddProperty(VQ_Containable* owner, const char* name,
                                                                  const char* description, VQ_Direction direction,
                                                                  bool flag) {
  VQ_Type::AddProperty(owner, name, description, direction, flag);
  m_form = VQ_RegistrationForm::StructureRef;
  return this;
}

VQ_StructureType* VQ_GlobalStructureRefBase::MakeStandIn() {
  VQ_ModelType* made = CreateDummyInstance();
  if (!made) throw std::bad_alloc();
  auto* structure = dynamic_cast<VQ_StructureType*>(made);
  if (!structure) {
    delete made;
    throw std::logic_error("structure reference " + Path() + " made a dummy that is no structure");
  }
  structure->MarkStandIn();
  return structure;
}

namespace {
// A new stand-in held while the runtime takes it, which may throw: the runtime keeps a reference
// of its own, and one it refused goes with this one.
struct Held {
  explicit Held(VQ_StructureType& s) : structure(s) { structure.AddRef(); }
  ~Held() { structure.Release(); }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  VQ_StructureType& structure;
};

// A structure class as the containers name it: "ZNGLOBAL" for "Structure ZNGLOBAL\tV8.8".
std::string StructureClass(VQ_ModelType& structure) {
  std::string_view id = structure.VQ_DefaultDESCRIPTION();
  if (id.starts_with("Structure ")) id.remove_prefix(10);
  return std::string(id.substr(0, id.find('\t')));
}
}  // namespace

// The structure the name stands for: the one of that name, made now if the simulation has none.
VQ_StructureType* VQ_GlobalStructureRefBase::Reach() {
  const char* name = v();
  if (!*name) {
    if (m_shared) return m_shared;
    if (!m_dummy) {
      m_dummy = MakeStandIn();
      m_dummy->AddRef();
    }
    return m_dummy;
  }
  // Most uses read the structure last reached, by the same name.
  if (LastIsNamed(name)) return m_last;
  VQ_StructureType* s = vq_runtime::FindStructure(name);
  if (s && !CheckCompatibleStructureType(s)) {
    // A structure of this reference's class serves the references of the other one too when it
    // derives from theirs: it takes the stand-in's place. Otherwise the name holds two classes.
    VQ_StructureType* made = MakeStandIn();
    const Held held(*made);
    if (!s->IsStandIn() || !made->ContainerDerivesFrom(s->VQ_DefaultDESCRIPTION()))
      throw std::logic_error("structure reference " + Path() + " names " + name + ", a " + StructureClass(*s) +
                             " structure, but it takes a " + StructureClass(*made) + " structure");
    vq_runtime::ReplaceStructure(name, *made);
    s = made;
  }
  if (!s) {
    s = MakeStandIn();
    const Held held(*s);
    vq_runtime::RegisterStructure(name, *s);
  }
  m_generation = vq_runtime::SimulationGeneration();
  return s;
}

bool VQ_GlobalStructureRefBase::LastIsNamed(const char* name) const {
  return m_last && m_generation == vq_runtime::SimulationGeneration() && m_last != m_dummy && m_last != m_shared &&
         !m_last->IsReplaced() && vq_fold::Compare(m_last->v().v(), name) == 0;
}

VQ_ModelType* VQ_GlobalStructureRefBase::Dereference() {
  VQ_StructureType* s = Reach();
  if (s != m_last) {
    s->AddRef();
    if (m_last) {
      m_last->Forget(*this);
      m_last->Release();
    }
    m_last = s;
  }
  if (s->IsStandIn() && !s->Home()) s->MakeHome(*this);
  s->SeenThrough(this);
  return s;
}

// What the name stands for now, which a record may have changed since it was last reached; a
// structure not made yet has no place in the tree.
void VQ_GlobalStructureRefBase::Children(std::vector<VQ_Type*>& out) const {
  VQ_StructureType* s = Reached();
  if (s && s->Home() == this) out.push_back(s);
}

VQ_StructureType* VQ_GlobalStructureRefBase::Reached() const {
  const char* name = v();
  if (!*name) return m_shared ? m_shared : m_dummy;
  return LastIsNamed(name) ? m_last : vq_runtime::FindStructure(name);
}

VQ_Type* VQ_GlobalStructureRefBase::Child(const char* name) const {
  return const_cast<VQ_GlobalStructureRefBase*>(this)->Dereference()->Child(name);
}

// Multiport -------------------------------------------------------------------------------------

VQ_AssignStatus VQ_ConnectionSet::Assign(VQ_Value* value) {
  if (!value || value->kind() != VQ_Value::Set) return VQ_ASSIGN_BADVALUE;
  // Names whose connection ports could not be held are refused as any set too large is: weighed
  // with their ports as those would be once their dimensions are bound, before one is made.
  std::string reason;
  VQ_AssignStatus status = VQ_ASSIGN_OK;
  try {
    if (auto* multiport = dynamic_cast<VQ_MULTIPORT_BaseType*>(Owner())) multiport->WeighConnections(value->set().SetSize());
  } catch (const std::length_error& e) {
    reason = e.what();
    status = VQ_ASSIGN_TOOLARGE;
  }
  if (status == VQ_ASSIGN_OK) status = TakeMembers(value->set(), reason);
  vq_runtime::Record(*this, "VALUE", *value, -1, status, reason);
  return status;
}

void VQ_MULTIPORT_BaseType::WeighConnections(long long members) {
  const long long more = members - static_cast<long long>(m_connections.v().SetSize());
  if (more <= 0) return;
  // Each new name is a member of the set, and its port an element of the connection array.
  const long long gain = more * (1 + ConnectionWeight());
  if (!Fits(gain)) RefuseHold(std::to_string(members) + " connections", gain);
}

VQ_MULTIPORT_BaseType::VQ_MULTIPORT_BaseType() {
  m_connections.AddProperty(this, "ConnectionSet", "Names of the connections", VQ_DIR_NONE, false);
}

VQ_PortType* VQ_MULTIPORT_BaseType::Connect(const char* name, unsigned int mode) {
  if (!name || !*name) throw std::invalid_argument("a connection of " + Path() + " needs a name");
  if (m_connections.v() >= name) return FindConnectionPort(name);
  return CreateConnectionPort(name, mode);
}

void VQ_MULTIPORT_BaseType::Connect(const std::vector<std::string>& names, unsigned int mode) {
  std::string text;
  for (const std::string& name : names) {
    if (name.empty()) throw std::invalid_argument("a connection of " + Path() + " needs a name");
    text += name + '"';
  }
  VQ_StrSetValue all(m_connections.v());
  all += VQ_StrSetValue(text.c_str());
  if (all.SetSize() != m_connections.v().SetSize()) CreateConnectionPorts(all, mode);
}

namespace {
// One line a member, indented by its depth: name, kind, type and a value where it holds one.
void DumpMember(std::ostream& out, const VQ_Type& t, int depth) {
  out << std::string(static_cast<std::size_t>(2 * depth), ' ') << t.Name() << "  " << t.KindName() << " "
      << t.TypeName();
  if (auto* v = dynamic_cast<const VQ_VarParam*>(&t)) out << "  = " << v->ValueText();
  out << "\n";
  std::vector<VQ_Type*> children;
  t.Children(children);
  for (const VQ_Type* c : children) DumpMember(out, *c, depth + 1);
}
}  // namespace

void VQ_PortType::DumpStructure() { DumpMember(vq_runtime::StructureDump(), *this, 0); }

void VQ_MULTIPORT_BaseType::DumpStructure() {
  vq_runtime::StructureDump() << Path() << "  multiport connections " << m_connections.v().Display() << "\n";
}

void VQ_MULTIPORT_BaseType::Disconnect(const char* name) {
  VQ_StrSetValue next(m_connections.v());
  next -= name;
  m_connections.SetMembers(next);
}
