#pragma once

// What the scripts use for one view of a repository type in a browser: associations, object
// types, properties, tool-bar entries and a sort script (stored text: nothing here runs it).
// The Tcl class "CustViewSpec" has one attribute per field, of the same name.

#include "customize/objects/objectholder.h"
#include "foundation/text/string.h"

namespace pim {

class CustViewSpec : public ObjectHolder {
public:
    void *castTo(const std::type_info &type) override;

    String associations;
    String objectTypes;
    String properties;
    String toolBarEntries;
    String sortScript;
    String repositoryType;
    String browserType;
    String viewName;
};

}  // namespace pim
