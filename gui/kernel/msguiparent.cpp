/*
 * Keeps the child list and the children's links back to their parent in step, and walks nested
 * parents for set-up, sizing and layout. Adding, removing or moving a child marks the layout as
 * needed. The walks find nested parents by a cast and leave the real work to the virtual
 * updateNaturalSize and layoutChildren.
 */
#include "gui/kernel/msguiparent.h"

#include "gui/kernel/msdlgelement.h"
#include "gui/kernel/msmainwindow.h"

#include <algorithm>

namespace pim {

MsGuiParent::~MsGuiParent()
{
    for (int index = children_.count() - 1; index >= 0; --index) children_[index]->parent_ = nullptr;
}

void *MsGuiParent::castTo(const std::type_info &type)
{
    return castToSelfOr<MsGuiParent, RTTI>(this, type);
}

void MsGuiParent::addChild(MsDlgElement *element)
{
    children_.append(element);
    element->parent_ = this;
    layoutNeeded_ = true;
}

void MsGuiParent::removeChild(MsDlgElement *element)
{
    children_.remove(element);
    if (element->parent_) {
        element->parent_->layoutNeeded_ = true;
        element->parent_ = nullptr;
    }
}

int MsGuiParent::indexOfChild(const MsDlgElement *element) const
{
    for (int index = 0; index < children_.count(); ++index)
        if (children_[index] == element) return index;
    return -1;
}

int MsGuiParent::moveChild(MsDlgElement *element, int position)
{
    int before = indexOfChild(element);
    // Positions outside the list land at its ends, so the element is never lost.
    position = std::clamp(position, 0, children_.count());
    if (before == -1 || position == before) return before;
    children_.removeAt(before);
    // The position counts in the list before the removal, so a later target drops by one: in A B C
    // D, moving A to 3 inserts at 2 and gives B C A D, while 4 puts it last.
    children_.insertAt(position < before ? position : position - 1, element);
    layoutNeeded_ = true;
    if (MsMainWindow *mainWindow = MsMainWindow::current()) mainWindow->forceRelayout();
    return before;
}

void MsGuiParent::setUpChildren()
{
    // A child's set-up may add children; the count is read anew each time.
    for (int index = 0; index < children_.count(); ++index) children_[index]->setUp();
}

void MsGuiParent::refreshNaturalSizes()
{
    for (MsDlgElement *child : children_)
        if (auto *parent = rttiCast<MsGuiParent>(child)) parent->refreshNaturalSizes();
    updateNaturalSize();
}

void MsGuiParent::layOutTree()
{
    // This level is placed first, because nested containers divide the space they have just been
    // given.
    layoutChildren();
    for (MsDlgElement *child : children_)
        if (auto *parent = rttiCast<MsGuiParent>(child)) parent->layOutTree();
}

}  // namespace pim
