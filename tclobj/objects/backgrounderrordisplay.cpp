/*
 * Keeps one process-wide pointer to the display for background errors; it starts at a static
 * standard-error display and is never null, so the result of current() can be used without a
 * check.
 */
#include "tclobj/objects/backgrounderrordisplay.h"

#include <cstdio>

namespace pim {

namespace {

BackgroundErrorDisplay standardErrorDisplay;
BackgroundErrorDisplay *installed = &standardErrorDisplay;

}  // namespace

void BackgroundErrorDisplay::show(const char *text)
{
    std::fprintf(stderr, "Error: %s\n", text);
    std::fflush(stderr);
}

BackgroundErrorDisplay *BackgroundErrorDisplay::current()
{
    return installed;
}

BackgroundErrorDisplay *BackgroundErrorDisplay::setCurrent(BackgroundErrorDisplay *display)
{
    BackgroundErrorDisplay *previous = installed;
    installed = display ? display : &standardErrorDisplay;
    return previous;
}

}  // namespace pim
