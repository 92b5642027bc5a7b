#pragma once

// Whether a stored record's state can be read: the state the load brought along is taken, and
// only a record without one is fetched (a fetch always goes to the repository). False for no
// record, and for one whose fetch failed, with the broker's message raised.

namespace pim {

class ORB_proxy;

bool ensureStoredState(ORB_proxy *proxy);

}  // namespace pim
