// Arrays bound to their index sets, internal index sets in two passes, optional sub-models.
#include <climits>

#include "fixture.h"
#include "handles_fixture.h"
#include "support.h"

namespace {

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

TEST_F(Arrays, AMissingElementIsRefusedByNameAndFailsTheEquationsThatUseIt) {
  vq_runtime::SetLogging(true);
  vq_runtime::BeginRound();
  VQ_STRINGSET comps;
  VQ_ARRAY_S<VQ_MOLEFRACTION> x;
  x.AddProperty(&_zqlexpEmptyContainer, "X", nullptr, VQ_DIR_NONE, false);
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

}  // namespace
