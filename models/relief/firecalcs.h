// Fire-case heat load of a process vessel: the wetted wall area exposed to a pool fire, by one of
// three fire standards, and the credit factor that reduces it.
#pragma once
#include "array_instances.h"
#include "kelbrin.h"
#include "registry.h"

// The options are one string in which each name ends with a quotation mark, so a new name needs
// its own closing mark. VQ_FIRECALCS::Eqns compares against the exact texts "API-521" and
// "API-2000" and treats whatever is left as the third standard: an option added here without a
// branch there would be calculated as NFPA-30.
VQ_TEXT_OPTION_TYPE(VQ_FIRESTANDARDTYPE_FIRECALCS, "API-521", "API-2000\"API-521\"NFPA-30\"");
// Used as the type of DISCHARGEAREACALC in the list below.
VQ_LOGICAL_TYPE(VQ_DISCHARGEAREACALCTYPE_FIRECALCS, false);

// A row gives the kind, type, identifier and description, with nullptr where there is no text; the
// ARRAY row adds the set that indexes it. The kind decides how code reaches the quantity: GLOBAL
// ones through a pointer, as in *EPS, MEMBER ones directly, so moving a row between kinds means
// editing its uses. ELEVATION counts from the flame source and LEVEL from the vessel's bottom,
// which is why their sum is compared with the flame height. The load follows FIRELEVEL, then
// AWETTED, then AFIRE, then HEATLOAD.
#define VQ_FIRECALCS_MEMBERS(ROW)                                                                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, BARM3_TO_GJ, nullptr)                                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, C_TO_K, nullptr)                                                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_PL, nullptr)                                                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_PU, nullptr)                                                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_VL, nullptr)                                                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_VU, nullptr)                                                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, DELTA_T, nullptr)                                                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                                                      \
  ROW(GLOBAL, VQ_REALPARAMETER, F_MAX, "Flow rate upper limit (kmol/hr)")                                          \
  ROW(GLOBAL, VQ_REALPARAMETER, G, "Acceleration due to gravity (m/s2)")                                           \
  ROW(GLOBAL, VQ_REALPARAMETER, GJ_TO_KJ, nullptr)                                                                 \
  ROW(GLOBAL, VQ_YESNO, GLOBALLIQHEAD, "Liquid outlet pressure includes hydrostatic head")                         \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALPDRIVEN, "Simulation is pressure driven")                                 \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALRFLOW, "Simulation supports reverse flow")                                \
  ROW(GLOBAL, VQ_REALPARAMETER, HR_TO_S, nullptr)                                                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, KW_TO_GJ_HR, nullptr)                                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, N_M2_TO_BAR, nullptr)                                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, ONE, nullptr)                                                                      \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MAX, "Pressure upper limit (bar)")                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, PI, nullptr)                                                                       \
  ROW(GLOBAL, VQ_STRINGSET, STRAVAIL, nullptr)                                                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                              \
  ROW(GLOBAL, VQ_TEMPERATURE, TAMB, "Ambient Temperature")                                                         \
  ROW(GLOBAL, VQ_REALPARAMETER, V_HEEL, nullptr)                                                                   \
  ROW(GLOBAL, VQ_STRINGPARAMETER, WATERID, "Water component ID")                                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, ZERO, nullptr)                                                                     \
  ROW(MEMBER, VQ_REALPARAMETER, MJ_TO_GJ, nullptr)                                                                 \
  ROW(MEMBER, VQ_REALPARAMETER, DEL_VL1, nullptr)                                                                  \
  ROW(MEMBER, VQ_REALPARAMETER, DEL_VL2, nullptr)                                                                  \
  ROW(MEMBER, VQ_YESNO, ISEXPORTEDSSMODEL, "Is this an exported steady state model?")                              \
  ROW(MEMBER, VQ_YESNO, PHASEVOLSPEC, "Is a phase volume or phase residence time specified?")                      \
  ROW(MEMBER, VQ_REALPARAMETER, FRAC_MIN, "Minimum liquid/vapor fractions for ramping")                            \
  ROW(MEMBER, VQ_STRINGPARAMETER, INERT, "Inert component")                                                        \
  ROW(MEMBER, VQ_YESNO, CONVERGED, "Convergence status flag")                                                      \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NURID, "Number of User reaction IDs")                                           \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NRUTOT, "Total number of User reactions")                                       \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NRID, "Total number of reaction IDs")                                           \
  ROW(MEMBER, VQ_INTEGERSET, UREACTIONS, nullptr)                                                                  \
  ROW(MEMBER, VQ_INTEGERSET, NRTYPE, nullptr)                                                                      \
  ROW(MEMBER, VQ_INTEGERSET, NURTYPE, nullptr)                                                                     \
  ROW(MEMBER, VQ_YESNO, DISABLEREACS, "Disable reactions?")                                                        \
  ROW(MEMBER, VQ_FIRESTANDARDTYPE_FIRECALCS, FIRESTANDARD, "API/NFPA fire Standard")                               \
  ROW(MEMBER, VQ_LENGTH, ELEVATION, "Elevation above source of flame")                                             \
  ROW(MEMBER, VQ_FRACTION, ENVFACTOR, "Environmental factor")                                                      \
  ROW(MEMBER, VQ_FRACTION, DRAINFACTOR, "Drainage factor")                                                         \
  ROW(MEMBER, VQ_FRACTION, FACTOR, "Accumulated factor")                                                           \
  ROW(MEMBER, VQ_YESNO, INSULCREDIT, "Insulation credit")                                                          \
  ROW(MEMBER, VQ_YESNO, DRAINCREDIT, "Drainage credit")                                                            \
  ROW(MEMBER, VQ_YESNO, WATERSPRAYCREDIT, "Water spray credit")                                                    \
  ROW(MEMBER, VQ_YESNO, PORTABLETANK, "Portable tank")                                                             \
  ROW(MEMBER, VQ_YESNO, REFRIGERATEDTANK, "Refrigerated tank")                                                     \
  ROW(MEMBER, VQ_AREA, WETTEDAREA, "Wetted area considered in fire load calculation")                              \
  ROW(MEMBER, VQ_ENTHFLOW, HEATLOAD, "Fire heat load")                                                             \
  ROW(MEMBER, VQ_VESSTYPE, ORIENTATION, "Vessel type")                                                             \
  ROW(MEMBER, VQ_HEADTYPE, H_TYPE, "Vessel head type")                                                             \
  ROW(MEMBER, VQ_LENGTH, D_TANK, "Reactor diameter")                                                               \
  ROW(MEMBER, VQ_LENGTH, L_TANK, "Reactor height")                                                                 \
  ROW(MEMBER, VQ_LENGTH, LEVEL, "Liquid level")                                                                    \
  ROW(MEMBER, VQ_LENGTH, FIRELEVEL, "Fire Liquid level")                                                           \
  ROW(MEMBER, VQ_AREA, AWETTED, "Wetted wall surface area")                                                        \
  ROW(MEMBER, VQ_AREA, AFIRE, "Wetted wall surface area for fire calculations")                                    \
  ROW(MEMBER, VQ_PRESSURE, DESIGNP, "Design Pressure for fire relief calculations")                                \
  ROW(MEMBER, VQ_DISCHARGEAREACALCTYPE_FIRECALCS, DISCHARGEAREACALC, nullptr)                                      \
  ROW(MEMBER, VQ_PRESSURE, PSET, "Set gauge Pressure")                                                             \
  ROW(MEMBER, VQ_PRESSURE, POVERALLOW, "Allowable over Pressure")                                                  \
  ROW(MEMBER, VQ_FRACTION, DISCHARGE_COEFFICIENT, "Discharge coefficient")                                         \
  ROW(MEMBER, VQ_FRACTION, CAPACITYFACTOR, "Capacity correction factor")                                           \
  ROW(MEMBER, VQ_REALVARIABLE, C, " Coefficient - expression of specific heats ratio")                             \
  ROW(MEMBER, VQ_TEMPERATURE, T, "Vessel temperature")                                                             \
  ROW(MEMBER, VQ_REALVARIABLE, TR, "Temperautre in degrees R for discharge area calculation")                      \
  ROW(MEMBER, VQ_PRESSURE, PAMB, "Ambient pressure")                                                               \
  ROW(MEMBER, VQ_PRESSURE, P1, "Upstream relieving Pressure")                                                      \
  ROW(MEMBER, VQ_REALVARIABLE, ZC, "Compressibility factor")                                                       \
  ROW(MEMBER, VQ_MOLWEIGHT, MW, "Mixture molecular weight")                                                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, "Fire Vapor fraction", ComponentList())                               \
  ROW(MEMBER, VQ_REALVARIABLE, WFLOW, "Fire Vapor Flow in lb/hr")                                                  \
  ROW(MEMBER, VQ_FLOW_MOL, FV, "Vapor Mole Flow")                                                                  \
  ROW(MEMBER, VQ_AREA, ADISCHARGE, "Discharge area")

