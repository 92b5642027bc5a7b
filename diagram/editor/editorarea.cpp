#include "diagram/editor/editorarea.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/knowledge/compfact.h"
#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/knowledge/checks/diagramcheck.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorconode.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/editornode.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/editor/commands/centerdiagram.h"
#include "diagram/editor/commands/commandmakers.h"
#include "diagram/editor/commands/editorcommand.h"
#include "diagram/editor/editorcheck.h"
#include "diagram/editor/editormessages.h"
#include "diagram/editor/editorsettings.h"
#include "diagram/editor/selectionpicture.h"
#include "diagram/image/graph/ficonnectednode.h"
#include "diagram/image/properties/pipropinfo.h"
#include "foundation/exceptionhandler.h"
#include "foundation/programtext.h"
#include "repository/content/graph.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

#include <cstdlib>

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

int isSelected(EditorComponent *component)
{
    return component && component->selection() ? 1 : 0;
}

// The sizing cursor of a resize handle: 0 leaves the cursor.
int handleCursor(int handle)
{
    static const int cursors[8] = {15, 13, 14, 16, 11, 12, 9, 10};
    return handle >= 0 && handle < 8 ? cursors[handle] : 0;
}

int raiseFailure(int severity, int number)
{
    ExceptionHandler::current()->raise(severity, number);
    return -1;
}

// Text from other programs is standard UTF-8, in which any byte may come (the bytes of a
// surrogate alone too, which the conversion lets through), and may end its lines with CR LF;
// labels hold the program's form of whole characters and end lines with LF alone. A CR that no
// LF follows is a character of the text and stays.
String labelTextOfArrived(const String &text)
{
    std::string kept(wholeCharactersOfProgramText(programTextOfStandardUtf8(text.view()).view()).view());
    std::size_t written = 0;
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (kept[i] != '\r' || i + 1 == kept.size() || kept[i + 1] != '\n') kept[written++] = kept[i];
    kept.resize(written);
    return String(std::string_view(kept));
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
    MsDrawingArea::setAreaForeground(foreground);
    MsDrawingArea::setAreaBackground(background);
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
    if (ownedCollection_ && collection_ == ownedCollection_.get()) setCollection(nullptr);
    ownedCollection_.reset();
    if (ownedCheck_ && editorCheck_ == ownedCheck_.get()) editorCheck_ = nullptr;
    ownedCheck_.reset();
}

void EditorArea::setCollection(CompCollection *collection)
{
    if (collection_) collection_->setDevice(nullptr);
    collection_ = collection;
    if (!collection_) return;
    collection_->setDevice(this);
    collection_->setForeground(areaForeground());
    collection_->setBackground(areaBackground());
}

DisplayResources EditorArea::displayResources() const
{
    DisplayResources resources;
    const FontColor *styles[6] = {&normalStyle_, &normalSelectedStyle_, &boldStyle_,
                                  &boldSelectedStyle_, &annotationStyle_, &annotationSelectedStyle_};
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
    normalStyle_.foreground = boldStyle_.foreground = annotationStyle_.foreground = color;
    solidPen_.color = dashedPen_.color = foregroundBrush_.color = color;
    redrawAll();
}

void EditorArea::setAreaBackground(const Color &color)
{
    MsDrawingArea::setAreaBackground(color);
    if (collection_) collection_->setBackground(color);
    for (FontColor *style : {&normalStyle_, &normalSelectedStyle_, &boldStyle_, &boldSelectedStyle_,
                             &annotationStyle_, &annotationSelectedStyle_})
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

// --- the tool ---

void EditorArea::setCurrentSymbol(const String &name)
{
    currentSymbol_ = name;
    currentFact_ = CompKnowledgeDB::findCompFact(name);
}

int EditorArea::toolKind() const
{
    return currentFact_ ? currentFact_->kind : 0;
}

// --- the diagram's life ---

bool EditorArea::beginDiagramOperation(int refuseWhenReadOnly)
{
    if (endCurrentCommand(refuseWhenReadOnly, 0) != 0) return false;
    setCursorKind(waitCursor);
    undoCommand_.reset();
    return true;
}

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
    propInfo();
    if (collection_->load(graph) != 0) return failLoad();
    return finishLoad(1);
}

