/*
 * Passes a reactor's state to a user-written rate routine as a long positional argument list and
 * builds the heat duty from the component rates that come back. AssignValues first sizes the work
 * vectors, then sets defaults and fixed specifications over the sets those sizes give. Eqns lets
 * ReactorKind choose one routine by MODTYPE, and UserRoutine assembles its arguments, with Tail
 * supplying the stretch that the reactor kinds share. HeatBlock then ties RATE to the reaction
 * rates, the heats of reaction and QTOT.
 */
#include "userreaction.h"

VQ_INSTANTIATE_ARRAY(VQ_ARRAY_I<VQ_USERREACTION>)

using UR = VQ_USERREACTION;

namespace {
// A function rather than a stored set, because the static sums below belong to no model and must
// ask the one they are given.
VQ_Set& Reactions(UR& m) { return m.REACTIONS; }

// The tank routines have no id here; theirs comes from the chosen call site row.
constexpr int kTubeId = 239477792, kStageId = 239472048, kUserLiquidHeatId = 239641536, kUserVapourHeatId = 239641600;

// The scalars that open each routine's arguments, before the compositions.
constexpr const char* kTankHead[] = {"BLOCKID", "RXID", "V", "V_REAC_FR", "T", "P"};
// Used when DOFLASH is false: the phase code and PROPCALC go in ahead of the volume. The order is
// the routine's argument order, so entries cannot be rearranged freely.
constexpr const char* kTankPhasesHead[] = {"BLOCKID", "RXID", "IVALIDPHASES", "PROPCALC", "V", "V_REAC_FR", "T", "P"};
constexpr const char* kTubeHead[] = {"BLOCKID", "RXID",    "NCTYPE",   "NTUBE", "L", "EL", "XCURR",
                                     "DIAM",    "VOIDAGE", "RHOM_CAT", "TCOOL", "T", "P"};
constexpr const char* kStageHead[] = {"STAGENUMBER", "BLOCKID", "RXID", "V", "T", "P"};

// The stirred tank's four rate routines a site may name.
constexpr auto TankRoutine = kinetics::UserRoutine<VQProc_PRKUSR, VQProc_PRKUSR1, VQProc_PRKUSR2, VQProc_PRKUSR3>;

// Looks a member up by its text name. The compiler cannot check the names in the heads above, so a
// child that is not a scalar throws here while the arguments are being built.
VQ_VarParam& Scalar(UR& m, const char* name) {
  auto* v = dynamic_cast<VQ_VarParam*>(m.Child(name));
  if (!v) throw std::logic_error(std::string("the user kinetics has no scalar ") + name);
  return *v;
}

// The holdup on the basis chosen: 1 a volume, 2 a mass, 3 moles, each scaled by its ratio.
template <class Moles, class Density>
void Holdup(EquationSink& s, VQ_HOLDUPBASIS_USERREACTION& basis, VQ_REALVARIABLE& holdup, VQ_External<Moles>& moles,
            VQ_External<Density>& density, VQ_External<VQ_MOLWEIGHT>& weight, VQ_RATIO_& ratio,
            const char* const (&names)[3]) {
  const int b = s.Value(basis);
  if (s.Decide(basis.Name().c_str(), b == 1)) {
    // With 10 moles, a density of 20 and a ratio of 1 the holdup is 0.5. If either external is not
    // linked, no equation is written for the holdup.
    if (s.Linked(moles) && s.Linked(density)) s.eq(1, names[0], holdup - *moles / *density * ratio);
  } else if (s.Decide(basis.Name().c_str(), b == 2)) {
    // The same 10 moles with a molecular weight of 18 give 180.
    if (s.Linked(moles) && s.Linked(weight)) s.eq(1, names[1], holdup - *moles * *weight * ratio);
  } else if (s.Decide(basis.Name().c_str(), b == 3)) {
    if (s.Linked(moles)) s.eq(1, names[2], holdup - *moles * ratio);
  }
}

// Names and ids are matched by position, liquid before vapour. Equations 17, 25 and 26 are absent
// because HeatBlock writes them itself.
const kinetics::HeatNames kUserHeats{
    "VQ_Eqn18", kUserLiquidHeatId, "VQ_Eqn19", kUserVapourHeatId,
    "VQ_Eqn20", "VQ_Eqn21", "VQ_Eqn22", "VQ_Eqn23", "VQ_Eqn24"};
}  // namespace

