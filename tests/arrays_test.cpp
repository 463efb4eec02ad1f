// Arrays bound to their index sets, internal index sets in two passes, optional sub-models.
#include <climits>
#include <cmath>
#include <functional>

#include "fixture.h"
#include "handles_fixture.h"
#include "support.h"
#include "vq_dimensions.h"

namespace {
namespace arrays_test {

class Arrays : public LeakGuarded {};

void SetTo(VQ_Set& set, const WVValue& value) { set.SetMembers(value); }

std::vector<std::string> Names(const VQ_Matrix& a) {
  std::vector<std::string> out;
  for (VQ_Type* e : a.Elements()) out.push_back(e->Name());
  return out;
}

TEST_F(Arrays, ElementsFollowTheSetAtOnceAndKeepTheirIdentity) {
  VQ_INTEGERSET points;
  VQ_ARRAY_I<VQ_TEMPERATURE> t;
  EXPECT_EQ(t.Size(), 0);
  t.SetDim(points);
  SetTo(points, VQ_IntSetValue(1, 3));
  ASSERT_EQ(t.Size(), 3);
  VQ_TEMPERATURE* second = &t(2);
  VQ_Value v(350.0, 0u);
  t(2).Assign(&v);
  SetTo(points, VQ_IntSetValue(1, 5));  // grows: the old elements stay what they were
  EXPECT_EQ(t.Size(), 5);
  EXPECT_EQ(&t(2), second);
  EXPECT_EQ(t(2).v(), 350.0);
  SetTo(points, VQ_IntSetValue("2\"4\""));  // shrinks to two members
  EXPECT_EQ(Names(t), (std::vector<std::string>{"(2)", "(4)"}));
  EXPECT_EQ(&t(2), second);
  const std::vector<VQ_Type*> before = t.Elements();
  SetTo(points, VQ_IntSetValue("2\"4\""));  // the same members again: nothing is made or dropped
  EXPECT_EQ(t.Elements(), before);
  EXPECT_NE(t.ElementsOver(points.v()), nullptr);  // and the array runs over the set's new value
  SetTo(points, VQ_IntSetValue("4\"2\""));  // the same members in another order follow it
  EXPECT_EQ(Names(t), (std::vector<std::string>{"(4)", "(2)"}));
  EXPECT_EQ(&t(2), second);
  {
    // Bound to another set of the same members: the elements stay, and only the new set moves them.
    VQ_INTEGERSET other;
    SetTo(other, VQ_IntSetValue("4\"2\""));
    t.SetDim(other);
    EXPECT_EQ(t.IndexSet(0), &other);
    EXPECT_EQ(&t(2), second);
    SetTo(points, VQ_IntSetValue(1, 9));
    EXPECT_EQ(t.Size(), 2);
    SetTo(other, VQ_IntSetValue("2\""));
    EXPECT_EQ(Names(t), (std::vector<std::string>{"(2)"}));
    EXPECT_EQ(&t(2), second);
    t.SetDim(points);
  }
  EXPECT_EQ(t.Size(), 9);
  EXPECT_EQ(&t(2), second);
  SetTo(points, VQ_IntSetValue(1, 0));
  EXPECT_EQ(t.Size(), 0);
  EXPECT_EQ(&*t, &t);
  EXPECT_EQ(&t.v(), &t);
}

TEST_F(Arrays, TextIndexIsFoundInAnyLetterCase) {
  VQ_FIXHOLDER h;
  h.SetDims();
  h.ExecuteAssignments(1, 0);
  EXPECT_EQ(Names(*h.SF), (std::vector<std::string>{"SF(leg)", "SF(product)"}));
  EXPECT_EQ(&(*h.SF)("LEG"), &(*h.SF)("leg"));
  EXPECT_EQ((*h.SF)("Leg").v(), 0.4);
  EXPECT_EQ((*h.SF)("pRoDuCt").v(), 0.6);
  EXPECT_EQ(h.SF.Find("LEG"), h.SF.Find("leg"));
  EXPECT_EQ(h.SF.Find("tail"), nullptr);
}

TEST_F(Arrays, MultiIndexFormsRunTheLastIndexFastestInSetOrder) {
  VQ_STRINGSET a, c;
  VQ_INTEGERSET b;
  SetTo(a, VQ_StrSetValue("Y\"X\""));  // insertion order, not sorted
  SetTo(b, VQ_IntSetValue(1, 2));
  SetTo(c, VQ_StrSetValue("p\""));
  VQ_ARRAY_SISS<VQ_NOTYPE> four;
  four.SetDim(a, b, c, a);
  EXPECT_EQ(Names(four), (std::vector<std::string>{"(Y,1,p,Y)", "(Y,1,p,X)", "(Y,2,p,Y)", "(Y,2,p,X)", "(X,1,p,Y)",
                                                   "(X,1,p,X)", "(X,2,p,Y)", "(X,2,p,X)"}));
  EXPECT_EQ(four.Find("x", 2, "P", "y"), four.Elements()[6]);
  VQ_ARRAY_SI<VQ_NOTYPE> si;
  si.SetDim(a, b);
  EXPECT_EQ(si.Find("X", 1), si.Elements()[2]);
  EXPECT_EQ(si.Find("X", 3), nullptr);
  // An index over the wrong kind of set is refused with the array's name.
  VQ_ARRAY_IS<VQ_NOTYPE> is;
  EXPECT_THROW(is.SetDim(a, b), std::invalid_argument);
}

std::string Capitals(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return s;
}

TEST_F(Arrays, ElementsOverManyComponentsAreFoundByAnyCaseAndFollowTheSet) {
  VQ_STRINGSET comps;
  VQ_INTEGERSET points;
  std::vector<std::string> names;
  std::string text;
  for (int i = 0; i < 200; ++i) {
    names.push_back("Comp" + std::to_string(i));
    text += names.back() + '"';
  }
  SetTo(comps, VQ_StrSetValue(text.c_str()));
  SetTo(points, VQ_IntSetValue(1, 3));
  VQ_ARRAY_S<VQ_NOTYPE> x;
  VQ_ARRAY_SI<VQ_NOTYPE> xi;
  x.SetDim(comps);
  xi.SetDim(comps, points);
  ASSERT_EQ(x.Size(), 200);
  ASSERT_EQ(xi.Size(), 600);
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(x.Find(Capitals(names[i]).c_str()), x.Elements()[i]);
    EXPECT_EQ(xi.Find(Capitals(names[i]).c_str(), 2), xi.Elements()[3 * i + 1]);
  }
  EXPECT_EQ(x.Find("Comp200"), nullptr);
  EXPECT_EQ(xi.Find("Comp1", 4), nullptr);
  // A missing element's stand-in is one object whatever the case it is asked in.
  EXPECT_EQ(&x("Gone"), &x("GONE"));
  EXPECT_TRUE(x("gone").IsAbsent());
  EXPECT_EQ(x.Size(), 200);

