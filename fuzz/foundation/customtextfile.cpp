// Reads arbitrary input as a custom text file with a schedule of extractors chosen by the
// input's first byte, then checks that whatever text fields were read survive being written
// and read back.
#include "foundation/customfiles/custominput.h"
#include "foundation/customfiles/customoutput.h"
#include "foundation/messages/exceptionhandler.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

using namespace pim;

namespace {

using Records = std::vector<std::vector<std::string>>;

// Values read here are dropped: this pass only exercises the extractors. The schedule holds two
// bits per field, lowest first, and repeats for each record. 0xE4 reads a String, an int, an
// unsigned long, then a float and a char; its top two bits, which choose the fourth field, also
// switch on std::dec and optionalFields.
void readTyped(const std::string &input, unsigned schedule)
{
    std::stringbuf buffer(input);
    CustomInput in(&buffer);
    if (schedule & 0x80) in >> std::dec;
    // The cap bounds the work even if the stream stays good.
    for (int record = 0; in.good() && record < 1000; ++record) {
        if (schedule & 0x40) in >> optionalFields;
        for (int field = 0; field < 4 && in.good(); ++field) {
            switch ((schedule >> (field * 2)) & 3) {
                case 0: {
                    String s;
                    in >> s;
                    break;
                }
                case 1: {
                    int i = 0;
                    in >> i;
                    break;
                }
                case 2: {
                    unsigned long u = 0;
                    in >> u;
                    break;
                }
                default: {
                    float f = 0;
                    char c = 0;
                    in >> f >> c;
                    break;
                }
            }
        }
        in >> nextRecord;
    }
}

// Fields stay untyped, so both sides of the round trip compare as plain strings. A record without
// fields is kept as an empty vector.
Records readAll(const std::string &input)
{
    std::stringbuf buffer(input);
    CustomInput in(&buffer);
    Records records;
    while (in.good()) {
        std::vector<std::string> fields;
        in >> optionalFields;
        while (in.good() && !in.atEndOfRecord()) {
            String s;
            in >> s;
            // Copying by length keeps an embedded zero byte visible to the caller's filter.
            fields.emplace_back(s.text(), s.length());
        }
        records.push_back(fields);
        in >> nextRecord;
    }
    return records;
}

std::string written(const Records &records)
{
    std::stringbuf buffer;
    {
        // The inner scope destroys the output stream before the buffer is read, so anything its
        // destructor writes is included.
        CustomOutput out(&buffer);
        for (const auto &record : records) {
            for (const std::string &field : record) out << String(std::string_view(field));
            out << endOfRecord;
        }
    }
    return buffer.str();
}

// Also true for a record with no fields at all.
bool allEmpty(const std::vector<std::string> &record)
{
    for (const std::string &field : record)
        if (!field.empty()) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    // The first byte is the schedule, so an empty input has none to read.
    if (size == 0) return 0;
    const std::string input(reinterpret_cast<const char *>(data) + 1, size - 1);
    readTyped(input, data[0]);

    // A record of empty fields only writes as a blank line, which readers skip; and a String
    // ends at a zero byte.
    Records records;
    for (auto &record : readAll(input)) {
        bool usable = !allEmpty(record);
        for (const std::string &field : record) usable = usable && field.find('\0') == std::string::npos;
        if (usable) records.push_back(record);
    }
    // Comparing the nested vectors also catches split, merged or lost fields and records.
    if (readAll(written(records)) != records) std::abort();
    // Errors reported for malformed input must not carry over into the next call.
    ExceptionHandler::current()->clear();
    return 0;
}
