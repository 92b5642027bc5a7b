#pragma once

// A main window set up and shown on the test application, for dialogs to go over.

#include "gui/kernel/msmainwindow.h"
#include "gui/tests/testapplication.h"

namespace pim {

struct Shown {
    Shown()
    {
        main.setUp();
        main.show();
    }
    QApplication &application = testApplication();
    MsMainWindow main{"main"};
};

}  // namespace pim
