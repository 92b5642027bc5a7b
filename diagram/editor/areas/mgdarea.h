#pragma once

// The editor area of message generalization diagrams ("mgd"): the editor area with the kind's
// collection and rules, and nothing of its own.

#include "diagram/editor/editorarea.h"

namespace pim {

class MGDArea : public EditorArea {
public:
    MGDArea(MsGuiParent *parent, const String &name);
    ~MGDArea() override;
    void *castTo(const std::type_info &type) override;
};

}  // namespace pim
