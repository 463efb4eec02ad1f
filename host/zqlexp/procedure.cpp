/*
 * Moves values between a model's variables and the flat block of 8-byte words that an external
 * routine works on. FinalizeConstruction must succeed first, since it makes the block that also
 * holds the element pointers and solver flags. The array packers then take the elements in order
 * through the shared cursor m_ppNextElement, and every packer raises m_bCallNeeded when a value
 * differs from what the block holds. EnsureCompatibleDLLLoaded finds the routine, and
 * CheckIFailAndOutputs judges its result. HandleDerivatives first provides the routine's matrix
 * and later copies it with its sign reversed.
 */
#include <cmath>
#include <cstdint>
#include <cstring>

#include "vq_model.h"
#include "vq_object.h"
#include "vq_procedure.h"

namespace {
VQ_IncrementalUpdate* g_controller = nullptr;

constexpr int kIntegerSize = 4, kRealSize = 8, kTextSize = ConstProcValue::kTextSize;

// A text as its slot holds it: cut to the slot, the rest NUL.
void FillSlot(char (&slot)[kTextSize], const char* text) {
  std::memset(slot, 0, sizeof slot);
  // A text that fills the slot leaves no terminating NUL, so readers must stop at kTextSize; a
  // null text gives an all-NUL slot.
  if (text) std::memcpy(slot, text, strnlen(text, sizeof slot));
}
}  // namespace

namespace vq_runtime {
void SetUpdateController(VQ_IncrementalUpdate* controller) { g_controller = controller; }
VQ_IncrementalUpdate* UpdateController() { return g_controller; }
}  // namespace vq_runtime

ConstProcValue& ConstProcValue::operator=(int i) {
  m_int = i;
  return *this;
}

ConstProcValue& ConstProcValue::operator=(double x) {
  m_real = x;
  return *this;
}

ConstProcValue& ConstProcValue::operator=(const char* text) {
  std::memset(m_text, 0, sizeof m_text);
  if (text) std::strncpy(m_text, text, kTextSize);
  return *this;
}

VQ_ProcedureType::~VQ_ProcedureType() {
  MyFree(m_pdBuffer);  // and with it the elements and their flags
  MyFree(m_pdDerivatives);
  MyFree(m_pdRoutineDerivatives);
}

VQ_VarParam* VQ_ProcedureType::OutputVar(int k) const {
  if (!m_ppElements || k < 0 || k >= m_nOutputElements) return nullptr;
  // Inputs come first in the element array: with 4 inputs and 2 outputs, OutputVar(1) is element
  // 5.
  return m_ppElements[m_nInputElements + k];
}

VQ_VarParam* VQ_ProcedureType::InputVar(int k) const {
  if (!m_ppElements || k < 0 || k >= m_nInputElements) return nullptr;
  return m_ppElements[k];
}

int VQ_ProcedureType::TypeSize(int code) const {
  switch (code) {
    case 2: case 3: return kIntegerSize;
    case 4: return kRealSize;
    case 5: return kTextSize;
    default: return 0;
  }
}

long VQ_ProcedureType::ElementCount(int dims, const int* sizes) {
  long n = 1;
  // No dimensions count as one scalar, and a negative size makes the whole count 0: {3, 4} gives
  // 12, {3, -1, 4} gives 0.
  for (int d = 0; d < dims; ++d) n = sizes[d] < 0 ? 0 : n * sizes[d];
  return n;
}

int VQ_ProcedureType::PointerWords(int n) {
  // Rounds up to whole 8-byte words: three 4-byte pointers take 12 bytes, hence 2 words.
  return static_cast<int>((static_cast<long>(n) * static_cast<long>(sizeof(char*)) + 7) >> 3);
}

void* VQ_ProcedureType::Allocate(long bytes) {
  // The limit keeps the cast to unsigned int from cutting the size short.
  if (bytes < 0 || bytes > 0x7fffffffL) return nullptr;
  void* p = MyAllocate(static_cast<unsigned int>(bytes));
  if (p) std::memset(p, 0, static_cast<std::size_t>(bytes));
  return p;
}

int VQ_ProcedureType::FinalizeConstruction(int firstOutputWord, int words) {
  if (m_status < 0) return m_status;
  // A buffer already present means a second call, which is refused; words equal to firstOutputWord
  // is allowed and means no output values.
  if (m_pdBuffer || firstOutputWord < 0 || words < firstOutputWord) return Fail(VQ_PROC_BAD_REGISTRATION);
  int elements = m_nInputElements + m_nOutputElements;
  // The value buffer, the elements and their solver flags in one block: they are made and go together.
  const long valueBytes = static_cast<long>(words) * kRealSize;
  // The parts lie in order of falling alignment, so none needs padding. With 10 words, 3 elements
  // and 8-byte pointers, the pointers start at byte 80, the flags at 104, and the block is 107
  // bytes.
  const long elementBytes = static_cast<long>(elements) * static_cast<long>(sizeof(VQ_VarParam*));
  auto* block = static_cast<char*>(Allocate(valueBytes + elementBytes + elements));
  if (!block) return Fail(VQ_PROC_NO_MEMORY);
  m_pdBuffer = reinterpret_cast<double*>(block);
  m_ppElements = reinterpret_cast<VQ_VarParam**>(block + valueBytes);
  m_pbSolverVariable = reinterpret_cast<bool*>(block + valueBytes + elementBytes);
  m_nElementCapacity = elements;
  m_iFirstOutputWord = firstOutputWord;
  m_nOutputValues = words - firstOutputWord;
  return 0;
}

