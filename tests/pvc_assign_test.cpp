// The PVC reactor's assignments and helpers: the preset tables against their choice lists, the
// summation engine's loop over a counted range with a set that the range's member gives.
#include <algorithm>
#include <string>
#include <vector>

#include "kelbrin_models.h"
#include "models/polymer/pvc/pvc_presets.h"
#include "sums.h"
#include "support.h"

namespace {
namespace pvc_assign_test {

class PvcAssign : public LeakGuarded {};

std::vector<std::string> Members(const char* setText) {
  std::vector<std::string> out;
  for (VQ_StringSetIter i{VQ_StrSetValue(setText)}; i.Next();) out.push_back(i.v());
  return out;
}

// Every preset row names one choice of its list, whatever the case, and the list holds nothing
// else but "Custom": a row that missed its choice would fill no element.
template <class Row, std::size_t N>
void NamesItsChoices(const Row (&rows)[N], const char* list) {
  std::vector<std::string> left = Members(list);
  for (const Row& row : rows) {
    auto it = std::find_if(left.begin(), left.end(), [&](const std::string& c) { return SameText(c.c_str(), row.name); });
    ASSERT_NE(it, left.end()) << row.name;
    left.erase(it);
  }
  EXPECT_EQ(left, std::vector<std::string>{"Custom"});
}

TEST_F(PvcAssign, PresetRowsNameTheirChoices) {
  NamesItsChoices(pvc_presets::kAgitators, pvc_presets::kImpellers);
  NamesItsChoices(pvc_presets::kVessels, pvc_presets::kReactorSizes);
  EXPECT_EQ(Members(pvc_presets::kImpellers).size(), 8u);
  EXPECT_EQ(Members(pvc_presets::kReactorSizes).size(), 14u);
  EXPECT_EQ(pvc_presets::kGradeCount, 21);
}

// Side reactions as a sum over them reads them: a count, and for reaction i its phases and its
// rates over (phase, component).
struct Side {
  VQ_INTEGERPARAMETER count;
  VQ_STRINGSET components;
  VQ_STRINGSET phases[2];
  VQ_ARRAY_SS<VQ_NOTYPE> rate[2];
};
using vq_frame::Finder;
using vq_frame::Index;
using SideLoop = vq_frame::Loop<Side>;

// For the running component x[0]: i in 1..count, then p in the phases of reaction i.
const vq_frame::ListRow<Side> kSideRates{
    {SideLoop{nullptr, true, -1, SideLoop::kPlain, 0, [](Side& s) -> VQ_INTEGERPARAMETER& { return s.count; }},
     SideLoop{nullptr, false, -1, SideLoop::kPlain, 0, nullptr,
              [](Side& s, const Index* at) -> VQ_Set& { return s.phases[at[0].number - 1]; }}},
    2,
    "a",
    {[](Side& s, const Index* x, const Index* at, Finder& f) -> VQ_VarParam* {
      return f(s.rate[at[0].number - 1], at[1].name, x[0].name);
    }}};

template <class V>
void Put(VQ_VarParamProp& target, V x) {
  VQ_Value v(x, 0u);
  ASSERT_EQ(target.Assign(&v), VQ_ASSIGN_OK);
}

TEST_F(PvcAssign, AListRunsOverACountedRangeAndTheSetEachMemberGives) {
  Side s;
  s.components.SetMembers(VQ_StrSetValue("A\"B\""));
  s.phases[0].SetMembers(VQ_StrSetValue("Liquid1\"Vapor\""));
  s.phases[1].SetMembers(VQ_StrSetValue("Liquid2\""));
  for (int i = 0; i < 2; ++i) s.rate[i].SetDim(s.phases[i], s.components);
  Put(s.rate[0]("Liquid1", "A"), 1.0);
  Put(s.rate[0]("Vapor", "A"), 2.0);
  Put(s.rate[0]("Liquid1", "B"), 100.0);
  Put(s.rate[1]("Liquid2", "A"), 40.0);
  Put(s.rate[1]("Liquid2", "B"), 300.0);
  const struct {
    int count;
    const char* component;
    double sum;
  } cases[] = {{0, "A", 0.0}, {1, "A", 3.0}, {2, "A", 43.0}, {2, "B", 400.0}, {-3, "A", 0.0}};
  for (const auto& c : cases) {
    Put(s.count, c.count);
    EXPECT_EQ(kSideRates.Value(s, {Index{c.component, 0}}), c.sum) << c.count << " " << c.component;
  }
  // The phases are read for each reaction as its loop reaches it.
  Put(s.count, 2);
  s.phases[1].SetMembers(VQ_SetValue(WVValue::kSet));
  EXPECT_EQ(kSideRates.Value(s, {Index{"A", 0}}), 3.0);
}

}  // namespace pvc_assign_test
}  // namespace
