/*
 * Sorts characters into the classes of the text format and forwards the record manipulators to
 * virtual methods, so a reader's own nextRecord runs even through a CustomBase reference.
 */
#include "foundation/customfiles/custombase.h"

#include <ostream>

namespace pim {

CustomCharClass customCharClass(int c)
{
    switch (c) {
        case '\t':
        case ' ': return CustomCharClass::BLANK;
        case '\n':
        case '\v': return CustomCharClass::END_OF_RECORD;
        case '#': return CustomCharClass::COMMENT;
        case '|':
        case '!': return CustomCharClass::SEPARATOR;
        case '\\': return CustomCharClass::ESCAPE;
        // A carriage return falls here too and is stored as field text.
        default: return CustomCharClass::ORDINARY;
    }
}

std::ostream &operator<<(std::ostream &out, const CustomPosition &position)
{
    return out << "line " << position.line << ", column " << position.column << ", field " << position.field;
}

CustomBase &nextRecord(CustomBase &stream)
{
    stream.nextRecord();
    return stream;
}

CustomBase &endOfRecord(CustomBase &stream)
{
    stream.setEndOfRecord();
    return stream;
}

}  // namespace pim
