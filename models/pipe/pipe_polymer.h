// The lumped pipes' polymer block, one group: the polymer attributes carried through the pipe,
// tied to the connections and to the property models the phases chose, with the liquid
// viscosities, the surface tensions from the segments' parachors and the polymer densities.
// Names run from Base ("VQ_Eqn" Base is the weights' call); Calls makes the pipe's calls.
#pragma once
#include <utility>

#include "helpers.h"
#include "models/pipe/pipe_calls.h"
#include "models/pipe/pipe_shared.h"

namespace vq_pipe::polymer {

using relief::Composition;

// The polymer's surface tension from its parachor mean over the segment flows, its density and
// the polymer mass; a polymer's mass fraction in a basis of composition c and weight; and the
// liquid's surface tension from the polymer's and the rest's by that fraction.
inline Expr PolymerTension(Expr sigmaP, Expr parachors, Expr flows, Expr rho, Expr weight, Expr zmom) {
  return std::move(sigmaP) - 0.001 * pow(0.001 * (((parachors / flows) * rho) * (weight * zmom)), I(4));
}
inline Expr MassFraction(Expr wp, Expr c, Expr weight, Expr basis) { return std::move(wp) - c * weight / basis; }
inline Expr MixedTension(Expr sigma, const Expr& wp, Expr sigmaP, Expr sigmaNP) {
  return std::move(sigma) - (wp * sigmaP + (1 - wp) * sigmaNP);
}

// The attributes at one place: the zeroth moment, the segment flows and the SMOM moment.
struct Attributes {
  VQ_VarParam& zmom;
  VQ_ARRAY_S<VQ_SEG_MASS>& flows;
  VQ_VarParam& smom;
};

// A property of a polymer-bearing liquid: its state, composition and attributes, and the output.
struct PolymerCall {
  VQ_VarParam& T;
  VQ_VarParam& P;
  Composition& x;
  const WVValue& list;
  const Attributes& at;
  const WVValue& segments;
  VQ_VarParam& out;
  void operator()(ProcedureArgs& a) const {
    relief::StateInputs(a, T, P, x, list);
    relief::PolymerInputs(a, at.zmom, at.flows, segments, at.smom);
    a.Argument(out);
  }
};

// One end of the pipe in the solution statements: its state, the composition and weight of the
// basis, its attributes, and the members the statements define there.
struct End {
  VQ_VarParam &T, &P;
  Composition& c;
  VQ_VarParam& weight;
  const Attributes& at;
  Composition& nonPolymer;
  VQ_VarParam &sigmaNonPolymer, &rhoPolymer, &sigmaPolymer, &massFraction, &sigma;
};

template <class Pipe, class Calls, int Base, int Group>
struct Block {
  static void Eq(EquationSink& s, int number, const Expr& residual) { s.eq(Group, EquationName(number), residual); }

  // One equation per segment of `segments`: a(s) = b(s), or a(s) = DELAY(b(s), delay).
  static void EachSegment(EquationSink& s, const WVValue& segments, int number, VQ_ARRAY_S<VQ_SEG_MASS>& a,
                          VQ_ARRAY_S<VQ_SEG_MASS>& b, const Expr* delay) {
    for (VQ_StringSetIter it(segments); it.Next();) {
      const char* k = s.Value(it);
      Eq(s, number, delay ? a(k) - DELAY(b(k), *delay) : a(k) - b(k));
    }
  }
  // Three ties of attributes, numbered from n: to = from, or to = DELAY(from, delay).
  static void TieAttributes(EquationSink& s, const WVValue& segments, int n, const Attributes& to,
                            const Attributes& from, const Expr* delay = nullptr) {
    Eq(s, n, delay ? to.zmom - DELAY(from.zmom, *delay) : to.zmom - from.zmom);
    EachSegment(s, segments, n + 1, to.flows, from.flows, delay);
    Eq(s, n + 2, delay ? to.smom - DELAY(from.smom, *delay) : to.smom - from.smom);
  }