  // The members that remain keep their elements, in the set's new order and spelling.
  VQ_Type* seventh = x.Find("comp7");
  SetTo(comps, VQ_StrSetValue("COMP7\"New\"comp3\""));
  EXPECT_EQ(Names(x), (std::vector<std::string>{"(Comp7)", "(New)", "(Comp3)"}));
  EXPECT_EQ(x.Elements()[0], seventh);
  EXPECT_EQ(x.Find("NEW"), x.Elements()[1]);
  EXPECT_EQ(x.Find("Comp8"), nullptr);
  EXPECT_EQ(xi.Find("new", 3), xi.Elements()[5]);
}

TEST_F(Arrays, ALoopOverTheBoundSetTakesElementsByPositionAndOverAnyOtherSetByName) {
  VQ_STRINGSET comps;
  VQ_INTEGERSET points;
  SetTo(comps, VQ_StrSetValue("b\"A\"c\""));
  SetTo(points, VQ_IntSetValue(1, 3));
  VQ_ARRAY_S<VQ_NOTYPE> x;
  VQ_ARRAY_I<VQ_NOTYPE> y;
  x.SetDim(comps);
  y.SetDim(points);
  auto over = [](auto& array, const WVValue& set) {
    std::vector<VQ_Type*> seen;
    array.ForEachOver(set, [&](VQ_NOTYPE& e) { seen.push_back(&e); });
    return seen;
  };
  EXPECT_NE(x.ElementsOver(comps.v()), nullptr);
  EXPECT_EQ(over(x, comps.v()), x.Elements());
  VQ_StrSetValue copy(comps.v());  // the same members, another value: found by name
  EXPECT_EQ(x.ElementsOver(copy), nullptr);
  EXPECT_EQ(over(x, copy), x.Elements());
  std::vector<VQ_Type*> some = over(x, VQ_StrSetValue("C\"B\"gone\""));
  ASSERT_EQ(some.size(), 3u);
  EXPECT_EQ(some[0], x.Elements()[2]);
  EXPECT_EQ(some[1], x.Elements()[0]);
  EXPECT_TRUE(some[2]->IsAbsent());
  SetTo(comps, VQ_StrSetValue("c\"d\""));  // the bound set's new value
  EXPECT_EQ(over(x, comps.v()), x.Elements());
  EXPECT_EQ(x.ElementsOver(copy), nullptr);
  EXPECT_EQ(over(y, points.v()), y.Elements());
  EXPECT_EQ(over(y, VQ_IntSetValue("3\"1\"")), (std::vector<VQ_Type*>{y.Elements()[2], y.Elements()[0]}));
}

std::vector<std::string> Walk(VQ_StringSetIter it) {
  std::vector<std::string> out;
  while (it.Next()) out.push_back(it.v());
  return out;
}

// A loop over a set's value keeps that value, not a copy, and runs it to the end even when the
// set takes other members meanwhile; a copy of a loop goes on from where it was, on its own.
TEST_F(Arrays, ALoopKeepsTheValueItStartedOnAndLeavesOutTheMembersItIsToldTo) {
  VQ_STRINGSET comps;
  SetTo(comps, VQ_StrSetValue("b\"A\"c\""));
  VQ_StringSetIter it(comps.v());
  ASSERT_TRUE(it.Next());
  EXPECT_EQ(it.v(), comps.v().String(0));  // the set's own text
  SetTo(comps, VQ_StrSetValue("x\""));
  VQ_StringSetIter copy = it;
  EXPECT_EQ(Walk(it), (std::vector<std::string>{"A", "c"}));
  EXPECT_EQ(Walk(copy), (std::vector<std::string>{"A", "c"}));
  VQ_StrSetValue local("p\"q\"");  // held by nobody: copied
  VQ_StringSetIter own(local);
  ASSERT_TRUE(own.Next());
  VQ_StringSetIter ownCopy = own;
  local += "r";
  EXPECT_EQ(Walk(own), (std::vector<std::string>{"q"}));
  EXPECT_EQ(Walk(ownCopy), (std::vector<std::string>{"q"}));

  // S less one or two members, named in any case: each goes once, a name S lacks takes nothing.
  SetTo(comps, VQ_StrSetValue("b\"A\"c\"d\""));
  const struct {
    const char *less, *alsoLess;
    std::vector<std::string> left;
  } cases[] = {{"B", "C", {"A", "d"}},         {"a", "A", {"b", "c", "d"}}, {"gone", nullptr, {"b", "A", "c", "d"}},
               {nullptr, "d", {"b", "A", "c"}}, {"b", "d", {"A", "c"}},      {"", "", {"b", "A", "c", "d"}}};
  for (const auto& c : cases) {
    VQ_StringSetIter less(comps.v(), c.less, c.alsoLess);
    EXPECT_EQ(less.Elements(), static_cast<int>(c.left.size())) << c.less << " " << (c.alsoLess ? c.alsoLess : "-");
    EXPECT_EQ(Walk(less), c.left) << c.less << " " << (c.alsoLess ? c.alsoLess : "-");
  }
  // The pass counts the members the loop runs over, not those of the set.
  vq_runtime::BeginPass();
  for (long long k = 0; k + 3 <= kVQ_MaxPassLoopMembers; k += 3) (void)VQ_StringSetIter(comps.v(), "b", nullptr);
  EXPECT_THROW(VQ_StringSetIter(comps.v(), nullptr, nullptr), std::length_error);
  vq_runtime::BeginPass();
  EXPECT_THROW(VQ_StringSetIter(VQ_IntSetValue(1, 2), "1", nullptr), std::invalid_argument);
}

// Arrays over one set, asked for their elements in and out of loop order, each find the right one.
TEST_F(Arrays, ElementsAskedForInAnyOrderAreFoundWhereverTheLastWas) {
  VQ_STRINGSET comps;
  VQ_INTEGERSET points;
  SetTo(comps, VQ_StrSetValue("a\"b\"c\"d\"e\"f\"g\"h\"i\"j\""));
  SetTo(points, VQ_IntSetValue(1, 4));
  VQ_ARRAY_SI<VQ_NOTYPE> x, y;
  x.SetDim(comps, points);
  y.SetDim(comps, points);
  const char* order[] = {"a", "B", "c", "c", "J", "a", "e", "d", "gone", "i", "j", "A"};
  const int at[] = {1, 2, 3, 4, 4, 1, 3, 2, 1, 4, 3, 2};
  for (std::size_t k = 0; k < std::size(order); ++k) {
    const long c = comps.v().FindText(order[k]);
    const int p = at[k];
    VQ_Type* want = c < 0 ? nullptr : x.Elements()[static_cast<std::size_t>(4 * c + p - 1)];
    EXPECT_EQ(x.Find(order[k], p), want) << order[k] << "," << p;
    EXPECT_EQ(y.Find(order[std::size(order) - 1 - k], at[std::size(order) - 1 - k]) != nullptr,
              comps.v().FindText(order[std::size(order) - 1 - k]) >= 0);
    EXPECT_EQ(x.Find(order[k], 5), nullptr);
  }
}

TEST_F(Arrays, AssignmentCopiesTheValuesOfTheElementsBothArraysHold) {
  VQ_STRINGSET mine, theirs;
  VQ_INTEGERSET points, otherPoints;
  SetTo(mine, VQ_StrSetValue("a\"b\"c\""));
  SetTo(theirs, VQ_StrSetValue("C\"x\"A\""));
  SetTo(points, VQ_IntSetValue(1, 2));
  SetTo(otherPoints, VQ_IntSetValue(2, 3));
  VQ_ARRAY_SI<VQ_TEMPERATURE> to, from;
  to.SetDim(mine, points);
  from.SetDim(theirs, otherPoints);
  int k = 0;
  for (VQ_Type* e : from.Elements()) {
    VQ_Value v(100.0 + k++, 0u);
    e->Assign(&v);
  }
  const double before = to("b", 2).v();
  to = from;
  EXPECT_EQ(to("a", 2).v(), from("A", 2).v());
  EXPECT_EQ(to("c", 2).v(), from("c", 2).v());
  EXPECT_NE(to("a", 2).v(), to("c", 2).v());
  EXPECT_EQ(to("b", 2).v(), before);                    // a member they lack
  EXPECT_NE(to("a", 1).v(), from("A", 2).v());          // an index value they lack
  EXPECT_EQ(to.Size(), 6);
}

TEST_F(Arrays, ASetThatGoesFirstTakesTheElementsWithIt) {
  VQ_ARRAY_S<VQ_FRACTION> f;
  {
    VQ_STRINGSET s;
    f.SetDim(s);
    SetTo(s, VQ_StrSetValue("a\"b\""));
    EXPECT_EQ(f.Size(), 2);
  }
  EXPECT_EQ(f.Size(), 0);
  EXPECT_FALSE(f.IsBound());
}

TEST_F(Arrays, ATooLargeProductOfSetsIsRefused) {
  VQ_INTEGERSET a;
  SetTo(a, VQ_IntSetValue(1, 2000));
  VQ_ARRAY_II<VQ_NOTYPE> big;
  EXPECT_THROW(big.SetDim(a, a), std::length_error);
  EXPECT_EQ(big.Size(), 0);
}

// An owner for members that live on a test's stack: they leave with it. The runtime's empty
// container lives as long as the process and would keep a dead member that later tests reach.
class StackOwner final : public VQ_Container {
 public:
  const char* KindName() const override { return "container"; }
  std::string TypeName() const override { return "StackOwner"; }
};

// Arrays bound in one step are weighed together once all are bound: two that each fit but not
// both are refused with nothing made, naming their holder and the array that tips the sum (A,
// bound again after B, is weighed where it was bound first); two that fit together are made then.
TEST_F(Arrays, ArraysBoundInOneStepAreWeighedTogetherBeforeAnyIsMade) {
  struct Case {
    int members;
    bool fits;
  };
  for (const Case c : {Case{300000, true}, Case{400000, false}}) {
    StackOwner owner;
    VQ_INTEGERSET points;
    VQ_ARRAY_I<VQ_NOTYPE> a, b;
    points.AddProperty(&owner, "POINTS", nullptr, VQ_DIR_NONE, false);
    a.AddProperty(&owner, "A", nullptr, VQ_DIR_NONE, false);
    b.AddProperty(&owner, "B", nullptr, VQ_DIR_NONE, false);
    SetTo(points, VQ_IntSetValue(1, c.members));
    VQ_Dimensioning dims;
    a.SetDim(points);
    b.SetDim(points);
    a.SetDim(points);  // bound again, weighed once
    EXPECT_EQ(a.Size() + b.Size(), 0) << c.members;
    if (c.fits) {
      dims.Make();
      EXPECT_EQ(a.Size(), c.members);
      EXPECT_EQ(b.Size(), c.members);
      EXPECT_EQ(owner.Held(), 3LL * c.members);
    } else {
      std::string refusal;
      try {
        dims.Make();
      } catch (const std::length_error& e) {
        refusal = e.what();
      }
      EXPECT_EQ(refusal, "StackOwner would hold more than 1000000 members and elements with array B of 400000 elements");
      EXPECT_EQ(a.Size() + b.Size(), 0);
      EXPECT_EQ(dims.At(), &owner);
      EXPECT_EQ(owner.Held(), c.members);
    }
  }
}

// The runtime names the sender of each record; a sender that has gone is not named any more,
// so a record made afterwards cannot reach the dead container.
TEST_F(Arrays, ASenderThatDiesIsForgotten) {
  {
    VQ_FIXHOLDER h;
    h.SetDims();
    h.ExecuteAssignments(1, 0);
    EXPECT_EQ(vq_runtime::Assigner(), &h);
  }
  EXPECT_EQ(vq_runtime::Assigner(), nullptr);
  vq_runtime::SetLogging(true);
  StackOwner owner;
  VQ_REALPARAMETER x;
  x.AddProperty(&owner, "LATE", nullptr, VQ_DIR_NONE, false);
  VQ_Value v(0.5, 1u, 1u, 7);
  x.Assign(&v);
  ASSERT_FALSE(vq_runtime::Log().empty());
  EXPECT_EQ(vq_runtime::Log().back().model, "");
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
}

TEST_F(Arrays, AMissingElementIsRefusedByNameAndFailsTheEquationsThatUseIt) {
  vq_runtime::SetLogging(true);
  vq_runtime::BeginRound();
  StackOwner owner;
  VQ_STRINGSET comps;
  VQ_ARRAY_S<VQ_MOLEFRACTION> x;
  x.AddProperty(&owner, "X", nullptr, VQ_DIR_NONE, false);
  x.SetDim(comps);
  SetTo(comps, VQ_StrSetValue("WATER\""));
  VQ_MOLEFRACTION& missing = x("ETHANOL");
  EXPECT_EQ(missing.Path(), "X(ETHANOL)");
  EXPECT_EQ(&x("ethanol"), &missing);  // one stand-in per index
  VQ_Value v(0.5, 1u, 1u, 7);
  EXPECT_EQ(missing.Assign(&v), VQ_ASSIGN_NOELEMENT);
  ASSERT_FALSE(vq_runtime::Log().empty());
  EXPECT_EQ(vq_runtime::Log().back().note, "no such element");
  EXPECT_FALSE(vq_runtime::Log().back().accepted);
  EXPECT_EQ(x.Size(), 1);  // asking made no element
  vq_runtime::SetLogging(false);
}

// A loop over a range the array has not made yet: each member's stand-in names it and each record
// says so, while the array makes no more stand-ins than it keeps (a loop of a million members
// once made a million). Those asked for first stay one object each; one that something holds
// keeps its name when its turn to serve again comes.
TEST_F(Arrays, ALoopOverMissingElementsNamesEachButMakesFewStandIns) {
  vq_runtime::SetLogging(true);
  vq_runtime::BeginRound();
  StackOwner owner;
  VQ_INTEGERSET points;
  VQ_ARRAY_I<VQ_MOLEFRACTION> x;
  x.AddProperty(&owner, "X", nullptr, VQ_DIR_NONE, false);
  x.SetDim(points);
  SetTo(points, VQ_IntSetValue(1, 1));
  VQ_MOLEFRACTION* first = &x(2);
  const long live = vq_alloc::LiveBlocks();
  constexpr int kMembers = 200000;
  for (int k = 2; k <= kMembers; ++k) {
    VQ_MOLEFRACTION& e = x(k);
    ASSERT_EQ(e.Path(), "X(" + std::to_string(k) + ")");
    VQ_Value v(0.5, 1u, 1u, 9);
    ASSERT_EQ(e.Assign(&v), VQ_ASSIGN_NOELEMENT) << k;
  }
  EXPECT_LT(vq_alloc::LiveBlocks() - live, 5000);
  EXPECT_EQ(&x(2), first);
  EXPECT_EQ(x.Size(), 1);
  const std::vector<VQ_AssignmentRecord>& log = vq_runtime::Log();
  ASSERT_EQ(log.size(), static_cast<std::size_t>(kMembers - 1));
  for (int k = 2; k <= kMembers; ++k) {
    const VQ_AssignmentRecord& r = log[static_cast<std::size_t>(k - 2)];
    ASSERT_EQ(r.target, "X(" + std::to_string(k) + ")");
    ASSERT_EQ(r.n, 9);
    ASSERT_EQ(r.attribute, "VALUE");
    ASSERT_EQ(r.value, "0.5");
    ASSERT_FALSE(r.accepted);
    ASSERT_EQ(r.note, "no such element");
  }

  VQ_MOLEFRACTION& held = x(kMembers + 1);
  held.AddRef();
  for (int k = 1; k <= 5000; ++k) EXPECT_TRUE(x(kMembers + 1 + k).IsAbsent());
  EXPECT_EQ(held.Path(), "X(" + std::to_string(kMembers + 1) + ")");
  EXPECT_NE(&x(kMembers + 1), &held);
  EXPECT_EQ(x(kMembers + 1).Path(), held.Path());
  held.Release();
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
}

TEST_F(Arrays, AnEquationOverAMissingSubModelElementFailsInBothPasses) {
  VQ_FIXHOLDER h;
  h.SetDims();
  {
    vq_runtime::VQ_UserAssignment user;
    VQ_Value beta("Beta", 0u);
    h.METHOD.Assign(&beta);
  }
  h.ExecuteAssignments(1, 0);
  ASSERT_EQ((*h.SUBA).Size(), 0);
  // The script asks for SUBA(1) only inside a loop over its set; a term of it outside that loop fails.
  EXPECT_EQ((*h.SUBA)(1).MW.Path(), "SUBA(1).MW");
  EXPECT_TRUE((*h.SUBA)(1).MW.IsAbsent());
  // The term's time derivative has no place of its own: it fails through the variable it is of.
  VQ_MOLWEIGHT& mw = (*h.SUBA)(1).MW;
  for (VQ_VarParam* term : {static_cast<VQ_VarParam*>(&mw), static_cast<VQ_VarParam*>(&mw.DERIVATIVE())}) {
    std::size_t before = h.Errors().size();
    h.AddNonZero(*term);
    ASSERT_EQ(h.Errors().size(), before + 1) << term->KindName();
    EXPECT_NE(h.Errors().back().find("SUBA(1).MW"), std::string::npos) << h.Errors().back();
  }
}

// The builder remembers the owner it last found present; dropping that owner since must still
// make a term of it fail.
TEST_F(Arrays, ATermOfASubModelDroppedAfterItWasFoundPresentFails) {
  VQ_FIXHOLDER h;
  h.SetDims();
  auto choose = [&](const char* method) {
    vq_runtime::VQ_UserAssignment user;
    VQ_Value m(method, 0u);
    h.METHOD.Assign(&m);
    h.ExecuteAssignments(1, 0);
  };
  choose("Alpha");
  ASSERT_EQ((*h.SUBA).Size(), 1);
  auto& element = (*h.SUBA)(1);
  element.AddRef();  // kept alive once dropped, as a host's handle would keep it
  const std::size_t before = h.Errors().size();
  h.AddNonZero(element.MW);
  EXPECT_EQ(h.Errors().size(), before);
  choose("Beta");
  ASSERT_EQ((*h.SUBA).Size(), 0);
  h.AddNonZero(element.MW);
  ASSERT_EQ(h.Errors().size(), before + 1);
  EXPECT_NE(h.Errors().back().find("SUBA(1).MW"), std::string::npos) << h.Errors().back();
  element.Release();
}

TEST_F(Arrays, OptionChoosesZeroOrOneSubModelOnBothPasses) {
  struct Case {
    const char* method;
    int alpha, beta;
  };
  for (const Case& c : {Case{"Alpha", 1, 0}, Case{"beta", 0, 1}, Case{"BETA", 0, 1}, Case{"Gamma", 0, 0}}) {
    VQ_FIXHOLDER h;
    h.SetDims();
    if (std::string(c.method) != "Gamma") {
      VQ_Value m(c.method, 0u);
      h.METHOD.Assign(&m);
    } else {
      // A text outside the list is refused: the holder keeps its default.
      VQ_Value m(c.method, 0u);
      EXPECT_EQ(h.METHOD.Assign(&m), VQ_ASSIGN_BADVALUE);
      continue;
    }
    vq_runtime::SetLogging(true);
    vq_runtime::BeginRound();
    h.ExecuteAssignments(1, 0);
    EXPECT_EQ((*h.SUBA).Size(), c.alpha) << c.method;
    EXPECT_EQ((*h.SUBB).Size(), c.beta) << c.method;
    if (c.beta) {
      EXPECT_EQ((*h.SUBB)(1).Path(), "SUBB(1)");
    }
    // Each index-set statement is sent twice, pass 0 before the body and pass 1 after it.
    std::vector<std::pair<int, int>> sets;  // (n, pass)
    int body = 0;
    for (const auto& r : vq_runtime::Log()) {
      if (r.attribute == "SET") {
        sets.emplace_back(r.n, r.pass);
        EXPECT_EQ(r.pass, body ? 1 : 0) << "statement " << r.n;
      } else if (r.n > 6) {
        ++body;
        EXPECT_EQ(sets.size(), 5u) << "body statement " << r.n << " outside the two passes";
      }
    }
    EXPECT_GT(body, 0);
    ASSERT_EQ(sets.size(), 10u);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(sets[static_cast<std::size_t>(k)], std::make_pair(k + 2, 0));
      EXPECT_EQ(sets[static_cast<std::size_t>(k + 5)], std::make_pair(k + 2, 1));
    }
    vq_runtime::SetLogging(false);
  }
}

