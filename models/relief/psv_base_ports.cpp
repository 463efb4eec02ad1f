#include "psv_base.h"

#include "relief_shared.h"

using PSV = VQ_PSV_BASE;

namespace {
// The call sites of the block's procedure calls, one fixed identifier each, by statement.
enum CallSite : int {
  kSolutionMode = 243650193,
  kMolarWeight = 243650224,
  kLiquidSplit = 243650228,
  kLiquidMolarWeight = 243650230,
  kVapourViscosity = 243650240,
  kVapourViscosityCopy = 243650241,
  kLiquidViscosity = 243650243,
  kMixedLiquidViscosity = 243650247,
  kPhaseVapourViscosity = 243650249,
  kPhaseVapourViscosityCopy = 243650250,
  kViscosityCorrection = 243650252,
  kPurgePressure = 243650254,
  kPurgeFraction = 243650264,
  kVapourCp = 243650282,
  kVapourCv = 243650283,
  kPressureDropLimit = 243650319,
};

const WVValue& PortComponents(const EquationSink& s, VQ_MATERIALPORTTBXREV& port) {
  return s.Value(port.ComponentList().Components());
}
}  // namespace

// Both flags are read anew at each choice; PDRIVEN only when the simulation supports reverse flow.
bool PSV::ReverseFlow(EquationSink& s) {
  return s.Decide("GLOBALRFLOW", s.Value(*GLOBALRFLOW)) && s.Decide("PDRIVEN", s.Value(PDRIVEN));
}

// Statements 193 to 223: the solution mode, then the ties of the inlet and outlet states to the
// ports. With reverse flow the ties follow the flow direction at run time ("VQ_If9"): the block's
// inlet state comes from the side with the higher pressure.
void PSV::PortTies(EquationSink& s) {
  s.call(Group(193), "VQ_Eqn193", kSolutionMode, 0, Proc<VQProc_PSOLMODE>(0),
         [&](ProcedureArgs& a) { a.Argument(SOLMODE); });
  const WVValue& block = relief::Components(s, *this);
  const WVValue& feed = PortComponents(s, IN_F);
  const WVValue& product = PortComponents(s, OUT_P);
  const int g = Group(194);
  // One tie per component that the port's list and the block's both hold.
  auto ties = [&](const char* name, const WVValue& port, auto&& tie) {
    for (VQ_StringSetIter c = Common(port, block); c.Next();) s.eq(g, name, tie(s.Value(c)));
  };
  if (!ReverseFlow(s)) {
    s.eq(g, "VQ_Eqn216", DF - DI);
    s.eq(g, "VQ_Eqn217", IN_F.P - P);
    ties("VQ_Eqn218", feed, [&](const char* c) { return IN_F.Z(c) - Z(c); });
    s.eq(g, "VQ_Eqn219", IN_F.H - H);
    s.eq(g, "VQ_Eqn220", OUT_P.P - P_OUT);
    s.eq(g, "VQ_Eqn221", OUT_P.T - T_OUT);
    ties("VQ_Eqn222", product, [&](const char* c) { return OUT_P.Z(c) - Z_OUT(c); });
    s.eq(g, "VQ_Eqn223", OUT_P.H - H_OUT);
    return;
  }
  // Code 11, which the host reads as >=: equal pressures count as forward flow.
  s.If("VQ_If9", Cmp(EOP_GE, IN_F.P, OUT_P.P));
  s.eq(g, "VQ_Eqn194", DF - DI);
  s.eq(g, "VQ_Eqn195", IN_F.P - P);
  ties("VQ_Eqn196", feed, [&](const char* c) { return IN_F.Z(c) - Z(c); });
  s.eq(g, "VQ_Eqn197", IN_F.H - H);
  s.eq(g, "VQ_Eqn198", OUT_P.P - P_OUT);
  s.eq(g, "VQ_Eqn199", OUT_P.T - T_OUT);
  ties("VQ_Eqn200", product, [&](const char* c) { return OUT_P.Z(c) - Z_OUT(c); });
  s.eq(g, "VQ_Eqn201", OUT_P.H - H_OUT);
  s.eq(g, "VQ_Eqn202", IN_F.TREV - T);
  s.eq(g, "VQ_Eqn203", IN_F.HREV - H);
  ties("VQ_Eqn204", feed, [&](const char* c) { return IN_F.ZREV(c) - Z(c); });
  s.Else();
  s.eq(g, "VQ_Eqn205", DF - D_O);
  s.eq(g, "VQ_Eqn206", OUT_P.P - P);
  ties("VQ_Eqn207", product, [&](const char* c) { return OUT_P.ZREV(c) - Z(c); });
  s.eq(g, "VQ_Eqn208", OUT_P.HREV - H);
  s.eq(g, "VQ_Eqn209", IN_F.P - P_OUT);
  s.eq(g, "VQ_Eqn210", IN_F.TREV - T_OUT);
  ties("VQ_Eqn211", feed, [&](const char* c) { return IN_F.ZREV(c) - Z_OUT(c); });
  s.eq(g, "VQ_Eqn212", IN_F.HREV - H_OUT);
  s.eq(g, "VQ_Eqn213", OUT_P.T - T);
  s.eq(g, "VQ_Eqn214", OUT_P.H - H);
  ties("VQ_Eqn215", product, [&](const char* c) { return OUT_P.Z(c) - Z(c); });
  // The branches hold 8 + 2 n_in + n_out and 8 + n_in + 2 n_out: ports whose lists meet the
  // block's in different numbers fail the pass here.
  s.EndIf();
}

