/*
 * Turns the menu entries of the customisation files into Tcl menu objects below the main window
 * and keeps them in order. processEntry files each record; applyChanges then deletes the objects
 * whose key has no winner left, creates those of the winning entries and moves them to their
 * positions. levelChanged fills the tool bar from the marked winners. The lists of entries and
 * marked objects hold bare pointers, so whatever goes away must be taken out of them, and steps
 * that run scripts work on copies or weak references.
 */
#include "customize/menus/custmenuhandler.h"

#include "customize/customizemessages.h"
#include "customize/objects/listwords.h"
#include "customize/menus/custmenuentry.h"
#include "customize/menus/custmenuobject.h"
#include "customize/objects/objectholder.h"
#include "foundation/messages/exceptionhandler.h"
#include "gui/kernel/msmainwindow.h"
#include "gui/menus/mscascadebutton.h"
#include "gui/menus/msmenu.h"
#include "gui/menus/msmenuarbiter.h"
#include "gui/menus/msmenubarbutton.h"
#include "gui/menus/msmenubutton.h"
#include "gui/menus/mstoolbar.h"
#include "gui/tcl/kernel/guibinding.h"
#include "tclobj/objects/dotpathname.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <unordered_map>

namespace pim {

using namespace customizemessages;

namespace {

// The position of a menu entry in its menu or of a bar button in its bar; -1 for others.
int menuPositionOf(TclObject *object)
{
    if (auto *entry = rttiCast<MsMenuEntry>(object)) return entry->index();
    if (auto *button = rttiCast<MsMenuBarButton>(object)) return button->index();
    return -1;
}

void moveToPosition(TclObject *object, int position)
{
    if (auto *entry = rttiCast<MsMenuEntry>(object))
        entry->setIndex(position);
    else if (auto *button = rttiCast<MsMenuBarButton>(object))
        button->setIndex(position);
}

// The positions along a dotted name, from the top: one per prefix whose Tcl object is a menu
// entry or a bar button (the main window, the bar and the menus have none).
std::vector<int> positionsAlong(const String &name)
{
    std::vector<int> positions;
    const std::string_view path = name.view();
    // The search starts at 1 to pass the leading dot. With a bar button at 2 and an entry at 0 of
    // its menu, the whole path gives 2, 0.
    for (std::size_t end = path.find('.', 1);; end = path.find('.', end + 1)) {
        const std::string prefix(path.substr(0, end));
        const int position = menuPositionOf(TclObject::find(prefix.c_str(), 0));
        if (position >= 0) positions.push_back(position);
        if (end == std::string_view::npos) break;
    }
    return positions;
}

bool readInteger(const char *value, int &number)
{
    // Without an interpreter Tcl_GetInt leaves no error text behind, so the caller alone reports
    // the bad value.
    return Tcl_GetInt(nullptr, value, &number) == TCL_OK;
}

}  // namespace

CustMenuHandler::CustMenuHandler(std::vector<String> kinds, ModuleHandler *modules)
    : CustomizeHandler(std::move(kinds), modules)
{
    setExtension("mnu");
    TclObject *main = TclObject::find(".main", 1);
    mainWindow_ = toolkitPart<MsMainWindow>(main);
    // menuBarPath_ stays empty without a menu bar. It must be known before entries are read, as
    // processEntry puts it in front of their names.
    if (mainWindow_ && mainWindow_->menuBar()) {
        TclClass *windowClass = TclClass::find("MainWindow", 0);
        if (windowClass && windowClass->callMethod(main, "menuBar", 0, nullptr, 1) == TCL_OK) {
            if (TclObject *bar = TclObject::find(Tcl_GetStringResult(ZlTclGlobs::interp), 1))
                menuBarPath_ = bar->getName();
        }
        Tcl_ResetResult(ZlTclGlobs::interp);
    }
    load();
}

CustMenuHandler::~CustMenuHandler()
{
    // The entries may outlive the handler; with the back pointer cleared their destructors do not
    // call removeEntry on it. leaveHandler would change entries_ during this loop.
    for (CustMenuEntry *entry : entries_) entry->forgetHandler();
    entries_.clear();
}

void *CustMenuHandler::castTo(const std::type_info &type)
{
    return castToSelfOr<CustMenuHandler, CustomizeHandler>(this, type);
}

MsMainWindow *CustMenuHandler::mainWindow()
{
    if (mainWindow_ && MsMainWindow::exists(mainWindow_)) return mainWindow_;
    mainWindow_ = toolkitPart<MsMainWindow>(TclObject::find(".main", 0));
    return mainWindow_;
}

void CustMenuHandler::removeEntry(CustMenuEntry *entry)
{
    // The base() of a reverse iterator is one element further on, hence std::next. An entry that
    // is not listed changes nothing.
    auto found = std::find(entries_.rbegin(), entries_.rend(), entry);
    if (found != entries_.rend()) entries_.erase(std::next(found).base());
}

void CustMenuHandler::forgetMarked(CustMenuObject *object)
{
    std::erase(toolBarObjects_, object);
    std::erase(popUpObjects_, object);
}

void CustMenuHandler::forgetKey(const String &key, CustomizeObject *object)
{
    forgetMarked(static_cast<CustMenuObject *>(object));
    CustomizeHandler::forgetKey(key, object);
}

std::vector<WeakTclObject> CustMenuHandler::entryObjects() const
{
    std::vector<WeakTclObject> objects;
    objects.reserve(entries_.size());
    for (CustMenuEntry *entry : entries_) objects.emplace_back(rttiCast<TclObject>(entry));
    return objects;
}

int CustMenuHandler::mainWindowList(const char *method, std::vector<std::string> &elements)
{
    MsMainWindow *window = mainWindow();
    TclObject *main = window ? tclObjectOf(window) : nullptr;
    if (!main) return 1;
    if (main->getClass()->callMethod(main, method, 0, nullptr, 1) != TCL_OK) {
        if (ExceptionHandler::current()->count() == 0) tclErrorToMessages();
        return 1;
    }
    if (!splitListWords(Tcl_GetStringResult(ZlTclGlobs::interp), elements)) {
        raiseError(selectionNotAList);
        return 1;
    }
    Tcl_ResetResult(ZlTclGlobs::interp);
    return 0;
}

// The script is taken by value, so its text lasts even when running it deletes or changes the
// entry it came from.
int CustMenuHandler::runEnableScript(String script)
{
    const int code = Tcl_EvalEx(ZlTclGlobs::interp, script.text(), int(script.view().size()), TCL_EVAL_GLOBAL);
    // A script that ends with return counts as success too.
    if (code == TCL_OK || code == TCL_RETURN) return 0;
    tclErrorToMessages();
    return 1;
}

// --- reading ---

int CustMenuHandler::setMenuAttribute(CustMenuObject &object, const char *name, const char *value)
{
    const std::string_view attribute(name);
    if (attribute == "inToolBar" || attribute == "inPopUpMenu") {
        int flag = 0;
        if (!readInteger(value, flag)) {
            raiseError(notAListOfPairs, levelPath().depth() ? levelPath().nameAt(levelPath().depth()) : String());
            return 1;
        }
        if (attribute == "inToolBar")
            object.setInToolBar(flag);
        else
            object.setInPopUpMenu(flag);
    } else if (attribute == "arbiter")
        object.setArbiter(String(value));
    else if (attribute == "predecessor")
        object.setPredecessor(String(value));
    else if (attribute == "ancestor")
        object.setAncestor(String(value));
    else {
        raiseError(unknownAttribute, name, "CustMenuObject");
        return 1;
    }
    return 0;
}

int CustMenuHandler::processEntry(const char **attributes, int count)
{
    auto object = std::make_unique<CustMenuObject>();
    // Names and values alternate; a last name without a value is not looked at. setMenuAttribute
    // gets just the names that the object itself does not take.
    for (int i = 0; i + 1 < count; i += 2) {
        if (object->setAttribute(attributes[i], attributes[i + 1])) continue;
        if (setMenuAttribute(*object, attributes[i], attributes[i + 1]) != 0) return 1;
    }
    CustMenuObject *filed = object.get();
    if (!addObject(std::move(object))) return 1;
    filed->setUserDefined(userFlag());
    // No dot is added between the parts: .main.bar and .file give .main.bar.file.
    String fullName = menuBarPath_;
    fullName += filed->name();
    filed->setName(fullName);
    // Entries are marked whether or not they win their key; markedEntries picks the winners later.
    if (filed->inToolBar()) toolBarObjects_.push_back(filed);
    if (filed->inPopUpMenu()) popUpObjects_.push_back(filed);
    return 0;
}

// --- the winners' objects ---

int CustMenuHandler::applyChanges()
{
    // Placing comes last because an entry's predecessor or ancestor can be found only once its
    // object exists.
    removeLosers();
    createWinners();
    placeWinners();
    return 0;
}

void CustMenuHandler::removeLosers()
{
    const std::vector<CustomizeObject *> previous = previousRegistered();
    // Only keys without any winner are handled here. Where another entry has won the key,
    // createPass replaces the object, so that its position can be passed on.
    for (CustomizeObject *object : previous)
        if (!activeObject(object->key())) static_cast<CustMenuObject *>(object)->deleteTclObject();
}

void CustMenuHandler::createWinners()
{
    // A replaced bar button or cascade takes its menu and entries along, which may have been
    // passed already: they are made again in a second pass, which replaces nothing, each
    // keeping the position it had.
    std::unordered_map<std::string, int> positionsTaken;
    // Say Open, at 3 in the File menu, was passed and kept before File is replaced: Open is
    // destroyed with it, 3 is noted, and the second pass makes Open again with 3.
    if (createPass(positionsTaken)) createPass(positionsTaken);
}

void CustMenuHandler::notePositionsBelow(const String &name, std::unordered_map<std::string, int> &positions) const
{
    // The added dot keeps .main.bar.file2 from counting as below .main.bar.file.
    std::string below(name.view());
    below += '.';
    // By name: the entries that lost their key to a new winner stand there still.
    for (const auto *list : {&registered(), &previousRegistered()}) {
        for (CustomizeObject *object : *list) {
            if (!object->name().view().starts_with(below)) continue;
            const int position = menuPositionOf(object->tclObjectOfName());
            if (position >= 0) positions.try_emplace(std::string(object->name().view()), position);
        }
    }
}

bool CustMenuHandler::ownsHeld(const CustomizeObject &held, const String &key) const
{
    // The second test also takes in an entry whose owner is no longer this handler but which held
    // the key before the change.
    return held.owner() == this || previousActiveObject(key) == &held;
}

bool CustMenuHandler::createPass(std::unordered_map<std::string, int> &positionsTaken)
{
    bool menuReplaced = false;
    // Making an object runs scripts (objSpec, the classes' constructors): the list is taken first.
    const std::vector<CustomizeObject *> winners = registered();
    for (CustomizeObject *winner : winners) {
        auto *object = static_cast<CustMenuObject *>(winner);
        if (object->owner() != this) continue;  // gone meanwhile
        TclObject *named = object->tclObjectOfName();
        auto *holder = rttiCast<ObjectHolder>(named);
        if (holder && holder->object() == object) continue;
        auto taken = positionsTaken.find(std::string(object->name().view()));
        int position = taken == positionsTaken.end() ? -1 : taken->second;
        // Only an object made for an entry of this handler gives way, never a script's or
        // another handler's.
        if (holder && holder->object() && ownsHeld(*holder->object(), object->key())) {
            // This position and those below must be read while the old object still exists, as
            // destroy() takes the whole menu along.
            position = menuPositionOf(named);
            if (rttiCast<MsMenuBarButton>(named) || rttiCast<MsCascadeButton>(named)) {
                notePositionsBelow(object->name(), positionsTaken);
                menuReplaced = true;
            }
            CustomizeObject *replaced = holder->object();
            // Both links are cut before destroy(), so that neither side still points to the other
            // while the object goes.
            holder->setObject(nullptr);
            replaced->setTclObject(nullptr);
            named->destroy();
        }
        if (object->createTclObject()) object->setPreviousIndex(position);
    }
    return menuReplaced;
}

void CustMenuHandler::placeWinners()
{
    std::unordered_map<std::string, unsigned> siblingCounts;
    const std::vector<CustomizeObject *> winners = registered();
    for (CustomizeObject *winner : winners) {
        auto *object = static_cast<CustMenuObject *>(winner);
        if (object->owner() != this) continue;
        TclObject *made = object->madeObject();
        // Menus and radio groups have no position among their siblings, so they are neither moved
        // nor counted.
        if (!made || rttiCast<MsMenu>(made) || rttiCast<MsMenuArbiter>(made)) continue;
        const std::string parent(DotPathName::parentOf(object->name().view()));
        // The first sibling gets count 0 and each later one 1 more, so count is the number of
        // siblings handled before this one.
        auto [counted, isNew] = siblingCounts.try_emplace(parent, 0u);
        if (!isNew) ++counted->second;
        const int count = int(std::min(counted->second, unsigned(INT_MAX)));
        int position = -1;
        if (!object->predecessor().isEmpty()) {
            const int found = menuPositionOf(TclObject::find((parent + object->predecessor().text()).c_str(), 0));
            if (found >= 0) position = found + 1;
        }
        // An ancestor that is found overrides the predecessor: a predecessor at 2 gives 3, but an
        // ancestor at 5 gives 5. Names that lead to no positioned object are ignored.
        if (!object->ancestor().isEmpty()) {
            const int found = menuPositionOf(TclObject::find((parent + object->ancestor().text()).c_str(), 0));
            if (found >= 0) position = found;
        }
        // The smaller of the earlier position and the count is taken: earlier 2 with count 4 gives
        // 2, earlier 5 with count 3 gives 3.
        if (position == -1)
            position =
                object->previousIndex() != -1 && count >= object->previousIndex() ? object->previousIndex() : count;
        // Moved at once, since the entries that follow look up positions as they stand now.
        moveToPosition(made, position);
    }
}

void CustMenuHandler::entryUnregistered(CustomizeObject *entry)
{
    if (entry->type() != "CustMenuBarButton" && entry->type() != "CustCascadeButton") return;
    std::string below(entry->name().view());
    below += '.';
    // A copy is walked, as deregistering inside the loop may change the list itself.
    const std::vector<CustomizeObject *> objects = registered();
    for (CustomizeObject *object : objects)
        if (object->name().view().starts_with(below)) deregisterObject(object);
}

// --- the tool bar and the pop-up entries ---

std::vector<TclObject *> CustMenuHandler::inMenuOrder(const std::vector<CustMenuObject *> &objects)
{
    struct Placed {
        std::vector<int> positions;
        TclObject *object;
    };
    std::vector<Placed> placed;
    for (CustMenuObject *object : objects) {
        TclObject *made = object->madeObject();
        // Cascade buttons, menus and radio groups drop out here, as they carry no enabling rules.
        if (!rttiCast<CustMenuEntry>(made)) continue;
        placed.push_back({positionsAlong(object->name()), made});
    }
    // Positions compare from the top level down: 1, 4 comes before 2, 0. Entries with equal
    // positions keep the order given.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed &a, const Placed &b) { return a.positions < b.positions; });
    std::vector<TclObject *> ordered;
    for (const Placed &each : placed)
        if (std::find(ordered.begin(), ordered.end(), each.object) == ordered.end()) ordered.push_back(each.object);
    return ordered;
}

std::vector<TclObject *> CustMenuHandler::markedEntries(const std::vector<CustMenuObject *> &marked) const
{
    std::vector<CustMenuObject *> winning;
    // A marked object that has lost its key can still be in the list but is left out here.
    for (CustMenuObject *object : marked)
        if (activeObject(object->key()) == object) winning.push_back(object);
    return inMenuOrder(winning);
}

std::vector<TclObject *> CustMenuHandler::toolBarEntries() const
{
    return markedEntries(toolBarObjects_);
}

std::vector<TclObject *> CustMenuHandler::popUpEntries() const
{
    return markedEntries(popUpObjects_);
}

int CustMenuHandler::levelChanged()
{
    MsMainWindow *window = mainWindow();
    auto *toolBar = window ? rttiCast<MsToolBar>(window->toolBar()) : nullptr;
    if (!toolBar) return 0;
    VtList<MsMenuButton> buttons{0, -1};
    MsMenu *lastMenu = nullptr;
    for (TclObject *entry : toolBarEntries()) {
        auto *button = rttiCast<MsMenuButton>(entry);
        if (!button) continue;
        // A null goes between buttons of different menus but not at the front: A and B of one menu
        // and C of another give A, B, null, C.
        if (buttons.count() > 0 && button->menu() != lastMenu) buttons.append(nullptr);
        buttons.append(button);
        lastMenu = button->menu();
    }
    const VtList<MsMenuButton> &current = toolBar->entries();
    bool same = current.count() == buttons.count();
    for (int i = 0; same && i < buttons.count(); ++i) same = current.at(i) == buttons.at(i);
    if (same) return 0;
    toolBar->setEntries(buttons);
    // Failure shows only in pending messages, as no result of setEntries is read.
    return ExceptionHandler::current()->count() > 0 ? 1 : 0;
}

}  // namespace pim
