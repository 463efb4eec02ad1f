/*
 * Turns a vessel's geometry and liquid level into the heat load of a fire. The first block of Eqns
 * fixes the level the flame can reach, has a procedure work out the wall area wet up to that level
 * and derives AFIRE from it; the second sets FACTOR from the credits and computes HEATLOAD from
 * AFIRE and FACTOR. Options such as orientation and standard decide in C++ which equations get
 * posted, while conditions on solved quantities are posted as If/Else/EndIf with both sides
 * present. AssignValues supplies the constants and default options that these equations read.
 */
#include "firecalcs.h"

#include "catalogue.h"
#include "relief_shared.h"


// The first argument numbers the statements. Order matters where a line reads a value set above
// it: DEL_VL1 copies DEL_VL, NRID copies NURID, and the integer sets take their upper end from
// counts assigned shortly before.
void VQ_FIRECALCS::AssignValues(Assigner& A) {
  // 1 bar is 1e5 Pa, so 1 bar m3 is 1e5 J, or 1e-4 GJ.
  A.val(1, *BARM3_TO_GJ, 1.0e-4);
  A.val(2, *C_TO_K, 273.15);
  A.val(3, *DEL_PL, 1.0e-4);
  A.val(4, *DEL_PU, 5.0);
  A.val(5, *DEL_VL, -0.005);
  A.val(6, *DEL_VU, -0.005);
  A.val(7, *DELTA_T, 5.0);
  A.val(8, *EPS, 1.0e-5);
  A.val(9, *F_MAX, 1.0e6);
  A.val(10, *G, 9.80665);
  A.val(11, *GJ_TO_KJ, 1.0e6);
  A.val(12, *GLOBALLIQHEAD, "No");
  A.val(13, *GLOBALPDRIVEN, false);
  A.val(14, *GLOBALRFLOW, false);
  A.val(15, *HR_TO_S, 3600.0);
  // 1 kW over one hour is 3600 kJ, which is 0.0036 GJ.
  A.val(16, *KW_TO_GJ_HR, 0.0036);
  A.val(17, *N_M2_TO_BAR, 1.0e-5);
  A.val(18, *ONE, 1.0);
  A.val(19, *P_MAX, 500.0);
  A.val(20, *P_MIN, 1.0e-5);
  A.val(21, *PI, 3.141593);
  A.val(22, *STRAVAIL, VQ_StrSetValue("Liquid\"Solid\"Vapor\""));
  // With C_TO_K added, the limits are round in kelvin: 9726.85 + 273.15 = 10000 K, and -253.15 +
  // 273.15 = 20 K.
  A.val(23, *T_MAX, 9726.85);
  A.val(24, *T_MIN, -253.15);
  A.val(25, *TAMB, 10.0);
  A.spec(26, *TAMB, VQ_SPEC_FIXED);
  A.val(27, *V_HEEL, -0.001);
  A.val(28, *WATERID, "Water");
  A.val(29, *ZERO, 0.0);
  A.val(30, MJ_TO_GJ, 0.001);
  A.val(31, DEL_VL1, (*DEL_VL).v());
  A.val(32, DEL_VL2, (*DEL_VL).v());
  A.val(33, ISEXPORTEDSSMODEL, "No");
  A.val(34, PHASEVOLSPEC, "No");
  A.val(35, FRAC_MIN, 1.0e-4);
  A.val(36, INERT, "");
  A.val(37, CONVERGED, "No");
  A.val(38, NURID, 0);
  A.val(39, NRUTOT, 0);
  A.val(40, NRID, NURID.v());
  // With a count of 0 the range runs from 1 to 0 and holds no number; the next two sets work the
  // same way.
  A.val(41, UREACTIONS, VQ_IntSetValue(1, NRUTOT.v()));
  A.val(42, NRTYPE, VQ_IntSetValue(1, NRID.v()));
  A.val(43, NURTYPE, VQ_IntSetValue(1, NURID.v()));
  A.val(44, DISABLEREACS, "No");
  A.val(45, ENVFACTOR, 1.0);
  A.val(46, DRAINFACTOR, 1.0);
  A.val(47, FACTOR, 1.0);
  A.val(48, INSULCREDIT, "No");
  A.val(49, DRAINCREDIT, "No");
  A.val(50, WATERSPRAYCREDIT, "No");
  A.val(51, PORTABLETANK, "No");
  A.val(52, REFRIGERATEDTANK, "No");
  A.val(53, ORIENTATION, "Vertical");
  A.val(54, H_TYPE, "Elliptical");
  A.val(55, DESIGNP, 1.0);
  A.val(56, DISCHARGE_COEFFICIENT, 0.975);
  A.spec(57, DISCHARGE_COEFFICIENT, VQ_SPEC_FIXED);
  A.val(58, T.UPPER(), (*T_MAX).v());
  A.val(59, T.LOWER(), (*T_MIN).v());
  A.val(60, PAMB, 1.01325);
  A.spec(61, PAMB, VQ_SPEC_FIXED);
  A.val(62, ZC, 1);
  relief::EvenComposition(A, 63, Y, relief::Components(*this));
}

