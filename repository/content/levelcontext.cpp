#include "repository/content/levelcontext.h"

namespace pim {

namespace {

LevelContext *installed = nullptr;

}  // namespace

LevelContext::~LevelContext()
{
    if (installed == this) installed = nullptr;
}

LevelContext *LevelContext::global()
{
    return installed;
}

void LevelContext::install(LevelContext *context)
{
    installed = context;
}

int LevelContext::level()
{
    return installed ? installed->currentLevel() : none;
}

ConfigVersion LevelContext::config()
{
    return installed ? installed->currentConfig() : ConfigVersion();
}

}  // namespace pim
