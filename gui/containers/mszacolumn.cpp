/*
 * Builds the label and value columns side by side and keeps the links to the area and the entries
 * valid whichever side is destroyed first.
 */
#include "gui/containers/mszacolumn.h"

#include "gui/containers/mszaentry.h"
#include "gui/containers/mszelarea.h"

namespace pim {

MsZaColumn::MsZaColumn(MsZelArea *area, const String &name) : MsDlgRow(area, name), area_(area)
{
    labels_ = new MsDlgColumn(this, "labels");
    values_ = new MsDlgColumn(this, "values");
    area->addColumn(this);
    labels_->setHorStretchFactor(1);
    labels_->setHorShrinkFactor(1);
}

MsZaColumn::~MsZaColumn()
{
    // area_ is null here if the area went first; the entries outlive the column and lose their
    // pointer to it.
    if (area_) area_->removeColumn(this);
    for (MsZaEntry *entry : entries_) entry->clearColumn();
}

void *MsZaColumn::castTo(const std::type_info &type)
{
    return castToSelfOr<MsZaColumn, MsDlgRow>(this, type);
}

}  // namespace pim
