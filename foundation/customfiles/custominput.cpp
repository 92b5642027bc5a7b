/*
 * Turns the fields that the parser cuts out of a stream buffer into typed values. An extractor
 * calls fetchField, which notes where the field starts and gets its text, then converts that text
 * and stores it in the target only once the conversion is accepted. Format errors go through
 * failAt, which raises the messages, stops the parser and sets failbit, so later extractions end
 * quietly. The parser reports the end of a record through endOfRecord_, which nextRecord requires
 * before it moves on. CustomInputFile opens its file buffer first and then restarts the parser on
 * it.
 */
#include "foundation/customfiles/custominput.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/files/pathname.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace pim {

namespace {

// Module 11: the custom text-file format.
constexpr int POSITION = 11006;
constexpr int FIELDS_LEFT = 11007;
constexpr int FIELD_MISSING = 11008;
constexpr int NOT_ONE_CHARACTER = 11009;
constexpr int NOT_A_NUMBER = 11010;
constexpr int NOT_UNSIGNED = 11011;
constexpr int TOO_LONG = 11012;

}  // namespace

// With no buffer the stream starts out bad. Reads test good() before they touch parser_, which is
// still null at this point.
CustomInput::CustomInput() : std::istream(nullptr)
{
    // Without an explicit base, integers are read as C literals ("0x1F", "017").
    unsetf(std::ios_base::basefield);
}

CustomInput::CustomInput(std::streambuf *buffer) : CustomInput()
{
    rdbuf(buffer);
    restartParser();
}

CustomInput::CustomInput(std::streambuf *buffer, CustomInputParser &parser) : CustomInput()
{
    // Set before restartParser, which would otherwise create a parser of its own.
    parser_ = &parser;
    rdbuf(buffer);
    restartParser();
}

CustomInput::~CustomInput() = default;

void CustomInput::restartParser()
{
    if (!parser_) {
        ownParser_ = std::make_unique<CustomInputParser>();
        parser_ = ownParser_.get();
    }
    clear();
    endOfRecord_ = false;
    optionalFields_ = false;
    if (!rdbuf()) {
        setstate(std::ios_base::badbit);
        return;
    }
    // A reused parser starts over from the beginning of the buffer.
    if (rdbuf()->pubseekpos(0, std::ios_base::in) == std::streampos(std::streamoff(-1)) &&
        parser_->state() != CustomInputParser::INITIAL) {
        // Reached when the buffer cannot seek and the parser has been used before. A parser still
        // in INITIAL may read such a buffer from where it stands.
        setstate(std::ios_base::failbit);
        return;
    }
    // attach looks for the first record and sets eofbit when there is none, so the clear() above
    // has to come first. An input of blank lines and comments is therefore not good() from the
    // start.
    parser_->attach(*this);
    position_ = parser_->position();
}

void CustomInput::failAt(const CustomPosition &position, int number)
{
    position_ = position;
    ExceptionHandler::current()->raise(ERROR, POSITION) << position.field << position.line << position.column;
    ExceptionHandler::current()->raise(ERROR, number);
    if (parser_) parser_->stop();
    // setstate throws if the caller enabled stream exceptions, so the messages and the parser's
    // stop are done before it.
    setstate(std::ios_base::failbit);
}

CustomInput::Fetch CustomInput::fetchField(String &field)
{
    // A stream that has already failed or ended gets failbit without another message, so one
    // mistake is not reported again by the rest of the >> chain.
    if (!good()) {
        if (parser_) parser_->stop();
        setstate(std::ios_base::failbit);
        return Fetch::NONE;
    }
    // Taken before reading, this is the start of the field. After the last field of "12 | text"
    // the count stands at 3, so a third extraction reports field 3 as missing.
    position_ = parser_->position();
    field = parser_->readField();
    if (!field.isEmpty()) return Fetch::VALUE;
    if (!optionalFields_) failAt(position_, FIELD_MISSING);
    return Fetch::NONE;
}

