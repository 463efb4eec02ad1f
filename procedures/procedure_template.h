// The procedure template: one procedure call statement of a container, bound to a routine in a
// procedure library. A declaration class names the routine and gives its argument tables:
//
//   class VQProc_PDIVIDE : public VQ_ProcedureTemplate<VQProc_PDIVIDE, 2, 1, 0, VQ_ProcedureType_F, 1> {
//    public:
//     VQProc_PDIVIDE(bool mode, int n) { SetMode(mode, n); }
//     const char* ProcedureName() const override { return "WV55IF_spdivi"; }
//     const char* DLLName() const override { return "Kelbrin"; }
//     static constexpr unsigned char iTypes[] = {4, 4, 4};  // 2 integer, 4 real, 5 text
//     static constexpr unsigned char nDims[] = {0, 0, 0};   // dimensions of each argument
//     static constexpr bool bIsVar[] = {true, true};        // inputs that a call may write back
//     VQ_PROCEDURE_OWN_DERIVATIVES                          // only where the routine returns them
//   };
//
// Everything that does not depend on the template arguments lives in VQ_ProcedureBody, compiled once.
#pragma once
#include <cstddef>
#include <iterator>
#include <type_traits>

#include "sink.h"
#include "zqlexp.h"

class VQ_ProcedureBody;

// What the body needs of a declaration class, gathered once per class.
struct VQ_ProcedureTraits {
  int nin, nout, ndim, compat;
  int (*type)(int);
  int (*dimensions)(int);
  bool (*isVariableInput)(int);
  bool returnsDerivatives, alwaysCall, postsetInputs;
  void (*createDerivatives)(VQ_ProcedureBody&);
  void (*negateDerivatives)(VQ_ProcedureBody&);
};

namespace vq_proc {
constexpr double kRelativeStep = 1e-6;
constexpr double kSaturation = 1.79769313486231e308;

// The finite-difference step for a value between two bounds (both inside): relative above 1 in
// magnitude, reversed or shortened to a bound to stay inside. h is 0 when the bounds leave no room.
struct Step {
  double h, to;
};
Step FiniteDifferenceStep(double x, double lower, double upper);
// The Jacobian entry -d/h for an output change d, held to +-kSaturation for small steps.
double FiniteDifferenceEntry(double change, double h);

// Over a declaration's tables, plain arrays or std::array alike.
template <class Table>
constexpr int Sum(const Table& t) {
  int s = 0;
  for (auto v : t) s += v;
  return s;
}
template <class Table>
constexpr bool OutputsReal(const Table& t, std::size_t nin) {
  for (std::size_t i = nin; i < std::size(t); ++i)
    if (t[i] != 4) return false;
  return true;
}
}  // namespace vq_proc

class VQ_ProcedureBody : public VQ_ProcedureType_F, public ProcedureObject {
 public:
  VQ_ProcedureBody(const VQ_ProcedureBody&) = delete;
  VQ_ProcedureBody& operator=(const VQ_ProcedureBody&) = delete;

  // Registration: the inputs, then the outputs, in declaration order; twice for a building object,
  // each pass closed by LastArgument. An argument, size or element the declaration has no room
  // for, or a constant of the wrong kind, makes the object unusable (Status() < 0).
  void Argument(VQ_VarParam& v) override;
  void Argument() override;
  void Argument(int i) override;
  void Argument(double x) override;
  void Argument(const char* text) override;
  void Argument(VQ_IntegerSetIter& it) { Argument(it.v()); }
  void Argument(VQ_StringSetIter& it) { Argument(it.v()); }
  void SetDimensionSize(int n) override;
  void Element(VQ_VarParam& v) override;
  void LastArgument() override;

