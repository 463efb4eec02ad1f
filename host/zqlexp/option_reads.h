// What the run's models read of a component list option's members, beside the options they look up
// (vq_object.h): the driver says of a member given that none reads it.
#pragma once
#include <map>
#include <string>

class WVValue;

namespace vq_runtime {
// The members of an option that a model reads, where it keeps of the option's value only the names
// it knows (the attributes of "POLY-ATT"): by the option's folded name, each member by its folded
// name, as first spelt. An option no model noted so is read whole. ResetSimulation forgets them.
void NoteOptionMembersRead(const char* option, const WVValue& members);
const std::map<std::string, std::map<std::string, std::string>>& ComponentOptionMembersRead();
}  // namespace vq_runtime