  // Statements First to First + 6 at one end: the non-polymer part's surface tension and the
  // pure polymer's density, the two compositions, the polymer's surface tension from the parachor
  // mean over the segment flows, its mass fraction, and the mixture's surface tension.
  template <int First>
  static void PolymerEnd(EquationSink& s, Pipe& m, const End& e, const typename Pipe::SegmentSum& weighted,
                         const typename Pipe::SegmentSum& flows) {
    const WVValue& own = s.Value(m.ComponentList().Components());
    const WVValue& polymer = s.Value(m.POLYMER);
    Calls::template Call<First>(s, m, PropertyCall{e.T, e.P, e.nonPolymer, own, e.sigmaNonPolymer});
    Calls::template Call<First + 1>(s, m, PolymerCall{e.T, e.P, m.X_P_, own, e.at, s.Value(m.SEGMENTS), e.rhoPolymer});
    for (VQ_StringSetIter i = Remaining(own, polymer); i.Next();) {
      const char* c = s.Value(i);
      Eq(s, First + 2, e.nonPolymer(c) - e.c(c));
    }
    for (VQ_StringSetIter p(polymer); p.Next();) Eq(s, First + 3, Zero(e.nonPolymer(s.Value(p))));
    for (VQ_StringSetIter p(polymer); p.Next();) {
      const char* c = s.Value(p);
      Eq(s, First + 4,
         PolymerTension(e.sigmaPolymer, weighted.List(s, m), flows.List(s, m), e.rhoPolymer, m.MWC(c), e.at.zmom));
    }
    for (VQ_StringSetIter p(polymer); p.Next();) {
      const char* c = s.Value(p);
      Eq(s, First + 5, MassFraction(e.massFraction, e.c(c), m.MWC(c), e.weight));
    }
    Eq(s, First + 6, MixedTension(e.sigma, e.massFraction, e.sigmaPolymer, e.sigmaNonPolymer));
  }

  // The ties on element 1 of a pair of property models, numbered from n; the segment ties run
  // over the model's segment set as far as the pipe's holds it, in the model's order.
  template <class Model>
  static void ModelTies(EquationSink& s, Pipe& m, VQ_ARRAY_I<Model>& in, VQ_ARRAY_I<Model>& out, int n) {
    const WVValue& segments = s.Value(m.SEGMENTS);
    int k = n;
    for (auto* array : {&in, &out}) {
      Model* e = s.Element(*array, 1);
      const Attributes& own = array == &in ? Attributes{m.ZMOMC_IN, m.SFLOWC_IN, m.SMOMC_IN}
                                           : Attributes{m.ZMOMC_OUT, m.SFLOWC_OUT, m.SMOMC_OUT};
      if (e) {
        Eq(s, k, e->ZMOM - own.zmom);
        for (VQ_StringSetIter it = Common(s.Value(e->SEGSET()), segments); it.Next();) {
          const char* seg = s.Value(it);
          Eq(s, k + 1, e->SFLOW(seg) - own.flows(seg));
        }
        Eq(s, k + 2, e->SMOM - own.smom);
      }
      k += 3;
    }
  }

