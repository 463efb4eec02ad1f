// The stripper's connection statements (groups 1 to 10) and its 29 copies (groups 11 to 18).
// Every stage and the reboiler are found through the sink, so a missing one fails both passes
// alike instead of building through a stand-in.
#include <string>

#include "helpers.h"
#include "stripper.h"

using Stripper = VQ_STRIPPER;

namespace {

// a = b, sent as a - b with its two non-zeros.
void Copy(EquationSink& s, int g, int number, VQ_VarParam& a, VQ_VarParam& b) {
  s.eq(g, EquationName(number), Expr(a) - b);
}

}  // namespace

void Stripper::Eqns(EquationSink& s) {
  const int n = s.Value(NSTAGE);
  const bool reboiler = !s.Is(REBOILERTYPE, "None");
  // Below two stages the last pair, the steam and the bottoms name a stage 0 or none at all.
  if (!s.Decide("NSTAGE of 2 or more", n >= 2)) {
    Error("NSTAGE " + std::to_string(n) + " is below the 2 stages a stripper needs");
    return;
  }
  Connections(s, n, reboiler);
  VQ_REBOILERKRD* r = reboiler ? s.Element(REBOILER, 1) : nullptr;
  if (r) ReboilerCopies(s, *r);
  StageCopies(s, n, reboiler);
}

void Stripper::Connections(EquationSink& s, int n, bool reboiler) {
  VQ_Container& none = _zqlexpEmptyContainer;
  auto stage = [&](long long k) { return s.Element(STAGE, k); };
  VQ_REBOILERKRD* r = reboiler ? s.Element(REBOILER, 1) : nullptr;
  VQ_STAGEKRD* top = stage(1);
  VQ_STAGEKRD* bottom = reboiler ? nullptr : stage(n);
  if (!top || (reboiler ? !r : !bottom)) return;

  for (VQ_StringSetIter c(s.Value(IN_SF.ConnectionSet())); c.Next();)
    if (VQ_CONNECTION* model = s.Element(FON, c.v())) s.connect(1, "fon0", *model, IN_SF.CONNECTION(c.v()), top->FON);
  if (!reboiler) s.connect(2, "steam0", none, IN_STEAM, bottom->FON);
  if (s.Decide("OUT_OVERHEAD.CONNECTED", s.Value(OUT_OVERHEAD.CONNECTED)))
    s.connect(3, "ovhd0", none, top->VAPDRAW, OUT_OVERHEAD);
  for (VQ_StringSetIter c(s.Value(OUT_RELIEF.ConnectionSet())); c.Next();) {
    VQ_MATERIALPORT& port = OUT_RELIEF.CONNECTION(c.v());
    if (!s.Decide("OUT_RELIEF connection CONNECTED", s.Value(port.CONNECTED))) continue;
    if (VQ_CONNECTION* model = s.Element(IS0, c.v())) s.connect(4, "VQ_Connect1", *model, top->RELIEF, port);
  }
  if (!reboiler) s.connect(5, "VQ_Connect1", none, bottom->LIQDRAW, OUT_B);
  else s.connect(5, "bot0", none, r->OUT_B, OUT_B);
  if (s.Decide("IN_RHS.CONNECTED", s.Value(IN_RHS.CONNECTED))) {
    if (!reboiler) s.connect(6, "VQ_Connect1", none, IN_RHS, bottom->IN_HS);
    else s.connect(6, "hfr0", none, IN_RHS, r->IN_HS);
  }
  if (s.Decide("OUT_RHS.CONNECTED", s.Value(OUT_RHS.CONNECTED))) {
    if (!reboiler) s.connect(7, "VQ_Connect1", none, bottom->OUT_HS, OUT_RHS);
    else s.connect(7, "hpr0", none, r->OUT_HS, OUT_RHS);
  }
  if (n > 2) {
    if (VQ_STAGEKRD* second = stage(2)) {
      s.connect(8, "VQ_Connect1", none, second->OUT_VAP, top->IN_VAP);
      s.connect(8, "VQ_Connect2", none, top->OUT_LIQ, second->IN_LIQ);
    }
  }
  for (VQ_IntegerSetIter i(MiddleStages(s.Value(STAGES), n)); i.Next();) {
    VQ_STAGEKRD* above = stage(i.v() - 1LL);
    VQ_STAGEKRD* here = stage(i.v());
    VQ_CONNECTION* liquid = s.Element(IS6, i.v());
    VQ_CONNECTION* vapour = s.Element(IS7, i.v());
    if (!above || !here || !liquid || !vapour) return;
    s.connect(9, "VQ_Connect2", *liquid, above->OUT_LIQ, here->IN_LIQ);
    s.connect(9, "VQ_Connect3", *vapour, here->OUT_VAP, above->IN_VAP);
  }
  VQ_STAGEKRD* last = stage(n - 1);
  if (!last) return;
  if (!reboiler) {
    s.connect(10, "VQ_Connect1", none, last->OUT_LIQ, bottom->IN_LIQ);
    s.connect(10, "VQ_Connect2", none, bottom->OUT_VAP, last->IN_VAP);
  } else {
    s.connect(10, "VQ_Connect1", none, last->OUT_LIQ, r->IN_LIQ);
    s.connect(10, "VQ_Connect2", none, r->OUT_VAP, last->IN_VAP);
  }
}

