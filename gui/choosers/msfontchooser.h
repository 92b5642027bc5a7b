#pragma once

// Asks the user for a scalable font in Qt's own font dialog. The value is the empty font spec
// until one is set or chosen; sizes are character heights in pixels, as the element fonts take
// them, and the underline flag is not used.

#include "graphics/attributes/fontspec.h"
#include "gui/choosers/mschooser.h"

class QFont;

namespace pim {

class MsFontChooser : public MsChooser {
public:
    MsFontChooser(MsMainWindow *owner, const String &name) : MsChooser(owner, name) {}

    void *castTo(const std::type_info &type) override;

    FontSpec value() const;
    void setValue(const FontSpec &font);
    using MsChooser::setValue;
    bool hasValue() const { return valueSet_; }

    // The conversions between a font spec and the dialog's fonts, at the screen's resolution.
    static QFont qtFont(const FontSpec &font);
    static FontSpec specOf(const QFont &font);

protected:
    DialogDriver::Kind kind() const override { return DialogDriver::FONT_CHOOSER; }
    std::unique_ptr<QDialog> makeWindow(QWidget *parent) override;
    void takeAnswer(QDialog &window) override;
    bool showAnswer(QDialog &window, const String &answer) override;
    String describeValue() const override { return value().asString(); }

private:
    FontSpec value_;
    bool valueSet_ = false;
};

}  // namespace pim
