/*
 * Turns an accelerator's key name into a virtual-key code: named keys are tried first, then a
 * single character, then F with a number. The dictionary of names is built once, on first use.
 */
#include "graphics/events/keynametovirtualkey.h"

#include "foundation/containers/dictionary.h"
#include "foundation/containers/hashfunctions.h"

#include <array>
#include <cstdio>

namespace pim {

namespace {

struct KeyEntry {
    const char *name;
    unsigned short code;
};

constexpr std::array<KeyEntry, 5> namedKeys = {{
    {"Backspace", 8},
    {"Delete", 46},
    {"Del", 46},
    {"Tab", 9},
    {"Ins", 45},
}};

// Virtual-key codes of the function keys: F1 is 112.
constexpr int functionKeyBase = 111;

const Dictionary<String, const unsigned short> &keyTable()
{
    static const Dictionary<String, const unsigned short> table = [] {
        Dictionary<String, const unsigned short> entries(hashString, 2);
        // The loop variable is a reference so that &key.code points into the static array, not at
        // a copy that dies with each turn.
        for (const KeyEntry &key : namedKeys) entries.set(String(key.name), &key.code);
        return entries;
    }();
    return table;
}

}  // namespace

std::optional<unsigned short> keyNameToVirtualKey(const String &keyName)
{
    if (const unsigned short *code = keyTable().find(keyName)) return *code;
    if (keyName.length() == 1) return static_cast<unsigned char>(keyName[0u]);
    int number = 0;
    // A lone F has already returned above as 70. F5 reads 5 and gives 111 + 5 = 116.
    if (keyName.length() > 1 && keyName[0u] == 'F' && std::sscanf(keyName.text() + 1, "%d", &number) == 1)
        return static_cast<unsigned short>(functionKeyBase + number);
    return std::nullopt;
}

}  // namespace pim
