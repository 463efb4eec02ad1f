// The polymer material port: its members, its thirteen statements over the attribute sets, its
// export option, no equations; and its multiports creating and finding connection ports.
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "models/reactor/tubular/port/materialporttbx_si.h"
#include "relief_cases.h"

namespace {
namespace materialporttbx_si_test {

using Port = VQ_MATERIALPORTTBX_SI;
using Texts = std::vector<std::string>;
class PolymerPort : public LeakGuarded {};
using SetTexts = std::vector<std::pair<std::string, std::string>>;

// The user's set values, as the list text of each set ("S1\"S2\"", "1\":2\"").
void UserSets(Port& p, const SetTexts& sets) {
  // Nothing names this object again, so only its lifetime counts: it has to be in scope around
  // every Assign in the loop.
  vq_runtime::VQ_UserAssignment user;
  for (const auto& [name, text] : sets) {
    auto& set = dynamic_cast<VQ_Set&>(*p.Child(name.c_str()));
    // SITES alone is read as an integer set, which is why a site index is a number, as in
    // POLSITESEG("S2", 2, "U1"), while segments and attributes are strings.
    const bool integers = name == "SITES";
    VQ_SetValue value = integers ? VQ_SetValue(VQ_IntSetValue(text.c_str())) : VQ_SetValue(VQ_StrSetValue(text.c_str()));
    VQ_Value record(value, 0u);
    set.Assign(&record);
  }
}

// Components and user sets are in place before SetDims, and the assignment round comes last. Only
// that round runs inside the logged call, so the user's own set assignments add nothing to the
// count.
Texts Records(Port& p, const SetTexts& sets) {
  p.ComponentList().SetComponents({"A", "B"});
  UserSets(p, sets);
  p.SetDims();
  return LoggedRecords([&] { AssignmentRound(p); });
}

TEST_F(PolymerPort, MembersAndIdentity) {
  Port p;
  Texts names;
  for (const VQ_Type* t : p.Properties()) names.push_back(t->Name());
  // The comparison is ordered, so moving a member in the registration order fails here just as a
  // missing one does.
  EXPECT_EQ(names, (Texts{"EXPORTAS", "F", "T", "P", "H", "V", "Z", "SEGMENTS", "SITES", "ATTS", "SEGATTS",
                          "SITEATTS", "SITESEGATTS", "CATATTS", "CATSITEATTS", "POLSCALAR", "POLSEG", "POLSITE",
                          "POLSITESEG", "CATSCALAR", "CATSITE"}));
  EXPECT_STREQ(Port::VQ_ContainerId(), "Port MATERIALPORTTBX_SI\tV8.8");
  EXPECT_STREQ(p.VQ_DefaultDESCRIPTION(), "Port MATERIALPORTTBX_SI\tV8.8");
  // The identifier is asked for in lower case here, unlike the one VQ_ContainerId returns, so the
  // match must ignore case.
  EXPECT_TRUE(p.ContainerDerivesFrom("port materialporttbx_si\tV8.8"));
  EXPECT_TRUE(p.ContainerDerivesFrom("Port GENERICPORT"));
  EXPECT_STREQ(p.EXPORTAS.v(), "MoleFractionPort");
  EXPECT_EQ(VQ_StrSetValue(p.EXPORTAS.VQ_DefaultVALID()->set()).Texts(),
            (Texts{"Ignore", "MoleFractionPort", "PolymerPort", "UnknownPort"}));
}

// Every element fixed, first index outermost; the numbers keep their places when sets are empty.
TEST_F(PolymerPort, StatementsOverTheAttributeSets) {
  // A statement writes one record per element, so the distinct statement numbers and the total
  // number of records are expected separately.
  struct Case {
    const char* label;
    SetTexts sets;
    std::set<int> numbers;
    int records;
  };
  const SetTexts all = {{"SEGMENTS", "S1\"S2\""}, {"SITES", "1\":2\""},   {"ATTS", "A1\""},
                        {"SEGATTS", "G1\""},      {"SITEATTS", "T1\""}, {"SITESEGATTS", "U1\""},
                        {"CATATTS", "C1\"C2\""}, {"CATSITEATTS", "K1\""}};
  auto without = [&](const char* name) {
    auto out = all;
    std::erase_if(out, [&](const auto& s) { return s.first == name; });
    return out;
  };
  // 1 + 5 + 2 components, then 1, 2 x 1, 2 x 1, 2 x 2 x 1, 2, 2 x 1.
  const Case cases[] = {
      {"all sets", all, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 8 + 1 + 2 + 2 + 4 + 2 + 2},
      {"no sites", without("SITES"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 12}, 8 + 1 + 2 + 2},
      {"no attributes", {}, {1, 2, 3, 4, 5, 6, 7}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh port for each case keeps the sets of one case from filling arrays in the next.
    Port p;
    const Texts records = Records(p, c.sets);
    std::set<int> numbers;
    // stoi reads the leading digits and stops at the space, so "1 EXPORTAS=MoleFractionPort" gives
    // 1. A record without a leading number would throw and fail the test.
    for (const std::string& r : records) numbers.insert(std::stoi(r));
    EXPECT_EQ(numbers, c.numbers);
    EXPECT_EQ(static_cast<int>(records.size()), c.records) << ::testing::PrintToString(records);
  }
  Port p;
  const Texts records = Records(p, all);
  // The last element of the 2 x 2 x 1 array, and below it the last component's Z, show that the
  // assignments reach the far end of each array.
  EXPECT_FALSE(p.POLSITESEG("S2", 2, "U1").IsSolverVariable());
  EXPECT_FALSE(p.Z("B").IsSolverVariable());
  EXPECT_NE(std::find(records.begin(), records.end(), "1 EXPORTAS=MoleFractionPort"), records.end())
      << ::testing::PrintToString(records);
}

TEST_F(PolymerPort, NoEquations) {
  Port p;
  p.ComponentList().SetComponents({"A"});
  const Counted c = CountOnly(p);
  EXPECT_EQ(c.equations, 0);
  EXPECT_EQ(c.nonZeros, 0);
  EXPECT_EQ(BuildOnly(p), 0);
  EXPECT_TRUE(p.Equations().empty());
}

TEST_F(PolymerPort, MultiportsCreateAndFindConnectionPorts) {
  VQ_VQ_MIMATERIALPORTTBX_SI in;
  VQ_VQ_MOMATERIALPORTTBX_SI out;
  VQ_VQ_MIOMATERIALPORTTBX_SI both;
  // The casts give the three different multiport types one pointer type, without which the braced
  // list could not be deduced.
  for (VQ_MULTIPORT<Port>* m : {static_cast<VQ_MULTIPORT<Port>*>(&in), static_cast<VQ_MULTIPORT<Port>*>(&out),
                                static_cast<VQ_MULTIPORT<Port>*>(&both)}) {
    VQ_PortType* s1 = m->CreateConnectionPort("S1", 0);
    // This has to stop the test: with a null s1, the lookup of "S1" below would pass by returning
    // null as well.
    ASSERT_NE(s1, nullptr);
    VQ_PortType* s2 = m->CreateConnectionPort("S2", 0);
    EXPECT_NE(s1, s2);
    EXPECT_EQ(m->FindConnectionPort("S1"), s1);
    EXPECT_EQ(m->FindConnectionPort("S3"), nullptr);
    // Two creations give a count of three, so with false the count takes in one port besides S1
    // and S2.
    EXPECT_EQ(m->PortCount(false), 3);
    EXPECT_NE(dynamic_cast<Port*>(s2), nullptr);
    EXPECT_EQ(m->ConnectionSet().v().Texts(), (Texts{"S1", "S2"}));
  }
}

// What a DumpStructure call writes to the runtime's dump.
template <class F>
std::string Dumped(F&& dump) {
  // The dump stream is shared, so it is emptied before the call to drop earlier text and again
  // afterwards to leave none behind. The text is copied out between the two.
  vq_runtime::StructureDump().str("");
  dump();
  std::string text = vq_runtime::StructureDump().str();
  vq_runtime::StructureDump().str("");
  return text;
}

// A port's dump is its member tree, each registered member a line beneath the port's own.
TEST_F(PolymerPort, APortDumpsItsMemberTree) {
  Port p;
  p.ComponentList().SetComponents({"A", "B"});
  p.SetDims();
  const std::string dump = Dumped([&] { p.DumpStructure(); });
  ASSERT_FALSE(dump.empty());
  // rfind from position 0 can match only at the start, so this tests that the dump begins with the
  // port's own line.
  EXPECT_EQ(dump.rfind(std::string(p.Name()) + "  " + p.KindName() + " " + p.TypeName() + "\n", 0), 0u) << dump;
  for (const VQ_Type* t : p.Properties())
    EXPECT_NE(dump.find("\n  " + std::string(t->Name()) + "  " + t->KindName() + " "), std::string::npos)
        << t->Name() << "\n" << dump;
}

// Called through the multiport base, a multiport's DumpStructure is the port container's, the whole
// tree with its connection ports and their members, not the base's one line.
TEST_F(PolymerPort, AMultiportsDumpIsThePortTypesNotItsBases) {
  VQ_VQ_MIMATERIALPORTTBX_SI in;
  VQ_VQ_MOMATERIALPORTTBX_SI out;
  VQ_VQ_MIOMATERIALPORTTBX_SI both;
  const Texts names[] = {{}, {"S1"}, {"S1", "S2"}};
  for (VQ_MULTIPORT<Port>* m : {static_cast<VQ_MULTIPORT<Port>*>(&in), static_cast<VQ_MULTIPORT<Port>*>(&out),
                                static_cast<VQ_MULTIPORT<Port>*>(&both)})
    for (const Texts& connections : names) {
      for (const std::string& c : connections) m->Connect(c.c_str());
      // The call through this reference is dispatched virtually, while the two qualified calls
      // after it name their class and bypass dispatch, giving the texts to compare with.
      VQ_MULTIPORT_BaseType& base = *m;
      const std::string dump = Dumped([&] { base.DumpStructure(); });
      const std::string portTypes = Dumped([&] { m->VQ_PortType::DumpStructure(); });
      const std::string baseLine = Dumped([&] { m->VQ_MULTIPORT_BaseType::DumpStructure(); });
      const std::string label = m->TypeName() + " " + ::testing::PrintToString(connections);
      EXPECT_EQ(dump, portTypes) << label;
      EXPECT_NE(dump, baseLine) << label;
      EXPECT_EQ(std::count(baseLine.begin(), baseLine.end(), '\n'), 1) << label << "\n" << baseLine;
      EXPECT_NE(dump.find("\n  CONNECTION  array "), std::string::npos) << label << "\n" << dump;
      // Each connection port shows beneath the array, with the port's members beneath it.
      for (const std::string& c : connections) {
        const std::size_t at = dump.find("\n    CONNECTION(" + c + ")  ");
        // Without this stop, at + 1 would wrap from npos to 0 and the next check would search from
        // the start of the dump.
        ASSERT_NE(at, std::string::npos) << label << "\n" << dump;
        // The first line break followed by six spaces must be the very next line break after the
        // port's line, so a member stands directly beneath it.
        EXPECT_EQ(dump.find("\n      ", at), dump.find('\n', at + 1)) << label << "\n" << dump;
      }
      // The same multiport serves the next list of names, so its connections are removed to let
      // that round start from none.
      for (const std::string& c : connections) m->Disconnect(c.c_str());
    }
}

}  // namespace materialporttbx_si_test
}  // namespace
