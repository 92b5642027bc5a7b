/*
 * Reads the records of the file-open definitions and locations, and answers which strategies apply
 * to a place. readDefinitions() takes one record per turn: group records go to readGroup(), the
 * other keywords through readStrategy() to the create functions, and addDefinition() registers a
 * new strategy only after its record has been read to the end. Groups hold plain pointers to
 * strategies found by name, gathered in groupList_ by addGroupMember() and consumed by
 * readGroup(). definitionsFor() brings the knowledge up to date before it collects the strategies
 * of the matching definitions.
 */
#include "customize/knowledge/openknowledgedb.h"

#include "customize/knowledge/knowledgemessages.h"
#include "foundation/customfiles/custominput.h"
#include "foundation/messages/exceptionhandler.h"

#include <algorithm>

namespace pim {

using namespace knowledgemessages;

namespace {

// The file name field of the create strategies is required only where no qualified item
// names the file.
void readNameAndType(CustomInput &in, const String &qualItemSpec, String &fileNameSpec, String &fileTypeSpec)
{
    // The required or optional mode holds for the fields read after it. The caller has just read
    // the qualified item as optional, so both branches must set the mode again before the type.
    if (qualItemSpec.isEmpty())
        in >> requiredFields >> fileNameSpec >> fileTypeSpec;
    else
        in >> optionalFields >> fileNameSpec >> requiredFields >> fileTypeSpec;
}

}  // namespace

void *OpenKnowledgeDB::castTo(const std::type_info &type)
{
    return castToSelfOr<OpenKnowledgeDB, DefLocKnowledgeDB>(this, type);
}

OpenStrategy *OpenKnowledgeDB::findDefinition(const String &name) const
{
    const CustLocDef *found = findLocDef(name);
    // The cast is unchecked: it relies on addDefinition() being given nothing but OpenStrategy
    // objects here.
    return found ? static_cast<OpenStrategy *>(found->definition()) : nullptr;
}

// On an unknown name the result is -1 and groupList_ stays as it was. Only registered definitions
// are found, so a new group cannot name itself.
int OpenKnowledgeDB::addGroupMember(const String &name)
{
    OpenStrategy *found = findDefinition(name);
    if (!found) return -1;
    groupList_.push_back(found);
    return 0;
}

// readStrategy() makes its objects through this and the next three virtual functions, so an
// override changes what a file's records become. Groups have no such function; readGroup() makes
// them directly.
std::unique_ptr<OpenStrategy> OpenKnowledgeDB::createSearchStrategy(const String &name, const String &decompFlags,
                                                                    const String &fileTypes)
{
    return std::make_unique<SearchStrategy>(name, decompFlags, fileTypes);
}

std::unique_ptr<OpenStrategy> OpenKnowledgeDB::createCrFileStrategy(const String &name, const String &qualItemSpec,
                                                                    const String &fileNameSpec,
                                                                    const String &fileTypeSpec)
{
    return std::make_unique<CrFileStrategy>(name, qualItemSpec, fileNameSpec, fileTypeSpec);
}

std::unique_ptr<OpenStrategy> OpenKnowledgeDB::createCrSysStrategy(const String &name, const String &sysNameSpec,
                                                                   const String &qualItemSpec,
                                                                   const String &fileNameSpec,
                                                                   const String &fileTypeSpec)
{
    return std::make_unique<CrSysStrategy>(name, sysNameSpec, qualItemSpec, fileNameSpec, fileTypeSpec);
}

std::unique_ptr<OpenStrategy> OpenKnowledgeDB::createUserDefStrategy(const String &name, const String &procedure)
{
    return std::make_unique<UserDefStrategy>(name, procedure);
}

std::unique_ptr<OpenStrategy> OpenKnowledgeDB::readStrategy(CustomInput &in, const String &name, const String &keyword)
{
    String first, second, third, fourth;
    // The first field of this record is still read in the required mode that readDefinitions() set
    // before the name.
    if (keyword == "search") {
        in >> first >> optionalFields >> second;
        return in.fail() ? nullptr : createSearchStrategy(name, first, second);
    }
    if (keyword == "createFile") {
        in >> optionalFields >> first;
        readNameAndType(in, first, second, third);
        return in.fail() ? nullptr : createCrFileStrategy(name, first, second, third);
    }
    if (keyword == "createSystemAndFile") {
        in >> first >> optionalFields >> second;
        readNameAndType(in, second, third, fourth);
        return in.fail() ? nullptr : createCrSysStrategy(name, first, second, third, fourth);
    }
    in >> first;
    // Any keyword not handled above ends up here as a user-defined procedure, which is why
    // readDefinitions() checks the keyword before calling.
    return in.fail() ? nullptr : createUserDefStrategy(name, first);
}

int OpenKnowledgeDB::readGroup(CustomInput &in, int line, const String &name, CustLocDef *existing)
{
    String list, missing;
    in >> list;
    // Zero is no success here: the stream stays failed, so the caller's loop ends and the check
    // after it decides about the message.
    if (in.fail()) return 0;
    const int count = parseGroupList(list, missing);
    if (count > 0) {
        raiseError(openMembersMissing, line, count > 1 ? "s" : "", missing, name);
        return -1;
    }
    auto *group = existing ? dynamic_cast<GroupStrategy *>(existing->definition()) : nullptr;
    // Members only for a group, and none that would make it contain itself.
    const bool refused = groupList_.empty() || (existing && !group) ||
                         (group && std::any_of(groupList_.begin(), groupList_.end(), [group](OpenStrategy *member) {
                              // Only an addition to an existing group can close a circle. If A
                              // lists the group B, a further record adding A to B is refused,
                              // because A reaches B.
                              auto *inner = dynamic_cast<GroupStrategy *>(member);
                              return member == group || (inner && inner->reaches(group));
                          }));
    if (refused) {
        raiseError(openDefinitionRepeated, line, name);
        return -1;
    }
    in >> nextRecord;
    // Nothing has been changed up to this point, so a record whose end cannot be read leaves the
    // group as it was.
    if (in.fail()) return 0;
    if (!group) {
        addDefinition(name, std::make_unique<GroupStrategy>(name, groupList_));
        return 0;
    }
    // Each member goes into the group, whose list collect() expands, and also into the CustLocDef
    // of the existing definition.
    for (OpenStrategy *member : groupList_) {
        group->members.push_back(member);
        existing->addMember(member);
    }
    return 0;
}

int OpenKnowledgeDB::readDefinitions(CustomInput &in)
{
    static const char *const keywords[] = {"search", "createFile", "createSystemAndFile", "userDefined"};
    while (in.good()) {
        // Taken before the first field, so that messages about the record name the line it starts
        // on and not where reading has got to.
        const int line = in.position().line;
        String name, keyword;
        in >> requiredFields >> name >> keyword;
        if (in.fail()) break;
        CustLocDef *existing = findLocDef(name);
        if (keyword == "group") {
            if (readGroup(in, line, name, existing) != 0) return -1;
            continue;
        }
        if (std::none_of(std::begin(keywords), std::end(keywords),
                         [&](const char *known) { return keyword == known; })) {
            raiseError(unknownStrategyKeyword, line, keyword, name);
            return -1;
        }
        std::unique_ptr<OpenStrategy> strategy = readStrategy(in, name, keyword);
        // A null strategy means a failed read, not a refused one; the check after the loop handles
        // it.
        if (!strategy) break;
        // Tested after the fields are read, so a read error takes precedence over a repeated name.
        if (existing) {
            raiseError(openDefinitionRepeated, line, name);
            return -1;
        }
        in >> nextRecord;
        if (in.fail()) break;
        addDefinition(name, std::move(strategy));
    }
    // A failure together with eof() ends the reading quietly with 0; only a failure before the end
    // of the file is reported.
    if (in.fail() && !in.eof()) {
        raiseError(openFileCutShort, "definition", in.position().line);
        return -1;
    }
    return 0;
}

int OpenKnowledgeDB::readLocations(CustomInput &in)
{
    return readLocationRecords(in, openLocationUndefined, openFileCutShort);
}

std::unique_ptr<CustLocation> OpenKnowledgeDB::readOwnLocationFields(CustomInput &in, String &first)
{
    auto location = std::make_unique<OpenLocation>();
    in >> optionalFields >> location->itemType;
    // Hands the leading field back to the caller as well, since this is where a record may hold
    // "Clear" in place of an item type.
    first = location->itemType;
    return location;
}

int OpenKnowledgeDB::definitionsFor(const OpenLocation &place, std::vector<OpenStrategy *> &found)
{
    found.clear();
    if (ensureUpToDate() != 0) return -1;
    for (CustLocDef *definition : definitionList()) {
        // Nothing removes duplicates: a strategy that matches by itself and is also a member of a
        // matching group is listed twice.
        if (!definition->matches(place)) continue;
        if (static_cast<OpenStrategy *>(definition->definition())->collect(found) != 0) {
            // Drops what earlier definitions contributed too, so a caller never gets a partial
            // list with -1.
            found.clear();
            return -1;
        }
    }
    return 0;
}

}  // namespace pim
