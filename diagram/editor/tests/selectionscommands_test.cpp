// The rubber band and the drawing of the selection on another device: what a band selects, with
// Control and with connectors selected whole or by their bends; which connectors a drawn
// selection takes along; the device and the layout given back.

#include "diagram/editor/drawselectioncommand.h"
#include "diagram/editor/commands/selectarea.h"
#include "diagram/editor/tests/editorfixture.h"
#include "graphics/devices/grrecordingdevice.h"
#include "graphics/objects/shapes/grrectangle.h"

#include <gtest/gtest.h>

#include <map>

namespace pim {
namespace {

// Three states in a row, 120 x 60 each, centres at (160, 130), (360, 130) and (560, 130); a
// straight transition from the first to the second, one with a bend at (460, 250) from the
// second to the third.
struct SelectionFixture : testing::AreaFixture<STDArea> {
    SelectionFixture()
    {
        a = node("state", FPoint(100, 100));
        b = node("state", FPoint(300, 100));
        c = node("state", FPoint(500, 100));
        ab = connect("transition", a, b, FPoint(220, 130), FPoint(300, 130));
        bc = connect("transition", b, c, FPoint(360, 160), FPoint(560, 160));
        vertex = bend(bc, FPoint(460, 250));
        collection().deselectAll();
        names = {{a, "a"}, {b, "b"}, {c, "c"}, {ab, "ab"}, {bc, "bc"}, {vertex, "bend"}};
    }
    // The selected components by name, in the collection's lists' order.
    std::string selected()
    {
        std::string text;
        const auto add = [&](EditorComponent *each) { text += (text.empty() ? "" : " ") + names[each]; };
        for (EditorComponent *each : collection().selectedNodes()) add(each);
        for (EditorConnector *each : collection().selectedConnectors()) add(each);
        for (EditorSegment *each : collection().selectedSegments()) add(each);
        return text;
    }
    int band(const FPoint &from, const FPoint &to, int modifiers)
    {
        SelectArea command(&area());
        ButtonEvent press(LeftButtonPress, modifiers, from);
        EXPECT_EQ(command.handleEvent(press), EditorCommand::goOn);
        EXPECT_NE(command.band(), nullptr);
        MouseMoveEvent motion(PointerMotion, modifiers | LeftButtonHeld, to);
        EXPECT_EQ(command.handleEvent(motion), EditorCommand::goOn);
        EXPECT_EQ(command.band()->boundingBox(), FRectangle(from, to));
        ButtonEvent release(LeftButtonRelease, modifiers, to);
        const int answer = command.handleEvent(release);
        EXPECT_EQ(command.band(), nullptr);
        return answer;
    }

