// Liquid holdup of gas-liquid flow in an inclined pipe by the Beggs-Brill correlation, with the
// flow regimes blended by smooth steps instead of hard switches.
#pragma once
#include "arrays.h"
#include "kelbrin.h"
#include "registry.h"

// Each row becomes one quantity of the class once VQ_CONTAINER applies the list with a ROW of its
// own. The two EXTERNAL rows stop after the name, while the MEMBER rows carry a fourth argument,
// so whatever is passed as ROW has to accept both lengths. The third argument is the identifier
// that code uses, so renaming it means changing its readers too. The backslashes join the rows
// into one logical line: a row added at the end needs a backslash on the row before it, and a //
// comment between rows would swallow the rest of the list.
#define VQ_BBH_MEMBERS(ROW)                                   \
  ROW(EXTERNAL, VQ_REALPARAMETER, LAMDA_BW)                   \
  ROW(EXTERNAL, VQ_REALPARAMETER, NFR_BW)                     \
  ROW(MEMBER, VQ_REALPARAMETER, ZLCONV, nullptr)              \
  ROW(MEMBER, VQ_REALPARAMETER, RCONV, nullptr)               \
  ROW(MEMBER, VQ_REALPARAMETER, VCONV, nullptr)               \
  ROW(MEMBER, VQ_REALPARAMETER, SCONV, nullptr)               \
  ROW(MEMBER, VQ_REALPARAMETER, PCONST_GSUBC, nullptr)        \
  ROW(MEMBER, VQ_REALPARAMETER, SINPHI, nullptr)              \
  ROW(MEMBER, VQ_REALPARAMETER, EPS, nullptr)                 \
  ROW(MEMBER, VQ_REALPARAMETER, THETA, nullptr)               \
  ROW(MEMBER, VQ_FRACTION, LAMDA, nullptr)                    \
  ROW(MEMBER, VQ_LENGTH, DIAMSI, nullptr)                     \
  ROW(MEMBER, VQ_VELOCITY_REV, VELSI, nullptr)                \
  ROW(MEMBER, VQ_POS_LARGE, RHOLSI, nullptr)                  \
  ROW(MEMBER, VQ_POS_LARGE, SIGMASI, nullptr)                 \
  ROW(MEMBER, VQ_FRACTION, HL, nullptr)                       \
  ROW(MEMBER, VQ_POS_LARGE, DIAM, nullptr)                    \
  ROW(MEMBER, VQ_POS_LARGE, VMIX, nullptr)                    \
  ROW(MEMBER, VQ_POS_LARGE, DENL, nullptr)                    \
  ROW(MEMBER, VQ_POS_LARGE, SIG, nullptr)                     \
  ROW(MEMBER, VQ_POS_LARGE, VSL, nullptr)                     \
  ROW(MEMBER, VQ_POS_LARGE, NFR, nullptr)                     \
  ROW(MEMBER, VQ_POS_LARGE, NLV, nullptr)                     \
  ROW(MEMBER, VQ_POS_LARGE, LINE1, nullptr)                   \
  ROW(MEMBER, VQ_POS_LARGE, LINE2, nullptr)                   \
  ROW(MEMBER, VQ_POS_LARGE, LINE3, nullptr)                   \
  ROW(MEMBER, VQ_POS_LARGE, LINE4, nullptr)                   \
  ROW(MEMBER, VQ_POS_LARGE, AX, nullptr)                      \
  ROW(MEMBER, VQ_POS_LARGE, XTEMP, nullptr)                   \
  ROW(MEMBER, VQ_NOTYPE, C, nullptr)                          \
  ROW(MEMBER, VQ_NOTYPE, PSI, nullptr)                        \
  ROW(MEMBER, VQ_POS_LARGE, HL1, nullptr)                     \
  ROW(MEMBER, VQ_POS_LARGE, XTEMP2, nullptr)                  \
  ROW(MEMBER, VQ_NOTYPE, C2, nullptr)                         \
  ROW(MEMBER, VQ_NOTYPE, PSI2, nullptr)                       \
  ROW(MEMBER, VQ_POS_LARGE, HL2, nullptr)                     \
  ROW(MEMBER, VQ_REALPARAMETER, PI, nullptr)                  \
  ROW(MEMBER, VQ_FRACTION, NFR_LINE1_AV, nullptr)             \
  ROW(MEMBER, VQ_FRACTION, NFR_LINE2_AV, nullptr)             \
  ROW(MEMBER, VQ_FRACTION, NFR_LINE3_AV, nullptr)             \
  ROW(MEMBER, VQ_FRACTION, NFR_BORDER_AV, nullptr)            \
  ROW(MEMBER, VQ_FRACTION, LAMDA_AV, nullptr)                 \
  ROW(MEMBER, VQ_FRACTION, NFR_MIN_AV, nullptr)               \
  ROW(MEMBER, VQ_POS_LARGE, HL3, nullptr)                     \
  ROW(MEMBER, VQ_POS_LARGE, XTEMP1, nullptr)                  \
  ROW(MEMBER, VQ_NOTYPE, C1, nullptr)                         \
  ROW(MEMBER, VQ_POS_LARGE, PSI1, nullptr)                    \
  ROW(MEMBER, VQ_POS_LARGE, HL4, nullptr)                     \
  ROW(MEMBER, VQ_POS_LARGE, HLA, nullptr)                     \
  ROW(MEMBER, VQ_POS_LARGE, HLB, nullptr)

// The class hands itself to VQ_Frame as a template argument, so the base knows the concrete type
// at compile time and can reach the two functions declared here without virtual calls.
class VQ_BBH : public VQ_Frame<VQ_BBH, VQ_GENERICMODEL> {
  // The list is passed by its macro name, which lets VQ_CONTAINER apply it as often as it needs
  // with different ROWs. A new quantity therefore goes into the list, not here as a plain field.
  VQ_CONTAINER(VQ_BBH, "Model", "BBH", VQ_BBH_MEMBERS)
  void AssignValues(Assigner& A);
  // Equations are posted into s, nothing is returned.
  void Eqns(EquationSink& s);
};
