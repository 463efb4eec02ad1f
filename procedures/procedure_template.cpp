#include "procedure_template.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {
// Flag word of the value record through which a procedure assigns a value nobody assigned yet.
constexpr unsigned int kValueFlags = 0x3E000000u;
constexpr int kTextSize = ConstProcValue::kTextSize;
// Registration refuses arrays or buffers past these sizes instead of overflowing a count.
constexpr long kMaxElements = 1L << 24;
constexpr long kMaxWords = 1L << 26;

// A value nobody assigned yet is assigned through the record, so it stops being a default;
// any other is set as the current value.
template <class T>
void SetValue(VQ_VarParam& v, T x, VQ_Value& record) {
  if (v.IsDefaultAssignment()) {
    record.ResetValue(x);
    v.Assign(&record);
  } else {
    v.SetCurrentValue(x);
  }
}

bool KindMatches(int type, int kind) {
  switch (type) {
    case 2: case 3: return kind == 2;
    default: return type == kind;
  }
}
}  // namespace

namespace vq_proc {
Step FiniteDifferenceStep(double x, double lower, double upper) {
  auto outside = [&](double y) { return lower > y || y > upper; };
  double h = std::fabs(x) > 1.0 ? std::fabs(x) * kRelativeStep : kRelativeStep;
  Step s{h, x + h};
  if (outside(s.to)) {
    s = {-h, x - h};
    if (outside(s.to)) s = upper - x >= x - lower ? Step{upper - x, upper} : Step{lower - x, lower};
  }
  // Bounds that pin the value, or a value that is no number, leave no step to divide by.
  if (!std::isfinite(s.h) || !std::isfinite(s.to) || s.h == 0.0 || s.to == x) return {0.0, x};
  return s;
}

double FiniteDifferenceEntry(double change, double h) {
  if (std::fabs(h) <= 1.0 && !(std::fabs(change) <= std::fabs(h) * kSaturation))
    return (h < 0) == (change < 0) ? -kSaturation : kSaturation;
  return -change / h;
}
}  // namespace vq_proc

VQ_ProcedureBody::~VQ_ProcedureBody() { MyFree(m_pdSavedOutputs); }

// Registration ----------------------------------------------------------------------------------

bool VQ_ProcedureBody::SetArg(bool byReference, int constantKind) {
  if (Status() < 0 || m_bBound) {
    Reject();
    return false;
  }
  const int i = m_iCurrentArg + 1;
  if (!ArgumentComplete() || i >= m_traits.nin + m_traits.nout) {
    Reject();
    return false;
  }
  const int type = m_traits.type(i), dims = m_traits.dimensions(i), size = TypeSize(type);
  bool constantFits = i < m_traits.nin && dims == 0 && KindMatches(type, constantKind);
  if (size == 0 || (!byReference && !constantFits) || (!m_bFirstPass && m_abByReference[i] != byReference)) {
    Reject();
    return false;
  }
  m_iCurrentArg = i;
  m_abByReference[i] = byReference;
  m_nDimsLeft = dims;
  m_nArgElements = 1;
  m_nElementsLeft = !byReference ? 0 : dims == 0 ? 1 : -1;
  if (!m_bFirstPass) return true;
  SetOffset(m_nWords);
  if (dims == 0) m_nWords += (size + 7) >> 3;
  if (i == m_traits.nin) m_iFirstOutputDim = m_iDimCursor;
  return true;
}

void VQ_ProcedureBody::Argument(VQ_VarParam& v) {
  if (SetArg(true, 0)) Element(v);
}

void VQ_ProcedureBody::Argument() { SetArg(true, 0); }

void VQ_ProcedureBody::Argument(int i) {
  if (!SetArg(false, 2)) return;
  ++m_nInputColumns;
  m_aConstValues[m_iCurrentArg] = i;
}

void VQ_ProcedureBody::Argument(double x) {
  if (!SetArg(false, 4)) return;
  ++m_nInputColumns;
  m_aConstValues[m_iCurrentArg] = x;
}

