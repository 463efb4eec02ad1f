// A container's own parameter and option types. Each is a small class over a host parameter or
// variable class that gives the host its defaults: a value, bounds, a physical quantity and unit,
// a valid-value list in set text. A type is one line:
//
//   VQ_TEXT_OPTION_TYPE(VQ_CONNECTED_PSV_BASE, "Connected", "Connected\"Disconnected\"");
//   VQ_INTEGER_OPTION_TYPE(VQ_HOLDUPBASIS_STAGE, 1, "1\":3\"");
//   VQ_REAL_PARAMETER_TYPE(VQ_LENGTH_PARAM, 1.0, 0.0, 5e6, "Length", "m", 17, 1);
//
// Every default is built on its first use, kept for the life of the library and handed out as the
// same object on every later call; a default whose building throws is built again next time.
#pragma once
#include "zqlexp.h"

namespace vq_frame {

// Checks on set texts, at compile time: each member ends with a double quote, no member is empty.
constexpr bool SetTextWellFormed(const char* t) {
  if (!t) return true;  // the empty set
  bool inMember = false;
  for (; *t; ++t) {
    if (*t == '"') {
      if (!inMember) return false;
      inMember = false;
    } else {
      inMember = true;
    }
  }
  return !inMember;
}

constexpr int LowerChar(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : static_cast<unsigned char>(c); }

// Compares the member starting at a with the one starting at b (each ends at a double quote).
constexpr int CompareMembersCI(const char* a, const char* b) {
  for (;; ++a, ++b) {
    int ca = *a == '"' ? 0 : LowerChar(*a);
    int cb = *b == '"' ? 0 : LowerChar(*b);
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
}

// A text list is written in ascending order without regard to case, each member once.
constexpr bool SetTextAscending(const char* t) {
  if (!t || !*t) return true;
  const char* prev = t;
  for (const char* p = t; *p; ++p)
    if (*p == '"' && p[1]) {
      if (CompareMembersCI(prev, p + 1) >= 0) return false;
      prev = p + 1;
    }
  return true;
}

// The default of a text option is spelled exactly as one member of its list.
constexpr bool SetTextHas(const char* t, const char* member) {
  while (t && *t) {
    const char* m = member;
    const char* p = t;
    while (*m && *p != '"' && *p == *m) ++p, ++m;
    if (!*m && *p == '"') return true;
    while (*t != '"') ++t;
    ++t;
  }
  return false;
}

// The default of one attribute of one type: built on the first call, the same object after.
enum DefaultOf { kValueDefault, kLowerDefault, kUpperDefault, kQuantityDefault, kUnitDefault };

template <class Type, DefaultOf Attribute, class V>
VQ_Value* KeptDefault(V value) {
  static VQ_Value Default(value, 0u);
  return &Default;
}

// A valid list: its set, built once from the set text, and the default made from that set.
template <class Type, class SetValue>
VQ_Value* KeptValidList(const char* text) {
  static const SetValue Value(text);
  static VQ_Value Default(Value, 0u);
  return &Default;
}

}  // namespace vq_frame

// Text option: a default and the list of valid texts. A list of null is the empty set, for the
// types whose container supplies the list in its assignments.
template <class Self>
class VQ_TextOption : public VQ_STRINGPARAMETER {
 public:
  explicit VQ_TextOption(bool flag = true) : VQ_STRINGPARAMETER(false) {
    if (flag) InitializeSystemAttributes();
  }
  Self& operator*() { return static_cast<Self&>(*this); }
  VQ_Value* VQ_DefaultVALUE() const override {
    if constexpr (Self::kDefault != nullptr) {
      return vq_frame::KeptDefault<Self, vq_frame::kValueDefault>(Self::kDefault);
    } else {
      return VQ_STRINGPARAMETER::VQ_DefaultVALUE();
    }
  }
  VQ_Value* VQ_DefaultVALID() const override { return vq_frame::KeptValidList<Self, VQ_StrSetValue>(Self::kValid); }
  std::string TypeName() const override { return Self::kClassName; }
};

// Integer option with a valid set, and a default where the type gives one. The host's integer
// parameter has no VALID attribute: the option adds it and numbers it 1, shifting the base's.
template <class Self>
class VQ_IntegerOption : public VQ_INTEGERPARAMETER {
 public:
  explicit VQ_IntegerOption(bool flag = true) : VQ_INTEGERPARAMETER(false) {
    if (flag) {
      InitializeSystemAttributes();
      VALID();  // the host holds values to the list from the start
    }
  }
  Self& operator*() { return static_cast<Self&>(*this); }
  VQ_SetVarParamProp& VALID() { return GetProperty("VALID", VQ_DefaultVALID(), 0); }
  const VQ_SetValue& VQ_VALIDValue() { return VALID().fv(); }

