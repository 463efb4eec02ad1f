// The library's allocation: every block comes from the runtime's allocator and goes back to it,
// so the host can dispose of what the library made.
#pragma once
#include <cstddef>

#include "zqlexp.h"

struct VQ_LibraryAllocation {
  static void* operator new(std::size_t n) noexcept { return MyAllocate(static_cast<unsigned int>(n)); }
  static void* operator new[](std::size_t n) noexcept { return MyAllocate(static_cast<unsigned int>(n)); }
  static void operator delete(void* p) noexcept { MyFree(p); }
  static void operator delete[](void* p) noexcept { MyFree(p); }
};

// A buffer shared by several holders; the last holder's release frees it.
struct RefCountedBufferRep : VQ_LibraryAllocation {
  char* m_data;
  short m_refs;
};

class RefCountedBuffer {
 public:
  explicit RefCountedBuffer(RefCountedBufferRep* rep = nullptr) : m_rep(rep) {}
  ~RefCountedBuffer() { ReleaseRep(); }
  RefCountedBuffer(const RefCountedBuffer&) = delete;
  RefCountedBuffer& operator=(const RefCountedBuffer&) = delete;
  int ReleaseRep();

 private:
  RefCountedBufferRep* m_rep;
};
