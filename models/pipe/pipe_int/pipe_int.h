// The discretised pipe: NPTS elements between the inlet and outlet ports, each with its own
// balances, a host property model per node chosen by the valid phases (the inlet node's in the
// inlet arrays, the elements' in the element arrays) and a pressure-drop element per node that
// takes the pipe's geometry and options through its handles, bound by name.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "kelbrin_models.h"
#include "models/pipe/pipeprescalc.h"
#include "registry.h"
#include "sums.h"
#include "types.h"

// The array types this pipe is the first of the library to hold; the others come with their first
// holders.
#define VQ_PIPE_INT_ARRAYS(X)                                                                         \
  X(VQ_ARRAY_I<VQ_DENS_MASS_LIQ>) X(VQ_ARRAY_I<VQ_FLOW_MOL_VAP>) X(VQ_ARRAY_I<VQ_FRICFACTOR>)              \
  X(VQ_ARRAY_I<VQ_HOLDUP_MOL>) X(VQ_ARRAY_I<VQ_POSITIVE>) X(VQ_ARRAY_I<VQ_SURF_TENS>)                    \
  X(VQ_ARRAY_I<VQ_VISC_LIQ>) X(VQ_ARRAY_I<VQ_VISC_VAP>) X(VQ_ARRAY_I<VQ_VELOCITY>)                       \
  X(VQ_ARRAY_I<VQ_HOLDUP_HEAT>) X(VQ_ARRAY_IS<VQ_HOLDUP_MOL>)
VQ_PIPE_INT_ARRAYS(VQ_EXTERN_ARRAY)

