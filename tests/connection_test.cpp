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

// A port into a multiport (a feed handed on to a stage's feed multiport) names the new
// connection after the port, or after its own connection when it is one of another multiport's.
// Counting and building join the connection port the assignment made, variables and array
// elements alike; a link no assignment made joins nothing.
TEST_F(AssignedConnection, APortIntoAMultiportJoinsTheConnectionMadeForIt) {
  Block block;
  VQ_STAGE& m = *block;
  m.OUT_VD.ComponentList().SetComponents({"A", "B"});
  m.SetDims();
  m.OUT_VD.SetDims();
  vq_runtime::BeginRound();
  int counter = 0;
  m.Connection(*_zqlexpEmptyContainer, m.OUT_VD, m.FON, 3, counter);  // not assigned yet
  EXPECT_EQ(counter, 0);

  m.Connection(0, 1, 32, *_zqlexpEmptyContainer, m.OUT_VD, m.FON);
  VQ_PortType* feed = m.FON.FindConnectionPort("OUT_VD");
  ASSERT_NE(feed, nullptr);
  EXPECT_TRUE(static_cast<VQ_MATERIALPORT*>(feed)->CONNECTED.v());
  EXPECT_TRUE(m.OUT_VD.CONNECTED.v());
  ASSERT_EQ(m.Links().size(), 1u);
  EXPECT_EQ(m.Links()[0].name, "OUT_VD");
  static_cast<VQ_MATERIALPORT*>(feed)->ComponentList().SetComponents({"B", "A", "C"});
  feed->SetDims();

  // F, T, P, H, V, FRAC and the two compositions both ports hold, in the first port's order.
  m.Connection(*_zqlexpEmptyContainer, m.OUT_VD, m.FON, 3, counter);
  EXPECT_EQ(counter, 8);
  int* p = nullptr;
  int* q = nullptr;
  int built = 0;
  m.ResetExpressions();
  VQ_Connection* link = m.Connection(*_zqlexpEmptyContainer, m.OUT_VD, m.FON, 3);
  EXPECT_EQ(&link->From(), &m.OUT_VD);
  EXPECT_EQ(&link->To(), feed);
  link->AddEquations(&m, p, q, built, "fon0");
  EXPECT_EQ(built, 8);
  std::vector<std::string> terms;
  for (const auto& e : m.Equations())
    for (std::size_t k = e.begin; k < e.end; ++k)
      if (m.Tokens()[k].kind == VQ_Token::Var) terms.push_back(static_cast<const VQ_VarParam*>(m.Tokens()[k].p)->Path());
  ASSERT_EQ(terms.size(), 16u);
  EXPECT_EQ(terms[2], "OUT_VD.Z(A)");
  EXPECT_EQ(terms[3], "FON.CONNECTION(OUT_VD).Z(A)");
  EXPECT_EQ(terms[5], "FON.CONNECTION(OUT_VD).Z(B)");

  // A connection port of one multiport into another takes the connection's name.
  VQ_PortType* relief = m.RELIEF.Connect("R1");
  m.Connection(0, 1, 35, *_zqlexpEmptyContainer, *relief, m.FON);
  EXPECT_EQ(m.FON.ConnectionSet().v().Texts(), (std::vector<std::string>{"OUT_VD", "R1"}));
  EXPECT_THROW(m.Connection(0, 1, 36, *_zqlexpEmptyContainer, m.RELIEF, m.FON), std::invalid_argument);
}

}  // namespace connection_test
}  // namespace