  // The block, under POLYMERPROP "Yes"; the connection ties only where the flow cannot turn,
  // which `reverse` decides where the statement asks it.
  template <class Reverse>
  static void Build(EquationSink& s, Pipe& m, Reverse reverse) {
    if (!s.Is(m.POLYMERPROP, "Yes")) return;
    const WVValue& own = s.Value(m.ComponentList().Components());
    const WVValue& polymer = s.Value(m.POLYMER);
    const WVValue& segments = s.Value(m.SEGMENTS);
    Calls::template Call<Base>(s, m, [&](ProcedureArgs& a) {
      a.Argument();
      a.SetDimensionSize(SizeOfSet(own));
      m.MWC.ForEachOver(own, [&](VQ_MOLWEIGHT& e) { a.Element(e); });
    });
    const Attributes in{m.ZMOMC_IN, m.SFLOWC_IN, m.SMOMC_IN}, out{m.ZMOMC_OUT, m.SFLOWC_OUT, m.SMOMC_OUT},
        delayed{m.ZMOMDELAY, m.SFLOWDELAY, m.SMOMDELAY}, inStream{m.IN_F_ZMOMC, m.IN_F_SFLOWC, m.IN_F_SMOMC},
        outStream{m.OUT_P_ZMOMC, m.OUT_P_SFLOWC, m.OUT_P_SMOMC};
    if (!reverse()) {
      TieAttributes(s, segments, Base + 1, inStream, in);
      TieAttributes(s, segments, Base + 4, outStream, out);
    }
    if (s.Is(m.PFREFFECT, "Yes")) {
      const Expr delay = m.TAU * (I(3600) / m.TIMESCALER);
      TieAttributes(s, segments, Base + 7, delayed, out);
      TieAttributes(s, segments, Base + 10, delayed, in, &delay);
    } else {
      TieAttributes(s, segments, Base + 13, in, out);
    }
    for (VQ_StringSetIter i = Remaining(own, polymer); i.Next();) Eq(s, Base + 16, Zero(m.X_P_(s.Value(i))));
    for (VQ_StringSetIter p(polymer); p.Next();) Eq(s, Base + 17, Fix(m.X_P_(s.Value(p)), 1.0));

    // The liquids take the mixture's basis, every other text the liquid's.
    VQ_VALIDFWPHASETYPE& phases = *m.VALIDPHASES;
    const bool mixture = s.Is(phases, kLiquidOnly) || s.Is(phases, kLiquidFreeWater);
    const End ends[2] = {
        {m.T_IN, m.P_IN, mixture ? m.Z_IN : m.X_IN, mixture ? m.MW : m.MWL, in, m.X_NP_IN, m.SIGMA_NP_IN, m.RHOPOL_IN,
         m.SIGMA_P_IN, m.WPIN, m.SIGMA1_IN},
        {m.T_OUT, m.P_OUT, mixture ? m.Z_OUT : m.X_OUT, mixture ? m.MW_OUT : m.MWL_OUT, out, m.X_NP_OUT,
         m.SIGMA_NP_OUT, m.RHOPOL_OUT, m.SIGMA_P_OUT, m.WPOUT, m.SIGMA1},
    };
    PolymerCall inlet{m.T_IN, m.P_IN, ends[0].c, own, in, segments, m.VISL_IN},
        outlet{m.T_OUT, m.P_OUT, ends[1].c, own, out, segments, m.VISL};
    if (mixture) {
      Calls::template Call<Base + 18>(s, m, inlet);
      Calls::template Call<Base + 19>(s, m, outlet);
      PolymerEnd<Base + 20>(s, m, ends[0], Pipe::kParachorIn, Pipe::kFlowIn);
      PolymerEnd<Base + 27>(s, m, ends[1], Pipe::kParachorOut, Pipe::kFlowOut);
    } else {
      Calls::template Call<Base + 34>(s, m, inlet);
      Calls::template Call<Base + 35>(s, m, outlet);
      PolymerEnd<Base + 36>(s, m, ends[0], Pipe::kParachorIn, Pipe::kFlowIn);
      PolymerEnd<Base + 43>(s, m, ends[1], Pipe::kParachorOut, Pipe::kFlowOut);
    }

    if (s.Is(phases, kLiquidOnly)) ModelTies(s, m, m.PLIQI, m.PLIQO, Base + 50);
    else if (s.Is(phases, kLiquidFreeWater)) ModelTies(s, m, m.PLIQWI, m.PLIQWO, Base + 56);
    else if (s.Is(phases, kVapourLiquid)) ModelTies(s, m, m.PFLASH2I, m.PFLASH2O, Base + 62);
    else if (s.Is(phases, kVapourLiquidFreeWater)) ModelTies(s, m, m.PFLASH2WI, m.PFLASH2WO, Base + 68);
    else if (s.Is(phases, kThreePhase)) ModelTies(s, m, m.PFLASH3I, m.PFLASH3O, Base + 74);
  }
};

}  // namespace vq_pipe::polymer
