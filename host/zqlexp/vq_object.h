// Registered objects of the runtime: the member base, typed variables and parameters with their
// attributes, sets and component lists.
#pragma once
#include <climits>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "vq_alloc.h"
#include "vq_name.h"
#include "vq_runtime.h"
#include "vq_values.h"

class VQ_Container;
class VQ_ModelType;

enum VQ_Direction : int { VQ_DIR_NONE = 0, VQ_DIR_INLET = 4, VQ_DIR_OUTLET = 8 };
// NOTFINITE and TOOLARGE refuse what no member can hold: a real that is not a finite number, a
// range or set beyond the runtime's caps. The runtime keeps those with their statement.
enum VQ_AssignStatus : int {
  VQ_ASSIGN_OK = 0, VQ_ASSIGN_OVERRIDDEN = 1, VQ_ASSIGN_BADVALUE = 2, VQ_ASSIGN_NOELEMENT = 3,
  VQ_ASSIGN_NOTFINITE = 4, VQ_ASSIGN_TOOLARGE = 5
};
using VQ_HostPortType = int;

// Whether any member could hold the record's value: NOTFINITE or TOOLARGE with the reason when it
// could not, OK otherwise.
VQ_AssignStatus VQ_Holdable(const VQ_Value& value, std::string& reason);

// Anything that has a name inside an owner. Identity (owner, name) is never copied.
class VQ_Containable : public VQ_Unknown {
 public:
  VQ_Containable() = default;
  VQ_Containable(const VQ_Containable&) : VQ_Unknown() {}
  VQ_Containable& operator=(const VQ_Containable&) { return *this; }
  ~VQ_Containable() override {
    if (m_claimed) vq_runtime::ForgetClaims(*this);
  }

  const VQ_Name& Name() const { return m_name; }
  const char* Description() const { return m_description; }
  VQ_Direction Direction() const { return static_cast<VQ_Direction>(m_direction); }
  VQ_Container* Owner() const { return m_owner; }
  bool IsRegistered() const { return m_registered; }
  std::string Path() const;  // names from the top container down, "." between them
  void AppendPath(std::string& out) const;  // the same, appended to out
  int Depth() const;         // 0 for a container that nobody holds

  // Gives the object its place; used by registration and by arrays for their elements.
  void Place(VQ_Container* owner, std::string_view name, const char* description, VQ_Direction direction);
  void Place(VQ_Container* owner, VQ_Name&& name, const char* description, VQ_Direction direction);
  void SetDirection(VQ_Direction d) { m_direction = static_cast<unsigned char>(d); }

  // An element that an array dropped, or the stand-in an array hands out for an element that does
  // not exist: what is assigned to it (or to anything inside it) is refused, and an equation that
  // uses it fails.
  void MarkDetached() {
    m_detached = true;
    ++s_detachments;
  }
  bool IsAbsent() const;
  bool IsDetached() const { return m_detached; }  // this object itself, not its owners
  // How many objects have been detached so far: what was found present stays so until it grows.
  static unsigned long Detachments() { return s_detachments; }
  // A container has claimed a value this object holds: the runtime's ledger has it, and forgets it
  // when the object dies. The one flag spares every other object a look-up as it dies.
  void MarkClaimed() { m_claimed = true; }

  // Whether the solver moves this object's value: a variable that is not fixed.
  virtual bool IsSolverVariable() const { return false; }
  // The container this object is, or null: registration asks it of every owner, and a type test
  // across libraries would compare type names.
  virtual VQ_Container* AsContainer() { return nullptr; }

 protected:
  unsigned char SmallTag() const { return m_tag; }
  void SetSmallTag(unsigned char tag) { m_tag = tag; }

 private:
  // The small members first, where they fill the word of the reference count, then the owner:
  // what the equation builder reads of every term (its kind, the detached flag and the owner)
  // lies in the object's first 24 bytes, one cache line.
  unsigned char m_direction = VQ_DIR_NONE;  // a VQ_Direction
  bool m_registered : 1 = false;
  bool m_detached : 1 = false;
  bool m_claimed : 1 = false;
  unsigned char m_tag = 0;  // a derived class's own small value
  VQ_Container* m_owner = nullptr;
  VQ_Name m_name;
  const char* m_description = nullptr;
  static inline unsigned long s_detachments = 0;
};

// What receives an assignment record.
class VQ_VarParamProp {
 public:
  virtual ~VQ_VarParamProp() = default;
  virtual VQ_AssignStatus Assign(VQ_Value* value);
};

