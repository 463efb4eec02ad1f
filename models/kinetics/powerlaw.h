// Power-law reaction kinetics: per-reaction rates from the concentrations in each reaction's
// basis, component generation rates, heats of reaction and the duty they give. A column stage
// holds it and supplies the composition, temperature, pressure and reaction data.
#pragma once
#include "models/kinetics/kinetics_shared.h"

// Declares a kinetics model whose members come from one table of rows, which the class hands to
// the frame's container macro. Values run by reaction, by component, or by component and then
// reaction, so RATE holds one figure per component while RATEP holds one per reaction. Eqns writes
// the model's equations into a sink, and the private Concentrations and Rates take a sink of the
// same type. The products and sums are static objects that belong to the class, not to one model,
// so whatever they work on has to be handed to them.
#define VQ_POWERLAW_MEMBERS(X)                                                                    \
  VQ_KINETICS_GLOBALS(X)                                                                          \
  X(MEMBER, VQ_INTEGERPARAMETER, NR, "Number of reactions")                                       \
  X(MEMBER, VQ_INTEGERSET, REACTIONS, nullptr)                                                    \
  X(ARRAY, VQ_ARRAY_I<VQ_CBASEVAL>, CBASIS, "Reaction concentration basis", REACTIONS)            \
  X(ARRAY, VQ_ARRAY_I<VQ_RPHASEVAL>, RPHASE, "Reaction phase", REACTIONS)                         \
  X(ARRAY, VQ_ARRAY_I<VQ_YESNO>, TOTERM, "Reference temperature switch", REACTIONS)               \
  X(ARRAY, VQ_ARRAY_I<VQ_YESNO>, USERHOR, "Heat of reaction defined by user", REACTIONS)          \
  X(MEMBER, VQ_REALPARAMETER, RTOL, nullptr)                                                      \
  X(ARRAY, VQ_ARRAY_I<VQ_ENERGY_ACT>, ACT_ENERGY, "Activation energy", REACTIONS)                 \
  X(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, PRE_EXP, "Pre-exponential factor", REACTIONS)                   \
  X(ARRAY, VQ_ARRAY_SI<VQ_NOTYPE>, COEF, "Stoichiometric coefficient", ComponentList(), REACTIONS) \
  X(ARRAY, VQ_ARRAY_I<VQ_CONSTANT>, TEMP_EXP, "Temperature exponent", REACTIONS)                  \
  X(ARRAY, VQ_ARRAY_I<VQ_TEMPERATURE>, TO, "Reference temperature", REACTIONS)                    \
  X(ARRAY, VQ_ARRAY_SI<VQ_NOTYPE>, EXPONENT, "Exponent", ComponentList(), REACTIONS)              \
  X(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_>, RATE, "Reaction rate", ComponentList())                      \
  X(ARRAY, VQ_ARRAY_SI<VQ_MOLEFRACTION>, Z, nullptr, ComponentList(), REACTIONS)                  \
  X(MEMBER, VQ_PRESSURE, P, nullptr)                                                              \
  X(MEMBER, VQ_TEMPERATURE, T, nullptr)                                                           \
  X(ARRAY, VQ_ARRAY_SI<VQ_POS_LARGE>, CONC, nullptr, ComponentList(), REACTIONS)                  \
  X(ARRAY, VQ_ARRAY_SI<VQ_POS_LARGE>, CONCA, nullptr, ComponentList(), REACTIONS)                 \
  X(ARRAY, VQ_ARRAY_SI<VQ_ACT_COEFF_LIQ>, GAMMA, nullptr, ComponentList(), REACTIONS)             \
  X(ARRAY, VQ_ARRAY_I<VQ_DENS_MOL>, RHO, nullptr, REACTIONS)                                      \
  X(ARRAY, VQ_ARRAY_I<VQ_FLOW_MOL_>, RATEP, nullptr, REACTIONS)                                   \
  X(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, V, nullptr, REACTIONS)                                          \
  X(ARRAY, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWS, nullptr, ComponentList())                               \
  X(ARRAY, VQ_ARRAY_I<VQ_MOLWEIGHT>, MW, nullptr, REACTIONS)                                      \
  X(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL>, QH, nullptr, REACTIONS)                                       \
  X(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL>, QHR, "Heat of reaction", REACTIONS)                           \
  X(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL>, QPROP, nullptr, REACTIONS)                                    \
  X(MEMBER, VQ_ENTHFLOW, QTOT, "Duty from heats of reaction")                                     \
  X(MEMBER, VQ_INTEGERPARAMETER, KBASE, nullptr)                                                  \
  X(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL>, HL, nullptr, ComponentList())                                 \
  X(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL>, HV, nullptr, ComponentList())

// The class passes itself to the frame as a template argument, so the frame works on the concrete
// type. A rename has to reach this line, the container line and the aliases below together.
class VQ_POWERLAW : public VQ_Frame<VQ_POWERLAW, VQ_GENERICMODEL> {
  // The row table goes in by name, unexpanded, so the macro that receives it can supply its own X
  // and expand the rows.
  VQ_CONTAINER(VQ_POWERLAW, "Model", "POWERLAW", VQ_POWERLAW_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);

  // The lists of the equations, as numbers on the current values. A product leaves out the
  // component at position n (from 0); an n outside the list leaves out none.
  double Prod239686056(VQ_IntegerSetIter& r, int n);
  double Prod239689016(VQ_IntegerSetIter& r, int n);
  // The iterator is over strings, so this gives one number per component, whereas the two sums
  // after it take a reaction.
  double Sigma239687856(VQ_StringSetIter& c);
  double Sigma239689736(VQ_IntegerSetIter& r);
  double Sigma239690176(VQ_IntegerSetIter& r);
  // Takes no iterator because the result is a single total for the model.
  double Sigma239690416();


 private:
  using Product = vq_frame::PowerProduct<VQ_POWERLAW, const char*, int>;
  using ComponentSum = vq_frame::Sum<VQ_POWERLAW, int, const char*>;  // over reactions, one component
  using Sum = vq_frame::Sum<VQ_POWERLAW, int>;
  // The first index type is the one multiplied over and the second is held, so this runs over
  // components for one reaction.
  static const Product kRateProduct;
  // The index types are swapped against the product: here the reactions are run over and the
  // component is held.
  static const ComponentSum kComponentRate;
  // With no held index there is one value for the whole model.
  static const Sum kDuty;

  void Concentrations(EquationSink& s);
  void Rates(EquationSink& s);
};

VQ_EXTERN_ARRAY(VQ_ARRAY_I<VQ_POWERLAW>)
