#pragma once

// An entry of an "objtype" file: the customisation of one repository type (its name) in one
// browser (browserType, empty for every browser). Its key is name + ":" + browserType; the
// object made for a winner is a "CustObjectSpec" (or a script class derived from it).

#include "customize/objects/customizeobject.h"

namespace pim {

class CustObjObject : public CustomizeObject {
public:
    CustObjObject();
    ~CustObjObject() override;

    void *castTo(const std::type_info &type) override;

    int inScope(const LevelPath &path) override { return matchesScope(path); }
    TclObject *createObject(TclClass *cls, int argc, const char **argv) override { return createKept(cls, argc, argv); }
    String key() const override;
    const char *specClassName() const override { return "CustObjectSpec"; }

    const String &browserType() const { return browserType_; }
    void setBrowserType(const String &browserType) { browserType_ = browserType; }

private:
    String browserType_;
};

}  // namespace pim
