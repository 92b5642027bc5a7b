/*
 * Turns clicks and Enter into calls of notify and lets the default style follow the focus among
 * the buttons of one row. The default flag is only stored until set-up, when setUpWindow hands it
 * to the widget. Two fonts are in play: sizes are computed from the element's font, while the
 * widget shows a light copy that has to be rebuilt after each font change.
 */
#include "gui/controls/mspushbutton.h"

#include "gui/dialogs/mstemplatedialog.h"
#include "gui/kernel/mnemonictext.h"
#include "gui/layout/msdlgrow.h"
#include "gui/kernel/qtstring.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>

namespace pim {

namespace {

// A template dialog given as parent stands for its button row.
MsGuiParent *realParent(MsGuiParent *parent)
{
    if (auto *dialog = rttiCast<MsTemplateDialog>(parent)) return dialog->buttonRow();
    return parent;
}

// The row, when the button was made in a template dialog's own button row.
MsDlgRow *dialogButtonRow(MsGuiParent *parent)
{
    auto *row = rttiCast<MsDlgRow>(parent);
    // A null result makes the focus handlers leave the neighbouring buttons alone.
    if (!row || !row->parent()) return nullptr;
    auto *dialog = rttiCast<MsTemplateDialog>(row->parent());
    return dialog && dialog->buttonRow() == row ? row : nullptr;
}

}  // namespace

MsPushButton::MsPushButton(MsGuiParent *parent, const String &name)
    : MsWidgetElement(realParent(parent), name), buttonRow_(dialogButtonRow(parent))
{
    setMargins(3, 3);
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    handleTabKeys(this);
    rebuildLightFont();
    QObject::connect(this, &QPushButton::clicked, this, [this] { notify(0); });
}

void *MsPushButton::castTo(const std::type_info &type)
{
    return castToSelfOr<MsPushButton, MsDlgElement>(this, type);
}

String MsPushButton::caption() const
{
    return fromQString(text());
}

void MsPushButton::setCaption(const String &caption)
{
    setText(toQString(caption));
}

void MsPushButton::setLabel(const String &text)
{
    setCaption(MnemonicText::keepingMnemonic(caption(), text));
    // Before set-up nothing is measured here, because setUpWindow computes the size.
    if (isSetUp()) computeSize();
}

String MsPushButton::label() const
{
    return MnemonicText::withoutMnemonic(caption());
}

void MsPushButton::setMnemonic(char letter)
{
    setCaption(MnemonicText::withMnemonic(caption(), letter));
}

char MsPushButton::mnemonic() const
{
    return MnemonicText::mnemonicOf(caption());
}

void MsPushButton::setDefault(bool isDefault)
{
    if (!isSetUp()) {
        pendingDefault_ = isDefault;
        return;
    }
    // A disabled button takes no style change, as the window system's buttons refuse it.
    if (!isEnabled()) return;
    QPushButton::setDefault(isDefault);
}

bool MsPushButton::isDefault() const
{
    return isSetUp() ? QPushButton::isDefault() : pendingDefault_;
}

void MsPushButton::setSensitive(bool sensitive)
{
    // The style goes first, since setDefault does nothing on a button that is already disabled.
    if (!sensitive) setDefault(false);
    MsDlgElement::setSensitive(sensitive);
}

void MsPushButton::setFont(const FontSpec &font)
{
    MsDlgElement::setFont(font);
    rebuildLightFont();
    if (isSetUp()) {
        QWidget::setFont(lightFont_);
        computeSize();
    }
}

void MsPushButton::rebuildLightFont()
{
    // The weight is changed on a copy, so the element's own font stays as it is for measuring.
    lightFont_ = fontHandle();
    lightFont_.setWeight(QFont::Light);
}

void MsPushButton::naturalSizeFor(int textWidth, const TextMetrics &metrics, int &width, int &height)
{
    // For a text 40 wide, an average character of 6 and a base unit of 6, the width is the larger
    // of 40 + 36 = 76 and 6 * 50 / 4 = 75, so 76. A font height of 16 gives 16 * 14 / 8 = 28.
    width = std::max(textWidth + 6 * metrics.aveCharWidth, int(metrics.dialogBaseUnit * 50 * 0.25));
    height = std::max(metrics.height, int(metrics.height * 14 * 0.125));
}

void MsPushButton::computeSize()
{
    int width = 0, height = 0;
    naturalSizeFor(TextMetrics::textWidth(fontHandle(), label()), TextMetrics::of(fontHandle()), width, height);
    setSize(width, height);
}

void MsPushButton::setUpWindow()
{
    QWidget::setFont(lightFont_);
    computeSize();
    MsDlgElement::setUpWindow();
    // Passing through setDefault keeps its rule: a disabled widget does not get the style even if
    // the flag was stored.
    if (pendingDefault_) setDefault(true);
}

void MsPushButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A held key repeats; the repeats are swallowed without another notify. Space is left to
        // QPushButton, whose clicked signal reaches notify through the connection made in the
        // constructor.
        if (!event->isAutoRepeat()) notify(0);
        return;
    }
    QPushButton::keyPressEvent(event);
}

void MsPushButton::focusInEvent(QFocusEvent *event)
{
    if (isSensitive()) setDefault(true);
    QPushButton::focusInEvent(event);
    if (!buttonRow_) return;
    // Takes the style from any neighbour that got it when the focus last left the row.
    for (MsDlgElement *child : buttonRow_->children())
        if (auto *button = rttiCast<MsPushButton>(child); button && button != this) button->setDefault(false);
}

void MsPushButton::focusOutEvent(QFocusEvent *event)
{
    QPushButton::focusOutEvent(event);
    setDefault(false);
    if (!buttonRow_) return;
    // Qt has moved the focus already: the widget that has it now is the one receiving it.
    QWidget *receiver = QApplication::focusWidget();
    // A null receiver means that no widget of this application has the focus; the row then gets a
    // default button again too.
    if (receiver && buttonRow_->window()->isAncestorOf(receiver)) return;
    for (MsDlgElement *child : buttonRow_->children()) {
        // Insensitive children are passed over, as setDefault would have no effect on a disabled
        // button.
        if (!child->isSensitive()) continue;
        if (auto *button = rttiCast<MsPushButton>(child)) button->setDefault(true);
        break;
    }
}

}  // namespace pim
