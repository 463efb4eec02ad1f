// The third lumped pipe: it reaches its inlet and outlet reverse-flow ports, its geometry and its
// options through handles. One property-model pair, chosen by the valid phases and by whether the
// flashes work on true components (an electrolyte pair then), gives the fluid's properties; two
// pressure-drop elements give the drops. It can hold a packed bed, delay its outlet as plug flow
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

// The host compiles the handles over its port and its untyped variable; the library uses them.
extern template class VQ_External<VQ_MATERIALPORTTBXREV>;
// SPHERICITY is the handle of this type in the member list. The explicit instantiation declaration
// keeps files that include this header from generating the class's non-inline members themselves,
// so the program needs one explicit instantiation definition to link against.
extern template class VQ_External<VQ_NOTYPE>;

// ROW is a parameter, so the code that expands the list supplies the macro applied to each row. A
// row opens with its kind, type and name. A property-model ARRAY row ends in its index set, and
// the ISET row below it names the array in return, so the two change together. kSelections decides
// which of these sets hold 1 and so which arrays have an element. The EXTERNAL rows match the
// handle array in Eqns; a new handle has to join that array to be linked before equations use it.
#define VQ_PIPE_CDP3_MEMBERS(ROW) \
  ROW(GLOBAL, VQ_REALPARAMETER, DELTA_T, nullptr)                                                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                                                       \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALPDRIVEN, "Simulation is pressure driven")                                  \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALRFLOW, "Simulation supports reverse flow")                                 \
  ROW(GLOBAL, VQ_TIMESCALERPARAMETER, GLOBALTIMESCALER, "Seconds per model time unit")                              \
  ROW(GLOBAL, VQ_REALPARAMETER, PI, nullptr)                                                                        \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF1, nullptr)                                                                      \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF12, nullptr)                                                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF13, nullptr)                                                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF15, nullptr)                                                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF3, nullptr)                                                                      \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF6, nullptr)                                                                      \
  ROW(EXTERNAL, VQ_ANGLE_RAD, ANGLE)                                                                                \
  ROW(EXTERNAL, VQ_CONSTANT, CERO_VEL)                                                                              \
  ROW(EXTERNAL, VQ_LENGTH, DIA_PART)                                                                                \
  ROW(EXTERNAL, VQ_LENGTH, DIAM)                                                                                    \
  ROW(EXTERNAL, VQ_FRACTION, EFF)                                                                                   \
  ROW(EXTERNAL, VQ_FRICTIONTYPE, FRICTYP)                                                                           \
  ROW(EXTERNAL, VQ_PIPHTOPTION, HEATOPT)                                                                            \
  ROW(EXTERNAL, VQ_HOLDUPTYPE, HLDTYP)                                                                              \
  ROW(EXTERNAL, VQ_YESNO, HTSPEC)                                                                                   \
  ROW(EXTERNAL, VQ_MATERIALPORTTBXREV, IN_F)                                                                        \
  ROW(EXTERNAL, VQ_LENGTH, L)                                                                                       \
  ROW(EXTERNAL, VQ_LENGTH, L_EQV)                                                                                   \
  ROW(EXTERNAL, VQ_MATERIALPORTTBXREV, OUT_P)                                                                       \
  ROW(EXTERNAL, VQ_LOGICALPARAMETER, PDRIVEN)                                                                       \
  ROW(EXTERNAL, VQ_HEAT_FLUX_LIN, Q_FLUX_L)                                                                         \
  ROW(EXTERNAL, VQ_YESNO, QFLUXSPEC)                                                                                \
  ROW(EXTERNAL, VQ_LENGTH, RUFF)                                                                                    \
  ROW(EXTERNAL, VQ_NOTYPE, SPHERICITY)                                                                              \
  ROW(EXTERNAL, VQ_TEMPERATURE, T_AMB_IN)                                                                           \
  ROW(EXTERNAL, VQ_TEMPERATURE, T_AMB_OUT)                                                                          \
  ROW(EXTERNAL, VQ_HEAT_TRANS_COEFF, U)                                                                             \
  ROW(EXTERNAL, VQ_VALIDFWPHASETYPE, VALIDPHASES)                                                                   \
  ROW(EXTERNAL, VQ_FRACTION, VOIDAGE)                                                                               \
  VQ_LUMPED_PIPE_STATE(ROW)                                                                                         \
  ROW(MEMBER, VQ_VELOCITY_REV, VEL, "Outlet superficial velocity")                                                  \
  ROW(MEMBER, VQ_VELOCITY_REV, VEL_IN, "Inlet superficial velocity")                                                \
  VQ_LUMPED_PIPE_PHASES(ROW)                                                                                        \
  ROW(MEMBER, VQ_YESNO, TRUECOMPS, "Flash uses True Components?")                                                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_NOTYPE>, GEN, "Electrolyte chemistry component generation rate", ComponentList())        \
  ROW(MEMBER, VQ_STRINGPARAMETER, CHEMID, nullptr)                                                                  \
  ROW(MEMBER, VQ_STRINGSET, GLOBALCHEM, nullptr)                                                                    \
  ROW(MEMBER, VQ_STRINGSET, SIMAPP, "Simulation approach")                                                          \
  ROW(MEMBER, VQ_STRINGPARAMETER, SSIMAPP, nullptr)                                                                 \
  ROW(STRUCTREF, VQ_CHEMISTRY, CHEMISTRYNAME, "Name of the Global Structure of Electrolyte Chemistry Information")  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAPI, nullptr, VQ_PVAPI_SET1)                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAPI_SET1, PVAPI)                                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAPO, nullptr, VQ_PVAPO_SET1)                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAPO_SET1, PVAPO)                                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQUID>, PLIQI, nullptr, VQ_PLIQI_SET1)                                            \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQI_SET1, PLIQI)                                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, PELIQI, nullptr, VQ_PELIQI_SET1)                                          \
  ROW(ISET, VQ_INTEGERSET, VQ_PELIQI_SET1, PELIQI)                                                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQUID>, PLIQO, nullptr, VQ_PLIQO_SET1)                                            \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQO_SET1, PLIQO)                                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, PELIQO, nullptr, VQ_PELIQO_SET1)                                          \
  ROW(ISET, VQ_INTEGERSET, VQ_PELIQO_SET1, PELIQO)                                                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LWE>, PLIQWI, nullptr, VQ_PLIQWI_SET1)                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQWI_SET1, PLIQWI)                                                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LWE>, PLIQWO, nullptr, VQ_PLIQWO_SET1)                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQWO_SET1, PLIQWO)                                                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2>, PFLASH2I, nullptr, VQ_PFLASH2I_SET1)                                      \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2I_SET1, PFLASH2I)                                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, PEFLASH2I, nullptr, VQ_PEFLASH2I_SET1)                                    \
  ROW(ISET, VQ_INTEGERSET, VQ_PEFLASH2I_SET1, PEFLASH2I)                                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2>, PFLASH2O, nullptr, VQ_PFLASH2O_SET1)                                      \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2O_SET1, PFLASH2O)                                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, PEFLASH2O, nullptr, VQ_PEFLASH2O_SET1)                                    \
  ROW(ISET, VQ_INTEGERSET, VQ_PEFLASH2O_SET1, PEFLASH2O)                                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2W>, PFLASH2WI, nullptr, VQ_PFLASH2WI_SET1)                                   \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2WI_SET1, PFLASH2WI)                                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2W>, PFLASH2WO, nullptr, VQ_PFLASH2WO_SET1)                                   \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2WO_SET1, PFLASH2WO)                                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3>, PFLASH3I, nullptr, VQ_PFLASH3I_SET1)                                      \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3I_SET1, PFLASH3I)                                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3>, PFLASH3O, nullptr, VQ_PFLASH3O_SET1)                                      \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3O_SET1, PFLASH3O)                                                              \
  VQ_LUMPED_PIPE_POLYMER(ROW)

