// User kinetics of one element of a tubular reactor: the element's state goes to the user rate
// routine that DOFLASH and VALIDPHASES choose, which gives the component rates per unit length;
// the rates per unit volume follow from the tube cross-section.
#pragma once
#include <span>

#include "call_sites.h"
#include "models/kinetics/kinetics_shared.h"
#include "models/kinetics/user_reaction_members.h"
#include "types.h"

// The type of NRTY, which goes to the rate routine among the arguments after the work vectors. It
// must be declared before the class that expands the member table.
VQ_INTEGER_VALID_TYPE(VQ_RPHASETYP_TUBRX_USERREACTION, "1\":3\"");
// The per-volume rates: an array no other container holds.
VQ_EXTERN_ARRAY(VQ_ARRAY_S<VQ_REACTION>)

#define VQ_TUBRX_USERREACTION_MEMBERS(ROW)                                                                         \
  ROW(GLOBAL, VQ_REALPARAMETER, PI, nullptr)                                                                       \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF1, nullptr)                                                                     \
  ROW(MEMBER, VQ_INTEGERPARAMETER, UOM, nullptr)                                                                   \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NR, "Number of reactions")                                                      \
  ROW(MEMBER, VQ_INTEGERSET, REACTIONS, nullptr)                                                                   \
  ROW(MEMBER, VQ_STRINGPARAMETER, BLOCKID, "Name of block")                                                        \
  ROW(MEMBER, VQ_STRINGPARAMETER, RXID, "Plessor block reaction ID")                                               \
  ROW(MEMBER, VQ_RPHASETYP_TUBRX_USERREACTION, NRTY, "Reactor phase type")                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_RPHASEVAL>, RPHASE, "Reaction phase", REACTIONS)                                        \
  VQ_USER_REACTION_WORK_SPACES(ROW)                                                                                \
  ROW(MEMBER, VQ_LOGICALPARAMETER, DOFLASH,                                                                        \
    "True to get additional flash(closed flash), False to skip the flash(open flash)")                           \
  ROW(MEMBER, VQ_COOLTYPEOPT, CTYPE, "TubRx Cooling type")                                                         \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NCTYPE, "TubRx cooling type value")                                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REACTION>, RATE, "Component reaction rates", ComponentList())                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_NOTYPE>, RATE_L, "Component reaction rates per unit length", ComponentList())           \
  VQ_USER_REACTION_STATE(ROW)                                                                                      \
  ROW(MEMBER, VQ_NOTYPE, PROPCALC, nullptr)                                                                        \
  ROW(MEMBER, VQ_LENGTH, TL, "Reactor length")                                                                     \
  ROW(MEMBER, VQ_LENGTH, EL, "Reactor element length")                                                             \
  ROW(MEMBER, VQ_LENGTH, XCURR, "Actual distance")                                                                 \
  ROW(MEMBER, VQ_LENGTH, DIAM, "Reactor diameter")                                                                 \
  ROW(MEMBER, VQ_FRACTION, VOIDAGE, "Reactor Bed Voidage")                                                         \
  ROW(MEMBER, VQ_DENS_MASS, RHOM_CAT, "Catalyst Mass Density")                                                     \
  ROW(MEMBER, VQ_TEMPERATURE, TCOOL, "Coolant Temperature")                                                        \
  ROW(MEMBER, VQ_CONSTANT, NTUBE, nullptr)

class VQ_TUBRX_USERREACTION : public VQ_Frame<VQ_TUBRX_USERREACTION, VQ_GENERICMODEL> {
  // The member names are also lookup keys at run time: UserRoutine finds the leading scalars and
  // the composition arrays through Child by their text. Renaming a member such as TL or VOIDAGE
  // therefore still compiles while kHead holds the old name, and fails only when the call is
  // built. The table also takes in two shared groups of rows, for the work spaces and for the
  // state, so a change to those groups changes this container too.
  VQ_CONTAINER(VQ_TUBRX_USERREACTION, "Model", "TUBRX_USERREACTION", VQ_TUBRX_USERREACTION_MEMBERS)
  void AssignValues(Assigner& A);
  // The conversion equations are stated whether or not a routine is chosen, so RATE follows RATE_L
  // even when the holder supplies the latter. With three components and a chosen routine this
  // makes one call and three equations; with an empty component list it makes neither.
  void Eqns(EquationSink& s);

 private:
  // Makes REACTIONS the range 1 to NR, so NR 3 gives 1, 2, 3, and takes the bounds of T from T_MAX
  // and T_MIN, which must have been assigned before it runs. TCOOL is left free and 25 is only its
  // starting value.
  void ElementData(Assigner& A);
  // Turns the option texts into the integers the routine takes: CTYPE Adiabatic becomes NCTYPE 2.
  // IVALIDPHASES is assigned only when DOFLASH is false and the phase text has a routine, because
  // the flash call does not pass it.
  void Codes(Assigner& A);
  // The chosen routine's call: the head's scalars, Z and the row's compositions, the work vectors
  // and the phase data, RATE_L out.
  void UserRoutine(EquationSink& s, const vq_sites::UserRateSite& site);
};
