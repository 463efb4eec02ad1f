// The second discretised pipe's statements 272 to 338: each node's mixture weight and densities
// from its phases, the two liquids' split and mixing rules, the phase and mixture viscosities
// from the host's procedures, a fixed value or the liquid fit, and each node's surface tension.
#include "pipe_int2_late.h"

namespace vq_pipe_int2::mixtures {
namespace {

using vq_pipe::LiquidDensity;
using vq_pipe::LiquidSplit;
using vq_pipe::MixtureDensity;
using vq_pipe::MixtureWeight;

// Where a node's liquid viscosity comes from: the user's fit, the host's procedure, or (with
// polymer) the polymer block.
enum class Source : unsigned char { Fit, Procedure, None };

// The statements of node i in group 33.
struct Node {
  EquationSink& s;
  P& m;
  int i;
  Source liquid;
  bool fixedVapour;

  template <class A>
  Expr operator()(A& array) const {
    return At(s, array, i);
  }
  void eq(int number, const Expr& residual) const { Eq(s, 33, number, residual); }
  // A property at the node's temperature, pressure and composition x into the node's element
  // of `out`, from the call N.
  template <int N, class Out>
  void Property(VQ_ARRAY_IS<VQ_MOLEFRACTION>& x, Out& out) const {
    auto* T = s.Element(m.T_, i);
    auto* o = s.Element(out, i);
    if (!T || !o) return;
    Call<N>(s, m, [&](ProcedureArgs& a) {
      vq_pipe::NodeState(a, s, m, *T, i, x);
      a.Argument(*o);
    });
  }
  void Fit(int number) const {
    eq(number, (*this)(m.VISL_) - exp(m.VISCA + m.VISCB / ((*this)(m.T_) + *m.UCF12)));
  }
  // The liquid's viscosity by its source: the procedure N, or the fit `fit`.
  template <int N>
  void LiquidViscosity(VQ_ARRAY_IS<VQ_MOLEFRACTION>& x, int fit) const {
    if (liquid == Source::Procedure) Property<N>(x, m.VISL_);
    else if (liquid == Source::Fit) Fit(fit);
  }
  // The liquid viscosity of a node with a flash: the procedure N while the flash finds liquid,
  // else held at 0.3, from which the second branch's statement is N + 1.
  template <int N, class Flash>
  void FlashViscosity(const char* label, VQ_ARRAY_I<Flash>& flash) const {
    Flash* f = s.Element(flash, i);
    if (!f) return;
    s.If(label, Cmp(12, f->VF_WIDE, I(1)));
    Property<N>(m.X_, m.VISL_);
    s.Else();
    eq(N + 1, R(-0.3) + (*this)(m.VISL_));
    s.EndIf();
  }
  template <int N>
  void VapourViscosity(VQ_ARRAY_IS<VQ_MOLEFRACTION>& y) const {
    if (fixedVapour) eq(N + 1, (*this)(m.VISG_) - m.VAPVISC);
    else Property<N>(y, m.VISG_);
  }
  void Mass(int number, VQ_ARRAY_I<VQ_DENS_MASS_LIQ>& mass, VQ_ARRAY_I<VQ_DENS_MOL_LIQ>& molar,
            VQ_ARRAY_I<VQ_MOLWEIGHT>& weight) const {
    eq(number, (*this)(mass) - (*this)(molar) * (*this)(weight));
  }
  void MixedViscosity(int number) const {
    const Expr lfvol = (*this)(m.LFVOL_);
    eq(number, (*this)(m.VISMX_) - (lfvol * (*this)(m.VISL_) + (1.0 - lfvol) * (*this)(m.VISG_)));
  }

