/*
 * Decides whether a caller's place fits a stored location, and translates condition words to codes
 * and back. matches() is a chain of early rejections in which an empty text or condition 0 on
 * either side fits anything: a caller without a diagram type is not turned away by a stored "cad".
 */
#include "customize/knowledge/custlocation.h"

#include <cstring>

namespace pim {

namespace {

// Position = code; the files write code 5 "NO_KEY", scripts "NOKEY", and 0 has no file word.
const char *const fileConditionWords[] = {"", "LEAF", "MIDDLE", "TOP", "KEY", "NO_KEY", "INITIATOR"};
const char *const scriptConditionWords[] = {"NOCND", "LEAF", "MIDDLE", "TOP", "KEY", "NOKEY", "INITIATOR"};
// Also bounds the search through fileConditionWords, so the two tables must keep the same length.
constexpr int conditionCount = int(std::size(scriptConditionWords));

// Class symbols of a class diagram and of a class definition matrix stand for one another.
bool classDiagramTypes(const String &one, const String &other)
{
    return (one == "cad" && other == "cdm") || (one == "cdm" && other == "cad");
}

}  // namespace

void *CustLocation::castTo(const std::type_info &type)
{
    return castToSelfOr<CustLocation, RTTI>(this, type);
}

bool CustLocation::differ(const String &mine, const String &stored)
{
    return !mine.isEmpty() && !stored.isEmpty() && mine != stored;
}

bool CustLocation::matches(const CustLocation *stored) const
{
    if (!stored) return false;
    if (differ(phaseType, stored->phaseType)) return false;
    // A place of type "cad" accepts a stored "cdm" here, but "cad" against a third type is
    // rejected.
    if (differ(diagramType, stored->diagramType) && !classDiagramTypes(diagramType, stored->diagramType)) return false;
    if (differ(componentType, stored->componentType)) return false;
    if (differ(labelType, stored->labelType)) return false;
    return condition == noCondition || stored->condition == noCondition || condition == stored->condition;
}

int CustLocation::conditionCode(const String &word)
{
    // Code 0 is skipped because it is also the result for an unknown word; the script spelling
    // "NOKEY" therefore gives 0 here, not 5.
    for (int code = 1; code < conditionCount; ++code)
        if (word == fileConditionWords[code]) return code;
    return noCondition;
}

int CustLocation::scriptConditionCode(const char *word)
{
    // Starts at 0, since "NOCND" is a word of its own and -1 has to tell an unknown word apart
    // from it.
    for (int code = 0; code < conditionCount; ++code)
        if (std::strcmp(word, scriptConditionWords[code]) == 0) return code;
    return -1;
}

const char *CustLocation::scriptConditionWord(int code)
{
    return code >= 0 && code < conditionCount ? scriptConditionWords[code] : scriptConditionWords[0];
}

}  // namespace pim
