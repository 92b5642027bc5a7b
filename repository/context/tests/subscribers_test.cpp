// The subscribers of client contexts, through passes that need no server (a refresh of the
// roles at no level publishes the position and tells them): subscribers that change the level
// from inside a pass, remove or delete themselves or the next one, or delete the context that
// tells them; subscribers listed twice or by several contexts, then deleted; notifications
// switched off. Run under AddressSanitizer, a subscriber or context touched after it went fails.

#include "repository/context/clcontextsubscriber.h"
#include "repository/context/clientcontext.h"

#include "orb/tests/wirefixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pim {
namespace {

std::vector<std::string> heard;

class Listener : public ClContextSubscriber {
public:
    explicit Listener(std::string name, std::function<void(Listener &)> action = nullptr)
        : name_(std::move(name)), action_(std::move(action))
    {}
    void notify() override
    {
        heard.push_back(name_);
        // The action may delete this listener: it runs from a copy, and nothing of the listener
        // is touched afterwards.
        if (!action_) return;
        const std::function<void(Listener &)> action = action_;
        action(*this);
    }

private:
    std::string name_;
    std::function<void(Listener &)> action_;
};

struct SubscriberTest : ::testing::Test, wire::ClearMessages {
    SubscriberTest() { heard.clear(); }
};

TEST_F(SubscriberTest, AChangeFromInsideAPassRunsItsOwnPassFirst)
{
    ClientContext context;
    bool nested = false;
    Listener first("first", [&](Listener &) {
        if (!nested) {
            nested = true;
            context.refreshRoles();
        }
    });
    Listener second("second");
    context.addSubscriber(&first);
    context.addSubscriber(&second);
    ASSERT_EQ(context.refreshRoles(), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first", "second", "second"}));
}

TEST_F(SubscriberTest, SubscribersRemovedOrDeletedDuringAPassAreNotToldAgain)
{
    struct Case {
        const char *what;
        std::function<void(ClientContext &, Listener &, Listener *&)> action;  // run by the first
        std::vector<std::string> firstPass;
        std::vector<std::string> secondPass;
    };
    const Case cases[] = {
        {"removes itself",
         [](ClientContext &c, Listener &self, Listener *&) { c.removeSubscriber(&self); },
         {"first", "next"},
         {"next"}},
        {"deletes the next",
         [](ClientContext &, Listener &, Listener *&next) { delete std::exchange(next, nullptr); },
         {"first"},
         {"first"}},
        {"removes the next",
         [](ClientContext &c, Listener &, Listener *&next) { c.removeSubscriber(next); },
         {"first"},
         {"first"}},
        {"adds one",
         [](ClientContext &c, Listener &self, Listener *&) { c.addSubscriber(&self); },
         {"first", "next"},
         {"first", "next", "first"}},
    };
    for (const Case &c : cases) {
        ClientContext context;
        auto *next = new Listener("next");
        bool acting = true;
        Listener first("first", [&](Listener &self) {
            if (acting) c.action(context, self, next);
        });
        context.addSubscriber(&first);
        context.addSubscriber(next);
        heard.clear();
        context.refreshRoles();
        EXPECT_EQ(heard, c.firstPass) << c.what;
        acting = false;
        heard.clear();
        context.refreshRoles();
        EXPECT_EQ(heard, c.secondPass) << c.what;
        delete next;
    }
}

TEST_F(SubscriberTest, ASubscriberThatDeletesItselfLeavesTheOthersToBeTold)
{
    ClientContext context;
    auto *doomed = new Listener("doomed", [](Listener &self) { delete &self; });
    Listener after("after");
    context.addSubscriber(doomed);
    context.addSubscriber(&after);
    context.refreshRoles();
    EXPECT_EQ(heard, (std::vector<std::string>{"doomed", "after"}));
    heard.clear();
    context.refreshRoles();
    EXPECT_EQ(heard, std::vector<std::string>{"after"});
    EXPECT_EQ(context.subscribers().size(), 1u);
}

TEST_F(SubscriberTest, AContextDeletedByItsSubscriberGoesWhenItsChangeEnds)
{
    auto *context = new ClientContext;
    Listener deleter("deleter", [&](Listener &) { context->deleteWhenIdle(); });
    Listener after("after");
    context->addSubscriber(&deleter);
    context->addSubscriber(&after);
    EXPECT_EQ(context->refreshRoles(), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"deleter", "after"}));
    // Gone now: the listeners outlive it and leave no list behind.
}

TEST_F(SubscriberTest, ADeletedSubscriberLeavesEveryContextThatListsIt)
{
    ClientContext first;
    ClientContext second;
    Listener kept("kept");
    auto *twice = new Listener("twice");
    first.addSubscriber(twice);
    first.addSubscriber(&kept);
    first.addSubscriber(twice);
    second.addSubscriber(twice);
    delete twice;
    EXPECT_EQ(first.subscribers(), std::vector<ClContextSubscriber *>{&kept});
    EXPECT_TRUE(second.subscribers().empty());
    first.refreshRoles();
    second.refreshRoles();
    EXPECT_EQ(heard, std::vector<std::string>{"kept"});
    // Going, it makes no process context.
    EXPECT_EQ(ClientContext::existing(), nullptr);
}

TEST_F(SubscriberTest, NotificationsStayOffWhileDisabled)
{
    ClientContext context;
    Listener listener("listener");
    context.addSubscriber(&listener);
    context.notifyDisable();
    context.notifyDisable();
    context.notifyEnable();
    EXPECT_EQ(context.refreshRoles(), 0);
    EXPECT_TRUE(heard.empty());
    context.notifyEnable();
    context.notifyEnable();  // never below zero
    context.refreshRoles();
    EXPECT_EQ(heard, std::vector<std::string>{"listener"});
    context.notifyDisable();
    context.refreshRoles();
    EXPECT_EQ(heard, std::vector<std::string>{"listener"});
}

}  // namespace
}  // namespace pim
