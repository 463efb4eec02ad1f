// The runtime's procedure base: the argument buffer and element table of one procedure call, the
// array packers, the procedure-library loader and the record of the last call.
#pragma once
#include "vq_alloc.h"

class VQ_VarParam;
class VQ_COMPONENTLISTNAME;

// What a procedure operation returns: 0 or more on success, one of these on failure.
enum VQ_ProcedureStatus : int {
  VQ_PROC_OK = 0,
  VQ_PROC_BAD_REGISTRATION = -1,   // the arguments broke the declaration: the object is unusable
  VQ_PROC_NO_MEMORY = -2,
  VQ_PROC_NOT_BOUND = -3,          // evaluated before both registration passes were finished
  VQ_PROC_BAD_CALL_TYPE = -4,
  VQ_PROC_UNKNOWN_LIBRARY = -5,    // the declaration names no procedure library we know
  VQ_PROC_LIBRARY_NOT_LOADED = -6,
  VQ_PROC_BAD_ENTRY_NAME = -7,
  VQ_PROC_NO_ENTRY = -8,
  VQ_PROC_INCOMPATIBLE = -9,       // the library's level is below what the declaration needs
  VQ_PROC_ROUTINE_FAILED = -10,    // the routine left its failure flag set
  VQ_PROC_BAD_OUTPUT = -11,        // the routine returned an output that is not a number
  VQ_PROC_TOO_MANY_NONZEROS = -12, // the call's non-zeros do not fit the host's int count
};

// The entry point of a routine: 14 addresses, nothing returned. See CallFn for what each is.
using VQ_ProcedureEntry = void (*)(double*, int*, double*, int*, int*, int*, int*, int*, double*, int*, double*, int*,
                                   int*, int*);

// The runtime's record of a resolved routine.
struct DLLFunction {
  VQ_ProcedureEntry entry = nullptr;
  int level = 0;  // the compatibility level its library declares
};

// A constant argument. A text is copied and cut to the width of its slot in the buffer.
class ConstProcValue {
 public:
  static constexpr int kTextSize = 40;
  ConstProcValue& operator=(int i);
  ConstProcValue& operator=(double x);
  ConstProcValue& operator=(const char* text);
  int Integer() const { return m_int; }
  double Real() const { return m_real; }
  const char* String() const { return m_text; }

 private:
  int m_int = 0;
  double m_real = 0.0;
  char m_text[kTextSize + 1] = {};
};

// The host's update controller: which inputs a finite-difference step may move, and which
// values a procedure changed.
class VQ_IncrementalUpdate {
 public:
  virtual ~VQ_IncrementalUpdate() = default;
  virtual bool IsPerturbable(VQ_VarParam& v) = 0;
  virtual void ValueChanged(VQ_VarParam& v, int how) = 0;
};

namespace vq_runtime {
void SetUpdateController(VQ_IncrementalUpdate* controller);  // null: none
VQ_IncrementalUpdate* UpdateController();
}  // namespace vq_runtime

// Where procedure libraries come from. "Kelbrin", "Tarvos" and "tarvos" (one library under two
// spellings) are files in the directory of this runtime library; nothing else is ever loaded.
namespace vq_procloader {
int Resolve(const char* library, const char* entry, DLLFunction& out);  // a VQ_ProcedureStatus
bool WellFormedEntryName(const char* entry);
// Tests put a library of their own in place of a known one: a plain file name in the same directory.
bool UseLibraryFile(const char* library, const char* fileName);
void RestoreLibraryFiles();
}  // namespace vq_procloader

class VQ_ProcedureType : public VQ_Unknown {
 public:
  // Call types the routine receives; -1 in the record means no call has been made yet, -2 that the
  // last one failed, so that the next evaluation calls again.
  enum CallType : int { Residual = 0, PreCall = 1, PostCall = 2, JacobianRequest = 3, WithDerivatives = 4 };
  static constexpr int kNoCall = -1, kFailedCall = -2;

  VQ_ProcedureType() { AddRef(); }  // the creator's reference, given up with Release
  VQ_ProcedureType(const VQ_ProcedureType&) = delete;
  VQ_ProcedureType& operator=(const VQ_ProcedureType&) = delete;
  ~VQ_ProcedureType() override;

