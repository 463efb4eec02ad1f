// The first lumped pipe: one segment between the material ports IN_F and OUT_P. Host property
// models, one inlet/outlet pair chosen by the valid phases, give the fluid's properties at the
// two ends; two pressure-drop elements, at the inlet and at the outlet conditions, give the drops
// that are averaged into the pipe's. It also states the volumes and residence time, the heat
// duty, the transport properties, Reynolds numbers, friction factors and the erosion velocity.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "kelbrin_models.h"
#include "models/pipe/pipe_shared.h"
#include "models/pipe/pipeprescalc.h"
#include "registry.h"

// The phase texts that select a property-model pair and the pipe's equations.
namespace vq_pipe_cdp {
using vq_pipe::kLiquidOnly;
using vq_pipe::kThreePhase;
using vq_pipe::kVapourLiquid;
using vq_pipe::kVapourOnly;
}  // namespace vq_pipe_cdp

// Each row gives a kind, a type, a name and a description or nullptr; array rows add what they are
// indexed by. AssignValues shows one difference between the kinds: GLOBAL names are dereferenced,
// as in *P_MIN, while MEMBER names are used directly. An array's index set has its own ISET row
// naming the array back, so PVAPI and VQ_PVAPI_SET1 must be renamed together, along with the entry
// in kSelections. Keep // comments out of the list: the backslash joins the lines before comments
// are removed, so one would swallow the rows after it.
#define VQ_PIPE_CDP_MEMBERS(ROW)                                                                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, DELTA_T, nullptr)                                                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                                                      \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALPDRIVEN, "Simulation is pressure driven")                                 \
  ROW(GLOBAL, VQ_TIMESCALERPARAMETER, GLOBALTIMESCALER, "Seconds per model time unit")                             \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, PI, nullptr)                                                                       \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF1, nullptr)                                                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF12, nullptr)                                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF13, nullptr)                                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF15, nullptr)                                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF3, nullptr)                                                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF6, nullptr)                                                                     \
  ROW(MEMBER, VQ_TIMESCALERPARAMETER, TIMESCALER, nullptr)                                                         \
  ROW(MEMBER, VQ_LOGICALPARAMETER, PDRIVEN, "Model is pressure driven")                                            \
  ROW(MEMBER, VQ_HOLDUPTYPE, HLDTYP, "Holdup correlation")                                                         \
  ROW(MEMBER, VQ_FRICTIONTYPE, FRICTYP, "Frictional correlation")                                                  \
  ROW(MEMBER, VQ_PIPHTOPTION, HTOPT, "Thermal specification type")                                                 \
  ROW(MEMBER, VQ_YESNO, HTSPEC, "Include ambient heat transfer?")                                                  \
  ROW(MEMBER, VQ_YESNO, HFLUX, "Include heat flux?")                                                               \
  ROW(MEMBER, VQ_VALIDFWPHASETYPE, VALIDPHASES, "Valid phases")                                                    \
  ROW(MEMBER, VQ_FLOW_VOL, FVOL, "Volumetric flow rate")                                                           \
  ROW(MEMBER, VQ_FLOW_VOL, FVOL0, "Inlet volumetric flow rate")                                                    \
  ROW(MEMBER, VQ_TIME_, MTIME, "Time")                                                                             \
  ROW(MEMBER, VQ_TIME_, TAU, "Time constant")                                                                      \
  ROW(MEMBER, VQ_DENS_MASS, RHOM_OUT, "Mixture mass density")                                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X_IN, "Inlet liquid mole fraction", ComponentList())                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1_IN, "Inlet liquid 1 mole fraction", ComponentList())                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2_IN, "Inlet liquid 2 mole fraction", ComponentList())                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y_IN, "Inlet vapor mole fraction", ComponentList())                      \
  ROW(MEMBER, VQ_DENS_MOL, RHO_IN, "Inlet mixture molar density")                                                  \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL_IN, "Inlet liquid molar density")                                              \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1_IN, "Inlet liquid 1 molar density")                                           \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2_IN, "Inlet liquid 2 molar density")                                           \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV_IN, "Inlet vapor molar density")                                               \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV_IN, "Inlet vapor molar enthalpy")                                                \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL_IN, "Inlet liquid molar enthalpy")                                               \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1_IN, "Inlet liquid 1 molar enthalpy")                                            \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2_IN, "Inlet liquid 2 molar enthalpy")                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X_OUT, "Outlet liquid mole fraction", ComponentList())                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1_OUT, "Outlet liquid 1 mole fraction", ComponentList())                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2_OUT, "Outlet liquid 2 mole fraction", ComponentList())                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y_OUT, "Outlet vapor mole fraction", ComponentList())                    \
  ROW(MEMBER, VQ_DENS_MOL, RHO_OUT, "Outlet mixture molar density")                                                \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL_OUT, "Outlet liquid molar density")                                            \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1_OUT, "Outlet liquid 1 molar density")                                         \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2_OUT, "Outlet liquid 2 molar density")                                         \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV_OUT, "Outlet vapor molar density")                                             \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV_OUT, "Outlet vapor molar enthalpy")                                              \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL_OUT, "Outlet liquid molar enthalpy")                                             \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1_OUT, "Outlet liquid 1 molar enthalpy")                                          \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2_OUT, "Outlet liquid 2 molar enthalpy")                                          \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL, "Liquid molar weight")                                                            \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1, "Liquid 1 molar weight")                                                         \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2, "Liquid 2 molar weight")                                                         \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV, "Vapor molar weight")                                                             \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL_OUT, "Outlet liquid molar weight")                                                 \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1_OUT, "Outlet liquid 1 molar weight")                                              \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2_OUT, "Outlet liquid 2 molar weight")                                              \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV_OUT, "Outlet vapor molar weight")                                                  \
  ROW(MEMBER, VQ_FRACTION, LF_IN, "Inlet liqud phase molar faction")                                               \
  ROW(MEMBER, VQ_FRACTION, LF1_IN, "Inlet liquid 1 phase molar fraction")                                          \
  ROW(MEMBER, VQ_FRACTION, LF2_IN, "Inlet liquid 2 phase molar fraction")                                          \
  ROW(MEMBER, VQ_FRACTION, VF_IN, "Inlet vapor phase molar fraction")                                              \
  ROW(MEMBER, VQ_FRACTION, BETA_IN, "Inlet liquid molar ratio")                                                    \
  ROW(MEMBER, VQ_FRACTION, LF_OUT, "Outlet liqud phase molar faction")                                             \
  ROW(MEMBER, VQ_FRACTION, LF1_OUT, "Outlet liquid 1 phase molar fraction")                                        \
  ROW(MEMBER, VQ_FRACTION, LF2_OUT, "Outlet liquid 2 phase molar fraction")                                        \
  ROW(MEMBER, VQ_FRACTION, VF_OUT, "Outlet vapor phase molar fraction")                                            \
  ROW(MEMBER, VQ_FRACTION, BETA_OUT, "Outlet liquid molar ratio")                                                  \
  ROW(MEMBER, VQ_FLOW_MOL, FINS, "Inlet mole flow")                                                                \
  ROW(MEMBER, VQ_CONSTANT, RELRUF, "Pipe relative roughness")                                                      \
  ROW(MEMBER, VQ_CONSTANT, ZAVG, nullptr)                                                                          \
  ROW(MEMBER, VQ_FRACTION, LFVOL_IN, nullptr)                                                                      \
  ROW(MEMBER, VQ_FRACTION, LFVOL, nullptr)                                                                         \
  ROW(MEMBER, VQ_FRICFACTOR, FTP_IN, nullptr)                                                                      \
  ROW(MEMBER, VQ_FRICFACTOR, FTP, "Two phase factor")                                                              \
  ROW(MEMBER, VQ_SURF_TENS, SIGMA1_IN, nullptr)                                                                    \
  ROW(MEMBER, VQ_SURF_TENS, SIGMA1, nullptr)                                                                       \
  ROW(MEMBER, VQ_VISC_VAP, VISG_IN, "Inlet vapor viscosity")                                                       \
  ROW(MEMBER, VQ_VISC_LIQ, VISL_IN, "Inlet liquid viscosity")                                                      \
  ROW(MEMBER, VQ_VISC_LIQ, VISMX_IN, "Inlet mixture viscosity")                                                    \
  ROW(MEMBER, VQ_VISC_VAP, VISG, "Outlet vapor viscosity")                                                         \
  ROW(MEMBER, VQ_VISC_LIQ, VISL, "Outlet liquid viscosity")                                                        \
  ROW(MEMBER, VQ_VISC_LIQ, VISMX, "Outlet mixture viscosity")                                                      \
  ROW(MEMBER, VQ_VELOCITY, VEL_IN, "Inlet velocity")                                                               \
  ROW(MEMBER, VQ_VELOCITY, VEL, "Outlet velocity")                                                                 \
  ROW(MEMBER, VQ_ENTHFLOW, Q, "Actual heat duty")                                                                  \
  ROW(MEMBER, VQ_ENTHFLOW, QR, "Specified heat duty")                                                              \
  ROW(MEMBER, VQ_PRESS_DIFF, PDROP1, nullptr)                                                                      \
  ROW(MEMBER, VQ_PRESS_DIFF, PDROP2, nullptr)                                                                      \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROP, "Pressure drop")                                                              \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROPR, "Specified pressure drop")                                                   \
  ROW(MEMBER, VQ_PRESS_DIFF, DP_FR_IN, "Inlet frictional pressure drop")                                           \
  ROW(MEMBER, VQ_PRESS_DIFF, DP_ELV_IN, "Inlet elevation pressure drop")                                           \
  ROW(MEMBER, VQ_PRESS_DIFF, DP_ACC_IN, "Inlet acceleration pressure drop")                                        \
  ROW(MEMBER, VQ_PRESS_DIFF, DP_FR, "Outlet frictional pressure drop")                                             \
  ROW(MEMBER, VQ_PRESS_DIFF, DP_ELV, "Outlet elevation pressure drop")                                             \
  ROW(MEMBER, VQ_PRESS_DIFF, DP_ACC, "Outlet acceleration pressure drop")                                          \
  ROW(MEMBER, VQ_ENTH_MOL, H_DIFF, nullptr)                                                                        \
  ROW(MEMBER, VQ_MOLWEIGHT, MW, "Inlet total molweight")                                                           \
  ROW(MEMBER, VQ_MOLWEIGHT, MW_OUT, "Outlet total molweight")                                                      \
  ROW(MEMBER, VQ_POS_LARGE, VCULM, "Cumulative volume")                                                            \
  ROW(MEMBER, VQ_POS_LARGE, VCULM_OLD, nullptr)                                                                    \
  ROW(MEMBER, VQ_VOLUME, V_PIPE, "Pipe volume")                                                                    \
  ROW(MEMBER, VQ_VOLUME, V, "Equivalent volume")                                                                   \
  ROW(MEMBER, VQ_POSITIVE, REYNO_IN, "Inlet reynold's number")                                                     \
  ROW(MEMBER, VQ_POSITIVE, REYNO, "Outlet reynold's number")                                                       \
  ROW(MEMBER, VQ_VELOCITY, ERO_VEL, "Erosion velocity")                                                            \
  ROW(MEMBER, VQ_CONSTANT, CERO_VEL, "Erosion velocity coefficient")                                               \
  ROW(MEMBER, VQ_LENGTH, L, "Pipe length")                                                                         \
  ROW(MEMBER, VQ_LENGTH, L_EQV, nullptr)                                                                           \
  ROW(MEMBER, VQ_LENGTH, DIAM, "Pipe diameter")                                                                    \
  ROW(MEMBER, VQ_ANGLE_RAD, ANGLE, "Pipe angle")                                                                   \
  ROW(MEMBER, VQ_FRACTION, EFF, "Pipe efficiency")                                                                 \
  ROW(MEMBER, VQ_AREA, AREA_PIPE, "Pipe area")                                                                     \
  ROW(MEMBER, VQ_LENGTH, RUFF, "Pipe roughness")                                                                   \
  ROW(MEMBER, VQ_TEMPERATURE, TAMB_IN, "Inlet ambient temperature")                                                \
  ROW(MEMBER, VQ_TEMPERATURE, TAMB_OUT, "Outlet ambient temperature")                                              \
  ROW(MEMBER, VQ_HEAT_TRANS_COEFF, U, "Overall heat transfer coefficient")                                         \
  ROW(MEMBER, VQ_HEAT_FLUX_LIN, QAD, "Heat flux")                                                                  \
  ROW(INLET, VQ_MATERIALPORTR, IN_F, nullptr)                                                                      \
  ROW(OUTLET, VQ_MATERIALPORTR, OUT_P, nullptr)                                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAPI, nullptr, VQ_PVAPI_SET1)                                            \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAPI_SET1, PVAPI)                                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAPO, nullptr, VQ_PVAPO_SET1)                                            \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAPO_SET1, PVAPO)                                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQUID>, PLIQI, nullptr, VQ_PLIQI_SET1)                                           \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQI_SET1, PLIQI)                                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQUID>, PLIQO, nullptr, VQ_PLIQO_SET1)                                           \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQO_SET1, PLIQO)                                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2>, PFLASH2I, nullptr, VQ_PFLASH2I_SET1)                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2I_SET1, PFLASH2I)                                                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2>, PFLASH2O, nullptr, VQ_PFLASH2O_SET1)                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2O_SET1, PFLASH2O)                                                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3>, PFLASH3I, nullptr, VQ_PFLASH3I_SET1)                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3I_SET1, PFLASH3I)                                                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3>, PFLASH3O, nullptr, VQ_PFLASH3O_SET1)                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3O_SET1, PFLASH3O)                                                             \
  ROW(MAPPEDARRAY, VQ_ARRAY_I<VQ_PIPEPRESCALC>, PCALC, nullptr, "DX\0L_EQV\0", VQ_PCALC_SET1)                      \
  ROW(ISET, VQ_INTEGERSET, VQ_PCALC_SET1, PCALC)

