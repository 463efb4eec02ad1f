#include "vq_runtime.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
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
// The user's records show under "(user)" or a flag of the host's, in brackets; a container's path never is.
bool UserSender(const std::string& model) { return !model.empty() && model.front() == '('; }
std::vector<std::pair<std::size_t, std::size_t>> g_roundUser;  // block, offset
std::vector<VQ_AssignmentRecord> g_earlierUser;
void Unpack(const char*& t, VQ_AssignmentRecord& r);
std::vector<VQ_AssignmentRecord> RoundUserRecords() {
  std::vector<VQ_AssignmentRecord> out;
  for (const VQ_AssignmentRecord& r : g_log)  // those a reader of Log() has unpacked already
    if (UserSender(r.model)) out.push_back(r);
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
long g_liveValues = 0;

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
// The container claims that a later run may withdraw, an entry a claimed value. A table open-addressed
// by the address of the object that holds the value finds its entries, which lie together where that
// address hashes, so that the object's death forgets its values in one look-up; each container links
// the entries it holds in the order it claimed them, so that its withdrawal walks its own claims only.
// Members nobody claimed cost nothing.
constexpr std::uint32_t kNone = UINT32_MAX;
struct LedgerEntry {
  const VQ_Containable* owner;
  VQ_Stamp* stamp;
  VQ_WithdrawalSlot restore;
  std::uint32_t prev, next;  // in the claimant's list; `next` also links the free entries
  std::uint32_t claimant;    // its list, kNone once the claimant has died: never withdrawn then
  short depth;               // the claimant's, which the stamp shows while the claim is its own
};
static_assert(sizeof(LedgerEntry) <= 56, "a claim costs its entry and a word of the table");
struct ClaimList {
  std::uint32_t head = kNone, tail = kNone;
};

class Ledger {
 public:
  VQ_WithdrawalSlot* Claimed(VQ_Stamp& stamp, VQ_Containable& owner, const VQ_Container& c, short depth);
  std::size_t WithdrawLapsed(const VQ_Container& c, std::uint64_t round);
  void ForgetClaims(const VQ_Containable& owner);
  void ForgetClaimant(const VQ_Container& c);
  std::size_t Size() const { return m_count; }

 private:
  // The entries come in chunks that never move, and the table holds their numbers: a withdrawal
  // keeps its entry across a restore that forgets others, while no place in the table is held
  // across it. Neither is given back: the next model's claims reuse them.
  static constexpr unsigned kChunkBits = 11;
  LedgerEntry& At(std::uint32_t i) { return m_chunks[i >> kChunkBits][i & ((1u << kChunkBits) - 1)]; }
  std::uint32_t NewEntry();
  void FreeEntry(std::uint32_t i);
  std::size_t Home(const VQ_Containable* owner) const {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(owner) * 0x9E3779B97F4A7C15ull) >> m_shift);
  }
  std::size_t Next(std::size_t at) const { return (at + 1) & (m_table.size() - 1); }
  std::size_t Place(std::uint32_t i);  // where entry i is in the table
  void Erase(std::size_t at);
  void Reserve(std::size_t entries);
  std::uint32_t ListOf(const VQ_Container& c, bool make);
  void Link(std::uint32_t i, std::uint32_t list);
  void Unlink(std::uint32_t i);

  std::vector<std::unique_ptr<LedgerEntry[]>> m_chunks;
  std::uint32_t m_made = 0, m_free = kNone;
  std::size_t m_count = 0;
  std::vector<std::uint32_t> m_table;  // entry numbers, kNone where empty; a power of two long
  unsigned m_shift = 64;
  std::vector<ClaimList> m_lists;
  std::vector<std::uint32_t> m_freeLists;
  std::unordered_map<const VQ_Container*, std::uint32_t> m_listOf;
  const VQ_Container* m_last = nullptr;  // the container whose list was found last: a run claims many
  std::uint32_t m_lastList = kNone;
};

std::uint32_t Ledger::NewEntry() {
  if (m_free != kNone) {
    const std::uint32_t i = m_free;
    m_free = At(i).next;
    return i;
  }
  if (m_made == m_chunks.size() << kChunkBits) m_chunks.push_back(std::make_unique<LedgerEntry[]>(1u << kChunkBits));
  return m_made++;
}

