#include "diagram/components/knowledge/typevocabulary.h"

namespace pim {

namespace {

std::vector<String> stringsOf(Vocabulary vocabulary)
{
    std::vector<String> strings;
    for (const char *word : vocabularywords::of(vocabulary)) strings.emplace_back(word);
    return strings;
}

}  // namespace

const std::vector<String> &vocabularyStrings(Vocabulary vocabulary)
{
    // Made by the first caller, which may be any static initialiser.
    static const std::vector<String> strings[] = {
        stringsOf(Vocabulary::componentTypes), stringsOf(Vocabulary::fileTypes),     stringsOf(Vocabulary::itemTypes),
        stringsOf(Vocabulary::labelTypes),     stringsOf(Vocabulary::propertyNames),
    };
    return strings[static_cast<int>(vocabulary)];
}

}  // namespace pim
