// What the moment and attribute-rate equations of the mechanism share: its lists as expressions,
// the tests of the attributes the owner serves, and the forms of a moment tied to its attribute
// and of an attribute's rate.
#pragma once
#include <initializer_list>

#include "frmech_rows.h"

namespace frmech_moments {

using namespace frmech_rows;

// A list with the member of the loop around it, if any, or with two.
Expr Mo(EquationSink& s, M& m, Moments k, const char* x = nullptr);
Expr Mo(EquationSink& s, M& m, Moments k, const char* x, const char* y);
Expr Li(EquationSink& s, M& m, Lists k, const char* x);
// Whether the attribute is in the set, a decision of the pass.
bool Served(EquationSink& s, const VQ_STRINGSET& set, const char* attribute);
// The segment a monomer forms; a missing one fails the pass and gives null.
const char* Segment(EquationSink& s, M& m, const char* monomer);
// x / POLSCALES(attribute) = value * CONC(w) * MWS(w), for every polymer component w.
void Tied(EquationSink& s, M& m, int g, const char* name, VQ_VarParam& x, const char* attribute, VQ_VarParam* value);
// k * x = k * ((POLSCALES(attribute) * value) * (CONC(p) * MWS(p))) for every polymer component p;
// k zero for no scale.
void Bulk(EquationSink& s, M& m, int g, const char* name, double k, VQ_VarParam& x, const char* attribute, VQ_VarParam* value);
// 0.001 * rate = (0.001 / POLSCALES(attribute)) * net; nothing while either element is missing.
void Rate(EquationSink& s, M& m, int g, const char* name, VQ_VarParam* rate, const char* attribute, Expr net);

}  // namespace frmech_moments