void Ledger::FreeEntry(std::uint32_t i) {
  LedgerEntry& e = At(i);
  e.restore.Clear();
  e.owner = nullptr;
  e.next = m_free;
  m_free = i;
  --m_count;
}

std::size_t Ledger::Place(std::uint32_t i) {
  std::size_t at = Home(At(i).owner);
  while (m_table[at] != i) at = Next(at);
  return at;
}

// Linear probing's deletion: the entries after the gap that may fill it move back, and no
// tombstone slows later look-ups.
void Ledger::Erase(std::size_t gap) {
  const std::size_t mask = m_table.size() - 1;
  for (std::size_t at = Next(gap); m_table[at] != kNone; at = Next(at)) {
    const std::size_t home = Home(At(m_table[at]).owner);
    if (((at - home) & mask) >= ((at - gap) & mask)) {
      m_table[gap] = m_table[at];
      gap = at;
    }
  }
  m_table[gap] = kNone;
}

// At most three quarters full: an owner's few entries and its neighbours' stay a short probe.
void Ledger::Reserve(std::size_t entries) {
  if (entries * 4 <= m_table.size() * 3) return;
  std::vector<std::uint32_t> old(std::max<std::size_t>(64, 2 * m_table.size()), kNone);
  old.swap(m_table);
  m_shift = 64 - static_cast<unsigned>(std::countr_zero(m_table.size()));
  for (std::uint32_t i : old) {
    if (i == kNone) continue;
    std::size_t at = Home(At(i).owner);
    while (m_table[at] != kNone) at = Next(at);
    m_table[at] = i;
  }
}

std::uint32_t Ledger::ListOf(const VQ_Container& c, bool make) {
  if (&c == m_last) return m_lastList;
  auto found = m_listOf.find(&c);
  if (found == m_listOf.end()) {
    if (!make) return kNone;
    std::uint32_t list = static_cast<std::uint32_t>(m_lists.size());
    if (m_freeLists.empty()) {
      m_lists.emplace_back();
    } else {
      list = m_freeLists.back();
      m_freeLists.pop_back();
    }
    found = m_listOf.emplace(&c, list).first;
  }
  m_last = &c;
  m_lastList = found->second;
  return m_lastList;
}

void Ledger::Link(std::uint32_t i, std::uint32_t list) {
  LedgerEntry& e = At(i);
  ClaimList& l = m_lists[list];
  e.claimant = list;
  e.prev = l.tail;
  e.next = kNone;
  if (l.tail == kNone) l.head = i;
  else At(l.tail).next = i;
  l.tail = i;
}

void Ledger::Unlink(std::uint32_t i) {
  LedgerEntry& e = At(i);
  ClaimList& l = m_lists[e.claimant];
  if (e.prev == kNone) l.head = e.next;
  else At(e.prev).next = e.next;
  if (e.next == kNone) l.tail = e.prev;
  else At(e.next).prev = e.prev;
  e.claimant = kNone;
}

VQ_WithdrawalSlot* Ledger::Claimed(VQ_Stamp& stamp, VQ_Containable& owner, const VQ_Container& c, short depth) {
  const std::uint32_t list = ListOf(c, true);
  Reserve(m_count + 1);
  std::size_t at = Home(&owner);
  std::uint32_t i;
  while ((i = m_table[at]) != kNone && (At(i).owner != &owner || At(i).stamp != &stamp)) at = Next(at);
  if (i == kNone) {
    owner.MarkClaimed();
    i = NewEntry();
    LedgerEntry& e = At(i);
    e.owner = &owner;
    e.stamp = &stamp;
    e.claimant = kNone;
    m_table[at] = i;
    ++m_count;
  }
  LedgerEntry& e = At(i);
  if (e.claimant != list) {
    if (e.claimant != kNone) Unlink(i);
    Link(i, list);
  }
  e.depth = depth;
  return &e.restore;
}

