// File lists arrive from other programs as uri-lists: reading one must never fail badly, and the
// file list it gives must survive being sent as a uri-list and read again.

#include "gui/transfer/filelisttext.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray uriList(reinterpret_cast<const char *>(data), qsizetype(size));
    pim::String list = pim::FileListText::fromUriList(uriList);
    if (list.isEmpty()) return 0;
    if (!pim::FileListText::isFileList(list.view())) std::abort();
    for (std::string_view path : pim::FileListText::paths(list.view()))
        if (path.empty() || path.find_first_of("{}", 0) != std::string_view::npos) std::abort();
    pim::String again = pim::FileListText::fromUriList(pim::FileListText::toUriList(list.view()));
    if (!(again == list)) std::abort();
    return 0;
}
