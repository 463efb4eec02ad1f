/*
 * Pins down the behaviour that containers share, using small fixture models: the order and lookup
 * of registered members, identity texts, assignment records, copying and reference-counted
 * lifetime. Most tests build a container, run one step on it and read the result back through its
 * member list, its counters or the runtime's log. The log switch, the assignment round and the
 * allocator's failure trigger belong to the runtime and not to a container, so a test sets them
 * just before the step that depends on them.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "handles_fixture.h"
#include "support.h"

namespace {
namespace frame_test {

// Returns the names in registration order, which is what the order tests compare.
std::vector<std::string> Names(const VQ_Container& c) {
  std::vector<std::string> out;
  for (const VQ_Type* t : c.Properties()) out.push_back(t->Name());
  return out;
}

using Frame = LeakGuarded;

TEST_F(Frame, RegistrationFollowsTheMemberListBaseFirst) {
  VQ_FIXBASE base;
  VQ_FIXDERIVED derived;
  // Starts from the base's actual list, so a member added to the base needs no change here, while
  // one added to the derived model does.
  std::vector<std::string> expected = Names(base);
  for (const char* own : {"ETA", "ETA_A", "ETA_CRIT", "CRITICAL_FLOW", "K", "M", "IN_F", "OUT_P", "SEGMENTS",
                          "VQ_SEGMENTS_SET1", "TAIL"})
    expected.push_back(own);
  EXPECT_EQ(Names(derived), expected);
  EXPECT_EQ(Names(base).front(), "EPS");
  // PDROPC is declared by the base, yet its owner is the complete derived object.
  EXPECT_EQ(derived.PDROPC.Owner(), &derived);
  EXPECT_STREQ(derived.PDROPC.Description(), "Limited pressure drop");
  // A member without a description gives null, not an empty text.
  EXPECT_EQ(derived.P_DROP.Description(), nullptr);
}

TEST_F(Frame, AMemberIsFoundByItsNameInAnyCaseAndASecondOfTheSameNameIsRefused) {
  // A few members are scanned, many are found by a hash, and more than the hash holds are scanned
  // again: the last count registers members past that limit.
  constexpr int kPastTheHash = static_cast<int>(VQ_PositionIndexOf<std::uint16_t>::kMost) + 3;
  for (int n : {3, 40, kPastTheHash}) {
    SCOPED_TRACE(n);
    VQ_GENERICMODEL holder;
    // Created at full size because the holder is expected to return the addresses of these
    // elements. A vector that grew during registration would move them.
    std::vector<VQ_REALPARAMETER> members(static_cast<std::size_t>(n));
    std::vector<std::string> names;
    for (auto& member : members) {
      names.push_back("Member_" + std::to_string(names.size()));
      member.AddProperty(&holder, names.back().c_str(), nullptr, VQ_DIR_NONE, false);
    }
    // Small counts probe every member. The last count probes the first two and the last four, as
    // each lookup there is a linear scan.
    std::vector<std::size_t> probes;
    for (std::size_t k = 0; k < names.size(); ++k)
      if (n < 100 || k < 2 || k + 5 > names.size()) probes.push_back(k);  // those of the last count scan
    for (std::size_t k : probes) {
      std::string lower = names[k];
      for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
      EXPECT_EQ(holder.FindProperty(lower.c_str()), &members[k]);
    }
    // A common prefix is not a match: the whole name has to agree.
    EXPECT_EQ(holder.FindProperty("Member_"), nullptr);
    EXPECT_EQ(holder.FindProperty(nullptr), nullptr);
    VQ_REALPARAMETER again;
    // Clashes with Member_1 because case is ignored. The next line repeats the attempt with the
    // newest name, which at the last count lies beyond what the hash holds.
    EXPECT_THROW(again.AddProperty(&holder, "MEMBER_1", nullptr, VQ_DIR_NONE, false), std::logic_error);
    EXPECT_THROW(again.AddProperty(&holder, names.back().c_str(), nullptr, VQ_DIR_NONE, false), std::logic_error);
    // A refused registration must leave the list as it was, with neither an extra entry nor a
    // changed last one.
    EXPECT_EQ(holder.Properties().size(), static_cast<std::size_t>(n));
    EXPECT_EQ(holder.Properties().back()->Name(), names.back());
  }
}

TEST_F(Frame, InternalIndexSetIsRegisteredRightBeforeItsArray) {
  VQ_FIXORDER order;
  EXPECT_EQ(Names(order), (std::vector<std::string>{"NCAT", "VQ_CATALYST_SET1", "CATALYST", "CATSET"}));
}

TEST_F(Frame, GlobalsThenExternalsThenTheRestWithIndexSetsBeforeTheirArrays) {
  VQ_FIXSUB sub;
  EXPECT_EQ(Names(sub), (std::vector<std::string>{"EPS", "UCF8", "COMPS", "SCALE", "MW", "X"}));
  VQ_FIXHOLDER holder;
  EXPECT_EQ(Names(holder),
            (std::vector<std::string>{"EPS", "METHOD", "BASIS", "COMPS", "SCALE_H", "N", "VQ_SUBA_SET1", "SUBA",
                                      "VQ_SUBB_SET1", "SUBB", "VQ_T_SET1", "T", "VQ_SF_SET1", "SF", "VQ_U_SET1", "U",
                                      "XT"}));
  EXPECT_STREQ(holder.SUBA.Description(), "Alpha model");
  EXPECT_EQ(holder.VQ_SUBA_SET1.Description(), nullptr);
}

TEST_F(Frame, ConstructedWithFalseRegistersNothingUntilConstruct) {
  VQ_FIXDERIVED unregistered(false);
  EXPECT_TRUE(unregistered.Properties().empty());
  // Does the registration that the constructor skipped, and must end with the same list as the
  // default constructor.
  unregistered.Construct();
  VQ_FIXDERIVED registered;
  EXPECT_EQ(Names(unregistered), Names(registered));
}

TEST_F(Frame, PortsCarryTheirDirectionAndKind) {
  VQ_FIXDERIVED d;
  EXPECT_EQ(d.IN_F.Direction(), VQ_DIR_INLET);
  EXPECT_EQ(d.OUT_P.Direction(), VQ_DIR_OUTLET);
  // A port reports kind 0 and a member that is no port reports -1.
  EXPECT_EQ(d.IN_F.PortKind(), 0);
  EXPECT_EQ(d.M.Direction(), VQ_DIR_NONE);
  EXPECT_EQ(d.M.PortKind(), -1);
  EXPECT_EQ(d.IN_F.T.Path(), "IN_F.T");
}

TEST_F(Frame, IdentityAndDerivationTest) {
  VQ_FIXDERIVED d;
  EXPECT_STREQ(VQ_FIXDERIVED::VQ_ContainerId(), "Model FIXDERIVED\tV8.8");
  EXPECT_STREQ(d.VQ_DefaultDESCRIPTION(), VQ_FIXDERIVED::VQ_ContainerId());
  // The text has to be the full identity of the class or of one of its bases, version included
  // where there is one, and only case is ignored. "Model FIXDERIVED" without its version is
  // therefore refused, and so is null.
  struct Case {
    const char* text;
    bool expected;
  } cases[] = {{"Model FIXDERIVED\tV8.8", true}, {"mODEL fixderived\tv8.8", true},
               {"Model FIXBASE\tV8.8", true},     {"Model GENERICMODEL", true},
               {"FIXDERIVED", false},             {"Model FIXDERIVED", false},
               {"Port FIXPORT\tV8.8", false},     {nullptr, false}};
  for (const auto& c : cases) EXPECT_EQ(d.ContainerDerivesFrom(c.text), c.expected) << (c.text ? c.text : "null");
  EXPECT_STREQ(VQ_FIXORDER::VQ_ContainerId(), "Structure FIXORDER\tV8.8");
}

TEST_F(Frame, RecordsCarryBAndAFallingOnePerBaseLevel) {
  vq_runtime::SetLogging(true);
  VQ_FIXDERIVED d;
  vq_runtime::BeginRound();
  // The two arguments come back in the records: b stays 7 throughout, while a is 5 for the model's
  // own statements and 4 for those of its base.
  EXPECT_EQ(d.ExecuteAssignments(5, 7), 0);
  const auto& log = vq_runtime::Log();
  ASSERT_FALSE(log.empty());
  for (const auto& r : log) {
    EXPECT_EQ(r.b, 7u);
    bool own = r.target == "VQ_SEGMENTS_SET1" || r.target == "SEGMENTS" || r.target == "TAIL";
    EXPECT_EQ(r.a, own ? 5u : 4u) << r.target;
  }
  // The base's statements first, then the own two-pass block: pass 0, body, pass 1.
  EXPECT_EQ(log.front().target, "EPS");
  // Each entry holds the statement number, target, pass and value. The set's statement runs in
  // both passes and keeps number 1, while statements outside the passes carry -1.
  std::vector<std::tuple<int, std::string, int, std::string>> own;
  for (const auto& r : log)
    if (r.a == 5u) own.emplace_back(r.n, r.target, r.pass, r.value);
  EXPECT_EQ(own, (std::vector<std::tuple<int, std::string, int, std::string>>{
                     {1, "VQ_SEGMENTS_SET1", 0, ""},  // pass 0 sees SEGMENTS as it was before the call
                     {2, "SEGMENTS", -1, "1,2,3,4"},
                     {3, "TAIL", -1, "Yes"},
                     {1, "VQ_SEGMENTS_SET1", 1, "1,2,3,4"}}));
  vq_runtime::SetLogging(false);
}

TEST_F(Frame, UserValueSurvivesTheContainersDefault) {
  VQ_FIXBASE b;
  {
    // Marks assignments as the user's for as long as it lives. The scope must close before
    // ExecuteAssignments, so that the model's own default for MODE counts as a default and gives
    // way.
    vq_runtime::VQ_UserAssignment user;
    VQ_Value v("Other", 0u, 0u, 0);
    b.MODE.Assign(&v);
  }
  vq_runtime::BeginRound();
  b.ExecuteAssignments(1, 0);
  EXPECT_STREQ(b.MODE.v(), "Other");
  // Shows that the assignments did run, so MODE kept its value by precedence and not because
  // nothing was executed.
  EXPECT_DOUBLE_EQ(b.AREA_RATIO.v(), 0.25);
}

TEST_F(Frame, CopyAssignmentCopiesValuesAndBookkeepingButNotIdentity) {
  VQ_FIXDERIVED a, b;
  // Only b is driven. The counters of a are still zero, so equal values after the copy must have
  // come from b.
  Drive(b);
  {
    VQ_Value v(3.5, 0u, 0u, 0);
    b.FLUX.Assign(&v);
  }
  a = b;
  EXPECT_DOUBLE_EQ(a.FLUX.v(), 3.5);
  EXPECT_EQ(a.GroupBase(), b.GroupBase());
  EXPECT_EQ(a.LocalEqnCount(), b.LocalEqnCount());
  EXPECT_EQ(a.LocalNZCount(), b.LocalNZCount());
  EXPECT_EQ(a.FLUX.Owner(), &a);
  EXPECT_EQ(Names(a), Names(b));
  // The list of a still points at its own members. Copying the list itself would have left it
  // pointing into b.
  EXPECT_EQ(a.Properties().front(), &a.EPS);
}

TEST_F(Frame, BookkeepingStartsAtZeroAndRecordsOwnCounts) {
  VQ_FIXDERIVED d;
  EXPECT_EQ(d.GroupBase(), 0);
  EXPECT_EQ(d.LocalEqnCount(), 0);
  EXPECT_EQ(d.LocalNZCount(), 0);
  // A structure without equations must pass through counting and building with zero results and no
  // error.
  VQ_FIXORDER empty;
  DriveResult e = Drive(empty);
  EXPECT_EQ(e.counted, 0);
  EXPECT_EQ(e.built, 0);
  EXPECT_EQ(empty.LocalEqnCount(), 0);
  EXPECT_EQ(empty.LocalNZCount(), 0);
}

TEST_F(Frame, ResidualsAndJacobianTouchNothing) {
  VQ_FIXBASE b;
  double values[3] = {1, 2, 3};
  EXPECT_EQ(b.Residuals(values, 3, 0), 0);
  EXPECT_EQ(b.Jacobian(values, 3, 0), 0);
  EXPECT_EQ(values[0] + values[1] + values[2], 6.0);
  // b is an object and not a pointer, so this uses the container's own dereference operator, which
  // gives back the same object.
  EXPECT_EQ(&*b, &b);
}

TEST_F(Frame, ReleasingTheLastReferenceDeletesOnTheRuntimeHeap) {
  auto* d = new VQ_FIXDERIVED(true);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(vq_alloc::LiveBlocks(), m_live + 1);
  // A new object starts without a reference, so this makes the count 1 and the Release below takes
  // it to 0 and deletes the object. The pointer must not be used after that.
  d->AddRef();
  Drive(*d);
  EXPECT_EQ(d->Release(), 0u);
}

TEST_F(Frame, AllocationFailureConstructsNothing) {
  vq_alloc::FailAllocationAfter(1);
  // The container's allocation reports failure with null instead of an exception. The language
  // then skips the constructor, so there is nothing to release.
  auto* d = new VQ_FIXDERIVED(true);
  EXPECT_EQ(d, nullptr);
  EXPECT_EQ(vq_alloc::LiveBlocks(), m_live);
}

}  // namespace frame_test
}  // namespace
