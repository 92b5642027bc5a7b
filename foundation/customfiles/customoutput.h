#pragma once

// Writing the custom text-file format with the stream operators:
//
//     CustomOutputFile out(path);
//     out << number << text << endOfRecord;
//
// Each inserter writes one field; fields after the first are preceded by "| ", and every
// character that the format treats specially is written behind a backslash, so that the file
// reads back as the same fields. With a width set, values are padded to it with the stream's
// fill character (not escaped) and the blanks around the separators are left out.

#include "foundation/customfiles/custombase.h"
#include "foundation/text/string.h"

#include <fstream>
#include <ostream>
#include <sstream>

namespace pim {

class PathName;

class CustomOutput : public CustomBase, public std::ostream {
public:
    explicit CustomOutput(std::streambuf *buffer);
    ~CustomOutput() override;

    // Writes the line break and starts a new record.
    void nextRecord() override;

    CustomOutput &operator<<(const String &value);
    CustomOutput &operator<<(const char *value);
    CustomOutput &operator<<(char value);
    CustomOutput &operator<<(short value);
    CustomOutput &operator<<(unsigned short value);
    CustomOutput &operator<<(int value);
    CustomOutput &operator<<(unsigned int value);
    CustomOutput &operator<<(long value);
    CustomOutput &operator<<(unsigned long value);
    CustomOutput &operator<<(float value);
    CustomOutput &operator<<(double value);
    CustomOutput &operator<<(CustomBase &(*manipulator)(CustomBase &));
    CustomOutput &operator<<(std::ios_base &(*manipulator)(std::ios_base &));

    int field() const { return field_; }

protected:
    CustomOutput();
    // Writes the line break of a record that was ended but not yet followed by another.
    void finishRecord();
    // A new file starts with the first field of its first record.
    void restart()
    {
        endOfRecord_ = false;
        field_ = 1;
    }

private:
    template <typename Value> CustomOutput &writeField(const Value &value);

    std::ostringstream scratch_;
    int field_ = 1;
};

class CustomOutputFile : public CustomOutput {
public:
    CustomOutputFile();
    explicit CustomOutputFile(const char *path, std::ios_base::openmode mode = std::ios_base::out);
    explicit CustomOutputFile(const PathName &path, std::ios_base::openmode mode = std::ios_base::out);
    ~CustomOutputFile() override;

    void open(const char *path, std::ios_base::openmode mode = std::ios_base::out);
    void close();
    bool isOpen() const { return file_.is_open(); }

private:
    std::filebuf file_;
};

}  // namespace pim