namespace {
// Equal to 1/0.3048 squared, so the area breaks in HeatInput convert back to round figures:
// 18.580608 m2 times this is 200 ft2.
constexpr double kFt2PerM2 = 10.763910416709722;  // areas enter the standards' powers in ft2
}  // namespace

// A vertical vessel under API-521 (flame height 7.62 m) and under the other standards (9.144 m):
// the same statements under their own labels, names and call sites.
struct VQ_FIRECALCS::Vertical {
  // In metres, because it is compared with ELEVATION: 7.62 m is 25 ft and 9.144 m is 30 ft.
  double flame;
  const char* labels[4];  // above the flame; level below it; head area below the level; at the flame
  // Read by position: 0 to 2 above the flame, 3 and 4 with the level below it, 8 and 9 with the
  // level at the flame. 5 to 7 and 10 to 12 are the two runs of three that go to HeadArea.
  const char* names[13];
  // One for each WettedArea call, in the order in which VerticalVessel posts them.
  int sites[3];
};

// The strings are found by position alone, so their order must stay. A list that is too short
// still compiles and leaves null pointers at its end.
const VQ_FIRECALCS::Vertical VQ_FIRECALCS::kVertical[2] = {
    {7.62,
    {"VQ_If6", "VQ_If7", "VQ_If8", "VQ_If10"},
    {"VQ_Eqn13", "VQ_Eqn14", "VQ_Eqn15", "VQ_Eqn16", "VQ_Eqn17", "VQ_Eqn18", "VQ_Eqn19", "VQ_Eqn20", "VQ_Eqn21",
     "VQ_Eqn22", "VQ_Eqn23", "VQ_Eqn24", "VQ_Eqn25"},
     {140432640, 140432192, 140432448}},
    {9.144,
    {"VQ_If12", "VQ_If13", "VQ_If14", "VQ_If16"},
    {"VQ_Eqn26", "VQ_Eqn27", "VQ_Eqn28", "VQ_Eqn29", "VQ_Eqn30", "VQ_Eqn31", "VQ_Eqn32", "VQ_Eqn33", "VQ_Eqn34",
     "VQ_Eqn35", "VQ_Eqn36", "VQ_Eqn37", "VQ_Eqn38"},
     {140431744, 140432576, 140435136}}};

void VQ_FIRECALCS::WettedArea(EquationSink& s, const char* name, int site) {
  s.call(1, name, site, 0, Proc<VQProc_PWETAREAVES>(0), [&](ProcedureArgs& a) {
    // The arguments carry no names here, so their order is what tells them apart. AWETTED comes
    // last and is the quantity this call determines.
    a.Argument(FIRELEVEL);
    a.Argument(L_TANK);
    a.Argument(D_TANK);
    a.Argument(ORIENTATION);
    a.Argument(H_TYPE);
    a.Argument(AWETTED);
  });
}

// A vertical vessel standing on the ground with a head that is not flat loses its bottom head.
void VQ_FIRECALCS::HeadArea(EquationSink& s, const char* label, const char* const names[3]) {
  s.If(label, And(Cmp(12, ELEVATION, *EPS), Cmp(13, ::Text("Flat"), H_TYPE)));
  // The bottom head's area is taken off. For D_TANK = 2 m an elliptical head counts 0.34504 * PI *
  // 4 = 4.34 m2, so 10 m2 wetted leaves 5.66 m2; the other branch takes off a hemisphere, 0.5 * PI
  // * 4 = 6.28 m2. Max covers a level so low that less than the head is wet, where the difference
  // would turn negative.
  if (s.Is(H_TYPE, "Elliptical"))
    s.eq(1, names[0], AFIRE - Max(*EPS, AWETTED - R(0.3450432495) * (*PI * D_TANK * D_TANK)));
  else
    s.eq(1, names[1], AFIRE - Max(*EPS, AWETTED - R(0.5) * (*PI * D_TANK * D_TANK)));
  s.Else();
  s.eq(1, names[2], AFIRE - Max(*EPS, AWETTED));
  s.EndIf();
}