// Holds the quantities of the fire case and the functions that post its equations. The private
// helpers post into the sink they are given and keep no state of their own, so what links them is
// the model's quantities: one helper's equation determines what another one reads.
class VQ_FIRECALCS : public VQ_Frame<VQ_FIRECALCS, VQ_GENERICMODEL> {
  // Declares the quantities from the list, so the helpers can use names such as AFIRE and FACTOR
  // as ordinary members.
  VQ_CONTAINER(VQ_FIRECALCS, "Model", "FIRECALCS", VQ_FIRECALCS_MEMBERS)
  void AssignValues(Assigner& A);
  // Posts geometry equations as block 1 and load equations as block 2. The options read through
  // s.Is shape the set of equations itself, so a changed orientation or standard needs the
  // equations posted again.
  void Eqns(EquationSink& s);

 private:
  // Declared without a body so that the layout of labels and names stays with the code that reads
  // it. A static array of a type that is still incomplete may be declared like this, but its
  // definition needs the full type.
  struct Vertical;
  // Eqns chooses the element by the standard, so the order of the two must match that choice.
  static const Vertical kVertical[2];  // under API-521, under the other standards
  // For a horizontal vessel under API-521. Distinguishes a vessel wholly above the flame, wholly
  // within its height, or reaching through it. Each case posts one equation for FIRELEVEL, one for
  // AWETTED and one for AFIRE; a case with fewer would leave an unknown undetermined.
  void HorizontalApi521(EquationSink& s);
  // Does the same for a vertical vessel, with the flame height and the statement names taken from
  // v. Here the second case depends on the top of the liquid, not the top of the vessel, and AFIRE
  // comes from HeadArea in the two cases where the flame reaches the vessel.
  void VerticalVessel(EquationSink& s, const Vertical& v);
  // Posts the equation for AFIRE, so AWETTED must have been given its own by WettedArea. names
  // holds three entries: elliptical head removed, other head removed, nothing removed. The head
  // type is settled while posting, the ground test while solving.
  void HeadArea(EquationSink& s, const char* label, const char* const names[3]);
  // Posts a procedure call that yields AWETTED from the vessel's shape and FIRELEVEL. It reads
  // FIRELEVEL, not LEVEL, so the caller has to post an equation for FIRELEVEL in the same branch.
  // name and site tell the calls apart.
  void WettedArea(EquationSink& s, const char* name, int site);
  // Posts HEATLOAD over the nested area ranges, for the two standards other than API-521. FACTOR
  // must be determined by the caller, since each range multiplies by it.
  void HeatInput(EquationSink& s);
};