// AssignValues selects the property models in a pass on either side of its other assignments,
// because the electrolyte set-up can change TRUECOMPS after the first pass has used it. For a
// liquid-only pipe, a change from "No" to "Yes" empties the sets of PLIQI and PLIQO and puts 1 in
// those of PELIQI and PELIQO. Eqns and its blocks branch on the same phases and options, so a new
// option value needs a matching case on both sides.
class VQ_PIPE_CDP3 : public VQ_Frame<VQ_PIPE_CDP3, VQ_GENERICMODEL> {
  // The member list is handed over by name alone: a function-like macro with no parenthesis after
  // it is not expanded, which leaves the container macro free to apply it with a ROW of its own.
  VQ_CONTAINER(VQ_PIPE_CDP3, "Model", "PIPE_CDP3", VQ_PIPE_CDP3_MEMBERS)
  void AssignValues(Assigner& A);
  // Links the 23 handles first and returns with no equation stated when one fails, since the
  // blocks dereference them directly. The nine blocks then run in rising group order, 1 to 246.
  void Eqns(EquationSink& s);

  // The sums of the polymer surface tensions over SEGMENTS and of the generation rates over the
  // components, on current values.
  double Sigma141441312(VQ_StringSetIter& it);
  // Unweighted inlet flow over the segments, read from kFlowIn; Sigma141445112 returns the same
  // sum. The iterator argument has no effect on the result.
  double Sigma141443672(VQ_StringSetIter& it);
  // Unweighted outlet flow from kFlowOut, the same value as Sigma141446632.
  double Sigma141444552(VQ_StringSetIter& it);
  // Outlet flows weighted by parachor, from kParachorOut: flows 2 and 3 with parachors 10 and 20
  // give 80. Sigma141447352 returns the same.
  double Sigma141444712(VQ_StringSetIter& it);
  double Sigma141445112(VQ_StringSetIter& it);
  double Sigma141445392(VQ_StringSetIter& it);
  double Sigma141446632(VQ_StringSetIter& it);
  double Sigma141447352(VQ_StringSetIter& it);
  // Takes no iterator because it walks the whole component list. Ports puts the same kGeneration
  // sum into the total balance as an expression: with rates adding up to 0.02 and an outlet flow
  // of 100, the inlet flow is 98.
  double Sigma141876720();
  using SegmentSum = vq_frame::Sum<VQ_PIPE_CDP3, const char*>;
  // A segment flow, and the same weighted by each segment's parachor, at each end; the
  // generation rates over the components.
  static const SegmentSum kFlowIn, kParachorIn, kFlowOut, kParachorOut, kGeneration;

