// The second lumped pipe: no ports; the streams at its two ends are its own variables, with a
// second set for the values that apply when the flow runs backwards. Host property models, one
// inlet/outlet pair chosen by the valid phases (free water among them), give the fluid's
// properties; two pressure-drop elements give the drops. It can delay its outlet as plug flow
// and carry polymer attributes through.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "kelbrin_models.h"
#include "models/pipe/pipe_members.h"
#include "models/pipe/pipe_shared.h"
#include "models/pipe/pipeprescalc.h"
#include "registry.h"
#include "sums.h"

// ROW is a macro parameter, so this one list can be expanded by whatever macro is passed in. Each
// row opens with a kind, a type and a name. An ARRAY row ends with the name of its index set, and
// the ISET row after it names the array back, so the two must be changed together. The equations
// reach GLOBAL and EXTERNAL rows through a dereference, as in *L, and MEMBER rows directly. Every
// line but the last needs its backslash, and a line comment inside the list would swallow the rows
// that follow.
#define VQ_PIPE_CDP2_MEMBERS(ROW)                                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, DELTA_T, nullptr)                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                                   \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALPDRIVEN, "Simulation is pressure driven")              \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALRFLOW, "Simulation supports reverse flow")             \
  ROW(GLOBAL, VQ_TIMESCALERPARAMETER, GLOBALTIMESCALER, "Seconds per model time unit")          \
  ROW(GLOBAL, VQ_REALPARAMETER, PI, nullptr)                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                           \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                           \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF1, nullptr)                                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF12, nullptr)                                                 \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF13, nullptr)                                                 \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF15, nullptr)                                                 \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF3, nullptr)                                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF6, nullptr)                                                  \
  ROW(EXTERNAL, VQ_ANGLE_RAD, ANGLE)                                                            \
  ROW(EXTERNAL, VQ_CONSTANT, CERO_VEL)                                                          \
  ROW(EXTERNAL, VQ_LENGTH, DIAM)                                                                \
  ROW(EXTERNAL, VQ_FRACTION, EFF)                                                               \
  ROW(EXTERNAL, VQ_FRICTIONTYPE, FRICTYP)                                                       \
  ROW(EXTERNAL, VQ_YESNO, HFLUX)                                                                \
  ROW(EXTERNAL, VQ_HOLDUPTYPE, HLDTYP)                                                          \
  ROW(EXTERNAL, VQ_PIPHTOPTION, HTOPT)                                                          \
  ROW(EXTERNAL, VQ_YESNO, HTSPEC)                                                               \
  ROW(EXTERNAL, VQ_LENGTH, L)                                                                   \
  ROW(EXTERNAL, VQ_LENGTH, L_EQV)                                                               \
  ROW(EXTERNAL, VQ_LOGICALPARAMETER, PDRIVEN)                                                   \
  ROW(EXTERNAL, VQ_HEAT_FLUX_LIN, QAD)                                                          \
  ROW(EXTERNAL, VQ_LENGTH, RUFF)                                                                \
  ROW(EXTERNAL, VQ_TEMPERATURE, TAMB_IN)                                                        \
  ROW(EXTERNAL, VQ_TEMPERATURE, TAMB_OUT)                                                       \
  ROW(EXTERNAL, VQ_HEAT_TRANS_COEFF, U)                                                         \
  ROW(EXTERNAL, VQ_VALIDFWPHASETYPE, VALIDPHASES)                                               \
  VQ_LUMPED_PIPE_STATE(ROW)                                                                     \
  ROW(MEMBER, VQ_VELOCITY_REV, VEL, "Outlet velocity")                                          \
  ROW(MEMBER, VQ_VELOCITY_REV, VEL_IN, "Inlet velocity")                                        \
  VQ_LUMPED_PIPE_PHASES(ROW)                                                                    \
  ROW(MEMBER, VQ_FLOW_MOL_REV, IN_F_F, nullptr)                                                 \
  ROW(MEMBER, VQ_PRESSURE, IN_F_P, nullptr)                                                     \
  ROW(MEMBER, VQ_TEMPERATURE, IN_F_T, nullptr)                                                  \
  VQ_LUMPED_PIPE_COMPOSITION(ROW, IN_F_Z, nullptr)                                                \
  ROW(MEMBER, VQ_ENTH_MOL, IN_F_H, nullptr)                                                     \
  ROW(MEMBER, VQ_FRACTION, IN_F_AV, nullptr)                                                    \
  ROW(MEMBER, VQ_NOTYPE, IN_F_SLIP, nullptr)                                                    \
  ROW(MEMBER, VQ_TEMPERATURE, IN_F_TREV, nullptr)                                               \
  ROW(MEMBER, VQ_ENTH_MOL, IN_F_HREV, nullptr)                                                  \
  VQ_LUMPED_PIPE_COMPOSITION(ROW, IN_F_ZREV, nullptr)                                             \
  ROW(MEMBER, VQ_FRACTION, IN_F_AVREV, nullptr)                                                 \
  ROW(MEMBER, VQ_FLOW_MOL_REV, OUT_P_F, nullptr)                                                \
  ROW(MEMBER, VQ_PRESSURE, OUT_P_P, nullptr)                                                    \
  ROW(MEMBER, VQ_TEMPERATURE, OUT_P_T, nullptr)                                                 \
  VQ_LUMPED_PIPE_COMPOSITION(ROW, OUT_P_Z, nullptr)                                               \
  ROW(MEMBER, VQ_ENTH_MOL, OUT_P_H, nullptr)                                                    \
  ROW(MEMBER, VQ_FRACTION, OUT_P_AV, nullptr)                                                   \
  ROW(MEMBER, VQ_VOL_MOL, OUT_P_V, nullptr)                                                     \
  ROW(MEMBER, VQ_NOTYPE, OUT_P_SLIP, nullptr)                                                   \
  ROW(MEMBER, VQ_TEMPERATURE, OUT_P_TREV, nullptr)                                              \
  ROW(MEMBER, VQ_ENTH_MOL, OUT_P_HREV, nullptr)                                                 \
  VQ_LUMPED_PIPE_COMPOSITION(ROW, OUT_P_ZREV, nullptr)                                            \
  ROW(MEMBER, VQ_FRACTION, OUT_P_AVREV, nullptr)                                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAPI, nullptr, VQ_PVAPI_SET1)                         \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAPI_SET1, PVAPI)                                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAPO, nullptr, VQ_PVAPO_SET1)                         \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAPO_SET1, PVAPO)                                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQUID>, PLIQI, nullptr, VQ_PLIQI_SET1)                        \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQI_SET1, PLIQI)                                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQUID>, PLIQO, nullptr, VQ_PLIQO_SET1)                        \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQO_SET1, PLIQO)                                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LWE>, PLIQWI, nullptr, VQ_PLIQWI_SET1)                         \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQWI_SET1, PLIQWI)                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LWE>, PLIQWO, nullptr, VQ_PLIQWO_SET1)                         \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQWO_SET1, PLIQWO)                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2>, PFLASH2I, nullptr, VQ_PFLASH2I_SET1)                  \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2I_SET1, PFLASH2I)                                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2>, PFLASH2O, nullptr, VQ_PFLASH2O_SET1)                  \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2O_SET1, PFLASH2O)                                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2W>, PFLASH2WI, nullptr, VQ_PFLASH2WI_SET1)               \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2WI_SET1, PFLASH2WI)                                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2W>, PFLASH2WO, nullptr, VQ_PFLASH2WO_SET1)               \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2WO_SET1, PFLASH2WO)                                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3>, PFLASH3I, nullptr, VQ_PFLASH3I_SET1)                  \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3I_SET1, PFLASH3I)                                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3>, PFLASH3O, nullptr, VQ_PFLASH3O_SET1)                  \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3O_SET1, PFLASH3O)                                          \
  VQ_LUMPED_PIPE_POLYMER(ROW)

