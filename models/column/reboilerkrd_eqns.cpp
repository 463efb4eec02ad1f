/*
 * Gives the reboiler an equation method that adds nothing itself.
 */
#include "reboilerkrd.h"

void VQ_REBOILERKRD::Eqns(EquationSink&) {}
