#pragma once

// A drawing area of the test's class, set up, shown and active, without a frame, its client (the
// part that draws, between the scroll bars) exactly the given size.

#include "gui/tests/fixtureelements.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace pim {

template <class Area> struct ShownArea {
    explicit ShownArea(int width = 400, int height = 300)
    {
        area = new Area(&parent, "area");
        area->setFrameStyle(QFrame::NoFrame);
        area->setUp();
        area->resize(width + area->verticalScrollBar()->sizeHint().width(),
                     height + area->horizontalScrollBar()->sizeHint().height());
        area->show();
        area->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(area));
    }
    ~ShownArea() { delete area; }

    FixtureParent parent;
    Area *area;
};

}  // namespace pim