// Which AddProperty registered a member: the member's own, or that of its kind of handle.
enum class VQ_RegistrationForm : unsigned char { None, Type, Global, External, Virtual, StructureRef };

// A member as the runtime sees it: registered into an owner with AddProperty.
class VQ_Type : public VQ_Containable, public VQ_VarParamProp {
 public:
  VQ_Type& AddProperty(VQ_Containable* owner, const char* name, const char* description, VQ_Direction direction, bool flag);
  VQ_Type& HostPortType(int kind);
  VQ_Type& UnsetIsToBeExported();
  virtual VQ_Type& ExternalsMap(const char* pairs);
  int PortKind() const { return m_portKind; }  // -1 when none was given

  // What registration does after AddProperty: a port kind, kNotExported, or kNoPortKind.
  static constexpr int kNoPortKind = -1;
  static constexpr int kNotExported = -2;
  virtual int RegisteredPortKind() const { return kNoPortKind; }
  bool IsToBeExported() const { return m_exported; }
  VQ_RegistrationForm RegisteredBy() const { return m_form; }

  virtual const char* KindName() const = 0;   // "variable", "parameter", "set", "model" ...
  virtual std::string TypeName() const = 0;   // the host or library type, "VQ_TEMPERATURE"
  static const char* VQ_ContainerId() { return "Type"; }

  // The host's walk over what an object holds: registered members, array elements.
  virtual void Children(std::vector<VQ_Type*>&) const {}
  virtual VQ_Type* Child(const char*) const { return nullptr; }  // a member by name, without regard to case
  virtual VQ_Type* FindElement(const std::vector<std::string>&) const { return nullptr; }  // an array element
  // Called once the member has its place in its owner.
  virtual void Registered() {}
  // What a member stands for: a handle answers its target, every other member itself.
  virtual VQ_Type* Resolved() { return this; }
  // The model part of a member that is one, else null: a host walk over thousands of members
  // asks this instead of a type test across libraries.
  virtual VQ_ModelType* AsModel() { return nullptr; }

 private:
  signed char m_portKind = -1;
  bool m_exported = true;

 protected:
  VQ_RegistrationForm m_form = VQ_RegistrationForm::None;
};

class VQ_VarParam;

// Attribute of a member reached by an accessor (VALUE(), LOWER(), SPEC() ...): a view on the
// member's storage that receives records under the precedence rules. A view that checks values
// asks its member for the valid list at each assignment, so a list assigned later takes effect.
template <class V>
class VQ_AttrProp final : public VQ_VarParamProp {
 public:
  // `withdrawable` false: a container's claim stands until another record replaces it, for a value
  // held outside the owner that the owner takes over afterwards.
  VQ_AttrProp(VQ_Type& owner, const char* attribute, V& value, VQ_Stamp& stamp, const VQ_VarParam* checker = nullptr,
              bool withdrawable = true)
      : m_owner(owner), m_attribute(attribute), m_value(value), m_stamp(stamp), m_checker(checker),
        m_withdrawable(withdrawable) {}
  VQ_AssignStatus Assign(VQ_Value* value) override;
  const V& v() const { return m_value; }
  const V& fv() const { return m_value; }

 private:
  VQ_Type& m_owner;
  const char* m_attribute;
  V& m_value;
  VQ_Stamp& m_stamp;
  const VQ_VarParam* m_checker;
  bool m_withdrawable;
};

using VQ_RealVarParamProp = VQ_AttrProp<double>;
using VQ_IntVarParamProp = VQ_AttrProp<int>;
using VQ_LogicalVarParamProp = VQ_AttrProp<bool>;
using VQ_TextVarParamProp = VQ_AttrProp<std::string>;
using VQ_SpecVarParamProp = VQ_AttrProp<VQ_SpecType>;
using VQ_QRPFSpecVarParamProp = VQ_SpecVarParamProp;
using VQ_SetVarParamProp = VQ_AttrProp<VQ_SetValue>;

extern template class VQ_AttrProp<double>;
extern template class VQ_AttrProp<int>;
extern template class VQ_AttrProp<bool>;
extern template class VQ_AttrProp<std::string>;
extern template class VQ_AttrProp<VQ_SpecType>;
extern template class VQ_AttrProp<VQ_SetValue>;

