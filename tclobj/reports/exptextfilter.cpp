/*
 * Strips shared indentation in two passes: the first finds the smallest leading width among lines
 * with text, the second copies each line without that many columns.
 */
#include "tclobj/reports/exptextfilter.h"

#include <climits>
#include <string>

namespace pim {

namespace {

constexpr int tabStop = 8;

int widthAfter(char c, int width)
{
    // A tab moves to the next stop: from width 3 or 0 to 8, from 8 to 16.
    return c == '\t' ? (width / tabStop + 1) * tabStop : width + 1;
}

bool isIndentation(char c)
{
    return c == ' ' || c == '\t';
}

}  // namespace

int ExpTextFilter::leadingWidth(const char *line)
{
    int width = 0;
    for (; isIndentation(*line); ++line) width = widthAfter(*line, width);
    return *line == '\n' || *line == '\0' ? -1 : width;
}

ExpTextFilter::ExpTextFilter(const char *templateText)
{
    const char *text = templateText;
    if (*text == '\n') ++text;

    int common = INT_MAX;
    for (const char *line = text; *line;) {
        int width = leadingWidth(line);
        if (width >= 0 && width < common) common = width;
        while (*line && *line != '\n') ++line;
        if (*line) ++line;
    }

    std::string filtered;
    for (const char *line = text; *line;) {
        // Counts columns, not characters, so with a common width of 8 one tab or eight blanks are
        // dropped alike.
        int dropped = 0;
        while (dropped < common && isIndentation(*line)) dropped = widthAfter(*line++, dropped);
        while (*line && *line != '\n') filtered += *line++;
        if (*line) filtered += *line++;
    }
    text_ = String(std::string_view(filtered));
}

}  // namespace pim