  // Statements in blocks of about 50 statements, by group offset.
  void PropertyTies(EquationSink& s);  // 1 to 187
  // The tests on ReverseFlow and TRUECOMPS choose which equations are stated, while the sign of
  // the inlet flow switches between the two branches of VQ_If5. The port ties loop over the
  // components a port shares with the pipe, so one missing from either list gets no tie. V scales
  // the pipe volume by VOIDAGE: an area of 3, a length of 10 and a voidage of 0.4 give V_PIPE 30
  // and V 12.
  void Ports(EquationSink& s);         // 188 to 194
  // The molar volume equation is stated in either case; the rest needs PFREFFECT "Yes". Ports
  // makes the same test to put ZDELAY in place of Z_IN in the component balances, so both tests
  // must stay alike or ZDELAY would be used without its delay equations.
  void PlugFlowDelay(EquationSink& s);  // 195 and 196
  // Both velocities come from the inlet port's flow, each with the density at its own end.
  // Settings bounds the absolute values below by zero, so direction lives in the signed ones: with
  // reverse flow and a negative flow, a VEL_ABS of 3 makes VEL -3. The equation number runs on
  // through the Else branch, 247 to 250 and then 251 to 254.
  void Flows(EquationSink& s);         // 197 to 200
  // One branch is taken by the valid phases, and the helper lambdas take a starting number so that
  // branches sharing a form keep distinct equation names. With liquid and free water BETA_IN
  // equals LF1_IN, as there is no vapour; with vapour present, calls 295 and 296 relate it to
  // LF1_IN and LF_IN instead.
  void Mixture(EquationSink& s);       // 201
  // Procedure calls 301 and 302 belong here, in groups 203 and 204.
  void Heat(EquationSink& s);          // 202 to 204
  // Holds the eight viscosity calls of group 207 and the four surface tension calls of group 208.
  void Transport(EquationSink& s);     // 205 to 210
  // Calls 338 and 339 open groups 211 and 212. AssignValues gives PCALC the indices 1 and 2, and
  // PackedBed gives both elements the same bed data.
  void PressureDrop(EquationSink& s);  // 211 to 245
  // One group carries 13 of the 32 procedure calls, from 401 to 445.
  void Polymer(EquationSink& s);       // 246

  // Reverse-flow mode: the simulation allows reverse flow and the pipe is pressure driven; the
  // pressure-driven flag is read only when the first holds.
  bool ReverseFlow(EquationSink& s);

 private:
  // Assignments 32 to 113, between the two passes of the index sets.
  void Settings(Assigner& A);
  // Has to follow Settings, whose statement 60 gives TRUECOMPS its "No", or that default would
  // come after the electrolyte answer. The chemistry name is read after AssignElectrolyte, so the
  // pairs receive the name it leaves.
  void Electrolyte(Assigner& A);
  // Follows Electrolyte because the density bounds of statements 82 and 83 depend on the TRUECOMPS
  // it leaves.
  void PackedBed(Assigner& A);
  // Closes the sequence, numbering its statements from 94.
  void PolymerSwitches(Assigner& A);
};
