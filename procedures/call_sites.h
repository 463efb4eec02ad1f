// Call sites of catalogue procedures where the procedure, the equation and some arguments are
// chosen from a table by a container's options. The containers that bind them read these rows;
// members are named as the container registers them. Rows are tried in order and the first that
// holds decides; option texts compare without regard to letter case.
#pragma once
#include <span>
#include <type_traits>

#include "catalogue.h"
#include "sink.h"

namespace vq_sites {

// A condition on an option's text: one of up to two texts; none means any value.
struct Texts {
  const char* a = nullptr;
  const char* b = nullptr;
  bool Holds(const char* value) const;
};

// How a row's procedure object is made, as Proc<P>() makes it for a call statement: the list is
// handed on to the declarations that take one.
using Make = ProcedureObject* (*)(bool flag, int mode, VQ_COMPONENTLISTNAME* list);
template <class P>
ProcedureObject* MakeProcedure(bool flag, int mode, VQ_COMPONENTLISTNAME* list) {
  if constexpr (std::is_constructible_v<P, bool, int, VQ_COMPONENTLISTNAME*>) {
    return new P(flag, mode, list);
  } else {
    (void)list;
    return new P(flag, mode);
  }
}

// The compressor performance-curve model: one binding for its performance curve (PERFVAR, with
// HEADCALC for a head) and one for its efficiency curve (EFFVAR), in group base + 4, mode 500.
struct CompressorCurveSite {
  const char* flowVariable;     // FLOWVAR
  const char* option;           // "PERFVAR" or "EFFVAR"
  const char* curve;            // that option's value
  const char* headCalculation;  // HEADCALC where the row tests it
  const char* fanLaws;          // EXTRAPOLATEFANL where the row tests it
  // Members at argument positions 6, 8, 9, 13 and 15 (counted from 1).
  const char* speed;
  const char* values;
  const char* flows;
  const char* flow;
  const char* result;
  const char* name;
  int id;
  // An efficiency is limited right after its binding: the limit's output, equation and id (a
  // row without a limit leaves them null and 0).
  const char* limited;
  const char* limitName;
  int limitId;
};
// What a performance and an efficiency binding pass at positions 3, 4, 5, 10, 11, 12, 16 and 17,
// and the members that size the matrices at positions 8 and 9.
struct CompressorCurveSet {
  const char* option;
  const char *points, *pointsPerCurve, *extrapolate, *coefficients, *surge, *stonewall, *aboveSurge,
      *belowStonewall;
  const char *rows, *columns;
};
inline constexpr int kCompressorCurveGroup = 4, kCompressorCurveMode = 500;
inline constexpr CompressorCurveSet kCompressorCurveSets[] = {
    {"PERFVAR", "NPOINT", "NPOINTS", "EXTRAPOLATESS", "COEFP", "SURGEP", "SWALLP", "ABVSRG", "BLWSWL", "NCT", "NPT"},
    {"EFFVAR", "NPOINTE", "NPOINTSE", "EXTRAPOLATEESS", "COEFE", "SURGEE", "SWALLE", "ABVSRGE", "BLWSWLE", "NCT",
     "NPTE"},
};
inline constexpr CompressorCurveSite kCompressorCurves[] = {
    // FLOWVAR, option, curve, HEADCALC, fan laws | speed, values, flows, flow, result | equation, id | limit, id
    {"Vol-Flow", "PERFVAR", "Head", "Isentropic", "Yes", "REFSHAFTSPEED", "HEADTAB", "VOLFLOWTAB", "FV_INREF", "ISENHEADREF", "VQ_Eqn9", 239498016, nullptr, nullptr},
    {"Vol-Flow", "PERFVAR", "Head", "Polytropic", "Yes", "REFSHAFTSPEED", "HEADTAB", "VOLFLOWTAB", "FV_INREF", "POLYHEADREF", "VQ_Eqn10", 239501344, nullptr, nullptr},
    {"Vol-Flow", "PERFVAR", "Head", "Isentropic", "No", "ACTSHAFTSPEED", "HEADTAB", "VOLFLOWTAB", "FV_IN", "ISENHEAD", "VQ_Eqn11", 239500896, nullptr, nullptr},
    {"Vol-Flow", "PERFVAR", "Head", "Polytropic", "No", "ACTSHAFTSPEED", "HEADTAB", "VOLFLOWTAB", "FV_IN", "POLYHEAD", "VQ_Eqn12", 239500512, nullptr, nullptr},
    {"Vol-Flow", "PERFVAR", "Power", nullptr, "Yes", "REFSHAFTSPEED", "POWERTAB", "VOLFLOWTAB", "FV_INREF", "BPOWERREF", "VQ_Eqn13", 239501664, nullptr, nullptr},
    {"Vol-Flow", "PERFVAR", "Power", nullptr, "No", "ACTSHAFTSPEED", "POWERTAB", "VOLFLOWTAB", "FV_IN", "BPOWER", "VQ_Eqn14", 239501728, nullptr, nullptr},
    {"Vol-Flow", "PERFVAR", "Dis-Pressure", nullptr, nullptr, "ACTSHAFTSPEED", "PRESTAB", "VOLFLOWTAB", "FV_IN", "P", "VQ_Eqn15", 239501216, nullptr, nullptr},
    {"Vol-Flow", "PERFVAR", "Pres-Ratio", nullptr, nullptr, "ACTSHAFTSPEED", "PRESRATIOTAB", "VOLFLOWTAB", "FV_IN", "PRATIO", "VQ_Eqn16", 239501024, nullptr, nullptr},
    {"Vol-Flow", "PERFVAR", "Pres-Change", nullptr, nullptr, "ACTSHAFTSPEED", "PRESDIFFTAB", "VOLFLOWTAB", "FV_IN", "PDIFF", "VQ_Eqn17", 239502624, nullptr, nullptr},
    {"Vol-Flow", "EFFVAR", "Polytropic", nullptr, "Yes", "REFSHAFTSPEED", "PEFFTAB", "VOLFLOWTABE", "FV_INREF", "EFFU", "VQ_Eqn18", 239502688, "PEFFREF", "VQ_Eqn19", 239503712},
    {"Vol-Flow", "EFFVAR", "Polytropic", nullptr, "No", "ACTSHAFTSPEED", "PEFFTAB", "VOLFLOWTABE", "FV_IN", "EFFU", "VQ_Eqn20", 239502496, "PEFF", "VQ_Eqn21", 239502944},
    {"Vol-Flow", "EFFVAR", "Isentropic", nullptr, "Yes", "REFSHAFTSPEED", "IEFFTAB", "VOLFLOWTABE", "FV_INREF", "EFFU", "VQ_Eqn22", 239502560, "IEFFREF", "VQ_Eqn23", 239501856},
    {"Vol-Flow", "EFFVAR", "Isentropic", nullptr, "No", "ACTSHAFTSPEED", "IEFFTAB", "VOLFLOWTABE", "FV_IN", "EFFU", "VQ_Eqn24", 239502880, "IEFF", "VQ_Eqn25", 239503328},
    {"Mass-Flow", "PERFVAR", "Head", "Isentropic", "Yes", "REFSHAFTSPEED", "HEADTAB", "MASSFLOWTAB", "FM_INREF", "ISENHEADREF", "VQ_Eqn26", 239504096, nullptr, nullptr},
    {"Mass-Flow", "PERFVAR", "Head", "Isentropic", "No", "ACTSHAFTSPEED", "HEADTAB", "MASSFLOWTAB", "FM_IN", "ISENHEAD", "VQ_Eqn27", 239504864, nullptr, nullptr},
    {"Mass-Flow", "PERFVAR", "Head", "Polytropic", "Yes", "REFSHAFTSPEED", "HEADTAB", "MASSFLOWTAB", "FM_INREF", "POLYHEADREF", "VQ_Eqn28", 239505056, nullptr, nullptr},
    {"Mass-Flow", "PERFVAR", "Head", "Polytropic", "No", "ACTSHAFTSPEED", "HEADTAB", "MASSFLOWTAB", "FM_IN", "POLYHEAD", "VQ_Eqn29", 239505632, nullptr, nullptr},
    {"Mass-Flow", "PERFVAR", "Power", nullptr, "Yes", "REFSHAFTSPEED", "POWERTAB", "MASSFLOWTAB", "FM_INREF", "BPOWERREF", "VQ_Eqn30", 239504992, nullptr, nullptr},
    {"Mass-Flow", "PERFVAR", "Power", nullptr, "No", "ACTSHAFTSPEED", "POWERTAB", "MASSFLOWTAB", "FM_IN", "BPOWER", "VQ_Eqn31", 239505184, nullptr, nullptr},
    {"Mass-Flow", "PERFVAR", "Dis-Pressure", nullptr, nullptr, "ACTSHAFTSPEED", "PRESTAB", "MASSFLOWTAB", "FM_IN", "P", "VQ_Eqn32", 239504224, nullptr, nullptr},
    {"Mass-Flow", "PERFVAR", "Pres-Ratio", nullptr, nullptr, "ACTSHAFTSPEED", "PRESRATIOTAB", "MASSFLOWTAB", "FM_IN", "PRATIO", "VQ_Eqn33", 239506592, nullptr, nullptr},
    {"Mass-Flow", "PERFVAR", "Pres-Change", nullptr, nullptr, "ACTSHAFTSPEED", "PRESDIFFTAB", "MASSFLOWTAB", "FM_IN", "PDIFF", "VQ_Eqn34", 239505952, nullptr, nullptr},
    {"Mass-Flow", "EFFVAR", "Polytropic", nullptr, "Yes", "REFSHAFTSPEED", "PEFFTAB", "MASSFLOWTABE", "FM_INREF", "EFFU", "VQ_Eqn35", 239507360, "PEFFREF", "VQ_Eqn36", 239506144},
    {"Mass-Flow", "EFFVAR", "Polytropic", nullptr, "No", "ACTSHAFTSPEED", "PEFFTAB", "MASSFLOWTABE", "FM_IN", "EFFU", "VQ_Eqn37", 239506400, "PEFF", "VQ_Eqn38", 239506848},
    {"Mass-Flow", "EFFVAR", "Isentropic", nullptr, "Yes", "REFSHAFTSPEED", "IEFFTAB", "MASSFLOWTABE", "FM_INREF", "EFFU", "VQ_Eqn39", 239507488, "IEFFREF", "VQ_Eqn40", 239506016},
    {"Mass-Flow", "EFFVAR", "Isentropic", nullptr, "No", "ACTSHAFTSPEED", "IEFFTAB", "MASSFLOWTABE", "FM_IN", "EFFU", "VQ_Eqn41", 239507744, "IEFF", "VQ_Eqn42", 239507936},
    {"Vol-Flow/N", "PERFVAR", "Head-Coef", nullptr, "Yes", "REFSHAFTSPEED", "HEADCOEFTAB", "VOLFLOWNTAB", "FV_N", "HEADCOEFREF", "VQ_Eqn43", 239508128, nullptr, nullptr},
    {"Vol-Flow/N", "PERFVAR", "Head-Coef", nullptr, "No", "ACTSHAFTSPEED", "HEADCOEFTAB", "VOLFLOWNTAB", "FV_N", "HEADCOEF", "VQ_Eqn44", 239509152, nullptr, nullptr},
    {"Vol-Flow/N", "EFFVAR", "Polytropic", nullptr, "Yes", "REFSHAFTSPEED", "PEFFTAB", "VOLFLOWNTABE", "FV_N", "EFFU", "VQ_Eqn45", 239508576, "PEFFREF", "VQ_Eqn46", 239508640},
    {"Vol-Flow/N", "EFFVAR", "Polytropic", nullptr, "No", "ACTSHAFTSPEED", "PEFFTAB", "VOLFLOWNTABE", "FV_N", "EFFU", "VQ_Eqn47", 239508704, "PEFF", "VQ_Eqn48", 239509280},
    {"Vol-Flow/N", "EFFVAR", "Isentropic", nullptr, "Yes", "REFSHAFTSPEED", "IEFFTAB", "VOLFLOWNTABE", "FV_N", "EFFU", "VQ_Eqn49", 239375776, "IEFFREF", "VQ_Eqn50", 239376672},
    {"Vol-Flow/N", "EFFVAR", "Isentropic", nullptr, "No", "ACTSHAFTSPEED", "IEFFTAB", "VOLFLOWNTABE", "FV_N", "EFFU", "VQ_Eqn51", 239375008, "IEFF", "VQ_Eqn52", 239376096},
    {"Flow-Coeff", "PERFVAR", "Head-Coef", nullptr, "Yes", "REFSHAFTSPEED", "HEADCOEFTAB", "FLOWCOEFTAB", "FLOWCOEF", "HEADCOEFREF", "VQ_Eqn53", 239376032, nullptr, nullptr},
    {"Flow-Coeff", "PERFVAR", "Head-Coef", nullptr, "No", "ACTSHAFTSPEED", "HEADCOEFTAB", "FLOWCOEFTAB", "FLOWCOEF", "HEADCOEF", "VQ_Eqn54", 239375392, nullptr, nullptr},
    {"Flow-Coeff", "EFFVAR", "Polytropic", nullptr, "Yes", "REFSHAFTSPEED", "PEFFTAB", "FLOWCOEFTABE", "FLOWCOEF", "EFFU", "VQ_Eqn55", 239376800, "PEFFREF", "VQ_Eqn56", 239374944},
    {"Flow-Coeff", "EFFVAR", "Polytropic", nullptr, "No", "ACTSHAFTSPEED", "PEFFTAB", "FLOWCOEFTABE", "FLOWCOEF", "EFFU", "VQ_Eqn57", 239378720, "PEFF", "VQ_Eqn58", 239378784},
    {"Flow-Coeff", "EFFVAR", "Isentropic", nullptr, "Yes", "REFSHAFTSPEED", "IEFFTAB", "FLOWCOEFTABE", "FLOWCOEF", "EFFU", "VQ_Eqn59", 239376992, "IEFFREF", "VQ_Eqn60", 239378016},
    {"Flow-Coeff", "EFFVAR", "Isentropic", nullptr, "No", "ACTSHAFTSPEED", "IEFFTAB", "FLOWCOEFTABE", "FLOWCOEF", "EFFU", "VQ_Eqn61", 239377568, "IEFF", "VQ_Eqn62", 239377888},
};
// The binding for one curve option ("PERFVAR" with its HEADCALC, or "EFFVAR"), or null for none.
const CompressorCurveSite* FindCompressorCurve(const char* flowVariable, const char* option, const char* curve,
                                               const char* headCalculation, const char* fanLaws);

// The pump performance-curve model's sites, one of which its options choose; mode 500. Members
// at argument indexes 2, 3, 4, 6, 7, 8 and 9 (counted from 0) and the output at 11; indexes 0, 1,
// 5 and 10 are CURVEFORMAT, NCURVE, CSPEED and INTERPOLATIONMETH at every site.
//
// Each site keeps the ids of its calls: the curve call's, then those of the limits its block
// makes after it. A performance block (names N to N+4) limits its curve-side flow at N+1 and its
// curve value at N+3; an efficiency block limits its curve value at N+1 and has no flow limit (0).
struct PumpCurveSite {
  const char* name;
  const char *points, *pointsPerCurve, *speed, *values, *flows, *coefficients, *flow, *result;
  int id = 0, flowLimitId = 0, valueLimitId = 0;
};
inline constexpr int kPumpCurveMode = 500;
inline constexpr PumpCurveSite kPumpCurves[] = {
    {"VQ_Eqn8", "NPOINT", "NPOINTS", "REFSHAFTSPEED", "HEADTAB", "VOLFLOWTAB", "COEFP", "FV_INU", "HEADU", 242812072, 242810664, 242810888},
    {"VQ_Eqn13", "NPOINT", "NPOINTS", "ACTSHAFTSPEED", "HEADTAB", "VOLFLOWTAB", "COEFP", "FV_INU", "HEADU", 242811112, 242811336, 242811560},
    {"VQ_Eqn18", "NPOINT", "NPOINTS", "REFSHAFTSPEED", "POWERTAB", "VOLFLOWTAB", "COEFP", "FV_INU", "BPOWERU", 242811784, 242812008, 242812232},
    {"VQ_Eqn23", "NPOINT", "NPOINTS", "ACTSHAFTSPEED", "POWERTAB", "VOLFLOWTAB", "COEFP", "FV_INU", "BPOWERU", 242812456, 242812680, 242812904},
    {"VQ_Eqn28", "NPOINT", "NPOINTS", "ACTSHAFTSPEED", "PRESTAB", "VOLFLOWTAB", "COEFP", "FV_INU", "PU", 242813128, 242813352, 242813576},
    {"VQ_Eqn33", "NPOINT", "NPOINTS", "ACTSHAFTSPEED", "PRESRATIOTAB", "VOLFLOWTAB", "COEFP", "FV_INU", "PRATIOU", 242813800, 242814024, 242814248},
    {"VQ_Eqn38", "NPOINT", "NPOINTS", "ACTSHAFTSPEED", "PRESDIFFTAB", "VOLFLOWTAB", "COEFP", "FV_INU", "PDIFFU", 242814472, 242814696, 242814920},
    {"VQ_Eqn43", "NPOINTE", "NPOINTSE", "REFSHAFTSPEED", "EFFTAB", "VOLFLOWTABE", "COEFE", "FV_INREF", "EFFU", 242815144, 0, 242815368},
    {"VQ_Eqn45", "NPOINTE", "NPOINTSE", "ACTSHAFTSPEED", "EFFTAB", "VOLFLOWTABE", "COEFE", "FV_IN", "EFFU", 242815592, 0, 242815816},
    {"VQ_Eqn47", "NPOINT", "NPOINTS", "REFSHAFTSPEED", "HEADTAB", "MASSFLOWTAB", "COEFP", "FM_INU", "HEADU", 242816040, 242816264, 242816488},
    {"VQ_Eqn52", "NPOINT", "NPOINTS", "ACTSHAFTSPEED", "HEADTAB", "MASSFLOWTAB", "COEFP", "FM_INU", "HEADU", 242816712, 242816936, 242817160},
    {"VQ_Eqn57", "NPOINT", "NPOINTS", "REFSHAFTSPEED", "POWERTAB", "MASSFLOWTAB", "COEFP", "FM_INU", "BPOWERU", 242817384, 242817608, 242817832},
    {"VQ_Eqn62", "NPOINT", "NPOINTS", "ACTSHAFTSPEED", "POWERTAB", "MASSFLOWTAB", "COEFP", "FM_INU", "BPOWERU", 242818056, 242818280, 242818504},
    {"VQ_Eqn67", "NPOINT", "NPOINTS", "ACTSHAFTSPEED", "PRESTAB", "MASSFLOWTAB", "COEFP", "FM_INU", "PU", 242818728, 242818952, 242819176},
    {"VQ_Eqn72", "NPOINT", "NPOINTS", "ACTSHAFTSPEED", "PRESRATIOTAB", "MASSFLOWTAB", "COEFP", "FM_INU", "PRATIOU", 242819400, 242819624, 242819848},
    {"VQ_Eqn77", "NPOINT", "NPOINTS", "ACTSHAFTSPEED", "PRESDIFFTAB", "MASSFLOWTAB", "COEFP", "FM_INU", "PDIFFU", 242820072, 242820296, 242820520},
    {"VQ_Eqn82", "NPOINTE", "NPOINTSE", "REFSHAFTSPEED", "EFFTAB", "MASSFLOWTABE", "COEFE", "FM_INREF", "EFFU", 242820744, 0, 242820968},
    {"VQ_Eqn84", "NPOINTE", "NPOINTSE", "ACTSHAFTSPEED", "EFFTAB", "MASSFLOWTABE", "COEFE", "FM_IN", "EFFU", 242821192, 0, 242821416},
    {"VQ_Eqn86", "NPOINT", "NPOINTS", "REFSHAFTSPEED", "HEADCOEFTAB", "VOLFLOWNTAB", "COEFP", "FV_NU", "HEADCOEFU", 242821640, 242821864, 242822088},
    {"VQ_Eqn91", "NPOINT", "NPOINTS", "ACTSHAFTSPEED", "HEADCOEFTAB", "VOLFLOWNTAB", "COEFP", "FV_NU", "HEADCOEFU", 242822312, 242822536, 242822760},
    {"VQ_Eqn96", "NPOINTE", "NPOINTSE", "REFSHAFTSPEED", "EFFTAB", "VOLFLOWNTABE", "COEFE", "FV_N", "EFFU", 242822984, 0, 242823208},
    {"VQ_Eqn98", "NPOINTE", "NPOINTSE", "ACTSHAFTSPEED", "EFFTAB", "VOLFLOWNTABE", "COEFE", "FV_N", "EFFU", 242823432, 0, 242823656},
    {"VQ_Eqn100", "NPOINT", "NPOINTS", "REFSHAFTSPEED", "HEADCOEFTAB", "FLOWCOEFTAB", "COEFP", "FLOWCOEFU", "HEADCOEFU", 242823880, 242824104, 242824328},
    {"VQ_Eqn105", "NPOINT", "NPOINTS", "ACTSHAFTSPEED", "HEADCOEFTAB", "FLOWCOEFTAB", "COEFP", "FLOWCOEFU", "HEADCOEFU", 242824552, 242824776, 242825000},
    {"VQ_Eqn110", "NPOINTE", "NPOINTSE", "REFSHAFTSPEED", "EFFTAB", "FLOWCOEFTABE", "COEFE", "FLOWCOEF", "EFFU", 242825224, 0, 242825448},
    {"VQ_Eqn112", "NPOINTE", "NPOINTSE", "ACTSHAFTSPEED", "EFFTAB", "FLOWCOEFTABE", "COEFE", "FLOWCOEF", "EFFU", 242825672, 0, 242825896},
};

// The user reaction-rate routine of a stirred tank (the user-reaction model in its "TNKRX" mode)
// or of a tubular-reactor element: chosen by DOFLASH, then by VALIDPHASES; group base + 1, mode 50.
// The tube takes two liquids as the tank does, so that every fluid phase option gives its rates
// their equations.
struct UserRateSite {
  bool flash;        // the DOFLASH the row needs; with true, VALIDPHASES is not read
  Texts validPhases;
  Make make;
  const char* compositions[3];  // the composition vectors that follow Z, in argument order
  const char* name;
  int id;
  int phaseCode;  // IVALIDPHASES where the routine takes it, else 0
};
inline constexpr int kUserRateGroup = 1, kUserRateMode = 50;
inline constexpr UserRateSite kStirredTankRates[] = {
    {true, {}, MakeProcedure<VQProc_PRKUSR>, {}, "VQ_Eqn1", 239468000, 0},
    {false, {"Vapor-Only"}, MakeProcedure<VQProc_PRKUSR1>, {}, "VQ_Eqn2", 239469152, 1},
    {false, {"Liquid-Only"}, MakeProcedure<VQProc_PRKUSR1>, {}, "VQ_Eqn3", 239469856, 2},
    {false, {"Liquid-FreeWater", "Liquid-Liquid"}, MakeProcedure<VQProc_PRKUSR2>, {"X1", "X2"}, "VQ_Eqn4", 239469728, 3},
    {false, {"Vapor-Liquid"}, MakeProcedure<VQProc_PRKUSR2>, {"Y", "X"}, "VQ_Eqn5", 239470176, 4},
    {false, {"Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"}, MakeProcedure<VQProc_PRKUSR3>, {"Y", "X1", "X2"}, "VQ_Eqn6", 239471072, 5},
};
inline constexpr UserRateSite kTubularRates[] = {
    {true, {}, MakeProcedure<VQProc_PTBXUSR>, {}, "VQ_Eqn1", 239477792, 0},
    {false, {"Vapor-Only"}, MakeProcedure<VQProc_PTBXUSR1>, {}, "VQ_Eqn2", 239478624, 1},
    {false, {"Liquid-Only"}, MakeProcedure<VQProc_PTBXUSR1>, {}, "VQ_Eqn3", 239478752, 2},
    {false, {"Liquid-FreeWater", "Liquid-Liquid"}, MakeProcedure<VQProc_PTBXUSR2>, {"X1", "X2"}, "VQ_Eqn4", 239479072, 3},
    {false, {"Vapor-Liquid"}, MakeProcedure<VQProc_PTBXUSR2>, {"Y", "X"}, "VQ_Eqn5", 239477664, 4},
    {false, {"Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"}, MakeProcedure<VQProc_PTBXUSR3>, {"Y", "X1", "X2"}, "VQ_Eqn6", 239479456, 5},
};
const UserRateSite* FindUserRate(std::span<const UserRateSite> sites, bool flash, const char* validPhases);

// The column stage's user kinetics (RTYPE "USER" with reactions): chosen by VALIDPHASES, then
// TRUECOMPS; group base + 117, mode 10. Rates that go to RATEU are copied into RATE after.
struct StageRateSite {
  Texts validPhases;
  Texts trueComponents;
  Make make;
  const char* rates;
  const char* name;
  int id;
};
inline constexpr int kStageRateGroup = 117, kStageRateMode = 10;
inline constexpr StageRateSite kStageRates[] = {
    {{"Vapor-Liquid"}, {"No"}, MakeProcedure<VQProc_PTGXKUSR>, "RATE", "VQ_Eqn317", 138780416},
    {{"Vapor-Liquid"}, {}, MakeProcedure<VQProc_PTGXKUSR>, "RATEU", "VQ_Eqn318", 138780544},
    {{"Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater"}, {}, MakeProcedure<VQProc_PTGXKUS3>, "RATE", "VQ_Eqn320", 138780288},
};
const StageRateSite* FindStageRate(const char* validPhases, const char* trueComponents);

}  // namespace vq_sites