// Each reaction contributes its heat times its rate: heats of -50 and 20 with rates of 2 and 1
// give -80.
const UR::Sum UR::kDuty{Reactions, [](UR& m, int r) -> VQ_REALVARIABLE& { return m.QH(r); },
                        [](UR& m, int r) -> VQ_REALVARIABLE& { return m.RATEU(r); }};
const UR::ComponentSum UR::kRates{kinetics::Components<UR>, [](UR& m, const char* c) -> VQ_REALVARIABLE& { return m.RATE(c); }};

double UR::Sigma239641056(VQ_IntegerSetIter& r) { return kinetics::kVapourHeat<VQ_USERREACTION>.Value(*this, r.v()); }
double UR::Sigma239641376(VQ_IntegerSetIter& r) { return kinetics::kLiquidHeat<VQ_USERREACTION>.Value(*this, r.v()); }
double UR::Sigma239641736() { return kDuty.Value(*this); }
// The iterator is ignored, since the total over the components is the same for every reaction.
double UR::Sigma240251904(VQ_IntegerSetIter&) { return kRates.Value(*this); }

void UR::AssignValues(Assigner& A) {
  A.val(1, *P_STD, 1.01325);
  A.val(2, *T_MAX, 9726.85);
  A.val(3, *T_MIN, -253.15);
  A.val(4, *T_STD, 15.55561);
  A.val(5, *UCF1, 3600.0);
  // The first number of an assignment is its statement number. Sizing starts at 6 and the next
  // statement is 10, which leaves 6 to 9 for the four work vectors. Sizes come first because the
  // later statements walk the index sets that depend on them.
  A.TwoPass([&] { kinetics::SizeWorkVectors(A, *this, 6); },
      [&] {
        WorkAndReactorData(A);
        PhaseAndHeats(A);
      });
}

void UR::WorkAndReactorData(Assigner& A) {
  A.val(10, UOM, 1);
  // With NR equal to 3 the set is 1, 2, 3. The reaction loops below run over it, so it has to be
  // set before them.
  A.val(11, REACTIONS, VQ_IntSetValue(1, NR.v()));
  A.val(12, BLOCKID.VALUE(), "Block_ID");
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(13, USERHOR(r.v()).VALUE(), "No");
  A.val(14, STAGENUMBER, 1);
  // The work vectors over what their index sets hold.
  kinetics::SpecifyWorkVectors(A, *this, 15, VQ_SPEC_FIXED, VQ_SPEC_FIXED);
  // The limits come from the globals set in statements 2 and 3; in kelvin they are 10000 and 20.
  A.val(19, T.UPPER(), (*T_MAX).v());
  A.val(20, T.LOWER(), (*T_MIN).v());
  const WVValue& components = static_cast<VQ_STRINGSET&>(ComponentList()).v();
  for (VQ_StringSetIter c(components); c.Next();)
    for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.spec(21, COEF(c.v(), r.v()), VQ_SPEC_FIXED);
  // A zero default means that only the components taking part in a reaction need a coefficient
  // entered.
  for (VQ_StringSetIter c(components); c.Next();)
    for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(22, COEF(c.v(), r.v()), 0.0);
  A.val(23, PROPCALC, 1);
  A.val(24, V_REAC_FR, 1);
  A.spec(25, VOIDAGE, VQ_SPEC_FIXED);
  A.val(26, VOIDAGE, 0.01);
  A.spec(27, RHOM_CAT, VQ_SPEC_FIXED);
  A.val(28, RHOM_CAT, 1000);
  A.spec(29, TCOOL, VQ_SPEC_FIXED);
  A.val(30, TCOOL, 25);
  A.spec(31, DISTR_TIMLIQ, VQ_SPEC_FIXED);
  A.spec(32, DISTR_TIMVAP, VQ_SPEC_FIXED);
  A.spec(33, VAPHOLDRAT, VQ_SPEC_FIXED);
  // A ratio of 1 leaves the holdup equations unscaled.
  A.val(34, VAPHOLDRAT, 1.0);
  A.spec(35, LIQHOLDRAT, VQ_SPEC_FIXED);
  A.val(36, LIQHOLDRAT, 1.0);
}

