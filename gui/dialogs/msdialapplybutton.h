#pragma once

// The "Apply" button of a notebook dialog's row: activating it calls the dialog's
// applyNowPressed and never hides the dialog. Sized and placed like the row's other buttons.

#include "gui/controls/mspushbutton.h"

namespace pim {

class MsNoteBkDialog;

class MsDialApplyButton : public MsPushButton {
public:
    MsDialApplyButton(MsGuiParent *row, const String &name, MsNoteBkDialog *dialog);

    void *castTo(const std::type_info &type) override;

    void activated() override;

private:
    // The button is a child of the dialog's row, so the dialog outlives it but for the last
    // moments of the dialog's own destruction.
    MsNoteBkDialog *dialog_;
};

}  // namespace pim
