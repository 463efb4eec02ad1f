// What the tests of the kinetics models share: the user's values, a model prepared with its
// components, KBASE and reactions, and the option cases with what they build.
#pragma once
#include <string>
#include <vector>

#include "relief_cases.h"

// The user's value of a member or attribute, which beats every statement.
template <class V>
void User(VQ_VarParamProp&& target, V value) {
  vq_runtime::VQ_UserAssignment user;
  VQ_Value v(value, 0u, 0u, 0);
  target.Assign(&v);
}

// A model with its components, KBASE and reactions, taken through one round of assignments so
// that its per-reaction elements exist.
template <class M>
void Prepared(M& m, const std::vector<std::string>& components, const char* kbase, int reactions) {
  m.ComponentList().SetComponents(components);
  if (kbase) m.ComponentList().SetOption("KBASE", VQ_StrSetValue((std::string(kbase) + "\"").c_str()));
  User(m.NR.VALUE(), reactions);
  AssignOnly(m);
}

// A container made with its component list's option KBASE.
template <class M>
VQ_Container* WithKBase(const char* kbase) {
  VQ_Container* made = vq_frame::Create<M>();
  if (kbase) static_cast<M*>(made)->ComponentList().SetOption("KBASE", VQ_StrSetValue((std::string(kbase) + "\"").c_str()));
  return made;
}

struct KineticsCase {
  OptionCase c;
  const char* kbase;                // the component list's KBASE, or null for none
  std::vector<std::string> labels = {};  // the conditional blocks in order
};

template <class M>
void ExpectKineticsCase(const KineticsCase& k) {
  SCOPED_TRACE(k.c.label);
  Hosted<M> h(WithKBase<M>(k.kbase), Options(k.c.sets, k.c.components));
  ASSERT_EQ(h.Problems(), std::vector<std::string>{});
  const M& m = *h;
  EXPECT_EQ(m.LocalEqnCount(), k.c.own + k.c.procedures);
  EXPECT_EQ(ProcedureEquationsOf(m), k.c.procedures);
  EXPECT_EQ(Sum(OwnNonZerosByGroup(m, m.GroupBase())), k.c.nonZeros);
  for (const auto& [group, n] : k.c.groups) EXPECT_EQ(BuiltInGroup(m, m.GroupBase() + group), n) << "group " << group;
  for (const char* name : k.c.present) EXPECT_TRUE(Built(m, name)) << name;
  for (const char* name : k.c.absent) EXPECT_FALSE(Built(m, name)) << name;
  std::vector<std::string> labels;
  for (const auto& b : m.Conditionals()) labels.push_back(b.label);
  EXPECT_EQ(labels, k.labels);
}
