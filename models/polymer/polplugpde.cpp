#include "polplugpde.h"

#include "models/polymer/plug_kinetics_eqns.h"

void VQ_POLPLUGPDE::Eqns(EquationSink& s) { vq_plug::Eqns(s, *this); }
