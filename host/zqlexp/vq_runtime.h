// Simulation-wide state of the stand-in runtime: who is assigning, precedence of values, and the
// assignment log that tests and the driver read.
#pragma once
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class VQ_Containable;
class VQ_Container;
class VQ_Type;
class VQ_Value;

// Who set a value, and in which assignment round. A lower depth wins: the user (-1) beats a
// holder, which beats the sub-model's own default; a claim from an older round has lapsed.
// Rounds are counted in 64 bits and a stamp keeps the low 48 of them: a 16-bit counter comes
// round again in a long-running host and then takes a claim of long ago for one of this round;
// 48 bits last for centuries of rounds, and the stamp stays 8 bytes, as every value has several.
struct VQ_Stamp {
  static constexpr short kUnset = SHRT_MAX;
  static constexpr short kUser = -1;
  static constexpr std::uint64_t kRoundMask = (std::uint64_t{1} << 48) - 1;
  std::uint64_t round : 48 = 0;
  std::int64_t depth : 16 = kUnset;
};
static_assert(sizeof(VQ_Stamp) == 8, "a stamp is one 8-byte word");

struct VQ_AssignmentRecord {
  std::string model;      // path of the container that sent the record ("" for a top container)
  int n = 0;              // statement number
  unsigned int a = 0, b = 0;
  std::string target;     // path of the receiving member
  std::string attribute;  // VALUE, LOWER, UPPER, SCALE, SPEC, RECORD, VALID, or "SET" for an index set
  std::string value;
  bool integer = false;   // an integer record: the host tells it from a real one of the same value
  int pass = -1;          // 0 or 1 for index-set statements, -1 otherwise
  bool accepted = true;
  std::string note;       // why a record was not taken
};

// A record that a container's statement sent and the runtime could not honour: a real that is not
// a finite number, a range or set too large to hold. Kept whether or not the log is on.
struct VQ_RefusedRecord {
  std::string model;   // path of the sending container, its type name for a top container
  int n = 0;           // statement number
  std::string target;  // path of the receiving member, with the attribute unless it is VALUE or SET
  std::string value;
  std::string reason;
  bool size = false;   // too large: a range or set past its rule, or past what its arrays or container may hold
};

namespace vq_runtime {
void BeginRound();                    // starts an assignment round: older claims lapse
std::uint64_t Round();
void SetAssigner(VQ_Container* c);    // the container whose own statements arrive from now on
VQ_Container* Assigner();
bool Claim(VQ_Stamp& stamp);          // may the current sender set a value stamped so? updates the stamp

// What puts a value back as it was before any container claimed it, kept while a container's
// claim stands so that the claim can be withdrawn: anything with a Restore(), called at most once.
// The slot lies in the ledger's own entry, and one that fits there (where a number goes back to,
// and the number) costs no allocation; a larger one is held through a pointer.
class VQ_WithdrawalSlot {
 public:
  VQ_WithdrawalSlot() = default;
  VQ_WithdrawalSlot(const VQ_WithdrawalSlot&) = delete;
  VQ_WithdrawalSlot& operator=(const VQ_WithdrawalSlot&) = delete;
  ~VQ_WithdrawalSlot() { Clear(); }

  bool Empty() const { return !m_act; }
  template <class W, class... Args>
  void Emplace(Args&&... args) {
    Clear();
    if constexpr (kInline<W>) {
      ::new (static_cast<void*>(m_room)) W(std::forward<Args>(args)...);
    } else {
      W* held = new W(std::forward<Args>(args)...);
      ::new (static_cast<void*>(m_room)) W*(held);
    }
    m_act = &Act<W>;  // only once made: a constructor that throws leaves the slot empty
  }
  void Restore() {
    if (m_act) m_act(Op::Restore, m_room);
  }
  void Clear() {
    if (m_act) std::exchange(m_act, nullptr)(Op::Destroy, m_room);
  }

