/*
 * Finds the installation's message files and reads them as records of a number and a text. open
 * wraps a file in a record input, which the caller drives with next until END or FAILED. A file
 * that cannot be opened shows as null with errno set, a malformed one as FAILED with line and
 * field still readable.
 */
#include "foundation/messages/q5messagefilereader.h"

#include "foundation/customfiles/custominput.h"
#include "foundation/configuration/q5_pathname.h"
#include "foundation/configuration/q5environment.h"
#include "foundation/configuration/userinfo.h"

#include <cerrno>
#include <sys/stat.h>

namespace pim {

namespace {

class CustomRecordInput : public MessageRecordInput {
public:
    CustomRecordInput(const String &path, bool textOptional) : in_(path.text()), textOptional_(textOptional)
    {
        // Message numbers are decimal, also when written with leading zeros.
        in_ >> std::dec;
    }

    bool isOpen() const { return in_.isOpen(); }

    Result next(int &number, String &text) override
    {
        // Checked first, since a failed stream is not good either and would pass for END.
        if (in_.fail()) return FAILED;
        if (!in_.good()) return END;
        in_ >> number;
        // Noted before nextRecord moves on, so that a complaint about this record, such as a
        // duplicate number, names its own line.
        line_ = in_.position().line;
        if (textOptional_) {
            text = String();
            // Set after the number is read, which therefore stays mandatory.
            in_ >> optionalFields;
        }
        in_ >> text >> nextRecord;
        if (in_.fail()) {
            line_ = in_.position().line;
            return FAILED;
        }
        return RECORD;
    }

    int line() const override { return line_; }
    int field() const override { return in_.position().field; }

private:
    CustomInputFile in_;
    bool textOptional_;
    int line_ = 0;
};

bool isRegularFile(const char *path)
{
    struct stat status;
    return ::stat(path, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

String Q5MessageFileReader::messageFile(int module)
{
    return String(Q5_MsgName(module).path());
}

String Q5MessageFileReader::dumpOnFile()
{
    Q5Var *var = Q5Environment::current()->find("Q5_debug_dumponfile");
    if (!var || var->value().isEmpty()) return String();
    String path = withoutModeSuffix(var->value().text());
    return isRegularFile(path.text()) ? path : String();
}

std::unique_ptr<MessageRecordInput> Q5MessageFileReader::open(const String &path, bool textOptional)
{
    // A stale errno must not pass for the reason. If opening leaves none, ENOENT stands in, as a
    // code of 0 would be reported as "Undocumented system error".
    errno = 0;
    auto input = std::make_unique<CustomRecordInput>(path, textOptional);
    if (!input->isOpen()) {
        if (errno == 0) errno = ENOENT;
        return nullptr;
    }
    return input;
}

}  // namespace pim