// Statements 224 to 238: the molar weight and densities for two or three phases, the inlet
// vapour volume fraction and the two-phase discharge coefficient.
void PSV::MixtureProperties(EquationSink& s) {
  const WVValue& block = relief::Components(s, *this);
  auto weight = [&](ProcedureArgs& a) {
    a.Argument();
    a.SetDimensionSize(SizeOfSet(block));
    for (VQ_StringSetIter c(block); c.Next();) a.Element(Z(s.Value(c)));
    a.Argument(MW);
  };
  int g = Group(224);
  if (s.Is(VALIDPHASES, "Vapor-Liquid")) {
    s.call(g, "Molecular_weight_in", kMolarWeight, 0, Proc<VQProc_PMOLWEIGHT>(0, ComponentList()), weight);
    s.eq(g, "Molar_density_in", R(1.0) - RHO * (LF / RHOL + VF / RHOV));
    s.eq(g, "Molar_density_out", R(1.0) - RHO_O * (LFO / RHOLO + VFO / RHOVO));
  } else if (s.Is(VALIDPHASES, "Vapor-Liquid-Liquid")) {
    s.eq(g, "VQ_Eqn227", LF - (LF1 + LF2));
    s.call(g, "VQ_Eqn228", kLiquidSplit, 0, Proc<VQProc_PDIVIDE>(20), [&](ProcedureArgs& a) {
      a.Argument(LF1);
      a.Argument(LF);
      a.Argument(BETA);
    });
    s.eq(g, "VQ_Eqn229", MWL - (BETA * MWL1 + (1 - BETA) * MWL2));
    s.call(g, "VQ_Eqn230", kLiquidMolarWeight, 0, Proc<VQProc_PMOLWEIGHT>(0, ComponentList()), weight);
    s.eq(g, "VQ_Eqn231", R(1.0) - RHOL * (BETA / RHOL1 + (1 - BETA) / RHOL2));
    s.eq(g, "VQ_Eqn232", R(1.0) - RHO * (LF / RHOL + VF / RHOV));
    s.eq(g, "VQ_Eqn233", R(1.0) - RHO_O * (LF1O / RHOL1O + LF2O / RHOL2O + VFO / RHOVO));
    s.eq(g, "VQ_Eqn234", HL - (BETA * HL1 + (1 - BETA) * HL2));
  }

  g = Group(235);
  if (s.Is(VALIDPHASES, "Vapor-Only")) {
    s.eq(g, "VQ_Eqn235", -1.0 + E0);
  } else if (s.Is(VALIDPHASES, "Liquid-Only")) {
    s.eq(g, "VQ_Eqn236", Zero(E0));
  } else {
    s.eq(g, "InletVolumeFraction", E0 - VF / (VF + LF * RHOV / RHOL));
    s.eq(g, "DischargeCoeff2p", CD - (ALPHA_V * E0 + ALPHA_L * (1 - E0)));
  }
}

