#pragma once

#include "foundation/containers/vtlist.h"
#include "graphics/events/idletask.h"

#include <vector>

namespace pim {

// The list of idle tasks the main loop runs when it is idle. The most recently constructed manager
// that still lives is the current one; the GUI application is it. The tasks are not owned.
class IdleTaskManager {
public:
    IdleTaskManager();
    IdleTaskManager(const IdleTaskManager &) = delete;
    IdleTaskManager &operator=(const IdleTaskManager &) = delete;
    // Leaves the tasks without a manager; does not delete them.
    virtual ~IdleTaskManager();

    static IdleTaskManager *current() { return current_; }

    // A task is listed at most once: adding it again, here or with another manager, moves it to
    // the end of this list.
    virtual void addTask(IdleTask *task);
    virtual void removeTask(IdleTask *task);

    // Runs every task from the last registered to the first, removing those that are done. 1 when
    // no task is left, so the main loop stops asking for idle time.
    int runTasks();

    bool hasTasks() const { return !tasks.isEmpty(); }
    bool isListed(const IdleTask *task) const;
    const VtList<IdleTask> &taskList() const { return tasks; }

private:
    VtList<IdleTask> tasks;
    static inline IdleTaskManager *current_ = nullptr;
    // Every living manager, oldest first: when the current one goes, the one made before it
    // becomes current again.
    static std::vector<IdleTaskManager *> &living();
};

}  // namespace pim
