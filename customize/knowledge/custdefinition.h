#pragma once

// One named definition of a knowledge base: a file-open strategy or a property definition.
// A definition that a knowledge base read from its files belongs to it (owned() set) and
// lives as long as the layer that read it; one a script made belongs to the script.

#include "foundation/rtti.h"
#include "foundation/text/string.h"

namespace pim {

class CustDefinition : public virtual RTTI {
public:
    CustDefinition() = default;
    explicit CustDefinition(const String &name) : name(name) {}
    CustDefinition(const CustDefinition &) = delete;
    CustDefinition &operator=(const CustDefinition &) = delete;
    ~CustDefinition() override = default;

    void *castTo(const std::type_info &type) override;

    // Undoes the addition of a member by a later layer; definitions without members have none.
    // The member may be gone already: it is compared, never used.
    virtual void removeMember(CustDefinition *member);

    bool owned() const { return owned_; }
    void setOwned() { owned_ = true; }

    String name;

private:
    bool owned_ = false;
};

}  // namespace pim
