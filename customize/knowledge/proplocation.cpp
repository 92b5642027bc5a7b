/*
 * Compares property locations and writes them as text, adding the container kind and type to the
 * fields every location has.
 */
#include "customize/knowledge/proplocation.h"

#include <cstdio>

namespace pim {

void *PropLocation::castTo(const std::type_info &type)
{
    return castToSelfOr<PropLocation, CustLocation>(this, type);
}

bool PropLocation::matches(const CustLocation *stored) const
{
    // A stored location of another class gives null here, so the common fields alone decide.
    const auto *other = dynamic_cast<const PropLocation *>(stored);
    if (other && (differ(containerKind, other->containerKind) || differ(containerType, other->containerType)))
        return false;
    return CustLocation::matches(stored);
}

String PropLocation::asString() const
{
    String text;
    // An empty field keeps its underscore, so a field's place in the text is fixed.
    for (const String *field : {&containerKind, &containerType, &phaseType, &diagramType, &componentType, &labelType}) {
        text += *field;
        text += "_";
    }
    char code[16];
    std::snprintf(code, sizeof code, "%x", unsigned(condition));
    text += code;
    return text;
}

}  // namespace pim