void VQ_ProcedureBody::Argument(const char* text) {
  if (!SetArg(false, 5)) return;
  ++m_nInputColumns;
  m_aConstValues[m_iCurrentArg] = text;
}

void VQ_ProcedureBody::SetDimensionSize(int n) {
  if (Status() < 0) return;
  if (m_bBound || m_iCurrentArg < 0 || m_nDimsLeft <= 0 || n < 0 || m_iDimCursor >= m_traits.ndim) return Reject();
  // The second pass records nothing but must give the sizes the first one gave.
  if (m_bFirstPass) m_aDimSizes[m_iDimCursor] = n;
  else if (m_aDimSizes[m_iDimCursor] != n) return Reject();
  ++m_iDimCursor;
  --m_nDimsLeft;
  long elements = static_cast<long>(m_nArgElements) * n;
  if (elements > kMaxElements) return Reject();
  m_nArgElements = static_cast<int>(elements);
  if (m_nDimsLeft > 0) return;
  m_nElementsLeft = m_nArgElements;
  if (!m_bFirstPass) return;
  const int type = m_traits.type(m_iCurrentArg);
  long words = (elements * TypeSize(type) + 7) >> 3;
  if (type == 5 && !IsFortran()) words += PointerWords(m_nArgElements);
  if (m_nWords + words > kMaxWords) return Reject();
  m_nWords += static_cast<int>(words);
}

bool VQ_ProcedureBody::Store(int index, VQ_VarParam& v, bool solver) {
  if (index >= m_nElementCapacity) {
    Reject();
    return false;
  }
  m_ppElements[index] = &v;
  m_pbSolverVariable[index] = solver;
  return true;
}

void VQ_ProcedureBody::Element(VQ_VarParam& v) {
  if (Status() < 0) return;
  if (m_bBound || m_iCurrentArg < 0 || !m_abByReference[m_iCurrentArg] || m_nDimsLeft > 0 || m_nElementsLeft <= 0)
    return Reject();
  --m_nElementsLeft;
  // Asked once per element and pass; the answer of the pass that binds is kept with the element.
  const bool solver = v.IsSolverVariable();
  if (m_iCurrentArg < m_traits.nin) {
    if (m_bFirstPass) m_nSolverVarInputs += solver;
    else if (Store(m_nInputElements, v, solver)) m_nSecondSolverVars += solver;
    else return;
    ++m_nInputElements;
    ++m_nInputColumns;
  } else {
    if (!m_bFirstPass && !Store(m_nInputElements + m_nOutputElements, v, true)) return;
    ++m_nOutputElements;
  }
}

bool VQ_ProcedureBody::RegistrationComplete() const {
  return ArgumentComplete() && m_iCurrentArg == m_traits.nin + m_traits.nout - 1;
}

void VQ_ProcedureBody::LastArgument() {
  if (Status() < 0 || m_bBound) return;
  if (!m_bFirstPass) {
    if (m_iCurrentArg < 0) return;  // a repeated LastArgument before the second pass began
    if (!RegistrationComplete() || m_nInputElements != m_nFirstInputs || m_nOutputElements != m_nFirstOutputs ||
        m_nInputColumns != m_nFirstColumns || m_nSecondSolverVars != m_nSolverVarInputs ||
        m_nOutputValues != m_nOutputElements)
      return Reject();
    m_bBound = true;
    return;
  }
  if (!RegistrationComplete()) return Reject();
  m_traits.createDerivatives(*this);
  if (Status() < 0 || FinalizeConstruction(GetOffset(m_traits.nin), m_nWords) < 0) return;
  m_nFirstInputs = m_nInputElements;
  m_nFirstOutputs = m_nOutputElements;
  m_nFirstColumns = m_nInputColumns;
  m_nInputElements = m_nOutputElements = m_nInputColumns = 0;
  m_iCurrentArg = -1;
  m_iDimCursor = 0;  // the second pass checks its sizes against the recorded ones from here
  m_bFirstPass = false;
  InitializeCStrings();
}

