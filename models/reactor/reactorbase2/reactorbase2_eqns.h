// The vessel's equation script: the group offset of each statement, which the blocks share.
#pragma once

namespace reactorbase2_eqns {

// The vessel's statements 10 to 490 lie in group base + GroupOffset(number): one group per tie
// statement (10 to 183), then one per statement of the vessel's own equation section, so a block
// that emits nothing never moves the groups after it.
int GroupOffset(int number);

}  // namespace reactorbase2_eqns
