// The knowledge files' readers, by the first byte: an opendefs, openlocs, propdefs or proplocs
// file read as a second layer over a first one of both kinds, matched against a place, then
// popped; what the first layer knew must be whole again (a difference traps).

#include "customize/modules/modulehandler.h"
#include "customize/knowledge/openknowledgedb.h"
#include "customize/knowledge/propknowledgedb.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5environment.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace pim;

namespace {

const char openDefinitions[] = "s|search|d|t\nf|createFile||n|t\nu|userDefined|p\ng|group|s u\n";
const char openLocations[] = "g|File|||||TOP\ns|Group\nf|Clear\nf||||Class\n";
const char propDefinitions[] = "w|Width|int\nh|Height|int\ns|Size|record||w\n";
const char propLocations[] = "s|Diagram||||cad\nw|Clear\nw|System|x\n";

// What a knowledge base knows, as text: each definition's name, members and locations in force.
std::string snapshot(const DefLocKnowledgeDB &knowledge)
{
    // The text follows the order of the lists, so a changed order counts as a difference just as a
    // lost entry does.
    std::string text;
    for (const CustLocDef *definition : knowledge.definitionList()) {
        text += std::string(definition->name().view()) + ":";
        if (auto *group = dynamic_cast<const GroupStrategy *>(definition->definition()))
            for (const OpenStrategy *member : group->members) text += " " + std::string(member->name.view());
        if (auto *property = dynamic_cast<const PropDefinition *>(definition->definition()))
            for (const PropDefinition *member : property->members()) text += " " + std::string(member->name.view());
        // Only the diagram type and the condition of a location are recorded; a change in another
        // of its fields would go unnoticed unless it is added here.
        for (const CustLocation *location : definition->topManager().locations)
            text += " @" + std::string(location->diagramType.view()) + std::to_string(location->condition);
        text += "\n";
    }
    return text;
}

// The state that lasts from one input to the next: both knowledge bases with their first layer,
// and the snapshots taken of it.
struct Knowledge {
    Knowledge()
    {
        Q5Environment::current()->set("Q5_levelpath_ids", "", Q5Var::PW);
        open.pushLayer();
        // Definitions are read before the locations, whose lines start with the definitions' short
        // names.
        open.readDefinitionsText(openDefinitions);
        open.readLocationsText(openLocations);
        prop.pushLayer();
        prop.readDefinitionsText(propDefinitions);
        prop.readLocationsText(propLocations);
        // Messages raised while reading the first layer are dropped here, so they don't mix with
        // those of the first input.
        ExceptionHandler::current()->clear();
        // Taken only after both texts of each base are read, since these snapshots are the
        // reference for every later input.
        openFirst = snapshot(open);
        propFirst = snapshot(prop);
    }

    // Declared before the two knowledge bases because their initializers take its address; members
    // are built in this order and destroyed in reverse.
    ModuleHandler modules;
    OpenKnowledgeDB open{&modules};
    PropKnowledgeDB prop{&modules};
    std::string openFirst;
    std::string propFirst;
};

// Runs the matching code over whatever the input has added. The results are discarded, as only the
// running of the code matters. Both bases are searched, whichever of them took the input.
void lookUp(Knowledge &knowledge)
{
    OpenLocation file;
    file.itemType = String("File");
    std::vector<OpenStrategy *> strategies;
    for (CustLocDef *definition : knowledge.open.definitionList())
        if (definition->matches(file)) static_cast<OpenStrategy *>(definition->definition())->collect(strategies);
    PropLocation diagram;
    diagram.containerKind = String("Diagram");
    diagram.diagramType = String("cdm");
    for (CustLocDef *definition : knowledge.prop.definitionList()) definition->matches(diagram);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Built once and reused, which works only because each input's layer is popped again before
    // the function returns.
    static Knowledge knowledge;
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
    // The remainder by 4 picks the base and the parity picks the file kind: 0 is open definitions,
    // 1 open locations, 2 property definitions and 3 property locations. A first byte of 7 gives 3
    // and is odd, so property locations are read.
    const bool openKind = data[0] % 4 < 2;
    // The cast gives both branches the common base type; the two classes are otherwise unrelated
    // and the conditional would not compile.
    DefLocKnowledgeDB &target = openKind ? static_cast<DefLocKnowledgeDB &>(knowledge.open) : knowledge.prop;
    target.pushLayer();
    if (data[0] % 2 == 0)
        target.readDefinitionsText(text);
    else
        target.readLocationsText(text);
    // Must come before the pop, while the input's layer still lies over the first one.
    lookUp(knowledge);
    target.popLayer();
    ExceptionHandler::current()->clear();
    // Only the base that took the layer is compared. The trap ends the process, so the fuzzer
    // reports the input as a crash.
    if (snapshot(target) != (openKind ? knowledge.openFirst : knowledge.propFirst)) __builtin_trap();
    return 0;
}