// Each property-model index set VQ_<array>_SET1 is declared after its array and registered before it.
#define VQ_PIPE_INT_MEMBERS(ROW) \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_PL, nullptr)                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_PU, nullptr)                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_VL, nullptr)                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_VU, nullptr)                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, DELTA_T, nullptr)                                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                                       \
  ROW(GLOBAL, VQ_REALPARAMETER, F_MAX, "Flow rate upper limit (kmol/hr)")                           \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALPDRIVEN, "Simulation is pressure driven")                  \
  ROW(GLOBAL, VQ_TIMESCALERPARAMETER, GLOBALTIMESCALER, "Seconds per model time unit")              \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MAX, "Pressure upper limit (bar)")                                \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")                                \
  ROW(GLOBAL, VQ_REALPARAMETER, PI, nullptr)                                                        \
  ROW(GLOBAL, VQ_STRINGSET, STRAVAIL, nullptr)                                                      \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                               \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                               \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF1, nullptr)                                                      \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF12, nullptr)                                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF13, nullptr)                                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF3, nullptr)                                                      \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF6, nullptr)                                                      \
  ROW(GLOBAL, VQ_REALPARAMETER, V_HEEL, nullptr)                                                    \
  ROW(MEMBER, VQ_TIMESCALERPARAMETER, TIMESCALER, nullptr)                                          \
  ROW(MEMBER, VQ_LOGICALPARAMETER, PDRIVEN, "Model is pressure driven")                             \
  ROW(MEMBER, VQ_INTEGERPARAMETER, UOM, nullptr)                                                    \
  ROW(MEMBER, VQ_HOLDUPTYPE, HLDTYP, "Holdup correlation")                                          \
  ROW(MEMBER, VQ_FRICTIONTYPE, FRICTYP, "Friction correlation")                                     \
  ROW(MEMBER, VQ_PIPHTOPTION, HTOPT, "Thermal specification type")                                  \
  ROW(MEMBER, VQ_YESNO, HTSPEC, "Include ambient heat transfer?")                                   \
  ROW(MEMBER, VQ_YESNO, HFLUX, "Include heat flux?")                                                \
  ROW(MEMBER, VQ_VALIDFWPHASETYPE, VALIDPHASES, "Valid phases")                                     \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NPTS, "Number of elements")                                      \
  ROW(MEMBER, VQ_INTEGERSET, NPOINTS, nullptr)                                                      \
  ROW(MEMBER, VQ_INTEGERSET, NRANGE, nullptr)                                                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FRACTION>, AV, nullptr, *STRAVAIL)                                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z_IN, nullptr, ComponentList())                           \
  ROW(MEMBER, VQ_FLOW_MOL, F_IN, nullptr)                                                           \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROPIN, nullptr)                                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X_IN, nullptr, ComponentList())                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1_IN, nullptr, ComponentList())                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2_IN, nullptr, ComponentList())                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y_IN, nullptr, ComponentList())                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_TEMPERATURE>, T_, "Temperature", NRANGE)                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PRESSURE>, P_, "Pressure", NRANGE)                                       \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_MOL>, F_, "Mixture molar flow rate", NPOINTS)                       \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_MASS>, FM_, "Mixture mass flow rate", NPOINTS)                      \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_MOLEFRACTION>, Z_, "Component mole fraction", NPOINTS, ComponentList()) \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_HOLDUP_MOL>, MC_, "Component molar holdup", NPOINTS, ComponentList())   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_HOLDUP_MOL>, M_, "Total molar holdup", NPOINTS)                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL>, H_, "Mixture molar enthalpy", NRANGE)                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MASS>, RHOM_, "Mixture mass density", NPOINTS)                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRICFACTOR>, FTP_, "Friction factor", NRANGE)                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, LFVOL_, "Liquid volume fraction", NRANGE)                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_POSITIVE>, REYNO_, "Reynolds number", NRANGE)                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_CONSTANT>, RHOM1_, nullptr, NRANGE)                                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_SURF_TENS>, SIGMA1_, nullptr, NRANGE)                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VISC_LIQ>, VISMX_, nullptr, NRANGE)                                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VELOCITY>, ERO_VEL_, "Erosion velocity", NPOINTS)                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VELOCITY>, SONIC_VEL_, "Sonic velocity", NPOINTS)                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VELOCITY>, VEL_, "Mixture velocity", NRANGE)                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_HOLDUP_HEAT>, E_, "Heat holdup", NPOINTS)                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTHFLOW>, Q_, "Actual duty", NPOINTS)                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PRESS_DIFF>, P_DROP_, "Pressure drop", NRANGE)                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PRESS_DIFF>, DP_FR_, "Frictional pressure drop", NRANGE)                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PRESS_DIFF>, DP_ELV_, "Elevation pressure drop", NRANGE)                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PRESS_DIFF>, DP_ACC_, "Acceleration pressure drop", NRANGE)              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_MOLWEIGHT>, MW_, "Mixture molar weight", NRANGE)                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MOL>, RHO_, "Mixture molar density", NRANGE)                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VOLUME>, V_, "Vapor volume", NPOINTS)                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VISC_VAP>, VISG_, "Gas viscosity", NRANGE)                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VISC_LIQ>, VISL_, "Liquid viscosity", NRANGE)                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_MOL_LIQ>, FL_, "Liquid molar flow rate", NPOINTS)                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_MOL_LIQ>, FL1_, "Liquid 1 molar flow rate", NPOINTS)                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_MOL_LIQ>, FL2_, "Liquid 2 molar flow rate", NPOINTS)                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_MOL_VAP>, FV_, "Vapor molar flow rate", NPOINTS)                    \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_MOLEFRACTION>, X_, "Liquid mole fraction", NPOINTS, ComponentList())    \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_MOLEFRACTION>, X1_, "Liquid 1 mole fraction", NPOINTS, ComponentList()) \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_MOLEFRACTION>, X2_, "Liquid 2 mole fraction", NPOINTS, ComponentList()) \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_MOLEFRACTION>, Y_, "Vapor mole fraction", NPOINTS, ComponentList())     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_HOLDUP_MOL>, ML_, "Liquid molar holdup", NPOINTS)                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_HOLDUP_MOL>, ML1_, "Liquid 1 molar holdup", NPOINTS)                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_HOLDUP_MOL>, ML2_, "Liquid 2 molar holdup", NPOINTS)                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_HOLDUP_MOL>, MV_, "Vapor molar holdup", NPOINTS)                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, BETA_, "Liquid molar ratio", NRANGE)                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MASS_LIQ>, RHOML_, "Liquid mass density", NRANGE)                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MASS_LIQ>, RHOML1_, "Liquid 1 mass density", NRANGE)                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MASS_LIQ>, RHOML2_, "Liquid 2 mass density", NRANGE)                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MOL_LIQ>, RHOL_, "Liquid molar density", NRANGE)                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MOL_LIQ>, RHOL1_, "Liquid 1 molar density", NRANGE)                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MOL_LIQ>, RHOL2_, "Liquid 2 molar density", NRANGE)                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MOL_VAP>, RHOV_, "Vapor molar density", NRANGE)                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VOLUME>, VL_, "Liquid volume", NPOINTS)                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VOLUME>, VL1_, "Liquid 1 volume", NPOINTS)                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VOLUME>, VL2_, "Liquid 2 volume", NPOINTS)                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VOLUME>, VV_, "Vapor volume", NPOINTS)                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL_VAP>, HV_, "Vapor molar enthalpy", NRANGE)                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL_LIQ>, HL_, "Liquid molar enthalpy", NRANGE)                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL_LIQ>, HL1_, "Liquid 1 molar enthalpy", NRANGE)                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL_LIQ>, HL2_, "Liquid 2 molar enthalpy", NRANGE)                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_MOLWEIGHT>, MWL_, "Liquid molar weight", NRANGE)                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_MOLWEIGHT>, MWL1_, "Liquid 1 molar weight", NRANGE)                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_MOLWEIGHT>, MWL2_, "Liquid 2 molar weight", NRANGE)                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_MOLWEIGHT>, MWV_, "Vapor molar weight", NRANGE)                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, LF_, "Liquid phase molar fraction", NRANGE)                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, LF1_, "Liquid 1 phase molar fraction", NRANGE)                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, LF2_, "Liquid 2 phase molar fraction", NRANGE)                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, VF_, "Vapor fraction", NRANGE)                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PRESS_DIFF>, P_DROPR_, "Pressure drop", NRANGE)                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTHFLOW>, QR_, "Required duty", NPOINTS)                                \
  ROW(MEMBER, VQ_CONSTANT, RELRUF, "Relative roughness")                                            \
  ROW(MEMBER, VQ_CONSTANT, ZAVG, nullptr)                                                           \
  ROW(MEMBER, VQ_LENGTH, DX, nullptr)                                                               \
  ROW(MEMBER, VQ_ENTHFLOW, QIN, nullptr)                                                            \
  ROW(MEMBER, VQ_ENTHFLOW, QINR, "Required inlet duty")                                             \
  ROW(MEMBER, VQ_ENTH_MOL, H_DIFF, nullptr)                                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_LENGTH>, L_PROF, nullptr, NRANGE)                                        \
  ROW(MEMBER, VQ_TEMPERATURE, TAMB_IN, "Inlet ambient temperature")                                 \
  ROW(MEMBER, VQ_TEMPERATURE, TAMB_OUT, "Outlet ambient temperature")                               \
  ROW(MEMBER, VQ_NOTYPE, U, "Overall heat transfer coefficient")                                    \
  ROW(MEMBER, VQ_NOTYPE, QAD, "Heat flux")                                                          \
  ROW(MEMBER, VQ_VOLUME, DV, "Element volume")                                                      \
  ROW(MEMBER, VQ_VOLUME, V_PIPE, "Pipe volume")                                                     \
  ROW(MEMBER, VQ_CONSTANT, CERO_VEL, "Erosion velocity constant")                                   \
  ROW(MEMBER, VQ_LENGTH, L, "Pipe specified length")                                                \
  ROW(MEMBER, VQ_LENGTH, DIAM, "Pipe diameter")                                                     \
  ROW(MEMBER, VQ_ANGLE_RAD, ANGLE, "Pipe angle")                                                    \
  ROW(MEMBER, VQ_FRACTION, EFF, "Pipe efficiency")                                                  \
  ROW(MEMBER, VQ_AREA, AREA_PIPE, "Pipe area")                                                      \
  ROW(MEMBER, VQ_LENGTH, RUFF, "Pipe roughness")                                                    \
  ROW(INLET, VQ_MATERIALPORT, IN_F, nullptr)                                                        \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_P, nullptr)                                                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAPI, nullptr, VQ_PVAPI_SET1)                             \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAPI_SET1, PVAPI)                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQUID>, PLIQI, nullptr, VQ_PLIQI_SET1)                            \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQI_SET1, PLIQI)                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2>, PFLASH2I, nullptr, VQ_PFLASH2I_SET1)                      \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2I_SET1, PFLASH2I)                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3>, PFLASH3I, nullptr, VQ_PFLASH3I_SET1)                      \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3I_SET1, PFLASH3I)                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAP_, nullptr, VQ_PVAP__SET1)                             \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAP__SET1, PVAP_)                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQUID>, PLIQ_, nullptr, VQ_PLIQ__SET1)                            \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQ__SET1, PLIQ_)                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2>, PFLASH2_, nullptr, VQ_PFLASH2__SET1)                      \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2__SET1, PFLASH2_)                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3>, PFLASH3_, nullptr, VQ_PFLASH3__SET1)                      \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3__SET1, PFLASH3_)                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PIPEPRESCALC>, PCALC_, nullptr, NRANGE)

