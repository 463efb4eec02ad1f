// Statements 72 to 113, which hold in both modes: molecular weights, charge, vessel size and
// level, vapour pressures, swelling, initiator data, and the coupling of the side reactions.
#include "pvc_calls.h"
#include "pvc_sums.h"

namespace vq_pvc {
namespace {

// What an initiator's data need where its type names none of them: the type, one of its valid values.
std::string TypeNeeds(const VQ_VALIDSTRING& type) {
  // The text takes one of three forms: no valid values suggests Custom, up to 12 are listed in
  // full, and a longer list is cut. With 15 values, 12 are quoted, then "and 3 more", and the
  // first value serves as the example setting.
  const std::vector<std::string> valid = type.ValidValues().Texts();
  if (valid.empty()) return "it needs a type (" + type.Path() + "=Custom)";
  std::string values;
  constexpr std::size_t kShown = 12;
  for (std::size_t k = 0; k < valid.size() && k < kShown; ++k) values += (k ? ", \"" : "\"") + valid[k] + "\"";
  if (valid.size() > kShown) values += " and " + std::to_string(valid.size() - kShown) + " more";
  return type.Path() + " names no type: " + (valid.size() == 1 ? "its valid value is " : "its valid values are ") +
         values + " (" + type.Path() + "=" + valid.front() + ")";
}

// The element of a preset table named by an option's exact text; one that names none fails the
// pass naming it, and the statement is left out.
template <class Table>
void VesselPreset(EquationSink& s, int number, VQ_VarParam& x, Table& table, const VQ_STRINGPARAMETER& option) {
  if (auto* e = s.Element(table, s.Value(option))) Eq(s, 75, number, Expr(x) - *e);
}

// A phase of the side reactions' configurations and the reactor's members for it, statements
// `first` to first + 2.
struct SidePhase {
  // The name is both the key into the reaction model's arrays and the text looked for in the
  // configured phases.
  const char* name;
  // Density is at `first`, mole fractions at first + 1 and volume fraction at first + 2, so
  // "Liquid" takes 104, 105 and 106.
  int first;
  VQ_VarParam& (*density)(Pvc& m);
  VQ_ARRAY_S<VQ_MOLEFRACTION> Pvc::*fraction;
  VQ_VarParam& (*volume)(Pvc& m);
};
// The reaction models' "Liquid" is the reactor's polymer phase.
const SidePhase kSidePhases[] = {
    {"Vapor", 101, [](Pvc& m) -> VQ_VarParam& { return m.RHOV; }, &Pvc::Y, [](Pvc& m) -> VQ_VarParam& { return m.VV; }},
    {"Liquid", 104, [](Pvc& m) -> VQ_VarParam& { return m.RHOLP; }, &Pvc::XP, [](Pvc& m) -> VQ_VarParam& { return m.VP; }},
    {"Liquid1", 107, [](Pvc& m) -> VQ_VarParam& { return m.RHOL1; }, &Pvc::X1, [](Pvc& m) -> VQ_VarParam& { return m.VL1; }},
    {"Liquid2", 110, [](Pvc& m) -> VQ_VarParam& { return m.RHOL2; }, &Pvc::X2, [](Pvc& m) -> VQ_VarParam& { return m.VL2; }},
};

}  // namespace

void WeightsChargeAndVessel(Pvc& m, EquationSink& s) {
  const WVValue& components = Names(s, m.ComponentList());
  Call<72>(s, m, [&](ProcedureArgs& a) { ArrayArgument(s, a, m.MWC, components); });
  Call<73>(s, m, [&](ProcedureArgs& a) { ArrayArgument(s, a, m.MWSG, s.Value(m.SEGMENTS)); });
  // Statements 74 and 75 give the same mass MMC twice, from the total charge and from the holdup,
  // which together tie MC(c) * MWC(c) to ZM(c) * MM.
  for (VQ_StringSetIter c(components); c.Next();) Eq(s, 68, 74, m.MMC(s.Value(c)) - m.ZM(s.Value(c)) * m.MM);
  for (VQ_StringSetIter c(components); c.Next();)
    Eq(s, 69, 75, m.MMC(s.Value(c)) - m.MC(s.Value(c)) * m.MWC(s.Value(c)));
  VQ_StrSetValue charged(s.Value(m.INISET));
  charged += s.Value(m.INHSET);
  charged += s.Value(m.AGSET);
  // The cut to the components comes after the three sets are joined, so a name from any of them
  // that is not a component gets no statement 76.
  charged *= components;
  // Mass per hundred of the monomer sum: a mass of 2 against a sum of 1000 gives 0.2 where EPS is
  // negligible. EPS is in the divisor so that it need not vanish with the monomer.
  for (VQ_StringSetIter c(charged); c.Next();)
    Eq(s, 70, 76,
       m.PHM(s.Value(c)) - I(100) * m.MMC(s.Value(c)) / (m.EPS + pvc_sums::kLists[pvc_sums::kMonomerMasses].List(s, m, {})));
  Eq(s, 71, 77, m.M - pvc_sums::kLists[pvc_sums::kHoldups].List(s, m, {}));
  Eq(s, 72, 78, m.VLIQFRAC * m.V - m.VSLURRY);
  Eq(s, 73, 79, m.OUT_L.P - m.P);
  Eq(s, 74, 80, m.OUT_L.T - m.T);
  // A custom vessel gets no preset statements, at most the relation of 81 between its dimensions
  // and V. Any other size takes 82 to 86 from the tables, and 87 sets the jacket area JAREA equal
  // to AMAX_J.
  if (s.Is(m.REACTORSIZE, "Custom")) {
    if (s.Is(m.LEVEL_CALC, "Yes"))
      Call<81>(s, m, [&](ProcedureArgs& a) { Arguments(a, m.L_TANK, m.D, m.H_TYPE, m.V); });
  } else {
    VesselPreset(s, 82, m.V, m.DBVSTD, m.REACTORSIZE);
    VesselPreset(s, 83, m.D, m.DBDSTD, m.REACTORSIZE);
    VesselPreset(s, 84, m.H, m.DBHSTD, m.REACTORSIZE);
    VesselPreset(s, 85, m.RPM, m.DBRPM, m.REACTORSIZE);
    VesselPreset(s, 86, m.DIMP, m.DBDIMP, m.REACTORSIZE);
    Eq(s, 75, 87, m.AMAX_J - m.JAREA);
  }
  if (s.Is(m.LEVEL_CALC, "yes")) {
    // L_TANK is H less half the diameter: H = 6 and D = 4 give 4. Statement 89 uses the same
    // L_TANK to relate LEVEL to the slurry volume.
    Eq(s, 76, 88, m.L_TANK + (R(0.5) * m.D - m.H));
    Call<89>(s, m, [&](ProcedureArgs& a) { Arguments(a, m.LEVEL, m.L_TANK, m.D, m.ORIENTATION, m.H_TYPE, m.VSLURRY); });
  }
}

void PressuresAndInitiators(Pvc& m, EquationSink& s) {
  Call<90>(s, m, [&](ProcedureArgs& a) {
    a.Argument(m.T);
    ArrayArgument(s, a, m.PSAT, Names(s, m.ComponentList()));
  });
  const WVValue& monomers = s.Value(m.MONSET);
  // T is in Celsius, and 273.15 makes it absolute. At T = 57 the correlation gives 1286.4 / 330.15
  // - 3.02, about 0.876, the same for every monomer.
  if (!s.Is(m.FLORYCHI, "Fixed"))
    for (VQ_StringSetIter c(monomers); c.Next();)
      Eq(s, 78, 91, m.CHI(s.Value(c)) - (R(-3.02) + R(1286.4) / (R(273.15) + m.T)));
  const WVValue& initiators = s.Value(m.INISET);
  for (VQ_StringSetIter i(initiators); i.Next();) {
    const char* ini = s.Value(i);
    VQ_VALIDSTRING* grade = s.Element(m.INITYPE, ini);
    // A "Custom" initiator gets no statements 92 and 93, so its rate data are not tied to the
    // tables.
    if (!grade || s.Is(*grade, "Custom")) continue;
    VQ_PVC_FREERADICAL* p = s.Element(m.FR_P, 1);
    // The data are at the initiator's type: an unset one is to be given, one of its valid values.
    auto type = [&] { return TypeNeeds(*grade); };
    auto* a = s.ElementMadeBy(type, m.DBAINI, s.Value(*grade));
    auto* e = s.ElementMadeBy(type, m.DBEINI, s.Value(*grade));
    if (!p) continue;
    auto decomposition = [&] { return "it needs initiator decomposition (" + p->Path() + ".REACTION(INIT-DEC)=Yes)"; };
    auto* k0 = s.ElementMadeBy(decomposition, p->K0_ID, "ID", ini);
    auto* ae = s.ElementMadeBy(decomposition, p->AE_ID, "ID", ini);
    // The four lookups come before this test, so a missing table entry does not stop the kinetics'
    // elements from being looked for too; 92 and 93 are built together or not at all.
    if (!a || !e || !k0 || !ae) continue;
    Eq(s, 79, 92, *k0 - *a);
    Eq(s, 79, 93, *ae - *e);
  }
  // Despite the option's name this is a constant: KP2 is 73.41 for every initiator, whatever the
  // temperature.
  if (s.Is(m.INITIATORPARTITION, "Correlation"))
    for (VQ_StringSetIter i(initiators); i.Next();) Eq(s, 80, 94, R(-73.41) + m.KP2(s.Value(i)));
  // The Flory-Huggins relation, implicit in PHIPC, so the solver has to find it. The logarithm
  // needs ALPHA_C / (1 - PHIPC) positive. With CHI = 0.9, PHIPC = 0.8 goes with ALPHA_C of about
  // 0.79, since 0.8 + 0.9 * 0.64 = 1.376 and 0.2 * exp(1.376) = 0.79.
  if (!s.Is(m.PHICRIT, "Fixed"))
    for (VQ_StringSetIter c(monomers); c.Next();)
      Eq(s, 81, 95, ln(m.ALPHA_C / (I(1) - m.PHIPC)) - (m.PHIPC + m.CHI(s.Value(c)) * sq(m.PHIPC)));
}

void SideReactions(Pvc& m, EquationSink& s) {
  const WVValue& components = Names(s, m.ComponentList());
  const VQ_IntSetValue reactions(1, s.Value(m.NSIDERXNS));
  for (VQ_IntegerSetIter k(reactions); k.Next();) {
    const int i = s.Value(k);
    VQ_QGTRXNCFGMODEL* cfg = s.Element(m.IRXNCFGMODEL, i);
    VQ_QGTRXNMODEL* rx = s.Element(m.IRXNMODEL, i);
    // A reaction lacking its switch element, its configuration or its model is skipped whole, so
    // no half-coupled reaction is built.
    if (!s.ElementAt(m.SIDERXN, i) || !cfg || !rx) continue;
    // The configuration has a component list of its own; only names it shares with the reactor get
    // a molecular weight from MWC.
    for (VQ_StringSetIter c = Common(Names(s, cfg->ComponentList()), components); c.Next();)
      Eq(s, 82, 96, cfg->MW(s.Value(c)) - m.MWC(s.Value(c)));
    Eq(s, 82, 97, R(-1.0) + cfg->CATFRAC);
    Eq(s, 82, 98, R(-2000.0) + cfg->RHOMS);
    Eq(s, 82, 99, rx->T - m.T);
    Eq(s, 82, 100, rx->P - m.P);
    const WVValue& phases = s.Value(m.SIDERXN(i).PHASES);
    // Walking the fixed table rather than the configured set keeps 101 to 112 in number order,
    // however the phases are listed.
    for (const SidePhase& ph : kSidePhases) {
      const std::string what = std::string(ph.name) + " in the phases of SIDERXN(" + std::to_string(i) + ")";
      if (!s.Decide(what.c_str(), InSet(ph.name, phases) != 0)) continue;
      Eq(s, 82, ph.first, rx->RHO(ph.name) - ph.density(m));
      for (VQ_StringSetIter c(components); c.Next();)
        Eq(s, 82, ph.first + 1, rx->X(ph.name, s.Value(c)) - (m.*ph.fraction)(s.Value(c)));
      // The fraction is of the whole vessel volume V, not of the slurry: a vapour volume of 2 in a
      // V of 10 gives 0.2. V must not be zero.
      Eq(s, 82, ph.first + 2, rx->VOLFRAC(ph.name) - ph.volume(m) / m.V);
    }
  }
}

// The summed rates are multiplied by V, the same volume that the phase fractions above are based
// on. The component is passed as the list's index, so each statement sums for its own component.
void SideReactionRates(Pvc& m, EquationSink& s) {
  for (VQ_StringSetIter c(Names(s, m.ComponentList())); c.Next();)
    Eq(s, kSideRateGroup, 113,
       m.RATEQGT(s.Value(c)) - m.V * pvc_sums::kLists[pvc_sums::kSideRates].List(s, m, {vq_frame::Index{s.Value(c)}}));
}

}  // namespace vq_pvc
