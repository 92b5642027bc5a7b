/*
 * Makes program objects usable from Tcl: construction enters an object in a process-wide set of
 * live objects and creates a command whose client data is the object. A script call on that
 * command goes through objectCommand to dispatch, which finds the member in the object's class.
 * Deletion by destroy runs the Tcl destructor, then removes the command, and only then frees the
 * object, while losing the command alone leaves the object alive. The live set, the serial numbers
 * and the deletion count let other code test whether a pointer it kept is still good.
 */
#include "tclobj/objects/tclobject.h"

#include "foundation/messages/exceptionhandler.h"
#include "tclobj/objects/deferredclasses.h"
#include "tclobj/objects/livenesssnapshot.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclctor.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/programcommand.h"
#include "tclobj/objects/tclexception.h"
#include "tclobj/objects/tclmembers.h"
#include "tclobj/tclmessages.h"

#include <cstring>

namespace pim {

TclClass *TclObject::objectClass = nullptr;

namespace {

std::uint64_t nextSerial = 0;
std::uint64_t deletions = 0;
unsigned generationCounter = 0;

// Never destroyed: objects outlive the interpreter, and the set must stay reachable at exit.
// Its slots lie side by side, so that entering and finding an object among many thousands
// touches one or two cache lines, not a node of its own.
IdentSet<TclObject> &registry()
{
    static auto *objects = new IdentSet<TclObject>;
    return *objects;
}

// Skips the object name and the member word, so "obj config -a 1" (argc 4) hands two words to the
// class. A lone option without a value (argc 3) is refused here.
int objectConfig(TclObject *self, int argc, const char **argv)
{
    if (argc <= 3) return TclError(tclmessages::badOptionList).raise();
    return self->getClass()->configure(self, argc - 2, argv + 2);
}

int objectDelete(TclObject *self, int argc, const char **argv)
{
    if (argc != 2) return TclError(tclmessages::deleteUsage).raise();
    if (self->isCollectable()) return (TclError(tclmessages::collectedNotDeletable) << argv[0]).raise();
    return self->deleteFromScript();
}

// Reads argv[2] without a count check of its own, so it must be reached through the countedMember
// wrapper in objectMembers.
int objectIsA(TclObject *self, int argc, const char **argv)
{
    Tcl_SetResult(ZlTclGlobs::interp, const_cast<char *>(self->getClass()->isA(argv[2]) ? "1" : "0"), TCL_STATIC);
    return TCL_OK;
}

int objectObjType(TclObject *self, int argc, const char **argv)
{
    Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewStringObj(self->getClass()->className().c_str(), -1));
    return TCL_OK;
}

const TclMethodEntry objectMembers[] = {
    {"config", objectConfig},
    {"delete", objectDelete},
    {"isA", countedMember<1, 1, tclmessages::isAUsage, objectIsA>},
    {"objType", countedMember<0, 0, tclmessages::objTypeUsage, objectObjType>},
    {nullptr, nullptr},
};

}  // namespace

TclObject::TclObject(TclClass *cls, const char *name)
    : name_(name), tclClass_(cls), serial_(++nextSerial), generation_(generationCounter)
{
    // Before the command exists, so that a collection this starts cannot take the new object.
    GarbageCollector::instance().objectCreated();
    registry().insert(this);
    GarbageCollector::instance().objectMade(this);
    // If the name already belongs to a command, Tcl deletes that one first; an object behind it
    // then loses its command through commandDeleted but stays alive. Without an interpreter token_
    // stays null and getName falls back on name_.
    if (interp) token_ = Tcl_CreateObjCommand(interp, name, objectCommand, this, commandDeleted);
}

TclObject::~TclObject()
{
    // After destroy the class is already null, so the Tcl destructor does not run a second time.
    // This branch serves script-defined objects that are deleted directly.
    if (tclClass_ && tclClass_->implementationClass() == objectClass && objectClass) callDestructor();
    // Must come before the removal from the registry: Tcl calls commandDeleted from here, and that
    // ignores objects that are not in the live set.
    if (token_ && interp) Tcl_DeleteCommandFromToken(interp, token_);
    registry().remove(this);
    ++deletions;
}

void *TclObject::castTo(const std::type_info &type)
{
    return castToSelfOr<TclObject, RTTI>(this, type);
}

void TclObject::commandDeleted(ClientData clientData)
{
    auto *object = static_cast<TclObject *>(clientData);
    if (!isLive(object)) return;
    // Keep the last name: messages may still name the object.
    if (object->token_ && interp) {
        const char *name = Tcl_GetCommandName(interp, object->token_);
        if (name && *name) object->name_ = name;
    }
    object->token_ = nullptr;
}

const char *TclObject::getName() const
{
    if (token_ && interp) return Tcl_GetCommandName(interp, token_);
    return name_.c_str();
}

