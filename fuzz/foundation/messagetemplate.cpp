// Message texts come from message files and from system error texts, and arguments from
// anywhere, so parsing and filling must hold up for any bytes.
//
// Input: the template text, then the arguments, separated by zero bytes.

#include "foundation/messages/message.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using pim::MessageTemplate;

// Every open placeholder still points at a '%' within the text, with the same text it had when
// it was parsed, and the fields stay ordered highest argument first.
void checkFields(const MessageTemplate &messageTemplate, const std::vector<std::string> &placeholders)
{
    const std::string text = messageTemplate.text().text();
    if (messageTemplate.text().length() != text.size()) std::abort();
    for (int i = 0; i < messageTemplate.fieldCount(); ++i) {
        const pim::MessageField &field = messageTemplate.field(i);
        if (field.start < 0 || field.length < 1 || size_t(field.end()) > text.size()) std::abort();
        if (text.compare(size_t(field.start), size_t(field.length), placeholders[size_t(i)]) != 0) std::abort();
        if (i > 0 && messageTemplate.field(i - 1).argument < field.argument) std::abort();
    }
}

std::vector<std::string> placeholdersOf(const MessageTemplate &messageTemplate)
{
    std::vector<std::string> placeholders;
    const char *text = messageTemplate.text().text();
    for (int i = 0; i < messageTemplate.fieldCount(); ++i) {
        const pim::MessageField &field = messageTemplate.field(i);
        if (field.start < 0 || size_t(field.end()) > std::strlen(text) || text[field.start] != '%') std::abort();
        placeholders.emplace_back(text + field.start, size_t(field.length));
    }
    return placeholders;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            parts.emplace_back();
        else
            parts.back() += char(data[i]);
    }

    MessageTemplate messageTemplate(parts[0].c_str());
    std::vector<std::string> placeholders = placeholdersOf(messageTemplate);
    checkFields(messageTemplate, placeholders);

    MessageTemplate copy(messageTemplate);
    for (size_t i = 1; i < parts.size(); ++i) {
        const int before = messageTemplate.fieldCount();
        messageTemplate.substitute(parts[i].c_str());
        // Whatever was filled was the tail of the list; the rest keeps its placeholders.
        placeholders.resize(size_t(messageTemplate.fieldCount()));
        if (messageTemplate.fieldCount() > before || (before > 0 && messageTemplate.fieldCount() == before))
            std::abort();
        checkFields(messageTemplate, placeholders);
    }
    // The copy was made before any argument and must not have been touched.
    if (copy.text() != MessageTemplate(parts[0].c_str()).text()) std::abort();
    return 0;
}
