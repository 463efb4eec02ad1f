#include "vq_runtime.h"

#include <iterator>
#include <memory_resource>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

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

namespace {
// The container claims that a later run may withdraw, kept by the object that holds the value, so
// that the object's death forgets its values in one look-up; each container lists what it has
// claimed, so that its withdrawal walks its own claims only. Members nobody claimed cost nothing.
struct LedgerEntry {
  VQ_Stamp* stamp;
  const VQ_Container* claimant;  // null once the claimant has died: never withdrawn then
  short depth;                   // the claimant's, which the stamp shows while the claim is its own
  std::uint64_t walk;            // the last withdrawal walk that met it: a value listed twice is met once
  std::unique_ptr<VQ_Withdrawal> restore;
};
struct ClaimItem {
  const VQ_Containable* owner;
  const VQ_Stamp* stamp;
};
// Its small blocks come from one pool: a claim of each of a large model's values costs no malloc
// of its own, and the values dying with the model give them back as quickly.
struct Ledger {
  std::pmr::unsynchronized_pool_resource pool;
  std::pmr::unordered_map<const VQ_Containable*, std::pmr::vector<LedgerEntry>> held{&pool};
  // A container's list may hold items whose value has died or passed to another claimant since;
  // its next walk drops them.
  std::pmr::unordered_map<const VQ_Container*, std::pmr::vector<ClaimItem>> claims{&pool};
};
// Never destroyed: containers that outlive the program's statics still forget their claims.
Ledger& TheLedger() {
  static Ledger* ledger = new Ledger;
  return *ledger;
}
std::uint64_t g_walk = 0;
std::size_t g_entries = 0;

LedgerEntry* Entry(std::pmr::vector<LedgerEntry>& entries, const VQ_Stamp* stamp) {
  for (LedgerEntry& e : entries)
    if (e.stamp == stamp) return &e;
  return nullptr;
}
}  // namespace

std::unique_ptr<VQ_Withdrawal>* Claimed(VQ_Stamp& stamp, VQ_Containable& owner) {
  if (g_user > 0 || !g_assigner) return nullptr;
  std::pmr::vector<LedgerEntry>& entries = TheLedger().held[&owner];
  LedgerEntry* e = Entry(entries, &stamp);
  if (!e) {
    owner.MarkClaimed();
    e = &entries.emplace_back(LedgerEntry{&stamp, nullptr, 0, 0, nullptr});
    ++g_entries;
  }
  if (e->claimant != g_assigner) {
    e->claimant = g_assigner;
    TheLedger().claims[g_assigner].push_back({&owner, &stamp});
  }
  e->depth = g_assignerDepth;
  return &e->restore;
}

std::size_t WithdrawLapsed(const VQ_Container& c) {
  auto& claims = TheLedger().claims;
  auto& ledger = TheLedger().held;
  auto listed = claims.find(&c);
  if (listed == claims.end()) return 0;
  std::pmr::vector<ClaimItem> items(&TheLedger().pool);
  items.swap(listed->second);
  const std::uint64_t round = g_round & VQ_Stamp::kRoundMask;
  const std::uint64_t walk = ++g_walk;
  std::size_t kept = 0, withdrawn = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const ClaimItem item = items[i];
    auto held = ledger.find(item.owner);
    if (held == ledger.end()) continue;
    LedgerEntry* e = Entry(held->second, item.stamp);
    if (!e || e->claimant != &c || e->walk == walk) continue;
    e->walk = walk;
    VQ_Stamp& stamp = *e->stamp;
    const bool own = stamp.depth == e->depth;
    if (own && stamp.round == round) {
      items[kept++] = item;
      continue;
    }
    // Lapsed: the value goes back. A stamp that shows another depth is no longer this claim
    // (the user's value, or one a copy brought): the ledger only forgets it.
    std::unique_ptr<VQ_Withdrawal> restore = own ? std::move(e->restore) : nullptr;
    if (own) stamp = VQ_Stamp{};
    held->second.erase(held->second.begin() + (e - held->second.data()));
    if (held->second.empty()) ledger.erase(held);
    --g_entries;
    // Last: a set that goes back drops array elements, and with them their own entries.
    if (restore) {
      restore->Restore();
      ++withdrawn;
    }
  }
  items.resize(kept);
  // No value is claimed while values go back, so nothing joined the list meanwhile.
  if (items.empty()) claims.erase(&c);
  else claims[&c] = std::move(items);
  return withdrawn;
}

void ForgetClaims(const VQ_Containable& owner) {
  auto& ledger = TheLedger().held;
  auto held = ledger.find(&owner);
  if (held == ledger.end()) return;
  g_entries -= held->second.size();
  ledger.erase(held);
}

void ForgetClaimant(const VQ_Container& c) {
  auto& claims = TheLedger().claims;
  auto& ledger = TheLedger().held;
  auto listed = claims.find(&c);
  if (listed == claims.end()) return;
  for (const ClaimItem& item : listed->second) {
    auto held = ledger.find(item.owner);
    LedgerEntry* e = held == ledger.end() ? nullptr : Entry(held->second, item.stamp);
    if (e && e->claimant == &c) e->claimant = nullptr;
  }
  claims.erase(listed);
}

std::size_t LedgerSize() { return g_entries; }

VQ_UserAssignment::VQ_UserAssignment() { ++g_user; }
VQ_UserAssignment::~VQ_UserAssignment() { --g_user; }

void SetLogging(bool on) { g_logging = on; }
bool Logging() { return g_logging; }
std::vector<VQ_AssignmentRecord>& Log() { return g_log; }

std::ostringstream& StructureDump() {
  static std::ostringstream dump;
  return dump;
}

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
