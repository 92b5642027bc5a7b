#pragma once

// The view customisation: reads the "vie" files of one kind and keeps one "CustViewSpec" per
// winning view, which the scripts look up by repository type R, browser B and view V in the
// order R:B:V, R::V, :B:V, R:B:, R::, :B:.
//
// The view menu of the main window belongs to the toolkit: adjustViewMenu calls the filler
// that the toolkit module installs, and fails with 221021 while none is installed.

#include "customize/views/custobjviewhandler.h"
#include "customize/views/weaktclobject.h"

#include <vector>

namespace pim {

class CustViewHandler : public CustObjViewHandler {
public:
    using ViewMenuFiller = int (*)(CustViewHandler &handler, const String &repositoryType, const String &browserType);

    CustViewHandler(const char *kind, ModuleHandler *modules);
    ~CustViewHandler() override;

    void *castTo(const std::type_info &type) override;

    TclObject *getViewSpec(const String &repositoryType, const String &browserType, const String &viewName) const;
    // 0, or 1 with the messages raised.
    int adjustViewMenu(const String &repositoryType, const String &browserType);
    static void setViewMenuFiller(ViewMenuFiller filler);
    // The radio buttons the last adjustViewMenu made, held weakly: a script may delete them.
    std::vector<WeakTclObject> &viewEntries() { return viewEntries_; }

protected:
    std::unique_ptr<CustomizeObject> newEntry() const override;
    // "repositoryType" and "browserType".
    int setKindAttribute(CustomizeObject &entry, std::string_view name, const char *value) const override;
    const char *entryClassName() const override { return "CustViewObject"; }
    int fillFromWinner(TclObject *spec, CustomizeObject *object) override;

private:
    std::vector<WeakTclObject> viewEntries_;
};

}  // namespace pim