// The class hands itself to its frame as a template argument. AssignValues chooses the index sets
// from VALIDPHASES first and sets defaults after, and Eqns tests the same phases again to choose
// the equations. The two must agree on which phase name goes with which pair of property models,
// or the ties would refer to an element that was not made.
class VQ_PIPE_CDP2 : public VQ_Frame<VQ_PIPE_CDP2, VQ_GENERICMODEL> {
  // The members this expands to must stay reachable from outside the class, because the selection
  // and tie tables hold pointers to them.
  VQ_CONTAINER(VQ_PIPE_CDP2, "Model", "PIPE_CDP2", VQ_PIPE_CDP2_MEMBERS)
  void AssignValues(Assigner& A);
  // Asks the sink to link all 18 EXTERNAL rows first and returns with nothing stated if one fails,
  // so a new EXTERNAL row belongs in that list too. The blocks then run in statement order.
  void Eqns(EquationSink& s);

  // The sums of the polymer surface tensions over SEGMENTS on current values.
  double Sigma141405472(VQ_StringSetIter& it);
  // The inlet flows again, each weighted by its segment's PS. With flows 2 and 3 and weights 10
  // and 20 this gives 80, where the plain sum gives 5.
  double Sigma141406072(VQ_StringSetIter& it);
  // The plain outlet sum, over SFLOWC_OUT.
  double Sigma141406792(VQ_StringSetIter& it);
  // The weighted outlet sum.
  double Sigma141407432(VQ_StringSetIter& it);
  // Gives the same plain inlet sum as the first of these methods; both read kFlowIn.
  double Sigma141408352(VQ_StringSetIter& it);
  // Shares kParachorIn with the second method, so a change to that sum reaches both.
  double Sigma141409112(VQ_StringSetIter& it);
  // From here the order differs from the first four: the weighted outlet sum comes before the
  // plain one.
  double Sigma141410312(VQ_StringSetIter& it);
  // The plain outlet sum; swapping it with the method above would exchange a flow and a weighted
  // flow without any type error.
  double Sigma141411552(VQ_StringSetIter& it);
  using SegmentSum = vq_frame::Sum<VQ_PIPE_CDP2, const char*>;
  // A segment flow, and the same weighted by each segment's parachor, at each end.
  static const SegmentSum kFlowIn, kParachorIn, kFlowOut, kParachorOut;

