// The customisation's readers of outside input, by the first byte: an object-type or a view
// file read by a new handler (filed, winners picked, spec objects made), a module selection
// read and evaluated, or a module's property file read.

#include "customize/views/custobjhandler.h"
#include "customize/views/custviewhandler.h"
#include "customize/modules/modulehandler.h"
#include "customize/modules/modulespec.h"
#include "customize/tcl/customizationclasses.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5environment.h"
#include "fuzz/foundation/scratchfile.h"
#include "tclobj/interpreter/zltclinterp.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include <sys/stat.h>

using namespace pim;

namespace {

// A scratch installation whose etc and module folders take each input.
struct Installation {
    Installation() : root(scratchDirectory() + "/pim-fuzz-customize-" + std::to_string(::getpid()))
    {
        for (const char *folder : {"", "/etc", "/modules", "/modules/m"}) ::mkdir((root + folder).c_str(), 0700);
        Q5Environment::current()->set("Q5_home", root.c_str(), Q5Var::PW);
        Tcl_FindExecutable(nullptr);
        interpreter = std::make_unique<ZlTclInterp>();
        registerCustomizationClasses();
        // Handlers made in constructors report in the background: nothing to show here.
        Tcl_Eval(ZlTclGlobs::interp, "proc zelkerror {message} {}");
    }
    void write(const std::string &file, const char *bytes, std::size_t size) const
    {
        std::ofstream(root + file, std::ios::binary).write(bytes, std::streamsize(size));
    }
    void clear() const
    {
        for (const char *file : {"/etc/objtype.objtype", "/etc/fuzz.vie", "/modules/m/properties.properties"})
            ::unlink((root + file).c_str());
    }

    std::string root;
    std::unique_ptr<ZlTclInterp> interpreter;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Installation installation;
    if (size == 0) return 0;
    const char *bytes = reinterpret_cast<const char *>(data) + 1;
    const std::size_t length = size - 1;
    ModuleHandler modules;
    modules.load();
    switch (data[0] % 4) {
        case 0: {
            installation.write("/etc/objtype.objtype", bytes, length);
            CustObjHandler types(&modules);
            types.getObjectSpec(String("Class"), String("Tree"));
            break;
        }
        case 1: {
            installation.write("/etc/fuzz.vie", bytes, length);
            CustViewHandler views("fuzz", &modules);
            views.getViewSpec(String("Class"), String("Tree"), String("Main"));
            break;
        }
        case 2:
            modules.readSelectionText(std::string_view(bytes, length), 1);
            modules.evaluate(1);
            break;
        default: {
            installation.write("/modules/m/properties.properties", bytes, length);
            ModuleSpec module(String("m"), 1, Location((installation.root + "/modules/m").c_str()));
            module.getProperties();
            break;
        }
    }
    installation.clear();
    ExceptionHandler::current()->clear();
    Tcl_ResetResult(ZlTclGlobs::interp);
    return 0;
}