// Equations -------------------------------------------------------------------------------------

int VQ_ProcedureBody::NZAndEqnContribution(VQ_ModelType* owner, int group, int& counter) {
  if (Status() < 0) return Status();
  if (!owner || !RegistrationComplete()) return Fail(VQ_PROC_BAD_REGISTRATION);
  // Each output depends on itself and on every solver input: with tens of thousands of each the
  // product passes what an int holds, so it is formed wide and refused when the host cannot take it.
  const long long nonZeros = static_cast<long long>(m_nOutputElements) * m_nSolverVarInputs + m_nOutputElements;
  if (nonZeros > INT_MAX) return Fail(VQ_PROC_TOO_MANY_NONZEROS);
  owner->SetGroupLimits(group);
  counter += m_nOutputElements;
  return static_cast<int>(nonZeros);
}

namespace {
// "[k]" for an output of one element, "[k_l]" for element l of output k: one an output element, so
// written directly, not through printf's parsing of its format. `out` holds at least 40 bytes.
void ElementSuffix(char* out, int k, long l) {
  *out++ = '[';
  out = std::to_chars(out, out + 12, k).ptr;
  if (l > 0) {
    *out++ = '_';
    out = std::to_chars(out, out + 21, l).ptr;
  }
  *out++ = ']';
  *out = '\0';
}
}  // namespace

int VQ_ProcedureBody::CreateEquationsAndSetGroup(int group, int id, int*& p, int*& q, int& counter,
                                                 VQ_ModelType* owner, const char* name, int flag) {
  if (Status() < 0) return Status();
  if (!m_bBound) return VQ_PROC_NOT_BOUND;
  if (!owner) return VQ_PROC_BAD_REGISTRATION;
  char suffix[1024];
  int element = 1;
  const int* sizes = m_aDimSizes + m_iFirstOutputDim;
  VQ_VarParam** output = m_ppElements + m_nInputElements;
  for (int i = m_traits.nin; i < m_traits.nin + m_traits.nout; ++i) {
    const int k = i - m_traits.nin + 1, d = m_traits.dimensions(i);
    const long n = ElementCount(d, sizes);
    sizes += d;
    for (long l = 1; l <= n; ++l) {
      ElementSuffix(suffix, k, d > 0 ? l : 0);
      auto* equation = new VQ_ProcedureEquationType(this, element, id, owner, name, counter, flag, suffix);
      if (!equation) return VQ_PROC_NO_MEMORY;  // the call stays incomplete and is not handed over
      ++element;
      owner->AddEquation(equation, counter, group);
      const int index = counter - 1;
      owner->AddProcExpression(this, element - 1, index, name);
      owner->AddTerm(**output++, p, q, index);
      for (int e = 0; e < m_nInputElements; ++e)
        if (m_pbSolverVariable[e]) owner->AddTerm(*m_ppElements[e], p, q, index);
    }
  }
  owner->AddProcCall(m_nOutputElements > 0 ? this : nullptr, group);
  return 0;
}

// The call --------------------------------------------------------------------------------------

