// The free-radical mechanism of the distributed plug-flow kinetics: the chemistry of the first
// mechanism over the structure with numbered gel correlations, each rate constant taking the gel
// factor whose number the scheme gives it, and a floor for the monomers' concentrations.
#pragma once
#include "models/polymer/free_radical_mechanism.h"
#include "models/polymer/frglobal2.h"

#define VQ_FRMECH2_FLOOR(ROW) ROW(MEMBER, VQ_REALPARAMETER, EPSMON, nullptr)
#define VQ_FRMECH2_MEMBERS(ROW) VQ_FR_MECHANISM_MEMBERS(ROW, VQ_FRGLOBAL2, VQ_ARRAY_I<VQ_FRACTION>, VQ_FRMECH2_FLOOR)

// The exported sums of the lists built so far: X(number, (iterators), row), the iterators the
// members of the loops around the list, outermost first; the rows are the first mechanism's
// where the two agree. The first sum reads the exponents that choose a co-initiator's rate.
#define VQ_FR2_L(LIST) kLists[frmech_rows::LIST]
#define VQ_FR2_T(LIST) kTermination[LIST]
#define VQ_FRMECH2_SIGMAS(X)                                                                                          \
  X(172736024, (S), VQ_FR2_L(EXPONENTS)) X(245962400, (S), VQ_FR2_L(DEC)) X(245962040, (S), VQ_FR2_L(CAT))           \
  X(245964360, (S), VQ_FR2_L(SPECIAL)) X(245969280, (S), VQ_FR2_L(AGENT)) X(246275424, (S), VQ_FR2_L(INHIBITOR))      \
  X(246277864, (S), VQ_FR2_L(SOLVENT)) X(246281584, (S), VQ_FR2_L(MON_SPECIAL)) X(246284184, (S), VQ_FR2_L(MON_INI)) \
  X(246284704, (S), VQ_FR2_L(MON_PROP)) X(246285344, (S), VQ_FR2_L(MON_TRANSFER))                                    \
  X(246286784, (), VQ_FR2_L(SEGMENT_MASS)) X(246287984, (), VQ_FR2_L(INI_MASS)) X(246287464, (), VQ_FR2_L(CINI_MASS)) \
  X(246288544, (), VQ_FR2_L(AG_MASS)) X(246289104, (), VQ_FR2_L(SOL_MASS)) X(246290224, (), VQ_FR2_L(INH_MASS))       \
  X(246410904, (), VQ_FR2_T(TERM_MU2)) X(246411664, (S, S), VQ_FR2_T(TC_PAIR)) X(246411944, (S, S), VQ_FR2_T(TD_PAIR))

class VQ_FRMECH2 : public VQ_Frame<VQ_FRMECH2, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_FRMECH2, "Model", "FRMECH2", VQ_FRMECH2_MEMBERS)
  void SetDims() override;
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);

  VQ_FRMECH2_SIGMAS(VQ_SIGMA_DECLARE)

 private:
  void Initiators(EquationSink& s);
  void CoInitiators(EquationSink& s);
  void ReactionRates(EquationSink& s, int first, int last);  // the reaction-set rows of those groups
  void ChainSpecies(EquationSink& s, int group);
  void Monomers(EquationSink& s);

  // Run alone, the gel numbers the default gel factors hold: 0 to the scheme's count.
  VQ_INTEGERSET m_aloneGel;
};
