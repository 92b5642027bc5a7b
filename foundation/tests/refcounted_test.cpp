/*
 * Checks that a counted object deletes itself on its last release and that copies do not share a
 * count. Probe writes into a log owned by the test, so the order of hook and destructor can still
 * be read after the object is gone.
 */
#include "foundation/refcounted.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

class Probe : public RefCounted {
public:
    explicit Probe(std::vector<std::string> &log) : log_(&log) {}
    ~Probe() override { log_->push_back("deleted"); }

protected:
    void lastReleased() override { log_->push_back("lastReleased"); }

private:
    std::vector<std::string> *log_;
};

TEST(RefCounted, LastReleaseDeletesOnceAfterTheHook)
{
    std::vector<std::string> log;
    auto *probe = new Probe(log);
    EXPECT_EQ(probe->count(), 0);
    probe->addReference();
    probe->addReference();

    probe->release();
    EXPECT_EQ(probe->count(), 1);
    EXPECT_TRUE(log.empty());

    probe->release();
    EXPECT_EQ(log, (std::vector<std::string>{"lastReleased", "deleted"}));
}

TEST(RefCounted, ACopyStartsUnreferenced)
{
    std::vector<std::string> log;
    Probe original(log);
    // This object lives on the stack, so its reference stays unreleased: a last release would
    // delete it.
    original.addReference();
    Probe copy(original);
    EXPECT_EQ(copy.count(), 0);
    copy = original;
    EXPECT_EQ(copy.count(), 0);
    EXPECT_EQ(original.count(), 1);
}

}  // namespace
}  // namespace pim
