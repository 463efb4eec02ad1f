// The fittings' one assignment and nine statements.
#include "pipefittings.h"

// Sets the pipe length to 0, then states how diameter and fitting counts become equivalent
// lengths, which statement 9 adds to the pipe length.
void VQ_PIPEFITTINGS::AssignValues(Assigner& A) { A.val(1, L.VALUE(), 0); }

void VQ_PIPEFITTINGS::Eqns(EquationSink& s) {
  VQ_ExternalBase* const handles[] = {&BRCHTEENO, &BUTVALNO, &ELBOWNO, &FITCONNECT, &GATVALNO, &LDIAM, &STRTEENO};
  // Comes before the handles are dereferenced below; one unlinked handle leaves out all nine
  // statements.
  for (VQ_ExternalBase* h : handles)
    if (!s.Linked(*h)) return;

  s.eq(1, "ini_length", XLIN - 2.4051 * ((1.0 + 39.372 * DIAM) * pow(DIAM, 0.1975)));
  s.eq(2, "ini_elbow_len", XELBI - XLIN * *ELBOWNO);
  s.eq(3, "ini_strtee_len", XSTRTEEI - XLIN * *STRTEENO);
  s.eq(4, "ini_brchtee_len", XBRHTEEI - XLIN * *BRCHTEENO);
  s.eq(5, "gateval_len", XGATE - 0.1 * (XLIN * *GATVALNO));
  s.eq(6, "Butterval_len", XBUTT - 0.8 * (XLIN * *BUTVALNO));
  // A kind of connection that is neither gives the three lengths no equation.
  for (const Connection& c : kConnections) {
    if (!s.Is(*FITCONNECT, c.kind)) continue;
    // With XLIN at 2 and three elbows, XELBI is 6; flanged joints then give XELBO = 0.18 * 6 =
    // 1.08.
    s.eq(7, "elbow_len", XELBO - c.elbow * XELBI);
    s.eq(7, "strtee_len", XSTRTEEO - c.straightTee * XSTRTEEI);
    s.eq(7, "brchtee_len", XBRHTEEO - c.branchTee * XBRHTEEI);
    break;
  }
  s.eq(8, "miscld_len", XOTHER - DIAM * *LDIAM);
  s.eq(9, "equiv_len", XLENGTH - ((L + XELBO) + ((XSTRTEEO + XBRHTEEO) + ((XGATE + XBUTT) + XOTHER))));
}
