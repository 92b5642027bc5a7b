/*
 * Turns a start description into a drag of one component or of the selection, then steers that
 * drag by events. The maker picks a constructor, which sets up group_ with the matching reference
 * point. Each motion shifts group_ and then enlarges the drawing around it; other events go to
 * endOfGroupDrag, which also serves the placing of copies.
 */
#include "diagram/editor/commands/groups/movegroup.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconode.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/editor/commandmakers.h"
#include "diagram/editor/editorarea.h"
#include "graphics/events/graphicevent.h"

#include <limits>

namespace pim {

FPoint drawingLimit(const EditorArea *area)
{
    return FPoint(area->drawingWidth(), area->drawingHeight());
}

int endOfGroupDrag(EditorCommand &command, GraphicEvent &event)
{
    // Both dropping cases call toggle first, because the command is still done at that point and
    // has to be undone before endDropped lets it go.
    switch (event.kind) {
        case LeftButtonRelease:
        case MiddleButtonRelease: command.area()->markModified(); return EditorCommand::endKept;
        case RightButtonPress: command.toggle(); return EditorCommand::endDropped;
        case KeyPress: {
            auto *key = dynamic_cast<KeyEvent *>(&event);
            // Other keys leave the drag running, as does an event marked KeyPress that is not a
            // KeyEvent.
            if (!key || key->keyCode != EscapeKey) return EditorCommand::goOn;
            command.toggle();
            return EditorCommand::endDropped;
        }
        default: return EditorCommand::goOn;
    }
}

// Gathered at once: its centre goes under the pointer at the first motion.
MoveGroup::MoveGroup(EditorArea *area) : EditorCommand(area), group_(area->collection())
{
    group_.collectSelection();
}

MoveGroup::MoveGroup(EditorArea *area, const FPoint &point) : EditorCommand(area), group_(area->collection(), point) {}

// The base class is constructed before group_, so the command's record exists by the time the
// group gathers the node in its own constructor. The connector, connected node and segment
// constructors rely on the same order.
MoveGroup::MoveGroup(EditorArea *area, const FPoint &point, EGraphNode *node) : EditorCommand(area), group_(point, node)
{}

MoveGroup::MoveGroup(EditorArea *area, const FPoint &point, EditorConnector *connector)
    : EditorCommand(area), group_(point, connector)
{}

MoveGroup::MoveGroup(EditorArea *area, const FPoint &point, EditorCoNode *coNode)
    : EditorCommand(area), group_(point, coNode)
{}

MoveGroup::MoveGroup(EditorArea *area, EditorSegment *segment) : EditorCommand(area), group_(segment) {}

std::unique_ptr<EditorCommand> MoveGroup::make(const CommandStart &start)
{
    EditorArea *area = start.area;
    if (!area || !area->collection()) return nullptr;
    EditorComponent *component = start.component;
    if (!component) {
        if (!start.hasFrom) return std::make_unique<MoveGroup>(area);
        return std::make_unique<MoveGroup>(area, start.from);
    }
    if (auto *segment = rttiCast<EditorSegment>(component)) return std::make_unique<MoveGroup>(area, segment);
    if (auto *coNode = rttiCast<EditorCoNode>(component)) return std::make_unique<MoveGroup>(area, start.from, coNode);
    if (auto *connector = rttiCast<EditorConnector>(component))
        return std::make_unique<MoveGroup>(area, start.from, connector);
    if (auto *node = rttiCast<EGraphNode>(component)) return std::make_unique<MoveGroup>(area, start.from, node);
    return nullptr;
}

int MoveGroup::handleEvent(GraphicEvent &event)
{
    if (event.kind != PointerMotion) return endOfGroupDrag(*this, event);
    area()->setCursorKind(EditorArea::moveCursor);
    // The drawing's origin holds the group; its far edges give way, the drawing growing with
    // what is moved toward them.
    const float unbounded = std::numeric_limits<float>::max();
    // Only the far bound is lifted; the bound at zero still holds. With the box's left edge at 10,
    // a snapped offset of -20 would put it at -10, so the group stays where it is for that motion.
    group_.dragTo(event.position, area()->gridDelta(), FPoint(unbounded, unbounded));
    // Has to follow dragTo, since the drawing must hold the box at the group's new position.
    area()->growDrawingToHold(group_.box());
    return goOn;
}

}  // namespace pim
