#pragma once

// The editor area of data flow diagrams ("dfd"): the editor area with the kind's collection and
// rules, and nothing of its own.

#include "diagram/editor/editorarea.h"

namespace pim {

class DFDArea : public EditorArea {
public:
    DFDArea(MsGuiParent *parent, const String &name);
    ~DFDArea() override;
    void *castTo(const std::type_info &type) override;
};

}  // namespace pim
