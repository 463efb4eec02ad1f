// External, virtual and global handles, structure references and multiports, bound and unbound.
#include <cstring>

#include "fixture.h"
#include "host.h"
#include "registry.h"
#include "handles_fixture.h"
#include "kelbrin_models.h"
#include "support.h"

namespace {
namespace handles_test {

class Handles : public LeakGuarded {};

TEST_F(Handles, ExternalBindsToTheHoldersMemberOfTheSameNameOrTheMappedOne) {
  VQ_FIXHOLDER h;
  h.SetDims();
  h.ExecuteAssignments(1, 0);  // makes SUBA(1) and fills COMPS
  VQ_FIXSUB& sub = (*h.SUBA)(1);
  EXPECT_EQ(&*sub.COMPS, &h.COMPS);     // same name
  EXPECT_EQ(&*sub.SCALE, &h.SCALE_H);   // through the holder's externals map
  // A value assigned through the handle is the holder's.
  VQ_Value v(2.5, 0u);
  (*sub.SCALE).Assign(&v);
  EXPECT_EQ(h.SCALE_H.v(), 2.5);
  // The sub-model's array is indexed by the holder's set.
  sub.SetDims();
  EXPECT_EQ((*sub.X).Size(), 2);
  EXPECT_EQ(std::string((*sub.X)("b").Path()), "SUBA(1).X(B)");
}

TEST_F(Handles, ExternalOfAContainerRunAloneIsADefaultObjectOwnedByTheHandle) {
  long before = vq_alloc::LiveBlocks();
  {
    VQ_FIXSUB alone;
    EXPECT_FALSE(alone.SCALE.IsBound());
    VQ_REALPARAMETER& scale = *alone.SCALE;
    EXPECT_TRUE(alone.SCALE.IsBound());
    EXPECT_EQ(&*alone.SCALE, &scale);  // made once
    EXPECT_EQ(scale.Path(), "SCALE");
    EXPECT_EQ((*alone.COMPS).v().SetSize(), 0);  // an empty set
  }
  EXPECT_EQ(vq_alloc::LiveBlocks(), before);
}

// A holder that registers no member of the sub-model's external's name, and one whose member of
// that name has another type.
#define VQ_FIXBADHOLDER_MEMBERS(ROW)                              \
  ROW(MEMBER, VQ_INTEGERPARAMETER, SCALE, nullptr)                \
  ROW(MEMBER, VQ_FIXSUB, SUB, nullptr)
class VQ_FIXBADHOLDER : public VQ_Frame<VQ_FIXBADHOLDER, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_FIXBADHOLDER, "Model", "FIXBADHOLDER", VQ_FIXBADHOLDER_MEMBERS)
  void AssignValues(Assigner&) {}
  void Eqns(EquationSink&) {}
};

TEST_F(Handles, ExternalThatCannotBeBoundIsAClearError) {
  VQ_FIXBADHOLDER h;
  try {
    *h.SUB.COMPS;
    FAIL() << "an external with nothing behind it was dereferenced";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("SUB.COMPS"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("no member COMPS"), std::string::npos) << e.what();
  }
  try {
    *h.SUB.SCALE;
    FAIL() << "an external was bound to a member of another type";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("SUB.SCALE"), std::string::npos) << e.what();
  }
  VQ_External<VQ_STRINGSET> unregistered;
  EXPECT_THROW(*unregistered, std::logic_error);
}

// A sub-model whose array externals meet holder members of the same type, of a derived element
// type, of an unrelated element type, of another index form, and a scalar against an array both ways.
#define VQ_FIXLINKSUB_MEMBERS(ROW)                                 \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_STRINGPARAMETER>, ARRAYOFSCALAR)     \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_STRINGPARAMETER>, DERIVED)           \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_STRINGPARAMETER>, EQUAL)             \
  ROW(EXTERNAL, VQ_ARRAY_I<VQ_STRINGPARAMETER>, OTHERFORM)         \
  ROW(EXTERNAL, VQ_POS_LARGE, SCALAR)                              \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_REALPARAMETER>, UNRELATED)
