#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <cmath>
#include <stdexcept>

#include "alloc.h"
#include "helpers.h"
#include "zqlexp.h"

namespace {
namespace values_test {

// A real's text has the fewest of 15, 16 and 17 significant digits that read back as the same
// double, in printf's %g form: the texts every record and equation shows.
TEST(RealText, TheFewestDigitsThatReadBack) {
  const struct {
    double x;
    const char* text;
  } cases[] = {
      {0.1, "0.1"},          {0.1 + 0.2, "0.30000000000000004"}, {1.0 / 3, "0.3333333333333333"},
      {-0.0, "-0"},          {1e10, "10000000000"},              {1e15, "1e+15"},
      {123456789012345.0, "123456789012345"},                    {5e-324, "4.94065645841247e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},      {-2.5e-7, "-2.5e-07"},
      {INFINITY, "inf"},     {-INFINITY, "-inf"},                {NAN, "-nan"},
      // A NaN's sign is what the arithmetic that made it left, and compilers leave different ones.
      {std::copysign(NAN, -1.0), "-nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(VQ_RealText(c.x), c.text) << c.text;
}

TEST(SetText, GoodTextsGiveTheirMembers) {
  EXPECT_EQ(VQ_ParseTextSet("Connected\"Disconnected\""), (std::vector<std::string>{"Connected", "Disconnected"}));
  EXPECT_EQ(VQ_ParseTextSet("\""), (std::vector<std::string>{""}));
  EXPECT_TRUE(VQ_ParseTextSet(nullptr).empty());
  EXPECT_TRUE(VQ_ParseTextSet("").empty());
  struct Case {
    const char* text;
    std::vector<int> members;
  } cases[] = {
      {"1\":3\"", {1, 2, 3}}, {"0\"7\"", {0, 7}}, {"1\"", {1}}, {"-2\":0\"5\"", {-2, -1, 0, 5}}, {"4\":4\"", {4}}};
  for (const auto& c : cases) EXPECT_EQ(VQ_ParseIntSet(c.text), c.members) << c.text;
}

TEST(SetText, MalformedTextsAreRejected) {
  const char* bad[] = {":3\"", "1\":x\"", "a\"", "3\":1\"", "1\":3\":5\"", "1\"2", "1 \"", "99999999999\""};
  for (const char* t : bad) EXPECT_THROW(VQ_ParseIntSet(t), std::invalid_argument) << t;
  EXPECT_THROW(VQ_ParseTextSet("open\"unclosed"), std::invalid_argument);
}

TEST(SetText, SizesAreCappedAndComputedWide) {
  EXPECT_THROW(VQ_ParseIntSet("0\":2147483647\""), std::length_error);
  EXPECT_EQ(VQ_IntSetValue(0, INT_MIN).SetSize(), 0);  // the empty range unions start from
  EXPECT_EQ(VQ_IntSetValue(1, 0).SetSize(), 0);
  EXPECT_TRUE(VQ_IntSetValue(1, 0).Oversized().empty());
}

// A range past the cap is not made: it stays empty and says what was asked for, whatever is
// built from it says the same, and a loop over it cannot run.
TEST(SetText, ARangePastTheCapIsKeptAsWhatWasAskedFor) {
  VQ_IntSetValue huge(INT_MIN, INT_MAX);
  EXPECT_EQ(huge.SetSize(), 0);
  EXPECT_EQ(huge.Oversized(), "range -2147483648 to 2147483647");
  EXPECT_EQ(VQ_IntSetValue(1, static_cast<int>(kVQ_MaxSetMembers) + 1).Oversized(), "range 1 to 10000001");
  VQ_IntSetValue joined(0, INT_MIN);
  joined += huge;
  EXPECT_EQ(joined.Oversized(), huge.Oversized());
  VQ_IntSetValue cut("1\":3\"");
  cut -= huge;
  EXPECT_EQ(cut.Oversized(), huge.Oversized());
  EXPECT_EQ(VQ_IntSetValue(static_cast<const WVValue&>(huge)).Oversized(), huge.Oversized());
  EXPECT_EQ(VQ_SetValue(static_cast<const WVValue&>(huge)).Oversized(), huge.Oversized());
  EXPECT_EQ(VQ_SetSummary(huge), "the range -2147483648 to 2147483647");
  EXPECT_THROW(VQ_IntegerSetIter{huge}, std::length_error);
  joined.Clear(0);
  EXPECT_TRUE(joined.Oversized().empty());
}

TEST(SetValues, TextMembershipIgnoresCaseAndKeepsOrder) {
  VQ_StrSetValue s("Water\"Ethanol\"");
  EXPECT_TRUE(s >= "WATER");
  EXPECT_FALSE(s >= "Methanol");
  s += "water";  // already a member
  s += "Methanol";
  EXPECT_EQ(s.Display(), "Water,Ethanol,Methanol");
  s -= "ETHANOL";
  EXPECT_EQ(s.Display(), "Water,Methanol");
  s *= VQ_StrSetValue("methanol\"Propanol\"");
  EXPECT_EQ(s.Display(), "Methanol");
  EXPECT_TRUE(VQ_StrSetValue("a\"b\"") == VQ_StrSetValue("B\"A\""));
  EXPECT_TRUE(VQ_StrSetValue("a\"") != VQ_StrSetValue("a\"b\""));
}

TEST(SetValues, UnionOfSingleValuesStartsFromTheEmptySet) {
  VQ_SetValue result(static_cast<unsigned short>(8));
  result = VQ_SetValue("SSA");
  result += VQ_SetValue("SSB");
  result -= "";
  EXPECT_EQ(result.ValueType() & 8, 8);
  EXPECT_EQ(result.Display(), "SSA,SSB");
  VQ_IntSetValue ints(0, INT_MIN);
  ints += VQ_IntSetValue("2\":3\"");
  EXPECT_EQ(ints.Display(), "2,3");
  EXPECT_THROW(ints += "text", std::invalid_argument);
}

TEST(SetValues, IteratorsKeepTheirOwnCopy) {
  auto* value = new VQ_IntSetValue(3, 5);
  VQ_IntegerSetIter it(*value);
  delete value;
  std::vector<int> seen;
  while (it.Next()) seen.push_back(it.v());
  EXPECT_EQ(seen, (std::vector<int>{3, 4, 5}));
  VQ_StringSetIter none(VQ_StrSetValue(nullptr));
  EXPECT_FALSE(none.Next());
}

// A loop made from a set that goes with it takes the members over; one made from a set that stays
// copies them. Either way it runs the members in order and refuses what a loop cannot run.
TEST(SetValues, ALoopTakesOverTheMembersOfASetMadeForIt) {
  VQ_StrSetValue made("b\"A\"c\"");
  VQ_StringSetIter taken(std::move(made));
  std::vector<std::string> seen;
  while (taken.Next()) seen.push_back(taken.v());
  EXPECT_EQ(seen, (std::vector<std::string>{"b", "A", "c"}));
  EXPECT_EQ(made.SetSize(), 0);
  made += "d";  // what is left is an empty set that works as one
  EXPECT_EQ(made.FindText("D"), 0);
  const VQ_IntSetValue huge(INT_MIN, INT_MAX);
  EXPECT_THROW(VQ_StringSetIter{VQ_IntSetValue(huge)}, std::length_error);
  EXPECT_THROW(VQ_StringSetIter{VQ_IntSetValue(1, 2)}, std::invalid_argument);

  VQ_IntSetValue range(3, 5);
  VQ_IntegerSetIter numbers(std::move(range));
  std::vector<int> ran;
  while (numbers.Next()) ran.push_back(numbers.v());
  EXPECT_EQ(ran, (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(range.SetSize(), 0);
  range += 9;
  EXPECT_EQ(range.FindInt(9), 0);
  EXPECT_THROW(VQ_IntegerSetIter{VQ_IntSetValue(huge)}, std::length_error);
  EXPECT_THROW(VQ_IntegerSetIter{VQ_StrSetValue("a\"")}, std::invalid_argument);
}

// A range finds its members by position whether or not it was ever looked into, and keeps
// finding them as it is copied, grown and cut.
TEST(SetValues, ARangeFindsItsMembersHoweverItWasMade) {
  VQ_IntSetValue range(11, 60);
  VQ_IntSetValue copy(range);
  EXPECT_EQ(copy.FindInt(11), 0);
  EXPECT_EQ(copy.FindInt(60), 49);
  EXPECT_EQ(copy.FindInt(61), -1);
  range += 5;  // appended to a range nobody had looked into
  EXPECT_EQ(range.FindInt(5), 50);
  EXPECT_EQ(range.FindInt(30), 19);
  range += VQ_IntSetValue(55, 70);  // only 61 to 70 are new
  EXPECT_EQ(range.SetSize(), 61);
  EXPECT_EQ(range.FindInt(70), 60);
  VQ_IntSetValue cut(1, 40);
  cut -= VQ_IntSetValue(1, 20);
  EXPECT_EQ(cut.FindInt(21), 0);
  EXPECT_EQ(cut.FindInt(20), -1);
  VQ_SetValue joined(static_cast<unsigned short>(8));
  joined += VQ_IntSetValue(1, 30);  // takes the members and their index over as they are
  EXPECT_EQ(joined.FindInt(30), 29);
  joined += 31;
  EXPECT_EQ(joined.FindInt(31), 30);
}

// The loops of one pass run over at most so many members together; a pass starts from none.
TEST(SetValues, APassLoopsOverABoundedNumberOfMembers) {
  const VQ_IntSetValue most(1, static_cast<int>(kVQ_MaxPassLoopMembers) / 2);
  vq_runtime::BeginPass();
  VQ_IntegerSetIter first(most);
  VQ_IntegerSetIter second(most);
  EXPECT_THROW(VQ_IntegerSetIter{VQ_IntSetValue(1, 1)}, std::length_error);
  EXPECT_THROW(VQ_StringSetIter{VQ_StrSetValue("a\"")}, std::length_error);
  vq_runtime::BeginPass();
  EXPECT_NO_THROW(VQ_IntegerSetIter{most});
  vq_runtime::BeginPass();
}

// Names "Comp0" ... in order, and the same names in capitals.
std::vector<std::string> CompNames(int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back("Comp" + std::to_string(i));
  return out;
}
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return s;
}

// Sizes below, just above and far above the point where a set starts to index its members.
TEST(SetValues, ManyTextMembersAreFoundAddedIntersectedAndRemovedInAnyCaseAndKeepTheirOrder) {
  for (int n : {5, 9, 300}) {
    SCOPED_TRACE(n);
    const std::vector<std::string> names = CompNames(n);
    VQ_StrSetValue s(nullptr);
    for (const auto& name : names) s += name.c_str();
    for (const auto& name : names) s += Upper(name).c_str();  // a case variant is no new member
    ASSERT_EQ(s.Texts(), names);
    for (int i = 0; i < n; ++i) EXPECT_EQ(s.FindText(Upper(names[i]).c_str()), i);
    EXPECT_FALSE(s >= "Comp");
    EXPECT_FALSE(s >= ("COMP" + std::to_string(n)).c_str());

    // The odd members, in reverse order and in capitals.
    VQ_StrSetValue odd(nullptr);
    std::vector<std::string> oddNames, evenNames;
    for (int i = n - 1; i >= 0; --i)
      if (i % 2) odd += Upper(names[i]).c_str();
    for (int i = 0; i < n; ++i) (i % 2 ? oddNames : evenNames).push_back(names[i]);

    VQ_StrSetValue common(s);  // keeps the first set's order and spelling
    common *= odd;
    EXPECT_EQ(common.Texts(), oddNames);
    VQ_StrSetValue both(common);  // what is new comes after, in the other set's order
    both += s;
    std::vector<std::string> expected = oddNames;
    expected.insert(expected.end(), evenNames.begin(), evenNames.end());
    EXPECT_EQ(both.Texts(), expected);
    EXPECT_TRUE(both == s);

    VQ_StrSetValue rest(s);
    rest -= odd;
    ASSERT_EQ(rest.Texts(), evenNames);
    for (std::size_t k = 0; k < evenNames.size(); ++k)
      EXPECT_EQ(rest.FindText(Upper(evenNames[k]).c_str()), static_cast<long>(k));
    EXPECT_FALSE(rest >= names[1].c_str());
    // Removing members one by one moves the others forward; the copy it came from keeps them.
    rest -= Upper(evenNames[0]).c_str();
    rest -= evenNames[1].c_str();
    for (std::size_t k = 2; k < evenNames.size(); ++k)
      EXPECT_EQ(rest.FindText(evenNames[k].c_str()), static_cast<long>(k - 2));
    EXPECT_EQ(s.FindText(evenNames[1].c_str()), 2);
  }
}

TEST(SetValues, ManyIntegerMembersAreFoundIntersectedAndRemoved) {
  for (int n : {6, 10, 500}) {
    SCOPED_TRACE(n);
    VQ_IntSetValue all(1, n);
    VQ_IntSetValue evens(0, -1);
    for (int i = n - n % 2; i > 0; i -= 2) evens += i;  // descending
    for (int i = 1; i <= n; ++i) EXPECT_EQ(all.FindInt(i), i - 1);
    EXPECT_FALSE(all >= 0);
    EXPECT_FALSE(all >= n + 1);
    VQ_IntSetValue common(all);
    common *= evens;
    VQ_IntSetValue rest(all);
    rest -= evens;
    std::vector<int> even, odd;
    for (int i = 1; i <= n; ++i) (i % 2 ? odd : even).push_back(i);
    EXPECT_EQ(common.Integers(), even);
    EXPECT_EQ(rest.Integers(), odd);
    for (std::size_t k = 0; k < odd.size(); ++k) EXPECT_EQ(rest.FindInt(odd[k]), static_cast<long>(k));
    EXPECT_TRUE(common == evens);
  }
}

// A few members against a far larger set (the larger scanned once, not indexed): the few keep
// their own order and spelling, whichever side the members are found on.
TEST(SetValues, AFewMembersIntersectedWithAFarLargerSetKeepTheirOrder) {
  VQ_IntSetValue few(0, -1);
  for (int i : {9, 3, 10000000, 20000000, 1, 4}) few += i;
  few *= VQ_IntSetValue(1, 10000000);
  EXPECT_EQ(few.Integers(), (std::vector<int>{9, 3, 10000000, 1, 4}));
  EXPECT_EQ(few.FindInt(1), 3);
  EXPECT_LT(few.FindInt(20000000), 0);

  const std::vector<std::string> names = CompNames(40);
  VQ_StrSetValue many(nullptr);
  for (const auto& name : names) many += Upper(name).c_str();
  VQ_StrSetValue some(nullptr);
  for (const char* t : {names[30].c_str(), "Other", names[2].c_str(), names[11].c_str()}) some += t;
  VQ_StrSetValue wide(many);
  some *= wide;
  EXPECT_EQ(some.Texts(), (std::vector<std::string>{names[30], names[2], names[11]}));
  EXPECT_EQ(some.FindText(Upper(names[11]).c_str()), 2);
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return s;
}

// Only A to Z meet their small letters: not the bytes next to them, nor bytes past 0x7F whose
// low seven bits spell a letter; names longer than a machine word fold in every part.
TEST(SetValues, NamesMeetOnlyTheirAsciiCaseVariants) {
  const std::vector<std::string> names = {"",          "A",         "@",        "[",
                                          "Z",         "\xC1",      "\xDA",     "Abcdefgh",
                                          "Abcdefghi", "c_[7]@{x}", "x\xC1y\xDAz0123456789",
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
  const char* strangers[] = {"`",          "{",       "\xE1",       "\xFA",      "a\xE1",
                             "x\xE1Y\xFAz0123456789", "Abcdefg", "Abcdefghij", "C_{7}@{X}"};
  for (int padding : {0, 20}) {  // scanned, and found by a hash
    SCOPED_TRACE(padding);
    VQ_StrSetValue s(nullptr);
    for (const auto& name : names) s += name.c_str();
    for (int i = 0; i < padding; ++i) s += ("Pad" + std::to_string(i)).c_str();
    ASSERT_EQ(s.SetSize(), static_cast<int>(names.size()) + padding);
    for (std::size_t k = 0; k < names.size(); ++k) {
      EXPECT_EQ(s.FindText(Lower(names[k]).c_str()), static_cast<long>(k)) << names[k];
      EXPECT_EQ(s.FindText(Upper(names[k]).c_str()), static_cast<long>(k)) << names[k];
    }
    for (const char* stranger : strangers) EXPECT_EQ(s.FindText(stranger), -1) << stranger;
  }
}

TEST(SetValues, ASetWithItselfIsUnchangedByIntersectionAndEmptiedBySubtraction) {
  VQ_StrSetValue s(nullptr);
  for (const auto& name : CompNames(20)) s += name.c_str();
  // Given through a reference, which a compiler does not take for a mistyped self-assignment.
  const VQ_StrSetValue& itself = s;
  s *= itself;
  EXPECT_EQ(s.Texts(), CompNames(20));
  s += itself;
  EXPECT_EQ(s.SetSize(), 20);
  s -= itself;
  EXPECT_EQ(s.SetSize(), 0);
  EXPECT_FALSE(s >= "Comp0");
}

TEST(CompareCI, OnlyAsciiLettersFoldAndTheOrderIsThatOfTheLowerCase) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  } cases[] = {
      {"Yes", "YES", 0}, {"yes", "Yes", 0}, {"Yes", "No", 1}, {"Yes", "Yess", -1}, {nullptr, "", 0},
      {"a", "B", -1},    {"B", "a", 1},     {"_", "A", -1},   {"@", "`", -1},     {"[", "{", -1},
      {"Z", "z", 0},     {"A", "a", 0},     {"\xC4", "\xE4", -1}, {"abc", "ABCD", -1}, {"Comp10", "COMP1", 1},
  };
  for (const auto& c : cases) {
    int r = WVValue::CompareCI(c.a, c.b);
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << (c.a ? c.a : "null") << " / " << c.b;
  }
}

TEST(Names, KeepTheirTextAtEveryLengthThroughCopiesMovesAndReassignment) {
  // 15 characters is the last length held in place, its last byte doubling as the terminator.
  for (std::size_t n : {0, 1, 14, 15, 16, 40, 300}) {
    std::string text;
    for (std::size_t k = 0; k < n; ++k) text += static_cast<char>('A' + k % 26);
    SCOPED_TRACE(n);
    VQ_Name name(text);
    EXPECT_EQ(name.size(), n);
    EXPECT_EQ(std::strlen(name.c_str()), n);
    EXPECT_EQ(name, text);
    VQ_Name copy(name);
    VQ_Name moved(std::move(copy));
    EXPECT_EQ(moved, text);
    EXPECT_TRUE(copy.empty());
    EXPECT_STREQ(copy.c_str(), "");
    moved = moved.view().substr(n / 2);  // from the name's own text
    EXPECT_EQ(moved, text.substr(n / 2));
    const VQ_Name& itself = name;  // through a reference, not taken for a mistyped self-assignment
    name = itself;
    EXPECT_EQ(name, text);
    EXPECT_EQ("X(" + name + ")", "X(" + text + ")");
    EXPECT_EQ(std::string(name) + "." + name, text + "." + text);
  }
  // Joined at once, on either side of the length held in place.
  for (const char* tail : {"1234", "12345", "123456789012345678"}) {
    const VQ_Name::Part parts[] = {{"MOLEFRAC", 8}, {"(", 1}, {tail, std::strlen(tail)}, {")", 1}};
    EXPECT_EQ(VQ_Name::Joined(parts, 4), std::string("MOLEFRAC(") + tail + ")");
  }
  EXPECT_EQ(VQ_Name::Joined(nullptr, 0), "");
  EXPECT_FALSE(VQ_Name("ABC") == "abc");  // the text as given: lookups fold case, names do not
  EXPECT_EQ(sizeof(VQ_Name), 16u);
}

// An index is spelled in quotes exactly where it would not read back bare, and every spelling,
// in a list of indices as a path holds it, reads back the index it spells.
TEST(Names, AnIndexIsQuotedExactlyWhereItWouldNotReadBackBare) {
  const struct {
    std::string index, spelled;
  } cases[] = {
      {"A", "A"}, {"16000 gal", "16000 gal"}, {"-1", "-1"}, {"a=b", "a=b"}, {"\xc3\x89" "AU", "\xc3\x89" "AU"},
      {"A\u200bB", "A\u200bB"},  // within a name a mark is one of its letters
      {"", "\"\""}, {"16,000 gal", "\"16,000 gal\""}, {"A(B)", "\"A(B)\""}, {"(", "\"(\""}, {"1.5", "\"1.5\""},
      {"\"", "\"\"\"\""}, {"say \"hi\"", "\"say \"\"hi\"\"\""}, {" A", "\" A\""}, {"A\t", "\"A\t\""},
      {"A\u00a0", "\"A\u00a0\""}, {"WATER\u200e", "\"WATER\u200e\""}, {"\ufeffA", "\"\ufeffA\""},
  };
  std::string list;
  std::vector<std::string> all;
  for (const auto& c : cases) {
    EXPECT_EQ(vq_text::Index(c.index), c.spelled) << c.index;
    list += (list.empty() ? "" : ",") + c.spelled;
    all.push_back(c.index);
    std::vector<std::string> read;
    std::size_t at = 0;
    const std::string one = c.spelled + ")";
    EXPECT_TRUE(vq_text::ReadIndices(one, at, read)) << c.spelled;
    EXPECT_EQ(read, std::vector<std::string>{c.index}) << c.spelled;
    EXPECT_EQ(at, one.size()) << c.spelled;
  }
  std::vector<std::string> read;
  std::size_t at = 2;
  const std::string path = "X(" + list + ").Y";
  ASSERT_TRUE(vq_text::ReadIndices(path, at, read));
  EXPECT_EQ(read, all);
  EXPECT_EQ(path.substr(at), ".Y");
  // Bare, an index runs to a comma or its own closing parenthesis, and a quote within it is its own.
  const struct {
    std::string text;
    std::vector<std::string> indices;  // none where the text does not read
  } bare[] = {
      {")", {""}}, {"A,B)", {"A", "B"}}, {"A(B,C))", {"A(B,C)"}}, {"A\"B\")", {"A\"B\""}}, {" A , B)", {" A ", " B"}},
      {"A", {}}, {"A(B)", {}}, {"\"A", {}}, {"\"A\"B)", {}}, {"\"A\"\")", {}}, {"A,\"B\" )", {}},
  };
  for (const auto& c : bare) {
    std::vector<std::string> got;
    std::size_t from = 0;
    EXPECT_EQ(vq_text::ReadIndices(c.text, from, got), !c.indices.empty()) << c.text;
    if (!c.indices.empty()) {
      EXPECT_EQ(got, c.indices) << c.text;
    }
  }
}

TEST(Helpers, ValueToInt) {
  VQ_StrSetValue texts("3\"7\"");
  VQ_IntSetValue ints("9\"4\"");
  struct Case {
    const WVValue& v;
    int expected;
  } cases[] = {{VQ_SetValue(static_cast<unsigned short>(8)), 0},       {texts, 3},
               {ints, 9},                 {VQ_SetValue("12abc"), 12},
               {VQ_SetValue(42), 42},     {VQ_StrSetValue(nullptr), 0},
               {VQ_SetValue("x"), 0}};
  for (const auto& c : cases) EXPECT_EQ(ValueToInt(c.v), c.expected) << c.v.Display();
}

TEST(Helpers, EquationNamesOfAnyNumber) {
  for (int n : {0, 1, 585, 4095, 4096, 123456, -3})
    EXPECT_STREQ(EquationName(n), ("VQ_Eqn" + std::to_string(n)).c_str()) << n;
  const char* first = EquationName(12);
  EquationName(99999);
  EXPECT_STREQ(first, "VQ_Eqn12");  // a made name outlives later calls
}

TEST(Helpers, NumbersAndTexts) {
  struct Case {
    double x;
    int expected;
  } toInt[] = {{2.7, 2}, {-2.7, -2}, {0.0, 0}, {NAN, 0}, {1e300, INT_MAX}, {-1e300, INT_MIN}, {INFINITY, INT_MAX}};
  for (const auto& c : toInt) EXPECT_EQ(DoubleToInt(c.x), c.expected) << c.x;

  EXPECT_EQ(StringToInt(nullptr), 0);
  EXPECT_EQ(StringToInt("20.1"), 20);
  EXPECT_EQ(StringToInt("13.2"), 13);
  EXPECT_EQ(StringToInt("v2"), 0);
  EXPECT_EQ(max(StringToInt("10.2"), StringToInt("11.1")), 11);
  // A version text reads as atoi reads it, and past the 32-bit ends it stops at the end.
  struct Text {
    const char* text;
    int expected;
  } texts[] = {{"", 0},
               {" \t\n20.1", 20},
               {"+7x", 7},
               {"-13.2", -13},
               {"- 5", 0},
               {"2147483647", INT_MAX},
               {"2147483648", INT_MAX},
               {"99999999999", INT_MAX},
               {"99999999999999999999999999.5", INT_MAX},
               {"-2147483648", INT_MIN},
               {"-2147483649", INT_MIN},
               {"-99999999999999999999999999", INT_MIN},
               {"0000000000000000000000000000019", 19}};
  for (const Text& t : texts) EXPECT_EQ(StringToInt(t.text), t.expected) << ::testing::PrintToString(t.text);
  EXPECT_EQ(Not(true), 0);
  EXPECT_EQ(Not(false), 1);
  EXPECT_TRUE(std::isnan(min(1.0, NAN)));
  EXPECT_EQ(min(NAN, 1.0), 1.0);
  EXPECT_TRUE(std::isnan(max(1.0, NAN)));
  EXPECT_EQ(max(NAN, 1.0), 1.0);
  EXPECT_EQ(min(-1.0, 2.0), -1.0);
  EXPECT_EQ(max(-1.0, 2.0), 2.0);
  EXPECT_EQ(square(-3.0), 9.0);
  EXPECT_EQ(InSet("water", VQ_StrSetValue("Water\"")), 1);
  EXPECT_EQ(InSet(2, VQ_IntSetValue(1, 3)), 1);
  EXPECT_EQ(InSet(4, VQ_IntSetValue(1, 3)), 0);
  EXPECT_EQ(SizeOfSet(VQ_StrSetValue("a\"b\"")), 2);
}

TEST(Allocation, FailsTheNthBlockAndCountsLiveOnes) {
  long live = vq_alloc::LiveBlocks();
  void* a = MyAllocate(8);
  EXPECT_EQ(vq_alloc::LiveBlocks(), live + 1);
  vq_alloc::FailAllocationAfter(2);
  void* b = MyAllocate(8);
  EXPECT_NE(b, nullptr);
  EXPECT_EQ(MyAllocate(8), nullptr);
  void* c = MyAllocate(8);  // only the one call fails
  EXPECT_NE(c, nullptr);
  MyFree(a);
  MyFree(b);
  MyFree(c);
  MyFree(nullptr);
  EXPECT_EQ(vq_alloc::LiveBlocks(), live);
}

TEST(Allocation, SharedBufferIsFreedByItsLastHolder) {
  long live = vq_alloc::LiveBlocks();
  auto* rep = new RefCountedBufferRep;
  rep->m_data = static_cast<char*>(MyAllocate(16));
  rep->m_refs = 2;
  {
    RefCountedBuffer first(rep), second(rep);
    EXPECT_EQ(first.ReleaseRep(), 1);
    EXPECT_EQ(vq_alloc::LiveBlocks(), live + 2);
    EXPECT_EQ(first.ReleaseRep(), 0);  // a second release of one holder counts nothing
    EXPECT_EQ(vq_alloc::LiveBlocks(), live + 2);
    EXPECT_EQ(second.ReleaseRep(), 0);
    EXPECT_EQ(vq_alloc::LiveBlocks(), live);
  }
  EXPECT_EQ(RefCountedBuffer().ReleaseRep(), 0);
  EXPECT_EQ(vq_alloc::LiveBlocks(), live);
}

}  // namespace values_test
}  // namespace
