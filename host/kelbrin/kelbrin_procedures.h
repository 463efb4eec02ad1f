// Procedures of the standard model library that the containers call like the library's own
// declarations. Their routines are in the procedure library "Kelbrin" (host/kelbrin/procs).
#pragma once
#include "procedure_template.h"

// The value limited to the band between a lower and an upper limit.
class VQProc_PLIMIT : public VQ_ProcedureTemplate<VQProc_PLIMIT, 3, 1, 0, VQ_ProcedureType_F, 1> {
 public:
  VQProc_PLIMIT(bool mode, int n) { SetMode(mode, n); }
  const char* ProcedureName() const override { return "WV55IF_splimit"; }
  const char* DLLName() const override { return "Kelbrin"; }
  static constexpr unsigned char iTypes[] = {4, 4, 4, 4};
  static constexpr unsigned char nDims[] = {0, 0, 0, 0};
  static constexpr bool bIsVar[] = {false, false, false};
  VQ_PROCEDURE_OWN_DERIVATIVES
};
