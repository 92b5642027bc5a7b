#pragma once

// A labelled value area: a row that shows a picture ("zel" at first) at its left and, beside
// it, columns of label/value pairs. It keeps its height in its parent; extra width goes to the
// columns.

#include "gui/controls/msimage.h"
#include "gui/layout/msdlgrow.h"

namespace pim {

class MsZaColumn;

class MsZelArea : public MsDlgRow {
public:
    MsZelArea(MsGuiParent *parent, const String &name);
    ~MsZelArea() override;

    void *castTo(const std::type_info &type) override;

    const String &pixmap() const { return image_->pixmap(); }
    void setPixmap(const String &name) { image_->setPixmap(name); }
    MsImage *image() const { return image_; }
    const VtList<MsZaColumn> &columns() const { return columns_; }
    void addColumn(MsZaColumn *column) { columns_.append(column); }
    void removeColumn(MsZaColumn *column) { columns_.remove(column); }

    // Lays the dialog the area sits in out again, after a part was added while shown.
    void relayout();

private:
    MsImage *image_;
    VtList<MsZaColumn> columns_;
};

}  // namespace pim
