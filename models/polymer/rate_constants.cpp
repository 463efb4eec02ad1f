#include "rate_constants.h"

namespace vq_polymer {

Expr Arrhenius(const RateTerms& t, const RateCommon& c, double scale, double factor) {
  Expr energy = t.av ? Expr(*t.ae) + R(0.0001) * (Expr(*c.p) * Expr(*t.av)) : Expr(*t.ae);
  Expr rate = Expr(*t.k0) * exp(-((std::move(energy) / Expr(c.rgas)) * (I(1) / Expr(c.tk) - I(1) / Expr(*t.tr))));
  if (t.gel) rate = std::move(rate) * Expr(*t.gel);
  if (scale == 0.0) return Expr(*t.k) - I(3600) * std::move(rate);
  // Without its own b, the factor is 3600 * a in double precision, as the scaled equations carry it.
  return R(scale) * Expr(*t.k) - R(factor != 0.0 ? factor : 3600 * scale) * std::move(rate);
}

}  // namespace vq_polymer
