/*
 * Holds role names with an active flag and converts them from and to one text, joined by ":" with
 * "!" before an inactive role. Parsing goes through set, so a repeated name keeps its first place
 * and takes its last state: "a:b:!a" becomes "!a:b".
 */
#include "repository/context/roletable.h"

#include <string>
#include <string_view>

namespace pim {

void RoleTable::set(const String &name, bool active)
{
    for (Entry &entry : entries_)
        if (entry.name == name) {
            entry.active = active;
            return;
        }
    entries_.push_back({name, active});
}

RoleTable RoleTable::parse(const String &text)
{
    RoleTable table;
    const std::string_view whole = text.view();
    // Without this exit an empty text would yield one active role with an empty name.
    if (whole.empty()) return table;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = whole.find(':', start);
        std::string_view piece = whole.substr(start, end == std::string_view::npos ? whole.npos : end - start);
        const bool active = piece.empty() || piece.front() != '!';
        if (!active) piece.remove_prefix(1);
        table.set(String(piece), active);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return table;
}

String RoleTable::text() const
{
    std::string joined;
    for (const Entry &entry : entries_) {
        if (&entry != &entries_.front()) joined += ':';
        if (!entry.active) joined += '!';
        joined += entry.name.view();
    }
    return String(joined);
}

}  // namespace pim
