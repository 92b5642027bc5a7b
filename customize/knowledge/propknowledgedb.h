#pragma once

// The property knowledge (kind "prop"): property definitions read from propdefs files,
// applying where the proplocs files place them. Records of propdefs:
//
//     name | long name | ifClass | [ifOptions] | [member list (names defined before)]
//
// A name defined before may be given again to add members, for as long as its layer is
// loaded: its long name, ifClass and ifOptions then are left empty or repeat the first
// record's, and the member list names at least one definition. Records of proplocs: name,
// container kind (or "Clear"), container type, phase type, diagram type, component type, label
// type, condition word.
//
// Refused, each ending the file's reading with -1: an inconsistent repeat (200007), a member
// list naming unknown definitions (200009), a locations record naming no definition (200005),
// a read error (200003 after module 11's).

#include "customize/knowledge/deflocknowledgedb.h"
#include "customize/knowledge/propdefinition.h"
#include "customize/knowledge/proplocation.h"

#include <memory>
#include <vector>

namespace pim {

class PropKnowledgeDB : public DefLocKnowledgeDB {
public:
    explicit PropKnowledgeDB(ModuleHandler *modules) : DefLocKnowledgeDB(modules) {}

    void *castTo(const std::type_info &type) override;

    String knowledgeName() const override { return String("prop"); }
    int readDefinitions(CustomInput &in) override;
    int readLocations(CustomInput &in) override;
    std::unique_ptr<CustLocation> readOwnLocationFields(CustomInput &in, String &first) override;
    int addGroupMember(const String &name) override;
    void clearGroupList() override { groupList_.clear(); }

    // Without bringing the knowledge up to date.
    PropDefinition *findDefinition(const String &name) const;
    // The definitions whose locations match, in creation order (members not expanded): 0, or
    // -1 with `found` empty when the update failed.
    int definitionsFor(const PropLocation &place, std::vector<PropDefinition *> &found);

    // The Tcl knowledge base makes Tcl objects.
    virtual std::unique_ptr<PropDefinition> createPropDefinition(const String &name, const String &longName,
                                                                 const String &ifClass, const String &ifOptions,
                                                                 const std::vector<PropDefinition *> &members);

private:
    // Whether a repeated record agrees with the definition and adds members.
    bool consistentRepeat(const PropDefinition &definition, const String &longName, const String &ifClass,
                          const String &ifOptions) const;

    std::vector<PropDefinition *> groupList_;
};

}  // namespace pim
