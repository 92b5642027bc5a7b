#pragma once

// The strategies of the file-open knowledge: named settings telling the tool's scripts how to
// find or create the file behind a diagram element. Their fields are text as the opendefs file
// gave it; the scripts interpret them, nothing here runs them. A group stands for its members,
// in order: collect() appends the strategies a lookup lists, a group its members' in its place.

#include "customize/knowledge/custdefinition.h"
#include "foundation/text/string.h"

#include <vector>

namespace pim {

class OpenStrategy : public CustDefinition {
public:
    using CustDefinition::CustDefinition;

    void *castTo(const std::type_info &type) override;

    // Appends the strategies this one stands for: 0, or -1 after 200012 when a group's
    // expansion grows past its bound (the list then holds what was collected).
    virtual int collect(std::vector<OpenStrategy *> &result);
};

// "search": how to find an existing file.
class SearchStrategy : public OpenStrategy {
public:
    explicit SearchStrategy(const String &name, const String &decompFlags = String(),
                            const String &fileTypes = String())
        : OpenStrategy(name), decompFlags(decompFlags), fileTypes(fileTypes)
    {}
    void *castTo(const std::type_info &type) override;

    String decompFlags;
    String fileTypes;
};

// "createFile": how to make a file.
class CrFileStrategy : public OpenStrategy {
public:
    explicit CrFileStrategy(const String &name, const String &qualItemSpec = String(),
                            const String &fileNameSpec = String(), const String &fileTypeSpec = String())
        : OpenStrategy(name), qualItemSpec(qualItemSpec), fileNameSpec(fileNameSpec), fileTypeSpec(fileTypeSpec)
    {}
    void *castTo(const std::type_info &type) override;

    String qualItemSpec;
    String fileNameSpec;
    String fileTypeSpec;
};

// "createSystemAndFile": a system first, then a file in it.
class CrSysStrategy : public CrFileStrategy {
public:
    explicit CrSysStrategy(const String &name, const String &sysNameSpec = String(),
                           const String &qualItemSpec = String(), const String &fileNameSpec = String(),
                           const String &fileTypeSpec = String())
        : CrFileStrategy(name, qualItemSpec, fileNameSpec, fileTypeSpec), sysNameSpec(sysNameSpec)
    {}
    void *castTo(const std::type_info &type) override;

    String sysNameSpec;
};

// "userDefined": a script procedure, by name.
class UserDefStrategy : public OpenStrategy {
public:
    explicit UserDefStrategy(const String &name, const String &procedure = String())
        : OpenStrategy(name), procedure(procedure)
    {}
    void *castTo(const std::type_info &type) override;

    String procedure;
};

// "group": other strategies, tried in order (not owned).
class GroupStrategy : public OpenStrategy {
public:
    GroupStrategy(const String &name, std::vector<OpenStrategy *> members)
        : OpenStrategy(name), members(std::move(members))
    {}
    void *castTo(const std::type_info &type) override;

    void removeMember(CustDefinition *member) override;
    // The members' strategies, depth first, without recursion: at most maxExpansionSteps
    // groups entered and strategies listed, those already in the result included.
    int collect(std::vector<OpenStrategy *> &result) override;
    // Whether the group is the strategy or reaches it through its members.
    bool reaches(const OpenStrategy *strategy) const;

    static constexpr long maxExpansionSteps = 1000000;

    std::vector<OpenStrategy *> members;
};

}  // namespace pim