int EditorArea::edit(const Graph &graph)
{
    if (!collection_ || !beginDiagramOperation(0)) return -1;
    clearHitState();
    propInfo();
    if (collection_->edit(graph) != 0) return failLoad();
    return finishLoad(0);
}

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
    if (ExceptionHandler::current()->count() == 0) updatePossibleOperations();
    return 0;
}

int EditorArea::changeName(const Item &item, const String &newName, int useOld, const ConfigVersion &context)
{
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

int EditorArea::convert(const MsTfrFormat &format, String &text)
{
    if (!format.is("STRING")) return endCurrentCommand(0, 1);
    GrText *edited = collection_ ? collection_->selectedText() : nullptr;
    const String selected = edited && edited->hasSelection() ? edited->selectedText() : lastSelectedText_;
    if (selected.isEmpty()) return -1;
    // Other programs read standard UTF-8.
    text = String(std::string_view(standardUtf8OfProgramText(selected.view())));
    return 0;
}

int EditorArea::render(const MsTfrFormat &format, const String &text)
{
    if (!format.is("PICT") && !format.is("PICT16")) return MsTfrSource::render(format, text);
    MsRender *record = rendering();
    if (!record) return 0;
    SelectionPicture picture(this);
    record->data = format.is("PICT") ? picture.svg() : picture.png();
    record->format = format.name();
    record->mimeType = format.offeredType();
    return 1;
}

int EditorArea::copyToClipboard()
{
    // Nothing convertible (no text selected, the picture refused) is a failed copy, so that a
    // cut deletes nothing then.
    std::unique_ptr<MsDataObject> data = createDataObject();
    if (!data || data->renders().empty() || !QGuiApplication::instance()) return -1;
    QGuiApplication::clipboard()->setMimeData(data->makeMimeData());
    return 0;
}

void EditorArea::dataArrived(MsTfrFormat &, const String &text, int, int x, int y)
{
    if (!collection_) return;
    FPoint at = FPoint(float(x), float(y));
    if (x >= 0 && y >= 0) {
        if (focusFollowsPointer()) {
            at = worldPointOfScreen(x, y);
            lastPointer_ = at;
            hitTest(at, 0, 1);
        } else {
            at = lastPointer_;
        }
    }
    DataArrivalEvent arrived(DataArrival, 0, at, labelTextOfArrived(text));
    if (currentCommand_ && passEventToCommand(arrived)) return;
    if (hitLabel_) startLabelEdit(hitLabel_, &arrived);
}

// --- state ---

void EditorArea::markModified()
{
    if (isChanged_) return;
    isChanged_ = 1;
    updatePossibleOperations();
    changed();
}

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
        lastSelectedText_ = edited ? edited->selectedText() : String();
        if (edited) edited->clearSelection();
    } else {
        lastSelectedText_ = String();
    }
}

int EditorArea::endCurrentCommand(int refuseWhenReadOnly, int keepTextEditing)
{
    if (refuseWhenReadOnly && readOnly_) return raiseFailure(ERROR, editormessages::diagramReadOnly);
    if (keepTextEditing && textEditing_) return 0;
    if (!currentCommand_) return 0;
    const int end = currentCommand_->forceEnd();
    if (end == 0) return raiseFailure(MESSAGE, editormessages::commandCannotEnd);
    const bool labelForgotten = forgetHitLabel();
    if (end == EditorCommand::endKeptPassOn)
        undoCommand_ = std::move(currentCommand_);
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
    undoCommand_ = std::move(command);
}

void EditorArea::setCurrentCommand(std::unique_ptr<EditorCommand> command)
{
    currentCommand_ = std::move(command);
    updatePossibleOperations();
}

bool EditorArea::startCommand(CommandKind kind, const CommandStart &start, GraphicEvent &event)
{
    CommandStart given = start;
    given.area = this;
    std::unique_ptr<EditorCommand> made = CommandMakers::make(kind, given);
    if (!made) return false;
    // A running command takes the operations that need the area idle away until it ends.
    setCurrentCommand(std::move(made));
    passEventToCommand(event);
    return true;
}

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
        undoCommand_ = std::move(currentCommand_);
    else
        currentCommand_.reset();
    const FPoint at = event.position;
    endTextEditing();
    hitTest(at, 0, 1);
    updatePossibleOperations();
    setDragging(0);
    if (answer != EditorCommand::endDeleted) reportEmptyMessage();
    return answer == EditorCommand::endKeptPassOn || answer == EditorCommand::endDroppedPassOn ? 0 : 1;
}

