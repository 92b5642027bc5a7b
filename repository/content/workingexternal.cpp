/*
 * Tells working versions of external files from all others, testing the status before asking for
 * the file itself.
 */
#include "repository/content/workingexternal.h"

#include "repository/content/file.h"
#include "repository/content/fileversion.h"

namespace pim {

bool isWorkingExternal(const FileVersion &version)
{
    if (!version || version->status() != Version::working) return false;
    File file = version->file();
    return file && file->isExternal();
}

}  // namespace pim