TEST_F(Arrays, PassZeroSeesTheValuesBeforeTheBodyAndPassOneThoseAfter) {
  VQ_FIXHOLDER h;
  h.SetDims();
  vq_runtime::SetLogging(true);
  vq_runtime::BeginRound();
  h.ExecuteAssignments(1, 0);  // N is 0 before the body, 3 after it
  std::vector<std::string> t;
  for (const auto& r : vq_runtime::Log())
    if (r.target == "VQ_T_SET1") t.push_back(r.value);
  EXPECT_EQ(t, (std::vector<std::string>{"", "1,2,3"}));
  // The union from the empty range takes the members of the set it is joined with.
  EXPECT_EQ(h.VQ_U_SET1.v().Display(), "1,2,3");
  EXPECT_EQ((*h.U).Size(), 3);
  EXPECT_EQ((*h.XT).Size(), 6);  // COMPS times the points
  vq_runtime::SetLogging(false);
}

TEST_F(Arrays, IndexSetExpressionForms) {
  EXPECT_EQ(VQ_IntSetValue(1, 1).Display(), "1");                     // selected single element
  EXPECT_EQ(VQ_IntSetValue(1, 0).SetSize(), 0);                       // not selected
  EXPECT_EQ(VQ_IntSetValue(1, 4 * 0).SetSize(), 0);                   // selected count
  EXPECT_EQ(VQ_IntSetValue(0, 2).Display(), "0,1,2");                 // count from 0
  EXPECT_EQ(VQ_IntSetValue(0, INT_MIN).SetSize(), 0);                 // the empty range of unions
  EXPECT_EQ(VQ_StrSetValue("SSA\"").Display(), "SSA");                // one literal text
  VQ_STRINGSET s;
  s.SetMembers(VQ_StrSetValue("a\""));
  EXPECT_EQ(VQ_IntSetValue(1, VQ_SetValue(8) != s.v()).SetSize(), 1);  // non-empty test
  VQ_IntSetValue u(0, INT_MIN);
  u += s.v();
  EXPECT_EQ(u.Display(), "a");
}

