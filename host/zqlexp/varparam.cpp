#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "vq_model.h"
#include "vq_object.h"

std::string VQ_Containable::Path() const {
  if (!m_owner) return "";
  std::string up = m_owner->Path();
  return up.empty() ? m_name : up + "." + m_name;
}

int VQ_Containable::Depth() const {
  int d = 0;
  for (const VQ_Containable* c = m_owner; c; c = c->m_owner) ++d;
  return d;
}

void VQ_Containable::Place(VQ_Container* owner, std::string name, const char* description, VQ_Direction direction) {
  m_owner = owner;
  m_name = std::move(name);
  m_description = description;
  m_direction = direction;
  m_registered = true;
}

VQ_AssignStatus VQ_VarParamProp::Assign(VQ_Value*) { return VQ_ASSIGN_BADVALUE; }

VQ_Type& VQ_Type::AddProperty(VQ_Containable* owner, const char* name, const char* description, VQ_Direction direction,
                              bool) {
  auto* container = dynamic_cast<VQ_Container*>(owner);
  if (!container) throw std::invalid_argument(std::string("AddProperty: owner of ") + (name ? name : "?") + " is not a container");
  if (!name || !*name) throw std::invalid_argument("AddProperty: a member needs a name");
  if (IsRegistered()) throw std::logic_error(std::string("AddProperty: ") + name + " is registered twice");
  if (container->FindProperty(name)) throw std::logic_error(std::string("AddProperty: two members named ") + name);
  Place(container, name, description, direction);
  container->AddRegistered(this);
  return *this;
}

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
bool Convert(const VQ_Value& v, double& out) {
  if (v.kind() == VQ_Value::Real) out = v.real();
  else if (v.kind() == VQ_Value::Integer) out = v.integer();
  else return false;
  return true;
}
bool Convert(const VQ_Value& v, int& out) {
  if (v.kind() == VQ_Value::Integer) out = v.integer();
  else if (v.kind() == VQ_Value::Real && std::isfinite(v.real()) && std::trunc(v.real()) == v.real() &&
           std::fabs(v.real()) < 2147483647.0)
    out = static_cast<int>(v.real());
  else return false;
  return true;
}
bool Convert(const VQ_Value& v, bool& out) {
  if (v.kind() != VQ_Value::Logical) return false;
  out = v.logical();
  return true;
}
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
template <class V>
bool Valid(const V&, const WVValue*) { return true; }
bool Valid(const std::string& s, const WVValue* valid) { return !valid || (*valid >= s.c_str()); }
}  // namespace

template <class V>
VQ_AssignStatus VQ_AttrProp<V>::Assign(VQ_Value* value) {
  if (!value) return VQ_ASSIGN_BADVALUE;
  V converted{};
  VQ_AssignStatus status = VQ_ASSIGN_OK;
  if (!Convert(*value, converted) || !Valid(converted, m_valid)) status = VQ_ASSIGN_BADVALUE;
  else if (!vq_runtime::Claim(m_stamp)) status = VQ_ASSIGN_OVERRIDDEN;
  else m_value = std::move(converted);
  vq_runtime::Record(m_owner, m_attribute, *value, -1, status == VQ_ASSIGN_OK);
  return status;
}

template class VQ_AttrProp<double>;
template class VQ_AttrProp<int>;
template class VQ_AttrProp<bool>;
template class VQ_AttrProp<std::string>;
template class VQ_AttrProp<VQ_SpecType>;
template class VQ_AttrProp<VQ_SetValue>;

VQ_VarParam::VQ_VarParam() : m_column(NextColumn()) {}

int VQ_VarParam::Integer() const {
  // Toward zero, and held inside the integer range; a value that is not a number reads as 0.
  double x = Real();
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0) return 2147483647;
  if (x <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(x);
}

// A term without bounds of its own lets a step go anywhere.
double VQ_VarParam::VQ_LOWERValue() const { return -HUGE_VAL; }
double VQ_VarParam::VQ_UPPERValue() const { return HUGE_VAL; }

void VQ_INTEGERPARAMETER::SetCurrentValue(double x) {
  if (std::isfinite(x) && std::trunc(x) == x && std::fabs(x) <= 2147483647.0) m_value = static_cast<int>(x);
}

unsigned int VQ_VarParam::NextColumn() {
  static unsigned int next = 0;
  return next++;
}

VQ_Variable::VQ_Variable(const VQ_Variable& o) : VQ_VarParam(o), m_spec(o.m_spec) {}

VQ_Variable& VQ_Variable::operator=(const VQ_Variable& o) {
  m_spec = o.m_spec;
  return *this;
}

VQ_Variable::~VQ_Variable() { delete m_derivative; }

VQ_Derivative& VQ_Variable::DERIVATIVE() {
  if (!m_derivative) {
    m_derivative = new VQ_Derivative(*this);
    if (!m_derivative) throw std::bad_alloc();
  }
  return *m_derivative;
}

const VQ_VariableTypeInfo kVQ_RealVariableInfo{"VQ_REALVARIABLE", 0.0, -1e35, 1e35, ""};

VQ_REALVARIABLE::VQ_REALVARIABLE(const VQ_VariableTypeInfo& info, bool)
    : m_info(&info), m_value(info.value), m_lower(info.lower), m_upper(info.upper) {}

std::string VQ_REALVARIABLE::ValueText() const { return VQ_RealText(m_value); }

std::string VQ_REALPARAMETER::ValueText() const { return VQ_RealText(m_value); }

VQ_AssignStatus VQ_Set::Assign(VQ_Value* value) {
  if (!value) return VQ_ASSIGN_BADVALUE;
  VQ_AssignStatus status = VQ_ASSIGN_OK;
  if (value->kind() != VQ_Value::Set) status = VQ_ASSIGN_BADVALUE;
  else if (value->set().SetSize() > 0 && value->set().IsText() != m_text) status = VQ_ASSIGN_BADVALUE;
  else if (!vq_runtime::Claim(m_stamp)) status = VQ_ASSIGN_OVERRIDDEN;
  else SetMembers(value->set());
  vq_runtime::Record(*this, "VALUE", *value, -1, status == VQ_ASSIGN_OK);
  return status;
}

void VQ_Set::SetMembers(const WVValue& value) {
  if (value.SetSize() > 0 && value.IsText() != m_text)
    throw std::invalid_argument("set " + Name() + " takes " + (m_text ? "texts" : "integers"));
  m_value = VQ_SetValue(value);
  if (!m_value.IsSet()) {  // a single value becomes a set of one
    VQ_SetValue s(m_text ? WVValue::kTextSet : WVValue::kIntSet);
    s += value;
    m_value = s;
  }
}

namespace {
std::string Upper(const char* s) {
  std::string u = s ? s : "";
  for (auto& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}
const VQ_SetValue& EmptySet() {
  static const VQ_SetValue empty;
  return empty;
}
}  // namespace

VQ_ComponentListOption VQ_COMPONENTLISTNAME::Option(const char* name) const {
  auto it = m_options.find(Upper(name));
  return VQ_ComponentListOption(it == m_options.end() ? EmptySet() : it->second);
}

void VQ_COMPONENTLISTNAME::SetOption(const std::string& name, const WVValue& value) {
  m_options[Upper(name.c_str())] = VQ_SetValue(value);
}

void VQ_COMPONENTLISTNAME::SetComponents(const std::vector<std::string>& names) {
  VQ_SetValue s(WVValue::kTextSet);
  for (const auto& n : names) s += n.c_str();
  m_components.SetMembers(s);
}
