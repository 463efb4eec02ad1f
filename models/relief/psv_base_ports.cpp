#include "psv_base.h"

void VQ_PSV_BASE::PortsAndBalances(EquationSink&) {}
