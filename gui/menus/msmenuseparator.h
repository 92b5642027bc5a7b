#pragma once

// A line between the entries of a menu.

#include "gui/menus/msmenuentry.h"

namespace pim {

class MsMenuSeparator : public MsMenuEntry {
public:
    MsMenuSeparator(MsMenu *menu, const String &name);

    void *castTo(const std::type_info &type) override;
};

}  // namespace pim
