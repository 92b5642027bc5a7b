#pragma once

// The editor area of sequence diagrams ("etd"). Object names are underlined (a pair of styles
// that follows the area's colours and normal font); the wide and medium pens draw the
// initiator and the termination. The message tools "etd_event", "etd_flat", "etd_async" and
// "etd_return" all choose the type "etd_event" and give the next messages their kind.

#include "diagram/editor/editorarea.h"
#include "diagram/editor/areas/underlinedstyles.h"

namespace pim {

class ETDCompCollection;

class ETDArea : public EditorArea {
public:
    ETDArea(MsGuiParent *parent, const String &name);
    ~ETDArea() override;
    void *castTo(const std::type_info &type) override;

    void setAreaForeground(const Color &color) override;
    void setAreaBackground(const Color &color) override;
    void setAreaSelectionColor(const Color &color) override;
    void setNormalFont(const FontSpec &font) override;
    void setCurrentSymbol(const String &name) override;

    ETDCompCollection *etdCollection() const;
    const Pen &widePen() const { return widePen_; }
    const Pen &mediumPen() const { return mediumPen_; }
    const UnderlinedStyles &underlined() const { return underlined_; }

private:
    Pen widePen_;
    Pen mediumPen_;
    UnderlinedStyles underlined_;
};

}  // namespace pim
