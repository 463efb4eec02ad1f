#include "inletmixer.h"

void VQ_INLETMIXER::AssignValues(Assigner& A) {
  A.val(1, *EPS, 1e-05);
  A.val(2, *GLOBALPDRIVEN, false);
  A.val(3, *GLOBALRFLOW, false);
  A.val(4, PDRIVEN, static_cast<bool>((*GLOBALPDRIVEN).v()));
  A.val(5, NC, SizeOfSet(IN_F.ConnectionSet().v()));
  // Reverse flow in a pressure-driven model leaves the feeds' reverse-flow state free; otherwise
  // each is fixed where its connection matched it, the composition over the model's components.
  if ((*GLOBALRFLOW).v() && PDRIVEN.v()) return;
  auto fix = [&](int n, VQ_REALVARIABLE& v) {
    if (v.ISMATCHED().v()) A.spec(n, v, VQ_SPEC_FIXED);
  };
  IN_F.CONNECTION.ForEachOver(IN_F.ConnectionSet().v(), [&](VQ_QXPORT& f) {
    fix(6, f.temprev());
    fix(7, f.enthrev());
    fix(8, f.avrev());
    for (VQ_StringSetIter i(ComponentList().Components().v()); i.Next();) fix(9, f.zrev()(i.v()));
  });
}

void VQ_INLETMIXER::Eqns(EquationSink& s) {
  const vq_inlet::Inlet m = vq_inlet::InletOf(*this);
  // The global is read first, PDRIVEN only when it holds; the whole decision is statement 1.
  const bool reverse = s.Decide("GLOBALRFLOW", s.Value(*GLOBALRFLOW)) && s.Decide("PDRIVEN", s.Value(PDRIVEN));
  if (!reverse) vq_inlet::Mix(s, m, {1, 1, 1, "VQ_If3", "VQ_If5"});
  // Here PDRIVEN is read first: "VQ_Eqn8" and "VQ_Eqn9" are one equation under two names.
  if (s.Decide("PDRIVEN", s.Value(PDRIVEN)))
    vq_inlet::FeedPressures(s, m, 2, s.Decide("GLOBALRFLOW", s.Value(*GLOBALRFLOW)) ? "VQ_Eqn8" : "VQ_Eqn9");
  else
    vq_inlet::LowestPressure(s, m, 2, "VQ_Eqn10");
}

VQ_INLET_LIST_BODIES(VQ_INLETMIXER, Min239865376, Sigma239863776, Sigma239677176,
                     Sigma239865088, Sigma239678456, Sigma239865600)
