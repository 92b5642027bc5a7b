/*
 * Sizes a captioned group box around its first child and places the child inside it. The natural
 * size is built up from the child, the caption and the font; layout goes the other way and takes
 * the same font-based margins off the box's actual size. computeNaturalSize stores the metrics
 * that setUpWindow and layoutChildren place the child with, so it has to run before them.
 */
#include "gui/containers/msnamedgroup.h"

#include "gui/kernel/guimetrics.h"
#include "gui/kernel/mnemonictext.h"
#include "gui/kernel/qtstring.h"

#include <QResizeEvent>

namespace pim {

MsNamedGroup::MsNamedGroup(MsGuiParent *parent, const String &name) : MsWidgetContainer(parent, name)
{
    setFocusPolicy(Qt::NoFocus);
    setMargins(3, 3);
    hide();
}

void *MsNamedGroup::castTo(const std::type_info &type)
{
    return castToSelfOr<MsNamedGroup, MsDlgContainer>(this, type);
}

String MsNamedGroup::label() const
{
    return MnemonicText::withoutMnemonic(caption_);
}

void MsNamedGroup::setLabel(const String &text)
{
    caption_ = MnemonicText::keepingMnemonic(caption_, text);
    showCaption();
    // Before set-up no size is needed, since setUpWindow computes it with whatever caption is
    // there by then.
    if (isSetUp()) computeNaturalSize();
}

char MsNamedGroup::mnemonic() const
{
    return MnemonicText::mnemonicOf(caption_);
}

void MsNamedGroup::setMnemonic(char letter)
{
    caption_ = MnemonicText::withMnemonic(caption_, letter);
    showCaption();
}

void MsNamedGroup::showCaption()
{
    setTitle(toQString(caption_));
}

// Adds just what childPlaceFor takes off again. With a character width of 10, a line height of 16,
// a caption 50 wide and a child of 100 by 40, the box becomes 110 by 72.
void MsNamedGroup::naturalSizeFor(int textWidth, int contentWidth, int contentHeight, const TextMetrics &metrics,
                                  int &width, int &height)
{
    width = (textWidth > contentWidth ? textWidth : contentWidth) + metrics.maxCharWidth;
    height = contentHeight + 2 * metrics.height;
}

// With the same font a box of 110 by 72 gives x 5, y 24, width 100 and height 40: half a character
// at each side, one and a half lines above and half a line below. A box smaller than these margins
// gives a negative width or height.
void MsNamedGroup::childPlaceFor(int clientWidth, int clientHeight, const TextMetrics &metrics, int &x, int &y,
                                 int &width, int &height)
{
    x = int(0.5 * metrics.maxCharWidth);
    y = int(1.5 * metrics.height);
    width = clientWidth - metrics.maxCharWidth;
    height = clientHeight - 2 * metrics.height;
}

void MsNamedGroup::computeNaturalSize()
{
    metrics_ = TextMetrics::of(fontHandle());
    int contentWidth = 0, contentHeight = 0;
    // Without a child the box is sized by its caption and the margins alone.
    if (!children().isEmpty()) {
        contentWidth = children()[0]->naturalWidth();
        contentHeight = children()[0]->naturalHeight();
    }
    int width = 0, height = 0;
    naturalSizeFor(TextMetrics::textWidth(fontHandle(), label()), contentWidth, contentHeight, metrics_, width, height);
    setSize(width, height);
    setLayoutNeeded(false);
}

void MsNamedGroup::updateNaturalSize()
{
    if (layoutNeeded()) computeNaturalSize();
}

void MsNamedGroup::layoutChildren()
{
    // A resize can arrive before set-up, when the metrics have not been measured yet.
    if (children().isEmpty() || !isSetUp()) return;
    updateNaturalSize();
    int x = 0, y = 0, width = 0, height = 0;
    childPlaceFor(QGroupBox::width(), QGroupBox::height(), metrics_, x, y, width, height);
    placeChild(children()[0], x, y, width, height);
}

void MsNamedGroup::setUpWindow()
{
    // The children come first because computeNaturalSize reads the first child's natural size.
    setUpChildren();
    computeNaturalSize();
    if (!children().isEmpty()) {
        int x = 0, y = 0, width = 0, height = 0;
        childPlaceFor(naturalWidth(), naturalHeight(), metrics_, x, y, width, height);
        placeChild(children()[0], x, y, children()[0]->naturalWidth(), children()[0]->naturalHeight());
    }
    QPalette colours = palette();
    colours.setColor(QPalette::Window, GuiMetrics::buttonFace());
    setPalette(colours);
    MsDlgElement::setUpWindow();
}

void MsNamedGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    layoutChildren();
}

}  // namespace pim
