/*
 * Issues the numbered assignment statements that polymer kinetics structures have in common, for
 * component roles and for tables of switched reactions. For a role, the internal index set follows
 * the count, the names get their valid lists, and the union of the names becomes the role's set.
 * For a switch table, the defaults come first, then the selected texts, then their union, which is
 * finally cut down to one-code subsets. The functions keep no state of their own: they read
 * current values through the references in Role and Switches and write through the Assigner.
 * Callers therefore have to keep the order of the steps and leave room for the statement numbers
 * each one uses.
 */
#include "polymer_global.h"

#include <string>

// The same list is expanded with VQ_EXTERN_ARRAY in polymer_arrays.h, so a type added to the list
// is declared and instantiated together, with no edit here.
VQ_POLYMER_ARRAYS(VQ_INSTANTIATE_ARRAY)

namespace vq_polymer {

// Reads the count at the time of the call and merges the names as a set, so a component entered
// twice appears once: with count 3 and the names A, B, A the union is A and B. The caller owns
// result and gets a reference back. RoleStatements removes the empty text from the set behind that
// reference before assigning it, so the set must stay alive until then.
VQ_SetValue& UniteNames(VQ_SetValue& result, Role& role) {
  // The range is given as a plain count, so i runs over element numbers. It does not go through
  // role.index, which may still hold the count from the start of the round.
  return vq_frame::UniteRange(result, role.count.v(), [&](int i) { return role.names(i).v(); });
}

// The position of a role in the array fixes its statement number: with first = 5 and three roles,
// the index sets are assigned by statements 5, 6 and 7. Inserting or reordering roles therefore
// renumbers the statements, and the caller's next free number is first + count. A count of zero
// issues nothing.
void IndexSets(Assigner& A, int first, Role* roles, int count) {
  // The upper bound is the role's count as it stands now, so a count changed earlier in the same
  // pass already shapes the set assigned here.
  for (int k = 0; k < count; ++k) A.set(first + k, roles[k].index, VQ_IntSetValue(1, roles[k].count.v()));
}

// Over a range built afresh from the count, not the internal set, which still holds the count
// the round began with.
void ValidLists(Assigner& A, int n, Role& role, const WVValue& valid) {
  // All elements share statement n, so the numbering does not depend on how many names there are.
  // When RoleStatements is called with 4, the default count is statement 4, the valid lists of all
  // the names are statement 5 and the role's set is statement 6. The count is read here after the
  // default has been issued.
  for (VQ_IntegerSetIter i(VQ_IntSetValue(1, role.count.v())); i.Next();) A.val(n, role.names(i.v()).VALID(), valid);
}

// Fills the table that SwitchStatements later looks codes up in, so for a table with codes this
// has to run first. The keyword is the index into the array and the code is the text stored there.
// It uses one statement number per row, which means that adding a row moves the numbers of
// whatever the caller issues afterwards.
void CodeStatements(Assigner& A, int first, VQ_ARRAY_S<VQ_STRINGPARAMETER>& code, const Reaction* rows, int count) {
  // With first = 10, rows[0] is issued as statement 10 and rows[2] as statement 12.
  for (int k = 0; k < count; ++k) A.val(first + k, code(rows[k].keyword), rows[k].code);
}

// Uses exactly three statement numbers, whatever the number of names. The order matters: the
// defaults are issued before the switches are read, so a name that nothing else has switched on
// reads as "No" in the last loop. Take the names A, B and C with B set to "Yes", C set to "Hide"
// and no code table: selected(B) becomes B, selected(C) becomes C, and A gets no text. The
// selected set itself is only emptied here; UniteSelected and SelectedSet fill it afterwards.
void SwitchStatements(Assigner& A, int n, Switches& s) {
  // The names are read from the set's current value, so the set has to be assigned before this
  // call. A name missing from it gets neither a default nor a selected text.
  for (VQ_StringSetIter r(s.names.v()); r.Next();) A.val(n, s.on(r.v()), "No");
  // Gives the set a definite empty value until SelectedSet assigns the union. Code that reads
  // selectedSet between the two sees no selection, so subsets should be built from the union or
  // after SelectedSet.
  A.val(n + 1, s.selectedSet, VQ_SetValue(WVValue::kSet));
  // A second walk over the names is needed because the test reads the switches after statement n
  // has been issued for all of them. A name that is off is skipped altogether: no empty text is
  // written for it, so this loop does not clear a text its element already holds. The pointer to
  // the code table is tested for each name, and when it is null the name itself is stored.
  for (VQ_StringSetIter r(s.names.v()); r.Next();)
    if (WVValue::CompareCI(s.on(r.v()).v(), "No") != 0) A.val(n + 2, s.selected(r.v()), s.code ? (*s.code)(r.v()).v() : r.v());
}

// Does not look at the switches again but trusts the texts that SwitchStatements stored, so it has
// to run after it. Texts are merged as a set: two selected names with the same code give one
// member. The result may still contain the empty text from names that were not selected, which
// SelectedSet removes before assigning.
VQ_SetValue& UniteSelected(VQ_SetValue& result, const Switches& s) {
  // The range here is a set of names, where UniteNames passes a count, so the callback receives a
  // text and not an element number.
  return vq_frame::UniteRange(result, s.names.v(), [&](const char* r) { return s.selected(r).v(); });
}

// Turns the selection into one set per code, each holding either that code or nothing, so that
// later loops over a subset run once or not at all. The selection is passed as a value, which lets
// a caller hand over the union directly. Each row takes one statement number in row order, so the
// rows' order is part of the numbering.
void SubsetStatements(Assigner& A, int first, const WVValue& selected, const Subset* rows, int count) {
  // Each row starts from a new set, so the intersection for one code cannot affect the next.
  for (int k = 0; k < count; ++k) {
    // The code is given a closing double quote before it is turned into a set, so a code ABC is
    // passed as the text ABC followed by one quote. The result is a set with that single member.
    // Leave the quote out of the codes in the table, since it is added here.
    VQ_StrSetValue subset((std::string(rows[k].code) + '"').c_str());
    // Intersects the one-member set with the selection: if the selection holds ABC and DEF, the
    // subset for ABC keeps its member and the subset for XYZ becomes empty.
    subset *= selected;
    // The assignment is made for an empty subset too. Skipping it would leave a reaction that has
    // been switched off in the subset it belonged to earlier.
    A.val(first + k, rows[k].set, subset);
  }
}

}  // namespace vq_polymer