class VQ_FIXLINKSUB : public VQ_Frame<VQ_FIXLINKSUB, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_FIXLINKSUB, "Model", "FIXLINKSUB", VQ_FIXLINKSUB_MEMBERS)
  void AssignValues(Assigner&) {}
  void Eqns(EquationSink&) {}
};
#define VQ_FIXLINKHOLDER_MEMBERS(ROW)                                     \
  ROW(MEMBER, VQ_STRINGSET, KEYS, nullptr)                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_VALIDSTRING>, DERIVED, nullptr, KEYS)          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_STRINGPARAMETER>, EQUAL, nullptr, KEYS)        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_VALIDSTRING>, UNRELATED, nullptr, KEYS)        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POS_LARGE>, SCALAR, nullptr, KEYS)             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_VALIDSTRING>, OTHERFORM, nullptr, KEYS)        \
  ROW(MEMBER, VQ_STRINGPARAMETER, ARRAYOFSCALAR, nullptr)                 \
  ROW(MEMBER, VQ_FIXLINKSUB, SUB, nullptr)
class VQ_FIXLINKHOLDER : public VQ_Frame<VQ_FIXLINKHOLDER, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_FIXLINKHOLDER, "Model", "FIXLINKHOLDER", VQ_FIXLINKHOLDER_MEMBERS)
  void AssignValues(Assigner&) {}
  void Eqns(EquationSink&) {}
};

TEST_F(Handles, ArrayExternalReadsTheElementsOfAnArrayOfADerivedElementTypeAsItsOwn) {
  long before = vq_alloc::LiveBlocks();
  {
    VQ_FIXLINKHOLDER h;
    h.KEYS.SetMembers(VQ_StrSetValue("A\"B\""));
    h.SetDims();
    // The same type binds to the member itself.
    EXPECT_EQ(&*h.SUB.EQUAL, &h.EQUAL);
    // A derived element type binds through a view that hands out the holder's own elements.
    VQ_ARRAY_S<VQ_STRINGPARAMETER>& names = *h.SUB.DERIVED;
    EXPECT_NE(static_cast<void*>(&names), static_cast<void*>(&h.DERIVED));
    EXPECT_EQ(&*h.SUB.DERIVED, &names);  // made once
    EXPECT_EQ(&names("a"), static_cast<VQ_STRINGPARAMETER*>(&h.DERIVED("A")));
    EXPECT_EQ(&names("B"), static_cast<VQ_STRINGPARAMETER*>(&h.DERIVED("B")));
    // It follows the holder's array as its set changes, and names a missing element as missing.
    h.KEYS.SetMembers(VQ_StrSetValue("A\"B\"C\""));
    EXPECT_EQ(&names("C"), static_cast<VQ_STRINGPARAMETER*>(&h.DERIVED("C")));
    EXPECT_TRUE(names("Z").IsAbsent());
    EXPECT_EQ(names("Z").Path(), "SUB.DERIVED(Z)");
    int seen = 0;
    names.ForEachOver(h.KEYS.v(), [&](VQ_STRINGPARAMETER& e) { seen += !e.IsAbsent(); });
    EXPECT_EQ(seen, 3);
  }
  EXPECT_EQ(vq_alloc::LiveBlocks(), before);
}

// Binding once the assignments are done, as the driver does: what the holder has is bound, a
// view included; what cannot bind is left for its first use to report; a container that nobody
// holds gets no default object from it.
TEST_F(Handles, BindingToTheHolderTakesWhatBindsAndLeavesTheRestToTheirFirstUse) {
  long before = vq_alloc::LiveBlocks();
  {
    VQ_FIXLINKHOLDER h, again;
    for (VQ_FIXLINKHOLDER* holder : {&h, &again}) {
      holder->KEYS.SetMembers(VQ_StrSetValue("A\"B\""));
      holder->SetDims();
    }
    // One array form read as two element types, the unrelated one asked first, then both again.
    for (VQ_ExternalBase* e : {static_cast<VQ_ExternalBase*>(&h.SUB.UNRELATED), static_cast<VQ_ExternalBase*>(&h.SUB.DERIVED),
                               static_cast<VQ_ExternalBase*>(&h.SUB.EQUAL), static_cast<VQ_ExternalBase*>(&h.SUB.SCALAR),
                               static_cast<VQ_ExternalBase*>(&again.SUB.DERIVED),
                               static_cast<VQ_ExternalBase*>(&again.SUB.UNRELATED)})
      e->BindToHolder();
    for (VQ_FIXLINKHOLDER* holder : {&h, &again}) {
      EXPECT_TRUE(holder->SUB.DERIVED.IsBound());
      EXPECT_EQ(&(*holder->SUB.DERIVED)("A"), static_cast<VQ_STRINGPARAMETER*>(&holder->DERIVED("A")));
      EXPECT_FALSE(holder->SUB.UNRELATED.IsBound());
      EXPECT_THROW(holder->SUB.UNRELATED.ExternalLink(), std::logic_error);
    }
    EXPECT_EQ(&*h.SUB.EQUAL, &h.EQUAL);
    EXPECT_FALSE(h.SUB.SCALAR.IsBound());
    VQ_FIXSUB alone;
    alone.SCALE.BindToHolder();
    EXPECT_FALSE(alone.SCALE.IsBound());
  }
  EXPECT_EQ(vq_alloc::LiveBlocks(), before);
}

