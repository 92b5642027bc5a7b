/*
 * Writes records of separated fields to a stream buffer, which for files is a member of the stream
 * itself. The value inserters pass their argument to one template, which formats it in a scratch
 * stream and then copies it out character by character with separators and escapes. Once
 * endOfRecord_ is set, the line break waits for the next field, a close or destruction, so the
 * buffer must still be usable then.
 */
#include "foundation/customfiles/customoutput.h"

#include "foundation/files/pathname.h"

namespace pim {

namespace {

// Padding is formatted with this character so that it can be told from the value's own blanks,
// which must be escaped, while padding must not.
constexpr char PADDING = 31;

}  // namespace

CustomOutput::CustomOutput() : std::ostream(nullptr) {}

CustomOutput::CustomOutput(std::streambuf *buffer) : std::ostream(buffer) {}

CustomOutput::~CustomOutput()
{
    finishRecord();
}

void CustomOutput::finishRecord()
{
    // Without a buffer the pending line break is dropped, so the destructor may run after the
    // buffer was detached.
    if (endOfRecord_ && rdbuf()) nextRecord();
}

void CustomOutput::nextRecord()
{
    put('\n');
    field_ = 1;
    CustomBase::nextRecord();
}

template <typename Value> CustomOutput &CustomOutput::writeField(const Value &value)
{
    if (endOfRecord_) nextRecord();

    // The scratch stream is reused, so its text and error state are cleared and the current format
    // settings copied in for each field. This stream's own width is not reset here, so it also
    // holds for the following fields.
    scratch_.str(std::string());
    scratch_.clear();
    scratch_.flags(flags());
    scratch_.precision(precision());
    scratch_.width(width());
    scratch_.fill(PADDING);
    scratch_ << value;

    const bool spaced = width() == 0;
    if (field_ > 1) {
        put('|');
        if (spaced) put(' ');
    }
    // With width 5, fill 0, right alignment and the value 42, the scratch text is three padding
    // characters and 42, and 00042 is written.
    for (char c : scratch_.str()) {
        // Without a width there is no padding, and a value's own character 31 is kept.
        if (c == PADDING && !spaced) {
            put(fill());
            continue;
        }
        if (customCharClass(static_cast<unsigned char>(c)) != CustomCharClass::ORDINARY) put('\\');
        put(c);
    }
    if (spaced) put('\t');
    ++field_;
    return *this;
}

CustomOutput &CustomOutput::operator<<(const String &value)
{
    return writeField(value.view());
}

CustomOutput &CustomOutput::operator<<(const char *value)
{
    // A null pointer still writes a field, an empty one, so later fields keep their numbers.
    return writeField(std::string_view(value ? value : ""));
}

CustomOutput &CustomOutput::operator<<(char value)
{
    return writeField(value);
}

CustomOutput &CustomOutput::operator<<(short value)
{
    return writeField(value);
}

CustomOutput &CustomOutput::operator<<(unsigned short value)
{
    return writeField(value);
}

CustomOutput &CustomOutput::operator<<(int value)
{
    return writeField(value);
}

CustomOutput &CustomOutput::operator<<(unsigned int value)
{
    return writeField(value);
}

CustomOutput &CustomOutput::operator<<(long value)
{
    return writeField(value);
}

CustomOutput &CustomOutput::operator<<(unsigned long value)
{
    return writeField(value);
}

CustomOutput &CustomOutput::operator<<(float value)
{
    return writeField(value);
}

CustomOutput &CustomOutput::operator<<(double value)
{
    return writeField(value);
}

CustomOutput &CustomOutput::operator<<(CustomBase &(*manipulator)(CustomBase &))
{
    manipulator(*this);
    return *this;
}

CustomOutput &CustomOutput::operator<<(std::ios_base &(*manipulator)(std::ios_base &))
{
    // Handled here so that the chain goes on with the field inserters; the std::ostream version
    // would return a plain stream.
    manipulator(*this);
    return *this;
}

CustomOutputFile::CustomOutputFile() = default;

CustomOutputFile::CustomOutputFile(const char *path, std::ios_base::openmode mode)
{
    open(path, mode);
}

CustomOutputFile::CustomOutputFile(const PathName &path, std::ios_base::openmode mode)
{
    open(path.path(), mode);
}

CustomOutputFile::~CustomOutputFile()
{
    close();
    // The file buffer dies before the base, which must not write into it.
    rdbuf(nullptr);
}

void CustomOutputFile::open(const char *path, std::ios_base::openmode mode)
{
    if (file_.is_open()) close();
    if (!file_.open(path, mode | std::ios_base::out)) {
        rdbuf(nullptr);
        setstate(std::ios_base::badbit);
        return;
    }
    // Setting the buffer also clears the stream's error state, so an earlier failed open does not
    // block this file.
    rdbuf(&file_);
    restart();
}

void CustomOutputFile::close()
{
    if (!file_.is_open()) return;
    finishRecord();
    flush();
    if (!file_.close()) setstate(std::ios_base::failbit);
}

}  // namespace pim
