/*
 * Rebuilds the view menu of ".main" for one repository type and browser type. fillViewMenu asks
 * the window for its menu, remembers the current view, destroys the buttons of the previous fill
 * and makes one radio button per view that applies. The buttons are tied together by an arbiter
 * object that lives under the menu and is made on demand. The handler's viewEntries list carries
 * the state from one fill to the next: the buttons recorded there are the ones the next fill
 * removes.
 */
#include "customize/menus/viewmenufiller.h"

#include "customize/views/custviewhandler.h"
#include "customize/views/custviewobject.h"
#include "customize/objects/objectholder.h"
#include "foundation/messages/exceptionhandler.h"
#include "gui/kernel/msmainwindow.h"
#include "gui/menus/msmenu.h"
#include "gui/menus/msmenuarbiter.h"
#include "gui/menus/msmenubutton.h"
#include "gui/menus/msmenuradiobutton.h"
#include "gui/tcl/kernel/guibinding.h"
#include "tclobj/objects/dotpathname.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclctor.h"
#include "tclobj/objects/tclerror.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace pim {

namespace {

// The object the class makes under the name, with the further words.
TclObject *makeThrough(const char *className, const std::string &name, const char *extra = nullptr)
{
    TclClass *cls = TclClass::find(className, 1);
    if (!cls || !cls->constructor()) return nullptr;
    // Without a further word the count is 3 and the null fourth slot is not passed. A view's
    // button gives four words: "CustMenuRadioButton new <menu>.Names <menu>._viewArbiter".
    const char *words[] = {className, "new", name.c_str(), extra};
    return cls->constructor()->create(cls, extra ? 4 : 3, words);
}

// The view selector menu of ".main", or null with the messages pending.
TclObject *viewSelector()
{
    TclObject *main = TclObject::find(".main", 1);
    if (!main) return nullptr;
    if (!toolkitPart<MsMainWindow>(main)) {
        wrongClassError(".main", "MainWindow");
        return nullptr;
    }
    if (main->getClass()->callMethod(main, "viewSelector", 0, nullptr, 1) != TCL_OK) {
        // A failing method may have left only a Tcl error, so it is turned into a message when
        // none is pending; the caller relies on finding one.
        if (ExceptionHandler::current()->count() == 0) tclErrorToMessages();
        return nullptr;
    }
    // The name is copied before the reset, which clears the interpreter's result.
    const std::string name = Tcl_GetStringResult(ZlTclGlobs::interp);
    Tcl_ResetResult(ZlTclGlobs::interp);
    TclObject *menu = TclObject::find(name.c_str(), 1);
    if (menu && !toolkitPart<MsMenu>(menu)) {
        wrongClassError(name.c_str(), "Menu");
        return nullptr;
    }
    return menu;
}

// Finds the arbiter below the menu or makes it, so a deleted arbiter comes back with the next
// call. An object of another class under that name raises an error and gives null.
MsMenuArbiter *viewArbiter(const std::string &menuName)
{
    const std::string name = menuName + "._viewArbiter";
    TclObject *found = TclObject::find(name.c_str(), 0);
    if (!found) found = makeThrough("CustMenuArbiter", name);
    if (found && !toolkitPart<MsMenuArbiter>(found)) wrongClassError(name.c_str(), "CustMenuArbiter");
    return toolkitPart<MsMenuArbiter>(found);
}

// The view is told by the last component of its button's path, not by its label. A view "a.b"
// therefore reads as "a_b" here and does not match its own name later.
std::string currentView(const MsMenuArbiter &arbiter)
{
    if (arbiter.current() < 0) return "Default";
    return std::string(DotPathName::baseNameOf(tclNameOf(arbiter.buttons().at(arbiter.current()))));
}

// The names of the views that apply, each once.
std::set<std::string> viewNames(CustViewHandler &handler, const String &repositoryType, const String &browserType)
{
    std::set<std::string> names;
    for (TclObject *spec : handler.currentSpecs()) {
        auto *holder = rttiCast<ObjectHolder>(spec);
        auto *view = holder ? dynamic_cast<CustViewObject *>(holder->object()) : nullptr;
        if (!view) continue;
        // An empty type in the view's definition matches every type asked for; a type that is set
        // must be equal.
        if (!view->repositoryType().isEmpty() && view->repositoryType() != repositoryType) continue;
        if (!view->browserType().isEmpty() && view->browserType() != browserType) continue;
        names.insert(view->name().isEmpty() ? "Default" : std::string(view->name().view()));
    }
    return names;
}

// The upper-cased mnemonics of the menu's labelled entries.
std::set<char> mnemonicsInUse(const MsMenu &menu)
{
    std::set<char> used;
    for (MsMenuEntry *entry : menu.entries())
        if (auto *button = rttiCast<MsMenuButton>(entry); button && button->mnemonic())
            used.insert(char(std::toupper(static_cast<unsigned char>(button->mnemonic()))));
    return used;
}

// The first letter or digit of the name that is free, marked as used; 0 when none is: what a
// user presses with Alt, never a blank, a punctuation mark or a part of a multi-byte character.
char takeMnemonic(const std::string &name, std::set<char> &used)
{
    for (const char character : name) {
        const auto code = static_cast<unsigned char>(character);
        if (code >= 0x80 || !std::isalnum(code)) continue;
        const char upper = char(std::toupper(code));
        // The set holds upper-case letters while the letter returned keeps the case of the name.
        // With R and N taken, "Notes" gives o and stores O; "Roles" then skips R and o and gives
        // l.
        if (used.insert(upper).second) return character;
    }
    return 0;
}

// The script a view's button runs: the view's name is one word, never code.
std::string displayScript(const std::string &view)
{
    // A one-element Tcl list quotes its element where needed, so "a b" becomes "{a b}" and
    // brackets or dollar signs are not evaluated. Both objects are reference counted here and
    // released once the text has been copied.
    Tcl_Obj *word = Tcl_NewStringObj(view.data(), int(view.size()));
    Tcl_IncrRefCount(word);
    Tcl_Obj *list = Tcl_NewListObj(1, &word);
    Tcl_IncrRefCount(list);
    std::string script = "[.main infoView] display ";
    script += Tcl_GetString(list);
    script += " ; .main selectionChanged 1";
    Tcl_DecrRefCount(list);
    Tcl_DecrRefCount(word);
    return script;
}

// The list is moved out and cleared before the first button is destroyed, so the handler's list is
// already empty while destructors run. The references are weak: a button deleted elsewhere yields
// null and is skipped.
void removeViewButtons(CustViewHandler &handler)
{
    const std::vector<WeakTclObject> buttons = std::move(handler.viewEntries());
    handler.viewEntries().clear();
    for (const WeakTclObject &weak : buttons)
        if (TclObject *button = weak.get()) button->destroy();
}

}  // namespace

