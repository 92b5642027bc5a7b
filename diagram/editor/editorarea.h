#pragma once

// The window in which one diagram is shown and edited. It owns the display resources that the
// diagram's components draw with (three brushes, two pens, six text styles: changing one here
// shows at the next redraw, nothing is copied), holds the diagram's component collection and its
// kind's rules, remembers the current tool and what lies under the pointer, keeps exactly one
// undoable command and at most one running command, and tells its owner which editor operations
// are possible now.
//
// A kind's area (STDArea, ETDArea, ...) makes the collection and the rules and hands them over
// with adoptDiagram; it calls releaseDiagram first in its destructor, so that the commands go
// before the components they may hold and the collection before the resources it borrows.
//
// Input: every key, button and motion event goes to the running command first; what it leaves
// is hit-tested and turns into a selection, a new command (through the table of makers,
// CommandMakers), a label edit, the double-click hook or the pop-up menu. The diagram's life:
// load (read-only), edit, read another diagram in, save, quit, rename an item it refers to;
// each ends the running command first, drops the undo command and the hit state.
//
// Virtual operations in slot order after MsDrawingArea's: setAreaSelectionColor, setNormalFont,
// setCurrentSymbol, changeName, changed, doubleClicked, possibleOperationsChanged,
// reportPendingErrors, newPropInfo, convert, render, isFoldable, foldRefusedMessage,
// updateEditorComponents.

#include "diagram/editor/edoperations.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/fontcolor.h"
#include "graphics/events/graphicevent.h"
#include "graphics/attributes/pen.h"
#include "gui/drawing/msdrawingarea.h"
#include "gui/kernel/cursorkinds.h"
#include "gui/transfer/mstfrformat.h"

#include <memory>

namespace pim {

class CompCollection;
class CompFact;
class ConfigVersion;
class DiagramCheck;
class EditorCheck;
class EditorCoNode;
class EditorCommand;
class EditorComponent;
class EditorConnector;
class EditorNode;
class EditorSegment;
class FILabel;
class Graph;
class Item;
class PIPropInfo;
class UndoCommand;
struct CommandStart;
struct DisplayResources;
enum class CommandKind;

class EditorArea : public MsDrawingArea {
public:
    // What the last hit test found.
    enum HitKind {
        hitNothing = 0,
        hitNodeKind = 1,
        hitConnectorLine = 2,
        hitConnectedNode = 3,
        hitVertex = 4,
        hitHandle = 5,
        hitLabelKind = 6,
        hitInside = 7,
    };
    // The cursors the area asks for.
    enum Cursor {
        waitCursor = CURSOR_WORK,
        crossCursor = CURSOR_DRAW_AREA,
        readOnlyCursor = CURSOR_RO_DRAW_AREA,
        moveCursor = CURSOR_MOVE,
        nodeCursor = CURSOR_NODE,
        arrowCursor = CURSOR_CONN,
        textCursor = CURSOR_TEXT,
    };

    EditorArea(MsGuiParent *parent, const String &name);
    // The commands, then what releaseDiagram leaves, then the transfer formats.
    ~EditorArea() override;
    void *castTo(const std::type_info &type) override;

    // Appearance; each ends with redrawAll.
    void setAreaForeground(const Color &color) override;
    void setAreaBackground(const Color &color) override;
    virtual void setAreaSelectionColor(const Color &color);
    Color areaSelectionColor() const { return selectionBrush_.color; }
    virtual void setNormalFont(const FontSpec &font);
    const FontSpec &normalFont() const { return normalStyle_.font; }
    void setBoldFont(const FontSpec &font);
    const FontSpec &boldFont() const { return boldStyle_.font; }
    void setAnnotationFont(const FontSpec &font);
    const FontSpec &annotationFont() const { return annotationStyle_.font; }
    // Drawing held while the zoom changes and the diagram lays out again: one paint.
    void setScale(float zoom) override;
    // Focus following the pointer ends the running command.
    void setPointerFocus(int pointer) override;
    void redraw(const FRectangle &area) override;
    void redrawAll();
    // The drawing grows, never shrinks, to hold the world rectangle and a grid step beyond it.
    void growDrawingToHold(const FRectangle &box);

    // The tool: "Select" or a component type of the kind; its fact, null for none.
    virtual void setCurrentSymbol(const String &name);
    const String &currentSymbol() const { return currentSymbol_; }
    const CompFact *currentFact() const { return currentFact_; }
    // The kind of the tool's fact; 0 without one.
    int toolKind() const;

    // The diagram's life: 0 on success, -1 (or the image's answer) with the reasons raised.
    int load(const Graph &graph);
    // Fails and quits also when the load left a message: what it could not read stays unsaved.
    int edit(const Graph &graph);
    int read(const Graph &graph);
    int save();
    int quit();
    virtual int changeName(const Item &item, const String &newName, int useOld, const ConfigVersion &context);
    Graph graph() const;
    // Made on first use by newPropInfo and given to the image; null without a collection.
    PIPropInfo *propInfo();

