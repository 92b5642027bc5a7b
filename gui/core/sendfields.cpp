/*
 * Turns send's requests and replies into field messages and back. An encoder appends to a
 * SendFields, where add writes the zero byte that closes what stands before it, so encode itself
 * appends the last one. A decoder resets its object first and then takes the fields as
 * SendFields::read hands them over, in whatever order they come; unknown letters are skipped.
 */
#include "gui/core/sendfields.h"

#include <cctype>
#include <cstdlib>
#include <cstdio>

namespace pim {

SendFields::SendFields(char kind)
{
    bytes_ += '\0';
    bytes_ += kind;
}

void SendFields::add(char letter, std::string_view text)
{
    bytes_ += '\0';
    bytes_ += '-';
    bytes_ += letter;
    bytes_ += ' ';
    bytes_ += text;
}

std::string SendRequest::encode(unsigned long targetPid) const
{
    SendFields fields('c');
    fields.add('n', name);
    // Process 4660 and serial "7" give the tag field "-r 1234 7"; an asynchronous request has no
    // such field, and decode takes its absence as that.
    if (synchronous) {
        char tag[32];
        std::snprintf(tag, sizeof tag, "%lx ", targetPid);
        fields.add('r', tag + serial);
    }
    fields.add('s', script);
    return fields.bytes() + '\0';
}

bool SendRequest::decode(std::string_view bytes)
{
    *this = SendRequest();
    bool hasName = false, hasScript = false;
    bool isRequest = SendFields::read(bytes, 'c', [&](char letter, std::string_view text) {
        if (letter == 'n') {
            name.assign(text);
            hasName = true;
        } else if (letter == 's') {
            script.assign(text);
            hasScript = true;
        } else if (letter == 'r') {
            // A hexadecimal number and a blank, then the serial.
            std::size_t digits = 0;
            while (digits < text.size() && std::isxdigit(static_cast<unsigned char>(text[digits]))) ++digits;
            // "1234 7" stops at digits = 4 and leaves "7"; a tag of another form is ignored, so
            // the request counts as asynchronous.
            if (digits > 0 && digits < text.size() && text[digits] == ' ') {
                synchronous = true;
                serial.assign(text.substr(digits + 1));
            }
        }
    });
    return isRequest && hasName && hasScript;
}

std::string SendReply::encode() const
{
    SendFields fields('r');
    fields.add('s', serial);
    fields.add('r', result);
    if (hasErrorInfo) fields.add('i', errorInfo);
    if (hasErrorCode) fields.add('e', errorCode);
    if (code != 0) fields.add('c', std::to_string(code));
    return fields.bytes() + '\0';
}

bool SendReply::decode(std::string_view bytes)
{
    *this = SendReply();
    return SendFields::read(bytes, 'r', [&](char letter, std::string_view text) {
        switch (letter) {
            case 'c': {
                std::string number(text);
                char *end = nullptr;
                long value = std::strtol(number.c_str(), &end, 10);
                // strtol clamps an overflowing number to the limits of long, which the range check
                // turns into 0; "12x" still gives 12.
                code = end != number.c_str() && value >= -1000000 && value <= 1000000 ? int(value) : 0;
                break;
            }
            case 'e':
                errorCode.assign(text);
                hasErrorCode = true;
                break;
            case 'i':
                errorInfo.assign(text);
                hasErrorInfo = true;
                break;
            case 'r': result.assign(text); break;
            case 's': serial.assign(text); break;
            default: break;
        }
    });
}

}  // namespace pim
