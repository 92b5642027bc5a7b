/*
 * Ties one temporary file to an object's lifetime, tolerating a missing file or failed removal at
 * destruction.
 */
#include "foundation/files/temporaryfile.h"

namespace pim {

TemporaryFile::TemporaryFile(const char *prefix) : path_(PathName::createTemporary(prefix)) {}

TemporaryFile::~TemporaryFile()
{
    if (created()) path_.remove(true, true);
}

}  // namespace pim
