/*
 * Makes module handlers and module specs usable from scripts. The method tables wrap C++ members:
 * word types turn script words into arguments, result types turn the return value into the Tcl
 * result, and small adapter functions stand between where a member's signature does not fit. When
 * an evaluation changes the selection, moduleSpecSetChanged runs the script's event with the
 * current result put aside. The tclClass pointers stay null until registerClass has run.
 */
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
using ModuleSpecListWord = ObjectListWord<ModuleSpec, customizeclassnames::moduleSpec>;

TclObject *createModuleHandler(TclClass *cls, int argc, const char **argv)
{
    // Two words are the class and the command word, so a further argument is an error. With fewer,
    // argv[1] must not be read, hence the empty text in its place.
    if (argc != 2) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    auto *handler = new TclModuleHandler(cls);
    // load runs on the finished object, so virtual calls made from it reach the overrides of
    // TclModuleHandler; from a base constructor they would not.
    handler->load();
    return handler;
}

// Fixes the argument of evaluate, so that levelChanged can be called without words.
int evaluateAtLevel(ModuleHandler &handler)
{
    return handler.evaluate(1);
}

// "name.ext" at its last ".", no "." an empty extension.
struct FileWord {
    struct Value {
        String name;
        String extension;
    };
    // "part.cad" has its dot at 4 and gives "part" and "cad"; "a.b.cad" gives "a.b" and "cad";
    // ".cad" gives an empty name. No word is refused.
    static bool read(const char *word, Value &value)
    {
        const String file(word);
        const int dot = file.rindex('.');
        value.name = dot < 0 ? file : String(file.text(), dot);
        value.extension = dot < 0 ? String() : String(file.text() + dot + 1);
        return true;
    }
};

struct PathListResult {
    static void write(TclObject *, const std::vector<PathName> &files)
    {
        // The list is built from objects and not from joined text, so a path with spaces stays one
        // element. The new object has no reference of its own until Tcl_SetObjResult takes it.
        Tcl_Obj *paths = Tcl_NewObj();
        for (const PathName &file : files) Tcl_ListObjAppendElement(nullptr, paths, Tcl_NewStringObj(file.path(), -1));
        Tcl_SetObjResult(ZlTclGlobs::interp, paths);
    }
};

// Spreads the one file word of the script over the two arguments, name and extension, that the
// handler expects.
std::vector<PathName> selectedFiles(ModuleHandler &handler, const String &directory, const FileWord::Value &file)
{
    return handler.getSelectedFiles(directory, file.name, file.extension);
}

std::vector<PathName> filesOf(ModuleHandler &handler, const String &directory, const FileWord::Value &file,
                              const std::vector<ModuleSpec *> &modules)
{
    return handler.findFiles(directory, file.name, file.extension, modules);
}

using H = ModuleHandler;
using Hold = DeferredDeletion::Hold;

// setCurrentContext and levelChanged fail with the messages that reading or evaluating left;
// their change event may delete the handler, which then goes once they have ended.
const TclMethodEntry handlerMembers[] = {
    {"warningSet", member<H, &H::warnings, TextListResult>},
    {"setCurrentContext", guardedMember<Hold, member<H, &H::setCurrentContext, NoResult>>},
    {"levelChanged", guardedMember<Hold, member<H, evaluateAtLevel, NoResult>>},
    {"getModuleSpec", member<H, &H::getModuleSpec, NameResult, TextWord>},
    {"getSelectedFiles", member<H, selectedFiles, PathListResult, TextWord, FileWord>},
    {"getFiles", member<H, filesOf, PathListResult, TextWord, FileWord, ModuleSpecListWord>},
    {"selectedModuleSpecSet", member<H, &H::newlySelected, NameListResult>},
    {"moduleSpecSet", member<H, &H::selected, NameListResult>},
    {"deselectedModuleSpecSet", member<H, &H::newlyDeselected, NameListResult>},
    {nullptr, nullptr},
};

String selectStateText(ModuleSpec &module)
{
    // The string of to_string lives to the end of the full expression, so the view is still valid
    // while the String is made from it.
    return String(std::string_view(std::to_string(module.selectState())));
}

String pathText(ModuleSpec &module)
{
    return module.path();
}

String propertyOf(ModuleSpec &module, const String &key)
{
    // A missing key gives an empty text and no error, so a script cannot tell it from a property
    // whose value is empty.
    const String *value = module.getProperty(key);
    return value ? *value : String();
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
    {"getProperties", member<ModuleSpec, &ModuleSpec::getProperties, TextListResult>},
    {"getProperty", member<ModuleSpec, propertyOf, TextResult, TextWord>},
    {nullptr, nullptr},
};

const char *supers[] = {"Object", nullptr};

}  // namespace

// The script passes no name, so one is made from the class name.
TclModuleHandler::TclModuleHandler(TclClass *cls) : TclObject(cls, makeObjectName(cls->className().c_str()).c_str()) {}

TclModuleHandler::~TclModuleHandler()
{
    // Called in this destructor because the object is still a TclModuleHandler here; once the body
    // has ended, virtual calls such as castTo no longer reach this class.
    callDestructor();
}

void *TclModuleHandler::castTo(const std::type_info &type)
{
    if (isClass<TclModuleHandler>(type)) return this;
    // The bases lie at different addresses within the object, so each one looks for the type
    // itself and returns its own pointer.
    return uniqueCast(type, ModuleHandler::castTo(type), TclObject::castTo(type));
}

void TclModuleHandler::moduleSpecSetChanged()
{
    // The script's result is not the result of the member whose evaluation ran it.
    ResultSaver result;
    // The save must come before the event, whose script may overwrite the interpreter's result.
    result.save();
    fireEvent(changedEvent);
    result.restore();
}

ModuleHandler *TclModuleHandler::lookup(const char *name)
{
    ModuleHandler *handler = nullptr;
    // The return value of read decides: whatever a failed read left in the pointer is dropped.
    return OwnWord<ModuleHandler, customizeclassnames::moduleHandler>::read(name, handler) ? handler : nullptr;
}

void TclModuleHandler::registerClass()
{
    tclClass = new TclClass(customizeclassnames::moduleHandler, createModuleHandler, supers, handlerMembers, nullptr);
    // The event is added to the class just made, under the same constant that moduleSpecSetChanged
    // fires, so the two names cannot drift apart.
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
    // A spec in a handler's selection has an owner that still refers to it, so a script may delete
    // only a spec without one.
    return deleteUnlessOwned(*this, owner() != nullptr);
}

ModuleSpec *TclModuleSpec::lookup(const char *name)
{
    ModuleSpec *spec = nullptr;
    return SpecWord::read(name, spec) ? spec : nullptr;
}

void TclModuleSpec::registerClass()
{
    // The 0 is the number of arguments a script may give after the command word.
    tclClass =
        new TclClass(customizeclassnames::moduleSpec, countedCreator<TclModuleSpec, 0>, supers, specMembers, nullptr);
}

}  // namespace pim
