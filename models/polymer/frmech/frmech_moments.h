// What the moment and attribute-rate equations of the mechanism share: its lists as expressions,
// with the tests of the attributes the owner serves and the forms of a moment tied to its
// attribute and of an attribute's rate that the mechanisms share.
#pragma once
#include <initializer_list>

#include "frmech_rows.h"

namespace frmech_moments {

using namespace frmech_rows;

// A list with the member of the loop around it, if any, or with two.
Expr Mo(EquationSink& s, M& m, Moments k, const char* x = nullptr);
Expr Mo(EquationSink& s, M& m, Moments k, const char* x, const char* y);
Expr Li(EquationSink& s, M& m, Lists k, const char* x);
using vq_polymer::Bulk;
using vq_polymer::Rate;
using vq_polymer::Segment;
using vq_polymer::Served;
using vq_polymer::Tied;

}  // namespace frmech_moments
