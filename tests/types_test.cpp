// Set texts, the container's own parameter and option types, and the shared types.
#include <cstring>

#include "handles_fixture.h"
#include "support.h"

namespace {
namespace types_test {

class Types : public LeakGuarded {};

TEST(SetText, GoodTexts) {
  struct Case {
    const char* text;
    std::vector<int> members;
  };
  for (const Case& c : {Case{"1\":3\"", {1, 2, 3}}, Case{"0\"7\"", {0, 7}}, Case{"1\"", {1}}, Case{nullptr, {}},
                        Case{"-2\":0\"5\"", {-2, -1, 0, 5}}, Case{"4\":4\"", {4}}})
    EXPECT_EQ(VQ_ParseIntSet(c.text), c.members) << (c.text ? c.text : "null");
  EXPECT_EQ(VQ_ParseTextSet("Connected\"Disconnected\""), (std::vector<std::string>{"Connected", "Disconnected"}));
  EXPECT_EQ(VQ_ParseTextSet("Vol-Flow/N\"Process on shell-side\""),
            (std::vector<std::string>{"Vol-Flow/N", "Process on shell-side"}));
  EXPECT_TRUE(VQ_ParseTextSet(nullptr).empty());
}

TEST(SetText, MalformedTextsAreRefused) {
  for (const char* bad : {":3\"", "1\"x\"", "3\":1\"", "1\":x\"", "1\":3\":5\"", "1", "1\"2", " 1\"", "99999999999\""})
    EXPECT_THROW(VQ_ParseIntSet(bad), std::exception) << bad;
  EXPECT_THROW(VQ_ParseTextSet("Yes\"No"), std::invalid_argument);
  EXPECT_THROW(VQ_ParseIntSet("0\":2000000000\""), std::length_error);  // counted in 64 bits, capped
}

TEST(SetText, CompileTimeChecksOfValidLists) {
  static_assert(vq_frame::SetTextWellFormed("a\"b\""));
  static_assert(!vq_frame::SetTextWellFormed("a\"b"));
  static_assert(!vq_frame::SetTextWellFormed("a\"\"b\""));
  static_assert(vq_frame::SetTextAscending("Btu/lbmol-R\"cal/mol-K\"J/kmol-K\"kcal/kmol-K\""));
  static_assert(!vq_frame::SetTextAscending("b\"A\""));
  static_assert(vq_frame::SetTextHas("Connected\"Disconnected\"", "Disconnected"));
  static_assert(!vq_frame::SetTextHas("Connected\"Disconnected\"", "connected"));  // spelled exactly
  static_assert(!vq_frame::SetTextHas("Connected\"Disconnected\"", "Connect"));
}

TEST_F(Types, TextOptionDefaultsAndValidList) {
  VQ_METHOD_FIXHOLDER m;
  EXPECT_STREQ(m.v(), "Alpha");
  EXPECT_EQ(m.ValidValues().Display(), "Alpha,Beta");
  EXPECT_EQ(&*m, &m);
  EXPECT_EQ(m.VQ_DefaultVALUE(), m.VQ_DefaultVALUE());  // built once
  VQ_METHOD_FIXHOLDER other;
  EXPECT_EQ(other.VQ_DefaultVALID(), m.VQ_DefaultVALID());
  VQ_Value ok("BETA", 0u), bad("Gamma", 0u);
  EXPECT_EQ(m.Assign(&ok), VQ_ASSIGN_OK);
  EXPECT_EQ(m.Assign(&bad), VQ_ASSIGN_BADVALUE);
  EXPECT_STREQ(m.v(), "BETA");
  EXPECT_EQ(m.TypeName(), "VQ_METHOD_FIXHOLDER");
  // Constructed without its flag, a type has not initialised its attributes.
  VQ_METHOD_FIXHOLDER bare(false);
  EXPECT_FALSE(bare.AttributesInitialised());
  EXPECT_STREQ(bare.v(), "");
  EXPECT_TRUE(m.AttributesInitialised());
}

// Options of one type read the type's valid list in place; one that is given a list of its own
// keeps it to itself, and a copy of it keeps that list too.
TEST_F(Types, AnOptionsOwnValidListLeavesTheOthersOfItsType) {
  VQ_METHOD_FIXHOLDER a, b;
  EXPECT_EQ(&a.ValidValues(), &b.ValidValues());
  VQ_StrSetValue wider("Alpha\"Beta\"Gamma\"");
  VQ_Value list(wider, 0u), gamma("Gamma", 0u);
  EXPECT_EQ(a.VALID().Assign(&list), VQ_ASSIGN_OK);
  EXPECT_EQ(a.ValidValues().Display(), "Alpha,Beta,Gamma");
  EXPECT_EQ(b.ValidValues().Display(), "Alpha,Beta");
  EXPECT_EQ(a.Assign(&gamma), VQ_ASSIGN_OK);
  EXPECT_EQ(b.Assign(&gamma), VQ_ASSIGN_BADVALUE);
  VQ_METHOD_FIXHOLDER c(a);
  EXPECT_EQ(c.ValidValues().Display(), "Alpha,Beta,Gamma");
  EXPECT_NE(&c.ValidValues(), &a.ValidValues());
  VQ_METHOD_FIXHOLDER bare(false);  // no type list taken yet: nothing is valid to check against
  EXPECT_EQ(bare.ValidList(), nullptr);
}

TEST_F(Types, IntegerOptionAddsValidAsAttributeNumberOne) {
  VQ_HOLDUPBASIS_FIXHOLDER b;
  EXPECT_EQ(b.v(), 1);
  EXPECT_EQ(b.VQ_VALIDValue().Display(), "1,2,3");
  EXPECT_EQ(&b.VALID(), &b.VALID());
  for (const char* name : {"VALID", "valid", "Valid"}) EXPECT_EQ(b.FindProperty(name), &b.VALID()) << name;
  VQ_VarParamProp* value = b.FindProperty("VALUE");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(b.FindPropertyById(1), &b.VALID());
  EXPECT_EQ(b.FindPropertyById(2), value);  // the base's number 1
  int id = 0;
  b.PropertyNameToId("VALID", id);
  EXPECT_EQ(id, 1);
  id = 0;
  b.PropertyNameToId("value", id);
  EXPECT_EQ(id, 2);
  EXPECT_EQ(b.FindPropertyById(id), value);
  id = 0;
  b.PropertyNameToId("NOSUCH", id);
  EXPECT_EQ(id, -1);
  // The host holds the value to the list.
  VQ_Value three(3, 0u), five(5, 0u);
  EXPECT_EQ(value->Assign(&three), VQ_ASSIGN_OK);
  EXPECT_EQ(b.Assign(&five), VQ_ASSIGN_BADVALUE);
  EXPECT_EQ(b.v(), 3);
}

TEST_F(Types, SharedRealParameterTypes) {
  VQ_ACT_PARAM act;
  VQ_LENGTH_PARAM length;
  VQ_RPM_PARAM rpm;
  VQ_VOLUME_PARAM volume;
  ExpectRealParameterDefaults(act, {1.0, -1e9, 1e9, "MolarEnthalpy", "GJ/kmol", 39, 11});
  ExpectRealParameterDefaults(length, {1.0, 0.0, 5e6, "Length", "m", 17, 1});
  ExpectRealParameterDefaults(rpm, {100.0, 0.0, 1e5, "AngularVelocityRPM", "rpm", 28, 2});
  ExpectRealParameterDefaults(volume, {10.0, 0.0, 1e6, "Volume", "m3", 27, 1});
}

TEST_F(Types, SharedTextTypesAsArrayElements) {
  VQ_STRINGSET gel;
  gel.SetMembers(VQ_StrSetValue("G1\"G2\""));
  VQ_ARRAY_S<VQ_GELCORRELATION> corr;
  VQ_ARRAY_I<VQ_CORRTYPES> types;
  VQ_ARRAY_S<VQ_VALIDSTRING> names;
  VQ_INTEGERSET ids;
  ids.SetMembers(VQ_IntSetValue(1, 2));
  corr.SetDim(gel);
  types.SetDim(ids);
  names.SetDim(gel);
  for (VQ_STRINGPARAMETER* p : {static_cast<VQ_STRINGPARAMETER*>(&corr("g2")), static_cast<VQ_STRINGPARAMETER*>(&types(1))}) {
    EXPECT_STREQ(p->v(), "Correlation 2");
    EXPECT_EQ(p->ValidValues().Display(), "Correlation 1,Correlation 2,User Correlation");
  }
  EXPECT_EQ(names("G1").ValidValues().SetSize(), 0);  // its container gives the list
  EXPECT_STREQ(names("G1").v(), "");
  VQ_Value any("anything", 0u);
  EXPECT_EQ(names("G1").Assign(&any), VQ_ASSIGN_OK);
}

VQ_LOGICAL_TYPE(VQ_SWITCH_FIX, true);
VQ_INTEGER_LOWER_TYPE(VQ_POINTS_FIX, 3, 1);
VQ_REAL_VARIABLE_TYPE(VQ_VOLUME_FIX, VQ_VOLUME, 2.5, 0.1);

TEST_F(Types, LocalLogicalIntegerAndVariableTypes) {
  VQ_SWITCH_FIX s;
  EXPECT_TRUE(s.v());
  VQ_POINTS_FIX n;
  EXPECT_EQ(n.v(), 3);
  EXPECT_EQ(n.Lower(), 1);
  VQ_VOLUME_FIX v;
  EXPECT_EQ(v.v(), 2.5);
  EXPECT_EQ(v.Lower(), 0.1);
  EXPECT_EQ(v.Upper(), VQ_VOLUME::kInfo.upper);  // the rest is the host type's
  VQ_VOLUME_FIX unset(false);
  EXPECT_EQ(unset.v(), VQ_VOLUME::kInfo.value);
}

// The attributes a variable makes on first use read their defaults, take assignments, and go
// with a copy of the variable, which then keeps its own. The derivative, made on first use too,
// never goes with them: each variable has its own, which names it.
TEST_F(Types, RarelySetVariableAttributesStartAtTheirDefaultsAndAreCopied) {
  VQ_VOLUME_FIX v;
  VQ_Derivative& dv = v.DERIVATIVE();
  EXPECT_EQ(v.SCALE().v(), 1.0);
  EXPECT_FALSE(v.RECORD().v());
  EXPECT_FALSE(v.ISCONNECTED().v());
  EXPECT_FALSE(v.ISMATCHED().v());
  VQ_Value scale(4.0, 1u, 1u, 1), on(true, 1u, 1u, 2);
  EXPECT_EQ(v.SCALE().Assign(&scale), VQ_ASSIGN_OK);
  EXPECT_EQ(v.RECORD().Assign(&on), VQ_ASSIGN_OK);
  VQ_VOLUME_FIX copy(v);
  EXPECT_EQ(copy.SCALE().v(), 4.0);
  EXPECT_TRUE(copy.RECORD().v());
  VQ_Value other(9.0, 1u, 1u, 3);
  copy.SCALE().Assign(&other);
  EXPECT_EQ(v.SCALE().v(), 4.0);
  VQ_VOLUME_FIX untouched;
  VQ_VOLUME_FIX fresh(untouched);  // nothing made yet: the copy makes its own on first use
  EXPECT_EQ(fresh.SCALE().v(), 1.0);

  EXPECT_NE(&copy.DERIVATIVE(), &dv);
  EXPECT_EQ(&copy.DERIVATIVE().Of(), &copy);
  VQ_Derivative& mine = fresh.DERIVATIVE();
  fresh = v;  // takes the attributes, keeps its derivative
  EXPECT_EQ(fresh.SCALE().v(), 4.0);
  EXPECT_EQ(&fresh.DERIVATIVE(), &mine);
  EXPECT_EQ(&mine.Of(), &fresh);
  fresh = untouched;  // one with nothing made: the attributes go back to their defaults
  EXPECT_EQ(fresh.SCALE().v(), 1.0);
  EXPECT_FALSE(fresh.RECORD().v());
  EXPECT_EQ(&fresh.DERIVATIVE(), &mine);
  EXPECT_EQ(&v.DERIVATIVE(), &dv);
}

TEST_F(Types, HostOptionTypesHoldTheirDefaultAndList) {
  VQ_YESNO yes;
  VQ_VALIDPHASETYPE phases;
  VQ_HEADTYPE head;
  EXPECT_STREQ(yes.v(), "Yes");
  EXPECT_STREQ(phases.v(), "Vapor-Liquid");
  EXPECT_STREQ(head.v(), "Elliptical");
  EXPECT_EQ(yes.TypeName(), "VQ_YESNO");
  VQ_Value maybe("Maybe", 0u), no("NO", 0u), water("vapor-liquid-freewater", 0u);
  EXPECT_EQ(yes.Assign(&maybe), VQ_ASSIGN_BADVALUE);
  EXPECT_STREQ(yes.v(), "Yes");
  EXPECT_EQ(yes.Assign(&no), VQ_ASSIGN_OK);  // valid without regard to case
  EXPECT_EQ(phases.Assign(&water), VQ_ASSIGN_OK);
  VQ_YESNO unset(false);
  EXPECT_STREQ(unset.v(), "");
}

}  // namespace types_test
}  // namespace
