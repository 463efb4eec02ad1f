// User reaction kinetics: hands the state of a stirred tank, a plug-flow element or a column stage
// to the user's kinetics routine that MODTYPE names and takes back the component rates; forms the
// heats of reaction and the duty they give.
#pragma once
#include <span>

#include "call_sites.h"
#include "models/kinetics/kinetics_shared.h"
#include "models/kinetics/user_reaction_members.h"
#include "types.h"

VQ_TEXT_OPTION_TYPE(VQ_COOLTYPEOPT_USERREACTION, "Adiabatic", "Adiabatic\"Co-Cool\"Counter-Cool\"TCool-Spec\"");
// The reactor kinds in the order the reactor data list them, which is not alphabetical.
VQ_LOCAL_TYPE_HEAD(VQ_MODELTYPE_USERREACTION, VQ_TextOption)
  static constexpr const char* kDefault = "TNKRX";
  static constexpr const char* kValid = "TOWRIG\"TNKRX\"TUBRX\"";
  static_assert(vq_frame::SetTextWellFormed(kValid) && vq_frame::SetTextHas(kValid, kDefault));
};
VQ_INTEGER_OPTION_TYPE(VQ_HOLDUPBASIS_USERREACTION, 1, "1\":3\"");
VQ_INTEGER_VALID_TYPE(VQ_RPHASETYP_USERREACTION, "1\":3\"");

#define VQ_USERREACTION_MEMBERS(ROW)                                                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, P_STD, nullptr)                                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, T_STD, nullptr)                                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF1, nullptr)                                                                     \
  ROW(EXTERNAL, VQ_HOLDUP_MOL_LIQ, ML)                                                                             \
  ROW(EXTERNAL, VQ_HOLDUP_MOL_VAP, MV)                                                                             \
  ROW(EXTERNAL, VQ_MOLWEIGHT, MWL)                                                                                 \
  ROW(EXTERNAL, VQ_MOLWEIGHT, MWV)                                                                                 \
  ROW(EXTERNAL, VQ_DENS_MOL_LIQ, RHOL)                                                                             \
  ROW(EXTERNAL, VQ_DENS_MOL_VAP, RHOV)                                                                             \
  ROW(MEMBER, VQ_INTEGERPARAMETER, UOM, nullptr)                                                                   \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NR, "Number of reactions")                                                      \
  ROW(MEMBER, VQ_INTEGERSET, REACTIONS, nullptr)                                                                   \
  ROW(MEMBER, VQ_STRINGPARAMETER, BLOCKID, "Name of block")                                                        \
  ROW(MEMBER, VQ_STRINGPARAMETER, RXID, "Plessor block reaction ID")                                               \
  ROW(MEMBER, VQ_MODELTYPE_USERREACTION, MODTYPE, "Model type")                                                    \
  ROW(MEMBER, VQ_RPHASETYP_USERREACTION, NRTY, "Reactor phase type")                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_RPHASEVAL>, RPHASE, "Reaction phase", REACTIONS)                                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_YESNO>, USERHOR, "Heat of reaction defined by user", REACTIONS)                         \
  VQ_USER_REACTION_WORK_SPACES(ROW)                                                                                \
  ROW(MEMBER, VQ_LOGICALPARAMETER, DOFLASH,                                                                        \
    "True to get additional flash(closed flash), False to skip the flash(open flash)")                           \
  ROW(MEMBER, VQ_COOLTYPEOPT_USERREACTION, CTYPE, "TubRx Cooling type")                                            \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NCTYPE, "TubRx cooling type value")                                             \
  ROW(MEMBER, VQ_INTEGERPARAMETER, STAGENUMBER, "TowRig Stage number")                                             \
  ROW(MEMBER, VQ_HOLDUPBASIS_USERREACTION, DISTI_IHLBAS, "Basis for liquid holdup specification")                  \
  ROW(MEMBER, VQ_HOLDUPBASIS_USERREACTION, DISTI_IHVBAS, "Basis for vapor holdup specification")                   \
  ROW(ARRAY, VQ_ARRAY_SI<VQ_POS_LARGE>, CONC, nullptr, ComponentList(), REACTIONS)                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_>, RATE, "Component reaction rates", ComponentList())                          \
  VQ_USER_REACTION_STATE(ROW)                                                                                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_MOL_>, RATEU, "Reaction rates", REACTIONS)                                         \
  ROW(MEMBER, VQ_NOTYPE, PROPCALC, nullptr)                                                                        \
  ROW(MEMBER, VQ_FRACTION, V_REAC_FR, "Fraction of reaction volume")                                               \
  ROW(MEMBER, VQ_LENGTH, L, "Reactor length")                                                                      \
  ROW(MEMBER, VQ_LENGTH, EL, "Reactor element length")                                                             \
  ROW(MEMBER, VQ_LENGTH, XCURR, "Actual distance")                                                                 \
  ROW(MEMBER, VQ_LENGTH, DIAM, "Reactor diameter")                                                                 \
  ROW(MEMBER, VQ_CONSTANT, NTUBE, nullptr)                                                                         \
  ROW(MEMBER, VQ_FRACTION, VOIDAGE, "Reactor Bed Voidage")                                                         \
  ROW(MEMBER, VQ_DENS_MASS, RHOM_CAT, "Catalyst Mass Density")                                                     \
  ROW(MEMBER, VQ_TEMPERATURE, TCOOL, "Coolant Temperature")                                                        \
  ROW(MEMBER, VQ_REALVARIABLE, DISTR_TIMLIQ, "Liquid residence time in stage (hr)")                                \
  ROW(MEMBER, VQ_REALVARIABLE, DISTR_TIMVAP, "Vapor residence time in stage (hr)")                                 \
  ROW(MEMBER, VQ_REALVARIABLE, DISTR_HLDLIQ, "Liquid holdup in stage (units depend on DISTI_IHLBAS)")              \
  ROW(MEMBER, VQ_REALVARIABLE, DISTR_HLDVAP, "Vapor holdup in stage (units depend on DISTI_IHVBAS)")               \
  ROW(MEMBER, VQ_RATIO_, VAPHOLDRAT, nullptr)                                                                      \
  ROW(MEMBER, VQ_RATIO_, LIQHOLDRAT, nullptr)                                                                      \
  ROW(MEMBER, VQ_YESNO, ISEXPORTEDSSMODEL, "Is this an exported steady state model?")                              \
  ROW(MEMBER, VQ_INTEGERPARAMETER, KBASE, nullptr)                                                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL>, QHR, "Heat of reaction", REACTIONS)                                          \
  ROW(MEMBER, VQ_ENTHFLOW, QTOT, "Duty from heats of reaction")                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL>, QH, nullptr, REACTIONS)                                                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL>, QPROP, nullptr, REACTIONS)                                                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL>, HL, nullptr, ComponentList())                                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL>, HV, nullptr, ComponentList())

