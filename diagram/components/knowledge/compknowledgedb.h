#pragma once

// The process's component knowledge: one fact per component type name, entered by the
// builders of the diagram kinds (knowledgebuilders.h) and never changed after. The base exists
// from the first builder on and lives as long as the process, so the facts handed out stay
// valid; a type that several kinds enter ("note", "note_conn", "Vertex") answers the fact of the
// kind built last, while the facts it replaced stay alive for those that hold them.

#include "diagram/components/knowledge/compfact.h"
#include "diagram/components/knowledge/factdictionary.h"
#include "diagram/components/knowledge/nodeconofact.h"
#include "foundation/text/string.h"

#include <memory>

namespace pim {

class CompKnowledgeDB {
public:
    // The process's base; null until the first builder ran.
    static CompKnowledgeDB *current();
    // The process's base, made empty by the first call.
    static CompKnowledgeDB &make();

    // The fact of the type; null before any builder ran or for an unknown type.
    static const CompFact *findCompFact(const String &type);
    // As findCompFact, but null unless the type is a node or a connected node.
    static const NodeConoFact *findNodeFact(const String &type);

    // What the semantic type database asks of a type, every kind's knowledge built first: its
    // kind (NONE for a type without fact) and its diagram file type (empty when none).
    static int kindOf(const String &type);
    static String fileTypeOf(const String &type);

    // Enters the fact under the type; a type already present gets the new fact.
    void addCompFact(const String &type, std::unique_ptr<CompFact> fact);
    // The current facts, in the order their types were first entered.
    const FactDictionary<CompFact> &facts() const { return facts_; }

private:
    CompKnowledgeDB() = default;

    FactDictionary<CompFact> facts_;
};

}  // namespace pim
