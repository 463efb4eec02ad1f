#include "vq_runtime.h"

#include <algorithm>
#include <cstring>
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
VQ_UserAssignment* g_userScope = nullptr;  // the innermost alive, which hears why a value was refused
bool g_logging = false;
bool g_stopAtSize = false;
std::vector<VQ_AssignmentRecord> g_log;

// The records as they arrive, packed one after another in large blocks: a few words each and their
// texts, made into whole records only when the log is read. A loop over a range not yet made sends
// a record a member, and a round whose log nobody reads should not cost a million records' strings.
struct PackedRecord {
  std::uint32_t model;  // in g_senders
  int n;
  unsigned int a, b;
  signed char pass;
  unsigned char status;
  bool integer;
  bool real;    // the value is the number below, its text made when read: a real's text costs microseconds
  double number;
  // then the target, attribute, value (empty for a real) and the reason given, each after its 4-byte length
};
struct PackedBlock {
  std::unique_ptr<char[]> bytes;
  std::size_t used, size;
};
std::vector<PackedBlock> g_packed;
std::vector<std::string> g_senders;
constexpr std::size_t kPackedBlock = std::size_t{1} << 20;
std::vector<VQ_RefusedRecord> g_refusals;
long long g_loopMembers = 0;
// The user's records: where this round's lie among the packed ones, and those of earlier rounds
// (each the last one for its target and attribute), which a round's end would otherwise forget.
constexpr const char* kUserSender = "(user)";
std::vector<std::pair<std::size_t, std::size_t>> g_roundUser;  // block, offset
std::vector<VQ_AssignmentRecord> g_earlierUser;
void Unpack(const char*& t, VQ_AssignmentRecord& r);
std::vector<VQ_AssignmentRecord> RoundUserRecords() {
  std::vector<VQ_AssignmentRecord> out;
  for (const VQ_AssignmentRecord& r : g_log)  // those a reader of Log() has unpacked already
    if (r.model == kUserSender) out.push_back(r);
  for (const auto& [block, offset] : g_roundUser) {
    const char* t = g_packed[block].bytes.get() + offset;
    Unpack(t, out.emplace_back());
  }
  return out;
}
// The earlier records that none of `later` sets again.
std::vector<VQ_AssignmentRecord> NotSetAgain(const std::vector<VQ_AssignmentRecord>& later) {
  std::vector<VQ_AssignmentRecord> out;
  for (const VQ_AssignmentRecord& r : g_earlierUser)
    if (std::none_of(later.begin(), later.end(),
                     [&](const VQ_AssignmentRecord& l) { return l.target == r.target && l.attribute == r.attribute; }))
      out.push_back(r);
  return out;
}
}  // namespace

void BeginPass() { g_loopMembers = 0; }

void CountLoop(std::size_t members) {
  g_loopMembers += static_cast<long long>(members);
  if (g_loopMembers > kVQ_MaxPassLoopMembers)
    throw std::length_error("its loops would run over more than " + std::to_string(kVQ_MaxPassLoopMembers) +
                            " members in one pass");
}

VQ_ReadCounts* g_readCounts = nullptr;

namespace {
void ClearPacked() {
  g_packed.clear();
  g_senders.clear();
  g_roundUser.clear();
}
}  // namespace