  void Vapour() const {
    eq(272, (*this)(m.MW_) - (*this)(m.MWV_));
    eq(273, (*this)(m.RHO_) - (*this)(m.RHOV_));
    eq(274, (*this)(m.RHOMV_) - (*this)(m.RHO_) * (*this)(m.MW_));
    eq(275, (*this)(m.RHOML_) - (*this)(m.RHOMV_));
    eq(276, (*this)(m.RHOM_) - (*this)(m.RHOMV_));
    VapourViscosity<277>(m.Z_);
    eq(279, (*this)(m.VISMX_) - (*this)(m.VISG_));
    eq(280, (*this)(m.VISL_) - (*this)(m.VISG_));
  }
  void Liquid() const {
    eq(281, (*this)(m.MW_) - (*this)(m.MWL_));
    eq(282, (*this)(m.RHO_) - (*this)(m.RHOL_));
    Mass(283, m.RHOML_, m.RHOL_, m.MWL_);
    eq(284, (*this)(m.RHOMV_) - (*this)(m.RHOML_));
    eq(285, (*this)(m.RHOM_) - (*this)(m.RHOML_));
    LiquidViscosity<286>(m.Z_, 287);
    eq(288, (*this)(m.VISMX_) - (*this)(m.VISL_));
    eq(289, (*this)(m.VISG_) - (*this)(m.VISL_));
  }
  void FreeWater() const {
    const Expr beta = (*this)(m.BETA_);
    eq(290, LiquidSplit((*this)(m.MWL_), beta, (*this)(m.MWL1_), (*this)(m.MWL2_)));
    eq(291, (*this)(m.MW_) - (*this)(m.MWL_));
    Mass(292, m.RHOML_, m.RHOL_, m.MWL_);
    Mass(293, m.RHOML1_, m.RHOL1_, m.MWL1_);
    Mass(294, m.RHOML2_, m.RHOL2_, m.MWL2_);
    eq(295, (*this)(m.RHOMV_) - (*this)(m.RHOML_));
    eq(296, (*this)(m.RHO_) - (*this)(m.RHOL_));
    eq(297, LiquidDensity((*this)(m.RHOL_), beta, (*this)(m.RHOL1_), (*this)(m.RHOL2_)));
    eq(298, (*this)(m.RHOM_) - (*this)(m.RHO_) * (*this)(m.MW_));
    eq(299, beta - (*this)(m.LF1_));
    LiquidViscosity<300>(m.Z_, 301);
    eq(302, (*this)(m.VISMX_) - (*this)(m.VISL_));
    eq(303, (*this)(m.VISG_) - (*this)(m.VISL_));
  }
  void VapourLiquid() const {
    Mass(304, m.RHOML_, m.RHOL_, m.MWL_);
    eq(305, (*this)(m.RHOMV_) - (*this)(m.RHOV_) * (*this)(m.MWV_));
    eq(306, MixtureWeight((*this)(m.MW_), (*this)(m.LF_), (*this)(m.MWL_), (*this)(m.VF_), (*this)(m.MWV_)));
    eq(307, MixtureDensity((*this)(m.RHO_), (*this)(m.LF_), (*this)(m.RHOL_), (*this)(m.VF_), (*this)(m.RHOV_)));
    eq(308, (*this)(m.RHOM_) - (*this)(m.RHO_) * (*this)(m.MW_));
    if (liquid == Source::Procedure) FlashViscosity<309>("VQ_If109", m.PFLASH2_);
    else if (liquid == Source::Fit) Fit(311);
    VapourViscosity<312>(m.Y_);
    MixedViscosity(314);
  }
  void ThreePhases() const {
    const Expr beta = (*this)(m.BETA_);
    eq(315, LiquidSplit((*this)(m.MWL_), beta, (*this)(m.MWL1_), (*this)(m.MWL2_)));
    eq(316, MixtureWeight((*this)(m.MW_), (*this)(m.LF_), (*this)(m.MWL_), (*this)(m.VF_), (*this)(m.MWV_)));
    Mass(317, m.RHOML_, m.RHOL_, m.MWL_);
    Mass(318, m.RHOML1_, m.RHOL1_, m.MWL1_);
    Mass(319, m.RHOML2_, m.RHOL2_, m.MWL2_);
    eq(320, (*this)(m.RHOMV_) - (*this)(m.RHOV_) * (*this)(m.MWV_));
    eq(321, MixtureDensity((*this)(m.RHO_), (*this)(m.LF_), (*this)(m.RHOL_), (*this)(m.VF_), (*this)(m.RHOV_)));
    eq(322, LiquidDensity((*this)(m.RHOL_), beta, (*this)(m.RHOL1_), (*this)(m.RHOL2_)));
    eq(323, (*this)(m.RHOM_) - (*this)(m.RHO_) * (*this)(m.MW_));
    Call<324>(s, m, [&](ProcedureArgs& a) {
      vq_pipe::Arg(a, s, m.LF1_, i);
      vq_pipe::Arg(a, s, m.LF_, i);
      vq_pipe::Arg(a, s, m.BETA_, i);
    });
    for (VQ_StringSetIter c(s.Value(m.ComponentList().Components())); c.Next();) {
      const char* k = s.Value(c);
      eq(325, LiquidSplit(At(s, m.X_, i, k), beta, At(s, m.X1_, i, k), At(s, m.X2_, i, k)));
    }
    eq(326, LiquidSplit((*this)(m.HL_), beta, (*this)(m.HL1_), (*this)(m.HL2_)));
    eq(327, (*this)(m.LF_) - ((*this)(m.LF1_) + (*this)(m.LF2_)));
    VapourViscosity<328>(m.Y_);
    MixedViscosity(330);
  }
  // After the chain, the liquid viscosity of a three-phase node by its flash.
  void ThreePhaseLiquid() const {
    if (liquid == Source::Fit) return Fit(335);
    if (liquid == Source::None) return;
    if (Phases(s, m, vq_pipe::kThreePhase)) FlashViscosity<331>("VQ_If117", m.PFLASH3_);
    else FlashViscosity<333>("VQ_If118", m.PFLASH2W_);
  }
};

}  // namespace
}  // namespace vq_pipe_int2::mixtures

