#pragma once

// Background errors no script procedure takes, shown in a message box captioned "Error".

#include "tclobj/objects/backgrounderrordisplay.h"

namespace pim {

class GuiErrorDisplay : public BackgroundErrorDisplay {
public:
    void show(const char *text) override;
};

}  // namespace pim
