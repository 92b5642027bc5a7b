#pragma once

// The numbers of the semantic model's messages (module 181, share/etc/message/181.message)
// beyond the type database's, named once.

namespace pim::smmessages {

inline constexpr int noDefaultType = 181021;
inline constexpr int ownedByModel = 181031;
inline constexpr int noRemoteModel = 181040;
inline constexpr int noFactory = 181041;
inline constexpr int unbound = 181042;
inline constexpr int detached = 181043;

// Of other modules.
inline constexpr int nullArgument = 120039;

}  // namespace pim::smmessages
