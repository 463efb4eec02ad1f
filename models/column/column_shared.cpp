/*
 * Builds the rows and procedure calls that several column vessels have in common, writing them to
 * the caller's EquationSink under the caller's names and groups. HeadedArea adds a head term to
 * Shell, the two limit functions fill a call's arguments by position with the outputs last, and
 * DrawRows and ReliefOutlets tie port variables to vessel variables. Nothing is kept between
 * calls, so rows and arguments reach the sink in the order written here.
 */
#include "column_shared.h"

#include "helpers.h"

namespace vq_column {

namespace {
// The factor of PI * DIAM * DIAM that two heads add; hemispherical heads make a whole sphere and
// the row has no factor term at all.
struct Head {
  const char* type;
  double factor;  // 0 for none
};
constexpr Head kHeads[] = {{"Flat", 0.5}, {"Elliptical", 0.69008649}, {"Hemispherical", 0.0}};
static_assert(std::size(kHeads) == 3, "one statement name per head type");
}  // namespace

Expr Shell(const Vessel& v) { return v.pi * v.diam * v.height; }

bool HeadedArea(EquationSink& s, int g, const VQ_STRINGPARAMETER& headType, const Vessel& v, HeadNames names) {
  for (std::size_t k = 0; k < std::size(kHeads); ++k) {
    if (!s.Is(headType, kHeads[k].type)) continue;
    const Expr heads = v.pi * v.diam * v.diam;
    // Two flat heads are discs of PI * DIAM * DIAM / 4 each, hence 0.5. With DIAM 2 and HT 3 the
    // shell is 6 PI, so the area solves to 8 PI for flat heads and 10 PI for hemispherical ones.
    s.eq(g, names[k], v.area - (Shell(v) + (kHeads[k].factor != 0.0 ? R(kHeads[k].factor) * heads : heads)));
    return true;
  }
  return false;
}

void FluidDrawLimit(EquationSink& s, const CallSite& c, const FluidLimit& l, VQ_VarParam& fraction,
                    VQ_VarParam& overflow) {
  s.call(c.group, c.name, c.id, 0, c.maker, [&](ProcedureArgs& a) {
    a.Argument(1.0);
    for (VQ_VarParam* x : l.inputs) a.Argument(*x);
    a.Argument(l.kind);
    a.Argument(fraction);
    a.Argument(overflow);
  });
}

void PhaseDrawLimit(EquationSink& s, const CallSite& c, VQ_VarParam* requested, const PhaseLimit& l,
                    VQ_VarParam& drawn, VQ_VarParam& overflow) {
  s.call(c.group, c.name, c.id, 0, c.maker, [&](ProcedureArgs& a) {
    // A first argument is passed either way, so the inputs behind it keep their positions.
    if (requested) a.Argument(*requested);
    else a.Argument(1.0);
    for (VQ_VarParam* x : l.inputs) a.Argument(*x);
    a.Argument(drawn);
    a.Argument(overflow);
  });
}

void DrawRows(EquationSink& s, int g, VQ_MATERIALPORT& port, const DrawState& state, std::span<const DrawRow> rows) {
  for (const DrawRow& r : rows) {
    switch (r.row) {
      case Row::Composition:
        // A component that only the port or only the vessel lists gets no row.
        for (VQ_StringSetIter i = Common(s.Value(port.ComponentList().Components()), *state.components); i.Next();)
          s.eq(g, r.name, port.Z(s.Value(i)) - (*state.x)(s.Value(i)));
        break;
      case Row::Temperature: s.eq(g, r.name, port.T - *state.t); break;
      case Row::Pressure:
        s.eq(g, r.name, state.head ? port.P - (*state.p + *state.head) : port.P - *state.p);
        break;
      case Row::Enthalpy: s.eq(g, r.name, port.H - *state.h); break;
      // Written as a product, the row needs no division by rho: a density of 20 is met by a volume
      // of 0.05.
      case Row::Volume: s.eq(g, r.name, R(1.0) - port.V * *state.rho); break;
    }
  }
}

void ReliefOutlets(EquationSink& s, VQ_VQ_MOMATERIALPORTR& relief, int group, const char* const (&names)[7],
                   const Vapour& v) {
  const WVValue& outlets = s.Value(relief.ConnectionSet());
  // The group follows k and not the rows built: with group 40 and names[1] null, names[2] still
  // goes to group 42.
  auto each = [&](int k, auto&& row) {
    if (!names[k]) return;  // a vessel that states no such row
    for (VQ_StringSetIter c(outlets); c.Next();) row(group + k, names[k], relief.CONNECTION(s.Value(c)));
  };
  each(0, [&](int g, const char* n, VQ_MATERIALPORTR& r) { s.eq(g, n, R(-1.0) + r.FAC); });
  each(1, [&](int g, const char* n, VQ_MATERIALPORTR& r) { s.eq(g, n, R(-1.0) + r.FRAC); });
  each(2, [&](int g, const char* n, VQ_MATERIALPORTR& r) {
    for (VQ_StringSetIter i = Common(s.Value(r.ComponentList().Components()), v.components); i.Next();)
      s.eq(g, n, r.Z(s.Value(i)) - v.y(s.Value(i)));
  });
  each(3, [&](int g, const char* n, VQ_MATERIALPORTR& r) { s.eq(g, n, r.T - v.t); });
  each(4, [&](int g, const char* n, VQ_MATERIALPORTR& r) { s.eq(g, n, r.P - v.p); });
  each(5, [&](int g, const char* n, VQ_MATERIALPORTR& r) { s.eq(g, n, r.H - v.h); });
  each(6, [&](int g, const char* n, VQ_MATERIALPORTR& r) { s.eq(g, n, R(1.0) - r.V * v.rho); });
}

}  // namespace vq_column
