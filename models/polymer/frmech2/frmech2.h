// The free-radical mechanism of the distributed plug-flow kinetics: the chemistry of the first
// mechanism over the structure with numbered gel correlations, each rate constant taking the gel
// factor whose number the scheme gives it, and a floor for the monomers' concentrations.
#pragma once
#include "models/polymer/free_radical_mechanism.h"
#include "models/polymer/frglobal2.h"

#define VQ_FRMECH2_FLOOR(ROW) ROW(MEMBER, VQ_REALPARAMETER, EPSMON, nullptr)
#define VQ_FRMECH2_MEMBERS(ROW) VQ_FR_MECHANISM_MEMBERS(ROW, VQ_FRGLOBAL2, VQ_ARRAY_I<VQ_FRACTION>, VQ_FRMECH2_FLOOR)

// The exported sums: X(number, (iterators), row), the iterators the members of the loops around
// the list, outermost first; L the first mechanism's lists of the rates, M those of the moments
// and attributes, as its tables name them, FLOOR the chain initiation above the monomers' floor.
// Lists alike in loops, item and iterators share a row, so several sums name one; the first sum
// reads the exponents that choose a co-initiator's rate.
#define VQ_FR2_L(LIST) kLists[frmech_rows::LIST]
#define VQ_FR2_M(LIST) kMoments[frmech_rows::LIST]
#define VQ_FR2_FLOOR kFloor
#define VQ_FRMECH2_SIGMAS(X) \
  X(172736024, (S), VQ_FR2_L(EXPONENTS)) X(245950336, (S), VQ_FR2_M(LAM1_SUM)) X(245962040, (S), VQ_FR2_L(CAT)) \
  X(245962400, (S), VQ_FR2_L(DEC)) X(245964360, (S), VQ_FR2_L(SPECIAL)) X(245969280, (S), VQ_FR2_L(AGENT)) \
  X(246248824, (S, S), VQ_FR2_M(FRAC_FROM)) X(246249344, (S, S), VQ_FR2_M(FRAC_INTO)) \
  X(246250744, (), VQ_FR2_M(CX_FEG)) X(246251024, (), VQ_FR2_M(CX_FEG)) X(246253104, (), VQ_FR2_M(TC_FEG)) \
  X(246253744, (), VQ_FR2_M(TD_FEG)) X(246255384, (), VQ_FR2_M(RADICALS)) X(246256464, (), VQ_FR2_M(SI_ALL)) \
  X(246259824, (), VQ_FR2_M(TC_FEG)) X(246260424, (), VQ_FR2_M(TD_FEG)) X(246262384, (), VQ_FR2_M(CX_FEG)) \
  X(246262704, (S), VQ_FR2_L(MON_INI)) X(246264664, (S), VQ_FR2_L(MON_SPECIAL)) \
  X(246266784, (S), VQ_FR2_L(MON_PROP)) X(246267464, (S), VQ_FR2_L(MON_TRANSFER)) \
  X(246268104, (S), VQ_FR2_M(ALPHA_E)) X(246269624, (S), VQ_FR2_M(CTP_MU1)) X(246269824, (S), VQ_FR2_M(TC_MU1)) \
  X(246271384, (S), VQ_FR2_M(TD_MU1)) X(246273064, (), VQ_FR2_M(TC_FEG)) X(246273624, (), VQ_FR2_M(ALPHA_FEG)) \
  X(246275424, (S), VQ_FR2_L(INHIBITOR)) X(246277864, (S), VQ_FR2_L(SOLVENT)) \
  X(246281584, (S), VQ_FR2_L(MON_SPECIAL)) X(246284184, (S), VQ_FR2_L(MON_INI)) \
  X(246284704, (S), VQ_FR2_L(MON_PROP)) X(246285344, (S), VQ_FR2_L(MON_TRANSFER)) \
  X(246286784, (), VQ_FR2_L(SEGMENT_MASS)) X(246287464, (), VQ_FR2_L(CINI_MASS)) \
  X(246287984, (), VQ_FR2_L(INI_MASS)) X(246288544, (), VQ_FR2_L(AG_MASS)) X(246289104, (), VQ_FR2_L(SOL_MASS)) \
  X(246290224, (), VQ_FR2_L(INH_MASS)) X(246290944, (), VQ_FR2_FLOOR) X(246291904, (), VQ_FR2_M(RADICALS)) \
  X(246292064, (), VQ_FR2_M(CTA_ALL)) X(246294104, (), VQ_FR2_M(CTS_ALL)) X(246295184, (), VQ_FR2_M(BS_ALL)) \
  X(246296984, (S), VQ_FR2_M(CTM_E)) X(246297264, (S), VQ_FR2_M(CX_E)) X(246297584, (S), VQ_FR2_M(CTA_E)) \
  X(246298944, (S), VQ_FR2_M(BS_E)) X(246299504, (S), VQ_FR2_M(CTS_E)) X(246300344, (S), VQ_FR2_M(CTP_E)) \
  X(246302944, (S), VQ_FR2_L(MON_SPECIAL)) X(246303224, (S), VQ_FR2_L(MON_INI)) \
  X(246304944, (S), VQ_FR2_L(MON_TRANSFER)) X(246306464, (S), VQ_FR2_L(MON_PROP)) X(246307424, (S), VQ_FR2_M(CP_E)) \
  X(246309704, (S), VQ_FR2_M(TC_E)) X(246309784, (S), VQ_FR2_M(TD_E)) X(246310544, (S), VQ_FR2_M(CTP_INTO)) \
  X(246311464, (S), VQ_FR2_M(SCB_INTO)) X(246312344, (S), VQ_FR2_M(SCB_FROM)) X(246333840, (S), VQ_FR2_M(MU0_SUM)) \
  X(246335248, (), VQ_FR2_M(FEG_SUM)) X(246335920, (S), VQ_FR2_M(CONC_SUM)) X(246344944, (), VQ_FR2_M(MU1_SUM)) \
  X(246388464, (), VQ_FR2_M(CTP_LAM1)) X(246390744, (), VQ_FR2_M(SCB_ALL)) X(246391984, (), VQ_FR2_M(TD_FEG)) \
  X(246392624, (), VQ_FR2_M(SI_ALL)) X(246392904, (), VQ_FR2_M(CI_CONC)) X(246395784, (), VQ_FR2_M(CTM_ALL)) \
  X(246396744, (), VQ_FR2_M(CP_ALL)) X(246398304, (), VQ_FR2_M(CTP_LAM2)) X(246398784, (S), VQ_FR2_M(CP_FEG)) \
  X(246400344, (S), VQ_FR2_M(CP_FEG_E)) X(246401944, (), VQ_FR2_M(CI_MON)) X(246403464, (), VQ_FR2_M(SI_ALL)) \
  X(246405224, (), VQ_FR2_M(CTM_ALL)) X(246406824, (), VQ_FR2_M(CP_MU0)) X(246407504, (), VQ_FR2_M(CP_HALF_SHARES)) \
  X(246410504, (), VQ_FR2_M(ALPHA_MU2)) X(246410904, (), VQ_FR2_M(TERM_MU2)) \
  X(246411664, (S, S), VQ_FR2_M(TC_PAIR)) X(246411944, (S, S), VQ_FR2_M(TD_PAIR)) \
  X(246413664, (), VQ_FR2_M(CTP_LAM3)) X(246414184, (), VQ_FR2_M(ALPHA_FEG)) X(246414344, (), VQ_FR2_M(TC_FEG)) \
  X(246415224, (), VQ_FR2_M(TD_FEG)) X(246416984, (), VQ_FR2_M(SI_ALL)) X(246417264, (), VQ_FR2_M(CI_CONC)) \
  X(246419704, (), VQ_FR2_M(CTM_ALL)) X(246421304, (), VQ_FR2_M(CP_ALL)) X(246422464, (), VQ_FR2_M(CP_MU1)) \
  X(246424024, (), VQ_FR2_M(CI_CONR)) X(246424224, (), VQ_FR2_M(SI_ALL)) X(246426864, (), VQ_FR2_M(CTM_ALL)) \
  X(246427184, (), VQ_FR2_M(TC_HALF)) X(246429984, (S), VQ_FR2_L(MON_SPECIAL)) \
  X(246431824, (S), VQ_FR2_L(MON_TRANSFER)) X(246433344, (S), VQ_FR2_L(MON_PROP)) \
  X(246435424, (), VQ_FR2_M(CI_CONR)) X(246435824, (), VQ_FR2_M(SI_ALL)) X(246437464, (), VQ_FR2_M(CTM_ALL)) \
  X(246438744, (), VQ_FR2_M(CP_MU0)) X(246440664, (), VQ_FR2_M(CP_SHARES)) X(246442464, (), VQ_FR2_M(TC_SMU1)) \
  X(246444664, (), VQ_FR2_M(CI_CONR)) X(246445304, (), VQ_FR2_M(SI_ALL)) X(246447184, (), VQ_FR2_M(CTM_ALL)) \
  X(246449184, (), VQ_FR2_M(CP_MU2)) X(246450624, (), VQ_FR2_M(CP_SHARES_3)) X(246450944, (), VQ_FR2_M(TC_SMU1_3)) \
  X(246496336, (), VQ_FR2_M(CP_CONC)) X(246497776, (), VQ_FR2_M(TD_MU0)) X(246499336, (), VQ_FR2_M(CTM_CONC)) \
  X(246500256, (), VQ_FR2_M(CTA_ALL)) X(246501296, (), VQ_FR2_M(CX_CONC)) X(246501616, (), VQ_FR2_M(CTS_ALL)) \
  X(246502776, (), VQ_FR2_M(BS_ALL)) X(246504256, (), VQ_FR2_M(CP_CONC)) X(246505896, (), VQ_FR2_M(TC_MU0))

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
  void LiveChains(EquationSink& s);  // groups 21 to 34

  // Run alone, the gel numbers the default gel factors hold: 0 to the scheme's count.
  VQ_INTEGERSET m_aloneGel;
};
