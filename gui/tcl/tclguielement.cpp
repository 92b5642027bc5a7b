/*
 * Registers the abstract Tcl class that gives elements their foreground, background and font
 * attributes; abstractCreator fills the creator slot, and the event list and destroy function stay
 * null.
 */
#include "gui/tcl/tclguielement.h"

#include "gui/msguielement.h"
#include "gui/tcl/guibinding.h"

namespace pim {

namespace {

using E = MsGuiElement;

const char *supers[] = {"Object", nullptr};
const TclMethodEntry members[] = {
    {"foreground", attributeMember<E, &E::foreground, &E::setForeground>},
    {"background", attributeMember<E, &E::background, &E::setBackground>},
    {"font", attributeMember<E, &E::font, &E::setFont>},
    {nullptr, nullptr},
};

}  // namespace

void registerGuiElementClass()
{
    registerGuiClass({"GuiElement", abstractCreator, supers, members, nullptr, nullptr});
}

}  // namespace pim
