/*
 * Ends the process on fatal string errors: a numbered line goes to stderr and abort() follows, so
 * callers do not get control back.
 */
#include "foundation/stringfailure.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "foundation/string.h"

// Temporary until the error handler exists: print and abort.
namespace pim::stringfailure {

void outOfMemory()
{
    // A fixed text, since formatting might need the memory that has just run out.
    std::fputs("FATAL [010000]: memory exhausted\n", stderr);
    std::abort();
}

void indexError(unsigned index, const String &s)
{
    std::fprintf(stderr, "FATAL [011002]: index %u out of range of \"%s\"\n", index, s.text());
    std::abort();
}

void rangeError(int number, const Range &range)
{
    std::ostringstream words;
    words << range;
    std::fprintf(stderr, "FATAL [%06d]: bad range %s\n", number, words.str().c_str());
    std::abort();
}

} // namespace pim::stringfailure
