/*
 * Gives the context's code one constant for each message number it raises, so that a call to
 * raiseError names the condition instead of a bare number.
 */
#pragma once

// The numbers of the client context's messages (module 115, share/etc/message/115.message),
// named once.

namespace pim::contextmessages {

inline constexpr int startUpFailed = 115001;
// Takes two arguments: the object's identifier text and the name of the level kind.
inline constexpr int noObject = 115003;
inline constexpr int emptyPath = 115004;
inline constexpr int pathFull = 115005;
inline constexpr int pathFullForObject = 115006;
inline constexpr int noCurrentLevel = 115007;
inline constexpr int unorderedObjects = 115010;
inline constexpr int noProject = 115011;
// From here to 115019 the numbers come in pairs for levels 3 to 6: first a name without its
// separator, then a well-formed name for which the look-up found nothing.
inline constexpr int noVersionSeparator = 115012;
inline constexpr int noConfigVersion = 115013;
inline constexpr int noPhaseSeparator = 115014;
inline constexpr int noPhaseVersion = 115015;
inline constexpr int noSystemSeparator = 115016;
inline constexpr int noSystemVersion = 115017;
inline constexpr int noFileSeparator = 115018;
inline constexpr int noFileVersion = 115019;
inline constexpr int customFileNowhere = 115020;
inline constexpr int unknownLocation = 115021;
inline constexpr int customFileNotFetched = 115022;
inline constexpr int settingNotSet = 115023;
inline constexpr int corporateUnknown = 115024;
inline constexpr int rolesNotComputed = 115025;
inline constexpr int globalNotDeleted = 115026;
inline constexpr int refusedSetting = 115027;

}  // namespace pim::contextmessages
