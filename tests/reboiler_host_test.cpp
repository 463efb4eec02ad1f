// The host members the reboilers are written with: every role reaches its one registered member
// under each spelling, with the type the host gives it; the option lists they compare with; and
// the log-mean temperature difference as the reboilers bind it.
#include <string>
#include <type_traits>
#include <vector>

#include "declarations.h"
#include "kelbrin_models.h"
#include "kelbrin_procedures.h"
#include "support.h"

namespace {
namespace reboiler_host_test {

class ReboilerHost : public LeakGuarded {};

struct Role {
  const char* role;
  VQ_Type* member;        // reached through the spelling a container writes
  const char* canonical;  // the name the host registered
  const char* type;       // the host type, or "" for an array
};

void ExpectRoles(const std::vector<Role>& roles) {
  for (const Role& r : roles) {
    SCOPED_TRACE(r.role);
    EXPECT_EQ(r.member->Path(), r.canonical);
    ASSERT_NE(r.member->Owner(), nullptr);
    EXPECT_EQ(r.member->Owner()->Child(r.canonical), r.member);
    if (*r.type) {
      EXPECT_EQ(r.member->TypeName(), r.type);
    }
  }
}

TEST_F(ReboilerHost, PortRolesReachTheirMembers) {
  VQ_MATERIALPORT port;
  VQ_MATERIALPORTR draw;
  VQ_HEATPORT heat;
  ExpectRoles({{"molar flow", &port.FLOW(), "F", "VQ_FLOW_MOL"},
               {"mole fractions", &port.MOLEFRAC(), "Z", ""},
               {"temperature", &port.TEMP(), "T", "VQ_TEMPERATURE"},
               {"pressure", &port.PRES(), "P", "VQ_PRESSURE"},
               {"molar enthalpy", &port.HMOL(), "H", "VQ_ENTH_MOL"},
               {"molar volume", &port.VMOL(), "V", "VQ_VOL_MOL"},
               {"availability", &port.Availability(), "FRAC", "VQ_FRACTION"},
               {"availability, short", &port.AV(), "FRAC", "VQ_FRACTION"},
               {"connected flag", &port.IsConnected(), "CONNECTED", "VQ_FalseLOGICALPARAMETER"},
               {"velocity ratio", &draw.VelocityRatio(), "FAC", "VQ_NOTYPE"},
               {"velocity ratio, other", &draw.FRAC_REL(), "FAC", "VQ_NOTYPE"},
               {"draw availability", &draw.Availability(), "FRAC", "VQ_FRACTION"},
               {"heat flow", &heat.QFLOW(), "Q", "VQ_ENTHFLOW"},
               {"heat port connected", &heat.IsConnected(), "CONNECTED", "VQ_FalseLOGICALPARAMETER"}});
  EXPECT_EQ(&port.COMPLIST(), &port.ComponentList());
  EXPECT_FALSE(heat.CONNECTED.v());  // a port starts unconnected
}

// Each multiport gathers its ports by connection name under both spellings of its two members.
template <class M>
void ExpectMultiport(const char* name) {
  SCOPED_TRACE(name);
  M m;
  ExpectRoles({{"connection set", &m.CONNECTIONS(), "ConnectionSet", ""},
               {"connected ports", &m.Connection(), "CONNECTION", ""}});
  ASSERT_NE(m.CreateConnectionPort("F1", 0), nullptr);
  EXPECT_EQ(m.ConnectionSet().v().Display(), "F1");
  EXPECT_EQ(m.FindConnectionPort("f1"), &m.CONNECTION("F1"));
}

TEST_F(ReboilerHost, MultiportsNameTheirConnections) {
  ExpectMultiport<VQ_VQ_MIMATERIALPORT>("material in");
  ExpectMultiport<VQ_VQ_MOMATERIALPORT>("material out");
  ExpectMultiport<VQ_VQ_MOMATERIALPORTR>("material out with velocity ratio");
  ExpectMultiport<VQ_VQ_MIHEATPORT>("heat in");
}

// The vapour-liquid flash and its column form: every role of the reboilers, the liquid's mass
// density, entering vapour and efficiency type included.
template <class F>
std::vector<Role> Flash2Roles(F& f) {
  return {{"temperature", &f.Temperature(), "T", "VQ_TEMPERATURE"},
          {"pressure", &f.Pressure(), "P", "VQ_PRESSURE"},
          {"feed mf", &f.Composition(), "Z", ""},
          {"vapour mf", &f.Y, "Y", ""},
          {"liquid mf", &f.X, "X", ""},
          {"liquid fraction", &f.LiquidFraction(), "LF", "VQ_LIQFRACTION"},
          {"vapour fraction", &f.VapourFraction(), "VF", "VQ_VAPFRACTION"},
          {"molar enthalpy", &f.H, "H", "VQ_ENTH_MOL"},
          {"liquid molar enthalpy", &f.HL, "HL", "VQ_ENTH_MOL_LIQ"},
          {"vapour molar enthalpy", &f.HV, "HV", "VQ_ENTH_MOL_VAP"},
          {"liquid molar density", &f.LiquidDensity(), "RHOL", "VQ_DENS_MOL_LIQ"},
          {"vapour molar density", &f.VapourDensity(), "RHOV", "VQ_DENS_MOL_VAP"},
          {"liquid molecular weight", &f.LiquidWeight(), "MWL", "VQ_MOLWEIGHT"},
          {"vapour molecular weight", &f.VapourWeight(), "MWV", "VQ_MOLWEIGHT"},
          {"liquid mass density", &f.LiquidMassDensity(), "RHOML", "VQ_DENS_MASS_LIQ"},
          {"entering-vapour mf", &f.EnteringVapour(), "YHYD", ""},
          {"efficiency-type option", &f.EfficiencyType(), "EFFTYPE", "VQ_EFFICTYPE"}};
}

// The flashes with two liquids; those with an efficiency add the entering vapour and the option.
template <class F>
std::vector<Role> Flash3Roles(F& f) {
  return {{"temperature", &f.Temperature(), "T", "VQ_TEMPERATURE"},
          {"pressure", &f.Pressure(), "P", "VQ_PRESSURE"},
          {"feed mf", &f.Composition(), "Z", ""},
          {"vapour mf", &f.Y, "Y", ""},
          {"liquid 1 mf", &f.X1, "X1", ""},
          {"liquid 2 mf", &f.X2, "X2", ""},
          {"liquid 1 fraction", &f.Liquid1Fraction(), "LF1", "VQ_LIQFRACTION"},
          {"liquid 2 fraction", &f.Liquid2Fraction(), "LF2", "VQ_LIQFRACTION"},
          {"vapour fraction", &f.VapourFraction(), "VF", "VQ_VAPFRACTION"},
          {"liquid 1 molar enthalpy", &f.HL1, "HL1", "VQ_ENTH_MOL_LIQ"},
          {"liquid 2 molar enthalpy", &f.HL2, "HL2", "VQ_ENTH_MOL_LIQ"},
          {"vapour molar enthalpy", &f.HV, "HV", "VQ_ENTH_MOL_VAP"},
          {"liquid 1 molar density", &f.Liquid1Density(), "RHOL1", "VQ_DENS_MOL_LIQ"},
          {"liquid 2 molar density", &f.Liquid2Density(), "RHOL2", "VQ_DENS_MOL_LIQ"},
          {"vapour molar density", &f.VapourDensity(), "RHOV", "VQ_DENS_MOL_VAP"},
          {"liquid 1 molecular weight", &f.Liquid1Weight(), "MWL1", "VQ_MOLWEIGHT"},
          {"liquid 2 molecular weight", &f.Liquid2Weight(), "MWL2", "VQ_MOLWEIGHT"},
          {"vapour molecular weight", &f.VapourWeight(), "MWV", "VQ_MOLWEIGHT"}};
}

template <class F>
std::vector<Role> Flash2WRoles(F& f) {
  std::vector<Role> roles = Flash3Roles(f);
  roles.push_back({"molar enthalpy", &f.H, "H", "VQ_ENTH_MOL"});
  roles.push_back({"entering-vapour mf", &f.EnteringVapour(), "YHYD", ""});
  roles.push_back({"efficiency-type option", &f.EfficiencyType(), "EFFTYPE", "VQ_EFFICTYPE"});
  return roles;
}

TEST_F(ReboilerHost, FlashRolesReachTheirMembersInEveryForm) {
  VQ_PROPS_FLASH2 f2;
  VQ_PROPS_FLASH2_EXT f2ext;
  VQ_PROPS_FLASH3 f3;
  VQ_PROPS_FLASH2W f2w;
  VQ_PROPS_FLASH2W_EXT f2wext;
  ExpectRoles(Flash2Roles(f2));
  ExpectRoles(Flash2Roles(f2ext));
  ExpectRoles(Flash3Roles(f3));
  ExpectRoles(Flash2WRoles(f2w));
  ExpectRoles(Flash2WRoles(f2wext));
  // The column form adds nothing of its own: one member under each name, none twice.
  EXPECT_EQ(f2ext.Properties().size(), f2.Properties().size());
  EXPECT_EQ(f3.Child("YHYD"), nullptr);
  EXPECT_EQ(f3.Child("EFFTYPE"), nullptr);
}

TEST_F(ReboilerHost, ElectrolyteAndSinglePhaseRolesReachTheirMembers) {
  VQ_PROPS_EFLASH e;
  VQ_PROPS_VAPOR vapour;
  VQ_PROPS_LIQUID liquid;
  ExpectRoles({{"temperature", &e.Temperature(), "T", "VQ_TEMPERATURE"},
               {"pressure", &e.Pressure(), "P", "VQ_PRESSURE"},
               {"feed mf of the own state", &e.ZT, "ZT", ""},
               {"vapour mf", &e.Y, "Y", ""},
               {"liquid mf", &e.X, "X", ""},
               {"liquid fraction", &e.LiquidFraction(), "LF", "VQ_NOTYPE"},
               {"vapour fraction", &e.VapourFraction(), "VF", "VQ_NOTYPE"},
               {"liquid molar enthalpy", &e.HL, "HL", "VQ_ENTH_MOL"},
               {"vapour molar enthalpy", &e.HV, "HV", "VQ_ENTH_MOL_VAP"},
               {"liquid molar density", &e.LiquidDensity(), "RHOL", "VQ_DENS_MOL"},
               {"vapour molar density", &e.VapourDensity(), "RHOV", "VQ_DENS_MOL_VAP"},
               {"liquid molecular weight", &e.LiquidWeight(), "MWL", "VQ_MOLWEIGHT"},
               {"vapour molecular weight", &e.VapourWeight(), "MWV", "VQ_MOLWEIGHT"},
               {"generation rate", &e.GenerationRate(), "GEN", ""},
               {"valid-phases option", &e.ValidPhases(), "VALIDPHASES", "VQ_VALIDPHASETYPE"},
               {"chemistry-name text", &e.ChemistryText(), "CHEMISTRYNAME", ""},
               {"vapour temperature", &vapour.temp(), "T", "VQ_TEMPERATURE"},
               {"vapour mf", &vapour.Y(), "Z", ""},
               {"vapour enthalpy", &vapour.HV(), "H", "VQ_ENTH_MOL_VAP"},
               {"vapour density", &vapour.RHOV(), "RHO", "VQ_DENS_MOL_VAP"},
               {"vapour weight", &vapour.MWV(), "MW", "VQ_MOLWEIGHT"},
               {"liquid pressure", &liquid.pres(), "P", "VQ_PRESSURE"},
               {"liquid mf", &liquid.X(), "Z", ""},
               {"liquid enthalpy", &liquid.HL(), "H", "VQ_ENTH_MOL_LIQ"},
               {"liquid density", &liquid.RHOL(), "RHO", "VQ_DENS_MOL_LIQ"},
               {"liquid weight", &liquid.MWL(), "MW", "VQ_MOLWEIGHT"},
               {"liquid mass density", &liquid.RHOML(), "RHOM", "VQ_DENS_MASS_LIQ"}});
}

// Compositions of a flash follow its component list once its arrays are bound.
TEST_F(ReboilerHost, FlashCompositionsFollowTheirComponentList) {
  VQ_PROPS_FLASH2_EXT f;
  f.ComponentList().SetComponents({"A", "B", "C"});
  f.SetDims();
  for (auto* a : {&f.X, &f.Y, &f.Z, &f.YHYD}) EXPECT_EQ(a->Size(), 3);
  EXPECT_NE(f.EnteringVapour().Find("B"), nullptr);
}

// The texts the reboilers compare their valid phases and duty option with are valid values.
TEST_F(ReboilerHost, OptionListsHoldTheTextsTheReboilersCompare) {
  struct Case {
    VQ_STRINGPARAMETER* option;
    const char* defaultText;
    std::vector<const char*> texts;
  };
  VQ_VALIDFWFLASHPHASETYPE phases;
  VQ_HEATOPTTYPE heat;
  const Case cases[] = {
      {&phases, "Vapor-Liquid", {"Vapor-Liquid", "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater", "Liquid-Only"}},
      {&heat, "Constant duty", {"Constant duty", "Constant temperature", "LMTD", "Condensing", "Dynamic"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.defaultText);
    EXPECT_EQ(c.option->v(), std::string(c.defaultText));
    for (const char* text : c.texts) {
      SCOPED_TRACE(text);
      VQ_Value value(text, 0u);
      EXPECT_EQ(c.option->VALUE().Assign(&value), VQ_ASSIGN_OK);
      EXPECT_EQ(c.option->v(), std::string(text));
    }
    VQ_Value other("Liquid-FreeWater-Only", 0u);
    EXPECT_NE(c.option->VALUE().Assign(&other), VQ_ASSIGN_OK);
  }
}

// The log-mean temperature difference as a reboiler binds it: four temperatures and the flow
// direction in, one output; one equation under the call's name, suffix [1], its terms the output
// and then the four temperatures, the option being no solver variable.
TEST_F(ReboilerHost, LogMeanBindsOneEquationWithTheSuffixOne) {
  // Five inputs, one output, no dimension entries, compatibility 1.
  static_assert(std::is_base_of_v<VQ_ProcedureTemplate<VQProc_PLMTD, 5, 1, 0, VQ_ProcedureType_F, 1>, VQProc_PLMTD>);
  EXPECT_EQ(VQProc_PLMTD::Type(4), 5);  // the direction is a text
  VQ_REALVARIABLE tIn, tMedIn, tOut, tMedOut, lmtd;
  VQ_LMTDFLOWDIRTYPE direction;
  Args args = [&](ProcedureArgs& a) {
    a.Argument(tIn);
    a.Argument(tMedIn);
    a.Argument(tOut);
    a.Argument(tMedOut);
    a.Argument(direction);
    a.Argument(lmtd);
  };
  Owner o;
  int count = 0;
  VQProc_PLMTD counting(true, 20);
  args(counting);
  EXPECT_EQ(counting.NZAndEqnContribution(&o.model, 7, count), 5);
  EXPECT_EQ(count, 1);
  Held<VQProc_PLMTD> p(new VQProc_PLMTD(false, 20));
  for (int pass = 0; pass < 2; ++pass) {
    args(*p);
    p->LastArgument();
  }
  ASSERT_EQ(p->CreateEquationsAndSetGroup(7, 81, o.p, o.q, o.counter, &o.model, "VQ_Eqn81", 0), 0);
  ASSERT_EQ(o.model.Equations().size(), 1u);
  const auto& rec = o.model.Equations()[0];
  EXPECT_EQ(rec.equation->Name(), "VQ_Eqn81");
  EXPECT_EQ(rec.equation->Suffix(), "[1]");
  EXPECT_EQ(rec.equation->Group(), 7);
  std::vector<const void*> terms;
  for (std::size_t t = rec.begin + 1; t < rec.end; ++t) terms.push_back(o.model.Tokens()[t].p);
  EXPECT_EQ(terms, (std::vector<const void*>{&lmtd, &tIn, &tMedIn, &tOut, &tMedOut}));
  EXPECT_EQ(o.counter, 1);
}

}  // namespace reboiler_host_test
}  // namespace
