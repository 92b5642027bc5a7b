#pragma once

// A dialog shown on demand; a modal one disables its owner while it is shown.

#include "gui/kernel/msdialog.h"

namespace pim {

class MsPopupDialog : public MsDialog {
public:
    explicit MsPopupDialog(const String &name) : MsDialog(name) {}

    void *castTo(const std::type_info &type) override;

    void setValue(int value) override { lastValue_ = value; }
    int lastValue() const { return lastValue_; }
    bool isModal() const { return modal_; }
    void setModal(bool modal) { modal_ = modal; }

private:
    bool modal_ = false;
    int lastValue_ = 0;
};

}  // namespace pim
