#include "graphics/events/idletaskmanager.h"

#include <vector>

namespace pim {

IdleTask::~IdleTask()
{
    if (manager_) manager_->removeTask(this);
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
    for (int i = tasks.count() - 1; i >= 0; i--) tasks[i]->manager_ = nullptr;
    std::vector<IdleTaskManager *> &managers = living();
    std::erase(managers, this);
    current_ = managers.empty() ? nullptr : managers.back();
}

void IdleTaskManager::addTask(IdleTask *task)
{
    if (task->manager_) task->manager_->removeTask(task);
    tasks.append(task);
    task->manager_ = this;
}

void IdleTaskManager::removeTask(IdleTask *task)
{
    tasks.remove(task);
    task->manager_ = nullptr;
}

bool IdleTaskManager::isListed(const IdleTask *task) const
{
    for (IdleTask *listed : tasks)
        if (listed == task) return true;
    return false;
}

int IdleTaskManager::runTasks()
{
    // The walk goes over the tasks listed when it starts, last first. A task's run may add or
    // remove tasks: one removed before its turn does not run, one added waits for the next call,
    // and a finished task leaves the list wherever it stands by then, so that no task runs
    // twice in one walk and none stays once finished.
    std::vector<IdleTask *> walk;
    walk.reserve(tasks.count());
    for (IdleTask *task : tasks) walk.push_back(task);
    for (auto task = walk.rbegin(); task != walk.rend(); ++task) {
        if (!isListed(*task)) continue;
        if ((*task)->run() != 0 && isListed(*task)) removeTask(*task);
    }
    return tasks.isEmpty() ? 1 : 0;
}

}  // namespace pim
