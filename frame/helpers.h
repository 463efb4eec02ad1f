// Small helpers that the statements of every container call.
#pragma once
#include <string>

#include "zqlexp.h"

int ValueToInt(const WVValue& v);          // the leading integer of a value or of a set's first member
int InSet(const char* text, const WVValue& set);
int InSet(int i, const WVValue& set);
int SizeOfSet(const WVValue& set);
// An option's value against a text, without regard to letter case.
inline bool SameText(const char* value, const char* text) { return WVValue::CompareCI(text, value) == 0; }
int StringToInt(const char* text);         // leading digits, saturating at the 32-bit ends; 0 for none or null
int Not(bool x);
int DoubleToInt(double x);                 // toward zero, saturating; NaN gives 0
// A bound worked out from a user's integer, held in 64 bits and stopped at the 32-bit ends: a
// range so made is still far past what the size rule lets through, and is refused there.
int Saturated(long long x);
VQ_IntSetValue IntRange(long long low, long long high);
double min(double a, double b);            // a when a <= b, else b
int max(int a, int b);                     // a when a >= b, else b
double max(double a, double b);
double square(double x);
// The members 1 to n of the range [1 : n], in a loop over a zero-or-one array's elements: the
// loop needs no set value or iterator, only the member, and makes none.
//   for (int i : OneTo(holds ? 1 : 0)) Ties(s, *this, PLLE(i), 1);
struct OneTo {
  explicit OneTo(int count) : n(count) {}
  int n;
  // Counted in 64 bits, so that a loop up to a user's count at the 32-bit end ends.
  struct Member {
    long long i;
    int operator*() const { return static_cast<int>(i); }
    Member& operator++() {
      ++i;
      return *this;
    }
    bool operator!=(const Member& o) const { return i != o.i; }
  };
  Member begin() const { return {1}; }
  Member end() const { return {n < 1 ? 1 : n + 1LL}; }
};
// "VQ_Eqn<number>", the name of a numbered statement's equations; the text stays valid until the
// next call from the same thread (the host copies the names it receives).
const char* EquationName(int number);
// The same, valid as long as `room` is: the names made in advance need no room and are not copied.
const char* EquationName(int number, std::string& room);
// A loop over the members that every set holds, in the first set's order (the sets are
// intersected in the order given, as the statements name them).
VQ_StringSetIter Common(const WVValue& first, const WVValue& second);
VQ_StringSetIter Common(const WVValue& first, const WVValue& second, const WVValue& third);
// A loop over the members of a set that neither of two others holds (and, when given, that a
// fourth holds), in the set's order.
VQ_StringSetIter Remaining(const WVValue& set, const WVValue& less, const WVValue& alsoLess,
                           const WVValue* within = nullptr);
// The members of a set that another does not hold, in the set's order.
VQ_StringSetIter Remaining(const WVValue& set, const WVValue& less);
// The same over two integer sets (sites, distribution points).
VQ_IntegerSetIter CommonIntegers(const WVValue& first, const WVValue& second);
