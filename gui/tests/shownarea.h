#pragma once

// A drawing area of the test's class, set up, shown and active, without a frame, its client (the
// part that draws, between the scroll bars) exactly the given size. It is a window of its own, or
// a child at the corner of a host window that is already shown and active: showing and
// activating a window takes Qt a wait in its event loop, which a program making many areas (a
// fuzz target) then spends once. The focus policy is a preference of the process, which every
// area made later takes up: the one the area found comes back when it goes, so that a test's
// change of it stays inside the test.

#include "gui/tests/fixtureelements.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace pim {

template <class Area> struct ShownArea {
    explicit ShownArea(int width = 400, int height = 300, QWidget *host = nullptr)
    {
        parent.setWindow(host);
        area = new Area(&parent, "area");
        area->setFrameStyle(QFrame::NoFrame);
        // Sized before it is set up, so that its backing picture is made once, at this size.
        area->resize(width + area->verticalScrollBar()->sizeHint().width(),
                     height + area->horizontalScrollBar()->sizeHint().height());
        area->setUp();
        area->show();
        area->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(area));
        foundFocus = area->focusFollowsPointer();
    }
    ~ShownArea()
    {
        // A test that deleted the area itself leaves it null.
        if (area) area->setPointerFocus(foundFocus);
        delete area;
    }

    FixtureParent parent;
    Area *area;
    int foundFocus = 0;
};

}  // namespace pim
