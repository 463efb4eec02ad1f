// The PVC batch reactor's shell: its registrations in order with their directions, port kinds and
// descriptions, the bindings of its arrays, the externals of its kinetics arrays, its own
// parameter types, and its life cycle from the factory to the reverse destruction of its members.
#include <algorithm>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "models/polymer/pvc.h"
#include "relief_cases.h"

// Compares a PVC reactor object with fixed tables, member by member. The reactor's own members are
// read as the tail of Properties(), as long as kRegistered, so that table and the base index from
// OwnStart underlie the checks of order, ports, descriptions and bindings. Arrays meet their index
// sets only when SetDims runs and gain elements once those sets hold members, so the tests
// construct, call SetDims and then fill sets. The allocation tests go through the factory or
// Create and compare the counters of vq_alloc before and after. The last test runs the driver and
// expects the same member list in its output.
extern "C" VQ_Container* PVCFactory();

namespace {
namespace pvc_test {

class Pvc : public LeakGuarded {};

// The reactor's own members in the order it registers them.
const char* const kRegistered[] = {
    "ATTSET", "DISTRIBUTION", "GPC", "KW_TO_GJ_HR", "NPOINTS", "SEGATTSET", "SFLOW_SCALE", "SMOM_SCALE", "TAMB",
    "UPPER", "WATERID", "ZMOM_SCALE", "POLYNRTL", "COOLING", "DRYPOL", "EPS", "PI", "POLYMER", "SEGMENTS",
    "NSEGS", "POLYATTSEL", "ATTS", "SEGATTS", "NINI", "VQ_INITIATOR_SET1", "INITIATOR", "INISET", "NAG",
    "VQ_AGENT_SET1", "AGENT", "AGSET", "NINH", "VQ_INHIBITOR_SET1", "INHIBITOR", "INHSET", "NMON",
    "VQ_MONOMER_SET1", "MONOMER", "MONSET", "CINISET", "CATSET", "SOLSET", "SEGMON", "SC_MC", "POLSCALES",
    "ORIENTATION", "H_TYPE", "LMTDFLOWDIR", "EQHEATCAP", "ENVHTTRANS", "COMPONENT", "FRAC_MIN", "PDROPR",
    "PDROP", "Q", "QMAX", "QTOL", "DATA", "DUMMY", "Q_J", "Q_B", "QACT", "T", "P", "PHEAD", "HDIFF", "HOUT",
    "CV", "AVIN", "Z", "Y", "X1", "X2", "XP", "XP2", "VOLFRAC", "VF", "LF", "LF1", "LF2", "LFP", "BETA", "XMP",
    "XMM", "XMA", "CHI", "PHIP", "PHIPC", "PSAT", "ALPHA_C", "ALPHA", "PHICRIT", "HL", "HV", "HL1", "HL2",
    "HLP", "RHOV", "RHOL", "RHOL1", "RHOL2", "RHOLP", "RHOP", "XPOL", "RHOML1", "M", "MV", "ML", "ML1", "ML2",
    "MLP", "MC", "MMC", "VQ_PHM_SET1", "PHM", "MCV", "MCM", "MCP", "MCA", "K1", "K2", "E", "E_J", "VV", "VL",
    "VL1", "VL2", "VSLURRY", "VLIQFRAC", "VP", "VPDRY", "LEVEL", "FV_VENT", "FL_OVER", "LMTD", "T_MED",
    "T_MED_IN", "T_MED_OUT", "UA", "HEATCP", "FL_MED", "QCUM", "FL_MEDCUM", "EQUIPMASS", "EQUIPCP", "QENV",
    "UENV", "AENV", "VQ_RXNSP_SET1", "RXNSP", "VQ_RXNSM_SET1", "RXNSM", "FIXRATES", "RATES", "RSC", "RSG",
    "FIXRSC", "FIXRSG", "MASS_POL_MON", "MASS_POL_POL", "RIP", "RIM", "RIA", "RIP_", "RIM_", "RATESP", "RATESM",
    "RATESA", "MSC", "RSCP", "RSCM", "RSCA", "RSCP_", "RSCM_", "MSG", "RSGP", "RSGM", "RSGA", "RSGP_", "RSGM_",
    "ZMOMC", "SFLOWC", "SFRAC", "SMOMC", "TMOMC", "DPN", "DPW", "DPZ", "MWN", "MWW", "MWZ", "PDI", "FLCB", "IV",
    "KPRIME", "APRIME", "RSET", "VQ_RARRAY_SET1", "RARRAY", "N", "LOGN", "W", "WM", "WC_INST", "WINST_M",
    "WINST_P", "ITAU", "IBETA", "MWSEGS", "INSTMONFRAC", "IN_F", "OUT_V", "OUT_L", "IN_J", "OUT_J",
    "OUTPUTSIGNAL2", "MWL1", "MWL2", "MWP", "MWC", "MWSG", "MWSEG", "RIGOR", "INIT_MODE", "INIT_POLYMER",
    "LEVEL_CALC", "REVERSE_VENT", "VENT_VALVE", "INSTANTANEOUSPROPS", "TARGET", "CONVERSION", "PARTITION",
    "FLORYCHI", "EBAL", "ZM", "ZMR", "MM", "VQ_KP_SET1", "KP", "VQ_KP2_SET1", "KP2", "GAM_P", "GAM_A",
    "TAU_KPY", "NC", "NSEG", "KTC", "CHARGESPEC", "VQ_PFLASH4_SET1", "PFLASH4", "PROPMETHOD", "POLMETHOD",
    "VQ_FR_M_SET1", "FR_M", "VQ_FR_P_SET1", "FR_P", "RADICALEFFICIENCY", "DBNINI", "VQ_DBINITIATOR_SET1",
    "DBINITIATOR", "INITIATORSET", "DBAINI", "DBEINI", "INITYPE", "INITIATORPARTITION", "IMPELLERSET",
    "REACTORSIZESET", "REACTORSIZE", "DBVSTD", "DBDSTD", "DBHSTD", "DBRPM", "DBDIMP", "V", "D", "H", "L_TANK",
    "RPM", "DIMP", "AMAX_J", "IMPELLERTYPE", "DBFIMP", "DBAIMP", "DBBIMP", "FIMP", "AIMP", "BIMP",
    "HEATTRANSFERMODEL", "BAFFLES", "JACKETMODEL", "GAL_TO_M3", "FT_TO_M", "JAREA", "TCOLD", "TAPPROACH",
    "FMIN", "MW_WATER", "DENS_MIX", "VIS_MIX", "VIS_WATER", "VIS_WATER2", "PHI", "MSLURRY", "RE_R", "K_MIX",
    "K_W", "K_W2", "K_PVC", "PR_R", "CPP", "CPP2", "CPM", "CPW", "CP_MIX", "MWMIX", "XMIX", "NU_R", "H_R",
    "T_J", "DPIPE_J", "DEQ_J", "LPIPE_J", "PR_J", "RE_J", "RE_", "NU_J", "NUT_J", "NUL_J", "GZ_J", "H_J", "U_J",
    "KW_J", "CP_J", "VIS_J", "DENS_J", "VEL_J", "NJACKETS", "H_METALR", "H_FR", "H_FJ", "K_J", "L_PVC", "L_J",
    "VOL_J", "RE_MIN", "RE_MAX", "AV", "T_B", "P_B", "Z_B", "DPIPE_B", "DEQ_B", "LPIPE_B", "PR_B", "RE_B",
    "NU_B", "GZ_B", "H_B", "U_B", "A_B", "K_B", "CP_B", "VIS_B", "DENS_B", "VEL_B", "NBAFFLES", "H_FB",
    "NSIDERXNS", "RATEQGT", "VQ_SIDERXN_SET1", "SIDERXN", "VQ_IRXNCFGMODEL_SET1", "IRXNCFGMODEL",
    "VQ_IRXNMODEL_SET1", "IRXNMODEL",
};

// A set of the reactor's own, named after the array it indexes.
bool Hidden(const VQ_Type& t) { return t.Name().view().starts_with("VQ_"); }

// Where the reactor's own registrations start among its properties.
std::size_t OwnStart(const VQ_Container& m) { return m.Properties().size() - std::size(kRegistered); }

TEST_F(Pvc, RegistersItsMembersInOrderEachHiddenSetRightBeforeItsArray) {
  VQ_PVC m;
  const auto& p = m.Properties();
  // OwnStart subtracts this length, so a row too many or too few would move the base index and
  // make each later comparison look wrong. Pinning the length first makes such a slip show up
  // here.
  ASSERT_EQ(std::size(kRegistered), 375u);
  // Must hold before OwnStart is called: with fewer properties than table rows its unsigned
  // subtraction would wrap round to a huge index.
  ASSERT_GE(p.size(), 375u);
  const std::size_t own = OwnStart(m);
  for (std::size_t k = 0; k < 375; ++k) {
    SCOPED_TRACE(kRegistered[k]);
    EXPECT_EQ(p[own + k]->Name(), kRegistered[k]);
    // The first twelve rows, ATTSET to ZMOM_SCALE, are expected in the Global form. From POLYNRTL,
    // at k = 12, the form is Type.
    EXPECT_EQ(p[own + k]->RegisteredBy(), k < 12 ? VQ_RegistrationForm::Global : VQ_RegistrationForm::Type);
  }
  // Places count from one, so place 25 is read at p[own + 24]. The pair 25 and 26 shows a hidden
  // set directly ahead of the array it indexes.
  const std::pair<int, const char*> places[] = {{1, "ATTSET"}, {25, "VQ_INITIATOR_SET1"}, {26, "INITIATOR"},
                                                {375, "IRXNMODEL"}};
  for (const auto& [place, name] : places) EXPECT_EQ(p[own + place - 1]->Name(), name) << place;
  // Each of the seventeen sets of their own indexes the array registered right after it.
  int hidden = 0;
  // Starts at the reactor's own members, so a property registered before them whose name begins
  // with VQ_ is not counted.
  for (std::size_t k = own; k < p.size(); ++k) {
    if (!Hidden(*p[k])) continue;
    const std::string name = p[k]->Name();
    ++hidden;
    // A hidden set in last place would have no array behind it, and reading p[k + 1] would run
    // past the end.
    ASSERT_LT(k + 1, p.size()) << name;
    auto* array = dynamic_cast<const VQ_Matrix*>(p[k + 1]);
    ASSERT_NE(array, nullptr) << name;
    // The set's name is rebuilt from the array's: INITIATOR gives VQ_INITIATOR_SET1. A set placed
    // before the wrong array fails here even if both are registered.
    EXPECT_EQ("VQ_" + array->Name() + "_SET1", name);
  }
  // The loop passes over names without the prefix, so without this total a hidden set that lost
  // its prefix would go unnoticed.
  EXPECT_EQ(hidden, 17);
}

TEST_F(Pvc, GivesItsPortsTheirDirectionsAndHostKinds) {
  VQ_PVC m;
  struct Port {
    const char* name;
    VQ_Direction direction;
    int kind;  // -1: none
    bool exported;
  };
  // OUTPUTSIGNAL2 is the odd row: it has an outlet direction but no port kind, and it is the one
  // member expected not to be exported.
  const Port ports[] = {{"IN_F", VQ_DIR_INLET, 0, true},   {"OUT_V", VQ_DIR_OUTLET, 0, true},
                        {"OUT_L", VQ_DIR_OUTLET, 1, true}, {"IN_J", VQ_DIR_INLET, 4, true},
                        {"OUT_J", VQ_DIR_OUTLET, 4, true}, {"OUTPUTSIGNAL2", VQ_DIR_OUTLET, -1, false}};
  std::map<std::string, const Port*> byName;
  for (const Port& port : ports) byName[port.name] = &port;
  const auto& p = m.Properties();
  for (std::size_t k = OwnStart(m); k < p.size(); ++k) {
    const VQ_Type& t = *p[k];
    SCOPED_TRACE(t.Name().c_str());
    auto it = byName.find(t.Name().c_str());
    // A member missing from the port table must have no direction, kind -1 and be exported. The
    // loop therefore also fails when an ordinary member is given a port's attributes by mistake.
    const Port none{"", VQ_DIR_NONE, -1, true};
    const Port& want = it == byName.end() ? none : *it->second;
    EXPECT_EQ(t.Direction(), want.direction);
    EXPECT_EQ(t.PortKind(), want.kind);
    EXPECT_EQ(t.IsToBeExported(), want.exported);
  }
  // The slurry outlet carries the polymer rows, the jacket ports the main members only.
  for (const char* member : {"SEGMENTS", "ATTS", "SEGATTS", "POLSCALAR", "POLSEG", "RSET", "W", "F", "Z", "T", "P", "H"})
    EXPECT_NE(m.OUT_L.Child(member), nullptr) << member;
  // Unlike the outlet's check, which only asks that certain members exist, this takes the port's
  // whole property list, so an extra member or a changed order fails too.
  std::vector<std::string> jacket;
  for (const VQ_Type* t : m.IN_J.Properties()) jacket.push_back(t->Name().c_str());
  EXPECT_EQ(jacket, (std::vector<std::string>{"CONNECTED", "F", "Z", "T", "P", "H"}));
}

TEST_F(Pvc, RegistersTheDescriptionsAsWrittenAndNullWhereThereIsNone) {
  VQ_PVC m;
  // The texts are compared character for character, odd spellings included ("calulate",
  // "pre-expontial", "unswolen"). Changing one in the model means changing it here as well.
  const std::pair<const char*, const char*> quoted[] = {
      {"LEVEL_CALC", "Use vessel geometry to calulate level?"},
      {"DBAINI", "Decomposition pre-expontial rate constant"},
      {"VPDRY", "unswolen polymer volume"},
      {"NJACKETS", "# of jacket sections => vel => Re"},
      {"ALPHA", "Used only if phiCrit == Calculated"},
      {"POLMETHOD", "Quandrel PROCEDURE or open EQUATION kinetics?"},
      {"DISTRIBUTION", "Switch for Polymer MWD"},
      {"IN_F", "Feed (Zero or more)"},
      {"QMAX", "Maximum duty for optimization"},
      {"TAMB", "Ambient Temperature"}};
  for (const auto& [name, description] : quoted) {
    // Stops the test on an unknown name, because the next statement calls through the pointer.
    ASSERT_NE(m.Child(name), nullptr) << name;
    EXPECT_STREQ(m.Child(name)->Description(), description) << name;
  }
  // These members must return a null pointer, not an empty string. The loop below rejects empty
  // descriptions from the other side.
  for (const char* name : {"ATTSET", "EPS", "VQ_INITIATOR_SET1", "GAM_P", "GAM_A", "JAREA", "OUTPUTSIGNAL2", "FR_M",
                           "VQ_IRXNMODEL_SET1"})
    EXPECT_EQ(m.Child(name)->Description(), nullptr) << name;
  int described = 0;
  const auto& p = m.Properties();
  for (std::size_t k = OwnStart(m); k < p.size(); ++k)
    if (const char* d = p[k]->Description()) {
      ++described;
      EXPECT_NE(*d, '\0') << p[k]->Name().c_str();
    }
  // With 375 members, 231 described leaves 144 that return null. The total catches a description
  // gained or lost on a member that neither list above names.
  EXPECT_EQ(described, 231);
  EXPECT_STREQ(VQ_PVC::VQ_ContainerId(), "Model PVC\tV8.8");
  EXPECT_STREQ(m.VQ_DefaultDESCRIPTION(), VQ_PVC::VQ_ContainerId());
  // The identity is matched without regard to case but as a whole, with its tab and version:
  // "MODEL pvc\tv8.8" is accepted, while "Model PVC" without the version is not.
  EXPECT_TRUE(m.ContainerDerivesFrom("MODEL pvc\tv8.8"));
  EXPECT_FALSE(m.ContainerDerivesFrom("Model PVC"));
}

// The index sets of every array, the set of the model's component list written "components".
const std::pair<const char*, std::vector<const char*>> kBindings[] = {
    {"components", {"SC_MC", "Z", "Y", "X1", "X2", "XP", "XP2", "XMP", "XMM", "XMA", "PSAT", "MC", "MMC", "MCV", "MCM",
                    "MCP", "MCA", "K1", "K2", "FIXRATES", "RATES", "RIP", "RIM", "RIA", "RIP_", "RIM_", "RATESP",
                    "RATESM", "RATESA", "MWC", "ZM", "ZMR", "GAM_P", "GAM_A", "XMIX", "RATEQGT"}},
    {"COOLING", {"Z_B"}},
    {"MONSET", {"SEGMON", "CHI"}},
    {"POLYATTSEL", {"POLSCALES"}},
    {"POLYMER", {"XPOL"}},
    {"ATTS", {"RSC", "FIXRSC", "MSC", "RSCP", "RSCM", "RSCA", "RSCP_", "RSCM_"}},
    {"SEGMENTS", {"SFLOWC", "SFRAC", "MWSEGS", "MWSG"}},
    {"RSET", {"N", "LOGN", "W", "WM", "WC_INST", "WINST_M", "WINST_P"}},
    {"INITIATORSET", {"DBAINI", "DBEINI"}},
    {"INISET", {"INITYPE"}},
    {"REACTORSIZESET", {"DBVSTD", "DBDSTD", "DBHSTD", "DBRPM", "DBDIMP"}},
    {"IMPELLERSET", {"DBFIMP", "DBAIMP", "DBBIMP"}}};
// These are the arrays with two indices, the segment first and the segment attribute second. The
// order matters, since the expected sets are compared position by position.
const char* const kOverSegmentAttributes[] = {"RSG", "FIXRSG", "MSG", "RSGP", "RSGM", "RSGA", "RSGP_", "RSGM_"};

// The sets each array of the reactor is bound to, by the array's name.
std::map<std::string, std::vector<const VQ_Set*>> Bindings(VQ_PVC& m) {
  // Holds one entry for each dimension, in index order, so RSG yields two pointers and RATES one.
  // Before SetDims the entries are present but null.
  std::map<std::string, std::vector<const VQ_Set*>> out;
  const auto& p = m.Properties();
  for (std::size_t k = OwnStart(m); k < p.size(); ++k)
    if (auto* a = dynamic_cast<const VQ_Matrix*>(p[k]))
      for (int d = 0; d < a->Rank(); ++d) out[a->Name().c_str()].push_back(a->IndexSet(d));
  return out;
}

void ExpectTheBindings(VQ_PVC& m) {
  // Turns a table name into the set object itself. "components" and "COOLING" need their own
  // branches because there the set is obtained from a component list through Components(), while
  // other names are looked up as members that are sets.
  auto set = [&](const std::string& name) -> const VQ_Set* {
    if (name == "components") return &m.ComponentList().Components();
    if (name == "COOLING") return &m.COOLING.Components();
    return dynamic_cast<const VQ_Set*>(m.Child(name.c_str()));
  };
  std::map<std::string, std::vector<const VQ_Set*>> want;
  for (const auto& [index, arrays] : kBindings)
    for (const char* a : arrays) want[a] = {set(index)};
  for (const char* a : kOverSegmentAttributes) want[a] = {set("SEGMENTS"), set("SEGATTS")};
  const auto& p = m.Properties();
  // The hidden sets are left out of kBindings, since their array follows from the registration
  // order: the property right after the set. The bound k + 1 keeps that look-ahead inside the
  // list.
  for (std::size_t k = OwnStart(m); k + 1 < p.size(); ++k)
    if (Hidden(*p[k])) want[p[k + 1]->Name().c_str()] = {set(p[k]->Name().c_str())};
  // The sum is 71 arrays from kBindings, 8 over segments and their attributes, and 17 with a
  // hidden set. A name entered twice would collapse in the map and bring the total below 96.
  ASSERT_EQ(want.size(), 96u);
  // Pointers are compared, so an array bound to a different set with equal members still fails.
  EXPECT_EQ(Bindings(m), want);
}

TEST_F(Pvc, BindsItsNinetySixArraysWhateverTheSetsHold) {
  VQ_PVC m;
  for (const auto& [array, sets] : Bindings(m))
    for (const VQ_Set* s : sets) EXPECT_EQ(s, nullptr) << array;  // nothing is bound before SetDims
  m.SetDims();
  ExpectTheBindings(m);
  // Filling sets and calling SetDims again must leave each array on the same set object; only the
  // sizes change. The quote mark in the text ends a member, so this set holds just VCM.
  m.MONSET.SetMembers(VQ_StrSetValue("VCM\""));
  m.VQ_PFLASH4_SET1.SetMembers(VQ_IntSetValue(1, 1));
  m.SetDims();
  ExpectTheBindings(m);
  EXPECT_EQ(m.SEGMON.Size(), 1);
  EXPECT_EQ(m.PFLASH4.Size(), 1);
}

// The externals of a kinetics element: three through its array's map, 27 by their own names, of
// which two meet reactor members of other types.
TEST_F(Pvc, KineticsElementsReachTheirPhaseAndTheReactorsMembers) {
  VQ_PVC m;
  // Runs before the hidden sets are filled, so the arrays are already bound when the members
  // arrive. The sizes are then expected to be 1 without another SetDims.
  m.SetDims();
  m.MONSET.SetMembers(VQ_StrSetValue("VCM\""));
  for (VQ_INTEGERSET* set : {&m.VQ_FR_M_SET1, &m.VQ_FR_P_SET1}) set->SetMembers(VQ_IntSetValue(1, 1));
  ASSERT_EQ(m.FR_M.Size(), 1);
  ASSERT_EQ(m.FR_P.Size(), 1);
  struct Phase {
    VQ_PVC_FREERADICAL& kinetics;
    VQ_DENS_MOL_LIQ& density;
    VQ_ARRAY_S<VQ_MOLEFRACTION>& composition;
  };
  // Density and composition differ by phase: FR_M reads RHOL1 and X1, FR_P reads RHOLP and XP.
  // These two and MWS, which is MWC for both, are the three links made through the array's map.
  const Phase phases[] = {{m.FR_M(1), m.RHOL1, m.X1}, {m.FR_P(1), m.RHOLP, m.XP}};
  // Of the 27 externals found by their own names, 24 are listed here. SEGMON is checked through an
  // element, and CHI and RHOP are the two that must fail to bind.
  const char* const byName[] = {"AGSET",   "ATTS",     "CATSET", "CINISET", "CONVERSION", "INHSET",     "INISET",
                                "KTC",     "LF1",      "MLP",    "MONSET",  "P",          "PHIP",       "PHIPC",
                                "POLYATTSEL", "POLYMER", "SEGATTS", "SEGMENTS", "SFLOWC", "SMOMC",   "SOLSET",
                                "T",       "VP",       "ZMOMC"};
  for (const Phase& phase : phases) {
    VQ_PVC_FREERADICAL& fr = phase.kinetics;
    SCOPED_TRACE(fr.Path());
    // Dereferencing an external gives the object it is linked to, so equal addresses prove that
    // the element reads the reactor's own member and not a copy.
    EXPECT_EQ(&*fr.MWS, &m.MWC);
    EXPECT_EQ(&*fr.RHOL, &phase.density);
    EXPECT_EQ(&*fr.X, &phase.composition);
    for (const char* name : byName) EXPECT_EQ(fr.Child(name)->Resolved(), m.Child(name)) << name;
    // The segment of each monomer is the reactor's own element, read as a text parameter.
    EXPECT_EQ(&(*fr.SEGMON)("vcm"), static_cast<VQ_STRINGPARAMETER*>(&m.SEGMON("VCM")));
    // The reactor does have members called CHI and RHOP, so the lookup by name succeeds and it is
    // the type that must be refused. The casts let externals of different types share one loop.
    for (VQ_ExternalBase* unbound : {static_cast<VQ_ExternalBase*>(&fr.CHI), static_cast<VQ_ExternalBase*>(&fr.RHOP)}) {
      const std::string name = unbound->Name().c_str();
      // The exception is caught by hand so that its message can be examined. The text must name
      // both the external with its full path and the reactor member it met.
      try {
        unbound->ExternalLink();
        ADD_FAILURE() << name << " bound to a reactor member of another type";
      } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find(fr.Path() + "." + name + " is a"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("but " + name + " is a"), std::string::npos) << e.what();
      }
      // A refused link must leave the external unbound, with no half-made connection to the wrong
      // member.
      EXPECT_FALSE(unbound->IsBound());
    }
  }
}

TEST_F(Pvc, ConstructedWithFalseRegistersNothingUntilConstructRuns) {
  // With false the members are built but not registered. Registration waits for the explicit call
  // to Construct, so the property list must be empty until then.
  VQ_PVC m(false);
  EXPECT_TRUE(m.Properties().empty());
  EXPECT_FALSE(m.ATTSET.IsRegistered());
  m.Construct();
  EXPECT_EQ(m.Properties().size() - OwnStart(m), 375u);
  EXPECT_TRUE(m.VQ_IRXNMODEL_SET1.IsRegistered());
}

// Members die in the reverse of their declaration: the table's order, which their places in the
// object follow, each hidden set right behind its array.
TEST_F(Pvc, DeclaresItsMembersInTheTablesOrderSoTheyDieLastFirst) {
  VQ_PVC m;
  const auto& p = m.Properties();
  std::vector<const VQ_Type*> declared(p.begin() + static_cast<long>(OwnStart(m)), p.end());
  // Registration puts the hidden set before its array, declaration puts it after. Swapping each
  // pair turns one order into the other: VQ_INITIATOR_SET1, INITIATOR becomes INITIATOR,
  // VQ_INITIATOR_SET1.
  for (std::size_t k = 0; k + 1 < declared.size(); ++k)
    if (Hidden(*declared[k])) {
      std::swap(declared[k], declared[k + 1]);
      // Steps over the set just moved to k + 1. Without this the next pass would find it again and
      // swap it with the following member, carrying it down the list.
      ++k;
    }
  EXPECT_EQ(declared.front(), static_cast<const VQ_Type*>(&m.ATTSET));
  // The last registered member is IRXNMODEL, but after the swap its set stands last. It is thus
  // the first member to be destroyed, ahead of the array it indexes.
  EXPECT_EQ(declared.back(), static_cast<const VQ_Type*>(&m.VQ_IRXNMODEL_SET1));
  // Casting to const void* gives the start of the complete object, so the comparison does not
  // depend on where the VQ_Type base lies within each member. Rising addresses then show the order
  // of declaration.
  for (std::size_t k = 0; k + 1 < declared.size(); ++k)
    EXPECT_LT(reinterpret_cast<const char*>(dynamic_cast<const void*>(declared[k])),
              reinterpret_cast<const char*>(dynamic_cast<const void*>(declared[k + 1])))
        << declared[k]->Name().c_str() << " " << declared[k + 1]->Name().c_str();
}

// Gives each sub-model array its one element, as the assignments will.
void MakeTheSubModels(VQ_PVC& m) {
  // SetDims has to come first, so that each array is bound to its hidden set when the member 1
  // arrives and the element is made. A std::bad_alloc on the way passes to the caller, which still
  // owns the reactor.
  m.SetDims();
  for (VQ_INTEGERSET* set : {&m.VQ_FR_M_SET1, &m.VQ_FR_P_SET1, &m.VQ_PFLASH4_SET1, &m.VQ_SIDERXN_SET1,
                             &m.VQ_IRXNCFGMODEL_SET1, &m.VQ_IRXNMODEL_SET1})
    set->SetMembers(VQ_IntSetValue(1, 1));
}

// The factory's block, then each sub-model's: wherever the allocator gives out, the factory makes
// nothing or the arrays keep what they had, and releasing the reactor frees every block.
TEST_F(Pvc, LeavesNothingBehindWhereverTheAllocatorGivesOut) {
  // A first life outside the count: the runtime weighs each sub-model class on an element of its
  // own once a process, which no later life allocates again.
  VQ_Container* first = PVCFactory();
  ASSERT_NE(first, nullptr);
  MakeTheSubModels(dynamic_cast<VQ_PVC&>(*first));
  first->Release();
  // The baseline is taken after the first life, so blocks the runtime keeps for the rest of the
  // process are not mistaken for leaks.
  const long live = vq_alloc::LiveBlocks();
  const long before = vq_alloc::Allocations();
  VQ_Container* c = PVCFactory();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->RefCount(), 1);
  MakeTheSubModels(dynamic_cast<VQ_PVC&>(*c));
  const long allocations = vq_alloc::Allocations() - before;
  // The least possible count is the reactor's own block plus one for each of the six sub-model
  // arrays.
  EXPECT_GE(allocations, 7);
  EXPECT_EQ(c->Release(), 0u);
  EXPECT_EQ(vq_alloc::LiveBlocks(), live);
  int refused = 0;
  // Repeats the same life once for each allocation counted above, refusing the first, then the
  // second, and so on to the last.
  for (long n = 1; n <= allocations; ++n) {
    vq_alloc::FailAllocationAfter(n);
    VQ_Container* made = PVCFactory();
    if (made) {
      try {
        MakeTheSubModels(dynamic_cast<VQ_PVC&>(*made));
      } catch (const std::bad_alloc&) {
        ++refused;
      }
    }
    // Ends the refusal before the checks and the release, so that neither of them meets a failing
    // allocation.
    vq_alloc::FailAllocationAfter(0);
    // The reactor's own block is the first allocation, so only n = 1 makes the factory return
    // null. For a later n the reactor exists and the failure falls in MakeTheSubModels.
    EXPECT_EQ(made == nullptr, n == 1) << n;
    // The reactor may hold only some of its sub-models here. Releasing it must still bring the
    // live blocks back to the baseline.
    if (made) made->Release();
    EXPECT_EQ(vq_alloc::LiveBlocks(), live) << "allocation " << n << " of " << allocations;
  }
  // Each refusal after the first must surface as one std::bad_alloc. With seven allocations that
  // makes six; a lower figure would mean that a failure had been swallowed.
  EXPECT_EQ(refused, allocations - 1);
}

