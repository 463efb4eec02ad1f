// Statement 209: the polymer attributes carried through the pipe, tied to the streams and to the
// property models the phases chose, with the liquid viscosities, the surface tensions from the
// segments' parachors and the polymer densities. Every condition here is decided when building.
#include "helpers.h"
#include "models/relief/relief_shared.h"
#include "pipe_cdp2.h"
#include "pipe_cdp2_calls.h"

namespace vq_pipe_cdp2 {
namespace {

using namespace vq_pipe;
using Pipe2 = VQ_PIPE_CDP2;
using relief::Composition;
constexpr int g = 209;

void Eq(EquationSink& s, int number, const Expr& residual) { s.eq(g, EquationName(number), residual); }

// The attributes at one place: the zeroth moment, the segment flows and the SMOM moment.
struct Attributes {
  VQ_VarParam& zmom;
  VQ_ARRAY_S<VQ_SEG_MASS>& flows;
  VQ_VarParam& smom;
};

// One equation per segment of `segments`: a(s) = b(s), or a(s) = DELAY(b(s), delay).
void EachSegment(EquationSink& s, const WVValue& segments, int number, VQ_ARRAY_S<VQ_SEG_MASS>& a,
                 VQ_ARRAY_S<VQ_SEG_MASS>& b, const Expr* delay = nullptr) {
  for (VQ_StringSetIter it(segments); it.Next();) {
    const char* k = s.Value(it);
    Eq(s, number, delay ? a(k) - DELAY(b(k), *delay) : a(k) - b(k));
  }
}
// Three ties of attributes, numbered from n: to = from, or to = DELAY(from, delay).
void TieAttributes(EquationSink& s, const WVValue& segments, int n, const Attributes& to, const Attributes& from,
                   const Expr* delay = nullptr) {
  Eq(s, n, delay ? to.zmom - DELAY(from.zmom, *delay) : to.zmom - from.zmom);
  EachSegment(s, segments, n + 1, to.flows, from.flows, delay);
  Eq(s, n + 2, delay ? to.smom - DELAY(from.smom, *delay) : to.smom - from.smom);
}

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

// One end of the pipe in step 6: its state, the composition and weight of the basis, its
// attributes, and the members the statements define there.
struct End {
  VQ_VarParam &T, &P;
  Composition& c;
  VQ_VarParam& weight;
  const Attributes& at;
  Composition& nonPolymer;
  VQ_VarParam &sigmaNonPolymer, &rhoPolymer, &sigmaPolymer, &massFraction, &sigma;
};

// Statements First to First + 6 at one end: the non-polymer part's surface tension and the pure
// polymer's density, the two compositions, the polymer's surface tension from the parachor mean
// over the segment flows, its mass fraction, and the mixture's surface tension.
template <int First>
void PolymerEnd(EquationSink& s, Pipe2& m, const End& e, const Pipe2::SegmentSum& weighted,
                const Pipe2::SegmentSum& flows) {
  const WVValue& own = s.Value(m.ComponentList().Components());
  const WVValue& polymer = s.Value(m.POLYMER);
  Call<First>(s, m, PropertyCall{e.T, e.P, e.nonPolymer, own, e.sigmaNonPolymer});
  Call<First + 1>(s, m, PolymerCall{e.T, e.P, m.X_P_, own, e.at, s.Value(m.SEGMENTS), e.rhoPolymer});
  for (VQ_StringSetIter i = Remaining(own, polymer); i.Next();) {
    const char* c = s.Value(i);
    Eq(s, First + 2, e.nonPolymer(c) - e.c(c));
  }
  for (VQ_StringSetIter p(polymer); p.Next();) Eq(s, First + 3, Zero(e.nonPolymer(s.Value(p))));
  for (VQ_StringSetIter p(polymer); p.Next();) {
    const char* c = s.Value(p);
    Eq(s, First + 4,
       e.sigmaPolymer - 0.001 * pow(0.001 * (((weighted.List(s, m) / flows.List(s, m)) * e.rhoPolymer) *
                                             (m.MWC(c) * e.at.zmom)),
                                    I(4)));
  }
  for (VQ_StringSetIter p(polymer); p.Next();) {
    const char* c = s.Value(p);
    Eq(s, First + 5, e.massFraction - e.c(c) * m.MWC(c) / e.weight);
  }
  Eq(s, First + 6, e.sigma - (e.massFraction * e.sigmaPolymer + (1 - e.massFraction) * e.sigmaNonPolymer));
}

// The ties of step 7 on element 1 of a pair of property models, numbered from n; the segment
// ties run over the model's segment set as far as the pipe's holds it, in the model's order.
template <class Model>
void ModelTies(EquationSink& s, Pipe2& m, VQ_ARRAY_I<Model>& in, VQ_ARRAY_I<Model>& out, int n) {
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

}  // namespace
}  // namespace vq_pipe_cdp2

void VQ_PIPE_CDP2::Polymer(EquationSink& s) {
  using namespace vq_pipe_cdp2;
  if (!s.Is(POLYMERPROP, "Yes")) return;
  const WVValue& own = s.Value(ComponentList().Components());
  const WVValue& polymer = s.Value(POLYMER);
  const WVValue& segments = s.Value(SEGMENTS);
  Call<357>(s, *this, [&](ProcedureArgs& a) {
    a.Argument();
    a.SetDimensionSize(SizeOfSet(own));
    MWC.ForEachOver(own, [&](VQ_MOLWEIGHT& e) { a.Element(e); });
  });
  const Attributes in{ZMOMC_IN, SFLOWC_IN, SMOMC_IN}, out{ZMOMC_OUT, SFLOWC_OUT, SMOMC_OUT},
      delayed{ZMOMDELAY, SFLOWDELAY, SMOMDELAY}, inStream{IN_F_ZMOMC, IN_F_SFLOWC, IN_F_SMOMC},
      outStream{OUT_P_ZMOMC, OUT_P_SFLOWC, OUT_P_SMOMC};
  if (!ReverseFlow(s)) {
    TieAttributes(s, segments, 358, inStream, in);
    TieAttributes(s, segments, 361, outStream, out);
  }
  if (s.Is(PFREFFECT, "Yes")) {
    const Expr delay = TAU * (I(3600) / TIMESCALER);
    TieAttributes(s, segments, 364, delayed, out);
    TieAttributes(s, segments, 367, delayed, in, &delay);
  } else {
    TieAttributes(s, segments, 370, in, out);
  }
  for (VQ_StringSetIter i = Remaining(own, polymer); i.Next();) Eq(s, 373, Zero(X_P_(s.Value(i))));
  for (VQ_StringSetIter p(polymer); p.Next();) Eq(s, 374, Fix(X_P_(s.Value(p)), 1.0));

  // The liquids take the mixture's basis, every other text the liquid's.
  VQ_VALIDFWPHASETYPE& phases = *VALIDPHASES;
  const bool mixture = s.Is(phases, kLiquidOnly) || s.Is(phases, kLiquidFreeWater);
  const End ends[2] = {
      {T_IN, P_IN, mixture ? Z_IN : X_IN, mixture ? MW : MWL, in, X_NP_IN, SIGMA_NP_IN, RHOPOL_IN, SIGMA_P_IN, WPIN,
       SIGMA1_IN},
      {T_OUT, P_OUT, mixture ? Z_OUT : X_OUT, mixture ? MW_OUT : MWL_OUT, out, X_NP_OUT, SIGMA_NP_OUT, RHOPOL_OUT,
       SIGMA_P_OUT, WPOUT, SIGMA1},
  };
  PolymerCall inlet{T_IN, P_IN, ends[0].c, own, in, segments, VISL_IN},
      outlet{T_OUT, P_OUT, ends[1].c, own, out, segments, VISL};
  if (mixture) {
    Call<375>(s, *this, inlet);
    Call<376>(s, *this, outlet);
    PolymerEnd<377>(s, *this, ends[0], kParachorIn, kFlowIn);
    PolymerEnd<384>(s, *this, ends[1], kParachorOut, kFlowOut);
  } else {
    Call<391>(s, *this, inlet);
    Call<392>(s, *this, outlet);
    PolymerEnd<393>(s, *this, ends[0], kParachorIn, kFlowIn);
    PolymerEnd<400>(s, *this, ends[1], kParachorOut, kFlowOut);
  }

  if (s.Is(phases, kLiquidOnly)) ModelTies(s, *this, PLIQI, PLIQO, 407);
  else if (s.Is(phases, kLiquidFreeWater)) ModelTies(s, *this, PLIQWI, PLIQWO, 413);
  else if (s.Is(phases, kVapourLiquid)) ModelTies(s, *this, PFLASH2I, PFLASH2O, 419);
  else if (s.Is(phases, kVapourLiquidFreeWater)) ModelTies(s, *this, PFLASH2WI, PFLASH2WO, 425);
  else if (s.Is(phases, kThreePhase)) ModelTies(s, *this, PFLASH3I, PFLASH3O, 431);
}
