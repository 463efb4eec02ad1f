/*
 * Turns a component list's two chemistry options into one TRUECOMPS answer. Each statement reads
 * what an earlier one stored: the options fill sets, the sets fill single-valued parameters, and
 * those are tested last, so the order must stay.
 */
#include "electrolyte.h"

#include "helpers.h"

bool AssignElectrolyte(Assigner& A, VQ_COMPONENTLISTNAME& list, const ElectrolyteMembers& m,
                       const ElectrolyteNumbers& n, const char* phases, const std::function<void()>& between,
                       const std::function<void()>& afterTrueComp, const ChemistryAnswer& answer) {
  A.val(n.chemistry, m.GLOBALCHEM, list.Option("CHEMISTRY").v());
  if (between) between();
  A.val(n.trueComp, m.SIMAPP, list.Option("TRUE-COMP").v());
  if (afterTrueComp) afterTrueComp();
  // Several members leave the last one's value: the list names one chemistry in practice.
  for (VQ_StringSetIter g(m.GLOBALCHEM.v()); g.Next();) A.val(n.chemId, m.CHEMID, VQ_Concat("Chemistry.", g.v()));
  A.name(n.name, m.CHEMISTRYNAME, m.CHEMID.v());
  for (VQ_StringSetIter s(m.SIMAPP.v()); s.Next();) A.val(n.simApp, m.SSIMAPP, s.v());
  const bool chemistry = WVValue::CompareCI(m.SSIMAPP.v(), "Yes") == 0 &&
                         m.GLOBALCHEM.v() != VQ_StrSetValue("<none>\"") && m.GLOBALCHEM.v() != WVValue(8);
  if (answer.before) answer.before(chemistry);
  const bool trueComponents = chemistry && InSet(m.VALIDPHASES.v(), VQ_StrSetValue(phases));
  // A nonzero noChemistry applies only to a failed chemistry test; when that test holds but
  // VALIDPHASES is not in `phases`, the "No" still goes under n.no.
  if (trueComponents) A.val(n.yes, m.TRUECOMPS, "Yes");
  else A.val(!chemistry && answer.noChemistry ? answer.noChemistry : n.no, m.TRUECOMPS, "No");
  return trueComponents;
}
