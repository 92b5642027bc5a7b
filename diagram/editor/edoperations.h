#pragma once

// The set of editor operations as one word of bits: what an editor area can do at a moment, and
// what a customised menu entry needs. Scripts and menu files see it as a list of words.
//
//     EdOperations needed("copy move");     // 0x6
//     if ((area.possibleOperations() & needed.bits()) == needed.bits()) ...
//     operationsToWords(EdOperations(0x2001))  // "undo diagram "
//
// -1 (every bit) stands for a word list that could not be read, and for an area that has not
// computed its operations yet.

#include "foundation/text/string.h"

#include <string_view>

namespace pim {

class EdOperations {
public:
    enum Bit {
        undo = 0x1,
        move = 0x2,
        copy = 0x4,
        remove = 0x8,  // the word "delete"
        replace = 0x10,
        center = 0x20,
        save = 0x40,
        read = 0x80,
        change = 0x100,
        edit = 0x200,
        item = 0x400,
        open = 0x800,
        check = 0x1000,
        diagram = 0x2000,
        cut = 0x4000,
        copyToClipboard = 0x8000,
        pasteFromClipboard = 0x10000,
    };
    static constexpr int wordCount = 17;

    EdOperations() = default;
    explicit EdOperations(int bits) : bits_(bits) {}
    explicit EdOperations(const String &words);

    int bits() const { return bits_; }
    int commonBits(const EdOperations &other) const { return bits_ & other.bits_; }
    EdOperations &operator|=(int bits)
    {
        bits_ |= bits;
        return *this;
    }
    EdOperations &operator&=(int bits)
    {
        bits_ &= bits;
        return *this;
    }
    // The mask's bits that the set holds.
    int operator&(int mask) const { return bits_ & mask; }
    bool isInvalid() const { return bits_ == -1; }
    bool operator==(const EdOperations &other) const { return bits_ == other.bits_; }
    operator String() const;

private:
    int bits_ = 0;
};

// Each bit's word followed by one blank, from bit 0 to 16; bits above 16 are not written.
String operationsToWords(const EdOperations &operations);
// The bits of the words, which need no blank between them; -1 at the first text that begins no
// word. White space (ASCII) is skipped, also at the end, so what operationsToWords writes reads
// back.
// The text ends at its end or at its first zero byte.
int parseOperations(std::string_view text);
inline int parseOperations(const String &text)
{
    return parseOperations(text.view());
}

}  // namespace pim
