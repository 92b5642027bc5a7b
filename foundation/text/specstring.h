#pragma once

#include "foundation/text/string.h"

#include <vector>

namespace pim {

// A text read as fields divided by a separator character; a separator between a pair of
// quote characters does not count. Each object keeps its own separator and quote, so
// objects of different kinds never change how the others split.
class SpecString : public String {
public:
    // A blank separator also matches a tab; a blank quote character turns quoting off.
    static constexpr char defaultSeparator = '|';
    static constexpr char noQuote = ' ';

    SpecString();
    explicit SpecString(const String &text, char separator = defaultSeparator, char quote = noQuote);
    SpecString(const SpecString &other) = default;
    SpecString &operator=(const SpecString &other) = default;
    virtual ~SpecString() = default;

    char separator() const { return separator_; }
    char quote() const { return quote_; }
    void setSeparator(char c);
    void setQuote(char c);

    // The number of separators outside quotes plus one. Replacing a field keeps it, also when
    // the new text holds separators.
    int fieldCount() const { return fieldCount_; }
    void countFields();

    // The nearest separator outside quotes at or after (forward) or at or before `position`;
    // -1 when there is none.
    int findSeparator(bool forward, int position) const;

    // Field `index` (from 0); empty when the index is not below the count or the text holds
    // fewer separators than the count implies.
    String field(int index) const;
    // Every field, as field() gives them, in one pass.
    std::vector<String> fields() const;
    long intField(int index) const;
    // Replaces field `index`; separators are appended while the text has too few for it.
    // 0, or -1 when the index is not below the count.
    int setField(int index, const String &value);
    int setField(int index, unsigned value);

    friend bool operator==(const SpecString &a, const SpecString &b)
    {
        return a.fieldCount_ == b.fieldCount_ && static_cast<const String &>(a) == static_cast<const String &>(b);
    }

private:
    int findRawSeparator(bool forward, int position) const;
    bool isSeparator(char c) const { return c == separator_ || (separator_ == ' ' && c == '\t'); }
    // The positions of the separators around field `index` (-1 for none before, the text's
    // length for none after); false when the text holds too few separators.
    bool locateField(int index, int &before, int &after) const;
    bool fieldBounds(const std::vector<int> &separators, int index, int &before, int &after) const;
    // The separators outside quotes, in order.
    std::vector<int> separatorPositions() const;

    char separator_ = defaultSeparator;
    char quote_ = noQuote;
    int fieldCount_ = 1;
};

}  // namespace pim
