// The pipe element's 15 assignments and 7 statements.
#include "pipeprescalc.h"

#include "catalogue.h"
#include "helpers.h"
#include "kelbrin_procedures.h"

VQ_PIPEPRESCALC_ARRAYS(VQ_INSTANTIATE_ARRAY)

void VQ_PIPEPRESCALC::AssignValues(Assigner& A) {
  A.val(1, *DPMAX, 5000.0);
  A.val(2, *DPMIN, 0.0);
  A.val(3, *EPS, 1e-05);
  A.val(4, *GLOBALPDRIVEN, false);
  A.val(5, *UCF3, 100000.0);
  A.val(6, *UEC1, 9.80665);
  A.val(7, BLOCKVERSION, "13.2");
  A.spec(8, VOIDAGE, VQ_SPEC_FIXED);
  A.val(9, VOIDAGE, 1.0);
  A.spec(10, DIA_PART, VQ_SPEC_FIXED);
  A.spec(11, SPHERICITY, VQ_SPEC_FIXED);
  A.val(12, SPHERICITY, 1.0);
  A.val(13, REYNO.LOWER(), 0.0);
  A.val(14, VEL.LOWER(), 0.0);
  A.val(15, VEL_GAS.LOWER(), 0.0);
}

// Versions from 20 on pass the packing's voidage, particle diameter and sphericity as well. The
// version is the text's leading integer, as atoi reads it: blanks and a sign first, none is 0.
void VQ_PIPEPRESCALC::Integration(EquationSink& s) {
  const bool packed = s.Decide("BLOCKVERSION", StringToInt(s.Value(BLOCKVERSION)) >= 20);
  VQ_VarParam* const geometry[] = {&*DIAM, &*DX, &*EFF, &*ANGLE, &*RELRUF};
  VQ_VarParam* const packing[] = {&VOIDAGE, &DIA_PART, &SPHERICITY};
  VQ_VarParam* const state[] = {&VEL, &P_OUT, &LFVOL, &RHOML, &RHOMV, &SIGMA1, &VISL, &VISG, &*HLDTYP, &*FRICTYP};
  VQ_VarParam* const outputs[] = {&ML_FAC, &DP_FRIC_C, &DP_ACC};
  auto args = [&](ProcedureArgs& a) {
    for (VQ_VarParam* v : geometry) a.Argument(*v);
    if (packed)
      for (VQ_VarParam* v : packing) a.Argument(*v);
    for (VQ_VarParam* v : state) a.Argument(*v);
    for (VQ_VarParam* v : outputs) a.Argument(*v);
  };
  if (packed) s.call(4, "VQ_Eqn9", 140340736, 0, Proc<VQProc_PPIPINT3>(0), args);
  else s.call(4, "VQ_Eqn8", 140340800, 0, Proc<VQProc_PPIPINT>(0), args);
}

void VQ_PIPEPRESCALC::Eqns(EquationSink& s) {
  // Each handle is reached before any equation is stated: one that cannot be bound fails the pass.
  VQ_ExternalBase* const handles[] = {&ANGLE, &DIAM, &DX, &EFF, &FRICTYP, &HLDTYP, &PDRIVEN, &RELRUF, &VALIDPHASES};
  for (VQ_ExternalBase* h : handles)
    if (!s.Linked(*h)) return;

  VQ_VALIDFWPHASETYPE& phases = *VALIDPHASES;
  if (s.Is(phases, "Vapor-Only")) {
    s.eq(1, "VQ_Eqn1", VISMX - VISG);
    s.eq(1, "VQ_Eqn2", VEL_GAS - VEL);
  } else if (s.Is(phases, "Liquid-Only") || s.Is(phases, "Liquid-FreeWater")) {
    s.eq(1, "VQ_Eqn3", VISMX - VISL);
  } else if (s.Is(phases, "Vapor-Liquid") || s.Is(phases, "Vapor-Liquid-Liquid") ||
             s.Is(phases, "Vapor-Liquid-FreeWater")) {
    s.eq(1, "VQ_Eqn4", VISMX - (LFVOL * VISL + (1.0 - LFVOL) * VISG));
    s.eq(1, "VQ_Eqn5", VEL_GAS - (1.0 - LFVOL) * VEL);
  }
  s.eq(2, "VQ_Eqn6", RHOML - RHOL * MWL);
  s.eq(3, "VQ_Eqn7", RHOMV - RHOV * MWV);
  Integration(s);
  s.call(5, "VQ_Eqn10", 140339712, 0, Proc<VQProc_PLIMIT>(0), [&](ProcedureArgs& a) {
    a.Argument(DP_FRIC_C);
    a.Argument(*DPMIN);
    a.Argument(*DPMAX);
    a.Argument(DP_FR);
  });

  // The mixture's mass density with a liquid fraction: under Lockhart-Martinelli the larger of
  // the holdup and the volume fraction, decided as the host evaluates.
  auto density = [&](VQ_VarParam& liquid) { return RHOM - (liquid * RHOML + (1 - liquid) * RHOMV); };
  if (s.Is(*HLDTYP, "Lockhart-Martinelli")) {
    s.If("VQ_If6", Cmp(10, ML_FAC, LFVOL));
    s.eq(6, "VQ_Eqn11", density(LFVOL));
    s.Else();
    s.eq(6, "VQ_Eqn12", density(ML_FAC));
    s.EndIf();
  } else {
    s.eq(6, "VQ_Eqn13", density(ML_FAC));
  }
  if (s.Is(*HLDTYP, "Slack")) s.eq(7, "VQ_Eqn14", Zero(DP_ELV));
  else s.eq(7, "VQ_Eqn15", DP_ELV - *DX * *UEC1 * (RHOM * sin(*ANGLE)) / *UCF3);
}
