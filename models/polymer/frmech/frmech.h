// The free-radical polymerisation mechanism that a kinetics model holds for its reacting liquid:
// the rate constants of the fourteen reaction types, concentrations and net rates of every
// component and the chain moments, over the roles and reaction data of the structure FR names.
#pragma once
#include "models/polymer/free_radical_mechanism.h"
#include "models/polymer/frglobal.h"

// Declares the model that turns the roles and reaction data of a structure into the equations of
// the polymerising liquid. Its variables and its exported sums are kept as macro tables, expanded
// where declarations or definitions are needed. AssignValues sets defaults, scales and start
// values, while Eqns calls the private builders in the order of their equation groups. The
// builders share the rows of kLists and kMoments, so a sum and the equation that uses it read the
// same list.
#define VQ_FRMECH_MEMBERS(ROW) VQ_FR_MECHANISM_MEMBERS(ROW, VQ_FRGLOBAL, VQ_ARRAY_S<VQ_FRACTION>, VQ_FR_NO_FLOOR)

// The exported sums, each of one list of the equations: X(number, (iterators), row), the
// iterators the members of the loops around the list, outermost first, the row as frmech_rows.h
// names it. Lists that agree in loops, item and iterators share a row, so several sums name one;
// the first sum reads the exponents that choose a co-initiator's rate.
#define VQ_FRM_L(LIST) kLists[LIST]
// The row is looked up only where a table entry is expanded with it, so this header can name
// kMoments without declaring it.
#define VQ_FRM_M(LIST) kMoments[LIST]
// Each number becomes part of a function name and so must be unique: the first entry is
// Sigma171294408, which CoInitiators calls with its loop's iterator. An empty iterator list marks
// a sum outside any loop, and (S, S) one inside two. Sums 245827544, 245849064 and 245979280 all
// use CI_CONC, so a change to that row reaches all three.
#define VQ_FRMECH_SIGMAS(X)                                                                                              \
  X(171294408, (S), VQ_FRM_L(EXPONENTS)) X(245043768, (S), VQ_FRM_L(DEC)) X(245044848, (S), VQ_FRM_L(CAT))              \
  X(245046648, (S), VQ_FRM_L(SPECIAL)) X(245051168, (S), VQ_FRM_L(AGENT)) X(245052968, (S), VQ_FRM_L(INHIBITOR))         \
  X(245056728, (S), VQ_FRM_L(SOLVENT)) X(245058928, (S), VQ_FRM_L(MON_SPECIAL)) X(245815944, (S), VQ_FRM_L(MON_SPECIAL)) \
  X(245860504, (S), VQ_FRM_L(MON_SPECIAL)) X(245993800, (S), VQ_FRM_L(MON_SPECIAL))                                     \
  X(245061448, (S), VQ_FRM_L(MON_INI)) X(245816504, (S), VQ_FRM_L(MON_INI)) X(245859464, (S), VQ_FRM_L(MON_INI))         \
  X(245062768, (S), VQ_FRM_L(MON_PROP)) X(245820264, (S), VQ_FRM_L(MON_PROP)) X(245864224, (S), VQ_FRM_L(MON_PROP))      \
  X(245996440, (S), VQ_FRM_L(MON_PROP)) X(245062408, (S), VQ_FRM_L(MON_TRANSFER))                                       \
  X(245818904, (S), VQ_FRM_L(MON_TRANSFER)) X(245862664, (S), VQ_FRM_L(MON_TRANSFER))                                   \
  X(245996200, (S), VQ_FRM_L(MON_TRANSFER)) X(245843024, (), VQ_FRM_L(SEGMENT_MASS))                                    \
  X(245844224, (), VQ_FRM_L(INI_MASS)) X(245845624, (), VQ_FRM_L(CINI_MASS)) X(245845824, (), VQ_FRM_L(AG_MASS))         \
  X(245847624, (), VQ_FRM_L(SOL_MASS)) X(245847584, (), VQ_FRM_L(INH_MASS))                                             \
  X(245827544, (), VQ_FRM_M(CI_CONC)) X(245849064, (), VQ_FRM_M(CI_CONC)) X(245979280, (), VQ_FRM_M(CI_CONC))            \
  X(245848024, (), VQ_FRM_M(RADICALS)) X(245877944, (), VQ_FRM_M(RADICALS)) X(245849224, (), VQ_FRM_M(CTA_ALL))          \
  X(246023320, (), VQ_FRM_M(CTA_ALL)) X(245850424, (), VQ_FRM_M(CTS_ALL)) X(246023640, (), VQ_FRM_M(CTS_ALL))            \
  X(245852304, (), VQ_FRM_M(BS_ALL)) X(245957480, (), VQ_FRM_M(BS_ALL)) X(245853544, (S), VQ_FRM_M(CTM_E))               \
  X(245854544, (S), VQ_FRM_M(CTA_E)) X(245855024, (S), VQ_FRM_M(CX_E)) X(245856424, (S), VQ_FRM_M(BS_E))                 \
  X(245856544, (S), VQ_FRM_M(CTS_E)) X(245857904, (S), VQ_FRM_M(CTP_E)) X(245529504, (S), VQ_FRM_M(LAM1_SUM))           \
  X(245865504, (S), VQ_FRM_M(CP_E)) X(245866144, (S), VQ_FRM_M(TC_E)) X(245866544, (S), VQ_FRM_M(TD_E))                 \
  X(245868144, (S), VQ_FRM_M(CTP_INTO)) X(245868984, (S), VQ_FRM_M(SCB_INTO)) X(245868744, (S), VQ_FRM_M(SCB_FROM))      \
  X(245883680, (S), VQ_FRM_M(MU0_SUM)) X(245869744, (S, S), VQ_FRM_M(FRAC_INTO)) X(245871584, (S, S), VQ_FRM_M(FRAC_FROM)) \
  X(245884800, (), VQ_FRM_M(FEG_SUM)) X(245884256, (S), VQ_FRM_M(CONC_SUM)) X(245814304, (), VQ_FRM_M(CX_FEG))          \
  X(245872864, (), VQ_FRM_M(CX_FEG)) X(245873824, (), VQ_FRM_M(CX_FEG)) X(245810704, (), VQ_FRM_M(TC_FEG))              \
  X(245827024, (), VQ_FRM_M(TC_FEG)) X(245875344, (), VQ_FRM_M(TC_FEG)) X(245977640, (), VQ_FRM_M(TC_FEG))              \
  X(245812304, (), VQ_FRM_M(TD_FEG)) X(245826384, (), VQ_FRM_M(TD_FEG)) X(245876424, (), VQ_FRM_M(TD_FEG))              \
  X(245977480, (), VQ_FRM_M(TD_FEG)) X(245809624, (), VQ_FRM_M(SI_ALL)) X(245829024, (), VQ_FRM_M(SI_ALL))              \
  X(245839424, (), VQ_FRM_M(SI_ALL)) X(245980640, (), VQ_FRM_M(SI_ALL)) X(245986400, (), VQ_FRM_M(SI_ALL))              \
  X(245998880, (), VQ_FRM_M(SI_ALL)) X(246008960, (), VQ_FRM_M(SI_ALL)) X(245821024, (S), VQ_FRM_M(ALPHA_E))            \
  X(245821784, (S), VQ_FRM_M(CTP_MU1)) X(245823104, (S), VQ_FRM_M(TC_MU1)) X(245824344, (S), VQ_FRM_M(TD_MU1))          \
  X(245894304, (), VQ_FRM_M(MU1_SUM)) X(245825264, (), VQ_FRM_M(ALPHA_FEG)) X(245976120, (), VQ_FRM_M(ALPHA_FEG))       \
  X(245831624, (), VQ_FRM_M(CTM_ALL)) X(245841384, (), VQ_FRM_M(CTM_ALL)) X(245982680, (), VQ_FRM_M(CTM_ALL))           \
  X(245990080, (), VQ_FRM_M(CTM_ALL)) X(246001160, (), VQ_FRM_M(CTM_ALL)) X(246011560, (), VQ_FRM_M(CTM_ALL))           \
  X(245832584, (), VQ_FRM_M(CP_ALL)) X(245984160, (), VQ_FRM_M(CP_ALL)) X(245833024, (), VQ_FRM_M(CTP_LAM2))            \
  X(245835264, (S), VQ_FRM_M(CP_FEG)) X(245835944, (S), VQ_FRM_M(CP_FEG_E)) X(245838064, (), VQ_FRM_M(CI_MON))          \
  X(245842464, (), VQ_FRM_M(CP_MU0)) X(246001800, (), VQ_FRM_M(CP_MU0)) X(245969680, (), VQ_FRM_M(CP_HALF_SHARES))      \
  X(245973440, (), VQ_FRM_M(ALPHA_MU2)) X(245974760, (), VQ_FRM_M(TERM_MU2)) X(245973840, (S, S), VQ_FRM_M(TC_PAIR))    \
  X(245976040, (S, S), VQ_FRM_M(TD_PAIR)) X(245975160, (), VQ_FRM_M(CTP_LAM3)) X(245984520, (), VQ_FRM_M(CP_MU1))       \
  X(245986840, (), VQ_FRM_M(CI_CONR)) X(245998240, (), VQ_FRM_M(CI_CONR)) X(246007560, (), VQ_FRM_M(CI_CONR))           \
  X(245991400, (), VQ_FRM_M(TC_HALF)) X(246003120, (), VQ_FRM_M(CP_SHARES)) X(246006000, (), VQ_FRM_M(TC_SMU1))         \
  X(246010720, (), VQ_FRM_M(CP_MU2)) X(246013760, (), VQ_FRM_M(CP_SHARES_3)) X(246015640, (), VQ_FRM_M(TC_SMU1_3))      \
  X(246015880, (), VQ_FRM_M(CTP_LAM1)) X(246018800, (), VQ_FRM_M(SCB_ALL)) X(245957840, (), VQ_FRM_M(CP_CONC))          \
  X(246020560, (), VQ_FRM_M(CP_CONC)) X(246021240, (), VQ_FRM_M(TD_MU0)) X(246022080, (), VQ_FRM_M(CTM_CONC))           \
  X(246025880, (), VQ_FRM_M(CX_CONC)) X(245958800, (), VQ_FRM_M(TC_MU0))

