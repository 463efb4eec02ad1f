// Two-phase relief flow by the Diener method: the critical flux and the flux at the throat
// pressure from an external integration over the specific volume that FIT_SPECVOL fits against
// pressure; void fractions and two-phase volumes at the throat and the outlet, the form
// resistance and the pressure recovery to the outlet fix the throat pressure.
#pragma once
#include "arrays.h"
#include "kelbrin_models.h"
#include "psv_specvolc.h"
#include "registry.h"
#include "relief_shared.h"

// Declares a two-phase relief flow model as a list of rows and a class built on that list. Each
// ROW names a kind, a type, a member and a description, and shared row sets are pulled in with the
// same ROW. AssignValues works through an Assigner, while Eqns and the three private methods state
// the model on an EquationSink. They share the listed members as common state, with separate rows
// for the throat, the outlet and the critical case. Inside the list a backslash must end each line
// but the last, and a // comment would swallow the rows after it.
#define VQ_PSV_DIENER_MEMBERS(ROW)                                                                                \
  VQ_RELIEF_TWO_PHASE_GLOBALS(ROW)                                                                                \
  ROW(MEMBER, VQ_VALIDPHASETYPE, VALIDPHASES, nullptr)                                                            \
  ROW(MEMBER, VQ_YESNO, CONSTANTSIGMA, nullptr)                                                                   \
  VQ_RELIEF_FIT_INLET(ROW, VQ_FRACTION)                                                                           \
  ROW(MEMBER, VQ_PRESSURE, PSAT, "Inlet saturation pressure")                                                     \
  ROW(MEMBER, VQ_PRESSURE, PVC, "Throat pressure")                                                                \
  ROW(MEMBER, VQ_PRESSURE, PVC_CRIT, "Critical throat pressure")                                                  \
  ROW(MEMBER, VQ_PRESSURE, P_CRIT, "Critical outlet pressure")                                                    \
  ROW(MEMBER, VQ_NOTYPE, FL, "Pressure recovery factor")                                                          \
  ROW(MEMBER, VQ_NOTYPE, C_DIENER, nullptr)                                                                       \
  ROW(MEMBER, VQ_NOTYPE, KV, nullptr)                                                                             \
  ROW(MEMBER, VQ_NOTYPE, ZETA_FORM, "Form resistance coefficient")                                                \
  ROW(MEMBER, VQ_NOTYPE, SIGMA_STAR, "Area ratio")                                                                \
  ROW(MEMBER, VQ_NOTYPE, SIGMA_STAR2, "Area ratio")                                                               \
  ROW(MEMBER, VQ_NOTYPE, SIGMA_STAR_CRIT, "Area ratio, critical")                                                 \
  ROW(MEMBER, VQ_VOL_MOL, V_OUT, "Specific molar volume")                                                         \
  ROW(MEMBER, VQ_VOL_MOL, VHOM_VC, "Specific molar volume")                                                       \
  ROW(MEMBER, VQ_VOL_MOL, V_VC, "Specific molar volume")                                                          \
  ROW(MEMBER, VQ_FRACTION, X0O, "Outlet quality")                                                                 \
  ROW(MEMBER, VQ_FRACTION, X0A, "Throat quality")                                                                 \
  ROW(MEMBER, VQ_FRACTION, ETA_OUT, "Outlet void fraction")                                                       \
  ROW(MEMBER, VQ_FRACTION, ETA_VC, "Throat void fraction")                                                        \
  ROW(MEMBER, VQ_NOTYPE, HEM_A, "HEM coeffiecient")                                                               \
  ROW(MEMBER, VQ_FLUX_MASS, G2, "Mass flux")                                                                      \
  ROW(MEMBER, VQ_FLUX_MASS, GC, "Mass flux, critical")                                                            \
  ROW(MEMBER, VQ_AREA, A0, nullptr)                                                                               \
  ROW(MEMBER, VQ_CONSTANT, AREA_RATIO, nullptr)                                                                   \
  ROW(MEMBER, VQ_NOTYPE, SIM_ALPHA, "Simpson alpha factor")                                                       \
  ROW(MEMBER, VQ_NOTYPE, SIM_BETA, "Simpson beta factor")                                                         \
  ROW(MEMBER, VQ_NOTYPE, INTEGRATION_POINTS, nullptr)                                                             \
  ROW(MEMBER, VQ_TEMPERATURE, TA, "Throat temperature")                                                           \
  ROW(MEMBER, VQ_PRESSURE, PA, "Throat pressure")                                                                 \
  ROW(MEMBER, VQ_FRACTION, LFA, "Throat liquid mole fraction")                                                    \
  ROW(MEMBER, VQ_FRACTION, LF1A, "Throat liquid 1 mole fraction")                                                 \
  ROW(MEMBER, VQ_FRACTION, LF2A, "Throat liquid 2 mole fraction")                                                 \
  ROW(MEMBER, VQ_FRACTION, VFA, "Throat vapor mole fraction")                                                     \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOVA, "Throat vapor density")                                                     \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOLA, "Throat liquid density")                                                    \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1A, "Throat liquid density")                                                   \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2A, "Throat liquid density")                                                   \
  ROW(MEMBER, VQ_MOLWEIGHT, MWVA, "Throat molar weight")                                                          \
  ROW(MEMBER, VQ_MOLWEIGHT, MWLA, "Liquid molar weight")                                                          \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1A, "Liquid 1 molar weight")                                                       \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2A, "Liquid 2 molar weight")                                                       \
  ROW(MEMBER, VQ_FRACTION, BETAA, "Molar ratio of first liquid phase to total liquid")                            \
  ROW(MEMBER, VQ_FRACTION, LFO, "Liquid mole fraction")                                                           \
  ROW(MEMBER, VQ_FRACTION, VFO, "Vapor mole fraction")                                                            \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOVO, "Vapor density")                                                            \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOLO, "Liquid density")                                                           \
  ROW(MEMBER, VQ_MOLWEIGHT, MWVO, "Vapor molar weight")                                                           \
  ROW(MEMBER, VQ_MOLWEIGHT, MWLO, "Liquid molar weight")                                                          \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1O, "Liquid 1 density")                                                        \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2O, "Liquid 2 density")                                                        \
  VQ_RELIEF_FIT_CHEMISTRY(ROW)                                                                                    \
  VQ_RELIEF_TRUE_COMPONENTS(ROW)                                                                                  \
  VQ_RELIEF_FIT_TAIL(ROW)