TclObject *TclObject::find(const char *name, int report)
{
    Tcl_CmdInfo info;
    // The command info is a copy, so it is fetched again once a placeholder has been loaded.
    bool found = interp && Tcl_GetCommandInfo(interp, name, &info);
    // A class whose code is not loaded yet is loaded when it is first looked up.
    if (found && DeferredClasses::loadIfPlaceholder(info)) found = Tcl_GetCommandInfo(interp, name, &info);
    // The command procedure identifies an object; for another kind of command the client data
    // would be something else and the cast invalid.
    if (found && info.isNativeObjectProc && info.objProc == objectCommand)
        return static_cast<TclObject *>(info.objClientData);
    if (report) ExceptionHandler::current()->raise(ERROR, tclmessages::noSuchObject) << name;
    return nullptr;
}

void TclObject::setAttribute(const String &key, const String &value)
{
    attributeValues_[std::string(key.view())] = std::string(value.view());
}

void TclObject::removeAttribute(const String &key)
{
    attributeValues_.erase(std::string(key.view()));
}

const std::string *TclObject::attribute(std::string_view key) const
{
    auto entry = attributeValues_.find(std::string(key));
    return entry == attributeValues_.end() ? nullptr : &entry->second;
}

void TclObject::fireEvent(const char *event)
{
    const std::string *script = attribute(event);
    if (!script || script->empty() || !interp) return;
    std::string copy = *script;  // the script may change the attribute
    if (Tcl_EvalEx(interp, copy.data(), static_cast<int>(copy.size()), TCL_EVAL_GLOBAL) == TCL_ERROR)
        reportBackgroundError();
}

int TclObject::destroy()
{
    if (!tclClass_) return TCL_OK;
    // Read first, because callDestructor clears tclClass_.
    TclDeleteFunction deleteFunction = tclClass_->deleteFunction();
    int code = callDestructor();
    if (deleteFunction)
        deleteFunction(this);
    else
        delete this;
    return code;
}

int TclObject::callDestructor()
{
    if (!tclClass_ || !interp) return TCL_OK;
    leaveOwner();
    int code = TCL_OK;
    if (tclClass_->effectiveMember("destructor")) {
        const MessageMark mark;
        // An error in progress (the destructor runs while it unwinds) survives a destructor
        // that succeeds; a failing destructor's own error replaces it.
        Tcl_InterpState state = Tcl_SaveInterpState(interp, TCL_OK);
        // The destructor starts with an empty result; the saved state must then be either
        // discarded or restored, once, to release it.
        Tcl_ResetResult(interp);
        code = tclClass_->callMethod(this, "destructor", 0, nullptr, 0);
        if (code == TCL_ERROR || mark.raised()) {
            Tcl_DiscardInterpState(state);
            code = TCL_ERROR;
        } else {
            Tcl_RestoreInterpState(interp, state);
            code = TCL_OK;
        }
    }
    if (token_) {
        // Clearing token_ before the deletion makes commandDeleted skip its name lookup, and keeps
        // ~TclObject from deleting the command again.
        Tcl_Command token = token_;
        token_ = nullptr;
        Tcl_DeleteCommandFromToken(interp, token);
    }
    tclClass_ = nullptr;
    return code;
}

int TclObject::selfPromote()
{
    if (!tclClass_ || !tclClass_->promoter()) return 0;
    ResultSaver saver;
    saver.save();
    // On failure the result holds the promoter's error, so the earlier result is dropped; on
    // success the earlier one replaces whatever the promoter left.
    if (tclClass_->promoter()->promote(this) != 0) {
        saver.discard();
        return 1;
    }
    saver.restore();
    return 0;
}

void TclObject::markReferences(ObjectMarks &marked)
{
    for (const auto &[key, value] : attributeValues_) markObjectNames(marked, value);
}

const IdentSet<TclObject> &TclObject::liveObjects()
{
    return registry();
}

// Compares the address only and does not dereference it, so a stale pointer may be passed. A new
// object at a reused address also counts as live; ObjectWatch tells the two apart.
bool TclObject::isLive(TclObject *object)
{
    return registry().contains(object);
}

std::uint64_t objectDeletionCount()
{
    return deletions;
}

// With an unchanged deletion count nothing has died in between, and the set lookup is skipped.
bool LivenessSnapshot::isLive(TclObject *object) const
{
    return deletions_ == deletions || TclObject::isLive(object);
}

ObjectWatch::ObjectWatch(TclObject *object) : object_(object), serial_(object->serial()) {}

bool ObjectWatch::alive() const
{
    // The order matters: serial() may be read only once the address is known to be live. If the
    // watched object had serial 7 and a new one at its address has 12, the result is false.
    return TclObject::isLive(object_) && object_->serial() == serial_;
}

