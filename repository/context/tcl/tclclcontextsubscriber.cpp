/*
 * Lets a Tcl object act as a context subscriber: a C++ call of notify() fires the event whose
 * script the object holds in its attribute. registerClass declares that attribute under the same
 * constant that notify() fires, so the two cannot drift apart.
 */
#include "repository/context/tcl/tclclcontextsubscriber.h"

#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclclasscb.h"
#include "tclobj/objects/tclmembers.h"

namespace pim {

TclClass *TclClContextSubscriber::tclClass = nullptr;

namespace {

constexpr const char *notifyAttribute = "notify";

const char *supers[] = {"Object", nullptr};

}  // namespace

TclClContextSubscriber::TclClContextSubscriber(TclClass *cls)
    : TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
{}

TclClContextSubscriber::~TclClContextSubscriber()
{
    // Called in this destructor because a base destructor would no longer reach the overrides of
    // this class.
    callDestructor();
}

void *TclClContextSubscriber::castTo(const std::type_info &type)
{
    return castToSelfOr<TclClContextSubscriber, ClContextSubscriber>(this, type);
}

// The script may delete this subscriber: nothing of it is touched once the script ran.
void TclClContextSubscriber::notify()
{
    fireEvent(notifyAttribute);
}

void TclClContextSubscriber::registerClass()
{
    tclClass = new TclClass(subscriberClassName, creator<TclClContextSubscriber>, supers, nullptr, nullptr);
    tclClass->addMethod(notifyAttribute, TclClassCB::make<TclCodeAttrib>(notifyAttribute));
}

}  // namespace pim
