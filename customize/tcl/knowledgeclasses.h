#pragma once

namespace pim {

// The Tcl classes of the knowledge files, once per interpreter: DefLocKnowledgeDB,
// PropKnowledgeDB, OpenKnowledgeDB, CustLocation, PropLocation, OpenLocation, CustDefinition,
// PropDefinition, SearchStrategy, CrFileStrategy, CrSysStrategy, UserDefStrategy.
void registerKnowledgeClasses();

}  // namespace pim
