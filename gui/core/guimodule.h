#pragma once

// Where the toolkit comes from: the program loads it from the module beside itself when a
// script first needs it; programs that link the toolkit (tests, benchmarks) name its maker.

#include "gui/core/guitoolkit.h"

namespace pim {

class GuiModule {
public:
    // The module's file name, in the program's directory.
    static constexpr const char *fileName = "pim-gui.so";
    // The module's one entry: a C function of this name answering the toolkit's maker.
    static constexpr const char *entryName = "pimGuiToolkitMaker";

    static void useLinked(GuiToolkitMaker maker);
    // The toolkit's maker, loading the module on the first call; null, with message 204004
    // raised, when the module cannot be loaded.
    static GuiToolkitMaker maker();
};

}  // namespace pim
