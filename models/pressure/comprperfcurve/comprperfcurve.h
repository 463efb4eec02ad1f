// A compressor's performance curves: from the suction flow (volume, mass, volume per shaft speed
// or flow coefficient), the shaft speed and the molar weight, its head, head coefficient, power or
// pressure and its efficiency, read off user curves (tables or polynomials, one per shaft speed) by
// the curve procedure, each efficiency held between bounds, and reference-speed results carried to
// the operating speed by the fan laws. The host creates it alone and links P and PRATIO.
#pragma once
#include "kelbrin.h"
#include "models/pressure/performance_curves.h"
#include "registry.h"
#include "types.h"

// Lists the choices, curve data and results of a compressor curve model in macros and expands them
// into one container class. The option types come first because rows of the member table name
// them, one member to each type. The table then goes from curve sizes and options through
// tabulated and polynomial data to the operating results, many of which have a twin ending in REF
// for the reference speed. Tabulated data is kept separately for performance and efficiency
// curves, so the two may use different flow points. AssignValues and Eqns work on the members that
// result.
VQ_TEXT_OPTION_TYPE(VQ_CORRECTEDFLOWOPTION_COMPRPERFCURVE, "Based on T and P", "Based on P and V\"Based on T and P\"");
// The first text is the beginning of the second, so a comparison has to cover the whole text and
// not a prefix. Quasi-dimensionless groups, such as mass flow times the square root of temperature
// over pressure, still carry units, which is why the table has unit and value members for inlet
// pressure, inlet temperature and gas constant. Taking the temperature as 540 R instead of 300 K
// changes the square root from about 17.3 to 23.2, so curve data and units have to agree.
VQ_TEXT_OPTION_TYPE(VQ_CURVEDIMENSIONOPTION_COMPRPERFCURVE, "Quasi", "Quasi\"Quasi with gas constant\"");
// The two kinds of format have separate data in the member table. Tabular curves have NCT, NPT and
// NPTE for their sizes and the arrays ending in TAB and TABE for their points. Polynomial curves
// have NCP and NCOEFS, with coefficients in COEFP and COEFE. A polynomial has a value at any flow
// and so shows no end of its own; its limits need the extra arrays SURGEP, SWALLP, SURGEE and
// SWALLE, while a table already ends at its first and last points.
VQ_TEXT_OPTION_TYPE(VQ_CURVEFORMATTYPE_COMPRPERFCURVE, "Tabular data", "Extended Polynomials\"Polynomials\"Tabular data\"");
// The two definitions are reciprocals: suction at 2 bar and discharge at 6 bar give 3 as Pout/Pin
// and 0.333 as Pin/Pout. PRATIO is a handle linked by the host, so its value follows the host's
// definition, and this choice has to agree with it. A mismatch does not show up as an illegal
// number, because both forms are positive; for a compressor, a value above 1 belongs to Pout/Pin
// and one below 1 to Pin/Pout.
VQ_TEXT_OPTION_TYPE(VQ_DEFPRATIO_COMPRPERFCURVE, "Pout/Pin", "Pin/Pout\"Pout/Pin\"");
// Isentropic and polytropic efficiency are different numbers for the same machine and must not be
// exchanged. For an ideal gas with a heat capacity ratio of 1.4, a pressure ratio of 4 and a
// polytropic efficiency of 0.80, the isentropic one is 0.486 / 0.641, about 0.76. The member table
// therefore has separate arrays PEFFTAB and IEFFTAB and separate results PEFF and IEFF, each with
// its reference-speed twin. "None" is an ordinary text to compare with, not an empty option.
VQ_TEXT_OPTION_TYPE(VQ_EFFVARTYPE_COMPRPERFCURVE, "Polytropic", "Isentropic\"None\"Polytropic\"");
// Each text has a matching flow array in the member table, with a second one ending in E for the
// efficiency curves: FLOWCOEFTAB, MASSFLOWTAB, VOLFLOWTAB and VOLFLOWNTAB. Volume flow per speed
// is useful because the fan laws make volume flow proportional to speed: 6000 m3/h at 3000 rpm and
// 7200 m3/h at 3600 rpm are both 2 m3/h per rpm. Mind the spelling: this list has "Flow-Coeff"
// with two f's, while the performance list has "Head-Coef" with one.
VQ_TEXT_OPTION_TYPE(VQ_FLOWVARTYPE_COMPRPERFCURVE, "Vol-Flow", "Flow-Coeff\"Mass-Flow\"Vol-Flow\"Vol-Flow/N\"");
// Three of these units give almost the same figure for the universal gas constant: about 1.987 in
// cal/mol-K and kcal/kmol-K and 1.986 in Btu/lbmol-R. In J/kmol-K it is about 8314, some 4184
// times larger. Confusing the first three therefore hardly shows in a result, while a wrong
// J/kmol-K is a gross error. GASCONSTVAL holds the number and GASCONSTUNIT the unit, so changing
// one means looking at the other.
VQ_TEXT_OPTION_TYPE(VQ_GASCONSTUNITS_COMPRPERFCURVE, "cal/mol-K", "Btu/lbmol-R\"cal/mol-K\"J/kmol-K\"kcal/kmol-K\"");
// HEADTAB is one array for both kinds of head, as its text says, so the numbers in it do not tell
// which kind they are. The results are separate, POLYHEAD and ISENHEAD. Head divided by its own
// efficiency is the same enthalpy rise for both kinds: a polytropic head of 80 at 0.80 and an
// isentropic head of 76 at 0.76 both give 100. Pairing a head with the other kind of efficiency
// breaks that. The texts equal those of the efficiency option, but the types are distinct.
VQ_TEXT_OPTION_TYPE(VQ_HEADCALCTYPE_COMPRPERFCURVE, "Polytropic", "Isentropic\"None\"Polytropic\"");
// Decides how a value between two tabulated points is found. Linear interpolation between a head
// of 50 at flow 100 and 40 at flow 200 gives 45 at flow 150, but its slope jumps at each tabulated
// point where the segments differ. Cubic Hermite interpolation matches slopes at the points as
// well, so the derivative stays continuous, which matters to a solver working with derivatives. At
// the tabulated points themselves both return the table's value.
VQ_TEXT_OPTION_TYPE(VQ_INTERPOLATIONTYPE_COMPRPERFCURVE, "Harwell", "Harwell\"Hermite\"Linear\"");
// The text "Corrected Flow" here is one value of OFFDESIGN and is not to be confused with the
// member CORRECTEDFLOW, which has a type and texts of its own. The member table holds details for
// both adjustments: CORRECTEDFLOW and the three CORRECTEDFACTOR members for flow, power and speed
// on one side, CURVEDIM with the inlet and gas constant values on the other. "None" is spelled out
// as a text like the rest.
VQ_TEXT_OPTION_TYPE(VQ_OFFDESIGNOPTION_COMPRPERFCURVE, "None", "Corrected Flow\"Dimensionless\"None\"");
// Apart from "None", each text has its own performance array: PRESTAB, HEADTAB, HEADCOEFTAB,
// POWERTAB, PRESDIFFTAB and PRESRATIOTAB. The arrays have different variable types, so data
// entered for one quantity does not carry over when the choice changes. The three pressure forms
// describe one operating point in different ways: from 2 bar to 6 bar, the discharge pressure is
// 6, the change is 4 and the ratio, taken as Pout/Pin, is 3. A new text would need an array of its
// own with two index sets.
VQ_TEXT_OPTION_TYPE(VQ_PERFVARTYPE_COMPRPERFCURVE, "Head", "Dis-Pressure\"Head\"Head-Coef\"None\"Power\"Pres-Change\"Pres-Ratio\"");
// Goes with PINVAL, which is a bare positive number and means nothing without this unit. The same
// pressure of 1 bar is 100 kPa, 100000 N/m2, about 0.987 atm, 14.5 psi or 401 inches of water.
// Since these units have a common zero, one factor converts between any two of them, unlike the
// temperature units of the next option.
VQ_TEXT_OPTION_TYPE(VQ_PINUNITS_COMPRPERFCURVE, "bar", "atm\"bar\"in-water\"kPa\"N/m2\"psi\"");
// C and F have shifted zeros, so a plain factor cannot convert them: 25 C is 77 F, 298.15 K and
// 536.67 R. Ratios and square roots of temperature make physical sense on the absolute scales K
// and R alone: from 25 C to 50 C the numbers double, while the absolute temperature rises by a
// factor of 323.15 / 298.15, about 1.08. The texts are single capital letters, and R here is a
// temperature unit, not the gas constant.
VQ_TEXT_OPTION_TYPE(VQ_TINUNITS_COMPRPERFCURVE, "C", "C\"F\"K\"R\"");

