/*
 * Wraps broker objects as garbage-collected Tcl commands and keeps a map from proxy to wrapper, so
 * that a result can be named without encoding its identifier. tclName is the main path: it asks
 * currentWrapper, then looks up the full name, and last has the chosen class's constructor make a
 * wrapper, falling back on the nil wrapper's name. The constructor and destructor keep the map in
 * step, and the script methods read the held object. registerClass must run before tclName or
 * nilObject.
 */
#include "orb/scripting/tclorb_object.h"

#include "foundation/messages/exceptionhandler.h"
#include "orb/calls/orb_proxy.h"
#include "orb/scripting/tclrepbind.h"
#include "orb/wire/obid.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclctor.h"
#include "tclobj/objects/tclerror.h"

#include <cstring>
#include <unordered_map>

namespace pim {

// Null until registerClass sets it. tclName needs it even for an object that is not nil, because
// it asks for the nil wrapper's name first.
TclClass *TclORB_Object::tclClass = nullptr;

namespace {

String wrapperName(const ORB_object &object)
{
    return String("@") + orbObjectToString(object) + "&";
}

// Each proxy's wrapper, so that a result finds the name it already has without encoding the
// identifier again; a wrapper holds its proxy, so no other proxy takes its address meanwhile.
std::unordered_map<const ORB_proxy *, TclORB_Object *> &wrappersByProxy()
{
    // Allocated on first use and not destroyed at exit, so a wrapper that dies late can still
    // remove its entry.
    static auto *wrappers = new std::unordered_map<const ORB_proxy *, TclORB_Object *>;
    return *wrappers;
}

class TclORB_NilObject;
// Set by nilObject and cleared by the wrapper's own destructor, so it does not outlast what it
// points to.
TclORB_NilObject *nilWrapper = nullptr;

// The nil object's wrapper: never collected. A script may still delete it; then the next use
// makes it again.
class TclORB_NilObject : public TclORB_Object {
public:
    explicit TclORB_NilObject(TclClass *cls) : TclORB_Object(cls, ORB_object()) {}
    ~TclORB_NilObject() override
    {
        // nilObject may have put a newer wrapper here already; the end of an older one must not
        // clear it.
        if (nilWrapper == this) nilWrapper = nullptr;
    }
    int isCollectable() const override { return 0; }
};

TclORB_Object *receiverOf(TclObject *self)
{
    // The wrong class is reported here, so the methods below just return TCL_ERROR on null.
    auto *wrapper = dynamic_cast<TclORB_Object *>(self);
    if (!wrapper) wrongClassError(self->getClass()->className().c_str(), "TclORB_Object");
    return wrapper;
}

// Sets the result first, then fails with any messages that are pending.
int resultThenPending(const String &text)
{
    setTclResult(text);
    return tclRepErrorsPending() ? TCL_ERROR : TCL_OK;
}

int identityMethod(TclObject *self, int argc, const char **argv)
{
    TclORB_Object *wrapper = receiverOf(self);
    if (!wrapper) return TCL_ERROR;
    if (argc != 2) return wrongArgsError(self->getClass()->className().c_str(), argv[1]);
    return resultThenPending(orbObjectToString(wrapper->object()));
}

int isNilMethod(TclObject *self, int argc, const char **argv)
{
    TclORB_Object *wrapper = receiverOf(self);
    if (!wrapper) return TCL_ERROR;
    if (argc != 2) return wrongArgsError(self->getClass()->className().c_str(), argv[1]);
    return resultThenPending(wrapper->object().isNull() ? "1" : "0");
}

// Compares the held objects, not the wrappers, so two wrappers with different names can still be
// the same. The three words are the receiver, the method and the other object's name.
int isSameMethod(TclObject *self, int argc, const char **argv)
{
    TclORB_Object *wrapper = receiverOf(self);
    if (!wrapper) return TCL_ERROR;
    if (argc != 3) return wrongArgsError(self->getClass()->className().c_str(), argv[1]);
    TclObject *other = TclObject::find(argv[2], 1);
    if (!other) return TCL_ERROR;
    auto *otherWrapper = dynamic_cast<TclORB_Object *>(other);
    if (!otherWrapper) return wrongClassError(other->getClass()->className().c_str(), "TclORB_Object");
    return resultThenPending(wrapper->object() == otherWrapper->object() ? "1" : "0");
}

int classMethod(TclObject *self, int argc, const char **argv)
{
    TclORB_Object *wrapper = receiverOf(self);
    if (!wrapper) return TCL_ERROR;
    if (argc != 2) return wrongArgsError(self->getClass()->className().c_str(), argv[1]);
    const ORB_object &object = wrapper->object();
    // The nil test must come before proxy() is dereferenced; a nil object's class is the empty
    // string.
    return resultThenPending(object.isNull() ? String() : object.proxy()->id().className());
}

// Expects three words, as tclName passes them: class name, "new" and identifier text.
// tclRepObjectIdArg refuses a text that gives a nil object, so no nil wrapper is made here.
TclObject *create(TclClass *cls, int argc, const char **argv)
{
    if (argc != 3) {
        wrongArgsError(cls->className().c_str(), argc > 1 ? argv[1] : "");
        return nullptr;
    }
    ORB_object object;
    if (tclRepObjectIdArg(cls, argv[2], object) != 0) return nullptr;
    return new TclORB_Object(cls, object);
}

const TclMethodEntry methods[] = {
    {"identity", identityMethod}, {"isNil", isNilMethod}, {"isSame", isSameMethod},
    {"ORB_class", classMethod},   {nullptr, nullptr},
};

const char *supers[] = {"GCObject", nullptr};

}  // namespace

TclORB_Object::TclORB_Object(TclClass *cls, const ORB_object &object)
    : TclGCObject(cls, wrapperName(object).text()), object_(object), nameValue_(Tcl_NewStringObj(getName(), -1))
{
    // A new Tcl value starts with no references. This one keeps it alive while results that share
    // it come and go.
    Tcl_IncrRefCount(nameValue_);
    // A later wrapper of the same proxy takes over the entry; a nil object gets none.
    if (!object_.isNull()) wrappersByProxy()[object_.proxy()] = this;
}

TclORB_Object::~TclORB_Object()
{
    if (!object_.isNull()) {
        const auto found = wrappersByProxy().find(object_.proxy());
        // The entry may by now belong to a later wrapper of the same proxy, and then it must stay.
        if (found != wrappersByProxy().end() && found->second == this) wrappersByProxy().erase(found);
    }
    Tcl_DecrRefCount(nameValue_);
}

TclORB_Object *TclORB_Object::currentWrapper(const ORB_object &object)
{
    if (object.isNull()) return nullptr;
    const auto found = wrappersByProxy().find(object.proxy());
    if (found == wrappersByProxy().end()) return nullptr;
    TclORB_Object *wrapper = found->second;
    // A renamed command no longer bears the object's name.
    const bool bearsName =
        wrapper->hasCommand() && std::strcmp(wrapper->getName(), Tcl_GetString(wrapper->nameValue_)) == 0;
    return bearsName ? wrapper : nullptr;
}

void *TclORB_Object::castTo(const std::type_info &type)
{
    return castToSelfOr<TclORB_Object, RTTI>(this, type);
}

// isLive has to pass before generation() is read through the pointer, so the order of the tests
// matters.
TclORB_Object *TclORB_Object::nilObject()
{
    // A wrapper of an earlier interpreter (tests make several) is not used again.
    if (!nilWrapper || !TclObject::isLive(nilWrapper) || nilWrapper->generation() != TclObject::currentGeneration())
        nilWrapper = new TclORB_NilObject(tclClass);
    return nilWrapper;
}

String TclORB_Object::tclName(const ORB_object &object, TclClass *defaultClass)
{
    // Taken first because each failure below returns it.
    const String nilName(nilObject()->getName());
    if (object.isNull()) return nilName;
    if (TclORB_Object *wrapper = currentWrapper(object)) return String(Tcl_GetString(wrapper->nameValue()));
    const MessageMark mark;
    const String text = orbObjectToString(object);
    if (mark.raised()) return nilName;
    const String name = String("@") + text + "&";
    // A wrapper can bear this name without being the one the map gives for the proxy, so the name
    // itself is tried before a new wrapper is made.
    if (TclObject::find(name.text(), 0)) return name;
    TclClass *cls = ownClassOf(object, defaultClass);
    if (!cls || !cls->constructor()) return nilName;
    const char *words[] = {cls->className().c_str(), "new", text.text(), nullptr};
    TclObject *made = cls->constructor()->create(cls, 3, words);
    return made ? String(made->getName()) : nilName;
}

TclObject *TclORB_Object::wrapperOf(const ORB_object &object)
{
    return TclObject::find(wrapperName(object).text(), 0);
}

TclClass *TclORB_Object::ownClassOf(const ORB_object &object, TclClass *defaultClass)
{
    if (object.isNull()) return defaultClass;
    TclClass *named = TclClass::find(object.proxy()->id().className().text(), 0);
    return named && named->isA("TclORB_Object") ? named : defaultClass;
}

void TclORB_Object::registerClass()
{
    tclClass = new TclClass("TclORB_Object", create, supers, methods, nullptr);
}

}  // namespace pim
