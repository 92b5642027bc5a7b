#pragma once

// One label/value pair of a labelled value area: no element of its own, but two labels of the
// same name, one in its column's labels and one in its values. Deleting the entry leaves both.

#include "foundation/rtti.h"
#include "gui/controls/mslabel.h"

#include <QPointer>

namespace pim {

class MsZaColumn;

class MsZaEntry : public virtual RTTI {
public:
    MsZaEntry(MsZaColumn *column, const String &name);
    ~MsZaEntry() override;
    MsZaEntry(const MsZaEntry &) = delete;
    MsZaEntry &operator=(const MsZaEntry &) = delete;

    void *castTo(const std::type_info &type) override;

    // The two labels; null once their column is gone.
    MsLabel *label() const { return label_; }
    MsLabel *value() const { return value_; }
    MsZaColumn *column() const { return column_; }
    void clearColumn() { column_ = nullptr; }

    String labelText() const { return label_ ? label_->text() : String(); }
    void setLabelText(const String &text);
    String valueText() const { return value_ ? value_->text() : String(); }
    void setValueText(const String &text);

private:
    QPointer<MsLabel> label_;
    QPointer<MsLabel> value_;
    MsZaColumn *column_;
};

}  // namespace pim
