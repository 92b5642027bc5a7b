/*
 * Registers the abstract Tcl class DlgElement, which gives scripts the layout attributes of an
 * element: its place among its siblings, stretching, shrinking and justification. The class cannot
 * be created itself; DlgContainer builds on it, and rows and columns reach these members through
 * that class.
 */
#include "gui/tcl/kernel/tcldlgelement.h"

#include "gui/kernel/msdlgelement.h"
#include "gui/kernel/msguiparent.h"
#include "gui/tcl/kernel/guibinding.h"

namespace pim {

namespace {

const char *justificationNames[] = {"FILLED", "CENTER", "LEFT", "TOP", "RIGHT", "BOTTOM"};
// The count must match the array above, six words here. The words carry no values, so only their
// order ties them to the justification values.
const EnumWords justificationWords{justificationNames, 6};

// Hands the parent over as a plain RTTI pointer, the form in which the parent member below passes
// it to NameResult for the answer.
RTTI *parentOf(const MsDlgElement &element)
{
    return element.parent();
}

const char *supers[] = {"GuiElement", nullptr};
// Entries with a getter and a setter can be read and written; name and parent have a getter only.
// The null row ends the table.
const TclMethodEntry members[] = {
    {"name", member<MsDlgElement, &MsDlgElement::name, ValueResult>},
    {"sensitive", attributeMember<MsDlgElement, &MsDlgElement::isSensitive, &MsDlgElement::setSensitive>},
    {"index", attributeMember<MsDlgElement, &MsDlgElement::index, &MsDlgElement::setIndex>},
    {"horStretchFactor",
     attributeMember<MsDlgElement, &MsDlgElement::horStretchFactor, &MsDlgElement::setHorStretchFactor>},
    {"verStretchFactor",
     attributeMember<MsDlgElement, &MsDlgElement::verStretchFactor, &MsDlgElement::setVerStretchFactor>},
    {"horShrinkFactor",
     attributeMember<MsDlgElement, &MsDlgElement::horShrinkFactor, &MsDlgElement::setHorShrinkFactor>},
    {"verShrinkFactor",
     attributeMember<MsDlgElement, &MsDlgElement::verShrinkFactor, &MsDlgElement::setVerShrinkFactor>},
    {"justification", attributeMember<MsDlgElement, &MsDlgElement::justification, &MsDlgElement::setJustification,
                                      EnumWord<justificationWords>, EnumResult<justificationWords>>},
    {"allowResize", attributeMember<MsDlgElement, &MsDlgElement::allowResize, &MsDlgElement::setAllowResize>},
    {"parent", member<MsDlgElement, parentOf, NameResult>},
    {nullptr, nullptr},
};

}  // namespace

void registerDlgElementClass()
{
    registerGuiClass({"DlgElement", abstractCreator, supers, members, nullptr, nullptr});
}

}  // namespace pim
