#include "alloc.h"

int RefCountedBuffer::ReleaseRep() {
  if (!m_rep) return 0;
  RefCountedBufferRep* rep = m_rep;
  m_rep = nullptr;  // this holder's share is gone: a second release must not count again
  rep->m_refs = static_cast<short>(rep->m_refs - 1);
  if (rep->m_refs != 0) return rep->m_refs;
  MyFree(rep->m_data);  // the data block came from the array form of the library's new
  delete rep;
  return 0;
}
