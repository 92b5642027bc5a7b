/*
 * Gives graphics tests a picture whose paint calls can be read back as text, and checks that print
 * the actual value when they fail. A test changes an object, lets damage gather in the picture,
 * then reads calls() or uses repaint() to go on from an empty recording. Manager, device and
 * picture are made afresh for each test, so no damage or recorded call carries over.
 */
#pragma once

// A picture drawing on a recording device, with an idle-task manager so that damage is recorded.
#include "graphics/objects/grpicture.h"
#include "graphics/devices/grrecordingdevice.h"
#include "graphics/events/idletaskmanager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {

// A list's points as values, to compare with an expected vector.
inline std::vector<FPoint> pointsOf(const VtList<FPoint> &list)
{
    std::vector<FPoint> points;
    for (const FPoint *point : list) points.push_back(*point);
    return points;
}

inline std::string describe(const FRectangle &r)
{
    return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + ")";
}

// The argument is copied once, so an expression with side effects runs a single time; the do/while
// makes the macro one statement.
#define EXPECT_RECT(actual, ex, ey, ew, eh)                                                                            \
    do {                                                                                                               \
        FRectangle actual_ = (actual);                                                                                 \
        EXPECT_FLOAT_EQ(actual_.x(), (ex)) << describe(actual_);                                                       \
        EXPECT_FLOAT_EQ(actual_.y(), (ey)) << describe(actual_);                                                       \
        EXPECT_FLOAT_EQ(actual_.width, (ew)) << describe(actual_);                                                     \
        EXPECT_FLOAT_EQ(actual_.height, (eh)) << describe(actual_);                                                    \
    } while (0)

// Coordinates may differ by up to 1e-4, which lets rounded direction arithmetic pass. The message
// adds the other coordinate to the one gtest prints.
#define EXPECT_POINT(actual, px, py)                                                                                   \
    do {                                                                                                               \
        FPoint actual_ = (actual);                                                                                     \
        EXPECT_NEAR(actual_.x, (px), 1e-4) << "y " << actual_.y;                                                       \
        EXPECT_NEAR(actual_.y, (py), 1e-4) << "x " << actual_.x;                                                       \
    } while (0)

class PictureTest : public ::testing::Test {
protected:
    PictureTest()
    {
        picture.setDevice(&device);
        picture.setBackground(Color(255, 255, 255));
        picture.setForeground(Color(0, 0, 0));
    }

    // Runs the idle repaint and forgets what it drew.
    void repaint()
    {
        manager.runTasks();
        device.clear();
    }

    std::string calls() const { return device.describe(); }

    // Members are destroyed in reverse order, so the picture goes first, while the device and
    // manager it points to still exist.
    IdleTaskManager manager;
    GrRecordingDevice device;
    GrPicture picture;
    Pen pen{0, 1, Color(0, 0, 255)};
    Brush brush{0, Color(255, 255, 0)};
};

}  // namespace pim
