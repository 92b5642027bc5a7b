#include "gui/containers/mszelarea.h"

#include "gui/containers/mszacolumn.h"

namespace pim {

MsZelArea::MsZelArea(MsGuiParent *parent, const String &name) : MsDlgRow(parent, name)
{
    image_ = new MsImage(this, "image");
    setPixmap("zel");
    setVerStretchFactor(0);
    setVerShrinkFactor(0);
    setSpaceType(SPACE_NONE);
}

MsZelArea::~MsZelArea()
{
    for (MsZaColumn *column : columns_) column->clearArea();
}

void *MsZelArea::castTo(const std::type_info &type)
{
    return castToSelfOr<MsZelArea, MsDlgRow>(this, type);
}

void MsZelArea::relayout()
{
    if (!isSetUp()) return;
    // The top of the element tree the area sits in: a dialog or the main window.
    MsGuiParent *top = parent();
    while (auto *element = rttiCast<MsDlgElement>(top)) {
        if (!element->parent()) break;
        top = element->parent();
    }
    if (!top) return;
    top->refreshNaturalSizes();
    top->layOutTree();
}

}  // namespace pim
