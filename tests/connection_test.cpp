// Connections a model makes while it assigns: a multiport (or port) wired to a port once, both
// ends marked connected, one record per run of the statement.
#include <string>
#include <vector>

#include "models/column/stage/stage.h"
#include "relief_support.h"

extern "C" VQ_Container* STAGEFactory();

namespace {
namespace connection_test {

class AssignedConnection : public LeakGuarded {};

using Block = FactoryMade<VQ_STAGE, STAGEFactory>;

std::vector<std::string> RecordsOf(const std::vector<VQ_AssignmentRecord>& log) {
  std::vector<std::string> out;
  for (const auto& r : log)
    out.push_back(std::to_string(r.n) + " " + std::to_string(r.b) + "," + std::to_string(r.a) + " " + r.target + "." +
                  r.attribute + "=" + r.value);
  return out;
}

TEST_F(AssignedConnection, AMultiportGainsOneConnectionNamedAfterThePortHoweverOftenItRuns) {
  Block block;
  VQ_STAGE& m = *block;
  m.ComponentList().SetComponents({"A", "B"});
  m.SetDims();
  vq_runtime::SetLogging(true);
  for (int round = 0; round < 3; ++round) {
    vq_runtime::BeginRound();
    VQ_Connection* c = m.Connection(5, 7, 268, *_zqlexpEmptyContainer, m.VAPDRAW, m.OUT_VD);
    ASSERT_NE(c, nullptr);
    // The two ports' variables of one name are paired: F, T, P, H, V and FRAC.
    EXPECT_EQ(c->Count(), 6);
    EXPECT_EQ(RecordsOf(vq_runtime::Log()), std::vector<std::string>{"268 5,7 VAPDRAW.CONNECTION=OUT_VD"}) << round;
  }
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
  EXPECT_EQ(m.VAPDRAW.ConnectionSet().v().Texts(), std::vector<std::string>{"OUT_VD"});
  VQ_PortType* end = m.VAPDRAW.FindConnectionPort("Out_VD");
  ASSERT_NE(end, nullptr);
  EXPECT_TRUE(static_cast<VQ_MATERIALPORT*>(end)->CONNECTED.v());
  EXPECT_TRUE(m.OUT_VD.CONNECTED.v());
  ASSERT_EQ(m.Links().size(), 1u);
  EXPECT_EQ(m.Links()[0].from, &m.VAPDRAW);
  EXPECT_EQ(m.Links()[0].to, &m.OUT_VD);
  EXPECT_EQ(m.Links()[0].name, "OUT_VD");
  // The flags are the runtime's, not a statement's: the model's own records do not undo them.
  VQ_Value off(false, 0u, 1u, 1);
  m.OUT_VD.CONNECTED.VALUE().Assign(&off);
  EXPECT_TRUE(m.OUT_VD.CONNECTED.v());
}

TEST_F(AssignedConnection, TwoPortsAreJoinedWithoutANameAndTheLogKeepsItsState) {
  Block block;
  VQ_STAGE& m = *block;
  m.SetDims();
  vq_runtime::BeginRound();
  vq_runtime::SetLogging(false);
  m.Connection(0, 1, 75, *_zqlexpEmptyContainer, m.OUT_LD, m.OUT_VD);
  EXPECT_FALSE(vq_runtime::Logging());
  EXPECT_TRUE(vq_runtime::Log().empty());
  EXPECT_TRUE(m.OUT_LD.CONNECTED.v());
  EXPECT_TRUE(m.OUT_VD.CONNECTED.v());
  ASSERT_EQ(m.Links().size(), 1u);
  EXPECT_EQ(m.Links()[0].name, "");
  EXPECT_EQ(m.LIQDRAW.ConnectionSet().v().SetSize(), 0);
}

TEST_F(AssignedConnection, EachPairIsItsOwnLink) {
  Block block;
  VQ_STAGE& m = *block;
  m.SetDims();
  vq_runtime::BeginRound();
  m.Connection(0, 1, 268, *_zqlexpEmptyContainer, m.VAPDRAW, m.OUT_VD);
  m.Connection(0, 1, 269, *_zqlexpEmptyContainer, m.LIQDRAW, m.OUT_LD);
  m.Connection(0, 1, 269, *_zqlexpEmptyContainer, m.LIQDRAW, m.OUT_LD);
  ASSERT_EQ(m.Links().size(), 2u);
  EXPECT_EQ(m.Links()[0].to, &m.OUT_VD);
  EXPECT_EQ(m.Links()[1].to, &m.OUT_LD);
  EXPECT_EQ(m.LIQDRAW.ConnectionSet().v().Texts(), std::vector<std::string>{"OUT_LD"});
}

}  // namespace connection_test
}  // namespace
