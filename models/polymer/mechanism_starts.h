// The start values and scales that the free-radical mechanisms give alike: the bound of the
// monomer fractions, the decomposition constants, then a value and a scale for every element of
// the rate constants and moments, each statement over the sets where its mechanism keeps them.
#pragma once
#include "polymer_global.h"

namespace vq_polymer {

// The sets the statements run over; `special` are the monomers of special initiation.
struct MechanismSets {
  VQ_STRINGSET &MONSET, &special, &INISET, &CINISET, &AGSET, &INHSET, &SOLSET;
  VQ_STRINGSET &IDSET, &SISET, &CISET, &CPSET, &CTMSET, &TCSET, &TDSET, &CTASET, &CXSET, &CTPSET, &CTSSET, &BSSET,
      &SCBSET;
};

// From number n, the nine attribute scales copied from their globals, in this order; returns the
// next number. An element of POLSCALES exists only for a selected attribute: a write to another is
// refused and recorded by the runtime, and no number changes.
template <class M>
int CopyScales(Assigner& A, M& m, int n) {
  const struct {
    const char* key;
    VQ_Global<VQ_REALPARAMETER>& scale;
  } scales[] = {{"ZMOM", m.ZMOM_SCALE}, {"SFLOW", m.SFLOW_SCALE},   {"SMOM", m.SMOM_SCALE},
                {"TMOM", m.TMOM_SCALE}, {"LCB", m.LCB_SCALE},       {"SCB", m.SCB_SCALE},
                {"LSFLOW", m.LSFLOW_SCALE}, {"LEFLOW", m.LEFLOW_SCALE}, {"LSMOM", m.LSMOM_SCALE}};
  for (const auto& x : scales) A.val(n++, m.POLSCALES(x.key), (*x.scale).v());
  return n;
}

// From number n: F's bound, K_ID, then the pairs; a mechanism with SMU0_ gives it a pair after
// SMU0's. The holder's TAU and BETA come last.
template <class M>
void MechanismStartValues(Assigner& A, M& m, const MechanismSets& s, int n) {
  EachIndex([&](const char* x) { A.val(n, m.F(x).UPPER(), 10); }, s.MONSET);
  EachIndex([&](const char* r, const char* i) { A.val(n + 1, m.K_ID(r, i), 10); }, s.IDSET, s.INISET);
  n += 2;
  // A value over all elements, then the scale over all with the next number.
  auto pair = [&](double x, auto&& each) {
    each([&](VQ_REALVARIABLE& v) { A.val(n, v, x); });
    each([&](VQ_REALVARIABLE& v) { A.val(n + 1, v.SCALE(), x); });
    n += 2;
  };
  auto three = [&](auto& k, VQ_STRINGSET& s1, VQ_STRINGSET& s2, VQ_STRINGSET& s3) {
    return [&](auto&& f) { EachIndex([&](const char* a, const char* b, const char* c) { f(k(a, b, c)); }, s1, s2, s3); };
  };
  auto two = [&](auto& k, VQ_STRINGSET& s1, VQ_STRINGSET& s2) {
    return [&](auto&& f) { EachIndex([&](const char* a, const char* b) { f(k(a, b)); }, s1, s2); };
  };
  auto one = [&](auto& k) { return [&](auto&& f) { EachIndex([&](const char* a) { f(k(a)); }, s.MONSET); }; };
  auto single = [](VQ_REALVARIABLE& v) { return [&v](auto&& f) { f(v); }; };
  pair(1e-6, three(m.K_SI, s.SISET, s.special, s.CINISET));
  pair(1e6, two(m.K_CI, s.CISET, s.MONSET));
  pair(1e6, three(m.K_CP, s.CPSET, s.MONSET, s.MONSET));
  pair(1000.0, three(m.K_CTM, s.CTMSET, s.MONSET, s.MONSET));
  pair(1e10, three(m.K_TC, s.TCSET, s.MONSET, s.MONSET));
  pair(1e10, three(m.K_TD, s.TDSET, s.MONSET, s.MONSET));
  pair(1000.0, three(m.K_CTA, s.CTASET, s.MONSET, s.AGSET));
  pair(1000.0, three(m.K_CX, s.CXSET, s.MONSET, s.INHSET));
  pair(1000.0, three(m.K_CTP, s.CTPSET, s.MONSET, s.MONSET));
  pair(1000.0, three(m.K_CTS, s.CTSSET, s.MONSET, s.SOLSET));
  pair(1e6, two(m.K_BS, s.BSSET, s.MONSET));
  pair(1e6, three(m.K_SCB, s.SCBSET, s.MONSET, s.MONSET));
  pair(1e-9, one(m.MU0));
  pair(1e-9, one(m.MU0_));
  pair(0.001, one(m.MU1));
  pair(0.001, single(m.SMU1));
  pair(1000.0, single(m.LAM2));
  pair(1e6, single(m.LAM3));
  pair(1e-12, single(m.CONR));
  pair(1e6, single(m.RPOLY));
  pair(1e6, one(m.ALPHA));
  pair(1e12, single(m.A));
  pair(1e-9, single(m.SMU0));
  if constexpr (requires { m.SMU0_; }) pair(1e-9, single(m.SMU0_));
  pair(1e-4, single(*m.TAU));
  pair(1e-4, single(*m.BETA));
}

}  // namespace vq_polymer
