// Two-phase relief flow of a homogeneous fluid in equilibrium, its flux integrated by Simpson's
// rule over the specific volume that FIT_SPECVOL fits against pressure; a flash at the vena
// contracta pressure and the inlet entropy gives the throat state and quality.
#pragma once
#include "arrays.h"
#include "kelbrin_models.h"
#include "psv_specvolc.h"
#include "registry.h"
#include "relief_shared.h"

// Chains a volume fit, an integration and a flash. The fit receives the inlet state, the
// integration yields FLUX, PVC and CRITICAL_FLOW, and the flash at that PVC supplies the vapour
// figures for X0A. Eqns states the flash ties first although their pressure comes from the
// integration.
#define VQ_PSV_HEMS_MEMBERS(ROW)                                                                                  \
  VQ_RELIEF_TWO_PHASE_HEAD(ROW)                                                                                   \
  VQ_RELIEF_FIT_INLET(ROW, VQ_MASSFRACTION)                                                                       \
  ROW(MEMBER, VQ_PRESSURE, P1, "Intermediate pressure")                                                           \
  ROW(MEMBER, VQ_NOTYPE, HEM_A, "HEM coeffiecient")                                                               \
  ROW(MEMBER, VQ_FLUX_MASS, G2, "Mass flux")                                                                      \
  ROW(MEMBER, VQ_FLUX_MASS, GC, "Mass flux, critical")                                                            \
  ROW(MEMBER, VQ_PRESSURE, PVC, "Vena contracta pressure")                                                        \
  ROW(MEMBER, VQ_TEMPERATURE, TA, "Vena contracta temperature")                                                   \
  ROW(MEMBER, VQ_FRACTION, VFA, "Vena contracta vapor mole fraction")                                             \
  ROW(MEMBER, VQ_MASSFRACTION, X0A, "Vena contracta quality")                                                     \
  ROW(MEMBER, VQ_MOLWEIGHT, MWVA, "Vena contracta vapor molar weight")                                            \
  ROW(MEMBER, VQ_CONSTANT, SIM_ALPHA, "Simpson alpha factor")                                                     \
  ROW(MEMBER, VQ_NOTYPE, SIM_BETA, "Simpson beta factor")                                                         \
  ROW(MEMBER, VQ_NOTYPE, INTEGRATION_POINTS, nullptr)                                                             \
  VQ_RELIEF_TRUE_COMPONENTS(ROW)                                                                                  \
  VQ_RELIEF_FIT_CHEMISTRY(ROW)                                                                                    \
  VQ_RELIEF_FIT_TAIL(ROW)

// The critical flag comes out of the integration itself, so there is no equation for a critical
// ratio as in VQ_PSV_HEMD.
class VQ_PSV_HEMS : public VQ_Frame<VQ_PSV_HEMS, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_PSV_HEMS, "Model", "PSV_HEMS", VQ_PSV_HEMS_MEMBERS)
  void AssignValues(Assigner& A);
  // The integration's arguments go by position, with FLUX, PVC and CRITICAL_FLOW last, so their
  // order must stay.
  void Eqns(EquationSink& s);

 private:
  // Quality needs only the vapour side of the flash: VFA 0.25, MWVA 40 and MW 50 give X0A 0.2.
  void FlashTies(EquationSink& s);
  // Gives the fit the same P and POUT that the integration call receives, so both work on one
  // pressure range.
  void FitTies(EquationSink& s);
};
