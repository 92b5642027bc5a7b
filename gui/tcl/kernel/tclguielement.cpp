#include "gui/tcl/kernel/tclguielement.h"

#include "gui/kernel/msguielement.h"
#include "gui/tcl/kernel/guibinding.h"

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
