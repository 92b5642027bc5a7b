#pragma once

// The numbers of the messages of the Tcl classes of broker and repository objects (module 113,
// share/etc/message/113.message), named once.

namespace pim::scriptingmessages {

inline constexpr int cannotWrap = 113001;
inline constexpr int notAValueOf = 113002;
inline constexpr int noValueName = 113003;
inline constexpr int variantNeeded = 113004;
inline constexpr int noSuchVariant = 113005;
inline constexpr int signatures = 113006;

}  // namespace pim::scriptingmessages
