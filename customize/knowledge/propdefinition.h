#pragma once

// A property definition of the property knowledge: a long name, the settings ifClass and
// ifOptions (text the scripts interpret) and member definitions (not owned). A definition that
// goes leaves the member lists that name it, so no list ever names a definition that is gone,
// whoever made either.

#include "customize/knowledge/custdefinition.h"
#include "foundation/text/string.h"

#include <vector>

namespace pim {

class PropDefinition : public CustDefinition {
public:
    PropDefinition() = default;
    PropDefinition(const String &name, const String &longName, const String &ifClass, const String &ifOptions,
                   const std::vector<PropDefinition *> &members);
    ~PropDefinition() override;

    void *castTo(const std::type_info &type) override;

    const std::vector<PropDefinition *> &members() const { return members_; }
    void addMember(PropDefinition *member);
    void setMembers(const std::vector<PropDefinition *> &members);
    // The last entry of the member.
    void removeMember(CustDefinition *member) override;

    String longName;
    String ifClass;
    String ifOptions;

private:
    void dropListing(PropDefinition *lister);

    std::vector<PropDefinition *> members_;
    std::vector<PropDefinition *> listedBy_;  // one entry per entry in a lister's members
};

}  // namespace pim
