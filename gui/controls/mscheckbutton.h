#pragma once

// An on/off box with a label. Every change the user makes (a click, or Enter while it has the
// focus) calls stateChanged; setting the state from the program never does.

#include "gui/kernel/msguiparent.h"
#include "gui/layout/mswidgetelement.h"

#include <QCheckBox>

namespace pim {

class MsCheckButton : public MsWidgetElement<QCheckBox> {
public:
    MsCheckButton(MsGuiParent *parent, const String &name);

    void *castTo(const std::type_info &type) override;

    // The caption without its first "&"; a new label keeps the mnemonic letter.
    String label() const;
    void setLabel(const String &text);
    char mnemonic() const;
    void setMnemonic(char letter);
    bool state() const;
    void setState(bool checked);
    void setFont(const FontSpec &font) override;

    void notify(int code) override { stateChanged(); }
    virtual void stateChanged() {}
    void computeSize();

protected:
    void setUpWindow() override;
    void keyPressEvent(QKeyEvent *event) override;
    // The whole control answers clicks, not only the box and its caption: the layout may make
    // it much wider than those.
    bool hitButton(const QPoint &pos) const override;

private:
    void showCaption();

    String caption_;
    bool pendingState_ = false;
};

}  // namespace pim
