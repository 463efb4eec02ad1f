// The column's two-liquid decanter: component and energy holdups split into two liquids, their
// volumes, levels and heads, inlets by a port and a multiport, and the draws of each liquid by
// arrays of ports; the phase properties come from one liquid-liquid or liquid-free-water model.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "kelbrin_models.h"
#include "registry.h"
#include "sums.h"

// The library's first arrays over these types; it compiles their instances here.
VQ_EXTERN_ARRAY(VQ_ARRAY_I<VQ_FLOW_MOL_LIQ>)
VQ_EXTERN_ARRAY(VQ_ARRAY_I<VQ_MATERIALPORT>)

VQ_TEXT_OPTION_TYPE(VQ_VALIDDECPHASETYPE_DECANTERTWG, "Liquid-Liquid", "Liquid-FreeWater\"Liquid-Liquid\"");

// Each row gives a kind, a type, a name and a descriptive text or nullptr; array rows add the set
// that indexes them, and the two ISET rows name the array they belong to instead of a text. Every
// line but the last needs its backslash. A // comment cannot stand among the rows, because lines
// are joined before comments are removed and it would swallow all that follows. A type with a
// comma in its template arguments would split into two macro arguments, so such a type needs an
// alias first.
#define VQ_DECANTERTWG_MEMBERS(X)                                                                          \
  X(GLOBAL, VQ_REALPARAMETER, DEL_VL, nullptr)                                                             \
  X(GLOBAL, VQ_REALPARAMETER, DEL_VU, nullptr)                                                             \
  X(GLOBAL, VQ_REALPARAMETER, DELTA_T, nullptr)                                                            \
  X(GLOBAL, VQ_REALPARAMETER, F_MAX, "Flow rate upper limit (kmol/hr)")                                    \
  X(GLOBAL, VQ_YESNO, GLOBALLIQHEAD, "Liquid outlet pressure includes hydrostatic head")                  \
  X(GLOBAL, VQ_LOGICALPARAMETER, GLOBALPDRIVEN, "Simulation is pressure driven")                          \
  X(GLOBAL, VQ_TIMESCALERPARAMETER, GLOBALTIMESCALER, "Seconds per model time unit")                      \
  X(GLOBAL, VQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")                                         \
  X(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                        \
  X(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                        \
  X(GLOBAL, VQ_REALPARAMETER, UCF13, nullptr)                                                              \
  X(GLOBAL, VQ_REALPARAMETER, UCF8, nullptr)                                                               \
  X(GLOBAL, VQ_REALPARAMETER, UEC1, nullptr)                                                               \
  X(MEMBER, VQ_TIMESCALERPARAMETER, TIMESCALER, nullptr)                                                   \
  X(MEMBER, VQ_LOGICALPARAMETER, PDRIVEN, "Model is pressure driven")                                      \
  X(MEMBER, VQ_INTEGERPARAMETER, MAXRET, "Maximum number of return streams")                               \
  X(MEMBER, VQ_INTEGERSET, SMAXRET, nullptr)                                                               \
  X(MEMBER, VQ_REALPARAMETER, DEL_VL1, "Lower liquid 1 volume limit")                                      \
  X(MEMBER, VQ_REALPARAMETER, DEL_VL2, "Lower liquid 2 volume limit")                                      \
  X(MEMBER, VQ_VESSTYPE, ORIENTATION, "Vessel Type")                                                       \
  X(MEMBER, VQ_HEADTYPE, H_TYPE, "Head type")                                                              \
  X(MEMBER, VQ_YESNO, LIQUIDHEAD, "Liquid outlet pressure includes hydrostatic head")                      \
  X(MEMBER, VQ_VALIDDECPHASETYPE_DECANTERTWG, VALIDPHASES, "Valid phases")                                 \
  X(MEMBER, VQ_FRACTION, VF, "Vapor fraction")                                                             \
  X(MEMBER, VQ_PRESS_DIFF, P_DROPR, "Specified pressure drop")                                             \
  X(MEMBER, VQ_PRESS_DIFF, P_DROP, "Actual pressure drop")                                                 \
  X(MEMBER, VQ_ENTHFLOW, QR, "Specified duty")                                                             \
  X(MEMBER, VQ_VOLUME, V, "Total volume")                                                                  \
  X(MEMBER, VQ_ENTHFLOW, Q, "Specified duty")                                                              \
  X(MEMBER, VQ_TEMPERATURE, T, "Temperature")                                                              \
  X(MEMBER, VQ_PRESSURE, P, "Pressure")                                                                    \
  X(MEMBER, VQ_PRESS_RISE, PHEAD, "Liquid head pressure")                                                  \
  X(MEMBER, VQ_PRESS_RISE, PHEAD2, "Liquid  2 head pressure")                                              \
  X(MEMBER, VQ_LENGTH, VESHEAD, "Liquid outlet stream elevation change")                                   \
  X(MEMBER, VQ_LENGTH, VESHEAD2, "Liquid 2 outlet stream elevation change")                                \
  X(MEMBER, VQ_HOLDUP_MOL, ML, "Overall molar holdup")                                                     \
  X(ARRAY, VQ_ARRAY_S<VQ_HOLDUP_MOL>, MC, "Component molar holdups", ComponentList())                      \
  X(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, "Overall mole fraction", ComponentList())                       \
  X(MEMBER, VQ_HOLDUP_HEAT, E, "Energy holdup")                                                            \
  X(MEMBER, VQ_VOLUME, VL, "Liquid volume")                                                                \
  X(MEMBER, VQ_DENS_MASS_LIQ, RHOML, "Liquid mass density")                                                \
  X(MEMBER, VQ_LENGTH, DIAM, "Diameter of vessel")                                                         \
  X(MEMBER, VQ_LENGTH, HT, "Height of vessel")                                                             \
  X(MEMBER, VQ_LENGTH, LEVEL, "Liquid level")                                                              \
  X(MEMBER, VQ_LENGTH, LEVELL2, "Liquid 2 level")                                                          \
  X(MEMBER, VQ_FRACTION, LF1, "Liquid 1 fraction")                                                         \
  X(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, "Liquid 1 mole fraction", ComponentList())                     \
  X(MEMBER, VQ_ENTH_MOL_LIQ, HL1, "Liquid 1 molar enthalpy")                                               \
  X(MEMBER, VQ_DENS_MOL_LIQ, RHOL1, "Liquid 1 molar density")                                              \
  X(MEMBER, VQ_DENS_MASS_LIQ, RHOML1, "Liquid 1 mass density")                                             \
  X(MEMBER, VQ_MOLWEIGHT, MWL1, "Liquid 1 molecular weight")                                               \
  X(MEMBER, VQ_HOLDUP_MOL, ML1, "Liquid 1 molar holdup")                                                   \
  X(MEMBER, VQ_VOLUME, VL1, "Liquid 1 volume")                                                             \
  X(MEMBER, VQ_FLOW_MOL_LIQ, FL1_DRAWR, "Required Liquid 1 draw flow")                                     \
  X(MEMBER, VQ_FRACTION, LF2, "Liquid 2 fraction")                                                         \
  X(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, "Liquid 2 mole fraction", ComponentList())                     \
  X(MEMBER, VQ_ENTH_MOL_LIQ, HL2, "Liquid 2 molar enthalpy")                                               \
  X(MEMBER, VQ_DENS_MOL_LIQ, RHOL2, "Liquid 2 molar density")                                              \
  X(MEMBER, VQ_DENS_MASS_LIQ, RHOML2, "Liquid 2 mass density")                                             \
  X(MEMBER, VQ_MOLWEIGHT, MWL2, "Liquid 2 molecular weight")                                               \
  X(MEMBER, VQ_HOLDUP_MOL, ML2, "Liquid 2 molar holdup")                                                   \
  X(MEMBER, VQ_VOLUME, VL2, "Liquid 2 volume")                                                             \
  X(MEMBER, VQ_FLOW_MOL_LIQ, FL2_DRAWR, "Required Liquid 2 draw flow")                                     \
  X(MEMBER, VQ_FRACTION, LF1_OUT, "Specified outlet stream liquid split fraction")                         \
  X(INLET, VQ_MATERIALPORT, LIQIN, nullptr)                                                                \
  X(INLET, VQ_VQ_MIMATERIALPORT, FON, nullptr)                                                             \
  X(OUTARRAY, VQ_ARRAY_I<VQ_MATERIALPORT>, LIQ1DRAW, nullptr, SMAXRET)                                     \
  X(OUTARRAY, VQ_ARRAY_I<VQ_MATERIALPORT>, LIQ2DRAW, nullptr, SMAXRET)                                     \
  X(OUTLET, VQ_MATERIALPORT, LIQDRAW, nullptr)                                                             \
  X(ARRAY, VQ_ARRAY_I<VQ_FLOW_MOL_LIQ>, FL1_OVER, "Liquid 1 draw overflow rate", SMAXRET)                  \
  X(ARRAY, VQ_ARRAY_I<VQ_FLOW_MOL_LIQ>, FL2_OVER, "Liquid 2 draw overflow rate", SMAXRET)                  \
  X(ARRAY, VQ_ARRAY_I<VQ_PROPS_LLE>, PLLE, nullptr, VQ_PLLE_SET1)                                          \
  X(ISET, VQ_INTEGERSET, VQ_PLLE_SET1, PLLE)                                                               \
  X(ARRAY, VQ_ARRAY_I<VQ_PROPS_LWE>, PLWE, nullptr, VQ_PLWE_SET1)                                          \
  X(ISET, VQ_INTEGERSET, VQ_PLWE_SET1, PLWE)

// The class hands itself to VQ_Frame as a template argument, so the frame is compiled for this
// very type. Its data come from the member list above and its behaviour from the methods below,
// which share those members as their state. Components index MC, Z, X1 and X2, while SMAXRET
// indexes both draw port arrays and both overflow arrays, so one draw number picks the matching
// port and overflow of a liquid. A change to one of those sets therefore resizes several arrays
// together.
class VQ_DECANTERTWG : public VQ_Frame<VQ_DECANTERTWG, VQ_GENERICMODEL> {
  // The list is passed by its name and not yet expanded, which lets the container macro apply it
  // with an X of its own choosing. A new member is added as a row of the list, not as a
  // declaration in this class body. The first argument must stay the class's own name.
  VQ_CONTAINER(VQ_DECANTERTWG, "Model", "DECANTERTWG", VQ_DECANTERTWG_MEMBERS)
  void AssignValues(Assigner& A);
  // Nothing is returned: statements leave through the sink. The private builders below take the
  // same kind of sink, so they can add their rows directly to the one received here, with no
  // partial result to hand back or merge.
  void Eqns(EquationSink& s);

  // The lists of the balances on current values; the component ones read the iterator's member.
  double Sigma242256320(VQ_StringSetIter& c);
  // The iterator comes by non-const reference and stands for the caller's place in its loop. It
  // must already have been stepped onto a member by Next(), and it should be left there: moving it
  // here would make the caller's loop skip a component.
  double Sigma242256720(VQ_StringSetIter& c);
  double Sigma242257600(VQ_StringSetIter& c);
  double Sigma242257720(VQ_StringSetIter& c);
  // The value belongs to the one component the iterator stands on. A loop over three components
  // calls this three times and gets three separate numbers, so a result must not be kept from one
  // turn to the next.
  double Sigma242259800(VQ_StringSetIter& c);
  // From here on there is no iterator, so the value is one for the whole decanter and not one per
  // component. A plain double is a snapshot: it holds no link to the members it was computed from,
  // and the method has to be called again after they change.
  double Sigma242260360();
  double Sigma242261320();
  double Sigma242262120();
  double Sigma242262480();
  double Sigma242263840();
  double Sigma242366456();

 private:
  // One liquid's draws: its port array, overflows, composition, head and properties.
  struct Liquid;
  using ComponentSum = vq_frame::Sum<VQ_DECANTERTWG, int, const char*>;
  using InletComponentSum = vq_frame::Sum<VQ_DECANTERTWG, const char*, const char*>;
  using DrawSum = vq_frame::Sum<VQ_DECANTERTWG, int>;
  using InletSum = vq_frame::Sum<VQ_DECANTERTWG, const char*>;
  // Being static, these objects are shared by all decanters, so none may keep anything that
  // belongs to one container. Their index order is fixed by the template arguments: the int first,
  // for a draw as in LIQ1DRAW and FL1_OVER, then the string, for a component as in MC. These lines
  // only declare them; each one that is used also needs a single definition in a source file, or
  // the program does not link.
  static const ComponentSum kOver1, kOver2, kDraw2, kDraw1;
  // Both indices are strings here, so the compiler cannot notice a swapped pair as it would with
  // the int and string of the draw sums. The order, inlet first and component second, has to be
  // kept by hand.
  static const InletComponentSum kInlets;
  // The heat sums have no component index because the energy holdup E is a single member, whereas
  // the component holdups MC form an array. Where a component sum is taken once for each
  // component, a heat sum is taken once.
  static const DrawSum kOverHeat1, kOverHeat2, kDrawHeat2, kDrawHeat1;
  // The alias fixes only the shape of the index, a single string, and not the set it runs over. So
  // the word inlet in its name says nothing about what kHoldups adds up; look at its definition
  // for that.
  static const InletSum kInletHeat, kHoldups;

  void PropertyStatements(EquationSink& s);
  void Balances(EquationSink& s);
  void Holdups(EquationSink& s);
  void CombinedDraw(EquationSink& s);
  // One routine serves either liquid, with all that differs between them read from l, so an edit
  // here changes the draws of both. Liquid is only declared above, which is enough for a
  // reference; its full definition must come before any body that reads its fields.
  void Draws(EquationSink& s, const Liquid& l);
  void Vessel(EquationSink& s);
};
