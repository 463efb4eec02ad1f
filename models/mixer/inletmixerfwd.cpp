/*
 * Assigns the defaults of a mixer whose feeds only flow forward and states its equations through
 * the shared mixing blocks. GLOBALPDRIVEN must be assigned before PDRIVEN, which copies its value
 * and later selects the pressure rule in Eqns.
 */
#include "inletmixerfwd.h"

void VQ_INLETMIXERFWD::AssignValues(Assigner& A) {
  A.val(1, *EPS, 1e-05);
  A.val(2, *GLOBALPDRIVEN, false);
  A.val(3, PDRIVEN, static_cast<bool>((*GLOBALPDRIVEN).v()));
  A.val(4, NC, SizeOfSet(IN_F.ConnectionSet().v()));
  // Every feed's reverse-flow state is fixed, one quantity a loop, the composition over the
  // feed's own components.
  auto each = [&](auto&& fix) { IN_F.CONNECTION.ForEachOver(IN_F.ConnectionSet().v(), fix); };
  each([&](VQ_QXPORT& f) { A.spec(5, f.avrev(), VQ_SPEC_FIXED); });
  each([&](VQ_QXPORT& f) { A.spec(6, f.temprev(), VQ_SPEC_FIXED); });
  each([&](VQ_QXPORT& f) { A.spec(7, f.enthrev(), VQ_SPEC_FIXED); });
  each([&](VQ_QXPORT& f) {
    f.zrev().ForEachOver(f.ComponentList().Components().v(), [&](VQ_MOLEFRACTION& z) { A.spec(8, z, VQ_SPEC_FIXED); });
  });
}

void VQ_INLETMIXERFWD::Eqns(EquationSink& s) {
  const vq_inlet::Inlet m = vq_inlet::InletOf(*this);
  // Flow, composition and enthalpy take groups 1, 2 and 3, which leaves group 4 to whichever
  // pressure rule is stated.
  vq_inlet::Mix(s, m, {1, 2, 3, "VQ_If2", "VQ_If4"});
  if (s.Decide("PDRIVEN", s.Value(PDRIVEN))) vq_inlet::FeedPressures(s, m, 4, "VQ_Eqn8");
  else vq_inlet::LowestPressure(s, m, 4, "VQ_Eqn9");
}

VQ_INLET_LIST_BODIES(VQ_INLETMIXERFWD, Min239868448, Sigma239866528, Sigma239679696,
                     Sigma239867776, Sigma239680456, Sigma239869152)
