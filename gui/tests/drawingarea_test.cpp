// The drawing area with QTest: its events in world coordinates, the click cases, the pan, zoom
// and scroll-bar numbers, automatic scrolling, cursors, the focus policy and the menu link.

#include "foundation/configuration/q5environment.h"
#include "gui/drawing/msdrawingarea.h"
#include "gui/menus/msdrareapopupmenu.h"
#include "gui/tests/fixtureelements.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

// Stands in for an application's drawing area: the drawing and event hooks only write down what
// reached them, so a test can compare whole event sequences as one string.
class RecordingArea : public MsDrawingArea {
public:
    using MsDrawingArea::MsDrawingArea;
    void redraw(const FRectangle &area) override { redraws.push_back(area); }
    int convert(const MsTfrFormat &, String &text) override { return 0; }
    void buttonEvent(ButtonEvent &event) override { record(event, 0, 0); }
    void motionEvent(MouseMoveEvent &event) override { record(event, 0, 0); }
    void keyEvent(KeyEvent &event) override
    {
        // Recording comes first, then the base class gets the event, so its own key handling still
        // runs under the test.
        record(event, event.keyCode, event.character);
        MsDrawingArea::keyEvent(event);
    }
    void record(const GraphicEvent &event, int code, int character)
    {
        // Each event becomes "kind/modifiers," and kinds from KeyPress up add code and character.
        // Key A gives "10/0/0/97,", while a motion with the left button held is just "9/8,".
        events += std::to_string(event.kind) + "/" + std::to_string(event.modifiers);
        if (event.kind >= KeyPress) events += "/" + std::to_string(code) + "/" + std::to_string(character);
        events += ",";
        lastPosition = event.position;
    }

    std::vector<FRectangle> redraws;
    std::string events;
    FPoint lastPosition;
};

// A shown, active area whose client is 400 x 300 pixels over a drawing of 2000 x 2000.
struct AreaFixture {
    AreaFixture()
    {
        area = new RecordingArea(&parent, "area");
        area->setFrameStyle(QFrame::NoFrame);
        area->setUp();
        // The scroll bars take their room from the widget, so their size hints are added to leave
        // a viewport of exactly 400 x 300. The frame is switched off above for the same reason,
        // and the expected numbers in the tests rest on this size.
        area->resize(400 + area->verticalScrollBar()->sizeHint().width(),
                     300 + area->horizontalScrollBar()->sizeHint().height());
        area->show();
        area->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(area));
        area->setDrawingSize(2000, 2000);
        // Pending painting is done now and then forgotten, so that a test finds only the redraws
        // it caused itself.
        area->updateNow();
        area->redraws.clear();
    }
    // The area goes in the destructor's body, before the members are destroyed, so the parent it
    // was made with is still alive at that moment.
    ~AreaFixture() { delete area; }

    FixtureParent parent;
    RecordingArea *area;
};

TEST(MsDrawingArea, PanZoomAndScrollBarNumbers)
{
    AreaFixture f;
    ASSERT_EQ(f.area->viewport()->size(), QSize(400, 300));
    EXPECT_EQ(f.area->visibleWidth(), 400);
    // The origin is rounded to the nearest pixel and not truncated: 10.4 gives 10 and -0.6 gives
    // -1. Setting the pan alone accepts a place outside the drawing; updateScrollBars is what
    // brings it back to 0.
    f.area->setPanX(10.4f);
    EXPECT_EQ(f.area->originX(), 10);
    f.area->setPanX(-0.6f);
    EXPECT_EQ(f.area->originX(), -1);
    f.area->updateScrollBars();
    EXPECT_EQ(f.area->originX(), 0);
    QScrollBar *bar = f.area->horizontalScrollBar();
    EXPECT_EQ(bar->maximum(), 2000 - 400);
    // The page is one more than the visible pixels, 400 + 1. With a drawing of 100 pixels, at the
    // end of this test, it is 100 + 1, so the smaller of window and drawing counts.
    EXPECT_EQ(bar->pageStep(), 401);
    EXPECT_EQ(bar->singleStep(), 32);

    // A pan by one pixel less than the width redraws the uncovered strip only; a full one all.
    f.area->redraws.clear();
    // From origin 0 the window showed 0 to 399, and now it shows 399 to 798. Only column 399 can
    // be kept, so the strip starts at 400 and is 399 wide.
    f.area->setPanX(399);
    ASSERT_EQ(f.area->redraws.size(), 1u);
    EXPECT_EQ(f.area->redraws[0], FRectangle(FPoint(400, 0), 399, 300));
    f.area->redraws.clear();
    // This moves by 400, the whole width, so nothing on screen can be kept and the full 400 x 300
    // is redrawn from 799.
    f.area->setPanX(799);
    ASSERT_EQ(f.area->redraws.size(), 1u);
    EXPECT_EQ(f.area->redraws[0], FRectangle(FPoint(799, 0), 400, 300));

    // A line step at the end of the range stays at maximum - page + 1.
    bar->setValue(bar->maximum());
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar->value(), 1600);
    EXPECT_EQ(f.area->originX(), 1600);

    // Zooming keeps the world point at the centre; a zero zoom is refused.
    f.area->setPanX(0);
    f.area->updateScrollBars();
    // The centre is world point (200, 150). At zoom 2 the window covers 200 x 150 world units, so
    // its corner is at world (100, 75). The origin counts zoomed pixels, which makes it (200,
    // 150).
    f.area->setScale(2);
    EXPECT_EQ(f.area->originX(), 200);
    EXPECT_EQ(f.area->originY(), 150);
    f.area->setScale(0);
    EXPECT_EQ(f.area->zoom(), 2);

    // A drawing narrower than the window pulls the origin back to 0.
    f.area->setScale(1);
    f.area->setDrawingSize(100, 100);
    EXPECT_EQ(f.area->originX(), 0);
    EXPECT_EQ(bar->maximum(), 0);
    EXPECT_EQ(bar->pageStep(), 101);
}

