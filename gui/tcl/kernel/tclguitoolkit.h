#pragma once

// The toolkit half of the scripting application: the toolkit's application (Qt, the windows,
// the message loop) that, once made, serves Tcl from Qt's loop and registers the core Tcl
// classes in place of their placeholders.

#include "gui/core/guitoolkit.h"
#include "gui/kernel/msguiapplication.h"

namespace pim {

class TclGuiToolkit : public MsGuiApplication, public GuiToolkit {
public:
    TclGuiToolkit(const String &name, const char *programName);

    const std::type_info &typeInfo() const override;
    void *castTo(const std::type_info &type) override;

    void showSplash(int argc, const char *const *argv) override;
    int run() override;
    void registerGuiClasses() override;

    static std::unique_ptr<GuiToolkit> make(const String &name, const char *programName);
};

}  // namespace pim
