#include "graphics/events/idletaskmanager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pim {
namespace {

// A task that logs its runs and is done after a given number of them.
class CountingTask : public IdleTask {
public:
    CountingTask(std::string &log, char name, int runsUntilDone) : log(log), name(name), remaining(runsUntilDone) {}
    int run() override
    {
        log += name;
        return --remaining <= 0 ? 1 : 0;
    }

private:
    std::string &log;
    char name;
    int remaining;
};

TEST(IdleTaskManagerTest, RunsFromLastToFirstAndDropsFinishedTasks)
{
    IdleTaskManager manager;
    std::string log;
    CountingTask once(log, 'a', 1), twice(log, 'b', 2), thrice(log, 'c', 3);
    manager.addTask(&once);
    manager.addTask(&twice);
    manager.addTask(&thrice);

    EXPECT_EQ(manager.runTasks(), 0);
    EXPECT_EQ(log, "cba");
    EXPECT_EQ(once.manager(), nullptr);
    EXPECT_EQ(twice.manager(), &manager);
    EXPECT_EQ(manager.runTasks(), 0);
    EXPECT_EQ(manager.runTasks(), 1);  // nothing left: no more idle time needed
    EXPECT_EQ(log, "cbacbc");
    EXPECT_FALSE(manager.hasTasks());
}

TEST(IdleTaskManagerTest, AddingAgainMovesATaskToTheEnd)
{
    IdleTaskManager first;
    IdleTaskManager second;
    std::string log;
    CountingTask a(log, 'a', 1), b(log, 'b', 1);
    first.addTask(&a);
    first.addTask(&b);
    first.addTask(&a);  // listed once, now last
    EXPECT_EQ(first.taskList().count(), 2);
    first.runTasks();
    EXPECT_EQ(log, "ab");

    first.addTask(&a);
    second.addTask(&a);  // taken over by the other manager
    EXPECT_FALSE(first.hasTasks());
    EXPECT_EQ(a.manager(), &second);
}

TEST(IdleTaskManagerTest, TasksAndManagersMayDieInAnyOrder)
{
    std::string log;
    auto kept = std::make_unique<CountingTask>(log, 'k', 1);
    {
        IdleTaskManager manager;
        EXPECT_EQ(IdleTaskManager::current(), &manager);
        auto dropped = std::make_unique<CountingTask>(log, 'd', 1);
        manager.addTask(dropped.get());
        manager.addTask(kept.get());
        dropped.reset();  // leaves the list on its own
        EXPECT_EQ(manager.taskList().count(), 1);
    }
    EXPECT_EQ(IdleTaskManager::current(), nullptr);
    EXPECT_EQ(kept->manager(), nullptr);
}

TEST(IdleTaskManagerTest, TheNewestLivingManagerIsCurrent)
{
    IdleTaskManager outer;
    {
        IdleTaskManager inner;
        EXPECT_EQ(IdleTaskManager::current(), &inner);
    }
    EXPECT_EQ(IdleTaskManager::current(), &outer);
    {
        auto first = std::make_unique<IdleTaskManager>();
        IdleTaskManager second;
        first.reset();  // not the current one: nothing changes
        EXPECT_EQ(IdleTaskManager::current(), &second);
    }
    EXPECT_EQ(IdleTaskManager::current(), &outer);
}

// A task whose run removes another task.
class RemovingTask : public IdleTask {
public:
    RemovingTask(IdleTaskManager &manager, std::string &log, IdleTask *removed)
        : manager(manager), log(log), removed(removed)
    {}
    int run() override
    {
        log += 'r';
        manager.removeTask(removed);
        return 1;
    }

private:
    IdleTaskManager &manager;
    std::string &log;
    IdleTask *removed;
};

TEST(IdleTaskManagerTest, ATaskThatRemovesAnEarlierOneRunsOnceAndLeavesWhenDone)
{
    IdleTaskManager manager;
    std::string log;
    CountingTask first(log, 'a', 1), second(log, 'b', 1);
    RemovingTask remover(manager, log, &first);
    manager.addTask(&first);
    manager.addTask(&remover);
    manager.addTask(&second);
    EXPECT_EQ(manager.runTasks(), 1);
    EXPECT_EQ(log, "br");
    EXPECT_FALSE(manager.hasTasks());
}

// A task whose run enters the loop again, as a nested event loop does.
class NestingTask : public IdleTask {
public:
    NestingTask(IdleTaskManager &manager, std::string &log, IdleTask *removed)
        : manager(manager), log(log), removed(removed)
    {}
    int run() override
    {
        log += 'n';
        if (depth++ == 0) {
            manager.removeTask(removed);
            manager.runTasks();
        }
        return 1;
    }

private:
    IdleTaskManager &manager;
    std::string &log;
    IdleTask *removed;
    int depth = 0;
};

TEST(IdleTaskManagerTest, ATaskMayRunTheTasksAgain)
{
    IdleTaskManager manager;
    std::string log;
    CountingTask first(log, 'a', 1), second(log, 'b', 5);
    NestingTask nesting(manager, log, &second);
    manager.addTask(&first);
    manager.addTask(&second);
    manager.addTask(&nesting);
    // The nested round runs the nesting task itself and the first; the removed one never runs,
    // and the outer round skips what the inner one finished.
    EXPECT_EQ(manager.runTasks(), 1);
    EXPECT_EQ(log, "nna");
    EXPECT_FALSE(manager.hasTasks());
}

}  // namespace
}  // namespace pim