  VQ_VarParamProp* FindProperty(const char* name) override {
    if (WVValue::CompareCI(name, "VALID") == 0) return &VALID();
    return VQ_INTEGERPARAMETER::FindProperty(name);
  }
  VQ_VarParamProp* FindPropertyById(int id) override {
    if (id == 1) return &VALID();
    return VQ_INTEGERPARAMETER::FindPropertyById(id - 1);
  }
  void PropertyNameToId(const char* name, int& id) override {
    ++id;
    if (WVValue::CompareCI(name, "VALID") == 0) return;
    VQ_INTEGERPARAMETER::PropertyNameToId(name, id);
  }
  VQ_Value* VQ_DefaultVALUE() const override {
    if constexpr (Self::kHasDefault) {
      return vq_frame::KeptDefault<Self, vq_frame::kValueDefault>(Self::kDefault);
    } else {
      return VQ_INTEGERPARAMETER::VQ_DefaultVALUE();
    }
  }
  virtual VQ_Value* VQ_DefaultVALID() const { return vq_frame::KeptValidList<Self, VQ_IntSetValue>(Self::kValid); }
  std::string TypeName() const override { return Self::kClassName; }
};

// Integer with a default and a lower bound.
template <class Self>
class VQ_IntegerLowerType : public VQ_INTEGERPARAMETER {
 public:
  explicit VQ_IntegerLowerType(bool flag = true) : VQ_INTEGERPARAMETER(false) {
    if (flag) InitializeSystemAttributes();
  }
  Self& operator*() { return static_cast<Self&>(*this); }
  VQ_Value* VQ_DefaultVALUE() const override { return vq_frame::KeptDefault<Self, vq_frame::kValueDefault>(Self::kDefault); }
  VQ_Value* VQ_DefaultLOWER() const override { return vq_frame::KeptDefault<Self, vq_frame::kLowerDefault>(Self::kLower); }
  std::string TypeName() const override { return Self::kClassName; }
};

// Logical switch with its own default.
template <class Self>
class VQ_LogicalType : public VQ_LOGICALPARAMETER {
 public:
  explicit VQ_LogicalType(bool flag = true) : VQ_LOGICALPARAMETER(false) {
    if (flag) InitializeSystemAttributes();
  }
  Self& operator*() { return static_cast<Self&>(*this); }
  VQ_Value* VQ_DefaultVALUE() const override { return vq_frame::KeptDefault<Self, vq_frame::kValueDefault>(Self::kDefault); }
  std::string TypeName() const override { return Self::kClassName; }
};

// Real parameter with bounds, a physical quantity, its base unit and their place in the host's
// table of quantities and units.
template <class Self>
class VQ_RealParameterType : public VQ_REALPARAMETER {
 public:
  explicit VQ_RealParameterType(bool flag = true) : VQ_REALPARAMETER(false) {
    if (flag) InitializeSystemAttributes();
  }
  Self& operator*() { return static_cast<Self&>(*this); }
  int VQ_PQCol() const override { return Self::kCol; }
  int VQ_PQRow() const override { return Self::kRow; }
  VQ_Value* VQ_DefaultVALUE() const override { return vq_frame::KeptDefault<Self, vq_frame::kValueDefault>(Self::kValue); }
  VQ_Value* VQ_DefaultLOWER() const override { return vq_frame::KeptDefault<Self, vq_frame::kLowerDefault>(Self::kLower); }
  VQ_Value* VQ_DefaultPHYSICALQUANTITY() const override { return vq_frame::KeptDefault<Self, vq_frame::kQuantityDefault>(Self::kQuantity); }
  VQ_Value* VQ_DefaultBASEUOMNAME() const override { return vq_frame::KeptDefault<Self, vq_frame::kUnitDefault>(Self::kUnit); }
  VQ_Value* VQ_DefaultUPPER() const override { return vq_frame::KeptDefault<Self, vq_frame::kUpperDefault>(Self::kUpper); }
  std::string TypeName() const override { return Self::kClassName; }
};

// Real variable over a host variable type, with its own default value and lower bound.
template <class Self, class Base>
class VQ_RealVariableType : public Base {
 public:
  explicit VQ_RealVariableType(bool flag = true) : Base(false) {
    if (flag) this->InitializeSystemAttributes();
  }
  Self& operator*() { return static_cast<Self&>(*this); }
  VQ_Value* VQ_DefaultVALUE() const override { return vq_frame::KeptDefault<Self, vq_frame::kValueDefault>(Self::kValue); }
  VQ_Value* VQ_DefaultLOWER() const override { return vq_frame::KeptDefault<Self, vq_frame::kLowerDefault>(Self::kLower); }
  std::string TypeName() const override { return Self::kClassName; }
};

#define VQ_LOCAL_TYPE_HEAD(NAME, TEMPLATE)                    \
  class NAME : public TEMPLATE<NAME> {                        \
   public:                                                    \
    using TEMPLATE<NAME>::TEMPLATE;                           \
    static constexpr const char* kClassName = #NAME;

#define VQ_TEXT_OPTION_TYPE(NAME, DEFAULT, VALID)                                               \
  VQ_LOCAL_TYPE_HEAD(NAME, VQ_TextOption)                                                       \
    static constexpr const char* kDefault = DEFAULT;                                            \
    static constexpr const char* kValid = VALID;                                                \
    static_assert(vq_frame::SetTextWellFormed(VALID), #NAME ": malformed valid list");          \
    static_assert(vq_frame::SetTextAscending(VALID), #NAME ": valid list not in ascending order"); \
    static_assert(vq_frame::SetTextHas(VALID, DEFAULT), #NAME ": the default is not in the list"); \
  }

// A text whose container supplies the valid list: no default, an empty list.
#define VQ_TEXT_LIST_TYPE(NAME)                                \
  VQ_LOCAL_TYPE_HEAD(NAME, VQ_TextOption)                      \
    static constexpr const char* kDefault = nullptr;           \
    static constexpr const char* kValid = nullptr;             \
  }

#define VQ_INTEGER_OPTION_TYPE_(NAME, HAS_DEFAULT, DEFAULT, VALID)                        \
  VQ_LOCAL_TYPE_HEAD(NAME, VQ_IntegerOption)                                              \
    static constexpr bool kHasDefault = HAS_DEFAULT;                                      \
    static constexpr int kDefault = DEFAULT;                                              \
    static constexpr const char* kValid = VALID;                                          \
    static_assert(vq_frame::SetTextWellFormed(VALID), #NAME ": malformed valid set");     \
  }
#define VQ_INTEGER_OPTION_TYPE(NAME, DEFAULT, VALID) VQ_INTEGER_OPTION_TYPE_(NAME, true, DEFAULT, VALID)
#define VQ_INTEGER_VALID_TYPE(NAME, VALID) VQ_INTEGER_OPTION_TYPE_(NAME, false, 0, VALID)

#define VQ_INTEGER_LOWER_TYPE(NAME, DEFAULT, LOWER)  \
  VQ_LOCAL_TYPE_HEAD(NAME, VQ_IntegerLowerType)      \
    static constexpr int kDefault = DEFAULT;         \
    static constexpr int kLower = LOWER;             \
  }

#define VQ_LOGICAL_TYPE(NAME, DEFAULT)          \
  VQ_LOCAL_TYPE_HEAD(NAME, VQ_LogicalType)      \
    static constexpr bool kDefault = DEFAULT;   \
  }

#define VQ_REAL_PARAMETER_TYPE(NAME, VALUE, LOWER, UPPER, QUANTITY, UNIT, ROW, COL) \
  VQ_LOCAL_TYPE_HEAD(NAME, VQ_RealParameterType)                                    \
    static constexpr double kValue = VALUE;                                         \
    static constexpr double kLower = LOWER;                                         \
    static constexpr double kUpper = UPPER;                                         \
    static constexpr const char* kQuantity = QUANTITY;                              \
    static constexpr const char* kUnit = UNIT;                                      \
    static constexpr int kRow = ROW;                                                \
    static constexpr int kCol = COL;                                                \
    static_assert(LOWER <= VALUE && VALUE <= UPPER, #NAME ": default outside its bounds"); \
  }

#define VQ_REAL_VARIABLE_TYPE(NAME, BASE, VALUE, LOWER)                              \
  class NAME : public VQ_RealVariableType<NAME, BASE> {                              \
   public:                                                                           \
    using VQ_RealVariableType<NAME, BASE>::VQ_RealVariableType;                      \
    static constexpr const char* kClassName = #NAME;                                 \
    static constexpr double kValue = VALUE;                                          \
    static constexpr double kLower = LOWER;                                          \
  }