class VQ_FRMECH : public VQ_Frame<VQ_FRMECH, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_FRMECH, "Model", "FRMECH", VQ_FRMECH_MEMBERS)
  void SetDims() override;
  // Sets the defaults first, then the scales, then the start values, which take their role sets
  // from the structure FR names.
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);

  // The same table is expanded again in frmech_eqns.cpp for the definitions, so a new entry yields
  // both.
  VQ_FRMECH_SIGMAS(VQ_SIGMA_DECLARE)

 private:
  void Scales(Assigner& A);
  void StartValues(Assigner& A);
  void Concentrations(EquationSink& s);
  // Sets each initiator's rate to minus the sum of its DEC and CAT lists: sums of 0.002 and 0.001
  // give -0.003. The factor 10000 stands on both terms, so it changes the size of the residual and
  // not the solution. An initiator without an element in RATES gets no such equation.
  void Initiators(EquationSink& s);
  // Both outcomes of the exponent test state one equation for the rate, either consumption or
  // zero, so the choice leaves the number of equations unchanged.
  void CoInitiators(EquationSink& s);
  // Both bounds are inclusive. The calls cover 5 to 7, 10 to 13 and 15 to 16; the gaps 8, 9 and 14
  // belong to ChainSpecies.
  void ReactionRates(EquationSink& s, int first, int last);  // the reaction-set rows of those groups
  // Calls ReactionRates for groups 10 to 13 itself, just before group 14, so Eqns must not ask for
  // them again.
  void ChainSpecies(EquationSink& s);
  // Hands over ten consecutive lists by a pointer to MON_SPECIAL. The assertion there checks only
  // the distance to INH_MASS, 9, so the order of the lists between them has to be kept by hand.
  void Monomers(EquationSink& s);
  void MassRates(EquationSink& s);
  // Runs the shared chain statements with a shift of 0, so they keep the numbers 49 to 82, and
  // with CI_CONC as the initiation of the radical balance. The loss terms stay at their default,
  // switched on. Which equations arise depends on the attributes carried: with "LSFLOW" the first
  // moments are tied to it and their rates stated, otherwise a balance fixes the total, which is
  // then split among the monomers.
  void LiveChains(EquationSink& s);  // groups 21 to 34
};
