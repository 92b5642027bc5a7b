#pragma once

// The editor area of use case diagrams ("ucd"). Its current stereotype goes to the
// generalizations created from now on; the existing ones keep theirs.

#include "diagram/editor/editorarea.h"

namespace pim {

class UCDCompCollection;

class UCDArea : public EditorArea {
public:
    UCDArea(MsGuiParent *parent, const String &name);
    ~UCDArea() override;
    void *castTo(const std::type_info &type) override;

    const String &currentStereoType() const { return stereoType_; }
    void setCurrentStereoType(const String &stereotype);

    UCDCompCollection *ucdCollection() const;

private:
    String stereoType_;
};

}  // namespace pim
