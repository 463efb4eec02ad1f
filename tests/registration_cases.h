// A model's own members as it registers them after its base's: name, description, how each is
// registered (its globals first, then its handles, then its own members) and an array's index sets.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "support.h"

struct RegisteredMember {
  const char* name;
  const char* description;
  std::vector<std::string> sets = {};  // an array's index sets, first index first
};

template <std::size_t N>
void ExpectRegisteredInOrder(const VQ_Container& m, std::size_t baseMembers, const RegisteredMember (&rows)[N],
                             std::size_t globals, std::size_t externals) {
  const auto& p = m.Properties();
  ASSERT_EQ(p.size(), baseMembers + N);
  for (std::size_t k = 0; k < N; ++k) {
    const RegisteredMember& r = rows[k];
    const VQ_Type& t = *p[baseMembers + k];
    SCOPED_TRACE(r.name);
    EXPECT_EQ(t.Name(), r.name);
    EXPECT_STREQ(t.Description() ? t.Description() : "(null)", r.description ? r.description : "(null)");
    EXPECT_EQ(t.Direction(), VQ_DIR_NONE);
    const VQ_RegistrationForm form = k < globals               ? VQ_RegistrationForm::Global
                                     : k < globals + externals ? VQ_RegistrationForm::External
                                                               : VQ_RegistrationForm::Type;
    EXPECT_EQ(t.RegisteredBy(), form);
    std::vector<std::string> sets;
    if (auto* a = dynamic_cast<const VQ_Matrix*>(&t))
      for (int d = 0; d < a->Rank(); ++d) sets.push_back(a->IndexSet(d) ? a->IndexSet(d)->Name().c_str() : "(unbound)");
    EXPECT_EQ(sets, r.sets);
  }
}
