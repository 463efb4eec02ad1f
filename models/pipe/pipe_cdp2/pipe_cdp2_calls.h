// The second lumped pipe's procedure calls: the number of each call's name, its statement (its
// group), the call identifier and flag the host is handed, and how its object is made. The
// property procedures take the pipe's own component list.
#pragma once
#include "catalogue.h"
#include "kelbrin_procedures.h"
#include "models/relief/relief_shared.h"
#include "pipe_cdp2.h"

namespace vq_pipe_cdp2 {

struct CallSite {
  int number;
  int statement;
  int id;
  int flag;
  ProcedureMaker (*make)(VQ_PIPE_CDP2& m);
};
template <class P, int Mode>
ProcedureMaker Plain(VQ_PIPE_CDP2&) {
  return Proc<P>(Mode);
}
template <class P>
ProcedureMaker Listed(VQ_PIPE_CDP2& m) {
  return Proc<P>(0, m.ComponentList());
}

inline constexpr CallSite kCallSites[] = {
    {189, 159, 140391488, 0, &Plain<VQProc_PSOLMODE, 0>},
    {253, 164, 140398848, 0, &Plain<VQProc_PDIVIDE, 20>},
    {254, 164, 140397888, 0, &Plain<VQProc_PDIVIDE, 20>},
    {257, 166, 140396992, 0, &Plain<VQProc_PDIVIDE, 20>},
    {258, 167, 140398720, 0, &Plain<VQProc_PQSPEC, 5>},
    {274, 170, 140399680, 0, &Listed<VQProc_PVISC_VAP>},
    {275, 170, 140400640, 0, &Listed<VQProc_PVISC_VAP>},
    {280, 170, 140399936, 0, &Listed<VQProc_PVISC_LIQ>},
    {281, 170, 140400192, 0, &Listed<VQProc_PVISC_LIQ>},
    {284, 170, 140399296, 0, &Listed<VQProc_PVISC_VAP>},
    {285, 170, 140402048, 0, &Listed<VQProc_PVISC_VAP>},
    {286, 170, 140401920, 0, &Listed<VQProc_PVISC_LIQ>},
    {287, 170, 140402752, 0, &Listed<VQProc_PVISC_LIQ>},
    {288, 171, 140402176, 0, &Listed<VQProc_PSURF_TENS>},
    {289, 171, 140402688, 0, &Listed<VQProc_PSURF_TENS>},
    {290, 171, 140403008, 0, &Listed<VQProc_PSURF_TENS>},
    {291, 171, 140401728, 0, &Listed<VQProc_PSURF_TENS>},
    {294, 174, 140402496, 0, &Plain<VQProc_PPIPCBR, 0>},
    {295, 175, 140402944, 0, &Plain<VQProc_PPIPCBR, 0>},
    {357, 209, 140410752, 0, &Listed<VQProc_PMOLWEIGHTS>},
    {375, 209, 140410624, 0, &Listed<VQProc_PVISC_MOL_LIQP>},
    {376, 209, 140411072, 0, &Listed<VQProc_PVISC_MOL_LIQP>},
    {377, 209, 140409344, 1, &Listed<VQProc_PSURF_TENS>},
    {378, 209, 140411776, 1, &Listed<VQProc_PDENS_MOL_LIQP>},
    {384, 209, 140412096, 1, &Listed<VQProc_PSURF_TENS>},
    {385, 209, 140411904, 1, &Listed<VQProc_PDENS_MOL_LIQP>},
    {391, 209, 140412736, 0, &Listed<VQProc_PVISC_MOL_LIQP>},
    {392, 209, 140413120, 0, &Listed<VQProc_PVISC_MOL_LIQP>},
    {393, 209, 140412480, 1, &Listed<VQProc_PSURF_TENS>},
    {394, 209, 140412160, 1, &Listed<VQProc_PDENS_MOL_LIQP>},
    {400, 209, 140412032, 1, &Listed<VQProc_PSURF_TENS>},
    {401, 209, 140413248, 1, &Listed<VQProc_PDENS_MOL_LIQP>},
};

// A property at a temperature, a pressure and a composition over the pipe's list, and its output.
struct PropertyCall {
  VQ_VarParam& T;
  VQ_VarParam& P;
  VQ_ARRAY_S<VQ_MOLEFRACTION>& x;
  const WVValue& list;
  VQ_VarParam& out;
  void operator()(ProcedureArgs& a) const {
    relief::StateInputs(a, T, P, x, list);
    a.Argument(out);
  }
};

// The row of the call named N; a name the table does not hold does not compile.
consteval const CallSite& SiteOf(int number) {
  for (const CallSite& c : kCallSites)
    if (c.number == number) return c;
  throw "not a call of the pipe";
}
// The call named N with its arguments, as its row makes it.
template <int N>
void Call(EquationSink& s, VQ_PIPE_CDP2& m, ArgList args) {
  constexpr const CallSite* c = &SiteOf(N);
  s.call(c->statement, EquationName(N), c->id, c->flag, c->make(m), args);
}

}  // namespace vq_pipe_cdp2
