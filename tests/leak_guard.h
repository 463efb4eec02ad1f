// A test that must give back every block it takes from the runtime's allocator, the globals and
// structures of its simulation included.
#pragma once
#include <gtest/gtest.h>

#include "zqlexp.h"

class LeakGuarded : public ::testing::Test {
 protected:
  void SetUp() override {
    vq_runtime::ResetSimulation();
    m_blocks = vq_alloc::LiveBlocks();
  }
  void TearDown() override {
    vq_runtime::ResetSimulation();
    EXPECT_EQ(vq_alloc::LiveBlocks(), m_blocks) << "blocks leaked";
  }

 private:
  long m_blocks = 0;
};

// Runs a container's assignments the way the host does: one round, then the sub-models it holds.
inline void AssignAll(VQ_Container& top) {
  vq_runtime::BeginRound();
  std::vector<VQ_Type*> stack{&top};
  while (!stack.empty()) {
    VQ_Type* t = stack.back();
    stack.pop_back();
    if (auto* c = dynamic_cast<VQ_Container*>(t)) {
      c->SetDims();
      c->ExecuteAssignments(1, 0);
    }
    std::vector<VQ_Type*> children;
    t->Children(children);
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
  }
}
