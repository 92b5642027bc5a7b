#pragma once

// The fixture of the component tests: an in-memory file image (its broker reaches no server)
// with the knowledge of the state diagram built, and a way to read a label's references as
// one text, "pe e 0+5, de a 2+1": item type, name, begin and length of each, in order.

#include "diagram/components/core/knowledgebuilders.h"
#include "diagram/image/tests/testimage.h"
#include "foundation/q5environment.h"

#include <string>

namespace pim::testing {

inline std::string referencesOf(const FILabel &label)
{
    std::string described;
    for (const FICompItemRef *itemRef : label.itemRefs()) {
        if (!described.empty()) described += ", ";
        described += std::string(itemRef->initialType().view()) + " " + std::string(itemRef->name().view()) + " " +
                     std::to_string(itemRef->nameBegin()) + "+" + std::to_string(itemRef->nameLength());
    }
    return described;
}

// Sets the configuration variable for the test's time, putting back what was there.
class ScopedSetting {
public:
    ScopedSetting(const char *name, const char *value) : name_(name)
    {
        if (const Q5Var *present = Q5Environment::current()->find(name_)) {
            hadValue_ = true;
            previous_ = present->value();
        }
        Q5Environment::current()->define(name_, value, 0, false);
    }
    ~ScopedSetting()
    {
        if (hadValue_) Q5Environment::current()->define(name_, previous_, 0, false);
    }

private:
    String name_;
    String previous_;
    bool hadValue_ = false;
};

struct ComponentFixture : ImageFixture {
    ComponentFixture() { initSTDKnowledge(); }

    TestImage image;
};

}  // namespace pim::testing
