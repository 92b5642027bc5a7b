#include "gui/tcl/kernel/tcldlgelement.h"

#include "gui/kernel/msdlgelement.h"
#include "gui/kernel/msguiparent.h"
#include "gui/tcl/kernel/guibinding.h"

namespace pim {

namespace {

using E = MsDlgElement;

const char *justificationNames[] = {"FILLED", "CENTER", "LEFT", "TOP", "RIGHT", "BOTTOM"};
const EnumWords justificationWords{justificationNames, 6};

RTTI *parentOf(const MsDlgElement &element)
{
    return element.parent();
}

const char *supers[] = {"GuiElement", nullptr};
const TclMethodEntry members[] = {
    {"name", readOnlyMember<E, &E::name>},
    {"sensitive", attributeMember<E, &E::isSensitive, &E::setSensitive>},
    {"index", attributeMember<E, &E::index, &E::setIndex>},
    {"horStretchFactor", attributeMember<E, &E::horStretchFactor, &E::setHorStretchFactor>},
    {"verStretchFactor", attributeMember<E, &E::verStretchFactor, &E::setVerStretchFactor>},
    {"horShrinkFactor", attributeMember<E, &E::horShrinkFactor, &E::setHorShrinkFactor>},
    {"verShrinkFactor", attributeMember<E, &E::verShrinkFactor, &E::setVerShrinkFactor>},
    {"justification", enumMember<E, &E::justification, &E::setJustification, justificationWords>},
    {"allowResize", attributeMember<E, &E::allowResize, &E::setAllowResize>},
    {"parent", referenceMember<E, parentOf>},
    {nullptr, nullptr},
};

}  // namespace

void registerDlgElementClass()
{
    registerGuiClass({"DlgElement", abstractCreator, supers, members, nullptr, nullptr});
}

}  // namespace pim
