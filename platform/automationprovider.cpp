#include "platform/automationprovider.h"

#include <atomic>
#include <mutex>

namespace pim {

namespace {

std::atomic<AutomationProvider *> installed{nullptr};

// The loader installs through install(), which takes no lock, so it may run under this one.
std::mutex loaderLock;
void (*loader)() = nullptr;
bool loaderTried = false;

}  // namespace

AutomationProvider::~AutomationProvider() = default;

void AutomationProvider::install(AutomationProvider *provider)
{
    installed.store(provider);
}

void AutomationProvider::setLoader(void (*newLoader)())
{
    std::lock_guard<std::mutex> hold(loaderLock);
    loader = newLoader;
    loaderTried = false;
}

AutomationProvider *AutomationProvider::current()
{
    if (AutomationProvider *provider = installed.load()) return provider;
    {
        // A loader that found nothing to load is not asked again on every call.
        std::lock_guard<std::mutex> hold(loaderLock);
        if (loader && !loaderTried) {
            loaderTried = true;
            loader();
        }
    }
    return installed.load();
}

}  // namespace pim