// Statements 239 to 253: the viscosities at the inlet and their correction of the flow, or no
// correction (KV = 1).
void PSV::ViscosityCorrection(EquationSink& s) {
  const int g = Group(239);
  if (!s.Is(VISCCORR, "Yes")) {
    s.eq(g, "VQ_Eqn253", -1.0 + KV);
    return;
  }
  const WVValue& block = relief::Components(s, *this);
  auto viscosity = [&](const char* name, int site, const ProcedureMaker& maker, relief::Composition& x,
                       VQ_VarParam& out) {
    s.call(g, name, site, 1, maker, [&](ProcedureArgs& a) {
      relief::StateInputs(a, T, P0, x, block);
      a.Argument(out);
    });
  };
  auto fixedVapour = [&](const char* name, int site) {
    s.call(g, name, site, 1, Proc<VQProc_PCOPY1>(0), [&](ProcedureArgs& a) {
      a.Argument(VAPVISC);
      a.Argument(VISG);
    });
  };
  // The user's liquid correlation: ln VISL = VISCA + VISCB / T, T in kelvin.
  auto userLiquid = [&] { return VISL - exp(VISCA + VISCB / (T + *C_TO_K)); };

  if (s.Is(VALIDPHASES, "Vapor-Only")) {
    s.eq(g, "VQ_Eqn239", VISMX - VISG);
    if (s.Is(PROPUSER_VAPVISC, "No")) viscosity("VQ_Eqn240", kVapourViscosity, Proc<VQProc_PVISC_VAP>(0, ComponentList()), Z, VISG);
    else fixedVapour("VQ_Eqn241", kVapourViscosityCopy);
  } else if (s.Is(VALIDPHASES, "Liquid-Only")) {
    s.eq(g, "VQ_Eqn242", VISMX - VISL);
    if (!s.Is(PROPUSER_LIQVISC, "No")) s.eq(g, "VQ_Eqn244", userLiquid());
    // With polymer the liquid's viscosity comes from the polymer-aware procedure, later.
    else if (s.Is(POLYMER_IN_FEED, "No")) viscosity("VQ_Eqn243", kLiquidViscosity, Proc<VQProc_PVISC_LIQ>(0, ComponentList()), Z, VISL);
  } else if (s.Is(VALIDPHASES, "Vapor-Liquid") || s.Is(VALIDPHASES, "Vapor-Liquid-Liquid")) {
    // The liquid's volume fraction weights the liquid's viscosity.
    s.eq(g, "VQ_Eqn245", VISMX - (LF * RHO / RHOL * VISL + (1.0 - LF * RHO / RHOL) * VISG));
    if (s.Is(PROPUSER_LIQVISC, "No")) {
      if (s.Is(VALIDPHASES, "Vapor-Liquid-Liquid"))
        for (VQ_StringSetIter c(block); c.Next();) {
          const char* k = s.Value(c);
          s.eq(g, "VQ_Eqn246", X(k) - (BETA * X1(k) + (1 - BETA) * X2(k)));
        }
      if (s.Is(POLYMER_IN_FEED, "No")) viscosity("VQ_Eqn247", kMixedLiquidViscosity, Proc<VQProc_PVISC_LIQ>(0, ComponentList()), X, VISL);
    } else {
      s.eq(g, "VQ_Eqn248", userLiquid());
    }
    if (s.Is(PROPUSER_VAPVISC, "No")) viscosity("VQ_Eqn249", kPhaseVapourViscosity, Proc<VQProc_PVISC_VAP>(0, ComponentList()), Y, VISG);
    else fixedVapour("VQ_Eqn250", kPhaseVapourViscosityCopy);
  }
  // RE = 1273.1 FM / (HR_TO_S D0 VISMX): the factor is the double nearest 1/1273.1, as the
  // correction curve was fitted with it (not pi/4000).
  s.eq(g, "VQ_Eqn251", 0.0007854842510407667 * (RE * VISMX) - FM / (D0 * *HR_TO_S));
  s.call(g, "VQ_Eqn252", kViscosityCorrection, 1, Proc<VQProc_PVISCCORR>(0), [&](ProcedureArgs& a) {
    a.Argument(RE);
    a.Argument(KV);
  });
}

