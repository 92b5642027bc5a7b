/*
 * Reads property definitions and locations and looks up the definitions that apply to a place. A
 * definition record either creates a definition or, where the name exists, adds members to it,
 * provided its other fields do not contradict the stored ones. The members pass through
 * groupList_, which addGroupMember() fills and which must be ready before consistentRepeat() is
 * asked. definitionsFor() brings the knowledge up to date before it walks the definitions.
 */
#include "customize/knowledge/propknowledgedb.h"

#include "customize/knowledge/knowledgemessages.h"
#include "foundation/customfiles/custominput.h"
#include "foundation/messages/exceptionhandler.h"

namespace pim {

using namespace knowledgemessages;

namespace {

// An empty field in a repeated record means "not stated" and agrees with any value. Against a
// stored "Size", an empty text and "Size" agree, "Width" does not.
bool agrees(const String &given, const String &defined)
{
    return given.isEmpty() || given == defined;
}

}  // namespace

void *PropKnowledgeDB::castTo(const std::type_info &type)
{
    return castToSelfOr<PropKnowledgeDB, DefLocKnowledgeDB>(this, type);
}

PropDefinition *PropKnowledgeDB::findDefinition(const String &name) const
{
    const CustLocDef *found = findLocDef(name);
    return found ? static_cast<PropDefinition *>(found->definition()) : nullptr;
}

int PropKnowledgeDB::addGroupMember(const String &name)
{
    PropDefinition *found = findDefinition(name);
    if (!found) return -1;
    groupList_.push_back(found);
    return 0;
}

std::unique_ptr<PropDefinition> PropKnowledgeDB::createPropDefinition(const String &name, const String &longName,
                                                                      const String &ifClass, const String &ifOptions,
                                                                      const std::vector<PropDefinition *> &members)
{
    return std::make_unique<PropDefinition>(name, longName, ifClass, ifOptions, members);
}

// A repeat must bring at least one member: even an exact copy of the first record is refused when
// its member list is empty.
bool PropKnowledgeDB::consistentRepeat(const PropDefinition &definition, const String &longName, const String &ifClass,
                                       const String &ifOptions) const
{
    return !groupList_.empty() && agrees(longName, definition.longName) && agrees(ifClass, definition.ifClass) &&
           agrees(ifOptions, definition.ifOptions);
}

int PropKnowledgeDB::readDefinitions(CustomInput &in)
{
    while (in.good()) {
        const int line = in.position().line;
        String name, longName, ifClass, ifOptions, members, missing;
        in >> requiredFields >> name;
        if (in.fail()) break;
        CustLocDef *existing = findLocDef(name);
        // A repeat needs only the name, since its other fields may be left out. A new definition
        // must give the long name and ifClass; ifOptions and the members are optional either way.
        if (existing)
            in >> optionalFields >> longName >> ifClass;
        else
            in >> longName >> ifClass >> optionalFields;
        in >> ifOptions >> members;
        if (in.fail()) break;
        // Has to come before the consistency check, which looks at the members in groupList_. An
        // unknown member is therefore reported ahead of a contradiction.
        if (const int count = parseGroupList(members, missing); count > 0) {
            raiseError(propMembersMissing, line, count > 1 ? "s" : "", missing, name);
            return -1;
        }
        auto *defined = existing ? static_cast<PropDefinition *>(existing->definition()) : nullptr;
        if (defined && !consistentRepeat(*defined, longName, ifClass, ifOptions)) {
            raiseError(propDefinitionInconsistent, line, name);
            return -1;
        }
        in >> nextRecord;
        // The end of the record is read before anything is stored, so a failure here neither
        // creates a definition nor extends one.
        if (in.fail()) break;
        if (!defined) {
            addDefinition(name, createPropDefinition(name, longName, ifClass, ifOptions, groupList_));
            continue;
        }
        // The fields of the repeat are not copied, as they are empty or equal to the stored ones;
        // only its members are added, to the definition and to its CustLocDef.
        for (PropDefinition *member : groupList_) {
            defined->addMember(member);
            existing->addMember(member);
        }
    }
    // Reached by each break above as well as by the loop condition. A failure with eof() set
    // counts as the end of the file and returns 0.
    if (in.fail() && !in.eof()) {
        raiseError(propFileCutShort, "definition", in.position().line);
        return -1;
    }
    return 0;
}

int PropKnowledgeDB::readLocations(CustomInput &in)
{
    return readLocationRecords(in, propLocationUndefined, propFileCutShort);
}

std::unique_ptr<CustLocation> PropKnowledgeDB::readOwnLocationFields(CustomInput &in, String &first)
{
    auto location = std::make_unique<PropLocation>();
    in >> optionalFields >> location->containerKind >> location->containerType;
    // The container kind is the leading field of this record, so it is what the caller gets back
    // as the first one.
    first = location->containerKind;
    return location;
}

int PropKnowledgeDB::definitionsFor(const PropLocation &place, std::vector<PropDefinition *> &found)
{
    found.clear();
    if (ensureUpToDate() != 0) return -1;
    for (CustLocDef *definition : definitionList())
        if (definition->matches(place)) found.push_back(static_cast<PropDefinition *>(definition->definition()));
    return 0;
}

}  // namespace pim