TEST_F(Handles, ArrayExternalAgainstAnotherKindOfMemberStaysUnboundAndNamesBoth) {
  VQ_FIXLINKHOLDER h;
  h.SetDims();
  struct Case {
    const char* what;
    VQ_ExternalBase& external;
    const char* member;
  };
  const Case cases[] = {
      {"unrelated element type", h.SUB.UNRELATED, "UNRELATED"},
      {"another index form", h.SUB.OTHERFORM, "OTHERFORM"},
      {"scalar external, array member", h.SUB.SCALAR, "SCALAR"},
      {"array external, scalar member", h.SUB.ARRAYOFSCALAR, "ARRAYOFSCALAR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.external.ExternalLink();
      ADD_FAILURE() << "bound to a member it may not read";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("external SUB.") + c.member), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(std::string(" but ") + c.member + " is a"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(c.external.IsBound());
  }
}

TEST_F(Handles, TypeNamesOfHandlesOverLibraryAndRuntimeClasses) {
  VQ_External<VQ_FIXSTRUCT> s;
  EXPECT_STREQ(s.ExternalTypeName(), "Structure FIXSTRUCT\tV8.8");
  VQ_Virtual<VQ_FIXSUB> m;
  EXPECT_STREQ(m.VirtualBaseType(), "Model FIXSUB\tV8.8");
  // Over an array or a parameter type, only the kind of runtime object.
  VQ_External<VQ_ARRAY_S<VQ_GELCORRELATION>> a;
  VQ_External<VQ_ARRAY_I<VQ_VALIDSTRING>> b;
  EXPECT_STREQ(a.ExternalTypeName(), b.ExternalTypeName());
  EXPECT_STREQ(a.ExternalTypeName(), VQ_Matrix::VQ_ContainerId());
  VQ_Virtual<VQ_GELCORRELATION> g;
  EXPECT_STREQ(g.VirtualBaseType(), VQ_STRINGPARAMETER::VQ_ContainerId());
}

TEST_F(Handles, VirtualStandsForTheDerivingContainersMemberWhenBound) {
  VQ_FIXDOMAINB d;
  EXPECT_EQ(&*d.LENGTH, &d.MYLENGTH);
  EXPECT_EQ(&*d.VALUE, &d.MYVALUE);
  EXPECT_EQ(d.MYLENGTH.Path(), "LENGTH");  // the base registered it under the virtual's name
  AssignAll(d);
  EXPECT_EQ(d.MYLENGTH.v(), 5.0);
  ASSERT_EQ(d.MYVALUE.Size(), 3);
  EXPECT_EQ(d.MYVALUE(2).v(), 1.0);
  // The derived class registered none of its own members.
  EXPECT_EQ(d.Properties().size(), 3u);
}

TEST_F(Handles, UnboundVirtualMakesItsDefaultObjectOnceAndFreesIt) {
  long before = vq_alloc::LiveBlocks();
  {
    VQ_FIXDOMAIN d;
    EXPECT_FALSE(d.VALUE.IsBound());
    AssignAll(d);  // SetDims binds the default array to the internal set
    VQ_ARRAY_I<VQ_REALPARAMETER>& values = *d.VALUE;
    EXPECT_EQ(&values, &*d.VALUE);
    EXPECT_EQ(values.Size(), 3);
    EXPECT_EQ(values(3).v(), 1.5);
    EXPECT_EQ((*d.LENGTH).v(), 5.0);
  }
  EXPECT_EQ(vq_alloc::LiveBlocks(), before);
}

TEST_F(Handles, NewDefaultVirtualGivesNullWhenMemoryRunsOut) {
  VQ_Virtual<VQ_FIXSUB> v;
  vq_alloc::FailAllocationAfter(1);
  EXPECT_EQ(v.NewDefaultVirtual(), nullptr);
  VQ_Type* made = v.NewDefaultVirtual();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(static_cast<VQ_FIXSUB*>(made)->Properties().size(), 6u);  // constructed with its flag set
  delete made;
}

TEST_F(Handles, GlobalsAreSharedByNameAcrossContainersWithoutRegardToCase) {
  VQ_FIXHOLDER h;
  VQ_FIXSUB s;
  EXPECT_EQ(&*h.EPS, &*s.EPS);
  EXPECT_EQ(vq_runtime::FindGlobal("eps"), &*h.EPS);
  EXPECT_EQ((*h.EPS).Path(), "EPS");
  s.ExecuteAssignments(1, 0);
  EXPECT_EQ((*h.EPS).v(), 1e-05);
  // A new simulation makes new globals; handles find them on their next use.
  vq_runtime::ResetSimulation();
  EXPECT_EQ(vq_runtime::FindGlobal("EPS"), nullptr);
  EXPECT_EQ((*h.EPS).v(), 0.0);
  EXPECT_EQ(&*h.EPS, &*s.EPS);
}

#define VQ_FIXINTGLOBAL_MEMBERS(ROW) ROW(GLOBAL, VQ_INTEGERPARAMETER, ucf8, nullptr)
class VQ_FIXINTGLOBAL : public VQ_Frame<VQ_FIXINTGLOBAL, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_FIXINTGLOBAL, "Model", "FIXINTGLOBAL", VQ_FIXINTGLOBAL_MEMBERS)
  void AssignValues(Assigner&) {}
  void Eqns(EquationSink&) {}
};

