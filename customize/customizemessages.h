/*
 * Compile-time integers that are passed to raiseError() in place of bare numbers. The part above
 * the last three digits is the module, so 221001 belongs to module 221 and 210021 to module 210.
 * Being inline, the constants can be included by many source files without clashing.
 */
#pragma once

// The numbers of the customisation messages (module 221, share/etc/message/221.message),
// named once.

namespace pim::customizemessages {

inline constexpr int levelNotFetched = 221001;
inline constexpr int notAListOfPairs = 221002;
inline constexpr int outOfOwnScope = 221003;
inline constexpr int tooManyScopeLists = 221004;
inline constexpr int radioButtonNotMade = 221005;
inline constexpr int selectionNotAList = 221006;
inline constexpr int badObjectSpec = 221007;
// 221008 has no name here, nor has 221017 further down, so a number cannot be worked out from its
// position in the list.
inline constexpr int noSpecClass = 221009;
inline constexpr int installationFileFailed = 221010;
inline constexpr int moduleFileCutShort = 221011;
inline constexpr int badSelectState = 221012;
inline constexpr int foreignModuleName = 221013;
inline constexpr int reservedModuleKey = 221014;
inline constexpr int requirementMissing = 221015;
inline constexpr int conflictSelected = 221016;
inline constexpr int moduleDirectoryMissing = 221018;
inline constexpr int moduleOutsideInstallation = 221019;
inline constexpr int ownedByHandler = 221020;
inline constexpr int noViewMenuFiller = 221021;
inline constexpr int fileNotReadable = 221022;
inline constexpr int nameOfScriptObject = 221023;

// Of the Tcl layer.
inline constexpr int unknownAttribute = 210021;
inline constexpr int noSuchObject = 210036;

}  // namespace pim::customizemessages
