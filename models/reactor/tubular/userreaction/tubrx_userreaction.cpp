/*
 * Calls the user rate routine that the flash option and the phase text select, and turns its rates
 * per unit length into rates per unit volume. AssignValues sizes the work vectors first, then sets
 * the element's defaults and the integer codes the routine receives. Eqns looks the routine up in
 * a table of call sites, UserRoutine hands over the arguments by position, and one equation for
 * each component converts the result.
 */
#include "tubrx_userreaction.h"

#include <stdexcept>
#include <string>

VQ_INSTANTIATE_ARRAY(VQ_ARRAY_S<VQ_REACTION>)

using UR = VQ_TUBRX_USERREACTION;

namespace {
// The four tubular rate routines a site may name.
constexpr auto Routine = kinetics::UserRoutine<VQProc_PTBXUSR, VQProc_PTBXUSR1, VQProc_PTBXUSR2, VQProc_PTBXUSR3>;

// The scalars that open the flash routine's arguments; the others take IVALIDPHASES and
// PROPCALC after RXID.
constexpr const char* kHead[] = {"BLOCKID", "RXID",    "NCTYPE",   "NTUBE", "TL", "EL", "XCURR",
                                 "DIAM",    "VOIDAGE", "RHOM_CAT", "TCOOL", "T",  "P"};

// The cast gives null both for an unknown name and for a child of another type, so a wrong entry
// in kHead throws with its name when the call's arguments are gathered.
VQ_VarParam& Scalar(UR& m, const char* name) {
  auto* v = dynamic_cast<VQ_VarParam*>(m.Child(name));
  if (!v) throw std::logic_error(std::string("the tubular user reaction has no scalar ") + name);
  return *v;
}

struct CoolingCode {
  const char* text;
  int code;
};
constexpr CoolingCode kCoolingCodes[] = {
    {"T-Spec", 1}, {"Adiabatic", 2}, {"Co-Cool", 3}, {"Counter-Cool", 4}, {"TCool-Spec", 8}};
}  // namespace

void UR::AssignValues(Assigner& A) {
  A.val(1, *PI, 3.141593);
  A.val(2, *T_MAX, 9726.85);
  A.val(3, *T_MIN, -253.15);
  A.val(4, *UCF1, 3600.0);
  // Sizing comes first because the second step specifies the work vectors, whose extent must be
  // settled by then. Within that step Codes follows ElementData, since it reads the VALIDPHASES
  // set there.
  A.TwoPass([&] { kinetics::SizeWorkVectors(A, *this, 5); },
      [&] {
        ElementData(A);
        Codes(A);
      });
}

void UR::ElementData(Assigner& A) {
  A.val(9, UOM, 1);
  A.val(10, REACTIONS, VQ_IntSetValue(1, NR.v()));
  A.val(11, VALIDPHASES.VALUE(), "Vapor-Only");
  kinetics::SpecifyWorkVectors(A, *this, 12, VQ_SPEC_FREE, VQ_SPEC_FIXED);
  A.val(16, T.UPPER(), (*T_MAX).v());
  A.val(17, T.LOWER(), (*T_MIN).v());
  kinetics::FixedCoefficients(A, *this, 18);
  A.val(20, PROPCALC, 1);
  A.val(21, XCURR, 0);
  A.spec(22, TCOOL, VQ_SPEC_FREE);
  A.val(23, TCOOL, 25);
}

void UR::Codes(Assigner& A) {
  for (int k = 0; k < static_cast<int>(std::size(kCoolingCodes)); ++k)
    if (SameText(CTYPE.v(), kCoolingCodes[k].text)) {
      // The statement number follows the place in the table, not the code: TCool-Spec has k = 4,
      // so statement 28 assigns code 8. A sixth entry would take 29, the number phase code 1 uses
      // below. A text found nowhere in the table leaves NCTYPE as it was.
      A.val(24 + k, NCTYPE, kCoolingCodes[k].code);
      break;
    }
  // The phase code of the routine the options choose, from the same table as the call: statement
  // 28 + code, so every phase text that has a routine passes its code too.
  if (!DOFLASH.v())
    if (const auto* site = vq_sites::FindUserRate(vq_sites::kTubularRates, false, VALIDPHASES.v()))
      A.val(28 + site->phaseCode, IVALIDPHASES, site->phaseCode);
}

void UR::UserRoutine(EquationSink& s, const vq_sites::UserRateSite& site) {
  const WVValue& components = s.Value(static_cast<VQ_STRINGSET&>(ComponentList()));
  if (!kinetics::HasComponents(s, components)) return;
  const bool flash = site.phaseCode == 0;
  // The order of the arguments is the routine's interface. Without flash two more follow RXID, so
  // NCTYPE is the fifth argument there but the third with flash.
  s.call(1, site.name, site.id, 0, Routine(site.make, ComponentList()), [&](ProcedureArgs& a) {
    for (const char* h : kHead) {
      a.Argument(Scalar(*this, h));
      if (!flash && std::string(h) == "RXID") {
        a.Argument(IVALIDPHASES);
        a.Argument(PROPCALC);
      }
    }
    kinetics::ComponentVector(a, components, Z);
    // A row may leave composition slots null, and these add no argument.
    for (const char* x : site.compositions)
      if (x) kinetics::ComponentVector(a, components, dynamic_cast<VQ_ARRAY_S<VQ_MOLEFRACTION>&>(*Child(x)));
    a.Argument(F);
    kinetics::CoefficientMatrix(a, components, s.Value(REACTIONS), COEF);
    kinetics::WorkVector(s, a, NBINT, VQ_DBLKINT_SET1, DBLKINT);
    kinetics::WorkVector(s, a, NBREL, VQ_DBLKREAL_SET1, DBLKREAL);
    a.Argument(INTWORK);
    a.Argument(RELWORK);
    a.Argument(USERV);
    kinetics::WorkVector(s, a, NINT, VQ_DRINT_SET1, DRINT);
    kinetics::WorkVector(s, a, NREL, VQ_DRREAL_SET1, DRREAL);
    VQ_VarParam* const ending[] = {&INTWRK, &RELWRK, &NRTY, &BETA, &VF, &LF, &VV, &VL, &UOM};
    for (VQ_VarParam* e : ending)
      a.Argument(*e);
    kinetics::ComponentVector(a, components, RATE_L);
  });
}

void UR::Eqns(EquationSink& s) {
  // Outside the phase texts that have a routine no rate is called for: RATE_L is left to the holder.
  const bool flash = s.Decide("DOFLASH", s.Value(DOFLASH));
  const auto* row = vq_sites::FindUserRate(vq_sites::kTubularRates, flash, s.Value(VALIDPHASES));
  if (const auto* site = kinetics::ChosenRate(s, vq_sites::kTubularRates, row, "the tubular rate routine"))
    UserRoutine(s, *site);
  for (VQ_StringSetIter c(s.Value(static_cast<VQ_STRINGSET&>(ComponentList()))); c.Next();) {
    const char* i = s.Value(c);
    // Divides by the open area of all tubes, NTUBE x PI x DIAM^2 / 4. With DIAM 0.05 and NTUBE 100
    // the area is 0.196, so a RATE_L of 1 gives a RATE of about 5.09.
    s.eq(2, "VQ_Eqn7", RATE(i) - (R(4.0) * RATE_L(i)) / ((*PI * DIAM) * (DIAM * NTUBE)));
  }
}