// Statements 254 to 278: a nitrogen purge mixed into the product, or the plain balances from
// feed to product; then the product port's availability, slip, molar volume and pressure.
void PSV::PurgeAndBalances(EquationSink& s) {
  const WVValue& block = relief::Components(s, *this);
  const int g = Group(254);
  if (s.Decide("N2 in the component list", InSet("N2", block)) && !s.Is(VALIDPHASES, "Liquid-Only")) {
    s.call(g, "VQ_Eqn254", kPurgePressure, 1, Proc<VQProc_PCOPY1>(0), [&](ProcedureArgs& a) {
      a.Argument(P_OUT);
      a.Argument(P_PURGE);
    });
    // Without reverse flow EPS keeps the feed's share alive at zero feed flow.
    if (ReverseFlow(s)) {
      s.eq(g, "VQ_Eqn255", OUT_P.F - (IN_F.F + F_PURGE));
    } else {
      s.eq(g, "VQ_Eqn256", OUT_P.F - (IN_F.F + *EPS + F_PURGE));
    }
    if (ReverseFlow(s)) {
      // The block's list with itself: every component of the block.
      for (VQ_StringSetIter c = Common(block, block); c.Next();) {
        const char* k = s.Value(c);
        s.eq(g, "VQ_Eqn257", OUT_P.F * Z_OUT(k) - (IN_F.F * Z(k) + F_PURGE * Z_PURGE(k)));
      }
    } else {
      for (VQ_StringSetIter c = Common(PortComponents(s, OUT_P), PortComponents(s, IN_F), block); c.Next();) {
        const char* k = s.Value(c);
        s.eq(g, "VQ_Eqn258", OUT_P.F * OUT_P.Z(k) - ((IN_F.F + *EPS) * IN_F.Z(k) + F_PURGE * Z_PURGE(k)));
      }
    }
    if (s.Is(FLASH_CALC, "Constant Entropy")) {
      if (ReverseFlow(s)) s.eq(g, "VQ_Eqn259", OUT_P.F * S_OUT - (IN_F.F * S_IN + F_PURGE * S_PURGE));
      else s.eq(g, "VQ_Eqn260", OUT_P.F * S_OUT - ((IN_F.F + *EPS) * S_IN + F_PURGE * S_PURGE));
    } else if (ReverseFlow(s)) {
      s.eq(g, "VQ_Eqn261", OUT_P.F * H_OUT - (IN_F.F * H + F_PURGE * H_PURGE));
    } else {
      s.eq(g, "VQ_Eqn262", OUT_P.F * OUT_P.H - ((IN_F.F + *EPS) * IN_F.H + F_PURGE * H_PURGE));
    }
    // Traces of every component; nitrogen is the remainder that VQ_Eqn265 leaves.
    for (VQ_StringSetIter c(block); c.Next();) {
      const char* k = s.Value(c);
      s.eq(g, "VQ_Eqn263", Z_TRACE(k) - 0.0001 * Z(k));
      if (WVValue::CompareCI(k, "N2") != 0)
        s.call(g, "VQ_Eqn264", kPurgeFraction, 1, Proc<VQProc_PCOPY1>(0), [&](ProcedureArgs& a) {
          a.Argument(Z_TRACE(k));
          a.Argument(Z_PURGE(k));
        });
    }
    s.eq(g, "VQ_Eqn265", -1.0 + kZ_PURGE.List(s, *this));
  } else if (s.Is(TRUECOMPS, "Yes")) {
    s.eq(g, "Flow_balance", IN_F.F - OUT_P.F * (1.0 - kGEN.List(s, *this)));
    for (VQ_StringSetIter c = Common(PortComponents(s, IN_F), block, block); c.Next();) {
      const char* k = s.Value(c);
      s.eq(g, "Component_balance", IN_F.F * IN_F.Z(k) - OUT_P.F * (Z_OUT(k) - GEN(k)));
    }
    if (s.Is(FLASH_CALC, "Constant Entropy")) s.eq(g, "Entropy_balance", OUT_P.F * S_OUT - IN_F.F * S_IN);
    else s.eq(g, "Enthapy_balance", IN_F.F * IN_F.H - OUT_P.F * H_OUT);  // the name as the host knows it
  } else {
    s.eq(g, "Flow_balance", OUT_P.F - IN_F.F);
    for (VQ_StringSetIter c(block); c.Next();) s.eq(g, "Component_balance", Z(s.Value(c)) - Z_OUT(s.Value(c)));
    if (s.Is(FLASH_CALC, "Constant Entropy")) s.eq(g, "Entropy_balance", S_OUT - S_IN);
    else s.eq(g, "Enthapy_balance", H - H_OUT);
  }

  s.eq(Group(274), "Availability", OUT_P.AV - IN_F.AV);
  if (ReverseFlow(s)) s.eq(Group(275), "VQ_Eqn275", OUT_P.AVREV - IN_F.AVREV);
  s.eq(Group(276), "Slip_eq", -1.0 + OUT_P.SLIP);
  s.eq(Group(277), "Molar_density", -1.0 + OUT_P.V * RHO_O);
  s.eq(Group(278), "PressureDrop", OUT_P.P + (P_DROP - IN_F.P));
}

