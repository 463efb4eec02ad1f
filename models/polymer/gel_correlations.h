// The two gel-effect correlations in the polymer mass fraction, which every free-radical kinetics
// model with a gel effect states alike. The owner passes its own factor, mass fraction, absolute
// temperature and the row of its parameter array; the residual is GF less the correlation.
#pragma once
#include <array>
#include <optional>

#include "sink.h"

namespace vq_polymer {

// The option texts that choose the correlations, compared without regard to case.
inline constexpr const char* kGelCorrelations[2] = {"Correlation 1", "Correlation 2"};

// The parameters a1 ... a10 of one correlation: a(k) is ak.
class GelParameters {
 public:
  using Terms = std::array<VQ_VarParam*, 10>;
  explicit GelParameters(const Terms& a) : m_a(a) {}
  VQ_VarParam& operator()(int k) const { return *m_a[static_cast<std::size_t>(k - 1)]; }

  // The row of a parameter array over the names "a1" ... "a10" (a category's name or a
  // correlation's number). An element that is not there fails the pass naming it, and gives none.
  template <class A, class Row>
  static std::optional<GelParameters> Of(EquationSink& s, A& params, Row row) {
    static constexpr const char* kNames[10] = {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10"};
    Terms a{};
    for (std::size_t k = 0; k < a.size(); ++k)
      if (!(a[k] = s.Element(params, row, kNames[k]))) return std::nullopt;
    return GelParameters(a);
  }

 private:
  Terms m_a;
};

// GF = a1 / (1 + a2 (1e-05 + XP)^a3).
Expr GelCorrelation1(VQ_VarParam& gf, VQ_VarParam& xp, const GelParameters& a);
// GF = (1e-05 + (a1 + a2 TK) / (1 - a9 XP) exp(-((a3 + a4 TK) XP + (a5 + a6 TK) XP^2 + (a7 + a8 TK) XP^3)))^a10.
Expr GelCorrelation2(VQ_VarParam& gf, VQ_VarParam& xp, VQ_VarParam& tk, const GelParameters& a);

// The owner's three terms of both correlations.
struct GelTerms {
  VQ_VarParam& gf;
  VQ_VarParam& xp;
  VQ_VarParam& tk;
};

// When the option names one of the two correlations: writes it in group g under names[0] or
// names[1], its parameters the row of params, and gives true; false when it names neither, so
// that the owner goes on to its own branches.
template <class A, class Row>
bool GelCorrelation(EquationSink& s, int g, const char* const (&names)[2], const VQ_STRINGPARAMETER& option,
                    const GelTerms& t, A& params, Row row) {
  for (int k = 0; k < 2; ++k) {
    if (!s.Is(option, kGelCorrelations[k])) continue;
    if (const std::optional<GelParameters> a = GelParameters::Of(s, params, row))
      s.eq(g, names[k], k == 0 ? GelCorrelation1(t.gf, t.xp, *a) : GelCorrelation2(t.gf, t.xp, t.tk, *a));
    return true;
  }
  return false;
}

}  // namespace vq_polymer
