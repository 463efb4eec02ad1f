// What the test library's stand-ins for the catalogue's routines see of each call. Every entry
// point of the catalogue is there under its own name; each records the call, sets output element
// j (counted from 0 over all outputs) to (j + 1) times the sum of the real input values, and on a
// call with derivatives returns j + 1 for every real input column and 0 for the others.
#pragma once
#include <string>
#include <vector>

struct RecordedCall {
  std::string entry;
  int type;
  int outputs, inputColumns;                     // the counts the routine is told
  std::vector<int> inputSizes, outputSizes;      // dimension sizes, as many as the declaration has
  std::vector<int> inputOffsets, outputOffsets;  // as handed over, words counted from 1
  std::vector<double> inputWords;                // the buffer ahead of the first output
};

__attribute__((visibility("default"))) const std::vector<RecordedCall>& TestProcsRecords();