int EditorArea::applyCommand(CommandKind kind, const CommandStart &start, bool hitTestAfter)
{
    CommandStart given = start;
    given.area = this;
    std::unique_ptr<EditorCommand> made = CommandMakers::make(kind, given);
    if (!made) return -1;
    undoCommand_ = std::move(made);
    if (hitTestAfter) hitTest(lastPointer_, 0, 1);
    updatePossibleOperations();
    return 0;
}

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
    if (!made) return -1;
    setCurrentCommand(std::move(made));
    setDragging(1);
    return 0;
}

int EditorArea::deleteSelection()
{
    GrText *edited = collection_ ? collection_->selectedText() : nullptr;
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
    if (copyToClipboard() != 0) return -1;
    return deleteSelection();
}

int EditorArea::replaceSelection()
{
    if (endCurrentCommand(1, 0) != 0) return -1;
    if (!collection_ || collection_->selectedNodes().count() + collection_->selectedConnectors().count() != 1)
        return raiseFailure(ERROR, editormessages::replaceNeedsOne);
    EditorComponent *node = collection_->selectedNodes().isEmpty() ? nullptr : collection_->selectedNodes().first();
    CommandStart start;
    start.component = node ? node : collection_->selectedConnectors().first();
    const bool replacesNode = node && !(node->fact() && node->fact()->kind == 2);
    return applyCommand(replacesNode ? CommandKind::ReplaceNode : CommandKind::ReplaceConnector, start, false);
}

int EditorArea::center()
{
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
    if (!textEditing_) editedLabel_ = nullptr;
}

EditorComponent *EditorArea::firstComponent()
{
    componentIndex_ = 0;
    connectedNodeIndex_ = 0;
    walkPhase_ = 2;
    return nextComponent();
}

EditorComponent *EditorArea::nextComponent()
{
    if (!collection_) return nullptr;
    const VtList<FIConnectedNode> &nodes = collection_->connectedNodes();
    while (connectedNodesFirst_ && walkPhase_ > 0) {
        while (connectedNodeIndex_ < nodes.count()) {
            auto *node = dynamic_cast<EditorComponent *>(nodes.at(connectedNodeIndex_++));
            if (!node) continue;
            const CompFact *fact = CompKnowledgeDB::findCompFact(node->type());
            const bool ofConnectedNodeKind = fact && fact->kind == 7;
            if (ofConnectedNodeKind == (walkPhase_ == 2)) return node;
        }
        connectedNodeIndex_ = 0;
        --walkPhase_;
    }
    return collection_->componentAt(componentIndex_++);
}

void EditorArea::showEditing(FILabel *label, bool on)
{
    if (EditorLabel *text = asText(label)) text->setEditing(on);
}

bool EditorArea::forgetHitLabel()
{
    if (!hitLabel_) return false;
    if (focusFollowsPointer()) showEditing(hitLabel_, false);
    hitLabel_ = nullptr;
    return true;
}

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