void VQ_ProcedureType::HandleDerivatives(bool negate) {
  if (m_status < 0) return;
  long n = static_cast<long>(m_nOutputElements) * m_nInputColumns;
  if (!negate) {
    // A later call keeps the same matrix and does not zero it again.
    if (m_pdRoutineDerivatives) return;
    m_pdRoutineDerivatives = static_cast<double*>(Allocate(n * kRealSize));
    if (!m_pdRoutineDerivatives) {
      Fail(VQ_PROC_NO_MEMORY);
      return;
    }
    m_nRoutineDerivatives = static_cast<int>(n);
    return;
  }
  if (!m_pdRoutineDerivatives || !AllocateDerivatives()) return;  // the Jacobian reports the shortage
  for (int k = 0; k < m_nRoutineDerivatives; ++k) m_pdDerivatives[k] = -m_pdRoutineDerivatives[k];
}

// The size is fixed at the first call, so the output and column counts must be final by then.
bool VQ_ProcedureType::AllocateDerivatives() {
  if (!m_pdDerivatives)
    m_pdDerivatives = static_cast<double*>(Allocate(static_cast<long>(m_nOutputElements) * m_nInputColumns * kRealSize));
  return m_pdDerivatives != nullptr;
}

bool VQ_ProcedureType::PackRealArray(double* dest, int dims, const int* sizes) {
  long n = ElementCount(dims, sizes);
  for (long k = 0; k < n; ++k) {
    // A NaN compares unequal even to itself, so it asks for a call at every packing.
    double v = (*m_ppNextElement++)->Real();
    if (v != dest[k]) {
      dest[k] = v;
      m_bCallNeeded = true;
    }
  }
  // The flag gathers over all packers: true may come from an earlier argument, not from this
  // array.
  return m_bCallNeeded;
}

bool VQ_ProcedureType::PackIntegerArray(double* dest, int dims, const int* sizes) {
  long n = ElementCount(dims, sizes);
  auto* bytes = reinterpret_cast<unsigned char*>(dest);
  for (long k = 0; k < n; ++k) {
    std::int32_t v = (*m_ppNextElement++)->Integer(), old;
    // Integers lie two to a word, so element 3 starts at byte 12; memcpy reads them without
    // treating the double storage as another type.
    std::memcpy(&old, bytes + k * kIntegerSize, sizeof old);
    if (v != old) {
      std::memcpy(bytes + k * kIntegerSize, &v, sizeof v);
      m_bCallNeeded = true;
    }
  }
  return m_bCallNeeded;
}

bool VQ_ProcedureType::PackStringArray(double* dest, int dims, const int* sizes) {
  long n = ElementCount(dims, sizes);
  // The slots follow the text pointers, which the template points at them once the buffer exists.
  auto* slots = reinterpret_cast<char*>(dest + (IsFortran() ? 0 : PointerWords(static_cast<int>(n))));
  for (long k = 0; k < n; ++k) {
    char slot[kTextSize];
    FillSlot(slot, (*m_ppNextElement++)->String());
    // Comparing whole slots works because FillSlot pads with NULs, leaving no stray bytes after a
    // short text.
    if (std::memcmp(slot, slots + k * kTextSize, kTextSize) != 0) {
      std::memcpy(slots + k * kTextSize, slot, kTextSize);
      m_bCallNeeded = true;
    }
  }
  return m_bCallNeeded;
}

// The text comes from the caller, so the element cursor does not move.
bool VQ_ProcedureType::PackStr(double* dest, const char* text) {
  char slot[kTextSize];
  FillSlot(slot, text);
  if (std::memcmp(slot, dest, kTextSize) != 0) {
    std::memcpy(dest, slot, kTextSize);
    m_bCallNeeded = true;
  }
  return m_bCallNeeded;
}

int VQ_ProcedureType::EnsureCompatibleDLLLoaded(int compat) {
  // Once an entry is found it is kept, and later calls only compare levels: level 3 serves a
  // compat of 2.
  if (!m_function.entry) {
    int rc = vq_procloader::Resolve(DLLName(), ProcedureName(), m_function);
    if (rc < 0) return rc;
  }
  return m_function.level >= compat ? 0 : VQ_PROC_INCOMPATIBLE;
}

int VQ_ProcedureType::CheckIFailAndOutputs(int ifail, int type, bool checkOutputs) {
  if (ifail != 0) {
    MarkCallFailed();
    return VQ_PROC_ROUTINE_FAILED;
  }
  // Outputs of an evaluation that are not numbers would reach the solver as residuals.
  if (checkOutputs && (type == Residual || type == WithDerivatives))
    for (int k = 0; k < m_nOutputValues; ++k)
      if (!std::isfinite(m_pdBuffer[m_iFirstOutputWord + k])) {
        MarkCallFailed();
        return VQ_PROC_BAD_OUTPUT;
      }
  // Reached only when the routine reported 0 and any outputs checked were finite.
  m_lastCall = type;
  return 0;
}
