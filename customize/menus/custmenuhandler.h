#pragma once

// The menus of a tool window from the customisation files of the extension "mnu": each entry
// of the winners becomes a menu-bar button, menu, cascade, push, check or radio button,
// separator or radio group of the main window ".main", made through its Tcl class, named by
// the menu bar's path and the entry's name. After every rebuild of the winners the objects of
// keys that lost their winner go, a winner that replaces an object takes its position, and
// every object is placed among its siblings (after its predecessor, before its ancestor, or at
// its count). The tool bar follows the winners marked "inToolBar" on every level change; the
// winners marked "inPopUpMenu" are the entries offered in pop-up menus. Both lists are in menu
// order: by the sequence of the positions along the name.
//
//     CustBrMenuHandler menus({String("browser")}, &modules);   // builds the menus at once
//     menus.levelChanged();                                      // fills the tool bar
//
// Only objects that hold an entry of this handler are deleted or replaced, never a script's.
// The main window is held weakly: one that a script deleted is looked up again. The handler
// owns its entries through the frame, and an entry that goes takes its Tcl object along.

#include "customize/objects/customizehandler.h"
#include "customize/views/weaktclobject.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace pim {

class CustMenuEntry;
class CustMenuObject;
class MsMainWindow;

class CustMenuHandler : public CustomizeHandler {
public:
    CustMenuHandler(std::vector<String> kinds, ModuleHandler *modules);
    // The entries forget the handler; the Tcl objects go with the entries (the frame's).
    ~CustMenuHandler() override;

    void *castTo(const std::type_info &type) override;

    // The tool bar again from the marked winners: non-zero when messages are pending after it
    // was set.
    int levelChanged() override;

    // The Tcl objects of the marked winners, in menu order; only entries (no separators,
    // cascade buttons or menus).
    std::vector<TclObject *> toolBarEntries() const;
    std::vector<TclObject *> popUpEntries() const;

    // The entries made from this handler's objects, in the order they were made.
    const std::vector<CustMenuEntry *> &entries() const { return entries_; }
    void addEntry(CustMenuEntry *entry) { entries_.push_back(entry); }
    void removeEntry(CustMenuEntry *entry);
    // An object that goes leaves the marked lists.
    void forgetMarked(CustMenuObject *object);
    // So does one whose level is left: its owner is cleared before it goes.
    void forgetKey(const String &key, CustomizeObject *object) override;

    const String &menuBarPath() const { return menuBarPath_; }
    // ".main" when it is a main window (looked up again when the one found is gone), or null.
    MsMainWindow *mainWindow();

    // The menu-position order of the objects: by the positions along each name, from the top
    // (the Tcl objects of the names' prefixes that are menu entries or bar buttons).
    static std::vector<TclObject *> inMenuOrder(const std::vector<CustMenuObject *> &objects);

protected:
    // The entries' Tcl objects, held weakly: the scripts run between them may delete any.
    std::vector<WeakTclObject> entryObjects() const;
    // The elements of the list that ".main <method>" answers: 0, or 1 with the messages
    // pending (no main window, a failing call, 221006 for a result that is no list).
    int mainWindowList(const char *method, std::vector<std::string> &elements);
    // Runs the script at global level: 0, or 1 with its error as messages. It runs a copy: the
    // script may delete the entry that holds it or give the entry another script.
    static int runEnableScript(String script);

    int processEntry(const char **attributes, int count) override;
    int applyChanges() override;
    void entryUnregistered(CustomizeObject *entry) override;

private:
    void removeLosers();
    void createWinners();
    // True when a replaced object took a menu along; the positions of what it took are noted.
    bool createPass(std::unordered_map<std::string, int> &positionsTaken);
    // Whether the object held is this handler's: registered, or the key's last winner.
    bool ownsHeld(const CustomizeObject &held, const String &key) const;
    void notePositionsBelow(const String &name, std::unordered_map<std::string, int> &positions) const;
    void placeWinners();
    // The marked objects that win and whose Tcl object holds them, in menu order.
    std::vector<TclObject *> markedEntries(const std::vector<CustMenuObject *> &marked) const;
    int setMenuAttribute(CustMenuObject &object, const char *name, const char *value);

    String menuBarPath_;
    MsMainWindow *mainWindow_ = nullptr;
    std::vector<CustMenuEntry *> entries_;
    std::vector<CustMenuObject *> toolBarObjects_;
    std::vector<CustMenuObject *> popUpObjects_;
};

}  // namespace pim
