// The semantic type database of the repository context reads the kinds and diagram codes of
// component types through its ComponentFacts interface; this knowledge base is what answers
// them in a program that has it, installed when the program starts.

#include "diagram/components/knowledge/semanticfacts.h"

#include "diagram/components/knowledge/compknowledgedb.h"

namespace pim {

namespace {

class KnowledgeFacts : public ComponentFacts {
public:
    KnowledgeFacts() { install(this); }
    // kindOf and fileTypeOf build every kind's knowledge first.
    void prepare() override {}
    int kindOf(const String &componentType) const override { return CompKnowledgeDB::kindOf(componentType); }
    String fileTypeOf(const String &componentType) const override { return CompKnowledgeDB::fileTypeOf(componentType); }
};

KnowledgeFacts knowledgeFacts;

}  // namespace

ComponentFacts &knowledgeBaseFacts()
{
    return knowledgeFacts;
}

}  // namespace pim
