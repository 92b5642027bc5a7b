#pragma once

// The broker of the stub tests (orb/tests/servicequeue.h) for repository proxies: the cached
// states are released before the broker goes, so that the cycles of handles they hold free.

#include "orb/tests/servicequeue.h"
#include "repository/model/cachedstate.h"

namespace pim::testing {

struct RepositoryFixture : BrokerFixture {
    RepositoryFixture() { core->setRequestQueue(&services); }
    ~RepositoryFixture() { releaseCachedStates(); }

    ServiceQueue services;
};

}  // namespace pim::testing
