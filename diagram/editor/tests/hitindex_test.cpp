// The hit indexes of an open diagram, which the hover asks instead of every component: after
// each kind of change they still hold every component and segment that answers at a point, in
// the walk's order, and a hover motion looks at as many members at ten times the size.

#include "diagram/components/class/classsymbol.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/hitindex.h"
#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/tests/editorfixture.h"
#include "graphics/attributes/fontspec.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pim {
namespace {

using testing::AreaFixture;

// A null label, a label of another class and a hidden one all count as not answering, so callers
// may pass the result of a lookup unchecked.
bool holdsText(FILabel *label, const FPoint &at)
{
    auto *text = dynamic_cast<EditorLabel *>(label);
    return text && text->isShown() && text->contains(at);
}

// What may end the hover at the point: the component contains it, its inside holds it, or one
// of its labels does.
bool answers(EditorComponent *component, const FPoint &at)
{
    // A hidden component answers nowhere, not even through its labels, so the index is not
    // required to list it.
    if (!component->shown()) return false;
    if (component->contains(at) || component->enclosesPoint(at)) return true;
    for (EditorLabel *text : component->texts())
        if (holdsText(text, at)) return true;
    // The label the component itself picks for the point is asked too, in case it is not among
    // texts().
    return holdsText(component->labelAt(at), at);
}

bool among(const std::vector<HitIndex::Candidate> &candidates, const EditorComponent *member)
{
    for (const HitIndex::Candidate &candidate : candidates)
        if (candidate.member == member) return true;
    return false;
}

::testing::AssertionResult missing(const char *what, const String &type, const FPoint &at)
{
    return ::testing::AssertionFailure() << what << " " << type.text() << " is not answered at " << at.x << ", "
                                         << at.y;
}

// Over a grid of points across the drawing, every component and segment that answers is among
// the index's answers there, which come in the walk's order.
::testing::AssertionResult indexCoversEveryAnswer(CompCollection &collection)
{
    // The margin of 24 takes in points just outside the drawing's components, and the box is
    // computed anew at each call because the changes move its borders.
    FRectangle area = collection.boundingBox();
    area.inflate(24, 24);
    for (float y = area.y(); y <= area.y() + area.height; y += 4)
        for (float x = area.x(); x <= area.x() + area.width; x += 4) {
            const FPoint at(x, y);
            const std::vector<HitIndex::Candidate> components = collection.componentsAt(at);
            // Places must rise strictly, so a component listed twice at one point fails here as
            // well as two in the wrong order.
            for (std::size_t i = 1; i < components.size(); ++i)
                if (components[i - 1].place >= components[i].place) return missing("the order of", "", at);
            // Only places below walkedPlaces() are looked up again. For those, the place stored in
            // the index must still lead to the same component, which a stale place after an
            // insertion or deletion would not.
            for (const HitIndex::Candidate &candidate : components)
                if (candidate.place < collection.walkedPlaces() &&
                    collection.componentAt(candidate.place) != candidate.member)
                    return missing("the place of", candidate.member->type(), at);
            // The walk ends at the first null. The check goes one way: each component that answers
            // must be among the candidates, while candidates that do not answer are allowed, since
            // the index may offer more than it needs to.
            for (int i = 0; EditorComponent *component = collection.componentAt(i); ++i)
                if (answers(component, at) && !among(components, component))
                    return missing("the component", component->type(), at);
            const std::vector<HitIndex::Candidate> &segments = collection.segmentsAt(at);
            // Segments are held to their labels only. A segment whose line passes through the
            // point without a label there is not demanded of the index.
            for (FISegment *record : collection.segments())
                if (EditorSegment *segment = asSegment(record))
                    for (FILabel *label : segment->labels())
                        if (holdsText(label, at) && !among(segments, segment))
                            return missing("the segment label of", segment->connector()->type(), at);
        }
    return ::testing::AssertionSuccess();
}

struct Change {
    const char *what;
    std::function<void()> make;
};

// The changes run one after another on the same diagram, so each starts from what the earlier ones
// left and their order matters. The first check stops the helper if the diagram is not covered as
// built; a later failure is noted and the remaining changes still run.
template <class Kind> void expectEachChangeCovered(AreaFixture<Kind> &fixture, const std::vector<Change> &changes)
{
    ASSERT_TRUE(indexCoversEveryAnswer(fixture.collection())) << "as built";
    for (const Change &change : changes) {
        change.make();
        EXPECT_TRUE(indexCoversEveryAnswer(fixture.collection())) << "after " << change.what;
    }
}

// The hover comes first, then a short motion of (10, 10) with the button held, then the jump to
// the end, so the dragged component passes through an intermediate place before the release.
template <class Kind> void drag(AreaFixture<Kind> &fixture, const FPoint &from, const FPoint &to)
{
    fixture.move(from);
    fixture.press(from);
    fixture.move(from + FPoint(10, 10), LeftButtonHeld);
    fixture.move(to, LeftButtonHeld);
    fixture.release(to);
}

EGraphNode *node(EditorComponent *component)
{
    return rttiCast<EGraphNode>(component);
}

EditorLabel *segmentText(EditorConnector *connector)
{
    return dynamic_cast<EditorLabel *>(connector->segmentLabelAt(FPoint()));
}

TEST(HitIndexTest, EveryChangeToAClassDiagramKeepsEachAnswerInTheIndex)
{
    AreaFixture<CADArea> f(700, 500);
    auto *order = rttiCast<ClassSymbol>(f.node("cad_class", FPoint(60, 60)));
    EditorComponent *line = f.node("cad_class", FPoint(360, 60));
    EditorComponent *note = f.node("note", FPoint(60, 320));
    EditorConnector *holds = f.connect("association", order, line, FPoint(180, 80), FPoint(360, 80));
    EditorSegment *bend = f.bend(holds, FPoint(270, 150));
    segmentText(holds)->setText("holds");
    // Null until the change that inserts a class assigns it. The next change connects the
    // association to it, which works because the lambdas capture by reference and run in list
    // order.
    EditorComponent *added = nullptr;
    expectEachChangeCovered(
        f, {
               {"a class moved", [&] { node(line)->moveTo(FPoint(420, 120)); }},
               {"a class resized", [&] { node(order)->setBox(FRectangle(FPoint(40, 40), 200, 160)); }},
               {"an attribute added",
                [&] {
                    // Setting the text and reporting the edit are two calls: labelEdited tells the
                    // class that its label has changed.
                    order->attributesLabel()->setText("id : int\nname : string\nkind : int");
                    order->labelEdited(order->attributesLabel());
                }},
               {"a character typed into the name",
                [&] {
                    // With the cursor after the fifth character the letter goes on the end of the
                    // name. Unlike the attribute change, nothing calls labelEdited here, so the
                    // index must be right straight after the typing.
                    EditorLabel *name = order->nameLabel();
                    name->setText("Order");
                    name->setCursor(5);
                    name->insertChar('s');
                }},
               {"the association renamed", [&] { segmentText(holds)->setText("is held by a long name"); }},
               {"the bend moved", [&] { bend->setStartPoint(FPoint(270, 260)); }},
               {"a bend inserted", [&] { f.bend(holds, FPoint(320, 40)); }},
               {"the note dragged", [&] { drag(f, FPoint(80, 340), FPoint(200, 380)); }},
               {"the class folded",
                [&] {
                    // Folding works on the selection, which is cleared again so that the changes
                    // after it start with nothing selected.
                    order->select();
                    f.area().changeClassesFoldState(1);
                    f.collection().deselectAll();
                }},
               {"the texts measured in another font", [&] { f.area().setNormalFont(FontSpec("Arial-bold-20-0")); }},
               {"everything deleted",
                [&] {
                    // The change after this one undoes the deletion with toggleUndo, so no other
                    // command may be put between the two.
                    f.area().selectAll();
                    f.area().deleteSelection();
                }},
               {"the deletion undone", [&] { f.area().toggleUndo(); }},
               {"a class inserted", [&] { added = f.node("cad_class", FPoint(420, 320)); }},
               {"the association's end moved to it", [&] { holds->connectTo(added, FPoint(420, 340)); }},
               {"a class deleted for good",
                [&] {
                    // The selection is cleared first so that the note goes alone. Dropping the
                    // undo command ends the chance to bring it back, so no change added after this
                    // one may use note.
                    f.collection().deselectAll();
                    note->select();
                    f.area().deleteSelection();
                    f.area().setUndoCommand(nullptr);
                }},
           });
}

TEST(HitIndexTest, EveryChangeToAStateDiagramKeepsEachAnswerInTheIndex)
{
    AreaFixture<STDArea> f(700, 700);
    EditorComponent *first = f.node("state", FPoint(100, 100));
    EditorComponent *second = f.node("state", FPoint(400, 100));
    EditorConnector *transition = f.connect("transition", first, second, FPoint(220, 120), FPoint(400, 120));
    f.bend(transition, FPoint(300, 200));
    EditorComponent *super = f.node("super_state", FPoint(100, 400));
    // The super state is resized to reach from (80, 380) to (480, 640), so the state moved to
    // (150, 460) starts inside it. The drag then takes hold at (82, 500), two units in from the
    // left side, and shifts by (58, -80). One toggleUndo undoes that and the next redoes it.
    expectEachChangeCovered(
        f, {
               {"the transition labelled", [&] { segmentText(transition)->setText("go / run"); }},
               {"the super state resized", [&] { node(super)->setBox(FRectangle(FPoint(80, 380), 400, 260)); }},
               {"a state moved into it", [&] { node(first)->moveTo(FPoint(150, 460)); }},
               {"the super state dragged by its border", [&] { drag(f, FPoint(82, 500), FPoint(140, 420)); }},
               {"the drag undone", [&] { f.area().toggleUndo(); }},
               {"the drag redone", [&] { f.area().toggleUndo(); }},
               {"the other state dragged", [&] { drag(f, FPoint(420, 110), FPoint(520, 240)); }},
           });
}

TEST(HitIndexTest, EveryChangeToASequenceDiagramKeepsEachAnswerInTheIndex)
{
    AreaFixture<ETDArea> f(700, 500);
    EditorComponent *shop = f.node("etd_object", FPoint(120, 40));
    EditorComponent *bank = f.node("etd_object", FPoint(420, 40));
    // The event's ends are put on the objects' centre lines. Both values are read once: shopX
    // still holds for the drag at the end because no change before it moves the shop, while bankX
    // is out of date once the bank has moved.
    const float shopX = node(shop)->center().x, bankX = node(bank)->center().x;
    f.connect("etd_event", shop, bank, FPoint(shopX, 160), FPoint(bankX, 160));
    EditorComponent *constraint = f.node("etd_timing_constr", FPoint(300, 300));
    EditorLabel *timing = constraint->texts().front();
    expectEachChangeCovered(f, {
                                   {"the constraint given a text",
                                    [&] {
                                        timing->setText("t < 2s");
                                        constraint->labelEdited(timing);
                                    }},
                                   {"a lifeline moved", [&] { node(bank)->moveTo(FPoint(520, 40)); }},
                                   {"the constraint's text emptied",
                                    [&] {
                                        // An emptied label is the opposite case to a growing one:
                                        // the area it answered in changes again and the index has
                                        // to follow.
                                        timing->setText("");
                                        constraint->labelEdited(timing);
                                    }},
                                   {"the shop dragged", [&] { drag(f, FPoint(shopX, 60), FPoint(shopX + 60, 60)); }},
                               });
}

// A grid of states, each tenth joined to its neighbour; the hover visits the same places in
// the first rows.
void stateGrid(AreaFixture<STDArea> &f, int states)
{
    EditorComponent *previous = nullptr;
    for (int i = 0; i < states; ++i) {
        // Twenty states to a row, 160 apart, with rows 100 apart: state 45 stands at (800, 200).
        // More states add rows below and leave the first ones unchanged.
        EditorComponent *state = f.node("state", FPoint(float(i % 20) * 160, float(i / 20) * 100));
        // Joins states 1 and 0, 11 and 10, 21 and 20 and so on. Both ends are in the same row,
        // since the later state is in column 1 or 11.
        if (previous && i % 10 == 1)
            f.connect("transition", previous, state, node(previous)->center(), node(state)->center());
        previous = state;
    }
}

TEST(HitIndexTest, AHoverMotionLooksAtAsManyMembersAtTenTimesTheSize)
{
    const auto lookedAtPerMotion = [](int states) {
        AreaFixture<STDArea> f(800, 600);
        stateGrid(f, states);
        // One motion before the counters are read, so that work done only at the first hover is
        // not counted.
        f.move(FPoint(5, 5));
        const HitIndex &index = f.collection().componentIndex();
        const long asked = index.regionsAsked(), before = index.membersLookedAt();
        int motions = 0;
        // The sweep makes 24 rows of 140 motions, 3360 in all, across the full width of 3200 and
        // the top four rows of states. Both sizes have those rows filled alike.
        for (float y = 0; y < 400; y += 17)
            for (float x = 0; x < 3200; x += 23, ++motions) f.move(FPoint(x, y));
        EXPECT_EQ(index.regionsAsked(), asked) << "a hover changes no region";
        return double(index.membersLookedAt() - before) / motions;
    };
    const double small = lookedAtPerMotion(200), large = lookedAtPerMotion(2000);
    // Without this, a counter that never moved would make the two sizes equal at zero.
    EXPECT_GT(small, 0);
    // Exact equality of doubles is sound here: both averages divide a whole count by the same
    // number of motions.
    EXPECT_EQ(large, small);
}

}  // namespace
}  // namespace pim
