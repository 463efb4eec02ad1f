// The host binds the dimensions of the containers it walks as one step. Each array keeps its sets
// but makes no element until all are bound; then what they would all hold is weighed toward every
// holder that counts it, so that arrays that each fit but not together are refused before any
// element is made.
#pragma once
#include <vector>

#include "vq_matrix.h"

class VQ_Dimensioning {
 public:
  VQ_Dimensioning();  // from now on, on this thread, a bound array waits
  ~VQ_Dimensioning();
  VQ_Dimensioning(const VQ_Dimensioning&) = delete;
  VQ_Dimensioning& operator=(const VQ_Dimensioning&) = delete;

  // Binds the container's dimensions: its arrays wait.
  void Bind(VQ_Container& container);
  // Weighs the waiting arrays in the order bound, then makes their elements in that order: a
  // std::length_error, with nothing made, when their sum would not fit a holder.
  void Make();
  // The holder of the array weighed or made last: the one a refusal comes from.
  const VQ_Container* At() const { return m_at; }

  // What an array bound meanwhile hands over instead of making its elements.
  struct Waiting {
    VQ_Matrix* array;
    VQ_SetObserver* observer;  // the array, told its first set changed once all are weighed
  };
  static VQ_Dimensioning* Open();  // the one open on this thread, or null
  void Wait(const Waiting& w);

 private:
  std::vector<VQ_Container*> m_containers;  // those bound, whose promises the arrays replace
  std::vector<Waiting> m_waiting;  // in the order bound; an array bound again is there again until Make
  VQ_Dimensioning* m_outer;
  const VQ_Container* m_at = nullptr;
};