    EditorComponent *a, *b, *c;
    EditorConnector *ab, *bc;
    EditorSegment *vertex;
    std::map<EditorComponent *, std::string> names;
};

TEST(SelectAreaTest, TheBandSelectsWhatLiesInsideItsRectangle)
{
    const struct {
        const char *what;
        std::vector<const char *> before;
        FPoint from, to;
        int modifiers;
        int connectorsToo;
        const char *after;
    } bands[] = {
        {"one point on a centre", {"c"}, {160, 130}, {160, 130}, 0, 0, "a"},
        {"one point beside it", {"c"}, {161, 130}, {161, 130}, 0, 0, ""},
        {"two nodes and a straight line", {}, {90, 90}, {430, 200}, 0, 0, "a b"},
        {"drawn backwards", {}, {430, 200}, {90, 90}, 0, 0, "a b"},
        {"with Control", {"a", "c"}, {90, 90}, {430, 200}, ControlModifier, 0, "c b"},
        {"a straight line's middle, segments", {}, {240, 110}, {280, 150}, 0, 0, ""},
        {"a straight line's middle, connectors", {}, {240, 110}, {280, 150}, 0, 1, "ab"},
        {"a bend, segments", {}, {450, 240}, {470, 260}, 0, 0, "bend"},
        {"a bend, connectors", {}, {450, 240}, {470, 260}, 0, 1, ""},
        {"a bend's first segment, connectors", {}, {380, 180}, {440, 230}, 0, 1, "bc"},
    };
    for (const auto &band : bands) {
        SCOPED_TRACE(band.what);
        SelectionFixture fixture;
        fixture.area().setSelectConnectorsToo(band.connectorsToo);
        for (const char *name : band.before)
            for (auto &[component, known] : fixture.names)
                if (known == name) component->select();
        EXPECT_EQ(fixture.band(band.from, band.to, band.modifiers), EditorCommand::endDropped);
        EXPECT_EQ(fixture.selected(), band.after);
    }
}

TEST(SelectAreaTest, APressOnEmptySpaceStartsTheBandAndItsReleaseDropsIt)
{
    SelectionFixture fixture;
    fixture.move(FPoint(60, 60));
    fixture.press(FPoint(60, 60));
    auto *command = dynamic_cast<SelectArea *>(fixture.area().currentCommand());
    ASSERT_NE(command, nullptr);
    ASSERT_NE(command->band(), nullptr);
    EXPECT_TRUE(command->band()->isShown());
    fixture.move(FPoint(640, 200), LeftButtonHeld);
    fixture.release(FPoint(640, 200));
    EXPECT_EQ(fixture.area().currentCommand(), nullptr);
    EXPECT_EQ(fixture.area().undoCommand(), nullptr);
    EXPECT_EQ(fixture.selected(), "a b c");
}

TEST(SelectAreaTest, ABandWithoutAReleaseStaysUntilTheAreaDropsTheCommand)
{
    SelectionFixture fixture;
    fixture.press(FPoint(60, 60));
    fixture.move(FPoint(640, 200), LeftButtonHeld);
    ASSERT_NE(fixture.area().currentCommand(), nullptr);
    EXPECT_EQ(fixture.area().deleteSelection(), -1);  // the band cannot end now
    EXPECT_NE(fixture.area().currentCommand(), nullptr);
}  // the area goes with the command and its band

// Whether a line was drawn with a vertex within 3 pixels of the world point (a connector's start
// or end, a bend: the texts laid out on the recording device move the nodes' borders a little).
bool drewLineThrough(const GrRecordingDevice &device, const FPoint &point)
{
    const GrDevicePoint at = device.devicePoint(point);
    for (const GrRecordedCall &call : device.calls()) {
        if (call.kind != GrRecordedCall::Lines) continue;
        for (const GrDevicePoint &each : call.points)
            if (std::abs(each.x - at.x) <= 3 && std::abs(each.y - at.y) <= 3) return true;
    }
    return false;
}

TEST(DrawSelectionTest, TwoSelectedNodesTakeTheConnectorBetweenThemAndNoneToAnUnselectedNode)
{
    SelectionFixture fixture;
    fixture.a->select();
    fixture.b->select();
    GrRecordingDevice recording;
    EXPECT_EQ(DrawSelectionCommand(&fixture.area()).draw(&recording), 0);
    EXPECT_TRUE(drewLineThrough(recording, FPoint(220, 130))) << recording.describe();
    EXPECT_FALSE(drewLineThrough(recording, FPoint(460, 250)));
    // The picture is the window's again, laid out there, and neither device stays suspended.
    EXPECT_EQ(fixture.collection().device(), &fixture.area());
    EXPECT_EQ(fixture.area().suspendCount(), 0);
    EXPECT_EQ(recording.suspendCount(), 0);
}

TEST(DrawSelectionTest, AChainOfConnectorsEndingOnSegmentsIsReached)
{
    SelectionFixture fixture;
    EditorSegment *onAb = fixture.ab->firstSegment();
    // From the unselected third state: neither line is drawn without it.
    EditorConnector *toLine = fixture.connect("transition", fixture.c, onAb, FPoint(560, 100), FPoint(260, 130));
    EditorConnector *toThat =
        fixture.connect("transition", fixture.a, toLine->firstSegment(), FPoint(160, 100), FPoint(400, 115));
    fixture.a->select();
    fixture.b->select();
    GrRecordingDevice recording;
    DrawSelectionCommand(&fixture.area()).draw(&recording);
    EXPECT_FALSE(drewLineThrough(recording, toLine->endPoint()));
    EXPECT_FALSE(drewLineThrough(recording, toThat->endPoint()));
    fixture.c->select();
    recording.clear();
    DrawSelectionCommand(&fixture.area()).draw(&recording);
    EXPECT_TRUE(drewLineThrough(recording, toLine->endPoint())) << recording.describe();
    EXPECT_TRUE(drewLineThrough(recording, toThat->endPoint()));
    EXPECT_TRUE(drewLineThrough(recording, FPoint(460, 250)));
}

}  // namespace
}  // namespace pim
