/*
 * Compiles the shared kinetics script over the distributed reactor's class, whose lack of a VL
 * member makes the script drop the volume factor from statement 1 at compile time.
 */
#include "polplugpde.h"

#include "models/polymer/plug_kinetics_eqns.h"

// Only the sub-model's own array is instantiated here. The arrays of VQ_PLUG_ARRAYS are
// instantiated in polplug.cpp, and an explicit instantiation may appear only once in a program, so
// they must not be repeated here.
VQ_INSTANTIATE_ARRAY(VQ_ARRAY_I<VQ_FREERADICAL2>)

void VQ_POLPLUGPDE::Eqns(EquationSink& s) { vq_plug::Eqns(s, *this); }
