/*
 * Holds timers in a singly linked list sorted by expiry, each node owned by the link before it, so
 * that running the expired ones only ever looks at the head. Expiry takes the head out, queues a
 * periodic timer again and then calls its handler. The serial given at the first insertion finds
 * that timer again afterwards.
 */
#include "orb/transport/timer_queue.h"

#include "orb/transport/event_handler.h"
#include "orb/transport/timevalue.h"

namespace pim {

Timer_Queue::~Timer_Queue()
{
    clear();
}

void Timer_Queue::clear()
{
    // One by one, so that a long queue is not destroyed by recursion.
    while (head_) head_ = std::move(head_->next);
}

void Timer_Queue::insert(std::unique_ptr<Timer_Node> node)
{
    // Serial 0 marks a node never queued; a periodic node keeps its number when it comes back.
    if (node->serial == 0) node->serial = ++lastSerial_;
    if (!head_ || node->expiry < head_->expiry) {
        node->next = std::move(head_);
        head_ = std::move(node);
        return;
    }
    std::unique_ptr<Timer_Node> *link = &head_->next;
    while (*link && (*link)->expiry < node->expiry) link = &(*link)->next;
    node->next = std::move(*link);
    *link = std::move(node);
}

// The link is the owning pointer itself, head_ or some node's next, so no previous node is needed.
// It must not be null.
std::unique_ptr<Timer_Node> Timer_Queue::unlink(std::unique_ptr<Timer_Node> *link)
{
    std::unique_ptr<Timer_Node> node = std::move(*link);
    *link = std::move(node->next);
    return node;
}

bool Timer_Queue::cancel(Event_Handler *handler)
{
    for (std::unique_ptr<Timer_Node> *link = &head_; *link; link = &(*link)->next) {
        if ((*link)->handler == handler) {
            unlink(link);
            return true;
        }
    }
    return false;
}

bool Timer_Queue::cancelSerial(unsigned long long serial)
{
    for (std::unique_ptr<Timer_Node> *link = &head_; *link; link = &(*link)->next) {
        if ((*link)->serial == serial) {
            unlink(link);
            return true;
        }
    }
    return false;
}

void Timer_Queue::expire(const timeval &now)
{
    while (head_ && !(now < head_->expiry)) {
        std::unique_ptr<Timer_Node> node = unlink(&head_);
        // Copied out, because a periodic node is back in the queue during the call, where the
        // handler may cancel and so free it.
        Event_Handler *handler = node->handler;
        const void *argument = node->argument;
        unsigned long long rescheduled = 0;
        if (zeroTime() < node->interval) {
            // Counted from now, not from the old expiry: due at 100 s, run at 103 s, with an
            // interval of 10 s, it is next due at 113 s. Missed periods are not made up.
            node->expiry = now + node->interval;
            rescheduled = node->serial;
            insert(std::move(node));
        }
        // Only this timer ends on -1; the handler's other timers keep running.
        if (handler->onTimeout(now, argument) == -1 && rescheduled != 0) cancelSerial(rescheduled);
    }
}

}  // namespace pim
