#pragma once

// The lock binding group: the broker's Tcl classes, then LockManager and LockDescription,
// registered once per interpreter however often the group is asked for.

namespace pim {

void registerLockBindings();

}  // namespace pim
