/*
 * Keeps the net role changes per security level and sends them again to one server process. record
 * first looks for the opposite change and removes it, so a role at a level stands in at most one
 * of the two lists. replay depends on that: activations go out before deactivations, and no role
 * is sent both ways.
 */
#include "repository/context/rolerecords.h"

#include "orb/calls/orb_proxy.h"

#include <algorithm>

namespace pim {

namespace {

// The record of the level, or null. The same level is the same proxy: the broker keeps one per
// object.
template <class Records> auto *findRecord(Records &records, const SecurityLevel &level)
{
    for (auto &record : records)
        if (record.level == level) return &record;
    return static_cast<decltype(&records.front())>(nullptr);
}

}  // namespace

void RoleRecords::record(const SecurityLevel &level, const String &role, bool activated)
{
    Records &own = activated ? activated_ : deactivated_;
    Records &opposite = activated ? deactivated_ : activated_;
    if (auto *undone = findRecord(opposite, level)) {
        auto entry = std::find(undone->roles.begin(), undone->roles.end(), role);
        if (entry != undone->roles.end()) {
            // Activating a role and then deactivating it leaves no trace in either list. The
            // level's record may stay behind without roles, which replay passes over without a
            // call.
            undone->roles.erase(entry);
            return;
        }
    }
    auto *record = findRecord(own, level);
    if (!record) record = &own.emplace_back(Record{level, {}});
    if (std::find(record->roles.begin(), record->roles.end(), role) == record->roles.end())
        record->roles.push_back(role);
}

bool RoleRecords::holds(const SecurityLevel &level, const String &role, bool activated) const
{
    const auto *record = findRecord(activated ? activated_ : deactivated_, level);
    return record && std::find(record->roles.begin(), record->roles.end(), role) != record->roles.end();
}

void RoleRecords::replay(std::uint32_t implementationId) const
{
    const Records activations = activated_;
    const Records deactivations = deactivated_;
    auto served = [implementationId](const Record &record) {
        // Unset levels are sorted out first, because the id is read through the proxy.
        return !record.level.isNull() &&
               static_cast<ORB_proxy *>(record.level.proxy())->id().implementationId() == implementationId;
    };
    for (const Record &record : activations)
        if (served(record))
            for (const String &role : record.roles) record.level->activateStub(role);
    for (const Record &record : deactivations)
        if (served(record))
            for (const String &role : record.roles) record.level->deactivateStub(role);
}

}  // namespace pim
