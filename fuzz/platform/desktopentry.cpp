// Desktop-entry files come from anywhere on disk: reading one must never fail badly, and what
// was read must survive being written and read again, Exec words included.

#include "platform/desktopentry.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char *>(data), size);
    pim::DesktopEntry entry;
    if (!pim::DesktopEntry::parse(text, entry)) return 0;
    pim::DesktopEntry again;
    if (!pim::DesktopEntry::parse(entry.text(), again) || again.entries() != entry.entries()) std::abort();
    std::vector<std::string> words, back;
    if (pim::DesktopEntry::splitExecLine(entry.value("Exec"), words)) {
        if (!pim::DesktopEntry::splitExecLine(pim::DesktopEntry::execLine(words), back) || back != words) std::abort();
    }
    return 0;
}
