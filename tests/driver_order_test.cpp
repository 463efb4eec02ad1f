// The driver takes the same flags in any order to the same document or the same refusal: a member
// set through a structure reference lands on the structure the reference names in the end, a name
// is one structure of the class its references ask for, and the tree shows it beneath one reference.
#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "driver_support.h"

namespace {
namespace driver_order_test {

using driver_support::Result;
using driver_support::RunAll;
using driver_support::RunDriver;
using json = nlohmann::json;
using Args = std::vector<std::string>;

Args Sets(const Args& flags) {
  Args out;
  for (const auto& f : flags) out.insert(out.end(), {"--set", f});
  return out;
}

const Args kChemistry{"--components", "A,B", "--component-option", "CHEMISTRY=C1", "--component-option", "TRUE-COMP=Yes"};
const Args kPolymer{"--components", "M,P,SEG,INI", "--component-option", "POLYMER=P", "--component-option", "SEGMENTS=SEG",
                    "--component-option", "POLY-ATT=ZMOM,SFLOW,SMOM"};
const Args kZieglerNatta{"--components", "M1,POL,SEG1,C1", "--set", "POLKINETICS=Zeigler Natta", "--set",
                         "POLMETHOD=Equation", "--set", "OPENZN.NCAT=1", "--set", "OPENZN.CATALYST(1)=C1", "--set",
                         "OPENZN.NMON=1", "--set", "OPENZN.MONOMER(1)=M1", "--set", "OPENZN.SEGMON(M1)=SEG1",
                         "--component-option", "POLYMER=POL", "--component-option", "SEGMENTS=SEG1", "--component-option",
                         "SITES=1", "--component-option", "CATALYST=C1", "--component-option",
                         "POLY-ATT=LSEFLOW,LSSFLOW,SSFLOW,SZMOM,SSMOM", "--component-option", "CATA-ATT=CPSFLOW,CDSFLOW,CVSFLOW"};
const Args kVcm{"--components", "VCM,H2O,PVC,SEG,INI", "--component-list", "Water=H2O", "--component-option", "POLYMER=PVC",
                "--component-option", "SEGMENTS=SEG", "--component-option", "POLY-ATT=ZMOM,SFLOW,SMOM", "--set",
                "MONOMER(1)=VCM", "--set", "INITIATOR(1)=INI", "--set", "SEGMON(VCM)=SEG", "--set",
                "FR_M(1).REACTION(TERM-COMB)=Yes", "--set", "FR_M(1).REACTION(CHAIN-INI)=Yes", "--set",
                "FR_P(1).REACTION(CHAIN-INI)=Yes"};

Args Join(Args a, const Args& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A run's document with the user's own records apart, in one order: they list in the order given.
// The document is read as the driver lays it out (a JSON record an object at the fourth column):
// parsing thousands of documents would cost more than the runs.
std::string Comparable(const std::string& out, bool asJson) {
  std::vector<std::string> user;
  std::string kept;
  if (asJson) {
    const std::size_t open = out.find("\n  \"assignments\": [");
    const std::size_t close = open == std::string::npos ? open : out.find("\n  ]", open);
    if (close == std::string::npos) return out;
    kept = out.substr(0, open);
    for (std::size_t at = out.find("\n    {", open); at < close;) {
      const std::size_t end = out.find("\n    }", at) + 6;
      const std::string record = out.substr(at, end - at);
      (record.starts_with("\n    {\n      \"model\": \"(user)\",") ? user.emplace_back() : kept) += record;
      at = out.find("\n    {", end);
    }
    kept += out.substr(close);
  } else {
    for (std::size_t at = 0; at < out.size();) {
      std::size_t nl = out.find('\n', at);
      if (nl == std::string::npos) nl = out.size();
      const std::string line = out.substr(at, nl - at);
      (line.starts_with("  (user): ") ? user.emplace_back() : kept) += line + "\n";
      at = nl + 1;
    }
  }
  std::sort(user.begin(), user.end());
  for (const auto& u : user) kept += u;
  return kept;
}

std::string Label(const Args& flags) {
  std::string s;
  for (const auto& f : flags) s += " --set '" + f + "'";
  return s;
}

// Runs the container with its base arguments and the flags in every order, in both forms: every
// run must give the first's status, stderr and document. Returns the first order's text run. The
// given order and its reverse alone still put each two flags both ways round.
Result InEveryOrder(const std::string& container, const Args& base, const Args& flags, bool everyOrder = true) {
  std::vector<std::vector<std::size_t>> orders;
  std::vector<std::size_t> order(flags.size());
  std::iota(order.begin(), order.end(), 0);
  do orders.push_back(order);
  while (everyOrder && std::next_permutation(order.begin(), order.end()));
  if (!everyOrder && flags.size() > 1) orders.emplace_back(orders.front().rbegin(), orders.front().rend());
  std::vector<Args> runs;
  std::vector<std::string> labels;
  for (bool asJson : {false, true}) {
    for (const auto& o : orders) {
      Args now;
      for (std::size_t k : o) now.push_back(flags[k]);
      Args args = Join(Join({"--library", TARVOS_LIBRARY, "run", container}, base), Sets(now));
      if (asJson) args.push_back("--json");
      runs.push_back(args);
      labels.push_back(container + (asJson ? " --json" : "") + Label(now));
    }
  }
  const std::vector<Result> results = RunAll(runs);
  const std::size_t half = runs.size() / 2;  // the text runs, then the same orders' JSON runs
  for (std::size_t k = 0; k < results.size(); ++k) {
    const std::size_t first = k < half ? 0 : half;
    if (k == first) continue;
    const Result &r = results[k], &seen = results[first];
    const std::string what = labels[k] + "\n  against " + labels[first];
    EXPECT_EQ(r.status, seen.status) << what << "\n" << r.err << "\n" << seen.err;
    EXPECT_EQ(r.err, seen.err) << what;
    EXPECT_TRUE(Comparable(r.out, k >= half) == Comparable(seen.out, k >= half)) << what;
  }
  return results.front();
}

// Every member of a document by its path, as --set writes it.
void Paths(const json& members, const std::string& prefix, std::map<std::string, json>& out) {
  for (const json& m : members) {
    const std::string path = prefix + m["name"].get<std::string>();
    out[path] = m;
    if (m.contains("members")) Paths(m["members"], path + ".", out);
    // An element is named with its index already: ARRAY(1), beside its array.
    if (m.contains("elements")) Paths(m["elements"], prefix, out);
  }
}

std::map<std::string, json> Tree(const std::string& container, const Args& args) {
  const Result r = RunDriver(Join(Join({"--library", TARVOS_LIBRARY, "run", container}, args), {"--json"}));
  EXPECT_EQ(r.status, 0) << container << "\n" << r.err;
  std::map<std::string, json> at;
  if (r.status == 0) Paths(json::parse(r.out)["members"], "", at);
  return at;
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The commands that showed the order mattering: each gives one document (or one refusal) in every
// order of its flags, and that document is the one of the order that was right.
TEST(DriverOrder, AMemberSetThroughAReferenceFollowsItsName) {
  const Args tubrx = Join(kChemistry, {"--set", "CVALIDPHASES=Liquid-Only"});
  // Chemistry.C1's set is not the user's: 208 equations and one enthalpy tie of the third solid.
  Result r = InEveryOrder("TUBRX_COOLANT1", tubrx, {"PELIQ(0).CHEMISTRYNAME.CHEMSET=3", "PELIQ(0).CHEMISTRYNAME=Chemistry.X"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Counts: 208 equations"), std::string::npos);
  EXPECT_EQ(Count(r.out, " VQ_Eqn63 "), 1u);
  EXPECT_EQ(Count(r.out, "CHEMSET  set VQ_INTEGERSET  = {3}"), 1u);

  // The holder's structure and the renamed one each keep their own set: no member is set twice.
  const Args psv = Join(kChemistry, {"--set", "VALIDPHASES=Vapor-Liquid"});
  r = InEveryOrder("PSV_BASE", psv,
                   {"PEFLASH2(1).CHEMISTRYNAME.CHEMSET=3", "PEFLASH2(1).CHEMISTRYNAME=Chemistry.X", "CHEMISTRYNAME.CHEMSET=1,2"});
  ASSERT_EQ(r.status, 0) << r.err;
  auto at = Tree("PSV_BASE", Join(psv, Sets({"PEFLASH2(1).CHEMISTRYNAME.CHEMSET=3", "PEFLASH2(1).CHEMISTRYNAME=Chemistry.X",
                                             "CHEMISTRYNAME.CHEMSET=1,2"})));
  EXPECT_EQ(at["CHEMISTRYNAME.CHEMSET"]["value"], "1,2");
  EXPECT_EQ(at["PEFLASH2(1).CHEMISTRYNAME.CHEMSET"]["value"], "3");
  // Without the rename both paths reach one member: the same refusal, naming both alike.
  r = InEveryOrder("PSV_BASE", psv, {"PEFLASH2(1).CHEMISTRYNAME.CHEMSET=3", "CHEMISTRYNAME.CHEMSET=1,2"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "tarvos: --set PEFLASH2(1).CHEMISTRYNAME.CHEMSET sets the same member as --set CHEMISTRYNAME.CHEMSET\n");

  // A sub-model's Ziegler-Natta structure renamed: its settings go with it, off the holder's.
  const Args zn = Join(kZieglerNatta, Sets({"ZN(1).ZN.CATALYST(1)=C1", "ZN(1).ZN.MONOMER(1)=M1", "ZN(1).ZN.SEGMON(M1)=SEG1"}));
  r = InEveryOrder("POLPLUG", zn, {"ZN(1).ZN.NCAT=1", "ZN(1).ZN.NMON=1", "ZN(1).ZN=YY"});
  EXPECT_EQ(r.status, 0) << r.err;
  at = Tree("POLPLUG", Join(zn, Sets({"ZN(1).ZN.NCAT=1", "ZN(1).ZN.NMON=1", "ZN(1).ZN=YY"})));
  EXPECT_EQ(at["ZN(1).ZN"]["value"], "YY");
  EXPECT_EQ(at["ZN(1).ZN.NCAT"]["value"], "1");
  EXPECT_EQ(at["OPENZN.NCAT"]["value"], "1");
}

// A name is one structure, of the most derived class its references ask for, shown beneath the
// first of them in the tree; references of classes off one line of derivation are refused alike.
TEST(DriverOrder, ANameIsOneStructureWhicheverReferenceComesFirst) {
  Result r = InEveryOrder("PVC", kVcm, {"NSIDERXNS=2", "IRXNMODEL(1).RXNCFG=R", "SIDERXN(1)=R"});
  ASSERT_EQ(r.status, 0) << r.err;
  auto at = Tree("PVC", Join(kVcm, Sets({"NSIDERXNS=2", "IRXNMODEL(1).RXNCFG=R", "SIDERXN(1)=R"})));
  EXPECT_TRUE(at.count("SIDERXN(1).PHASES")) << "the configuration shows beneath the first reference of its name";
  EXPECT_EQ(at["IRXNMODEL(1).RXNCFG"]["value"], "R");
  EXPECT_FALSE(at["IRXNMODEL(1).RXNCFG"].contains("members"));

  const Args zones = Join(kChemistry, {"--set", "NZ=2"});
  r = InEveryOrder("MKALORSTREAM", zones,
                   {"ZONE(1).CHEMISTRYNAME=Chemistry.Z", "ZONE(2).CHEMISTRYNAME=Chemistry.Z", "ZONE(2).CHEMISTRYNAME.CHEMSET=4"});
  ASSERT_EQ(r.status, 0) << r.err;
  at = Tree("MKALORSTREAM", Join(zones, Sets({"ZONE(2).CHEMISTRYNAME=Chemistry.Z", "ZONE(1).CHEMISTRYNAME=Chemistry.Z",
                                               "ZONE(2).CHEMISTRYNAME.CHEMSET=4"})));
  EXPECT_EQ(at["ZONE(1).CHEMISTRYNAME.CHEMSET"]["value"], "4");
  EXPECT_FALSE(at["ZONE(2).CHEMISTRYNAME"].contains("members"));

  // Two classes that neither derives from the other: the same line, in the user's terms.
  r = InEveryOrder("POLPLUG", {"--components", "A,B"}, {"OPENZN=X", "OPENFR=X"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "tarvos: --set OPENFR: structure reference OPENFR names X, a ZNGLOBAL structure, but it takes a "
                   "FRGLOBAL structure\n");
}

// A member set through a reference that has no name yet reaches the structure that a container's
// statement names it later (PVC's 438 hands IRXNMODEL(1) the name SIDERXN(1) has), in every order
// of the flags, as when the user names it too; one that structure lacks, or one beneath a reference
// nobody names, is refused once the rounds are over.
TEST(DriverOrder, AMemberSetThroughAReferenceWaitsForItsName) {
  const Args sides = Join(kVcm, Sets({"NSIDERXNS=2"}));
  Result r = InEveryOrder("PVC", sides, {"SIDERXN(1)=R", "IRXNMODEL(1).RXNCFG.PHASES=Vapor"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("  438  IRXNMODEL(1).RXNCFG := R\n"), std::string::npos);
  auto waited = Tree("PVC", Join(sides, Sets({"SIDERXN(1)=R", "IRXNMODEL(1).RXNCFG.PHASES=Vapor"})));
  auto named = Tree("PVC", Join(sides, Sets({"SIDERXN(1)=R", "IRXNMODEL(1).RXNCFG=R", "IRXNMODEL(1).RXNCFG.PHASES=Vapor"})));
  EXPECT_EQ(waited["SIDERXN(1).PHASES"]["value"], "Vapor");
  EXPECT_EQ(waited["SIDERXN(1).PHASES"], named["SIDERXN(1).PHASES"]);
  EXPECT_EQ(waited["SIDERXN(2).PHASES"]["value"], "");

  r = RunDriver(Join(Join({"--library", TARVOS_LIBRARY, "run", "PVC"}, sides),
                     Sets({"SIDERXN(1)=R", "IRXNMODEL(1).RXNCFG.NOPE=1", "IRXNMODEL(2).RXNCFG.PHASES=Vapor", "NOPE=1"})));
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), "tarvos: unknown member NOPE; PVC has the members ATTSET, DISTRIBUTION, GPC, "
                                                 "KW_TO_GJ_HR, NPOINTS, SEGATTSET, SFLOW_SCALE, SMOM_SCALE, TAMB, UPPER, "
                                                 "WATERID, ZMOM_SCALE and 363 more\n");
  EXPECT_EQ(r.err.substr(r.err.find('\n') + 1),
            "tarvos: unknown member NOPE in IRXNMODEL(1).RXNCFG.NOPE; IRXNMODEL(1).RXNCFG has the member PHASES\n"
            "tarvos: unknown member PHASES in IRXNMODEL(2).RXNCFG.PHASES\n");
}

#ifdef __SANITIZE_ADDRESS__
constexpr bool kSweepEveryOrder = false;  // each run costs ten times as much
#else
constexpr bool kSweepEveryOrder = true;
#endif

struct Reference {
  std::string path, type;
};

struct Member {
  std::string path, kind, type;
};

// The member tree of a text document, each member by the path --set takes to it: a member's path
// is its holder's and its name, an element's (named with its index) its array's holder's and its name.
std::vector<Member> MembersOf(const std::string& text) {
  std::vector<Member> out;
  std::vector<std::pair<std::size_t, std::size_t>> open;  // indent, member: the holders of the line
  std::size_t at = text.find("\nMembers\n");
  if (at == std::string::npos) return out;
  for (at += 9; at < text.size();) {
    std::size_t nl = text.find('\n', at);
    if (nl == std::string::npos) nl = text.size();
    const std::string line = text.substr(at, nl - at);
    at = nl + 1;
    if (line.empty()) break;
    const std::size_t indent = line.find_first_not_of(' ');
    const std::size_t nameEnd = line.find("  ", indent);
    const std::size_t kindEnd = line.find(' ', nameEnd + 2);
    if (nameEnd == std::string::npos || kindEnd == std::string::npos) continue;
    while (!open.empty() && open.back().first >= indent) open.pop_back();
    std::string path = line.substr(indent, nameEnd - indent);
    if (!open.empty()) {
      const Member& holder = out[open.back().second];
      const bool element = holder.kind == "array";
      std::string prefix = holder.path;
      if (element) {
        const std::size_t dot = holder.path.rfind('.');
        prefix = dot == std::string::npos ? "" : holder.path.substr(0, dot);
      }
      path = prefix.empty() ? path : prefix + "." + path;
    }
    const std::size_t typeEnd = line.find("  ", kindEnd + 1);
    out.push_back({path, line.substr(nameEnd + 2, kindEnd - nameEnd - 2), line.substr(kindEnd + 1, typeEnd - kindEnd - 1)});
    open.emplace_back(indent, out.size() - 1);
  }
  return out;
}

// How each container is run for its structure references to be there: the lists and options its
// kinetics read, and the sizes that make its sub-models.
Args BaseOf(const std::string& container) {
  static const std::map<std::string, Args> kBases = {
      {"FRMECH", kPolymer},
      {"PVC_FRMECH", kPolymer},
      {"FRMECH2", kPolymer},
      {"FREERADICAL", kPolymer},
      {"FREERADICAL2", kPolymer},
      {"PVC_FREERADICAL", kPolymer},
      {"POLPLUG", Join(kPolymer, {"--set", "POLMETHOD=Equation", "--set", "POLKINETICS=Free-Radical"})},
      {"POLPLUGPDE", Join(kPolymer, {"--set", "POLMETHOD=Equation", "--set", "POLKINETICS=Free-Radical"})},
      {"PVC", Join(kVcm, {"--set", "NSIDERXNS=2"})},
      {"MKALORSTREAM", Join(kChemistry, {"--set", "NZ=2"})},
  };
  const auto found = kBases.find(container);
  return found == kBases.end() ? kChemistry : found->second;
}

// The structure references of a document, one of each shape (the elements of one array hold
// alike: the first stands for all), and for each type of reference a member of its structure with
// two values for it.
struct Found {
  std::vector<Reference> refs;
  std::map<std::string, std::pair<std::string, Args>> member;  // by reference type
};
Found ReferencesOf(const std::string& text) {
  const std::vector<Member> members = MembersOf(text);
  Found found;
  std::set<std::string> shapes;
  for (std::size_t k = 0; k < members.size(); ++k) {
    if (members[k].kind != "structref") continue;
    const std::string& path = members[k].path;
    std::string shape;
    for (std::size_t i = 0, depth = 0; i < path.size(); ++i) {
      depth += path[i] == '(';
      if (!depth) shape += path[i];
      depth -= path[i] == ')';
    }
    if (!shapes.insert(shape).second) continue;
    const std::string& type = members[k].type;
    found.refs.push_back({path, type});
    // The structure's members follow its reference's line, one level in.
    for (std::size_t j = k + 1; j < members.size() && members[j].path.starts_with(path + "."); ++j) {
      const std::string name = members[j].path.substr(path.size() + 1);
      if (found.member.count(type) || name.starts_with("VQ_") || name.find('.') != std::string::npos) continue;
      if (members[j].type == "VQ_INTEGERPARAMETER" || members[j].type == "VQ_INTEGERSET") found.member[type] = {name, {"2", "3"}};
      else if (members[j].type == "VQ_STRINGSET") found.member[type] = {name, {"L1", "L2"}};
    }
  }
  return found;
}

// Every exported container, each with the arguments that make it (BaseOf, else two components)
// and its text document; those that neither makes are left out.
std::vector<std::tuple<std::string, Args, Result>> MadeContainers() {
  const Result listed = RunDriver({"--library", TARVOS_LIBRARY, "list"});
  EXPECT_EQ(listed.status, 0) << listed.err;
  std::vector<std::tuple<std::string, Args, Result>> out;
  for (std::size_t at = 0, nl; (nl = listed.out.find('\n', at)) != std::string::npos; at = nl + 1) {
    const std::string c = listed.out.substr(at, nl - at);
    Args base = BaseOf(c);
    Result made = RunDriver(Join({"--library", TARVOS_LIBRARY, "run", c}, base));
    if (made.status != 0) {
      base = {"--components", "A,B"};
      made = RunDriver(Join({"--library", TARVOS_LIBRARY, "run", c}, base));
    }
    if (made.status == 0) out.emplace_back(c, base, made);
  }
  return out;
}

// The check that found the order mattering, over every structure reference path of every
// container: a member set through the path and the path renamed, the same beside the holder's
// (or another reference's) member, and two references given one name.
TEST(DriverOrder, EveryStructureReferencePathTakesItsFlagsInAnyOrder) {
  std::set<std::string> types;
  bool held = false;
  for (const auto& [c, base, made] : MadeContainers()) {
    const auto [refs, member] = ReferencesOf(made.out);
    for (const Reference& ref : refs) {
      types.insert(ref.type);
      held |= ref.path.find('.') != std::string::npos;
      const std::string name = ref.type.find("CHEMISTRY") != std::string::npos ? "Chemistry.Q" : "Q";
      const Reference* other = nullptr;
      for (const Reference& o : refs)
        if (o.type == ref.type && o.path != ref.path && !other) other = &o;
      std::vector<Args> sets;
      const auto m = member.find(ref.type);
      if (m != member.end()) {
        // Beside another reference's member where there is one: the set and the rename in every
        // order still, and the member that must not be claimed twice.
        const std::string set = ref.path + "." + m->second.first + "=" + m->second.second[0];
        if (other) sets.push_back({set, ref.path + "=" + name, other->path + "." + m->second.first + "=" + m->second.second[1]});
        else sets.push_back({set, ref.path + "=" + name});
      }
      if (other) sets.push_back({ref.path + "=" + name, other->path + "=" + name});
      for (const Args& flags : sets) {
        SCOPED_TRACE(c + Label(flags));
        InEveryOrder(c, base, flags, kSweepEveryOrder);
      }
    }
  }
  // The sweep reached every class of structure the library names, through sub-models too.
  for (const char* type : {"VQ_CHEMISTRY", "VQ_ZNGLOBAL", "VQ_FRGLOBAL", "VQ_FRGLOBAL2", "VQ_QGTRXNCFG", "VQ_QGTRXNBASECFG"})
    EXPECT_TRUE(types.count("VQ_GLOBALSTRUCTUREREFNAME<" + std::string(type) + ">")) << type;
  EXPECT_TRUE(held);
}

// One flag, one record, over every structure reference path of every container: a member set
// through the path shows once among the user's records, at the path given, wherever the structure
// shows and whichever reference it shows beneath.
TEST(DriverOrder, EveryStructureReferencePathGivesOneRecordAtThePathGiven) {
  std::size_t paths = 0, elsewhere = 0;
  for (const auto& [c, base, made] : MadeContainers()) {
    const auto [refs, member] = ReferencesOf(made.out);
    const std::vector<Member> members = MembersOf(made.out);
    std::vector<Args> runs;
    std::vector<std::string> wanted;
    for (const Reference& ref : refs) {
      const auto m = member.find(ref.type);
      if (m == member.end()) continue;
      const std::string path = ref.path + "." + m->second.first;
      runs.push_back(Join(Join({"--library", TARVOS_LIBRARY, "run", c}, base), {"--set", path + "=" + m->second.second[0]}));
      wanted.push_back(path);
      // The structure shows beneath another reference, whose path the record took before.
      elsewhere += std::none_of(members.begin(), members.end(), [&](const Member& x) { return x.path == path; });
    }
    const std::vector<Result> results = RunAll(runs);
    for (std::size_t k = 0; k < results.size(); ++k) {
      const Result& r = results[k];
      const std::string& path = wanted[k];
      const std::string name = path.substr(path.rfind('.') + 1);
      SCOPED_TRACE(c + " --set " + path);
      if (r.status != 0) continue;  // a value this container refuses: the order sweep sees its line
      std::vector<std::string> records;  // the user's records of a member of that name
      for (std::size_t at = 0, nl; (nl = r.out.find('\n', at)) != std::string::npos; at = nl + 1) {
        const std::string line = r.out.substr(at, nl - at);
        const std::size_t assign = line.find(" := ");
        if (line.starts_with("  (user): 0  ") && assign != std::string::npos &&
            (line.substr(0, assign).ends_with("." + name) || line.substr(0, assign).ends_with("  " + name)))
          records.push_back(line.substr(13, assign - 13));
      }
      EXPECT_EQ(records, std::vector<std::string>{path});
      ++paths;
    }
  }
  // Sub-models' references that show no structure of their own were among them.
  EXPECT_GT(paths, 20u);
  EXPECT_GT(elsewhere, 5u);
}

// Many short runs share the cores the test process may use: never more of them at once than
// those, each result in the place of its run.
TEST(DriverRuns, AreAtMostAsManyAtOnceAsTheProcessesCores) {
  for (const std::size_t limit : {1u, 2u, 5u, 8u}) {
    SCOPED_TRACE(limit);
    std::size_t running = 0, most = 0;
    const std::vector<std::size_t> out = driver_support::InWindow(
        5, limit,
        [&](std::size_t i) {
          most = std::max(most, ++running);
          return i;
        },
        [&](std::size_t i) {
          --running;
          return 10 * i;
        });
    EXPECT_EQ(most, std::min<std::size_t>(limit, 5));
    EXPECT_EQ(running, 0u);
    EXPECT_EQ(out, (std::vector<std::size_t>{0, 10, 20, 30, 40}));
  }
  // The cores are those of the process's affinity, not the machine's: one when it is given one.
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &all)) {
      CPU_SET(cpu, &one);
      break;
    }
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const std::size_t cores = driver_support::UsableCores();
  const std::vector<Result> runs = RunAll({{"list"}, {"--version"}, {"run", "NOSUCH"}});
  ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
  EXPECT_EQ(cores, 1u);
  EXPECT_EQ(driver_support::UsableCores(), static_cast<std::size_t>(CPU_COUNT(&all)));
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].out, RunDriver({"list"}).out);
  EXPECT_EQ(runs[1].out.rfind("tarvos, the driver", 0), 0u) << runs[1].out;
  EXPECT_EQ(runs[2].status, 2) << runs[2].err;
}

}  // namespace driver_order_test
}  // namespace