void VQ_FIRECALCS::HorizontalApi521(EquationSink& s) {
  s.If("VQ_If3", Cmp(9, ELEVATION, R(7.62)));
  s.eq(1, "VQ_Eqn1", FIRELEVEL - *EPS);
  // The area is still computed with the vessel above the flame, so AWETTED has an equation in this
  // branch as in the other two.
  WettedArea(s, "VQ_Eqn2", 140430912);
  s.eq(1, "VQ_Eqn3", AFIRE - *EPS);
  s.Else();
  // Tests the top of the shell, not the liquid: if the whole vessel lies within flame height, the
  // liquid level counts in full.
  s.If("VQ_If4", Cmp(12, ELEVATION + D_TANK, R(7.62)));
  s.eq(1, "VQ_Eqn4", FIRELEVEL - Max(*EPS, LEVEL));
  WettedArea(s, "VQ_Eqn5", 140430400);
  s.eq(1, "VQ_Eqn6", AFIRE - Max(*EPS, AWETTED));
  s.Else();
  // The vessel reaches through the flame height. With ELEVATION 6 m and D_TANK 3 m the top is at 9
  // m, and the fire level becomes 7.62 - 6 = 1.62 m.
  s.eq(1, "VQ_Eqn7", FIRELEVEL - Max(*EPS, R(7.62) - ELEVATION));
  WettedArea(s, "VQ_Eqn8", 140431104);
  s.eq(1, "VQ_Eqn9", AFIRE - Max(*EPS, AWETTED));
  s.EndIf();
  s.EndIf();
}

void VQ_FIRECALCS::VerticalVessel(EquationSink& s, const Vertical& v) {
  s.If(v.labels[0], Cmp(9, ELEVATION, R(v.flame)));
  // The small EPS instead of zero keeps the area positive for the powers in the load equations.
  s.eq(1, v.names[0], AFIRE - *EPS);
  s.eq(1, v.names[1], FIRELEVEL - *EPS);
  WettedArea(s, v.names[2], v.sites[0]);
  s.Else();
  // With a 7.62 m flame and ELEVATION 3 m, a LEVEL of 4 m ends at 7 m and counts in full, while a
  // LEVEL of 6 m ends at 9 m and is cut to 4.62 m. Where the branches meet, LEVEL equals flame
  // minus ELEVATION, so FIRELEVEL does not jump.
  s.If(v.labels[1], Cmp(12, ELEVATION + LEVEL, R(v.flame)));
  s.eq(1, v.names[3], FIRELEVEL - Max(*EPS, LEVEL));
  WettedArea(s, v.names[4], v.sites[1]);
  HeadArea(s, v.labels[2], &v.names[5]);
  s.Else();
  s.eq(1, v.names[8], FIRELEVEL - Max(*EPS, R(v.flame) - ELEVATION));
  WettedArea(s, v.names[9], v.sites[2]);
  HeadArea(s, v.labels[3], &v.names[10]);
  s.EndIf();
  s.EndIf();
}

namespace {
// The standards' loads in BTU/h over the area in ft2 to a power, turned into GJ/hr.
Expr PowerLoad(VQ_FIRECALCS& m, double coefficient, double exponent) {
  // The coefficient already holds the step from BTU to GJ: 21000 * 1.0550558e-6 = 0.02215617. For
  // AFIRE = 50 m2 (538.2 ft2), exponent 0.82 and FACTOR 1 the load is about 3.84 GJ/hr.
  return m.HEATLOAD - R(coefficient) * (m.FACTOR * pow(R(kFt2PerM2) * m.AFIRE, R(exponent)));
}
}  // namespace

// API-2000 and NFPA-30: four wetted-area ranges with breaks at 200, 1000 and 2800 ft2.
void VQ_FIRECALCS::HeatInput(EquationSink& s) {
  s.If("VQ_If29", Cmp(12, AFIRE, R(18.580608)));
  // Linear in m2, so no ft2 conversion is applied. At the 200 ft2 break it gives 4.22 GJ/hr, and
  // so does the power law of the next range; keep the pieces matched if a coefficient changes.
  s.eq(2, "VQ_Eqn53", HEATLOAD - R(0.2271305223166002) * (FACTOR * AFIRE));
  s.Else();
  s.If("VQ_If30", Cmp(12, AFIRE, R(92.90304)));
  s.eq(2, "VQ_Eqn54", PowerLoad(*this, 0.21027262094000002, 0.566));
  s.Else();
  s.If("VQ_If31", Cmp(12, AFIRE, R(260.128512)));
  s.eq(2, "VQ_Eqn55", PowerLoad(*this, 1.01644075772, 0.338));
  s.Else();
  // 1.0821976 bar absolute is 1 psig.
  s.If("VQ_If32", Or(Cmp(8, ::Text("Yes"), REFRIGERATEDTANK),
                     And(Cmp(8, ::Text("No"), REFRIGERATEDTANK), Cmp(9, DESIGNP, R(1.0821976)))));
  s.eq(2, "VQ_Eqn56", PowerLoad(*this, 0.0221561718, 0.82));
  s.Else();
  // From 2800 ft2 on the load no longer grows with the area: it stays at 14.87 GJ/hr times FACTOR,
  // the value the previous range reaches at its upper end.
  s.eq(2, "VQ_Eqn57", HEATLOAD - R(1.01644075772) * (FACTOR * pow(I(2800), R(0.338))));
  s.EndIf();
  s.EndIf();
  s.EndIf();
  s.EndIf();
}

