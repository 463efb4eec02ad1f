#include "rate_constants.h"

namespace vq_polymer {

Expr Arrhenius(VQ_VarParam& k, VQ_VarParam& k0, VQ_VarParam& ae, VQ_VarParam& tr, const RateCommon& c, double scale) {
  Expr rate = Expr(k0) * exp(-((Expr(ae) / Expr(c.rgas)) * (I(1) / Expr(c.tk) - I(1) / Expr(tr))));
  // The factor is 3600 * scale in double precision, as the scaled equations carry it.
  if (scale == 0.0) return Expr(k) - I(3600) * std::move(rate);
  return R(scale) * Expr(k) - R(3600 * scale) * std::move(rate);
}

}  // namespace vq_polymer