// The class hands its own name to VQ_Frame as a template argument, so the base can address this
// type without a virtual call. The name therefore stands in the class head, in the frame's
// argument and in the container line below, and a model copied from this one must change it in all
// three.
class VQ_PSV_DIENER : public VQ_Frame<VQ_PSV_DIENER, VQ_GENERICMODEL> {
  // The member list is passed by name, without arguments, so the container can expand it with row
  // macros of its own choice. FIT_SPECVOL has no row spelled out above: it comes in through one of
  // the shared VQ_RELIEF row sets, so a change to those sets reaches this model and its siblings
  // alike.
  VQ_CONTAINER(VQ_PSV_DIENER, "Model", "PSV_DIENER", VQ_PSV_DIENER_MEMBERS)
  void AssignValues(Assigner& A);
  // Nothing is returned: what the model states leaves through the sink. The private methods take
  // the same sink type, so their statements can join those made here in one system. In the sibling
  // models an equation is written as a residual that is zero at the solution, such as PA - P *
  // HEM_ETA.
  void Eqns(EquationSink& s);

 private:
  // VQ_PSV_HEMS has a method of the same name whose ties run both ways: the fit's results come to
  // the model's members, and the inlet state goes to FIT_SPECVOL. The integration rests on that
  // fitted volume, so the fit and the model have to agree on the state they describe.
  void FitTies(EquationSink& s);
  // One body can serve both the critical flux and the flux at the throat pressure, because the
  // variables that differ come in as parameters. They are non-const references, so a member such
  // as PVC or PVC_CRIT can be passed but not an expression, while critical is a plain number
  // copied for the call. The compiler cannot notice outlet and throat being swapped, as both are
  // VQ_PRESSURE, nor g and id, as both are int.
  void Integration(EquationSink& s, int g, const char* name, int id, VQ_PRESSURE& outlet, double critical,
                   VQ_FLUX_MASS& flux, VQ_PRESSURE& throat, VQ_NOTYPE& areaRatio);
  // Takes no variables besides the sink, so it works on the members themselves. Throat and outlet
  // values stand in pairs there, such as ETA_VC with ETA_OUT and V_VC with V_OUT, and mixing the
  // two ends still compiles because their types match. The flux is taken at the throat pressure,
  // so a change to the recovery moves the flux as well.
  void Recovery(EquationSink& s);
};
