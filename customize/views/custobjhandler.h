#pragma once

// The object-type customisation: reads the "objtype" files and keeps one "CustObjectSpec" per
// winning repository type and browser, which the scripts look up.
//
//     CustObjHandler types(&modules);
//     types.getObjectSpec("Class", "ClassBrowser")   // "Class:ClassBrowser", else "Class:"

#include "customize/views/custobjviewhandler.h"

namespace pim {

class CustObjHandler : public CustObjViewHandler {
public:
    // Reads the installation's, the user's and the selected modules' files at once; its
    // errors are reported (the result and a background error).
    explicit CustObjHandler(ModuleHandler *modules);
    ~CustObjHandler() override;

    void *castTo(const std::type_info &type) override;

    TclObject *getObjectSpec(const String &repositoryType, const String &browserType) const;

protected:
    std::unique_ptr<CustomizeObject> newEntry() const override;
    // "browserType".
    int setKindAttribute(CustomizeObject &entry, std::string_view name, const char *value) const override;
    const char *entryClassName() const override { return "CustObjObject"; }
    int fillFromWinner(TclObject *spec, CustomizeObject *object) override;
};

}  // namespace pim