// Assignments and statements are numbered separately: number 24 is TIMESCALER's value in Settings,
// but also falls within Ties. VALIDPHASES decides which property models exist. With the
// vapour-only text, VQ_PVAPI_SET1 and VQ_PVAPO_SET1 receive the index 1, so PVAPI supplies the
// inlet properties and PVAPO the outlet ones. The sets go in pairs, and a phase option added for
// one end needs its partner at the other. VQ_PCALC_SET1 does not depend on the phases and holds 1
// and 2 in every case.
class VQ_PIPE_CDP : public VQ_Frame<VQ_PIPE_CDP, VQ_GENERICMODEL> {
  // The member list is passed as a bare macro name, which the preprocessor leaves alone until it
  // is given a ROW, so one list can serve several expansions. A missing suffix does not mean the
  // same end throughout: by their descriptions MW is the inlet value beside MW_OUT, whereas VEL,
  // REYNO, VISG and DP_FR are outlet values beside VEL_IN, REYNO_IN, VISG_IN and DP_FR_IN. Check
  // the row before using a name in an equation. In PCALC's row the text "DX\0L_EQV\0" holds two
  // names parted by a zero character, so a plain strlen would see just the first.
  VQ_CONTAINER(VQ_PIPE_CDP, "Model", "PIPE_CDP", VQ_PIPE_CDP_MEMBERS)
  void AssignValues(Assigner& A);
  // An equation goes to the sink as a residual that is to be zero, not as an assignment, so the
  // order of the blocks carries no values from one to the next; it matters for the numbering. The
  // ranges below join without gap or overlap: 84 + 16 + 1 + 6 + 7 + 26 + 7 = 147. A statement
  // inserted in one block therefore shifts the numbers of every later block, and the ranges noted
  // here have to move with it. The index sets must be filled before a statement reaches into a
  // property model by index.
  void Eqns(EquationSink& s);

