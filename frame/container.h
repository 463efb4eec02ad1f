// The frame every container class shares. A class names its base and lists its members once:
//
//   #define VQ_MYMODEL_MEMBERS(X)
//     X(MEMBER, VQ_TEMPERATURE, T, "Temperature")
//     X(INLET,  VQ_MATERIALPORT, IN_F, "Feed")
//   class VQ_MYMODEL : public VQ_Frame<VQ_MYMODEL, VQ_GENERICMODEL> {
//     VQ_CONTAINER(VQ_MYMODEL, "Model", "MYMODEL", VQ_MYMODEL_MEMBERS)
//     void AssignValues(Assigner& A);
//     void Eqns(EquationSink& s);
//   };
//
// Declarations, registration (internal index sets moved before their array), copying and
// SetDims all come from the list.
#pragma once
#include <type_traits>
#include <vector>

#include "alloc.h"
#include "assign.h"
#include "helpers.h"
#include "sink.h"
#include "types.h"

namespace vq_frame {

// Registration in declaration order, with each internal index set moved right before its array.
class Registrar {
 public:
  explicit Registrar(VQ_Container& owner) : m_owner(owner) {}
  Registrar(const Registrar&) = delete;
  Registrar& operator=(const Registrar&) = delete;

  // Each kind of member is registered through its own AddProperty: handles through their base's.
  void add(VQ_Type& member, const char* name, const char* description, VQ_Direction direction,
           const char* externalsMap = nullptr);
  void add(VQ_GlobalBase& member, const char* name, const char* description, VQ_Direction direction);
  void add(VQ_ExternalBase& member, const char* name, const char* description, VQ_Direction direction);
  void add(VQ_VirtualBase& member, const char* name, const char* description, VQ_Direction direction);
  void add(VQ_GlobalStructureRefBase& member, const char* name, const char* description, VQ_Direction direction);
  void indexSet(VQ_Set& set, const char* name, const void* array);
  void commit();  // registers the rows with the runtime

 private:
  struct Row {
    VQ_Type* member;
    VQ_RegistrationForm form;
    const char* name;
    const char* description;
    VQ_Direction direction;
    const char* externalsMap;
    const void* array;  // for an internal index set: the array it indexes
  };
  static VQ_Type& Register(const Row& r, VQ_Container& owner);
  VQ_Container& m_owner;
  std::vector<Row> m_rows;
};

// The member list's own invariant: global-parameter handles first, then external handles, each
// group in the order of their names compared in lower case (or in the order listed, for a list
// that keeps its own), then every other member.
enum class RowKind { MEMBER, INLET, OUTLET, MAPPED, ISET, GLOBAL, EXTERNAL, VIRTUAL, STRUCTREF, ARRAY, INARRAY, OUTARRAY, MAPPEDARRAY, BOUND, END };
struct RowInfo {
  RowKind kind;
  const char* name;
};

constexpr int CompareNamesLower(const char* a, const char* b) {
  for (;; ++a, ++b) {
    int ca = LowerChar(*a), cb = LowerChar(*b);
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
}

enum class HandleOrder { ByName, AsListed };

constexpr bool HandlesFirstAndSorted(const RowInfo* rows, HandleOrder order = HandleOrder::ByName) {
  int group = 0;  // 0 globals, 1 externals, 2 the rest
  const char* prev = nullptr;
  for (const RowInfo* r = rows; r->kind != RowKind::END; ++r) {
    int g = r->kind == RowKind::GLOBAL ? 0 : (r->kind == RowKind::EXTERNAL ? 1 : 2);
    if (g < group) return false;
    if (g != group) prev = nullptr;
    group = g;
    if (g < 2 && order == HandleOrder::ByName && prev && CompareNamesLower(prev, r->name) >= 0) return false;
    prev = r->name;
  }
  return true;
}

// The common steps of SetUpEquations and JacPattern, once for all classes.
using Script = void (*)(void* self, EquationSink& sink);
struct Bookkeeping {
  int groupBase = 0;
  int localEqnCount = 0;
  int localNZCount = 0;
  // The build-time decisions of the last counting, in order: a byte each, which a pass writes and
  // reads faster than a bit.
  std::vector<unsigned char> decisions;
};
int CountEquations(VQ_ModelType& model, int baseResult, Bookkeeping& books, Script script, void* self);
int BuildEquations(VQ_ModelType& model, int baseCounter, Bookkeeping& books, int*& p, int*& q, Script script,
                   void* self);

}  // namespace vq_frame

template <class Self, class Base>
class VQ_Frame : public Base {
 public:
  using FrameBase = Base;
  // Containers live on the runtime's heap: the host deletes what the factory made.
  // An array of containers is made and freed on the same heap, after its elements are destroyed.
  static void* operator new(std::size_t n) noexcept { return MyAllocate(static_cast<unsigned int>(n)); }
  static void* operator new[](std::size_t n) noexcept { return MyAllocate(static_cast<unsigned int>(n)); }
  static void operator delete(void* p) noexcept { MyFree(p); }
  static void operator delete[](void* p) noexcept { MyFree(p); }

