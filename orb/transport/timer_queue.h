#pragma once

// The reactor's pending timers, earliest expiry first.

#include <sys/time.h>

#include <memory>

namespace pim {

class Event_Handler;

class Timer_Node {
public:
    Timer_Node(Event_Handler *handler, const void *argument, const timeval &expiry, const timeval &interval)
        : handler(handler), argument(argument), expiry(expiry), interval(interval)
    {}

    Event_Handler *handler;
    const void *argument;  // handed back unchanged
    timeval expiry;  // absolute
    timeval interval;  // zero for a one-shot timer
    std::unique_ptr<Timer_Node> next;
    // Tells a node apart from a later one that the allocator placed at the same address.
    unsigned long long serial = 0;
};

class Timer_Queue {
public:
    Timer_Queue() = default;
    Timer_Queue(const Timer_Queue &) = delete;
    Timer_Queue &operator=(const Timer_Queue &) = delete;
    ~Timer_Queue();

    bool isEmpty() const { return !head_; }
    const Timer_Node *head() const { return head_.get(); }

    // A node earlier than the head becomes the head; any other goes after the head, in front
    // of the first node that expires at the same time or later.
    void insert(std::unique_ptr<Timer_Node> node);
    // Takes out the first node of the handler, from the head on; false when it has none.
    bool cancel(Event_Handler *handler);
    // Takes out the node of that serial; false when it is not queued.
    bool cancelSerial(unsigned long long serial);

    // Drops every pending timer; an expiry running on the queue stops after its current timer.
    void clear();

    // Runs every timer that has expired at `now`, rescheduling the periodic ones. A handler
    // may add or cancel timers of the queue, or clear it, from inside its call.
    void expire(const timeval &now);

private:
    std::unique_ptr<Timer_Node> unlink(std::unique_ptr<Timer_Node> *link);

    std::unique_ptr<Timer_Node> head_;
    unsigned long long lastSerial_ = 0;
};

}  // namespace pim