int VQ_ProcedureBody::CallFn(int type, bool flag) {
  if (Status() < 0) return Status();
  if (!m_bBound) return VQ_PROC_NOT_BOUND;
  switch (type) {
    case PreCall:
      if (LastCall(PreCall)) return 0;
      for (int k = 0; k < m_nRoutineDerivatives; ++k) m_pdRoutineDerivatives[k] = 0.0;
      m_bCallNeeded = true;
      break;
    case PostCall:
      if (LastCall(PostCall) || LastCall(kNoCall)) return 0;
      m_bCallNeeded = true;
      break;
    case Residual:
    case JacobianRequest:
    case WithDerivatives:
      type = m_traits.returnsDerivatives ? WithDerivatives : Residual;
      m_bCallNeeded = !(LastCall(type) && !m_traits.alwaysCall && m_traits.nin != 0);
      break;
    default:
      return VQ_PROC_BAD_CALL_TYPE;
  }
  PackInputVars();
  if (!m_bCallNeeded) return 0;
  m_bDerivativesStale = true;
  if (PresetOutputs()) PackOutputVars();
  int ifail = 1, callType = type, hostReals = m_nHostReals;
  int rc = EnsureCompatibleDLLLoaded(m_traits.compat);
  VQ_ProcedureEntry entry = rc < 0 ? nullptr : GetProcedureAddress(m_pFunction);
  if (!entry) {
    // The inputs in the buffer are new but no routine saw them: the next evaluation must call.
    MarkCallFailed();
    return rc < 0 ? rc : VQ_PROC_NO_ENTRY;
  }
  VQ_COMPONENTLISTNAME* list = ComponentListName();
  if (list) list->BeginPropertiesCall();
  // The routine sees how many components its list holds, to check its arrays against.
  m_iHostInt = list ? list->Components().v().SetSize() : 0;
  entry(m_pdBuffer, m_aDimSizes, m_pdBuffer, m_aDimSizes + m_iFirstOutputDim, m_aOffsets, m_aOffsets + m_traits.nin,
        &ifail, &m_iHostInt, m_pdHostReals, &hostReals, m_pdRoutineDerivatives, &m_nOutputElements, &m_nInputColumns,
        &callType);
  if (list) list->EndPropertiesCall();
  rc = CheckIFailAndOutputs(ifail, type, flag);
  if (rc < 0) return rc;
  if (LastCall(Residual) || LastCall(WithDerivatives)) {
    if (m_traits.postsetInputs && !m_bPerturbing) UnpackInputVars();
    if (LastCall(WithDerivatives)) m_traits.negateDerivatives(*this);
  }
  return rc;
}

void VQ_ProcedureBody::PackInputVars() {
  m_iDimCursor = 0;
  m_iCurrentArg = 0;
  m_ppNextElement = m_ppElements;
  while (m_iCurrentArg < m_traits.nin) {
    const int i = m_iCurrentArg;
    const bool byReference = m_abByReference[i];
    switch (m_traits.type(i)) {
      case 2:
      case 3: byReference ? PackVarInteger() : PackVal(GetIntegerArg(i)); break;
      case 4: byReference ? PackVarReal() : PackVal(GetRealArg(i)); break;
      case 5: byReference ? PackVarString() : PackVal(GetStringArg(i)); break;
      default: ++m_iCurrentArg; break;
    }
  }
}

void VQ_ProcedureBody::PackOutputVars() {
  double* out = Outputs();
  for (int k = 0; k < m_nOutputValues; ++k) out[k] = (*m_ppNextElement++)->Real();
}

bool VQ_ProcedureBody::PackVal(int v) {
  double* word = Word(m_iCurrentArg++);
  std::int32_t old;
  std::memcpy(&old, word, sizeof old);
  if (old != v) {
    std::int32_t value = v;
    std::memcpy(word, &value, sizeof value);
    m_bCallNeeded = true;
  }
  return m_bCallNeeded;
}

bool VQ_ProcedureBody::PackVal(double v) {
  double* word = Word(m_iCurrentArg++);
  if (v != *word) {  // a NaN always counts as a change
    *word = v;
    m_bCallNeeded = true;
  }
  return m_bCallNeeded;
}

bool VQ_ProcedureBody::PackVal(const char* text) { return PackStr(Word(m_iCurrentArg++), text); }

bool VQ_ProcedureBody::PackArray(ArrayPacker pack) {
  const int d = m_traits.dimensions(m_iCurrentArg);
  (this->*pack)(Word(m_iCurrentArg++), d, m_aDimSizes + m_iDimCursor);
  m_iDimCursor += d;
  return m_bCallNeeded;
}

bool VQ_ProcedureBody::PackVarInteger() {
  if (m_traits.dimensions(m_iCurrentArg) > 0) return PackArray(&VQ_ProcedureType::PackIntegerArray);
  return PackVal((*m_ppNextElement++)->Integer());
}

