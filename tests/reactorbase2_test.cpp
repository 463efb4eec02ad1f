// The general reactor vessel: its registration over the mixer's, its reactor-type option, copying
// and the factory; its assignments over the options, heat streams, chemistry, solids and feeds, in
// one table; the electrolyte sub-models that appear a round late; its list functions on small
// fixtures; and the driver with named component lists.
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "models/reactor/reactorbase2/reactorbase2.h"
#include "relief_cases.h"

extern "C" VQ_Container* REACTORBASE2Factory();

namespace {
namespace reactorbase2_test {

class ReactorBase2 : public LeakGuarded {};
using R = VQ_REACTORBASE2;
using Texts = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;
constexpr double kLowest = -std::numeric_limits<double>::max();

const char* const kPropertyArrays[] = {"PSOLI", "PVAPI",  "PLIQI",    "PELIQI",  "PLIQWI",  "PFLASH2I",
                                       "PEFLASH2I", "PFLASH3I", "PFLASH2WI", "PSOL", "PVAP", "PLIQ",
                                       "PELIQ", "PLIQW", "PFLASH2", "PEFLASH2", "PFLASH3", "PFLASH2W"};

// A vessel over components A and B as the user sets it up: feeds F1.. on IN_F, other ports to
// connect, the component list's chemistry options, and the simulation's lists NC1 = {COAL} and
// CI1 = {SAND} unless it has none.
struct Setup {
  Pairs sets;
  int feeds = 0;
  Texts connect = {};
  Pairs listOptions = {};
  bool namedLists = true;
};

RunOptions With(const Setup& s) {
  RunOptions o = Options(s.sets, {"A", "B"});
  for (int k = 1; k <= s.feeds; ++k) o.connections.push_back("IN_F(F" + std::to_string(k) + ")");
  o.connections.insert(o.connections.end(), s.connect.begin(), s.connect.end());
  o.componentOptions = s.listOptions;
  if (s.namedLists) o.componentLists = {{"NC1", {"COAL"}}, {"CI1", {"SAND"}}};
  return o;
}

Texts Names(const VQ_Container& c) {
  Texts out;
  for (const VQ_Type* t : c.Properties()) out.push_back(t->Name());
  return out;
}

// What the host's rounds leave: the vessel's own records of the last round in [first, last] (the
// mixer's statements carry the first argument less one), the property sub-model arrays that hold
// their element, and the problems met.
struct Outcome {
  Texts records, holding, problems;
};
Outcome RunRecorded(const Setup& s, int first, int last) {
  vq_runtime::RegisterStructure("Chemistry.C1", *new VQ_CHEMISTRY(true));
  Outcome out;
  vq_runtime::SetLogging(true);
  {
    Hosted<R> h(REACTORBASE2Factory(), With(s));
    for (const auto& r : vq_runtime::Log())
      if (r.model.empty() && r.a == 1 && r.n >= first && r.n <= last) out.records.push_back(RecordText(r));
    for (const char* name : kPropertyArrays)
      if (static_cast<const VQ_Matrix*>(h->Child(name))->Size() > 0) out.holding.push_back(name);
    out.problems = h.Problems();
  }
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
  return out;
}

// The registration positions of the vessel's own members, counted from 1 after the mixer's nine,
// each hidden index set right before its array.
TEST_F(ReactorBase2, RegistersItsMembersAfterTheMixersWithEachIndexSetBeforeItsArray) {
  FactoryMade<R, REACTORBASE2Factory> made;
  const R& m = *made;
  const Texts names = Names(m);
  ASSERT_EQ(names.size(), 295u);
  EXPECT_EQ(Texts(names.begin(), names.begin() + 9),
            (Texts{"EPS", "GLOBALPDRIVEN", "NC", "PDRIVEN", "FIN", "ZIN", "HIN", "PIN", "IN_F"}));
  const std::pair<int, const char*> positions[] = {
      {1, "CAUSR1COMPS"},   {7, "CAUSRATTS"},      {12, "DEL_PL"},        {14, "DELTA_T"},
      {23, "P_MAX"},        {25, "PI"},            {36, "UCF18"},         {37, "UCF6"},
      {40, "V_HEEL"},       {41, "TIMESCALER"},    {45, "RTYPE"},         {158, "OUT_P"},
      {163, "OUTPUTSIGNAL2"}, {190, "CHEMISTRYNAME"}, {191, "VQ_PSOLI_SET1"}, {192, "PSOLI"},
      {225, "VQ_PFLASH2W_SET1"}, {226, "PFLASH2W"}, {227, "STREAMCLASS"}, {237, "VQ_PSD_NCOUT_SET1"},
      {238, "PSD_NCOUT"},   {248, "VQ_PSD_CIOUT_SET1"}, {249, "PSD_CIOUT"}, {268, "VQ_WM_NC_SET1"},
      {269, "WM_NC"},       {275, "VQ_WM_CI_SET1"}, {276, "WM_CI"},       {286, "MCAUSRE"}};
  for (const auto& [at, name] : positions) EXPECT_EQ(names[8 + static_cast<std::size_t>(at)], name) << at;
  int sets = 0;
  for (std::size_t k = 0; k + 1 < names.size(); ++k) {
    const std::string& n = names[k];
    if (n.rfind("VQ_", 0) != 0 || n.size() < 9 || n.substr(n.size() - 5) != "_SET1") continue;
    ++sets;
    EXPECT_EQ(names[k + 1], n.substr(3, n.size() - 8)) << n;
  }
  EXPECT_EQ(sets, 22);
  // Handles through their own registration; the structure reference through its.
  EXPECT_EQ(m.Child("KTC")->RegisteredBy(), VQ_RegistrationForm::Global);
  EXPECT_EQ(m.Child("GLOBALSTREAMCLASS")->RegisteredBy(), VQ_RegistrationForm::Global);
  EXPECT_EQ(m.Child("CHEMISTRYNAME")->RegisteredBy(), VQ_RegistrationForm::StructureRef);
  EXPECT_EQ(m.Child("NCSOLIDS")->RegisteredBy(), VQ_RegistrationForm::Type);
  struct Port {
    const char* name;
    VQ_Direction direction;
    int kind;  // -1: not exported
  };
  for (const Port& p : {Port{"IN_F", VQ_DIR_INLET, 1}, Port{"OUT_P", VQ_DIR_OUTLET, 1}, Port{"OUT_WD", VQ_DIR_OUTLET, 0},
                        Port{"IN_HS", VQ_DIR_INLET, 2}, Port{"OUT_HS", VQ_DIR_OUTLET, 2},
                        Port{"INPUTSIGNAL2", VQ_DIR_INLET, -1}, Port{"OUTPUTSIGNAL2", VQ_DIR_OUTLET, -1}}) {
    SCOPED_TRACE(p.name);
    const VQ_Type* t = m.Child(p.name);
    EXPECT_EQ(t->Direction(), p.direction);
    EXPECT_EQ(t->IsToBeExported(), p.kind >= 0);
    if (p.kind >= 0) {
      EXPECT_EQ(t->PortKind(), p.kind);
    }
  }
  EXPECT_EQ(m.Child("NS")->Direction(), VQ_DIR_NONE);
  const std::pair<const char*, const char*> descriptions[] = {
      {"QHT", "Heat transfered from condensing/evaporating medium"}, {"H", "Total molar enthalpy"},
      {"IN_HS", "Heat stream(Optional; any number)"}, {"NCSOLIDS", "Componentlist name of NC substream"},
      {"MCAUSRE", "User attribute holdup"}, {"GLOBALTIMESCALER", "Seconds per model time unit"},
      {"ZTANK", nullptr}, {"PSOLI", nullptr}, {"VQ_PSOLI_SET1", nullptr}, {"CAUSRATTS", nullptr}};
  for (const auto& [name, text] : descriptions) {
    const char* got = m.Child(name)->Description();
    if (!text) {
      EXPECT_EQ(got, nullptr) << name;
    } else {
      EXPECT_STREQ(got, text) << name;
    }
  }
  EXPECT_STREQ(m.VQ_DefaultDESCRIPTION(), "Model REACTORBASE2\tV8.8");
  EXPECT_STREQ(R::VQ_ContainerId(), "Model REACTORBASE2\tV8.8");
  R& v = *made;
  EXPECT_TRUE(v.ContainerDerivesFrom("model reactorbase2\tv8.8"));
  EXPECT_TRUE(v.ContainerDerivesFrom("Model INLETMIXERFWD\tV8.8"));
  EXPECT_TRUE(v.ContainerDerivesFrom("Model GENERICMODEL"));
  EXPECT_FALSE(v.ContainerDerivesFrom("Model REACTORBASE2"));
  EXPECT_FALSE(v.ContainerDerivesFrom("Model REACTORBASE2\\tV8.8"));
  // A vessel made without its flag holds every member and registers none until Construct.
  R* bare = new R(false);
  EXPECT_TRUE(bare->Properties().empty());
  bare->Construct();
  EXPECT_EQ(Names(*bare), names);
  delete bare;
}

// RTYPE reads "Instantaneous" until someone sets it, its valid list is CSTR, Instantaneous and PFR
// in that order, and both answers are built once for every vessel.
TEST_F(ReactorBase2, TheReactorTypeOptionHasItsThreeValuesAndItsDefault) {
  FactoryMade<R, REACTORBASE2Factory> a, b;
  EXPECT_STREQ((*a).RTYPE.v(), "Instantaneous");
  EXPECT_EQ((*a).RTYPE.VQ_DefaultVALID()->set().Texts(), (Texts{"CSTR", "Instantaneous", "PFR"}));
  EXPECT_EQ((*a).RTYPE.VQ_DefaultVALID(), (*b).RTYPE.VQ_DefaultVALID());
  EXPECT_EQ((*a).RTYPE.VQ_DefaultVALUE(), (*b).RTYPE.VQ_DefaultVALUE());
  EXPECT_EQ(&*(*a).RTYPE, &(*a).RTYPE);
  vq_runtime::VQ_UserAssignment user;
  for (const char* text : {"pfr", "CSTR"}) {
    VQ_Value value(text, 0u);
    EXPECT_EQ((*a).RTYPE.Assign(&value), VQ_ASSIGN_OK) << text;
  }
  VQ_Value plug("Plug", 0u);
  EXPECT_EQ((*a).RTYPE.Assign(&plug), VQ_ASSIGN_BADVALUE);
  EXPECT_STREQ((*a).RTYPE.v(), "CSTR");
}

// The factory gives null when the allocator has no block, and builds nothing.
TEST_F(ReactorBase2, TheFactoryGivesNullWithoutMemory) {
  vq_alloc::FailAllocationAfter(1);
  VQ_Container* made = REACTORBASE2Factory();
  vq_alloc::FailAllocationAfter(0);
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(vq_alloc::LiveBlocks(), m_live);
}

// A copy takes the values, the options, the sets and both classes' bookkeeping integers, not the
// source's identity.
TEST_F(ReactorBase2, ACopyTakesTheValuesAndTheBookkeeping) {
  Hosted<R> h(REACTORBASE2Factory(), With({{{"RTYPE", "PFR"}, {"VALIDPHASES", "Liquid-Only"}, {"T", "80"}}, 2}));
  ASSERT_EQ(h.Problems(), Texts{});
  const R& source = *h;
  ASSERT_GT(source.VQ_INLETMIXERFWD::LocalEqnCount(), 0);
  FactoryMade<R, REACTORBASE2Factory> made;
  R& copy = *made;
  copy = source;
  EXPECT_STREQ(copy.RTYPE.v(), "PFR");
  EXPECT_DOUBLE_EQ(copy.T.v(), 80.0);
  EXPECT_EQ(copy.NS.v(), 2);
  EXPECT_EQ(copy.VQ_PLIQI_SET1.v().Display(), "1");
  EXPECT_EQ(copy.P.SPEC().v(), (*h).P.SPEC().v());
  EXPECT_EQ(copy.GroupBase(), source.GroupBase());
  EXPECT_EQ(copy.LocalEqnCount(), source.LocalEqnCount());
  EXPECT_EQ(copy.LocalNZCount(), source.LocalNZCount());
  EXPECT_EQ(copy.VQ_INLETMIXERFWD::GroupBase(), source.VQ_INLETMIXERFWD::GroupBase());
  EXPECT_EQ(copy.VQ_INLETMIXERFWD::LocalEqnCount(), source.VQ_INLETMIXERFWD::LocalEqnCount());
  EXPECT_EQ(copy.T.Owner(), &copy);
  EXPECT_EQ(Names(copy), Names(source));
}

// One case of the assignments: the setup, the statements watched, the vessel's records of them in
// the last round (a loop's records each), and the property sub-models that hold their element.
struct AssignCase {
  const char* label;
  Setup setup;
  int first, last;
  Texts records;
  Texts holding;
};

const Pairs kChemistry = {{"CHEMISTRY", "C1"}, {"TRUE-COMP", "Yes"}};
const Texts kTrue = {"140 TRUECOMPS=Yes", "141 MC(A).SPEC=Free", "141 MC(B).SPEC=Free", "142 E.SPEC=Free"};
const Texts kApparent = {"144 TRUECOMPS=No", "145 T.SPEC=Free", "146 E.SPEC=Initial"};
const Texts kEmptyProduct = {"183 OUT_P.NCSOLIDS=", "184 OUT_P.NCSOLID=",  "185 OUT_P.CISOLIDS=",
                             "186 OUT_P.CISOLID=",  "187 OUT_P.PSDNC=0", "188 OUT_P.PSDCI=0"};

const AssignCase kAssignCases[] = {
    // The pressure, or its drop, by reactor type and phases.
    {"instantaneous", {{}}, 117, 120, {"117 P.SPEC=Fixed"}, {"PFLASH2"}},
    {"stirred liquid", {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-Only"}}}, 117, 120, {"118 P.SPEC=Fixed"}, {"PLIQ"}},
    {"stirred solid, driven",
     {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Solid-Only"}, {"GLOBALPDRIVEN", "true"}}},
     117, 120, {"118 P.SPEC=Fixed", "119 P_DROPR.SPEC=Fixed"}, {"PSOL"}},
    {"stirred free water", {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-FreeWater"}}}, 117, 120,
     {"118 P.SPEC=Fixed"}, {"PLIQW"}},
    {"stirred vapour-liquid", {{{"RTYPE", "CSTR"}}}, 117, 120, {}, {"PFLASH2"}},
    {"stirred three phases, driven, lower case",
     {{{"RTYPE", "cstr"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"GLOBALPDRIVEN", "true"}}},
     117, 120, {"119 P_DROPR.SPEC=Fixed"}, {"PFLASH3"}},
    {"plug flow vapour", {{{"RTYPE", "PFR"}, {"VALIDPHASES", "Vapor-Only"}}}, 117, 120,
     {"120 P_DROPR.SPEC=Fixed"}, {"PVAP"}},
    {"plug flow vapour-free water", {{{"RTYPE", "PFR"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}}, 117, 120,
     {"120 P_DROPR.SPEC=Fixed"}, {"PFLASH2W"}},
    {"phases no model takes", {{{"VALIDPHASES", "Liquid-Liquid"}}}, 117, 120, {"117 P.SPEC=Fixed"}, {}},
    // The duty by the heat option and the heat streams.
    {"constant duty", {{}}, 157, 159, {"158 QR.SPEC=Fixed"}, {"PFLASH2"}},
    {"constant duty, heat in", {{}, 0, {"IN_HS(H1)"}}, 157, 159, {"157 QR.SPEC=Free"}, {"PFLASH2"}},
    {"constant duty, heat in and out", {{}, 0, {"IN_HS(H1)", "OUT_HS"}}, 157, 159, {"158 QR.SPEC=Fixed"}, {"PFLASH2"}},
    {"constant duty, heat out", {{}, 0, {"OUT_HS"}}, 157, 159, {"158 QR.SPEC=Fixed"}, {"PFLASH2"}},
    {"dynamic medium", {{{"HEATOPT", "Dynamic"}}}, 157, 159, {"159 TMED_OUT.SPEC=Initial"}, {"PFLASH2"}},
    {"LMTD, heat in", {{{"HEATOPT", "LMTD"}}, 0, {"IN_HS(H1)"}}, 157, 159, {}, {"PFLASH2"}},
    {"evaporating", {{{"HEATOPT", "Evaporating"}}}, 157, 159, {}, {"PFLASH2"}},
    // True components by the list's chemistry and the phases, and the electrolyte sub-models' settings.
    {"true components, stirred",
     {{{"RTYPE", "CSTR"}}, 0, {}, kChemistry},
     140, 156,
     Join({kTrue, {"143 T.SPEC=Initial", "155 PEFLASH2(1).VALIDPHASES=Vapor-Liquid",
                   "156 PEFLASH2(1).CHEMISTRYNAME=Chemistry.C1"}}),
     {"PEFLASH2"}},
    {"true components, plug flow liquid of two feeds",
     {{{"RTYPE", "PFR"}, {"VALIDPHASES", "Liquid-Only"}}, 2, {}, kChemistry},
     140, 156,
     Join({kTrue, {"147 PELIQI(1).VALIDPHASES=Liquid-Only", "148 PELIQI(1).CHEMISTRYNAME=Chemistry.C1",
                   "149 PELIQI(1).TRUECOMPS=Yes", "153 PELIQ(1).VALIDPHASES=Liquid-Only",
                   "154 PELIQ(1).CHEMISTRYNAME=Chemistry.C1"}}),
     {"PELIQI", "PELIQ"}},
    {"true components, plug flow liquid of one feed",
     {{{"RTYPE", "PFR"}, {"VALIDPHASES", "Liquid-Only"}}, 1, {}, kChemistry},
     140, 156,
     Join({kTrue, {"153 PELIQ(1).VALIDPHASES=Liquid-Only", "154 PELIQ(1).CHEMISTRYNAME=Chemistry.C1"}}),
     {"PELIQ"}},
    {"no chemistry", {{}, 0, {}, {{"TRUE-COMP", "Yes"}}}, 140, 156, kApparent, {"PFLASH2"}},
    {"chemistry <none>", {{}, 0, {}, {{"CHEMISTRY", "<none>"}, {"TRUE-COMP", "Yes"}}}, 140, 156, kApparent, {"PFLASH2"}},
    {"apparent components", {{}, 0, {}, {{"CHEMISTRY", "C1"}, {"TRUE-COMP", "No"}}}, 140, 156, kApparent, {"PFLASH2"}},
    {"three phases", {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, 0, {}, kChemistry}, 140, 156, kApparent, {"PFLASH3"}},
    // The solid substreams by the stream class, handed to the feeds that carry them and the product.
    {"no solids", {{{"GLOBALSTREAMCLASS", "MIXCINC"}}}, 169, 212, {}, {"PFLASH2"}},
    {"solids, conventional class", {{{"SOLIDSPRESENT", "Yes"}}}, 169, 212, kEmptyProduct, {"PFLASH2"}},
    {"NC solids, instantaneous, the block's attributes",
     {{{"SOLIDSPRESENT", "Yes"}, {"GLOBALSTREAMCLASS", "MIXNC"}, {"NC_IN_FEED(F1)", "Yes"}, {"PROXANALCOMPS", "COAL"},
       {"ULTANALCOMPS", "COAL"}, {"SULFANALCOMPS", "COAL"}, {"BLKNCATTR", "COAL"}, {"ULTANALATTS", "CARBON"},
       {"SULFANALATTS", "PYRITIC"}},
      1},
     169, 212,
     {"169 NCSOLIDS=NC1", "170 NCSOLID=1", "177 IN_F.CONNECTION(F1).NCSOLIDS=NC1", "178 IN_F.CONNECTION(F1).NCSOLID=1",
      "179 IN_F.CONNECTION(F1).PSDNC=0", "183 OUT_P.NCSOLIDS=NC1", "184 OUT_P.NCSOLID=1", "185 OUT_P.CISOLIDS=",
      "186 OUT_P.CISOLID=", "187 OUT_P.PSDNC=0", "188 OUT_P.PSDCI=0", "189 OUT_P.PROXANAL(1,COAL,ASH).SPEC=Fixed",
      "189 OUT_P.PROXANAL(1,COAL,FC).SPEC=Fixed", "189 OUT_P.PROXANAL(1,COAL,MOISTURE).SPEC=Fixed",
      "189 OUT_P.PROXANAL(1,COAL,VM).SPEC=Fixed", "190 OUT_P.ULTANAL(1,COAL,CARBON).SPEC=Fixed",
      "191 OUT_P.SULFANAL(1,COAL,PYRITIC).SPEC=Fixed"},
     {"PFLASH2"}},
    {"NC and CI solids with distributions, stirred",
     {{{"SOLIDSPRESENT", "Yes"}, {"GLOBALSTREAMCLASS", "MCINCPSD"}, {"RTYPE", "CSTR"}, {"NC_IN_FEED(F1)", "Yes"},
       {"CI_IN_FEED(F1)", "Yes"}, {"NINTERVALSNC", "2"}, {"NINTERVALSCI", "1"}, {"CAUSR1COMPS", "SAND"},
       {"CAUSRATTS", "ELEM1"}},
      1},
     169, 212,
     {"169 NCSOLIDS=NC1", "170 NCSOLID=1", "171 CISOLIDS=CI1", "172 CISOLID=1", "173 PSDCI=1", "174 PSDNC=1",
      "177 IN_F.CONNECTION(F1).NCSOLIDS=NC1", "178 IN_F.CONNECTION(F1).NCSOLID=1", "179 IN_F.CONNECTION(F1).PSDNC=1",
      "180 IN_F.CONNECTION(F1).CISOLIDS=CI1", "181 IN_F.CONNECTION(F1).CISOLID=1", "182 IN_F.CONNECTION(F1).PSDCI=1",
      "183 OUT_P.NCSOLIDS=NC1", "184 OUT_P.NCSOLID=1", "185 OUT_P.CISOLIDS=CI1", "186 OUT_P.CISOLID=1",
      "187 OUT_P.PSDNC=1", "188 OUT_P.PSDCI=1", "192 M_NC(COAL).SPEC=Initial", "193 WM_NC(1).SPEC=Initial",
      "193 WM_NC(2).SPEC=Initial", "201 M_CI(SAND).SPEC=Initial", "202 WM_CI(1).SPEC=Initial",
      "203 MCAUSR1(SAND,ELEM1).SPEC=Initial"},
     {"PFLASH2"}},
    {"CI solids only, stirred",
     {{{"SOLIDSPRESENT", "Yes"}, {"GLOBALSTREAMCLASS", "MIXCISLD"}, {"RTYPE", "CSTR"}, {"CI_IN_FEED(F1)", "Yes"},
       {"NINTERVALSCI", "1"}},
      1},
     169, 212,
     {"171 CISOLIDS=CI1", "172 CISOLID=1", "180 IN_F.CONNECTION(F1).CISOLIDS=CI1", "181 IN_F.CONNECTION(F1).CISOLID=1",
      "182 IN_F.CONNECTION(F1).PSDCI=0", "183 OUT_P.NCSOLIDS=", "184 OUT_P.NCSOLID=", "185 OUT_P.CISOLIDS=CI1",
      "186 OUT_P.CISOLID=1", "187 OUT_P.PSDNC=0", "188 OUT_P.PSDCI=0", "201 M_CI(SAND).SPEC=Initial",
      "202 WM_CI(1).SPEC=Initial"},
     {"PFLASH2"}},
    {"NC distribution without the NC list",
     {{{"SOLIDSPRESENT", "Yes"}, {"GLOBALSTREAMCLASS", "MIXNCPSD"}, {"RTYPE", "PFR"}}, 0, {}, {}, false},
     169, 212,
     {"169 NCSOLIDS=NC1", "176 PSDNC=1", "183 OUT_P.NCSOLIDS=NC1", "184 OUT_P.NCSOLID=", "185 OUT_P.CISOLIDS=",
      "186 OUT_P.CISOLID=", "187 OUT_P.PSDNC=1", "188 OUT_P.PSDCI=0"},
     {"PFLASH2"}},
    {"CI distribution, instantaneous",
     {{{"SOLIDSPRESENT", "Yes"}, {"GLOBALSTREAMCLASS", "MIXCIPSD"}}},
     169, 212,
     {"171 CISOLIDS=CI1", "172 CISOLID=1", "175 PSDCI=1", "183 OUT_P.NCSOLIDS=", "184 OUT_P.NCSOLID=",
      "185 OUT_P.CISOLIDS=CI1", "186 OUT_P.CISOLID=1", "187 OUT_P.PSDNC=0", "188 OUT_P.PSDCI=1"},
     {"PFLASH2"}},
    // The feeds: their number, the solids flags and the unions, and the inlet sub-models of a plug
    // flow of two feeds or more.
    {"plug flow, no feed", {{{"RTYPE", "PFR"}}}, 121, 131,
     {"121 NS=0", "122 VSOLID=0", "123 SOLIDSPRESENT=No", "124 SUM_NC=0", "125 SUM_CI=0", "130 NCCONS=", "131 CICONS="},
     {"PFLASH2"}},
    {"plug flow, one feed", {{{"RTYPE", "PFR"}}, 1}, 121, 131,
     {"121 NS=1", "122 VSOLID=0", "123 SOLIDSPRESENT=No", "124 SUM_NC=0", "125 SUM_CI=0", "126 NC_IN_FEED(F1)=No",
      "127 CI_IN_FEED(F1)=No", "130 NCCONS=", "131 CICONS="},
     {"PFLASH2"}},
    {"plug flow, two feeds", {{{"RTYPE", "PFR"}}, 2}, 121, 121, {"121 NS=2"}, {"PFLASH2I", "PFLASH2"}},
    {"plug flow, three feeds with solids",
     {{{"RTYPE", "PFR"}, {"NC_IN_FEED(F2)", "Yes"}, {"CI_IN_FEED(F3)", "Yes"}}, 3},
     121, 131,
     {"121 NS=3", "122 VSOLID=0", "123 SOLIDSPRESENT=No", "124 SUM_NC=0", "125 SUM_CI=0", "126 NC_IN_FEED(F1)=No",
      "126 NC_IN_FEED(F2)=No refused", "126 NC_IN_FEED(F3)=No", "127 CI_IN_FEED(F1)=No", "127 CI_IN_FEED(F2)=No",
      "127 CI_IN_FEED(F3)=No refused", "128 NCARRAY(F2)=F2", "129 CIARRAY(F3)=F3", "130 NCCONS=F2",
      "131 CICONS=F3"},
     {"PFLASH2I", "PFLASH2"}},
    {"stirred, three feeds", {{{"RTYPE", "CSTR"}}, 3}, 121, 121, {"121 NS=3"}, {"PFLASH2"}},
    {"plug flow solid, two feeds", {{{"RTYPE", "PFR"}, {"VALIDPHASES", "Solid-Only"}}, 2}, 121, 121, {"121 NS=2"},
     {"PSOLI", "PSOL"}},
};

TEST_F(ReactorBase2, AssignmentsFollowTheOptionsTheHeatStreamsTheChemistryTheSolidsAndTheFeeds) {
  for (const AssignCase& c : kAssignCases) {
    SCOPED_TRACE(c.label);
    const Outcome o = RunRecorded(c.setup, c.first, c.last);
    EXPECT_EQ(o.problems, Texts{});
    EXPECT_EQ(o.records, c.records);
    EXPECT_EQ(o.holding, c.holding);
  }
}

// Statements 147 to 156 reach the electrolyte sub-models in the round in which NS and TRUECOMPS
// choose them, before the second pass made them: the runtime refuses and records the writes to an
// inlet one that the first pass could not see (no feed counted yet), and the next round sets them.
TEST_F(ReactorBase2, TheElectrolyteSubModelsTakeTheirSettingsTheRoundAfterTheyAppear) {
  vq_runtime::RegisterStructure("Chemistry.C1", *new VQ_CHEMISTRY(true));
  FactoryMade<R, REACTORBASE2Factory> made;
  R& m = *made;
  m.IN_F.Connect("F1");
  m.IN_F.Connect("F2");
  Prepare(m, {{{"RTYPE", "PFR"}, {"VALIDPHASES", "Liquid-Only"}}, {"A", "B"}, {{"CHEMISTRY", "C1\""}, {"TRUE-COMP", "Yes\""}}});
  const Texts late = {"147 PELIQI(1).VALIDPHASES=Liquid-Only", "148 PELIQI(1).CHEMISTRYNAME=Chemistry.C1",
                      "149 PELIQI(1).TRUECOMPS=Yes"};
  const Texts vessel = {"153 PELIQ(1).VALIDPHASES=Liquid-Only", "154 PELIQ(1).CHEMISTRYNAME=Chemistry.C1"};
  Texts refused;
  for (const std::string& r : late) refused.push_back(r + " refused");
  EXPECT_EQ(OwnRound(m, 147, 156), Join({refused, vessel}));
  EXPECT_EQ(m.PELIQI.Size(), 1);
  EXPECT_EQ(OwnRound(m, 147, 156), Join({late, vessel}));
  EXPECT_STREQ(m.PELIQI(1).VALIDPHASES.v(), "Liquid-Only");
  EXPECT_STREQ(m.PELIQI(1).TRUECOMPS.v(), "Yes");
  EXPECT_STREQ(m.PELIQI(1).CHEMISTRYNAME.v(), "Chemistry.C1");
  // Without true components the electrolyte sub-models go, and nothing reaches them.
  m.ComponentList().SetOption("CHEMISTRY", VQ_StrSetValue("<none>\""));
  EXPECT_EQ(OwnRound(m, 147, 156), Texts{});
  EXPECT_EQ(m.PELIQI.Size() + m.PELIQ.Size(), 0);
  EXPECT_EQ(m.PLIQI.Size() + m.PLIQ.Size(), 2);
}

// NCCONS and CICONS are the feeds that carry each kind, without the empty text of the others; the
// user's interval counts beat the vessel's own and size its distributions and holdups.
TEST_F(ReactorBase2, FeedsOfSolidsFormTheUnionsAndTheUsersIntervalsSizeTheArrays) {
  Hosted<R> h(REACTORBASE2Factory(),
              With({{{"NC_IN_FEED(F1)", "Yes"}, {"NC_IN_FEED(F3)", "Yes"}, {"NINTERVALSNC", "3"}}, 3}));
  ASSERT_EQ(h.Problems(), Texts{});
  R& m = *h;
  EXPECT_EQ(m.NCCONS.v().Texts(), (Texts{"F1", "F3"}));
  EXPECT_EQ(m.CICONS.v().SetSize(), 0);
  EXPECT_EQ(m.MWIN_CI.Size(), 0);
  EXPECT_EQ(m.WM_NC.Size(), 3);
  EXPECT_EQ(m.PSD_NCOUT.Size(), 3);
  EXPECT_EQ(m.WM_CI.Size(), 10);
  EXPECT_DOUBLE_EQ(m.WM_NC(3).Lower(), -1.0);
  // Each call empties the one value every vessel shares and unites the feeds' entries anew, the
  // empty entry of a feed without solids included.
  VQ_SetValue& first = m.UnionFn169049640();
  EXPECT_EQ(first.Texts(), (Texts{"F1", "", "F3"}));
  m.NCARRAY("F2").SetCurrentValue("F2");
  m.NCARRAY("F3").SetCurrentValue("");
  VQ_SetValue& second = m.UnionFn169049640();
  EXPECT_EQ(&second, &first);
  EXPECT_EQ(second.Texts(), (Texts{"F1", "F2", ""}));
  EXPECT_NE(&m.UnionFn169051080(), &first);
  EXPECT_EQ(m.UnionFn169051080().Texts(), (Texts{""}));
  FactoryMade<R, REACTORBASE2Factory> other;
  (*other).SetDims();
  EXPECT_EQ(&(*other).UnionFn169049640(), &first);
  EXPECT_EQ(first.SetSize(), 0);
}

// A vessel with two feeds of NC solids (the first of CI solids too) over the lists NC1 = {COAL}
// and CI1 = {SAND}, on which the lists are evaluated; the feeds' values are set below.
Setup SolidFeeds() {
  return {{{"SOLIDSPRESENT", "Yes"}, {"GLOBALSTREAMCLASS", "MCINCPSD"}, {"NC_IN_FEED(F1)", "Yes"},
           {"NC_IN_FEED(F2)", "Yes"}, {"CI_IN_FEED(F1)", "Yes"}, {"PROXANALCOMPS", "COAL"}, {"ULTANALCOMPS", "COAL"},
           {"SULFANALCOMPS", "COAL"}, {"GENANALCOMPS", "COAL"}, {"CAUSR1COMPS", "SAND"}, {"NINTERVALSNC", "2"}},
          2};
}

// An iterator standing on one member, as the loop of an equation does.
VQ_StringSetIter At(const char* member) {
  VQ_StringSetIter i(VQ_StrSetValue((std::string(member) + '"').c_str()));
  i.Next();
  return i;
}

void Set(VQ_REALVARIABLE& v, double x) { v.SetCurrentValue(x); }

// The lists on current values: from 0 over the feeds and substreams in their order, a product
// nested to the left with the moisture share and the factor 0.001 applied where the rows have them.
TEST_F(ReactorBase2, ListsOnCurrentValuesSumTheFeedsSolidsAsTheEquationsWriteThem) {
  Hosted<R> h(REACTORBASE2Factory(), With(SolidFeeds()));
  ASSERT_EQ(h.Problems(), Texts{});
  R& m = *h;
  VQ_QXPORT &f1 = m.IN_F.CONNECTION("F1"), &f2 = m.IN_F.CONNECTION("F2");
  ASSERT_EQ(f2.NCSOLID.v().Display(), "1");
  ASSERT_EQ(f2.CISOLID.v().Display(), "");
  Set(f1.FM_NC(1), 2.0);
  Set(f2.FM_NC(1), 3.0);
  Set(f1.ZM_NC(1, "COAL"), 0.5);
  Set(f2.ZM_NC(1, "COAL"), 0.25);
  Set(f1.HM_NC(1), 100.0);
  Set(f2.HM_NC(1), 200.0);
  Set(f1.PROXANAL(1, "COAL", "FC"), 40.0);
  Set(f1.PROXANAL(1, "COAL", "MOISTURE"), 10.0);
  Set(f2.PROXANAL(1, "COAL", "FC"), 20.0);
  Set(f2.PROXANAL(1, "COAL", "MOISTURE"), 50.0);
  Set(f1.ULTANAL(1, "COAL", "CARBON"), 70.0);
  Set(f2.ULTANAL(1, "COAL", "CARBON"), 60.0);
  Set(f1.GENANAL(1, "COAL", "ELEM2"), 4.0);
  Set(f2.GENANAL(1, "COAL", "ELEM2"), 8.0);
  Set(f1.PSD_NC(1, 2), 0.125);
  Set(f2.PSD_NC(1, 2), 0.5);
  Set(f1.F_CI(1), 4.0);
  Set(f1.Z_CI(1, "SAND"), 1.0);
  Set(f1.H_CI(1), -2.5);
  Set(f1.CAUSR1(1, "SAND", "ELEM3"), 0.5);
  Set(m.MWS_CI("SAND"), 60.0);
  Set(m.MWIN_CI("F1"), 30.0);
  Set(f1.PSD_CI(1, 1), 0.25);
  VQ_StringSetIter coal = At("COAL"), sand = At("SAND"), fc = At("FC"), carbon = At("CARBON"), elem2 = At("ELEM2"),
                   elem3 = At("ELEM3");
  VQ_IntegerSetIter k(VQ_IntSetValue(1, 2)), first(VQ_IntSetValue(1, 1));
  k.Next();
  k.Next();
  first.Next();
  EXPECT_EQ(m.Sigma244504112(), 5.0);                                   // 2 + 3
  EXPECT_EQ(m.Sigma244654584(coal), 1.75);                              // 2 * 0.5 + 3 * 0.25
  EXPECT_DOUBLE_EQ(m.Sigma244657864(coal), 47.5);                              // 1 * 10 + 0.75 * 50
  EXPECT_DOUBLE_EQ(m.Sigma244591344(coal, fc), 43.5);                          // 1 * (40 * 0.9) + 0.75 * (20 * 0.5)
  EXPECT_DOUBLE_EQ(m.Sigma244593384(coal, carbon), 1.0 * (70.0 * 0.9) + 0.75 * (60.0 * 0.5));
  EXPECT_EQ(m.Sigma244599304(coal, elem2), 10.0);                       // no moisture share: 4 + 6
  EXPECT_EQ(m.Sigma244655744(k), 1.75);                                 // 2 * 0.125 + 3 * 0.5
  EXPECT_EQ(m.Sigma244652784(), 800.0);                                 // 2 * 100 + 3 * 200
  EXPECT_DOUBLE_EQ(m.Sigma244626904(), 0.8);
  EXPECT_EQ(m.Sigma244949088(), 4.0);
  EXPECT_EQ(m.Sigma244613344(sand), 4.0);
  EXPECT_EQ(m.Sigma244612064(), -10.0);                                 // F1 only carries CI solids
  EXPECT_EQ(m.Sigma244617504(sand, elem3), 120.0);                      // (4 * 1) * (60 * 0.5)
  EXPECT_EQ(m.Sigma245063448(sand, elem3), 0.0);                        // the fourth user attribute is 0
  EXPECT_EQ(m.Sigma244615464(first), 30.0);                             // (4 * 30) * 0.25
  // The product's solids and the vessel's own, over its substream sets.
  Set(m.OUT_P.FM_NC(1), 6.0);
  Set(m.OUT_P.HM_NC(1), 50.0);
  Set(m.OUT_P.F_CI(1), 7.0);
  Set(m.OUT_P.H_CI(1), 3.0);
  Set(m.MW_CI(1), 2.0);
  Set(m.FM_NCIN(1), 4.0);
  Set(m.HM_NCDELAY(1), 250.0);
  EXPECT_DOUBLE_EQ(m.Sigma244628624(), 0.3);
  EXPECT_DOUBLE_EQ(m.Sigma244630384(), 1.0);
  EXPECT_EQ(m.Sigma244630504(), 21.0);
  EXPECT_EQ(m.Sigma244601864(), 14.0);
  EXPECT_EQ(m.Sigma244601944(), 2.0);
  EXPECT_EQ(m.Sigma244546032(), 50.0);
  EXPECT_EQ(m.Sigma244960736(), 6.0);
  // A product substream the vessel lacks is left out of the weighed product flow.
  m.OUT_P.CISOLID.SetMembers(VQ_IntSetValue(1, 2));
  Set(m.OUT_P.F_CI(2), 100.0);
  EXPECT_EQ(m.Sigma244601864(), 14.0);
  // The largest feed availability, or whether the feed at position n has availability x exactly.
  Set(f1.AV, 0.3);
  Set(f2.AV, 0.7);
  EXPECT_EQ(m.Max244530960(-1, 0.0), 0.7);
  EXPECT_EQ(m.Max244530960(0, 0.3), 1.0);
  EXPECT_EQ(m.Max244530960(1, 0.3), 0.0);
  EXPECT_EQ(m.Max244530960(2, 0.3), kLowest);
}

// The phases' availabilities: liquid at position 0, vapour at 1, and no position 2.
TEST_F(ReactorBase2, ThePhaseMaximumRunsOverLiquidThenVapour) {
  FactoryMade<R, REACTORBASE2Factory> made;
  R& m = *made;
  m.SetDims();
  AssignmentRound(m);
  Set(m.AV("Liquid"), 0.25);
  Set(m.AV("Solid"), 0.9);
  Set(m.AV("Vapor"), 0.75);
  const std::pair<int, double> asked[] = {{0, 0.25}, {0, 0.75}, {1, 0.25}, {1, 0.75}, {2, 0.25}, {-1, 0.0}};
  const double answers[] = {1.0, 0.0, 0.0, 1.0, kLowest, 0.75};
  for (std::size_t k = 0; k < std::size(asked); ++k)
    EXPECT_EQ(m.Max244536592(asked[k].first, asked[k].second), answers[k]) << asked[k].first << " " << asked[k].second;
}

// Over empty sets every sum is 0 and the maximum its start; the union is the cleared set.
TEST_F(ReactorBase2, ListsOverEmptySetsGiveZeroAndTheMostNegativeDouble) {
  FactoryMade<R, REACTORBASE2Factory> made;
  R& m = *made;
  m.SetDims();
  VQ_StringSetIter any = At("A");
  VQ_IntegerSetIter k(VQ_IntSetValue(1, 1));
  k.Next();
  const double sums[] = {m.Sigma244504112(), m.Sigma244514512(),     m.Sigma244520144(),     m.Sigma244532080(),
                         m.Sigma244546032(), m.Sigma244546160(),     m.Sigma244552720(),     m.Sigma244591344(any, any),
                         m.Sigma244601864(), m.Sigma244612064(),     m.Sigma244613344(any),  m.Sigma244615464(k),
                         m.Sigma244626904(), m.Sigma244628624(),     m.Sigma244935840(any),  m.Sigma244945984(),
                         m.Sigma244971552(), m.Sigma245075568(any, any)};
  for (double s : sums) EXPECT_EQ(s, 0.0);
  EXPECT_EQ(m.Max244530960(-1, 1.0), kLowest);
  EXPECT_EQ(m.Max244530960(0, kLowest), kLowest);
  EXPECT_EQ(m.UnionFn169049640().SetSize(), 0);
}

// A list that reaches a feed element that does not exist is an error naming it, not a stand-in's
// value: a name in NCCONS that is no connection, or a feed without substream 1.
TEST_F(ReactorBase2, ListsRefuseAnElementThatDoesNotExist) {
  Hosted<R> h(REACTORBASE2Factory(), With(SolidFeeds()));
  ASSERT_EQ(h.Problems(), Texts{});
  R& m = *h;
  auto message = [&](auto&& list) -> std::string {
    try {
      list();
    } catch (const std::out_of_range& e) {
      return e.what();
    }
    return "";
  };
  m.IN_F.CONNECTION("F2").NCSOLID.SetMembers(VQ_IntSetValue(2, 2));
  EXPECT_EQ(message([&] { m.Sigma244504112(); }), "IN_F.CONNECTION(F2).FM_NC(1): no such element");
  EXPECT_EQ(message([&] { m.Sigma244652784(); }), "");  // the nested sum takes F2's own substream 2
  m.NCCONS.SetMembers(VQ_StrSetValue("F1\"F9\""));
  EXPECT_EQ(message([&] { m.Sigma244504112(); }), "IN_F.CONNECTION(F9).FM_NC(1): no such element");
  m.CICONS.SetMembers(VQ_StrSetValue("F1\"F2\""));
  VQ_StringSetIter sand = At("SAND");
  EXPECT_EQ(message([&] { m.Sigma244613344(sand); }), "IN_F.CONNECTION(F2).F_CI(1): no such element");
}

// The driver runs the vessel alone and with its solids from named component lists; it refuses a
// list it cannot take, a list member no list names, a stream class outside the simulation's, and
// interval counts too large to hold.
TEST_F(ReactorBase2, TheDriverRunsTheVesselWithNamedComponentLists) {
  const DriverRun alone = Driver("REACTORBASE2 --json");
  ASSERT_EQ(alone.status, 0) << alone.err;
  EXPECT_EQ(nlohmann::json::parse(alone.out)["identity"], "Model REACTORBASE2\tV8.8");
  const DriverRun solids = Driver(
      "REACTORBASE2 --components A,B --component-list NC1=COAL --component-list CI1=SAND,GRIT --connect 'IN_F(F1)' "
      "--set SOLIDSPRESENT=Yes --set STREAMCLASS=mixcinc --set 'NC_IN_FEED(F1)=Yes' --set RTYPE=CSTR --json");
  ASSERT_EQ(solids.status, 0) << solids.err;
  std::map<std::string, std::string> taken;
  const nlohmann::json records = nlohmann::json::parse(solids.out)["assignments"];
  for (const auto& r : records)
    if (r["accepted"] == true) {
      const std::string attribute = r["attribute"];
      taken[r["target"].get<std::string>() + (attribute == "VALUE" ? "" : "." + attribute)] = r["value"];
    }
  EXPECT_EQ(taken["IN_F.CONNECTION(F1).NCSOLIDS"], "NC1");
  EXPECT_EQ(taken["OUT_P.CISOLIDS"], "CI1");
  EXPECT_EQ(taken["M_CI(GRIT).SPEC"], "Initial");
  struct Refusal {
    const char* args;
    int status;
    const char* says;
  };
  const Refusal refusals[] = {
      {"--component-list NC1=A,,B", 2, "--component-list NC1: name 2 of the list is empty"},
      {"--component-list =A", 2, "--component-list takes NAME=A,B,..., not =A"},
      {"--component-list NC1=A --component-list nc1=B", 2, "--component-list nc1 is given twice"},
      {"--component-list 'N(1)=A'", 2, "which a member path cannot address"},
      {"--set NCSOLIDS=NC9", 2, "NCSOLIDS: no component list named \"NC9\""},
      {"--set STREAMCLASS=SLURRY", 2, "\"SLURRY\" is not a valid value of STREAMCLASS"},
      {"--set NINTERVALSNC=20000000", 3, "REACTORBASE2: statement 59 assigns VQ_PSD_NCOUT_SET1 the range 1 to 20000000"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.args);
    const DriverRun run = Driver(std::string("REACTORBASE2 ") + r.args);
    EXPECT_EQ(run.status, r.status);
    EXPECT_NE(run.err.find(r.says), std::string::npos) << run.err;
  }
}

}  // namespace reactorbase2_test
}  // namespace