void CustomInput::nextRecord()
{
    if (!good()) return;
    // A separator promises another field: "12 |" has a second, empty one, and the record is not at
    // its end until that is read too.
    if (!endOfRecord_) {
        position_ = parser_->position();
        failAt(position_, FIELDS_LEFT);
        return;
    }
    CustomBase::nextRecord();
    optionalFields_ = false;
    // Sets eofbit when no further record follows, which is what ends a reader's loop on good().
    parser_->startRecord();
    position_ = parser_->position();
}

void CustomInput::skipRecord()
{
    while (good() && !endOfRecord_) parser_->readField();
    nextRecord();
}

CustomInput &skipRecord(CustomInput &stream)
{
    stream.skipRecord();
    return stream;
}

int CustomInput::conversionBase() const
{
    switch (flags() & std::ios_base::basefield) {
        case std::ios_base::dec: return 10;
        case std::ios_base::oct: return 8;
        case std::ios_base::hex: return 16;
        // Base 0 lets the prefix decide: "017" gives 15 and "0x1F" gives 31, while after std::dec
        // "017" gives 17.
        default: return 0;
    }
}

bool CustomInput::usedWhole(const String &field, const char *end, int number)
{
    // For "12x4" the conversion stops at index 2 of 4, and the error points at the 'x'.
    size_t used = static_cast<size_t>(end - field.text());
    if (used == field.length()) return true;
    CustomPosition at = parser_->positionInField(used);
    // The parser's own count has already moved past this field; position_ still holds its number.
    at.field = position_.field;
    failAt(at, number);
    return false;
}

// A number beyond the target's range is refused like a text that is no number, never
// narrowed into another value.
bool CustomInput::withinRange(bool inRange, int number)
{
    if (inRange) return true;
    CustomPosition at = parser_->positionInField(0);
    at.field = position_.field;
    failAt(at, number);
    return false;
}

template <typename Target> void CustomInput::extractSigned(Target &target)
{
    String field;
    if (fetchField(field) != Fetch::VALUE) return;
    char *end = nullptr;
    // strtol reports an overflow of long only through errno, which it never resets itself.
    // Narrower targets need the limits as well: 70000 fits a long but not a 16-bit short.
    errno = 0;
    long value = std::strtol(field.text(), &end, conversionBase());
    bool inRange =
        errno != ERANGE && value >= std::numeric_limits<Target>::min() && value <= std::numeric_limits<Target>::max();
    // The && stops at the first failure, so a bad field raises one error, not two.
    if (usedWhole(field, end, NOT_A_NUMBER) && withinRange(inRange, NOT_A_NUMBER)) target = static_cast<Target>(value);
}

template <typename Target> void CustomInput::extractUnsigned(Target &target)
{
    String field;
    if (fetchField(field) != Fetch::VALUE) return;
    // strtoul accepts a minus sign and wraps the value, turning "-1" into the largest unsigned
    // long, so the sign is refused beforehand.
    if (field.text()[0] == '-') {
        CustomPosition at = parser_->positionInField(0);
        at.field = position_.field;
        failAt(at, NOT_UNSIGNED);
        return;
    }
    char *end = nullptr;
    errno = 0;
    unsigned long value = std::strtoul(field.text(), &end, conversionBase());
    bool inRange = errno != ERANGE && value <= std::numeric_limits<Target>::max();
    if (usedWhole(field, end, NOT_UNSIGNED) && withinRange(inRange, NOT_UNSIGNED)) target = static_cast<Target>(value);
}

// Unlike the integer versions, a value out of range is accepted: "1e300" read into a float becomes
// infinity.
template <typename Target> void CustomInput::extractFloating(Target &target)
{
    String field;
    if (fetchField(field) != Fetch::VALUE) return;
    char *end = nullptr;
    double value = std::strtod(field.text(), &end);
    if (!usedWhole(field, end, NOT_A_NUMBER)) return;
    // A double beyond the target's range becomes an infinity rather than undefined behaviour.
    if constexpr (sizeof(Target) < sizeof(double)) {
        if (std::isfinite(value) && std::fabs(value) > FLT_MAX) value = std::copysign(HUGE_VAL, value);
    }
    target = static_cast<Target>(value);
}

