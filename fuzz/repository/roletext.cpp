// The roles a setting's text names: the text written from them reads back as the same roles,
// whatever the text was (but for the one role with the empty name, whose text is empty).

#include "foundation/text/string.h"
#include "repository/context/roletable.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace pim;

namespace {

bool same(const RoleTable &a, const RoleTable &b)
{
    if (a.entries().size() != b.entries().size()) return false;
    for (std::size_t i = 0; i < a.entries().size(); ++i)
        if (!(a.entries()[i].name == b.entries()[i].name) || a.entries()[i].active != b.entries()[i].active)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 65536) return 0;
    const RoleTable roles = RoleTable::parse(String(std::string_view(reinterpret_cast<const char *>(data), size)));
    const bool loneEmpty =
        roles.entries().size() == 1 && roles.entries()[0].name.isEmpty() && roles.entries()[0].active;
    if (!loneEmpty && !same(roles, RoleTable::parse(roles.text()))) __builtin_trap();
    for (const RoleTable::Entry &entry : roles.entries())
        if (entry.name.index(':') >= 0) __builtin_trap();
    return 0;
}
