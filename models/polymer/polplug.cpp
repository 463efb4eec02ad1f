#include "polplug.h"

#include "models/polymer/plug_kinetics_eqns.h"

void VQ_POLPLUG::Eqns(EquationSink& s) { vq_plug::Eqns(s, *this); }
