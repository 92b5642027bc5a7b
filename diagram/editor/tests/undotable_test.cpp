// Every maker row's command on every kind's area, driven by the area's events and operations as
// the user drives them: made, ended kept, undone, redone and undone again, the diagram of each
// state compared with the one before the command or after it; then the command dropped in each
// of those states, which leaves that state's diagram.

#include "diagram/components/framework/editorlabel.h"
#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/areas/ccdarea.h"
#include "diagram/editor/areas/codarea.h"
#include "diagram/editor/areas/dfdarea.h"
#include "diagram/editor/areas/etdarea.h"
#include "diagram/editor/areas/mgdarea.h"
#include "diagram/editor/areas/stdarea.h"
#include "diagram/editor/areas/ucdarea.h"
#include "diagram/editor/tests/connectorfixture.h"
#include "diagram/editor/tests/groupfixture.h"
#include "diagram/editor/tests/savetext.h"
#include "graphics/objects/grnode.h"
#include "graphics/objects/grnodeselection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

// The types a kind's scene is made of; null where the kind has none.
struct KindTypes {
    const char *node;
    const char *connector;
    const char *drawn;  // the connector drawn from the first node to the third, or from the note
    const char *otherNode;  // a replacement's
    const char *otherConnector;
    const char *coNode;  // placed on the first node
    const char *rake;
    bool bends;  // the kind's connectors take bend points
};

// Three nodes of one type, the first two joined by a connector over a bend; a note with a text,
// its line on the first node.
template <class Kind> struct Scene : testing::GroupEdits<Kind> {
    explicit Scene(const KindTypes &types) : testing::GroupEdits<Kind>(700, 500), types(types)
    {
        this->area().setDrawingSize(1000, 800);
        this->area().setGridDelta(0);
        first = this->node(types.node, FPoint(60, 60));
        second = this->node(types.node, FPoint(500, 60));
        third = this->node(types.node, FPoint(300, 320));
        note = this->node("note", FPoint(60, 600));
        // A note's line starts only at a note.
        EditorComponent *from = std::string(types.connector) == "note_conn" ? note : first;
        line = this->connect(types.connector, from, second, centre(from), centre(second));
        if (types.bends) this->bend(line, FPoint(300, 220));
        if (EditorLabel *text = firstLabel(note)) text->setText("remark");
        this->connect("note_conn", note, first, FPoint(100, 600), centre(first));
    }

    static FPoint centre(EditorComponent *node) { return rttiCast<EGraphNode>(node)->boundingBox().center(); }
    // Inside the node just off its left edge, half way down, away from its labels and from what
    // a super state encloses; the middle of a thin one.
    static FPoint inside(EditorComponent *node)
    {
        const FRectangle box = rttiCast<EGraphNode>(node)->boundingBox();
        return box.width < 16 ? box.center() : FPoint(box.x() + 2, box.y() + box.height / 2);
    }
    // Where an untied start goes.
    EditorComponent *newStart() const { return std::string(types.connector) == "note_conn" ? note : third; }
    static EditorLabel *firstLabel(EditorComponent *component)
    {
        const VtList<FILabel> &labels = component->fiComponent()->labels();
        return labels.isEmpty() ? nullptr : dynamic_cast<EditorLabel *>(labels.first());
    }
    void tool(const char *type) { this->area().setCurrentSymbol(type); }
    // The pointer over a line moves the line's label to the segment under it before any command
    // starts (the hit test does so): the diagram before the command is the one after that.
    void hover(const FPoint &at)
    {
        this->move(at);
        before = text();
    }

    // The first node selected, the operation's group dragged to the point and placed there.
    bool placeFirst(int (EditorArea::*operation)(), const FPoint &at)
    {
        first->select();
        (this->area().*operation)();
        this->move(at);
        this->release(at);
        return true;
    }
    // The component given the type by the replace operation; false without a type.
    bool replace(EditorComponent *component, const char *type)
    {
        if (!type) return false;
        component->select();
        tool(type);
        this->area().replaceSelection();
        return true;
    }
    // The line's end at the point pulled loose, dragged away and attached to the node.
    bool untie(const FPoint &end, const FPoint &away, EditorComponent *node)
    {
        tool("Select");
        hover(end);
        this->drag(end, away);
        this->attach(inside(node));
        return true;
    }

    std::string text() { return testing::diagramText(this->collection()) + testing::saveText(this->collection()); }

    KindTypes types;
    std::string before;
    EditorComponent *first;
    EditorComponent *second;
    EditorComponent *third;
    EditorComponent *note;
    EditorConnector *line;
};

// One maker row's command as the user makes it; false when the scene's kind has no use for it.
template <class Kind> using Drive = bool (*)(Scene<Kind> &scene);

template <class Kind> struct Row {
    const char *command;
    Drive<Kind> drive;
};

