#pragma once

// The fixed part of every generated Tcl class of a broker or repository interface: the
// creator, the conversions of a wrapper to a handle, the casts and the registration. A
// generated binding adds only its member handlers and its tables:
//
//     class RemoteFile_tcl : public TclRepBinding<RemoteFile_tcl, RemoteFile> {
//     public:
//         using TclRepBinding::TclRepBinding;
//         static void registerClass();
//     };
//
//     void RemoteFile_tcl::registerClass() { registerAs("RemoteFile", supers, methods); }

#include "orb/scripting/tclhandleconversion.h"
#include "orb/scripting/tclorb_object.h"
#include "orb/scripting/tclrepbind.h"
#include "tclobj/tclclass.h"

namespace pim {

template <class Self, class Handle> class TclRepBinding : public TclORB_Object {
public:
    TclRepBinding(TclClass *cls, const ORB_object &object) : TclORB_Object(cls, object) {}

    void *castTo(const std::type_info &type) override
    {
        return type == typeid(*this) ? this : TclORB_Object::castTo(type);
    }

    // The handle of a wrapper or of a wrapper's name: 0, or 1 after 210036 or 210037.
    static int get(TclObject *object, Handle &handle) { return tclHandleOf(object, handle); }
    static int get(const char *name, Handle &handle) { return tclHandleOf(name, handle); }

    // A member handler's own handle, with argc and argv past the object and member names: 0;
    // else 1 after the receiver's conversion, the member's usage and 210023, or 210037 for
    // the nil object, which has no members of the interface.
    static int receiver(TclObject *self, int *argc, const char ***argv, int min, int max, Handle &handle)
    {
        if (get(self, handle) != 0) return 1;
        if (tclRepCheckArgs(self, argc, argv, min, max, &descriptorOf<Handle>()) != 0) return 1;
        if (!handle.isNull()) return 0;
        wrongClassError(self->getClass()->className().c_str(), descriptorOf<Handle>().displayName);
        return 1;
    }

    // The same for a member with variants: the variant's index, or -1.
    static int receiver(TclObject *self, int *argc, const char ***argv, const TclVariant *variants, int defaultVariant,
                        Handle &handle)
    {
        if (get(self, handle) != 0) return -1;
        const int variant = tclRepSelectVariant(self, argc, argv, variants, defaultVariant, &descriptorOf<Handle>());
        if (variant < 0 || !handle.isNull()) return variant;
        wrongClassError(self->getClass()->className().c_str(), descriptorOf<Handle>().displayName);
        return -1;
    }

    // A count that none of a member's forms takes: the member's usage and 210023; 1.
    static int wrongCount(TclObject *self, const char *member)
    {
        tclRepRaiseUsage(descriptorOf<Handle>(), member, nullptr, -1);
        wrongArgsError(self->getClass()->className().c_str(), member);
        return 1;
    }

    static inline TclClass *tclClass = nullptr;

protected:
    // The registrar's one call: the Tcl class with its superclasses and its own members.
    static void registerAs(const char *name, const char **supers, const TclMethodEntry *methods)
    {
        tclClass = new TclClass(name, create, supers, methods, nullptr);
    }

private:
    // "X new identifier": the wrapper of the identified object when it is of the interface;
    // null after 210023, 120015, 113001 or 210037. An object has one wrapper, so one that
    // exists answers; a new one is of the class that received "new", also when the identifier
    // names a class derived from it.
    static TclObject *create(TclClass *cls, int argc, const char **argv)
    {
        if (tclRepCheckArgs(cls, &argc, &argv, 1, 1, nullptr) != 0) return nullptr;
        ORB_object object;
        if (tclRepObjectIdArg(cls, argv[0], object) != 0) return nullptr;
        if (Handle(object).isNull()) {
            tclRepWrongClass(argv[0], cls);
            return nullptr;
        }
        if (TclObject *existing = TclORB_Object::wrapperOf(object)) return existing;
        return new Self(cls, object);
    }
};

}  // namespace pim