bool VQ_ProcedureBody::PackVarReal() {
  if (m_traits.dimensions(m_iCurrentArg) > 0) return PackArray(&VQ_ProcedureType::PackRealArray);
  return PackVal((*m_ppNextElement++)->Real());
}

bool VQ_ProcedureBody::PackVarString() {
  if (m_traits.dimensions(m_iCurrentArg) > 0) return PackArray(&VQ_ProcedureType::PackStringArray);
  const char* text = (*m_ppNextElement++)->String();
  return PackVal(text ? text : "");
}

void VQ_ProcedureBody::InitializeCStrings() {
  if (IsFortran()) return;
  const int* sizes = m_aDimSizes;
  for (int i = 0; i < m_traits.nin; ++i) {
    const int d = m_traits.dimensions(i);
    const long n = ElementCount(d, sizes);
    sizes += d;
    if (d == 0 || m_traits.type(i) != 5) continue;
    auto* pointers = reinterpret_cast<unsigned char*>(Word(i));
    char* slots = reinterpret_cast<char*>(Word(i) + PointerWords(static_cast<int>(n)));
    for (long k = 0; k < n; ++k) {
      char* slot = slots + k * kTextSize;
      std::memcpy(pointers + k * sizeof slot, &slot, sizeof slot);
    }
  }
}

void VQ_ProcedureBody::UnpackInputVars() {
  VQ_Value record(0.0, kValueFlags, 0u, 0);
  VQ_IncrementalUpdate* controller = UpdateController();
  m_iDimCursor = 0;
  m_ppNextElement = m_ppElements;
  for (int i = 0; i < m_traits.nin; ++i) {
    m_iCurrentArg = i;
    const int d = m_traits.dimensions(i), type = m_traits.type(i);
    const long n = ElementCount(d, m_aDimSizes + m_iDimCursor);
    m_iDimCursor += d;
    if (!m_abByReference[i]) continue;
    if (!m_traits.isVariableInput(i)) {
      m_ppNextElement += n;
      continue;
    }
    const auto* values = reinterpret_cast<const unsigned char*>(Word(i));
    if (type == 5 && d > 0 && !IsFortran()) values += PointerWords(static_cast<int>(n)) * 8;
    for (long l = 0; l < n; ++l) {
      VQ_VarParam& v = **m_ppNextElement;
      const bool solver = m_pbSolverVariable[m_ppNextElement - m_ppElements];
      ++m_ppNextElement;
      bool written = false;
      if (type == 4) {
        double x;
        std::memcpy(&x, values + l * 8, sizeof x);
        if (solver && !(v.Real() == x)) {
          SetValue(v, x, record);
          written = true;
        }
      } else if (type == 2 || type == 3) {
        std::int32_t x;
        std::memcpy(&x, values + l * 4, sizeof x);
        if (solver && v.Integer() != x) {
          SetValue(v, static_cast<double>(x), record);
          written = true;
        }
      } else if (type == 5) {
        char text[kTextSize + 1] = {};
        std::memcpy(text, values + l * kTextSize, strnlen(reinterpret_cast<const char*>(values + l * kTextSize), kTextSize));
        for (int c = kTextSize - 1; c >= 0 && (text[c] == ' ' || text[c] == '\0'); --c) text[c] = '\0';
        // An element without a text of its own is left alone: there is nothing to compare with.
        const char* current = v.String();
        if (text[0] && solver && current && std::strcmp(current, text) != 0) {
          SetValue(v, text, record);
          written = true;
        }
      }
      if (written && controller) controller->ValueChanged(v, 0);
    }
  }
  m_iDimCursor = 0;
  m_iCurrentArg = 0;
}

// Residuals and derivatives ---------------------------------------------------------------------

