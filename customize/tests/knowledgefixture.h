#pragma once

// A file-open and a property knowledge base over a customisation world, for the knowledge
// files' tests: layers pushed by hand and files read from text, or the world's levels.

#include "customize/modules/modulehandler.h"
#include "customize/knowledge/openknowledgedb.h"
#include "customize/knowledge/propknowledgedb.h"
#include "customize/tests/customizefixture.h"

#include <string>
#include <vector>

namespace pim::testing {

struct KnowledgeWorld : CustomizeWorld {
    using CustomizeWorld::CustomizeWorld;

    // The names of what a lookup found, "failed" when it failed.
    std::vector<std::string> openAt(const OpenLocation &place)
    {
        std::vector<OpenStrategy *> found;
        if (open.definitionsFor(place, found) != 0) return {"failed"};
        return namesOf(found);
    }
    std::vector<std::string> propAt(const PropLocation &place)
    {
        std::vector<PropDefinition *> found;
        if (prop.definitionsFor(place, found) != 0) return {"failed"};
        return namesOf(found);
    }
    template <class List> static std::vector<std::string> namesOf(const List &definitions)
    {
        std::vector<std::string> names;
        for (const CustDefinition *definition : definitions) names.emplace_back(definition->name.view());
        return names;
    }

    ModuleHandler modules;
    OpenKnowledgeDB open{&modules};
    PropKnowledgeDB prop{&modules};
};

}  // namespace pim::testing
