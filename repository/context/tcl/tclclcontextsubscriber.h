#pragma once

// The Tcl class ClContextSubscriber: an object whose script attribute "notify" runs, at global
// level, after each level change of every context that lists it; an error of the script is a
// background error and the other subscribers are told all the same. Never collected; deleting
// it takes it out of every context that lists it.

#include "repository/context/clcontextsubscriber.h"
#include "repository/context/tcl/tclmembers.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

inline constexpr char subscriberClassName[] = "ClContextSubscriber";
// A word naming a ClContextSubscriber object: 210036, or 210037 with "ClContextSubscriber".
using SubscriberWord = OwnWord<ClContextSubscriber, subscriberClassName>;

class TclClContextSubscriber : public ClContextSubscriber, public TclObject {
public:
    explicit TclClContextSubscriber(TclClass *cls);
    ~TclClContextSubscriber() override;

    void *castTo(const std::type_info &type) override;

    void notify() override;

    static TclClass *tclClass;
    static void registerClass();
};

}  // namespace pim
