/*
 * Makes the two concrete knowledge bases scriptable and turns what they read into Tcl objects. A
 * script creates a base with a name and a module handler, loads a path through "context", then
 * queries it with "definitions" and "definition". The base calls the create functions overridden
 * here, which build Tcl-bound strategies and definitions and hand them back as owning pointers.
 * Those bindings use their static tclClass, so the definition classes must be registered before a
 * base creates one.
 */
#include "customize/tcl/tclknowledgebases.h"

#include "customize/modules/modulehandler.h"
#include "customize/tcl/classnames.h"
#include "customize/tcl/knowledgenames.h"
#include "customize/tcl/specmembers.h"
#include "customize/tcl/tclknowledgedefinitions.h"
#include "customize/tcl/tclknowledgelocations.h"
#include "repository/context/contextmessages.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/tclmessages.h"

namespace pim {

namespace {

using namespace knowledgeclassnames;
using ModuleHandlerWord = OwnWord<ModuleHandler, customizeclassnames::moduleHandler>;

// Four words are needed: class, "new", name and module handler. «OpenKnowledgeDB new kb» has argc
// 3 and gets the usage message, which quotes argv[0] alone because argv[1] may be missing; with
// five or more words argv[1] is certain to exist and wrongArgsError can quote it.
template <class Binding> TclObject *createKnowledgeBase(TclClass *cls, int argc, const char **argv)
{
    if (argc < 4) {
        (TclError(tclmessages::creatorPathUsage) << argv[0]).raise();
        return nullptr;
    }
    if (argc > 4) {
        wrongArgsError(argv[0], argv[1]);
        return nullptr;
    }
    ModuleHandler *modules = nullptr;
    // The name is checked first, and a bad one stops the creator before the handler word is read.
    // Nothing has been allocated by then, so returning null leaves nothing to release.
    if (!knowledgeObjectName(argv[2]) || !ModuleHandlerWord::read(argv[3], modules)) return nullptr;
    return new Binding(cls, argv[2], modules);
}

int context(TclObject *object, int argc, const char **argv)
{
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    // The mark has to be set before the path is parsed: the LevelPath constructor returns no
    // status, so messages raised since the mark are the sign of a bad path.
    const MessageMark mark;
    const LevelPath path{String(argv[2])};
    if (mark.raised()) return TCL_ERROR;
    // A path without levels is refused here, before setContext can touch the layers already
    // loaded.
    if (path.depth() == 0) return (TclError(contextmessages::emptyPath)).raise();
    // The hold lives until the function returns, so it covers both the load and the memberStatus
    // call after it.
    const DeferredDeletion::Hold hold(object);
    if (partOf<DefLocKnowledgeDB>(object).setContext(path) != 0) return TCL_ERROR;
    return memberStatus();
}

// One body serves both bases; the template arguments choose the base, its location type and the
// class name the location word must match.
template <class KnowledgeBase, class Location, const char *locationClass>
int definitions(TclObject *object, int argc, const char **argv)
{
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    Location *place = nullptr;
    if (!OwnWord<Location, locationClass>::read(argv[2], place)) return TCL_ERROR;
    const DeferredDeletion::Hold hold(object);
    // The element type is taken from what findDefinition returns. The call stands inside decltype,
    // so it is never executed.
    std::vector<std::remove_pointer_t<decltype(partOf<KnowledgeBase>(object).findDefinition(String()))> *> found;
    // On failure the function leaves before setNameList, so a partly filled list doesn't become
    // the result.
    if (partOf<KnowledgeBase>(object).definitionsFor(*place, found) != 0) return TCL_ERROR;
    setNameList(found);
    return memberStatus();
}

const TclMethodEntry knowledgeMembers[] = {
    {"context", context},
    {nullptr, nullptr},
};

const TclMethodEntry openMembers[] = {
    {"definitions", definitions<OpenKnowledgeDB, OpenLocation, openLocation>},
    {"definition", member<OpenKnowledgeDB, &OpenKnowledgeDB::findDefinition, NameResult, TextWord>},
    {nullptr, nullptr},
};

const TclMethodEntry propMembers[] = {
    {"definitions", definitions<PropKnowledgeDB, PropLocation, propLocation>},
    {"definition", member<PropKnowledgeDB, &PropKnowledgeDB::findDefinition, NameResult, TextWord>},
    {nullptr, nullptr},
};

const char *objectSupers[] = {"Object", nullptr};
const char *knowledgeSupers[] = {defLocKnowledgeDB, nullptr};

// Each strategy binding takes its class as the first constructor argument, here from the static
// pointer, then its fields in the order given.
template <class Binding, class... Fields> std::unique_ptr<OpenStrategy> strategyObject(const Fields &...fields)
{
    return promoted<OpenStrategy>(new Binding(Binding::tclClass, fields...));
}

}  // namespace

// While the OpenKnowledgeDB constructor runs, virtual calls don't yet reach the create overrides
// below, so Tcl-bound strategies can come only from reads after construction.
TclOpenKnowledgeDB::TclOpenKnowledgeDB(TclClass *cls, const char *name, ModuleHandler *modules)
    : OpenKnowledgeDB(modules), TclObject(cls, name)
{}

TclOpenKnowledgeDB::~TclOpenKnowledgeDB()
{
    callDestructor();
}

void *TclOpenKnowledgeDB::castTo(const std::type_info &type)
{
    if (isClass<TclOpenKnowledgeDB>(type)) return this;
    return uniqueCast(type, OpenKnowledgeDB::castTo(type), TclObject::castTo(type));
}

std::unique_ptr<OpenStrategy> TclOpenKnowledgeDB::createSearchStrategy(const String &name, const String &decompFlags,
                                                                       const String &fileTypes)
{
    return strategyObject<TclSearchStrategy>(name, decompFlags, fileTypes);
}

std::unique_ptr<OpenStrategy> TclOpenKnowledgeDB::createCrFileStrategy(const String &name, const String &qualItemSpec,
                                                                       const String &fileNameSpec,
                                                                       const String &fileTypeSpec)
{
    return strategyObject<TclCrFileStrategy>(name, qualItemSpec, fileNameSpec, fileTypeSpec);
}

std::unique_ptr<OpenStrategy> TclOpenKnowledgeDB::createCrSysStrategy(const String &name, const String &sysNameSpec,
                                                                      const String &qualItemSpec,
                                                                      const String &fileNameSpec,
                                                                      const String &fileTypeSpec)
{
    return strategyObject<TclCrSysStrategy>(name, sysNameSpec, qualItemSpec, fileNameSpec, fileTypeSpec);
}

std::unique_ptr<OpenStrategy> TclOpenKnowledgeDB::createUserDefStrategy(const String &name, const String &procedure)
{
    return strategyObject<TclUserDefStrategy>(name, procedure);
}

TclPropKnowledgeDB::TclPropKnowledgeDB(TclClass *cls, const char *name, ModuleHandler *modules)
    : PropKnowledgeDB(modules), TclObject(cls, name)
{}

TclPropKnowledgeDB::~TclPropKnowledgeDB()
{
    callDestructor();
}

void *TclPropKnowledgeDB::castTo(const std::type_info &type)
{
    if (isClass<TclPropKnowledgeDB>(type)) return this;
    return uniqueCast(type, PropKnowledgeDB::castTo(type), TclObject::castTo(type));
}

std::unique_ptr<PropDefinition> TclPropKnowledgeDB::createPropDefinition(const String &name, const String &longName,
                                                                         const String &ifClass, const String &ifOptions,
                                                                         const std::vector<PropDefinition *> &members)
{
    // No class is passed, unlike for the strategies: this TclPropDefinition constructor finds its
    // own tclClass.
    return promoted<PropDefinition>(new TclPropDefinition(name, longName, ifClass, ifOptions, members));
}

void registerKnowledgeBaseClasses()
{
    // The abstract parent is made before the two classes that name it. The pointers aren't stored,
    // since createKnowledgeBase receives its class as an argument.
    new TclClass(defLocKnowledgeDB, abstractCreator, objectSupers, knowledgeMembers, nullptr);
    new TclClass(propKnowledgeDB, createKnowledgeBase<TclPropKnowledgeDB>, knowledgeSupers, propMembers, nullptr);
    new TclClass(openKnowledgeDB, createKnowledgeBase<TclOpenKnowledgeDB>, knowledgeSupers, openMembers, nullptr);
}

}  // namespace pim