unsigned TclObject::currentGeneration()
{
    return generationCounter;
}

void TclObject::startGeneration()
{
    // Existing objects keep the number they were made with, so those of generation 0 differ from
    // currentGeneration() once it is 1.
    ++generationCounter;
}

int TclObject::objectCommand(ClientData clientData, Tcl_Interp *, int objc, Tcl_Obj *const objv[])
{
    ProgramCommandScope scope(objc, objv);
    return exceptionBoundary([&] { return static_cast<TclObject *>(clientData)->dispatch(objc, objv); });
}

// Tries the whole member word first, then "unknown" for a plain name, and last the class named in
// a qualified one. An object whose destructor has run has no class and is refused at once.
int TclObject::dispatch(int objc, Tcl_Obj *const objv[])
{
    if (objc < 2 || !tclClass_) return TclException(tclmessages::memberUsage).raise();
    const char *member = Tcl_GetString(objv[1]);
    if (TclClassCB *callback = tclClass_->effectiveMember(member)) {
        int code = callback->callObjects(this, objc, objv);
        return code == TCL_ERROR ? returnTclError() : code;
    }
    MethodName qualified(member);
    if (qualified.isPlain()) {
        TclClassCB *unknown = tclClass_->effectiveMember("unknown");
        if (!unknown)
            return (TclException(tclmessages::noSuchMember) << member << tclClass_->className().c_str()).raise();
        // "obj foo 1" becomes "unknown obj foo 1", with objc going from 3 to 4. Only the new first
        // word needs a reference here; the others are the caller's.
        std::vector<Tcl_Obj *> words;
        words.reserve(static_cast<std::size_t>(objc) + 1);
        words.push_back(Tcl_NewStringObj("unknown", -1));
        words.insert(words.end(), objv, objv + objc);
        Tcl_IncrRefCount(words[0]);
        int code = unknown->callObjects(this, objc + 1, words.data());
        Tcl_DecrRefCount(words[0]);
        return code == TCL_ERROR ? returnTclError() : code;
    }
    TclClass *cls = TclClass::find(qualified.className.c_str(), 0);
    if (!cls) return (TclException(tclmessages::noSuchClass) << qualified.className.c_str()).raise();
    if (!tclClass_->isA(cls))
        return (TclException(tclmessages::notSuperClass) << cls->className().c_str() << tclClass_->className().c_str())
            .raise();
    // The search starts at the named class, not the object's own, so a member that a derived class
    // overrides can still be reached.
    TclClassCB *callback = cls->effectiveMember(qualified.method);
    if (!callback)
        return (TclException(tclmessages::noSuchMember) << qualified.method.c_str() << qualified.className.c_str())
            .raise();
    int code = callback->callObjects(this, objc, objv);
    return code == TCL_ERROR ? returnTclError() : code;
}

TclObject *TclObject::objectCreator(TclClass *cls, int argc, const char **argv)
{
    if (argc != 3) {
        wrongArgsError(cls->className().c_str(), "new");
        return nullptr;
    }
    return new TclObject(cls, argv[2]);
}

void TclObject::registerObjectClass()
{
    objectClass = new TclClass("Object", objectCreator, nullptr, nullptr, nullptr);
    for (const TclMethodEntry *entry = objectMembers; entry->name; ++entry)
        objectClass->addMethod(entry->name, TclClassCB::make<FuncCommand>(entry->handler));
}

ResultSaver::~ResultSaver()
{
    discard();
}

void ResultSaver::save()
{
    // Drops a result kept earlier, so that each disable of the collector is matched by one enable.
    discard();
    Tcl_Obj *result = Tcl_GetObjResult(interp);
    int length = 0;
    Tcl_GetStringFromObj(result, &length);
    // An empty result is not kept; restore then just resets the interpreter's result.
    if (length == 0) return;
    GarbageCollector::instance().disable();
    saved_ = result;
    Tcl_IncrRefCount(saved_);
}

void ResultSaver::restore()
{
    if (!saved_) {
        Tcl_ResetResult(interp);
        return;
    }
    // The interpreter takes its own reference before discard gives up this one.
    Tcl_SetObjResult(interp, saved_);
    discard();
}

void ResultSaver::discard()
{
    if (!saved_) return;
    Tcl_DecrRefCount(saved_);
    saved_ = nullptr;
    GarbageCollector::instance().enable();
}

int isCommand(Tcl_Interp *interp, int, const char **words)
{
    Tcl_CmdInfo info;
    // True for any Tcl command, not just for objects.
    Tcl_SetResult(interp, const_cast<char *>(Tcl_GetCommandInfo(interp, words[0], &info) ? "1" : "0"), TCL_STATIC);
    return TCL_OK;
}

}  // namespace pim
