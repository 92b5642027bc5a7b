#pragma once

namespace pim {

class IdleTaskManager;

// Work that waits until the main loop has nothing else to do. A task may be deleted at any time:
// it leaves its manager's list then.
class IdleTask {
public:
    IdleTask() = default;
    IdleTask(const IdleTask &) = delete;
    IdleTask &operator=(const IdleTask &) = delete;
    virtual ~IdleTask();

    // Nonzero when the task is finished and wants to leave the list.
    virtual int run() = 0;

    IdleTaskManager *manager() const { return manager_; }

private:
    friend class IdleTaskManager;
    IdleTaskManager *manager_ = nullptr;
};

}  // namespace pim