class VQ_PIPE_INT : public VQ_Frame<VQ_PIPE_INT, VQ_GENERICMODEL> {
  // The table gives each member's kind, type, name and description, and for arrays the index sets.
  // GLOBAL members are reached through a handle, as in *PI, and MEMBER ones directly, as in NPTS.
  // Arrays over NRANGE run from 0 to NPTS and those over NPOINTS from 1 to NPTS: with NPTS at 10,
  // T_ has 11 entries and F_ has 10. Check an array's set before indexing it, since only the
  // NRANGE arrays have an entry 0.
  VQ_CONTAINER(VQ_PIPE_INT, "Model", "PIPE_INT", VQ_PIPE_INT_MEMBERS)
  void AssignValues(Assigner& A);
  // Equation statements run from 1 to 284 over the blocks below without a gap or an overlap, so
  // adding one moves the numbers of all that follow. They are counted apart from the assignments
  // in AssignValues, which run from 1 to 53: statement 45 here is an equation, while assignment 45
  // sets E_ to zero.
  void Eqns(EquationSink& s);

  // The sums of the mole fractions and of the component holdups of element 1 or of the
  // iterator's element, on current values.
  double Sigma142305840();
  // Adds Z_(i, c) over the component list for the element the iterator stands on. The iterator is
  // only read, not advanced, so the caller's loop keeps its place. Right after the even start of
  // assignment 41 the sum is 1 up to rounding: four components give 4 times 0.25.
  double Sigma142306288(VQ_IntegerSetIter& i);
  // Adds MC_(1, c) over the components. Element 1 is there for every accepted NPTS, because
  // Elements() throws below 2. After assignment 43 the sum is 0, since each component holdup
  // starts at zero.
  double Sigma142307024();
  // The same holdup sum for the element under the iterator, which must stand on a member of
  // NPOINTS: MC_ has no entry 0, so a loop over NRANGE cannot be used to call it.
  double Sigma142307472(VQ_IntegerSetIter& i);
  using ElementSum = vq_frame::Sum<VQ_PIPE_INT, const char*, int>;
  // One pair serves all pipes: each sum holds only the function that finds the component set and
  // the one that finds the term, and receives the pipe when Value is called. The element index is
  // passed at the call and the component is the index summed over, so a change in the component
  // list is picked up without touching the sums.
  static const ElementSum kFractions, kHoldups;

