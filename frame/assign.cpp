/*
 * Turns each numbered assignment statement into a record on the stack, carrying the statement
 * number and the assigner's a and b, and hands it to the receiver. Plain values go through Send,
 * while component lists and index sets build their own record because their receivers take more
 * than that. Selection statements also leave a note in one map shared by all assigners, which
 * SelectingOption reads back.
 */
#include "assign.h"

#include <map>
#include <string>

#include "polymer_attributes.h"

namespace {
// Sets are members, each at one address while its container lives. A note outliving one is read
// only where the member at that address has the noted set's name, and still holds the option's value.
struct Selection {
  std::string option;
  std::string set;  // its name
};
std::map<const VQ_VarParamProp*, Selection>& Selections() {
  static std::map<const VQ_VarParamProp*, Selection> selections;
  return selections;
}

std::string NameOf(const VQ_VarParamProp& set) {
  const auto* named = dynamic_cast<const VQ_Containable*>(&set);
  return named ? std::string(named->Name().view()) : std::string();
}

template <class V>
void Send(VQ_VarParamProp* target, V value, int a, int b, int n) {
  // The record takes b before a, the reverse of this function's parameters; a swap would still
  // compile.
  VQ_Value record(value, static_cast<unsigned int>(b), static_cast<unsigned int>(a), n);
  target->Assign(&record);
}
}  // namespace

void Assigner::val(int n, Target t, double x) { Send(t.p, x, m_a, m_b, n); }
void Assigner::val(int n, Target t, int i) { Send(t.p, i, m_a, m_b, n); }
void Assigner::val(int n, Target t, bool l) { Send(t.p, l, m_a, m_b, n); }
void Assigner::val(int n, Target t, const char* text) { Send(t.p, text, m_a, m_b, n); }
void Assigner::val(int n, Target t, VQ_SpecType s) { Send(t.p, s, m_a, m_b, n); }
// The explicit reference type keeps V from being deduced as a value, which would copy the set.
void Assigner::val(int n, Target t, const VQ_SetValue& s) { Send<const VQ_SetValue&>(t.p, s, m_a, m_b, n); }
void Assigner::val(int n, Target t, const WVValue& s) { Send<const WVValue&>(t.p, s, m_a, m_b, n); }

void Assigner::name(int n, VQ_GlobalStructureRefBase& target, const char* text) {
  Send(static_cast<VQ_StructureType*>(target.Dereference()), text, m_a, m_b, n);
}

void Assigner::name(int n, VQ_GlobalStructureRefBase& target, VQ_GlobalStructureRefBase& source) {
  target.ShareDummyOf(source);
  name(n, target, static_cast<VQ_StructureType*>(source.Dereference())->v().v());
}

void Assigner::list(int n, VQ_COMPONENTLISTNAME& target, VQ_COMPONENTLISTNAME& holder) {
  VQ_Value record(holder.v().v(), static_cast<unsigned int>(m_b), static_cast<unsigned int>(m_a), n);
  target.AssignShared(&record, holder);
}

void Assigner::set(int n, VQ_Set& set, const WVValue& value) {
  VQ_Value record(value, static_cast<unsigned int>(m_b), static_cast<unsigned int>(m_a), n);
  // The pass is 0 for TwoPass's first head and 1 for its second, and stays 1 until another block
  // starts.
  m_self.InitialiseInternalIndexSet(set, &record, m_pass);
}

void Assigner::option(int n, Target t, const VQ_COMPONENTLISTNAME& list, const char* name) {
  val(n, t, list.Option(name).v());
  // A later selection on the same set overwrites this note; a plain val leaves it in place.
  Selections()[t.p] = {name, NameOf(*t.p)};
}

const char* SelectingOption(const VQ_VarParamProp& set) {
  auto at = Selections().find(&set);
  if (at == Selections().end() || at->second.set != NameOf(set)) return nullptr;
  // The text belongs to the note, so the pointer holds only until the set's next selection.
  return at->second.option.c_str();
}

const std::vector<const char*>& SelectionOptions() {
  static const std::vector<const char*> options = {"POLY-ATT", "CATA-ATT"};
  return options;
}

const char* OptionNaming(const char* member) {
  using namespace vq_polymer;
  static const VQ_StrSetValue polymer = [] {
    VQ_StrSetValue all(kScalarAttributes);
    for (const char* part : {kSegmentAttributes, kSiteAttributes, kSiteSegmentAttributes}) all += VQ_StrSetValue(part);
    return all;
  }();
  static const VQ_StrSetValue catalyst = [] {
    VQ_StrSetValue all(kCatalystAttributes);
    all += VQ_StrSetValue(kCatalystSiteAttributes);
    return all;
  }();
  // Polymer is asked first, so a name in both sets gives POLY-ATT.
  if (polymer >= member) return "POLY-ATT";
  if (catalyst >= member) return "CATA-ATT";
  return nullptr;
}
