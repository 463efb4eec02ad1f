// What the driver prints of a run: readable infix text or one JSON object.
#pragma once
#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

#include "host.h"

nlohmann::ordered_json RunToJson(const std::string& container, const HostRun& run);
void PrintRun(std::ostream& out, const std::string& container, const HostRun& run);
