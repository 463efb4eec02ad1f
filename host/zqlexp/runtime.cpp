#include "vq_runtime.h"

#include "vq_object.h"

#include "vq_model.h"
#include "vq_values.h"

namespace vq_runtime {
namespace {
unsigned short g_round = 1;
VQ_Container* g_assigner = nullptr;
short g_assignerDepth = 0;
int g_user = 0;
bool g_logging = false;
std::vector<VQ_AssignmentRecord> g_log;
}  // namespace

VQ_ReadCounts* g_readCounts = nullptr;

void BeginRound() {
  ++g_round;
  if (g_round == 0) g_round = 1;
  g_log.clear();
}
unsigned short Round() { return g_round; }

void SetAssigner(VQ_Container* c) {
  g_assigner = c;
  g_assignerDepth = c ? static_cast<short>(c->Depth()) : 0;
}
VQ_Container* Assigner() { return g_assigner; }

bool Claim(VQ_Stamp& s) {
  if (g_user > 0) {
    s.depth = VQ_Stamp::kUser;
    s.round = g_round;
    return true;
  }
  if (s.depth == VQ_Stamp::kUser) return false;
  if (s.round != g_round || g_assignerDepth <= s.depth) {
    s.depth = g_assignerDepth;
    s.round = g_round;
    return true;
  }
  return false;
}

VQ_UserAssignment::VQ_UserAssignment() { ++g_user; }
VQ_UserAssignment::~VQ_UserAssignment() { --g_user; }

void SetLogging(bool on) { g_logging = on; }
bool Logging() { return g_logging; }
std::vector<VQ_AssignmentRecord>& Log() { return g_log; }

void Record(const VQ_Type& target, const char* attribute, const VQ_Value& v, int pass, int status) {
  static const char* const kNotes[] = {"", "a value of higher precedence stands", "not a valid value",
                                       "no such element"};
  if (!g_logging) return;
  VQ_AssignmentRecord r;
  r.model = g_user > 0 ? "(user)" : (g_assigner ? g_assigner->Path() : "");
  r.n = v.n();
  r.a = v.a();
  r.b = v.b();
  r.target = target.Path();
  r.attribute = attribute;
  r.value = v.Display();
  r.pass = pass;
  r.accepted = status == 0;
  if (status > 0 && status < 4) r.note = kNotes[status];
  g_log.push_back(std::move(r));
}
}  // namespace vq_runtime
