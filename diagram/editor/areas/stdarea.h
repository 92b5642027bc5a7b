#pragma once

// The editor area of state transition diagrams ("std"). Its thick pen (the initial and final
// states' outlines) follows the area's foreground; the two separator tools choose the state
// region type and how the next region splits its super state: "ver_state_sep" side by side,
// "hor_state_sep" one above the other. Until a tool says otherwise regions split side by side.

#include "diagram/editor/editorarea.h"

namespace pim {

class STDCompCollection;

class STDArea : public EditorArea {
public:
    STDArea(MsGuiParent *parent, const String &name);
    ~STDArea() override;
    void *castTo(const std::type_info &type) override;

    void setAreaForeground(const Color &color) override;
    void setCurrentSymbol(const String &name) override;

    STDCompCollection *stdCollection() const;
    const Pen &widePen() const { return widePen_; }

private:
    Pen widePen_;
};

}  // namespace pim
