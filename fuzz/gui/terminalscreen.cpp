// The console terminal shows whatever its commands write: any bytes must leave a screen whose
// cursor stands on a kept line, whose lines hold no control characters and whose size and
// title stay within their limits.

#include "gui/processes/terminalscreen.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    pim::TerminalScreen screen;
    screen.setColumns(size > 0 ? 1 + data[0] % 100 : 80);
    // Written in two pieces, so that sequences cut between writes are read too.
    std::string_view bytes(reinterpret_cast<const char *>(data), size);
    std::size_t cut = size / 2;
    screen.write(bytes.substr(0, cut));
    screen.write(bytes.substr(cut));
    if (screen.lineCount() < 1 || screen.lineCount() > pim::TerminalScreen::keptLines) std::abort();
    if (screen.cursorRow() < 0 || screen.cursorRow() >= screen.lineCount()) std::abort();
    if (screen.cursorColumn() < 0 || screen.cursorColumn() > screen.columns()) std::abort();
    for (int line = 0; line < screen.lineCount(); ++line)
        for (QChar character : screen.line(line))
            if (character.unicode() < 0x20 || character.unicode() == 0x7f) std::abort();
    QString title;
    if (screen.takeTitle(title) && title.size() > pim::TerminalScreen::maxTitleLength) std::abort();
    return 0;
}