    // Hooks of the owner (the Tcl classes fire events from them).
    virtual void changed() {}
    virtual void doubleClicked() {}
    virtual void possibleOperationsChanged() {}
    virtual void reportPendingErrors() {}
    virtual PIPropInfo *newPropInfo();
    // The transfer source's conversions: "STRING" is the text selected in the running label
    // edit, else the one selected when the last edit ended (-1 without either); the pictures ask
    // a running command other than a label edit to finish (-1 with 252001 when it cannot).
    int convert(const MsTfrFormat &format, String &text) override;
    // "PICT" as SVG, "PICT16" as PNG (SelectionPicture); other formats as the source renders
    // them.
    int render(const MsTfrFormat &format, const String &text) override;
    virtual int isFoldable(EditorComponent *) { return 0; }
    virtual int foldRefusedMessage() { return 0; }
    virtual void updateEditorComponents(int) {}

    int readOnly() const { return readOnly_; }
    int isChanged() const { return isChanged_; }
    int textEditing() const { return textEditing_; }
    const EdOperations &possibleOperations() const { return possibleOperations_; }
    void markModified();
    void updatePossibleOperations();
    // Asks the running command to finish: 0 to go on, -1 with 252003 (read-only, when refused
    // so) or 252001 (it cannot finish now).
    int endCurrentCommand(int refuseWhenReadOnly, int keepTextEditing);

    void selectAll();
    void deselectAll();
    int selectConnectorsToo() const { return selectConnectorsToo_; }
    void setSelectConnectorsToo(int on) { selectConnectorsToo_ = on; }

    // Operations on the selection: 0, or -1 with the reasons raised.
    int toggleUndo();
    int moveSelection();
    int copySelection();
    int deleteSelection();
    int cutSelection();
    int replaceSelection();
    int center();
    int copyToClipboard();

    // Input.
    void keyEvent(KeyEvent &event) override;
    void buttonEvent(ButtonEvent &event) override;
    void motionEvent(MouseMoveEvent &event) override;
    int preparePopUp() override;
    // Text pasted (x and y -1) or dropped goes to the running command, else into the label under
    // the drop point (focus following the pointer) or under the last pointer position (explicit
    // focus); CR LF arrives as LF. Without a label there the text is ignored.
    void dataArrived(MsTfrFormat &format, const String &text, int dragStartedHere, int x, int y) override;
    // Sets the hit kind, the hit objects and the cursor for the point.
    void hitTest(const FPoint &point, int noLabels, int connectedNodesFirst);
    // 1 when the running command used the event up, 0 when the area goes on with it.
    int passEventToCommand(GraphicEvent &event);

    // The diagram and the rules.
    CompCollection *collection() const { return collection_; }
    void setCollection(CompCollection *collection);
    EditorCheck *editorCheck() const { return editorCheck_; }
    void setEditorCheck(EditorCheck *check) { editorCheck_ = check; }
    // The resources in the collections' order.
    DisplayResources displayResources() const;

    // The commands: set hands over ownership (the old one is deleted), clear deletes. The undo
    // command set is kept: its record after is the diagram as it is now.
    UndoCommand *undoCommand() const { return undoCommand_.get(); }
    void setUndoCommand(std::unique_ptr<UndoCommand> command);
    EditorCommand *currentCommand() const { return currentCommand_.get(); }
    void setCurrentCommand(std::unique_ptr<EditorCommand> command);
    // The command of the maker row becomes the running command and gets the event; false when
    // the row made none.
    bool startCommand(CommandKind kind, const CommandStart &start, GraphicEvent &event);

    // The hit state.
    int hitKind() const { return hitKind_; }
    EditorComponent *hitComponent() const { return hitComponent_; }
    EditorNode *hitNode() const { return hitNode_; }
    EditorConnector *hitConnector() const { return hitConnector_; }
    EditorCoNode *hitCoNode() const { return hitCoNode_; }
    EditorSegment *hitSegment() const { return hitSegment_; }
    FILabel *hitLabel() const { return hitLabel_; }
    EditorComponent *enclosingComponent() const { return enclosingComponent_; }
    EditorNode *enclosingNode() const { return enclosingNode_; }
    EditorCoNode *enclosingCoNode() const { return enclosingCoNode_; }
    void setHitLabel(FILabel *label) { hitLabel_ = label; }
    void setHitComponent(EditorComponent *component) { hitComponent_ = component; }
    // Every hit object and the label under the pointer forgotten.
    void clearHitState();
    // Before a command goes or takes back a part of it, which may delete what it made or hid (the
    // copies given up, an undone drawing, a split given up), the label under the pointer among them: its editing display goes off and the
    // label is forgotten, for the next hit test to find again what lies there. True when a
    // label was forgotten.
    bool forgetHitLabel();
    // The label of the running label edit; null when none runs.
    FILabel *editedLabel() const { return textEditing_ ? editedLabel_ : nullptr; }

