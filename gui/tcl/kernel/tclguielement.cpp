/*
 * Registers the abstract Tcl class GuiElement, which holds the colours and the font. DlgElement
 * and Dialog both name it as a superclass, so it has to be registered before either of them.
 */
#include "gui/tcl/kernel/tclguielement.h"

#include "gui/kernel/msguielement.h"
#include "gui/tcl/kernel/guibinding.h"

namespace pim {

namespace {

const char *supers[] = {"Object", nullptr};
const TclMethodEntry members[] = {
    {"foreground", attributeMember<MsGuiElement, &MsGuiElement::foreground, &MsGuiElement::setForeground>},
    {"background", attributeMember<MsGuiElement, &MsGuiElement::background, &MsGuiElement::setBackground>},
    {"font", attributeMember<MsGuiElement, &MsGuiElement::font, &MsGuiElement::setFont>},
    {nullptr, nullptr},
};

}  // namespace

void registerGuiElementClass()
{
    registerGuiClass({"GuiElement", abstractCreator, supers, members, nullptr, nullptr});
}

}  // namespace pim
