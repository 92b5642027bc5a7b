#pragma once

// The root of every toolkit object: a name given at construction and never changed. For
// elements made from scripts it is the last component of their dotted path.

#include "foundation/rtti.h"
#include "foundation/text/string.h"

namespace pim {

class MsComponent : public virtual RTTI {
public:
    explicit MsComponent(const String &name) : name_(name) {}
    MsComponent(const MsComponent &) = delete;
    MsComponent &operator=(const MsComponent &) = delete;
    ~MsComponent() override = default;

    const String &name() const { return name_; }

    void *castTo(const std::type_info &type) override;

private:
    String name_;
};

}  // namespace pim
