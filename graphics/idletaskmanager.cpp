#include "graphics/idletaskmanager.h"

namespace pim {

IdleTask::~IdleTask()
{
    if (manager_)
        manager_->removeTask(this);
}

IdleTaskManager::IdleTaskManager() { current_ = this; }

IdleTaskManager::~IdleTaskManager()
{
    for (int i = tasks.count() - 1; i >= 0; i--)
        tasks[i]->manager_ = nullptr;
    if (current_ == this)
        current_ = nullptr;
}

void IdleTaskManager::addTask(IdleTask *task)
{
    if (task->manager_)
        task->manager_->removeTask(task);
    tasks.append(task);
    task->manager_ = this;
}

void IdleTaskManager::removeTask(IdleTask *task)
{
    tasks.remove(task);
    task->manager_ = nullptr;
}

int IdleTaskManager::runTasks()
{
    // A task's run may add or remove tasks; the index is checked against the list as it is now.
    for (int i = tasks.count() - 1; i >= 0; i--) {
        if (i >= tasks.count())
            continue;
        IdleTask *task = tasks[i];
        if (task->run() != 0 && i < tasks.count() && tasks[i] == task)
            removeTask(task);
    }
    return tasks.isEmpty() ? 1 : 0;
}

} // namespace pim
