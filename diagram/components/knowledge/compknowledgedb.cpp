/*
 * Keeps the single knowledge base of the process and answers lookups by type name. The plain
 * lookups read what has been entered so far, while kindOf and fileTypeOf first run every builder.
 */
#include "diagram/components/knowledge/compknowledgedb.h"

#include "diagram/components/knowledge/knowledgebuilders.h"

namespace pim {

namespace {

// Never deleted: components and static destructors may hold its facts until the very end.
CompKnowledgeDB *processBase = nullptr;

}  // namespace

CompKnowledgeDB *CompKnowledgeDB::current()
{
    return processBase;
}

CompKnowledgeDB &CompKnowledgeDB::make()
{
    if (!processBase) processBase = new CompKnowledgeDB;
    return *processBase;
}

const CompFact *CompKnowledgeDB::findCompFact(const String &type)
{
    return processBase ? processBase->facts_.find(type) : nullptr;
}

const NodeConoFact *CompKnowledgeDB::findNodeFact(const String &type)
{
    const CompFact *fact = findCompFact(type);
    // Checks the kind before the cast, so a connector, row, cell or vertex answers null.
    if (!fact || !isNodeOrConnectedNode(fact->kind)) return nullptr;
    return dynamic_cast<const NodeConoFact *>(fact);
}

int CompKnowledgeDB::kindOf(const String &type)
{
    // Must come before the lookup, or a type whose diagram kind is not built yet would answer
    // NONE.
    initAllKnowledge();
    const CompFact *fact = findCompFact(type);
    return fact ? fact->kind : NONE;
}

String CompKnowledgeDB::fileTypeOf(const String &type)
{
    initAllKnowledge();
    const CompFact *fact = findCompFact(type);
    return fact ? fact->fileType : String();
}

void CompKnowledgeDB::addCompFact(const String &type, std::unique_ptr<CompFact> fact)
{
    facts_.add(type, std::move(fact));
}

}  // namespace pim