// Statements 279 to 312: the stagnation state at the valve inlet. P0 equals P, or follows from P
// and the flux referred to the inlet pipe: isentropic ideal gas, incompressible liquid, the
// two-phase shortcut, or the equilibrium variant FHEMS_STAG integrating from P0 down to P.
void PSV::StagnationState(EquationSink& s) {
  const int g = Group(279);
  // The throat's flux referred to the inlet pipe.
  auto inletFlux = [&] { return FLUXABS * CD * sq(D0 / DF); };
  // The dynamic pressure with the mean of the inlet and stagnation mass densities.
  auto dynamicPressure = [&] {
    return P0 - (P + 0.5 * sq(inletFlux()) / (0.5 * (MW * (RHO + RHOS))) * *UCF8);
  };
  if (s.Is(INLETSTAGPRESSURE, "Yes")) {
    s.eq(g, "InletPressure", P0 - P);
    s.eq(g, "VQ_Eqn280", H - H0);
    s.eq(g, "VQ_Eqn281", T - T0);
  } else if (s.Is(VALIDPHASES, "Vapor-Only")) {
    const WVValue& block = relief::Components(s, *this);
    s.call(g, "VapHeatCapConP", kVapourCp, 1, Proc<VQProc_PCP_MOL_VAP>(0, ComponentList()), [&](ProcedureArgs& a) {
      relief::StateInputs(a, T0, P0, Z, block);
      a.Argument(CP_V);
    });
    s.call(g, "VapHeatCapConV", kVapourCv, 1, Proc<VQProc_PCV_MOL_VAP>(0, ComponentList()), [&](ProcedureArgs& a) {
      relief::StateInputs(a, T0, P0, Z, block);
      a.Argument(CV_V);
    });
    s.eq(g, "VQ_Eqn284", GM1 - (-1.0 + K) / K);
    s.eq(g, "VQ_Eqn285", K - Max(1.00001, CP_V / CV_V));
    s.eq(g, "VQ_Eqn286", A - sq(inletFlux()) * (1 / (RHO * MW)) * GM1);
    s.eq(g, "VQ_Eqn287", B - 2 * pow(P / *UCF8, 1 / K));
    s.eq(g, "VQ_Eqn288", C - pow(P / *UCF8, (-1.0 + K) / K));
    s.eq(g, "StagPressure", P0 / *UCF8 - pow(A / B + C, 1 / GM1));
  } else if (s.Is(VALIDPHASES, "Liquid-Only")) {
    s.eq(g, "StagPressure", dynamicPressure());
  } else if (s.Is(VALIDPHASES, "Vapor-Liquid") || s.Is(VALIDPHASES, "Vapor-Liquid-Liquid")) {
    if (s.Is(STAGCALC, "Ideal HEM (Simpson)")) {
      StagnationVariantTies(s);
      s.eq(g, "VQ_Eqn309", FIN - inletFlux());
    } else {
      if (s.Is(VALIDPHASES, "Vapor-Liquid"))
        s.eq(g, "Molardensityin", R(1.0) - RHOS * (LFS / RHOLS + VFS / RHOVS));
      else if (s.Is(VALIDPHASES, "Vapor-Liquid-Liquid"))
        s.eq(g, "Molardensityin", R(1.0) - RHOS * (LF1S / RHOL1S + LF2S / RHOL2S + VFS / RHOVS));
      s.eq(g, "StagPressure", dynamicPressure());
    }
  }
}

