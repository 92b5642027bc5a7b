/*
 * Turns button, motion and key input into a record of what lies under the pointer, and from that
 * into editing commands. The input handlers offer an event to the running command first; if it is
 * not taken, a button event, or a motion with no button held, runs hitTest, which fills the hit
 * fields and sets the cursor. Selection, label editing, drags and the pop-up menu then work from
 * those fields. During a drag the fields stay as the press left them, while lastPointer_ and
 * lastButtonEvent_ tell startMove where it began. Without a collection_ the handlers stop after
 * noting the pointer.
 */
#include "diagram/editor/editorarea.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorconode.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/editornode.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/editor/commandmakers.h"
#include "diagram/editor/editorcommand.h"
#include "diagram/editor/editorcheck.h"

#include <QPointer>

#include <iterator>

namespace pim {

namespace {

// Null for a null label as well as for one of another class, so callers may pass hitLabel_ or a
// previous label without a test.
EditorLabel *asText(FILabel *label)
{
    return dynamic_cast<EditorLabel *>(label);
}

// A hidden text (its component's deletion, an undone drawing) holds no point.
bool textHolds(FILabel *label, const FPoint &point)
{
    EditorLabel *text = asText(label);
    return text && text->isShown() && text->contains(point);
}

// The connected nodes of connected-node types come first in the walk.
bool ofConnectedNodeKind(EditorComponent *node)
{
    // A type without a fact counts as no connected node and waits for the second pass of
    // walkComponents.
    const CompFact *fact = CompKnowledgeDB::findCompFact(node->type());
    return fact && fact->kind == CONO;
}

int isSelected(EditorComponent *component)
{
    return component && component->selection() ? 1 : 0;
}

// The sizing cursor of a resize handle, in GrNodeSelection's order of handles: CURSOR_NONE leaves
// the cursor.
int handleCursor(int handle)
{
    static const CursorKind cursors[] = {
        CURSOR_RESIZE_LOW_LEFT, CURSOR_RESIZE_UP_LEFT, CURSOR_RESIZE_UP_RIGHT, CURSOR_RESIZE_LOW_RIGHT,
        CURSOR_RESIZE_LEFT,     CURSOR_RESIZE_RIGHT,   CURSOR_RESIZE_TOP,      CURSOR_RESIZE_BOTTOM,
    };
    // Handle 0 gives CURSOR_RESIZE_LOW_LEFT and 7 gives CURSOR_RESIZE_BOTTOM; -1 and 8 fall
    // outside the table.
    return handle >= 0 && handle < int(std::size(cursors)) ? cursors[handle] : CURSOR_NONE;
}

}  // namespace

// --- hit testing ---

void EditorArea::clearHitState()
{
    hitKind_ = hitNothing;
    hitComponent_ = nullptr;
    hitNode_ = nullptr;
    hitConnector_ = nullptr;
    hitCoNode_ = nullptr;
    hitSegment_ = nullptr;
    enclosingComponent_ = nullptr;
    enclosingNode_ = nullptr;
    enclosingCoNode_ = nullptr;
    hitLabel_ = nullptr;
    // The label being edited outlives the hit state: keyEvent needs it at a Tab, when later
    // pointer motion has cleared everything else.
    if (!textEditing_) editedLabel_ = nullptr;
}

void EditorArea::showEditing(FILabel *label, bool on)
{
    if (EditorLabel *text = asText(label)) text->setEditing(on);
}

// Tells whether there was a label to forget. The editing state is ended only when focus follows
// the pointer, the mode in which hitTest turns it on.
bool EditorArea::forgetHitLabel()
{
    if (!hitLabel_) return false;
    if (focusFollowsPointer()) showEditing(hitLabel_, false);
    hitLabel_ = nullptr;
    return true;
}

// Needs hitComponent_ cleared beforehand, since a non-null value is how both loops report a find.
// Selected nodes are asked before selected connected nodes, and the first with a handle at the
// point wins. On success hitTest returns at once, so the previous label's editing state has to be
// ended here.
bool EditorArea::hitResizeHandle(const FPoint &point, FILabel *previous)
{
    int handle = -1;
    for (EditorComponent *component : collection_->selectedNodes()) {
        auto *node = rttiCast<EGraphNode>(component);
        if (!node || node->resizeMode() == 0 || (handle = node->handleAt(point)) == -1) continue;
        hitComponent_ = component;
        if (auto *coNode = rttiCast<EditorCoNode>(component))
            hitCoNode_ = coNode;
        else
            hitNode_ = rttiCast<EditorNode>(component);
        break;
    }
    if (!hitComponent_)
        for (EditorComponent *component : collection_->selectedConnectedNodes()) {
            auto *node = rttiCast<EditorCoNode>(component);
            if (!node || node->resizeMode() == 0 || (handle = node->handleAt(point)) == -1) continue;
            hitCoNode_ = node;
            hitComponent_ = node;
            break;
        }
    if (!hitComponent_) return false;
    hitKind_ = hitHandle;
    if (int cursor = handleCursor(handle)) setCursorKind(cursor);
    if (previous && focusFollowsPointer()) showEditing(previous, false);
    return true;
}

// An embedded component names one label for the point, which must be shown and hold it. For others
// the first text containing the point is returned, and walkOne checks that it is shown.
FILabel *EditorArea::labelOfComponent(EditorComponent *component, const FPoint &point)
{
    if (component->isEmbedded()) {
        FILabel *label = component->labelAt(point);
        return textHolds(label, point) ? label : nullptr;
    }
    for (EditorLabel *text : component->texts())
        if (text->contains(point)) return text;
    return nullptr;
}

// True means a label was hit and the cursor is already set, so hitTest has nothing left to do. The
// walks share one step: once walkOne answers stopped or labelHit, later candidates are passed
// over, so an earlier pass wins.
bool EditorArea::walkComponents(const FPoint &point, int noLabels, int connectedNodesFirst, FILabel *previous,
                                int &cursor)
{
    const std::vector<HitIndex::Candidate> &candidates = collection_->componentsAt(point);
    Enclosing inside;
    WalkStep step = WalkStep::goOn;
    const auto walk = [&](auto takes) {
        for (const HitIndex::Candidate &candidate : candidates)
            if (step == WalkStep::goOn && takes(candidate))
                step = walkOne(candidate.member, point, noLabels, previous, cursor, inside);
    };
    if (connectedNodesFirst) {
        // Two passes over the candidates from firstConnected on, the connected-node kinds and then
        // the others. With firstConnected 5 and candidates at places 2, 6 (a connector) and 7 (a
        // connected node), 7 is tried first, then 6, then 2 if walkedPlaces() is above 2.
        const int firstConnected = collection_->firstConnectedPlace();
        for (const bool connectedNodeKind : {true, false})
            walk([&](const HitIndex::Candidate &candidate) {
                return candidate.place >= firstConnected && ofConnectedNodeKind(candidate.member) == connectedNodeKind;
            });
    }
    const int walked = collection_->walkedPlaces();
    walk([&](const HitIndex::Candidate &candidate) { return candidate.place < walked; });
    if (step == WalkStep::labelHit) return true;
    // A vertex keeps its kind inside an enclosing node: press and drag both act on it.
    if (!hitComponent_ && !hitSegment_ && inside.component) {
        enclosingComponent_ = inside.component;
        enclosingNode_ = inside.node;
        enclosingCoNode_ = inside.coNode;
        hitKind_ = hitInside;
    }
    return false;
}

// A component that merely encloses the point is noted in inside and does not stop the walk, since
// a later candidate may lie directly under the pointer. The fields for an enclosing component are
// filled by walkComponents, and only if no such candidate turned up.
EditorArea::WalkStep EditorArea::walkOne(EditorComponent *e, const FPoint &point, int noLabels, FILabel *previous,
                                         int &cursor, Enclosing &inside)
{
    if (!e->shown()) return WalkStep::goOn;
    if (e->contains(point)) {
        hitComponent_ = e;
        if (auto *node = rttiCast<EditorNode>(e)) {
            hitNode_ = node;
            hitKind_ = hitNodeKind;
            cursor = nodeCursor;
            return WalkStep::stopped;
        }
        if (auto *connector = rttiCast<EditorConnector>(e)) {
            // A connector lacking either end is passed over, and hitComponent_ is reset so that it
            // does not pass for a hit.
            if (!connector->fromComponent() || !connector->toComponent()) {
                hitComponent_ = nullptr;
                return WalkStep::goOn;
            }
            hitConnector_ = connector;
            // At a vertex the segment alone is the hit: with hitComponent_ and hitConnector_
            // cleared, press, drag and menu act on the vertex and not on the whole connector.
            if (EditorSegment *vertex = connector->segmentAtVertex(point)) {
                hitSegment_ = vertex;
                hitComponent_ = nullptr;
                hitConnector_ = nullptr;
                hitKind_ = hitVertex;
                cursor = nodeCursor;
            } else {
                hitKind_ = hitConnectorLine;
                cursor = arrowCursor;
            }
            return WalkStep::stopped;
        }
        if (auto *coNode = rttiCast<EditorCoNode>(e)) {
            hitCoNode_ = coNode;
            hitKind_ = hitConnectedNode;
            cursor = nodeCursor;
            return WalkStep::stopped;
        }
        // A component of none of the three kinds is no hit itself, but its labels are still tried
        // below.
        hitComponent_ = nullptr;
    } else if (e->enclosesPoint(point)) {
        // A connected node takes precedence over nodes, whichever comes first. Among nodes the
        // innermost is kept: if A encloses B, B replaces A, while A coming after B changes
        // nothing.
        if (auto *coNode = rttiCast<EditorCoNode>(e)) {
            inside.coNode = coNode;
            inside.component = e;
        } else if (auto *node = rttiCast<EditorNode>(e)) {
            if (!inside.node || inside.node->enclosesNode(node)) {
                inside.node = node;
                if (!inside.coNode) inside.component = e;
            }
        }
    }
    if (noLabels || !e->hasLabels()) return WalkStep::goOn;
    FILabel *label = labelOfComponent(e, point);
    EditorLabel *text = asText(label);
    if (!text || !text->isShown()) return WalkStep::goOn;
    hitLabel_ = label;
    // While the pointer stays on one label its editing state is left alone, so that motion within
    // the label does not switch it off and on.
    if (!readOnly_ && label != previous && focusFollowsPointer()) {
        showEditing(previous, false);
        showEditing(label, true);
    }
    setCursorKind(textCursor);
    hitKind_ = hitLabelKind;
    return WalkStep::labelHit;
}

// Only a shown text: a hidden connector's segments keep their labels in the collection.
FILabel *EditorArea::segmentLabelAt(const FPoint &point)
{
    for (const HitIndex::Candidate &candidate : collection_->segmentsAt(point)) {
        // A deleted flow keeps its records (and their texts) hidden until its deletion is
        // dropped: none of them may be edited.
        auto *segment = static_cast<EditorSegment *>(candidate.member);
        if (!segment->shown() || !segment->connector() || !segment->connector()->shown()) continue;
        for (FILabel *label : segment->labels())
            if (textHolds(label, point)) return label;
    }
    return nullptr;
}

// Tries resize handles, then components with their labels, then the labels of segments. A non-zero
// noLabels leaves out handles and labels.
void EditorArea::hitTest(const FPoint &point, int noLabels, int connectedNodesFirst)
{
    // Kept because clearHitState drops it, while its editing state must still be ended if another
    // label, or none, is hit.
    FILabel *previous = hitLabel_;
    clearHitState();
    if (!collection_) {
        setCursorKind(readOnlyCursor);
        return;
    }
    const bool editable = !readOnly_;
    if (!noLabels && editable && hitResizeHandle(point, previous)) return;
    int cursor = 0;
    if (walkComponents(point, noLabels, connectedNodesFirst, previous, cursor)) return;
    EditorComponent *considered = hitComponent_ ? hitComponent_ : enclosingComponent_;
    if (considered && !noLabels && considered->hasLabels()) {
        // The label moves to the segment pointed at before labelAt is asked, so that the answer
        // fits its new place. When focus does not follow the pointer, an edit in progress keeps
        // the label where it is.
        if (hitConnector_ && (focusFollowsPointer() || !textEditing_)) hitConnector_->moveLabelToSegmentAt(point);
        hitLabel_ = considered->labelAt(point);
        if (hitLabel_) {
            if (editable && focusFollowsPointer()) showEditing(hitLabel_, true);
            const bool connectorTool = toolKind() == CONN;
            // hitLabel_ stays set even when its text does not hold the point, but the cursor then
            // does not change. With the connector tool the text cursor also needs a connector at
            // which the current symbol may not start.
            if (textHolds(hitLabel_, point) &&
                (!connectorTool || (hitConnector_ && !editorCheck_->canStartAt(hitConnector_, currentSymbol_))))
                cursor = textCursor;
        }
    } else if (!considered && !hitSegment_ && !noLabels) {
        if ((hitLabel_ = segmentLabelAt(point))) {
            if (editable && focusFollowsPointer()) showEditing(hitLabel_, true);
            cursor = textCursor;
            hitKind_ = hitLabelKind;
        }
    }
    if (previous && previous != hitLabel_ && focusFollowsPointer()) showEditing(previous, false);
    // Zero means nothing above chose a cursor; a point merely inside an enclosing component can
    // come here too. The cross ends at the drawing's edge: x equal to drawingWidth() already gives
    // readOnlyCursor.
    if (!cursor) {
        const bool insideDrawing = point.x < drawingWidth() && point.y < drawingHeight();
        cursor = editable && insideDrawing ? crossCursor : readOnlyCursor;
    }
    setCursorKind(cursor);
}

// --- input ---

bool EditorArea::startLabelEdit(FILabel *label, GraphicEvent *event)
{
    CommandStart start;
    start.label = label;
    start.component = hitComponent_;
    start.area = this;
    std::unique_ptr<EditorCommand> made = CommandMakers::make(CommandKind::ModifyText, start);
    if (!made) return false;
    // The command and the editing fields are in place before the event is passed on, since it goes
    // to the current command. If no command was made, nothing has changed.
    currentCommand_ = std::move(made);
    textEditing_ = 1;
    editedLabel_ = label;
    updatePossibleOperations();
    // A Tab starts the next edit without an event, so the new label does not receive the Tab
    // itself.
    if (event) passEventToCommand(*event);
    return true;
}

void EditorArea::keyEvent(KeyEvent &event)
{
    MsDrawingArea::keyEvent(event);
    lastPointer_ = event.position;
    if (!collection_ || event.kind == KeyRelease) return;
    FILabel *tabLabel = nullptr;
    // Read before the command sees the Tab, which may end the edit. If it does, the Tab leads on
    // to a label of the same owner; if a command is still current, no new edit starts.
    if (textEditing_ && !focusFollowsPointer() && event.keyCode == TabKey) tabLabel = editedLabel_;
    if (currentCommand_ && passEventToCommand(event)) return;
    if (event.keyCode >= 1 && event.keyCode <= 3) return;
    if (event.keyCode == TabKey) {
        if (!tabLabel) return;
        auto *text = asText(tabLabel);
        EditorComponent *owner = text ? text->editorComponent() : nullptr;
        if (!owner) return;
        // Shift+Tab asks for the primary label, plain Tab for the secondary one; a null answer
        // ends at the next test.
        hitLabel_ = event.hasModifier(ShiftModifier) ? owner->primaryLabel(tabLabel) : owner->secondaryLabel(tabLabel);
    }
    // Typing opens an edit on the hit label when focus follows the pointer; otherwise only a Tab
    // out of an edit gets past here.
    if (!hitLabel_ || readOnly_ || currentCommand_ || (!focusFollowsPointer() && !tabLabel)) return;
    if (tabLabel) {
        startLabelEdit(hitLabel_, nullptr);
        return;
    }
    startLabelEdit(hitLabel_, &event);
}

void EditorArea::toggle(EditorComponent *component)
{
    if (!component) return;
    if (isSelected(component))
        component->deselect();
    else
        component->select();
    updatePossibleOperations();
}

// A component already selected keeps the whole selection: pressing one of three selected nodes
// leaves all three, so a drag can move them together. A null component changes no selection.
void EditorArea::selectOnly(EditorComponent *component)
{
    if (component && !isSelected(component)) {
        collection_->deselectAll();
        component->select();
    }
    updatePossibleOperations();
}

// hitTest can leave hitLabel_ set with the point beside its text, so a press asks again before it
// starts an edit.
bool EditorArea::pressInsideLabel(const FPoint &point) const
{
    return textHolds(hitLabel_, point);
}

// Expects hitComponent_ to be set, as walkOne leaves it for a node, a connected node or a
// connector line: its type is read without a test.
void EditorArea::generalPress(ButtonEvent &event, int tool, bool editable)
{
    const bool control = event.hasModifier(ControlModifier);
    CommandStart start;
    // A symbol that may not sit on the pressed connected node is offered to the node that owns it.
    // The hit fields name that host while the command starts and are put back if it does not, so
    // the steps below see the real hit. Control is tested later and does not prevent this.
    if (editable && tool == CONO && hitCoNode_ && !editorCheck_->canPlaceOn(hitComponent_, currentSymbol_) &&
        !hitNode_) {
        auto *host = rttiCast<EditorNode>(hitCoNode_->owner());
        if (host && editorCheck_->canPlaceOn(host, currentSymbol_)) {
            EditorComponent *oldComponent = hitComponent_;
            EditorCoNode *oldCoNode = hitCoNode_;
            hitNode_ = host;
            hitComponent_ = host;
            hitCoNode_ = nullptr;
            start.component = host;
            if (startCommand(CommandKind::InsertCoNode, start, event)) return;
            hitNode_ = nullptr;
            hitComponent_ = oldComponent;
            hitCoNode_ = oldCoNode;
        }
    }
    start.component = hitComponent_;
    if (control) return toggle(hitComponent_);
    if (editable && tool == CONO && editorCheck_->canPlaceOn(hitComponent_, currentSymbol_)) {
        if (startCommand(CommandKind::InsertCoNode, start, event)) return;
    } else if (editable && (tool == CONN || tool == DIV_CONV_CONN ||
                            (tool == RAKE_CONN && currentFact_ && hitComponent_->type() == currentFact_->pairedType))) {
        // The RAKE_CONN tool comes here on a component of its fact's pairedType; on another type
        // it starts InsertRakeConnector. If the command does not start, the press selects nothing.
        if (startCommand(CommandKind::InsertConnector, start, event)) return;
    } else if (editable && tool == RAKE_CONN) {
        if (startCommand(CommandKind::InsertRakeConnector, start, event)) return;
    } else {
        selectOnly(hitComponent_);
    }
}

void EditorArea::leftPress(ButtonEvent &event, int tool, bool editable, int &dragging)
{
    const bool control = event.hasModifier(ControlModifier);
    CommandStart start;
    switch (hitKind_) {
        case hitNothing:
            // Empty ground starts an area selection for every tool but NODE, and in a read-only
            // area for NODE too.
            startCommand(editable && tool == NODE ? CommandKind::InsertNode : CommandKind::SelectArea, start, event);
            return;
        case hitConnectorLine:
            start.component = hitConnector_;
            if (editable && tool == VERTEX) {
                startCommand(CommandKind::InsertVertex, start, event);
                return;
            }
            if (editable && tool == CONO) {
                startCommand(CommandKind::InsertCoNode, start, event);
                return;
            }
            // A connector tool that may not start here selects the connector instead and brings
            // its label to the segment pressed. With Control the selection is toggled and the
            // label stays.
            if (isConnectorKind(tool) && !editorCheck_->canStartAt(hitConnector_, currentSymbol_)) {
                if (control) return toggle(hitComponent_);
                if (!isSelected(hitConnector_)) {
                    collection_->deselectAll();
                    hitConnector_->select();
                }
                hitConnector_->moveLabelToSegmentAt(event.position);
                updatePossibleOperations();
                return;
            }
            return generalPress(event, tool, editable);
        case hitVertex:
            start.component = hitSegment_;
            if (control) return toggle(hitSegment_);
            if (editable && tool == DIV_CONV_CONN && startCommand(CommandKind::InsertConnector, start, event)) return;
            if (!(editable && tool == DIV_CONV_CONN)) selectOnly(hitSegment_);
            return;
        case hitHandle:
            if (!editable) return;
            start.component = hitNode_ ? static_cast<EditorComponent *>(hitNode_) : hitCoNode_;
            if (startCommand(CommandKind::ResizeObject, start, event)) dragging = 1;
            return;
        case hitLabelKind:
            // The press only clears the selection here; buttonEvent then starts the label's edit
            // if no command is running.
            collection_->deselectAll();
            updatePossibleOperations();
            return;
        case hitInside:
            // Inside an enclosing component the insert commands receive it as their component,
            // while InsertNode on empty ground receives none.
            start.component = enclosingComponent_;
            if (editable && tool == CONO) {
                startCommand(CommandKind::InsertCoNode, start, event);
                return;
            }
            if (editable && tool == NODE) {
                startCommand(CommandKind::InsertNode, start, event);
                return;
            }
            if (control) return toggle(enclosingComponent_);
            selectOnly(enclosingComponent_);
            return;
        default: generalPress(event, tool, editable);
    }
}

void EditorArea::buttonEvent(ButtonEvent &event)
{
    lastPointer_ = event.position;
    if (!collection_) return;
    if (currentCommand_ && passEventToCommand(event)) return;
    int dragging = 1;
    const bool editable = !readOnly_;
    const int tool = toolKind();
    hitTest(event.position, 0, tool == CONN ? 0 : 1);
    switch (event.kind) {
        case LeftButtonPress: leftPress(event, tool, editable, dragging); break;
        case LeftButtonRelease:
            if (!currentCommand_ && hitLabel_) {
                // A release on a label starts its edit, unless a connector tool is over a node or
                // the CONN tool is over a connector where it may start.
                const bool connectorFromNode = hitNode_ && isConnectorKind(tool);
                const bool connectorFromLine =
                    hitConnector_ && tool == CONN && editorCheck_->canStartAt(hitConnector_, currentSymbol_);
                if (!connectorFromNode && !connectorFromLine && startLabelEdit(hitLabel_, &event)) dragging = 0;
            }
            break;
        case LeftButtonDoubleClick: doubleClicked(); break;
        case RightButtonPress:
            if (popUpMenu()) {
                QPointer<QAbstractScrollArea> alive(this);
                showPopUpMenu();
                // A command of the menu may have quit or deleted the area.
                if (!alive) return;
                dragging = 0;
            }
            break;
        default: break;
    }
    if (event.kind == LeftButtonPress || event.kind == MiddleButtonPress) {
        // Kept for startMove, which needs the place of the press once the pointer has moved. A
        // middle press does no more than this and the label edit below.
        lastButtonEvent_ = event;
        if (!currentCommand_ && hitLabel_ && pressInsideLabel(event.position) && startLabelEdit(hitLabel_, &event))
            dragging = 0;
    }
    if (currentCommand_ && dragging) setDragging(1);
}

void EditorArea::startMove(MouseMoveEvent &event, const FPoint &previous)
{
    CommandStart start;
    start.from = previous;
    start.hasFrom = true;
    GraphicEvent *given = &event;
    ButtonEvent press = lastButtonEvent_;
    // A connector is kept out of this case, because a drag from one of its ends unties that end
    // even when it is selected.
    if (!hitConnector_ && (isSelected(hitComponent_) || isSelected(hitSegment_))) {
        // the whole selection
    } else if (hitNode_) {
        start.component = hitNode_;
    } else if (hitCoNode_) {
        start.component = hitCoNode_;
    } else if (hitSegment_) {
        start.component = hitSegment_;
        start.hasFrom = false;
    } else if (hitConnector_) {
        // The part is judged at the press, as the pointer has moved since. Part 0 of the first
        // segment unties the start and part 2 of the last unties the end; a connector of one
        // segment has both. Part 0 of a later segment, or no segment (part -1), leads to
        // MoveGroup.
        EditorSegment *segment = hitConnector_->segmentAt(press.position);
        const int part = segment ? segment->partAt(press.position) : -1;
        start.from = press.position;
        given = &press;
        if (segment && part == 0 && segment == hitConnector_->firstSegment()) {
            start.component = hitConnector_;
            startCommand(CommandKind::UntieStart, start, *given);
            return;
        }
        if (segment && part == 2 && segment == hitConnector_->lastSegment()) {
            start.component = hitConnector_;
            startCommand(CommandKind::UntieEnd, start, *given);
            return;
        }
        if (!isSelected(hitConnector_)) start.component = hitConnector_;
    } else if (enclosingNode_) {
        start.component = enclosingNode_;
    } else if (enclosingCoNode_) {
        start.component = enclosingCoNode_;
    } else {
        return;
    }
    startCommand(CommandKind::MoveGroup, start, *given);
}

void EditorArea::motionEvent(MouseMoveEvent &event)
{
    const FPoint previous = lastPointer_;
    lastPointer_ = event.position;
    if (!collection_) return;
    if (currentCommand_ && passEventToCommand(event)) return;
    const bool buttonHeld = event.hasModifier(LeftButtonHeld) || event.hasModifier(MiddleButtonHeld);
    // With a button held the hit of the press stays, so a drag acts on what was pressed even when
    // the pointer has left it.
    if (!buttonHeld) hitTest(event.position, 0, 1);
    if (readOnly_ || !buttonHeld) return;
    // In floating point: a tiny zoom must not overflow the threshold.
    const double scale = zoom();
    // A squared distance, smaller as the zoom grows: 64 at zoom 1 means 8 units, 16 at zoom 2
    // means 4. At zoom 1 a motion of 5 by 6 gives 61 and waits, while 8 by 0 gives 64 and starts
    // the move.
    const double threshold = std::trunc(64.0 / scale / scale);
    const double dx = event.position.x - previous.x;
    const double dy = event.position.y - previous.y;
    if (dx * dx + dy * dy < threshold) {
        // The old position is put back so that slow motion adds up; measured from step to step, it
        // might never reach the threshold.
        lastPointer_ = previous;
        return;
    }
    startMove(event, previous);
    if (currentCommand_) setDragging(1);
}

int EditorArea::preparePopUp()
{
    // A running command refuses the menu, unless it is a text edit.
    if (currentCommand_ && !textEditing_) return 0;
    // An enclosing component is not in hitComponent_, so a menu opened merely inside one clears
    // the selection.
    if (hitComponent_)
        selectOnly(hitComponent_);
    else if (hitSegment_)
        selectOnly(hitSegment_);
    else
        deselectAll();
    return 1;
}

}  // namespace pim
