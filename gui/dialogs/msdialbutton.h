#pragma once

// The buttons of a template dialog's row. Each knows its dialog (null once the dialog goes)
// and calls its hook: OK hides the dialog first when it pops down by itself, Cancel always
// hides it, Help leaves it shown.

#include "gui/controls/mspushbutton.h"

namespace pim {

class MsTemplateDialog;

class MsDialButton : public MsPushButton {
public:
    MsDialButton(MsGuiParent *row, const String &name, const String &label, MsTemplateDialog *dialog);
    ~MsDialButton() override;

    void *castTo(const std::type_info &type) override;

    MsTemplateDialog *dialog() const { return dialog_; }
    void forgetDialog() { dialog_ = nullptr; }

private:
    MsTemplateDialog *dialog_;
};

class MsDialOkButton : public MsDialButton {
public:
    MsDialOkButton(MsGuiParent *row, MsTemplateDialog *dialog);
    void *castTo(const std::type_info &type) override;
    void activated() override;
};

class MsDialCancelButton : public MsDialButton {
public:
    MsDialCancelButton(MsGuiParent *row, MsTemplateDialog *dialog);
    void *castTo(const std::type_info &type) override;
    void activated() override;
};

class MsDialHelpButton : public MsDialButton {
public:
    MsDialHelpButton(MsGuiParent *row, MsTemplateDialog *dialog);
    void *castTo(const std::type_info &type) override;
    void activated() override;
};

}  // namespace pim