// A reactor whose construction throws once its members are built and registered.
class VQ_PVC_THROWS : public VQ_PVC {
 public:
  // The throw comes after the VQ_PVC base is complete, so the language runs that base's
  // destructor, but not the destructor of this class, before the exception leaves.
  explicit VQ_PVC_THROWS(bool flag) : VQ_PVC(flag) { throw std::runtime_error("construction fails"); }
};

TEST_F(Pvc, FactoryGivesBackItsBlockWhenConstructionThrowsAndLetsTheExceptionPass) {
  const long live = vq_alloc::LiveBlocks();
  const long before = vq_alloc::Allocations();
  EXPECT_THROW(vq_frame::Create<VQ_PVC_THROWS>(), std::runtime_error);
  // One counted allocation means the object's block alone: constructing and registering the
  // members takes nothing further from this allocator.
  EXPECT_EQ(vq_alloc::Allocations() - before, 1);
  EXPECT_EQ(vq_alloc::LiveBlocks(), live);
}

TEST_F(Pvc, OwnParameterTypesGiveTheirDefaults) {
  VQ_AREA_PARAM_PVC area;
  VQ_DUTY_PARAM_PVC duty;
  ExpectRealParameterDefaults(area, {1.0, 0.0, 1e6, "Area", "m2", 1, 1});
  ExpectRealParameterDefaults(duty, {1.0, -1e5, 1e5, "HeatFlow", "GJ/hr", 13, 5});
  // Duty may be negative and its lower bound is -1e5, whereas the area's row begins at 0. The
  // bound is read once more here directly from its own default method.
  EXPECT_EQ(duty.VQ_DefaultLOWER()->real(), -1e5);
  VQ_VALIDSTRING_PVC option;
  EXPECT_EQ(option.ValidValues().SetSize(), 0);  // the reactor assigns each option's list
  // An option with no value yet gives an empty string and not a null pointer, so callers can
  // compare the text straight away.
  EXPECT_STREQ(option.v(), "");
  EXPECT_EQ(option.VQ_DefaultVALID(), option.VQ_DefaultVALID());
  // Dereferencing a parameter returns the parameter itself. Code written for externals, where the
  // same operator gives the linked member, therefore also works on a plain one.
  EXPECT_EQ(&*option, &option);
  EXPECT_EQ(&*area, &area);
}