// A term of an equation: a variable, a parameter or a time derivative. Each has a column of
// its own, which the host writes into the Jacobian pattern.
//
// Attributes (VALUE, LOWER, VALID ...) are found by name, without regard to case, and by number,
// counted from 1 in the class's list. A type's own defaults come from its VQ_Default... operations,
// which InitializeSystemAttributes reads: a type calls it from its own constructor, once the
// type's overrides are in force.
class VQ_VarParam : public VQ_Type {
 public:
  // What a term is, fixed when it is made: the builder checks every term it receives, and a
  // stored kind spares it a type test across libraries.
  enum class TermKind : unsigned char { Member, Derivative };

  VQ_VarParam() : VQ_VarParam(TermKind::Member) {}
  VQ_VarParam(const VQ_VarParam& o) : VQ_Type(o), m_column(NextColumn()) { SetSmallTag(o.SmallTag()); }
  VQ_VarParam& operator=(const VQ_VarParam&) { return *this; }
  ~VQ_VarParam() override;
  unsigned int Column() const { return m_column; }
  TermKind Kind() const { return static_cast<TermKind>(SmallTag()); }
  virtual std::string ValueText() const = 0;
  bool AttributesInitialised() const { return m_initialised; }

  virtual VQ_VarParamProp* FindProperty(const char* name);  // null when the class has no such attribute
  virtual VQ_VarParamProp* FindPropertyById(int id);
  virtual void PropertyNameToId(const char* name, int& id);  // adds the attribute's number; -1 when unknown
  virtual const WVValue* ValidList() const { return nullptr; }  // values the VALUE attribute accepts

  // The current value as a procedure call reads and writes it, outside the assignment rounds.
  virtual double Real() const { return 0.0; }
  virtual int Integer() const;
  virtual const char* String() const { return nullptr; }
  virtual void SetCurrentValue(double) {}
  virtual void SetCurrentValue(const char*) {}
  virtual bool IsDefaultAssignment() const { return false; }  // nobody has assigned the value yet
  virtual double VQ_LOWERValue() const;
  virtual double VQ_UPPERValue() const;

 protected:
  virtual const char* const* AttributeNames() const;       // null-ended, in number order
  virtual VQ_VarParamProp* NewAttribute(const char* name);  // a view on one of them, made once per object
  // An attribute that the class itself does not have; the value given is its default.
  VQ_SetVarParamProp& GetProperty(const char* name, VQ_Value* byDefault, int);
  const VQ_SetValue* ExtraSet(const char* name) const;  // such an attribute's value, or null
  void MarkInitialised() { m_initialised = true; }
  explicit VQ_VarParam(TermKind kind);


 private:
  struct Extra;
  static unsigned int NextColumn();
  // Attribute views and extra attributes are made on first use; most terms never need them, so
  // a term carries one pointer for them.
  struct Attributes {
    std::vector<std::pair<std::string, VQ_VarParamProp*>> views;  // owned
    std::vector<Extra*> extras;                                   // owned
  };
  Attributes& Attrs();
  // In this order the column fills the base's last word and the small member leaves room for a
  // derived class's first one: a variable is 16 bytes smaller. The term kind is the base's tag.
  unsigned int m_column;
  Attributes* m_attributes = nullptr;
  bool m_initialised = false;
};

// Defaults of one host variable type: a row of the type table.
struct VQ_VariableTypeInfo {
  const char* name;
  double value, lower, upper;
  const char* unit;
};
extern const VQ_VariableTypeInfo kVQ_RealVariableInfo;

class VQ_Variable;

class VQ_Derivative final : public VQ_VarParam {
 public:
  explicit VQ_Derivative(VQ_Variable& of) : VQ_VarParam(TermKind::Derivative), m_of(of) {}
  VQ_Variable& Of() const { return m_of; }
  const char* KindName() const override { return "derivative"; }
  std::string TypeName() const override { return "VQ_Derivative"; }
  std::string ValueText() const override { return ""; }

 private:
  VQ_Variable& m_of;
};

