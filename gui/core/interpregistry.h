#pragma once

// The registry of send names that the processes of one user share: a Tcl list in a 4096-byte
// shared block, one element "<pid in hex> <name>" per registered interpreter, in the order they
// registered. Every access holds the block's semaphore, waiting for it a bounded time.

#include "platform/namedsharedmemory.h"

#include <sys/types.h>

#include <string>
#include <vector>

namespace pim {

class InterpRegistry {
public:
    enum AddResult { ADDED, NAME_TAKEN, NO_ROOM, UNAVAILABLE };
    enum ListResult { LISTED, NO_REGISTRY, UNREADABLE };

    struct Entry {
        unsigned long pid = 0;
        std::string name;
    };

    static InterpRegistry &instance();

    // Adds the element unless its name is registered by a process that still runs (elements of
    // ended processes give way) or it would not fit.
    AddResult add(unsigned long pid, const std::string &name);
    // Withdraws the element of the name and pid; false when there was none.
    bool remove(const std::string &name, unsigned long pid);
    // The element of the name; false when there is none or no readable registry.
    bool find(const std::string &name, Entry &entry);
    ListResult list(std::vector<Entry> &entries);

    // The name part and the pid of one element; the pid is 0 when it does not start with one.
    static Entry parseElement(const std::string &element);
    // Whether a registry text with its ending zero byte fits the block.
    static bool fits(const std::string &text);

private:
    InterpRegistry();
    bool readLocked(std::vector<Entry> &entries) const;
    bool writeLocked(const std::vector<Entry> &entries);

    NamedSharedMemory memory_;
};

}  // namespace pim
