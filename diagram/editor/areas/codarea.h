#pragma once

// The editor area of collaboration diagrams ("cod"). Instance and link names are underlined (a
// pair of styles that follows the area's colours and normal font). The six message tools choose
// the type "cod_message" and give the next messages their direction and kind; the stereotypes
// go to the links created from now on.

#include "diagram/editor/editorarea.h"
#include "diagram/editor/areas/underlinedstyles.h"

namespace pim {

class CODCompCollection;

class CODArea : public EditorArea {
public:
    CODArea(MsGuiParent *parent, const String &name);
    ~CODArea() override;
    void *castTo(const std::type_info &type) override;

    void setAreaForeground(const Color &color) override;
    void setAreaBackground(const Color &color) override;
    void setAreaSelectionColor(const Color &color) override;
    void setNormalFont(const FontSpec &font) override;
    void setCurrentSymbol(const String &name) override;

    const String &currentStartStereoType() const { return startStereoType_; }
    void setCurrentStartStereoType(const String &stereotype);
    const String &currentEndStereoType() const { return endStereoType_; }
    void setCurrentEndStereoType(const String &stereotype);

    CODCompCollection *codCollection() const;
    const UnderlinedStyles &underlined() const { return underlined_; }

private:
    String startStereoType_;
    String endStereoType_;
    UnderlinedStyles underlined_;
};

}  // namespace pim
