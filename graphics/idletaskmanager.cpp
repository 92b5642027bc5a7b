#include "graphics/idletaskmanager.h"

namespace pim {

IdleTask::~IdleTask()
{
    if (manager_)
        manager_->removeTask(this);
}

std::vector<IdleTaskManager *> &IdleTaskManager::living()
{
    // Never destroyed, so that a manager that outlives the static objects still finds it.
    static auto *managers = new std::vector<IdleTaskManager *>;
    return *managers;
}

IdleTaskManager::IdleTaskManager()
{
    living().push_back(this);
    current_ = this;
}

IdleTaskManager::~IdleTaskManager()
{
    for (int i = tasks.count() - 1; i >= 0; i--)
        tasks[i]->manager_ = nullptr;
    std::vector<IdleTaskManager *> &managers = living();
    std::erase(managers, this);
    current_ = managers.empty() ? nullptr : managers.back();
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
