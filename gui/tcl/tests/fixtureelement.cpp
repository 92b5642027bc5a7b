/*
 * Registers the fixture control as a Tcl class, with null-ended static lists naming its superclass
 * and its event.
 */
#include "gui/tcl/tests/fixtureelement.h"

namespace pim {

void TclFixtureElement::registerFixtureElementClass()
{
    static const char *supers[] = {"DlgElement", nullptr};
    static const char *events[] = {"activated", nullptr};
    registerGuiClass({"FixtureElement", elementCreator<TclFixtureElement>, supers, nullptr, events, destroyGuiObject});
}

}  // namespace pim
