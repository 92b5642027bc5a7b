/*
 * Binds the radio group to Tcl. A script creates it under a Menu, reads or sets its current button
 * and lists its buttons; the toolkit's virtual currentButtonChanged is passed on as a Tcl event.
 */
#include "gui/tcl/menus/tclmenuarbiter.h"

#include "gui/menus/msmenuradiobutton.h"
#include "gui/tcl/kernel/guibinding.h"
#include "gui/tcl/menus/tclmenu.h"
#include "tclobj/objects/dotpathname.h"

namespace pim {

TclClass *TclMenuArbiter::tclClass = nullptr;

namespace {

// The word count first; the menu is only looked up (the group keeps neither it nor the name).
TclObject *arbiterCreator(TclClass *cls, int argc, const char **argv)
{
    // The path is the third word. argv[1] goes into the error only when it exists.
    if (argc != 3) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    // The parent part of the path must name a Menu: for ".main.bar.file.menu.group" that is
    // ".main.bar.file.menu", and "group" becomes the object's own name.
    DotPathName path(argv[2]);
    MsMenu *menu = getMenu(path.parent().path().text());
    if (!menu) return nullptr;
    return new TclMenuArbiter(cls, argv[2], menu, path.baseName());
}

const char *supers[] = {"Object", nullptr};
const TclMethodEntry members[] = {
    {"currentButton", attributeMember<MsMenuArbiter, &MsMenuArbiter::current, &MsMenuArbiter::setCurrent>},
    {"buttonSet", member<MsMenuArbiter, &MsMenuArbiter::buttons, ElementListResult>},
    {nullptr, nullptr},
};
const char *events[] = {"currentButtonChanged", nullptr};

}  // namespace

MsMenuArbiter *getMenuArbiter(const char *name)
{
    return castGuiObject<MsMenuArbiter>(name, "MenuArbiter");
}

void *TclMenuArbiter::castTo(const std::type_info &type)
{
    return bindingCast<MsMenuArbiter>(this, type);
}

// Overrides the toolkit's notification; the name fired is the one declared in events.
void TclMenuArbiter::currentButtonChanged()
{
    fireGuiEvent(this, "currentButtonChanged");
}

void TclMenuArbiter::registerMenuArbiterClass()
{
    tclClass = registerGuiClass({"MenuArbiter", arbiterCreator, supers, members, events, nullptr});
}

}  // namespace pim
