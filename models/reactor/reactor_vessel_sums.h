// List rows that the reactor vessels state alike, as templates over the vessel: the heat streams'
// sum over IN_HS, the largest feed availability over IN_F and the larger of the liquid's and the
// vapour's availability.
#pragma once
#include "sums.h"

namespace vq_reactor {

template <class M>
VQ_Set& HeatStreams(M& m) {
  return m.IN_HS.ConnectionSet();
}
template <class M>
VQ_REALVARIABLE& HeatFlowIn(M& m, const char* c) {
  return m.IN_HS.CONNECTION(c).Q;
}
template <class M>
VQ_Set& Feeds(M& m) {
  return m.IN_F.ConnectionSet();
}
template <class M>
VQ_REALVARIABLE& FeedAvailabilityOf(M& m, const char* c) {
  return m.IN_F.CONNECTION(c).AV;
}
template <class M>
VQ_REALVARIABLE& PhaseAvailabilityOf(M& m, const char* phase) {
  return m.AV(phase);
}

template <class M>
constexpr vq_frame::Sum<M, const char*> HeatIn() {
  return {&HeatStreams<M>, &HeatFlowIn<M>};
}
template <class M>
constexpr vq_frame::Maximum<M, const char*> FeedAvailability() {
  return {&Feeds<M>, &FeedAvailabilityOf<M>};
}
// Over the two fluid phases of the vessel's availabilities, liquid first.
template <class M>
constexpr vq_frame::Maximum<M, const char*> PhaseAvailability() {
  return {nullptr, &PhaseAvailabilityOf<M>, nullptr, "Liquid\"Vapor\""};
}

}  // namespace vq_reactor
