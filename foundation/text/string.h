#pragma once

#include <compare>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iosfwd>
#include <string_view>

#include "foundation/text/range.h"
#include "foundation/text/stringbuffer.h"
#include "foundation/text/substring.h"

namespace pim {

// The program's character string: one pointer to a shared, reference-counted StringBuffer.
// Copies share the buffer; the first change made through a String whose buffer is shared gives
// it a private copy. Every empty String shares StringBuffer::empty(), so empty strings cost no
// allocation. Texts with embedded zero bytes are not supported.
class String {
public:
    String() : buffer_(&StringBuffer::empty()) { buffer_->addReference(); }
    String(const String &other) : buffer_(other.buffer_) { buffer_->addReference(); }
    String(String &&other) noexcept;
    String(const char *text);
    // The first `length` characters of `text`, which must have at least that many.
    String(const char *text, int length);
    explicit String(std::string_view text);
    String(char c, unsigned count);
    String(const SubString &slice);
    ~String() { release(); }

    String &operator=(const String &other);
    String &operator=(String &&other) noexcept;
    String &operator=(const SubString &slice);
    String &operator=(const char *text);
    // The one-character text of c; the zero character gives the empty string.
    String &operator=(char c);

    // A ready-made empty String for defaults.
    static const String &emptyString();

    unsigned length() const { return buffer_->length(); }
    bool isEmpty() const { return buffer_->length() == 0; }
    // Valid while this String lives and does not change.
    const char *text() const { return buffer_->text(); }
    std::string_view view() const { return {buffer_->text(), buffer_->length()}; }
    const StringBuffer &buffer() const { return *buffer_; }
    std::uint32_t hash() const { return buffer_->hash(); }

    // Index equal to the length reads the terminating zero; beyond it ends the program (11002).
    char operator[](unsigned i) const;
    // Makes the buffer private first. The terminating zero must not be overwritten.
    char &operator[](unsigned i);
    [[noreturn]] void indexError(unsigned index) const;

    // Gives this String a private buffer when another String shares it.
    void unshare();
    void truncate(unsigned length);
    // Replaces the characters of `range` (which must lie within the text) by the first n
    // characters of `text`, which may be a part of this String.
    void replace(const Range &range, const char *text, unsigned n);
    String &operator+=(const char *text);
    String &operator+=(const String &text);
    String &operator+=(char c);
    String &toLower();
    String &toUpper();

    // Position of the first c at or after `from`; -1 for the zero character, for `from` beyond
    // the length, or when there is none.
    int index(char c, unsigned from = 0) const;
    // Position of the last c at or before min(upTo, length); -1 when there is none.
    int rindex(char c, unsigned upTo = ~0u) const;
    // The white-space characters at the start and at the end; a text of white space only has
    // them all leading and none trailing.
    void countBlanks(int &leading, int &trailing) const;
    // These share this String's buffer when they remove nothing.
    String strip(bool leading = true, bool trailing = true) const;
    // Every white-space character removed, cut to maxLength characters (-1: no limit).
    String withoutBlanks(int maxLength = -1) const;
    // Every character that occurs in `set` replaced by c.
    String replaceChars(const String &set, char c) const;

    std::ostream &printOn(std::ostream &os) const;
    // Reads one line (without its newline). Keeps the old value when nothing can be read.
    std::istream &readFrom(std::istream &is);
    // Reads one line (without its newline): 0 when a newline ended it, -1 at end of file, in
    // which case the characters of a last unterminated line are kept.
    int readLine(std::FILE *file);

private:
    explicit String(StringBuffer *buffer) : buffer_(buffer) { buffer_->addReference(); }
    // The empty buffer's count never reaches 0; the test only tells the compiler so.
    void release()
    {
        if (buffer_->removeReference() == 0 && buffer_ != &StringBuffer::empty()) delete buffer_;
    }
    void append(const char *text, unsigned length);

    friend String concatenate(std::string_view a, std::string_view b);

    StringBuffer *buffer_;
};

// Builds the String of a followed by b; the building block of every operator+.
String concatenate(std::string_view a, std::string_view b);

String operator+(const String &a, const String &b);
String operator+(const String &a, const SubString &b);
String operator+(const String &a, const char *b);
String operator+(const String &a, char b);
String operator+(const char *a, const String &b);
String operator+(char a, const String &b);

namespace stringcompare {

// The eight bytes at p as one word, in any alignment.
inline std::uint64_t wordAt(const char *p)
{
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// Whether the n bytes at a and b are the same. Most texts compared are short keys, for which a
// call of the C library's memcmp costs more than the comparison itself: up to sixteen bytes are
// compared here, byte by byte or as two words, the second read back from the end so that
// nothing beyond the n bytes is read. Longer texts go to memcmp, whose vector code is faster.
inline bool sameBytes(const char *a, const char *b, std::size_t n)
{
    constexpr std::size_t word = sizeof(std::uint64_t);
    if (n > 2 * word) return std::memcmp(a, b, n) == 0;
    if (n >= word) return ((wordAt(a) ^ wordAt(b)) | (wordAt(a + n - word) ^ wordAt(b + n - word))) == 0;
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace stringcompare

// Comparisons use the C library's byte order.
inline bool operator==(const String &a, const String &b)
{
    return a.length() == b.length() && stringcompare::sameBytes(a.text(), b.text(), a.length());
}
inline bool operator==(const String &a, const char *b)
{
    return std::strcmp(a.text(), b) == 0;
}
inline std::strong_ordering operator<=>(const String &a, const String &b)
{
    return std::strcmp(a.text(), b.text()) <=> 0;
}
inline std::strong_ordering operator<=>(const String &a, const char *b)
{
    return std::strcmp(a.text(), b) <=> 0;
}

std::ostream &operator<<(std::ostream &os, const String &s);
std::istream &operator>>(std::istream &is, String &s);

}  // namespace pim
