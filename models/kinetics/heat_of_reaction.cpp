/*
 * Turns the component list's KBASE option into an integer.
 */
#include "heat_of_reaction.h"

int kinetics::KBase(VQ_GENERICMODEL& m) { return ValueToInt(m.ComponentList().Option("KBASE").v()); }
