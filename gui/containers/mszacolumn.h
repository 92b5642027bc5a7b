#pragma once

// One column of label/value pairs in a labelled value area: a row of two columns, the labels
// (which take a tenth as much spare width) and the values.

#include "gui/layout/msdlgcolumn.h"
#include "gui/layout/msdlgrow.h"

namespace pim {

class MsZaEntry;
class MsZelArea;

class MsZaColumn : public MsDlgRow {
public:
    MsZaColumn(MsZelArea *area, const String &name);
    ~MsZaColumn() override;

    void *castTo(const std::type_info &type) override;

    MsZelArea *area() const { return area_; }
    void clearArea() { area_ = nullptr; }
    MsDlgColumn *labels() const { return labels_; }
    MsDlgColumn *values() const { return values_; }
    const VtList<MsZaEntry> &entries() const { return entries_; }
    void addEntry(MsZaEntry *entry) { entries_.append(entry); }
    void removeEntry(MsZaEntry *entry) { entries_.remove(entry); }

private:
    MsZelArea *area_;
    MsDlgColumn *labels_;
    MsDlgColumn *values_;
    VtList<MsZaEntry> entries_;
};

}  // namespace pim