template <class F>
void VQ_ProcedureBody::ForEachInputColumn(F&& f) const {
  // A constant input is one column without an element; a bound input one column per element.
  int column = 0, element = 0;
  const int* sizes = m_aDimSizes;
  for (int j = 0; j < m_traits.nin; ++j) {
    const int d = m_traits.dimensions(j);
    const long n = ElementCount(d, sizes);
    sizes += d;
    if (!m_abByReference[j]) {
      f(column++, -1);
      continue;
    }
    for (long l = 0; l < n; ++l) f(column++, element++);
  }
}

int VQ_ProcedureBody::Residuals(double* r, int& i) {
  const int rc = CallFn(Residual, true);
  if (rc < 0) {
    i += m_nOutputElements;
    return rc;
  }
  const double* out = Outputs();
  for (int k = 0; k < m_nOutputValues; ++k) r[i++] = m_ppElements[m_nInputElements + k]->Real() - out[k];
  return rc;
}

int VQ_ProcedureBody::Jacobian(double* J, int& i) {
  if (Status() < 0 || !m_bBound) {
    i += m_nOutputElements * (m_nSolverVarInputs + 1);
    return Status() < 0 ? Status() : VQ_PROC_NOT_BOUND;
  }
  const bool haveArray = AllocateDerivatives();
  int result = CallFn(JacobianRequest, true);
  if (result >= 0 && !haveArray) result = VQ_PROC_NO_MEMORY;
  if (result >= 0 && !m_traits.returnsDerivatives && m_bDerivativesStale) result = FiniteDifferences(result);
  CopyDerivatives(J, i);
  return result;
}

int VQ_ProcedureBody::FiniteDifferences(int result) {
  if (!m_pdSavedOutputs) m_pdSavedOutputs = static_cast<double*>(Allocate(static_cast<long>(m_nOutputValues) * 8));
  if (!m_pdSavedOutputs) return VQ_PROC_NO_MEMORY;
  double* out = Outputs();
  std::memcpy(m_pdSavedOutputs, out, static_cast<std::size_t>(m_nOutputValues) * sizeof(double));
  VQ_Value record(0.0, kValueFlags, 0u, 0);
  VQ_IncrementalUpdate* controller = UpdateController();
  const int columns = m_nInputColumns;
  bool failed = false;
  m_bPerturbing = true;
  ForEachInputColumn([&](int column, int element) {
    if (element < 0 || !m_pbSolverVariable[element]) return;
    auto setColumn = [&](auto entry) {
      for (int k = 0; k < m_nOutputValues; ++k) m_pdDerivatives[k * columns + column] = entry(k);
    };
    auto zero = [](int) { return 0.0; };
    VQ_VarParam& v = *m_ppElements[element];
    if (controller && !controller->IsPerturbable(v)) return setColumn(zero);
    const double x = v.Real();
    const vq_proc::Step step = vq_proc::FiniteDifferenceStep(x, v.VQ_LOWERValue(), v.VQ_UPPERValue());
    if (step.h == 0.0) return setColumn(zero);
    SetValue(v, step.to, record);
    const int rc = CallFn(Residual, true);
    v.SetCurrentValue(x);
    if (rc < 0) {
      if (result >= 0) result = rc;
      failed = true;
      return setColumn(zero);
    }
    setColumn([&](int k) { return vq_proc::FiniteDifferenceEntry(out[k] - m_pdSavedOutputs[k], step.h); });
  });
  m_bPerturbing = false;
  PackInputVars();
  std::memcpy(out, m_pdSavedOutputs, static_cast<std::size_t>(m_nOutputValues) * sizeof(double));
  // After a failed step the next Jacobian request tries again.
  m_bDerivativesStale = failed;
  return result;
}

void VQ_ProcedureBody::CopyDerivatives(double* J, int& i) const {
  for (int k = 0; k < m_nOutputValues; ++k) {
    J[i++] = 1.0;
    ForEachInputColumn([&](int column, int element) {
      if (element >= 0 && m_pbSolverVariable[element])
        J[i++] = m_pdDerivatives ? m_pdDerivatives[k * m_nInputColumns + column] : 0.0;
    });
  }
}
