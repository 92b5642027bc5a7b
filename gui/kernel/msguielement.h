#pragma once

// A toolkit object with the visual attributes: two colours and a font description. Here they
// are only stored; classes that draw override the setters to show them.

#include "graphics/attributes/color.h"
#include "graphics/attributes/fontspec.h"
#include "gui/kernel/mscomponent.h"

namespace pim {

class MsGuiElement : public MsComponent {
public:
    // The dialog font every element starts with.
    static FontSpec defaultFont() { return FontSpec("MS Sans Serif", FontNormal, 8, 0); }

    explicit MsGuiElement(const String &name) : MsComponent(name), fontSpec_(defaultFont()) {}

    void *castTo(const std::type_info &type) override;

    virtual void setFont(const FontSpec &font) { fontSpec_ = font; }
    virtual FontSpec font() const { return fontSpec_; }
    virtual void setForeground(const Color &color) { foreground_ = color; }
    virtual Color foreground() const { return foreground_; }
    virtual void setBackground(const Color &color) { background_ = color; }
    virtual Color background() const { return background_; }

private:
    Color foreground_;
    Color background_;
    FontSpec fontSpec_;
};

}  // namespace pim
