/*
 * Draws rake branches in two ways, chosen in start by whether a connector was hit. Under an
 * existing hub it draws one ordinary branch and hub_ stays null. Otherwise the branch started
 * first is kept in firstConnector_, a new hub ends it, and connector() holds the second branch,
 * which the base goes on drawing. A set hub_ is what tells handleEvent, abort, undo and redo to
 * treat the hub and first branch as well.
 */
#include "diagram/editor/commands/connectors/insertrakeconnector.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/egraphnode.h"
#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/editor/editorarea.h"

namespace pim {

namespace {

bool isHub(EditorComponent *component)
{
    return component && component->fact() && component->fact()->kind == RAKE_NODE;
}

}  // namespace

int InsertRakeConnector::start(GraphicEvent &event)
{
    if (EditorConnector *rake = area()->hitConnector()) return startUnderHub(event, rake);
    return startWithHub(event);
}

int InsertRakeConnector::startUnderHub(GraphicEvent &event, EditorConnector *rake)
{
    // The hub may be at either end of the pressed connector. When the start is no hub the other
    // end is taken untested, so the next line asks isHub again.
    EditorComponent *hub = isHub(rake->fromComponent()) ? rake->fromComponent() : rake->toComponent();
    auto *node = isHub(hub) ? rttiCast<EGraphNode>(hub) : nullptr;
    if (!node) return endDeleted;
    setConnector(startFrom(node, node->position()));
    if (!connector()) return endDeleted;
    connector()->setEndPoint(event.position);
    return goOn;
}

int InsertRakeConnector::startWithHub(GraphicEvent &event)
{
    if (InsertConnector::start(event) != goOn) return endDeleted;
    firstConnector_ = connector();
    // connector() is emptied so that the base sees no drawn connector until the second branch
    // takes its place.
    setConnector(nullptr);
    const CompFact *fact = CompKnowledgeDB::findCompFact(toolType());
    EditorComponent *made = fact ? area()->collection()->newNode(fact->pairedType, event.position) : nullptr;
    hub_ = made ? rttiCast<EGraphNode>(made) : nullptr;
    if (!hub_) {
        // A node of another class never reached hub_, so takeBackHub would miss it and it is
        // destroyed here.
        if (made) CompCollection::destroy(made);
        takeBackHub();
        return endDeleted;
    }
    hub_->show();
    ownWhileUndone(hub_);
    firstConnector_->connectTo(hub_, event.position);
    setConnector(startFrom(hub_, event.position));
    if (connector()) return goOn;
    takeBackHub();
    return endDeleted;
}

void InsertRakeConnector::takeBackHub()
{
    if (hub_) discard(hub_);
    hub_ = nullptr;
    discard(firstConnector_);
    firstConnector_ = nullptr;
    undoLastSplit();
}

int InsertRakeConnector::handleEvent(GraphicEvent &event)
{
    // With one shown segment the second branch is still straight; after the first bend point the
    // hub stays put. A first branch starting at (100, 40) and a pointer snapped to (200, 80) put
    // the hub at (150, 60).
    if (hub_ && connector() && event.kind == PointerMotion && connector()->shownSegments().size() == 1) {
        const FPoint pointer = snapToGrid(event.position);
        const FPoint start = firstConnector_->startPoint();
        hub_->moveTo(FPoint((pointer.x + start.x) / 2, (pointer.y + start.y) / 2));
    }
    return InsConnBase::handleEvent(event);
}

void InsertRakeConnector::abort()
{
    // The second branch is discarded first, as it starts at the hub that takeBackHub removes.
    InsertConnector::abort();
    if (hub_) takeBackHub();
}

void InsertRakeConnector::undo()
{
    InsertConnector::undo();
    if (!hub_) return;
    firstConnector_->hide();
    hub_->hide();
}

void InsertRakeConnector::redo()
{
    if (hub_) {
        hub_->show();
        firstConnector_->show();
    }
    InsertConnector::redo();
}

}  // namespace pim
