/*
 * Stores what statements and types assign to variables, parameters and sets, and finds their
 * attributes by name. A statement's value is checked for what can be held, converted to the
 * attribute's kind, made to claim the attribute's stamp, stored and finally recorded with its
 * status, refusals included. Attribute views are built at the first lookup and then kept by their
 * term. A set swaps one unchanging shared value for another, counts the change toward its
 * container and tells its observers, undoing all of it if one of them throws. A component list
 * takes its name first and derives its components and options from it.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

#include "vq_model.h"
#include "vq_object.h"

std::string VQ_Containable::Path() const {
  std::string path;
  AppendPath(path);
  return path;
}

// Recursion writes the outermost name first. The dot depends on whether the owner added text,
// measured from start, so text already in out does not count: under a nameless top, X inside B
// gives "B.X" and B alone gives "B".
void VQ_Containable::AppendPath(std::string& out) const {
  // A top container has no name; a global has its own.
  const std::size_t start = out.size();
  if (m_owner) {
    m_owner->AppendPath(out);
    if (out.size() > start) out += '.';
  }
  out += m_name.view();
}

int VQ_Containable::Depth() const {
  int d = 0;
  for (const VQ_Containable* c = m_owner; c; c = c->m_owner) ++d;
  return d;
}

// Detaching marks a single containable, so whatever lies beneath it learns of it only by this walk
// up the owners. The Assign methods turn a true result into VQ_ASSIGN_NOELEMENT.
bool VQ_Containable::IsAbsent() const {
  for (const VQ_Containable* c = this; c; c = c->m_owner)
    if (c->m_detached) return true;
  return false;
}

void VQ_Containable::Place(VQ_Container* owner, std::string_view name, const char* description, VQ_Direction direction) {
  Place(owner, VQ_Name(name), description, direction);
}

// Sets this side of the link only. It neither looks for a duplicate name nor enters the member in
// the container; AddProperty does both around this call.
void VQ_Containable::Place(VQ_Container* owner, VQ_Name&& name, const char* description, VQ_Direction direction) {
  m_owner = owner;
  m_name = std::move(name);
  m_description = description;
  m_direction = static_cast<unsigned char>(direction);
  m_registered = true;
}

// A property kind that does not override this refuses every value.
VQ_AssignStatus VQ_VarParamProp::Assign(VQ_Value*) { return VQ_ASSIGN_BADVALUE; }

// The four checks run before Place, so a refused registration leaves this member without owner or
// name. The owner is tested before the name, which is why the first message has to cope with a
// null name. The unnamed bool has no effect.
VQ_Type& VQ_Type::AddProperty(VQ_Containable* owner, const char* name, const char* description, VQ_Direction direction,
                              bool) {
  VQ_Container* container = owner ? owner->AsContainer() : nullptr;
  if (!container) throw std::invalid_argument(std::string("AddProperty: owner of ") + (name ? name : "?") + " is not a container");
  if (!name || !*name) throw std::invalid_argument("AddProperty: a member needs a name");
  if (IsRegistered()) throw std::logic_error(std::string("AddProperty: ") + name + " is registered twice");
  if (container->FindProperty(name)) throw std::logic_error(std::string("AddProperty: two members named ") + name);
  Place(container, name, description, direction);
  m_form = VQ_RegistrationForm::Type;
  container->AddRegistered(this);
  Registered();
  return *this;
}

// The kind is narrowed to a signed char, so it has to lie between -128 and 127 to be kept as
// given.
VQ_Type& VQ_Type::HostPortType(int kind) {
  m_portKind = static_cast<signed char>(kind);
  return *this;
}

VQ_Type& VQ_Type::UnsetIsToBeExported() {
  m_exported = false;
  return *this;
}

VQ_Type& VQ_Type::ExternalsMap(const char*) {
  throw std::logic_error("ExternalsMap on " + Name() + ", which holds no container");
}

namespace {
// A real that is not finite is no value: a record computed with a zero divisor is refused.
bool Convert(const VQ_Value& v, double& out) {
  // A real that fails the finite test falls through to the Integer test, fails that too and is
  // refused. Like the other overloads, this one writes to out only when it succeeds.
  if (v.kind() == VQ_Value::Real && std::isfinite(v.real())) out = v.real();
  else if (v.kind() == VQ_Value::Integer) out = v.integer();
  else return false;
  return true;
}
// A real passes only if it is whole: 3.0 becomes 3, while 3.5 is refused rather than rounded. The
// range test comes before the cast because casting a real outside the int range is undefined.
bool Convert(const VQ_Value& v, int& out) {
  if (v.kind() == VQ_Value::Integer) out = v.integer();
  else if (v.kind() == VQ_Value::Real && std::isfinite(v.real()) && std::trunc(v.real()) == v.real() &&
           std::fabs(v.real()) < 2147483647.0)
    out = static_cast<int>(v.real());
  else return false;
  return true;
}
// Numbers are not read as logicals: an integer 1 is refused here.
bool Convert(const VQ_Value& v, bool& out) {
  if (v.kind() != VQ_Value::Logical) return false;
  out = v.logical();
  return true;
}
// A text value with a null pointer counts as the empty string, since building a std::string from
// null is undefined.
bool Convert(const VQ_Value& v, std::string& out) {
  if (v.kind() != VQ_Value::Text) return false;
  out = v.text() ? v.text() : "";
  return true;
}
bool Convert(const VQ_Value& v, VQ_SpecType& out) {
  if (v.kind() != VQ_Value::Spec) return false;
  out = v.spec();
  return true;
}
bool Convert(const VQ_Value& v, VQ_SetValue& out) {
  if (v.kind() != VQ_Value::Set) return false;
  out = VQ_SetValue(v.set());
  return true;
}
// Kinds without a list of valid values accept anything. Overload resolution prefers the two plain
// functions below for texts and integers, and there a null list means no restriction.
template <class V>
bool Valid(const V&, const WVValue*) { return true; }
bool Valid(const std::string& s, const WVValue* valid) { return !valid || (*valid >= s.c_str()); }
bool Valid(const int& i, const WVValue* valid) { return !valid || (*valid >= i); }

// Takes a type's default into an attribute; a default of the wrong kind is the type's error.
template <class V>
void TakeDefault(const VQ_Value* d, V& into, const char* type, const char* attribute) {
  // A null default leaves the attribute at the value its constructor gave it, so a type supplies
  // only the defaults it wants to change.
  if (d && !Convert(*d, into))
    throw std::logic_error(std::string("default ") + attribute + " of " + type + " is of the wrong kind");
}
}  // namespace

// Judges the value alone, without knowing its target. The reason is written only on refusal, so
// callers start with an empty one.
VQ_AssignStatus VQ_Holdable(const VQ_Value& value, std::string& reason) {
  if (value.kind() == VQ_Value::Real && !std::isfinite(value.real())) {
    reason = "not a finite number";
    return VQ_ASSIGN_NOTFINITE;
  }
  if (value.kind() == VQ_Value::Set && !value.set().Oversized().empty()) {
    reason = "more than " + std::to_string(kVQ_MaxSetMembers) + " members";
    return VQ_ASSIGN_TOOLARGE;
  }
  return VQ_ASSIGN_OK;
}

namespace {
// What a withdrawn claim gives back: the value as it was before the first container claimed it.
// One is kept for each value a container claims: a number's fits in the ledger's own entry.
template <class V>
class RestoredValue {
 public:
  // Copies the value at once, so it must be made before the attribute is overwritten. It also
  // keeps the attribute's address, so the attribute has to stay in place until Restore.
  explicit RestoredValue(V& value) : m_value(&value), m_before(value) {}
  // The saved value is moved out, so this can run only once.
  void Restore() { *m_value = std::move(m_before); }

 private:
  V* m_value;
  V m_before;
};
}  // namespace

// A value no member can hold is refused before precedence is asked: it is the statement's fault,
// whoever holds the member.
template <class V>
VQ_AssignStatus VQ_AttrProp<V>::Assign(VQ_Value* value) {
  // Without a value there is nothing to hand to Record, so this refusal alone leaves no record.
  if (!value) return VQ_ASSIGN_BADVALUE;
  // Conversion goes into a local, so a value refused at any later step leaves the attribute
  // untouched.
  V converted{};
  std::string reason;
  VQ_AssignStatus status = m_owner.IsAbsent() ? VQ_ASSIGN_NOELEMENT : VQ_Holdable(*value, reason);
  if (status == VQ_ASSIGN_OK) {
    // Conversion and the valid list are tested before Claim, so a value that cannot be used never
    // takes the stamp from an earlier assignment.
    if (!Convert(*value, converted) || !Valid(converted, m_checker ? m_checker->ValidList() : nullptr)) {
      status = VQ_ASSIGN_BADVALUE;
    } else if (!vq_runtime::Claim(m_stamp)) {
      status = VQ_ASSIGN_OVERRIDDEN;
    } else {
      auto* undo = m_withdrawable ? vq_runtime::Claimed(m_stamp, m_owner) : nullptr;
      // Only an empty entry is filled. If 5 is overwritten by 7 and then by 9 under the same
      // entry, the entry still holds 5, which is what a withdrawal must bring back.
      if (undo && undo->Empty()) undo->Emplace<RestoredValue<V>>(m_value);
      m_value = std::move(converted);
    }
  }
  // The record gets the value as it was given, not as converted, together with the outcome, so
  // refused and overridden assignments can be seen too.
  vq_runtime::Record(m_owner, m_attribute, *value, -1, status, reason);
  return status;
}

// The member functions are defined in this source file, so other files link against these
// instantiations. A further value type needs its own line here and a Convert overload above.
template class VQ_AttrProp<double>;
template class VQ_AttrProp<int>;
template class VQ_AttrProp<bool>;
template class VQ_AttrProp<std::string>;
template class VQ_AttrProp<VQ_SpecType>;
template class VQ_AttrProp<VQ_SetValue>;
template class VQ_ParameterOf<double>;
template class VQ_ParameterOf<int>;
template class VQ_ParameterOf<bool>;
template class VQ_ParameterOf<std::string>;

// Attributes ------------------------------------------------------------------------------------

struct VQ_VarParam::Extra {
  // The order of these members matters. The view is built last, from the name's characters and
  // from value and stamp, and members are constructed in the order they are declared.
  std::string name;
  VQ_SetValue value;
  VQ_Stamp stamp;
  VQ_SetVarParamProp view;
  Extra(VQ_Type& owner, const char* n, const WVValue& v)
      : name(n), value(v), view(owner, name.c_str(), value, stamp) {}
};

VQ_VarParam::VQ_VarParam(TermKind kind) : m_column(NextColumn()) { SetSmallTag(static_cast<unsigned char>(kind)); }

// The term owns its views and extras through plain pointers. A term that never needed attributes
// has a null m_attributes and nothing to free.
VQ_VarParam::~VQ_VarParam() {
  if (!m_attributes) return;
  for (auto& v : m_attributes->views) delete v.second;
  for (Extra* e : m_attributes->extras) delete e;
  delete m_attributes;
}

// Allocated at first need, so a term whose attributes are never looked up by name carries only a
// pointer.
VQ_VarParam::Attributes& VQ_VarParam::Attrs() {
  if (!m_attributes) m_attributes = new Attributes;
  return *m_attributes;
}

int VQ_VarParam::Integer() const {
  // Toward zero, and held inside the integer range; a value that is not a number reads as 0.
  double x = Real();
  // NaN is tested first because it fails both comparisons below and would reach the cast.
  // Examples: 2.9 gives 2, -2.9 gives -2 and 1e12 gives 2147483647.
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0) return 2147483647;
  // Written as a subtraction because 2147483648 does not fit an int, so its negation would not be
  // an int constant.
  if (x <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(x);
}

// A term without bounds of its own lets a step go anywhere.
double VQ_VarParam::VQ_LOWERValue() const { return -HUGE_VAL; }
double VQ_VarParam::VQ_UPPERValue() const { return HUGE_VAL; }

void VQ_INTEGERPARAMETER::SetCurrentValue(double x) {
  if (std::isfinite(x) && std::trunc(x) == x && std::fabs(x) <= 2147483647.0) m_value = static_cast<int>(x);
}

// Gives out 0, 1, 2 and so on from a single counter shared by variables and parameters alike, in
// the order they ask.
unsigned int VQ_VarParam::NextColumn() {
  static unsigned int next = 0;
  return next++;
}

const char* const* VQ_VarParam::AttributeNames() const {
  static const char* const none[] = {nullptr};
  return none;
}

VQ_VarParamProp* VQ_VarParam::NewAttribute(const char*) { return nullptr; }

// Looks first at views already built, then at the extra sets, and only then builds a view from the
// type's name table. Repeated lookups therefore return the same object, which the term keeps
// ownership of. Case is ignored throughout.
VQ_VarParamProp* VQ_VarParam::FindProperty(const char* name) {
  if (!name) return nullptr;
  Attributes& a = Attrs();
  for (auto& v : a.views)
    if (WVValue::CompareCI(v.first.c_str(), name) == 0) return v.second;
  for (Extra* e : a.extras)
    if (WVValue::CompareCI(e->name.c_str(), name) == 0) return &e->view;
  for (const char* const* n = AttributeNames(); *n; ++n) {
    if (WVValue::CompareCI(*n, name) != 0) continue;
    // The table's spelling is passed on, not the caller's, because the NewAttribute overrides
    // compare exactly: a lookup of "lower" arrives there as "LOWER".
    VQ_VarParamProp* view = NewAttribute(*n);
    if (view) a.views.emplace_back(*n, view);
    return view;
  }
  return nullptr;
}

// Ids count from 1 in table order, so 1 is VALUE for a real variable. An id of 0, a negative one
// or one past the table gives null.
VQ_VarParamProp* VQ_VarParam::FindPropertyById(int id) {
  const char* const* names = AttributeNames();
  for (int k = 1; names[k - 1]; ++k)
    if (k == id) return FindProperty(names[k - 1]);
  return nullptr;
}

void VQ_VarParam::PropertyNameToId(const char* name, int& id) {
  const char* const* names = AttributeNames();
  for (int k = 1; names[k - 1]; ++k)
    if (name && WVValue::CompareCI(names[k - 1], name) == 0) {
      // The position is added to what the caller passed in, so id must be set beforehand: UPPER of
      // a real variable turns 0 into 3 and 100 into 103. A name that is not found overwrites it
      // with -1.
      id += k;
      return;
    }
  id = -1;
}

// Creates the extra set attribute on the first call for a name. Later calls return the existing
// one and ignore byDefault, even if it is of the wrong kind.
VQ_SetVarParamProp& VQ_VarParam::GetProperty(const char* name, VQ_Value* byDefault, int) {
  Attributes& a = Attrs();
  for (Extra* e : a.extras)
    if (WVValue::CompareCI(e->name.c_str(), name) == 0) return e->view;
  if (byDefault && byDefault->kind() != VQ_Value::Set)
    throw std::logic_error(std::string("the default of attribute ") + name + " must be a set");
  static const VQ_SetValue empty;
  // Each extra has its own allocation, so the returned view and the references inside it stay
  // valid when the list grows.
  a.extras.push_back(new Extra(*this, name, byDefault ? byDefault->set() : empty));
  return a.extras.back()->view;
}

// Reads without creating anything, so a term that was never given this extra answers null and
// stays as small as it was.
const VQ_SetValue* VQ_VarParam::ExtraSet(const char* name) const {
  if (!m_attributes) return nullptr;
  for (const Extra* e : m_attributes->extras)
    if (WVValue::CompareCI(e->name.c_str(), name) == 0) return &e->value;
  return nullptr;
}

// Variables -------------------------------------------------------------------------------------

VQ_Variable::VQ_Variable(const VQ_Variable& o) : VQ_VarParam(o), m_spec(o.m_spec), m_rare(o.m_rare) {}

// The attributes are copied; the derivative stays this variable's own.
VQ_Variable& VQ_Variable::operator=(const VQ_Variable& o) {
  // The base part is not assigned, so the column and the attribute views remain this variable's
  // own. The rare part is created only if the source has one; otherwise an existing one just has
  // its set cleared.
  m_spec = o.m_spec;
  if (o.m_rare.Made()) m_rare->set = o.m_rare.Made()->set;
  else if (m_rare.Made()) m_rare->set = {};
  return *this;
}

VQ_Variable::~VQ_Variable() = default;
VQ_Variable::Rare::~Rare() {
  // The derivative was constructed inside the room buffer, so its destructor is called directly;
  // delete would try to free memory that was never allocated separately.
  if (derivative) derivative->~VQ_Derivative();
}

VQ_Derivative& VQ_Variable::DERIVATIVE() {
  Rare& r = m_rare.Get();
  // Built at the first request, in storage the rare part already has, and bound to this variable.
  // Later calls return the same object.
  if (!r.derivative) r.derivative = ::new (static_cast<void*>(r.room)) VQ_Derivative(*this);
  return *r.derivative;
}

const VQ_VariableTypeInfo kVQ_RealVariableInfo{"VQ_REALVARIABLE", 0.0, -1e35, 1e35, ""};

// The address of info is kept for later messages, so the object passed in has to outlive the
// variable.
VQ_REALVARIABLE::VQ_REALVARIABLE(const VQ_VariableTypeInfo& info, bool flag)
    : m_info(&info), m_value(info.value), m_lower(info.lower), m_upper(info.upper) {
  // Calls made from a constructor reach this class's defaults, not those of a type derived from
  // it. A derived type with defaults of its own has to run the initialisation from its own
  // constructor.
  if (flag) InitializeSystemAttributes();
}

void VQ_REALVARIABLE::InitializeSystemAttributes() {
  TakeDefault(VQ_DefaultVALUE(), m_value, m_info->name, "VALUE");
  TakeDefault(VQ_DefaultLOWER(), m_lower, m_info->name, "LOWER");
  TakeDefault(VQ_DefaultUPPER(), m_upper, m_info->name, "UPPER");
  // Reached only when each default was accepted; a default of the wrong kind throws earlier and
  // leaves the variable unmarked.
  MarkInitialised();
}

const char* const* VQ_REALVARIABLE::AttributeNames() const {
  // The order fixes the ids used by FindPropertyById, so inserting a name shifts those after it.
  // Each name also needs a branch in NewAttribute, or its lookup gives null.
  static const char* const names[] = {"VALUE", "LOWER", "UPPER", "SCALE", "SPEC", "RECORD", nullptr};
  return names;
}

VQ_VarParamProp* VQ_REALVARIABLE::NewAttribute(const char* name) {
  std::string n = name;
  if (n == "VALUE") return new VQ_RealVarParamProp(VALUE());
  if (n == "LOWER") return new VQ_RealVarParamProp(LOWER());
  if (n == "UPPER") return new VQ_RealVarParamProp(UPPER());
  if (n == "SCALE") return new VQ_RealVarParamProp(SCALE());
  if (n == "SPEC") return new VQ_SpecVarParamProp(SPEC());
  if (n == "RECORD") return new VQ_LogicalVarParamProp(RECORD());
  return nullptr;
}

std::string VQ_REALVARIABLE::ValueText() const { return VQ_RealText(m_value); }

// Parameters ------------------------------------------------------------------------------------

VQ_REALPARAMETER::VQ_REALPARAMETER(bool flag, double initial) : VQ_ParameterOf<double>(initial) {
  if (flag) InitializeSystemAttributes();
}

void VQ_REALPARAMETER::InitializeSystemAttributes() {
  // Held in a local because the calls below take a pointer to its characters.
  std::string type = TypeName();
  TakeDefault(VQ_DefaultVALUE(), m_value, type.c_str(), "VALUE");
  TakeDefault(VQ_DefaultLOWER(), m_lower, type.c_str(), "LOWER");
  TakeDefault(VQ_DefaultPHYSICALQUANTITY(), m_quantity, type.c_str(), "PHYSICALQUANTITY");
  TakeDefault(VQ_DefaultBASEUOMNAME(), m_unit, type.c_str(), "BASEUOMNAME");
  TakeDefault(VQ_DefaultUPPER(), m_upper, type.c_str(), "UPPER");
  MarkInitialised();
}

const char* const* VQ_REALPARAMETER::AttributeNames() const {
  static const char* const names[] = {"VALUE", "LOWER", "UPPER", "PHYSICALQUANTITY", "BASEUOMNAME", nullptr};
  return names;
}

VQ_VarParamProp* VQ_REALPARAMETER::NewAttribute(const char* name) {
  std::string n = name;
  if (n == "VALUE") return new VQ_RealVarParamProp(VALUE());
  if (n == "LOWER") return new VQ_RealVarParamProp(LOWER());
  if (n == "UPPER") return new VQ_RealVarParamProp(UPPER());
  if (n == "PHYSICALQUANTITY") return new VQ_TextVarParamProp(PHYSICALQUANTITY());
  if (n == "BASEUOMNAME") return new VQ_TextVarParamProp(BASEUOMNAME());
  return nullptr;
}

std::string VQ_REALPARAMETER::ValueText() const { return VQ_RealText(m_value); }

VQ_INTEGERPARAMETER::VQ_INTEGERPARAMETER(bool flag, int initial) : VQ_ParameterOf<int>(initial) {
  if (flag) InitializeSystemAttributes();
}

void VQ_INTEGERPARAMETER::InitializeSystemAttributes() {
  std::string type = TypeName();
  TakeDefault(VQ_DefaultVALUE(), m_value, type.c_str(), "VALUE");
  TakeDefault(VQ_DefaultLOWER(), m_lower, type.c_str(), "LOWER");
  TakeDefault(VQ_DefaultUPPER(), m_upper, type.c_str(), "UPPER");
  MarkInitialised();
}

// The list comes from an extra attribute, which exists only after GetProperty has created it. An
// empty set counts as no restriction, not as a ban on every value.
const WVValue* VQ_INTEGERPARAMETER::ValidList() const {
  const VQ_SetValue* valid = ExtraSet("VALID");
  return valid && valid->SetSize() > 0 ? valid : nullptr;
}

const char* const* VQ_INTEGERPARAMETER::AttributeNames() const {
  // VALID is not in this table: for integers it is an extra, which FindProperty finds before it
  // gets here.
  static const char* const names[] = {"VALUE", "LOWER", "UPPER", nullptr};
  return names;
}

VQ_VarParamProp* VQ_INTEGERPARAMETER::NewAttribute(const char* name) {
  std::string n = name;
  if (n == "VALUE") return new VQ_IntVarParamProp(VALUE());
  if (n == "LOWER") return new VQ_IntVarParamProp(LOWER());
  if (n == "UPPER") return new VQ_IntVarParamProp(UPPER());
  return nullptr;
}

VQ_LOGICALPARAMETER::VQ_LOGICALPARAMETER(bool flag, bool initial) : VQ_ParameterOf<bool>(initial) {
  if (flag) InitializeSystemAttributes();
}

void VQ_LOGICALPARAMETER::InitializeSystemAttributes() {
  TakeDefault(VQ_DefaultVALUE(), m_value, TypeName().c_str(), "VALUE");
  MarkInitialised();
}

const char* const* VQ_LOGICALPARAMETER::AttributeNames() const {
  static const char* const names[] = {"VALUE", nullptr};
  return names;
}

VQ_VarParamProp* VQ_LOGICALPARAMETER::NewAttribute(const char* name) {
  return std::string(name) == "VALUE" ? new VQ_LogicalVarParamProp(VALUE()) : nullptr;
}

VQ_STRINGPARAMETER::VQ_STRINGPARAMETER(bool flag, const char* initial)
    : VQ_ParameterOf<std::string>(initial ? initial : "") {
  if (flag) InitializeSystemAttributes();
}

void VQ_STRINGPARAMETER::InitializeSystemAttributes() {
  std::string type = TypeName();
  TakeDefault(VQ_DefaultVALUE(), m_value, type.c_str(), "VALUE");
  if (const VQ_Value* d = VQ_DefaultVALID()) {
    const auto* shared = d->kind() == VQ_Value::Set ? dynamic_cast<const VQ_SetValue*>(&d->set()) : nullptr;
    if (shared) {
      // A default that is already a VQ_SetValue is pointed at rather than copied, so it must
      // outlive the parameter. The own set is dropped because Valid() would prefer it.
      m_sharedValid = shared;
      m_ownValid.Drop();
    } else {
      TakeDefault(d, OwnValid(), type.c_str(), "VALID");  // refuses a default that is no set
    }
  }
  MarkInitialised();
}

// The parameter's own set wins over the type's shared default. With neither, an empty text set is
// returned, so callers always get a valid reference.
const VQ_SetValue& VQ_STRINGPARAMETER::Valid() const {
  static const VQ_SetValue none(WVValue::kTextSet);
  if (const VQ_SetValue* own = m_ownValid.Made()) return *own;
  return m_sharedValid ? *m_sharedValid : none;
}

const char* const* VQ_STRINGPARAMETER::AttributeNames() const {
  static const char* const names[] = {"VALUE", "VALID", nullptr};
  return names;
}

VQ_VarParamProp* VQ_STRINGPARAMETER::NewAttribute(const char* name) {
  std::string n = name;
  if (n == "VALUE") return new VQ_TextVarParamProp(VALUE());
  if (n == "VALID") return new VQ_SetVarParamProp(VALID());
  return nullptr;
}

// Sets ------------------------------------------------------------------------------------------

namespace {
// A set's value: it never changes once made, so iterators over it keep it instead of a copy.
std::shared_ptr<const VQ_SetValue> Lasting(VQ_SetValue&& value) {
  // The value is const from here on, and it can be marked only once a shared pointer owns it,
  // because the mark takes that pointer.
  auto made = std::make_shared<const VQ_SetValue>(std::move(value));
  WVValue::MarkLasting(made);
  return made;
}
}  // namespace

const std::shared_ptr<const VQ_SetValue>& VQ_Set::NoMembers(bool text) {
  static const std::shared_ptr<const VQ_SetValue> texts = Lasting(VQ_SetValue(WVValue::kTextSet));
  static const std::shared_ptr<const VQ_SetValue> integers = Lasting(VQ_SetValue(WVValue::kIntSet));
  return text ? texts : integers;
}

// Both sets share one value, which is enough since a change replaces the value instead of editing
// it. Observers are not carried over: they were bound to the other set.
VQ_Set::VQ_Set(const VQ_Set& o) : VQ_Type(o), m_value(o.m_value), m_text(o.m_text) {}

VQ_Set& VQ_Set::operator=(const VQ_Set& o) {
  // Goes through SetMembers, so room is checked, observers are told and the call can throw. The
  // set keeps its own kind: a non-empty set of the other kind is refused.
  if (this != &o) SetMembers(*o.m_value);
  return *this;
}

VQ_Set::~VQ_Set() {
  // An array may outlive the set it was bound to (an internal set is declared after its array).
  // The list is moved out, not copied: a destructor met as memory runs out allocates nothing.
  Observers observers = std::move(m_observers);
  // A moved-from list is in an unspecified state. Resetting it means that an observer removing
  // itself during SetGone meets an empty list.
  m_observers = Observers();
  observers.ForEach([this](VQ_SetObserver* o) { o->SetGone(*this); });
}

namespace {
// Up to this many entries a linear scan is used. The ninth observer makes Add build the table, and
// CheckGrowth switches at the same count.
constexpr std::size_t kScannedObservers = 8;
}  // namespace

// The list and the table change together or not at all: a table entry past the list's end, left
// by an allocation that failed, would be written through when that observer leaves.
void VQ_Set::Observers::Add(VQ_SetObserver* o) {
  if (m_at) {
    if (m_at->count(o)) return;
    m_list.push_back(o);
    try {
      m_at->emplace(o, m_list.size() - 1);
    } catch (...) {
      m_list.pop_back();
      throw;
    }
    return;
  }
  if (std::find(m_list.begin(), m_list.end(), o) != m_list.end()) return;
  if (m_list.size() - m_gaps >= kScannedObservers) {
    auto at = std::make_unique<std::unordered_map<const VQ_SetObserver*, std::size_t>>();
    // The table is built aside and installed last, so a failed allocation leaves the set with its
    // old list and no table. With eight entries in the list, the newcomer is entered at position
    // 8.
    for (std::size_t k = 0; k < m_list.size(); ++k)
      if (m_list[k]) at->emplace(m_list[k], k);
    at->emplace(o, m_list.size());
    m_list.push_back(o);
    m_at = std::move(at);
    return;
  }
  m_list.push_back(o);
}

// Called from destructors: it throws nothing, and gaps it cannot close for want of memory stay.
void VQ_Set::Observers::Remove(VQ_SetObserver* o) {
  if (!m_at) {
    auto it = std::find(m_list.begin(), m_list.end(), o);
    if (it != m_list.end()) m_list.erase(it);
    return;
  }
  auto at = m_at->find(o);
  if (at == m_at->end()) return;
  // The slot is emptied, not erased, because erasing would shift the later observers away from the
  // positions the table holds for them.
  m_list[at->second] = nullptr;
  m_at->erase(at);
  // Closing waits until more than half the slots are empty, which spreads its cost over many
  // removals: of nine slots, the fifth removal triggers it.
  if (2 * ++m_gaps > m_list.size()) Close();
}

void VQ_Set::Observers::Close() {
  try {
    // The new table is completed first, since only that step can run out of memory; compacting the
    // list allocates nothing. Counting only live entries gives their positions after compaction:
    // A, gap, C becomes A at 0 and C at 1.
    auto at = std::make_unique<std::unordered_map<const VQ_SetObserver*, std::size_t>>();
    std::size_t k = 0;
    for (VQ_SetObserver* o : m_list)
      if (o) at->emplace(o, k++);
    m_list.erase(std::remove(m_list.begin(), m_list.end(), nullptr), m_list.end());
    m_gaps = 0;
    m_at = std::move(at);
  } catch (const std::bad_alloc&) {
  }
}

// A copy without the gaps, so that callers can go on iterating while observers add or remove
// themselves.
std::vector<VQ_SetObserver*> VQ_Set::Observers::List() const {
  std::vector<VQ_SetObserver*> out;
  out.reserve(m_list.size() - m_gaps);
  ForEach([&out](VQ_SetObserver* o) { out.push_back(o); });
  return out;
}

void VQ_Set::CheckGrowth(long long members) const {
  // The set's own container takes its members and the elements of its arrays together; an array
  // of another container (a holder's set may index the arrays of what it holds) is that one's.
  // Each gain counts also toward the holders that container counts toward, added up over all:
  // a few containers are found by a scan, the many ports of a multiport by a table.
  const std::vector<VQ_SetObserver*> observers = m_observers.List();
  std::vector<std::pair<const VQ_Container*, long long>> gains;
  std::unordered_map<const VQ_Container*, std::size_t> at;
  auto gain = [&](const VQ_Container* c, long long more) {
    // Climbs from a container to its owner for as long as the container is counted by its holder,
    // adding the same gain at each level. A zero gain stops at once.
    for (; c && more; c = c->InHolderCount() ? c->Owner() : nullptr) {
      std::size_t k = 0;
      if (observers.size() > kScannedObservers) {
        // For a container seen before, emplace returns its existing index. For a new one it stores
        // gains.size(), which is the index the push below then fills.
        k = at.emplace(c, gains.size()).first->second;
      } else {
        while (k < gains.size() && gains[k].first != c) ++k;
      }
      if (k == gains.size()) gains.push_back({c, 0});
      gains[k].second += more;
    }
  };
  gain(Owner(), members - m_value->SetSize());
  for (VQ_SetObserver* o : observers) gain(o->Holder(), o->GrowthWith(*this, members));
  // Tested only after all gains are summed, since two arrays may each fit alone and still not fit
  // together. Nothing has been changed yet.
  for (const auto& [c, more] : gains)
    if (!c->Fits(more)) c->RefuseHold("set " + Name() + " of " + std::to_string(members) + " members", more);
}

void VQ_Set::AddObserver(VQ_SetObserver* o) { m_observers.Add(o); }

void VQ_Set::RemoveObserver(VQ_SetObserver* o) { m_observers.Remove(o); }

VQ_AssignStatus VQ_Set::Assign(VQ_Value* value) {
  if (!value) return VQ_ASSIGN_BADVALUE;
  std::string reason;
  VQ_AssignStatus status = VQ_ASSIGN_OK;
  if (value->kind() != VQ_Value::Set) status = VQ_ASSIGN_BADVALUE;
  else if (value->set().SetSize() > 0 && value->set().IsText() != m_text) status = VQ_ASSIGN_BADVALUE;
  else if (IsAbsent()) status = VQ_ASSIGN_NOELEMENT;
  else status = VQ_Holdable(*value, reason);
  if (status == VQ_ASSIGN_OK && !vq_runtime::Claim(m_stamp)) status = VQ_ASSIGN_OVERRIDDEN;
  if (status == VQ_ASSIGN_OK) {
    auto* undo = vq_runtime::Claimed(m_stamp, *this);
    // Keeping the old members costs only a shared pointer. As with attributes, a filled entry is
    // left alone, so the value from before the first claim survives.
    if (undo && undo->Empty()) undo->Emplace<Restored>(*this, m_value);
    status = TakeMembers(value->set(), reason);
  }
  vq_runtime::Record(*this, "VALUE", *value, -1, status, reason);
  return status;
}

// A set's members go back with its arrays' elements; a set that could no longer take them (its
// arrays have grown past their room meanwhile) keeps what it has.
void VQ_Set::Restored::Restore() {
  try {
    m_set.SetMembers(*m_before);
  } catch (const std::length_error&) {
  }
}

// Turns only the length error into a status, with its message as the reason. Other exceptions pass
// through to the caller.
VQ_AssignStatus VQ_Set::TakeMembers(const WVValue& value, std::string& reason) {
  try {
    SetMembers(value);
  } catch (const std::length_error& e) {
    reason = e.what();
    return VQ_ASSIGN_TOOLARGE;
  }
  return VQ_ASSIGN_OK;
}

// The kind, size and room checks all come before the first change. After that the value is
// swapped, the container's count adjusted and the observers told, in that order, so observers
// already see the new members.
void VQ_Set::SetMembers(const WVValue& value) {
  if (value.SetSize() > 0 && value.IsText() != m_text)
    throw std::invalid_argument("set " + Name() + " takes " + (m_text ? "texts" : "integers"));
  if (!value.Oversized().empty()) throw std::length_error("set " + Name() + " cannot hold the " + value.Oversized());
  CheckGrowth(value.SetSize());
  VQ_SetValue next(m_text ? WVValue::kTextSet : WVValue::kIntSet);
  next += value;  // a single value becomes a set of one; duplicates go
  std::shared_ptr<const VQ_SetValue> previous = m_value;
  m_value = Lasting(std::move(next));
  // Signed and taken after duplicates are gone: going from 5 members to 3 gives -2, and the texts
  // A, A, B count as 2.
  const long long change = static_cast<long long>(m_value->SetSize()) - previous->SetSize();
  if (Owner()) Owner()->Hold(change);
  // Observers may remove themselves while they are told. One that cannot follow (an array that
  // would grow past its cap) leaves the set and every array as they were.
  std::vector<VQ_SetObserver*> observers = m_observers.List();
  try {
    for (VQ_SetObserver* o : observers) o->SetChanged(*this);
  } catch (...) {
    // The old value goes back before anyone is told again, so observers rebuild from it. The list
    // is fetched anew because some may have left in the meantime. Those not yet reached the first
    // time are told as well.
    m_value = previous;
    if (Owner()) Owner()->Hold(-change);
    std::vector<VQ_SetObserver*> told = m_observers.List();
    for (VQ_SetObserver* o : told) o->SetChanged(*this);
    throw;
  }
}

namespace {
std::string Upper(const char* s) {
  std::string u = s ? s : "";
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char may hold.
  for (auto& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}
const VQ_SetValue& EmptySet() {
  static const VQ_SetValue empty;
  return empty;
}
}  // namespace

VQ_ComponentListOption VQ_COMPONENTLISTNAME::Option(const char* name) const {
  const std::string key = Upper(name);
  // The read is noted before the lookup, so asking for an option that was never set is noted too.
  // Such an option reads as an empty set.
  vq_runtime::NoteOptionRead(key, name ? name : "");
  auto it = m_options.find(key);
  return VQ_ComponentListOption(it == m_options.end() ? EmptySet() : it->second);
}

void VQ_COMPONENTLISTNAME::SetOption(const std::string& name, const WVValue& value) {
  // Stored under the same upper-case key that Option looks up, so the case of the name does not
  // matter and setting it again replaces the old value.
  m_options[Upper(name.c_str())] = VQ_SetValue(value);
}

VQ_AssignStatus VQ_COMPONENTLISTNAME::Assign(VQ_Value* value) { return Take(value, nullptr); }

VQ_AssignStatus VQ_COMPONENTLISTNAME::AssignShared(VQ_Value* value, const VQ_COMPONENTLISTNAME& holder) {
  return Take(value, &holder);
}

VQ_AssignStatus VQ_COMPONENTLISTNAME::Take(VQ_Value* value, const VQ_COMPONENTLISTNAME* holder) {
  // The property below works on this local. That is why it is made not withdrawable: an undo entry
  // would keep the address of a string that is gone after this call.
  std::string name = m_name.v();
  // The name is taken in a copy and its components follow it below: a claim on it is never withdrawn.
  VQ_AssignStatus status = VQ_TextVarParamProp(*this, "VALUE", name, m_nameStamp, nullptr, false).Assign(value);
  if (status != VQ_ASSIGN_OK) return status;
  m_name.SetCurrentValue(name.c_str());
  m_shared = false;
  // A known list name supplies components and options. An unknown one falls back to the holder's,
  // if there is a holder, and otherwise leaves both empty, so nothing from the previous name
  // lingers.
  if (const vq_runtime::VQ_NamedComponentList* named = vq_runtime::FindComponentList(name.c_str())) {
    SetComponents(named->components);
    m_options = named->options;
  } else if (holder) {
    m_components.SetMembers(holder->m_components.v());
    m_options = holder->m_options;
  } else {
    SetComponents({});
    m_options.clear();
  }
  return status;
}

// Follows the holder without a claim or a record, so the name's stamp is left as it was. The
// shared mark stays until Take or SetComponents gives this list contents of its own.
void VQ_COMPONENTLISTNAME::Share(const VQ_COMPONENTLISTNAME& holder) {
  m_name.SetCurrentValue(holder.m_name.v());
  // Telling the arrays over the components again is needed only when they changed.
  if (m_components.v() != holder.m_components.v()) m_components.SetMembers(holder.m_components.v());
  m_options = holder.m_options;
  m_shared = true;
}

bool VQ_COMPONENTLISTNAME::Blank() const {
  return !*m_name.v() && m_components.v().SetSize() == 0 && m_options.empty();
}

void VQ_COMPONENTLISTNAME::SetComponents(const std::vector<std::string>& names) {
  // Names are gathered into one set first, so duplicates go and the arrays over the components are
  // told once instead of once per name.
  VQ_SetValue s(WVValue::kTextSet);
  for (const auto& n : names) s += n.c_str();
  m_components.SetMembers(s);
  m_shared = false;
}