  // Equations: one per output element. Results are non-negative, or a negative code when the
  // registration was broken, in which case nothing is counted or added.
  int NZAndEqnContribution(VQ_ModelType* owner, int group, int& counter) override;
  int NZAndEqnContribution(VQ_ModelTypeEx* owner, int group, int& counter) {
    return NZAndEqnContribution(static_cast<VQ_ModelType*>(owner), group, counter);
  }
  int NZAndEqnContribution(VQ_StructureTypeEx* owner, int group, int& counter) {
    return NZAndEqnContribution(static_cast<VQ_ModelType*>(owner), group, counter);
  }
  int CreateEquationsAndSetGroup(int group, int id, int*& p, int*& q, int& counter, VQ_ModelType* owner,
                                 const char* name, int flag) override;
  int CreateEquationsAndSetGroup(int group, int id, int*& p, int*& q, int& counter, VQ_ModelTypeEx* owner,
                                 const char* name, int flag) {
    return CreateEquationsAndSetGroup(group, id, p, q, counter, static_cast<VQ_ModelType*>(owner), name, flag);
  }
  int CreateEquationsAndSetGroup(int group, int id, int*& p, int*& q, int& counter, VQ_StructureTypeEx* owner,
                                 const char* name, int flag) {
    return CreateEquationsAndSetGroup(group, id, p, q, counter, static_cast<VQ_ModelType*>(owner), name, flag);
  }
  void Drop() override { Release(); }

  // The call: 0 when no call was needed, a negative code on failure.
  int CallFn(int type, bool flag);
  int Residuals(double* r, int& i) override;
  int Jacobian(double* J, int& i) override;

  void PackInputVars();
  void PackOutputVars();
  bool PackVal(int v);
  bool PackVal(double v);
  bool PackVal(const char* text);
  bool PackVarInteger();
  bool PackVarReal();
  bool PackVarString();
  void InitializeCStrings();
  void UnpackInputVars();

  int GetOffset(int i) const { return m_aOffsets[i] - LanguageBaseIndex(); }
  const int* GetOffsets(int i) const { return m_aOffsets + i; }
  bool ByReference(int i) const { return i >= 0 && i < m_traits.nin + m_traits.nout && m_abByReference[i]; }
  int GetIntegerArg(int i) const { return m_aConstValues[i].Integer(); }
  double GetRealArg(int i) const { return m_aConstValues[i].Real(); }
  const char* GetStringArg(int i) const { return m_aConstValues[i].String(); }
  int Words() const { return m_nWords; }
  int FirstOutputDim() const { return m_iFirstOutputDim; }
  const int* DimSizes() const { return m_aDimSizes; }
  bool IsBound() const { return m_bBound; }
  bool DerivativesStale() const { return m_bDerivativesStale; }

 protected:
  explicit VQ_ProcedureBody(const VQ_ProcedureTraits& traits) : m_traits(traits) {}
  ~VQ_ProcedureBody() override;
  // The template's fixed-size tables, sized by its arguments.
  void Bind(int* dimSizes, int* offsets, bool* byReference, ConstProcValue* constants) {
    m_aDimSizes = dimSizes;
    m_aOffsets = offsets;
    m_abByReference = byReference;
    m_aConstValues = constants;
  }

 private:
  bool SetArg(bool byReference, int constantKind);
  void SetOffset(int w) { m_aOffsets[m_iCurrentArg] = w + LanguageBaseIndex(); }
  bool ArgumentComplete() const { return m_iCurrentArg < 0 || (m_nDimsLeft == 0 && m_nElementsLeft == 0); }
  bool RegistrationComplete() const;
  void Reject() { Fail(VQ_PROC_BAD_REGISTRATION); }
  bool Store(int index, VQ_VarParam& v, bool solver);
  using ArrayPacker = bool (VQ_ProcedureType::*)(double*, int, const int*);
  bool PackArray(ArrayPacker pack);  // the array argument in hand, from the element cursor on
  int FiniteDifferences(int result);
  void CopyDerivatives(double* J, int& i) const;
  double* Word(int i) const { return m_pdBuffer + GetOffset(i); }
  double* Outputs() const { return Word(m_traits.nin); }
  template <class F>
  void ForEachInputColumn(F&& f) const;