// The driver lists the reactor's members as it registers them, over the VCM fixture: the
// reactor's equations read the monomer phase's termination by combination of "VCM".
TEST_F(Pvc, TheDriverListsTheMembers) {
  DriverRun run = Driver(
      "PVC --components VCM,H2O,PVC,SEG,INI --component-list Water=H2O --component-option POLYMER=PVC "
      "--component-option SEGMENTS=SEG --component-option POLY-ATT=ZMOM,SFLOW,SMOM --set 'MONOMER(1)=VCM' "
      "--set 'INITIATOR(1)=INI' --set 'SEGMON(VCM)=SEG' --set 'FR_M(1).REACTION(TERM-COMB)=Yes' "
      "--set 'FR_M(1).REACTION(CHAIN-INI)=Yes' --set 'FR_P(1).REACTION(CHAIN-INI)=Yes' --json");
  // Stops before the parsing when the driver fails, and shows its error text instead of a JSON
  // exception.
  ASSERT_EQ(run.status, 0) << run.err;
  const auto j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j["identity"], "Model PVC\tV8.8");
  std::vector<std::string> names;
  for (const auto& member : j["members"]) names.push_back(member["name"].get<std::string>());
  // The whole list is compared, so the driver must print the reactor's own 375 members, hidden
  // sets included, in registration order and with no other property among them.
  EXPECT_EQ(names, std::vector<std::string>(std::begin(kRegistered), std::end(kRegistered)));
}

}  // namespace pvc_test
}  // namespace
