#pragma once

// The cached fields of a repository proxy. The proxies of one repository hold each other's
// handles (a corporate names itself as its corporate, its security level and its custom level;
// a project list names its projects, and each project its corporate), so the cache holds
// cycles that counted references alone never free. releaseCachedStates breaks them.

namespace pim {

class CachedState {
public:
    virtual ~CachedState() = default;
    // Empties the cached fields, handles released, as a new proxy has them; a loaded proxy
    // becomes stale, so the next read loads it again.
    virtual void clearCachedState() = 0;
};

// Clears the cached state of every repository proxy in the object table, so that the proxies
// that nothing else holds go. For the end of a session with the repository, before the broker
// closes.
void releaseCachedStates();

}  // namespace pim
