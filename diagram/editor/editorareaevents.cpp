/*
 * Queues the area's events and error reports while a Hold exists, and fires them in order when the
 * outermost Hold ends. fire and reportErrors append to pending_ and fire at once only when depth_
 * is 0. A pending entry with an empty event name carries messages for Tcl's background error
 * handling instead.
 */
#include "diagram/editor/editorareaevents.h"

#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

namespace {

// The messages from index on, taken out of the current handler.
ExceptionHandler takeMessagesFrom(int index)
{
    ExceptionHandler *current = ExceptionHandler::current();
    ExceptionHandler taken;
    // Copied before the truncation: with 5 messages and index 2, messages 2 to 4 move and the
    // first two stay.
    for (int at = index; at < current->count(); ++at) taken.raise(current->at(at));
    current->truncate(index);
    return taken;
}

}  // namespace

EditorAreaEvents::Hold::Hold(EditorAreaEvents &events, Entry entry)
    : events_(events), entry_(entry), messagesBefore_(ExceptionHandler::current()->count())
{
    ++events_.depth_;
}

EditorAreaEvents::Hold::~Hold()
{
    events_.release(entry_, messagesBefore_);
}

EditorAreaEvents *EditorAreaEvents::of(TclObject *object)
{
    return dynamic_cast<EditorAreaEvents *>(object);
}

void EditorAreaEvents::fire(const char *event)
{
    pending_.push_back(Pending{event, {}});
    if (depth_ == 0) fireHeld();
}

void EditorAreaEvents::reportErrors()
{
    if (ExceptionHandler::current()->count() == 0) return;
    pending_.push_back(Pending{std::string(), takeMessagesFrom(0)});
    if (depth_ == 0) fireHeld();
}

void EditorAreaEvents::release(Entry entry, int messagesBefore)
{
    if (--depth_ > 0) return;
    // Only an input entry reports its new messages in the background; for other entries they stay
    // as the caller's answer.
    if (entry == input && ExceptionHandler::current()->count() > messagesBefore)
        pending_.push_back(Pending{std::string(), takeMessagesFrom(messagesBefore)});
    if (pending_.empty()) return;
    // The member's answer waits: its result and its messages stay aside while the scripts run.
    ExceptionHandler answer(*ExceptionHandler::current());
    ExceptionHandler::current()->clear();
    fireHeld();
    // Drops what the scripts left, so the caller gets only the member's own messages.
    ExceptionHandler::current()->clear();
    ExceptionHandler::current()->append(answer.messages());
}

void EditorAreaEvents::fireHeld()
{
    ++firing_;
    ResultSaver result;
    result.save();
    // A script fired here may call members of the area, whose holds fire what arose meanwhile.
    while (!pending_.empty()) {
        // Taken off the queue before firing, because a nested call can enter this loop and would
        // fire it twice.
        Pending next = std::move(pending_.front());
        pending_.pop_front();
        firePending(next);
    }
    result.restore();
    --firing_;
}

void EditorAreaEvents::firePending(Pending &pending)
{
    if (!pending.event.empty()) {
        if (self_->hasCommand() && stillNews(pending.event)) self_->fireEvent(pending.event.c_str());
        return;
    }
    ExceptionHandler::current()->append(pending.messages.messages());
    returnTclError();
    reportBackgroundError();
}

}  // namespace pim