TEST_F(Handles, GlobalOfOneNameHeldAsAnotherTypeIsAClearError) {
  VQ_FIXSUB s;
  *s.UCF8;
  VQ_FIXINTGLOBAL other;
  EXPECT_THROW(*other.ucf8, std::logic_error);
}

TEST_F(Handles, StructureReferenceNamesARegisteredInstanceOrADummy) {
  auto* zn = new VQ_FIXSTRUCT(true);
  vq_runtime::RegisterStructure("ZN1", *zn);
  auto* other = new VQ_FIXSTRUCT2(true);
  vq_runtime::RegisterStructure("FR1", *other);

  VQ_FIXREADER r;
  EXPECT_FALSE(r.ZN.HasDummy());
  VQ_FIXSTRUCT& dummy = *r.ZN;  // no name: a dummy, made once
  EXPECT_TRUE(r.ZN.HasDummy());
  EXPECT_NE(&dummy, zn);
  EXPECT_EQ(&*r.ZN, &dummy);
  EXPECT_EQ(dummy.Properties().size(), 3u);  // its Construct ran

  VQ_Value name("zn1", 0u);
  r.ZN.VALUE().Assign(&name);
  EXPECT_EQ(&*r.ZN, zn);
  EXPECT_EQ(&static_cast<VQ_FIXSTRUCT&>(r.ZN), zn);
  // A name nobody registered gets a structure of its own, which the simulation keeps under it.
  VQ_Value unknown("nowhere", 0u);
  r.ZN.VALUE().Assign(&unknown);
  VQ_FIXSTRUCT& made = *r.ZN;
  EXPECT_NE(&made, &dummy);
  EXPECT_EQ(vq_runtime::FindStructure("NOWHERE"), &made);
  EXPECT_STREQ(made.v().v(), "nowhere");
  VQ_Value none("", 0u);
  r.ZN.VALUE().Assign(&none);
  EXPECT_EQ(&*r.ZN, &dummy);

  EXPECT_TRUE(r.ZN.CheckCompatibleStructureType(zn));
  EXPECT_FALSE(r.ZN.CheckCompatibleStructureType(other));
  VQ_Value wrong("FR1", 0u);
  r.ZN.VALUE().Assign(&wrong);
  EXPECT_THROW(*r.ZN, std::logic_error);
}

