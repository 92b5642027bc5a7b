/*
 * Names the numbers that the content operations hand to raiseError, so that call sites read as
 * reasons instead of digits. Several operations raise two in a row: first the reason, then the
 * operation that failed.
 */
#pragma once

// The numbers of the messages the repository content raises (module 112,
// share/etc/message/112.message), named once.

namespace pim::contentmessages {

inline constexpr int roleText = 112053;
inline constexpr int directoryRenamed = 112091;
inline constexpr int replacedComment = 112112;
inline constexpr int derivedComment = 112114;
inline constexpr int activateFailed = 112120;
inline constexpr int copyFailed = 112132;
inline constexpr int deactivateFailed = 112135;
inline constexpr int deriveOfPartFailed = 112137;
inline constexpr int deriveFailed = 112138;
inline constexpr int deselectFailed = 112139;
inline constexpr int destroyFailed = 112140;
inline constexpr int downLoadFailed = 112142;
inline constexpr int freezeFailed = 112145;
inline constexpr int removeFailed = 112155;
inline constexpr int selectFailed = 112163;
inline constexpr int useFailed = 112164;
inline constexpr int unfreezeFailed = 112166;
// Raised by operations that need a working version; freeze follows it with freezeFailed, while
// copy and the upload raise it alone.
inline constexpr int notWorking = 112175;
inline constexpr int notFrozen = 112176;
// Takes two texts, in this order: the version offered as the source, then the version that was to
// receive the copy.
inline constexpr int notExternal = 112199;
inline constexpr int noConfigVersion = 112200;
inline constexpr int placeNotComputed = 112201;
inline constexpr int noConfigVersionForPhase = 112202;
inline constexpr int noConfigVersionForSystem = 112203;
inline constexpr int noSystemVersion = 112208;
inline constexpr int synchFailed = 112218;
// Takes the system's text, then that of the configuration version in which no version of it is
// selected.
inline constexpr int noSelectedVersion = 112264;
inline constexpr int keptInCorporate = 112274;
inline constexpr int itemRenameFailed = 112275;
inline constexpr int levelRenameFailed = 112276;
inline constexpr int upLoadFailed = 112277;
inline constexpr int isALink = 112278;
inline constexpr int folderIsALink = 112279;
inline constexpr int noCopySpec = 112301;
inline constexpr int noCopySpecs = 112303;

}  // namespace pim::contentmessages
