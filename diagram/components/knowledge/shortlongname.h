#pragma once

// Display names: what users see for the internal names of component types, label types, item
// types, property names and diagram file types ("cad_class" is shown as "CD Class"). One fixed
// table of 191 rows translates both ways; where rows share a display name, the later row wins
// the way back ("Complex Transition" is "ver_compl_trans"). The table is made by the first lookup.

#include "diagram/components/knowledge/typevocabulary.h"
#include "foundation/text/string.h"

#include <span>

namespace pim {

class ShortLongName {
public:
    ShortLongName() = delete;

    // The display name of an internal name; empty for a name not in the table.
    static String longName(const String &internalName);
    // The internal name of a display name; empty for a text that is no display name.
    static String shortName(const String &displayName);

    // A row of the table: an internal name and its display name, null where the display name is
    // the internal name's words, split at "_", each capitalised, joined by blanks.
    struct Row {
        VocabularyWord internalName;
        const char *displayName;
    };
    // The rows in table order.
    static std::span<const Row> rows();
};

}  // namespace pim
