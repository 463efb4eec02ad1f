// Statements 320 to 354: the outlet handed to the product port and, when it is connected, the
// free water to the decant port; the product port's temperature, pressure, availability and its
// untyped variable.
#include "reactorbase2_eqns.h"

namespace reactorbase2_eqns {
namespace reactorbase2_eqns_ports {

// f(i) for each component of the port's list that the vessel also holds, in the port's order;
// `twice` intersects with the vessel's set once more, as the statements that mix two arrays do.
template <class Port, class F>
void ForPortComponents(EquationSink& s, Vessel& m, Port& port, bool twice, F&& f) {
  const WVValue &own = Names(s, m.ComponentList()), &ports = Names(s, port.ComponentList());
  VQ_StringSetIter i = twice ? Common(ports, own, own) : Common(ports, own);
  while (i.Next()) f(static_cast<const char*>(s.Value(i)));
}

// The product carries liquid 1 alone ("Liquid-FreeWater") or with the vapour.
void ProductWithoutWater(Vessel& m, EquationSink& s) {
  VQ_QXPORT& p = m.OUT_P;
  if (PhasesIn(s, m, "Liquid-FreeWater")) {
    Eq(s, 320, p.F - m.F_OUT * m.LF1);
    ForPortComponents(s, m, p, false, [&](const char* i) { Eq(s, 321, p.Z(i) - m.X1(i)); });
    Eq(s, 322, p.H - m.HL1);
    Eq(s, 323, R(1.0) - p.V * m.RHOL1);
  } else if (PhasesIn(s, m, "Vapor-Liquid-FreeWater")) {
    Eq(s, 324, p.F - m.F_OUT * (m.LF1 + m.VF));
    ForPortComponents(s, m, p, true,
                      [&](const char* i) { Eq(s, 325, p.Z(i) * (m.LF1 + m.VF) - (m.LF1 * m.X1(i) + m.VF * m.Y(i))); });
    Eq(s, 326, p.H * (m.LF1 + m.VF) - (m.LF1 * m.HL1 + m.VF * m.HV));
    // Liquid 1 and vapour mixed by volume.
    Eq(s, 327, R(1.0) - p.V * (m.VF + m.LF1) / (m.VF / m.RHOV + m.LF1 / m.RHOL1));
  }
}

// The free water (liquid 2) through the decant port.
void Decant(Vessel& m, EquationSink& s) {
  VQ_MATERIALPORT& w = m.OUT_WD;
  Eq(s, 328, w.F - m.F_OUT * m.LF2);
  ForPortComponents(s, m, w, false, [&](const char* i) { Eq(s, 329, w.Z(i) - m.X2(i)); });
  Eq(s, 330, w.H - m.HL2);
  Eq(s, 331, w.T - m.T);
  Eq(s, 332, w.P - m.P);
  Eq(s, 333, w.FRAC - m.AV_OUT);
  Eq(s, 334, R(1.0) - w.V * m.RHOL2);
}

// The product's composition and enthalpy as the outlet's, statements first and first + 1.
void ProductAsOutlet(Vessel& m, EquationSink& s, int first) {
  VQ_QXPORT& p = m.OUT_P;
  ForPortComponents(s, m, p, false, [&](const char* i) { Eq(s, first, p.Z(i) - m.Z_OUT(i)); });
  Eq(s, first + 1, p.H - m.H_OUT);
}

// The whole outlet through the product port, RHO from the phase densities.
void WholeProduct(Vessel& m, EquationSink& s) {
  VQ_QXPORT& p = m.OUT_P;
  Eq(s, 335, p.F - m.F_OUT);
  Eq(s, 336, R(1.0) - p.V * m.RHO);
  if (PhasesIn(s, m, "Solid-Only")) {
    ProductAsOutlet(m, s, 337);
  } else if (PhasesIn(s, m, "Vapor-Only")) {
    Eq(s, 339, m.RHO - m.RHOV);
    ProductAsOutlet(m, s, 340);
  } else if (PhasesIn(s, m, "Liquid-Only", "Liquid-FreeWater")) {
    Eq(s, 342, m.RHO - m.RHOL);
    ProductAsOutlet(m, s, 343);
  } else if (PhasesIn(s, m, "Vapor-Liquid", "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater")) {
    // The stirred tank mixes its phase outlets by flow; the others take the holdup's fractions.
    if (TypeIs(s, m, "CSTR")) {
      Eq(s, 345, m.F_OUT - m.RHO * (m.FL_OUT / m.RHOL + m.FV_OUT / m.RHOV));
      ForPortComponents(s, m, p, true,
                        [&](const char* i) { Eq(s, 346, p.Z(i) * m.F_OUT - (m.FL_OUT * m.X(i) + m.FV_OUT * m.Y(i))); });
      Eq(s, 347, p.H * m.F_OUT - (m.FL_OUT * m.HL + m.FV_OUT * m.HV));
    } else {
      Eq(s, 348, R(1.0) - m.RHO * (m.VF / m.RHOV + m.LF / m.RHOL));
      ProductAsOutlet(m, s, 349);
    }
  }
}

}  // namespace reactorbase2_eqns_ports

using namespace reactorbase2_eqns_ports;

void ProductPorts(Vessel& m, EquationSink& s) {
  if (s.Decide("OUT_WD.CONNECTED", s.Value(m.OUT_WD.CONNECTED))) {
    ProductWithoutWater(m, s);
    Decant(m, s);
  } else {
    WholeProduct(m, s);
  }
  Eq(s, 351, m.OUT_P.T - m.T);
  Eq(s, 352, m.OUT_P.P - m.P);
  Eq(s, 353, m.OUT_P.AV - m.AV_OUT);
  // The product's untyped variable is held at 1.
  Eq(s, 354, R(-1.0) + m.OUT_P.SLIP);
}

}  // namespace reactorbase2_eqns