class VQ_USERREACTION : public VQ_Frame<VQ_USERREACTION, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_USERREACTION, "Model", "USERREACTION", VQ_USERREACTION_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);

  // The lists of the heat-of-reaction equations, as numbers on the current values. Every reaction
  // sums the same rates: the last one reads no reaction.
  double Sigma239641056(VQ_IntegerSetIter& r);
  double Sigma239641376(VQ_IntegerSetIter& r);
  double Sigma239641736();
  double Sigma240251904(VQ_IntegerSetIter&);


 private:
  using Sum = vq_frame::Sum<VQ_USERREACTION, int>;
  using ComponentSum = vq_frame::Sum<VQ_USERREACTION, const char*>;
  static const Sum kDuty;
  static const ComponentSum kRates;

  void WorkAndReactorData(Assigner& A);
  void PhaseAndHeats(Assigner& A);
  void ReactorKind(EquationSink& s);
  void HeatBlock(EquationSink& s);
  // One call of a user routine: the head's scalars, Z and the other compositions, the shared tail,
  // the column's or the reactors' ending, and RATE out.
  void UserRoutine(EquationSink& s, const char* name, int id, const ProcedureMaker& maker,
                   std::span<const char* const> head, std::span<const char* const> compositions, bool stage);
  void Tail(EquationSink& s, ProcedureArgs& a);
};

VQ_EXTERN_ARRAY(VQ_ARRAY_I<VQ_USERREACTION>)
