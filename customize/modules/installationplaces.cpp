/*
 * Derives the customisation directories from the Q5_home variable and the user's home directory,
 * and tests whether a file can be read.
 */
#include "customize/modules/installationplaces.h"

#include "foundation/configuration/q5environment.h"
#include "foundation/configuration/userinfo.h"

#include <sys/stat.h>
#include <unistd.h>

namespace pim {

Location installationHome()
{
    const Q5Var *home = Q5Environment::current()->find(String("Q5_home"));
    // Without Q5_home the current directory stands in, so the etc directory becomes "./etc".
    return home ? Location(home->value()) : Location(".");
}

Location installationEtc()
{
    return Location(installationHome(), "etc");
}

Location userCustomizationDir()
{
    return Location(getHomeDir(), "dudoz");
}

Location installationModules()
{
    return Location(installationHome(), "modules");
}

bool readableFile(const PathName &file)
{
    struct stat status {};
    const char *path = file.path();
    // Directories and devices are refused even when they are readable.
    return ::stat(path, &status) == 0 && S_ISREG(status.st_mode) && ::access(path, R_OK) == 0;
}

}  // namespace pim
