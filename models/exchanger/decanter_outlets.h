// The product and water-draw outlets of a holdup that decants free water, as the exchanger side
// and the dynamic-volume exchanger state them: each owner keeps its own equation numbers and the
// order of the draw's pressure and temperature ties.
#pragma once
#include "helpers.h"
#include "sink.h"

namespace exchanger_outlets {

struct DecanterOutletNumbers {
  int product_z, product_h;  // product on the first liquid ("Liquid-FreeWater")
  int mixed_z, mixed_h;      // product on the vapour and the first liquid together
  int draw_first, draw_second, draw_z, draw_h;
  bool draw_pressure_first;  // the side ties P before T, the dynamic-volume exchanger T before P
};

// for_components(f) calls f(c) for each component c of the owner's list, in its order.
template <class M, class ForComponents>
void DecanterOutlets(EquationSink& s, M& m, int g, const DecanterOutletNumbers& n, ForComponents&& for_components) {
  auto eq = [&](int number, const Expr& residual) { s.eq(g, EquationName(number), residual); };
  if (s.Is(m.VALIDPHASES, "Liquid-FreeWater")) {
    for_components([&](const char* c) { eq(n.product_z, m.OUT_P_Z(c) - m.X1(c)); });
    eq(n.product_h, m.OUT_P_H - m.HL1);
  } else if (s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater")) {
    for_components([&](const char* c) {
      eq(n.mixed_z, m.OUT_P_Z(c) * (m.VF + m.LF1) - (m.VF * m.Y(c) + m.LF1 * m.X1(c)));
    });
    eq(n.mixed_h, m.OUT_P_H * (m.VF + m.LF1) - (m.VF * m.HV + m.LF1 * m.HL1));
  }
  if (n.draw_pressure_first) {
    eq(n.draw_first, m.OUT_WD_P - m.P);
    eq(n.draw_second, m.OUT_WD_T - m.T);
  } else {
    eq(n.draw_first, m.OUT_WD_T - m.T);
    eq(n.draw_second, m.OUT_WD_P - m.P);
  }
  for_components([&](const char* c) { eq(n.draw_z, m.OUT_WD_Z(c) - m.X2(c)); });
  eq(n.draw_h, m.OUT_WD_H - m.HL2);
}

}  // namespace exchanger_outlets