template <class Kind> const Row<Kind> rows[] = {
    {"InsertNode",
     [](Scene<Kind> &s) {
         s.tool(s.types.node);
         s.click(FPoint(700, 600));
         return true;
     }},
    {"InsertCoNode",
     [](Scene<Kind> &s) {
         if (!s.types.coNode) return false;
         s.tool(s.types.coNode);
         s.click(Scene<Kind>::inside(s.first));
         return true;
     }},
    {"ModifyText",
     [](Scene<Kind> &s) {
         s.tool("Select");
         s.clickInto(Scene<Kind>::firstLabel(s.note));
         s.key(EndKey);
         for (char typed : std::string(" with a longer text that grows the note")) s.key(CharacterKey, typed);
         s.click(FPoint(900, 760));
         return true;
     }},
    {"InsertConnector",
     [](Scene<Kind> &s) {
         s.tool(s.types.drawn);
         s.click(Scene<Kind>::inside(std::string(s.types.drawn) == "note_conn" ? s.note : s.first));
         if (s.types.bends) s.click(FPoint(160, 480));
         s.attach(Scene<Kind>::inside(s.third));
         return true;
     }},
    {"InsertRakeConnector",
     [](Scene<Kind> &s) {
         if (!s.types.rake) return false;
         s.tool(s.types.rake);
         s.click(Scene<Kind>::inside(s.first));
         s.attach(Scene<Kind>::inside(s.third));
         return true;
     }},
    {"MoveGroup", [](Scene<Kind> &s) { return s.placeFirst(&EditorArea::moveSelection, FPoint(240, 500)); }},
    {"CopyGroup", [](Scene<Kind> &s) { return s.placeFirst(&EditorArea::copySelection, FPoint(700, 400)); }},
    {"DeleteGroup",
     [](Scene<Kind> &s) {
         s.first->select();
         s.area().deleteSelection();
         return true;
     }},
    {"InsertVertex",
     [](Scene<Kind> &s) {
         s.tool("Vertex");
         const FPoint at = s.middleOf(s.line);
         s.hover(at);
         s.press(at);
         s.move(at + FPoint(30, 50), LeftButtonHeld);
         s.release(at + FPoint(30, 50));
         return true;
     }},
    {"UntieStart", [](Scene<Kind> &s) { return s.untie(s.nearStart(s.line), FPoint(200, 480), s.newStart()); }},
    {"UntieEnd", [](Scene<Kind> &s) { return s.untie(s.nearEnd(s.line), FPoint(420, 480), s.third); }},
    {"ResizeObject",
     [](Scene<Kind> &s) {
         s.tool("Select");
         s.first->select();
         // The top handle, where no line ends.
         const FPoint handle = rttiCast<EGraphNode>(s.first)->drawing()->selection()->handles()[6]->center();
         s.move(handle);
         s.press(handle);
         s.move(handle - FPoint(0, 30), LeftButtonHeld);
         s.release(handle - FPoint(0, 30));
         return true;
     }},
    {"ReplaceNode", [](Scene<Kind> &s) { return s.replace(s.first, s.types.otherNode); }},
    {"ReplaceConnector", [](Scene<Kind> &s) { return s.replace(s.line, s.types.otherConnector); }},
};

// Made and ended kept: the diagram's texts before and after, or nothing when the row has no use
// in the kind.
template <class Kind> bool makeKept(Scene<Kind> &scene, const Row<Kind> &row, std::string &before, std::string &after)
{
    scene.area().setUndoCommand(nullptr);
    scene.before = scene.text();
    if (!row.drive(scene)) return false;
    before = scene.before;
    EXPECT_NE(scene.area().undoCommand(), nullptr) << "not kept";
    EXPECT_EQ(scene.area().currentCommand(), nullptr) << "still running";
    after = scene.text();
    EXPECT_NE(after, before) << "nothing changed";
    return true;
}

template <class Kind> void expectEveryRowUndoneAndRedoneExactly(const char *kind, const KindTypes &types)
{
    for (const Row<Kind> &row : rows<Kind>) {
        SCOPED_TRACE(std::string(kind) + " " + row.command);
        std::string before, after;
        {
            Scene<Kind> scene(types);
            if (!makeKept(scene, row, before, after)) continue;
            for (int toggle = 1; toggle <= 3; ++toggle) {
                ASSERT_EQ(scene.area().toggleUndo(), 0);
                EXPECT_EQ(scene.text(), toggle % 2 ? before : after) << "after " << toggle << " toggles";
            }
        }
        for (int toggles = 0; toggles <= 3; ++toggles) {
            Scene<Kind> scene(types);
            makeKept(scene, row, before, after);
            for (int i = 0; i < toggles; ++i) scene.area().toggleUndo();
            scene.area().setUndoCommand(nullptr);
            EXPECT_EQ(scene.text(), toggles % 2 ? before : after) << "dropped after " << toggles << " toggles";
        }
    }
}

TEST(UndoTable, EveryMakerRowOfEveryKindUndoesToTheDiagramBeforeAndRedoesToTheOneAfter)
{
    // Super states take regions, which split them; sequence messages run straight between
    // lifelines.
    expectEveryRowUndoneAndRedoneExactly<STDArea>(
        "std", {"super_state", "transition", "transition", "state", nullptr, "state_region", nullptr, true});
    expectEveryRowUndoneAndRedoneExactly<CADArea>("cad", {"cad_class", "association", "association", "cad_container",
                                                          "aggregation", nullptr, "generalization_conn", true});
    expectEveryRowUndoneAndRedoneExactly<DFDArea>(
        "dfd", {"data_proc", "data_flow", "data_flow", "data_store", "update_flow", nullptr, nullptr, true});
    expectEveryRowUndoneAndRedoneExactly<ETDArea>(
        "etd", {"etd_object", "etd_event", "etd_event", "etd_initiator", nullptr, "in_scope_region", nullptr, false});
    expectEveryRowUndoneAndRedoneExactly<CODArea>(
        "cod", {"instance", "link", "link", "cod_actor", "aggr_link", nullptr, nullptr, true});
    expectEveryRowUndoneAndRedoneExactly<MGDArea>(
        "mgd", {"message_def", "note_conn", "note_conn", nullptr, nullptr, nullptr, "message_gen_conn", true});
    expectEveryRowUndoneAndRedoneExactly<UCDArea>(
        "ucd", {"use_case", "use_case_gen", "use_case_gen", nullptr, nullptr, nullptr, nullptr, true});
    expectEveryRowUndoneAndRedoneExactly<CCDArea>(
        "ccd", {"ccd_class", "com_message", "com_message", "ccd_class_ref", nullptr, nullptr, nullptr, true});
}

}  // namespace
}  // namespace pim