// Names the thirteen option types declared above, in the same order, so that one macro passed as X
// can be applied to the whole set. The list is kept by hand: a new option takes a declaration
// above, a line here and a row in the member table. If the line here is forgotten, the type still
// exists and can be used in the table, but it misses whatever an expansion of this list provides.
// A backslash must end each line but the last.
#define VQ_COMPRPERFCURVE_OPTION_TYPES(X)     \
  X(VQ_CORRECTEDFLOWOPTION_COMPRPERFCURVE)    \
  X(VQ_CURVEDIMENSIONOPTION_COMPRPERFCURVE)   \
  X(VQ_CURVEFORMATTYPE_COMPRPERFCURVE)        \
  X(VQ_DEFPRATIO_COMPRPERFCURVE)              \
  X(VQ_EFFVARTYPE_COMPRPERFCURVE)             \
  X(VQ_FLOWVARTYPE_COMPRPERFCURVE)            \
  X(VQ_GASCONSTUNITS_COMPRPERFCURVE)          \
  X(VQ_HEADCALCTYPE_COMPRPERFCURVE)           \
  X(VQ_INTERPOLATIONTYPE_COMPRPERFCURVE)      \
  X(VQ_OFFDESIGNOPTION_COMPRPERFCURVE)        \
  X(VQ_PERFVARTYPE_COMPRPERFCURVE)            \
  X(VQ_PINUNITS_COMPRPERFCURVE)               \
  X(VQ_TINUNITS_COMPRPERFCURVE)

