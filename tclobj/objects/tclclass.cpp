/*
 * Keeps the members, supers and constructor of each scriptable class and runs member calls on its
 * objects. A class has two member tables: calls look in the effective one, which takes copies of
 * the supers' members, while the own one keeps the order of definition for info. Because
 * inheriting copies pointers, a member added to a super later reaches a subclass only when its
 * members are inherited again or it is added there too. registerMetaClass has to run before other
 * classes are made, since their constructor passes metaClass on to TclObject.
 */
#include "tclobj/objects/tclclass.h"

#include "foundation/messages/exceptionhandler.h"
#include "tclobj/objects/classdefinition.h"
#include "tclobj/objects/tclctor.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclmembers.h"
#include "tclobj/tclmessages.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace pim {

TclClass *TclClass::metaClass = nullptr;

namespace {

void appendListElement(const std::string &text)
{
    Tcl_AppendElement(ZlTclGlobs::interp, text.c_str());
}

// Lists direct supers and own members only; what a class inherited does not show up here.
int classInfo(TclObject *self, int argc, const char **argv)
{
    auto *cls = static_cast<TclClass *>(self);
    std::string_view what = argv[2];
    if (what == "supers") {
        for (TclClass *super : cls->supers()) appendListElement(super->className());
    } else if (what == "attributes") {
        for (const std::string &attribute : cls->attributes()) appendListElement(attribute);
    } else if (what == "methods") {
        for (const auto &[name, callback] : cls->ownMembers()) appendListElement(name);
    } else {
        return TclError(tclmessages::infoUsage).raise();
    }
    return TCL_OK;
}

// Moves an existing object to another class in three steps: the class changes, the member
// "promoter" gets the plain arguments, and the options are applied. When one of the last two steps
// fails, the new class stays.
int classPromote(TclObject *self, int argc, const char **argv)
{
    auto *cls = static_cast<TclClass *>(self);
    if (argc <= 2) return TclError(tclmessages::promoteUsage).raise();
    TclObject *object = TclObject::find(argv[2], 1);
    if (!object) return TCL_ERROR;
    TclClass *current = object->getClass();
    // The C++ object remains the same one, so both classes must have the same implementation
    // class.
    if (cls->implementationClass() != current->implementationClass())
        return (TclError(tclmessages::differentProgramClasses)
                << cls->className().c_str() << current->className().c_str())
            .raise();
    if (!cls->isA(current))
        return (TclError(tclmessages::objectClassNotSuper)
                << current->className().c_str() << argv[2] << cls->className().c_str())
            .raise();
    object->setClass(cls);
    // For "C promote obj a -x 1" this gives 4: the promoter gets the one word "a" and configure
    // gets "-x 1".
    int options = TclClass::firstOption(argc, argv, 3);
    // Report is 0, so a class without a promoter member passes this step.
    if (cls->callMethod(object, "promoter", options - 3, argv + 3, 0) != TCL_OK) return TCL_ERROR;
    if (options < argc && cls->configure(object, argc - options, argv + options) != TCL_OK) return TCL_ERROR;
    return TCL_OK;
}

int classNew(TclObject *self, int argc, const char **argv)
{
    auto *cls = static_cast<TclClass *>(self);
    // For "C new -w 5" this gives 2: the creator sees only "C new", and configure gets "-w 5" once
    // the object exists.
    int options = TclClass::firstOption(argc, argv, 2);
    if (!cls->constructor()) return TCL_ERROR;
    TclObject *object = cls->constructor()->create(cls, options, argv);
    if (!object) return TCL_ERROR;
    // An object whose options fail is destroyed rather than left half configured.
    if (options < argc && cls->configure(object, argc - options, argv + options) != TCL_OK) {
        object->destroy();
        return TCL_ERROR;
    }
    // The value keeps the object while Tcl holds it among the words of a command it is still
    // putting together; the collector may take the object once the caller drops its name.
    Tcl_SetObjResult(ZlTclGlobs::interp, GarbageCollector::newNameObj(object));
    return TCL_OK;
}

const TclMethodEntry classMembers[] = {
    {"info", countedMember<1, 1, tclmessages::infoUsage, classInfo>},
    {"promote", classPromote},
    {"new", classNew},
    {nullptr, nullptr},
};

}  // namespace