// The walk over the components; true when a label ended the hit test.
bool EditorArea::walkComponents(const FPoint &point, int noLabels, FILabel *previous, int &cursor)
{
    const bool editable = !readOnly_;
    EditorComponent *enclosingCandidate = nullptr;
    EditorNode *nodeCandidate = nullptr;
    EditorCoNode *coNodeCandidate = nullptr;
    for (EditorComponent *e = firstComponent(); e; e = nextComponent()) {
        if (!e->shown()) continue;
        if (e->contains(point)) {
            hitComponent_ = e;
            if (auto *node = rttiCast<EditorNode>(e)) {
                hitNode_ = node;
                hitKind_ = hitNodeKind;
                cursor = nodeCursor;
                break;
            }
            if (auto *connector = rttiCast<EditorConnector>(e)) {
                if (!connector->fromComponent() || !connector->toComponent()) {
                    hitComponent_ = nullptr;
                    continue;
                }
                hitConnector_ = connector;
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
                break;
            }
            if (auto *coNode = rttiCast<EditorCoNode>(e)) {
                hitCoNode_ = coNode;
                hitKind_ = hitConnectedNode;
                cursor = nodeCursor;
                break;
            }
            hitComponent_ = nullptr;
        } else if (e->enclosesPoint(point)) {
            if (auto *coNode = rttiCast<EditorCoNode>(e)) {
                coNodeCandidate = coNode;
                enclosingCandidate = e;
            } else if (auto *node = rttiCast<EditorNode>(e)) {
                if (!nodeCandidate || nodeCandidate->enclosesNode(node)) {
                    nodeCandidate = node;
                    if (!coNodeCandidate) enclosingCandidate = e;
                }
            }
        }
        if (noLabels || !e->hasLabels()) continue;
        FILabel *label = labelOfComponent(e, point);
        EditorLabel *text = asText(label);
        if (!text || !text->isShown()) continue;
        hitLabel_ = label;
        if (editable && label != previous && focusFollowsPointer()) {
            showEditing(previous, false);
            showEditing(label, true);
        }
        setCursorKind(textCursor);
        hitKind_ = hitLabelKind;
        return true;
    }
    // A vertex keeps its kind inside an enclosing node: press and drag both act on it.
    if (!hitComponent_ && !hitSegment_ && enclosingCandidate) {
        enclosingComponent_ = enclosingCandidate;
        enclosingNode_ = nodeCandidate;
        enclosingCoNode_ = coNodeCandidate;
        hitKind_ = hitInside;
    }
    return false;
}

// Only a shown text: a hidden connector's segments keep their labels in the collection.
FILabel *EditorArea::segmentLabelAt(const FPoint &point)
{
    for (FISegment *record : collection_->segments()) {
        // A deleted flow keeps its records (and their texts) hidden until its deletion is
        // dropped: none of them may be edited.
        EditorSegment *segment = asSegment(record);
        if (!segment || !segment->shown() || !segment->connector() || !segment->connector()->shown()) continue;
        for (FILabel *label : segment->labels())
            if (textHolds(label, point)) return label;
    }
    return nullptr;
}

