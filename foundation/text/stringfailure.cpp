#include "foundation/text/stringfailure.h"

#include <cstdlib>
#include <sstream>

#include "foundation/messages/exceptionhandler.h"
#include "foundation/text/string.h"

namespace pim::stringfailure {

namespace {

String rangeText(const Range &range)
{
    std::ostringstream words;
    words << range;
    return String(std::string_view(words.str()));
}

}  // namespace

void outOfMemory()
{
    // Raising builds messages from strings, which may need memory again; a second failure on
    // the way must end the program rather than recurse.
    static bool failing = false;
    if (failing) std::abort();
    failing = true;
    ExceptionHandler *handler = ExceptionHandler::current();
    handler->raise(FATAL, 10000);
    handler->raise(ERROR, 11001);
    handler->printAndAbort();
}

void indexError(unsigned index, const String &s)
{
    ExceptionHandler::current()->raise(FATAL, 11002) << index << s;
    ExceptionHandler::current()->printAndAbort();
}

void rangeError(int number, const Range &range)
{
    ExceptionHandler::current()->raise(FATAL, number) << rangeText(range);
    ExceptionHandler::current()->printAndAbort();
}

}  // namespace pim::stringfailure
