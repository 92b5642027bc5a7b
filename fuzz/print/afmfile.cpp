// Reads arbitrary input as a font metrics file and measures a text in whatever it read.
#include "foundation/messages/exceptionhandler.h"
#include "print/postscript/afminfo.h"

#include <cstdint>
#include <cstdio>

using namespace pim;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::FILE *input = fmemopen(const_cast<std::uint8_t *>(data), size, "r");
    if (!input) return 0;
    AfmInfo metrics;
    if (metrics.read(input, "Fuzz-Font") == 0)
        (void)metrics.stringWidth(std::string_view("get_node(): node_p \xC3\xA9"));
    std::fclose(input);
    ExceptionHandler::current()->clear();
    return 0;
}