void EditorArea::hitTest(const FPoint &point, int noLabels, int connectedNodesFirst)
{
    FILabel *previous = hitLabel_;
    clearHitState();
    if (!collection_) {
        setCursorKind(readOnlyCursor);
        return;
    }
    const bool editable = !readOnly_;
    if (!noLabels && editable && hitResizeHandle(point, previous)) return;
    connectedNodesFirst_ = connectedNodesFirst;
    int cursor = 0;
    if (walkComponents(point, noLabels, previous, cursor)) return;
    EditorComponent *considered = hitComponent_ ? hitComponent_ : enclosingComponent_;
    if (considered && !noLabels && considered->hasLabels()) {
        if (hitConnector_ && (focusFollowsPointer() || !textEditing_)) hitConnector_->moveLabelToSegmentAt(point);
        hitLabel_ = considered->labelAt(point);
        if (hitLabel_) {
            if (editable && focusFollowsPointer()) showEditing(hitLabel_, true);
            const bool connectorTool = toolKind() == 4;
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
    currentCommand_ = std::move(made);
    textEditing_ = 1;
    editedLabel_ = label;
    updatePossibleOperations();
    if (event) passEventToCommand(*event);
    return true;
}

void EditorArea::keyEvent(KeyEvent &event)
{
    MsDrawingArea::keyEvent(event);
    lastPointer_ = event.position;
    if (!collection_ || event.kind == KeyRelease) return;
    FILabel *tabLabel = nullptr;
    if (textEditing_ && !focusFollowsPointer() && event.keyCode == TabKey) tabLabel = editedLabel_;
    if (currentCommand_ && passEventToCommand(event)) return;
    if (event.keyCode >= 1 && event.keyCode <= 3) return;
    if (event.keyCode == TabKey) {
        if (!tabLabel) return;
        auto *text = asText(tabLabel);
        EditorComponent *owner = text ? text->editorComponent() : nullptr;
        if (!owner) return;
        hitLabel_ = event.hasModifier(ShiftModifier) ? owner->primaryLabel(tabLabel) : owner->secondaryLabel(tabLabel);
    }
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

void EditorArea::selectOnly(EditorComponent *component)
{
    if (component && !isSelected(component)) {
        collection_->deselectAll();
        component->select();
    }
    updatePossibleOperations();
}

bool EditorArea::pressInsideLabel(const FPoint &point) const
{
    return textHolds(hitLabel_, point);
}

void EditorArea::generalPress(ButtonEvent &event, int tool, bool editable)
{
    const bool control = event.hasModifier(ControlModifier);
    CommandStart start;
    if (editable && tool == 7 && hitCoNode_ && !editorCheck_->canPlaceOn(hitComponent_, currentSymbol_) && !hitNode_) {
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
    if (editable && tool == 7 && editorCheck_->canPlaceOn(hitComponent_, currentSymbol_)) {
        if (startCommand(CommandKind::InsertCoNode, start, event)) return;
    } else if (editable && (tool == 4 || tool == 6 ||
                            (tool == 5 && currentFact_ && hitComponent_->type() == currentFact_->pairedType))) {
        if (startCommand(CommandKind::InsertConnector, start, event)) return;
    } else if (editable && tool == 5) {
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
        startCommand(editable && tool == 1 ? CommandKind::InsertNode : CommandKind::SelectArea, start, event);
        return;
    case hitConnectorLine:
        start.component = hitConnector_;
        if (editable && tool == 8) {
            startCommand(CommandKind::InsertVertex, start, event);
            return;
        }
        if (editable && tool == 7) {
            startCommand(CommandKind::InsertCoNode, start, event);
            return;
        }
        if ((tool == 4 || tool == 5 || tool == 6) && !editorCheck_->canStartAt(hitConnector_, currentSymbol_)) {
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
        if (editable && tool == 6 && startCommand(CommandKind::InsertConnector, start, event)) return;
        if (!(editable && tool == 6)) selectOnly(hitSegment_);
        return;
    case hitHandle:
        if (!editable) return;
        start.component = hitNode_ ? static_cast<EditorComponent *>(hitNode_) : hitCoNode_;
        if (startCommand(CommandKind::ResizeObject, start, event)) dragging = 1;
        return;
    case hitLabelKind:
        collection_->deselectAll();
        updatePossibleOperations();
        return;
    case hitInside:
        start.component = enclosingComponent_;
        if (editable && tool == 7) {
            startCommand(CommandKind::InsertCoNode, start, event);
            return;
        }
        if (editable && tool == 1) {
            startCommand(CommandKind::InsertNode, start, event);
            return;
        }
        if (control) return toggle(enclosingComponent_);
        selectOnly(enclosingComponent_);
        return;
    default:
        generalPress(event, tool, editable);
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
    hitTest(event.position, 0, tool == 4 ? 0 : 1);
    switch (event.kind) {
    case LeftButtonPress:
        leftPress(event, tool, editable, dragging);
        break;
    case LeftButtonRelease:
        if (!currentCommand_ && hitLabel_) {
            const bool connectorFromNode = hitNode_ && (tool == 4 || tool == 5 || tool == 6);
            const bool connectorFromLine =
                hitConnector_ && tool == 4 && editorCheck_->canStartAt(hitConnector_, currentSymbol_);
            if (!connectorFromNode && !connectorFromLine && startLabelEdit(hitLabel_, &event)) dragging = 0;
        }
        break;
    case LeftButtonDoubleClick:
        doubleClicked();
        break;
    case RightButtonPress:
        if (popUpMenu()) {
            QPointer<QAbstractScrollArea> alive(this);
            showPopUpMenu();
            // A command of the menu may have quit or deleted the area.
            if (!alive) return;
            dragging = 0;
        }
        break;
    default:
        break;
    }
    if (event.kind == LeftButtonPress || event.kind == MiddleButtonPress) {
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
    if (!buttonHeld) hitTest(event.position, 0, 1);
    if (readOnly_ || !buttonHeld) return;
    // In floating point: a tiny zoom must not overflow the threshold.
    const double scale = zoom();
    const double threshold = std::trunc(64.0 / scale / scale);
    const double dx = event.position.x - previous.x;
    const double dy = event.position.y - previous.y;
    if (dx * dx + dy * dy < threshold) {
        lastPointer_ = previous;
        return;
    }
    startMove(event, previous);
    if (currentCommand_) setDragging(1);
}

int EditorArea::preparePopUp()
{
    if (currentCommand_ && !textEditing_) return 0;
    if (hitComponent_)
        selectOnly(hitComponent_);
    else if (hitSegment_)
        selectOnly(hitSegment_);
    else
        deselectAll();
    return 1;
}

}  // namespace pim
