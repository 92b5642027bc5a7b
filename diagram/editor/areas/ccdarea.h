#pragma once

// The editor area of class communication diagrams ("ccd"): the editor area with the kind's
// collection and rules, and nothing of its own.

#include "diagram/editor/editorarea.h"

namespace pim {

class CCDArea : public EditorArea {
public:
    CCDArea(MsGuiParent *parent, const String &name);
    ~CCDArea() override;
    void *castTo(const std::type_info &type) override;
};

}  // namespace pim