  // Statements 1 to 147 in blocks of the statement table; the ties in a source of their own.
  void Ties(EquationSink& s);                // 1 to 84
  // The members for volume and time include two that Settings marks VQ_SPEC_INITIAL: MTIME, which
  // also gets the value 0.0, and VCULM, which gets the specification without a value. Anyone
  // changing the residence-time equations should keep those two specifications in step, since they
  // belong to the same balance of equations and unknowns. V_PIPE and V are separate members, the
  // pipe's own volume and an equivalent one, and are not interchangeable. TIMESCALER starts from
  // GLOBALTIMESCALER, 3600 seconds per model time unit, so a rate per second and a rate per model
  // time unit differ by that factor.
  void Volumes(EquationSink& s);             // 85 to 100
  // A block of a single statement. Nearly all of the pipe's densities are molar and come in inlet
  // and outlet versions for the mixture and the phases; RHOM_OUT alone has the mass density type,
  // and it has no inlet counterpart. The two kinds differ by the molar weight: 55 kmol/m3 at 18
  // kg/kmol is 990 kg/m3. A mass density at the outlet needs outlet values on both sides, so
  // MW_OUT goes with RHO_OUT, and MW, the inlet's, with RHO_IN.
  void Densities(EquationSink& s);           // 101
  // Q is the actual duty and QR the specified one, and Settings treats them differently: both
  // start at zero, but only QR is given VQ_SPEC_FIXED. QR is thus an input, while Q is left for
  // the equations to determine; fixing Q as well would take away an unknown without taking away an
  // equation. AssignValues gives no value to HTOPT, HTSPEC or HFLUX, so the choice of thermal
  // specification is not made there, and a new option needs more than a change to Settings.
  void Heat(EquationSink& s);                // 102 to 107
  // Viscosities are held for vapour, liquid and mixture at each end of the pipe, the outlet ones
  // without a suffix. VISMX_IN and VISMX are declared with the liquid viscosity type, so any
  // limits that type carries apply to the mixture too, even when the valid phases are vapour only.
  // A property procedure called through vq_pipe::PropertyCall takes its arguments by position:
  // temperature, pressure, the composition over the component list, and the output last.
  // Temperature, pressure and composition must all belong to the same end as the output.
  void TransportProperties(EquationSink& s);  // 108 to 114
  // These statements join the pipe to PCALC(1) and PCALC(2). Assignment 23 creates both elements
  // whatever the phases, unlike the property models, so neither needs a guard on VALIDPHASES,
  // though the values fed to them may come from a different model for each phase option. The 26
  // statements serve two elements, so a quantity linked for one end generally needs its
  // counterpart for the other. DX and L_EQV are already named together in PCALC's MAPPEDARRAY row;
  // look there as well before adding a link for either of them.
  void ElementLinks(EquationSink& s);        // 115 to 140
  // The pipe is a single segment, so changes of density and velocity along it enter only through
  // its two ends: element drops of 0.4 and 0.6 bar average to 0.5 bar. A long pipe with strongly
  // changing properties is represented no more finely than that. Friction, elevation and
  // acceleration parts are kept apart for each end, in DP_FR_IN, DP_ELV_IN and DP_ACC_IN and in
  // DP_FR, DP_ELV and DP_ACC. P_DROPR is the specified drop and P_DROP the pipe's own. PDRIVEN
  // starts as a copy of GLOBALPDRIVEN, whose default is false.
  void PressureDrop(EquationSink& s);        // 141 to 147

 private:
  // Assignments 24 to 41, between the two passes of the index sets.
  void Settings(Assigner& A);
};