    const FPoint &lastPointer() const { return lastPointer_; }
    const ButtonEvent &lastButtonEvent() const { return lastButtonEvent_; }
    const String &lastSelectedText() const { return lastSelectedText_; }

    // The display resources.
    const FontColor &normalStyle() const { return normalStyle_; }
    const FontColor &normalSelectedStyle() const { return normalSelectedStyle_; }
    const Pen &solidPen() const { return solidPen_; }
    const Brush &foregroundBrush() const { return foregroundBrush_; }
    const Brush &backgroundBrush() const { return backgroundBrush_; }
    const Brush &selectionBrush() const { return selectionBrush_; }

protected:
    // Installs the kind's collection and rules (owned from now on), reads Q5_select_conns under
    // the kind's code.
    void adoptDiagram(std::unique_ptr<CompCollection> collection, std::unique_ptr<DiagramCheck> rules,
                      const char *kindCode);
    // Deletes the running command, the undo command, the property information, the collection
    // and the rules, in this order; nothing after the first call.
    void releaseDiagram();

private:
    void endTextEditing();
    // The start every diagram operation shares; false when the command cannot end.
    bool beginDiagramOperation(int refuseWhenReadOnly);
    int failLoad();
    int finishLoad(int readOnly);
    // The parts of the hit test.
    bool hitResizeHandle(const FPoint &point, FILabel *previous);
    // What the walk found the point inside of, so far.
    struct Enclosing {
        EditorComponent *component = nullptr;
        EditorNode *node = nullptr;
        EditorCoNode *coNode = nullptr;
    };
    enum class WalkStep { goOn, stopped, labelHit };
    // The walk in its order (with connected nodes first: those of connected-node types, the
    // others, then every component), over the components that may answer at the point; true
    // when a label ended the hit test.
    bool walkComponents(const FPoint &point, int noLabels, int connectedNodesFirst, FILabel *previous, int &cursor);
    WalkStep walkOne(EditorComponent *component, const FPoint &point, int noLabels, FILabel *previous, int &cursor,
                     Enclosing &inside);
    FILabel *labelOfComponent(EditorComponent *component, const FPoint &point);
    FILabel *segmentLabelAt(const FPoint &point);
    void showEditing(FILabel *label, bool on);
    // The input's parts.
    void leftPress(ButtonEvent &event, int tool, bool editable, int &dragging);
    void generalPress(ButtonEvent &event, int tool, bool editable);
    void startMove(MouseMoveEvent &event, const FPoint &previous);
    bool startLabelEdit(FILabel *label, GraphicEvent *event);
    void toggle(EditorComponent *component);
    void selectOnly(EditorComponent *component);
    bool pressInsideLabel(const FPoint &point) const;
    // The answer of an operation whose command applied at once: it becomes the undo command.
    int applyCommand(CommandKind kind, const CommandStart &start, bool hitTestAfter);

    String currentSymbol_ = "Select";
    int hitKind_ = 0;
    int readOnly_ = 0;
    int isChanged_ = 0;
    int textEditing_ = 0;
    EdOperations possibleOperations_{-1};
    Brush foregroundBrush_;
    Brush backgroundBrush_;
    Brush selectionBrush_;
    Pen solidPen_;
    Pen dashedPen_;
    FontColor normalStyle_;
    FontColor normalSelectedStyle_;
    FontColor boldStyle_;
    FontColor boldSelectedStyle_;
    FontColor annotationStyle_;
    FontColor annotationSelectedStyle_;
    int selectConnectorsToo_ = 0;
    FPoint lastPointer_;
    ButtonEvent lastButtonEvent_;
    String lastSelectedText_;
    EditorSegment *hitSegment_ = nullptr;
    FILabel *hitLabel_ = nullptr;
    EditorCoNode *enclosingCoNode_ = nullptr;
    EditorCoNode *hitCoNode_ = nullptr;
    EditorConnector *hitConnector_ = nullptr;
    EditorNode *enclosingNode_ = nullptr;
    EditorNode *hitNode_ = nullptr;
    EditorComponent *enclosingComponent_ = nullptr;
    EditorComponent *hitComponent_ = nullptr;
    FILabel *editedLabel_ = nullptr;
    CompCollection *collection_ = nullptr;
    std::unique_ptr<UndoCommand> undoCommand_;
    std::unique_ptr<EditorCommand> currentCommand_;
    EditorCheck *editorCheck_ = nullptr;
    const CompFact *currentFact_ = nullptr;
    // What adoptDiagram was given, and the property information newPropInfo made.
    std::unique_ptr<PIPropInfo> ownedPropInfo_;
    std::unique_ptr<CompCollection> ownedCollection_;
    std::unique_ptr<EditorCheck> ownedCheck_;
    MsTfrFormat stringFormat_{"STRING"};
    MsTfrFormat pictureFormat_{"PICT"};
};

}  // namespace pim
