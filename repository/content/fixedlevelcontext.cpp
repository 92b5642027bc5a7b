/*
 * Installs itself as the context while it lives and answers with the deepest version set.
 */
#include "repository/content/fixedlevelcontext.h"

namespace pim {

FixedLevelContext::FixedLevelContext()
{
    install(this);
}

FixedLevelContext::~FixedLevelContext()
{
    install(nullptr);
}

int FixedLevelContext::currentLevel()
{
    // Deepest first: with config and phase set, the answer is phaseVersion.
    if (!file.isNull()) return fileVersion;
    if (!system.isNull()) return systemVersion;
    if (!phase.isNull()) return phaseVersion;
    return config.isNull() ? none : configVersion;
}

}  // namespace pim
