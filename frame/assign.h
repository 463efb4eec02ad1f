// Numbered assignment statements: each builds its record (value, b, a, n), hands it to the
// receiver and lets it die, as the runtime expects.
#pragma once
#include <vector>

#include "zqlexp.h"

class Assigner {
 public:
  // The receiver of a value statement: a member, a handle's target or an attribute view.
  struct Target {
    Target(VQ_VarParamProp& r) : p(&r) {}
    Target(VQ_VarParamProp&& r) : p(&r) {}
    VQ_VarParamProp* p;
  };

  Assigner(VQ_Container& self, int a, int b) : m_self(self), m_a(a), m_b(b) {}

  void val(int n, Target t, double x);
  void val(int n, Target t, int i);
  void val(int n, Target t, bool l);
  void val(int n, Target t, const char* text);
  void val(int n, Target t, VQ_SpecType s);
  void val(int n, Target t, const VQ_SetValue& s);
  void val(int n, Target t, const WVValue& s);
  void spec(int n, VQ_Variable& v, VQ_SpecType s) { val(n, v.SPEC(), s); }
  // A selection statement: a set takes the list's option NAME ("POLY-ATT", "SEGMENTS"), and an
  // element the equations need outside it is then named as one that option must select or hold.
  void option(int n, Target t, const VQ_COMPONENTLISTNAME& list, const char* name);

  // A structure-name statement: names the structure that a reference reaches, as a holder hands
  // its own structure on to a sub-model: A.name(n, SUB.ZN, (*ZN).v().v()). The reference is
  // reached after the text is read, whatever the compiler's order of arguments: reaching a
  // reference may make its stand-in, and the order they are made in shows in the records.
  void name(int n, VQ_GlobalStructureRefBase& target, const char* text);
  // The same from a holder's reference to a sub-model's, A.name(n, SUB.FR, FR): where the
  // holder's names no instance, the sub-model's reads the holder's dummy, not one of its own.
  void name(int n, VQ_GlobalStructureRefBase& target, VQ_GlobalStructureRefBase& source);

  // A component-list statement: hands a sub-model the holder's list by the list's name, which the
  // sub-model then shares where the simulation has no list of that name.
  void list(int n, VQ_COMPONENTLISTNAME& target, VQ_COMPONENTLISTNAME& holder);

  // An index-set statement: gives an internal index set its members for the current pass.
  void set(int n, VQ_Set& set, const WVValue& value);

  // The two-pass block: index-set statements with pass 0, the body once, the index-set
  // statements again with pass 1.
  template <class Head, class Body>
  void TwoPass(Head&& head, Body&& body) {
    m_pass = 0;
    head();
    body();
    m_pass = 1;
    head();
  }

  int a() const { return m_a; }
  int b() const { return m_b; }
  int pass() const { return m_pass; }

 private:
  VQ_Container& m_self;
  int m_a, m_b;
  int m_pass = 0;
};

// The option a set's last selection statement gave it, null when none did.
const char* SelectingOption(const VQ_VarParamProp& set);

// The options a set may keep a part of ("POLY-ATT", "CATA-ATT"), and the one among them that
// names a member (a polymer attribute, a catalyst's), null for a member none names.
const std::vector<const char*>& SelectionOptions();
const char* OptionNaming(const char* member);
