#pragma once

// Where the message catalogue and the dump-on check get their files from. The catalogue asks
// for a module's message file, the dump-on check for the file named by Q5_debug_dumponfile;
// both are read as custom text files of records "number | text".
//
// The base class knows no files: every message file counts as unreadable (ENOENT) and there is
// no dump-on file. The reader in use by default is Q5MessageFileReader, which searches the
// installation's home locations and parses the custom text format; tests install their own.

#include "foundation/text/string.h"

#include <memory>

namespace pim {

// The records of one open file, in file order.
class MessageRecordInput {
public:
    enum Result { RECORD, END, FAILED };

    virtual ~MessageRecordInput() = default;

    // Reads the next record into number and text. END: no records are left. FAILED: the record
    // broke the format (a missing, empty or non-numeric field, an extra field); the format has
    // raised its own messages and line() and field() tell where.
    virtual Result next(int &number, String &text) = 0;
    // The line of the record last read, or of the field that failed.
    virtual int line() const = 0;
    // The field (from 1) that failed.
    virtual int field() const = 0;
};

class MessageFileReader {
public:
    virtual ~MessageFileReader() = default;

    // The path of module's message file (the file need not exist).
    virtual String messageFile(int module);
    // The file named by Q5_debug_dumponfile when it is set and the file exists, else empty.
    virtual String dumpOnFile();
    // Opens path for reading its records; null, with errno telling why, when it cannot be
    // opened. textOptional: a record may consist of the number alone (its text is then empty).
    virtual std::unique_ptr<MessageRecordInput> open(const String &path, bool textOptional);

    // The installed reader, else the installation's (Q5MessageFileReader).
    static MessageFileReader &current();
    // Installs reader (null: the default again) and returns the previous one, if it was not
    // the default.
    static std::unique_ptr<MessageFileReader> install(std::unique_ptr<MessageFileReader> reader);
};

}  // namespace pim