TEST_F(Handles, HolderHandsItsStructureOnToItsSubModel) {
  auto* zn = new VQ_FIXSTRUCT(true);
  vq_runtime::RegisterStructure("ZN1", *zn);
  vq_runtime::SetLogging(true);
  VQ_FIXREADER r;
  {
    vq_runtime::VQ_UserAssignment user;
    VQ_Value name("ZN1", 0u);
    r.ZN.VALUE().Assign(&name);
  }
  AssignAll(r);
  zn->SetDims();
  zn->ExecuteAssignments(1, 0);
  EXPECT_STREQ(r.SUB.ZN.v(), "ZN1");
  EXPECT_EQ(&*r.SUB.ZN, zn);
  bool handed = false;
  for (const auto& rec : vq_runtime::Log())
    if (rec.target == "SUB.ZN" && rec.n == 1 && rec.value == "ZN1") handed = true;
  EXPECT_TRUE(handed);
  vq_runtime::SetLogging(false);
  // The sub-model's equations run over the structure's set.
  r.SUB.SetDims();
  EXPECT_EQ(r.SUB.SetUpEquations(), 2);
}

// The reference's value is its name, whether or not the simulation holds a structure of that
// name: read through the structure, handed on to the sub-model, and in the record that hands it.
TEST_F(Handles, AStructureReferenceReadsAsItsNameRegisteredOrNot) {
  for (bool registered : {false, true}) {
    SCOPED_TRACE(registered ? "registered" : "not registered");
    if (registered) vq_runtime::RegisterStructure("ZN7", *new VQ_FIXSTRUCT(true));
    vq_runtime::SetLogging(true);
    VQ_FIXREADER r;
    {
      vq_runtime::VQ_UserAssignment user;
      VQ_Value name("ZN7", 0u);
      r.ZN.VALUE().Assign(&name);
    }
    AssignAll(r);
    EXPECT_STREQ((*r.ZN).v().v(), "ZN7");
    EXPECT_STREQ(r.SUB.ZN.v(), "ZN7");
    EXPECT_STREQ((*r.SUB.ZN).v().v(), "ZN7");
    // Registered or made on first use, the name is one structure, the simulation's.
    EXPECT_FALSE(r.ZN.HasDummy());
    EXPECT_EQ(&*r.ZN, vq_runtime::FindStructure("zn7"));
    EXPECT_EQ(&*r.SUB.ZN, &*r.ZN);
    bool handed = false;
    for (const auto& rec : vq_runtime::Log()) handed |= rec.target == "SUB.ZN" && rec.n == 1 && rec.value == "ZN7";
    EXPECT_TRUE(handed);
    vq_runtime::SetLogging(false);
    vq_runtime::ResetSimulation();
  }
}

// References of one name, whoever holds them and in whatever case they write it, reach one
// structure: what is assigned through one is seen through all. It lives in the tree once, under the
// first reference that reached it, and outlives that reference.
TEST_F(Handles, ReferencesOfOneNameReachOneStructure) {
  auto named = [](VQ_GlobalStructureRefBase& reference, const char* name) {
    VQ_Value record(name, 0u);
    reference.VALUE().Assign(&record);
  };
  auto children = [](const VQ_Type& t) {
    std::vector<VQ_Type*> out;
    t.Children(out);
    return out;
  };
  VQ_FIXREADER other;
  auto* first = static_cast<VQ_FIXREADER*>(vq_frame::Create<VQ_FIXREADER>());
  named(first->ZN, "Shared");
  named(other.ZN, "SHARED");
  named(other.SUB.ZN, "shared");
  VQ_FIXSTRUCT& s = *first->ZN;
  EXPECT_EQ(&*other.ZN, &s);
  EXPECT_EQ(&*other.SUB.ZN, &s);
  EXPECT_EQ(vq_runtime::FindStructure("shared"), &s);
  VQ_Value three(3, 0u);
  (*other.SUB.ZN).NCAT.VALUE().Assign(&three);
  EXPECT_EQ((*first->ZN).NCAT.v(), 3);

  EXPECT_EQ(children(first->ZN), std::vector<VQ_Type*>{&s});
  EXPECT_TRUE(children(other.ZN).empty());
  EXPECT_TRUE(children(other.SUB.ZN).empty());
  EXPECT_EQ(s.Owner(), first);
  EXPECT_EQ(s.NCAT.Path(), "ZN.NCAT");

  // Its home gone, the structure stays with the simulation, in no tree, until a reference reaches it.
  first->Release();
  EXPECT_EQ(s.Owner(), nullptr);
  EXPECT_EQ(s.NCAT.v(), 3);
  EXPECT_TRUE(children(other.ZN).empty());
  EXPECT_EQ(&*other.SUB.ZN, &s);
  EXPECT_EQ(children(other.SUB.ZN), std::vector<VQ_Type*>{&s});
  EXPECT_EQ(s.NCAT.Path(), "SUB.ZN.NCAT");

  // A name is one class of structure: a reference of another class that names it is refused.
  VQ_GLOBALSTRUCTUREREFNAME<VQ_FIXSTRUCT2> wrong;
  named(wrong, "shared");
  try {
    *wrong;
    FAIL() << "a structure of one class was read as another";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("names shared, a FIXSTRUCT structure, but it takes a FIXSTRUCT2 structure"), std::string::npos) << e.what();
  }
}

