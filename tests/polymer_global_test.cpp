// The polymer kinetics data structures: their members and their order, the role block with its
// two passes, segments and sites, the reaction switches and subsets, the rate-parameter statements
// over their index sets, the gel effect, and an instance reached by name through a reference.
#include <set>
#include <string>
#include <vector>

#include "models/polymer/frglobal.h"
#include "models/polymer/frglobal2.h"
#include "models/polymer/znglobal.h"
#include "relief_support.h"

namespace {
namespace znglobal_test {

// Empty on purpose: it gives the suite its name and takes its set-up and checks from LeakGuarded.
class ZnGlobal : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Sets = std::vector<std::pair<std::string, std::string>>;
using ZN = VQ_ZNGLOBAL;

// Options() receives the input texts and the components, and the list options are added
// afterwards. An entry such as {"CATALYST(1)", "A"} sets one element by name, while one in
// listOptions, such as {"SITES", "3"}, belongs to a list.
RunOptions Given(const Sets& sets, const Texts& components = {"A", "B"}, const Sets& listOptions = {}) {
  RunOptions o = Options(sets, components);
  o.componentOptions = listOptions;
  return o;
}

// The cast is unchecked, so the caller must pass a set member and not an array. An empty set
// displays as "", which is how the tests below state that nothing is selected.
std::string Members(VQ_Type* set) { return static_cast<VQ_Set*>(set)->v().Display(); }

// The records of the last round whose statement numbers lie in [first, last].
Texts LastRound(int first, int last) {
  // Both ends of the range are included. Logging must be on before the rounds run, and the texts
  // must be taken before the log is cleared; they are copies, so they outlast it.
  Texts out;
  for (const auto& r : vq_runtime::Log())
    if (r.n >= first && r.n <= last) out.push_back(RecordText(r));
  return out;
}

TEST_F(ZnGlobal, RegistersItsMembersWithEachRoleSetBeforeItsArray) {
  ZN z;
  Texts names;
  for (const VQ_Type* t : z.Properties()) names.push_back(t->Name());
  // An assertion rather than an expectation, because the table below reads up to names[196] and a
  // shorter list would be read past its end.
  ASSERT_EQ(names.size(), 197u);
  EXPECT_EQ(Texts(names.begin(), names.begin() + 8),
            (Texts{"NCAT", "VQ_CATALYST_SET1", "CATALYST", "CATSET", "NCOCAT", "VQ_COCATALYST_SET1", "COCATALYST",
                   "COCATSET"}));
  struct Place {
    int position;  // from 1
    const char* name;
  };
  // Positions count from 1, so 37 reads names[36]. The run 37, 38, 39 shows the order in question:
  // the count NBYP, the set made from it, then the array indexed by that set.
  for (const Place& p : {Place{37, "NBYP"}, Place{38, "VQ_BYPRODUCT_SET1"}, Place{39, "BYPRODUCT"}, Place{41, "SEGMENTS"},
                         Place{43, "TDB"}, Place{47, "ALLZNREACTIONS"}, Place{50, "REACTION"}, Place{51, "RXNSET"},
                         Place{52, "SSASET"}, Place{79, "ACCSET"}, Place{80, "K0_SSA"}, Place{108, "K0_CTM"},
                         Place{112, "TDBF_CTM"}, Place{163, "K0_SSD"}, Place{165, "TR_SSD"}, Place{166, "K0_CCP"},
                         Place{197, "TR_ACC"}})
    EXPECT_EQ(names[p.position - 1], p.name) << p.position;
  // A null text means that Description() must return a null pointer; an empty string would fail.
  const std::pair<const char*, const char*> descriptions[] = {
      {"NCAT", "Number of catalysts"}, {"NMON", "Number of Monomers"}, {"PRECATALYST", "Pre-catalyst Name"},
      {"SEGMON", "Monomer-Segment mapping"}, {"TDB", "Terminal double bond segment"},
      {"K0_SAC", "Pre-exp site act by co-cat"}, {"AE_SAC", "Eact site act by co-cat"},
      {"ORD_SAC", "Order site act by Co-cat"}, {"TR_SAC", "Tref site act by Co-cat"},
      {"AE_CP", "Eact chain prop"}, {"TDBF_SCT", "Fraction of this reaction generating TDBs"},
      {"K0_SRH", "Pre-exp reverse site inhib by hydrogen"}, {"TR_TDB", "Tref term double bond propagation"},
      {"CATSET", nullptr}, {"VQ_CATALYST_SET1", nullptr}, {"SITES", nullptr}, {"RXNCODE", nullptr}, {"SSASET", nullptr}};
  for (const auto& [name, text] : descriptions) {
    const char* got = z.Child(name)->Description();
    if (!text) {
      EXPECT_EQ(got, nullptr) << name;
    } else {
      EXPECT_STREQ(got, text) << name;
    }
  }
  EXPECT_EQ(z.Child("ORD_SSD"), nullptr);  // the one type without an order
  // The name and the version are separated by a tab. The two checks further down show that the
  // comparison ignores case but needs the whole text: leaving out the version is no match.
  EXPECT_STREQ(ZN::VQ_ContainerId(), "Structure ZNGLOBAL\tV8.8");
  EXPECT_STREQ(z.VQ_DefaultDESCRIPTION(), ZN::VQ_ContainerId());
  EXPECT_TRUE(z.ContainerDerivesFrom("STRUCTURE ZNGLOBAL\tv8.8"));
  EXPECT_FALSE(z.ContainerDerivesFrom("Structure ZNGLOBAL"));
}

TEST_F(ZnGlobal, DefaultsGiveOneCatalystAndOneMonomerAndNoReaction) {
  // Only names are given here, no counts, so element 1 of both arrays exists through the default
  // counts of 1.
  Hosted<ZN> h(Given({{"CATALYST(1)", "A"}, {"MONOMER(1)", "B"}}));
  EXPECT_EQ(h.Problems(), Texts{});
  ZN& z = *h;
  const std::pair<const char*, const char*> sets[] = {
      {"VQ_CATALYST_SET1", "1"}, {"VQ_MONOMER_SET1", "1"}, {"VQ_COCATALYST_SET1", ""}, {"VQ_BYPRODUCT_SET1", ""},
      {"CATSET", "A"},           {"MONSET", "B"},          {"COCATSET", ""},           {"BYPSET", ""},
      {"RXNSET", ""},            {"SSASET", ""},           {"ACCSET", ""},             {"SITES", ""}};
  for (const auto& [name, members] : sets) EXPECT_EQ(Members(z.Child(name)), members) << name;
  EXPECT_EQ(z.NCAT.v(), 1);
  EXPECT_EQ(z.NPOI.v(), 0);
  // The valid list offers the whole component list, A and B, although only A was chosen; the name
  // set CATSET holds just the choice.
  EXPECT_EQ(z.CATALYST(1).VQ_VALIDValue().Display(), "A,B");
  EXPECT_EQ(z.ALLZNREACTIONS.v().SetSize(), 28);
  EXPECT_STREQ(z.RXNCODE("ACT-SPON").v(), "SSA");
  EXPECT_STREQ(z.RXNCODE("CAT-ACTIVATE").v(), "ACC");
  EXPECT_STREQ(z.REACTION("TDB-POLY").v(), "No");
  // With no type switched on SSASET is empty, and an array with an empty index set has no
  // elements.
  EXPECT_EQ(z.K0_SSA.Size(), 0);
  EXPECT_EQ(h.top().counted, 0);
}

TEST_F(ZnGlobal, RoleNamesLeftEmptyOrGivenTwiceShrinkTheSet) {
  // The count makes three elements with the texts "B", "" and "B". The index set keeps 1, 2 and 3,
  // but the name set drops the empty text and holds the repeated name once, leaving "B".
  Hosted<ZN> h(Given({{"NSOL", "3"}, {"SOLVENT(1)", "B"}, {"SOLVENT(3)", "B"}}));
  EXPECT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(Members(&h->VQ_SOLVENT_SET1), "1,2,3");
  EXPECT_EQ(Members(&h->SOLSET), "B");  // the empty text of element 2 is removed
}

TEST_F(ZnGlobal, AnySwitchButNoSelectsItsType) {
  // The values cover both sides of the comparison with "No" in differing case: "hide" selects just
  // as "Hide" does, and "no" and "NO" leave the type off.
  struct Case {
    const char* value;
    const char* rxnset;
  } cases[] = {{"Yes", "SSA"}, {"Hide", "SSA"}, {"hide", "SSA"}, {"no", ""}, {"NO", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Made directly and not through Hosted, so the test runs SetDims and the rounds itself, in
    // that order, and must release the object at the end of the loop body.
    ZN* z = static_cast<ZN*>(vq_frame::Create<ZN>());
    z->SetDims();
    AssignmentRound(*z);  // makes the switches
    {
      // Lives for this block only, so the switch is assigned as the user's input and the round
      // that follows runs outside that scope.
      vq_runtime::VQ_UserAssignment user;
      VQ_Value value(c.value, 0u);
      z->REACTION("ACT-SPON").VALUE().Assign(&value);
    }
    // The switch was set after the first round had evaluated the selection, so a further round is
    // needed before the type's code reaches RXNSET and its subset.
    AssignmentRound(*z);
    EXPECT_EQ(Members(&z->RXNSET), c.rxnset);
    EXPECT_EQ(Members(&z->SSASET), c.rxnset);
    EXPECT_EQ(Members(&z->CPSET), "");
    z->Release();
  }
}

// A switch turned from "Yes" back to "No" in a later driver run: that run no longer sends the
// type's code, which is withdrawn once the run is complete, and the driver's next round finds the
// type unselected, its subset and what was indexed by it gone.
TEST_F(ZnGlobal, ASwitchTurnedBackToNoIsWithdrawnOverTwoDriverRuns) {
  // One sequence is run on two structures. They differ in the code an element holds while on:
  // ACT-SPON sends the short code SSA, whereas the gel category TERMINATION sends its own keyword.
  struct Case {
    const char* label;
    // The lambdas in the table capture nothing and therefore convert to this plain function
    // pointer. That needs an exact return type, so Create() has to yield a VQ_Container pointer
    // for both structures.
    VQ_Container* (*make)();
    const char* switches;
    const char* type;
    const char* codes;
    const char* code;  // what the type's element of `codes` holds while it is on
    const char* selected;
    const char* subset;  // a set or an array over the selected set
    const char* on;
    const char* off;
  } cases[] = {
      {"reaction", [] { return vq_frame::Create<VQ_ZNGLOBAL>(); }, "REACTION", "ACT-SPON", "RXNARRAY", "SSA", "RXNSET",
       "SSASET", "SSA", ""},
      {"gel effect", [] { return vq_frame::Create<VQ_FRGLOBAL>(); }, "GELEFFECT", "TERMINATION", "GELARRAY",
       "TERMINATION", "GELSET", "GELPARAMS", "10 elements", "0 elements"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    HostRun host(c.make(), Given({}));
    VQ_Container& top = host.Top();
    // The element found is used without a null check, so this may be called only after a first
    // Assign() has made the array's elements. The std::string copy lets the checks compare
    // contents and not pointers.
    auto text = [&](const char* array) {
      return std::string(static_cast<VQ_STRINGPARAMETER*>(top.Child(array)->FindElement({c.type}))->v());
    };
    // A failed ASSERT in here returns from the lambda only; the test itself goes on. The user
    // scope ends with the call, before the next host.Assign().
    auto turn = [&](const char* value) {
      vq_runtime::VQ_UserAssignment user;
      VQ_Value v(value, 0u);
      auto* on = static_cast<VQ_STRINGPARAMETER*>(top.Child(c.switches)->FindElement({c.type}));
      ASSERT_EQ(on->VALUE().Assign(&v), VQ_ASSIGN_OK);
    };
    // The two cases watch different kinds of member. SSASET is a set and shows its members, while
    // GELPARAMS is an array and shows its size: one selected category times ten parameters gives
    // "10 elements".
    auto subset = [&] {
      VQ_Type* t = top.Child(c.subset);
      if (auto* set = dynamic_cast<VQ_Set*>(t)) return set->v().Display();
      return std::to_string(static_cast<VQ_Matrix*>(t)->Size()) + " elements";
    };
    // Run once before any switch is touched, because turn() needs the switch elements to exist.
    host.Assign();
    turn("Yes");
    host.Assign();
    EXPECT_EQ(text(c.codes), c.code);
    EXPECT_EQ(Members(top.Child(c.selected)), c.code);
    EXPECT_EQ(subset(), c.on);
    // Switching off must undo three things in turn: the code held in the array, the selected set
    // built from those codes, and the subset or array that depends on that set.
    turn("No");
    host.Assign();
    EXPECT_EQ(text(c.codes), "");
    EXPECT_EQ(Members(top.Child(c.selected)), "");
    EXPECT_EQ(subset(), c.off);
  }
}

TEST_F(ZnGlobal, TwoSwitchesSelectTheirCodesAndNoOtherSubset) {
  Hosted<ZN> h(Given({{"REACTION(ACT-SPON)", "Yes"}, {"REACTION(PROPAGATION)", "hide"}}));
  EXPECT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(Members(&h->RXNSET), "SSA,CP");
  EXPECT_STREQ(h->RXNARRAY("PROPAGATION").v(), "CP");
  // A type that is off still has its element in RXNARRAY, holding an empty text that does not
  // become a member of RXNSET.
  EXPECT_STREQ(h->RXNARRAY("CHAIN-INI").v(), "");
  int filled = 0;
// Expanded once per entry of the reaction list. Pasting CODE and SET names the subset member, so
// SSA adds the size of SSASET. A sum of 2, with SSASET and CPSET holding one member each, proves
// that the other subsets are empty.
#define VQ_ZN_COUNT_FILLED(X, CODE, ...) filled += h->CODE##SET.v().SetSize();
  VQ_ZN_REACTIONS(VQ_ZN_COUNT_FILLED, )
#undef VQ_ZN_COUNT_FILLED
  EXPECT_EQ(filled, 2);
  EXPECT_EQ(Members(&h->SSASET), "SSA");
  EXPECT_EQ(Members(&h->CPSET), "CP");
}

TEST_F(ZnGlobal, SitesComeFromTheListOptionsFirstMember) {
  // Only the first member of the option counts, and it is read as a number of sites, not as a
  // site's name: "2,5" gives sites 1 and 2 and ignores the 5. Without the option there are no
  // sites.
  struct Case {
    const char* option;  // null: not given
    int count;
    const char* sites;
  } cases[] = {{"3", 3, "1,2,3"}, {"2,5", 2, "1,2"}, {nullptr, 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option ? c.option : "none");
    Sets options{{"SEGMENTS", "SEGA,SEGB"}};
    if (c.option) options.push_back({"SITES", c.option});
    Hosted<ZN> h(Given({{"TDB", "SEGB"}}, {"A", "B"}, options));
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(h->NSITES.v(), c.count);
    EXPECT_EQ(Members(&h->SITES), c.sites);
    EXPECT_EQ(Members(&h->SEGMENTS), "SEGA,SEGB");
    EXPECT_EQ(Members(&h->TDBSEG), "SEGB");
    // The choice of SEGB does not narrow the valid list, which remains the full segment list.
    EXPECT_EQ(h->TDB.VQ_VALIDValue().Display(), "SEGA,SEGB");
  }
}

TEST_F(ZnGlobal, RateStatementsVisitEveryElementFirstIndexOutermost) {
  // A statement finishes its whole index set before the next number starts. In the first case one
  // code, two sites and one catalyst give two records for each of six statements, twelve in all.
  // In the second, two monomers give four ordered pairs, with the last index changing fastest.
  struct Case {
    const char* label;
    Sets sets;
    const char* sites;
    // Some ranges are wider than their records so that a stray statement would be caught: the SSD
    // case looks up to 241 though its last record is 240, and the ACC case up to 300 though it
    // ends at 288.
    int first, last;
    Texts records;
  } cases[] = {
      {"SSA, one catalyst, two sites",
       {{"REACTION(ACT-SPON)", "Yes"}, {"CATALYST(1)", "A"}},
       "2",
       108,
       113,
       {"108 K0_SSA(SSA,1,A)=0", "108 K0_SSA(SSA,2,A)=0", "109 K0_SSA(SSA,1,A).SPEC=Fixed",
        "109 K0_SSA(SSA,2,A).SPEC=Fixed", "110 AE_SSA(SSA,1,A)=0", "110 AE_SSA(SSA,2,A)=0",
        "111 AE_SSA(SSA,1,A).SPEC=Fixed", "111 AE_SSA(SSA,2,A).SPEC=Fixed", "112 ORD_SSA(SSA,1,A).SPEC=Fixed",
        "112 ORD_SSA(SSA,2,A).SPEC=Fixed", "113 TR_SSA(SSA,1,A).SPEC=Fixed", "113 TR_SSA(SSA,2,A).SPEC=Fixed"}},
      {"CP over the ordered monomer pairs",
       {{"REACTION(PROPAGATION)", "Yes"}, {"NMON", "2"}, {"MONOMER(1)", "A"}, {"MONOMER(2)", "B"}},
       "1",
       144,
       144,
       {"144 K0_CP(CP,1,A,A)=0", "144 K0_CP(CP,1,A,B)=0", "144 K0_CP(CP,1,B,A)=0", "144 K0_CP(CP,1,B,B)=0"}},
      {"SSD: three arrays, no order",
       {{"REACTION(DEACT-SPON)", "Yes"}},
       "1",
       236,
       241,
       {"236 K0_SSD(SSD,1)=0", "237 K0_SSD(SSD,1).SPEC=Fixed", "238 AE_SSD(SSD,1)=0", "239 AE_SSD(SSD,1).SPEC=Fixed",
        "240 TR_SSD(SSD,1).SPEC=Fixed"}},
      {"ACC without sites ends at 288",
       {{"REACTION(CAT-ACTIVATE)", "Yes"}, {"NPRECAT", "1"}, {"PRECATALYST(1)", "B"}, {"CATALYST(1)", "A"}},
       "0",
       283,
       300,
       {"283 K0_ACC(ACC,B,A)=0", "284 K0_ACC(ACC,B,A).SPEC=Fixed", "285 AE_ACC(ACC,B,A)=0",
        "286 AE_ACC(ACC,B,A).SPEC=Fixed", "287 ORD_ACC(ACC,B,A).SPEC=Fixed", "288 TR_ACC(ACC,B,A).SPEC=Fixed"}},
      {"chain transfer: its fraction after its reference temperature",
       {{"REACTION(CHAT-SPON)", "Yes"}, {"MONOMER(1)", "A"}},
       "1",
       203,
       205,
       {"203 TR_SCT(SCT,1,A).SPEC=Fixed", "204 TDBF_SCT(SCT,1,A)=0", "205 TDBF_SCT(SCT,1,A).SPEC=Fixed"}},
      {"nothing selected", {}, "2", 108, 300, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Switched on before Hosted is built, because the rounds run during its construction. The log
    // is shared, so it is switched off and cleared after each case to keep the next one from
    // reading old records.
    vq_runtime::SetLogging(true);
    Hosted<ZN> h(Given(c.sets, {"A", "B"}, {{"SITES", c.sites}}));
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(LastRound(c.first, c.last), c.records);
    vq_runtime::SetLogging(false);
    vq_runtime::Log().clear();
  }
}

// Statements 112 and 113 give ORD_SSA and TR_SSA a specification but no value, so what is read
// here comes from their types. K0_SSA differs: statement 108 writes its 0.
TEST_F(ZnGlobal, OrdersAndReferenceTemperaturesKeepTheirTypesValues) {
  Hosted<ZN> h(Given({{"REACTION(ACT-SPON)", "Yes"}, {"CATALYST(1)", "A"}}, {"A"}, {{"SITES", "1"}}));
  EXPECT_EQ(h->K0_SSA("SSA", 1, "A").v(), 0.0);
  EXPECT_EQ(h->ORD_SSA("SSA", 1, "A").v(), 1.0);
  // An absolute temperature: the rate expressions divide by it.
  EXPECT_GT(h->TR_SSA("SSA", 1, "A").v(), 0.0);
  EXPECT_FALSE(h->TR_SSA("SSA", 1, "A").IsSolverVariable());  // fixed
}

TEST_F(ZnGlobal, FirstRoundRefusesTheNameNotYetThereAndTheNextFillsIt) {
  // Driven by hand so that the first round can be looked at alone.
  ZN* z = static_cast<ZN*>(vq_frame::Create<ZN>());
  z->ComponentList().SetComponents({"A", "B"});
  z->SetDims();
  // The catalyst's statements only: its internal set, count, valid list and name set.
  auto catalyst = [&] {
    // The rfind calls at position 0 test for a prefix. The blank after the number matters: without
    // it "1" would also match the records of statements 10 to 13.
    Texts out;
    for (const std::string& r : LoggedRecords([&] { AssignmentRound(*z); }, 1, 13))
      if (r.rfind("1 ", 0) == 0 || r.rfind("11 ", 0) == 0 || r.rfind("12 ", 0) == 0 || r.rfind("13 ", 0) == 0)
        out.push_back(r);
    return out;
  };
  // Pass 0 sized the set from the count on entry, 0; statement 11 makes it 1 too late for 12.
  EXPECT_EQ(catalyst(), (Texts{"1 VQ_CATALYST_SET1.SET/0=", "11 NCAT=1", "12 CATALYST(1).VALID=A,B refused", "13 CATSET=",
                               "1 VQ_CATALYST_SET1.SET/1=1"}));
  // Now the count on entry is already 1, so pass 0 makes the element before statement 12 needs it
  // and the valid list is accepted. CATSET stays empty because no catalyst name was given.
  EXPECT_EQ(catalyst(), (Texts{"1 VQ_CATALYST_SET1.SET/0=1", "11 NCAT=1", "12 CATALYST(1).VALID=A,B", "13 CATSET=",
                               "1 VQ_CATALYST_SET1.SET/1=1"}));
  z->Release();
}

// The model's single member: a reference named ZN to a VQ_ZNGLOBAL, without a description.
#define VQ_ZNREADER_MEMBERS(X) X(STRUCTREF, VQ_ZNGLOBAL, ZN, nullptr)
class VQ_ZNREADER : public VQ_Frame<VQ_ZNREADER, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_ZNREADER, "Model", "ZNREADER", VQ_ZNREADER_MEMBERS)
  // A reader reaches its structure while the rounds run, so a dummy is driven with them.
  void AssignValues(Assigner&) { (void)(*ZN).MONSET; }
  void Eqns(EquationSink& s) {
    // What a kinetics model reads of the data: the monomer set, through the reference.
    s.Decide("monomers", (*ZN).MONSET.v().SetSize() > 0);
  }
};

TEST_F(ZnGlobal, AReferenceReachesTheInstanceRegisteredUnderItsName) {
  ZN* zn = static_cast<ZN*>(vq_frame::Create<ZN>());
  // Registered as "ZN1" but asked for as "zn1" further down, which shows that the lookup by name
  // ignores case.
  vq_runtime::RegisterStructure("ZN1", *zn);
  zn->ComponentList().SetComponents({"E", "P"});
  {
    vq_runtime::VQ_UserAssignment user;
    zn->SetDims();
    VQ_Value count(2, 0u);
    zn->NMON.VALUE().Assign(&count);
  }
  // Two rounds, because elements that depend on a default count, such as CATALYST(1), are refused
  // in the first round and filled in the second.
  for (int round = 0; round < 2; ++round) AssignmentRound(*zn);
  Hosted<VQ_ZNREADER> r(Given({{"ZN", "zn1"}}));
  EXPECT_EQ(r.Problems(), Texts{});
  // Compares addresses: the reference must lead to the registered object itself, not to a copy or
  // a dummy.
  EXPECT_EQ(&*r->ZN, zn);
  EXPECT_EQ(Members(&(*r->ZN).VQ_MONOMER_SET1), "1,2");
  EXPECT_TRUE(r->ZN.CheckCompatibleStructureType(zn));
  zn->Release();  // the simulation holds it now
}

TEST_F(ZnGlobal, ADummyTakesItsHoldersComponents) {
  // No name is given for ZN, so the reference falls back on a dummy. The valid list checked last
  // shows that the components arrived and that the rounds ran on the dummy too.
  Hosted<VQ_ZNREADER> r(Given({}, {"A", "B", "C"}));
  EXPECT_EQ(r.Problems(), Texts{});
  ASSERT_TRUE(r->ZN.HasDummy());
  ZN& dummy = *r->ZN;
  EXPECT_EQ(Members(&dummy.ComponentList().Components()), "A,B,C");
  EXPECT_EQ(dummy.CATALYST(1).VQ_VALIDValue().Display(), "A,B,C");
}

}  // namespace znglobal_test

namespace frglobal_test {
using znglobal_test::Given;
using znglobal_test::LastRound;
using znglobal_test::Members;
using znglobal_test::Sets;
using znglobal_test::Texts;

class FrGlobal : public LeakGuarded {};
using FR = VQ_FRGLOBAL;

TEST_F(FrGlobal, RegistersItsMembersWithEachCountSetBeforeItsArray) {
  FR f;
  Texts names;
  for (const VQ_Type* t : f.Properties()) names.push_back(t->Name());
  // Stops the test before the table below reads names[122] from a list that is too short.
  ASSERT_EQ(names.size(), 123u);
  struct Place {
    int position;  // from 1
    const char* name;
  };
  for (const Place& p : {Place{1, "NINI"}, Place{2, "VQ_INITIATOR_SET1"}, Place{3, "INITIATOR"}, Place{4, "INISET"},
                         Place{31, "AMON"}, Place{34, "REACTION"}, Place{35, "RXNARRAY"}, Place{37, "IDSET"},
                         Place{50, "SCBSET"}, Place{51, "NRAD"}, Place{56, "TR_ID"}, Place{57, "N_SI"},
                         Place{58, "VQ_MONSI_SET1"}, Place{59, "MONSI"}, Place{68, "HNU_SI"}, Place{116, "TR_SCB"},
                         Place{118, "GELPARAMSET"}, Place{123, "GELPARAMS"}})
    EXPECT_EQ(names[p.position - 1], p.name) << p.position;
  const std::pair<const char*, const char*> descriptions[] = {
      {"NINH", "Number of Inhibitors"}, {"NCAT", "Number of Catalysts"}, {"MONSI", "Monomer Name"},
      {"K0_CI", "CI pre-exp"}, {"K0_CP", "CP pre-exp, 1st dimension is active segment"},
      {"AE_CP", "CP Act energy, 1st dimension is active segment"}, {"AV_CP", "CP Act volume"},
      {"K0_CX", "Inhibition pre-exp, 1st dimension is active segment"},
      {"TR_IDC", "Catalyzed initiation Tref"}, {"K0_BS", "Beta Scission pre-exp"},
      {"AE_SCB", "Short Chain Branching Act energy, 1st dimension is active segment"}, {"K0_SI", "SI pre-exp"},
      {"C_SI", "SI hnu exponent"}, {"HNU_SI", "SI radiation"}, {"GELEFFECT", "Diffusion limited reaction?"},
      {"GELCORR", "Correlation type for Gel effect"}, {"GELPARAMS", "Gel effect parameter"},
      {"AMON", nullptr}, {"GELARRAY", nullptr}, {"VQ_MONSI_SET1", nullptr}};
  for (const auto& [name, text] : descriptions) {
    const char* got = f.Child(name)->Description();
    if (!text) {
      EXPECT_EQ(got, nullptr) << name;
    } else {
      EXPECT_STREQ(got, text) << name;
    }
  }
  EXPECT_TRUE(f.ContainerDerivesFrom("structure frglobal\tV8.8"));
  // The version agrees here but the longer structure name does not. The next check has a blank
  // where the tab belongs, and that is no match either.
  EXPECT_FALSE(f.ContainerDerivesFrom("Structure FRGLOBAL2\tV8.8"));
  EXPECT_FALSE(f.ContainerDerivesFrom("Structure FRGLOBAL V8.8"));
}

TEST_F(FrGlobal, DefaultsGiveOneInitiatorAndNothingSelected) {
  Hosted<FR> h(Given({{"INITIATOR(1)", "A"}}));
  EXPECT_EQ(h.Problems(), Texts{});
  FR& f = *h;
  // The monomer count defaults to none here, unlike the initiator count. Sets of texts are listed
  // in text order, which puts a10 between a1 and a2.
  const std::pair<const char*, const char*> sets[] = {
      {"VQ_INITIATOR_SET1", "1"}, {"VQ_MONOMER_SET1", ""}, {"VQ_MONSI_SET1", ""}, {"INISET", "A"}, {"MONSET", ""},
      {"RXNSET", ""}, {"IDSET", ""}, {"SCBSET", ""}, {"GELSET", ""},
      {"ALLGELSET", "CHAT-AGENT,CHAT-MON,CHAT-POL,CHAT-SOL,INIT-EFF,INITIATION,PROPAGATION,TERMINATION"},
      {"GELPARAMSET", "a1,a10,a2,a3,a4,a5,a6,a7,a8,a9"}};
  for (const auto& [name, members] : sets) EXPECT_EQ(Members(f.Child(name)), members) << name;
  // NRAD and EFF have an element for the initiator although RXNSET is empty, so they do not depend
  // on a reaction being switched on.
  EXPECT_EQ(f.NRAD("A").v(), 2);
  EXPECT_EQ(f.EFF("A").v(), 1.0);
  EXPECT_STREQ(f.AMON.v(), "");  // no monomer: never assigned
  EXPECT_EQ(f.GELPARAMS.Size(), 0);
  EXPECT_STREQ(f.RXNCODE("INHIBITION").v(), "CX");
}

TEST_F(FrGlobal, MonomersNameTheSpecialInitiationAndTheLastStaysInAmon) {
  // The special monomer must be one of the named monomers, as the valid list "A,B" of MONSI shows;
  // component C serves only as the coinitiator and is not offered there.
  Hosted<FR> h(Given({{"NMON", "2"}, {"MONOMER(1)", "A"}, {"MONOMER(2)", "B"}, {"N_SI", "1"}, {"MONSI(1)", "B"},
                      {"REACTION(PROPAGATION)", "Yes"}, {"REACTION(INIT-SP)", "Hide"}, {"NCINI", "1"},
                      {"COINITIATOR(1)", "C"}},
                     {"A", "B", "C"}));
  EXPECT_EQ(h.Problems(), Texts{});
  FR& f = *h;
  // AMON is a single value that takes the monomer names one after another, A and then B, so the
  // last remains.
  EXPECT_STREQ(f.AMON.v(), "B");
  EXPECT_EQ(f.MONSI(1).VQ_VALIDValue().Display(), "A,B");
  EXPECT_EQ(Members(&f.MONSISET), "B");
  EXPECT_EQ(Members(&f.RXNSET), "SI,CP");  // in the keywords' order
  // CP runs over ordered monomer pairs, 2 times 2, while SI runs over the one name in MONSISET.
  EXPECT_EQ(f.K0_CP.Size(), 4);
  EXPECT_EQ(f.K0_SI.Size(), 1);
  EXPECT_EQ(f.B_SI("B").v(), 1.0);
}

TEST_F(FrGlobal, GelCategoryOnGetsItsTenParametersAndKeepsItsCorrelationsDefault) {
  vq_runtime::SetLogging(true);
  Hosted<FR> h(Given({{"GELEFFECT(TERMINATION)", "Yes"}}));
  EXPECT_EQ(h.Problems(), Texts{});
  const Texts records = LastRound(165, 168);
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
  FR& f = *h;
  EXPECT_STREQ(f.GELARRAY("TERMINATION").v(), "TERMINATION");
  EXPECT_EQ(Members(&f.GELSET), "TERMINATION");
  EXPECT_EQ(f.GELPARAMS.Size(), 10);
  EXPECT_STREQ(f.GELCORR("TERMINATION").v(), "Correlation 2");
  // One record each for 165 and 166, then ten parameters each for 167 and 168, make 22. Indices 2
  // to 11 belong to 167 and 12 to 21 to 168, and a9 comes last in text order.
  ASSERT_EQ(records.size(), 22u);
  EXPECT_EQ(records[0], "165 GELARRAY(TERMINATION)=TERMINATION");
  EXPECT_EQ(records[1], "166 GELSET=TERMINATION");
  EXPECT_EQ(records[2], "167 GELPARAMS(TERMINATION,a1)=0");
  EXPECT_EQ(records[3], "167 GELPARAMS(TERMINATION,a10)=0");
  EXPECT_EQ(records[21], "168 GELPARAMS(TERMINATION,a9).SPEC=Fixed");
}

// Every statement runs once all roles have a name, every type and category is on and the list has
// segments: 168 numbers, of which 59 give specifications and 40 integers.
TEST_F(FrGlobal, EveryStatementRunsWithItsKindOfValue) {
  Sets sets;
  // A count of 1 makes element 1 of its array, which the names below then fill. A role left
  // without a name would give an empty set, and the statements over it would leave no record.
  for (const char* count : {"NINI", "NAG", "NINH", "NCINI", "NMON", "NCAT", "NSOL", "N_SI"}) sets.push_back({count, "1"});
  for (const char* names : {"INITIATOR", "AGENT", "INHIBITOR", "COINITIATOR", "MONOMER", "CATALYST", "SOLVENT"})
    sets.push_back({std::string(names) + "(1)", "A"});
  sets.push_back({"MONSI(1)", "A"});
  for (const char* keyword : {"B-SCISSION", "CHAIN-INI", "CHAT-AGENT", "CHAT-MON", "CHAT-POL", "CHAT-SOL", "INHIBITION",
                              "INIT-CAT", "INIT-DEC", "INIT-SP", "PROPAGATION", "SC-BRANCH", "TERM-COMB", "TERM-DIS"})
    sets.push_back({std::string("REACTION(") + keyword + ")", "Yes"});
  // One category is enough, since the statements over GELSET run as soon as it has a member.
  sets.push_back({"GELEFFECT(INIT-EFF)", "Yes"});
  vq_runtime::SetLogging(true);
  Hosted<FR> h(Given(sets, {"A"}, {{"SEGMENTS", "SA"}}));
  EXPECT_EQ(h.Problems(), Texts{});
  // Sets, because a statement leaves a record for every element and pass it visits, while only
  // distinct numbers are to be counted. Specifications are sorted out first, so they are not
  // counted as integers.
  std::set<int> all, specs, integers;
  for (const auto& r : vq_runtime::Log()) {
    all.insert(r.n);
    if (r.attribute == "SPEC") specs.insert(r.n);
    else if (r.integer) integers.insert(r.n);
  }
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
  EXPECT_EQ(all.size(), 168u);
  // With numbers starting at 1, 168 distinct ones and a greatest of 168 leave no gap.
  EXPECT_EQ(*all.rbegin(), 168);
  EXPECT_EQ(specs.size(), 59u);
  EXPECT_EQ(integers.size(), 40u);
}


// The second structure: the first's members and statements, and its numbered correlations.
class FrGlobal2 : public LeakGuarded {};
using FR2 = VQ_FRGLOBAL2;

TEST_F(FrGlobal2, HoldsTheFirstStructuresMembersAndItsOwnAfterThem) {
  FR first;
  FR2 f;
  Texts names, firstNames;
  for (const VQ_Type* t : f.Properties()) names.push_back(t->Name());
  for (const VQ_Type* t : first.Properties()) firstNames.push_back(t->Name());
  ASSERT_EQ(names.size(), 143u);
  // Only the first 116 names are shared in place. The first structure's gel members come after
  // those, and here they follow the new ones, except GELPARAMSET, which stands earlier because
  // GELPARAMETERS is indexed by it.
  EXPECT_EQ(Texts(names.begin(), names.begin() + 116), Texts(firstNames.begin(), firstNames.begin() + 116));
  EXPECT_EQ(Texts(names.begin() + 116, names.end()),
            (Texts{"GEL_EFF", "GEL_ID", "GEL_SI", "GEL_CI", "GEL_CP", "GEL_CTM", "GEL_TC", "GEL_TD", "GEL_CTA", "GEL_CX",
                   "GEL_IDC", "GEL_CTP", "GEL_CTS", "GEL_BS", "GEL_SCB", "NGEL", "GELIDSET", "GELPARAMSET",
                   "GELCORRELATION", "GELPARAMETERS", "GELEFFECTS", "ALLGELSET", "GELEFFECT", "GELARRAY", "GELSET",
                   "GELCORR", "GELPARAMS"}));
  EXPECT_STREQ(f.GEL_CTA.Description(), "Gel effect term");
  EXPECT_STREQ(f.NGEL.Description(), "Number of gel effect correlations");
  EXPECT_STREQ(f.GELEFFECTS.Description(), "Include gel effects");
  EXPECT_TRUE(f.ContainerDerivesFrom("STRUCTURE FRGLOBAL2\tv8.8"));
  EXPECT_FALSE(f.ContainerDerivesFrom(FR::VQ_ContainerId()));  // not derived from the first
}

TEST_F(FrGlobal2, NumberedCorrelationsAndGelNumbers) {
  // Ten parameters belong to a numbered correlation, so NGEL 3 gives 30 values and 30
  // specifications, and NGEL 0 gives none.
  struct Case {
    const char* ngel;
    std::size_t params, specs;
  } cases[] = {{"0", 0, 0}, {"3", 30, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ngel);
    vq_runtime::SetLogging(true);
    Hosted<FR2> h(Given({{"NGEL", c.ngel}, {"NINI", "2"}, {"INITIATOR(1)", "A"}, {"INITIATOR(2)", "B"},
                         {"REACTION(INIT-DEC)", "Yes"}, {"GELEFFECT(INITIATION)", "Yes"}}));
    EXPECT_EQ(h.Problems(), Texts{});
    // Taken as copies before the log is cleared, as is the set of statement numbers below.
    const Texts gelNumbers = LastRound(161, 162), params = LastRound(178, 178), specs = LastRound(179, 179);
    std::set<int> all;
    for (const auto& r : vq_runtime::Log()) all.insert(r.n);
    vq_runtime::SetLogging(false);
    vq_runtime::Log().clear();
    // GEL_EFF has no reaction type of its own: like GEL_ID it runs over the ID code and the
    // initiators, giving two records for A and B.
    EXPECT_EQ(gelNumbers, (Texts{"161 GEL_EFF(ID,A)=0", "161 GEL_EFF(ID,B)=0", "162 GEL_ID(ID,A)=0", "162 GEL_ID(ID,B)=0"}));
    EXPECT_EQ(params.size(), c.params);
    EXPECT_EQ(specs.size(), c.specs);
    // With NGEL 0 the record lists are empty, so front() and back() must not be called, and there
    // is no correlation 2 to read.
    if (c.params) {
      EXPECT_EQ(params.front(), "178 GELPARAMETERS(1,a1)=0");
      EXPECT_EQ(params[1], "178 GELPARAMETERS(1,a10)=0");
      EXPECT_EQ(specs.back(), "179 GELPARAMETERS(3,a9).SPEC=Fixed");
      EXPECT_STREQ(h->GELCORRELATION(2).v(), "Correlation 2");
    }
    EXPECT_EQ(h->GELCORRELATION.Size(), std::stoi(c.ngel));
    EXPECT_EQ(h->NGEL.v(), std::stoi(c.ngel));  // no statement writes it
    // The last statement is reached with NGEL 0 as well, so an empty set of numbered correlations
    // does not stop the statements after it.
    EXPECT_EQ(*all.rbegin(), 186);
    EXPECT_EQ(all.count(161), 1u);
    EXPECT_EQ(all.count(175), 0u);  // no branching type selected
  }
}

}  // namespace frglobal_test
}  // namespace
