// The electrolyte statements of a model whose flashes may work on true components: its
// component list's "CHEMISTRY" and "TRUE-COMP" options name the chemistry and switch it on.
// Every model with a chemistry makes the same statements under numbers of its own.
#pragma once
#include <functional>

#include "assign.h"
#include "kelbrin_models.h"

struct ElectrolyteMembers {
  VQ_STRINGSET& GLOBALCHEM;
  VQ_STRINGSET& SIMAPP;
  VQ_STRINGPARAMETER& CHEMID;
  VQ_GLOBALSTRUCTUREREFNAME<VQ_CHEMISTRY>& CHEMISTRYNAME;
  VQ_STRINGPARAMETER& SSIMAPP;
  VQ_STRINGPARAMETER& TRUECOMPS;
  VQ_STRINGPARAMETER& VALIDPHASES;
};

// The statement numbers, in the order the statements run.
struct ElectrolyteNumbers {
  int chemistry;  // GLOBALCHEM, the list's "CHEMISTRY" option
  int trueComp;   // SIMAPP, the list's "TRUE-COMP" option
  int chemId;     // CHEMID, once for each member of GLOBALCHEM
  int name;       // the name of the chemistry structure, CHEMID's text
  int simApp;     // SSIMAPP, once for each member of SIMAPP
  int yes, no;    // TRUECOMPS
};

// A model with a second flash option answers it from the chemistry test alone (without the phase
// set): `before` runs right before the TRUECOMPS statement with that test's result, and a failed
// chemistry test gives TRUECOMPS "No" under `noChemistry` when that is not 0.
struct ChemistryAnswer {
  std::function<void(bool chemistry)> before;
  int noChemistry;
};

// Gives TRUECOMPS "Yes" when SSIMAPP is "Yes", GLOBALCHEM names a chemistry (neither {"<none>"}
// nor empty) and VALIDPHASES is one of `phases` (a set text), else "No"; returns which.
// `between` runs right after the chemistry statement and `afterTrueComp` right after the
// TRUE-COMP statement, for a model that has a statement there.
bool AssignElectrolyte(Assigner& A, VQ_COMPONENTLISTNAME& list, const ElectrolyteMembers& m,
                       const ElectrolyteNumbers& n, const char* phases, const std::function<void()>& between = {},
                       const std::function<void()>& afterTrueComp = {}, const ChemistryAnswer& answer = {{}, 0});