// A stand-in made for a base class gives way to one of a derived class once a reference of that
// class reaches the name: both references then read the derived one, which keeps the name. A
// structure the host registered is never replaced, and classes off one line are refused.
TEST_F(Handles, AStandInGivesWayToOneOfTheMostDerivedClass) {
  auto named = [](VQ_GlobalStructureRefBase& reference, const char* name) {
    VQ_Value record(name, 0u);
    reference.VALUE().Assign(&record);
  };
  VQ_GLOBALSTRUCTUREREFNAME<VQ_QGTRXNBASECFG> base;
  VQ_GLOBALSTRUCTUREREFNAME<VQ_QGTRXNCFG> derived;
  named(base, "R");
  named(derived, "r");
  VQ_QGTRXNBASECFG& first = *base;
  EXPECT_EQ(vq_runtime::FindStructure("R"), &first);
  const unsigned long replacements = vq_runtime::StructureReplacements();
  VQ_QGTRXNCFG& made = *derived;
  EXPECT_NE(static_cast<VQ_QGTRXNBASECFG*>(&made), &first);
  EXPECT_EQ(vq_runtime::StructureReplacements(), replacements + 1);
  EXPECT_TRUE(first.IsReplaced());
  EXPECT_EQ(vq_runtime::FindStructure("R"), &made);
  EXPECT_EQ(&*base, static_cast<VQ_QGTRXNBASECFG*>(&made));
  EXPECT_STREQ(made.v().v(), "R");
  // The other way round nothing gives way: the base reference takes the derived structure.
  VQ_GLOBALSTRUCTUREREFNAME<VQ_QGTRXNCFG> cfg;
  VQ_GLOBALSTRUCTUREREFNAME<VQ_QGTRXNBASECFG> late;
  named(cfg, "S");
  named(late, "S");
  VQ_QGTRXNCFG& s = *cfg;
  EXPECT_EQ(&*late, static_cast<VQ_QGTRXNBASECFG*>(&s));
  EXPECT_EQ(vq_runtime::StructureReplacements(), replacements + 1);

  vq_runtime::RegisterStructure("H", *new VQ_QGTRXNBASECFG(true));
  VQ_GLOBALSTRUCTUREREFNAME<VQ_QGTRXNCFG> host;
  named(host, "H");
  try {
    *host;
    ADD_FAILURE() << "the host's structure was replaced";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "structure reference  names H, a QGTRXNBASECFG structure, but it takes a QGTRXNCFG structure");
  }
  EXPECT_EQ(vq_runtime::StructureReplacements(), replacements + 1);
}

// References that outlive the simulation of their structure, or a structure whose references go
// first, leave nothing behind and read nothing freed.
TEST_F(Handles, AStructureAndItsReferencesEndInEitherOrder) {
  for (bool resetFirst : {false, true}) {
    SCOPED_TRACE(resetFirst ? "simulation reset first" : "references go first");
    {
      VQ_FIXREADER r;
      VQ_Value name("Z1", 0u);
      r.ZN.VALUE().Assign(&name);
      r.SUB.ZN.VALUE().Assign(&name);
      VQ_FIXSTRUCT* s = &*r.ZN;
      EXPECT_EQ(&*r.SUB.ZN, s);
      if (resetFirst) {
        vq_runtime::ResetSimulation();
        EXPECT_EQ(vq_runtime::FindStructure("Z1"), nullptr);
        EXPECT_NE(&*r.SUB.ZN, s);  // a new simulation, a new structure of the name
        EXPECT_EQ(&*r.ZN, &*r.SUB.ZN);
      }
    }
    vq_runtime::ResetSimulation();
  }
}

