#pragma once

// The members whose results are nested lists of the wrappers' names, and the selection of
// matrix rows that scripts write as a nested list. The collector stays off while a list is
// built: its wrappers' names are in no script-visible text until it is done.

#include "repository/content/itempropertydiff.h"
#include "repository/content/propertydiff.h"
#include "repository/content/rowdata.h"
#include "repository/content/rowitemselection.h"
#include "orb/calls/orb_sequence.h"
#include "orb/scripting/tclrepbind.h"

namespace pim {

// "propertyDiffs": {value value name} per difference; 0, or 1 while messages are pending.
int propertyDiffsResult(const ORB_Sequence<PropertyDiff> &diffs);
// "itemPropertyDiffs": {workItem {{value value name} ...}} per work item; 0, or 1.
int itemPropertyDiffsResult(const ORB_Sequence<ItemPropertyDiff> &diffs);
// A list of selections {text1 ?text2? ?number?}: an empty element adds none, a missing field
// stays empty (0), fields after the third are ignored, and the number is the decimal prefix of
// its text ("12x" 12, "x" 0). 0, or -1 after 210048 for a text that is no list.
int rowSelectionsOf(const char *text, ORB_Sequence<RowItemSelection> &selections);
// Sets the variable to {row {items} {values} {{cell {items} {values}} ...}} per row; 0, or 1
// after 210048 or while messages are pending.
int setRowDataVariable(const char *name, const ORB_Sequence<RowData> &rows);

// The words of the generated rows that take them (orb/scripting/tclobjectmembers.h): the
// selections, and the variable that takes the matrix's rows after the call.
struct RowSelectionsWord {
    using Value = ORB_Sequence<RowItemSelection>;
    static bool read(const char *word, Value &value) { return rowSelectionsOf(word, value) == 0; }
};

struct RowDataVariable {
    using Value = ORB_Sequence<RowData>;
    static bool read(const char *word, Value &) { return tclRepCheckVariable(word) == 0; }
    static bool written(const char *word, const Value &value) { return setRowDataVariable(word, value) == 0; }
};

}  // namespace pim