// A member few holders need, made on first use and copied with its holder: the holders that never
// need it carry one pointer for it.
template <class T>
class VQ_OnDemand {
 public:
  VQ_OnDemand() = default;
  VQ_OnDemand(const VQ_OnDemand& o) : m_p(o.m_p ? new T(*o.m_p) : nullptr) {}
  VQ_OnDemand& operator=(const VQ_OnDemand& o) {
    if (this != &o) {
      T* copy = o.m_p ? new T(*o.m_p) : nullptr;
      delete m_p;
      m_p = copy;
    }
    return *this;
  }
  ~VQ_OnDemand() { delete m_p; }
  T* operator->() { return &Get(); }
  T& Get() {
    if (!m_p) m_p = new T;
    return *m_p;
  }
  T& Get(const T& first) {  // made as a copy of `first`
    if (!m_p) m_p = new T(first);
    return *m_p;
  }
  const T* Made() const { return m_p; }
  void Drop() {
    delete m_p;
    m_p = nullptr;
  }

 private:
  T* m_p = nullptr;
};

class VQ_Variable : public VQ_VarParam {
 public:
  VQ_Variable() = default;
  VQ_Variable(const VQ_Variable& o);
  VQ_Variable& operator=(const VQ_Variable& o);
  ~VQ_Variable() override;
  VQ_QRPFSpecVarParamProp SPEC() { return {*this, "SPEC", m_spec, m_specStamp}; }
  VQ_Derivative& DERIVATIVE();  // made on first use, owned by the variable
  bool IsSolverVariable() const override { return m_spec != VQ_SPEC_FIXED; }

 protected:
  // The attributes few variables ever set, and the derivative, which only a dynamic equation asks
  // for: made on first use, so the thousands of variables of a large model carry one pointer for
  // all of them. A copy takes the attributes; it makes a derivative of its own when asked.
  struct Rare {
    struct Attributes {
      double scale = 1.0;
      bool record = false, connected = false, matched = false;
      VQ_Stamp stamps[4];
    };
    Rare() = default;
    Rare(const Rare& o) : set(o.set) {}
    Rare& operator=(const Rare&) = delete;
    ~Rare();
    Attributes set;
    // Made in `room` on first use: a variable that has a derivative makes one block for both.
    VQ_Derivative* derivative = nullptr;
    alignas(VQ_Derivative) unsigned char room[sizeof(VQ_Derivative)];
  };
  Rare::Attributes& RareAttributes() { return m_rare->set; }

 private:
  VQ_SpecType m_spec = VQ_SPEC_FREE;
  VQ_Stamp m_specStamp;
  VQ_OnDemand<Rare> m_rare;
};

// The type table's row gives every variable its value and bounds; a type of the model library
// that derives from a host type gives its own through the default operations.
class VQ_REALVARIABLE : public VQ_Variable {
 public:
  explicit VQ_REALVARIABLE(bool flag = true) : VQ_REALVARIABLE(kVQ_RealVariableInfo, flag) {}
  VQ_REALVARIABLE(const VQ_VariableTypeInfo& info, bool flag);
  static const char* VQ_ContainerId() { return "RealVariable"; }

  VQ_RealVarParamProp VALUE() { return {*this, "VALUE", m_value, m_stamps[0]}; }
  VQ_RealVarParamProp LOWER() { return {*this, "LOWER", m_lower, m_stamps[1]}; }
  VQ_RealVarParamProp UPPER() { return {*this, "UPPER", m_upper, m_stamps[2]}; }
  VQ_RealVarParamProp SCALE() { return {*this, "SCALE", RareAttributes().scale, RareAttributes().stamps[0]}; }
  VQ_LogicalVarParamProp RECORD() { return {*this, "RECORD", RareAttributes().record, RareAttributes().stamps[1]}; }
  VQ_LogicalVarParamProp ISCONNECTED() {
    return {*this, "ISCONNECTED", RareAttributes().connected, RareAttributes().stamps[2]};
  }
  VQ_LogicalVarParamProp ISMATCHED() { return {*this, "ISMATCHED", RareAttributes().matched, RareAttributes().stamps[3]}; }
  VQ_AssignStatus Assign(VQ_Value* value) override { return VALUE().Assign(value); }
  double v() const {
    vq_runtime::NoteRead(false);
    return m_value;
  }
  double fv() const {
    vq_runtime::NoteRead(true);
    return m_value;
  }
  double Lower() const { return m_lower; }
  double Upper() const { return m_upper; }
  double Real() const override { return m_value; }
  void SetCurrentValue(double x) override { m_value = x; }
  bool IsDefaultAssignment() const override { return m_stamps[0].depth == VQ_Stamp::kUnset; }
  double VQ_LOWERValue() const override { return m_lower; }
  double VQ_UPPERValue() const override { return m_upper; }