// Statements 291 to 308: the ties to the stagnation variant. The rows over its component list
// address element 1 directly: when the options give the array no element (an INLETSTAGPRESSURE
// that is neither "Yes" nor "No"), the pass fails naming it instead of tying nothing.
void PSV::StagnationVariantTies(EquationSink& s) {
  const int g = Group(291);
  VQ_PSV_HEMS* found = s.Element(FHEMS_STAG, 1);
  if (!found) return;
  VQ_PSV_HEMS& stag = *found;
  const WVValue& block = relief::Components(s, *this);
  const WVValue& variant = relief::Components(s, stag);
  // Each once-for-i row tests the condition by which the assignments size FHEMS_STAG.
  auto once = [&](const char* name, auto&& tie) {
    const bool holds = s.Is(INLETSTAGPRESSURE, "No") && s.Is(STAGCALC, "Ideal HEM (Simpson)") &&
                       (s.Is(VALIDPHASES, "Vapor-Liquid") || s.Is(VALIDPHASES, "Vapor-Liquid-Liquid"));
    for (int i : OneTo(holds)) s.eq(g, name, tie(FHEMS_STAG(i)));
  };
  if (s.Is(TRUECOMPS, "Yes")) {
    for (VQ_StringSetIter c = Common(variant, block); c.Next();)
      s.eq(g, "VQ_Eqn291", stag.GENVC(s.Value(c)) - GENVCS(s.Value(c)));
    once("VQ_Eqn292", [&](VQ_PSV_HEMS& e) { return e.S_IN * FTVCS - IN_F.F * S_IN; });
    s.eq(g, "VQ_Eqn293", IN_F.F - FTVCS * (1.0 - kGENVCS.List(s, *this)));
    for (VQ_StringSetIter c = Common(PortComponents(s, IN_F), variant, block); c.Next();) {
      const char* k = s.Value(c);
      s.eq(g, "VQ_Eqn294", IN_F.F * IN_F.Z(k) - FTVCS * (stag.Z(k) - GENVCS(k)));
    }
    once("VQ_Eqn295", [&](VQ_PSV_HEMS& e) { return e.FIN - IN_F.F; });
    once("VQ_Eqn296", [&](VQ_PSV_HEMS& e) { return e.S_INO - S_IN; });
    for (VQ_StringSetIter c = Common(variant, block); c.Next();)
      s.eq(g, "VQ_Eqn297", stag.ZIN(s.Value(c)) - Z(s.Value(c)));
  } else {
    for (VQ_StringSetIter c = Common(variant, block); c.Next();)
      s.eq(g, "VQ_Eqn298", stag.Z(s.Value(c)) - Z(s.Value(c)));
    once("VQ_Eqn299", [&](VQ_PSV_HEMS& e) { return e.S_IN - S_IN; });
  }
  once("VQ_Eqn300", [&](VQ_PSV_HEMS& e) { return e.VFACTOR - VFACTOR; });
  if (s.Is(VALIDPHASES, "Vapor-Liquid")) {
    once("VQ_Eqn301", [&](VQ_PSV_HEMS& e) { return e.LFACTOR - LFACTOR; });
  } else if (s.Is(VALIDPHASES, "Vapor-Liquid-Liquid")) {
    once("VQ_Eqn302", [&](VQ_PSV_HEMS& e) { return e.L1FACTOR - L1FACTOR; });
    once("VQ_Eqn303", [&](VQ_PSV_HEMS& e) { return e.L2FACTOR - L2FACTOR; });
  }
  once("VQ_Eqn304", [&](VQ_PSV_HEMS& e) { return e.MW - MW; });
  once("VQ_Eqn305", [&](VQ_PSV_HEMS& e) { return e.P - P0; });
  once("VQ_Eqn306", [&](VQ_PSV_HEMS& e) { return e.POUT - P; });
  once("VQ_Eqn307", [&](VQ_PSV_HEMS& e) { return e.INTEGRATION_POINTS - INTEGRATION_POINTS; });
  once("VQ_Eqn308", [&](VQ_PSV_HEMS& e) { return e.FLUX - FIN; });
}

