/*
 * Gives the port its defaults: the mole fraction export type, and a fixed specification for the
 * stream state, the mole fractions and the polymer and catalyst attributes. The loops run over the
 * port's own sets as they stand at that moment, so the sets decide which elements get a
 * specification.
 */
#include "materialporttbx_si.h"

using Port = VQ_MATERIALPORTTBX_SI;

void Port::AssignValues(Assigner& A) {
  A.val(1, EXPORTAS.VALUE(), "MoleFractionPort");
  A.spec(2, F, VQ_SPEC_FIXED);
  A.spec(3, T, VQ_SPEC_FIXED);
  A.spec(4, P, VQ_SPEC_FIXED);
  A.spec(5, H, VQ_SPEC_FIXED);
  A.spec(6, V, VQ_SPEC_FIXED);
  for (VQ_StringSetIter c(static_cast<VQ_STRINGSET&>(ComponentList()).v()); c.Next();) A.spec(7, Z(c.v()), VQ_SPEC_FIXED);
  PolymerAttributes(A);
}

// Every attribute element fixed, first index outermost; an empty set leaves its loops empty.
void Port::PolymerAttributes(Assigner& A) {
  for (VQ_StringSetIter a(ATTS.v()); a.Next();) A.spec(8, POLSCALAR(a.v()), VQ_SPEC_FIXED);
  for (VQ_StringSetIter s(SEGMENTS.v()); s.Next();)
    for (VQ_StringSetIter a(SEGATTS.v()); a.Next();) A.spec(9, POLSEG(s.v(), a.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter i(SITES.v()); i.Next();)
    for (VQ_StringSetIter a(SITEATTS.v()); a.Next();) A.spec(10, POLSITE(i.v(), a.v()), VQ_SPEC_FIXED);
  // The index order must match the sets declared for POLSITESEG: two segments, three sites and one
  // attribute give 2 x 3 x 1 = 6 fixed elements.
  for (VQ_StringSetIter s(SEGMENTS.v()); s.Next();)
    for (VQ_IntegerSetIter i(SITES.v()); i.Next();)
      for (VQ_StringSetIter a(SITESEGATTS.v()); a.Next();)
        A.spec(11, POLSITESEG(s.v(), i.v(), a.v()), VQ_SPEC_FIXED);
  for (VQ_StringSetIter a(CATATTS.v()); a.Next();) A.spec(12, CATSCALAR(a.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter i(SITES.v()); i.Next();)
    for (VQ_StringSetIter a(CATSITEATTS.v()); a.Next();) A.spec(13, CATSITE(i.v(), a.v()), VQ_SPEC_FIXED);
}
