// The runtime's allocator: every block the model library hands to the host comes from here.
#pragma once
#include <cstddef>

void* MyAllocate(unsigned int size);
void MyFree(void* block);

// Test and driver controls of the stand-in allocator.
namespace vq_alloc {
long LiveBlocks();              // blocks allocated and not yet freed
long Allocations();             // MyAllocate calls so far
void FailAllocationAfter(long n);  // the n-th call from now (1 = the next) returns null; 0 turns it off
}

// Reference counting of host objects (the IUnknown part). Release at zero deletes through the
// virtual destructor, so the most derived class's operator delete returns the block.
class VQ_Unknown {
 public:
  VQ_Unknown() = default;
  VQ_Unknown(const VQ_Unknown&) : m_refs(0) {}
  VQ_Unknown& operator=(const VQ_Unknown&) { return *this; }  // a count is never copied
  virtual ~VQ_Unknown() = default;
  unsigned long AddRef() { return static_cast<unsigned long>(++m_refs); }
  unsigned long Release();
  long RefCount() const { return m_refs; }

  // Host objects live on the runtime's heap too.
  static void* operator new(std::size_t n) noexcept { return MyAllocate(static_cast<unsigned int>(n)); }
  static void operator delete(void* p) noexcept { MyFree(p); }

 private:
  int m_refs = 0;  // four bytes: a derived class's first small members share the word with it
};
