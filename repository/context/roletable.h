#pragma once

// The roles of the user at one security level as the client context publishes them: each
// role's name with its activation, kept in the order the roles were first entered. The text
// form, which the settings Q5_corproles and Q5_projroles hold, joins the names with ":" and
// marks an inactive role with a leading "!": "admin:!guest".

#include "foundation/text/string.h"

#include <vector>

namespace pim {

class RoleTable {
public:
    struct Entry {
        String name;
        bool active;
    };

    // Enters the role with its activation, or gives an entered one the new activation.
    void set(const String &name, bool active);
    void clear() { entries_.clear(); }
    const std::vector<Entry> &entries() const { return entries_; }

    // The table of a text: every piece between ":" is a role, active unless it begins with
    // "!"; a non-empty text always gives its last piece, even an empty one ("a:" gives a and
    // the empty name); the empty text gives none.
    static RoleTable parse(const String &text);
    String text() const;

private:
    std::vector<Entry> entries_;
};

}  // namespace pim