// A dummy stands where its holder's structure would be, on the holder's list: its components and
// every option the list holds.
TEST_F(Handles, ADummyTakesItsHoldersListWithItsOptions) {
  VQ_FIXREADER r;
  r.ComponentList().SetComponents({"A", "B"});
  r.ComponentList().SetOption("sites", VQ_StrSetValue("2\""));
  VQ_COMPONENTLISTNAME& list = (*r.ZN).ComponentList();
  EXPECT_TRUE(list.Components().v() == VQ_StrSetValue("A\"B\""));
  EXPECT_TRUE(list.Option("SITES").v() == VQ_StrSetValue("2\""));
  EXPECT_EQ(list.Option("CATALYST").v().SetSize(), 0);
}

// A set value holds exactly these members (a set text, each ended by a double quote).
bool Holds(const WVValue& v, const char* members) { return *members ? v == VQ_StrSetValue(members) : v.SetSize() == 0; }

// A list that takes a name takes that list whole, options too; one it shares with its holder
// follows the holder until a record names it, and then is its own.
TEST_F(Handles, AListTakesTheOptionsOfTheListItNamesOrShares) {
  VQ_FIXREADER holder;
  holder.ComponentList().SetComponents({"A", "B"});
  holder.ComponentList().SetOption("POLYMER", VQ_StrSetValue("P\""));
  VQ_ComponentListOptions water;
  water["CHEMISTRY"] = VQ_StrSetValue("C1\"");
  vq_runtime::DefineComponentList("Water", {"H2O"}, water);
  const struct {
    const char* name;
    bool shared;  // the holder's record that hands its own list on
    const char* components;
    const char* polymer;
    const char* chemistry;
  } cases[] = {
      {"water", false, "H2O\"", "", "C1\""},  // a named list, whoever names it
      {"water", true, "H2O\"", "", "C1\""},
      {"Nowhere", true, "A\"B\"", "P\"", ""},  // an unknown name handed on: the holder's own
      {"Nowhere", false, "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.shared ? " shared" : ""));
    VQ_COMPONENTLISTNAME list;
    list.Share(holder.ComponentList());
    EXPECT_TRUE(list.Shared());
    EXPECT_TRUE(Holds(list.Option("polymer").v(), "P\""));
    VQ_Value record(c.name, 0u, 0u, 1);
    if (c.shared) list.AssignShared(&record, holder.ComponentList());
    else list.Assign(&record);
    EXPECT_FALSE(list.Shared());
    EXPECT_TRUE(Holds(list.Components().v(), c.components));
    EXPECT_TRUE(Holds(list.Option("POLYMER").v(), c.polymer));
    EXPECT_TRUE(Holds(list.Option("CHEMISTRY").v(), c.chemistry));
    EXPECT_FALSE(list.Blank());  // it has a name now, if nothing else
  }
  vq_runtime::ResetSimulation();
}

// Through the host's rounds: a sub-model given no list shares the top's, which --components makes
// the simulation's "Default" list, and every option with it; one with a list of its own keeps it.
TEST_F(Handles, TheHostSharesTheTopListWithSubModelsAndStandInsThatHaveNone) {
  for (bool own : {false, true}) {
    SCOPED_TRACE(own ? "own list" : "no list");
    RunOptions o;
    o.components = {"A", "B"};
    o.haveComponents = true;
    o.componentOptions = {{"SITES", "2"}, {"POLYMER", "P"}};
    auto* top = static_cast<VQ_FIXREADER*>(vq_frame::Create<VQ_FIXREADER>());
    if (own) top->SUB.ComponentList().SetComponents({"X"});
    HostRun run(top, o);
    run.Assign();
    VQ_COMPONENTLISTNAME& sub = top->SUB.ComponentList();
    EXPECT_STREQ(sub.v().v(), own ? "" : "Default");
    EXPECT_TRUE(Holds(sub.Components().v(), own ? "X\"" : "A\"B\""));
    EXPECT_TRUE(Holds(sub.Option("SITES").v(), own ? "" : "2\""));
    VQ_COMPONENTLISTNAME& standIn = (*top->ZN).ComponentList();
    EXPECT_STREQ(standIn.v().v(), "Default");
    EXPECT_TRUE(Holds(standIn.Option("POLYMER").v(), "P\""));
  }
}

// Every member is registered through the AddProperty of its kind: handles through their base's.
TEST_F(Handles, EachKindOfMemberRegistersThroughItsOwnForm) {
  using F = VQ_RegistrationForm;
  VQ_FIXSUB sub;
  VQ_FIXDOMAIN domain;
  VQ_FIXREADER reader;
  VQ_FIXHOLDER holder;
  struct Case {
    VQ_Container& owner;
    const char* member;
    F form;
  } cases[] = {
      {sub, "EPS", F::Global},          {sub, "UCF8", F::Global},         {sub, "COMPS", F::External},
      {sub, "SCALE", F::External},      {sub, "MW", F::Type},             {sub, "X", F::Type},
      {domain, "VALUE", F::Virtual},    {domain, "VQ_VALUE_SET1", F::Type}, {domain, "LENGTH", F::Virtual},
      {reader, "ZN", F::StructureRef},  {reader, "SUB", F::Type},         {holder, "SUBA", F::Type},
      {holder, "VQ_SUBA_SET1", F::Type}, {holder, "METHOD", F::Type},
  };
  for (const Case& c : cases) {
    VQ_Type* m = c.owner.FindProperty(c.member);
    ASSERT_NE(m, nullptr) << c.member;
    EXPECT_EQ(static_cast<int>(m->RegisteredBy()), static_cast<int>(c.form)) << c.member;
  }
  // A member bound to a base's virtual takes its place without registering itself.
  VQ_FIXDOMAINB bound;
  EXPECT_EQ(static_cast<int>(bound.MYLENGTH.RegisteredBy()), static_cast<int>(F::None));
  EXPECT_EQ(static_cast<int>(bound.LENGTH.RegisteredBy()), static_cast<int>(F::Virtual));
}

TEST_F(Handles, MultiportMakesOneConnectionPortPerName) {
  VQ_MULTIPORT<VQ_FIXPORT> mp;
  EXPECT_EQ(mp.PortCount(true), 1);
  int index = 0;
  EXPECT_EQ(mp.GetPort(index, true), &mp);
  EXPECT_EQ(index, -1);

  VQ_PortType* s1 = mp.CreateConnectionPort("S1", 0);
  ASSERT_NE(s1, nullptr);
  EXPECT_EQ(mp.FindConnectionPort("s1"), s1);
  VQ_PortType* s2 = mp.Connect("S2");
  EXPECT_EQ(s2, mp.FindConnectionPort("S2"));
  EXPECT_EQ(mp.Connect("s2"), s2);  // a known name adds nothing
  EXPECT_EQ(mp.PortCount(false), 3);
  index = 2;
  EXPECT_EQ(mp.GetPort(index, false), mp.FindConnectionPort("S2"));
  EXPECT_EQ(s1->Path(), "CONNECTION(S1)");
  EXPECT_EQ(static_cast<VQ_FIXPORT*>(s1)->T.Path(), "CONNECTION(S1).T");

  mp.Disconnect("S1");
  EXPECT_EQ(mp.FindConnectionPort("S1"), nullptr);
  EXPECT_EQ(mp.PortCount(false), 2);
}

TEST_F(Handles, MultiportGivesItsConnectionArrayItsDirectionAndExportState) {
  VQ_FIXDERIVED holder;  // any container to hold the multiport
  VQ_MULTIPORT<VQ_FIXPORT> in;
  in.AddProperty(&holder, "FEEDS", nullptr, VQ_DIR_INLET, false);
  in.HostPortType(0);
  in.CreateConnectionPort("A", 0);
  EXPECT_EQ(in.CONNECTION.Direction(), VQ_DIR_INLET);
  EXPECT_EQ(in.CONNECTION.PortKind(), 0);
  EXPECT_EQ(in.FindConnectionPort("A")->Direction(), VQ_DIR_INLET);
  VQ_MULTIPORT<VQ_FIXPORT> hidden;
  hidden.UnsetIsToBeExported();
  hidden.CreateConnectionPort("B", 0);
  EXPECT_FALSE(hidden.CONNECTION.IsToBeExported());
}

}  // namespace handles_test
}  // namespace