void BeginRound() {
  std::vector<VQ_AssignmentRecord> user = RoundUserRecords();
  g_earlierUser = NotSetAgain(user);
  g_earlierUser.insert(g_earlierUser.end(), std::make_move_iterator(user.begin()), std::make_move_iterator(user.end()));
  ++g_round;
  g_log.clear();
  ClearPacked();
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

VQ_UserAssignment::VQ_UserAssignment() : m_outer(g_userScope) {
  ++g_user;
  g_userScope = this;
}
VQ_UserAssignment::~VQ_UserAssignment() {
  --g_user;
  g_userScope = m_outer;
}

void SetLogging(bool on) { g_logging = on; }
bool Logging() { return g_logging; }
namespace {
const char* const kNotes[] = {"", "a value of higher precedence stands", "not a valid value",
                              "no such element", "not a finite number", "too large"};
constexpr unsigned char kUnknownStatus = 255;  // a status with no note: not accepted, nothing said
}  // namespace

namespace {
// One packed record from t on, whole in r (every field of r is set); t moves past it.
void Unpack(const char*& t, VQ_AssignmentRecord& r) {
  PackedRecord p;
  std::memcpy(&p, t, sizeof p);
  t += sizeof p;
  auto next = [&t](std::string& text) {
    std::uint32_t length;
    std::memcpy(&length, t, sizeof length);
    text.assign(t + sizeof length, length);
    t += sizeof length + length;
  };
  r.model = g_senders[p.model];
  r.n = p.n;
  r.a = p.a;
  r.b = p.b;
  next(r.target);
  next(r.attribute);
  next(r.value);
  if (p.real) r.value = VQ_RealText(p.number);
  next(r.note);
  r.integer = p.integer;
  r.pass = p.pass;
  r.accepted = p.status == 0;
  if (p.status == 0 || p.status == kUnknownStatus) r.note.clear();
  else if (r.note.empty()) r.note = kNotes[p.status];
}

template <class Visit>
void EachPacked(Visit visit) {
  for (const PackedBlock& block : g_packed)
    for (const char* t = block.bytes.get(); t != block.bytes.get() + block.used;) visit(t);
}
}  // namespace

std::vector<VQ_AssignmentRecord>& Log() {
  EachPacked([](const char*& t) { Unpack(t, g_log.emplace_back()); });
  ClearPacked();
  return g_log;
}

void VisitLog(const std::function<void(const VQ_AssignmentRecord&)>& visit) {
  for (const VQ_AssignmentRecord& r : g_log) visit(r);
  VQ_AssignmentRecord r;
  EachPacked([&](const char*& t) {
    Unpack(t, r);
    visit(r);
  });
}

std::vector<VQ_AssignmentRecord> EarlierUserRecords() { return NotSetAgain(RoundUserRecords()); }
void ForgetUserRecords() {
  g_earlierUser.clear();
  g_roundUser.clear();
}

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

void StopAtSize(bool on) { g_stopAtSize = on; }

void Record(const VQ_Type& target, const char* attribute, const VQ_Value& v, int pass, int status,
            const std::string& reason) {
  const bool refused = status == VQ_ASSIGN_NOTFINITE || status == VQ_ASSIGN_TOOLARGE;
  if (refused && g_userScope) g_userScope->m_refusal = reason.empty() ? kNotes[status] : reason;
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
    const bool stop = r.size && g_stopAtSize;
    g_refusals.push_back(std::move(r));
    if (stop) throw VQ_SizeStop(g_refusals.back().reason);
  }
  if (!g_logging) return;
  // Each record's paths are made in the same two buffers: a loop sends thousands of them.
  static std::string model, path;
  model.clear();
  if (g_user > 0) model = kUserSender;
  else if (g_assigner) g_assigner->AppendPath(model);
  if (g_senders.empty() || g_senders.back() != model) g_senders.push_back(model);
  path.clear();
  target.AppendPath(path);
  // A set too large to hold is logged by its size: its members would be a line of megabytes.
  const bool real = v.kind() == VQ_Value::Real;
  const std::string value =
      real ? std::string() : refused && v.kind() == VQ_Value::Set ? VQ_SetSummary(v.set()) : v.Display();
  const std::string_view texts[] = {path, attribute, value, reason};
  const bool known = status >= 0 && status < static_cast<int>(std::size(kNotes));
  const PackedRecord p{static_cast<std::uint32_t>(g_senders.size() - 1),
                       v.n(),
                       v.a(),
                       v.b(),
                       static_cast<signed char>(pass),
                       static_cast<unsigned char>(known ? status : kUnknownStatus),
                       v.kind() == VQ_Value::Integer,
                       real,
                       real ? v.real() : 0.0};
  std::size_t size = sizeof p;
  for (std::string_view t : texts) size += sizeof(std::uint32_t) + t.size();
  if (g_packed.empty() || g_packed.back().size - g_packed.back().used < size) {
    const std::size_t block = std::max(size, kPackedBlock);
    g_packed.push_back({std::make_unique_for_overwrite<char[]>(block), 0, block});
  }
  PackedBlock& block = g_packed.back();
  if (g_user > 0) g_roundUser.emplace_back(g_packed.size() - 1, block.used);
  char* at = block.bytes.get() + block.used;
  std::memcpy(at, &p, sizeof p);
  at += sizeof p;
  for (std::string_view t : texts) {
    const auto length = static_cast<std::uint32_t>(t.size());
    std::memcpy(at, &length, sizeof length);
    std::memcpy(at + sizeof length, t.data(), t.size());
    at += sizeof length + t.size();
  }
  block.used += size;
}
}  // namespace vq_runtime
