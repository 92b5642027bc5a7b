/*
 * Puts a pair of equally named labels into a column's two halves and passes texts on to them,
 * doing nothing for a label that has been destroyed.
 */
#include "gui/containers/mszaentry.h"

#include "gui/containers/mszacolumn.h"
#include "gui/containers/mszelarea.h"

namespace pim {

MsZaEntry::MsZaEntry(MsZaColumn *column, const String &name) : column_(column)
{
    label_ = new MsLabel(column->labels(), name);
    value_ = new MsLabel(column->values(), name);
    column->addEntry(this);
    label_->setVerStretchFactor(10);
    value_->setVerStretchFactor(10);
    // A column already set up will not set up late additions here, so the labels are set up by
    // hand and the whole dialog is laid out again.
    if (!column->isSetUp()) return;
    label_->setUp();
    value_->setUp();
    if (MsZelArea *area = column->area()) area->relayout();
}

MsZaEntry::~MsZaEntry()
{
    if (column_) column_->removeEntry(this);
}

void *MsZaEntry::castTo(const std::type_info &type)
{
    return castToSelfOr<MsZaEntry, RTTI>(this, type);
}

void MsZaEntry::setLabelText(const String &text)
{
    if (label_) label_->setText(text);
}

void MsZaEntry::setValueText(const String &text)
{
    if (value_) value_->setText(text);
}

}  // namespace pim