TclObject *abstractCreator(TclClass *, int, const char **)
{
    return nullptr;
}

// The count includes the two leading words, the class and "new", or the command and the class when
// the constructor command calls the creator.
bool takesOnlyAName(TclClass *cls, int argc)
{
    if (argc == 2) return true;
    ExceptionHandler::current()->raise(ERROR, tclmessages::newUsage) << cls->className().c_str();
    return false;
}

TclClass::TclClass(const char *name)
    : TclObject(nullptr, name), className_(name), deleteFunction_(nullptr), implementationClass_(this)
{}

TclClass::TclClass(const char *name, TclCreator creator, const char **superNames, const TclMethodEntry *table,
                   TclDeleteFunction deleteFunction)
    : TclObject(metaClass, name), className_(name), deleteFunction_(deleteFunction), implementationClass_(this)
{
    if (!creator) return;
    TclCtor::make<TclStdCtor>(this, creator);
    // A null list also skips the table, so a class with members but no supers must pass a list
    // that holds just the closing null.
    if (!superNames) return;
    for (const char **super = superNames; *super; ++super)
        if (TclClass *cls = find(*super, 0)) supers_.push_back(cls);
    // Inherited members go in before the table, so that a table entry replaces an inherited member
    // of the same name.
    inheritMembers();
    if (table)
        for (const TclMethodEntry *entry = table; entry->name; ++entry)
            addMethod(entry->name, TclClassCB::make<FuncCommand>(entry->handler));
}

TclClass::~TclClass()
{
    // A shared constructor links back to the class that made it. The link is cleared only when it
    // names this class, or the end of a sharing class would cut off the owner.
    if (constructor_ && constructor_->tclClass == this) constructor_->tclClass = nullptr;
}

TclClass *TclClass::find(const char *name, int report)
{
    TclObject *object = TclObject::find(name, report);
    auto *cls = dynamic_cast<TclClass *>(object);
    // Reports only an object that exists but is no class; a missing object was already left to
    // TclObject::find, which got the same report flag.
    if (object && !cls && report) wrongClassError(name, "Class");
    return cls;
}

bool TclClass::isA(const TclClass *other) const
{
    if (this == other) return true;
    // Searches depth first through the supers without marking visited classes, so the supers must
    // form no cycle.
    return std::any_of(supers_.begin(), supers_.end(), [other](const TclClass *super) { return super->isA(other); });
}

bool TclClass::isA(const char *name) const
{
    TclClass *other = find(name, 0);
    return other && isA(other);
}

void TclClass::addMethod(const char *name, TclClassCB *callback)
{
    addEffectiveMember(name, callback);
    addOwnMember(name, callback);
}

void TclClass::addEffectiveMember(const char *name, TclClassCB *callback)
{
    effectiveMembers_[name] = callback;
}

void TclClass::addOwnMember(const char *name, TclClassCB *callback)
{
    // Replacing in place keeps a redefined member at its first position in the order.
    for (auto &[member, existing] : ownMembers_)
        if (member == name) {
            existing = callback;
            return;
        }
    ownMembers_.emplace_back(name, callback);
}

// Touches the effective table only. A super's member of the same name does not come back until
// inheritMembers runs again.
void TclClass::removeEffectiveMember(const char *name)
{
    auto entry = effectiveMembers_.find(std::string_view(name));
    if (entry != effectiveMembers_.end()) effectiveMembers_.erase(entry);
}

void TclClass::removeOwnMember(const char *name)
{
    std::erase_if(ownMembers_, [name](const auto &entry) { return entry.first == name; });
}

TclClassCB *TclClass::effectiveMember(std::string_view name) const
{
    auto entry = effectiveMembers_.find(name);
    return entry == effectiveMembers_.end() ? nullptr : entry->second;
}

