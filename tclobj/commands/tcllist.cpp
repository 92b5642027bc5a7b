/*
 * Implements an ordered list of strings for scripts, with positions counted from 0. Calls arrive
 * through listMembers with the word count already checked, and each handler first turns the object
 * into a TclList with asList, giving up if that fails. Positions are read by readIndex and then
 * checked against the length by the handler that uses them. The list owns its String objects, and
 * the collector asks markReferences which objects the items name.
 */
#include "tclobj/commands/tcllist.h"

#include "foundation/text/byteorder.h"
#include "foundation/messages/exceptionhandler.h"
#include "tclobj/objects/argumentconversion.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclmembers.h"
#include "tclobj/tclmessages.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace pim {

// Null until registerClass has run.
TclClass *TclList::listClass = nullptr;

namespace {

const char *listSupers[] = {"GCObject", nullptr};

// Every member answers a wrong count with the one usage message of the class.
template <int minWords, int maxWords, TclMethodFunc handler> constexpr TclMethodFunc listMember =
    countedMember<minWords, maxWords, tclmessages::listUsage, handler>;

// A script constructor of a derived class can make a plain object of it; that one has no items.
TclList *asList(TclObject *self)
{
    auto *list = dynamic_cast<TclList *>(self);
    // Raises the failure here, so a handler that gets null only has to return TCL_ERROR.
    if (!list) wrongClassError(self->getName(), "List");
    return list;
}

// "end" or a number; Tcl's message for a bad number becomes the failure.
bool readIndex(TclList *list, const char *text, int &index)
{
    // In a list of 5 items "end" is 4; in an empty one it is -1. Range checking is left to the
    // callers, which must reject negative values and those at or beyond the count.
    if (std::strcmp(text, "end") == 0) {
        index = list->items().count() - 1;
        return true;
    }
    if (Tcl_GetInt(ZlTclGlobs::interp, text, &index) == TCL_OK) return true;
    TclError();
    return false;
}

void setListResult(const VtList<String> &items)
{
    // Builds a real Tcl list, so items with blanks or braces come back as single elements.
    Tcl_Obj *result = Tcl_NewListObj(0, nullptr);
    for (String *item : items)
        Tcl_ListObjAppendElement(nullptr, result, Tcl_NewStringObj(item->text(), static_cast<int>(item->length())));
    Tcl_SetObjResult(ZlTclGlobs::interp, result);
}

int listInsert(TclObject *self, int argc, const char **argv)
{
    TclList *list = asList(self);
    if (!list) return TCL_ERROR;
    // Puts the item at the front; the list takes ownership of the new String.
    list->items().insertAt(0, new String(argv[2]));
    return TCL_OK;
}

int listAppend(TclObject *self, int argc, const char **argv)
{
    TclList *list = asList(self);
    if (!list) return TCL_ERROR;
    list->items().append(new String(argv[2]));
    return TCL_OK;
}

int listRemove(TclObject *self, int argc, const char **argv)
{
    TclList *list = asList(self);
    if (!list) return TCL_ERROR;
    int first = 0;
    if (!readIndex(list, argv[2], first)) return TCL_ERROR;
    // A single index is a range of one. Both ends are included: in a list of 5 items, "remove 1 3"
    // gives first 1 and last 3 and takes out three items, and "remove 2 end" takes out indexes 2
    // to 4.
    int last = first;
    if (argc == 4 && !readIndex(list, argv[3], last)) return TCL_ERROR;
    // Also catches "end" on an empty list, where first is -1, and a range whose ends are reversed.
    // Nothing has been removed at this point.
    if (first < 0 || last < first || last >= list->items().count()) {
        ExceptionHandler::current()->raise(ERROR, tclmessages::listIndexOutOfRange)
            << argv[argc - 1] << list->items().count();
        return TCL_ERROR;
    }
    list->items().deleteRange(first, last);
    return TCL_OK;
}

int listRemoveValue(TclObject *self, int argc, const char **argv)
{
    TclList *list = asList(self);
    if (!list) return TCL_ERROR;
    VtList<String> &items = list->items();
    // Only the first equal item goes; later duplicates stay, and a value that is not in the list
    // is no error.
    for (int index = 0; index < items.count(); ++index)
        if (*items[index] == argv[2]) {
            items.deleteAt(index);
            break;
        }
    return TCL_OK;
}

int listContents(TclObject *self, int argc, const char **argv)
{
    TclList *list = asList(self);
    if (!list) return TCL_ERROR;
    if (argc == 2) {
        setListResult(list->items());
        return TCL_OK;
    }
    // The new contents are split completely before the old items are deleted, so a malformed list
    // leaves the object as it was.
    std::vector<std::string> elements;
    if (!splitList(ZlTclGlobs::interp, argv[2], elements)) {
        TclError();
        return TCL_ERROR;
    }
    list->items().deleteAll();
    for (const std::string &element : elements) list->items().append(new String(element.c_str()));
    return TCL_OK;
}

// Reads or replaces one item: no argument returns the item at index 0, one argument returns the
// item at that index, and two arguments overwrite it without setting a result.
int listIndex(TclObject *self, int argc, const char **argv)
{
    TclList *list = asList(self);
    if (!list) return TCL_ERROR;
    int index = 0;
    // Kept in a variable because the message below needs the text even when the script gave no
    // index and argv[2] does not exist.
    const char *indexText = argc > 2 ? argv[2] : "0";
    if (!readIndex(list, indexText, index)) return TCL_ERROR;
    if (index < 0 || index >= list->items().count()) {
        ExceptionHandler::current()->raise(ERROR, tclmessages::listIndexOutOfRange)
            << indexText << list->items().count();
        return TCL_ERROR;
    }
    String *item = list->items()[index];
    // Assigns to the existing String, so the length and the other positions do not change.
    if (argc == 4)
        *item = argv[3];
    else
        setTclResult(*item);
    return TCL_OK;
}

// The body may change the list: the length is read again before every item.
int listForeach(TclObject *self, int argc, const char **argv)
{
    TclList *list = asList(self);
    if (!list) return TCL_ERROR;
    Tcl_Interp *interp = ZlTclGlobs::interp;
    // Copied so that the loop does not depend on argv while the body runs.
    std::string variable = argv[2];
    std::string body = argv[3];
    // Walks positions, not items. If the body removes item 0 of "a b c", the next step looks at
    // index 1, which is now "c".
    for (int index = 0; index < list->items().count(); ++index) {
        if (!Tcl_SetVar(interp, variable.c_str(), list->items()[index]->text(), TCL_LEAVE_ERR_MSG)) {
            TclError();
            return TCL_ERROR;
        }
        int code = Tcl_EvalEx(interp, body.data(), static_cast<int>(body.size()), 0);
        // "continue" counts as a normal end and "break" as success; an error or any other code
        // ends the loop and goes to the caller.
        if (code == TCL_OK || code == TCL_CONTINUE) continue;
        if (code == TCL_BREAK) break;
        if (code == TCL_ERROR) TclError();
        return code;
    }
    // Drops the result of the last body, so a completed loop returns nothing.
    Tcl_ResetResult(interp);
    return TCL_OK;
}

int listEmpty(TclObject *self, int argc, const char **)
{
    TclList *list = asList(self);
    if (!list) return TCL_ERROR;
    setTclIntResult(list->items().isEmpty() ? 1 : 0);
    return TCL_OK;
}

int listLength(TclObject *self, int argc, const char **)
{
    TclList *list = asList(self);
    if (!list) return TCL_ERROR;
    setTclIntResult(list->items().count());
    return TCL_OK;
}

// Returns the index of the first matching item, or -1 if there is none, which is not an error. The
// pattern is the last word; the mode may precede it and defaults to "-glob".
int listSearch(TclObject *self, int argc, const char **argv)
{
    TclList *list = asList(self);
    if (!list) return TCL_ERROR;
    std::string_view mode = argc == 4 ? argv[2] : "-glob";
    const char *pattern = argv[argc - 1];
    if (mode != "-exact" && mode != "-glob" && mode != "-regexp")
        return (TclError(tclmessages::badSearchMode) << argv[2]).raise();
    VtList<String> &items = list->items();
    for (int index = 0; index < items.count(); ++index) {
        const char *item = items[index]->text();
        int match = 0;
        if (mode == "-exact") {
            match = std::strcmp(item, pattern) == 0;
        } else if (mode == "-glob") {
            match = Tcl_StringMatch(item, pattern);
        } else {
            match = Tcl_RegExpMatch(ZlTclGlobs::interp, item, pattern);
            // A negative answer means the expression itself could not be compiled. It shows up
            // only when there is an item to match, so an empty list gives -1 for a bad pattern
            // too.
            if (match < 0) {
                TclError();
                return TCL_ERROR;
            }
        }
        if (match) {
            setTclIntResult(index);
            return TCL_OK;
        }
    }
    setTclIntResult(-1);
    return TCL_OK;
}

int listSort(TclObject *self, int argc, const char **)
{
    TclList *list = asList(self);
    if (!list) return TCL_ERROR;
    // Sorts in place, so positions a script has remembered may name other items afterwards.
    list->items().sort(byteOrder);
    return TCL_OK;
}

// The two numbers bound the words after the member name: "index" takes 0 to 2, so argc is 2 to 4
// in its handler. The handlers read argv on the strength of these bounds. The null pair ends the
// table.
const TclMethodEntry listMembers[] = {
    {"insert", listMember<1, 1, listInsert>},     {"append", listMember<1, 1, listAppend>},
    {"remove", listMember<1, 2, listRemove>},     {"removeValue", listMember<1, 1, listRemoveValue>},
    {"contents", listMember<0, 1, listContents>}, {"index", listMember<0, 2, listIndex>},
    {"foreach", listMember<2, 2, listForeach>},   {"empty", listMember<0, 0, listEmpty>},
    {"length", listMember<0, 0, listLength>},     {"search", listMember<1, 2, listSearch>},
    {"sort", listMember<0, 0, listSort>},         {nullptr, nullptr},
};

}  // namespace

TclList::~TclList()
{
    // The container holds pointers, and the Strings behind them belong to this object.
    items_.deleteAll();
}

void TclList::markReferences(ObjectMarks &marked)
{
    TclObject::markReferences(marked);
    // Adds the objects named anywhere inside an item, not just items that consist of a name alone.
    for (String *item : items_) markObjectNames(marked, item->view());
}

void TclList::registerClass()
{
    listClass = new TclClass("List", nameOnlyCreator<TclList>, listSupers, listMembers, nullptr);
}

}  // namespace pim
