/*
 * Binds the toolkit's tool bar to a Tcl class that adds one member, entrySet, to what it inherits
 * from DlgElement. Without a value the member lists the bar's entries by name; with one it turns
 * the words into a complete new list before it touches the bar. Registration passes the member
 * table, the superclass and the destroy function to the binding layer.
 */
#include "gui/tcl/menus/tcltoolbar.h"

#include "gui/menus/msmenubutton.h"
#include "gui/tcl/kernel/controlmembers.h"

#include <cstring>

namespace pim {

TclClass *TclToolBar::tclClass = nullptr;

namespace {

const char separatorWord[] = "SEPARATOR";

// A missing object is left out (its message stays and fails the set); an object that is no
// menu button stops the set with the old entries in place.
int entrySetMember(TclObject *object, int argc, const char **argv)
{
    MsToolBar *bar = toolkitPart<MsToolBar>(object);
    if (argc == 2) {
        setNameListResult(bar->entries(), separatorWord);
        return TCL_OK;
    }
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    std::vector<String> words;
    if (!TextListWord::read(argv[2], words)) return TCL_ERROR;
    VtList<MsMenuButton> entries;
    bool wrongClass = false;
    for (std::size_t index = 0; index < words.size() && !wrongClass; ++index) {
        const char *word = words[index].text();
        if (std::strcmp(word, separatorWord) == 0) {
            // A null entry is the separator: "a SEPARATOR b" gives button, null, button. The word
            // is compared before the lookup, so an object of that name cannot be reached here.
            entries.append(nullptr);
            continue;
        }
        TclObject *found = TclObject::find(word, 1);
        if (!found) continue;
        if (auto *button = toolkitPart<MsMenuButton>(found))
            entries.append(button);
        else {
            wrongClassError(word, "MenuButton");
            wrongClass = true;
        }
    }
    // Missing names do not prevent this: the buttons found are set, and memberStatus then still
    // reports the failure.
    if (!wrongClass) bar->setEntries(entries);
    return memberStatus();
}

const char *supers[] = {"DlgElement", nullptr};
const TclMethodEntry members[] = {
    {"entrySet", entrySetMember},
    {nullptr, nullptr},
};

}  // namespace

MsToolBar *getToolBar(const char *name)
{
    return castGuiObject<MsToolBar>(name, "ToolBar");
}

void *TclToolBar::castTo(const std::type_info &type)
{
    return bindingCast<MsToolBar>(this, type);
}

void TclToolBar::registerToolBarClass()
{
    tclClass = registerGuiClass({"ToolBar", ownedCreator<TclToolBar>, supers, members, nullptr, destroyGuiObject});
}

}  // namespace pim
