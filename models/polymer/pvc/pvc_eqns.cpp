/*
 * Gives each statement its name and runs the reactor's statement blocks. The labels are spread at
 * compile time into a table indexed by statement number, which StatementName reads before it falls
 * back on the numbered form, and Eq passes that name with group and residual to the sink. Eqns
 * first calls the blocks common to both modes, then forks on INIT_MODE, so a pass builds either
 * the initialisation statements or the dynamic model, never both.
 */
#include "pvc_eqns.h"

#include <algorithm>
#include <iterator>

namespace vq_pvc {
namespace {

struct Label {
  int number;
  const char* name;
};
// The statements that carry a label instead of their "VQ_Eqn" name, in number order. "Vp_eq"
// names one statement of each mode.
constexpr Label kLabels[] = {
    {72, "Mwc_pr"},      {73, "Mwsg_pr"},     {75, "Mmc_eq"},      {77, "M_eq"},         {79, "OutLP_eq"},
    {80, "OutLT_eq"},    {126, "Initz"},      {128, "initlf1"},    {129, "initMl1"},     {130, "initMl2"},
    {131, "initMv"},     {132, "initrhol2"},  {133, "initRhov"},   {134, "initVl1"},     {135, "initVl2"},
    {136, "initVv"},     {137, "initMl"},     {138, "initVl"},     {139, "initrhol"},    {141, "initV"},
    {142, "initOutLz"},  {143, "initOutLh"},  {158, "Mlp_eq"},     {159, "Vp_eq"},       {164, "sigmaxp_eq"},
    {168, "OutVT_eq"},   {172, "D_MC_eq"},    {173, "Mc_eq"},      {174, "MTot_eq"},     {175, "lf_eq"},
    {176, "Beta_pr"},    {177, "V_eq"},       {178, "Vv_eq"},      {179, "vf_eq"},       {180, "Vslurry_eq"},
    {181, "Vp_eq"},      {182, "Vl1_eq"},     {183, "Vl2_eq"},     {184, "lf1_eq"},      {185, "lfp_eq"},
    {186, "Mcm_eq"},     {187, "xmm_eq"},     {188, "OutLz_eq"},   {189, "OutLh_eq"},    {195, "Mca_eq"},
    {196, "Mcp_eq"},     {197, "xmp_eq"},     {198, "xma_eq"},     {200, "D_E_eq"},      {201, "E_eq"},
    {254, "D_MSc_eq"},   {255, "PolScalar_eq"}, {256, "D_MSg_eq"}, {257, "PolSeg_eq"},   {279, "cnvrsn_eq"},
    {282, "sfrac_eq"},   {291, "smomc0_eq"},
};
static_assert(std::is_sorted(std::begin(kLabels), std::end(kLabels),
                             [](const Label& a, const Label& b) { return a.number < b.number; }),
              "labels in statement order");

// Every statement's name by its number: per-component statements ask for one each equation.
constexpr int kStatements = 293;
// Numbers without a label keep a null entry, which is what sends StatementName to EquationName.
struct Names {
  const char* name[kStatements] = {};
};
constexpr Names MakeNames() {
  Names n;
  // The row {72, "Mwc_pr"} fills name[72]; 74 has no row and stays null.
  for (const Label& l : kLabels) n.name[l.number] = l.name;
  return n;
}
// With the rows sorted, the last one has the highest number, so testing it bounds them all: 291 is
// below 293.
static_assert(std::end(kLabels)[-1].number < kStatements, "every label within the statements");
constexpr Names kNames = MakeNames();

}  // namespace

// A labelled number returns a literal and leaves `room` untouched; a number outside 0 to 292 goes
// to EquationName rather than indexing the table.
const char* StatementName(int number, std::string& room) {
  if (number >= 0 && number < kStatements && kNames.name[number]) return kNames.name[number];
  return EquationName(number, room);
}

void Eq(EquationSink& s, int group, int number, const Expr& residual) {
  // The name may live in `room`, so it has to outlast the call to the sink.
  std::string room;
  s.eq(group, StatementName(number, room), residual);
}

}  // namespace vq_pvc

// The statement blocks in order: each is built by both passes, so their counts agree.
void VQ_PVC::Eqns(EquationSink& s) {
  using namespace vq_pvc;
  DummyAndDensities(*this, s);
  KineticsCoupling(*this, s);
  WeightsChargeAndVessel(*this, s);
  PressuresAndInitiators(*this, s);
  SideReactions(*this, s);
  SideReactionRates(*this, s);
  // Both branches use group 84, so the return is needed to keep 166 to 292 out of an
  // initialisation pass.
  if (s.Is(INIT_MODE, "Yes")) {
    InitialisationMode(*this, s);
    return;
  }
  MaterialBalances(*this, s);
  EnergyBalance(*this, s);
  AttributesAndRates(*this, s);
  Averages(*this, s);
}
