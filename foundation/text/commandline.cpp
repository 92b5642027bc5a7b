#include "foundation/text/commandline.h"

#include <string>
#include <vector>

namespace pim {

// The trimmed commands joined again: trimming moves no separator across a quote, so the count
// stays.
CommandLine::CommandLine(const String &text) : SpecString(text, ';', '"')
{
    std::string trimmed;
    std::vector<String> commands = fields();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (i > 0) trimmed += ';';
        trimmed += commands[i].strip(true, true).view();
    }
    String::operator=(String(std::string_view(trimmed)));
}

}  // namespace pim
