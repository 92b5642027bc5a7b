/*
 * Gives names to the message numbers 200001 to 200013, so that the knowledge sources can raise
 * them without bare literals. The values have to stay equal to those in the message file.
 */
#pragma once

// The numbers of the knowledge files' messages (module 200, share/etc/message/200.message),
// named once.

namespace pim::knowledgemessages {

inline constexpr int levelFileFailed = 200001;
inline constexpr int moduleFileFailed = 200002;
// Serves both kinds of property file: readDefinitions() raises it itself, while readLocations()
// hands it to readLocationRecords().
inline constexpr int propFileCutShort = 200003;
inline constexpr int openFileCutShort = 200004;
inline constexpr int propLocationUndefined = 200005;
inline constexpr int openLocationUndefined = 200006;
inline constexpr int propDefinitionInconsistent = 200007;
inline constexpr int openDefinitionRepeated = 200008;
inline constexpr int propMembersMissing = 200009;
inline constexpr int openMembersMissing = 200010;
inline constexpr int unknownStrategyKeyword = 200011;
inline constexpr int groupExpansionTooLarge = 200012;
inline constexpr int ownedByKnowledgeBase = 200013;

}  // namespace pim::knowledgemessages
