#pragma once

// Reading the custom text-file format with the stream operators:
//
//     CustomInputFile in(path);
//     while (in.good()) {
//         in >> number >> text >> nextRecord;
//         ...
//     }
//     if (in.fail()) ... // the numbered messages of module 11 tell what and where
//
// Every extractor reads one field of the current record. A missing or empty field is an error
// unless `optionalFields` is in effect (then the target keeps its value); `nextRecord` is an
// error while the record still has unread fields. Once failed, the stream stays failed.

#include "foundation/customfiles/custombase.h"
#include "foundation/customfiles/custominputparser.h"
#include "foundation/text/string.h"

#include <fstream>
#include <istream>
#include <memory>

namespace pim {

class PathName;

class CustomInput : public CustomBase, public std::istream {
public:
    // Reads `buffer` with a parser of its own.
    explicit CustomInput(std::streambuf *buffer);
    // Reads `buffer` with the caller's parser, which must outlive the stream.
    CustomInput(std::streambuf *buffer, CustomInputParser &parser);
    ~CustomInput() override;

    void nextRecord() override;
    // Passes over the fields of the current record that were not read, then moves to the
    // next record, for readers that need only a record's first fields.
    void skipRecord();

    CustomInput &operator>>(String &target);
    CustomInput &operator>>(char &target);
    CustomInput &operator>>(unsigned char &target);
    CustomInput &operator>>(short &target);
    CustomInput &operator>>(int &target);
    CustomInput &operator>>(long &target);
    CustomInput &operator>>(unsigned short &target);
    CustomInput &operator>>(unsigned int &target);
    CustomInput &operator>>(unsigned long &target);
    CustomInput &operator>>(float &target);
    CustomInput &operator>>(double &target);
    CustomInput &operator>>(CustomBase &(*manipulator)(CustomBase &));
    CustomInput &operator>>(CustomInput &(*manipulator)(CustomInput &));
    CustomInput &operator>>(std::ios_base &(*manipulator)(std::ios_base &));

    void setOptionalFields(bool optional) { optionalFields_ = optional; }
    bool optionalFields() const { return optionalFields_; }

    // Raises 11006 with the position, then `number`, and fails the stream.
    void failAt(const CustomPosition &position, int number);

protected:
    CustomInput();
    // Starts the parser on the stream's (new) buffer; used after a successful open.
    void restartParser();

private:
    enum class Fetch { VALUE, NONE };
    // Reads the next field into `field`; NONE when there is nothing to convert (the stream
    // failed, or an optional field is empty).
    Fetch fetchField(String &field);
    template <typename Target> void extractSigned(Target &target);
    template <typename Target> void extractUnsigned(Target &target);
    template <typename Target> void extractFloating(Target &target);
    void extractCharacter(char &target);
    int conversionBase() const;
    // Fails at the field's character `index` unless the conversion used the whole field.
    bool usedWhole(const String &field, const char *end, int number);
    bool withinRange(bool inRange, int number);

    std::unique_ptr<CustomInputParser> ownParser_;
    CustomInputParser *parser_ = nullptr;
    bool optionalFields_ = false;
};

// A custom text file opened for reading. A file that cannot be opened leaves the stream bad
// without a message; the caller raises its own.
class CustomInputFile : public CustomInput {
public:
    CustomInputFile();
    explicit CustomInputFile(const char *path, std::ios_base::openmode mode = std::ios_base::in);
    explicit CustomInputFile(const PathName &path, std::ios_base::openmode mode = std::ios_base::in);

    void open(const char *path, std::ios_base::openmode mode = std::ios_base::in);
    void close();
    bool isOpen() const { return file_.is_open(); }

private:
    std::filebuf file_;
};

// `in >> skipRecord`: the rest of the record passed over, then the next record.
CustomInput &skipRecord(CustomInput &stream);

// In effect until the end of the current record.
CustomInput &optionalFields(CustomInput &stream);
CustomInput &requiredFields(CustomInput &stream);

}  // namespace pim
