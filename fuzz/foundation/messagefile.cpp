// Reads arbitrary input as a message file (and as a dump-on file) through the installation's
// reader, and makes a template of every text it yields.
#include "foundation/messages/exceptionhandler.h"
#include "foundation/messages/message.h"
#include "foundation/messages/q5messagefilereader.h"
#include "fuzz/foundation/scratchfile.h"

#include <cstdint>
#include <cstdio>
#include <string>

using namespace pim;

namespace {

const std::string &inputFile()
{
    static const ScratchFile file("messagefile");
    return file.path();
}

void readRecords(MessageFileReader &reader, bool textOptional)
{
    std::unique_ptr<MessageRecordInput> input = reader.open(String(inputFile().c_str()), textOptional);
    if (!input) return;
    int number = 0;
    String text;
    while (input->next(number, text) == MessageRecordInput::RECORD) {
        MessageTemplate messageTemplate(text);
        messageTemplate.substitute(String("argument"));
        text = String();
    }
    (void)input->line();
    (void)input->field();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    std::FILE *file = std::fopen(inputFile().c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    Q5MessageFileReader reader;
    readRecords(reader, false);
    readRecords(reader, true);
    ExceptionHandler::current()->clear();
    return 0;
}