  virtual VQ_Value* VQ_DefaultVALUE() const { return nullptr; }
  virtual VQ_Value* VQ_DefaultLOWER() const { return nullptr; }
  virtual VQ_Value* VQ_DefaultUPPER() const { return nullptr; }
  void InitializeSystemAttributes();

  const char* KindName() const override { return "variable"; }
  std::string TypeName() const override { return m_info->name; }
  std::string ValueText() const override;
  const VQ_VariableTypeInfo& Info() const { return *m_info; }

 protected:
  const char* const* AttributeNames() const override;
  VQ_VarParamProp* NewAttribute(const char* name) override;

 private:
  const VQ_VariableTypeInfo* m_info;
  double m_value, m_lower, m_upper;
  VQ_Stamp m_stamps[3];
};

// Parameters of the four value kinds share one template; the named host classes derive from it.
template <class V>
class VQ_ParameterOf : public VQ_VarParam {
 public:
  explicit VQ_ParameterOf(V initial = V()) : m_value(std::move(initial)) {}
  VQ_AttrProp<V> VALUE() { return {*this, "VALUE", m_value, m_stamp, this}; }
  VQ_AssignStatus Assign(VQ_Value* value) override { return VALUE().Assign(value); }
  const V& v() const {
    vq_runtime::NoteRead(false);
    return m_value;
  }
  const V& fv() const {
    vq_runtime::NoteRead(true);
    return m_value;
  }
  const char* KindName() const override { return "parameter"; }
  virtual VQ_Value* VQ_DefaultVALUE() const { return nullptr; }
  bool IsDefaultAssignment() const override { return m_stamp.depth == VQ_Stamp::kUnset; }

 protected:
  V m_value;
  VQ_Stamp m_stamp;
};

// Instantiated once, in the runtime, as VQ_AttrProp is: a unit that makes a parameter would
// otherwise emit the vtable again, copies that gcc's link-time check of one definition flags.
extern template class VQ_ParameterOf<double>;
extern template class VQ_ParameterOf<int>;
extern template class VQ_ParameterOf<bool>;
extern template class VQ_ParameterOf<std::string>;

class VQ_REALPARAMETER : public VQ_ParameterOf<double> {
 public:
  explicit VQ_REALPARAMETER(bool flag = true, double initial = 0.0);
  static const char* VQ_ContainerId() { return "RealParameter"; }
  VQ_RealVarParamProp LOWER() { return {*this, "LOWER", m_lower, m_stamps[0]}; }
  VQ_RealVarParamProp UPPER() { return {*this, "UPPER", m_upper, m_stamps[1]}; }
  VQ_TextVarParamProp PHYSICALQUANTITY() { return {*this, "PHYSICALQUANTITY", m_quantity, m_stamps[2]}; }
  VQ_TextVarParamProp BASEUOMNAME() { return {*this, "BASEUOMNAME", m_unit, m_stamps[3]}; }
  double Lower() const { return m_lower; }
  double Upper() const { return m_upper; }
  const std::string& Quantity() const { return m_quantity; }
  const std::string& Unit() const { return m_unit; }

  // Where the quantity and its base unit stand in the host's table of quantities and units.
  virtual int VQ_PQCol() const { return 0; }
  virtual int VQ_PQRow() const { return 0; }
  virtual VQ_Value* VQ_DefaultLOWER() const { return nullptr; }
  virtual VQ_Value* VQ_DefaultPHYSICALQUANTITY() const { return nullptr; }
  virtual VQ_Value* VQ_DefaultBASEUOMNAME() const { return nullptr; }
  virtual VQ_Value* VQ_DefaultUPPER() const { return nullptr; }
  void InitializeSystemAttributes();

  double Real() const override { return m_value; }
  void SetCurrentValue(double x) override { m_value = x; }
  std::string TypeName() const override { return "VQ_REALPARAMETER"; }
  std::string ValueText() const override;

 protected:
  const char* const* AttributeNames() const override;
  VQ_VarParamProp* NewAttribute(const char* name) override;

 private:
  double m_lower = -1e35, m_upper = 1e35;
  std::string m_quantity, m_unit;
  VQ_Stamp m_stamps[4];
};