// Each table's index sets follow it, the first index's set first; Construct registers them
// ahead of the table.
#define VQ_COMPRPERFCURVE_MEMBERS(ROW)                                                                                   \
  ROW(GLOBAL, VQ_STRINGPARAMETER, VTVERSION, nullptr)                                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, PI, nullptr)                                                                             \
  ROW(EXTERNAL, VQ_PRESSURE, P)                                                                                          \
  ROW(EXTERNAL, VQ_POS_SMALL, PRATIO)                                                                                    \
  ROW(MEMBER, VQ_STRINGPARAMETER, BLOCKVERSION, nullptr)                                                                 \
  ROW(MEMBER, VQ_REALPARAMETER, LATESTVERSION, nullptr)                                                                  \
  ROW(MEMBER, VQ_CURVEFORMATTYPE_COMPRPERFCURVE, CURVEFORMAT, "Performance curve format")                                \
  ROW(MEMBER, VQ_PERFVARTYPE_COMPRPERFCURVE, PERFVAR, "Performance variable")                                            \
  ROW(MEMBER, VQ_EFFVARTYPE_COMPRPERFCURVE, EFFVAR, "Efficiency variable")                                               \
  ROW(MEMBER, VQ_FLOWVARTYPE_COMPRPERFCURVE, FLOWVAR, "Flow variable")                                                   \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NCURVE, "Number of curves")                                                           \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NPOINT, "Maximum number of points per performance curve")                             \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NPOINTE, "Maximum number of points per efficiency curve")                             \
  ROW(MEMBER, VQ_INTEGERSET, NCURVES, nullptr)                                                                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_INTEGERPARAMETER>, NPOINTS, "Number of points per performance curve", NCURVES)                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_INTEGERPARAMETER>, NPOINTSE, "Number of points per efficiency curve", NCURVES)                \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NCT, "Number of tabular data curves")                                                 \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NPT, "Number of points per performance curve")                                        \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NPTE, "Number of points per efficiency curve")                                        \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NCOEFS, "Number of coefficients in the performance curve polynomial")                 \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NCP, "Number of polynomial curves")                                                   \
  ROW(MEMBER, VQ_YESNO, EXTRAPOLATESS, "Extrapolate beyond surge/stonewall")                                             \
  ROW(MEMBER, VQ_YESNO, EXTRAPOLATEESS, "Extrapolate efficiency beyond surge/stonewall")                                 \
  ROW(MEMBER, VQ_YESNO, EXTRAPOLATEFANL, "Extrapolate using Fan laws")                                                   \
  ROW(MEMBER, VQ_HEADCALCTYPE_COMPRPERFCURVE, HEADCALC, "Head calculation type")                                         \
  ROW(MEMBER, VQ_INTERPOLATIONTYPE_COMPRPERFCURVE, INTERPOLATIONMETH, "Interpolation method")                            \
  ROW(MEMBER, VQ_OFFDESIGNOPTION_COMPRPERFCURVE, OFFDESIGN, "Off-design adjustment option")                              \
  ROW(MEMBER, VQ_CORRECTEDFLOWOPTION_COMPRPERFCURVE, CORRECTEDFLOW, "Corrected flow option")                             \
  ROW(MEMBER, VQ_CURVEDIMENSIONOPTION_COMPRPERFCURVE, CURVEDIM, "Dimensinoless curve types")                             \
  ROW(MEMBER, VQ_DEFPRATIO_COMPRPERFCURVE, DEFINEPRATIO, "Definitions of pressure ratio")                                \
  ROW(MEMBER, VQ_POS_SMALL, CORRECTEDFACTORFLOW, "Corrected flow rate conversion factor")                                \
  ROW(MEMBER, VQ_POS_SMALL, CORRECTEDFACTORPOWER, "Corrected power conversion factor")                                   \
  ROW(MEMBER, VQ_POS_SMALL, CORRECTEDFACTORSPEED, "Corrected Speed conversion factor")                                   \
  ROW(MEMBER, VQ_PINUNITS_COMPRPERFCURVE, PINUNIT, "Unit of inlet pressure used in quasi-dimensionless curves")          \
  ROW(MEMBER, VQ_TINUNITS_COMPRPERFCURVE, TINUNIT, "Unit of inlet temperature used in quasi-dimensionless curves")       \
  ROW(MEMBER, VQ_GASCONSTUNITS_COMPRPERFCURVE, GASCONSTUNIT, "Unit of gas constant used in quasi-dimensionless curves")  \
  ROW(MEMBER, VQ_POS_LARGE, PINVAL, "Value of inlet pressure used in quasi-dimensionless curves")                        \
  ROW(MEMBER, VQ_POS_LARGE, TINVAL, "Value of inlet temperature used in quasi-dimensionless curves")                     \
  ROW(MEMBER, VQ_POS_LARGE, GASCONSTVAL, "Value of gas constant used in quasi-dimensionless curves")                     \
  ROW(MEMBER, VQ_VEL_ANGULAR, ACTSHAFTSPEED, "Operating shaft speed")                                                    \
  ROW(MEMBER, VQ_VEL_ANGULAR, REFSHAFTSPEED, "Reference shaft speed")                                                    \
  ROW(MEMBER, VQ_POS_SMALL, FANEE, "Fan law exponent for efficiency")                                                    \
  ROW(MEMBER, VQ_POS_SMALL, FANEH, "Fan law exponent for head")                                                          \
  ROW(MEMBER, VQ_POS_SMALL, FANEP, "Fan law exponent for power")                                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VEL_ANGULAR>, CSPEED, "Shaft speed for curve", NCURVES)                                       \
  ROW(ARRAY, VQ_ARRAY_II<VQ_FLOW_VOL>, VOLFLOWTAB, "Suction volume flow values", VQ_VOLFLOWTAB_SET1, VQ_VOLFLOWTAB_SET2)  \
  ROW(ISET, VQ_INTEGERSET, VQ_VOLFLOWTAB_SET1, VOLFLOWTAB)                                                               \
  ROW(ISET, VQ_INTEGERSET, VQ_VOLFLOWTAB_SET2, VOLFLOWTAB)                                                               \
  ROW(ARRAY, VQ_ARRAY_II<VQ_FLOW_MASS>, MASSFLOWTAB, "Mass flow values", VQ_MASSFLOWTAB_SET1, VQ_MASSFLOWTAB_SET2)        \
  ROW(ISET, VQ_INTEGERSET, VQ_MASSFLOWTAB_SET1, MASSFLOWTAB)                                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_MASSFLOWTAB_SET2, MASSFLOWTAB)                                                             \
  ROW(ARRAY, VQ_ARRAY_II<VQ_FLOW_VOL_RPM>, VOLFLOWNTAB, "Suction volume flow per shaft speed values",                    \
      VQ_VOLFLOWNTAB_SET1, VQ_VOLFLOWNTAB_SET2)                                                                          \
  ROW(ISET, VQ_INTEGERSET, VQ_VOLFLOWNTAB_SET1, VOLFLOWNTAB)                                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_VOLFLOWNTAB_SET2, VOLFLOWNTAB)                                                             \
  ROW(ARRAY, VQ_ARRAY_II<VQ_POS_LARGE>, FLOWCOEFTAB, "Flow coefficient values", VQ_FLOWCOEFTAB_SET1, VQ_FLOWCOEFTAB_SET2) \
  ROW(ISET, VQ_INTEGERSET, VQ_FLOWCOEFTAB_SET1, FLOWCOEFTAB)                                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_FLOWCOEFTAB_SET2, FLOWCOEFTAB)                                                             \
  ROW(ARRAY, VQ_ARRAY_II<VQ_HEAD>, HEADTAB, "Head values (Polytropic/Isentropic)", VQ_HEADTAB_SET1, VQ_HEADTAB_SET2)     \
  ROW(ISET, VQ_INTEGERSET, VQ_HEADTAB_SET1, HEADTAB)                                                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_HEADTAB_SET2, HEADTAB)                                                                     \
  ROW(ARRAY, VQ_ARRAY_II<VQ_POS_LARGE>, HEADCOEFTAB, "Head coefficient values", VQ_HEADCOEFTAB_SET1, VQ_HEADCOEFTAB_SET2) \
  ROW(ISET, VQ_INTEGERSET, VQ_HEADCOEFTAB_SET1, HEADCOEFTAB)                                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_HEADCOEFTAB_SET2, HEADCOEFTAB)                                                             \
  ROW(ARRAY, VQ_ARRAY_II<VQ_POWER>, POWERTAB, "Power values", VQ_POWERTAB_SET1, VQ_POWERTAB_SET2)                        \
  ROW(ISET, VQ_INTEGERSET, VQ_POWERTAB_SET1, POWERTAB)                                                                   \
  ROW(ISET, VQ_INTEGERSET, VQ_POWERTAB_SET2, POWERTAB)                                                                   \
  ROW(ARRAY, VQ_ARRAY_II<VQ_PRESSURE>, PRESTAB, "Pressure values", VQ_PRESTAB_SET1, VQ_PRESTAB_SET2)                     \
  ROW(ISET, VQ_INTEGERSET, VQ_PRESTAB_SET1, PRESTAB)                                                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_PRESTAB_SET2, PRESTAB)                                                                     \
  ROW(ARRAY, VQ_ARRAY_II<VQ_POS_SMALL>, PRESRATIOTAB, "Pressure ratio values", VQ_PRESRATIOTAB_SET1,                     \
      VQ_PRESRATIOTAB_SET2)                                                                                              \
  ROW(ISET, VQ_INTEGERSET, VQ_PRESRATIOTAB_SET1, PRESRATIOTAB)                                                           \
  ROW(ISET, VQ_INTEGERSET, VQ_PRESRATIOTAB_SET2, PRESRATIOTAB)                                                           \
  ROW(ARRAY, VQ_ARRAY_II<VQ_PRESS_DIFF>, PRESDIFFTAB, "Pressure difference values", VQ_PRESDIFFTAB_SET1,                 \
      VQ_PRESDIFFTAB_SET2)                                                                                               \
  ROW(ISET, VQ_INTEGERSET, VQ_PRESDIFFTAB_SET1, PRESDIFFTAB)                                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_PRESDIFFTAB_SET2, PRESDIFFTAB)                                                             \
  ROW(ARRAY, VQ_ARRAY_II<VQ_FLOW_VOL>, VOLFLOWTABE, "Suction volume flow values for efficiency curves",                  \
      VQ_VOLFLOWTABE_SET1, VQ_VOLFLOWTABE_SET2)                                                                          \
  ROW(ISET, VQ_INTEGERSET, VQ_VOLFLOWTABE_SET1, VOLFLOWTABE)                                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_VOLFLOWTABE_SET2, VOLFLOWTABE)                                                             \
  ROW(ARRAY, VQ_ARRAY_II<VQ_FLOW_MASS>, MASSFLOWTABE, "Mass flow values for efficiency curves", VQ_MASSFLOWTABE_SET1,    \
      VQ_MASSFLOWTABE_SET2)                                                                                              \
  ROW(ISET, VQ_INTEGERSET, VQ_MASSFLOWTABE_SET1, MASSFLOWTABE)                                                           \
  ROW(ISET, VQ_INTEGERSET, VQ_MASSFLOWTABE_SET2, MASSFLOWTABE)                                                           \
  ROW(ARRAY, VQ_ARRAY_II<VQ_FLOW_VOL_RPM>, VOLFLOWNTABE,                                                                 \
      "Suction volume flow per shaft speed values for efficiency curves", VQ_VOLFLOWNTABE_SET1, VQ_VOLFLOWNTABE_SET2)    \
  ROW(ISET, VQ_INTEGERSET, VQ_VOLFLOWNTABE_SET1, VOLFLOWNTABE)                                                           \
  ROW(ISET, VQ_INTEGERSET, VQ_VOLFLOWNTABE_SET2, VOLFLOWNTABE)                                                           \
  ROW(ARRAY, VQ_ARRAY_II<VQ_POS_LARGE>, FLOWCOEFTABE, "Flow coefficient values for efficiency curves",                   \
      VQ_FLOWCOEFTABE_SET1, VQ_FLOWCOEFTABE_SET2)                                                                        \
  ROW(ISET, VQ_INTEGERSET, VQ_FLOWCOEFTABE_SET1, FLOWCOEFTABE)                                                           \
  ROW(ISET, VQ_INTEGERSET, VQ_FLOWCOEFTABE_SET2, FLOWCOEFTABE)                                                           \
  ROW(ARRAY, VQ_ARRAY_II<VQ_FRACTION>, PEFFTAB, "Polytropic efficiency values", VQ_PEFFTAB_SET1, VQ_PEFFTAB_SET2)        \
  ROW(ISET, VQ_INTEGERSET, VQ_PEFFTAB_SET1, PEFFTAB)                                                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_PEFFTAB_SET2, PEFFTAB)                                                                     \
  ROW(ARRAY, VQ_ARRAY_II<VQ_FRACTION>, IEFFTAB, "Isentropic efficiency values", VQ_IEFFTAB_SET1, VQ_IEFFTAB_SET2)        \
  ROW(ISET, VQ_INTEGERSET, VQ_IEFFTAB_SET1, IEFFTAB)                                                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_IEFFTAB_SET2, IEFFTAB)                                                                     \
  ROW(ARRAY, VQ_ARRAY_II<VQ_NOTYPE>, COEFP, "Polynomial coefficients for performance curves", VQ_COEFP_SET1,             \
      VQ_COEFP_SET2)                                                                                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_COEFP_SET1, COEFP)                                                                         \
  ROW(ISET, VQ_INTEGERSET, VQ_COEFP_SET2, COEFP)                                                                         \
  ROW(ARRAY, VQ_ARRAY_II<VQ_NOTYPE>, COEFE, "Polynomial coefficients for efficiency curves", VQ_COEFE_SET1,              \
      VQ_COEFE_SET2)                                                                                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_COEFE_SET1, COEFE)                                                                         \
  ROW(ISET, VQ_INTEGERSET, VQ_COEFE_SET2, COEFE)                                                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, SURGEP, "Surge value for polynomial performance curves", VQ_SURGEP_SET1)             \
  ROW(ISET, VQ_INTEGERSET, VQ_SURGEP_SET1, SURGEP)                                                                       \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, SURGEE, "Surge value for polynomial efficiency curves", VQ_SURGEE_SET1)              \
  ROW(ISET, VQ_INTEGERSET, VQ_SURGEE_SET1, SURGEE)                                                                       \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, SWALLP, "Stonewall value for polynomial performance curves", VQ_SWALLP_SET1)         \
  ROW(ISET, VQ_INTEGERSET, VQ_SWALLP_SET1, SWALLP)                                                                       \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, SWALLE, "Stonewall value for polynomial efficiency curves", VQ_SWALLE_SET1)          \
  ROW(ISET, VQ_INTEGERSET, VQ_SWALLE_SET1, SWALLE)                                                                       \
  ROW(MEMBER, VQ_POS_LARGE, SCALEH, "Scale factor for head curves")                                                      \
  ROW(MEMBER, VQ_POS_LARGE, SCALEE, "Scale factor for efficiency curves")                                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, COEFSURGE, "Polynomial coefficients for surge performance curve",                    \
      VQ_COEFSURGE_SET1)                                                                                                 \
  ROW(ISET, VQ_INTEGERSET, VQ_COEFSURGE_SET1, COEFSURGE)                                                                 \
  ROW(MEMBER, VQ_LENGTH, IMPDIAM, "Impeller diameter")                                                                   \
  ROW(MEMBER, VQ_FLOW_MOL, F_IN, nullptr)                                                                                \
  ROW(MEMBER, VQ_FLOW_VOL, FV_IN, nullptr)                                                                               \
  ROW(MEMBER, VQ_POWER, BPOWER, nullptr)                                                                                 \
  ROW(MEMBER, VQ_PRESS_DIFF, PDIFF, nullptr)                                                                             \
  ROW(MEMBER, VQ_FLOW_VOL, FV_INREF, "Suction volume flow at reference speed")                                           \
  ROW(MEMBER, VQ_FLOW_MASS, FM_IN, "Mass flow")                                                                          \
  ROW(MEMBER, VQ_FLOW_MASS, FM_INREF, "Mass flow at reference speed")                                                    \
  ROW(MEMBER, VQ_POS_LARGE, FLOWCOEF, "Flow coefficient")                                                                \
  ROW(MEMBER, VQ_FLOW_VOL_RPM, FV_N, "Suction volume flow per shaft speed")                                              \
  ROW(MEMBER, VQ_MOLWEIGHT, MW_IN, "Molar weight")                                                                       \
  ROW(MEMBER, VQ_HEAD, POLYHEAD, "Polytropic head")                                                                      \
  ROW(MEMBER, VQ_HEAD, POLYHEADREF, "Polytropic head at reference speed")                                                \
  ROW(MEMBER, VQ_HEAD, ISENHEAD, "Isentropic head")                                                                      \
  ROW(MEMBER, VQ_HEAD, ISENHEADREF, "Isentropic head at reference speed")                                                \
  ROW(MEMBER, VQ_POS_LARGE, HEADCOEF, "Head coefficient")                                                                \
  ROW(MEMBER, VQ_POS_LARGE, HEADCOEFREF, "Head coefficient at reference speed")                                          \
  ROW(MEMBER, VQ_POWER, BPOWERREF, "Brake power at reference speed")                                                     \
  ROW(MEMBER, VQ_FRACTION, PEFF, "Polytropic efficiency")                                                                \
  ROW(MEMBER, VQ_FRACTION, PEFFREF, "Polytropic efficiency at reference speed")                                          \
  ROW(MEMBER, VQ_FRACTION, IEFF, "Isentropic efficiency")                                                                \
  ROW(MEMBER, VQ_FRACTION, IEFFREF, "Isentropic efficiency at reference speed")                                          \
  ROW(MEMBER, VQ_PERCENTU, ABVSRG, "% above surge")                                                                      \
  ROW(MEMBER, VQ_PERCENTU, BLWSWL, "% below stonewall")                                                                  \
  ROW(MEMBER, VQ_PERCENTU, ABVSRGE, "% above surge for efficiency curve")                                                \
  ROW(MEMBER, VQ_PERCENTU, BLWSWLE, "% below stonewall for efficiency curve")                                            \
  ROW(MEMBER, VQ_VELOCITY, TIPSPEED, "Impeller tip speed")                                                               \
  ROW(MEMBER, VQ_VELOCITY, TIPSPEEDREF, "Reference impeller tip speed")                                                  \
  ROW(MEMBER, VQ_NOTYPE, EFFU, nullptr)                                                                                  \
  ROW(MEMBER, VQ_REALPARAMETER, EFFMIN, nullptr)                                                                         \
  ROW(MEMBER, VQ_REALPARAMETER, EFFMAX, nullptr)                                                                         \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NPOINTD, nullptr)                                                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_REALPARAMETER>, VOLFLOWR, nullptr, VQ_VOLFLOWR_SET1)                                          \
  ROW(ISET, VQ_INTEGERSET, VQ_VOLFLOWR_SET1, VOLFLOWR)                                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_REALPARAMETER>, HEADR, nullptr, VQ_HEADR_SET1)                                                \
  ROW(ISET, VQ_INTEGERSET, VQ_HEADR_SET1, HEADR)                                                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_REALPARAMETER>, EFFR, nullptr, VQ_EFFR_SET1)                                                  \
  ROW(ISET, VQ_INTEGERSET, VQ_EFFR_SET1, EFFR)

