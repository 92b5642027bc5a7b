#include "customize/tcl/tclmodules.h"

#include "customize/tcl/classnames.h"
#include "customize/tcl/specmembers.h"
#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclclasscb.h"

namespace pim {

TclClass *TclModuleHandler::tclClass = nullptr;
TclClass *TclModuleSpec::tclClass = nullptr;

namespace {

constexpr const char *changedEvent = "moduleSpecSetChanged";

using SpecWord = OwnWord<ModuleSpec, customizeclassnames::moduleSpec>;

TclObject *createModuleHandler(TclClass *cls, int argc, const char **argv)
{
    if (argc != 2) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    auto *handler = new TclModuleHandler(cls);
    handler->load();
    return handler;
}

int warningSet(TclObject *object, int argc, const char **argv)
{
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    Tcl_Obj *texts = Tcl_NewObj();
    for (const String &warning : partOf<ModuleHandler>(object).warnings())
        Tcl_ListObjAppendElement(nullptr, texts, Tcl_NewStringObj(warning.text(), int(warning.length())));
    Tcl_SetObjResult(ZlTclGlobs::interp, texts);
    return TCL_OK;
}

// Both fail with the messages that reading or evaluating left; their change event may delete
// the handler, which then goes once they have ended.
int setCurrentContext(TclObject *object, int argc, const char **argv)
{
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    const DeferredDeletion::Hold hold(object);
    partOf<ModuleHandler>(object).setCurrentContext();
    return memberStatus();
}

int levelChanged(TclObject *object, int argc, const char **argv)
{
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    const DeferredDeletion::Hold hold(object);
    partOf<ModuleHandler>(object).evaluate(1);
    return memberStatus();
}

int getModuleSpec(TclObject *object, int argc, const char **argv)
{
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    TclObject *found = partOf<ModuleHandler>(object).getModuleSpec(String(argv[2]));
    setTclResult(found ? found->getName() : "");
    return memberStatus();
}

// "name.ext" at its last ".", no "." an empty extension.
void splitFileWord(const char *word, String &name, String &extension)
{
    const String file(word);
    const int dot = file.rindex('.');
    if (dot < 0) {
        name = file;
        extension = String();
        return;
    }
    name = String(file.text(), dot);
    extension = String(file.text() + dot + 1);
}

void setPathListResult(const std::vector<PathName> &files)
{
    Tcl_Obj *paths = Tcl_NewObj();
    for (const PathName &file : files) Tcl_ListObjAppendElement(nullptr, paths, Tcl_NewStringObj(file.path(), -1));
    Tcl_SetObjResult(ZlTclGlobs::interp, paths);
}

int getSelectedFiles(TclObject *object, int argc, const char **argv)
{
    if (argc != 4) return wrongArgsError(argv[0], argv[1]);
    String name, extension;
    splitFileWord(argv[3], name, extension);
    setPathListResult(partOf<ModuleHandler>(object).getSelectedFiles(String(argv[2]), name, extension));
    return TCL_OK;
}

int getFiles(TclObject *object, int argc, const char **argv)
{
    if (argc != 5) return wrongArgsError(argv[0], argv[1]);
    std::vector<ModuleSpec *> modules;
    if (!readObjectList<ModuleSpec, customizeclassnames::moduleSpec>(argv[4], modules)) return TCL_ERROR;
    String name, extension;
    splitFileWord(argv[3], name, extension);
    setPathListResult(partOf<ModuleHandler>(object).findFiles(String(argv[2]), name, extension, modules));
    return memberStatus();
}

template <const std::vector<TclObject *> &(ModuleHandler::*list)() const>
int moduleList(TclObject *object, int argc, const char **argv)
{
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    setNameListResult((partOf<ModuleHandler>(object).*list)());
    return TCL_OK;
}

const TclMethodEntry handlerMembers[] = {
    {"warningSet", warningSet},
    {"setCurrentContext", setCurrentContext},
    {"levelChanged", levelChanged},
    {"getModuleSpec", getModuleSpec},
    {"getSelectedFiles", getSelectedFiles},
    {"getFiles", getFiles},
    {"selectedModuleSpecSet", moduleList<&ModuleHandler::newlySelected>},
    {"moduleSpecSet", moduleList<&ModuleHandler::selected>},
    {"deselectedModuleSpecSet", moduleList<&ModuleHandler::newlyDeselected>},
    {nullptr, nullptr},
};

String selectStateText(ModuleSpec &module)
{
    return String(std::string_view(std::to_string(module.selectState())));
}

String pathText(ModuleSpec &module)
{
    return module.path();
}

String propertyOf(ModuleSpec &module, const String &key)
{
    const String *value = module.getProperty(key);
    return value ? *value : String();
}

int getProperties(TclObject *object, int argc, const char **argv)
{
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    Tcl_Obj *flat = Tcl_NewObj();
    for (const String &text : partOf<ModuleSpec>(object).getProperties())
        Tcl_ListObjAppendElement(nullptr, flat, Tcl_NewStringObj(text.text(), int(text.length())));
    Tcl_SetObjResult(ZlTclGlobs::interp, flat);
    return memberStatus();
}

const TclMethodEntry specMembers[] = {
    {"name", member<ModuleSpec, &ModuleSpec::name, TextResult>},
    {"selectState", member<ModuleSpec, selectStateText, TextResult>},
    {"path", member<ModuleSpec, pathText, TextResult>},
    {"version", member<ModuleSpec, &ModuleSpec::version, TextResult>},
    {"longName", member<ModuleSpec, &ModuleSpec::longName, TextResult>},
    {"type", member<ModuleSpec, &ModuleSpec::type, TextResult>},
    {"requiredModules", member<ModuleSpec, &ModuleSpec::requiredModules, TextResult>},
    {"requiredModuleTypes", member<ModuleSpec, &ModuleSpec::requiredModuleTypes, TextResult>},
    {"getProperties", getProperties},
    {"getProperty", member<ModuleSpec, propertyOf, TextResult, TextWord>},
    {nullptr, nullptr},
};

const char *supers[] = {"Object", nullptr};

}  // namespace

TclModuleHandler::TclModuleHandler(TclClass *cls) : TclObject(cls, makeObjectName(cls->className().c_str()).c_str()) {}

TclModuleHandler::~TclModuleHandler()
{
    callDestructor();
}

void *TclModuleHandler::castTo(const std::type_info &type)
{
    if (isClass<TclModuleHandler>(type)) return this;
    return uniqueCast(type, ModuleHandler::castTo(type), TclObject::castTo(type));
}

void TclModuleHandler::moduleSpecSetChanged()
{
    // The script's result is not the result of the member whose evaluation ran it.
    ResultSaver result;
    result.save();
    fireEvent(changedEvent);
    result.restore();
}

ModuleHandler *TclModuleHandler::lookup(const char *name)
{
    ModuleHandler *handler = nullptr;
    return OwnWord<ModuleHandler, customizeclassnames::moduleHandler>::read(name, handler) ? handler : nullptr;
}

void TclModuleHandler::registerClass()
{
    tclClass = new TclClass(customizeclassnames::moduleHandler, createModuleHandler, supers, handlerMembers, nullptr);
    tclClass->addMethod(changedEvent, TclClassCB::make<TclCodeAttrib>(changedEvent));
}

TclModuleSpec::TclModuleSpec(TclClass *cls) : TclObject(cls, makeObjectName(cls->className().c_str()).c_str()) {}

TclModuleSpec::~TclModuleSpec()
{
    callDestructor();
}

void *TclModuleSpec::castTo(const std::type_info &type)
{
    if (isClass<TclModuleSpec>(type)) return this;
    return uniqueCast(type, ModuleSpec::castTo(type), TclObject::castTo(type));
}

int TclModuleSpec::deleteFromScript()
{
    return deleteUnlessOwned(*this, owner() != nullptr);
}

ModuleSpec *TclModuleSpec::lookup(const char *name)
{
    ModuleSpec *spec = nullptr;
    return SpecWord::read(name, spec) ? spec : nullptr;
}

void TclModuleSpec::registerClass()
{
    tclClass =
        new TclClass(customizeclassnames::moduleSpec, countedCreator<TclModuleSpec, 0>, supers, specMembers, nullptr);
}

}  // namespace pim