class VQ_INTEGERPARAMETER : public VQ_ParameterOf<int> {
 public:
  explicit VQ_INTEGERPARAMETER(bool flag = true, int initial = 0);
  static const char* VQ_ContainerId() { return "IntegerParameter"; }
  VQ_IntVarParamProp LOWER() { return {*this, "LOWER", m_lower, m_stamps[0]}; }
  VQ_IntVarParamProp UPPER() { return {*this, "UPPER", m_upper, m_stamps[1]}; }
  int Lower() const { return m_lower; }
  int Upper() const { return m_upper; }
  virtual VQ_Value* VQ_DefaultLOWER() const { return nullptr; }
  virtual VQ_Value* VQ_DefaultUPPER() const { return nullptr; }
  void InitializeSystemAttributes();
  // An integer option of the model library adds a VALID attribute; the host then holds the
  // value to it.
  const WVValue* ValidList() const override;

  double Real() const override { return m_value; }
  int Integer() const override { return m_value; }
  void SetCurrentValue(double x) override;  // kept only when x is a whole number in range
  std::string TypeName() const override { return "VQ_INTEGERPARAMETER"; }
  std::string ValueText() const override { return std::to_string(m_value); }

 protected:
  const char* const* AttributeNames() const override;
  VQ_VarParamProp* NewAttribute(const char* name) override;

 private:
  int m_lower = INT_MIN, m_upper = INT_MAX;
  VQ_Stamp m_stamps[2];
};

class VQ_LOGICALPARAMETER : public VQ_ParameterOf<bool> {
 public:
  explicit VQ_LOGICALPARAMETER(bool flag = true, bool initial = false);
  static const char* VQ_ContainerId() { return "LogicalParameter"; }
  void InitializeSystemAttributes();
  std::string TypeName() const override { return "VQ_LOGICALPARAMETER"; }
  std::string ValueText() const override { return m_value ? "true" : "false"; }

 protected:
  const char* const* AttributeNames() const override;
  VQ_VarParamProp* NewAttribute(const char* name) override;
};

// A text parameter with an optional list of valid values; a value outside a non-empty list is refused.
class VQ_STRINGPARAMETER : public VQ_ParameterOf<std::string> {
 public:
  explicit VQ_STRINGPARAMETER(bool flag = true, const char* initial = "");
  static const char* VQ_ContainerId() { return "StringParameter"; }
  // The list's own copy may be replaced when the parameter is assigned a whole: a claim on it is
  // never withdrawn.
  VQ_SetVarParamProp VALID() { return {*this, "VALID", OwnValid(), m_validStamp, nullptr, false}; }
  const char* v() const {
    vq_runtime::NoteRead(false);
    return m_value.c_str();
  }
  const char* fv() const {
    vq_runtime::NoteRead(true);
    return m_value.c_str();
  }
  const VQ_SetValue& ValidValues() const { return Valid(); }
  const VQ_SetValue& VQ_VALIDValue() const { return Valid(); }
  virtual VQ_Value* VQ_DefaultVALID() const { return nullptr; }
  void InitializeSystemAttributes();
  const WVValue* ValidList() const override { return Valid().SetSize() > 0 ? &Valid() : nullptr; }
  std::string TypeName() const override { return "VQ_STRINGPARAMETER"; }
  std::string ValueText() const override { return m_value; }
  const char* String() const override { return m_value.c_str(); }
  void SetCurrentValue(const char* text) override { m_value = text ? text : ""; }

 protected:
  const char* const* AttributeNames() const override;
  VQ_VarParamProp* NewAttribute(const char* name) override;

 private:
  // The valid list: the type's, which lives as long as the type and which all its parameters read in
  // place, until this parameter's VALID is reached to be assigned and takes a copy of its own. An
  // option is 136 bytes smaller, and a model holds dozens of options.
  const VQ_SetValue& Valid() const;
  VQ_SetValue& OwnValid() { return m_ownValid.Get(Valid()); }
  const VQ_SetValue* m_sharedValid = nullptr;
  VQ_OnDemand<VQ_SetValue> m_ownValid;
  VQ_Stamp m_validStamp;
};

class VQ_Set;

// What is bound to a set and must follow its members at once: the arrays indexed by it.
class VQ_SetObserver {
 public:
  virtual void SetChanged(VQ_Set& set) = 0;
  virtual void SetGone(VQ_Set& set) = 0;
  // Asked before the set takes `members` members: how many elements the observer would then add
  // (fewer: negative) to the container it belongs to; std::length_error when it could not follow.
  virtual long long GrowthWith(const VQ_Set& set, long long members) const = 0;
  virtual VQ_Container* Holder() const = 0;

 protected:
  ~VQ_SetObserver() = default;
};

