// Expected token streams written the way equations are written on paper, so that a test states
// an equation as its formula and not as a list of tokens:
//
//   "FLUX*(1 - AREA_RATIO*AREA_RATIO)/(2.0*MW) = PDROPC/UCF8*RHO/(FLUX + EPS)"
//
// A = B is 20 with A and B; E = 0 is E alone, or 1 and E when E is one term. + - * / ^ are infix
// and left-associative, ^ above * and /, above + and -. A literal without a point or exponent is an
// integer, a negative literal (-1.0) is one term, -(x) is a negation. Functions: sin cos tanh sqrt
// exp ln log10 abs square max min. Conditions compare with their code: A <[12] B, A >[9] B,
// A ==[8] B, A <>[13] B. Names are the container's registered members (globals through their
// handles); NAME(i) or NAME("text", 2) is an element of an array, and a point reaches a member of
// a port or sub-model: POW(1).T, LIQDRAW.CONNECTION("D1").P.
#pragma once
#include <string>
#include <vector>

#include "support.h"

// The tokens of an equation (or, with condition set, of a condition). Throws std::invalid_argument
// for text it cannot read or a name the container does not have.
std::vector<T> Notation(const VQ_Container& c, const std::string& text, bool condition = false);

// The member a name stands for, a global's target for a global handle; throws for none.
VQ_VarParam& Member(const VQ_Container& c, const std::string& name);

// Every variable or parameter a name stands for, in order: an array's elements, or the member.
std::vector<VQ_VarParam*> Elements(const VQ_Container& c, const std::string& name);
