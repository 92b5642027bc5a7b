#pragma once

// What the scripts use to show and handle the objects of one repository type in one browser:
// fold state, icons, default action (stored text: nothing here runs it), file-system
// extension, ASCII flag and make type. The Tcl class "CustObjectSpec" has one attribute per
// field, of the same name.

#include "customize/objects/objectholder.h"
#include "foundation/text/string.h"

namespace pim {

class CustObjectSpec : public ObjectHolder {
public:
    void *castTo(const std::type_info &type) override;

    int foldState = 1;
    String normalIcon;
    String activeIcon;
    String smallIcon;
    String largeIcon;
    String defaultAction;
    String fsExtension;
    int isAscii = 1;
    String makeType;
    String repositoryType;
    String browserType;
};

}  // namespace pim