// A set member: integer or text, its value assigned like any other.
class VQ_Set : public VQ_Type {
 public:
  VQ_Set(const VQ_Set& o);
  VQ_Set& operator=(const VQ_Set& o);
  ~VQ_Set() override;

  // The value is received by the set itself, so that the arrays bound to it follow at once.
  VQ_VarParamProp& VALUE() { return *this; }
  VQ_AssignStatus Assign(VQ_Value* value) override;
  const VQ_SetValue& v() const {
    vq_runtime::NoteRead(false);
    return *m_value;
  }
  const VQ_SetValue& fv() const {
    vq_runtime::NoteRead(true);
    return *m_value;
  }
  // The members as they are now. A change makes a new value, so this one stays as it is for
  // those that keep it (an array remembers what its elements were made for).
  std::shared_ptr<const VQ_SetValue> Members() const { return m_value; }
  int MemberCount() const { return m_value->SetSize(); }  // how many, without taking a reference
  bool IsTextSet() const { return m_text; }
  const char* KindName() const override { return "set"; }
  std::string TypeName() const override { return m_text ? "VQ_STRINGSET" : "VQ_INTEGERSET"; }

  // Replaces the members: the one place a set's value changes, so the arrays bound to the set
  // create and drop their elements here.
  void SetMembers(const WVValue& value);
  // SetMembers for a record: a value the set or its arrays cannot hold is refused, with the reason.
  VQ_AssignStatus TakeMembers(const WVValue& value, std::string& reason);
  // Whether the container gives this set its members (it has received an index-set statement):
  // nobody else may.
  bool IsInternalIndexSet() const { return m_internal; }
  void MarkInternalIndexSet() { m_internal = true; }
  void AddObserver(VQ_SetObserver* o);
  void RemoveObserver(VQ_SetObserver* o);

 private:
  // Whether this set and the arrays over it can take `members` members within the runtime's rules,
  // asked before anything is made: std::length_error otherwise.
  void CheckGrowth(long long members) const;
  // The members from before a container's first claim, for its withdrawal.
  class Restored {
   public:
    Restored(VQ_Set& set, std::shared_ptr<const VQ_SetValue> before) : m_set(set), m_before(std::move(before)) {}
    void Restore();

   private:
    VQ_Set& m_set;
    std::shared_ptr<const VQ_SetValue> m_before;
  };

 protected:
  explicit VQ_Set(bool text) : m_value(NoMembers(text)), m_text(text) {}
  std::shared_ptr<const VQ_SetValue> m_value;
  VQ_Stamp m_stamp;
  bool m_text;
  bool m_internal = false;

 private:
  // The value of a set that nobody has given members yet, one of each kind for every set: a value
  // never changes once made, and most of a model's sets keep this one or share a holder's.
  static const std::shared_ptr<const VQ_SetValue>& NoMembers(bool text);
  // The arrays bound to the set, in the order they came. A set may index the arrays of thousands
  // of ports (a holder's components, which every connection of a multiport reads): past a few, a
  // table finds one among them, and one that leaves leaves a gap, closed once gaps are half.
  class Observers {
   public:
    void Add(VQ_SetObserver* o);
    void Remove(VQ_SetObserver* o);
    std::vector<VQ_SetObserver*> List() const;  // those bound now, in order
    template <class F>
    void ForEach(F&& f) const {  // the same, without a copy
      for (VQ_SetObserver* o : m_list)
        if (o) f(o);
    }
    bool Empty() const { return m_list.size() == m_gaps; }

   private:
    void Close();
    std::vector<VQ_SetObserver*> m_list;  // null where one left
    std::size_t m_gaps = 0;
    std::unique_ptr<std::unordered_map<const VQ_SetObserver*, std::size_t>> m_at;  // positions, past a few
  };
  Observers m_observers;
};

class VQ_INTEGERSET : public VQ_Set {
 public:
  explicit VQ_INTEGERSET(bool flag = true) : VQ_Set(false) { (void)flag; }
  static const char* VQ_ContainerId() { return "IntegerSet"; }
};

class VQ_STRINGSET : public VQ_Set {
 public:
  explicit VQ_STRINGSET(bool flag = true) : VQ_Set(true) { (void)flag; }
  static const char* VQ_ContainerId() { return "StringSet"; }
};

// A component list: its name, its ordered components and its options ("SITES", "SEGMENTS" ...).
class VQ_ComponentListOption {
 public:
  explicit VQ_ComponentListOption(const WVValue& v) : m_value(v) {}
  const WVValue& v() const { return m_value; }