// The length is counted after escapes are resolved, so "\|" is one character. A longer field is
// reported at its second character.
void CustomInput::extractCharacter(char &target)
{
    String field;
    if (fetchField(field) != Fetch::VALUE) return;
    if (field.length() > 1) {
        CustomPosition at = parser_->positionInField(1);
        at.field = position_.field;
        failAt(at, NOT_ONE_CHARACTER);
        return;
    }
    target = field.text()[0];
}

CustomInput &CustomInput::operator>>(String &target)
{
    String field;
    if (fetchField(field) != Fetch::VALUE) return *this;
    // The width is a limit, not a cut: with 5, "abcdefg" fails at the 'f'. It is not reset here,
    // so it also applies to later String fields.
    std::streamsize w = width();
    if (w > 0 && field.length() > static_cast<unsigned>(w)) {
        CustomPosition at = parser_->positionInField(static_cast<size_t>(w));
        at.field = position_.field;
        failAt(at, TOO_LONG);
        return *this;
    }
    target = field;
    return *this;
}

CustomInput &CustomInput::operator>>(char &target)
{
    extractCharacter(target);
    return *this;
}

CustomInput &CustomInput::operator>>(unsigned char &target)
{
    // Starting from the target's value keeps it unchanged when the field is empty or the read
    // fails.
    char c = static_cast<char>(target);
    extractCharacter(c);
    target = static_cast<unsigned char>(c);
    return *this;
}

CustomInput &CustomInput::operator>>(short &target)
{
    extractSigned(target);
    return *this;
}

CustomInput &CustomInput::operator>>(int &target)
{
    extractSigned(target);
    return *this;
}

CustomInput &CustomInput::operator>>(long &target)
{
    extractSigned(target);
    return *this;
}

CustomInput &CustomInput::operator>>(unsigned short &target)
{
    extractUnsigned(target);
    return *this;
}

CustomInput &CustomInput::operator>>(unsigned int &target)
{
    extractUnsigned(target);
    return *this;
}

CustomInput &CustomInput::operator>>(unsigned long &target)
{
    extractUnsigned(target);
    return *this;
}

CustomInput &CustomInput::operator>>(float &target)
{
    extractFloating(target);
    return *this;
}

CustomInput &CustomInput::operator>>(double &target)
{
    extractFloating(target);
    return *this;
}

CustomInput &CustomInput::operator>>(CustomBase &(*manipulator)(CustomBase &))
{
    manipulator(*this);
    return *this;
}

CustomInput &CustomInput::operator>>(CustomInput &(*manipulator)(CustomInput &))
{
    return manipulator(*this);
}

CustomInput &CustomInput::operator>>(std::ios_base &(*manipulator)(std::ios_base &))
{
    // Manipulators such as std::hex change the flags that conversionBase reads for the integers
    // that follow.
    manipulator(*this);
    return *this;
}

CustomInput &optionalFields(CustomInput &stream)
{
    stream.setOptionalFields(true);
    return stream;
}

CustomInput &requiredFields(CustomInput &stream)
{
    stream.setOptionalFields(false);
    return stream;
}

CustomInputFile::CustomInputFile() = default;

// The base is built without a buffer because file_, a member, is constructed after it; open
// connects the two.
CustomInputFile::CustomInputFile(const char *path, std::ios_base::openmode mode)
{
    open(path, mode);
}

CustomInputFile::CustomInputFile(const PathName &path, std::ios_base::openmode mode)
{
    open(path.path(), mode);
}

void CustomInputFile::open(const char *path, std::ios_base::openmode mode)
{
    if (file_.is_open()) file_.close();
    if (!file_.open(path, mode | std::ios_base::in)) {
        // rdbuf clears the error flags, so badbit is set after it.
        rdbuf(nullptr);
        setstate(std::ios_base::badbit);
        return;
    }
    rdbuf(&file_);
    restartParser();
}

void CustomInputFile::close()
{
    // Closing when no file is open also sets failbit.
    if (!file_.close()) setstate(std::ios_base::failbit);
}

}  // namespace pim
