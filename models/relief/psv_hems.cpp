#include "psv_hems.h"

using relief::Flash;

void VQ_PSV_HEMS::AssignValues(Assigner& A) {
  relief::TwoPhaseGlobals(A, *this);
  A.TwoPass([&] { relief::ThroatFlashSets(A, 9, *this); },
            [&] {
              const WVValue& components = relief::Components(*this);
              relief::UnitFactors(A, 12, *this);
              relief::EvenComposition(A, 15, Z, components);
              A.val(16, G2.LOWER(), 0);
              A.val(17, GC.LOWER(), 0);
              relief::TemperatureBounds(A, 18, TA, *this);
              A.val(20, TRUECOMPS, "No");
              for (VQ_StringSetIter c(components); c.Next();) A.val(21, GENVC(c.v()), 0.0);
              relief::EvenComposition(A, 22, ZIN, components);
              relief::FitHolderOptions(A, 23, *this);
            });
}

// Statements 1 to 19: the flash at the vena contracta pressure PVC and S_IN, one of three by the
// options, each statement in a group of its own.
void VQ_PSV_HEMS::FlashTies(EquationSink& s) {
  auto is = [&](const VQ_STRINGPARAMETER& option, const char* text) { return s.Is(option, text); };
  const WVValue& components = relief::Components(s, *this);
  for (int i : OneTo(relief::FlashElements(*this, Flash::TwoPhase, is))) {
    VQ_PROPS_FLASH2_ENTR& e = ENTR_A2(i);
    PropertyTies(s, relief::Components(s, e), components, 1, 1)(e.Temperature(), TA)(e.Pressure(), PVC)(
        e.Composition(), Z)(e.VapourFraction(), VFA)(e.VapourWeight(), MWVA)(e.MolarEntropy(), S_IN);
  }
  // The electrolyte flash's throat state is its mixture: its fractions ZT, not its feed's.
  for (int i : OneTo(relief::FlashElements(*this, Flash::Electrolyte, is))) {
    VQ_PROPS_EFLASH& e = ENTR_EA2(i);
    PropertyTies(s, relief::Components(s, e), components, 7, 7)(e.Temperature(), TA)(e.Pressure(), PVC)(e.ZT, Z)(
        e.VapourFraction(), VFA)(e.VapourWeight(), MWVA)(e.MolarEntropy(), S_IN)(e.GenerationRate(), GENVC);
  }
  for (int i : OneTo(relief::FlashElements(*this, Flash::ThreePhase, is))) {
    VQ_PROPS_FLASH3_ENTR& e = ENTR_A3(i);
    PropertyTies(s, relief::Components(s, e), components, 14, 14)(e.Temperature(), TA)(e.Pressure(), PVC)(
        e.Composition(), Z)(e.VapourFraction(), VFA)(e.VapourWeight(), MWVA)(e.MolarEntropy(), S_IN);
  }
}

// Statements 20 to 35: the fit's results, the inlet state handed to it, its phase factors.
void VQ_PSV_HEMS::FitTies(EquationSink& s) {
  relief::FitResults(s, *this, 20, 20, P1);
  relief::FitInlet(s, *this, 24, 24);
  PropertyTies(s, relief::Components(s, FIT_SPECVOL), relief::Components(s, *this), 25, 29)(FIT_SPECVOL.VFACTOR, VFACTOR)(
      FIT_SPECVOL.MW, MW)(FIT_SPECVOL.P, P)(FIT_SPECVOL.POUT, POUT);
  relief::FitPhaseFactors(s, *this, 29, 33);
}

void VQ_PSV_HEMS::Eqns(EquationSink& s) {
  FlashTies(s);
  FitTies(s);
  // The flux, the vena contracta pressure and the critical flag by the integration from the
  // inlet over the fitted specific volume.
  s.call(30, "simp_int_call", 242864168, 0, Proc<VQProc_PSIMPSON_INTEGRATION>(0), [&](ProcedureArgs& a) {
    a.Argument(P);
    a.Argument(P1);
    a.Argument(POUT);
    a.Argument(V_A);
    a.Argument(SIM_ALPHA);
    a.Argument(SIM_BETA);
    a.Argument(INTEGRATION_POINTS);
    a.Argument(FLUX);
    a.Argument(PVC);
    a.Argument(CRITICAL_FLOW);
  });
  s.eq(31, "VQ_Eqn37", X0A - VFA * MWVA / MW);
  relief::FitPolymerTies(s, *this, 32, 38);
}
