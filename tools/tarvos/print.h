// What the driver prints of a run: readable infix text or one JSON object.
#pragma once
#include <iosfwd>
#include <string>

#include "host.h"

// The JSON is written as the run is walked: no more of it is held than the text output holds.
void PrintRunJson(std::ostream& out, const std::string& container, const HostRun& run);
void PrintRun(std::ostream& out, const std::string& container, const HostRun& run);
