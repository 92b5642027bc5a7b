/*
 * Adapts a Qt check box to the element tree: the caption is kept with its mnemonic sign, the size
 * follows font and label, and user changes end in stateChanged. Until set-up the state is held in
 * pendingState_ and no size is computed; setUpWindow then does both.
 */
#include "gui/controls/mscheckbutton.h"

#include "gui/kernel/mnemonictext.h"
#include "gui/kernel/msguiparent.h"
#include "gui/kernel/qtstring.h"
#include "gui/layout/textmetrics.h"

#include <QKeyEvent>

namespace pim {

MsCheckButton::MsCheckButton(MsGuiParent *parent, const String &name) : MsWidgetElement(parent, name)
{
    setFocusPolicy(Qt::StrongFocus);
    setMargins(6, 0);
    handleTabKeys(this);
    // clicked comes only from user action, not from setChecked, which keeps setState silent.
    connect(this, &QCheckBox::clicked, this, [this] { notify(0); });
    hide();
}

void *MsCheckButton::castTo(const std::type_info &type)
{
    return castToSelfOr<MsCheckButton, MsDlgElement>(this, type);
}

String MsCheckButton::label() const
{
    return MnemonicText::withoutMnemonic(caption_);
}

void MsCheckButton::setLabel(const String &text)
{
    caption_ = MnemonicText::keepingMnemonic(caption_, text);
    showCaption();
    if (isSetUp()) computeSize();
}

char MsCheckButton::mnemonic() const
{
    return MnemonicText::mnemonicOf(caption_);
}

void MsCheckButton::setMnemonic(char letter)
{
    caption_ = MnemonicText::withMnemonic(caption_, letter);
    showCaption();
}

void MsCheckButton::showCaption()
{
    setText(toQString(caption_));
}

bool MsCheckButton::state() const
{
    // Before set-up the box itself does not hold the requested state yet.
    return isSetUp() ? isChecked() : pendingState_;
}

void MsCheckButton::setState(bool checked)
{
    if (isSetUp())
        setChecked(checked);
    else
        pendingState_ = checked;
}

void MsCheckButton::setFont(const FontSpec &font)
{
    MsDlgElement::setFont(font);
    if (isSetUp()) computeSize();
}

void MsCheckButton::computeSize()
{
    // The mnemonic sign is left out of the measured text because it is not drawn. A label 50 wide
    // in a font 16 high gives 70 x 18.
    int width = TextMetrics::textWidth(fontHandle(), label());
    setSize(width + 20, TextMetrics::of(fontHandle()).height + 2);
}

void MsCheckButton::setUpWindow()
{
    computeSize();
    MsDlgElement::setUpWindow();
    setChecked(pendingState_);
}

bool MsCheckButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void MsCheckButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // setChecked raises no clicked signal, so the notification is sent by hand, after the
        // change so that state() reads the new value. The key is not passed on to the base class.
        setChecked(!isChecked());
        notify(0);
        return;
    }
    QCheckBox::keyPressEvent(event);
}

}  // namespace pim