void UR::PhaseAndHeats(Assigner& A) {
  // Set ahead of the test at the end of this method, which reads it.
  A.val(37, ISEXPORTEDSSMODEL.VALUE(), "No");
  A.val(38, KBASE, kinetics::KBase(*this));
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.spec(39, QHR(r.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(40, QHR(r.v()), 0);
  // The phase code of the tank routine that reads it: statement 40 + code.
  if (WVValue::CompareCI(MODTYPE.v(), "TNKRX") == 0 && !DOFLASH.v())
    if (const auto* site = vq_sites::FindUserRate(vq_sites::kStirredTankRates, false, VALIDPHASES.v()))
      A.val(40 + site->phaseCode, IVALIDPHASES, site->phaseCode);
  // Starting at 46 keeps statements 41 to 45 free for the phase code assignment above, whose
  // number is 40 plus the code.
  if (WVValue::CompareCI(ISEXPORTEDSSMODEL.v(), "No") == 0) kinetics::HeatSpecifications(A, *this, 46);
}

// Adds the arguments common to the tank, tube and stage routines. They are matched by position, so
// moving one line shifts the meaning of those after it for all three kinds.
void UR::Tail(EquationSink& s, ProcedureArgs& a) {
  const WVValue& components = s.Value(static_cast<VQ_STRINGSET&>(ComponentList()));
  const WVValue& reactions = s.Value(REACTIONS);
  a.Argument(F);
  kinetics::CoefficientMatrix(a, components, reactions, COEF);
  // Block vectors go before reaction vectors, and integers before reals within each pair.
  kinetics::WorkVector(s, a, NBINT, VQ_DBLKINT_SET1, DBLKINT);
  kinetics::WorkVector(s, a, NBREL, VQ_DBLKREAL_SET1, DBLKREAL);
  a.Argument(INTWORK);
  a.Argument(RELWORK);
  a.Argument(USERV);
  kinetics::WorkVector(s, a, NINT, VQ_DRINT_SET1, DRINT);
  kinetics::WorkVector(s, a, NREL, VQ_DRREAL_SET1, DRREAL);
  a.Argument(INTWRK);
  a.Argument(RELWRK);
  a.Argument(NRTY);
  a.Argument(BETA);
  // VF precedes LF here, the reverse of their order in the member table.
  a.Argument(VF);
  a.Argument(LF);
}

void UR::UserRoutine(EquationSink& s, const char* name, int id, const ProcedureMaker& maker,
                     std::span<const char* const> head, std::span<const char* const> compositions, bool stage) {
  const WVValue& components = s.Value(static_cast<VQ_STRINGSET&>(ComponentList()));
  // Without components there are no compositions or rates to pass, so no call is written.
  if (!kinetics::HasComponents(s, components)) return;
  s.call(1, name, id, 0, maker, [&](ProcedureArgs& a) {
    for (const char* h : head) a.Argument(Scalar(*this, h));
    kinetics::ComponentVector(a, components, Z);
    // Null entries are skipped, so a site row can leave slots unused. The tube and the stage pass
    // an empty list and send Z alone.
    for (const char* x : compositions)
      if (x) kinetics::ComponentVector(a, components, dynamic_cast<VQ_ARRAY_S<VQ_MOLEFRACTION>&>(*Child(x)));
    Tail(s, a);
    VQ_VarParam* const stageEnding[] = {&DISTI_IHLBAS, &DISTI_IHVBAS, &DISTR_HLDLIQ, &DISTR_HLDVAP, &DISTR_TIMLIQ, &DISTR_TIMVAP};
    VQ_VarParam* const reactorEnding[] = {&VV, &VL, &UOM};
    // The two endings are arrays of different lengths, so both are turned into spans to give the
    // conditional one type.
    for (VQ_VarParam* e : stage ? std::span<VQ_VarParam* const>(stageEnding) : std::span<VQ_VarParam* const>(reactorEnding))
      a.Argument(*e);
    // RATE closes the list as the routine's result, after the inputs.
    kinetics::ComponentVector(a, components, RATE);
  });
}

void UR::ReactorKind(EquationSink& s) {
  if (s.Is(MODTYPE, "TNKRX")) {
    const bool flash = s.Decide("DOFLASH", s.Value(DOFLASH));
    // The row is picked by the flash choice and the valid phases together. The result may be null,
    // in which case no tank routine is called.
    const auto* row = vq_sites::FindUserRate(vq_sites::kStirredTankRates, flash, s.Value(VALIDPHASES));
    const auto* site = kinetics::ChosenRate(s, vq_sites::kStirredTankRates, row, "the stirred tank's rate routine");
    if (site)
      UserRoutine(s, site->name, site->id, TankRoutine(site->make, ComponentList()),
                  flash ? std::span<const char* const>(kTankHead) : std::span<const char* const>(kTankPhasesHead),
                  site->compositions, false);
  } else if (s.Is(MODTYPE, "TUBRX")) {
    // The whole tube is treated as one element starting at the inlet: with L at 3, EL is 3 and
    // XCURR is 0.
    s.eq(1, "VQ_Eqn7", EL - L);
    s.eq(1, "VQ_Eqn8", Zero(XCURR));
    UserRoutine(s, "VQ_Eqn9", kTubeId, Proc<VQProc_PTBXUSR>(vq_sites::kUserRateMode, ComponentList()), kTubeHead, {}, false);
  } else if (s.Is(MODTYPE, "TOWRIG")) {
    UserRoutine(s, "VQ_Eqn10", kStageId, Proc<VQProc_PTWGKUSER>(vq_sites::kUserRateMode, ComponentList()), kStageHead, {}, true);
    static const char* const kLiquid[] = {"VQ_Eqn11", "VQ_Eqn12", "VQ_Eqn13"};
    static const char* const kVapour[] = {"VQ_Eqn14", "VQ_Eqn15", "VQ_Eqn16"};
    // Each phase gets at most one of its three named equations, according to its basis. The
    // resulting holdups are among the stage routine's closing arguments.
    Holdup(s, DISTI_IHLBAS, DISTR_HLDLIQ, ML, RHOL, MWL, LIQHOLDRAT, kLiquid);
    Holdup(s, DISTI_IHVBAS, DISTR_HLDVAP, MV, RHOV, MWV, VAPHOLDRAT, kVapour);
  }
}

// Every reaction's rate is the sum of the component rates; an exported steady-state model has
// no duty from its heats of reaction.
void UR::HeatBlock(EquationSink& s) {
  if (!s.Is(ISEXPORTEDSSMODEL, "No")) {
    // QTOT still gets an equation so that it stays determined, and the return skips the reaction
    // rates and heats.
    s.eq(2, "VQ_Eqn26", Zero(QTOT));
    return;
  }
  // Each reaction receives the full sum, not a share: component rates of -3 and 1 give -2 for
  // every reaction.
  for (VQ_IntegerSetIter r(s.Value(REACTIONS)); r.Next();) s.eq(2, "VQ_Eqn17", RATEU(s.Value(r)) - kRates.List(s, *this));
  kinetics::HeatsOfReaction(s, *this, 2, kUserHeats);
  // Uses the QH values from the heat equations and the RATEU values set above.
  s.eq(2, "VQ_Eqn25", QTOT - kDuty.List(s, *this));
}

// The heat equations depend on RATE, which the routine called in ReactorKind returns.
void UR::Eqns(EquationSink& s) {
  ReactorKind(s);
  HeatBlock(s);
}