  VQ_Frame() : Base(false) {}
  // A class that binds virtual members of its base does it here, before the base registers them.
  void BindVirtuals() {}
  VQ_Frame(const VQ_Frame&) = delete;
  VQ_Frame& operator=(const VQ_Frame&) = default;

  void SetDims() override {
    self().SetOwnDims();
    Base::SetDims();
  }

  long ExecuteAssignments(int a, int b) override { return self().ExecuteAssignments0(a, b, 0); }

  long ExecuteAssignments0(int a, int b, long status) {
    static_assert(std::is_same_v<decltype(&Self::AssignValues), void (Self::*)(Assigner&)>,
                  "every container class writes its own AssignValues");
    status = Base::ExecuteAssignments(a - 1, b);
    Assigner assigner(*this, a, b);
    self().AssignValues(assigner);
    return status;
  }

  int SetUpEquations() override {
    static_assert(std::is_same_v<decltype(&Self::Eqns), void (Self::*)(EquationSink&)>,
                  "every container class writes its own Eqns");
    int r = Base::SetUpEquations();
    if (r < 0) return r;
    return vq_frame::CountEquations(*this, r, m_books, &Run, this);
  }

  int JacPattern(int*& p, int*& q, VQ_EquationType** eq) override {
    this->ResetExpressions();
    int counter = Base::JacPattern(p, q, eq);
    if (counter < 0) return counter;
    return vq_frame::BuildEquations(*this, counter, m_books, p, q, &Run, this);
  }

  int Residuals(double*, int, int) override { return 0; }
  int Jacobian(double*, int, int) override { return 0; }
  const char* VQ_DefaultDESCRIPTION() const override { return Self::VQ_ContainerId(); }
  bool ContainerDerivesFrom(const char* text) override {
    if (text && WVValue::CompareCI(text, Self::VQ_ContainerId()) == 0) return true;
    return Base::ContainerDerivesFrom(text);
  }
  std::string TypeName() const override { return Self::kClassName; }
  Self& operator*() { return self(); }

  int GroupBase() const { return m_books.groupBase; }
  int LocalEqnCount() const { return m_books.localEqnCount; }
  int LocalNZCount() const { return m_books.localNZCount; }

 private:
  Self& self() { return static_cast<Self&>(*this); }
  static void Run(void* o, EquationSink& s) { static_cast<VQ_Frame*>(o)->self().Eqns(s); }