void VQ_PIPE_INT2::Mixtures(EquationSink& s) {
  using namespace vq_pipe_int2;
  using namespace vq_pipe_int2::mixtures;
  const bool polymer = !s.Is(POLYMERPROP, "No");
  for (VQ_IntegerSetIter it(s.Value(NRANGE)); it.Next();) {
    const Source liquid = !s.Is(PROPUSER_LIQVISC, "No") ? Source::Fit : polymer ? Source::None : Source::Procedure;
    const Node node{s, *this, s.Value(it), liquid, !s.Is(PROPUSER_VAPVISC, "No")};
    if (Phases(s, *this, vq_pipe::kVapourOnly)) node.Vapour();
    else if (Phases(s, *this, vq_pipe::kLiquidOnly)) node.Liquid();
    else if (Phases(s, *this, vq_pipe::kLiquidFreeWater)) node.FreeWater();
    else if (Phases(s, *this, vq_pipe::kVapourLiquid)) node.VapourLiquid();
    else if (Phases(s, *this, vq_pipe::kThreePhase) || Phases(s, *this, vq_pipe::kVapourLiquidFreeWater)) {
      node.ThreePhases();
      node.ThreePhaseLiquid();
    }
  }
  // Group 34: the surface tension, held for a vapour, from the polymer block with polymer.
  for (VQ_IntegerSetIter it(s.Value(NRANGE)); it.Next();) {
    const int i = s.Value(it);
    if (Phases(s, *this, vq_pipe::kVapourOnly)) {
      Eq(s, 34, 336, R(-0.05) + At(s, SIGMA1_, i));
    } else if (!polymer) {
      const Node node{s, *this, i, Source::None, false};
      if (Liquids(s, *this)) node.Property<337>(Z_, SIGMA1_);
      else node.Property<338>(X_, SIGMA1_);
    }
  }
}
