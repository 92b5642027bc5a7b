#pragma once

// A character filter for text fields: a text passes when every character of it is in the set.
// Only the characters count, not their order. The set is read character by character: a "-"
// with a character on each side stands for the range between them, a "-" at the start is the
// minus sign itself, and a backslash takes the next character as it stands.

#include <QValidator>

#include <bitset>

namespace pim {

class CharSetValidator : public QValidator {
public:
    CharSetValidator(const char *set, QObject *parent);

    State validate(QString &text, int &position) const override;
    bool accepts(const QString &text) const;
    static std::bitset<256> parseSet(const char *set);

private:
    std::bitset<256> allowed_;
};

}  // namespace pim
