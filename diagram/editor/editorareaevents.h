#pragma once

// The events of an editor area's Tcl object, held back until the area's work is done. A hook
// runs in the middle of the area's own code (a press half handled, a label half edited); a
// script run there could quit the diagram, load another or delete the area under it. So every
// entry into the area (an input handler, a drop, a member call) holds the events, and the
// outermost one fires them, in the order they arose, when it returns: a member before it
// answers, with its result and messages set aside meanwhile. Outside every entry an event
// fires at once.
//
//     void buttonEvent(ButtonEvent &event) override
//     {
//         const EditorAreaEvents::Hold hold(*this, EditorAreaEvents::input);
//         Area::buttonEvent(event);
//     }                                   // the events of the press fire here
//
// An input handler that leaves messages pending hands them to the error report (they would
// otherwise fail the next member call): reportErrors keeps them with the events, and they reach
// the script as a background error in their turn.

#include "foundation/messages/exceptionhandler.h"

#include <deque>
#include <string>

namespace pim {

class TclObject;

class EditorAreaEvents {
public:
    enum Entry { input, memberCall };

    class Hold {
    public:
        Hold(EditorAreaEvents &events, Entry entry);
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        EditorAreaEvents &events_;
        Entry entry_;
        int messagesBefore_;
    };

    explicit EditorAreaEvents(TclObject *self) : self_(self) {}
    virtual ~EditorAreaEvents() = default;

    // The event fires when the outermost entry returns.
    void fire(const char *event);
    // The pending messages leave the error handler; they are reported in their turn.
    void reportErrors();

    // The events of the object, when it is an editor area's: null otherwise.
    static EditorAreaEvents *of(TclObject *object);
    // Whether an entry into the area, or a script fired by one, runs now.
    bool entered() const { return depth_ > 0 || firing_ > 0; }

protected:
    // Asked as a held event comes to fire: false drops it, as one whose news the script had
    // already (the operations changed and changed back, or twice before the first fired).
    virtual bool stillNews(const std::string &) { return true; }

private:
    struct Pending {
        std::string event;  // empty for an error report
        ExceptionHandler messages;
    };
    void release(Entry entry, int messagesBefore);
    void fireHeld();
    void firePending(Pending &pending);

    TclObject *self_;
    int depth_ = 0;
    int firing_ = 0;
    std::deque<Pending> pending_;
};

}  // namespace pim