// Its globals come as its model lists them, VTVERSION before PI: the list keeps its own order.
class VQ_COMPRPERFCURVE : public VQ_Frame<VQ_COMPRPERFCURVE, VQ_GENERICMODEL> {
  // Expands the member table into this class, with P and PRATIO as the two handles and the rest as
  // the model's own members. An ISET row names the array it belongs to, so renaming an array means
  // changing its set rows and the set names in its own row together. NPOINTS, NPOINTSE and CSPEED
  // share the set NCURVES, whereas the curve arrays have sets of their own, which have to be
  // filled to agree with the curve counts. Polynomial data has the type VQ_NOTYPE, as a
  // coefficient's unit depends on the chosen flow and performance variables.
  VQ_CONTAINER_AS_LISTED(VQ_COMPRPERFCURVE, "Model", "COMPRPERFCURVE", VQ_COMPRPERFCURVE_MEMBERS)
  void AssignValues(Assigner& A);
  // The fan laws scale by the ratio of ACTSHAFTSPEED to REFSHAFTSPEED raised to an exponent: 3300
  // rpm against 3000 rpm is 1.1, so with the usual exponents of 2 for head and 3 for power, a head
  // of 50 becomes 60.5 and a power of 100 becomes 133.1. The exponents are members, FANEH, FANEP
  // and FANEE, and so can differ from the usual ones. The reference speed must not be zero in such
  // a ratio. No override marks this declaration, so the compiler does not check its signature
  // against a base.
  void Eqns(EquationSink& s);
};
