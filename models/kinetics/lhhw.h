// Kinetics whose rates adsorption limits: each reaction's rate is a kinetic factor times a
// driving force over an adsorption term, with the component rates, heats of reaction and duty
// that follow. A model outside the library, or the user, gives its state.
#pragma once
#include "models/kinetics/kinetics_shared.h"

// One row per member, handed to the macro X, so that the class can be built from a single list.
// The first field tells the kind of row; ARRAY rows end with the index sets in the order in which
// the code passes the indices, and the letters of the array type follow them: VQ_ARRAY_SII for
// AD_EXP means component, reaction, term. An ISET row names the set that indexes the constants of
// one array, and AssignValues fills these three with 1 to 4. A new row needs the trailing
// backslash unless it is the last, and its defaults belong in AssignValues.
#define VQ_LHHW_MEMBERS(X)                                                                                          \
  VQ_KINETICS_GLOBALS(X)                                                                                            \
  X(MEMBER, VQ_INTEGERPARAMETER, NR, "Number of reactions")                                                         \
  X(MEMBER, VQ_INTEGERPARAMETER, NTERM, nullptr)                                                                    \
  X(MEMBER, VQ_INTEGERSET, REACTIONS, nullptr)                                                                      \
  X(ARRAY, VQ_ARRAY_I<VQ_INTEGERPARAMETER>, NTERMS, "Number of reaction terms", REACTIONS)                          \
  X(MEMBER, VQ_INTEGERSET, NOTERMS, nullptr)                                                                        \
  X(ARRAY, VQ_ARRAY_I<VQ_CBASEVAL>, CBASIS, "Reaction concentration Basis", REACTIONS)                              \
  X(ARRAY, VQ_ARRAY_I<VQ_RPHASEVAL>, RPHASE, "Reaction phase", REACTIONS)                                           \
  X(ARRAY, VQ_ARRAY_I<VQ_YESNO>, TOTERM, "Reference temperature switch", REACTIONS)                                 \
  X(ARRAY, VQ_ARRAY_I<VQ_YESNO>, USERHOR, "Heat of reaction defined by user", REACTIONS)                            \
  X(MEMBER, VQ_REALPARAMETER, RTOL, nullptr)                                                                        \
  X(ARRAY, VQ_ARRAY_I<VQ_ENERGY_ACT>, ACT_ENERGY, "Activation energy", REACTIONS)                                   \
  X(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, PRE_EXP, "Pre-exponent", REACTIONS)                                               \
  X(ARRAY, VQ_ARRAY_SI<VQ_NOTYPE>, COEF, "Stoichiometric coefficient", ComponentList(), REACTIONS)                  \
  X(ARRAY, VQ_ARRAY_I<VQ_CONSTANT>, TEMP_EXP, "Temperature exponent", REACTIONS)                                    \
  X(ARRAY, VQ_ARRAY_I<VQ_TEMPERATURE>, TO, "Reference temperature", REACTIONS)                                      \
  X(ARRAY, VQ_ARRAY_III<VQ_NOTYPE>, KAD, "Adsorption constant", REACTIONS, NOTERMS, VQ_KAD_SET3)                    \
  X(ISET, VQ_INTEGERSET, VQ_KAD_SET3, KAD)                                                                          \
  X(ARRAY, VQ_ARRAY_II<VQ_NOTYPE>, KDR1, "Driving force 1 constant", REACTIONS, VQ_KDR1_SET2)                       \
  X(ISET, VQ_INTEGERSET, VQ_KDR1_SET2, KDR1)                                                                        \
  X(ARRAY, VQ_ARRAY_II<VQ_NOTYPE>, KDR2, "Driving force 2 constant", REACTIONS, VQ_KDR2_SET2)                       \
  X(ISET, VQ_INTEGERSET, VQ_KDR2_SET2, KDR2)                                                                        \
  X(ARRAY, VQ_ARRAY_I<VQ_REALVARIABLE>, KDR1_SCALE, nullptr, REACTIONS)                                             \
  X(ARRAY, VQ_ARRAY_I<VQ_REALVARIABLE>, KDR2_SCALE, nullptr, REACTIONS)                                             \
  X(ARRAY, VQ_ARRAY_I<VQ_CONSTANT>, ADS_POW, "Adsorption power", REACTIONS)                                         \
  X(ARRAY, VQ_ARRAY_SII<VQ_NOTYPE>, AD_EXP, "Adsorption exponent", ComponentList(), REACTIONS, NOTERMS)             \
  X(ARRAY, VQ_ARRAY_SI<VQ_NOTYPE>, DR_EXP1, "Driving force 1 exponent", ComponentList(), REACTIONS)                 \
  X(ARRAY, VQ_ARRAY_SI<VQ_NOTYPE>, DR_EXP2, "Driving force 2 exponent", ComponentList(), REACTIONS)                 \
  X(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_>, RATE, "Component reaction rates", ComponentList())                             \
  X(ARRAY, VQ_ARRAY_SI<VQ_POS_LARGE>, CONC, nullptr, ComponentList(), REACTIONS)                                    \
  X(ARRAY, VQ_ARRAY_II<VQ_NOTYPE>, KADTERM, nullptr, REACTIONS, NOTERMS)                                            \
  X(ARRAY, VQ_ARRAY_II<VQ_NOTYPE>, KADTERM1, nullptr, REACTIONS, NOTERMS)                                           \
  X(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, KDRFOR1, nullptr, REACTIONS)                                                      \
  X(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, KDRFOR2, nullptr, REACTIONS)                                                      \
  X(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, ADEXPRESS, nullptr, REACTIONS)                                                    \
  X(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, DRFORC, nullptr, REACTIONS)                                                       \
  X(ARRAY, VQ_ARRAY_I<VQ_FLOW_MOL_>, RATEL, nullptr, REACTIONS)                                                     \
  X(ARRAY, VQ_ARRAY_SI<VQ_MOLEFRACTION>, Z, nullptr, ComponentList(), REACTIONS)                                    \
  X(MEMBER, VQ_PRESSURE, P, nullptr)                                                                                \
  X(MEMBER, VQ_TEMPERATURE, T, nullptr)                                                                             \
  X(ARRAY, VQ_ARRAY_I<VQ_DENS_MOL>, RHO, nullptr, REACTIONS)                                                        \
  X(ARRAY, VQ_ARRAY_I<VQ_VOLUME>, V, nullptr, REACTIONS)                                                            \
  X(ARRAY, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWS, nullptr, ComponentList())                                                 \
  X(ARRAY, VQ_ARRAY_I<VQ_MOLWEIGHT>, MW, nullptr, REACTIONS)                                                        \
  X(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL>, QH, nullptr, REACTIONS)                                                         \
  X(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL>, QHR, "Heat of reaction", REACTIONS)                                             \
  X(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL>, QPROP, nullptr, REACTIONS)                                                      \
  X(MEMBER, VQ_ENTHFLOW, QTOT, "Duty from heats of reaction")                                                       \
  X(MEMBER, VQ_INTEGERPARAMETER, KBASE, nullptr)                                                                    \
  X(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL>, HL, nullptr, ComponentList())                                                   \
  X(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL>, HV, nullptr, ComponentList())                                                   \
  X(ARRAY, VQ_ARRAY_I<VQ_REALVARIABLE>, DRVSCALE, "Scaling factor for driving force", REACTIONS)                    \
  X(ARRAY, VQ_ARRAY_I<VQ_REALVARIABLE>, ADSSCALE, "Scaling factor for the adsorption expression", REACTIONS)        \
  X(ARRAY, VQ_ARRAY_II<VQ_REALVARIABLE>, KADTERMSCALE, "Scaling factor for kadterm", REACTIONS, NOTERMS)