void VQ_FIRECALCS::Eqns(EquationSink& s) {
  // Block 1: the level the fire wets, the wetted area and the area the load uses.
  if (s.Is(ORIENTATION, "Horizontal")) {
    if (s.Is(FIRESTANDARD, "API-521")) {
      HorizontalApi521(s);
    } else {
      s.eq(1, "VQ_Eqn10", FIRELEVEL - LEVEL);
      WettedArea(s, "VQ_Eqn11", 140430528);
      // Three quarters of the wetted area count, with no flame height test: 40 m2 wetted gives 30
      // m2.
      s.eq(1, "VQ_Eqn12", AFIRE - Max(*EPS, R(0.75) * AWETTED));
    }
  } else {
    VerticalVessel(s, s.Is(FIRESTANDARD, "API-521") ? kVertical[0] : kVertical[1]);
  }

  // Block 2: the credit factor and the heat load.
  if (s.Is(FIRESTANDARD, "API-521")) {
    if (s.Is(INSULCREDIT, "Yes")) s.eq(2, "VQ_Eqn39", FACTOR - ENVFACTOR);
    else s.eq(2, "VQ_Eqn40", Fix(FACTOR, 1.0));
    // Under this standard drainage changes the coefficient and leaves FACTOR alone; 0.02216
    // against 0.03640 is about 39 percent less load.
    if (s.Is(DRAINCREDIT, "Yes")) s.eq(2, "VQ_Eqn41", PowerLoad(*this, 0.0221561718, 0.82));
    else s.eq(2, "VQ_Eqn42", PowerLoad(*this, 0.0363994251, 0.82));
  } else if (s.Is(FIRESTANDARD, "API-2000")) {
    if (s.Is(DRAINCREDIT, "Yes")) s.eq(2, "VQ_Eqn43", Fix(DRAINFACTOR, 0.5));
    else s.eq(2, "VQ_Eqn44", Fix(DRAINFACTOR, 1.0));
    // The credits multiply: ENVFACTOR 0.3 with drainage gives 0.3 * 0.5 = 0.15.
    if (s.Is(INSULCREDIT, "Yes")) s.eq(2, "VQ_Eqn45", FACTOR - ENVFACTOR * DRAINFACTOR);
    else s.eq(2, "VQ_Eqn46", FACTOR - DRAINFACTOR);
    HeatInput(s);
  } else {
    // The remaining standard uses fixed factors and does not read ENVFACTOR. The tests run from
    // the most specific down: a portable tank gets no credit whatever else is set, and the triple
    // credit must be tested before the pair it contains.
    if (s.Is(PORTABLETANK, "Yes")) {
      s.eq(2, "VQ_Eqn47", Fix(FACTOR, 1.0));
    } else if (s.Is(DRAINCREDIT, "Yes") && s.Is(WATERSPRAYCREDIT, "Yes") && s.Is(INSULCREDIT, "Yes")) {
      s.eq(2, "VQ_Eqn48", Fix(FACTOR, 0.15));
    } else if (s.Is(DRAINCREDIT, "Yes") && s.Is(WATERSPRAYCREDIT, "Yes")) {
      s.eq(2, "VQ_Eqn49", Fix(FACTOR, 0.3));
    } else {
      // This threshold is 18.580606, not the 18.580608 of the first area range.
      s.If("VQ_If27", And(Cmp(8, ::Text("Yes"), DRAINCREDIT), Cmp(9, AFIRE, R(18.580606))));
      // Posted as a condition because AFIRE is known only once solved. With drainage but no water
      // spray, 50 m2 gives 0.5; 10 m2 falls to the Else side and gives 0.3 with insulation, or 1.0
      // without.
      s.eq(2, "VQ_Eqn50", Fix(FACTOR, 0.5));
      s.Else();
      if (s.Is(INSULCREDIT, "Yes")) s.eq(2, "VQ_Eqn51", Fix(FACTOR, 0.3));
      else s.eq(2, "VQ_Eqn52", Fix(FACTOR, 1.0));
      s.EndIf();
    }
    HeatInput(s);
  }
}
