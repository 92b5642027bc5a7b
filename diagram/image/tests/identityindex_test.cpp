// The identity index answers as the newest-first scan of its list would: records of one
// identity (their own or the one they were copied from) in the order they were added, each
// removal taking out just that record, wherever it stands among them.

#include "diagram/image/identityindex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

struct Record {
    Record(char name, const OBID &id, const OBID &copiedFrom) : name(name), id(id), copied(copiedFrom) {}
    const OBID &obid() const { return id; }
    const OBID &copiedFrom() const { return copied; }
    char name;
    OBID id, copied;
};

const OBID stored(7, 0x7F000001, 100, "Node", 0x00020001, 0);

OBID fresh(std::uint32_t serial)
{
    return OBID(serial, 0x7F000001, 200, "Node", 0x00020001, 0);
}

// The newest record of the stored identity, and the newest but one that the lookup admits.
std::string answers(const IdentityIndex<Record> &index)
{
    const Record *newest = index.newest(stored);
    if (!newest) return "-";
    const Record *other = index.newest(stored, [newest](const Record *r) { return r != newest; });
    return std::string{newest->name, other ? other->name : '-'};
}

TEST(IdentityIndexTest, RecordsOfOneIdentityAnswerNewestFirstThroughAddsAndRemovals)
{
    Record a('a', stored, stored);  // the stored record
    Record b('b', fresh(1), stored);  // a copy of it
    Record c('c', fresh(2), stored);  // another copy
    Record d('d', stored, stored);  // the stored record loaded again
    struct Step {
        const char *operation;
        Record *record;
        const char *after;
    };
    const std::vector<Step> steps = {
        {"add", &a, "a-"},    {"add", &b, "ba"},    {"add", &c, "cb"},    {"remove", &a, "cb"},
        {"add", &d, "dc"},    {"remove", &d, "cb"}, {"remove", &b, "c-"}, {"add", &a, "ac"},
        {"remove", &c, "a-"}, {"remove", &a, "-"},  {"add", &d, "d-"},
    };
    IdentityIndex<Record> index;
    std::string trace;
    for (const Step &step : steps) {
        trace += std::string(step.operation) + " " + step.record->name + "; ";
        if (std::string(step.operation) == "add")
            index.add(step.record);
        else
            index.remove(step.record);
        ASSERT_EQ(answers(index), step.after) << trace;
    }
    EXPECT_EQ(index.newest(fresh(1)), nullptr);
    EXPECT_EQ(index.newest(OBID::nil), nullptr);
    index.add(&b);
    EXPECT_EQ(index.newest(fresh(1)), &b);
    index.clear();
    EXPECT_EQ(index.newest(stored), nullptr);
}

}  // namespace
}  // namespace pim