// Holds the state listed above together with the two entry points that work on it. AssignValues
// and Eqns both split their work into the private steps below, and those steps depend on one
// another through the members: scale factors written by the assignments are read by the equations.
// A change to the form of an equation therefore often needs the same change in ScaleFactors and in
// the numeric methods.
class VQ_LHHW : public VQ_Frame<VQ_LHHW, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_LHHW, "Model", "LHHW", VQ_LHHW_MEMBERS)
  void AssignValues(Assigner& A);
  // Writes the model reaction by reaction, and after that the equations that sum over reactions.
  // The number of equations depends on the values of the sets, NTERMS and the switches at the time
  // of the call.
  void Eqns(EquationSink& s);

  // The lists of the container as numbers on the current values; the assignments' scale factors
  // use three of them. A product leaves out the component at position skip (from 0); a position
  // outside the list leaves out none.
  double Prod132503576(VQ_IntegerSetIter& r, VQ_IntegerSetIter& t, int skip);
  // The product of CONC + RTOL to the adsorption exponents of term t, the factor that goes with
  // KADTERM(r, t) in the adsorption expression.
  double Prod239629896(VQ_IntegerSetIter& r, VQ_IntegerSetIter& t, int skip);
  // The product for the second driving force, which VQ_Eqn13 multiplies by KDRFOR2 and subtracts.
  double Prod239631496(VQ_IntegerSetIter& r, int skip);
  // The product for the first driving force, which VQ_Eqn13 multiplies by KDRFOR1; it enters the
  // rate with a positive sign.
  double Prod239632936(VQ_IntegerSetIter& r, int skip);
  // The adsorption sum with KADTERMSCALE in place of KADTERM and BAR_TO_N_M2 in place of each
  // concentration. ADSSCALE is derived from it.
  double Sigma132503616(VQ_IntegerSetIter& r);
  // Adds the first driving-force exponents of a reaction over the components; DRVSCALE uses the
  // result as a power.
  double Sigma132566256(VQ_IntegerSetIter& r);
  // The adsorption sum at the current concentrations, before ADS_POW and the lower limit of 1 are
  // applied.
  double Sigma239629696(VQ_IntegerSetIter& r);
  // The right side of VQ_Eqn16 as a number: what all reactions together produce of one component,
  // negative when it is consumed.
  double Sigma239635896(VQ_StringSetIter& c);
  // Takes its table from the shared kinetics code, so a change there reaches the power-law model
  // too.
  double Sigma239636056(VQ_IntegerSetIter& r);
  double Sigma239636696(VQ_IntegerSetIter& r);
  // Takes no index, because the duty adds up the reactions of the whole model.
  double Sigma239637176();

 private:
  // Has to run before the other two assignment steps, which loop over the REACTIONS and NOTERMS it
  // gives.
  void ReactionData(Assigner& A);
  // Also sets each scale factor to 1.0, so it has to run before ScaleFactors; the other way round
  // the computed factors would be overwritten.
  void Exponents(Assigner& A);
  // Reads T, KAD and the exponents at their values during the assignments. The factors do not
  // follow T when it changes later, which does no harm to a reaction with terms, as they cancel
  // from its rate.
  void ScaleFactors(Assigner& A);
  // Defines ADEXPRESS and DRFORC for reaction r, the two results that Rate takes up.
  void Adsorption(EquationSink& s, int r);
  // Adds one equation for RATEL(r); TOTERM(r) decides which form it has.
  void Rate(EquationSink& s, int r);
};
