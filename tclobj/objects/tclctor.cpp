/*
 * Makes the objects of classes, through a C++ creator or a Tcl procedure, and then lets each new
 * object promote itself. A script constructor gets an empty this word and can pass it to a super's
 * constructor command, which makes the object and answers with its name; create then finds the
 * object by the name the procedure returned. The constructor command does not promote, so
 * promotion waits until the whole chain of constructors is done. A class and its constructor point
 * at each other, and both sides clear these links when either one goes away or is replaced.
 */
#include "tclobj/objects/tclctor.h"

#include "foundation/messages/exceptionhandler.h"
#include "tclobj/objects/livenesssnapshot.h"
#include "tclobj/objects/programcommand.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclexception.h"
#include "tclobj/tclmessages.h"

#include <vector>

namespace pim {

namespace {

std::vector<std::unique_ptr<TclCtor>> &constructorPool()
{
    static std::vector<std::unique_ptr<TclCtor>> pool;
    return pool;
}

// Destroys a half-made object; its destructor's messages join the pending ones.
void discard(TclObject *object)
{
    if (object) object->destroy();
}

// A new object once it has promoted itself; null, with the promoter's error from the result kept
// as a message of the failure, when it could not.
TclObject *promoted(TclObject *object)
{
    if (!object) return nullptr;
    // Taken before the promotion, because the watch must record the object while it is certainly
    // alive.
    const ObjectWatch watch(object);
    if (object->selfPromote() != 0) {
        TclError();
        // The promoter's script may have deleted the object already, and destroying it again would
        // touch freed memory.
        if (watch.alive()) discard(object);
        return nullptr;
    }
    return object;
}

}  // namespace

TclCtor::TclCtor(TclClass *cls)
{
    setClass(cls);
}

TclCtor::~TclCtor()
{
    // A class that merely shares this constructor is not the one tclClass names, so only the
    // owner's pointer is cleared here.
    if (tclClass && tclClass->constructor() == this) tclClass->removeConstructor();
}

void TclCtor::keep(std::unique_ptr<TclCtor> constructor)
{
    constructorPool().push_back(std::move(constructor));
}

int TclCtor::define(int, const char **)
{
    return (TclError(tclmessages::noScriptConstructor) << (tclClass ? tclClass->className().c_str() : "")).raise();
}

// Leaves the old class before joining the new one. setConstructor then sets both links and unlinks
// the constructor the new class had; a null class leaves this constructor unattached.
void TclCtor::setClass(TclClass *cls)
{
    if (tclClass && tclClass->constructor() == this) tclClass->removeConstructor();
    tclClass = nullptr;
    if (cls) cls->setConstructor(this);
}

TclStdCtor::TclStdCtor(TclClass *cls, TclCreator creator) : TclCtor(cls), creator_(creator)
{
    std::string command = MethodName(cls->className(), "constructor").text();
    // The command keeps this object as its client data, so the constructor must live as long as
    // the command; make ensures that by putting it in the pool.
    createProgramCommand(ZlTclGlobs::interp, command.c_str(), constructorCommand, this);
}

TclObject *TclStdCtor::create(TclClass *cls, int argc, const char **argv)
{
    const MessageMark mark;
    TclObject *object = creator_(cls, argc, argv);
    // A message raised during creation counts as failure even when the creator returned an object,
    // which is then destroyed.
    if (mark.raised()) {
        discard(object);
        return nullptr;
    }
    return promoted(object);
}

// The copy registers a constructor command of its own under the name of cls.
TclCtor *TclStdCtor::clone(TclClass *cls)
{
    return make<TclStdCtor>(cls, creator_);
}

int TclStdCtor::constructorCommand(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv)
{
    auto *constructor = static_cast<TclStdCtor *>(clientData);
    if (argc < 3) return (TclException(tclmessages::creatorUsage) << argv[0]).raise();
    // The words are {command, class, this, arguments...}. A non-empty this names an object that
    // already exists, so its name is returned and nothing is made.
    if (argv[2][0] != '\0') {
        Tcl_SetObjResult(interp, Tcl_NewStringObj(argv[2], -1));
        return TCL_OK;
    }
    TclClass *own = constructor->tclClass;
    if (!own) return (TclException(tclmessages::noSuchClass) << argv[0]).raise();
    TclClass *cls = own;
    // A script constructor of a subclass passes its own class here. The creator makes the object
    // directly in that class, so the class must share the implementation class and descend from
    // the constructor's own.
    if (own->className() != argv[1]) {
        cls = TclClass::find(argv[1], 0);
        if (!cls) return (TclException(tclmessages::noSuchClass) << argv[1]).raise();
        if (cls->implementationClass() != own->implementationClass())
            return (TclException(tclmessages::differentProgramClasses) << own->className().c_str() << argv[1]).raise();
        if (!cls->isA(own))
            return (TclException(tclmessages::notSuperClass) << own->className().c_str() << argv[1]).raise();
    }
    std::vector<const char *> words(argv, argv + argc);
    // Removing this gives the creator its usual layout: {command, Sub, "", a} becomes {command,
    // Sub, a}, hence argc - 1. The null added next is not counted.
    words.erase(words.begin() + 2);
    words.push_back(nullptr);
    const MessageMark mark;
    TclObject *object = constructor->creator_(cls, argc - 1, words.data());
    if (object && !mark.raised()) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj(object->getName(), -1));
        return TCL_OK;
    }
    discard(object);
    return returnTclError();
}

