#pragma once

// The mixin of the handlers' Tcl classes: a handler asked to go while one of its own calls
// runs goes once that call has ended. Those calls run scripts (the module selection's change
// event, the destructors of specs that lose their winner) that may delete the handler, which
// would otherwise be freed under the running call.
//
//     DeferredDeletion::Hold hold(object);   // in every member that may run a script
//     int deleteFromScript() override { return requestDelete(*this); }

namespace pim {

class TclObject;

class DeferredDeletion {
public:
    virtual ~DeferredDeletion() = default;

    class Hold {
    public:
        // No hold for an object without the mixin.
        explicit Hold(TclObject *object);
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        TclObject *object_;
        DeferredDeletion *part_;
    };

    // Deletes the object now, or once its last hold ended: TCL_OK, or the destructor's failure.
    int requestDelete(TclObject &self);

private:
    int holds_ = 0;
    bool deleteAsked_ = false;
};

}  // namespace pim
