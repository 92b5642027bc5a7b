#pragma once

// The application of a toolkit test program: made once, on the offscreen platform the test
// environment names, and kept until the program ends.

#include "gui/kernel/msguiapplication.h"

#include <QApplication>

namespace pim {

inline MsGuiApplication &testGuiApplication()
{
    static auto *application = new MsGuiApplication("gui-tests", "gui-tests");
    return *application;
}

inline QApplication &testApplication()
{
    return testGuiApplication().qtApplication();
}

}  // namespace pim
