// What the driver reads from the command line and how its lines show it: the rules for names,
// numbers and text, the near name offered for a mistyped one, and bad input as an exception.
#pragma once
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Bad input from the command line: one line on stderr and exit status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Bad input met together, each line once and in the order met: what() is the first.
struct UsageErrors : UsageError {
  explicit UsageErrors(std::vector<std::string> all) : UsageError(all.front()), lines(std::move(all)) {}
  std::vector<std::string> lines;
};

// A line that may end with the nearest of some names to one mistyped: the base is the line without
// it, and the search is made only when the whole line is asked for, so that of thousands of lines
// only those a run shows pay for it. Lines of one base offer one name: the names searched are
// those the base names the holder of.
class NearLine {
 public:
  explicit NearLine(std::string base, std::function<std::string()> near = {})
      : m_base(std::move(base)), m_near(std::move(near)) {}
  const std::string& Base() const { return m_base; }
  std::string Whole() const { return m_near ? m_base + m_near() : m_base; }

 private:
  std::string m_base;
  std::function<std::string()> m_near;  // the clause that offers the nearest name, or ""
};

// Bad input whose line offers a near name: what() is the whole line, found when first asked for.
struct NearMiss : UsageError {
  explicit NearMiss(NearLine line) : UsageError(line.Base()), m_line(std::move(line)) {}
  const NearLine& Line() const { return m_line; }
  const char* what() const noexcept override;

 private:
  NearLine m_line;
  mutable std::string m_whole;
};

// The rules for what the user writes on the command line, the same for every option.
namespace user_text {
std::string Upper(std::string s);  // ASCII letters in capitals
std::vector<std::string> Split(const std::string& s, char sep);  // every part, empty ones too
// What a line offers in place of a wrong name: the first kOffered of `total` names (those given
// beyond them are not shown), then how many more there are, so the line stays one a user can read.
constexpr std::size_t kOffered = 12;
std::string Offered(const std::vector<std::string>& names, std::size_t total);
std::string Offered(const std::vector<std::string>& names);
bool IsUtf8(const std::string& text);
void CheckUtf8(const std::string& option, const std::string& text);  // UsageError naming the option
// Control bytes and bytes that are not UTF-8 as \xNN, so an error, or a line of the text document,
// stays one readable line.
std::string Escape(const std::string& text);
// Lines of a document that holds the user's texts among others: each is made whole, then written
// with what Escape shows of it, so that no character the user gave breaks a line or drives a
// terminal (ASCII's printable characters pass as they are, so a document of them is as it was).
class ShownLines {
 public:
  explicit ShownLines(std::ostream& out) : m_out(out) {}
  ShownLines(const ShownLines&) = delete;
  ShownLines& operator=(const ShownLines&) = delete;
  ShownLines& operator<<(std::string_view text);
  ShownLines& operator<<(long long i);
  ShownLines& operator<<(int i) { return *this << static_cast<long long>(i); }
  void End();  // the line is whole: out it goes, with its end

 private:
  std::ostream& m_out;
  std::string m_line;  // the line being made, its room kept from one line to the next
};
// A value of the user's as an error shows it: whole up to 120 bytes, else its first 60 or so and
// its length, as `ABC... (700000 bytes)`; Quoted puts the shown part in double quotes.
std::string Shown(const std::string& text);
std::string Quoted(const std::string& text);
// A name of the user's as a line echoes it: in double quotes where it is empty or begins or ends
// with white space (which would pass unseen), else as it is.
std::string Named(const std::string& name);
// A member path as the user writes it: parts joined by dots, each a name and, for an array's
// element, its indices in parentheses, read as element names spell them (vq_text::ReadIndices): a
// dot or a comma within an index's parentheses or quotes is the index's.
struct PathPart {
  std::string_view text;  // as written
  std::string_view name;
  bool indexed = false;
  std::vector<std::string> indices;  // as read, quotes taken off
};
// The parts of a path, or false where its parentheses or quotes do not read; an empty part (of
// "A..B") is one with no text.
bool ReadPath(std::string_view path, std::vector<PathPart>& parts);
// The indices of a part as an element's name spells them, "16,000 gal" quoted: `"16,000 gal"`.
std::string IndicesSpelled(const PathPart& part);
// A path with each index spelled so, where the path reads; else as it is given.
std::string PathSpelled(const std::string& path);
// Where a PATH=VALUE's path ends: at its first "=" outside an index's parentheses (an index may
// hold one, X("a=b")), or where the parentheses do not read at its first "=".
std::size_t PathEnd(std::string_view setting);
// Numbers: the whole text, nothing trimmed, decimal digits with an optional sign (a real also with
// a fraction and an exponent). Hexadecimal, infinities and NaN are refused, and so is a number out
// of range: an integer outside 32 bits, a real beyond the double range or so small that it would
// become zero. A subnormal real is kept as the nearest double.
double ParseReal(const std::string& where, const std::string& text);
int ParseInt(const std::string& where, const std::string& text);
// Component names and text-set members must stay addressable in a path such as X(NAME).Y, and
// whole on the lines that show them: not empty, none of . = , ( ) ", no control character (C1's
// too) and no line or paragraph separator, and at neither end a character that Named quotes (white
// space, or one that shows as nothing); and no two of one list may be the same without regard to case.
void CheckNames(const std::string& where, const std::vector<std::string>& names);
// The same three rules with a line in place of an exception: "" where the text keeps the rule (the
// number then in `value`), else the line that refuses it. Thousands of bad values each pay for an
// unwinding that a line does not cost; the throwing forms above read these.
std::string RealRefusal(const std::string& where, const std::string& text, double& value);
std::string IntRefusal(const std::string& where, const std::string& text, int& value);
std::string NamesRefusal(const std::string& where, const std::vector<std::string>& names);
std::vector<std::string> SplitList(const std::string& text);  // at commas; "" is the empty list
// The one of `names` nearest to a name the user mistyped, without regard to ASCII case, the first
// of the nearest: at most one edit (a letter added, dropped or changed, two neighbours swapped) for
// each three letters of the name; "" when none is so near. Each name is bounded first by its
// letters, at the cost of its length; those the bounds leave are read by bands of the edits table
// a machine word at a time, the bands of all of them widened together, the likeliest names first
// and each band no wider than beating the best found so far needs, so that far names cost little
// once a near one is found, wherever they stand. A search works out some ten milliseconds of such
// bands at most, past which a name is taken at the fewest edits found to do. So any name costs
// milliseconds, a name offered is always within the rule, and the choice is the whole table's
// wherever the letters of the names read times the nearest's edits are some 60 million at most (500
// edits for names of 130,000 letters in all, as many as an argument holds; 2,500 for 26,000), and
// for far longer names whose edits the bounds settle.
std::string Nearest(const std::string& given, const std::vector<std::string>& names);
// The edits between two names, without regard to ASCII case, when they are `most` at most, else
// most + 1; its cost is the shorter name's length times `most` / 32 words.
std::size_t Edits(const std::string& a, const std::string& b, std::size_t most);
// The clause a line ends with to offer it, "; the nearest name is X", or "" when none is near.
std::string NearestName(const std::string& given, const std::vector<std::string>& names, const char* what = "name");
}  // namespace user_text