 private:
  const WVValue& m_value;
};

using VQ_ComponentListOptions = std::map<std::string, VQ_SetValue>;  // keys in upper case

namespace vq_runtime {
// Whether a model of the run read the components of any list: set where they are read, which
// scripts do in their loops, so a store and no call.
extern bool g_componentsRead;
}  // namespace vq_runtime

class VQ_COMPONENTLISTNAME : public VQ_Type {
 public:
  explicit VQ_COMPONENTLISTNAME(bool flag = true) { (void)flag; }
  VQ_STRINGPARAMETER& v() { return m_name; }
  // The components as a model reads them: the run notes that a list was read.
  operator VQ_STRINGSET&() { return Components(); }
  VQ_STRINGSET& Components() {
    vq_runtime::g_componentsRead = true;
    return m_components;
  }
  int ComponentCount() const { return m_components.MemberCount(); }  // read by the runtime, not a model
  VQ_ComponentListOption Option(const char* name) const;  // a missing option reads as empty
  void SetOption(const std::string& name, const WVValue& value);
  const VQ_ComponentListOptions& Options() const { return m_options; }
  void SetComponents(const std::vector<std::string>& names);
  // A text record names one of the simulation's component lists: the list takes its components
  // and options (none for a name the simulation does not know), under the precedence of every value.
  VQ_AssignStatus Assign(VQ_Value* value) override;
  // A holder's record that hands a sub-model the holder's own list by its name: a name the
  // simulation does not know gives the holder's components and options, so that the two lists
  // are one.
  VQ_AssignStatus AssignShared(VQ_Value* value, const VQ_COMPONENTLISTNAME& holder);
  // A list that is not its model's own stands for its holder's: name, components and options, as
  // one list object the two would share. It follows the holder's list until a record names it.
  void Share(const VQ_COMPONENTLISTNAME& holder);
  bool Shared() const { return m_shared; }
  // Neither a name, nor a component, nor an option: nothing the model was given.
  bool Blank() const;
  const char* KindName() const override { return "componentlist"; }
  std::string TypeName() const override { return "VQ_COMPONENTLISTNAME"; }

  // A procedure call on this list's components is bracketed by these two.
  void BeginPropertiesCall() { ++m_openCalls; }
  void EndPropertiesCall() {
    --m_openCalls;
    ++m_calls;
  }
  int PropertiesCalls() const { return m_calls; }  // bracketed calls completed
  int OpenPropertiesCalls() const { return m_openCalls; }

 private:
  VQ_AssignStatus Take(VQ_Value* value, const VQ_COMPONENTLISTNAME* holder);

  int m_openCalls = 0, m_calls = 0;
  VQ_STRINGPARAMETER m_name;
  VQ_Stamp m_nameStamp;
  VQ_STRINGSET m_components;
  VQ_ComponentListOptions m_options;
  bool m_shared = false;
};

namespace vq_runtime {
// One of the simulation's named component lists ("NC1", "CI1" ...), which a component-list member
// reaches by taking its name.
struct VQ_NamedComponentList {
  std::vector<std::string> components;
  VQ_ComponentListOptions options;
};
// Defining a name again replaces its list; ResetSimulation forgets them.
void DefineComponentList(const std::string& name, const std::vector<std::string>& components,
                         const VQ_ComponentListOptions& options = {});
const VQ_NamedComponentList* FindComponentList(const char* name);  // without regard to case; null when none
// The names the run's models looked up, each as first spelt: component-list options (every
// Option() call) by the name in capitals, named lists (every FindComponentList) by the folded
// name, found or not. The driver tells the user of one given that no model reads; ResetSimulation
// forgets them.
void NoteOptionRead(const std::string& capitals, const char* name);
const std::map<std::string, std::string>& ComponentOptionsRead();
const std::map<std::string, std::string>& ComponentListsRead();
// Whether a model of the run read the components of any list (Components()), so that a host can
// say of components it gave that nothing took them; ResetSimulation forgets it.
bool ComponentsRead();
// How a line names a container or member: by its path, and the top container, whose path is
// empty, by the name the host created it under (NameTop), or else by its class. ResetSimulation
// forgets the name.
std::string Shown(const VQ_Type& t);
void NameTop(const VQ_Type& top, std::string name);
}  // namespace vq_runtime
