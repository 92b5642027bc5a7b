/*
 * Shows one line of static text, stored in shown_ together with the "&" of its mnemonic. The plain
 * text and the mnemonic letter are both derived from shown_; setting either one rebuilds it and
 * passes it to display. Before set-up only shown_ changes, and setUpWindow later puts it into the
 * QLabel and computes the size.
 */
#include "gui/controls/mslabel.h"

#include "gui/kernel/guimetrics.h"
#include "gui/kernel/mnemonictext.h"
#include "gui/kernel/msguiparent.h"
#include "gui/kernel/qtstring.h"

#include <QPalette>

namespace pim {

MsLabel::MsLabel(MsGuiParent *parent, const String &name) : MsWidgetElement(parent, name)
{
    // Without this, QLabel would guess the format and could render text that looks like markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // Qualified because this class's own setAlignment, which takes an int, hides the one of
    // QLabel.
    QLabel::setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setStretchFactors(0, 0, 0, 0);
    hide();
}

void *MsLabel::castTo(const std::type_info &type)
{
    return castToSelfOr<MsLabel, MsDlgElement>(this, type);
}

String MsLabel::text() const
{
    return MnemonicText::withoutMnemonic(shown_);
}

void MsLabel::setText(const String &text)
{
    display(MnemonicText::keepingMnemonic(shown_, text));
}

char MsLabel::mnemonic() const
{
    return MnemonicText::mnemonicOf(shown_);
}

void MsLabel::setMnemonic(char letter)
{
    display(MnemonicText::withMnemonic(shown_, letter));
}

void MsLabel::display(const String &text)
{
    shown_ = text;
    if (!isSetUp()) return;
    QLabel::setText(toQString(text));
    computeNaturalSize();
}

void MsLabel::setAlignment(int alignment)
{
    alignment_ = alignment == CENTER || alignment == RIGHT ? alignment : LEFT;
    Qt::Alignment horizontal = alignment_ == CENTER  ? Qt::AlignHCenter
                               : alignment_ == RIGHT ? Qt::AlignRight
                                                     : Qt::AlignLeft;
    QLabel::setAlignment(horizontal | Qt::AlignVCenter);
}

void MsLabel::setFont(const FontSpec &font)
{
    MsDlgElement::setFont(font);
    if (isSetUp()) computeNaturalSize();
}

void MsLabel::naturalSizeFor(int textWidth, const TextMetrics &metrics, int &width, int &height)
{
    // With an average character of 6 pixels, a text of 50 gives a width of 62, and an empty one 60
    // + 12 = 72.
    if (textWidth == 0) textWidth = 10 * metrics.aveCharWidth;
    width = textWidth + 2 * metrics.aveCharWidth;
    height = metrics.height;
}

void MsLabel::computeNaturalSize()
{
    int width = 0, height = 0;
    // Measures shown_ rather than text(), since the "&" is displayed too.
    naturalSizeFor(TextMetrics::textWidth(fontHandle(), shown_), TextMetrics::of(fontHandle()), width, height);
    setSize(width, height);
}

void MsLabel::setUpWindow()
{
    QLabel::setText(toQString(shown_));
    computeNaturalSize();
    QPalette colours = palette();
    colours.setColor(QPalette::Window, GuiMetrics::buttonFace());
    setPalette(colours);
    MsDlgElement::setUpWindow();
}

}  // namespace pim
