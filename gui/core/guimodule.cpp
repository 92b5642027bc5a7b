#include "gui/core/guimodule.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5ubenvironment.h"

#include <dlfcn.h>

#include <string>

namespace pim {

namespace {

using ModuleEntry = GuiToolkitMaker (*)();

GuiToolkitMaker linkedMaker = nullptr;

// The module stays loaded for the life of the process: its code runs until exit. All its
// symbols are bound now, so that a module that does not fit the program fails here, with a
// message, and not at some later call.
GuiToolkitMaker loadModule()
{
    std::string path = Q5BaseEnvPart::programDirectory() + "/" + GuiModule::fileName;
    void *module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto entry = module ? reinterpret_cast<ModuleEntry>(dlsym(module, GuiModule::entryName)) : nullptr;
    GuiToolkitMaker maker = entry ? entry() : nullptr;
    if (!maker) {
        const char *reason = dlerror();
        ExceptionHandler::current()->raise(ERROR, 204004) << path.c_str() << (reason ? reason : "no entry");
    }
    return maker;
}

}  // namespace

void GuiModule::useLinked(GuiToolkitMaker maker)
{
    linkedMaker = maker;
}

GuiToolkitMaker GuiModule::maker()
{
    if (!linkedMaker) linkedMaker = loadModule();
    return linkedMaker;
}

}  // namespace pim