 private:
  enum class Op { Restore, Destroy };
  static constexpr std::size_t kRoom = 2 * sizeof(void*);
  template <class W>
  static constexpr bool kInline = sizeof(W) <= kRoom && alignof(W) <= alignof(void*);
  template <class W>
  static void Act(Op op, unsigned char* room) {
    W* w;
    if constexpr (kInline<W>) w = std::launder(reinterpret_cast<W*>(room));
    else w = *std::launder(reinterpret_cast<W**>(room));
    if (op == Op::Restore) w->Restore();
    else if constexpr (kInline<W>) w->~W();
    else delete w;
  }
  void (*m_act)(Op, unsigned char*) = nullptr;  // null while empty
  alignas(void*) unsigned char m_room[kRoom];
};
// Called once Claim has granted a container's record, before the value changes: the slot for what
// withdraws the claim, empty on the first claim of the value (fill it with what restores the value
// as it is now), kept on later ones; null for the user's values and records sent outside any
// container's run, which are never withdrawn. `owner` holds the stamp and dies with it.
VQ_WithdrawalSlot* Claimed(VQ_Stamp& stamp, VQ_Containable& owner);
// The container's assignment run of this round has completed: each value whose claim is still its
// own from an earlier round (a record this run no longer sent) returns to what it was before any
// container claimed it. How many values it gave back.
std::size_t WithdrawLapsed(const VQ_Container& c);
// The ledger forgets an object that dies holding claimed values, and a container that dies as a
// claimant (the values it set keep them, never withdrawn).
void ForgetClaims(const VQ_Containable& owner);
void ForgetClaimant(const VQ_Container& c);
std::size_t LedgerSize();  // values whose container claim can still be withdrawn

// Values set while a VQ_UserAssignment lives are the user's and survive every record.
class VQ_UserAssignment {
 public:
  VQ_UserAssignment();
  ~VQ_UserAssignment();
  VQ_UserAssignment(const VQ_UserAssignment&) = delete;
  VQ_UserAssignment& operator=(const VQ_UserAssignment&) = delete;
  // Why the last value refused while it lived could not be held (a set too large), for the one
  // who takes the value from the user to say; empty while none was.
  const std::string& Refusal() const { return m_refusal; }
  // How the records of `target` sent while this lives name it: by `path`, the route the user took
  // to a member whose own path is no route (a global's is its name alone), and under `sender`, the
  // host's flag that gave the value, in brackets as "(user)" is; an empty one keeps the default.
  void ShowAs(const VQ_Type& target, std::string path, std::string sender = "");

 private:
  friend void Record(const VQ_Type&, const char*, const VQ_Value&, int, int, const std::string&);
  VQ_UserAssignment* m_outer;
  std::string m_refusal;
  const VQ_Type* m_shown = nullptr;
  std::string m_path, m_sender;
};

void SetLogging(bool on);
bool Logging();
std::vector<VQ_AssignmentRecord>& Log();
// The log's records in order, each unpacked only for its call: a reader that shows them one by one
// need not hold them all, as Log() does.
void VisitLog(const std::function<void(const VQ_AssignmentRecord&)>& visit);
// The user's records of the rounds before this one that this round has not sent again, in the
// order sent: a round's log holds only the settings applied in it. ResetSimulation forgets them.
std::vector<VQ_AssignmentRecord> EarlierUserRecords();
void ForgetUserRecords();
void Record(const VQ_Type& target, const char* attribute, const VQ_Value& v, int pass, int status,
            const std::string& reason = "");
// The refused records of the current round (BeginRound clears them).
const std::vector<VQ_RefusedRecord>& Refusals();
// Whether a statement's value refused for its size ends the sending container's run at once, as
// a VQ_SizeStop once its record is among Refusals(): a host that ends the run there has nothing
// more made after it (the rest of the statements, the other containers of the round).
void StopAtSize(bool on);
struct VQ_SizeStop : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The simulation's named component lists are declared with the component list (vq_object.h).

// Where a port's DumpStructure writes; the stand-in keeps it until the caller clears it.
std::ostringstream& StructureDump();
}  // namespace vq_runtime