  vq_frame::Bookkeeping m_books;
};

// Rows of a member list: X(KIND, TYPE, NAME, ...); a list whose members include one named X
// takes another parameter name (ROW). Kinds:
//   GLOBAL    a global-parameter handle over TYPE: X(GLOBAL, VQ_REALPARAMETER, UCF8, DESCRIPTION)
//   EXTERNAL  an external handle over TYPE: X(EXTERNAL, VQ_STRINGSET, IDSET)
//   MEMBER    a variable, parameter, set or sub-container held by value: X(MEMBER, TYPE, NAME, DESCRIPTION)
//   INLET     an inlet port (direction 4); OUTLET an outlet port (direction 8)
//   MAPPED    a sub-container whose externals are redirected: X(MAPPED, TYPE, NAME, DESCRIPTION, "EXT\0MEMBER\0")
//   ISET      an internal index set, declared after its array: X(ISET, VQ_INTEGERSET, VQ_A_SET1, A)
//   ARRAY     an array and the sets of its indices, first index first:
//             X(ARRAY, VQ_ARRAY_IS<VQ_MOLEFRACTION>, XS, DESCRIPTION, VQ_XS_SET1, ComponentList())
//             (a type with a comma in it takes a using-declaration first)
//   INARRAY, OUTARRAY  an array of inlet or outlet ports, like ARRAY
//   MAPPEDARRAY  an array of sub-containers whose externals are redirected:
//             X(MAPPEDARRAY, TYPE, NAME, DESCRIPTION, "EXT\0MEMBER\0", sets...)
//   VIRTUAL   a virtual member over TYPE, with the sets of the array behind it if it is one:
//             X(VIRTUAL, VQ_ARRAY_I<VQ_REALPARAMETER>, VALUE, DESCRIPTION, VQ_VALUE_SET1)
//   STRUCTREF a global structure reference over the structure TYPE: X(STRUCTREF, VQ_ZNGLOBAL, ZN, DESCRIPTION)
//   BOUND     a member that the class binds to a virtual member of its base in BindVirtuals(); the
//             base registers it under the virtual's name: X(BOUND, VQ_REALPARAMETER, MYLENGTH)
// Global and external rows come first, each group sorted by name compared in lower case; the
// class does not compile otherwise. A class whose handles keep the order its model gives them
// says so with VQ_CONTAINER_AS_LISTED: its handles still come first, in the order listed.
#define VQ_DECL_MEMBER(TYPE, NAME, ...) TYPE NAME{true};
#define VQ_DECL_INLET VQ_DECL_MEMBER
#define VQ_DECL_OUTLET VQ_DECL_MEMBER
#define VQ_DECL_MAPPED VQ_DECL_MEMBER
#define VQ_DECL_ISET VQ_DECL_MEMBER
#define VQ_DECL_GLOBAL(TYPE, NAME, ...) VQ_Global<TYPE> NAME;
#define VQ_DECL_EXTERNAL(TYPE, NAME, ...) VQ_External<TYPE> NAME;
#define VQ_DECL_VIRTUAL(TYPE, NAME, ...) VQ_Virtual<TYPE> NAME;
#define VQ_DECL_STRUCTREF(TYPE, NAME, ...) VQ_GLOBALSTRUCTUREREFNAME<TYPE> NAME;
#define VQ_DECL_ARRAY(TYPE, NAME, ...) TYPE NAME;
#define VQ_DECL_INARRAY VQ_DECL_ARRAY
#define VQ_DECL_OUTARRAY VQ_DECL_ARRAY
#define VQ_DECL_MAPPEDARRAY VQ_DECL_ARRAY
#define VQ_DECL_BOUND(TYPE, NAME, ...) TYPE NAME{};

#define VQ_REG_MEMBER(TYPE, NAME, DESC) vq_registrar.add(NAME, #NAME, DESC, VQ_DIR_NONE);
#define VQ_REG_INLET(TYPE, NAME, DESC) vq_registrar.add(NAME, #NAME, DESC, VQ_DIR_INLET);
#define VQ_REG_OUTLET(TYPE, NAME, DESC) vq_registrar.add(NAME, #NAME, DESC, VQ_DIR_OUTLET);
#define VQ_REG_MAPPED(TYPE, NAME, DESC, MAP) vq_registrar.add(NAME, #NAME, DESC, VQ_DIR_NONE, MAP);
#define VQ_REG_ISET(TYPE, NAME, ARRAY) vq_registrar.indexSet(NAME, #NAME, &ARRAY);
#define VQ_REG_GLOBAL(TYPE, NAME, DESC) vq_registrar.add(NAME, #NAME, DESC, VQ_DIR_NONE);
#define VQ_REG_EXTERNAL(TYPE, NAME, ...) vq_registrar.add(NAME, #NAME, nullptr, VQ_DIR_NONE);
#define VQ_REG_VIRTUAL(TYPE, NAME, DESC, ...) vq_registrar.add(NAME, #NAME, DESC, VQ_DIR_NONE);
#define VQ_REG_STRUCTREF VQ_REG_VIRTUAL
#define VQ_REG_ARRAY(TYPE, NAME, DESC, ...) vq_registrar.add(NAME, #NAME, DESC, VQ_DIR_NONE);
#define VQ_REG_INARRAY(TYPE, NAME, DESC, ...) vq_registrar.add(NAME, #NAME, DESC, VQ_DIR_INLET);
#define VQ_REG_OUTARRAY(TYPE, NAME, DESC, ...) vq_registrar.add(NAME, #NAME, DESC, VQ_DIR_OUTLET);
#define VQ_REG_MAPPEDARRAY(TYPE, NAME, DESC, MAP, ...) vq_registrar.add(NAME, #NAME, DESC, VQ_DIR_NONE, MAP);
#define VQ_REG_BOUND(...)

#define VQ_DIMS_MEMBER(...)
#define VQ_DIMS_INLET(...)
#define VQ_DIMS_OUTLET(...)
#define VQ_DIMS_MAPPED(...)
#define VQ_DIMS_ISET(...)
#define VQ_DIMS_GLOBAL(...)
#define VQ_DIMS_EXTERNAL(...)
#define VQ_DIMS_STRUCTREF(...)
#define VQ_DIMS_VIRTUAL(TYPE, NAME, DESC, ...) __VA_OPT__((*NAME).SetDim(__VA_ARGS__);)
#define VQ_DIMS_ARRAY(TYPE, NAME, DESC, ...) (*NAME).SetDim(__VA_ARGS__);
#define VQ_DIMS_INARRAY VQ_DIMS_ARRAY
#define VQ_DIMS_OUTARRAY VQ_DIMS_ARRAY
#define VQ_DIMS_MAPPEDARRAY(TYPE, NAME, DESC, MAP, ...) (*NAME).SetDim(__VA_ARGS__);
#define VQ_DIMS_BOUND(...)

#define VQ_DECLARE_ROW(KIND, TYPE, NAME, ...) VQ_DECL_##KIND(TYPE, NAME, __VA_ARGS__)
#define VQ_REGISTER_ROW(KIND, TYPE, NAME, ...) VQ_REG_##KIND(TYPE, NAME, __VA_ARGS__)
#define VQ_DIMS_ROW(KIND, TYPE, NAME, ...) VQ_DIMS_##KIND(TYPE, NAME, __VA_ARGS__)
#define VQ_INFO_ROW(KIND, TYPE, NAME, ...) {vq_frame::RowKind::KIND, #NAME},
#define VQ_TYPE_ROW(KIND, TYPE, NAME, ...) visit.template operator()<TYPE>();

// A multiport class of the library's own, marked as its containers are (kClassName).
#define VQ_OWN_MULTIPORT_CLASS(NAME, PORT) VQ_MULTIPORT_CLASS(NAME, PORT, static constexpr const char* kClassName = #NAME;)

// The generated part of a container class. KIND is "Model", "Structure" or "Port".
#define VQ_CONTAINER(CLASS, KIND, NAME, MEMBERS) VQ_CONTAINER_ORDERED(CLASS, KIND, NAME, MEMBERS, ByName)
#define VQ_CONTAINER_AS_LISTED(CLASS, KIND, NAME, MEMBERS) VQ_CONTAINER_ORDERED(CLASS, KIND, NAME, MEMBERS, AsListed)
#define VQ_CONTAINER_ORDERED(CLASS, KIND, NAME, MEMBERS, ORDER)   \
 public:                                                          \
  static constexpr const char* kClassName = #CLASS;               \
  static const char* VQ_ContainerId() { return KIND " " NAME "\tV8.8"; } \
  MEMBERS(VQ_DECLARE_ROW)                                         \
  static constexpr vq_frame::RowInfo kMemberRows[] = {            \
      MEMBERS(VQ_INFO_ROW){vq_frame::RowKind::END, ""}};          \
  static_assert(vq_frame::HandlesFirstAndSorted(kMemberRows, vq_frame::HandleOrder::ORDER), \
                #CLASS ": globals, then externals, each sorted by name unless kept as listed"); \
  explicit CLASS(bool flag = true) {                              \
    if (flag) Construct();                                        \
  }                                                               \
  void Construct() {                                              \
    BindVirtuals();                                               \
    FrameBase::Construct();                                       \
    vq_frame::Registrar vq_registrar(*this);                      \
    MEMBERS(VQ_REGISTER_ROW)                                      \
    vq_registrar.commit();                                        \
  }                                                               \
  void SetOwnDims() { MEMBERS(VQ_DIMS_ROW) }                      \
  /* The type of every member, handles' targets included, for those who walk the classes. */ \
  template <class F>                                              \
  static void VQ_ForEachMemberType([[maybe_unused]] F&& visit) { MEMBERS(VQ_TYPE_ROW) }
