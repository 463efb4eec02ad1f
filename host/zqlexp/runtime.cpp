#include "vq_runtime.h"

#include <iterator>
#include <stdexcept>

#include "vq_object.h"

#include "vq_model.h"
#include "vq_values.h"

namespace vq_runtime {
namespace {
std::uint64_t g_round = 1;
VQ_Container* g_assigner = nullptr;
short g_assignerDepth = 0;
int g_user = 0;
bool g_logging = false;
std::vector<VQ_AssignmentRecord> g_log;
std::vector<VQ_RefusedRecord> g_refusals;
long long g_loopMembers = 0;
}  // namespace

void BeginPass() { g_loopMembers = 0; }

void CountLoop(std::size_t members) {
  g_loopMembers += static_cast<long long>(members);
  if (g_loopMembers > kVQ_MaxPassLoopMembers)
    throw std::length_error("its loops would run over more than " + std::to_string(kVQ_MaxPassLoopMembers) +
                            " members in one pass");
}

VQ_ReadCounts* g_readCounts = nullptr;

void BeginRound() {
  ++g_round;
  g_log.clear();
  g_refusals.clear();
}
std::uint64_t Round() { return g_round; }

void SetAssigner(VQ_Container* c) {
  g_assigner = c;
  g_assignerDepth = c ? static_cast<short>(c->Depth()) : 0;
}
VQ_Container* Assigner() { return g_assigner; }

bool Claim(VQ_Stamp& s) {
  const std::uint64_t round = g_round & VQ_Stamp::kRoundMask;
  if (g_user > 0) {
    s.depth = VQ_Stamp::kUser;
    s.round = round;
    return true;
  }
  if (s.depth == VQ_Stamp::kUser) return false;
  if (s.round != round || g_assignerDepth <= s.depth) {
    s.depth = g_assignerDepth;
    s.round = round;
    return true;
  }
  return false;
}

VQ_UserAssignment::VQ_UserAssignment() { ++g_user; }
VQ_UserAssignment::~VQ_UserAssignment() { --g_user; }

void SetLogging(bool on) { g_logging = on; }
bool Logging() { return g_logging; }
std::vector<VQ_AssignmentRecord>& Log() { return g_log; }

namespace {
std::string SenderName() {
  if (!g_assigner) return "";
  return g_assigner->Path().empty() ? g_assigner->TypeName() : g_assigner->Path();
}
}  // namespace

const std::vector<VQ_RefusedRecord>& Refusals() { return g_refusals; }

void Record(const VQ_Type& target, const char* attribute, const VQ_Value& v, int pass, int status,
            const std::string& reason) {
  static const char* const kNotes[] = {"", "a value of higher precedence stands", "not a valid value",
                                       "no such element", "not a finite number", "too large"};
  const bool refused = status == VQ_ASSIGN_NOTFINITE || status == VQ_ASSIGN_TOOLARGE;
  if (refused && g_user == 0) {
    // The user's own values are checked by whoever takes them from the user; these are the
    // statements' values, which nothing else would report.
    VQ_RefusedRecord r;
    r.model = SenderName();
    r.n = v.n();
    r.target = target.Path();
    if (std::string(attribute) != "VALUE" && std::string(attribute) != "SET") r.target += std::string(".") + attribute;
    r.value = v.kind() == VQ_Value::Set ? VQ_SetSummary(v.set()) : v.Display();
    r.reason = reason.empty() ? kNotes[status] : reason;
    r.size = status == VQ_ASSIGN_TOOLARGE;
    g_refusals.push_back(std::move(r));
  }
  if (!g_logging) return;
  VQ_AssignmentRecord r;
  r.model = g_user > 0 ? "(user)" : (g_assigner ? g_assigner->Path() : "");
  r.n = v.n();
  r.a = v.a();
  r.b = v.b();
  r.target = target.Path();
  r.attribute = attribute;
  // A set too large to hold is logged by its size: its members would be a line of megabytes.
  r.value = refused && v.kind() == VQ_Value::Set ? VQ_SetSummary(v.set()) : v.Display();
  r.integer = v.kind() == VQ_Value::Integer;
  r.pass = pass;
  r.accepted = status == 0;
  if (status > 0 && status < static_cast<int>(std::size(kNotes))) r.note = reason.empty() ? kNotes[status] : reason;
  g_log.push_back(std::move(r));
}
}  // namespace vq_runtime
