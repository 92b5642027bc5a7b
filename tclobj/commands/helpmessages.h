#pragma once

// The numbers of the messages of the program's own commands around the toolkit (module 205,
// share/etc/message/205.message), named once.

namespace pim::helpmessages {

inline constexpr int winHelpUsage = 205001;
inline constexpr int viewerFailed = 205002;

}  // namespace pim::helpmessages