  const VQ_ProcedureTraits& m_traits;
  int* m_aDimSizes = nullptr;
  int* m_aOffsets = nullptr;
  bool* m_abByReference = nullptr;
  ConstProcValue* m_aConstValues = nullptr;

  int m_nArgElements = 1;
  int m_nDimsLeft = 0;
  int m_iDimCursor = 0;
  int m_iFirstOutputDim = 0;
  int m_iCurrentArg = -1;
  int m_nWords = 0;
  double* m_pdSavedOutputs = nullptr;
  bool m_bFirstPass = true;
  bool m_bDerivativesStale = true;

  // Registration checks: elements the open argument still expects (-1 while its sizes come), the
  // first pass's counts that the second must repeat.
  int m_nElementsLeft = 0;
  int m_nFirstInputs = 0, m_nFirstOutputs = 0, m_nFirstColumns = 0, m_nSecondSolverVars = 0;
  bool m_bBound = false;
  bool m_bPerturbing = false;  // a finite-difference call: changed inputs are not written back
};

template <class DECL, int NIN, int NOUT, int NDIM, class BASE, int COMPAT>
class VQ_ProcedureTemplate : public VQ_ProcedureBody {
  static_assert(std::is_same_v<BASE, VQ_ProcedureType_F>, "procedures build on the runtime's VQ_ProcedureType_F");
  static_assert(NIN >= 0 && NOUT >= 1 && NDIM >= 0, "a procedure has inputs, at least one output and dimensions");

 public:
  VQ_ProcedureTemplate() : VQ_ProcedureBody(Traits()) { Bind(m_aDimSizes, m_aOffsets, m_abByReference, m_aConstValues); }

  static constexpr int TotalArgs() { return NIN + NOUT; }
  static constexpr int InputArgs() { return NIN; }
  static constexpr int OutputArgs() { return NOUT; }

  // Over the declaration's tables; a declaration may hide any of them with its own.
  static int Type(int i) { return DECL::iTypes[i]; }
  static int Dimensions(int i) { return DECL::nDims[i]; }
  static bool IsVariableInput(int i) {
    if constexpr (NIN > 0) return DECL::bIsVar[i];
    else return i < 0;  // no inputs: never asked
  }

 protected:
  DECL* P() { return static_cast<DECL*>(this); }

 private:
  static const VQ_ProcedureTraits& Traits() {
    static_assert(std::size(DECL::iTypes) == NIN + NOUT, "iTypes has one entry per argument");
    static_assert(std::size(DECL::nDims) == NIN + NOUT, "nDims has one entry per argument");
    static_assert(vq_proc::Sum(DECL::nDims) == NDIM, "NDIM is the sum of nDims");
    static_assert(vq_proc::OutputsReal(DECL::iTypes, NIN), "every output is real");
    if constexpr (NIN > 0) static_assert(std::size(DECL::bIsVar) == NIN, "bIsVar has one entry per input");
    static const VQ_ProcedureTraits traits{
        NIN, NOUT, NDIM, COMPAT, &DECL::Type, &DECL::Dimensions, &DECL::IsVariableInput,
        DECL::ReturnsDerivatives(), DECL::AlwaysCall(), DECL::PostsetInputs(),
        [](VQ_ProcedureBody& b) { static_cast<DECL&>(b).CreateDerivatives(); },
        [](VQ_ProcedureBody& b) { static_cast<DECL&>(b).NegateDerivatives(); }};
    return traits;
  }

  int m_aDimSizes[NDIM + 1] = {};
  int m_aOffsets[NIN + NOUT] = {};
  bool m_abByReference[NIN + NOUT] = {};
  ConstProcValue m_aConstValues[NIN + 1];
};

// A declaration whose routine returns the derivatives of its outputs with its values.
#define VQ_PROCEDURE_OWN_DERIVATIVES                        \
  static bool ReturnsDerivatives() { return true; }         \
  void CreateDerivatives() { HandleDerivatives(false); }    \
  void NegateDerivatives() { HandleDerivatives(true); }
