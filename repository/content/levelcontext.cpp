/*
 * Keeps one process-wide context pointer and a creator that fills it on demand; the static
 * questions go through global().
 */
#include "repository/content/levelcontext.h"

namespace pim {

namespace {

LevelContext *installed = nullptr;
LevelContext::Creator creator = nullptr;

}  // namespace

LevelContext::~LevelContext()
{
    // Destroying a context that is not the installed one leaves the pointer alone.
    if (installed == this) installed = nullptr;
}

LevelContext *LevelContext::global()
{
    // A creator that returns null is asked again next time.
    if (!installed && creator) installed = creator();
    return installed;
}

void LevelContext::install(LevelContext *context)
{
    installed = context;
}

void LevelContext::setCreator(Creator made)
{
    creator = made;
}

int LevelContext::level()
{
    LevelContext *context = global();
    return context ? context->currentLevel() : none;
}

ConfigVersion LevelContext::config()
{
    LevelContext *context = global();
    return context ? context->currentConfig() : ConfigVersion();
}

}  // namespace pim
