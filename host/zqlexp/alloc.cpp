/*
 * Wraps malloc and free so that the blocks still held and the allocation calls made can be
 * counted, and one chosen later allocation can be made to return null.
 */
#include "vq_alloc.h"

#include <cstdlib>

namespace {
long g_live = 0;
long g_calls = 0;
long g_failAt = 0;  // absolute call number that fails, 0 = none
}  // namespace

void* MyAllocate(unsigned int size) {
  ++g_calls;
  if (g_failAt != 0 && g_calls == g_failAt) {
    g_failAt = 0;
    return nullptr;
  }
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p) ++g_live;
  return p;
}

void MyFree(void* block) {
  if (!block) return;
  --g_live;
  std::free(block);
}

namespace vq_alloc {
long LiveBlocks() { return g_live; }
long Allocations() { return g_calls; }
// Counts from now: after 10 calls, n = 1 fails call 11.
void FailAllocationAfter(long n) { g_failAt = n > 0 ? g_calls + n : 0; }
}  // namespace vq_alloc

unsigned long VQ_Unknown::Release() {
  long left = --m_refs;
  if (left <= 0) {
    delete this;
    return 0;
  }
  return static_cast<unsigned long>(left);
}
