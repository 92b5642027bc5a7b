/*
 * Lets scripts create the browser, selection and editor menu handlers and tell them when their
 * context changes. One creator template serves all three classes: it reads the kinds and the
 * module handler from the words, builds the handler and shows the messages left by the first menu
 * build. The change methods run under a deletion hold, because the scripts they start may delete
 * the handler that is still working.
 */
#include "customize/menus/tcl/tclcustmenuhandlers.h"

#include "customize/modules/modulehandler.h"
#include "customize/tcl/classnames.h"
#include "customize/tcl/specmembers.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclmembers.h"

namespace pim {

namespace {

using ModuleHandlerWord = OwnWord<ModuleHandler, customizeclassnames::moduleHandler>;

// The kinds, a Tcl list (none when it is no list), then the module handler.
template <class Handler> TclObject *createHandler(TclClass *cls, int argc, const char **argv)
{
    // The four words are the class, the method, the list of kinds and the module handler, as in
    // "CustBrMenuHandler new {browser} $modules".
    if (argc != 4) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    std::vector<String> kinds;
    int count = 0;
    const char **elements = nullptr;
    // The null interpreter keeps Tcl from leaving an error text, so a malformed list just gives no
    // kinds. On success "browser viewer" gives a count of 2; the words lie in one block owned by
    // the caller, which is freed once the strings are built. On failure there is nothing to free.
    if (Tcl_SplitList(nullptr, argv[2], &count, &elements) == TCL_OK) {
        kinds.assign(elements, elements + count);
        Tcl_Free(reinterpret_cast<char *>(elements));
    }
    ModuleHandler *modules = nullptr;
    // Read before the handler is built, so a word that names no module handler makes nothing.
    if (!ModuleHandlerWord::read(argv[3], modules)) return nullptr;
    auto *handler = new TclContextMenuHandler<Handler>(cls, std::move(kinds), modules);
    // What the menus could not make is shown to the user; the script gets its handler.
    if (CustomizeHandler::reportPending()) Tcl_ResetResult(ZlTclGlobs::interp);
    return handler;
}

using Hold = DeferredDeletion::Hold;

// A change of what the menus stand for: its scripts may delete the handler.
template <class Handler, int (Handler::*change)()> constexpr TclMethodFunc contextChanged =
    guardedMember<Hold, member<Handler, change, StatusResult>>;

// Bound to the common base class, so the same function serves all three tables; it answers the
// names in menu order.
constexpr TclMethodFunc validPopUpEntrySet = member<CustMenuHandler, &CustMenuHandler::popUpEntries, NameListResult>;

const TclMethodEntry browserMembers[] = {
    {"setCurrentContext", setCurrentContextMember},
    {"levelChanged", levelChangedMember},
    {"selectionChanged", contextChanged<CustBrMenuHandler, &CustBrMenuHandler::selectionChanged>},
    {"validPopUpEntrySet", validPopUpEntrySet},
    {nullptr, nullptr},
};

const TclMethodEntry selectionMembers[] = {
    {"setCurrentContext", setCurrentContextMember},
    {"levelChanged", levelChangedMember},
    {"selectionChanged", contextChanged<CustCBMenuHandler, &CustCBMenuHandler::selectionChanged>},
    {"validPopUpEntrySet", validPopUpEntrySet},
    {nullptr, nullptr},
};

const TclMethodEntry editorMembers[] = {
    {"setCurrentContext", setCurrentContextMember},
    {"levelChanged", levelChangedMember},
    {"areaChanged", contextChanged<CustEdMenuHandler, &CustEdMenuHandler::areaChanged>},
    {"validPopUpEntrySet", validPopUpEntrySet},
    {nullptr, nullptr},
};

// The Tcl classes share no handler superclass, only "Object", which is why each table above
// repeats the common methods.
const char *supers[] = {"Object", nullptr};

}  // namespace

void registerCustBrMenuHandlerClass()
{
    new TclClass("CustBrMenuHandler", createHandler<CustBrMenuHandler>, supers, browserMembers, nullptr);
}

void registerCustCBMenuHandlerClass()
{
    new TclClass("CustCBMenuHandler", createHandler<CustCBMenuHandler>, supers, selectionMembers, nullptr);
}

void registerCustEdMenuHandlerClass()
{
    new TclClass("CustEdMenuHandler", createHandler<CustEdMenuHandler>, supers, editorMembers, nullptr);
}

}  // namespace pim
