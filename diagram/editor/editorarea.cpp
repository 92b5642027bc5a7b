/*
 * Hosts one diagram in a drawing area and runs the commands that edit it. At most one command is
 * current and receives the events; when it ends it is either dropped or becomes the single undo
 * command, replacing the one before. Operations on the whole diagram first end the current command
 * and drop the undo command, then work on the collection. Changes of selection, command or
 * modified state lead to updatePossibleOperations, which tells listeners what the user may do now.
 * The area also owns the pens, brushes and text styles that the collection draws with.
 */
#include "diagram/editor/editorarea.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/knowledge/checks/diagramcheck.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorconode.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/editornode.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/editor/centerdiagram.h"
#include "diagram/editor/commandmakers.h"
#include "diagram/editor/editorcommand.h"
#include "diagram/editor/editorcheck.h"
#include "diagram/editor/editormessages.h"
#include "diagram/editor/editorsettings.h"
#include "diagram/image/properties/pipropinfo.h"
#include "foundation/messages/exceptionhandler.h"

#include <algorithm>

namespace pim {

namespace {

Color editorColor(const char *name)
{
    return Color(editorSetting(name, "ude"));
}

FontSpec editorFont(const char *name)
{
    return FontSpec(editorSetting(name, "ude"));
}

// Gives -1 so that a caller can raise the message and return its failure in one statement.
int raiseFailure(int severity, int number)
{
    ExceptionHandler::current()->raise(severity, number);
    return -1;
}

}  // namespace

EditorArea::EditorArea(MsGuiParent *parent, const String &name) : MsDrawingArea(parent, name)
{
    const Color foreground = editorColor("Q5_fg");
    const Color background = editorColor("Q5_bg");
    const Color selection = editorColor("Q5_sel_color");
    foregroundBrush_ = Brush(0, foreground);
    backgroundBrush_ = Brush(0, background);
    selectionBrush_ = Brush(0, selection);
    solidPen_ = Pen(0, 0, foreground);
    dashedPen_ = Pen(1, 0, foreground);
    const FontSpec normal = editorFont("Q5_font");
    const FontSpec bold = editorFont("Q5_font_bold");
    const FontSpec annotation = editorFont("Q5_font_annotation");
    normalStyle_ = FontColor(normal, foreground, background);
    normalSelectedStyle_ = FontColor(normal, selection, background);
    boldStyle_ = FontColor(bold, foreground, background);
    boldSelectedStyle_ = FontColor(bold, selection, background);
    annotationStyle_ = FontColor(annotation, foreground, background);
    annotationSelectedStyle_ = FontColor(annotation, selection, background);
    setScale(initialZoom("ude"));
    setGridDelta(int(std::atol(editorSetting("Q5_grid_delta", "").text())));
    // The base versions are called directly: the brushes, pens and styles above already carry
    // these colours, so the overrides' recolouring and redraw are not needed.
    MsDrawingArea::setAreaForeground(foreground);
    MsDrawingArea::setAreaBackground(background);
    // The formats are registered by address and are members of this area, so the destructor has to
    // take them out again before they are destroyed.
    MsTfrSource::addFormat(&stringFormat_);
    MsTfrSource::addFormat(&pictureFormat_);
}

EditorArea::~EditorArea()
{
    releaseDiagram();
    MsTfrSource::removeFormat(&stringFormat_);
    MsTfrSource::removeFormat(&pictureFormat_);
}

void *EditorArea::castTo(const std::type_info &type)
{
    return castToSelfOr<EditorArea, MsDrawingArea>(this, type);
}

// --- the diagram and its rules ---

void EditorArea::adoptDiagram(std::unique_ptr<CompCollection> collection, std::unique_ptr<DiagramCheck> rules,
                              const char *kindCode)
{
    ownedCollection_ = std::move(collection);
    setCollection(ownedCollection_.get());
    selectConnectorsToo_ = int(std::atol(editorSetting("Q5_select_conns", kindCode).text()));
    ownedCheck_ = std::make_unique<EditorCheck>(std::move(rules));
    setEditorCheck(ownedCheck_.get());
}

// Commands go before the collection because they refer to its components. What has been released
// is null afterwards, so a second call, as from the base destructor after a derived one, does
// nothing more.
void EditorArea::releaseDiagram()
{
    // The older command goes first, as when the running one ends kept: the running one may have
    // taken over records the undo command still holds (a join deleting the flow a split hid
    // segments of).
    undoCommand_.reset();
    currentCommand_.reset();
    textEditing_ = 0;
    clearHitState();
    ownedPropInfo_.reset();
    // Another collection may have been set in place of the owned one; that one stays connected and
    // only the owned one is destroyed.
    if (ownedCollection_ && collection_ == ownedCollection_.get()) setCollection(nullptr);
    ownedCollection_.reset();
    if (ownedCheck_ && editorCheck_ == ownedCheck_.get()) editorCheck_ = nullptr;
    ownedCheck_.reset();
}

// The old collection loses its device before the new one gets this area, so no collection that was
// replaced goes on drawing here. Null just disconnects.
void EditorArea::setCollection(CompCollection *collection)
{
    if (collection_) collection_->setDevice(nullptr);
    collection_ = collection;
    if (!collection_) return;
    collection_->setDevice(this);
    collection_->setForeground(areaForeground());
    collection_->setBackground(areaBackground());
}

// Hands out pointers to this area's members, not copies. A later change of colour or font
// therefore reaches everyone holding them without being passed on, and the area must outlive those
// holders.
DisplayResources EditorArea::displayResources() const
{
    DisplayResources resources;
    const FontColor *styles[6] = {&normalStyle_,       &normalSelectedStyle_, &boldStyle_,
                                  &boldSelectedStyle_, &annotationStyle_,     &annotationSelectedStyle_};
    for (int i = 0; i < 6; ++i) resources.textStyles[i] = styles[i];
    resources.brushes[0] = &foregroundBrush_;
    resources.brushes[1] = &backgroundBrush_;
    resources.brushes[2] = &selectionBrush_;
    resources.pens[0] = &solidPen_;
    resources.pens[1] = &dashedPen_;
    return resources;
}

// --- appearance ---

void EditorArea::setAreaForeground(const Color &color)
{
    MsDrawingArea::setAreaForeground(color);
    if (collection_) collection_->setForeground(color);
    // The three selected styles are left out here: their foreground is the selection colour, which
    // setAreaSelectionColor changes.
    normalStyle_.foreground = boldStyle_.foreground = annotationStyle_.foreground = color;
    solidPen_.color = dashedPen_.color = foregroundBrush_.color = color;
    redrawAll();
}

void EditorArea::setAreaBackground(const Color &color)
{
    MsDrawingArea::setAreaBackground(color);
    if (collection_) collection_->setBackground(color);
    for (FontColor *style : {&normalStyle_, &normalSelectedStyle_, &boldStyle_, &boldSelectedStyle_, &annotationStyle_,
                             &annotationSelectedStyle_})
        style->background = color;
    backgroundBrush_.color = color;
    redrawAll();
}

void EditorArea::setAreaSelectionColor(const Color &color)
{
    selectionBrush_.color = color;
    normalSelectedStyle_.foreground = boldSelectedStyle_.foreground = annotationSelectedStyle_.foreground = color;
    redrawAll();
}

void EditorArea::setNormalFont(const FontSpec &font)
{
    // The plain and the selected style share one font, so selecting a text changes its colour but
    // not its size. A new font does change text sizes, hence the layout before the redraw; the
    // colour setters need only the redraw.
    normalStyle_.font = normalSelectedStyle_.font = font;
    if (collection_) collection_->layoutAll();
    redrawAll();
}

void EditorArea::setBoldFont(const FontSpec &font)
{
    boldStyle_.font = boldSelectedStyle_.font = font;
    if (collection_) collection_->layoutAll();
    redrawAll();
}

void EditorArea::setAnnotationFont(const FontSpec &font)
{
    annotationStyle_.font = annotationSelectedStyle_.font = font;
    if (collection_) collection_->layoutAll();
    redrawAll();
}

void EditorArea::setScale(float zoom)
{
    // Drawing waits until zoom and layout agree again, so nothing is painted at the new scale with
    // the old layout; one redraw follows.
    suspendDrawing();
    MsDrawingArea::setScale(zoom);
    if (collection_) collection_->layoutAll();
    resumeDrawing();
    redrawAll();
}

void EditorArea::setPointerFocus(int pointer)
{
    if (pointer == focusFollowsPointer()) return;
    MsDrawingArea::setPointerFocus(pointer);
    // Only the switch to focus following the pointer ends the running command; switching back
    // leaves it alone.
    if (pointer) endCurrentCommand(0, 0);
}

void EditorArea::redraw(const FRectangle &area)
{
    if (collection_ && !isSuspended()) collection_->draw(area);
}

void EditorArea::redrawAll()
{
    redrawVisible();
}

// The drawing only ever grows, and leaves one grid step free beyond the box. With a width of 800
// and a grid of 10, a box at x 790 that is 50 wide gives 850; a box ending at 700 changes nothing.
void EditorArea::growDrawingToHold(const FRectangle &box)
{
    const float step = float(gridDelta());
    const float width = std::max(drawingWidth(), box.x() + box.width + step);
    const float height = std::max(drawingHeight(), box.y() + box.height + step);
    if (width != drawingWidth() || height != drawingHeight()) setDrawingSize(width, height);
}

// --- the tool ---

void EditorArea::setCurrentSymbol(const String &name)
{
    currentSymbol_ = name;
    // A name without a fact leaves null here, and toolKind then answers 0.
    currentFact_ = CompKnowledgeDB::findCompFact(name);
}

int EditorArea::toolKind() const
{
    return currentFact_ ? currentFact_->kind : 0;
}

// --- the diagram's life ---

bool EditorArea::beginDiagramOperation(int refuseWhenReadOnly)
{
    // A command that refuses to end, or a read-only diagram where that matters, stops the
    // operation before anything is changed. After this point the undo command is gone, even if the
    // operation itself fails later, since its records refer to components that the operation may
    // replace or commit.
    if (endCurrentCommand(refuseWhenReadOnly, 0) != 0) return false;
    setCursorKind(waitCursor);
    undoCommand_.reset();
    return true;
}

// The possible operations are updated here as well because quit leaves that out while messages are
// pending, which is the usual case after a failed load.
int EditorArea::failLoad()
{
    quit();
    updatePossibleOperations();
    return -1;
}

int EditorArea::finishLoad(int readOnly)
{
    redrawAll();
    collection_->prepareAll();
    // Both flags are set before the operations are updated, since saving, checking and opening
    // depend on them.
    readOnly_ = readOnly;
    isChanged_ = 0;
    CenterDiagram(this).center(0);
    updatePossibleOperations();
    hitTest(lastPointer_, 0, 1);
    return 0;
}

int EditorArea::load(const Graph &graph)
{
    if (!collection_ || !beginDiagramOperation(0)) return -1;
    clearHitState();
    // Called for its effect: it makes the property info and gives it to the collection before the
    // components are loaded.
    propInfo();
    if (collection_->load(graph) != 0) return failLoad();
    return finishLoad(1);
}

int EditorArea::edit(const Graph &graph)
{
    if (!collection_ || !beginDiagramOperation(0)) return -1;
    clearHitState();
    propInfo();
    // A diagram the image could not read whole (a part of a type no kind knows, an end whose
    // state does not arrive) is not opened for editing: its save would rewrite what it lacks.
    const MessageMark mark;
    if (collection_->edit(graph) != 0 || mark.raised()) return failLoad();
    return finishLoad(0);
}

// Unlike load and edit, a failure here does not empty the diagram: the collection stays open. A
// success counts as a change, since what was read has not been saved in this diagram.
int EditorArea::read(const Graph &graph)
{
    if (!collection_ || !beginDiagramOperation(1)) return -1;
    clearHitState();
    collection_->commitAll();
    if (collection_->read(graph) != 0) {
        hitTest(lastPointer_, 0, 1);
        return -1;
    }
    collection_->prepareAll();
    markModified();
    center();
    updatePossibleOperations();
    hitTest(lastPointer_, 0, 1);
    return 0;
}

int EditorArea::save()
{
    if (!collection_ || !beginDiagramOperation(1)) return -1;
    collection_->commitAll();
    const int result = collection_->save();
    // A failed save leaves the modified mark set, so the diagram still counts as unsaved.
    if (result == 0) {
        isChanged_ = 0;
        updatePossibleOperations();
    }
    hitTest(lastPointer_, 0, 1);
    return result;
}

int EditorArea::quit()
{
    if (!beginDiagramOperation(0)) return -1;
    clearHitState();
    if (collection_) collection_->clear();
    isChanged_ = 0;
    readOnly_ = 1;
    // No hit test follows; the emptied read-only diagram shows the read-only cursor, not the
    // hourglass of the work just done.
    setCursorKind(readOnlyCursor);
    // With messages pending the update is left to the caller, as failLoad does.
    if (ExceptionHandler::current()->count() == 0) updatePossibleOperations();
    return 0;
}

int EditorArea::changeName(const Item &item, const String &newName, int useOld, const ConfigVersion &context)
{
    // Passes 0, so references are renamed in a read-only diagram too.
    if (!collection_ || !beginDiagramOperation(0)) return -1;
    clearHitState();
    const int result = collection_->renameRefs(item, newName, useOld, context);
    if (result == 0) updatePossibleOperations();
    hitTest(lastPointer_, 0, 1);
    return result == 0 ? 0 : -1;
}

Graph EditorArea::graph() const
{
    return collection_ ? collection_->graph() : Graph();
}

// Made at the first request. A property info that the collection already has is used as it is and
// stays out of this area's ownership.
PIPropInfo *EditorArea::propInfo()
{
    if (!collection_) return nullptr;
    if (!collection_->propInfo()) {
        ownedPropInfo_.reset(newPropInfo());
        collection_->setPropertyInfo(ownedPropInfo_.get());
    }
    return collection_->propInfo();
}

PIPropInfo *EditorArea::newPropInfo()
{
    return new PIPropInfo();
}

// --- state ---

void EditorArea::markModified()
{
    // Only the first change since the last save or load is announced; later ones return here.
    if (isChanged_) return;
    isChanged_ = 1;
    updatePossibleOperations();
    changed();
}

// Derives the whole set from the present state and notifies only when it differs from the last
// one, so it can be called freely after any step. A label edit is a running command too but does
// not count as busy. During a drag, at most undo and diagram remain. With one node selected in an
// editable, unchanged diagram, change, replace and open are among those offered.
void EditorArea::updatePossibleOperations()
{
    EdOperations now;
    const bool busy = currentCommand_ && !textEditing_;
    const bool editable = !busy && !readOnly_;
    int n = 0, c = 0, k = 0, s = 0;
    if (collection_) {
        n = collection_->selectedNodes().count();
        c = collection_->selectedConnectedNodes().count();
        k = collection_->selectedConnectors().count();
        s = collection_->selectedSegments().count();
    }
    // Segments are not counted: a single selected segment allows move and remove, but neither
    // change nor item.
    const int selected = n + c + k;
    GrText *edited = collection_ ? collection_->selectedText() : nullptr;
    const bool textSelected = edited && edited->hasSelection();
    if (undoCommand_ || textEditing_) now |= EdOperations::undo;
    if (!busy && (textSelected || n || c || k)) {
        if (editable) now |= EdOperations::cut;
        now |= EdOperations::copyToClipboard;
    }
    if (editable) {
        if (n + c > 0) now |= EdOperations::copy;
        if (n + c > 0 || s > 0 || k > 0) now |= EdOperations::move | EdOperations::remove;
        if (n > 0 || k > 0) now |= EdOperations::replace;
        now |= EdOperations::center | EdOperations::save | EdOperations::read;
        if (selected == 1) now |= EdOperations::change;
    }
    if (!busy) {
        now |= EdOperations::edit;
        if (selected > 0) now |= EdOperations::item;
        if (selected == 1 && !isChanged_) now |= EdOperations::open;
    }
    if (collection_ && !collection_->graph().isNull()) {
        now |= EdOperations::diagram;
        if (!busy && !isChanged_) now |= EdOperations::check;
    }
    if (textEditing_) now |= EdOperations::pasteFromClipboard;
    if (now == possibleOperations_) return;
    possibleOperations_ = now;
    possibleOperationsChanged();
}

void EditorArea::endTextEditing()
{
    if (textEditing_) {
        textEditing_ = 0;
        GrText *edited = collection_ ? collection_->selectedText() : nullptr;
        // The selected characters are saved before the selection is cleared. An end without a
        // label edit empties the saved text, so it never comes from an older edit.
        lastSelectedText_ = edited ? edited->selectedText() : String();
        if (edited) edited->clearSelection();
    } else {
        lastSelectedText_ = String();
    }
}

// Answers 0 when the caller may go on: nothing was running, the command ended, or a label edit was
// allowed to stay. It answers -1 when the diagram is read-only and that is refused, which is
// tested first and even without a command, or when the command will not end, as a running resize.
int EditorArea::endCurrentCommand(int refuseWhenReadOnly, int keepTextEditing)
{
    if (refuseWhenReadOnly && readOnly_) return raiseFailure(ERROR, editormessages::diagramReadOnly);
    if (keepTextEditing && textEditing_) return 0;
    if (!currentCommand_) return 0;
    const int end = currentCommand_->forceEnd();
    if (end == 0) return raiseFailure(MESSAGE, editormessages::commandCannotEnd);
    const bool labelForgotten = forgetHitLabel();
    // The move leaves currentCommand_ null, so in either branch the area is idle before the
    // operations are updated.
    if (end == EditorCommand::endKeptPassOn)
        setUndoCommand(std::move(currentCommand_));
    else
        currentCommand_.reset();
    endTextEditing();
    setDragging(0);
    // A key typed next with focus following the pointer goes to the label under it.
    if (labelForgotten) hitTest(lastPointer_, 0, 1);
    updatePossibleOperations();
    return 0;
}

void EditorArea::selectAll()
{
    if (!collection_) return;
    collection_->deselectAll();
    // The loop ends at the first null component. Connectors are taken whole or through their inner
    // vertices, by the same setting that the rubber band follows.
    for (int i = 0; EditorComponent *component = collection_->componentAt(i); ++i) {
        if (!component->shown()) continue;
        if (rttiCast<EditorNode>(component) || rttiCast<EditorCoNode>(component))
            component->select();
        else if (selectConnectorsToo_ && rttiCast<EditorConnector>(component))
            component->select();
    }
    if (!selectConnectorsToo_)
        for (FISegment *record : collection_->segments()) {
            auto *segment = dynamic_cast<EditorSegment *>(record);
            if (segment && segment->shown() && segment->previous()) segment->select();
        }
    updatePossibleOperations();
}

void EditorArea::deselectAll()
{
    if (collection_) collection_->deselectAll();
    updatePossibleOperations();
}

// --- commands ---

void EditorArea::setUndoCommand(std::unique_ptr<UndoCommand> command)
{
    // The new command is told that it is kept before the assignment destroys the previous undo
    // command. Null simply empties the place.
    if (command) command->keep();
    undoCommand_ = std::move(command);
}

void EditorArea::setCurrentCommand(std::unique_ptr<EditorCommand> command)
{
    currentCommand_ = std::move(command);
    updatePossibleOperations();
}

// False means that no command was made, and a current one is then left untouched.
bool EditorArea::startCommand(CommandKind kind, const CommandStart &start, GraphicEvent &event)
{
    CommandStart given = start;
    given.area = this;
    std::unique_ptr<EditorCommand> made = CommandMakers::make(kind, given);
    if (!made) return false;
    // A running command takes the operations that need the area idle away until it ends.
    setCurrentCommand(std::move(made));
    // The event that started the command is also its first one: a rubber band gets its press this
    // way and could not begin without it.
    passEventToCommand(event);
    return true;
}

// Needs a current command. 1 means the event is used up, 0 that the caller should still handle it:
// a right press during a label edit is handed back without ending the edit, and the two PassOn
// answers end the command and release the event.
int EditorArea::passEventToCommand(GraphicEvent &event)
{
    if (event.kind == RightButtonPress && textEditing_) return 0;
    const int answer = currentCommand_->handleEvent(event);
    if (answer == EditorCommand::goOn) {
        // Selecting characters in a label edit makes cut and copy possible, and a cleared
        // selection takes them away again.
        if (textEditing_) updatePossibleOperations();
        return 1;
    }
    forgetHitLabel();
    if (answer == EditorCommand::endKept || answer == EditorCommand::endKeptPassOn)
        setUndoCommand(std::move(currentCommand_));
    else
        currentCommand_.reset();
    const FPoint at = event.position;
    endTextEditing();
    // Tested only after the command has gone, so the hit state describes the diagram as the
    // command left it.
    hitTest(at, 0, 1);
    updatePossibleOperations();
    setDragging(0);
    if (answer != EditorCommand::endDeleted) reportEmptyMessage();
    return answer == EditorCommand::endKeptPassOn || answer == EditorCommand::endDroppedPassOn ? 0 : 1;
}

// For commands that do their work while being made: they see no event and go straight to the undo
// place. If none is made, the older undo command stays.
int EditorArea::applyCommand(CommandKind kind, const CommandStart &start, bool hitTestAfter)
{
    CommandStart given = start;
    given.area = this;
    std::unique_ptr<EditorCommand> made = CommandMakers::make(kind, given);
    if (!made) return -1;
    setUndoCommand(std::move(made));
    if (hitTestAfter) hitTest(lastPointer_, 0, 1);
    updatePossibleOperations();
    return 0;
}

// The command stays in place after the toggle, so a second call redoes what the first undid. A
// running command that ends kept becomes the undo command first and is then the one toggled.
int EditorArea::toggleUndo()
{
    if (endCurrentCommand(1, 0) != 0) return -1;
    if (undoCommand_) undoCommand_->toggle();
    hitTest(lastPointer_, 0, 1);
    updatePossibleOperations();
    return 0;
}

int EditorArea::moveSelection()
{
    if (endCurrentCommand(1, 0) != 0) return -1;
    if (!collection_ || (collection_->selectedNodes().isEmpty() && collection_->selectedConnectedNodes().isEmpty() &&
                         collection_->selectedConnectors().isEmpty() && collection_->selectedSegments().isEmpty()))
        return -1;
    CommandStart start;
    start.area = this;
    std::unique_ptr<EditorCommand> made = CommandMakers::make(CommandKind::MoveGroup, start);
    if (!made) return -1;
    setCursorKind(moveCursor);
    // No event is passed on here, unlike in startCommand; the command begins with the next event
    // the area receives.
    setCurrentCommand(std::move(made));
    setDragging(1);
    return 0;
}

int EditorArea::copySelection()
{
    if (endCurrentCommand(1, 0) != 0) return -1;
    CommandStart start;
    start.area = this;
    std::unique_ptr<EditorCommand> made = CommandMakers::make(CommandKind::CopyGroup, start);
    // The selection is not tested here; a maker that answers null gives -1.
    if (!made) return -1;
    setCurrentCommand(std::move(made));
    setDragging(1);
    return 0;
}

int EditorArea::deleteSelection()
{
    GrText *edited = collection_ ? collection_->selectedText() : nullptr;
    // Characters selected in a label edit are deleted instead of components. A Backspace is made
    // up and sent to the running edit, placed at the centre of the text: a box at (10, 20) of 40
    // by 10 gives (30, 25). The edited label is made the hit label first, wherever the pointer is.
    // Without selected characters the edit is ended and the selected components go.
    if (textEditing_ && currentCommand_ && edited && edited->hasSelection()) {
        if (FILabel *owner = editedLabel_) hitLabel_ = owner;
        const FRectangle box = edited->boundingBox();
        KeyEvent backspace(KeyPress, 0, box.origin + FPoint(box.width / 2, box.height / 2), BackspaceKey, 0);
        passEventToCommand(backspace);
        hitTest(lastPointer_, 0, 1);
        updatePossibleOperations();
        return 0;
    }
    if (endCurrentCommand(1, 0) != 0) return -1;
    return applyCommand(CommandKind::DeleteGroup, CommandStart(), true);
}

int EditorArea::cutSelection()
{
    // Copying comes first, so a failed copy deletes nothing.
    if (copyToClipboard() != 0) return -1;
    return deleteSelection();
}

int EditorArea::replaceSelection()
{
    if (endCurrentCommand(1, 0) != 0) return -1;
    // Connected nodes are not counted: one node together with a selected connected node still
    // passes, a node together with a connector does not.
    if (!collection_ || collection_->selectedNodes().count() + collection_->selectedConnectors().count() != 1)
        return raiseFailure(ERROR, editormessages::replaceNeedsOne);
    EditorComponent *node = collection_->selectedNodes().isEmpty() ? nullptr : collection_->selectedNodes().first();
    CommandStart start;
    start.component = node ? node : collection_->selectedConnectors().first();
    // A node whose fact is of the kind RAKE_NODE is replaced by the connector command, although it
    // is found among the nodes. A node without a fact counts as an ordinary one.
    const bool replacesNode = node && !(node->fact() && node->fact()->kind == RAKE_NODE);
    return applyCommand(replacesNode ? CommandKind::ReplaceNode : CommandKind::ReplaceConnector, start, false);
}

int EditorArea::center()
{
    // Passes 0, so a read-only diagram can be centred too; only the argument given to the centring
    // differs there.
    if (endCurrentCommand(0, 0) != 0) return -1;
    CenterDiagram centring(this);
    const int answer = centring.center(readOnly_ ? 0 : 1);
    // The undo command holds where its components lay before the move (boxes, connector ends):
    // undone now, it would put them there, away from the rest of the moved diagram.
    if (centring.movedContents()) {
        undoCommand_.reset();
        updatePossibleOperations();
    }
    return answer;
}

}  // namespace pim
