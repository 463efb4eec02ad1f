// What the driver prints of a run: readable infix text or one JSON object.
#pragma once
#include <iosfwd>
#include <string>

#include "host.h"

// Both forms are written as the run is walked, neither held whole; what could fail them is met
// before their first byte, so a document is written whole or not at all (a failed write aside).
void PrintRunJson(std::ostream& out, const std::string& container, const HostRun& run);
void PrintRun(std::ostream& out, const std::string& container, const HostRun& run);