// A record whose value no member can hold is refused whoever holds the member, and the runtime
// keeps it with its statement for the host to report; the member keeps what it had.
TEST_F(Arrays, ValuesNoMemberCanHoldAreRefusedWithTheirStatement) {
  VQ_FIXHOLDER h;
  h.SetDims();
  AssignAll(h);
  VQ_FIXBASE base;
  const double t1 = (*h.T)(1).v();
  VQ_IntSetValue huge(1, INT_MAX), big(1, 1'000'001);
  struct Case {
    const char* label;
    std::function<VQ_AssignStatus()> send;
    VQ_AssignStatus status;
    const char* model;
    const char* target;
    const char* value;
    const char* reason;
  } cases[] = {
      {"NaN to a variable", [&] { VQ_Value v(std::nan(""), 0u, 1u, 13); return (*h.T)(1).Assign(&v); },
       VQ_ASSIGN_NOTFINITE, "VQ_FIXHOLDER", "T(1)", "-nan", "not a finite number"},
      {"infinity to an integer parameter", [&] { VQ_Value v(HUGE_VAL, 0u, 1u, 8); return h.N.Assign(&v); },
       VQ_ASSIGN_NOTFINITE, "VQ_FIXHOLDER", "N", "inf", "not a finite number"},
      {"minus infinity to a bound", [&] { VQ_Value v(-HUGE_VAL, 0u, 1u, 2); return (*h.T)(2).LOWER().Assign(&v); },
       VQ_ASSIGN_NOTFINITE, "VQ_FIXHOLDER", "T(2).LOWER", "-inf", "not a finite number"},
      {"a huge range to a set", [&] { VQ_Value v(huge, 0u, 1u, 5); return base.POINTS.Assign(&v); },
       VQ_ASSIGN_TOOLARGE, "VQ_FIXBASE", "POINTS", "the range 1 to 2147483647", "more than 10000000 members"},
      {"a huge range to an index set",
       [&] { VQ_Value v(huge, 0u, 1u, 4); h.InitialiseInternalIndexSet(h.VQ_T_SET1, &v, 0); return VQ_ASSIGN_TOOLARGE; },
       VQ_ASSIGN_TOOLARGE, "VQ_FIXHOLDER", "VQ_T_SET1", "the range 1 to 2147483647", "more than 10000000 members"},
      {"an index set its array cannot follow",
       [&] { VQ_Value v(big, 0u, 1u, 4); h.InitialiseInternalIndexSet(h.VQ_T_SET1, &v, 1); return VQ_ASSIGN_TOOLARGE; },
       VQ_ASSIGN_TOOLARGE, "VQ_FIXHOLDER", "VQ_T_SET1", "a set of 1000001 members",
       "array T would get more than 1000000 elements"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    vq_runtime::BeginRound();
    vq_runtime::SetAssigner(std::string(c.model) == "VQ_FIXBASE" ? static_cast<VQ_Container*>(&base) : &h);
    EXPECT_EQ(c.send(), c.status);
    ASSERT_EQ(vq_runtime::Refusals().size(), 1u);
    const VQ_RefusedRecord& r = vq_runtime::Refusals().front();
    EXPECT_EQ(r.model, c.model);
    EXPECT_EQ(r.target, c.target);
    EXPECT_EQ(r.value, c.value);
    EXPECT_EQ(r.reason, c.reason);
    EXPECT_GT(r.n, 0);
  }
  EXPECT_EQ((*h.T)(1).v(), t1);
  EXPECT_EQ((*h.T)(2).Lower(), VQ_TEMPERATURE().Lower());
  EXPECT_EQ(h.N.v(), 3);
  EXPECT_EQ(base.POINTS.v().SetSize(), 0);
  EXPECT_EQ(h.VQ_T_SET1.v().Display(), "1,2,3");  // the set and its arrays as they were
  EXPECT_EQ((*h.T).Size(), 3);
  EXPECT_EQ((*h.XT).Size(), 6);
  // The user's own values are the driver's to check: refused, but not kept as a statement's.
  vq_runtime::BeginRound();
  {
    vq_runtime::VQ_UserAssignment user;
    VQ_Value v(std::nan(""), 0u);
    EXPECT_EQ(h.N.Assign(&v), VQ_ASSIGN_NOTFINITE);
  }
  EXPECT_TRUE(vq_runtime::Refusals().empty());
  vq_runtime::SetAssigner(nullptr);
}

// A claim lapses when its round is over, however many rounds a long run has had: a narrow round
// counter comes back to an old round and takes the holder's old claim for a current one.
TEST_F(Arrays, AHoldersClaimOfLongAgoHasLapsed) {
  VQ_FIXHOLDER h;
  h.SetDims();
  AssignAll(h);
  VQ_FIXSUB& sub = (*h.SUBA)(1);
  VQ_Stamp stamp;
  vq_runtime::BeginRound();
  vq_runtime::SetAssigner(&h);
  EXPECT_TRUE(vq_runtime::Claim(stamp));
  vq_runtime::SetAssigner(&sub);
  EXPECT_FALSE(vq_runtime::Claim(stamp));  // in the same round the holder wins
  for (int k = 0; k < 65'535; ++k) vq_runtime::BeginRound();
  EXPECT_TRUE(vq_runtime::Claim(stamp));
  vq_runtime::SetAssigner(nullptr);
}

TEST_F(Arrays, HolderBeatsTheSubModelsDefaultAndTheUserBeatsBoth) {
  VQ_FIXHOLDER h;
  h.SetDims();
  AssignAll(h);
  VQ_FIXSUB& sub = (*h.SUBA)(1);
  EXPECT_EQ(sub.MW.v(), 44.0);  // the sub-model's own 18 came later and lost
  {
    vq_runtime::VQ_UserAssignment user;
    VQ_Value v(40.0, 0u);
    sub.MW.Assign(&v);
  }
  AssignAll(h);
  EXPECT_EQ(sub.MW.v(), 40.0);
}

// A run that no longer sends a record withdraws it once the run is complete: the value goes back to
// what it was before any container claimed it, its type's default, and counts as unassigned again.
TEST_F(Arrays, ARecordALaterRunNoLongerSendsIsWithdrawn) {
  VQ_FIXBASE base;
  base.SetDims();
  struct Case {
    const char* label;
    std::function<std::string()> read;
    const char* sent;
  } cases[] = {
      {"real parameter", [&] { return VQ_RealText(base.EPS.v()); }, "1e-05"},
      {"text parameter", [&] { return std::string(base.MODE.v()); }, "Local-Flow"},
      {"set", [&] { return base.POINTS.v().Display(); }, "1,2,3"},
      {"variable bound", [&] { return VQ_RealText(base.MW.Lower()); }, "0"},
      {"variable value", [&] { return VQ_RealText(base.AREA_RATIO.v()); }, "0.25"},
      {"specification", [&] { return std::to_string(base.AREA_RATIO.IsSolverVariable()); }, "0"},
  };
  std::vector<std::string> before;
  for (const Case& c : cases) before.push_back(c.read());
  const std::size_t ledger = vq_runtime::LedgerSize();
  for (int round = 0; round < 2; ++round) {  // the second run renews every claim
    vq_runtime::BeginRound();
    base.ExecuteAssignments(1, 0);
    EXPECT_EQ(vq_runtime::WithdrawLapsed(base), 0u);
  }
  for (const Case& c : cases) EXPECT_EQ(c.read(), c.sent) << c.label;
  vq_runtime::BeginRound();
  vq_runtime::SetAssigner(&base);  // a run that sends none of them
  EXPECT_EQ(vq_runtime::WithdrawLapsed(base), 7u);
  for (std::size_t k = 0; k < std::size(cases); ++k) EXPECT_EQ(cases[k].read(), before[k]) << cases[k].label;
  EXPECT_TRUE(base.EPS.IsDefaultAssignment());
  EXPECT_EQ(vq_runtime::LedgerSize(), ledger);
  EXPECT_EQ(vq_runtime::WithdrawLapsed(base), 0u);  // nothing is withdrawn twice
  vq_runtime::SetAssigner(nullptr);
}

// A set that goes back drops the elements of the arrays over it, with the claims made on them: the
// claimant's next withdrawal must not reach them.
TEST_F(Arrays, ASetWithdrawnDropsItsElementsAndTheirClaims) {
  const std::size_t ledger = vq_runtime::LedgerSize();
  {
    VQ_FIXHOLDER h;
    h.SetDims();
    AssignAll(h);
    AssignAll(h);
    VQ_FIXSUB& sub = (*h.SUBA)(1);
    ASSERT_EQ((*sub.X).Size(), 2);
    ASSERT_EQ((*sub.X)("B").v(), 0.5);  // the sub-model's claim
    ASSERT_EQ((*h.XT).Size(), 6);
    vq_runtime::BeginRound();
    vq_runtime::SetAssigner(&h);  // the holder no longer sends COMPS
    EXPECT_GE(vq_runtime::WithdrawLapsed(h), 1u);
    EXPECT_EQ(h.COMPS.v().SetSize(), 0);
    EXPECT_EQ((*h.XT).Size(), 0);
    EXPECT_EQ((*sub.X).Size(), 0);
    sub.ExecuteAssignments(1, 0);
    EXPECT_EQ(vq_runtime::WithdrawLapsed(sub), 0u);  // its claims on X died with the elements
    AssignAll(h);  // sent again: the elements come back, claimed afresh
    AssignAll(h);  // and the points, which the first pass sized from the withdrawn count
    EXPECT_EQ((*h.XT).Size(), 6);
    EXPECT_EQ((*sub.X)("A").v(), 0.5);
  }
  vq_runtime::ResetSimulation();
  EXPECT_EQ(vq_runtime::LedgerSize(), ledger);
}

// A holder's record that lapses gives the sub-model's own record the value, whichever of the two
// runs first in the round; the user's value is never withdrawn.
TEST_F(Arrays, AHoldersLapsedRecordLeavesTheSubModelsOwnAndTheUsersStays) {
  struct Case {
    const char* label;
    bool subFirst;
  } cases[] = {{"holder first", false}, {"sub-model first", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    VQ_FIXHOLDER h;
    h.SetDims();
    AssignAll(h);
    VQ_FIXSUB& sub = (*h.SUBA)(1);
    ASSERT_EQ(sub.MW.v(), 44.0);
    vq_runtime::BeginRound();
    auto holder = [&] {
      vq_runtime::SetAssigner(&h);  // a run that sends nothing
      vq_runtime::WithdrawLapsed(h);
    };
    if (!c.subFirst) holder();
    sub.ExecuteAssignments(1, 0);
    vq_runtime::WithdrawLapsed(sub);
    if (c.subFirst) holder();
    EXPECT_EQ(sub.MW.v(), 18.0);
    EXPECT_FALSE(sub.MW.IsDefaultAssignment());
  }
  VQ_FIXHOLDER h;
  h.SetDims();
  AssignAll(h);
  {
    vq_runtime::VQ_UserAssignment user;
    VQ_Value v(5, 0u);
    ASSERT_EQ(h.N.Assign(&v), VQ_ASSIGN_OK);  // over the holder's own 3
  }
  vq_runtime::BeginRound();
  vq_runtime::SetAssigner(&h);
  vq_runtime::WithdrawLapsed(h);
  EXPECT_EQ(h.N.v(), 5);
  AssignAll(h);
  AssignAll(h);
  EXPECT_EQ(h.N.v(), 5);
  EXPECT_EQ((*h.T).Size(), 5);
  vq_runtime::SetAssigner(nullptr);
}

// Many objects with several claimed values each, claimed by turns and passed on to the next
// claimant, some of the objects or a claimant dying before the claims lapse: each surviving claim is
// withdrawn by its own claimant, once, back to the value before the first claim; a dead claimant's
// values keep theirs until their objects die, or until a claimant made after it takes them.
TEST_F(Arrays, ClaimsOfManyObjectsAreWithdrawnByTheirOwnClaimantsWhateverDiesFirst) {
  struct Case {
    const char* label;
    int dyingEvery;     // every n-th object dies before the withdrawal, 0 for none
    int dyingClaimant;  // -1 for none
    bool successor;     // one made after the dying claimant takes the lower bounds it held
    std::size_t withdrawn;
  } cases[] = {
      {"all live", 0, -1, false, 9000},
      {"every third object dies first", 3, -1, false, 6000},
      {"a claimant dies first", 0, 1, false, 6000},
      {"a claimant dies first and a successor takes some of its values", 0, 1, true, 7000},
      {"every other object and a claimant die first", 2, 0, false, 3000},
  };
  constexpr int kObjects = 3000, kClaimants = 3;
  const std::size_t ledger = vq_runtime::LedgerSize();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<std::unique_ptr<VQ_FIXBASE>> claimants;
    for (int j = 0; j < kClaimants; ++j) claimants.push_back(std::make_unique<VQ_FIXBASE>());
    std::vector<std::unique_ptr<VQ_REALPARAMETER>> objects;
    for (int k = 0; k < kObjects; ++k) objects.push_back(std::make_unique<VQ_REALPARAMETER>());
    const double before[] = {objects[0]->v(), objects[0]->Lower(), objects[0]->Upper()};
    auto claim = [&](int j, VQ_VarParamProp&& attribute, double x) {
      vq_runtime::SetAssigner(claimants[j].get());
      VQ_Value v(x, 0u);
      ASSERT_EQ(attribute.Assign(&v), VQ_ASSIGN_OK);
    };
    vq_runtime::BeginRound();
    for (int k = 0; k < kObjects; ++k) {
      VQ_REALPARAMETER& o = *objects[k];
      claim(k % kClaimants, o.VALUE(), k + 0.5);
      claim(k % kClaimants, o.LOWER(), -k - 1.0);
      claim(k % kClaimants, o.UPPER(), k + 1000.0);
      claim((k + 1) % kClaimants, o.VALUE(), k + 0.25);  // the value passes on; its lower bound stays
    }
    ASSERT_EQ(vq_runtime::LedgerSize(), ledger + 3 * kObjects);
    if (c.dyingEvery)
      for (int k = 0; k < kObjects; k += c.dyingEvery) objects[k].reset();
    if (c.dyingClaimant >= 0) {
      claimants[c.dyingClaimant].reset();
      if (c.successor) {
        claimants[c.dyingClaimant] = std::make_unique<VQ_FIXBASE>();
        for (int k = c.dyingClaimant; k < kObjects; k += kClaimants) claim(c.dyingClaimant, objects[k]->LOWER(), -k - 2.0);
      }
    }
    vq_runtime::BeginRound();
    std::size_t withdrawn = 0;
    for (int pass = 0; pass < 2; ++pass)  // the second finds nothing left to withdraw
      for (const auto& claimant : claimants)
        if (claimant) {
          vq_runtime::SetAssigner(claimant.get());
          withdrawn += vq_runtime::WithdrawLapsed(*claimant);
        }
    vq_runtime::SetAssigner(nullptr);
    EXPECT_EQ(withdrawn, c.withdrawn);
    std::size_t kept = 0;
    for (int k = 0; k < kObjects; ++k) {
      if (!objects[k]) continue;
      const VQ_REALPARAMETER& o = *objects[k];
      const bool valueKept = (k + 1) % kClaimants == c.dyingClaimant, upperKept = k % kClaimants == c.dyingClaimant;
      const bool lowerKept = upperKept && !c.successor;
      kept += valueKept + lowerKept + upperKept;
      EXPECT_EQ(o.v(), valueKept ? k + 0.25 : before[0]) << k;
      EXPECT_EQ(o.Lower(), lowerKept ? -k - 1.0 : before[1]) << k;
      EXPECT_EQ(o.Upper(), upperKept ? k + 1000.0 : before[2]) << k;
    }
    EXPECT_EQ(vq_runtime::LedgerSize(), ledger + kept);
    objects.clear();
    EXPECT_EQ(vq_runtime::LedgerSize(), ledger);
  }
}

// A set that goes back drops the elements of the arrays over it, whose claims lie after the set's
// in its claimant's list, or before it once the set has come back from another claimant, renewed
// this round or lapsed: the walk goes on past them, and no dropped element is restored.
TEST_F(Arrays, ASetsWithdrawalDropsElementsClaimedBeforeOrAfterIt) {
  struct Case {
    const char* label;
    bool setComesBack;
    std::vector<int> renewed;  // elements claimed again in the round that no longer sends the set
    std::size_t withdrawn;
  } cases[] = {
      {"the set's claim before its elements'", false, {3}, 1},
      {"the set's claim after its elements'", true, {1, 2}, 3},
  };
  const std::size_t ledger = vq_runtime::LedgerSize();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    VQ_FIXBASE claimant, other;
    VQ_INTEGERSET points;
    VQ_ARRAY_I<VQ_TEMPERATURE> t;
    t.SetDim(points);
    const WVValue members = VQ_IntSetValue(1, 4);
    VQ_Value set(members, 0u, 0u, 0);
    auto claimElements = [&](const std::vector<int>& which) {
      for (int i : which) {
        VQ_Value v(300.0 + i, 0u);
        ASSERT_EQ(t(i).Assign(&v), VQ_ASSIGN_OK);
      }
    };
    vq_runtime::BeginRound();
    vq_runtime::SetAssigner(&claimant);
    ASSERT_EQ(points.Assign(&set), VQ_ASSIGN_OK);
    claimElements({1, 2, 3, 4});
    if (c.setComesBack) {
      vq_runtime::SetAssigner(&other);
      ASSERT_EQ(points.Assign(&set), VQ_ASSIGN_OK);
      vq_runtime::SetAssigner(&claimant);
      ASSERT_EQ(points.Assign(&set), VQ_ASSIGN_OK);
    }
    ASSERT_EQ(vq_runtime::LedgerSize(), ledger + 5);
    vq_runtime::BeginRound();
    claimElements(c.renewed);
    EXPECT_EQ(vq_runtime::WithdrawLapsed(claimant), c.withdrawn);
    EXPECT_EQ(points.v().SetSize(), 0);
    EXPECT_EQ(t.Size(), 0);
    EXPECT_EQ(vq_runtime::LedgerSize(), ledger);
    EXPECT_EQ(vq_runtime::WithdrawLapsed(claimant), 0u);
    vq_runtime::SetAssigner(&other);
    EXPECT_EQ(vq_runtime::WithdrawLapsed(other), 0u);  // the set left its list when it went back
    vq_runtime::SetAssigner(nullptr);
  }
}

// An array's index kinds, a bit each: every pattern up to the most indices an array may have
// reads back as given, and one index more is refused rather than wrapped.
TEST(IndexKinds, EachIndexKeepsItsKindUpToTheLimit) {
  for (std::size_t rank : {std::size_t{0}, std::size_t{1}, std::size_t{3}, VQ_IndexKinds::kMost}) {
    std::vector<bool> text(rank);
    for (std::size_t d = 0; d < rank; ++d) text[d] = (d * 7 + rank) % 3 == 0;
    const VQ_IndexKinds kinds(text);
    ASSERT_EQ(kinds.size(), rank);
    for (std::size_t d = 0; d < rank; ++d) EXPECT_EQ(kinds[d], text[d]) << rank << " " << d;
  }
  EXPECT_THROW(VQ_IndexKinds(std::vector<bool>(VQ_IndexKinds::kMost + 1, true)), std::length_error);
}

}  // namespace arrays_test
}  // namespace
