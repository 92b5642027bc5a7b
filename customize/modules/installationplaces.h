#pragma once

// Where the customisation files and module selections of the installation and of the user
// are: $Q5_home/etc and <home>/dudoz, the default module directories $Q5_home/modules/<name>.

#include "foundation/files/location.h"
#include "foundation/files/pathname.h"
#include "foundation/text/string.h"

namespace pim {

Location installationHome();
Location installationEtc();
Location userCustomizationDir();
Location installationModules();
// Whether a file exists that this process may read.
bool readableFile(const PathName &file);

}  // namespace pim
