#pragma once

// The toolkit half of the scripting application: the toolkit's application (Qt, the windows,
// the message loop) that, once made, serves Tcl from Qt's loop and registers the core Tcl
// classes in place of their placeholders.

#include "gui/core/guitoolkit.h"
#include "gui/kernel/msguiapplication.h"

namespace pim {

class TclGuiToolkit : public MsGuiApplication, public GuiToolkit {
public:
    using Registrar = void (*)();

    // extGuiClasses registers the module's classes of the "extGui" group; null for none.
    TclGuiToolkit(const String &name, const char *programName, Registrar extGuiClasses = nullptr);

    void *castTo(const std::type_info &type) override;

    void showSplash(int argc, const char *const *argv) override;
    int run() override;
    void registerGuiClasses() override;
    void registerExtGuiClasses() override;

    // The toolkit alone, without the "extGui" group's classes.
    static std::unique_ptr<GuiToolkit> make(const String &name, const char *programName);

private:
    Registrar extGuiClasses_;
};

}  // namespace pim
