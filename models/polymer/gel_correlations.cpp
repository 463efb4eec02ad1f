#include "gel_correlations.h"

namespace vq_polymer {

Expr GelCorrelation1(VQ_VarParam& gf, VQ_VarParam& xp, const GelParameters& a) {
  return Expr(gf) - Expr(a(1)) / (1 + Expr(a(2)) * pow(1e-05 + Expr(xp), a(3)));
}

Expr GelCorrelation2(VQ_VarParam& gf, VQ_VarParam& xp, VQ_VarParam& tk, const GelParameters& a) {
  // a + b TK, the form of every coefficient of the exponent and of the numerator.
  auto linear = [&](int k) { return Expr(a(k)) + Expr(a(k + 1)) * tk; };
  const Expr exponent = (linear(3) * xp + linear(5) * sq(xp)) + linear(7) * pow(xp, 3);
  return Expr(gf) - pow(1e-05 + linear(1) / (1 - Expr(a(9)) * xp) * exp(-exponent), a(10));
}

}  // namespace vq_polymer
