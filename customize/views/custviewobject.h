#pragma once

// An entry of a "vie" file: one view (its name, "Default" when empty) of a repository type in
// a browser, either of them empty for every one. Its key is repositoryType:browserType:name.
// A view applies only at the level whose depth its scope lists reach: without scope lists at
// the corporate only, with two lists at configuration level only.

#include "customize/objects/customizeobject.h"

namespace pim {

class CustViewObject : public CustomizeObject {
public:
    CustViewObject();
    ~CustViewObject() override;

    void *castTo(const std::type_info &type) override;

    int inScope(const LevelPath &path) override;
    TclObject *createObject(TclClass *cls, int argc, const char **argv) override { return createKept(cls, argc, argv); }
    String key() const override;
    const char *specClassName() const override { return "CustViewSpec"; }

    const String &repositoryType() const { return repositoryType_; }
    void setRepositoryType(const String &type) { repositoryType_ = type; }
    const String &browserType() const { return browserType_; }
    void setBrowserType(const String &type) { browserType_ = type; }

private:
    String repositoryType_;
    String browserType_;
};

}  // namespace pim
