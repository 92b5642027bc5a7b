#pragma once

// The QApplication of a toolkit test program: made once, on the offscreen platform the test
// environment names, and kept until the program ends.

#include <QApplication>

namespace pim {

inline QApplication &testApplication()
{
    static int argc = 1;
    static char name[] = "gui-tests";
    static char *argv[] = {name, nullptr};
    static auto *application = new QApplication(argc, argv);
    return *application;
}

}  // namespace pim
