#include "repository/context/tcl/tclclcontextsubscriber.h"

#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclclasscb.h"

namespace pim {

TclClass *TclClContextSubscriber::tclClass = nullptr;

namespace {

constexpr const char *notifyAttribute = "notify";

TclObject *createSubscriber(TclClass *cls, int argc, const char **argv)
{
    if (argc != 2) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    return new TclClContextSubscriber(cls);
}

const char *supers[] = {"Object", nullptr};

}  // namespace

TclClContextSubscriber::TclClContextSubscriber(TclClass *cls)
    : TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
{}

TclClContextSubscriber::~TclClContextSubscriber()
{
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
    tclClass = new TclClass(subscriberClassName, createSubscriber, supers, nullptr, nullptr);
    tclClass->addMethod(notifyAttribute, TclClassCB::make<TclCodeAttrib>(notifyAttribute));
}

}  // namespace pim