// Statements 313 to 320: the exit pressure ratio, and the absolute pressure drop and flux. With
// reverse flow their signs follow the flow direction at run time ("VQ_If48"); otherwise the drop
// is held within DPMIN and DPMAX.
void PSV::ExitRatioAndDirection(EquationSink& s) {
  // Only the ratio without reverse flow is capped at 1.
  if (ReverseFlow(s)) s.eq(Group(313), "VQ_Eqn313", ETA_A - P_OUT / P0);
  else s.eq(Group(314), "VQ_Eqn314", ETA_A - Min(OUT_P.P / P0, 1.0));
  const int g = Group(315);
  if (ReverseFlow(s)) {
    s.If("VQ_If48", Cmp(EOP_GE, IN_F.P, OUT_P.P));
    s.eq(g, "VQ_Eqn315", P_DROP - P_DROPABS);
    s.eq(g, "VQ_Eqn316", FLUX - FLUXABS);
    s.Else();
    s.eq(g, "VQ_Eqn317", P_DROP + P_DROPABS);
    s.eq(g, "VQ_Eqn318", FLUX + FLUXABS);
    s.EndIf();
  } else {
    s.call(g, "VQ_Eqn319", kPressureDropLimit, 0, Proc<VQProc_PLIMIT>(0), [&](ProcedureArgs& a) {
      a.Argument(P_DROP);
      a.Argument(*DPMIN);
      a.Argument(*DPMAX);
      a.Argument(P_DROPABS);
    });
    s.eq(g, "VQ_Eqn320", FLUX - FLUXABS);
  }
}

void PSV::PortsAndBalances(EquationSink& s) {
  PortTies(s);
  MixtureProperties(s);
  ViscosityCorrection(s);
  PurgeAndBalances(s);
  StagnationState(s);
  ExitRatioAndDirection(s);
}