int fillViewMenu(CustViewHandler &handler, const String &repositoryType, const String &browserType)
{
    TclObject *menuObject = viewSelector();
    if (!menuObject) return 1;
    const std::string menuName = menuObject->getName();
    MsMenuArbiter *arbiter = viewArbiter(menuName);
    if (!arbiter) return 1;
    // Read before the removal, because the current button is usually one of those about to go.
    const std::string current = currentView(*arbiter);
    removeViewButtons(handler);
    // The removal ran the buttons' destructors: the menu may have gone with them.
    auto *menu = toolkitPart<MsMenu>(TclObject::find(menuName.c_str(), 0));
    // Looked up again because the old pointer may be dangling after the removal; a missing arbiter
    // is made anew.
    arbiter = viewArbiter(menuName);
    if (!menu || !arbiter) return 1;
    // Counted after the removal, so the letters of the former view buttons are free again.
    std::set<char> used = mnemonicsInUse(*menu);
    const std::string arbiterName = menuName + "._viewArbiter";
    std::vector<MsMenuRadioButton *> made;
    bool currentFound = false;
    for (const std::string &view : viewNames(handler, repositoryType, browserType)) {
        // A dot would make a deeper path, two colons a namespace of Tcl's.
        std::string component = view;
        std::replace(component.begin(), component.end(), '.', '_');
        std::replace(component.begin(), component.end(), ':', '_');
        const std::string path = menuName + "." + component;
        // Both "a.b" and "a:b" become "a_b", and the first in set order keeps the path. Any other
        // object at that path, such as a fixed entry of the menu, also makes the view be skipped,
        // before it uses up a mnemonic.
        if (TclObject::find(path.c_str(), 0)) continue;  // two names that differ only in dots
        const MessageMark mark;
        TclObject *object = makeThrough("CustMenuRadioButton", path, arbiterName.c_str());
        auto *button = toolkitPart<MsMenuRadioButton>(object);
        // One button that cannot be made does not fail the menu: the remaining views are still
        // added and the result stays 0.
        if (!button) {
            mark.drop();
            continue;
        }
        button->setLabel(String(view));
        button->setMnemonic(takeMnemonic(view, used));
        object->setAttribute(String("stateChanged"), String(displayScript(view)));
        handler.viewEntries().emplace_back(object);
        made.push_back(button);
        const int position = arbiter->buttons().indexOf(button);
        // The remembered view wins whichever order the names come in. If "Default" came first,
        // this replaces it; if "Default" comes later, currentFound keeps it from taking over.
        if (view == current) {
            arbiter->setCurrent(position);
            currentFound = true;
        } else if (!currentFound && view == "Default")
            arbiter->setCurrent(position);
    }
    if (made.empty()) return 0;
    // The sorted buttons take consecutive places from the lowest index any of them got, which
    // leaves entries ahead of them alone. If the lowest is 1, three buttons end at 1, 2 and 3.
    int first = made.front()->index();
    for (MsMenuRadioButton *button : made) first = std::min(first, button->index());
    std::stable_sort(made.begin(), made.end(), [](MsMenuRadioButton *a, MsMenuRadioButton *b) {
        return std::string_view(a->label().view()) < std::string_view(b->label().view());
    });
    for (std::size_t i = 0; i < made.size(); ++i) made[i]->setIndex(first + int(i));
    return 0;
}

}  // namespace pim