int TclUserCtor::define(int argc, const char **argv)
{
    std::string name = MethodName(tclClass ? tclClass->className() : std::string(), "constructor").text();
    std::vector<const char *> words(argv, argv + argc);
    // The class name in slot 1 gives way to the procedure name, which is where
    // TclProcActivator::define expects it; argc must therefore be at least 2.
    words[1] = name.c_str();
    return TclProcActivator::define(argc, words.data());
}

TclObject *TclUserCtor::create(TclClass *cls, int argc, const char **argv)
{
    Tcl_Interp *interp = ZlTclGlobs::interp;
    if (!isDefined()) {
        ExceptionHandler::current()->raise(ERROR, tclmessages::noProcedure)
            << cls->className().c_str() << "constructor";
        return nullptr;
    }
    // <procedure> <class> {} <arguments>: an empty this asks the super constructor to make it.
    std::vector<Tcl_Obj *> words;
    words.push_back(nullptr);
    words.push_back(Tcl_NewStringObj(argv[0], -1));
    words.push_back(Tcl_NewObj());
    // Starts at 2 to leave out the word "new": "Sub new a b" calls the procedure with Sub, an
    // empty word, a and b.
    for (int index = 2; index < argc; ++index) words.push_back(Tcl_NewStringObj(argv[index], -1));
    // Slot 0 is still null until callProcedure fills its own copy, so the reference counting
    // starts at 1.
    for (std::size_t index = 1; index < words.size(); ++index) Tcl_IncrRefCount(words[index]);
    int code = callProcedure(static_cast<int>(words.size()), words.data());
    for (std::size_t index = 1; index < words.size(); ++index) Tcl_DecrRefCount(words[index]);
    // Any code but TCL_OK, such as a stray break, counts as a failed creation.
    if (code != TCL_OK) {
        raiseInterpreterFailure(code);
        Tcl_ResetResult(interp);
        return nullptr;
    }
    // The procedure must return the name of the object. An unknown name is reported by find and
    // gives null, which promoted passes on.
    return promoted(TclObject::find(Tcl_GetStringResult(interp), 1));
}

TclCtor *TclUserCtor::clone(TclClass *cls)
{
    auto *copy = make<TclUserCtor>(cls);
    // The clone runs the same procedure; only the class word passed to it differs.
    copy->adoptProcedure(*this);
    return copy;
}

int TclSelfPromoter::define(TclClass *cls, int argc, const char **argv)
{
    std::string name = MethodName(cls->className(), "selfPromoter").text();
    std::vector<const char *> words(argv, argv + argc);
    words[1] = name.c_str();
    return TclProcActivator::define(argc, words.data());
}

// Returns 0 on success and 1 on failure. It runs the promoter of the object's present class and
// goes on for as long as each promotion leads to a different class that has a promoter.
int TclSelfPromoter::promote(TclObject *object)
{
    TclClass *before = object->getClass();
    if (!isDefined()) {
        // A promoter without a procedure fails the creation rather than leave its message
        // pending behind a success.
        ExceptionHandler::current()->raise(ERROR, tclmessages::noProcedure)
            << before->className().c_str() << "selfPromoter";
        returnTclError();
        return 1;
    }
    Tcl_Obj *words[2] = {nullptr, Tcl_NewStringObj(object->getName(), -1)};
    // This reference also keeps the name readable for the message below, when the object itself is
    // gone.
    Tcl_IncrRefCount(words[1]);
    const ObjectWatch watch(object);
    int code = callProcedure(2, words);
    if (!watch.alive()) {
        // The procedure deleted the object (or what owns it): nothing of it may be read now.
        ExceptionHandler::current()->raise(ERROR, tclmessages::deletedByPromoter) << Tcl_GetString(words[1]);
        Tcl_DecrRefCount(words[1]);
        returnTclError();
        return 1;
    }
    Tcl_DecrRefCount(words[1]);
    if (code != TCL_OK) {
        raiseInterpreterFailure(code);
        returnTclError();
        return 1;
    }
    TclClass *after = object->getClass();
    // If A's promoter moves the object to B, B's promoter runs next; once a promoter leaves the
    // class as it is, the chain ends.
    if (after && after != before && after->promoter()) return after->promoter()->promote(object);
    return 0;
}

int constructorDefinitionCommand(ClientData, Tcl_Interp *, int argc, const char **argv)
{
    if (argc != 4) return TclException(tclmessages::constructorUsage).raise();
    TclClass *cls = TclClass::find(argv[1], 0);
    if (!cls) return (TclException(tclmessages::noSuchClass) << argv[1]).raise();
    // The class must already have a constructor; this command only passes the argument list and
    // body on to it.
    if (!cls->constructor()) return (TclException(tclmessages::noScriptConstructor) << argv[1]).raise();
    if (cls->constructor()->define(argc, argv) != TCL_OK) return returnTclError();
    return TCL_OK;
}

int selfPromoterDefinitionCommand(ClientData, Tcl_Interp *, int argc, const char **argv)
{
    if (argc != 4) return TclException(tclmessages::selfPromoterUsage).raise();
    TclClass *cls = TclClass::find(argv[1], 0);
    if (!cls) return (TclException(tclmessages::noSuchClass) << argv[1]).raise();
    bool made = false;
    if (!cls->promoter()) {
        cls->setPromoter(std::make_unique<TclSelfPromoter>());
        made = true;
    }
    if (cls->promoter()->define(cls, argc, argv) != TCL_OK) {
        // A new promoter whose definition failed is dropped again, because one without a procedure
        // would make every later promotion through it fail. A promoter that was there before
        // stays.
        if (made) cls->setPromoter(nullptr);
        return returnTclError();
    }
    return TCL_OK;
}

}  // namespace pim
