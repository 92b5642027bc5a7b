#pragma once

// Whether a file version's contents live only in its local file until it is frozen: a working
// version of an external file. Such versions are frozen before anything is made of them that
// holds frozen contents.

#include "repository/handles.h"

namespace pim {

bool isWorkingExternal(const FileVersion &version);

}  // namespace pim
