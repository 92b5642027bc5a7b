/*
 * Holds class names as constant arrays rather than string literals, because the word readers take
 * a name as a template argument and a literal can't be one. Being inline, each array has one
 * address program-wide, so equal template instances agree.
 */
#pragma once

// The Tcl class names of the knowledge files' classes, named once.

namespace pim::knowledgeclassnames {

inline constexpr char defLocKnowledgeDB[] = "DefLocKnowledgeDB";
inline constexpr char propKnowledgeDB[] = "PropKnowledgeDB";
inline constexpr char openKnowledgeDB[] = "OpenKnowledgeDB";
inline constexpr char custLocation[] = "CustLocation";
inline constexpr char propLocation[] = "PropLocation";
inline constexpr char openLocation[] = "OpenLocation";
inline constexpr char custDefinition[] = "CustDefinition";
inline constexpr char propDefinition[] = "PropDefinition";
inline constexpr char searchStrategy[] = "SearchStrategy";
inline constexpr char crFileStrategy[] = "CrFileStrategy";
inline constexpr char crSysStrategy[] = "CrSysStrategy";
inline constexpr char userDefStrategy[] = "UserDefStrategy";

}  // namespace pim::knowledgeclassnames