TEST(MsDrawingArea, PageKeysScrollAndEventsFollowTheTables)
{
    AreaFixture f;
    // Shift, Ctrl and Alt appear as 1, 2 and 4 in the second number. Left and Delete also report
    // their release as kind 11, the other recorded keys only the press, and F5 gives no event.
    struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *events;
    } keys[] = {
        {Qt::Key_A, Qt::NoModifier, "10/0/0/97,"},
        {Qt::Key_M, Qt::ControlModifier, "10/2/6/0,"},
        {Qt::Key_Tab, Qt::NoModifier, "10/0/9/0,"},
        {Qt::Key_Escape, Qt::NoModifier, "10/0/8/0,"},
        {Qt::Key_Backspace, Qt::ShiftModifier, "10/1/4/0,"},
        {Qt::Key_Left, Qt::AltModifier, "10/4/10/0,11/4/10/0,"},
        {Qt::Key_Delete, Qt::NoModifier, "10/0/5/0,11/0/5/0,"},
        {Qt::Key_F5, Qt::NoModifier, ""},
    };
    for (auto &k : keys) {
        f.area->events.clear();
        QTest::keyClick(f.area, k.key, k.modifiers);
        EXPECT_EQ(f.area->events, k.events) << k.key;
    }
    // A page is nine tenths of the window: 360 of 400 pixels across with Ctrl, 270 of 300 down
    // without it.
    QTest::keyClick(f.area, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(f.area->originX(), 360);
    EXPECT_EQ(f.area->originY(), 0);
    QTest::keyClick(f.area, Qt::Key_PageDown);
    EXPECT_EQ(f.area->originY(), 270);
    QTest::keyClick(f.area, Qt::Key_PageUp);
    EXPECT_EQ(f.area->originY(), 0);

    // Buttons and motion in world coordinates at origin (100, 0) and zoom 2.
    f.area->setScale(2);
    f.area->setPanX(100);
    f.area->setPanY(0);
    QWidget *view = f.area->viewport();
    f.area->events.clear();
    QTest::mousePress(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 20));
    // World position is origin plus pixel, divided by the zoom: (100 + 10) / 2 = 55 and (0 + 20) /
    // 2 = 10.
    EXPECT_EQ(f.area->lastPosition, FPoint(55, 10));
    QTest::mouseMove(view, QPoint(12, 20));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(12, 20));
    QTest::mousePress(view, Qt::RightButton, Qt::ControlModifier, QPoint(1, 1));
    QTest::mouseRelease(view, Qt::RightButton, Qt::ControlModifier, QPoint(1, 1));
    QTest::mouseDClick(view, Qt::MiddleButton, Qt::NoModifier, QPoint(1, 1));
    QTest::mouseRelease(view, Qt::MiddleButton, Qt::NoModifier, QPoint(1, 1));
    // Held buttons add to the modifiers: 8 left, 16 middle, 32 right. The first press is 8 + 1 for
    // Shift and the right one 32 + 2 for Ctrl. A release no longer counts its own button, hence
    // "1/0" and "7/2".
    EXPECT_EQ(f.area->events, "0/9,9/8,1/0,6/34,7/2,5/16,4/0,");
}

TEST(MsDrawingArea, ClickCases)
{
    AreaFixture f;
    QWidget *view = f.area->viewport();
    // Focused: press and release.
    f.area->setFocus();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(f.area->events, "0/8,1/0,");
    // Unfocused in an active window: it takes the focus and gives both.
    f.area->clearFocus();
    f.area->events.clear();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(f.area->hasFocus());
    EXPECT_EQ(f.area->events, "0/8,1/0,");
    // The click that activates the window gives nothing; a move with the button reports none.
    QWidget other;
    other.show();
    other.activateWindow();
    // The other window must really be active before the press, or this would only repeat the
    // unfocused case above.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    f.area->events.clear();
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The event is built by hand so that it states the left button as held. The result is still
    // "9/0," and not "9/8,", because the area never took the press.
    QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), view->mapToGlobal(QPointF(6, 6)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    EXPECT_EQ(f.area->events, "9/0,");
}

