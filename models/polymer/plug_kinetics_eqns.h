// The adaptors' script: statement 1, then the rates from one of three sources by the options,
// statements 2 to 14 all in group 2. Each adaptor compiles it once over its own class.
#pragma once
#include <utility>

#include "call_table.h"
#include "models/polymer/plug_kinetics.h"

namespace vq_plug {

// The four calls: their procedure classes, the adaptor's call ids (M::kCallIds), group 2.
template <class M, class P>
constexpr vq_frame::CallSite<M> Site(int statement, int id) {
  return {statement, &vq_frame::MakeProcedure<M, P, 0, vq_frame::ListOf::Own>, 0, vq_frame::ListOf::Own, 2, id, 0};
}
template <class M>
inline constexpr vq_frame::CallSite<M> kCallSites[] = {
    Site<M, VQProc_PREACTIONP_MOL>(2, M::kCallIds[0]),
    Site<M, VQProc_PREACTIONPZN_MOL>(3, M::kCallIds[1]),
    Site<M, VQProc_PREACTIONPIO_MOL>(4, M::kCallIds[2]),
    Site<M, VQProc_PMOLWEIGHT>(5, M::kCallIds[3]),
};
template <class M>
using Calls = vq_frame::CallTable<M, kCallSites<M>>;

// An index set of an array argument as this pass reads it, of texts or of integers.
struct Texts {
  const WVValue& set;
};
struct Ints {
  const WVValue& set;
};
template <class F>
void Each(EquationSink& s, const Texts& t, F&& f) {
  for (VQ_StringSetIter i(t.set); i.Next();) f(s.Value(i));
}
template <class F>
void Each(EquationSink& s, const Ints& t, F&& f) {
  for (VQ_IntegerSetIter i(t.set); i.Next();) f(s.Value(i));
}

// f(ix...) over every combination of the sets' members, the first index fastest.
template <class F>
void FirstFastest(EquationSink&, F&& f) {
  f();
}
template <class F, class S, class... Rest>
void FirstFastest(EquationSink& s, F&& f, const S& first, const Rest&... rest) {
  FirstFastest(s, [&](auto... outer) { Each(s, first, [&](auto i) { f(i, outer...); }); }, rest...);
}

// An array argument: one size for each index set in index order, then its elements.
template <class A, class... Sets>
void ArrayArgument(EquationSink& s, ProcedureArgs& a, A& array, const Sets&... sets) {
  a.Argument();
  (a.SetDimensionSize(SizeOfSet(sets.set)), ...);
  FirstFastest(s, [&](auto... ix) { a.Element(array(ix...)); }, sets...);
}

// The index sets of the calls' arguments.
struct Sets {
  Texts components, atts, segments, segatts, siteatts, sitesegatts, catatts, catsiteatts;
  Ints sites, reactions;
};
template <class M>
Sets SetsOf(EquationSink& s, M& m) {
  return {{s.Value(m.ComponentList().Components())}, {s.Value(*m.ATTS)}, {s.Value(*m.SEGMENTS)},
          {s.Value(*m.SEGATTS)}, {s.Value(*m.SITEATTS)}, {s.Value(*m.SITESEGATTS)},
          {s.Value(*m.CATATTS)}, {s.Value(*m.CATSITEATTS)}, {s.Value(*m.SITES)},
          {s.Value(*m.REACTIONSET)}};
}

// Statement 2's arguments: the polymer and segment attributes.
template <class M>
void PolymerArguments(EquationSink& s, ProcedureArgs& a, M& m, const Sets& x) {
  a.Argument(m.T);
  a.Argument(m.P);
  ArrayArgument(s, a, m.Z, x.components);
  ArrayArgument(s, a, m.POLSCALAR, x.atts);
  ArrayArgument(s, a, m.POLSEG, x.segments, x.segatts);
  ArrayArgument(s, a, *m.REACTIONS, x.reactions);
  ArrayArgument(s, a, m.RI, x.components);
  ArrayArgument(s, a, m.RSCALAR, x.atts);
  ArrayArgument(s, a, m.RSEG, x.segments, x.segatts);
}

// Statements 3 and 4: the site attributes, with the catalyst attributes or without them.
template <class M>
void SiteArguments(EquationSink& s, ProcedureArgs& a, M& m, const Sets& x, bool catalyst) {
  a.Argument(m.T);
  a.Argument(m.P);
  ArrayArgument(s, a, m.Z, x.components);
  ArrayArgument(s, a, m.POLSITE, x.sites, x.siteatts);
  ArrayArgument(s, a, m.POLSITESEG, x.segments, x.sites, x.sitesegatts);
  if (catalyst) ArrayArgument(s, a, m.CATSCALAR, x.catatts);
  ArrayArgument(s, a, m.CATSITE, x.sites, x.catsiteatts);
  ArrayArgument(s, a, *m.REACTIONS, x.reactions);
  ArrayArgument(s, a, m.RI, x.components);
  ArrayArgument(s, a, m.RSITE, x.sites, x.siteatts);
  ArrayArgument(s, a, m.RSITESEG, x.segments, x.sites, x.sitesegatts);
  if (catalyst) ArrayArgument(s, a, m.RCATSCALAR, x.catatts);
  ArrayArgument(s, a, m.RCATSITE, x.sites, x.catsiteatts);
}

// Branch 2: the host procedure that the sets of sites and catalyst attributes choose.
template <class M>
void ReactionCall(EquationSink& s, M& m, const Sets& x) {
  if (s.Decide("SITES is empty", SizeOfSet(x.sites.set) == 0)) {
    Calls<M>::template Call<2>(s, m, [&](ProcedureArgs& a) { PolymerArguments(s, a, m, x); });
  } else if (s.Decide("CATATTS is not empty", SizeOfSet(x.catatts.set) != 0)) {
    Calls<M>::template Call<3>(s, m, [&](ProcedureArgs& a) { SiteArguments(s, a, m, x, true); });
  } else {
    Calls<M>::template Call<4>(s, m, [&](ProcedureArgs& a) { SiteArguments(s, a, m, x, false); });
  }
}

// Branch 3: the mixture's molar weight, the polymer's mass fraction and the free-radical
// sub-model's composition and density. Element 1 exists only for "Equation" with
// "Free-Radical": for any other pair the pass fails naming it.
template <class M>
void FreeRadicalTies(EquationSink& s, M& m, const Sets& x) {
  auto* fr = s.Element(m.FR, 1);
  if (!fr) return;
  Calls<M>::template Call<5>(s, m, [&](ProcedureArgs& a) {
    ArrayArgument(s, a, m.Z, x.components);
    a.Argument(m.MW);
  });
  for (VQ_StringSetIter c(s.Value(*m.POLYMER)); c.Next();) {
    const char* p = s.Value(c);
    s.eq(2, "VQ_Eqn6", Expr(fr->XP) * m.MW - Expr(m.Z(p)) * (*m.MWS)(p));
  }
  PropertyTies(s, s.Value(fr->ComponentList().Components()), x.components.set, 2, 7, PropertyTies::kOneGroup)(
      fr->X, m.Z)(fr->RHOL, m.RHOL);
}

// Own = Sub(c, ix...) for every catalyst c, under one name.
template <class Sub, class... Ix>
void OverCatalysts(EquationSink& s, const char* name, VQ_VarParam& own, Sub& sub, const WVValue& catalysts, Ix... ix) {
  for (VQ_StringSetIter c(catalysts); c.Next();)
    if (auto* e = s.Element(sub, s.Value(c), ix...)) s.eq(2, name, Expr(own) - *e);
}

// Branch 4: the Ziegler-Natta sub-model's composition and density, and its catalyst attributes
// and their rates, per catalyst. Element 1 exists only for "Equation" with "Zeigler Natta".
template <class M>
void ZieglerNattaTies(EquationSink& s, M& m, const Sets& x) {
  auto* zn = s.Element(m.ZN, 1);
  if (!zn) return;
  PropertyTies(s, s.Value(zn->ComponentList().Components()), x.components.set, 2, 9, PropertyTies::kOneGroup)(
      zn->X, m.Z)(zn->RHOL, m.RHOL);
  const WVValue& catalysts = s.Value(*m.CATALYST);
  for (VQ_IntegerSetIter j(x.sites.set); j.Next();) {
    const int site = s.Value(j);
    for (VQ_StringSetIter a(x.catsiteatts.set); a.Next();) {
      const char* att = s.Value(a);
      OverCatalysts(s, "VQ_Eqn11", m.CATSITE(site, att), zn->CATSITE, catalysts, site, att);
      OverCatalysts(s, "VQ_Eqn12", m.RCATSITE(site, att), zn->RCATSITE, catalysts, site, att);
    }
  }
  for (VQ_StringSetIter a(x.catatts.set); a.Next();) {
    const char* att = s.Value(a);
    OverCatalysts(s, "VQ_Eqn13", m.CATSCALAR(att), zn->CATSCALAR, catalysts, att);
    OverCatalysts(s, "VQ_Eqn14", m.RCATSCALAR(att), zn->RCATSCALAR, catalysts, att);
  }
}

template <class M>
void Eqns(EquationSink& s, M& m) {
  static_assert(Calls<M>::Holds(), "call statements in order, each identifier once");
  const Sets x = SetsOf(s, m);
  for (VQ_StringSetIter i(x.components.set); i.Next();) {
    const char* c = s.Value(i);
    Expr formed = m.RI(c);
    if constexpr (requires { m.VL; }) formed = std::move(formed) * m.VL;
    s.eq(1, "VQ_Eqn1", Expr(m.RATEPOL(c)) * (*m.MWS)(c) - std::move(formed));
  }
  if (s.Is(*m.POLMETHOD, kProcedure)) ReactionCall(s, m, x);
  else if (s.Is(*m.POLKINETICS, kFreeRadical)) FreeRadicalTies(s, m, x);
  else ZieglerNattaTies(s, m, x);
}

}  // namespace vq_plug
