/*
 * Holds one connector from the press that starts it until the command is undone or dropped. start
 * splits a pressed flow vertex, then startAtHit asks the editor check and startFrom makes and
 * shows the connector; a refusal after the split takes the split back. undo and redo change
 * visibility and nothing else.
 */
#include "diagram/editor/commands/connectors/insertconnector.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/editor/editorarea.h"
#include "diagram/editor/editorcheck.h"

namespace pim {

InsertConnector::InsertConnector(EditorArea *area) : InsConnBase(area), toolType_(area->currentSymbol()) {}

EditorConnector *InsertConnector::startFrom(EditorComponent *from, const FPoint &point)
{
    EditorConnector *made = area()->collection()->newConnector(toolType_, snapToGrid(point), from, nullptr);
    if (!made) return nullptr;
    made->show();
    ownWhileUndone(made);
    return made;
}

EditorConnector *InsertConnector::startAtHit(GraphicEvent &event)
{
    EditorComponent *from = area()->hitComponent();
    if (!from || !area()->editorCheck()->mayStartAt(from, toolType_)) return nullptr;
    // A hit on a connector is narrowed to the segment under the pointer, so that the new connector
    // starts on that segment.
    if (EditorConnector *line = area()->hitConnector())
        if (EditorSegment *segment = line->segmentAt(event.position)) from = segment;
    return startFrom(from, event.position);
}

int InsertConnector::start(GraphicEvent &event)
{
    // The split goes first because it moves the hit state to the new vertex, which startAtHit then
    // reads as the start component.
    if (area()->hitKind() == EditorArea::hitVertex && splitAt(toolType_) != 0) return endDeleted;
    setConnector(startAtHit(event));
    if (connector()) return goOn;
    undoLastSplit();
    return endDeleted;
}

int InsertConnector::canRemoveVertex()
{
    return connector()->shownSegments().size() > 1 ? 1 : 0;
}

void InsertConnector::abort()
{
    // The connector goes before the split is undone, since it may start at the vertex that the
    // split made.
    discard(connector());
    setConnector(nullptr);
    undoLastSplit();
}

std::vector<EditorSegment *> InsertConnector::bendPoints() const
{
    std::vector<EditorSegment *> bends;
    EditorSegment *first = connector()->headSegment();
    // The head segment is left out: a chain of head, a, b gives a, b. Hidden segments count too,
    // or redo would find none to show.
    for (FISegment *at = first ? first->FISegment::next() : nullptr; at; at = at->next())
        if (EditorSegment *segment = asSegment(at)) bends.push_back(segment);
    return bends;
}

void InsertConnector::undo()
{
    connector()->hide();
    for (EditorSegment *bend : bendPoints()) bend->hide();
}

void InsertConnector::redo()
{
    connector()->show();
    for (EditorSegment *bend : bendPoints()) bend->show();
}

}  // namespace pim