TEST(MsDrawingArea, DragsOutsideScrollByTheGridUntilTheyEnd)
{
    AreaFixture f;
    f.area->setPanX(100);
    f.area->setDragging(1);
    QWidget *view = f.area->viewport();
    // Sends the move straight to the viewport, which allows positions outside it, as in a drag
    // that has left the window.
    auto moveTo = [&](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
    };
    moveTo(QPoint(-5, 10));
    EXPECT_TRUE(f.area->autoScrollRunning());
    EXPECT_EQ(f.area->autoScrolled(), 1);
    // autoScrollStep takes no position, so the real cursor is put where the drag is.
    QCursor::setPos(view->mapToGlobal(QPoint(-5, 10)));
    f.area->autoScrollStep();
    // One step moves 37 pixels, which equals the line step of 32 plus the 5 pixels the pointer is
    // outside. At that rate the next steps lead to 26 and then below 0, where the origin stops.
    EXPECT_EQ(f.area->originX(), 63);
    f.area->autoScrollStep();
    f.area->autoScrollStep();
    f.area->autoScrollStep();
    EXPECT_EQ(f.area->originX(), 0);
    moveTo(QPoint(5, 10));
    EXPECT_FALSE(f.area->autoScrollRunning());
    // 500 lies beyond the right edge at 400; ending the drag must stop the scrolling although the
    // pointer is still outside.
    moveTo(QPoint(500, 10));
    f.area->setDragging(0);
    EXPECT_FALSE(f.area->autoScrollRunning());
    EXPECT_EQ(f.area->autoScrolled(), 0);
    EXPECT_EQ(f.area->dragging(), 0);
}

TEST(MsDrawingArea, SettingsBeforeSetUpCursorsPolicyColoursAndMenuLinks)
{
    FixtureParent parent;
    // The variable is read when an area is made, and its case matters: "Pointer" does not switch
    // pointer focus on, "pointer" does.
    Q5Environment::current()->set("Q5_keyboardfocuspolicy", "Pointer", Q5Var::PW);
    {
        RecordingArea capital(&parent, "capital");
        EXPECT_EQ(capital.focusFollowsPointer(), 0);
    }
    Q5Environment::current()->set("Q5_keyboardfocuspolicy", "pointer", Q5Var::PW);
    RecordingArea area(&parent, "area");
    EXPECT_EQ(area.focusFollowsPointer(), 1);
    Q5Environment::current()->set("Q5_keyboardfocuspolicy", "other", Q5Var::PW);
    // The area already follows the pointer, and setting 1 again leaves the variable at "other".
    // Only the change to 0 writes "explicit".
    area.setPointerFocus(1);
    EXPECT_EQ(Q5Environment::current()->find("Q5_keyboardfocuspolicy")->value(), "other");
    area.setPointerFocus(0);
    EXPECT_EQ(Q5Environment::current()->find("Q5_keyboardfocuspolicy")->value(), "explicit");

    // A kind chosen before setUp is remembered, but the viewport keeps its arrow until setUp
    // applies it. Later, kind 0 leaves the current cursor alone and 7 brings the arrow.
    area.setCursorKind(3);
    EXPECT_EQ(area.cursorKind(), 3);
    EXPECT_EQ(area.viewport()->cursor().shape(), Qt::ArrowCursor);
    area.setUp();
    EXPECT_EQ(area.viewport()->cursor().shape(), Qt::CrossCursor);
    area.setCursorKind(0);
    EXPECT_EQ(area.viewport()->cursor().shape(), Qt::CrossCursor);
    area.setCursorKind(7);
    EXPECT_EQ(area.viewport()->cursor().shape(), Qt::ArrowCursor);

    area.setAreaBackground(Color(10, 20, 30));
    Color back = area.areaBackground();
    EXPECT_EQ(back.red, 10);
    EXPECT_EQ(back.blue, 30);
    EXPECT_FALSE(back.isNamed());
    EXPECT_EQ(area.castTo(typeid(MsTfrSource)), nullptr);
    EXPECT_EQ(area.castTo(typeid(GrWDevice)), nullptr);
    EXPECT_EQ(area.castTo(typeid(MsDlgElement)), static_cast<MsDlgElement *>(&area));

    // An area has one pop-up menu: the second takes the link and the first loses its area.
    // Deleting the second does not bring the first back.
    auto *first = new MsDrAreaPopUpMenu(&area, "first");
    auto *second = new MsDrAreaPopUpMenu(&area, "second");
    EXPECT_EQ(first->area(), nullptr);
    EXPECT_EQ(area.popUpMenu(), second);
    delete second;
    EXPECT_EQ(area.popUpMenu(), nullptr);
    // With no menu linked, a command must simply come to nothing.
    area.menuCommand(28000);
    delete first;
    // Here the menu outlives its area, which must clear the link on its way out so that the menu
    // can still be deleted.
    MsDrAreaPopUpMenu *kept;
    {
        RecordingArea gone(&parent, "gone");
        kept = new MsDrAreaPopUpMenu(&gone, "kept");
    }
    EXPECT_EQ(kept->area(), nullptr);
    delete kept;
}

}  // namespace
}  // namespace pim