std::size_t Ledger::WithdrawLapsed(const VQ_Container& c, std::uint64_t round) {
  const std::uint32_t list = ListOf(c, false);
  if (list == kNone) return 0;
  std::size_t withdrawn = 0;
  for (std::uint32_t i = m_lists[list].head; i != kNone;) {
    LedgerEntry& e = At(i);
    VQ_Stamp& stamp = *e.stamp;
    const bool own = stamp.depth == e.depth;
    if (own && stamp.round == round) {
      i = e.next;
      continue;
    }
    // Lapsed: the value goes back. A stamp that shows another depth is no longer this claim
    // (the user's value, or one a copy brought): the ledger only forgets it.
    Erase(Place(i));
    if (own) stamp = VQ_Stamp{};
    if (own && !e.restore.Empty()) {
      // A set that goes back drops array elements, and their entries with them, the next in this
      // list among them maybe: this entry, out of the table, stays linked as the walk's place.
      e.restore.Restore();
      ++withdrawn;
    }
    const std::uint32_t next = e.claimant == list ? e.next : kNone;  // kNone: the claimant died meanwhile
    if (e.claimant != kNone) Unlink(i);
    FreeEntry(i);
    i = next;
  }
  return withdrawn;
}

void Ledger::ForgetClaims(const VQ_Containable& owner) {
  if (m_table.empty()) return;
  for (std::size_t at = Home(&owner); m_table[at] != kNone;) {
    const std::uint32_t i = m_table[at];
    if (At(i).owner != &owner) {
      at = Next(at);
      continue;
    }
    Erase(at);  // what moves into `at` is looked at next
    if (At(i).claimant != kNone) Unlink(i);
    FreeEntry(i);
  }
}

void Ledger::ForgetClaimant(const VQ_Container& c) {
  const std::uint32_t list = ListOf(c, false);
  if (list == kNone) return;
  for (std::uint32_t i = m_lists[list].head; i != kNone;) {
    LedgerEntry& e = At(i);
    i = e.next;
    e.claimant = kNone;
  }
  m_lists[list] = ClaimList{};
  m_freeLists.push_back(list);
  m_listOf.erase(&c);
  m_last = nullptr;
}

// Never destroyed: containers that outlive the program's statics still forget their claims.
Ledger& TheLedger() {
  static Ledger* ledger = new Ledger;
  return *ledger;
}
}  // namespace

VQ_WithdrawalSlot* Claimed(VQ_Stamp& stamp, VQ_Containable& owner) {
  if (g_user > 0 || !g_assigner) return nullptr;
  return TheLedger().Claimed(stamp, owner, *g_assigner, g_assignerDepth);
}

std::size_t WithdrawLapsed(const VQ_Container& c) { return TheLedger().WithdrawLapsed(c, g_round & VQ_Stamp::kRoundMask); }

void ForgetClaims(const VQ_Containable& owner) { TheLedger().ForgetClaims(owner); }

void ForgetClaimant(const VQ_Container& c) { TheLedger().ForgetClaimant(c); }

std::size_t LedgerSize() { return TheLedger().Size(); }

VQ_UserAssignment::VQ_UserAssignment() : m_outer(g_userScope) {
  ++g_user;
  g_userScope = this;
}
VQ_UserAssignment::~VQ_UserAssignment() {
  --g_user;
  g_userScope = m_outer;
}
void VQ_UserAssignment::ShowAs(const VQ_Type& target, std::string path, std::string sender) {
  m_shown = &target;
  m_path = std::move(path);
  m_sender = std::move(sender);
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
  return Shown(*g_assigner);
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
  const VQ_UserAssignment* shown = g_user > 0 && g_userScope && g_userScope->m_shown == &target ? g_userScope : nullptr;
  model.clear();
  if (shown && !shown->m_sender.empty()) model = shown->m_sender;
  else if (g_user > 0) model = kUserSender;
  else if (g_assigner) g_assigner->AppendPath(model);
  if (g_senders.empty() || g_senders.back() != model) g_senders.push_back(model);
  path.clear();
  if (shown && !shown->m_path.empty()) path = shown->m_path;
  else target.AppendPath(path);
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
