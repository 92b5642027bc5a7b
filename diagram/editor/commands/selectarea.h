#pragma once

// The rubber band the user drags over empty space: at the release the nodes and connected
// nodes whose centres lie inside it are selected, and either the connectors whose first segment
// midpoint inside decides, or (the area's selectConnectorsToo unset) the inner vertices inside.
// With Control held at the press the band toggles instead, and keeps the selection beside it.
// The command never becomes the undo command: the release drops it.

#include "diagram/editor/editorcommand.h"
#include "graphics/geometry/frectangle.h"

#include <memory>

namespace pim {

class EditorComponent;
class GrRectangle;

class SelectArea : public EditorCommand {
public:
    explicit SelectArea(EditorArea *area);
    // A band that saw no release goes with the command.
    ~SelectArea() override;

    int handleEvent(GraphicEvent &event) override;
    void undo() override {}
    void redo() override {}

    int toggling() const { return toggle_; }
    // Shown between the press and the release; null before and after.
    GrRectangle *band() const { return band_.get(); }

private:
    void startBand(const GraphicEvent &event);
    void selectInside(const FPoint &end);
    // Selects the candidate whose test point lies inside, or toggles it while toggling.
    void pick(EditorComponent *candidate, const FPoint &testPoint, const FRectangle &inside);

    int toggle_ = 0;
    FPoint start_;
    std::unique_ptr<GrRectangle> band_;
};

}  // namespace pim