  virtual const char* ProcedureName() const = 0;
  virtual const char* DLLName() const = 0;
  virtual VQ_COMPONENTLISTNAME* ComponentListName() const { return nullptr; }
  virtual int Jacobian(double* J, int& i) = 0;
  virtual int Residuals(double* r, int& i) = 0;
  virtual int Precall(bool) { return 0; }
  virtual int Postcall(bool) { return 0; }
  virtual VQ_VarParam* OutputVar(int k) const;  // output element k from 0, null past the end
  VQ_VarParam* InputVar(int k) const;           // input element k from 0, in the order registered

  void SetMode(bool counting, int mode) {
    m_counting = counting;
    m_mode = mode;
  }
  bool IsCounting() const { return m_counting; }
  int Mode() const { return m_mode; }

  // Defaults that a declaration class may hide with its own.
  static bool ReturnsDerivatives() { return false; }
  static bool AlwaysCall() { return false; }
  static bool PostsetInputs() { return true; }
  static void CreateDerivatives() {}
  static void NegateDerivatives() {}
  bool PresetOutputs() const { return true; }

  int TypeSize(int code) const;  // bytes of one value of a kind code; 0 for an unknown code
  bool IsFortran() const { return false; }
  int LanguageBaseIndex() const { return 1; }  // routines count words from 1

  // Ends a building object's first pass: the buffer of `words` words and the element table.
  int FinalizeConstruction(int firstOutputWord, int words);
  // false: the block the routine returns derivatives into; true: those derivatives, negated,
  // into the derivative array. Both hold one row per output element, one column per input column.
  void HandleDerivatives(bool negate);

  bool PackRealArray(double* dest, int dims, const int* sizes);
  bool PackIntegerArray(double* dest, int dims, const int* sizes);
  bool PackStringArray(double* dest, int dims, const int* sizes);
  bool PackStr(double* dest, const char* text);
  static int PointerWords(int n);  // words of n text pointers, at the machine's pointer size
  static long ElementCount(int dims, const int* sizes);  // elements of an array of these sizes

  int EnsureCompatibleDLLLoaded(int compat);
  VQ_ProcedureEntry GetProcedureAddress(const DLLFunction* f) const { return f ? f->entry : nullptr; }
  int CheckIFailAndOutputs(int ifail, int type, bool checkOutputs);
  bool LastCall(int type) const { return m_lastCall == type; }
  void MarkCallFailed() { m_lastCall = kFailedCall; }
  VQ_IncrementalUpdate* UpdateController() const { return vq_runtime::UpdateController(); }

  // 0, or the negative code that made the object unusable; every later operation returns it.
  int Status() const { return m_status; }
  int InputElements() const { return m_nInputElements; }
  int InputColumns() const { return m_nInputColumns; }
  int OutputElements() const { return m_nOutputElements; }
  int SolverVarInputs() const { return m_nSolverVarInputs; }
  const double* Buffer() const { return m_pdBuffer; }
  const double* Derivatives() const { return m_pdDerivatives; }

 protected:
  int Fail(int code) {
    if (m_status == 0) m_status = code;
    return m_status;
  }
  static void* Allocate(long bytes);  // zeroed, from the runtime heap; null when none
  bool AllocateDerivatives();         // the derivative array, once; false when there is no memory

  double* m_pdBuffer = nullptr;
  double* m_pdDerivatives = nullptr;
  double* m_pdRoutineDerivatives = nullptr;
  int m_nRoutineDerivatives = 0;
  double* m_pdHostReals = nullptr;
  int m_nHostReals = 0;
  int m_iHostInt = 0;
  DLLFunction m_function;
  DLLFunction* m_pFunction = &m_function;
  int m_nSolverVarInputs = 0;
  int m_nInputElements = 0;
  int m_nInputColumns = 0;
  int m_nOutputElements = 0;
  int m_nOutputValues = 0;
  int m_iFirstOutputWord = 0;
  int m_nElementCapacity = 0;
  VQ_VarParam** m_ppElements = nullptr;
  bool* m_pbSolverVariable = nullptr;  // per element, decided when it was registered
  VQ_VarParam** m_ppNextElement = nullptr;
  bool m_bCallNeeded = false;

 private:
  int m_status = 0;
  int m_lastCall = kNoCall;
  int m_mode = 0;
  bool m_counting = false;
};

// The runtime base of every procedure template instance.
class VQ_ProcedureType_F : public VQ_ProcedureType {};
