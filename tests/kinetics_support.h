// What the tests of the kinetics models share: the user's values and a model prepared with its
// components, KBASE and reactions.
#pragma once
#include <string>
#include <vector>

#include "relief_support.h"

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
