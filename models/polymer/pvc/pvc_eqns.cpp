#include "models/polymer/pvc.h"

void VQ_PVC::Eqns(EquationSink&) {}