  // Statements 1 to 209 in blocks of about 50 statements.
  void PropertyTies(EquationSink& s);      // 1 to 149
  // P_IN, T_IN and Z_IN belong to the end where fluid enters, not to a fixed end. In reverse-flow
  // mode a negative IN_F_F ties OUT_P_P to P_IN and IN_F_P to P_OUT. The forward ties are numbered
  // from 152 inside that test and from 174 when there is no reverse mode. With PFREFFECT "Yes",
  // Z_OUT follows ZDELAY instead of Z_IN.
  void Streams(EquationSink& s);           // 150 to 158
  // States nothing unless PFREFFECT is "Yes". Streams uses ZDELAY and Mixture uses HDELAY under
  // the same switch, so the three tests must stay alike. Later equations keep their numbers either
  // way, since those are fixed.
  void PlugFlowDelay(EquationSink& s);     // 159
  // States one molar flow three ways: from FVOL, from the inlet velocity and from the outlet
  // velocity. If RHO_IN is twice RHO_OUT, VEL_IN is half of VEL. In reverse-flow mode a negative
  // flow flips the signs: VEL_ABS of 3 gives VEL of -3.
  void Flows(EquationSink& s);             // 160 to 163
  // The phases pick one set of weight and density equations, and a phase name that matches no
  // branch gets none. The enthalpy balance follows in every case: H_OUT is the inlet enthalpy plus
  // H_DIFF, so 100 and 5 give 105. H_DIFF is linked to Q and IN_F_F by the call numbered 257.
  void Mixture(EquationSink& s);           // 164 to 166
  // The order of the tests matters: wall exchange together with flux is tried before either alone,
  // otherwise the first single case would match and drop the other term. The duty is positive when
  // heat enters. Ambients of 20 and 30 average 25, so a T_OUT of 40 gives a difference of -15 and
  // a negative exchange. An option that matches no test sets Q to zero.
  void Heat(EquationSink& s);              // 167 and 168
  // The friction factor calls take the absolute Reynolds numbers, so the flow's direction does not
  // change their input. Flows ties those to the signed ones.
  void Transport(EquationSink& s);         // 169 to 175
  // Passes on whether the fluid counts as one phase: true for vapour only, liquid only, and liquid
  // with free water. Its equations are numbered from 296, straight after the last friction factor
  // call, 295.
  void ElementLinks(EquationSink& s);      // 176 to 201
  // Equations are numbered from 334. The shared routine gets the stream pressures IN_F_P and
  // OUT_P_P rather than P_IN and P_OUT, which change ends when the flow reverses.
  void PressureDrop(EquationSink& s);      // 202 to 208
  // Numbered from 357. Reverse-flow mode is handed over as a function, so the flags are read when
  // the shared block asks for them.
  void Polymer(EquationSink& s);           // 209

  // Reverse-flow mode: the simulation allows reverse flow and the pipe is pressure driven; the
  // pressure-driven flag is read only when the first holds.
  bool ReverseFlow(EquationSink& s);

 private:
  // Assignments 28 to 91, between the two passes of the index sets.
  void Settings(Assigner& A);
  // Takes 72 to 91 and runs after Settings, which must therefore end at 71.
  void PolymerSwitches(Assigner& A);
};
