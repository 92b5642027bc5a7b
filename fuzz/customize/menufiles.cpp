// A "mnu" file read by a menu handler without a window: its entries filed, the winners picked,
// unregistered buttons taking their entries along, the objects' classes looked up (none is made:
// there is no menu bar to hang them on), the tool bar and pop-up lists in menu order. The first
// byte says whether the file is the installation's or the user's, whose entries win.

#include "customize/menus/custbrmenuhandler.h"
#include "customize/modules/modulehandler.h"
#include "customize/tcl/customizationclasses.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5environment.h"
#include "fuzz/foundation/scratchfile.h"
#include "tclobj/interpreter/zltclinterp.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace pim;

namespace {

// A scratch installation and home: the installation's file is fixed, the input replaces one.
struct MenuInstallation {
    MenuInstallation() : root(scratchDirectory() + "/pim-fuzz-menus-" + std::to_string(::getpid()))
    {
        for (const char *folder : {"", "/etc", "/modules", "/home", "/home/dudoz"})
            ::mkdir((root + folder).c_str(), 0700);
        Q5Environment::current()->set("Q5_home", root.c_str(), Q5Var::PW);
        setenv("HOME", (root + "/home").c_str(), 1);
        Tcl_FindExecutable(nullptr);
        interpreter = std::make_unique<ZlTclInterp>();
        registerCustomizationClasses();
        Tcl_Eval(ZlTclGlobs::interp, "proc zelkerror {message} {}");
        modules.load();
    }
    void write(const std::string &file, const char *bytes, std::size_t size) const
    {
        std::ofstream(root + file, std::ios::binary).write(bytes, std::streamsize(size));
    }

    std::string root;
    std::unique_ptr<ZlTclInterp> interpreter;
    ModuleHandler modules;  // the installation selects none: one serves every input
};

const char installationMenus[] = "file {name .file type CustMenuBarButton inToolBar 1}\n"
                                 "menu {name .file.menu type CustMenu}\n"
                                 "open {name .file.menu.open type CustMenuPushButton inPopUpMenu 1 inToolBar 1}\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static MenuInstallation installation;
    if (size == 0) return 0;
    const char *bytes = reinterpret_cast<const char *>(data) + 1;
    const std::size_t length = size - 1;
    const bool user = data[0] % 2;
    installation.write("/etc/tool.mnu", user ? installationMenus : bytes, user ? sizeof installationMenus - 1 : length);
    if (user) installation.write("/home/dudoz/tool.mnu", bytes, length);
    {
        CustBrMenuHandler menus({String("tool")}, &installation.modules);
        menus.levelChanged();
        menus.popUpEntries();
        menus.toolBarEntries();
        menus.selectionChanged();
    }
    ::unlink((installation.root + "/home/dudoz/tool.mnu").c_str());
    ExceptionHandler::current()->clear();
    Tcl_ResetResult(ZlTclGlobs::interp);
    return 0;
}
