/*
 * Implements what strategies do beyond holding text: expanding themselves into a list and, for
 * groups, losing members and searching for one. A plain strategy's collect() appends itself, while
 * a group's walks nested groups with an explicit stack and a step limit. reaches() is what keeps
 * that walk finite, since readGroup() asks it before adding members to an existing group.
 */
#include "customize/knowledge/openstrategy.h"

#include "customize/knowledge/knowledgemessages.h"
#include "foundation/messages/exceptionhandler.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace pim {

void *OpenStrategy::castTo(const std::type_info &type)
{
    return castToSelfOr<OpenStrategy, CustDefinition>(this, type);
}

int OpenStrategy::collect(std::vector<OpenStrategy *> &result)
{
    result.push_back(this);
    return 0;
}

void *SearchStrategy::castTo(const std::type_info &type)
{
    return castToSelfOr<SearchStrategy, OpenStrategy>(this, type);
}

void *CrFileStrategy::castTo(const std::type_info &type)
{
    return castToSelfOr<CrFileStrategy, OpenStrategy>(this, type);
}

void *CrSysStrategy::castTo(const std::type_info &type)
{
    return castToSelfOr<CrSysStrategy, CrFileStrategy>(this, type);
}

void *UserDefStrategy::castTo(const std::type_info &type)
{
    return castToSelfOr<UserDefStrategy, OpenStrategy>(this, type);
}

void *GroupStrategy::castTo(const std::type_info &type)
{
    return castToSelfOr<GroupStrategy, OpenStrategy>(this, type);
}

void GroupStrategy::removeMember(CustDefinition *member)
{
    // A later layer appended it: the last entry of it is that layer's.
    auto found = std::find(members.rbegin(), members.rend(), member);
    // A reverse iterator's base() lies one past its element, hence the next(). With members [x, y,
    // x], removing x erases index 2 and keeps [x, y].
    if (found != members.rend()) members.erase(std::next(found).base());
}

int GroupStrategy::collect(std::vector<OpenStrategy *> &result)
{
    // Each entry is a group and the index of its next member, so a parent resumes where it left
    // off once a nested group is done.
    std::vector<std::pair<const GroupStrategy *, std::size_t>> open{{this, 0}};
    // What a lookup listed before counts too, so that many groups of one lookup stay bounded.
    long steps = long(result.size());
    while (!open.empty()) {
        // Both names refer into the vector. The index is advanced before emplace_back() below,
        // which may move the entries and invalidate them.
        auto &[group, next] = open.back();
        if (next == group->members.size()) {
            open.pop_back();
            continue;
        }
        OpenStrategy *member = group->members[next++];
        // With 999999 strategies already in the result, one more member is accepted as step
        // 1000000 and the one after it fails. Entering a nested group costs a step as well, so
        // empty groups count too.
        if (++steps > maxExpansionSteps) {
            raiseError(knowledgemessages::groupExpansionTooLarge, name, maxExpansionSteps);
            return -1;
        }
        if (auto *inner = dynamic_cast<const GroupStrategy *>(member))
            open.emplace_back(inner, 0);
        else
            result.push_back(member);
    }
    return 0;
}

bool GroupStrategy::reaches(const OpenStrategy *strategy) const
{
    std::vector<const GroupStrategy *> waiting{this};
    // Groups shared by several others are searched once, so the work does not multiply with the
    // number of paths to them.
    std::unordered_set<const GroupStrategy *> seen{this};
    while (!waiting.empty()) {
        const GroupStrategy *group = waiting.back();
        waiting.pop_back();
        // True only for the starting group; a nested group that matches is already caught as a
        // member below.
        if (group == strategy) return true;
        for (const OpenStrategy *member : group->members) {
            if (member == strategy) return true;
            auto *inner = dynamic_cast<const GroupStrategy *>(member);
            if (inner && seen.insert(inner).second) waiting.push_back(inner);
        }
    }
    return false;
}

}  // namespace pim
