/*
 * Replaces a connector by one of the current tool's type, together with the whole network when it
 * touches a hub. replace first collects the old connectors, hubs and outer ends without changing
 * anything, then checks them against the rules, and only then makes the new nodes and, after them,
 * the connectors that join them. A failure while making goes through takeBack. Ownership is handed
 * over once everything exists, and from then on undo and redo swap the visibility of the old and
 * new sets.
 */
#include "diagram/editor/commands/connectors/replaceconnector.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorconode.h"
#include "diagram/components/framework/editornode.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/knowledge/checks/diagramcheck.h"
#include "diagram/components/knowledge/compfact.h"
#include "diagram/editor/commandmakers.h"
#include "diagram/editor/commands/connectors/splitconnector.h"
#include "diagram/editor/editorarea.h"
#include "diagram/editor/editorcheck.h"
#include "diagram/editor/editormessages.h"
#include "foundation/messages/exceptionhandler.h"

#include <algorithm>

namespace pim {

namespace {

// Hubs of generalizations and vertices of flows: the nodes a network runs through.
bool isHub(const EditorComponent *component)
{
    // A component without a fact, or no component at all, counts as an ordinary end.
    const CompFact *fact = component ? component->fact() : nullptr;
    return fact && (fact->kind == RAKE_NODE || fact->kind == DIV_CONV_NODE);
}

template <class T> bool holds(const std::vector<T *> &list, const T *item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

int refuse(int number)
{
    ExceptionHandler::current()->raise(ERROR, number);
    return -1;
}

}  // namespace

// A command is handed out only when the replacement is already done. On failure replace has
// refused before any change or taken its changes back, so the object can simply be dropped.
std::unique_ptr<EditorCommand> ReplaceConnector::make(const CommandStart &start)
{
    if (!start.area || !start.area->collection() || !start.area->editorCheck()) return nullptr;
    auto made = std::make_unique<ReplaceConnector>(start.area);
    if (made->replace() != 0) return nullptr;
    return made;
}

EditorConnector *ReplaceConnector::connectorToReplace() const
{
    CompCollection *collection = area()->collection();
    if (collection->selectedConnectors().count() == 1) return collection->selectedConnectors().first();
    // A node counts only when it is the sole selection. One shown connector at it is enough,
    // because collectNetwork finds the others from there if the node is a hub.
    if (collection->selectedNodes().count() != 1 || !collection->selectedConnectors().isEmpty()) return nullptr;
    auto *node = rttiCast<EditorNode>(collection->selectedNodes().first());
    if (!node) return nullptr;
    for (EditorConnector *ending : editorConnectors(node->connectorsTo()))
        if (ending->shown()) return ending;
    // A hub the user selected may only start connectors.
    for (EditorConnector *starting : editorConnectors(node->connectorsFrom()))
        if (starting->shown()) return starting;
    return nullptr;
}

int ReplaceConnector::replace()
{
    EditorConnector *connector = connectorToReplace();
    if (!connector) return refuse(editormessages::noConnectorToReplace);
    const CompFact *tool = area()->currentFact();
    // Kinds are compared, not types, so a tool of the connector's own type passes as well.
    if (!tool || !connector->fact() || tool->kind != connector->fact()->kind)
        return refuse(editormessages::toolOfOtherKind);
    // Entered before the search so that collectNetwork, coming from a hub at either end, does not
    // take it a second time.
    oldConnectors_.push_back(connector);
    std::vector<EditorComponent *> sources, targets;
    // The first list is where an ordinary end goes; the other two are handed on in case the end is
    // a hub. For A to hub H, with H to B and H to C, choosing any of the three connectors gives
    // sources A and targets B and C.
    collectEnd(connector->fromComponent(), sources, sources, targets);
    collectEnd(connector->toComponent(), targets, sources, targets);
    for (EditorConnector *old : oldConnectors_)
        if (!coNodesMayStay(old)) return refuse(editormessages::mayNotConnect);
    if (!endsMayConnect(sources, targets)) return refuse(editormessages::mayNotConnect);
    // Read now, before makeCounterpart hides the connector.
    const bool wasSelected = connector->selection() != nullptr;
    if (!makeNewNodes() || !makeNewConnectors()) {
        takeBack();
        return -1;
    }
    // Ownership is settled only after the last step that can fail; until then takeBack destroys
    // the new components itself.
    for (EditorNode *made : newNodes_) ownWhileUndone(made);
    for (EditorConnector *made : newConnectors_) ownWhileUndone(made);
    // Taken last first, so that they go in the order they were found, as the image then lists
    // their deletions.
    for (auto old = oldNodes_.rbegin(); old != oldNodes_.rend(); ++old) ownWhileDone(*old);
    for (auto old = oldConnectors_.rbegin(); old != oldConnectors_.rend(); ++old) ownWhileDone(*old);
    if (wasSelected)
        for (EditorConnector *made : newConnectors_) made->select();
    area()->markModified();
    // The earlier hit state may name a component that is now hidden, so the hit is found anew at
    // the last pointer position.
    area()->hitTest(area()->lastPointer(), 0, 1);
    return 0;
}

void ReplaceConnector::collectEnd(EditorComponent *end, std::vector<EditorComponent *> &ends,
                                  std::vector<EditorComponent *> &sources, std::vector<EditorComponent *> &targets)
{
    auto *hub = isHub(end) ? rttiCast<EditorNode>(end) : nullptr;
    if (hub)
        collectNetwork(hub, sources, targets);
    else if (end && !holds(ends, end))
        ends.push_back(end);
}

// Walks the network depth first through collectEnd, which calls back here for each further hub.
// Hidden connectors are passed over and so are neither replaced nor followed.
void ReplaceConnector::collectNetwork(EditorNode *node, std::vector<EditorComponent *> &sources,
                                      std::vector<EditorComponent *> &targets)
{
    // The node is listed before its connectors are followed, so hubs joined in a ring end the
    // recursion here.
    if (holds(oldNodes_, node)) return;
    oldNodes_.push_back(node);
    for (EditorConnector *ending : editorConnectors(node->connectorsTo())) {
        if (!ending->shown() || holds(oldConnectors_, ending)) continue;
        oldConnectors_.push_back(ending);
        collectEnd(ending->fromComponent(), sources, sources, targets);
    }
    for (EditorConnector *starting : editorConnectors(node->connectorsFrom())) {
        if (!starting->shown() || holds(oldConnectors_, starting)) continue;
        oldConnectors_.push_back(starting);
        collectEnd(starting->toComponent(), targets, sources, targets);
    }
}

// Each shown connected node on the old connector must be allowed on the new type, since
// makeCounterpart moves the attachments over to the copies.
bool ReplaceConnector::coNodesMayStay(EditorConnector *connector) const
{
    const DiagramCheck &rules = area()->editorCheck()->diagramCheck();
    for (EditorSegment *segment : connector->shownSegments())
        for (FIConnectedNode *record : segment->connectedNodes()) {
            auto *coNode = dynamic_cast<EditorCoNode *>(record);
            if (coNode && coNode->shown() && !rules.mayPlaceOn(area()->currentSymbol(), coNode->type())) return false;
        }
    return true;
}

// Hubs are not ends, so every outer source is checked against every outer target as if joined
// directly: 2 sources and 3 targets need up to 6 checks, and the first refusal stops them.
bool ReplaceConnector::endsMayConnect(const std::vector<EditorComponent *> &sources,
                                      const std::vector<EditorComponent *> &targets)
{
    EditorCheck *check = area()->editorCheck();
    for (EditorComponent *source : sources)
        for (EditorComponent *target : targets)
            if (!check->mayConnect(source, target, area()->currentSymbol())) return false;
    return true;
}

bool ReplaceConnector::makeNewNodes()
{
    const String &hubType = area()->currentFact()->pairedType;
    for (EditorNode *old : oldNodes_) {
        EditorComponent *made = area()->collection()->newNode(hubType, old->position());
        auto *node = made ? rttiCast<EditorNode>(made) : nullptr;
        if (!node) {
            // This component is not in newNodes_ yet, so takeBack would not destroy it.
            if (made) CompCollection::destroy(made);
            return false;
        }
        // Listed before adoptGeometry, so that a failure there leaves the node to takeBack.
        newNodes_.push_back(node);
        if (node->adoptGeometry(old) != 0) return false;
        old->hide();
        node->show();
        // makeCounterpart looks up its ends here, which is why all nodes are made before the first
        // connector.
        replacements_[old] = node;
    }
    return true;
}

// Outer ends have no entry and come back unchanged: for A to H with H replaced by N, the new
// connector runs from A to N.
EditorComponent *ReplaceConnector::replaced(EditorComponent *component) const
{
    auto found = replacements_.find(component);
    return found == replacements_.end() ? component : found->second;
}

bool ReplaceConnector::makeNewConnectors()
{
    for (EditorConnector *old : oldConnectors_)
        if (!makeCounterpart(old)) return false;
    return true;
}

// Copies one connector segment by segment. The result is listed at once, so a null answer for a
// segment that cannot be made still leaves the unfinished connector to takeBack.
EditorConnector *ReplaceConnector::makeCounterpart(EditorConnector *old)
{
    CompCollection *collection = area()->collection();
    EditorConnector *made = collection->newConnector(area()->currentSymbol(), old->startPoint(),
                                                     replaced(old->fromComponent()), replaced(old->toComponent()));
    if (!made) return nullptr;
    newConnectors_.push_back(made);
    made->copyFrom(old);
    made->setEndPoint(old->endPoint());
    old->hide();
    made->show();
    EditorSegment *previous = nullptr;
    for (EditorSegment *segment : old->shownSegments()) {
        // The new connector brings its first segment along; the rest are chained behind it. Three
        // shown segments therefore need two new ones.
        EditorSegment *copy = previous ? asSegment(collection->newSegment("Segment", segment->vertex(), made, previous))
                                       : made->firstSegment();
        if (!copy) return nullptr;
        copy->copyStoredLabel(segment);
        copy->show();
        // The copy gets its end before moveAttachments, so that what moves over meets a segment of
        // the old extent.
        copy->setEndPoint(segment->endPoint());
        moveAttachments(segment, copy);
        previous = copy;
    }
    return made;
}

void ReplaceConnector::takeBack()
{
    // undo works from the lists, so it also serves a half-made replacement: it hides the new
    // components made so far and shows all the old ones. It must run before the lists are cleared
    // below.
    undo();
    restoreBefore();
    // Connectors first: they still name the nodes they join.
    for (EditorConnector *made : newConnectors_) CompCollection::destroy(made);
    for (EditorNode *made : newNodes_) CompCollection::destroy(made);
    newConnectors_.clear();
    newNodes_.clear();
    // The map points to the nodes just destroyed, so it is emptied with the lists.
    replacements_.clear();
}

void ReplaceConnector::undo()
{
    for (EditorNode *node : newNodes_) node->hide();
    for (EditorNode *node : oldNodes_) node->show();
    for (EditorConnector *connector : newConnectors_) connector->hide();
    for (EditorConnector *connector : oldConnectors_) connector->show();
}

void ReplaceConnector::redo()
{
    for (EditorNode *node : newNodes_) node->show();
    for (EditorNode *node : oldNodes_) node->hide();
    for (EditorConnector *connector : newConnectors_) connector->show();
    for (EditorConnector *connector : oldConnectors_) connector->hide();
}

}  // namespace pim
