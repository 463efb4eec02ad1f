// Statements 1 to 71: the densities by PROPMETHOD, the polymer volume fraction, and the coupling of
// the two kinetics sub-models (FR_M(1) for the monomer phase, FR_P(1) for the polymer phase).
#include "pvc_calls.h"

namespace vq_pvc {
namespace {

using Fr = VQ_PVC_FREERADICAL;

// Statements 5 and 8: the density of a liquid that holds polymer over the list the row names,
// with the mole fractions x over `names`.
template <int N, class X>
void PolymerPhaseDensity(Pvc& m, EquationSink& s, X& x, const WVValue& names, VQ_VarParam& density) {
  Call<N>(s, m, [&](ProcedureArgs& a) {
    Arguments(a, m.T, m.P);
    ArrayArgument(s, a, x, names);
    a.Argument(m.ZMOMC);
    ArrayArgument(s, a, m.SFLOWC, s.Value(m.SEGMENTS));
    a.Argument(m.SMOMC);
    a.Argument(density);
  });
}

// FR_M(1).X = FR_P(1).X over the members both sub-models hold, each loop's set formed anew at its
// level from the sets the two arrays are bound to (the sets of the same names).
template <class A, class... Ix>
void TieOver(EquationSink& s, int number, A& own, A& other, Ix... ix) {
  constexpr int level = sizeof...(Ix);
  if constexpr (level == A::kRank) {
    Eq(s, number - 6, number, Expr(own(ix...)) - other(ix...));
  } else {
    VQ_Set* a = own.IndexSet(level);
    VQ_Set* b = other.IndexSet(level);
    if (!a || !b) return s.Refuse(std::string("the array ") + own.Name() + " has no index set");
    for (VQ_StringSetIter it = Common(s.Value(*a), s.Value(*b)); it.Next();) TieOver(s, number, own, other, ix..., s.Value(it));
  }
}

using Tie = void (*)(EquationSink& s, int number, Fr& own, Fr& other);
#define PVC_TIE(KIND, TYPE, NAME, ...) \
  +[](EquationSink& s, int number, Fr& own, Fr& other) { TieOver(s, number, own.NAME, other.NAME); },
// The tie family in statement order, 12 to 69: the efficiencies, then the rate parameters of the
// kinetics' own declaration, with the scalar HNU_SI after spontaneous initiation.
constexpr Tie kTies[] = {
    PVC_TIE(ARRAY, , EFF)  //
    VQ_PVC_FR_ID_RATES(PVC_TIE)  //
    VQ_PVC_FR_SI_RATES(PVC_TIE)  //
    +[](EquationSink& s, int number, Fr& own, Fr& other) { Eq(s, number - 6, number, own.HNU_SI - other.HNU_SI); },
    VQ_PVC_FR_MAIN_RATES(PVC_TIE)};
#undef PVC_TIE
static_assert(std::size(kTies) == 58, "58 tied parameters, statements 12 to 69");

}  // namespace

void DummyAndDensities(Pvc& m, EquationSink& s) {
  Eq(s, 1, 1, m.DUMMY - m.DATA);
  const WVValue& polymer = s.Value(m.POLYMER);
  const WVValue& monomers = s.Value(m.MONSET);
  if (s.Is(m.PROPMETHOD, "Correlation")) {
    for (VQ_StringSetIter p(polymer); p.Next();)
      Eq(s, 2, 2, m.RHOP - (R(1000.0) * exp(R(0.4296) - R(0.0003274) * (R(273.15) + m.T))) / m.MWC(s.Value(p)));
    for (VQ_StringSetIter c(monomers); c.Next();)
      Eq(s, 2, 3, m.RHOL1 - ((R(947.1) - R(1.746) * m.T) - R(0.00324) * sq(m.T)) / m.MWC(s.Value(c)));
    for (VQ_StringSetIter c(monomers); c.Next();)
      for (VQ_StringSetIter p(polymer); p.Next();)
        Eq(s, 2, 4, m.RHOLP - I(1) / (m.XP(s.Value(p)) / m.RHOP + m.XP(s.Value(c)) / m.RHOL1));
  } else {
    PolymerPhaseDensity<5>(m, s, m.XPOL, polymer, m.RHOP);
    if (s.Is(m.INIT_MODE, "Yes")) {
      Call<6>(s, m, [&](ProcedureArgs& a) {
        Arguments(a, m.T, m.P);
        ArrayArgument(s, a, m.X1, Names(s, m.ComponentList()));
        a.Argument(m.RHOL1);
      });
    } else {
      Eq(s, 2, 7, m.RHOML1 / m.MWL1 - m.RHOL1);
    }
    PolymerPhaseDensity<8>(m, s, m.XP, Names(s, m.ComponentList()), m.RHOLP);
  }
  for (VQ_StringSetIter p(polymer); p.Next();) Eq(s, 3, 9, m.PHIP - m.XP(s.Value(p)) * m.RHOLP / m.RHOP);
}

namespace {
// What the monomer phase's termination coefficient lacks: VCM as a monomer (and as a component,
// where the list has none of that name) and termination by combination, each where not given.
std::string TerminationNeeds(Pvc& m, Fr& own) {
  std::string needs;
  if (!(m.MONSET.v() >= "VCM")) {
    const bool component = static_cast<VQ_STRINGSET&>(m.ComponentList()).v() >= "VCM";
    needs = std::string(component ? "VCM" : "the component VCM") + " as a monomer (" + m.MONOMER.Path() + "(1)=VCM)";
  }
  const VQ_Type* on = own.REACTION.Find("TERM-COMB");
  if (!on || !SameText(static_cast<const VQ_YESNOHIDE*>(on)->v(), "Yes"))
    needs += (needs.empty() ? "" : " and ") + std::string("termination by combination (") + own.Path() +
             ".REACTION(TERM-COMB)=Yes)";
  return "it needs " + needs;
}
}  // namespace

void KineticsCoupling(Pvc& m, EquationSink& s) {
  const WVValue& polymer = s.Value(m.POLYMER);
  const VQ_IntSetValue one("1\"");
  for (VQ_IntegerSetIter k(one); k.Next();)
    for (VQ_StringSetIter p(polymer); p.Next();)
      if (Fr* e = s.Element(m.FR_P, s.Value(k))) Eq(s, 4, 10, e->XP - m.XMP(s.Value(p)));
  Fr* own = s.Element(m.FR_M, 1);
  // The monomer phase's termination coefficient exists with a monomer "VCM" and termination by
  // combination on; otherwise the pass fails naming the element and those of the two values that
  // make it which the run lacks.
  if (own)
    if (auto* ktc = s.ElementMadeBy([&] { return TerminationNeeds(m, *own); }, own->FRM.K_TC, "TC", "VCM", "VCM"))
      Eq(s, 5, 11, R(1e-12) * m.KTC - R(1e-12) * *ktc);
  Fr* other = s.Element(m.FR_P, 1);
  if (own && other)
    for (int k = 0; k < static_cast<int>(std::size(kTies)); ++k) kTies[k](s, 12 + k, *own, *other);
  for (VQ_StringSetIter i(s.Value(m.INISET)); i.Next();)
    if (other) Eq(s, 64, 70, other->EFF(s.Value(i)) - m.RADICALEFFICIENCY);
  for (VQ_StringSetIter c(Names(s, m.COOLING)); c.Next();) Eq(s, 65, 71, R(-1.0) + m.Z_B(s.Value(c)));
}

}  // namespace vq_pvc
