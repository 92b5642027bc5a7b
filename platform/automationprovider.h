#pragma once

// The way of reaching automation servers, installed by the program: the entry points of
// AutomationDispatch and AutomationTypeLibrary forward to it. The program may instead name a
// loader, called once when an entry point first finds no provider, which loads the part of
// the program that installs one; with still none the entry points fail with unavailableText.

#include "platform/automationdispatch.h"
#include "platform/automationtypelibrary.h"

#include <memory>
#include <string>
#include <string_view>

namespace pim {

class AutomationProvider {
public:
    // Why a call fails when no provider could be had.
    static constexpr const char *unavailableText = "The session bus cannot be reached.";

    virtual ~AutomationProvider();

    virtual std::shared_ptr<AutomationDispatch> create(const std::string &programIdentifier,
                                                       AutomationError &error) = 0;
    virtual std::shared_ptr<AutomationDispatch> objectOf(const std::string &service, const std::string &path) = 0;
    virtual std::unique_ptr<AutomationTypeLibrary> parse(std::string_view document, std::string &errorText) = 0;

    // The provider stays the caller's; null takes the installed one away.
    static void install(AutomationProvider *provider);
    // A new loader gets its one try afresh; null names none.
    static void setLoader(void (*loader)());
    // The installed provider, after the loader's try when there is none yet; null without one.
    static AutomationProvider *current();
};

}  // namespace pim
