/*
 * Reads the file into a temporary string and sets ok_ only after the text is stored.
 */
#include "tclobj/reports/filecontents.h"

#include "foundation/files/wholefile.h"

#include <string>

namespace pim {

FileContents::FileContents(const PathName &path)
{
    std::string text;
    if (readWholeFile(path.path(), text) != 0) return;
    text_ = String(std::string_view(text));
    ok_ = true;
}

}  // namespace pim
