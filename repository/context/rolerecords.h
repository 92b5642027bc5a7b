#pragma once

// The role activations and deactivations this process made at security levels. The repository
// keeps them per server process; when the broker moves the client to another server process,
// the client context sends them again so that the user keeps the roles chosen.

#include "foundation/text/string.h"
#include "repository/interfaces.h"

#include <cstdint>
#include <vector>

namespace pim {

class RoleRecords {
public:
    // A change cancels the opposite change of the same role at the same level; otherwise it is
    // recorded, each role once per level.
    void record(const SecurityLevel &level, const String &role, bool activated);
    // Whether the change is recorded.
    bool holds(const SecurityLevel &level, const String &role, bool activated) const;

    // Sends every recorded change again, activations first, to the levels whose objects the
    // implementation serves. It goes through the stubs, which tell no client context, so that
    // nothing is recorded again; it walks a copy, whatever the calls do meanwhile.
    void replay(std::uint32_t implementationId) const;

private:
    struct Record {
        SecurityLevel level;
        std::vector<String> roles;
    };
    using Records = std::vector<Record>;

    Records activated_;
    Records deactivated_;
};

}  // namespace pim