// Groups 11 and 12: the duty, the heating medium by HEATOPT (the first match of one chain), the
// temperature and the vapour flow.
void Stripper::ReboilerCopies(EquationSink& s, VQ_REBOILERKRD& r) {
  Copy(s, 11, 1, QREB, r.Q);
  if (s.Is(r.HEATOPT, "Constant duty")) {
    Copy(s, 11, 2, QREBR, r.QR);
  } else if (s.Is(r.HEATOPT, "Constant temperature")) {
    Copy(s, 11, 3, TMEDREB, r.TMED);
  } else if (s.Is(r.HEATOPT, "LMTD")) {
    Copy(s, 11, 4, TMED_INREB, r.TMED_IN);
    Copy(s, 11, 5, TMED_OUTREB, r.TMED_OUT);
    Copy(s, 11, 6, FL_MEDREB, r.FL_MED);
  } else if (s.Is(r.HEATOPT, "Dynamic")) {
    Copy(s, 11, 7, TMED_INREB, r.TMED_IN);
    Copy(s, 11, 8, TMED_OUTREB, r.TMED_OUT);
    Copy(s, 11, 9, FL_MEDREB, r.FL_MED);
    Copy(s, 11, 10, MASS_MEDREB, r.MASS_MED);
  }
  Copy(s, 12, 11, TREB, r.T);
  Copy(s, 12, 12, FVREB, r.OUT_VAP.F);
}

// Groups 13 to 18: the vapour leaving each stage into the inlet quantities of the stage above,
// the steam pressure and the profiles.
void Stripper::StageCopies(EquationSink& s, int n, bool reboiler) {
  auto stage = [&](long long k) { return s.Element(STAGE, k); };
  for (VQ_IntegerSetIter i(MiddleStages(s.Value(STAGES), n)); i.Next();) {
    VQ_STAGEKRD* above = stage(i.v() - 1LL);
    VQ_STAGEKRD* here = stage(i.v());
    if (!above || !here) return;
    Copy(s, 13, 13, above->FV_INP, here->FV_OUT);
    Copy(s, 13, 14, above->RHOVIN, here->RHOV);
    Copy(s, 13, 15, above->MWVIN, here->MWV);
  }
  VQ_STAGEKRD* top = stage(1);
  if (!top) return;
  if (n > 2) {
    VQ_STAGEKRD* second = stage(2);
    if (!second) return;
    Copy(s, 14, 16, top->FV_INP, second->FV_OUT);
    Copy(s, 14, 17, top->RHOVIN, second->RHOV);
    Copy(s, 14, 18, top->MWVIN, second->MWV);
  }
  VQ_STAGEKRD* last = stage(n - 1);
  VQ_REBOILERKRD* r = reboiler ? s.Element(REBOILER, 1) : nullptr;
  VQ_STAGEKRD* bottom = reboiler ? nullptr : stage(n);
  if (!last || (reboiler ? !r : !bottom)) return;
  if (!reboiler) {
    Copy(s, 15, 19, last->FV_INP, bottom->FV_OUT);
    Copy(s, 15, 20, last->RHOVIN, bottom->RHOV);
    Copy(s, 15, 21, last->MWVIN, bottom->MWV);
  } else {
    Copy(s, 15, 22, last->FV_INP, r->FV_OUT);
    Copy(s, 15, 23, last->RHOVIN, r->RHOV);
    Copy(s, 15, 24, last->MWVIN, r->MWV);
  }
  // The last stage of STAGES; with a reboiler IN_STEAM joins no stage, and the relation stays.
  VQ_STAGEKRD* steamed = reboiler ? last : bottom;
  if (s.Decide("PDRIVEN", s.Value(PDRIVEN))) s.eq(16, EquationName(25), steamed->P + (P_DROP - IN_STEAM.P));
  if (reboiler) {
    VQ_TEMPERATURE* t = s.Element(STAGETEMP, n);
    VQ_PRESSURE* p = s.Element(STAGEPRES, n);
    if (!t || !p) return;
    Copy(s, 17, 26, *t, r->T);
    Copy(s, 17, 27, *p, r->P);
  }
  for (VQ_IntegerSetIter i(s.Value(STAGES)); i.Next();) {
    VQ_STAGEKRD* k = stage(i.v());
    VQ_TEMPERATURE* t = s.Element(STAGETEMP, i.v());
    VQ_PRESSURE* p = s.Element(STAGEPRES, i.v());
    if (!k || !t || !p) return;
    Copy(s, 18, 28, *t, k->T);
    Copy(s, 18, 29, *p, k->P);
  }
}
