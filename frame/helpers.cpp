#include "helpers.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <charconv>
#include <algorithm>
#include <string>
#include <vector>

int ValueToInt(const WVValue& v) {
  unsigned short type = v.ValueType();
  if (type & WVValue::kSet) {
    if (v.SetSize() <= 0) return 0;
    if (type & 5) return StringToInt(v.String(0));
    return v.Integer(0);
  }
  if (type == WVValue::kText) return StringToInt(v.String());
  if (type == WVValue::kInteger) return v.Integer();
  return 0;
}

int InSet(const char* text, const WVValue& set) { return set >= text; }
int InSet(int i, const WVValue& set) { return set >= i; }
int SizeOfSet(const WVValue& set) { return set.SetSize(); }

// As atoi reads a text (blanks, a sign, the digits up to the first other character), but a value
// past the 32-bit ends stops at the end instead of being undefined.
int StringToInt(const char* text) {
  if (!text) return 0;
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  long long value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) value = std::min(limit, value * 10 + (*text - '0'));
  return static_cast<int>(negative ? -value : value);
}

int Not(bool x) { return x ? 0 : 1; }

int DoubleToInt(double x) {
  if (std::isnan(x)) return 0;
  if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(x);
}

int Saturated(long long x) { return static_cast<int>(std::clamp<long long>(x, INT_MIN, INT_MAX)); }
VQ_IntSetValue IntRange(long long low, long long high) { return VQ_IntSetValue(Saturated(low), Saturated(high)); }

double min(double a, double b) { return a <= b ? a : b; }
int max(int a, int b) { return a >= b ? a : b; }
double max(double a, double b) { return a >= b ? a : b; }
double square(double x) { return x * x; }

namespace {
// "VQ_Eqn0" to "VQ_Eqn4095", made while compiling: a component loop names the same statements
// again for every component, and no process pays for making the names.
constexpr int kMadeNames = 4096;
struct MadeNames {
  char text[kMadeNames][12];
};
constexpr MadeNames MakeNames() {
  MadeNames m{};
  for (int n = 0; n < kMadeNames; ++n) {
    char* p = m.text[n];
    for (const char* c = "VQ_Eqn"; *c; ++c) *p++ = *c;
    char digits[4];
    int k = 0;
    for (int v = n; k == 0 || v > 0; v /= 10) digits[k++] = static_cast<char>('0' + v % 10);
    while (k > 0) *p++ = digits[--k];
  }
  return m;
}
constexpr MadeNames kNames = MakeNames();
static_assert(kNames.text[0][6] == '0' && kNames.text[4095][9] == '5' && kNames.text[4095][10] == '\0');
}  // namespace

const char* EquationName(int number, std::string& room) {
  if (number >= 0 && number < kMadeNames) return kNames.text[number];
  room = "VQ_Eqn" + std::to_string(number);
  return room.c_str();
}

const char* EquationName(int number) {
  // The made names need no room: reaching the thread's own string costs more than the lookup.
  if (number >= 0 && number < kMadeNames) return kNames.text[number];
  // Plain characters, not a string: a thread_local object with a destructor would keep the
  // library loaded once a host closes it.
  thread_local char other[24] = "VQ_Eqn";
  *std::to_chars(other + 6, other + sizeof other - 1, number).ptr = '\0';
  return other;
}

// A set that the intersection already holds whole (the same value again) removes nothing.
VQ_StringSetIter Common(const WVValue& first, const WVValue& second) {
  VQ_StrSetValue common(first);
  if (&second != &first) common *= second;
  return VQ_StringSetIter(std::move(common));
}

VQ_StringSetIter Common(const WVValue& first, const WVValue& second, const WVValue& third) {
  VQ_StrSetValue common(first);
  if (&second != &first) common *= second;
  if (&third != &first && &third != &second) common *= third;
  return VQ_StringSetIter(std::move(common));
}

VQ_StringSetIter Remaining(const WVValue& set, const WVValue& less, const WVValue& alsoLess, const WVValue* within) {
  VQ_StrSetValue rest(set);
  rest -= less;
  rest -= alsoLess;
  if (within) rest *= *within;
  return VQ_StringSetIter(std::move(rest));
}

VQ_StringSetIter Remaining(const WVValue& set, const WVValue& less) {
  VQ_StrSetValue rest(set);
  rest -= less;
  return VQ_StringSetIter(std::move(rest));
}

VQ_IntegerSetIter CommonIntegers(const WVValue& first, const WVValue& second) {
  VQ_SetValue common(first);
  common *= second;
  return VQ_IntegerSetIter(common);
}
