#pragma once

// The file-open knowledge (kind "open"): strategies read from opendefs files, applying where
// the openlocs files place them. Records of opendefs, fields after the name and the keyword:
//
//     name | search              | decomposition flags | [file types]
//     name | createFile          | [qualified item] | file name (required without the item) | file type
//     name | createSystemAndFile | system name | [qualified item] | file name (likewise) | file type
//     name | userDefined         | procedure
//     name | group               | definition list (names defined before)
//
// A name is defined once over all loaded layers; a further "group" record of a group adds
// members to it for as long as its layer is loaded. Records of openlocs: name, item type (or
// "Clear"), phase type, diagram type, component type, label type, condition word.
//
// Refused, each ending the file's reading with -1: a repeated name (200008, also for a
// "group" record on a strategy that is no group, or a member that would make a group contain
// itself), a member list naming unknown definitions (200010), an unknown keyword (200011), a
// locations record naming no definition (200006), a read error (200004 after module 11's).

#include "customize/knowledge/deflocknowledgedb.h"
#include "customize/knowledge/openlocation.h"
#include "customize/knowledge/openstrategy.h"

#include <memory>
#include <vector>

namespace pim {

class OpenKnowledgeDB : public DefLocKnowledgeDB {
public:
    explicit OpenKnowledgeDB(ModuleHandler *modules) : DefLocKnowledgeDB(modules) {}

    void *castTo(const std::type_info &type) override;

    String knowledgeName() const override { return String("open"); }
    int readDefinitions(CustomInput &in) override;
    int readLocations(CustomInput &in) override;
    std::unique_ptr<CustLocation> readOwnLocationFields(CustomInput &in, String &first) override;
    int addGroupMember(const String &name) override;
    void clearGroupList() override { groupList_.clear(); }

    // Without bringing the knowledge up to date; groups included.
    OpenStrategy *findDefinition(const String &name) const;
    // The strategies of the definitions whose locations match, in creation order, groups by
    // their members: 0, or -1 with `found` empty when the update or an expansion failed.
    int definitionsFor(const OpenLocation &place, std::vector<OpenStrategy *> &found);

    // The Tcl knowledge base makes Tcl objects.
    virtual std::unique_ptr<OpenStrategy> createSearchStrategy(const String &name, const String &decompFlags,
                                                               const String &fileTypes);
    virtual std::unique_ptr<OpenStrategy> createCrFileStrategy(const String &name, const String &qualItemSpec,
                                                               const String &fileNameSpec, const String &fileTypeSpec);
    virtual std::unique_ptr<OpenStrategy> createCrSysStrategy(const String &name, const String &sysNameSpec,
                                                              const String &qualItemSpec, const String &fileNameSpec,
                                                              const String &fileTypeSpec);
    virtual std::unique_ptr<OpenStrategy> createUserDefStrategy(const String &name, const String &procedure);

private:
    // The strategy of one record after its name and keyword; null without a message when
    // a field could not be read.
    std::unique_ptr<OpenStrategy> readStrategy(CustomInput &in, const String &name, const String &keyword);
    // A "group" record: its members checked against the group list; -1 after 200008 or 200010.
    int readGroup(CustomInput &in, int line, const String &name, CustLocDef *existing);

    std::vector<OpenStrategy *> groupList_;
};

}  // namespace pim