TclClassCB *TclClass::ownMember(std::string_view name) const
{
    for (const auto &[member, callback] : ownMembers_)
        if (member == name) return callback;
    return nullptr;
}

// Keeps duplicates, whereas removeAttribute erases every equal entry.
void TclClass::addAttribute(const String &name)
{
    attributes_.emplace_back(name.view());
}

void TclClass::removeAttribute(const String &name)
{
    std::erase(attributes_, std::string(name.view()));
}

// Changes only the list; the super's members arrive with the next inheritMembers.
void TclClass::addSuper(TclClass *super)
{
    supers_.push_back(super);
}

void TclClass::removeSuper(TclClass *super)
{
    std::erase(supers_, super);
}

void TclClass::setConstructor(TclCtor *constructor)
{
    // The old constructor is unlinked first, so that its own later unlinking cannot clear the new
    // one.
    if (constructor_ && constructor_->tclClass == this) constructor_->tclClass = nullptr;
    constructor_ = constructor;
    if (constructor) constructor->tclClass = this;
}

void TclClass::removeConstructor()
{
    if (constructor_ && constructor_->tclClass == this) constructor_->tclClass = nullptr;
    constructor_ = nullptr;
}

void TclClass::setPromoter(std::unique_ptr<TclSelfPromoter> promoter)
{
    promoter_ = std::move(promoter);
}

// Goes from the last super to the first, so the first overwrites: with supers A and B that both
// have "draw", B's goes in and A's then replaces it. Entries the class already has are overwritten
// too, so its own members must be added after this call.
void TclClass::inheritMembers()
{
    for (auto super = supers_.rbegin(); super != supers_.rend(); ++super)
        for (const auto &[name, callback] : (*super)->effectiveMembers_) effectiveMembers_[name] = callback;
}

int TclClass::callMethod(TclObject *object, const char *name, int argc, const char **argv, int report)
{
    TclClassCB *callback = effectiveMember(name);
    if (!callback) {
        if (!report) return TCL_OK;
        return (TclError(tclmessages::noSuchMember) << name << className_.c_str()).raise();
    }
    std::vector<const char *> words;
    // Room for the object name, the member name and the closing null, which the count passed to
    // call leaves out.
    words.reserve(static_cast<std::size_t>(argc) + 3);
    words.push_back(object->getName());
    words.push_back(name);
    words.insert(words.end(), argv, argv + argc);
    words.push_back(nullptr);
    return callback->call(object, argc + 2, words.data());
}

// Checks the whole list before the first call, so a malformed one changes nothing. A failing
// member call stops the loop, and the options before it stay applied.
int TclClass::configure(TclObject *object, int argc, const char **argv)
{
    if (argc % 2 != 0) return TclError(tclmessages::badOptionList).raise();
    for (int index = 0; index < argc; index += 2)
        if (argv[index][0] != '-') return TclError(tclmessages::badOptionList).raise();
    for (int index = 0; index < argc; index += 2)
        if (callMethod(object, argv[index] + 1, 1, argv + index + 1, 1) != TCL_OK) return TCL_ERROR;
    return TCL_OK;
}

int TclClass::firstOption(int argc, const char **argv, int from)
{
    // From index 2, "C new -5 -w 3" gives 3, as "-5" counts as an argument. A lone "-" and "-.5"
    // count as options. The cast is needed because isdigit is undefined for negative char values.
    for (int index = from; index < argc; ++index)
        if (argv[index][0] == '-' && !std::isdigit(static_cast<unsigned char>(argv[index][1]))) return index;
    return argc;
}

void TclClass::registerMetaClass()
{
    metaClass = new TclClass("Class");
    // The meta-class is its own class, which can be set only once it exists; its constructor
    // therefore passes a null class.
    metaClass->setClass(metaClass);
    TclCtor::make<TclStdCtor>(metaClass, TclObject::objectCreator);
    metaClass->inheritMembers();
    for (const TclMethodEntry *entry = classMembers; entry->name; ++entry)
        metaClass->addMethod(entry->name, TclClassCB::make<FuncCommand>(entry->handler));
    installClassDefinitionCommands(metaClass);
}

}  // namespace pim
