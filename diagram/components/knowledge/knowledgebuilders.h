#pragma once

// The builders of the component knowledge (compknowledgedb.h), one per diagram file type. Each
// enters its kind's facts once per process and does nothing when called again. An editor area
// or print-out calls its kind's builder at the end of its constructor (the class diagram's calls
// the builders of "cad" and then "cdm"); the semantic model calls initAllKnowledge before every
// question about types.

namespace pim {

void initCADKnowledge();
void initCDMKnowledge();
void initCCDKnowledge();
void initCODKnowledge();
void initDFDKnowledge();
void initETDKnowledge();
void initMGDKnowledge();
void initSTDKnowledge();
void initUCDKnowledge();
// The kinds not built yet, in the order cad, ccd, cod, cdm, dfd, etd, mgd, std, ucd.
void initAllKnowledge();

}  // namespace pim
