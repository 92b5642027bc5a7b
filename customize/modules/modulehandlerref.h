#pragma once

// A module handler held by one that does not own it: scripts may delete the handler at any
// time, so the holder asks before each use, and a holder whose handler went says so with the
// name scripts knew it by.
//
//     ModuleHandlerRef modules(handler);
//     if (!modules.present()) return 1;   // 210036 with the handler's name
//     modules->selected() ...

#include "foundation/text/string.h"

#include <memory>

namespace pim {

class ModuleHandler;

class ModuleHandlerRef {
public:
    explicit ModuleHandlerRef(ModuleHandler *handler);

    // Whether the handler lives; false after 210036 with its name once it went.
    bool present() const;
    // The handler while it lives, else null.
    ModuleHandler *get() const { return alive_.expired() ? nullptr : handler_; }
    // The handler, for a holder that asked present() since the last script ran.
    ModuleHandler *operator->() const { return handler_; }

private:
    ModuleHandler *handler_;
    std::weak_ptr<void> alive_;
    String name_;
};

}  // namespace pim
