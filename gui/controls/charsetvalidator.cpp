/*
 * Turns a set description into a table of 256 flags once, then checks texts against it character
 * by character.
 */
#include "gui/controls/charsetvalidator.h"

#include <cstring>

namespace pim {

CharSetValidator::CharSetValidator(const char *set, QObject *parent) : QValidator(parent), allowed_(parseSet(set)) {}

std::bitset<256> CharSetValidator::parseSet(const char *set)
{
    std::bitset<256> allowed;
    auto at = [set](std::size_t index) { return static_cast<unsigned char>(set[index]); };
    std::size_t length = std::strlen(set);
    for (std::size_t index = 0; index < length; ++index) {
        unsigned char first = at(index);
        if (first == '\\' && index + 1 < length) first = at(++index);
        // A "-" counts as a range only with a character after it, so "a-" allows "a" and "-". A
        // reversed range such as "z-a" adds nothing.
        if (index + 2 < length && at(index + 1) == '-') {
            unsigned char last = at(index + 2);
            if (last == '\\' && index + 3 < length) last = at(++index + 2);
            // The counter is wider than a byte, or a range ending at 255 would never stop.
            for (unsigned c = first; c <= last; ++c) allowed.set(c);
            index += 2;
            continue;
        }
        allowed.set(first);
    }
    return allowed;
}

bool CharSetValidator::accepts(const QString &text) const
{
    for (QChar c : text)
        if (c.unicode() > 255 || !allowed_.test(c.unicode())) return false;
    return true;
}

QValidator::State CharSetValidator::validate(QString &text, int &) const
{
    // An empty text passes, and there is no Intermediate state.
    return accepts(text) ? Acceptable : Invalid;
}

}  // namespace pim
