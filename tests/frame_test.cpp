#include <gtest/gtest.h>
#include "fixture.h"
TEST(Smoke, Builds) {
  VQ_FIXDERIVED d;
  d.SetDims();
  d.ExecuteAssignments(3, 7);
  int n = d.SetUpEquations();
  std::vector<int> P(100), Q(100);
  int* p = P.data(); int* q = Q.data();
  d.SetPatternLimits(P.data() + 100, Q.data() + 100);
  int m = d.JacPattern(p, q, nullptr);
  EXPECT_EQ(n, m);
  for (auto& e : d.Errors()) ADD_FAILURE() << e;
}
