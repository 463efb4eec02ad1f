// The equivalent length of a pipe with its fittings: a base length per fitting from the diameter,
// the lengths of elbows, tees and valves from their counts, a factor by the kind of connection,
// other fittings in pipe diameters, and the pipe's length with all of them. The counts and the
// kind of connection are its holder's.
#pragma once
#include "kelbrin.h"
#include "registry.h"

#define VQ_PIPEFITTINGS_MEMBERS(ROW)                                                \
  ROW(EXTERNAL, VQ_CONSTANT, BRCHTEENO)                                             \
  ROW(EXTERNAL, VQ_CONSTANT, BUTVALNO)                                              \
  ROW(EXTERNAL, VQ_CONSTANT, ELBOWNO)                                               \
  ROW(EXTERNAL, VQ_STRINGPARAMETER, FITCONNECT)                                     \
  ROW(EXTERNAL, VQ_CONSTANT, GATVALNO)                                              \
  ROW(EXTERNAL, VQ_CONSTANT, LDIAM)                                                 \
  ROW(EXTERNAL, VQ_CONSTANT, STRTEENO)                                              \
  ROW(MEMBER, VQ_LENGTH, XLIN, nullptr)                                             \
  ROW(MEMBER, VQ_LENGTH, L, "Pipe length")                                          \
  ROW(MEMBER, VQ_LENGTH, XLENGTH, "Equivalent length of fittings")                  \
  ROW(MEMBER, VQ_LENGTH, DIAM, "Pipe diameter")                                     \
  ROW(MEMBER, VQ_LENGTH, XELBI, nullptr)                                            \
  ROW(MEMBER, VQ_LENGTH, XSTRTEEI, nullptr)                                         \
  ROW(MEMBER, VQ_LENGTH, XBRHTEEI, nullptr)                                         \
  ROW(MEMBER, VQ_LENGTH, XELBO, nullptr)                                            \
  ROW(MEMBER, VQ_LENGTH, XSTRTEEO, nullptr)                                         \
  ROW(MEMBER, VQ_LENGTH, XBRHTEEO, nullptr)                                         \
  ROW(MEMBER, VQ_LENGTH, XGATE, nullptr)                                            \
  ROW(MEMBER, VQ_LENGTH, XBUTT, nullptr)                                            \
  ROW(MEMBER, VQ_LENGTH, XOTHER, nullptr)

class VQ_PIPEFITTINGS : public VQ_Frame<VQ_PIPEFITTINGS, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_PIPEFITTINGS, "Model", "PIPEFITTINGS", VQ_PIPEFITTINGS_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);

  // The factors of statement 7 for each kind of connection, tried in this order.
  struct Connection {
    const char* kind;
    double elbow, straightTee, branchTee;
  };
  static constexpr Connection kConnections[] = {{"Flanged-Welded", 0.18, 0.1, 0.45}, {"Screwed", 0.45, 0.15, 0.7}};
};
