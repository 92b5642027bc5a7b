/*
 * Turns sequences of replies into Tcl lists and reads one such list back into a sequence. The
 * writers walk their argument once, opening and closing sublists around each element, and hand the
 * finished text to the interpreter's result or to a variable. Both result writers stop before
 * building anything if messages are already pending, and check again at the end, since making a
 * wrapper's name can raise messages of its own. The reader works on plain strings and needs no
 * wrappers, so it leaves the collector alone.
 */
#include "repository/tcl/nestedresults.h"

#include "orb/scripting/tclorb_object.h"
#include "orb/scripting/tclrepbind.h"
#include "repository/tcl/cell_tcl.h"
#include "repository/tcl/item_tcl.h"
#include "repository/tcl/propertyvalue_tcl.h"
#include "repository/tcl/row_tcl.h"
#include "repository/tcl/workitem_tcl.h"
#include "tclobj/objects/tclcollectordisabler.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/interpreter/zltclinterp.h"

#include <tcl.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace pim {

namespace {

// A Tcl list text built element by element; released however the member ends.
class NestedList {
public:
    NestedList() { Tcl_DStringInit(&text_); }
    ~NestedList() { Tcl_DStringFree(&text_); }
    NestedList(const NestedList &) = delete;
    NestedList &operator=(const NestedList &) = delete;

    void open() { Tcl_DStringStartSublist(&text_); }
    void close() { Tcl_DStringEndSublist(&text_); }
    template <class Handle> void name(const Handle &handle, TclClass *declaredClass)
    {
        // Tcl quotes the element as needed, so a name with special characters still reads back as
        // one element.
        Tcl_DStringAppendElement(&text_, TclORB_Object::tclName(ORB_object(handle), declaredClass).text());
    }
    template <class Handle> void names(const ORB_Sequence<Handle> &handles, TclClass *declaredClass)
    {
        open();
        for (int i = 0; i < handles.count(); ++i) name(handles.elementAt(i), declaredClass);
        close();
    }
    void text(const String &value) { Tcl_DStringAppendElement(&text_, value.text()); }
    const char *value() { return Tcl_DStringValue(&text_); }

private:
    Tcl_DString text_;
};

// Adds its elements at the list's current level, so the caller decides whether they form the whole
// result or sit inside a sublist opened beforehand.
void appendDiffs(NestedList &list, const ORB_Sequence<PropertyDiff> &diffs)
{
    for (int i = 0; i < diffs.count(); ++i) {
        const PropertyDiff &diff = diffs.elementAt(i);
        list.open();
        list.name(diff.firstValue, PropertyValue_tcl::tclClass);
        list.name(diff.secondValue, PropertyValue_tcl::tclClass);
        list.text(diff.propertyName);
        list.close();
    }
}

int returnList(NestedList &list)
{
    // TCL_VOLATILE makes Tcl copy the text, which the list's destructor frees soon after.
    Tcl_SetResult(ZlTclGlobs::interp, const_cast<char *>(list.value()), TCL_VOLATILE);
    return tclRepErrorsPending();
}

// The decimal prefix of a text: white space, a sign and digits; 0 without digits, and held
// within 32 bits.
std::int32_t decimalPrefix(const std::string &text)
{
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<std::int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

int propertyDiffsResult(const ORB_Sequence<PropertyDiff> &diffs)
{
    if (tclRepErrorsPending()) return 1;
    // Lives until the function returns, so the names already stand in the interpreter's result
    // when the collector comes on again.
    const TclCollectorDisabler collectorOff;
    NestedList list;
    appendDiffs(list, diffs);
    return returnList(list);
}

int itemPropertyDiffsResult(const ORB_Sequence<ItemPropertyDiff> &diffs)
{
    if (tclRepErrorsPending()) return 1;
    const TclCollectorDisabler collectorOff;
    NestedList list;
    for (int i = 0; i < diffs.count(); ++i) {
        list.open();
        list.name(diffs.elementAt(i).workItem, WorkItem_tcl::tclClass);
        // This second sublist holds the differences, so a work item without any still gets an
        // empty second element.
        list.open();
        appendDiffs(list, diffs.elementAt(i).diffs);
        list.close();
        list.close();
    }
    return returnList(list);
}

// On -1 the sequence may already hold the selections read before the element that failed to split.
int rowSelectionsOf(const char *text, ORB_Sequence<RowItemSelection> &selections)
{
    std::vector<std::string> elements;
    if (tclRepSplitList(text, elements) != 0) return -1;
    for (const std::string &element : elements) {
        std::vector<std::string> fields;
        if (tclRepSplitList(element.c_str(), fields) != 0) return -1;
        if (fields.empty()) continue;
        // The position one past the end, with the growth argument, appends a new selection.
        RowItemSelection &selection = selections.elementAt(selections.count(), 1);
        selection.text1 = String(fields[0].c_str());
        if (fields.size() > 1) selection.text2 = String(fields[1].c_str());
        if (fields.size() > 2) selection.number = decimalPrefix(fields[2]);
    }
    return 0;
}

int setRowDataVariable(const char *name, const ORB_Sequence<RowData> &rows)
{
    const TclCollectorDisabler collectorOff;
    NestedList list;
    for (int i = 0; i < rows.count(); ++i) {
        const RowData &row = rows.elementAt(i);
        list.open();
        list.name(row.row, Row_tcl::tclClass);
        // Items are written before properties, here and in the cells below; scripts rely on these
        // positions.
        list.names(row.items, Item_tcl::tclClass);
        list.names(row.properties, PropertyValue_tcl::tclClass);
        list.open();
        for (int j = 0; j < row.cells.count(); ++j) {
            const CellData &cell = row.cells.elementAt(j);
            list.open();
            list.name(cell.cell, Cell_tcl::tclClass);
            list.names(cell.items, Item_tcl::tclClass);
            list.names(cell.properties, PropertyValue_tcl::tclClass);
            list.close();
        }
        list.close();
        list.close();
    }
    // Messages of a wrapper's making fail the member, though the variable holds the rows.
    if (Tcl_SetVar(ZlTclGlobs::interp, name, list.value(), TCL_LEAVE_ERR_MSG)) return tclRepErrorsPending();
    // Tcl refused the variable, for example because the name is an array; the message it left in
    // the interpreter becomes a pending one here.
    TclError();
    return 1;
}

}  // namespace pim