  // The largest NPTS taken: every element makes a property model and a pressure-drop element.
  static constexpr int kMostElements = 100000;

  // Statements in blocks of about 50, by statement number.
  void InletTies(EquationSink& s);         // 1 to 44
  // DIAM, ANGLE, RUFF and AREA_PIPE are single members, so one value holds for the whole pipe. DX
  // and DV are single too, which means that all elements share one length and one volume; only
  // L_PROF varies along the pipe, with an entry for each node from 0 to NPTS.
  void Geometry(EquationSink& s);          // 45 to 57
  // F_, FM_, Z_ and M_ start at element 1. What enters element 1 therefore cannot be read as F_(0)
  // or Z_(0, c); the inlet's flow and composition are kept in F_IN and Z_IN. T_, P_ and H_ differ,
  // as they do have an entry 0.
  void Balances(EquationSink& s);          // 58 to 69
  // Assignments 42 and 43 give every MC_ entry the VQ_SPEC_RATEINITIAL specification and the value
  // 0: with 10 elements and 3 components, 30 entries each. The total M_ and the phase holdups ML_,
  // ML1_, ML2_ and MV_ get neither there. All of them run over NPOINTS, so the inlet node has no
  // holdup.
  void Holdups(EquationSink& s);           // 70 to 91
  // Mind the two mass densities: RHOM_ runs over NPOINTS and has no inlet entry, while RHOM1_ runs
  // over NRANGE and has one. MW_, RHO_ and the phase fractions LF_ and VF_ also reach node 0, so a
  // loop over NRANGE may read these but not RHOM_.
  void Mixture(EquationSink& s);           // 92 to 119
  // The inlet's duties are the scalars QIN and QINR, because Q_ and QR_ begin at element 1.
  // Assignments 51 and 52 fix QINR at 0.0, so the required inlet duty is zero unless the user sets
  // another value.
  void InletDuty(EquationSink& s);         // 120 to 125
  // The heat holdup E_ starts like the component holdups, with VQ_SPEC_RATEINITIAL and the value 0
  // from assignments 44 and 45. QR_ is fixed for each element by assignment 50, which gives it no
  // value. H_ has an entry 0, so the enthalpy entering element 1 can be read from the same array
  // as the others.
  void Energy(EquationSink& s);            // 126 to 135
  // The element models exist only where assignments 26 to 29 put them. With NPTS at 10 and
  // liquid-only phases, VQ_PLIQ__SET1 is 1 to 10 while the vapour and flash sets are 1 to 0, which
  // is empty. The sets are assigned again after the settings, so that they follow the final NPTS.
  // The inlet's model is apart, as element 1 of its own array.
  void ElementTies(EquationSink& s);       // 136 to 184
  // VEL_ covers the inlet node as well as the elements, but ERO_VEL_ and SONIC_VEL_ start at
  // element 1. Loops that fill or compare them together have to run over NPOINTS.
  void Velocities(EquationSink& s);        // 185 to 194
  // VISL_, VISG_, VISMX_ and SIGMA1_ all run over NRANGE, so the inlet node needs its values just
  // as the elements do: with NPTS at 10, that is nodes 0 to 10 and 11 entries in each array.
  void Viscosities(EquationSink& s);       // 195 to 212
  // FTP_ and REYNO_ have an entry for each node, the inlet's included, while RELRUF is one value
  // for the pipe, as its roughness and diameter are.
  void Friction(EquationSink& s);          // 213 to 216
  // PCALC_ runs over NRANGE and so holds one pressure-drop element more than NPTS: 11 for 10
  // elements, and 100001 at the limit of kMostElements. P_DROP_ and its parts DP_FR_, DP_ELV_ and
  // DP_ACC_ have the same range. P_DROPIN is a separate scalar, fixed by assignment 53 only when
  // PDRIVEN is true; PDRIVEN takes its default from GLOBALPDRIVEN, which starts as false.
  void PressureDropTies(EquationSink& s);  // 217 to 271
  // NPOINTS and NRANGE both end at NPTS, so the last node has the same index in every node array,
  // whichever set it uses. That index moves when NPTS changes and must be taken from NPTS, not
  // written as the default 10.
  void Outlet(EquationSink& s);            // 272 to 284

 private:
  // Assignments 30 to 53, between the two passes of the index sets.
  void Settings(Assigner& A);
  // NPTS as the sizes take it: below 2 the elements' equations name elements that are not there.
  int Elements();
};
