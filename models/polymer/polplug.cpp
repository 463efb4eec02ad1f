/*
 * Compiles the shared kinetics script over the lumped reactor's class, and instantiates the array
 * types that the class and the script need.
 */
#include "polplug.h"

#include "models/polymer/plug_kinetics_eqns.h"

// This line pairs with the VQ_EXTERN_ARRAY for the same type in polplug.h, so a change of
// sub-model has to be made in both places and in the member table.
VQ_INSTANTIATE_ARRAY(VQ_ARRAY_I<VQ_FREERADICAL>)
VQ_PLUG_ARRAYS(VQ_INSTANTIATE_ARRAY)

void VQ_POLPLUG::Eqns(EquationSink& s) { vq_plug::Eqns(s, *this); }
