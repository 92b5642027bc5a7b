#pragma once

// The wrapper of a broker object in the interpreter: a garbage-collected Tcl object that holds
// one counted reference and is named "@" + the object's identifier text + "&", so that one
// broker object has one Tcl name in the process. Every Tcl class of a broker or repository
// interface derives from it; the nil object has one wrapper that is never collected.

#include "foundation/rtti.h"
#include "foundation/text/string.h"
#include "orb/calls/orb_object.h"
#include "tclobj/objects/tclgcobject.h"

#include <tcl.h>

namespace pim {

class TclORB_Object : public TclGCObject, public virtual RTTI {
public:
    TclORB_Object(TclClass *cls, const ORB_object &object);
    ~TclORB_Object() override;

    void *castTo(const std::type_info &type) override;

    const ORB_object &object() const { return object_; }

    // The name of the object's wrapper, made when there is none: in the Tcl class named like
    // the identifier's class when that derives from TclORB_Object, else in the default class.
    // Every failure gives the nil wrapper's name; a creator's messages stay pending.
    static String tclName(const ORB_object &object, TclClass *defaultClass);
    // The wrapper that bears the object's name, or null.
    static TclObject *wrapperOf(const ORB_object &object);
    // The same found from the object's proxy, without making its name again: null when the
    // proxy has no wrapper that still bears the name.
    static TclORB_Object *currentWrapper(const ORB_object &object);
    // The wrapper's name as a Tcl value, made with the wrapper and shared by every result
    // that names it.
    Tcl_Obj *nameValue() const { return nameValue_; }
    // The Tcl class named like the identifier's class when that derives from TclORB_Object,
    // else the default class; server data must not pick the creator of any other class.
    static TclClass *ownClassOf(const ORB_object &object, TclClass *defaultClass);
    // The one wrapper of the nil object, made again if a script deleted it.
    static TclORB_Object *nilObject();

    static TclClass *tclClass;
    static void registerClass();

private:
    ORB_object object_;
    Tcl_Obj *nameValue_;
};

}  // namespace pim
