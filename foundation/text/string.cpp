/*
 * Implements a copy-on-write string whose copies share one reference-counted buffer. A new buffer
 * starts with a count of 0 and gets its first reference from the private constructor that takes a
 * buffer pointer. Methods that change characters in place make the buffer private first, so the
 * change stays out of other Strings. Lines are read in fixed-size blocks and appended piece by
 * piece, and every operator+ goes through concatenate().
 */
#include "foundation/text/string.h"

#include "foundation/text/isblank.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "foundation/text/stringfailure.h"

namespace pim {

namespace {

// Strings from an empty text share the empty buffer instead of allocating one.
StringBuffer *bufferOf(std::string_view text)
{
    if (text.empty()) return &StringBuffer::empty();
    return new StringBuffer(text.data(), unsigned(text.size()));
}

}  // namespace

String::String(String &&other) noexcept : buffer_(other.buffer_)
{
    // This String takes over the reference of `other`, so that count does not change. `other` gets
    // a counted reference to the empty buffer, because its destructor will release one.
    other.buffer_ = &StringBuffer::empty();
    other.buffer_->addReference();
}

String::String(const char *text) : String(bufferOf(text)) {}

// A negative length counts as 0. A zero length gets a buffer of its own here, so test for an empty
// text with isEmpty(), not by the buffer's address.
String::String(const char *text, int length) : String(new StringBuffer(text, unsigned(std::max(length, 0)))) {}

String::String(std::string_view text) : String(bufferOf(text)) {}

String::String(char c, unsigned count)
    : String(c == '\0' || count == 0 ? &StringBuffer::empty() : new StringBuffer(c, count))
{}

String::String(const SubString &slice) : String(new StringBuffer(slice.data(), slice.length())) {}

const String &String::emptyString()
{
    // Built at the first call, so it can be used while other static objects are still being
    // initialised.
    static const String empty;
    return empty;
}

String &String::operator=(const String &other)
{
    // The new reference is taken before the old one is dropped. In a self-assignment with a count
    // of 1, the other order would delete the buffer about to be kept.
    other.buffer_->addReference();
    release();
    buffer_ = other.buffer_;
    return *this;
}

String &String::operator=(String &&other) noexcept
{
    // No count changes. The old text lives on in `other` and goes when that is destroyed, at once
    // for the temporaries of the assignments below.
    std::swap(buffer_, other.buffer_);
    return *this;
}

// The new text is copied before the old buffer is released, because it may be a part of it.
String &String::operator=(const SubString &slice)
{
    return *this = String(slice);
}

String &String::operator=(const char *text)
{
    return *this = String(text);
}

String &String::operator=(char c)
{
    return *this = String(c, 1);
}

char String::operator[](unsigned i) const
{
    if (i > length()) indexError(i);
    return buffer_->text()[i];
}

char &String::operator[](unsigned i)
{
    if (i > length()) indexError(i);
    // The reference is for immediate use: a String copied from this one later shares the buffer,
    // and a write through the old reference would show in both.
    unshare();
    return buffer_->text()[i];
}

void String::indexError(unsigned index) const
{
    stringfailure::indexError(index, *this);
}

void String::unshare()
{
    if (buffer_->count() < 2) return;
    auto *copy = new StringBuffer(buffer_->text(), buffer_->length());
    // Another String still holds the old buffer, so the count cannot reach 0 here and nothing has
    // to be deleted.
    buffer_->removeReference();
    buffer_ = copy;
    buffer_->addReference();
}

void String::truncate(unsigned length)
{
    if (length >= this->length()) return;
    unshare();
    buffer_->truncate(length);
}

void String::replace(const Range &range, const char *text, unsigned n)
{
    // If `text` is a part of a shared buffer, it still points into the old one after this call,
    // which the other String keeps alive. If the buffer was private, StringBuffer::replace()
    // handles the overlap.
    unshare();
    buffer_->replace(range, text, n);
}

void String::append(const char *text, unsigned length)
{
    // Returns before unshare(), so appending nothing does not cost a shared String a copy.
    if (length == 0) return;
    unshare();
    buffer_->append(text, length);
}

String &String::operator+=(const char *text)
{
    append(text, unsigned(std::strlen(text)));
    return *this;
}

// The other text is read only after unshare(), so that appending a String to itself reads the
// buffer being changed, which append() is prepared for.
String &String::operator+=(const String &text)
{
    if (text.isEmpty()) return *this;
    unshare();
    // Both arguments are read before the block can move: "ab" added to itself passes the buffer's
    // own start and 2, and gives "abab".
    buffer_->append(text.text(), text.length());
    return *this;
}

String &String::operator+=(char c)
{
    if (c != '\0') append(&c, 1);
    return *this;
}

String &String::toLower()
{
    unshare();
    buffer_->toLower();
    return *this;
}

String &String::toUpper()
{
    unshare();
    buffer_->toUpper();
    return *this;
}

int String::index(char c, unsigned from) const
{
    // `from` may equal the length; the search then covers no characters and gives -1.
    if (c == '\0' || from > length()) return -1;
    const void *found = std::memchr(text() + from, c, length() - from);
    return found ? int(static_cast<const char *>(found) - text()) : -1;
}

int String::rindex(char c, unsigned upTo) const
{
    // The search may start on the terminating zero, so unlike index() this finds '\0', at the
    // length. In "a/b/c", '/' with upTo 2 gives 1.
    for (int i = int(std::min(upTo, length())); i >= 0; --i)
        if (text()[i] == c) return i;
    return -1;
}

void String::countBlanks(int &leading, int &trailing) const
{
    const std::string_view s = view();
    const auto first = std::find_if_not(s.begin(), s.end(), isBlank);
    leading = int(first - s.begin());
    trailing = 0;
    if (first == s.end()) return;
    // A character that is not blank exists here, so the backward search stops at it at the latest.
    // "  a " gives 2 leading and 1 trailing.
    const auto last = std::find_if_not(s.rbegin(), s.rend(), isBlank);
    trailing = int(last - s.rbegin());
}

String String::strip(bool leading, bool trailing) const
{
    int front = 0;
    int back = 0;
    countBlanks(front, back);
    // countBlanks counts a text of white space only as leading; it is trailing just as well.
    if (front == int(length()) && front > 0) return leading || trailing ? String() : *this;
    if (!leading) front = 0;
    if (!trailing) back = 0;
    if (front == 0 && back == 0) return *this;
    // For "  ab " front is 2 and back is 1, so 5 - 2 - 1 = 2 characters are taken from position 2.
    return String(view().substr(unsigned(front), length() - unsigned(front) - unsigned(back)));
}

String String::withoutBlanks(int maxLength) const
{
    const std::size_t limit = maxLength < 0 ? length() : std::size_t(maxLength);
    std::string_view s = view();
    const bool hasBlanks = std::any_of(s.begin(), s.end(), isBlank);
    if (!hasBlanks && s.size() <= limit) return *this;
    if (!hasBlanks) return String(s.substr(0, limit));
    String result = *this;
    // The copy still shares this String's buffer; without a private one the writes below would
    // change this String and the characters `s` is reading.
    result.unshare();
    char *out = result.buffer_->text();
    std::size_t kept = 0;
    for (char c : s) {
        // The limit counts kept characters, not those read: "a b c" with limit 2 gives "ab".
        if (kept == limit) break;
        if (!isBlank(c)) out[kept++] = c;
    }
    result.buffer_->truncate(unsigned(kept));
    return result;
}

String String::replaceChars(const String &set, char c) const
{
    // The copy stays shared until the first hit, when result[i] makes it private. The loop reads
    // this String, so replaced characters are not looked up again.
    String result = *this;
    for (unsigned i = 0; i < length(); ++i)
        if (set.index(text()[i]) >= 0) result[i] = c;
    return result;
}

std::ostream &String::printOn(std::ostream &os) const
{
    // write() goes through the stream's sentry, which flushes a tied stream and honours
    // unit buffering.
    return os.write(text(), std::streamsize(length()));
}

std::istream &String::readFrom(std::istream &is)
{
    constexpr std::streamsize chunk = 512;
    if (!is.good() || is.peek() == std::char_traits<char>::eof()) return is;
    // get() leaves the newline that ended the previous line in the stream.
    if (is.peek() == '\n') is.ignore();
    // get() counts the terminating zero in its size, so one call stores up to 512 characters. A
    // full block means that the line may go on: 600 characters arrive as 512 and 88.
    char block[chunk + 1];
    is.get(block, chunk + 1, '\n');
    if (is.fail()) return is;
    std::streamsize got = is.gcount();
    *this = String(std::string_view(block, std::size_t(got)));
    // A line that ends exactly at a chunk's end must not be read again as an empty chunk,
    // which would fail the stream although the line was read, so look ahead first.
    while (got == chunk && is.good()) {
        const int next = is.peek();
        if (next == '\n' || next == std::char_traits<char>::eof()) break;
        is.get(block, chunk + 1, '\n');
        got = is.gcount();
        append(block, unsigned(got));
    }
    return is;
}

int String::readLine(std::FILE *file)
{
    *this = String();
    // fgets() stores at most 511 characters and stops after a newline, so a block without one is
    // followed by more of the line or by the end of the file.
    char block[512];
    while (std::fgets(block, sizeof block, file)) {
        if (const char *newline = std::strrchr(block, '\n')) {
            append(block, unsigned(newline - block));
            return 0;
        }
        append(block, unsigned(std::strlen(block)));
    }
    return -1;
}

String concatenate(std::string_view a, std::string_view b)
{
    if (a.empty() && b.empty()) return String();
    // One allocation of the final size, filled from both parts; neither operand is changed.
    return String(new StringBuffer(a, b));
}

namespace {
// Takes a reference because the view points at the caller's character; a by-value parameter would
// be gone when the view is used.
std::string_view viewOf(const char &c)
{
    return {&c, 1};
}
}  // namespace

String operator+(const String &a, const String &b)
{
    return concatenate(a.view(), b.view());
}
String operator+(const String &a, const SubString &b)
{
    return concatenate(a.view(), b.view());
}
// A plain C string is measured by its conversion to string_view, so it must not be null.
String operator+(const String &a, const char *b)
{
    return concatenate(a.view(), b);
}
String operator+(const String &a, char b)
{
    return concatenate(a.view(), viewOf(b));
}
String operator+(const char *a, const String &b)
{
    return concatenate(a, b.view());
}
String operator+(char a, const String &b)
{
    return concatenate(viewOf(a), b.view());
}
String operator+(const SubString &a, const SubString &b)
{
    return concatenate(a.view(), b.view());
}
String operator+(const SubString &a, const String &b)
{
    return concatenate(a.view(), b.view());
}
String operator+(const SubString &a, const char *b)
{
    return concatenate(a.view(), b);
}
String operator+(const SubString &a, char b)
{
    return concatenate(a.view(), viewOf(b));
}
String operator+(const char *a, const SubString &b)
{
    return concatenate(a, b.view());
}
String operator+(char a, const SubString &b)
{
    return concatenate(viewOf(a), b.view());
}

std::ostream &operator<<(std::ostream &os, const String &s)
{
    return s.printOn(os);
}

// Reads up to the end of the line, blanks included, not just one word as the operator for
// std::string does.
std::istream &operator>>(std::istream &is, String &s)
{
    return s.readFrom(is);
}

}  // namespace pim
